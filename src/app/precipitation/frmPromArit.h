#pragma once
// Areal rainfall screen: the arithmetic mean of the stations' precipitations.
#include "app/precipitation/PantallaAreal.h"

namespace pluvi {

class frmPromArit : public PantallaAreal {
  Q_OBJECT
 public:
  explicit frmPromArit(QWidget* parent = nullptr);
};

}  // namespace pluvi
