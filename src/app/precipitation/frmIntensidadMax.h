#pragma once
// Maximum-intensity screen: (T, D, Imáx) trios in, the fitted equation
// Imáx = K·T^m·D^n with R, R² and Se, the intensity table, the design
// intensity, the intensity-duration-frequency curves and the report.
#include <vector>

#include "app/pantalla/PantallaGrid.h"

namespace pluvi {

class HerramientasIntensidad;

class frmIntensidadMax : public PantallaGrid {
  Q_OBJECT
 public:
  explicit frmIntensidadMax(QWidget* parent = nullptr);

  void Cargar() override;
  // cargarIntensidadMaxima.
  void Reporte() override;

  // Procedures the data-file loaders and the saver call.
  Q_INVOKABLE void InicializarEcua();
  Q_INVOKABLE void InicializarImaxTD();
  Q_INVOKABLE void LimpiarGrafico();
  Q_INVOKABLE void LimpiarDatos();
  Q_INVOKABLE void IniciarResto();
  Q_INVOKABLE void LimpiarCalculado();
  // Reads the trios; false when the grid holds more than the screen takes
  // or a number past the double range.
  Q_INVOKABLE bool CargarMatrices();

  HerramientasIntensidad* Herramientas() const { return herr_; }
  GridIngreso* Grid() const { return grid_; }

 private:
  void Calcular();
  void Limpiar();

  HerramientasIntensidad* herr_ = nullptr;
  std::vector<double> T_, D_, I_;
};

}  // namespace pluvi
