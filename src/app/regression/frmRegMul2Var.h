/*
 * Declares the two-variable case of RegresionMultiple, adding only a constructor.
 */
#pragma once
#include "app/regression/RegresionMultiple.h"

namespace pluvi {

class frmRegMul2Var : public RegresionMultiple {
 public:
  explicit frmRegMul2Var(QWidget* parent = nullptr);
};

}  // namespace pluvi
