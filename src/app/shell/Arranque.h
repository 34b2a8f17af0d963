#pragma once

namespace pluvi {

// Everything the program sets up once, before its first window: the font
// every window draws in (the screens' own, whatever the desktop's), the
// application-wide event filters (the comma key in number boxes, F1, a grid's
// typed value committed before a button acts), the catalogue of screens, and
// the shell's answers to what the screens ask of it (the main menu, the
// calculator, the report window). Needs the QApplication.
void PrepararAplicacion();

}  // namespace pluvi
