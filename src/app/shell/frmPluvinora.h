#pragma once
#include <QMainWindow>
#include <QPointer>

class QPushButton;

namespace pluvi {

// The main window: the menu of the forty calculation screens, help, the
// about box and the exit button.
class frmPluvinora : public QMainWindow {
  Q_OBJECT
 public:
  // Shows the single main window, building it anew when it was closed.
  static frmPluvinora* Mostrar();
  static frmPluvinora* Abierta();
  // Ends the program at once, without any window's close handling.
  static void Salir();

 private:
  frmPluvinora();
  void Cargar();
  QPushButton* bsalir_ = nullptr;
};

}  // namespace pluvi
