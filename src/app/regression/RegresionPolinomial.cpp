/*
 * Fits one polynomial of the configured degree to the X and Y pairs, then evaluates and draws it.
 * Calcular stores the fit together with the pairs it came from; CalcularY and Graficar work from
 * that stored result and refuse until it exists. The evaluated pair passes through the link of
 * Evaluados(), which the report asks before stating X and Y.
 */
#include "app/regression/RegresionPolinomial.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/grid/GridIngreso.h"
#include "core/grid/TextoNumero.h"
#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Twips.h"
#include "core/regression/RegresionPantallas.h"
#include "app/comun/Avisos.h"
#include "app/comun/EnlaceEvaluados.h"
#include "app/comun/TextoQt.h"

namespace pluvi {

namespace {

DisenoRegresion Diseno(const ConfiguracionPolinomio& c) {
  DisenoRegresion d;
  d.ingreso = QStringLiteral("Ingreso de los pares de datos:");
  d.capacidad = c.capacidad;
  d.conGraficar = true;
  EcuacionesConSe(d, {c.muestraEcuacion});
  d.anchosEcuacion = c.anchosEcuacion;
  d.filasEcuacion = 1;
  d.xEcuacion = 360;
  d.yEcuacion = 5580;
  d.grafico = {5280, 600, 6255, 3975};
  d.tituloMarco = QStringLiteral("Aplicar ecuación polinomial:");
  // The frame stands right of the equation grid.
  int ancho = 0;
  for (int a : c.anchosEcuacion) ancho += a;
  // The frame starts at 8880 twips unless the equation columns reach further: columns adding to
  // 9000 give 360 + 9000 + 360 = 9720, while 8000 would give 8720 and so stays at 8880.
  const int x = std::max(8880, d.xEcuacion + ancho + 300 + 60);
  d.marco = {x, 4800, 2880, 1935};
  return d;
}

}  // namespace

RegresionPolinomial::RegresionPolinomial(const QString& nombre, const ConfiguracionPolinomio& config,
                                         QWidget* parent)
    : PantallaRegresion(nombre, Diseno(config), parent), config_(config) {
  // In the frame of 2880 the boxes run from 120 to 2160 and the button starts at 2220, which
  // leaves 60 twips between them.
  const int ancho = diseno_.marco.ancho;
  txtvxx1_ = CajaMarco("txtvxx1", QStringLiteral("Valor de X:"), 120, 600, 120, 840, ancho - 840);
  QPushButton* bCalY = BotonMarco("bCalY", QStringLiteral("Calcular valor de Y"), ancho - 660, 810);
  GridIngreso::MarcarSinLectura(bCalY);  // evaluates the regression already made
  txtvyy_ = CajaMarco("txtvyy", QStringLiteral("Valor de Y:"), 120, 1260, 120, 1500, ancho - 840);

  connect(botones_.bCalcular, &QPushButton::clicked, this, &RegresionPolinomial::Calcular);
  connect(botones_.bGraficar, &QPushButton::clicked, this, &RegresionPolinomial::Graficar);
  connect(bCalY, &QPushButton::clicked, this, &RegresionPolinomial::CalcularY);
}

void RegresionPolinomial::Cargar() {
  PantallaRegresion::Cargar();
  txtvxx1_->clear();
  txtvyy_->clear();
  lblCalculoY_->setText(QStringLiteral("Ingresar:"));
  OcultarGrafico();
}

void RegresionPolinomial::IniciarResto() {
  Evaluados().VaciarEvaluados();  // an X typed stays
  // Depends on the configuration: when the setting is off, the label keeps the text it had.
  if (config_.restoFijaEtiqueta) lblCalculoY_->setText(QStringLiteral("Ecuación:"));
  OcultarGrafico();
}

void RegresionPolinomial::Calcular() {
  if (!LeerDatos()) return;
  EstadoRegresion& e = Estado();
  const ResultadoPolinomio r = CalcularRegresionPolinomial(config_.grado, e.columnas[0], e.columnas[1]);
  if (MostrarAviso(r.aviso)) {
    // A second-degree fit with three rows or fewer, or a third-degree one with four or fewer, also
    // goes to the grid's own handling.
    if (e.N() <= config_.grado + 1) grid_->MenorQueCeldas();
    return;
  }
  MostrarEcuaciones({config_.nombre}, {{r.fila.ecuacion, r.fila.r, r.fila.r2, r.fila.se}});
  // Everything CalcularY and Graficar need is stored together, and the flag is raised last; a
  // notice returns earlier and leaves the former fit as it was.
  e.coeficientes = {r.coeficientes};
  e.polinomio = r.ajustado;
  e.columnasCalculo = e.columnas;
  e.yCalculada = r.yCalculada;
  e.calculado = true;
}

void RegresionPolinomial::CalcularY() {
  // The checks run inside the function given to the link, so a refused input returns false just as
  // a missing value does.
  Evaluados().Evaluar(txtvxx1_, txtvyy_, [this] {
    const auto x = LeerEntrada(
        QStringLiteral("Antes de hallar el valor de Y, efectuar los calculos de la correlación"), txtvxx1_, txtvyy_);
    if (!x) return false;
    // The evaluation takes the scaled form of the fit, not the list in coeficientes.
    MostrarEvaluado(txtvyy_, EvaluadoPolinomio(Estado().polinomio, *x));
    return !txtvyy_->text().isEmpty();
  });
}

void RegresionPolinomial::Graficar() {
  const EstadoRegresion& e = Estado();
  if (!e.calculado) {
    MensajeSimple(QStringLiteral("Ejecutar cálculos antes de graficar"));
    return;
  }
  // Both series share the X of the stored calculation, so the fitted values match their pairs one
  // to one.
  DibujarContraX(e.columnasCalculo[0], {e.columnasCalculo[1], e.yCalculada},
                 {QStringLiteral("Dat"), QStringLiteral("Teo")});
}

void RegresionPolinomial::Limpiar() {
  PantallaRegresion::Limpiar();
  // Set whatever restoFijaEtiqueta says, unlike in IniciarResto.
  lblCalculoY_->setText(QStringLiteral("Ecuación:"));
}

void RegresionPolinomial::Reporte() {
  // X and Y are stated only as the pair the polynomial evaluated.
  const bool par = Evaluados().EvaluadoDe(txtvyy_, {txtvxx1_});
  EscribirReporte([this, par] {
    return CuerpoReportePolinomial(config_.grado, FilasDatos(), FilasEcuaciones(),
                                   par ? S(txtvxx1_->text()) : std::string(), par ? S(txtvyy_->text()) : std::string());
  });
}

}  // namespace pluvi
