#pragma once
// The forty calculation screens: window name, caption, and how to build one.
#include <QString>
#include <vector>

#include "app/pantalla/RegistroPantallas.h"

namespace pluvi {

const std::vector<EntradaCatalogo>& CatalogoPantallas();
const EntradaCatalogo* BuscarPantalla(const QString& nombre);

}  // namespace pluvi
