#pragma once
// Pure pieces of the report layout shared by every screen's report: centring a
// value in a field of fixed width and horizontal rules.
#include <string>
#include <string_view>

#include "core/comun/SeriePantalla.h"

namespace pluvi {

// Blanks written before (and again after) a value of `longitud` characters
// centred in a field of `ancho`: (ancho - longitud) / 2 rounded to the nearest
// whole number, an exact half going to the even neighbour; 0 when the value
// does not fit.
int RellenoCentrado(int longitud, int ancho);

// Number of characters (code points) of a UTF-8 text.
int LongitudTexto(std::string_view textoUtf8);

// The value with its centring blanks on both sides.
std::string CentrarTexto(std::string_view textoUtf8, int ancho);

// A horizontal rule of n hyphen-minus characters (none when n <= 0).
std::string ReglaGuiones(int n);

// Table rows of a report: every cell followed by two tabs, each row ended
// by a line feed.
std::string FilasDobleTab(const FilasTexto& filas);

// Widths and rule lengths are small constants; anything larger is cut here so
// a wrong argument cannot build a huge string.
inline constexpr int kAnchoMaximoReporte = 10000;

}  // namespace pluvi
