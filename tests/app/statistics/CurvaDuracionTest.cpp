// The flow-duration screen driven as a user would: flows in the grid,
// "Calc&ular", "&Graficar", the two curve options, "Q=f(P)", "&Limpiar" and
// "&Reporte". Expected figures worked by hand.
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <cstring>

#include "Ayudantes.h"
#include "app/plataforma/Grafico.h"
#include "core/shell/Compartido.h"
#include "app/pantalla/RegistroPantallas.h"
#include "app/shell/frmDocumento.h"
#include "app/shell/frmPadre.h"
#include "app/statistics/frmCurvaDuracion.h"

using namespace pluvi;
using pruebas::Buscar;

namespace {

const QString kPantalla = QStringLiteral("frmCurvaDuracion");

struct Pantalla_ : pruebas::PantallaAbierta<frmCurvaDuracion> {
  Pantalla_() : PantallaAbierta(kPantalla) {}
  void Caudales(const std::vector<QString>& q) {
    std::vector<std::vector<QString>> filas;
    for (const QString& t : q) filas.push_back({t});
    w->Grid()->CargarFilas(filas);
  }
  QString Celda(int fila, int col) const {
    auto* g = C<QTableWidget>("grddis");
    auto* it = g->item(fila - 1, col);
    return it ? it->text() : QString();
  }
  QString Q(const QString& p) {
    C<QLineEdit>("txtxp")->setText(p);
    Click("bQ");
    return C<QLineEdit>("txtxq")->text();
  }
};

const std::vector<QString> kQuince = {"4.2", "3.8", "3.8", "5.1", "6.0", "4.2", "3.1", "2.7",
                                      "2.7", "2.7", "3.5", "4.8", "7.9", "5.1", "3.8"};

QStringList Bloques(const QTextDocument* d) {
  QStringList l;
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) l << b.text();
  return l;
}

}  // namespace

TEST(CurvaDuracion, OpensWithHiddenGraphVisibleChoicesAndEmptyResults) {
  Pantalla_ p;
  EXPECT_EQ(p.w->windowTitle(), QString::fromUtf8("Análisis de frecuencia de caudales, a través de la curva de duración"));
  EXPECT_FALSE(p.C("Graph1")->isVisible());
  EXPECT_TRUE(p.C("fraTipoGrafico")->isVisible());
  // The three axis names stand on the window until a clearing hides them.
  EXPECT_TRUE(p.C("lblQ")->isVisible());
  EXPECT_TRUE(p.C("lblQQm")->isVisible());
  EXPECT_TRUE(p.C("lblPorcentaje")->isVisible());
  EXPECT_FALSE(p.C<QRadioButton>("OptNormal")->isChecked());
  EXPECT_FALSE(p.C<QRadioButton>("OptAdimensional")->isChecked());
  auto* g = p.C<QTableWidget>("grddis");
  QStringList t;
  for (int c = 0; c < g->columnCount(); ++c) t << g->horizontalHeaderItem(c)->text();
  EXPECT_EQ(t, QStringList({QString::fromUtf8("Nº"), "Q ordenado (m3/s)", "Q considerado", "Q adimensional",
                            "Probabilidad Q >="}));
  for (const char* b : {"bCalcular", "bGraficar", "bLimpiar", "bQ", "bCrear", "bAccesar", "bCargarExcel"})
    EXPECT_NE(Buscar<QPushButton>(p.w, b), nullptr) << b;
  EXPECT_EQ(p.C<QPushButton>("bCalcular")->text(), "Calc&ular");
  EXPECT_EQ(p.C<QPushButton>("bQ")->text(), "Q=f(P)");
}

TEST(CurvaDuracion, TheTwoVerticalAxisNamesAtLoadDoNotOverprint) {
  Pantalla_ p;
  QWidget* q = p.C("lblQ");
  QWidget* qqm = p.C("lblQQm");
  ASSERT_TRUE(q->isVisible() && qqm->isVisible());
  const QRect sitio = qqm->geometry().united(q->geometry());
  QWidget* zona = qqm->parentWidget();
  const QImage ambas = zona->grab(sitio).toImage();
  q->hide();
  const QImage sola = zona->grab(sitio).toImage();
  q->show();
  // What shows at that place is one name, not the two texts over each other.
  EXPECT_EQ(ambas, sola);
}

TEST(CurvaDuracion, FifteenFlowsCalculateDrawAndInterpolate) {
  pruebas::RegistroMensajes mensajes;
  Pantalla_ p;
  p.Caudales(kQuince);
  p.Click("bCalcular");
  ASSERT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  EXPECT_EQ(NumDatos, 15);
  // Columns 0 and 1 over all fifteen sorted flows, 2 to 4 over the nine distinct ones.
  EXPECT_EQ(p.Celda(1, 0), "1");
  EXPECT_EQ(p.Celda(1, 1), "7.9");
  EXPECT_EQ(p.Celda(15, 0), "15");
  EXPECT_EQ(p.Celda(15, 1), "2.7");
  EXPECT_EQ(p.Celda(1, 2), "7.9");
  EXPECT_EQ(p.Celda(1, 3), "1.8691");
  EXPECT_EQ(p.Celda(1, 4), "6.67");
  EXPECT_EQ(p.Celda(3, 2), "5.1");
  EXPECT_EQ(p.Celda(3, 4), "26.67");
  EXPECT_EQ(p.Celda(9, 2), "2.7");
  EXPECT_EQ(p.Celda(9, 4), "100.0");
  EXPECT_EQ(p.Celda(10, 2), "");
  EXPECT_EQ(p.w->Estado().M(), 9);
  EXPECT_NEAR(p.w->Estado().Qm, 4.226667, 5e-7);

  EXPECT_EQ(p.Q("10"), "6.95");
  EXPECT_EQ(p.Q("50"), "4.13333333333333");
  EXPECT_EQ(p.Q("100"), "2.7");
  EXPECT_TRUE(mensajes.mensajes.empty());

  p.Click("bGraficar");
  auto* g = p.C<Grafico>("Graph1");
  EXPECT_TRUE(g->isVisible());
  EXPECT_TRUE(p.C<QRadioButton>("OptNormal")->isChecked());
  EXPECT_EQ(g->Titulo(), QString::fromUtf8("Curva de duración"));
  EXPECT_EQ(g->ColorFondo(), 11);
  EXPECT_TRUE(g->Borde());
  const QList<QPointF> normal = g->PuntosDibujados(1);
  ASSERT_EQ(normal.size(), 9);
  EXPECT_NEAR(normal[0].x(), 100.0 / 15.0, 1e-12);
  EXPECT_DOUBLE_EQ(normal[0].y(), 7.9);
  EXPECT_DOUBLE_EQ(normal[8].x(), 100.0);
  EXPECT_DOUBLE_EQ(normal[8].y(), 2.7);
  EXPECT_TRUE(p.C("lblQ")->isVisible());
  EXPECT_FALSE(p.C("lblQQm")->isVisible());
  EXPECT_TRUE(p.C("fraTipoGrafico")->isVisible());

  p.Click("OptAdimensional");
  EXPECT_EQ(g->Titulo(), QString::fromUtf8("Curva de duración adimencional"));
  const QList<QPointF> adim = g->PuntosDibujados(1);
  ASSERT_EQ(adim.size(), 9);
  EXPECT_NEAR(adim[0].y(), 7.9 / (63.4 / 15.0), 1e-12);
  EXPECT_FALSE(p.C("lblQ")->isVisible());
  EXPECT_TRUE(p.C("lblQQm")->isVisible());
  EXPECT_TRUE(mensajes.mensajes.empty());
}

TEST(CurvaDuracion, SevenFlowsWithTiesAndTheirDesignFlows) {
  pruebas::RegistroMensajes mensajes;
  Pantalla_ p;
  p.Caudales({"5", "3", "3", "2", "1", "1", "1"});
  p.Click("bCalcular");
  const char* qc[] = {"5.0", "3.0", "2.0", "1.0"};
  const char* qa[] = {"2.1875", "1.3125", "0.875", "0.4375"};
  const char* pr[] = {"14.29", "42.86", "57.14", "100.0"};
  for (int m = 1; m <= 4; ++m) {
    EXPECT_EQ(p.Celda(m, 2), qc[m - 1]);
    EXPECT_EQ(p.Celda(m, 3), qa[m - 1]);
    EXPECT_EQ(p.Celda(m, 4), pr[m - 1]);
  }
  EXPECT_EQ(p.Celda(7, 1), "1.0");
  EXPECT_EQ(p.Celda(5, 2), "");
  EXPECT_EQ(p.Q("50"), "2.5");
  EXPECT_EQ(p.Q("75"), "1.58333333333333");
  EXPECT_EQ(p.Q("20"), "4.6");
  EXPECT_EQ(p.Q("100"), "1");
  EXPECT_TRUE(mensajes.mensajes.empty());
}

TEST(CurvaDuracion, DesignFlowRefusals) {
  pruebas::RegistroMensajes mensajes;
  Pantalla_ p;
  const QString texto = "Ingresar un valor adecuado para la probabilidad";
  const QString sinCurva = QString::fromUtf8("Efectuar cálculos antes de evaluar caudal de diseño");
  // No calculation stands yet: the user is asked for it, whatever P says.
  for (const char* pr : {"50", ""}) {
    EXPECT_EQ(p.Q(pr), "");
    ASSERT_EQ(mensajes.mensajes.size(), 1u) << pr;
    EXPECT_EQ(mensajes.mensajes[0].texto, sinCurva);
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Mensaje de Error");
    mensajes.mensajes.clear();
  }
  p.Caudales({"5", "3", "3", "2", "1", "1", "1"});
  p.Click("bCalcular");
  mensajes.mensajes.clear();
  for (const char* mal : {"", "0", "100.5", "10"}) {  // 10 lies below P(1) = 14.29
    p.C<QLineEdit>("txtxq")->setText("x");
    p.C<QLineEdit>("txtxp")->setText(mal);
    p.Click("bQ");
    ASSERT_EQ(mensajes.mensajes.size(), 1u) << mal;
    EXPECT_EQ(mensajes.mensajes[0].texto, texto);
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Error de ingreso de dato");
    EXPECT_EQ(mensajes.mensajes[0].icono, QMessageBox::Information);
    // The typed P stays for the user to correct.
    EXPECT_EQ(p.C<QLineEdit>("txtxp")->text(), QString::fromLatin1(mal)) << mal;
    mensajes.mensajes.clear();
  }
  // After "&Limpiar" the kept curve no longer answers.
  p.Click("bLimpiar");
  p.C<QLineEdit>("txtxp")->setText("50");
  p.Click("bQ");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, sinCurva);
  EXPECT_EQ(p.C<QLineEdit>("txtxq")->text(), "");
}

TEST(CurvaDuracion, ProbabilityBoxTakesDigitsAndOnePoint) {
  Pantalla_ p;
  auto* t = p.C<QLineEdit>("txtxp");
  t->setFocus();
  QTest::keyClicks(t, "1a.2-.5e");
  EXPECT_EQ(t->text(), "1.25");
  QTest::keyClick(t, Qt::Key_Backspace);
  EXPECT_EQ(t->text(), "1.2");
  QTest::keyClick(t, Qt::Key_Return);
  EXPECT_EQ(p.w->focusWidget(), p.C("bQ"));
}

TEST(CurvaDuracion, TabLeavesTheProbabilityBoxAndDeleteEdits) {
  Pantalla_ p;
  ASSERT_TRUE(QTest::qWaitForWindowActive(p.w));
  auto* t = p.C<QLineEdit>("txtxp");
  t->setFocus();
  QTest::keyClicks(t, "123");
  t->setCursorPosition(0);
  // Delete as the platform sends it, with its DEL character.
  QKeyEvent borrar(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
  QApplication::sendEvent(t, &borrar);
  EXPECT_EQ(t->text(), "23");
  QTest::keyClick(t, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), t);
  EXPECT_EQ(t->text(), "23");
}

TEST(CurvaDuracion, GraphRefusals) {
  pruebas::RegistroMensajes mensajes;
  Pantalla_ p;
  p.Click("bGraficar");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, QString::fromUtf8("Efectuar cálculos antes de graficar"));
  EXPECT_EQ(mensajes.mensajes[0].titulo, "Mensaje de Error");
  EXPECT_FALSE(p.C("Graph1")->isVisible());
  // "&Graficar" shows the choices and the axis names all the same.
  EXPECT_TRUE(p.C("fraTipoGrafico")->isVisible());
  EXPECT_TRUE(p.C("lblQ")->isVisible());

  mensajes.mensajes.clear();
  p.Caudales({"2.5", "2.5", "2.5"});
  p.Click("bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(p.Celda(1, 4), "100.0");
  EXPECT_EQ(p.Celda(1, 3), "1.0");
  EXPECT_EQ(p.Q("100"), "2.5");
  p.Click("OptAdimensional");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, "Para graficar se requiere por lo menos dos puntos");
  EXPECT_TRUE(p.C("lblQQm")->isVisible());
  EXPECT_FALSE(p.C("Graph1")->isVisible());
}

TEST(CurvaDuracion, FailedCalculations) {
  pruebas::RegistroMensajes mensajes;
  Pantalla_ p;
  p.Click("bCalcular");  // no data
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, "Ingresar datos adecuadamente ");
  EXPECT_EQ(mensajes.mensajes[0].titulo, "Mensaje de error");

  p.Caudales({"3", "1", "2"});
  p.Click("bCalcular");
  EXPECT_TRUE(p.w->Estado().calculado);
  mensajes.mensajes.clear();
  // A mean flow of 0: the other flows cleared the earlier curve and its
  // flag; the sorted series is written, then the calculation stops.
  p.Caudales({"0", "0", "0", "0"});
  EXPECT_FALSE(p.w->Estado().calculado);
  p.Click("bCalcular");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, "Ingresar datos adecuadamente ");
  EXPECT_EQ(p.Celda(4, 1), "0.0");
  EXPECT_FALSE(p.w->Estado().calculado);
}

TEST(CurvaDuracion, MoreThanThreeThousandFlowsRefuseBeforeWriting) {
  pruebas::RegistroMensajes mensajes;
  Pantalla_ p;
  p.Caudales({"3", "1", "2"});
  p.Click("bCalcular");
  std::vector<QString> muchos(3001, QStringLiteral("1.5"));
  p.Caudales(muchos);
  mensajes.mensajes.clear();
  p.Click("bCalcular");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, QString::fromUtf8("Para el cálculo se admiten como máximo 3000 datos"));
  EXPECT_EQ(p.Celda(1, 1), "");  // the other flows cleared the former curve
  EXPECT_EQ(p.Celda(4, 1), "");
}

// The curve of 5, 3, 3, 2, 1, 1, 1 gives Q = 2.5 for P = 50 (hand-worked
// below). A flow added to the grid leaves no curve of the flows shown: Q=f(P)
// asks for the calculation, not for another probability, and the typed P
// stays; after Calcular the same P evaluates on the new curve (4 of the 8
// flows are 3 or more: P = 50 gives Q = 3).
TEST(CurvaDuracion, DesignFlowAfterAnEditAsksForTheCalculation) {
  pruebas::RegistroMensajes mensajes;
  Pantalla_ p;
  p.Caudales({"5", "3", "3", "2", "1", "1", "1"});
  p.Click("bCalcular");
  ASSERT_EQ(p.Q("50"), "2.5");
  p.Caudales({"5", "3", "3", "2", "1", "1", "1", "4"});
  p.Click("bQ");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, QString::fromUtf8("Efectuar cálculos antes de evaluar caudal de diseño"));
  EXPECT_EQ(mensajes.mensajes[0].titulo, "Mensaje de Error");
  EXPECT_EQ(p.C<QLineEdit>("txtxp")->text(), "50");
  EXPECT_EQ(p.C<QLineEdit>("txtxq")->text(), "");
  mensajes.mensajes.clear();
  p.Click("bCalcular");
  p.Click("bQ");
  EXPECT_EQ(p.C<QLineEdit>("txtxq")->text(), "3");
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
}

// Ten years of daily flows (3650) are more than the 3000 the screen takes:
// the data file and the workbook are refused naming 3000, and the grid, the
// curve and its design flow stay as they were.
TEST(CurvaDuracion, TenYearsOfDailyFlowsAreRefusedNamingTheCapacity) {
  pruebas::RegistroMensajes mensajes;
  QTemporaryDir dir;
  Pantalla_ p;
  const QString archivo = dir.filePath("diez.CD");
  QByteArray bytes;
  for (int i = 0; i < 3650; ++i) {
    const float v = 1.0f + static_cast<float>(i % 50);
    char b[4];
    std::memcpy(b, &v, 4);  // little-endian single, as the file holds it
    bytes.append(b, 4);
  }
  ASSERT_TRUE(pruebas::EscribirBytes(archivo, bytes));
  const QString libro = dir.filePath("diez.xlsx");
  lxw_workbook* wb = workbook_new(libro.toUtf8().constData());
  lxw_worksheet* h = workbook_add_worksheet(wb, nullptr);
  for (int r = 0; r < 3650; ++r) worksheet_write_number(h, static_cast<lxw_row_t>(r), 0, 1 + r % 50, nullptr);
  ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);

  p.Caudales({"5", "3", "3", "2", "1", "1", "1"});
  p.Click("bCalcular");
  ASSERT_EQ(p.Q("50"), "2.5");
  const QStringList esperados{
      QString::fromUtf8("El archivo tiene 3650 datos. Para el cálculo se admiten como máximo 3000 datos"),
      QString::fromUtf8("La primera hoja del libro tiene datos más allá de la fila 3000. Esta pantalla "
                        "admite como máximo 3000 filas de la hoja")};
  const char* botones[] = {"bAccesar", "bCargarExcel"};
  const QString rutas[] = {archivo, libro};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(botones[k]);
    mensajes.mensajes.clear();
    {
      pruebas::RespuestasDialogo d({rutas[k]});
      p.Click(botones[k]);
    }
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_EQ(mensajes.mensajes[0].texto, esperados[k]);
    GridIngreso* g = p.w->Grid();
    EXPECT_EQ(g->Rows(), 9);
    EXPECT_EQ(g->TextMatrix(1, 1), "5");
    EXPECT_EQ(g->TextMatrix(7, 1), "1");
    EXPECT_TRUE(p.w->Estado().calculado);
    EXPECT_EQ(p.Celda(4, 4), "100.0");
    EXPECT_EQ(p.C<QLineEdit>("txtxp")->text(), "50");
    EXPECT_EQ(p.C<QLineEdit>("txtxq")->text(), "2.5");
  }
}

TEST(CurvaDuracion, ClearingEmptiesTheScreenAndReopeningStartsAfresh) {
  pruebas::RegistroMensajes mensajes;
  {
    Pantalla_ p;
    p.Caudales(kQuince);
    p.Click("bCalcular");
    p.Q("10");
    p.Click("bGraficar");
    p.Click("bLimpiar");
    EXPECT_EQ(p.w->Grid()->Rows(), 2);
    EXPECT_EQ(p.Celda(1, 1), "");
    EXPECT_EQ(p.C<QLineEdit>("txtxp")->text(), "");
    EXPECT_EQ(p.C<QLineEdit>("txtxq")->text(), "");
    EXPECT_FALSE(p.C("Graph1")->isVisible());
    EXPECT_FALSE(p.C("fraTipoGrafico")->isVisible());
    EXPECT_FALSE(p.C("lblQ")->isVisible());
    EXPECT_FALSE(p.C("lblPorcentaje")->isVisible());
    EXPECT_FALSE(p.w->Estado().calculado);
    EXPECT_EQ(p.w->Estado().M(), 9);  // the curve stays in memory
    p.Click("bGraficar");
    EXPECT_EQ(mensajes.Textos().last(), QString::fromUtf8("Efectuar cálculos antes de graficar"));
  }
  Pantalla_ otra;
  EXPECT_EQ(otra.w->Estado().M(), 0);
  EXPECT_FALSE(otra.w->Estado().calculado);
  EXPECT_EQ(otra.w->Grid()->Rows(), 2);
}

TEST(CurvaDuracion, Report) {
  pruebas::RegistroMensajes mensajes;
  Pantalla_ p;
  p.Caudales({"5", "3", "3", "2", "1", "1", "1"});
  p.Click("bCalcular");
  p.Q("50");
  p.Click("bReporte");
  frmPadre* padre = frmPadre::Abierta();
  ASSERT_NE(padre, nullptr);
  const QStringList b = Bloques(padre->DocumentoActivo()->rtfText()->document());
  const int i = b.lastIndexOf(p.w->windowTitle());
  ASSERT_GE(i, 0);
  const QString d50(50, '-'), d80(80, '-'), d30(30, '-');
  QStringList esperado = {p.w->windowTitle(), "", "", "Serie de caudales Q:", "", d50,
                          QString::fromUtf8(" Día\t\t Caudal (m3/s)\t\t"), d50};
  for (int r = 1; r <= 7; ++r)
    esperado << QStringLiteral(" %1\t\t%2\t\t").arg(r).arg(p.w->Grid()->TextMatrix(r, 1));
  esperado << d50 << "" << "Caudales ordenados descendentemente:" << "" << d50 << ""
           << QString::fromUtf8(" Nº\t\t Caudal (m3/s)\t\t") << "" << d50;
  const char* ordenados[] = {"5.0", "3.0", "3.0", "2.0", "1.0", "1.0", "1.0"};
  for (int r = 1; r <= 7; ++r) esperado << QStringLiteral("%1\t\t%2\t\t").arg(r).arg(ordenados[r - 1]);
  esperado << d50 << "" << QString::fromUtf8("Resultados de los cálculos de la curva de duración:") << "" << d80
           << "Q considerado     Q adimensional     Probabilidad Q >=      " << d80;
  // Centred in 18: "5.0" gets round-half-even(7.5) = 8 blanks a side; the
  // first row has one more blank before each cell.
  const QString b8(8, ' '), b6(6, ' ');
  esperado << " " + b8 + "5.0" + b8 + " " + b6 + "2.1875" + b6 + " " + b6 + "14.29" + b6
           << b8 + "3.0" + b8 + b6 + "1.3125" + b6 + b6 + "42.86" + b6
           << b8 + "2.0" + b8 + b6 + "0.875" + b6 + b6 + "57.14" + b6
           << b8 + "1.0" + b8 + b6 + "0.4375" + b6 + b6 + "100.0" + b6;
  esperado << d80 << "" << d30 << QString::fromUtf8("Caudal de diseño:") << d30
           << QString::fromUtf8("El caudal de diseño: Q = 2.5 m3/s, tiene una probalidad del 50 % de ser igualado o "
                                "excedido")
           << "";
  EXPECT_EQ(b.mid(i), esperado);
  EXPECT_TRUE(mensajes.mensajes.empty());
  padre->close();
}

// A flow evaluated from P belongs to P and to the curve that evaluated it:
// other flows (a cell typed) empty it and keep the typed P, and the report
// states Q and P only as such a pair. A data file loaded empties both.
// Hand-worked: 5, 3, 3, 2, 1, 1, 1 give P = 14.29, 42.86, 57.14, 100 for
// Q = 5, 3, 2, 1, and P = 50 lies halfway between 3 and 2: Q = 2.5. With a
// flow of 4 added, Q >= 3 is 4 of 8 days: P = 50 gives Q = 3.
TEST(CurvaDuracion, OtherFlowsKeepTheTypedProbabilityAndEmptyItsFlow) {
  pruebas::RegistroMensajes mensajes;
  QTemporaryDir dir;
  const QString archivo = dir.filePath("caudales.CD");
  Pantalla_ p;
  ASSERT_TRUE(QTest::qWaitForWindowActive(p.w));
  auto linea = [&p] {
    p.Click("bReporte");
    const QStringList b = Bloques(frmPadre::Abierta()->DocumentoActivo()->rtfText()->document());
    return b.size() >= 2 ? b[b.size() - 2] : QString();
  };
  auto frase = [](const QString& q, const QString& pr) {
    return QString::fromUtf8("El caudal de diseño: Q = ") + q + " m3/s, tiene una probalidad del " + pr +
           " % de ser igualado o excedido";
  };
  p.Caudales({"5", "3", "3", "2", "1", "1", "1"});
  {
    pruebas::RespuestasDialogo d({archivo});
    p.Click("bCrear");
  }
  p.Click("bCalcular");
  EXPECT_EQ(p.Q("50"), "2.5");
  EXPECT_EQ(linea(), frase("2.5", "50"));

  // A flow typed into the grid's next row.
  GridIngreso* g = p.w->Grid();
  g->grdt()->setFocus();
  g->SetRow(8);
  g->SetCol(1);
  QTest::keyClicks(g->grdt(), "4");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_EQ(g->TextMatrix(8, 1).toDouble(), 4.0);
  EXPECT_EQ(p.C<QLineEdit>("txtxp")->text(), "50");
  EXPECT_EQ(p.C<QLineEdit>("txtxq")->text(), "");
  EXPECT_FALSE(p.w->Estado().calculado);
  EXPECT_EQ(linea(), frase("", ""));
  // The kept P evaluates on the new curve.
  p.Click("bCalcular");
  EXPECT_EQ(p.C<QLineEdit>("txtxp")->text(), "50");
  p.Click("bQ");
  EXPECT_EQ(p.C<QLineEdit>("txtxq")->text(), "3");
  EXPECT_EQ(linea(), frase("3", "50"));
  // A new calculation: what the former one evaluated goes, P stays.
  p.Click("bCalcular");
  EXPECT_EQ(p.C<QLineEdit>("txtxq")->text(), "");
  EXPECT_EQ(p.C<QLineEdit>("txtxp")->text(), "50");
  EXPECT_EQ(linea(), frase("", ""));
  // A P typed with no flow evaluated from it, or another P typed after the
  // evaluation: no pair to state.
  p.Click("bQ");
  p.C<QLineEdit>("txtxp")->setText("60");
  EXPECT_EQ(p.C<QLineEdit>("txtxq")->text(), "");
  EXPECT_EQ(linea(), frase("", ""));

  // A data file loaded empties both, as "&Limpiar" does.
  p.Click("bQ");
  ASSERT_FALSE(p.C<QLineEdit>("txtxq")->text().isEmpty());
  {
    pruebas::RespuestasDialogo d({archivo});
    p.Click("bAccesar");
  }
  EXPECT_EQ(g->Rows(), 9);
  EXPECT_EQ(p.C<QLineEdit>("txtxp")->text(), "");
  EXPECT_EQ(p.C<QLineEdit>("txtxq")->text(), "");
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  frmPadre::Abierta()->close();
}

// Not a timed test: run with --gtest_also_run_disabled_tests to print how long
// 3000 daily flows take to load, calculate and draw.
TEST(CurvaDuracion, DISABLED_TresMilCaudalesDiarios) {
  pruebas::RegistroMensajes mensajes;
  Pantalla_ p;
  std::vector<QString> q;
  unsigned semilla = 12345;
  for (int i = 0; i < 3000; ++i) {
    semilla = semilla * 1103515245u + 12345u;
    q.push_back(QString::number((semilla >> 8) % 100000 / 100.0, 'f', 2));
  }
  QElapsedTimer t;
  t.start();
  p.Caudales(q);
  const qint64 carga = t.elapsed();
  p.Click("bCalcular");
  const qint64 calculo = t.elapsed() - carga;
  p.Click("bGraficar");
  QApplication::processEvents();
  const qint64 total = t.elapsed();
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_TRUE(p.C<Grafico>("Graph1")->Dibujado());
  std::printf("3000 caudales: carga %lld ms, calculo %lld ms, grafico %lld ms, total %lld ms (M = %d)\n",
              static_cast<long long>(carga), static_cast<long long>(calculo),
              static_cast<long long>(total - carga - calculo), static_cast<long long>(total), p.w->Estado().M());
  t.restart();
  p.Click("bReporte");
  std::printf("reporte de 3000 caudales: %lld ms\n", static_cast<long long>(t.elapsed()));
  EXPECT_TRUE(mensajes.mensajes.empty());
  if (frmPadre* padre = frmPadre::Abierta()) padre->close();
}
