#pragma once
// The key filter of the numeric boxes: Backspace and the digits pass, "."
// passes while the box holds none, Enter runs the box's own Enter rule
// (usually: the focus to the next control of its chain), every other
// character is cancelled. Text that reaches the box otherwise (written by
// the screen, pasted) is not filtered.
#include <functional>

class QLineEdit;

namespace pluvi {

struct OpcionesFiltroNumerico {
  std::function<void()> alEnter;  // nothing: Enter keeps the focus
  bool variosPuntos = false;      // every "." passes (the start-year box)
};

void FiltroTeclaNumerica(QLineEdit* caja, OpcionesFiltroNumerico opciones = {});

}  // namespace pluvi
