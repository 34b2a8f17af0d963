/*
 * Paints the fixed schemes with the painter the base card has prepared. The scheme chosen at
 * creation stays in the widget and selects one static routine at each repaint. Positions derive
 * from the card's width and height and from the font's height, so a scheme stretches with its
 * card, while arrowheads, dots and strokes keep their pixel sizes. The arrow helper leaves its
 * colour in the pen, so black is set again before the text that follows.
 */
#include "app/comun/Ilustraciones.h"

#include <QPainterPath>
#include <cmath>

#include "app/comun/Ilustracion.h"

namespace pluvi {
namespace {

// A text centred on a point.
void TextoCentrado(QPainter& p, QPointF centro, const QString& texto) {
  // The painter places text by its baseline, not its middle, so half the ascent is added: with an
  // ascent of 10 the baseline lies 4 pixels below the centre.
  const QFontMetricsF fm(p.font());
  const QRectF r = fm.boundingRect(texto);
  p.drawText(QPointF(centro.x() - r.width() / 2, centro.y() + fm.ascent() / 2 - 1), texto);
}

void Flecha(QPainter& p, QPointF desde, QPointF hasta, const QColor& color, double grosor = 2) {
  p.setPen(QPen(color, grosor));
  p.drawLine(desde, hasta);
  // atan2 copes with vertical arrows, where a slope would divide by zero. The barbs lie 7 pixels
  // back from the tip, 0.4 radians to each side: for an arrow pointing right, about 6.4 pixels
  // back and 2.7 up and down.
  const double ang = std::atan2(hasta.y() - desde.y(), hasta.x() - desde.x());
  const double l = 7;
  QPolygonF punta;
  punta << hasta << hasta - QPointF(l * std::cos(ang - 0.4), l * std::sin(ang - 0.4))
        << hasta - QPointF(l * std::cos(ang + 0.4), l * std::sin(ang + 0.4));
  p.setBrush(color);
  p.drawPolygon(punta);
  // Without this reset, the curves drawn after the axes would be filled with the arrow's colour.
  p.setBrush(Qt::NoBrush);
}

class IlustracionFija : public Ilustracion {
 public:
  IlustracionFija(Dibujo d, QWidget* padre) : Ilustracion(padre), dibujo_(d) {}

 protected:
  void Dibujar(QPainter& p, double w, double h) override {
    switch (dibujo_) {
      case Dibujo::FamiliaIntensidades: Intensidades(p, w, h); break;
      case Dibujo::CuencaRacional: Cuenca(p, w, h, false); break;
      case Dibujo::CuencaMacMath: Cuenca(p, w, h, true); break;
      case Dibujo::BalanceRadiacion: Radiacion(p, w, h); break;
    }
  }

 private:
  // Imáx against D: the longer the duration the lower the intensity, the
  // longer the return period the higher the curve.
  static void Intensidades(QPainter& p, double w, double h) {
    const QFontMetricsF fm(p.font());
    // The left margin leaves a line for the rotated axis title, the bottom one two lines for the
    // duration title.
    const double izq = 14 + fm.height(), abajo = h - 10 - 2 * fm.height(), der = w - 12, arriba = 10 + fm.height();
    p.setPen(QPen(Qt::black, 1));
    Flecha(p, QPointF(izq, abajo), QPointF(izq, arriba - 4), Qt::black, 1);
    Flecha(p, QPointF(izq, abajo), QPointF(der, abajo), Qt::black, 1);
    p.setPen(Qt::black);
    TextoCentrado(p, QPointF((izq + der) / 2, abajo + fm.height()), QStringLiteral("Duración D (min)"));
    // The origin moves to the middle of the axis before the turn, so the title rotates about its
    // own centre; restoring brings the curves back to unrotated coordinates.
    p.save();
    p.translate(8 + fm.ascent() / 2, (arriba + abajo) / 2);
    p.rotate(-90);
    TextoCentrado(p, QPointF(0, 0), QStringLiteral("Imáx (mm/hr)"));
    p.restore();
    const QColor colores[] = {QColor(0, 90, 200), QColor(0, 140, 70), QColor(200, 60, 20)};
    const int periodos[] = {5, 20, 50};
    for (int s = 0; s < 3; ++s) {
      QPainterPath curva;
      const double k = 0.30 + 0.16 * s;
      for (int i = 0; i <= 40; ++i) {
        // Starts at 0.06, since the negative power has no finite value at zero. There y equals k,
        // so the curves begin at 0.30, 0.46 and 0.62, all under the 0.75 that spans the axis; the
        // highest falls to about 0.13 at x = 1.
        const double x = 0.06 + 0.94 * i / 40.0;
        const double y = k * std::pow(x / 0.06, -0.55);
        const QPointF pt(izq + 4 + x * (der - izq - 12), abajo - y * (abajo - arriba) / 0.75);
        i == 0 ? curva.moveTo(pt) : curva.lineTo(pt);
      }
      p.setPen(QPen(colores[s], 2));
      p.drawPath(curva);
    }
    // The formula and, under it, the legend of the return periods, where the
    // curves have fallen low.
    p.setPen(Qt::black);
    const QString formula = QStringLiteral("Imáx = K · T^m · D^n");
    p.drawText(QPointF(der - fm.horizontalAdvance(formula), arriba + fm.ascent()), formula);
    const double ancho = fm.horizontalAdvance(QStringLiteral("T = 50 años")) + 22;
    // Runs backwards so that the legend lists the curves from top to bottom, T = 50 first.
    for (int s = 2; s >= 0; --s) {
      const double y = arriba + fm.height() * (2 - s + 1.6) + fm.ascent() / 2;
      const double x = der - ancho;
      p.setPen(QPen(colores[s], 2));
      p.drawLine(QPointF(x, y - fm.ascent() / 3), QPointF(x + 16, y - fm.ascent() / 3));
      p.setPen(Qt::black);
      p.drawText(QPointF(x + 22, y), QStringLiteral("T = %1 años").arg(periodos[s]));
    }
  }

  // A basin with its divide, its stream and the outlet where Q is reckoned.
  static void Cuenca(QPainter& p, double w, double h, bool macMath) {
    const QFontMetricsF fm(p.font());
    // Room above the basin for the rain, below it for the outlet and formula.
    const double arriba = fm.height() + 6, alto = h - arriba - 3 * fm.height() - 8;
    // Maps fractions of the basin's area to pixels, keeping the shapes clear of the text bands
    // above and below.
    auto punto = [w, alto, arriba](double x, double y) { return QPointF(w * x, arriba + alto * y); };
    QPainterPath cuenca;
    // The divide starts and ends at (0.72, 0.90), where the river also ends and the outlet dot is
    // drawn; these points must move together.
    cuenca.moveTo(punto(0.72, 0.90));
    cuenca.cubicTo(punto(0.40, 0.95), punto(0.06, 0.70), punto(0.10, 0.40));
    cuenca.cubicTo(punto(0.14, 0.10), punto(0.50, 0.02), punto(0.75, 0.12));
    cuenca.cubicTo(punto(0.96, 0.22), punto(0.94, 0.70), punto(0.72, 0.90));
    p.setBrush(QColor(225, 240, 215));
    p.setPen(QPen(QColor(60, 110, 40), 2, Qt::DashLine));
    p.drawPath(cuenca);
    QPainterPath rio;
    rio.moveTo(punto(0.30, 0.25));
    rio.cubicTo(punto(0.40, 0.45), punto(0.55, 0.50), punto(0.72, 0.90));
    QPainterPath afluente;
    afluente.moveTo(punto(0.80, 0.25));
    // The tributary's end lies practically on the river, whose curve passes near (0.573, 0.621) at
    // seven tenths of its parameter; reshaping the river would detach it.
    afluente.cubicTo(punto(0.70, 0.45), punto(0.62, 0.55), punto(0.58, 0.62));
    // An open path is filled as if closed, so the basin's brush must go before the streams are
    // drawn.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 90, 220), 2));
    p.drawPath(rio);
    p.setPen(QPen(QColor(30, 90, 220), 1.5));
    p.drawPath(afluente);
    // Rain over the basin.
    p.setPen(QPen(QColor(90, 120, 200), 1));
    for (int i = 0; i < 7; ++i) {
      // The remainder staggers the drops over three heights: 0.14, 0.19 and 0.24.
      const QPointF a = punto(0.25 + 0.08 * i, 0.14 + 0.05 * (i % 3));
      p.drawLine(a, a + QPointF(-3, 8));
    }
    // The outlet.
    const QPointF salida = punto(0.72, 0.90);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::red);
    p.drawEllipse(salida, 4, 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
    p.drawText(salida + QPointF(8, fm.ascent()), QStringLiteral("Q (m3/s)"));
    TextoCentrado(p, punto(0.45, 0.62), macMath ? QStringLiteral("A (has), C, S") : QStringLiteral("A (has), C"));
    TextoCentrado(p, QPointF(w * 0.50, arriba / 2), QStringLiteral("I (mm/hr)"));
    p.setPen(QColor(0, 0, 120));
    TextoCentrado(p, QPointF(w / 2, h - 6 - fm.height() / 2),
                  macMath ? QStringLiteral("Q = 0.0091 · C · I · A^(4/5) · S^(1/5)") : QStringLiteral("Q = C · I · A / 360"));
  }

  // Short-wave radiation in, part reflected, long-wave lost: Rn = Rns - Rn1.
  static void Radiacion(QPainter& p, double w, double h) {
    const QFontMetricsF fm(p.font());
    const double suelo = h - 2 * fm.height() - 10;
    // Inset by one pixel to leave the card's grey border visible.
    p.fillRect(QRectF(1, suelo, w - 2, h - suelo - 1), QColor(225, 240, 215));
    p.setPen(QPen(QColor(60, 110, 40), 2));
    p.drawLine(QPointF(1, suelo), QPointF(w - 1, suelo));
    // The sun.
    const QPointF sol(w * 0.14, h * 0.18);
    p.setPen(QPen(QColor(230, 160, 0), 2));
    p.setBrush(QColor(255, 210, 40));
    p.drawEllipse(sol, 11, 11);
    for (int i = 0; i < 8; ++i) {
      const double a = i * M_PI / 4;
      p.drawLine(sol + QPointF(15 * std::cos(a), 15 * std::sin(a)), sol + QPointF(20 * std::cos(a), 20 * std::sin(a)));
    }
    p.setBrush(Qt::NoBrush);
    const QColor onda(220, 120, 0), larga(200, 40, 40);
    Flecha(p, sol + QPointF(18, 14), QPointF(w * 0.40, suelo - 2), onda);
    p.setPen(Qt::black);
    p.drawText(QPointF(w * 0.30, h * 0.32), QStringLiteral("Rs"));
    // Leaves the ground just right of where the incoming arrow lands, and is thinner because only
    // part is reflected.
    Flecha(p, QPointF(w * 0.46, suelo - 2), QPointF(w * 0.58, h * 0.30), onda, 1.5);
    p.setPen(Qt::black);
    p.drawText(QPointF(w * 0.54, h * 0.24), QStringLiteral("α·Rs"));
    Flecha(p, QPointF(w * 0.80, suelo - 2), QPointF(w * 0.80, h * 0.22), larga);
    p.setPen(Qt::black);
    const QString rnl = QStringLiteral("Rn1");
    p.drawText(QPointF(w * 0.80 - fm.horizontalAdvance(rnl) - 4, h * 0.30), rnl);
    p.setPen(QColor(0, 0, 120));
    TextoCentrado(p, QPointF(w / 2, h - 6 - fm.height() / 2), QStringLiteral("Rn = (1 - α) Rs - Rn1"));
  }

  Dibujo dibujo_;
};

}  // namespace

// The parent owns the widget and deletes it with its other children.
QWidget* CrearIlustracion(QWidget* padre, const char* nombre, Dibujo dibujo) {
  auto* w = new IlustracionFija(dibujo, padre);
  w->setObjectName(QString::fromLatin1(nombre));
  return w;
}

}  // namespace pluvi
