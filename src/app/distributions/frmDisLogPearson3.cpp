#include "distributions/frmDisLogPearson3.h"

namespace pluvi {

frmDisLogPearson3::frmDisLogPearson3(QWidget* parent) : Pantalla(QStringLiteral("frmDisLogPearson3"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmDisLogPearson3"), Zona());
}

void frmDisLogPearson3::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
