#pragma once
// Which graphical buttons of each calculation screen show a highlighted
// picture under the mouse, which picture pair of which image list each one
// uses, and which surface (the window, a frame, the tab control) gives which
// buttons their normal picture back. Pure data, one entry per screen.
#include <string>
#include <string_view>
#include <vector>

namespace pluvi {

enum class ListaImagenes { ImageList1, ImageList2 };

// Picture layouts of the image lists: which kind of button's picture pair
// stands at each odd index.
enum class DisenoLista { A, B, C, D, E, F };

// One hover button: its name, its list and its normal picture k (odd); the
// highlighted picture is k + 1.
struct EntradaResaltado {
  std::string boton;
  ListaImagenes lista = ListaImagenes::ImageList1;
  int k = 1;
};

// A restoring surface and the buttons it gives their normal picture back, in
// order. The window itself has the name "".
struct ConjuntoRestaurar {
  std::string superficie;
  std::vector<std::string> botones;
};

struct ResaltadoBotones {
  DisenoLista diseno1 = DisenoLista::D;
  int imagenes1 = 22;
  int imagenes2 = 0;  // 4 where the screen has ImageList2 (layout F)
  std::vector<EntradaResaltado> entradas;
  std::vector<ConjuntoRestaurar> restaurar;  // the window's set first
  // Buttons that show their highlighted picture when the window opens.
  std::vector<std::string> inicioResaltado;
  // Buttons with a separate pressed drawing.
  std::vector<std::string> conPresionada;

  const EntradaResaltado* Entrada(std::string_view boton) const;
  const ConjuntoRestaurar* Conjunto(std::string_view superficie) const;
};

// The configuration of a screen by its window name; null for a name that is
// no calculation screen.
const ResaltadoBotones* ConfiguracionResaltado(std::string_view pantalla);
// The forty screens' names.
std::vector<std::string> PantallasConResaltado();

// The kind of button whose picture pair holds picture `indice` (1-based) of a
// list with the given layout ("bCalcular", "bGraficar"…); "" past its end.
std::string BotonDeImagen(DisenoLista diseno, int indice);

}  // namespace pluvi
