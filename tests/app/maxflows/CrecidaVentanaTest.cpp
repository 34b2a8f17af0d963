// The Gumbel and Nash screens driven as a user would: flows typed or loaded
// (".Q" with its trailing start year, a workbook with the start year in A1),
// a return period, "Calc&ular", "&Limpiar" and "&Reporte". The reference
// rows were worked by hand for ten annual maxima and T = 50 years.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include "Ayudantes.h"
#include "app/comun/TablasResultados.h"
#include "core/datafiles/ArchivoDatos.h"
#include "app/grid/GridIngreso.h"
#include "app/maxflows/frmQmaxGumbel.h"
#include "core/shell/Compartido.h"

using namespace pluvi;

namespace {

// The flows add up to 1310, so their mean is 131.0. The squared deviations add up to 6540, and
// 6540/9 gives the sample deviation 26.9568 (divisor n - 1) expected in the Gumbel row. Changing
// any value here invalidates the reference rows below.
const QStringList kDiez = {"100", "120", "95", "180", "150", "130", "110", "160", "140", "125"};

// Joins an open flood screen with a record of the messages it shows. The record accumulates, so a
// test that counts messages clears it before the action under test.
struct Ventana : pruebas::PantallaAbierta<PantallaCrecida> {
  pruebas::RegistroMensajes mensajes;
  explicit Ventana(const char* nombre) : PantallaAbierta(QString::fromLatin1(nombre)) {}
  // Each text becomes a row of one cell, loaded straight into the grid without key events. An
  // empty list loads no rows, which the refusal test uses.
  void Serie(const QStringList& v) {
    std::vector<std::vector<QString>> filas;
    for (const auto& t : v) filas.push_back({t});
    w->Grid()->CargarFilas(filas);
  }
  // Rows count from 1 and columns from 0: rank 10 of the ranked table is read at row 10. An empty
  // row comes back as `columnas` empty strings, not as an empty list.
  QStringList Fila(const char* tabla, int fila, int columnas) const {
    QStringList l;
    for (int c = 0; c < columnas; ++c) l << TextoTabla(C<QTableWidget>(tabla), fila, c);
    return l;
  }
  // T goes in with setText, which skips the keyboard, so texts such as "." reach the calculation's
  // own check.
  void Calcular(const QString& T) {
    C<QLineEdit>("txtTdato")->setText(T);
    Click("bCalcular");
  }
};

}  // namespace

TEST(CrecidaVentana, BothScreensOpenEmptyAndFitALaptopScreen) {
  for (const char* nombre : {"frmQmaxGumbel", "frmQmaxNash"}) {
    Ventana p(nombre);
    auto* g = p.C<QTableWidget>("grddis");
    // Fatal on purpose: the loop below dereferences the header item of nine columns.
    ASSERT_EQ(g->columnCount(), 9);
    EXPECT_EQ(g->horizontalHeaderItem(0)->text(), QString::fromUtf8("N° años disponibles"));
    // Every title shows whole.
    const QFontMetrics fm(g->horizontalHeader()->font());
    for (int c = 0; c < 9; ++c)
      EXPECT_GE(g->columnWidth(c), fm.horizontalAdvance(g->horizontalHeaderItem(c)->text())) << nombre << c;
    EXPECT_EQ(p.Fila("grddis", 1, 9).join(""), "");
    EXPECT_EQ(p.C<QLineEdit>("txtanno")->text(), "");
    EXPECT_EQ(p.w->Grid()->AnnoInicio(), 0);
    // Lets the event loop run before the outer frame is measured.
    QTest::qWait(1);
    EXPECT_LE(p.w->frameGeometry().height(), 700) << nombre;
    EXPECT_LE(p.w->frameGeometry().width(), 1340) << nombre;
  }
  Ventana n("frmQmaxNash");
  EXPECT_EQ(n.C<QTableWidget>("grdTablaQX")->rowCount(), 299);
}

TEST(CrecidaVentana, GumbelAndNashReferenceRows) {
  {
    Ventana p("frmQmaxGumbel");
    p.Serie(kDiez);
    p.Calcular("50");
    EXPECT_TRUE(p.mensajes.mensajes.empty());
    // The margin 32.2278 is taken from and added to the flow 227.6706, giving 195.4428 and
    // 259.8984. The interval text rounds both ends, while the last column keeps the upper one to
    // four decimals as the design flow.
    EXPECT_EQ(p.Fila("grddis", 1, 9), (QStringList{"10", "131.0", "26.9568", "0.4925", "0.9535", "227.6706",
                                                   "32.2278", "195.44 - 259.9", "259.8984"}));
    // This is the shared count outside the grid, not the grid's own NumDatos() method; both have
    // to follow the series.
    EXPECT_EQ(NumDatos, 10);
  }
  Ventana p("frmQmaxNash");
  p.Serie(kDiez);
  p.Calcular("50");
  EXPECT_TRUE(p.mensajes.mensajes.empty());
  // With X = log10(log10(T/(T - 1))), T = 50 gives X = -2.0568, and 95.2754 - 61.8843·X gives
  // 222.56. Adding the margin 17.5365 to the unrounded flow gives 240.0959.
  EXPECT_EQ(p.Fila("grddis", 1, 9), (QStringList{"10", "131.0", "-0.5773", "95.2754", "-61.8843", "222.5594",
                                                 "17.5365", "205.02 - 240.1", "240.0959"}));
  EXPECT_EQ(p.C<QLineEdit>("txtSX")->text(), "-5.7728");
  EXPECT_EQ(p.C<QLineEdit>("txtSQX")->text(), "-861.5");
  EXPECT_EQ(p.C<QLineEdit>("txtSX2")->text(), "5.03");
  // Flows are ranked from the largest down with T = (n + 1)/rank: 11/1 = 11.0 for 180 and 11/10 =
  // 1.1 for 95. The next columns are X, Q·X, Q² and X², here 180·(-1.3831) = -248.95.
  EXPECT_EQ(p.Fila("grdTablaQX", 1, 7), (QStringList{"1", "180.0", "11.0", "-1.3831", "-248.95", "32400.0", "1.9129"}));
  EXPECT_EQ(p.Fila("grdTablaQX", 10, 7), (QStringList{"10", "95.0", "1.1", "0.0176", "1.67", "9025.0", "0.0003"}));

  // A shorter series leaves no rank of the longer one behind.
  p.Serie(kDiez.mid(0, 4));
  p.Calcular("50");
  EXPECT_EQ(p.Fila("grdTablaQX", 4, 1), QStringList{"4"});
  EXPECT_EQ(p.Fila("grdTablaQX", 5, 7).join(""), "");
}

TEST(CrecidaVentana, RefusalsWriteNothingAndNoOldResultStays) {
  Ventana g("frmQmaxGumbel");
  g.Serie(kDiez);
  g.Calcular("50");
  // Kept as the baseline that shows each refusal below starts from a complete result.
  const QStringList fila = g.Fila("grddis", 1, 9);
  g.Calcular("");
  ASSERT_EQ(g.mensajes.mensajes.size(), 1u);
  EXPECT_EQ(g.mensajes.mensajes[0].texto, QStringLiteral("Ingresar el valor correspondiente del período de retorno"));
  EXPECT_EQ(g.mensajes.mensajes[0].titulo, QStringLiteral("Error por no ingresar T"));
  // The T emptied: the row of T = 50 went with it.
  EXPECT_EQ(g.Fila("grddis", 1, 9), QStringList(9, QString()));
  const QStringList vacia(9, QString());
  // One flow leaves the n - 1 divisor at 0, the empty list has no data, and -5 and 5 average 0;
  // the last case keeps a good series and spoils only T.
  for (const auto& [serie, T] : {std::pair{QStringList{"100"}, QStringLiteral("50")},
                                 std::pair{QStringList{}, QStringLiteral("50")},
                                 std::pair{QStringList{"-5", "5"}, QStringLiteral("50")},
                                 std::pair{kDiez, QStringLiteral("1")}}) {
    // Every case first computes a valid row again; otherwise the empty row checked at its end
    // could be left from the case before.
    g.Serie(kDiez);
    g.Calcular("50");
    ASSERT_EQ(g.Fila("grddis", 1, 9), fila);
    g.mensajes.mensajes.clear();
    g.Serie(serie);
    g.Calcular(T);
    ASSERT_EQ(g.mensajes.Textos(), QStringList{"Ingresar datos adecuadamente "});
    EXPECT_EQ(g.mensajes.mensajes[0].titulo, QStringLiteral("Mensaje de error"));
    // The change cleared the former results and the refusal wrote none.
    EXPECT_EQ(g.Fila("grddis", 1, 9), vacia);
  }
  // A T that is not one number is refused naming its box.
  g.mensajes.mensajes.clear();
  // The key filter lets a first point through, so a lone "." can really be typed and has to be
  // refused here.
  g.Calcular(".");
  ASSERT_EQ(g.mensajes.mensajes.size(), 1u);
  EXPECT_TRUE(g.mensajes.mensajes[0].texto.endsWith(
      QString::fromUtf8(": Valor no válido: escriba un número con punto decimal, por ejemplo 312.5")))
      << g.mensajes.mensajes[0].texto.toStdString();
  // The refused text stays selected, so the next key typed replaces it.
  EXPECT_EQ(g.C<QLineEdit>("txtTdato")->selectedText(), ".");

  Ventana n("frmQmaxNash");
  n.Serie(kDiez);
  n.Calcular("50");
  const QStringList filaN = n.Fila("grddis", 1, 9);
  ASSERT_FALSE(n.C<QLineEdit>("txtSX")->text().isEmpty());
  // T = 1 divides by zero in T/(T - 1), and T = 0.5 makes that ratio -1, which has no logarithm.
  // Two flows leave the N - 2 divisor of the Nash margin at 0.
  for (const auto& [serie, T] : {std::pair{kDiez, QStringLiteral("1")}, std::pair{kDiez, QStringLiteral("0.5")},
                                 std::pair{kDiez.mid(0, 2), QStringLiteral("50")}}) {
    n.Serie(kDiez);
    n.Calcular("50");
    ASSERT_EQ(n.Fila("grddis", 1, 9), filaN);
    n.mensajes.mensajes.clear();
    n.Serie(serie);
    n.Calcular(T);
    EXPECT_EQ(n.mensajes.Textos(), QStringList{"Ingresar datos adecuadamente "});
    EXPECT_EQ(n.Fila("grddis", 1, 9), QStringList(9, QString()));
    EXPECT_EQ(n.C<QLineEdit>("txtSX")->text(), "");
  }
}

TEST(CrecidaVentana, QFileCarriesTheStartYearAndLoadsOnTheOtherScreen) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("crecida.Q");
  {
    Ventana g("frmQmaxGumbel");
    g.Serie({"100.5", "80", "120"});
    g.C<QLineEdit>("txtanno")->setText("1990");
    pruebas::RespuestasDialogo d({ruta});
    g.Click("bCrear");
    EXPECT_TRUE(g.mensajes.mensajes.empty());
  }
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Sixteen bytes make four records of four bytes: the three flows in grid order, then the year.
  EXPECT_EQ(f.readAll().toHex(), QByteArray("0000c9420000a0420000f04200c0f844"));
  f.close();

  Ventana n("frmQmaxNash");
  // Keyboard focus exists only in an active window, so the focus check after the load depends on
  // this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(n.w));
  // Fills the results, ranked table and sums first, so that their clearing by the load can be
  // seen.
  n.Serie(kDiez);
  n.Calcular("50");
  {
    pruebas::RespuestasDialogo d({ruta});
    n.Click("bAccesar");
  }
  GridIngreso* g = n.w->Grid();
  ASSERT_EQ(g->NumDatos(), 3);
  EXPECT_EQ(g->TextMatrix(1, 0), " 1990");
  EXPECT_EQ(g->TextMatrix(3, 0), " 1992");
  EXPECT_EQ(g->TextMatrix(1, 1), "100.5");
  EXPECT_EQ(g->TextMatrix(2, 1), "80.0");
  EXPECT_EQ(n.C<QLineEdit>("txtanno")->text(), " 1990");
  // Three flows plus the year record; the grid itself counts only the flows.
  EXPECT_EQ(RegistrosLeidos(), 4);
  EXPECT_EQ(QApplication::focusWidget(), n.C<QLineEdit>("txtTdato"));
  // The load cleared the results, the ranked table and the sums.
  EXPECT_EQ(n.Fila("grddis", 1, 9).join(""), "");
  EXPECT_EQ(n.Fila("grdTablaQX", 1, 7).join(""), "");
  EXPECT_EQ(n.C<QLineEdit>("txtSX")->text(), "");
  n.Calcular("20");
  EXPECT_EQ(n.Fila("grddis", 1, 1), QStringList{"3"});
}

TEST(CrecidaVentana, WorkbookImportTakesTheStartYearFromA1) {
  QTemporaryDir dir;
  const QString libro = dir.filePath("crecida.xlsx");
  lxw_workbook* w = workbook_new(libro.toUtf8().constData());
  lxw_worksheet* h = workbook_add_worksheet(w, nullptr);
  const double v[] = {1990, 100, 120, 95};
  for (int r = 0; r < 4; ++r) worksheet_write_number(h, static_cast<lxw_row_t>(r), 0, v[r], nullptr);
  // The workbook reaches the disk only when it is closed, so this must come before the import.
  ASSERT_EQ(workbook_close(w), LXW_NO_ERROR);

  Ventana p("frmQmaxNash");
  ASSERT_TRUE(QTest::qWaitForWindowActive(p.w));
  {
    pruebas::RespuestasDialogo d({libro});
    p.Click("bCargarExcel");
  }
  GridIngreso* g = p.w->Grid();
  ASSERT_EQ(g->NumDatos(), 3);
  // The imported year label has no leading blank, unlike the year box below and the labels loaded
  // from a ".Q" file.
  EXPECT_EQ(g->TextMatrix(1, 0), "1990");
  EXPECT_EQ(g->TextMatrix(3, 0), "1992");
  EXPECT_EQ(g->TextMatrix(2, 1), "120.0");
  EXPECT_EQ(p.C<QLineEdit>("txtanno")->text(), " 1990");
  EXPECT_EQ(RegistrosLeidos(), 4);
  EXPECT_EQ(QApplication::focusWidget(), p.C<QLineEdit>("txtTdato"));
  p.Calcular("50");
  // (100 + 120 + 95)/3 = 105.0, which shows that 1990 was not taken as a flow.
  EXPECT_EQ(p.Fila("grddis", 1, 2), (QStringList{"3", "105.0"}));
}

TEST(CrecidaVentana, ReportsListTheSeriesAndTheResultRow) {
  {
    Ventana p("frmQmaxGumbel");
    p.C<QLineEdit>("txtanno")->setText("1990");
    // Setting the text alone is not relied on: the year is passed on explicitly before the series
    // is loaded, and the report then numbers its rows from 1990.
    p.w->CargarannoInicio();
    p.Serie(kDiez);
    p.Calcular("50");
    p.Click("bReporte");
    const QString t = pruebas::TextoReporteActivo();
    EXPECT_TRUE(t.contains(QString::fromUtf8(" Año\t\t Q\t\t\n") + QString(40, '-') + "\n 1990\t\t100\t\t\n 1991\t\t"));
    // The label's 13 characters and 27 blanks put the value at column 40; the accented letter
    // counts as one character.
    EXPECT_TRUE(t.contains(QString::fromUtf8("Parámetro YN:") + QString(27, ' ') + "0.4925\n"));
    EXPECT_TRUE(t.contains(QString::fromUtf8("El caudal de diseño por Gumbel, para un período de retorno de 50 años es: "
                                             "259.8984 m3/s\n") + QString(130, '-')));
  }
  Ventana n("frmQmaxNash");
  n.Serie(kDiez);
  n.Calcular("50");
  n.Click("bReporte");
  // Reads whichever report is active, so it must follow this screen's own click.
  const QString t = pruebas::TextoReporteActivo();
  EXPECT_TRUE(t.contains(QStringLiteral("Xm:") + QString(42, ' ') + "-0.5773\n"));
  EXPECT_TRUE(t.contains(QString::fromUtf8("propuesto por Nash,\npara un período de retorno de 50 años es: 240.0959 m3/s\n") +
                         QString(100, '-')));
  // "&Limpiar" empties the result row; the report then prints empty texts.
  n.Click("bLimpiar");
  EXPECT_EQ(n.Fila("grddis", 1, 9).join(""), "");
  EXPECT_EQ(n.w->Grid()->NumDatos(), 0);
}

// Skipped unless disabled tests are requested. It prints timings and sets no limit on them.
TEST(CrecidaVentana, DISABLED_LargestSeriesSpeed) {
  for (const char* nombre : {"frmQmaxGumbel", "frmQmaxNash"}) {
    Ventana p(nombre);
    QStringList v;
    // 37 and 91 share no factor, so the flows run through all the values from 100 to 190 in a
    // fixed scattered order: 100, 137, 174, 120.
    for (int i = 0; i < 1500; ++i) v << QString::number(100 + (i * 37) % 91);
    p.Serie(v);
    QElapsedTimer t;
    t.start();
    p.Calcular("100");
    const qint64 calculo = t.restart();
    p.Click("bReporte");
    QApplication::processEvents();
    // Discards the time of the first report, so the figure printed is that of a repeated one, with
    // the first one's pending events already processed.
    t.restart();
    p.Click("bReporte");
    QApplication::processEvents();
    std::printf("%s: calculo %lld ms, reporte %lld ms\n", nombre, static_cast<long long>(calculo),
                static_cast<long long>(t.elapsed()));
  }
}
