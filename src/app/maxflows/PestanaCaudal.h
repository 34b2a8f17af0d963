#pragma once
// The tab "Cálculo de Q" of the rainfall-runoff screens: the design flow
// from C, I and the area.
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

class QLineEdit;
class QWidget;

namespace pluvi {

class FiltroNumerico;

// "Cálculo de Q"
class PestanaCaudal : public QObject {
  Q_OBJECT
 public:
  PestanaCaudal(QWidget* pagina, MetodoCaudal metodo);

  // "Calc&ular": Q from the boxes as they stand; an empty box is refused.
  void Calcular();
  // "&Limpiar" on this tab.
  void Limpiar();
  // Focus on entering the tab: the slope on Mac Math, else C.
  void Foco();
  // The control Enter in the intensity box leads to ("Calc&ular").
  void FijarDestinoIntensidad(QWidget* destino);
  // Written by the other two tabs.
  void FijarCoeficienteYArea(const QString& c, const QString& area);
  void FijarIntensidad(const QString& i);

  TextosCaudal Textos() const;

 private:
  MetodoCaudal metodo_;
  QLineEdit* txtsp_ = nullptr;  // Mac Math only
  QLineEdit* txtcq_ = nullptr;
  QLineEdit* txtaq_ = nullptr;
  QLineEdit* txtiq_ = nullptr;
  QLineEdit* txtqmax_ = nullptr;
  FiltroNumerico* filtroIq_ = nullptr;
};

}  // namespace pluvi
