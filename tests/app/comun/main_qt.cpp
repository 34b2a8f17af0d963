// Entry point of the window tests: one QApplication for the whole binary.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/shell/Arranque.h"
#include "core/datafiles/HojaCalculo.h"

int main(int argc, char** argv) {
  // The windows start this same binary as their .xls reader process.
  if (auto codigo = pluvi::AtenderLectorXls(argc, argv)) return *codigo;
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Pluvinora"));
  QApplication::setOrganizationName(QStringLiteral("PluvinoraPruebas"));
  QApplication::setQuitOnLastWindowClosed(false);
  // What main() sets up once at start: the application-wide event filters,
  // the screen catalogue and the shell's answers to the screens.
  pluvi::PrepararAplicacion();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
