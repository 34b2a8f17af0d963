#pragma once
// The tab "Cálculo de I": province curves or a fit on recorded trios.
#include <QObject>
#include <QString>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/comun/SeriePantalla.h"
#include "core/maxflows/CoeficientesEscorrentia.h"
#include "core/maxflows/ReporteCaudal.h"
#include "app/maxflows/DatosIntensidad.h"
#include "app/maxflows/PestanaCaudal.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace pluvi {

class GridIngreso;

// "Cálculo de I": province curves or a fit on recorded trios.
class PestanaIntensidad : public QObject {
  Q_OBJECT
 public:
  PestanaIntensidad(QWidget* pagina, GridIngreso* grid, PestanaCaudal* caudal);

  void CalcularI();
  // The trios of the grid into the arrays; false when the grid holds more
  // than they take.
  bool CargarMatrices();
  void OcultarEcuacion();
  // "&Limpiar" on this tab.
  void Limpiar();
  void Foco() { datos_->Foco(); }

  OpcionIntensidad Opcion() const;
  // The trio count after a data-file load or a spreadsheet import.
  void FijarNumTrios(int n) { numTrios_ = std::max(n, 0); }
  // The rows of the trios last read, as the report copies them.
  FilasTexto FilasTrios() const;
  TextosIntensidad Textos() const { return datos_->Textos(); }

 private:
  void ElegirProvincias();
  void ElegirRegistros();
  void MostrarEtiquetas();
  void OcultarEtiquetas();

  GridIngreso* grid_;
  PestanaCaudal* caudal_;
  DatosIntensidad* datos_;
  QRadioButton* optRegistros_ = nullptr;
  QRadioButton* optProvincias_ = nullptr;
  QGroupBox* fraProvincias_ = nullptr;
  std::array<QRadioButton*, 6> provincias_{};
  std::array<QLabel*, 3> etiquetas_{};
  QLabel* lblecuacioni_ = nullptr;
  QLineEdit* txtecuacioni_ = nullptr;
  std::vector<double> T_, D_, I_;  // trios of the last reading
  // Trios read by the last reading, load or import (the report's rows).
  int numTrios_ = 0;
};

}  // namespace pluvi
