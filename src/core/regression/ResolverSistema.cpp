#include "regression/ResolverSistema.h"

#include <algorithm>
#include <cmath>

namespace pluvi {

std::optional<SolucionSistema> ResolverSistema(std::span<const std::vector<double>> z,
                                               std::span<const double> y) {
  const std::size_t p = z.size();
  const std::size_t n = y.size();
  if (p < 1 || p > 3 || n == 0) return std::nullopt;
  for (const auto& col : z)
    if (col.size() != n) return std::nullopt;
  const std::size_t m = p + 1;

  // Augmented matrix of the normal equations, z0 ≡ 1 (0-based here).
  double a[4][5] = {};
  double sy = 0, syy = 0;
  for (std::size_t i = 0; i < n; ++i) {
    double v[4] = {1.0, 0, 0, 0};
    for (std::size_t j = 0; j < p; ++j) v[j + 1] = z[j][i];
    for (std::size_t r = 0; r < m; ++r) {
      for (std::size_t s = 0; s < m; ++s) a[r][s] += v[r] * v[s];
      a[r][m] += v[r] * y[i];
    }
    sy += y[i];
    syy += std::pow(y[i], 2);
  }
  for (std::size_t r = 0; r < m; ++r)
    for (std::size_t s = 0; s <= m; ++s)
      if (!std::isfinite(a[r][s])) return std::nullopt;
  if (!std::isfinite(syy)) return std::nullopt;

  double sxy[4];
  for (std::size_t r = 0; r < m; ++r) sxy[r] = a[r][m];
  double mayorColumna[4] = {};
  for (std::size_t s = 0; s < m; ++s)
    for (std::size_t r = 0; r < m; ++r) mayorColumna[s] = std::max(mayorColumna[s], std::fabs(a[r][s]));

  for (std::size_t k = 0; k < m; ++k) {
    const double umbral = 1e-12 * mayorColumna[k];
    std::size_t i = k;
    while (i < m && std::fabs(a[i][k]) <= umbral) ++i;
    if (i == m) return std::nullopt;
    if (i != k)
      for (std::size_t j = 0; j <= m; ++j) std::swap(a[k][j], a[i][j]);
    const double rk = 1.0 / a[k][k];
    for (std::size_t j = 0; j <= m; ++j) a[k][j] *= rk;
    for (std::size_t r = 0; r < m; ++r) {
      if (r == k) continue;
      const double f = -a[r][k];
      for (std::size_t j = 0; j <= m; ++j) a[r][j] += f * a[k][j];
    }
  }

  SolucionSistema s;
  s.c.resize(m);
  for (std::size_t r = 0; r < m; ++r) {
    s.c[r] = a[r][m];
    if (!std::isfinite(s.c[r])) return std::nullopt;
  }
  const double nd = static_cast<double>(n);
  s.media = sy / nd;
  double explicada = 0;
  for (std::size_t r = 0; r < m; ++r) explicada += s.c[r] * sxy[r];
  const double total = syy - nd * std::pow(s.media, 2);
  const double r2 = (explicada - nd * std::pow(s.media, 2)) / total;
  if (total != 0 && std::isfinite(r2) && r2 >= 0) {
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

std::optional<double> RaizTolerante(double radicando, double escala) {
  if (!std::isfinite(radicando)) return std::nullopt;
  if (radicando >= 0) return std::sqrt(radicando);
  // Terms of size `escala` carry rounding of about 1e-12 of it after a few
  // hundred sums; below that a negative radicand is an exact fit.
  if (-radicando <= 1e-9 * std::fabs(escala)) return 0.0;
  return std::nullopt;
}

}  // namespace pluvi
