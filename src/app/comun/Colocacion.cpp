/*
 * Twips become pixels through the widget itself; unless both sizes are positive, the widget is
 * fitted to its content before moving.
 */
#include "app/comun/Colocacion.h"

#include <QWidget>

#include "app/plataforma/Twips.h"

namespace pluvi {

void Colocar(QWidget* w, int x, int y, int ancho, int alto) {
  const int px = TwipsAPixeles(x, w), py = TwipsAPixeles(y, w);
  if (ancho > 0 && alto > 0) {
    w->setGeometry(px, py, TwipsAPixeles(ancho, w), TwipsAPixeles(alto, w));
  } else {
    w->adjustSize();
    w->move(px, py);
  }
}

}  // namespace pluvi
