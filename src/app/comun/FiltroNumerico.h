#pragma once
// The key filter of the numeric parameter boxes: only an unsigned decimal
// number can be typed (digits and at most one "."; the comma key types the
// point, see InstalarComaDecimal), and Enter sends the
// focus along the screen's chain of boxes towards its calculation button.
// Editing and navigation keys (Backspace, Delete, arrows, Home/End, Tab) and
// the clipboard and undo shortcuts are not characters and pass untouched;
// text pasted or written by the screen is not filtered.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLineEdit;

namespace pluvi {

// The rule for one typed character, given the box's whole current text
// (selected part included): digits pass; "." passes when the text holds none
// (always, with variosPuntos); every other character is refused.
bool CaracterNumericoPasa(QChar c, const QString& textoActual, bool variosPuntos = false);

// The decimal comma of the Spanish keyboards: in every number box of the
// program the comma key types the decimal point, so that "0,6" typed reads
// 0.6 (a filtered box then takes the point only where it takes a typed '.').
// Installed once, on the application, at start (PrepararAplicacion); a
// number box is a box of a calculation screen that the user can edit (or a
// box with a numeric key filter, or one marked with MarcarCajaNumero).
void InstalarComaDecimal();
void MarcarCajaNumero(QLineEdit* caja, bool numero = true);
// Marks a calculation screen: every box in it that the user can edit takes
// a number, unless marked otherwise.
void MarcarVentanaNumeros(QWidget* ventana);
bool EsCajaNumero(const QLineEdit* caja);

class FiltroNumerico : public QObject {
  Q_OBJECT
 public:
  // Installs the filter on the box, owned by it. `destino` is the control
  // that Enter gives the focus to (null: the focus stays); Enter itself
  // inserts nothing and triggers nothing. With `variosPuntos` every "."
  // passes (a box such as a start year, which the screen reads by its
  // leading number).
  static FiltroNumerico* Instalar(QLineEdit* caja, QWidget* destino = nullptr,
                                  bool variosPuntos = false);

  // Changes the Enter target.
  void FijarDestino(QWidget* destino) { destino_ = destino; }
  QWidget* Destino() const { return destino_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  FiltroNumerico(QLineEdit* caja, QWidget* destino, bool variosPuntos);
  QLineEdit* caja_;
  QPointer<QWidget> destino_;  // a target destroyed first is no target
  bool variosPuntos_;
};

}  // namespace pluvi
