#pragma once
// Areal rainfall screen: the bands between isohyets, each taken at the mean of
// its two isohyets and weighted by its area.
#include "app/precipitation/PantallaAreal.h"

namespace pluvi {

class frmIsoyeta : public PantallaAreal {
  Q_OBJECT
 public:
  explicit frmIsoyeta(QWidget* parent = nullptr);
};

}  // namespace pluvi
