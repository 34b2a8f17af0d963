#pragma once
// A window with a status bar whose message panel the controls in it may
// write to (the grid's typing hint). The calculation screens are such
// windows; a control finds its window's bar through this interface without
// knowing the screen classes.
class QStatusBar;
class QString;

namespace pluvi {

class VentanaConEstado {
 public:
  // The status bar, built on first use along the bottom of the window.
  virtual QStatusBar* StatusBar1() = 0;
  // Text of the message panel.
  virtual void MensajeEstado(const QString& texto) = 0;

 protected:
  ~VentanaConEstado() = default;
};

}  // namespace pluvi
