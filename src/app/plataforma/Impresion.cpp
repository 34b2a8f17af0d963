#include "app/plataforma/Impresion.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPrinterInfo>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/plataforma/Mensajes.h"

namespace pluvi {
namespace {
ProveedorImpresora& Proveedor() {
  static ProveedorImpresora p;
  return p;
}
}  // namespace

std::unique_ptr<QPrinter> ImpresoraPredeterminada() {
  if (Proveedor()) return Proveedor()();
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return nullptr;
  return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

void FijarProveedorImpresora(ProveedorImpresora proveedor) { Proveedor() = std::move(proveedor); }

bool ImprimirImagenVentana(QWidget* ventana) {
  auto impresora = ImpresoraPredeterminada();
  if (!impresora) {
    MostrarMensaje(QStringLiteral("No hay una impresora disponible para imprimir la pantalla."),
                   QStringLiteral("Mensaje de error"));
    return false;
  }
  QPixmap imagen = ventana->grab();
  QPainter p;
  if (!p.begin(impresora.get())) {
    MostrarMensaje(QStringLiteral("No se pudo imprimir la pantalla: la impresora no responde."),
                   QStringLiteral("Mensaje de error"));
    return false;
  }
  QRect pagina = p.viewport();
  QSize tam = imagen.size();
  tam.scale(pagina.size(), Qt::KeepAspectRatio);
  p.setWindow(0, 0, pagina.width(), pagina.height());
  p.drawPixmap(QRect(QPoint(0, 0), tam), imagen);
  p.end();
  return true;
}

namespace {

// The widest report line, in characters of the reports' font.
constexpr int kCaracteresLineaReporte = 200;

// The screen's resolution, which a document's lengths are given in.
double PppPantalla(bool horizontal) {
  if (auto* s = QGuiApplication::primaryScreen()) return horizontal ? s->logicalDotsPerInchX() : s->logicalDotsPerInchY();
  return 96.0;
}

// The 2 cm margins QTextDocument::print gives the text, in the document's
// units.
double MargenTexto(bool horizontal) { return 2.0 / 2.54 * PppPantalla(horizontal); }

// The same margins in the printer's pixels.
double MargenEnImpresora(const QPrinter& impresora, bool horizontal) {
  return MargenTexto(horizontal) * (horizontal ? impresora.logicalDpiX() : impresora.logicalDpiY()) /
         PppPantalla(horizontal);
}

// A copy of the document laid out on the printer: its own metrics, a page of
// `pagina` device pixels, and margins of `margenX`, `margenY` document units.
std::unique_ptr<QTextDocument> CopiaEnImpresora(const QTextDocument& d, QPrinter& impresora, QSizeF pagina,
                                                double margenX, double margenY) {
  std::unique_ptr<QTextDocument> c(d.clone());
  for (QTextBlock o = d.firstBlock(), b = c->firstBlock(); o.isValid() && b.isValid(); o = o.next(), b = b.next())
    b.layout()->setFormats(o.layout()->formats());
  c->documentLayout()->setPaintDevice(&impresora);
  QTextFrameFormat f = c->rootFrame()->frameFormat();
  f.setLeftMargin(margenX);
  f.setRightMargin(margenX);
  f.setTopMargin(margenY);
  f.setBottomMargin(margenY);
  c->rootFrame()->setFrameFormat(f);
  c->setPageSize(pagina);
  return c;
}

// A paragraph all in the reports' font, with some text and no picture.
bool LineaDeReporte(const QTextBlock& b, const QFont& defecto, const QString& familia) {
  if (b.length() <= 1) return false;
  for (auto i = b.begin(); !i.atEnd(); ++i) {
    const QTextFragment f = i.fragment();
    if (!f.isValid()) continue;
    const QTextCharFormat formato = f.charFormat();
    if (formato.isImageFormat() || formato.font().resolve(defecto).family() != familia) return false;
  }
  return true;
}

// The right edge of a laid-out paragraph's widest line.
double BordeDerecho(const QTextBlock& b) {
  const QTextLayout* l = b.layout();
  double borde = 0;
  for (int i = 0; i < l->lineCount(); ++i) {
    const QTextLine linea = l->lineAt(i);
    borde = std::max(borde, l->position().x() + linea.x() + linea.naturalTextWidth());
  }
  return borde;
}

struct Medida {
  double escala = 1.0;
  // The lines each report paragraph takes when nothing breaks it.
  std::vector<std::pair<int, int>> lineas;
};

Medida Medir(const QTextDocument& d, QPrinter& impresora, const QFont& fuente) {
  Medida m;
  // Laid out with no page edge near, and no margins: each paragraph shows
  // the width its lines need.
  auto c = CopiaEnImpresora(d, impresora, QSizeF(1e7, -1), 0, 0);
  c->documentLayout()->documentSize();
  const double tope = QFontMetricsF(fuente, &impresora).horizontalAdvance(QString(kCaracteresLineaReporte, QLatin1Char('0')));
  const double aDispositivo = impresora.logicalDpiY() / PppPantalla(false);
  double ancho = 0;
  for (QTextBlock b = c->firstBlock(); b.isValid(); b = b.next()) {
    if (!LineaDeReporte(b, c->defaultFont(), fuente.family())) continue;
    const double borde = BordeDerecho(b) + b.blockFormat().rightMargin() * aDispositivo;
    if (borde > tope) continue;
    ancho = std::max(ancho, borde);
    m.lineas.emplace_back(b.blockNumber(), b.layout()->lineCount());
  }
  const double disponible = impresora.width() - 2 * MargenEnImpresora(impresora, true);
  // A little room past the widest line, for the rounding of positions.
  ancho *= 1.002;
  if (ancho > disponible && disponible > 0) m.escala = disponible / ancho;
  return m;
}

// Does every report paragraph keep its lines in the copy laid out to print?
bool Enteras(QTextDocument& c, const Medida& m) {
  c.documentLayout()->documentSize();
  for (const auto& [bloque, lineas] : m.lineas)
    if (c.findBlockByNumber(bloque).layout()->lineCount() > lineas) return false;
  return true;
}

// The margins QTextDocument::print gives a printer that has none.
void MargenesDeImpresion(QPrinter& impresora) {
  const QMarginsF m = impresora.pageLayout().margins(QPageLayout::Millimeter);
  if (m.left() == 0 && m.right() == 0 && m.top() == 0 && m.bottom() == 0)
    impresora.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
}

}  // namespace

double EscalaLineasEnteras(const QTextDocument& documento, QPrinter& impresora, const QFont& fuenteReportes) {
  MargenesDeImpresion(impresora);
  return Medir(documento, impresora, fuenteReportes).escala;
}

void ImprimirConLineasEnteras(const QTextDocument& documento, QPrinter& impresora, const QFont& fuenteReportes) {
  MargenesDeImpresion(impresora);
  const Medida m = Medir(documento, impresora, fuenteReportes);
  if (m.escala >= 1.0) {
    documento.print(&impresora);
    return;
  }
  // The page as QTextDocument::print lays it out, larger by 1/escala and
  // drawn at escala: the text's margins keep their 2 cm on paper.
  const double ancho = impresora.width(), alto = impresora.height();
  const double margenX = MargenTexto(true), margenY = MargenTexto(false);
  double escala = m.escala;
  std::unique_ptr<QTextDocument> c;
  for (int intento = 0; intento < 8; ++intento, escala *= 0.98) {
    c = CopiaEnImpresora(documento, impresora, QSizeF(ancho / escala, alto / escala), margenX / escala, margenY / escala);
    if (Enteras(*c, m)) break;
  }
  QPainter p(&impresora);
  // A printer that fails prints nothing.
  if (!p.isActive()) return;
  const QRectF cuerpo(0, 0, ancho / escala, alto / escala);
  // The page number where QTextDocument::print writes it, at its size.
  const QFont fuenteNumero(c->defaultFont(), &impresora);
  const QPointF numero(ancho - MargenEnImpresora(impresora, true),
                       alto - MargenEnImpresora(impresora, false) +
                           QFontMetricsF(fuenteNumero, &impresora).ascent() + 5.0 * impresora.logicalDpiY() / 72.0);
  const int paginas = c->pageCount();
  int desde = impresora.fromPage(), hasta = impresora.toPage();
  if (desde == 0 && hasta == 0) {
    desde = 1;
    hasta = paginas;
  }
  desde = std::max(1, desde);
  hasta = std::min(paginas, hasta);
  if (hasta < desde) return;
  const bool ascendente = impresora.pageOrder() == QPrinter::FirstPageFirst;
  int pagina = ascendente ? desde : hasta;
  const int ultima = ascendente ? hasta : desde;
  while (true) {
    p.save();
    p.scale(escala, escala);
    const QRectF vista(0, (pagina - 1) * cuerpo.height(), cuerpo.width(), cuerpo.height());
    p.translate(0, -vista.top());
    p.setClipRect(vista);
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.clip = vista;
    // Black text on paper, whatever the desktop's colours.
    contexto.palette.setColor(QPalette::Text, Qt::black);
    c->documentLayout()->draw(&p, contexto);
    p.restore();
    p.setFont(fuenteNumero);
    const QString texto = QString::number(pagina);
    p.drawText(QPointF(std::round(numero.x() - p.fontMetrics().horizontalAdvance(texto)), std::round(numero.y())), texto);
    if (pagina == ultima) break;
    pagina += ascendente ? 1 : -1;
    if (!impresora.newPage()) return;
  }
}

}  // namespace pluvi
