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

class EnlaceEvaluados;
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
  // The design intensity the intensity tab shows, evaluated from its inputs:
  // written into `txtiq`, or, when that tab shows none (its inputs changed),
  // the copy written before goes with the Q computed from it. An intensity
  // typed here stays, and so does its Q.
  void FijarIntensidad(const QString& i);

  // The report's texts: Q only when it was computed from the boxes shown.
  TextosCaudal Textos() const;

 private:
  MetodoCaudal metodo_;
  QLineEdit* txtsp_ = nullptr;  // Mac Math only
  QLineEdit* txtcq_ = nullptr;
  QLineEdit* txtaq_ = nullptr;
  QLineEdit* txtiq_ = nullptr;
  QLineEdit* txtqmax_ = nullptr;
  FiltroNumerico* filtroIq_ = nullptr;
  // Q is evaluated from the boxes above it; I is either typed or the copy
  // of the intensity tab's result.
  EnlaceEvaluados* evaluados_ = nullptr;
  std::vector<QLineEdit*> EntradasQ() const;
};

}  // namespace pluvi
