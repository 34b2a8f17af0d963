#include "core/comun/MarcasEje.h"

#include <algorithm>
#include <cmath>

namespace pluvi {
namespace {
// Numbers from this size on are written in exponent form.
constexpr double kMaxSinExponente = 1e15;
constexpr int kMaxDecimalesMarca = 6;
}  // namespace

double NumeroRedondo(double x, bool arriba) {
  const double z = std::pow(10.0, std::floor(std::log10(x)));
  const double q = x / z;
  if (arriba) return (q <= 1.0 ? 1.0 : q <= 2.0 ? 2.0 : q <= 5.0 ? 5.0 : 10.0) * z;
  return (q < 1.5 ? 1.0 : q < 3.0 ? 2.0 : q < 7.0 ? 5.0 : 10.0) * z;
}

MarcasEje MarcasRedondas(double min, double max, int pedidas) {
  if (!(max > min) || pedidas < 2) return {min, max, std::max(pedidas, 2)};
  const double paso = NumeroRedondo(NumeroRedondo(max - min, true) / (pedidas - 1), false);
  const double inf = std::floor(min / paso), sup = std::ceil(max / paso);
  if (!std::isfinite(inf * paso) || !std::isfinite(sup * paso) || sup - inf > 1000) return {min, max, pedidas};
  return {inf * paso, sup * paso, static_cast<int>(sup - inf) + 1};
}

int DecimalesMarcas(const MarcasEje& m) {
  if (m.n < 2 || !std::isfinite(m.min) || !std::isfinite(m.max) ||
      std::max(std::fabs(m.min), std::fabs(m.max)) >= kMaxSinExponente)
    return -1;
  const double paso = (m.max - m.min) / (m.n - 1);
  if (!(paso > 0.0)) return -1;
  for (int d = 0; d <= kMaxDecimalesMarca; ++d) {
    const double escala = std::pow(10.0, d);
    // A step that rounds to nothing at d decimals would write every tick
    // alike ("0", "0", ...): more decimals, or the exponent form.
    if (std::round(paso * escala) < 1.0) continue;
    bool exacto = true;
    for (double v : {m.min, paso}) {
      const double e = v * escala;
      exacto = exacto && std::fabs(e - std::round(e)) <= 1e-6 * std::max(1.0, std::fabs(e));
    }
    if (exacto) return d;
  }
  return -1;
}

}  // namespace pluvi
