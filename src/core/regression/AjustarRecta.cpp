#include "core/regression/AjustarRecta.h"

#include <cmath>

namespace pluvi {

bool TodosIguales(std::span<const double> x) {
  for (double v : x)
    if (v != x[0]) return false;
  return true;
}

std::optional<RectaAjustada> AjustarRecta(std::span<const double> u, std::span<const double> v) {
  const std::size_t n = u.size();
  if (n < 2 || v.size() != n || TodosIguales(u) || TodosIguales(v)) return std::nullopt;
  double su = 0, sv = 0, suu = 0, svv = 0, suv = 0;
  for (std::size_t i = 0; i < n; ++i) {
    su += u[i];
    sv += v[i];
    suu += std::pow(u[i], 2);
    svv += std::pow(v[i], 2);
    suv += u[i] * v[i];
  }
  const double nd = static_cast<double>(n);
  const double mu = su / nd, mv = sv / nd;
  const double cvv = svv - nd * std::pow(mv, 2);
  const double cuu = suu - nd * std::pow(mu, 2);
  const double cuv = suv - (nd * mu) * mv;
  // Values that differ only in their last bits can still cancel to nothing.
  if (!(cuu > 0) || !(cvv > 0)) return std::nullopt;
  RectaAjustada recta;
  recta.B = cuv / cuu;
  recta.A = mv - recta.B * mu;
  recta.r = cuv / std::sqrt(cuu * cvv);
  if (!std::isfinite(recta.A) || !std::isfinite(recta.B) || !std::isfinite(recta.r)) return std::nullopt;
  return recta;
}

}  // namespace pluvi
