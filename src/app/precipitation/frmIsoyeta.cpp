#include "precipitation/frmIsoyeta.h"

namespace pluvi {

frmIsoyeta::frmIsoyeta(QWidget* parent) : Pantalla(QStringLiteral("frmIsoyeta"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmIsoyeta"), Zona());
}

void frmIsoyeta::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
