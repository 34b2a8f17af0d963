#include "core/regression/AjustarRecta.h"

#include <gtest/gtest.h>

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
