#pragma once
// Screen lifetime. Every screen exists once for the whole run: its working
// values (arrays, counts, flags) live in a state object held here, while its
// window is built when shown and destroyed when closed.
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/pantalla/Pantalla.h"

namespace pluvi {

// A calculation screen of the catalogue: window name, caption, and how to
// build one.
struct EntradaCatalogo {
  const char* nombre;
  const char* titulo;
  std::function<Pantalla*()> crear;
};

struct EstadoPantalla {
  virtual ~EstadoPantalla() = default;
};

class RegistroPantallas {
 public:
  static RegistroPantallas& Instancia();

  // The screens there are, given by the shell at start.
  void FijarCatalogo(const std::vector<EntradaCatalogo>* catalogo) { catalogo_ = catalogo; }
  // A screen of the catalogue by its window name, or null.
  const EntradaCatalogo* Buscar(const QString& nombre) const;

  // Shows the screen: builds its window and runs its load procedure when it
  // is not open, otherwise only brings it to the front.
  Pantalla* Mostrar(const QString& nombre);
  // The open window of a screen, or null.
  Pantalla* Ventana(const QString& nombre) const;

  // The screen's state object, created on first use and kept for the run.
  template <class E>
  E& Estado(const QString& nombre) {
    auto& p = estados_[nombre];
    // A state of another type under the same name is replaced, never reinterpreted.
    if (!p || !dynamic_cast<E*>(p.get())) p = std::make_unique<E>();
    return static_cast<E&>(*p);
  }

  // Tests start from a fresh run.
  void Reiniciar();

 private:
  std::map<QString, std::unique_ptr<EstadoPantalla>> estados_;
  std::map<QString, QPointer<Pantalla>> ventanas_;
  const std::vector<EntradaCatalogo>* catalogo_ = nullptr;
};

}  // namespace pluvi
