#pragma once
// Reading the first worksheet of a workbook file: .xls (through libfreexl)
// or .xlsx (through libzip and LectorXml). The kind is told by the file's
// first bytes, not by its name.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pluvi {

struct CeldaHoja {
  enum class Tipo { Vacia, Numero, Texto };
  Tipo tipo = Tipo::Vacia;
  double numero = 0;  // Numero
  std::string texto;  // Texto (dates, truth values and error values come as text)

  // A stored value that is not a finite number (NaN or infinity) is no
  // number anyone can compute with: it comes as the error text "#NUM!".
  static CeldaHoja DeNumero(double v) {
    if (!std::isfinite(v)) return {Tipo::Texto, 0, "#NUM!"};
    return {Tipo::Numero, v, {}};
  }
  static CeldaHoja DeTexto(std::string t) {
    // A text of no characters joins to the empty text: the cell is empty.
    if (t.empty()) return {};
    return {Tipo::Texto, 0, std::move(t)};
  }
  bool EsVacia() const { return tipo == Tipo::Vacia; }
};

struct HojaLeida {
  enum class Estado { Bien, NoSeAbre, FormatoDesconocido, SinHoja, Danado, Demasiado };
  Estado estado = Estado::NoSeAbre;
  // filas[r - 1][c - 1] for rows 1..filas.size() and columns 1..columnas;
  // rows past the last row of the sheet are not present.
  std::vector<std::vector<CeldaHoja>> filas;
  bool Bien() const { return estado == Estado::Bien; }
  // The cell of row r, column c (1-based); empty outside what was read.
  const CeldaHoja& Celda(std::size_t r, std::size_t c) const;
};

struct OpcionesHoja {
  std::size_t maximoFilas = 3001;  // rows 1..maximoFilas are read, no more
  std::size_t columnas = 4;        // columns A.. read
  // Most bytes one part of a .xlsx may inflate to, and the largest .xls file.
  std::uint64_t maximoParte = 64ull * 1024 * 1024;
};

HojaLeida LeerPrimeraHoja(const std::string& ruta, const OpcionesHoja& opciones);

// The A1-style name of a cell: column letters then the row ("A1", "AB12").
// Rows and columns count from 1.
std::string NombreCeldaA1(std::size_t fila, std::size_t columna);

// A cell of an import's data area that holds a text which is not one number
// (a heading such as "Año", a number written with a decimal comma).
struct CeldaNoNumerica {
  std::size_t fila = 0, columna = 0;
  std::string texto;
};
// The first such cell, row by row, of rows primera..ultima and columns
// 1..columnas; empty cells and texts that are one number pass.
std::optional<CeldaNoNumerica> BuscarCeldaNoNumerica(const HojaLeida& hoja, std::size_t primera,
                                                     std::size_t ultima, std::size_t columnas);
// "La celda A1 no contiene un número: Año"
std::string MensajeCeldaNoNumerica(const CeldaNoNumerica& celda);

// Internals, for tests of each format.
HojaLeida LeerHojaXlsx(const std::string& ruta, const OpcionesHoja& opciones);
HojaLeida LeerHojaXls(const std::string& ruta, const OpcionesHoja& opciones);

}  // namespace pluvi
