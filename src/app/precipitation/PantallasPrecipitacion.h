/*
 * Runs one shared macro for eight precipitation screen names, so their declarations cannot drift
 * apart in form.
 */
#pragma once
#include "shell/Pantalla.h"

namespace pluvi {
PLUVI_PANTALLA_BASICA(frmAnalisisTor)
PLUVI_PANTALLA_BASICA(frmIntensidadMax)
PLUVI_PANTALLA_BASICA(frmDyckPeschkeImax)
PLUVI_PANTALLA_BASICA(frmBell)
PLUVI_PANTALLA_BASICA(frmPromArit)
PLUVI_PANTALLA_BASICA(frmThiessen)
PLUVI_PANTALLA_BASICA(frmIsoyeta)
PLUVI_PANTALLA_BASICA(frmAforoCorren)
}  // namespace pluvi
