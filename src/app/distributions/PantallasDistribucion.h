/*
 * Applies the same macro, inside namespace pluvi, to the class name of each of the eight
 * distribution-fitting screens.
 */
#pragma once
#include "shell/Pantalla.h"

namespace pluvi {
PLUVI_PANTALLA_BASICA(frmDisNormal)
PLUVI_PANTALLA_BASICA(frmDisLogNormal2)
PLUVI_PANTALLA_BASICA(frmDisLogNormal3)
PLUVI_PANTALLA_BASICA(frmDisGamma2par)
PLUVI_PANTALLA_BASICA(frmDisGamma3par)
PLUVI_PANTALLA_BASICA(frmDisLogPearson3)
PLUVI_PANTALLA_BASICA(frmDisGumbel)
PLUVI_PANTALLA_BASICA(frmDisLogGumbel)
}  // namespace pluvi
