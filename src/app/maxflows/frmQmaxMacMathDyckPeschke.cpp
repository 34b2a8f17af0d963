/*
 * Builds the three-tab screen for the Dyck-Peschke intensity, with the input grid on the last
 * page, and starts that grid at load.
 */
#include "maxflows/frmQmaxMacMathDyckPeschke.h"

#include <QTabWidget>

namespace pluvi {

frmQmaxMacMathDyckPeschke::frmQmaxMacMathDyckPeschke(QWidget* parent) : Pantalla(QStringLiteral("frmQmaxMacMathDyckPeschke"), parent) {
  SSTab1_ = new QTabWidget(Zona());
  SSTab1_->setObjectName(QStringLiteral("SSTab1"));
  QWidget* paginas[3];
  const char* titulos[] = {"Cálculo de Q", "Cálculo de C", "Cálculo de I con Dyck y Peschke"};
  for (int i = 0; i < 3; ++i) {
    // The tab widget takes ownership in addTab, so these pages need no delete.
    paginas[i] = new QWidget;
    SSTab1_->addTab(paginas[i], QString::fromUtf8(titulos[i]));
  }
  grid_ = new GridIngreso(QStringLiteral("frmQmaxMacMathDyckPeschke"), paginas[2]);
}

void frmQmaxMacMathDyckPeschke::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
