#include "app/plataforma/FuentePantallas.h"

#include <QApplication>

namespace pluvi {

QFont FuentePantallas() {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(9.0);
  return f;
}

void FijarFuentePantallas() {
  // Without a class name Qt also drops the fonts set for single classes.
  QApplication::setFont(FuentePantallas());
}

}  // namespace pluvi
