#include "precipitation/frmThiessen.h"

namespace pluvi {

frmThiessen::frmThiessen(QWidget* parent) : Pantalla(QStringLiteral("frmThiessen"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmThiessen"), Zona());
}

void frmThiessen::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
