// A printed report keeps its lines whole: the help's "Datos no agrupados"
// report printed through the report window's menu, read back from what the
// printer is asked to draw (each run of text with its place on its page).
#include <QAction>
#include <QApplication>
#include <QMap>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <vector>

#include "Ayudantes.h"
#include "app/grid/GridIngreso.h"
#include "app/pantalla/Pantalla.h"
#include "app/pantalla/RegistroPantallas.h"
#include "app/plataforma/Dialogos.h"
#include "app/plataforma/Impresion.h"
#include "app/shell/frmDocumento.h"
#include "app/shell/frmPadre.h"

using namespace pluvi;

namespace {

// A run of text as drawn: its page, baseline and extent in device pixels.
struct Trozo {
  int pagina;
  double x, y, derecha;
  QString texto;
};

struct Hoja {
  std::vector<Trozo> trozos;
  int ancho = 0, alto = 0;
  int paginas = 0;
};

// Takes each run of text the printer is asked to draw, with its place.
class MotorTextos : public QPaintEngine {
 public:
  explicit MotorTextos(Hoja* hoja) : QPaintEngine(QPaintEngine::AllFeatures), hoja_(hoja) {}
  bool begin(QPaintDevice*) override {
    hoja_->paginas = 1;
    return true;
  }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
  void drawLines(const QLineF*, int) override {}
  void drawLines(const QLine*, int) override {}
  void drawRects(const QRectF*, int) override {}
  void drawRects(const QRect*, int) override {}
  void drawTextItem(const QPointF& p, const QTextItem& t) override {
    const QTransform m = painter()->combinedTransform();
    const QPointF a = m.map(p), b = m.map(p + QPointF(t.width(), 0));
    // What the page's clip leaves out belongs to another page.
    if (painter()->hasClipping() && !painter()->clipBoundingRect().contains(p)) return;
    hoja_->trozos.push_back({hoja_->paginas, a.x(), a.y(), b.x(), t.text()});
  }
  Type type() const override { return QPaintEngine::User; }

 private:
  Hoja* hoja_;
};

// A PDF printer (its pages, margins and metrics) whose drawing goes to
// MotorTextos.
class ImpresoraDeTextos : public QPrinter {
 public:
  ImpresoraDeTextos(Hoja* hoja, const QString& pdf) : QPrinter(QPrinter::HighResolution), hoja_(hoja), motor_(hoja) {
    setOutputFormat(QPrinter::PdfFormat);
    setOutputFileName(pdf);
  }
  QPaintEngine* paintEngine() const override {
    hoja_->ancho = width();
    hoja_->alto = height();
    return &motor_;
  }
  bool newPage() override {
    ++hoja_->paginas;
    return true;
  }

 private:
  Hoja* hoja_;
  mutable MotorTextos motor_;
};

// The printed lines: the words of the runs drawn on one baseline of a page.
struct LineaImpresa {
  int pagina;
  double y;
  QStringList palabras;
  double derecha;
};

std::vector<LineaImpresa> Lineas(Hoja hoja) {
  std::sort(hoja.trozos.begin(), hoja.trozos.end(), [](const Trozo& a, const Trozo& b) {
    if (a.pagina != b.pagina) return a.pagina < b.pagina;
    if (qRound(a.y) != qRound(b.y)) return a.y < b.y;
    return a.x < b.x;
  });
  std::vector<LineaImpresa> l;
  for (const Trozo& t : hoja.trozos) {
    if (l.empty() || l.back().pagina != t.pagina || qRound(l.back().y) != qRound(t.y))
      l.push_back({t.pagina, t.y, {}, 0});
    l.back().palabras << t.texto.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    l.back().derecha = std::max(l.back().derecha, t.derecha);
  }
  return l;
}

QStringList Palabras(const QString& s) {
  return s.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

void Cerrar(QWidget* w) {
  if (!w) return;
  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The help's "Datos no agrupados" example calculated and reported into a new
// document of the report window.
frmPadre* ReporteDatosNoAgrupados() {
  if (frmPadre* p = frmPadre::Abierta()) Cerrar(p);
  frmPadre* padre = frmPadre::Mostrar();
  padre->nuevodoc();
  Pantalla* w = RegistroPantallas::Instancia().Mostrar(QStringLiteral("frmParamEsta"));
  std::vector<std::vector<QString>> filas;
  for (const char* x : {"2", "4", "4", "4", "5", "5", "7", "9"}) filas.push_back({QString::fromLatin1(x)});
  w->findChild<GridIngreso*>()->CargarFilas(filas);
  pruebas::Buscar<QAbstractButton>(w, QStringLiteral("bCalcular"))->click();
  pruebas::Buscar<QAbstractButton>(w, QStringLiteral("bReporte"))->click();
  Cerrar(w);
  return padre;
}

}  // namespace

TEST(TablasImpresas, EveryLineOfTheDatosNoAgrupadosReportPrintsWholeInEitherOrientation) {
  RegistroPantallas::Instancia().Reiniciar();
  pruebas::RegistroMensajes mensajes;
  frmPadre* padre = ReporteDatosNoAgrupados();
  ASSERT_NE(padre->DocumentoActivo(), nullptr);
  QTextEdit* caja = padre->DocumentoActivo()->rtfText();
  const QString texto = caja->toPlainText();
  ASSERT_TRUE(texto.contains(QStringLiteral("Media:"))) << texto.toStdString();
  ASSERT_TRUE(texto.contains(QString(145, QLatin1Char('-'))));
  auto lineasEnVentana = [caja] {
    QList<int> l;
    for (QTextBlock b = caja->document()->begin(); b.isValid(); b = b.next()) l << b.layout()->lineCount();
    return l;
  };
  const QList<int> antes = lineasEnVentana();

  QTemporaryDir dir;
  for (QPageLayout::Orientation orientacion : {QPageLayout::Portrait, QPageLayout::Landscape}) {
    SCOPED_TRACE(orientacion == QPageLayout::Portrait ? "vertical" : "horizontal");
    Hoja hoja;
    const QString pdf = dir.filePath(QStringLiteral("reporte.pdf"));
    FijarProveedorImpresora([&] { return std::make_unique<ImpresoraDeTextos>(&hoja, pdf); });
    // The user picks the orientation in the printer dialog.
    FijarManejadorImpresion([orientacion](QPrinter& p, const PeticionImpresion&, bool& soloSeleccion) {
      p.setPageOrientation(orientacion);
      soloSeleccion = false;
      return true;
    });
    caja->moveCursor(QTextCursor::End);
    padre->findChild<QAction*>(QStringLiteral("mnuFilePrint"))->trigger();
    FijarProveedorImpresora({});
    FijarManejadorImpresion({});

    const std::vector<LineaImpresa> impresas = Lineas(hoja);
    ASSERT_FALSE(impresas.empty());
    // Each paragraph of the report is one printed line, word for word.
    QStringList partidas;
    for (const QString& parrafo : texto.split(QLatin1Char('\n'))) {
      const QStringList palabras = Palabras(parrafo);
      if (palabras.isEmpty()) continue;
      const bool entera = std::any_of(impresas.begin(), impresas.end(),
                                      [&](const LineaImpresa& l) { return l.palabras == palabras; });
      if (!entera) partidas << parrafo;
    }
    EXPECT_TRUE(partidas.isEmpty()) << partidas.join("\n").toStdString();
    // "Media:" and its three values on one line; the three 145-dash rules whole.
    EXPECT_TRUE(std::any_of(impresas.begin(), impresas.end(), [](const LineaImpresa& l) {
      return l.palabras == QStringList{"Media:", "5.0000", "5.0000", "5.0000"};
    }));
    const auto reglas = std::count_if(impresas.begin(), impresas.end(), [](const LineaImpresa& l) {
      return l.palabras == QStringList{QString(145, QLatin1Char('-'))};
    });
    EXPECT_EQ(reglas, 3);
    // Within the printable width of the page.
    for (const LineaImpresa& l : impresas)
      EXPECT_LE(l.derecha, hoja.ancho + 0.5) << l.palabras.join(' ').toStdString();
  }
  // The window shows the document as before.
  EXPECT_EQ(caja->toPlainText(), texto);
  EXPECT_EQ(lineasEnVentana(), antes);
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  Cerrar(padre);
}

// Only the reports' own lines set the scale: the same 145-character rule in
// another writer's font, or a long paragraph typed in the reports' font,
// print as Qt lays them out on the page.
TEST(TablasImpresas, AnotherWritersDocumentPrintsAtItsSize) {
  QTemporaryDir dir;
  Hoja hoja;
  ImpresoraDeTextos impresora(&hoja, dir.filePath(QStringLiteral("otro.pdf")));
  const QFont reportes = FuenteReporte();

  QTextDocument reporte;
  reporte.setDefaultFont(reportes);
  reporte.setPlainText(QStringLiteral("Media:\t5.0000\n") + QString(145, QLatin1Char('-')));
  EXPECT_LT(EscalaLineasEnteras(reporte, impresora, reportes), 1.0);

  QTextDocument otro;
  QFont serif(QStringLiteral("DejaVu Serif"));
  serif.setPointSizeF(11);
  otro.setDefaultFont(serif);
  otro.setPlainText(QString(145, QLatin1Char('-')));
  EXPECT_EQ(EscalaLineasEnteras(otro, impresora, reportes), 1.0);

  QTextDocument prosa;
  prosa.setDefaultFont(reportes);
  QString largo;
  for (int i = 0; i < 80; ++i) largo += QStringLiteral("palabra ");
  prosa.setPlainText(largo);
  EXPECT_EQ(EscalaLineasEnteras(prosa, impresora, reportes), 1.0);
}
