#include "Ventanas.h"

#include <QWidget>
#include "plataforma/Ventanas.h"

namespace pluvi {

void TraerAlFrente(QWidget* ventana) {
  if (ventana->isMinimized()) ventana->setWindowState(ventana->windowState() & ~Qt::WindowMinimized);
  TraerAlFrente(ventana);
}

}  // namespace pluvi
