/*
 * Drives the Grafico chart widget from outside: a test declares the dimensions, fills series,
 * labels or horizontal values, calls Dibujar and then reads back what was drawn. The dimensions
 * come before the data because they decide which series and point numbers are accepted, both
 * counted from 1. Results are read from the widget's own accessors, from the QChart and its scene,
 * or from the clipboard and a printed PDF. Where layout matters, the widget is also shown and the
 * event loop runs before anything is read.
 */
#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLogValueAxis>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <QVBoxLayout>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "Ayudantes.h"
#include "app/plataforma/Grafico.h"
#include "app/plataforma/Impresion.h"

using pluvi::Grafico;

namespace {

// Builds the expected list in the type PuntosDibujados returns, so whole series compare with one
// EXPECT_EQ. QPointF equality is approximate, so fractions such as 0.3 need no tolerance of their
// own.
QList<QPointF> Puntos(std::initializer_list<std::pair<double, double>> l) {
  QList<QPointF> r;
  for (auto [x, y] : l) r << QPointF(x, y);
  return r;
}

}  // namespace

TEST(Grafico, LineChartWithLegendsLabelsAndTitle) {
  Grafico g;
  g.setObjectName("Graph1");
  g.FijarTitulo(QString::fromUtf8("Distribución normal"));
  g.FijarColorFondo(7);
  g.FijarBorde(true);
  // Everything indexed by series or point below depends on this size, so a refusal ends the test
  // here.
  ASSERT_TRUE(g.FijarDimensiones(3, 4));
  g.FijarLeyenda(1, "Exp");
  g.FijarLeyenda(2, "Ord");
  g.FijarLeyenda(3, "ML");
  // Equal labels (tied sorted values) must all stay.
  g.FijarEtiquetas({"0", "2.5", "2.5", "7"});
  // No horizontal values are given, so the position of each value in the list decides its place on
  // the axis: the third value, 0.5, is drawn at x = 2.
  g.FijarSerie(1, {0, 0.25, 0.5, 0.75});
  g.FijarSerie(2, {0, 0.3, 0.3, 0.9});
  g.FijarSerie(3, {0, 0.2, 0.4, 0.8});
  g.resize(500, 350);
  g.show();
  g.Dibujar();

  EXPECT_TRUE(g.Dibujado());
  EXPECT_EQ(g.Titulo(), QString::fromUtf8("Distribución normal"));
  EXPECT_EQ(g.Grafica()->title(), QString::fromUtf8("Distribución normal"));
  EXPECT_EQ(g.LeyendasDibujadas(), QStringList({"Exp", "Ord", "ML"}));
  EXPECT_EQ(g.EtiquetasDibujadas(), QStringList({"0", "2.5", "2.5", "7"}));
  // Labelled points are evenly spaced, at 0, 1, 2, ...
  EXPECT_EQ(g.PuntosDibujados(1), Puntos({{0, 0}, {1, 0.25}, {2, 0.5}, {3, 0.75}}));
  EXPECT_EQ(g.PuntosDibujados(2), Puntos({{0, 0}, {1, 0.3}, {2, 0.3}, {3, 0.9}}));
  // Palette index 7, set above, must reach the chart's own brush and not just the widget's stored
  // number.
  EXPECT_EQ(g.Grafica()->backgroundBrush().color(), QColor("#C0C0C0"));
  EXPECT_TRUE(g.Borde());
  EXPECT_EQ(g.frameShape(), QFrame::Box);
}

TEST(Grafico, HorizontalValuesUnsetAndNonFinitePointsAndRefusedIndexes) {
  Grafico g;
  EXPECT_FALSE(g.FijarDimensiones(7, 12));  // at most six series
  EXPECT_FALSE(g.FijarDimensiones(1, 0));
  ASSERT_TRUE(g.FijarDimensiones(2, 4));
  // One list of horizontal values serves all series; the values need not be evenly spaced.
  g.FijarPosicionesX({6.67, 20, 50, 100});
  g.FijarValor(1, 1, 7.9);
  // NaN counts as no value: the point is left out when drawing, and Valor answers with an empty
  // optional.
  g.FijarValor(1, 2, std::numeric_limits<double>::quiet_NaN());
  g.FijarValor(1, 3, 4.2);
  g.FijarValor(1, 4, 2.7);
  // The size is 2 series by 4 points, so series 3, point 5 and legend 0 each fall just outside it.
  // The calls must return false and leave the stored data alone.
  EXPECT_FALSE(g.FijarValor(3, 1, 1.0));
  EXPECT_FALSE(g.FijarValor(1, 5, 1.0));
  EXPECT_FALSE(g.FijarLeyenda(0, "x"));
  g.Dibujar();
  // Only the pair at x = 20 disappears. The points after the gap keep their own horizontal values,
  // 50 and 100, and do not move up to fill it.
  EXPECT_EQ(g.PuntosDibujados(1), Puntos({{6.67, 7.9}, {50, 4.2}, {100, 2.7}}));
  EXPECT_TRUE(g.PuntosDibujados(2).isEmpty());  // declared, never given
  EXPECT_FALSE(g.Valor(1, 2).has_value());
  EXPECT_DOUBLE_EQ(*g.PosicionX(1), 6.67);
  // No legend text, no legend.
  EXPECT_TRUE(g.LeyendasDibujadas().isEmpty());
  EXPECT_TRUE(g.EtiquetasDibujadas().isEmpty());

  // Without labels or horizontal values the points stand at 0, 1, 2, ...
  Grafico h;
  h.FijarDimensiones(1, 3);
  h.FijarSerie(1, {5, 6, 7});
  h.Dibujar();
  EXPECT_EQ(h.PuntosDibujados(1), Puntos({{0, 5}, {1, 6}, {2, 7}}));

  // Month numbers: one tick per month, the axis from the first to the last.
  Grafico m;
  m.FijarDimensiones(1, 12);
  std::vector<double> meses, v;
  // The comma operator puts both push_back calls in the loop body, so month k is paired with k
  // squared.
  for (int k = 1; k <= 12; ++k) meses.push_back(k), v.push_back(k * k);
  m.FijarPosicionesX(meses);
  m.FijarSerie(1, v);
  m.Dibujar();
  auto* x = qobject_cast<QValueAxis*>(m.Grafica()->axes(Qt::Horizontal).value(0));
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->min(), 1.0);
  EXPECT_EQ(x->max(), 12.0);
  // Twelve ticks from 1 to 12 leave eleven gaps of (12 - 1) / 11 = 1, so the ticks fall on whole
  // months.
  EXPECT_EQ(x->tickCount(), 12);
}

// Zero has no logarithm, so such a point must be dropped before the axis bounds are taken from the
// remaining values.
TEST(Grafico, LogarithmicAxisDropsNonPositiveValuesAndStartsBelowTheDecade) {
  Grafico g;
  g.FijarTipo(Grafico::Tipo::Dispersion);
  g.FijarEscalaY(Grafico::Escala::Logaritmica);
  g.FijarDimensiones(1, 4);
  g.FijarSerie(1, {0, 1, 10, 1000});
  g.FijarPosicionesX({1, 2, 3, 4});
  g.Dibujar();
  // The value 0 at x = 1 is gone, and the other three keep x = 2, 3 and 4.
  EXPECT_EQ(g.PuntosDibujados(1), Puntos({{2, 1}, {3, 10}, {4, 1000}}));
  auto ejes = g.Grafica()->axes(Qt::Vertical);
  ASSERT_EQ(ejes.size(), 1);
  auto* log = qobject_cast<QLogValueAxis*>(ejes[0]);
  ASSERT_NE(log, nullptr);
  // The lower bound lies strictly between 0.99 and 1, which keeps the smallest drawn value, 1,
  // inside the axis without opening another decade below it. The upper bound is the largest value
  // itself.
  EXPECT_LT(log->min(), 1.0);
  EXPECT_GT(log->min(), 0.99);
  EXPECT_DOUBLE_EQ(log->max(), 1000.0);
  // The horizontal axis stays numeric and covers the points.
  auto* x = qobject_cast<QValueAxis*>(g.Grafica()->axes(Qt::Horizontal).value(0));
  ASSERT_NE(x, nullptr);
  EXPECT_LE(x->min(), 2.0);
  EXPECT_GE(x->max(), 4.0);
}

TEST(Grafico, ResetKeepsTitleClearsDataAndHides) {
  QWidget ventana;
  // The window owns the chart through the parent link, so nothing here deletes it. The window must
  // also be shown, since a child widget is not visible while its parent is hidden.
  auto* g = new Grafico(&ventana);
  (new QVBoxLayout(&ventana))->addWidget(g);
  g->FijarTitulo("Curvas I-D-T");
  g->FijarTituloEjeX("Eje de Meses: 0 = Ene, 1 = Feb, ... ,11= Dic");
  g->FijarBorde(true);
  g->FijarDimensiones(1, 2);
  g->FijarSerie(1, {1, 2});
  ventana.show();
  g->Dibujar();
  ASSERT_TRUE(g->isVisible());
  // One call hides the chart, empties series and sizes, removes the border and sets the background
  // to the given palette index. The title survives, so a screen can reset and draw again without
  // setting it anew.
  g->Restablecer(11);
  EXPECT_FALSE(g->isVisible());
  EXPECT_FALSE(g->Dibujado());
  EXPECT_FALSE(g->Borde());
  EXPECT_EQ(g->NumSeries(), 0);
  EXPECT_EQ(g->NumPuntos(), 0);
  EXPECT_TRUE(g->Grafica()->series().isEmpty());
  EXPECT_EQ(g->ColorFondo(), 11);
  EXPECT_EQ(g->Grafica()->backgroundBrush().color(), QColor("#00FFFF"));
  EXPECT_EQ(g->Titulo(), "Curvas I-D-T");
  // The palette runs from 0 to 15. An index past the end is refused and the former colour, 11,
  // stays.
  EXPECT_FALSE(g->FijarColorFondo(16));
  EXPECT_EQ(g->ColorFondo(), 11);
  EXPECT_EQ(Grafico::ColorPaleta(0), QColor("#000000"));
  EXPECT_EQ(Grafico::ColorPaleta(4), QColor("#800000"));
  EXPECT_EQ(Grafico::ColorPaleta(9), QColor("#0000FF"));
  EXPECT_EQ(Grafico::ColorPaleta(15), QColor("#FFFFFF"));
}

TEST(Grafico, LongLabelListsShowEveryKthLabel) {
  Grafico g;
  g.FijarDimensiones(1, 300);
  QStringList t;
  std::vector<double> v;
  for (int i = 0; i < 300; ++i) t << QString::number(i), v.push_back(i);
  g.FijarEtiquetas(t);
  g.FijarSerie(1, v);
  g.Dibujar();
  // Thinning touches the labels, not the data: showing at most 15 of 300 needs a step of 20 or
  // more, while all 300 points are still drawn.
  EXPECT_LE(g.EtiquetasDibujadas().size(), 15);
  EXPECT_EQ(g.EtiquetasDibujadas().value(0), "0");
  EXPECT_EQ(g.PuntosDibujados(1).size(), 300);
}

TEST(Grafico, CopiesToClipboardAndPrintsWithTheScreen) {
  QWidget ventana;
  auto* g = new Grafico(&ventana);
  (new QVBoxLayout(&ventana))->addWidget(g);
  g->FijarColorFondo(11);
  g->FijarDimensiones(1, 3);
  g->FijarSerie(1, {1, 3, 2});
  ventana.resize(400, 300);
  ventana.show();
  g->Dibujar();

  g->CopiarAlPortapapeles();
  QImage copia = QGuiApplication::clipboard()->image();
  ASSERT_FALSE(copia.isNull());
  // A pixel this close to the corner lies outside the plot area, so it shows the background colour
  // chosen above.
  EXPECT_EQ(QColor(copia.pixel(2, 2)), QColor("#00FFFF"));

  QTemporaryDir dir;
  const QString pdf = dir.filePath("pantalla.pdf");
  // Printing asks this provider for its printer, which sends the output to a PDF instead of a
  // device. The path is captured by value because the function is stored and called later.
  pluvi::FijarProveedorImpresora([pdf] {
    auto p = std::make_unique<QPrinter>();
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(pdf);
    return p;
  });
  pruebas::RegistroMensajes mensajes;
  EXPECT_TRUE(pluvi::ImprimirImagenVentana(&ventana));
  // An empty provider takes the place of the test's own, which would otherwise keep pointing later
  // prints at a temporary directory that is gone.
  pluvi::FijarProveedorImpresora({});
  EXPECT_TRUE(mensajes.mensajes.empty());
  // QFileInfo reports size 0 for a missing file, so this one check covers both that the PDF exists
  // and that it has content.
  EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

TEST(Grafico, AreaChartReachesDownToZero) {
  Grafico g;
  g.FijarTipo(Grafico::Tipo::Area);
  // Room for 2 series of 8 points, more than is filled: the unset points and the unset series must
  // add nothing to the drawing.
  g.FijarDimensiones(2, 8);
  // One bar outline (0, 4, 4, 0) over the labels 0, 0, 10, 10; the rest unset.
  g.FijarEtiquetas({"0", "0", "10", "10"});
  g.FijarSerie(1, {0, 4, 4, 0});
  g.Dibujar();
  EXPECT_EQ(g.PuntosDibujados(1), Puntos({{0, 0}, {1, 4}, {2, 4}, {3, 0}}));
  EXPECT_TRUE(g.PuntosDibujados(2).isEmpty());
  auto* y = qobject_cast<QValueAxis*>(g.Grafica()->axes(Qt::Vertical).value(0));
  ASSERT_NE(y, nullptr);
  // The filled area needs its base line in view, so the axis must include 0 as well as the top
  // value, 4.
  EXPECT_LE(y->min(), 0.0);
  EXPECT_GE(y->max(), 4.0);
  EXPECT_EQ(g.EtiquetasDibujadas(), QStringList({"0", "0", "10", "10"}));
}

TEST(Grafico, ValuesNearTheEndsOfTheDoubleRangeKeepUsableAxes) {
  // Bounds of 0 or infinity sent a logarithmic axis into endless recursion,
  // and a span past the double range turned the numeric labels into "inf".
  const std::pair<double, double> casos[] = {{-1e308, 1e308}, {0, 1.7e308},  {1e-320, 2e-320},
                                             {5e-324, 1},     {1, 1.7e308},  {-1e308, -1e308}};
  // Reads the bounds of either axis type. A missing or other axis gives {0, 0}, which then fails
  // the inf < sup check instead of passing unnoticed.
  auto limites = [](QAbstractAxis* a) -> std::pair<double, double> {
    if (auto* v = qobject_cast<QValueAxis*>(a)) return {v->min(), v->max()};
    if (auto* l = qobject_cast<QLogValueAxis*>(a)) return {l->min(), l->max()};
    return {0, 0};
  };
  for (bool logaritmica : {false, true})
    for (auto [a, b] : casos) {
      Grafico g;
      g.resize(400, 300);
      g.show();
      if (logaritmica) g.FijarEscalaY(Grafico::Escala::Logaritmica);
      g.FijarDimensiones(1, 2);
      g.FijarSerie(1, {a, b});
      g.FijarPosicionesX({a, b});
      g.Dibujar();
      // The axes are laid out and painted while events are processed, so the extreme bounds are
      // put to use here and not just stored.
      QApplication::processEvents();
      for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        auto [inf, sup] = limites(g.Grafica()->axes(o).value(0));
        EXPECT_TRUE(std::isfinite(inf) && std::isfinite(sup)) << a << " " << b << " " << logaritmica;
        EXPECT_LT(inf, sup) << a << " " << b << " " << logaritmica;
        // From -1e308 to 1e308 the span is 2e308, which overflows to infinity; from 1e-320 to
        // 2e-320 it is subnormal; two equal values give 0. std::isnormal rejects all three, so the
        // axis must have adjusted its bounds. The horizontal axis stays numeric even when the
        // vertical one is logarithmic.
        if (!logaritmica || o == Qt::Horizontal) {
          // A numeric axis needs a span it can divide into ticks.
          EXPECT_TRUE(std::isnormal(sup - inf)) << a << " " << b << " " << o;
        }
      }
    }
}

namespace {

// The label texts the chart scene shows (axis labels, title, legend).
QStringList TextosDeEscena(Grafico& g) {
  QStringList l;
  // items() also returns nested items, so labels held inside an axis are found. They come in
  // stacking order, not reading order, so callers should test for presence and not for position.
  for (QGraphicsItem* i : g.Grafica()->scene()->items())
    if (auto* t = dynamic_cast<QGraphicsTextItem*>(i); t && t->isVisible())
      l << t->toPlainText().remove(QChar(0x200B));  // the axis's markers of equal texts
  return l;
}

}  // namespace

TEST(Grafico, CategoryLabelsShowWholeOrNotAtAll) {
  // A fitting screen's graph of 30 sorted values: "0" then the values.
  QStringList etiquetas{"0"};
  std::vector<double> v{0};
  for (int i = 1; i <= 30; ++i) {
    // The texts run from "1037.125" to "2113.750" and are all different, which the indexOf lookup
    // below relies on.
    etiquetas << QString::number(1000 + i * 37.125, 'f', 3);
    v.push_back(i / 31.0);
  }
  for (int ancho : {320, 480, 700, 1000}) {
    Grafico g;
    g.FijarDimensiones(1, 31);
    g.FijarEtiquetas(etiquetas);
    g.FijarSerie(1, v);
    g.resize(ancho, 300);
    g.show();
    g.Dibujar();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    QApplication::processEvents();
    const QStringList textos = TextosDeEscena(g);
    // Both spellings of an ellipsis count as a cut label: three dots and the single character
    // U+2026.
    for (const QString& t : textos) {
      EXPECT_FALSE(t.contains(QStringLiteral("...")) || t.contains(QChar(0x2026))) << ancho << " " << t.toStdString();
    }
    // Every k-th label, from the first; more of them on a wider chart.
    const QStringList dibujadas = g.EtiquetasDibujadas();
    // The step is taken from the second label shown, so there must be at least two.
    ASSERT_GE(dibujadas.size(), 2) << ancho;
    EXPECT_LT(dibujadas.size(), 31) << ancho;
    EXPECT_EQ(dibujadas.value(0), "0");
    // The place of the second shown label in the full list is the step. If it is "1111.375", the
    // entry at index 3, the third one shown must be the entry at index 6, "1222.750".
    const int paso = static_cast<int>(etiquetas.indexOf(dibujadas.value(1)));
    for (int k = 0; k < dibujadas.size(); ++k) EXPECT_EQ(dibujadas[k], etiquetas[k * paso]) << ancho;
    // The labels shown are the ones the axis holds, whole.
    for (const QString& d : dibujadas) EXPECT_TRUE(textos.contains(d)) << ancho << " " << d.toStdString();
  }
}

TEST(Grafico, NumericAxesWriteWholeNumbersFromThousandsToMillions) {
  // A numeric axis cut its labels when they were wider than their share of
  // the plot ("100…" for 10000, "200…" for 20000), and wrote millions in
  // exponent form ("2e+…"). At the sizes of the screens' graphs, from the
  // thousands to the millions, each label is a whole number.
  const QSize tamanos[] = {{313, 241}, {420, 265}, {545, 297}};
  const double escalas[] = {1e3, 1e4, 3e4, 1e5, 1e6, 7.5e6};
  for (const QSize& tam : tamanos)
    for (double escala : escalas) {
      Grafico g;
      g.FijarDimensiones(1, 5);
      std::vector<double> v;
      // For a scale of 10000 the values are 800, 3000, 5500, 8000 and 10000. They go to both axes,
      // so each axis has to write numbers of this size.
      for (double f : {0.08, 0.3, 0.55, 0.8, 1.0}) v.push_back(f * escala);
      g.FijarPosicionesX(v);
      g.FijarSerie(1, v);
      g.resize(tam);
      g.show();
      g.Dibujar();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
      QApplication::processEvents();
      const QStringList textos = TextosDeEscena(g);
      const QString caso = QStringLiteral("%1x%2 %3").arg(tam.width()).arg(tam.height()).arg(escala);
      double mayor = 0;
      int numeros = 0;
      for (const QString& t : textos) {
        if (t.isEmpty()) continue;
        bool ok = false;
        const double x = t.toDouble(&ok);
        // No title, legend or category label is set, so any text left in the scene must be an axis
        // number. A cut label fails to parse, but "2e+06" parses well, hence the separate search
        // for "e+".
        EXPECT_TRUE(ok && !t.contains("e+")) << caso.toStdString() << " \"" << t.toStdString() << "\"";
        mayor = std::max(mayor, x);
        ++numeros;
      }
      // Both axes carry at least their two ends, up to the largest value.
      EXPECT_GE(numeros, 4) << caso.toStdString();
      // The largest label must reach the largest value, so an axis that ends short of the data
      // fails.
      EXPECT_GE(mayor, escala) << caso.toStdString();
    }
}
