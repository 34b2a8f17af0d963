#include "distributions/frmDisLogNormal3.h"

namespace pluvi {

frmDisLogNormal3::frmDisLogNormal3(QWidget* parent) : Pantalla(QStringLiteral("frmDisLogNormal3"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmDisLogNormal3"), Zona());
}

void frmDisLogNormal3::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
