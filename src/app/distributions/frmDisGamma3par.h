#pragma once
#include "distributions/AjusteDistribucion.h"

namespace pluvi {

class frmDisGamma3par : public AjusteDistribucion {
 public:
  explicit frmDisGamma3par(QWidget* parent = nullptr);
};

}  // namespace pluvi
