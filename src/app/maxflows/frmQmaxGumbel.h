#pragma once
#include "shell/Pantalla.h"

namespace pluvi {
PLUVI_PANTALLA_BASICA(frmQmaxGumbel)
}  // namespace pluvi
