#pragma once
// The one UTF-8 encoder and decoder of the readers of outside text (the
// workbook XML, the rich-text reports).
#include <cstddef>
#include <string>
#include <string_view>

namespace pluvi {

// Appends the UTF-8 form of a code point. A surrogate (U+D800 to U+DFFF) or
// a value past U+10FFFF is no character: U+FFFD stands in its place, so the
// text stays valid UTF-8.
void AgregarUtf8(std::string& s, char32_t c);

// A byte that starts no UTF-8 sequence, for SiguienteUtf8.
inline constexpr char32_t kSinUtf8 = 0xFFFFFFFF;

// The code point of the UTF-8 sequence that starts at s[i] (i < s.size()),
// moving i past it. A byte that starts no valid sequence (a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate, a
// value past U+10FFFF) gives kSinUtf8, with i moved past that byte alone.
inline char32_t SiguienteUtf8(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  std::size_t largo = 0;
  char32_t c = 0;
  if ((b0 & 0xE0) == 0xC0) {
    largo = 2;
    c = b0 & 0x1Fu;
  } else if ((b0 & 0xF0) == 0xE0) {
    largo = 3;
    c = b0 & 0x0Fu;
  } else if ((b0 & 0xF8) == 0xF0) {
    largo = 4;
    c = b0 & 0x07u;
  }
  if (largo == 0 || s.size() - i < largo) {
    ++i;
    return kSinUtf8;
  }
  for (std::size_t k = 1; k < largo; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return kSinUtf8;
    }
    c = (c << 6) | (b & 0x3Fu);
  }
  static constexpr char32_t kMinimo[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kMinimo[largo] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return kSinUtf8;
  }
  i += largo;
  return c;
}

}  // namespace pluvi
