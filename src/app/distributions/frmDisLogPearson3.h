/*
 * Declares the log-Pearson type 3 screen, adding just a constructor to AjusteDistribucion.
 */
#pragma once
#include "app/distributions/AjusteDistribucion.h"

namespace pluvi {

class frmDisLogPearson3 : public AjusteDistribucion {
 public:
  explicit frmDisLogPearson3(QWidget* parent = nullptr);
};

}  // namespace pluvi
