/*
 * Declares the three-parameter log-normal screen, adding just a constructor to AjusteDistribucion.
 */
#pragma once
#include "app/distributions/AjusteDistribucion.h"

namespace pluvi {

class frmDisLogNormal3 : public AjusteDistribucion {
 public:
  explicit frmDisLogNormal3(QWidget* parent = nullptr);
};

}  // namespace pluvi
