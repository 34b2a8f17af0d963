#pragma once
// Extraterrestrial radiation and maximum sunshine hours of a latitude and a
// month, shared by the Penman and Hargreaves screens, with the reading of
// their latitude and month inputs.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/comun/SeriePantalla.h"

namespace pluvi {

// Solar declination (radians) and squared relative Earth-Sun distance of
// each month, January first. In mid-March the sun still stands south of the
// equator, so March's declination is negative (September's is positive).
inline constexpr std::array<float, 12> kTablaDeclinacion{-0.3656f, -0.2365f, -0.04682f, 0.1607f, 0.3247f, 0.4017f,
                                                         0.3699f,  0.236f,   0.03995f, -0.1669f, -0.3291f, -0.4021f};
inline constexpr std::array<float, 12> kTablaDistanciaSolar{0.97104f, 0.98136f, 0.99653f, 1.01313f,
                                                            1.02625f, 1.03241f, 1.02987f, 1.01916f,
                                                            1.00347f, 0.98693f, 0.97369f, 0.96812f};

// The month names of the month list, January first.
inline constexpr std::array<const char*, 12> kNombresMes{"Enero", "Febrero", "Marzo",     "Abril",   "Mayo",      "Junio",
                                                         "Julio", "Agosto",  "Setiembre", "Octubre", "Noviembre", "Diciembre"};

// The month a text names exactly (1..12), or nothing.
std::optional<int> CalcularNmes(std::string_view texto);

// Latitude in radians from the typed degrees and the hemisphere text: only
// "S" exactly makes it south.
double LatitudRadianes(double grados, std::string_view hemisferio);

struct Radiacion {
  double ws = 0;  // sunset hour angle, radians
  double N = 0;   // maximum sunshine, hours per day
  double Ra = 0;  // extraterrestrial radiation, mm per day
};
// Nothing for a month outside 1..12 or where the sun does not both rise and
// set that month (polar day or night).
std::optional<Radiacion> RadiacionExtraterrestre(double latitud, int mes);

// Refusals shared by both screens.
AvisoCalculo AvisoCaja(const char* texto);  // "Mensaje de error", information icon
inline constexpr const char* kMensajeLatitud = "Ingresar un valor adecuado para la latitud";
inline constexpr const char* kMensajeMes = "Seleccionar un mes de la lista";

// The latitude and month step of both screens: the latitude box must not be
// empty and must hold a number of at most 90 degrees; the month text sets the month when it names
// one, otherwise the month of the previous calculation (`mesPrevio`, 0 for
// none) stays. Refuses with the box's message and its focus target.
struct LatitudMes {
  std::optional<AvisoCalculo> aviso;
  std::string foco;
  double latitud = 0;
  int mes = 0;
};
LatitudMes LeerLatitudMes(const std::string& latitud, const std::string& hemisferio, const std::string& mes,
                          int mesPrevio);
// Radiation for an accepted latitude and month, or the refusal of a latitude
// beyond the polar limit or of no month.
struct RadiacionCalculada {
  std::optional<AvisoCalculo> aviso;
  std::string foco;
  Radiacion r;
};
RadiacionCalculada CalcularRadiacion(const LatitudMes& lm);

// A section heading of the two reports: the title between rules of 35 "-".
std::string SeccionReporte(const std::string& titulo);

}  // namespace pluvi
