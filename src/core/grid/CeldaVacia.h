#pragma once
// A data cell of the grid that holds no text has no value: it is never read
// as a number (the leading-number rule would make it 0). Whatever reads the
// grid refuses it first, naming its row and column.
#include <string>
#include <string_view>

namespace pluvi {

// True when the cell text is empty or holds nothing but blanks, tabs and line
// breaks. A "0.0" (what Enter writes on an empty editor) is a value.
bool CeldaVacia(std::string_view texto);

// "Fila 2: la celda X está vacía. Escriba su valor o elimine la fila": the
// data row (from 1) and the column's title (its lines joined by a blank; the
// column number when it has none).
std::string MensajeCeldaVacia(int fila, std::string_view titulo, int columna);

}  // namespace pluvi
