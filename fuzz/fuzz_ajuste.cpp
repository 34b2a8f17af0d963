// The distribution-fitting calculation of the eight fitting screens.
#include "Comun.h"
#include "core/distributions/CalculoAjuste.h"

// The first three bytes choose the distribution, the method and the level; the remainder keeps
// each in range, so 13 gives 13 % 8 = 5.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* d, std::size_t n) {
  fuzz::Entrada e(d, n);
  pluvi::EntradaAjuste entrada;
  entrada.tipo = static_cast<pluvi::TipoDistribucion>(e.Byte() % 8);
  entrada.metodo = (e.Byte() & 1) ? pluvi::MetodoAjuste::Lineal : pluvi::MetodoAjuste::Ordinario;
  entrada.nivel = static_cast<pluvi::NivelSignificacion>(e.Byte() % 4);
  // Two values past kCapacidadAjuste may enter, so lengths on both sides of it are tried.
  entrada.serie = e.Serie(pluvi::kCapacidadAjuste + 2);
  const auto c = pluvi::CalcularAjuste(entrada);
  if (c.resultado) {
    const auto& r = *c.resultado;
    fuzz::Comprobar(std::isfinite(r.deltaMax) && std::isfinite(r.deltaTabular), "delta no finito");
    for (double p : r.Fo) fuzz::Comprobar(std::isfinite(p), "probabilidad no finita");
  }
  return 0;
}
