/*
 * Builds a tabbed screen with three pages and puts the input grid on the third one; loading the
 * screen just starts that grid.
 */
#include "maxflows/frmQmaxMacMath.h"

#include <QTabWidget>

namespace pluvi {

frmQmaxMacMath::frmQmaxMacMath(QWidget* parent) : Pantalla(QStringLiteral("frmQmaxMacMath"), parent) {
  SSTab1_ = new QTabWidget(Zona());
  SSTab1_->setObjectName(QStringLiteral("SSTab1"));
  QWidget* paginas[3];
  const char* titulos[] = {"Cálculo de Q", "Cálculo de C", "Cálculo de I"};
  for (int i = 0; i < 3; ++i) {
    // Created without a parent; addTab hands it to the tab widget.
    paginas[i] = new QWidget;
    SSTab1_->addTab(paginas[i], QString::fromUtf8(titulos[i]));
  }
  grid_ = new GridIngreso(QStringLiteral("frmQmaxMacMath"), paginas[2]);
}

void frmQmaxMacMath::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
