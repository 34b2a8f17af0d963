#include "core/regression/AjustarRecta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace pluvi;

namespace {
using V = std::vector<double>;
}

TEST(AjustarRecta, WorkedExamplesGiveTheirLines) {
  struct Caso {
    V u, v;
    double A, B, r;
  };
  const Caso casos[] = {
      {{1, 3}, {2, 6}, 0, 2, 1},
      {{0, 1, 2}, {5, 3, 1}, 5, -2, -1},
      {{0, 1, 2}, {0, 1, 0}, 1.0 / 3, 0, 0},
  };
  for (const auto& c : casos) {
    const auto l = AjustarRecta(c.u, c.v);
    ASSERT_TRUE(l);
    EXPECT_NEAR(l->A, c.A, 1e-14);
    EXPECT_NEAR(l->B, c.B, 1e-14);
    EXPECT_NEAR(l->r, c.r, 1e-14);
  }
}

TEST(AjustarRecta, NoisyPairsMatchAnIndependentFit) {
  // Reference: numpy.polyfit and numpy.corrcoef on the same pairs.
  const auto l = AjustarRecta(V{1, 2.5, 3.1, 4.8, 6.0}, V{3.2, 4.1, 6.3, 7.7, 10.4});
  ASSERT_TRUE(l);
  EXPECT_NEAR(l->A, 1.3462861610633332, 1e-12);
  EXPECT_NEAR(l->B, 1.4349752410737553, 1e-12);
  EXPECT_NEAR(l->r, 0.9754899254460632, 1e-12);
}

TEST(AjustarRecta, RefusesWhatHasNoLineOrNoCorrelation) {
  EXPECT_FALSE(AjustarRecta(V{1}, V{2}));
  EXPECT_FALSE(AjustarRecta(V{}, V{}));
  EXPECT_FALSE(AjustarRecta(V{1, 2}, V{1}));
  // Every X equal (also where Σu² − n·ū² would leave rounding noise).
  EXPECT_FALSE(AjustarRecta(V{0.1, 0.1, 0.1}, V{1, 2, 3}));
  EXPECT_FALSE(AjustarRecta(V{2, 2}, V{1, 5}));
  // Every Y equal: a line, but no correlation coefficient.
  EXPECT_FALSE(AjustarRecta(V{1, 2, 3}, V{0.7, 0.7, 0.7}));
  // Sums past the double range.
  EXPECT_FALSE(AjustarRecta(V{1e300, 2e300}, V{1, 2}));
}

TEST(AjustarRecta, LargeNarrowUIsFittedOnCentredValues) {
  // Reference: the line through the same doubles in 60-digit arithmetic
  // (mpmath). From raw sums Σu² − n·ū² this gave r = 1.03882.
  V u, v{0.1, 0.9, 2.2, 2.8, 4.1, 5.0, 5.9, 7.2, 8.0, 8.9};
  for (const char* t : {"100000.000", "100000.001", "100000.002", "100000.003", "100000.004", "100000.005",
                        "100000.006", "100000.007", "100000.008", "100000.009"})
    u.push_back(std::stod(t));
  const auto l = AjustarRecta(u, v);
  ASSERT_TRUE(l);
  EXPECT_NEAR(l->B, 994.54545421748406943, 1e-6);
  EXPECT_NEAR(l->A, -99454545.387202950748, 0.05);
  EXPECT_NEAR(l->r, 0.99898109095312049264, 1e-9);
  EXPECT_NEAR(l->mediaU, 100000.0045, 1e-9);
  EXPECT_NEAR(l->mediaV, 4.51, 1e-12);
  // The centred form gives the data's own scale back.
  EXPECT_NEAR(l->mediaV + l->B * (100000.009 - l->mediaU), 8.985454545, 2e-6);
}

TEST(AjustarRecta, CorrelationStaysWithinOneOnExactLinesAtAnySize) {
  for (double base : {0.0, 1e-8, 1e6, 2460310.5, 1e10, 1e14}) {
    for (double pendiente : {1.0, -3.0, 1e-6}) {
      V u, v;
      for (int k = 0; k < 9; ++k) {
        u.push_back(base + 0.25 * k);
        v.push_back(5 + pendiente * 0.25 * k);
      }
      const auto l = AjustarRecta(u, v);
      ASSERT_TRUE(l) << base << " " << pendiente;
      EXPECT_LE(std::fabs(l->r), 1.0);
      EXPECT_NEAR(std::fabs(l->r), 1.0, 1e-12) << base << " " << pendiente;
      EXPECT_NEAR(l->B, pendiente, 1e-9 * std::fabs(pendiente)) << base;
    }
  }
}

TEST(AjustarRecta, SecondsApartAtAJulianDateGoThroughTheExactMeans) {
  // Julian dates one second apart, typed with 8 decimals: the mean as a
  // double is 1.4e-10 from the exact mean of the doubles, which the slope of
  // 3.2e6 turned into 4e-4 in every value and 137 in A. Reference: the line
  // through the same doubles in 60-digit arithmetic (mpmath).
  V u;
  for (const char* t : {"2451545.00000000", "2451545.00001157", "2451545.00002315", "2451545.00003472",
                        "2451545.00004630", "2451545.00005787", "2451545.00006944", "2451545.00008102",
                        "2451545.00009259", "2451545.00010417"})
    u.push_back(std::stod(t));
  const V v{100.2, 135.1, 171.3, 210.8, 246.0, 282.4, 320.9, 355.7, 393.2, 430.6};
  const auto l = AjustarRecta(u, v);
  ASSERT_TRUE(l);
  EXPECT_NEAR(l->A, -7790766309107.3502568354228, 0.05);
  EXPECT_NEAR(l->B, 3177900.5929756360966969816, 1e-7);
  EXPECT_NEAR(l->r, 0.99996320907125543360, 1e-12);
  // The line at u[4], through the centred form: 246.24160588691834227.
  EXPECT_NEAR(l->mediaV + l->B * ((u[4] - l->mediaU) - l->restoU), 246.24160588691834227, 1e-8);
  // The error bounds cover what is left, and are not far above it.
  EXPECT_GE(l->errorA, std::fabs(l->A - -7790766309107.3502568354228));
  EXPECT_LT(l->errorA, 0.05);
  EXPECT_GE(l->errorB, std::fabs(l->B - 3177900.5929756360966969816));
}
