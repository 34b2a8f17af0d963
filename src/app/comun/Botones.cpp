/*
 * Builds a command button owned by its parent, leaving its position and signals to the caller.
 */
#include "app/comun/Botones.h"

#include <QPushButton>

#include "app/plataforma/Iconos.h"

namespace pluvi {

QPushButton* BotonPantalla(QWidget* padre, const char* nombre, const QString& texto, const QString& ayuda,
                           const char* icono) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setToolTip(ayuda);
  // Inside a dialog, Qt would otherwise turn this on.
  b->setAutoDefault(false);
  if (icono) b->setIcon(IconoDibujado(QString::fromLatin1(icono)));
  return b;
}

}  // namespace pluvi
