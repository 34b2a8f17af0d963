#include "evapotranspiration/frmBlaneyCriddle.h"

namespace pluvi {

frmBlaneyCriddle::frmBlaneyCriddle(QWidget* parent) : Pantalla(QStringLiteral("frmBlaneyCriddle"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmBlaneyCriddle"), Zona());
}

void frmBlaneyCriddle::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
