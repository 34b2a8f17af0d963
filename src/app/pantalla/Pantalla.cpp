/*
 * Builds the frame common to the calculation screens: a zone for the screen's own controls, with a
 * row of four buttons below it. Menu, calculator and report requests leave as signals that the
 * constructor forwards to Navegacion, while printing is handled here. The report path first
 * confirms pending grid entries, then asks for the report window, and only then calls the virtual
 * Reporte. The status bar is added below the rest when first asked for.
 */
#include "app/pantalla/Pantalla.h"

#include <QGroupBox>

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app/comun/Botones.h"
#include "app/comun/FiltroNumerico.h"
#include "app/grid/GridIngreso.h"
#include "app/pantalla/Navegacion.h"
#include "app/pantalla/RegistroPantallas.h"
#include "app/plataforma/Iconos.h"
#include "app/plataforma/Impresion.h"
#include "app/plataforma/Twips.h"

namespace pluvi {

Pantalla::Pantalla(const QString& nombre, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(nombre);
  setAttribute(Qt::WA_DeleteOnClose);
  MarcarVentanaNumeros(this);
  // A name missing from the catalogue leaves the caption unset.
  if (const EntradaCatalogo* e = RegistroPantallas::Instancia().Buscar(nombre))
    setWindowTitle(QString::fromUtf8(e->titulo));

  auto* capa = new QVBoxLayout(this);
  zona_ = new QWidget(this);
  zona_->setObjectName("zona");
  capa->addWidget(zona_, 1);
  filaBotones_ = new QWidget(this);
  auto* fila = new QHBoxLayout(filaBotones_);
  fila->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(filaBotones_);

  // Each call appends to the row, so the order of the calls is the order on screen, from left to
  // right.
  auto boton = [&](const char* nombreBoton, const QString& texto, const QString& ayuda,
                   const char* icono) {
    auto* b = BotonPantalla(filaBotones_, nombreBoton, texto, ayuda, icono);
    fila->addWidget(b);
    return b;
  };
  fila->addStretch(1);
  bCalculadora_ = boton("bCalculadora", QString(), QStringLiteral("Calculadora"), "calculadora");
  bImprimir_ = boton("bImprimir", QStringLiteral("&Imprimir"), QStringLiteral("Imprimir pantalla"), "imprimir");
  bReporte_ = boton("bReporte", QStringLiteral("&Reporte"), QStringLiteral("Generar reporte"), "reporte");
  bMenu_ = boton("bMenu", QStringLiteral("&Menú Principal"), QStringLiteral("Retornar menú principal"), "menu");

  connect(bMenu_, &QPushButton::clicked, this, &Pantalla::MenuPrincipal);
  // A signal connected to a signal: the click passes straight on to Navegacion through the
  // connections below.
  connect(bCalculadora_, &QPushButton::clicked, this, &Pantalla::CalculadoraPedida);
  connect(bImprimir_, &QPushButton::clicked, this, &Pantalla::ImprimirPantalla);
  connect(bReporte_, &QPushButton::clicked, this, &Pantalla::GenerarReporte);

  Navegacion& n = Navegacion::Instancia();
  connect(this, &Pantalla::MenuPrincipalPedido, &n, &Navegacion::MenuPrincipal);
  connect(this, &Pantalla::CalculadoraPedida, &n, &Navegacion::Calculadora);
  connect(this, &Pantalla::VentanaReportePedida, &n, &Navegacion::VentanaReporte);
}

// A screen that does not override this still gets the report window, but writes nothing from here.
void Pantalla::Reporte() {}

QGroupBox* Pantalla::MarcoDeBotones(const char* nombre, const QString& titulo,
                                    std::initializer_list<QPushButton*> botones, int posicion) {
  auto* marco = new QGroupBox(titulo, filaBotones_);
  marco->setObjectName(QString::fromLatin1(nombre));
  auto* capa = new QHBoxLayout(marco);
  for (QPushButton* b : botones) {
    // The button leaves the old row as its parent changes, so posicion counts the items that
    // remain. In a fresh row item 0 is the stretch, and position 0 puts the frame at the left
    // edge.
    b->setParent(marco);
    capa->addWidget(b);
  }
  static_cast<QHBoxLayout*>(filaBotones_->layout())->insertWidget(posicion, marco);
  return marco;
}

QStatusBar* Pantalla::StatusBar1() {
  if (statusBar1_) return statusBar1_;
  statusBar1_ = new QStatusBar(this);
  statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
  statusBar1_->setSizeGripEnabled(false);
  panelMensaje_ = new QLabel(statusBar1_);
  panelMensaje_->setObjectName(QStringLiteral("mensaje"));
  panelMensaje_->setMinimumWidth(TwipsAPixeles(8550, this));
  statusBar1_->addWidget(panelMensaje_, 1);
  auto* tiempo = new QLabel(statusBar1_);
  tiempo->setObjectName(QStringLiteral("tiempo"));
  auto* fecha = new QLabel(statusBar1_);
  fecha->setObjectName(QStringLiteral("fecha"));
  for (QLabel* l : {tiempo, fecha}) {
    l->setMinimumWidth(TwipsAPixeles(1440, this));
    l->setAlignment(Qt::AlignCenter);
    statusBar1_->addPermanentWidget(l);
  }
  auto reloj = [tiempo, fecha] {
    const QDateTime ahora = QDateTime::currentDateTime();
    tiempo->setText(ahora.time().toString(QStringLiteral("HH:mm")));
    fecha->setText(ahora.date().toString(QStringLiteral("dd/MM/yyyy")));
  };
  // Fills the clock at once; otherwise both panels would stay blank until the first tick.
  reloj();
  // Owned by the status bar, so the ticking ends before its labels can be left dangling.
  auto* t = new QTimer(statusBar1_);
  connect(t, &QTimer::timeout, statusBar1_, reloj);
  t->start(1000);
  layout()->addWidget(statusBar1_);
  return statusBar1_;
}

void Pantalla::MensajeEstado(const QString& texto) {
  // Called for its effect: it creates panelMensaje_, which is null until the bar exists.
  StatusBar1();
  panelMensaje_->setText(texto);
}

void Pantalla::MenuPrincipal() {
  close();  // WA_DeleteOnClose: the window and its controls go; the state stays
  // Qt defers the deletion to the event loop, so the object can still emit after close().
  emit MenuPrincipalPedido();
}

void Pantalla::ImprimirPantalla() { ImprimirImagenVentana(this); }

void Pantalla::GenerarReporte() {
  // A value typed and not yet entered is part of the report; a text that is
  // not one number is refused first.
  if (!GridIngreso::ConfirmarEntradas(this)) return;
  // Must come before Reporte, which needs the window and its document ready.
  emit VentanaReportePedida();
  Reporte();
}

}  // namespace pluvi
