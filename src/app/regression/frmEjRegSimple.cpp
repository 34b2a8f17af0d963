/*
 * Fits three equations to the (X, Y) pairs of the grid and evaluates the one an option button
 * picks for a typed X. Calcular comes first: it stores the fitted equations in the shared state
 * and sets calculado, and Evaluar then picks one of them by the number of its EcuacionSimple
 * value. Typing a new X unchooses the options, and IniciarResto takes the evaluated values and the
 * graph down. Reporte puts together the data, the equations and the pair last evaluated.
 */
#include "app/regression/frmEjRegSimple.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/grid/GridIngreso.h"
#include "core/grid/TextoNumero.h"
#include "app/plataforma/Mensajes.h"
#include "core/regression/RegresionPantallas.h"
#include "app/comun/Botones.h"
#include "app/comun/Avisos.h"
#include "app/comun/Colocacion.h"
#include "app/comun/EnlaceEvaluados.h"
#include "app/comun/TextoQt.h"

namespace pluvi {

namespace {

DisenoRegresion Diseno() {
  DisenoRegresion d = DisenoPares(3);
  d.xEcuacion = 1200;
  d.yEcuacion = 5580;
  d.grafico = {5280, 480, 6255, 3375};
  d.tituloMarco = QStringLiteral("Aplicar ecuación:");
  d.marco = {8880, 3960, 3120, 2295};
  return d;
}

// Evaluar indexes this by the value of EcuacionSimple and Calcular uses it for the row titles, so
// its order must match both the enum and the rows of the result.
const QString kNombres[3] = {QStringLiteral("Lineal"), QStringLiteral("Exponencial"),
                             QStringLiteral("Potencial")};

}  // namespace

frmEjRegSimple::frmEjRegSimple(QWidget* parent)
    : PantallaRegresion(QStringLiteral("frmEjRegSimple"), Diseno(), parent) {
  txtvxx_ = CajaMarco("txtvxx", QStringLiteral("Valor de X:"), 120, 640, 1200, 600, 1300);
  txtvyy_ = CajaMarco("txtvyy", QStringLiteral("Valor de Y:"), 120, 1000, 1200, 960, 1300);
  optLineal_ = OpcionMarco("optLineal", QStringLiteral("con ecuación Lineal"), 120, 1380);
  optExponencial_ = OpcionMarco("optExponencial", QStringLiteral("con ecuación Exponencial"), 120, 1680);
  optPotencial_ = OpcionMarco("optPotencial", QStringLiteral("con ecuación Potencial"), 120, 1980);
  auto* bLimpiarDatos = BotonPantalla(Zona(), "bLimpiarDatos", QStringLiteral("Limpiar datos"),
                                      QStringLiteral("Limpiar datos"));
  // Placed from the frame's x, 8880 + 900 = 9780, so the button follows the frame sideways, while
  // its y is fixed.
  Colocar(bLimpiarDatos, diseno_.marco.x + 900, 6360, 1335, 495);

  connect(botones_.bCalcular, &QPushButton::clicked, this, &frmEjRegSimple::Calcular);
  connect(botones_.bGraficar, &QPushButton::clicked, this, &frmEjRegSimple::GraficarPares);
  connect(bLimpiarDatos, &QPushButton::clicked, this, &frmEjRegSimple::LimpiarDatos);
  // clicked, unlike toggled, isn't emitted when code changes the check, so unchoosing the options
  // evaluates nothing.
  connect(optLineal_, &QRadioButton::clicked, this, [this] { Evaluar(EcuacionSimple::Lineal); });
  connect(optExponencial_, &QRadioButton::clicked, this, [this] { Evaluar(EcuacionSimple::Exponencial); });
  connect(optPotencial_, &QRadioButton::clicked, this, [this] { Evaluar(EcuacionSimple::Potencial); });
  // A new X unchooses the equation (and the Y evaluated from the former X goes).
  connect(txtvxx_, &QLineEdit::textChanged, this, [this] {
    Deseleccionar({optLineal_, optExponencial_, optPotencial_});
  });
  connect(txtvxx_, &QLineEdit::returnPressed, this, [this] {
    // setChecked emits no clicked, hence the call to Evaluar. The check comes first because
    // Evaluar ignores an unchecked option once there is a calculation.
    optLineal_->setChecked(true);
    Evaluar(EcuacionSimple::Lineal);
  });
}

void frmEjRegSimple::Cargar() {
  PantallaRegresion::Cargar();
  IniciarResto();
}

void frmEjRegSimple::IniciarResto() {
  Evaluados().VaciarEvaluados();  // an X typed stays
  // The label may still name the equation last applied, and the report prints it.
  lblCalculoY_->setText(QStringLiteral("Ecuación:"));
  OcultarGrafico();
  Deseleccionar({optLineal_, optExponencial_, optPotencial_});
}

void frmEjRegSimple::Calcular() {
  if (!LeerDatos()) return;
  EstadoRegresion& e = Estado();
  const ResultadoSimple r = CalcularRegresionSimple(e.columnas[0], e.columnas[1]);
  if (MostrarAviso(r.aviso)) {
    // With no pair or just one, the grid is told as well. Either way the method ends before it
    // stores equations or sets calculado.
    if (e.N() <= 1) grid_->MenorQueCeldas();
    return;
  }
  std::vector<std::vector<std::string>> filas;
  for (const auto& f : r.filas) filas.push_back({f.ecuacion, f.r, f.r2});
  MostrarEcuaciones({kNombres[0], kNombres[1], kNombres[2]}, filas);
  // Stored in the order of the rows, because Evaluar reads pares[k]. The flag follows once the
  // equations are in place.
  e.pares.assign(r.ecuaciones.begin(), r.ecuaciones.end());
  e.calculado = true;
}

void frmEjRegSimple::Evaluar(EcuacionSimple ecuacion) {
  const int k = static_cast<int>(ecuacion);
  QRadioButton* opciones[3] = {optLineal_, optExponencial_, optPotencial_};
  // Before any calculation the call goes on even with the option unchecked, so that LeerEntrada
  // gets the message asking for the calculation.
  if (Estado().calculado && !opciones[k]->isChecked()) return;
  Evaluados().Evaluar(txtvxx_, txtvyy_, [&] {
    const auto x = LeerEntrada(QStringLiteral("Antes de hallar valor de Y, efectuar los cálculos de correlación"),
                               txtvxx_, nullptr);
    if (!x) return false;
    lblCalculoY_->setText(QStringLiteral("Ecuación ") + kNombres[k]);
    MostrarEvaluado(txtvyy_, EvaluadoSimple(Estado().pares[static_cast<std::size_t>(k)], *x));
    // An empty Y counts as no evaluation, so only a Y with text is reported as belonging to this
    // X.
    return !txtvyy_->text().isEmpty();
  });
}

void frmEjRegSimple::LimpiarDatos() {
  txtvxx_->clear();
  txtvyy_->clear();
  // Clearing an X that is already empty emits no textChanged, so the options have to be unchosen
  // here too.
  Deseleccionar({optLineal_, optExponencial_, optPotencial_});
  txtvxx_->setFocus();
}


void frmEjRegSimple::Reporte() {
  // X and Y are stated only as the pair the chosen equation evaluated.
  const bool par = Evaluados().EvaluadoDe(txtvyy_, {txtvxx_});
  EscribirReporte([this, par] {
    return CuerpoReporteSimple(FilasDatos(), FilasEcuaciones(), S(lblCalculoY_->text()),
                               par ? S(txtvxx_->text()) : std::string(), par ? S(txtvyy_->text()) : std::string());
  });
}

}  // namespace pluvi
