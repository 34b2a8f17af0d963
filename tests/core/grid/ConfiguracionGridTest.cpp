/*
 * Pins down the table of grid settings held for the screens, the labels that number the rows of a
 * grid, and the reading of a starting year from typed text. The table is checked from three sides:
 * its shape over the whole list, the groups of screens that share an unusual value, and a literal
 * copy compared through the lookup by name. Changing a record therefore means changing the copy
 * too, and often one of the groups. The row labels take the year as a plain number, so the year
 * text has to be read and accepted before a label can be made from it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/grid/ConfiguracionGrid.h"

using namespace pluvi;

// The shape rules hold for whatever records the table has, so they also catch a badly formed new
// record before its exact values are compared.
TEST(ConfiguracionGrid, ThirtySevenScreensOneRecordEach) {
  const auto& t = TablaConfiguracionGrid();
  ASSERT_EQ(t.size(), 37u);
  std::set<std::string_view> nombres;
  for (const auto& c : t) {
    // insert reports false in second when the name is already in the set, so a repeated screen
    // fails here under its own name.
    EXPECT_TRUE(nombres.insert(c.pantalla).second) << c.pantalla;
    EXPECT_GE(c.columnas, 2);
    EXPECT_LE(c.columnas, 5);
    // Compares two truth values: a title must be empty exactly when its index is past the column
    // count. With 3 columns, titles 0 to 2 must have text and titles 3 and 4 must not, which
    // catches both a missing title and a leftover one.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c.titulos[static_cast<size_t>(i)].empty(), i >= c.columnas) << c.pantalla;
    EXPECT_TRUE(c.filasVisibles == 12 || c.filasVisibles == 14 || c.filasVisibles == 24) << c.pantalla;
  }
  // The lookup answers an unknown screen with a null pointer and not with a default record, so a
  // caller has to test the result before using it.
  for (const char* sin : {"frmBell", "frmHargreaves", "frmPenman"}) EXPECT_EQ(BuscarConfiguracionGrid(sin), nullptr);
}

TEST(ConfiguracionGrid, RecordsOfTheEdgeCases) {
  const ConfiguracionGrid* b = BuscarConfiguracionGrid("frmBalanceHidro");
  ASSERT_NE(b, nullptr);
  // The total is 1000 twips plus the data width for each column after the first: 1000 + 2 * 1400 =
  // 3800.
  EXPECT_EQ(b->AnchoTotalTwips(), 3800);
  // The sign before the C is U+00BA, the ordinal mark, while the "N" title further down uses
  // U+00B0, the degree sign. They look alike on screen but do not compare equal.
  EXPECT_EQ(b->titulos[1], "Temperatura (\u00baC)");
  EXPECT_EQ(b->titulos[2], "Precipitaci\u00f3n (mm)");
  // The widest grid: four data columns of 1800 after the first give 1000 + 7200 = 8200.
  EXPECT_EQ(BuscarConfiguracionGrid("frmRegMul3Var")->AnchoTotalTwips(), 8200);
  EXPECT_EQ(BuscarConfiguracionGrid("frmAforoCorren")->AnchoTotalTwips(), 4900);
  EXPECT_EQ(BuscarConfiguracionGrid("frmDistriFre")->titulos[0], "N\u00b0");
  EXPECT_EQ(BuscarConfiguracionGrid("frmIntensidadMax")->titulos[3], "Im\u00e1x (mm/hr)");
  EXPECT_EQ(BuscarConfiguracionGrid("frmQmaxRacional")->titulos[3], "I m\u00e1x (mm/hr)");

  // One pass sorts the names into groups. Comparing whole sets later makes a screen that is
  // missing from a group fail just as one that joined it by mistake.
  std::set<std::string_view> doce, veinticuatro, meses, annos, latitud, ocultos, n2, n4, n5;
  for (const auto& c : TablaConfiguracionGrid()) {
    if (c.filasVisibles == 12) doce.insert(c.pantalla);
    if (c.filasVisibles == 24) veinticuatro.insert(c.pantalla);
    if (c.esquema == EsquemaEtiqueta::Mes) meses.insert(c.pantalla);
    if (c.esquema == EsquemaEtiqueta::Anno) annos.insert(c.pantalla);
    if (c.entregaLatitud) latitud.insert(c.pantalla);
    if (c.ocultoAlInicio) ocultos.insert(c.pantalla);
    // Screens whose minimum is 0 go into no group here; the field-by-field test covers them.
    if (c.minimoDatos == 2) n2.insert(c.pantalla);
    if (c.minimoDatos == 4) n4.insert(c.pantalla);
    if (c.minimoDatos == 5) n5.insert(c.pantalla);
  }
  using V = std::set<std::string_view>;
  EXPECT_EQ(doce, V({"frmAforoCorren", "frmDyckPeschkeImax", "frmQmaxRacDyckPeschke", "frmQmaxMacMathDyckPeschke"}));
  EXPECT_EQ(veinticuatro, V({"frmCurvaDuracion", "frmVariacionEsta"}));
  // frmVariacionEsta shows 24 rows with month labels, so its labels run through the year twice;
  // the row label test below covers that wrap at rows 13 and 24.
  EXPECT_EQ(meses, V({"frmVariacionEsta", "frmThornthwaite", "frmBlaneyCriddle", "frmBalanceHidro"}));
  EXPECT_EQ(annos, V({"frmQmaxGumbel", "frmQmaxNash"}));
  // The month screens without frmVariacionEsta. This flag and the hidden-at-start one below are
  // not part of the literal records further down, so these two lines are their only check.
  EXPECT_EQ(latitud, V({"frmThornthwaite", "frmBlaneyCriddle", "frmBalanceHidro"}));
  EXPECT_EQ(ocultos, V({"frmQmaxRacional", "frmQmaxMacMath"}));
  EXPECT_EQ(n2, V({"frmAnalisisTor", "frmEjRegSimple", "frmRegreLineal"}));
  // The minimum does not follow from the number of columns: frmRegPoli2Gra needs 4 rows with three
  // columns, as many as frmRegMul2Var with four.
  EXPECT_EQ(n4, V({"frmIntensidadMax", "frmQmaxMacMath", "frmQmaxRacional", "frmRegMul2Var", "frmRegPoli2Gra"}));
  EXPECT_EQ(n5, V({"frmRegMul3Var", "frmRegPoli3Gra"}));
}

// The 37 records as the screens' grid table gives them, field by field.
TEST(ConfiguracionGrid, EveryRecordAsTheScreenTableGivesIt) {
  using E = EsquemaEtiqueta;
  using K = ContenedorGrid;
  // One expected record. The fields are filled by position, so their order here must match the
  // rows of the list below; several neighbours are plain integers, and swapping two would still
  // compile.
  struct Registro {
    const char* pantalla;
    std::vector<std::string> titulos;
    // w is the width of a data column and k the number of visible rows; anchoTotal is written out,
    // not calculated, so that a change in the width formula shows up.
    int w, k, anchoTotal;
    EsquemaEtiqueta esquema;
    // A letter stands for one of two long help texts; the comparison further down turns it back
    // into the text.
    char tooltip;
    int minimo, izquierda, arriba;
    ContenedorGrid contenedor;
    bool primero;
    // Compared letter by letter. Two spellings occur among the records, mnuEditraya1 and
    // mnuEdiraya1, and each screen is expected to keep its own.
    const char* separador;
  };
  const std::vector<Registro> esperados = {
      {"frmDistriFre", {"N\u00b0", "X"}, 1800, 14, 2800, E::Ordinal, 'A', 0, 360, 720, K::Ventana, true, "mnuEditraya1"},
      {"frmParamEsta", {"N\u00b0", "X"}, 1800, 14, 2800, E::Ordinal, 'B', 0, 720, 720, K::Ventana, true, "mnuEditraya1"},
      {"frmParEstAgru", {"N\u00b0", "X"}, 1800, 14, 2800, E::Ordinal, 'B', 0, 960, 720, K::Ventana, true, "mnuEditraya1"},
      {"frmVariacionEsta", {"Mes", "X"}, 1800, 24, 2800, E::Mes, 'A', 0, 360, 840, K::Ventana, true, "mnuEditraya1"},
      {"frmCurvaDuracion", {"D\u00eda", "Caudal Q (m3/s)"}, 1600, 24, 2600, E::Ordinal, 'A', 0, 120, 840, K::Ventana, true, "mnuEditraya1"},
      {"frmDisNormal", {"N\u00b0", "X"}, 1800, 14, 2800, E::Ordinal, 'A', 0, 360, 840, K::Ventana, true, "mnuEditraya1"},
      {"frmDisLogNormal2", {"N\u00b0", "X"}, 1800, 14, 2800, E::Ordinal, 'A', 0, 360, 840, K::Ventana, true, "mnuEditraya1"},
      {"frmDisLogNormal3", {"N\u00b0", "X"}, 1800, 14, 2800, E::Ordinal, 'A', 0, 360, 840, K::Ventana, true, "mnuEditraya1"},
      {"frmDisGamma2par", {"N\u00b0", "X"}, 1800, 14, 2800, E::Ordinal, 'A', 0, 360, 840, K::Ventana, true, "mnuEditraya1"},
      {"frmDisGamma3par", {"N\u00b0", "X"}, 1800, 14, 2800, E::Ordinal, 'A', 0, 360, 840, K::Ventana, true, "mnuEditraya1"},
      {"frmDisLogPearson3", {"N\u00b0", "X"}, 1800, 14, 2800, E::Ordinal, 'A', 0, 360, 840, K::Ventana, true, "mnuEditraya1"},
      {"frmDisGumbel", {"N\u00b0", "X"}, 1800, 14, 2800, E::Ordinal, 'A', 0, 360, 840, K::Ventana, true, "mnuEditraya1"},
      {"frmDisLogGumbel", {"N\u00b0", "X"}, 1800, 14, 2800, E::Ordinal, 'A', 0, 360, 840, K::Ventana, true, "mnuEditraya1"},
      {"frmRegreLineal", {"Par", "X", "Y"}, 1800, 14, 4600, E::Ordinal, 'B', 2, 360, 1080, K::Ventana, true, "mnuEditraya1"},
      {"frmEjRegSimple", {"Par", "X", "Y"}, 1800, 14, 4600, E::Ordinal, 'B', 2, 360, 1080, K::Ventana, true, "mnuEditraya1"},
      {"frmRegMul2Var", {"Tr\u00edo", "X1", "X2", "Y"}, 1800, 14, 6400, E::Ordinal, 'B', 4, 720, 1080, K::Ventana, true, "mnuEditraya1"},
      {"frmRegMul3Var", {"Cuarteto", "X1", "X2", "X3", "Y"}, 1800, 14, 8200, E::Ordinal, 'B', 5, 360, 1080, K::Ventana, true, "mnuEditraya1"},
      {"frmRegPoli2Gra", {"Par", "X", "Y"}, 1800, 14, 4600, E::Ordinal, 'B', 4, 360, 1080, K::Ventana, true, "mnuEditraya1"},
      {"frmRegPoli3Gra", {"Par", "X", "Y"}, 1800, 14, 4600, E::Ordinal, 'B', 5, 360, 1080, K::Ventana, true, "mnuEditraya1"},
      {"frmAutoregresivo", {"N\u00b0", "X"}, 1600, 14, 2600, E::Ordinal, 'B', 0, 240, 720, K::Frame4PaginaTab1, true, "mnuEditraya1"},
      {"frmAutoregTrans", {"N\u00b0", "X"}, 1600, 14, 2600, E::Ordinal, 'B', 0, 240, 720, K::Frame4PaginaTab1, true, "mnuEditraya1"},
      {"frmAnalisisTor", {"Par", "Tiempo parcial (min)", "Lluvia parcial (mm)"}, 1500, 14, 4000, E::Ordinal, 'B', 2, 360, 960, K::Ventana, true, "mnuEditraya1"},
      {"frmIntensidadMax", {"Tr\u00edo", "T (a\u00f1os)", "Duraci\u00f3n (min)", "Im\u00e1x (mm/hr)"}, 1800, 14, 6400, E::Ordinal, 'B', 4, 600, 1320, K::PaginaTab1, false, "mnuEditraya1"},
      {"frmDyckPeschkeImax", {"N\u00b0", "X"}, 1800, 12, 2800, E::Ordinal, 'A', 0, 240, 1200, K::PaginaTab1, false, "mnuEditraya1"},
      {"frmPromArit", {"Estaci\u00f3n", "Precipitaci\u00f3n (mm)"}, 1800, 14, 2800, E::Ordinal, 'B', 0, 840, 1320, K::Ventana, true, "mnuEditraya1"},
      {"frmThiessen", {"Estaci\u00f3n", "Precipitaci\u00f3n (mm)", "\u00c1rea"}, 1800, 14, 4600, E::Ordinal, 'B', 0, 600, 1320, K::Ventana, true, "mnuEditraya1"},
      {"frmIsoyeta", {"Isoyeta", "Valor de isoyeta (mm)", "\u00c1rea entre isoyetas"}, 1800, 14, 4600, E::Ordinal, 'B', 0, 600, 1320, K::Ventana, true, "mnuEditraya1"},
      {"frmAforoCorren", {"Tramo", "L (m)", "h (m)", "Vm (m/s)"}, 1300, 12, 4900, E::Ordinal, 'B', 0, 360, 1560, K::Ventana, false, "mnuEditraya1"},
      {"frmQmaxGumbel", {"N\u00b0", "X"}, 1800, 14, 2800, E::Anno, 'A', 0, 1080, 1560, K::Ventana, false, "mnuEditraya1"},
      {"frmQmaxNash", {"N\u00b0", "X"}, 1800, 14, 2800, E::Anno, 'A', 0, 1080, 1560, K::Ventana, false, "mnuEditraya1"},
      {"frmQmaxRacional", {"Tr\u00edo", "T (a\u00f1os)", "Duraci\u00f3n (min)", "I m\u00e1x (mm/hr)"}, 1600, 14, 5800, E::Ordinal, 'B', 4, 5640, 1320, K::PaginaTab3, false, "mnuEdiraya1"},
      {"frmQmaxMacMath", {"Tr\u00edo", "T (a\u00f1os)", "Duraci\u00f3n (min)", "I m\u00e1x (mm/hr)"}, 1600, 14, 5800, E::Ordinal, 'B', 4, 5640, 1320, K::PaginaTab3, false, "mnuEdiraya1"},
      {"frmQmaxRacDyckPeschke", {"N\u00b0", "P max (mm)"}, 1600, 12, 2600, E::Ordinal, 'B', 0, 8160, 360, K::PaginaTab3, false, "mnuEditraya1"},
      {"frmQmaxMacMathDyckPeschke", {"N\u00b0", "P max (mm)"}, 1600, 12, 2600, E::Ordinal, 'B', 0, 8400, 360, K::PaginaTab3, false, "mnuEdiraya1"},
      {"frmThornthwaite", {"Mes", "Temperatura (\u00baC)"}, 1800, 14, 2800, E::Mes, 'A', 0, 360, 1080, K::Ventana, true, "mnuEditraya1"},
      {"frmBlaneyCriddle", {"Mes", "Temperatura (\u00baC)"}, 1800, 14, 2800, E::Mes, 'A', 0, 360, 840, K::Ventana, true, "mnuEditraya1"},
      {"frmBalanceHidro", {"Mes", "Temperatura (\u00baC)", "Precipitaci\u00f3n (mm)"}, 1400, 14, 3800, E::Mes, 'A', 0, 240, 360, K::Ventana, true, "mnuEditraya1"},
  };
  // The loop below only looks up names from this list, so a record present in the table alone
  // would go unseen; equal sizes close that gap.
  ASSERT_EQ(esperados.size(), TablaConfiguracionGrid().size());
  for (const Registro& e : esperados) {
    // Adds the screen's name to a failure inside the loop, since the comparisons below print only
    // the values.
    SCOPED_TRACE(e.pantalla);
    const ConfiguracionGrid* c = BuscarConfiguracionGrid(e.pantalla);
    // A failed ASSERT leaves the whole test, not just this turn, so the screens after a missing
    // one are not compared in that run.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->columnas, static_cast<int>(e.titulos.size()));
    // Goes over the five title slots and not just those in use, so text left in an unused slot is
    // found.
    for (size_t i = 0; i < 5; ++i)
      EXPECT_EQ(std::string(c->titulos[i]), i < e.titulos.size() ? e.titulos[i] : std::string()) << i;
    EXPECT_EQ(c->anchoDatoTwips, e.w);
    EXPECT_EQ(c->filasVisibles, e.k);
    EXPECT_EQ(c->AnchoTotalTwips(), e.anchoTotal);
    EXPECT_EQ(c->esquema, e.esquema);
    // 'A' selects the text that also speaks of modifying; another letter falls to the shorter one.
    EXPECT_EQ(std::string(c->tooltip), e.tooltip == 'A' ? "Para ingresar o modificar datos, presionar Enter"
                                                        : "Para ingresar dato presionar Enter");
    EXPECT_EQ(c->minimoDatos, e.minimo);
    EXPECT_EQ(c->izquierdaTwips, e.izquierda);
    EXPECT_EQ(c->arribaTwips, e.arriba);
    EXPECT_EQ(c->contenedor, e.contenedor);
    EXPECT_EQ(c->primeroEnTab, e.primero);
    EXPECT_EQ(std::string(c->separadorMenu), e.separador);
  }
}

// Rows count from 1. Months wrap every twelve rows, so row 13 is "Ene" again, and a year label is
// the starting year plus the row less one: 1990 at row 3 gives 1992. Numbers that are not negative
// carry a leading blank where the sign would stand, hence " 0" but "-3".
TEST(EtiquetaFila, OrdinalMonthAndYear) {
  struct Caso {
    EsquemaEtiqueta e;
    long long fila;
    // Used by the year scheme alone; the ordinal and month cases pass 0. Only the starting year is
    // held to sixteen bits, so 32767 at row 10 still gives 32776.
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

// Rounding comes before the range check: "32767.4" becomes 32767 and is accepted, "32767.5"
// becomes 32768 and is refused. Text without a number reads as year 0, which is a valid answer and
// not a failure.
TEST(AnnoInicio, NearestIntegerHalfToEvenWithinSixteenBits) {
  struct Caso {
    const char* texto;
    // An empty optional means the year is out of range, which keeps it apart from a year that
    // really is 0.
    std::optional<int> anno;
  } casos[] = {
      {"1989.5", 1990}, {"1990.5", 1990}, {"2.5", 2},       {"3.5", 4},          {"2.7", 3},
      {"", 0},          {"abc", 0},       {"19.9.9", 20},   {"32767", 32767},    {"32767.4", 32767},
      {"32767.5", std::nullopt},          {"32768", std::nullopt},               {"-32768", -32768},
      {"-32769", std::nullopt},           {"1e999", std::nullopt},               {"99999999999", std::nullopt},
  };
  for (const auto& c : casos) {
    auto a = AnnoInicioDeTexto(c.texto);
    // Both sides must agree on having a value before either is read; the test on a below then
    // skips the refused cases.
    ASSERT_EQ(a.has_value(), c.anno.has_value()) << c.texto;
    if (a) EXPECT_EQ(*a, *c.anno) << c.texto;
  }
}
