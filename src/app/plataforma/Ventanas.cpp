/*
 * Clears only the minimised bit, so a maximised window comes back maximised, then raises it.
 */
#include "app/plataforma/Ventanas.h"

#include <QWidget>

namespace pluvi {

void TraerAlFrente(QWidget* ventana) {
  if (ventana->isMinimized()) ventana->setWindowState(ventana->windowState() & ~Qt::WindowMinimized);
  ventana->show();
  ventana->raise();
  ventana->activateWindow();
}

}  // namespace pluvi
