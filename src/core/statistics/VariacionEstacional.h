#pragma once
// Seasonal-variation curve: a series of monthly values (January of the first
// year first) split into twelve monthly series, each modelled by a
// two-parameter log-normal distribution, with the monthly values equalled or
// exceeded with probability 0.70, 0.75, ..., 0.95.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pluvi {

// Capacity of the monthly series (125 years).
inline constexpr int kMaxValoresMensuales = 1500;

// The six probabilities of being equalled or exceeded, in table order.
inline constexpr std::array<double, 6> kProbabilidadesEstacionales = {0.70, 0.75, 0.80,
                                                                      0.85, 0.90, 0.95};

// True when n values make whole years: n a multiple of 12 and at least 12.
bool AniosCompletos(int n);

// The twelve monthly series in year order: mes[k - 1][i - 1] = X(k + 12 (i - 1)).
// Only whole years are taken.
std::array<std::vector<double>, 12> SeriesMensuales(std::span<const double> X);

// Monthly value with exceedance probability F under a log-normal model whose
// logarithms have mean m and standard deviation s: exp(m + z s) with
// z = -NormalInversa(F). No value for F outside (0, 1) or a result that is
// not a finite number.
std::optional<double> CalcularQ(double F, double m, double s);

enum class FalloVariacion {
  Ninguno,
  ValorNoPositivo,  // a value of 0 or below: no logarithm
  NoCalculable,     // a single year (the deviation divides by N - 1 = 0) or a
                    // result past the range of a double
};

struct VariacionEstacional {
  FalloVariacion fallo = FalloVariacion::Ninguno;
  int N = 0;                       // years
  std::array<double, 12> m{};      // mean of each month's logarithms
  std::array<double, 12> s{};      // their sample standard deviation (divisor N - 1)
  // Q[f][k]: probability kProbabilidadesEstacionales[f], month k + 1.
  std::array<std::array<double, 12>, 6> Q{};

  bool Correcta() const { return fallo == FalloVariacion::Ninguno; }
};

// The table of the twelve monthly series (each of N values, in any order;
// they are sorted ascending before the sums, which run in that order).
VariacionEstacional CalcularVariacionEstacional(const std::array<std::vector<double>, 12>& meses);

// Number text of a value in the monthly report table: the plain number text
// with one blank before a value that is not negative and no 0 before the
// point of a value between -1 and 1 (" 12.5", " .75", "-.5", "-3.2").
std::string TextoNumeroReporte(double valor);

}  // namespace pluvi
