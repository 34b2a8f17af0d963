#include "app/comun/EnlaceEvaluados.h"

#include <QLineEdit>

namespace pluvi {

EnlaceEvaluados::EnlaceEvaluados(QObject* padre, std::initializer_list<QLineEdit*> cajas) : QObject(padre) {
  for (QLineEdit* c : cajas)
    connect(c, &QLineEdit::textChanged, this, [this, c] { Cambio(c); });
}

void EnlaceEvaluados::Evaluar(QLineEdit* entrada, QLineEdit* salida, const std::function<bool()>& evaluar) {
  const QString antes = salida->text();
  const bool escribia = escribiendo_;
  escribiendo_ = true;
  const bool escrito = evaluar();
  escribiendo_ = escribia;
  if (salida->text() != antes) {
    // What was evaluated from the former text no longer has it beside it.
    const auto viejos = Derivados(salida, entrada);
    Soltar(viejos);
    Vaciar(viejos);
  }
  if (escrito)
    origen_[salida] = entrada;  // a link back the other way stays: both boxes are one group
  else if (salida->text().isEmpty())
    origen_.erase(salida);  // an emptied box is no longer a result
}

void EnlaceEvaluados::Cambio(QLineEdit* caja) {
  if (escribiendo_) return;
  auto grupo = Grupo(caja);
  Soltar(grupo);  // typed over: none of them is a result any more
  grupo.erase(caja);
  Vaciar(grupo);
}

std::set<QLineEdit*> EnlaceEvaluados::Grupo(QLineEdit* caja) const {
  std::set<QLineEdit*> grupo{caja};
  for (bool crece = true; crece;) {
    crece = false;
    for (const auto& [salida, entrada] : origen_)
      if (grupo.contains(salida) != grupo.contains(entrada)) {
        grupo.insert(salida);
        grupo.insert(entrada);
        crece = true;
      }
  }
  return grupo;
}

std::set<QLineEdit*> EnlaceEvaluados::Derivados(QLineEdit* caja, QLineEdit* excepto) const {
  std::set<QLineEdit*> vistos{caja, excepto};
  std::set<QLineEdit*> derivados;
  for (bool crece = true; crece;) {
    crece = false;
    for (const auto& [salida, entrada] : origen_)
      if ((entrada == caja || derivados.contains(entrada)) && !vistos.contains(salida)) {
        vistos.insert(salida);
        derivados.insert(salida);
        crece = true;
      }
  }
  return derivados;
}

void EnlaceEvaluados::Soltar(const std::set<QLineEdit*>& cajas) {
  std::erase_if(origen_, [&](const auto& par) { return cajas.contains(par.first) || cajas.contains(par.second); });
}

void EnlaceEvaluados::Vaciar(const std::set<QLineEdit*>& cajas) {
  const bool escribia = escribiendo_;
  escribiendo_ = true;
  for (QLineEdit* c : cajas) c->clear();
  escribiendo_ = escribia;
}

}  // namespace pluvi
