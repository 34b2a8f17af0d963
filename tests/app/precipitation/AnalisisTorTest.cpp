// The storm-analysis screen driven end to end: pairs in the grid,
// "Calc&ular", the two graphs, "&Limpiar", "&Reporte" and the data file.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "PrecipitacionComun.h"
#include "app/plataforma/Grafico.h"
#include "app/precipitation/frmAnalisisTor.h"

using namespace pluvi;
using pruebas::CeldaTabla;

namespace {

// Opens the storm form under its object name and adds a shortcut for its data grid. The tests then
// act as a user would, clicking and reading controls by name through the base class.
struct Tor : pruebas::PantallaAbierta<frmAnalisisTor> {
  Tor() : PantallaAbierta(QStringLiteral("frmAnalisisTor")) {}
  // Each pair is a partial time in minutes and a partial rainfall in mm, passed as text so that
  // tests can also enter what no double holds, such as "1e999".
  void Pares(const std::vector<std::pair<QString, QString>>& p) {
    std::vector<std::vector<QString>> filas;
    for (const auto& [t, h] : p) filas.push_back({t, h});
    w->Grid()->CargarFilas(filas);
  }
};

}  // namespace

// Intensity is the partial rainfall times 60 over the partial time: 2, 5 and 3 mm in 10 minutes
// each give 12, 30 and 18 mm/hr.
TEST(AnalisisTor, StormTableMaximumAndBothGraphs) {
  pruebas::RegistroMensajes m;
  Tor p;
  EXPECT_FALSE(p.C("Graph1")->isVisible());
  EXPECT_FALSE(p.C("fraTipoGra")->isVisible());
  p.Pares({{"10", "2"}, {"10", "5"}, {"10", "3"}});
  p.Click("bCalcular");
  ASSERT_TRUE(m.mensajes.empty()) << m.Textos().join("|").toStdString();
  // In order: pair number, partial and accumulated time, partial and accumulated rainfall,
  // intensity. Here 10 + 10 = 20, 2 + 5 = 7 and 5 * 60 / 10 = 30.0.
  const QStringList fila2 = {"2", "10", "20", "5", "7", "30.0"};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(CeldaTabla(p.w, "grdecua", 2, c), fila2[c]);
  EXPECT_EQ(CeldaTabla(p.w, "grdecua", 3, 4), "10");
  // The maximum intensity and the partial time of the pair that produced it, not the accumulated
  // time at which it occurred.
  EXPECT_EQ(p.C<QLineEdit>("txtvi")->text(), "30.0");
  EXPECT_EQ(p.C<QLineEdit>("txtvd")->text(), "10");

  p.Click("bGraficar");
  auto* g = p.C<Grafico>("Graph1");
  EXPECT_TRUE(g->isVisible());
  EXPECT_TRUE(p.C<QRadioButton>("optHistograma")->isChecked());
  EXPECT_TRUE(p.C("lblIntensidad")->isVisible());
  EXPECT_TRUE(p.C("lblTiempo")->isVisible());
  // One bar per interval on the time axis.
  const QList<QPointF> barras = g->PuntosDibujados(1);
  // Each of the three intervals adds four outline points: up from zero, across the top and back
  // down. The second bar starts at index 4, so index 5 is its upper left corner, (10, 30).
  ASSERT_EQ(barras.size(), 12);
  EXPECT_EQ(barras[0], QPointF(0, 0));
  EXPECT_EQ(barras[1], QPointF(0, 12));
  EXPECT_EQ(barras[2], QPointF(10, 12));
  EXPECT_EQ(barras[5], QPointF(10, 30));
  EXPECT_EQ(barras[11], QPointF(30, 0));

  // Choosing the other graph redraws at once, without another click on "bGraficar".
  p.Click("optCurvamasa");
  EXPECT_TRUE(p.C("lblPrecipitacion")->isVisible());
  EXPECT_FALSE(p.C("lblIntensidad")->isVisible());
  // The mass curve joins accumulated time and accumulated rainfall, with the origin added in
  // front, so three pairs give four points.
  EXPECT_EQ(g->PuntosDibujados(1), (QList<QPointF>{{0, 0}, {10, 2}, {20, 7}, {30, 10}}));

  // A shorter storm leaves no row of the longer one.
  p.Pares({{"5", "1"}, {"10", "2"}});
  // Both pairs give 12.0 mm/hr (1 * 60 / 5 and 2 * 60 / 10), which sets up a tie for the maximum.
  p.Click("bCalcular");
  EXPECT_EQ(CeldaTabla(p.w, "grdecua", 1, 5), "12.0");
  EXPECT_TRUE(CeldaTabla(p.w, "grdecua", 3, 0).isEmpty());
  EXPECT_EQ(p.C<QLineEdit>("txtvd")->text(), "5");  // the first of equal maxima
  EXPECT_TRUE(m.mensajes.empty());
  EXPECT_TRUE(pruebas::CabeEnPortatil(p.w));

  p.Click("bLimpiar");
  EXPECT_FALSE(g->isVisible());
  EXPECT_FALSE(p.C("fraTipoGra")->isVisible());
  EXPECT_TRUE(p.C<QLineEdit>("txtvi")->text().isEmpty());
  EXPECT_TRUE(CeldaTabla(p.w, "grdecua", 1, 0).isEmpty());
}

TEST(AnalisisTor, RefusalsWriteNothingAndNoOldResultStays) {
  pruebas::RegistroMensajes m;
  Tor p;
  p.Pares({{"10", "2"}});
  p.Click("bCalcular");
  p.Click("bGraficar");  // nothing calculated yet: refused, frame still shown
  EXPECT_TRUE(p.C("fraTipoGra")->isVisible());
  EXPECT_FALSE(p.C("Graph1")->isVisible());
  // The first and third pairs are valid, but the second has a time of 0, by which the intensity
  // would have to be divided. One bad pair refuses the whole calculation.
  p.Pares({{"10", "2"}, {"0", "5"}, {"10", "3"}});
  p.Click("bCalcular");
  // The recorder keeps messages in the order they appeared, so the list also proves that each of
  // the three clicks gave exactly one.
  ASSERT_EQ(m.Textos(), (QStringList{QString::fromUtf8("Para el cálculo ingrese por lo menos dos pares de datos"),
                                     QString::fromUtf8("Efectuar cálculos antes de graficar"),
                                     QString::fromUtf8("El par 2 necesita un tiempo parcial mayor que 0 y una lluvia válida")}));
  EXPECT_TRUE(CeldaTabla(p.w, "grdecua", 1, 0).isEmpty());
  EXPECT_TRUE(p.C<QLineEdit>("txtvi")->text().isEmpty());

  // Other pairs after a calculation: the results of the former ones go, and
  // the graph asks for a calculation.
  m.mensajes.clear();
  p.Pares({{"10", "2"}, {"10", "5"}});
  p.Click("bCalcular");
  EXPECT_EQ(CeldaTabla(p.w, "grdecua", 2, 5), "30.0");
  // Loading pairs is enough to clear the results; no button is clicked in between. Otherwise the
  // table would show intensities that no longer belong to the pairs in the grid.
  p.Pares({{"10", "2"}});
  EXPECT_TRUE(CeldaTabla(p.w, "grdecua", 2, 5).isEmpty());
  p.Click("bGraficar");
  EXPECT_EQ(m.Textos(), QStringList{QString::fromUtf8("Efectuar cálculos antes de graficar")});

  // More pairs than the result table holds.
  m.mensajes.clear();
  // One pair more than the 198 accepted, to test the limit at its edge.
  std::vector<std::pair<QString, QString>> muchos(199, {"5", "1"});
  p.Pares(muchos);
  p.Click("bCalcular");
  EXPECT_EQ(m.Textos(), QStringList{QString::fromUtf8("Para el cálculo se admiten como máximo 198 datos")});

  // A negative partial rainfall (it gave I = -60 mm/hr and a bar drawn
  // downward): refused naming the pair, the cursor on its cell; the new pairs
  // cleared the former table and graph, and the refusal wrote and drew none.
  m.mensajes.clear();
  // QApplication::focusWidget() returns null unless a window of the application is active, so the
  // focus check further down needs this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(p.w));
  p.Pares({{"10", "2"}, {"10", "5"}});
  p.Click("bCalcular");
  p.Click("bGraficar");
  ASSERT_TRUE(p.C<Grafico>("Graph1")->isVisible());
  p.Pares({{"10", "2"}, {"5", "-5"}});
  EXPECT_FALSE(p.C<Grafico>("Graph1")->isVisible());
  p.Click("bCalcular");
  EXPECT_EQ(m.Textos(), QStringList{QString::fromUtf8("La lluvia parcial del par 2 no puede ser negativa (-5 mm)")});
  EXPECT_EQ(QApplication::focusWidget(), p.w->Grid()->grdt());
  // The grid row equals the pair number in the message, and column 2 holds the rainfall, so the
  // user lands on the value to correct.
  EXPECT_EQ(p.w->Grid()->Row(), 2);
  EXPECT_EQ(p.w->Grid()->Col(), 2);
  EXPECT_TRUE(CeldaTabla(p.w, "grdecua", 2, 5).isEmpty());
  EXPECT_TRUE(p.C<QLineEdit>("txtvi")->text().isEmpty());
  p.Click("bGraficar");
  EXPECT_EQ(m.Textos().value(1), QString::fromUtf8("Efectuar cálculos antes de graficar"));
  EXPECT_FALSE(p.C<Grafico>("Graph1")->isVisible());

  // A number past the range of a double.
  m.mensajes.clear();
  // The largest double is about 1.8e308, so this text has no finite value. It gets the general
  // message, whose trailing space is part of the expected text.
  p.Pares({{"10", "2"}, {"1e999", "5"}});
  p.Click("bCalcular");
  EXPECT_EQ(m.Textos(), QStringList{"Ingresar datos adecuadamente "});
  EXPECT_TRUE(CeldaTabla(p.w, "grdecua", 2, 5).isEmpty());
}

TEST(AnalisisTor, ReportAndDataFile) {
  pruebas::RegistroMensajes m;
  QTemporaryDir dir;
  Tor p;
  p.Pares({{"10", "2"}, {"10", "5"}, {"10", "3"}});
  p.Click("bCalcular");
  p.Click("bReporte");
  const QStringList l = pruebas::LineasReporte(p.w->windowTitle());
  ASSERT_FALSE(l.isEmpty());
  const QString d65(65, '-'), d130(130, '-');
  // These are the fixed opening lines of the data table; the first pair follows at index 9.
  EXPECT_EQ(l.mid(3, 4), (QStringList{QString::fromUtf8("Pares de datos duración, precipitación:"), "", d65,
                                      QString::fromUtf8(" Par\t\t Tiempo\t\t Precipitación \t\t")}));
  EXPECT_EQ(l[9], QStringLiteral(" 1\t\t10\t\t2\t\t"));
  // The results section is found by its heading because its position depends on how many pairs are
  // listed before it. Its first row is six lines below, and with three rows the closing rule comes
  // at r + 9.
  const int r = l.indexOf("Resultados parciales e intensidades:");
  ASSERT_GT(r, 0);
  EXPECT_EQ(l[r + 6], QStringLiteral("1\t\t10\t\t10\t\t2\t\t2\t\t12.0\t\t"));
  EXPECT_EQ(l[r + 9], d130);
  EXPECT_TRUE(l.contains(QString::fromUtf8("El Imáx para una duración de 10 min, es 30.0 mm/hr")));
  pruebas::CerrarReporte();

  const QString ruta = dir.filePath("tormenta.TH");
  {
    // Two prepared answers, one for the save dialog and one for the open dialog, both naming the
    // same path so that the file just written is read back. The block limits how long the answers
    // stay in force.
    pruebas::RespuestasDialogo d({ruta, ruta});
    p.Click("bCrear");
    p.Click("bAccesar");
  }
  EXPECT_TRUE(m.mensajes.empty()) << m.Textos().join("|").toStdString();
  // All three pairs return from the file, but the results do not: opening data clears them just as
  // loading the grid does.
  EXPECT_EQ(p.w->Grid()->NumDatos(), 3);
  EXPECT_TRUE(CeldaTabla(p.w, "grdecua", 1, 0).isEmpty());
  EXPECT_TRUE(p.C<QLineEdit>("txtvi")->text().isEmpty());
  // With the results cleared, choosing a graph type meets the same refusal as "bGraficar".
  p.Click("optCurvamasa");
  EXPECT_EQ(m.Textos(), QStringList{"Efectuar cálculos antes de graficar"});

  // A partial time of 0 cannot be saved.
  m.mensajes.clear();
  p.Pares({{"10", "2"}, {"0", "5"}});
  {
    pruebas::RespuestasDialogo d({dir.filePath("mala.TH")});
    p.Click("bCrear");
  }
  ASSERT_EQ(m.mensajes.size(), 1u);
  EXPECT_TRUE(m.mensajes[0].texto.startsWith("Error desconocido al salvar el archivo"));
  // A refused save must leave nothing on disk, even though a file name was already chosen.
  EXPECT_FALSE(QFile::exists(dir.filePath("mala.TH")));
}
