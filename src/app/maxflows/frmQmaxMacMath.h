#pragma once
#include "shell/Pantalla.h"

namespace pluvi {
PLUVI_PANTALLA_BASICA(frmQmaxMacMath)
}  // namespace pluvi
