#pragma once
// Shared helpers of the window tests: find controls by name, record message
// boxes instead of showing them, answer file dialogs.
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "plataforma/Dialogos.h"
#include "plataforma/Mensajes.h"

namespace pruebas {

template <class T = QWidget>
T* Buscar(QWidget* raiz, const QString& nombre) {
  if (!raiz) return nullptr;
  if (raiz->objectName() == nombre) if (auto* t = qobject_cast<T*>(raiz)) return t;
  return raiz->findChild<T*>(nombre);
}

// Records every message box while alive; answers with `respuesta`.
class RegistroMensajes {
 public:
  explicit RegistroMensajes(QMessageBox::StandardButton respuesta = QMessageBox::Ok) {
    pluvi::FijarManejadorMensajes([this, respuesta](const pluvi::Mensaje& m) {
      mensajes.push_back(m);
      return respuesta;
    });
  }
  ~RegistroMensajes() { pluvi::FijarManejadorMensajes({}); }
  QStringList Textos() const {
    QStringList l;
    for (const auto& m : mensajes) l << m.texto;
    return l;
  }
  std::vector<pluvi::Mensaje> mensajes;
};

// Answers every file dialog with the given names, in order ("" = cancel).
class RespuestasDialogo {
 public:
  explicit RespuestasDialogo(QStringList nombres) : nombres_(std::move(nombres)) {
    pluvi::FijarManejadorDialogos([this](const pluvi::PeticionArchivo& p) {
      peticiones.push_back(p);
      return nombres_.isEmpty() ? QString() : nombres_.takeFirst();
    });
  }
  ~RespuestasDialogo() { pluvi::FijarManejadorDialogos({}); }
  std::vector<pluvi::PeticionArchivo> peticiones;

 private:
  QStringList nombres_;
};

}  // namespace pruebas
