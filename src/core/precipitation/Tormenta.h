#pragma once
// Analysis of one recorded storm given as (partial time, partial rainfall)
// pairs: cumulative time and rainfall, the intensity of each interval and the
// maximum intensity with the partial time of its interval.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/comun/SeriePantalla.h"

namespace pluvi {

// Pairs the result table can show, and pairs the graphs can draw.
inline constexpr int kMaxParesTormenta = 198;
inline constexpr int kCapacidadTormenta = 1500;

struct AnalisisTormenta {
  std::vector<double> tiempoAcum, lluviaAcum, intensidad;  // one per pair
  // The largest positive intensity, kept in single precision as the screen
  // shows it, and the partial time of its interval; none when no interval
  // has rainfall.
  std::optional<float> imax;
  float duracion = 0;
};

enum class UsoTormenta { Calculo, Grafico };

struct ResultadoTormenta {
  std::optional<AvisoCalculo> aviso;
  int par = 0, columna = 0;  // the cell a refusal names (pair from 1; 1 time, 2 rainfall); 0: none
  AnalisisTormenta analisis;
  FilasTexto filas;     // N°, T parcial, T acum., P parcial, P acum., I
  std::string imax;     // "0.0#"
  std::string duracion; // plain number text; empty with no maximum
};

// Refuses fewer than two pairs, more pairs than the use allows, a partial
// time that is not above 0 and a negative partial rainfall (naming the pair). The table texts are
// only built for the calculation.
ResultadoTormenta AnalizarTormenta(std::span<const double> tiempo, std::span<const double> lluvia,
                                   UsoTormenta uso);

}  // namespace pluvi
