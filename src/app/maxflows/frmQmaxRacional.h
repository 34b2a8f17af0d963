#pragma once
// The rational-method screen: Q = C·I·A/360, intensity from province curves or recorded trios.
#include "app/maxflows/PantallaCaudal.h"

namespace pluvi {

class frmQmaxRacional : public PantallaCaudal {
 public:
  explicit frmQmaxRacional(QWidget* parent = nullptr)
      : PantallaCaudal(QStringLiteral("frmQmaxRacional"), {MetodoCaudal::Racional, false}, parent) {}
};

}  // namespace pluvi
