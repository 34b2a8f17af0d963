#include "core/comun/SeriePantalla.h"

#include "core/grid/TextoNumero.h"

namespace pluvi {

std::optional<std::vector<double>> CargarSerie(const std::vector<std::string>& celdas,
                                               int capacidad) {
  if (static_cast<long long>(celdas.size()) > capacidad) return std::nullopt;
  std::vector<double> x;
  x.reserve(celdas.size());
  for (const auto& c : celdas) x.push_back(ValorCelda(c));
  return x;
}

AvisoCalculo AvisoCapacidad(int capacidad) {
  return {"Para el cálculo se admiten como máximo " + std::to_string(capacidad) + " datos", "Error",
          true};
}

}  // namespace pluvi
