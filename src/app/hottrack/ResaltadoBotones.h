#pragma once
// Hover pictures of the calculation screens' graphical buttons: a button
// under the mouse shows its highlighted picture; the window background and
// the frames and tab controls of the screen's configuration give their
// buttons the normal picture back. Nothing else changes a picture.
#include <QIcon>
#include <QString>

class QAbstractButton;
class QWidget;

namespace pluvi {

// Sets up the screen window `ventana` by its configuration (its objectName):
// the design-time pictures of its hover buttons, their pressed drawings, and
// the mouse-move handling of the window, its buttons, frames and tab control.
// A window with no configuration is left as it is.
void InstalarResaltado(QWidget* ventana);

// Index (1-based, in its image list) of the picture a hover button shows
// now; 0 for a button that does not hot-track.
int ImagenMostrada(const QAbstractButton* boton);

// Picture `indice` of a screen's image list 1 or 2, from the program's icon set.
QIcon ImagenDeLista(const QString& pantalla, int lista, int indice);

}  // namespace pluvi
