/*
 * Builds the common controls of the radiation-based screens and handles their refusals. The
 * constructor wires the buttons to the derived Calcular and Limpiar, while Marco, Fila and
 * FilasLatitudMes let a derived screen lay out its inputs row by row in twips. The object names
 * given to the boxes matter later, because Rechazar finds the control to focus by name.
 */
#include "app/evapotranspiration/PantallaRadiacion.h"

#include <QHBoxLayout>
#include <QLabel>

#include "app/comun/Cajas.h"
#include "app/plataforma/Twips.h"
#include "app/comun/Avisos.h"
#include "app/comun/Botones.h"
#include "app/comun/Colocacion.h"
#include "core/statistics/PantallasParametros.h"
#include "core/evapotranspiration/Radiacion.h"
#include "app/plataforma/Iconos.h"

namespace pluvi {

namespace {
constexpr int kAltoFila = 400;
constexpr int kPrimeraFila = 330;
}  // namespace

PantallaRadiacion::PantallaRadiacion(const QString& nombre, QWidget* parent) : Pantalla(nombre, parent) {
  bCalcular_ = BotonPantalla(FilaBotones(), "bCalcular", QStringLiteral("Calc&ular"), QStringLiteral("Efectuar cálculos"),
                          "calcular");
  bLimpiar_ = BotonPantalla(FilaBotones(), "bLimpiar", QStringLiteral("&Limpiar"), QStringLiteral("Limpiar pantalla"),
                         "limpiar");
  MarcoDeBotones("Frame8", QString(), {bCalcular_, bLimpiar_, bImprimir(), bMenu(), bReporte()}, 0);
  bImprimir()->setToolTip(QStringLiteral("Imprimir pantalla"));
  bReporte()->setToolTip(QStringLiteral("Generar reporte"));
  bMenu()->setToolTip(QStringLiteral("Retornar menú principal"));
  bCalculadora()->setToolTip(QStringLiteral("Calculadora"));
  // The lambdas call the pure virtual methods only on a click, when the derived screen is
  // complete; calling them directly from this constructor would be invalid.
  connect(bCalcular_, &QPushButton::clicked, this, [this] { Calcular(); });
  connect(bLimpiar_, &QPushButton::clicked, this, [this] { Limpiar(); });
}

QGroupBox* PantallaRadiacion::Marco(const char* nombre, const QString& titulo, int x, int y, int ancho, int alto) {
  auto* g = new QGroupBox(titulo, Zona());
  g->setObjectName(QString::fromLatin1(nombre));
  g->setStyleSheet(QStringLiteral("QGroupBox { color: blue; } QLabel { color: black; }"));
  Colocar(g, x, y, ancho, alto);
  return g;
}

// Rows are spaced kAltoFila apart from kPrimeraFila: row 2 puts its box at 330 + 2 * 400 = 1130
// and its texts 40 lower, at 1170. An empty unidad creates no unit label.
QLineEdit* PantallaRadiacion::Fila(QGroupBox* marco, int r, const char* caja, const QString& etiqueta,
                                   const QString& unidad, int x, int xCaja, int ancho, bool soloLectura) {
  const int y = kPrimeraFila + r * kAltoFila;
  auto* l = new QLabel(etiqueta, marco);
  Colocar(l, x, y + 40);
  auto* c = new QLineEdit(marco);
  c->setObjectName(QString::fromLatin1(caja));
  c->setAlignment(Qt::AlignCenter);
  c->setReadOnly(soloLectura);
  Colocar(c, xCaja, y, ancho, 315);
  if (!unidad.isEmpty()) Colocar(new QLabel(unidad, marco), xCaja + ancho + 60, y + 40);
  return c;
}

void PantallaRadiacion::FilasLatitudMes(QGroupBox* marco, int filaLatitud, int filaMes, int xCaja) {
  // A latitude as a map gives it, with four decimals, shows whole; the
  // hemisphere list keeps its place past the box and its unit.
  const int ancho = std::max(735, PixelesATwips(AnchoCajaPara(marco, QStringLiteral("00.0000")), marco));
  txtLatitud_ = Fila(marco, filaLatitud, "txtLatitud", QStringLiteral("Latitud:"), QStringLiteral("º"), 120, xCaja,
                     ancho, false);
  txtLatitud_->setText(QStringLiteral("10"));
  cobNS_ = new QComboBox(marco);
  cobNS_->setObjectName(QStringLiteral("cobNS"));
  cobNS_->setEditable(true);
  cobNS_->addItems({QStringLiteral("N"), QStringLiteral("S")});
  cobNS_->setCurrentText(QStringLiteral("N"));
  // The offset starts from the computed box width, so a wider font moves the list along. With
  // ancho at 735 and xCaja at 1000, the list begins at 2020, while the unit sign begins at 1795.
  Colocar(cobNS_, xCaja + ancho + 285, kPrimeraFila + filaLatitud * kAltoFila, 735, 315);
  Colocar(new QLabel(QStringLiteral("Mes:"), marco), 120, kPrimeraFila + filaMes * kAltoFila + 40);
  cobMes_ = new QComboBox(marco);
  cobMes_->setObjectName(QStringLiteral("cobMes"));
  cobMes_->setEditable(true);
  for (const char* m : kNombresMes) cobMes_->addItem(QString::fromUtf8(m));
  cobMes_->setCurrentText(QStringLiteral("Enero"));
  Colocar(cobMes_, xCaja, kPrimeraFila + filaMes * kAltoFila, 1755, 315);
}

// The message comes first and the focus moves afterwards. An empty foco, an unknown name or a
// control that is not visible leaves the focus alone.
void PantallaRadiacion::Rechazar(const AvisoCalculo& aviso, const std::string& foco) {
  MostrarAviso(aviso);
  if (foco.empty()) return;
  if (auto* w = findChild<QWidget*>(QString::fromStdString(foco)); w && w->isVisible()) w->setFocus();
}

// The latitude becomes empty rather than returning to the initial 10, so it must be entered again.
// Nmes_ is not touched, and the month of the last calculation survives.
void PantallaRadiacion::LimpiarLatitudMes() {
  txtLatitud_->clear();
  cobNS_->setCurrentText(QStringLiteral("N"));
  cobMes_->setCurrentText(QStringLiteral("Enero"));
}

}  // namespace pluvi
