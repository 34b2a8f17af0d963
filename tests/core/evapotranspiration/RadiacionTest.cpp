// Extraterrestrial radiation, Penman and Hargreaves against the worked
// examples of the methods' descriptions.
#include <gtest/gtest.h>

#include "core/evapotranspiration/Hargreaves.h"
#include "core/evapotranspiration/Penman.h"
#include "core/evapotranspiration/Radiacion.h"
#include "core/grid/TextoNumero.h"

using namespace pluvi;

TEST(Radiacion, SevenLatitudeAndMonthCases) {
  struct Caso {
    double grados;
    const char* ns;
    int mes;
    const char* N;
    const char* Ra;
  };
  // The cases cover both hemispheres and the equator, where the day has 12 hours in either month.
  // At 66 N in June the sun still sets, which makes it the last whole degree before the polar
  // refusal at 67.
  const Caso casos[] = {
      {0, "N", 3, "12.0", "15.58"},  {0, "N", 6, "12.0", "13.85"},  {10, "N", 1, "11.48", "13.19"},
      {45, "N", 6, "15.35", "17.23"}, {12, "S", 7, "11.37", "12.03"}, {30, "S", 12, "13.9", "18.12"},
      {66, "N", 6, "21.68", "16.94"},
  };
  for (const auto& c : casos) {
    // South turns the latitude negative, and months count from 1.
    const auto r = RadiacionExtraterrestre(LatitudRadianes(c.grados, c.ns), c.mes);
    ASSERT_TRUE(r) << c.grados << c.ns << c.mes;
    // The mask keeps one decimal and adds a second only when it is not zero, hence "12.0" and
    // "13.9" beside "11.48".
    EXPECT_EQ(FormatoMascara(r->N, "0.0#"), c.N) << c.grados << c.ns << c.mes;
    EXPECT_EQ(FormatoMascara(r->Ra, "0.0#"), c.Ra) << c.grados << c.ns << c.mes;
  }
}

TEST(Radiacion, MarchSunStandsSouthOfTheEquator) {
  // The methods' formulas and constants with March's declination −0.04682 rad,
  // evaluated independently: the north has the shorter days, the south the
  // longer ones and more radiation, the equator is unchanged.
  struct Caso {
    double grados;
    const char* ns;
    double N, Ra;
    const char* textoN;
    const char* textoRa;
  };
  // Day lengths at the same latitude north and south add up to 24 hours: 11.699575 + 12.300425. A
  // declination with the wrong sign would swap the two rows.
  const Caso casos[] = {
      {40, "N", 11.699575, 11.205791, "11.7", "11.21"},
      {40, "S", 12.300425, 12.679737, "12.3", "12.68"},
      {0, "N", 12.0, 15.578130, "12.0", "15.58"},
  };
  for (const auto& c : casos) {
    const auto r = RadiacionExtraterrestre(LatitudRadianes(c.grados, c.ns), 3);
    ASSERT_TRUE(r) << c.grados << c.ns;
    // The narrow tolerance catches small changes in the constants that the two-decimal texts below
    // would hide.
    EXPECT_NEAR(r->N, c.N, 5e-6) << c.grados << c.ns;
    EXPECT_NEAR(r->Ra, c.Ra, 5e-6) << c.grados << c.ns;
    EXPECT_EQ(FormatoMascara(r->N, "0.0#"), c.textoN) << c.grados << c.ns;
    EXPECT_EQ(FormatoMascara(r->Ra, "0.0#"), c.textoRa) << c.grados << c.ns;
  }
}

TEST(Radiacion, PolarLatitudesMonthsAndHemisphereText) {
  // At 67 N in June the sun does not set, so the sunset hour angle has no value, and at the pole
  // the tangent of the latitude runs away. The function returns nothing instead of a NaN.
  EXPECT_FALSE(RadiacionExtraterrestre(LatitudRadianes(67, "N"), 6));
  EXPECT_FALSE(RadiacionExtraterrestre(LatitudRadianes(90, "S"), 3));
  // Months outside 1 to 12 are refused as well, so 0 can stand for no month chosen.
  EXPECT_FALSE(RadiacionExtraterrestre(LatitudRadianes(10, "N"), 0));
  EXPECT_FALSE(RadiacionExtraterrestre(LatitudRadianes(10, "N"), 13));
  // Only a capital "S" changes the sign; a lowercase one counts as north. The sign is negated, not
  // forced, so -10 with "S" is 10 degrees north.
  EXPECT_DOUBLE_EQ(LatitudRadianes(10, "s"), LatitudRadianes(10, "N"));
  EXPECT_DOUBLE_EQ(LatitudRadianes(-10, "S"), LatitudRadianes(10, "N"));
  // Month names must match exactly, including the spelling "Setiembre" and the capital initial.
  EXPECT_EQ(CalcularNmes("Setiembre"), 9);
  EXPECT_FALSE(CalcularNmes("enero"));
  // An unknown month keeps the previous one; none at all is refused.
  EXPECT_EQ(LeerLatitudMes("10", "N", "enero", 4).mes, 4);
  // The last argument is the month chosen before, and 0 means there was none. Nothing is left to
  // fall back on, so the month list gets the focus.
  const RadiacionCalculada sinMes = CalcularRadiacion(LeerLatitudMes("10", "N", "enero", 0));
  ASSERT_TRUE(sinMes.aviso);
  EXPECT_EQ(sinMes.foco, "cobMes");
  const RadiacionCalculada polar = CalcularRadiacion(LeerLatitudMes("67", "N", "Junio", 0));
  ASSERT_TRUE(polar.aviso);
  EXPECT_EQ(polar.aviso->texto, "Ingresar un valor adecuado para la latitud");
  EXPECT_EQ(polar.foco, "txtLatitud");
}

namespace {
// A complete input that the method accepts. The tests change one or two fields of a copy, so a
// refusal can be traced to them.
EntradaPenman EjemploPenman() {
  EntradaPenman e;
  e.latitud = "10";
  e.hemisferio = "N";
  e.altitud = "500";
  e.mes = "Enero";
  e.T = "25";
  e.HRmed = "60";
  e.HRmax = "80";
  e.Uz = "10";
  e.z = "2";
  e.r = "2";
  e.n = "8";
  return e;
}
}  // namespace

// Later results build on earlier ones, so the first wrong text points to the broken step: 31.68 ·
// 0.60 = 19.01, then 31.68 - 19.01 = 12.67, and further on 5.92 - 1.69 = 4.23. The last entry is
// the final result.
TEST(Penman, WorkedExampleAllTwentyTwoResults) {
  const ResultadoPenman r = CalcularPenman(EjemploPenman(), 0);
  ASSERT_FALSE(r.aviso);
  const std::array<std::string, 22> esperado{"13.19", "11.48", "0.7",  "1.0",  "10.0", "31.68", "19.01", "12.67",
                                             "0.75",  "0.25",  "0.92", "15.68", "0.15", "0.73",  "1.69",  "7.89",
                                             "5.92",  "4.23",  "1.1",  "3.16",  "2.94", "6.74"};
  EXPECT_EQ(r.textos, esperado);
  // The month chosen in the input replaces the 0 passed as the previous one.
  EXPECT_EQ(r.mes, 1);
  EntradaPenman z3 = EjemploPenman();
  // Raising the wind measurement from 2 m to 3 m brings the height factor from 1.0 down to 0.93,
  // and the final result drops from 6.74 to 6.59.
  z3.z = "3";
  const ResultadoPenman r3 = CalcularPenman(z3, 0);
  EXPECT_EQ(r3.textos[3], "0.93");
  EXPECT_EQ(r3.textos[21], "6.59");
  // n typed as the N box shows it (N = 11.4839) is N itself: n/N 1.0.
  EntradaPenman soleado = EjemploPenman();
  soleado.n = "11.48";
  EXPECT_EQ(CalcularPenman(soleado, 0).textos[2], "1.0");
  // 11.485 is slightly above the unrounded N of 11.4839 and still passes, whereas 11.49 is refused
  // in the next test. The margin exists so that a value copied from the rounded box is not
  // rejected.
  soleado.n = "11.485";
  EXPECT_EQ(CalcularPenman(soleado, 0).textos[2], "1.0");
}

// Inputs no site has, refused on their box before anything is computed.
// Reference values with the method's formulas in Python: N = 11.4839 h at
// 10 N in January; z = 0.1 m gives f(z) = 15.84, U2 = 158.38 km/hr and
// C = -2.01; z = 0.2 m gives f(z) = 2.32 and C = 1.03.
TEST(Penman, ValuesNoSiteHasAreRefusedOnTheirBox) {
  struct Caso {
    std::function<void(EntradaPenman&)> cambio;
    const char* foco;
    std::string texto;
  };
  const std::string humedadMedia = "Ingresar un valor adecuado para la humedad relativa media";
  const std::string humedadMaxima = "Ingresar un valor adecuado para la humedad relativa máxima";
  const std::string altura = "Ingresar un valor adecuado para la altura de medición del viento";
  const std::string insolacion = "Ingresar un valor adecuado para el número de horas de insolación solar real";
  // For most cases the box to blame is the one changed. The exception is z = 0.1: the height
  // passes its own check, but its factor of 15.84 turns 10 km/hr into 158.38 and makes C negative,
  // so the notice goes to the wind box and quotes U2.
  const Caso casos[] = {
      {[](auto& e) { e.latitud = "95"; }, "txtLatitud", kMensajeLatitud},
      {[](auto& e) { e.latitud = "90.5"; e.hemisferio = "S"; }, "txtLatitud", kMensajeLatitud},
      {[](auto& e) { e.latitud = "-91"; }, "txtLatitud", kMensajeLatitud},
      {[](auto& e) { e.HRmed = "100.5"; }, "txtHRmed", humedadMedia},
      {[](auto& e) { e.HRmax = "101"; }, "txtHRmax", humedadMaxima},
      {[](auto& e) { e.HRmax = "-1"; }, "txtHRmax", humedadMaxima},
      {[](auto& e) { e.Uz = "-3"; }, "txtUz", "Ingresar un valor adecuado para la velocidad del viento"},
      {[](auto& e) { e.z = "0.09"; }, "txtHz", altura},    // ln < 0: U2 = -117 km/hr
      {[](auto& e) { e.z = "0.0946"; }, "txtHz", altura},  // ln just below 0
      {[](auto& e) { e.z = "0.08"; }, "txtHz", altura},    // ln of 0.0040
      {[](auto& e) { e.n = "12"; }, "txtnp", insolacion},
      {[](auto& e) { e.n = "11.49"; }, "txtnp", insolacion},
      {[](auto& e) { e.n = "-0.5"; }, "txtnp", insolacion},
      {[](auto& e) { e.z = "0.1"; }, "txtUz",
       "El factor de ajuste C no resulta positivo con estos datos: la velocidad del viento a 2 m (U2 = 158.38 "
       "km/hr) está fuera del alcance del método"},
  };
  for (const auto& c : casos) {
    // A new example for each case, so that changes do not pile up.
    EntradaPenman e = EjemploPenman();
    c.cambio(e);
    const ResultadoPenman r = CalcularPenman(e, 0);
    ASSERT_TRUE(r.aviso) << c.texto;
    EXPECT_EQ(r.aviso->texto, c.texto);
    EXPECT_EQ(r.aviso->titulo, "Mensaje de error");
    EXPECT_EQ(r.foco, c.foco) << c.texto;
    // The final result stays blank even when the refusal comes as late as the check on C.
    EXPECT_EQ(r.textos[21], "") << c.texto;
  }
  // The bounds themselves are values a site has.
  const std::function<void(EntradaPenman&)> aceptados[] = {
      [](auto& e) { e.HRmed = "100"; e.HRmax = "0"; },
      [](auto& e) { e.HRmed = "0"; e.HRmax = "100"; },
      [](auto& e) { e.n = "0"; e.Uz = "0"; },
      [](auto& e) { e.latitud = "0"; e.hemisferio = "S"; },
  };
  // Mean and maximum humidity are checked separately: a mean of 100 with a maximum of 0 is
  // accepted.
  for (const auto& cambio : aceptados) {
    EntradaPenman e = EjemploPenman();
    cambio(e);
    const ResultadoPenman r = CalcularPenman(e, 0);
    // The streamed text is evaluated only when the check fails, which is exactly when aviso holds
    // a value, so the dereference is valid.
    EXPECT_FALSE(r.aviso) << r.aviso->texto;
  }
  // Doubling the height to 0.2 m brings the factor down to 2.32 and C back above zero, so a low
  // height is not refused in itself.
  EntradaPenman bajo = EjemploPenman();
  bajo.z = "0.2";
  const ResultadoPenman r = CalcularPenman(bajo, 0);
  ASSERT_FALSE(r.aviso);
  EXPECT_EQ(r.textos[3], "2.32");
  EXPECT_EQ(r.textos[18], "1.03");
}

TEST(Penman, EmptyBoxesAndInputsOutsideTheFormulasAreRefusedOnTheirBox) {
  struct Caso {
    std::function<void(EntradaPenman&)> cambio;
    const char* foco;
  };
  // The first two cases empty two boxes and expect the earlier one, latitude before altitude
  // before temperature. Later cases are numbers outside a formula's domain. The last, 1e308, is a
  // valid double that overflows once multiplied, so no single box is named.
  const Caso casos[] = {
      {[](auto& e) { e.latitud = ""; e.altitud = ""; }, "txtLatitud"},
      {[](auto& e) { e.altitud = ""; e.T = ""; }, "txth"},
      {[](auto& e) { e.T = ""; }, "txtT"},
      {[](auto& e) { e.HRmed = ""; }, "txtHRmed"},
      {[](auto& e) { e.HRmax = ""; }, "txtHRmax"},
      {[](auto& e) { e.Uz = ""; }, "txtUz"},
      {[](auto& e) { e.z = ""; }, "txtHz"},
      {[](auto& e) { e.r = ""; }, "txtRVdVn"},
      {[](auto& e) { e.n = ""; }, "txtnp"},
      {[](auto& e) { e.latitud = "70"; e.mes = "Junio"; }, "txtLatitud"},
      {[](auto& e) { e.mes = "enero"; }, "cobMes"},
      {[](auto& e) { e.z = "0.07"; }, "txtHz"},
      {[](auto& e) { e.HRmed = "-1"; }, "txtHRmed"},
      {[](auto& e) { e.T = "-240"; }, "txtT"},
      {[](auto& e) { e.altitud = "46000"; }, "txth"},
      {[](auto& e) { e.Uz = "1e308"; }, ""},
  };
  for (const auto& c : casos) {
    EntradaPenman e = EjemploPenman();
    c.cambio(e);
    const ResultadoPenman r = CalcularPenman(e, 0);
    ASSERT_TRUE(r.aviso) << c.foco;
    EXPECT_EQ(r.aviso->titulo, "Mensaje de error");
    EXPECT_EQ(r.foco, c.foco);
  }
  EntradaPenman e = EjemploPenman();
  e.altitud = "";
  EXPECT_EQ(CalcularPenman(e, 0).aviso->texto, "Ingresar un valor adecuado para la altitud");
  // A blank passes the empty check and reads 0.
  e.altitud = " ";
  // The altitude is then taken as 0 m, which the method accepts. Only a truly empty text is
  // refused.
  EXPECT_FALSE(CalcularPenman(e, 0).aviso);
}

// With Ra = 13.19, a mean of 24 degrees and a range of 12, ETo = 0.0023 · 13.19 · (24 + 17.8) ·
// √12 = 4.39. Alfalfa's final Kc of 1.15 makes ETc 5.05.
TEST(Hargreaves, WorkedCases) {
  EntradaHargreaves e;
  e.latitud = "10";
  e.hemisferio = "N";
  e.mes = "Enero";
  e.tmin = "18";
  e.tmax = "30";
  e.etapa = EtapaCultivo::Fin;
  e.cultivo = 1;
  EXPECT_EQ(ItemKcHargreaves(1, EtapaCultivo::Fin), "Alfalfa (1.15)");
  ResultadoHargreaves r = CalcularHargreaves(e, 0);
  ASSERT_FALSE(r.aviso);
  EXPECT_EQ(r.textoRa, "13.19");
  EXPECT_EQ(r.textoETo, "4.39");
  EXPECT_EQ(r.textoETc, "5.05");
  // From here the typed Kc replaces that of the crop: 4.39 · 0.8 = 3.51. A blank reads as 0 and
  // gives an ETc of 0.0.
  e.kcEstimado = false;
  e.kc = "0.8";
  EXPECT_EQ(CalcularHargreaves(e, 0).textoETc, "3.51");
  e.kc = " ";
  EXPECT_EQ(CalcularHargreaves(e, 0).textoETc, "0.0");

  // The second case is southern, with a range of 16 degrees whose root is 4: 0.0023 · 12.03 · 30.8
  // · 4 = 3.41, and 0.45 of that is 1.53.
  EntradaHargreaves s;
  s.latitud = "12";
  s.hemisferio = "S";
  s.mes = "Julio";
  s.tmin = "5";
  s.tmax = "21";
  s.etapa = EtapaCultivo::Inicio;
  s.cultivo = 1;
  EXPECT_EQ(ItemKcHargreaves(1, EtapaCultivo::Inicio), "Alfalfa (0.45)");
  r = CalcularHargreaves(s, 0);
  EXPECT_EQ(r.textoRa, "12.03");
  EXPECT_EQ(r.textoETo, "3.41");
  EXPECT_EQ(r.textoETc, "1.53");
}

// One input is corrected step by step, and each correction uncovers the next refusal:
// temperatures, then crop, then typed Kc, then latitude. Reordering the statements would change
// what the later checks see.
TEST(Hargreaves, TableAndRefusals) {
  EXPECT_EQ(TablaKcHargreaves().size(), 47u);
  // The trailing space is part of this item's text.
  EXPECT_EQ(ItemKcHargreaves(44, EtapaCultivo::Inicio), "Trigo (0.40) ");
  EXPECT_EQ(ItemKcHargreaves(46, EtapaCultivo::Mediano), "Zanahoria (1.05)");
  EXPECT_FLOAT_EQ(KcHargreaves(35, EtapaCultivo::Inicio), 0.10f);
  EntradaHargreaves e;
  e.latitud = "10";
  e.hemisferio = "N";
  e.mes = "Enero";
  e.tmin = "20";
  // Equal temperatures are refused too; the maximum must be strictly greater.
  e.tmax = "20";
  ResultadoHargreaves r = CalcularHargreaves(e, 0);
  ASSERT_TRUE(r.aviso);
  EXPECT_EQ(r.aviso->texto, "El valor de la temperatura máxima debe ser mayor que el de la temperatura mínima");
  EXPECT_EQ(r.foco, "txtTmax");
  e.tmax = "30";
  // The focus follows the growth stage: with Mediano and no crop chosen it goes to cobKcMed.
  e.etapa = EtapaCultivo::Mediano;
  r = CalcularHargreaves(e, 0);
  EXPECT_EQ(r.aviso->texto, "Ingresar dato de Kc del cultivo");
  EXPECT_EQ(r.aviso->titulo, "Error");
  EXPECT_EQ(r.foco, "cobKcMed");
  // Kc was left empty, so switching to the typed value moves the refusal from the list to its box.
  e.kcEstimado = false;
  r = CalcularHargreaves(e, 0);
  EXPECT_EQ(r.aviso->texto, "Ingresar un valor adecuado del coeficiente kc");
  EXPECT_EQ(r.foco, "txtKcTabla");
  e.kc = "1";
  // 80 N is a real latitude, but in January the sun does not rise there, so the refusal comes from
  // the radiation step.
  e.latitud = "80";
  EXPECT_EQ(CalcularHargreaves(e, 0).foco, "txtLatitud");
  // No place lies beyond the poles: 95 N gave Ra -0.42 and ETo -0.1.
  for (const char* latitud : {"95", "90.01", "-120"}) {
    e.latitud = latitud;
    r = CalcularHargreaves(e, 0);
    ASSERT_TRUE(r.aviso) << latitud;
    EXPECT_EQ(r.aviso->texto, kMensajeLatitud);
    EXPECT_EQ(r.foco, "txtLatitud");
    // The result stays blank, so an impossible latitude leaves no figure on display.
    EXPECT_EQ(r.textoETo, "");
  }
  e.latitud = "";
  EXPECT_EQ(CalcularHargreaves(e, 0).foco, "txtLatitud");
  e.latitud = "10";
  e.tmin = "";
  EXPECT_EQ(CalcularHargreaves(e, 0).foco, "txtTmin");
}
