/*
 * Builds the table that says, screen by screen, how data files are loaded, saved and imported:
 * extension, dialog texts, record type, row limits and the steps around each operation. Steps are
 * held as procedure names, so a procedure renamed in a screen has to be renamed here too. Base
 * fills a row with the common pattern and Construir then overrides single fields, so each override
 * has to follow its Base call. Esquemas builds the table at its first call and hands out that same
 * one afterwards; BuscarEsquema searches it by screen name.
 */
#include "core/datafiles/EsquemaArchivo.h"

#include <cctype>
#include <tuple>
#include <utility>

namespace pluvi {
namespace {

using Pasos = std::vector<std::string>;
// These strings are copied into the table, so Esquemas must not be called from another file's
// static initialiser, which could run before they exist.
const std::string kIG(kPasoIniciarGrid);
const std::string kLC(kPasoLimpiarCalculado);

// `a` is taken by value, so the caller's list stays as it was; Base relies on this, since it still
// holds `antes` as a list of its own.
Pasos Mas(Pasos a, const Pasos& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A screen whose load clears before the dialog and rebuilds the grid after
// it, and whose import does both before its dialog.
EsquemaArchivo Base(std::string pantalla, std::string serie, std::string ext,
                    std::string crear, std::string accesar, TipoRegistro reg, int capacidad,
                    Pasos antes, Pasos final = {}) {
  EsquemaArchivo e;
  e.pantalla = std::move(pantalla);
  e.serie = std::move(serie);
  e.extension = std::move(ext);
  e.descripcionCrear = std::move(crear);
  e.descripcionAccesar = std::move(accesar);
  e.registro = reg;
  // One limit serves both saving and importing; a screen where they differ sets capacidadImportar
  // afterwards.
  e.capacidadGuardar = capacidad;
  e.capacidadImportar = capacidad;
  e.antesCarga = antes;
  e.despuesDialogoCarga = {kIG};
  e.finalCarga = final;
  // The lists are separate copies: changing antesCarga after Base does not reach antesImportar.
  // For frmQmaxGumbel this gives InicializarDistri, LimpiarDatos and then the grid rebuild.
  e.antesImportar = Mas(antes, {kIG});
  e.finalImportar = final;
  e.preparacionGuardar = {"CargarMatrices"};
  return e;
}

std::vector<EsquemaArchivo> Construir() {
  std::vector<EsquemaArchivo> t;
  const TipoRegistro V = TipoRegistro::Valor, P = TipoRegistro::Par, T = TipoRegistro::Trio,
                     C = TipoRegistro::Cuarteto;

  // Distribution fitting and flow duration.
  const Pasos limpiezaDistri = {"InicializarDistri", "LimpiarGrafico", "LimpiarDatos"};
  // These eight screens differ in nothing but their name, so a change to this call reaches them
  // all.
  for (const char* p : {"frmDisNormal", "frmDisLogNormal2", "frmDisLogNormal3", "frmDisGumbel",
                        "frmDisLogGumbel", "frmDisGamma2par", "frmDisGamma3par",
                        "frmDisLogPearson3"})
    t.push_back(Base(p, "Muestra X a la que se ajusta la distribución", ".X", "Valores de X",
                     "Valores X", V, 1500, limpiezaDistri));
  t.push_back(Base("frmCurvaDuracion", "Caudales diarios de la curva de duración", ".CD",
                   "Valores de caudales Q", "Valores de caudales Q", V, 3000, limpiezaDistri));

  // Parameters, frequency, seasonal variation.
  t.push_back(Base("frmParamEsta", "Serie de valores X", ".X", "Valores de X", "Valores X", V, 1500,
                   {"InicializarParam", "InciarCoefiLineal", "OcultarGrid"}));
  t.push_back(Base("frmParEstAgru", "Serie de valores X", ".X", "Valores de X", "Valores X", V,
                   1500, {"InicializarParam", "InicializarDistri", "OcultarGrid"}));
  t.push_back(Base("frmDistriFre", "Serie de valores X", ".X", "Valores de X", "Valores X", V, 1500,
                   {"InicializarDistri", "OcultarGrid", "LimpiarGrafico", "LimpiarOtros"}));
  {
    auto e = Base("frmVariacionEsta", "Valores mensuales X, enero del primer año primero", ".VE",
                  "Valores mensuales de X", "Valores mensuales de X", V, 1500, limpiezaDistri);
    // Only this screen and frmAnalisisTor set trasRechazo; the other rows keep its default.
    e.trasRechazo = TrasRechazo::Sigue;
    t.push_back(e);
  }

  // Monthly evapotranspiration screens.
  for (auto [p, ext, desc] : {std::tuple{"frmThornthwaite", ".TM", "Temperaturas mensuales TM"},
                              std::tuple{"frmBlaneyCriddle", ".TB", "Temperaturas mensuales TB"}}) {
    // Twelve rows, one for each month. The same text serves the create and the open dialog, and
    // kLC runs last, after the filling.
    auto e = Base(p, "Temperaturas medias mensuales (ºC), enero a diciembre", ext, desc, desc, V,
                  12, limpiezaDistri, {kLC});
    e.mascaraCarga = "0.0#";
    e.conversion[0] = ConversionCelda::Simple;
    t.push_back(e);
  }
  {
    auto e = Base("frmBalanceHidro",
                  "Temperatura media (ºC) y precipitación (mm) mensuales, enero a diciembre", ".TP",
                  "Temperaturas y precipitación TP", "Temperaturas y precipitación TP", P, 12,
                  limpiezaDistri, {kLC});
    // `conversion` goes by position in the record: 0 is the temperature, 1 the precipitation. The
    // order has to match that of the pair in the file.
    e.mascaraCarga = "0.0#";
    e.conversion[0] = ConversionCelda::Simple;
    e.conversion[1] = ConversionCelda::Doble;
    t.push_back(e);
  }

  // Regression: nothing before a load; the resets come after the filling.
  const Pasos finalRegresion = {"InicializarEcua", "IniciarResto", kLC};
  auto regresion = [&](const char* p, const char* serie, const char* ext, const char* desc,
                       TipoRegistro r, int cap) {
    // With no steps before it, a load starts with the dialog and an import runs the grid rebuild
    // alone; finalRegresion then closes both.
    auto e = Base(p, serie, ext, desc, desc, r, cap, {}, finalRegresion);
    t.push_back(e);
  };
  regresion("frmRegreLineal", "Pares X, Y", ".XY", "Pares valores X,Y", P, 1550);
  regresion("frmEjRegSimple", "Pares X, Y", ".XY", "Pares valores X,Y", P, 1550);
  regresion("frmRegPoli2Gra", "Pares X, Y", ".XY", "Pares valores X,Y", P, 300);
  regresion("frmRegPoli3Gra", "Pares X, Y", ".XY", "Pares valores X,Y", P, 1500);
  regresion("frmRegMul2Var", "Tríos X1, X2, Y", ".XYZ", "Trio valores X,Y,Z", T, 1500);
  regresion("frmRegMul3Var", "Cuartetos X1, X2, X3, Y", ".XSY", "Cuartetos valores XS,Y", C, 1500);
  for (const char* p : {"frmAutoregresivo", "frmAutoregTrans"}) {
    auto e = Base(p, "Serie histórica anual X", ".X", "Valores de X", "Valores X", V, 3000,
                  {"LimpiarGrafico", "IniciarGridGenerado", "LimpiarResultados"}, {"Foco:txtNgen"});
    e.textoExcel = "Cargar &Excel";
    t.push_back(e);
  }

  // Precipitation and gauging.
  {
    auto e = Base("frmAnalisisTor", "Pares tiempo parcial (min), lluvia parcial (mm)", ".TH",
                  "Pares valores T,H", "Pares valores T,H", P, 1500,
                  {"DesmarcarTipoGrafico", "OcultarGrafico", "OcultarEtiGra", "VaciarIntensidad"},
                  finalRegresion);
    // Only the import limit rises to 1550; saving keeps the 1500 given to Base.
    e.capacidadImportar = 1550;
    e.trasRechazo = TrasRechazo::Falla;
    t.push_back(e);
  }
  {
    auto e = Base("frmIntensidadMax", "Tríos T (años), duración (min), Imáx (mm/hr)", ".TDI",
                  "Trio valores T,D,I", "Trio valores T,D,I", T, 1500, {}, finalRegresion);
    // Nothing runs before the load dialog here; the clearing is done after it, once the grid has
    // been rebuilt.
    e.despuesDialogoCarga = {kIG, "InicializarImaxTD", "LimpiarGrafico", "LimpiarDatos"};
    // Has to follow the line above: copied earlier, it would hold the grid rebuild and none of the
    // three resets.
    e.antesImportar = e.despuesDialogoCarga;
    t.push_back(e);
  }
  {
    auto e = Base("frmDyckPeschkeImax", "Lluvia máxima de 24 horas de cada año", ".X",
                  "Valores de X", "Valores X", V, 1500,
                  {"InicializarDistri", "LimpiarGrafico", "LimpiarDatos", "InicializarEcua",
                   "InicializarImaxTD"});
    e.textoExcel = "Excel";
    t.push_back(e);
  }
  // The empty list is written out because the final steps come after it in Base's parameters;
  // IniciarResto thus runs after the filling.
  t.push_back(Base("frmPromArit", "Precipitación de cada estación (mm)", ".P",
                   "Valores de precipitación P", "Valores de precipitación P", V, 1550, {},
                   {"IniciarResto"}));
  t.push_back(Base("frmThiessen", "Pares precipitación, área", ".PA", "Pares valores P, A",
                   "Pares valores P, A", P, 1550, {}, {"IniciarResto"}));
  {
    // The save limit, 1549, is one below the import limit, as in frmAforoCorren, the other screen
    // whose two limits are one apart.
    auto e = Base("frmIsoyeta", "Pares valor de isoyeta (mm), área entre isoyetas", ".IA",
                  "Pares valores I, A", "Pares valores I, A", P, 1549, {}, {"IniciarResto"});
    e.capacidadImportar = 1550;
    e.registroFinal = RegistroFinal::UltimaIsoyeta;
    e.hoja = DisposicionHoja::UltimaIsoyeta;
    // An import runs IniciarResto before the filling, where a load runs it at the end.
    // finalImportar is emptied below because Base has put IniciarResto there, and it would run a
    // second time.
    e.antesImportar = {kIG, "IniciarResto", "IniciarUltimaIsoyeta"};
    e.finalImportar = {};
    t.push_back(e);
  }
  {
    auto e = Base("frmAforoCorren", "Tríos ancho L (m), profundidad h (m), velocidad Vm (m/s)",
                  ".LHV", "Trio valores L,h,v", "Trio valores L,h,V", T, 1499,
                  {kIG, "InicializarEcua", "IniciarResto", "LimpiarGrafico"});
    e.capacidadImportar = 1500;
    // The grid is already rebuilt as the first step before the dialog, so the rebuild that Base
    // puts after it is taken out.
    e.despuesDialogoCarga = {};
    // Drops the second rebuild: Base had added kIG to the end of a list that already starts with
    // it.
    e.antesImportar = e.antesCarga;
    e.registroFinal = RegistroFinal::Margen;
    e.hoja = DisposicionHoja::FilaMargen;
    t.push_back(e);
  }

  // Maximum flows.
  for (auto [p, antes] :
       {std::pair{"frmQmaxGumbel", Pasos{"InicializarDistri", "LimpiarDatos"}},
        std::pair{"frmQmaxNash", Pasos{"InicializarDistri", "InicializarTablaQX", "LimpiarDatos"}}}) {
    auto e = Base(p, "Caudales máximos anuales de años consecutivos", ".Q", "Valores de Q",
                  "Valores Q", V, 1500, antes, {"Foco:txtTdato"});
    e.registroFinal = RegistroFinal::AnnoInicio;
    e.hoja = DisposicionHoja::AnnoEnA1;
    // The starting year is kept apart from the flows, as the final record of the file and in A1 of
    // the sheet, so saving needs a second step to fetch it.
    e.preparacionGuardar = {"CargarMatrices", "CargarannoInicio"};
    t.push_back(e);
  }
  for (const char* p : {"frmQmaxRacional", "frmQmaxMacMath"})
    t.push_back(Base(p, "Tríos T (años), duración (min), I máx (mm/hr)", ".TDI",
                     "Trio valores T,D,I", "Trio valores T,D,I", T, 1500, {},
                     {"OcultarEcuacion"}));
  for (const char* p : {"frmQmaxRacDyckPeschke", "frmQmaxMacMathDyckPeschke"}) {
    auto e = Base(p, "Precipitación máxima diaria de cada año (mm)", ".X", "Valores de X",
                  "Valores de X", V, 1500, {kIG, "InicializarEcua", "InicializarIDT"});
    // As in frmAforoCorren, the rebuild comes before the dialog. The import list differs, though:
    // here kIG both opens and closes it.
    e.despuesDialogoCarga = {};
    e.antesImportar = Mas(e.antesCarga, {kIG});
    t.push_back(e);
  }
  return t;
}

}  // namespace

// Both letter cases are listed for file systems that tell them apart: "Valores de X" with ".X"
// gives "Valores de X (*.X *.x)". An extension without letters is listed once.
std::string FiltroQt(std::string_view descripcion, std::string_view extension) {
  std::string mayus(extension), minus(extension);
  // The cast matters: std::toupper is undefined for a negative char.
  for (auto& c : mayus) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (auto& c : minus) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string f(descripcion);
  f += " (*" + mayus;
  if (minus != mayus) f += " *" + minus;
  f += ")";
  return f;
}

// The bounds are column numbers, from 1 and inclusive, within the first or the last row of the
// sheet. FilaMargen's 2 to 3 means B1 and C1, and UltimaIsoyeta's 1 to 1 means column A of the
// last row. Plana keeps the defaults.
FilasAparte FilasAparteDe(DisposicionHoja hoja) {
  FilasAparte a;
  switch (hoja) {
    case DisposicionHoja::Plana: break;
    case DisposicionHoja::AnnoEnA1: a.primeraDesde = a.primeraHasta = 1; break;
    case DisposicionHoja::FilaMargen:  // A1 is a label, never read
      a.primeraDesde = 2;
      a.primeraHasta = 3;
      break;
    case DisposicionHoja::UltimaIsoyeta: a.ultimaDesde = a.ultimaHasta = 1; break;  // B is not read
  }
  return a;
}

std::string EsquemaArchivo::FiltroCrear() const { return FiltroQt(descripcionCrear, extension); }
std::string EsquemaArchivo::FiltroAccesar() const { return FiltroQt(descripcionAccesar, extension); }

// The table is const and lives until the program ends, so references and the pointers from
// BuscarEsquema stay valid.
const std::vector<EsquemaArchivo>& Esquemas() {
  static const std::vector<EsquemaArchivo> tabla = Construir();
  return tabla;
}

// The name has to match exactly, case included; a screen with no row gives nullptr, which the
// caller has to test.
const EsquemaArchivo* BuscarEsquema(std::string_view pantalla) {
  for (const auto& e : Esquemas())
    if (e.pantalla == pantalla) return &e;
  return nullptr;
}

}  // namespace pluvi
