#pragma once
#include "grid/GridIngreso.h"
#include "shell/Pantalla.h"

class QTabWidget;

namespace pluvi {

class frmIntensidadMax : public Pantalla {
  Q_OBJECT
 public:
  explicit frmIntensidadMax(QWidget* parent = nullptr);
  // Load procedure: sets the data-entry grid up.
  void Cargar() override;

 protected:
  GridIngreso* grid_ = nullptr;  // grdt, txtt, mnuEdicion
  QTabWidget* SSTab1_ = nullptr;
};

}  // namespace pluvi
