#include "Ayuda.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "plataforma/CarpetaDatos.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Ventanas.h"

namespace pluvi {

QWidget* MostrarAyuda() {
  const QString archivo = ArchivoDatosPrograma(QStringLiteral("Ayuda.html"));
  if (!QFileInfo(archivo).isReadable()) {
    MostrarMensaje(QStringLiteral("No se encuentra el archivo de ayuda ") + archivo,
                   QStringLiteral("Mensaje de error"));
    return nullptr;
  }
  static QPointer<QTextBrowser> w;
  if (!w) {
    w = new QTextBrowser();
    w->setObjectName("frmAyuda");
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(QStringLiteral("Ayuda de Pluvinora"));
    w->setOpenExternalLinks(false);
    w->resize(760, 600);
  }
  w->setSource(QUrl::fromLocalFile(archivo));
  TraerAlFrente(w);
  return w;
}

namespace {

class FiltroTeclaAyuda : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F1 &&
        objeto->isWidgetType()) {
      MostrarAyuda();
      return true;
    }
    return QObject::eventFilter(objeto, evento);
  }
};

}  // namespace

void InstalarTeclaAyuda() {
  static FiltroTeclaAyuda* filtro = nullptr;
  if (filtro || !qApp) return;
  filtro = new FiltroTeclaAyuda(qApp);
  qApp->installEventFilter(filtro);
}

}  // namespace pluvi
