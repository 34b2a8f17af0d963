/*
 * Wires the program together once at start: font, application-wide filters, screen catalogue, and
 * the windows that answer the signals of Navegacion. Screens ask through Navegacion and
 * ReportePantalla, and the handlers installed here open the shell's windows for them.
 */
#include "app/shell/Arranque.h"

#include <QApplication>

#include "app/comun/FiltroNumerico.h"
#include "app/grid/GridIngreso.h"
#include "app/pantalla/Navegacion.h"
#include "app/pantalla/RegistroPantallas.h"
#include "app/pantalla/ReportePantalla.h"
#include "app/plataforma/FuentePantallas.h"
#include "app/shell/Ayuda.h"
#include "app/shell/Catalogo.h"
#include "app/shell/frmCalculadora.h"
#include "app/shell/frmDocumento.h"
#include "app/shell/frmPadre.h"
#include "app/shell/frmPluvinora.h"

namespace pluvi {

void PrepararAplicacion() {
  static bool preparada = false;
  // A second run would connect every handler twice. Without a QApplication nothing is marked as
  // done, so a later call can still do the work.
  if (preparada || !qApp) return;
  preparada = true;

  // The screens' own font, whatever the desktop sets, before any window.
  FijarFuentePantallas();
  InstalarComaDecimal();
  InstalarTeclaAyuda();
  GridIngreso::InstalarConfirmacionBotones();

  RegistroPantallas::Instancia().FijarCatalogo(&CatalogoPantallas());

  Navegacion& n = Navegacion::Instancia();
  QObject::connect(&n, &Navegacion::MenuPrincipal, &n, [] { frmPluvinora::Mostrar(); });
  QObject::connect(&n, &Navegacion::Calculadora, &n, [] { frmCalculadora::Mostrar(); });
  QObject::connect(&n, &Navegacion::VentanaReporte, &n, [] { frmPadre::Mostrar(); });
  // The target is looked up on each call, since the user may have closed the window or changed
  // document in between. The result is null only when no document is active even after nuevodoc.
  ReportePantalla::FijarDestino([]() -> QTextEdit* {
    frmPadre* padre = frmPadre::Abierta();
    if (!padre) padre = frmPadre::Mostrar();
    frmDocumento* doc = padre->DocumentoActivo();
    if (!doc) {
      // No document open: make one and take it.
      padre->nuevodoc();
      doc = padre->DocumentoActivo();
    }
    return doc ? doc->rtfText() : nullptr;
  });
}

}  // namespace pluvi
