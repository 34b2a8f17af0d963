#pragma once
// Message boxes go through this one place so that tests can answer them.
#include <QMessageBox>
#include <QString>
#include <functional>

namespace pluvi {

struct Mensaje {
  QString texto;
  QString titulo;
  QMessageBox::Icon icono = QMessageBox::Information;
  QMessageBox::StandardButtons botones = QMessageBox::Ok;
};

// Shows the message modally and returns the button pressed.
QMessageBox::StandardButton MostrarMensaje(const Mensaje& m);

// Shortcut for the usual information box; the title defaults to the
// program's own.
QMessageBox::StandardButton MostrarMensaje(const QString& texto,
                                           const QString& titulo = QStringLiteral("Pluvinora"),
                                           QMessageBox::Icon icono = QMessageBox::Information);

// Tests replace the box with a function of their own; an empty function puts
// the real box back.
using ManejadorMensajes = std::function<QMessageBox::StandardButton(const Mensaje&)>;
void FijarManejadorMensajes(ManejadorMensajes manejador);

}  // namespace pluvi
