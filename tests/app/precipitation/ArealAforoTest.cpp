// The areal-rainfall screens (arithmetic mean, Thiessen, isohyets) and the
// current-meter gauging screen driven as a user would: data typed or loaded,
// "Calc&ular", refusals, "&Graficar", the meter calculator, "&Reporte", and
// the data files with trailing records saved and loaded back byte for byte.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <cstring>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include "Ayudantes.h"
#include "app/comun/TablasResultados.h"
#include "app/grid/GridIngreso.h"
#include "app/plataforma/Grafico.h"
#include "app/precipitation/frmAforoCorren.h"
#include "app/precipitation/frmIsoyeta.h"
#include "app/precipitation/frmPromArit.h"
#include "app/precipitation/frmThiessen.h"
#include "app/pantalla/RegistroPantallas.h"

using namespace pluvi;
using pruebas::PantallaAbierta;

namespace {

// Decodes an expected text explicitly as UTF-8, so accented letters and "Ó", "°" or "¡" compare
// equal to what the screens show whatever the local 8-bit encoding is.
QString U(const char* s) { return QString::fromUtf8(s); }
// A rule of n hyphens. The areal reports expect 65 of them around the data and 60 around the
// result.
QString R(int n) { return QString(n, '-'); }

QString CuerpoReporte(const QString& caption) { return pruebas::CuerpoReporteActivo(caption); }

// Loads rows without going through the cell editor and replaces what the grid held. The tests also
// rely on its side effect on a screen: new data clear the result computed from the former ones.
void Filas(GridIngreso* g, const std::vector<std::vector<QString>>& filas) { g->CargarFilas(filas); }

// Types rows into the entry row as a user does: each value and Enter.
void Teclear(QWidget* w, GridIngreso* g, const QStringList& valores) {
  // A failed ASSERT returns from this helper alone and the calling test goes on, so a window that
  // never became active shows up there as further failures.
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  g->grdt()->setFocus();
  // The last row is the blank entry row, and column 1 is the first data column. From there Enter
  // moves the cursor on, so nine values in a three-column grid become three complete rows.
  g->SetRow(g->Rows() - 1);
  g->SetCol(1);
  for (const auto& v : valores) {
    // The first character opens the editor, which takes the rest.
    for (QChar c : v) QTest::keyClicks(QApplication::focusWidget(), QString(c));
    // The focus widget is looked up again for every key, because it changes from the grid to its
    // editor after the first character. Keeping one pointer would send later keys to the wrong
    // widget.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
}

// Little-endian single-precision records, written here without the program.
QByteArray Simples(const std::vector<float>& v) {
  // No header or separator is written: n values give 4·n bytes. For example {42.5f, 0} gives the 8
  // bytes of one trailing isohyet record.
  QByteArray b;
  for (float f : v) {
    char c[4];
    // Copies the float's own bytes in the order of the machine, which is little-endian where these
    // tests are meant to run. The comparisons with the saved files depend on that.
    std::memcpy(c, &f, 4);
    b.append(c, 4);
  }
  return b;
}

QByteArray Leer(const QString& ruta) { return pruebas::LeerBytes(ruta); }

void Escribir(const QString& ruta, const QByteArray& b) { ASSERT_TRUE(pruebas::EscribirBytes(ruta, b)); }

// The window, frame included, fits a 1366x768 laptop screen.
void CabeEnPantalla(QWidget* w) {
  // Pending layout and resize events are handled first; otherwise the size measured could be that
  // of a window not yet laid out.
  QApplication::processEvents();
  // Takes the larger of frame and widget in each dimension, so the check still holds when the
  // platform reports a frame no bigger than its contents.
  const QSize s = w->frameGeometry().size().expandedTo(w->size());
  // The limits leave 26 pixels of width and 68 of height free on a 1366x768 screen.
  EXPECT_LE(s.width(), 1340) << w->objectName().toStdString();
  EXPECT_LE(s.height(), 700) << w->objectName().toStdString();
}

// The screen registry is a singleton shared by the whole process, so it is reset before and after
// each test. The message recorder is a member: it exists before SetUp runs and a fresh, empty one
// serves each test, which is why counts of messages can start from zero.
class Precipitacion : public ::testing::Test {
 protected:
  void SetUp() override { RegistroPantallas::Instancia().Reiniciar(); }
  void TearDown() override { RegistroPantallas::Instancia().Reiniciar(); }
  pruebas::RegistroMensajes mensajes;
};

}  // namespace

// ---------------------------------------------------------------- areal

TEST_F(Precipitacion, ArithmeticMeanTypedAndReported) {
  PantallaAbierta<frmPromArit> p("frmPromArit");
  // One data column, so each Enter finishes a station and the three values fill rows 1 to 3. Row 4
  // is left as the entry row.
  Teclear(p.w, p.w->Grid(), {"10", "20", "40"});
  p.Click("bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty());
  // (10 + 20 + 40) / 3 = 23.333, shown with three decimals.
  EXPECT_EQ(p.C<QLineEdit>("txtPprom")->text(), "23.333");

  // A half-typed entry row never counts; the report walks the cells and
  // leaves the cursor on the last one read.
  QTest::keyClicks(QApplication::focusWidget(), "9");
  // The 9 is still in the editor of row 4 when the report is asked for. The expected text below
  // lists three stations, so the pending text must not become a fourth.
  p.Click("bReporte");
  // This report prints rainfall with one decimal, 10.0 for a typed 10, while the Thiessen report
  // prints the cell text as it stands.
  EXPECT_EQ(CuerpoReporte(p.w->windowTitle()),
            "Datos de precipitación:\n\n" + R(65) + U("\n Estación\t Precipitación (mm)\t\n") + R(65) +
                "\n 1\t\t10.0\t\t\n 2\t\t20.0\t\t\n 3\t\t40.0\t\t\n" + R(65) +
                U("\n\nResultado del método del promedio aritmético:\n\n") + R(60) +
                U("\n Precipitación promedio =  23.333 mm\n") + R(60));
  EXPECT_EQ(p.w->Grid()->Row(), 3);
  EXPECT_EQ(p.w->Grid()->Col(), 1);
  // The half-typed 9 was dropped, not stored: its cell is empty after the report.
  EXPECT_EQ(p.w->Grid()->TextMatrix(4, 1), "");

  // "&Limpiar" empties grid and result; then no data is refused.
  p.Click("bLimpiar");
  EXPECT_EQ(p.C<QLineEdit>("txtPprom")->text(), "");
  p.Click("bCalcular");
  // ASSERT and not EXPECT, because the next lines index the message list and would read past its
  // end if the refusal had not come.
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, U("Antes de realizar cálculos, ingresar datos"));
  EXPECT_EQ(mensajes.mensajes[0].titulo, "Mensaje de error");
  EXPECT_EQ(mensajes.mensajes[0].icono, QMessageBox::Information);
  CabeEnPantalla(p.w);
}

TEST_F(Precipitacion, ThiessenByHandAndItsRefusals) {
  PantallaAbierta<frmThiessen> p("frmThiessen");
  // Focus is checked further down, and Qt gives a focus widget only while a window of the
  // application is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(p.w));
  auto* txt = p.C<QLineEdit>("txtPprom");
  Filas(p.w->Grid(), {{"25", "120"}, {"40", "80"}, {"32", "200"}});
  p.Click("bCalcular");
  EXPECT_EQ(txt->text(), "31.5");  // (3000 + 3200 + 6400) / 400

  // A negative area (it once cancelled another): refused naming its row;
  // the new pairs cleared the former mean and the refusal wrote none, the
  // cursor on its cell.
  Filas(p.w->Grid(), {{"10", "2"}, {"20", "-2"}});
  // The clearing comes from loading the pairs, before any click. Checked here, it cannot be
  // confused with something the refused calculation did.
  EXPECT_EQ(txt->text(), "");
  p.Click("bCalcular");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  // Areas 2 and -2 add up to 0, which would be the divisor of the weighted mean. The check
  // therefore has to look at each row and not at the total.
  EXPECT_EQ(mensajes.mensajes[0].texto, U("El área de la fila 2 debe ser mayor que 0 (-2)"));
  EXPECT_EQ(txt->text(), "");
  EXPECT_EQ(QApplication::focusWidget(), p.w->Grid()->grdt());
  // Rows and columns count from 1 for data: row 2 is the second pair and column 2 is the area, the
  // cell the user has to correct.
  EXPECT_EQ(p.w->Grid()->Row(), 2);
  EXPECT_EQ(p.w->Grid()->Col(), 2);
  // A negative rainfall: its cell in column 1.
  Filas(p.w->Grid(), {{"10", "2"}, {"20", "2"}, {"-4", "2"}});
  p.Click("bCalcular");
  ASSERT_EQ(mensajes.mensajes.size(), 2u);
  EXPECT_EQ(mensajes.mensajes[1].texto, U("La precipitación de la fila 3 no puede ser negativa (-4 mm)"));
  EXPECT_EQ(txt->text(), "");
  EXPECT_EQ(p.w->Grid()->Row(), 3);
  EXPECT_EQ(p.w->Grid()->Col(), 1);
  // Emptied so that the text attached to the later check shows just the messages of the next part.
  mensajes.mensajes.clear();

  // A value typed into a data cell and not followed by Enter is used.
  Filas(p.w->Grid(), {{"10", "1"}, {"20", "3"}});
  ASSERT_TRUE(QTest::qWaitForWindowActive(p.w));
  p.w->Grid()->grdt()->setFocus();
  // Row 2 holds (20, 3). The first key opens the editor and replaces the 20, and the second key
  // goes into the editor, which then holds "30" while the cell is still unconfirmed.
  p.w->Grid()->SetRow(2);
  p.w->Grid()->SetCol(1);
  QTest::keyClicks(QApplication::focusWidget(), "3");
  QTest::keyClicks(QApplication::focusWidget(), "0");
  // Without an open editor the click below would prove nothing, so the test stops here if the keys
  // went elsewhere.
  ASSERT_TRUE(p.w->Grid()->EditorAbierto());
  // QPushButton::click() does not move the focus as a mouse press would. No focus loss confirms
  // the cell, so the calculation itself has to take the pending text.
  p.C<QPushButton>("bCalcular")->click();  // a click that leaves the focus in the editor
  EXPECT_EQ(txt->text(), "25.0") << mensajes.Textos().join("|").toStdString();  // (10 + 90) / 4

  p.Click("bReporte");
  // Just the start of the body is compared. Its second row shows 30, so the text taken from the
  // editor was stored in the grid and not merely used for the sum.
  EXPECT_TRUE(CuerpoReporte(p.w->windowTitle())
                  .startsWith(U("Pares de datos Precipitación, Área:\n\n") + R(65) +
                              U("\n Estación\t Precipitación\t Área\t\t\n") + R(65) +
                              "\n 1\t\t10\t\t1\t\t\n 2\t\t30\t\t3\t\t\n"));
}

TEST_F(Precipitacion, IsohyetsWithTheLastIsohyetBox) {
  PantallaAbierta<frmIsoyeta> p("frmIsoyeta");
  // Each grid row gives an isohyet and the area between it and the next one. The last row has no
  // next row, so its upper value comes from this separate box.
  auto* ultima = p.C<QLineEdit>("txtUltimaIsoyeta");
  auto* txt = p.C<QLineEdit>("txtPprom");
  ASSERT_TRUE(QTest::qWaitForWindowActive(p.w));
  // Empty box and empty grid: the box's message comes first.
  p.Click("bCalcular");
  ASSERT_EQ(mensajes.Textos(), QStringList{U("Ingresar un valor adecuado para la última isoyeta")});
  EXPECT_EQ(QApplication::focusWidget(), ultima);
  // With the box filled, the same click reaches the second check and complains about the grid. The
  // two checks run in that order.
  ultima->setText("30");
  p.Click("bCalcular");
  EXPECT_EQ(mensajes.Textos().last(), "Ingresar datos antes de realizar cálculos");

  Filas(p.w->Grid(), {{"10", "5"}, {"20", "15"}});
  // Enter in the box goes to "Calc&ular" without calculating.
  ultima->setFocus();
  QTest::keyClick(ultima, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), p.C<QPushButton>("bCalcular"));
  // Enter just moved the focus: the data were already complete, so a calculation would have left
  // 22.5 here.
  EXPECT_EQ(txt->text(), "");
  p.Click("bCalcular");
  // Each area is weighted by the mean of its two isohyets: (15·5 + 25·15) / 20 = 450 / 20 = 22.5.
  // The 25 is the mean of 20 in the grid and 30 in the box.
  EXPECT_EQ(txt->text(), "22.5");

  p.Click("bReporte");
  // Areas are printed on lines of their own between the isohyets that bound them. Two grid rows
  // therefore give three numbered isohyets, the third being the 30 of the box.
  EXPECT_EQ(CuerpoReporte(p.w->windowTitle()),
            U("Datos Isoyeta, Área:\n\n") + R(65) + U("\n Isoyeta Valor de isoyeta (mm) Área entre isoyetas\t\t\n") +
                R(65) + "\n 1\t\t10\t\t\n\t\t\t\t5\t\t\n 2\t\t20\t\t\n\t\t\t\t15\t\t\n 3\t\t30\t\t\n" + R(65) +
                U("\n\nResultado del método de isoyetas:\n\n") + R(60) +
                U("\n Precipitación promedio =  22.5 mm\n") + R(60));

  // A negative last isohyet: refused on its box; the change cleared the
  // result and the refusal wrote none.
  mensajes.mensajes.clear();
  ultima->setText("-30");
  p.Click("bCalcular");
  EXPECT_EQ(mensajes.Textos(), QStringList{U("El valor de la última isoyeta no puede ser negativo (-30 mm)")});
  EXPECT_EQ(QApplication::focusWidget(), ultima);
  // setText fires the change that empties the mean of 22.5, and the refused calculation must not
  // put a number back.
  EXPECT_EQ(txt->text(), "");
  ultima->setText("30");

  // "&Limpiar" empties the last isohyet too.
  p.Click("bLimpiar");
  EXPECT_EQ(ultima->text(), "");
  EXPECT_EQ(txt->text(), "");
  CabeEnPantalla(p.w);
}

TEST_F(Precipitacion, IsohyetFileRoundTripsByteForByte) {
  QTemporaryDir dir;
  const QString ia = dir.filePath("iso.IA");
  PantallaAbierta<frmIsoyeta> p("frmIsoyeta");
  auto* ultima = p.C<QLineEdit>("txtUltimaIsoyeta");
  Filas(p.w->Grid(), {{"10", "1.5"}, {"20.25", "2.5"}, {"30", "0.125"}});
  ultima->setText("150");
  {
    // While this object lives, file dialogs are answered with the queued path and the requests are
    // recorded. The braces end it before the next one is set up with its own answers.
    pruebas::RespuestasDialogo d({ia});
    p.Click("bCrear");
    ASSERT_EQ(d.peticiones.size(), 1u);
    EXPECT_EQ(d.peticiones[0].filtro, "Pares valores I, A (*.IA *.ia)");
  }
  const QByteArray bytes = Leer(ia);
  // Three pairs, then a trailing record with the last isohyet and a 0: eight floats, 32 bytes. The
  // values are exact in binary, so no rounding blurs the comparison.
  EXPECT_EQ(bytes, Simples({10, 1.5f, 20.25f, 2.5f, 30, 0.125f, 150, 0}));

  p.Click("bLimpiar");
  // A stale result is planted by hand after the clearing, so that the load has something to
  // remove.
  p.C<QLineEdit>("txtPprom")->setText("1.0");
  {
    pruebas::RespuestasDialogo d({ia});
    p.Click("bAccesar");
  }
  EXPECT_EQ(p.w->Grid()->NumDatos(), 3);
  EXPECT_EQ(ultima->text(), "150");
  EXPECT_EQ(p.C<QLineEdit>("txtPprom")->text(), "");
  // Three rows loaded, so the cursor waits on row 4, the entry row, ready for more data.
  EXPECT_EQ(p.w->Grid()->Row(), 4);
  const QString otra = dir.filePath("otra.IA");
  {
    pruebas::RespuestasDialogo d({otra});
    p.Click("bCrear");
  }
  // The loaded data are saved under a second name. Equal bytes show that nothing was lost,
  // reordered or rounded on the way in or out.
  EXPECT_EQ(Leer(otra), bytes);

  // No data rows: the trailing record alone (8 bytes), and back.
  Escribir(ia, Simples({42.5f, 0}));
  {
    pruebas::RespuestasDialogo d({ia});
    p.Click("bAccesar");
  }
  EXPECT_EQ(p.w->Grid()->NumDatos(), 0);
  EXPECT_EQ(ultima->text(), "42.5");
  {
    pruebas::RespuestasDialogo d({otra});
    // Saving with an empty grid is allowed on this screen, since the box alone is worth a record.
    p.Click("bCrear");
  }
  EXPECT_EQ(Leer(otra), Simples({42.5f, 0}));
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
}

TEST_F(Precipitacion, AreaFilesOfTheOtherTwoScreens) {
  QTemporaryDir dir;
  PantallaAbierta<frmThiessen> t("frmThiessen");
  Filas(t.w->Grid(), {{"25", "120"}, {"40", "80"}});
  const QString pa = dir.filePath("t.PA");
  {
    pruebas::RespuestasDialogo d({pa});
    t.Click("bCrear");
  }
  // Thiessen files have no trailing record: two pairs give four floats, 16 bytes. The loader must
  // not take the last pair for something else.
  EXPECT_EQ(Leer(pa), Simples({25, 120, 40, 80}));
  PantallaAbierta<frmPromArit> a("frmPromArit");
  Filas(a.w->Grid(), {{"12.5"}, {"7"}});
  const QString pp = dir.filePath("a.P");
  {
    pruebas::RespuestasDialogo d({pp});
    a.Click("bCrear");
    EXPECT_EQ(d.peticiones.at(0).filtro, U("Valores de precipitación P (*.P *.p)"));
  }
  EXPECT_EQ(Leer(pp), Simples({12.5f, 7}));
  // Cleared first, so that the mean computed below can come from nothing but the file.
  a.Click("bLimpiar");
  {
    pruebas::RespuestasDialogo d({pp});
    a.Click("bAccesar");
  }
  a.Click("bCalcular");
  // (12.5 + 7) / 2 = 9.75.
  EXPECT_EQ(a.C<QLineEdit>("txtPprom")->text(), "9.75");
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
}

// ---------------------------------------------------------------- gauging

namespace {
// Each row is the distance from the previous vertical, the depth and the velocity. Distances are
// relative: 2, 2, 2 place the verticals at 2, 4 and 6 m. The last row, with depth and velocity 0,
// is the far bank.
const std::vector<std::vector<QString>> kTresVerticales = {{"2", "1", "0.5"}, {"2", "1.5", "0.8"}, {"2", "0", "0"}};

// Returns the segment number, area, mean velocity and partial discharge of one result row, so that
// a whole row is compared at once and a shifted column shows in the failure text.
QStringList FilaTabla(QTableWidget* t, int r) {
  QStringList l;
  for (int c = 0; c < 4; ++c) l << TextoTabla(t, r, c);
  return l;
}
}  // namespace

TEST_F(Precipitacion, GaugingWorkedExampleWithGraph) {
  PantallaAbierta<frmAforoCorren> p("frmAforoCorren");
  auto* grdavq = p.C<QTableWidget>("grdavq");
  auto* txtQ = p.C<QLineEdit>("txtQ");
  auto* graf = p.C<Grafico>("Graph1");
  // The starting bank has depth and velocity 0 unless the user says otherwise; the first segment
  // is averaged against these two values.
  EXPECT_EQ(p.C<QLineEdit>("txtho")->text(), "0");
  EXPECT_EQ(p.C<QLineEdit>("txtvo")->text(), "0");
  EXPECT_FALSE(graf->isVisible());

  // The graph refuses before a calculation.
  p.Click("bGraficar");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, U("Efectuar cálculos antes de graficar"));
  EXPECT_EQ(mensajes.mensajes[0].titulo, "Mensaje de Error");
  EXPECT_EQ(mensajes.mensajes[0].icono, QMessageBox::Critical);
  mensajes.mensajes.clear();

  Teclear(p.w, p.w->Grid(), {"2", "1", "0.5", "2", "1.5", "0.8", "2", "0", "0"});
  ASSERT_EQ(p.w->Grid()->NumDatos(), 3);
  p.Click("bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty());
  // From the bank to the first vertical: area 2·(0 + 1)/2 = 1.0, velocity (0 + 0.5)/2 = 0.25,
  // discharge 1.0·0.25 = 0.25.
  EXPECT_EQ(FilaTabla(grdavq, 1), (QStringList{"1", "1.0", "0.25", "0.25"}));
  // Area 2·(1 + 1.5)/2 = 2.5 and velocity (0.5 + 0.8)/2 = 0.65 give 1.625.
  EXPECT_EQ(FilaTabla(grdavq, 2), (QStringList{"2", "2.5", "0.65", "1.625"}));
  EXPECT_EQ(FilaTabla(grdavq, 3), (QStringList{"3", "1.5", "0.4", "0.6"}));
  // The sum of the three partial discharges: 0.25 + 1.625 + 0.6 = 2.475.
  EXPECT_EQ(txtQ->text(), "2.475");

  p.Click("bGraficar");
  EXPECT_TRUE(graf->isVisible());
  // Depths are drawn downwards as negative values against the accumulated distance. The bank adds
  // the point (0, 0), so three verticals give four points.
  EXPECT_EQ(graf->PuntosDibujados(1), (QList<QPointF>{{0, 0}, {2, -1}, {4, -1.5}, {6, 0}}));
  // Measured while the graph is showing, since it was hidden when the screen opened.
  CabeEnPantalla(p.w);

  // Another bank depth clears Q and the drawn section; calculated again, the
  // section has 5 points, from the surface at the bank.
  p.C<QLineEdit>("txtho")->setText("0.4");
  EXPECT_EQ(txtQ->text(), "");
  EXPECT_FALSE(graf->isVisible());
  // The flag falls together with the texts. It is what the graph's refusal has to agree with: no
  // drawing from values that no longer match the boxes.
  EXPECT_FALSE(p.w->Calculado());
  p.Click("bCalcular");
  p.Click("bGraficar");
  EXPECT_EQ(graf->PuntosDibujados(1).size(), 5);
  // A bank depth above 0 adds a vertical step at x = 0: (0, 0), (0, -0.4), (2, -1), (4, -1.5), (6,
  // 0).
  EXPECT_EQ(graf->PuntosDibujados(1).at(1), QPointF(0, -0.4));

  // A shorter section leaves no row of the longer one.
  Filas(p.w->Grid(), {{"2", "1", "1"}});
  // Loading rows leaves the bank boxes alone, so the 0.4 has to be taken back. With it the area
  // would be 2·(0.4 + 1)/2 = 1.4 and not 1.0.
  p.C<QLineEdit>("txtho")->setText("0");
  p.Click("bCalcular");
  EXPECT_EQ(FilaTabla(grdavq, 1), (QStringList{"1", "1.0", "0.5", "0.5"}));
  // The earlier run filled rows 2 and 3. A calculation that wrote just its own rows would leave
  // old segments under the new one.
  EXPECT_EQ(FilaTabla(grdavq, 2), (QStringList{"", "", "", ""}));
  EXPECT_EQ(txtQ->text(), "0.5");

  // "&Limpiar" clears everything and the graph refuses again.
  p.Click("bLimpiar");
  EXPECT_FALSE(graf->isVisible());
  EXPECT_EQ(txtQ->text(), "");
  EXPECT_EQ(FilaTabla(grdavq, 1), (QStringList{"", "", "", ""}));
  EXPECT_FALSE(p.w->Calculado());
}

TEST_F(Precipitacion, GaugingRefusalsWriteNothing) {
  PantallaAbierta<frmAforoCorren> p("frmAforoCorren");
  auto* grdavq = p.C<QTableWidget>("grdavq");
  auto* txtQ = p.C<QLineEdit>("txtQ");
  Filas(p.w->Grid(), kTresVerticales);
  p.Click("bCalcular");
  // The starting state the later checks are measured against; without a discharge in the box they
  // would say little.
  ASSERT_EQ(txtQ->text(), "2.475");

  // No verticals: Q = 0.
  p.Click("bLimpiar");
  Filas(p.w->Grid(), kTresVerticales);
  p.Click("bCalcular");
  // Empties the rows directly on the grid. In contrast to a load or to "&Limpiar", this leaves the
  // discharge box as it was, which the check of 2.475 below depends on.
  p.w->Grid()->IniciarGrid();
  p.Click("bCalcular");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, "Ingresar valores adecuados antes de realizar cálculos");
  EXPECT_EQ(mensajes.mensajes[0].titulo, "Pluvinora");
  // This refusal has no icon and bears the application's name as title, unlike the graph's, which
  // is a critical message titled "Mensaje de Error".
  EXPECT_EQ(mensajes.mensajes[0].icono, QMessageBox::NoIcon);
  EXPECT_EQ(txtQ->text(), "2.475");

  // 50 verticals: the former results go with the former verticals, and the
  // refusal writes nothing.
  std::vector<std::vector<QString>> cincuenta(50, {"1", "1", "1"});
  // 50 is the first count that is refused; the timing test at the end computes 49. The values
  // themselves are valid, so the number of rows alone causes the message.
  Filas(p.w->Grid(), cincuenta);
  p.Click("bCalcular");
  ASSERT_EQ(mensajes.mensajes.size(), 2u);
  EXPECT_EQ(mensajes.mensajes[1].texto, U("Ingresó valores inadecuados. ¡Hacer la corrección correspondiente!"));
  EXPECT_EQ(FilaTabla(grdavq, 1), (QStringList{"", "", "", ""}));
  EXPECT_EQ(txtQ->text(), "");
  EXPECT_FALSE(p.w->Calculado());
}

TEST_F(Precipitacion, MeterVelocityAndEnterChains) {
  PantallaAbierta<frmAforoCorren> p("frmAforoCorren");
  ASSERT_TRUE(QTest::qWaitForWindowActive(p.w));
  auto* fra = p.C<QWidget>("fraVelocidad");
  EXPECT_FALSE(fra->isVisible());
  EXPECT_TRUE(p.C<QRadioButton>("optNo")->isChecked());
  p.Click("optSi");
  EXPECT_TRUE(fra->isVisible());
  // Choosing "Si" shows the frame and also puts the cursor in its first box, where the chain of
  // Enters begins.
  EXPECT_EQ(QApplication::focusWidget(), p.C<QLineEdit>("txtNR"));

  // Enter walks NR, t, a, b, "Valor de v".
  const char* cadena[] = {"txtNR", "txtTiempo", "txtA", "txtB"};
  // 50 revolutions in 50 s are 1 per second, so v = 0.25·1 + 0.01 = 0.26.
  const char* valores[] = {"50", "50", "0.25", "0.01"};
  for (int i = 0; i < 4; ++i) {
    // Keys go to whatever has the focus, not to a box looked up by name. A wrong jump would
    // therefore put the next value in the wrong place as well as fail the name check.
    QTest::keyClicks(QApplication::focusWidget(), valores[i]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const char* siguiente = i < 3 ? cadena[i + 1] : "bVelocidad";
    EXPECT_EQ(QApplication::focusWidget()->objectName(), siguiente);
  }
  p.Click("bVelocidad");
  EXPECT_EQ(p.C<QLineEdit>("txtV")->text(), "0.26");
  EXPECT_EQ(p.w->Grid()->NumDatos(), 0);  // the grid is not written

  // The time divides the revolutions, so 0 has to be refused before the velocity is computed.
  p.C<QLineEdit>("txtTiempo")->setText("0");
  p.Click("bVelocidad");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, "Ingresar un valor adecuado para el tiempo");
  EXPECT_EQ(mensajes.mensajes[0].titulo, "Error de ingreso de dato");
  EXPECT_EQ(QApplication::focusWidget(), p.C<QLineEdit>("txtTiempo"));
  EXPECT_EQ(p.C<QLineEdit>("txtV")->text(), "");  // the v of t = 50 went with it

  p.Click("optNo");
  EXPECT_FALSE(fra->isVisible());

  // ho -> vo (selected) -> the data grid.
  auto* ho = p.C<QLineEdit>("txtho");
  ho->setFocus();
  QTest::keyClick(ho, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), p.C<QLineEdit>("txtvo"));
  // The 0 in the box arrives selected, so a user who types a velocity replaces it and does not
  // append to it.
  EXPECT_EQ(p.C<QLineEdit>("txtvo")->selectedText(), "0");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), p.w->Grid()->grdt());
}

TEST_F(Precipitacion, GaugingReport) {
  PantallaAbierta<frmAforoCorren> p("frmAforoCorren");
  Filas(p.w->Grid(), {{"2", "1", "0.5"}});
  p.Click("bCalcular");
  p.Click("bReporte");
  const QString cuerpo = CuerpoReporte(p.w->windowTitle());
  EXPECT_TRUE(cuerpo.startsWith("Valores iniciales:\nProfundidad en el margen ho = 0 m\n"));
  EXPECT_TRUE(cuerpo.contains(" 1\t\t2\t\t1\t\t0.5\t\t\n"));
  EXPECT_TRUE(cuerpo.contains("1  \t\t1.0  \t\t0.25  \t\t0.25  \t\t\n"));
  // Either one or two line breaks are accepted at the end; what matters is that the total is the
  // last thing printed.
  EXPECT_TRUE(cuerpo.endsWith(U("Caudal total de la sección: Q = 0.25 m3/s\n")) ||
              cuerpo.endsWith(U("Caudal total de la sección: Q = 0.25 m3/s\n\n")));
  // The report reads the grid by moving its cursor, which stays on the last cell read: row 1,
  // column 3.
  EXPECT_EQ(p.w->Grid()->Row(), 1);
  EXPECT_EQ(p.w->Grid()->Col(), 3);
}

TEST_F(Precipitacion, GaugingFileRoundTripsByteForByte) {
  QTemporaryDir dir;
  const QString lhv = dir.filePath("aforo.LHV");
  PantallaAbierta<frmAforoCorren> p("frmAforoCorren");
  Filas(p.w->Grid(), {{"1.5", "0.5", "0.1"}, {"2", "0.75", "0.2"}});
  p.C<QLineEdit>("txtho")->setText("0.125");
  p.C<QLineEdit>("txtvo")->setText("0.35");
  {
    pruebas::RespuestasDialogo d({lhv});
    p.Click("bCrear");
    EXPECT_EQ(d.peticiones.at(0).filtro, "Trio valores L,h,v (*.LHV *.lhv)");
  }
  const QByteArray bytes = Leer(lhv);
  // Two verticals, then a trailing record of the same width holding 0, ho and vo: nine floats, 36
  // bytes. The 0 fills the place of the distance, so the record keeps three values.
  EXPECT_EQ(bytes, Simples({1.5f, 0.5f, 0.1f, 2, 0.75f, 0.2f, 0, 0.125f, 0.35f}));

  p.Click("bCalcular");
  ASSERT_TRUE(p.w->Calculado());
  {
    pruebas::RespuestasDialogo d({lhv});
    p.Click("bAccesar");
  }
  // A load counts as new data: the calculation made just before no longer belongs to the screen,
  // even though the file holds the same numbers.
  EXPECT_FALSE(p.w->Calculado());
  EXPECT_EQ(p.C<QLineEdit>("txtQ")->text(), "");
  EXPECT_EQ(p.w->Grid()->NumDatos(), 2);
  EXPECT_EQ(p.C<QLineEdit>("txtho")->text(), "0.125");
  // 0.35 has no exact single-precision form, yet the box must show the short text and not the
  // digits of the nearest float.
  EXPECT_EQ(p.C<QLineEdit>("txtvo")->text(), "0.35");
  const QString otra = dir.filePath("otra.LHV");
  {
    pruebas::RespuestasDialogo d({otra});
    p.Click("bCrear");
  }
  EXPECT_EQ(Leer(otra), bytes);
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();

  // 1500 verticals exceed the arrays: the save fails and writes nothing.
  Filas(p.w->Grid(), std::vector<std::vector<QString>>(1500, {"1", "1", "1"}));
  const QString larga = dir.filePath("larga.LHV");
  {
    pruebas::RespuestasDialogo d({larga});
    p.Click("bCrear");
  }
  EXPECT_EQ(mensajes.Textos(), QStringList{"Error desconocido al salvar el archivo " + larga});
  // The refusal has to come before the file is created, or an empty or cut-off file would remain
  // under the chosen name.
  EXPECT_FALSE(QFile::exists(larga));
}

TEST_F(Precipitacion, GaugingWorksheetWithTheBankRow) {
  QTemporaryDir dir;
  const QString libro = dir.filePath("aforo.xlsx");
  {
    // A label in A1, the bank depth and velocity in B1 and C1, then the verticals.
    lxw_workbook* w = workbook_new(libro.toUtf8().constData());
    lxw_worksheet* h = workbook_add_worksheet(w, nullptr);
    // Rows and columns count from 0 in this library: (0, 0) is A1 and (0, 1) is B1.
    worksheet_write_string(h, 0, 0, "margen", nullptr);
    worksheet_write_number(h, 0, 1, 0.5, nullptr);
    worksheet_write_number(h, 0, 2, 0.2, nullptr);
    const double filas[3][3] = {{2, 1, 0.5}, {2, 1.5, 0.8}, {2, 0, 0}};
    // Shifted by one row, so the first vertical starts in A2, below the row of the bank.
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        worksheet_write_number(h, static_cast<lxw_row_t>(r + 1), static_cast<lxw_col_t>(c), filas[r][c], nullptr);
    // Closing is what writes the workbook to disk and frees it, so it must succeed before the
    // screen opens the file.
    ASSERT_EQ(workbook_close(w), LXW_NO_ERROR);
  }
  PantallaAbierta<frmAforoCorren> p("frmAforoCorren");
  Filas(p.w->Grid(), {{"1", "1", "1"}});
  p.Click("bCalcular");
  // A calculation is in place beforehand, so the load can be seen to discard it.
  ASSERT_TRUE(p.w->Calculado());
  {
    pruebas::RespuestasDialogo d({libro});
    p.Click("bCargarExcel");
  }
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  EXPECT_FALSE(p.w->Calculado());
  // Three, not four: the first sheet row went to the bank boxes and was not taken as a vertical.
  EXPECT_EQ(p.w->Grid()->NumDatos(), 3);
  EXPECT_EQ(p.w->Grid()->Row(), 4);
  // Values from a sheet arrive with a leading blank and no zero before the point, unlike "0.125"
  // from a data file. The calculation below must still read this text as 0.5.
  EXPECT_EQ(p.C<QLineEdit>("txtho")->text(), " .5");
  EXPECT_EQ(p.C<QLineEdit>("txtvo")->text(), " .2");
  // The bank values read back: hm1 = 0.75, vm1 = 0.35 on the first segment.
  p.Click("bCalcular");
  EXPECT_EQ(TextoTabla(p.C<QTableWidget>("grdavq"), 1, 1), "1.5");
  // (0.2 + 0.5)/2 = 0.35; with a bank velocity of 0 it would be 0.25.
  EXPECT_EQ(TextoTabla(p.C<QTableWidget>("grdavq"), 1, 2), "0.35");
}

// Largest series: 1550 stations on the Thiessen screen (calculation, then
// report) and the longest section the gauging screen computes.
TEST_F(Precipitacion, DISABLED_TiemposConLaSerieMayor) {
  // The DISABLED_ prefix keeps this test out of normal runs, since its limits depend on the speed
  // of the machine. It has to be asked for explicitly.
  PantallaAbierta<frmThiessen> t("frmThiessen");
  std::vector<std::vector<QString>> filas;
  // Rainfall runs from 10 to 59 and areas from 1 to 7, so no row is refused and the whole series
  // is computed.
  for (int i = 0; i < 1550; ++i) filas.push_back({QString::number(10 + i % 50), QString::number(1 + i % 7)});
  Filas(t.w->Grid(), filas);
  QElapsedTimer reloj;
  reloj.start();
  t.C<QPushButton>("bCalcular")->click();
  // restart() returns the elapsed milliseconds and starts again from zero, so each reading covers
  // just the step before it.
  const qint64 calculo = reloj.restart();
  t.C<QPushButton>("bReporte")->click();
  const qint64 reporte = reloj.restart();
  PantallaAbierta<frmAforoCorren> a("frmAforoCorren");
  Filas(a.w->Grid(), std::vector<std::vector<QString>>(49, {"1.5", "2", "0.8"}));
  // The value is thrown away: it holds the time spent opening the second screen and loading its
  // rows.
  reloj.restart();
  a.C<QPushButton>("bCalcular")->click();
  const qint64 aforo = reloj.restart();
  a.C<QPushButton>("bGraficar")->click();
  // Painting is done from the event loop, so the events are handled before the clock is read;
  // otherwise the drawing would not be counted.
  QApplication::processEvents();
  const qint64 grafico = reloj.restart();
  std::printf("Thiessen 1550: cálculo %lld ms, reporte %lld ms; aforo 49: cálculo %lld ms, gráfico %lld ms\n",
              static_cast<long long>(calculo), static_cast<long long>(reporte), static_cast<long long>(aforo),
              static_cast<long long>(grafico));
  EXPECT_LT(calculo, 50);
  EXPECT_LT(reporte, 150);
  EXPECT_LT(aforo, 50);
  EXPECT_LT(grafico, 100);
}
