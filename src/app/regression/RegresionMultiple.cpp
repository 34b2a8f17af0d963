/*
 * Runs the screens that fit a linear and a potential equation to several independent variables.
 * Calcular reads the grid through the base class, fits both equations and keeps them in the
 * screen's state, where Evaluar later picks one by the option chosen. Evaluation and report both
 * go through the link that Evaluados() returns, so Y is reported only with the X values that
 * produced it. Calcular has to succeed before Evaluar will work, since the calculated flag guards
 * it.
 */
#include "app/regression/RegresionMultiple.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/grid/GridIngreso.h"
#include "core/grid/TextoNumero.h"
#include "app/plataforma/Mensajes.h"
#include "core/regression/RegresionPantallas.h"
#include "app/comun/Botones.h"
#include "app/comun/Cajas.h"
#include "app/comun/Avisos.h"
#include "app/comun/Colocacion.h"
#include "app/comun/EnlaceEvaluados.h"
#include "app/comun/LecturaCajas.h"
#include "app/comun/TextoQt.h"

namespace pluvi {

namespace {

DisenoRegresion Diseno(const ConfiguracionMultiple& c) {
  DisenoRegresion d;
  d.ingreso = c.ingreso;
  d.capacidad = kCapacidadMultiple;
  d.textoLimpiar = QStringLiteral("Limpiar Pan&talla");
  EcuacionesConSe(d, c.muestrasEcuacion);
  d.anchosEcuacion = {1750, c.anchoEcuacion, 1050, 1050, 1050};
  d.filasEcuacion = 2;
  d.xEcuacion = 360;
  d.yEcuacion = 5580;
  d.tituloMarco = QStringLiteral("Aplicar ecuación:");
  // The frame's height follows the number of boxes: two variables give 1000 + 360 * 3 + 720 = 2800
  // twips, three give 3160. The constructor steps its boxes by the same 360, so both have to
  // change together.
  d.marco = {c.xMarco, 1080, c.anchoMarco, 1000 + 360 * (c.variables + 1) + 720};
  return d;
}

}  // namespace

RegresionMultiple::RegresionMultiple(const QString& nombre, const ConfiguracionMultiple& config,
                                     QWidget* parent)
    : PantallaRegresion(nombre, Diseno(config), parent), config_(config) {
  lblCalculoY_->setText(QStringLiteral("Cálculo para:"));
  int y = 640;
  for (int j = 1; j <= config_.variables; ++j, y += 360) {
    const QByteArray n = "txtvxx" + QByteArray::number(j);
    txtvxx_.push_back(CajaMarco(n.constData(), QStringLiteral("Valor de X%1:").arg(j), 120, y + 40, 1320, y, 1200));
  }
  txtvyy_ = CajaMarco("txtvyy", QStringLiteral("Valor de Y:"), 120, y + 40, 1320, y, 1200);
  // The boxes hold a flow to seven whole digits with four decimals.
  for (QLineEdit* c : txtvxx_) AnchoParaMuestra(c, kMuestraCaudal);
  AnchoParaMuestra(txtvyy_, kMuestraCaudal);
  // With two variables Y stands at 1360 and the options at 1800 and 2120, inside the 2800 of the
  // frame.
  y += 440;
  optLineal_ = OpcionMarco("optLineal", config_.opcionLineal, 120, y);
  optPotencial_ = OpcionMarco("optPotencial", config_.opcionPotencial, 120, y + 320);

  auto* bLimpiarDatos = BotonPantalla(Zona(), "bLimpiarDatos", QStringLiteral("Limpiar datos"),
                                      QStringLiteral("Limpiar datos"));
  Colocar(bLimpiarDatos, diseno_.marco.x + (diseno_.marco.ancho - 1335) / 2,
          diseno_.marco.y + diseno_.marco.alto + 120, 1335, 495);

  connect(botones_.bCalcular, &QPushButton::clicked, this, &RegresionMultiple::Calcular);
  connect(bLimpiarDatos, &QPushButton::clicked, this, &RegresionMultiple::LimpiarDatos);
  // Qt emits clicked for a user's press but not for setChecked, so checking an option from code
  // does not evaluate by itself.
  connect(optLineal_, &QRadioButton::clicked, this, [this] { Evaluar(false); });
  connect(optPotencial_, &QRadioButton::clicked, this, [this] { Evaluar(true); });
  // Enter moves along the X boxes; in the last one it applies the linear equation.
  for (std::size_t j = 0; j + 1 < txtvxx_.size(); ++j)
    connect(txtvxx_[j], &QLineEdit::returnPressed, this, [this, j] { txtvxx_[j + 1]->setFocus(); });
  connect(txtvxx_.back(), &QLineEdit::returnPressed, this, [this] {
    // The option has to be checked first, because Evaluar returns without a result when the option
    // it is asked for is off.
    optLineal_->setChecked(true);
    Evaluar(false);
  });
}

void RegresionMultiple::Cargar() {
  PantallaRegresion::Cargar();
  lblCalculoY_->setText(QStringLiteral("Cálculo para:"));
}

void RegresionMultiple::IniciarResto() {
  Evaluados().VaciarEvaluados();  // the X values typed stay
  lblCalculoY_->setText(QStringLiteral("Ecuación:"));
  Deseleccionar({optLineal_, optPotencial_});
}

void RegresionMultiple::Calcular() {
  if (!LeerDatos()) return;
  EstadoRegresion& e = Estado();
  // The last grid column is Y and those before it are the X variables: with two variables, columns
  // 0 and 1 go to x and column 2 is Y.
  const std::vector<std::vector<double>> x(e.columnas.begin(), e.columnas.end() - 1);
  const ResultadoMultiple r = CalcularRegresionMultiple(x, e.columnas.back());
  if (MostrarAviso(r.aviso)) {
    // Two variables need at least four rows to pass this test; with three or fewer the grid is
    // told as well.
    if (e.N() <= config_.variables + 1) grid_->MenorQueCeldas();
    return;
  }
  std::vector<std::vector<std::string>> filas;
  for (const auto& f : r.filas) filas.push_back({f.ecuacion, f.r, f.r2, f.se});
  MostrarEcuaciones(config_.nombres, filas);
  // Stored only after a fit without a notice, so a refused calculation does not replace the former
  // equations here.
  e.multiples = r.ecuaciones;
  e.calculado = true;
}

void RegresionMultiple::Evaluar(bool potencial) {
  const EstadoRegresion& e = Estado();
  if (!e.calculado) {
    MensajeSimple(QStringLiteral("Antes de hallar valor de Y, efectuar los cálculos de correlación"));
    return;
  }
  if (!(potencial ? optPotencial_ : optLineal_)->isChecked()) return;
  for (QLineEdit* c : txtvxx_) {
    if (c->text().isEmpty()) {
      MensajeSimple(config_.faltaX);
      // The focus goes to the first X box, whichever one was empty.
      txtvxx_[0]->setFocus();
      return;
    }
  }
  for (QLineEdit* c : txtvxx_)
    if (!CajasLegibles({c})) return;
  // The function given to the link reports whether a value came out; an empty Y box counts as no
  // evaluation.
  Evaluados().Evaluar(txtvxx_, txtvyy_, [&] {
    lblCalculoY_->setText(potencial ? QStringLiteral("Correlación potencial múltiple")
                                    : QStringLiteral("Correlación lineal múltiple"));
    std::vector<double> x;
    for (QLineEdit* c : txtvxx_) x.push_back(ValorCaja(c));
    // Index 0 holds the linear equation and index 1 the potential one.
    MostrarEvaluado(txtvyy_, EvaluadoMultiple(e.multiples[potencial ? 1 : 0], x));
    return !txtvyy_->text().isEmpty();
  });
}

// Empties the evaluation frame only: the grid, the equations and the calculated flag stay, so new
// X values can be evaluated without calculating again.
void RegresionMultiple::LimpiarDatos() {
  for (QLineEdit* c : txtvxx_) c->clear();
  txtvyy_->clear();
  Deseleccionar({optLineal_, optPotencial_});
  txtvxx_[0]->setFocus();
}


void RegresionMultiple::Reporte() {
  // The X values and Y are stated only as the set the chosen equation evaluated.
  const bool par = Evaluados().EvaluadoDe(txtvyy_, txtvxx_);
  // Without a linked set, x still has one entry per variable, each empty, and Y is empty too.
  EscribirReporte([this, par] {
    std::vector<std::string> x;
    for (QLineEdit* c : txtvxx_) x.push_back(par ? S(c->text()) : std::string());
    return CuerpoReporteMultiple(config_.variables, FilasDatos(), FilasEcuaciones(), S(lblCalculoY_->text()), x,
                                 par ? S(txtvyy_->text()) : std::string());
  });
}

}  // namespace pluvi
