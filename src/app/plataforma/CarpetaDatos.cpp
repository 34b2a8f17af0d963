/*
 * Finds the program's data folder and builds paths inside it, searching again on each call.
 */
#include "app/plataforma/CarpetaDatos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pluvi {

QString CarpetaDatos() {
  QString env = qEnvironmentVariable("PLUVINORA_DATOS");
  if (!env.isEmpty()) return QDir(env).absolutePath();
  QString exe = QCoreApplication::applicationDirPath();
  const QString candidatas[] = {exe + "/data", exe + "/../share/pluvinora",
                                QStringLiteral(PLUVINORA_DATA_SRC)};
  for (const QString& c : candidatas)
    if (QFileInfo(c).isDir()) return QDir(c).absolutePath();
  // With no candidate folder present, the executable's own folder is returned, so callers still
  // get an absolute path.
  return QDir(exe).absolutePath();
}

QString ArchivoDatosPrograma(const QString& nombre) { return QDir(CarpetaDatos()).filePath(nombre); }

}  // namespace pluvi
