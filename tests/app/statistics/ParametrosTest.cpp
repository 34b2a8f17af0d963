// The three screens of the "Parámetros" menu driven as a user would: a series
// typed into the data grid, "Calc&ular", "&Ordenar", "&Graficar" and
// "&Reporte", with the boxes, grids, graph points and report text checked.
#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "app/grid/GridIngreso.h"
#include "app/plataforma/Grafico.h"
#include "core/shell/Compartido.h"
#include "app/pantalla/RegistroPantallas.h"
#include "app/shell/frmDocumento.h"
#include "app/shell/frmPadre.h"
#include "app/pantalla/BotonesParametros.h"
#include "app/comun/TablasResultados.h"
#include "app/statistics/frmDistriFre.h"
#include "app/statistics/frmParEstAgru.h"
#include "app/statistics/frmParamEsta.h"

using namespace pluvi;
using pruebas::Buscar;

namespace {

// Decodes the literal as UTF-8, so captions with accents or the sign in "N°" compare equal to what
// the widgets and reports hold.
QString U(const char* s) { return QString::fromUtf8(s); }
// Blank padding for the expected report cells; the reports centre their cells with blanks, so the
// counts matter to the exact comparison.
QString B(int n) { return QString(n, ' '); }
// A report rule of n dashes. The length belongs to the section: 45 for the series, 90, 145 or 153
// for the result tables.
QString R(int n) { return QString(n, '-'); }

// Closes a screen and delivers its deferred deletion at once, since no event loop runs between the
// steps of a test to do it. A null pointer is accepted, which lets TearDown pass the name of a
// screen the test did not open.
void Cerrar(QWidget* w) {
  if (!w) return;
  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Shows the screen registered under the name and casts it to the class the test expects. The
// result is null when the registry returns another type, so a test that asserts on it stops before
// using the pointer.
template <class P>
P* Abrir(const char* nombre) {
  return qobject_cast<P*>(RegistroPantallas::Instancia().Mostrar(QString::fromLatin1(nombre)));
}

// Presses a button with a real mouse click, so the press also takes part in focus changes such as
// leaving an open cell editor. The assertion inside ends only this helper: when the button is
// missing the failure is recorded, and the calling test goes on to its next line.
void Clic(QWidget* w, const char* boton) {
  auto* b = Buscar<QPushButton>(w, boton);
  ASSERT_NE(b, nullptr) << boton;
  QTest::mouseClick(b, Qt::LeftButton);
}

using pruebas::CuerpoReporteActivo;
using pruebas::TextoReporteActivo;

// Common ground of the tests: the registry of screens is one shared instance, so it is reset
// before and after each test, and a screen left open by a test is closed before that second reset.
class Parametros : public ::testing::Test {
 protected:
  void SetUp() override { RegistroPantallas::Instancia().Reiniciar(); }
  void TearDown() override {
    // The screens are looked up by name because the tests keep only local pointers, which may
    // already be stale if the test closed its screen through "bMenu".
    for (const char* n : {"frmParamEsta", "frmParEstAgru", "frmDistriFre"})
      Cerrar(RegistroPantallas::Instancia().Ventana(n));
    RegistroPantallas::Instancia().Reiniciar();
  }
  // Gathers the message boxes with their text, title and icon. The list grows during the whole
  // test, so a test that counts messages clears it before the step it wants to measure.
  pruebas::RegistroMensajes mensajes;
};

}  // namespace

namespace {

// Loads a series into the data grid as the data-file loader does.
void CargarSerieGrid(GridIngreso* g, const QStringList& valores) {
  // One row of one column for each value. An empty list gives no rows, which is how the refusal
  // tests present a series without data.
  std::vector<std::vector<QString>> filas;
  for (const auto& v : valores) filas.push_back({v});
  g->CargarFilas(filas);
}

// Types the values into the data grid as a user does: each value and Enter
// on the entry row.
void Teclear(Pantalla* w, GridIngreso* g, const QStringList& valores) {
  // Key presses are sent to the focused widget, and QApplication has one only while a window of
  // the program is active; without this wait focusWidget() could be null.
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  g->grdt()->setFocus();
  // The entry row is the last one of the grid, after the rows already filled.
  g->SetRow(g->Rows() - 1);
  g->SetCol(1);
  for (const auto& v : valores) {
    // The focused widget is asked for before the value and again before Enter, because the grid
    // hands the focus to its cell editor once typing starts.
    QTest::keyClicks(QApplication::focusWidget(), v);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
}

// The worked example in the text form the grid gives it. Its sum is 40, its mean 5 and its squared
// deviations add up to 32. It is already in ascending order, so the same list serves as the
// expected sorted series.
const QStringList kOcho = {"2.0", "4.0", "4.0", "4.0", "5.0", "5.0", "7.0", "9.0"};

// Reads the column from row 1, the first data row as TextoTabla counts them; the titles live in
// the horizontal header and are not part of the result.
QStringList Columna(QTableWidget* t, int c, int filas) {
  QStringList l;
  for (int r = 1; r <= filas; ++r) l << TextoTabla(t, r, c);
  return l;
}

// The data section every report of these screens starts with.
QString SeccionDatos(const QStringList& valores) {
  // Ends after the last row without the closing rule, since the blank lines after that rule
  // differ: two line breaks follow it on the parameter screens and four on the frequency screen.
  // With an empty list only the title and headings remain.
  QString s = "Serie de datos X:\n\n" + R(45) + U("\n N°\t\t X\t\t\n") + R(45) + "\n";
  for (int i = 0; i < valores.size(); ++i) s += QString(" %1\t\t%2\t\t\n").arg(i + 1).arg(valores[i]);
  return s;
}

// Unlike SeccionDatos this one includes the closing rule, but no line break after it: the
// parameter reports add two, the frequency report ends right there.
QString SeccionOrdenada(const QStringList& valores) {
  QString s = "Serie de datos ordenados:\n\n" + R(45) + U("\n N°\t\t X\t\t\n") + R(45) + "\n";
  for (int i = 0; i < valores.size(); ++i) s += QString(" %1\t\t%2\t\t\n").arg(i + 1).arg(valores[i]);
  return s + R(45);
}

}  // namespace

// ------------------------------------------------------------ frmParamEsta

TEST_F(Parametros, ParamEstaCalculatesTheWorkedExample) {
  auto* w = Abrir<frmParamEsta>("frmParamEsta");
  ASSERT_NE(w, nullptr);
  Teclear(w, w->Grid(), {"2", "4", "4", "4", "5", "5", "7", "9"});
  ASSERT_EQ(w->Grid()->NumDatos(), 8);
  // The user typed "9"; the grid stores whole numbers with one decimal, so the expected texts
  // below use "9.0" and not the typed form.
  EXPECT_EQ(w->Grid()->TextMatrix(8, 1), "9.0");
  Clic(w, "bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty());
  auto* g = Buscar<QTableWidget>(w, "grdParam");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->horizontalHeaderItem(0)->text(), U("Parámetros"));
  EXPECT_EQ(g->horizontalHeaderItem(3)->text(), U("Momentos Lineales"));
  EXPECT_EQ(Columna(g, 0, 6),
            QStringList({U("Media:                      "), U("Varianza:                   "),
                         U("Desviación Estándar:        "), U("Coeficiente Variación:      "),
                         U("Coeficiente de Sesgo:       "), U("Coeficiente de Curtosis:    ")}));
  // Sample column: variance 32/7 = 4.5714, deviation 2.1381 and variation 2.1381/5 = 0.4276. The
  // skewness comes from the cubed deviations, which add up to 42: 8*42/(7*6*2.1381^3) = 0.8185.
  EXPECT_EQ(Columna(g, 1, 6), QStringList({"5.0000", "4.5714", "2.1381", "0.4276", "0.8185", "5.1917"}));
  // Population column: variance 32/8 = 4, deviation 2, skewness (42/8)/2^3 = 0.6563 and kurtosis
  // (356/8)/2^4 = 2.7813. The variance appears as "4.0" while its neighbours have four decimals,
  // and the report keeps that shorter text.
  EXPECT_EQ(Columna(g, 2, 6), QStringList({"5.0000", "4.0", "2.0000", "0.4000", "0.6563", "2.7813"}));
  // Linear moments: the deviation row holds L2 = 1.2143 and the variance row its square, 1.4745.
  // The rest are ratios: L2/L1 = 0.2429, L3/L2 = 0.2353 and L4/L2 = 0.3529.
  EXPECT_EQ(Columna(g, 3, 6), QStringList({"5.0000", "1.4745", "1.2143", "0.2429", "0.2353", "0.3529"}));
  const char* cajas[] = {"txtL1", "txtL2", "txtL3", "txtL4"};
  const char* valores[] = {"5.0000", "1.2143", "0.2857", "0.4286"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Buscar<QLineEdit>(w, cajas[i])->text(), valores[i]);

  // Editing the data changes nothing until the next calculation.
  w->Grid()->SetTextMatrix(1, 1, "20.0");
  // With 20.0 in place of 2.0 the mean would be 58/8 = 7.2500, so the old 5.0000 shows that no
  // recalculation took place.
  EXPECT_EQ(TextoTabla(g, 1, 1), "5.0000");
}

TEST_F(Parametros, ParamEstaRefusalsWriteNothingAndNoOldResultStays) {
  auto* w = Abrir<frmParamEsta>("frmParamEsta");
  // The grid is still empty here, which falls under the two-data message; the cases below have
  // enough values to get past that check.
  Clic(w, "bCalcular");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto,
            U("Para el cálculo de los parámetros se requieren por lo menos dos datos"));
  EXPECT_EQ(mensajes.mensajes[0].titulo, "Error");
  EXPECT_EQ(mensajes.mensajes[0].icono, QMessageBox::Critical);

  CargarSerieGrid(w->Grid(), kOcho);
  Clic(w, "bCalcular");
  auto* g = Buscar<QTableWidget>(w, "grdParam");
  // Each series breaks a single rule, so the message identifies the check: three different values
  // fall short of four, four equal values have no spread, and -3, -1, 1, 3 add up to zero, which
  // leaves the coefficient of variation without a divisor.
  const struct {
    QStringList datos;
    const char* texto;
  } casos[] = {
      {{"3.0", "4.0", "5.0"}, "Para el cálculo de los parámetros se requieren por lo menos cuatro datos"},
      {{"2.5", "2.5", "2.5", "2.5"},
       "Para el cálculo de los parámetros se requieren datos que no sean todos iguales"},
      {{"-3.0", "-1.0", "1.0", "3.0"},
       "Para el cálculo de los parámetros se requiere una media distinta de cero"},
  };
  for (const auto& c : casos) {
    mensajes.mensajes.clear();
    CargarSerieGrid(w->Grid(), c.datos);
    Clic(w, "bCalcular");
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_EQ(mensajes.mensajes[0].texto, U(c.texto));
    // The other series cleared the parameters of the former one; the
    // refusal wrote none.
    EXPECT_EQ(TextoTabla(g, 5, 1), "");
    EXPECT_EQ(Buscar<QLineEdit>(w, "txtL2")->text(), "");
    // Puts a complete result back, so the next case again has old parameters that must disappear;
    // the two assertions make sure they are really there.
    CargarSerieGrid(w->Grid(), kOcho);
    Clic(w, "bCalcular");
    ASSERT_EQ(TextoTabla(g, 5, 1), "0.8185");
    ASSERT_EQ(Buscar<QLineEdit>(w, "txtL2")->text(), "1.2143");
  }
}

TEST_F(Parametros, ANumberPastTheDoubleRangeTypedInTheGridIsRefusedNamingItsCell) {
  auto* w = Abrir<frmParamEsta>("frmParamEsta");
  ASSERT_NE(w, nullptr);
  GridIngreso* grid = w->Grid();
  Teclear(w, grid, {"2", "4", "4", "4", "5", "5", "7", "9"});
  ASSERT_EQ(grid->NumDatos(), 8);
  auto* g = Buscar<QTableWidget>(w, "grdParam");
  // Eight values fill rows 1 to 8, so the entry row is number 9, and the message must name that
  // row and the column X.
  const QString fuera = U("Fila 9, columna X: Número fuera de rango: escriba un número entre -1.79E+308 y 1.79E+308");
  // 1e400 and a number of 400 digits, typed in the entry row and left
  // there (the click on "Calc&ular" moves the focus), or entered.
  const QString cuatrocientos = QString(400, '9');
  // Both texts exceed the largest double, about 1.79E+308, one through its exponent and the other
  // through its sheer number of digits.
  for (const QString& texto : {QStringLiteral("1e400"), cuatrocientos}) {
    // The two ways out of the editor must give the same refusal: false leaves it by clicking the
    // button, true confirms with Enter.
    for (bool enter : {false, true}) {
      mensajes.mensajes.clear();
      // Character by character, asking for the focus each time: the first key goes to the grid and
      // opens the editor, and the following ones have to reach that editor.
      for (const QChar ch : texto) QTest::keyClicks(QApplication::focusWidget(), QString(ch));
      ASSERT_TRUE(grid->EditorAbierto());
      ASSERT_EQ(grid->txtt()->text(), texto);
      if (enter) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      else Clic(w, "bCalcular");
      // The whole list is compared, so the refusal of the cell must be the only message: a click
      // on "bCalcular" may not add one of its own or go on to calculate with the eight stored
      // values.
      ASSERT_EQ(mensajes.Textos(), QStringList{fuera}) << enter;
      // Nothing written: the text stays in the editor, selected; no row
      // grew; no parameter was calculated.
      EXPECT_TRUE(grid->EditorAbierto());
      EXPECT_EQ(grid->txtt()->selectedText(), texto);
      EXPECT_EQ(grid->TextMatrix(9, 1), "");
      EXPECT_EQ(grid->NumDatos(), 8);
      EXPECT_EQ(TextoTabla(g, 1, 1), "");
      if (!enter) {
        // "Calc&ular" again, the text still there: refused again.
        mensajes.mensajes.clear();
        Clic(w, "bCalcular");
        EXPECT_EQ(mensajes.Textos(), QStringList{fuera});
        EXPECT_EQ(TextoTabla(g, 1, 1), "");
      }
      // Empties the editor as a user would, so the text of the next round does not join the
      // refused one.
      grid->txtt()->setFocus();
      grid->txtt()->selectAll();
      QTest::keyClick(grid->txtt(), Qt::Key_Backspace);
    }
  }
  // Corrected, the value goes in and the calculation runs.
  mensajes.mensajes.clear();
  QTest::keyClicks(grid->txtt(), "10");
  QTest::keyClick(grid->txtt(), Qt::Key_Return);
  // The corrected value lands in the same row 9 that the refusals named, as the refused attempts
  // added no rows.
  EXPECT_EQ(grid->TextMatrix(9, 1), "10.0");
  Clic(w, "bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  EXPECT_EQ(TextoTabla(g, 1, 1), "5.5556");  // (2+4+4+4+5+5+7+9+10)/9
}

TEST_F(Parametros, ParamEstaSortedViewAndClearing) {
  auto* w = Abrir<frmParamEsta>("frmParamEsta");
  auto* orden = Buscar<QTableWidget>(w, "grdorden");
  auto* etiqueta = Buscar<QLabel>(w, "lblOrdenado");
  ASSERT_TRUE(orden && etiqueta);
  // The sorted view starts hidden and without rows; only "bOrdenar" brings it out.
  EXPECT_FALSE(orden->isVisible());
  EXPECT_EQ(orden->rowCount(), 0);

  // Unordered and with 5.0 twice, to show that the sort keeps duplicates.
  CargarSerieGrid(w->Grid(), {"5.0", "3.0", "5.0", "1.0"});
  Clic(w, "bOrdenar");
  EXPECT_TRUE(orden->isVisible());
  EXPECT_EQ(etiqueta->text(), "Datos ordenados:");
  EXPECT_EQ(Columna(orden, 0, 4), QStringList({" 1", " 2", " 3", " 4"}));
  EXPECT_EQ(Columna(orden, 1, 4), QStringList({"1.0", "3.0", "5.0", "5.0"}));
  EXPECT_EQ(w->Grid()->TextMatrix(1, 1), "5.0");  // the data keep their order

  // A calculation after editing uses the new value; the view keeps the old
  // sorted series until "&Ordenar" is pressed again.
  w->Grid()->SetTextMatrix(4, 1, "9.0");
  Clic(w, "bCalcular");
  // The edited series is 5, 3, 5, 9, whose mean is 22/4 = 5.5.
  EXPECT_EQ(TextoTabla(Buscar<QTableWidget>(w, "grdParam"), 1, 1), "5.5000");
  // 1.0 was replaced in the data, and a fresh sort would begin with 3.0, so this text proves the
  // view was not refreshed.
  EXPECT_EQ(TextoTabla(orden, 1, 1), "1.0");

  // An empty grid shows the titles only.
  w->Grid()->IniciarGrid();
  Clic(w, "bOrdenar");
  EXPECT_EQ(orden->rowCount(), 0);
  EXPECT_EQ(orden->horizontalHeaderItem(0)->text(), U("N°"));

  CargarSerieGrid(w->Grid(), kOcho);
  Clic(w, "bCalcular");
  Clic(w, "bLimpiar");
  EXPECT_FALSE(orden->isVisible());
  // A cleared grid has two rows: the heading row 0 and the empty entry row 1.
  EXPECT_EQ(w->Grid()->Rows(), 2);
  EXPECT_EQ(TextoTabla(Buscar<QTableWidget>(w, "grdParam"), 1, 1), "");
  EXPECT_EQ(Buscar<QLineEdit>(w, "txtL1")->text(), "");
}

TEST_F(Parametros, ParamEstaReportText) {
  auto* w = Abrir<frmParamEsta>("frmParamEsta");
  CargarSerieGrid(w->Grid(), kOcho);
  Clic(w, "bCalcular");
  Clic(w, "bReporte");
  // Builds one line of the parameter table: the name, a tab and the three centred values. Only the
  // first line carries five extra blanks ahead of each value, hence the flag.
  const auto fila = [](const char* nombre, QStringList v, bool primera) {
    QString s = U(nombre) + "\t";
    for (const auto& t : v) {
      // Half blanks round to the even number, so the padded cell is not always 25 wide: "5.0000"
      // takes 10 + 6 + 10 = 26 places, while "4.0" takes 11 + 3 + 11 = 25.
      const int p = t.size() == 6 ? 10 : 11;  // (25 - 6)/2 = 9.5 -> 10; (25 - 3)/2 = 11
      s += (primera ? B(5) : QString()) + B(p) + t + B(p);
    }
    return s + "\n";
  };
  const QString parametros =
      "Parámetros Estadísticos:\n\n" + R(145) + "\n" +
      U("     Parámetros       \t                   Muestrales \t Poblacionales  \t    Momentos Lineales  \n") +
      R(145) + "\n" + fila("Media:                      ", {"5.0000", "5.0000", "5.0000"}, true) +
      fila("Varianza:                   ", {"4.5714", "4.0", "1.4745"}, false) +
      fila("Desviación Estándar:        ", {"2.1381", "2.0000", "1.2143"}, false) +
      fila("Coeficiente Variación:      ", {"0.4276", "0.4000", "0.2429"}, false) +
      fila("Coeficiente de Sesgo:       ", {"0.8185", "0.6563", "0.2353"}, false) +
      fila("Coeficiente de Curtosis:    ", {"5.1917", "2.7813", "0.3529"}, false) + R(145) + "\n\n";
  const QString coeficientes =
      "Coeficientes Lineales:\n\nL1 = 5.0000\nL2 = 1.2143\nL3 = 0.2857\nL4 = 0.4286\n\n";
  // No "&Ordenar" yet: the sorted section has no rows.
  QString esperado = SeccionDatos(kOcho) + R(45) + "\n\n" + parametros + coeficientes +
                     SeccionOrdenada({}) + "\n\n";
  EXPECT_EQ(CuerpoReporteActivo(w->windowTitle()), esperado);
  // The shared NumDatos ends up as the number of sorted rows the report wrote, not the number of
  // values in the grid: 0 here although eight were calculated, and 8 once the series has been
  // sorted below.
  EXPECT_EQ(NumDatos, 0);

  // After "&Ordenar" and "&Limpiar" the report still writes the sorted rows.
  Clic(w, "bOrdenar");
  Clic(w, "bLimpiar");
  Clic(w, "bReporte");
  const QString cuerpo = CuerpoReporteActivo(w->windowTitle());
  EXPECT_TRUE(cuerpo.endsWith(SeccionOrdenada(kOcho) + "\n\n")) << cuerpo.toStdString();
  // "bLimpiar" emptied the grid, so the data section has headings only while the sorted section
  // still lists eight rows.
  EXPECT_TRUE(cuerpo.startsWith(SeccionDatos({}) + R(45) + "\n\n"));
  EXPECT_EQ(NumDatos, 8);
}

TEST_F(Parametros, MoreRowsThanTheCapacityAreRefused) {
  QStringList mucho;
  // One value over the capacity. They cycle through 0.0 to 16.0, so the series has spread and a
  // mean other than zero, and only its length can cause the refusal.
  for (int i = 0; i < 1501; ++i) mucho << QString::number(i % 17) + ".0";
  for (const char* nombre : {"frmParamEsta", "frmParEstAgru", "frmDistriFre"}) {
    mensajes.mensajes.clear();
    Pantalla* w = RegistroPantallas::Instancia().Mostrar(nombre);
    GridIngreso* g = nullptr;
    // Each screen class offers its own Grid(), so the pointer is tried against all three; exactly
    // the matching cast sets g, and the assertion catches a name that matches none.
    if (auto* p = qobject_cast<frmParamEsta*>(w)) g = p->Grid();
    if (auto* p = qobject_cast<frmParEstAgru*>(w)) g = p->Grid();
    if (auto* p = qobject_cast<frmDistriFre*>(w)) g = p->Grid();
    ASSERT_NE(g, nullptr);
    CargarSerieGrid(g, mucho);
    Clic(w, "bCalcular");
    ASSERT_EQ(mensajes.mensajes.size(), 1u) << nombre;
    EXPECT_EQ(mensajes.mensajes[0].texto, U("Para el cálculo se admiten como máximo 1500 datos"));
    // The table that must stay empty is "grdParam" on the first screen and the class table
    // "grddis" on the other two.
    auto* t = Buscar<QTableWidget>(w, qobject_cast<frmParamEsta*>(w) ? "grdParam" : "grddis");
    EXPECT_EQ(TextoTabla(t, 1, 1), "") << nombre;
  }
}

// ------------------------------------------------------------ frmParEstAgru

TEST_F(Parametros, ParEstAgruClassesAndGroupedParameters) {
  auto* w = Abrir<frmParEstAgru>("frmParEstAgru");
  ASSERT_NE(w, nullptr);
  Teclear(w, w->Grid(), {"2", "4", "4", "4", "5", "5", "7", "9"});
  ASSERT_EQ(w->Grid()->NumDatos(), 8);
  Clic(w, "bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty());
  auto* dis = Buscar<QTableWidget>(w, "grddis");
  auto* par = Buscar<QTableWidget>(w, "grdParam");
  // The table keeps a fixed number of rows whatever the number of classes; the four used here
  // leave the others blank.
  EXPECT_EQ(dis->rowCount(), 14);
  // The marks run from the smallest value to the largest, so the four classes are (9 - 2)/3 =
  // 2.3333 wide and the first begins at 2 - 1.1667 = 0.83. The class from 3.17 to 5.5 takes 4, 4,
  // 4, 5, 5, which is the frequency 5 below.
  EXPECT_EQ(Columna(dis, 0, 5), QStringList({"0.83", "3.17", "5.5", "7.83", ""}));
  EXPECT_EQ(Columna(dis, 1, 4), QStringList({"2.0", "4.33", "6.67", "9.0"}));
  EXPECT_EQ(Columna(dis, 2, 4), QStringList({"3.17", "5.5", "7.83", "10.17"}));
  EXPECT_EQ(Columna(dis, 3, 4), QStringList({"1", "5", "1", "1"}));
  // Mean 4.916667, variance 4.277778, deviation 2.068279, CV 0.420667,
  // skewness 1.025593, kurtosis 6.001102.
  EXPECT_EQ(Columna(par, 1, 6), QStringList({"4.9167", "4.2778", "2.0683", "0.4207", "1.0256", "6.0011"}));
  EXPECT_EQ(TextoTabla(par, 6, 0), U("Coeficiente de Curtosis:    "));

  // A larger series first, then the small one: the extra class rows go.
  QStringList grande;
  // 37 and 1500 share no factor, so the product modulo 1500 visits each number from 0 to 1499 once
  // in scrambled order: 1500 different values, exactly the capacity, giving eleven classes.
  for (int i = 0; i < 1500; ++i) grande << QString::number((i * 37) % 1500) + ".5";
  CargarSerieGrid(w->Grid(), grande);
  Clic(w, "bCalcular");
  EXPECT_NE(TextoTabla(dis, 11, 0), "");
  CargarSerieGrid(w->Grid(), kOcho);
  Clic(w, "bCalcular");
  EXPECT_EQ(TextoTabla(dis, 5, 0), "");
  Clic(w, "bReporte");
  const QString cuerpo = CuerpoReporteActivo(w->windowTitle());
  const int desde = cuerpo.indexOf("Frecuencias absolutas:");
  const int hasta = cuerpo.indexOf(U("Parámetros Estadísticos:"));
  // The cut below only makes sense when the parameters title comes after the frequencies title.
  ASSERT_GT(hasta, desde);
  // Title, empty line, rule, headings, rule, four class rows, rule, empty line.
  EXPECT_EQ(cuerpo.mid(desde, hasta - desde).count('\n'), 11);
}

TEST_F(Parametros, ParEstAgruRefusals) {
  auto* w = Abrir<frmParEstAgru>("frmParEstAgru");
  // Every message here is raised before any class is written. An empty series and a single value
  // share the two-data message, while three different values pass that check and fail the one for
  // four.
  const struct {
    QStringList datos;
    const char* texto;
  } casos[] = {
      {{}, "Para el cálculo de los parámetros se requieren por lo menos dos datos"},
      {{"4.0"}, "Para el cálculo de los parámetros se requieren por lo menos dos datos"},
      {{"4.0", "4.0", "4.0", "4.0"},
       "Para el cálculo de los parámetros se requieren datos que no sean todos iguales"},
      {{"1.0", "2.0", "6.0"}, "Para el cálculo de los parámetros se requieren por lo menos cuatro datos"},
  };
  for (const auto& c : casos) {
    mensajes.mensajes.clear();
    CargarSerieGrid(w->Grid(), c.datos);
    Clic(w, "bCalcular");
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_EQ(mensajes.mensajes[0].texto, U(c.texto));
    EXPECT_EQ(mensajes.mensajes[0].icono, QMessageBox::Critical);
    EXPECT_EQ(TextoTabla(Buscar<QTableWidget>(w, "grddis"), 1, 0), "");
  }
}

TEST_F(Parametros, ParEstAgruReportText) {
  auto* w = Abrir<frmParEstAgru>("frmParEstAgru");
  // With this series the first class starts at 0.0 and the smallest value is not a class mark,
  // unlike the worked example. The grouped mean is (4*1.75 + 0*5.25 + 1*8.75)/5 = 3.15, the value
  // expected in the report.
  const QStringList datos = {"0.5", "1.0", "2.0", "3.0", "10.0"};
  CargarSerieGrid(w->Grid(), datos);
  Clic(w, "bOrdenar");
  Clic(w, "bCalcular");
  Clic(w, "bReporte");
  // Classes 0-3.5, 3.5-7, 7-10.5 with frequencies 4, 0, 1; cells centred in
  // 20, one more blank in front of every cell of the first row.
  const auto c = [](const QString& t) {
    const int libre = 20 - t.size();
    // Rounds half a blank to the even number. "0.0" leaves 17, so 8.5 becomes 8 on each side; "4"
    // leaves 19, so 9.5 becomes 10; "1.75" leaves 16, exactly 8.
    const int p = libre % 2 == 0 ? libre / 2 : ((libre / 2) % 2 == 0 ? libre / 2 : libre / 2 + 1);
    return B(p) + t + B(p);
  };
  const QString clases = " " + c("0.0") + " " + c("1.75") + " " + c("3.5") + " " + c("4") + "\n" +
                         c("3.5") + c("5.25") + c("7.0") + c("0") + "\n" + c("7.0") + c("8.75") +
                         c("10.5") + c("1") + "\n";
  const QString cuerpo = CuerpoReporteActivo(w->windowTitle());
  const QString esperadoInicio =
      SeccionDatos(datos) + R(45) + "\n\n" + "Frecuencias absolutas:\n\n" + R(90) + "\n" +
      "         LCI      \t         MCL      \t         LCS      \t         Fab      \n" + R(90) +
      "\n" + clases + R(90) + "\n\n" + U("Parámetros Estadísticos:\n\n") + R(90) + "\n" +
      U("     Parámetros       \t               Valores \t\n") + R(90) + "\n" +
      U("Media:                      \t") + B(5) + B(10) + "3.1500" + B(10) + "\n";
  // Only the beginning, down to the row of the mean, and the sorted section at the end are
  // compared here; the remaining parameter rows are left out.
  EXPECT_TRUE(cuerpo.startsWith(esperadoInicio)) << cuerpo.toStdString();
  EXPECT_TRUE(cuerpo.endsWith(SeccionOrdenada({"0.5", "1.0", "2.0", "3.0", "10.0"}) + "\n\n"));
}

TEST_F(Parametros, ParEstAgruClassCountSurvivesAClose) {
  auto* w = Abrir<frmParEstAgru>("frmParEstAgru");
  CargarSerieGrid(w->Grid(), kOcho);
  Clic(w, "bCalcular");
  Clic(w, "bMenu");
  // The screen goes away through a deferred deletion, which must be delivered before the registry
  // can answer null and before the name is opened again.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(RegistroPantallas::Instancia().Ventana("frmParEstAgru"), nullptr);
  w = Abrir<frmParEstAgru>("frmParEstAgru");
  EXPECT_EQ(TextoTabla(Buscar<QTableWidget>(w, "grddis"), 1, 0), "");
  Clic(w, "bReporte");
  const QString cuerpo = CuerpoReporteActivo(w->windowTitle());
  // Four blank class rows, the first with its extra blanks.
  const QString blancas = " " + B(20) + " " + B(20) + " " + B(20) + " " + B(20) + "\n" +
                          B(80) + "\n" + B(80) + "\n" + B(80) + "\n";
  // The number of classes from the earlier calculation outlives the screen while the cell texts do
  // not, so the report writes four rows of empty cells, each cell 20 blanks wide.
  EXPECT_TRUE(cuerpo.contains(R(90) + "\n" + blancas + R(90))) << cuerpo.toStdString();
}

// ------------------------------------------------------------ frmDistriFre

TEST_F(Parametros, DistriFreTableAndGraph) {
  auto* w = Abrir<frmDistriFre>("frmDistriFre");
  ASSERT_NE(w, nullptr);
  auto* graf = Buscar<Grafico>(w, "Graph1");
  auto* marco = Buscar<QWidget>(w, "fraTipoGrafico");
  auto* fx = Buscar<QLabel>(w, "lblFuncion");
  ASSERT_TRUE(graf && marco && fx);
  EXPECT_FALSE(graf->isVisible());
  EXPECT_FALSE(marco->isVisible());

  // Before any calculation.
  Clic(w, "bGraficar");
  // Without points the graph stays hidden, yet the frame with the graph types appears all the
  // same.
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, "Para graficar se requiere por lo menos dos puntos");
  EXPECT_EQ(mensajes.mensajes[0].titulo, "Error");
  EXPECT_TRUE(marco->isVisible());
  EXPECT_FALSE(graf->isVisible());
  mensajes.mensajes.clear();

  Teclear(w, w->Grid(), {"1", "2", "3", "4"});
  Clic(w, "bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(NumDatos, 4);
  auto* dis = Buscar<QTableWidget>(w, "grddis");
  EXPECT_EQ(dis->horizontalHeaderItem(6)->text(), "FunAcumulada");
  // The classes are (4 - 1)/2 = 1.5 wide, so the first runs from 0.25 to 1.75 around the mark 1.
  // It holds one value of four: 25 percent, a density of 25/1.5 = 16.6667 and an accumulated 25.
  const QStringList f1 = {"0.25", "1.0", "1.75", "1", "25.0000", "16.6667", "25.00"};
  const QStringList f3 = {"3.25", "4.0", "4.75", "1", "25.0000", "16.6667", "100.00"};
  for (int c = 0; c < 7; ++c) {
    EXPECT_EQ(TextoTabla(dis, 1, c), f1[c]);
    EXPECT_EQ(TextoTabla(dis, 3, c), f3[c]);
  }
  // The middle class holds 2 and 3, so it adds 50 to the 25 already accumulated.
  EXPECT_EQ(TextoTabla(dis, 2, 6), "75.00");
  EXPECT_EQ(TextoTabla(dis, 4, 0), "");

  Clic(w, "bGraficar");
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_TRUE(graf->isVisible());
  EXPECT_TRUE(graf->Dibujado());
  EXPECT_EQ(graf->ColorFondo(), 11);
  EXPECT_TRUE(graf->Borde());
  EXPECT_TRUE(Buscar<QRadioButton>(w, "optAcumulada")->isChecked());
  EXPECT_EQ(fx->text(), "Fx");
  EXPECT_TRUE(Buscar<QLabel>(w, "lblMarcaClase")->isVisible());
  // The curve starts at the origin, then takes each class mark with its accumulated percentage:
  // three classes give four points.
  EXPECT_EQ(graf->PuntosDibujados(1),
            QList<QPointF>({{0, 0}, {1, 25}, {2.5, 75}, {4, 100}}));

  QTest::mouseClick(Buscar<QRadioButton>(w, "optDensidad"), Qt::LeftButton);
  EXPECT_EQ(fx->text(), "fx");
  const auto d = graf->PuntosDibujados(1);
  // Asserted and not merely expected, because the lines below index into the list.
  ASSERT_EQ(d.size(), 4);
  EXPECT_DOUBLE_EQ(d[1].x(), 1);
  // The graph receives the density unrounded, so it is compared with 25/1.5 and not with the
  // "16.6667" of the table.
  EXPECT_NEAR(d[1].y(), 25 / 1.5, 1e-9);
  EXPECT_NEAR(d[2].y(), 50 / 1.5, 1e-9);

  // After clearing, the stored classes stay but the flag does not.
  Clic(w, "bLimpiar");
  EXPECT_FALSE(graf->isVisible());
  EXPECT_FALSE(marco->isVisible());
  EXPECT_EQ(TextoTabla(dis, 1, 0), "");
  Clic(w, "bGraficar");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  // A different refusal from the one on a new screen: there are enough points but the calculation
  // no longer stands, so the text changes and the message has no icon. The label also returns from
  // "fx" to "Fx".
  EXPECT_EQ(mensajes.mensajes[0].texto, U("Ejecutar cálculos antes de graficar"));
  EXPECT_EQ(mensajes.mensajes[0].icono, QMessageBox::NoIcon);
  EXPECT_EQ(fx->text(), "Fx");
  EXPECT_FALSE(graf->isVisible());
}

TEST_F(Parametros, DistriFreRefusalsWriteNothingAndNoOldTableStays) {
  auto* w = Abrir<frmDistriFre>("frmDistriFre");
  // Gives the first case a filled table to lose: row 3, column 6 would otherwise still read
  // "100.00".
  CargarSerieGrid(w->Grid(), {"1.0", "2.0", "3.0", "4.0"});
  Clic(w, "bCalcular");
  const struct {
    QStringList datos;
    const char* texto;
  } casos[] = {
      {{}, "Para el cálculo de la distribución de frecuencia se requieren por lo menos dos datos"},
      {{"3.0"}, "Para el cálculo de la distribución de frecuencia se requieren por lo menos dos datos"},
      {{"3.0", "3.0"},
       "Para el cálculo de la distribución de frecuencia se requieren datos que no sean todos iguales"},
  };
  for (const auto& c : casos) {
    mensajes.mensajes.clear();
    CargarSerieGrid(w->Grid(), c.datos);
    Clic(w, "bCalcular");
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_EQ(mensajes.mensajes[0].texto, U(c.texto));
    EXPECT_EQ(TextoTabla(Buscar<QTableWidget>(w, "grddis"), 3, 6), "");
  }
  // No calculation stands for the graph: the series changed.
  mensajes.mensajes.clear();
  Clic(w, "bGraficar");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_FALSE(Buscar<Grafico>(w, "Graph1")->isVisible());
  // A value typed into the series clears the table and the graph too.
  CargarSerieGrid(w->Grid(), {"1.0", "2.0", "3.0", "4.0"});
  Clic(w, "bCalcular");
  Clic(w, "bGraficar");
  ASSERT_EQ(TextoTabla(Buscar<QTableWidget>(w, "grddis"), 3, 6), "100.00");
  ASSERT_TRUE(Buscar<Grafico>(w, "Graph1")->isVisible());
  // Typed key by key; the decimal comma types the point.
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  w->Grid()->grdt()->setFocus();
  w->Grid()->SetRow(w->Grid()->Rows() - 1);
  w->Grid()->SetCol(1);
  // The focus is asked for at each key, as the first one opens the editor that must receive the
  // other two.
  for (const char* k : {"5", ",", "5"}) QTest::keyClicks(QApplication::focusWidget(), k);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(w->Grid()->TextMatrix(5, 1), "5.5");
  EXPECT_EQ(TextoTabla(Buscar<QTableWidget>(w, "grddis"), 3, 6), "");
  EXPECT_FALSE(Buscar<Grafico>(w, "Graph1")->isVisible());
  // The hidden graph is not enough: the flag must fall too, because "bGraficar" would otherwise
  // draw classes that no longer match the series.
  EXPECT_FALSE(w->Estado().calculado);
}

TEST_F(Parametros, DistriFreReportText) {
  auto* w = Abrir<frmDistriFre>("frmDistriFre");
  const QStringList datos = {"4.0", "1.0", "3.0", "2.0"};
  CargarSerieGrid(w->Grid(), datos);
  Clic(w, "bOrdenar");
  Clic(w, "bCalcular");
  Clic(w, "bReporte");
  // Cells centred in 18: "0.25" 7, "1.0" 8 (7.5), "1" 8 (8.5), "25.0000" 6 (5.5),
  // "25.00" 6 (6.5), "100.00" 6.
  const auto c = [](const QString& t, int p) { return B(p) + t + B(p); };
  const QString filas =
      " " + c("0.25", 7) + " " + c("1.0", 8) + " " + c("1.75", 7) + " " + c("1", 8) + " " +
      c("25.0000", 6) + " " + c("16.6667", 6) + " " + c("25.00", 6) + "\n" + c("1.75", 7) +
      c("2.5", 8) + c("3.25", 7) + c("2", 8) + c("50.0000", 6) + c("33.3333", 6) + c("75.00", 6) +
      "\n" + c("3.25", 7) + c("4.0", 8) + c("4.75", 7) + c("1", 8) + c("25.0000", 6) +
      c("16.6667", 6) + c("100.00", 6) + "\n";
  const QString esperado =
      SeccionDatos(datos) + R(45) + "\n\n\n\n" + U("Distribución de Frecuencias:\n\n") + R(153) + "\n" +
      "        LCI  \t        MCL  \t        LCS     FreAbsoluta    FreRelativa    FunDensidad    "
      "FunAcumulada \n" +
      R(153) + "\n" + filas + R(153) + "\n\n" + SeccionOrdenada({"1.0", "2.0", "3.0", "4.0"});
  // The whole body is compared, so this also fixes the absence of a line break after the last
  // rule.
  EXPECT_EQ(CuerpoReporteActivo(w->windowTitle()), esperado);
  EXPECT_EQ(NumDatos, 4);
}

TEST_F(Parametros, DistriFreLargestSeries) {
  auto* w = Abrir<frmDistriFre>("frmDistriFre");
  QStringList grande;
  // The same scrambling as in the grouped test, now ending in .25, so the values run from 0.25 to
  // 1499.25 and the last sorted row is known in advance.
  for (int i = 0; i < 1500; ++i) grande << QString::number((i * 37) % 1500) + ".25";
  CargarSerieGrid(w->Grid(), grande);
  Clic(w, "bOrdenar");
  Clic(w, "bCalcular");
  Clic(w, "bGraficar");
  EXPECT_TRUE(mensajes.mensajes.empty());
  auto* dis = Buscar<QTableWidget>(w, "grddis");
  EXPECT_EQ(TextoTabla(dis, 11, 6), "100.00");
  EXPECT_EQ(TextoTabla(dis, 12, 0), "");
  // Eleven classes plus the origin of the accumulated curve.
  EXPECT_EQ(Buscar<Grafico>(w, "Graph1")->PuntosDibujados(1).size(), 12);
  EXPECT_EQ(TextoTabla(Buscar<QTableWidget>(w, "grdorden"), 1500, 1), "1499.25");
}

// ------------------------------------------------------------ data files

TEST_F(Parametros, SavedSeriesLoadsOnTheOtherScreensAndTheLoadClearsResults) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString archivo = dir.filePath("serie.X");
  auto* p = Abrir<frmParamEsta>("frmParamEsta");
  CargarSerieGrid(p->Grid(), kOcho);
  Clic(p, "bCalcular");
  Clic(p, "bOrdenar");
  {
    // The block limits the prepared answer to the one dialog opened by this click; the load below
    // prepares its own.
    pruebas::RespuestasDialogo r({archivo});
    Clic(p, "bCrear");
  }
  EXPECT_TRUE(mensajes.mensajes.empty());
  // Loading on the same screen first clears its results and hides the view.
  {
    pruebas::RespuestasDialogo r({archivo});
    Clic(p, "bAccesar");
  }
  EXPECT_EQ(TextoTabla(Buscar<QTableWidget>(p, "grdParam"), 1, 1), "");
  EXPECT_EQ(Buscar<QLineEdit>(p, "txtL1")->text(), "");
  EXPECT_FALSE(Buscar<QTableWidget>(p, "grdorden")->isVisible());
  // The eight values come back from the file just written, so the save and the load agree on the
  // format.
  EXPECT_EQ(p->Grid()->NumDatos(), 8);

  auto* d = Abrir<frmDistriFre>("frmDistriFre");
  CargarSerieGrid(d->Grid(), {"1.0", "2.0", "3.0", "4.0"});
  Clic(d, "bCalcular");
  Clic(d, "bGraficar");
  {
    pruebas::RespuestasDialogo r({archivo});
    Clic(d, "bAccesar");
  }
  EXPECT_FALSE(Buscar<Grafico>(d, "Graph1")->isVisible());
  EXPECT_FALSE(Buscar<QWidget>(d, "fraTipoGrafico")->isVisible());
  EXPECT_EQ(TextoTabla(Buscar<QTableWidget>(d, "grddis"), 1, 0), "");
  Clic(d, "bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty());
  // The second class of the worked example holds 4, 4, 4, 5, 5. The count proves that the loaded
  // series replaced the 1 to 4 entered before.
  EXPECT_EQ(TextoTabla(Buscar<QTableWidget>(d, "grddis"), 2, 3), "5");
}

TEST_F(Parametros, SaveBeyondTheCapacityFailsAndWritesNothing) {
  QTemporaryDir dir;
  const QString archivo = dir.filePath("grande.X");
  auto* w = Abrir<frmParEstAgru>("frmParEstAgru");
  QStringList mucho;
  // Equal values are enough here: saving checks the length and not the spread.
  for (int i = 0; i < 1501; ++i) mucho << "1.5";
  CargarSerieGrid(w->Grid(), mucho);
  {
    pruebas::RespuestasDialogo r({archivo});
    Clic(w, "bCrear");
  }
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_TRUE(mensajes.mensajes[0].texto.startsWith("Error desconocido al salvar el archivo "));
  // The refusal must come before the file is created, so that no empty or partial file is left
  // behind.
  EXPECT_FALSE(QFileInfo::exists(archivo));
}

TEST_F(Parametros, DistriFreClosedScreenForgetsItsCalculation) {
  auto* w = Abrir<frmDistriFre>("frmDistriFre");
  CargarSerieGrid(w->Grid(), kOcho);
  Clic(w, "bCalcular");
  Clic(w, "bMenu");
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  w = Abrir<frmDistriFre>("frmDistriFre");
  // A recorder of its own that hides the one of the fixture, so the count begins at zero for the
  // newly opened screen.
  pruebas::RegistroMensajes mensajes;
  Clic(w, "bGraficar");  // no calculation stands on the new screen
  EXPECT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_FALSE(Buscar<Grafico>(w, "Graph1")->Dibujado());
}

// The graph-type options show their whole captions side by side inside their
// frame.
TEST_F(Parametros, DistriFreGraphOptionsShowTheirWholeCaptions) {
  auto* w = Abrir<frmDistriFre>("frmDistriFre");
  auto* marco = Buscar<QWidget>(w, "fraTipoGrafico");
  auto* acum = Buscar<QRadioButton>(w, "optAcumulada");
  auto* dens = Buscar<QRadioButton>(w, "optDensidad");
  ASSERT_TRUE(marco && acum && dens);
  EXPECT_EQ(acum->text(), "F. Acumulada");
  EXPECT_EQ(dens->text(), "F. Densidad");
  for (QRadioButton* o : {acum, dens}) {
    EXPECT_GE(o->width(), o->sizeHint().width()) << o->objectName().toStdString();
    // geometry() is measured in the parent's coordinates, so this comparison with the frame's own
    // rectangle relies on the options being children of the frame.
    EXPECT_TRUE(marco->rect().contains(o->geometry())) << o->objectName().toStdString();
  }
  EXPECT_LE(acum->geometry().right(), dens->geometry().left());
}

// The command buttons of the three screens are narrower than their captions
// on one line: each shows its picture above the caption and breaks the
// caption between its words, so that every word is seen whole.
TEST_F(Parametros, CommandButtonCaptionsFitTheirButtons) {
  for (const char* nombre : {"frmParamEsta", "frmParEstAgru", "frmDistriFre"}) {
    Pantalla* w = RegistroPantallas::Instancia().Mostrar(nombre);
    ASSERT_NE(w, nullptr);
    for (const char* boton : {"bCalcular", "bOrdenar", "bGraficar", "bLimpiar", "bImprimir", "bMenu",
                              "bCrear", "bAccesar", "bCargarExcel", "bReporte"}) {
      auto* b = Buscar<QPushButton>(w, boton);
      if (!b) continue;  // "&Graficar" is on the frequency screen only
      const QFontMetrics fm(b->font());
      QString texto = b->text();
      // The ampersand only marks the shortcut letter and is not drawn, so it must not count
      // towards the width.
      texto.remove('&');
      int palabraMayor = 0;
      const QStringList palabras = texto.split(' ', Qt::SkipEmptyParts);
      // A word cannot be broken, so the widest one sets the least width the button needs, with six
      // pixels left over for the borders.
      for (const QString& p : palabras) palabraMayor = std::max(palabraMayor, fm.horizontalAdvance(p));
      EXPECT_LE(palabraMayor + 6, b->width()) << nombre << " " << boton;
      // Takes the tallest layout, one line for each word, below the picture and a gap of two
      // pixels when there is a picture.
      const int alto = (b->icon().isNull() ? 0 : b->iconSize().height() + 2) +
                       static_cast<int>(palabras.size()) * fm.lineSpacing() + 6;
      EXPECT_LE(alto, b->height()) << nombre << " " << boton;
      EXPECT_TRUE(LeyendaCabeEnBoton(b)) << nombre << " " << boton;
    }
  }
}

TEST_F(Parametros, DistriFreGraphAxesWriteWholeNumbersInTheTensOfThousands) {
  // Class marks in the tens of thousands read "200…", "400…" on the
  // horizontal axis, and the last tick of values in the thousands "100…".
  // The texts the graph draws under its ticks are whole numbers, on both
  // functions.
  for (double escala : {1.0e3, 1.0e4}) {
    auto* w = Abrir<frmDistriFre>("frmDistriFre");
    ASSERT_NE(w, nullptr);
    QStringList serie;
    // The factors go from 8 at i = 0 to 91 at i = 47, where 1739 modulo 92 is 83. The fixed format
    // with two decimals keeps the series free of exponents.
    for (int i = 0; i < 50; ++i) serie << QString::number(escala * (8 + (i * 37) % 92), 'f', 2);
    CargarSerieGrid(w->Grid(), serie);
    Clic(w, "bCalcular");
    Clic(w, "bGraficar");
    auto* graf = Buscar<Grafico>(w, "Graph1");
    ASSERT_TRUE(graf && graf->isVisible());
    for (const char* opcion : {"optAcumulada", "optDensidad"}) {
      QTest::mouseClick(Buscar<QRadioButton>(w, opcion), Qt::LeftButton);
      // Lets the chart lay out its axes again after the change of function, so the texts read from
      // the scene belong to the option just chosen.
      QApplication::processEvents();
      QStringList numeros;
      double mayor = 0;
      for (QGraphicsItem* i : graf->Grafica()->scene()->items())
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(i); t && t->isVisible() && !t->toPlainText().isEmpty()) {
          const QString texto = t->toPlainText();
          bool ok = false;
          const double x = texto.toDouble(&ok);
          // A shortened text such as "200…" fails the conversion, but "1e+05" would pass it, so
          // the exponent is looked for separately.
          EXPECT_TRUE(ok && !texto.contains("e+")) << escala << " " << opcion << " \"" << texto.toStdString() << "\"";
          mayor = std::max(mayor, x);
          numeros << texto;
        }
      // The horizontal axis reaches past the last class mark (99 000 at most).
      EXPECT_GE(mayor, 90 * escala) << escala << " " << opcion << " " << numeros.join(' ').toStdString();
    }
    // The next scale must start on a new screen, without the series, graph or chosen option of
    // this one.
    Cerrar(w);
  }
}
