#pragma once
// The font the screens are laid out and read in. Their places and sizes come
// in twips and their captions are measured in this font, so every window,
// message box and dialog of the program draws in it, whatever font the desktop
// hands to Qt programs (GNOME with the GTK theme: Cantarell 11; KDE: Noto Sans
// 10), which would cut the captions. Points and twips both follow the screen's
// logical resolution, so a high-resolution screen scales them together.
// The grids and the result tables keep their own font, and the report
// documents theirs.
#include <QFont>

namespace pluvi {

// DejaVu Sans at 9 points (fonts-dejavu-core, installed with the program).
QFont FuentePantallas();

// Makes it the application's font, for every kind of control: the fonts a
// desktop theme sets for some kinds (menus, buttons, labels, message boxes)
// go too. Needs the QApplication; called once at start, before any window.
void FijarFuentePantallas();

}  // namespace pluvi
