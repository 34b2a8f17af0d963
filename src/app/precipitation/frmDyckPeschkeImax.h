#pragma once
// Dyck-Peschke maximum-intensity screen: annual maximum 24-hour rainfalls
// in; rainfalls and intensities of 20 to 240 minutes, the intensities ranked
// with their return periods, the fitted equation Imáx = K·T^m·D^n, the
// intensity table, the design intensity, the graph and the report.
#include <vector>

#include "app/pantalla/PantallaGrid.h"

class QTableWidget;

namespace pluvi {

class HerramientasIntensidad;

class frmDyckPeschkeImax : public PantallaGrid {
  Q_OBJECT
 public:
  explicit frmDyckPeschkeImax(QWidget* parent = nullptr);

  void Cargar() override;
  // ReporteDyckPeschke.
  void Reporte() override;

  // Procedures the data-file loaders and the saver call.
  Q_INVOKABLE void InicializarDistri();
  Q_INVOKABLE void InicializarEcua();
  Q_INVOKABLE void InicializarImaxTD();
  Q_INVOKABLE void LimpiarGrafico();
  Q_INVOKABLE void LimpiarDatos();
  // Reads the series (also sets NumDatos); false when the grid holds more
  // than the screen takes or a number past the double range.
  Q_INVOKABLE bool CargarMatrices();

  HerramientasIntensidad* Herramientas() const { return herr_; }
  GridIngreso* Grid() const { return grid_; }

 private:
  void Calcular();
  void Limpiar();

  HerramientasIntensidad* herr_ = nullptr;
  QTableWidget* grdDuracion_ = nullptr;
  QTableWidget* grdImax_ = nullptr;
  QTableWidget* grdImaxOrdT_ = nullptr;
  std::vector<double> P24_;
};

}  // namespace pluvi
