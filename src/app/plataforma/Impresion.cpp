#include "app/plataforma/Impresion.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinterInfo>
#include <QWidget>

#include "app/plataforma/Mensajes.h"

namespace pluvi {
namespace {
ProveedorImpresora& Proveedor() {
  static ProveedorImpresora p;
  return p;
}
}  // namespace

std::unique_ptr<QPrinter> ImpresoraPredeterminada() {
  if (Proveedor()) return Proveedor()();
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return nullptr;
  return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

void FijarProveedorImpresora(ProveedorImpresora proveedor) { Proveedor() = std::move(proveedor); }

bool ImprimirImagenVentana(QWidget* ventana) {
  auto impresora = ImpresoraPredeterminada();
  if (!impresora) {
    MostrarMensaje(QStringLiteral("No hay una impresora disponible para imprimir la pantalla."),
                   QStringLiteral("Mensaje de error"));
    return false;
  }
  QPixmap imagen = ventana->grab();
  QPainter p;
  if (!p.begin(impresora.get())) {
    MostrarMensaje(QStringLiteral("No se pudo imprimir la pantalla: la impresora no responde."),
                   QStringLiteral("Mensaje de error"));
    return false;
  }
  QRect pagina = p.viewport();
  QSize tam = imagen.size();
  tam.scale(pagina.size(), Qt::KeepAspectRatio);
  p.setWindow(0, 0, pagina.width(), pagina.height());
  p.drawPixmap(QRect(QPoint(0, 0), tam), imagen);
  p.end();
  return true;
}

}  // namespace pluvi
