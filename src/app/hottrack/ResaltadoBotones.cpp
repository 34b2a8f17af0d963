#include "app/hottrack/ResaltadoBotones.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "core/hottrack/ConfiguracionResaltado.h"

// The icon set lives in a static library: register it before first use.
static void IniciarIconosBotones() { Q_INIT_RESOURCE(iconos); }

namespace pluvi {

namespace {

const char* const kImagen = "pluviImagen";        // index shown now
const char* const kPresionada = "pluviPresionada";  // the button's pressed drawing

// "bCalcular" → "calcular", "bcalcularI" → "calculari".
QString Dibujo(const std::string& boton) { return QString::fromStdString(boton).mid(1).toLower(); }

QIcon Icono(const QString& dibujo, bool resaltado) {
  return QIcon(QStringLiteral(":/botones/%1%2.png").arg(dibujo, resaltado ? QStringLiteral("_resaltado") : QString()));
}

QIcon Imagen(const ResaltadoBotones& c, ListaImagenes lista, int indice) {
  const DisenoLista diseno = lista == ListaImagenes::ImageList2 ? DisenoLista::F : c.diseno1;
  const std::string boton = BotonDeImagen(diseno, indice);
  if (boton.empty()) return {};
  return Icono(Dibujo(boton), indice % 2 == 0);
}

// What a button shows: its pressed drawing while held down, where it has
// one; otherwise the picture last given to it.
void Pintar(QAbstractButton* b, const QIcon& imagen, int indice) {
  b->setProperty(kImagen, indice);
  b->setProperty("pluviIcono", imagen);
  const QVariant presionada = b->property(kPresionada);
  b->setIcon(b->isDown() && presionada.isValid() ? presionada.value<QIcon>() : imagen);
}

// Plain containers the screens use for layout are part of the surface they
// lie on, as are a tab control's bar, stack and pages.
bool EsContenedorLiso(const QWidget* w) {
  const QMetaObject* m = w->metaObject();
  if (m == &QWidget::staticMetaObject || m == &QStackedWidget::staticMetaObject) return true;
  if (qobject_cast<const QTabBar*>(w) && qobject_cast<const QTabWidget*>(w->parentWidget())) return true;
  if (qobject_cast<const QScrollArea*>(w)) return true;
  if (w->parentWidget() && qobject_cast<const QScrollArea*>(w->parentWidget())) return true;  // viewport
  return false;
}

class Resaltado : public QObject {
 public:
  Resaltado(QWidget* ventana, const ResaltadoBotones& config) : QObject(ventana), ventana_(ventana), c_(config) {}

  void Poner(QAbstractButton* b, const EntradaResaltado& e, bool resaltado) {
    const int indice = e.k + (resaltado ? 1 : 0);
    Pintar(b, Imagen(c_, e.lista, indice), indice);
  }

  QAbstractButton* Boton(const std::string& nombre) const {
    return ventana_->findChild<QAbstractButton*>(QString::fromStdString(nombre));
  }

  void Restaurar(const ConjuntoRestaurar& conjunto) {
    for (const auto& nombre : conjunto.botones)
      if (auto* b = Boton(nombre))
        if (const auto* e = c_.Entrada(nombre)) Poner(b, *e, false);
  }

  // The surface a pointer over `w` is on: the window, a named frame or tab
  // control, or another control (null: it restores nothing).
  const ConjuntoRestaurar* SuperficieDe(QWidget* w) const {
    while (w && w != ventana_ && EsContenedorLiso(w)) w = w->parentWidget();
    if (!w) return nullptr;
    if (w == ventana_) return c_.Conjunto("");
    const std::string nombre = w->objectName().toStdString();
    return nombre.empty() ? nullptr : c_.Conjunto(nombre);
  }

  bool eventFilter(QObject* o, QEvent* ev) override {
    if (ev->type() != QEvent::MouseMove || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    auto* me = static_cast<QMouseEvent*>(ev);
    // A button held down receives the moves wherever the pointer goes.
    if (me->buttons() != Qt::NoButton) {
      auto* b = qobject_cast<QAbstractButton*>(w);
      const auto* e = b ? c_.Entrada(b->objectName().toStdString()) : nullptr;
      if (e && b->isEnabled()) Poner(b, *e, true);
      return false;
    }
    // Handle each move once, at the control under the pointer (or the first
    // of its containers that hears moves), not again as it travels up.
    QWidget* bajo = ventana_->childAt(ventana_->mapFromGlobal(me->globalPosition().toPoint()));
    if (!bajo) bajo = ventana_;
    QWidget* receptor = bajo;
    while (receptor != ventana_ && !receptor->hasMouseTracking()) receptor = receptor->parentWidget();
    if (w != receptor) return false;
    if (auto* b = qobject_cast<QAbstractButton*>(bajo)) {
      if (const auto* e = c_.Entrada(b->objectName().toStdString())) {
        if (b->isEnabled()) Poner(b, *e, true);
        return false;
      }
    }
    if (const auto* conjunto = SuperficieDe(bajo)) Restaurar(*conjunto);
    return false;
  }

 private:
  QWidget* ventana_;
  ResaltadoBotones c_;
};

}  // namespace

void InstalarResaltado(QWidget* ventana) {
  if (!ventana) return;
  const ResaltadoBotones* c = ConfiguracionResaltado(ventana->objectName().toStdString());
  if (!c) return;
  static const bool iconos = (IniciarIconosBotones(), true);
  (void)iconos;
  auto* r = new Resaltado(ventana, *c);
  for (const auto& e : c->entradas) {
    QAbstractButton* b = r->Boton(e.boton);
    if (!b) continue;
    const bool presionada = std::find(c->conPresionada.begin(), c->conPresionada.end(), e.boton) != c->conPresionada.end();
    if (presionada) {
      b->setProperty(kPresionada, QVariant::fromValue(QIcon(QStringLiteral(":/botones/%1_presionado.png").arg(Dibujo(e.boton)))));
      QObject::connect(b, &QAbstractButton::pressed, b, [b] { b->setIcon(b->property(kPresionada).value<QIcon>()); });
      QObject::connect(b, &QAbstractButton::released, b, [b] { b->setIcon(b->property("pluviIcono").value<QIcon>()); });
    }
    if (e.lista == ListaImagenes::ImageList2) b->setIconSize(QSize(16, 16));
    const bool inicio = std::find(c->inicioResaltado.begin(), c->inicioResaltado.end(), e.boton) != c->inicioResaltado.end();
    r->Poner(b, e, inicio);
  }
  // Every control of the window hears the moves over it, so a move over a
  // control that restores nothing does not reach its frame or the window.
  ventana->setMouseTracking(true);
  ventana->installEventFilter(r);
  for (QWidget* w : ventana->findChildren<QWidget*>()) {
    w->setMouseTracking(true);
    w->installEventFilter(r);
  }
}

int ImagenMostrada(const QAbstractButton* boton) {
  const QVariant v = boton ? boton->property(kImagen) : QVariant();
  return v.isValid() ? v.toInt() : 0;
}

QIcon ImagenDeLista(const QString& pantalla, int lista, int indice) {
  const ResaltadoBotones* c = ConfiguracionResaltado(pantalla.toStdString());
  if (!c) return {};
  return Imagen(*c, lista == 2 ? ListaImagenes::ImageList2 : ListaImagenes::ImageList1, indice);
}

}  // namespace pluvi
