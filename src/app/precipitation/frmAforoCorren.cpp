#include "precipitation/frmAforoCorren.h"

namespace pluvi {

frmAforoCorren::frmAforoCorren(QWidget* parent) : Pantalla(QStringLiteral("frmAforoCorren"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmAforoCorren"), Zona());
}

void frmAforoCorren::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
