#include "distributions/frmDisGumbel.h"

namespace pluvi {

frmDisGumbel::frmDisGumbel(QWidget* parent) : Pantalla(QStringLiteral("frmDisGumbel"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmDisGumbel"), Zona());
}

void frmDisGumbel::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
