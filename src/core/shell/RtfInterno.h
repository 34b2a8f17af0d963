#pragma once
// What the RTF reader, writer and measure share inside the core, and no one
// else uses: the characters the report window gives a meaning of its own,
// the reading of a text's code points, and the writer's one rule for a
// character and the fixed parts of a file, which the measure counts.
#include <cstddef>
#include <string_view>

#include "core/comun/Utf8.h"
#include "core/shell/Rtf.h"

namespace pluvi::rtf {

inline constexpr char32_t kSeparadorLinea = 0x2028;
inline constexpr char32_t kSeparadorParrafo = 0x2029;
inline constexpr char32_t kReemplazo = 0xFFFD;

// The code point that starts at s[i], moving i past it; a byte that does
// not start a valid UTF-8 sequence is taken as a code page 1252 byte.
inline char32_t SiguienteCodigo(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  const char32_t c = SiguienteUtf8(s, i);
  return c == kSinUtf8 ? DesdeCp1252(b0) : c;
}

// What the writer writes for one character of text (at most 16 bytes, in
// `out`), and its length: the one rule of the writer and of the measure.
size_t PiezaCaracter(char32_t c, char* out);

// The fixed parts of a file, and of each font table entry, paragraph and run.
inline constexpr std::string_view kCabecera = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab720{\\fonttbl";
inline constexpr std::string_view kTrasFuentes = "}\r\n{\\colortbl ;\\red0\\green0\\blue0;}\r\n\\viewkind4\\uc1";
inline constexpr std::string_view kFin = "}\r\n";
inline constexpr std::string_view kFuenteAntes = "{\\f", kFuenteMedio = "\\fcharset0 ", kFuenteFin = ";}";
inline constexpr std::string_view kSaltoPagina = "\\pagebb";
inline constexpr std::string_view kParrafo = "\\pard", kParrafoFuente = "\\f0\\fs", kFinParrafo = "\\par\r\n";
inline constexpr std::string_view kTramo = "{\\f", kTramoTamano = "\\fs";

}  // namespace pluvi::rtf
