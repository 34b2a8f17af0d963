#include "regression/frmRegPoli2Gra.h"

namespace pluvi {

frmRegPoli2Gra::frmRegPoli2Gra(QWidget* parent) : Pantalla(QStringLiteral("frmRegPoli2Gra"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmRegPoli2Gra"), Zona());
}

void frmRegPoli2Gra::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
