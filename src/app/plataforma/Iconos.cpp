/*
 * Paints the program's icons and its main background with QPainter at run time, so no image files
 * are read. Each public function fills its own pixmap, paints on it, ends the painter and returns
 * the result. Both share one drop-drawing helper, which serves as the fallback icon and as the
 * background's pattern. Coordinates are fixed pixels, laid out for a 32 x 32 icon.
 */
#include "app/plataforma/Iconos.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace pluvi {
namespace {

// Two mirrored curves meet in a point at the top and a rounded base; the painter keeps the drop's
// brush and pen afterwards.
void Gota(QPainter& p, QRectF r, QColor c) {
  QPainterPath path;
  path.moveTo(r.center().x(), r.top());
  path.cubicTo(r.right(), r.center().y(), r.right(), r.bottom(), r.center().x(), r.bottom());
  path.cubicTo(r.left(), r.bottom(), r.left(), r.center().y(), r.center().x(), r.top());
  p.setBrush(c);
  p.setPen(QPen(c.darker(140), 1.5));
  p.drawPath(path);
}

}  // namespace

// Names are matched exactly, and one without a branch of its own, such as "calcular", gets the
// blue drop.
QIcon IconoDibujado(const QString& nombre) {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(QColor(30, 50, 90), 2);
  p.setPen(pen);
  if (nombre == "calculadora") {
    p.setBrush(QColor(220, 220, 210));
    p.drawRoundedRect(6, 2, 20, 28, 3, 3);
    p.setBrush(QColor(170, 210, 170));
    p.drawRect(9, 5, 14, 6);
    p.setBrush(QColor(60, 60, 60));
    for (int f = 0; f < 3; ++f)
      for (int c = 0; c < 3; ++c) p.drawRect(9 + c * 5, 14 + f * 5, 3, 3);
  } else if (nombre == "imprimir") {
    p.setBrush(Qt::white);
    p.drawRect(9, 3, 14, 10);
    p.setBrush(QColor(120, 120, 130));
    p.drawRoundedRect(3, 12, 26, 12, 2, 2);
    p.setBrush(Qt::white);
    // Painted after the body so that the sheet covers its lower edge.
    p.drawRect(9, 20, 14, 9);
  } else if (nombre == "reporte" || nombre == "crear") {
    p.setBrush(Qt::white);
    p.drawRect(7, 3, 18, 26);
    for (int y = 9; y < 26; y += 4) p.drawLine(10, y, 22, y);
  } else if (nombre == "menu" || nombre == "salir") {
    p.setBrush(QColor(200, 160, 90));
    p.drawRect(8, 3, 16, 26);
    p.setBrush(QColor(30, 50, 90));
    p.drawEllipse(QPointF(20, 17), 1.8, 1.8);
    if (nombre == "salir") {
      p.drawLine(2, 16, 12, 16);
      p.drawLine(2, 16, 6, 12);
      p.drawLine(2, 16, 6, 20);
    }
  } else if (nombre == "graficar") {
    p.drawLine(4, 28, 28, 28);
    p.drawLine(4, 28, 4, 4);
    p.setPen(QPen(QColor(200, 40, 40), 2));
    p.drawPolyline(QPolygon({QPoint(5, 24), QPoint(12, 16), QPoint(19, 19), QPoint(27, 6)}));
  } else {
    Gota(p, QRectF(8, 3, 16, 26), QColor(70, 130, 200));
  }
  p.end();
  return QIcon(pm);
}

QPixmap FondoPrincipal(QSize tam) {
  QPixmap pm(tam);
  const int ancho = tam.width();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, tam.height());
  g.setColorAt(0, QColor(75, 115, 166));
  g.setColorAt(1, QColor(200, 220, 240));
  p.fillRect(pm.rect(), g);
  // Stops before a drop would cross the right edge: at width 800 the last i is 13, spanning x 755
  // to 773. Tops cycle through 60, 85, 110 and 135.
  for (int i = 0; 40 + i * 55 + 18 < ancho; ++i) Gota(p, QRectF(40 + i * 55, 60 + (i % 4) * 25, 18, 30), QColor(255, 255, 255, 90));
  QFont f = p.font();
  f.setPointSize(40);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 200, ancho, 80), Qt::AlignCenter, QStringLiteral("Pluvinora 2"));
  f.setPointSize(14);
  f.setBold(false);
  p.setFont(f);
  p.drawText(QRect(0, 280, ancho, 40), Qt::AlignCenter,
             QStringLiteral("Cálculos hidrológicos y estadísticos aplicados a la hidrología"));
  p.end();
  return pm;
}

}  // namespace pluvi
