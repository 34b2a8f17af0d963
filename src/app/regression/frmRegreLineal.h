#pragma once
// Linear regression of (X, Y) pairs, zero and negative values admitted: the
// least-squares line with R and R², Y for a known X and X for a known Y, the
// graph of the pairs and the report.
#include "app/regression/PantallaRegresion.h"

class QLineEdit;

namespace pluvi {

class frmRegreLineal : public PantallaRegresion {
  Q_OBJECT
 public:
  explicit frmRegreLineal(QWidget* parent = nullptr);

  void Cargar() override;
  void Reporte() override;
  void IniciarResto() override;

  // Event handlers.
  void Calcular();
  void CalcularY();
  void CalcularX();

 private:
  QLineEdit* txtvxx_ = nullptr;
  QLineEdit* txtvyy_ = nullptr;
};

}  // namespace pluvi
