#pragma once
// Values evaluated from another box of the screen (Q from T, Y from X, and
// back): the boxes an evaluation reads and writes stand or fall together.
#include <QObject>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>

class QLineEdit;

namespace pluvi {

class EnlaceEvaluados : public QObject {
 public:
  // Watches the boxes that are read and written by the evaluations. The
  // boxes an evaluation read and wrote, over any chain of evaluations in
  // either direction, form a group: typing into one of them (or a load
  // writing it) empties the others, so no value is ever shown beside an
  // input that did not produce it.
  EnlaceEvaluados(QObject* padre, std::initializer_list<QLineEdit*> cajas);

  // Runs an evaluation that reads `entrada` and writes `salida`; what it
  // writes or clears is not taken as typing. `evaluar` returns true when it
  // wrote a value in `salida`, which then joins the group of `entrada`. The
  // values evaluated from the former text of `salida` (save `entrada`) are
  // emptied when that text changes.
  void Evaluar(QLineEdit* entrada, QLineEdit* salida, const std::function<bool()>& evaluar);

 private:
  void Cambio(QLineEdit* caja);
  std::set<QLineEdit*> Grupo(QLineEdit* caja) const;
  std::set<QLineEdit*> Derivados(QLineEdit* caja, QLineEdit* excepto) const;
  void Soltar(const std::set<QLineEdit*>& cajas);
  void Vaciar(const std::set<QLineEdit*>& cajas);

  std::map<QLineEdit*, QLineEdit*> origen_;  // evaluated box -> box it was last evaluated from
  bool escribiendo_ = false;
};

}  // namespace pluvi
