#pragma once
// The eight fitted distributions: their parameter estimates by ordinary and
// by linear moments, their distribution functions and inverses, and the four
// design calculators (value for a return period, return period of a value,
// probabilities of non-exceedance and exceedance). No state, no messages.
#include <optional>

namespace pluvi {

enum class TipoDistribucion { Normal, LogNormal2, LogNormal3, Gamma2, Gamma3, LogPearson3, Gumbel, LogGumbel };
enum class MetodoAjuste { Ordinario, Lineal };

// One parameter set. Which fields a distribution uses:
//   Normal          ubicacion = Xm, escala = S
//   LogNormal2      ubicacion = µy, escala = Sy (of ln x)
//   LogNormal3      x0 = xo, ubicacion = µy, escala = Sy (of ln(x − xo))
//   Gamma2          forma = γ, escala = β
//   Gamma3          x0, forma = γ, escala = β
//   LogPearson3     x0, forma = γ, escala = β (of ln x)
//   Gumbel          ubicacion = µ, escala = α
//   LogGumbel       ubicacion = µ, escala = α (of ln x)
struct Parametros {
  double x0 = 0;
  double ubicacion = 0;
  double escala = 0;
  double forma = 0;
  bool incorrecto = false;  // the set is no valid fit of the series
};

struct Estimacion {
  Parametros ordinario;
  Parametros lineal;
};

// Statistics of a sorted series (or of its logarithms) that the estimates use.
struct Estadisticos {
  double media = 0;
  double desv = 0;        // sample standard deviation (divisor n − 1)
  double asimetria = 0;   // sample skewness coefficient
  double l1 = 0, l2 = 0, l3 = 0;
};

// Each estimate returns nullopt where the series admits no fit (a zero scale,
// a zero skewness, a shape or scale that is not a finite number...).
std::optional<Estimacion> EstimarNormal(const Estadisticos& e);   // also LogNormal2 on ln x
std::optional<Estimacion> EstimarGumbel(const Estadisticos& e);   // also LogGumbel on ln x
// Greenwood-Durand shape for ordinary moments; `mediaLn` the mean of ln x.
std::optional<Estimacion> EstimarGamma2(const Estadisticos& e, double mediaLn);
// Pearson type III; also LogPearson3 on ln x. A negative skewness marks the
// ordinary set incorrect; l2 <= 0 or |τ3| >= 1 gives a zeroed, incorrect
// linear set. Whether the series lies above x0 is checked by the caller.
std::optional<Estimacion> EstimarGamma3(const Estadisticos& e);
// Lower bound of the three-parameter log-normal from the smallest, largest
// and median value; nullopt when xmin + xmax − 2·xmed <= 0.
std::optional<double> PosicionLogNormal3(double xmin, double xmax, double xmed);

// The standardised or reduced variable of a value (z, w or y) and the fitted
// non-exceedance probability; nullopt outside the distribution's domain.
std::optional<double> VariableReducida(TipoDistribucion t, const Parametros& p, double x);
std::optional<double> FuncionDistribucion(TipoDistribucion t, const Parametros& p, double x);

// Why a calculator gives no value.
enum class Rechazo {
  Ninguno,
  FueraDominio,      // T <= 1, F of 0 or 1 where it has no answer, q <= 0 on a log scale...
  Incorrecto,        // the selected parameter set is not a valid fit
  VariableNegativa,  // reduced variable y < 0 (Gamma3, LogPearson3)
  MenorQueXo,        // q <= xo (LogNormal3)
  NoConverge,        // the inverse gamma did not converge
};

struct Respuesta {
  double valor = 0;
  Rechazo rechazo = Rechazo::Ninguno;
  explicit operator bool() const { return rechazo == Rechazo::Ninguno; }
};

Respuesta CaudalDiseno(TipoDistribucion t, const Parametros& p, double T);       // Q=f(T)
Respuesta PeriodoRetorno(TipoDistribucion t, const Parametros& p, double q);     // T=f(Q)
Respuesta ProbNoExcedencia(TipoDistribucion t, const Parametros& p, double q);   // 100·F
Respuesta ProbExcedencia(TipoDistribucion t, const Parametros& p, double q);     // 100·(1 − F)

// Euler's constant as the Gumbel estimates use it.
inline constexpr double kEuler = 0.5772156649;

}  // namespace pluvi
