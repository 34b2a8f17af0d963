/*
 * Declares the three-variable case of RegresionMultiple, adding only a constructor.
 */
#pragma once
#include "app/regression/RegresionMultiple.h"

namespace pluvi {

class frmRegMul3Var : public RegresionMultiple {
 public:
  explicit frmRegMul3Var(QWidget* parent = nullptr);
};

}  // namespace pluvi
