#include "statistics/frmCurvaDuracion.h"

namespace pluvi {

frmCurvaDuracion::frmCurvaDuracion(QWidget* parent) : Pantalla(QStringLiteral("frmCurvaDuracion"), parent) {
  grid_ = new GridIngreso(QStringLiteral("frmCurvaDuracion"), Zona());
}

void frmCurvaDuracion::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
