/*
 * Computes peak flows by two formulas, along with the concentration time and design rainfall
 * intensity that go with them. The plain formulas return an empty optional when the result is not
 * a finite number. The two longer calculations fit an intensity equation, evaluate it at the
 * design return period and duration, and pass the value through RevisarIntensidadDiseno before
 * accepting it; one starts from given trios, the other derives them from P24 first. Their failures
 * come back inside the result, as a code or a notice.
 */
#include "core/maxflows/CaudalMaximo.h"

#include <cmath>

#include "core/grid/TextoNumero.h"
#include "core/precipitation/AjusteIDT.h"
#include "core/precipitation/DyckPeschke.h"

namespace pluvi {

namespace {

std::optional<double> Finito(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

// With L = 1000 and H = 10 the quotient is 1e8 and the result about 23.4. The values are widened
// to double before cubing, to keep precision.
std::optional<double> TiempoConcentracion(float L, float H) {
  if (H == 0) return std::nullopt;
  const double l = L, h = H;
  const double cociente = l * l * l / h;
  // A negative base with a fractional exponent gives NaN. The negated test also stops a quotient
  // that is already NaN.
  if (!(cociente >= 0)) return std::nullopt;
  return Finito(0.0195 * std::pow(cociente, 0.385));
}

std::optional<double> IntensidadProvincia(Provincia p, double D, float T) {
  const double t = T;
  if (!(D > 0) || !(t > 0)) return std::nullopt;
  for (const auto& c : kCurvasProvincia) {
    if (c.provincia != p) continue;
    const double lnD = std::log(D);
    // The log-log form takes the logarithm of ln D, so it needs D above 1, not just above 0.
    if (c.logLog && !(lnD > 0)) return std::nullopt;
    const double x = c.logLog ? std::log(lnD) : lnD;
    // With T = 1 the first term vanishes and C - E ln D remains. The result can be zero or
    // negative; rejecting that is left to RevisarIntensidadDiseno.
    return Finito((c.A - c.B * x) * std::log(t) + (c.C - c.E * lnD));
  }
  return std::nullopt;
}

std::optional<double> CaudalRacional(double C, double I, double A) { return Finito(C * I * A / 360.0); }

std::optional<double> CaudalMacMath(double C, double I, double A, double S) {
  // Negative values have no real fractional power; zero is accepted and gives a flow of 0.
  if (A < 0 || S < 0) return std::nullopt;
  return Finito(0.0091 * C * I * std::pow(A, 4.0 / 5.0) * std::pow(S, 1.0 / 5.0));
}

std::optional<std::string> TextoCaudal(MetodoCaudal metodo, double C, double I, double A, double S) {
  const auto q = metodo == MetodoCaudal::Racional ? CaudalRacional(C, I, A) : CaudalMacMath(C, I, A, S);
  if (!q) return std::nullopt;
  // The mask ends in 0 at the third decimal, so three decimals are always written: 1.5 gives
  // "1.500".
  return FormatoMascara(*q, "0.##0");
}

// An empty result means the intensity is accepted.
std::optional<AvisoCalculo> RevisarIntensidadDiseno(double I, double D, float T) {
  // Below 0.005 the box would show 0.
  if (std::isfinite(I) && I >= 0.005) return std::nullopt;
  // 0.004 gets the first reason; zero, negative and non-finite values get the second.
  const char* motivo = std::isfinite(I) && I > 0
                           ? "la intensidad que da está por debajo de lo que la pantalla puede mostrar (0.005 mm/hr)"
                           : "la intensidad que da no es positiva";
  // T is written as a single so that its 7 digits hide the float's tail: 0.1f reads 0.1.
  return AvisoCalculo{"La curva de intensidad no alcanza una duración de " + FormatoMascara(D, "0.#0") +
                          " min con T = " + TextoNumero(T, Precision::Simple) + " años: " + motivo +
                          ". Usar una duración menor o una curva válida para esa duración",
                      "Error", false};
}

// The checks run in a fixed order and the first failure decides the box and the notice; no notice
// means the data are accepted.
RevisionCaudal RevisarDatosCaudal(MetodoCaudal metodo, double C, double I, double A, double S) {
  RevisionCaudal r;
  auto rechazo = [&r](CajaCaudal caja, const std::string& texto) {
    r.caja = caja;
    r.aviso = AvisoCalculo{texto, "Error por dato inadecuado", false};
    return r;
  };
  // Written as negated conditions so that NaN, which fails every comparison, is rejected too.
  if (!(C > 0 && C <= 1))
    return rechazo(CajaCaudal::Coeficiente, "Ingresar un valor adecuado para C (" + TextoNumero(C) +
                                                "): el coeficiente de escorrentía es mayor que 0 y no mayor que 1");
  if (!(A > 0))
    return rechazo(CajaCaudal::Area,
                   "Ingresar un valor adecuado para el área (" + TextoNumero(A) + "): debe ser mayor que 0");
  if (!(I > 0) || !std::isfinite(I))
    return rechazo(CajaCaudal::Intensidad,
                   "Ingresar un valor adecuado para la Imáx (" + TextoNumero(I) + "): debe ser mayor que 0");
  // A slope of 0 is allowed, and the rational method does not look at S.
  if (metodo == MetodoCaudal::MacMath && !(S >= 0))
    return rechazo(CajaCaudal::Pendiente,
                   "Ingresar un valor adecuado para la pendiente (" + TextoNumero(S) + "): no puede ser negativa");
  return r;
}

IntensidadRegistros CalcularIntensidadRegistros(std::span<const double> T,
                                                std::span<const double> D,
                                                std::span<const double> I, float Tdiseno,
                                                double Ddiseno) {
  IntensidadRegistros r;
  if (T.size() > static_cast<std::size_t>(kCapacidadTrios)) {
    r.fallo = FalloIntensidad::Capacidad;
    return r;
  }
  if (T.size() < 4) {
    r.fallo = FalloIntensidad::PocosTrios;
    return r;
  }
  const auto fit = AjustarEcuacionIDT(T, D, I, "#####0.##00");
  if (!fit.ajuste) {
    // Only the infinite-solutions case keeps its own code; other fit failures are reported as
    // arithmetic ones.
    r.fallo = fit.fallo == FalloIDT::InfinitasSoluciones ? FalloIntensidad::InfinitasSoluciones
                                                         : FalloIntensidad::Aritmetica;
    return r;
  }
  const auto v = IntensidadIDT(fit.ajuste->ecuacion, Tdiseno, Ddiseno);
  if (!v) {
    r.fallo = FalloIntensidad::Aritmetica;
    return r;
  }
  if (auto a = RevisarIntensidadDiseno(*v, Ddiseno, Tdiseno)) {
    r.fallo = FalloIntensidad::FueraDeCurva;
    r.aviso = std::move(a);
    return r;
  }
  // Filled only after every check has passed, so a failed result carries no intensity or equation.
  r.intensidad = *v;
  r.ecuacion = fit.ajuste->texto;
  return r;
}

IntensidadDyckPeschke CalcularIntensidadDyckPeschke(std::span<const double> P24, float Tdiseno,
                                                    double Ddiseno) {
  IntensidadDyckPeschke r;
  const std::size_t Y = P24.size();
  // One year gives six trios of one return period: no meaningful fit.
  if (Y < 2) {
    r.aviso = AvisoInfinitasSoluciones();
    return r;
  }
  if (Y > static_cast<std::size_t>(kMaxAniosCaudal)) {
    r.aviso = AvisoCapacidad(kMaxAniosCaudal);
    return r;
  }
  const auto a = AnalizarDyckPeschke(P24, kDuracionesDyckPeschkeCaudal);
  if (!a) {
    r.aviso = AvisoDatosInadecuados();
    return r;
  }
  FilasTexto filas;
  for (std::size_t i = 0; i < Y; ++i) {
    std::vector<std::string> f{FormatoMascara(a->periodos[i], kMascaraTablaIDT)};
    for (double v : a->ordenadas[i]) f.push_back(FormatoMascara(v, kMascaraTablaIDT));
    filas.push_back(std::move(f));
  }
  // Stored before the fit, so the table is still returned when the fit fails.
  r.ordenada = std::move(filas);
  constexpr std::string_view kMascaraAjuste = "0.##00";
  const auto fit = AjustarEcuacionIDT(a->T, a->D, a->I, kMascaraAjuste);
  if (!fit.ajuste) {
    r.aviso = AvisoFalloIDT(fit.fallo);
    return r;
  }
  const auto texto = TextoIntensidadDiseno(fit.ajuste->ecuacion, Tdiseno, Ddiseno);
  if (!texto) {
    r.aviso = AvisoDatosInadecuados();
    return r;
  }
  // The dereference relies on TextoIntensidadDiseno having just succeeded for the same equation,
  // period and duration.
  if (auto aviso = RevisarIntensidadDiseno(*IntensidadIDT(fit.ajuste->ecuacion, Tdiseno, Ddiseno), Ddiseno,
                                           Tdiseno)) {
    // The reset drops the table stored above, and must come before the notice and the flag or it
    // would erase them.
    r = IntensidadDyckPeschke{};
    r.aviso = std::move(aviso);
    r.fueraDeCurva = true;
    return r;
  }
  r.intensidad = *texto;
  r.filaEcuacion = FilaEcuacionIDT(*fit.ajuste, kMascaraAjuste);
  return r;
}

}  // namespace pluvi
