#pragma once
#include "grid/GridIngreso.h"
#include "shell/Pantalla.h"

namespace pluvi {

class frmDisLogNormal2 : public Pantalla {
  Q_OBJECT
 public:
  explicit frmDisLogNormal2(QWidget* parent = nullptr);
  // Load procedure: sets the data-entry grid up.
  void Cargar() override;

 protected:
  GridIngreso* grid_ = nullptr;  // grdt, txtt, mnuEdicion
};

}  // namespace pluvi
