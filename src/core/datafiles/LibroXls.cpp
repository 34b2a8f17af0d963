// The first worksheet of an Excel 5.0 to 2003 workbook (.xls), read from the
// records of its workbook stream: BIFF8 (Excel 97-2003) and BIFF5/7 (Excel
// 5.0 and 95, whose texts are bytes in the workbook's code page). Only the
// records the import needs are read: the workbook's code page, number
// formats, cell formats, shared strings and sheet list, then the first
// worksheet's cells. Every offset and length comes from the file and is
// checked before use.
#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/comun/Utf8.h"
#include "core/datafiles/HojaCalculo.h"

namespace pluvi {
namespace {

std::uint32_t U32(std::string_view d, std::uint64_t o) {
  if (o + 4 > d.size()) return 0xFFFFFFFFu;
  const auto* p = reinterpret_cast<const unsigned char*>(d.data() + o);
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(std::string_view d, std::uint64_t o) {
  if (o + 2 > d.size()) return 0xFFFFu;
  const auto* p = reinterpret_cast<const unsigned char*>(d.data() + o);
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint8_t U8(std::string_view d, std::uint64_t o) {
  return o < d.size() ? static_cast<std::uint8_t>(d[static_cast<std::size_t>(o)]) : 0;
}
// A little-endian IEEE double.
double F64(std::string_view d, std::uint64_t o) {
  const std::uint64_t bits = static_cast<std::uint64_t>(U32(d, o)) | (static_cast<std::uint64_t>(U32(d, o + 4)) << 32);
  double v = 0;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

// ---- the compound-file container

// The workbook stream of a compound file; nothing when the container cannot
// be followed. `book`: the stream is named as Excel 5.0 and 95 named it.
std::optional<std::string> FlujoLibro(std::string_view d, bool& book) {
  if (d.size() < 512) return std::nullopt;
  const int shift = U16(d, 0x1E), miniShift = U16(d, 0x20);
  if (shift < 7 || shift > 16 || miniShift < 2 || miniShift >= shift) return std::nullopt;
  const std::uint64_t tam = 1ull << shift, miniTam = 1ull << miniShift;
  const std::uint64_t sectores = (d.size() + tam - 1) / tam;
  auto sectorArchivo = [&](std::uint32_t n, std::string& r) {
    const std::uint64_t o = (static_cast<std::uint64_t>(n) + 1) * tam;
    if (o >= d.size()) return false;
    r.append(d, static_cast<std::size_t>(o), static_cast<std::size_t>(std::min<std::uint64_t>(tam, d.size() - o)));
    return true;
  };
  // The FAT, from the header's 109 entries and the DIFAT chain.
  std::vector<std::uint32_t> sectoresFat;
  for (int i = 0; i < 109; ++i) sectoresFat.push_back(U32(d, 0x4C + 4 * i));
  std::uint32_t difat = U32(d, 0x44);
  for (std::uint64_t pasos = 0; difat < 0xFFFFFFFAu; ++pasos) {
    if (pasos > sectores) return std::nullopt;
    const std::uint64_t o = (static_cast<std::uint64_t>(difat) + 1) * tam;
    if (o + tam > d.size()) return std::nullopt;
    for (std::uint64_t j = 0; j + 1 < tam / 4; ++j) sectoresFat.push_back(U32(d, o + 4 * j));
    difat = U32(d, o + tam - 4);
  }
  std::vector<std::uint32_t> fat;
  for (std::uint32_t sf : sectoresFat) {
    if (sf >= 0xFFFFFFFAu) continue;
    const std::uint64_t o = (static_cast<std::uint64_t>(sf) + 1) * tam;
    if (o + tam > d.size()) return std::nullopt;
    for (std::uint64_t j = 0; j < tam / 4; ++j) fat.push_back(U32(d, o + 4 * j));
    if (fat.size() > sectores + tam) break;
  }
  // The directory.
  std::string directorio;
  {
    std::uint32_t s = U32(d, 0x30);
    for (std::size_t pasos = 0; s < fat.size(); ++pasos) {
      if (pasos > fat.size() || !sectorArchivo(s, directorio)) return std::nullopt;
      s = fat[s];
    }
  }
  if (directorio.size() < 128) return std::nullopt;
  // "Workbook" (Excel 97 and later) or "Book" (Excel 5.0 and 95); a file
  // saved for both holds both, and the newer is read.
  std::uint32_t inicio = 0, largo = 0;
  bool hallado = false;
  for (std::size_t e = 0; e + 128 <= directorio.size(); e += 128) {
    const std::uint16_t bytesNombre = U16(directorio, e + 0x40);
    std::string nombre;
    for (std::size_t k = 0; k + 2 < bytesNombre && k < 64; k += 2)
      nombre.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(directorio[e + k]))));
    if (directorio[e + 0x42] != 2 || (nombre != "workbook" && (nombre != "book" || hallado))) continue;
    inicio = U32(directorio, e + 0x74);
    largo = U32(directorio, e + 0x78);
    hallado = true;
    book = nombre == "book";
    if (!book) break;
  }
  if (!hallado) return std::nullopt;
  std::string libro;
  if (largo < U32(d, 0x38)) {
    // A small stream lives in the mini stream, inside the root's chain.
    std::string mini;
    {
      std::uint32_t s = U32(directorio, 0x74);
      for (std::size_t pasos = 0; s < fat.size(); ++pasos) {
        if (pasos > fat.size() || !sectorArchivo(s, mini)) return std::nullopt;
        s = fat[s];
      }
    }
    std::string miniFatBytes;
    {
      std::uint32_t s = U32(d, 0x3C);
      for (std::size_t pasos = 0; s < fat.size(); ++pasos) {
        if (pasos > fat.size() || !sectorArchivo(s, miniFatBytes)) return std::nullopt;
        s = fat[s];
      }
    }
    std::vector<std::uint32_t> miniFat;
    for (std::size_t j = 0; j + 4 <= miniFatBytes.size(); j += 4) miniFat.push_back(U32(miniFatBytes, j));
    std::uint32_t s = inicio;
    for (std::size_t pasos = 0; libro.size() < largo; ++pasos) {
      const std::uint64_t o = static_cast<std::uint64_t>(s) * miniTam;
      if (s >= miniFat.size() || pasos > miniFat.size() || o + miniTam > mini.size()) return std::nullopt;
      libro.append(mini, static_cast<std::size_t>(o), static_cast<std::size_t>(miniTam));
      s = miniFat[s];
    }
  } else {
    std::uint32_t s = inicio;
    for (std::size_t pasos = 0; libro.size() < largo; ++pasos) {
      if (s >= fat.size() || pasos > fat.size() || !sectorArchivo(s, libro)) return std::nullopt;
      s = fat[s];
    }
  }
  if (libro.size() > largo) libro.resize(largo);
  return libro;
}

// ---- records

// The ids of the records read.
enum : std::uint16_t {
  kEof = 0x000A,
  kBof = 0x0809,
  kFilepass = 0x002F,
  kCodepage = 0x0042,
  kFormat = 0x041E,
  kXf = 0x00E0,
  kSst = 0x00FC,
  kContinue = 0x003C,
  kBoundsheet = 0x0085,
  kRecalcid = 0x01C1,
  kNumber = 0x0203,
  kRk = 0x027E,
  kMulrk = 0x00BD,
  kLabel = 0x0204,
  kLabelsst = 0x00FD,
  kRstring = 0x00D6,
  kFormula = 0x0006,
  kString = 0x0207,
  kBoolerr = 0x0205,
  kBlank = 0x0201,
  kMulblank = 0x00BE,
};

struct Registro {
  std::uint16_t id = 0;
  std::string_view cuerpo;
  std::size_t siguiente = 0;  // where the next record starts
};

// The record at `o`: an id, a length and that many bytes of body. Nothing
// past the end of the stream or when the body runs past it.
std::optional<Registro> RegistroEn(std::string_view flujo, std::size_t o) {
  if (o > flujo.size() || flujo.size() - o < 4) return std::nullopt;
  const std::uint16_t id = U16(flujo, o), largo = U16(flujo, o + 2);
  if (flujo.size() - o - 4 < largo) return std::nullopt;
  return Registro{id, flujo.substr(o + 4, largo), o + 4 + largo};
}

// The version of a workbook stream, from its first record: 8 (Excel 97 to
// 2003), 5 (Excel 5.0 and 95), 4 for any older BOF record, 0 when the
// stream does not start with one.
int VersionBiff(std::string_view flujo, bool book) {
  const auto r = RegistroEn(flujo, 0);
  if (!r) return 0;
  if (r->id == 0x0009 || r->id == 0x0209 || r->id == 0x0409) return 4;
  if (r->id != kBof || r->cuerpo.size() < 4) return 0;
  const std::uint16_t version = U16(r->cuerpo, 0);
  if (version == 0x0600) return 8;
  if (version == 0x0500) return 5;
  return book ? 5 : 8;  // some writers leave it unset: the stream's name tells
}

// The check of a whole file: its refusal, or its workbook stream and version.
// (The sheets' declared sizes, their DIMENSIONS records, are no reason to
// refuse: nothing is sized by them, and the cells of the first worksheet are
// checked one by one against the 65536 rows and 256 columns of a sheet.)
struct LibroRevisado {
  std::optional<HojaLeida::Estado> rechazo;
  std::string detalle;  // what is damaged
  std::string flujo;
  int version = 0;
};
LibroRevisado Revisar(std::string_view bytes) {
  LibroRevisado l;
  bool book = false;
  auto flujo = FlujoLibro(bytes, book);
  l.version = flujo ? VersionBiff(*flujo, book) : 0;
  if (!flujo) {
    l.rechazo = HojaLeida::Estado::Danado;
    l.detalle = "su contenedor no se puede recorrer hasta el libro que guarda";
  } else if (l.version == 0) {
    l.rechazo = HojaLeida::Estado::Danado;
    l.detalle = "el libro que guarda no empieza como un libro de Excel";
  } else if (l.version < 5) {
    l.rechazo = HojaLeida::Estado::Antiguo;
  } else {
    l.flujo = std::move(*flujo);
  }
  return l;
}

// ---- texts

// Texts of Excel 5.0 and 95 are bytes in the workbook's code page (its
// CODEPAGE record; Windows' Western page when there is none or the C
// library cannot convert it). Converted through the C library's iconv; a
// byte the page does not have becomes U+FFFD.
class PaginaCodigos {
 public:
  PaginaCodigos() = default;
  PaginaCodigos(const PaginaCodigos&) = delete;
  PaginaCodigos& operator=(const PaginaCodigos&) = delete;
  ~PaginaCodigos() { Cerrar(); }
  // (Before any text is converted: the record comes before the texts.)
  void Fijar(unsigned pagina) {
    if (pagina == pagina_) return;
    Cerrar();
    pagina_ = pagina;
  }
  // The converter's name for a code page of a CODEPAGE record.
  static std::string NombreIconv(unsigned pagina) {
    switch (pagina) {
      case 367: return "ASCII";
      case 1361: return "JOHAB";
      case 10000: case 32768: return "MACINTOSH";  // Mac Roman
      case 10007: return "MAC-CYRILLIC";
      case 10029: return "MAC-CENTRALEUROPE";
      case 10079: return "MAC-IS";  // Icelandic
      case 32769: return "CP1252";  // Windows' Western page, as Excel 2.1 named it
      default: return "CP" + std::to_string(pagina);
    }
  }
  std::string Utf8(std::string_view bytes) {
    std::string s;
    if (!abierta_) Abrir();
    if (!valido_) {  // no converter at all: the bytes as Latin-1
      for (unsigned char b : bytes) AgregarUtf8(s, b);
      return s;
    }
    ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* entrada = const_cast<char*>(bytes.data());
    std::size_t quedan = bytes.size();
    char buf[512];
    while (quedan > 0) {
      char* salida = buf;
      std::size_t libre = sizeof buf;
      const std::size_t r = ::iconv(cd_, &entrada, &quedan, &salida, &libre);
      s.append(buf, static_cast<std::size_t>(salida - buf));
      if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
        AgregarUtf8(s, 0xFFFD);  // a byte the page does not have, or a character cut short
        ++entrada;
        --quedan;
      }
    }
    // The end of the text: a converter that holds a character back, waiting
    // for a combining mark that may follow (Hebrew, Vietnamese), gives it now.
    for (int pasos = 0; pasos < 4; ++pasos) {
      char* salida = buf;
      std::size_t libre = sizeof buf;
      const std::size_t r = ::iconv(cd_, nullptr, nullptr, &salida, &libre);
      s.append(buf, static_cast<std::size_t>(salida - buf));
      if (r != static_cast<std::size_t>(-1) || errno != E2BIG) break;
    }
    return s;
  }

 private:
  void Abrir() {
    abierta_ = true;
    const iconv_t ninguno = reinterpret_cast<iconv_t>(-1);
    cd_ = ::iconv_open("UTF-8", NombreIconv(pagina_).c_str());
    if (cd_ == ninguno) cd_ = ::iconv_open("UTF-8", "CP1252");
    valido_ = cd_ != ninguno;
  }
  void Cerrar() {
    if (valido_) ::iconv_close(cd_);
    valido_ = abierta_ = false;
  }
  unsigned pagina_ = 1252;
  bool abierta_ = false, valido_ = false;
  iconv_t cd_{};
};

// The body of a record from `desde` on, and of the CONTINUE records after
// it, read as one run of bytes; except that characters of a text cut between
// two records go on, in the next one, after a byte of options that says
// whether they take one byte each or two.
class Trozos {
 public:
  Trozos(std::string_view flujo, const Registro& r, std::size_t desde)
      : flujo_(flujo), actual_(r.cuerpo.substr(std::min(desde, r.cuerpo.size()))), siguiente_(r.siguiente) {}

  bool Byte(std::uint8_t& v) {
    if (!Hay()) return false;
    v = static_cast<std::uint8_t>(actual_.front());
    actual_.remove_prefix(1);
    return true;
  }
  bool Entero(std::uint32_t& v, int bytes) {
    v = 0;
    for (int i = 0; i < bytes; ++i) {
      std::uint8_t b = 0;
      if (!Byte(b)) return false;
      v |= static_cast<std::uint32_t>(b) << (8 * i);
    }
    return true;
  }
  bool Bytes(std::uint64_t n, std::string* destino) {
    while (n > 0) {
      if (!Hay()) return false;
      const std::size_t k = static_cast<std::size_t>(std::min<std::uint64_t>(n, actual_.size()));
      if (destino) destino->append(actual_.substr(0, k));
      actual_.remove_prefix(k);
      n -= k;
    }
    return true;
  }
  // `cuantos` characters of one byte (Latin-1) or two (UTF-16) each, as UTF-8.
  bool Caracteres(std::size_t cuantos, bool dobles, std::string& utf8) {
    std::u16string unidades;
    while (unidades.size() < cuantos) {
      if (actual_.empty()) {
        std::uint8_t opciones = 0;
        if (!Continuar() || !Byte(opciones)) return false;
        dobles = (opciones & 1) != 0;
        continue;
      }
      const std::size_t ancho = dobles ? 2 : 1;
      const std::size_t n = std::min(cuantos - unidades.size(), actual_.size() / ancho);
      if (n == 0) return false;  // half a character at the end of a record
      for (std::size_t i = 0; i < n; ++i)
        unidades.push_back(dobles ? U16(actual_, 2 * i) : static_cast<char16_t>(U8(actual_, i)));
      actual_.remove_prefix(n * ancho);
    }
    for (std::size_t i = 0; i < unidades.size(); ++i) {
      char32_t c = unidades[i];
      if (c >= 0xD800 && c <= 0xDBFF && i + 1 < unidades.size() && unidades[i + 1] >= 0xDC00 &&
          unidades[i + 1] <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (unidades[i + 1] - 0xDC00);
        ++i;
      }
      AgregarUtf8(utf8, c);  // (a lone surrogate becomes U+FFFD)
    }
    return true;
  }

 private:
  // Something left here or in a CONTINUE record after.
  bool Hay() {
    while (actual_.empty())
      if (!Continuar()) return false;
    return true;
  }
  bool Continuar() {
    const auto r = RegistroEn(flujo_, siguiente_);
    if (!r || r->id != kContinue) return false;
    actual_ = r->cuerpo;
    siguiente_ = r->siguiente;
    return true;
  }
  std::string_view flujo_, actual_;
  std::size_t siguiente_;
};

// A text of Excel 97 and later: its length in characters (16 bits), a byte
// of options, the counts of the rich-text runs and of the phonetic data
// when the options say so, the characters, then those runs and that data.
std::optional<std::string> Texto8(Trozos& t) {
  std::uint32_t cuantos = 0, runs = 0, fonetica = 0;
  std::uint8_t opciones = 0;
  if (!t.Entero(cuantos, 2) || !t.Byte(opciones)) return std::nullopt;
  if ((opciones & 0x08) && !t.Entero(runs, 2)) return std::nullopt;
  if ((opciones & 0x04) && !t.Entero(fonetica, 4)) return std::nullopt;
  std::string s;
  if (!t.Caracteres(cuantos, (opciones & 1) != 0, s) || !t.Bytes(4ull * runs + fonetica, nullptr))
    return std::nullopt;
  return s;
}

// A text before Excel 97: its length in bytes (`anchoLargo` bytes), then
// the bytes in the code page.
std::optional<std::string> TextoPagina(Trozos& t, int anchoLargo, PaginaCodigos& pagina) {
  std::uint32_t largo = 0;
  std::string bytes;
  if (!t.Entero(largo, anchoLargo) || !t.Bytes(largo, &bytes)) return std::nullopt;
  return pagina.Utf8(bytes);
}

// The text of a cell or of a formula's result: Texto8, or before Excel 97
// a 16-bit length and the bytes in the code page.
std::optional<std::string> TextoCelda(Trozos& t, int version, PaginaCodigos& pagina) {
  return version >= 8 ? Texto8(t) : TextoPagina(t, 2, pagina);
}

// ---- values

// An RK number: 30 bits of a whole number or the high 30 bits of a double,
// possibly to be divided by 100.
double NumeroRk(std::uint32_t rk) {
  double v = 0;
  if (rk & 2) {
    v = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
  } else {
    const std::uint64_t bits = static_cast<std::uint64_t>(rk & 0xFFFFFFFCu) << 32;
    std::memcpy(&v, &bits, sizeof v);
  }
  return (rk & 1) ? v / 100 : v;
}

// Truth and error values are texts, as a .xlsx gives them; nothing for an
// error code no spreadsheet writes.
std::string TextoVerdad(std::uint8_t v) { return v ? "VERDADERO" : "FALSO"; }
std::optional<std::string> TextoError(std::uint8_t codigo) {
  switch (codigo) {
    case 0x00: return "#NULL!";
    case 0x07: return "#DIV/0!";
    case 0x0F: return "#VALUE!";
    case 0x17: return "#REF!";
    case 0x1D: return "#NAME?";
    case 0x24: return "#NUM!";
    case 0x2A: return "#N/A";
    default: return std::nullopt;
  }
}

// A number shown through a date or time format is a date; its text is the
// number as stored (a day count).
CeldaHoja CeldaNumero(double v, bool fecha) {
  if (!fecha || !std::isfinite(v)) return CeldaHoja::DeNumero(v);
  char texto[32];
  const auto r = std::to_chars(texto, texto + sizeof texto, v);
  return CeldaHoja::DeFecha(std::string(texto, r.ptr));
}

constexpr std::size_t kFilasHoja = 65536, kColumnasHoja = 256;

// Reads the workbook stream of a checked file.
class LectorLibro {
 public:
  LectorLibro(std::string_view flujo, int version, const OpcionesHoja& op)
      : flujo_(flujo), version_(version), op_(op) {}

  HojaLeida Leer() {
    if (!LeerGlobales()) return std::move(hoja_);
    if (!LeerHoja() || !LeerCompartidas()) {
      hoja_.filas.clear();
      hoja_.filaMasAlla = hoja_.columnaMasAlla = 0;
      return std::move(hoja_);
    }
    hoja_.estado = HojaLeida::Estado::Bien;
    return std::move(hoja_);
  }

 private:
  bool Falla(HojaLeida::Estado e, std::string detalle = {}) {
    hoja_.estado = e;
    hoja_.danado = std::move(detalle);
    return false;
  }
  bool Danado(std::string detalle) { return Falla(HojaLeida::Estado::Danado, std::move(detalle)); }
  static std::string Celda(std::uint16_t rw, std::uint16_t col) { return NombreCeldaA1(rw + 1u, col + 1u); }

  // The workbook's globals, up to their EOF: whether it is encrypted, its
  // code page, its number formats and cell formats, where its shared
  // strings are and where its first worksheet starts, and whether the
  // spreadsheet program that saved it calculated its formulas.
  bool LeerGlobales() {
    std::map<std::uint16_t, std::string> codigos;
    std::vector<std::uint16_t> formatoDeXf;
    std::optional<std::uint32_t> hoja;
    bool fin = false;
    for (auto r = RegistroEn(flujo_, 0); r && !fin; r = RegistroEn(flujo_, r->siguiente)) {
      const std::string_view c = r->cuerpo;
      switch (r->id) {
        case kEof: fin = true; break;
        // Everything after it is encrypted.
        case kFilepass: return Falla(HojaLeida::Estado::Cifrado);
        case kCodepage:
          if (c.size() >= 2) pagina_.Fijar(U16(c, 0));
          break;
        case kRecalcid: calculado_ = true; break;
        case kXf:
          if (c.size() < 4)
            return Danado("el formato de celda " + std::to_string(formatoDeXf.size()) + " está incompleto");
          formatoDeXf.push_back(U16(c, 2));
          break;
        case kFormat: {
          // Before Excel 97 the code has an 8-bit length and the code page's bytes.
          Trozos t(flujo_, *r, 2);
          auto codigo = version_ >= 8 ? Texto8(t) : TextoPagina(t, 1, pagina_);
          if (c.size() < 2 || !codigo)
            return Danado("el formato de número " + (c.size() < 2 ? std::string() : std::to_string(U16(c, 0)) + " ") +
                          "está incompleto");
          codigos[U16(c, 0)] = std::move(*codigo);
          break;
        }
        case kSst: sst_ = *r; break;
        case kBoundsheet:
          // The first sheet that is a worksheet (type 0; not a chart or a macro sheet).
          if (c.size() < 6) return Danado("la lista de hojas está incompleta");
          if (!hoja && U8(c, 5) == 0) hoja = U32(c, 0);
          break;
        default: break;
      }
    }
    if (!fin) return Danado("el archivo termina antes del fin de la parte general del libro");
    if (!hoja) return Falla(HojaLeida::Estado::SinHoja);
    inicioHoja_ = *hoja;
    // Each number format is decided once, however many cell formats use it.
    std::map<std::uint16_t, bool> fechaDeFormato;
    fechaDeXf_.reserve(formatoDeXf.size());
    for (std::uint16_t f : formatoDeXf) {
      auto [it, nuevo] = fechaDeFormato.try_emplace(f, false);
      if (nuevo) {
        const auto codigo = codigos.find(f);
        it->second = FormatoEsFecha(f, codigo == codigos.end() ? std::string_view() : std::string_view(codigo->second));
      }
      fechaDeXf_.push_back(it->second);
    }
    return true;
  }

  bool EsFecha(std::uint16_t xf) const { return xf < fechaDeXf_.size() && fechaDeXf_[xf]; }

  // Notes a cell record at row `rw`, column `col` (from 0): each cell once,
  // inside the sheet.
  bool Marcar(std::uint16_t rw, std::uint16_t col) {
    const std::size_t fila = rw + 1u, columna = col + 1u;
    if (columna > kColumnasHoja)
      return Danado("la celda " + NombreCeldaA1(fila, columna) + " está fuera de las " +
                    std::to_string(kColumnasHoja) + " columnas de una hoja");
    const std::size_t i = static_cast<std::size_t>(rw) * kColumnasHoja + col;
    if (vistas_[i / 8] & (1u << (i % 8))) return Danado("la celda " + NombreCeldaA1(fila, columna) + " está dos veces");
    vistas_[i / 8] = static_cast<std::uint8_t>(vistas_[i / 8] | (1u << (i % 8)));
    return true;
  }

  void Guardar(std::uint16_t rw, std::uint16_t col, CeldaHoja celda) {
    const std::size_t fila = rw + 1u, columna = col + 1u;
    if (columna > op_.columnas || celda.EsVacia()) return;
    if (fila > op_.maximoFilas) {
      if (!CeldaSinDato(celda)) AnotarMasAlla(hoja_, fila, columna);
      return;
    }
    AsegurarFila(fila);
    hoja_.filas[fila - 1][columna - 1] = std::move(celda);
  }

  void AsegurarFila(std::size_t fila) {
    if (hoja_.filas.size() < fila) hoja_.filas.resize(fila, std::vector<CeldaHoja>(op_.columnas));
  }

  // A truth value, or (`error`) an error code, as its text; an error code
  // no spreadsheet writes is damage.
  bool GuardarVerdadOError(std::uint16_t rw, std::uint16_t col, bool error, std::uint8_t valor) {
    if (!error) {
      Guardar(rw, col, CeldaHoja::DeTexto(TextoVerdad(valor)));
      return true;
    }
    if (auto e = TextoError(valor)) {
      Guardar(rw, col, CeldaHoja::DeTexto(*e));
      return true;
    }
    return Danado("la celda " + Celda(rw, col) + " tiene un error que no existe");
  }

  // A formula's result: a number, or (marked by 0xFFFF in its last two
  // bytes) a text that the next STRING record holds, a truth value, an
  // error, or an empty text. That last one is also what scripts that write
  // .xls store for every formula, leaving the calculation to the spreadsheet
  // application: it is an empty cell only in a workbook saved by a program
  // that calculated it (Excel 2000 and later, LibreOffice: their RECALCID
  // record), and no value otherwise.
  bool LeerFormula(std::string_view c) {
    const std::uint16_t rw = U16(c, 0), col = U16(c, 2);
    if (U16(c, 12) != 0xFFFF) {
      Guardar(rw, col, CeldaNumero(F64(c, 6), EsFecha(U16(c, 4))));
      return true;
    }
    switch (U8(c, 6)) {
      case 0: textoFormula_ = {rw, col}; return true;
      case 1: return GuardarVerdadOError(rw, col, false, U8(c, 8));
      case 2: return GuardarVerdadOError(rw, col, true, U8(c, 8));
      case 3:
        if (!calculado_) Guardar(rw, col, CeldaHoja::DeFormula({}));
        return true;
      default: return Danado("la fórmula de la celda " + Celda(rw, col) + " tiene un resultado de tipo desconocido");
    }
  }

  // The first worksheet's records, from its BOF to its own EOF (a chart
  // inside it has a BOF and an EOF of its own).
  bool LeerHoja() {
    const auto bof = RegistroEn(flujo_, inicioHoja_);
    if (!bof || bof->id != kBof || bof->cuerpo.size() < 4 || U16(bof->cuerpo, 2) != 0x0010)
      return Danado("la primera hoja no está donde la lista de hojas dice");
    vistas_.assign(kFilasHoja * kColumnasHoja / 8, 0);
    int nivel = 0;
    for (auto r = bof; r; r = RegistroEn(flujo_, r->siguiente)) {
      if (r->id == kBof) {
        ++nivel;
        continue;
      }
      if (r->id == kEof && --nivel == 0) return !textoFormula_ || Danado(SinTextoFormula());
      if (nivel != 1) continue;
      const std::string_view c = r->cuerpo;
      const std::uint16_t rw = U16(c, 0), col = U16(c, 2), xf = U16(c, 4);
      if (textoFormula_) {
        // A formula's text result comes in the STRING record after it.
        if (r->id == kString) {
          Trozos t(flujo_, *r, 0);
          const auto texto = TextoCelda(t, version_, pagina_);
          if (!texto)
            return Danado("el texto del resultado de la fórmula de la celda " +
                          Celda(textoFormula_->first, textoFormula_->second) + " está incompleto");
          Guardar(textoFormula_->first, textoFormula_->second, CeldaHoja::DeTexto(*texto));
          textoFormula_.reset();
          continue;
        }
        if (EsCelda(r->id)) return Danado(SinTextoFormula());
      }
      if (const std::size_t minimo = MinimoCelda(r->id)) {
        if (c.size() < minimo)
          return Danado(c.size() < 4 ? "un registro de celda de la primera hoja está incompleto"
                                     : "el registro de la celda " + Celda(rw, col) + " está incompleto");
        if (!Marcar(rw, col)) return false;
      }
      switch (r->id) {
        case kNumber:
          Guardar(rw, col, CeldaNumero(F64(c, 6), EsFecha(xf)));
          break;
        case kRk:
          Guardar(rw, col, CeldaNumero(NumeroRk(U32(c, 6)), EsFecha(xf)));
          break;
        case kMulrk:
        case kMulblank: {
          // A row of cells from col to the last column (its last two bytes):
          // an RK number with its format, or only a format, each.
          const std::size_t ancho = r->id == kMulrk ? 6 : 2;
          const std::size_t n = c.size() >= 6 ? (c.size() - 6) / ancho : 0;
          if (c.size() < 6 || (c.size() - 6) % ancho != 0 || n == 0 || U16(c, c.size() - 2) != col + n - 1)
            return Danado(c.size() < 4 ? std::string("un registro de varias celdas de la primera hoja está incompleto")
                                       : "el registro de las celdas desde " + Celda(rw, col) + " está incompleto");
          for (std::size_t i = 0; i < n; ++i) {
            const auto columna = static_cast<std::uint16_t>(col + i);
            if (!Marcar(rw, columna)) return false;
            if (r->id == kMulrk)
              Guardar(rw, columna, CeldaNumero(NumeroRk(U32(c, 6 + 6 * i)), EsFecha(U16(c, 4 + 6 * i))));
          }
          break;
        }
        case kLabel:
        case kRstring: {
          // (A rich text's formatting runs follow its text.)
          Trozos t(flujo_, *r, 6);
          const auto texto = TextoCelda(t, version_, pagina_);
          if (!texto) return Danado("el texto de la celda " + Celda(rw, col) + " está incompleto");
          Guardar(rw, col, CeldaHoja::DeTexto(*texto));
          break;
        }
        case kLabelsst:
          if (col + 1u <= op_.columnas) {
            // Past the rows read, only the first shared string that is not
            // blanks alone counts: its text is looked up with the others.
            if (rw + 1u <= op_.maximoFilas)
              pendientes_.push_back({rw + 1u, col + 1u, U32(c, 6)});
            else if (AntesDeMasAlla(hoja_, rw + 1u, col + 1u))
              pendientesMasAlla_.push_back({rw + 1u, col + 1u, U32(c, 6)});
          }
          break;
        case kFormula:
          if (!LeerFormula(c)) return false;
          break;
        case kBoolerr:
          if (!GuardarVerdadOError(rw, col, U8(c, 7) != 0, U8(c, 6))) return false;
          break;
        default: break;
      }
    }
    return Danado("el archivo termina dentro de la primera hoja");
  }

  // The least body of a record of one cell (its row, column and format
  // first, then its value); 0 for any other record.
  static std::size_t MinimoCelda(std::uint16_t id) {
    switch (id) {
      case kNumber: return 14;
      case kRk: case kLabelsst: return 10;
      case kLabel: case kRstring: case kBoolerr: return 8;
      case kFormula: return 16;
      case kBlank: return 6;
      default: return 0;
    }
  }
  static bool EsCelda(std::uint16_t id) { return MinimoCelda(id) > 0 || id == kMulrk || id == kMulblank; }
  std::string SinTextoFormula() const {
    return "la fórmula de la celda " + Celda(textoFormula_->first, textoFormula_->second) +
           " no trae el texto de su resultado";
  }

  // The texts of the shared strings that the cells use: the table is read
  // up to the largest index needed, keeping only those.
  bool LeerCompartidas() {
    if (pendientes_.empty() && pendientesMasAlla_.empty()) return true;
    const CeldaCompartida& alguna = pendientes_.empty() ? pendientesMasAlla_.front() : pendientes_.front();
    if (!sst_)
      return Danado("la celda " + NombreCeldaA1(alguna.fila, alguna.columna) +
                    " lleva un texto de la tabla de textos compartidos, que el libro no tiene");
    std::map<std::size_t, std::string> tabla;
    std::size_t ultimo = 0;
    for (const auto* lista : {&pendientes_, &pendientesMasAlla_})
      for (const auto& p : *lista) {
        ultimo = std::max(ultimo, p.indice);
        tabla.emplace(p.indice, std::string());
      }
    Trozos t(flujo_, *sst_, 8);  // (after the counts of strings)
    for (std::size_t i = 0;; ++i) {
      auto texto = Texto8(t);
      if (!texto)
        return Danado("la tabla de textos compartidos termina antes del texto " + std::to_string(ultimo + 1u) +
                      ", que usa la primera hoja");
      if (auto it = tabla.find(i); it != tabla.end()) it->second = std::move(*texto);
      if (i == ultimo) break;
    }
    ColocarCompartidas(hoja_, op_.columnas, pendientes_, pendientesMasAlla_, tabla);
    return true;
  }

  std::string_view flujo_;
  int version_;
  const OpcionesHoja& op_;
  HojaLeida hoja_;
  PaginaCodigos pagina_;
  bool calculado_ = false;  // a RECALCID record: saved by a program that calculates
  std::vector<bool> fechaDeXf_;
  std::optional<Registro> sst_;
  std::size_t inicioHoja_ = 0;
  std::vector<std::uint8_t> vistas_;
  std::vector<CeldaCompartida> pendientes_, pendientesMasAlla_;
  std::optional<std::pair<std::uint16_t, std::uint16_t>> textoFormula_;
};

// A workbook refused: why, and what is wrong with it.
HojaLeida Rechazo(HojaLeida::Estado estado, std::string detalle = {}) {
  HojaLeida hoja;
  hoja.estado = estado;
  hoja.danado = std::move(detalle);
  return hoja;
}

// The bytes of a .xls file within the options' bound, or why not.
std::variant<std::string, HojaLeida> BytesArchivo(const std::string& ruta, const OpcionesHoja& op) {
  std::error_code ec;
  const auto tam = std::filesystem::file_size(ruta, ec);
  if (ec) return Rechazo(HojaLeida::Estado::NoSeAbre);
  if (tam > op.maximoParte) return Rechazo(HojaLeida::Estado::Demasiado, "ocupa más de " + TextoTamano(op.maximoParte));
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return Rechazo(HojaLeida::Estado::NoSeAbre);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

}  // namespace

std::optional<HojaLeida::Estado> RevisarXls(std::string_view bytes) { return Revisar(bytes).rechazo; }

std::optional<HojaLeida> RevisarArchivoXls(const std::string& ruta, const OpcionesHoja& opciones) {
  auto bytes = BytesArchivo(ruta, opciones);
  if (auto* rechazo = std::get_if<HojaLeida>(&bytes)) return std::move(*rechazo);
  LibroRevisado libro = Revisar(std::get<std::string>(bytes));
  if (libro.rechazo) return Rechazo(*libro.rechazo, std::move(libro.detalle));
  return std::nullopt;
}

HojaLeida LeerBytesXls(std::string_view bytes, const OpcionesHoja& opciones) {
  LibroRevisado libro = Revisar(bytes);
  if (libro.rechazo) return Rechazo(*libro.rechazo, std::move(libro.detalle));
  return LectorLibro(libro.flujo, libro.version, opciones).Leer();
}

HojaLeida LeerHojaXls(const std::string& ruta, const OpcionesHoja& opciones) {
  auto bytes = BytesArchivo(ruta, opciones);
  if (auto* rechazo = std::get_if<HojaLeida>(&bytes)) return std::move(*rechazo);
  return LeerBytesXls(std::get<std::string>(bytes), opciones);
}

}  // namespace pluvi
