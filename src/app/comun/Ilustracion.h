#pragma once
// The explanatory pictures of the screens: a white card with a grey border
// on which each picture draws its scheme.
#include <QPainter>
#include <QWidget>

namespace pluvi {

class Ilustracion : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  virtual void Dibujar(QPainter& p, double ancho, double alto) = 0;

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::gray);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont f = font();
    f.setPointSizeF(7.5);
    p.setFont(f);
    Dibujar(p, width(), height());
  }
};

}  // namespace pluvi
