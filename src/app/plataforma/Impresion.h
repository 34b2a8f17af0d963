#pragma once
// Printing: the default printer, replaceable by tests (a PDF printer).
#include <QPrinter>
#include <functional>
#include <memory>

class QWidget;

namespace pluvi {

// A printer ready to print on, or null when the system has none.
std::unique_ptr<QPrinter> ImpresoraPredeterminada();

using ProveedorImpresora = std::function<std::unique_ptr<QPrinter>()>;
void FijarProveedorImpresora(ProveedorImpresora proveedor);

// Prints the widget's image as displayed, scaled to one page. A missing or
// failing printer shows a message and returns false; nothing else changes.
bool ImprimirImagenVentana(QWidget* ventana);

}  // namespace pluvi
