// The fitting screens driven as a user would: data into the grid, "Calc&ular",
// the four calculators, "&Graficar" and "&Reporte". Expected numbers are the
// worked examples of each screen, checked apart from the code.
#include <QApplication>
#include <QCoreApplication>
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
#include "app/distributions/AjusteDistribucion.h"
#include "app/grid/GridIngreso.h"
#include "app/plataforma/Grafico.h"
#include "app/pantalla/RegistroPantallas.h"
#include "app/shell/frmDocumento.h"
#include "app/shell/frmPadre.h"

using namespace pluvi;
using pruebas::Buscar;

namespace {

class Pantalla_ : public ::testing::Test {
 protected:
  void TearDown() override { RegistroPantallas::Instancia().Reiniciar(); }

  AjusteDistribucion* Abrir(const char* nombre) {
    w = qobject_cast<AjusteDistribucion*>(RegistroPantallas::Instancia().Mostrar(QString::fromLatin1(nombre)));
    EXPECT_NE(w, nullptr);
    return w;
  }
  void Datos(const std::vector<double>& x) {
    std::vector<std::vector<QString>> filas;
    for (double v : x) filas.push_back({QString::number(v, 'g', 15)});
    w->Grid()->CargarFilas(filas);
  }
  void Pulsar(const char* boton) {
    auto* b = Buscar<QPushButton>(w, boton);
    ASSERT_NE(b, nullptr) << boton;
    b->click();
  }
  QString Caja(const char* nombre) {
    auto* c = Buscar<QLineEdit>(w, nombre);
    EXPECT_NE(c, nullptr) << nombre;
    return c ? c->text() : QString();
  }
  void Escribir(const char* nombre, const QString& t) { Buscar<QLineEdit>(w, nombre)->setText(t); }
  QString Etiqueta(const char* nombre) { return Buscar<QLabel>(w, nombre)->text(); }
  QTableWidget* Resultados() { return Buscar<QTableWidget>(w, "grddis"); }
  QString Celda(int fila, int col) {
    auto* it = Resultados()->item(fila - 1, col);
    return it ? it->text() : QString();
  }
  void Elegir(const char* opcion) { Buscar<QRadioButton>(w, opcion)->setChecked(true); }
  Grafico* Grafica() { return Buscar<Grafico>(w, "Graph1"); }
  QString Reporte() {
    Pulsar("bReporte");
    frmPadre* p = frmPadre::Abierta();
    if (!p || !p->DocumentoActivo()) return {};
    return p->DocumentoActivo()->rtfText()->toPlainText();
  }

  AjusteDistribucion* w = nullptr;
  pruebas::RegistroMensajes mensajes;
};

const std::vector<double> kNormal = {112, 85, 143, 97, 128, 76, 155, 104, 119, 91};

}  // namespace

TEST_F(Pantalla_, NormalCalculaContestaGraficaYReporta) {
  Abrir("frmDisNormal");
  EXPECT_EQ(Etiqueta("lblAjuste"), "Ajuste:");
  EXPECT_FALSE(Grafica()->isVisible());
  Datos(kNormal);
  Pulsar("bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  EXPECT_EQ(Caja("txtux"), "111.0");
  EXPECT_EQ(Caja("txtsx"), "25.5169");
  EXPECT_EQ(Caja("txtmedial"), "111.0");
  EXPECT_EQ(Caja("txtsl"), "27.0988");
  EXPECT_EQ(Etiqueta("lblAjuste"), "Ajuste con momentos ordinarios:");
  EXPECT_EQ(Etiqueta("lblmensaje"),
            QString::fromUtf8("Como el delta teórico 0.0769, es menor que el delta tabular 0.4301. Los datos se "
                              "ajustan a la distribución Normal, con un nivel de significación del 5%"));
  ASSERT_EQ(Resultados()->rowCount(), 10);
  EXPECT_EQ(Celda(1, 0), "1");
  EXPECT_EQ(Celda(1, 1), "76.0");
  EXPECT_EQ(Celda(1, 2), "0.0909");
  EXPECT_EQ(Celda(1, 3), "0.0851");
  EXPECT_EQ(Celda(10, 1), "155.0");
  EXPECT_EQ(Resultados()->horizontalHeaderItem(3)->text(), "F(Z) Ordinario");

  Escribir("txtxt", "100");
  Pulsar("bQ");
  EXPECT_EQ(Caja("txtxq"), "170.37");
  Elegir("optMomentoLi");
  Pulsar("bQ");
  EXPECT_EQ(Caja("txtxq"), "174.05");
  Elegir("optOrdinario");
  Escribir("txtxq", "150");
  Pulsar("bT");
  EXPECT_EQ(Caja("txtxt"), "15.8");
  Pulsar("bPmenor");
  EXPECT_EQ(Caja("txtxp"), "93.68");
  Pulsar("bPmayor");
  EXPECT_EQ(Caja("txtxp"), "6.32");
  EXPECT_TRUE(mensajes.mensajes.empty());
  // Another Q: the T and the P evaluated from 150 go; the Q typed stays.
  Escribir("txtxq", "160");
  EXPECT_EQ(Caja("txtxt"), "");
  EXPECT_EQ(Caja("txtxp"), "");
  EXPECT_EQ(Caja("txtxq"), "160");
  // A T typed and evaluated: its Q goes when T changes.
  Escribir("txtxt", "100");
  Pulsar("bQ");
  EXPECT_EQ(Caja("txtxq"), "170.37");
  Escribir("txtxt", "50");
  EXPECT_EQ(Caja("txtxq"), "");
  Escribir("txtxq", "150");
  Pulsar("bT");
  Pulsar("bPmenor");

  Pulsar("bGraficar");
  EXPECT_TRUE(Grafica()->isVisible());
  EXPECT_EQ(Grafica()->NumSeries(), 3);
  EXPECT_EQ(Grafica()->NumPuntos(), 11);
  EXPECT_EQ(Grafica()->Leyenda(1), "Exp");
  EXPECT_EQ(Grafica()->Leyenda(3), "ML");
  EXPECT_EQ(Grafica()->Etiqueta(1), "0");
  EXPECT_EQ(Grafica()->Etiqueta(2), "76");
  EXPECT_EQ(Grafica()->Valor(1, 1).value_or(-1), 0.0);
  EXPECT_NEAR(Grafica()->Valor(1, 11).value_or(-1), 10.0 / 11, 1e-12);
  EXPECT_EQ(Grafica()->ColorFondo(), 7);

  const QString rep = Reporte();
  EXPECT_TRUE(rep.contains(QString::fromUtf8("Resultados\n\nAjuste de una serie de datos a la distribución Normal\n\n\nSerie de datos X:\n\n")));
  EXPECT_TRUE(rep.contains(QString::fromUtf8(" N°\t\t X\t\t\n")));
  EXPECT_TRUE(rep.contains(QString::fromUtf8("        m  \t        X  \t           P(X)        F(Z) Ordinario    F(Z) Mom Lineal    Delta    \n")));
  // Row 1 carries one more blank before every cell.
  EXPECT_TRUE(rep.contains("\n" + QString(9, ' ') + "1" + QString(8, ' ') + QString(8, ' ') + "76.0" + QString(7, ' ')));
  EXPECT_TRUE(rep.contains("\n" + QString(8, ' ') + "2" + QString(8, ' ') + QString(7, ' ') + "85.0" + QString(7, ' ')));
  EXPECT_TRUE(rep.contains(QString::fromUtf8("Parámetros de la distribución normal:\n") + QString(55, '-') +
                           QString::fromUtf8("\nCon momentos ordinarios:\nParámetro de localización (Xm)= 111.0\n")));
  EXPECT_TRUE(rep.contains(QString::fromUtf8("Desviación estándar lineal (Sl)= 27.0988\n\n\n") + QString(30, '-')));
  EXPECT_TRUE(rep.contains(QString::fromUtf8("El caudal de diseño para un periodo de retorno de 15.8 años, es 150")));
}

// The boxes an evaluation read and wrote stand or fall together, over a chain
// of evaluations both ways: the report never pairs a flow with a return
// period it was not evaluated from. Flows by the screen's z of
// Abramowitz-Stegun 26.2.23 (Xm 111, S 25.5169): T 10 → 143.7057, T 50 →
// 163.4165, T 15.8 → 149.9906; return periods by the exact normal:
// Q 143.71 → 10.006, Q 150 → 15.821, Q 100 → 1.4997; P(Q 150) = 93.679 %.
TEST_F(Pantalla_, ParEvaluadoNoSobreviveAUnaEdicion) {
  Abrir("frmDisNormal");
  Datos(kNormal);
  Pulsar("bCalcular");
  const QString linea = QString::fromUtf8("El caudal de diseño para un periodo de retorno de ");

  // T → Q → T, then another T: the Q of 10 years goes.
  Escribir("txtxt", "10");
  Pulsar("bQ");
  EXPECT_EQ(Caja("txtxq"), "143.71");
  Pulsar("bT");
  EXPECT_EQ(Caja("txtxt"), "10.0");
  Escribir("txtxt", "50");
  EXPECT_EQ(Caja("txtxq"), "");
  // A return period alone is no result: the line states nothing.
  EXPECT_TRUE(Reporte().endsWith(linea + QString::fromUtf8(" años, es \n"))) << Reporte().right(80).toStdString();
  Pulsar("bQ");
  EXPECT_EQ(Caja("txtxq"), "163.42");
  EXPECT_TRUE(Reporte().endsWith(linea + QString::fromUtf8("50 años, es 163.42\n")));

  // Q → T → Q, then another Q: the return period of 150 goes.
  Escribir("txtxq", "150");
  EXPECT_EQ(Caja("txtxt"), "");
  Pulsar("bT");
  EXPECT_EQ(Caja("txtxt"), "15.8");
  Pulsar("bPmenor");
  EXPECT_EQ(Caja("txtxp"), "93.68");
  // Q evaluated again from the 15.8 shown: the P of Q = 150 goes with the 150.
  Pulsar("bQ");
  EXPECT_EQ(Caja("txtxq"), "149.99");
  EXPECT_EQ(Caja("txtxp"), "");
  Escribir("txtxq", "100");
  EXPECT_EQ(Caja("txtxt"), "");
  EXPECT_TRUE(Reporte().endsWith(linea + QString::fromUtf8(" años, es \n")));
  Pulsar("bT");
  EXPECT_EQ(Caja("txtxt"), "1.5");
  EXPECT_TRUE(Reporte().endsWith(linea + QString::fromUtf8("1.5 años, es 100\n")));

  // The P box belongs to the group of the Q it came from, and of the T that Q
  // gave: typing into any of the three empties the other two.
  Escribir("txtxq", "150");
  Pulsar("bT");
  Pulsar("bPmayor");
  EXPECT_EQ(Caja("txtxp"), "6.32");
  Pulsar("bQ");  // Q from T = 15.8 changes Q: P goes
  EXPECT_EQ(Caja("txtxp"), "");
  Pulsar("bPmenor");
  EXPECT_EQ(Caja("txtxp"), "93.67");  // P(Q 149.99) = 93.674 %
  Escribir("txtxt", "20");
  EXPECT_EQ(Caja("txtxq"), "");
  EXPECT_EQ(Caja("txtxp"), "");
  Escribir("txtxq", "150");
  Pulsar("bT");
  Pulsar("bPmenor");
  Escribir("txtxp", "5");
  EXPECT_EQ(Caja("txtxq"), "");
  EXPECT_EQ(Caja("txtxt"), "");
  EXPECT_EQ(Caja("txtxp"), "5");
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
}

// Every fitting screen shares the link: after T → Q → T, another T empties Q.
TEST_F(Pantalla_, CadaPantallaVaciaElCaudalDeOtroPeriodo) {
  for (const char* n : {"frmDisNormal", "frmDisLogNormal2", "frmDisLogNormal3", "frmDisGumbel", "frmDisLogGumbel",
                        "frmDisGamma2par", "frmDisGamma3par", "frmDisLogPearson3"}) {
    Abrir(n);
    Datos(kNormal);
    Pulsar("bCalcular");
    Escribir("txtxt", "10");
    Pulsar("bQ");
    ASSERT_FALSE(Caja("txtxq").isEmpty()) << n;
    Pulsar("bT");
    ASSERT_FALSE(Caja("txtxt").isEmpty()) << n;
    Escribir("txtxt", "50");
    EXPECT_EQ(Caja("txtxq"), "") << n;
    Escribir("txtxq", "150");
    Pulsar("bT");
    Pulsar("bQ");
    Escribir("txtxq", "100");
    EXPECT_EQ(Caja("txtxt"), "") << n;
    EXPECT_TRUE(mensajes.mensajes.empty()) << n << mensajes.Textos().join("|").toStdString();
  }
}

TEST_F(Pantalla_, CalculoRechazadoNoEscribeNadaYNoQuedaResultadoViejo) {
  Abrir("frmDisNormal");
  Datos(kNormal);
  Pulsar("bCalcular");
  Pulsar("bGraficar");
  const QString veredicto = Etiqueta("lblmensaje");
  Datos({5, 5, 5, 5});
  Pulsar("bCalcular");
  ASSERT_EQ(mensajes.Textos(), QStringList{"Ingresar datos adecuadamente "});
  EXPECT_EQ(mensajes.mensajes[0].titulo, "Mensaje de error");
  EXPECT_EQ(mensajes.mensajes[0].icono, QMessageBox::Information);
  // The other data cleared the fit, its verdict, its table and its graph;
  // the refusal wrote none.
  EXPECT_FALSE(veredicto.isEmpty());
  EXPECT_EQ(Caja("txtsx"), "");
  EXPECT_EQ(Etiqueta("lblmensaje"), "");
  EXPECT_EQ(Resultados()->rowCount(), 0);
  EXPECT_FALSE(Grafica()->isVisible());
  // No flag nor parameters are left for the evaluations or the graph.
  Escribir("txtxt", "100");
  Pulsar("bQ");
  EXPECT_EQ(Caja("txtxq"), "");
  Pulsar("bGraficar");
  EXPECT_FALSE(Grafica()->isVisible());
  EXPECT_EQ(mensajes.mensajes.size(), 3u);
}

TEST_F(Pantalla_, CalculoMasCortoNoDejaFilasViejasYSerieLargaCalcula) {
  Abrir("frmDisNormal");
  std::vector<double> largo;
  for (int i = 0; i < 1500; ++i) largo.push_back(50 + (i * 37) % 101 + i * 0.01);
  Datos(largo);
  Pulsar("bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(Resultados()->rowCount(), 1500);
  EXPECT_EQ(Celda(1500, 0), "1500");
  Pulsar("bGraficar");
  EXPECT_EQ(Grafica()->NumPuntos(), 1501);
  Datos(kNormal);
  Pulsar("bCalcular");
  EXPECT_EQ(Resultados()->rowCount(), 10);
}

TEST_F(Pantalla_, CalculadorasRehusanSinCalculoSinDatoYFueraDelDominio) {
  Abrir("frmDisNormal");
  Escribir("txtxt", "10");
  Escribir("txtxq", "100");
  for (const char* b : {"bQ", "bT", "bPmenor", "bPmayor", "bGraficar"}) Pulsar(b);
  EXPECT_EQ(mensajes.Textos(),
            QStringList({QString::fromUtf8("Efectuar cálculos antes de evaluar caudal de diseño"),
                         QString::fromUtf8("Efectuar cálculos antes de evaluar el período de retorno"),
                         QString::fromUtf8("Efectuar cálculos antes de evaluar la probabilidad de no excedencia"),
                         QString::fromUtf8("Efectuar cálculos antes de evaluar la probabilidad de excedencia"),
                         QString::fromUtf8("Efectuar cálculos antes de graficar")}));
  for (const auto& m : mensajes.mensajes) {
    EXPECT_EQ(m.titulo, "Mensaje de Error");
    EXPECT_EQ(m.icono, QMessageBox::Critical);
  }
  mensajes.mensajes.clear();
  Datos(kNormal);
  Pulsar("bCalcular");
  Escribir("txtxt", "");
  Pulsar("bQ");
  Escribir("txtxq", "");
  Pulsar("bT");
  EXPECT_EQ(mensajes.Textos(), QStringList({"Ingresar un valor de T, antes de evaluar",
                                            "Ingresar un valor para Q, antes de evaluar"}));
  mensajes.mensajes.clear();
  Escribir("txtxq", "77");
  for (const char* t : {"1", "0.5", "abc", "-4", "1e999"}) {
    Escribir("txtxt", t);
    Pulsar("bQ");
    EXPECT_EQ(Caja("txtxq"), "77") << t;
  }
  EXPECT_EQ(mensajes.mensajes.size(), 5u);
  Escribir("txtxt", "9");
  Escribir("txtxq", "5000");  // F is 1: no return period
  Pulsar("bT");
  EXPECT_EQ(Caja("txtxt"), "9");
  EXPECT_EQ(mensajes.mensajes.size(), 6u);
  Pulsar("bPmayor");
  EXPECT_EQ(Caja("txtxp"), ".00");

  // "&Limpiar" clears the flag again.
  mensajes.mensajes.clear();
  Pulsar("bLimpiar");
  EXPECT_EQ(Caja("txtux"), "");
  EXPECT_EQ(Etiqueta("lblAjuste"), "Ajuste:");
  EXPECT_EQ(Resultados()->rowCount(), 0);
  EXPECT_EQ(w->Grid()->Rows(), 2);
  Escribir("txtxt", "10");
  Pulsar("bQ");
  EXPECT_EQ(mensajes.Textos(), QStringList{QString::fromUtf8("Efectuar cálculos antes de evaluar caudal de diseño")});
}

TEST_F(Pantalla_, GumbelYLogGumbel) {
  Abrir("frmDisGumbel");
  Datos({10, 20, 30, 40});
  Pulsar("bCalcular");
  EXPECT_EQ(Caja("txtalfa"), "10.0658");
  EXPECT_EQ(Caja("txtmodau"), "19.1898");
  EXPECT_EQ(Caja("txtalfal"), "12.0225");
  EXPECT_EQ(Caja("txtmodaul"), "18.0604");
  Escribir("txtxq", "50");
  Pulsar("bT");
  EXPECT_EQ(Caja("txtxt"), "21.8");
  Pulsar("bPmenor");
  EXPECT_EQ(Caja("txtxp"), "95.42");
  Escribir("txtxt", "100");
  Pulsar("bQ");
  EXPECT_EQ(Caja("txtxq"), "65.49");
  EXPECT_TRUE(Reporte().contains(QString::fromUtf8("Parámetros de la distribución Gumbel:\n") + QString(55, '-') +
                                 QString::fromUtf8("\nCon momentos ordinarios:\nParámetro de posición (µ)= 19.1898")));
  EXPECT_TRUE(mensajes.mensajes.empty());
  w->close();

  Abrir("frmDisLogGumbel");
  Datos({10, 20, 30, 40});
  Pulsar("bCalcular");
  EXPECT_EQ(Caja("txtalfa"), "0.4687");
  EXPECT_EQ(Caja("txtmodaul"), "2.7804");
  EXPECT_EQ(Celda(1, 1), "10.0");
  Escribir("txtxt", "100");
  Pulsar("bQ");
  EXPECT_EQ(Caja("txtxq"), "145.88");
  Escribir("txtxq", "0");
  Pulsar("bT");
  EXPECT_EQ(mensajes.mensajes.size(), 1u);
  const QString antes = Caja("txtalfa");
  mensajes.mensajes.clear();
  Datos({-10, -5, 5, 10});
  Pulsar("bCalcular");
  EXPECT_EQ(mensajes.Textos(), QStringList{QString::fromUtf8(
                                   "Para esta distribución, los valores de la serie no pueden ser iguales a 0, ¡Corregir valores¡")});
  mensajes.mensajes.clear();
  Datos({7, 7, 7, 7});
  Pulsar("bCalcular");
  EXPECT_EQ(mensajes.Textos(), QStringList{"Ingresar datos adecuadamente "});
  // The other data cleared the former fit, and no zero scale is left behind.
  EXPECT_EQ(Caja("txtalfa"), "");
  EXPECT_NE(antes, "");
  Datos({10, 20, 30, 40});
  Pulsar("bCalcular");
  Escribir("txtxq", "50");
  Pulsar("bT");
  EXPECT_EQ(Caja("txtxt"), "10.6");
}

TEST_F(Pantalla_, LogNormal2YLogNormal3) {
  Abrir("frmDisLogNormal2");
  Datos({1, 10, 100, 1000});
  Pulsar("bCalcular");
  EXPECT_EQ(Caja("txtux"), "3.4539");
  EXPECT_EQ(Caja("txtsx"), "2.9726");
  EXPECT_EQ(Caja("txtsl"), "3.401");
  Escribir("txtxq", "100");
  Pulsar("bT");
  EXPECT_EQ(Caja("txtxt"), "2.9");
  Pulsar("bPmenor");
  EXPECT_EQ(Caja("txtxp"), "65.07");
  Pulsar("bGraficar");
  EXPECT_EQ(Grafica()->Etiqueta(4), "100");
  EXPECT_TRUE(mensajes.mensajes.empty());
  w->close();

  Abrir("frmDisLogNormal3");
  EXPECT_EQ(Buscar<QRadioButton>(w, "optMomentoLi"), nullptr);
  ASSERT_NE(Buscar<QLabel>(w, "labSm"), nullptr);
  EXPECT_EQ(Buscar<QLabel>(w, "labSm")->text(), "Sm");
  Datos({1, 2, 4, 10});
  Pulsar("bCalcular");
  EXPECT_EQ(Caja("txtxo"), "0.2");
  EXPECT_EQ(Caja("txtux"), "0.9955");
  EXPECT_EQ(Caja("txtsx"), "0.925");
  EXPECT_EQ(Resultados()->horizontalHeaderItem(3)->text(), "Z");
  EXPECT_EQ(Celda(1, 3), "-1.3174");
  EXPECT_EQ(Celda(4, 4), "0.9179");
  Escribir("txtxt", "100");
  Pulsar("bQ");
  EXPECT_EQ(Caja("txtxq"), "23.49");
  Escribir("txtxq", "10");
  Pulsar("bPmayor");
  EXPECT_EQ(Caja("txtxp"), "8.21");
  Pulsar("bGraficar");
  EXPECT_EQ(Grafica()->NumSeries(), 2);
  EXPECT_EQ(Grafica()->Leyenda(2), "Teo");
  EXPECT_TRUE(mensajes.mensajes.empty());
  Escribir("txtxq", "0.2");
  Pulsar("bT");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto,
            QString::fromUtf8("Para este valor, no es posible calcular el período de retorno, además este valor es muy pequeño"));
  EXPECT_EQ(mensajes.mensajes[0].titulo, "Error");
  mensajes.mensajes.clear();
  const QString rep = Reporte();
  EXPECT_TRUE(rep.contains(QStringLiteral("           P(X)  ") + "      " + "           Z  " + "   " +
                           "             F(Z)  " + "   " + "            Delta " + "   " + "\n"));
  EXPECT_TRUE(rep.contains(QString::fromUtf8("Parámetros de la distribución lognormal:\n") + QString(55, '-') +
                           QString::fromUtf8("\nParámetro de posición (xo)= 0.2\n")));
  // xo above the largest value: refused; the other data cleared the former
  // fit and the refusal wrote none.
  Datos({1, 9, 10});
  Pulsar("bCalcular");
  EXPECT_EQ(mensajes.Textos(), QStringList{"Ingresar datos adecuadamente "});
  EXPECT_EQ(Caja("txtxo"), "");
  mensajes.mensajes.clear();
  Datos({3, 0, 5});
  Pulsar("bCalcular");
  EXPECT_EQ(mensajes.Textos(), QStringList{QString::fromUtf8("Verificar que los datos sean positivos y mayor que 0 ¡ Corregir datos!")});
  EXPECT_EQ(Caja("txtxo"), "");
}

TEST_F(Pantalla_, Gamma2Parametros) {
  Abrir("frmDisGamma2par");
  Datos({12, 15, 20, 25, 30, 40, 55});
  Pulsar("bCalcular");
  EXPECT_EQ(Caja("txtgamma"), "4.2473");
  EXPECT_EQ(Caja("txtbeta"), "6.626");
  EXPECT_EQ(Caja("txtgammal"), "2.8525");
  EXPECT_EQ(Caja("txtbetal"), "9.866");
  EXPECT_EQ(Celda(2, 5), "0.0924");
  EXPECT_TRUE(Etiqueta("lblmensaje").contains("0.0924, es menor que el delta tabular 0.5140. Los datos se ajustan"));
  Escribir("txtxt", "10");
  Pulsar("bQ");
  EXPECT_EQ(Caja("txtxq"), "46.44");
  Pulsar("bT");
  EXPECT_EQ(Caja("txtxt"), "10.0");
  Escribir("txtxq", "50");
  Pulsar("bPmayor");
  EXPECT_EQ(Caja("txtxp"), "7.16");
  Elegir("optMomentoLi");
  Escribir("txtxt", "100");
  Pulsar("bQ");
  EXPECT_EQ(Caja("txtxq"), "80.40");
  Pulsar("bGraficar");
  EXPECT_EQ(Grafica()->NumPuntos(), 8);
  EXPECT_TRUE(Reporte().contains(QString(65, '-') + QString::fromUtf8("\nLos 2 parámetros de la distribución Gamma:\n")));
  EXPECT_TRUE(mensajes.mensajes.empty());
}

TEST_F(Pantalla_, Gamma3ParametrosConConjuntoIncorrecto) {
  Abrir("frmDisGamma3par");
  Datos({12, 15, 17, 20, 26, 35, 48});
  Pulsar("bCalcular");
  EXPECT_EQ(Caja("txtgamma"), "3.1596");
  EXPECT_EQ(Caja("txtxol"), "10.2417");
  EXPECT_TRUE(Etiqueta("lblmensaje").contains("delta teórico 0.08096, es menor que el delta tabular 0.514."));
  Escribir("txtxq", "30");
  Pulsar("bPmenor");
  EXPECT_EQ(Caja("txtxp"), "71.54");
  Pulsar("bT");
  EXPECT_EQ(Caja("txtxt"), "3.5");
  Escribir("txtxt", "100");
  Pulsar("bQ");
  EXPECT_EQ(Caja("txtxq"), "64.47");
  EXPECT_TRUE(mensajes.mensajes.empty());
  Escribir("txtxq", "1");
  Pulsar("bT");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_TRUE(mensajes.mensajes[0].texto.contains("por momentos ordinarios, es negativa"));
  mensajes.mensajes.clear();

  Datos({10, 30, 38, 41, 43, 45});
  Pulsar("bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(Caja("txtgamma"), "1.3882");
  EXPECT_EQ(Caja("txtbeta"), "-11.1149");
  EXPECT_EQ(Celda(1, 3), "0.0000");
  EXPECT_EQ(Celda(1, 4), "0.0000");
  EXPECT_EQ(Etiqueta("lblmensaje"),
            QString::fromUtf8("Los parámetros: Xo, gamma y ß calculada por momentos ordinarios, son incorrectos, por lo "
                              "que los datos no se ajustan a la distribución gamma de 3 parámetros"));
  Escribir("txtxt", "10");
  Pulsar("bQ");
  EXPECT_EQ(mensajes.Textos(), QStringList{QString::fromUtf8(
                                   "Los datos no se ajustan a la distribución Gamma de 3 parámetros, con momentos ordinarios")});
  Pulsar("bGraficar");
  EXPECT_EQ(Grafica()->Valor(2, 3).value_or(-1), 0.0);
}

TEST_F(Pantalla_, LogPearson3) {
  Abrir("frmDisLogPearson3");
  Datos({20, 25, 30, 38, 45, 60, 85, 130, 240});
  Pulsar("bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(Caja("txtxo"), "1.6479");
  EXPECT_EQ(Caja("txtgamma"), "8.3146");
  EXPECT_EQ(Caja("txtbetal"), "0.5248");
  EXPECT_TRUE(Etiqueta("lblmensaje").contains("Los datos se ajustan a la distribución Log-Pearson tipo 3"));
  Escribir("txtxq", "100");
  Pulsar("bPmenor");
  EXPECT_EQ(Caja("txtxp"), "79.05");
  // Q = 5 is refused; the P of Q = 100 went when Q changed.
  Escribir("txtxq", "5");
  Pulsar("bPmenor");
  EXPECT_EQ(Caja("txtxp"), "");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].icono, QMessageBox::Information);
  mensajes.mensajes.clear();
  Pulsar("bGraficar");
  EXPECT_EQ(Grafica()->Leyenda(1), "Teo");
  const QString rep = Reporte();
  EXPECT_TRUE(rep.contains(QString::fromUtf8("Los 3 parámetros de la distribución Log-Pearson tipo 3:\n") +
                           QString(65, '-') + QString::fromUtf8("\nCon momentos ordinarios:\nParámetro de localización (Xo)= 1.6479\n")));
  // A failure writes nothing; the other data cleared the last fit.
  Datos({5, 0, 7, 9});
  Pulsar("bCalcular");
  EXPECT_EQ(mensajes.Textos(), QStringList{QString::fromUtf8(
                                   "Sus datos no se ajustan a la distribución log-Pearson tipo 3. Guarde sus datos y "
                                   "pruebe ajustar con otra distribución ")});
  EXPECT_EQ(Caja("txtxo"), "");
  mensajes.mensajes.clear();
  // Nearly symmetric logarithms: a very large shape still fits.
  Datos({120, 85, 230, 150, 310, 95, 180, 140, 260, 200, 110, 170});
  Pulsar("bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(Caja("txtgamma"), "1068.9723");
}

TEST_F(Pantalla_, CerrarLaPantallaDescartaSuTrabajo) {
  Abrir("frmDisGumbel");
  Datos({10, 20, 30, 40});
  Pulsar("bCalcular");
  Pulsar("bMenu");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(RegistroPantallas::Instancia().Ventana("frmDisGumbel"), nullptr);
  Abrir("frmDisGumbel");
  EXPECT_EQ(w->Grid()->Rows(), 2);
  EXPECT_EQ(Caja("txtalfa"), "");
  EXPECT_EQ(Resultados()->rowCount(), 0);
  // No fit stands: the calculators refuse.
  Escribir("txtxt", "100");
  Pulsar("bQ");
  EXPECT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(Caja("txtxq"), "");
}

// Every fitting screen runs the whole road on one series: calculation, the
// four calculators, the graph and the report, with nothing but numbers shown.
TEST_F(Pantalla_, LasOchoPantallasRecorrenElCaminoCompleto) {
  struct Caso {
    const char* pantalla;
    const char* tituloParametros;
    int series;
  } casos[] = {
      {"frmDisNormal", "Parámetros de la distribución normal:", 3},
      {"frmDisLogNormal2", "Parámetros de la distribución logNormal:", 3},
      {"frmDisLogNormal3", "Parámetros de la distribución lognormal:", 2},
      {"frmDisGamma2par", "Los 2 parámetros de la distribución Gamma:", 3},
      {"frmDisGamma3par", "Los 3 parámetros de la distribución Gamma:", 3},
      {"frmDisLogPearson3", "Los 3 parámetros de la distribución Log-Pearson tipo 3:", 3},
      {"frmDisGumbel", "Parámetros de la distribución Gumbel:", 3},
      {"frmDisLogGumbel", "Parámetros de la distribución logGumbel:", 3},
  };
  const std::vector<double> serie = {20, 25, 30, 38, 45, 60, 85, 130, 240};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pantalla);
    Abrir(c.pantalla);
    Datos(serie);
    Pulsar("bCalcular");
    Escribir("txtxt", "50");
    Pulsar("bQ");
    const QString q = Caja("txtxq");
    Pulsar("bT");
    EXPECT_NEAR(Caja("txtxt").toDouble(), 50.0, 0.5);  // T of the design value comes back
    Pulsar("bPmenor");
    const double menor = Caja("txtxp").toDouble();
    Pulsar("bPmayor");
    EXPECT_NEAR(menor + Caja("txtxp").toDouble(), 100.0, 0.011);
    Pulsar("bGraficar");
    EXPECT_EQ(Grafica()->NumSeries(), c.series);
    EXPECT_EQ(Grafica()->NumPuntos(), 10);
    EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
    const QString rep = Reporte();
    EXPECT_TRUE(rep.contains(QString::fromUtf8(c.tituloParametros)));
    EXPECT_TRUE(rep.contains(w->windowTitle()));
    EXPECT_TRUE(rep.contains(QString::fromUtf8(" años, es ") + q + "\n"));
    EXPECT_FALSE(rep.contains("nan", Qt::CaseInsensitive));
    EXPECT_FALSE(rep.contains("inf", Qt::CaseInsensitive));
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The three-parameter log-normal screen refuses an unusable value as it
// refuses a flow below xo: title "Error", information icon, box unchanged.
TEST_F(Pantalla_, LogNormal3RehusaFueraDelDominioConSuEstilo) {
  Abrir("frmDisLogNormal3");
  Datos({1, 2, 4, 10});
  Pulsar("bCalcular");
  ASSERT_TRUE(mensajes.mensajes.empty());
  Escribir("txtxq", "7");
  for (const char* t : {"1", "0.5", "0"}) {
    Escribir("txtxt", t);
    Pulsar("bQ");
    EXPECT_EQ(Caja("txtxq"), "7") << t;
  }
  Escribir("txtxt", "3");
  Escribir("txtxq", "1e30");  // F is 1: no return period
  Pulsar("bT");
  EXPECT_EQ(Caja("txtxt"), "3");
  ASSERT_EQ(mensajes.mensajes.size(), 4u);
  for (const auto& m : mensajes.mensajes) {
    EXPECT_EQ(m.titulo, "Error") << m.texto.toStdString();
    EXPECT_EQ(m.icono, QMessageBox::Information) << m.texto.toStdString();
  }
}

// Log-Pearson with negatively skewed logarithms: the ordinary set is
// incorrect (its column at 0, its verdict, its calculators refuse), the
// linear set fits and answers at once when selected. Values computed apart:
// γl = 1.6700427, βl = 0.4621600, x0l = 3.0806848; P(Q<50) = 63.917 %.
TEST_F(Pantalla_, LogPearson3ConjuntoOrdinarioIncorrecto) {
  Abrir("frmDisLogPearson3");
  Datos({22, 27, 56, 60, 66, 83});
  Pulsar("bCalcular");
  ASSERT_TRUE(mensajes.mensajes.empty());
  const QString incorrecto = QString::fromUtf8(
      "Los parámetros: Xo, gamma y ß calculada por momentos ordinarios, son incorrectos, por lo que los datos no se "
      "ajustan a la distribución Log-Pearson tipo 3");
  EXPECT_EQ(Etiqueta("lblmensaje"), incorrecto);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(Celda(i, 3), "0.0000") << i;
  EXPECT_EQ(Celda(1, 4), "0.0011");
  EXPECT_EQ(Caja("txtgammal"), "1.67");
  EXPECT_EQ(Caja("txtxol"), "3.0807");
  Escribir("txtxq", "50");
  Pulsar("bPmenor");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, incorrecto);
  EXPECT_EQ(mensajes.mensajes[0].titulo, "Mensaje de Error");
  EXPECT_EQ(mensajes.mensajes[0].icono, QMessageBox::Critical);
  EXPECT_EQ(Caja("txtxp"), "");
  Elegir("optMomentoLi");
  Pulsar("bPmenor");
  EXPECT_EQ(Caja("txtxp"), "63.92");
  Pulsar("bT");
  EXPECT_EQ(Caja("txtxt"), "2.8");
  Pulsar("bCalcular");
  EXPECT_EQ(Etiqueta("lblmensaje"),
            QString::fromUtf8("Como el delta teórico 0.2722, es menor que el delta tabular 0.5552. Los datos se ajustan a "
                              "la distribución Log-Pearson tipo 3, con un nivel de significación del 5%"));
  EXPECT_EQ(mensajes.mensajes.size(), 1u);
}

// A report before any calculation: the series, a Smirnov-Kolmogorov table of
// empty cells (18 blanks each, 19 on the first row), "Ajuste:", an empty
// verdict and empty parameter and design texts.
TEST_F(Pantalla_, ReporteAntesDeCalcular) {
  Abrir("frmDisGamma2par");
  Datos({12, 15, 20});
  const QString rep = Reporte();
  const QString r130(130, '-'), r55(55, '-'), r65(65, '-');
  EXPECT_TRUE(rep.contains(QString::fromUtf8(" 1\t\t12\t\t\n 2\t\t15\t\t\n 3\t\t20\t\t\n") + QString(40, '-') + "\n\n\n\n"));
  EXPECT_TRUE(rep.contains(QStringLiteral("Delta    \n") + r130 + "\n" + QString(114, ' ') + "\n" + QString(108, ' ') +
                           "\n" + QString(108, ' ') + "\n" + r130 + "\n\n" + r55 + "\nAjuste:\n" + r55 + "\n\n\n" + r65 +
                           "\n"));
  EXPECT_TRUE(rep.contains(QString::fromUtf8("Con momentos ordinarios:\nParámetro de forma (gamma)= \nParámetro de "
                                             "escala (beta)= \n\nCon momentos lineales:\n")));
  EXPECT_TRUE(rep.contains(QString::fromUtf8("El caudal de diseño para un periodo de retorno de  años, es ")));
  EXPECT_TRUE(mensajes.mensajes.empty());
}

// Series whose fitted shape is in the hundreds (log skew about 0.08, or low
// variability): every return period up to a million years gets a design
// value, and the values grow with T.
TEST_F(Pantalla_, FormasGrandesContestanTodoPeriodoYCrecenConT) {
  const std::vector<double> lp3 = {
      234.01, 260.71, 276.40, 288.38, 298.45, 307.33, 315.42, 322.94, 330.04, 336.83,
      343.38, 349.75, 355.99, 362.14, 368.22, 374.28, 380.33, 386.41, 392.53, 398.73,
      405.03, 411.44, 418.02, 424.78, 431.76, 439.00, 446.56, 454.50, 462.87, 471.79,
      481.36, 491.74, 503.14, 515.87, 530.36, 547.34, 568.06, 595.07, 634.88, 717.60};
  const std::vector<double> g2 = {
      84.83,  87.78,  89.38,  90.56,  91.51,  92.32,  93.04,  93.70,  94.30,  94.87,
      95.41,  95.92,  96.42,  96.90,  97.37,  97.83,  98.28,  98.73,  99.17,  99.61,
      100.05, 100.50, 100.95, 101.40, 101.87, 102.34, 102.82, 103.33, 103.85, 104.39,
      104.97, 105.58, 106.23, 106.95, 107.74, 108.65, 109.72, 111.07, 112.94, 116.52};
  const std::vector<double> g3 = {
      212.86, 230.15, 239.49, 246.29, 251.78, 256.47, 260.63, 264.40, 267.88, 271.13,
      274.21, 277.15, 279.98, 282.72, 285.39, 288.00, 290.57, 293.10, 295.62, 298.13,
      300.63, 303.15, 305.68, 308.25, 310.86, 313.52, 316.25, 319.07, 321.99, 325.05,
      328.26, 331.67, 335.34, 339.34, 343.77, 348.81, 354.76, 362.19, 372.55, 392.15};
  const std::pair<const char*, const std::vector<double>*> pantallas[] = {
      {"frmDisLogPearson3", &lp3}, {"frmDisGamma2par", &g2}, {"frmDisGamma3par", &g3}};
  for (const auto& [nombre, serie] : pantallas) {
    Abrir(nombre);
    Datos(*serie);
    Pulsar("bCalcular");
    double anterior = 0;
    for (const char* T : {"2", "10", "100", "1000", "10000", "1000000"}) {
      Escribir("txtxq", "");
      Escribir("txtxt", T);
      Pulsar("bQ");
      bool ok = false;
      const double q = Caja("txtxq").toDouble(&ok);
      ASSERT_TRUE(ok) << nombre << " T=" << T << " " << mensajes.Textos().join("|").toStdString();
      EXPECT_GT(q, anterior) << nombre << " T=" << T;
      anterior = q;
    }
    EXPECT_TRUE(mensajes.mensajes.empty()) << nombre << mensajes.Textos().join("|").toStdString();
    w->close();
  }
}

// ---- What a fit evaluated goes with it; what the user typed stays ----

namespace {

// Annual maxima of the design-value examples: the Normal by ordinary moments
// (Xm 226.858333, S 40.213554) gives Q(100) = Xm + 2.326785·S = 320.4266 and
// by linear moments (Sl = √π·l2 = 42.064895) 324.7343, with the z of
// Abramowitz-Stegun 26.2.23 for F = 0.99 (worked apart in Python).
const std::vector<double> kMaximos = {212.4, 188.1, 245.9, 176.3, 301.2, 198.7,
                                      222.5, 265.0, 183.9, 239.6, 207.3, 281.4};
const char* const kOchoPantallas[] = {"frmDisNormal",    "frmDisLogNormal2", "frmDisLogNormal3", "frmDisGumbel",
                                      "frmDisLogGumbel", "frmDisGamma2par",  "frmDisGamma3par",  "frmDisLogPearson3"};
QString LineaDiseno(const QString& t, const QString& q) {
  return QString::fromUtf8("El caudal de diseño para un periodo de retorno de ") + t + QString::fromUtf8(" años, es ") + q +
         "\n";
}

}  // namespace

// Another method (with "Calc&ular" or without), or another calculation on a
// screen of one method, leaves no value of the former fit on the screen or
// in the report; the value typed stays, and evaluates with the new fit.
TEST_F(Pantalla_, OtroAjusteNoDejaValoresDelAnterior) {
  struct Caso {
    const char* cambio;  // optMomentoLi clicked, then "Calc&ular" or not; or "Calc&ular" alone
    bool calcular;
  };
  for (const char* n : kOchoPantallas) {
    const bool unMetodo = std::string(n) == "frmDisLogNormal3";
    for (const Caso c : {Caso{"optMomentoLi", true}, Caso{"optMomentoLi", false}, Caso{nullptr, true}}) {
      if (unMetodo && c.cambio) continue;
      if (!unMetodo && !c.cambio) continue;
      SCOPED_TRACE(std::string(n) + (c.calcular ? " con Calcular" : " sin Calcular"));
      Abrir(n);
      Datos(kMaximos);
      Pulsar("bCalcular");
      ASSERT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
      // T typed → Q → P(Q<q).
      Escribir("txtxt", "100");
      Pulsar("bQ");
      const QString q = Caja("txtxq");
      ASSERT_FALSE(q.isEmpty());
      Pulsar("bPmenor");
      ASSERT_FALSE(Caja("txtxp").isEmpty());
      EXPECT_TRUE(Reporte().endsWith(LineaDiseno("100", q)));
      if (c.cambio) Buscar<QRadioButton>(w, c.cambio)->click();
      if (c.calcular) Pulsar("bCalcular");
      EXPECT_EQ(Caja("txtxq"), "");
      EXPECT_EQ(Caja("txtxp"), "");
      EXPECT_EQ(Caja("txtxt"), "100");
      EXPECT_TRUE(Reporte().endsWith(LineaDiseno("", ""))) << Reporte().right(90).toStdString();
      Pulsar("bQ");
      const QString nuevo = Caja("txtxq");
      ASSERT_FALSE(nuevo.isEmpty());
      if (std::string(n) == "frmDisNormal") {
        EXPECT_EQ(q, "320.43");
        EXPECT_EQ(nuevo, "324.73");
      }
      EXPECT_TRUE(Reporte().endsWith(LineaDiseno("100", nuevo)));

      // Q typed → T and P: the other fit takes them, the Q stays.
      Escribir("txtxq", "250");
      Pulsar("bT");
      Pulsar("bPmayor");
      ASSERT_FALSE(Caja("txtxt").isEmpty());
      ASSERT_FALSE(Caja("txtxp").isEmpty());
      if (c.cambio) Buscar<QRadioButton>(w, "optOrdinario")->click();
      if (c.calcular) Pulsar("bCalcular");
      EXPECT_EQ(Caja("txtxt"), "");
      EXPECT_EQ(Caja("txtxp"), "");
      EXPECT_EQ(Caja("txtxq"), "250");
      EXPECT_TRUE(Reporte().endsWith(LineaDiseno("", "")));
      EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
      RegistroPantallas::Instancia().Reiniciar();
    }
  }
}

// The design-flow line states a T and a Q only when one was evaluated from
// the other by the fit on the screen; values typed side by side, or a P
// evaluated beside them, make no line.
TEST_F(Pantalla_, ElReporteSoloEnunciaUnParQueElAjusteCalculo) {
  for (const char* n : kOchoPantallas) {
    SCOPED_TRACE(n);
    Abrir(n);
    Datos(kMaximos);
    Pulsar("bCalcular");
    Escribir("txtxq", "999");
    Escribir("txtxt", "100");
    EXPECT_EQ(Caja("txtxq"), "999");
    EXPECT_TRUE(Reporte().endsWith(LineaDiseno("", ""))) << Reporte().right(90).toStdString();
    // Evaluated: the pair is stated.
    Pulsar("bQ");
    const QString q = Caja("txtxq");
    ASSERT_NE(q, "999");
    EXPECT_TRUE(Reporte().endsWith(LineaDiseno("100", q)));
    // Typed over the evaluated Q: the T it came from goes, and the line is empty.
    Escribir("txtxq", "240");
    EXPECT_EQ(Caja("txtxt"), "");
    Escribir("txtxt", "100");
    Pulsar("bPmenor");
    EXPECT_FALSE(Caja("txtxp").isEmpty());
    EXPECT_TRUE(Reporte().endsWith(LineaDiseno("", "")));
    // T evaluated from the Q typed: stated the other way round.
    Pulsar("bT");
    const QString t = Caja("txtxt");
    ASSERT_FALSE(t.isEmpty());
    EXPECT_TRUE(Reporte().endsWith(LineaDiseno(t, "240")));
    EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
    RegistroPantallas::Instancia().Reiniciar();
  }
}

// A data file loaded, a workbook imported, a grid cell edited or another
// significance level chosen empty what the fit evaluated; the T or Q the
// user typed stays, ready for the next fit.
TEST_F(Pantalla_, LoTecleadoQuedaYLoEvaluadoSeVaConLosDatosYElNivel) {
  QTemporaryDir dir;
  const QString archivo = dir.filePath("maximos.X");
  const QString libro = dir.filePath("maximos.xlsx");
  {
    lxw_workbook* wb = workbook_new(libro.toUtf8().constData());
    lxw_worksheet* h = workbook_add_worksheet(wb, nullptr);
    for (std::size_t i = 0; i < kMaximos.size(); ++i)
      worksheet_write_number(h, static_cast<lxw_row_t>(i), 0, kMaximos[i], nullptr);
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
  }
  enum class Accion { Cargar, Importar, Editar, Nivel };
  const struct {
    Accion accion;
    const char* nombre;
  } acciones[] = {{Accion::Cargar, "Accesar"}, {Accion::Importar, "Excel"}, {Accion::Editar, "celda"},
                  {Accion::Nivel, "0.10"}};
  for (const char* n : kOchoPantallas) {
    for (const auto& a : acciones) {
      for (const bool tecleadoT : {true, false}) {
        SCOPED_TRACE(std::string(n) + " " + a.nombre + (tecleadoT ? " T" : " Q"));
        Abrir(n);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        Datos(kMaximos);
        if (a.accion == Accion::Cargar) {
          pruebas::RespuestasDialogo d({archivo});
          Pulsar("bCrear");
        }
        Pulsar("bCalcular");
        const char* tecleado = tecleadoT ? "txtxt" : "txtxq";
        const char* evaluado = tecleadoT ? "txtxq" : "txtxt";
        const QString valor = tecleadoT ? QStringLiteral("100") : QStringLiteral("250");
        Escribir(tecleado, valor);
        Pulsar(tecleadoT ? "bQ" : "bT");
        const QString antes = Caja(evaluado);
        ASSERT_FALSE(antes.isEmpty());
        Pulsar("bPmenor");
        ASSERT_FALSE(Caja("txtxp").isEmpty());
        switch (a.accion) {
          case Accion::Cargar: {
            pruebas::RespuestasDialogo d({archivo});
            Pulsar("bAccesar");
            break;
          }
          case Accion::Importar: {
            pruebas::RespuestasDialogo d({libro});
            Pulsar("bCargarExcel");
            break;
          }
          case Accion::Editar: {
            GridIngreso* g = w->Grid();
            g->grdt()->setFocus();
            g->SetRow(2);
            g->SetCol(1);
            // The first key opens the cell editor, which takes the rest.
            for (const QChar ch : QStringLiteral("190")) QTest::keyClicks(QApplication::focusWidget(), QString(ch));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            ASSERT_EQ(g->TextMatrix(2, 1), "190.0");
            break;
          }
          case Accion::Nivel: Buscar<QRadioButton>(w, "opt010")->click(); break;
        }
        ASSERT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
        EXPECT_EQ(Caja(tecleado), valor);
        EXPECT_EQ(Caja(evaluado), "");
        EXPECT_EQ(Caja("txtxp"), "");
        EXPECT_TRUE(Reporte().endsWith(LineaDiseno("", "")));
        // The value kept evaluates with the next fit; the same series gives the same answer.
        Pulsar("bCalcular");
        Pulsar(tecleadoT ? "bQ" : "bT");
        if (a.accion == Accion::Editar)
          EXPECT_FALSE(Caja(evaluado).isEmpty());
        else
          EXPECT_EQ(Caja(evaluado), antes);
        EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
        RegistroPantallas::Instancia().Reiniciar();
      }
    }
  }
  // "&Limpiar" clears the whole screen, the values typed too.
  Abrir("frmDisNormal");
  Datos(kMaximos);
  Pulsar("bCalcular");
  Escribir("txtxt", "100");
  Pulsar("bQ");
  Escribir("txtxq", "250");
  Pulsar("bLimpiar");
  EXPECT_EQ(Caja("txtxt"), "");
  EXPECT_EQ(Caja("txtxq"), "");
}
