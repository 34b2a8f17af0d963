/*
 * Converts between the doubles of a grid and the packed singles of a data file, and reads such
 * files from disk. Saving goes through CodificarRegistros, which narrows every value with ASimple
 * before it lays down a byte. Loading goes through LeerArchivoDatos, which measures the file,
 * refuses one that is too long, decodes it and then looks for NaN and infinity. A partial record
 * at the end does not change the state it returns, so a caller has to ask MensajeArchivoDanado as
 * well.
 */
#include "core/datafiles/ArchivoDatos.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/grid/TextoNumero.h"

namespace pluvi {
namespace {

// Shifting the bits out, low byte first, gives the same file whatever the byte order of the
// machine: 1.0f is 0x3F800000 and goes out as 00 00 80 3F.
void PonerSimple(std::string& destino, float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, 4);
  for (int i = 0; i < 4; ++i) destino.push_back(static_cast<char>((bits >> (8 * i)) & 0xFFu));
}

// The bytes come in as unsigned char, since a signed one of 0x80 or more would spread its sign
// over the higher bits.
float TomarSimple(const unsigned char* p) {
  std::uint32_t bits = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                       (static_cast<std::uint32_t>(p[2]) << 16) |
                       (static_cast<std::uint32_t>(p[3]) << 24);
  float v;
  std::memcpy(&v, &bits, 4);
  return v;
}

}  // namespace

std::string& ArchivoActual() {
  static std::string nombre;
  return nombre;
}

// Holds up to 32767, so a count has to be checked against the load limit before it is stored here.
std::int16_t& RegistrosLeidos() {
  static std::int16_t registros = 0;
  return registros;
}

std::optional<float> ASimple(double valor) {
  // The range is tested before the cast because converting a double beyond the single range is
  // undefined in C++.
  if (!std::isfinite(valor) || std::fabs(valor) > kMaximoSimple) return std::nullopt;
  return static_cast<float>(valor);  // round to nearest
}

std::int64_t ContarRegistros(std::uint64_t bytes, TipoRegistro tipo) {
  return static_cast<std::int64_t>(bytes / static_cast<std::uint64_t>(LongitudRegistro(tipo)));
}

std::optional<std::string> CodificarRegistros(const std::vector<double>& valores,
                                              TipoRegistro tipo, std::size_t* invalido) {
  std::vector<float> simples;
  simples.reserve(valores.size());
  for (std::size_t i = 0; i < valores.size(); ++i) {
    auto s = ASimple(valores[i]);
    if (!s) {
      if (invalido) *invalido = i;
      return std::nullopt;
    }
    simples.push_back(*s);
  }
  // Five values saved as Par get one 0.0f and make three records of 8 bytes. An empty list needs
  // no filling and gives an empty string, not a refusal.
  const std::size_t campos = static_cast<std::size_t>(CamposRegistro(tipo));
  while (simples.size() % campos != 0) simples.push_back(0.0f);
  std::string bytes;
  bytes.reserve(simples.size() * 4);
  for (float v : simples) PonerSimple(bytes, v);
  return bytes;
}

std::vector<float> DecodificarRegistros(std::string_view bytes, TipoRegistro tipo) {
  const std::size_t largo = static_cast<std::size_t>(LongitudRegistro(tipo));
  const std::size_t registros = bytes.size() / largo;
  std::vector<float> valores;
  valores.reserve(registros * static_cast<std::size_t>(CamposRegistro(tipo)));
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  // Stops at the last whole record: 14 bytes read as Trio give one record, three values, and the
  // last 2 bytes are left out.
  for (std::size_t i = 0; i < registros * largo; i += 4) valores.push_back(TomarSimple(p + i));
  return valores;
}

LecturaArchivo LeerArchivoDatos(const std::string& ruta, TipoRegistro tipo,
                                std::int64_t maximoRegistros) {
  LecturaArchivo r;
  std::error_code ec;
  // With `ec` given, a path that cannot be examined answers false instead of throwing. `bytes`
  // stays unset on this way out.
  if (!std::filesystem::is_regular_file(ruta, ec)) return r;  // NoSeAbre
  std::ifstream f(ruta, std::ios::binary | std::ios::in);
  if (!f) return r;  // NoSeAbre
  f.seekg(0, std::ios::end);
  const std::streamoff fin = f.tellg();
  if (fin < 0) {
    r.estado = LecturaArchivo::Estado::ErrorLectura;
    return r;
  }
  f.seekg(0, std::ios::beg);
  // Set before the refusals below, so a caller can still report the length of a file that was not
  // read.
  r.bytes = static_cast<std::uint64_t>(fin);
  r.registros = ContarRegistros(static_cast<std::uint64_t>(fin), tipo);
  // Comes before the buffer is made, so an oversized file takes no memory.
  if (r.registros > maximoRegistros) {
    r.estado = LecturaArchivo::Estado::Demasiados;
    return r;
  }
  std::string bytes(static_cast<std::size_t>(r.registros * LongitudRegistro(tipo)), '\0');
  if (!bytes.empty() && !f.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    r.estado = LecturaArchivo::Estado::ErrorLectura;
    return r;
  }
  r.valores = DecodificarRegistros(bytes, tipo);
  r.estado = LecturaArchivo::Estado::Bien;
  const auto campos = static_cast<std::size_t>(CamposRegistro(tipo));
  for (std::size_t i = 0; i < r.valores.size(); ++i)
    if (!std::isfinite(r.valores[i])) {
      r.estado = LecturaArchivo::Estado::NoFinito;
      // The index counts values, not records: in a Par file index 4 is 4 / 2 + 1, record 3.
      r.filaNoFinita = static_cast<std::int64_t>(i / campos) + 1;
      break;
    }
  return r;
}

std::string MensajeValorNoFinito(const std::string& archivo, std::int64_t fila) {
  return "La fila " + std::to_string(fila) + " del archivo " + archivo +
         " tiene un valor que no es un número (NaN o infinito): el archivo no se carga";
}

std::optional<std::string> MensajeArchivoDanado(const std::string& archivo, const LecturaArchivo& lectura,
                                                TipoRegistro tipo) {
  if (!lectura.bytes) return std::nullopt;
  const std::uint64_t bytes = *lectura.bytes;
  // Needs its own test: 0 leaves no remainder and would pass below as a file of whole records.
  if (bytes == 0) return "El archivo " + archivo + " está vacío (0 bytes): no tiene datos y no se carga";
  const auto largo = static_cast<std::uint64_t>(LongitudRegistro(tipo));
  const std::uint64_t sobra = bytes % largo;
  if (sobra == 0) return std::nullopt;
  return "El archivo " + archivo + " está cortado o dañado: sus " + std::to_string(bytes) +
         " bytes no son registros enteros de " + std::to_string(largo) + " bytes (sobran " + std::to_string(sobra) +
         "), y el archivo no se carga";
}

std::string TextoValorArchivo(float valor, std::string_view mascara) {
  return FormatoMascara(static_cast<double>(valor), mascara, Precision::Simple);
}

}  // namespace pluvi
