/*
 * Passes the names of the eight regression screens to PLUVI_PANTALLA_BASICA, one use of the macro
 * for each.
 */
#pragma once
#include "shell/Pantalla.h"

namespace pluvi {
PLUVI_PANTALLA_BASICA(frmRegreLineal)
PLUVI_PANTALLA_BASICA(frmEjRegSimple)
PLUVI_PANTALLA_BASICA(frmRegMul2Var)
PLUVI_PANTALLA_BASICA(frmRegMul3Var)
PLUVI_PANTALLA_BASICA(frmRegPoli2Gra)
PLUVI_PANTALLA_BASICA(frmRegPoli3Gra)
PLUVI_PANTALLA_BASICA(frmAutoregresivo)
PLUVI_PANTALLA_BASICA(frmAutoregTrans)
}  // namespace pluvi
