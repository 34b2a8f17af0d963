/*
 * Applies one macro to five statistics screen names inside the pluvi namespace.
 */
#pragma once
#include "shell/Pantalla.h"

namespace pluvi {
PLUVI_PANTALLA_BASICA(frmParamEsta)
PLUVI_PANTALLA_BASICA(frmParEstAgru)
PLUVI_PANTALLA_BASICA(frmDistriFre)
PLUVI_PANTALLA_BASICA(frmVariacionEsta)
PLUVI_PANTALLA_BASICA(frmCurvaDuracion)
}  // namespace pluvi
