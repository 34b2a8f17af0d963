/*
 * Shows the help document in a single reused window and opens it at the section of the window
 * where F1 was pressed. The key filter turns the widget into a section name through its window's
 * objectName, and MostrarAyuda looks that name up among the anchors of the loaded document. A name
 * without an anchor leads to the start of the document.
 */
#include "app/shell/Ayuda.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include "app/plataforma/CarpetaDatos.h"
#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Ventanas.h"

namespace pluvi {

QStringList AnclasDocumento(const QTextDocument* documento) {
  QStringList anclas;
  if (!documento) return anclas;
  // Anchors sit in the character format of text fragments, so each block is walked fragment by
  // fragment. A name spread over several fragments is kept once, at its first place.
  for (QTextBlock b = documento->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      for (const QString& a : it.fragment().charFormat().anchorNames())
        if (!anclas.contains(a)) anclas << a;
  return anclas;
}

QWidget* MostrarAyuda(const QString& seccion) {
  const QString archivo = ArchivoDatosPrograma(QStringLiteral("Ayuda.html"));
  // Checked before the window is touched, so a missing file leaves an open help window as it was.
  if (!QFileInfo(archivo).isReadable()) {
    MostrarMensaje(QStringLiteral("No se encuentra el archivo de ayuda ") + archivo,
                   QStringLiteral("Mensaje de error"));
    return nullptr;
  }
  // A closed help window is already on its way to deletion: a new one
  // takes its place.
  static QPointer<QTextBrowser> w;
  // The QPointer turns null once the window is deleted, and isHidden covers the time between
  // closing and that deletion.
  if (!w || w->isHidden()) {
    w = new QTextBrowser();
    w->setObjectName("frmAyuda");
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(QStringLiteral("Ayuda de Pluvinora"));
    w->setOpenExternalLinks(false);
    w->resize(820, 640);
  }
  // The document is read once; then the section is shown, or the contents
  // when the document has no section of that name.
  QUrl url = QUrl::fromLocalFile(archivo);
  // Compared without the fragment, so a window already at Ayuda.html#frmPadre isn't loaded again.
  // The load has to come before the next line, which searches the anchors of the loaded document.
  if (w->source().adjusted(QUrl::RemoveFragment) != url) w->setSource(url);
  if (!seccion.isEmpty() && AnclasDocumento(w->document()).contains(seccion)) url.setFragment(seccion);
  w->setSource(url);
  TraerAlFrente(w);
  return w;
}

// A null widget gives an empty name, which opens the help at its contents.
QString SeccionAyuda(const QWidget* w) { return w ? w->window()->objectName() : QString(); }

namespace {

class FiltroTeclaAyuda : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    // An application filter also sees the key on its way through the QWindow, which is no widget.
    // The type check keeps the cast below valid and lets that first pass go on.
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F1 &&
        objeto->isWidgetType()) {
      MostrarAyuda(SeccionAyuda(static_cast<QWidget*>(objeto)));
      // The key is consumed, so no parent widget opens the help a second time.
      return true;
    }
    return QObject::eventFilter(objeto, evento);
  }
};

}  // namespace

void InstalarTeclaAyuda() {
  static FiltroTeclaAyuda* filtro = nullptr;
  // Installed once and only with an application, which also owns the filter and deletes it.
  if (filtro || !qApp) return;
  filtro = new FiltroTeclaAyuda(qApp);
  qApp->installEventFilter(filtro);
}

}  // namespace pluvi
