#include "statistics/frmParEstAgru.h"

namespace pluvi {

frmParEstAgru::frmParEstAgru(QWidget* parent) : Pantalla(QStringLiteral("frmParEstAgru"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmParEstAgru"), Zona());
}

void frmParEstAgru::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
