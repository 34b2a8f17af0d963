#include "regression/frmRegMul3Var.h"

namespace pluvi {

frmRegMul3Var::frmRegMul3Var(QWidget* parent) : Pantalla(QStringLiteral("frmRegMul3Var"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmRegMul3Var"), Zona());
}

void frmRegMul3Var::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
