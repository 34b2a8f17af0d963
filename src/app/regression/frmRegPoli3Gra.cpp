#include "regression/frmRegPoli3Gra.h"

namespace pluvi {

frmRegPoli3Gra::frmRegPoli3Gra(QWidget* parent) : Pantalla(QStringLiteral("frmRegPoli3Gra"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmRegPoli3Gra"), Zona());
}

void frmRegPoli3Gra::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
