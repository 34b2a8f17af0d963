#pragma once
#include "grid/PantallaGrid.h"

namespace pluvi {
PLUVI_PANTALLA_GRID(frmRegMul3Var)
}  // namespace pluvi
