#pragma once
// Bell intensity screen: the 24-hour rainfall of return period 10 years
// gives the 60-minute rainfall ("Continuar"), then the rainfall and
// intensity tables for seven return periods and six durations and the
// fitted equation Imáx = K·T^m·D^n ("Calc&ular"); the intensity tools, the
// graph and the report.
#include "app/pantalla/Pantalla.h"

class QLineEdit;
class QTabWidget;
class QTableWidget;

namespace pluvi {

class HerramientasIntensidad;

class frmBell : public Pantalla {
  Q_OBJECT
 public:
  explicit frmBell(QWidget* parent = nullptr);

  void Cargar() override;
  // ReporteBell.
  void Reporte() override;

  void InicializarDistri();
  void LimpiarDatos();
  void LimpiarGrafico();

  HerramientasIntensidad* Herramientas() const { return herr_; }

 private:
  void Continuar();
  void Calcular();
  void FallaCalculo();

  QTabWidget* SSTab1_ = nullptr;
  HerramientasIntensidad* herr_ = nullptr;
  QLineEdit* txtP2410_ = nullptr;
  QLineEdit* txtPD60T10_ = nullptr;
  QPushButton* bContinuar_ = nullptr;
  QPushButton* bCalcular_ = nullptr;
  QTableWidget* grdDuracion_ = nullptr;
  QTableWidget* grdImax_ = nullptr;
  QString nota_;
};

}  // namespace pluvi
