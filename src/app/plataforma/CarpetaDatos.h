#pragma once
#include <QString>

namespace pluvi {
// The program's data folder (tables, help). PLUVINORA_DATOS overrides it;
// otherwise the folder beside the executable, the installed share folder, or
// the source tree's data folder, the first that exists.
QString CarpetaDatos();
QString ArchivoDatosPrograma(const QString& nombre);
}  // namespace pluvi
