/*
 * Declares the normal distribution screen, adding just a constructor to AjusteDistribucion.
 */
#pragma once
#include "app/distributions/AjusteDistribucion.h"

namespace pluvi {

class frmDisNormal : public AjusteDistribucion {
 public:
  explicit frmDisNormal(QWidget* parent = nullptr);
};

}  // namespace pluvi
