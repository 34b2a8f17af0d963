// The maximum-intensity screen driven as a user would: trios in the grid,
// "Calc&ular", the intensity table, "Imáx", "&Graficar", "&Limpiar",
// "&Reporte" and the data file. Expected figures worked by hand.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "PrecipitacionComun.h"
#include "app/plataforma/Grafico.h"
#include "app/precipitation/HerramientasIntensidad.h"
#include "app/precipitation/frmIntensidadMax.h"

using namespace pluvi;
using pruebas::CeldaTabla;

namespace {

// Opens frmIntensidadMax for one test and drives it through its own controls: the helpers write
// the inputs and press the buttons, and the test reads the tables and boxes afterwards. The screen
// keeps its fit between presses, so the order of the calls matters: new trios clear a former fit,
// "bCalcular" makes one, and the table and the design intensity both need it.
struct Pantalla_ : pruebas::PantallaAbierta<frmIntensidadMax> {
  Pantalla_() : PantallaAbierta(QStringLiteral("frmIntensidadMax")) {}
  void Trios(const std::vector<std::array<double, 3>>& t) {
    std::vector<std::vector<QString>> filas;
    // Seventeen significant digits carry a double through text unchanged, so the grid gets the
    // powers as computed; fewer digits would add a rounding error to data meant to fit exactly.
    for (const auto& x : t)
      filas.push_back({QString::number(x[0], 'g', 17), QString::number(x[1], 'g', 17),
                       QString::number(x[2], 'g', 17)});
    w->Grid()->CargarFilas(filas);
  }
  // Trios of Imáx = 300·T^0.2·D^−0.6.
  void TriosExactos() {
    std::vector<std::array<double, 3>> t;
    // Two periods by two durations give four trios; T = 5, D = 60 gives 300·1.3797·0.08573 =
    // 35.48. Both T and D must vary, or the fit could not tell their exponents apart.
    for (double T : {5.0, 50.0})
      for (double D : {10.0, 60.0}) t.push_back({T, D, 300 * std::pow(T, 0.2) * std::pow(D, -0.6)});
    Trios(t);
  }
  // The press writes its result in the intensity box, so the value returned is the text left
  // there: a figure with two decimals, or the empty text when a change of T cleared the box and
  // the press was then refused.
  QString Imax(const QString& T, const QString& D) {
    C<QLineEdit>("txtvT")->setText(T);
    C<QLineEdit>("txtvD")->setText(D);
    Click("bImax");
    return C<QLineEdit>("txtvI")->text();
  }
};

}  // namespace

TEST(IntensidadMax, FitTableDesignIntensityAndGraph) {
  pruebas::RegistroMensajes m;
  Pantalla_ p;
  // The graph needs the intensity table: its button is disabled when the screen opens and is found
  // enabled further down, once both the fit and the table are made.
  EXPECT_FALSE(p.C<QPushButton>("bGraficar")->isEnabled());
  p.TriosExactos();
  p.Click("bCalcular");
  EXPECT_TRUE(m.mensajes.empty());
  EXPECT_EQ(CeldaTabla(p.w, "grdecua", 1, 0), QString::fromUtf8("Imáx = 300.0000*T^(0.2000) *D^(-0.6000)"));
  EXPECT_EQ(CeldaTabla(p.w, "grdecua", 1, 1), "1.0000");
  EXPECT_EQ(CeldaTabla(p.w, "grdecua", 1, 2), "1.0000");
  EXPECT_EQ(CeldaTabla(p.w, "grdecua", 1, 3), "0.0000");
  // The whole equation shows in its column.
  auto* ecua = p.C<QTableWidget>("grdecua");
  EXPECT_GE(ecua->columnWidth(0), ecua->fontMetrics().horizontalAdvance(CeldaTabla(p.w, "grdecua", 1, 0)));

  // In the table, row r is the duration 10·r minutes, so row 6 is 60 and row 12 is 120; columns 1
  // to 4 are the periods 5, 10, 20 and 50 years.
  p.Click("bCalPreviosIDT");
  const QStringList fila60 = {"60", "35.48", "40.76", "46.82", "56.24"};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(CeldaTabla(p.w, "grdImaxTD", 6, c), fila60[c]);
  EXPECT_EQ(CeldaTabla(p.w, "grdImaxTD", 12, 0), "120");
  ASSERT_TRUE(p.C<QPushButton>("bGraficar")->isEnabled());
  p.Click("bGraficar");
  auto* g = p.C<Grafico>("Graph1");
  EXPECT_TRUE(g->Dibujado());
  EXPECT_EQ(g->Titulo(), "Curvas I-D-T");
  // One series for each of the four periods and one point for each of the twelve durations. Series
  // and points count from 1, so legend 4 is T = 50 and point 6 lies at 60 minutes.
  EXPECT_EQ(g->NumSeries(), 4);
  EXPECT_EQ(g->NumPuntos(), 12);
  EXPECT_EQ(g->Leyenda(4), QString::fromUtf8("T = 50 años"));
  EXPECT_EQ(g->PosicionX(6), 60.0);
  // The graph draws the rounded figure of the table: the formula gives about 40.7597 for T = 10, D
  // = 60, which this comparison would not accept as 40.76.
  EXPECT_DOUBLE_EQ(*g->Valor(2, 6), 40.76);
  EXPECT_EQ(p.C<QTabWidget>("SSTab1")->currentIndex(), 0);  // drawing changes no tab

  EXPECT_EQ(p.Imax("5", "60"), "35.48");
  EXPECT_EQ(p.Imax("0.5", "60"), "22.39");  // 300·0.5^0.2·60^−0.6
  // With no message up to here, the single one expected below must come from T = 0.
  EXPECT_TRUE(m.mensajes.empty());
  // T = 0: refused; what was typed stays, and the intensity of the former T
  // went when T changed.
  EXPECT_EQ(p.Imax("0", "60"), "");
  ASSERT_EQ(m.Textos(), QStringList{"Ingresar valores en forma adecuada"});
  EXPECT_EQ(m.mensajes[0].icono, QMessageBox::NoIcon);
  EXPECT_EQ(p.C<QLineEdit>("txtvT")->text(), "0");
  EXPECT_EQ(p.C<QLineEdit>("txtvD")->text(), "60");
}

TEST(IntensidadMax, RefusalsWriteNothingAndNoOldFitStays) {
  pruebas::RegistroMensajes m;
  Pantalla_ p;
  // Nothing has been calculated yet, so both presses are refused for want of a fit, and the two
  // messages are recorded in the order of the presses.
  p.Click("bCalPreviosIDT");
  p.Click("bImax");
  ASSERT_EQ(m.Textos(), (QStringList{QString::fromUtf8("Efectuar cálculos antes de realizar cálculos previos"),
                                     QString::fromUtf8("Para calcular I, se deben realizar los cálculos previos")}));
  EXPECT_EQ(m.mensajes[0].icono, QMessageBox::Critical);
  EXPECT_EQ(m.mensajes[1].icono, QMessageBox::Question);
  m.mensajes.clear();

  // Three trios are too few, while the four of TriosExactos are accepted. T and D vary here and no
  // value is zero, so the number of trios is the reason for the refusal.
  p.Trios({{5, 10, 90}, {10, 20, 80}, {20, 30, 70}});
  p.Click("bCalcular");
  ASSERT_EQ(m.mensajes.size(), 1u);
  EXPECT_EQ(m.mensajes[0].titulo, QString::fromUtf8("Error: número inadecuado de datos"));
  m.mensajes.clear();

  p.TriosExactos();
  p.Click("bCalcular");
  // Kept to show at the end that the same trios give the same equation after two refused sets.
  const QString ecuacion = CeldaTabla(p.w, "grdecua", 1, 0);
  // A zero intensity, then one return period for every trio: each refused;
  // the other trios cleared the fit of the former ones, and the refusals
  // wrote none.
  p.Trios({{5, 10, 90}, {10, 20, 80}, {20, 30, 0}, {50, 60, 40}});
  // Looked at before the press, so it is the loading of the trios that empties the table, not the
  // refused calculation.
  EXPECT_TRUE(CeldaTabla(p.w, "grdecua", 1, 0).isEmpty());
  p.Click("bCalcular");
  // With T = 7 throughout, log T is a constant and cannot be told apart from the constant term of
  // the logarithmic fit, so the system has no single solution. Five trios keep the count rule out
  // of the way.
  p.Trios({{7, 10, 90}, {7, 20, 70}, {7, 30, 55}, {7, 60, 40}, {7, 120, 25}});
  p.Click("bCalcular");
  ASSERT_EQ(m.mensajes.size(), 2u);
  EXPECT_TRUE(m.mensajes[0].texto.startsWith(QString::fromUtf8("Ingresó valores para T, D ó Imax iguales a 0")));
  EXPECT_EQ(m.mensajes[1].texto, "El sistema que se origina tiene infinitas soluciones");
  EXPECT_EQ(m.mensajes[1].icono, QMessageBox::Critical);
  EXPECT_TRUE(CeldaTabla(p.w, "grdecua", 1, 0).isEmpty());
  p.TriosExactos();
  p.Click("bCalcular");
  EXPECT_EQ(CeldaTabla(p.w, "grdecua", 1, 0), ecuacion);
  // In this test the intensity table is never filled, so the design intensity needs the fit alone.
  EXPECT_EQ(p.Imax("5", "60"), "35.48");
}

TEST(IntensidadMax, ClearingAndTheKeyFilterOfTheDesignBoxes) {
  pruebas::RegistroMensajes m;
  Pantalla_ p;
  p.TriosExactos();
  p.Click("bCalcular");
  p.Click("bCalPreviosIDT");
  auto* T = p.C<QLineEdit>("txtvT");
  T->clear();
  T->setFocus();
  // The filter takes the keys 1, point, 5 and 2 and drops the letter, the second point and the
  // minus sign, which leaves 1.52.
  QTest::keyClicks(T, "1a.5.-2");
  EXPECT_EQ(T->text(), "1.52");
  QTest::keyClick(T, Qt::Key_Return);
  // The window's own focusWidget() remembers the child that has its focus even if the window is
  // not the active one, so no wait for activation is needed.
  EXPECT_EQ(p.w->window()->focusWidget(), p.C<QLineEdit>("txtvD"));

  p.Click("bLimpiar");
  EXPECT_EQ(p.w->Grid()->NumDatos(), 0);
  EXPECT_TRUE(CeldaTabla(p.w, "grdecua", 1, 0).isEmpty());
  EXPECT_TRUE(CeldaTabla(p.w, "grdImaxTD", 1, 1).isEmpty());
  EXPECT_TRUE(T->text().isEmpty());
  EXPECT_FALSE(p.C<QPushButton>("bGraficar")->isEnabled());
  EXPECT_FALSE(p.C<Grafico>("Graph1")->isVisible());
  // The table is refused again because the fit was cleared too. The count covers the whole test,
  // so the earlier presses gave no message.
  p.Click("bCalPreviosIDT");
  EXPECT_EQ(m.mensajes.size(), 1u);
}

TEST(IntensidadMax, ReportWritesTrioEquationDesignAndTable) {
  pruebas::RegistroMensajes m;
  Pantalla_ p;
  p.TriosExactos();
  p.Click("bCalcular");
  p.Click("bCalPreviosIDT");
  // Fills the design box first, because the report is expected to quote its intensity.
  p.Imax("5", "60");
  p.Click("bReporte");
  const QStringList l = pruebas::LineasReporte(p.w->windowTitle());
  ASSERT_FALSE(l.isEmpty());
  const QString d90(90, '-'), d110(110, '-');
  EXPECT_EQ(l.mid(3, 4), (QStringList{"Trios de valores T, D e Imax:", "", d90,
                                      QString::fromUtf8(" Trío\t\t T (años)\t Duración (min)\t Imáx (mm/hr)\t")}));
  // The row is compared with the grid's own text, so it does not depend on how many digits the
  // trio was loaded with.
  EXPECT_EQ(l[8], QStringLiteral(" 1\t\t%1\t\t%2\t\t%3\t\t").arg(p.w->Grid()->TextMatrix(1, 1),
                                                               p.w->Grid()->TextMatrix(1, 2),
                                                               p.w->Grid()->TextMatrix(1, 3)));
  EXPECT_TRUE(l.contains(QString::fromUtf8("Imáx = 300.0000*T^(0.2000) *D^(-0.6000)  \t1.0000  \t1.0000  \t0.0000  \t")));
  EXPECT_TRUE(l.contains(QString::fromUtf8("El valor de Imáx es: Imáx = 35.48 mm/hr")));
  // The table rows: each cell centred in 18 characters.
  const QString fila60 = QString(8, ' ') + "60" + QString(8, ' ') + QString(6, ' ') + "35.48" + QString(6, ' ') +
                         QString(6, ' ') + "40.76" + QString(6, ' ') + QString(6, ' ') + "46.82" + QString(6, ' ') +
                         QString(6, ' ') + "56.24" + QString(6, ' ');
  const int t = l.indexOf(QString::fromUtf8("    Duración D    T = 5 años    T = 10 años     T = 20 años     T = 50 años "));
  // indexOf gives -1 when the heading is missing, and the offsets below would then point at
  // unrelated lines.
  ASSERT_GT(t, 0);
  // The first duration stands two lines below the heading, so 60, the sixth, is at t + 7 and the
  // closing rule follows the twelfth at t + 14. A five-character figure has six spaces on each
  // side, 60 has eight.
  EXPECT_EQ(l[t + 7], fila60);
  EXPECT_EQ(l[t + 14], d110);
  EXPECT_TRUE(m.mensajes.empty());
  pruebas::CerrarReporte();
}

TEST(IntensidadMax, DataFileRoundTripClearsResults) {
  pruebas::RegistroMensajes m;
  QTemporaryDir dir;
  const QString ruta = dir.filePath("trios.TDI");
  Pantalla_ p;
  p.TriosExactos();
  p.Click("bCalcular");
  p.Click("bCalPreviosIDT");
  {
    // The answer must be ready before the press that asks for a file name; its block ends before
    // the load, which gets an answer of its own.
    pruebas::RespuestasDialogo d({ruta});
    p.Click("bCrear");
    ASSERT_EQ(d.peticiones.size(), 1u);
    EXPECT_TRUE(d.peticiones[0].filtro.contains("*.TDI"));
  }
  {
    pruebas::RespuestasDialogo d({ruta});
    p.Click("bAccesar");
  }
  EXPECT_TRUE(m.mensajes.empty()) << m.Textos().join("|").toStdString();
  EXPECT_EQ(p.w->Grid()->NumDatos(), 4);
  EXPECT_TRUE(CeldaTabla(p.w, "grdecua", 1, 0).isEmpty());
  EXPECT_TRUE(CeldaTabla(p.w, "grdImaxTD", 1, 1).isEmpty());
  EXPECT_FALSE(p.C<QPushButton>("bGraficar")->isEnabled());
  p.Click("bImax");
  EXPECT_EQ(m.mensajes.size(), 1u);  // the fit went with the load
  // A new fit over the loaded trios is exact again to four decimals, so the file gave back usable
  // values and not just four rows.
  p.Click("bCalcular");
  EXPECT_EQ(CeldaTabla(p.w, "grdecua", 1, 1), "1.0000");
}

TEST(IntensidadMax, AllIntensityScreensFitALaptopAfterDrawing) {
  pruebas::RegistroMensajes m;
  {
    Pantalla_ p;
    p.TriosExactos();
    p.Click("bCalcular");
    p.Click("bCalPreviosIDT");
    p.Click("bGraficar");
    EXPECT_TRUE(pruebas::CabeEnPortatil(p.w));
  }
  for (const char* n : {"frmDyckPeschkeImax", "frmBell", "frmAnalisisTor"}) {
    // QWidget is enough as the type here, since the screen is opened by its name and only its
    // window size is measured.
    pruebas::PantallaAbierta<QWidget> p{QString::fromLatin1(n)};
    EXPECT_TRUE(pruebas::CabeEnPortatil(p.w)) << n;
  }
}
