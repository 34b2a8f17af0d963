#pragma once
// Storm-analysis screen: (partial time, partial rainfall) pairs in; the
// cumulative time and rainfall, the intensity of each interval, the maximum
// intensity with its duration, the hyetograph or the mass curve, and the
// report.
#include <vector>

#include "app/pantalla/PantallaGrid.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace pluvi {

class Grafico;

class frmAnalisisTor : public PantallaGrid {
  Q_OBJECT
 public:
  explicit frmAnalisisTor(QWidget* parent = nullptr);

  void Cargar() override;
  // cargarAnalisiTor.
  void Reporte() override;

  // Procedures the data-file loaders and the saver call.
  Q_INVOKABLE void InicializarEcua();
  Q_INVOKABLE void IniciarResto();
  Q_INVOKABLE void OcultarEtiGra();
  Q_INVOKABLE void DesmarcarTipoGrafico();
  Q_INVOKABLE void OcultarGrafico();
  Q_INVOKABLE void VaciarIntensidad();
  Q_INVOKABLE void LimpiarCalculado() { calculado_ = false; }
  // Reads the pairs; false when the grid holds more pairs than the graphs
  // take, a partial time that is not above 0 or a number past the double
  // range (a save then fails).
  Q_INVOKABLE bool CargarMatrices();

  GridIngreso* Grid() const { return grid_; }

 private:
  void Calcular();
  void Graficar();
  void Dibujar(bool histograma);
  void Limpiar();
  bool LeerPares();
  void RehusarLectura(int capacidad);

  QTableWidget* grdecua_ = nullptr;
  QLineEdit* txtvi_ = nullptr;
  QLineEdit* txtvd_ = nullptr;
  QGroupBox* fraTipoGra_ = nullptr;
  QRadioButton* optHistograma_ = nullptr;
  QRadioButton* optCurvamasa_ = nullptr;
  Grafico* Graph1_ = nullptr;
  QLabel* lblIntensidad_ = nullptr;
  QLabel* lblPrecipitacion_ = nullptr;
  QLabel* lblTiempo_ = nullptr;
  std::vector<double> tiempo_, lluvia_;
  bool calculado_ = false;
};

}  // namespace pluvi
