#pragma once
// Current-meter gauging screen: the verticals of a cross-section (width of
// the segment ending at each, depth, mean velocity) and the bank values give
// the area, mean velocity and discharge of every segment and the total
// discharge; the section graph, the meter's velocity calculator and the
// report.
#include <QLineEdit>
#include <QTableWidget>
#include <optional>
#include <vector>

#include "app/pantalla/PantallaGrid.h"
#include "core/precipitation/AforoCorren.h"

class QGroupBox;
class QRadioButton;

namespace pluvi {

class Grafico;

class frmAforoCorren : public PantallaGrid {
  Q_OBJECT
 public:
  explicit frmAforoCorren(QWidget* parent = nullptr);

  // Load: grid and segment grid set up, the bank depth selected.
  void Cargar() override;
  // cargarAforoCorren.
  void Reporte() override;

  // Procedures the data files run.
  Q_INVOKABLE void LimpiarGrafico();
  Q_INVOKABLE void IniciarResto();
  Q_INVOKABLE void InicializarEcua();

  GridIngreso* Grid() const { return grid_; }
  bool Calculado() const { return calculado_; }

 private:
  void Calcular();
  void Graficar();
  void Limpiar();
  void ValorVelocidad();
  void ElegirVelocidad(bool calcular);
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // CargarMatrices: the verticals of the grid and the bank boxes, an open
  // editor's text committed first; nothing past the arrays' capacity.
  std::optional<SeccionAforo> CargarMatrices();

  QTableWidget* grdavq_ = nullptr;
  QLineEdit* txtho_ = nullptr;
  QLineEdit* txtvo_ = nullptr;
  QLineEdit* txtQ_ = nullptr;
  QRadioButton* optSi_ = nullptr;
  QRadioButton* optNo_ = nullptr;
  QGroupBox* fraVelocidad_ = nullptr;
  QLineEdit* txtNR_ = nullptr;
  QLineEdit* txtTiempo_ = nullptr;
  QLineEdit* txtA_ = nullptr;
  QLineEdit* txtB_ = nullptr;
  QLineEdit* txtV_ = nullptr;
  QPushButton* bVelocidad_ = nullptr;
  Grafico* Graph1_ = nullptr;

  // The verticals of the last completed calculation: what the graph draws.
  bool calculado_ = false;
  std::vector<double> L_, h_;
};

}  // namespace pluvi
