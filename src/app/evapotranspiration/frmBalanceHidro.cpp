#include "evapotranspiration/frmBalanceHidro.h"

namespace pluvi {

frmBalanceHidro::frmBalanceHidro(QWidget* parent) : Pantalla(QStringLiteral("frmBalanceHidro"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmBalanceHidro"), Zona());
}

void frmBalanceHidro::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
