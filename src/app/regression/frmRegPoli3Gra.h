#pragma once
#include "grid/GridIngreso.h"
#include "shell/Pantalla.h"

namespace pluvi {

class frmRegPoli3Gra : public Pantalla {
  Q_OBJECT
 public:
  explicit frmRegPoli3Gra(QWidget* parent = nullptr);
  // Load procedure: sets the data-entry grid up.
  void Cargar() override;

 protected:
  GridIngreso* grid_ = nullptr;  // grdt, txtt, mnuEdicion
};

}  // namespace pluvi
