#pragma once
// Statistical parameters of grouped data: the series grouped into frequency
// classes and the parameters computed from the classes.
#include <QTableWidget>
#include <vector>

#include "app/pantalla/PantallaGrid.h"
#include "app/pantalla/RegistroPantallas.h"

namespace pluvi {

class VistaOrdenada;

struct EstadoParEstAgru : EstadoPantalla {
  int n = 0;
  std::vector<double> X;         // the series in entry order
  std::vector<double> ordenada;  // its sorted copy
  // Classes of the latest calculation: the report writes this many class rows.
  int NumClases = 0;
};

class frmParEstAgru : public PantallaGrid {
  Q_OBJECT
 public:
  explicit frmParEstAgru(QWidget* parent = nullptr);
  ~frmParEstAgru() override;

  void Cargar() override;
  void Reporte() override;

  // Procedures the data files use.
  bool CargarMatrices();
  void InicializarDistri();
  void InicializarParam();
  void MostrarGrid();
  void OcultarGrid();

  // The same reading without a message (false past the capacity).
  bool LeerSerie();

  GridIngreso* Grid() const { return grid_; }
  static EstadoParEstAgru& Estado();

 private:
  void Calcular();
  void Ordenar();
  void Limpiar();

  QTableWidget* grddis_ = nullptr;
  QTableWidget* grdParam_ = nullptr;
  VistaOrdenada* vista_ = nullptr;
};

}  // namespace pluvi
