/*
 * Builds the three pages of the rational-method screen, placing the input grid on the third, and
 * leaves loading to that grid.
 */
#include "maxflows/frmQmaxRacional.h"

#include <QTabWidget>

namespace pluvi {

frmQmaxRacional::frmQmaxRacional(QWidget* parent) : Pantalla(QStringLiteral("frmQmaxRacional"), parent) {
  SSTab1_ = new QTabWidget(Zona());
  SSTab1_->setObjectName(QStringLiteral("SSTab1"));
  QWidget* paginas[3];
  const char* titulos[] = {"Cálculo de Q", "Cálculo de C", "Cálculo de I"};
  for (int i = 0; i < 3; ++i) {
    paginas[i] = new QWidget;
    SSTab1_->addTab(paginas[i], QString::fromUtf8(titulos[i]));
  }
  // paginas[2] is the intensity page, so the index follows the order of titulos.
  grid_ = new GridIngreso(QStringLiteral("frmQmaxRacional"), paginas[2]);
}

void frmQmaxRacional::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
