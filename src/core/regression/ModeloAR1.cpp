/*
 * Fits a lag-one recurrence to a positive series, or to its base-10 logarithms, runs it on random
 * normal deviates and turns the results into display and report text. CalcularAR1 drives the
 * calculation: it checks its inputs, estimates the parameters, draws the deviates, generates the
 * series, undoes the logarithm and formats the figures. The stages signal failure with an empty
 * optional or an empty vector, which it turns into a notice. CargarSerieAR1 must run first to
 * obtain the series, and CuerpoReporteAR1 works from finished texts. The program's random source
 * keeps one engine shared by its callers.
 */
#include "core/regression/ModeloAR1.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>

#include "core/grid/TextoNumero.h"
#include "core/shell/ConvencionReporte.h"
#include "core/statistics/Estadistica.h"

namespace pluvi {

namespace {

// Redraws of u1 = 0 before the source is taken as broken.
constexpr int kMaximoRedibujos = 1000;

AvisoCalculo AvisoFalla() { return {"Ingresar datos adecuadamente ", "Mensaje de error", false}; }

// An empty span passes, so callers that need values must check the size separately.
bool Finitos(std::span<const double> v) {
  for (double x : v)
    if (!std::isfinite(x)) return false;
  return true;
}

// The six statistics of a series as the boxes show them; nothing when one of
// them has no value.
std::optional<EstadisticosTexto> TextosEstadisticos(const Momentos& m, Precision precisionMedia) {
  const auto& v = m.muestral;
  // This guard comes first because the lines below dereference the mean and the sample statistics.
  if (!m.media || !v.Completa()) return std::nullopt;
  return EstadisticosTexto{FormatoMascara(*m.media, "0.##00", precisionMedia),
                           FormatoMascara(*v.varianza, "0.0###"),
                           FormatoMascara(*v.desviacion, "0.##00"),
                           FormatoMascara(*v.coefVariacion, "0.##00"),
                           FormatoMascara(*v.asimetria, "0.##00"),
                           FormatoMascara(*v.curtosis, "0.##00")};
}

}  // namespace

FuenteUniforme FuenteDelPrograma() {
  // The engine is built on the first call and lives until the program ends. Sources returned later
  // draw on from the same sequence instead of reseeding.
  static auto generador = [] {
    const auto reloj = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::random_device dispositivo;
    std::seed_seq semilla{static_cast<std::uint32_t>(reloj), static_cast<std::uint32_t>(reloj >> 32),
                          dispositivo()};
    return std::make_shared<std::mt19937>(semilla);
  }();
  // The top 24 bits fit a float's significand, so the conversion is exact: the largest draw is
  // 16777215/16777216, still below 1.
  return [] {
    // 24 random bits: every float of [0, 1) on the 2^-24 lattice, never 1.
    return static_cast<float>((*generador)() >> 8) * (1.0f / 16777216.0f);
  };
}

std::vector<double> GenerarNormalEstandar(int m, const FuenteUniforme& fuente) {
  // The empty-source test matters because calling an empty std::function throws.
  if (m < 1 || m > kCapacidadAR1 || !fuente) return {};
  const float pi = static_cast<float>(4.0 * std::atan(1.0));
  const float dosPi = static_cast<float>(2.0 * static_cast<double>(pi));
  bool bien = true;
  // One pair of uniforms, u1 then u2: the radius and the angle.
  auto par = [&](double& r, float& theta) {
    float u1 = 0;
    int intentos = 0;
    do {
      u1 = fuente();
      // The cap stops a source stuck at 0 from looping forever; the cleared flag then ends the
      // loops in the enclosing function.
      if (++intentos > kMaximoRedibujos) {
        bien = false;
        r = 0;
        theta = 0;
        return;
      }
    } while (!(u1 > 0.0f && u1 <= 1.0f));
    const float u2 = fuente();
    // With u1 in (0, 1] the logarithm is at most 0, so the root is real. For u1 = 0.5 the radius
    // is about 1.177; for 2^-24, the smallest nonzero draw of the program's source, it is about
    // 5.77.
    r = std::sqrt(-2.0 * std::log(static_cast<double>(u1)));
    theta = dosPi * u2;
  };
  std::vector<double> z(static_cast<std::size_t>(m));
  // Pair i fills positions 2i-2 and 2i-1. For m = 5 the loop fills 0 to 3 and the odd branch below
  // fills 4.
  for (int i = 1; i <= m / 2 && bien; ++i) {
    double r;
    float theta;
    par(r, theta);
    z[static_cast<std::size_t>(2 * i - 2)] = r * std::cos(static_cast<double>(theta));
    z[static_cast<std::size_t>(2 * i - 1)] = r * std::sin(static_cast<double>(theta));
  }
  if (m % 2 == 1 && bien) {
    double r;
    float theta;
    par(r, theta);
    z[static_cast<std::size_t>(m - 1)] = r * std::cos(static_cast<double>(theta));
  }
  // A failed draw leaves zeros in the rest of the vector, so the whole result is dropped rather
  // than returned part filled.
  if (!bien || !Finitos(z)) return {};
  return z;
}

// Worked example: 1, 2, 3, 4 around 2.5 give s0 = 5 and s1 = 0.75 - 0.25 + 0.75 = 1.25. Then c0 =
// 1.25, c1 = 0.3125, ro1 = 0.25, se2 = (5/3)(1 - 0.0625) = 1.5625 and se = 1.25.
std::optional<ParametrosAR1> EstimarParametrosAR1(std::span<const double> v, double media) {
  const std::size_t n = v.size();
  if (n < 2 || !std::isfinite(media)) return std::nullopt;
  double s0 = 0, s1 = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double e = v[i] - media;
    s0 += e * e;
    if (i + 1 < n) s1 += e * (v[i + 1] - media);
  }
  ParametrosAR1 p;
  p.c0 = s0 / static_cast<double>(n);
  p.c1 = s1 / static_cast<double>(n);
  if (!std::isfinite(p.c0) || !std::isfinite(p.c1) || p.c0 <= 0) return std::nullopt;
  p.ro1 = static_cast<float>(p.c1 / p.c0);
  // The noise variance starts from the divisor n - 1, unlike c0 and c1, and uses ro1 after its
  // rounding to single precision.
  const double sv2 = s0 / static_cast<double>(n - 1);
  const double ro = p.ro1;
  p.se2 = static_cast<float>(sv2 * (1.0 - ro * ro));
  if (!std::isfinite(p.se2) || p.se2 < 0) return std::nullopt;
  p.se = std::sqrt(static_cast<double>(p.se2));
  return p;
}

std::optional<std::vector<double>> GenerarSerieAR1(double media, float ro1, double se, int N,
                                                    std::span<const double> z) {
  // N is bounded before the warm-up count is added, so the sum cannot overflow an int.
  if (N < 1 || N > kMaximoGeneradosAR1) return std::nullopt;
  const std::size_t total = static_cast<std::size_t>(N + kCalentamientoAR1);
  if (z.size() < total) return std::nullopt;
  std::vector<double> G;
  G.reserve(static_cast<std::size_t>(N));
  double w = 0;
  // With media 10, ro1 0.5 and se 2, a first deviate of -6 gives |10 - 12| = 2; a second of 1
  // gives 10 + 0.5(2 - 10) + 2 = 8.
  for (std::size_t t = 0; t < total; ++t) {
    // Every value, the first included, is folded before it feeds the next.
    w = t == 0 ? std::fabs(media + se * z[0])
               : std::fabs(media + static_cast<double>(ro1) * (w - media) + se * z[t]);
    if (t >= static_cast<std::size_t>(kCalentamientoAR1)) G.push_back(w);
  }
  // Checking the kept values also covers the warm-up, since a non-finite w makes each later one
  // non-finite.
  if (!Finitos(G)) return std::nullopt;
  return G;
}

SerieAR1 CargarSerieAR1(const std::vector<std::string>& celdas) {
  SerieAR1 s;
  if (static_cast<int>(celdas.size()) > kCapacidadAR1) {
    s.aviso = AvisoCapacidad(kCapacidadAR1);
    return s;
  }
  s.X.reserve(celdas.size());
  for (const auto& c : celdas) {
    // The test runs on the narrowed value, so a positive number too small for a float becomes 0
    // and is refused. The negated comparison also catches NaN.
    const float x = static_cast<float>(ValorCelda(c));
    // Also a value past the single-precision range (infinite) is refused.
    if (!(x > 0.0f) || !std::isfinite(x)) {
      // Values already read are discarded, so a refusal comes with an empty series.
      s.X.clear();
      s.aviso = AvisoCalculo{kTextoValoresPositivos, "", false};
      return s;
    }
    s.X.push_back(x);
  }
  return s;
}

ResultadoAR1 CalcularAR1(std::span<const float> X, std::string_view textoN, bool logaritmica,
                         const FuenteUniforme& fuente) {
  ResultadoAR1 r;
  const std::size_t n = X.size();
  if (n < 4) {
    r.aviso = AvisoCalculo{"Para el cálculo de los parámetros se requieren por lo menos cuatro datos",
                           "Error en número de datos", true};
    return r;
  }
  const std::optional<double> leido = LeerNumero(textoN);
  // Text that gives no number counts as 0 and so falls to the range refusal below.
  const double N = leido ? RedondearPar(*leido) : 0.0;
  if (!(N >= kMinimoGeneradosAR1 && N <= kMaximoGeneradosAR1)) {
    r.aviso = AvisoCalculo{"El número de datos a generar debe estar entre 4 y 2950",
                           "Error de ingreso de datos", false};
    return r;
  }
  r.N = static_cast<int>(N);
  bool iguales = true;
  for (float x : X)
    if (x != X[0]) iguales = false;
  // Equal values get their own message here. On logarithms, a rounded mean could otherwise leave
  // c0 slightly above 0 and let the fit go on.
  if (iguales) {
    r.aviso = AvisoCalculo{
        "Todos los valores de la serie histórica son iguales: no se puede ajustar el modelo AR(1)",
        "Error en los datos", true};
    return r;
  }

  // Statistics of X around its mean in single precision.
  const std::vector<double> x(X.begin(), X.end());
  double suma = 0;
  for (double v : x) suma += v;
  // This rounded mean serves both the historical statistics and, without logarithms, the model.
  const float media = static_cast<float>(suma / static_cast<double>(n));
  auto historicos = TextosEstadisticos(MomentosMuestrales(x, media), Precision::Simple);

  // The modelled series: X itself, or its decimal logarithms.
  std::vector<double> v = x;
  double mediaModelo = media;
  if (logaritmica) {
    double sumaL = 0;
    for (double& e : v) {
      e = std::log(e) / std::log(10.0);
      sumaL += e;
    }
    // The mean of the logarithms stays in double. The historical statistics above still describe X
    // itself.
    mediaModelo = sumaL / static_cast<double>(n);
  }
  const auto p = EstimarParametrosAR1(v, mediaModelo);
  const auto z = GenerarNormalEstandar(r.N + kCalentamientoAR1, fuente);
  // If drawing failed, z is empty and GenerarSerieAR1 refuses it for being too short.
  auto G = p ? GenerarSerieAR1(mediaModelo, p->ro1, p->se, r.N, z) : std::nullopt;
  if (!historicos || !p || !G) {
    r.aviso = AvisoFalla();
    return r;
  }
  // The powers are taken before the statistics, which therefore describe the series in the units
  // of X. A large exponent, such as 400, becomes infinite and is caught by the next check.
  if (logaritmica)
    for (double& g : *G) g = std::pow(10.0, g);
  auto generados = Finitos(*G) ? TextosEstadisticos(MomentosMuestrales(*G), Precision::Doble)
                               : std::nullopt;
  if (!generados) {
    r.aviso = AvisoFalla();
    return r;
  }
  // Texts and series are stored after the last refusal, so a notice never comes with partial
  // figures; r.N may already be set.
  r.historicos = *historicos;
  r.modelo = {FormatoMascara(p->c0, "0.###0"), FormatoMascara(p->c1, "0.###0"),
              FormatoMascara(p->ro1, "0.###0", Precision::Simple), FormatoMascara(p->se, "0.###0")};
  r.generados = *generados;
  r.serie = std::move(*G);
  r.textos.reserve(r.serie.size());
  for (double g : r.serie) r.textos.push_back(FormatoMascara(g, "0.###0"));
  return r;
}

namespace {

// The labels depend on the index order that TextosEstadisticos fills.
void Estadisticos(std::string& s, const EstadisticosTexto& e) {
  s += "Media =  " + e[0] + "\n";
  s += "Varianza = " + e[1] + "\n";
  s += "Desviación estandar =  " + e[2] + "\n";
  s += "Coeficiente de variación =  " + e[3] + "\n";
  s += "Sesgo =  " + e[4] + "\n";
  s += "Curtosis =  " + e[5] + "\n";
}

// The closing rule is left to the caller, which uses 45 dashes after the historical table and 50
// after the generated one.
void Tabla(std::string& s, const char* titulo, const FilasTexto& filas) {
  s += std::string(titulo) + "\n";
  s += ReglaGuiones(45) + "\n";
  s += " N°\t\t X\t\t\n";
  s += ReglaGuiones(45) + "\n";
  s += FilasDobleTab(filas);
}

}  // namespace

std::string CuerpoReporteAR1(const FilasTexto& historicos, const EstadisticosTexto& estadHistoricos,
                             const std::array<std::string, 4>& modelo, const FilasTexto& generados,
                             const EstadisticosTexto& estadGenerados) {
  std::string s;
  Tabla(s, "Serie de datos históricos X:", historicos);
  s += ReglaGuiones(45) + "\n\n\n";
  s += "Parámetros estadísticos muestrales:\n";
  s += ReglaGuiones(55) + "\n";
  Estadisticos(s, estadHistoricos);
  s += "\n\nParámetros del modelo autorregresivo AR(1):\n";
  s += ReglaGuiones(65) + "\n";
  s += "c0 = " + modelo[0] + "\n";
  s += "c1 = " + modelo[1] + "\n";
  s += "ro1 = " + modelo[2] + "\n";
  s += "Se = " + modelo[3] + "\n";
  s += "\n\n";
  Tabla(s, "Serie de datos generados:", generados);
  s += ReglaGuiones(50) + "\n\n\n";
  s += "Parámetros estadísticos serie generada:\n";
  s += ReglaGuiones(60) + "\n";
  Estadisticos(s, estadGenerados);
  s += "\n";
  return s;
}

}  // namespace pluvi
