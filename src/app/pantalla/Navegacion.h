#pragma once
// What a screen asks of the windows above it: the main menu, the calculator
// and the report window. Every screen forwards its requests here; the shell
// answers them (PrepararAplicacion), so no screen calls up into the shell.
#include <QObject>

namespace pluvi {

class Navegacion : public QObject {
  Q_OBJECT
 public:
  static Navegacion& Instancia();

 signals:
  // Back to the main menu (the screen has closed itself).
  void MenuPrincipal();
  void Calculadora();
  // The report window shown, with a document to write in, before a report.
  void VentanaReporte();
};

}  // namespace pluvi
