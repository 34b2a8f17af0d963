#pragma once
// Results belong to the inputs on the screen.
#include <QObject>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

namespace pluvi {

class GridIngreso;

// Watches the inputs that a screen's shown results were computed from: when
// one changes (a box typed, pasted or written, a list item chosen, an option
// switched, a grid cell written, rows inserted or removed, a load), `limpiar`
// runs and clears the results, their graph and the calculated flag, so that
// the screen and its report never pair results with other inputs.
class VigiaEntradas : public QObject {
 public:
  VigiaEntradas(QObject* padre, std::function<void()> limpiar);
  // A box (read-only boxes are results and change nothing), a list, an
  // option or check box, or every such control inside a container; the
  // grid's floating editor is watched through its grid.
  VigiaEntradas& Vigilar(QWidget* control);
  VigiaEntradas& Vigilar(std::initializer_list<QWidget*> controles);
  VigiaEntradas& Vigilar(GridIngreso* grid);
  // A control inside a watched container whose changes leave the results.
  VigiaEntradas& Ignorar(QWidget* control);
  // An input changed: the results go.
  void Cambio(QObject* origen = nullptr);
  // Runs `fijar`, which sets watched controls on the program's own account
  // (an option chosen on entering a tab): no input of the user changes, so
  // the results stay.
  void SinCambio(const std::function<void()>& fijar);

 private:
  void VigilarUno(QWidget* control);
  std::function<void()> limpiar_;
  std::vector<QObject*> ignorados_;
  bool limpiando_ = false;
};

}  // namespace pluvi
