#include "core/regression/AjusteCuadruple.h"

#include "core/grid/TextoNumero.h"

#include <quadmath.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <algorithm>
#include <limits>

namespace pluvi {

namespace {
// Every bound is taken this many times over: it is a first-order sum.
constexpr int kHolgura = 2;
}  // namespace

Cuad EpsilonQ() { return FLT128_EPSILON / 2; }
Cuad AbsQ(Cuad x) { return x < 0 ? -x : x; }
bool FinitoQ(Cuad x) { return finiteq(x) != 0; }
double ADoble(Cuad x) { return static_cast<double>(x); }
Cuad LnQ(Cuad x) { return logq(x); }
Cuad ExpQ(Cuad x) { return expq(x); }
Cuad RaizQ(Cuad x) { return sqrtq(x); }

ValorCuad DecimalDeDoble(double x) {
  ValorCuad r;
  if (!std::isfinite(x)) {
    r.v = x;
    return r;
  }
  char buf[64];
  const auto fin = std::to_chars(buf, buf + sizeof buf - 1, x).ptr;
  *fin = '\0';
  // Significant digits of the mantissa, zeros at either end apart.
  std::string digitos;
  for (const char* c = buf; c < fin && *c != 'e' && *c != 'E'; ++c)
    if (*c >= '0' && *c <= '9' && !(digitos.empty() && *c == '0')) digitos.push_back(*c);
  while (!digitos.empty() && digitos.back() == '0') digitos.pop_back();
  const std::size_t significativos = digitos.size();
  r.v = strtoflt128(buf, nullptr);
  r.error = AbsQ(r.v) * EpsilonQ();
  // A text of 15 significant digits or fewer is the only one that gives its
  // double; past them the grid's text may be any within half a unit.
  if (significativos > 15) r.error += static_cast<Cuad>(std::fabs(x)) * std::ldexp(1.0, -53);
  return r;
}

namespace {
// The text of the cell that holds x, when it reads back to x.
std::optional<std::string> TextoDeCelda(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  std::string texto = FormatoMascara(x, kMascaraCelda);
  const auto leido = LeerNumero(texto);
  if (!leido || *leido != x) return std::nullopt;
  return texto;
}
}  // namespace

bool EsDecimalDeCelda(double x) { return TextoDeCelda(x).has_value(); }

std::optional<Cuad> PivoteRelativo(const std::vector<std::vector<ValorCuad>>& z) {
  const std::size_t p = z.size();
  if (p == 0) return std::nullopt;
  const std::size_t n = z[0].size();
  std::vector<std::vector<Cuad>> c(p);
  for (std::size_t j = 0; j < p; ++j) {
    if (z[j].size() != n || n == 0) return std::nullopt;
    Cuad s = 0;
    for (const auto& v : z[j]) s += v.v;
    Cuad m = s / static_cast<Cuad>(n), correccion = 0;
    for (const auto& v : z[j]) correccion += v.v - m;
    m += correccion / static_cast<Cuad>(n);
    Cuad norma = 0;
    for (const auto& v : z[j]) {
      c[j].push_back(v.v - m);
      norma += c[j].back() * c[j].back();
    }
    if (!(norma > 0) || !FinitoQ(norma)) return Cuad(0);
    norma = sqrtq(norma);
    for (auto& v : c[j]) v /= norma;
  }
  // Cholesky of the Gram matrix with diagonal pivoting: its pivots are the
  // squares of those of the QR.
  std::vector<std::vector<Cuad>> g(p, std::vector<Cuad>(p, 0));
  for (std::size_t j = 0; j < p; ++j)
    for (std::size_t k = j; k < p; ++k) {
      Cuad s = 0;
      for (std::size_t i = 0; i < n; ++i) s += c[j][i] * c[k][i];
      g[j][k] = g[k][j] = s;
    }
  std::vector<std::size_t> libres(p);
  for (std::size_t j = 0; j < p; ++j) libres[j] = j;
  Cuad primero = 0, ultimo = 0;
  for (std::size_t paso = 0; paso < p; ++paso) {
    std::size_t mejor = paso;
    for (std::size_t k = paso + 1; k < p; ++k)
      if (g[libres[k]][libres[k]] > g[libres[mejor]][libres[mejor]]) mejor = k;
    std::swap(libres[paso], libres[mejor]);
    const std::size_t q = libres[paso];
    const Cuad d = g[q][q];
    if (!(d > 0)) return Cuad(0);
    if (paso == 0) primero = d;
    ultimo = paso == 0 ? d : std::min(ultimo, d);
    for (std::size_t a = paso + 1; a < p; ++a)
      for (std::size_t b = paso + 1; b < p; ++b)
        g[libres[a]][libres[b]] -= g[libres[a]][q] * g[q][libres[b]] / d;
  }
  return sqrtq(ultimo / primero);
}

ValorCuad DecimalDeCelda(double x) {
  const auto celda = TextoDeCelda(x);
  if (!celda) return DecimalDeDoble(x);
  const std::string& texto = *celda;
  std::string limpio;
  for (char c : texto)
    if (c != ' ') limpio.push_back(c);
  ValorCuad r;
  r.v = strtoflt128(limpio.c_str(), nullptr);
  r.error = AbsQ(r.v) * EpsilonQ();
  return r;
}

ValorCuad LnCuad(const ValorCuad& x) {
  ValorCuad r;
  r.v = logq(x.v);
  const Cuad relativo = x.error < x.v ? x.error / (x.v - x.error) : static_cast<Cuad>(INFINITY);
  r.error = relativo + 4 * EpsilonQ() * (AbsQ(r.v) + 1);
  return r;
}

DigitosCuad Digitos(Cuad v) {
  DigitosCuad d;
  d.negativo = signbitq(v) != 0;
  char buf[80];
  // 33 digits: the ones quadruple precision holds of a decimal it reads.
  quadmath_snprintf(buf, sizeof buf, "%.32Qe", AbsQ(v));
  const char* e = std::strchr(buf, 'e');
  for (const char* c = buf; *c && c != e; ++c)
    if (*c >= '0' && *c <= '9') d.digitos.push_back(*c);
  d.exponente = e ? std::atoi(e + 1) : 0;
  return d;
}

std::optional<AjusteCuadruple> AjusteCuadruple::Ajustar(const std::vector<std::vector<ValorCuad>>& z,
                                                        const std::vector<ValorCuad>& y) {
  AjusteCuadruple a;
  const std::size_t p = z.size(), n = y.size();
  if (p < 1 || n < 2) return std::nullopt;
  for (const auto& c : z)
    if (c.size() != n) return std::nullopt;
  a.n_ = n;
  a.p_ = p;
  const Cuad u = EpsilonQ(), nq = static_cast<Cuad>(n);

  // Centred on the mean, corrected by what the first sum left; each centred
  // value is off by at most its value's error and the rounding of the
  // subtraction.
  auto centrar = [&](const std::vector<ValorCuad>& c, std::vector<Cuad>& centrada, std::vector<Cuad>& error,
                     Cuad& media) {
    Cuad s = 0;
    for (const auto& v : c) s += v.v;
    Cuad m = s / nq, correccion = 0;
    for (const auto& v : c) correccion += v.v - m;
    m += correccion / nq;
    centrada.resize(n);
    error.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      centrada[i] = c[i].v - m;
      error[i] = c[i].error + 2 * u * (AbsQ(c[i].v) + AbsQ(m));
    }
    media = m;
    return FinitoQ(m);
  };
  a.zc_.resize(p);
  a.ez_.resize(p);
  a.medias_.resize(p);
  for (std::size_t j = 0; j < p; ++j)
    if (!centrar(z[j], a.zc_[j], a.ez_[j], a.medias_[j])) return std::nullopt;
  if (!centrar(y, a.yc_, a.ey_, a.mediaY_)) return std::nullopt;
  for (const auto& v : y) a.sumaAbsY_ += AbsQ(v.v);

  // Normal equations of the centred columns, inverted by Gauss-Jordan with
  // partial pivoting (p ≤ 3 or so): in 113 bits the squared condition of the
  // designs the screens accept leaves far more digits than a double has.
  std::vector<std::vector<Cuad>> g(p, std::vector<Cuad>(2 * p, 0));
  for (std::size_t j = 0; j < p; ++j) {
    for (std::size_t k = j; k < p; ++k) {
      Cuad s = 0;
      for (std::size_t i = 0; i < n; ++i) s += a.zc_[j][i] * a.zc_[k][i];
      g[j][k] = g[k][j] = s;
    }
    g[j][p + j] = 1;
  }
  for (std::size_t k = 0; k < p; ++k) {
    std::size_t piv = k;
    for (std::size_t i = k + 1; i < p; ++i)
      if (AbsQ(g[i][k]) > AbsQ(g[piv][k])) piv = i;
    if (!(AbsQ(g[piv][k]) > 0) || !FinitoQ(g[piv][k])) return std::nullopt;
    std::swap(g[k], g[piv]);
    const Cuad inv = 1 / g[k][k];
    for (auto& v : g[k]) v *= inv;
    for (std::size_t i = 0; i < p; ++i) {
      if (i == k) continue;
      const Cuad f = g[i][k];
      if (f == 0) continue;
      for (std::size_t c = 0; c < 2 * p; ++c) g[i][c] -= f * g[k][c];
    }
  }
  a.ginv_.assign(p, std::vector<Cuad>(p));
  for (std::size_t j = 0; j < p; ++j)
    for (std::size_t k = 0; k < p; ++k) a.ginv_[j][k] = g[j][p + k];

  // β = G⁻¹·Zcᵀyc, refined twice on the residual.
  a.beta_.assign(p, 0);
  a.r_ = a.yc_;
  for (int paso = 0; paso < 3; ++paso) {
    std::vector<Cuad> b(p, 0);
    for (std::size_t j = 0; j < p; ++j)
      for (std::size_t i = 0; i < n; ++i) b[j] += a.zc_[j][i] * a.r_[i];
    for (std::size_t j = 0; j < p; ++j)
      for (std::size_t k = 0; k < p; ++k) a.beta_[j] += a.ginv_[j][k] * b[k];
    for (std::size_t i = 0; i < n; ++i) {
      Cuad f = 0;
      for (std::size_t k = 0; k < p; ++k) f += a.beta_[k] * a.zc_[k][i];
      a.r_[i] = a.yc_[i] - f;
    }
  }
  for (Cuad b : a.beta_)
    if (!FinitoQ(b)) return std::nullopt;

  // What the computed β leaves of Zcᵀr = 0, with the rounding of forming it.
  const Cuad gamma = 4 * static_cast<Cuad>(n + p + 2) * u;
  a.proyeccion_.assign(p, 0);
  for (std::size_t j = 0; j < p; ++j) {
    Cuad s = 0, cota = 0;
    for (std::size_t i = 0; i < n; ++i) {
      s += a.zc_[j][i] * a.r_[i];
      Cuad t = AbsQ(a.yc_[i]);
      for (std::size_t k = 0; k < p; ++k) t += AbsQ(a.zc_[k][i] * a.beta_[k]);
      cota += AbsQ(a.zc_[j][i]) * t;
    }
    a.proyeccion_[j] = AbsQ(s) + gamma * cota;
  }

  a.zcD_.assign(p, std::vector<double>(n));
  a.ezD_.assign(p, std::vector<double>(n));
  a.rD_.resize(n);
  a.eyD_.resize(n);
  // A double holds them when none overflows and none that is not 0 falls
  // below its normal range.
  auto convertir = [&a](Cuad v) {
    const double d = ADoble(v);
    if (!std::isfinite(d) || (v != 0 && !(std::fabs(d) >= std::numeric_limits<double>::min())))
      a.enDoble_ = false;
    return d;
  };
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t k = 0; k < p; ++k) {
      a.zcD_[k][i] = convertir(a.zc_[k][i]);
      a.ezD_[k][i] = convertir(a.ez_[k][i]);
    }
    a.rD_[i] = convertir(a.r_[i]);
    a.eyD_[i] = convertir(a.ey_[i]);
  }

  a.errorBeta_.assign(p, 0);
  for (std::size_t k = 0; k < p; ++k) {
    std::vector<Cuad> l(p, 0);
    l[k] = 1;
    a.errorBeta_[k] = a.Funcional(0, l).error;
  }
  a.errorMediaY_ = a.Funcional(1, a.medias_).error;
  return a;
}

ValorCuad AjusteCuadruple::Funcional(Cuad l0, std::span<const Cuad> l) const {
  const std::size_t p = p_, n = n_;
  const Cuad u = EpsilonQ(), nq = static_cast<Cuad>(n);
  std::vector<Cuad> lp(p), w(p, 0);
  for (std::size_t k = 0; k < p; ++k) lp[k] = (k < l.size() ? l[k] : 0) - l0 * medias_[k];
  for (std::size_t j = 0; j < p; ++j)
    for (std::size_t k = 0; k < p; ++k) w[j] += ginv_[j][k] * lp[k];
  ValorCuad f;
  f.v = l0 * mediaY_;
  Cuad terminos = AbsQ(l0 * mediaY_);
  for (std::size_t k = 0; k < p; ++k) {
    f.v += lp[k] * beta_[k];
    terminos += (AbsQ(k < l.size() ? l[k] : 0) + AbsQ(l0 * medias_[k])) * AbsQ(beta_[k]);
  }
  // The values' errors through the derivatives of F: ∂F/∂yi = hi,
  // ∂F/∂zik = wk·ri − hi·βk. A sum of magnitudes, taken in double (with the
  // rounding of every derivative added to it, and of the conversions); in
  // quadruple precision only when a double cannot hold its terms.
  Cuad datos = enDoble_ ? SumaDatos(l0 / nq, w) : static_cast<Cuad>(INFINITY);
  if (!FinitoQ(datos)) {
    datos = 0;
    for (std::size_t i = 0; i < n; ++i) {
      Cuad h = l0 / nq;
      for (std::size_t k = 0; k < p; ++k) h += w[k] * zc_[k][i];
      datos += AbsQ(h) * ey_[i];
      for (std::size_t k = 0; k < p; ++k) datos += AbsQ(w[k] * r_[i] - h * beta_[k]) * ez_[k][i];
    }
  }
  Cuad solucion = 0;
  for (std::size_t k = 0; k < p; ++k) solucion += AbsQ(w[k]) * proyeccion_[k];
  // The means themselves round to a few units of their terms.
  Cuad medias = AbsQ(l0) * sumaAbsY_ / nq;
  for (std::size_t k = 0; k < p; ++k) medias += AbsQ(l0 * beta_[k] * medias_[k]);
  f.error = kHolgura * (datos + solucion) + 4 * static_cast<Cuad>(p + 2) * u * (terminos + medias);
  return f;
}

Cuad AjusteCuadruple::SumaDatos(Cuad h0, const std::vector<Cuad>& w) const {
  const std::size_t p = p_, n = n_;
  constexpr double e = 8 * std::numeric_limits<double>::epsilon();
  std::vector<double> wd(p), bd(p);
  for (std::size_t k = 0; k < p; ++k) {
    wd[k] = ADoble(w[k]);
    bd[k] = ADoble(beta_[k]);
    if ((w[k] != 0 && !(std::fabs(wd[k]) >= std::numeric_limits<double>::min())) ||
        (beta_[k] != 0 && !(std::fabs(bd[k]) >= std::numeric_limits<double>::min())))
      return static_cast<Cuad>(INFINITY);
  }
  const double hd0 = ADoble(h0);
  if (h0 != 0 && !(std::fabs(hd0) >= std::numeric_limits<double>::min())) return static_cast<Cuad>(INFINITY);
  double suma = 0;
  for (std::size_t i = 0; i < n; ++i) {
    double h = hd0, hm = std::fabs(hd0);
    for (std::size_t k = 0; k < p; ++k) {
      const double t = wd[k] * zcD_[k][i];
      h += t;
      hm += std::fabs(t);
    }
    const double eh = e * hm;
    suma += (std::fabs(h) + eh) * eyD_[i];
    for (std::size_t k = 0; k < p; ++k) {
      const double a = wd[k] * rD_[i], b = h * bd[k];
      suma += (std::fabs(a - b) + e * (std::fabs(a) + std::fabs(b)) + eh * std::fabs(bd[k])) * ezD_[k][i];
    }
  }
  if (!std::isfinite(suma)) return static_cast<Cuad>(INFINITY);
  // The conversions to double: a relative 2^-53 on every factor; and what
  // a product below the normal range may have lost.
  return static_cast<Cuad>(suma) * (1 + static_cast<Cuad>(e)) +
         static_cast<Cuad>(n * (3 * p + 2)) * static_cast<Cuad>(std::numeric_limits<double>::min());
}

Cuad AjusteCuadruple::Ajustado(std::size_t i) const {
  Cuad f = mediaY_;
  for (std::size_t k = 0; k < p_; ++k) f += beta_[k] * zc_[k][i];
  return f;
}

Cuad AjusteCuadruple::ErrorAjustado(std::size_t i) const {
  Cuad e = errorMediaY_ + 4 * static_cast<Cuad>(p_ + 2) * EpsilonQ() * AbsQ(Ajustado(i));
  for (std::size_t k = 0; k < p_; ++k) e += errorBeta_[k] * AbsQ(zc_[k][i]);
  return e;
}

ValorCuad AjusteCuadruple::RaizSse() const {
  // √SSE moves by at most the length of what the values' errors move the
  // residuals by (SSE is a least value: the fit for other data is no
  // farther from them than this fit is), plus the slopes' own error.
  const Cuad u = EpsilonQ();
  const Cuad gamma = 4 * static_cast<Cuad>(n_ + p_ + 2) * u;
  Cuad sse = 0, d2 = 0;
  for (std::size_t i = 0; i < n_; ++i) {
    sse += r_[i] * r_[i];
    Cuad d = ey_[i] + gamma * AbsQ(yc_[i]);
    for (std::size_t k = 0; k < p_; ++k)
      d += AbsQ(beta_[k]) * ez_[k][i] + gamma * AbsQ(beta_[k] * zc_[k][i]) + errorBeta_[k] * AbsQ(zc_[k][i]);
    d2 += d * d;
  }
  ValorCuad s;
  s.v = sqrtq(sse);
  s.error = kHolgura * sqrtq(d2) + 4 * u * s.v;
  return s;
}

std::optional<ValorCuad> AjusteCuadruple::R2() const {
  const Cuad u = EpsilonQ();
  Cuad sst = 0, e2 = 0;
  for (std::size_t i = 0; i < n_; ++i) {
    sst += yc_[i] * yc_[i];
    e2 += ey_[i] * ey_[i];
  }
  if (!(sst > 0)) return std::nullopt;
  const ValorCuad s = RaizSse();
  const Cuad t = sqrtq(sst);
  const Cuad dt = kHolgura * sqrtq(e2) + 4 * static_cast<Cuad>(n_ + 2) * u * t;
  ValorCuad r;
  r.v = 1 - s.v * s.v / sst;
  if (r.v < 0) r.v = 0;
  if (r.v > 1) r.v = 1;
  const Cuad sMas = s.v + s.error, sMenos = s.v > s.error ? s.v - s.error : 0;
  const Cuad tMas = t + dt, tMenos = t > dt ? t - dt : 0;
  const Cuad bajo = tMenos > 0 ? 1 - sMas * sMas / (tMenos * tMenos) : -1;
  const Cuad alto = 1 - sMenos * sMenos / (tMas * tMas);
  r.error = std::max(AbsQ(r.v - bajo), AbsQ(alto - r.v)) + 8 * u;
  return r;
}

}  // namespace pluvi
