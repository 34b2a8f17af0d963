#pragma once
// Areal rainfall screen: the stations' precipitations weighted by the areas of
// their Thiessen polygons.
#include "app/precipitation/PantallaAreal.h"

namespace pluvi {

class frmThiessen : public PantallaAreal {
  Q_OBJECT
 public:
  explicit frmThiessen(QWidget* parent = nullptr);
};

}  // namespace pluvi
