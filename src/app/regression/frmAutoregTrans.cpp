/*
 * Builds a screen of two tabs and puts the data-entry frame, with its grid, on the first; Cargar
 * sets that grid up.
 */
#include "regression/frmAutoregTrans.h"

#include <QTabWidget>
#include <QGroupBox>
#include "plataforma/Twips.h"

namespace pluvi {

frmAutoregTrans::frmAutoregTrans(QWidget* parent) : Pantalla(QStringLiteral("frmAutoregTrans"), parent) {
  SSTab1_ = new QTabWidget(Zona());
  SSTab1_->setObjectName(QStringLiteral("SSTab1"));
  QWidget* paginas[2];
  const char* titulos[] = {"Generar serie sintética", "Graficar series"};
  for (int i = 0; i < 2; ++i) {
    // Created without a parent: addTab hands the page to the tab widget, which owns it from then
    // on.
    paginas[i] = new QWidget;
    SSTab1_->addTab(paginas[i], QString::fromUtf8(titulos[i]));
  }
  Frame4_ = new QGroupBox(QStringLiteral("Ingreso de datos:"), paginas[0]);
  Frame4_->setObjectName(QStringLiteral("Frame4"));
  Frame4_->move(TwipsAPixeles(120, this), TwipsAPixeles(120, this));
  grid_ = new GridIngreso(QStringLiteral("frmAutoregTrans"), Frame4_);
}

void frmAutoregTrans::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
