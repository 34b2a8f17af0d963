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
};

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
