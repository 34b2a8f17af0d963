#pragma once
// The three data-file buttons of every grid screen: "&Crear" saves the grid's
// series into the screen's data file, "&Accesar" loads one back, "&Excel"
// reads a series from the first worksheet of a workbook. One procedure each,
// driven by the screen's entry in the file-scheme table (EsquemaArchivo).
//
// A screen gets the three buttons working by having them (named bCrear,
// bAccesar, bCargarExcel), its GridIngreso, and its scheme's procedures as
// Q_INVOKABLE methods: the screen registry connects them when it builds the
// window (ConectarArchivosPantalla). A screen that needs more (a save
// preparation of its own, its series arrays filled by an import, its data
// count kept) hands it over itself, in its constructor, and the registry then
// leaves it alone; the buttons must not be connected to anything else:
//
//   EnlaceArchivos e;
//   e.pantalla = this;
//   e.grid = grid_;
//   e.procedimientos = {{"InicializarDistri", [this] { InicializarDistri(); }},
//                       {"LimpiarGrafico", [this] { LimpiarGrafico(); }},
//                       {"LimpiarDatos", [this] { LimpiarDatos(); }}};
//   e.prepararGuardado = [this](std::vector<double>& v) { ... CargarMatrices ... };
//   ConectarArchivos(e);   // bCrear, bAccesar, bCargarExcel found by name
//
// The procedure names are those of the screen's scheme (clearing before the
// dialog, follow-ups after the filling); a name the screen does not supply is
// skipped. "IniciarGrid" defaults to the grid's own IniciarGrid.
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/datafiles/EsquemaArchivo.h"
#include "core/datafiles/HojaCalculo.h"

namespace pluvi {

class GridIngreso;

// What the save preparation (the screen's CargarMatrices) tells the save.
enum class Preparacion {
  Bien,     // `valores` holds the records to write
  Rechazo,  // the screen refused with its own message: nothing is written
  Falla,    // a run-time failure (a row beyond the capacity...): the save fails
};

struct EnlaceArchivos {
  QWidget* pantalla = nullptr;  // the screen window (boxes and focus targets by name)
  GridIngreso* grid = nullptr;  // its data-entry grid
  // The screen's scheme; looked up by the window's objectName when null.
  const EsquemaArchivo* esquema = nullptr;

  // Screen procedures named by the scheme: clearing before the dialogs,
  // follow-ups after the filling, "LimpiarCalculado".
  std::map<QString, std::function<void()>> procedimientos;

  // The save preparation: copies the grid into the screen's arrays (its
  // CargarMatrices, and CargarannoInicio on the flood-frequency screens) and
  // puts the records to write into `valores`, row after row, the trailing
  // record included. When absent, the scheme's preparation procedures are
  // run from `procedimientos` (where the screen gives them), then the grid's
  // data columns are read by the leading-number rule, with the capacity of
  // the scheme, and the trailing record is taken from the screen's boxes.
  std::function<Preparacion(std::vector<double>& valores)> prepararGuardado;

  // The screen's data count (0 while a load runs, then the data rows).
  std::function<void(int)> fijarNumDatos;

  // An import hands every value kept to the screen's series arrays, as the
  // sheet gives it (or converted, where the scheme says so): data row `fila`
  // (1-based), grid column `columna` (1-based).
  std::function<void(int fila, int columna, const CeldaHoja& valor)> guardarCelda;
};

// The three buttons with their names, captions and tooltips, children of
// `padre` (the screen places them). The import button's caption is the
// screen's own ("&Excel", "Cargar &Excel", "Excel") unless one is given.
struct BotonesArchivo {
  QPushButton* bCrear = nullptr;
  QPushButton* bAccesar = nullptr;
  QPushButton* bCargarExcel = nullptr;
};
BotonesArchivo CrearBotonesArchivo(QWidget* padre, const QString& textoExcel = QString());

// Connects the screen's buttons bCrear, bAccesar and bCargarExcel (found by
// name under enlace.pantalla) to the three procedures.
void ConectarArchivos(const EnlaceArchivos& enlace);

// The same for a screen that hands nothing over: its grid is the
// GridIngreso among its children, and each procedure its scheme names is the
// screen's own method of that name (Q_INVOKABLE or a slot, no arguments; a
// CargarMatrices returning bool fails the save with false). The screen
// registry runs this on every screen window it builds; a screen that called
// ConectarArchivos itself is left alone, and so is one without a scheme or
// a grid. A CargarMatrices that returns false stops the save: with the save's
// failure message when the grid holds more rows than the capacity or a number
// past the double range; otherwise as the scheme's `trasRechazo` says
// (silently by default: the screen refused with its own message).
void ConectarArchivosPantalla(QWidget* pantalla);

// The procedures themselves, for handlers of their own.
void GuardarArchivoDatos(const EnlaceArchivos& enlace);
void CargarArchivoDatos(const EnlaceArchivos& enlace);
void CargarDesdeExcel(const EnlaceArchivos& enlace);

}  // namespace pluvi
