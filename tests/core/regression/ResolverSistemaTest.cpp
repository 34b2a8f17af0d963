#include "core/regression/ResolverSistema.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace pluvi;

TEST(ResolverSistema, ExactPlaneGivesItsCoefficientsAndPerfectFit) {
  // y = 1 + 2·z1 + 3·z2 on independent regressors.
  const std::vector<std::vector<double>> z = {{1, 2, 3, 4, 0}, {2, 1, 5, 3, 7}};
  std::vector<double> y;
  for (int i = 0; i < 5; ++i) y.push_back(1 + 2 * z[0][i] + 3 * z[1][i]);
  const auto s = ResolverSistema(z, y);
  ASSERT_TRUE(s);
  EXPECT_NEAR(s->c[0], 1, 1e-10);
  EXPECT_NEAR(s->c[1], 2, 1e-10);
  EXPECT_NEAR(s->c[2], 3, 1e-10);
  ASSERT_TRUE(s->r2 && s->r);
  EXPECT_NEAR(*s->r2, 1, 1e-12);
  std::vector<double> modelo(y);
  EXPECT_EQ(*ErrorEstandarEstimacion(y, modelo, 3), 0.0);
}

TEST(ResolverSistema, NoisyFitMatchesAnIndependentLeastSquaresSolution) {
  // Reference: numpy.linalg.lstsq on the same data.
  const std::vector<std::vector<double>> z = {{1, 2, 3, 4, 5, 6}, {4, 1, 3, 2, 5, 0}};
  const std::vector<double> y = {1.5, 2.6, 3.1, 5.2, 5.8, 8.7};
  const auto s = ResolverSistema(z, y);
  ASSERT_TRUE(s);
  EXPECT_NEAR(s->c[0], 0.50745921, 1e-8);
  EXPECT_NEAR(s->c[1], 1.3027972, 1e-7);
  EXPECT_NEAR(s->c[2], -0.23356643, 1e-8);
  EXPECT_NEAR(s->media, 26.9 / 6, 1e-14);
  ASSERT_TRUE(s->r2);
  EXPECT_NEAR(*s->r2, 0.97113456988, 1e-10);
}

TEST(ResolverSistema, SingularAndNearSingularSystemsAreRefused) {
  // A regressor that is zero everywhere: its row and column of A vanish.
  EXPECT_FALSE(ResolverSistema(std::vector<std::vector<double>>{{1, 2, 3, 4}, {0, 0, 0, 0}},
                               std::vector<double>{1, 2, 3, 5}));
  // Degree 2 on two distinct X values, at two scales: X² is a combination of
  // 1 and X, exactly or up to rounding.
  for (double e : {1.0, 0.1}) {
    const std::vector<double> x = {e, e, 2 * e, 2 * e};
    std::vector<double> x2;
    for (double v : x) x2.push_back(v * v);
    EXPECT_FALSE(ResolverSistema(std::vector<std::vector<double>>{x, x2},
                                 std::vector<double>{1, 2, 3, 4}))
        << e;
  }
  // Degree 3 on two distinct X values.
  const std::vector<double> x = {1, 1, 2, 2, 2};
  std::vector<double> x2, x3;
  for (double v : x) x2.push_back(v * v), x3.push_back(v * v * v);
  EXPECT_FALSE(ResolverSistema(std::vector<std::vector<double>>{x, x2, x3},
                               std::vector<double>{1, 2, 3, 4, 5}));
}

TEST(ResolverSistema, EveryResponseEqualGivesCoefficientsButNoCorrelation) {
  const auto s = ResolverSistema(std::vector<std::vector<double>>{{1, 2, 3, 4}, {3, 1, 4, 1}},
                                 std::vector<double>{5, 5, 5, 5});
  ASSERT_TRUE(s);
  EXPECT_NEAR(s->c[0], 5, 1e-12);
  EXPECT_FALSE(s->r2);
  EXPECT_FALSE(s->r);
}

TEST(ResolverSistema, StandardErrorAndTolerantRoot) {
  // Least admissible count: n = m + 1 divides by 1.
  const std::vector<double> obs = {1, 2, 3, 4}, mod = {1.5, 2, 3, 4};
  EXPECT_DOUBLE_EQ(*ErrorEstandarEstimacion(obs, mod, 3), 0.5);
  EXPECT_FALSE(ErrorEstandarEstimacion(obs, mod, 4));
  EXPECT_FALSE(ErrorEstandarEstimacion(obs, std::vector<double>{1, 2, 3}, 1));
}

TEST(ResolverSistema, DependenceIsDecidedByRankOnTheScaledColumns) {
  const std::vector<double> z1 = {1, 2, 3, 4, 5, 6}, y = {1.5, 2.6, 3.1, 5.2, 5.8, 8.7};
  // A column that is another up to rounding, or up to a part in 1e12: refused.
  for (double e : {0.0, 1e-12}) {
    std::vector<double> z2;
    for (std::size_t i = 0; i < z1.size(); ++i) z2.push_back(0.1 * z1[i] + 0.3 + (i % 2 ? e : -e));
    EXPECT_FALSE(ResolverSistema(std::vector<std::vector<double>>{z1, z2}, y)) << e;
  }
  // A constant column that is not exactly constant after rounding (the
  // logarithm of one return period, centred): refused.
  const std::vector<double> l(6, std::log(2.3));
  EXPECT_FALSE(ResolverSistema(std::vector<std::vector<double>>{l, z1}, y));
  // Strongly but genuinely correlated columns are answered, with the exact
  // coefficients of y = 2 + z1 − 3·z2 (numpy.linalg.lstsq agrees).
  std::vector<double> z2, yz;
  for (std::size_t i = 0; i < z1.size(); ++i) {
    z2.push_back(z1[i] + (i % 2 ? 1e-3 : -1e-3));
    yz.push_back(2 + z1[i] - 3 * z2.back());
  }
  const auto s = ResolverSistema(std::vector<std::vector<double>>{z1, z2}, yz);
  ASSERT_TRUE(s);
  EXPECT_NEAR(s->c[0], 2, 1e-8);
  EXPECT_NEAR(s->c[1], 1, 1e-8);
  EXPECT_NEAR(s->c[2], -3, 1e-8);
  // Fewer observations than coefficients: no single solution.
  EXPECT_FALSE(ResolverSistema(std::vector<std::vector<double>>{{1, 2}, {3, 1}}, std::vector<double>{1, 2}));
}

TEST(ResolverSistema, LargeNarrowColumnsKeepTheirDigits) {
  // Calendar years and their squares as given: centring keeps what the
  // normal equations would lose. Reference: exact least squares (mpmath).
  std::vector<double> x, x2;
  for (double a : {2001.0, 2002.0, 2003.0, 2004.0, 2005.0}) x.push_back(a), x2.push_back(a * a);
  const std::vector<double> y = {700, 713, 726, 712, 725};
  const auto s = ResolverSistema(std::vector<std::vector<double>>{x, x2}, y);
  ASSERT_TRUE(s);
  EXPECT_NEAR(s->c[2], -1.9285714285714286, 1e-7);
  EXPECT_NEAR(s->ajustados[2], 719.0571428571429, 1e-8);
  ASSERT_TRUE(s->r2);
  EXPECT_NEAR(*s->r2, 0.636816540042346, 1e-9);
}

TEST(ResolverSistema, AColumnIsConstantOnlyAtTheRoundingOfItsValues) {
  // Julian dates an hour apart: a spread of 1.2e-7 of their size, a centred
  // problem with a condition number near 4. Reference: mpmath, 60 digits.
  std::vector<double> x1;
  for (int k = 0; k < 8; ++k) x1.push_back(2460310.5 + k / 24.0);
  const std::vector<double> x2 = {3.1, 2.7, 4.4, 3.9, 5.2, 4.8, 6.1, 5.5};
  const std::vector<double> y = {20.3, 20.9, 24.6, 24.4, 27.9, 27.8, 31.2, 30.4};
  const auto s = ResolverSistema(std::vector<std::vector<double>>{x1, x2}, y);
  ASSERT_TRUE(s);
  EXPECT_NEAR(s->c[1], 18.551145346819110487, 1e-7);
  EXPECT_NEAR(s->c[2], 1.9385948014653615265, 1e-9);
  EXPECT_NEAR(s->c[0], -45641563.10265986339, 2e-2);
  ASSERT_TRUE(s->r2);
  EXPECT_NEAR(*s->r2, 0.997408622507317, 1e-12);

  // Values a few units of the last place apart are constant up to rounding.
  std::vector<double> ruido;
  double v = 2460310.5;
  for (int k = 0; k < 8; ++k) {
    ruido.push_back(v);
    v = std::nextafter(v, 3e6);
  }
  EXPECT_FALSE(ResolverSistema(std::vector<std::vector<double>>{ruido, x2}, y));
  // An exactly constant column, at any size, also.
  for (double c : {2460310.5, 1e-300, 7.0})
    EXPECT_FALSE(ResolverSistema(std::vector<std::vector<double>>{std::vector<double>(8, c), x2}, y)) << c;
}

TEST(ResolverSistema, CoefficientsAtTheRoundingOfAnExactFitCountAsZero) {
  // y = 1 + 2·z1 exactly: the coefficient of z2 is 0 up to rounding, and
  // its size at which it counts as 0 is far below any real term.
  const std::vector<double> z1 = {1, 2, 3, 4, 5}, z2 = {2, 1, 5, 3, 4}, y = {3, 5, 7, 9, 11};
  const auto s = ResolverSistema(std::vector<std::vector<double>>{z1, z2}, y);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->cero.size(), 3u);
  EXPECT_LE(std::fabs(s->c[2]), s->cero[2]);
  EXPECT_LT(s->cero[1], 1e-7);
  EXPECT_LT(s->cero[2], 1e-7);
  EXPECT_GT(std::fabs(s->c[1]), s->cero[1]);
}
