#pragma once
// The three areal-rainfall screens (arithmetic mean, Thiessen polygons,
// isohyets) as one frame: a data grid, one result box "Precipitación
// promedio", the isohyet screen's box of the last isohyet, the action and
// file buttons. Each screen is only its configuration.
#include <QLineEdit>
#include <string>
#include <vector>

#include "app/pantalla/PantallaGrid.h"
#include "core/precipitation/PrecipitacionAreal.h"

class QPushButton;

namespace pluvi {

struct ConfiguracionAreal {
  MetodoAreal metodo;
  const char* pantalla;        // window name
  const char* encabezado;      // heading over the data grid
  const char* marcoResultado;  // caption of the result frame
};

class PantallaAreal : public PantallaGrid {
  Q_OBJECT
 public:
  PantallaAreal(const ConfiguracionAreal& cfg, QWidget* parent);

  // Load: grid set up, result box emptied (the last-isohyet box keeps its
  // placed text, empty).
  void Cargar() override;
  // cargarPromAritmetico, cargarThiessen, cargarIsoyeta.
  void Reporte() override;

  // Procedures the data files run.
  Q_INVOKABLE void IniciarResto();
  Q_INVOKABLE void IniciarUltimaIsoyeta();

  GridIngreso* Grid() const { return grid_; }

 private:
  void Calcular();
  void Limpiar();
  // Texts of the data columns of every data row, an open editor's text
  // committed first.
  std::vector<std::vector<std::string>> FilasGrid();
  // The last-isohyet box's text ("" on the screens without it).
  std::string TextoUltimaIsoyeta() const;

  ConfiguracionAreal cfg_;
  QLineEdit* txtPprom_ = nullptr;
  QLineEdit* txtUltimaIsoyeta_ = nullptr;  // isohyet screen only
  QPushButton* bCalcular_ = nullptr;
};

}  // namespace pluvi
