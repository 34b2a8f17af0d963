#include "core/regression/AjustarRecta.h"

#include <algorithm>
#include <cmath>

#include "core/regression/ResolverSistema.h"

namespace pluvi {

bool TodosIguales(std::span<const double> x) {
  for (double v : x)
    if (v != x[0]) return false;
  return true;
}

std::optional<double> MediaCorregida(std::span<const double> x) {
  if (x.empty()) return std::nullopt;
  const double n = static_cast<double>(x.size());
  double suma = 0;
  for (double v : x) suma += v;
  double m = suma / n;
  if (!std::isfinite(m)) return std::nullopt;
  double correccion = 0;
  for (double v : x) correccion += v - m;
  m += correccion / n;
  if (!std::isfinite(m)) return std::nullopt;
  return m;
}

std::optional<RectaAjustada> AjustarRecta(std::span<const double> u, std::span<const double> v) {
  const std::size_t n = u.size();
  if (n < 2 || v.size() != n || TodosIguales(u) || TodosIguales(v)) return std::nullopt;
  const auto mu = MediaCorregida(u), mv = MediaCorregida(v);
  if (!mu || !mv) return std::nullopt;
  // The rounded means leave the centred values summing to a little more or
  // less than 0; the products are taken about the exact means of the doubles
  // through Σdu·dv − Σdu·Σdv/n, which holds whatever the centre.
  double cuu = 0, cvv = 0, cuv = 0, su = 0, sv = 0, maxU = 0, maxV = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double du = u[i] - *mu, dv = v[i] - *mv;
    cuu += du * du;
    cvv += dv * dv;
    cuv += du * dv;
    su += du;
    sv += dv;
    maxU = std::max(maxU, std::fabs(du));
    maxV = std::max(maxV, std::fabs(dv));
  }
  const double nd = static_cast<double>(n);
  cuu -= su * su / nd;
  cvv -= sv * sv / nd;
  cuv -= su * sv / nd;
  // Values that differ only far below the double range can still square to nothing.
  if (!std::isfinite(cuu) || !std::isfinite(cvv) || !std::isfinite(cuv) || !(cuu > 0) || !(cvv > 0))
    return std::nullopt;
  RectaAjustada recta;
  recta.B = cuv / cuu;
  // The line goes through the exact means of the doubles, (mu + su/n, mv + sv/n).
  recta.mediaU = *mu;
  recta.restoU = su / nd;
  recta.mediaV = *mv + sv / nd;
  recta.A = recta.mediaV - recta.B * recta.restoU - recta.B * *mu;
  // |Σdu·dv| ≤ √(Σdu²·Σdv²): only rounding can step past ±1.
  recta.r = std::clamp(cuv / (std::sqrt(cuu) * std::sqrt(cvv)), -1.0, 1.0);
  recta.errorB = ErrorPendiente(std::fabs(recta.B), std::sqrt(cvv / cuu));
  recta.errorA = ErrorIntercepto(recta.mediaV, {&recta.B, 1}, {&recta.errorB, 1}, {&recta.mediaU, 1});
  recta.ceroB = kTerminoDespreciable * maxV / maxU;
  recta.ceroA = kTerminoDespreciable * maxV + kRedondeoAjuste * (std::fabs(recta.mediaV) + std::fabs(recta.B * *mu));
  if (!std::isfinite(recta.A) || !std::isfinite(recta.B) || !std::isfinite(recta.r) ||
      !std::isfinite(recta.ceroA) || !std::isfinite(recta.ceroB) || !std::isfinite(recta.errorA) ||
      !std::isfinite(recta.errorB))
    return std::nullopt;
  return recta;
}

}  // namespace pluvi
