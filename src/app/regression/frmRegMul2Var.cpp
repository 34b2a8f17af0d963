#include "regression/frmRegMul2Var.h"

namespace pluvi {

frmRegMul2Var::frmRegMul2Var(QWidget* parent) : Pantalla(QStringLiteral("frmRegMul2Var"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmRegMul2Var"), Zona());
}

void frmRegMul2Var::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
