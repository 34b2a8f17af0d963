/*
 * Makes and restyles captions, setting the style before measuring because it can change the text's
 * size.
 */
#include "app/comun/Etiquetas.h"

#include "app/comun/Colocacion.h"

namespace pluvi {

QLabel* EtiquetaPantalla(QWidget* padre, const char* nombre, const QString& texto, int x, int y,
                         const char* estilo) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(nombre);
  l->setStyleSheet(estilo);
  Colocar(l, x, y);
  return l;
}

void EstiloEtiqueta(QLabel* l, const char* estilo) {
  l->setStyleSheet(QString::fromUtf8(estilo));
  // The current width is a minimum, so a caption widens but never narrows.
  if (!l->wordWrap()) l->resize(l->sizeHint().expandedTo(QSize(l->width(), 0)));
}

}  // namespace pluvi
