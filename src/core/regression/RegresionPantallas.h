#pragma once
// The calculations behind the six regression screens and the text of their
// reports. Each calculation returns everything the screen shows, or the
// refusal it shows instead: a screen never shows half a result.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/comun/SeriePantalla.h"
#include "core/regression/AjusteCuadruple.h"

namespace pluvi {

// Capacities of the screens' series.
inline constexpr int kCapacidadMultiple = 1500;
inline constexpr int kCapacidadPolinomio2 = 300;
inline constexpr int kCapacidadPolinomio3 = 1500;
inline constexpr int kCapacidadPares = 1550;

// An evaluated value and its text with only the digits known for the values
// in the grid and the value typed.
struct Evaluado {
  double valor = 0;
  std::string texto;
};

// Texts of one row of an equation grid, from column 1 on.
struct FilaEcuacion {
  std::string ecuacion, r, r2, se;
};

// ---- Multiple regression, two or three independent variables

// One equation of the multiple screens in the centred form every value is
// computed from: v = enCentro + Σ bj·(uj − centro[j]), with uj = Xj and v = Y
// (linear) or uj = ln(Xj / referencias[j]) and v = ln Y (potential). The
// form a + Σ bj·Xj cancels terms far larger than Y when an X is large and
// narrow.
struct EcuacionMultiple {
  bool potencial = false;
  std::vector<double> b;
  std::vector<double> centro;
  std::vector<double> referencias;  // potential only
  double enCentro = 0;
  // The fit in quadruple precision on the values as the grid shows them:
  // evaluations are taken from it, with their error bounds.
  std::shared_ptr<const AjusteCuadruple> ajuste;
};

struct ResultadoMultiple {
  std::optional<AvisoCalculo> aviso;
  std::array<FilaEcuacion, 2> filas;  // linear, potential
  // a, b, c (, d) of Y = a + b·X1 + …, full precision; ln a, b, c (, d) of
  // Y = a·X1^b·…: the factor a of data such as calendar years lies far
  // outside the double range, its logarithm does not.
  std::vector<double> lineal, potencial;
  std::array<EcuacionMultiple, 2> ecuaciones;  // linear, potential: what they are evaluated from
};

// x: the p = 2 or 3 columns X1.. of the data rows; y: their Y.
ResultadoMultiple CalcularRegresionMultiple(const std::vector<std::vector<double>>& x,
                                            const std::vector<double>& y);

// Y of an equation for the given X values: enCentro + Σ bj·(Xj − centro[j]),
// or for the potential one e^(enCentro + Σ bj·(ln Xj − centro[j])); nothing
// when it has no finite value.
std::optional<double> EvaluarMultiple(const EcuacionMultiple& e, const std::vector<double>& x);
// The same with its text.
std::optional<Evaluado> EvaluadoMultiple(const EcuacionMultiple& e, const std::vector<double>& x);

// ---- Polynomial regression, degree 2 or 3

// The fitted polynomial in the centred and scaled variable
// x′ = (x − media) / escala, the form every value is computed from: in powers
// of X itself, a trend over calendar years cancels away its digits.
struct PolinomioAjustado {
  double media = 0;
  double escala = 1;
  std::vector<double> c;  // coefficients of x′⁰, x′¹, …
  // The fit in quadruple precision, in x″ = (X − mediaQ) / escalaQ.
  std::shared_ptr<const AjusteCuadruple> ajuste;
  Cuad mediaQ = 0, escalaQ = 1;
};

struct ResultadoPolinomio {
  std::optional<AvisoCalculo> aviso;
  FilaEcuacion fila;
  std::vector<double> coeficientes;  // a, b, c (, d) in powers of X, as the equation shows them
  PolinomioAjustado ajustado;
  std::vector<double> yCalculada;    // the fitted Y of every pair
};

ResultadoPolinomio CalcularRegresionPolinomial(int grado, const std::vector<double>& x,
                                               const std::vector<double>& y);

// The polynomial at x; nothing when it has no finite value.
std::optional<double> EvaluarPolinomio(const PolinomioAjustado& p, double x);
std::optional<Evaluado> EvaluadoPolinomio(const PolinomioAjustado& p, double x);

// The coefficients of the same polynomial in powers of X; nothing when one
// has no finite value.
std::optional<std::vector<double>> CoeficientesEnX(const PolinomioAjustado& p);

// ---- Linear and simple regression screens

enum class EcuacionSimple { Lineal, Exponencial, Potencial };

// One equation of the pair screens in the centred form every value is
// computed from: v = mediaV + B·((u − mediaU) − restoU), with u = X (linear,
// exponential) or ln(X / referencia) (potential) and v = Y (linear) or ln Y
// (exponential, potential); mediaU + restoU is the mean of u (see
// RectaAjustada). The intercept of the equation text, A (or ln a), is
// mediaV − B·(mediaU + restoU) for u = X or ln X; the exponential and
// potential curves never go through their factor a itself, which for a
// growth over calendar years lies below the smallest double.
struct EcuacionPares {
  EcuacionSimple tipo = EcuacionSimple::Lineal;
  double B = 0;
  double mediaU = 0, mediaV = 0;
  double referencia = 1;  // potential: the X its logarithms are taken relative to
  double restoU = 0;
  // The fit in quadruple precision on the values as the grid shows them
  // (u = X or ln X, v = Y or ln Y).
  std::shared_ptr<const AjusteCuadruple> ajuste;
  // The size at or below which B is 0 as far as the fit can tell (the
  // equation writes it as 0, see CoeficienteNulo).
  double ceroB = 0;
};

struct ResultadoLineal {
  std::optional<AvisoCalculo> aviso;
  FilaEcuacion fila;  // equation, R, R² (no Se)
  EcuacionPares ecuacion;
  double A = 0, B = 0;  // as the equation text shows them, full precision
};

ResultadoLineal CalcularRegresionLineal(const std::vector<double>& x, const std::vector<double>& y);

// ---- Simple regression screen: linear, exponential, potential

struct ResultadoSimple {
  std::optional<AvisoCalculo> aviso;
  std::array<FilaEcuacion, 3> filas;
  std::array<EcuacionPares, 3> ecuaciones;  // linear, exponential, potential
};

ResultadoSimple CalcularRegresionSimple(const std::vector<double>& x, const std::vector<double>& y);

// Y of an equation for a given X; nothing when it has no finite real value.
std::optional<double> EvaluarSimple(const EcuacionPares& e, double x);
std::optional<Evaluado> EvaluadoSimple(const EcuacionPares& e, double x);

// X of the line for a given Y: the value, or the refusal ("El coeficiente b
// tiene un valor de 0" for a slope that is 0 as far as the fit of the values
// as the grid shows them can tell: the one the equation writes as 0).
struct ValorEvaluado {
  std::optional<AvisoCalculo> aviso;
  double valor = 0;
  std::string texto;  // as the box shows it
};
ValorEvaluado XDeRecta(const EcuacionPares& recta, double y);

// The refusal of a point at which an equation has no finite value.
AvisoCalculo AvisoSinValor();

// The refusal of values whose squares or fitted values leave the double
// range (the fit cannot be carried out, whatever their sign).
AvisoCalculo AvisoFueraDeRango();

// ---- Evaluations shared by the screens

// The evaluated value as the boxes show it ("#0.0000"; scientific past 15
// digits before the point).
std::string TextoEvaluado(double valor);

// ---- Reports: the text after the common heading. `datos` holds the data
// rows as the grid shows them (label first), `ecuaciones` the equation-grid
// rows (correlation name first).

// p = 2 or 3; x: the texts of the X boxes; etiqueta: the caption of the
// evaluation label.
std::string CuerpoReporteMultiple(int p, const FilasTexto& datos, const FilasTexto& ecuaciones,
                                  const std::string& etiqueta, const std::vector<std::string>& x,
                                  const std::string& y);

std::string CuerpoReportePolinomial(int grado, const FilasTexto& datos, const FilasTexto& ecuaciones,
                                    const std::string& x, const std::string& y);

// The linear screen (one equation row, no label) and the simple screen (three
// rows and the label caption).
std::string CuerpoReporteLineal(const FilasTexto& datos, const FilasTexto& ecuaciones,
                                const std::string& x, const std::string& y);
std::string CuerpoReporteSimple(const FilasTexto& datos, const FilasTexto& ecuaciones,
                                const std::string& etiqueta, const std::string& x,
                                const std::string& y);

}  // namespace pluvi
