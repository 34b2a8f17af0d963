#pragma once
// Values evaluated from another box of the screen (Q from T, Y from X, and
// back): a value so written belongs to the box it was evaluated from.
#include <QObject>
#include <functional>
#include <initializer_list>
#include <map>

class QLineEdit;

namespace pluvi {

class EnlaceEvaluados : public QObject {
 public:
  // Watches the boxes that are read and written by the evaluations: typing
  // into one (or a load writing it) empties every value evaluated from it,
  // and a value typed over is no longer one evaluated.
  EnlaceEvaluados(QObject* padre, std::initializer_list<QLineEdit*> cajas);

  // Runs an evaluation that reads `entrada` and writes `salida`; what it
  // writes or clears is not taken as typing. `evaluar` returns true when it
  // wrote a value in `salida`, which then belongs to `entrada`; when
  // `entrada` itself was evaluated from `salida`, it is the typed one now.
  void Evaluar(QLineEdit* entrada, QLineEdit* salida, const std::function<bool()>& evaluar);

 private:
  void Cambio(QLineEdit* caja);

  std::map<QLineEdit*, QLineEdit*> origen_;  // evaluated box -> box it came from
  bool escribiendo_ = false;
};

}  // namespace pluvi
