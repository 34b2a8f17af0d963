#pragma once
#include <QString>
#include <QStringList>

class QTextDocument;
class QWidget;

namespace pluvi {
// Opens the program's help document (Ayuda.html in the data folder) in the
// help window, at the section `seccion` (an anchor of the document; every
// window's section is named after the window's objectName). An empty or
// unknown section opens the document at its contents. A missing document
// gives a message. Returns the window, or null when the document could not
// be found.
QWidget* MostrarAyuda(const QString& seccion = QString());
// F1 opens the help from any window of the program, at the section of the
// window that has the focus; installed once, at start (PrepararAplicacion).
void InstalarTeclaAyuda();
// The section F1 opens from `w`: the objectName of its window.
QString SeccionAyuda(const QWidget* w);
// Every anchor name of a document, in document order.
QStringList AnclasDocumento(const QTextDocument* documento);
}  // namespace pluvi
