#pragma once
// The scientific calculator window, one for the whole program: a keypad
// around the calculator engine BBCalc, which keeps the state, draws into the
// display box PicDisplay and reads the keys released on it.
#include <QMainWindow>
#include <QString>
#include <memory>

class QAction;
class QPushButton;

namespace pluvi {

class BBCalc;
class PicDisplayCalc;
class PortapapelesQt;

// Virtual key code of a released key for the calculator's key table (Enter
// 13, digits 48-57, keypad digits 96-105, keypad * + - . / 106 107 109 110
// 111, full stop and comma 190, backspace 8); 0 for every other key. A digit key held
// with Shift gives its digit by its physical code on X11 and Windows.
int CodigoTeclaCalculadora(int teclaQt, Qt::KeyboardModifiers modificadores, quint32 codigoFisico,
                           const QString& plataforma);

class frmCalculadora : public QMainWindow {
  Q_OBJECT
 public:
  // Shows the one calculator window, creating it on first use (or after the
  // user closed it), and brings it to the front.
  static frmCalculadora* Mostrar();
  // The window while it is open, else null.
  static frmCalculadora* Abierta();

  ~frmCalculadora() override;

  BBCalc& BBCalc1() { return *motor_; }

 protected:
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  frmCalculadora();
  QPushButton* Boton(QWidget* marco, const QString& nombre, const QString& texto, int x, int y,
                     int ancho, int alto, const QString& ayuda);
  void HabilitarDesdeDisplay();
  void HabilitarPegar();

  std::unique_ptr<PortapapelesQt> portapapeles_;
  std::unique_ptr<BBCalc> motor_;
  PicDisplayCalc* display_ = nullptr;
  QPushButton* arcoSeno_ = nullptr;
  QPushButton* arcoCoseno_ = nullptr;
  QPushButton* recuperar_ = nullptr;
  QAction* pegar_ = nullptr;
};

}  // namespace pluvi
