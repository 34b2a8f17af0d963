#pragma once
#include "app/distributions/AjusteDistribucion.h"

namespace pluvi {

// The three-parameter Gamma screen's settings; the log-Pearson type III screen
// starts from them (same parameters, boxes, masks and report lines).
ConfiguracionAjuste ConfiguracionGamma3par();

class frmDisGamma3par : public AjusteDistribucion {
 public:
  explicit frmDisGamma3par(QWidget* parent = nullptr);
};

}  // namespace pluvi
