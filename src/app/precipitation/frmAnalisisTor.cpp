#include "precipitation/frmAnalisisTor.h"

namespace pluvi {

frmAnalisisTor::frmAnalisisTor(QWidget* parent) : Pantalla(QStringLiteral("frmAnalisisTor"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmAnalisisTor"), Zona());
}

void frmAnalisisTor::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
