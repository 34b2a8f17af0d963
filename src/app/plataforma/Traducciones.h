#pragma once
// Qt's own texts in Spanish: the buttons of message boxes ("Aceptar",
// "Cancelar", "Sí", "No"), the file and print dialogs, the editors'
// right-click menus.

namespace pluvi {

// Loads Qt's Spanish translations (qtbase_es, from Qt's translations folder)
// into the running application, once. False when they are not installed:
// Qt's texts then stay in English.
bool CargarTraduccionesQt();

}  // namespace pluvi
