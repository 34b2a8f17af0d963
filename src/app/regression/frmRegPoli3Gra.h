/*
 * Declares the third-degree case of RegresionPolinomial, adding only a constructor.
 */
#pragma once
#include "app/regression/RegresionPolinomial.h"

namespace pluvi {

class frmRegPoli3Gra : public RegresionPolinomial {
 public:
  explicit frmRegPoli3Gra(QWidget* parent = nullptr);
};

}  // namespace pluvi
