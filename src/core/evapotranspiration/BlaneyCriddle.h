#pragma once
// The FAO-modified Blaney-Criddle method: climate classes, the 27 pairs of
// coefficients a and b, the crop list, the checks of the screen's inputs in
// their order and the monthly computation with its result rows and report.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/comun/SeriePantalla.h"
#include "core/evapotranspiration/Thornthwaite.h"

namespace pluvi {

enum class ClaseClimatica { Baja = 0, Media = 1, Alta = 2 };

struct ParAB {
  float a, b;
};
ParAB CoeficientesAB(ClaseClimatica insolacion, ClaseClimatica humedad, ClaseClimatica viento);

// Measured values to classes; the bounds belong to "media".
ClaseClimatica ClaseHumedad(double rhmin);      // 20 .. 50 %
ClaseClimatica ClaseViento(double viento);      // 7.2 .. 18 km/h
ClaseClimatica ClaseInsolacion(double nN);      // 0.6 .. 0.8

// Items of the three class lists with the class each gives.
struct ItemClase {
  const char* texto;
  ClaseClimatica clase;
};
const std::vector<ItemClase>& ItemsInsolacion();
const std::vector<ItemClase>& ItemsHumedad();
const std::vector<ItemClase>& ItemsViento();

// The crop list: each item's Kc is the one its text shows.
struct CultivoKc {
  const char* texto;
  double kc;
};
const std::vector<CultivoKc>& CultivosBlaneyCriddle();

// Screen inputs past the latitude and the grid: list positions (-1: none
// chosen) and box texts.
struct EntradaBlaneyCriddle {
  bool climaEstimado = true;
  int insolacion = -1, humedad = -1, viento = -1;
  std::string n, rhmin, velocidad;
  bool kcDeLista = true;
  int cultivo = -1;
  std::string kc;
};

struct ResultadoBlaneyCriddle {
  std::optional<AvisoCalculo> aviso;
  std::string foco;  // control that takes the focus after the refusal
  // Rows 1..12 of the result grid: month, T, p, ETo, daily ETr, monthly ETr.
  std::array<std::array<std::string, 6>, 12> filas;
  std::array<double, 12> diaria{};
};

// The month values p and N come from the latitude rows; `datos` from the
// grid (already accepted: 12 rows).
ResultadoBlaneyCriddle CalcularBlaneyCriddle(const DatosMensuales& datos, const ValoresMes& p,
                                             const ValoresMes& N, const EntradaBlaneyCriddle& e);

// The report body after the common opening. `clima` and `kc` are the lines
// of the climate and Kc sections as the screen shows them.
struct TextosReporteBlaneyCriddle {
  std::string latitud, hemisferio;
  bool climaEstimado = true;
  std::string tituloClima, insolacion, humedad, viento;  // list or box texts
  bool kcDeLista = true;
  std::string tituloKc, kc;
};
std::string CuerpoReporteBlaneyCriddle(const FilasTexto& datos, const TextosReporteBlaneyCriddle& t,
                                       const FilasTexto& resultados);

}  // namespace pluvi
