#pragma once
// The Mac Math screen: Q = 0.0091·C·I·A^0.8·S^0.2, intensity from province curves or recorded trios.
#include "app/maxflows/PantallaCaudal.h"

namespace pluvi {

class frmQmaxMacMath : public PantallaCaudal {
 public:
  explicit frmQmaxMacMath(QWidget* parent = nullptr)
      : PantallaCaudal(QStringLiteral("frmQmaxMacMath"), {MetodoCaudal::MacMath, false}, parent) {}
};

}  // namespace pluvi
