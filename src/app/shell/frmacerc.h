#pragma once
#include <QWidget>

namespace pluvi {

// About box: the program's particulars and a button that closes it.
class frmacerc : public QWidget {
  Q_OBJECT
 public:
  static frmacerc* Mostrar();

 private:
  frmacerc();
};

}  // namespace pluvi
