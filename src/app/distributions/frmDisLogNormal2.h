/*
 * Declares the two-parameter log-normal screen, adding just a constructor to AjusteDistribucion.
 */
#pragma once
#include "app/distributions/AjusteDistribucion.h"

namespace pluvi {

class frmDisLogNormal2 : public AjusteDistribucion {
 public:
  explicit frmDisLogNormal2(QWidget* parent = nullptr);
};

}  // namespace pluvi
