#include "core/statistics/Estadistica.h"

#include <cmath>
#include <cstdint>

namespace pluvi {

namespace {

std::optional<double> Finito(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

// A quotient with a value only when the divisor is not zero and both sides
// and the result are finite.
std::optional<double> Cociente(std::optional<double> a, std::optional<double> b) {
  if (!a || !b || *b == 0.0) return std::nullopt;
  return Finito(*a / *b);
}

}  // namespace

void OrdenarSerie(std::span<double> serie, Orden orden) {
  const std::size_t n = serie.size();
  if (n <= 1) return;
  const bool asc = orden == Orden::Ascendente;
  // For each position i the extreme of positions i..n-1 is brought to i. The
  // first candidate is the next position, so position i itself is compared
  // against it as well.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    std::size_t k = i + 1;
    for (std::size_t j = i; j < n; ++j) {
      if (asc ? serie[j] < serie[k] : serie[j] > serie[k]) k = j;
    }
    std::swap(serie[i], serie[k]);
  }
}

namespace {

// Fills both versions from the sums of powers of the deviations.
void Versiones(Momentos& r, double S2, double S3, double S4, bool poblacional) {
  const double n = r.n;
  const double m3 = S3 / n;
  const double m4 = S4 / n;
  const std::optional<double> media = r.media;

  // Sample version.
  if (r.n >= 2) {
    auto& v = r.muestral;
    v.varianza = Finito(S2 / (n - 1));
    if (v.varianza) v.desviacion = Finito(std::sqrt(*v.varianza));
    v.coefVariacion = Cociente(v.desviacion, media);
    if (v.desviacion && *v.desviacion > 0 && !r.todosIguales) {
      const double s = *v.desviacion;
      if (r.n >= 3)
        v.asimetria = Finito(n * n * m3 / (s * s * s * ((n - 1) * (n - 2))));
      if (r.n >= 4)
        v.curtosis =
            Finito(n * n * n * m4 / (s * s * s * s * ((n - 1) * (n - 2) * (n - 3))));
    }
  }
  if (!poblacional) return;
  auto& p = r.poblacional;
  p.varianza = Finito(S2 / n);
  if (p.varianza) p.desviacion = Finito(std::sqrt(*p.varianza));
  p.coefVariacion = Cociente(p.desviacion, media);
  if (p.desviacion && *p.desviacion > 0 && !r.todosIguales) {
    const double s = *p.desviacion;
    p.asimetria = Finito(m3 / (s * s * s));
    p.curtosis = Finito(m4 / (s * s * s * s));
  }
}

}  // namespace

namespace {
Momentos DesviosDeLaMedia(std::span<const double> x, Momentos r);
}  // namespace

Momentos MomentosMuestrales(std::span<const double> x) {
  Momentos r;
  r.n = static_cast<int>(x.size());
  if (x.empty()) return r;
  double suma = 0;
  bool iguales = true;
  for (double v : x) {
    suma += v;
    if (v != x[0]) iguales = false;
  }
  r.todosIguales = iguales;
  r.media = Finito(suma / r.n);
  return DesviosDeLaMedia(x, r);
}

Momentos MomentosMuestrales(std::span<const double> x, double media) {
  Momentos r;
  r.n = static_cast<int>(x.size());
  if (x.empty()) return r;
  bool iguales = true;
  for (double v : x)
    if (v != x[0]) iguales = false;
  r.todosIguales = iguales;
  r.media = Finito(media);
  return DesviosDeLaMedia(x, r);
}

namespace {
// The statistics of the deviations from the mean that `r` already holds.
Momentos DesviosDeLaMedia(std::span<const double> x, Momentos r) {
  if (!r.media) return r;
  const double m = *r.media;
  const bool iguales = r.todosIguales;
  double S2 = 0, S3 = 0, S4 = 0;
  if (!iguales) {
    for (double v : x) {
      const double d = v - m;
      const double d2 = d * d;
      S2 += d2;
      S3 += d2 * d;
      S4 += d2 * d2;
    }
  }
  if (!std::isfinite(S2) || !std::isfinite(S3) || !std::isfinite(S4)) {
    // Spread past the range of a double: only the mean has a value.
    return r;
  }
  Versiones(r, S2, S3, S4, true);
  return r;
}
}  // namespace

Momentos MomentosMuestralesAgrupados(std::span<const double> marcas,
                                     std::span<const int> frecuencias, int n) {
  Momentos r;
  r.n = n;
  const std::size_t nc = std::min(marcas.size(), frecuencias.size());
  if (n <= 0 || nc == 0) return r;
  double suma = 0;
  bool iguales = true;
  bool primera = true;
  double marcaUsada = 0;
  for (std::size_t k = 0; k < nc; ++k) {
    suma += frecuencias[k] * marcas[k];
    if (frecuencias[k] != 0) {
      if (primera) {
        marcaUsada = marcas[k];
        primera = false;
      } else if (marcas[k] != marcaUsada) {
        iguales = false;
      }
    }
  }
  r.todosIguales = iguales;
  r.media = Finito(suma / n);
  if (!r.media) return r;
  const double m = *r.media;
  double S2 = 0, S3 = 0, S4 = 0;
  for (std::size_t k = 0; k < nc; ++k) {
    const double d = marcas[k] - m;
    const double d2 = d * d;
    S2 += frecuencias[k] * d2;
    S3 += frecuencias[k] * d2 * d;
    S4 += frecuencias[k] * d2 * d2;
  }
  if (iguales) S2 = S3 = S4 = 0;
  if (!std::isfinite(S2) || !std::isfinite(S3) || !std::isfinite(S4)) return r;
  Versiones(r, S2, S3, S4, false);
  return r;
}

MomentosL MomentosLineales(std::span<const double> y) {
  MomentosL r;
  const std::int64_t n = static_cast<std::int64_t>(y.size());
  r.n = static_cast<int>(n);
  if (n == 0) return r;
  auto C2 = [](std::int64_t m) -> std::int64_t { return m < 2 ? 0 : m * (m - 1) / 2; };
  auto C3 = [&](std::int64_t m) -> std::int64_t { return m < 3 ? 0 : C2(m) * (m - 2) / 3; };

  double L1 = 0, L2 = 0, L3 = 0, L4 = 0;
  bool iguales = true;
  for (std::int64_t i = 1; i <= n; ++i) {
    const double v = y[i - 1];
    if (v != y[0]) iguales = false;
    const std::int64_t a = i - 1;
    const std::int64_t d = n - i;
    const std::int64_t w2 = a - d;
    const std::int64_t w3 = C2(i - 1) - 2 * a * d + C2(n - i);
    const std::int64_t w4 = C3(i - 1) - 3 * C2(i - 1) * d + 3 * a * C2(n - i) - C3(n - i);
    L1 += v;
    L2 += static_cast<double>(w2) * v;
    L3 += static_cast<double>(w3) * v;
    L4 += static_cast<double>(w4) * v;
  }
  const double nd = static_cast<double>(n);
  r.l1 = Finito(L1 / nd);
  if (n >= 2) {
    const double cn2 = static_cast<double>(C2(n));
    r.l2 = iguales ? 0.0 : Finito(L2 / cn2 / 2);
  }
  if (n >= 3) {
    const double cn3 = static_cast<double>(C3(n));
    r.l3 = iguales ? 0.0 : Finito(L3 / cn3 / 3);
  }
  if (n >= 4) {
    const double cn4 = static_cast<double>(C3(n)) * static_cast<double>(n - 3) / 4;
    r.l4 = iguales ? 0.0 : Finito(L4 / cn4 / 4);
  }
  if (r.l2) r.l2Cuadrado = Finito(*r.l2 * *r.l2);
  r.t = Cociente(r.l2, r.l1);
  r.t3 = Cociente(r.l3, r.l2);
  r.t4 = Cociente(r.l4, r.l2);
  return r;
}

int NumeroClases(int n) {
  if (n < 1) return 0;
  return static_cast<int>((10 * (1 + 1.33 * std::log(static_cast<double>(n))) + 5) / 10);
}

std::optional<Clases> ClasesFrecuencia(std::span<const double> y) {
  const int n = static_cast<int>(y.size());
  if (n < 2) return std::nullopt;
  const int NC = NumeroClases(n);
  if (NC < 2 || NC > kMaxClases) return std::nullopt;
  const double y1 = y[0];
  const double yn = y[n - 1];
  double D = (yn - y1) / (NC - 1);
  double L1 = y1 - D / 2;
  const double xmin = std::min(y1, yn);
  if (xmin >= 0 && xmin - std::fabs(D / 2) < 0) {
    // No value is negative but the first class would start below zero: the
    // classes are spread from zero instead.
    const double rango = yn - y1;  // not zero here, since D is not zero
    const double sgn = rango / std::fabs(rango);
    const double z = xmin == 0 ? 1.0 : 0.0;
    D = sgn * (y1 + yn + z * std::fabs(D) / 2) / NC;
    L1 = y1 - xmin * sgn;
  }
  if (!std::isfinite(D) || !std::isfinite(L1)) return std::nullopt;

  Clases c;
  c.NC = NC;
  c.D = D;
  c.LCI.resize(NC);
  c.MCL.resize(NC);
  c.LCS.resize(NC);
  c.Fab.assign(NC, 0);
  for (int k = 0; k < NC; ++k) {
    c.LCI[k] = L1 + D * k;
    c.MCL[k] = c.LCI[k] + D / 2;
    c.LCS[k] = c.LCI[k] + D;
    if (!std::isfinite(c.LCS[k]) || !std::isfinite(c.MCL[k])) return std::nullopt;
  }
  // The last class holds every value left, up to the largest: its upper
  // limit, built as lower limit + D, may round to just below the largest
  // value, and a value may never fall out of the table.
  int p = 0;
  for (int k = 0; k + 1 < NC; ++k) {
    while (p < n && !(y[p] > c.LCS[k])) {
      ++p;
      ++c.Fab[k];
    }
  }
  c.Fab[NC - 1] += n - p;
  return c;
}

std::optional<double> NormalInversa(double p) {
  if (!(p > 0.0 && p < 1.0)) return std::nullopt;
  constexpr double c0 = 2.515517, c1 = 0.802853, c2 = 0.010328;
  constexpr double d1 = 1.432788, d2 = 0.189269, d3 = 0.001308;
  const bool inferior = p <= 0.5;
  const double q = inferior ? p : 1 - p;
  // t = sqrt(ln(1/q^2)), evaluated as written; only a tail so small that q^2
  // underflows (or 1/q^2 overflows) takes the equal form -2 ln q.
  const double q2 = q * q;
  const double inversa = q2 > 0 ? 1 / q2 : 0;
  const double t = std::isfinite(inversa) && inversa > 0 ? std::sqrt(std::log(inversa))
                                                        : std::sqrt(-2 * std::log(q));
  const double w = t - (c0 + t * c1 + t * (t * c2)) / (1 + t * d1 + t * (t * d2) + t * (t * (t * d3)));
  if (!std::isfinite(w)) return std::nullopt;
  return inferior ? -w : w;
}

}  // namespace pluvi
