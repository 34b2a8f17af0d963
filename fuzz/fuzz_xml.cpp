// The XML scanner of the .xlsx parts.
#include "Comun.h"
#include "core/datafiles/LectorXml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* d, std::size_t n) {
  pluvi::LectorXml x(std::string_view(reinterpret_cast<const char*>(d), n));
  // Every event consumes input: more events than bytes is a hang.
  for (std::size_t pasos = 0;; ++pasos) {
    fuzz::Comprobar(pasos <= 2 * n + 4, "el lector no avanza");
    const auto e = x.Siguiente();
    if (e == pluvi::LectorXml::Evento::FinDocumento || e == pluvi::LectorXml::Evento::Error) break;
    if (e == pluvi::LectorXml::Evento::Inicio) (void)x.Atributo("r");
    fuzz::Comprobar(x.Profundidad() >= 0, "profundidad negativa");
  }
  return 0;
}
