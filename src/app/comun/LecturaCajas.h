#pragma once
// Reading the boxes a calculation reads.
//
#include <QLineEdit>
#include <QString>
#include <initializer_list>
#include <optional>

namespace pluvi {

// A box's text is read whole: a text that is not wholly one number ("30,5"
// pasted, "1.234,5", "12abc") is refused, never read by its leading number.
// An empty box passes here: each screen has its own message for it.

// The name of a box in messages: the caption beside it (to its left on its
// row, else right above it) without its access key and colon, or else the
// box's object name.
QString EtiquetaDeCaja(const QLineEdit* caja);
// True when each box is empty or holds one number within the range of a
// double. The first that does not is refused: the grid's message (not a
// number, or out of range) naming the box, the focus on the box with its
// text selected; the caller then writes nothing.
bool CajasLegibles(std::initializer_list<QLineEdit*> cajas);
// The value of a box that passed: its number (0 when empty).
double ValorCaja(const QLineEdit* caja);
// Both at once: nothing when the box was refused.
std::optional<double> LeerCaja(QLineEdit* caja);

}  // namespace pluvi
