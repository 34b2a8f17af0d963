#include "regression/frmEjRegSimple.h"

namespace pluvi {

frmEjRegSimple::frmEjRegSimple(QWidget* parent) : Pantalla(QStringLiteral("frmEjRegSimple"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmEjRegSimple"), Zona());
}

void frmEjRegSimple::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
