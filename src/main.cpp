#include <QApplication>

#include "plataforma/Traducciones.h"
#include "shell/frmPluvinora.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Pluvinora"));
  QApplication::setOrganizationName(QStringLiteral("Pluvinora"));
  // Qt's own dialogs, buttons and menus in Spanish.
  pluvi::CargarTraduccionesQt();
  pluvi::frmPluvinora::Mostrar();
  return app.exec();
}
