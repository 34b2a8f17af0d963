#pragma once
class QWidget;

namespace pluvi {
// Shows a top-level window, restores it when minimised, brings it to the
// front and activates it.
void TraerAlFrente(QWidget* ventana);
}  // namespace pluvi
