#include "distributions/frmDisNormal.h"

namespace pluvi {

frmDisNormal::frmDisNormal(QWidget* parent) : Pantalla(QStringLiteral("frmDisNormal"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmDisNormal"), Zona());
}

void frmDisNormal::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
