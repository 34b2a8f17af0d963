// The Penman and Hargreaves screens driven as a user would, against the
// worked examples of the methods.
#include <QPushButton>
#include <functional>
#include <QRadioButton>

#include "Comun.h"
#include "app/evapotranspiration/frmHargreaves.h"
#include "core/evapotranspiration/Penman.h"
#include "app/evapotranspiration/frmPenman.h"
#include "core/shell/Compartido.h"

using namespace pluvi;
using namespace pruebas;

namespace {

// Drives one open screen through its named widgets. The base class depends on the template
// parameter, so its members are reached through this->, and its member template C through
// this->template; without these the names would not be looked up in the base.
template <class W>
struct Ventana : PantallaAbierta<W> {
  // The wait matters because keyboard focus belongs to the active window: the focus checks of the
  // tests would have nothing to compare while another window is active. A timeout is recorded as a
  // failure, yet the test goes on.
  explicit Ventana(const char* nombre) : PantallaAbierta<W>(QString::fromLatin1(nombre)) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(this->w));
  }
  // setText replaces the whole text and sends no key events, so it behaves like a paste: a comma
  // put in this way stays a comma, whereas one typed with QTest::keyClicks becomes a point in
  // txtTmax.
  void Poner(const char* caja, const QString& texto) { this->template C<QLineEdit>(caja)->setText(texto); }
  QString Texto(const char* caja) { return this->template C<QLineEdit>(caja)->text(); }
};

// Fills eight boxes but leaves the latitude, the hemisphere and the month as they are and does not
// calculate. The expected ETo of 6.74 therefore holds only while the screen stands at 10, N and
// Enero, the values it opens with.
void EjemploPenman(Ventana<frmPenman>& p) {
  const std::pair<const char*, const char*> datos[] = {{"txth", "500"}, {"txtT", "25"},   {"txtHRmed", "60"},
                                                       {"txtHRmax", "80"}, {"txtUz", "10"}, {"txtHz", "2"},
                                                       {"txtRVdVn", "2"}, {"txtnp", "8"}};
  for (const auto& [c, v] : datos) p.Poner(c, QString::fromLatin1(v));
}

}  // namespace

TEST(PenmanVentana, WorkedExampleToTheReport) {
  // Declared before the window so that it also records what the screen says while loading, and is
  // destroyed after it.
  RegistroMensajes mensajes;
  Ventana<frmPenman> p("frmPenman");
  // These opening values are inputs of the worked example, so they are checked before anything is
  // calculated from them.
  EXPECT_EQ(p.Texto("txtLatitud"), "10");
  EXPECT_EQ(p.C<QComboBox>("cobNS")->currentText(), "N");
  EXPECT_EQ(p.C<QComboBox>("cobMes")->currentText(), "Enero");
  EjemploPenman(p);
  p.Click("bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  // The same 13.19 is expected from the Hargreaves screen for 10 N in January, so a change to the
  // radiation figures shows up in both groups of tests.
  EXPECT_EQ(p.Texto("txtRa"), "13.19");
  EXPECT_EQ(p.Texto("txtN"), "11.48");
  EXPECT_EQ(p.Texto("txtRnpNg"), "0.7");
  EXPECT_EQ(p.Texto("txtC"), "1.1");
  EXPECT_EQ(p.Texto("txtETo"), "6.74");
  // Only the height of the wind measurement changes, from 2 to 3. The wind factor becomes 0.93 and
  // ETo falls from 6.74 to 6.59, which shows that the second calculation reads the new height.
  p.Poner("txtHz", "3");
  p.Click("bCalcular");
  EXPECT_EQ(p.Texto("txtFhv"), "0.93");
  EXPECT_EQ(p.Texto("txtETo"), "6.59");
  CabeEnPantalla(p.w);

  // NumDatos is shared between screens; a Thornthwaite calculation, for instance, leaves 12 in it.
  // The arbitrary 7 is a marker that shows whether the Penman report disturbs the count.
  NumDatos = 7;
  p.Click("bReporte");
  EXPECT_EQ(NumDatos, 7);
  const QStringList texto = TextoReporte();
  // contains on a list of strings compares whole paragraphs, so the leading space and the unit
  // must match exactly. The height of 3 m and the ETo of 6.59 also prove that the report comes
  // from the second calculation.
  EXPECT_TRUE(texto.contains(" Latitud: Lat = 10 N"));
  EXPECT_TRUE(texto.contains(" Altura medición del viento hz = : 3 m"));
  EXPECT_TRUE(texto.contains(QString::fromUtf8(" Evapotranpiración de referencia: ETo = 6.59 mm/día")));
  EXPECT_TRUE(texto.contains(QString(35, '-')));
  EXPECT_TRUE(mensajes.mensajes.empty());
}

// Each case starts from a finished calculation, spoils one box, and then restores the inputs to
// reach 6.74 again. The valid start is essential: without old results on the screen, empty result
// boxes would prove nothing.
TEST(PenmanVentana, RefusalsFocusTheBoxAndNoOldResultStays) {
  RegistroMensajes mensajes;
  Ventana<frmPenman> p("frmPenman");
  EjemploPenman(p);
  p.Click("bCalcular");
  struct Caso {
    const char* caja;
    QString valor;
    QString mensaje;
  };
  // One case is an empty box, the others lie outside the accepted range: a height of 0.05, a
  // negative humidity and a latitude of 75, which is refused although it exists on Earth.
  const Caso casos[] = {
      {"txth", "", QString::fromUtf8("Ingresar un valor adecuado para la altitud")},
      {"txtHz", "0.05", QString::fromUtf8("Ingresar un valor adecuado para la altura de medición del viento")},
      {"txtHRmed", "-5", QString::fromUtf8("Ingresar un valor adecuado para la humedad relativa media")},
      {"txtLatitud", "75", QString::fromUtf8("Ingresar un valor adecuado para la latitud")},
  };
  for (const auto& c : casos) {
    mensajes.mensajes.clear();
    const QString antes = p.Texto(c.caja);
    p.Poner(c.caja, c.valor);
    // A second, valid input changes together with the refused one, so the old results no longer
    // fit either of them.
    p.C<QComboBox>("cobMes")->setCurrentText("Junio");
    p.Click("bCalcular");
    // Comparing the whole list demands exactly one message; a second complaint about the same
    // input would fail here.
    EXPECT_EQ(mensajes.Textos(), QStringList{c.mensaje}) << c.caja;
    EXPECT_EQ(Foco(), p.C(c.caja)) << c.caja;
    // The change of an input cleared the results of the former inputs, and
    // the refusal wrote none: a report shows no ETo beside the refused inputs.
    EXPECT_EQ(p.Texto("txtETo"), "") << c.caja;
    EXPECT_EQ(p.Texto("txtRa"), "") << c.caja;
    EXPECT_EQ(p.Texto(c.caja), c.valor) << c.caja;  // what was typed stays
    // The report can still be asked for after a refusal. Its body is searched for 6.74 because
    // that figure belongs to the inputs before the change.
    p.Click("bReporte");
    EXPECT_FALSE(CuerpoReporteActivo(p.w->windowTitle()).contains("6.74")) << c.caja;
    // Both inputs go back before the calculation, since a later change would clear the results
    // again. Reaching 6.74 shows that the refusal left nothing behind that affects the next case.
    p.Poner(c.caja, antes);
    p.C<QComboBox>("cobMes")->setCurrentText("Enero");
    p.Click("bCalcular");
    EXPECT_EQ(p.Texto("txtETo"), "6.74") << c.caja;
  }
  // Clearing empties the latitude too instead of putting back the opening 10, and leaves the focus
  // there, ready for new data.
  p.Click("bLimpiar");
  EXPECT_EQ(p.Texto("txtLatitud"), "");
  EXPECT_EQ(p.Texto("txtETo"), "");
  EXPECT_EQ(p.Texto("txtT"), "");
  EXPECT_EQ(Foco(), p.C("txtLatitud"));
}

// Values no site has: refused on their box; no result of them is written.
TEST(PenmanVentana, ValuesNoSiteHasAreRefusedOnTheirBox) {
  RegistroMensajes mensajes;
  Ventana<frmPenman> p("frmPenman");
  EjemploPenman(p);
  p.Click("bCalcular");
  ASSERT_TRUE(mensajes.mensajes.empty());
  // Keeps the text of each result box, not just ETo, so that the recovery after a refusal can be
  // compared as a whole.
  QStringList antes;
  for (const char* c : kCajasPenman) antes << p.Texto(c);
  // The box that is changed and the box that gets the focus are kept apart because they can
  // differ: in the last case the height is changed but the wind speed is blamed.
  struct Caso {
    const char* caja;
    QString valor;
    const char* foco;
    QString mensaje;
  };
  // The values sit close to the limits. A height of 0.09 is refused by its own check, while 0.1
  // passes it and fails later: the 10 in txtUz becomes 158.38 km/hr at 2 m, which makes C not
  // positive. The 12 hours of sunshine exceed the 11.48 that txtN shows for 10 N in January.
  const Caso casos[] = {
      {"txtLatitud", "95", "txtLatitud", QString::fromUtf8("Ingresar un valor adecuado para la latitud")},
      {"txtHz", "0.09", "txtHz", QString::fromUtf8("Ingresar un valor adecuado para la altura de medición del viento")},
      {"txtHRmax", "101", "txtHRmax", QString::fromUtf8("Ingresar un valor adecuado para la humedad relativa máxima")},
      {"txtHRmed", "100.5", "txtHRmed", QString::fromUtf8("Ingresar un valor adecuado para la humedad relativa media")},
      {"txtnp", "12", "txtnp",
       QString::fromUtf8("Ingresar un valor adecuado para el número de horas de insolación solar real")},
      {"txtHz", "0.1", "txtUz",
       QString::fromUtf8("El factor de ajuste C no resulta positivo con estos datos: la velocidad del viento a 2 m "
                         "(U2 = 158.38 km/hr) está fuera del alcance del método")},
  };
  for (const auto& c : casos) {
    mensajes.mensajes.clear();
    const QString previo = p.Texto(c.caja);
    p.Poner(c.caja, c.valor);
    p.Click("bCalcular");
    EXPECT_EQ(mensajes.Textos(), QStringList{c.mensaje}) << c.caja;
    EXPECT_EQ(Foco(), p.C(c.foco)) << c.caja;
    // The change cleared the results and the refusal wrote none.
    for (const char* r : kCajasPenman) EXPECT_EQ(p.Texto(r), "") << c.caja << " " << r;
    // Putting the one changed value back must bring back the same text in each result box, which
    // also prepares the next case.
    p.Poner(c.caja, previo);
    p.Click("bCalcular");
    QStringList despues;
    for (const char* r : kCajasPenman) despues << p.Texto(r);
    EXPECT_EQ(despues, antes) << c.caja;
  }
}

TEST(HargreavesVentana, LatitudeBeyondThePoleIsRefused) {
  RegistroMensajes mensajes;
  Ventana<frmHargreaves> p("frmHargreaves");
  p.Poner("txtTmin", "18");
  p.Poner("txtTmax", "30");
  // A crop has to be chosen even though only the latitude is under test, because a calculation
  // without Kc is refused with a message of its own.
  p.C<QComboBox>("cobKcFin")->setCurrentIndex(1);
  p.Click("bCalcular");
  ASSERT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(p.Texto("txtETo"), "4.39");
  // The calculation before this left values in the three result boxes, so finding them empty
  // afterwards shows that they were cleared.
  p.Poner("txtLatitud", "95");
  p.Click("bCalcular");
  EXPECT_EQ(mensajes.Textos(), QStringList{QString::fromUtf8("Ingresar un valor adecuado para la latitud")});
  EXPECT_EQ(Foco(), p.C("txtLatitud"));
  for (const char* r : {"txtRa", "txtETo", "txtETc"}) EXPECT_EQ(p.Texto(r), "") << r;
}

// Follows the two ways of giving Kc, from a list for the stage of the crop or typed by hand, and
// checks which controls each one shows. The steps build on each other: the temperatures entered
// once serve each later calculation.
TEST(HargreavesVentana, CropByStageOrTypedToTheReport) {
  RegistroMensajes mensajes;
  Ventana<frmHargreaves> p("frmHargreaves");
  EXPECT_TRUE(p.C<QRadioButton>("optKcEstimado")->isChecked());
  EXPECT_TRUE(p.C<QRadioButton>("OptFin")->isChecked());
  EXPECT_EQ(p.C<QLabel>("lblMensajeKC")->text(), "Fin de temporada");
  EXPECT_TRUE(p.C("cobKcFin")->isVisible());
  EXPECT_FALSE(p.C("cobKcIni")->isVisible());
  EXPECT_FALSE(p.C("fraKcTabla")->isVisible());
  EXPECT_EQ(p.C<QComboBox>("cobKcFin")->count(), 47);
  p.Poner("txtTmin", "18");
  p.Poner("txtTmax", "30");
  // The temperatures are valid and no crop is chosen yet, so the missing Kc is the only possible
  // complaint and the focus goes to the visible list.
  p.Click("bCalcular");
  EXPECT_EQ(mensajes.Textos(), QStringList{"Ingresar dato de Kc del cultivo"});
  EXPECT_EQ(mensajes.mensajes[0].titulo, "Error");
  EXPECT_EQ(Foco(), p.C("cobKcFin"));
  mensajes.mensajes.clear();
  p.C<QComboBox>("cobKcFin")->setCurrentIndex(1);
  EXPECT_EQ(p.C<QComboBox>("cobKcFin")->currentText(), "Alfalfa (1.15)");
  p.Click("bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(p.Texto("txtRa"), "13.19");
  EXPECT_EQ(p.Texto("txtETo"), "4.39");
  // ETc is ETo times the Kc shown in the list text: 4.39 * 1.15 = 5.0485, written as 5.05.
  EXPECT_EQ(p.Texto("txtETc"), "5.05");
  p.Click("bReporte");
  EXPECT_TRUE(TextoReporte().contains(" Coeficiente del cultivo: Kc = Alfalfa (1.15)"));

  // Another stage empties the choice.
  p.C<QRadioButton>("OptInicio")->click();
  EXPECT_TRUE(p.C("cobKcIni")->isVisible());
  EXPECT_FALSE(p.C("cobKcFin")->isVisible());
  EXPECT_EQ(p.C<QLabel>("lblMensajeKC")->text(), "Fase inicial");
  // Index -1 is a combo box with nothing selected, so the Kc of the former stage cannot slip into
  // the next calculation.
  EXPECT_EQ(p.C<QComboBox>("cobKcIni")->currentIndex(), -1);
  // Typed Kc.
  p.C<QRadioButton>("optKcTabla")->click();
  EXPECT_TRUE(p.C("fraKcTabla")->isVisible());
  EXPECT_FALSE(p.C("fraEtapaCul")->isVisible());
  EXPECT_EQ(Foco(), p.C("txtKcTabla"));
  // The typed box is still empty, so this is refused with a different message from the one for a
  // missing list choice.
  p.Click("bCalcular");
  EXPECT_EQ(mensajes.Textos(), QStringList{"Ingresar un valor adecuado del coeficiente kc"});
  p.Poner("txtKcTabla", "0.8");
  p.Click("bCalcular");
  // 4.39 * 0.8 = 3.512, written as 3.51; ETo does not depend on how Kc is given.
  EXPECT_EQ(p.Texto("txtETc"), "3.51");
  // Back to the estimated mode: the last stage and its list.
  p.C<QRadioButton>("optKcEstimado")->click();
  // OptInicio was the stage chosen before the typed mode, so the return selects OptFin afresh and
  // does not restore the earlier stage.
  EXPECT_TRUE(p.C<QRadioButton>("OptFin")->isChecked());
  EXPECT_TRUE(p.C("cobKcFin")->isVisible());
  CabeEnPantalla(p.w);
}

TEST(HargreavesVentana, SouthernJulyTemperaturesAndPolarLatitude) {
  RegistroMensajes mensajes;
  Ventana<frmHargreaves> p("frmHargreaves");
  p.Poner("txtLatitud", "12");
  p.C<QComboBox>("cobNS")->setCurrentText("S");
  p.C<QComboBox>("cobMes")->setCurrentText("Julio");
  p.Poner("txtTmin", "5");
  p.Poner("txtTmax", "21");
  p.C<QRadioButton>("OptInicio")->click();
  p.C<QComboBox>("cobKcIni")->setCurrentIndex(1);
  p.Click("bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  EXPECT_EQ(p.Texto("txtRa"), "12.03");
  EXPECT_EQ(p.Texto("txtETo"), "3.41");
  // 1.53 / 3.41 implies a Kc of about 0.45, so the value comes from the list of the initial stage
  // and not from that of the end of the season.
  EXPECT_EQ(p.Texto("txtETc"), "1.53");
  // Equal temperatures, 5 and 5, are the limit case: the maximum must be strictly greater than the
  // minimum.
  p.Poner("txtTmax", "5");
  p.Click("bCalcular");
  EXPECT_EQ(mensajes.Textos(),
            QStringList{QString::fromUtf8("El valor de la temperatura máxima debe ser mayor que el de la temperatura mínima")});
  EXPECT_EQ(Foco(), p.C("txtTmax"));
  mensajes.mensajes.clear();
  p.Poner("txtTmax", "21");
  p.Click("bCalcular");
  // The crop was not chosen again, so the same ETc shows that neither the refusal nor the
  // temperature changes emptied the list.
  EXPECT_EQ(p.Texto("txtETc"), "1.53");
  p.Poner("txtLatitud", "80");
  p.Click("bCalcular");
  EXPECT_EQ(mensajes.Textos(), QStringList{"Ingresar un valor adecuado para la latitud"});
  EXPECT_EQ(Foco(), p.C("txtLatitud"));
  EXPECT_EQ(p.Texto("txtETc"), "");  // the latitude changed: the results of 12 S went
  p.Click("bLimpiar");
  EXPECT_EQ(p.Texto("txtLatitud"), "");
  EXPECT_EQ(p.Texto("txtRa"), "");
  // OptInicio was selected until now, so clearing also puts the stage back to the one the screen
  // opens with.
  EXPECT_TRUE(p.C<QRadioButton>("OptFin")->isChecked());
}

TEST(HargreavesVentana, TheCommaTypesThePointAndATextThatIsNoNumberIsRefusedNamingItsBox) {
  RegistroMensajes mensajes;
  Ventana<frmHargreaves> p("frmHargreaves");
  p.Poner("txtTmin", "18");
  auto* tmax = p.C<QLineEdit>("txtTmax");
  tmax->setFocus();
  // Real key events are needed here: the comma turns into a point while typing, which setText
  // would not trigger.
  QTest::keyClicks(tmax, "29,3");
  EXPECT_EQ(tmax->text(), "29.3");
  p.C<QComboBox>("cobKcFin")->setCurrentIndex(1);
  p.Click("bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  EXPECT_FALSE(p.Texto("txtETo").isEmpty());

  // A pasted "30,5" (or "1.234,5", "12abc") is no number: refused naming the
  // box, the focus on it with its text selected, nothing written.
  for (const char* malo : {"30,5", "1.234,5", "12abc"}) {
    mensajes.mensajes.clear();
    p.Poner("txtTmax", QString::fromLatin1(malo));
    p.Click("bCalcular");
    // ASSERT stops the test when the list is empty, before the next check reads its first element.
    ASSERT_EQ(mensajes.mensajes.size(), 1u) << malo;
    EXPECT_EQ(mensajes.mensajes[0].texto,
              QString::fromUtf8("Tmáxima: Valor no válido: escriba un número con punto decimal, por ejemplo 312.5"));
    EXPECT_EQ(Foco(), tmax) << malo;
    EXPECT_EQ(tmax->text(), QString::fromLatin1(malo));
    EXPECT_EQ(tmax->selectedText(), QString::fromLatin1(malo));
    for (const char* r : {"txtRa", "txtETo", "txtETc"}) EXPECT_EQ(p.Texto(r), "") << r;
  }
  // An empty box keeps the screen's own message.
  mensajes.mensajes.clear();
  p.Poner("txtTmax", "");
  p.Click("bCalcular");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  // Only the absence of the box prefix is checked, which tells the message for an empty box from
  // the one for a malformed number.
  EXPECT_FALSE(mensajes.mensajes[0].texto.startsWith(QString::fromUtf8("Tmáxima:")));
}

TEST(HargreavesVentana, ChangingAnInputClearsTheResultsAndTheReportShowsNoOldOne) {
  RegistroMensajes mensajes;
  Ventana<frmHargreaves> p("frmHargreaves");
  // Brings the screen to the known result of 4.39. It writes each input a change may have altered,
  // such as the 31 in txtTmax. A failed ASSERT leaves only this lambda, not the test, and needs it
  // to return void.
  auto calcular = [&] {
    p.Poner("txtTmin", "18");
    p.Poner("txtTmax", "30");
    p.C<QRadioButton>("OptFin")->click();
    p.C<QComboBox>("cobKcFin")->setCurrentIndex(1);
    p.Click("bCalcular");
    ASSERT_EQ(p.Texto("txtETo"), "4.39");
  };
  // A box, a list, an option, the month: each change clears Ra, ETo and ETc.
  const std::function<void()> cambios[] = {
      [&] { p.Poner("txtTmax", "31"); },
      [&] { p.C<QComboBox>("cobKcFin")->setCurrentIndex(2); },
      [&] { p.C<QComboBox>("cobMes")->setCurrentText("Marzo"); },
      [&] { p.C<QComboBox>("cobNS")->setCurrentText("S"); },
      [&] { p.C<QRadioButton>("optKcTabla")->click(); },
  };
  int i = 0;
  for (const auto& cambio : cambios) {
    // Undoes the earlier change before calculating. The mode must be estimated again, since in
    // typed mode the empty txtKcTabla would cause a refusal.
    p.C<QComboBox>("cobMes")->setCurrentText("Enero");
    p.C<QComboBox>("cobNS")->setCurrentText("N");
    p.C<QRadioButton>("optKcEstimado")->click();
    calcular();
    cambio();
    for (const char* r : {"txtRa", "txtETo", "txtETc"}) EXPECT_EQ(p.Texto(r), "") << r << " " << i;
    ++i;
  }
  // The last change has cleared the results and nothing was calculated since, so the report must
  // not contain the 4.39 obtained in each round.
  p.Click("bReporte");
  EXPECT_FALSE(CuerpoReporteActivo(p.w->windowTitle()).contains("4.39"));
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
}
