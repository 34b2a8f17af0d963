/*
 * Resolves which executable reads .xls workbooks from one process-wide path, empty until set.
 */
#include "app/plataforma/LectorXls.h"

#include <QCoreApplication>

namespace pluvi {
namespace {
std::string& Fijado() {
  static std::string ruta;
  return ruta;
}
}  // namespace

std::string ProgramaLectorXls() {
  if (!Fijado().empty()) return Fijado();
  // Needs the QCoreApplication to exist already.
  return QCoreApplication::applicationFilePath().toStdString();
}

void FijarProgramaLectorXls(const std::string& ruta) { Fijado() = ruta; }
}  // namespace pluvi
