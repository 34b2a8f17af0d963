// Runoff coefficients, time of concentration, design intensities and flows
// of the rainfall-runoff screens. Expected values computed independently
// (by hand and with numpy).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/maxflows/CaudalMaximo.h"
#include "core/maxflows/CoeficientesEscorrentia.h"
#include "core/maxflows/ReporteCaudal.h"

namespace pluvi {
namespace {

// An upper limit belongs to the lower class: 5 is still class 1 and 10 still class 2. A negative
// slope fits neither of those two and ends in class 3 with the steep ones.
TEST(CoeficienteRacional, ClasesDePendienteEnSusLimites) {
  struct Caso {
    double s;
    int clase;
  } casos[] = {{0, 1}, {5, 1}, {5.0001, 2}, {10, 2}, {10.01, 3}, {90, 3}, {-0.5, 3}};
  for (const auto& c : casos) EXPECT_EQ(ClasePendiente(c.s), c.clase) << c.s;
}

// The urban text is looked at first. Only when it is the marker for no urban zone do cover,
// texture and slope class choose the coefficient: forest on "Franco arenosa" gives 0.10 up to
// slope 5, 0.25 up to 10 and 0.30 beyond.
TEST(CoeficienteRacional, TablasUrbanaYRural) {
  // The marker that sends the lookup to the rural table.
  const std::string_view U = kSinZonaUrbana;
  struct Caso {
    std::string_view urbana, cobertura, textura;
    double s;
    // Texts that match nothing give 0 and no error. RevisarDatosCaudal further down refuses a C of
    // 0, which is where such a result is stopped. "Techados" with a capital also gives 0 and does
    // not fall back to the rural table, although its other three values are valid there.
    float c;
  } casos[] = {
      {U, "Forestal", "Franco limosa", 7, 0.35f},
      {U, "Forestal", "Franco arcillolimosa", 7, 0.35f},
      {U, "Praderas", "Arcillosa", 7, 0.55f},
      {U, "Terrenos cultivados", "Arcillosa", 3, 0.60f},
      {U, "Forestal", "Franco arenosa", 0, 0.10f},
      {U, "Forestal", "Franco arenosa", 5, 0.10f},
      {U, "Forestal", "Franco arenosa", 10, 0.25f},
      {U, "Forestal", "Franco arenosa", 10.01, 0.30f},
      {U, "Terrenos cultivados", "Franco limosa", 11, 0.70f},
      {U, "Praderas", "Franco arenosa", -1, 0.20f},
      // texts compared exactly: a lower-case cover matches nothing
      {U, "forestal", "Franco arenosa", 1, 0.0f},
      {U, "Forestal", "Arenosa", 1, 0.0f},
      // an urban class decides alone
      {"techados", "Forestal", "Franco arenosa", 50, 0.95f},
      {"parques, cementerios", "", "", 0, 0.25f},
      {"áreas semi-urbanas", "", "", 0, 0.40f},
      {"Techados", "Forestal", "Franco arenosa", 1, 0.0f},
  };
  for (const auto& c : casos)
    EXPECT_FLOAT_EQ(CoeficienteRacional(c.urbana, c.cobertura, c.textura, c.s), c.c)
        << c.urbana << " / " << c.cobertura << " / " << c.textura << " / " << c.s;
  // Fixes the number of urban classes, so adding or removing one has to be reflected here.
  EXPECT_EQ(kZonasUrbanas.size(), 18u);
}

// The slope part steps up at 0.2, 2 and 5, with the limit itself in the lower step. A negative
// slope adds 0, unlike the rational method above, where it counts as steep.
TEST(CoeficienteMacMath, ClasesEnSusLimites) {
  struct Caso {
    double s, c3;
  } casos[] = {{0, 0.04}, {0.2, 0.04}, {0.21, 0.06}, {0.5, 0.06}, {2, 0.06},
               {2.01, 0.10}, {5, 0.10}, {5.01, 0.15}, {-0.1, 0}};
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(C3MacMath(c.s), c.c3) << c.s;
  // The coefficient is a sum of a cover part, a soil part and the slope part. At slope 0 the last
  // one is 0.04, so cover and soil together give the other 0.16.
  EXPECT_NEAR(CoeficienteMacMath("100", "Arenosa", 0), 0.20, 1e-12);
  EXPECT_NEAR(CoeficienteMacMath("0 - 20", "Rocosa", 6), 0.75, 1e-12);
  EXPECT_NEAR(CoeficienteMacMath("20 - 50", "Ligera", 1), 0.40, 1e-12);
  EXPECT_NEAR(CoeficienteMacMath("80-100", "Media", 1), 0.22, 1e-12);  // no C1 without the blanks
  // Slope 3 lies between 2 and 5, which adds the 0.10; the sum is 0.48.
  EXPECT_NEAR(CoeficienteMacMath("50 - 80", "Fina", 3), 0.16 + 0.22 + 0.10, 1e-12);
}

// The mean is weighted by area, so it needs a total area above zero; without one there is no value
// instead of a division by zero.
TEST(GruposEscorrentia, PonderadoYCapacidad) {
  GruposEscorrentia g;
  EXPECT_FALSE(g.Ponderado());  // no group
  ASSERT_TRUE(g.Agregar(0, 0.5f));
  EXPECT_FALSE(g.Ponderado());  // total area 0
  // The zero-area group has to be cleared, or it would stay in the list and count towards the
  // capacity.
  g.Reiniciar();
  ASSERT_TRUE(g.Agregar(10, 0.30f));
  ASSERT_TRUE(g.Agregar(30, 0.70f));
  auto p = g.Ponderado();
  ASSERT_TRUE(p);
  // (10 * 0.30 + 30 * 0.70) / 40 = 24 / 40 = 0.6. The inputs are floats, which is why the
  // tolerance is no tighter than 1e-6.
  EXPECT_NEAR(p->c, 0.6, 1e-6);
  EXPECT_EQ(p->textoC, "0.6");
  EXPECT_EQ(p->textoArea, "40");
  g.Reiniciar();
  ASSERT_TRUE(g.Agregar(10, 0.2f));
  ASSERT_TRUE(g.Agregar(30, 0.4f));
  // (10 * 0.2 + 30 * 0.4) / 40 = 14 / 40 = 0.35.
  EXPECT_EQ(g.Ponderado()->textoC, "0.35");
  // Starts from the two groups already present and fills the list to its limit, so the next call
  // is the first one over it.
  for (int i = g.Cuenta(); i < kMaxGrupos; ++i) ASSERT_TRUE(g.Agregar(1, 0.1f));
  EXPECT_FALSE(g.Agregar(1, 0.1f));  // the 50th group
  // The refused group leaves the count as it was.
  EXPECT_EQ(g.Cuenta(), 49);
}

TEST(Intensidad, KirpichYCurvasDeProvincia) {
  // Kirpich's formula, 0.0195 * L^0.77 * S^-0.385, with L = 1000 and S = 0.05 gives about 12.62
  // minutes.
  EXPECT_NEAR(*TiempoConcentracion(1000, 50), 12.616275373, 1e-6);
  // The slope has a negative fractional exponent: zero would give an infinite time and a negative
  // slope no real one, so both return no value.
  EXPECT_FALSE(TiempoConcentracion(1000, 0));
  EXPECT_FALSE(TiempoConcentracion(1000, -5));
  // The duration comes first and the return period second. CalcularIntensidadRegistros takes them
  // the other way round, and since both are plain numbers a swap would compile.
  EXPECT_NEAR(*IntensidadProvincia(Provincia::SanJose, 60, 100), 85.754605787, 1e-6);
  EXPECT_NEAR(*IntensidadProvincia(Provincia::Alajuela, 60, 100), 87.795724025, 1e-6);
  // Cartago at D = 30, T = 25: (42.2027 − 8.0731·ln 30)·ln 25 + 156.892 − 28.4612·ln 30
  const double l30 = std::log(30.0);
  // The constants are repeated here so that the curve is checked against its formula and not only
  // against a stored result.
  EXPECT_NEAR(*IntensidadProvincia(Provincia::Cartago, 30, 25),
              (42.2027 - 8.0731 * l30) * std::log(25.0) + 156.892 - 28.4612 * l30, 1e-9);
  EXPECT_FALSE(IntensidadProvincia(Provincia::Alajuela, 1, 100));  // ln(ln 1) undefined
  // Below one minute ln D is negative, so the outer logarithm has no value here either.
  EXPECT_FALSE(IntensidadProvincia(Provincia::Alajuela, 0.5, 100));
  // A duration of 0 has no logarithm; the next line does the same with a return period of 0.
  EXPECT_FALSE(IntensidadProvincia(Provincia::Limon, 0, 100));
  EXPECT_FALSE(IntensidadProvincia(Provincia::Limon, 10, 0));
}

TEST(Caudal, RacionalYMacMath) {
  // C * I * A / 360, with the intensity in mm/hr and the area in hectares, gives m3/s: 0.6 * 85.75
  // * 40 / 360 = 5.7167.
  EXPECT_NEAR(*CaudalRacional(0.6, 85.75, 40), 5.716666667, 1e-8);
  EXPECT_EQ(*TextoCaudal(MetodoCaudal::Racional, 0.6, 85.75, 40, 0), "5.717");
  // 0.0091 * C * I * A^0.8 * S^0.2: 0.455 * 39.81 * 1.585 is about 28.709.
  EXPECT_NEAR(*CaudalMacMath(0.5, 100, 100, 10), 28.708559174, 1e-8);
  EXPECT_EQ(*TextoCaudal(MetodoCaudal::MacMath, 0.5, 100, 100, 10), "28.709");
  // A flat channel makes the slope factor 0, which is a flow of zero and not a missing one.
  EXPECT_EQ(*TextoCaudal(MetodoCaudal::MacMath, 0.5, 100, 100, 0), "0.000");
  // The calculation itself accepts a C of 0; refusing it is left to RevisarDatosCaudal, so that
  // check has to come before the flow is shown.
  EXPECT_EQ(*TextoCaudal(MetodoCaudal::Racional, 0, 100, 100, 0), "0.000");
  // A negative area cannot be raised to a fractional power, so there is no value.
  EXPECT_FALSE(CaudalMacMath(0.5, 100, -100, 10));
}

// Trios (T, D, I) that lie exactly on I = 500·T^0.2·D^−0.6.
struct Trios {
  std::vector<double> T, D, I;
};
// Twelve trios: four return periods, each with three durations, in that order. The first three
// therefore share T = 2, which matters to the test that cuts the list short.
Trios TriosExactos() {
  Trios r;
  for (double t : {2.0, 5.0, 10.0, 25.0})
    for (double d : {10.0, 30.0, 60.0}) {
      r.T.push_back(t);
      r.D.push_back(d);
      r.I.push_back(500 * std::pow(t, 0.2) * std::pow(d, -0.6));
    }
  return r;
}

// Data taken from a known curve must give that curve back, so the constants, the equation text and
// the intensity can be worked out by hand. The cases that follow spoil one input at a time and
// expect a different failure for each cause.
TEST(Intensidad, AjusteDeTriosRegistrados) {
  // Trios from I = 500·T^0.2·D^−0.6 exactly.
  const auto [T, D, I] = TriosExactos();
  auto r = CalcularIntensidadRegistros(T, D, I, 10, 30);
  ASSERT_EQ(r.fallo, FalloIntensidad::Ninguno);
  // 500 * 10^0.2 * 30^-0.6 = 102.967; here the return period is passed before the duration.
  EXPECT_NEAR(r.intensidad, 102.966808428, 1e-6);
  EXPECT_EQ(r.ecuacion, "Imáx = 500.0000*T^(0.2000) *D^(-0.6000)");

  std::vector<double> t3(T.begin(), T.begin() + 3), d3(D.begin(), D.begin() + 3), i3(I.begin(), I.begin() + 3);
  // These three trios also share one return period, yet the answer is that they are too few: the
  // count is reported ahead of the singular system.
  EXPECT_EQ(CalcularIntensidadRegistros(t3, d3, i3, 10, 30).fallo, FalloIntensidad::PocosTrios);
  auto cero = I;
  // A zero has no logarithm, so one such value fails the whole fit; it is not skipped.
  cero[4] = 0;
  EXPECT_EQ(CalcularIntensidadRegistros(T, D, cero, 10, 30).fallo, FalloIntensidad::Aritmetica);
  // Every trio with one return period: no single solution.
  std::vector<double> T1(T.size(), 5.0);
  EXPECT_EQ(CalcularIntensidadRegistros(T1, D, I, 10, 30).fallo, FalloIntensidad::InfinitasSoluciones);
  // A design duration of 0 has no finite intensity.
  EXPECT_EQ(CalcularIntensidadRegistros(T, D, I, 10, 0).fallo, FalloIntensidad::Aritmetica);
  std::vector<double> grande(1501, 1.0);
  // The equal values would make the fit singular as well, but the number of trios is reported
  // first.
  EXPECT_EQ(CalcularIntensidadRegistros(grande, grande, grande, 10, 30).fallo, FalloIntensidad::Capacidad);
}

// The rainfalls are sorted from largest to smallest and given a return period of (n + 1) / rank,
// then spread over shorter durations and fitted. The outcome comes in separate optional parts,
// because a failure can happen after some of them are ready.
TEST(Intensidad, DyckPeschkeDeLosCaudales) {
  const std::vector<double> P = {100, 80, 120, 95, 60};
  auto r = CalcularIntensidadDyckPeschke(P, 10, 12.62);
  ASSERT_FALSE(r.aviso) << r.aviso->texto;
  ASSERT_TRUE(r.ordenada && r.filaEcuacion && r.intensidad);
  // About 629.89 * 10^0.3779 * 12.62^-0.75. The box shows two decimals, while the equation below
  // shows four.
  EXPECT_EQ(*r.intensidad, "224.59");
  EXPECT_EQ((*r.filaEcuacion)[0], "Imáx = 629.8900*T^(0.3779) *D^(-0.7500)");
  EXPECT_EQ((*r.filaEcuacion)[3], "5.1896");
  ASSERT_EQ(r.ordenada->size(), 5u);
  // Rank 1: T = 6, the 60-minute column is the 60-minute rainfall of 120 mm.
  EXPECT_EQ((*r.ordenada)[0][0], "6.00");
  EXPECT_EQ((*r.ordenada)[0][3], "54.22");  // 120·(60/1440)^0.25

  const std::vector<double> uno = {100};
  auto r1 = CalcularIntensidadDyckPeschke(uno, 10, 12);
  // One rainfall is not enough for a fit, and the warning comes before any table is made.
  ASSERT_TRUE(r1.aviso);
  EXPECT_FALSE(r1.ordenada);
  // A zero rainfall, or a design duration of 0, ends with the data failure.
  const std::vector<double> conCero = {100, 0, 80};
  // The blank at the end is part of the message and is compared too.
  EXPECT_EQ(CalcularIntensidadDyckPeschke(conCero, 10, 12).aviso->texto, "Ingresar datos adecuadamente ");
  auto d0 = CalcularIntensidadDyckPeschke(P, 10, 0);
  ASSERT_TRUE(d0.aviso);
  EXPECT_EQ(d0.aviso->texto, "Ingresar datos adecuadamente ");
  EXPECT_TRUE(d0.ordenada);  // the table was computed before the failing step
  EXPECT_FALSE(d0.intensidad);
  EXPECT_FALSE(d0.filaEcuacion);
  const std::vector<double> muchos(251, 50.0);
  // 251 rainfalls are refused for their number, again with no table.
  auto rm = CalcularIntensidadDyckPeschke(muchos, 10, 12);
  ASSERT_TRUE(rm.aviso);
  EXPECT_FALSE(rm.ordenada);
}

// The province curves fall to 0 and below at long durations (Cartago,
// T = 10: I = 0 at D = 221.4 min; values with Python): an intensity that is
// not positive as its box shows it is refused, naming the duration.
TEST(Intensidad, FueraDelAlcanceDeLaCurvaSeRechaza) {
  // These three durations lie just before the zero of the curve, just after it and well beyond it.
  // The formula itself returns a negative number without complaint, so the check on the design
  // intensity is what keeps it off the screen.
  const double I221 = *IntensidadProvincia(Provincia::Cartago, 221, 10);
  const double I222 = *IntensidadProvincia(Provincia::Cartago, 222, 10);
  const double I286 = *IntensidadProvincia(Provincia::Cartago, 286, 10);
  EXPECT_NEAR(I221, 0.08267470767, 1e-9);
  EXPECT_NEAR(I222, -0.12974190465, 1e-9);
  EXPECT_NEAR(I286, -12.04823637714, 1e-9);
  // No warning means the value is accepted: 0.0827 still shows as 0.08.
  EXPECT_FALSE(RevisarIntensidadDiseno(I221, 221, 10));
  // The ending for an intensity that is zero, negative or not a number.
  const char* kCola = " años: la intensidad que da no es positiva. Usar una duración menor o una curva válida para esa "
                      "duración";
  // The ending for an intensity that is positive but too small to show, so the user is not told
  // that a positive value is negative.
  const char* kBajo = " años: la intensidad que da está por debajo de lo que la pantalla puede mostrar (0.005 mm/hr). "
                      "Usar una duración menor o una curva válida para esa duración";
  struct Caso {
    double I, D;
    float T;
    std::string texto;
  };
  // The duration is written with two decimals and the return period in its plain form, so 300.5
  // becomes "300.50" and 2.5 stays "2.5". A NaN is neither positive nor small and takes the first
  // ending.
  const Caso casos[] = {
      {I222, 222, 10, std::string("La curva de intensidad no alcanza una duración de 222.00 min con T = 10") + kCola},
      {I286, 286, 10, std::string("La curva de intensidad no alcanza una duración de 286.00 min con T = 10") + kCola},
      {0, 300.5, 2.5f, std::string("La curva de intensidad no alcanza una duración de 300.50 min con T = 2.5") + kCola},
      // Positive, but its box would show 0: the message says so.
      {0.0049, 500, 25, std::string("La curva de intensidad no alcanza una duración de 500.00 min con T = 25") + kBajo},
      {1e-300, 500, 25, std::string("La curva de intensidad no alcanza una duración de 500.00 min con T = 25") + kBajo},
      {std::nan(""), 60, 10, std::string("La curva de intensidad no alcanza una duración de 60.00 min con T = 10") + kCola},
  };
  for (const auto& c : casos) {
    const auto a = RevisarIntensidadDiseno(c.I, c.D, c.T);
    ASSERT_TRUE(a) << c.texto;
    EXPECT_EQ(a->texto, c.texto);
    EXPECT_EQ(a->titulo, "Error");
  }
  // The limit itself is accepted; only values under 0.005 are refused.
  EXPECT_FALSE(RevisarIntensidadDiseno(0.005, 60, 10));
  // Every province reaches the zero of its curve somewhere past 200 min.
  for (const auto& curva : kCurvasProvincia) {
    // Both ends are tried for each province in the table, so a province added there is checked
    // here without further work.
    EXPECT_FALSE(RevisarIntensidadDiseno(*IntensidadProvincia(curva.provincia, 200, 10), 200, 10)) << curva.nombre;
    EXPECT_TRUE(RevisarIntensidadDiseno(*IntensidadProvincia(curva.provincia, 1200, 10), 1200, 10)) << curva.nombre;
  }
}

// A fitted power curve never reaches zero, so on such curves it is the lower display limit that
// stops long durations.
TEST(Intensidad, CurvasAjustadasFueraDeSuAlcanceSeRechazan) {
  // I = 500·T^0.2·D^−0.6: 0.0126 at D = 1e8 min ("0.01"), 0.0032 at 1e9.
  const auto [T, D, I] = TriosExactos();
  // 500 * 10^0.2 * (1e8)^-0.6 = 0.01256, still above 0.005. Ten times the duration divides it by
  // about 4, to 0.0032.
  const auto dentro = CalcularIntensidadRegistros(T, D, I, 10, 1e8);
  ASSERT_EQ(dentro.fallo, FalloIntensidad::Ninguno);
  EXPECT_NEAR(dentro.intensidad, 0.0125594322, 1e-9);
  const auto fuera = CalcularIntensidadRegistros(T, D, I, 10, 1e9);
  // The fit itself succeeded, so this failure has its own code and brings the message with it; the
  // other failures leave the caller to choose one.
  EXPECT_EQ(fuera.fallo, FalloIntensidad::FueraDeCurva);
  ASSERT_TRUE(fuera.aviso);
  EXPECT_EQ(fuera.aviso->texto,
            "La curva de intensidad no alcanza una duración de 1000000000.00 min con T = 10 años: la intensidad que da "
            "está por debajo de lo que la pantalla puede mostrar (0.005 mm/hr). Usar una duración menor o una curva "
            "válida para esa duración");
  // The equation is withheld even though it was found, so that it is not shown beside a refused
  // intensity.
  EXPECT_TRUE(fuera.ecuacion.empty());

  // Dyck-Peschke: I = 629.89·T^0.3779·D^−0.75 gives 0.0015 at D = 1e8 min.
  const std::vector<double> P = {100, 80, 120, 95, 60};
  const auto dp = CalcularIntensidadDyckPeschke(P, 10, 1e8);
  // The flag separates this refusal from the data failures, which also fill the warning.
  EXPECT_TRUE(dp.fueraDeCurva);
  ASSERT_TRUE(dp.aviso);
  // rfind with position 0 matches only at the start of the text, so this is a test of the prefix.
  EXPECT_EQ(dp.aviso->texto.rfind("La curva de intensidad no alcanza una duración de 100000000.00 min", 0), 0u);
  // Unlike the zero-duration case above, where the table stays, here the finished parts are
  // dropped as well.
  EXPECT_FALSE(dp.ordenada || dp.filaEcuacion || dp.intensidad);  // nothing to show
  EXPECT_FALSE(CalcularIntensidadDyckPeschke(P, 10, 12.62).fueraDeCurva);
}

// "Cálculo de Q": values no basin has, in the screen's order, each naming
// its box and value.
TEST(Caudal, DatosFueraDeSuRangoSeRechazan) {
  // The inputs in the order the check takes them, followed by the box it should point to and its
  // message.
  struct Caso {
    MetodoCaudal m;
    double C, I, A, S;
    // The box that holds the refused value, returned along with the warning so that the caller can
    // tell which input to correct.
    CajaCaudal caja;
    const char* texto;
  };
  // The third case has four bad values at once and expects only C to be named, which shows that
  // the check stops at the first problem. The other cases spoil one value each, so every box is
  // reached on its own.
  const Caso casos[] = {
      {MetodoCaudal::Racional, 1.5, 80, 40, 0, CajaCaudal::Coeficiente,
       "Ingresar un valor adecuado para C (1.5): el coeficiente de escorrentía es mayor que 0 y no mayor que 1"},
      {MetodoCaudal::Racional, 0, 80, 40, 0, CajaCaudal::Coeficiente,
       "Ingresar un valor adecuado para C (0): el coeficiente de escorrentía es mayor que 0 y no mayor que 1"},
      {MetodoCaudal::MacMath, -0.2, -5, -1, -1, CajaCaudal::Coeficiente,
       "Ingresar un valor adecuado para C (-0.2): el coeficiente de escorrentía es mayor que 0 y no mayor que 1"},
      {MetodoCaudal::Racional, 0.6, 80, 0, 0, CajaCaudal::Area,
       "Ingresar un valor adecuado para el área (0): debe ser mayor que 0"},
      {MetodoCaudal::MacMath, 0.6, 80, -40, 5, CajaCaudal::Area,
       "Ingresar un valor adecuado para el área (-40): debe ser mayor que 0"},
      {MetodoCaudal::Racional, 0.6, -12.14, 40, 0, CajaCaudal::Intensidad,
       "Ingresar un valor adecuado para la Imáx (-12.14): debe ser mayor que 0"},
      {MetodoCaudal::MacMath, 0.6, 0, 40, 5, CajaCaudal::Intensidad,
       "Ingresar un valor adecuado para la Imáx (0): debe ser mayor que 0"},
      {MetodoCaudal::MacMath, 0.6, 80, 40, -3, CajaCaudal::Pendiente,
       "Ingresar un valor adecuado para la pendiente (-3): no puede ser negativa"},
  };
  for (const auto& c : casos) {
    const RevisionCaudal r = RevisarDatosCaudal(c.m, c.C, c.I, c.A, c.S);
    ASSERT_TRUE(r.aviso) << c.texto;
    EXPECT_EQ(r.aviso->texto, c.texto);
    EXPECT_EQ(r.aviso->titulo, "Error por dato inadecuado");
    EXPECT_EQ(r.caja, c.caja) << c.texto;
  }
  // The bounds a basin has: C = 1, a flat channel on Mac Math, a negative
  // slope on the rational method (it has none).
  EXPECT_FALSE(RevisarDatosCaudal(MetodoCaudal::Racional, 1, 80, 40, -5).aviso);
  // Zero is allowed for the slope but not for the other three inputs.
  EXPECT_FALSE(RevisarDatosCaudal(MetodoCaudal::MacMath, 0.05, 0.01, 0.5, 0).aviso);
}

// The two methods differ in wording, in title and in whether an icon is shown, so the messages
// cannot share one text. The refused area is printed in its plain form, as in "-2.5".
TEST(GruposEscorrentia, AreaQueNoEsPositivaSeRechaza) {
  const auto racional = RevisarAreaGrupo(MetodoCaudal::Racional, 0);
  ASSERT_TRUE(racional);
  EXPECT_EQ(racional->texto, "Ingresar dato en forma adecuada: el área del grupo (0) debe ser mayor que 0");
  EXPECT_EQ(racional->titulo, "Pluvinora");
  EXPECT_TRUE(racional->sinIcono);
  const auto mac = RevisarAreaGrupo(MetodoCaudal::MacMath, -2.5f);
  ASSERT_TRUE(mac);
  EXPECT_EQ(mac->texto, "Ingresar el dato del área en forma adecuada: el área del grupo (-2.5) debe ser mayor que 0");
  EXPECT_EQ(mac->titulo, "Error");
  EXPECT_FALSE(RevisarAreaGrupo(MetodoCaudal::MacMath, 0.01f));
}

TEST(ReporteCaudal, FilasDeGruposRellenadasSinCortar) {
  const FilasTexto grupos = {{" 1", "10", "100", "Arenosa", "0", "0.2"}};
  const std::string s = AperturaReporteCaudal(MetodoCaudal::MacMath, grupos, "0.2", "10");
  // The cells after the row number are padded on the right to 10, 22, 22, 30 and 10 characters:
  // "10" gets 8 blanks and "100" gets 19.
  const std::string fila = " 1     10" + std::string(8, ' ') + "100" + std::string(19, ' ') + "Arenosa" +
                           std::string(15, ' ') + "0" + std::string(29, ' ') + "0.2" +
                           std::string(7, ' ') + "\n";
  EXPECT_NE(s.find(fila), std::string::npos) << s;
  // The opening ends with the heading of the intensity part, so the section that follows must not
  // write it again.
  EXPECT_TRUE(s.ends_with("\n\nCálculo del I máxima:\n")) << s;
  // A class text longer than its column is written whole.
  const std::string largo(45, 'x');
  const std::string r =
      AperturaReporteCaudal(MetodoCaudal::Racional, {{" 1", "5", largo, "", "", "0"}}, "", "");
  // The long text gets no padding of its own; the blanks after it belong to the empty cells that
  // follow.
  EXPECT_NE(r.find(" 1     5" + std::string(9, ' ') + largo + std::string(22, ' ')), std::string::npos);
  // No groups: the two rules with nothing between them.
  const std::string vacio = AperturaReporteCaudal(MetodoCaudal::Racional, {}, "", "");
  const std::string regla(140, '-');
  // A report without groups still prints both rules, so the layout does not depend on there being
  // rows.
  EXPECT_NE(vacio.find(" C\t\n" + regla + "\n" + regla + "\n\n"), std::string::npos);
}

TEST(ReporteCaudal, SeccionesDeIntensidadYResultados) {
  // Return period, duration and intensity, already formatted; the report copies them without
  // rounding again, as "60.0" shows.
  const TextosIntensidad t{"100", "60.0", "85.75"};
  // With no option chosen the section is empty text, so it can be appended without a test.
  EXPECT_EQ(SeccionIntensidadRegistros(OpcionIntensidad::Ninguna, {}, t), "");
  EXPECT_EQ(SeccionIntensidadRegistros(OpcionIntensidad::Provincias, {}, t),
            " La I máx para un período de retorno de 100 años y una duración de 60.0 min, es 85.75 mm/hr");
  const std::string reg = SeccionIntensidadRegistros(OpcionIntensidad::Registros, {{" 1", "2", "10", "50"}}, t);
  // Two tabs follow each cell, the last one included.
  EXPECT_NE(reg.find(" 1\t\t2\t\t10\t\t50\t\t\n"), std::string::npos);
  // Slope, C, area, intensity and flow. This is not the order of the calculating functions, which
  // take C, intensity, area and slope, and since the fields are all text a swap would only show in
  // the printed report.
  const TextosCaudal q{"10", "0.5", "100", "100", "28.709"};
  EXPECT_EQ(ResultadosReporteCaudal(MetodoCaudal::MacMath, q),
            "\n\nResultados de los cálculos:\n" + std::string(100, '-') +
                "\nPendiente cauce S:      10 o/oo\nCoeficiente C:      0.5\n"
                "Área de la cuenca:      100 has\nI máx:      100 mm/hr\nQ máx:      28.709 m3/s");
  // The slope line is left out for the rational method, although a slope text is passed in.
  EXPECT_EQ(ResultadosReporteCaudal(MetodoCaudal::Racional, q).find("Pendiente"), std::string::npos);
}

// Builds one row with cells of different lengths to show how the table is centred, then compares
// the two methods, whose sections differ in their blank lines and in the slope line.
TEST(ReporteCaudal, SeccionDyckPeschke) {
  const TextosIntensidad t{"10", "12.62", "224.59"};
  const TextosCaudal q{"10", "0.6", "40", "224.59", "14.973"};
  const std::array<std::string, 4> ec = {"Imáx = 1*T^(1) *D^(1)", "0.99", "0.98", "1.5"};
  const std::string r = SeccionDyckPeschkeCaudal(
      MetodoCaudal::Racional, {{" 1", "100"}},
      {{"45.18", "123456", "abc", std::string(19, '9'), "", "1", "2"}}, ec, t, q);
  EXPECT_NE(r.find(" 1\t\t100\t\t\n"), std::string::npos);
  // Cells centred in 18: 5 characters get 6 blanks a side, 6 get 6, 3 get 8,
  // 19 none, an empty cell 18 blanks.
  const std::string fila = std::string(6, ' ') + "45.18" + std::string(6, ' ') + std::string(6, ' ') +
                           "123456" + std::string(6, ' ') + std::string(8, ' ') + "abc" +
                           std::string(8, ' ') + std::string(19, '9') + std::string(18, ' ');
  EXPECT_NE(r.find(fila), std::string::npos);
  EXPECT_NE(r.find("    T (años)  \t      15 min  \t    30 min    "), std::string::npos);
  // A blank line separates the rule from the equation here; the Mac Math section below has none,
  // so the two layouts are checked apart.
  EXPECT_NE(r.find(std::string(50, '-') + "\n\nEcuación : Imáx"), std::string::npos);
  EXPECT_TRUE(r.ends_with("\nQ máx:      14.973 m3/s\n"));
  // Empty tables are accepted, and the equation and the results are still written.
  const std::string m = SeccionDyckPeschkeCaudal(MetodoCaudal::MacMath, {}, {}, ec, t, q);
  EXPECT_NE(m.find(std::string(50, '-') + "\nEcuación : Imáx"), std::string::npos);
  EXPECT_NE(m.find(std::string(72, '-') + "\nPara T: 10 años"), std::string::npos);
  // Mac Math puts the slope first among the results, straight after the rule.
  EXPECT_NE(m.find("Resultados finales de los cálculos:\n" + std::string(50, '-') +
                   "\nPendiente cauce S:      10 o/oo\n"),
            std::string::npos);
}

}  // namespace
}  // namespace pluvi
