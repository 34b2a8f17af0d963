// The measure of a report document (MedidorRtf): its characters, paragraphs
// and height, and what the writer writes for it, counted as the text is fed
// and without writing it. One measure serves the reader's check of a file and
// the report window's check of what it holds or would save.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/comun/Utf8.h"
#include "core/shell/Rtf.h"
#include "core/shell/RtfInterno.h"

namespace pluvi {

using namespace rtf;

long long DigitosRtf(long long v) {
  long long n = v < 0 ? 2 : 1;
  for (v = v < 0 ? -v : v; v >= 10; v /= 10) ++n;
  return n;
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

void AgregarColorRtf(MedidaRtf& m) { m.bytes += static_cast<long long>(kColorMaximo.size()); }

long long BytesRtf(const MedidaRtf& m) {
  // Every font and run names a font by a number below the count of fonts.
  const long long numero = DigitosRtf(std::max<long long>(m.fuentes - 1, 0));
  return static_cast<long long>(kCabecera.size() + kTrasFuentes.size() + kTrasColores.size() + kFin.size()) + m.bytes +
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
                ((estilo & kEstiloCursiva) ? 2 : 0) + ((estilo & kEstiloSubrayado) ? 3 : 0) +
                ((estilo & kEstiloAdornos) ? kBytesAdornosRtf : 0);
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
  std::unordered_set<int> colores;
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
      if (t.adorno.color >= 0) colores.insert(t.adorno.color);
      if (t.adorno.fondo >= 0) colores.insert(t.adorno.fondo);
    }
  }
  MedidaRtf r = m.Medida();
  for (size_t k = 0; k < colores.size(); ++k) AgregarColorRtf(r);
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
  if (m.caracteres > kBytesMaximoRtf || BytesRtf(m) - m.datosImagenes > kBytesMaximoRtf) return ExcesoRtf::Bytes;
  if (m.imagenes > kBytesImagenesRtf) return ExcesoRtf::Imagenes;
  if (m.parrafos > kMaximoParrafosRtf) return ExcesoRtf::Parrafos;
  if (m.direcciones > kMaximoDireccionesRtf) return ExcesoRtf::Direcciones;
  if (!(m.alto <= kAltoMaximoRtf)) return ExcesoRtf::Alto;
  return ExcesoRtf::Ninguno;
}

}  // namespace pluvi
