#pragma once
#include "grid/PantallaGrid.h"

namespace pluvi {
PLUVI_PANTALLA_GRID(frmIsoyeta)
}  // namespace pluvi
