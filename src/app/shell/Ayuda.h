#pragma once
class QWidget;

namespace pluvi {
// Opens the program's help document (Ayuda.html in the data folder) in the
// help window. A missing document gives a message. Returns the window, or
// null when the document could not be found.
QWidget* MostrarAyuda();
// F1 opens the help from any window of the program; installed once, by the
// first window that is built.
void InstalarTeclaAyuda();
}  // namespace pluvi
