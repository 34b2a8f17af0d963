#include "app/comun/FiltroNumerico.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

namespace pluvi {

bool CaracterNumericoPasa(QChar c, const QString& textoActual, bool variosPuntos) {
  if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return true;
  if (c == QLatin1Char('.')) return variosPuntos || !textoActual.contains(QLatin1Char('.'));
  return false;
}

FiltroNumerico::FiltroNumerico(QLineEdit* caja, QWidget* destino, bool variosPuntos)
    : QObject(caja), caja_(caja), destino_(destino), variosPuntos_(variosPuntos) {}

namespace {

constexpr const char* kPropiedadNumero = "pluviCajaNumero";
constexpr const char* kPropiedadVentana = "pluviVentanaNumeros";

// Turns the comma key into the point key for the number boxes: the point's
// key event goes to the box in its place, through the box's own filters.
class ComaDecimal : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->text() != QStringLiteral(",")) return false;
    auto* caja = qobject_cast<QLineEdit*>(objeto);
    if (!caja || !EsCajaNumero(caja)) return false;
    QKeyEvent punto(QEvent::KeyPress, Qt::Key_Period, k->modifiers() & ~Qt::KeypadModifier,
                    QStringLiteral("."), k->isAutoRepeat(), static_cast<ushort>(k->count()));
    QCoreApplication::sendEvent(caja, &punto);
    return true;
  }
};

}  // namespace

void InstalarComaDecimal() {
  static QPointer<QObject> instalado;
  if (instalado || !qApp) return;
  instalado = new ComaDecimal(qApp);
  qApp->installEventFilter(instalado);
}

void MarcarCajaNumero(QLineEdit* caja, bool numero) {
  caja->setProperty(kPropiedadNumero, numero);
}

void MarcarVentanaNumeros(QWidget* ventana) { ventana->setProperty(kPropiedadVentana, true); }

bool EsCajaNumero(const QLineEdit* caja) {
  if (!caja || caja->isReadOnly()) return false;
  const QVariant marca = caja->property(kPropiedadNumero);
  if (marca.isValid()) return marca.toBool();
  // A list's or a spin box's own line is not a box of its own.
  if (qobject_cast<const QComboBox*>(caja->parentWidget()) ||
      qobject_cast<const QAbstractSpinBox*>(caja->parentWidget()))
    return false;
  // Every box that a calculation screen lets the user edit takes a number.
  return caja->window()->property(kPropiedadVentana).toBool();
}

FiltroNumerico* FiltroNumerico::Instalar(QLineEdit* caja, QWidget* destino, bool variosPuntos) {
  MarcarCajaNumero(caja);
  auto* f = new FiltroNumerico(caja, destino, variosPuntos);
  caja->installEventFilter(f);
  return f;
}

namespace {

// Keys that edit or move inside the box, or leave it, without typing a
// character.
bool EsTeclaDeEdicion(const QKeyEvent* k) {
  switch (k->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return true;
    default:
      break;
  }
  return k->matches(QKeySequence::Copy) || k->matches(QKeySequence::Paste) ||
         k->matches(QKeySequence::Cut) || k->matches(QKeySequence::SelectAll) ||
         k->matches(QKeySequence::Undo) || k->matches(QKeySequence::Redo) ||
         k->matches(QKeySequence::Deselect);
}

}  // namespace

bool FiltroNumerico::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto != caja_ || evento->type() != QEvent::KeyPress)
    return QObject::eventFilter(objeto, evento);
  auto* k = static_cast<QKeyEvent*>(evento);
  if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
    if (destino_) destino_->setFocus(Qt::OtherFocusReason);
    return true;
  }
  if (EsTeclaDeEdicion(k)) return false;
  const QString texto = k->text();
  if (texto.isEmpty()) return false;  // a modifier or a function key
  QString visto = caja_->text();
  for (QChar c : texto) {
    if (!CaracterNumericoPasa(c, visto, variosPuntos_)) return true;
    visto += c;
  }
  return false;
}

}  // namespace pluvi
