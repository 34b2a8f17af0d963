// The statistics of a series: moments, linear moments, frequency classes and
// the screens' tables built on them.
#include <algorithm>

#include "Comun.h"
#include "core/statistics/Estadistica.h"
#include "core/statistics/PantallasParametros.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* d, std::size_t n) {
  fuzz::Entrada e(d, n);
  std::vector<double> x = e.Serie(3000);
  (void)pluvi::MomentosMuestrales(x);
  // The linear moments and the classes get this ascending copy; x keeps the input's order for the
  // screens' tables.
  std::vector<double> y = x;
  std::sort(y.begin(), y.end());
  (void)pluvi::MomentosLineales(y);
  if (auto c = pluvi::ClasesFrecuencia(y)) {
    // The class counts must add up to the series' length, so a value dropped or counted twice
    // stops the run.
    int total = 0;
    for (int f : c->Fab) total += f;
    fuzz::Comprobar(total == static_cast<int>(y.size()), "las clases no cuentan todos los valores");
  }
  // The tables run on at most 1500 values; longer series, up to 3000, go only through the
  // calculations above.
  if (x.size() <= 1500) {
    for (const auto& f : pluvi::CalcularParamEsta(x).filas)
      for (const auto& t : f) fuzz::SinNoNumeros(t);
    const auto g = pluvi::CalcularParEstAgru(x);
    for (const auto& f : g.clases)
      for (const auto& t : f) fuzz::SinNoNumeros(t);
    for (const auto& f : pluvi::CalcularDistriFre(x).filas)
      for (const auto& t : f) fuzz::SinNoNumeros(t);
  }
  return 0;
}
