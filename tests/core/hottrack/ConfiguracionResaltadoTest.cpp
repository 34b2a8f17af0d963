#include "core/hottrack/ConfiguracionResaltado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace pluvi;

// The totals of the original bindings: 393 button handlers, 40 window
// handlers, 83 frame handlers and 4 tab-control handlers over forty screens.
TEST(ConfiguracionResaltado, CuarentaPantallasConSusManejadores) {
  const auto pantallas = PantallasConResaltado();
  ASSERT_EQ(pantallas.size(), 40u);
  int botones = 0, ventanas = 0, marcos = 0, pestanas = 0;
  for (const auto& p : pantallas) {
    const auto* c = ConfiguracionResaltado(p);
    ASSERT_NE(c, nullptr) << p;
    botones += static_cast<int>(c->entradas.size());
    for (const auto& r : c->restaurar) {
      if (r.superficie.empty()) ++ventanas;
      else if (r.superficie == "SSTab1") ++pestanas;
      else ++marcos;
    }
  }
  EXPECT_EQ(botones, 393);
  EXPECT_EQ(ventanas, 40);
  EXPECT_EQ(marcos, 83);
  EXPECT_EQ(pestanas, 4);
  EXPECT_EQ(ConfiguracionResaltado("frmPluvinora"), nullptr);
}

// Every entry points at its own button's picture pair inside its list; the
// window restores every entry, each other set only entries of the screen.
TEST(ConfiguracionResaltado, InvariantesDeCadaPantalla) {
  for (const auto& p : PantallasConResaltado()) {
    const auto& c = *ConfiguracionResaltado(p);
    std::set<std::string> nombres;
    for (const auto& e : c.entradas) {
      EXPECT_TRUE(nombres.insert(e.boton).second) << p << " " << e.boton;
      EXPECT_EQ(e.k % 2, 1) << p << " " << e.boton;
      const bool l2 = e.lista == ListaImagenes::ImageList2;
      EXPECT_LE(e.k + 1, l2 ? c.imagenes2 : c.imagenes1) << p << " " << e.boton;
      EXPECT_EQ(BotonDeImagen(l2 ? DisenoLista::F : c.diseno1, e.k), e.boton) << p << " " << e.boton;
    }
    ASSERT_FALSE(c.restaurar.empty());
    EXPECT_EQ(c.restaurar[0].superficie, "");
    EXPECT_EQ(std::set<std::string>(c.restaurar[0].botones.begin(), c.restaurar[0].botones.end()), nombres)
        << p;
    for (const auto& r : c.restaurar)
      for (const auto& b : r.botones) EXPECT_NE(c.Entrada(b), nullptr) << p << " " << r.superficie << " " << b;
    for (const auto& b : c.inicioResaltado) EXPECT_NE(c.Entrada(b), nullptr) << p << " " << b;
  }
}

TEST(ConfiguracionResaltado, ExcepcionesDeLosGrupos) {
  // The grouped-statistics screen's Frame7 restores the calculator too.
  EXPECT_EQ(ConfiguracionResaltado("frmParEstAgru")->Conjunto("Frame7")->botones.back(), "bCalculadora");
  EXPECT_EQ(ConfiguracionResaltado("frmParamEsta")->Conjunto("Frame7")->botones.back(), "bCargarExcel");
  // Bell: the report alone in Frame7, no pressed drawings, no file buttons.
  const auto& bell = *ConfiguracionResaltado("frmBell");
  EXPECT_EQ(bell.Conjunto("Frame7")->botones, std::vector<std::string>{"bReporte"});
  EXPECT_TRUE(bell.conPresionada.empty());
  EXPECT_EQ(bell.Entrada("bAccesar"), nullptr);
  // Group 12: the tab control restores its two buttons; the Excel pair at 25.
  const auto& rac = *ConfiguracionResaltado("frmQmaxMacMathDyckPeschke");
  EXPECT_EQ(rac.Conjunto("SSTab1")->botones, (std::vector<std::string>{"bCponderado", "bcalcularI"}));
  EXPECT_EQ(rac.Entrada("bCargarExcel")->k, 25);
  EXPECT_EQ(rac.imagenes1, 26);
  // The polynomial screens use only the Y pair of ImageList2.
  const auto& poli = *ConfiguracionResaltado("frmRegPoli3Gra");
  EXPECT_EQ(poli.Entrada("bCalX"), nullptr);
  EXPECT_EQ(poli.Entrada("bCalY")->k, 3);
  // Penman: five buttons in Frame8; only the window restores the calculator.
  const auto& pen = *ConfiguracionResaltado("frmPenman");
  EXPECT_EQ(pen.Conjunto("Frame8")->botones.size(), 5u);
  EXPECT_EQ(pen.Conjunto("Frame6"), nullptr);
  // Seven screens open with calculate and open highlighted; the gauging screen does not.
  EXPECT_EQ(ConfiguracionResaltado("frmEjRegSimple")->inicioResaltado.size(), 2u);
  EXPECT_TRUE(ConfiguracionResaltado("frmAforoCorren")->inicioResaltado.empty());
  // The autoregressive export button is restored by Frame5 and the window only.
  const auto& ar = *ConfiguracionResaltado("frmAutoregTrans");
  EXPECT_EQ(ar.Conjunto("Frame5")->botones, std::vector<std::string>{"bCrearExcel"});
  EXPECT_EQ(ar.Conjunto("SSTab1"), nullptr);
}

// The pressed drawings: the seven common buttons on every screen but Bell;
// the graph button only on the seven regression, autoregressive and storm
// screens, so eighteen of the twenty-five screens with one have none.
TEST(ConfiguracionResaltado, DibujosPresionados) {
  const std::set<std::string> conGraficarPresionado = {"frmRegreLineal",   "frmEjRegSimple",  "frmRegPoli2Gra",
                                                       "frmRegPoli3Gra",   "frmAutoregresivo", "frmAutoregTrans",
                                                       "frmAnalisisTor"};
  int conGraficar = 0, sinDibujo = 0, presionados = 0;
  std::set<std::string> vistas;
  for (const auto& p : PantallasConResaltado()) {
    const auto& c = *ConfiguracionResaltado(p);
    auto tiene = [&c](const char* b) {
      return std::find(c.conPresionada.begin(), c.conPresionada.end(), b) != c.conPresionada.end();
    };
    for (const auto& b : c.conPresionada) EXPECT_NE(c.Entrada(b), nullptr) << p << " " << b;
    presionados += static_cast<int>(c.conPresionada.size());
    if (p != "frmBell")
      for (const char* b : {"bCalcular", "bLimpiar", "bImprimir", "bMenu", "bReporte"}) EXPECT_TRUE(tiene(b)) << p << " " << b;
    EXPECT_FALSE(tiene("bCalculadora")) << p;
    EXPECT_FALSE(tiene("bCargarExcel")) << p;
    if (!c.Entrada("bGraficar")) continue;
    ++conGraficar;
    if (tiene("bGraficar")) vistas.insert(p);
    else ++sinDibujo;
  }
  EXPECT_EQ(vistas, conGraficarPresionado);
  EXPECT_EQ(conGraficar, 25);
  EXPECT_EQ(sinDibujo, 18);
  // 39 screens with the five common ones, 37 with the two file buttons
  // (not Bell, Penman, Hargreaves), the sort button on three, the graph
  // button on seven.
  EXPECT_EQ(presionados, 39 * 5 + 37 * 2 + 3 + 7);
}
