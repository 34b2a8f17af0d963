#pragma once
// Bell's criterion: rainfalls and intensities of short durations and return
// periods from the 60-minute rainfall of return period 10 years, and the fit
// of Imáx = K·T^m·D^n to the 42 points.
#include <array>
#include <optional>
#include <string>

#include "core/comun/SeriePantalla.h"
#include "core/precipitation/AjusteIDT.h"

namespace pluvi {

inline constexpr std::array<int, 7> kPeriodosBell = {100, 50, 25, 10, 5, 3, 2};
inline constexpr std::array<int, 6> kDuracionesBell = {5, 10, 20, 30, 60, 120};

// P60,10 from P24,10 as the screen shows it (mask "0.###0"); nothing when it
// has no finite value.
std::optional<std::string> TextoP6010(double P24_10);
// The refusal of a 24-hour rainfall no storm gives (a negative one), naming
// it; nothing for a usable value.
std::optional<AvisoCalculo> RevisarP2410(double P24_10);

// Bell's rainfall (0.54·D^0.25 − 0.50)·(0.21·ln T + 0.52)·P60,10.
double LluviaBell(double P60_10, double T, double D);

struct ResultadoBell {
  std::optional<AvisoCalculo> aviso;
  FilasTexto lluvia;      // 7 rows: T, then P(T, D) through "0.#0"
  FilasTexto intensidad;  // 7 rows: T, then I(T, D) through "0.#0"
  AjusteIDT ajuste;
  std::array<std::string, 4> filaEcuacion;  // through "0.##00"
};

// The value is taken as the box shows it, held in single precision. A value
// that is not above 0 gives the screen's data failure.
ResultadoBell CalcularBell(float P60_10);

}  // namespace pluvi
