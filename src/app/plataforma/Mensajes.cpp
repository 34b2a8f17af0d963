/*
 * Sends a message to the handler in one shared slot, or to a modal box when that slot is empty.
 */
#include "app/plataforma/Mensajes.h"

#include <QApplication>

namespace pluvi {
namespace {
ManejadorMensajes& Manejador() {
  static ManejadorMensajes m;
  return m;
}
}  // namespace

QMessageBox::StandardButton MostrarMensaje(const Mensaje& m) {
  // No box is built when a handler answers.
  if (Manejador()) return Manejador()(m);
  // activeWindow() may be null, which leaves the box without a parent.
  QMessageBox caja(m.icono, m.titulo, m.texto, m.botones, QApplication::activeWindow());
  return static_cast<QMessageBox::StandardButton>(caja.exec());
}

QMessageBox::StandardButton MostrarMensaje(const QString& texto, const QString& titulo,
                                           QMessageBox::Icon icono) {
  return MostrarMensaje(Mensaje{texto, titulo, icono, QMessageBox::Ok});
}

void FijarManejadorMensajes(ManejadorMensajes manejador) { Manejador() = std::move(manejador); }

}  // namespace pluvi
