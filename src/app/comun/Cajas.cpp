#include "app/comun/Cajas.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <algorithm>

#include "app/comun/Colocacion.h"
#include "app/plataforma/Twips.h"

namespace pluvi {

QLineEdit* CajaPantalla(QWidget* padre, const char* nombre, int x, int y, int ancho) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(nombre);
  c->setAlignment(Qt::AlignCenter);
  Colocar(c, x, y, ancho, 315);
  return c;
}

int AnchoCajaPara(const QWidget* referencia, const QString& muestra) {
  const QFontMetrics fm(QApplication::font("QLineEdit"));
  const int marco = referencia->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, referencia);
  // The box keeps two pixels on each side of its text, inside its frame.
  return fm.horizontalAdvance(muestra) + 2 * marco + 4 + 2;
}

int TrasEtiquetas(std::initializer_list<const QLabel*> etiquetas, int separacion) {
  int derecha = 0;
  const QWidget* ref = nullptr;
  for (const QLabel* l : etiquetas) {
    derecha = std::max(derecha, l->geometry().right() + 1);
    ref = l;
  }
  return PixelesATwips(derecha, ref) + separacion;
}

}  // namespace pluvi
