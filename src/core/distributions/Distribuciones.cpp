/*
 * Fits each distribution twice, by ordinary and by linear moments, and then evaluates a chosen
 * parameter set in both directions. The estimators turn sample statistics into an Estimacion, and
 * a caller passes one of its two sets to the calculators. Going from a value to a probability,
 * Acumulada checks the set, moves the value to the fitting scale and applies the distribution; the
 * return period and both probabilities rest on it. CaudalDiseno runs the opposite way and undoes
 * the logarithm or shift at the end. Nothing is kept between calls, and failures travel as nullopt
 * or as a Rechazo.
 */
#include "core/distributions/Distribuciones.h"

#include <cmath>

#include "core/distributions/FuncionesGamma.h"
#include "core/distributions/NormalAcumulada.h"
#include "core/statistics/Estadistica.h"

namespace pluvi {
namespace {

double Pi() { return 4.0 * std::atan(1.0); }
bool Finito(double v) { return std::isfinite(v); }

// LogNormal3 is left out because Transformar must subtract x0 before its logarithm. LogPearson3
// counts here and in EsGamma: its x0 is applied after the logarithm.
bool EsLogaritmica(TipoDistribucion t) {
  return t == TipoDistribucion::LogNormal2 || t == TipoDistribucion::LogPearson3 ||
         t == TipoDistribucion::LogGumbel;
}

bool EsGamma(TipoDistribucion t) {
  return t == TipoDistribucion::Gamma2 || t == TipoDistribucion::Gamma3 || t == TipoDistribucion::LogPearson3;
}

// All four fields must be finite, even those the distribution does not use. A gamma scale may be
// negative, since EstimarGamma3 produces one from a negative skewness. The incorrecto mark is not
// looked at here, so callers that care test it themselves.
bool ParametrosUsables(TipoDistribucion t, const Parametros& p) {
  if (!Finito(p.x0) || !Finito(p.ubicacion) || !Finito(p.escala) || !Finito(p.forma)) return false;
  if (EsGamma(t)) return p.forma > 0 && p.escala != 0;
  return p.escala > 0;
}

// The value on the scale the distribution is fitted on (ln x, ln(x − xo) or x).
std::optional<double> Transformar(TipoDistribucion t, const Parametros& p, double x, Rechazo* motivo) {
  if (t == TipoDistribucion::LogNormal3) {
    const double d = x - p.x0;
    // Written as a negated comparison so that NaN is refused too.
    if (!(d > 0)) {
      if (motivo) *motivo = Rechazo::MenorQueXo;
      return std::nullopt;
    }
    return std::log(d);
  }
  if (EsLogaritmica(t)) {
    if (!(x > 0)) {
      if (motivo) *motivo = Rechazo::FueraDominio;
      return std::nullopt;
    }
    return std::log(x);
  }
  return x;
}

// F of a value and its complement 1 − F. On the gamma screens the
// complement comes from the upper incomplete gamma function wherever it is
// the smaller tail, so a far flood keeps its small exceedance probability.
struct Colas {
  double F = 0;
  double G = 1;
  Rechazo rechazo = Rechazo::Ninguno;
};

// Declared ahead because AmbasColas calls it; the default for complemento can be given only once,
// so the definition below omits it.
Respuesta Acumulada(TipoDistribucion t, const Parametros& p, double q, double* complemento = nullptr);

Colas AmbasColas(TipoDistribucion t, const Parametros& p, double q) {
  double g = 0;
  const Respuesta f = Acumulada(t, p, q, &g);
  // Both tails are 0 on a refusal, so callers must test rechazo before using G.
  if (!f) return {0, 0, f.rechazo};
  return {f.valor, g, Rechazo::Ninguno};
}

// F of a value, with the reason of a refusal; `complemento` receives 1 − F.
Respuesta Acumulada(TipoDistribucion t, const Parametros& p, double q, double* complemento) {
  Respuesta r;
  if (!Finito(q)) return {0, Rechazo::FueraDominio};
  // Tested before the parameters, so the zeroed linear set of EstimarGamma3 is reported as
  // Incorrecto and not as FueraDominio.
  if (p.incorrecto) return {0, Rechazo::Incorrecto};
  if (!ParametrosUsables(t, p)) return {0, Rechazo::FueraDominio};
  Rechazo motivo = Rechazo::FueraDominio;
  const auto v = Transformar(t, p, q, &motivo);
  if (!v) return {0, motivo};
  switch (t) {
    case TipoDistribucion::Normal:
    case TipoDistribucion::LogNormal2:
    case TipoDistribucion::LogNormal3: {
      const double z = (*v - p.ubicacion) / p.escala;
      if (!Finito(z)) return {0, Rechazo::FueraDominio};
      r.valor = NormalAcumulada(z);
      break;
    }
    case TipoDistribucion::Gumbel:
    case TipoDistribucion::LogGumbel: {
      const double e = std::exp(-(*v - p.ubicacion) / p.escala);
      // The exponential overflows for values far below ubicacion. Ten scales below it is still
      // finite, about 22026, and F then underflows to 0, which PeriodoRetorno turns into T = 1.
      if (!Finito(e)) return {0, Rechazo::FueraDominio};
      r.valor = std::exp(-e);
      break;
    }
    case TipoDistribucion::Gamma2:
    case TipoDistribucion::Gamma3:
    case TipoDistribucion::LogPearson3: {
      const double y = (*v - p.x0) / p.escala;
      if (!Finito(y)) return {0, Rechazo::FueraDominio};
      // Gamma2 is fitted with x0 at 0, so a negative y there just means a negative value. A y of
      // exactly 0 passes this test but is refused by the gamma function below.
      if (y < 0) return {0, t == TipoDistribucion::Gamma2 ? Rechazo::FueraDominio : Rechazo::VariableNegativa};
      const auto g = FuncionGamma::Crear(p.forma);
      if (!g) return {0, Rechazo::FueraDominio};
      const auto f = g->Acumulada(y);
      if (!f) return {0, Rechazo::FueraDominio};
      r.valor = *f;
      // Here the two tails come from different routines, a truncated series and Boost, so they
      // need not add up to exactly 1. The early return keeps the subtraction at the end from
      // overwriting the complement.
      if (complemento && r.valor > 0.5) {
        const auto e = g->Excedencia(y);
        if (!e) return {0, Rechazo::FueraDominio};
        *complemento = *e;
        return r;
      }
      break;
    }
  }
  if (!Finito(r.valor)) return {0, Rechazo::FueraDominio};
  if (complemento) *complemento = 1.0 - r.valor;
  return r;
}

}  // namespace

std::optional<Estimacion> EstimarNormal(const Estadisticos& e) {
  Estimacion r;
  r.ordinario.ubicacion = e.media;
  r.ordinario.escala = e.desv;
  r.lineal.ubicacion = e.l1;
  // The second linear moment of a normal is its deviation divided by √π, so l2 = 10 gives a scale
  // of about 17.72.
  r.lineal.escala = std::sqrt(Pi()) * e.l2;
  if (!(r.ordinario.escala > 0) || !(r.lineal.escala > 0) || !Finito(r.ordinario.escala) ||
      !Finito(r.lineal.escala) || !Finito(e.media) || !Finito(e.l1))
    return std::nullopt;
  return r;
}

std::optional<Estimacion> EstimarGumbel(const Estadisticos& e) {
  Estimacion r;
  r.ordinario.escala = (std::sqrt(6.0) * e.desv) / Pi();
  // The Gumbel mean lies kEuler scales above ubicacion. With mean 50 and deviation 10 the scale is
  // about 7.80 and ubicacion about 45.50.
  r.ordinario.ubicacion = e.media - kEuler * r.ordinario.escala;
  r.lineal.escala = e.l2 / std::log(2.0);
  r.lineal.ubicacion = e.l1 - kEuler * r.lineal.escala;
  if (!(r.ordinario.escala > 0) || !(r.lineal.escala > 0) || !Finito(r.ordinario.escala) ||
      !Finito(r.lineal.escala) || !Finito(r.ordinario.ubicacion) || !Finito(r.lineal.ubicacion))
    return std::nullopt;
  return r;
}

std::optional<Estimacion> EstimarGamma2(const Estadisticos& e, double mediaLn) {
  if (!(e.media > 0) || !Finito(mediaLn)) return std::nullopt;
  Estimacion r;
  const double A = std::log(e.media) - mediaLn;
  // A is the log of the mean minus the mean of the logs; it is 0 when all values are equal, and
  // the shape would then be infinite. For A = 0.1 the first formula gives a shape near 5.16.
  if (!(A > 0)) return std::nullopt;
  double g;
  if (A <= 0.5772)
    g = (0.5000876 + 0.1648852 * A - 0.0544274 * A * A) / A;
  else
    g = (8.898919 + 9.059950 * A + 0.9775373 * A * A) / (A * (17.79728 + 11.968477 * A + A * A));
  r.ordinario.forma = g;
  r.ordinario.escala = e.media / g;

  if (!(e.l2 > 0) || !(e.l1 > e.l2)) return std::nullopt;
  const double t = e.l2 / e.l1;
  double gl;
  // The two approximations cover different ranges of t. At t = 0.5 this branch gives a shape of 1,
  // the exponential case.
  if (t >= 0.5) {
    const double w = 1.0 - t;
    gl = w * (0.7213 - 0.5947 * w) / (1.0 - 2.1817 * w + 1.2113 * w * w);
  } else {
    const double z = Pi() * t * t;
    gl = (1.0 - 0.308 * z) / (z * (1.0 - 0.05812 * z + 0.01765 * z * z));
  }
  r.lineal.forma = gl;
  r.lineal.escala = e.l1 / gl;
  for (const Parametros* p : {&r.ordinario, &r.lineal})
    if (!(p->forma > 0) || !(p->escala > 0) || !Finito(p->forma) || !Finito(p->escala)) return std::nullopt;
  return r;
}

std::optional<Estimacion> EstimarGamma3(const Estadisticos& e) {
  const double cs = e.asimetria;
  if (!Finito(cs) || cs == 0 || !(e.desv > 0) || !Finito(e.desv)) return std::nullopt;
  Estimacion r;
  r.ordinario.forma = 4.0 / (cs * cs);
  r.ordinario.escala = e.desv * cs / 2.0;
  // Chosen so that x0 + forma · escala returns the mean: mean 50, deviation 10 and skewness 2 give
  // shape 1, scale 10 and x0 = 40.
  r.ordinario.x0 = e.media - 2.0 * e.desv / cs;
  r.ordinario.incorrecto = cs < 0;
  if (!Finito(r.ordinario.forma) || !Finito(r.ordinario.escala) || !Finito(r.ordinario.x0) ||
      r.ordinario.escala == 0)
    return std::nullopt;

  const double t3 = e.l3 / e.l2;
  const double a = std::fabs(t3);
  // With l2 = 0 the ratio above may be NaN or infinite; the negated tests catch both. The ordinary
  // set is still returned, whereas a ratio of exactly 0 rejects both sets.
  if (!(e.l2 > 0) || !(a < 1)) {
    r.lineal = Parametros{};
    r.lineal.incorrecto = true;
    return r;
  }
  if (!Finito(t3) || a == 0) return std::nullopt;
  const double pi = Pi();
  double gl;
  if (a < 1.0 / 3.0) {
    const double z = 3.0 * pi * a * a;
    gl = (1.0 + 0.2906 * z) / (z + 0.1882 * z * z + 0.0442 * z * z * z);
  } else {
    const double z = 1.0 - a;
    gl = (0.36067 * z - 0.59567 * z * z + 0.25361 * z * z * z) /
         (1.0 - 2.78861 * z + 2.56096 * z * z - 0.77045 * z * z * z);
  }
  // Γ(γ)/Γ(γ + ½) in logarithms: large shapes (nearly symmetric data) would
  // overflow each gamma function on its own.
  const auto lnA = LnGammaCompleta(gl);
  const auto lnB = LnGammaCompleta(gl + 0.5);
  if (!(gl > 0) || !Finito(gl) || !lnA || !lnB) return std::nullopt;
  const double cociente = std::exp(*lnA - *lnB);
  r.lineal.forma = gl;
  // For a shape of 1 the quotient is about 1.128, so the scale comes to 2 · l2.
  r.lineal.escala = std::sqrt(pi) * e.l2 * cociente;
  r.lineal.x0 = e.l1 - gl * r.lineal.escala;
  if (!Finito(r.lineal.escala) || !Finito(r.lineal.x0) || !(r.lineal.escala > 0)) return std::nullopt;
  return r;
}

std::optional<double> PosicionLogNormal3(double xmin, double xmax, double xmed) {
  const double d = xmin + xmax - 2.0 * xmed;
  if (!(d > 0)) return std::nullopt;
  // Solves (xmin − xo)(xmax − xo) = (xmed − xo)², which puts the logarithms of the extremes at
  // equal distances from that of the median. For 10, 100 and 30, xo = (1000 − 900) / 50 = 2, and 8
  // · 98 = 28².
  const double xo = (xmin * xmax - xmed * xmed) / d;
  if (!Finito(xo)) return std::nullopt;
  return xo;
}

std::optional<double> VariableReducida(TipoDistribucion t, const Parametros& p, double x) {
  if (!ParametrosUsables(t, p)) return std::nullopt;
  const auto v = Transformar(t, p, x, nullptr);
  if (!v) return std::nullopt;
  double r;
  switch (t) {
    case TipoDistribucion::Gamma2:
    case TipoDistribucion::Gamma3:
    case TipoDistribucion::LogPearson3:
      r = (*v - p.x0) / p.escala;
      break;
    default:
      r = (*v - p.ubicacion) / p.escala;
  }
  if (!Finito(r)) return std::nullopt;
  return r;
}

std::optional<double> FuncionDistribucion(TipoDistribucion t, const Parametros& p, double x) {
  // Clearing the mark on a copy lets F be computed for a set flagged as no valid fit. A zeroed set
  // still fails, because its shape is 0.
  Parametros sinMarca = p;
  sinMarca.incorrecto = false;
  const auto r = Acumulada(t, sinMarca, x);
  if (!r) return std::nullopt;
  return r.valor;
}

Respuesta CaudalDiseno(TipoDistribucion t, const Parametros& p, double T) {
  if (p.incorrecto) return {0, Rechazo::Incorrecto};
  if (!Finito(T) || !(T > 1) || !ParametrosUsables(t, p)) return {0, Rechazo::FueraDominio};
  const double F = 1.0 - 1.0 / T;
  // A very large T, such as 1e17, rounds F to 1 and is refused here.
  if (!(F > 0) || !(F < 1)) return {0, Rechazo::FueraDominio};
  double q = 0;
  switch (t) {
    case TipoDistribucion::Normal:
    case TipoDistribucion::LogNormal2:
    case TipoDistribucion::LogNormal3: {
      const auto z = NormalInversa(F);
      if (!z) return {0, Rechazo::FueraDominio};
      const double v = p.ubicacion + *z * p.escala;
      if (t == TipoDistribucion::Normal) q = v;
      else if (t == TipoDistribucion::LogNormal2) q = std::exp(v);
      else q = std::exp(v) + p.x0;
      break;
    }
    case TipoDistribucion::Gumbel:
    case TipoDistribucion::LogGumbel: {
      // Inverts F = exp(−e^−y). For T = 100, F = 0.99 and y is about 4.60.
      const double y = -std::log(-std::log(F));
      const double v = p.ubicacion + p.escala * y;
      q = t == TipoDistribucion::Gumbel ? v : std::exp(v);
      break;
    }
    case TipoDistribucion::Gamma2:
    case TipoDistribucion::Gamma3:
    case TipoDistribucion::LogPearson3: {
      const auto y = GammainversaCola(p.forma, F, 1.0 / T);
      if (!y) return {0, Rechazo::NoConverge};
      if (t == TipoDistribucion::Gamma2) q = *y * p.escala;
      else if (t == TipoDistribucion::Gamma3) q = p.x0 + p.escala * *y;
      else q = std::exp(p.x0 + p.escala * *y);
      break;
    }
  }
  if (!Finito(q)) return {0, Rechazo::FueraDominio};
  return {q, Rechazo::Ninguno};
}

Respuesta PeriodoRetorno(TipoDistribucion t, const Parametros& p, double q) {
  const Colas c = AmbasColas(t, p, q);
  if (c.rechazo != Rechazo::Ninguno) return {0, c.rechazo};
  // T = 1/(1 − F): F of 0 gives 1; an exceedance probability of 0 (F of 1)
  // has no return period.
  if (!(c.G > 0)) return {0, Rechazo::FueraDominio};
  const double T = 1.0 / c.G;
  if (!Finito(T)) return {0, Rechazo::FueraDominio};
  return {T, Rechazo::Ninguno};
}

Respuesta ProbNoExcedencia(TipoDistribucion t, const Parametros& p, double q) {
  // No complement is requested, so the upper gamma tail is not evaluated.
  auto f = Acumulada(t, p, q);
  if (!f) return f;
  return {100.0 * f.valor, Rechazo::Ninguno};
}

Respuesta ProbExcedencia(TipoDistribucion t, const Parametros& p, double q) {
  const Colas c = AmbasColas(t, p, q);
  if (c.rechazo != Rechazo::Ninguno) return {0, c.rechazo};
  return {100.0 * c.G, Rechazo::Ninguno};
}

}  // namespace pluvi
