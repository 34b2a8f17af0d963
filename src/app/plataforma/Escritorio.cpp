/*
 * Opens a file through the installed handler if there is one, otherwise as a local file URL given
 * to the desktop.
 */
#include "app/plataforma/Escritorio.h"

#include <QDesktopServices>
#include <QUrl>

namespace pluvi {

namespace {
ManejadorEscritorio& Manejador() {
  static ManejadorEscritorio m;
  return m;
}
}  // namespace

bool AbrirConEscritorio(const QString& ruta) {
  if (Manejador()) return Manejador()(ruta);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}

void FijarManejadorEscritorio(ManejadorEscritorio manejador) { Manejador() = std::move(manejador); }

}  // namespace pluvi
