#include "distributions/frmDisGamma2par.h"

namespace pluvi {

frmDisGamma2par::frmDisGamma2par(QWidget* parent) : Pantalla(QStringLiteral("frmDisGamma2par"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmDisGamma2par"), Zona());
}

void frmDisGamma2par::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
