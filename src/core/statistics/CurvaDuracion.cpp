/*
 * Builds a flow-duration curve and reads design flows off it. CalcularCurvaDuracion leaves one
 * point per distinct flow, with P rising to exactly 100 at the smallest. CaudalDeProbabilidad then
 * interpolates in those QC and P columns, relying on P ascending; it sees only the columns, not
 * fallo.
 */
#include "core/statistics/CurvaDuracion.h"

#include <cmath>

#include "core/statistics/Estadistica.h"

namespace pluvi {

CurvaDuracion CalcularCurvaDuracion(std::span<const double> caudales) {
  CurvaDuracion c;
  const int n = static_cast<int>(caudales.size());
  c.n = n;
  if (n == 0) {
    c.fallo = FalloCurvaDuracion::SinDatos;
    return c;
  }
  if (n > kMaxCaudalesDuracion) {
    c.fallo = FalloCurvaDuracion::Capacidad;
    return c;
  }

  double suma = 0.0;
  for (double q : caudales) suma += q;
  // One test on the sum catches an infinite or NaN flow and also an overflowing sum, before
  // anything is sorted or compared.
  if (!std::isfinite(suma)) {
    c.fallo = FalloCurvaDuracion::NoFinito;
    return c;
  }
  c.Qm = suma / n;
  c.Qs.assign(caudales.begin(), caudales.end());
  OrdenarSerie(c.Qs, Orden::Descendente);
  if (c.Qm == 0.0) {
    c.fallo = FalloCurvaDuracion::MediaNula;
    return c;
  }

  // A run of equal flows is represented by its last position.
  c.QC.reserve(n);
  c.P.reserve(n);
  for (int pos = 1; pos <= n; ++pos) {
    // Flows 5, 3, 3, 1 give 5 at 25 %, 3 at 75 % and 1 at 100 %: position 2 is skipped because
    // position 3 holds the same flow.
    if (pos < n && c.Qs[pos] == c.Qs[pos - 1]) continue;
    c.QC.push_back(c.Qs[pos - 1]);
    c.P.push_back((static_cast<double>(pos) / n) * 100.0);
  }
  c.QA.reserve(c.QC.size());
  for (double q : c.QC) {
    const double a = q / c.Qm;
    // A tiny mean can overflow the quotient. The three columns are emptied so that M() is 0, while
    // Qm and Qs stay.
    if (!std::isfinite(a)) {
      c.fallo = FalloCurvaDuracion::NoFinito;
      c.QC.clear();
      c.QA.clear();
      c.P.clear();
      return c;
    }
    c.QA.push_back(a);
  }
  return c;
}

std::optional<double> CaudalDeProbabilidad(std::span<const double> QC, std::span<const double> P,
                                           double probabilidad) {
  const int M = static_cast<int>(std::min(QC.size(), P.size()));
  if (M == 0) return std::nullopt;
  // Written as a negation so that NaN is refused too.
  if (!(probabilidad > 0.0 && probabilidad <= 100.0)) return std::nullopt;
  if (probabilidad == 100.0) return QC[M - 1];
  // The last tabulated probability not above P (they ascend).
  int a = -1;
  for (int m = 0; m < M; ++m) {
    if (P[m] <= probabilidad)
      a = m;
    else
      break;
  }
  if (a < 0) return std::nullopt;
  if (P[a] == probabilidad) return QC[a];
  if (a + 1 >= M) return std::nullopt;  // P(M) = 100 keeps this from happening
  // With the points 5 at 25 % and 3 at 75 %, a probability of 50 gives 5 + 25 * (-2) / 50 = 4.
  const double q = QC[a] + (probabilidad - P[a]) * (QC[a + 1] - QC[a]) / (P[a + 1] - P[a]);
  if (!std::isfinite(q)) return std::nullopt;
  return q;
}

}  // namespace pluvi
