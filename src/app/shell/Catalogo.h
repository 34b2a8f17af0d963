#pragma once
// The forty calculation screens: window name, caption, and how to build one.
#include <QString>
#include <functional>
#include <vector>

namespace pluvi {

class Pantalla;

struct EntradaCatalogo {
  const char* nombre;
  const char* titulo;
  std::function<Pantalla*()> crear;
};

const std::vector<EntradaCatalogo>& CatalogoPantallas();
const EntradaCatalogo* BuscarPantalla(const QString& nombre);

}  // namespace pluvi
