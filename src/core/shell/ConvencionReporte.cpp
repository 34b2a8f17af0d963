/*
 * Builds report text in memory; centring counts code points, not bytes, and puts equal blanks on
 * both sides, so an odd remainder leaves the result one character off the width.
 */
#include "core/shell/ConvencionReporte.h"

#include <algorithm>

namespace pluvi {

int RellenoCentrado(int longitud, int ancho) {
  ancho = std::min(ancho, kAnchoMaximoReporte);
  if (longitud < 0) longitud = 0;
  if (ancho <= longitud) return 0;
  // Width 10: length 7 leaves 3, giving 2 blanks; length 5 leaves 5, also 2.
  const int d = ancho - longitud;  // positive
  const int mitad = d / 2;
  if (d % 2 == 0) return mitad;
  // d / 2 = mitad + 0.5: the even neighbour of the two.
  return (mitad % 2 == 0) ? mitad : mitad + 1;
}

int LongitudTexto(std::string_view t) {
  int n = 0;
  // UTF-8 continuation bytes (10xxxxxx) are skipped, so "ñ" counts once.
  for (unsigned char c : t)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string CentrarTexto(std::string_view textoUtf8, int ancho) {
  const int k = RellenoCentrado(LongitudTexto(textoUtf8), ancho);
  std::string r(static_cast<size_t>(k), ' ');
  r.append(textoUtf8);
  r.append(static_cast<size_t>(k), ' ');
  return r;
}

std::string FilasDobleTab(const FilasTexto& filas) {
  std::string s;
  for (const auto& fila : filas) {
    for (const auto& celda : fila) s += celda + "\t\t";
    s += "\n";
  }
  return s;
}

std::string ReglaGuiones(int n) {
  if (n <= 0) return {};
  // n is positive here, so the cast cannot wrap.
  return std::string(static_cast<size_t>(std::min(n, kAnchoMaximoReporte)), '-');
}

}  // namespace pluvi
