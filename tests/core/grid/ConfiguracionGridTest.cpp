#include <gtest/gtest.h>

#include <set>
#include <string>

#include "grid/ConfiguracionGrid.h"

using namespace pluvi;

TEST(ConfiguracionGrid, ThirtySevenScreensOneRecordEach) {
  const auto& t = TablaConfiguracionGrid();
  ASSERT_EQ(t.size(), 37u);
  std::set<std::string_view> nombres;
  for (const auto& c : t) {
    EXPECT_TRUE(nombres.insert(c.pantalla).second) << c.pantalla;
    EXPECT_GE(c.columnas, 2);
    EXPECT_LE(c.columnas, 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c.titulos[static_cast<size_t>(i)].empty(), i >= c.columnas) << c.pantalla;
    EXPECT_TRUE(c.filasVisibles == 12 || c.filasVisibles == 14 || c.filasVisibles == 24) << c.pantalla;
  }
  for (const char* sin : {"frmBell", "frmHargreaves", "frmPenman"}) EXPECT_EQ(BuscarConfiguracionGrid(sin), nullptr);
}

TEST(ConfiguracionGrid, RecordsOfTheEdgeCases) {
  const ConfiguracionGrid* b = BuscarConfiguracionGrid("frmBalanceHidro");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->AnchoTotalTwips(), 3800);
  EXPECT_EQ(b->titulos[1], "Temperatura (\u00baC)");
  EXPECT_EQ(b->titulos[2], "Precipitaci\u00f3n (mm)");
  EXPECT_EQ(BuscarConfiguracionGrid("frmRegMul3Var")->AnchoTotalTwips(), 8200);
  EXPECT_EQ(BuscarConfiguracionGrid("frmAforoCorren")->AnchoTotalTwips(), 4900);
  EXPECT_EQ(BuscarConfiguracionGrid("frmDistriFre")->titulos[0], "N\u00b0");
  EXPECT_EQ(BuscarConfiguracionGrid("frmIntensidadMax")->titulos[3], "Im\u00e1x (mm/hr)");
  EXPECT_EQ(BuscarConfiguracionGrid("frmQmaxRacional")->titulos[3], "I m\u00e1x (mm/hr)");

  std::set<std::string_view> doce, veinticuatro, meses, annos, latitud, ocultos, n2, n4, n5;
  for (const auto& c : TablaConfiguracionGrid()) {
    if (c.filasVisibles == 12) doce.insert(c.pantalla);
    if (c.filasVisibles == 24) veinticuatro.insert(c.pantalla);
    if (c.esquema == EsquemaEtiqueta::Mes) meses.insert(c.pantalla);
    if (c.esquema == EsquemaEtiqueta::Anno) annos.insert(c.pantalla);
    if (c.entregaLatitud) latitud.insert(c.pantalla);
    if (c.ocultoAlInicio) ocultos.insert(c.pantalla);
    if (c.minimoDatos == 2) n2.insert(c.pantalla);
    if (c.minimoDatos == 4) n4.insert(c.pantalla);
    if (c.minimoDatos == 5) n5.insert(c.pantalla);
  }
  using V = std::set<std::string_view>;
  EXPECT_EQ(doce, V({"frmAforoCorren", "frmDyckPeschkeImax", "frmQmaxRacDyckPeschke", "frmQmaxMacMathDyckPeschke"}));
  EXPECT_EQ(veinticuatro, V({"frmCurvaDuracion", "frmVariacionEsta"}));
  EXPECT_EQ(meses, V({"frmVariacionEsta", "frmThornthwaite", "frmBlaneyCriddle", "frmBalanceHidro"}));
  EXPECT_EQ(annos, V({"frmQmaxGumbel", "frmQmaxNash"}));
  EXPECT_EQ(latitud, V({"frmThornthwaite", "frmBlaneyCriddle", "frmBalanceHidro"}));
  EXPECT_EQ(ocultos, V({"frmQmaxRacional", "frmQmaxMacMath"}));
  EXPECT_EQ(n2, V({"frmAnalisisTor", "frmEjRegSimple", "frmRegreLineal"}));
  EXPECT_EQ(n4, V({"frmIntensidadMax", "frmQmaxMacMath", "frmQmaxRacional", "frmRegMul2Var", "frmRegPoli2Gra"}));
  EXPECT_EQ(n5, V({"frmRegMul3Var", "frmRegPoli3Gra"}));
}

TEST(EtiquetaFila, OrdinalMonthAndYear) {
  struct Caso {
    EsquemaEtiqueta e;
    long long fila;
    int anno;
    const char* texto;
  } casos[] = {
      {EsquemaEtiqueta::Ordinal, 1, 0, " 1"},     {EsquemaEtiqueta::Ordinal, 9, 0, " 9"},
      {EsquemaEtiqueta::Ordinal, 10, 0, " 10"},   {EsquemaEtiqueta::Ordinal, 100, 0, " 100"},
      {EsquemaEtiqueta::Mes, 1, 0, "Ene"},        {EsquemaEtiqueta::Mes, 8, 0, "Ago"},
      {EsquemaEtiqueta::Mes, 9, 0, "Set"},        {EsquemaEtiqueta::Mes, 12, 0, "Dic"},
      {EsquemaEtiqueta::Mes, 13, 0, "Ene"},       {EsquemaEtiqueta::Mes, 24, 0, "Dic"},
      {EsquemaEtiqueta::Mes, 25, 0, "Ene"},       {EsquemaEtiqueta::Anno, 1, 1990, " 1990"},
      {EsquemaEtiqueta::Anno, 3, 1990, " 1992"},  {EsquemaEtiqueta::Anno, 1, 0, " 0"},
      {EsquemaEtiqueta::Anno, 3, -5, "-3"},       {EsquemaEtiqueta::Anno, 6, -5, " 0"},
      {EsquemaEtiqueta::Anno, 10, 32767, " 32776"},
  };
  for (const auto& c : casos) EXPECT_EQ(EtiquetaFila(c.e, c.fila, c.anno), c.texto) << c.fila;
}

TEST(AnnoInicio, NearestIntegerHalfToEvenWithinSixteenBits) {
  struct Caso {
    const char* texto;
    std::optional<int> anno;
  } casos[] = {
      {"1989.5", 1990}, {"1990.5", 1990}, {"2.5", 2},       {"3.5", 4},          {"2.7", 3},
      {"", 0},          {"abc", 0},       {"19.9.9", 20},   {"32767", 32767},    {"32767.4", 32767},
      {"32767.5", std::nullopt},          {"32768", std::nullopt},               {"-32768", -32768},
      {"-32769", std::nullopt},           {"1e999", std::nullopt},               {"99999999999", std::nullopt},
  };
  for (const auto& c : casos) {
    auto a = AnnoInicioDeTexto(c.texto);
    ASSERT_EQ(a.has_value(), c.anno.has_value()) << c.texto;
    if (a) EXPECT_EQ(*a, *c.anno) << c.texto;
  }
}
