/*
 * Applies one macro from shell/Pantalla.h to six screen names, so a new screen adds one line.
 */
#pragma once
#include "shell/Pantalla.h"

namespace pluvi {
PLUVI_PANTALLA_BASICA(frmQmaxRacional)
PLUVI_PANTALLA_BASICA(frmQmaxRacDyckPeschke)
PLUVI_PANTALLA_BASICA(frmQmaxMacMath)
PLUVI_PANTALLA_BASICA(frmQmaxMacMathDyckPeschke)
PLUVI_PANTALLA_BASICA(frmQmaxGumbel)
PLUVI_PANTALLA_BASICA(frmQmaxNash)
}  // namespace pluvi
