#pragma once
#include "grid/GridIngreso.h"
#include "shell/Pantalla.h"

class QLabel;
class QLineEdit;

namespace pluvi {

class frmQmaxGumbel : public Pantalla {
  Q_OBJECT
 public:
  explicit frmQmaxGumbel(QWidget* parent = nullptr);
  // Load procedure: sets the data-entry grid up.
  void Cargar() override;
  // Start year from the box txtanno (the grid keeps it for its year labels).
  bool CargarannoInicio() { return grid_->CargarannoInicio(); }

 protected:
  GridIngreso* grid_ = nullptr;  // grdt, txtt, mnuEdicion
  QLabel* Label5_ = nullptr;
  QLineEdit* txtanno_ = nullptr;  // start year of the series
};

}  // namespace pluvi
