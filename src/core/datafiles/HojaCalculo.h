#pragma once
// Reading the first worksheet of a workbook file: .xls (Excel 5.0 to 2003,
// from the records of its workbook stream, in a process of its own) or .xlsx
// (through libzip and LectorXml, in this process). The kind is told by the
// file's first bytes, not by its name.
//
// A .xls is first checked here (a file larger than the bound, a container
// the check cannot follow or a workbook older than Excel 5.0 is refused) and
// then read by a separate process: the executable named in
// OpcionesHoja::lectorXls, started with the internal argument
// kArgumentoLectorXls, with a time and a memory limit. That process writes the rows on its standard output; whatever
// happens to it (a crash, a limit, output that does not decode), the caller
// gets Danado ("su lectura se detuvo antes de terminar") and goes on.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pluvi {

struct CeldaHoja {
  // Fecha: a date or a time (a number shown through a date or time format);
  // SinCalcular: a formula whose value the file does not hold (written by a
  // program that leaves the calculation to the spreadsheet application).
  // Neither is a value an import can take, and neither is an empty cell.
  enum class Tipo { Vacia, Numero, Texto, Fecha, SinCalcular };
  Tipo tipo = Tipo::Vacia;
  double numero = 0;  // Numero
  std::string texto;  // Texto (truth values and error values come as text);
                      // Fecha: the value as the file gives it; SinCalcular: the
                      // formula (.xlsx; a .xls gives none)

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
  static CeldaHoja DeFecha(std::string t) { return {Tipo::Fecha, 0, std::move(t)}; }
  static CeldaHoja DeFormula(std::string f) { return {Tipo::SinCalcular, 0, std::move(f)}; }
  bool EsVacia() const { return tipo == Tipo::Vacia; }
};

struct HojaLeida {
  // Cifrado: a .xls encrypted with a password; Antiguo: a workbook of an
  // Excel older than 5.0 (BIFF2 to BIFF4).
  enum class Estado { Bien, NoSeAbre, FormatoDesconocido, SinHoja, Danado, Demasiado, Cifrado, Antiguo };
  Estado estado = Estado::NoSeAbre;
  // filas[r - 1][c - 1] for rows 1..filas.size() and columns 1..columnas;
  // rows past the last row of the sheet are not present.
  std::vector<std::vector<CeldaHoja>> filas;
  // The first cell, row by row, past the rows read (row > maximoFilas) that
  // holds something in the columns read; 0, 0 when there is none (or when
  // the part was cut before one).
  std::size_t filaMasAlla = 0, columnaMasAlla = 0;
  // Danado: what is wrong, where the reader can tell ("la celda A3 está dos
  // veces"); Demasiado: what is too large ("ocupa más de 64 MB"); empty
  // otherwise.
  std::string danado;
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

// ---- what an import refuses
//
// Where a sheet's data stands against the rows a screen can hold
// (`capacidad`), in columns 1..columnas:
//   Vacia          nothing anywhere;
//   FueraDeAlcance nothing in rows 1..capacidad, something below (its first
//                  cell in fila, columna);
//   Demasiadas     something in rows 1..capacidad and something below;
//   Bien           everything in rows 1..ultima (ultima <= capacidad).
struct ExtensionDatos {
  enum class Tipo { Vacia, FueraDeAlcance, Demasiadas, Bien };
  Tipo tipo = Tipo::Vacia;
  std::size_t ultima = 0;
  std::size_t fila = 0, columna = 0;
};
ExtensionDatos MedirDatos(const HojaLeida& hoja, std::size_t columnas, std::size_t capacidad);
// "La primera hoja del libro no tiene datos en la columna A" (columnas A a D)
std::string MensajeHojaSinDatos(std::size_t columnas);
// "La primera hoja del libro no tiene datos en las filas 1 a 3000, las que
// admite esta pantalla: su primer dato está en la celda A5000"
std::string MensajeDatosFueraDeAlcance(std::size_t capacidad, std::size_t fila, std::size_t columna);
// A sheet whose only values are the special cells of its layout (the start
// year, the bank row, the last isohyet): "... no tiene datos de la serie:
// solo los de la fila 1"
std::string MensajeHojaSinSerie(std::size_t fila);
// "El libro está dañado: la celda A3 está dos veces"
std::string MensajeLibroDanado(const std::string& detalle);
// Why a workbook that was not read cannot be: damaged (saying where, when
// the reader can tell), too large, with no worksheet, encrypted or too old;
// nothing for a file that simply cannot be opened or is no workbook.
std::optional<std::string> MensajeLibroIlegible(const HojaLeida& hoja);
// "64 MB", "1000 bytes": a size as the refusals give it.
std::string TextoTamano(std::uint64_t bytes);

// A cell an import cannot take as a value, and why.
struct CeldaRechazada {
  enum class Motivo { Vacia, Texto, Fecha, SinCalcular, FueraDeRango };
  Motivo motivo = Motivo::Vacia;
  std::size_t fila = 0, columna = 0;
  std::string texto;
};
// Why a cell is no value an import can take (nothing when it is one): a
// date or time, a formula not calculated, a number past the range of a
// double (also written as a text); with `vaciasYTextos`, also an empty cell
// and a text that is not one number.
std::optional<CeldaRechazada::Motivo> MotivoRechazo(const CeldaHoja& celda, bool vaciasYTextos = true);
// The first such cell, row by row, of rows primera..ultima and columns
// 1..columnas.
std::optional<CeldaRechazada> BuscarCeldaRechazada(const HojaLeida& hoja, std::size_t primera,
                                                   std::size_t ultima, std::size_t columnas,
                                                   bool vaciasYTextos = true);
// The refusal naming the cell: "La celda B3 está vacía", "La celda A1 no
// contiene un número: Año", "La celda A2 contiene una fecha u hora, no un
// número", ... A cell's text is quoted as TextoCitado gives it.
std::string MensajeCeldaRechazada(const CeldaRechazada& celda);
// A cell's text as a refusal quotes it: its first kMaximoCitado characters,
// then "…" when it has more (a text of megabytes would hold up the message).
inline constexpr std::size_t kMaximoCitado = 60;
std::string TextoCitado(const std::string& texto);

// ---- the rows an import takes
//
// The cells a layout reads apart from the series, in the first row (columns
// primeraDesde..primeraHasta: the start year in A1, the bank row's B1 and
// C1) and in the last row taken (ultimaDesde..ultimaHasta: the last isohyet
// in A). They are checked as data cells are; the other cells of those rows
// are not read. 0: that row is a row of the series like the others.
struct FilasAparte {
  std::size_t primeraDesde = 0, primeraHasta = 0;
  std::size_t ultimaDesde = 0, ultimaHasta = 0;
  bool Primera() const { return primeraDesde > 0; }
  bool Ultima() const { return ultimaDesde > 0; }
};
// What a sheet gives an import of `columnas` columns into a screen of
// `capacidad` rows:
//   Rechazada  refused with `mensaje`: no data in those rows, a cell that is
//              no value (naming it), or only the cells read apart;
//   Capacidad  more rows than the screen holds, every cell of the rows it
//              takes being sound: the import fails as the file's;
//   Bien       rows 1..ultima are taken, the series in primeraSerie..
//              ultimaSerie.
// Every cell of the rows taken (rows 1..capacidad when the sheet runs past
// them, as if it ended there) is checked before the capacity, row by row, so
// that a heading on top of a sheet too long is named.
struct RevisionImportacion {
  enum class Tipo { Bien, Rechazada, Capacidad };
  Tipo tipo = Tipo::Rechazada;
  std::string mensaje;
  std::size_t ultima = 0;
  std::size_t primeraSerie = 0, ultimaSerie = 0;
};
RevisionImportacion RevisarImportacion(const HojaLeida& hoja, std::size_t columnas, std::size_t capacidad,
                                       const FilasAparte& aparte = {});

// True when a number format shows a date or a time: the built-in formats
// 14 to 22 and 45 to 47; the built-in locale formats 27 to 36, 50 to 58 and
// 71 to 81 when the workbook gives them no code; or a format code with a
// date or time part (y, m, d, h, s, AM/PM outside quoted and escaped text,
// or an elapsed-time bracket such as [h]). Linear in the code's length.
bool FormatoEsFecha(unsigned id, std::string_view codigo);

// ---- what both workbook readers share

// A cell holding a text of the workbook's table of shared strings (.xls and
// .xlsx alike), waiting for that text: the table is read once, after the
// sheet.
struct CeldaCompartida {
  std::size_t fila = 0, columna = 0;
  std::size_t indice = 0;  // in the table, from 0
};
// Past the rows read: whether the cell comes before the first one known to
// hold something (row by row), and taking it as that one when it does.
bool AntesDeMasAlla(const HojaLeida& hoja, std::size_t fila, std::size_t columna);
void AnotarMasAlla(HojaLeida& hoja, std::size_t fila, std::size_t columna);
// Gives the cells of the shared strings their texts, `textos` holding the
// text of every index they use: in the rows read (`leidas`, columns
// 1..columnas), each one; past them (`masAlla`), only a text that is not
// empty or blanks alone counts as something there, whether a cell stores it
// or a formula gives it as its result. A blank text is an empty cell either
// way (see CeldaSinDato): below the data it ends the series, inside the data
// it is a gap.
void ColocarCompartidas(HojaLeida& hoja, std::size_t columnas, const std::vector<CeldaCompartida>& leidas,
                        const std::vector<CeldaCompartida>& masAlla, const std::map<std::size_t, std::string>& textos);

// Internals, for tests of each format.
HojaLeida LeerHojaXlsx(const std::string& ruta, const OpcionesHoja& opciones);
// The .xls reader itself, in this process: only the reader process (and the
// fuzz targets) call it. LeerBytesXls reads the bytes of a whole file.
HojaLeida LeerHojaXls(const std::string& ruta, const OpcionesHoja& opciones);
HojaLeida LeerBytesXls(std::string_view bytes, const OpcionesHoja& opciones);
// Checked here, then read by the reader process.
HojaLeida LeerHojaXlsAparte(const std::string& ruta, const OpcionesHoja& opciones);
// The check made in the program before the reader process starts: the
// refusal (a container that cannot be followed, a workbook older than Excel
// 5.0, a file larger than the bound), or nothing when the file may be read.
std::optional<HojaLeida::Estado> RevisarXls(std::string_view bytes);
// RevisarArchivoXls gives the refusal whole: its state and what is wrong.
std::optional<HojaLeida> RevisarArchivoXls(const std::string& ruta, const OpcionesHoja& opciones);
// What the reader process writes and how it is read back; the reading
// accepts only a complete, well-formed stream within the options' bounds.
std::string CodificarHoja(const HojaLeida& hoja);
std::optional<HojaLeida> DecodificarHoja(std::string_view salida, const OpcionesHoja& opciones);

}  // namespace pluvi
