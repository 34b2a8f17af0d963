#include "Dialogos.h"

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

QString ElegirArchivo(const PeticionArchivo& p) {
  QString elegido;
  if (Manejador()) {
    elegido = Manejador()(p);
  } else {
    QString inicio = p.nombreInicial.isEmpty() ? Carpeta() : QDir(Carpeta()).filePath(p.nombreInicial);
    elegido = p.tipo == TipoDialogo::Abrir
                  ? QFileDialog::getOpenFileName(QApplication::activeWindow(), p.titulo, inicio, p.filtro)
                  : QFileDialog::getSaveFileName(QApplication::activeWindow(), p.titulo, inicio, p.filtro);
  }
  if (!elegido.isEmpty()) Carpeta() = QFileInfo(elegido).absolutePath();
  return elegido;
}

void FijarManejadorDialogos(ManejadorDialogos manejador) { Manejador() = std::move(manejador); }

bool ElegirImpresion(QPrinter& impresora, const PeticionImpresion& p, bool& soloSeleccion) {
  impresora.setPrintRange(p.haySeleccion ? QPrinter::Selection : QPrinter::AllPages);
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
