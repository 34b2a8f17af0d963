#pragma once
// Values evaluated from other boxes of the screen by the fit in force (Q from
// T, Y from X, and back): a value evaluated stands only beside the values it
// was evaluated from and only while the fit that evaluated it is in force;
// what the user typed stays.
#include <QObject>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <vector>

class QLineEdit;

namespace pluvi {

class EnlaceEvaluados : public QObject {
 public:
  // Watches the boxes that are read and written by the evaluations. Typing
  // into one of them (or anything else writing it) empties the values
  // evaluated from its former text and, when it held an evaluated value,
  // the values it was evaluated from (with what was evaluated from those),
  // so no value is ever shown beside an input that did not produce it.
  EnlaceEvaluados(QObject* padre, std::initializer_list<QLineEdit*> cajas);
  EnlaceEvaluados(QObject* padre, const std::vector<QLineEdit*>& cajas);

  // Runs an evaluation that reads `entrada` (or every box of `entradas`)
  // and writes `salida`; what it writes or clears is not taken as typing.
  // `evaluar` returns true when it wrote a value in `salida`, which is then
  // the value evaluated from them. The values evaluated from the former
  // text of `salida` (save the inputs) are emptied when that text changes.
  void Evaluar(QLineEdit* entrada, QLineEdit* salida, const std::function<bool()>& evaluar);
  void Evaluar(const std::vector<QLineEdit*>& entradas, QLineEdit* salida, const std::function<bool()>& evaluar);

  // The fit the evaluations read was replaced or cleared (another method,
  // equation, series or significance level, a load, a calculation): every
  // evaluated value is emptied; the values the user typed stay, ready for
  // the next evaluation.
  void VaciarEvaluados();
  // What `salida` was evaluated from outside the link changed (boxes of
  // another tab, a grid, an option, a load): when it holds an evaluated
  // value, that value goes with what was evaluated from it; a value the
  // user typed stays, and so does what was evaluated from it.
  void VaciarEvaluado(QLineEdit* salida);

  // Whether `salida` holds the value the fit in force evaluated from the
  // texts now in `entradas`, all of them and no other box.
  bool EvaluadoDe(QLineEdit* salida, const std::vector<QLineEdit*>& entradas) const;
  // Whether one of the two boxes holds the value evaluated from the other:
  // only such a pair is a result the screen may state.
  bool Par(QLineEdit* a, QLineEdit* b) const;

 private:
  void Conectar(QLineEdit* caja);
  void Cambio(QLineEdit* caja);
  std::set<QLineEdit*> Fuentes(QLineEdit* caja) const;
  std::set<QLineEdit*> Derivados(const std::set<QLineEdit*>& cajas, const std::set<QLineEdit*>& excepto) const;
  void Soltar(const std::set<QLineEdit*>& cajas);
  void Vaciar(const std::set<QLineEdit*>& cajas);

  // evaluated box -> the boxes it was last evaluated from
  std::map<QLineEdit*, std::set<QLineEdit*>> origen_;
  bool escribiendo_ = false;
};

}  // namespace pluvi
