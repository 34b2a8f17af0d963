/*
 * Puts Qt's own texts into Spanish once per run; the static pointer is set only after a successful
 * load, so a failed call can be tried again.
 */
#include "app/plataforma/Traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace pluvi {

bool CargarTraduccionesQt() {
  static QTranslator* traductor = nullptr;
  if (traductor) return true;
  // The application object owns the translator.
  auto* t = new QTranslator(QCoreApplication::instance());
  if (!t->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete t;
    return false;
  }
  QCoreApplication::installTranslator(t);
  traductor = t;
  return true;
}

}  // namespace pluvi
