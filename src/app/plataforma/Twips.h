#pragma once
// The original layouts are measured in twips (1/1440 inch). They become
// pixels here and nowhere else, by the screen's logical resolution.
class QWidget;

namespace pluvi {
int TwipsAPixeles(int twips, const QWidget* referencia = nullptr);
int PixelesATwips(int pixeles, const QWidget* referencia = nullptr);
}  // namespace pluvi
