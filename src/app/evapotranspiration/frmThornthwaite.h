#pragma once
// Thornthwaite's potential evapotranspiration of the twelve months of a
// site from their mean temperatures and its latitude.
#include <QLineEdit>

#include "app/evapotranspiration/PantallaMensual.h"

namespace pluvi {

class frmThornthwaite : public PantallaMensual {
  Q_OBJECT
 public:
  explicit frmThornthwaite(QWidget* parent = nullptr);

  void Reporte() override;
  void InicializarDistri() override;
  void LimpiarDatos() override;

  const ResultadoThornthwaite& Resultado() const { return resultado_; }

 private:
  void Calcular() override;
  void Graficar() override;

  QLineEdit* txti_ = nullptr;
  QLineEdit* txta_ = nullptr;
  ResultadoThornthwaite resultado_;
};

}  // namespace pluvi
