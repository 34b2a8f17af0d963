#include "frmCalculadora.h"

#include <QPointer>

namespace pluvi {
namespace {
QPointer<frmCalculadora>& Instancia() {
  static QPointer<frmCalculadora> w;
  return w;
}
}  // namespace

frmCalculadora::frmCalculadora() : QWidget(nullptr, Qt::Window) {
  setObjectName("frmCalculadora");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Calculadora científica"));
}

frmCalculadora* frmCalculadora::Mostrar() {
  auto& w = Instancia();
  if (!w) w = new frmCalculadora();
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

frmCalculadora* frmCalculadora::Abierta() { return Instancia().data(); }

}  // namespace pluvi
