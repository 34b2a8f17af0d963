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
// Widens a box to show `muestra` whole: a box a layout places asks for that
// width, a box placed by hand grows to its right.
void AnchoParaMuestra(QLineEdit* caja, const QString& muestra);
// The widest texts the result boxes show at ordinary magnitudes: flows,
// areas and their moments to seven whole digits with four decimals, sums to
// twelve whole digits with two, coordinates with four decimals.
inline const QString kMuestraCaudal = QStringLiteral("-0000000.0000");
inline const QString kMuestraSuma = QStringLiteral("-000000000000.00");
inline const QString kMuestraCoordenada = QStringLiteral("-000.0000");

// A box whose text is wider than the box shows the text's start, never its
// end alone: the cut is marked by an ellipsis at the box's right edge, and the
// whole text is the box's tooltip. While the user edits the box it scrolls as
// any box does; the mark comes back when the focus leaves.
void MostrarInicio(QLineEdit* caja);
// The same for every box of a window (not the grids' cell editors).
void MostrarInicioEnCajas(QWidget* ventana);

// The left edge, in twips, a gap past the widest of these captions: boxes
// placed there never cover a caption, whatever the font.
int TrasEtiquetas(std::initializer_list<const QLabel*> etiquetas, int separacion = 120);

}  // namespace pluvi
