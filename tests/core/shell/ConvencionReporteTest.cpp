/*
 * Checks report text layout: a pad computed from the text's length in characters and the field
 * width goes on both sides of the text, and dash rules have a bounded length.
 */
#include <gtest/gtest.h>

#include "core/shell/ConvencionReporte.h"

using namespace pluvi;

TEST(ConvencionReporte, PadOfTheCentringRuleForWidth12) {
  // k = (W - L) / 2 to the nearest whole number, halves to the even one.
  struct Caso {
    const char* texto;
    int k;
  } casos[] = {{"1.5", 4},          // 9 / 2 = 4.5 -> 4
               {"123.456", 2},      // 5 / 2 = 2.5 -> 2
               {"0.33333333", 1},   // 2 / 2 = 1
               {"-1234.12345678", 0},  // longer than the field
               {"12.5", 4},         // 8 / 2 = 4
               {"1", 6},            // 11 / 2 = 5.5 -> 6
               {"123456789012", 0}, {"", 6}};
  for (const auto& c : casos) {
    EXPECT_EQ(RellenoCentrado(LongitudTexto(c.texto), 12), c.k) << c.texto;
    const std::string centrado = CentrarTexto(c.texto, 12);
    // Equal pads on both sides mean the result need not be 12 wide: "1" gives 6 + 1 + 6 = 13,
    // "1.5" gives 4 + 3 + 4 = 11.
    EXPECT_EQ(centrado, std::string(static_cast<size_t>(c.k), ' ') + c.texto + std::string(static_cast<size_t>(c.k), ' '));
  }
}

TEST(ConvencionReporte, HalvesGoToTheEvenNeighbour) {
  // (W - L) odd: 1 -> 0.5 -> 0, 3 -> 1.5 -> 2, 5 -> 2 , 7 -> 3.5 -> 4, 13 -> 6.5 -> 6
  const int esperado[][2] = {{1, 0}, {3, 2}, {5, 2}, {7, 4}, {9, 4}, {11, 6}, {13, 6}, {15, 8}};
  for (const auto& e : esperado) EXPECT_EQ(RellenoCentrado(0, e[0]), e[1]) << e[0];
  EXPECT_EQ(RellenoCentrado(20, 18), 0);
  // A negative length counts as zero: 4 / 2 = 2, not 9 / 2 = 4.5 -> 4.
  EXPECT_EQ(RellenoCentrado(-5, 4), 2);
}

TEST(ConvencionReporte, LengthCountsCharactersNotBytes) {
  // In UTF-8 the ñ takes two bytes, so counting bytes would give 4.
  EXPECT_EQ(LongitudTexto("año"), 3);
  EXPECT_EQ(CentrarTexto("25 ºC", 12), "    25 ºC    ");  // 7 / 2 = 3.5 -> 4
}

TEST(ConvencionReporte, Rules) {
  EXPECT_EQ(ReglaGuiones(45), std::string(45, '-'));
  EXPECT_EQ(ReglaGuiones(152).size(), 152u);
  EXPECT_EQ(ReglaGuiones(0), "");
  EXPECT_EQ(ReglaGuiones(-3), "");
  // An oversized width is cut to the maximum instead of building a gigabyte of dashes.
  EXPECT_EQ(ReglaGuiones(1 << 30).size(), static_cast<size_t>(kAnchoMaximoReporte));
}
