/*
 * Checks the fit of I = K·T^m·D^n to trios of return period, duration and intensity, and the
 * tables and single intensities computed from such an equation. The fit is linear least squares on
 * the logarithms, so it needs positive data and return periods that vary. Its tests go from an
 * exact law to noisy data and then to trios that must be refused with a given failure. The table
 * tests start from known equations and do not depend on the fit.
 */
#include "core/precipitation/AjusteIDT.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace pluvi;

namespace {
// Gives four decimals in the equation's text, as in 300.0000.
constexpr const char* kMascara = "#####0.##00";
}

TEST(AjustarEcuacionIDT, ExactPowerLawGivesItsCoefficientsAndPerfectFit) {
  // Two return periods crossed with two durations let the fit tell m from n. With four trios and
  // three coefficients, one degree of freedom is left for Se.
  const std::vector<double> T = {5, 5, 50, 50}, D = {10, 60, 10, 60};
  std::vector<double> I;
  for (int i = 0; i < 4; ++i) I.push_back(300 * std::pow(T[i], 0.2) * std::pow(D[i], -0.6));
  const auto res = AjustarEcuacionIDT(T, D, I, kMascara);
  ASSERT_TRUE(res.ajuste);
  const auto& a = *res.ajuste;
  EXPECT_NEAR(a.ecuacion.K, 300, 1e-9);
  EXPECT_NEAR(a.ecuacion.m, 0.2, 1e-12);
  EXPECT_NEAR(a.ecuacion.n, -0.6, 1e-12);
  EXPECT_NEAR(a.r, 1, 1e-12);
  EXPECT_NEAR(a.r2, 1, 1e-12);
  EXPECT_NEAR(a.se, 0, 1e-9);  // four trios: Se divides by 1
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(a.ajustadas[i], I[i], 1e-9);
  EXPECT_EQ(a.texto, "Imáx = 300.0000*T^(0.2000) *D^(-0.6000)");
}

TEST(AjustarEcuacionIDT, NoisyTriosMatchAnIndependentLeastSquaresFit) {
  // Reference: numpy.linalg.lstsq on the logarithms; Se on the intensities.
  const std::vector<double> T = {2, 5, 10, 25, 2, 5, 10, 25, 50};
  const std::vector<double> D = {10, 10, 30, 60, 120, 30, 60, 10, 90};
  const std::vector<double> I = {80, 110, 75, 52, 22, 58, 49, 150, 55};
  const auto res = AjustarEcuacionIDT(T, D, I, "0.##00");
  ASSERT_TRUE(res.ajuste);
  const auto& a = *res.ajuste;
  EXPECT_NEAR(a.ecuacion.K, 253.4507859764722, 1e-9);
  EXPECT_NEAR(a.ecuacion.m, 0.22950328560154237, 1e-12);
  EXPECT_NEAR(a.ecuacion.n, -0.5416869247575253, 1e-12);
  EXPECT_NEAR(a.r2, 0.9878402987620308, 1e-12);
  EXPECT_NEAR(a.r, 0.9939015538583441, 1e-12);
  EXPECT_NEAR(a.se, 4.865521920660884, 1e-9);
  // The shorter mask gives four decimals too.
  EXPECT_EQ(a.texto, "Imáx = 253.4508*T^(0.2295) *D^(-0.5417)");
}

TEST(AjustarEcuacionIDT, UnusableTriosAreRefusedWithTheirOwnFailure) {
  struct Caso {
    const char* nombre;
    std::vector<double> T, D, I;
    FalloIDT fallo;
  };
  // Three trios would leave Se a divisor of 0. A zero or negative value has no usable logarithm.
  // Equal intensities leave no variation to explain, so the correlation becomes 0/0. With a single
  // return period, ln T is constant and cannot be told apart from ln K, hence the separate
  // failure.
  const std::vector<Caso> casos = {
      {"three trios", {5, 10, 50}, {10, 20, 30}, {90, 80, 70}, FalloIDT::Aritmetica},
      {"empty intensity reads 0", {5, 10, 50, 20}, {10, 20, 30, 60}, {90, 80, 0, 40},
       FalloIDT::Aritmetica},
      {"negative duration", {5, 10, 50, 20}, {10, -20, 30, 60}, {90, 80, 70, 40},
       FalloIDT::Aritmetica},
      {"not a number", {5, 10, NAN, 20}, {10, 20, 30, 60}, {90, 80, 70, 40}, FalloIDT::Aritmetica},
      // One return period for every trio: m has no meaning and is never shown,
      // however the rounding of the sums falls.
      {"one return period", {7, 7, 7, 7, 7}, {10, 20, 30, 60, 120}, {90, 70, 55, 40, 25},
       FalloIDT::InfinitasSoluciones},
      {"one return period, awkward value", {2.3, 2.3, 2.3, 2.3, 2.3, 2.3},
       {20, 30, 60, 120, 180, 240}, {103, 76, 45.2, 26.9, 19.8, 16},
       FalloIDT::InfinitasSoluciones},
      {"every intensity equal", {5, 10, 20, 50}, {10, 20, 30, 60}, {40, 40, 40, 40},
       FalloIDT::Aritmetica},
  };
  for (const auto& c : casos) {
    const auto res = AjustarEcuacionIDT(c.T, c.D, c.I, kMascara);
    EXPECT_FALSE(res.ajuste) << c.nombre;
    EXPECT_EQ(res.fallo, c.fallo) << c.nombre;
  }
}

TEST(TablaIDT, StandardTableAndDesignIntensityOfKnownEquations) {
  // Values by hand: 300·T^0.2·60^−0.6 and 400·T^0.2·D^−0.7.
  const auto t = CalcularTablaIDT({300, 0.2, -0.6});
  ASSERT_TRUE(t);
  // The durations tested fit 10·(i + 1) minutes, so index 5 is the 60 used below.
  EXPECT_EQ(t->duraciones[0], 10);
  EXPECT_EQ(t->duraciones[11], 120);
  EXPECT_EQ(t->duraciones[5], 60);
  // The columns are the return periods 5, 10, 20 and 50: 300·5^0.2·60^−0.6 = 35.48 comes first.
  EXPECT_EQ(t->textos[5], (std::array<std::string, 4>{"35.48", "40.76", "46.82", "56.24"}));
  EXPECT_EQ(TextoIntensidadDiseno({300, 0.2, -0.6}, 5, 60), "35.48");

  const EcuacionIDT e{400, 0.2, -0.7};
  // Row 0 and column 1 are D = 10 and T = 10, so the value is 400·10^(0.2 − 0.7) = 126.49.
  EXPECT_EQ(CalcularTablaIDT(e)->textos[0][1], "126.49");
  EXPECT_EQ(TextoIntensidadDiseno(e, 5, 60), "31.42");
  // A return period under a year is accepted here, unlike in the design floods; zero, negative and
  // NaN values are not.
  EXPECT_TRUE(TextoIntensidadDiseno(e, 0.5, 60));
  for (auto [T, D] : {std::pair{0.0, 60.0}, {5.0, 0.0}, {-1.0, 10.0}, {5.0, NAN}})
    EXPECT_FALSE(TextoIntensidadDiseno(e, T, D)) << T << " " << D;
  // An intensity past the double range has no text and no table.
  EXPECT_FALSE(TextoIntensidadDiseno({1e300, 50, 0}, 1e10, 10));
  // Even the smallest return period overflows, as 5^300 is about 1e209 and K is 1e300.
  EXPECT_FALSE(CalcularTablaIDT({1e300, 300, 0}));
}
