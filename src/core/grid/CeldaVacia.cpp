/*
 * Detects grid cells without a value and words the refusal that tells the user which row and
 * column to fill.
 */
#include "core/grid/CeldaVacia.h"

namespace pluvi {

namespace {
bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
}  // namespace

bool CeldaVacia(std::string_view texto) {
  for (char c : texto)
    if (!EsBlanco(c)) return false;
  return true;
}

std::string MensajeCeldaVacia(int fila, std::string_view titulo, int columna) {
  // A title of two lines ("Duración\n(min)") is named on one.
  std::string nombre;
  // A blank is only remembered here and written before the next visible character, so runs
  // collapse to one space and outer blanks vanish.
  bool blanco = false;
  for (char c : titulo) {
    if (EsBlanco(c)) {
      blanco = !nombre.empty();
      continue;
    }
    if (blanco) nombre += ' ';
    blanco = false;
    nombre += c;
  }
  if (nombre.empty()) nombre = std::to_string(columna);
  return "Fila " + std::to_string(fila) + ": la celda " + nombre + " está vacía. Escriba su valor o elimine la fila";
}

}  // namespace pluvi
