#include "regression/frmRegreLineal.h"

namespace pluvi {

frmRegreLineal::frmRegreLineal(QWidget* parent) : Pantalla(QStringLiteral("frmRegreLineal"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmRegreLineal"), Zona());
}

void frmRegreLineal::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
