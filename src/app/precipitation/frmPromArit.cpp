#include "precipitation/frmPromArit.h"

namespace pluvi {

frmPromArit::frmPromArit(QWidget* parent) : Pantalla(QStringLiteral("frmPromArit"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmPromArit"), Zona());
}

void frmPromArit::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
