/*
 * Turns a storm's pairs into running totals and interval intensities, in two passes. The first
 * pass checks the input and returns at the first refusal, before any series is filled. The second
 * accumulates and tracks the peak, and the calculation alone then formats those series as table
 * texts.
 */
#include "core/precipitation/Tormenta.h"

#include <cmath>

#include "core/grid/TextoNumero.h"

namespace pluvi {

ResultadoTormenta AnalizarTormenta(std::span<const double> tiempo, std::span<const double> lluvia,
                                   UsoTormenta uso) {
  ResultadoTormenta res;
  const bool calculo = uso == UsoTormenta::Calculo;
  // The shorter span sets the number of pairs; surplus values in the longer one are ignored.
  const std::size_t n = std::min(tiempo.size(), lluvia.size());
  if (n <= 1) {
    res.aviso = calculo ? AvisoCalculo{"Para el cálculo ingrese por lo menos dos pares de datos",
                                       "Error", false}
                        : AvisoCalculo{"Para graficar se requiere por lo menos dos puntos", "Error",
                                       true};
    return res;
  }
  const int capacidad = calculo ? kMaxParesTormenta : kCapacidadTormenta;
  if (n > static_cast<std::size_t>(capacidad)) {
    res.aviso = AvisoCapacidad(capacidad);
    return res;
  }
  for (std::size_t i = 0; i < n; ++i) {
    // Written as !(x > 0) so that a NaN time is refused too.
    if (!(tiempo[i] > 0) || !std::isfinite(tiempo[i]) || !std::isfinite(lluvia[i])) {
      res.aviso = AvisoCalculo{"El par " + std::to_string(i + 1) +
                                   " necesita un tiempo parcial mayor que 0 y una lluvia válida",
                               "Error", false};
      res.par = static_cast<int>(i) + 1;
      // Time takes precedence: when both values are bad, column 1 is named.
      res.columna = tiempo[i] > 0 && std::isfinite(tiempo[i]) ? 2 : 1;
      return res;
    }
    // A storm never takes rain back.
    if (lluvia[i] < 0) {
      res.aviso = AvisoCalculo{"La lluvia parcial del par " + std::to_string(i + 1) + " no puede ser negativa (" +
                                   TextoNumero(lluvia[i]) + " mm)",
                               "Error", false};
      res.par = static_cast<int>(i) + 1;
      res.columna = 2;
      return res;
    }
  }

  auto& a = res.analisis;
  double t = 0, p = 0;
  float maximo = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // Rainfall per 60 units of time: 5 in 10 gives 30.
    const double I = 60.0 * lluvia[i] / tiempo[i];
    t += tiempo[i];
    p += lluvia[i];
    // Finite inputs can still overflow in the quotient or the sums; the reset drops the pairs
    // already accumulated.
    if (!std::isfinite(I) || !std::isfinite(t) || !std::isfinite(p)) {
      res = ResultadoTormenta{};
      res.aviso = AvisoCalculo{"Los valores de la tormenta son demasiado grandes", "Error", false};
      return res;
    }
    a.tiempoAcum.push_back(t);
    a.lluviaAcum.push_back(p);
    a.intensidad.push_back(I);
    // Starting from 0, a storm without rain never enters here and leaves imax unset.
    if (I > maximo) {
      maximo = static_cast<float>(I);
      a.imax = maximo;
      a.duracion = static_cast<float>(tiempo[i]);
    }
  }
  if (!calculo) return res;

  for (std::size_t i = 0; i < n; ++i)
    res.filas.push_back({std::to_string(i + 1), TextoNumero(tiempo[i]), TextoNumero(a.tiempoAcum[i]),
                         TextoNumero(lluvia[i]), TextoNumero(a.lluviaAcum[i]),
                         FormatoMascara(a.intensidad[i], "0.0#")});
  // With no maximum the intensity is shown as a formatted 0, but the duration stays empty.
  res.imax = FormatoMascara(a.imax.value_or(0.0f), "0.0#", Precision::Simple);
  res.duracion = a.imax ? TextoNumero(a.duracion, Precision::Simple) : "";
  return res;
}

}  // namespace pluvi
