#pragma once
// Least-squares fit of y = c0 + c1·z1 + … + cp·zp. The regression, the
// intensity-duration-frequency and the maximum-flow screens all fit through
// this one routine, each with its columns already transformed.
//
// The fit never forms the normal equations, whose sums lose every digit when
// a column is large and narrow (calendar years, their squares and cubes):
// each column is centred on its mean and scaled to unit length, and the
// scaled system is solved by Householder QR with column pivoting. Whether the
// system has a single solution is decided there, by its rank.
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pluvi {

// The refusal of a system with no single solution.
inline constexpr const char* kTextoInfinitasSoluciones =
    "El sistema que se origina tiene infinitas soluciones";

// Relative size below which a column counts as lost in the others: a column
// whose centred part is at most this fraction of its size (a constant column,
// up to rounding), or whose centred and scaled part lies within this distance
// of the span of the other columns. Rounding leaves far less than this
// (about n·1e-16); data that are dependent only up to such a margin give
// coefficients with no meaningful digits.
inline constexpr double kUmbralRango = 1e-7;

struct SolucionSistema {
  std::vector<double> c;  // c0 … cp, on the columns as given
  double media = 0;       // ȳ
  // ŷ of every observation, from the centred and scaled form.
  std::vector<double> ajustados;
  // Coefficient of determination 1 − Σ(y − ŷ)² / Σ(y − ȳ)² and correlation
  // coefficient, on the scale of the fitted columns; nothing when every y is
  // equal.
  std::optional<double> r2;
  std::optional<double> r;
};

// z: the p regressor columns, each of n values; y: the n responses. Nothing
// when the system has no single solution (see kUmbralRango), for mismatched
// columns, or for values past the double range.
std::optional<SolucionSistema> ResolverSistema(std::span<const std::vector<double>> z,
                                               std::span<const double> y);

// Standard error of estimate √(Σ(Y − Ŷ)² / (n − m)) on the scale of the data
// as entered. Nothing when n ≤ m, the columns differ in length or the result
// is not finite.
std::optional<double> ErrorEstandarEstimacion(std::span<const double> observado,
                                              std::span<const double> modelo, int m);

}  // namespace pluvi
