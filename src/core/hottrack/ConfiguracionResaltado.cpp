/*
 * Maps each calculation screen's name to the settings of its hover buttons. ArmarGrupos describes
 * groups of screens that share settings, composing them from the base button lists with Con, Mas
 * and Armar; Tabla then copies a group's settings to every screen in it and adds the buttons
 * highlighted at opening. The table is built once, on the first lookup, and only read afterwards,
 * so lookups can hand out pointers into it. BotonDeImagen stands apart: it turns a picture number
 * back into a button name through layout lists whose order has to agree with the indices written
 * in the groups.
 */
#include "core/hottrack/ConfiguracionResaltado.h"

#include <map>

namespace pluvi {

namespace {

using Lista = ListaImagenes;

// The groups of screens that share one configuration, control for control.
struct Grupo {
  std::vector<std::string> pantallas;
  ResaltadoBotones config;
};

// Buttons of Frame6 and Frame7 with their fixed indices, plus the group's own.
ResaltadoBotones Armar(DisenoLista diseno, int imagenes, std::vector<EntradaResaltado> frame6,
                       std::vector<EntradaResaltado> frame7, std::vector<EntradaResaltado> ventana) {
  ResaltadoBotones c;
  c.diseno1 = diseno;
  c.imagenes1 = imagenes;
  auto nombres = [](const std::vector<EntradaResaltado>& v) {
    std::vector<std::string> n;
    for (const auto& e : v) n.push_back(e.boton);
    return n;
  };
  // Entry order is Frame6, Frame7, then the window's own buttons; the window's set below copies
  // that order.
  for (const auto* v : {&frame6, &frame7, &ventana}) c.entradas.insert(c.entradas.end(), v->begin(), v->end());
  // The set named "" takes the entries present now. A caller that appends to entradas later must
  // also append the name to restaurar[0], or the window's set will lack that button.
  ConjuntoRestaurar todos{"", nombres(c.entradas)};
  c.restaurar.push_back(todos);
  // Frames without buttons get no set, so positions depend on the arguments: with both frames
  // filled, restaurar[1] is Frame6 and restaurar[2] is Frame7.
  if (!frame6.empty()) c.restaurar.push_back({"Frame6", nombres(frame6)});
  if (!frame7.empty()) c.restaurar.push_back({"Frame7", nombres(frame7)});
  return c;
}

EntradaResaltado E(const char* b, int k, Lista l = Lista::ImageList1) { return {b, l, k}; }

// Index 3 is left free because that picture pair changes with the layout: bGraficar in A and B,
// bOrdenar in C, D and E.
const std::vector<EntradaResaltado> kFrame6Base = {E("bCalcular", 1), E("bLimpiar", 5), E("bImprimir", 7),
                                                   E("bMenu", 9)};
const std::vector<EntradaResaltado> kFrame7Base = {E("bCrear", 11), E("bAccesar", 13), E("bReporte", 15)};

// Works on its own copy of v, so the base lists stay as they are. The default position appends,
// and a position past the end is clamped, because inserting beyond the end is undefined. Position
// 1 on kFrame6Base puts the new button between bCalcular and bLimpiar.
std::vector<EntradaResaltado> Con(std::vector<EntradaResaltado> v, std::vector<EntradaResaltado> mas,
                                  std::size_t pos = std::string::npos) {
  if (pos == std::string::npos || pos > v.size()) pos = v.size();
  v.insert(v.begin() + static_cast<long>(pos), mas.begin(), mas.end());
  return v;
}

const std::vector<std::string> kPresionadaBase = {"bCalcular", "bLimpiar", "bImprimir", "bMenu",
                                                  "bReporte",  "bCrear",   "bAccesar"};

std::vector<std::string> Mas(std::vector<std::string> v, std::vector<std::string> mas) {
  v.insert(v.end(), mas.begin(), mas.end());
  return v;
}

std::vector<Grupo> ArmarGrupos() {
  std::vector<Grupo> g;
  const auto f6Graf3 = Con(kFrame6Base, {E("bGraficar", 3)}, 1);
  // The Excel pair follows the calculator's in layouts A to D. Where bGraficar takes 17, the
  // calculator moves to 19 and Excel to 21.
  const auto f7Excel19 = Con(kFrame7Base, {E("bCargarExcel", 19)});
  const auto f7Excel21 = Con(kFrame7Base, {E("bCargarExcel", 21)});

  // 1: gauging, simple regression; only the regression's graph button has
  // a pressed drawing.
  {
    Grupo x{{"frmAforoCorren"}, Armar(DisenoLista::A, 20, f6Graf3, f7Excel19, {E("bCalculadora", 17)})};
    x.config.conPresionada = kPresionadaBase;
    // push_back stores a copy, so changing x afterwards leaves the first screen's group as it was.
    g.push_back(x);
    x.pantallas = {"frmEjRegSimple"};
    x.config.conPresionada = Mas(kPresionadaBase, {"bGraficar"});
    g.push_back(x);
  }
  // 2: linear regression, with X and Y calculators on ImageList2.
  {
    ResaltadoBotones c = Armar(DisenoLista::A, 20, f6Graf3, f7Excel19, {E("bCalculadora", 17)});
    // Two picture pairs in layout F: bCalX at 1 and 2, bCalY at 3 and 4.
    c.imagenes2 = 4;
    c.entradas.push_back(E("bCalX", 1, Lista::ImageList2));
    c.entradas.push_back(E("bCalY", 3, Lista::ImageList2));
    c.restaurar[0].botones.push_back("bCalX");
    c.restaurar[0].botones.push_back("bCalY");
    c.restaurar.push_back({"Frame4", {"bCalX", "bCalY"}});
    c.conPresionada = Mas(kPresionadaBase, {"bGraficar"});
    g.push_back({{"frmRegreLineal"}, c});
  }
  // 3: polynomial regressions: only the Y calculator.
  {
    ResaltadoBotones c = Armar(DisenoLista::A, 20, f6Graf3, f7Excel19, {E("bCalculadora", 17)});
    c.imagenes2 = 4;
    // bCalY keeps index 3 although bCalX is absent here: the list still has four pictures, and the
    // first pair is bCalX's.
    c.entradas.push_back(E("bCalY", 3, Lista::ImageList2));
    c.restaurar[0].botones.push_back("bCalY");
    c.restaurar.push_back({"Frame4", {"bCalY"}});
    c.conPresionada = Mas(kPresionadaBase, {"bGraficar"});
    g.push_back({{"frmRegPoli2Gra", "frmRegPoli3Gra"}, c});
  }
  // 4: multiple regressions: no graph.
  {
    Grupo x{{"frmRegMul2Var", "frmRegMul3Var"},
            Armar(DisenoLista::A, 20, kFrame6Base, f7Excel19, {E("bCalculadora", 17)})};
    x.config.conPresionada = kPresionadaBase;
    g.push_back(x);
  }
  // 5: autoregressive screens, with the workbook export on a tab page.
  {
    // Layout B is layout A with one more pair, at 21, for bCrearExcel; hence 22 pictures.
    ResaltadoBotones c = Armar(DisenoLista::B, 22, f6Graf3, f7Excel19, {E("bCalculadora", 17)});
    c.entradas.push_back(E("bCrearExcel", 21));
    c.restaurar[0].botones.push_back("bCrearExcel");
    c.restaurar.push_back({"Frame5", {"bCrearExcel"}});
    c.conPresionada = Mas(kPresionadaBase, {"bGraficar"});
    g.push_back({{"frmAutoregresivo", "frmAutoregTrans"}, c});
  }
  // 6: parameter screens, with the sort button.
  {
    const auto f6Orden3 = Con(kFrame6Base, {E("bOrdenar", 3)}, 1);
    // Both frames have buttons, so restaurar[2] below is Frame7's set.
    ResaltadoBotones c = Armar(DisenoLista::C, 20, f6Orden3, f7Excel19, {E("bCalculadora", 17)});
    c.conPresionada = Mas(kPresionadaBase, {"bOrdenar"});
    g.push_back({{"frmParamEsta"}, c});
    // On the grouped screen Frame7 also restores the calculator beside it.
    c.restaurar[2].botones.push_back("bCalculadora");
    // The group pushed before holds its own copy, so only this screen gets the longer Frame7 set.
    g.push_back({{"frmParEstAgru"}, c});
  }
  // 7: frequency distribution.
  {
    // The inner Con puts bOrdenar in second place and the outer one appends bGraficar, giving
    // indices 1, 3, 5, 7, 9, 17.
    const auto f6 = Con(Con(kFrame6Base, {E("bOrdenar", 3)}, 1), {E("bGraficar", 17)});
    ResaltadoBotones c = Armar(DisenoLista::D, 22, f6, f7Excel21, {E("bCalculadora", 19)});
    // bGraficar is a hover button here but has no pressed drawing.
    c.conPresionada = Mas(kPresionadaBase, {"bOrdenar"});
    g.push_back({{"frmDistriFre"}, c});
  }
  // 8: the largest group.
  {
    const auto f6 = Con(kFrame6Base, {E("bGraficar", 17)});
    ResaltadoBotones c = Armar(DisenoLista::D, 22, f6, f7Excel21, {E("bCalculadora", 19)});
    c.conPresionada = kPresionadaBase;
    g.push_back({{"frmVariacionEsta", "frmCurvaDuracion", "frmDisNormal", "frmDisLogNormal2",
                  "frmDisLogNormal3", "frmDisGamma2par", "frmDisGamma3par", "frmDisLogPearson3",
                  "frmDisGumbel", "frmDisLogGumbel", "frmIntensidadMax", "frmDyckPeschkeImax",
                  "frmThornthwaite", "frmBlaneyCriddle", "frmBalanceHidro"},
                 c});
    c.conPresionada = Mas(kPresionadaBase, {"bGraficar"});
    g.push_back({{"frmAnalisisTor"}, c});
  }
  // 9: Bell: no data files, the report alone in Frame7, no pressed drawings.
  {
    const auto f6 = Con(kFrame6Base, {E("bGraficar", 17)});
    // The picture count belongs to the layout, not to the buttons in use: it stays 22 although the
    // pairs at 3, 11, 13 and 21 have no button on this screen.
    g.push_back({{"frmBell"}, Armar(DisenoLista::D, 22, f6, {E("bReporte", 15)}, {E("bCalculadora", 19)})});
  }
  // 10: areal rainfall and the flood screens: no graph.
  {
    ResaltadoBotones c = Armar(DisenoLista::D, 22, kFrame6Base, f7Excel21, {E("bCalculadora", 19)});
    c.conPresionada = kPresionadaBase;
    g.push_back({{"frmPromArit", "frmThiessen", "frmIsoyeta", "frmQmaxGumbel", "frmQmaxNash"}, c});
  }
  // 11: Penman and Hargreaves: one frame of buttons.
  {
    // With both frames empty, Armar yields only the window's set, holding just bCalculadora; the
    // Frame8 buttons are added by hand below.
    ResaltadoBotones c = Armar(DisenoLista::D, 22, {}, {}, {E("bCalculadora", 19)});
    const std::vector<EntradaResaltado> f8 = {E("bCalcular", 1), E("bLimpiar", 5), E("bImprimir", 7),
                                              E("bMenu", 9), E("bReporte", 15)};
    c.entradas.insert(c.entradas.begin(), f8.begin(), f8.end());
    // Replaced rather than extended, so that the calculator stays last, as it does in entradas
    // after the insertion at the front.
    c.restaurar[0].botones = {"bCalcular", "bLimpiar", "bImprimir", "bMenu", "bReporte", "bCalculadora"};
    c.restaurar.push_back({"Frame8", {"bCalcular", "bLimpiar", "bImprimir", "bMenu", "bReporte"}});
    c.conPresionada = {"bCalcular", "bLimpiar", "bImprimir", "bMenu", "bReporte"};
    g.push_back({{"frmPenman", "frmHargreaves"}, c});
  }
  // 12: rational and Mac Math screens: two buttons directly on the tab control.
  {
    // In layout E the pairs at 21 and 23 belong to the two tab buttons, which moves Excel to 25.
    ResaltadoBotones c = Armar(DisenoLista::E, 26, kFrame6Base, Con(kFrame7Base, {E("bCargarExcel", 25)}),
                               {E("bCalculadora", 19)});
    c.entradas.push_back(E("bCponderado", 21));
    // Lookups compare names exactly, so the lower-case c has to be the same here, in the sets and
    // in BotonDeImagen.
    c.entradas.push_back(E("bcalcularI", 23));
    c.restaurar[0].botones.push_back("bCponderado");
    c.restaurar[0].botones.push_back("bcalcularI");
    c.restaurar.push_back({"SSTab1", {"bCponderado", "bcalcularI"}});
    c.conPresionada = kPresionadaBase;
    g.push_back({{"frmQmaxRacional", "frmQmaxRacDyckPeschke", "frmQmaxMacMath", "frmQmaxMacMathDyckPeschke"}, c});
  }
  return g;
}

const std::map<std::string, ResaltadoBotones, std::less<>>& Tabla() {
  static const auto tabla = [] {
    // less<> lets find take a string_view without building a string. A screen named in two groups
    // would get the later one's settings, and a misspelt name in the list of seven would add a new
    // entry with default settings, because operator[] inserts.
    std::map<std::string, ResaltadoBotones, std::less<>> t;
    for (const auto& grupo : ArmarGrupos())
      for (const auto& p : grupo.pantallas) t[p] = grupo.config;
    // Seven screens open with their calculate and open buttons highlighted.
    for (const char* p : {"frmDistriFre", "frmEjRegSimple", "frmRegreLineal", "frmRegMul2Var",
                          "frmRegMul3Var", "frmRegPoli2Gra", "frmRegPoli3Gra"})
      t[p].inicioResaltado = {"bCalcular", "bAccesar"};
    return t;
  }();
  return tabla;
}

}  // namespace

// Null when the screen has no such button. The pointer leads into entradas, so it holds only while
// that vector is unchanged.
const EntradaResaltado* ResaltadoBotones::Entrada(std::string_view boton) const {
  for (const auto& e : entradas)
    if (e.boton == boton) return &e;
  return nullptr;
}

// An empty name finds the window's set; a frame without buttons gives null.
const ConjuntoRestaurar* ResaltadoBotones::Conjunto(std::string_view superficie) const {
  for (const auto& c : restaurar)
    if (c.superficie == superficie) return &c;
  return nullptr;
}

const ResaltadoBotones* ConfiguracionResaltado(std::string_view pantalla) {
  const auto& t = Tabla();
  auto it = t.find(pantalla);
  return it == t.end() ? nullptr : &it->second;
}

// Names come out in the map's sorted order, not in group order.
std::vector<std::string> PantallasConResaltado() {
  std::vector<std::string> v;
  for (const auto& [n, c] : Tabla()) v.push_back(n);
  return v;
}

std::string BotonDeImagen(DisenoLista diseno, int indice) {
  // Each name stands for two pictures, normal then highlighted: the name at position n, counting
  // from 0, owns pictures 2n + 1 and 2n + 2. Inserting a name therefore shifts the pictures of
  // those after it.
  static const std::map<DisenoLista, std::vector<std::string>> pares = {
      {DisenoLista::A, {"bCalcular", "bGraficar", "bLimpiar", "bImprimir", "bMenu", "bCrear", "bAccesar",
                        "bReporte", "bCalculadora", "bCargarExcel"}},
      {DisenoLista::B, {"bCalcular", "bGraficar", "bLimpiar", "bImprimir", "bMenu", "bCrear", "bAccesar",
                        "bReporte", "bCalculadora", "bCargarExcel", "bCrearExcel"}},
      {DisenoLista::C, {"bCalcular", "bOrdenar", "bLimpiar", "bImprimir", "bMenu", "bCrear", "bAccesar",
                        "bReporte", "bCalculadora", "bCargarExcel"}},
      {DisenoLista::D, {"bCalcular", "bOrdenar", "bLimpiar", "bImprimir", "bMenu", "bCrear", "bAccesar",
                        "bReporte", "bGraficar", "bCalculadora", "bCargarExcel"}},
      {DisenoLista::E, {"bCalcular", "bOrdenar", "bLimpiar", "bImprimir", "bMenu", "bCrear", "bAccesar",
                        "bReporte", "bGraficar", "bCalculadora", "bCponderado", "bcalcularI", "bCargarExcel"}},
      {DisenoLista::F, {"bCalX", "bCalY"}},
  };
  const auto& v = pares.at(diseno);
  // In layout A, 20 belongs to pair 10, the last one; 21 would be pair 11 and returns an empty
  // string.
  if (indice < 1 || static_cast<std::size_t>((indice + 1) / 2) > v.size()) return {};
  // 17 and 18 both give position 8: bCalculadora in layout A, bGraficar in layout D.
  return v[static_cast<std::size_t>((indice - 1) / 2)];
}

}  // namespace pluvi
