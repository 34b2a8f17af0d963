#include "statistics/frmDistriFre.h"

namespace pluvi {

frmDistriFre::frmDistriFre(QWidget* parent) : Pantalla(QStringLiteral("frmDistriFre"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmDistriFre"), Zona());
}

void frmDistriFre::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
