#pragma once
// Data files of the grid screens: nothing but fixed-length records of one to
// four IEEE-754 single-precision values, little-endian, no header. The number
// of records is the file length divided by the record length; a partial
// record at the end is never read, and a screen refuses such a file whole
// (MensajeArchivoDanado).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pluvi {

enum class TipoRegistro : int {
  Valor = 1,     // 4 bytes
  Par = 2,       // 8 bytes
  Trio = 3,      // 12 bytes
  Cuarteto = 4,  // 16 bytes
};

constexpr int CamposRegistro(TipoRegistro t) { return static_cast<int>(t); }
constexpr int LongitudRegistro(TipoRegistro t) { return 4 * CamposRegistro(t); }

// Largest finite single-precision value.
inline constexpr double kMaximoSimple = 3.4028234663852886e38;

// Most records a load takes: the record count and the grid's row count
// (records + 2) are 16-bit signed numbers.
inline constexpr std::int64_t kMaximoRegistrosCarga = 32765;

// A double rounded to the nearest single; nothing when the value is not
// finite or lies beyond the single range.
std::optional<float> ASimple(double valor);

// Whole records in a file of `bytes` bytes.
std::int64_t ContarRegistros(std::uint64_t bytes, TipoRegistro tipo);

// Bytes of the records holding `valores` (row after row, CamposRegistro(tipo)
// values each; a short last row is completed with zeros). Every value is
// checked before anything is produced: nothing comes back when one is not
// finite or beyond the single range, and `invalido` (when given) receives its
// index.
std::optional<std::string> CodificarRegistros(const std::vector<double>& valores,
                                              TipoRegistro tipo,
                                              std::size_t* invalido = nullptr);

// The values of the whole records in `bytes`, row after row.
std::vector<float> DecodificarRegistros(std::string_view bytes, TipoRegistro tipo);

// Reading a data file (opened read-only; a missing file is never created).
struct LecturaArchivo {
  // NoFinito: a record holds a NaN or an infinity, which no grid cell can
  // show and no calculation can use; `filaNoFinita` is the first such record
  // (from 1), and the values are there for a caller that reports on them.
  enum class Estado { Bien, NoSeAbre, Demasiados, ErrorLectura, NoFinito };
  Estado estado = Estado::NoSeAbre;
  std::int64_t registros = 0;  // whole records counted in the file
  std::vector<float> valores;  // registros * CamposRegistro(tipo) values
  std::int64_t filaNoFinita = 0;
  // Length of the file in bytes, once it has been opened and measured.
  std::optional<std::uint64_t> bytes;
  bool Bien() const { return estado == Estado::Bien; }
};

// Reads every whole record; a file of more than `maximoRegistros` records is
// refused before anything is read, and one with a value that is not a finite
// number (a NaN, an infinity) once it has been read.
LecturaArchivo LeerArchivoDatos(const std::string& ruta, TipoRegistro tipo,
                                std::int64_t maximoRegistros = kMaximoRegistrosCarga);

// Shared by every data-file operation and the table readers: the file name
// the last file dialog returned (UTF-8), quoted in failure messages, and the
// number of records (or worksheet rows, or table values) last counted.
std::string& ArchivoActual();
std::int16_t& RegistrosLeidos();

// The refusal of a file with a NaN or an infinity, naming the file and the
// record (the row of the data file, from 1).
std::string MensajeValorNoFinito(const std::string& archivo, std::int64_t fila);

// A data file that no grid can be loaded from as it stands: one of 0 bytes
// (nothing was ever written into it) and one whose length is not a whole
// number of records (cut short, or not a data file of this kind), which
// would lose its last values with no word. The refusal names the file and
// what is wrong with it; nothing for a file of whole records, or for one not
// measured (it did not open).
std::optional<std::string> MensajeArchivoDanado(const std::string& archivo, const LecturaArchivo& lectura,
                                                TipoRegistro tipo);

// The text of a stored single through a display mask: the single rounded to
// seven significant digits first, so 0.1 shows "0.1" and 98.765432 "98.76543".
std::string TextoValorArchivo(float valor, std::string_view mascara);

}  // namespace pluvi
