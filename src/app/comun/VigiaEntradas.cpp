/*
 * Connects the change signals of input controls and grids to Cambio, which decides whether the
 * change counts and then runs the clearing callback. The flag limpiando_ mutes Cambio both while
 * the callback runs and inside SinCambio. Connections use the watcher as context, so they end when
 * it is destroyed.
 */
#include "app/comun/VigiaEntradas.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include "app/grid/GridIngreso.h"

namespace pluvi {

VigiaEntradas::VigiaEntradas(QObject* padre, std::function<void()> limpiar)
    : QObject(padre), limpiar_(std::move(limpiar)) {}

void VigiaEntradas::Cambio(QObject* origen) {
  if (limpiando_ || !limpiar_) return;
  // Compared by pointer when the change arrives, so Ignorar may be called after Vigilar, but
  // ignoring a container does not cover its children.
  if (origen && std::find(ignorados_.begin(), ignorados_.end(), origen) != ignorados_.end()) return;
  // Tested at each change, not when connecting, so a box may switch between read-only and
  // editable.
  if (auto* caja = qobject_cast<QLineEdit*>(origen); caja && caja->isReadOnly()) return;
  // limpiar_ may itself write watched controls; without the flag those writes would call it again,
  // without end.
  limpiando_ = true;
  limpiar_();
  limpiando_ = false;
}

void VigiaEntradas::SinCambio(const std::function<void()>& fijar) {
  // Restoring the earlier value, not false, keeps the mute on when this runs inside another
  // SinCambio or inside limpiar_.
  const bool antes = limpiando_;
  limpiando_ = true;
  fijar();
  limpiando_ = antes;
}

VigiaEntradas& VigiaEntradas::Ignorar(QWidget* control) {
  ignorados_.push_back(control);
  return *this;
}

void VigiaEntradas::VigilarUno(QWidget* w) {
  if (auto* caja = qobject_cast<QLineEdit*>(w)) {
    // The grid's floating editor and a list's own line are watched through
    // their owner.
    if (caja->objectName() == QLatin1String("txtt") || qobject_cast<QComboBox*>(caja->parentWidget())) return;
    connect(caja, &QLineEdit::textChanged, this, [this, caja] { Cambio(caja); });
  } else if (auto* lista = qobject_cast<QComboBox*>(w)) {
    connect(lista, &QComboBox::currentIndexChanged, this, [this, lista] { Cambio(lista); });
    // Choosing an item in an editable list can fire both signals, so limpiar_ must bear being run
    // twice in a row.
    if (lista->isEditable()) connect(lista, &QComboBox::editTextChanged, this, [this, lista] { Cambio(lista); });
  } else if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
    auto* b = static_cast<QAbstractButton*>(w);
    connect(b, &QAbstractButton::toggled, this, [this, b] { Cambio(b); });
  }
}

VigiaEntradas& VigiaEntradas::Vigilar(QWidget* control) {
  if (!control) return *this;
  if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
      qobject_cast<QRadioButton*>(control) || qobject_cast<QCheckBox*>(control)) {
    VigilarUno(control);
    return *this;
  }
  // The search covers all depths but only controls that exist now; those added to the container
  // later are not watched.
  for (QLineEdit* c : control->findChildren<QLineEdit*>()) VigilarUno(c);
  for (QComboBox* c : control->findChildren<QComboBox*>()) VigilarUno(c);
  for (QRadioButton* c : control->findChildren<QRadioButton*>()) VigilarUno(c);
  for (QCheckBox* c : control->findChildren<QCheckBox*>()) VigilarUno(c);
  return *this;
}

VigiaEntradas& VigiaEntradas::Vigilar(std::initializer_list<QWidget*> controles) {
  for (QWidget* c : controles) Vigilar(c);
  return *this;
}

VigiaEntradas& VigiaEntradas::Vigilar(GridIngreso* grid) {
  if (grid) connect(grid, &GridIngreso::DatosCambiados, this, [this] { Cambio(); });
  return *this;
}

}  // namespace pluvi
