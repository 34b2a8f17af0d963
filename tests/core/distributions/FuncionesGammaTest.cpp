#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "core/distributions/FuncionesGamma.h"
#include "core/distributions/NormalAcumulada.h"

using namespace pluvi;

TEST(GammaCompleta, ValoresConocidos) {
  struct { double x, g, tol; } casos[] = {
      {1, 1, 1e-12},           {2, 1, 1e-12},          {5, 24, 1e-9},
      {0.5, 1.7724539, 1e-7},  {2.5, 1.3293404, 1e-7}, {0.1, 9.5135077, 1e-7},
      {-0.5, -3.5449077, 1e-7},
  };
  for (auto c : casos) {
    auto g = gammacompleta(c.x);
    ASSERT_TRUE(g) << c.x;
    EXPECT_NEAR(*g, c.g, c.tol) << c.x;
  }
}

TEST(GammaCompleta, FueraDelDominioFalla) {
  for (double x : {0.0, -1.0, -3.0, -9.0, -10.0, -12.5, 170.0, 200.0}) EXPECT_FALSE(gammacompleta(x)) << x;
  EXPECT_TRUE(gammacompleta(160.0));
}

TEST(GammaCompleta, LogaritmoCoincideYSigueMasAlla) {
  for (double x : {0.3, 1.0, 4.5, 50.0, 150.0}) {
    EXPECT_NEAR(*LnGammaCompleta(x), std::lgamma(x), 1e-9 * std::max(1.0, std::lgamma(x))) << x;
  }
  EXPECT_NEAR(*LnGammaCompleta(5000.0), std::lgamma(5000.0), 1e-6);
  EXPECT_FALSE(LnGammaCompleta(0.0));
}

TEST(GammaAcumulada, ValoresConocidos) {
  struct { double g, y, p; } casos[] = {
      {1, 1, 0.6321206}, {2, 2, 0.5939941}, {0.5, 0.5, 0.6826895},
      {3, 1, 0.0803014}, {5, 8, 0.9003676}, {1, 0.001, 0.0009995},
  };
  for (auto c : casos) {
    auto p = gammaacumulada(c.g, c.y, *gammacompleta(c.g));
    ASSERT_TRUE(p) << c.g << " " << c.y;
    EXPECT_NEAR(*p, c.p, 5e-7) << c.g << " " << c.y;
  }
}

TEST(GammaAcumulada, FueraDelDominioFalla) {
  EXPECT_FALSE(gammaacumulada(1, 0, 1));
  EXPECT_FALSE(gammaacumulada(1, -1, 1));
  EXPECT_FALSE(gammaacumulada(0, 1, 1));
  EXPECT_FALSE(gammaacumulada(-2, 1, 1));
}

// Far in the tails the stated series overflows (its product of shapes) or
// underflows (e^-y); the result must still be the right probability.
TEST(GammaAcumulada, ColasExtremasDanValorCorrectoSinColgarse) {
  const double g1 = *gammacompleta(1.0);
  EXPECT_NEAR(*gammaacumulada(1, 300, g1), 1.0, 1e-15);
  EXPECT_NEAR(*gammaacumulada(1, 1000, g1), 1.0, 1e-15);
  EXPECT_NEAR(*gammaacumulada(1, 1e6, g1), 1.0, 1e-15);
  // P(1, y) = 1 − e^-y exactly; P(0.05, y) tiny shapes.
  EXPECT_NEAR(*gammaacumulada(1, 200, g1), 1.0, 1e-15);
  const double g05 = *gammacompleta(0.05);
  EXPECT_NEAR(*gammaacumulada(0.05, 500, g05), 1.0, 1e-12);
  // Large shape near its mean: P(150, 150) ≈ 0.5 + 1/(3√(2π·150)) = 0.510858.
  const double g150 = *gammacompleta(150.0);
  EXPECT_NEAR(*gammaacumulada(150, 150, g150), 0.5108597, 2e-6);
}

TEST(FuncionGamma, FormasGrandesSeEvaluanEnLogaritmos) {
  auto f = FuncionGamma::Crear(2000.0);
  ASSERT_TRUE(f);
  // Wilson-Hilferty is accurate to ~1e-5 at this shape.
  const double y = 2000.0 + 1.0 * std::sqrt(2000.0);
  const double wh = NormalAcumulada((std::cbrt(y / 2000.0) - (1 - 1.0 / 18000.0)) / std::sqrt(1.0 / 18000.0));
  EXPECT_NEAR(*f->Acumulada(y), wh, 2e-4);
  EXPECT_NEAR(*f->Acumulada(2000.0), 0.5 + 1.0 / (3 * std::sqrt(2 * 3.14159265358979 * 2000.0)), 1e-5);
  auto inv = f->Inversa(0.9);
  ASSERT_TRUE(inv);
  EXPECT_NEAR(*f->Acumulada(*inv), 0.9, 1e-4);
}

// The iteration's own answers where they are accurate. At (3, 0.999) it stops
// at 11.17190, whose exceedance probability 0.0010489 is 5 % off; the exact
// quantile (scipy.special.gammainccinv(3, 0.001)) stands there instead.
TEST(GammaInversa, ValoresConocidos) {
  struct { double a, p, y, tol; } casos[] = {
      {1, 0.5, 0.69321, 1e-5},   {1, 0.9, 2.30210, 1e-5},  {2, 0.5, 1.67844, 1e-5},
      {2, 0.99, 6.63324, 1e-5},  {3, 0.999, 11.2288722, 1e-6}, {0.5, 0.1, 0.0079011, 1e-7},
      {4, 0.8, 5.51479, 1e-5},
  };
  for (auto c : casos) {
    auto y = Gammainversa(c.a, c.p);
    ASSERT_TRUE(y) << c.a << " " << c.p;
    EXPECT_NEAR(*y, c.y, c.tol) << c.a << " " << c.p;
  }
}

TEST(GammaInversa, FallaFueraDelDominio) {
  EXPECT_FALSE(Gammainversa(2, 0));
  EXPECT_FALSE(Gammainversa(2, 1));
  EXPECT_FALSE(Gammainversa(2, -0.5));
  EXPECT_FALSE(Gammainversa(0, 0.5));
  EXPECT_FALSE(GammainversaCola(2, 1, 0));
}

// Quantiles where the iteration stops far off in the tail, or never settles
// (large shapes, the cube-root step at γ = 25): the answer is accurate in the
// probability of the smaller tail. References: scipy.special.gammaincinv and
// gammainccinv.
TEST(GammaInversa, ExactaEnLasColasYConFormasGrandes) {
  struct { double a, p, y; } casos[] = {
      {2.5, 0.999, 10.25750283},   {2.5, 0.999999, 17.94409344}, {50, 0.9999, 80.65932848},
      {300, 0.5, 299.6667326},     {300, 0.999999, 389.6423026}, {2025, 0.99, 2131.153939},
      {0.8, 0.001, 0.0001627234312}, {0.8, 0.5, 0.5013512264},   {25, 0.2, 20.72460534},
  };
  for (auto c : casos) {
    const double q = 1.0 - c.p;
    const auto y = GammainversaCola(c.a, c.p, q);
    ASSERT_TRUE(y) << c.a << " " << c.p;
    // The iteration's answer may stand where its tail probability is within
    // 1 %; that moves y by far less than 0.1 % at these shapes.
    EXPECT_NEAR(*y, c.y, 1e-3 * c.y) << c.a << " " << c.p;
    const double cola = c.p <= 0.5 ? *GammaInferiorExacta(c.a, *y) : *GammaSuperiorExacta(c.a, *y);
    EXPECT_NEAR(cola, std::min(c.p, q), 0.01 * std::min(c.p, q)) << c.a << " " << c.p;
  }
  // One in a million years keeps its digits through the upper tail.
  EXPECT_NEAR(*GammainversaCola(300, 1 - 1e-6, 1e-6), 389.6423026, 1e-6);
  // Design values never fall as the return period grows.
  double anterior = 0;
  for (double T : {2.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6, 1e8}) {
    const auto y = GammainversaCola(460, 1 - 1 / T, 1 / T);
    ASSERT_TRUE(y) << T;
    EXPECT_GT(*y, anterior) << T;
    anterior = *y;
  }
}

TEST(NormalAcumulada, Aproximacion26217) {
  EXPECT_NEAR(NormalAcumulada(0), 0.5, 1e-9);
  EXPECT_NEAR(NormalAcumulada(0), 0.5000000005, 1e-10);
  struct { double z, f; } casos[] = {
      {1.0, 0.8413447}, {-1.0, 0.1586553}, {1.959964, 0.975}, {-2.326348, 0.01}, {3.5, 0.9997674},
  };
  for (auto c : casos) EXPECT_NEAR(NormalAcumulada(c.z), c.f, 1e-7) << c.z;
  EXPECT_EQ(NormalAcumulada(40), 1.0);
  EXPECT_EQ(NormalAcumulada(-40), 0.0);
}

// Between y ≈ 570 and y ≈ 745, e^-y over the growing product sinks below the
// normal doubles before the series is complete; the sum must not stop there.
TEST(GammaAcumulada, BandaDondeLosTerminosSeDesvanecen) {
  for (double g : {0.05, 1.0, 5.0, 50.0, 150.0})
    for (double y : {570.0, 600.0, 650.0, 700.0, 740.0}) {
      const auto p = gammaacumulada(g, y, *gammacompleta(g));
      ASSERT_TRUE(p) << g << " " << y;
      EXPECT_NEAR(*p, 1.0, 1e-12) << g << " " << y;
    }
}
