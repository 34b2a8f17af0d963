/*
 * Derives sunset angle, longest sunshine and extraterrestrial radiation from a latitude and a
 * month. LeerLatitudMes reads the inputs and its result goes to CalcularRadiacion, which checks
 * the month, calls RadiacionExtraterrestre and turns a missing result into a latitude refusal.
 */
#include "core/evapotranspiration/Radiacion.h"

#include <cmath>

#include "core/grid/TextoNumero.h"
#include "core/shell/ConvencionReporte.h"

namespace pluvi {

std::optional<int> CalcularNmes(std::string_view texto) {
  for (int m = 0; m < 12; ++m)
    if (texto == kNombresMes[m]) return m + 1;
  return std::nullopt;
}

double LatitudRadianes(double grados, std::string_view hemisferio) {
  const double pi = 4 * std::atan(1.0);
  const double phi = grados * pi / 180;
  return hemisferio == "S" ? -phi : phi;
}

std::optional<Radiacion> RadiacionExtraterrestre(double phi, int mes) {
  if (mes < 1 || mes > 12 || !std::isfinite(phi)) return std::nullopt;
  const double d = kTablaDeclinacion[mes - 1];
  const double rho2 = kTablaDistanciaSolar[mes - 1];
  const double x = -std::tan(phi) * std::tan(d);
  // The sun must rise and set: |x| < 1.
  if (!std::isfinite(x) || !(std::fabs(x) < 1)) return std::nullopt;
  Radiacion r;
  // This is the arccosine of x written with arctangents; |x| < 1 keeps the root above zero. At the
  // equator x is 0, so ws is π/2 and N is 12 hours.
  r.ws = std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
  const double pi = 4 * std::atan(1.0);
  r.N = 24 * r.ws / pi;
  const double raCal = 916.732 * (r.ws * std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::sin(r.ws)) / rho2;
  r.Ra = raCal / 58.98757;
  if (!std::isfinite(r.Ra) || !std::isfinite(r.N)) return std::nullopt;
  return r;
}

AvisoCalculo AvisoCaja(const char* texto) { return {texto, "Mensaje de error", false}; }

LatitudMes LeerLatitudMes(const std::string& latitud, const std::string& hemisferio, const std::string& mes,
                          int mesPrevio) {
  LatitudMes r;
  const auto g = latitud.empty() ? std::nullopt : LeerNumero(latitud);
  // No place lies beyond the poles.
  if (!g || !(std::fabs(*g) <= 90)) {
    r.aviso = AvisoCaja(kMensajeLatitud);
    r.foco = "txtLatitud";
    return r;
  }
  r.latitud = LatitudRadianes(*g, hemisferio);
  // An unrecognised month is not refused here. It falls back to mesPrevio, and if that is 0
  // CalcularRadiacion refuses it later.
  r.mes = CalcularNmes(mes).value_or(mesPrevio);
  return r;
}

RadiacionCalculada CalcularRadiacion(const LatitudMes& lm) {
  RadiacionCalculada c;
  if (lm.mes < 1 || lm.mes > 12) {
    c.aviso = AvisoCaja(kMensajeMes);
    c.foco = "cobMes";
    return c;
  }
  const auto r = RadiacionExtraterrestre(lm.latitud, lm.mes);
  if (!r) {
    c.aviso = AvisoCaja(kMensajeLatitud);
    c.foco = "txtLatitud";
    return c;
  }
  c.r = *r;
  return c;
}

std::string SeccionReporte(const std::string& titulo) {
  const std::string regla = ReglaGuiones(35) + "\n";
  return regla + titulo + "\n" + regla;
}

}  // namespace pluvi
