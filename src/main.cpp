#include <QApplication>

#include "shell/frmPluvinora.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Pluvinora"));
  QApplication::setOrganizationName(QStringLiteral("Pluvinora"));
  pluvi::frmPluvinora::Mostrar();
  return app.exec();
}
