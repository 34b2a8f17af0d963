/*
 * Turns a grid's cell texts into numbers, refusing the lot when there are too many rows, and words
 * the capacity refusals shown to the user.
 */
#include "core/comun/SeriePantalla.h"

#include "core/grid/TextoNumero.h"

namespace pluvi {

std::optional<std::vector<double>> CargarSerie(const std::vector<std::string>& celdas,
                                               int capacidad) {
  // The count is checked before a cell is parsed, so a refusal costs no reading. Exactly
  // `capacidad` rows pass, and no rows at all give an empty series, which is not the same as no
  // series.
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

std::string MensajeArchivoPasaCapacidad(long long datos, int capacidad) {
  // Written whole, as the help quotes it.
  return "El archivo tiene " + std::to_string(datos) + " datos. Para el cálculo se admiten como máximo " +
         std::to_string(capacidad) + " datos";
}

const char* const kSinCalculoCaudal = "Efectuar cálculos antes de evaluar caudal de diseño";

std::string MensajeHojaPasaCapacidad(int capacidad) {
  const std::string n = std::to_string(capacidad);
  return "La primera hoja del libro tiene datos más allá de la fila " + n +
         ". Esta pantalla admite como máximo " + n + " filas de la hoja";
}

}  // namespace pluvi
