#pragma once
#include "grid/GridIngreso.h"
#include "shell/Pantalla.h"

class QTabWidget;
class QGroupBox;

namespace pluvi {

class frmAutoregTrans : public Pantalla {
  Q_OBJECT
 public:
  explicit frmAutoregTrans(QWidget* parent = nullptr);
  // Load procedure: sets the data-entry grid up.
  void Cargar() override;

 protected:
  GridIngreso* grid_ = nullptr;  // grdt, txtt, mnuEdicion
  QTabWidget* SSTab1_ = nullptr;
  QGroupBox* Frame4_ = nullptr;
};

}  // namespace pluvi
