#pragma once
// Shared helpers of the window tests: find controls by name, record message
// boxes instead of showing them, answer file dialogs.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTextEdit>
#include <QTest>
#include <QMessageBox>
#include <QStringList>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <string>
#include <vector>

#include "app/plataforma/Dialogos.h"
#include "app/plataforma/Mensajes.h"
#include "app/pantalla/RegistroPantallas.h"
#include "app/shell/frmDocumento.h"
#include "app/shell/frmPadre.h"

namespace pruebas {

template <class T = QWidget>
T* Buscar(QWidget* raiz, const QString& nombre) {
  if (!raiz) return nullptr;
  if (raiz->objectName() == nombre) if (auto* t = qobject_cast<T*>(raiz)) return t;
  return raiz->findChild<T*>(nombre);
}

// A calculation screen opened through the registry for one test and closed
// (window destroyed) at its end; finds and clicks its controls by name.
template <class W>
struct PantallaAbierta {
  W* w = nullptr;
  explicit PantallaAbierta(const QString& nombre)
      : w(static_cast<W*>(pluvi::RegistroPantallas::Instancia().Mostrar(nombre))) {}
  ~PantallaAbierta() {
    if (w) w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  template <class T = QWidget>
  T* C(const char* nombre) const {
    T* t = Buscar<T>(w, QString::fromLatin1(nombre));
    EXPECT_NE(t, nullptr) << nombre;
    return t;
  }
  void Click(const char* nombre) {
    if (auto* b = C<QAbstractButton>(nombre)) QTest::mouseClick(b, Qt::LeftButton);
  }
};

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

// The plain text of the report window's active document ("" when none).
inline QString TextoReporteActivo() {
  pluvi::frmPadre* p = pluvi::frmPadre::Abierta();
  if (!p || !p->DocumentoActivo()) return {};
  return p->DocumentoActivo()->rtfText()->document()->toPlainText();
}

// What the last report of the screen with this caption wrote after the
// common heading (which ends with one empty left-aligned line).
inline QString CuerpoReporteActivo(const QString& caption) {
  const QString t = TextoReporteActivo();
  const QString cabeza = "Resultados\n\n" + caption + "\n\n\n";
  const int i = t.lastIndexOf(cabeza);
  return i < 0 ? QString() : t.mid(i + cabeza.size());
}

// A file's bytes (empty when it cannot be read), and a file written whole.
inline QByteArray LeerBytes(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
inline bool EscribirBytes(const QString& ruta, const QByteArray& b) {
  QFile f(ruta);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(b) == b.size();
}
inline bool EscribirBytes(const QString& ruta, const std::string& b) {
  return EscribirBytes(ruta, QByteArray(b.data(), static_cast<qsizetype>(b.size())));
}

}  // namespace pruebas
