// The Dyck-Peschke and Bell intensity screens driven end to end: series or
// P24,10 in, result grids, fit, intensity tools, clearing and report.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "PrecipitacionComun.h"
#include "app/grid/GridIngreso.h"
#include "app/plataforma/Grafico.h"
#include "app/precipitation/frmBell.h"
#include "app/precipitation/frmDyckPeschkeImax.h"

using namespace pluvi;
using pruebas::CeldaTabla;

namespace {

// Opens the Dyck-Peschke screen for the life of the object. Results depend on the data loaded: a
// new series clears the tables and the fit, and bCalcular has to be pressed again.
struct Dyck : pruebas::PantallaAbierta<frmDyckPeschkeImax> {
  Dyck() : PantallaAbierta(QStringLiteral("frmDyckPeschkeImax")) {}
  // The grid has one data column, so each value becomes a row of its own. An empty list leaves the
  // grid without data.
  void Serie(const QStringList& x) {
    std::vector<std::vector<QString>> filas;
    for (const QString& t : x) filas.push_back({t});
    w->Grid()->CargarFilas(filas);
  }
};

// The Bell screen works in two steps. Setting P24,10 clears what came from the former value,
// bContinuar derives the 60-minute rainfall from it, and bCalcular needs that rainfall. P24() does
// the first step and leaves the second to the test.
struct Bell_ : pruebas::PantallaAbierta<frmBell> {
  Bell_() : PantallaAbierta(QStringLiteral("frmBell")) {}
  void P24(const QString& v) {
    C<QLineEdit>("txtP2410")->setText(v);
    Click("bContinuar");
  }
};

}  // namespace

TEST(DyckPeschkeImax, SeriesGivesTablesFitAndTools) {
  pruebas::RegistroMensajes m;
  // Declared after the message recorder and so destroyed before it: a message shown while the
  // screen closes would still be recorded.
  Dyck p;
  EXPECT_EQ(p.C<QPushButton>("bCargarExcel")->text(), "Excel");
  p.Serie({"100", "80", "120", "95", "60"});
  p.Click("bCalcular");
  ASSERT_TRUE(m.mensajes.empty()) << m.Textos().join("|").toStdString();
  // By hand: 100·(D/1440)^0.25 and 60·P/D; T = (5 + 1)/r.
  const QStringList lluvia = {"100", "34.33", "37.99", "45.18", "53.73", "59.46", "63.89"};
  // Column 0 is the order number, where the rainfall table has P24. The others follow from D = 20,
  // 30, 60, 120, 180 and 240 min: 60·34.33/20 = 102.99, and at 60 min both tables agree on 45.18.
  const QStringList intensidad = {" 1", "102.99", "75.98", "45.18", "26.86", "19.82", "15.97"};
  for (int c = 0; c < 7; ++c) {
    EXPECT_EQ(CeldaTabla(p.w, "grdDuracion", 1, c), lluvia[c]);
    EXPECT_EQ(CeldaTabla(p.w, "grdImax", 1, c), intensidad[c]);
  }
  // This table is sorted from largest to smallest. With five years the first row has T = 6/1 =
  // 6.00 and the last 6/5 = 1.20, and 120, third in the series, comes first.
  EXPECT_EQ(CeldaTabla(p.w, "grdImaxOrdT", 1, 0), "6.00");
  EXPECT_EQ(CeldaTabla(p.w, "grdImaxOrdT", 1, 1), "123.59");  // 1.2 × 102.99
  EXPECT_EQ(CeldaTabla(p.w, "grdImaxOrdT", 5, 0), "1.20");
  // numpy.linalg.lstsq on the 30 trios: K = 629.89, m = 0.3779, n = −0.75.
  EXPECT_EQ(CeldaTabla(p.w, "grdecua", 1, 0), QString::fromUtf8("Imáx = 629.8900*T^(0.3779) *D^(-0.7500)"));
  // The correlation coefficient R, which the report prints under that letter.
  EXPECT_EQ(CeldaTabla(p.w, "grdecua", 1, 1), "0.9917");
  p.C<QLineEdit>("txtvT")->setText("10");
  p.C<QLineEdit>("txtvD")->setText("60");
  p.Click("bImax");
  // The design intensity comes from the fitted equation and not from the tables, so T = 10 may lie
  // beyond the longest period of the series, 6 years.
  EXPECT_EQ(p.C<QLineEdit>("txtvI")->text(), "69.75");  // 629.89·10^0.37792·60^−0.75

  // A shorter series leaves no row of the longer one.
  p.Serie({"70", "90", "50"});
  p.Click("bCalcular");
  EXPECT_EQ(CeldaTabla(p.w, "grdImax", 3, 0), " 3");
  // Rows 4 and 5 were filled by the five-year run and have to be blanked, or the old years would
  // seem to belong to this series.
  EXPECT_TRUE(CeldaTabla(p.w, "grdImax", 4, 0).isEmpty());
  EXPECT_TRUE(CeldaTabla(p.w, "grdDuracion", 5, 1).isEmpty());
  // T depends on the length of the series: (3 + 1)/1 = 4.00.
  EXPECT_EQ(CeldaTabla(p.w, "grdImaxOrdT", 1, 0), "4.00");

  // The table, then "&Limpiar": the graph button stays enabled and refuses.
  p.Click("bCalPreviosIDT");
  // The graph is drawn from the intensity table that the click before builds, so the order of the
  // two clicks matters.
  p.Click("bGraficar");
  EXPECT_TRUE(p.C<Grafico>("Graph1")->Dibujado());
  p.Click("bLimpiar");
  EXPECT_TRUE(CeldaTabla(p.w, "grdDuracion", 1, 0).isEmpty());
  EXPECT_TRUE(CeldaTabla(p.w, "grdecua", 1, 0).isEmpty());
  EXPECT_FALSE(p.C<Grafico>("Graph1")->isVisible());
  // On this screen the button stays enabled after clearing and the refusal is a message. The Bell
  // screen disables its button instead.
  EXPECT_TRUE(p.C<QPushButton>("bGraficar")->isEnabled());
  p.Click("bGraficar");
  EXPECT_EQ(m.Textos(), QStringList{"Efectuar cálculos antes de graficar"});
}

TEST(DyckPeschkeImax, UnusableSeriesAreRefusedBeforeAnyGridIsWritten) {
  pruebas::RegistroMensajes m;
  Dyck p;
  p.Serie({"100", "80", "120"});
  p.Click("bCalcular");
  // Proves that a fit exists before the bad series arrive; otherwise the empty cells checked at
  // the end would mean nothing.
  const QString ecuacion = CeldaTabla(p.w, "grdecua", 1, 0);
  ASSERT_FALSE(ecuacion.isEmpty());
  // A single value gives a single return period, 2/1 = 2. With log T constant the fit cannot
  // separate K from m, hence the message about infinite solutions.
  p.Serie({"87.3"});
  p.Click("bCalcular");
  // The fit works on logarithms, and a rainfall of 0 has none. One such value is enough to refuse
  // the whole series.
  p.Serie({"90", "0", "75", "110"});
  p.Click("bCalcular");
  p.Serie({});
  p.Click("bCalcular");
  // Two of the expected texts end in a blank, which belongs to the message; trimming it would
  // break the comparison.
  ASSERT_EQ(m.Textos(), (QStringList{"El sistema que se origina tiene infinitas soluciones",
                                     "Ingresar datos adecuadamente ",
                                     "Ingresar datos adecuadamente "}));
  EXPECT_EQ(m.mensajes[1].titulo, "Mensaje de error");
  // The empty grid: information icon and the screen's error title.
  EXPECT_EQ(m.mensajes[2].titulo, "Mensaje de error");
  EXPECT_EQ(m.mensajes[2].icono, QMessageBox::Information);
  // The other series cleared the three-year run's tables and fit, and the
  // refusals wrote none: no table is left to compute from it.
  EXPECT_TRUE(CeldaTabla(p.w, "grdDuracion", 1, 0).isEmpty());
  EXPECT_TRUE(CeldaTabla(p.w, "grdecua", 1, 0).isEmpty());
  p.Click("bCalPreviosIDT");
  ASSERT_EQ(m.mensajes.size(), 4u);
  // The step after the calculation refuses too, so no intensity table can be built from a fit that
  // is gone.
  EXPECT_EQ(m.mensajes[3].texto, QString::fromUtf8("Efectuar cálculos antes de realizar cálculos previos"));
}

TEST(DyckPeschkeImax, ReportPrintsSeriesTablesEquationAndIntensityTable) {
  pruebas::RegistroMensajes m;
  Dyck p;
  p.Serie({"100", "80"});
  p.Click("bCalcular");
  p.Click("bReporte");
  const QStringList l = pruebas::LineasReporte(p.w->windowTitle());
  ASSERT_FALSE(l.isEmpty());
  const QString d40(40, '-'), d140(140, '-');
  // The first three lines are skipped and the series block is compared from its title to its first
  // row.
  EXPECT_EQ(l.mid(3, 6), (QStringList{"Serie de datos X:", "", d40, QString::fromUtf8(" N°\t\t X\t\t"), d40,
                                      " 1\t\t100\t\t"}));
  const int a = l.indexOf("Lluvia máxima para diferentes duraciones:");
  // indexOf gives -1 for a missing title, and the lines below index relative to it, so the test
  // has to stop here if it was not found.
  ASSERT_GT(a, 0);
  EXPECT_EQ(l[a + 2], QString(49, ' ') + QString::fromUtf8("Duración"));
  EXPECT_EQ(l[a + 4], QStringLiteral("      P24h  \t      20 min  \t    30 min        60 min          120 min "
                                     "       180 min        240 min    "));
  // 100 is centred with 8 blanks each side, 34.33 with 6.
  EXPECT_TRUE(l[a + 6].startsWith(QString(8, ' ') + "100" + QString(8, ' ') + QString(6, ' ') + "34.33"));
  EXPECT_EQ(l[a + 8], d140);
  EXPECT_TRUE(l.contains(QString::fromUtf8("R : ") + CeldaTabla(p.w, "grdecua", 1, 1)));
  // No design period was typed, so the report leaves an empty place between the two blanks. It
  // still prints the line.
  EXPECT_TRUE(l.contains("Para T:  años"));
  EXPECT_TRUE(l.contains(QString(18 * 5, ' ')));  // an intensity-table row before the table
  EXPECT_TRUE(m.mensajes.empty());
  // Closes the report window so that it is not left open for the tests that follow.
  pruebas::CerrarReporte();
}

TEST(DyckPeschkeImax, SaveAndLoadTheSeries) {
  pruebas::RegistroMensajes m;
  QTemporaryDir dir;
  const QString ruta = dir.filePath("serie.X");
  Dyck p;
  p.Serie({"100", "80", "120"});
  p.Click("bCalcular");
  {
    // Two answers, taken in order: the save uses the first and the load the second, both for the
    // same file.
    pruebas::RespuestasDialogo d({ruta, ruta});
    p.Click("bCrear");
    p.Click("bAccesar");
  }
  EXPECT_TRUE(m.mensajes.empty()) << m.Textos().join("|").toStdString();
  EXPECT_EQ(p.w->Grid()->NumDatos(), 3);
  // Loading clears the tables even though the file holds the very series they were computed from.
  EXPECT_TRUE(CeldaTabla(p.w, "grdDuracion", 1, 0).isEmpty());
  EXPECT_TRUE(CeldaTabla(p.w, "grdecua", 1, 0).isEmpty());
  p.Click("bCalcular");
  // The third value comes back in its place, so the file keeps the order of the years.
  EXPECT_EQ(CeldaTabla(p.w, "grdDuracion", 3, 0), "120");
}

TEST(Bell, WorkedExampleThroughTheScreen) {
  pruebas::RegistroMensajes m;
  Bell_ p;
  EXPECT_FALSE(p.C<QPushButton>("bGraficar")->isEnabled());
  p.P24("100");
  // 100·(60/1440)^0.25 = 45.1801, kept with four decimals because the tables are computed from it.
  EXPECT_EQ(p.C<QLineEdit>("txtPD60T10")->text(), "45.1801");
  p.Click("bCalcular");
  ASSERT_TRUE(m.mensajes.empty()) << m.Textos().join("|").toStdString();
  EXPECT_EQ(CeldaTabla(p.w, "grdDuracion", 4, 5), "45.47");
  // Row 1 is T = 100 and column 1 is 5 min. The intensity checked next is this rainfall brought to
  // an hour: 12 times 20.66 before rounding, 247.91.
  EXPECT_EQ(CeldaTabla(p.w, "grdDuracion", 1, 1), "20.66");
  EXPECT_EQ(CeldaTabla(p.w, "grdImax", 1, 1), "247.91");
  EXPECT_EQ(CeldaTabla(p.w, "grdImax", 7, 6), "19.35");
  EXPECT_EQ(CeldaTabla(p.w, "grdImax", 1, 0), "100");
  EXPECT_EQ(CeldaTabla(p.w, "grdecua", 1, 1), "0.9965");
  // A calculation alone is not enough: the button is enabled once the intensity table of the next
  // click exists.
  EXPECT_FALSE(p.C<QPushButton>("bGraficar")->isEnabled());
  p.Click("bCalPreviosIDT");
  EXPECT_EQ(CeldaTabla(p.w, "grdImaxTD", 1, 1), "101.92");
  EXPECT_EQ(CeldaTabla(p.w, "grdImaxTD", 12, 4), "41.20");
  p.C<QLineEdit>("txtvT")->setText("25");
  p.C<QLineEdit>("txtvD")->setText("45");
  p.Click("bImax");
  // Taken from the fitted equation, since neither T = 25 with D = 45 nor its intensity has been
  // entered anywhere else.
  EXPECT_EQ(p.C<QLineEdit>("txtvI")->text(), "61.55");
  ASSERT_TRUE(p.C<QPushButton>("bGraficar")->isEnabled());
  p.Click("bGraficar");
  EXPECT_EQ(p.C<Grafico>("Graph1")->PosicionX(1), 10.0);

  // A new P24,10: every table, the fit, the design intensity and the graph
  // of the former one go; "Calc&ular" gives the new tables.
  p.P24("50");
  EXPECT_TRUE(CeldaTabla(p.w, "grdImaxTD", 1, 1).isEmpty());
  EXPECT_TRUE(p.C<QLineEdit>("txtvI")->text().isEmpty());
  EXPECT_FALSE(p.C<QPushButton>("bGraficar")->isEnabled());
  p.Click("bCalcular");
  EXPECT_FALSE(CeldaTabla(p.w, "grdImax", 1, 1).isEmpty());
  // Bell's rainfall is proportional to the 60-minute one, so half the P24 gives about half the
  // intensity. The old 247.91 would mean that the table had not been recomputed.
  EXPECT_NE(CeldaTabla(p.w, "grdImax", 1, 1), "247.91");

  p.Click("bLimpiar");
  EXPECT_FALSE(p.C<QPushButton>("bGraficar")->isEnabled());
  EXPECT_TRUE(p.C<QLineEdit>("txtP2410")->text().isEmpty());
  EXPECT_TRUE(p.C<QLineEdit>("txtPD60T10")->text().isEmpty());
  EXPECT_TRUE(CeldaTabla(p.w, "grdImax", 1, 1).isEmpty());
  EXPECT_TRUE(m.mensajes.empty());
}

TEST(Bell, RefusalsOfTheTwoSteps) {
  pruebas::RegistroMensajes m;
  Bell_ p;
  p.Click("bContinuar");
  // Set directly and without bContinuar, so there is a P24 but no 60-minute rainfall when the
  // calculation is asked for.
  p.C<QLineEdit>("txtP2410")->setText("80");
  p.Click("bCalcular");  // before "Continuar"
  // The refusal keeps what was typed, selected, for the user to correct.
  EXPECT_EQ(p.C<QLineEdit>("txtP2410")->text(), "80");
  EXPECT_EQ(p.C<QLineEdit>("txtP2410")->selectedText(), "80");
  p.P24("0");
  // Zero passes the first step, which refuses an empty box or a negative value, and it is the
  // second step that rejects the resulting 0.0000 and empties the box.
  EXPECT_EQ(p.C<QLineEdit>("txtPD60T10")->text(), "0.0000");
  p.Click("bCalcular");
  EXPECT_TRUE(p.C<QLineEdit>("txtPD60T10")->text().isEmpty());
  // One message for each of the three refused clicks, in order: no P24, bContinuar skipped, and a
  // 60-minute rainfall of 0.
  ASSERT_EQ(m.Textos(),
            (QStringList{QString::fromUtf8("Ingresar un valor para Pmax24 con periodo de retorno T=10 años"),
                         "Ingresar datos adecuadamente ",
                         QString::fromUtf8("Ingresar un valor de la precipitación para D = 60 min y T = 10 años")}));
  EXPECT_EQ(m.mensajes[0].icono, QMessageBox::NoIcon);
  EXPECT_EQ(m.mensajes[1].titulo, "Mensaje de error");
  EXPECT_TRUE(CeldaTabla(p.w, "grdDuracion", 1, 1).isEmpty());
}

TEST(Bell, NegativeTwentyFourHourRainfallIsRefusedBeforeAnythingIsWritten) {
  pruebas::RegistroMensajes m;
  Bell_ p;
  // The focus check at the end needs an active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(p.w));
  p.P24("100");
  ASSERT_FALSE(p.C<QLineEdit>("txtPD60T10")->text().isEmpty());
  p.P24("-50");
  EXPECT_EQ(m.Textos(),
            QStringList{QString::fromUtf8("La precipitación máxima en 24 horas no puede ser negativa (-50 mm)")});
  // The new P24 cleared P60 of the former one; the refusal wrote none.
  EXPECT_EQ(p.C<QLineEdit>("txtPD60T10")->text(), "");
  // The rejected text stays in its box, with the focus on it, so the user can correct it and need
  // not type it again.
  EXPECT_EQ(p.C<QLineEdit>("txtP2410")->text(), "-50");
  EXPECT_EQ(QApplication::focusWidget(), p.C("txtP2410"));
}

TEST(Bell, ReportBeforeAndAfterTheCalculation) {
  pruebas::RegistroMensajes m;
  Bell_ p;
  // A report may be asked for on an empty screen: it prints its headings with blank places where
  // values would go.
  p.Click("bReporte");
  QStringList l = pruebas::LineasReporte(p.w->windowTitle());
  ASSERT_FALSE(l.isEmpty());
  EXPECT_TRUE(l.contains(QString::fromUtf8("Pmax para 24 hr con T=10 años :    mm")));
  // Each piece with its blanks, joined by hand.
  const QString encabezadoA = QStringLiteral("        T                5 min            10 min            20 min "
                                             "          30 min            60 min            120 min ");
  EXPECT_TRUE(l.contains(encabezadoA));
  // A row of the empty table: seven columns of 18 blanks, one for T and six for the durations.
  EXPECT_TRUE(l.contains(QString(18 * 7, ' ')));
  p.P24("100");
  p.Click("bCalcular");
  p.Click("bReporte");
  // The list is read again after the second click; the one read before still describes the empty
  // report.
  l = pruebas::LineasReporte(p.w->windowTitle());
  EXPECT_TRUE(l.contains(QString::fromUtf8("P con D=60 min y T=10 años :  45.1801 mm")));
  const int b = l.indexOf(QString::fromUtf8("Valores de Imax  para diferentes duraciones (D) y periodos de retorno (T)"));
  ASSERT_GT(b, 0);
  EXPECT_TRUE(l[b + 6].startsWith(QString(8, ' ') + "100" + QString(8, ' ') + QString(6, ' ') + "247.91" +
                                  QString(6, ' ')));
  EXPECT_FALSE(l.contains(QStringLiteral("Se : ")));  // no equation section
  EXPECT_TRUE(m.mensajes.empty());
  pruebas::CerrarReporte();
}

TEST(DyckPeschkeImax, TextLeftInTheCellEditorEntersTheCalculation) {
  pruebas::RegistroMensajes m;
  Dyck p;
  GridIngreso* g = p.w->Grid();
  g->CargarFilas({{"100"}, {"80"}, {"120"}});
  g->grdt()->setFocus();
  g->SetRow(1);
  g->SetCol(1);
  // The first key goes to the grid, which opens the editor and replaces the 100. The rest is typed
  // into the editor, so it holds "200" with the cell not yet confirmed.
  QTest::keyClicks(g->grdt(), "2");
  ASSERT_TRUE(g->EditorAbierto());
  QTest::keyClicks(g->txtt(), "00");
  p.C<QPushButton>("bCalcular")->click();  // as an access key: the editor keeps the focus
  EXPECT_TRUE(m.mensajes.empty());
  // The pending text counts as the first year's value, and 100 is no longer used.
  EXPECT_EQ(CeldaTabla(p.w, "grdDuracion", 1, 0), "200");
  EXPECT_EQ(CeldaTabla(p.w, "grdDuracion", 1, 3), "90.36");  // 200·(60/1440)^0.25
}

TEST(Bell, ANewP24ClearsP60AndEveryResultOfTheFormerOne) {
  pruebas::RegistroMensajes m;
  Bell_ p;
  p.P24("100");
  p.Click("bCalcular");
  ASSERT_EQ(p.C<QLineEdit>("txtPD60T10")->text(), "45.1801");
  ASSERT_FALSE(CeldaTabla(p.w, "grdDuracion", 1, 1).isEmpty());
  // Typed with the decimal comma, which types the point.
  auto* p24 = p.C<QLineEdit>("txtP2410");
  p24->setFocus();
  // With the old text selected, the first key replaces it; otherwise the digits would be added to
  // "100".
  p24->selectAll();
  // Sent as real key presses, because the comma is turned into a point while typing. setText would
  // not pass through that step.
  QTest::keyClicks(p24, "200,5");
  EXPECT_EQ(p24->text(), "200.5");
  // The derived rainfall goes while the user is still typing, before bContinuar, so it is at no
  // time shown beside a P24 it does not belong to.
  EXPECT_TRUE(p.C<QLineEdit>("txtPD60T10")->text().isEmpty());
  for (const char* t : {"grdDuracion", "grdImax", "grdecua"})
    EXPECT_TRUE(CeldaTabla(p.w, t, 1, 1).isEmpty()) << t;
  p.Click("bReporte");
  const QStringList l = pruebas::LineasReporte(p.w->windowTitle());
  EXPECT_TRUE(l.contains(QString::fromUtf8("Pmax para 24 hr con T=10 años :   200.5 mm")));
  // The whole report is searched, since a leftover value could turn up in any of its sections.
  EXPECT_FALSE(l.join('\n').contains("45.1801"));
  // Calculating without "Continuar" is refused: P24 stays.
  p.Click("bCalcular");
  EXPECT_EQ(p24->text(), "200.5");
  // Without a 60-minute rainfall the calculation is refused with the same message as when
  // bContinuar was skipped from the start.
  EXPECT_EQ(m.Textos(), QStringList{"Ingresar datos adecuadamente "});
  pruebas::CerrarReporte();
}
