// Flow-duration and seasonal-variation curves. Expected figures worked by hand
// or with an independent script of the same formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/grid/TextoNumero.h"
#include "core/statistics/CurvaDuracion.h"
#include "core/statistics/VariacionEstacional.h"

using namespace pluvi;

namespace {
// The formatted texts come back as one vector, so a single EXPECT_EQ checks both the number of
// points and the rounding of each one.
std::vector<std::string> Mascara(const std::vector<double>& v, const char* m) {
  std::vector<std::string> r;
  for (double x : v) r.push_back(FormatoMascara(x, m));
  return r;
}
}  // namespace

// Tied flows collapse into one point that keeps the last position of the tie in descending order.
// The two 3s end at position 3 of 7, so P = 300/7 = 42.86, and the three 1s end at position 7,
// which gives 100.
TEST(CurvaDuracion, SevenFlowsWithTies) {
  const std::vector<double> q = {5, 3, 3, 2, 1, 1, 1};
  CurvaDuracion c = CalcularCurvaDuracion(q);
  ASSERT_TRUE(c.Correcta());
  EXPECT_DOUBLE_EQ(c.Qm, 16.0 / 7.0);
  EXPECT_EQ(c.Qs, (std::vector<double>{5, 3, 3, 2, 1, 1, 1}));
  EXPECT_EQ(c.M(), 4);
  EXPECT_EQ(c.QC, (std::vector<double>{5, 3, 2, 1}));
  EXPECT_EQ(Mascara(c.P, "#####0.0#"), (std::vector<std::string>{"14.29", "42.86", "57.14", "100.0"}));
  // QA is the flow divided by the mean: 5 / (16/7) = 2.1875.
  EXPECT_EQ(Mascara(c.QA, "#####0.0###"), (std::vector<std::string>{"2.1875", "1.3125", "0.875", "0.4375"}));

  // Flows between tabulated points are interpolated linearly in P. For 20 the neighbours are
  // 14.2857 (flow 5) and 42.8571 (flow 3); 20 lies 0.2 of the way along, so 5 - 0.2 * 2 = 4.6.
  struct Caso { double p, q; } casos[] = {{50, 2.5}, {75, 1.5 + 1.0 / 12.0}, {20, 4.6}, {100, 1}};
  for (auto k : casos) {
    auto r = CaudalDeProbabilidad(c.QC, c.P, k.p);
    // A refused probability comes back empty, so the presence check has to stay ahead of the
    // dereference.
    ASSERT_TRUE(r) << k.p;
    EXPECT_NEAR(*r, k.q, 1e-12) << k.p;
  }
}

// The input is not in order here, so the ranking depends on the sort inside CalcularCurvaDuracion.
// Fifteen values with ties at 5.1, 4.2, 3.8 and 2.7 leave nine points.
TEST(CurvaDuracion, FifteenDailyFlows) {
  const std::vector<double> q = {4.2, 3.8, 3.8, 5.1, 6.0, 4.2, 3.1, 2.7, 2.7, 2.7, 3.5, 4.8, 7.9, 5.1, 3.8};
  CurvaDuracion c = CalcularCurvaDuracion(q);
  ASSERT_TRUE(c.Correcta());
  EXPECT_EQ(TextoNumero(c.Qm), "4.22666666666667");
  EXPECT_EQ(c.M(), 9);
  EXPECT_EQ(c.QC, (std::vector<double>{7.9, 6.0, 5.1, 4.8, 4.2, 3.8, 3.5, 3.1, 2.7}));
  EXPECT_EQ(FormatoMascara(c.P.front(), "#####0.0#"), "6.67");
  EXPECT_EQ(FormatoMascara(c.P.back(), "#####0.0#"), "100.0");
  EXPECT_EQ(FormatoMascara(c.QA.front(), "#####0.0###"), "1.8691");
  EXPECT_EQ(TextoNumero(*CaudalDeProbabilidad(c.QC, c.P, 10)), "6.95");
  // 4.2 ends at position 7 (46.67) and 3.8 at position 10 (66.67). 50 is one sixth of the way
  // between them, so 4.2 - 0.4/6 = 4.1333.
  EXPECT_EQ(TextoNumero(*CaudalDeProbabilidad(c.QC, c.P, 50)), "4.13333333333333");
  EXPECT_EQ(TextoNumero(*CaudalDeProbabilidad(c.QC, c.P, 100)), "2.7");
  // A tabulated probability gives its own flow.
  EXPECT_DOUBLE_EQ(*CaudalDeProbabilidad(c.QC, c.P, c.P[3]), 4.8);
}

TEST(CurvaDuracion, WithoutTiesEveryPositionCounts) {
  CurvaDuracion c = CalcularCurvaDuracion(std::vector<double>{1, 4, 2, 3});
  ASSERT_TRUE(c.Correcta());
  EXPECT_EQ(c.QC, c.Qs);
  EXPECT_EQ(c.P, (std::vector<double>{25, 50, 75, 100}));
}

// One point leaves nothing to interpolate between, so 100 has to be answered by matching the point
// itself.
TEST(CurvaDuracion, AllEqualFlowsGiveOnePoint) {
  CurvaDuracion c = CalcularCurvaDuracion(std::vector<double>{2.5, 2.5, 2.5});
  ASSERT_TRUE(c.Correcta());
  EXPECT_EQ(c.M(), 1);
  EXPECT_EQ(c.P, (std::vector<double>{100}));
  EXPECT_EQ(c.QA, (std::vector<double>{1}));
  EXPECT_EQ(*CaudalDeProbabilidad(c.QC, c.P, 100), 2.5);
}

TEST(CurvaDuracion, FailuresAndRefusedProbabilities) {
  EXPECT_EQ(CalcularCurvaDuracion({}).fallo, FalloCurvaDuracion::SinDatos);
  // QA divides by the mean, so a zero mean stops the calculation before any point of the curve is
  // stored.
  CurvaDuracion cero = CalcularCurvaDuracion(std::vector<double>{0, 0, 0});
  EXPECT_EQ(cero.fallo, FalloCurvaDuracion::MediaNula);
  EXPECT_EQ(cero.Qs.size(), 3u);  // sorted before the mean failed
  EXPECT_EQ(cero.M(), 0);
  // Neither value is zero, but their sum is: the refusal looks at the mean and not at the single
  // flows.
  CurvaDuracion suma0 = CalcularCurvaDuracion(std::vector<double>{2, -2});
  EXPECT_EQ(suma0.fallo, FalloCurvaDuracion::MediaNula);
  // Each value is finite, but adding the two overflows to infinity.
  const double grande = std::numeric_limits<double>::max();
  EXPECT_EQ(CalcularCurvaDuracion(std::vector<double>{grande, grande}).fallo, FalloCurvaDuracion::NoFinito);
  // The capacity limit is inclusive: 3000 values are accepted and 3001 are refused.
  EXPECT_EQ(CalcularCurvaDuracion(std::vector<double>(3001, 1.0)).fallo, FalloCurvaDuracion::Capacidad);
  EXPECT_TRUE(CalcularCurvaDuracion(std::vector<double>(3000, 1.0)).Correcta());

  const std::vector<double> q = {5, 3, 3, 2, 1, 1, 1};
  CurvaDuracion c = CalcularCurvaDuracion(q);
  // 14.0 lies just below the first tabulated P, 14.2857, and 100.0001 just above the last, so
  // there is no extrapolation at either end. NaN compares false with everything and would slip
  // through a plain "below or above the range" test.
  for (double p : {0.0, -5.0, 100.0001, 14.0, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_FALSE(CaudalDeProbabilidad(c.QC, c.P, p)) << p;
  // P(1) itself is tabulated.
  EXPECT_EQ(*CaudalDeProbabilidad(c.QC, c.P, c.P[0]), 5.0);
  // No curve: nothing.
  EXPECT_FALSE(CaudalDeProbabilidad({}, {}, 50));
}

TEST(VariacionEstacional, WholeYears) {
  // Zero is refused although it is divisible by 12, so a remainder test alone is not enough.
  for (int n : {0, 1, 11, 13, 23}) EXPECT_FALSE(AniosCompletos(n)) << n;
  for (int n : {12, 24, 1500}) EXPECT_TRUE(AniosCompletos(n)) << n;
}

TEST(VariacionEstacional, DeviatesOfTheSixProbabilities) {
  // These are the deviates that NormalInversa gives for 0.30 down to 0.05 in steps of 0.05. They
  // fall as f grows, and so do the flows.
  const double z[6] = {-0.524002, -0.674189, -0.841457, -1.036431, -1.281729, -1.645211};
  for (int f = 0; f < 6; ++f) {
    // With m = 0, s = 1 the value is exp(z).
    auto q = CalcularQ(kProbabilidadesEstacionales[f], 0.0, 1.0);
    ASSERT_TRUE(q);
    EXPECT_NEAR(std::log(*q), z[f], 5e-7) << f;
  }
  // With s = 0 the deviate drops out and exp(m) remains. At 0 and 1 the normal deviate is
  // infinite, so there is no value to return.
  EXPECT_DOUBLE_EQ(*CalcularQ(0.9, std::log(7.0), 0.0), 7.0);
  EXPECT_FALSE(CalcularQ(0.0, 0, 1));
  EXPECT_FALSE(CalcularQ(1.0, 0, 1));
}

TEST(VariacionEstacional, TwoYearsOfTenAndAThousandInJanuary) {
  std::vector<double> X(24, 5.0);
  // Indices 0 and 12 are the same month of two consecutive years. The logarithms average (ln 10 +
  // ln 1000)/2 = 4.605170, and with divisor N - 1 = 1 their deviation is 3.256347. The first
  // figure is then exp(4.605170 - 0.524002 * 3.256347) = 18.15.
  X[0] = 10;
  X[12] = 1000;
  VariacionEstacional v = CalcularVariacionEstacional(SeriesMensuales(X));
  ASSERT_TRUE(v.Correcta());
  EXPECT_EQ(v.N, 2);
  EXPECT_NEAR(v.m[0], 4.605170, 5e-7);
  EXPECT_NEAR(v.s[0], 3.256347, 5e-7);
  const char* enero[6] = {"18.15", "11.13", "6.46", "3.42", "1.54", "0.47"};
  for (int f = 0; f < 6; ++f) {
    EXPECT_EQ(FormatoMascara(v.Q[f][0], "#####0.0#"), enero[f]) << f;
    // A month of equal values gives that value in every column.
    EXPECT_EQ(FormatoMascara(v.Q[f][5], "#####0.0#"), "5.0");
  }
}

TEST(VariacionEstacional, ThreeYearsAgainstAnIndependentComputation) {
  const std::vector<double> X = {12.5, 8.0, 30.2, 45.0, 60.1, 20.0, 5.5, 3.2, 2.0, 1.5, 4.0, 9.9,
                                 15.0, 6.5, 25.0, 50.5, 70.0, 18.0, 6.0, 2.8, 2.5, 1.2, 3.0, 11.0,
                                 10.0, 9.5, 40.0, 38.0, 55.0, 25.0, 4.5, 3.5, 1.8, 1.8, 5.0, 8.5};
  const double q70[12] = {11.0862960870, 7.1559052671, 27.5115501910, 41.0088709207,
                          57.5907382208, 19.0506303465, 4.9015558453, 2.9732956727,
                          1.9050630346, 1.3303555304, 3.4232457375, 9.1057473411};
  const double q95[12] = {8.8288113865, 5.7827485792, 21.1035185938, 34.9323268739,
                          50.2292134659, 15.7846013973, 4.1542597117, 2.6215626616,
                          1.5784601397, 1.0594573664, 2.5688466308, 7.8739794452};
  VariacionEstacional v = CalcularVariacionEstacional(SeriesMensuales(X));
  ASSERT_TRUE(v.Correcta());
  EXPECT_EQ(v.N, 3);
  for (int k = 0; k < 12; ++k) {
    EXPECT_NEAR(v.Q[0][k], q70[k], 1e-9) << k;
    EXPECT_NEAR(v.Q[5][k], q95[k], 1e-9) << k;
    // Only the first and last probabilities have reference figures; this strict decrease holds the
    // four between them. It needs s > 0 in each month, which these data give.
    for (int f = 1; f < 6; ++f) EXPECT_LT(v.Q[f][k], v.Q[f - 1][k]);
  }
}

TEST(VariacionEstacional, AMonthWhoseLogarithmsAverageZeroIsComputedLikeAnyOther) {
  // March holds 0.5 and 2: m = 0, s = ln 2 * sqrt 2 = 0.980258.
  std::vector<double> X(24, 3.0);
  // The mean of the logarithms is a legitimate zero here and must not be read as a month without
  // data. The first figure is exp(-0.524002 * 0.980258) = 0.598, which the mask prints as 0.6
  // because its second decimal is optional.
  X[2] = 0.5;
  X[14] = 2.0;
  VariacionEstacional v = CalcularVariacionEstacional(SeriesMensuales(X));
  ASSERT_TRUE(v.Correcta());
  EXPECT_NEAR(v.m[2], 0.0, 1e-15);
  EXPECT_NEAR(v.s[2], 0.980258, 5e-7);
  const char* marzo[6] = {"0.6", "0.52", "0.44", "0.36", "0.28", "0.2"};
  for (int f = 0; f < 6; ++f) EXPECT_EQ(FormatoMascara(v.Q[f][2], "#####0.0#"), marzo[f]) << f;
}

TEST(VariacionEstacional, RefusesNonPositiveValuesAndASingleYear) {
  std::vector<double> X(24, 1.0);
  VariacionEstacional todosUno = CalcularVariacionEstacional(SeriesMensuales(X));
  ASSERT_TRUE(todosUno.Correcta());
  EXPECT_EQ(FormatoMascara(todosUno.Q[3][7], "#####0.0#"), "1.0");
  // One bad value is enough to refuse the whole series, since the method works on logarithms.
  X[17] = 0.0;
  EXPECT_EQ(CalcularVariacionEstacional(SeriesMensuales(X)).fallo, FalloVariacion::ValorNoPositivo);
  X[17] = -3.0;
  EXPECT_EQ(CalcularVariacionEstacional(SeriesMensuales(X)).fallo, FalloVariacion::ValorNoPositivo);
  // A single year leaves N - 1 = 0 as the divisor of the deviation.
  EXPECT_EQ(CalcularVariacionEstacional(SeriesMensuales(std::vector<double>(12, 2.0))).fallo,
            FalloVariacion::NoCalculable);
}

// A non-negative number carries a blank where the minus sign would stand, and the zero before the
// decimal point is dropped. Zero itself keeps its digit.
TEST(VariacionEstacional, ReportNumberText) {
  EXPECT_EQ(TextoNumeroReporte(12.5), " 12.5");
  EXPECT_EQ(TextoNumeroReporte(0.75), " .75");
  EXPECT_EQ(TextoNumeroReporte(-3.2), "-3.2");
  EXPECT_EQ(TextoNumeroReporte(-0.5), "-.5");
  EXPECT_EQ(TextoNumeroReporte(0.0), " 0");
  EXPECT_EQ(TextoNumeroReporte(100), " 100");
}
