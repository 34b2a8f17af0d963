/*
 * Declares the Gumbel screen, which adds only a constructor to AjusteDistribucion.
 */
#pragma once
#include "app/distributions/AjusteDistribucion.h"

namespace pluvi {

class frmDisGumbel : public AjusteDistribucion {
 public:
  explicit frmDisGumbel(QWidget* parent = nullptr);
};

}  // namespace pluvi
