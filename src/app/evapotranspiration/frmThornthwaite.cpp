#include "evapotranspiration/frmThornthwaite.h"

namespace pluvi {

frmThornthwaite::frmThornthwaite(QWidget* parent) : Pantalla(QStringLiteral("frmThornthwaite"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmThornthwaite"), Zona());
}

void frmThornthwaite::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
