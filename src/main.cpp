#include <QApplication>

#include <clocale>

#include "app/plataforma/Traducciones.h"
#include "core/datafiles/HojaCalculo.h"
#include "app/shell/Arranque.h"
#include "app/shell/frmPluvinora.h"

int main(int argc, char* argv[]) {
  // Started as the .xls reader process: read, write the rows and end here,
  // before any window exists.
  if (auto codigo = pluvi::AtenderLectorXls(argc, argv)) return *codigo;

  QApplication app(argc, argv);
  // Qt has set the C library to the user's locale; with a decimal comma
  // there, printf and strtod (libxlsxwriter's numbers among them) would
  // write and read numbers no spreadsheet reads. Numbers stay in the C form.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName(QStringLiteral("Pluvinora"));
  QApplication::setOrganizationName(QStringLiteral("Pluvinora"));
  // Qt's own dialogs, buttons and menus in Spanish.
  pluvi::CargarTraduccionesQt();
  pluvi::PrepararAplicacion();
  pluvi::frmPluvinora::Mostrar();
  return app.exec();
}
