#pragma once
// The fixed pictures of the intensity, rainfall-runoff and radiation screens,
// drawn on the same white card as the basin sketches of the areal screens.
#include <QWidget>

namespace pluvi {

enum class Dibujo {
  FamiliaIntensidades,  // intensity against duration, one curve per return period
  CuencaRacional,       // a basin with its outlet and the rational formula
  CuencaMacMath,        // the same basin with Mac Math's formula
  BalanceRadiacion,     // the radiation balance at the ground
};

// The picture `nombre` on `padre`; the caller places it.
QWidget* CrearIlustracion(QWidget* padre, const char* nombre, Dibujo dibujo);

}  // namespace pluvi
