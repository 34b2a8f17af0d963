/*
 * Splits a run of monthly values into twelve series, fits a log-normal model to each and reads
 * from it the value exceeded with each listed probability. CalcularVariacionEstacional checks the
 * series, fills m and s for the twelve months, then hands them to CalcularQ. The first failure
 * sets fallo and returns at once, so the fields not yet reached keep their zeros.
 */
#include "core/statistics/VariacionEstacional.h"

#include <cmath>

#include "core/grid/TextoNumero.h"
#include "core/statistics/Estadistica.h"

namespace pluvi {

bool AniosCompletos(int n) { return n >= 12 && n % 12 == 0; }

std::array<std::vector<double>, 12> SeriesMensuales(std::span<const double> X) {
  std::array<std::vector<double>, 12> meses;
  // Integer division drops a part year at the end: 30 values give N = 2, and X[24] to X[29] are
  // not read.
  const size_t N = X.size() / 12;
  for (size_t k = 0; k < 12; ++k) {
    meses[k].reserve(N);
    for (size_t i = 0; i < N; ++i) meses[k].push_back(X[k + 12 * i]);
  }
  return meses;
}

std::optional<double> CalcularQ(double F, double m, double s) {
  const std::optional<double> w = NormalInversa(F);
  if (!w) return std::nullopt;
  // For F = 0.75, w is about 0.674, so q lies 0.674 deviations below m on the log scale.
  const double q = std::exp(m + (-*w) * s);
  if (!std::isfinite(q)) return std::nullopt;
  return q;
}

VariacionEstacional CalcularVariacionEstacional(const std::array<std::vector<double>, 12>& meses) {
  VariacionEstacional r;
  std::array<std::vector<double>, 12> ordenados = meses;
  for (auto& serie : ordenados) OrdenarSerie(serie, Orden::Ascendente);
  // The test !(v > 0.0) also refuses NaN. It runs before the length check, so a zero in one-year
  // series reports ValorNoPositivo.
  for (const auto& serie : ordenados)
    for (double v : serie)
      if (!(v > 0.0)) {
        r.fallo = FalloVariacion::ValorNoPositivo;
        return r;
      }
  const int N = static_cast<int>(ordenados[0].size());
  r.N = N;
  for (const auto& serie : ordenados)
    if (static_cast<int>(serie.size()) != N || N < 2) {
      r.fallo = FalloVariacion::NoCalculable;
      return r;
    }

  for (int k = 0; k < 12; ++k) {
    std::vector<double> L;
    L.reserve(N);
    for (double v : ordenados[k]) L.push_back(std::log(v));
    double suma = 0.0;
    for (double l : L) suma += l;
    const double m = suma / N;
    double s2 = 0.0;
    for (double l : L) s2 += (l - m) * (l - m);
    const double s = std::sqrt(s2 / (N - 1));
    if (!std::isfinite(m) || !std::isfinite(s)) {
      r.fallo = FalloVariacion::NoCalculable;
      return r;
    }
    r.m[k] = m;
    r.s[k] = s;
  }
  for (size_t f = 0; f < kProbabilidadesEstacionales.size(); ++f)
    for (int k = 0; k < 12; ++k) {
      const std::optional<double> q = CalcularQ(kProbabilidadesEstacionales[f], r.m[k], r.s[k]);
      if (!q) {
        r.fallo = FalloVariacion::NoCalculable;
        return r;
      }
      r.Q[f][k] = *q;
    }
  return r;
}

std::string TextoNumeroReporte(double valor) {
  std::string t = TextoEtiqueta(valor);
  // " 0.75" -> " .75", "-0.5" -> "-.5"
  if (t.size() > 2 && t[1] == '0' && t[2] == '.') t.erase(1, 1);
  return t;
}

}  // namespace pluvi
