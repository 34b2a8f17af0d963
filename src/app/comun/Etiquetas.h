#pragma once
// The captions of a screen: made in place, and restyled.
#include <QLabel>
#include <QString>

namespace pluvi {

// A caption at (x, y), in twips, with its style sheet.
QLabel* EtiquetaPantalla(QWidget* padre, const char* nombre, const QString& texto, int x, int y,
                         const char* estilo = "color: black;");
// Gives a caption another style sheet and, unless it breaks its lines, the
// size its text takes in that style (a bold text is wider), keeping its place.
void EstiloEtiqueta(QLabel* etiqueta, const char* estilo);

}  // namespace pluvi
