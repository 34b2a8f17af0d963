// The seasonal-variation screen driven as a user would. Expected figures
// worked by hand or with an independent script of the same formulas.
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "app/plataforma/Grafico.h"
#include "core/shell/Compartido.h"
#include "app/pantalla/RegistroPantallas.h"
#include "app/shell/frmDocumento.h"
#include "app/shell/frmPadre.h"
#include "app/statistics/frmVariacionEsta.h"

using namespace pluvi;
using pruebas::Buscar;

namespace {

// Each test makes its own Pantalla_, which opens the screen by its name through the base. Valores
// loads a whole monthly series into the input grid, the buttons are clicked by name, and Fila
// reads one month of the result table back as text.
struct Pantalla_ : pruebas::PantallaAbierta<frmVariacionEsta> {
  Pantalla_() : PantallaAbierta(QStringLiteral("frmVariacionEsta")) {}
  // One row of one cell per value, in month order. Fifteen significant digits let a figure such as
  // 12.5 or 0.75 arrive as the text a user would type, with no binary tail. An empty vector hands
  // over no rows at all.
  void Valores(const std::vector<double>& x) {
    std::vector<std::vector<QString>> filas;
    for (double v : x) filas.push_back({QString::number(v, 'g', 15)});
    w->Grid()->CargarFilas(filas);
  }
  // Rows count from 1, so a row number is also a month number: Fila(1) is January, item row 0. A
  // cell without an item reads as an empty string, so a table never filled and one filled with
  // blanks compare equal.
  QStringList Fila(int fila) const {
    auto* g = C<QTableWidget>("grddis");
    QStringList l;
    for (int c = 0; c < g->columnCount(); ++c) {
      auto* it = g->item(fila - 1, c);
      l << (it ? it->text() : QString());
    }
    return l;
  }
};

// January 10 and 1000, every other month 5.
std::vector<double> DosAnios() {
  // Index 12 is January of the second year. The other eleven months have the same value in both
  // years, so January alone has any spread.
  std::vector<double> x(24, 5.0);
  x[0] = 10;
  x[12] = 1000;
  return x;
}

}  // namespace

TEST(VariacionEsta, OpensEmptyWithTheTableTitles) {
  Pantalla_ p;
  EXPECT_EQ(p.w->windowTitle(), QString::fromUtf8("Curva de variación estacional"));
  EXPECT_FALSE(p.C("Graph1")->isVisible());
  EXPECT_EQ(p.C<QLineEdit>("txtnanos")->text(), "");
  auto* g = p.C<QTableWidget>("grddis");
  QStringList t;
  for (int c = 0; c < g->columnCount(); ++c) t << g->horizontalHeaderItem(c)->text();
  EXPECT_EQ(t, QStringList({"Meses", " 70 %", " 75 %", "80 %", "85 %", "90 %", "95 %"}));
  EXPECT_EQ(g->rowCount(), 12);
  // Twelve rows exist from the start but even the month names are missing: the calculation writes
  // them. Seven cells are the month and six probabilities.
  EXPECT_EQ(p.Fila(1), QStringList(7, QString()));
}

// A month whose years are equal has no deviation, so each probability gives back the value itself,
// shown as "5.0" because at least one decimal is kept.
TEST(VariacionEsta, TwoYearsGiveTheJanuaryRowAndEqualMonthsTheirValue) {
  // Declared before the screen, so it is constructed first and destroyed last, and covers the
  // whole life of the window.
  pruebas::RegistroMensajes mensajes;
  Pantalla_ p;
  p.Valores(DosAnios());
  p.Click("bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  // NumDatos lives outside the window and counts values, where txtnanos shows years: 24 / 12 = 2.
  EXPECT_EQ(NumDatos, 24);
  EXPECT_EQ(p.C<QLineEdit>("txtnanos")->text(), "2");
  // The figures follow a normal curve fitted to the logarithms: ln 10 and ln 1000 have mean 4.6052
  // and sample deviation 3.2563, and 70 % gives exp(4.6052 - 0.5240 x 3.2563) = 18.15. A higher
  // probability of being exceeded means a lower value, so the row falls from left to right.
  EXPECT_EQ(p.Fila(1), QStringList({"Ene", "18.15", "11.13", "6.46", "3.42", "1.54", "0.47"}));
  EXPECT_EQ(p.Fila(2), QStringList({"Feb", "5.0", "5.0", "5.0", "5.0", "5.0", "5.0"}));
  EXPECT_EQ(p.Fila(9).value(0), "Set");
  EXPECT_EQ(p.Fila(12).value(0), "Dic");
  EXPECT_TRUE(p.w->Estado().calculado);
}

TEST(VariacionEsta, ThreeYearsAgainstAnIndependentComputation) {
  pruebas::RegistroMensajes mensajes;
  Pantalla_ p;
  // One line per year, so a month is read downwards: January is 12.5, 15.0 and 10.0. Their
  // logarithms have mean 2.5121 and sample deviation 0.2031, which gives exp(2.5121 - 0.5240 x
  // 0.2031) = 11.09 at 70 %.
  p.Valores({12.5, 8.0, 30.2, 45.0, 60.1, 20.0, 5.5, 3.2, 2.0, 1.5, 4.0, 9.9,
             15.0, 6.5, 25.0, 50.5, 70.0, 18.0, 6.0, 2.8, 2.5, 1.2, 3.0, 11.0,
             10.0, 9.5, 40.0, 38.0, 55.0, 25.0, 4.5, 3.5, 1.8, 1.8, 5.0, 8.5});
  p.Click("bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(p.C<QLineEdit>("txtnanos")->text(), "3");
  // 70 % and 95 % columns, "#####0.0#".
  const char* q70[12] = {"11.09", "7.16", "27.51", "41.01", "57.59", "19.05", "4.9", "2.97", "1.91", "1.33", "3.42", "9.11"};
  const char* q95[12] = {"8.83", "5.78", "21.1", "34.93", "50.23", "15.78", "4.15", "2.62", "1.58", "1.06", "2.57", "7.87"};
  // k is both the month and the table row. Columns 1 and 6 are the outermost probabilities; the
  // four between them are not compared here.
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(p.Fila(k).value(1), q70[k - 1]) << k;
    EXPECT_EQ(p.Fila(k).value(6), q95[k - 1]) << k;
  }
}

// Each refusal must give one message and leave no results behind. What txtnanos shows afterwards
// tells how far the calculation got before it stopped.
TEST(VariacionEsta, IncompleteYearsZeroValuesAndASingleYear) {
  pruebas::RegistroMensajes mensajes;
  Pantalla_ p;
  p.Valores(DosAnios());
  p.Click("bCalcular");
  // January's row from an accepted series, kept to prove inside the loop that the table really was
  // full before each refusal.
  const QStringList enero = p.Fila(1);
  // No values, one short of a year and one past it. Zero is a multiple of 12 and is still refused.
  for (int n : {0, 11, 13}) {
    p.Valores(DosAnios());
    p.Click("bCalcular");
    // Without a filled table here, the empty cells checked below would prove nothing.
    ASSERT_EQ(p.Fila(1), enero);
    // Forgets what came before, so the size of 1 below counts this click alone.
    mensajes.mensajes.clear();
    p.Valores(std::vector<double>(n, 3.0));
    p.Click("bCalcular");
    ASSERT_EQ(mensajes.mensajes.size(), 1u) << n;
    EXPECT_EQ(mensajes.mensajes[0].texto, QString::fromUtf8("Ingresar los datos de años completos"));
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Datos mensuales incompletos");
    // The other values cleared the former results; the refusal wrote none.
    EXPECT_EQ(p.C<QLineEdit>("txtnanos")->text(), "") << n;
    EXPECT_EQ(p.Fila(1), QStringList(p.Fila(1).size(), QString())) << n;
    EXPECT_FALSE(p.w->Estado().calculado);
  }
  mensajes.mensajes.clear();
  std::vector<double> conCero = DosAnios();
  // June of the second year. The 24 values still make whole years, so only the zero, which has no
  // logarithm, can cause the refusal.
  conCero[17] = 0.0;
  p.Valores(conCero);
  p.Click("bCalcular");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto,
            QString::fromUtf8("Los valores de la serie no pueden ser iguales a 0, ¡Revisar y corregir valores¡"));
  EXPECT_EQ(mensajes.mensajes[0].titulo, "Mensaje de error");
  EXPECT_EQ(p.Fila(1), QStringList(p.Fila(1).size(), QString()));  // cleared by the other values

  mensajes.mensajes.clear();
  // One whole year without zeros passes both earlier checks, and the year count is written before
  // the refusal. A sample deviation divides by n - 1, which is 0 for a single year.
  p.Valores(std::vector<double>(12, 4.0));
  p.Click("bCalcular");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, "Ingresar datos adecuadamente ");
  EXPECT_EQ(p.C<QLineEdit>("txtnanos")->text(), "1");
  EXPECT_EQ(p.Fila(1), QStringList(p.Fila(1).size(), QString()));  // cleared by the other values

  mensajes.mensajes.clear();
  // 1512 values are 126 whole years. The message is the same as for one year, but here the refusal
  // comes before txtnanos is written.
  p.Valores(std::vector<double>(1512, 4.0));
  p.Click("bCalcular");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, "Ingresar datos adecuadamente ");
  EXPECT_EQ(p.C<QLineEdit>("txtnanos")->text(), "");  // cleared by the other values, not written
}

// The graph depends on a finished calculation: it is refused before one, drawn after one, and
// refused again once bLimpiar has discarded the results.
TEST(VariacionEsta, GraphOfSixCurvesOverTheMonths) {
  pruebas::RegistroMensajes mensajes;
  Pantalla_ p;
  p.Click("bGraficar");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, QString::fromUtf8("Efectuar cálculos antes de graficar"));
  EXPECT_EQ(mensajes.mensajes[0].titulo, "Mensaje de Error");
  EXPECT_EQ(mensajes.mensajes[0].icono, QMessageBox::Critical);
  EXPECT_FALSE(p.C("Graph1")->isVisible());

  mensajes.mensajes.clear();
  p.Valores(DosAnios());
  p.Click("bCalcular");
  p.Click("bGraficar");
  EXPECT_TRUE(mensajes.mensajes.empty());
  auto* g = p.C<Grafico>("Graph1");
  EXPECT_TRUE(g->isVisible());
  EXPECT_EQ(g->ColorFondo(), 7);
  EXPECT_TRUE(g->Borde());
  EXPECT_EQ(g->NumSeries(), 6);
  EXPECT_EQ(g->NumPuntos(), 12);
  EXPECT_EQ(g->LeyendasDibujadas(), QStringList({"70%", "75%", "80%", "85%", "90%", "95%"}));
  // The points read "Ene" ... "Dic" under the axis.
  EXPECT_EQ(g->EtiquetasDibujadas(), QStringList({"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Set", "Oct", "Nov", "Dic"}));
  // Series count from 1 and the points of each list from 0, so pts[1] is February, whose two equal
  // years make all six curves meet at 5.
  for (int s = 1; s <= 6; ++s) {
    const QList<QPointF> pts = g->PuntosDibujados(s);
    ASSERT_EQ(pts.size(), 12);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(pts[k - 1].x(), k);
    EXPECT_NEAR(pts[1].y(), 5.0, 1e-12);
  }
  // The curves are drawn from the unrounded results. The table's 18.15 is about 0.003 away from
  // this figure, far outside the tolerance, so plotting the cell texts would fail.
  EXPECT_NEAR(g->PuntosDibujados(1)[0].y(), 18.153043, 5e-6);
  EXPECT_NEAR(g->PuntosDibujados(6)[0].y(), 0.471324, 5e-6);

  p.Click("bLimpiar");
  EXPECT_FALSE(g->isVisible());
  EXPECT_EQ(p.C<QLineEdit>("txtnanos")->text(), "");
  EXPECT_EQ(p.Fila(1), QStringList(7, QString()));
  // The cleared input grid still reports two rows, not none.
  EXPECT_EQ(p.w->Grid()->Rows(), 2);
  // Clearing also drops the calculated state, so the former results cannot be drawn again.
  p.Click("bGraficar");
  EXPECT_EQ(mensajes.Textos().last(), QString::fromUtf8("Efectuar cálculos antes de graficar"));
}

// The report is compared paragraph by paragraph, blanks included. January and February both rise
// from year 1 to year 2, so a column listed from high to low would put 12.5 in the first year's
// line.
TEST(VariacionEsta, ReportKeepsTheEnteredYearOrder) {
  pruebas::RegistroMensajes mensajes;
  Pantalla_ p;
  std::vector<double> x = DosAnios();
  x[1] = 0.75;   // February of year 1 below February of year 2
  x[13] = 12.5;
  p.Valores(x);
  p.Click("bCalcular");
  p.Click("bReporte");
  // The report goes to the active document of this other window, not to the screen under test. The
  // pointer is used right below, hence the assertion.
  frmPadre* padre = frmPadre::Abierta();
  ASSERT_NE(padre, nullptr);
  QStringList b;
  for (QTextBlock bl = padre->DocumentoActivo()->rtfText()->document()->begin(); bl.isValid(); bl = bl.next())
    b << bl.text();
  // The last title is taken because a document can hold several reports, one after another, as the
  // second one further down shows.
  const int i = b.lastIndexOf(p.w->windowTitle());
  ASSERT_GE(i, 0);
  const QString d140(140, '-'), d130(130, '-');
  QString cabeza = QString::fromUtf8("Año  ");
  for (const char* m : {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Set", "Oct", "Nov", "Dic"})
    cabeza += QStringLiteral("  %1   ").arg(m);
  cabeza += "   ";
  const QString s6(6, ' ');
  // Each value has one blank before it and six after it, and the year number is followed by eight.
  // A fraction is written without its leading zero, so 0.75 reads ".75".
  QString anio1 = " 1" + QString(8, ' ') + " 10" + s6 + " .75" + s6;
  QString anio2 = " 2" + QString(8, ' ') + " 1000" + s6 + " 12.5" + s6;
  // Months 3 to 12 are 5 in both years; January and February are already in the lines.
  for (int k = 3; k <= 12; ++k) anio1 += " 5" + s6, anio2 += " 5" + s6;
  QString cabeza2 = "Meses  ";
  for (const char* f : {"70%", "75%", "80%", "85%", "90%", "95%"}) cabeza2 += QStringLiteral("          %1   ").arg(f);
  cabeza2 += "   ";
  // Month name then its blanks: (18 - 3) / 2 = 7.5 gives 8.
  auto centrar = [](const QString& t) {
    // Under the default rounding a half goes to the even number: five characters give 6.5 and so 6
    // blanks, four give exactly 7. A centred cell is therefore not always 18 wide: 6 + 5 + 6 = 17.
    const int pad = static_cast<int>(std::nearbyint((18.0 - t.size()) / 2.0));
    return QString(pad, ' ') + t + QString(pad, ' ');
  };
  auto fila = [&](int r) {
    QString l;
    for (int c = 0; c <= 6; ++c) {
      const QString t = p.Fila(r).value(c);
      // The month name is padded on its right only, so it starts at the margin.
      if (c == 0) l += t + QString(static_cast<int>(std::nearbyint((18.0 - t.size()) / 2.0)), ' ');
      else l += centrar(t);
    }
    return l;
  };
  QStringList esperado = {p.w->windowTitle(), "", "", "Serie de datos mensuales", "", d140, cabeza, d140,
                          anio1, anio2, d140, "",
                          "Probabilidad de que los eventos mensuales sean igualados o superados", "", d130,
                          cabeza2, d130};
  for (int r = 1; r <= 12; ++r) esperado << fila(r);
  esperado << d130 << "" << "";
  // mid(i) runs to the end of the document, so a stray paragraph after the report fails too.
  EXPECT_EQ(b.mid(i), esperado);
  // The helper reads its texts from the table, so its January line is also checked against one
  // written out in full.
  EXPECT_EQ(fila(1), QString("Ene") + QString(8, ' ') + QString(6, ' ') + "18.15" + QString(6, ' ') +
                         QString(6, ' ') + "11.13" + QString(6, ' ') + QString(7, ' ') + "6.46" + QString(7, ' ') +
                         QString(7, ' ') + "3.42" + QString(7, ' ') + QString(7, ' ') + "1.54" + QString(7, ' ') +
                         QString(7, ' ') + "0.47" + QString(7, ' '));
  EXPECT_TRUE(mensajes.mensajes.empty());

  // After "&Limpiar" the report still lists the last accepted series, over a
  // table of empty cells.
  p.Click("bLimpiar");
  p.Click("bReporte");
  b.clear();
  for (QTextBlock bl = padre->DocumentoActivo()->rtfText()->document()->begin(); bl.isValid(); bl = bl.next())
    b << bl.text();
  const int j = b.lastIndexOf(p.w->windowTitle());
  // A later position than the first title means that the second report was added after the first
  // one in the same document.
  ASSERT_GT(j, i);
  EXPECT_EQ(b.value(j + 8), anio1);
  EXPECT_EQ(b.value(j + 9), anio2);
  EXPECT_EQ(b.value(j + 17), QString(9 + 6 * 18, ' '));
  padre->close();
}

TEST(VariacionEsta, ThirtyYearsOfLargeFlowsShowEveryResultWhole) {
  // Monthly flows of 8 000 to 84 000 (a large river, or flows in l/s): the
  // results ran to five whole digits and two decimals, and the table's
  // fixed columns cut 61 of its 72 cells ("16164…"). Every cell shows whole,
  // with no column out of view.
  Pantalla_ p;
  std::vector<double> x;
  // Scattered but repeatable values: the remainder runs from 0 to 76000, so i = 0 gives 8000.37
  // and i = 10 gives 8000 + 3189 + 0.37 = 11189.37.
  for (int i = 0; i < 360; ++i) x.push_back(8000 + (i * 7919) % 76001 + 0.37);
  p.Valores(x);
  p.Click("bCalcular");
  auto* g = p.C<QTableWidget>("grddis");
  // Lets pending layout and resize events run, so the widths measured below are the final ones.
  QApplication::processEvents();
  const QFontMetrics fm(g->font());
  // The room a cell needs beyond its text: the style's margin plus one pixel on each side, and one
  // more for the grid line. A text wider than what remains would be cut.
  const int margen = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1) + 1;
  int largos = 0;
  for (int r = 1; r <= 12; ++r) {
    const QStringList fila = p.Fila(r);
    for (int c = 0; c < 7; ++c) {
      ASSERT_FALSE(fila[c].isEmpty()) << r << " " << c;
      // Eight characters are five digits, the point and two decimals.
      if (fila[c].size() >= 8) ++largos;
      EXPECT_LE(fm.horizontalAdvance(fila[c]) + margen, g->columnWidth(c)) << fila[c].toStdString();
    }
  }
  EXPECT_GT(largos, 40);  // values of five whole digits and two decimals
  // The columns together must fit the visible width, or widening them would only move the last
  // ones out of sight.
  EXPECT_LE(g->horizontalHeader()->length(), g->viewport()->width());
  EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
  // The table stays inside the window.
  EXPECT_LE(g->geometry().right(), g->parentWidget()->width() - 1);
}
