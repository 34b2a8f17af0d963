/*
 * Declares the two-parameter Gamma screen, which adds only a constructor to AjusteDistribucion.
 */
#pragma once
#include "app/distributions/AjusteDistribucion.h"

namespace pluvi {

class frmDisGamma2par : public AjusteDistribucion {
 public:
  explicit frmDisGamma2par(QWidget* parent = nullptr);
};

}  // namespace pluvi
