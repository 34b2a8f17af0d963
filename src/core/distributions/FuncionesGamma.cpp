#include "core/distributions/FuncionesGamma.h"

#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>

namespace pluvi {
namespace {

// Boost.Math reports a failure through errno-style results instead of
// throwing; every result is checked for finiteness by its caller.
using PoliticaSinExcepciones = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::errno_on_error>,
    boost::math::policies::pole_error<boost::math::policies::errno_on_error>,
    boost::math::policies::overflow_error<boost::math::policies::errno_on_error>,
    boost::math::policies::evaluation_error<boost::math::policies::errno_on_error>,
    boost::math::policies::rounding_error<boost::math::policies::errno_on_error>>;

std::optional<double> Finito(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

constexpr int kMaxTerminos = 200000;

double Pi() { return 4.0 * std::atan(1.0); }

// ln Γ(z) by Stirling's series, terms added left to right; z well above 0.
double StirlingLn(double z) {
  const double z2 = z * z;
  const double z3 = z2 * z;
  const double z5 = z3 * z2;
  const double z7 = z5 * z2;
  return (z - 0.5) * std::log(z) - z + std::log(2.0 * Pi()) / 2.0 + 1.0 / (12.0 * z) -
         1.0 / (360.0 * z3) + 1.0 / (1260.0 * z5) - 1.0 / (1680.0 * z7);
}

// P(γ, y) for arguments where the plain series cannot be formed in double
// precision (its products or powers leave the range, or e^-y underflows):
// the same function in scaled form, a series below γ + 1 and the continued
// fraction of the upper function above it.
std::optional<double> AcumuladaEscalada(double g, double y, double lnGamma) {
  const double lnFactor = g * std::log(y) - y - lnGamma;
  if (!std::isfinite(lnFactor)) return std::nullopt;
  if (y < g + 1.0) {
    double ap = g;
    double termino = 1.0 / g;
    double suma = termino;
    bool converge = false;
    for (int i = 0; i < kMaxTerminos; ++i) {
      ap += 1.0;
      termino *= y / ap;
      suma += termino;
      if (std::fabs(termino) < std::fabs(suma) * 1e-16) {
        converge = true;
        break;
      }
    }
    if (!converge || !std::isfinite(suma)) return std::nullopt;
    const double p = suma * std::exp(lnFactor);
    if (!std::isfinite(p)) return std::nullopt;
    return std::fmin(1.0, std::fmax(0.0, p));
  }
  constexpr double kMinimo = 1e-300;
  double b = y + 1.0 - g;
  double c = 1.0 / kMinimo;
  double d = 1.0 / b;
  double h = d;
  bool converge = false;
  for (int i = 1; i <= kMaxTerminos; ++i) {
    const double an = -i * (i - g);
    b += 2.0;
    d = an * d + b;
    if (std::fabs(d) < kMinimo) d = kMinimo;
    c = b + an / c;
    if (std::fabs(c) < kMinimo) c = kMinimo;
    d = 1.0 / d;
    const double del = d * c;
    h *= del;
    if (std::fabs(del - 1.0) < 1e-16) {
      converge = true;
      break;
    }
  }
  if (!converge || !std::isfinite(h)) return std::nullopt;
  const double q = std::exp(lnFactor) * h;
  if (!std::isfinite(q)) return std::nullopt;
  return std::fmin(1.0, std::fmax(0.0, 1.0 - q));
}

// The series e^-y · Σ y^(γ+k−1) / (γ(γ+1)…(γ+k−1)), summed until a term is
// below 1e-7 of the sum, divided by Γ(γ). `tgammac` null: Γ(γ) is known
// only by its logarithm and the scaled form is used.
std::optional<double> Acumulada(double g, double y, const double* tgammac, double lnGamma) {
  if (!(g > 0) || !(y > 0) || !std::isfinite(g) || !std::isfinite(y)) return std::nullopt;
  if (!tgammac) return AcumuladaEscalada(g, y, lnGamma);
  double suma = 0.0;
  double pk = 1.0;
  for (int k = 1; k <= kMaxTerminos; ++k) {
    pk *= g + k - 1;
    const double raiz4 = std::pow(pk, 0.25);
    const double r = std::pow(y, (g + k - 1) / 3.0) / raiz4;
    const double s = std::exp(-y) / raiz4;
    const double termino = s * r * r * r;
    // A factor that leaves the range, or one that sinks below the normal
    // doubles (e^-y over a large product: the term would read 0 and end the
    // sum long before it is complete), sends the evaluation to the scaled form.
    if (!std::isfinite(pk) || !std::isnormal(s) || !std::isnormal(termino))
      return AcumuladaEscalada(g, y, lnGamma);
    suma += termino;
    if (!(suma > 0)) return AcumuladaEscalada(g, y, lnGamma);
    if (termino / suma < 0.0000001) {
      const double p = suma / *tgammac;
      if (!std::isfinite(p)) return std::nullopt;
      return std::fmin(1.0, std::fmax(0.0, p));
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> gammacompleta(double X) {
  if (!std::isfinite(X)) return std::nullopt;
  double z = X + 10.0;
  if (!(z > 0)) return std::nullopt;
  double g = std::exp(StirlingLn(z));
  if (!std::isfinite(g)) return std::nullopt;
  for (int i = 0; i < 10; ++i) {
    z = z - 1.0;
    if (z == 0.0) return std::nullopt;
    g = g / z;
  }
  if (!std::isfinite(g) || g == 0.0) return std::nullopt;
  return g;
}

std::optional<double> LnGammaCompleta(double X) {
  if (!(X > 0) || !std::isfinite(X)) return std::nullopt;
  double ln = StirlingLn(X + 10.0);
  for (int j = 0; j < 10; ++j) ln -= std::log(X + j);
  if (!std::isfinite(ln)) return std::nullopt;
  return ln;
}

std::optional<double> gammaacumulada(double gamma, double yg, double tgammac) {
  if (!(tgammac > 0) || !std::isfinite(tgammac)) return std::nullopt;
  return Acumulada(gamma, yg, &tgammac, std::log(tgammac));
}

std::optional<FuncionGamma> FuncionGamma::Crear(double forma) {
  if (!(forma > 0) || !std::isfinite(forma)) return std::nullopt;
  FuncionGamma f;
  f.forma_ = forma;
  f.gamma_ = gammacompleta(forma);
  if (f.gamma_ && *f.gamma_ > 0) {
    f.lnGamma_ = std::log(*f.gamma_);
  } else {
    f.gamma_.reset();
    auto ln = LnGammaCompleta(forma);
    if (!ln) return std::nullopt;
    f.lnGamma_ = *ln;
  }
  return f;
}

std::optional<double> FuncionGamma::Acumulada(double y) const {
  return pluvi::Acumulada(forma_, y, gamma_ ? &*gamma_ : nullptr, lnGamma_);
}

std::optional<double> FuncionGamma::Excedencia(double y) const {
  return GammaSuperiorExacta(forma_, y);
}

// The fixed-point iteration of the fitting screens: a cube-root step below
// p = 0.8, a damped logarithmic step above, until |p − P| < 0.00005.
std::optional<double> FuncionGamma::Iteracion(double p) const {
  if (!(p > 0) || !(p < 1)) return std::nullopt;
  double y = forma_;
  for (int iteracion = 0; iteracion < 1200; ++iteracion) {
    const auto pe = Acumulada(y);
    if (!pe) return std::nullopt;
    const double P = *pe;
    if (p < 0.8) {
      if (!(P > 0)) return std::nullopt;
      y = y * std::pow(p / P, 1.0 / 3.0);
    } else {
      if (!(P < 1)) return std::nullopt;
      const double k = p < 0.9 ? 0.1 : (p < 0.995 ? 0.01 : 0.002);
      y = y - k * y * std::log((1.0 - p) / (1.0 - P));
    }
    if (!std::isfinite(y) || !(y > 0)) return std::nullopt;
    if (std::fabs(p - P) < 0.00005) return y;
  }
  return std::nullopt;
}

std::optional<double> FuncionGamma::Inversa(double p) const { return InversaCola(p, 1.0 - p); }

std::optional<double> FuncionGamma::InversaCola(double p, double q) const {
  if (!(q > 0) || !(q < 1) || !(p <= 1) || !std::isfinite(p)) return std::nullopt;
  // The iteration's answer stands where it is accurate: within 1 % of the
  // probability of the smaller tail, both tails taken without cancellation.
  // Elsewhere (large shapes, the far upper tail, no convergence) the
  // quantile is solved to full precision.
  const bool colaInferior = p <= 0.5;
  if (p > 0 && p < 1) {
    if (const auto y = Iteracion(p)) {
      const auto real = colaInferior ? GammaInferiorExacta(forma_, *y) : GammaSuperiorExacta(forma_, *y);
      const double objetivo = colaInferior ? p : q;
      if (real && std::fabs(*real - objetivo) <= 0.01 * objetivo) return y;
    }
  }
  if (colaInferior && !(p > 0)) return std::nullopt;
  try {
    const double y = colaInferior ? boost::math::gamma_p_inv(forma_, p, PoliticaSinExcepciones())
                                  : boost::math::gamma_q_inv(forma_, q, PoliticaSinExcepciones());
    if (!std::isfinite(y) || !(y > 0)) return std::nullopt;
    return y;
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<double> Gammainversa(double A, double p) {
  const auto f = FuncionGamma::Crear(A);
  if (!f) return std::nullopt;
  return f->Inversa(p);
}

std::optional<double> GammainversaCola(double A, double p, double q) {
  const auto f = FuncionGamma::Crear(A);
  if (!f) return std::nullopt;
  return f->InversaCola(p, q);
}

std::optional<double> GammaInferiorExacta(double a, double y) {
  if (!(a > 0) || !(y >= 0) || !std::isfinite(a) || !std::isfinite(y)) return std::nullopt;
  try {
    return Finito(boost::math::gamma_p(a, y, PoliticaSinExcepciones()));
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<double> GammaSuperiorExacta(double a, double y) {
  if (!(a > 0) || !(y >= 0) || !std::isfinite(a) || !std::isfinite(y)) return std::nullopt;
  try {
    return Finito(boost::math::gamma_q(a, y, PoliticaSinExcepciones()));
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace pluvi
