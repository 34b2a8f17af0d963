#pragma once
// Seasonal-variation curve screen: whole years of monthly values in, for each
// month the values equalled or exceeded with probability 0.70 ... 0.95 under a
// log-normal model, their six curves over the months, and the report.
#include <array>
#include <vector>

#include "app/grid/GridIngreso.h"
#include "app/pantalla/Pantalla.h"
#include "app/pantalla/RegistroPantallas.h"

class QLineEdit;
class QTableWidget;

namespace pluvi {

class Grafico;

// Working values of the screen, kept by the screen registry.
struct EstadoVariacionEsta : EstadoPantalla {
  int n = 0;                                 // values read by the last CargarMatrices
  std::vector<double> X;                     // the values in grid order
  int N = 0;                                 // years of the last accepted CargarMatrices
  std::array<std::vector<double>, 12> C;     // each month's values in year order
  std::array<std::array<double, 12>, 6> Q{}; // results: probability f, month k
  bool calculado = false;
};

class frmVariacionEsta : public Pantalla {
  Q_OBJECT
 public:
  explicit frmVariacionEsta(QWidget* parent = nullptr);

  // Load procedure: data grid and result grid set up, the screen's values
  // back to those of a new screen.
  void Cargar() override;
  // ReporteVariacionEsta.
  void Reporte() override;

  // Procedures the data-file loaders and the saver call.
  Q_INVOKABLE void LimpiarGrafico();
  Q_INVOKABLE void LimpiarDatos();
  Q_INVOKABLE void InicializarDistri();
  Q_INVOKABLE void IniciarGrid();
  // Reads the grid; checks capacity and whole years (with their messages);
  // when accepted rebuilds N, the monthly copies and txtnanos.
  Q_INVOKABLE bool CargarMatrices();

  GridIngreso* Grid() const { return grid_; }
  EstadoVariacionEsta& Estado() const;

 private:
  void Calcular();
  void Graficar();
  QString TextoCelda(int fila, int columna) const;

  GridIngreso* grid_ = nullptr;
  QTableWidget* grddis_ = nullptr;
  Grafico* Graph1_ = nullptr;
  QLineEdit* txtnanos_ = nullptr;
  bool capacidadExcedida_ = false;
};

}  // namespace pluvi
