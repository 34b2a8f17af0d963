#pragma once
// Least-squares fit of y = c0 + c1·z1 + … + cp·zp (p = 2 or 3) through its
// normal equations, solved by Gauss-Jordan elimination. The regression, the
// intensity-duration-frequency and the maximum-flow screens all fit through
// this one routine, each with its columns already transformed.
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pluvi {

// The refusal of a system with no single solution.
inline constexpr const char* kTextoInfinitasSoluciones =
    "El sistema que se origina tiene infinitas soluciones";

struct SolucionSistema {
  std::vector<double> c;  // c0 … cp
  double media = 0;       // ȳ
  // Coefficient of determination and correlation coefficient on the scale of
  // the fitted columns; nothing when they cannot be computed (every y equal,
  // a negative R², a result past the double range).
  std::optional<double> r2;
  std::optional<double> r;
};

// z: the p regressor columns, each of n values; y: the n responses. Nothing
// when the system is singular: a pivot whose magnitude is at most 1e-12 times
// the largest magnitude of its column in the original matrix counts as zero,
// so rounding noise is never shown as coefficients. Also nothing for
// mismatched columns or a sum past the double range.
std::optional<SolucionSistema> ResolverSistema(std::span<const std::vector<double>> z,
                                               std::span<const double> y);

// Standard error of estimate √(Σ(Y − Ŷ)² / (n − m)) on the scale of the data
// as entered. Nothing when n ≤ m, the columns differ in length or the result
// is not finite.
std::optional<double> ErrorEstandarEstimacion(std::span<const double> observado,
                                              std::span<const double> modelo, int m);

// √radicando where a radicand a few rounding units below 0 (an exact fit)
// counts as 0; nothing for a clearly negative or non-finite radicand.
// `escala` is the size of the terms the radicand was computed from.
std::optional<double> RaizTolerante(double radicando, double escala);

}  // namespace pluvi
