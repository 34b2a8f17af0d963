#pragma once
// Simple regression of (X, Y) pairs: the linear, exponential and potential
// equations side by side, each evaluated for a typed X by its option, the
// graph of the pairs and the report.
#include "app/regression/PantallaRegresion.h"

class QLineEdit;
class QRadioButton;

namespace pluvi {

enum class EcuacionSimple;

class frmEjRegSimple : public PantallaRegresion {
  Q_OBJECT
 public:
  explicit frmEjRegSimple(QWidget* parent = nullptr);

  void Cargar() override;
  void Reporte() override;
  void IniciarResto() override;

  // Event handlers.
  void Calcular();
  void Evaluar(EcuacionSimple ecuacion);
  void LimpiarDatos();

 private:
  QLineEdit* txtvxx_ = nullptr;
  QLineEdit* txtvyy_ = nullptr;
  QRadioButton* optLineal_ = nullptr;
  QRadioButton* optExponencial_ = nullptr;
  QRadioButton* optPotencial_ = nullptr;
};

}  // namespace pluvi
