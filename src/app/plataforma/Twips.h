#pragma once
// The original layouts are measured in twips (1/1440 inch). They become
// pixels here and nowhere else, by the screen's logical resolution.
class QWidget;

namespace pluvi {
int TwipsAPixeles(int twips, const QWidget* referencia = nullptr);
int PixelesATwips(int pixeles, const QWidget* referencia = nullptr);

// Rich-text documents (report documents) measure paragraph indents in the
// units of their layout, at the screen's logical resolution. Kept as doubles
// so that an indent read from a file and written again keeps its twips.
double TwipsADocumento(double twips);
double DocumentoATwips(double unidades);
}  // namespace pluvi
