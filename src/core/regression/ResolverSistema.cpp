#include "core/regression/ResolverSistema.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/regression/AjustarRecta.h"

namespace pluvi {

std::optional<SolucionSistema> ResolverSistema(std::span<const std::vector<double>> z,
                                               std::span<const double> y) {
  const std::size_t p = z.size();
  const std::size_t n = y.size();
  if (p < 1 || n == 0) return std::nullopt;
  for (const auto& col : z)
    if (col.size() != n) return std::nullopt;
  const Eigen::Index ni = static_cast<Eigen::Index>(n), pi = static_cast<Eigen::Index>(p);

  // Centred columns scaled to unit length.
  Eigen::MatrixXd q(ni, pi);
  std::vector<double> medias(p), normas(p), desvios(p);
  for (std::size_t j = 0; j < p; ++j) {
    const Eigen::Map<const Eigen::VectorXd> col(z[j].data(), ni);
    if (!col.allFinite()) return std::nullopt;
    const auto m = MediaCorregida(z[j]);
    if (!m) return std::nullopt;
    const Eigen::VectorXd d = col.array() - *m;
    const double nd = d.stableNorm();
    if (!std::isfinite(nd)) return std::nullopt;
    // A constant column (up to the rounding of its values) is the intercept
    // over again.
    const double maximo = col.cwiseAbs().maxCoeff(), desvio = d.cwiseAbs().maxCoeff();
    if (!(desvio > kUlpsColumnaConstante * std::numeric_limits<double>::epsilon() * maximo)) return std::nullopt;
    medias[j] = *m;
    normas[j] = nd;
    desvios[j] = desvio;
    q.col(static_cast<Eigen::Index>(j)) = d / nd;
  }
  const Eigen::Map<const Eigen::VectorXd> yv(y.data(), ni);
  if (!yv.allFinite()) return std::nullopt;
  const auto my = MediaCorregida(y);
  if (!my) return std::nullopt;
  const Eigen::VectorXd yc = yv.array() - *my;

  // Every scaled column has length 1, so the first pivot is 1 and the
  // threshold is relative to it.
  Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(q);
  qr.setThreshold(kUmbralRango);
  if (qr.rank() < pi) return std::nullopt;
  const Eigen::VectorXd beta = qr.solve(yc);
  if (!beta.allFinite()) return std::nullopt;

  SolucionSistema s;
  s.media = *my;
  const Eigen::VectorXd ajustados = (q * beta).array() + *my;
  if (!ajustados.allFinite()) return std::nullopt;
  s.ajustados.assign(ajustados.data(), ajustados.data() + ni);
  s.c.resize(p + 1);
  double c0 = *my;
  for (std::size_t j = 0; j < p; ++j) {
    s.c[j + 1] = beta(static_cast<Eigen::Index>(j)) / normas[j];
    c0 -= s.c[j + 1] * medias[j];
  }
  s.c[0] = c0;
  for (double v : s.c)
    if (!std::isfinite(v)) return std::nullopt;

  // A slope is 0 when its term moves no fitted value by more than a part in
  // 1e9 of the spread of y; the intercept also when it lies within the
  // rounding of the terms it is formed from.
  const double dispersion = yc.size() > 0 ? yc.cwiseAbs().maxCoeff() : 0;
  double terminos = std::fabs(*my);
  s.cero.assign(p + 1, 0);
  for (std::size_t j = 0; j < p; ++j) {
    s.cero[j + 1] = kTerminoDespreciable * dispersion / desvios[j];
    terminos += std::fabs(s.c[j + 1] * medias[j]);
  }
  s.cero[0] = kTerminoDespreciable * dispersion + kRedondeoAjuste * terminos;

  const bool todosIguales = std::all_of(y.begin(), y.end(), [&](double v) { return v == y[0]; });
  const double sst = yc.squaredNorm(), sse = (yv - ajustados).squaredNorm();
  if (!todosIguales && sst > 0 && std::isfinite(sst) && std::isfinite(sse)) {
    // With an intercept least squares keeps 0 ≤ R² ≤ 1; rounding may step
    // past either end by a few units.
    const double r2 = std::clamp(1 - sse / sst, 0.0, 1.0);
    s.r2 = r2;
    s.r = std::sqrt(r2);
  }
  return s;
}

std::optional<double> ErrorEstandarEstimacion(std::span<const double> observado,
                                              std::span<const double> modelo, int m) {
  const std::size_t n = observado.size();
  if (modelo.size() != n || m < 0 || n <= static_cast<std::size_t>(m)) return std::nullopt;
  double suma = 0;
  for (std::size_t i = 0; i < n; ++i) suma += std::pow(observado[i] - modelo[i], 2);
  const double se = std::sqrt(suma / static_cast<double>(n - static_cast<std::size_t>(m)));
  if (!std::isfinite(se)) return std::nullopt;
  return se;
}

}  // namespace pluvi
