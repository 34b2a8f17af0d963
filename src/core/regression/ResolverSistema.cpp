#include "core/regression/ResolverSistema.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/regression/AjustarRecta.h"

namespace pluvi {

namespace {
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
// Units of ε that the rounding of a fit's sums and solution (and of the
// logarithms it is fitted on) leaves in a slope, times its size and scale.
// Checked against least squares in quadruple precision on some 1.3 million
// figures of narrow data at offsets 1e3 to 1e12: no written digit was off by
// more than the rounding of an exact value close to a rounding boundary.
constexpr double kUnidadesRedondeo = 2;
}  // namespace

double ErrorPendiente(double pendiente, double escala, double condicion) {
  return kUnidadesRedondeo * kEpsilon * condicion * (std::fabs(pendiente) + std::fabs(escala));
}

double ErrorIntercepto(double centro, std::span<const double> b, std::span<const double> errores,
                       std::span<const double> medias) {
  double error = 0, terminos = std::fabs(centro);
  for (std::size_t j = 0; j < b.size() && j < errores.size() && j < medias.size(); ++j) {
    error += errores[j] * std::fabs(medias[j]);
    terminos += std::fabs(b[j] * medias[j]);
  }
  return error + kUnidadesRedondeo * kEpsilon * terminos;
}

std::optional<SolucionSistema> ResolverSistema(std::span<const std::vector<double>> z,
                                               std::span<const double> y,
                                               std::span<const std::uint8_t> exactas) {
  const std::size_t p = z.size();
  const std::size_t n = y.size();
  if (p < 1 || n == 0) return std::nullopt;
  for (const auto& col : z)
    if (col.size() != n) return std::nullopt;
  const Eigen::Index ni = static_cast<Eigen::Index>(n), pi = static_cast<Eigen::Index>(p);

  // Centred columns scaled to unit length. The mean as a double can be half a
  // unit of its last place from the exact one, which for a narrow column of
  // large values (dates a second apart) is not small beside its spread: a
  // second pass centres on what the first one left, so the column is centred
  // on mean + resto, and the fit around the mean as a double is corrected by
  // the slopes times those remainders.
  Eigen::MatrixXd q(ni, pi);
  std::vector<double> medias(p), restos(p), normas(p), desvios(p);
  double representacion = 0;  // Σ over the columns of (what their doubles can tell apart / their length)²
  for (std::size_t j = 0; j < p; ++j) {
    const Eigen::Map<const Eigen::VectorXd> col(z[j].data(), ni);
    if (!col.allFinite()) return std::nullopt;
    const auto m = MediaCorregida(z[j]);
    if (!m) return std::nullopt;
    Eigen::VectorXd d = col.array() - *m;
    const double resto = d.mean();
    d.array() -= resto;
    const double nd = d.stableNorm();
    if (!std::isfinite(nd)) return std::nullopt;
    // A constant column (up to the rounding of its values) is the intercept
    // over again; one of exact decimals, only when they are all the same.
    const bool exacta = j < exactas.size() && exactas[j];
    const double maximo = col.cwiseAbs().maxCoeff(), desvio = d.cwiseAbs().maxCoeff();
    if (exacta ? col.minCoeff() == col.maxCoeff()
               : !(desvio > kUlpsColumnaConstante * std::numeric_limits<double>::epsilon() * maximo))
      return std::nullopt;
    medias[j] = *m;
    restos[j] = resto;
    normas[j] = nd;
    desvios[j] = desvio;
    q.col(static_cast<Eigen::Index>(j)) = d / nd;
    // A typed value is held to about a unit in the last place of the
    // largest one: the scaled column is known to √n times that over its length.
    if (!exacta)
      representacion += std::pow(maximo * kEpsilon * std::sqrt(static_cast<double>(n)) / nd, 2);
  }
  const Eigen::Map<const Eigen::VectorXd> yv(y.data(), ni);
  if (!yv.allFinite()) return std::nullopt;
  const auto my = MediaCorregida(y);
  if (!my) return std::nullopt;
  Eigen::VectorXd yc = yv.array() - *my;
  const double restoY = yc.mean();
  yc.array() -= restoY;

  // Every scaled column has length 1, so the first pivot is 1 and the
  // threshold is relative to it. Columns whose doubles are far apart beside
  // their spread (values near 1e9 a few thousandths apart) cannot tell a
  // dependence of the typed values from one up to their representation: a
  // pivot within kMargenRepresentacion times what the representation may
  // move the scaled columns counts as lost too.
  Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(q);
  qr.setThreshold(std::max(kUmbralRango, kMargenRepresentacion * std::sqrt(representacion)));
  if (qr.rank() < pi) return std::nullopt;
  const Eigen::VectorXd beta = qr.solve(yc);
  if (!beta.allFinite()) return std::nullopt;

  SolucionSistema s;
  s.media = *my + restoY;
  const Eigen::VectorXd ajustados = (q * beta).array() + s.media;
  if (!ajustados.allFinite()) return std::nullopt;
  s.ajustados.assign(ajustados.data(), ajustados.data() + ni);
  s.c.resize(p + 1);
  s.medias = medias;
  s.enMedias = s.media;
  for (std::size_t j = 0; j < p; ++j) {
    s.c[j + 1] = beta(static_cast<Eigen::Index>(j)) / normas[j];
    s.enMedias -= s.c[j + 1] * restos[j];
  }
  double c0 = s.enMedias;
  for (std::size_t j = 0; j < p; ++j) c0 -= s.c[j + 1] * medias[j];
  s.c[0] = c0;
  for (double v : s.c)
    if (!std::isfinite(v)) return std::nullopt;
  if (!std::isfinite(s.enMedias)) return std::nullopt;

  // A slope is 0 when its term moves no fitted value by more than a part in
  // 1e9 of the spread of y; the intercept also when it lies within the
  // rounding of the terms it is formed from.
  const double dispersion = yc.size() > 0 ? yc.cwiseAbs().maxCoeff() : 0;
  double terminos = std::fabs(s.media);
  s.cero.assign(p + 1, 0);
  for (std::size_t j = 0; j < p; ++j) {
    s.cero[j + 1] = kTerminoDespreciable * dispersion / desvios[j];
    terminos += std::fabs(s.c[j + 1] * medias[j]);
  }
  s.cero[0] = kTerminoDespreciable * dispersion + kRedondeoAjuste * terminos;

  // The condition of the scaled design, from the pivots of its QR.
  const Eigen::VectorXd pivotes = qr.matrixQR().diagonal().cwiseAbs();
  const double condicion = pivotes.maxCoeff() / pivotes.minCoeff();
  const double longitudY = yc.norm();
  s.error.assign(p + 1, 0);
  for (std::size_t j = 0; j < p; ++j) s.error[j + 1] = ErrorPendiente(s.c[j + 1], longitudY / normas[j], condicion);
  s.error[0] = ErrorIntercepto(s.enMedias, std::span(s.c).subspan(1), std::span(s.error).subspan(1), medias);
  for (double v : s.error)
    if (!std::isfinite(v)) return std::nullopt;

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
