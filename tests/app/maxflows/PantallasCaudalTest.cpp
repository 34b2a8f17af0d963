// The four rainfall-runoff screens driven as a user would: runoff groups
// added on "Cálculo de C", the design intensity on the intensity tab, Q on
// "Cálculo de Q", the clearing of each tab, the data files and the report.
// Expected numbers computed independently (by hand and with numpy).
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include "Ayudantes.h"
#include "app/pantalla/BotonesParametros.h"
#include "app/comun/TablasResultados.h"
#include "app/grid/GridIngreso.h"
#include "app/maxflows/frmQmaxMacMath.h"
#include "app/maxflows/frmQmaxMacMathDyckPeschke.h"
#include "app/maxflows/frmQmaxRacDyckPeschke.h"
#include "app/maxflows/frmQmaxRacional.h"
#include "app/pantalla/RegistroPantallas.h"
#include "app/shell/frmDocumento.h"
#include "app/shell/frmPadre.h"

using namespace pluvi;
using pruebas::Buscar;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }
QString B(int n) { return QString(n, ' '); }
QString R(int n) { return QString(n, '-'); }

const char* const kPantallas[] = {"frmQmaxRacional", "frmQmaxMacMath", "frmQmaxRacDyckPeschke",
                                  "frmQmaxMacMathDyckPeschke"};

class Caudal : public ::testing::Test {
 protected:
  void SetUp() override { RegistroPantallas::Instancia().Reiniciar(); }
  void TearDown() override {
    for (const char* n : kPantallas)
      if (QWidget* w = RegistroPantallas::Instancia().Ventana(QString::fromLatin1(n))) w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RegistroPantallas::Instancia().Reiniciar();
  }

  PantallaCaudal* Abrir(const char* nombre) {
    auto* w = qobject_cast<PantallaCaudal*>(RegistroPantallas::Instancia().Mostrar(QString::fromLatin1(nombre)));
    EXPECT_NE(w, nullptr) << nombre;
    if (w) EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  template <class T = QWidget>
  T* C(QWidget* w, const char* nombre) {
    T* t = Buscar<T>(w, QString::fromLatin1(nombre));
    EXPECT_NE(t, nullptr) << nombre;
    return t;
  }
  QString Texto(QWidget* w, const char* caja) { return C<QLineEdit>(w, caja)->text(); }
  void Poner(QWidget* w, const char* caja, const QString& texto) { C<QLineEdit>(w, caja)->setText(texto); }
  void Clic(QWidget* w, const char* boton) { QTest::mouseClick(C<QAbstractButton>(w, boton), Qt::LeftButton); }
  void Pestana(QWidget* w, int i) { C<QTabWidget>(w, "SSTab1")->setCurrentIndex(i); }
  void Grupo(QWidget* w, const QString& area, const QString& pendiente, const QString& cobertura,
             const QString& textura, const QString& urbana = {}) {
    Poner(w, "txtac", area);
    Poner(w, "txts", pendiente);
    C<QComboBox>(w, "cboCobertura")->setEditText(cobertura);
    C<QComboBox>(w, "cboTextura")->setEditText(textura);
    if (!urbana.isEmpty()) C<QComboBox>(w, "cboZUrbana")->setEditText(urbana);
    Clic(w, "bAgregar");
  }
  QStringList Fila(QWidget* w, const char* tabla, int r, int columnas) {
    QStringList l;
    for (int c = 0; c < columnas; ++c) l << TextoTabla(C<QTableWidget>(w, tabla), r, c);
    return l;
  }
  static QString CuerpoReporte(const QString& caption) {
    frmPadre* p = frmPadre::Abierta();
    if (!p || !p->DocumentoActivo()) return {};
    const QString t = p->DocumentoActivo()->rtfText()->document()->toPlainText();
    const QString cabeza = "Resultados\n\n" + caption + "\n\n\n";
    const int i = t.lastIndexOf(cabeza);
    return i < 0 ? QString() : t.mid(i + cabeza.size());
  }

  pruebas::RegistroMensajes mensajes;
};

void CargarTrios(GridIngreso* g) {
  // Trios of I = 500·T^0.2·D^−0.6 exactly.
  std::vector<std::vector<QString>> filas;
  for (double t : {2.0, 5.0, 10.0, 25.0})
    for (double d : {10.0, 30.0, 60.0})
      filas.push_back({QString::number(t), QString::number(d),
                       QString::number(500 * std::pow(t, 0.2) * std::pow(d, -0.6), 'g', 15)});
  g->CargarFilas(filas);
}

// ------------------------------------------------------------ rational

TEST_F(Caudal, RacionalDeLosGruposALaIntensidadYAlCaudal) {
  auto* w = Abrir("frmQmaxRacional");
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), U("Cálculo del caudal máximo utilizando el método Racional"));
  EXPECT_EQ(Texto(w, "txtgrupo"), " 1");
  EXPECT_EQ(C<QComboBox>(w, "cboZUrbana")->currentText(), "Zonas urbanas");
  EXPECT_EQ(C<QComboBox>(w, "cboCobertura")->currentText(), "Terrenos cultivados");

  Pestana(w, 1);
  Grupo(w, "10", "3", "Terrenos cultivados", "Franco arenosa");
  Grupo(w, "30", "99", "Forestal", "Arcillosa", U("áreas comerciales con vecindarios"));
  EXPECT_EQ(Fila(w, "grdC", 1, 6), (QStringList{" 1", "10", "Terrenos cultivados", "Franco arenosa", "3", "0.3"}));
  EXPECT_EQ(Fila(w, "grdC", 2, 6), (QStringList{" 2", "30", U("áreas comerciales con vecindarios"), "", "", "0.7"}));
  EXPECT_EQ(Texto(w, "txtgrupo"), " 3");
  EXPECT_EQ(C<QComboBox>(w, "cboZUrbana")->currentText(), "Zonas urbanas");
  EXPECT_TRUE(Texto(w, "txtac").isEmpty());
  Clic(w, "bCponderado");
  EXPECT_EQ(Texto(w, "txtCponderado"), "0.6");
  EXPECT_EQ(Texto(w, "txtatotal"), "40");
  EXPECT_EQ(Texto(w, "txtcq"), "0.6");
  EXPECT_EQ(Texto(w, "txtaq"), "40");

  Pestana(w, 2);
  Clic(w, "optProvincias");
  Clic(w, "optSanJose");
  Clic(w, "optDuracionAdiSi");
  EXPECT_TRUE(C(w, "txtDuracionAdi")->isVisible());
  Poner(w, "txtDuracionAdi", "60");
  Poner(w, "txtTi", "100");
  Clic(w, "bcalcularI");
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  EXPECT_EQ(Texto(w, "txttci"), "60.00");
  EXPECT_EQ(Texto(w, "txtImaxi"), "85.75");
  EXPECT_EQ(Texto(w, "txtiq"), "85.75");

  Pestana(w, 0);
  Clic(w, "bCalcular");
  EXPECT_EQ(Texto(w, "txtqmax"), "5.717");  // 0.6·85.75·40/360 = 5.7167

  Clic(w, "bReporte");
  const QString cuerpo = CuerpoReporte(w->windowTitle());
  const QString esperado =
      U("Serie de datos de área, cobertura y de C parciales:\n") + R(140) + "\n" +
      U(" N°\t Área\t Cobertura\t\t\t Textura\t\t Pendiente\t C\t\n") + R(140) + "\n" +
      " 1     10" + B(8) + "Terrenos cultivados" + B(21) + "Franco arenosa" + B(8) + "3" + B(9) + "0.3" + B(7) + "\n" +
      " 2     30" + B(8) + U("áreas comerciales con vecindarios") + B(7) + B(22) + B(10) + "0.7" + B(7) + "\n" +
      R(140) + "\n\n" + "C ponderado:" + B(25) + "0.6\n" + "Area total:" + B(27) + "40 has\n\n\n" +
      U("Cálculo del I máxima:\n") +
      U(" La I máx para un período de retorno de 100 años y una duración de 60.00 min, es 85.75 mm/hr") +
      U("\n\nResultados de los cálculos:\n") + R(100) + "\n" + "Coeficiente C: " + B(5) + "0.6\n" +
      U("Área de la cuenca: ") + B(5) + "40 has\n" + U("I máx: ") + B(5) + "85.75 mm/hr\n" + U("Q máx: ") +
      B(5) + "5.717 m3/s";
  EXPECT_EQ(cuerpo.toStdString(), esperado.toStdString());
}

TEST_F(Caudal, IntensidadRechazaSinOpcionSinProvinciaYDatosInadecuados) {
  auto* w = Abrir("frmQmaxRacional");
  ASSERT_TRUE(w);
  Pestana(w, 2);
  Poner(w, "txtLi", "1000");
  Poner(w, "txtHi", "50");
  Poner(w, "txtTi", "100");
  Clic(w, "bcalcularI");  // no option chosen
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  // The option's two words stand apart, in the message too.
  EXPECT_EQ(mensajes.mensajes[0].texto,
            QString::fromUtf8("Elegir una opción de cálculo: \"Registro de datos\" o \"Provincias Costa Rica\""));
  EXPECT_EQ(C<QRadioButton>(w, "optProvincias")->text(), "Provincias Costa Rica");
  EXPECT_TRUE(Texto(w, "txtImaxi").isEmpty());
  Clic(w, "optProvincias");
  EXPECT_TRUE(C(w, "fraProvincias")->isVisible());
  EXPECT_FALSE(C(w, "grdt")->isVisible());
  Clic(w, "bcalcularI");  // no province chosen
  ASSERT_EQ(mensajes.mensajes.size(), 2u);
  EXPECT_TRUE(Texto(w, "txtImaxi").isEmpty());
  EXPECT_TRUE(Texto(w, "txttci").isEmpty());

  Clic(w, "optAlajuela");
  Clic(w, "bcalcularI");
  EXPECT_EQ(mensajes.mensajes.size(), 2u);
  EXPECT_EQ(Texto(w, "txttci"), "12.62");  // Kirpich, L = 1000, H = 50
  Poner(w, "txtTi", "200.5");
  Clic(w, "bcalcularI");
  ASSERT_EQ(mensajes.mensajes.size(), 3u);
  EXPECT_EQ(mensajes.mensajes.back().texto, U("Para este método el período de retorno T no puede ser mayor de 200"));
  // The refusal keeps what was typed, selected for the correction.
  EXPECT_EQ(Texto(w, "txtTi"), "200.5");
  EXPECT_EQ(C<QLineEdit>(w, "txtTi")->selectedText(), "200.5");
  // A known duration of 1 min has no value on the ln(ln D) curve.
  Poner(w, "txtTi", "200");
  const QString antes = Texto(w, "txtImaxi");
  Clic(w, "optDuracionAdiSi");
  Poner(w, "txtDuracionAdi", "1");
  Clic(w, "bcalcularI");
  ASSERT_EQ(mensajes.mensajes.size(), 4u);
  EXPECT_EQ(Texto(w, "txtImaxi"), antes);
  // Leaving the tab and coming back chooses "No" again; an empty L shows only its message.
  Pestana(w, 0);
  Pestana(w, 2);
  EXPECT_TRUE(C<QRadioButton>(w, "optDuracionAdiNo")->isChecked());
  EXPECT_FALSE(C(w, "txtDuracionAdi")->isVisible());
  Poner(w, "txtLi", "");
  Clic(w, "bcalcularI");
  ASSERT_EQ(mensajes.mensajes.size(), 5u);
  EXPECT_EQ(mensajes.mensajes.back().texto, U("Ingresar un valor adecuado para la distancia L"));
  EXPECT_EQ(mensajes.mensajes.back().titulo, "Error");
  EXPECT_TRUE(C(w, "txtLi")->hasFocus());
  Poner(w, "txtLi", "1000");
  Poner(w, "txtHi", "0");
  Clic(w, "bcalcularI");
  EXPECT_EQ(mensajes.mensajes.back().texto, U("El valor para el desnivel H no puede ser 0"));
  EXPECT_EQ(Texto(w, "txtHi"), "0");
  EXPECT_EQ(C<QLineEdit>(w, "txtHi")->selectedText(), "0");
}

TEST_F(Caudal, IntensidadAjustadaSobreTriosRegistrados) {
  auto* w = Abrir("frmQmaxMacMath");
  ASSERT_TRUE(w);
  Pestana(w, 2);
  Clic(w, "optRegistros");
  EXPECT_TRUE(C(w, "grdt")->isVisible());
  EXPECT_TRUE(C(w, "lbleti1i")->isVisible());
  EXPECT_FALSE(C(w, "fraProvincias")->isVisible());
  GridIngreso* g = w->Grid();
  std::vector<std::vector<QString>> tres = {{"2", "10", "100"}, {"5", "10", "120"}, {"10", "30", "80"}};
  g->CargarFilas(tres);
  Poner(w, "txtLi", "1000");
  Poner(w, "txtHi", "50");
  Poner(w, "txtTi", "10");
  Clic(w, "bcalcularI");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, U("Para el ajuste a la ecuación se requiere por lo menos cuatro tríos de datos"));
  EXPECT_EQ(mensajes.mensajes[0].icono, QMessageBox::Critical);
  EXPECT_TRUE(Texto(w, "txttci").isEmpty());  // nothing written after the refusal
  EXPECT_EQ(g->Row(), 4);

  CargarTrios(g);
  Clic(w, "bcalcularI");
  ASSERT_EQ(mensajes.mensajes.size(), 1u) << mensajes.Textos().join("|").toStdString();
  EXPECT_EQ(Texto(w, "txttci"), "12.62");
  EXPECT_EQ(Texto(w, "txtImaxi"), "173.15");  // 500·10^0.2·12.6163^−0.6
  EXPECT_EQ(Texto(w, "txtiq"), "173.15");
  EXPECT_TRUE(C(w, "txtecuacioni")->isVisible());
  EXPECT_EQ(Texto(w, "txtecuacioni"), U("Imáx = 500.0000*T^(0.2000) *D^(-0.6000)"));

  // A trio with Imáx = 0 and another T: the failure message; the T changed
  // cleared the I of T = 10, and its copy on the Q tab, and the refusal
  // wrote none.
  g->SetTextMatrix(5, 3, "0");
  Poner(w, "txtTi", "25");
  EXPECT_TRUE(Texto(w, "txtImaxi").isEmpty());
  EXPECT_TRUE(Texto(w, "txtiq").isEmpty());
  Clic(w, "bcalcularI");
  ASSERT_EQ(mensajes.mensajes.size(), 2u);
  EXPECT_EQ(mensajes.mensajes[1].icono, QMessageBox::NoIcon);
  EXPECT_TRUE(Texto(w, "txtImaxi").isEmpty());

  // Clearing the tab resets the trio grid and hides the equation; an
  // intensity typed on the Q tab stays.
  Poner(w, "txtiq", "150");
  Clic(w, "bLimpiar");
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_FALSE(C(w, "txtecuacioni")->isVisible());
  EXPECT_TRUE(Texto(w, "txtLi").isEmpty());
  EXPECT_TRUE(Texto(w, "txtImaxi").isEmpty());
  EXPECT_EQ(Texto(w, "txtiq"), "150");
  // Choosing the provinces empties and hides the grid.
  CargarTrios(g);
  Clic(w, "optProvincias");
  EXPECT_FALSE(C(w, "grdt")->isVisible());
  EXPECT_TRUE(g->TextMatrix(1, 1).isEmpty());
}

// ------------------------------------------------------------ Mac Math

TEST_F(Caudal, MacMathGruposCaudalYReporte) {
  auto* w = Abrir("frmQmaxMacMath");
  ASSERT_TRUE(w);
  EXPECT_EQ(Buscar<QWidget>(w, "cboZUrbana"), nullptr);
  Pestana(w, 1);
  EXPECT_EQ(C<QComboBox>(w, "cboCobertura")->currentText(), "0 - 20");
  EXPECT_EQ(C<QComboBox>(w, "cboTextura")->currentText(), "Arenosa");
  // An empty slope is refused, the area kept.
  Poner(w, "txtac", "10");
  Clic(w, "bAgregar");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, "Ingresar el dato de la pendiente en forma adecuada");
  EXPECT_EQ(Texto(w, "txtac"), "10");
  EXPECT_EQ(Texto(w, "txtgrupo"), " 1");
  Grupo(w, "10", "0", "100", "Arenosa");
  Grupo(w, "30", "1", "20 - 50", "Ligera");
  EXPECT_EQ(Fila(w, "grdC", 1, 6), (QStringList{" 1", "10", "100", "Arenosa", "0", "0.2"}));
  EXPECT_EQ(Fila(w, "grdC", 2, 6), (QStringList{" 2", "30", "20 - 50", "Ligera", "1", "0.4"}));
  Clic(w, "bCponderado");
  EXPECT_EQ(Texto(w, "txtCponderado"), "0.35");
  EXPECT_EQ(Texto(w, "txtaq"), "40");

  Pestana(w, 0);
  EXPECT_TRUE(C(w, "txtsp")->hasFocus());
  Poner(w, "txtcq", "0.5");
  Poner(w, "txtaq", "100");
  Poner(w, "txtiq", "100");
  Clic(w, "bCalcular");  // the slope is empty
  ASSERT_EQ(mensajes.mensajes.size(), 2u);
  EXPECT_EQ(mensajes.mensajes[1].texto, "Ingresar un valor adecuado para la pendiente");
  EXPECT_EQ(mensajes.mensajes[1].titulo, "Error por dato inadecuado");
  EXPECT_TRUE(Texto(w, "txtqmax").isEmpty());
  Poner(w, "txtsp", "10");
  Clic(w, "bCalcular");
  EXPECT_EQ(Texto(w, "txtqmax"), "28.709");

  Clic(w, "bReporte");
  const QString cuerpo = CuerpoReporte(w->windowTitle());
  EXPECT_TRUE(cuerpo.contains(" 1     10" + B(8) + "100" + B(19) + "Arenosa" + B(15) + "0" + B(29) + "0.2" + B(7) + "\n"))
      << cuerpo.toStdString();
  EXPECT_TRUE(cuerpo.contains(U("Cálculo del I máxima:\n\n\nResultados de los cálculos:\n")));
  EXPECT_TRUE(cuerpo.endsWith("Pendiente cauce S: " + B(5) + "10 o/oo\nCoeficiente C: " + B(5) + "0.5\n" +
                              U("Área de la cuenca: ") + B(5) + "100 has\n" + U("I máx: ") + B(5) +
                              "100 mm/hr\n" + U("Q máx: ") + B(5) + "28.709 m3/s"));

  // "&Limpiar" on the Q tab clears its five boxes; the groups stay.
  Clic(w, "bLimpiar");
  for (const char* c : {"txtsp", "txtcq", "txtaq", "txtiq", "txtqmax"}) EXPECT_TRUE(Texto(w, c).isEmpty()) << c;
  EXPECT_TRUE(C(w, "txtsp")->hasFocus());
  EXPECT_EQ(Texto(w, "txtgrupo"), " 3");
  // "&Limpiar" on the C tab starts the numbering again.
  Pestana(w, 1);
  Clic(w, "bLimpiar");
  EXPECT_EQ(Texto(w, "txtgrupo"), " 1");
  EXPECT_TRUE(TextoTabla(C<QTableWidget>(w, "grdC"), 1, 0).isEmpty());
  EXPECT_TRUE(Texto(w, "txtCponderado").isEmpty());
}

TEST_F(Caudal, LaComaEscribeElPuntoYUnaCopiaDeOtraPestanaBorraElCaudal) {
  auto* w = Abrir("frmQmaxRacional");
  ASSERT_TRUE(w);
  // "0,6" and "85,75" typed with the decimal comma: Q = 0.6·85.75·40/360.
  auto teclear = [&](const char* caja, const char* texto) {
    auto* c = C<QLineEdit>(w, caja);
    c->setFocus();
    c->clear();
    QTest::keyClicks(c, QString::fromLatin1(texto));
  };
  teclear("txtcq", "0,6");
  EXPECT_EQ(Texto(w, "txtcq"), "0.6");
  teclear("txtaq", "40");
  teclear("txtiq", "85,75");
  EXPECT_EQ(Texto(w, "txtiq"), "85.75");
  Clic(w, "bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  EXPECT_EQ(Texto(w, "txtqmax"), "5.717");
  // A second comma is refused as a second point is.
  teclear("txtcq", "0,6,5");
  EXPECT_EQ(Texto(w, "txtcq"), "0.65");
  EXPECT_TRUE(Texto(w, "txtqmax").isEmpty());  // C changed: the old Q went
  // A text set into a box that is not one number is refused, naming it.
  Poner(w, "txtcq", "0,6");
  Clic(w, "bCalcular");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto,
            U("Coeficiente C: Valor no válido: escriba un número con punto decimal, por ejemplo 312.5"));
  EXPECT_EQ(QApplication::focusWidget(), C(w, "txtcq"));
  EXPECT_TRUE(Texto(w, "txtqmax").isEmpty());
  EXPECT_EQ(Texto(w, "txtcq"), "0,6");
}

TEST_F(Caudal, MacMathCPonderadoCopiadoBorraElCaudalAnterior) {
  auto* w = Abrir("frmQmaxMacMath");
  ASSERT_TRUE(w);
  Pestana(w, 1);
  Grupo(w, "10", "0", "100", "Arenosa");
  Clic(w, "bCponderado");
  ASSERT_EQ(Texto(w, "txtCponderado"), "0.2");
  Pestana(w, 0);
  Poner(w, "txtsp", "10");
  Poner(w, "txtiq", "100");
  Clic(w, "bCalcular");
  ASSERT_FALSE(Texto(w, "txtqmax").isEmpty());
  const QString qAnterior = Texto(w, "txtqmax");
  // A new group: the weighted C shown was of the former groups.
  Pestana(w, 1);
  Grupo(w, "30", "1", "20 - 50", "Ligera");
  EXPECT_TRUE(Texto(w, "txtCponderado").isEmpty());
  EXPECT_EQ(Texto(w, "txtqmax"), qAnterior);  // the Q tab's C and A are still those of Q
  // "C ponderado" copies the new C and A into the Q tab: its Q goes.
  Clic(w, "bCponderado");
  EXPECT_EQ(Texto(w, "txtcq"), "0.35");
  EXPECT_EQ(Texto(w, "txtaq"), "40");
  EXPECT_TRUE(Texto(w, "txtqmax").isEmpty());
  Clic(w, "bReporte");
  const QString cuerpo = CuerpoReporte(w->windowTitle());
  EXPECT_FALSE(cuerpo.contains(qAnterior)) << cuerpo.toStdString();
  EXPECT_TRUE(cuerpo.endsWith(U("Q máx: ") + B(5) + " m3/s")) << cuerpo.toStdString();
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
}

TEST_F(Caudal, TablaDeGruposAdmite49) {
  auto* w = Abrir("frmQmaxRacional");
  ASSERT_TRUE(w);
  Pestana(w, 1);
  Clic(w, "bCponderado");  // no group yet: refused, nothing written
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_TRUE(Texto(w, "txtcq").isEmpty());
  for (int i = 0; i < 49; ++i) Grupo(w, "1", "1", "Forestal", "Arcillosa");
  EXPECT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(TextoTabla(C<QTableWidget>(w, "grdC"), 49, 0), " 49");
  Grupo(w, "1", "1", "Forestal", "Arcillosa");
  ASSERT_EQ(mensajes.mensajes.size(), 2u);
  EXPECT_EQ(Texto(w, "txtgrupo"), " 50");
  Clic(w, "bCponderado");
  EXPECT_EQ(Texto(w, "txtCponderado"), "0.4");
  EXPECT_EQ(Texto(w, "txtatotal"), "49");
}

// ------------------------------------------------------------ Dyck-Peschke

TEST_F(Caudal, DyckPeschkeIntensidadCaudalYReporte) {
  for (const char* nombre : {"frmQmaxRacDyckPeschke", "frmQmaxMacMathDyckPeschke"}) {
    SCOPED_TRACE(nombre);
    mensajes.mensajes.clear();
    auto* w = Abrir(nombre);
    ASSERT_TRUE(w);
    const bool mac = QString::fromLatin1(nombre).contains("MacMath");
    GridIngreso* g = w->Grid();
    Pestana(w, 2);
    g->CargarFilas({{"100"}});
    Poner(w, "txtLi", "1000");
    Poner(w, "txtHi", "50");
    Poner(w, "txtTi", "10");
    Clic(w, "bcalcularI");  // one year is refused
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_TRUE(Texto(w, "txtiq").isEmpty());

    g->CargarFilas({{"100"}, {"80"}, {"120"}, {"95"}, {"60"}});
    Clic(w, "bcalcularI");
    ASSERT_EQ(mensajes.mensajes.size(), 1u) << mensajes.Textos().join("|").toStdString();
    EXPECT_EQ(Texto(w, "txttci"), "12.62");
    EXPECT_EQ(Texto(w, "txtImaxi"), "224.64");
    EXPECT_EQ(Texto(w, "txtiq"), "224.64");
    EXPECT_EQ(Fila(w, "grdImaxOrdT", 1, 7).at(0), "6.00");
    EXPECT_EQ(Fila(w, "grdImaxOrdT", 1, 7).at(3), "54.22");  // 120·(60/1440)^0.25
    EXPECT_EQ(Fila(w, "grdecua", 1, 4).at(0), U("Imáx = 629.8900*T^(0.3779) *D^(-0.7500)"));
    EXPECT_EQ(Fila(w, "grdecua", 1, 4).at(3), "5.1896");

    // A design duration of 0 ends with the data failure; the table stays.
    // The other duration took the intensity of the former one, and its copy.
    Clic(w, "optDuracionAdiSi");
    Poner(w, "txtDuracionAdi", "0");
    Clic(w, "bcalcularI");
    ASSERT_EQ(mensajes.mensajes.size(), 2u);
    EXPECT_EQ(mensajes.mensajes[1].texto, "Ingresar datos adecuadamente ");
    EXPECT_EQ(Texto(w, "txtiq"), "");
    EXPECT_EQ(Fila(w, "grdImaxOrdT", 1, 7).at(0), "6.00");
    Clic(w, "optDuracionAdiNo");
    Clic(w, "bcalcularI");
    EXPECT_EQ(Texto(w, "txtiq"), "224.64");

    Pestana(w, 0);
    if (mac) Poner(w, "txtsp", "10");
    Poner(w, "txtcq", "0.6");
    Poner(w, "txtaq", "40");
    Clic(w, "bCalcular");
    const double q = mac ? 0.0091 * 0.6 * 224.64 * std::pow(40.0, 0.8) * std::pow(10.0, 0.2) : 0.6 * 224.64 * 40 / 360;
    EXPECT_NEAR(Texto(w, "txtqmax").toDouble(), q, 0.0006);

    Clic(w, "bReporte");
    const QString cuerpo = CuerpoReporte(w->windowTitle());
    EXPECT_TRUE(cuerpo.contains(U("Cálculo del I máxima:\nSerie de datos Pmax diarios:\n\n") + R(40) +
                                U("\n N°\t\t Pmax (mm)\t\t\n") + R(40) + "\n 1\t\t100\t\t\n"))
        << cuerpo.toStdString();
    EXPECT_TRUE(cuerpo.contains(B(6) + "6.00" + B(8)));
    EXPECT_TRUE(cuerpo.contains(U("Ecuación : Imáx = 629.8900*T^(0.3779) *D^(-0.7500)\n")));
    EXPECT_TRUE(cuerpo.contains(U("Para T: 10 años\nPara D : 12.62 min\nImax : 224.64 mm/hr\n")));
    EXPECT_TRUE(cuerpo.contains(U("Resultados finales de los cálculos:\n")));
    EXPECT_EQ(cuerpo.contains(U("Pendiente cauce S: ") + B(5) + "10 o/oo"), mac);

    // "&Limpiar" on the intensity tab empties the series, both tables and
    // the tab's boxes; the Q tab keeps what was typed there, and loses the
    // intensity copied from the series and the Q computed from it.
    Pestana(w, 2);
    Clic(w, "bLimpiar");
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_TRUE(Fila(w, "grdImaxOrdT", 1, 7).at(0).isEmpty());
    EXPECT_TRUE(Fila(w, "grdecua", 1, 4).at(0).isEmpty());
    EXPECT_TRUE(Texto(w, "txtImaxi").isEmpty());
    EXPECT_EQ(Texto(w, "txtiq"), "");
    EXPECT_EQ(Texto(w, "txtqmax"), "");
    EXPECT_EQ(Texto(w, "txtcq"), "0.6");
    EXPECT_EQ(Texto(w, "txtaq"), "40");
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Intensities past the range of their curve: refused naming the duration,
// nothing written, the focus on the box the duration comes from. The change
// of duration cleared tc and I of the former one, and the copy of that I on
// the flow tab. Cartago,
// T = 10, reaches I = 0 at D = 221.4 min (Python); D = 286 gave -12.05.
TEST_F(Caudal, IntensidadFueraDelAlcanceDeLaCurvaNoEscribeNada) {
  auto* w = Abrir("frmQmaxRacional");
  ASSERT_TRUE(w);
  Pestana(w, 2);
  Clic(w, "optProvincias");
  Clic(w, "optCartago");
  Poner(w, "txtLi", "1000");
  Poner(w, "txtHi", "50");
  Poner(w, "txtTi", "10");
  Clic(w, "bcalcularI");
  ASSERT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  const QStringList antes = {Texto(w, "txttci"), Texto(w, "txtImaxi"), Texto(w, "txtiq")};
  EXPECT_EQ(antes[0], "12.62");
  const QString cola = U(" años: la intensidad que da no es positiva. Usar una duración menor o una curva válida "
                         "para esa duración");

  Clic(w, "optDuracionAdiSi");
  Poner(w, "txtDuracionAdi", "286");
  Clic(w, "bcalcularI");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, U("La curva de intensidad no alcanza una duración de 286.00 min con T = 10") + cola);
  EXPECT_TRUE(C(w, "txtDuracionAdi")->hasFocus());
  EXPECT_EQ((QStringList{Texto(w, "txttci"), Texto(w, "txtImaxi"), Texto(w, "txtiq")}), (QStringList{"", "", ""}));

  // From Kirpich: L = 20 km, H = 100 m give tc = 307 min.
  Clic(w, "optDuracionAdiNo");
  Poner(w, "txtLi", "20000");
  Poner(w, "txtHi", "100");
  Clic(w, "bcalcularI");
  ASSERT_EQ(mensajes.mensajes.size(), 2u);
  EXPECT_TRUE(mensajes.mensajes[1].texto.startsWith(U("La curva de intensidad no alcanza una duración de 307.")))
      << mensajes.mensajes[1].texto.toStdString();
  EXPECT_TRUE(C(w, "txtLi")->hasFocus());
  EXPECT_EQ((QStringList{Texto(w, "txttci"), Texto(w, "txtImaxi"), Texto(w, "txtiq")}), (QStringList{"", "", ""}));
}

TEST_F(Caudal, IntensidadAjustadaFueraDeSuAlcanceNoEscribeNada) {
  // Trios: I = 500·T^0.2·D^−0.6 is 0.0032 at D = 1e9 min, shown as 0.
  auto* w = Abrir("frmQmaxMacMath");
  ASSERT_TRUE(w);
  Pestana(w, 2);
  Clic(w, "optRegistros");
  CargarTrios(w->Grid());
  Poner(w, "txtTi", "10");
  Clic(w, "optDuracionAdiSi");
  Poner(w, "txtDuracionAdi", "30");
  Clic(w, "bcalcularI");
  ASSERT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  EXPECT_EQ(Texto(w, "txtImaxi"), "102.97");
  Poner(w, "txtDuracionAdi", "1e9");
  Clic(w, "bcalcularI");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  // Positive but below what the box can show: the message says so.
  EXPECT_EQ(mensajes.mensajes[0].texto,
            U("La curva de intensidad no alcanza una duración de 1000000000.00 min con T = 10 años: la intensidad que "
              "da está por debajo de lo que la pantalla puede mostrar (0.005 mm/hr). Usar una duración menor o una "
              "curva válida para esa duración"));
  EXPECT_TRUE(C(w, "txtDuracionAdi")->hasFocus());
  EXPECT_EQ(Texto(w, "txttci"), "");
  EXPECT_EQ(Texto(w, "txtImaxi"), "");
  EXPECT_EQ(Texto(w, "txtiq"), "");
  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // Dyck-Peschke: 629.89·T^0.3779·D^−0.75 is 0.0015 at D = 1e8 min; not even
  // the duration, the sorted table or the equation are written.
  w = Abrir("frmQmaxRacDyckPeschke");
  ASSERT_TRUE(w);
  Pestana(w, 2);
  w->Grid()->CargarFilas({{"100"}, {"80"}, {"120"}, {"95"}, {"60"}});
  Poner(w, "txtLi", "1000");
  Poner(w, "txtHi", "50");
  Poner(w, "txtTi", "10");
  Clic(w, "bcalcularI");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(Texto(w, "txtImaxi"), "224.64");
  w->Grid()->CargarFilas({{"10"}, {"8"}, {"12"}});
  Clic(w, "optDuracionAdiSi");
  Poner(w, "txtDuracionAdi", "1e8");
  Clic(w, "bcalcularI");
  ASSERT_EQ(mensajes.mensajes.size(), 2u);
  EXPECT_TRUE(mensajes.mensajes[1].texto.startsWith(U("La curva de intensidad no alcanza una duración de 100000000.00 min")))
      << mensajes.mensajes[1].texto.toStdString();
  EXPECT_TRUE(C(w, "txtDuracionAdi")->hasFocus());
  // The new series cleared the former run's duration, tables and equation,
  // and the refusal wrote none of its own.
  EXPECT_EQ(Texto(w, "txttci"), "");
  EXPECT_EQ(Texto(w, "txtImaxi"), "");
  EXPECT_EQ(Texto(w, "txtiq"), "");
  EXPECT_EQ(Fila(w, "grdImaxOrdT", 1, 7).at(3), "");
  EXPECT_EQ(Fila(w, "grdecua", 1, 4).at(0), "");
}

// "Cálculo de Q" and the runoff groups: values no basin has are refused on
// their box, nothing written.
TEST_F(Caudal, DatosDeCaudalYGruposFueraDeRangoSeRechazan) {
  auto* w = Abrir("frmQmaxMacMath");
  ASSERT_TRUE(w);
  Pestana(w, 1);
  Grupo(w, "0", "3", "100", "Arenosa");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto,
            U("Ingresar el dato del área en forma adecuada: el área del grupo (0) debe ser mayor que 0"));
  EXPECT_TRUE(C(w, "txtac")->hasFocus());
  EXPECT_EQ(Texto(w, "txtgrupo"), " 1");
  EXPECT_TRUE(Fila(w, "grdC", 1, 6).at(0).isEmpty());

  Pestana(w, 0);
  Poner(w, "txtsp", "10");
  Poner(w, "txtcq", "0.5");
  Poner(w, "txtaq", "100");
  Poner(w, "txtiq", "100");
  Clic(w, "bCalcular");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  const QString q = Texto(w, "txtqmax");
  EXPECT_EQ(q, "28.709");
  struct Caso {
    const char* caja;
    const char* valor;
    const char* texto;
  };
  const Caso casos[] = {
      {"txtcq", "1.5", "Ingresar un valor adecuado para C (1.5): el coeficiente de escorrentía es mayor que 0 y no mayor que 1"},
      {"txtaq", "-40", "Ingresar un valor adecuado para el área (-40): debe ser mayor que 0"},
      {"txtiq", "-12.14", "Ingresar un valor adecuado para la Imáx (-12.14): debe ser mayor que 0"},
      {"txtsp", "-3", "Ingresar un valor adecuado para la pendiente (-3): no puede ser negativa"},
  };
  for (const auto& c : casos) {
    mensajes.mensajes.clear();
    const QString previo = Texto(w, c.caja);
    Poner(w, c.caja, QString::fromLatin1(c.valor));
    Clic(w, "bCalcular");
    ASSERT_EQ(mensajes.Textos(), QStringList{U(c.texto)}) << c.caja;
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Error por dato inadecuado");
    EXPECT_TRUE(C(w, c.caja)->hasFocus()) << c.caja;
    EXPECT_EQ(Texto(w, "txtqmax"), "") << c.caja;  // cleared by the change, none written
    Poner(w, c.caja, previo);
    Clic(w, "bCalcular");
    EXPECT_EQ(Texto(w, "txtqmax"), q) << c.caja;
  }
}

TEST_F(Caudal, ReporteRecienAbiertaDyckPeschke) {
  auto* w = Abrir("frmQmaxMacMathDyckPeschke");
  ASSERT_TRUE(w);
  Clic(w, "bReporte");
  const QString cuerpo = CuerpoReporte(w->windowTitle());
  EXPECT_TRUE(cuerpo.contains(R(40) + "\n" + R(40) + "\n\n"));
  EXPECT_TRUE(cuerpo.contains(U("Ecuación : \nR : \nR^2 : \nSe : \n")));
  EXPECT_TRUE(cuerpo.contains(U("Para T:  años\n")));
}

// ------------------------------------------------------------ all four

TEST_F(Caudal, CadenasDeEnterYTamanoDePantalla) {
  for (const char* nombre : kPantallas) {
    SCOPED_TRACE(nombre);
    auto* w = Abrir(nombre);
    ASSERT_TRUE(w);
    const QSize tam = w->frameGeometry().size();
    EXPECT_LE(tam.width(), 1340);
    EXPECT_LE(tam.height(), 700);
    // The action frame has no sort button; every caption fits its button.
    EXPECT_EQ(Buscar<QWidget>(w, "bOrdenar"), nullptr);
    for (const char* b : {"bCalcular", "bLimpiar", "bImprimir", "bMenu", "bCrear", "bAccesar", "bCargarExcel", "bReporte"})
      EXPECT_TRUE(LeyendaCabeEnBoton(C<QPushButton>(w, b))) << b;
    for (int p = 0; p < 3; ++p) {
      Pestana(w, p);
      QApplication::processEvents();
      // every control of the page lies inside it
      QWidget* pagina = C<QTabWidget>(w, "SSTab1")->widget(p);
      for (QWidget* c : pagina->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!c->isHidden() && c->objectName() != "txtt")
          EXPECT_TRUE(pagina->rect().contains(c->geometry())) << c->objectName().toStdString();
    }
    Pestana(w, 0);
    const bool mac = QString::fromLatin1(nombre).contains("MacMath");
    QWidget* primero = C(w, mac ? "txtsp" : "txtcq");
    EXPECT_TRUE(primero->hasFocus());
    std::vector<const char*> cadena = {"txtcq", "txtaq", "txtiq", "bCalcular"};
    if (mac) cadena.insert(cadena.begin(), "txtsp");
    for (std::size_t i = 0; i + 1 < cadena.size(); ++i) {
      QTest::keyClick(C(w, cadena[i]), Qt::Key_Return);
      EXPECT_TRUE(C(w, cadena[i + 1])->hasFocus()) << cadena[i + 1];
    }
    EXPECT_TRUE(Texto(w, "txtqmax").isEmpty());  // Enter on the intensity does not calculate
    Pestana(w, 2);
    EXPECT_TRUE(C(w, "txtLi")->hasFocus());
    QTest::keyClick(C(w, "txtLi"), Qt::Key_Return);
    EXPECT_TRUE(C(w, "txtHi")->hasFocus());
    QTest::keyClick(C(w, "txtHi"), Qt::Key_Return);
    EXPECT_TRUE(C(w, "txtTi")->hasFocus());
    QTest::keyClick(C(w, "txtTi"), Qt::Key_Return);
    EXPECT_TRUE(C(w, "txtTi")->hasFocus());
    // result-table titles are never cut
    for (QTableWidget* t : w->findChildren<QTableWidget*>()) {
      if (t->objectName() == "grdt") continue;
      const QFontMetrics fm(t->horizontalHeader()->font());
      for (int c = 0; c < t->columnCount(); ++c)
        EXPECT_GE(t->columnWidth(c), fm.horizontalAdvance(t->horizontalHeaderItem(c)->text()))
            << t->objectName().toStdString() << " " << c;
    }
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(Caudal, ArchivosDeTriosYDeMaximosDiarios) {
  QTemporaryDir dir;
  const QString tdi = dir.filePath("trios.TDI");
  const QString x = dir.filePath("maximos.X");
  {
    auto* w = Abrir("frmQmaxRacional");
    ASSERT_TRUE(w);
    Pestana(w, 2);
    Clic(w, "optRegistros");
    CargarTrios(w->Grid());
    pruebas::RespuestasDialogo r({tdi});
    Clic(w, "bCrear");
    ASSERT_EQ(r.peticiones.size(), 1u);
    EXPECT_TRUE(r.peticiones[0].filtro.contains("*.TDI"));
  }
  {
    auto* w = Abrir("frmQmaxMacMath");
    ASSERT_TRUE(w);
    Pestana(w, 2);
    Clic(w, "optRegistros");
    pruebas::RespuestasDialogo r({tdi});
    Clic(w, "bAccesar");
    EXPECT_EQ(w->Grid()->Rows(), 14);
    EXPECT_EQ(w->Grid()->TextMatrix(12, 2), "60.0");
    EXPECT_FALSE(C(w, "txtecuacioni")->isVisible());
    // The report lists the loaded trios.
    Clic(w, "bReporte");
    EXPECT_TRUE(CuerpoReporte(w->windowTitle()).contains(" 12\t\t25.0\t\t60.0\t\t"));
  }
  {
    auto* w = Abrir("frmQmaxRacDyckPeschke");
    ASSERT_TRUE(w);
    w->Grid()->CargarFilas({{"100"}, {"80"}, {"120"}});
    pruebas::RespuestasDialogo r({x});
    Clic(w, "bCrear");
    EXPECT_TRUE(r.peticiones[0].filtro.contains("*.X"));
  }
  {
    auto* w = Abrir("frmQmaxMacMathDyckPeschke");
    ASSERT_TRUE(w);
    pruebas::RespuestasDialogo r({x});
    Clic(w, "bAccesar");
    EXPECT_EQ(w->Grid()->Rows(), 5);
    EXPECT_EQ(w->Grid()->TextMatrix(3, 1), "120.0");
  }
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
}

}  // namespace

namespace {

TEST_F(Caudal, TextoPendienteDelEditorEntraEnElCalculo) {
  auto* w = Abrir("frmQmaxRacDyckPeschke");
  ASSERT_TRUE(w);
  Pestana(w, 2);
  GridIngreso* g = w->Grid();
  g->CargarFilas({{"100"}, {"80"}, {"120"}, {"95"}, {"60"}});
  Poner(w, "txtLi", "1000");
  Poner(w, "txtHi", "50");
  Poner(w, "txtTi", "10");
  g->grdt()->setFocus();
  g->SetRow(1);
  g->SetCol(1);
  QTest::keyClicks(g->grdt(), "2");
  ASSERT_TRUE(g->EditorAbierto());
  QTest::keyClicks(g->txtt(), "00");
  // A click that does not take the focus (as an access key does).
  C<QPushButton>(w, "bcalcularI")->click();
  EXPECT_EQ(g->TextMatrix(1, 1), "200");
  EXPECT_EQ(Fila(w, "grdImaxOrdT", 1, 7).at(3), "90.36");  // 200·(60/1440)^0.25
}

// Largest series: 250 years on the Dyck-Peschke screens, 1500 trios on the
// trio screens. Run by hand: --gtest_also_run_disabled_tests.
TEST_F(Caudal, DISABLED_RendimientoSeriesMayores) {
  auto* w = Abrir("frmQmaxRacDyckPeschke");
  ASSERT_TRUE(w);
  std::vector<std::vector<QString>> p;
  for (int i = 0; i < 250; ++i) p.push_back({QString::number(50 + (i * 37) % 200)});
  w->Grid()->CargarFilas(p);
  Pestana(w, 2);
  Poner(w, "txtLi", "1000");
  Poner(w, "txtHi", "50");
  Poner(w, "txtTi", "10");
  QElapsedTimer t;
  t.start();
  Clic(w, "bcalcularI");
  std::printf("Dyck-Peschke, 250 años: cálculo %lld ms\n", static_cast<long long>(t.elapsed()));
  t.restart();
  Clic(w, "bReporte");
  std::printf("Dyck-Peschke, 250 años: reporte %lld ms\n", static_cast<long long>(t.elapsed()));
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();

  auto* r = Abrir("frmQmaxRacional");
  ASSERT_TRUE(r);
  Pestana(r, 2);
  Clic(r, "optRegistros");
  std::vector<std::vector<QString>> trios;
  for (int i = 0; i < 1500; ++i)
    trios.push_back({QString::number(2 + i % 50), QString::number(5 + i % 120), QString::number(50 + (i * 13) % 90)});
  r->Grid()->CargarFilas(trios);
  Poner(r, "txtLi", "1000");
  Poner(r, "txtHi", "50");
  Poner(r, "txtTi", "10");
  t.restart();
  Clic(r, "bcalcularI");
  std::printf("Tríos, 1500: cálculo %lld ms\n", static_cast<long long>(t.elapsed()));
  t.restart();
  Clic(r, "bReporte");
  std::printf("Tríos, 1500: reporte %lld ms\n", static_cast<long long>(t.elapsed()));
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
}

}  // namespace

namespace {

TEST_F(Caudal, GuardarMasDe1500FallaSinTocarElArchivo) {
  QTemporaryDir dir;
  const QString x = dir.filePath("largo.X");
  auto* w = Abrir("frmQmaxMacMathDyckPeschke");
  ASSERT_TRUE(w);
  std::vector<std::vector<QString>> p(1501, {QStringLiteral("50")});
  w->Grid()->CargarFilas(p);
  pruebas::RespuestasDialogo r({x});
  Clic(w, "bCrear");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_TRUE(mensajes.mensajes[0].texto.startsWith("Error desconocido al salvar el archivo "));
  EXPECT_FALSE(QFileInfo::exists(x));
}

}  // namespace

// ------------------------------------------- the intensity copied to "Cálculo de Q"

namespace {

// Trios of the intensity tab: the 13 on the screen, the 12 of the data file
// and of the workbook (the first 12 of the 13). Dyck-Peschke: 6 and 5 years.
const std::vector<std::vector<QString>> kTrios12 = {
    {"2", "10", "145"},  {"2", "30", "75.5"},  {"2", "60", "49"},  {"5", "10", "170"},
    {"5", "30", "88"},   {"5", "60", "57.5"},  {"10", "10", "190"}, {"10", "30", "99"},
    {"10", "60", "64"},  {"25", "10", "220"},  {"25", "30", "114"}, {"25", "60", "74.5"}};
std::vector<std::vector<QString>> Trios13() {
  auto t = kTrios12;
  t.push_back({"50", "120", "52"});
  return t;
}
const std::vector<std::vector<QString>> kAnios5 = {{"100"}, {"80"}, {"120"}, {"95"}, {"60"}};
std::vector<std::vector<QString>> Anios6() {
  auto a = kAnios5;
  a.push_back({"110"});
  return a;
}

// Design intensities (mask "0.#0") of L = 1500 m, H = 60 m (Kirpich tc =
// 18.78589 min) worked with mpmath: least squares of ln I on ln T and ln D
// over the trios (for Dyck-Peschke over the 6·Y trios of the sorted
// intensities of the six durations, T = (Y + 1)/r).
struct Intensidades {
  const char* inicial;  // the 13 trios (6 years), T = 10: 129.5771 (160.0398)
  const char* t20;      // T = 20: 144.6055 (201.0647)
  const char* h80;      // H = 80, tc = 16.81630: 138.6688 (173.9018)
  const char* celda;    // last I 52 -> 60 (last year 110 -> 90): 130.3133 (152.4701)
  const char* cargada;  // the 12 trios (5 years): 129.8788 (166.6511)
};
constexpr Intensidades kTriosI{"129.58", "144.61", "138.67", "130.31", "129.88"};
constexpr Intensidades kDyckPeschkeI{"160.04", "201.06", "173.90", "152.47", "166.65"};

// Q of the "Cálculo de Q" boxes C = 0.5, A = 2.5 ha (Mac Math: S = 10 o/oo)
// from the intensity shown, by the two methods' formulas.
double QDe(bool mac, double i) {
  return mac ? 0.0091 * 0.5 * i * std::pow(2.5, 0.8) * std::pow(10.0, 0.2) : 0.5 * i * 2.5 / 360;
}

enum class Cambio { T, H, Celda, Accesar, Excel, Opcion, Limpiar };
struct CasoCambio {
  Cambio cambio;
  const char* nombre;
};
constexpr CasoCambio kCambios[] = {{Cambio::T, "T"},           {Cambio::H, "H"},
                                   {Cambio::Celda, "celda"},   {Cambio::Accesar, "Accesar"},
                                   {Cambio::Excel, "Excel"},   {Cambio::Opcion, "opción"},
                                   {Cambio::Limpiar, "Limpiar"}};

class CaudalCopia : public Caudal {
 protected:
  void SetUp() override {
    Caudal::SetUp();
    ASSERT_TRUE(dir.isValid());
    // The workbook of each kind of screen: the 12 trios in A:C, the 5 years in A.
    for (const bool trios : {true, false}) {
      lxw_workbook* wb = workbook_new(Libro(trios).toUtf8().constData());
      lxw_worksheet* h = workbook_add_worksheet(wb, nullptr);
      const auto& filas = trios ? kTrios12 : kAnios5;
      for (std::size_t r = 0; r < filas.size(); ++r)
        for (std::size_t c = 0; c < filas[r].size(); ++c)
          worksheet_write_number(h, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), filas[r][c].toDouble(),
                                 nullptr);
      ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    }
  }
  QString Libro(bool trios) const { return dir.filePath(trios ? "trios.xlsx" : "anios.xlsx"); }
  QString Archivo(bool trios) const { return dir.filePath(trios ? "trios.TDI" : "anios.X"); }

  // Opens the screen with the data file of the smaller series saved, the
  // larger series in the grid, L = 1500, H = 60, T = 10, the intensity
  // computed and copied, and Q computed from it; nothing when the intensity
  // is not the expected one.
  PantallaCaudal* Preparar(const char* nombre) {
    mensajes.mensajes.clear();
    auto* w = Abrir(nombre);
    if (!w) return nullptr;
    const bool trios = Trios(nombre);
    Pestana(w, 2);
    if (trios) Clic(w, "optRegistros");
    w->Grid()->CargarFilas(trios ? kTrios12 : kAnios5);
    {
      pruebas::RespuestasDialogo d({Archivo(trios)});
      Clic(w, "bCrear");
    }
    w->Grid()->CargarFilas(trios ? Trios13() : Anios6());
    Poner(w, "txtLi", "1500");
    Poner(w, "txtHi", "60");
    Poner(w, "txtTi", "10");
    Clic(w, "bcalcularI");
    const QString i = QString::fromLatin1((trios ? kTriosI : kDyckPeschkeI).inicial);
    EXPECT_EQ(Texto(w, "txtiq"), i);
    CalcularQ(w, Mac(nombre));
    EXPECT_NEAR(Texto(w, "txtqmax").toDouble(), QDe(Mac(nombre), i.toDouble()), 0.0005 + 1e-12);
    EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
    return Texto(w, "txtiq") == i && !Texto(w, "txtqmax").isEmpty() ? w : nullptr;
  }
  static bool Trios(const char* nombre) { return !QString::fromLatin1(nombre).contains("DyckPeschke"); }
  static bool Mac(const char* nombre) { return QString::fromLatin1(nombre).contains("MacMath"); }
  // "Calc&ular" on "Cálculo de Q" with C = 0.5, A = 2.5 (and S = 10).
  void CalcularQ(PantallaCaudal* w, bool mac) {
    Pestana(w, 0);
    if (mac) Poner(w, "txtsp", "10");
    Poner(w, "txtcq", "0.5");
    Poner(w, "txtaq", "2.5");
    Clic(w, "bCalcular");
  }
  // The change to the intensity tab's inputs; false when it leaves no
  // intensity to compute again (no province chosen, the tab cleared).
  bool Cambiar(PantallaCaudal* w, const char* nombre, Cambio cambio) {
    const bool trios = Trios(nombre);
    Pestana(w, 2);
    switch (cambio) {
      case Cambio::T: Poner(w, "txtTi", "20"); return true;
      case Cambio::H: Poner(w, "txtHi", "80"); return true;
      case Cambio::Celda: {
        GridIngreso* g = w->Grid();
        g->grdt()->setFocus();
        g->SetRow(trios ? 13 : 6);
        g->SetCol(trios ? 3 : 1);
        // The first key opens the cell editor, which takes the rest.
        for (const QChar ch : QString::fromLatin1(trios ? "60" : "90"))
          QTest::keyClicks(QApplication::focusWidget(), QString(ch));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(g->TextMatrix(trios ? 13 : 6, trios ? 3 : 1).toDouble(), trios ? 60.0 : 90.0);
        return true;
      }
      case Cambio::Accesar: {
        pruebas::RespuestasDialogo d({Archivo(trios)});
        Clic(w, "bAccesar");
        EXPECT_EQ(w->Grid()->Rows(), trios ? 14 : 7);
        return true;
      }
      case Cambio::Excel: {
        pruebas::RespuestasDialogo d({Libro(trios)});
        Clic(w, "bCargarExcel");
        EXPECT_EQ(w->Grid()->Rows(), trios ? 14 : 7);
        return true;
      }
      case Cambio::Opcion: Clic(w, "optProvincias"); return false;
      case Cambio::Limpiar: Clic(w, "bLimpiar"); return false;
    }
    return false;
  }
  static const char* IntensidadTras(const Intensidades& i, Cambio cambio) {
    switch (cambio) {
      case Cambio::T: return i.t20;
      case Cambio::H: return i.h80;
      case Cambio::Celda: return i.celda;
      default: return i.cargada;
    }
  }
  // The last two lines of the results ("I máx" and "Q máx").
  QString FinReporte(PantallaCaudal* w, const char* nombre) {
    Clic(w, "bReporte");
    QString cuerpo = CuerpoReporte(w->windowTitle());
    if (!Trios(nombre) && cuerpo.endsWith('\n')) cuerpo.chop(1);
    const int i = cuerpo.lastIndexOf(U("I máx: "));
    return i < 0 ? cuerpo : cuerpo.mid(i);
  }
  static QString LineasIQ(const QString& i, const QString& q) {
    return U("I máx: ") + B(5) + i + " mm/hr\n" + U("Q máx: ") + B(5) + q + " m3/s";
  }

  QTemporaryDir dir;
};

// The intensity "Calcular I" copies into "Cálculo de Q" was evaluated from
// the intensity tab's inputs: a T or H typed, a grid cell edited, a data
// file loaded, a workbook imported, the other source option or "&Limpiar" on
// that tab empty it, and the Q computed from it goes too; the report states
// neither. "Calcular I" on the new inputs copies the new intensity.
TEST_F(CaudalCopia, LaIntensidadCopiadaYSuCaudalSeVanConLasEntradasDeLaIntensidad) {
  for (const char* nombre : kPantallas) {
    const bool trios = Trios(nombre), mac = Mac(nombre);
    const Intensidades& ref = trios ? kTriosI : kDyckPeschkeI;
    for (const CasoCambio& c : kCambios) {
      if (c.cambio == Cambio::Opcion && !trios) continue;  // one source only
      SCOPED_TRACE(std::string(nombre) + " " + c.nombre);
      auto* w = Preparar(nombre);
      ASSERT_TRUE(w);
      const QString q0 = Texto(w, "txtqmax");
      EXPECT_EQ(FinReporte(w, nombre), LineasIQ(ref.inicial, q0));

      const bool otraVez = Cambiar(w, nombre, c.cambio);
      ASSERT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
      EXPECT_EQ(Texto(w, "txtImaxi"), "");
      EXPECT_EQ(Texto(w, "txtiq"), "");
      EXPECT_EQ(Texto(w, "txtqmax"), "");
      // What the Q tab's user typed stays.
      EXPECT_EQ(Texto(w, "txtcq"), "0.5");
      EXPECT_EQ(Texto(w, "txtaq"), "2.5");
      // No intensity or flow of the former data in the report.
      const QString fin = FinReporte(w, nombre);
      EXPECT_EQ(fin, LineasIQ("", "")) << fin.toStdString();
      EXPECT_FALSE(CuerpoReporte(w->windowTitle()).contains(ref.inicial));
      if (c.cambio == Cambio::Accesar || c.cambio == Cambio::Excel) {
        // The report lists the series loaded, not the former one.
        const QString cuerpo = CuerpoReporte(w->windowTitle());
        if (trios) {
          EXPECT_TRUE(cuerpo.contains(" 12\t\t25.0\t\t60.0\t\t74.5\t\t\n")) << cuerpo.toStdString();
          EXPECT_FALSE(cuerpo.contains(" 13\t\t")) << cuerpo.toStdString();
        } else {
          EXPECT_TRUE(cuerpo.contains(" 5\t\t60.0\t\t\n")) << cuerpo.toStdString();
          EXPECT_FALSE(cuerpo.contains(" 6\t\t")) << cuerpo.toStdString();
        }
      }
      if (otraVez) {
        Clic(w, "bcalcularI");
        ASSERT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
        const char* i = IntensidadTras(ref, c.cambio);
        EXPECT_EQ(Texto(w, "txtiq"), i);
        CalcularQ(w, mac);
        const QString q = Texto(w, "txtqmax");
        EXPECT_NEAR(q.toDouble(), QDe(mac, QString::fromLatin1(i).toDouble()), 0.0005 + 1e-12);
        EXPECT_EQ(FinReporte(w, nombre), LineasIQ(i, q));
      }
      w->close();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

// Entering the intensity tab chooses "No" for the known duration on the
// program's own account: a visit to that tab is no input, so tc, I, the copy
// of I, Q and the whole report stay, after a known-duration calculation too.
// A "Sí" or a "No" the user clicks is an input: tc, I, the copy and Q go,
// and what the user typed on "Cálculo de Q" stays.
TEST_F(CaudalCopia, UnaVisitaALaPestanaDeIntensidadConservaLosResultados) {
  struct Caso {
    const char* nombre;
    bool registros;  // the 12 trios on "Registro de datos", else San José's curve
    const char *d, *t, *i, *c, *a, *q;
  };
  // San José's curve at D = 60 min, T = 100 años: (20.3018 − 2.79158·ln 60)·
  // ln 100 + 166.097 − 29.6018·ln 60 = 85.7546. The 12 trios: least squares
  // of ln I on ln T and ln D (worked apart) give K = 524.0059, m = 0.164482,
  // n = −0.604695 and, at D = 45, T = 10, I = 76.5823. Dyck-Peschke on the
  // five years 100, 80, 120, 95, 60 at D = 60, T = 10: the same over the 30
  // trios give K = 629.8900, m = 0.377917, n = −0.75, I = 69.7539. Q =
  // C·I·A/360 on the shown I, or 0.0091·C·I·A^0.8·S^0.2 with S = 10 on Mac
  // Math.
  const Caso casos[] = {
      {"frmQmaxRacional", false, "60", "100", "85.75", "0.6", "40", "5.717"},              // 5.71667
      {"frmQmaxMacMath", false, "60", "100", "85.75", "0.5", "2.5", "1.287"},              // 1.28706
      {"frmQmaxMacMath", true, "45", "10", "76.58", "0.5", "2.5", "1.149"},                // 1.14942
      {"frmQmaxRacDyckPeschke", false, "60", "10", "69.75", "0.5", "2.5", "0.242"},        // 0.24219
      {"frmQmaxMacMathDyckPeschke", false, "60", "10", "69.75", "0.5", "2.5", "1.047"}};  // 1.04691
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.nombre) + (k.registros ? " registros" : ""));
    mensajes.mensajes.clear();
    auto* w = Abrir(k.nombre);
    ASSERT_TRUE(w);
    const bool trios = Trios(k.nombre), mac = Mac(k.nombre);
    Pestana(w, 2);
    if (k.registros) {
      Clic(w, "optRegistros");
      w->Grid()->CargarFilas(kTrios12);
    } else if (trios) {
      Clic(w, "optProvincias");
      Clic(w, "optSanJose");
    } else {
      w->Grid()->CargarFilas(kAnios5);
    }
    Clic(w, "optDuracionAdiSi");
    Poner(w, "txtDuracionAdi", k.d);
    Poner(w, "txtTi", k.t);
    Clic(w, "bcalcularI");
    Pestana(w, 0);
    if (mac) Poner(w, "txtsp", "10");
    Poner(w, "txtcq", k.c);
    Poner(w, "txtaq", k.a);
    Clic(w, "bCalcular");
    ASSERT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
    auto resultados = [&] {
      return QStringList{Texto(w, "txttci"), Texto(w, "txtImaxi"), Texto(w, "txtiq"), Texto(w, "txtqmax")};
    };
    const QStringList calculados{QString::fromLatin1(k.d) + ".00", k.i, k.i, k.q};
    ASSERT_EQ(resultados(), calculados);
    EXPECT_EQ(FinReporte(w, k.nombre), LineasIQ(k.i, k.q));
    const QString reporte = CuerpoReporte(w->windowTitle());
    if (trios)
      EXPECT_TRUE(reporte.contains(U(" La I máx para un período de retorno de ") + k.t +
                                   U(" años y una duración de ") + k.d + U(".00 min, es ") + k.i + " mm/hr"))
          << reporte.toStdString();
    else
      EXPECT_TRUE(reporte.contains(k.i)) << reporte.toStdString();

    // To the intensity tab, which chooses "No" and hides the known duration,
    // and back; then by way of the coefficient tab.
    Pestana(w, 2);
    EXPECT_TRUE(C<QRadioButton>(w, "optDuracionAdiNo")->isChecked());
    EXPECT_FALSE(C(w, "txtDuracionAdi")->isVisible());
    Pestana(w, 0);
    EXPECT_EQ(resultados(), calculados);
    EXPECT_EQ(FinReporte(w, k.nombre), LineasIQ(k.i, k.q));
    EXPECT_EQ(CuerpoReporte(w->windowTitle()), reporte);
    Pestana(w, 1);
    Pestana(w, 2);
    Pestana(w, 1);
    Pestana(w, 0);
    EXPECT_EQ(resultados(), calculados);

    // A "Sí" the user clicks is an input.
    Pestana(w, 2);
    Clic(w, "optDuracionAdiSi");
    EXPECT_EQ(resultados(), QStringList(4, QString()));
    EXPECT_EQ(FinReporte(w, k.nombre), LineasIQ("", ""));
    // And so is a "No" the user clicks.
    Poner(w, "txtDuracionAdi", k.d);
    Clic(w, "bcalcularI");
    Clic(w, "bCalcular");
    ASSERT_EQ(resultados(), calculados);
    Clic(w, "optDuracionAdiNo");
    EXPECT_EQ(resultados(), QStringList(4, QString()));
    EXPECT_EQ(FinReporte(w, k.nombre), LineasIQ("", ""));
    EXPECT_EQ(Texto(w, "txtcq"), k.c);
    EXPECT_EQ(Texto(w, "txtaq"), k.a);
    EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// An intensity typed into "Cálculo de Q" is that tab's input: the same
// changes leave it and the Q computed from it, and the report states both.
// The next "Calcular I" writes its intensity over the typed one, and the Q
// of the typed one goes.
TEST_F(CaudalCopia, LaIntensidadTecleadaEnElCaudalQueda) {
  for (const char* nombre : kPantallas) {
    const bool trios = Trios(nombre), mac = Mac(nombre);
    const Intensidades& ref = trios ? kTriosI : kDyckPeschkeI;
    // Q of I = 100 typed: 0.5·100·2.5/360 = 0.34722; Mac Math
    // 0.0091·0.5·100·2.5^0.8·10^0.2 = 1.50094.
    const QString q100 = mac ? "1.501" : "0.347";
    for (const CasoCambio& c : kCambios) {
      if (c.cambio == Cambio::Opcion && !trios) continue;
      SCOPED_TRACE(std::string(nombre) + " " + c.nombre);
      auto* w = Preparar(nombre);
      ASSERT_TRUE(w);
      // Typed over the copy: the copy's Q goes at once.
      auto* iq = C<QLineEdit>(w, "txtiq");
      iq->setFocus();
      iq->selectAll();
      QTest::keyClicks(iq, "100");
      ASSERT_EQ(Texto(w, "txtiq"), "100");
      EXPECT_EQ(Texto(w, "txtqmax"), "");
      Clic(w, "bCalcular");
      ASSERT_EQ(Texto(w, "txtqmax"), q100);

      const bool otraVez = Cambiar(w, nombre, c.cambio);
      ASSERT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
      EXPECT_EQ(Texto(w, "txtImaxi"), "");
      EXPECT_EQ(Texto(w, "txtiq"), "100");
      EXPECT_EQ(Texto(w, "txtqmax"), q100);
      EXPECT_EQ(FinReporte(w, nombre), LineasIQ("100", q100));
      if (otraVez) {
        Clic(w, "bcalcularI");
        EXPECT_EQ(Texto(w, "txtiq"), IntensidadTras(ref, c.cambio));
        EXPECT_EQ(Texto(w, "txtqmax"), "");
        EXPECT_EQ(FinReporte(w, nombre), LineasIQ(IntensidadTras(ref, c.cambio), ""));
      }
      ASSERT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
      w->close();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

}  // namespace
