/*
 * Fits one straight line to the (X, Y) pairs of the grid and then uses it in both directions, Y
 * from a typed X or X from a typed Y. Calcular has to succeed first, since it stores the line that
 * CalcularY and CalcularX read from the shared state. The same two boxes serve as input and
 * output, so Evaluados keeps track of which one was evaluated. IniciarResto and Reporte rely on
 * that record.
 */
#include "app/regression/frmRegreLineal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/grid/GridIngreso.h"
#include "core/grid/TextoNumero.h"
#include "app/plataforma/Mensajes.h"
#include "core/regression/RegresionPantallas.h"
#include "app/comun/Avisos.h"
#include "app/comun/EnlaceEvaluados.h"
#include "app/comun/TextoQt.h"

namespace pluvi {

namespace {

DisenoRegresion Diseno() {
  DisenoRegresion d = DisenoPares(1);
  d.xEcuacion = 360;
  d.yEcuacion = 5640;
  d.grafico = {5280, 600, 6255, 3735};
  d.tituloMarco = QStringLiteral("Aplicar ecuación lineal:");
  d.marco = {8880, 4440, 2655, 2175};
  return d;
}

}  // namespace

frmRegreLineal::frmRegreLineal(QWidget* parent)
    : PantallaRegresion(QStringLiteral("frmRegreLineal"), Diseno(), parent) {
  lblCalculoY_->setText(QStringLiteral("Ingresar el valor conocido:"));
  txtvxx_ = CajaMarco("txtvxx", QStringLiteral("Valor de X:"), 120, 700, 120, 940, 1800);
  QPushButton* bCalY = BotonMarco("bCalY", QStringLiteral("Calcular valor de Y"), 2040, 910);
  txtvyy_ = CajaMarco("txtvyy", QStringLiteral("Valor de Y:"), 120, 1380, 120, 1620, 1800);
  QPushButton* bCalX = BotonMarco("bCalX", QStringLiteral("Calcular valor de X"), 2040, 1590);
  GridIngreso::MarcarSinLectura(bCalY);  // both evaluate the regression already made
  GridIngreso::MarcarSinLectura(bCalX);

  connect(botones_.bCalcular, &QPushButton::clicked, this, &frmRegreLineal::Calcular);
  connect(botones_.bGraficar, &QPushButton::clicked, this, &frmRegreLineal::GraficarPares);
  connect(bCalY, &QPushButton::clicked, this, &frmRegreLineal::CalcularY);
  connect(bCalX, &QPushButton::clicked, this, &frmRegreLineal::CalcularX);
}

void frmRegreLineal::Cargar() {
  // The base class loads first, and the evaluated values and graph are then reset on top of it.
  PantallaRegresion::Cargar();
  IniciarResto();
}

void frmRegreLineal::IniciarResto() {
  // X and Y are typed or evaluated either way: the evaluated one goes with
  // the line, the typed one stays.
  Evaluados().VaciarEvaluados();
  OcultarGrafico();
}

void frmRegreLineal::Calcular() {
  if (!LeerDatos()) return;
  EstadoRegresion& e = Estado();
  const ResultadoLineal r = CalcularRegresionLineal(e.columnas[0], e.columnas[1]);
  if (MostrarAviso(r.aviso)) {
    // With no pair or just one, the grid is told as well. Any warning ends the method before the
    // line is stored.
    if (e.N() <= 1) grid_->MenorQueCeldas();
    return;
  }
  MostrarEcuaciones({QStringLiteral("Lineal")}, {{r.fila.ecuacion, r.fila.r, r.fila.r2}});
  // There is a single equation, so both evaluations read pares[0]. The flag is set after it is in
  // place.
  e.pares = {r.ecuacion};
  e.calculado = true;
}

void frmRegreLineal::CalcularY() {
  // The first box is the known value and the second the one to fill. CalcularX passes them the
  // other way round.
  Evaluados().Evaluar(txtvxx_, txtvyy_, [this] {
    const auto x = LeerEntrada(QStringLiteral("Antes de hallar el valor de Y, efectuar los calculos de la correlación"),
                               txtvxx_, txtvyy_);
    if (!x) return false;
    MostrarEvaluado(txtvyy_, EvaluadoSimple(Estado().pares[0], *x));
    // An empty box means nothing was evaluated, and the pair isn't reported as valid.
    return !txtvyy_->text().isEmpty();
  });
}

void frmRegreLineal::CalcularX() {
  Evaluados().Evaluar(txtvyy_, txtvxx_, [this] {
    const auto y = LeerEntrada(QStringLiteral("Antes de hallar el valor de X, efectuar los calculos de la correlación"),
                               txtvyy_, txtvxx_, QStringLiteral("Ingresar un valor adecuado para Y"));
    if (!y) return false;
    // Solves the line for X: with Y = 2 + 3 * X, a Y of 11 gives X = (11 - 2) / 3 = 3. A
    // horizontal line has no single X, so the warning is checked before anything is written to the
    // X box.
    const ValorEvaluado x = XDeRecta(Estado().pares[0], *y);
    if (MostrarAviso(x.aviso)) return false;
    MostrarEvaluado(txtvxx_, Evaluado{x.valor, x.texto});
    return !txtvxx_->text().isEmpty();
  });
}


void frmRegreLineal::Reporte() {
  // X and Y are stated only as the pair the line evaluated.
  const bool par = Evaluados().Par(txtvxx_, txtvyy_);
  EscribirReporte([this, par] {
    return CuerpoReporteLineal(FilasDatos(), FilasEcuaciones(), par ? S(txtvxx_->text()) : std::string(),
                               par ? S(txtvyy_->text()) : std::string());
  });
}

}  // namespace pluvi
