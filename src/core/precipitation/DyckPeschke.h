#pragma once
// Maximum intensities from annual maximum 24-hour rainfalls by the
// Dyck-Peschke (Grobe) criterion: the rainfall of shorter durations, the
// intensities per year, their ranking with return periods and the fit of
// Imáx = K·T^m·D^n to the ranked intensities. The intensity screen, the
// maximum-flow screens and the Bell screen share it.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/comun/SeriePantalla.h"
#include "core/precipitation/AjusteIDT.h"

namespace pluvi {

// Rainfall of duration D min from a 24-hour maximum P24: P24·(D/1440)^0.25.
double CalcularPDyckPeschke(double P24, double D);

using DuracionesDyckPeschke = std::array<int, 6>;
// The durations of the intensity screen and of the maximum-flow screens.
inline constexpr DuracionesDyckPeschke kDuracionesDyckPeschke = {20, 30, 60, 120, 180, 240};
inline constexpr DuracionesDyckPeschke kDuracionesDyckPeschkeCaudal = {15, 30, 60, 120, 180, 240};

// The numbers of the analysis, one row per year (rainfall, intensity) or per
// rank (sorted intensities, return period); columns in the durations' order.
struct AnalisisDyckPeschke {
  std::vector<std::array<double, 6>> lluvia;
  std::vector<std::array<double, 6>> intensidad;
  std::vector<std::array<double, 6>> ordenadas;  // each column sorted on its own, descending
  std::vector<double> periodos;                  // (Y + 1) / r
  // The 6·Y trios, duration by duration, rank by rank.
  std::vector<double> T, D, I;
};

// Nothing when a rainfall is not above 0 or not finite.
std::optional<AnalisisDyckPeschke> AnalizarDyckPeschke(std::span<const double> P24,
                                                       const DuracionesDyckPeschke& duraciones);

// The failure message of the intensity screens' calculations.
inline constexpr const char* kTextoDatosInadecuados = "Ingresar datos adecuadamente ";
AvisoCalculo AvisoDatosInadecuados();
// The refusal of a system with no single solution (the program's title).
AvisoCalculo AvisoInfinitasSoluciones();
// The refusal that matches a failed fit.
AvisoCalculo AvisoFalloIDT(FalloIDT fallo);

// Most years the intensity screen's result grids hold.
inline constexpr int kMaxAniosDyckPeschke = 499;

// Everything "Calc&ular" of the Dyck-Peschke intensity screen shows, or its
// refusal with nothing to show.
struct ResultadoDyckPeschke {
  std::optional<AvisoCalculo> aviso;
  FilasTexto lluvia;     // P24, then P_D through "0.#0"
  FilasTexto intensidad; // " i", then I_D through "0.#0"
  FilasTexto ordenada;   // T, then the sorted I_D, all through "0.#0"
  AjusteIDT ajuste;      // equation text through "0.##00"
  std::array<std::string, 4> filaEcuacion;  // equation, R, R², Se
};

ResultadoDyckPeschke CalcularDyckPeschkeImax(std::span<const double> P24);

// Row 1 of an equation grid: the equation text, then R, R² and Se through
// the mask.
std::array<std::string, 4> FilaEcuacionIDT(const AjusteIDT& a, std::string_view mascara);

}  // namespace pluvi
