#pragma once
// A calculation's refusals, shown as messages.
#include <optional>

#include "core/statistics/PantallasParametros.h"

namespace pluvi {

// The message of a grid past the screens' capacity.
void AvisarCapacidad(int capacidad = kCapacidadParametros);
// Shows a calculation's refusal, when there is one; true when it was shown.
bool MostrarAviso(const std::optional<AvisoCalculo>& aviso);

}  // namespace pluvi
