/*
 * Checks the conversion between code points and UTF-8 in both directions, then through the XML
 * reader that meets such characters in workbooks. AgregarUtf8 appends one character to a string,
 * and SiguienteUtf8 reads one at a position and moves that position on. Bad input never stops
 * either of them: encoding writes U+FFFD in its place, and decoding answers kSinUtf8 and steps
 * over a single byte.
 */
#include "core/comun/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/datafiles/LectorXml.h"

using namespace pluvi;

TEST(Utf8, EncodesEveryLengthAndReplacesWhatIsNoCharacter) {
  struct Caso {
    char32_t c;
    std::string utf8;
  };
  // The rows sit on both sides of each change of length: 0x7F and 0x80, 0x7FF and 0x800, 0xFFFF
  // and 0x10000. 0xD7FF and 0xE000 are the neighbours of the surrogate range.
  const Caso casos[] = {
      {U'A', "A"},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {U'ñ', "\xC3\xB1"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0x20AC, "\xE2\x82\xAC"},
      {0xD7FF, "\xED\x9F\xBF"},
      {0xE000, "\xEE\x80\x80"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
      // Surrogates and values past U+10FFFF: U+FFFD.
      {0xD800, "\xEF\xBF\xBD"},
      {0xDBFF, "\xEF\xBF\xBD"},
      {0xDC00, "\xEF\xBF\xBD"},
      {0xDFFF, "\xEF\xBF\xBD"},
      {0x110000, "\xEF\xBF\xBD"},
      {0xFFFFFFFF, "\xEF\xBF\xBD"},
  };
  for (const auto& c : casos) {
    // The string starts with a letter to show that the bytes are added to it and do not replace
    // it.
    std::string s = "x";
    AgregarUtf8(s, c.c);
    EXPECT_EQ(s, "x" + c.utf8) << static_cast<unsigned long>(c.c);
  }
}

TEST(Utf8, DecodesEveryLengthAndStepsOverABadByteAlone) {
  // Each text read from its start: the code points and how far each moved.
  struct Caso {
    std::string utf8;
    std::vector<char32_t> codigos;
    std::vector<std::size_t> pasos;
  };
  // Some literals are split because a hex escape takes in every hex digit after it: "\x80a" would
  // be a single escape.
  const Caso casos[] = {
      {"A\x7F", {U'A', 0x7F}, {1, 1}},
      {"\xC2\x80\xC3\xB1\xDF\xBF", {0x80, U'ñ', 0x7FF}, {2, 2, 2}},
      {"\xE0\xA0\x80\xE2\x82\xAC\xED\x9F\xBF\xEF\xBF\xBF", {0x800, 0x20AC, 0xD7FF, 0xFFFF}, {3, 3, 3, 3}},
      {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", {0x10000, 0x10FFFF}, {4, 4}},
      // A stray continuation byte, and bytes that start no sequence.
      {"\x80" "a\xFF", {kSinUtf8, U'a', kSinUtf8}, {1, 1, 1}},
      // Cut short by the end, and by a byte that is no continuation.
      {"\xE2\x82", {kSinUtf8, kSinUtf8}, {1, 1}},
      {"\xC3" "A", {kSinUtf8, U'A'}, {1, 1}},
      // Overlong forms, a surrogate, a value past U+10FFFF.
      {"\xC0\xAF", {kSinUtf8, kSinUtf8}, {1, 1}},
      {"\xE0\x80\xAF", {kSinUtf8, kSinUtf8, kSinUtf8}, {1, 1, 1}},
      {"\xED\xA0\x80", {kSinUtf8, kSinUtf8, kSinUtf8}, {1, 1, 1}},
      {"\xF4\x90\x80\x80", {kSinUtf8, kSinUtf8, kSinUtf8, kSinUtf8}, {1, 1, 1, 1}},
  };
  for (const auto& c : casos) {
    std::vector<char32_t> codigos;
    std::vector<std::size_t> pasos;
    // Only SiguienteUtf8 moves i, so the loop ends because each call advances, even on a bad byte.
    // For E2 82 the first call fails and moves to 1, then 82 fails alone and moves to 2.
    for (std::size_t i = 0; i < c.utf8.size();) {
      const std::size_t antes = i;
      codigos.push_back(SiguienteUtf8(c.utf8, i));
      pasos.push_back(i - antes);
    }
    EXPECT_EQ(codigos, c.codigos) << c.utf8;
    EXPECT_EQ(pasos, c.pasos) << c.utf8;
  }
}

TEST(Utf8, WorkbookCharacterReferenceToASurrogateReadsAsTheReplacementCharacter) {
  // One surrogate is written in hexadecimal and the other in decimal, 56320 being 0xDC00. With a
  // letter between them each is replaced separately, while the reference above U+FFFF becomes four
  // bytes. The text arrives as one event.
  LectorXml x("<t>a&#xD800;b&#56320;c&#x1F600;</t>");
  ASSERT_EQ(x.Siguiente(), LectorXml::Evento::Inicio);
  ASSERT_EQ(x.Siguiente(), LectorXml::Evento::Texto);
  EXPECT_EQ(x.Texto(), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c\xF0\x9F\x98\x80");
}
