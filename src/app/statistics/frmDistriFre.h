#pragma once
// Frequency distribution of a series: classes with absolute and relative
// frequencies, density and cumulative function, and their graph.
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <vector>

#include "app/pantalla/PantallaGrid.h"
#include "app/pantalla/RegistroPantallas.h"

namespace pluvi {

class Grafico;
class VistaOrdenada;

struct EstadoDistriFre : EstadoPantalla {
  int n = 0;
  std::vector<double> x;   // the series in entry order
  std::vector<double> xs;  // its sorted copy
  // Classes of the latest calculation (kept by the clearing).
  int NC = 0;
  std::vector<double> LCI, MCL, LCS, Fr, fd, Fa;
  std::vector<int> Fab;
  bool calculado = false;
};

class frmDistriFre : public PantallaGrid {
  Q_OBJECT
 public:
  explicit frmDistriFre(QWidget* parent = nullptr);
  ~frmDistriFre() override;

  void Cargar() override;
  void Reporte() override;

  // Procedures the data files use.
  bool CargarMatrices();
  void InicializarDistri();
  void LimpiarGrafico();
  void LimpiarOtros();
  void MostrarGrid();
  void OcultarGrid();

  // The same reading without a message (false past the capacity).
  bool LeerSerie();

  GridIngreso* Grid() const { return grid_; }
  static EstadoDistriFre& Estado();

 private:
  void Calcular();
  void Ordenar();
  void Graficar();
  void DibujarFuncion(bool acumulada);
  void Limpiar();

  QTableWidget* grddis_ = nullptr;
  Grafico* Graph1_ = nullptr;
  QGroupBox* fraTipoGrafico_ = nullptr;
  QRadioButton* optAcumulada_ = nullptr;
  QRadioButton* optDensidad_ = nullptr;
  QLabel* lblFuncion_ = nullptr;
  QLabel* lblPorcentaje_ = nullptr;
  QLabel* lblMarcaClase_ = nullptr;
  VistaOrdenada* vista_ = nullptr;
};

}  // namespace pluvi
