#pragma once
// Reading the first worksheet of a workbook file: .xls (through libfreexl,
// in a process of its own) or .xlsx (through libzip and LectorXml, in this
// process). The kind is told by the file's first bytes, not by its name.
//
// libfreexl is not ours and is known to fault on damaged files, so a .xls is
// first checked here (a container the check cannot follow, or sheets that
// declare too many cells, are refused) and then read by a separate process:
// the executable named in OpcionesHoja::lectorXls, started with the internal
// argument kArgumentoLectorXls, with a time and a memory limit. That process
// writes the rows on its standard output; whatever happens to it (a crash, a
// limit, output that does not decode), the caller gets Danado and goes on.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
  // Most bytes one part of a .xlsx may inflate to, the largest .xls file and
  // the most the .xls reader process may write.
  std::uint64_t maximoParte = 64ull * 1024 * 1024;
  // The executable that reads a .xls in its own process (the program itself,
  // or a test's helper); empty: a .xls is not read (NoSeAbre).
  std::string lectorXls;
  int segundosLector = 30;                  // wall-clock and CPU limit of that process
  std::uint64_t memoriaLector = 1ull << 30;  // its address-space limit, bytes
};

// The argument that makes an executable the .xls reader process.
inline constexpr const char* kArgumentoLectorXls = "--pluvinora-lector-xls";

// For the start of main(): when the arguments ask for the .xls reader
// process, reads the file they name, writes the rows on standard output and
// gives the exit code to return; otherwise nothing (and nothing is done).
std::optional<int> AtenderLectorXls(int argc, char** argv);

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

// A cell that holds nothing, or only blanks.
bool CeldaSinDato(const CeldaHoja& celda);
// The last row (from 1) where one of the columns 1..columnas holds something;
// 0 for a sheet with nothing there. An import's data ends at that row: an
// empty row above it is a gap in the data, not its end.
std::size_t UltimaFilaConDatos(const HojaLeida& hoja, std::size_t columnas);
// The first cell with nothing in it, row by row, of rows primera..ultima and
// columns 1..columnas (its row and column), so that a gap is never read as 0
// nor ends the data early.
std::optional<std::pair<std::size_t, std::size_t>> BuscarCeldaVacia(const HojaLeida& hoja, std::size_t primera,
                                                                    std::size_t ultima, std::size_t columnas);
// "La celda B3 está vacía"
std::string MensajeCeldaVacia(std::size_t fila, std::size_t columna);

// Internals, for tests of each format.
HojaLeida LeerHojaXlsx(const std::string& ruta, const OpcionesHoja& opciones);
// In this process, through libfreexl: only the reader process calls it.
HojaLeida LeerHojaXls(const std::string& ruta, const OpcionesHoja& opciones);
// Checked here, then read by the reader process.
HojaLeida LeerHojaXlsAparte(const std::string& ruta, const OpcionesHoja& opciones);
// The check made before libfreexl sees a file: the refusal, or nothing when
// the file may be read.
std::optional<HojaLeida::Estado> RevisarXls(std::string_view bytes);
std::optional<HojaLeida::Estado> RevisarArchivoXls(const std::string& ruta, const OpcionesHoja& opciones);
// What the reader process writes and how it is read back; the reading
// accepts only a complete, well-formed stream within the options' bounds.
std::string CodificarHoja(const HojaLeida& hoja);
std::optional<HojaLeida> DecodificarHoja(std::string_view salida, const OpcionesHoja& opciones);

}  // namespace pluvi
