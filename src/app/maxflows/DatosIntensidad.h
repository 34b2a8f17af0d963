#pragma once
// What both intensity tabs of the rainfall-runoff screens share.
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

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace pluvi {

class PestanaCaudal;
class VigiaEntradas;

// What both intensity tabs share: L, H and T, the known-duration
// question, the result boxes tc and I, and "Calcular I".
struct PosicionesDatosIntensidad {
  int xDatos, yDatos;          // frame "Datos:"
  int xDuracion, yDuracion;    // frame "La duración es conocida ?"
  int xBoton, yBoton;          // "Calcular I"
  int xResultados, yResultados, anchoResultados;  // frame "Resultados:"
};

class DatosIntensidad : public QObject {
  Q_OBJECT
 public:
  DatosIntensidad(QWidget* pagina, const PosicionesDatosIntensidad& p);

  // D of the calculation: the known duration, or Kirpich's tc from L and H.
  // Nothing after the refusal's message (focus on the box to fill).
  std::optional<double> Duracion();
  // T from its box; nothing after the refusal's message.
  std::optional<float> CapturarT();
  // A design intensity refused past the range of its curve: the message,
  // the focus on the box the duration comes from (known duration, else L).
  void RechazarDuracion(const AvisoCalculo& aviso);
  // T refused after the caller's message: kept, selected and focused.
  void VaciarT();
  // Empties L, H, T, tc and I; focus on L.
  void Limpiartextbox();
  // Chooses "No" (which hides the known-duration box).
  void ElegirNo();
  // Entering the tab: focus on L, then "No". That "No" is the program's,
  // not the user's: tc, I and the copy of I stay.
  void Foco();
  // tc and I, or none (the inputs changed); the intensity goes on into the
  // flow tab, or its copy there goes with it.
  void MostrarResultados(const QString& tc, const QString& imax);
  // The flow tab whose intensity box copies this tab's intensity.
  void CopiarIntensidadEn(PestanaCaudal* caudal) { caudal_ = caudal; }
  void MostrarDuracion(const QString& tc);

  QPushButton* bcalcularI() const { return bcalcularI_; }
  TextosIntensidad Textos() const;

 private:
  QLineEdit* txtLi_ = nullptr;
  QLineEdit* txtHi_ = nullptr;
  QLineEdit* txtTi_ = nullptr;
  QRadioButton* optDuracionAdiNo_ = nullptr;
  QRadioButton* optDuracionAdiSi_ = nullptr;
  QLineEdit* txtDuracionAdi_ = nullptr;
  QLabel* lblDuracionAdi_ = nullptr;
  QPushButton* bcalcularI_ = nullptr;
  QLineEdit* txttci_ = nullptr;
  QLineEdit* txtImaxi_ = nullptr;
  PestanaCaudal* caudal_ = nullptr;
  // tc and I belong to the L, H, T and known duration shown.
  VigiaEntradas* vigia_ = nullptr;
};

}  // namespace pluvi
