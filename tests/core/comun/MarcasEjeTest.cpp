#include "core/comun/MarcasEje.h"

#include <gtest/gtest.h>

using namespace pluvi;

TEST(MarcasEje, RoundNumbersAreOneTwoOrFiveTimesAPowerOfTen) {
  EXPECT_DOUBLE_EQ(NumeroRedondo(7.3, true), 10.0);
  EXPECT_DOUBLE_EQ(NumeroRedondo(7.3, false), 10.0);
  EXPECT_DOUBLE_EQ(NumeroRedondo(2.5, false), 2.0);
  EXPECT_DOUBLE_EQ(NumeroRedondo(200.0, true), 200.0);
  EXPECT_DOUBLE_EQ(NumeroRedondo(340.0, true), 500.0);
  EXPECT_DOUBLE_EQ(NumeroRedondo(6.9, false), 5.0);
}

TEST(MarcasEje, TicksTakeInTheRangeAtARoundStep) {
  struct Caso {
    double min, max;
    int pedidas;
    MarcasEje esperadas;
  };
  // By hand: 0..7.3 spans 7.3 -> 10, over 5 steps 2; 0..8 in 5 ticks.
  // 1995..2023 spans 28 -> 50, over 5 steps 10; 1990..2030.
  // -0.3..0.7 spans 1 -> 1, over 2 steps 0.5; -0.5..1 in 4 ticks.
  const Caso casos[] = {
      {0.0, 7.3, 6, {0.0, 8.0, 5}},
      {1995.0, 2023.0, 6, {1990.0, 2030.0, 5}},
      {-0.3, 0.7, 3, {-0.5, 1.0, 4}},
      {5.0, 5.0, 6, {5.0, 5.0, 6}},  // an empty range stays as it is
      {0.0, 1.0, 1, {0.0, 1.0, 2}},  // at least two ticks
  };
  for (const Caso& c : casos) {
    const MarcasEje m = MarcasRedondas(c.min, c.max, c.pedidas);
    EXPECT_DOUBLE_EQ(m.min, c.esperadas.min) << c.min << ".." << c.max;
    EXPECT_DOUBLE_EQ(m.max, c.esperadas.max) << c.min << ".." << c.max;
    EXPECT_EQ(m.n, c.esperadas.n) << c.min << ".." << c.max;
  }
}

TEST(MarcasEje, LabelsTakeTheDecimalsTheirTicksNeed) {
  EXPECT_EQ(DecimalesMarcas({0.0, 8.0, 5}), 0);
  EXPECT_EQ(DecimalesMarcas({1990.0, 2030.0, 5}), 0);
  EXPECT_EQ(DecimalesMarcas({-0.5, 1.0, 4}), 1);
  EXPECT_EQ(DecimalesMarcas({0.0, 1.0, 5}), 2);        // 0.25
  EXPECT_EQ(DecimalesMarcas({0.0, 0.1234567, 2}), -1);  // seven decimals
  EXPECT_EQ(DecimalesMarcas({0.0, 2e6, 3}), 0);        // 2000000, not 2e+06
  EXPECT_EQ(DecimalesMarcas({0.0, 2e15, 3}), -1);      // exponent form
  EXPECT_EQ(DecimalesMarcas({1.0, 1.0, 2}), -1);       // no step
  EXPECT_EQ(DecimalesMarcas({0.0, 1e-5, 6}), 6);       // 0.000002
  EXPECT_EQ(DecimalesMarcas({0.0, 1e-7, 6}), -1);      // steps of 2e-08, not six "0"
}
