/*
 * Both pairs scale by dots per inch over 1440: at 96 dpi, 15 twips make one pixel.
 */
#include "app/plataforma/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace pluvi {
namespace {
double Ppp(const QWidget* w) {
  if (w) return w->logicalDpiX();
  if (auto* s = QGuiApplication::primaryScreen()) return s->logicalDotsPerInchX();
  return 96.0;
}
}  // namespace

int TwipsAPixeles(int twips, const QWidget* referencia) {
  return static_cast<int>(std::lround(twips * Ppp(referencia) / 1440.0));
}

int PixelesATwips(int pixeles, const QWidget* referencia) {
  return static_cast<int>(std::lround(pixeles * 1440.0 / Ppp(referencia)));
}
// The null widget ties both document conversions to the primary screen, so one undoes the other
// with no rounding to whole units.
double TwipsADocumento(double twips) { return twips * Ppp(nullptr) / 1440.0; }

double DocumentoATwips(double unidades) { return unidades * 1440.0 / Ppp(nullptr); }
}  // namespace pluvi
