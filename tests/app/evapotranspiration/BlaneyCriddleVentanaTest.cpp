// The Blaney-Criddle screen driven as a user would, in both climate modes.
// At the equator p is 0.27 and N 12.1 hours in every month (table files of
// the build); expected figures worked by hand.
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "Comun.h"
#include "app/evapotranspiration/frmBlaneyCriddle.h"
#include "app/plataforma/Grafico.h"

using namespace pluvi;
using namespace pruebas;

namespace {

// Adds short user actions to an opened screen: rows loaded into the input grid, a list choice, a
// radio click, and a row of the results table read back as texts. The tests go through these so
// that each step reads as one action.
struct Ventana : PantallaAbierta<frmBlaneyCriddle> {
  // Focus is reported only inside the active window, so the constructor waits for activation
  // before a test compares Foco() with a box. It uses EXPECT because the ASSERT macros return from
  // the function, which a constructor does not allow.
  Ventana() : PantallaAbierta(QStringLiteral("frmBlaneyCriddle")) { EXPECT_TRUE(QTest::qWaitForWindowActive(w)); }
  // Loads n rows of one cell each, all with the same text t, without typing and so without moving
  // the focus as Entrar does.
  void Temperaturas(int n, const QString& t) {
    w->Grid()->CargarFilas(std::vector<std::vector<QString>>(static_cast<std::size_t>(n), {t}));
  }
  void Lista(const char* nombre, int i) { C<QComboBox>(nombre)->setCurrentIndex(i); }
  // click() acts as the mouse does and also emits clicked(), which setChecked() would not. On an
  // option already chosen it leaves the choice as it is.
  void Opcion(const char* nombre) { C<QRadioButton>(nombre)->click(); }
  QStringList Fila(int f) { return FilaTabla(w->Resultados(), f); }
};

}  // namespace

// One full pass with estimated classes: a refusal for the single list left empty, the figures, the
// graph, the report, then a clear followed by a second refusal.
TEST(BlaneyCriddleVentana, EstimatedClassesWorkedExampleGraphAndReport) {
  RegistroMensajes mensajes;
  Ventana p;
  EXPECT_EQ(p.w->windowTitle(),
            QString::fromUtf8("Cálculo de la evapotranspiración potencial por el método de Blaney_Criddle modificado por la FAO"));
  EXPECT_TRUE(p.C<QRadioButton>("OptEstimado")->isChecked());
  EXPECT_TRUE(p.C("fraClimaEstimado")->isVisible());
  EXPECT_FALSE(p.C("fraClimaMedido")->isVisible());
  EXPECT_EQ(p.C<QComboBox>("cobLatitud")->count(), 19);
  EXPECT_EQ(p.C<QComboBox>("cobKc")->currentIndex(), -1);
  // Twelve months typed: the focus goes to the latitude.
  p.w->Grid()->grdt()->setFocus();
  for (int m = 0; m < 12; ++m) Entrar("20");
  EXPECT_EQ(Foco(), p.C("cobLatitud"));
  p.C<QComboBox>("cobLatitud")->setCurrentText("0");
  // Every list but cobInsolacion gets a choice, so the first Calcular has exactly one thing to
  // refuse.
  p.Lista("cobHumedad", 1);
  p.Lista("cobViento", 1);
  p.Lista("cobKc", 0);
  p.Click("bCalcular");
  EXPECT_EQ(mensajes.Textos(), QStringList{QString::fromUtf8("Ingresar dato de insolación")});
  EXPECT_EQ(mensajes.mensajes[0].titulo, "Error");
  EXPECT_EQ(Foco(), p.C("cobInsolacion"));
  // The recorder accumulates, so it is emptied before each stage whose messages are compared as a
  // whole list.
  mensajes.mensajes.clear();
  p.Lista("cobInsolacion", 1);
  p.Click("bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  // The last columns chain: 4.307 a day x Kc 0.85 = 3.661, and 3.661 x 31 days = 113.49.
  EXPECT_EQ(p.Fila(1), QStringList({"Ene", "20.0", "0.27", "4.307", "3.661", "113.49"}));
  // Same daily figure over February's 28 days: 3.661 x 28 = 102.51. A leap-year length would give
  // another total.
  EXPECT_EQ(p.Fila(2).value(5), "102.51");

  p.Click("bGraficar");
  EXPECT_EQ(p.w->Grafico1()->NumSeries(), 1);
  EXPECT_EQ(p.w->Grafico1()->PuntosDibujados(1).size(), 12);
  CabeEnPantalla(p.w);
  p.Click("bReporte");
  const QStringList texto = TextoReporte();
  EXPECT_TRUE(texto.contains(QString::fromUtf8(" Latitud: 0º N")));
  EXPECT_TRUE(texto.contains(QString::fromUtf8("Datos climáticos estimados:")));
  EXPECT_TRUE(texto.contains(QString::fromUtf8(" Humedad relativa mínima: Media (20-50) %")));
  EXPECT_TRUE(texto.contains(" Kc: Alfalfa (0.85)"));
  EXPECT_TRUE(texto.contains("Ene\t\t20.0\t\t0.27\t\t4.307\t\t3.661\t\t113.49\t\t"));
  EXPECT_TRUE(mensajes.mensajes.empty());

  // Clearing keeps latitude and options, empties the lists.
  p.Click("bLimpiar");
  EXPECT_EQ(p.C<QComboBox>("cobLatitud")->currentText(), "0");
  EXPECT_EQ(p.C<QComboBox>("cobInsolacion")->currentIndex(), -1);
  EXPECT_EQ(p.Fila(1).value(0), "");
  // Limpiar also emptied the grid's results, so the temperatures are loaded again; with the
  // latitude kept, the emptied sunshine list is what stops the calculation.
  p.Temperaturas(12, "20");
  p.Click("bCalcular");
  EXPECT_EQ(mensajes.Textos(), QStringList{QString::fromUtf8("Ingresar dato de insolación")});
}

// Measured mode with a typed Kc: first each empty box is refused in turn, then out-of-range values
// are refused one at a time from a state that calculates.
TEST(BlaneyCriddleVentana, MeasuredClimateAndTypedKc) {
  RegistroMensajes mensajes;
  Ventana p;
  p.Temperaturas(12, "20");
  p.C<QComboBox>("cobLatitud")->setCurrentText("0");
  p.C<QComboBox>("cobLatitudNS")->setCurrentText("S");
  p.Opcion("OptMedido");
  EXPECT_TRUE(p.C("fraClimaMedido")->isVisible());
  EXPECT_EQ(Foco(), p.C("txtcn"));
  p.Opcion("optKcTabla");
  EXPECT_EQ(Foco(), p.C("txtKcTabla"));

  // A box, a text for it and the refusal expected. In the first table the text is the good value
  // typed after the refusal; in the second it is the bad value that causes it.
  struct Paso {
    const char* caja;
    const char* valor;
    QString mensaje;
  };
  // The order matters: it is the order in which the screen checks its boxes. Each pass fills the
  // box just refused, so the next click must stop at the following one, and after the fourth pass
  // nothing is missing.
  const Paso pasos[] = {
      {"txtcn", "10", QString::fromUtf8("Ingresar valor adecuado del número de horas de insolación real (n)")},
      {"txtchrmin", "20", QString::fromUtf8("Ingresar valor adecuado de la humedad relativa mínima")},
      {"txtcv", "18", QString::fromUtf8("Ingresar valor adecuado de la velocidad del viento")},
      {"txtKcTabla", "1", QString::fromUtf8("Ingresar dato de Kc del cultivo adecuado")},
  };
  for (const auto& paso : pasos) {
    mensajes.mensajes.clear();
    p.Click("bCalcular");
    EXPECT_EQ(mensajes.Textos(), QStringList{paso.mensaje}) << paso.caja;
    EXPECT_EQ(Foco(), p.C(paso.caja)) << paso.caja;
    p.C<QLineEdit>(paso.caja)->setText(QString::fromLatin1(paso.valor));
  }
  mensajes.mensajes.clear();
  p.Click("bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  // n/N = 10 / 12.1 > 0.8: "alta" with "media" humidity and wind: 1.61 f - 2.50.
  EXPECT_EQ(p.Fila(1), QStringList({"Ene", "20.0", "0.27", "5.033", "5.033", "156.03"}));
  // Measured values no site has: refused on their box, no result of them
  // written (at the equator N is 12.1 h all year).
  const Paso fuera[] = {
      {"txtchrmin", "101", QString::fromUtf8("Ingresar valor adecuado de la humedad relativa mínima")},
      {"txtcn", "13", QString::fromUtf8("Ingresar valor adecuado del número de horas de insolación real (n)")},
      {"txtcv", "-2", QString::fromUtf8("Ingresar valor adecuado de la velocidad del viento")},
  };
  for (const auto& paso : fuera) {
    mensajes.mensajes.clear();
    auto* caja = p.C<QLineEdit>(paso.caja);
    // The good value is put back at the end of the pass, so only one box is wrong at a time and
    // the calculation after the loop can succeed.
    const QString previo = caja->text();
    caja->setText(QString::fromLatin1(paso.valor));
    p.Click("bCalcular");
    EXPECT_EQ(mensajes.Textos(), QStringList{paso.mensaje}) << paso.caja;
    EXPECT_EQ(Foco(), caja) << paso.caja;
    // The change cleared the results and the refusal wrote none.
    EXPECT_EQ(p.Fila(1).value(5), "") << paso.caja;
    caja->setText(previo);
  }
  mensajes.mensajes.clear();
  p.Click("bCalcular");
  EXPECT_EQ(p.Fila(1), QStringList({"Ene", "20.0", "0.27", "5.033", "5.033", "156.03"}));
  p.Click("bGraficar");
  EXPECT_TRUE(p.w->Grafico1()->isVisible());
  p.Click("bReporte");
  const QStringList texto = TextoReporte();
  EXPECT_TRUE(texto.contains(QString::fromUtf8(" Número de horas de insolación real (n): 10 horas")));
  EXPECT_TRUE(texto.contains(" Kc: 1"));
  // Back to estimated: the lists as they were (empty).
  p.Opcion("OptEstimado");
  EXPECT_TRUE(p.C("fraClimaEstimado")->isVisible());
  EXPECT_EQ(Foco(), p.C("cobInsolacion"));
}

// The four class lists take typing: a text that names an item counts as that
// item, a text that names none is refused as an empty list is, and nothing
// typed ever becomes an item.
TEST(BlaneyCriddleVentana, ClassListsTakeTypedTexts) {
  RegistroMensajes mensajes;
  Ventana p;
  for (const char* n : {"cobInsolacion", "cobHumedad", "cobViento", "cobKc"}) {
    auto* c = p.C<QComboBox>(n);
    EXPECT_TRUE(c->isEditable()) << n;
    EXPECT_EQ(c->currentText(), "") << n;
  }
  p.Temperaturas(12, "20");
  p.C<QComboBox>("cobLatitud")->setCurrentText("0");
  // Empties the box and types key by key through its line edit, so the combo sees the edits a user
  // makes rather than a text set by code.
  auto escribir = [&p](const char* lista, const QString& texto) {
    auto* c = p.C<QComboBox>(lista);
    c->lineEdit()->selectAll();
    c->lineEdit()->del();
    QTest::keyClicks(c->lineEdit(), texto);
  };
  // Taken before any typing, as the reference for the later checks that the list has not grown.
  const int items = p.C<QComboBox>("cobHumedad")->count();
  escribir("cobInsolacion", "Nublado parcial (0.65-0.85)");
  escribir("cobHumedad", "Muy alta");
  escribir("cobViento", "Moderado (7.2-18)");
  escribir("cobKc", "Alfalfa (0.85)");
  // Return is the moment when an editable QComboBox, by default, adds an unknown text to its
  // items.
  QTest::keyClick(p.C<QComboBox>("cobHumedad")->lineEdit(), Qt::Key_Return);
  p.Click("bCalcular");
  // A single message, about humidity: the other three typed texts name items and are accepted.
  EXPECT_EQ(mensajes.Textos(), QStringList{"Ingresar dato de humedad relativa"});
  EXPECT_EQ(Foco(), p.C("cobHumedad"));
  EXPECT_EQ(p.C<QComboBox>("cobHumedad")->count(), items);
  EXPECT_EQ(p.Fila(1).value(5), "");
  mensajes.mensajes.clear();
  // Typed item texts: the same figures as the items chosen from the lists.
  escribir("cobHumedad", "Media (20-50)");
  escribir("cobInsolacion", "Nublado parcial (0.65-0.85)");
  p.Click("bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  EXPECT_EQ(p.Fila(1), QStringList({"Ene", "20.0", "0.27", "4.307", "3.661", "113.49"}));
  EXPECT_EQ(p.C<QComboBox>("cobHumedad")->count(), items);
  // Clearing empties the typed texts too.
  p.Click("bLimpiar");
  for (const char* n : {"cobInsolacion", "cobHumedad", "cobViento", "cobKc"})
    EXPECT_EQ(p.C<QComboBox>(n)->currentText(), "") << n;
}

// Each change starts from a calculated and plotted screen and must blank the results, reset
// Calculado() and hide the graph.
TEST(BlaneyCriddleVentana, SwitchingTheClimateOrTheKcOrChangingAMonthClearsTheResults) {
  RegistroMensajes mensajes;
  Ventana p;
  // Sets every input again, options included, because the previous change may have left the screen
  // in another mode or with another latitude. A failed ASSERT here leaves only this lambda, which
  // must return void for it to compile.
  auto calcular = [&] {
    p.Temperaturas(12, "20");
    p.C<QComboBox>("cobLatitud")->setCurrentText("0");
    p.Opcion("OptEstimado");
    p.Opcion("optKcEstimado");
    p.Lista("cobInsolacion", 1);
    p.Lista("cobHumedad", 1);
    p.Lista("cobViento", 1);
    p.Lista("cobKc", 0);
    p.Click("bCalcular");
    ASSERT_EQ(p.Fila(1).value(5), "113.49");
    // The graph is drawn so that finding it hidden after the change means something.
    p.Click("bGraficar");
    ASSERT_TRUE(p.w->Calculado());
  };
  // std::function gives the different lambdas one type to share the array; the name labels a
  // failure.
  const std::pair<const char*, std::function<void()>> cambios[] = {
      {"clima medido", [&] { p.Opcion("OptMedido"); }},
      {"Kc tecleado", [&] { p.Opcion("optKcTabla"); }},
      {"latitud", [&] { p.C<QComboBox>("cobLatitud")->setCurrentText("10"); }},
      {"viento", [&] { p.Lista("cobViento", 2); }},
      {"un mes", [&] {
         GridIngreso* g = p.w->Grid();
         g->grdt()->setFocus();
         g->SetRow(3);
         g->SetCol(1);
         // The first key goes to the grid and the rest to its edit box; the cell must end up with
         // both, "2" and "5,5" giving 25.5.
         QTest::keyClicks(g->grdt(), "2");
         QTest::keyClicks(g->txtt(), "5,5");  // the decimal comma types the point
         QTest::keyClick(g->txtt(), Qt::Key_Return);
         EXPECT_EQ(g->TextMatrix(3, 1), "25.5");
       }},
  };
  for (const auto& [nombre, cambio] : cambios) {
    calcular();
    cambio();
    EXPECT_EQ(p.Fila(1).value(5), "") << nombre;
    EXPECT_FALSE(p.w->Calculado()) << nombre;
    EXPECT_FALSE(p.w->Grafico1()->isVisible()) << nombre;
  }
  // Asked for after the last change, with the results blank: the old January total must not reach
  // the report.
  p.Click("bReporte");
  EXPECT_FALSE(CuerpoReporteActivo(p.w->windowTitle()).contains("113.49"));
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
}
