// The two AR(1) screens driven as a user would, with the uniform source
// fixed: a series typed or loaded, "Calc&ular", "&Graficar", "&Reporte",
// "&Limpiar", the ".X" save and "Crear Excel" (the desktop replaced, the
// workbook read back with the program's own reader and with Python's
// openpyxl). Expected figures come from an independent Python
// re-computation of the model.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <charconv>

#include "Ayudantes.h"
#include "app/comun/TablasResultados.h"
#include "core/datafiles/HojaCalculo.h"
#include "app/grid/GridIngreso.h"
#include "app/plataforma/Escritorio.h"
#include "app/plataforma/Grafico.h"
#include "app/plataforma/Twips.h"
#include "app/regression/frmAutoregresivo.h"
#include "core/shell/Compartido.h"

using namespace pluvi;

namespace {

// u_j = ((7919 j mod 1000) + 0.5) / 1000, the source of the reference figures.
FuenteUniforme FuenteFija() {
  // The counter is shared, so a copy of the source goes on from the same place instead of starting
  // again. The first values are 0.0005, 0.9195 and 0.8385; 0 and 1 never come out, and the
  // sequence repeats after 1000 draws. The int product holds for 271,181 draws.
  auto j = std::make_shared<int>(0);
  return [j] { return static_cast<float>(((*j)++ * 7919 % 1000 + 0.5) / 1000.0); };
}

// Eight positive values that add up to 103, so the mean is 12.875. They meet the rules of the
// calculation (four or more, above zero, not all equal), and the refusal cases break one rule at a
// time.
const QStringList kOcho = {"12.5", "14.1", "9.8", "16.2", "11.0", "13.7", "15.3", "10.4"};

// Opens one of the two AR(1) screens by name and fixes the random source before any calculation,
// so that the generated figures can be compared with constants. Both screens share the type
// PantallaAutoregresiva, which is why one fixture serves them.
struct Ventana : pruebas::PantallaAbierta<PantallaAutoregresiva> {
  // As a member it is built after the base has opened the screen and destroyed before the base
  // goes, so it records what happens between the two.
  pruebas::RegistroMensajes mensajes;
  explicit Ventana(const char* nombre = "frmAutoregresivo") : PantallaAbierta(QString::fromLatin1(nombre)) {
    PantallaAutoregresiva::FijarFuente(FuenteFija());
  }
  // The source belongs to the class, not to one window, so it would stay fixed for later windows
  // if it were not taken away here.
  ~Ventana() { PantallaAutoregresiva::FijarFuente({}); }
  void Serie(const QStringList& v) {
    std::vector<std::vector<QString>> filas;
    for (const auto& t : v) filas.push_back({t});
    w->Grid()->CargarFilas(filas);
  }
  QString Caja(const char* nombre) const { return C<QLineEdit>(nombre)->text(); }
  // Row 1 is the first generated value; column 0 holds its number and column 1 the value. Rows
  // past the last value read as empty text.
  QString Generada(int fila, int col) const { return TextoTabla(C<QTableWidget>("grdGenerada"), fila, col); }
  // Writes N directly, without the key filter, so a test can also pass text that is not a number.
  // The random source is not started again: a second call in the same window goes on with the next
  // draws.
  void Calcular(const QString& N) {
    C<QLineEdit>("txtNgen")->setText(N);
    Click("bCalcular");
  }
};

}  // namespace

TEST(AutoregresivoVentana, OpensWithItsTabsBoxesAndEmptyGeneratedGrid) {
  for (const char* nombre : {"frmAutoregresivo", "frmAutoregTrans"}) {
    Ventana p(nombre);
    auto* tab = p.C<QTabWidget>("SSTab1");
    ASSERT_EQ(tab->count(), 2);
    EXPECT_EQ(tab->tabText(0), QString::fromUtf8("Generar serie sintética"));
    EXPECT_EQ(tab->tabText(1), QStringLiteral("Graficar series"));
    for (const char* c : {"txtNgen", "txtMedia", "txtVarianza", "txtDesviacion", "txtCVar", "txtSesgo", "txtCurtosis",
                          "txtMediag", "txtVarianzag", "txtDesviaciong", "txtCvarg", "txtSesgog", "txtCurtosisg",
                          "txtc0", "txtc1", "txtro1", "txts2e"})
      EXPECT_TRUE(p.Caja(c).isEmpty()) << c;
    auto* g = p.C<QTableWidget>("grdGenerada");
    // The rows exist from the start, more than the 2950 values that may be generated, so a
    // calculation fills and empties cells.
    EXPECT_EQ(g->rowCount(), 3000);
    EXPECT_EQ(g->horizontalHeaderItem(0)->text(), QString::fromUtf8("N°"));
    EXPECT_EQ(g->horizontalHeaderItem(1)->text(), QStringLiteral("X"));
    EXPECT_EQ(p.C<QPushButton>("bCargarExcel")->text(), QStringLiteral("Cargar &Excel"));
    EXPECT_EQ(p.C<QPushButton>("bCrearExcel")->text(), QStringLiteral("Crear Excel"));
    // The graphs stay hidden until they are drawn.
    EXPECT_FALSE(p.C("Graph1")->isVisible());
    EXPECT_FALSE(p.C("Graph2")->isVisible());
    // The window fits a laptop screen.
    QTest::qWait(1);
    EXPECT_LE(p.w->frameGeometry().height(), 700) << nombre;
    EXPECT_LE(p.w->frameGeometry().width(), 1340) << nombre;
  }
}

TEST(AutoregresivoVentana, CalculationShowsStatisticsModelAndGeneratedSeries) {
  Ventana p;
  p.Serie(kOcho);
  p.Calcular("7");
  EXPECT_TRUE(p.mensajes.mensajes.empty()) << p.mensajes.Textos().join("|").toStdString();
  // x̄ 12.875, S² 5.47929, S 2.34079, CV 0.18181, skew 0.03770, kurtosis 3.03350.
  EXPECT_EQ(p.Caja("txtMedia"), "12.8750");
  // The variance divides by n - 1 and c0 by n: 5.47929 · 7 / 8 = 4.79438, the c0 expected below.
  EXPECT_EQ(p.Caja("txtVarianza"), "5.4793");
  EXPECT_EQ(p.Caja("txtDesviacion"), "2.3408");
  EXPECT_EQ(p.Caja("txtCVar"), "0.1818");
  EXPECT_EQ(p.Caja("txtSesgo"), "0.0377");
  EXPECT_EQ(p.Caja("txtCurtosis"), "3.0335");
  // c0 4.794376, c1 -3.279141, ro1 -0.683956, Se 1.707659.
  EXPECT_EQ(p.Caja("txtc0"), "4.7944");
  EXPECT_EQ(p.Caja("txtc1"), "-3.2791");
  // ro1 is c1 / c0 = -3.279141 / 4.794376 = -0.68396.
  EXPECT_EQ(p.Caja("txtro1"), "-0.6840");
  // This box shows a standard error, not its square: the root of S²·(1 - ro1²) = 5.47929 ·
  // 0.532204 = 2.9161 is 1.7077.
  EXPECT_EQ(p.Caja("txts2e"), "1.7077");
  // The number of the row is written with a space before it.
  EXPECT_EQ(p.Generada(1, 0), " 1");
  EXPECT_EQ(p.Generada(1, 1), "13.3678");
  EXPECT_EQ(p.Generada(7, 0), " 7");
  EXPECT_EQ(p.Generada(7, 1), "11.2846");
  EXPECT_EQ(p.Generada(8, 1), "");
  // Generated mean 12.360731, variance 0.603098.
  EXPECT_EQ(p.Caja("txtMediag"), "12.3607");
  EXPECT_EQ(p.Caja("txtVarianzag"), "0.6031");
  EXPECT_TRUE(p.w->Estado().Calculado);

  // A second calculation with fewer values empties the rows past its N.
  p.Calcular("5");
  // Just presence and absence are checked, because the source has moved on and the five values
  // differ from the first run's. Rows 6 and 7 still held values of that run.
  EXPECT_NE(p.Generada(5, 1), "");
  EXPECT_EQ(p.Generada(6, 0), "");
  EXPECT_EQ(p.Generada(7, 1), "");
  EXPECT_EQ(p.w->Estado().NumGenerados, 5);
}

TEST(AutoregresivoVentana, LogScreenModelsTheLogarithmsAndGivesValuesOfAtLeastOne) {
  Ventana p("frmAutoregTrans");
  p.Serie(kOcho);
  p.Calcular("7");
  ASSERT_TRUE(p.mensajes.mensajes.empty());
  EXPECT_EQ(p.Caja("txtMedia"), "12.8750");  // statistics of X itself
  EXPECT_EQ(p.Caja("txtro1"), "-0.6731");    // model of log10 X
  // A new window starts the source at its first draw, so the difference from the 13.3678 of the
  // plain screen comes from the model and not from other random numbers.
  EXPECT_EQ(p.Generada(1, 1), "13.2133");
  // Twips are 1/1440 of an inch, so the width in pixels depends on the screen: 1200 twips are 80
  // pixels at 96 dots per inch.
  EXPECT_EQ(p.C<QTableWidget>("grdGenerada")->columnWidth(1), TwipsAPixeles(1200, p.w));
}

TEST(AutoregresivoVentana, RefusalsWriteNothingAndNoOldResultStays) {
  Ventana p;
  struct Caso {
    QStringList serie;
    QString N;
    QString texto;
  };
  // Each case breaks one rule: no N, a value of zero, three values where four are needed, N one
  // above its limit of 2950, and a constant series. The last has c0 = 0, so ro1 = c1 / c0 does not
  // exist.
  const Caso casos[] = {
      {kOcho, "", QString::fromUtf8("Para generar la serie sintética debe ingresar el número de años a generar")},
      {{"3", "0", "5", "6"}, "10", QStringLiteral("Revisar que los valores ingresados deben ser mayores que 0")},
      {{"3", "4", "5"}, "10", QString::fromUtf8("Para el cálculo de los parámetros se requieren por lo menos cuatro datos")},
      {kOcho, "2951", QString::fromUtf8("El número de datos a generar debe estar entre 4 y 2950")},
      {{"5", "5", "5", "5", "5"}, "10", QString::fromUtf8("Todos los valores de la serie histórica son iguales: no se puede ajustar el modelo AR(1)")},
  };
  // Each case begins with a good calculation in the same window, so there are results that could
  // wrongly survive the refusal.
  for (const Caso& c : casos) {
    p.Serie(kOcho);
    p.Calcular("7");
    // If these were empty already, finding them empty after the refusal would prove nothing.
    ASSERT_FALSE(p.Caja("txtMedia").isEmpty());
    ASSERT_FALSE(p.Generada(1, 1).isEmpty());
    p.mensajes.mensajes.clear();
    p.Serie(c.serie);
    p.Calcular(c.N);
    // Exactly one message: the first broken rule ends the calculation. It is an assertion because
    // the next line reads that message.
    ASSERT_EQ(p.mensajes.mensajes.size(), 1u) << c.texto.toStdString();
    EXPECT_EQ(p.mensajes.mensajes[0].texto, c.texto);
    // The new inputs cleared the former results; the refusal wrote none.
    EXPECT_EQ(p.Caja("txtMedia"), "");
    EXPECT_EQ(p.Generada(1, 1), "");
    EXPECT_FALSE(p.w->Estado().Calculado);
  }
  // A number of years that is not one number is refused naming its box.
  p.mensajes.mensajes.clear();
  // The series is good again, so the lone point given as N is the one thing to refuse.
  p.Serie(kOcho);
  p.Calcular(".");
  ASSERT_EQ(p.mensajes.mensajes.size(), 1u);
  EXPECT_TRUE(p.mensajes.mensajes[0].texto.endsWith(
      QString::fromUtf8(": Valor no válido: escriba un número con punto decimal, por ejemplo 312.5")))
      << p.mensajes.mensajes[0].texto.toStdString();
  // The value refusal carries the program's title and no icon.
  p.mensajes.mensajes.clear();
  p.Serie({"3", "-1", "5", "6"});
  p.Calcular("10");
  ASSERT_EQ(p.mensajes.mensajes.size(), 1u);
  EXPECT_EQ(p.mensajes.mensajes[0].titulo, QStringLiteral("Pluvinora"));
  EXPECT_EQ(p.mensajes.mensajes[0].icono, QMessageBox::NoIcon);
}

TEST(AutoregresivoVentana, NumberBoxTakesDigitsAndOnePointAndEnterGoesToCalculate) {
  Ventana p;
  // QApplication::focusWidget(), used at the end, knows a widget only while its window is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(p.w));
  auto* t = p.C<QLineEdit>("txtNgen");
  t->setFocus();
  // Return in the empty box asks for the number of values.
  QTest::keyClick(t, Qt::Key_Return);
  ASSERT_EQ(p.mensajes.mensajes.size(), 1u);
  EXPECT_EQ(p.mensajes.mensajes[0].texto, QStringLiteral("Ingresar el número de datos a generar"));
  // The digits and the first point are kept; the letter, the minus sign, the second point and the
  // comma are dropped, which leaves 12.50.
  QTest::keyClicks(t, "1a2.-5.0,");
  EXPECT_EQ(t->text(), "12.50");
  QTest::keyClick(t, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), p.C<QPushButton>("bCalcular"));
}

TEST(AutoregresivoVentana, GraphRefusesBeforeCalculatingThenDrawsBothSeries) {
  Ventana p;
  p.Serie(kOcho);
  // A series in the grid is not enough: without a calculation there is nothing generated to draw.
  p.Click("bGraficar");
  ASSERT_EQ(p.mensajes.mensajes.size(), 1u);
  EXPECT_EQ(p.mensajes.mensajes[0].texto, QStringLiteral("Efectuar cálculos antes de graficar"));
  EXPECT_EQ(p.mensajes.mensajes[0].icono, QMessageBox::Critical);
  p.Calcular("20");
  // Goes to the graph tab first, since drawing is not relied on to change the tab.
  p.C<QTabWidget>("SSTab1")->setCurrentIndex(1);
  p.Click("bGraficar");
  auto* g1 = p.C<Grafico>("Graph1");
  auto* g2 = p.C<Grafico>("Graph2");
  ASSERT_TRUE(g1->Dibujado());
  ASSERT_TRUE(g2->Dibujado());
  EXPECT_EQ(g1->NumPuntos(), 8);
  // The series is kept in single precision, where 9.8 becomes about 9.80000019; compared with the
  // double 9.8 this would fail.
  EXPECT_EQ(*g1->Valor(1, 3), static_cast<double>(9.8f));
  EXPECT_EQ(g2->NumPuntos(), 20);
  EXPECT_EQ(g2->ColorFondo(), 11);
  // "&Limpiar" clears everything and the flag: the graph refuses again.
  p.Click("bLimpiar");
  EXPECT_FALSE(g1->isVisible());
  EXPECT_EQ(p.Generada(1, 1), "");
  EXPECT_EQ(p.w->Grid()->NumDatos(), 0);
  p.mensajes.mensajes.clear();
  // With its own message list emptied just before, the one message shows that clearing also
  // withdrew the permission to draw.
  p.Click("bGraficar");
  EXPECT_EQ(p.mensajes.mensajes.size(), 1u);
}

TEST(AutoregresivoVentana, ValueTypedWithoutEnterIsInTheCalculation) {
  Ventana p;
  p.Serie(kOcho);
  ASSERT_TRUE(QTest::qWaitForWindowActive(p.w));
  GridIngreso* g = p.w->Grid();
  g->grdt()->setFocus();
  // Row 3 of the single data column holds 9.8, the value to be typed over.
  g->SetRow(3);
  g->SetCol(1);
  // Each key goes where the focus is (the first one opens the editor); 9.8
  // becomes 20, and no Enter follows.
  for (QChar c : QStringLiteral("20")) QTest::keyClicks(QApplication::focusWidget(), QString(c));
  // The editor is still open, so the 20 has not been confirmed yet. The test needs this state;
  // with the editor closed it would check an ordinary entry.
  ASSERT_TRUE(g->EditorAbierto());
  // setText does not move the focus, so the editor is left as it is until the button is pressed.
  p.C<QLineEdit>("txtNgen")->setText("7");
  // A real mouse click reaches the button as a user's would, with the edit still pending.
  QTest::mouseClick(p.C<QPushButton>("bCalcular"), Qt::LeftButton);
  // The typed value replaces the third one; a count of 9 would mean it had been added.
  EXPECT_EQ(p.w->Estado().NumValores, 8);
  EXPECT_EQ(p.Caja("txtMedia"), "14.1500");  // (103 - 9.8 + 20) / 8
}

TEST(AutoregresivoVentana, ReportListsBothSeriesAndTheResults) {
  Ventana p;
  p.Serie(kOcho);
  p.Calcular("7");
  p.Click("bReporte");
  const QString t = pruebas::TextoReporteActivo();
  EXPECT_TRUE(t.contains(QString::fromUtf8("Serie de datos históricos X:\n") + QString(45, '-') +
                         QString::fromUtf8("\n N°\t\t X\t\t\n") + QString(45, '-') + "\n 1\t\t12.5\t\t\n"));
  // The spacing is compared exactly, with two spaces before the mean and one before the variance.
  EXPECT_TRUE(t.contains("Media =  12.8750\nVarianza = 5.4793\n"));
  EXPECT_TRUE(t.contains("ro1 = -0.6840\nSe = 1.7077\n"));
  // The closing rule comes right after row 7, so no empty rows of the grid are listed.
  EXPECT_TRUE(t.contains(" 7\t\t11.2846\t\t\n" + QString(50, '-')));
  EXPECT_TRUE(t.contains(QString::fromUtf8("Parámetros estadísticos serie generada:\n") + QString(60, '-') +
                         "\nMedia =  12.3607\n"));
  // After the report this shared count is that of the generated values, 7, and not the 8 of the
  // historical series.
  EXPECT_EQ(NumDatos, 7);
}

TEST(AutoregresivoVentana, SaveRefusesANonPositiveValueAndLoadClearsTheResults) {
  QTemporaryDir dir;
  Ventana p;
  const QString ruta = dir.filePath("serie.X");
  {
    // The file name is prepared although the save is to be refused, so a missing file below is due
    // to the zero in the series and not to a dialog without an answer.
    pruebas::RespuestasDialogo d({ruta});
    p.Serie({"3", "4", "0", "6"});
    p.Click("bCrear");
  }
  EXPECT_EQ(p.mensajes.Textos(), QStringList{"Revisar que los valores ingresados deben ser mayores que 0"});
  EXPECT_FALSE(QFile::exists(ruta));
  {
    pruebas::RespuestasDialogo d({ruta});
    p.Serie(kOcho);
    p.Click("bCrear");
  }
  ASSERT_TRUE(QFile::exists(ruta));
  // Eight values of four bytes each: single precision with nothing else in the file, so there is
  // no stored count for the load to read.
  EXPECT_EQ(QFile(ruta).size(), 32);
  p.Calcular("7");
  // Needed for the focus check after the load.
  ASSERT_TRUE(QTest::qWaitForWindowActive(p.w));
  {
    pruebas::RespuestasDialogo d({ruta});
    p.Click("bAccesar");
  }
  EXPECT_EQ(p.w->Grid()->NumDatos(), 8);
  // Single precision turns 9.8 into about 9.80000019, yet the grid must show the value as it was
  // typed.
  EXPECT_EQ(p.w->Grid()->TextMatrix(3, 1), "9.8");
  EXPECT_EQ(p.Caja("txtMedia"), "");
  EXPECT_EQ(p.Caja("txtNgen"), "");
  EXPECT_EQ(p.Generada(1, 1), "");
  EXPECT_EQ(QApplication::focusWidget(), p.C<QLineEdit>("txtNgen"));
  EXPECT_FALSE(p.w->Estado().Calculado);  // a load clears the flag with the results
}

TEST(AutoregresivoVentana, ExportWritesColumnAAndOpensItWithTheDesktop) {
  Ventana p;
  QStringList abiertos;
  bool acepta = true;
  // The handler stands in for the desktop: it notes each path and answers with acepta, which the
  // test changes later. It refers to local variables, so it has to be removed before they go.
  FijarManejadorEscritorio([&](const QString& ruta) {
    abiertos << ruta;
    return acepta;
  });
  p.Serie(kOcho);
  p.Calcular("100");
  p.Click("bCrearExcel");
  ASSERT_EQ(abiertos.size(), 1);
  EXPECT_TRUE(p.mensajes.mensajes.empty());
  OpcionesHoja op;
  // Column B is read as well, so that it can be found empty.
  op.columnas = 2;
  const HojaLeida h = LeerPrimeraHoja(abiertos[0].toStdString(), op);
  ASSERT_TRUE(h.Bien());
  // One row per value: the series starts in row 1, without a heading.
  ASSERT_EQ(h.filas.size(), 100u);
  for (int i = 1; i <= 100; ++i) {
    const CeldaHoja& c = h.Celda(static_cast<std::size_t>(i), 1);
    ASSERT_EQ(c.tipo, CeldaHoja::Tipo::Numero) << i;
    // The cell holds the number as the grid shows it, with its four decimals, so the comparison
    // can be exact.
    EXPECT_EQ(c.numero, p.Generada(i, 1).toDouble()) << i;
    EXPECT_TRUE(h.Celda(static_cast<std::size_t>(i), 2).EsVacia());
  }
  // A second reader (Debian's python3-openpyxl) finds the same numbers: the
  // workbook is written the same under any locale of the user's (this test
  // also runs under es_ES.UTF-8, whose decimal comma the C library would
  // otherwise write).
  QProcess python;
  // The script prints the type and the repr of each cell in column A. The path goes in as an
  // argument, not inside the script, so its characters need no quoting.
  python.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral("-c"),
                QStringLiteral("import sys, openpyxl\n"
                               "for c in openpyxl.load_workbook(sys.argv[1]).worksheets[0]['A']:\n"
                               "    print(type(c.value).__name__, repr(c.value))\n"),
                abiertos[0]});
  ASSERT_TRUE(python.waitForFinished(60000));
  // A missing openpyxl also ends here, and Python's own error text is shown with the failure.
  ASSERT_EQ(python.exitCode(), 0) << "python3-openpyxl: " << python.readAllStandardError().toStdString();
  // Without trimmed() the last line break would give a 101st, empty line.
  const QList<QByteArray> lineas = python.readAllStandardOutput().trimmed().split('\n');
  ASSERT_EQ(lineas.size(), 100);
  for (int i = 1; i <= 100; ++i) {
    const QList<QByteArray> partes = lineas[i - 1].split(' ');
    ASSERT_EQ(partes.size(), 2) << i;
    // openpyxl gives an int for a number written without decimals, so both types are right; a str
    // would mean the cell was written as text.
    EXPECT_TRUE(partes[0] == "float" || partes[0] == "int") << i << " " << partes[0].toStdString();
    double v = 0;
    // from_chars ignores the locale, and the check on r.ptr demands that the whole text is a
    // number. Python's repr is enough to recover the same double.
    const auto r = std::from_chars(partes[1].constData(), partes[1].constData() + partes[1].size(), v);
    ASSERT_TRUE(r.ec == std::errc() && r.ptr == partes[1].constData() + partes[1].size()) << partes[1].toStdString();
    EXPECT_EQ(v, p.Generada(i, 1).toDouble()) << i;
  }
  // Kept to see that an export nobody opens leaves the results on the screen.
  const QString media = p.Caja("txtMedia");

  // No program takes it: the user is told where it is. Each press makes a
  // workbook of its own.
  acepta = false;
  p.Click("bCrearExcel");
  // The desktop is asked this time too; its refusal comes after the workbook has been made.
  ASSERT_EQ(abiertos.size(), 2);
  EXPECT_NE(abiertos[1], abiertos[0]);
  ASSERT_EQ(p.mensajes.mensajes.size(), 1u);
  EXPECT_TRUE(p.mensajes.mensajes[0].texto.contains(QDir::toNativeSeparators(abiertos[1])));
  EXPECT_EQ(p.Caja("txtMedia"), media);
  // Removes the handler while the variables it refers to still exist.
  FijarManejadorEscritorio({});
  // The workbooks outlast the export, so the test deletes both.
  for (const QString& a : abiertos) QFile::remove(a);
}

TEST(AutoregresivoVentana, DISABLED_LargestSeriesSpeed) {
  Ventana p;
  QStringList v;
  // The values run from 10 to 32, so none is refused and the series is the same in every run.
  for (int i = 0; i < 3000; ++i) v << QString::number(10 + (i * 37) % 23);
  p.Serie(v);
  QElapsedTimer t;
  t.start();
  // 2950 is the largest N accepted; 2951 is refused.
  p.Calcular("2950");
  const qint64 calculo = t.restart();
  p.C<QTabWidget>("SSTab1")->setCurrentIndex(1);
  p.Click("bGraficar");
  QApplication::processEvents();
  const qint64 grafico = t.restart();
  p.Click("bReporte");  // the first one also opens the report window
  QApplication::processEvents();
  // Drops the time of the first report, so the figure printed is that of the second.
  t.restart();
  p.Click("bReporte");
  QApplication::processEvents();
  const qint64 reporte = t.elapsed();
  std::printf("calculo %lld ms, grafico %lld ms, reporte %lld ms\n", static_cast<long long>(calculo),
              static_cast<long long>(grafico), static_cast<long long>(reporte));
}
