/*
 * Fits one distribution to a series by ordinary and linear moments and tests the chosen fit with
 * the Smirnov-Kolmogorov distance. CalcularAjuste checks and sorts the values, estimates both
 * parameter sets on the values or their logarithms, then lets Probabilidades fill the fitted
 * columns from which the deltas come. The columns run from index 1 to n, with element 0 kept at 0.
 * A set can be marked `incorrecto` without failing the calculation; any other problem returns
 * through Falla with no result. TextoVeredicto only words a finished result.
 */
#include "core/distributions/CalculoAjuste.h"

#include <cmath>
#include <span>

#include "core/distributions/FuncionesGamma.h"
#include "core/grid/TextoNumero.h"
#include "core/statistics/Estadistica.h"

namespace pluvi {
namespace {

// Log-normal 3 is absent because its branch in CalcularAjuste takes the logarithm of the value
// less x0 itself.
bool EsLogaritmica(TipoDistribucion t) {
  return t == TipoDistribucion::LogNormal2 || t == TipoDistribucion::LogPearson3 ||
         t == TipoDistribucion::LogGumbel;
}

// These types need the sample asymmetry for their estimates, and their location x0 bounds the
// values they can fit.
bool ConLocalizacionGamma(TipoDistribucion t) {
  return t == TipoDistribucion::Gamma3 || t == TipoDistribucion::LogPearson3;
}

bool EsGamma(TipoDistribucion t) { return t == TipoDistribucion::Gamma2 || ConLocalizacionGamma(t); }

CalculoAjuste Falla(FalloAjuste f) { return CalculoAjuste{f, std::nullopt}; }

// Statistics of the (transformed) sorted values that the estimates use; every
// one of them must exist, the four linear moments included.
std::optional<Estadisticos> Calcular(std::span<const double> valores, bool conAsimetria) {
  const Momentos m = MomentosMuestrales(valores);
  const MomentosL l = MomentosLineales(valores);
  if (!m.media || !m.muestral.desviacion || !l.l1 || !l.l2 || !l.l3 || !l.l4) return std::nullopt;
  // A missing asymmetry fails only the types that use it; for the others it becomes 0 below.
  if (conAsimetria && !m.muestral.asimetria) return std::nullopt;
  Estadisticos e;
  e.media = *m.media;
  e.desv = *m.muestral.desviacion;
  e.asimetria = m.muestral.asimetria.value_or(0.0);
  e.l1 = *l.l1;
  e.l2 = *l.l2;
  e.l3 = *l.l3;
  return e;
}

// Fitted probability and reduced variable of every sorted value for one set.
bool Probabilidades(TipoDistribucion t, const Parametros& p, const std::vector<double>& x,
                    std::vector<double>& F, std::vector<double>& Z) {
  const int n = static_cast<int>(x.size()) - 1;
  // Returning true lets the other set still be used; the caller must have filled F and Z with
  // zeros beforehand.
  if (p.incorrecto) return true;  // its column stays at 0
  std::optional<FuncionGamma> g;
  if (EsGamma(t)) {
    // Built once from the shape, then shared by all the values of the set.
    g = FuncionGamma::Crear(p.forma);
    if (!g) return false;
  }
  for (int i = 1; i <= n; ++i) {
    const auto z = VariableReducida(t, p, x[i]);
    if (!z) return false;
    Z[i] = *z;
    std::optional<double> f;
    if (g) {
      // The gamma function takes the reduced variable, while FuncionDistribucion takes the value
      // itself.
      f = g->Acumulada(*z);
    } else {
      f = FuncionDistribucion(t, p, x[i]);
    }
    if (!f || !std::isfinite(*f)) return false;
    F[i] = *f;
  }
  return true;
}

}  // namespace

double CoeficienteKolmogorov(NivelSignificacion nivel) {
  switch (nivel) {
    case NivelSignificacion::N020: return 1.07;
    case NivelSignificacion::N010: return 1.22;
    case NivelSignificacion::N005: return 1.36;
    case NivelSignificacion::N001: return 1.63;
  }
  // Reached only by a value outside the enumeration, which is treated as 5%, as in TextoNivel.
  return 1.36;
}

std::string_view TextoNivel(NivelSignificacion nivel) {
  switch (nivel) {
    case NivelSignificacion::N020: return " 20%";
    case NivelSignificacion::N010: return " 10%";
    case NivelSignificacion::N005: return " 5%";
    case NivelSignificacion::N001: return " 1%";
  }
  return " 5%";
}

bool SoloOrdinario(TipoDistribucion t) { return t == TipoDistribucion::LogNormal3; }

// The reference points into `r`, so it must not outlive it. Asking for the linear set of an
// ordinary-only type gives the ordinary one.
const Parametros& ParametrosDe(const ResultadoAjuste& r, MetodoAjuste metodo) {
  return metodo == MetodoAjuste::Lineal && !SoloOrdinario(r.tipo) ? r.lineal : r.ordinario;
}

CalculoAjuste CalcularAjuste(const EntradaAjuste& e) {
  const TipoDistribucion t = e.tipo;
  const int n = static_cast<int>(e.serie.size());
  if (n > kCapacidadAjuste) return Falla(FalloAjuste::Datos);

  // The three-parameter log-normal checks the values as read, before sorting.
  if (t == TipoDistribucion::LogNormal3)
    for (double v : e.serie)
      if (!(v > 0)) return Falla(FalloAjuste::NoPositivo);
  // Must come before sorting, since a NaN has no place in an order. For log-normal 3 a NaN has
  // already left as NoPositivo, because !(v > 0) holds for it.
  for (double v : e.serie)
    if (!std::isfinite(v)) return Falla(FalloAjuste::Datos);

  ResultadoAjuste r;
  r.tipo = t;
  r.nivel = e.nivel;
  r.metodo = SoloOrdinario(t) ? MetodoAjuste::Ordinario : e.metodo;
  r.n = n;
  r.ordenada.assign(n + 1, 0.0);
  for (int i = 0; i < n; ++i) r.ordenada[i + 1] = e.serie[i];
  // Sorting starts at element 1 so that the 0 at the origin stays in place.
  OrdenarSerie(std::span<double>(r.ordenada).subspan(1));

  // Log-normal 2 and log-Gumbel refuse a value <= 0 before anything else
  // (the smallest sorted value decides); log-Pearson and Gamma fail on it.
  if (n > 0 && !(r.ordenada[1] > 0)) {
    if (t == TipoDistribucion::LogNormal2 || t == TipoDistribucion::LogGumbel)
      return Falla(FalloAjuste::NoPositivo);
    if (t == TipoDistribucion::LogPearson3 || t == TipoDistribucion::Gamma2) return Falla(FalloAjuste::Datos);
  }
  if (n == 0) return Falla(FalloAjuste::Datos);

  Estimacion est;
  if (t == TipoDistribucion::LogNormal3) {
    const double xmin = r.ordenada[1], xmax = r.ordenada[n];
    // Median of the sorted values: n = 5 takes element 3, n = 4 the mean of elements 2 and 3.
    const double xmed = n % 2 == 1 ? r.ordenada[(n + 1) / 2] : (r.ordenada[n / 2] + r.ordenada[n / 2 + 1]) / 2.0;
    const auto xo = PosicionLogNormal3(xmin, xmax, xmed);
    // The smallest value lying above x0 is enough for every logarithm below to exist.
    if (!xo || !(xmin - *xo > 0)) return Falla(FalloAjuste::Datos);
    std::vector<double> w(n);
    for (int i = 0; i < n; ++i) w[i] = std::log(r.ordenada[i + 1] - *xo);
    const Momentos m = MomentosMuestrales(w);
    // This type uses the population deviation, unlike the sample one in Calcular; it becomes the
    // scale, so zero is refused.
    if (!m.media || !m.poblacional.desviacion || !(*m.poblacional.desviacion > 0)) return Falla(FalloAjuste::Datos);
    est.ordinario.x0 = *xo;
    est.ordinario.ubicacion = *m.media;
    est.ordinario.escala = *m.poblacional.desviacion;
    est.lineal = Parametros{};
  } else {
    // The fourth linear moment, which Calcular demands, needs at least four values.
    if (n < 4) return Falla(FalloAjuste::Datos);
    std::vector<double> w(r.ordenada.begin() + 1, r.ordenada.end());
    if (EsLogaritmica(t))
      for (double& v : w) v = std::log(v);
    // `w` is still in ascending order here, since the logarithm keeps it.
    const auto s = Calcular(w, ConLocalizacionGamma(t));
    if (!s) return Falla(FalloAjuste::Datos);
    std::optional<Estimacion> p;
    switch (t) {
      case TipoDistribucion::Normal:
      case TipoDistribucion::LogNormal2:
        p = EstimarNormal(*s);
        break;
      case TipoDistribucion::Gumbel:
      case TipoDistribucion::LogGumbel:
        p = EstimarGumbel(*s);
        break;
      case TipoDistribucion::Gamma2: {
        // Gamma 2 is estimated on the plain values, so the mean of their logarithms is computed
        // apart; the earlier check made them all positive.
        double suma = 0;
        for (double v : e.serie) suma += std::log(v);
        p = EstimarGamma2(*s, suma / n);
        break;
      }
      case TipoDistribucion::Gamma3:
      case TipoDistribucion::LogPearson3:
        p = EstimarGamma3(*s);
        break;
      case TipoDistribucion::LogNormal3:
        break;
    }
    if (!p) return Falla(FalloAjuste::Datos);
    est = *p;
  }

  // A three-parameter gamma set is no valid fit when a value lies below its
  // location (a negative reduced variable).
  if (ConLocalizacionGamma(t)) {
    // Each set is judged on its own, so one may be incorrect while the other stays usable.
    for (Parametros* p : {&est.ordinario, &est.lineal}) {
      if (p->incorrecto) continue;
      for (int i = 1; i <= n; ++i) {
        const double w = t == TipoDistribucion::LogPearson3 ? std::log(r.ordenada[i]) : r.ordenada[i];
        // With x0 = 10 and scale 2, a value of 8 gives -1 and marks the set. For log-Pearson 3 the
        // location is on the logarithmic scale, hence `w`.
        if ((w - p->x0) / p->escala < 0) {
          p->incorrecto = true;
          break;
        }
      }
    }
  }
  r.ordinario = est.ordinario;
  r.lineal = est.lineal;

  r.P.assign(n + 1, 0.0);
  r.Fo.assign(n + 1, 0.0);
  r.Fl.assign(n + 1, 0.0);
  r.Zo.assign(n + 1, 0.0);
  r.Zl.assign(n + 1, 0.0);
  r.delta.assign(n + 1, 0.0);
  // For n = 4 the positions are 0.2, 0.4, 0.6 and 0.8, so none reaches 1.
  for (int i = 1; i <= n; ++i) r.P[i] = static_cast<double>(i) / (n + 1);
  // A failure in either set fails the whole calculation, even if that set is not the one tested.
  if (!Probabilidades(t, r.ordinario, r.ordenada, r.Fo, r.Zo)) return Falla(FalloAjuste::Datos);
  if (!SoloOrdinario(t) && !Probabilidades(t, r.lineal, r.ordenada, r.Fl, r.Zl)) return Falla(FalloAjuste::Datos);

  const std::vector<double>& F = r.metodo == MetodoAjuste::Lineal ? r.Fl : r.Fo;
  for (int i = 1; i <= n; ++i) r.delta[i] = std::fabs(r.P[i] - F[i]);
  r.deltaMax = r.delta[1];
  for (int i = 2; i <= n; ++i)
    if (r.delta[i] >= r.deltaMax) r.deltaMax = r.delta[i];
  // For n = 25 at the 5% level this is 1.36 / 5 = 0.272.
  r.deltaTabular = CoeficienteKolmogorov(e.nivel) / std::sqrt(static_cast<double>(n));
  r.seleccionIncorrecta = ParametrosDe(r, r.metodo).incorrecto;
  // An incorrect set has F at 0, so its deltas are just P and mean nothing; the flag rules out a
  // fit whatever they are.
  r.ajusta = !r.seleccionIncorrecta && r.deltaMax < r.deltaTabular;
  return CalculoAjuste{FalloAjuste::Ninguno, std::move(r)};
}

std::string TextoVeredicto(const ResultadoAjuste& r, const TextosVeredicto& x) {
  if (r.seleccionIncorrecta)
    return r.metodo == MetodoAjuste::Lineal ? x.incorrectoLineal : x.incorrectoOrdinario;
  // The masks affect only the text: `ajusta` was decided on the full values, so both deltas may
  // print alike.
  const std::string D = FormatoMascara(r.deltaMax, x.mascaraDelta);
  const std::string L = FormatoMascara(r.deltaTabular, x.mascaraTabular);
  std::string s = "Como el delta teórico " + D;
  if (r.ajusta)
    s += ", es menor que el delta tabular " + L + ". Los datos se ajustan a la distribución " + x.nombre;
  else
    s += ", es mayor que el delta tabular " + L + ". Los datos no se ajustan a la distribución " + x.nombre;
  s += ", con un nivel de significación del";
  s += TextoNivel(r.nivel);
  return s;
}

}  // namespace pluvi
