#include "core/regression/TextoCoeficiente.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace pluvi;

TEST(TextoCoeficiente, MaskWhileItShowsADigitOtherwiseScientific) {
  struct Caso {
    double v;
    const char* mascara;
    double cero;
    std::string texto;
  };
  const Caso casos[] = {
      {1.5, "#####0.##00", 0, "1.5000"},
      {-2.25, "#0.0######", 0, "-2.25"},
      {0.00005, "#####0.##00", 0, "0.0001"},  // rounds to a digit it shows
      {0.00004, "#####0.##00", 0, "4.000000E-05"},
      {-0.00004, "#####0.##00", 0, "-4.000000E-05"},
      {4.149465899e-48, "#0.0######", 0, "4.149466E-48"},
      {0.0, "#####0.##00", 0, "0.0000"},
      {-0.0, "#0.0####", 0, "0.0"},
      // 15 digits before the point still take the mask, 16 do not.
      {123456789012345.0, "#####0.##00", 0, "123456789012345.0000"},
      {1234567890123456.0, "#####0.##00", 0, "1.234568E+15"},
      {-1e300, "#0.0####", 0, "-1.000000E+300"},
      // Rounding noise of an exact fit is 0 (at or below its size for 0).
      {3.552714e-15, "#####0.##00", 1e-10, "0.0000"},
      {-2.3e-16, "#0.0######", 1e-10, "0.0"},
      {3.552714e-6, "#####0.##00", 1e-10, "3.552714E-06"},
      {9.9999996e-7, "#0.0####", 0, "1.000000E-06"},
  };
  for (const auto& c : casos) EXPECT_EQ(TextoCoeficiente(c.v, c.mascara, c.cero), c.texto) << c.v;
  EXPECT_EQ(TextoCoeficiente(std::nan(""), "#0.0"), "");
  EXPECT_EQ(TextoCoeficiente(INFINITY, "#0.0"), "");
}

TEST(TextoCoeficiente, FactorsKeptAsLogarithmsAreWrittenFromThemPastTheDoubleRange) {
  // ln a of the growth fits over calendar years, of the potential multiple
  // fit, and of date numbers as X (mpmath, 60 digits).
  struct Caso {
    double ln;
    std::string texto;
  };
  const Caso casos[] = {
      {-109.10110483681759678, "4.149466E-48"},
      {-863.39882260418424538, "1.073138E-375"},
      {544.03362674984705002, "1.865529E+236"},
      {-1918569.5492231830825, "6.786170E-833225"},
      {std::log(2.0), "2.0000"},
      {0, "1.0000"},
      {-1e-17, "1.0000"},
      // 9.9999996E-400 rounds up to the next power of ten.
      {std::log(9.9999996) - 400 * std::log(10.0), "1.000000E-399"},
  };
  for (const auto& c : casos) EXPECT_EQ(TextoFactor(c.ln, "#####0.##00"), c.texto) << c.ln;
  EXPECT_EQ(TextoFactor(std::nan(""), "#0.0"), "");
  // 10^(1e15) and beyond: a double holds log10 a to no better than a tenth
  // (and at 10^(±4.3e20) not even the exponent as a whole number).
  EXPECT_EQ(TextoFactor(1e15 * std::log(10.0), "#0.0"), "");
  EXPECT_EQ(TextoFactor(-1e21, "#0.0"), "");
  EXPECT_EQ(TextoFactor(1e300, "#0.0"), "");
  // 10^(9.9e7 + 0.5) still has its digits: 10^0.5 = 3.16227766…
  EXPECT_EQ(TextoFactor((99'000'000.5) * std::log(10.0), "#0.0"), "3.162278E+99000000");
}

TEST(TextoCoeficiente, OnlyTheDigitsTheErrorLeavesKnownAreWritten) {
  // A digit is written when the error is at most half a unit of it.
  struct Caso {
    double v;
    const char* mascara;
    double error;
    std::string texto;
  };
  const Caso casos[] = {
      // Fewer of the mask's optional decimals.
      {-7790766309107.3516, "#0.0####", 5e-3, "-7790766309107.35"},
      {-7790766309107.3516, "#0.0####", 0.02, "-7790766309107.4"},
      {1.23456789, "#0.0######", 4e-6, "1.23457"},
      // Only the decimals that are not known go, also those the mask
      // writes always; whole digits not all known: scientific form with
      // every digit that is.
      {-7790766309107.3516, "#0.0####", 0.3, "-7790766309107"},
      {123.456, "#####0.##00", 0.3, "123"},
      {199894.57203911734, "#####0.##00", 4e-5, "199894.5720"},
      {519699553458.5384, "#####0.##00", 1e-3, "519699553458.54"},
      {519699553458.5384, "#####0.##00", 30, "5.196995535E+11"},
      // A value within its error of 0 is 0, to the decimals that error leaves known.
      {0.004, "#####0.##00", 0.01, "0.0"},
      // No error: the mask as always.
      {1.5, "#####0.##00", 0, "1.5000"},
  };
  for (const auto& c : casos) EXPECT_EQ(TextoCoeficiente(c.v, c.mascara, 0, c.error), c.texto) << c.v;
}

TEST(TextoCoeficiente, AFactorFromALargeLogarithmShowsTheDigitsItsErrorLeaves) {
  // ln a = −32609602848.943685 (a = 4.43810333E-14162170575, mpmath): a
  // double holds it to 3.8e-6; with an error of 1e-5 in ln a, a is known to
  // a part in 6e4: four digits.
  EXPECT_EQ(TextoFactor(-32609602848.943685, "#0.0######", 1e-5), "4.438E-14162170575");
  // The same logarithm with no error of its own keeps five digits (its own
  // rounding, 7e-6 of a, leaves no more).
  EXPECT_EQ(TextoFactor(-32609602848.943685, "#0.0######"), "4.4381E-14162170575");
  // ln a = −10769872001659.105 (a = 1.32253590E-4677295981125) known to
  // 5e-3: one digit after the point.
  EXPECT_EQ(TextoFactor(-10769872001659.105, "#####0.##00", 5e-3), "1.3E-4677295981125");
  // Not even the first digit known: refused.
  EXPECT_EQ(TextoFactor(-10769872001659.105, "#####0.##00", 0.5), "");
  EXPECT_EQ(TextoFactor(std::log(2.0), "#####0.##00", 0.6), "");
  // Inside the double range the mask keeps what it can: 2 known to 2e-3.
  EXPECT_EQ(TextoFactor(std::log(2.0), "#####0.##00", 1e-3), "2.00");
  EXPECT_EQ(TextoFactor(std::log(2.0), "#0.0######", 1e-3), "2.0");
  // 9.99999996E-400 to five digits rounds up to the next power of ten.
  EXPECT_EQ(TextoFactor(std::log(9.99999996) - 400 * std::log(10.0), "#0.0", 1e-6), "1.0000E-399");
}

TEST(TextoCoeficiente, ZeroAndUnknownFactorsUnderAnyError) {
  // 0 is 0 however large its error (0 has no order of magnitude to count
  // digits from), with only the decimals the error leaves known, also when
  // those are fewer than the mask's fixed ones.
  EXPECT_EQ(TextoCoeficiente(0.0, "#####0.##00", 0, 1e-6), "0.0000");
  EXPECT_EQ(TextoCoeficiente(0.0, "#####0.##00", 0, 0.01), "0.0");
  EXPECT_EQ(TextoCoeficiente(0.0, "#####0.##00", 0, 1e6), "0");
  EXPECT_EQ(TextoCoeficiente(-0.0, "#0.0####", 0, 0.3), "0");
  // A factor whose logarithm's error is unbounded has no digit known.
  EXPECT_EQ(TextoFactor(1.0, "#####0.##00", std::numeric_limits<double>::infinity()), "");
}
