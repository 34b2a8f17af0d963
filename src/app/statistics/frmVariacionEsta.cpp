#include "statistics/frmVariacionEsta.h"

namespace pluvi {

frmVariacionEsta::frmVariacionEsta(QWidget* parent) : Pantalla(QStringLiteral("frmVariacionEsta"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmVariacionEsta"), Zona());
}

void frmVariacionEsta::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
