#pragma once
// The rational-method screen with the design intensity from a Dyck-Peschke analysis of annual 24-hour maxima.
#include "app/maxflows/PantallaCaudal.h"

namespace pluvi {

class frmQmaxRacDyckPeschke : public PantallaCaudal {
 public:
  explicit frmQmaxRacDyckPeschke(QWidget* parent = nullptr)
      : PantallaCaudal(QStringLiteral("frmQmaxRacDyckPeschke"), {MetodoCaudal::Racional, true}, parent) {}
};

}  // namespace pluvi
