// Thornthwaite, the water balance and Blaney-Criddle: worked examples from
// the method's descriptions and values computed independently (Python,
// float32 where the method stores single precision).
#include <gtest/gtest.h>

#include <functional>

#include "core/evapotranspiration/BlaneyCriddle.h"
#include "core/evapotranspiration/Thornthwaite.h"

using namespace pluvi;

namespace {

// The labels have exactly three characters, the width LeerDatosMensuales keeps, so they come back
// unchanged. September is "Set", which the assertions on row 8 rely on.
const char* kMeses[12] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Set", "Oct", "Nov", "Dic"};

// Builds one row per entry of t: label, temperature and, when p is given, rainfall as a third
// cell. A p that is not empty must be at least as long as t, since p[i] is read without a check.
FilasTexto Filas(const std::vector<std::string>& t, const std::vector<std::string>& p = {}) {
  FilasTexto f;
  for (std::size_t i = 0; i < t.size(); ++i) {
    // The modulo lets a thirteen-row table be built: row 12 is labelled "Ene" again instead of
    // reading past kMeses.
    f.push_back({kMeses[i % 12], t[i]});
    if (!p.empty()) f.back().push_back(p[i]);
  }
  return f;
}

// Twelve equal months without rainfall. The false goes with two-cell rows; the balance tests pass
// true together with a third cell.
DatosMensuales Doce(const std::string& t) { return LeerDatosMensuales(Filas(std::vector<std::string>(12, t)), false); }

// As latitude factors, ones leave ETr equal to ETo, so the expected values of a test depend on
// temperature alone.
ValoresMes Uno() {
  ValoresMes f;
  f.fill(1.0f);
  return f;
}

}  // namespace

TEST(DatosMensuales, TwelveRowsExactlyWithLabelsOfThreeCharacters) {
  // Eleven and thirteen rows bracket the required twelve. A surplus row gives its own state,
  // Exceso, and is not silently dropped.
  EXPECT_EQ(LeerDatosMensuales(Filas(std::vector<std::string>(11, "5")), false).estado, DatosMensuales::Estado::Pocos);
  EXPECT_EQ(LeerDatosMensuales(Filas(std::vector<std::string>(13, "5")), false).estado, DatosMensuales::Estado::Exceso);
  FilasTexto f = Filas(std::vector<std::string>(12, "5"));
  // A label shorter than three characters is padded with spaces and a longer one is cut, so "E" is
  // expected back as "E  " and "Febrero" as "Feb".
  f[0][0] = "E";
  f[1][0] = "Febrero";
  f[2][1] = "1e39";  // past the single range
  EXPECT_EQ(LeerDatosMensuales(f, false).estado, DatosMensuales::Estado::FueraDeRango);
  // Only the leading number counts, so "12.5abc" reads as 12.5. That value is exact in single
  // precision, which is why the last check can use plain equality.
  f[2][1] = "12.5abc";
  const DatosMensuales d = LeerDatosMensuales(f, false);
  ASSERT_TRUE(d.Bien());
  EXPECT_EQ(d.etiquetas[0], "E  ");
  EXPECT_EQ(d.etiquetas[1], "Feb");
  EXPECT_EQ(d.etiquetas[8], "Set");
  EXPECT_EQ(d.t[2], 12.5f);
}

// Traces one temperature through the method: i = (20/5)^1.514 = 8.1568, I = 12 · i = 97.8814, a
// follows from I, and ETo = 16 · (200/97.8814)^2.14084 = 73.873. The first half checks the
// numbers, the second the text made from them.
TEST(Thornthwaite, TwentyDegreesEveryMonth) {
  const auto e = ETPThornthwaite(Doce("20").t, Uno());
  ASSERT_TRUE(e);
  EXPECT_NEAR(e->i[0], 8.156781463985524, 1e-12);
  EXPECT_NEAR(e->I, 97.88137756782629, 1e-10);
  EXPECT_NEAR(e->a, 2.1408415641002128, 1e-12);
  EXPECT_FLOAT_EQ(e->ETo[5], 73.873245f);
  const ResultadoThornthwaite r = CalcularThornthwaite(Doce("20"), Uno());
  ASSERT_FALSE(r.aviso);
  EXPECT_EQ(r.I, "97.8814");
  EXPECT_EQ(r.a, "2.14084");
  // The columns are month, t, i, ETo, factor, monthly ETr and daily ETr. Trailing zeros go, but
  // one decimal stays ("20.0", "1.0"). The daily value divides by the length of the month: 73.873
  // / 31 = 2.38.
  EXPECT_EQ(r.filas[0], (std::array<std::string, 7>{"Ene", "20.0", "8.157", "73.873", "1.0", "73.873", "2.38"}));
  EXPECT_EQ(r.filas[1][6], "2.64");  // 73.873 / 28
  EXPECT_EQ(r.filas[8][0], "Set");
}

TEST(Thornthwaite, MixedMonthsAColdMonthAndTheLatitudeFactor) {
  const DatosMensuales d =
      LeerDatosMensuales(Filas({"0", "5.5", "10", "15.2", "20", "25", "27.3", "26", "22", "16", "8", "2"}), false);
  ValoresMes f = Uno();
  // Only July, the hottest month, gets a factor other than 1, so its ETo and ETr columns must
  // differ while the other months keep them equal.
  f[6] = 1.27f;
  const ResultadoThornthwaite r = CalcularThornthwaite(d, f);
  ASSERT_FALSE(r.aviso);
  EXPECT_EQ(r.I, "71.7147");
  EXPECT_EQ(r.a, "1.62999");
  EXPECT_EQ(r.filas[0][2], "0.0");
  EXPECT_EQ(r.filas[0][3], "0.0");
  // With I = 71.7147 and a = 1.62999, 5.5 degrees gives 16 · (55/71.7147)^1.62999 = 10.382.
  EXPECT_EQ(r.filas[1][3], "10.382");
  // Singles show through their seven significant digits: 141.38947 is
  // 141.3895, and 1.27 * 141.38947 is 179.5646.
  EXPECT_EQ(r.filas[6][3], "141.39");
  EXPECT_EQ(r.filas[6][5], "179.565");
  // Factors of 0 (a latitude never chosen): ETo computed, ETr 0.
  const ResultadoThornthwaite cero = CalcularThornthwaite(d, ValoresMes{});
  EXPECT_EQ(cero.filas[6][3], "141.39");
  EXPECT_EQ(cero.filas[6][5], "0.0");
  EXPECT_EQ(cero.filas[6][6], "0.0");
}

TEST(Thornthwaite, NegativeOrAllZeroTemperaturesAreRefused) {
  const DatosMensuales negativa =
      LeerDatosMensuales(Filas({"-0.5", "5", "10", "15", "20", "25", "27", "26", "22", "16", "8", "2"}), false);
  for (const DatosMensuales& d : {negativa, Doce("0")}) {
    const ResultadoThornthwaite r = CalcularThornthwaite(d, Uno());
    ASSERT_TRUE(r.aviso);
    // The trailing space belongs to the message, so trimming it in the core would fail here.
    EXPECT_EQ(r.aviso->texto, "Ingresar datos adecuadamente ");
    EXPECT_EQ(r.aviso->titulo, "Mensaje de error");
    EXPECT_FALSE(CalcularBalance(d, Uno()).aviso->texto.empty());
  }
  // A table that failed to read can be handed straight to the calculation, which answers with a
  // notice instead of using the rows.
  EXPECT_TRUE(CalcularThornthwaite(LeerDatosMensuales(Filas(std::vector<std::string>(13, "5")), false), Uno()).aviso);
}

// ETo is 73.873 in each month, so 50 mm leaves 50 - 73.873 = -23.87 and 100 mm leaves 26.13. The
// start month is the first one, counted from January, with a positive difference, here June.
TEST(Balance, WorkedExampleAndTheStartMonth) {
  std::vector<std::string> p(12, "100");
  for (int m = 0; m < 5; ++m) p[m] = "50";
  const DatosMensuales d = LeerDatosMensuales(Filas(std::vector<std::string>(12, "20"), p), true);
  const ResultadoBalance r = CalcularBalance(d, Uno());
  ASSERT_FALSE(r.aviso);
  EXPECT_EQ(r.mesInicio, "Junio");
  EXPECT_EQ(r.numeroMes, 6);
  EXPECT_EQ(r.a, "2.14084");
  EXPECT_EQ(r.I, "97.88");
  // This table is turned round compared with Thornthwaite's: a row is a quantity, column 0 its
  // title and columns 1 to 12 the months, so [6][6] is June's difference.
  EXPECT_EQ(r.filas[6][1], "-23.87");
  EXPECT_EQ(r.filas[6][6], "26.13");
  EXPECT_EQ(r.filas[6][0], "P-e (mm)");
  EXPECT_EQ(r.filas[0][0], "T (ºC)");
  EXPECT_EQ(r.filas[2][1], "73.873");
  EXPECT_EQ(r.filas[4][1], "73.873");
  EXPECT_EQ(r.filas[5][1], "50.0");

  // January already wet, only December wet, none wet.
  struct Caso {
    int mojado;  // the only month with P > ETo, 0 none
    const char* mes;
  };
  for (const Caso c : {Caso{1, "Enero"}, Caso{12, "Diciembre"}, Caso{0, "Ninguno"}}) {
    std::vector<std::string> q(12, "0");
    // mojado counts from 1, hence the minus one. The test for 0 keeps the dry year from indexing
    // before the start of q.
    if (c.mojado) q[c.mojado - 1] = "80";
    EXPECT_EQ(CalcularBalance(LeerDatosMensuales(Filas(std::vector<std::string>(12, "20"), q), true), Uno()).mesInicio,
              c.mes);
  }
}

TEST(Balance, AZeroDifferenceIsNoStartButATinyPositiveOneIs) {
  // With t = 0 in January and March ETo is 0 there, so P = 0 gives exactly 0.
  std::vector<std::string> t(12, "20"), p(12, "0");
  t[0] = "0";
  t[2] = "0";
  p[2] = "0.001";
  const ResultadoBalance r = CalcularBalance(LeerDatosMensuales(Filas(t, p), true), Uno());
  ASSERT_FALSE(r.aviso);
  EXPECT_EQ(r.filas[6][1], "0.0");
  // March's 0.001 mm prints as 0.0, just like January's exact zero, yet March is the start month.
  // The choice must therefore be made on the unrounded difference, not on the text of the cell.
  EXPECT_EQ(r.filas[6][3], "0.0");
  EXPECT_EQ(r.mesInicio, "Marzo");
}

TEST(Balance, NegativeRainfallIsRefusedNamingItsMonth) {
  std::vector<std::string> p(12, "100");
  p[2] = "-5";
  const ResultadoBalance r = CalcularBalance(LeerDatosMensuales(Filas(std::vector<std::string>(12, "20"), p), true),
                                             Uno());
  ASSERT_TRUE(r.aviso);
  EXPECT_EQ(r.aviso->texto, "La precipitación de Marzo no puede ser negativa (-5 mm)");
  EXPECT_EQ(r.aviso->titulo, "Mensaje de error");
  // filaFoco counts rows from 1, so March is 3 although its index in p is 2.
  EXPECT_EQ(r.filaFoco, 3);
  // A refusal leaves the result texts blank, so no figures stand beside the notice.
  EXPECT_EQ(r.a, "");
  EXPECT_EQ(r.filas[6][1], "");
  // A dry month (0) is a month a site has.
  p[2] = "0";
  EXPECT_FALSE(CalcularBalance(LeerDatosMensuales(Filas(std::vector<std::string>(12, "20"), p), true), Uno()).aviso);
}

TEST(BlaneyCriddle, MeasuredValuesNoSiteHasAreRefusedOnTheirBox) {
  ValoresMes p, N;
  p.fill(0.27f);
  N.fill(11.0f);
  N[5] = 12.5f;  // the longest day of the year
  // A complete, valid measured input. Each case alters a single field of a new copy, so the notice
  // can only come from that field.
  auto medido = [] {
    EntradaBlaneyCriddle e;
    // Without this the classes would be taken from the lists and the typed n, rhmin and velocidad
    // would not be tested.
    e.climaEstimado = false;
    e.n = "8";
    e.rhmin = "30";
    e.velocidad = "5";
    e.cultivo = 0;
    return e;
  };
  struct Caso {
    std::function<void(EntradaBlaneyCriddle&)> cambio;
    const char* texto;
    const char* foco;
  };
  const char* kN = "Ingresar valor adecuado del número de horas de insolación real (n)";
  const char* kHR = "Ingresar valor adecuado de la humedad relativa mínima";
  const Caso casos[] = {
      {[](auto& e) { e.rhmin = "101"; }, kHR, "txtchrmin"},
      {[](auto& e) { e.rhmin = "-2"; }, kHR, "txtchrmin"},
      {[](auto& e) { e.n = "12.6"; }, kN, "txtcn"},
      {[](auto& e) { e.n = "-1"; }, kN, "txtcn"},
      {[](auto& e) { e.velocidad = "-4"; }, "Ingresar valor adecuado de la velocidad del viento", "txtcv"},
  };
  for (const auto& c : casos) {
    EntradaBlaneyCriddle e = medido();
    c.cambio(e);
    const ResultadoBlaneyCriddle r = CalcularBlaneyCriddle(Doce("20"), p, N, e);
    ASSERT_TRUE(r.aviso) << c.texto;
    EXPECT_EQ(r.aviso->texto, c.texto);
    EXPECT_EQ(r.aviso->titulo, "Mensaje de error");
    EXPECT_EQ(r.foco, c.foco);
    EXPECT_EQ(r.filas[0][3], "");
  }
  // The bounds are accepted: 0 and 100 %, n up to the longest day.
  for (const auto& cambio : {std::function<void(EntradaBlaneyCriddle&)>([](auto& e) { e.rhmin = "100"; e.n = "12.5"; }),
                             std::function<void(EntradaBlaneyCriddle&)>([](auto& e) { e.rhmin = "0"; e.n = "0"; })}) {
    // The upper limit of n is the longest day of the whole year: 12.5 passes although the other
    // months have N = 11, where n/N is 12.5/11 = 1.14.
    EntradaBlaneyCriddle e = medido();
    cambio(e);
    EXPECT_FALSE(CalcularBlaneyCriddle(Doce("20"), p, N, e).aviso);
  }
}

TEST(BlaneyCriddle, ClassBoundariesBelongToMedia) {
  using C = ClaseClimatica;
  // Both limits of the middle class are inclusive for humidity, wind and sunshine alike, so
  // turning a comparison from strict to inclusive in the core shows up here.
  EXPECT_EQ(ClaseHumedad(19.99), C::Baja);
  EXPECT_EQ(ClaseHumedad(20), C::Media);
  EXPECT_EQ(ClaseHumedad(50), C::Media);
  EXPECT_EQ(ClaseHumedad(50.01), C::Alta);
  EXPECT_EQ(ClaseViento(7.19), C::Baja);
  EXPECT_EQ(ClaseViento(7.2), C::Media);
  EXPECT_EQ(ClaseViento(18), C::Media);
  EXPECT_EQ(ClaseViento(18.01), C::Alta);
  EXPECT_EQ(ClaseInsolacion(0.59), C::Baja);
  EXPECT_EQ(ClaseInsolacion(0.6), C::Media);
  EXPECT_EQ(ClaseInsolacion(0.8), C::Media);
  // A ratio above 1 still has a class, which months with days shorter than n need.
  EXPECT_EQ(ClaseInsolacion(1.3), C::Alta);
  EXPECT_EQ(ItemsInsolacion()[3].clase, C::Baja);
  // The three arguments share one type, so swapping them would compile; unequal classes help such
  // a mix-up to show. a is the intercept and b the slope of ETo = b · f + a.
  const ParAB ab = CoeficientesAB(C::Alta, C::Baja, C::Media);
  EXPECT_FLOAT_EQ(ab.a, -2.30f);
  EXPECT_FLOAT_EQ(ab.b, 1.12f);
  EXPECT_FLOAT_EQ(CoeficientesAB(C::Baja, C::Alta, C::Alta).b, 0.98f);
  EXPECT_FLOAT_EQ(CoeficientesAB(C::Media, C::Media, C::Media).a, -2.15f);
}

TEST(BlaneyCriddle, CropItemsUseTheKcTheyShow) {
  for (const auto& c : CultivosBlaneyCriddle()) {
    const std::string t = c.texto;
    // Takes the four characters after the last parenthesis, "0.85" in "Frijoles (0.85)". An item
    // whose Kc is not written as d.dd would break this extraction.
    const std::string numero = t.substr(t.rfind('(') + 1, 4);
    EXPECT_DOUBLE_EQ(c.kc, std::stod(numero)) << t;
  }
  EXPECT_EQ(CultivosBlaneyCriddle().size(), 19u);
  // EntradaBlaneyCriddle refers to a crop by its position, so the order of the list is pinned as
  // well as its size.
  EXPECT_STREQ(CultivosBlaneyCriddle()[8].texto, "Frijoles (0.85)");
}

TEST(BlaneyCriddle, WorkedExampleEstimatedClasses) {
  ValoresMes p;
  p.fill(0.27f);
  EntradaBlaneyCriddle e;
  e.insolacion = 1;  // media
  e.humedad = 1;
  e.viento = 1;
  e.cultivo = 0;  // Alfalfa (0.85)
  // N is all zeros and still no notice appears, because estimated classes do not use it; with
  // measured classes a zero N is refused.
  const ResultadoBlaneyCriddle r = CalcularBlaneyCriddle(Doce("20"), p, ValoresMes{}, e);
  ASSERT_FALSE(r.aviso);
  // f = 0.27 · (0.46 · 20 + 8.13) = 4.6791, ETo = 1.38 · 4.6791 - 2.15 = 4.307, times Kc 0.85
  // gives 3.661 a day, and times 31 days 113.49.
  EXPECT_EQ(r.filas[0], (std::array<std::string, 6>{"Ene", "20.0", "0.27", "4.307", "3.661", "113.49"}));
  EXPECT_EQ(r.filas[1][5], "102.51");  // 3.6611 * 28
  EXPECT_NEAR(r.diaria[0], 3.6611, 1e-4);
}

TEST(BlaneyCriddle, MeasuredClassesChangeFromMonthToMonth) {
  ValoresMes p, N;
  p.fill(0.27f);
  N.fill(10.0f);
  // 7.5/12.5 falls exactly on the 0.6 limit, and the humidity and wind below are on their limits
  // too; all three must count as media.
  N[0] = 12.5f;  // n/N = 0.6: media; other months 0.75: media ... then 0.9: alta
  N[1] = 8.0f;   // 7.5/8 > 0.8: alta
  N[2] = 15.0f;  // 0.5: baja
  EntradaBlaneyCriddle e;
  e.climaEstimado = false;
  e.n = "7.5";
  e.rhmin = "20";    // media
  e.velocidad = "18";  // media
  // A typed Kc of 1 keeps the crop out of the test, so a change between months can only come from
  // the sunshine class.
  e.kcDeLista = false;
  e.kc = "1";
  const ResultadoBlaneyCriddle r = CalcularBlaneyCriddle(Doce("20"), p, N, e);
  ASSERT_FALSE(r.aviso);
  // f = 4.6791; media-media-media: 1.38 f - 2.15; alta: 1.61 f - 2.50; baja: 1.15 f - 1.85
  EXPECT_EQ(r.filas[0][3], "4.307");
  EXPECT_EQ(r.filas[1][3], "5.033");
  EXPECT_EQ(r.filas[2][3], "3.531");
  // A zero N (a latitude never chosen) is refused, not divided by.
  N[5] = 0;
  const ResultadoBlaneyCriddle cero = CalcularBlaneyCriddle(Doce("20"), p, N, e);
  ASSERT_TRUE(cero.aviso);
  EXPECT_EQ(cero.aviso->texto, "Ingresar datos adecuadamente ");
}

// Several cases break two fields at once and expect the notice of the earlier one, which fixes the
// order: sunshine, humidity, wind, then the crop's Kc.
TEST(BlaneyCriddle, RefusalsInTheirOrderWithTheirFocus) {
  struct Caso {
    std::function<void(EntradaBlaneyCriddle&)> cambio;
    const char* texto;
    // The title depends on the kind of input: a list without a choice gives "Error", a typed box
    // "Mensaje de error".
    const char* titulo;
    const char* foco;
  };
  // Both the list choices and the typed boxes are filled, so a case can switch climaEstimado or
  // kcDeLista and find valid values on the other side.
  auto base = [] {
    EntradaBlaneyCriddle e;
    e.insolacion = 0;
    e.humedad = 0;
    e.viento = 0;
    e.cultivo = 0;
    e.n = "8";
    e.rhmin = "30";
    e.velocidad = "5";
    e.kc = "0.9";
    return e;
  };
  const Caso casos[] = {
      {[](auto& e) { e.insolacion = -1; e.humedad = -1; }, "Ingresar dato de insolación", "Error", "cobInsolacion"},
      {[](auto& e) { e.humedad = -1; e.viento = -1; }, "Ingresar dato de humedad relativa", "Error", "cobHumedad"},
      {[](auto& e) { e.viento = -1; e.cultivo = -1; }, "Ingresar dato de velocidad de viento", "Error", "cobViento"},
      {[](auto& e) { e.climaEstimado = false; e.n = ""; e.rhmin = ""; },
       "Ingresar valor adecuado del número de horas de insolación real (n)", "Mensaje de error", "txtcn"},
      {[](auto& e) { e.climaEstimado = false; e.rhmin = ""; e.velocidad = ""; },
       "Ingresar valor adecuado de la humedad relativa mínima", "Mensaje de error", "txtchrmin"},
      {[](auto& e) { e.climaEstimado = false; e.velocidad = ""; e.cultivo = -1; },
       "Ingresar valor adecuado de la velocidad del viento", "Mensaje de error", "txtcv"},
      {[](auto& e) { e.cultivo = -1; }, "Ingresar dato de Kc del cultivo", "Error", "cobKc"},
      {[](auto& e) { e.kcDeLista = false; e.kc = ""; }, "Ingresar dato de Kc del cultivo adecuado", "Mensaje de error",
       "txtKcTabla"},
  };
  ValoresMes p;
  p.fill(0.27f);
  for (const auto& c : casos) {
    EntradaBlaneyCriddle e = base();
    c.cambio(e);
    // With N = 1 all year, the base's n = 8 is longer than the longest day, yet the cases with
    // empty humidity or wind expect their own notice. Empty boxes must thus be checked before n is
    // compared with N.
    const ResultadoBlaneyCriddle r = CalcularBlaneyCriddle(Doce("20"), p, Uno(), e);
    ASSERT_TRUE(r.aviso) << c.texto;
    EXPECT_EQ(r.aviso->texto, c.texto);
    EXPECT_EQ(r.aviso->titulo, c.titulo);
    EXPECT_EQ(r.foco, c.foco);
  }
  // Text that is no number reads 0: Kc 0 makes every ETr 0; a blank passes.
  EntradaBlaneyCriddle e = base();
  e.kcDeLista = false;
  e.kc = "abc";
  EXPECT_EQ(CalcularBlaneyCriddle(Doce("20"), p, Uno(), e).filas[0][4], "0.0");
}

TEST(Reportes, MonthlyReportsLayTheirTablesOutAsWritten) {
  // Rainfall is supplied to both reports, but the Thornthwaite one writes only label and
  // temperature, while the balance writes all three cells.
  const FilasTexto datos = Filas({"20", "21"}, {"50", "60"});
  const std::string t = CuerpoReporteThornthwaite(datos, "97.8814", "2.14084", {{"Ene", "20.0", "8.157", "73.873", "1.0", "73.873", "2.38"}});
  EXPECT_EQ(t.substr(0, 42), "Serie de datos de temperaturas mensuales\n\n");
  EXPECT_NE(t.find("Ene\t\t20\t\t\nFeb\t\t21\t\t\n" + std::string(40, '-') + "\n\n"), std::string::npos);
  EXPECT_NE(t.find("\nMes            Temperatura             Indice             ETo             Factor f "
                   "          ETr mensual       ETr diaria (mm) \n"),
            std::string::npos);
  EXPECT_NE(t.find("Ene\t\t20.0\t\t8.157\t\t73.873\t\t1.0\t\t73.873\t\t2.38\t\t\n" + std::string(155, '-') + "\n"),
            std::string::npos);

  FilasTexto balance(2, std::vector<std::string>(14, "x"));
  balance[0][0] = "T (ºC)";
  balance[1][0] = "i";
  // Here a comes before I, the reverse of the Thornthwaite call above. Both are strings, so a swap
  // would compile unnoticed.
  const std::string b = CuerpoReporteBalance(datos, "2.1", "97.88", balance);
  EXPECT_NE(b.find(" Mes\t       Temperatura\tPrecipitación\t\n"), std::string::npos);
  EXPECT_NE(b.find("Ene\t\t20\t\t50\t\t\n"), std::string::npos);
  EXPECT_NE(b.find("\n             " + std::string(7, ' ') + "Ene" + std::string(7, ' ') + "Feb"), std::string::npos);
  // Row titles of the first two rows take two tabs; column 13 ("Año") is not written.
  EXPECT_NE(b.find("T (ºC)\t\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\tx\t\ni\t\tx\t"), std::string::npos);
  // The report must end with the 165 dashes and their line feed, 166 characters, with nothing
  // after them.
  EXPECT_EQ(b.substr(b.size() - 166), std::string(165, '-') + "\n");
}
