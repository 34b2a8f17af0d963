#pragma once
// Placement of a screen's controls, in twips as the layouts are written.
class QWidget;

namespace pluvi {

// The grids of this program draw their rows a little taller than the 240
// twips of the original layout, so the result grids and the button frames
// sit lower than there, and the screens are a little taller.
inline constexpr int kFilaBotones = 7620;
inline constexpr int kAltoZona = 8900;

// Places a widget at (x, y) with size (w, h), all in twips; a size of 0
// keeps the widget's own.
void Colocar(QWidget* w, int x, int y, int ancho = 0, int alto = 0);

}  // namespace pluvi
