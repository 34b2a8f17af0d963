#pragma once
// Reading the first worksheet of a workbook file: .xls (through libfreexl)
// or .xlsx (through libzip and LectorXml). The kind is told by the file's
// first bytes, not by its name.
#include <cmath>
#include <cstddef>
#include <cstdint>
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

// Internals, for tests of each format.
HojaLeida LeerHojaXlsx(const std::string& ruta, const OpcionesHoja& opciones);
HojaLeida LeerHojaXls(const std::string& ruta, const OpcionesHoja& opciones);

}  // namespace pluvi
