#include "regression/frmRegreLineal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "grid/GridIngreso.h"
#include "grid/TextoNumero.h"
#include "plataforma/Mensajes.h"
#include "regression/RegresionPantallas.h"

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

  connect(botones_.bCalcular, &QPushButton::clicked, this, &frmRegreLineal::Calcular);
  connect(botones_.bGraficar, &QPushButton::clicked, this, &frmRegreLineal::GraficarPares);
  connect(bCalY, &QPushButton::clicked, this, &frmRegreLineal::CalcularY);
  connect(bCalX, &QPushButton::clicked, this, &frmRegreLineal::CalcularX);
}

void frmRegreLineal::Cargar() {
  PantallaRegresion::Cargar();
  IniciarResto();
}

void frmRegreLineal::IniciarResto() {
  txtvxx_->clear();
  txtvyy_->clear();
  OcultarGrafico();
}

void frmRegreLineal::Calcular() {
  if (!LeerDatos()) return;
  EstadoRegresion& e = Estado();
  const ResultadoLineal r = CalcularRegresionLineal(e.columnas[0], e.columnas[1]);
  if (MostrarAviso(r.aviso)) {
    if (e.N() <= 1) grid_->MenorQueCeldas();
    return;
  }
  MostrarEcuaciones({QStringLiteral("Lineal")}, {{r.fila.ecuacion, r.fila.r, r.fila.r2}});
  e.coeficientes = {{r.A, r.B}};
  e.calculado = true;
}

void frmRegreLineal::CalcularY() {
  const EstadoRegresion& e = Estado();
  if (!e.calculado) {
    MensajeSimple(QStringLiteral("Antes de hallar el valor de Y, efectuar los calculos de la correlación"));
    return;
  }
  txtvyy_->clear();
  if (txtvxx_->text().isEmpty()) {
    MensajeSimple(QStringLiteral("Ingresar un valor adecuado para X"));
    txtvxx_->setFocus();
    return;
  }
  const auto& c = e.coeficientes[0];
  const auto y = EvaluarSimple(EcuacionSimple::Lineal, {c[0], c[1]}, ValorCelda(S(txtvxx_->text())));
  if (!y) {
    MostrarAviso(AvisoSinValor());
    return;
  }
  txtvyy_->setText(Q(TextoEvaluado(*y)));
}

void frmRegreLineal::CalcularX() {
  const EstadoRegresion& e = Estado();
  if (!e.calculado) {
    MensajeSimple(QStringLiteral("Antes de hallar el valor de X, efectuar los calculos de la correlación"));
    return;
  }
  txtvxx_->clear();
  if (txtvyy_->text().isEmpty()) {
    MensajeSimple(QStringLiteral("Ingresar un valor adecuado para Y"));
    txtvyy_->setFocus();
    return;
  }
  const auto& c = e.coeficientes[0];
  const ValorEvaluado x = XDeRecta({c[0], c[1]}, ValorCelda(S(txtvyy_->text())));
  if (MostrarAviso(x.aviso)) return;
  txtvxx_->setText(Q(TextoEvaluado(x.valor)));
}


void frmRegreLineal::Reporte() {
  EscribirReporte(
      [this] { return CuerpoReporteLineal(FilasDatos(), FilasEcuaciones(), S(txtvxx_->text()), S(txtvyy_->text())); });
}

}  // namespace pluvi
