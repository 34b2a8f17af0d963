// Entry point of the window tests: one QApplication for the whole binary.
#include <QApplication>
#include <QFont>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

#include "app/shell/Arranque.h"
#include "core/datafiles/HojaCalculo.h"

int main(int argc, char** argv) {
  // The windows start this same binary as their .xls reader process.
  if (auto codigo = pluvi::AtenderLectorXls(argc, argv)) return *codigo;
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  // As main() does: the user's locale, but numbers in the C form.
  std::setlocale(LC_NUMERIC, "C");
  // A run under a named locale (the Spanish run of the window tests) proves
  // nothing unless that locale was found and taken.
  if (const QByteArray esperado = qgetenv("PLUVINORA_LOCALE_ESPERADO"); !esperado.isEmpty()) {
    const char* actual = std::setlocale(LC_CTYPE, nullptr);
    if (!actual || esperado != actual) {
      std::fprintf(stderr, "la configuración regional %s no está disponible (LOCPATH=%s)\n", esperado.constData(),
                   qgetenv("LOCPATH").constData());
      return 1;
    }
  }
  QApplication::setApplicationName(QStringLiteral("Pluvinora"));
  QApplication::setOrganizationName(QStringLiteral("PluvinoraPruebas"));
  QApplication::setQuitOnLastWindowClosed(false);
  // A desktop's own font (PLUVINORA_FUENTE_ESCRITORIO="family,points"), set
  // before the program's start-up as a platform theme sets it: for every
  // control, and again for the kinds of control a KDE theme names apart.
  if (const QString escritorio = qEnvironmentVariable("PLUVINORA_FUENTE_ESCRITORIO"); !escritorio.isEmpty()) {
    QFont f;
    if (!f.fromString(escritorio)) {
      std::fprintf(stderr, "PLUVINORA_FUENTE_ESCRITORIO no es una fuente: %s\n", qPrintable(escritorio));
      return 1;
    }
    QApplication::setFont(f);
    for (const char* clase : {"QMessageBox", "QPushButton", "QLabel", "QCheckBox", "QRadioButton", "QMenu",
                              "QMenuBar", "QHeaderView", "QAbstractItemView", "QTipLabel", "QStatusBar"})
      QApplication::setFont(f, clase);
  }
  // What main() sets up once at start: the application-wide event filters,
  // the screen catalogue and the shell's answers to the screens.
  pluvi::PrepararAplicacion();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
