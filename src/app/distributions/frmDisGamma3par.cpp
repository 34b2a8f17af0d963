#include "distributions/frmDisGamma3par.h"

namespace pluvi {

frmDisGamma3par::frmDisGamma3par(QWidget* parent) : Pantalla(QStringLiteral("frmDisGamma3par"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmDisGamma3par"), Zona());
}

void frmDisGamma3par::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
