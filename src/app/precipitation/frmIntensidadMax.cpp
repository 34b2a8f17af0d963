#include "precipitation/frmIntensidadMax.h"

#include <QTabWidget>

namespace pluvi {

frmIntensidadMax::frmIntensidadMax(QWidget* parent) : Pantalla(QStringLiteral("frmIntensidadMax"), parent) {
  SSTab1_ = new QTabWidget(Zona());
  SSTab1_->setObjectName(QStringLiteral("SSTab1"));
  QWidget* paginas[2];
  const char* titulos[] = {"Ingreso de datos y cálculo ecuación Imax", "Resultados y gráfico Imax-D-T"};
  for (int i = 0; i < 2; ++i) {
    paginas[i] = new QWidget;
    SSTab1_->addTab(paginas[i], QString::fromUtf8(titulos[i]));
  }
  grid_ = new GridIngreso(QStringLiteral("frmIntensidadMax"), paginas[0]);
}

void frmIntensidadMax::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
