#include "statistics/frmParamEsta.h"

namespace pluvi {

frmParamEsta::frmParamEsta(QWidget* parent) : Pantalla(QStringLiteral("frmParamEsta"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmParamEsta"), Zona());
}

void frmParamEsta::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
