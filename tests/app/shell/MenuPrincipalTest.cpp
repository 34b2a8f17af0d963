/*
 * Drives the main window as a user would, triggering its real menu actions and clicking its
 * buttons, then checks which windows stand, what they show and which messages came up. The tests
 * share process-wide state: the one main window, the registry of screens with their saved state,
 * the calculator and the printer provider, so what one test opens or installs can reach the next.
 * Closed windows are deleted through posted events, and no event loop runs between steps, so the
 * tests flush DeferredDelete before they ask whether a window is gone.
 */
#include <QAction>
#include <QElapsedTimer>
#include <cstdio>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "app/plataforma/Impresion.h"
#include "app/shell/Catalogo.h"
#include "app/pantalla/RegistroPantallas.h"
#include "app/shell/frmCalculadora.h"
#include "app/shell/frmPadre.h"
#include "app/shell/frmPluvinora.h"

using namespace pluvi;
using pruebas::Buscar;

namespace {

// Searches the whole child tree by object name, so an action is found whichever menu holds it. The
// result is null when no descendant has that name.
QAction* Accion(QWidget* w, const char* nombre) { return w->findChild<QAction*>(nombre); }

// State kept in the registry under a key that belongs to no screen. It starts at 0, so reading 7
// back later shows that the same object was kept and not a fresh one made.
struct PantallaEstado : EstadoPantalla {
  int valor = 0;
};

}  // namespace

TEST(MenuPrincipal, CaptionButtonAndEveryMenuItem) {
  frmPluvinora* w = frmPluvinora::Mostrar();
  EXPECT_EQ(w->objectName(), "frmPluvinora");
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Pluvinora, software para cálculos hidrológicos y estadísticos "
                                                "aplicados a la hidrología"));
  auto* salir = Buscar<QPushButton>(w, "bsalir");
  ASSERT_NE(salir, nullptr);
  EXPECT_EQ(salir->text(), "&Salir");

  // The actions come in bar order and text() keeps the mnemonic's ampersand, so the comparison
  // below fixes the order, the number and the shortcut letters of the groups.
  const auto grupos = w->menuBar()->actions();
  QStringList textos;
  for (QAction* g : grupos) textos << g->text();
  EXPECT_EQ(textos, QStringList({QString::fromUtf8("Parámetros"), QString::fromUtf8("&Regresión"),
                                 "&Distribuciones", QString::fromUtf8("Curvas características"),
                                 QString::fromUtf8("Precipitación"), "Aforo", QString::fromUtf8("Caudales máximos"),
                                 QString::fromUtf8("Evapotranspiración"), "Ayuda"}));
  // Every group is reachable on the bar itself, none behind an overflow arrow.
  QApplication::processEvents();
  for (QAction* g : grupos) {
    // QRect::right() is the last pixel inside the rectangle: on a bar 800 wide a group ending at
    // 799 passes and one ending at 800 does not.
    const QRect r = w->menuBar()->actionGeometry(g);
    EXPECT_TRUE(r.isValid() && r.right() < w->menuBar()->width()) << g->text().toStdString();
  }
  ASSERT_NE(Accion(w, "mnuprecibell"), nullptr);
  EXPECT_EQ(Accion(w, "mnuprecibell")->text(),
            QString::fromUtf8("Cálculo de intensidad máxima con el criterio de  Frederich Bell"));
  EXPECT_EQ(Accion(w, "mayuacerca")->text(), "Acerca de Pluvinora 2");
  EXPECT_EQ(Accion(w, "mparasalir")->text(), "&Salir");
  EXPECT_TRUE(Accion(w, "mdistriraya1")->isSeparator());
}

TEST(MenuPrincipal, EveryScreenOpensOnceWithItsCaptionAndClosesToTheMenu) {
  pruebas::RegistroMensajes mensajes;
  frmPluvinora* w = frmPluvinora::Mostrar();
  int pantallas = 0;
  for (QAction* g : w->menuBar()->actions()) {
    for (QAction* a : g->menu()->actions()) {
      if (a->isSeparator()) continue;
      const QString nombre = a->objectName();
      // These three quit the program or open the help and the about box, which are not screens of
      // the catalogue.
      if (nombre == "mparasalir" || nombre == "mayuayu" || nombre == "mayuacerca") continue;
      a->trigger();
      QWidget* activa = nullptr;
      // The menu action does not say which screen it opened, so the catalogue is searched for one
      // with a window. With two open the later entry would win, so each pass must close its screen
      // before the next.
      for (const auto& e : CatalogoPantallas())
        if (RegistroPantallas::Instancia().Ventana(e.nombre)) activa = RegistroPantallas::Instancia().Ventana(e.nombre);
      ASSERT_NE(activa, nullptr) << nombre.toStdString();
      const EntradaCatalogo* e = BuscarPantalla(activa->objectName());
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(activa->windowTitle(), QString::fromUtf8(e->titulo));
      for (const char* b : {"bMenu", "bCalculadora", "bImprimir", "bReporte"})
        EXPECT_NE(Buscar<QPushButton>(activa, b), nullptr) << b;
      // A second trigger brings the same window to the front.
      a->trigger();
      // The registry must still hold the same pointer; a second window built for the screen would
      // differ.
      EXPECT_EQ(RegistroPantallas::Instancia().Ventana(activa->objectName()), activa);
      QTest::mouseClick(Buscar<QPushButton>(activa, "bMenu"), Qt::LeftButton);
      // Carries out the pending deletion now. From here on activa may dangle, which is why the
      // next check takes the name from the catalogue entry.
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_EQ(RegistroPantallas::Instancia().Ventana(e->nombre), nullptr);
      EXPECT_TRUE(frmPluvinora::Abierta() && frmPluvinora::Abierta()->isVisible());
      ++pantallas;
    }
  }
  // The count also guards against a loop that skips items: a screen added to the menu or taken
  // from it must change this number.
  EXPECT_EQ(pantallas, 40);
  EXPECT_TRUE(mensajes.mensajes.empty());
}

TEST(MenuPrincipal, StateOutlivesTheWindowAndTheCalculatorIsShared) {
  auto& reg = RegistroPantallas::Instancia();
  // Written before any screen opens and read again after one has been closed and deleted.
  reg.Estado<PantallaEstado>("pruebaEstado").valor = 7;
  Pantalla* p = reg.Mostrar("frmDisNormal");
  QTest::mouseClick(p->bCalculadora(), Qt::LeftButton);
  frmCalculadora* calc = frmCalculadora::Abierta();
  ASSERT_NE(calc, nullptr);
  Pantalla* q = reg.Mostrar("frmDisGumbel");
  QTest::mouseClick(q->bCalculadora(), Qt::LeftButton);
  // Asked for from a second screen, the calculator is the window the first one opened, and below
  // it must survive the closing of that first screen.
  EXPECT_EQ(frmCalculadora::Abierta(), calc);
  QTest::mouseClick(p->bMenu(), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(reg.Ventana("frmDisNormal"), nullptr);
  EXPECT_EQ(reg.Estado<PantallaEstado>("pruebaEstado").valor, 7);
  EXPECT_NE(frmCalculadora::Abierta(), nullptr);
  q->close();
  calc->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(MenuPrincipal, PrintGoesToTheInjectedPrinterOrSaysThereIsNone) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("pantalla.pdf");
  // Each call makes a new printer and hands over its ownership. The path is captured by value, so
  // the provider holds its own copy.
  FijarProveedorImpresora([pdf] {
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(pdf);
    return p;
  });
  Pantalla* p = RegistroPantallas::Instancia().Mostrar("frmParamEsta");
  QTest::mouseClick(p->bImprimir(), Qt::LeftButton);
  // A file that was not written has size 0, so this also fails when nothing was printed.
  EXPECT_GT(QFileInfo(pdf).size(), 1000);

  // Recording starts after the successful print and goes on through both failures, so the first
  // failure is message 0 and the second is message 1.
  pruebas::RegistroMensajes mensajes;
  FijarProveedorImpresora([] { return std::unique_ptr<QPrinter>(); });
  QTest::mouseClick(p->bImprimir(), Qt::LeftButton);
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_TRUE(mensajes.mensajes[0].texto.contains("impresora"));
  EXPECT_TRUE(p->isVisible());

  // A printer that cannot start the job (here a PDF in a folder that does not
  // exist): a message, and the screen stays as it was.
  FijarProveedorImpresora([] {
    auto q = std::make_unique<QPrinter>(QPrinter::HighResolution);
    q->setOutputFormat(QPrinter::PdfFormat);
    q->setOutputFileName("/nonexistent-pluvinora/pantalla.pdf");
    return q;
  });
  QTest::mouseClick(p->bImprimir(), Qt::LeftButton);
  ASSERT_EQ(mensajes.mensajes.size(), 2u);
  EXPECT_EQ(mensajes.mensajes[1].titulo, "Mensaje de error");
  EXPECT_TRUE(p->isVisible());
  // Takes the failing provider out again, so that it does not stay for later tests.
  FijarProveedorImpresora({});
  p->close();
}

TEST(MenuPrincipal, HelpOpensTheShippedDocumentAboutBoxClosesToMenu) {
  pruebas::RegistroMensajes mensajes;
  frmPluvinora* w = frmPluvinora::Mostrar();
  Accion(w, "mayuayu")->trigger();
  EXPECT_TRUE(mensajes.mensajes.empty());
  QWidget* ayuda = nullptr;
  // The list also holds hidden windows and closed ones not yet deleted, hence the visibility check
  // beside the name.
  for (QWidget* t : QApplication::topLevelWidgets())
    if (t->objectName() == "frmAyuda" && t->isVisible()) ayuda = t;
  ASSERT_NE(ayuda, nullptr);
  ayuda->close();

  const QByteArray original = qgetenv("PLUVINORA_DATOS");
  qputenv("PLUVINORA_DATOS", "/nonexistent-pluvinora");
  Accion(w, "mayuayu")->trigger();
  // Restored before the assertions, since a failed ASSERT leaves the test at once and would keep
  // the false folder for those that follow.
  qputenv("PLUVINORA_DATOS", original);
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].titulo, "Mensaje de error");

  Accion(w, "mayuacerca")->trigger();
  QWidget* acerca = nullptr;
  for (QWidget* t : QApplication::topLevelWidgets())
    if (t->objectName() == "frmacerc" && t->isVisible()) acerca = t;
  ASSERT_NE(acerca, nullptr);
  EXPECT_EQ(acerca->windowTitle(), "Acerca de Pluvinora para Windows");
  QTest::mouseClick(Buscar<QPushButton>(acerca, "bsalir"), Qt::LeftButton);
  EXPECT_FALSE(acerca->isVisible());
}

TEST(MenuPrincipal, F1InAnyWindowOpensTheHelp) {
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // windows closed before
  pruebas::RegistroMensajes mensajes;
  frmPluvinora* w = frmPluvinora::Mostrar();
  Accion(w, "mayuacerca")->trigger();
  QWidget* acerca = nullptr;
  for (QWidget* t : QApplication::topLevelWidgets())
    if (t->objectName() == "frmacerc" && t->isVisible()) acerca = t;
  ASSERT_NE(acerca, nullptr);
  // All three windows are open before the first key press, and each is closed at the end of its
  // own pass.
  QWidget* ventanas[] = {acerca, frmCalculadora::Mostrar(), frmPadre::Mostrar()};
  for (QWidget* v : ventanas) {
    v->activateWindow();
    // activateWindow only asks the window system for activation; the key is sent once it has been
    // granted.
    ASSERT_TRUE(QTest::qWaitForWindowActive(v));
    QTest::keyClick(v, Qt::Key_F1);
    QWidget* ayuda = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->objectName() == "frmAyuda" && t->isVisible()) ayuda = t;
    ASSERT_NE(ayuda, nullptr) << v->objectName().toStdString();
    // Closed in each pass, so that a visible help window in the next one can only come from that
    // window's own F1.
    ayuda->close();
    v->close();
  }
  EXPECT_TRUE(mensajes.mensajes.empty());
}

TEST(MenuPrincipal, ClosingTheMainWindowLeavesTheScreensOpen) {
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  frmPluvinora* w = frmPluvinora::Mostrar();
  Pantalla* p = RegistroPantallas::Instancia().Mostrar("frmDisGumbel");
  // Becomes null when the window is destroyed, which the plain pointer w cannot tell.
  QPointer<frmPluvinora> principal(w);
  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(principal.isNull());
  ASSERT_EQ(RegistroPantallas::Instancia().Ventana("frmDisGumbel"), p);
  EXPECT_TRUE(p->isVisible());
  // No main window exists at this point, so the screen's menu button has to build a new one.
  QTest::mouseClick(p->bMenu(), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  frmPluvinora* otra = frmPluvinora::Abierta();
  ASSERT_NE(otra, nullptr);
  EXPECT_TRUE(otra->isVisible());
  auto* salir = Buscar<QPushButton>(otra, "bsalir");
  ASSERT_NE(salir, nullptr);
  // The button's colour (red 75, green 115, blue 166) is set again.
  EXPECT_EQ(salir->palette().color(QPalette::Button), QColor(75, 115, 166));
}

TEST(MenuPrincipal, SalirEndsTheLoopWithStatusZeroWhateverIsOpen) {
  frmPluvinora* w = frmPluvinora::Mostrar();
  RegistroPantallas::Instancia().Mostrar("frmDisNormal");
  bool cerrada = false;
  // Emitted while the screen is being deleted, so the flag stays false if leaving the loop leaves
  // the screen alone.
  QObject::connect(RegistroPantallas::Instancia().Ventana("frmDisNormal"), &QObject::destroyed,
                   [&] { cerrada = true; });
  // The click has to come from inside the running loop, because a quit asked for before exec() has
  // no effect; a zero timer fires once the loop turns.
  QTimer::singleShot(0, [w] { QTest::mouseClick(Buscar<QPushButton>(w, "bsalir"), Qt::LeftButton); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(cerrada);  // no close handling ran
  RegistroPantallas::Instancia().Reiniciar();
}

// Not a timed test: run with --gtest_also_run_disabled_tests to print how long
// the main window takes to build and show.
TEST(MenuPrincipal, DISABLED_TiempoDeApertura) {
  // An open window would make Mostrar skip the building that is to be timed, so it is closed and
  // deleted first.
  if (frmPluvinora* w = frmPluvinora::Abierta()) {
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QElapsedTimer t;
  t.start();
  frmPluvinora* w = frmPluvinora::Mostrar();
  // Handles the first layout and paint events, so that they count in the printed time.
  QApplication::processEvents();
  std::printf("ventana principal: %lld ms\n", static_cast<long long>(t.elapsed()));
  EXPECT_TRUE(w->isVisible());
}
