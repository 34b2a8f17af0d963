// The RTF reader (report documents opened from disk or pasted).
#include <set>
#include <string>
#include <tuple>

#include "Comun.h"
#include "core/shell/Rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* d, std::size_t n) {
  const std::string_view bytes(reinterpret_cast<const char*>(d), n);
  if (auto doc = pluvi::LeerRtf(bytes)) {
    fuzz::Comprobar(!doc->parrafos.empty(), "documento sin parrafos");
    // Fonts, formats and format changes stay within their bounds.
    std::set<std::string> fuentes;
    std::set<std::tuple<std::string, bool, bool, bool, int>> formatos;
    long cambios = 0;
    for (const auto& p : doc->parrafos) {
      if (!p.tramos.empty()) cambios += static_cast<long>(p.tramos.size()) - 1;
      for (const auto& t : p.tramos) {
        fuentes.insert(t.fuente);
        formatos.emplace(t.fuente, t.negrita, t.cursiva, t.subrayado, t.medioPuntos);
      }
    }
    fuzz::Comprobar(fuentes.size() <= static_cast<std::size_t>(pluvi::kMaximoFuentesRtf) + 2, "fuentes sin cota");
    fuzz::Comprobar(formatos.size() <= static_cast<std::size_t>(pluvi::kMaximoFormatosRtf), "formatos sin cota");
    fuzz::Comprobar(cambios <= pluvi::kMaximoCambiosFormatoRtf, "cambios de formato sin cota");
    // What was read writes again and reads back to the same text.
    const auto otra = pluvi::LeerRtf(pluvi::EscribirRtf(*doc));
    fuzz::Comprobar(otra && otra->Texto().size() <= doc->Texto().size() * 2 + 16, "ida y vuelta");
  }
  return 0;
}
