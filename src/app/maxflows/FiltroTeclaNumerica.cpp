/*
 * Decides each key press of a numeric box before the box sees it: returning true swallows the key,
 * returning false lets the box handle it as usual.
 */
#include "maxflows/FiltroTeclaNumerica.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace pluvi {

namespace {

class Filtro : public QObject {
 public:
  // The box is also the QObject parent, so Qt deletes the filter with it and caja_ stays valid for
  // the filter's whole life.
  Filtro(QLineEdit* caja, OpcionesFiltroNumerico o) : QObject(caja), caja_(caja), o_(std::move(o)) {}

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto != caja_ || evento->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(evento);
    // Enter is swallowed even when no rule is set, so it goes no further than this box.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      if (o_.alEnter) o_.alEnter();
      return true;
    }
    // Keys that type no character (movement, Tab, Delete) are not the
    // filter's business; neither are shortcuts with Ctrl.
    if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab ||
        k->key() == Qt::Key_Delete || (k->modifiers() & Qt::ControlModifier))
      return false;
    const QString t = k->text();
    if (t.isEmpty()) return false;
    const QChar c = t.at(0);
    if (c.unicode() >= '0' && c.unicode() <= '9') return false;
    // With "1.5" in the box another "." is cancelled, unless variosPuntos is set.
    if (c == QLatin1Char('.') && (o_.variosPuntos || !caja_->text().contains(QLatin1Char('.')))) return false;
    return true;  // cancelled
  }

 private:
  QLineEdit* caja_;
  OpcionesFiltroNumerico o_;
};

}  // namespace

void FiltroTeclaNumerica(QLineEdit* caja, OpcionesFiltroNumerico opciones) {
  if (caja) caja->installEventFilter(new Filtro(caja, std::move(opciones)));
}

}  // namespace pluvi
