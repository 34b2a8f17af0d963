#pragma once
// The first-order autoregressive model AR(1) of the two synthetic-series
// screens: y(t) = mu + rho1 (y(t-1) - mu) + e(t), fitted to an annual
// historical series (or to its decimal logarithms) and run to generate a
// synthetic series. The uniform random source is passed in, so a test can
// fix every deviate; the program uses one generator for the whole run.
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/comun/SeriePantalla.h"

namespace pluvi {

// Capacity of the historical series and of the deviates.
inline constexpr int kCapacidadAR1 = 3000;
// Values generated first and thrown away.
inline constexpr int kCalentamientoAR1 = 50;
// Numbers of values that can be generated.
inline constexpr int kMinimoGeneradosAR1 = 4;
inline constexpr int kMaximoGeneradosAR1 = kCapacidadAR1 - kCalentamientoAR1;

// Uniform single-precision values in [0, 1).
using FuenteUniforme = std::function<float()>;

// The program's uniform source: one generator for the whole run, seeded once
// from a high-resolution clock, so two calculations never repeat a series.
FuenteUniforme FuenteDelPrograma();

// m standard normal deviates by the Box-Muller transform, pi taken in single
// precision: pairs (u1, u2) give r cos(theta) and r sin(theta) with
// r = sqrt(-2 ln u1) and theta = 2 pi u2 in single precision; an odd m takes
// the cosine of one more pair for the last deviate. A draw u1 = 0 is drawn
// again. Nothing for m outside 1..kCapacidadAR1.
std::vector<double> GenerarNormalEstandar(int m, const FuenteUniforme& fuente);

struct ParametrosAR1 {
  double c0 = 0;   // lag-0 autocovariance, divisor n
  double c1 = 0;   // lag-1 autocovariance, divisor n
  float ro1 = 0;   // c1 / c0 in single precision
  float se2 = 0;   // noise variance S_v^2 (1 - ro1^2) in single precision
  double se = 0;   // its square root
};

// Parameters of the series v around its mean (the mean the caller holds: the
// single-precision mean of the values, or the mean of their logarithms).
// Nothing for fewer than two values, a series without spread (c0 = 0) or a
// result past the range of a double.
std::optional<ParametrosAR1> EstimarParametrosAR1(std::span<const double> v, double media);

// The recurrence over N + 50 deviates z: w(1) = mu + Se z(1),
// w(t) = mu + rho1 (w(t-1) - mu) + Se z(t), each value folded to its absolute
// value before it feeds the next; the first 50 are dropped. Nothing when z
// holds fewer than N + 50 deviates or N is outside 1..kMaximoGeneradosAR1.
std::optional<std::vector<double>> GenerarSerieAR1(double media, float ro1, double se, int N,
                                                    std::span<const double> z);

// ---- The screens' calculation

// The historical series read from the value column (cell texts in row order),
// each value in single precision: a refusal at the first value not greater
// than 0, or when there are more rows than the capacity.
struct SerieAR1 {
  std::vector<float> X;
  std::optional<AvisoCalculo> aviso;
};
SerieAR1 CargarSerieAR1(const std::vector<std::string>& celdas);

// The refusal of a value not greater than 0 (the box has the program's
// title and no icon).
inline constexpr const char* kTextoValoresPositivos =
    "Revisar que los valores ingresados deben ser mayores que 0";

// Texts of the six statistics boxes: mean, variance, standard deviation,
// coefficient of variation, skewness, kurtosis.
using EstadisticosTexto = std::array<std::string, 6>;

struct ResultadoAR1 {
  std::optional<AvisoCalculo> aviso;  // a refusal: nothing is shown
  EstadisticosTexto historicos;
  std::array<std::string, 4> modelo;  // c0, c1, ro1, Se
  EstadisticosTexto generados;
  int N = 0;
  std::vector<double> serie;          // what the screen shows: G, or 10^G on the log screen
  std::vector<std::string> textos;    // the same through the grid's mask
};

// The whole calculation of "Calc&ular" once the series has been read: the
// statistics of X, the model (on log10 X when `logaritmica`), N from its box
// text (leading-number rule, half to even), the generated series and its
// statistics. Refuses, before anything is shown, fewer than four values, an
// N outside 4..2950, a series of equal values and any result that is not a
// finite number.
ResultadoAR1 CalcularAR1(std::span<const float> X, std::string_view textoN, bool logaritmica,
                         const FuenteUniforme& fuente);

// The report's text after the common heading.
std::string CuerpoReporteAR1(const FilasTexto& historicos, const EstadisticosTexto& estadHistoricos,
                             const std::array<std::string, 4>& modelo, const FilasTexto& generados,
                             const EstadisticosTexto& estadGenerados);

}  // namespace pluvi
