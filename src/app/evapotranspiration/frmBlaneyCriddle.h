#pragma once
// The FAO-modified Blaney-Criddle method: twelve monthly temperatures, the
// latitude, the climate (estimated classes or measured values) and the crop
// coefficient give the reference and crop evapotranspiration of each month.
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "core/evapotranspiration/BlaneyCriddle.h"
#include "app/evapotranspiration/PantallaMensual.h"

namespace pluvi {

class frmBlaneyCriddle : public PantallaMensual {
  Q_OBJECT
 public:
  explicit frmBlaneyCriddle(QWidget* parent = nullptr);

  void Reporte() override;
  void InicializarDistri() override;
  void LimpiarDatos() override;

 private:
  void Calcular() override;
  void Graficar() override;
  void ClimaEstimado(bool estimado);
  void KcDeLista(bool lista);

  QRadioButton *OptEstimado_, *OptMedido_, *optKcEstimado_, *optKcTabla_;
  QGroupBox *fraClimaEstimado_, *fraClimaMedido_, *fraKcEstimado_, *fraKcTabla_;
  QComboBox *cobInsolacion_, *cobHumedad_, *cobViento_, *cobKc_;
  QLineEdit *txtcn_, *txtchrmin_, *txtcv_, *txtKcTabla_;
  ResultadoBlaneyCriddle resultado_;
};

}  // namespace pluvi
