#pragma once
// The one UTF-8 encoder of the readers of outside text (the workbook XML,
// the rich-text reports).
#include <string>

namespace pluvi {

// Appends the UTF-8 form of a code point. A surrogate (U+D800 to U+DFFF) or
// a value past U+10FFFF is no character: U+FFFD stands in its place, so the
// text stays valid UTF-8.
void AgregarUtf8(std::string& s, char32_t c);

}  // namespace pluvi
