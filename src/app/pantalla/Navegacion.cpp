/*
 * Provides the single shared Navegacion object, created on first use.
 */
#include "app/pantalla/Navegacion.h"

namespace pluvi {

Navegacion& Navegacion::Instancia() {
  static Navegacion n;
  return n;
}

}  // namespace pluvi
