#include "regression/frmAutoregresivo.h"

#include <QTabWidget>
#include <QGroupBox>
#include "plataforma/Twips.h"

namespace pluvi {

frmAutoregresivo::frmAutoregresivo(QWidget* parent) : Pantalla(QStringLiteral("frmAutoregresivo"), parent) {
  SSTab1_ = new QTabWidget(Zona());
  SSTab1_->setObjectName(QStringLiteral("SSTab1"));
  QWidget* paginas[2];
  const char* titulos[] = {"Generar serie sintética", "Graficar series"};
  for (int i = 0; i < 2; ++i) {
    paginas[i] = new QWidget;
    SSTab1_->addTab(paginas[i], QString::fromUtf8(titulos[i]));
  }
  Frame4_ = new QGroupBox(QStringLiteral("Ingreso de datos:"), paginas[0]);
  Frame4_->setObjectName(QStringLiteral("Frame4"));
  Frame4_->move(TwipsAPixeles(120, this), TwipsAPixeles(120, this));
  grid_ = new GridIngreso(QStringLiteral("frmAutoregresivo"), Frame4_);
}

void frmAutoregresivo::Cargar() { grid_->IniciarGrid(); }

}  // namespace pluvi
