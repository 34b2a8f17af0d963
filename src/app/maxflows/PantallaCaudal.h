#pragma once
// The four rainfall-runoff screens, assembled from the three tab pieces:
// the method (rational or Mac Math) sets the flow and coefficient tabs, the
// intensity source (province curves or recorded trios, or Dyck-Peschke from
// annual 24-hour maxima) sets the intensity tab. Around the tabs: the
// calculate, clear, print and menu buttons, the data-file buttons and the
// report.
#include "app/pantalla/PantallaGrid.h"
#include "core/maxflows/CoeficientesEscorrentia.h"

namespace pluvi {

class PestanaCaudal;
class PestanaCoeficiente;
class PestanaIntensidad;
class PestanaIntensidadDyckPeschke;

struct ParametrosPantallaCaudal {
  MetodoCaudal metodo;
  bool dyckPeschke;  // intensity from annual 24-hour maxima
};

class PantallaCaudal : public PantallaGrid {
  Q_OBJECT
 public:
  PantallaCaudal(const QString& nombre, ParametrosPantallaCaudal parametros, QWidget* parent = nullptr);

  void Cargar() override;
  void Reporte() override;

  // Procedures the data files run by name.
  // The grid into the screen's arrays; false when it holds more rows than
  // they take (the save then fails).
  Q_INVOKABLE bool CargarMatrices();
  Q_INVOKABLE void OcultarEcuacion();  // trio screens
  Q_INVOKABLE void InicializarEcua();  // Dyck-Peschke screens
  Q_INVOKABLE void InicializarIDT();   // Dyck-Peschke screens

  GridIngreso* Grid() const { return grid_; }

 private:
  void Calcular();
  void Limpiar();
  void CambioPestana(int indice);

  ParametrosPantallaCaudal parametros_;
  PestanaCaudal* caudal_ = nullptr;
  PestanaCoeficiente* coeficiente_ = nullptr;
  PestanaIntensidad* intensidad_ = nullptr;              // trio screens
  PestanaIntensidadDyckPeschke* dyckPeschke_ = nullptr;  // Dyck-Peschke screens
};

}  // namespace pluvi
