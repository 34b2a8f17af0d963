// The six regression screens driven as a user would: pairs, trios or
// quartets typed or loaded into the grid, "Calc&ular", the evaluations, the
// graph, the refusals and the report.
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include "Ayudantes.h"
#include "app/comun/TablasResultados.h"
#include "app/grid/GridIngreso.h"
#include "app/plataforma/Grafico.h"
#include "app/regression/PantallaRegresion.h"
#include "app/pantalla/RegistroPantallas.h"
#include "app/shell/frmDocumento.h"
#include "app/shell/frmPadre.h"
#include "app/comun/LecturaCajas.h"

using namespace pluvi;
using pruebas::Buscar;
using pruebas::CuerpoReporteActivo;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

using Filas = std::vector<std::vector<QString>>;

struct Pantallas : ::testing::Test {
  void SetUp() override { RegistroPantallas::Instancia().Reiniciar(); }
  void TearDown() override {
    for (const char* n : {"frmRegMul2Var", "frmRegMul3Var", "frmRegPoli2Gra", "frmRegPoli3Gra", "frmRegreLineal",
                          "frmEjRegSimple"})
      if (QWidget* w = RegistroPantallas::Instancia().Ventana(n)) w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RegistroPantallas::Instancia().Reiniciar();
  }
  pruebas::RegistroMensajes mensajes;
};

using Abierta = pruebas::PantallaAbierta<PantallaRegresion>;

QString Celda(const Abierta& p, int r, int c) { return TextoTabla(p.C<QTableWidget>("grdecua"), r, c); }

// Types rows into the grid as a user does: every value followed by Enter on
// the entry row.
void Teclear(Pantalla* w, GridIngreso* g, const Filas& filas) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  for (const auto& fila : filas) {
    g->grdt()->setFocus();
    g->SetRow(g->Rows() - 1);
    g->SetCol(1);
    for (const auto& v : fila) {
      // The first character opens the cell editor, which takes the rest.
      for (const QChar ch : v) QTest::keyClicks(QApplication::focusWidget(), QString(ch));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
  }
}

// Every control the screen places lies inside the window and clear of the
// others; the window fits a 1366×768 laptop.
void RevisarDisposicion(QWidget* w) {
  EXPECT_LE(w->frameGeometry().width(), 1340);
  EXPECT_LE(w->frameGeometry().height(), 700);
  std::vector<QWidget*> piezas;
  for (const char* n : {"grdt", "grdecua", "Frame4", "Graph1", "bLimpiarDatos", "Frame6", "Frame7", "bCalculadora"})
    if (auto* c = Buscar<QWidget>(w, n); c && c->isVisibleTo(w)) piezas.push_back(c);
  for (std::size_t i = 0; i < piezas.size(); ++i) {
    const QRect a(piezas[i]->mapTo(w, QPoint(0, 0)), piezas[i]->size());
    EXPECT_TRUE(w->rect().contains(a)) << piezas[i]->objectName().toStdString();
    for (std::size_t j = i + 1; j < piezas.size(); ++j) {
      const QRect b(piezas[j]->mapTo(w, QPoint(0, 0)), piezas[j]->size());
      EXPECT_FALSE(a.intersects(b)) << piezas[i]->objectName().toStdString() << " / "
                                    << piezas[j]->objectName().toStdString() << " " << a.x() << "," << a.y() << " "
                                    << a.width() << "x" << a.height() << " / " << b.x() << "," << b.y() << " "
                                    << b.width() << "x" << b.height();
    }
  }
}

}  // namespace

TEST_F(Pantallas, EveryScreenFitsALaptopAndKeepsItsControlsApart) {
  for (const char* n : {"frmRegMul2Var", "frmRegMul3Var", "frmRegPoli2Gra", "frmRegPoli3Gra", "frmRegreLineal",
                        "frmEjRegSimple"}) {
    SCOPED_TRACE(n);
    Abierta p(n);
    ASSERT_NE(p.w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.w));
    RevisarDisposicion(p.w);
    if (Buscar<QWidget>(p.w, "bGraficar")) {
      p.w->Grid()->CargarFilas({{"1", "1"}, {"2", "4"}, {"3", "9"}, {"4", "16"}, {"5", "25"}});
      p.Click("bCalcular");
      p.Click("bGraficar");
      EXPECT_TRUE(p.C<Grafico>("Graph1")->isVisible());
      RevisarDisposicion(p.w);
    }
    // Result columns show their titles whole.
    auto* t = p.C<QTableWidget>("grdecua");
    for (int c = 0; c < t->columnCount(); ++c)
      EXPECT_GE(t->columnWidth(c), t->fontMetrics().horizontalAdvance(t->horizontalHeaderItem(c)->text()));
  }
}

TEST_F(Pantallas, MultipleRegressionCalculatesEvaluatesAndReports) {
  Abierta p("frmRegMul2Var");
  // The noisy trios checked against numpy in the core tests.
  Teclear(p.w, p.w->Grid(),
          {{"1", "5", "1.5"}, {"2", "2", "2.6"}, {"3", "4", "3.1"}, {"4", "3", "5.2"}, {"5", "6", "5.8"}, {"6", "1", "8.7"}});
  ASSERT_EQ(p.w->Grid()->NumDatos(), 6);
  p.Click("bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  EXPECT_EQ(Celda(p, 1, 0), U("Lineal Múltiple"));
  EXPECT_EQ(Celda(p, 1, 1), "Y = 0.7410 +1.3028 *X1 -0.2336 *X2");
  EXPECT_EQ(Celda(p, 1, 2), "0.9855");
  EXPECT_EQ(Celda(p, 1, 4), "0.5752");
  EXPECT_EQ(Celda(p, 2, 0), U("Potencial Múltiple"));
  EXPECT_EQ(Celda(p, 2, 1), "Y= 1.6634*X1^(0.8894) *X2^(-0.1280)");

  // Enter in X1 goes to X2; Enter in X2 applies the linear equation.
  auto* x1 = p.C<QLineEdit>("txtvxx1");
  auto* x2 = p.C<QLineEdit>("txtvxx2");
  x1->setFocus();
  QTest::keyClicks(x1, "2");
  QTest::keyClick(x1, Qt::Key_Return);
  EXPECT_TRUE(x2->hasFocus());
  QTest::keyClicks(x2, "3");
  QTest::keyClick(x2, Qt::Key_Return);
  EXPECT_TRUE(p.C<QRadioButton>("optLineal")->isChecked());
  EXPECT_EQ(p.C<QLineEdit>("txtvyy")->text(), "2.6459");  // 0.74102564 + 2·1.3027972 − 3·0.23356643
  EXPECT_EQ(p.C<QLabel>("lblCalculoY")->text(), U("Correlación lineal múltiple"));
  p.Click("optPotencial");
  EXPECT_EQ(p.C<QLineEdit>("txtvyy")->text(), "2.6769");  // 1.66335·2^0.88938·3^−0.12801

  p.Click("bReporte");
  const QString cuerpo = CuerpoReporteActivo(p.w->windowTitle());
  EXPECT_TRUE(cuerpo.startsWith(U("Trios de valores X1, X2 e Y:\n\n") + QString(85, '-') +
                                U("\n Trío\t\t X1\t\t X2\t\t Y\t\t\n") + QString(85, '-') +
                                "\n 1\t\t1.0\t\t5.0\t\t1.5\t\t\n"))
      << cuerpo.toStdString();
  EXPECT_TRUE(cuerpo.contains(U("Lineal Múltiple  \tY = 0.7410 +1.3028 *X1 -0.2336 *X2  \t0.9855  \t")));
  EXPECT_TRUE(cuerpo.endsWith(U("Correlación potencial múltiple:\nPara X1 = 2 y\nPara X2 = 3\nEl valor de Y es: Y = 2.6769\n")))
      << cuerpo.toStdString();

  // "Limpiar datos" keeps the equations; "Limpiar Pan&talla" makes the options refuse.
  p.Click("bLimpiarDatos");
  EXPECT_TRUE(x1->text().isEmpty());
  EXPECT_FALSE(p.C<QRadioButton>("optLineal")->isChecked());
  EXPECT_FALSE(Celda(p, 1, 1).isEmpty());
  EXPECT_EQ(p.C<QPushButton>("bLimpiar")->text(), "Limpiar Pan&talla");
  p.Click("bLimpiar");
  EXPECT_TRUE(Celda(p, 1, 1).isEmpty());
  p.Click("optLineal");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, U("Antes de hallar valor de Y, efectuar los cálculos de correlación"));
  EXPECT_EQ(mensajes.mensajes[0].icono, QMessageBox::NoIcon);
}

TEST_F(Pantallas, MultipleRegressionRefusalsWriteNothingAndNoOldResultStays) {
  Abierta p("frmRegMul3Var");
  // Y = 2·X1^0.5·X2^1.5 (X3 carries no weight) on five quartets.
  const Filas cinco = {{"1", "2", "3", "5.656854249"},
                       {"4", "1", "1", "4"},
                       {"9", "4", "2", "48"},
                       {"16", "9", "5", "216"},
                       {"4", "4", "4", "32"}};
  p.w->Grid()->CargarFilas(cinco);
  p.Click("bCalcular");
  ASSERT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  const QString potencial = Celda(p, 2, 1);
  EXPECT_EQ(potencial, "Y = 2.0000 *X1^(+0.5000) *X2^(+1.5000)* X3^(+0.0000)");

  struct Caso {
    Filas filas;
    QString texto;
    QMessageBox::Icon icono;
  };
  const Caso casos[] = {
      {{{"1", "2", "3", "4"}, {"2", "3", "1", "5"}, {"3", "1", "2", "6"}, {"4", "5", "3", "7"}},
       U("Para calcular el valor de Se, se requiere por lo menos cinco cuartetos de datos"), QMessageBox::Critical},
      {{{"0", "2", "3", "4"}, {"0", "3", "1", "5"}, {"0", "1", "2", "6"}, {"0", "5", "3", "7"}, {"0", "2", "2", "8"}},
       U("El sistema que se origina tiene infinitas soluciones"), QMessageBox::Critical},
      {{{"1", "2", "3", "4"}, {"2", "3", "1", "5"}, {"3", "1", "2", "6"}, {"4", "5", "3", "-7"}, {"5", "2", "2", "8"}},
       U("Ingresó valores para X1, X2, X3 ó Y iguales a 0 ó negativos. Estos valores no permiten la correlación "
         "potencial. ¡Hacer la corrección correspondiente!"),
       QMessageBox::NoIcon},
  };
  for (const auto& c : casos) {
    mensajes.mensajes.clear();
    // Other data loaded: the equations of the former data go at once, and
    // the refused calculation writes none.
    p.w->Grid()->CargarFilas(c.filas);
    EXPECT_TRUE(Celda(p, 2, 1).isEmpty());
    p.Click("bCalcular");
    ASSERT_EQ(mensajes.mensajes.size(), 1u) << mensajes.Textos().join("|").toStdString();
    EXPECT_EQ(mensajes.mensajes[0].texto, c.texto);
    EXPECT_EQ(mensajes.mensajes[0].icono, c.icono);
    EXPECT_TRUE(Celda(p, 2, 1).isEmpty());
  }
  // After too few quartets the cursor stands on column 1 of the entry row.
  mensajes.mensajes.clear();
  p.w->Grid()->CargarFilas({{"1", "2", "3", "4"}, {"2", "3", "1", "5"}});
  p.w->Grid()->SetRow(1);
  p.Click("bCalcular");
  EXPECT_EQ(p.w->Grid()->Row(), 3);
  EXPECT_EQ(p.w->Grid()->Col(), 1);

  // The equations of the five quartets evaluate.
  p.w->Grid()->CargarFilas(cinco);
  p.Click("bCalcular");
  ASSERT_EQ(Celda(p, 2, 1), potencial);
  p.C<QLineEdit>("txtvxx1")->setText("4");
  p.C<QLineEdit>("txtvxx2")->setText("1");
  p.Click("optPotencial");
  // X3 empty: refused.
  ASSERT_EQ(mensajes.mensajes.size(), 2u);
  EXPECT_EQ(mensajes.mensajes[1].texto, "Ingresar un valor adecuado para X1 , X2 y X3");
  EXPECT_EQ(p.C<QLineEdit>("txtvyy")->text(), "");
  mensajes.mensajes.clear();
  p.C<QLineEdit>("txtvxx3")->setText("7");
  p.Click("optPotencial");
  EXPECT_EQ(p.C<QLineEdit>("txtvyy")->text(), "4.0000");

  p.Click("bReporte");
  const QString cuerpo = CuerpoReporteActivo(p.w->windowTitle());
  EXPECT_TRUE(cuerpo.contains(U(" Cuar\t\t X1\t\t X2\t\t X3\t\t Y\t\t\n"))) << cuerpo.toStdString();
  EXPECT_TRUE(cuerpo.contains(U("Potencial\t") + potencial + "\t1.0000     \t1.0000\t0.0000\t\n"));
  EXPECT_TRUE(cuerpo.endsWith(U("Correlación potencial múltiple:\nPara X1 = 4\nPara X2 = 1 y\nPara X3 = 7\n"
                                "El valor de Y es: Y = 4.0000\n")));

  // X3 emptied: the Y of X3 = 7 goes, and the report pairs no Y with it.
  p.C<QLineEdit>("txtvxx3")->clear();
  EXPECT_EQ(p.C<QLineEdit>("txtvyy")->text(), "");
  p.Click("bReporte");
  EXPECT_TRUE(CuerpoReporteActivo(p.w->windowTitle()).endsWith(U("Para X3 = \nEl valor de Y es: Y = \n")))
      << CuerpoReporteActivo(p.w->windowTitle()).toStdString();
  // "30,5" set into X3 is no number: refused naming the box, Y not written.
  mensajes.mensajes.clear();
  p.C<QLineEdit>("txtvxx3")->setText("30,5");
  p.Click("optLineal");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto,
            U("Valor de X3: Valor no válido: escriba un número con punto decimal, por ejemplo 312.5"));
  EXPECT_EQ(p.C<QLineEdit>("txtvxx3")->selectedText(), "30,5");
  EXPECT_EQ(p.C<QLineEdit>("txtvyy")->text(), "");
  // The equations go when a value of the data changes.
  p.w->Grid()->CargarFilas(cinco);
  p.Click("bCalcular");
  ASSERT_EQ(Celda(p, 2, 1), potencial);
  GridIngreso* g = p.w->Grid();
  g->grdt()->setFocus();
  g->SetRow(2);
  g->SetCol(1);
  QTest::keyClicks(g->grdt(), "5");
  QTest::keyClick(g->txtt(), Qt::Key_Return);
  EXPECT_TRUE(Celda(p, 2, 1).isEmpty());

  // More quartets than the screen holds: refused, nothing written.
  mensajes.mensajes.clear();
  p.w->Grid()->CargarFilas(Filas(1501, {"1", "2", "3", "4"}));
  p.Click("bCalcular");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_TRUE(mensajes.mensajes[0].texto.contains("1500"));
  EXPECT_TRUE(Celda(p, 2, 1).isEmpty());
}

TEST_F(Pantallas, PolynomialScreensFitEvaluateAndDraw) {
  Abierta p("frmRegPoli2Gra");
  EXPECT_EQ(p.C<QLabel>("lblCalculoY")->text(), "Ingresar:");
  p.Click("bGraficar");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, U("Ejecutar cálculos antes de graficar"));
  mensajes.mensajes.clear();
  p.w->Grid()->CargarFilas({{"0.5", "2.1"}, {"1.2", "2.9"}, {"2.0", "4.8"}, {"2.9", "8.1"}, {"3.7", "11.6"},
                            {"4.4", "16.0"}, {"5.1", "20.3"}});
  p.Click("bCalcular");
  ASSERT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(Celda(p, 1, 0), U("Polinomio 2° grado"));
  EXPECT_EQ(Celda(p, 1, 1), "Y = 1.7867 +0.1629 * X +0.6843 * X ^2");
  EXPECT_EQ(Celda(p, 1, 4), "0.1719");
  p.C<QLineEdit>("txtvxx1")->setText("2.5");
  p.Click("bCalY");
  EXPECT_EQ(p.C<QLineEdit>("txtvyy")->text(), "6.4712");
  // Typing into the X box empties the Y box.
  QTest::keyClicks(p.C<QLineEdit>("txtvxx1"), "1");
  EXPECT_EQ(p.C<QLineEdit>("txtvyy")->text(), "");

  p.Click("bGraficar");
  auto* g = p.C<Grafico>("Graph1");
  ASSERT_TRUE(g->isVisible());
  EXPECT_EQ(g->NumSeries(), 2);
  EXPECT_EQ(g->NumPuntos(), 7);
  EXPECT_EQ(g->Leyenda(1), "Dat");
  EXPECT_EQ(g->Leyenda(2), "Teo");
  EXPECT_EQ(g->Etiqueta(1), "0.5");
  EXPECT_EQ(*g->Valor(1, 7), 20.3);
  EXPECT_NEAR(*g->Valor(2, 1), 1.78669725 + 0.5 * 0.16293969 + 0.25 * 0.68434819, 1e-7);

  // Four pairs on two X values: the parabola of the former pairs and its
  // graph go with them, and the refusal writes nothing.
  p.w->Grid()->CargarFilas({{"1", "1"}, {"1", "2"}, {"2", "3"}, {"2", "4"}});
  EXPECT_FALSE(g->isVisible());
  p.Click("bCalcular");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, U("El sistema que se origina tiene infinitas soluciones"));
  EXPECT_TRUE(Celda(p, 1, 1).isEmpty());
  p.Click("bGraficar");
  ASSERT_EQ(mensajes.mensajes.size(), 2u);
  EXPECT_EQ(mensajes.mensajes[1].texto, U("Ejecutar cálculos antes de graficar"));
  p.w->Grid()->CargarFilas({{"0.5", "2.1"}, {"1.2", "2.9"}, {"2.0", "4.8"}, {"2.9", "8.1"}, {"3.7", "11.6"},
                            {"4.4", "16.0"}, {"5.1", "20.3"}});
  p.Click("bCalcular");

  p.Click("bReporte");
  const QString cuerpo = CuerpoReporteActivo(p.w->windowTitle());
  EXPECT_TRUE(cuerpo.startsWith("Pares de valores X e Y:\n\n" + QString(60, '-') + "\n Par\t\t X\t\t Y\t\t\n"))
      << cuerpo.toStdString();
  EXPECT_TRUE(cuerpo.contains(U("Polinomio 2° grado  \tY = 1.7867 +0.1629 * X +0.6843 * X ^2  \t")));

  // "&Limpiar" empties everything and the graph refuses again.
  mensajes.mensajes.clear();
  p.Click("bLimpiar");
  EXPECT_EQ(p.w->Grid()->NumDatos(), 0);
  EXPECT_FALSE(g->isVisible());
  EXPECT_EQ(p.C<QLabel>("lblCalculoY")->text(), U("Ecuación:"));
  p.Click("bCalY");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, U("Antes de hallar el valor de Y, efectuar los calculos de la correlación"));
}

TEST_F(Pantallas, PolynomialScreensFitTrendsOverCalendarYears) {
  // Exact least squares (mpmath) of a parabola over five years and a cubic
  // over ten uneven years; then two distinct years under a cubic are refused
  // and the earlier fit stays.
  struct Caso {
    const char* pantalla;
    Filas pares;
    QString ecuacion, r, r2, se, x, y;
  };
  const Caso casos[] = {
      {"frmRegPoli2Gra",
       {{"2001", "700"}, {"2002", "713"}, {"2003", "726"}, {"2004", "712"}, {"2005", "725"}},
       "Y = -7746541.5714 +7730.7571 * X -1.9286 * X ^2", "0.7980", "0.6368", "9.1277", "2006", "716.4000"},
      {"frmRegPoli3Gra",
       {{"1961", "700"}, {"1965", "750"}, {"1970", "820"}, {"1975", "790"}, {"1980", "810"}, {"1985", "850"},
        {"1990", "900"}, {"1995", "880"}, {"2000", "950"}, {"2005", "1000"}},
       "Y = -50855060.7337 +76987.4287 * X -38.8505 * X ^2+0.0065 * X ^3", "0.9763", "0.9531", "24.0966", "2010",
       "1086.7521"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pantalla);
    mensajes.mensajes.clear();
    Abierta p(c.pantalla);
    p.w->Grid()->CargarFilas(c.pares);
    p.Click("bCalcular");
    ASSERT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
    EXPECT_EQ(Celda(p, 1, 1), c.ecuacion);
    EXPECT_EQ(Celda(p, 1, 2), c.r);
    EXPECT_EQ(Celda(p, 1, 3), c.r2);
    EXPECT_EQ(Celda(p, 1, 4), c.se);
    p.C<QLineEdit>("txtvxx1")->setText(c.x);
    p.Click("bCalY");
    EXPECT_EQ(p.C<QLineEdit>("txtvyy")->text(), c.y);

    p.w->Grid()->CargarFilas({{"2001", "1"}, {"2001", "2"}, {"2002", "3"}, {"2002", "4"}, {"2002", "5"}});
    p.Click("bCalcular");
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_EQ(mensajes.mensajes[0].texto, U("El sistema que se origina tiene infinitas soluciones"));
    // The load cleared the former fit and the refusal wrote none: no Y of the
    // former data is given for the new ones.
    EXPECT_EQ(Celda(p, 1, 1), "");
    p.Click("bCalY");
    EXPECT_EQ(p.C<QLineEdit>("txtvyy")->text(), "");
  }
}

TEST_F(Pantallas, ThirdDegreeScreenRefusesFourPairsAndFitsACubic) {
  Abierta p("frmRegPoli3Gra");
  p.w->Grid()->CargarFilas({{"1", "1"}, {"2", "8"}, {"3", "27"}, {"4", "64"}});
  p.Click("bCalcular");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, U("Para calcular el valor de Se, se requiere por lo menos cinco pares de datos"));
  EXPECT_EQ(p.w->Grid()->Row(), 5);
  mensajes.mensajes.clear();
  p.w->Grid()->CargarFilas({{"1", "1"}, {"2", "8"}, {"3", "27"}, {"4", "64"}, {"5", "125"}});
  p.Click("bCalcular");
  ASSERT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(Celda(p, 1, 0), U("Polinomio 3er grado"));
  EXPECT_EQ(Celda(p, 1, 1), "Y = 0.0000 +0.0000 * X +0.0000 * X ^2+1.0000 * X ^3");
  p.C<QLineEdit>("txtvxx1")->setText("6");
  p.Click("bCalY");
  EXPECT_EQ(p.C<QLineEdit>("txtvyy")->text(), "216.0000");
  p.Click("bGraficar");
  auto* g = p.C<Grafico>("Graph1");
  EXPECT_EQ(g->NumPuntos(), 5);
  EXPECT_NEAR(*g->Valor(2, 5), 125, 1e-9);
  p.Click("bReporte");
  const QString cuerpo = CuerpoReporteActivo(p.w->windowTitle());
  EXPECT_TRUE(cuerpo.contains(QString(150, '-') + U("\n Correlación") + QString(13, ' ') + U("\t\t Ecuación") +
                              QString(25, ' ') + "\t\t\t R   \t R^2 \t Se  \t\t\n"))
      << cuerpo.toStdString();
  EXPECT_TRUE(cuerpo.endsWith("Para X = 6\nEl valor de Y es: Y = 216.0000\n"));
  // The label keeps its design caption until the first "&Limpiar".
  EXPECT_EQ(p.C<QLabel>("lblCalculoY")->text(), "Ingresar:");
}

TEST_F(Pantallas, LinearRegressionEvaluatesBothWaysAndDrawsThePairs) {
  Abierta p("frmRegreLineal");
  p.Click("bCalY");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, U("Antes de hallar el valor de Y, efectuar los calculos de la correlación"));
  mensajes.mensajes.clear();
  Teclear(p.w, p.w->Grid(), {{"0", "5"}, {"1", "3"}, {"2", "1"}});
  p.Click("bCalcular");
  ASSERT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(Celda(p, 1, 0), "Lineal");
  EXPECT_EQ(Celda(p, 1, 1), "Y = 5.0  -2.0 * X");
  EXPECT_EQ(Celda(p, 1, 2), "-1.0");
  EXPECT_EQ(Celda(p, 1, 3), "1.0");
  p.C<QLineEdit>("txtvxx")->setText("1.5");
  p.Click("bCalY");
  EXPECT_EQ(p.C<QLineEdit>("txtvyy")->text(), "2.0000");
  p.C<QLineEdit>("txtvyy")->setText("4");
  p.Click("bCalX");
  EXPECT_EQ(p.C<QLineEdit>("txtvxx")->text(), "0.5000");
  // Another Y: the X evaluated from 4 goes; the Y typed stays.
  p.C<QLineEdit>("txtvyy")->setText("3");
  EXPECT_EQ(p.C<QLineEdit>("txtvxx")->text(), "");
  EXPECT_EQ(p.C<QLineEdit>("txtvyy")->text(), "3");
  p.C<QLineEdit>("txtvyy")->setText("4");
  p.Click("bCalX");
  ASSERT_EQ(p.C<QLineEdit>("txtvxx")->text(), "0.5000");

  p.Click("bGraficar");
  auto* g = p.C<Grafico>("Graph1");
  ASSERT_TRUE(g->isVisible());
  EXPECT_EQ(g->NumSeries(), 1);
  EXPECT_EQ(g->NumPuntos(), 3);
  EXPECT_EQ(g->Etiqueta(3), "2");
  EXPECT_EQ(*g->Valor(1, 1), 5.0);

  p.Click("bReporte");
  EXPECT_TRUE(CuerpoReporteActivo(p.w->windowTitle())
                  .endsWith("Lineal  \tY = 5.0  -2.0 * X  \t-1.0  \t1.0  \t\n" + QString(109, '-') +
                            U("\n\nCálculo de Y para un valor de X:\n\nPara X = 0.5000, el valor de Y es: Y = 4\n")));

  // A slope of 0: X cannot be found.
  p.w->Grid()->CargarFilas({{"0", "0"}, {"1", "1"}, {"2", "0"}});
  p.Click("bCalcular");
  EXPECT_EQ(Celda(p, 1, 1), "Y = 0.33333 + 0.0 * X");
  p.C<QLineEdit>("txtvyy")->setText("4");
  p.Click("bCalX");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, "El coeficiente b tiene un valor de 0");
  EXPECT_EQ(p.C<QLineEdit>("txtvxx")->text(), "");
  // B is exactly 0 on these decimals too (Python fractions), though in
  // double the slope comes out near 1e-17.
  mensajes.mensajes.clear();
  p.w->Grid()->CargarFilas({{"0.35", "12.4"}, {"0.70", "15.9"}, {"1.05", "13.1"}, {"1.40", "15.9"}, {"1.75", "12.4"}});
  p.Click("bCalcular");
  EXPECT_EQ(Celda(p, 1, 1), "Y = 13.94 + 0.0 * X");
  for (const char* y : {"14", "20"}) {
    mensajes.mensajes.clear();
    p.C<QLineEdit>("txtvyy")->setText(y);
    p.Click("bCalX");
    ASSERT_EQ(mensajes.mensajes.size(), 1u) << y;
    EXPECT_EQ(mensajes.mensajes[0].texto, "El coeficiente b tiene un valor de 0");
    EXPECT_EQ(p.C<QLineEdit>("txtvxx")->text(), "") << y;
  }

  // Every X equal: refused; the line of the former pairs went with them.
  mensajes.mensajes.clear();
  p.w->Grid()->CargarFilas({{"2", "0"}, {"2", "1"}, {"2", "5"}});
  p.Click("bCalcular");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_TRUE(mensajes.mensajes[0].texto.contains("iguales"));
  EXPECT_TRUE(Celda(p, 1, 1).isEmpty());

  // One pair: both the calculation and the graph refuse.
  mensajes.mensajes.clear();
  p.w->Grid()->CargarFilas({{"2", "0"}});
  p.Click("bCalcular");
  p.Click("bGraficar");
  ASSERT_EQ(mensajes.mensajes.size(), 2u);
  EXPECT_EQ(mensajes.mensajes[0].texto, U("Para el ajuste a la ecuación se requiere por lo menos dos puntos"));
  EXPECT_EQ(mensajes.mensajes[1].texto, "Para graficar se requiere por lo menos dos puntos");
  EXPECT_EQ(mensajes.mensajes[1].titulo, "Error");
}

// X and Y evaluated from each other stand or fall together, over a chain both
// ways: the report never pairs an X with the Y of another X. Y = 5 − 2X.
TEST_F(Pantallas, LinearRegressionPairNeverOutlivesAnEdit) {
  Abierta p("frmRegreLineal");
  Teclear(p.w, p.w->Grid(), {{"0", "5"}, {"1", "3"}, {"2", "1"}});
  p.Click("bCalcular");
  auto* x = p.C<QLineEdit>("txtvxx");
  auto* y = p.C<QLineEdit>("txtvyy");
  const auto reporte = [&] {
    p.Click("bReporte");
    return CuerpoReporteActivo(p.w->windowTitle());
  };
  x->setText("1.5");
  p.Click("bCalY");
  EXPECT_EQ(y->text(), "2.0000");
  p.Click("bCalX");
  EXPECT_EQ(x->text(), "1.5000");
  x->setText("3");
  EXPECT_EQ(y->text(), "");
  // An X alone is no result: the line states nothing.
  EXPECT_TRUE(reporte().endsWith(U("Para X = , el valor de Y es: Y = \n")));
  p.Click("bCalY");
  EXPECT_EQ(y->text(), "-1.0000");
  EXPECT_TRUE(reporte().endsWith(U("Para X = 3, el valor de Y es: Y = -1.0000\n")));

  y->setText("4");
  EXPECT_EQ(x->text(), "");
  p.Click("bCalX");
  EXPECT_EQ(x->text(), "0.5000");
  p.Click("bCalY");
  EXPECT_EQ(y->text(), "4.0000");
  y->setText("3");
  EXPECT_EQ(x->text(), "");
  EXPECT_TRUE(reporte().endsWith(U("Para X = , el valor de Y es: Y = \n")));
  EXPECT_TRUE(mensajes.mensajes.empty());
}

TEST_F(Pantallas, SimpleRegressionShowsThreeEquationsAndEvaluatesByOption) {
  Abierta p("frmEjRegSimple");
  p.w->Grid()->CargarFilas({{"1", "2"}, {"2", "4"}, {"3", "8"}});
  p.Click("bCalcular");
  ASSERT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(Celda(p, 1, 1), "Y = -1.3333333 + 3.0 * X");
  EXPECT_EQ(Celda(p, 2, 0), "Exponencial");
  EXPECT_EQ(Celda(p, 2, 1), "Y = 1.0 * ( 2.0 )  ^ X");
  EXPECT_EQ(Celda(p, 3, 1), "Y = 1.9145562 *  X ^ (1.2336619)");
  EXPECT_EQ(Celda(p, 3, 3), "0.97765");

  auto* x = p.C<QLineEdit>("txtvxx");
  auto* y = p.C<QLineEdit>("txtvyy");
  x->setFocus();
  QTest::keyClicks(x, "4");
  QTest::keyClick(x, Qt::Key_Return);
  EXPECT_EQ(y->text(), "10.6667");
  EXPECT_EQ(p.C<QLabel>("lblCalculoY")->text(), U("Ecuación Lineal"));
  p.Click("optExponencial");
  EXPECT_EQ(y->text(), "16.0000");
  p.Click("optPotencial");
  EXPECT_EQ(y->text(), "10.5878");
  // A new X clears the option and the Y box.
  QTest::keyClicks(x, "0");
  EXPECT_EQ(y->text(), "");
  EXPECT_FALSE(p.C<QRadioButton>("optPotencial")->isChecked());

  p.Click("optPotencial");
  p.Click("bReporte");
  const QString cuerpo = CuerpoReporteActivo(p.w->windowTitle());
  EXPECT_TRUE(cuerpo.contains("Exponencial\tY = 1.0 * ( 2.0 )  ^ X\t1.0     \t1.0\t\n")) << cuerpo.toStdString();
  EXPECT_TRUE(cuerpo.endsWith(U("Ecuación Potencial:\nPara X = 40\nEl valor de Y es: Y = ") + y->text() + "\n"));

  // A Y of 0: refused whole; the equations of the former pairs went with them.
  p.w->Grid()->CargarFilas({{"1", "2"}, {"2", "0"}, {"3", "8"}});
  EXPECT_EQ(y->text(), "");
  p.Click("bCalcular");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_TRUE(mensajes.mensajes[0].texto.startsWith(U("Ingresó valores para X ó Y iguales a 0 ó negativos.")));
  EXPECT_TRUE(Celda(p, 2, 1).isEmpty());
}

// Data as users bring them (references: 60-digit least squares, mpmath):
// a line over large X, growth over calendar years, a potential multiple fit
// whose factor a is 1.865529E+236.
TEST_F(Pantallas, LargeXAndGrowthOverYearsShowRightNumbers) {
  {
    Abierta p("frmRegreLineal");
    p.w->Grid()->CargarFilas({{"100000.000", "0.1"}, {"100000.001", "0.9"}, {"100000.002", "2.2"},
                              {"100000.003", "2.8"}, {"100000.004", "4.1"}, {"100000.005", "5.0"},
                              {"100000.006", "5.9"}, {"100000.007", "7.2"}, {"100000.008", "8.0"},
                              {"100000.009", "8.9"}});
    p.Click("bCalcular");
    ASSERT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
    EXPECT_TRUE(Celda(p, 1, 1).endsWith(" + 994.54545 * X")) << Celda(p, 1, 1).toStdString();
    EXPECT_EQ(Celda(p, 1, 2), "0.99898");
    EXPECT_EQ(Celda(p, 1, 3), "0.99796");
  }
  {
    Abierta p("frmEjRegSimple");
    p.w->Grid()->CargarFilas({{"1950", "100"}, {"1955", "134"}, {"1960", "179"}, {"1965", "240"},
                              {"1970", "321"}, {"1975", "430"}, {"1980", "575"}});
    p.Click("bCalcular");
    ASSERT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
    EXPECT_EQ(Celda(p, 2, 1), "Y = 4.149466E-48 * ( 1.0600447 )  ^ X");
    EXPECT_EQ(Celda(p, 3, 1), "Y = 1.073138E-375 *  X ^ (114.5789312)");
    auto* x = p.C<QLineEdit>("txtvxx");
    auto* y = p.C<QLineEdit>("txtvyy");
    x->setText("1990");
    p.Click("optExponencial");
    EXPECT_EQ(y->text(), "1030.5688");
    p.Click("optPotencial");
    EXPECT_EQ(y->text(), "1022.6226");
    p.Click("bReporte");
    const QString cuerpo = CuerpoReporteActivo(p.w->windowTitle());
    EXPECT_TRUE(cuerpo.contains("Potencial\tY = 1.073138E-375 *  X ^ (114.5789312)\t1.0     \t0.99999\t\n"))
        << cuerpo.toStdString();
    EXPECT_TRUE(cuerpo.endsWith(U("Ecuación Potencial:\nPara X = 1990\nEl valor de Y es: Y = 1022.6226\n")));

    // Date numbers as X are answered, not refused as values of 0 or below.
    p.w->Grid()->CargarFilas({{"20050101", "10.2"}, {"20050102", "11.9"}, {"20050103", "13.1"}, {"20050104", "13.8"},
                              {"20050105", "16.2"}, {"20050106", "17.0"}, {"20050107", "18.3"}});
    p.Click("bCalcular");
    ASSERT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
    EXPECT_EQ(Celda(p, 1, 1), "Y = -26924411.0142857 + 1.3428571 * X");
    x->setText("20050108");
    p.Click("optExponencial");
    EXPECT_EQ(y->text(), "20.6695");
  }
  {
    Abierta p("frmRegMul2Var");
    p.w->Grid()->CargarFilas({{"1990", "0.001", "20098.32"}, {"1991", "0.00103", "5880.91"},
                              {"1992", "0.00098", "40976.25"}, {"1993", "0.00105", "2478.84"},
                              {"1994", "0.00101", "11046.31"}, {"1995", "0.00097", "53217.43"},
                              {"1996", "0.00104", "3004.54"}, {"1997", "0.00099", "20849.22"}});
    p.Click("bCalcular");
    ASSERT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
    EXPECT_EQ(Celda(p, 2, 1), "Y= 1.865529E+236*X1^(-106.8127) *X2^(-40.1321)");
    EXPECT_EQ(Celda(p, 2, 4), "236.4177");
    p.C<QLineEdit>("txtvxx1")->setText("1990");
    p.C<QLineEdit>("txtvxx2")->setText("0.001");
    p.Click("optPotencial");
    EXPECT_EQ(p.C<QLineEdit>("txtvyy")->text(), "20310.7312");
  }
}

TEST_F(Pantallas, ANumberPastTheDoubleRangeInAnEvaluationBoxIsRefused) {
  Abierta p("frmRegreLineal");
  Teclear(p.w, p.w->Grid(), {{"0", "5"}, {"1", "3"}, {"2", "1"}});
  p.Click("bCalcular");
  ASSERT_TRUE(mensajes.mensajes.empty());
  const QString fuera = U(": Número fuera de rango: escriba un número entre -1.79E+308 y 1.79E+308");
  struct Caso {
    const char* entrada;
    const char* salida;
    const char* boton;
  } casos[] = {{"txtvxx", "txtvyy", "bCalY"}, {"txtvyy", "txtvxx", "bCalX"}};
  for (const auto& c : casos) {
    for (const QString& texto : {QStringLiteral("1e400"), QStringLiteral("-1E+400"), QString(400, '7')}) {
      mensajes.mensajes.clear();
      auto* entrada = p.C<QLineEdit>(c.entrada);
      entrada->setText(texto);
      p.Click(c.boton);
      // Refused naming the box (not read as 0: Y(0) would be 5.0000).
      ASSERT_EQ(mensajes.mensajes.size(), 1u) << c.entrada;
      EXPECT_EQ(mensajes.mensajes[0].texto, EtiquetaDeCaja(entrada) + fuera);
      EXPECT_FALSE(EtiquetaDeCaja(entrada).isEmpty());
      EXPECT_EQ(entrada->text(), texto);
      EXPECT_EQ(entrada->selectedText(), texto);
      EXPECT_EQ(p.C<QLineEdit>(c.salida)->text(), "");
    }
  }
  // A number just inside the range is read.
  mensajes.mensajes.clear();
  p.C<QLineEdit>("txtvxx")->setText("1");
  p.Click("bCalY");
  EXPECT_EQ(p.C<QLineEdit>("txtvyy")->text(), "3.0000");
  EXPECT_TRUE(mensajes.mensajes.empty());
}

TEST_F(Pantallas, AValueTypedWithoutEnterIsInTheCalculation) {
  Abierta p("frmRegreLineal");
  ASSERT_TRUE(QTest::qWaitForWindowActive(p.w));
  GridIngreso* g = p.w->Grid();
  g->CargarFilas({{"1", "2"}, {"3", "6"}});
  // Y of the second pair retyped, and "Calc&ular" pressed without taking
  // the focus (as its access key does).
  g->grdt()->setFocus();
  g->SetRow(2);
  g->SetCol(2);
  QTest::keyClicks(QApplication::focusWidget(), "1");
  QTest::keyClicks(QApplication::focusWidget(), "0");
  ASSERT_TRUE(g->EditorAbierto());
  p.C<QPushButton>("bCalcular")->click();
  EXPECT_FALSE(g->EditorAbierto());
  EXPECT_EQ(Celda(p, 1, 1), "Y = -2.0 + 4.0 * X") << mensajes.Textos().join("|").toStdString();
}

TEST_F(Pantallas, DataFilesRoundTripAndResetTheScreen) {
  QTemporaryDir dir;
  const QString archivo = dir.filePath("pares.XY");
  Abierta p("frmRegreLineal");
  p.w->Grid()->CargarFilas({{"1", "2"}, {"3", "6"}, {"4", "9.5"}});
  p.Click("bCalcular");
  p.C<QLineEdit>("txtvxx")->setText("1");
  p.Click("bCalY");
  ASSERT_FALSE(p.C<QLineEdit>("txtvyy")->text().isEmpty());
  {
    pruebas::RespuestasDialogo d({archivo});
    p.Click("bCrear");
  }
  ASSERT_TRUE(QFileInfo::exists(archivo));
  p.w->Grid()->CargarFilas({{"7", "7"}});
  {
    pruebas::RespuestasDialogo d({archivo});
    p.Click("bAccesar");
    ASSERT_EQ(d.peticiones.size(), 1u);
    EXPECT_TRUE(d.peticiones[0].filtro.contains("*.XY"));
  }
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  EXPECT_EQ(p.w->Grid()->NumDatos(), 3);
  EXPECT_EQ(p.w->Grid()->TextMatrix(3, 2), "9.5");
  EXPECT_TRUE(Celda(p, 1, 1).isEmpty());
  EXPECT_TRUE(p.C<QLineEdit>("txtvyy")->text().isEmpty());
  p.C<QLineEdit>("txtvxx")->setText("1");
  p.Click("bCalY");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, U("Antes de hallar el valor de Y, efectuar los calculos de la correlación"));

  // The second-degree screen saves no more than its 300 pairs.
  Abierta q("frmRegPoli2Gra");
  q.w->Grid()->CargarFilas(Filas(301, {"1", "2"}));
  mensajes.mensajes.clear();
  const QString grande = dir.filePath("grande.XY");
  {
    pruebas::RespuestasDialogo d({grande});
    q.Click("bCrear");
  }
  EXPECT_FALSE(QFileInfo::exists(grande));
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_TRUE(mensajes.mensajes[0].texto.startsWith("Error desconocido al salvar el archivo "));
}

// ---- What an equation evaluated goes with it; what the user typed stays ----

namespace {

// One evaluation of each screen: the data, the X boxes with the values typed,
// the button or option that evaluates, the Y it gives and the report's last
// lines with that pair and with nothing stated. Values: Y = 5 − 2X; the
// least-squares line of (1, 2), (2, 4), (3, 8) is Y = 3X − 4/3; the trios
// and quartets as checked above (numpy; Y = 2·X1^0.5·X2^1.5); the
// second-degree fit as checked above; the cubic X³ exactly.
struct Evaluacion {
  const char* pantalla;
  Filas datos;
  std::vector<const char*> cajasX;
  std::vector<QString> valoresX;
  const char* evaluar;
  QString y;
  QString reportePar;
  QString reporteVacio;
  const char* otra = nullptr;  // the other equation's option, where there is one
  QString yOtra;
};

std::vector<Evaluacion> Evaluaciones() {
  return {
      {"frmRegreLineal", {{"0", "5"}, {"1", "3"}, {"2", "1"}}, {"txtvxx"}, {"6"}, "bCalY", "-7.0000",
       U("Para X = 6, el valor de Y es: Y = -7.0000\n"), U("Para X = , el valor de Y es: Y = \n")},
      {"frmEjRegSimple", {{"1", "2"}, {"2", "4"}, {"3", "8"}}, {"txtvxx"}, {"4"}, "optLineal", "10.6667",
       U("Para X = 4\nEl valor de Y es: Y = 10.6667\n"), U("Para X = \nEl valor de Y es: Y = \n"), "optExponencial",
       "16.0000"},
      {"frmRegMul2Var",
       {{"1", "5", "1.5"}, {"2", "2", "2.6"}, {"3", "4", "3.1"}, {"4", "3", "5.2"}, {"5", "6", "5.8"}, {"6", "1", "8.7"}},
       {"txtvxx1", "txtvxx2"}, {"2", "3"}, "optLineal", "2.6459",
       U("Para X1 = 2 y\nPara X2 = 3\nEl valor de Y es: Y = 2.6459\n"),
       U("Para X1 =  y\nPara X2 = \nEl valor de Y es: Y = \n"), "optPotencial", "2.6769"},
      {"frmRegMul3Var",
       {{"1", "2", "3", "5.656854249"}, {"4", "1", "1", "4"}, {"9", "4", "2", "48"}, {"16", "9", "5", "216"},
        {"4", "4", "4", "32"}},
       {"txtvxx1", "txtvxx2", "txtvxx3"}, {"4", "1", "7"}, "optPotencial", "4.0000",
       U("Para X1 = 4\nPara X2 = 1 y\nPara X3 = 7\nEl valor de Y es: Y = 4.0000\n"),
       U("Para X1 = \nPara X2 =  y\nPara X3 = \nEl valor de Y es: Y = \n")},
      {"frmRegPoli2Gra",
       {{"0.5", "2.1"}, {"1.2", "2.9"}, {"2.0", "4.8"}, {"2.9", "8.1"}, {"3.7", "11.6"}, {"4.4", "16.0"}, {"5.1", "20.3"}},
       {"txtvxx1"}, {"2.5"}, "bCalY", "6.4712", U("Para X = 2.5\nEl valor de Y es: Y = 6.4712\n"),
       U("Para X = \nEl valor de Y es: Y = \n")},
      {"frmRegPoli3Gra", {{"1", "1"}, {"2", "8"}, {"3", "27"}, {"4", "64"}, {"5", "125"}}, {"txtvxx1"}, {"6"}, "bCalY",
       "216.0000", U("Para X = 6\nEl valor de Y es: Y = 216.0000\n"), U("Para X = \nEl valor de Y es: Y = \n")},
  };
}

struct Evaluador {
  Abierta& p;
  const Evaluacion& e;
  QLineEdit* Y() const { return p.C<QLineEdit>("txtvyy"); }
  void TeclearX() const {
    for (std::size_t i = 0; i < e.cajasX.size(); ++i) p.C<QLineEdit>(e.cajasX[i])->setText(e.valoresX[i]);
  }
  bool XIntactos() const {
    for (std::size_t i = 0; i < e.cajasX.size(); ++i)
      if (p.C<QLineEdit>(e.cajasX[i])->text() != e.valoresX[i]) return false;
    return true;
  }
  bool XVacios() const {
    for (const char* c : e.cajasX)
      if (!p.C<QLineEdit>(c)->text().isEmpty()) return false;
    return true;
  }
  QString Reporte() const {
    p.Click("bReporte");
    return CuerpoReporteActivo(p.w->windowTitle());
  }
};

}  // namespace

// A new calculation, or another equation chosen, leaves no Y of the former
// one on the screen or in the report; the X values typed stay and evaluate
// with the new one.
TEST_F(Pantallas, ANewFitLeavesNoValueOfTheFormerOne) {
  for (const auto& e : Evaluaciones()) {
    SCOPED_TRACE(e.pantalla);
    Abierta p(e.pantalla);
    const Evaluador ev{p, e};
    p.w->Grid()->CargarFilas(e.datos);
    p.Click("bCalcular");
    ev.TeclearX();
    p.Click(e.evaluar);
    ASSERT_EQ(ev.Y()->text(), e.y);
    EXPECT_TRUE(ev.Reporte().endsWith(e.reportePar)) << ev.Reporte().right(120).toStdString();
    p.Click("bCalcular");
    EXPECT_EQ(ev.Y()->text(), "");
    EXPECT_TRUE(ev.XIntactos());
    EXPECT_TRUE(ev.Reporte().endsWith(e.reporteVacio)) << ev.Reporte().right(120).toStdString();
    p.Click(e.evaluar);
    EXPECT_EQ(ev.Y()->text(), e.y);
    EXPECT_TRUE(ev.Reporte().endsWith(e.reportePar));
    if (e.otra) {
      p.Click(e.otra);
      EXPECT_EQ(ev.Y()->text(), e.yOtra);
      EXPECT_TRUE(ev.XIntactos());
      // The other equation's Y is stated, not the first one's.
      QString par = e.reportePar;
      par.replace(e.y, e.yOtra);
      EXPECT_TRUE(ev.Reporte().endsWith(par));
    }
    EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  }
}

// The report states X and Y only as the pair an equation on the screen
// evaluated: values typed side by side, or an evaluated Y typed over (which
// empties the X it came from), state nothing.
TEST_F(Pantallas, AReportStatesOnlyAPairTheFitComputed) {
  for (const auto& e : Evaluaciones()) {
    SCOPED_TRACE(e.pantalla);
    Abierta p(e.pantalla);
    const Evaluador ev{p, e};
    p.w->Grid()->CargarFilas(e.datos);
    p.Click("bCalcular");
    ev.TeclearX();
    ev.Y()->setText("10");
    EXPECT_TRUE(ev.XIntactos());
    EXPECT_TRUE(ev.Reporte().endsWith(e.reporteVacio)) << ev.Reporte().right(120).toStdString();
    p.Click(e.evaluar);
    ASSERT_EQ(ev.Y()->text(), e.y);
    EXPECT_TRUE(ev.Reporte().endsWith(e.reportePar));
    ev.Y()->setText("99");
    EXPECT_TRUE(ev.XVacios());
    EXPECT_TRUE(ev.Reporte().endsWith(e.reporteVacio)) << ev.Reporte().right(120).toStdString();
    EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  }
}

// A data file loaded, a workbook imported or a grid cell edited empty the
// evaluated Y (or X); the values typed stay for the next calculation.
// "&Limpiar" still clears everything.
TEST_F(Pantallas, TypedValuesStayThroughALoadAnImportAndAnEdit) {
  QTemporaryDir dir;
  enum class Accion { Cargar, Importar, Editar };
  for (const auto& e : Evaluaciones()) {
    const std::string n = e.pantalla;
    const QString archivo = dir.filePath(QString::fromLatin1(e.pantalla) +
                                         (n == "frmRegMul2Var" ? ".XYZ" : n == "frmRegMul3Var" ? ".XSY" : ".XY"));
    const QString libro = dir.filePath(QString::fromLatin1(e.pantalla) + ".xlsx");
    {
      lxw_workbook* wb = workbook_new(libro.toUtf8().constData());
      lxw_worksheet* h = workbook_add_worksheet(wb, nullptr);
      for (std::size_t r = 0; r < e.datos.size(); ++r)
        for (std::size_t c = 0; c < e.datos[r].size(); ++c)
          worksheet_write_number(h, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), e.datos[r][c].toDouble(),
                                 nullptr);
      ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    }
    for (const Accion a : {Accion::Cargar, Accion::Importar, Accion::Editar}) {
      SCOPED_TRACE(std::string(e.pantalla) + " " + std::to_string(static_cast<int>(a)));
      Abierta p(e.pantalla);
      ASSERT_TRUE(QTest::qWaitForWindowActive(p.w));
      const Evaluador ev{p, e};
      p.w->Grid()->CargarFilas(e.datos);
      if (a == Accion::Cargar) {
        pruebas::RespuestasDialogo d({archivo});
        p.Click("bCrear");
      }
      p.Click("bCalcular");
      ev.TeclearX();
      p.Click(e.evaluar);
      ASSERT_EQ(ev.Y()->text(), e.y);
      const auto actuar = [&](const char* valor) {
        if (a == Accion::Cargar) {
          pruebas::RespuestasDialogo d({archivo});
          p.Click("bAccesar");
        } else if (a == Accion::Importar) {
          pruebas::RespuestasDialogo d({libro});
          p.Click("bCargarExcel");
        } else {
          GridIngreso* g = p.w->Grid();
          g->grdt()->setFocus();
          g->SetRow(2);
          g->SetCol(1);
          QTest::keyClicks(g->grdt(), valor);
          QTest::keyClick(g->txtt(), Qt::Key_Return);
        }
      };
      actuar("7");
      ASSERT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
      ASSERT_EQ(p.w->Grid()->NumDatos(), static_cast<int>(e.datos.size()));
      EXPECT_TRUE(Celda(p, 1, 1).isEmpty());
      EXPECT_EQ(ev.Y()->text(), "");
      EXPECT_TRUE(ev.XIntactos());
      EXPECT_TRUE(ev.Reporte().endsWith(e.reporteVacio)) << ev.Reporte().right(120).toStdString();
      // The X values kept evaluate with the next calculation.
      p.Click("bCalcular");
      p.Click(e.evaluar);
      if (a == Accion::Editar)
        EXPECT_FALSE(ev.Y()->text().isEmpty());
      else
        EXPECT_EQ(ev.Y()->text(), e.y);
      EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();

      // Both ways on the linear screen: a Y typed stays, the X evaluated from it goes.
      if (std::string(e.pantalla) == "frmRegreLineal") {
        ev.Y()->setText("4");
        p.Click("bCalX");
        ASSERT_FALSE(p.C<QLineEdit>("txtvxx")->text().isEmpty());
        actuar("9");
        EXPECT_EQ(ev.Y()->text(), "4");
        EXPECT_EQ(p.C<QLineEdit>("txtvxx")->text(), "");
        EXPECT_TRUE(ev.Reporte().endsWith(e.reporteVacio));
      }
      p.Click("bLimpiar");
      EXPECT_TRUE(ev.XVacios());
      EXPECT_EQ(ev.Y()->text(), "");
    }
  }
}

// Speed with the largest series: calculate and fill, draw. Run by hand.
TEST_F(Pantallas, DISABLED_LargestSeriesBenchmark) {
  for (const char* n : {"frmRegMul3Var", "frmRegPoli3Gra", "frmEjRegSimple"}) {
    Abierta p(n);
    const int k = p.w->Grid()->Cols() - 1;
    const int filas = std::string(n) == "frmEjRegSimple" ? 1550 : 1500;
    Filas f;
    for (int i = 1; i <= filas; ++i) {
      std::vector<QString> fila;
      for (int c = 0; c < k; ++c) fila.push_back(QString::number(1 + (i * (c + 3)) % 97 + 0.01 * c));
      f.push_back(fila);
    }
    p.w->Grid()->CargarFilas(f);
    QElapsedTimer t;
    t.start();
    p.Click("bCalcular");
    const qint64 calculo = t.elapsed();
    t.restart();
    if (Buscar<QWidget>(p.w, "bGraficar")) p.Click("bGraficar");
    QApplication::processEvents();
    std::printf("%s: calcular %lld ms, graficar %lld ms, mensajes %d\n", n, static_cast<long long>(calculo),
                static_cast<long long>(t.elapsed()), static_cast<int>(mensajes.mensajes.size()));
  }
}

namespace {

// Every cell of the equation grid shows whole, and no column lies out of view.
void EcuacionesEnteras(Abierta& p, const std::string& caso) {
  QApplication::processEvents();
  auto* t = p.C<QTableWidget>("grdecua");
  const int margen = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1) + 1;
  for (int r = 1; r <= t->rowCount(); ++r)
    for (int c = 0; c < t->columnCount(); ++c) {
      const QString texto = TextoTabla(t, r, c);
      EXPECT_FALSE(texto.isEmpty()) << caso << " " << r << "," << c;
      EXPECT_LE(t->fontMetrics().horizontalAdvance(texto) + margen, t->columnWidth(c)) << caso << " " << texto.toStdString();
    }
  EXPECT_LE(t->horizontalHeader()->length(), t->viewport()->width()) << caso;
  EXPECT_FALSE(t->horizontalScrollBar()->isVisible()) << caso;
  RevisarDisposicion(p.w);
}

}  // namespace

TEST_F(Pantallas, EquationRowsShowWholeWithoutScrollingOnOrdinaryData) {
  // The help's cubic over 1968-1973 showed only R: R² and Se lay behind a
  // horizontal scroll bar. With 1950-2025 Se was cut at the view's edge; the
  // quadratic did the same.
  const Filas ayuda = {{"1968", "918.9"},  {"1969", "869.3"},  {"1970", "1066.3"},
                       {"1971", "1453.1"}, {"1972", "1190.5"}, {"1973", "1015.5"}};
  {
    Abierta p("frmRegPoli3Gra");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.w));
    p.w->Grid()->CargarFilas(ayuda);
    p.Click("bCalcular");
    ASSERT_TRUE(mensajes.mensajes.empty());
    EXPECT_TRUE(Celda(p, 1, 1).startsWith("Y = 234507828101.4333 -357115067.7016 * X")) << Celda(p, 1, 1).toStdString();
    EXPECT_EQ(Celda(p, 1, 2), "0.8959");
    EXPECT_EQ(Celda(p, 1, 3), "0.8027");
    EXPECT_EQ(Celda(p, 1, 4), "149.2977");
    EcuacionesEnteras(p, "ayuda cubica");
  }
  {
    Abierta p("frmRegPoli2Gra");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.w));
    p.w->Grid()->CargarFilas(ayuda);
    p.Click("bCalcular");
    ASSERT_TRUE(mensajes.mensajes.empty());
    EcuacionesEnteras(p, "ayuda cuadratica");
  }
  // 76 calendar years with flows of 800 to 1300, and 40 years with flows of
  // tens of thousands, on every regression screen.
  for (int variante = 0; variante < 2; ++variante)
    for (const char* n : {"frmRegPoli3Gra", "frmRegPoli2Gra", "frmEjRegSimple", "frmRegreLineal", "frmRegMul2Var",
                          "frmRegMul3Var"}) {
      Abierta p(n);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(p.w));
      const int anios = variante == 0 ? 76 : 40;
      const int columnas = p.w->Grid()->Cols() - 1;
      Filas filas;
      for (int i = 0; i < anios; ++i) {
        std::vector<QString> f{QString::number(1950 + i)};
        for (int c = 1; c + 1 < columnas; ++c) f.push_back(QString::number(10 + (i * 7 + c * 3) % 17));
        const double y = variante == 0 ? 800 + (i * 37) % 500 + 0.1 * (i % 10) : 20000 + 800 * i + (i * 7919) % 9000;
        f.push_back(QString::number(y, 'f', 1));
        filas.push_back(f);
      }
      p.w->Grid()->CargarFilas(filas);
      p.Click("bCalcular");
      ASSERT_TRUE(mensajes.mensajes.empty()) << n;
      EcuacionesEnteras(p, std::string(n) + (variante == 0 ? " 1950-2025" : " 1950-1989"));
    }
}

TEST_F(Pantallas, MultipleRegressionYBoxHoldsASevenDigitFlow) {
  // "Valor de Y" cut an evaluated Y of 100000 and more with its four decimals.
  for (const char* n : {"frmRegMul2Var", "frmRegMul3Var"}) {
    Abierta p(n);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.w));
    const int variables = p.w->Grid()->Cols() - 2;
    // Y = 1000000 + 1000·X1 + 500·X2 (+ 250·X3), exactly.
    Filas filas;
    for (int i = 0; i < 8; ++i) {
      std::vector<QString> f;
      double y = 1000000;
      for (int j = 1; j <= variables; ++j) {
        const int x = 1 + (i * (j + 2) + j * j) % 9;
        f.push_back(QString::number(x));
        y += (j == 1 ? 1000 : j == 2 ? 500 : 250) * x;
      }
      f.push_back(QString::number(y, 'f', 0));
      filas.push_back(f);
    }
    p.w->Grid()->CargarFilas(filas);
    p.Click("bCalcular");
    ASSERT_TRUE(mensajes.mensajes.empty()) << n;
    for (int j = 1; j <= variables; ++j)
      p.C<QLineEdit>(("txtvxx" + std::to_string(j)).c_str())->setText(j == 1 ? "999.5" : "1");
    p.Click("optLineal");
    auto* y = p.C<QLineEdit>("txtvyy");
    // 1000000 + 999500 + 500 (+ 250).
    EXPECT_EQ(y->text(), variables == 2 ? "2000000.0000" : "2000250.0000") << n;
    const int marco = y->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, y);
    EXPECT_LE(y->fontMetrics().horizontalAdvance(y->text()), y->width() - 2 * marco - 4) << n;
  }
}
