#pragma once
// The reference evapotranspiration of one month by Hargreaves, and the crop
// evapotranspiration with a Kc by growth stage or typed.
#include <QLabel>
#include <QRadioButton>
#include <array>

#include "core/evapotranspiration/Hargreaves.h"
#include "app/evapotranspiration/PantallaRadiacion.h"

namespace pluvi {

class frmHargreaves : public PantallaRadiacion {
  Q_OBJECT
 public:
  explicit frmHargreaves(QWidget* parent = nullptr);
  void Reporte() override;

  // Resets the Kc controls to the opening state.
  void InicializarDatosKc();

 private:
  void Calcular() override;
  void Limpiar() override;
  EntradaHargreaves Entrada() const;
  EtapaCultivo Etapa() const;
  void CambiarEtapa(EtapaCultivo etapa);
  void ModoEstimado();
  void ModoTabla();
  QComboBox* ListaEtapa() const { return cobKc_[static_cast<std::size_t>(Etapa())]; }

  QLineEdit *txtTmin_, *txtTmax_, *txtKcTabla_, *txtRa_, *txtETo_, *txtETc_;
  QRadioButton *optKcEstimado_, *optKcTabla_;
  std::array<QRadioButton*, 3> optEtapa_{};
  std::array<QComboBox*, 3> cobKc_{};
  QGroupBox *fraEtapaCul_, *fraKcEstimado_, *fraKcTabla_;
  QLabel* lblMensajeKC_ = nullptr;
};

}  // namespace pluvi
