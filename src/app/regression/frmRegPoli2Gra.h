/*
 * Declares the second-degree case of RegresionPolinomial, adding only a constructor.
 */
#pragma once
#include "app/regression/RegresionPolinomial.h"

namespace pluvi {

class frmRegPoli2Gra : public RegresionPolinomial {
 public:
  explicit frmRegPoli2Gra(QWidget* parent = nullptr);
};

}  // namespace pluvi
