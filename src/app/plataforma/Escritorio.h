#pragma once
// Opening a document with the desktop's program for its kind (the shell's
// "open"), through one place that tests replace so that no real program is
// ever started by them.
#include <QString>
#include <functional>

namespace pluvi {

// Asks the desktop to open the file; false when no program took it.
bool AbrirConEscritorio(const QString& ruta);

using ManejadorEscritorio = std::function<bool(const QString& ruta)>;
// An empty function puts the desktop back.
void FijarManejadorEscritorio(ManejadorEscritorio manejador);

}  // namespace pluvi
