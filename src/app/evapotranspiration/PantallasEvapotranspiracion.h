/*
 * Invokes PLUVI_PANTALLA_BASICA once for each of five evapotranspiration screen names.
 */
#pragma once
#include "shell/Pantalla.h"

namespace pluvi {
PLUVI_PANTALLA_BASICA(frmThornthwaite)
PLUVI_PANTALLA_BASICA(frmBlaneyCriddle)
PLUVI_PANTALLA_BASICA(frmPenman)
PLUVI_PANTALLA_BASICA(frmHargreaves)
PLUVI_PANTALLA_BASICA(frmBalanceHidro)
}  // namespace pluvi
