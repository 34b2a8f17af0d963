// The Thornthwaite and water-balance screens driven as a user would. The
// factors are those of the latitude table files the build writes; expected
// figures worked with an independent float32 script.
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QHeaderView>
#include <QTemporaryDir>

#include "Comun.h"
#include "app/evapotranspiration/frmBalanceHidro.h"
#include "app/evapotranspiration/frmThornthwaite.h"
#include "app/plataforma/Grafico.h"
#include "core/shell/Compartido.h"

using namespace pluvi;
using namespace pruebas;

namespace {

// Serves both monthly screens, whose class W has to offer Grid() for the input and Resultados()
// for the table of results.
template <class W>
struct Mensual : PantallaAbierta<W> {
  explicit Mensual(const char* nombre) : PantallaAbierta<W>(QString::fromLatin1(nombre)) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(this->w));
  }
  // Loads n equal rows, one value per column: Filas(12, {"20", "0"}) gives twelve months of 20
  // degrees without rain. Other values of n build series that are too short or too long. value(0)
  // yields an empty text for an empty list, so a row has at least one cell.
  void Filas(int n, const QStringList& valores) {
    std::vector<std::vector<QString>> f;
    for (int i = 0; i < n; ++i) {
      f.push_back({valores.value(0)});
      for (int c = 1; c < valores.size(); ++c) f.back().push_back(valores[c]);
    }
    this->w->Grid()->CargarFilas(f);
  }
  // The texts may lie outside the lists, as "12" or " 10" do in the refusal cases, so the screen
  // has to judge the latitude when it calculates.
  void Latitud(const QString& grados, const QString& ns) {
    this->template C<QComboBox>("cobLatitud")->setCurrentText(grados);
    this->template C<QComboBox>("cobLatitudNS")->setCurrentText(ns);
  }
  // Rows count from 1, and a cell without an item reads as an empty text. A cleared Thornthwaite
  // row therefore equals seven empty strings.
  QStringList Fila(int f) { return FilaTabla(this->w->Resultados(), f); }
};

using VentanaThornthwaite = Mensual<frmThornthwaite>;
using VentanaBalance = Mensual<frmBalanceHidro>;

}  // namespace

TEST(ThornthwaiteVentana, TypedMonthsHandOverToTheLatitudeAndCalculate) {
  RegistroMensajes mensajes;
  VentanaThornthwaite p("frmThornthwaite");
  EXPECT_EQ(p.w->windowTitle(), QString::fromUtf8("Cálculo de la evapotranspiración potencial por el método de Thornthwaite"));
  EXPECT_FALSE(p.C("Graph1")->isVisible());
  EXPECT_EQ(p.C<QComboBox>("cobLatitud")->currentText(), "10");
  EXPECT_EQ(p.C<QComboBox>("cobLatitudNS")->currentText(), "N");
  // The correction factors come from this table, so the figures below mean nothing unless it could
  // be read.
  ASSERT_TRUE(p.w->Tabla(TablaLatitudId::FactorF)->Utilizable());
  p.w->Grid()->grdt()->setFocus();
  for (int m = 1; m <= 12; ++m) {
    // Checked before each entry because the keys go to the focused widget: the grid must keep the
    // focus through the twelfth month and hand it over only after that.
    ASSERT_EQ(Foco(), p.w->Grid()->grdt()) << m;
    Entrar("20");
  }
  EXPECT_EQ(Foco(), p.C<QComboBox>("cobLatitud"));
  p.Click("bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  // The yearly index adds twelve equal monthly ones: (20 / 5)^1.514 = 8.157, and twelve times the
  // unrounded value is 97.8814.
  EXPECT_EQ(p.C<QLineEdit>("txti")->text(), "97.8814");
  EXPECT_EQ(p.C<QLineEdit>("txta")->text(), "2.14084");
  // The columns build on each other: 73.873 is the monthly value before correction, times the
  // factor 1.0 gives 73.873, and over the 31 days of January gives 2.38 a day.
  EXPECT_EQ(p.Fila(1), QStringList({"Ene", "20.0", "8.157", "73.873", "1.0", "73.873", "2.38"}));
  // Here the factor and the length of the month both matter: 73.873 * 0.91 = 67.225, and over 28
  // days that is 2.4.
  EXPECT_EQ(p.Fila(2), QStringList({"Feb", "20.0", "8.157", "73.873", "0.91", "67.225", "2.4"}));
  EXPECT_EQ(p.Fila(9).value(0), "Set");
  // The calculation leaves the number of months in the shared NumDatos.
  EXPECT_EQ(NumDatos, 12);
  EXPECT_TRUE(p.w->Calculado());

  // "0" "N" and "0" "S" are the same row.
  p.Latitud("0", "N");
  p.Click("bCalcular");
  const QStringList norte = p.Fila(3);
  p.Latitud("0", "S");
  p.Click("bCalcular");
  EXPECT_EQ(p.Fila(3), norte);
  // Equality alone would also hold for two empty rows, so the factor of March at the equator is
  // checked too.
  EXPECT_EQ(norte.value(4), "1.04");
}

TEST(ThornthwaiteVentana, APendingEntryIsPartOfTheCalculation) {
  RegistroMensajes mensajes;
  VentanaThornthwaite p("frmThornthwaite");
  p.Filas(12, {"20"});
  p.w->Grid()->grdt()->setFocus();
  // Places the cursor on the temperature of December, whose loaded value is 20, so that a lost
  // entry would show up as 20.0 in the results.
  p.w->Grid()->SetRow(12);
  p.w->Grid()->SetCol(1);
  Escribir("25");  // December changed, no Enter
  ASSERT_TRUE(p.w->Grid()->EditorAbierto());
  // Calling click() on the button does not move the keyboard focus, so the open editor is not
  // closed by losing it. The screen itself has to take in the pending 25 before it reads the grid.
  p.C<QPushButton>("bCalcular")->click();
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  EXPECT_EQ(p.Fila(12).value(1), "25.0");
}

TEST(ThornthwaiteVentana, RefusalsWriteNothingAndNoOldResultStays) {
  RegistroMensajes mensajes;
  VentanaThornthwaite p("frmThornthwaite");
  // Nothing has been calculated yet, so there is nothing to draw and the screen answers with a
  // message.
  p.Click("bGraficar");
  ASSERT_EQ(mensajes.Textos(), QStringList{QString::fromUtf8("Efectuar cálculos antes de graficar")});
  EXPECT_EQ(mensajes.mensajes[0].titulo, "Mensaje de Error");
  p.Filas(12, {"20"});
  p.Click("bCalcular");
  // January's row and the opening latitude are kept as the reference to which each case returns.
  const QStringList enero = p.Fila(1);
  const QString grados0 = p.C<QComboBox>("cobLatitud")->currentText();
  const QString ns0 = p.C<QComboBox>("cobLatitudNS")->currentText();

  struct Caso {
    int filas;
    QString valor, grados;
    QString mensaje;
  };
  // Eleven rows get a message of their own, while a thirteenth row, a negative temperature and a
  // zero share the general one. A latitude of 12 is refused, and so is " 10", because the leading
  // blank is not trimmed away.
  const Caso casos[] = {
      {11, "20", "10", "Ingresar las temperaturas promedios mensuales, para los 12 meses"},
      {13, "20", "10", "Ingresar datos adecuadamente "},
      {12, "-1", "10", "Ingresar datos adecuadamente "},
      {12, "0", "10", "Ingresar datos adecuadamente "},
      {12, "20", "12", "Ingresar un valor adecuado para la latitud"},
      {12, "20", " 10", "Ingresar un valor adecuado para la latitud"},
  };
  for (const auto& c : casos) {
    p.Filas(12, {"20"});
    p.Latitud(grados0, ns0);
    p.Click("bCalcular");
    // Confirms that the valid results are back on the screen; otherwise the empty row expected
    // after the refusal would prove nothing.
    ASSERT_EQ(p.Fila(1), enero);
    // Emptied only after the valid calculation, so the list compared below holds just what the
    // refused one says.
    mensajes.mensajes.clear();
    p.Filas(c.filas, {c.valor});
    p.Latitud(c.grados, "N");
    p.Click("bCalcular");
    EXPECT_EQ(mensajes.Textos(), QStringList{c.mensaje}) << c.filas << c.valor.toStdString();
    // The new data cleared the results of the former ones; the refusal wrote none.
    EXPECT_EQ(p.Fila(1), QStringList(7, QString()));
    EXPECT_EQ(p.C<QLineEdit>("txti")->text(), "");
  }
  // This concerns the last case only, whose fault is the latitude.
  EXPECT_EQ(Foco(), p.C<QComboBox>("cobLatitud"));
}

TEST(ThornthwaiteVentana, GraphReportClearAndSize) {
  RegistroMensajes mensajes;
  VentanaThornthwaite p("frmThornthwaite");
  p.Filas(12, {"20"});
  p.Click("bCalcular");
  p.Click("bGraficar");
  auto* g = p.w->Grafico1();
  EXPECT_TRUE(g->isVisible());
  EXPECT_EQ(g->NumSeries(), 1);
  EXPECT_EQ(g->ColorFondo(), 11);
  EXPECT_EQ(g->TituloEjeX(), "Eje de Meses: 0 = Ene, 1 = Feb, ... ,11= Dic");
  // Series are numbered from 1, but the months on the axis start at 0, so January is the point
  // with x = 0.
  const auto puntos = g->PuntosDibujados(1);
  ASSERT_EQ(puntos.size(), 12);
  EXPECT_EQ(puntos[0].x(), 0);
  // The graph draws the unrounded daily value: 73.873245 / 31 = 2.383008, where the table shows
  // 2.38.
  EXPECT_NEAR(puntos[0].y(), 2.383008, 1e-5);
  CabeEnPantalla(p.w);

  p.Click("bReporte");
  const QStringList texto = TextoReporte();
  EXPECT_TRUE(texto.contains(" Indice térmico anual (I) = 97.8814"));
  // The list of input data repeats the text as entered, 20, while the results paragraph writes the
  // same temperature as 20.0.
  EXPECT_TRUE(texto.contains("Ene\t\t20\t\t"));
  EXPECT_TRUE(texto.contains("Ene\t\t20.0\t\t8.157\t\t73.873\t\t1.0\t\t73.873\t\t2.38\t\t"));
  EXPECT_TRUE(texto.contains(QString(155, '-')));
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();

  // A report of a shorter series lists the months there are.
  p.Filas(5, {"7"});
  p.Click("bReporte");
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  const QStringList corto = TextoReporte();
  EXPECT_TRUE(corto.contains("May\t\t7\t\t"));
  // The search starts at the last heading of the temperature list, so paragraphs above it cannot
  // affect the result.
  EXPECT_FALSE(corto.mid(corto.lastIndexOf("Serie de datos de temperaturas mensuales")).contains("Jun\t\t7\t\t"));

  // Clearing removes the data, the results and the graph but leaves the latitude at 10. The graph
  // button refuses again, so the screen also forgets that it had calculated.
  p.Click("bLimpiar");
  EXPECT_EQ(p.w->Grid()->Rows(), 2);
  EXPECT_EQ(p.C<QLineEdit>("txti")->text(), "");
  EXPECT_EQ(p.Fila(1).value(1), "");
  EXPECT_FALSE(g->isVisible());
  EXPECT_EQ(p.C<QComboBox>("cobLatitud")->currentText(), "10");
  p.Click("bGraficar");
  EXPECT_EQ(mensajes.Textos().value(0), QString::fromUtf8("Efectuar cálculos antes de graficar"));
}

TEST(ThornthwaiteVentana, MissingTableIsNamedOnLoadingAndRefusesCalculations) {
  QTemporaryDir vacia;
  const QByteArray antes = qgetenv("PLUVINORA_DATOS");
  // The variable belongs to the whole process and must point to the empty folder before the screen
  // is created, since the table is looked for on loading.
  qputenv("PLUVINORA_DATOS", vacia.path().toUtf8());
  {
    // The inner block closes the window before the variable is restored, so the screen lives
    // entirely with the empty folder.
    RegistroMensajes mensajes;
    VentanaThornthwaite p("frmThornthwaite");
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_TRUE(mensajes.mensajes[0].texto.contains(QDir(vacia.path()).filePath("FThornthwite.TF")));
    mensajes.mensajes.clear();
    // The data are valid, so only the missing table can cause the refusal, and not even the month
    // name is written in the results.
    p.Filas(12, {"20"});
    p.Click("bCalcular");
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_TRUE(mensajes.mensajes[0].texto.contains("FThornthwite.TF"));
    EXPECT_EQ(p.Fila(1).value(0), "");
  }
  // Later tests in the same process need the table files, so the former folder is put back.
  qputenv("PLUVINORA_DATOS", antes);
}

TEST(ThornthwaiteVentana, SaveAndLoadTwelveTemperatures) {
  QTemporaryDir dir;
  RegistroMensajes mensajes;
  VentanaThornthwaite p("frmThornthwaite");
  p.Filas(12, {"18.25"});
  // Results are on the screen before loading, so the later checks can tell that reading a file
  // discards them.
  p.Click("bCalcular");
  const QString ruta = dir.filePath("t.TM");
  {
    // Holds the path that answers the file dialog; its block limits the answer to this one click.
    RespuestasDialogo d({ruta});
    p.Click("bCrear");
  }
  // Twelve temperatures of four bytes each make 48, so the file holds nothing else. 18.25 has an
  // exact binary form and comes back unchanged.
  EXPECT_EQ(QFile(ruta).size(), 48);
  {
    RespuestasDialogo d({ruta});
    p.Click("bAccesar");
  }
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  EXPECT_EQ(p.w->Grid()->NumDatos(), 12);
  EXPECT_EQ(p.w->Grid()->TextMatrix(1, 1), "18.25");
  // The loaded temperatures equal the ones calculated before, and still the screen counts as not
  // calculated until the button is pressed.
  EXPECT_FALSE(p.w->Calculado());
  EXPECT_EQ(p.Fila(1).value(1), "");
  // Eleven rows: the screen's refusal, and no file written.
  p.Filas(11, {"5"});
  const QString otra = dir.filePath("once.TM");
  {
    RespuestasDialogo d({otra});
    p.Click("bCrear");
  }
  EXPECT_EQ(mensajes.Textos(), QStringList{"Ingresar las temperaturas promedios mensuales, para los 12 meses"});
  EXPECT_FALSE(QFile::exists(otra));
}

TEST(BalanceVentana, WorkedExampleGraphAndReport) {
  RegistroMensajes mensajes;
  VentanaBalance p("frmBalanceHidro");
  EXPECT_EQ(p.w->windowTitle(), QString::fromUtf8("Cálculo del balance hídrico por el método de Thornthwaite"));
  // This table is turned round compared with the Thornthwaite one: the quantities are the rows,
  // the months are columns 1 to 12 and column 13 holds the yearly figure.
  EXPECT_EQ(p.Fila(7).value(0), "P-e (mm)");
  // Typed by hand: Enter on the last column of the twelfth month hands over.
  std::vector<std::vector<QString>> once;
  // Eleven months are loaded, the first five with 50 of rain and the rest with 100. The twelfth is
  // typed without placing the cursor, so the test relies on the load leaving it on the next free
  // row.
  for (int m = 0; m < 11; ++m) once.push_back({"20", m < 5 ? "50" : "100"});
  p.w->Grid()->CargarFilas(once);
  p.w->Grid()->grdt()->setFocus();
  Entrar("20");
  Entrar("100");
  EXPECT_EQ(Foco(), p.C<QComboBox>("cobLatitud"));
  p.Latitud("0", "S");
  p.Click("bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  EXPECT_EQ(p.C<QLineEdit>("txta")->text(), "2.14084");
  // f of the equator: 1.04 in January, 1.01 in June.
  EXPECT_EQ(p.Fila(5).value(1), "76.828");  // 1.04 * 73.873245
  // 50 - 76.828 = -26.828, written as -26.83: January has less rain than evapotranspiration.
  EXPECT_EQ(p.Fila(7).value(1), "-26.83");
  EXPECT_EQ(p.Fila(7).value(6), "25.39");   // 100 - 1.01 * 73.873245
  // The yearly index stands in column 13 of its own row, while the temperature row has no yearly
  // figure there.
  EXPECT_EQ(p.Fila(2).value(13), "97.88");
  EXPECT_EQ(p.Fila(1).value(13), "");
  // June is the first month whose rain of 100 exceeds its evapotranspiration; the months before it
  // have only 50 and a negative difference.
  EXPECT_EQ(p.C<QLineEdit>("txtMesIni")->text(), "Junio");

  p.Click("bGraficar");
  EXPECT_EQ(p.w->Grafico1()->NumSeries(), 2);
  EXPECT_EQ(p.w->Grafico1()->LeyendasDibujadas(), QStringList({"ETo", "P"}));
  EXPECT_EQ(p.w->Grafico1()->ColorFondo(), 7);
  CabeEnPantalla(p.w);

  p.Click("bReporte");
  const QStringList texto = TextoReporte();
  EXPECT_TRUE(texto.contains(" Indice de calor anual (I) = 97.88"));
  // As in the other monthly screen, the data keep the text as entered and the table of results
  // formats it, so 20 and 20.0 both occur.
  EXPECT_TRUE(texto.contains("Ene\t\t20\t\t50\t\t"));
  EXPECT_TRUE(texto.contains(QString::fromUtf8("T (ºC)\t\t20.0\t20.0\t20.0\t20.0\t20.0\t20.0\t20.0\t20.0\t20.0\t20.0\t20.0\t20.0\t")));
  EXPECT_TRUE(mensajes.mensajes.empty());

  // No wet month: "Ninguno"; eleven rows: the message and the grid's focus.
  p.Filas(12, {"20", "0"});
  p.Click("bCalcular");
  EXPECT_EQ(p.C<QLineEdit>("txtMesIni")->text(), "Ninguno");
  // The same rows but one month short: the count is checked first here, and the focus goes to the
  // grid because that is where data are missing.
  p.Filas(11, {"20", "0"});
  p.Click("bCalcular");
  EXPECT_EQ(mensajes.Textos(),
            QStringList{"Ingresar las temperaturas y precipitaciones promedios mensuales, para los 12 meses"});
  EXPECT_EQ(Foco(), p.w->Grid()->grdt());
}

TEST(BalanceVentana, NegativeRainfallIsRefusedOnItsCellKeepingTheResults) {
  RegistroMensajes mensajes;
  VentanaBalance p("frmBalanceHidro");
  p.Filas(12, {"20", "100"});
  p.Click("bCalcular");
  ASSERT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  // A row that depends on the rain and a coefficient that depends on the temperatures are kept, so
  // a change in either part of the results would be noticed.
  const QStringList antes = p.Fila(7);
  const QString a = p.C<QLineEdit>("txta")->text();
  // Changes one cell, the rain of the third month, where the other refusal tests load the whole
  // grid anew. Here the former results are expected to stay.
  p.w->Grid()->SetTextMatrix(3, 2, "-5");
  p.Click("bCalcular");
  EXPECT_EQ(mensajes.Textos(), QStringList{QString::fromUtf8("La precipitación de Marzo no puede ser negativa (-5 mm)")});
  EXPECT_EQ(Foco(), p.w->Grid()->grdt());
  // The cursor must point at the refused cell, not just anywhere in the grid, so that the user can
  // correct it at once.
  EXPECT_EQ(p.w->Grid()->Row(), 3);
  EXPECT_EQ(p.w->Grid()->Col(), 2);
  EXPECT_EQ(p.Fila(7), antes);
  EXPECT_EQ(p.C<QLineEdit>("txta")->text(), a);
}

TEST(MensualesVentana, ResultColumnsShowTheirWholeTitles) {
  RegistroMensajes mensajes;
  for (const char* nombre : {"frmThornthwaite", "frmBalanceHidro", "frmBlaneyCriddle"}) {
    // The common base class is enough here because only the results table is needed, which lets
    // one loop serve three different screens.
    PantallaAbierta<PantallaMensual> p(QString::fromLatin1(nombre));
    QTableWidget* g = p.w->Resultados();
    // Measured with the header's own font, since the cells may use another one and the widths
    // would not be comparable.
    const QFontMetrics fm(g->horizontalHeader()->font());
    for (int c = 0; c < g->columnCount(); ++c) {
      const QString t = g->horizontalHeaderItem(c)->text();
      EXPECT_GE(g->columnWidth(c), fm.horizontalAdvance(t)) << nombre << " " << t.toStdString();
    }
  }
}

TEST(BalanceVentana, SaveAndLoadTemperaturesWithRainfall) {
  QTemporaryDir dir;
  RegistroMensajes mensajes;
  VentanaBalance p("frmBalanceHidro");
  std::vector<std::vector<QString>> filas;
  // Each value differs, with temperature m and rain 10 * m + 0.5, so exchanged rows or columns
  // would be noticed on loading. Halves are exact in binary and survive the file unchanged.
  for (int m = 1; m <= 12; ++m) filas.push_back({QString::number(m), QString::number(10 * m) + ".5"});
  p.w->Grid()->CargarFilas(filas);
  const QString ruta = dir.filePath("b.TP");
  {
    RespuestasDialogo d({ruta});
    p.Click("bCrear");
  }
  // Twelve months with two values of four bytes each make 96, twice the size of a file with
  // temperatures alone.
  EXPECT_EQ(QFile(ruta).size(), 96);
  // The grid is emptied first, so what is read below can only come from the file.
  p.Click("bLimpiar");
  {
    RespuestasDialogo d({ruta});
    p.Click("bAccesar");
  }
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  ASSERT_EQ(p.w->Grid()->NumDatos(), 12);
  // The 3 entered comes back as 3.0, because the file keeps the number and not its text. The rain
  // beside it is 10 * 3 + 0.5 = 30.5.
  EXPECT_EQ(p.w->Grid()->TextMatrix(3, 1), "3.0");
  EXPECT_EQ(p.w->Grid()->TextMatrix(3, 2), "30.5");
  EXPECT_EQ(p.w->Grid()->TextMatrix(12, 0), "Dic");
}
