#include "app/plataforma/RtfQt.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QHash>
#include <QSet>
#include <QTextBlock>
#include <QTextFragment>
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
  t.subrayado = f.underline();
  t.medioPuntos = MedioPuntos(f);
  t.fuente = Utf8(f.family());
  return t;
}

QTextBlockFormat FormatoBloque(const ParrafoRtf& p) {
  QTextBlockFormat bf;
  bf.setAlignment(Alineacion(p.alineacion));
  bf.setLeftMargin(TwipsADocumento(p.sangriaIzquierda));
  bf.setRightMargin(TwipsADocumento(p.sangriaDerecha));
  bf.setTextIndent(TwipsADocumento(p.sangriaPrimera));
  return bf;
}

// The document's format table finds a format by a hash of its properties,
// and that hash takes every font family list for the same: with many fonts,
// each new format would be compared with every earlier one. This property,
// a hash of the family name, gives each family's formats hashes of their
// own, so each insertion finds its format at once. Nothing else reads it.
constexpr int kClaveFamilia = QTextFormat::UserProperty + 0x36;

QTextCharFormat FormatoCaracter(const TramoRtf& t) {
  QTextCharFormat cf;
  cf.setFontWeight(t.negrita ? QFont::Bold : QFont::Normal);
  cf.setFontItalic(t.cursiva);
  cf.setFontUnderline(t.subrayado);
  if (t.medioPuntos > 0) cf.setFontPointSize(t.medioPuntos / 2.0);
  if (!t.fuente.empty()) {
    const QString familia = DesdeUtf8(t.fuente);
    cf.setFontFamilies(QStringList{familia});
    cf.setProperty(kClaveFamilia, static_cast<int>(qHash(familia, 0) & 0x7FFFFFFF));
  }
  return cf;
}

// One character format per distinct run format of an insertion, built once
// and reused for every run that has it.
class FormatosTramo {
 public:
  const QTextCharFormat& De(const TramoRtf& t) {
    std::string clave;
    clave.reserve(t.fuente.size() + 8);
    clave.push_back(static_cast<char>((t.negrita ? 1 : 0) | (t.cursiva ? 2 : 0) | (t.subrayado ? 4 : 0)));
    clave += std::to_string(t.medioPuntos);
    clave.push_back(';');
    clave += t.fuente;
    auto it = formatos_.find(clave);
    if (it == formatos_.end()) it = formatos_.emplace(std::move(clave), FormatoCaracter(t)).first;
    return it->second;
  }

 private:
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
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      if (!fr.isValid()) continue;
      const int a = std::max(fr.position(), desde);
      const int z = std::min(fr.position() + fr.length(), hasta);
      if (z <= a) continue;
      const QString texto = fr.text().mid(a - fr.position(), z - a);
      TramoRtf t = Tramo(fr.charFormat(), defecto, texto);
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

int Estilo(const QFont& f) {
  return (f.weight() >= QFont::DemiBold ? kEstiloNegrita : 0) | (f.italic() ? kEstiloCursiva : 0) |
         (f.underline() ? kEstiloSubrayado : 0);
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
      const QFont f = formato().font().resolve(defecto_);
      it = formatos_.emplace(indice, FormatoMedido{MedioPuntos(f), Estilo(f), &metricas_.De(f)}).first;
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
  m.Parrafo(ATwips(bf.leftMargin()), ATwips(bf.rightMargin()), ATwips(bf.textIndent()));
  for (auto it = b.begin(); !it.atEnd(); ++it) {
    const QTextFragment fr = it.fragment();
    if (!fr.isValid()) continue;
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
  QSet<QString> familias{defecto.family()};
  for (const QTextFormat& f : doc.allFormats())
    if (f.isCharFormat()) familias.insert(f.toCharFormat().font().resolve(defecto).family());
  for (const QString& familia : familias) AgregarFuenteRtf(m, Utf8(familia));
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
  FormatosTramo formatos;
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
                                       ATwips(parrafo.rightMargin()), ATwips(parrafo.textIndent()), Estilo(fuente),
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

QString MotivoExceso(ExcesoRtf e) {
  switch (e) {
    case ExcesoRtf::Bytes: return QString::fromUtf8("máximo %1 MB").arg(kMegabytesMaximoRtf);
    case ExcesoRtf::Parrafos: return QString::fromUtf8("máximo %1 párrafos").arg(Miles(kMaximoParrafosRtf));
    case ExcesoRtf::Alto:
      // Pages of ten inches of text.
      return QString::fromUtf8("con el tamaño de sus letras ocuparía más de %1 páginas")
          .arg(Miles(static_cast<long long>(kAltoMaximoRtf / 720.0)));
    case ExcesoRtf::Direcciones:
      return QString::fromUtf8("tiene controles de dirección del texto anidados en más de %1 niveles")
          .arg(kMaximoDireccionesRtf);
    case ExcesoRtf::Ninguno: break;
  }
  return {};
}

void InsertarRtf(QTextCursor& c, const DocumentoRtf& d, bool formatoPrimero) {
  // A paragraph's format travels with its paragraph break. Pasted text, the
  // breaks it carries bring their paragraphs' formats; the last paragraph has
  // no break of its own and joins the paragraph it was pasted into, whose
  // format it keeps.
  const QTextBlockFormat destino = c.blockFormat();
  FormatosTramo formatos;
  const size_t n = d.parrafos.size();
  for (size_t k = 0; k < n; ++k) {
    const ParrafoRtf& p = d.parrafos[k];
    const bool conFormato = formatoPrimero || k + 1 < n;
    if (k > 0)
      c.insertBlock(conFormato ? FormatoBloque(p) : destino);
    else if (conFormato)
      c.setBlockFormat(FormatoBloque(p));
    for (const TramoRtf& t : p.tramos) {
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
