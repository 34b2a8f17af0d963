// The RTF reader: what other word processors write, read into the report
// window's document model (DocumentoRtf). It keeps what the model holds,
// walks past the rest and notes what it walked past that a user would miss
// (OmisionRtf). The control words it acts on are in RtfPalabras.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "core/comun/FlujoSeguro.h"
#include "core/comun/Utf8.h"
#include "core/shell/Rtf.h"
#include "core/shell/RtfInterno.h"
#include "core/shell/RtfPalabras.h"

namespace pluvi {
namespace {

using namespace rtf;

// Omitido: a group of what the window leaves out (OmisionRtf), walked to
// see whether it holds anything; Imagen: a \pict group; Forma: a drawing
// shape's properties (\shpinst), where its picture may be; NombreForma: the
// name of one of them (\sn); Colores: the colour table; Ecuacion: an
// equation (\mmath), walked past but for its picture (\mmathPict).
enum class Destino { Texto, Fuentes, Saltar, Omitido, Imagen, Forma, NombreForma, Colores, Ecuacion };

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
  AdornoRtf adorno;
  bool oculto = false;   // \v
  bool borrado = false;  // \deleted
  bool celda = false;    // \intbl: the paragraph is in a table's cell
};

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
  AdornoRtf adorno;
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
      } else if (E().destino == Destino::Saltar || excesoSaltado_ ||
                 (E().destino == Destino::Imagen && pila_.size() == profundidadImagen_)) {
        // What is skipped (a picture's copy in another form, a theme) may
        // be most of the file, and a picture's data much of the rest: each
        // is walked to the next brace or backslash at once, its line
        // breaks with it.
        size_t n = b_.find_first_of("\\{}", i_);
        if (n == std::string_view::npos) n = b_.size();
        if (E().destino == Destino::Imagen && !excesoSaltado_) {
          imagen_.Hexadecimal(b_.substr(i_, n - i_));
          // Past the pictures' bound the file is refused: the rest of the
          // pictures' bytes are counted, not kept, to say how many there are.
          // A picture the window does not keep (WMF, EMF...) is named, not
          // counted.
          if (imagen_.Dibujable() &&
              bytesImagenes_ + static_cast<long long>(imagen_.Bytes()) > kBytesImagenesRtf) {
            imagen_.SoloContar();
            excesoImagenes_ = true;
          }
        }
        i_ = n;
        continue;
      } else if (c == '\r' || c == '\n') {
        ++i_;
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
    d.incompleto = incompleto_ || excesoImagenes_;
    d.bytesImagenes = bytesImagenes_;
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
      if (exceso_ == excesoSaltado_) excesoSaltado_ = 0;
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
    if (pila_.size() == profundidadEcuacion_) {
      omitidos_ |= imagenEcuacion_ ? kOmiteEcuacionesImagen : kOmiteEcuaciones;
      profundidadEcuacion_ = 0;
    }
    if (pila_.size() == profundidadCampo_) {
      // Its instruction is walked past: a field is its result.
      if (letras_ == letrasCampo_) omitidos_ |= kOmiteCampos;
      profundidadCampo_ = 0;
    }
    if (pila_.size() == profundidadEtiqueta_) {
      etiqueta_.clear();
      profundidadEtiqueta_ = 0;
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
      if (E().destino == Destino::Saltar || E().destino == Destino::Imagen || excesoSaltado_) return;
      if (Omitir()) return;
      Caracter(DesdeCp1252(static_cast<unsigned char>(h * 16 + l)));
      return;
    }
    if (E().destino == Destino::Saltar || excesoSaltado_) return;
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
      if (E().destino == Destino::Imagen && !excesoSaltado_) imagen_.Binario(b_.substr(i_, fin - i_));
      i_ = fin;
      return;
    }
    if (excesoSaltado_) return;
    Estado& e = E();
    if (exceso_ > 0 && k == Clave::Pict) {
      // A picture in a group nested deeper than the reader follows: its
      // group is walked past, and the picture named where it would have
      // been read.
      if (e.destino == Destino::Texto || e.destino == Destino::Forma) omitidos_ |= kOmiteImagenesAnidadas;
      if (e.destino == Destino::Omitido) contenidoOmitido_ = true;
      excesoSaltado_ = exceso_;
      return;
    }
    if (asterisco_) {
      asterisco_ = false;
      if (k == Clave::Shppict || k == Clave::Comentario || k == Clave::Nota || k == Clave::Encabezado ||
          k == Clave::Objeto || k == Clave::Shpinst || k == Clave::Shprslt || k == Clave::Shptxt ||
          k == Clave::Ecuacion || k == Clave::ImagenEcuacion || k == Clave::EtiquetaLista)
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
      // A picture's data, and what the body skips (a picture's copy in
      // another form), are walked in one step here too, in their groups.
      if ((k == Clave::Pict || k == Clave::Saltar) && pila_.size() > profundidadOmitida_) e.destino = Destino::Saltar;
      return;
    }
    if (e.destino == Destino::Forma || e.destino == Destino::NombreForma) {
      Forma(p, k, v);
      return;
    }
    if (e.destino == Destino::Ecuacion) {
      // Only the equation's picture is read, where a reader without
      // equations takes it.
      if (k == Clave::ImagenEcuacion) e.destino = Destino::Texto;
      return;
    }
    if (e.destino == Destino::Colores) {
      const int nivel = static_cast<int>(std::clamp<long long>(v, 0, 255));
      if (k == Clave::Rojo) colorLeido_ = (colorLeido_ < 0 ? 0 : colorLeido_ & 0x00FFFF) | (nivel << 16);
      if (k == Clave::Verde) colorLeido_ = (colorLeido_ < 0 ? 0 : colorLeido_ & 0xFF00FF) | (nivel << 8);
      if (k == Clave::Azul) colorLeido_ = (colorLeido_ < 0 ? 0 : colorLeido_ & 0xFFFF00) | nivel;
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
        if (e.oculto || e.borrado) {
          // A picture hidden or deleted is not shown.
          omitidos_ |= e.oculto ? kOmiteOculto : kOmiteCambios;
          e.destino = Destino::Saltar;
          return;
        }
        VolcarEtiqueta();
        EmpezarImagen();
        return;
      }
      if (k == Clave::Ecuacion) {
        e.destino = Destino::Ecuacion;
        if (profundidadEcuacion_ == 0) {
          profundidadEcuacion_ = pila_.size();
          imagenEcuacion_ = false;
        }
        return;
      }
      if (k == Clave::Campo) {
        if (profundidadCampo_ == 0) {
          profundidadCampo_ = pila_.size();
          letrasCampo_ = letras_;
        }
        return;
      }
      if (k == Clave::EtiquetaLista) {
        if (profundidadEtiqueta_ == 0) {
          profundidadEtiqueta_ = pila_.size();
          etiqueta_.clear();
          etiquetaVolcada_ = false;
        }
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
    if (k == Clave::TablaColores) {
      e.destino = Destino::Colores;
      colorLeido_ = -1;
      return;
    }
    if (k == Clave::PropiedadesAntiguas) {
      // The formats before a recorded change of format.
      omitidos_ |= kOmiteCambios;
      e.destino = Destino::Saltar;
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
      case Clave::Parrafo:
        if (e.celda) {
          // The end of a cell's paragraph (pandoc ends every cell so) is
          // held: if the cell ends next, the row goes on in the paragraph.
          SeguirCelda();
          parrafoCelda_ = true;
        } else {
          CerrarParrafo();
        }
        break;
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
        seccion_ = {0, 0};
        seccionPagina_ = true;
        break;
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
      case Clave::Ul:
        e.subrayado = activo;
        e.adorno.claseSubrayado = 0;
        if (activo)
          for (int c = 0; c < kClasesSubrayadoRtf; ++c)
            if (p == kSubrayadosRtf[c]) e.adorno.claseSubrayado = static_cast<unsigned char>(c);
        break;
      case Clave::Ulnone:
        e.subrayado = false;
        e.adorno.claseSubrayado = 0;
        break;
      case Clave::Plain:
        e.negrita = e.cursiva = e.subrayado = false;
        e.medioPuntos = 24;
        e.fuente = -1;
        e.adorno = {};
        e.oculto = e.borrado = false;
        break;
      case Clave::Super: e.adorno.posicion = activo ? PosicionRtf::Superindice : PosicionRtf::Normal; break;
      case Clave::Sub: e.adorno.posicion = activo ? PosicionRtf::Subindice : PosicionRtf::Normal; break;
      case Clave::NoSuperSub:
        e.adorno.posicion = PosicionRtf::Normal;
        e.adorno.desplazamiento = 0;
        break;
      // \up and \dn with no value raise or drop 6 half points.
      case Clave::Up: e.adorno.desplazamiento = conValor ? static_cast<int>(std::clamp<long long>(v, -3276, 3276)) : 6; break;
      case Clave::Dn: e.adorno.desplazamiento = conValor ? static_cast<int>(std::clamp<long long>(-v, -3276, 3276)) : -6; break;
      case Clave::Strike: e.adorno.tachado = activo ? 1 : 0; break;
      case Clave::Striked: e.adorno.tachado = activo ? 2 : 0; break;
      case Clave::Cf: {
        // Black reads as the automatic colour, which draws it.
        const int c = Color(v);
        e.adorno.color = c == 0 ? -1 : c;
        break;
      }
      case Clave::Fondo: {
        // White reads as no background, which draws it on paper.
        const int c = Color(v);
        e.adorno.fondo = c == 0xFFFFFF ? -1 : c;
        break;
      }
      case Clave::Oculto: e.oculto = activo; break;
      case Clave::Borrado:
        e.borrado = activo;
        if (activo) omitidos_ |= kOmiteCambios;
        break;
      case Clave::Revisado:
        if (activo) omitidos_ |= kOmiteCambios;
        break;
      case Clave::Tabla:
        omitidos_ |= kOmiteTablas;
        if (p == "intbl") e.celda = true;
        break;
      case Clave::Celda:
        omitidos_ |= kOmiteTablas;
        parrafoCelda_ = false;
        Caracter('\t');
        break;
      case Clave::Fila:
        omitidos_ |= kOmiteTablas;
        CerrarParrafo();
        break;
      case Clave::Apaisado:
        if (activo) omitidos_ |= kOmiteSecciones;
        break;
      case Clave::AnchoSeccion: seccion_[0] = v; Orientacion(seccion_); break;
      case Clave::AltoSeccion: seccion_[1] = v; Orientacion(seccion_); break;
      case Clave::AnchoPapel: papel_[0] = v; Orientacion(papel_); break;
      case Clave::AltoPapel: papel_[1] = v; Orientacion(papel_); break;
      case Clave::Columnas:
        if (v >= 2) omitidos_ |= kOmiteSecciones;
        break;
      case Clave::Fs: e.medioPuntos = (conValor && v > 0) ? static_cast<int>(std::min<long long>(v, 3276)) : 24; break;
      case Clave::F: e.fuente = static_cast<int>(v); break;
      case Clave::Pard:
        e.celda = false;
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

  // The colour at place v of the colour table; -1 for the automatic colour
  // or a place the table does not have.
  int Color(long long v) const {
    if (v < 0 || v >= static_cast<long long>(colores_.size())) return -1;
    return colores_[static_cast<size_t>(v)];
  }

  // A page wider than tall: the window prints on upright pages.
  void Orientacion(const std::array<long long, 2>& tamano) {
    if (tamano[0] > 0 && tamano[1] > 0 && tamano[0] > tamano[1]) omitidos_ |= kOmiteSecciones;
  }

  void Byte(unsigned char c) {
    if (E().destino == Destino::Saltar || excesoSaltado_) return;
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
    if (E().destino == Destino::Colores) {
      // An entry ends at its semicolon; one with no levels is automatic.
      if (c == ';' && colores_.size() < kMaximoColores) colores_.push_back(colorLeido_);
      if (c == ';') colorLeido_ = -1;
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
    if (e.destino == Destino::Saltar || e.destino == Destino::Imagen || e.destino == Destino::Forma ||
        e.destino == Destino::Colores || e.destino == Destino::Ecuacion)
      return;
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
    if (e.oculto || e.borrado) {
      // Hidden and deleted text is left out, and named when it holds more
      // than blanks.
      if (c != ' ' && c != '\t' && c != 0xA0) omitidos_ |= e.oculto ? kOmiteOculto : kOmiteCambios;
      return;
    }
    if (profundidadEtiqueta_ != 0 && !etiquetaVolcada_) {
      // A list label of blanks and tabs only is not text; one that holds
      // anything else is, blanks and all.
      if ((c == ' ' || c == '\t' || c == 0xA0) && etiqueta_.size() < 64) {
        etiqueta_.push_back(c);
        return;
      }
      VolcarEtiqueta();
    }
    Poner(c);
  }

  // The blanks of a list label held back, once it holds more.
  void VolcarEtiqueta() {
    if (profundidadEtiqueta_ == 0 || etiquetaVolcada_) return;
    etiquetaVolcada_ = true;
    for (char32_t b : etiqueta_) Poner(b);
    etiqueta_.clear();
  }

  // A character of the document's text.
  void Poner(char32_t c) {
    SeguirCelda();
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
                           e.fuente < 0 ? deff_ : e.fuente, versionTabla_, e.adorno};
    ++letras_;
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
    const bool contada = imagen_.Dibujable();
    const long long bytes = static_cast<long long>(imagen_.Bytes());
    std::shared_ptr<const ImagenRtf> im = imagen_.Terminar();
    imagen_ = LectorImagenRtf();
    // Pictures are bounded by their bytes: past the bound the file is
    // refused, and the walk goes on only to count them.
    if (contada) bytesImagenes_ += bytes;
    if (bytesImagenes_ > kBytesImagenesRtf) {
      excesoImagenes_ = true;
      if (contada) formaConImagen_ = true;
      return;
    }
    if (!im) {
      omitidos_ |= kOmiteImagenes;
      return;
    }
    SeguirCelda();
    formaConImagen_ = true;
    if (profundidadEcuacion_ != 0) imagenEcuacion_ = true;
    ++letras_;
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

  // A format as one number: font (its place among the kept names), its
  // adornments (their place among the kept ones), then underline, italic and
  // bold, then the size.
  static std::uint64_t Empaquetar(int fuente, int adorno, int atributos, int medioPuntos) {
    return (static_cast<std::uint64_t>(fuente) << 23) | (static_cast<std::uint64_t>(adorno) << 15) |
           (static_cast<std::uint64_t>(atributos) << 12) | static_cast<std::uint64_t>(medioPuntos & 0xFFF);
  }
  static std::uint32_t Grupo(int fuente, int adorno, int atributos) {
    return (static_cast<std::uint32_t>(fuente) << 11) | (static_cast<std::uint32_t>(adorno) << 3) |
           static_cast<std::uint32_t>(atributos);
  }

  // The place of a run's adornments among the kept ones; 0 (none) once
  // kMaximoAdornos are kept. Real documents use a few dozen.
  int LugarAdorno(const AdornoRtf& a) {
    const auto clave = std::make_tuple(static_cast<int>(a.posicion), a.desplazamiento, static_cast<int>(a.tachado),
                                       static_cast<int>(a.claseSubrayado), a.color, a.fondo);
    if (auto it = lugaresAdorno_.find(clave); it != lugaresAdorno_.end()) return it->second;
    if (adornos_.size() >= kMaximoAdornos) return 0;
    const int lugar = static_cast<int>(adornos_.size());
    adornos_.push_back(a);
    lugaresAdorno_.emplace(clave, lugar);
    return lugar;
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
    const int adorno = clave.adorno.Vacio() ? 0 : LugarAdorno(clave.adorno);
    std::uint64_t elegido = Empaquetar(fuente, adorno, atributos, medioPuntos);
    if (!formatos_.count(elegido)) {
      if (formatos_.size() < static_cast<size_t>(kMaximoFormatosRtf)) {
        formatos_.insert(elegido);
        grupos_[Grupo(fuente, adorno, atributos)].insert(medioPuntos);
        if (formatos_.size() == 1) primero_ = elegido;
      } else {
        elegido = Cercano(fuente, adorno, atributos, medioPuntos);
      }
    }
    TramoRtf t;
    const int a = static_cast<int>((elegido >> 12) & 7);
    t.negrita = (a & 1) != 0;
    t.cursiva = (a & 2) != 0;
    t.subrayado = (a & 4) != 0;
    t.medioPuntos = static_cast<int>(elegido & 0xFFF);
    t.fuente = nombres_[static_cast<size_t>(elegido >> 23)];
    t.adorno = adornos_[static_cast<size_t>((elegido >> 15) & 0xFF)];
    return t;
  }

  // The kept format nearest to one that is not kept: the same font when it
  // has kept formats (else the default font, else the first format kept),
  // then the fewest differing attributes, then the nearest size.
  std::uint64_t Cercano(int fuente, int adorno, int atributos, int medioPuntos) const {
    for (int f : {fuente, 0}) {
      for (int a : {adorno, 0}) {
        for (int diferencias = 0; diferencias <= 3; ++diferencias) {
          bool hallado = false;
          std::uint64_t mejor = 0;
          int distancia = 0;
          for (int otros = 0; otros < 8; ++otros) {
            if (std::popcount(static_cast<unsigned>(otros ^ atributos)) != diferencias) continue;
            const auto g = grupos_.find(Grupo(f, a, otros));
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
              mejor = Empaquetar(f, a, otros, candidato);
            }
          }
          if (hallado) return mejor;
        }
      }
    }
    return primero_;
  }

  // A cell's paragraph end held, and something other than the cell's end
  // came: the paragraph ends there.
  void SeguirCelda() {
    if (!parrafoCelda_) return;
    parrafoCelda_ = false;
    CerrarParrafo();
  }

  // A paragraph ends: at a break of the file, or (`fin` false) where an
  // overlong paragraph goes on in a new one, after a blank when it has one
  // soon enough. That new paragraph begins with the next character, so one
  // that ends there anyway (a file this reader wrote) gains no empty one.
  // `ultimo`: the file ends here; an empty last paragraph begins no page
  // (the paragraph properties in force after the last \\par).
  void CerrarParrafo(bool fin = true, bool ultimo = false) {
    SeguirCelda();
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
  // The excess depth of a group walked past (a picture nested too deep); 0
  // when none is.
  size_t excesoSaltado_ = 0;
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
  long long bytesImagenes_ = 0;  // the PNG and JPEG pictures' bytes, all of them
  bool excesoImagenes_ = false;  // they pass the pictures' bound
  std::unordered_map<int, FuenteDeclarada> fuentes_;
  // Kept font names (the first one, empty, is the default font) and formats.
  std::vector<std::string> nombres_{std::string()};
  std::unordered_map<std::string, int> lugares_;
  std::unordered_set<std::uint64_t> formatos_;
  std::unordered_map<std::uint32_t, std::set<int>> grupos_;
  std::uint64_t primero_ = 0;
  // Kept adornments (the first one: none), by their values.
  static constexpr size_t kMaximoAdornos = 256;
  std::vector<AdornoRtf> adornos_{AdornoRtf{}};
  std::map<std::tuple<int, int, int, int, int, int>, int> lugaresAdorno_;
  long cambios_ = 0;  // runs begun inside a paragraph
  ReglaParrafo regla_;  // the paragraph's length, and marks stacked on its last letter
  unsigned versionTabla_ = 0;
  ClaveTramo claveUltima_;
  int fuenteLeida_ = kSinFuente;
  std::string nombreFuente_;
  std::vector<TramoRtf> tramos_;
  std::vector<ParrafoRtf> parrafos_;
  // The colour table (0xRRGGBB, -1 automatic), and the entry being read.
  static constexpr size_t kMaximoColores = 4096;
  std::vector<int> colores_;
  int colorLeido_ = -1;
  // The page of the section and of the document (width, height; twips).
  std::array<long long, 2> seccion_{}, papel_{};
  // The equation being walked (its depth) and whether its picture was taken.
  size_t profundidadEcuacion_ = 0;
  bool imagenEcuacion_ = false;
  // The field being read (its depth), and the characters of the text
  // before it: a field that adds none brings no result.
  size_t profundidadCampo_ = 0;
  long long letrasCampo_ = 0;
  long long letras_ = 0;  // characters and pictures put in the text
  // The list label being read (its depth), and its blanks held back.
  size_t profundidadEtiqueta_ = 0;
  bool parrafoCelda_ = false;  // a cell's paragraph end is held
  std::vector<char32_t> etiqueta_;
  bool etiquetaVolcada_ = false;
};

}  // namespace

using namespace rtf;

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
