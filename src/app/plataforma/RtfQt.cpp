#include "app/plataforma/RtfQt.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QUrl>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QHash>
#include <QSet>
#include <QTextBlock>
#include <QTextFragment>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "app/plataforma/Twips.h"

namespace pluvi {
namespace {

std::string Utf8(const QString& s) {
  const QByteArray b = s.toUtf8();
  return std::string(b.constData(), static_cast<size_t>(b.size()));
}

QString DesdeUtf8(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

int ATwips(qreal unidades) {
  const double t = DocumentoATwips(unidades);
  if (!std::isfinite(t)) return 0;
  return static_cast<int>(std::lround(std::fmax(-31680.0, std::fmin(31680.0, t))));
}

AlineacionRtf Alineacion(Qt::Alignment a) {
  const Qt::Alignment h = a & Qt::AlignHorizontal_Mask;
  if (h & Qt::AlignHCenter) return AlineacionRtf::Centro;
  if (h & Qt::AlignJustify) return AlineacionRtf::Justificada;
  if (h & (Qt::AlignRight | Qt::AlignTrailing)) return AlineacionRtf::Derecha;
  return AlineacionRtf::Izquierda;
}

Qt::Alignment Alineacion(AlineacionRtf a) {
  switch (a) {
    case AlineacionRtf::Centro: return Qt::AlignHCenter;
    case AlineacionRtf::Derecha: return Qt::AlignRight;
    case AlineacionRtf::Justificada: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
  }
}

int MedioPuntos(const QFont& f) {
  qreal pt = f.pointSizeF();
  if (pt <= 0 && f.pixelSize() > 0) pt = f.pixelSize() * 72.0 / 96.0;
  if (!(pt > 0) || !std::isfinite(pt)) return 0;
  return static_cast<int>(std::lround(std::fmin(pt * 2.0, 3276.0)));
}

// ---- adornments ----
//
// What Qt draws of a run's adornments, and what it keeps of them: a kind of
// underline Qt lacks is drawn in its nearest kind, and a raise or drop
// (\up, \dn) as a baseline offset in hundredths of the size; the format keeps
// the file's own values beside, so that a save writes them back as they came.
constexpr int kClaseSubrayado = QTextFormat::UserProperty + 0x68;
constexpr int kDesplazamiento = QTextFormat::UserProperty + 0x69;
constexpr int kTachadoDoble = QTextFormat::UserProperty + 0x6A;

// The Qt kind that draws each underline kind of kSubrayadosRtf.
QTextCharFormat::UnderlineStyle EstiloSubrayado(int clase) {
  static constexpr QTextCharFormat::UnderlineStyle kEstilos[] = {
      QTextCharFormat::SingleUnderline, QTextCharFormat::DotLine,         QTextCharFormat::DashUnderline,
      QTextCharFormat::DashDotLine,     QTextCharFormat::DashDotDotLine,  QTextCharFormat::SingleUnderline,
      QTextCharFormat::WaveUnderline,   QTextCharFormat::SingleUnderline, QTextCharFormat::SingleUnderline,
      QTextCharFormat::WaveUnderline,   QTextCharFormat::WaveUnderline,   QTextCharFormat::DotLine,
      QTextCharFormat::DashUnderline,   QTextCharFormat::DashDotLine,     QTextCharFormat::DashDotDotLine,
      QTextCharFormat::DashUnderline,   QTextCharFormat::DashUnderline};
  static_assert(std::size(kEstilos) == kClasesSubrayadoRtf);
  return clase >= 0 && clase < kClasesSubrayadoRtf ? kEstilos[clase] : QTextCharFormat::SingleUnderline;
}

void PonerAdorno(QTextCharFormat& cf, const TramoRtf& t) {
  const AdornoRtf& a = t.adorno;
  if (a.posicion == PosicionRtf::Superindice) cf.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  if (a.posicion == PosicionRtf::Subindice) cf.setVerticalAlignment(QTextCharFormat::AlignSubScript);
  if (a.desplazamiento != 0) {
    const double tam = t.medioPuntos > 0 ? t.medioPuntos : 24;
    cf.setBaselineOffset(100.0 * a.desplazamiento / tam);
    cf.setProperty(kDesplazamiento, a.desplazamiento);
  }
  if (a.tachado) cf.setFontStrikeOut(true);
  if (a.tachado == 2) cf.setProperty(kTachadoDoble, true);
  if (t.subrayado && a.claseSubrayado != 0) {
    cf.setUnderlineStyle(EstiloSubrayado(a.claseSubrayado));
    cf.setProperty(kClaseSubrayado, static_cast<int>(a.claseSubrayado));
  }
  if (a.color >= 0) cf.setForeground(QColor::fromRgb(static_cast<QRgb>(a.color)));
  if (a.fondo >= 0) cf.setBackground(QColor::fromRgb(static_cast<QRgb>(a.fondo)));
}

int Rgb(const QBrush& b) {
  if (b.style() == Qt::NoBrush) return -1;
  return static_cast<int>(b.color().rgb() & 0xFFFFFF);
}

AdornoRtf AdornoDe(const QTextCharFormat& cf, int medioPuntos) {
  AdornoRtf a;
  if (cf.verticalAlignment() == QTextCharFormat::AlignSuperScript) a.posicion = PosicionRtf::Superindice;
  if (cf.verticalAlignment() == QTextCharFormat::AlignSubScript) a.posicion = PosicionRtf::Subindice;
  if (cf.hasProperty(kDesplazamiento))
    a.desplazamiento = std::clamp(cf.intProperty(kDesplazamiento), -3276, 3276);
  else if (const double o = cf.baselineOffset(); o != 0 && std::isfinite(o))
    a.desplazamiento = static_cast<int>(std::clamp<long>(std::lround(o * (medioPuntos > 0 ? medioPuntos : 24) / 100.0), -3276, 3276));
  if (cf.fontStrikeOut()) a.tachado = cf.boolProperty(kTachadoDoble) ? 2 : 1;
  const QTextCharFormat::UnderlineStyle estilo = cf.underlineStyle();
  if (estilo != QTextCharFormat::NoUnderline) {
    int clase = cf.hasProperty(kClaseSubrayado) ? cf.intProperty(kClaseSubrayado) : -1;
    if (clase < 0 || clase >= kClasesSubrayadoRtf || EstiloSubrayado(clase) != estilo) {
      clase = 0;
      for (int k = 0; k < kClasesSubrayadoRtf; ++k)
        if (EstiloSubrayado(k) == estilo) {
          clase = k;
          break;
        }
    }
    a.claseSubrayado = static_cast<unsigned char>(clase);
  }
  if (cf.hasProperty(QTextFormat::ForegroundBrush)) a.color = Rgb(cf.foreground());
  if (cf.hasProperty(QTextFormat::BackgroundBrush)) a.fondo = Rgb(cf.background());
  return a;
}

// Whether a run is underlined: by its font, or by a kind of underline of
// its own (a kind Qt draws with no font underline).
bool Subrayado(const QFont& f, const QTextCharFormat& cf) {
  return f.underline() || cf.underlineStyle() != QTextCharFormat::NoUnderline;
}

TramoRtf Tramo(const QTextCharFormat& cf, const QFont& defecto, const QString& texto) {
  const QFont f = cf.font().resolve(defecto);
  TramoRtf t;
  // A picture or other object stands on its U+FFFC and is not kept; a
  // U+FFFC with nothing behind it is text like any other.
  if (cf.objectType() == QTextFormat::NoObject) {
    t.texto = Utf8(texto);
  } else {
    QString limpio;
    limpio.reserve(texto.size());
    for (QChar ch : texto)
      if (ch != QChar::ObjectReplacementCharacter) limpio.append(ch);
    t.texto = Utf8(limpio);
  }
  t.negrita = f.weight() >= QFont::DemiBold;
  t.cursiva = f.italic();
  t.subrayado = Subrayado(f, cf);
  t.medioPuntos = MedioPuntos(f);
  t.fuente = Utf8(f.family());
  t.adorno = AdornoDe(cf, t.medioPuntos);
  return t;
}

QTextBlockFormat FormatoBloque(const ParrafoRtf& p) {
  QTextBlockFormat bf;
  bf.setAlignment(Alineacion(p.alineacion));
  bf.setLeftMargin(TwipsADocumento(p.sangriaIzquierda));
  bf.setRightMargin(TwipsADocumento(p.sangriaDerecha));
  bf.setTextIndent(TwipsADocumento(p.sangriaPrimera));
  if (p.saltoPagina) bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  return bf;
}

bool SaltoPagina(const QTextBlockFormat& bf) {
  return (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) != 0;
}

// ---- fonts ----
//
// A family the machine lacks is drawn in the face Qt's font matching finds
// for it. Fontconfig knows many names by their aliases (Calibri is drawn in
// Carlito, Courier New in a monospace face), and a style hint other than
// "any" puts its generic family before most of them: so a run's font is
// matched by its name first, by the kind the font table says (\froman,
// \fswiss, ...) only when the machine does not know the name, and is
// fixed-pitch only where the table says so (\fmodern, \fprq1) or the name is
// a monospace one. \fnil says nothing. The program's own formats (a report
// copied and pasted back) name no kind and keep the reports' font. Qt cannot
// set a format's pitch to variable (false is taken for "not set"), so the
// reports' font asks for none: its family and hint make it fixed-pitch.
constexpr int kClaseFuente = QTextFormat::UserProperty + 0x6B;  // the file's kind, as family * 4 + pitch

// Whether the machine draws a family in a face of its own, installed or by
// an alias, rather than in its default face. Asked once a name.
bool NombreConocido(const QString& familia) {
  static QHash<QString, bool> conocidos;
  static const QString defecto = QFontInfo(QFont(QStringLiteral("Pluvinora Sin Fuente 0x7F"))).family();
  const auto it = conocidos.constFind(familia);
  if (it != conocidos.cend()) return *it;
  if (conocidos.size() > 4096) conocidos.clear();
  const bool conocido = QFontDatabase::hasFamily(familia) || QFontInfo(QFont(familia)).family() != defecto;
  conocidos.insert(familia, conocido);
  return conocido;
}

QFont::StyleHint Pista(const ClaseFuenteRtf& c, const QString& familia) {
  if (c.paso == 1 || (c.familia == FamiliaFuenteRtf::Moderna && c.paso != 2)) return QFont::TypeWriter;
  if (NombreConocido(familia)) return QFont::AnyStyle;
  switch (c.familia) {
    case FamiliaFuenteRtf::Romana: return QFont::Serif;
    case FamiliaFuenteRtf::Suiza: return QFont::SansSerif;
    case FamiliaFuenteRtf::Manuscrita: return QFont::Cursive;
    case FamiliaFuenteRtf::Decorativa: return QFont::Decorative;
    default: return QFont::AnyStyle;
  }
}

// The kind a run's format says of its font, when it says one (a format read
// from a file keeps the file's own words); nullopt for the program's own
// formats that name no kind.
std::optional<ClaseFuenteRtf> ClaseDe(const QTextCharFormat& cf) {
  if (cf.hasProperty(kClaseFuente)) {
    const int v = cf.intProperty(kClaseFuente);
    ClaseFuenteRtf c;
    c.familia = static_cast<FamiliaFuenteRtf>(std::clamp(v / 4, 0, 6));
    c.paso = std::clamp(v % 4, 0, 2);
    return c;
  }
  if (!cf.hasProperty(QTextFormat::FontStyleHint)) return std::nullopt;
  ClaseFuenteRtf c;
  switch (cf.fontStyleHint()) {
    case QFont::Serif: c.familia = FamiliaFuenteRtf::Romana; break;
    case QFont::SansSerif: c.familia = FamiliaFuenteRtf::Suiza; break;
    case QFont::TypeWriter: c.familia = FamiliaFuenteRtf::Moderna; break;
    case QFont::Cursive: c.familia = FamiliaFuenteRtf::Manuscrita; break;
    case QFont::Decorative: c.familia = FamiliaFuenteRtf::Decorativa; break;
    default: break;
  }
  if (cf.fontFixedPitch() || cf.fontStyleHint() == QFont::TypeWriter)
    c.paso = 1;
  else if (c.familia != FamiliaFuenteRtf::Ninguna)
    c.paso = 2;
  return c;
}

// ---- pictures ----
//
// A picture stands in the document on a U+FFFC whose image format names it.
// The document holds, under that name, the image drawn, and under the name
// DatosImagen gives, the picture as the file gave it (its bytes and size,
// written back on a save). A document keeps one resource a name, whatever
// its type.
constexpr int kRecursoImagenRtf = QTextDocument::UserResource + 0x57;

QUrl DatosImagen(const QString& nombre) { return QUrl(nombre + QStringLiteral("/datos")); }

QUrl NombreImagen(const ImagenRtf& im) {
  const QByteArray suma = QCryptographicHash::hash(
      QByteArrayView(im.datos.data(), static_cast<qsizetype>(im.datos.size())), QCryptographicHash::Sha1);
  const auto& c = im.recorte;
  const QString recorte = c == std::array<int, 4>{} ? QString()
                                                    : QStringLiteral("-c%1_%2_%3_%4").arg(c[0]).arg(c[1]).arg(c[2]).arg(c[3]);
  return QUrl(QStringLiteral("pluvinora-imagen:%1-%2x%3%4.%5")
                  .arg(QString::fromLatin1(suma.toHex()))
                  .arg(im.ancho)
                  .arg(im.alto)
                  .arg(recorte)
                  .arg(im.formato == FormatoImagenRtf::Png ? QStringLiteral("png") : QStringLiteral("jpg")));
}

// Bytes decoded for the pictures of one document, over all the files and
// pastes that bring them: real reports hold some photos of a few million
// pixels each. A picture is counted at the size and pixel format Qt decodes
// it in (what its own reader finds, whatever the file's header seems to
// say), before any scaling: a 16-bit PNG with alpha costs 8 bytes a pixel.
// Past this budget, or past Qt's own bound on one image, a picture is drawn
// as a grey box of its size (and still saved with its bytes).
constexpr long long kBytesDecodificados = kMegabytesDecodificadosRtf * 1024LL * 1024;
constexpr char kPropiedadDecodificados[] = "pluvinoraBytesDecodificados";

long long Decodificados(const QTextDocument& doc) { return doc.property(kPropiedadDecodificados).toLongLong(); }

// What decoding the picture at the reader's size costs, in bytes; nullopt
// when Qt's reader cannot tell its size.
std::optional<long long> CostoDecodificar(QImageReader& lector) {
  const QSize tam = lector.size();
  if (!tam.isValid() || tam.isEmpty()) return std::nullopt;
  const QImage::Format formato = lector.imageFormat();
  const int bits = formato == QImage::Format_Invalid ? 64 : QImage::toPixelFormat(formato).bitsPerPixel();
  const long long porPixel = std::max(4, (bits + 7) / 8);
  return static_cast<long long>(tam.width()) * tam.height() * porPixel;
}

// Pixels a twip a picture is held at, at most: twice as fine as the screen
// shows it (which prints well).
double PixelesPorTwip() { return 2 * TwipsADocumento(1.0); }

bool ConMargen(const ImagenRtf& im) { return *std::min_element(im.recorte.begin(), im.recorte.end()) < 0; }

// The blank page a picture with margins is drawn on: the size shown, at the
// picture's own pixels a twip, or fewer.
QSize Lienzo(const ImagenRtf& im, QSizeF escala) {
  return QSize(std::max(1, static_cast<int>(std::lround(im.ancho * std::min(escala.width(), PixelesPorTwip())))),
               std::max(1, static_cast<int>(std::lround(im.alto * std::min(escala.height(), PixelesPorTwip())))));
}

// The part shown of a picture decoded whole, whose whole extent is `todo`
// twips: the cuts taken off, the margins (negative cuts) added blank.
QImage Recortar(const QImage& imagen, const ImagenRtf& im, QSizeF todo) {
  const auto& c = im.recorte;
  const double fx = imagen.width() / todo.width(), fy = imagen.height() / todo.height();
  if (!ConMargen(im)) {
    const int x0 = std::min(static_cast<int>(std::lround(c[0] * fx)), imagen.width() - 1);
    const int y0 = std::min(static_cast<int>(std::lround(c[1] * fy)), imagen.height() - 1);
    const int w = std::max(1, static_cast<int>(std::lround(im.ancho * fx)));
    const int h = std::max(1, static_cast<int>(std::lround(im.alto * fy)));
    return imagen.copy(QRect(x0, y0, std::min(w, imagen.width() - x0), std::min(h, imagen.height() - y0)));
  }
  const QSize tam = Lienzo(im, QSizeF(fx, fy));
  QImage lienzo(tam, QImage::Format_ARGB32_Premultiplied);
  lienzo.fill(Qt::transparent);
  const double gx = tam.width() / static_cast<double>(im.ancho), gy = tam.height() / static_cast<double>(im.alto);
  QPainter p(&lienzo);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRectF(-c[0] * gx, -c[1] * gy, todo.width() * gx, todo.height() * gy), imagen);
  return lienzo;
}

QImage Decodificar(const ImagenRtf& im, QTextDocument& doc) {
  QByteArray datos = QByteArray::fromRawData(im.datos.data(), static_cast<qsizetype>(im.datos.size()));
  QBuffer b(&datos);
  b.open(QIODevice::ReadOnly);
  QImageReader lector(&b, im.formato == FormatoImagenRtf::Png ? "png" : "jpeg");
  lector.setAutoTransform(false);
  // The picture's whole extent: its cuts included, its margins not.
  const auto& c = im.recorte;
  const QSizeF todo(std::max(1, im.ancho + c[0] + c[2]), std::max(1, im.alto + c[1] + c[3]));
  QImage imagen;
  const long long usados = Decodificados(doc);
  std::optional<long long> costo = CostoDecodificar(lector);
  const QSize tam = lector.size();
  if (costo && ConMargen(im)) {
    const QSize l = Lienzo(im, QSizeF(tam.width() / todo.width(), tam.height() / todo.height()));
    *costo += 4LL * l.width() * l.height();
  }
  if (costo && *costo <= kBytesDecodificados - usados) {
    doc.setProperty(kPropiedadDecodificados, usados + *costo);
    // Decoded at most as fine as it is held; a smaller picture keeps its
    // own pixels. Then the part shown is taken.
    const QSize objetivo(std::max(1, static_cast<int>(std::lround(todo.width() * PixelesPorTwip()))),
                         std::max(1, static_cast<int>(std::lround(todo.height() * PixelesPorTwip()))));
    if (tam.width() > objetivo.width() && tam.height() > objetivo.height()) lector.setScaledSize(objetivo);
    imagen = lector.read();
    if (!imagen.isNull() && c != std::array<int, 4>{}) imagen = Recortar(imagen, im, todo);
  }
  if (imagen.isNull()) {
    imagen = QImage(1, 1, QImage::Format_RGB32);
    imagen.fill(QColor(0xC0, 0xC0, 0xC0));
  }
  return imagen;
}

QTextImageFormat FormatoImagen(QTextDocument& doc, const std::shared_ptr<const ImagenRtf>& im) {
  const QUrl nombre = NombreImagen(*im);
  const QUrl datos = DatosImagen(nombre.toString());
  if (!doc.resource(kRecursoImagenRtf, datos).isValid()) {
    doc.addResource(kRecursoImagenRtf, datos, QVariant::fromValue(im));
    doc.addResource(QTextDocument::ImageResource, nombre, Decodificar(*im, doc));
  }
  QTextImageFormat f;
  f.setName(nombre.toString());
  f.setWidth(TwipsADocumento(im->ancho));
  f.setHeight(TwipsADocumento(im->alto));
  return f;
}

}  // namespace

std::shared_ptr<const ImagenRtf> ImagenDe(const QTextDocument& doc, const QTextFormat& f) {
  if (!f.isImageFormat()) return nullptr;
  const QVariant v = doc.resource(kRecursoImagenRtf, DatosImagen(f.toImageFormat().name()));
  return v.canConvert<std::shared_ptr<const ImagenRtf>>() ? v.value<std::shared_ptr<const ImagenRtf>>() : nullptr;
}

double AnchoImpresion(const QPagedPaintDevice& impresora) {
  // As QTextDocument::print: the page at the document's resolution, less
  // its margins of 2 cm (in whole units of that resolution).
  const double porPulgada = TwipsADocumento(1440.0);
  const int dpi = std::max(1, impresora.logicalDpiX());
  const double margen = static_cast<int>((2 / 2.54) * porPulgada);
  return impresora.width() * porPulgada / dpi - 2 * margen;
}

void AjustarImagenesAlAncho(QTextDocument& doc, double ancho) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const QTextBlockFormat bf = b.blockFormat();
    const double linea =
        std::max(1.0, ancho - bf.leftMargin() - bf.rightMargin() - std::max(0.0, bf.textIndent()));
    std::vector<std::pair<QTextFragment, QTextImageFormat>> anchas;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      if (!fr.isValid() || !fr.charFormat().isImageFormat()) continue;
      QTextImageFormat f = fr.charFormat().toImageFormat();
      if (!(f.width() > linea)) continue;
      f.setHeight(f.height() * linea / f.width());
      f.setWidth(linea);
      anchas.emplace_back(fr, f);
    }
    for (const auto& [fr, f] : anchas) {
      QTextCursor c(&doc);
      c.setPosition(fr.position());
      c.setPosition(fr.position() + fr.length(), QTextCursor::KeepAnchor);
      c.setCharFormat(f);
    }
  }
}

void CopiarImagenes(const QTextDocument& de, QTextDocument& a) {
  for (QTextBlock b = a.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat cf = it.fragment().charFormat();
      if (!cf.isImageFormat()) continue;
      const QString nombre = cf.toImageFormat().name();
      for (const auto& [tipo, url] : {std::pair<int, QUrl>{kRecursoImagenRtf, DatosImagen(nombre)},
                                      {QTextDocument::ImageResource, QUrl(nombre)}}) {
        const QVariant v = de.resource(tipo, url);
        if (v.isValid()) a.addResource(tipo, url, v);
      }
    }
}

namespace {

// The document's format table finds a format by a hash of its properties,
// and that hash takes every font family list for the same: with many fonts,
// each new format would be compared with every earlier one. This property,
// a hash of the family name, gives each family's formats hashes of their
// own, so each insertion finds its format at once. Nothing else reads it.
constexpr int kClaveFamilia = QTextFormat::UserProperty + 0x36;

QTextCharFormat FormatoCaracter(const TramoRtf& t, const ClaseFuenteRtf* clase) {
  QTextCharFormat cf;
  cf.setFontWeight(t.negrita ? QFont::Bold : QFont::Normal);
  cf.setFontItalic(t.cursiva);
  cf.setFontUnderline(t.subrayado);
  if (t.medioPuntos > 0) cf.setFontPointSize(t.medioPuntos / 2.0);
  if (!t.adorno.Vacio()) PonerAdorno(cf, t);
  if (!t.fuente.empty()) {
    const QString familia = DesdeUtf8(t.fuente);
    cf.setFontFamilies(QStringList{familia});
    cf.setProperty(kClaveFamilia, static_cast<int>(qHash(familia, 0) & 0x7FFFFFFF));
    // A font the file names is of its own kind, not the reports' fixed-pitch
    // one; the program's own text (a report copied and pasted back) names no
    // kind and keeps the reports' font.
    if (clase) {
      const QFont::StyleHint pista = Pista(*clase, familia);
      cf.setFontStyleHint(pista);
      if (pista == QFont::TypeWriter) cf.setFontFixedPitch(true);
      if (clase->Conocida()) cf.setProperty(kClaseFuente, static_cast<int>(clase->familia) * 4 + clase->paso);
    }
  }
  return cf;
}

// One character format per distinct run format of an insertion, built once
// and reused for every run that has it. A file's fonts are of the kind its
// font table says; a font it names without a kind, of no particular kind.
class FormatosTramo {
 public:
  explicit FormatosTramo(const DocumentoRtf* d = nullptr) : d_(d) {}
  const QTextCharFormat& De(const TramoRtf& t) {
    std::string clave;
    clave.reserve(t.fuente.size() + 8);
    clave.push_back(static_cast<char>((t.negrita ? 1 : 0) | (t.cursiva ? 2 : 0) | (t.subrayado ? 4 : 0)));
    clave += std::to_string(t.medioPuntos);
    if (!t.adorno.Vacio()) {
      const AdornoRtf& a = t.adorno;
      for (int v : {static_cast<int>(a.posicion), a.desplazamiento, static_cast<int>(a.tachado),
                    static_cast<int>(a.claseSubrayado), a.color, a.fondo}) {
        clave.push_back(',');
        clave += std::to_string(v);
      }
    }
    clave.push_back(';');
    clave += t.fuente;
    auto it = formatos_.find(clave);
    if (it == formatos_.end()) it = formatos_.emplace(std::move(clave), FormatoCaracter(t, Clase(t.fuente))).first;
    return it->second;
  }

 private:
  const ClaseFuenteRtf* Clase(const std::string& fuente) {
    if (!d_ || fuente.empty()) return nullptr;
    const auto it = d_->clases.find(fuente);
    return it != d_->clases.end() ? &it->second : &sinClase_;
  }
  const DocumentoRtf* d_;
  ClaseFuenteRtf sinClase_;
  std::unordered_map<std::string, QTextCharFormat> formatos_;
};

}  // namespace

DocumentoRtf RtfDesdeTexto(const QTextDocument& doc, int desde, int hasta) {
  const int ultima = doc.characterCount() - 1;  // the position after the last character
  if (hasta < 0 || hasta > ultima) hasta = ultima;
  if (desde < 0) desde = 0;
  if (desde > hasta) desde = hasta;

  DocumentoRtf d;
  const QFont defecto = doc.defaultFont();
  d.fuente = Utf8(defecto.family());
  d.medioPuntos = MedioPuntos(defecto) > 0 ? MedioPuntos(defecto) : 20;

  QTextBlock fin = doc.findBlock(hasta);
  for (QTextBlock b = doc.findBlock(desde); b.isValid(); b = b.next()) {
    const QTextBlockFormat bf = b.blockFormat();
    ParrafoRtf p;
    p.alineacion = Alineacion(bf.alignment());
    p.sangriaIzquierda = ATwips(bf.leftMargin());
    p.sangriaDerecha = ATwips(bf.rightMargin());
    p.sangriaPrimera = ATwips(bf.textIndent());
    p.saltoPagina = SaltoPagina(bf);
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      if (!fr.isValid()) continue;
      const int a = std::max(fr.position(), desde);
      const int z = std::min(fr.position() + fr.length(), hasta);
      if (z <= a) continue;
      const QString texto = fr.text().mid(a - fr.position(), z - a);
      const QTextCharFormat cf = fr.charFormat();
      if (std::shared_ptr<const ImagenRtf> im = ImagenDe(doc, cf)) {
        // A picture a character (Qt joins like pictures in one fragment).
        for (QChar ch : texto) {
          if (ch != QChar::ObjectReplacementCharacter) continue;
          TramoRtf t;
          t.texto = "\xEF\xBF\xBC";
          t.imagen = im;
          p.tramos.push_back(std::move(t));
        }
        continue;
      }
      if (const auto clase = ClaseDe(cf); clase && clase->Conocida())
        d.clases.emplace(Utf8(cf.font().resolve(defecto).family()), *clase);
      TramoRtf t = Tramo(cf, defecto, texto);
      if (t.texto.empty()) continue;
      if (!p.tramos.empty() && p.tramos.back().MismoFormato(t))
        p.tramos.back().texto += t.texto;
      else
        p.tramos.push_back(std::move(t));
    }
    d.parrafos.push_back(std::move(p));
    if (b == fin) break;
  }
  if (d.parrafos.empty()) d.parrafos.emplace_back();
  return d;
}

int MedioPuntosDe(const QTextCharFormat& cf, const QFont& defecto) { return MedioPuntos(cf.font().resolve(defecto)); }

namespace {

// The advance of each character in a font, and its line height, in ems, as
// Qt lays it out: a character the font lacks is measured in the font Qt takes
// it from. Each character is measured once, by shaping it alone.
class MetricaQt : public MetricaFuente {
 public:
  MetricaQt(const QFont& f, long& presupuesto)
      : presupuesto_(presupuesto), fuente_(EnReferencia(f)), fm_(fuente_) {
    interlineado_ = fm_.lineSpacing() / kReferencia;
  }
  // The line of the font that draws c: this one, or the one Qt takes a
  // character it lacks from.
  double Interlineado(char32_t c) override {
    if (c < 0x80) return interlineado_;
    return lineas_.Valor(c, [&] { return MedirLinea(c); });
  }
  double Ancho(char32_t c) override {
    return anchos_.Valor(c, [&] { return Medir(c); });
  }
  double Interlineado() const override { return interlineado_; }

 private:
  static constexpr int kReferencia = 256;  // pixels a em
  static constexpr char32_t kBajos = 0x3000;
  static QFont EnReferencia(QFont f) {
    f.setPixelSize(kReferencia);
    return f;
  }
  double Medir(char32_t c) {
    // Past the measurement's budget a character counts as a whole line,
    // which no font can beat.
    if (presupuesto_ <= 0) return std::numeric_limits<double>::infinity();
    --presupuesto_;
    return fm_.horizontalAdvance(QString::fromUcs4(&c, 1)) / kReferencia;
  }
  double MedirLinea(char32_t c) {
    if (fm_.inFontUcs4(c)) return interlineado_;
    // Past the budget, three ems: no font's line is taller.
    if (presupuesto_ <= 0) return std::max(interlineado_, 3.0);
    --presupuesto_;
    QTextLayout capa(QString::fromUcs4(&c, 1), fuente_);
    capa.beginLayout();
    capa.createLine();
    capa.endLayout();
    double linea = interlineado_;
    for (const QGlyphRun& r : capa.glyphRuns()) {
      const QRawFont f = r.rawFont();
      linea = std::max(linea, (f.ascent() + f.descent() + f.leading()) / kReferencia);
    }
    return linea;
  }
  long& presupuesto_;
  QFont fuente_;
  QFontMetricsF fm_;
  double interlineado_ = 1.2;
  // What was measured of each character: a table for the characters below
  // kBajos, a map for the rest.
  struct Recuerdo {
    std::vector<float> bajos = std::vector<float>(kBajos, -1.0f);
    std::unordered_map<char32_t, double> otros;
    template <class Medida>
    double Valor(char32_t c, Medida medir) {
      if (c < kBajos) {
        float& v = bajos[c];
        if (v < 0) v = static_cast<float>(medir());
        return v;
      }
      const auto it = otros.find(c);
      if (it != otros.end()) return it->second;
      return otros.emplace(c, medir()).first->second;
    }
  };
  Recuerdo anchos_;
  Recuerdo lineas_;
};

// The fonts of one measurement. Real text uses a few hundred distinct
// characters; a crafted one may use a million, and each costs a shaping:
// past kMedicionesLetras of them, a character counts as a whole line.
class MetricasQt {
 public:
  MetricaQt& De(const QFont& f) {
    QFont referencia = f;
    referencia.setPixelSize(16);
    const QString clave = referencia.key();
    auto it = fuentes_.find(clave);
    if (it == fuentes_.end()) it = fuentes_.emplace(clave, std::make_unique<MetricaQt>(f, presupuesto_)).first;
    return *it->second;
  }

 private:
  static constexpr long kMedicionesLetras = 100000;
  long presupuesto_ = kMedicionesLetras;
  std::unordered_map<QString, std::unique_ptr<MetricaQt>> fuentes_;
};

// One paragraph's measure, kept with it while it does not change.
struct MedidaBloque : QTextBlockUserData {
  MedidaRtf medida;
};

// Forgets the measure of every paragraph a change touches.
class SeguidorMedida : public QObject {
  Q_OBJECT
 public:
  explicit SeguidorMedida(QTextDocument* d) : QObject(d) {
    connect(d, &QTextDocument::contentsChange, this, [d](int posicion, int, int agregados) {
      const QTextBlock fin = d->findBlock(posicion + agregados);
      for (QTextBlock b = d->findBlock(posicion); b.isValid(); b = b.next()) {
        b.setUserData(nullptr);
        if (b == fin) break;
      }
    });
  }
};

// What the measure takes of a character format: its size, style and font.
struct FormatoMedido {
  int medioPuntos = 0;
  int estilo = 0;
  MetricaQt* metrica = nullptr;
};

int Estilo(const QFont& f, const QTextCharFormat& cf) {
  return (f.weight() >= QFont::DemiBold ? kEstiloNegrita : 0) | (f.italic() ? kEstiloCursiva : 0) |
         (Subrayado(f, cf) ? kEstiloSubrayado : 0) | (AdornoDe(cf, MedioPuntos(f)).Vacio() ? 0 : kEstiloAdornos);
}

// The size and font of each character format of a document, found once per
// format (a document may hold a million runs, and a few hundred formats).
class FormatosMedidos {
 public:
  explicit FormatosMedidos(const QFont& defecto) : defecto_(defecto) {}
  const QFont& Defecto() const { return defecto_; }
  // The format at `indice` of the document's table, which `formato()` gives.
  template <class F>
  const FormatoMedido& De(int indice, F&& formato) {
    auto it = formatos_.find(indice);
    if (it == formatos_.end()) {
      const QTextCharFormat cf = formato();
      const QFont f = cf.font().resolve(defecto_);
      it = formatos_.emplace(indice, FormatoMedido{MedioPuntos(f), Estilo(f, cf), &metricas_.De(f)}).first;
    }
    return it->second;
  }

 private:
  const QFont defecto_;
  MetricasQt metricas_;
  std::unordered_map<int, FormatoMedido> formatos_;
};

MedidaRtf MedirBloque(const QTextBlock& b, FormatosMedidos& formatos) {
  MedidorRtf m(MedioPuntos(formatos.Defecto()));
  const QTextBlockFormat bf = b.blockFormat();
  m.Parrafo(ATwips(bf.leftMargin()), ATwips(bf.rightMargin()), ATwips(bf.textIndent()), SaltoPagina(bf));
  for (auto it = b.begin(); !it.atEnd(); ++it) {
    const QTextFragment fr = it.fragment();
    if (!fr.isValid()) continue;
    if (const auto im = ImagenDe(*b.document(), fr.charFormat())) {
      for (QChar ch : fr.text())
        if (ch == QChar::ObjectReplacementCharacter) m.Imagen(*im);
      continue;
    }
    const FormatoMedido& f = formatos.De(fr.charFormatIndex(), [&] { return fr.charFormat(); });
    m.Texto(Utf8(fr.text()), f.medioPuntos, f.metrica, f.estilo);
  }
  if (b.begin() == b.end()) {
    const FormatoMedido& f = formatos.De(b.charFormatIndex(), [&] { return b.charFormat(); });
    m.Texto({}, f.medioPuntos, f.metrica, f.estilo);
  }
  return m.Medida();
}

// The font table a save writes for the document: its default font and the
// font of each character format it holds.
void AgregarFuentes(const QTextDocument& doc, MedidaRtf& m) {
  const QFont defecto = doc.defaultFont();
  QHash<QString, ClaseFuenteRtf> familias{{defecto.family(), ClaseFuenteRtf{}}};
  QSet<int> colores;
  for (const QTextFormat& f : doc.allFormats()) {
    if (!f.isCharFormat() || f.isImageFormat()) continue;
    const QTextCharFormat cf = f.toCharFormat();
    ClaseFuenteRtf& c = familias[cf.font().resolve(defecto).family()];
    if (const auto clase = ClaseDe(cf); clase && clase->Conocida() && !c.Conocida()) c = *clase;
    const AdornoRtf a = AdornoDe(cf, 0);
    if (a.color >= 0) colores.insert(a.color);
    if (a.fondo >= 0) colores.insert(a.fondo);
  }
  for (auto it = familias.cbegin(); it != familias.cend(); ++it) AgregarFuenteRtf(m, Utf8(it.key()), it.value());
  for (qsizetype k = 0; k < colores.size(); ++k) AgregarColorRtf(m);
}

}  // namespace

void SeguirMedida(QTextDocument& doc) {
  if (!doc.findChild<SeguidorMedida*>(QString(), Qt::FindDirectChildrenOnly)) new SeguidorMedida(&doc);
}

MedidaRtf MedirDocumento(const QTextDocument& doc) {
  const bool seguido = doc.findChild<SeguidorMedida*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
  FormatosMedidos formatos(doc.defaultFont());
  MedidaRtf total;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    if (seguido) {
      auto* guardada = static_cast<MedidaBloque*>(b.userData());
      if (!guardada) {
        guardada = new MedidaBloque;
        guardada->medida = MedirBloque(b, formatos);
        b.setUserData(guardada);
      }
      total += guardada->medida;
    } else {
      total += MedirBloque(b, formatos);
    }
  }
  AgregarFuentes(doc, total);
  return total;
}

MedidaRtf MedirModelo(const DocumentoRtf& d, int medioPuntos, const QTextDocument& destino) {
  const QFont defecto = destino.defaultFont();
  const int tamDocumento = MedioPuntos(defecto);
  MetricasQt metricas;
  FormatosTramo formatos(&d);
  std::unordered_map<const QTextCharFormat*, MetricaQt*> porFormato;
  return MedirRtf(d, medioPuntos, [&](const TramoRtf& t) -> MetricaFuente* {
    const QTextCharFormat& cf = formatos.De(t);
    auto it = porFormato.find(&cf);
    if (it == porFormato.end()) it = porFormato.emplace(&cf, &metricas.De(cf.font().resolve(defecto))).first;
    return it->second;
  }, tamDocumento);
}

MedidaRtf MedirTextoPlano(std::string_view utf8, const QTextCharFormat& formato, const QTextBlockFormat& parrafo,
                          const QTextDocument& destino) {
  const QFont fuente = formato.font().resolve(destino.defaultFont());
  MetricasQt metricas;
  MedidaRtf m = pluvi::MedirTextoPlano(utf8, MedioPuntos(fuente), &metricas.De(fuente), ATwips(parrafo.leftMargin()),
                                       ATwips(parrafo.rightMargin()), ATwips(parrafo.textIndent()), Estilo(fuente, formato),
                                       MedioPuntos(destino.defaultFont()));
  AgregarFuenteRtf(m, Utf8(fuente.family()));
  return m;
}

ExcesoRtf ExcesoAlAgregar(const QTextDocument& doc, const MedidaRtf& agregado) {
  MedidaRtf total = MedirDocumento(doc);
  total += agregado;
  return Exceso(total);
}

namespace {
// The characters of a text, as the rules read them.
template <class F>
void PorCaracter(const QString& t, F&& f) {
  for (qsizetype i = 0; i < t.size(); ++i) {
    char32_t c = t.at(i).unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < t.size() && t.at(i + 1).isLowSurrogate()) {
      c = QChar::surrogateToUcs4(t.at(i), t.at(i + 1));
      f(c, i);
      ++i;
      continue;
    }
    f(c, i);
  }
}
}  // namespace

ReglaParrafo ReglaEn(const QTextCursor& c) {
  ReglaParrafo regla;
  if (!c.document()) return regla;
  const int inicio = c.selectionStart();
  const QTextBlock b = c.document()->findBlock(inicio);
  PorCaracter(b.text().left(inicio - b.position()), [&](char32_t x, qsizetype) { regla.Leer(x); });
  return regla;
}

CambiosCola CambiosDeCola(const QTextCursor& c, ReglaParrafo regla) {
  CambiosCola cola;
  if (!c.document()) return cola;
  const int fin = c.selectionEnd();
  const QTextBlock b = c.document()->findBlock(fin);
  const QString resto = b.text().mid(fin - b.position());
  PorCaracter(resto, [&](char32_t x, qsizetype i) {
    bool corte = false;
    regla.Agregar(
        x, [&] { corte = true; },
        [&](char32_t puesto) {
          if (puesto == x) {
            if (corte) cola.cambios.emplace_back(static_cast<int>(i), true);
            corte = false;
            return;
          }
          // A U+034F before x (a break before it comes first).
          if (corte) cola.cambios.emplace_back(static_cast<int>(i), true);
          corte = false;
          cola.cambios.emplace_back(static_cast<int>(i), false);
        });
  });
  if (cola.Vacios()) return cola;
  // Each break a paragraph, each joiner a character: their bytes, at most a
  // paragraph's heading or a \u escape each; a break may add a line of the
  // paragraph's tallest letters.
  double linea = 0;
  const QFont defecto = c.document()->defaultFont();
  for (auto it = b.begin(); !it.atEnd(); ++it)
    if (it.fragment().isValid())
      linea = std::max(linea, 1.5 * MedioPuntos(it.fragment().charFormat().font().resolve(defecto)) / 2.0);
  for (const auto& [lugar, parrafo] : cola.cambios) {
    if (parrafo) {
      ++cola.medida.parrafos;
      cola.medida.bytes += 64;
      cola.medida.alto += linea;
    } else {
      ++cola.medida.caracteres;
      cola.medida.bytes += 8;
    }
  }
  return cola;
}

void AplicarCola(const QTextCursor& tras, const CambiosCola& cola) {
  if (cola.Vacios() || !tras.document()) return;
  QTextCursor c(tras);
  c.clearSelection();
  const int inicio = tras.position();
  c.beginEditBlock();
  // From the end, so that each place still holds.
  for (auto it = cola.cambios.rbegin(); it != cola.cambios.rend(); ++it) {
    c.setPosition(inicio + it->first);
    if (it->second)
      c.insertBlock();
    else
      c.insertText(QString(QChar(kUnionGrafemas)));
  }
  c.endEditBlock();
}

namespace {
// 150000 as "150 000".
QString Miles(long long n) {
  QString s = QString::number(n);
  for (qsizetype k = s.size() - 3; k > 0; k -= 3) s.insert(k, QLatin1Char(' '));
  return s;
}
}  // namespace

QString MotivoExceso(ExcesoRtf e, long long imagenes, const QString& de) {
  switch (e) {
    case ExcesoRtf::Imagenes: {
      // Whole megabytes, rounded up: a sum past the bound never reads as it.
      const long long mb = (std::max(imagenes, 0LL) + (1LL << 20) - 1) >> 20;
      return QString::fromUtf8("las imágenes %1 suman %2 MB; la ventana de reportes admite hasta %3 MB")
          .arg(de)
          .arg(mb)
          .arg(kMegabytesImagenesRtf);
    }
    case ExcesoRtf::Bytes: return QString::fromUtf8("máximo %1 MB").arg(kMegabytesMaximoRtf);
    case ExcesoRtf::Parrafos: return QString::fromUtf8("máximo %1 párrafos").arg(Miles(kMaximoParrafosRtf));
    case ExcesoRtf::Alto:
      // Pages of ten inches of text.
      return QString::fromUtf8("con el tamaño de sus letras ocuparía más de %1 páginas")
          .arg(Miles(static_cast<long long>(kAltoMaximoRtf / 720.0)));
    case ExcesoRtf::Direcciones:
      return QString::fromUtf8("tiene controles de dirección del texto anidados en más de %1 niveles")
          .arg(kMaximoDireccionesRtf);
    case ExcesoRtf::Archivo:
      return QString::fromUtf8("el archivo pasa de %1 MB, más de lo que se lee en unos segundos")
          .arg(kMegabytesArchivoRtf);
    case ExcesoRtf::Ninguno: break;
  }
  return {};
}

QString ListaOmitidos(unsigned omitidos) {
  const std::vector<std::string> nombres = NombresOmitidos(omitidos);
  QString lista;
  for (size_t k = 0; k < nombres.size(); ++k) {
    if (k > 0) lista += k + 1 == nombres.size() ? QStringLiteral(" y ") : QStringLiteral(", ");
    lista += DesdeUtf8(nombres[k]);
  }
  return lista;
}

QString AvisoOmitidos(const QString& origen, unsigned omitidos) {
  if (!omitidos) return {};
  return origen + QStringLiteral(" tiene ") + ListaOmitidos(omitidos) +
         QString::fromUtf8(". La ventana de reportes no los muestra ni los guarda: se toma el resto.");
}

void InsertarRtf(QTextCursor& c, const DocumentoRtf& d, bool formatoPrimero) {
  // A paragraph's format travels with its paragraph break. Pasted text, the
  // breaks it carries bring their paragraphs' formats; the last paragraph has
  // no break of its own and joins the paragraph it was pasted into, whose
  // format it keeps.
  const QTextBlockFormat destino = c.blockFormat();
  FormatosTramo formatos(&d);
  const size_t n = d.parrafos.size();
  for (size_t k = 0; k < n; ++k) {
    const ParrafoRtf& p = d.parrafos[k];
    const bool conFormato = formatoPrimero || k + 1 < n;
    if (k > 0)
      c.insertBlock(conFormato ? FormatoBloque(p) : destino);
    else if (conFormato)
      c.setBlockFormat(FormatoBloque(p));
    for (const TramoRtf& t : p.tramos) {
      if (t.imagen) {
        c.insertImage(FormatoImagen(*c.document(), t.imagen));
        continue;
      }
      if (t.texto.empty()) continue;
      c.insertText(DesdeUtf8(t.texto), formatos.De(t));
    }
  }
}

std::unique_ptr<QTextDocument> DocumentoDesdeRtf(const DocumentoRtf& d, const QTextDocument& modelo) {
  // A document that has no layout yet is not laid out while it is built;
  // nor, without a page size, when a box takes it, until the box gives it
  // its width (and lays out what is in view).
  auto doc = std::make_unique<QTextDocument>();
  doc->setPageSize(QSizeF(0, 0));
  doc->setDefaultFont(modelo.defaultFont());
  doc->setDefaultTextOption(modelo.defaultTextOption());
  doc->setDocumentMargin(modelo.documentMargin());
  doc->setUndoRedoEnabled(false);
  QTextCursor c(doc.get());
  c.beginEditBlock();
  InsertarRtf(c, d, true);
  c.endEditBlock();
  doc->setUndoRedoEnabled(modelo.isUndoRedoEnabled());
  return doc;
}

QByteArray RtfDeDocumento(const QTextDocument& doc) {
  const std::string s = EscribirRtf(RtfDesdeTexto(doc));
  return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

QByteArray RtfDeSeleccion(const QTextCursor& c) {
  if (!c.document()) return {};
  const std::string s = EscribirRtf(RtfDesdeTexto(*c.document(), c.selectionStart(), c.selectionEnd()));
  return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace pluvi

#include "RtfQt.moc"
