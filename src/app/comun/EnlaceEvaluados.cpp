#include "app/comun/EnlaceEvaluados.h"

#include <QLineEdit>

namespace pluvi {

EnlaceEvaluados::EnlaceEvaluados(QObject* padre, std::initializer_list<QLineEdit*> cajas) : QObject(padre) {
  for (QLineEdit* c : cajas) Conectar(c);
}

EnlaceEvaluados::EnlaceEvaluados(QObject* padre, const std::vector<QLineEdit*>& cajas) : QObject(padre) {
  for (QLineEdit* c : cajas) Conectar(c);
}

void EnlaceEvaluados::Conectar(QLineEdit* caja) {
  if (!caja) return;
  connect(caja, &QLineEdit::textChanged, this, [this, caja] { Cambio(caja); });
}

void EnlaceEvaluados::Evaluar(QLineEdit* entrada, QLineEdit* salida, const std::function<bool()>& evaluar) {
  Evaluar(std::vector<QLineEdit*>{entrada}, salida, evaluar);
}

void EnlaceEvaluados::Evaluar(const std::vector<QLineEdit*>& entradas, QLineEdit* salida,
                              const std::function<bool()>& evaluar) {
  const QString antes = salida->text();
  const bool escribia = escribiendo_;
  escribiendo_ = true;
  const bool escrito = evaluar();
  escribiendo_ = escribia;
  const std::set<QLineEdit*> de(entradas.begin(), entradas.end());
  if (salida->text() != antes) {
    // What was evaluated from the former text no longer has it beside it.
    const auto viejos = Derivados({salida}, de);
    Soltar(viejos);
    Vaciar(viejos);
  }
  if (escrito)
    origen_[salida] = de;  // a link back the other way stays: the two are one pair
  else if (salida->text().isEmpty())
    origen_.erase(salida);  // an emptied box is no longer a result
}

void EnlaceEvaluados::VaciarEvaluados() {
  std::set<QLineEdit*> evaluados;
  for (const auto& [salida, entradas] : origen_) evaluados.insert(salida);
  origen_.clear();
  Vaciar(evaluados);
}

void EnlaceEvaluados::VaciarEvaluado(QLineEdit* salida) {
  if (!origen_.contains(salida)) return;
  auto vaciar = Derivados({salida}, {});
  vaciar.insert(salida);
  Soltar(vaciar);
  Vaciar(vaciar);
}

bool EnlaceEvaluados::EvaluadoDe(QLineEdit* salida, const std::vector<QLineEdit*>& entradas) const {
  const auto it = origen_.find(salida);
  if (it == origen_.end() || salida->text().isEmpty()) return false;
  return it->second == std::set<QLineEdit*>(entradas.begin(), entradas.end());
}

bool EnlaceEvaluados::Par(QLineEdit* a, QLineEdit* b) const { return EvaluadoDe(a, {b}) || EvaluadoDe(b, {a}); }

void EnlaceEvaluados::Cambio(QLineEdit* caja) {
  if (escribiendo_) return;
  // Typed over: the values evaluated from its former text go, and so do
  // the values it was evaluated from, with all that was evaluated from them;
  // none of them is a result any more. The other inputs of a value
  // evaluated from several boxes stay: the user typed them.
  const auto fuentes = Fuentes(caja);
  std::set<QLineEdit*> desde = fuentes;
  desde.insert(caja);
  auto vaciar = Derivados(desde, {caja});
  vaciar.insert(fuentes.begin(), fuentes.end());
  vaciar.erase(caja);
  auto soltar = vaciar;
  soltar.insert(caja);
  Soltar(soltar);
  Vaciar(vaciar);
}

std::set<QLineEdit*> EnlaceEvaluados::Fuentes(QLineEdit* caja) const {
  std::set<QLineEdit*> fuentes;
  std::vector<QLineEdit*> pendientes{caja};
  while (!pendientes.empty()) {
    QLineEdit* c = pendientes.back();
    pendientes.pop_back();
    const auto it = origen_.find(c);
    if (it == origen_.end()) continue;
    for (QLineEdit* f : it->second)
      if (f != caja && fuentes.insert(f).second) pendientes.push_back(f);
  }
  return fuentes;
}

std::set<QLineEdit*> EnlaceEvaluados::Derivados(const std::set<QLineEdit*>& cajas,
                                                const std::set<QLineEdit*>& excepto) const {
  std::set<QLineEdit*> vistos = cajas;
  vistos.insert(excepto.begin(), excepto.end());
  std::set<QLineEdit*> derivados;
  // Each pass adds at least one box or ends: at most one pass a box.
  for (bool crece = true; crece;) {
    crece = false;
    for (const auto& [salida, entradas] : origen_) {
      if (vistos.contains(salida)) continue;
      for (QLineEdit* e : entradas)
        if (cajas.contains(e) || derivados.contains(e)) {
          vistos.insert(salida);
          derivados.insert(salida);
          crece = true;
          break;
        }
    }
  }
  return derivados;
}

void EnlaceEvaluados::Soltar(const std::set<QLineEdit*>& cajas) {
  std::erase_if(origen_, [&](const auto& par) {
    if (cajas.contains(par.first)) return true;
    for (QLineEdit* e : par.second)
      if (cajas.contains(e)) return true;
    return false;
  });
}

void EnlaceEvaluados::Vaciar(const std::set<QLineEdit*>& cajas) {
  const bool escribia = escribiendo_;
  escribiendo_ = true;
  for (QLineEdit* c : cajas) c->clear();
  escribiendo_ = escribia;
}

}  // namespace pluvi
