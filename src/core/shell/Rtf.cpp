#include "core/shell/Rtf.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "core/comun/FlujoSeguro.h"
#include "core/comun/Utf8.h"

namespace pluvi {
namespace {

// Code page 1252, bytes 0x80 to 0x9F; the five bytes it leaves undefined keep
// their own value, as Windows does.
constexpr std::array<char32_t, 32> kCp1252Altos = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t kSeparadorLinea = 0x2028;
constexpr char32_t kSeparadorParrafo = 0x2029;
constexpr char32_t kReemplazo = 0xFFFD;

// The code point that starts at s[i], moving i past it; a byte that does
// not start a valid UTF-8 sequence is taken as a code page 1252 byte.
char32_t SiguienteCodigo(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  const char32_t c = SiguienteUtf8(s, i);
  return c == kSinUtf8 ? DesdeCp1252(b0) : c;
}

void EscribirEntero(std::string& s, long long v) { s += std::to_string(v); }

// What the writer writes for one character of text (at most 16 bytes, in
// `out`), and its length: the one rule of the writer and of the measure.
size_t PiezaCaracter(char32_t c, char* out) {
  static constexpr char kHex[] = "0123456789abcdef";
  size_t n = 0;
  const auto poner = [&](std::string_view s) {
    for (char x : s) out[n++] = x;
  };
  if (c == '\\' || c == '{' || c == '}') {
    out[n++] = '\\';
    out[n++] = static_cast<char>(c);
  } else if (c == '\t') {
    poner("\\tab ");
  } else if (c == kSeparadorLinea || c == '\n' || c == 0x0B) {
    poner("\\line ");
  } else if (c >= 0x20 && c < 0x7F) {
    out[n++] = static_cast<char>(c);
  } else if (c < 0x20 || c == 0x7F) {
    // Other control characters carry nothing printable.
  } else if (auto b = HaciaCp1252(c)) {
    poner("\\'");
    out[n++] = kHex[*b >> 4];
    out[n++] = kHex[*b & 0x0F];
  } else {
    auto unidad = [&](unsigned u) {
      poner("\\u");
      const std::string v = std::to_string(u >= 0x8000 ? static_cast<long long>(u) - 0x10000 : static_cast<long long>(u));
      poner(v);
      out[n++] = '?';
    };
    if (c >= 0x10000) {
      const char32_t v = c - 0x10000;
      unidad(0xD800 + (v >> 10));
      unidad(0xDC00 + (v & 0x3FF));
    } else {
      unidad(c);
    }
  }
  return n;
}

// Text of a run or a font name as RTF.
void EscribirTexto(std::string& out, std::string_view utf8) {
  char pieza[24];
  size_t i = 0;
  while (i < utf8.size()) out.append(pieza, PiezaCaracter(SiguienteCodigo(utf8, i), pieza));
}

// The fixed parts of a file, and of each font table entry, paragraph and run.
constexpr std::string_view kCabecera = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab720{\\fonttbl";
constexpr std::string_view kTrasFuentes = "}\r\n{\\colortbl ;\\red0\\green0\\blue0;}\r\n\\viewkind4\\uc1";
constexpr std::string_view kFin = "}\r\n";
constexpr std::string_view kFuenteAntes = "{\\f", kFuenteMedio = "\\fcharset0 ", kFuenteFin = ";}";
constexpr std::string_view kSaltoPagina = "\\pagebb";
constexpr std::string_view kParrafo = "\\pard", kParrafoFuente = "\\f0\\fs", kFinParrafo = "\\par\r\n";
constexpr std::string_view kTramo = "{\\f", kTramoTamano = "\\fs";


// ---- reader ----

// Omitido: a group of what the window leaves out (OmisionRtf), walked to
// see whether it holds anything; Imagen: a \pict group; Forma: a drawing
// shape's properties (\shpinst), where its picture may be; NombreForma: the
// name of one of them (\sn).
enum class Destino { Texto, Fuentes, Saltar, Omitido, Imagen, Forma, NombreForma };

struct Estado {
  bool negrita = false;
  bool cursiva = false;
  bool subrayado = false;
  int medioPuntos = 24;  // RTF's default size, 12 points
  int fuente = -1;       // -1: the default font (\deff)
  int uc = 1;
  Destino destino = Destino::Texto;
  AlineacionRtf alineacion = AlineacionRtf::Izquierda;
  int li = 0, ri = 0, fi = 0;
  bool pagebb = false;
};

// The control words the reader acts on, found by one hash lookup.
enum class Clave {
  Otra, Bin, Rtf, TablaFuentes, Saltar, F, U, Uc, Deff, Parrafo, Linea, Tab, Emdash, Endash, Espacio,
  Vineta, Lquote, Rquote, Ldblquote, Rdblquote, B, I, Ul, Ulnone, Plain, Fs, Pard, Li, Ri, Fi, Ql, Qc,
  Qr, Qj, Pagina, Pagebb, Seccion, Sectd, SbkPagina, SbkOtro, Pict, Shppict, Nota, Encabezado, Objeto,
  Comentario, Familia, Fprq, Shp, Shpinst, Shprslt, Shptxt
};

// The family words of a font table entry, in the order of FamiliaFuenteRtf.
constexpr std::array<std::string_view, 7> kFamilias = {"fnil",    "froman", "fswiss", "fmodern",
                                                       "fscript", "fdecor", "ftech"};

const std::unordered_map<std::string_view, Clave>& Palabras() {
  static const std::unordered_map<std::string_view, Clave> m = [] {
    std::unordered_map<std::string_view, Clave> t = {
        {"bin", Clave::Bin},         {"rtf", Clave::Rtf},         {"fonttbl", Clave::TablaFuentes},
        {"f", Clave::F},             {"u", Clave::U},             {"uc", Clave::Uc},
        {"deff", Clave::Deff},       {"par", Clave::Parrafo},     {"sect", Clave::Seccion},
        {"page", Clave::Pagina},     {"row", Clave::Parrafo},     {"nestrow", Clave::Parrafo},
        {"pagebb", Clave::Pagebb},   {"sectd", Clave::Sectd},     {"sbkpage", Clave::SbkPagina},
        {"sbkeven", Clave::SbkPagina}, {"sbkodd", Clave::SbkPagina}, {"sbknone", Clave::SbkOtro},
        {"sbkcol", Clave::SbkOtro},  {"pict", Clave::Pict},       {"shppict", Clave::Shppict},
        {"footnote", Clave::Nota},   {"object", Clave::Objeto},   {"annotation", Clave::Comentario},
        {"fprq", Clave::Fprq},       {"shp", Clave::Shp},         {"shpinst", Clave::Shpinst}, {"shptxt", Clave::Shptxt},
        {"shprslt", Clave::Shprslt},
        {"line", Clave::Linea},      {"tab", Clave::Tab},         {"cell", Clave::Tab},
        {"nestcell", Clave::Tab},    {"emdash", Clave::Emdash},   {"endash", Clave::Endash},
        {"emspace", Clave::Espacio}, {"enspace", Clave::Espacio}, {"qmspace", Clave::Espacio},
        {"bullet", Clave::Vineta},   {"lquote", Clave::Lquote},   {"rquote", Clave::Rquote},
        {"ldblquote", Clave::Ldblquote}, {"rdblquote", Clave::Rdblquote},
        {"b", Clave::B},             {"i", Clave::I},             {"ulnone", Clave::Ulnone},
        {"plain", Clave::Plain},     {"fs", Clave::Fs},           {"pard", Clave::Pard},
        {"li", Clave::Li},           {"lin", Clave::Li},          {"ri", Clave::Ri},
        {"rin", Clave::Ri},          {"fi", Clave::Fi},           {"ql", Clave::Ql},
        {"qc", Clave::Qc},           {"qr", Clave::Qr},           {"qj", Clave::Qj}};
    for (std::string_view u : {"ul", "uld", "uldb", "ulw", "uldash", "ulth", "ulwave", "uldashd", "uldashdd"})
      t.emplace(u, Clave::Ul);
    for (std::string_view h : {"header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf"})
      t.emplace(h, Clave::Encabezado);
    for (std::string_view f : kFamilias) t.emplace(f, Clave::Familia);
    // Destinations whose content is not document text.
    for (std::string_view d :
         {"colortbl", "stylesheet", "info", "objdata", "nonshppict", "themedata",
          "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "listtable", "listoverridetable",
          "rsidtbl", "generator", "filetbl", "revtbl", "pgdsctbl", "fldinst", "atnid",
          "atnauthor", "bkmkstart", "bkmkend", "txe", "xe", "tc", "template", "userprops", "docvar",
          "mmathPr", "sp", "sv", "sn", "fchars", "lchars", "pn", "pntext", "pntxta", "pntxtb",
          "listpicture", "wgrffmtfilter", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn",
          "protusertbl", "mmath", "oldcprops", "oldpprops", "oldtprops", "oldsprops"})
      t.emplace(d, Clave::Saltar);
    return t;
  }();
  return m;
}

// What decides a run's format, by value: the reader compares this on every
// character (a few integers) and builds a run, with its font name, only when
// it changes.
struct ClaveTramo {
  bool negrita = false;
  bool cursiva = false;
  bool subrayado = false;
  int medioPuntos = 0;
  int fuente = 0;            // the font number in force (\deff resolved)
  unsigned versionTabla = 0; // fonts declared so far
  bool operator==(const ClaveTramo&) const = default;
};

// Every step of the reader costs a bounded amount per input byte: a control
// word keeps at most kLargoPalabra letters, a font name at most
// kLargoNombreFuente bytes (real names are a few dozen), the group stack
// kProfundidadMaxima levels; fonts are found by number in a hash table.
class Lector {
 public:
  explicit Lector(std::string_view b) : b_(b) {}

  DocumentoRtf Leer() {
    pila_.push_back(Estado{});
    size_t pasos = 0;
    while (i_ < b_.size() && !terminado_ && !incompleto_) {
      if (++pasos > b_.size() + 16) break;  // every step consumes at least one byte
      // Everything but skipped data and pictures' data costs work for each
      // byte: past what a document within the bounds is written in, the file
      // holds more than the window takes, and is not walked further.
      if (pasos > kBytesMaximoRtf + kHolguraPasos) {
        incompleto_ = true;
        break;
      }
      const char c = b_[i_];
      if (c == '{') {
        ++i_;
        AbrirGrupo();
      } else if (c == '}') {
        ++i_;
        CerrarGrupo();
      } else if (c == '\\') {
        ++i_;
        Control();
      } else if (c == '\r' || c == '\n') {
        ++i_;
      } else if (E().destino == Destino::Saltar ||
                 (E().destino == Destino::Imagen && pila_.size() == profundidadImagen_)) {
        // What is skipped (a picture's copy in another form, a theme) may
        // be most of the file, and a picture's data much of the rest: each
        // is walked to the next brace or backslash at once.
        size_t n = b_.find_first_of("\\{}", i_);
        if (n == std::string_view::npos) n = b_.size();
        if (E().destino == Destino::Imagen) {
          imagen_.Hexadecimal(b_.substr(i_, n - i_));
          // A picture larger than the document may hold: the file is refused.
          if (imagen_.Bytes() > static_cast<size_t>(kBytesMaximoRtf)) incompleto_ = true;
        }
        i_ = n;
        continue;
      } else {
        ++i_;
        Byte(static_cast<unsigned char>(c));
      }
    }
    if (!terminado_) CerrarParrafo(true, true);  // a file cut short
    DocumentoRtf d;
    auto f = fuentes_.find(deff_);
    if (f != fuentes_.end()) {
      d.fuente = f->second.nombre;
      if (f->second.clase.Conocida()) clases_.emplace(d.fuente, f->second.clase);
    }
    d.medioPuntos = 24;
    d.parrafos = std::move(parrafos_);
    d.clases = std::move(clases_);
    d.omitidos = omitidos_;
    d.incompleto = incompleto_;
    return d;
  }

 private:
  Estado& E() { return pila_.back(); }

  void AbrirGrupo() {
    omitir_ = 0;
    asterisco_ = false;
    if (pila_.size() >= kProfundidadMaxima) {
      ++exceso_;
      return;
    }
    pila_.push_back(pila_.back());
  }

  void CerrarGrupo() {
    omitir_ = 0;
    asterisco_ = false;
    if (exceso_ > 0) {
      --exceso_;
      return;
    }
    if (pila_.size() <= 1) return;  // a stray "}" past the file's group
    if (E().destino == Destino::Fuentes) GuardarFuente();
    if (E().destino == Destino::Imagen && pila_.size() == profundidadImagen_) TerminarImagen();
    if (E().destino == Destino::Omitido && pila_.size() == profundidadOmitida_ && contenidoOmitido_) {
      // A text box is left out only if its shape brings no copy of the text.
      if (omisionActual_ == kOmiteCuadrosTexto)
        textoForma_ = true;
      else
        omitidos_ |= omisionActual_;
    }
    if (pila_.size() == profundidadForma_) {
      if (textoForma_) omitidos_ |= kOmiteCuadrosTexto;
      textoForma_ = false;
      profundidadForma_ = 0;
    }
    if (pila_.size() == 2) {
      // The file's outer group closes: the last paragraph ends with the
      // properties in force inside it, and the document ends here.
      CerrarParrafo(true, true);
      terminado_ = true;
    }
    pila_.pop_back();
  }

  void Control() {
    if (i_ >= b_.size()) return;
    const char c = b_[i_];
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      // A control word has at most 32 letters; a longer one is read to its
      // end and means nothing.
      const size_t inicio = i_;
      while (i_ < b_.size() && ((b_[i_] >= 'a' && b_[i_] <= 'z') || (b_[i_] >= 'A' && b_[i_] <= 'Z'))) ++i_;
      const std::string_view palabra = b_.substr(inicio, i_ - inicio);
      const bool larga = palabra.size() > kLargoPalabra;
      bool conValor = false;
      bool negativo = false;
      long long valor = 0;
      if (i_ < b_.size() && b_[i_] == '-' && i_ + 1 < b_.size() && b_[i_ + 1] >= '0' && b_[i_ + 1] <= '9') {
        negativo = true;
        ++i_;
      }
      int digitos = 0;
      while (i_ < b_.size() && b_[i_] >= '0' && b_[i_] <= '9') {
        if (digitos < 10) valor = valor * 10 + (b_[i_] - '0');
        ++digitos;
        ++i_;
        conValor = true;
      }
      if (negativo) valor = -valor;
      if (i_ < b_.size() && b_[i_] == ' ') ++i_;
      if (larga) return;
      Palabra(palabra, conValor, static_cast<long long>(std::clamp<long long>(valor, -2147483647LL, 2147483647LL)));
      return;
    }
    ++i_;
    if (c == '\'') {
      const int h = i_ < b_.size() ? Hex(b_[i_]) : -1;
      const int l = i_ + 1 < b_.size() ? Hex(b_[i_ + 1]) : -1;
      if (h < 0) return;
      if (l < 0) {
        ++i_;  // a cut escape: its one digit is dropped
        return;
      }
      i_ += 2;
      if (E().destino == Destino::Saltar || E().destino == Destino::Imagen) return;
      if (Omitir()) return;
      Caracter(DesdeCp1252(static_cast<unsigned char>(h * 16 + l)));
      return;
    }
    if (E().destino == Destino::Saltar) return;
    if (E().destino == Destino::Imagen && c != '*') return;
    switch (c) {
      case '*':
        // An optional destination: skipped, unless the next word names one
        // this reader takes in (a picture's \shppict) or names as left out.
        asterisco_ = true;
        destinoAsterisco_ = E().destino;
        E().destino = Destino::Saltar;
        return;
      case '\\':
      case '{':
      case '}':
        if (!Omitir()) Caracter(static_cast<unsigned char>(c));
        return;
      case '~':
        if (!Omitir()) Caracter(0x00A0);
        return;
      case '_':
        if (!Omitir()) Caracter('-');
        return;
      case '\r':
      case '\n':
        if (E().destino == Destino::Texto) CerrarParrafo();
        return;
      default:
        return;  // \- (optional hyphen), \| \: and unknown symbols
    }
  }

  static int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  // The characters that stand in for a \u character are dropped.
  bool Omitir() {
    if (omitir_ > 0) {
      --omitir_;
      return true;
    }
    return false;
  }

  void Palabra(std::string_view p, bool conValor, long long v) {
    const auto it = Palabras().find(p);
    const Clave k = it == Palabras().end() ? Clave::Otra : it->second;
    if (k == Clave::Bin) {
      // Binary data: a picture's bytes, else skipped whatever the destination.
      const auto n = static_cast<size_t>(std::max<long long>(0, v));
      const size_t fin = std::min(b_.size(), i_ + n);
      if (E().destino == Destino::Imagen) imagen_.Binario(b_.substr(i_, fin - i_));
      i_ = fin;
      return;
    }
    Estado& e = E();
    if (asterisco_) {
      asterisco_ = false;
      if (k == Clave::Shppict || k == Clave::Comentario || k == Clave::Nota || k == Clave::Encabezado ||
          k == Clave::Objeto || k == Clave::Shpinst || k == Clave::Shprslt || k == Clave::Shptxt)
        e.destino = destinoAsterisco_;
      if (k == Clave::Shppict) return;
    }
    if (e.destino == Destino::Saltar) return;
    if (e.destino == Destino::Imagen) {
      if (pila_.size() == profundidadImagen_) imagen_.Palabra(p, conValor, v);
      return;
    }
    if (e.destino == Destino::Omitido) {
      if (k == Clave::Pict || k == Clave::U) contenidoOmitido_ = true;
      return;
    }
    if (e.destino == Destino::Forma || e.destino == Destino::NombreForma) {
      Forma(p, k, v);
      return;
    }
    if (e.destino == Destino::Texto) {
      unsigned omision = 0;
      switch (k) {
        case Clave::Nota: omision = kOmiteNotas; break;
        case Clave::Encabezado: omision = kOmiteEncabezados; break;
        case Clave::Objeto: omision = kOmiteObjetos; break;
        case Clave::Comentario: omision = kOmiteComentarios; break;
        default: break;
      }
      if (omision) {
        // Its content is walked: a group that holds nothing visible (an
        // empty header) is not named. An object is named whatever it holds.
        e.destino = Destino::Omitido;
        omisionActual_ = omision;
        profundidadOmitida_ = pila_.size();
        contenidoOmitido_ = k == Clave::Objeto;
        return;
      }
      if (k == Clave::Pict) {
        EmpezarImagen();
        return;
      }
      if (k == Clave::Shp) {
        formaConImagen_ = false;
        textoForma_ = false;
        profundidadForma_ = pila_.size();
        return;
      }
      if (k == Clave::Shpinst) {
        // A drawing shape (LibreOffice writes a picture anchored as a
        // character so): its picture is the value of its property "pib".
        e.destino = Destino::Forma;
        formaConImagen_ = false;
        nombreForma_.clear();
        forma_ = {0, 0, 0, 0};
        return;
      }
      if (k == Clave::Shprslt) {
        // What a reader without shapes shows: the shape's picture again, or
        // the text of its text box, which is then read here.
        if (formaConImagen_)
          e.destino = Destino::Saltar;
        else
          textoForma_ = false;
        return;
      }
    }
    if (k == Clave::Rtf) return;
    if (k == Clave::TablaFuentes) {
      e.destino = Destino::Fuentes;
      return;
    }
    if (k == Clave::Saltar) {
      e.destino = Destino::Saltar;
      return;
    }
    if (e.destino == Destino::Fuentes) {
      if (k == Clave::F) {
        GuardarFuente();
        fuenteLeida_ = static_cast<int>(v);
      } else if (k == Clave::Familia) {
        const auto it = std::find(kFamilias.begin(), kFamilias.end(), p);
        claseLeida_.familia = static_cast<FamiliaFuenteRtf>(it - kFamilias.begin());
      } else if (k == Clave::Fprq) {
        claseLeida_.paso = (v == 1 || v == 2) ? static_cast<int>(v) : 0;
      } else if (k == Clave::Uc) {
        e.uc = static_cast<int>(std::clamp<long long>(v, 0, 16));
      } else if (k == Clave::U && omitir_ == 0) {
        EscapeUnicode(v, e.uc);  // a name outside the code page, as this program writes it
      } else if (omitir_ > 0) {
        --omitir_;
      }
      return;
    }
    if (omitir_ > 0) {
      --omitir_;
      return;
    }
    const bool activo = !conValor || v != 0;
    switch (k) {
      case Clave::U: EscapeUnicode(v, e.uc); break;
      case Clave::Uc: e.uc = static_cast<int>(std::clamp<long long>(v, 0, 16)); break;
      case Clave::Deff:
        // The document has one default font, named in its heading; a later
        // switch would bring in a font past the bound on fonts.
        if (!deffLeido_) deff_ = static_cast<int>(v);
        deffLeido_ = true;
        break;
      case Clave::Parrafo: CerrarParrafo(); break;
      case Clave::Pagina:
        // A page break: what follows begins a page. At the start of a
        // paragraph, that paragraph begins it.
        if (!tramos_.empty()) CerrarParrafo();
        saltoPendiente_ = true;
        break;
      case Clave::Seccion:
        // The next section begins a page unless its break says otherwise.
        CerrarParrafo();
        seccionPendiente_ = true;
        break;
      case Clave::Sectd:
      case Clave::SbkPagina: seccionPagina_ = true; break;
      case Clave::SbkOtro: seccionPagina_ = false; break;
      case Clave::Pagebb: e.pagebb = activo; break;
      case Clave::Linea: Caracter(kSeparadorLinea); break;
      case Clave::Tab: Caracter('\t'); break;
      case Clave::Emdash: Caracter(0x2014); break;
      case Clave::Endash: Caracter(0x2013); break;
      case Clave::Espacio: Caracter(' '); break;
      case Clave::Vineta: Caracter(0x2022); break;
      case Clave::Lquote: Caracter(0x2018); break;
      case Clave::Rquote: Caracter(0x2019); break;
      case Clave::Ldblquote: Caracter(0x201C); break;
      case Clave::Rdblquote: Caracter(0x201D); break;
      case Clave::B: e.negrita = activo; break;
      case Clave::I: e.cursiva = activo; break;
      case Clave::Ul: e.subrayado = activo; break;
      case Clave::Ulnone: e.subrayado = false; break;
      case Clave::Plain:
        e.negrita = e.cursiva = e.subrayado = false;
        e.medioPuntos = 24;
        e.fuente = -1;
        break;
      case Clave::Fs: e.medioPuntos = (conValor && v > 0) ? static_cast<int>(std::min<long long>(v, 3276)) : 24; break;
      case Clave::F: e.fuente = static_cast<int>(v); break;
      case Clave::Pard:
        e.alineacion = AlineacionRtf::Izquierda;
        e.li = e.ri = e.fi = 0;
        e.pagebb = false;
        break;
      case Clave::Li: e.li = Twips(v); break;
      case Clave::Ri: e.ri = Twips(v); break;
      case Clave::Fi: e.fi = Twips(v); break;
      case Clave::Ql: e.alineacion = AlineacionRtf::Izquierda; break;
      case Clave::Qc: e.alineacion = AlineacionRtf::Centro; break;
      case Clave::Qr: e.alineacion = AlineacionRtf::Derecha; break;
      case Clave::Qj: e.alineacion = AlineacionRtf::Justificada; break;
      default: break;  // every other control word changes nothing that the model keeps
    }
  }

  static int Twips(long long v) { return static_cast<int>(std::clamp<long long>(v, -31680, 31680)); }

  void Byte(unsigned char c) {
    if (E().destino == Destino::Saltar) return;
    // A picture's data is read where the file is walked; the text of a
    // group inside a picture is not data.
    if (E().destino == Destino::Imagen) return;
    if (Omitir()) return;
    if (c == '\t') {
      Caracter('\t');
      return;
    }
    if (c < 0x20) return;
    if (E().destino == Destino::Fuentes && c == ';') {
      GuardarFuente();
      return;
    }
    Caracter(DesdeCp1252(c));
  }

  // \uN: a UTF-16 code unit (a negative N counts back from 65536), followed
  // by the uc characters that stand for it in readers without Unicode.
  void EscapeUnicode(long long v, int uc) {
    if (v < 0) v += 0x10000;
    Unidad(static_cast<char32_t>(std::clamp<long long>(v, 0, 0xFFFF)));
    omitir_ = uc;
  }

  // A UTF-16 code unit from \uN: surrogate pairs make one character.
  void Unidad(char32_t u) {
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (alto_) Caracter(kReemplazo);
      alto_ = u;
      return;
    }
    if (u >= 0xDC00 && u <= 0xDFFF) {
      const char32_t alto = alto_;
      alto_ = 0;
      Caracter(alto ? 0x10000 + ((alto - 0xD800) << 10) + (u - 0xDC00) : kReemplazo);
      return;
    }
    Caracter(u);
  }

  void Caracter(char32_t c) {
    if (alto_) {
      // A high surrogate with no low one after it.
      alto_ = 0;
      Caracter(kReemplazo);
    }
    // Control characters other than the tab carry nothing printable.
    if ((c < 0x20 && c != '\t') || c == 0x7F) return;
    Estado& e = E();
    if (e.destino == Destino::Saltar || e.destino == Destino::Imagen || e.destino == Destino::Forma) return;
    if (e.destino == Destino::NombreForma) {
      if (nombreForma_.size() < 16 && c < 0x80) nombreForma_.push_back(static_cast<char>(c));
      return;
    }
    if (e.destino == Destino::Omitido) {
      if (c != ' ' && c != '\t' && c != 0xA0) contenidoOmitido_ = true;
      return;
    }
    if (e.destino == Destino::Fuentes) {
      // The rest of an overlong name is dropped.
      if (nombreFuente_.size() < kLargoNombreFuente) {
        std::string u;
        AgregarUtf8(u, c);
        if (nombreFuente_.size() + u.size() <= kLargoNombreFuente) nombreFuente_ += u;
      }
      return;
    }
    if (c == kSeparadorParrafo) {
      // The report window would begin a paragraph there: it is one.
      CerrarParrafo();
      return;
    }
    // The window's own marks for the edges of a frame, not characters to
    // exchange; the window would take each as a paragraph break.
    if (c == 0xFDD0 || c == 0xFDD1) c = kReemplazo;
    regla_.Agregar(c, [this] { CerrarParrafo(false); }, [this](char32_t x) { Agregar(x); });
  }

  // A character of the text, in the format in force.
  void Agregar(char32_t c) {
    const Estado& e = E();
    const ClaveTramo clave{e.negrita, e.cursiva,  e.subrayado, e.medioPuntos,
                           e.fuente < 0 ? deff_ : e.fuente, versionTabla_};
    const bool trasImagen = !tramos_.empty() && tramos_.back().imagen;
    if (tramos_.empty() || trasImagen || !(clave == claveUltima_)) {
      // Past the bound on format changes the text goes on in its run.
      if (tramos_.empty() || trasImagen || cambios_ < kMaximoCambiosFormatoRtf) {
        TramoRtf formato = FormatoAcotado(clave);
        // Two font numbers may name one font: the run goes on.
        if (tramos_.empty() || !tramos_.back().MismoFormato(formato)) {
          if (!tramos_.empty()) ++cambios_;
          tramos_.push_back(std::move(formato));
        }
      }
      claveUltima_ = clave;
    }
    AgregarUtf8(tramos_.back().texto, c);
  }

  void GuardarFuente() {
    if (fuenteLeida_ != kSinFuente) {
      std::string n = nombreFuente_;
      while (!n.empty() && n.back() == ' ') n.pop_back();
      size_t k = 0;
      while (k < n.size() && n[k] == ' ') ++k;
      n.erase(0, k);
      if (!n.empty() && fuentes_.emplace(fuenteLeida_, FuenteDeclarada{std::move(n), -1, claseLeida_}).second)
        ++versionTabla_;
    }
    nombreFuente_.clear();
    fuenteLeida_ = kSinFuente;
    claseLeida_ = {};
  }

  void EmpezarImagen() {
    E().destino = Destino::Imagen;
    imagen_ = LectorImagenRtf();
    profundidadImagen_ = pila_.size();
  }

  // A control word among a shape's properties: its place and size, the
  // name of a property, and the value of "pib", its picture (taken once).
  void Forma(std::string_view p, Clave k, long long v) {
    Estado& e = E();
    if (e.destino == Destino::NombreForma) return;
    if (p == "sn") {
      e.destino = Destino::NombreForma;
      nombreForma_.clear();
    } else if (p == "sv") {
      if (nombreForma_ != "pib" || formaConImagen_) e.destino = Destino::Saltar;
    } else if (k == Clave::Shptxt) {
      // A text box: walked to see whether it holds anything.
      e.destino = Destino::Omitido;
      omisionActual_ = kOmiteCuadrosTexto;
      profundidadOmitida_ = pila_.size();
      contenidoOmitido_ = false;
    } else if (k == Clave::Pict) {
      EmpezarImagen();
      imagen_.TamanoForma(forma_[2] - forma_[0], forma_[3] - forma_[1]);
    } else if (p == "shpleft") {
      forma_[0] = v;
    } else if (p == "shptop") {
      forma_[1] = v;
    } else if (p == "shpright") {
      forma_[2] = v;
    } else if (p == "shpbottom") {
      forma_[3] = v;
    }
  }

  // The end of a \pict group: a picture the window draws goes in as one
  // character of the paragraph; any other is named as left out.
  void TerminarImagen() {
    std::shared_ptr<const ImagenRtf> im = imagen_.Terminar();
    imagen_ = LectorImagenRtf();
    if (!im) {
      omitidos_ |= kOmiteImagenes;
      return;
    }
    formaConImagen_ = true;
    // Pictures are bounded by what they are written in: past the bound on
    // the file, the file is refused and not walked further.
    bytesImagenes_ += BytesImagenRtf(*im);
    if (bytesImagenes_ > kBytesMaximoRtf) incompleto_ = true;
    regla_.Agregar(
        kObjeto, [this] { CerrarParrafo(false); },
        [&](char32_t x) {
          if (x != kObjeto || !im) {
            Agregar(x);
            return;
          }
          TramoRtf t;
          AgregarUtf8(t.texto, kObjeto);
          t.imagen = std::move(im);
          tramos_.push_back(std::move(t));
        });
  }

  // ---- the bounds on fonts and formats ----

  // A format as one number: font (its place among the kept names), then
  // underline, italic and bold, then the size.
  static std::uint64_t Empaquetar(int fuente, int atributos, int medioPuntos) {
    return (static_cast<std::uint64_t>(fuente) << 15) | (static_cast<std::uint64_t>(atributos) << 12) |
           static_cast<std::uint64_t>(medioPuntos & 0xFFF);
  }
  static std::uint32_t Grupo(int fuente, int atributos) {
    return (static_cast<std::uint32_t>(fuente) << 3) | static_cast<std::uint32_t>(atributos);
  }

  // The place of a font name among the kept ones; 0 (the default font) once
  // kMaximoFuentesRtf names are kept. The document's own default font is
  // always kept, so that a file written back names its fonts as it read them.
  int LugarFuente(const std::string& nombre, const ClaseFuenteRtf& clase) {
    if (auto it = lugares_.find(nombre); it != lugares_.end()) return it->second;
    if (nombres_.size() > static_cast<size_t>(kMaximoFuentesRtf)) {
      const auto d = fuentes_.find(deff_);
      if (d == fuentes_.end() || d->second.nombre != nombre) return 0;
    }
    const int lugar = static_cast<int>(nombres_.size());
    nombres_.push_back(nombre);
    lugares_.emplace(nombre, lugar);
    if (clase.Conocida()) clases_.emplace(nombre, clase);
    return lugar;
  }

  // The run format for the properties in force: kept as it is while the
  // bounds allow, else the nearest kept one. A few hash lookups each.
  TramoRtf FormatoAcotado(const ClaveTramo& clave) {
    int fuente = 0;
    if (auto it = fuentes_.find(clave.fuente); it != fuentes_.end()) {
      if (it->second.lugar < 0) it->second.lugar = LugarFuente(it->second.nombre, it->second.clase);
      fuente = it->second.lugar;
    }
    const int atributos = (clave.negrita ? 1 : 0) | (clave.cursiva ? 2 : 0) | (clave.subrayado ? 4 : 0);
    const int medioPuntos = std::clamp(clave.medioPuntos, 0, 0xFFF);
    std::uint64_t elegido = Empaquetar(fuente, atributos, medioPuntos);
    if (!formatos_.count(elegido)) {
      if (formatos_.size() < static_cast<size_t>(kMaximoFormatosRtf)) {
        formatos_.insert(elegido);
        grupos_[Grupo(fuente, atributos)].insert(medioPuntos);
        if (formatos_.size() == 1) primero_ = elegido;
      } else {
        elegido = Cercano(fuente, atributos, medioPuntos);
      }
    }
    TramoRtf t;
    const int a = static_cast<int>((elegido >> 12) & 7);
    t.negrita = (a & 1) != 0;
    t.cursiva = (a & 2) != 0;
    t.subrayado = (a & 4) != 0;
    t.medioPuntos = static_cast<int>(elegido & 0xFFF);
    t.fuente = nombres_[static_cast<size_t>(elegido >> 15)];
    return t;
  }

  // The kept format nearest to one that is not kept: the same font when it
  // has kept formats (else the default font, else the first format kept),
  // then the fewest differing attributes, then the nearest size.
  std::uint64_t Cercano(int fuente, int atributos, int medioPuntos) const {
    for (int f : {fuente, 0}) {
      for (int diferencias = 0; diferencias <= 3; ++diferencias) {
        bool hallado = false;
        std::uint64_t mejor = 0;
        int distancia = 0;
        for (int otros = 0; otros < 8; ++otros) {
          if (std::popcount(static_cast<unsigned>(otros ^ atributos)) != diferencias) continue;
          const auto g = grupos_.find(Grupo(f, otros));
          if (g == grupos_.end() || g->second.empty()) continue;
          const std::set<int>& tamanos = g->second;
          auto it = tamanos.lower_bound(medioPuntos);
          int candidato = it == tamanos.end() ? *std::prev(it) : *it;
          if (it != tamanos.end() && it != tamanos.begin() && medioPuntos - *std::prev(it) < *it - medioPuntos)
            candidato = *std::prev(it);
          const int d = std::abs(candidato - medioPuntos);
          if (!hallado || d < distancia) {
            hallado = true;
            distancia = d;
            mejor = Empaquetar(f, otros, candidato);
          }
        }
        if (hallado) return mejor;
      }
    }
    return primero_;
  }

  // A paragraph ends: at a break of the file, or (`fin` false) where an
  // overlong paragraph goes on in a new one, after a blank when it has one
  // soon enough. That new paragraph begins with the next character, so one
  // that ends there anyway (a file this reader wrote) gains no empty one.
  // `ultimo`: the file ends here; an empty last paragraph begins no page
  // (the paragraph properties in force after the last \\par).
  void CerrarParrafo(bool fin = true, bool ultimo = false) {
    const Estado& e = E();
    ParrafoRtf p;
    p.alineacion = e.alineacion;
    p.sangriaIzquierda = e.li;
    p.sangriaDerecha = e.ri;
    p.sangriaPrimera = e.fi;
    // A paragraph begins a page where it says so, after a page break, or
    // where a section that begins a page begins; the part of an overlong
    // paragraph that goes on in a new one does not.
    const bool pendiente = saltoPendiente_ || (seccionPendiente_ && seccionPagina_);
    p.saltoPagina = !continuacion_ && (e.pagebb || pendiente) && !(ultimo && tramos_.empty());
    saltoPendiente_ = seccionPendiente_ = false;
    continuacion_ = !fin;
    p.tramos = std::move(tramos_);
    tramos_.clear();
    if (fin) regla_.Parrafo();
    parrafos_.push_back(std::move(p));
  }

  static constexpr size_t kProfundidadMaxima = 4096;
  static constexpr size_t kLargoPalabra = 32;
  static constexpr size_t kLargoNombreFuente = 256;
  static constexpr int kSinFuente = -2147483647 - 1;
  static constexpr char32_t kObjeto = 0xFFFC;  // what stands for a picture in the text
  // Steps beyond the bound on what is written: a file this program wrote
  // takes one step a byte at most, and its fixed parts are within this.
  static constexpr long long kHolguraPasos = 4096;

  std::string_view b_;
  size_t i_ = 0;
  std::vector<Estado> pila_;
  size_t exceso_ = 0;
  int omitir_ = 0;
  char32_t alto_ = 0;
  bool terminado_ = false;
  bool deffLeido_ = false;  // the default font was named
  int deff_ = 0;
  // The font table by number: the name, and its place among the kept names
  // once the text has used it (-1 before).
  struct FuenteDeclarada {
    std::string nombre;
    int lugar = -1;
    ClaseFuenteRtf clase;
  };
  ClaseFuenteRtf claseLeida_;
  std::map<std::string, ClaseFuenteRtf> clases_;  // of the kept names
  // \* read, and the destination before it.
  bool asterisco_ = false;
  Destino destinoAsterisco_ = Destino::Texto;
  // The \pict group being read, and its depth.
  LectorImagenRtf imagen_;
  size_t profundidadImagen_ = 0;
  // The left-out group being walked: its kind, depth, and whether it holds
  // anything; and all the kinds met.
  unsigned omisionActual_ = 0;
  size_t profundidadOmitida_ = 0;
  bool contenidoOmitido_ = false;
  unsigned omitidos_ = 0;
  // Page breaks: one read (\page), a section ended (\sect), whether the
  // section break in force begins a page, and whether the paragraph is the
  // rest of an overlong one.
  bool saltoPendiente_ = false;
  bool seccionPendiente_ = false;
  bool seccionPagina_ = true;
  bool continuacion_ = false;
  bool incompleto_ = false;  // walking stopped: the file holds more than the bounds
  // The drawing shape being read: the name of the property, its place
  // (left, top, right, bottom, twips), and whether its picture was taken.
  std::string nombreForma_;
  std::array<long long, 4> forma_{};
  bool formaConImagen_ = false;
  bool textoForma_ = false;      // the shape's text box held text
  size_t profundidadForma_ = 0;  // depth of the \shp group (0: none open)
  long long bytesImagenes_ = 0;  // what the pictures kept are written in
  std::unordered_map<int, FuenteDeclarada> fuentes_;
  // Kept font names (the first one, empty, is the default font) and formats.
  std::vector<std::string> nombres_{std::string()};
  std::unordered_map<std::string, int> lugares_;
  std::unordered_set<std::uint64_t> formatos_;
  std::unordered_map<std::uint32_t, std::set<int>> grupos_;
  std::uint64_t primero_ = 0;
  long cambios_ = 0;  // runs begun inside a paragraph
  ReglaParrafo regla_;  // the paragraph's length, and marks stacked on its last letter
  unsigned versionTabla_ = 0;
  ClaveTramo claveUltima_;
  int fuenteLeida_ = kSinFuente;
  std::string nombreFuente_;
  std::vector<TramoRtf> tramos_;
  std::vector<ParrafoRtf> parrafos_;
};

}  // namespace

long long DigitosRtf(long long v) {
  long long n = v < 0 ? 2 : 1;
  for (v = v < 0 ? -v : v; v >= 10; v /= 10) ++n;
  return n;
}

char32_t DesdeCp1252(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return kCp1252Altos[b - 0x80];
  return b;
}

std::optional<unsigned char> HaciaCp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (size_t k = 0; k < kCp1252Altos.size(); ++k)
    if (kCp1252Altos[k] == c) return static_cast<unsigned char>(0x80 + k);
  return std::nullopt;
}

std::string PalabrasClaseFuente(const ClaseFuenteRtf& c) {
  std::string s = "\\";
  s += kFamilias[static_cast<size_t>(c.familia)];
  if (c.paso == 1 || c.paso == 2) s += c.paso == 1 ? "\\fprq1" : "\\fprq2";
  return s;
}

std::vector<std::string> NombresOmitidos(unsigned omitidos) {
  static const std::pair<unsigned, const char*> kNombres[] = {
      {kOmiteNotas, "notas al pie o al final"},
      {kOmiteEncabezados, "encabezados o pies de página"},
      {kOmiteObjetos, "objetos incrustados"},
      {kOmiteComentarios, "comentarios"},
      {kOmiteCuadrosTexto, "cuadros de texto"},
      {kOmiteImagenes, "imágenes en formatos que no puede mostrar (WMF, EMF, DIB o mapa de bits)"},
  };
  std::vector<std::string> r;
  for (const auto& [bit, nombre] : kNombres)
    if (omitidos & bit) r.emplace_back(nombre);
  return r;
}

std::string ParrafoRtf::Texto() const {
  std::string s;
  for (const auto& t : tramos) s += t.texto;
  return s;
}

std::string DocumentoRtf::Texto() const {
  std::string s;
  for (size_t k = 0; k < parrafos.size(); ++k) {
    if (k) s.push_back('\n');
    s += parrafos[k].Texto();
  }
  return s;
}

std::string EscribirRtf(const DocumentoRtf& doc) {
  // Font table: the default font first, then every other font in order of use.
  std::vector<std::string> fuentes = {doc.fuente.empty() ? std::string("Arial") : doc.fuente};
  std::unordered_map<std::string, size_t> numeros = {{fuentes[0], 0}};
  auto indice = [&](const std::string& nombre) -> size_t {
    if (nombre.empty()) return 0;
    const auto [it, nueva] = numeros.emplace(nombre, fuentes.size());
    if (nueva) fuentes.push_back(nombre);
    return it->second;
  };
  for (const auto& p : doc.parrafos)
    for (const auto& t : p.tramos)
      if (!t.imagen) indice(t.fuente);

  std::string out(kCabecera);
  for (size_t k = 0; k < fuentes.size(); ++k) {
    out += kFuenteAntes;
    EscribirEntero(out, static_cast<long long>(k));
    const auto clase = doc.clases.find(fuentes[k]);
    out += PalabrasClaseFuente(clase == doc.clases.end() ? ClaseFuenteRtf{} : clase->second);
    out += kFuenteMedio;
    EscribirTexto(out, fuentes[k]);
    out += kFuenteFin;
  }
  out += kTrasFuentes;
  const int tamDefecto = doc.medioPuntos > 0 ? doc.medioPuntos : 20;
  for (size_t j = 0; j < doc.parrafos.size(); ++j) {
    const ParrafoRtf& p = doc.parrafos[j];
    out += kParrafo;
    if (p.saltoPagina) out += kSaltoPagina;
    switch (p.alineacion) {
      case AlineacionRtf::Izquierda: out += "\\ql"; break;
      case AlineacionRtf::Centro: out += "\\qc"; break;
      case AlineacionRtf::Derecha: out += "\\qr"; break;
      case AlineacionRtf::Justificada: out += "\\qj"; break;
    }
    if (p.sangriaIzquierda) {
      out += "\\li";
      EscribirEntero(out, p.sangriaIzquierda);
    }
    if (p.sangriaDerecha) {
      out += "\\ri";
      EscribirEntero(out, p.sangriaDerecha);
    }
    if (p.sangriaPrimera) {
      out += "\\fi";
      EscribirEntero(out, p.sangriaPrimera);
    }
    out += kParrafoFuente;
    EscribirEntero(out, tamDefecto);
    out.push_back(' ');
    for (const TramoRtf& t : p.tramos) {
      if (t.imagen) {
        EscribirImagenRtf(out, *t.imagen);
        continue;
      }
      if (t.texto.empty()) continue;
      out += kTramo;
      EscribirEntero(out, static_cast<long long>(indice(t.fuente)));
      out += kTramoTamano;
      EscribirEntero(out, t.medioPuntos > 0 ? t.medioPuntos : tamDefecto);
      if (t.negrita) out += "\\b";
      if (t.cursiva) out += "\\i";
      if (t.subrayado) out += "\\ul";
      out.push_back(' ');
      EscribirTexto(out, t.texto);
      out.push_back('}');
    }
    if (j + 1 < doc.parrafos.size()) out += kFinParrafo;
  }
  out += kFin;
  return out;
}

namespace {
// The height of a line in ems: the program's own fonts take 1.2 (DejaVu's
// 1.164 and the pixels Qt rounds it to); a taller font, its own.
double Interlineado(double i) { return std::isfinite(i) && i > 1.2 ? i : 1.2; }

// Word measures are counted by whole points, up to the widest line.
constexpr int kCubetas = static_cast<int>(kAnchoMinimoLineaRtf) + 2;
}  // namespace

long long BytesTextoRtf(std::string_view utf8) {
  char pieza[24];
  long long n = 0;
  size_t i = 0;
  while (i < utf8.size()) n += static_cast<long long>(PiezaCaracter(SiguienteCodigo(utf8, i), pieza));
  return n;
}

void AgregarFuenteRtf(MedidaRtf& m, std::string_view nombre, const ClaseFuenteRtf& clase) {
  ++m.fuentes;
  m.bytes += static_cast<long long>(kFuenteAntes.size() + PalabrasClaseFuente(clase).size() + kFuenteMedio.size() +
                                    kFuenteFin.size()) +
             BytesTextoRtf(nombre.empty() ? std::string_view("Arial") : nombre);
}

long long BytesRtf(const MedidaRtf& m) {
  // Every font and run names a font by a number below the count of fonts.
  const long long numero = DigitosRtf(std::max<long long>(m.fuentes - 1, 0));
  return static_cast<long long>(kCabecera.size() + kTrasFuentes.size() + kFin.size()) + m.bytes +
         (m.tramos + m.fuentes) * numero;
}

bool CortePosibleRtf(char32_t antes, char32_t despues) {
  const auto letra = [](char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x388 && c <= 0x3FF) ||
           (c >= 0x400 && c <= 0x481) || (c >= 0x48A && c <= 0x52F);
  };
  if (!letra(despues)) return false;
  // Before the blanks: printable ASCII but an opening bracket, Latin-1
  // and Latin Extended but the opening marks (¡, ¿) and the no-break space,
  // or a Greek or Cyrillic letter.
  if (antes >= 0x21 && antes <= 0x7E) return antes != U'(' && antes != U'[' && antes != U'{';
  if (antes >= 0xA2 && antes <= 0x24F) return antes != 0xBF;
  return letra(antes);
}

MedidorRtf::MedidorRtf(int medioPuntos, int medioPuntosDocumento)
    : default_(medioPuntos > 0 ? medioPuntos / 2.0 : 12.0),
      linea_(1.2 * default_),
      tamDocumento_(medioPuntosDocumento > 0 ? medioPuntosDocumento : (medioPuntos > 0 ? medioPuntos : 20)),
      cuentas_(kCubetas, 0) {}

void MedidorRtf::CerrarPalabra() {
  if (enPalabra_) {
    if (palabra_ <= renglon_) {
      const int b = std::clamp(static_cast<int>(std::ceil(palabra_)), 0, kCubetas - 1);
      if (cuentas_[b]++ == 0) usadas_.push_back(b);
    } else {
      largas_ += 2.0 + 2.0 * palabra_ / renglon_;
    }
  }
  palabra_ = 0;
  blancos_ = 0;
  enPalabra_ = false;
}

void MedidorRtf::CerrarParte() {
  // Blanks that end the part count as a word of their own.
  const double finales = blancos_;
  CerrarPalabra();
  if (finales > 0) {
    palabra_ = finales;
    enPalabra_ = true;
    CerrarPalabra();
  }
  // An empty part is one line in the size and font in force.
  const double alto = maximo_ > 0 ? maximo_ : linea_;
  // A part no wider than the line is one line.
  double lineas = 1.0;
  if (ancho_ > renglon_ && Componer() > 1.0) {
    lineas = 1.0 + 2.0 * ancho_ / renglon_;
    if (!guionSuave_) {
      // (A soft hyphen adds its hyphen to the line it ends: such a part
      // takes the first bound.) The lines that end before a word no wider
      // than the line, at most one a word: each holds more than the line
      // less that word, and all of them at most the part.
      std::sort(usadas_.begin(), usadas_.end(), std::greater<int>());
      double lleno = 0;
      long long antes = 0;
      for (int b : usadas_) {
        const long long k = cuentas_[b];
        const double paso = renglon_ - std::min<double>(b, renglon_);
        if (!(paso > 0)) {
          antes += k;
          continue;
        }
        const long long j = static_cast<long long>(std::ceil((ancho_ - lleno) / paso)) - 1;
        if (j < k) {
          antes += std::max<long long>(j, 0);
          break;
        }
        antes += k;
        lleno += static_cast<double>(k) * paso;
      }
      lineas = std::min(lineas, 1.0 + static_cast<double>(antes) + largas_);
      lineas = std::min(lineas, Componer());
    }
  }
  if (letras_ > 0 && lineas > static_cast<double>(letras_)) lineas = static_cast<double>(letras_);
  if (lineas < 1.0) lineas = 1.0;
  m_.alto += lineas * alto;
  for (int b : usadas_) cuentas_[b] = 0;
  usadas_.clear();
  piezas_.clear();
  largas_ = 0;
  antes_ = 0;
  guionSuave_ = false;
  ancho_ = 0;
  maximo_ = 0;
  letras_ = 0;
}

double MedidorRtf::Componer() const {
  // The part laid out line by line, breaking only where a word may begin:
  // a line takes the next word while the word's end is within the line
  // (spaces after it may pass the end; tabs may not, as in Qt), a tab
  // reaching the next stop from the line's start. Every line breaker breaks at least there, and taking
  // as much as fits at fewer places never takes fewer lines. A word wider
  // than a whole line is laid out otherwise: no count.
  const double tabulacion = kTabulacionRtf / 20.0;
  const auto avanzar = [&](double x, const Pieza& p) {
    return p.ancho < 0 ? (std::floor(x / tabulacion) + 1) * tabulacion : x + p.ancho;
  };
  double lineas = 1, x = 0;
  bool vacia = true;
  size_t k = 0;
  while (k < piezas_.size()) {
    // The word: from here to its last letter before the next place to break.
    size_t fin = k + 1;
    while (fin < piezas_.size() && !piezas_[fin].corte) ++fin;
    size_t letras = fin;
    while (letras > k && piezas_[letras - 1].blanco && piezas_[letras - 1].ancho >= 0) --letras;
    const auto poner = [&](double desde) {
      for (size_t j = k; j < letras; ++j) desde = avanzar(desde, piezas_[j]);
      return desde;
    };
    double final = poner(x);
    if (final > renglon_ && !vacia) {
      ++lineas;
      x = 0;
      final = poner(0);
    }
    if (final > renglon_) return std::numeric_limits<double>::infinity();
    x = final;
    for (size_t j = letras; j < fin; ++j) x = avanzar(x, piezas_[j]);
    vacia = false;
    k = fin;
  }
  return lineas;
}

void MedidorRtf::Parrafo(int sangriaIzquierda, int sangriaDerecha, int sangriaPrimera, bool saltoPagina) {
  if (abierto_) CerrarParte();
  abierto_ = true;
  ++m_.parrafos;
  direcciones_ = 0;
  // Indents narrow the line (a negative one is not counted as widening it);
  // a line of less than one point takes one letter.
  const double sangrias = (std::max(0, sangriaIzquierda) + std::max(0, sangriaDerecha) +
                           std::max(0, sangriaPrimera)) / 20.0;
  renglon_ = std::max(1.0, kAnchoMinimoLineaRtf - 2 * kMargenLineaRtf - sangrias);
  // What the writer writes for the paragraph: \pard, its alignment, its
  // indents, the document's font and size, and its \par.
  m_.bytes += static_cast<long long>(kParrafo.size() + 3 + kParrafoFuente.size() + 1 + kFinParrafo.size()) +
              DigitosRtf(tamDocumento_);
  for (int sangria : {sangriaIzquierda, sangriaDerecha, sangriaPrimera})
    if (sangria) m_.bytes += 3 + DigitosRtf(sangria);
  if (saltoPagina) m_.bytes += static_cast<long long>(kSaltoPagina.size());
}

void MedidorRtf::Objeto(double ancho, double alto, long long bytes) {
  if (!abierto_) Parrafo();
  ++m_.caracteres;
  m_.bytes += bytes;
  if (!(alto >= 0) || !std::isfinite(alto)) alto = kAltoMaximoRtf + 1;
  maximo_ = std::max(maximo_, alto);
  if (!(ancho < renglon_)) ancho = renglon_;
  if (!(ancho >= 0)) ancho = 0;
  ancho_ += ancho;
  ++letras_;
  // It joins the word it stands in (a line breaker may not break around
  // it): taking fewer places to break never takes fewer lines.
  if (blancos_ > 0) {
    palabra_ += blancos_;
    blancos_ = 0;
  }
  if (!piezas_.empty() && !piezas_.back().blanco)
    piezas_.back().ancho += ancho;
  else
    piezas_.push_back({ancho, false, false});
  palabra_ += ancho;
  enPalabra_ = true;
  antes_ = 0xFFFC;
}

void MedidorRtf::Texto(std::string_view utf8, int medioPuntos, MetricaFuente* fuente, int estilo) {
  if (!abierto_) Parrafo();
  const double tam = medioPuntos > 0 ? medioPuntos / 2.0 : default_;
  linea_ = tam * Interlineado(fuente ? fuente->Interlineado() : 0.0);
  if (!utf8.empty()) {
    // The run's braces, font, size and style.
    ++m_.tramos;
    m_.bytes += static_cast<long long>(kTramo.size() + kTramoTamano.size() + 2) +
                DigitosRtf(medioPuntos > 0 ? medioPuntos : tamDocumento_) + ((estilo & kEstiloNegrita) ? 2 : 0) +
                ((estilo & kEstiloCursiva) ? 2 : 0) + ((estilo & kEstiloSubrayado) ? 3 : 0);
  }
  // A tab reaches the next stop, at most a whole stop away.
  const double tabulacion = kTabulacionRtf / 20.0;
  char pieza[24];
  size_t i = 0;
  while (i < utf8.size()) {
    const char32_t c = SiguienteCodigo(utf8, i);
    ++m_.caracteres;
    m_.bytes += static_cast<long long>(PiezaCaracter(c, pieza));
    maximo_ = std::max(maximo_, fuente ? tam * Interlineado(fuente->Interlineado(c)) : linea_);
    // A line break ends the part, its line in the font of its own run.
    if (c == kSeparadorLinea) {
      CerrarParte();
      continue;
    }
    double ancho = c == '\t' ? tabulacion : tam * (fuente ? fuente->Ancho(c) : 1.0);
    // A character wider than the line fills one line, and no more.
    if (!(ancho < renglon_)) ancho = renglon_;
    ancho_ += ancho;
    ++letras_;
    if (c == U' ' || c == U'\t') {
      piezas_.push_back({c == U'\t' ? -1.0 : ancho, true, false});
      // Blanks that begin the part are taken with its first word.
      if (enPalabra_)
        blancos_ += ancho;
      else
        palabra_ += ancho;
      enPalabra_ = true;
      continue;
    }
    if (c == 0xAD) guionSuave_ = true;
    if ((c >= 0x202A && c <= 0x202E && c != 0x202C) || (c >= 0x2066 && c <= 0x2068)) {
      m_.direcciones = std::max(m_.direcciones, ++direcciones_);
    } else if ((c == 0x202C || c == 0x2069) && direcciones_ > 0) {
      --direcciones_;
    }
    bool corte = false;
    if (blancos_ > 0) {
      // Blanks between two words: a break, or the word goes on over them.
      if (CortePosibleRtf(antes_, c)) {
        CerrarPalabra();
        corte = true;
      } else {
        palabra_ += blancos_;
        blancos_ = 0;
      }
    }
    if (!corte && !piezas_.empty() && !piezas_.back().blanco)
      piezas_.back().ancho += ancho;
    else
      piezas_.push_back({ancho, false, corte});
    palabra_ += ancho;
    enPalabra_ = true;
    antes_ = c;
  }
}

MedidaRtf MedidorRtf::Medida() {
  if (abierto_) CerrarParte();
  abierto_ = false;
  return m_;
}

MedidaRtf MedirRtf(const DocumentoRtf& d, int medioPuntos,
                   const std::function<MetricaFuente*(const TramoRtf&)>& fuentes, int medioPuntosDocumento) {
  MedidorRtf m(medioPuntos, medioPuntosDocumento);
  std::unordered_set<std::string_view> nombres;
  for (const ParrafoRtf& p : d.parrafos) {
    m.Parrafo(p.sangriaIzquierda, p.sangriaDerecha, p.sangriaPrimera, p.saltoPagina);
    for (const TramoRtf& t : p.tramos) {
      if (t.imagen) {
        m.Imagen(*t.imagen);
        continue;
      }
      if (t.texto.empty()) continue;  // an empty run is not inserted
      m.Texto(t.texto, t.medioPuntos, fuentes ? fuentes(t) : nullptr, EstiloDe(t));
      nombres.insert(t.fuente);
    }
  }
  MedidaRtf r = m.Medida();
  const auto clase = [&](std::string_view n) {
    const auto it = d.clases.find(std::string(n));
    return it == d.clases.end() ? ClaseFuenteRtf{} : it->second;
  };
  AgregarFuenteRtf(r, d.fuente, clase(d.fuente));
  for (std::string_view n : nombres)
    if (!n.empty()) AgregarFuenteRtf(r, n, clase(n));
  return r;
}

MedidaRtf MedirTextoPlano(std::string_view utf8, int medioPuntos, MetricaFuente* fuente, int sangriaIzquierda,
                          int sangriaDerecha, int sangriaPrimera, int estilo, int medioPuntosDocumento) {
  MedidorRtf m(medioPuntos, medioPuntosDocumento);
  size_t desde = 0;
  while (desde <= utf8.size()) {
    size_t hasta = utf8.find('\n', desde);
    if (hasta == std::string_view::npos) hasta = utf8.size();
    m.Parrafo(sangriaIzquierda, sangriaDerecha, sangriaPrimera);
    m.Texto(utf8.substr(desde, hasta - desde), medioPuntos, fuente, estilo);
    desde = hasta + 1;
  }
  return m.Medida();
}

ExcesoRtf Exceso(const MedidaRtf& m) {
  if (m.caracteres > kBytesMaximoRtf || BytesRtf(m) > kBytesMaximoRtf) return ExcesoRtf::Bytes;
  if (m.parrafos > kMaximoParrafosRtf) return ExcesoRtf::Parrafos;
  if (m.direcciones > kMaximoDireccionesRtf) return ExcesoRtf::Direcciones;
  if (!(m.alto <= kAltoMaximoRtf)) return ExcesoRtf::Alto;
  return ExcesoRtf::Ninguno;
}

ExcesoRtf RevisarArchivoRtf(std::string_view bytes, std::optional<DocumentoRtf>& doc) {
  doc.reset();
  if (bytes.size() > static_cast<size_t>(kBytesArchivoRtf)) return ExcesoRtf::Archivo;
  std::optional<DocumentoRtf> d = LeerRtf(bytes);
  if (!d) return ExcesoRtf::Ninguno;
  if (d->incompleto) return ExcesoRtf::Bytes;
  // A file opened starts in the window's default size, 9 points. Its
  // height is measured once the window has built it, in its fonts.
  MedidaRtf m = MedirRtf(*d, 18);
  m.alto = 0;
  const ExcesoRtf e = Exceso(m);
  if (e != ExcesoRtf::Ninguno) return e;
  // What a save would write must open again.
  if (EscribirRtf(*d).size() > static_cast<size_t>(kBytesMaximoRtf)) return ExcesoRtf::Bytes;
  doc = std::move(d);
  return ExcesoRtf::Ninguno;
}

std::string PrepararTextoPlano(std::string_view utf8, ReglaParrafo* regla) {
  std::string r;
  r.reserve(utf8.size() + utf8.size() / kLargoParrafoRtf + 16);
  ReglaParrafo propia;
  ReglaParrafo& reglas = regla ? *regla : propia;
  const auto corte = [&] { r.push_back('\n'); };
  const auto poner = [&](char32_t x) { AgregarUtf8(r, x); };
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t c = SiguienteCodigo(utf8, i);
    if (c == '\r' && i < utf8.size() && utf8[i] == '\n') continue;  // CR LF: the LF ends the paragraph
    if (c == '\r' || c == '\n' || c == kSeparadorParrafo || c == 0x0B || c == 0x0C || c == 0x85) {
      r.push_back('\n');
      reglas.Parrafo();
      continue;
    }
    // What a file cannot hold, it holds as U+FFFD.
    if ((c < 0x20 && c != '\t') || c == 0x7F || c == 0xFDD0 || c == 0xFDD1) c = kReemplazo;
    reglas.Agregar(c, corte, poner);
  }
  return r;
}

void AcotarParrafos(DocumentoRtf& d, ReglaParrafo& regla) {
  std::vector<ParrafoRtf> salida;
  salida.reserve(d.parrafos.size());
  for (size_t k = 0; k < d.parrafos.size(); ++k) {
    if (k > 0) regla.Parrafo();
    ParrafoRtf& p = d.parrafos[k];
    ParrafoRtf actual = p;
    actual.tramos.clear();
    for (TramoRtf& t : p.tramos) {
      TramoRtf nuevo = t;
      nuevo.texto.clear();
      const auto corte = [&] {
        if (!nuevo.texto.empty()) actual.tramos.push_back(nuevo);
        nuevo.texto.clear();
        ParrafoRtf siguiente = actual;
        siguiente.tramos.clear();
        salida.push_back(std::move(actual));
        actual = std::move(siguiente);
      };
      const auto poner = [&](char32_t x) { AgregarUtf8(nuevo.texto, x); };
      size_t i = 0;
      while (i < t.texto.size()) regla.Agregar(SiguienteCodigo(t.texto, i), corte, poner);
      if (!nuevo.texto.empty()) actual.tramos.push_back(std::move(nuevo));
    }
    salida.push_back(std::move(actual));
  }
  d.parrafos = std::move(salida);
}

std::optional<DocumentoRtf> LeerRtf(std::string_view bytes) {
  size_t k = 0;
  // A byte-order mark or blanks before the group are tolerated.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") k = 3;
  while (k < bytes.size() && (bytes[k] == ' ' || bytes[k] == '\r' || bytes[k] == '\n' || bytes[k] == '\t')) ++k;
  if (bytes.substr(k, 5) != "{\\rtf") return std::nullopt;
  return Lector(bytes.substr(k)).Leer();
}

}  // namespace pluvi
