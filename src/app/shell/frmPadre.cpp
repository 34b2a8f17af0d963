#include "frmPadre.h"

#include <QMdiArea>
#include <QPointer>

namespace pluvi {
namespace {
QPointer<frmPadre>& Instancia() {
  static QPointer<frmPadre> w;
  return w;
}
}  // namespace

frmPadre::frmPadre() : QMainWindow(nullptr) {
  setObjectName("frmPadre");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Guardar datos"));
  setCentralWidget(new QMdiArea(this));
}

frmPadre* frmPadre::Mostrar() {
  auto& w = Instancia();
  if (!w) w = new frmPadre();
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

frmPadre* frmPadre::Abierta() { return Instancia().data(); }

}  // namespace pluvi
