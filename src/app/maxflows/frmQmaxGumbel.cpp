#include "maxflows/frmQmaxGumbel.h"

#include <QLabel>
#include <QLineEdit>
#include "plataforma/Twips.h"

namespace pluvi {

frmQmaxGumbel::frmQmaxGumbel(QWidget* parent) : Pantalla(QStringLiteral("frmQmaxGumbel"), parent) {
  Label5_ = new QLabel(QStringLiteral("Año de inicio:"), Zona());
  Label5_->setObjectName(QStringLiteral("Label5"));
  Label5_->move(TwipsAPixeles(960, this), TwipsAPixeles(480, this));
  txtanno_ = new QLineEdit(Zona());
  txtanno_->setObjectName(QStringLiteral("txtanno"));
  txtanno_->setAlignment(Qt::AlignCenter);
  txtanno_->move(TwipsAPixeles(2160, this), TwipsAPixeles(480, this));
  grid_ = new GridIngreso(QStringLiteral("frmQmaxGumbel"), Zona());
  grid_->VincularCajaAnno(txtanno_);
}

void frmQmaxGumbel::Cargar() {
  grid_->SetAnnoInicio(0);
  grid_->IniciarGrid();
}

}  // namespace pluvi
