#pragma once
// File choices go through this one place so that tests can answer them.
// An empty result means the user cancelled.
#include <QString>
#include <functional>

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

// The folder the last dialog was accepted in (the home folder at first).
QString CarpetaUltima();

}  // namespace pluvi
