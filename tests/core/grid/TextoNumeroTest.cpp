/*
 * Fixes how typed text becomes a number and how a number becomes text again. Reading is lenient:
 * it takes the number at the start of the text and ignores the rest, while the check made on the
 * editor accepts only text that is one whole number. Writing goes either through a mask, which
 * sets the decimals, or through a plain form with a limited number of significant digits. Both
 * directions have to ignore the locale, because text written by one is read back by the other.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>

#include "core/grid/TextoNumero.h"

using namespace pluvi;

// Blanks are skipped even between digits, so "1 2 . 5" reads 12.5, and reading stops at the first
// character that cannot continue the number, so "12,5" reads 12. D works as an exponent letter
// like E, and an exponent without digits is dropped: "5e+" is 5.
TEST(ValorCelda, LeadingNumberRule) {
  struct Caso {
    const char* texto;
    double valor;
  } casos[] = {
      {"", 0},           {"abc", 0},          {"12.5", 12.5},     {"  12.5  ", 12.5},
      {"12,5", 12},      {"1 000", 1000},     {"-.5", -0.5},      {"3e2", 300},
      {"7x", 7},         {"1.2.3", 1.2},      {"  -1.5e+2xyz", -150}, {"1D3", 1000},
      {"+.5", 0.5},      {"- 3", -3},         {"1 2 . 5", 12.5},  {"e5", 0},
      {"5e+", 5},        {"--5", 0},          {"inf", 0},         {"nan", 0},
      {"&H10", 0},       {"1,234.5", 1},      {"0x1A", 0},        {"5.", 5},
      {".", 0},          {"\t7\n", 7},        {"2d-1", 0.2},      {"1e-400", 0},
  };
  for (const auto& c : casos) {
    auto v = LeerNumero(c.texto);
    // Text with no number in it still gives a value, 0. A missing value is kept for overflow.
    ASSERT_TRUE(v.has_value()) << c.texto;
    EXPECT_DOUBLE_EQ(*v, c.valor) << "'" << c.texto << "'";
  }
}

TEST(ValorCelda, OverflowIsAFailureUnderflowReadsZero) {
  EXPECT_FALSE(LeerNumero("1e400").has_value());
  // The exponent itself does not fit in 32 bits, so it has to be limited while it is read.
  EXPECT_FALSE(LeerNumero("-9e99999999999").has_value());
  EXPECT_EQ(*LeerNumero("1e-99999999999"), 0.0);
  // ValorCelda turns the overflow into 0; code that must tell the two apart needs LeerNumero.
  EXPECT_EQ(ValorCelda("1e400"), 0.0);
}

TEST(ValorCelda, IgnoresTheLocale) {
  // German writes the decimal mark as a comma, which would break reading and writing that followed
  // the C locale.
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  EXPECT_DOUBLE_EQ(ValorCelda("12.5"), 12.5);
  EXPECT_EQ(FormatoMascara(12.5, "0.00"), "12.50");
  // The locale belongs to the whole process, so it is put back for the tests that run afterwards.
  std::setlocale(LC_ALL, "C");
}

// One decimal is forced and up to eight are kept. A value that rounds to zero loses its minus
// sign: -0.000000001 gives "0.0".
TEST(Mascara, CellMasks) {
  struct Caso {
    double v;
    const char* texto;
  } casos[] = {
      {2, "2.0"},          {12.5, "12.5"},     {-0.25, "-0.25"},        {1.0 / 3, "0.33333333"},
      {2.0 / 3, "0.66666667"}, {1500, "1500.0"}, {0.000000001, "0.0"}, {-0.000000001, "0.0"},
      {0.001953125, "0.00195313"}, {1.0 / 7, "0.14285714"},
      {12345678.123456789, "12345678.12345679"}, {2.000000005, "2.00000001"},
      {99.999999999, "100.0"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(FormatoMascara(c.v, kMascaraCelda), c.texto) << c.v;
    // The two cell masks must give the same text for the same value.
    EXPECT_EQ(FormatoMascara(c.v, kMascaraCelda2), c.texto) << c.v;
  }
}

TEST(Mascara, OtherMasks) {
  // A half goes away from zero; rounding to even would give 0.12.
  EXPECT_EQ(FormatoMascara(0.125, "0.0#"), "0.13");
  EXPECT_EQ(FormatoMascara(12, "0.0#"), "12.0");
  // With # before the point, a whole part of zero is not written.
  EXPECT_EQ(FormatoMascara(0.5, "#.0#"), ".5");
  // A 0 placed after # makes the earlier places compulsory too, so four decimals are written.
  EXPECT_EQ(FormatoMascara(-0.75, "0.##00"), "-0.7500");
  EXPECT_EQ(FormatoMascara(3.14159, "###.#0"), "3.14");
  EXPECT_EQ(FormatoMascara(0.5, "###.#0"), ".50");
  EXPECT_EQ(FormatoMascara(0.25, "0.#0"), "0.25");
  EXPECT_EQ(FormatoMascara(123.456789, "#####0.0###"), "123.4568");
  EXPECT_EQ(FormatoMascara(5.125, "+#####0.##00"), "+5.1250");
  EXPECT_EQ(FormatoMascara(-0.004, "0.00"), "0.00");
  EXPECT_EQ(FormatoMascara(0.145, "0.00"), "0.15");  // decimal half, not the binary value
  EXPECT_EQ(FormatoMascara(2.5, "0"), "3");
  EXPECT_EQ(FormatoMascara(-2.5, "0"), "-3");
  EXPECT_EQ(FormatoMascara(12.3f, "#0.0#######", Precision::Simple), "12.3");
  // Simple precision keeps seven significant digits, so the value becomes 1234568 before the mask
  // is applied.
  EXPECT_EQ(FormatoMascara(1234567.8f, "#0.0#######", Precision::Simple), "1234568.0");
  EXPECT_EQ(FormatoMascara(98.765432f, "#0.0#######", Precision::Simple), "98.76543");
  // An infinite value gives empty text.
  EXPECT_EQ(FormatoMascara(1.0 / 0.0, "0.0"), "");
  EXPECT_EQ(FormatoMascara(DBL_MAX, "0").size(), 309u);
}

TEST(Mascara, RoundsTheFifteenDigitFormOfComputedValues) {
  // Products whose double lies just under a decimal half: the user's number
  // is the half itself and rounds away from zero.
  EXPECT_EQ(FormatoMascara(1.5 * 0.7, "0.0"), "1.1");          // 1.05
  // The product is stored slightly below 0.455; at fifteen digits it is 0.455 again and rounds up.
  EXPECT_EQ(FormatoMascara(0.65 * 0.7, "0.00"), "0.46");       // 0.455
  EXPECT_EQ(FormatoMascara(-(1.5 * 0.7), "#####0.#0"), "-1.05");
  EXPECT_EQ(FormatoMascara(-(1.5 * 0.7), "0.0"), "-1.1");
}

// Rounding can add a digit in front: 9.9999 at two decimals is "10.00". With "#.0#" the whole part
// appears once the carry makes it 1, while 0.04 under "###.0" stays ".0".
TEST(Mascara, CarriesAcrossAPowerOfTen) {
  struct Caso {
    double v;
    const char* mascara;
    const char* texto;
  } casos[] = {
      {9.9999, "0.00", "10.00"},          {99.999, "###.#0", "100.00"},
      {0.999, "#.0#", "1.0"},             {0.99996, "0.##00", "1.0000"},
      {-9.99999, "#####0.0###", "-10.0"}, {999.96, "###.0", "1000.0"},
      {0.96, "###.0", "1.0"},             {0.04, "###.0", ".0"},
      {99.5, "##0", "100"},               {0.4, "##0", "0"},
      {0.0, "+#####0.##00", "+0.0000"},   {9.99995, "+#####0.##00", "+10.0000"},
      {0.0995, "0.0#", "0.1"},            {-0.00004, "#0.0000", "0.0000"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(FormatoMascara(c.v, c.mascara), c.texto) << c.v << " " << c.mascara;
}

// Only the run of mask characters around the number is replaced; the points in "mm." and "Cap."
// and the 3 in "m3/s" are copied as they are.
TEST(Mascara, LiteralTextAroundTheNumber) {
  EXPECT_EQ(FormatoMascara(3.14159, "Q = 0.00 m3/s"), "Q = 3.14 m3/s");
  EXPECT_EQ(FormatoMascara(3.14159, "0.0 mm."), "3.1 mm.");
  EXPECT_EQ(FormatoMascara(2.5, "Cap. 0.0"), "Cap. 2.5");
  EXPECT_EQ(FormatoMascara(0.5, ".00"), ".50");
}

TEST(Mascara, AppliedToText) {
  EXPECT_EQ(FormatoMascaraTexto("2", kMascaraCelda), "2.0");
  EXPECT_EQ(FormatoMascaraTexto("  3e2 ", kMascaraCelda), "300.0");
  EXPECT_EQ(FormatoMascaraTexto("abc", kMascaraCelda), "abc");
  EXPECT_EQ(FormatoMascaraTexto("", kMascaraCelda), "");
  // LeerNumero would read 7 here, but a mask is applied only to text that is a number as a whole;
  // other text comes back unchanged.
  EXPECT_EQ(FormatoMascaraTexto("7x", kMascaraCelda), "7x");
}

TEST(TextoNumero, PlainAndLabelForms) {
  EXPECT_EQ(TextoNumero(0), "0");
  EXPECT_EQ(TextoNumero(12.5), "12.5");
  EXPECT_EQ(TextoNumero(-0.25), "-0.25");
  EXPECT_EQ(TextoNumero(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(TextoNumero(1e16), "1E+16");
  EXPECT_EQ(TextoNumero(123456789012345.0), "123456789012345");
  // Sixteen digits no longer fit in fifteen, so the form changes to an exponent; the fifteen-digit
  // number above stays plain.
  EXPECT_EQ(TextoNumero(1234567890123456.0), "1.23456789012346E+15");
  EXPECT_EQ(TextoNumero(0.0001), "0.0001");
  EXPECT_EQ(TextoNumero(0.00001), "1E-05");
  EXPECT_EQ(TextoNumero(12.3f, Precision::Simple), "12.3");
  EXPECT_EQ(TextoNumero(12345678.0f, Precision::Simple), "1.234568E+07");
  // The label form keeps a blank in the place of the sign, as the row labels of the grid do.
  EXPECT_EQ(TextoEtiqueta(1LL), " 1");
  EXPECT_EQ(TextoEtiqueta(-3LL), "-3");
  EXPECT_EQ(TextoEtiqueta(0LL), " 0");
  EXPECT_EQ(RedondearPar(1989.5), 1990);
  EXPECT_EQ(RedondearPar(1990.5), 1990);
  EXPECT_EQ(RedondearPar(-2.5), -2);
}

// Form is judged before range, so "1e400abc" is not a number rather than out of range. A line
// break at the end is allowed, but one between two numbers means several values, and empty text is
// valid.
TEST(TextoEditor, OnlyOneWholeNumberGoesIntoACell) {
  struct Caso {
    const char* texto;
    TextoEditor resultado;
  } casos[] = {
      {"", TextoEditor::Valido},           {"   ", TextoEditor::Valido},
      {"312.5", TextoEditor::Valido},      {" -1.5e3 ", TextoEditor::Valido},
      {".5", TextoEditor::Valido},         {"312.5\n", TextoEditor::Valido},
      {"312,5", TextoEditor::NoNumero},    {"1.234,5", TextoEditor::NoNumero},
      {"12abc", TextoEditor::NoNumero},    {"abc", TextoEditor::NoNumero},
      {"1,234.5", TextoEditor::NoNumero},  {"-", TextoEditor::NoNumero},
      {"312.5\n245", TextoEditor::VariosValores}, {"312.5\r\n245\r\n", TextoEditor::VariosValores},
      {"1\t2", TextoEditor::VariosValores},
      {"1e400", TextoEditor::FueraDeRango}, {" -1E+400 ", TextoEditor::FueraDeRango},
      {"1e308", TextoEditor::Valido},       {"1e-400", TextoEditor::Valido},  // an underflow reads 0
      {"1e400abc", TextoEditor::NoNumero},
  };
  for (const auto& c : casos) EXPECT_EQ(RevisarTextoEditor(c.texto), c.resultado) << "'" << c.texto << "'";
  // A whole number of 400 digits is past the range too; one of 308 is not.
  EXPECT_EQ(RevisarTextoEditor(std::string(400, '9')), TextoEditor::FueraDeRango);
  // A sign and decimals do not hide the overflow, although no exponent is written.
  EXPECT_EQ(RevisarTextoEditor("-" + std::string(400, '1') + ".5"), TextoEditor::FueraDeRango);
  EXPECT_EQ(RevisarTextoEditor(std::string(308, '9')), TextoEditor::Valido);
  EXPECT_TRUE(EsNumeroFueraDeRango("1e400"));
  // True only when the whole text is a number, so a trailing letter gives false even though the
  // leading part overflows.
  EXPECT_FALSE(EsNumeroFueraDeRango("1e400x"));
  EXPECT_FALSE(EsNumeroFueraDeRango("312.5"));
}
