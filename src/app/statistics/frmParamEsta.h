#pragma once
// Statistical parameters of ungrouped data: ordinary moments (sample and
// population) and linear moments of one series.
#include <QLineEdit>
#include <QTableWidget>
#include <vector>

#include "app/pantalla/PantallaGrid.h"
#include "app/pantalla/RegistroPantallas.h"

namespace pluvi {

class VistaOrdenada;

struct EstadoParamEsta : EstadoPantalla {
  int n = 0;
  std::vector<double> X;         // the series in entry order
  std::vector<double> ordenada;  // its sorted copy
};

class frmParamEsta : public PantallaGrid {
  Q_OBJECT
 public:
  explicit frmParamEsta(QWidget* parent = nullptr);
  ~frmParamEsta() override;

  void Cargar() override;
  void Reporte() override;

  // Procedures the data files use.
  // Reads n and X from the data grid; false (after its message) when the grid
  // holds more rows than the screen can take.
  bool CargarMatrices();
  void InicializarParam();
  void InciarCoefiLineal();
  void MostrarGrid();
  void OcultarGrid();

  // The same reading without a message (false past the capacity).
  bool LeerSerie();

  GridIngreso* Grid() const { return grid_; }
  static EstadoParamEsta& Estado();

 private:
  void Calcular();
  void Ordenar();
  void Limpiar();

  QTableWidget* grdParam_ = nullptr;
  QLineEdit* txtL_[4] = {};
  VistaOrdenada* vista_ = nullptr;
};

}  // namespace pluvi
