#pragma once
// The tab "Cálculo de I con Dyck y Peschke".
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

class QTableWidget;
class QWidget;

namespace pluvi {

class GridIngreso;

// "Cálculo de I con Dyck y Peschke".
class PestanaIntensidadDyckPeschke : public QObject {
  Q_OBJECT
 public:
  PestanaIntensidadDyckPeschke(QWidget* pagina, GridIngreso* grid, PestanaCaudal* caudal);

  void CalcularI();
  // The daily maxima of the grid; false when the grid holds more than 1500.
  bool CargarMatrices();
  void InicializarIDT();
  void InicializarEcua();
  // "&Limpiar" on this tab.
  void Limpiar();
  void Foco() { datos_->Foco(); }

  TextosIntensidad Textos() const { return datos_->Textos(); }
  // Rows 1..n of the sorted-intensity table (no more than it has).
  FilasTexto FilasOrdenadas(int n) const;
  std::array<std::string, 4> FilaEcuacion() const;
  const std::vector<double>& Serie() const { return P_; }

 private:
  GridIngreso* grid_;
  PestanaCaudal* caudal_;
  DatosIntensidad* datos_;
  QTableWidget* grdImaxOrdT_ = nullptr;
  QTableWidget* grdecua_ = nullptr;
  std::vector<double> P_;
};

}  // namespace pluvi
