/*
 * Asks the user for files and print options, or passes the question to an installed handler
 * instead of opening a dialog. The handlers and the last used folder are function-local statics
 * shared by all callers. A file choice passes through the same extension and folder steps
 * whichever way it was answered.
 */
#include "app/plataforma/Dialogos.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace pluvi {
namespace {
ManejadorDialogos& Manejador() {
  static ManejadorDialogos m;
  return m;
}
ManejadorImpresion& ManejadorImp() {
  static ManejadorImpresion m;
  return m;
}
QString& Carpeta() {
  static QString c = QDir::homePath();
  return c;
}
}  // namespace

QString ConExtension(const QString& nombre, const QString& extension) {
  if (nombre.isEmpty() || extension.isEmpty()) return nombre;
  // Whatever follows the last dot counts as an extension, so "lluvia.2019" is kept as it is.
  if (!QFileInfo(nombre).suffix().isEmpty()) return nombre;
  QString ext = extension;
  if (!ext.startsWith(QLatin1Char('.'))) ext.prepend(QLatin1Char('.'));
  // A name ending in a dot has an empty suffix and gets here: "serie." with ".X" becomes
  // "serie.X", not "serie..X".
  if (nombre.endsWith(QLatin1Char('.'))) ext.remove(0, 1);
  return nombre + ext;
}

QString ElegirArchivo(const PeticionArchivo& p) {
  QString elegido;
  if (Manejador()) {
    elegido = Manejador()(p);
  } else {
    QString inicio = p.nombreInicial.isEmpty() ? Carpeta() : QDir(Carpeta()).filePath(p.nombreInicial);
    QFileDialog d(QApplication::activeWindow(), p.titulo, inicio, p.filtro);
    if (p.tipo == TipoDialogo::Guardar) {
      d.setAcceptMode(QFileDialog::AcceptSave);
      d.setFileMode(QFileDialog::AnyFile);
      // The dialog adds the extension itself, so that its confirmation of a
      // replacement is about the file that will be written.
      QString ext = p.extension;
      if (ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
      if (!ext.isEmpty()) d.setDefaultSuffix(ext);
    } else {
      d.setAcceptMode(QFileDialog::AcceptOpen);
      d.setFileMode(QFileDialog::ExistingFile);
    }
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()) elegido = d.selectedFiles().constFirst();
  }
  // This also covers names from a handler; an empty name stays empty and still means cancelled.
  if (p.tipo == TipoDialogo::Guardar) elegido = ConExtension(elegido, p.extension);
  // A cancelled choice leaves the remembered folder unchanged.
  if (!elegido.isEmpty()) Carpeta() = QFileInfo(elegido).absolutePath();
  return elegido;
}

void FijarManejadorDialogos(ManejadorDialogos manejador) { Manejador() = std::move(manejador); }

bool ElegirImpresion(QPrinter& impresora, const PeticionImpresion& p, bool& soloSeleccion) {
  impresora.setPrintRange(p.haySeleccion ? QPrinter::Selection : QPrinter::AllPages);
  // Set before the handler runs, so one that leaves it alone keeps the default. After a cancel the
  // value carries no choice.
  soloSeleccion = p.haySeleccion;
  if (ManejadorImp()) return ManejadorImp()(impresora, p, soloSeleccion);
  QPrintDialog dialogo(&impresora, QApplication::activeWindow());
  dialogo.setWindowTitle(p.titulo);
  dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialogo.setOption(QAbstractPrintDialog::PrintSelection, p.haySeleccion);
  if (dialogo.exec() != QDialog::Accepted) return false;
  soloSeleccion = p.haySeleccion && impresora.printRange() == QPrinter::Selection;
  return true;
}

void FijarManejadorImpresion(ManejadorImpresion manejador) { ManejadorImp() = std::move(manejador); }

QString CarpetaUltima() { return Carpeta(); }

}  // namespace pluvi
