#include <QApplication>

#include "app/plataforma/Traducciones.h"
#include "core/datafiles/HojaCalculo.h"
#include "app/shell/Arranque.h"
#include "app/shell/frmPluvinora.h"

int main(int argc, char* argv[]) {
  // Started as the .xls reader process: read, write the rows and end here,
  // before any window exists.
  if (auto codigo = pluvi::AtenderLectorXls(argc, argv)) return *codigo;

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Pluvinora"));
  QApplication::setOrganizationName(QStringLiteral("Pluvinora"));
  // Qt's own dialogs, buttons and menus in Spanish.
  pluvi::CargarTraduccionesQt();
  pluvi::PrepararAplicacion();
  pluvi::frmPluvinora::Mostrar();
  return app.exec();
}
