#pragma once
// Button and window pictures, drawn by the program itself.
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace pluvi {
// Names: "salir", "menu", "calculadora", "imprimir", "reporte", "calcular",
// "limpiar", "crear", "accesar", "excel", "graficar", "pluvinora".
QIcon IconoDibujado(const QString& nombre);
// The main window's background picture (800 x 600 pixels unless asked
// otherwise).
QPixmap FondoPrincipal(QSize tam = QSize(800, 600));
}  // namespace pluvi
