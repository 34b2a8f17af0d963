#pragma once
// The monthly water balance: Thornthwaite's evapotranspiration against the
// monthly precipitation, and the first month with a surplus.
#include <QLineEdit>

#include "app/evapotranspiration/PantallaMensual.h"

namespace pluvi {

class frmBalanceHidro : public PantallaMensual {
  Q_OBJECT
 public:
  explicit frmBalanceHidro(QWidget* parent = nullptr);

  void Reporte() override;
  void InicializarDistri() override;
  void LimpiarDatos() override;

 private:
  void Calcular() override;
  void Graficar() override;

  QLineEdit* txta_ = nullptr;
  QLineEdit* txtMesIni_ = nullptr;
  ResultadoBalance resultado_;
};

}  // namespace pluvi
