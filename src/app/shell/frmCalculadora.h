#pragma once
#include <QWidget>

namespace pluvi {

// The scientific calculator window, one for the whole program.
class frmCalculadora : public QWidget {
  Q_OBJECT
 public:
  static frmCalculadora* Mostrar();
  static frmCalculadora* Abierta();

 private:
  frmCalculadora();
};

}  // namespace pluvi
