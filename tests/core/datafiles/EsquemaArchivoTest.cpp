/*
 * Checks the table of per-screen file schemes that Esquemas() lists and BuscarEsquema() looks up
 * by screen name. Some tests walk the whole table to hold rules common to all schemes: unique
 * names, one record kind per extension, where the grid step goes. Others fetch chosen screens and
 * compare their dialog texts, step lists, number masks and capacities with literal values. The
 * tests share no state and can run in any order, but adding a screen or an extension to the table
 * means extending the lists written out here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/datafiles/EsquemaArchivo.h"

using namespace pluvi;

namespace {
// Compares whole strings by content, so a step name that merely contains s does not match; an
// empty list gives false.
bool Contiene(const std::vector<std::string>& v, std::string_view s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}
}  // namespace

TEST(EsquemaArchivo, EveryGridScreenHasExactlyOneScheme) {
  const char* pantallas[] = {
      "frmDisNormal", "frmDisLogNormal2", "frmDisLogNormal3", "frmDisGumbel", "frmDisLogGumbel",
      "frmDisGamma2par", "frmDisGamma3par", "frmDisLogPearson3", "frmCurvaDuracion",
      "frmParamEsta", "frmParEstAgru", "frmDistriFre", "frmVariacionEsta", "frmThornthwaite",
      "frmBlaneyCriddle", "frmBalanceHidro", "frmRegreLineal", "frmEjRegSimple", "frmRegPoli2Gra",
      "frmRegPoli3Gra", "frmRegMul2Var", "frmRegMul3Var", "frmAutoregresivo", "frmAutoregTrans",
      "frmAnalisisTor", "frmIntensidadMax", "frmDyckPeschkeImax", "frmPromArit", "frmThiessen",
      "frmIsoyeta", "frmAforoCorren", "frmQmaxGumbel", "frmQmaxNash", "frmQmaxRacional",
      "frmQmaxMacMath", "frmQmaxRacDyckPeschke", "frmQmaxMacMathDyckPeschke"};
  // The count catches a scheme added to the table but not listed here; the two loops below then
  // catch a repeated name and a listed name that has no scheme.
  EXPECT_EQ(Esquemas().size(), std::size(pantallas));
  std::set<std::string> vistos;
  for (const auto& e : Esquemas()) EXPECT_TRUE(vistos.insert(e.pantalla).second) << e.pantalla;
  for (const char* p : pantallas) EXPECT_NE(BuscarEsquema(p), nullptr) << p;
  // A name without a scheme must give null, not some default scheme.
  EXPECT_EQ(BuscarEsquema("frmPenman"), nullptr);
  EXPECT_EQ(BuscarEsquema("frmHargreaves"), nullptr);
}

TEST(EsquemaArchivo, OneExtensionOneRecordKind) {
  const std::map<std::string, TipoRegistro> tipos = {
      {".X", TipoRegistro::Valor},  {".CD", TipoRegistro::Valor},  {".VE", TipoRegistro::Valor},
      {".P", TipoRegistro::Valor},  {".Q", TipoRegistro::Valor},   {".TM", TipoRegistro::Valor},
      {".TB", TipoRegistro::Valor}, {".TP", TipoRegistro::Par},    {".XY", TipoRegistro::Par},
      {".TH", TipoRegistro::Par},   {".PA", TipoRegistro::Par},    {".IA", TipoRegistro::Par},
      {".TDI", TipoRegistro::Trio}, {".XYZ", TipoRegistro::Trio},  {".LHV", TipoRegistro::Trio},
      {".XSY", TipoRegistro::Cuarteto}};
  std::set<std::string> usadas;
  for (const auto& e : Esquemas()) {
    // Fatal on purpose: at() on the next line would throw for an extension missing from the map.
    ASSERT_TRUE(tipos.count(e.extension)) << e.pantalla << " " << e.extension;
    EXPECT_EQ(e.registro, tipos.at(e.extension)) << e.pantalla;
    usadas.insert(e.extension);
    // Checked in both directions: these three extensions must have a final record, and a scheme
    // with another extension must have Ninguno.
    const bool conFinal = e.extension == ".Q" || e.extension == ".IA" || e.extension == ".LHV";
    EXPECT_EQ(e.registroFinal != RegistroFinal::Ninguno, conFinal) << e.pantalla;
  }
  // Each extension used was found in the map above, so equal sizes mean that all 16 entries are in
  // use; an entry no scheme uses any more fails here.
  EXPECT_EQ(usadas.size(), tipos.size());
}

TEST(EsquemaArchivo, DialogFiltersMatchBothCases) {
  auto* n = BuscarEsquema("frmDisNormal");
  ASSERT_TRUE(n);
  EXPECT_EQ(n->FiltroCrear(), "Valores de X (*.X *.x)");
  // The two filters are separate texts: here "Valores de X" becomes "Valores X", while for
  // frmCurvaDuracion both are the same.
  EXPECT_EQ(n->FiltroAccesar(), "Valores X (*.X *.x)");
  auto* cd = BuscarEsquema("frmCurvaDuracion");
  ASSERT_TRUE(cd);
  EXPECT_EQ(cd->FiltroCrear(), "Valores de caudales Q (*.CD *.cd)");
  EXPECT_EQ(cd->FiltroAccesar(), cd->FiltroCrear());
  auto* ve = BuscarEsquema("frmVariacionEsta");
  ASSERT_TRUE(ve);
  EXPECT_EQ(ve->FiltroAccesar(), "Valores mensuales de X (*.VE *.ve)");
  EXPECT_EQ(BuscarEsquema("frmAforoCorren")->FiltroAccesar(), "Trio valores L,h,V (*.LHV *.lhv)");
  EXPECT_EQ(n->textoExcel, "&Excel");
  EXPECT_EQ(BuscarEsquema("frmAutoregTrans")->textoExcel, "Cargar &Excel");
  EXPECT_EQ(BuscarEsquema("frmDyckPeschkeImax")->textoExcel, "Excel");
  // The first filter shows both kinds of workbook.
  EXPECT_EQ(kFiltroExcel,
            "Libros de Excel (*.xls *.XLS *.xlsx *.XLSX);;Archivos de Excel 97-2003 (*.xls *.XLS);;"
            "Archivos de Excel 07-2010 (*.xlsx *.XLSX)");
}

TEST(EsquemaArchivo, DistributionAndFlowDurationSchemes) {
  for (const char* p : {"frmDisNormal", "frmDisLogNormal2", "frmDisLogNormal3", "frmDisGumbel",
                        "frmDisLogGumbel", "frmDisGamma2par", "frmDisGamma3par",
                        "frmDisLogPearson3", "frmCurvaDuracion"}) {
    const auto& e = *BuscarEsquema(p);
    // Vectors compare element by element, so the order of the steps is checked as well as their
    // presence.
    const std::vector<std::string> limpieza = {"InicializarDistri", "LimpiarGrafico", "LimpiarDatos"};
    EXPECT_EQ(e.antesCarga, limpieza) << p;
    EXPECT_EQ(e.despuesDialogoCarga, std::vector<std::string>{"IniciarGrid"}) << p;
    // An import has IniciarGrid as the last step of its single list, whereas a load keeps it apart
    // in despuesDialogoCarga.
    auto imp = limpieza;
    imp.push_back("IniciarGrid");
    EXPECT_EQ(e.antesImportar, imp) << p;
    EXPECT_TRUE(e.finalCarga.empty() && e.finalImportar.empty()) << p;
    EXPECT_EQ(e.mascaraCarga, "#0.0#######");
    EXPECT_EQ(e.mascaraImportar, "0.0#######");
    EXPECT_EQ(e.capacidadGuardar, e.extension == ".CD" ? 3000 : 1500) << p;
    EXPECT_EQ(e.capacidadImportar, e.capacidadGuardar) << p;
  }
}

TEST(EsquemaArchivo, ParameterAndSeasonalSchemes) {
  struct Caso {
    const char* pantalla;
    std::vector<std::string> antes;
  } casos[] = {
      {"frmParamEsta", {"InicializarParam", "InciarCoefiLineal", "OcultarGrid"}},
      {"frmParEstAgru", {"InicializarParam", "InicializarDistri", "OcultarGrid"}},
      {"frmDistriFre", {"InicializarDistri", "OcultarGrid", "LimpiarGrafico", "LimpiarOtros"}},
      {"frmVariacionEsta", {"InicializarDistri", "LimpiarGrafico", "LimpiarDatos"}},
  };
  for (const auto& c : casos) {
    const auto& e = *BuscarEsquema(c.pantalla);
    EXPECT_EQ(e.antesCarga, c.antes) << c.pantalla;
    // Only the last import step is compared here; the ones ahead of it are left open.
    EXPECT_EQ(e.antesImportar.back(), "IniciarGrid");
    EXPECT_EQ(e.capacidadGuardar, 1500);
  }
  EXPECT_EQ(BuscarEsquema("frmVariacionEsta")->extension, ".VE");
  // Runs over the whole table, not just the four cases above: a new screen must use Termina unless
  // it is given its own branch here.
  for (const auto& e : Esquemas())
    EXPECT_EQ(e.trasRechazo, e.pantalla == "frmVariacionEsta" ? TrasRechazo::Sigue
                             : e.pantalla == "frmAnalisisTor" ? TrasRechazo::Falla
                                                              : TrasRechazo::Termina)
        << e.pantalla;
}

TEST(EsquemaArchivo, EveryImportRebuildsTheGridBeforeItsDialogAndEveryLoadOnce) {
  for (const auto& e : Esquemas()) {
    EXPECT_TRUE(Contiene(e.antesImportar, kPasoIniciarGrid)) << e.pantalla;
    const bool antes = Contiene(e.antesCarga, kPasoIniciarGrid);
    const bool despues = Contiene(e.despuesDialogoCarga, kPasoIniciarGrid);
    // On two bools != is an exclusive or: a load that has the grid step in both lists fails, and
    // so does one that has it in neither.
    EXPECT_TRUE(antes != despues) << e.pantalla;
    EXPECT_FALSE(e.preparacionGuardar.empty()) << e.pantalla;
    // Equal capacities pass, such as 1500 and 1500; an import may hold more than a save, but not
    // less.
    EXPECT_LE(e.capacidadGuardar, e.capacidadImportar) << e.pantalla;
  }
}

