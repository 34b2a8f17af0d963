#include "Dialogos.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace pluvi {
namespace {
ManejadorDialogos& Manejador() {
  static ManejadorDialogos m;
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

QString CarpetaUltima() { return Carpeta(); }

}  // namespace pluvi
