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
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pluvi {

// The refusal of a system with no single solution.
inline constexpr const char* kTextoInfinitasSoluciones =
    "El sistema que se origina tiene infinitas soluciones";

// Relative size below which a centred and scaled column counts as lost in
// the others: one that lies within this distance of the span of the other
// columns. Rounding leaves far less than this (about n·1e-16); data that are
// dependent only up to such a margin give coefficients with no meaningful
// digits.
inline constexpr double kUmbralRango = 1e-7;

// Typed values are held by the nearest doubles, about a unit in the last
// place of the largest value of a column away. A column of values near 1e9
// a hundredth apart moves by up to a part in 1e6 of its range: a design that
// is singular as typed (X3 = X1 + X2) is then singular only up to that. The
// rank test counts a pivot within this many times the representation error
// of the scaled columns as lost.
inline constexpr double kMargenRepresentacion = 10;

// A column is constant when every centred value is at the level of the
// rounding of the values themselves: at most this many times ε (the relative
// rounding of a double) times its largest value. A column of Julian dates an
// hour apart (2460310.5, 2460310.54…) is far from that and is fitted like
// any other.
inline constexpr double kUlpsColumnaConstante = 100;

// A term that moves no fitted value by more than this fraction of the spread
// of the response is 0 as far as any data can tell; a coefficient within
// kRedondeoAjuste of the values it is formed from is 0 up to the rounding of
// the fit. Equation texts write such a coefficient as 0 rather than as the
// rounding noise of an exact fit.
inline constexpr double kTerminoDespreciable = 1e-9;
inline constexpr double kRedondeoAjuste = 1e-12;

struct SolucionSistema {
  std::vector<double> c;  // c0 … cp, on the columns as given
  double media = 0;       // ȳ
  // The means of the columns as doubles, and the fit's value there: y =
  // enMedias + Σ cj·(zj − medias[j]) keeps the digits of columns far from 0,
  // which c0 + Σ cj·zj cancels away.
  std::vector<double> medias;
  double enMedias = 0;
  // ŷ of every observation, from the centred and scaled form.
  std::vector<double> ajustados;
  // Coefficient of determination 1 − Σ(y − ŷ)² / Σ(y − ȳ)² and correlation
  // coefficient, on the scale of the fitted columns; nothing when every y is
  // equal.
  std::optional<double> r2;
  std::optional<double> r;
  // Per coefficient c0 … cp: the size at or below which it is 0 as far as the
  // fit can tell (kTerminoDespreciable, kRedondeoAjuste).
  std::vector<double> cero;
  // Per coefficient c0 … cp: a bound of its rounding error (ErrorPendiente,
  // ErrorIntercepto).
  std::vector<double> error;
};

// Bound of the rounding error of a fitted slope b, from the slope's size and
// what it would be if the response lay wholly along its column (√(Σdv²/Σdu²)
// for a line): the sums and the solution round to a few units of ε of them,
// and a poorly conditioned design multiplies that by its condition number.
double ErrorPendiente(double pendiente, double escala, double condicion = 1);

// Bound of the rounding error of an intercept centro − Σ bj·medias[j] (or of
// ln a formed the same way) whose slopes err by at most errores[j]: the terms
// can be far larger than their difference.
double ErrorIntercepto(double centro, std::span<const double> b, std::span<const double> errores,
                       std::span<const double> medias);

// z: the p regressor columns, each of n values; y: the n responses. Nothing
// when the system has no single solution (see kUmbralRango), for mismatched
// columns, or for values past the double range. A column marked in
// `exactas` (by position; none when empty) stands for decimals that the
// caller holds exactly and whose dependence as typed it decides itself:
// its representation does not raise the rank threshold, and it is constant
// only when all its values are equal.
std::optional<SolucionSistema> ResolverSistema(std::span<const std::vector<double>> z,
                                               std::span<const double> y,
                                               std::span<const std::uint8_t> exactas = {});

// Standard error of estimate √(Σ(Y − Ŷ)² / (n − m)) on the scale of the data
// as entered. Nothing when n ≤ m, the columns differ in length or the result
// is not finite.
std::optional<double> ErrorEstandarEstimacion(std::span<const double> observado,
                                              std::span<const double> modelo, int m);

}  // namespace pluvi
