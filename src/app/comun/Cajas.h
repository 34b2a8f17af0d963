#pragma once
// The one-line boxes of a screen: made in place, and sized to their text or
// placed past their captions.
#include <QLineEdit>
#include <QString>
#include <initializer_list>

class QLabel;

namespace pluvi {

// A one-line box with centred text at (x, y), `ancho` twips wide.
QLineEdit* CajaPantalla(QWidget* padre, const char* nombre, int x, int y, int ancho);
// The width in pixels a one-line box needs to show `muestra` whole, in the
// boxes' font, with their frame and margins.
int AnchoCajaPara(const QWidget* referencia, const QString& muestra);
// The left edge, in twips, a gap past the widest of these captions: boxes
// placed there never cover a caption, whatever the font.
int TrasEtiquetas(std::initializer_list<const QLabel*> etiquetas, int separacion = 120);

}  // namespace pluvi
