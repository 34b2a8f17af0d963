#pragma once
// Printing: the default printer, replaceable by tests (a PDF printer).
#include <QPrinter>
#include <functional>
#include <memory>

class QFont;
class QTextDocument;
class QWidget;

namespace pluvi {

// A printer ready to print on, or null when the system has none.
std::unique_ptr<QPrinter> ImpresoraPredeterminada();

using ProveedorImpresora = std::function<std::unique_ptr<QPrinter>()>;
void FijarProveedorImpresora(ProveedorImpresora proveedor);

// Prints the widget's image as displayed, scaled to one page. A missing or
// failing printer shows a message and returns false; nothing else changes.
bool ImprimirImagenVentana(QWidget* ventana);

// Prints a document (QTextDocument::print's pages: its margins, the page
// number at the foot) keeping the lines of the program's reports whole. A
// report line is a paragraph all in the reports' font (`fuenteReportes`'
// family) no wider than 200 of its characters. When the widest one does not
// fit the printable width of the page, in the orientation chosen, every page
// is drawn at the scale that makes it fit; the margins and page numbers keep
// their size. Any other document prints as Qt lays it out on the page. The
// document itself does not change.
void ImprimirConLineasEnteras(const QTextDocument& documento, QPrinter& impresora, const QFont& fuenteReportes);

// The scale ImprimirConLineasEnteras draws the document's pages at on this
// printer (1 when every report line fits as it is).
double EscalaLineasEnteras(const QTextDocument& documento, QPrinter& impresora, const QFont& fuenteReportes);

}  // namespace pluvi
