/*
 * Builds the program's main window from one table of menu rows, so a new entry needs only a row
 * there and, if it opens a screen, the name that screen is registered under. The constructor walks
 * the table once and connects each action to the screen registry, the help, the about box or the
 * exit. Callers get the window through static functions that share a single guarded pointer. That
 * pointer empties itself when the closed window is destroyed, and the next request builds a new
 * one.
 */
#include "app/shell/frmPluvinora.h"

#include <QApplication>
#include <algorithm>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

#include "app/shell/Ayuda.h"
#include "app/pantalla/RegistroPantallas.h"
#include "app/shell/frmacerc.h"
#include "app/plataforma/Iconos.h"
#include "app/plataforma/Twips.h"
#include "app/plataforma/Ventanas.h"

namespace pluvi {
namespace {

// The kind decides what the constructor makes of a row: Grupo starts a menu, Separador draws a
// line, and the rest become actions that differ in what a click runs.
enum class Item { Grupo, Separador, Pantalla, Salir, Ayuda, AcercaDe };

struct EntradaMenu {
  const char* nombre;
  // Read as UTF-8, since the labels carry accents. An ampersand marks the access key, as in
  // "&Salir"; the "-" of a separator row is never shown.
  const char* texto;
  Item tipo;
  // The key handed to the screen registry. Only Pantalla rows use it; the others leave it empty.
  const char* pantalla;
};

// The menu bar, top to bottom and left to right.
const EntradaMenu kMenu[] = {
    {"mpara", "Parámetros", Item::Grupo, ""},
    {"mparanoagru", "Datos no agrupados", Item::Pantalla, "frmParamEsta"},
    {"mparaagru", "Datos agrupados", Item::Pantalla, "frmParEstAgru"},
    {"mpararaya1", "-", Item::Separador, ""},
    {"mparadistri", "Distribución de frecuencia", Item::Pantalla, "frmDistriFre"},
    {"mpararaya2", "-", Item::Separador, ""},
    {"mparasalir", "&Salir", Item::Salir, ""},
    {"mregre", "&Regresión", Item::Grupo, ""},
    {"mnuregreLineal", "Regresión &lineal", Item::Pantalla, "frmRegreLineal"},
    {"mregresimple", "Regresión &simple", Item::Pantalla, "frmEjRegSimple"},
    {"mraya1regre", "-", Item::Separador, ""},
    {"mregremulti2", "Regresión múltiple &2 var. independientes", Item::Pantalla, "frmRegMul2Var"},
    {"mregremul3", "Regresión múltiple &3 var. independientes", Item::Pantalla, "frmRegMul3Var"},
    {"mraya2regre", "-", Item::Separador, ""},
    {"mregrepoli2", "Regresión &polinomial 2° grado", Item::Pantalla, "frmRegPoli2Gra"},
    {"mregrepoli3", "Regresión polinomial 3° &grado", Item::Pantalla, "frmRegPoli3Gra"},
    {"mraya3regre", "-", Item::Separador, ""},
    {"mnuregrear", "Modelo autorregresivo AR(1) o Markoviano de orden 1", Item::Pantalla, "frmAutoregresivo"},
    {"mnuregreautotrans", "Modelo autorregresivo AR(1) con transformación", Item::Pantalla, "frmAutoregTrans"},
    {"mdistri", "&Distribuciones", Item::Grupo, ""},
    {"mdistrinormal", "&Normal", Item::Pantalla, "frmDisNormal"},
    {"mdistriraya1", "-", Item::Separador, ""},
    {"mdistrinlog2para", "LogNormal 2 parámetros", Item::Pantalla, "frmDisLogNormal2"},
    {"mdistrilog3", "LogNormal 3 parámetros", Item::Pantalla, "frmDisLogNormal3"},
    {"mdistriraya2", "-", Item::Separador, ""},
    {"mdistrgam2", "Gamma 2 parámetros", Item::Pantalla, "frmDisGamma2par"},
    {"mdistrigam3", "Gamma 3 parámetros", Item::Pantalla, "frmDisGamma3par"},
    {"mdistriraya3", "-", Item::Separador, ""},
    {"mdistrilogPearson", "LogPearson tipo III", Item::Pantalla, "frmDisLogPearson3"},
    {"mdistriraya4", "-", Item::Separador, ""},
    {"mdistriGumbel", "Gumbel", Item::Pantalla, "frmDisGumbel"},
    {"mdistrilogGumbel", "LogGumbel", Item::Pantalla, "frmDisLogGumbel"},
    {"mcurvaca", "Curvas características", Item::Grupo, ""},
    {"mcurvacavaresta", "Curva de variación estacional", Item::Pantalla, "frmVariacionEsta"},
    {"mcurvacadura", "Curva de duración", Item::Pantalla, "frmCurvaDuracion"},
    {"mpreci", "Precipitación", Item::Grupo, ""},
    {"mprecitormen", "Análisis tormenta", Item::Pantalla, "frmAnalisisTor"},
    {"mpreciraya1", "-", Item::Separador, ""},
    {"mnupreciintmax", "Cálculo intensidad máxima", Item::Pantalla, "frmIntensidadMax"},
    {"mnupreintdyck", "Cálculo de intensidad máxima con el criterio de Grobe, conocido como de Dyck y Peschke", Item::Pantalla, "frmDyckPeschkeImax"},
    {"mnuprecibell", "Cálculo de intensidad máxima con el criterio de  Frederich Bell", Item::Pantalla, "frmBell"},
    {"mpreciraya2", "-", Item::Separador, ""},
    {"mpreciprom", "Promedio aritmético", Item::Pantalla, "frmPromArit"},
    {"mprepoligono", "Polígono de Thiessen", Item::Pantalla, "frmThiessen"},
    {"mpreisoyeta", "Isoyetas", Item::Pantalla, "frmIsoyeta"},
    {"maforo", "Aforo", Item::Grupo, ""},
    {"maforocorren", "Correntómetro", Item::Pantalla, "frmAforoCorren"},
    {"mmaxi", "Caudales máximos", Item::Grupo, ""},
    {"mmaxeraci", "Racional", Item::Pantalla, "frmQmaxRacional"},
    {"mmaxiradyck", "Racional con Dyck y Peschke", Item::Pantalla, "frmQmaxRacDyckPeschke"},
    {"mmaxempraya2", "-", Item::Separador, ""},
    {"mmaxemmacmath", "Mac Math", Item::Pantalla, "frmQmaxMacMath"},
    {"mmaximathdyck", "Mac Math con Dyck y Peschke", Item::Pantalla, "frmQmaxMacMathDyckPeschke"},
    {"mmaxempraya1", "-", Item::Separador, ""},
    {"mmaxestgumbel", "Gumbel", Item::Pantalla, "frmQmaxGumbel"},
    {"maxestnash", "Nash", Item::Pantalla, "frmQmaxNash"},
    {"mevapo", "Evapotranspiración", Item::Grupo, ""},
    {"mevthorn", "Thornthwaite", Item::Pantalla, "frmThornthwaite"},
    {"mevablaney", "Blaney-Criddle", Item::Pantalla, "frmBlaneyCriddle"},
    {"mevapenman", "Penman", Item::Pantalla, "frmPenman"},
    {"mevaHargreaves", "Hargreaves", Item::Pantalla, "frmHargreaves"},
    {"mEvaraya1", "-", Item::Separador, ""},
    {"mevabalance", "Balance hídrico", Item::Pantalla, "frmBalanceHidro"},
    {"mayuda", "Ayuda", Item::Grupo, ""},
    {"mayuayu", "Ayuda", Item::Ayuda, ""},
    {"mayuraya1", "-", Item::Separador, ""},
    {"mayuacerca", "Acerca de Pluvinora 2", Item::AcercaDe, ""},
};

// Callers take this by reference, because a copy of the pointer would lose the window assigned to
// it.
QPointer<frmPluvinora>& Instancia() {
  static QPointer<frmPluvinora> w;
  return w;
}

}  // namespace

frmPluvinora::frmPluvinora() : QMainWindow(nullptr) {
  setObjectName("frmPluvinora");
  // Closing the window also deletes it, so it must be created with new and no caller may delete it
  // or keep its pointer past the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral(
      "Pluvinora, software para cálculos hidrológicos y estadísticos aplicados a la hidrología"));
  setWindowIcon(IconoDibujado("pluvinora"));

  auto* fondo = new QWidget(this);
  fondo->setObjectName("fondo");
  setCentralWidget(fondo);
  // A plain child widget doesn't paint its own background; without this the picture set in the
  // palette below would not be drawn.
  fondo->setAutoFillBackground(true);

  // The button belongs to the background widget and sits in no layout, so its position is fixed
  // from that widget's top left corner.
  bsalir_ = new QPushButton(IconoDibujado("salir"), QStringLiteral("&Salir"), fondo);
  bsalir_->setObjectName("bsalir");
  bsalir_->setGeometry(TwipsAPixeles(9720, this), TwipsAPixeles(6120, this), TwipsAPixeles(1215, this),
                       TwipsAPixeles(855, this));
  connect(bsalir_, &QPushButton::clicked, this, &frmPluvinora::Salir);

  // The menu that receives the rows being read. It is null until the first Grupo row, so the table
  // must begin with one.
  QMenu* grupo = nullptr;
  // Order in the table is the only link between a row and its menu: "mpara" opens one, the six
  // rows down to "mparasalir" go into it, and "mregre" starts the next.
  for (const EntradaMenu& e : kMenu) {
    const QString texto = QString::fromUtf8(e.texto);
    if (e.tipo == Item::Grupo) {
      grupo = menuBar()->addMenu(texto);
      grupo->setObjectName(e.nombre);
      // The menu and the action that shows it in the bar are separate objects, so both get the
      // name and a search for either type finds it.
      grupo->menuAction()->setObjectName(e.nombre);
      continue;
    }
    QAction* a = e.tipo == Item::Separador ? grupo->addSeparator() : grupo->addAction(texto);
    a->setObjectName(e.nombre);
    switch (e.tipo) {
      case Item::Pantalla: {
        // The click comes long after the loop has ended, so the handler keeps its own copy of this
        // string.
        const QString pantalla = QString::fromLatin1(e.pantalla);
        connect(a, &QAction::triggered, this, [pantalla] { RegistroPantallas::Instancia().Mostrar(pantalla); });
        break;
      }
      case Item::Salir:
        connect(a, &QAction::triggered, this, &frmPluvinora::Salir);
        break;
      case Item::Ayuda:
        connect(a, &QAction::triggered, this, [] { MostrarAyuda(); });
        break;
      case Item::AcercaDe:
        connect(a, &QAction::triggered, this, [] { frmacerc::Mostrar(); });
        break;
      // Separators end here, with nothing to connect; groups have already left through the
      // continue above.
      default:
        break;
    }
  }
  // The client area keeps its designed size, widened where the menu bar
  // would otherwise hide its last groups behind an overflow arrow.
  const int ancho = std::max(TwipsAPixeles(11880, this), menuBar()->sizeHint().width());
  const int alto = TwipsAPixeles(8310, this);
  // The picture is requested at no less than 800 by 600 because a brush repeats when smaller than
  // its area. At 96 dots per inch, 11880 by 8310 twips give 792 by 554 pixels, so one copy covers
  // it and the surplus is cut at the right and bottom.
  QPalette pal = fondo->palette();
  pal.setBrush(QPalette::Window, QBrush(FondoPrincipal(QSize(std::max(ancho, 800), std::max(alto, 600)))));
  fondo->setPalette(pal);
  fondo->setFixedSize(ancho, alto);

  move(TwipsAPixeles(120, this), TwipsAPixeles(750, this));
  Cargar();
}

// Runs last in the constructor, and needs the button to exist already.
void frmPluvinora::Cargar() {
  bsalir_->setStyleSheet(QStringLiteral("background-color: rgb(75, 115, 166);"));
}

// Repeated calls bring the same window forward; menus and handlers are built only when there is
// none.
frmPluvinora* frmPluvinora::Mostrar() {
  auto& w = Instancia();
  if (!w) w = new frmPluvinora();
  TraerAlFrente(w);
  return w;
}

// Null before the first Mostrar and again once a closed window has been destroyed. Unlike Mostrar,
// it never creates one.
frmPluvinora* frmPluvinora::Abierta() { return Instancia().data(); }

// Reached from both the button and the menu entry. It tells the event loop to return 0 and then
// comes back to its caller, so it does not itself delete the window, as closing it does.
void frmPluvinora::Salir() {
  // Ends the run at once: no window's close handling runs.
  QCoreApplication::exit(0);
}

}  // namespace pluvi
