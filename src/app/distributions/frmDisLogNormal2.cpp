#include "distributions/frmDisLogNormal2.h"

namespace pluvi {

frmDisLogNormal2::frmDisLogNormal2(QWidget* parent) : Pantalla(QStringLiteral("frmDisLogNormal2"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmDisLogNormal2"), Zona());
}

void frmDisLogNormal2::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
