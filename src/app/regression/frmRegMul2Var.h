#pragma once
#include "grid/GridIngreso.h"
#include "shell/Pantalla.h"

namespace pluvi {

class frmRegMul2Var : public Pantalla {
  Q_OBJECT
 public:
  explicit frmRegMul2Var(QWidget* parent = nullptr);
  // Load procedure: sets the data-entry grid up.
  void Cargar() override;

 protected:
  GridIngreso* grid_ = nullptr;  // grdt, txtt, mnuEdicion
};

}  // namespace pluvi
