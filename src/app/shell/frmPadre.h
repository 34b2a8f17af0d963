#pragma once
#include <QMainWindow>

namespace pluvi {

// The report window: a multiple-document window of rich-text documents.
class frmPadre : public QMainWindow {
  Q_OBJECT
 public:
  static frmPadre* Mostrar();
  static frmPadre* Abierta();

 private:
  frmPadre();
};

}  // namespace pluvi
