#include "distributions/frmDisLogGumbel.h"

namespace pluvi {

frmDisLogGumbel::frmDisLogGumbel(QWidget* parent) : Pantalla(QStringLiteral("frmDisLogGumbel"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmDisLogGumbel"), Zona());
}

void frmDisLogGumbel::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
