/*
 * Declares the log-Gumbel fitting screen, which adds just a constructor to AjusteDistribucion.
 */
#pragma once
#include "app/distributions/AjusteDistribucion.h"

namespace pluvi {

class frmDisLogGumbel : public AjusteDistribucion {
 public:
  explicit frmDisLogGumbel(QWidget* parent = nullptr);
};

}  // namespace pluvi
