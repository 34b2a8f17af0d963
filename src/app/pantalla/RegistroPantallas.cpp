#include "app/pantalla/RegistroPantallas.h"

#include "app/comun/Cajas.h"
#include "app/datafiles/ArchivosPantalla.h"
#include "app/hottrack/ResaltadoBotones.h"
#include "app/plataforma/Ventanas.h"

namespace pluvi {

RegistroPantallas& RegistroPantallas::Instancia() {
  static RegistroPantallas r;
  return r;
}

Pantalla* RegistroPantallas::Mostrar(const QString& nombre) {
  Pantalla* w = Ventana(nombre);
  if (!w) {
    const EntradaCatalogo* e = Buscar(nombre);
    if (!e) return nullptr;
    w = e->crear();
    ConectarArchivosPantalla(w);  // the data-file buttons of a grid screen
    ventanas_[nombre] = w;
    w->Cargar();
    InstalarResaltado(w);  // hover pictures of the graphical buttons
    MostrarInicioEnCajas(w);  // a number wider than its box shows its start
  }
  TraerAlFrente(w);
  return w;
}

const EntradaCatalogo* RegistroPantallas::Buscar(const QString& nombre) const {
  if (!catalogo_) return nullptr;
  for (const EntradaCatalogo& e : *catalogo_)
    if (nombre == QLatin1String(e.nombre)) return &e;
  return nullptr;
}

Pantalla* RegistroPantallas::Ventana(const QString& nombre) const {
  auto it = ventanas_.find(nombre);
  return it == ventanas_.end() ? nullptr : it->second.data();
}

void RegistroPantallas::Reiniciar() {
  // Hidden first, while the whole screen still exists: hiding moves the
  // focus, and a box or list that loses it may report a change that the
  // screen's watchers act on. Deleting a shown window would do that from
  // QWidget's destructor, after the screen's own parts are gone.
  for (auto& [n, w] : ventanas_) {
    if (!w) continue;
    w->hide();
    delete w.data();
  }
  ventanas_.clear();
  estados_.clear();
}

}  // namespace pluvi
