#pragma once
#include <QString>

class QPushButton;
class QWidget;

namespace pluvi {

// A command button of the screens: its name, caption, tooltip and, when
// given, its drawn picture; it never acts as a dialog's default button.
QPushButton* BotonPantalla(QWidget* padre, const char* nombre, const QString& texto, const QString& ayuda,
                           const char* icono = nullptr);

}  // namespace pluvi
