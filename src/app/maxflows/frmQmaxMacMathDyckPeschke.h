#pragma once
// The Mac Math screen with the design intensity from a Dyck-Peschke analysis of annual 24-hour maxima.
#include "app/maxflows/PantallaCaudal.h"

namespace pluvi {

class frmQmaxMacMathDyckPeschke : public PantallaCaudal {
 public:
  explicit frmQmaxMacMathDyckPeschke(QWidget* parent = nullptr)
      : PantallaCaudal(QStringLiteral("frmQmaxMacMathDyckPeschke"), {MetodoCaudal::MacMath, true}, parent) {}
};

}  // namespace pluvi
