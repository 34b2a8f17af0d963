#pragma once
// File choices go through this one place so that tests can answer them.
// An empty result means the user cancelled.
#include <QString>
#include <functional>

class QPrinter;

namespace pluvi {

enum class TipoDialogo { Abrir, Guardar };

struct PeticionArchivo {
  TipoDialogo tipo = TipoDialogo::Abrir;
  QString titulo;
  QString filtro;  // Qt form: "Archivos (*.X *.x)"
  QString nombreInicial;
  // Save dialogs: the extension (".X") a name typed without any gets, so that
  // the file shows up under the open dialog's filter. Replacing an existing
  // file is confirmed by the dialog.
  QString extension;
};

// The name with the extension appended when it has none ("serie" ->
// "serie.X"); a name with an extension of its own, or an empty one, is kept.
QString ConExtension(const QString& nombre, const QString& extension);

QString ElegirArchivo(const PeticionArchivo& p);

using ManejadorDialogos = std::function<QString(const PeticionArchivo&)>;
void FijarManejadorDialogos(ManejadorDialogos manejador);

// The printer dialog. It works on the given printer (the user's choices are
// set on it). With a selection in the text, the dialog offers printing only
// the selection and starts with that choice made.
struct PeticionImpresion {
  QString titulo;
  bool haySeleccion = false;
};

// Returns false when the user cancelled; otherwise `soloSeleccion` tells
// whether the user chose to print only the selection.
bool ElegirImpresion(QPrinter& impresora, const PeticionImpresion& p, bool& soloSeleccion);

using ManejadorImpresion = std::function<bool(QPrinter&, const PeticionImpresion&, bool& soloSeleccion)>;
void FijarManejadorImpresion(ManejadorImpresion manejador);

// The folder the last dialog was accepted in (the home folder at first).
QString CarpetaUltima();

}  // namespace pluvi
