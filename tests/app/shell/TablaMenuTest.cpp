/*
 * Checks the main window's menu bar against one hand-written table, which is the single source of
 * expected values for both tests. The first test flattens the live menus into a list and compares
 * it with the table, so order, names and captions must all agree. The second walks the same table,
 * triggers the items that have a screen, and checks the window that appears before returning
 * through its menu button. Screens are taken one at a time, each being dismissed before the next
 * row is triggered.
 */
#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "app/pantalla/RegistroPantallas.h"
#include "app/shell/frmPluvinora.h"

using namespace pluvi;
using pruebas::Buscar;

namespace {

// The menu bar in order: item name, caption ("-" for a separator, a group's
// caption for a top-level menu) and, for an item that shows a screen, the
// screen's name and its caption.
struct FilaMenu {
  // Compared with the action's objectName and also used to find the action, so it must match
  // exactly, including case. It is converted as Latin-1, which suits plain ASCII names.
  const char* nombre;
  // Converted as UTF-8 because captions carry accents. The access-key ampersand is part of the
  // compared text, so "&Salir" and "Salir" would differ.
  const char* texto;
  // Key under which RegistroPantallas is asked for the window. Groups, separators and items that
  // open no catalogue screen leave it blank, and the second test passes over them.
  const char* pantalla;
  // Compared with the window title, so it is read only for rows that name a screen.
  const char* titulo;
};

// Row order is significant: a group's row comes first, followed by its items and separators from
// top to bottom, then the next group. A new menu item needs its row at the matching position, and
// one that opens a screen also changes the total expected at the end of the second test.
const FilaMenu kTabla[] = {
    {"mpara", "Parámetros", "", ""},
    {"mparanoagru", "Datos no agrupados", "frmParamEsta", "Cálculo de parámetros estadísticos, comunes y con momentos lineales"},
    {"mparaagru", "Datos agrupados", "frmParEstAgru", "Cálculo de parámetros estadísticos agrupando datos"},
    {"mpararaya1", "-", "", ""},
    {"mparadistri", "Distribución de frecuencia", "frmDistriFre", "Cálculo de la distribución de frecuencia de una muestra"},
    {"mpararaya2", "-", "", ""},
    {"mparasalir", "&Salir", "", ""},
    {"mregre", "&Regresión", "", ""},
    {"mnuregreLineal", "Regresión &lineal", "frmRegreLineal", "Cálculos con ecuaciones de regresión lineal simple, admite valores negativos o 0"},
    {"mregresimple", "Regresión &simple", "frmEjRegSimple", "Cálculos con ecuaciones de Regresión Simple"},
    {"mraya1regre", "-", "", ""},
    {"mregremulti2", "Regresión múltiple &2 var. independientes", "frmRegMul2Var", "Cálculos con ecuaciones de Regresión Múltiple, con 2 variables independientes"},
    {"mregremul3", "Regresión múltiple &3 var. independientes", "frmRegMul3Var", "Cálculos con ecuaciones de regresión múltiple, con 3 variables independientes"},
    {"mraya2regre", "-", "", ""},
    {"mregrepoli2", "Regresión &polinomial 2° grado", "frmRegPoli2Gra", "Cálculos con ecuaciones de regresión polinomial de 2° grado"},
    {"mregrepoli3", "Regresión polinomial 3° &grado", "frmRegPoli3Gra", "Cálculos con ecuaciones de regresión polinomial de 3er grado"},
    {"mraya3regre", "-", "", ""},
    {"mnuregrear", "Modelo autorregresivo AR(1) o Markoviano de orden 1", "frmAutoregresivo", "Generación estocástica de series anuales con modelo Autoregresivo de Primer Orden AR(1)"},
    {"mnuregreautotrans", "Modelo autorregresivo AR(1) con transformación", "frmAutoregTrans", "Generación estocástica de series anuales con modelo Autoregresivo de Primer Orden AR(1), con transformación logaritmica"},
    {"mdistri", "&Distribuciones", "", ""},
    {"mdistrinormal", "&Normal", "frmDisNormal", "Ajuste de una serie de datos a la distribución Normal"},
    {"mdistriraya1", "-", "", ""},
    {"mdistrinlog2para", "LogNormal 2 parámetros", "frmDisLogNormal2", "Ajuste de una serie de datos a la distribución log-Normal de 2 parámetros"},
    {"mdistrilog3", "LogNormal 3 parámetros", "frmDisLogNormal3", "Ajuste de una serie de datos a la distribución log-Normal de 3 parámetros"},
    {"mdistriraya2", "-", "", ""},
    {"mdistrgam2", "Gamma 2 parámetros", "frmDisGamma2par", "Ajuste de una serie de datos a la distribución Gamma de 2 parámetros"},
    {"mdistrigam3", "Gamma 3 parámetros", "frmDisGamma3par", "Ajuste de una serie de datos a la distribución Gamma de 3 parámetros"},
    {"mdistriraya3", "-", "", ""},
    {"mdistrilogPearson", "LogPearson tipo III", "frmDisLogPearson3", "Ajuste de una serie de datos a la distribución log-Pearson tipo III"},
    {"mdistriraya4", "-", "", ""},
    {"mdistriGumbel", "Gumbel", "frmDisGumbel", "Ajuste de una serie de datos a la distribución Gumbel"},
    {"mdistrilogGumbel", "LogGumbel", "frmDisLogGumbel", "Ajuste de una serie de datos a la distribución log-Gumbel o distribución de Fréchet"},
    {"mcurvaca", "Curvas características", "", ""},
    {"mcurvacavaresta", "Curva de variación estacional", "frmVariacionEsta", "Curva de variación estacional"},
    {"mcurvacadura", "Curva de duración", "frmCurvaDuracion", "Análisis de frecuencia de caudales, a través de la curva de duración"},
    {"mpreci", "Precipitación", "", ""},
    {"mprecitormen", "Análisis tormenta", "frmAnalisisTor", "Análisis de una tormenta y cálculo de la intensidad maxima"},
    {"mpreciraya1", "-", "", ""},
    {"mnupreciintmax", "Cálculo intensidad máxima", "frmIntensidadMax", "Cálculo de la intensidad máxima de diseño para una duración y período de retorno dado"},
    {"mnupreintdyck", "Cálculo de intensidad máxima con el criterio de Grobe, conocido como de Dyck y Peschke", "frmDyckPeschkeImax", "Calcular la ecuación de Imáx a partir de datos máx diarios utilizando el criterio de Grobe, conocido como de Dyck y Peschke"},
    {"mnuprecibell", "Cálculo de intensidad máxima con el criterio de  Frederich Bell", "frmBell", "Calcular la ecuación de Imáx a partir de datos de P máx diarios utilizando el criterio de Frederich Bell"},
    {"mpreciraya2", "-", "", ""},
    {"mpreciprom", "Promedio aritmético", "frmPromArit", "Cálculo de la precipitación promedio por el método del promedio aritmético"},
    {"mprepoligono", "Polígono de Thiessen", "frmThiessen", "Cálculo de la precipitación promedio por el método de Thiessen"},
    {"mpreisoyeta", "Isoyetas", "frmIsoyeta", "Cálculo de la precipitación promedio por el método de las isoyetas"},
    {"maforo", "Aforo", "", ""},
    {"maforocorren", "Correntómetro", "frmAforoCorren", "Aforo con correntómetro o molinete"},
    {"mmaxi", "Caudales máximos", "", ""},
    {"mmaxeraci", "Racional", "frmQmaxRacional", "Cálculo del caudal máximo utilizando el método Racional"},
    {"mmaxiradyck", "Racional con Dyck y Peschke", "frmQmaxRacDyckPeschke", "Cálculo del caudal máximo utilizando el método racional con Dyck y Peschke"},
    {"mmaxempraya2", "-", "", ""},
    {"mmaxemmacmath", "Mac Math", "frmQmaxMacMath", "Cálculo del caudal máximo utilizando el método de Mac Math"},
    {"mmaximathdyck", "Mac Math con Dyck y Peschke", "frmQmaxMacMathDyckPeschke", "Cálculo del caudal máximo utilizando el método de Mac Math con Dyck y Peschke"},
    {"mmaxempraya1", "-", "", ""},
    {"mmaxestgumbel", "Gumbel", "frmQmaxGumbel", "Cálculo de caudal de diseño utilizando la distribución Gumbel"},
    {"maxestnash", "Nash", "frmQmaxNash", "Cálculo del caudal de diseño utilizando el método estadístico propuesto por Nash"},
    {"mevapo", "Evapotranspiración", "", ""},
    {"mevthorn", "Thornthwaite", "frmThornthwaite", "Cálculo de la evapotranspiración potencial por el método de Thornthwaite"},
    {"mevablaney", "Blaney-Criddle", "frmBlaneyCriddle", "Cálculo de la evapotranspiración potencial por el método de Blaney_Criddle modificado por la FAO"},
    {"mevapenman", "Penman", "frmPenman", "Cálculo de la evapotranspiración potencial por el método de Penman modificado por la FAO"},
    {"mevaHargreaves", "Hargreaves", "frmHargreaves", "Cálculo de la evapotranspiración potencial por el método de Hargreaves"},
    {"mEvaraya1", "-", "", ""},
    {"mevabalance", "Balance hídrico", "frmBalanceHidro", "Cálculo del balance hídrico por el método de Thornthwaite"},
    {"mayuda", "Ayuda", "", ""},
    {"mayuayu", "Ayuda", "", ""},
    {"mayuraya1", "-", "", ""},
    {"mayuacerca", "Acerca de Pluvinora 2", "", ""},
};

// Tells whether a row is a top-level menu by looking for its name among the bar's own actions.
// Items inside the menus are not searched, so "mpara" gives true and "mparasalir" gives false.
bool EsGrupo(const FilaMenu& f, const QMenuBar* barra) {
  for (QAction* g : barra->actions())
    if (g->objectName() == QLatin1String(f.nombre)) return true;
  return false;
}

}  // namespace

// Builds two lists of "name caption" strings and compares them whole, so a missing, extra, renamed
// or moved item fails the test.
TEST(TablaMenu, EveryItemInOrderWithItsNameAndText) {
  frmPluvinora* w = frmPluvinora::Mostrar();
  QStringList esperado, real;
  for (const FilaMenu& f : kTabla)
    esperado << QString::fromLatin1(f.nombre) + " " + QString::fromUtf8(f.texto);
  for (QAction* g : w->menuBar()->actions()) {
    real << g->objectName() + " " + g->text();
    // Goes one level down, right after adding the group itself, which reproduces the table's
    // order. Each top-level action must own a menu, since the pointer is used directly. A
    // separator is written as "-" whatever its text, so the first one gives "mpararaya1 -".
    for (QAction* a : g->menu()->actions())
      real << a->objectName() + " " + (a->isSeparator() ? QStringLiteral("-") : a->text());
  }
  EXPECT_EQ(real, esperado);
}

// Opens each screen through its menu action rather than directly, so the link between item and
// screen is tested too. An ASSERT ends the whole test at the first missing action, window or
// button, while an EXPECT records the mismatch and goes on.
TEST(TablaMenu, EachItemShowsItsScreenWithCaptionAndCommonButtons) {
  // Created before the main window is shown and kept to the end, so its list can be checked once
  // after all the screens have been visited.
  pruebas::RegistroMensajes mensajes;
  frmPluvinora* w = frmPluvinora::Mostrar();
  int pantallas = 0;
  for (const FilaMenu& f : kTabla) {
    if (!*f.pantalla) continue;
    // A row that names a screen has to be an item inside a menu, never a top-level entry of the
    // bar.
    ASSERT_FALSE(EsGrupo(f, w->menuBar()));
    // The search is recursive, so the action is found whichever menu holds it.
    QAction* a = w->findChild<QAction*>(f.nombre);
    ASSERT_NE(a, nullptr) << f.nombre;
    a->trigger();
    // Looked up straight after the trigger with no event processing in between, so the window must
    // already be registered when trigger() returns.
    Pantalla* p = RegistroPantallas::Instancia().Ventana(QString::fromLatin1(f.pantalla));
    ASSERT_NE(p, nullptr) << f.nombre;
    EXPECT_TRUE(p->isVisible()) << f.pantalla;
    EXPECT_EQ(p->windowTitle(), QString::fromUtf8(f.titulo)) << f.pantalla;
    struct Boton {
      const char* nombre;
      const char* texto;
      const char* ayuda;
    } botones[] = {{"bMenu", "&Men\u00fa Principal", "Retornar men\u00fa principal"},
                   {"bCalculadora", "", "Calculadora"},
                   {"bImprimir", "&Imprimir", "Imprimir pantalla"},
                   {"bReporte", "&Reporte", "Generar reporte"}};
    for (const Boton& b : botones) {
      auto* boton = Buscar<QPushButton>(p, b.nombre);
      ASSERT_NE(boton, nullptr) << f.pantalla << " " << b.nombre;
      EXPECT_EQ(boton->text(), QString::fromUtf8(b.texto)) << f.pantalla << " " << b.nombre;
      EXPECT_EQ(boton->toolTip(), QString::fromUtf8(b.ayuda)) << f.pantalla << " " << b.nombre;
      EXPECT_TRUE(boton->isEnabled());
    }
    // Leaves the screen as a user would, with a real click on its menu button. After this p may no
    // longer be valid and must not be used.
    QTest::mouseClick(Buscar<QPushButton>(p, "bMenu"), Qt::LeftButton);
    // Carries out deletions queued with deleteLater now, because no event loop runs between rows
    // to do it. Without this, such objects would still exist while the next screen is opened and
    // checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ++pantallas;
  }
  // Guards against rows silently skipped for lack of a screen name. The first group, for example,
  // has seven rows but adds only three to the count: "mparanoagru", "mparaagru" and "mparadistri".
  EXPECT_EQ(pantallas, 40);
  // Opening and leaving all the screens with no data entered must record no message.
  EXPECT_TRUE(mensajes.mensajes.empty());
}
