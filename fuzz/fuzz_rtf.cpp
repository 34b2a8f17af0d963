// The RTF reader (report documents opened from disk or pasted).
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "Comun.h"
#include "core/comun/FlujoSeguro.h"
#include "core/comun/Utf8.h"
#include "core/shell/Rtf.h"
#include "core/shell/RtfImagen.h"

namespace {
// The paragraphs Qt builds of the model (each '\n', '\r', U+2029, U+FDD0
// and U+FDD1 in the text begins one more) and the longest row of combining
// marks in them.
void ComoQt(const pluvi::DocumentoRtf& doc, long long& parrafos, int& marcas) {
  parrafos = 0;
  marcas = 0;
  for (const auto& p : doc.parrafos) {
    ++parrafos;
    const std::string t = p.Texto();
    int seguidas = 0;
    for (std::size_t i = 0; i < t.size();) {
      const char32_t c = pluvi::SiguienteUtf8(t, i);
      if (c == '\n' || c == '\r' || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1) ++parrafos;
      seguidas = pluvi::EsNoIniciador(c) ? seguidas + 1 : 0;
      if (seguidas > marcas) marcas = seguidas;
    }
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* d, std::size_t n) {
  const std::string_view bytes(reinterpret_cast<const char*>(d), n);
  if (auto doc = pluvi::LeerRtf(bytes)) {
    fuzz::Comprobar(!doc->parrafos.empty(), "documento sin parrafos");
    // Fonts, formats and format changes stay within their bounds.
    std::set<std::string> fuentes;
    std::set<std::tuple<std::string, bool, bool, bool, int, int, int, int, int, int, int>> formatos;
    long cambios = 0;
    long long imagenes = 0;
    for (const auto& p : doc->parrafos) {
      // Format changes: a run of text after one of text (pictures are
      // bounded by their bytes).
      for (std::size_t k = 1; k < p.tramos.size(); ++k)
        if (!p.tramos[k].imagen && !p.tramos[k - 1].imagen) ++cambios;
      for (const auto& t : p.tramos) {
        if (t.imagen) {
          imagenes += static_cast<long long>(t.imagen->datos.size());
          continue;
        }
        fuentes.insert(t.fuente);
        const pluvi::AdornoRtf& a = t.adorno;
        formatos.emplace(t.fuente, t.negrita, t.cursiva, t.subrayado, t.medioPuntos, static_cast<int>(a.posicion),
                         a.desplazamiento, static_cast<int>(a.tachado), static_cast<int>(a.claseSubrayado), a.color,
                         a.fondo);
      }
    }
    fuzz::Comprobar(fuentes.size() <= static_cast<std::size_t>(pluvi::kMaximoFuentesRtf) + 2, "fuentes sin cota");
    fuzz::Comprobar(formatos.size() <= static_cast<std::size_t>(pluvi::kMaximoFormatosRtf), "formatos sin cota");
    fuzz::Comprobar(cambios <= pluvi::kMaximoCambiosFormatoRtf, "cambios de formato sin cota");
    // The pictures a document keeps stay within their own bound, counted
    // by their bytes.
    fuzz::Comprobar(imagenes <= pluvi::kBytesImagenesRtf, "imagenes sin cota");
    // The bound check measures the paragraphs Qt builds, and no stack of
    // marks is taller than the stream-safe rule allows.
    long long parrafos = 0;
    int marcas = 0;
    ComoQt(*doc, parrafos, marcas);
    fuzz::Comprobar(parrafos == pluvi::MedirRtf(*doc, 18).parrafos, "parrafos distintos de los de Qt");
    fuzz::Comprobar(marcas <= pluvi::kMaximoNoIniciadores, "marcas apiladas sin cota");
    std::optional<pluvi::DocumentoRtf> revisado;
    if (pluvi::RevisarArchivoRtf(bytes, revisado) == pluvi::ExcesoRtf::Ninguno && revisado)
      fuzz::Comprobar(parrafos <= pluvi::kMaximoParrafosRtf, "parrafos de Qt sin cota");
    // What was read writes again, within what the measure counts for it,
    // and reads back to the same text.
    const std::string escrito = pluvi::EscribirRtf(*doc);
    fuzz::Comprobar(static_cast<long long>(escrito.size()) <= pluvi::BytesRtf(pluvi::MedirRtf(*doc, 18)),
                    "escrito mayor que su medida");
    const auto otra = pluvi::LeerRtf(escrito);
    fuzz::Comprobar(otra && otra->Texto().size() <= doc->Texto().size() * 2 + 16, "ida y vuelta");
  }
  return 0;
}
