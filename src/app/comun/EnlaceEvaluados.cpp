#include "app/comun/EnlaceEvaluados.h"

#include <QLineEdit>
#include <vector>

namespace pluvi {

EnlaceEvaluados::EnlaceEvaluados(QObject* padre, std::initializer_list<QLineEdit*> cajas) : QObject(padre) {
  for (QLineEdit* c : cajas)
    connect(c, &QLineEdit::textChanged, this, [this, c] { Cambio(c); });
}

void EnlaceEvaluados::Evaluar(QLineEdit* entrada, QLineEdit* salida, const std::function<bool()>& evaluar) {
  const bool antes = escribiendo_;
  escribiendo_ = true;
  const bool escrito = evaluar();
  escribiendo_ = antes;
  if (!escrito) {
    // Nothing written: an emptied box is no longer a result.
    if (salida->text().isEmpty()) origen_.erase(salida);
    return;
  }
  origen_[salida] = entrada;
  if (auto it = origen_.find(entrada); it != origen_.end() && it->second == salida) origen_.erase(it);
}

void EnlaceEvaluados::Cambio(QLineEdit* caja) {
  if (escribiendo_) return;
  origen_.erase(caja);  // typed over: no longer a result
  std::vector<QLineEdit*> viejos;
  for (const auto& [salida, origen] : origen_)
    if (origen == caja) viejos.push_back(salida);
  for (QLineEdit* s : viejos) {
    origen_.erase(s);
    escribiendo_ = true;
    s->clear();
    escribiendo_ = false;
  }
}

}  // namespace pluvi
