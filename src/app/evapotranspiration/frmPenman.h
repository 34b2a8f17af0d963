#pragma once
// The reference evapotranspiration of one month by the FAO-modified Penman
// method, with every intermediate result.
#include <array>

#include "core/evapotranspiration/Penman.h"
#include "app/evapotranspiration/PantallaRadiacion.h"

namespace pluvi {

class frmPenman : public PantallaRadiacion {
  Q_OBJECT
 public:
  explicit frmPenman(QWidget* parent = nullptr);
  void Reporte() override;

 private:
  void Calcular() override;
  void Limpiar() override;
  EntradaPenman Entrada() const;

  QLineEdit *txth_, *txtT_, *txtHRmed_, *txtHRmax_, *txtUz_, *txtHz_, *txtRVdVn_, *txtnp_;
  std::array<QLineEdit*, 22> resultados_{};
};

}  // namespace pluvi
