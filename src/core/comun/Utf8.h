#pragma once
// The one UTF-8 encoder of the readers of outside text (the workbook XML,
// the rich-text reports).
#include <cstddef>
#include <string>
#include <string_view>

namespace pluvi {

// Appends the UTF-8 form of a code point. A surrogate (U+D800 to U+DFFF) or
// a value past U+10FFFF is no character: U+FFFD stands in its place, so the
// text stays valid UTF-8.
void AgregarUtf8(std::string& s, char32_t c);

// The code point that starts at s[i] of valid UTF-8 text (as AgregarUtf8
// writes it), moving i past it.
inline char32_t SiguienteUtf8(std::string_view s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  const std::size_t largo = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  char32_t c = largo == 1 ? b : b & (0x7Fu >> largo);
  for (std::size_t k = 1; k < largo && i + k < s.size(); ++k)
    c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
  i += largo;
  return c;
}

}  // namespace pluvi
