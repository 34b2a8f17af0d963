#pragma once
// Flow-duration curve screen: daily flows in, the duration table (distinct
// flows, their probability of being equalled or exceeded, flow over the mean
// flow), its graph in normal or dimensionless form and the design flow for a
// probability.
#include <vector>

#include "app/grid/GridIngreso.h"
#include "app/pantalla/Pantalla.h"
#include "app/pantalla/RegistroPantallas.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace pluvi {

class EnlaceEvaluados;
class Grafico;

// Working values of the screen, kept by the screen registry.
struct EstadoCurvaDuracion : EstadoPantalla {
  int n = 0;                 // flows read by the last CargarMatrices
  std::vector<double> Q;     // the flows in entry order
  double Qm = 0.0;           // mean flow of the last calculation
  std::vector<double> Qs;    // sorted descending, of the last calculation
  std::vector<double> QC;    // distinct flows, largest first
  std::vector<double> QA;    // QC / Qm
  std::vector<double> P;     // % of the flows >= QC
  bool calculado = false;
  int M() const { return static_cast<int>(QC.size()); }
};

class frmCurvaDuracion : public Pantalla {
  Q_OBJECT
 public:
  explicit frmCurvaDuracion(QWidget* parent = nullptr);

  // Load procedure: data grid and result grid set up, the screen's values
  // back to those of a new screen.
  void Cargar() override;
  // ReporteCurvaDuracion.
  void Reporte() override;

  // Procedures the data-file loaders and the saver call.
  Q_INVOKABLE void LimpiarGrafico();
  Q_INVOKABLE void LimpiarDatos();  // the P typed too
  Q_INVOKABLE void LimpiarEtiqueta();
  Q_INVOKABLE void InicializarDistri();
  Q_INVOKABLE void IniciarGrid();
  // Reads n and the flows from the data grid (also sets NumDatos). False when
  // the grid holds more flows than the screen's capacity or a number past
  // the range of a double.
  Q_INVOKABLE bool CargarMatrices();

  GridIngreso* Grid() const { return grid_; }
  EstadoCurvaDuracion& Estado() const;

 private:
  void Calcular();
  void Graficar();
  void DibujarCurva(bool adimensional);
  void CaudalDiseno();
  // The curve and what it evaluated; the P typed stays.
  void LimpiarCalculo();
  bool FiltrarTeclaProbabilidad(QKeyEvent* e);
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void FijarFilasResultado(int filas);
  void Celda(int fila, int columna, const QString& texto);
  QString TextoCelda(int fila, int columna) const;

  GridIngreso* grid_ = nullptr;
  QTableWidget* grddis_ = nullptr;
  Grafico* Graph1_ = nullptr;
  QGroupBox* fraTipoGrafico_ = nullptr;
  QRadioButton* OptNormal_ = nullptr;
  QRadioButton* OptAdimensional_ = nullptr;
  QLabel* lblQ_ = nullptr;
  QLabel* lblQQm_ = nullptr;
  QLabel* lblPorcentaje_ = nullptr;
  QLineEdit* txtxp_ = nullptr;
  QLineEdit* txtxq_ = nullptr;
  QPushButton* bQ_ = nullptr;
  // Q is evaluated from P by the curve in force.
  EnlaceEvaluados* evaluados_ = nullptr;
};

}  // namespace pluvi
