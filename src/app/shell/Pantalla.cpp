/*
 * Builds the frame shared by the calculation screens: an empty area for the screen's own controls
 * above a row of calculator, print, report and menu buttons, with F1 for help. The window name
 * passed in serves as object name and as catalogue key for the title. The buttons lead to the
 * other windows through their static Mostrar functions.
 */
#include "Pantalla.h"

#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>

#include "Catalogo.h"
#include "Ayuda.h"
#include "frmCalculadora.h"
#include "frmPadre.h"
#include "frmPluvinora.h"
#include "plataforma/Iconos.h"
#include "plataforma/Impresion.h"

namespace pluvi {

Pantalla::Pantalla(const QString& nombre, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(nombre);
  setAttribute(Qt::WA_DeleteOnClose);
  // A name missing from the catalogue is tolerated: the window opens without a title.
  if (const EntradaCatalogo* e = BuscarPantalla(nombre)) setWindowTitle(QString::fromUtf8(e->titulo));

  auto* capa = new QVBoxLayout(this);
  zona_ = new QWidget(this);
  zona_->setObjectName("zona");
  // Stretch 1 gives the spare height to the work area; the button row keeps its own.
  capa->addWidget(zona_, 1);
  filaBotones_ = new QWidget(this);
  auto* fila = new QHBoxLayout(filaBotones_);
  fila->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(filaBotones_);

  auto boton = [&](const char* nombreBoton, const QString& texto, const QString& ayuda,
                   const char* icono) {
    auto* b = new QPushButton(IconoDibujado(icono), texto, filaBotones_);
    b->setObjectName(nombreBoton);
    b->setToolTip(ayuda);
    b->setAutoDefault(false);
    fila->addWidget(b);
    return b;
  };
  // Added before the buttons, the stretch pushes them to the right edge.
  fila->addStretch(1);
  bCalculadora_ = boton("bCalculadora", QString(), QStringLiteral("Calculadora"), "calculadora");
  bImprimir_ = boton("bImprimir", QStringLiteral("&Imprimir"), QStringLiteral("Imprimir pantalla"), "imprimir");
  bReporte_ = boton("bReporte", QStringLiteral("&Reporte"), QStringLiteral("Generar reporte"), "reporte");
  bMenu_ = boton("bMenu", QStringLiteral("&Menú Principal"), QStringLiteral("Retornar menú principal"), "menu");

  connect(bMenu_, &QPushButton::clicked, this, &Pantalla::MenuPrincipal);
  connect(bCalculadora_, &QPushButton::clicked, this, &Pantalla::MostrarCalculadora);
  connect(bImprimir_, &QPushButton::clicked, this, &Pantalla::ImprimirPantalla);
  connect(bReporte_, &QPushButton::clicked, this, &Pantalla::GenerarReporte);

  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(f1, &QShortcut::activated, this, [] { MostrarAyuda(); });
}

void Pantalla::Reporte() {}

void Pantalla::MenuPrincipal() {
  close();  // WA_DeleteOnClose: the window and its controls go; the state stays
  frmPluvinora::Mostrar();
}

void Pantalla::MostrarCalculadora() { frmCalculadora::Mostrar(); }

void Pantalla::ImprimirPantalla() { ImprimirImagenVentana(this); }

// The report window is shown first, so it is already open when Reporte starts writing.
void Pantalla::GenerarReporte() {
  frmPadre::Mostrar();
  Reporte();
}

}  // namespace pluvi
