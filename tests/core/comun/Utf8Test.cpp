#include "core/comun/Utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "core/datafiles/LectorXml.h"

using namespace pluvi;

TEST(Utf8, EncodesEveryLengthAndReplacesWhatIsNoCharacter) {
  struct Caso {
    char32_t c;
    std::string utf8;
  };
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
    std::string s = "x";
    AgregarUtf8(s, c.c);
    EXPECT_EQ(s, "x" + c.utf8) << static_cast<unsigned long>(c.c);
  }
}

TEST(Utf8, WorkbookCharacterReferenceToASurrogateReadsAsTheReplacementCharacter) {
  LectorXml x("<t>a&#xD800;b&#56320;c&#x1F600;</t>");
  ASSERT_EQ(x.Siguiente(), LectorXml::Evento::Inicio);
  ASSERT_EQ(x.Siguiente(), LectorXml::Evento::Texto);
  EXPECT_EQ(x.Texto(), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c\xF0\x9F\x98\x80");
}
