// The RTF writer: the report window's document model (DocumentoRtf) as an
// RTF 1 file in code page 1252, the one form every file this program saves
// takes. The measure (RtfMedida.cpp) counts what this writes, by the same
// rule for a character (PiezaCaracter) and the same fixed parts.
#include <string>
#include <unordered_map>
#include <vector>

#include "core/shell/Rtf.h"
#include "core/shell/RtfInterno.h"

namespace pluvi {
namespace rtf {
namespace {

void EscribirEntero(std::string& s, long long v) { s += std::to_string(v); }

}  // namespace

// The caller's buffer must hold the longest result, since nothing here checks its size and no
// terminator is written. A surrogate pair is the longest at 17 bytes. The return value is the
// count written, 0 for a dropped control character.
size_t PiezaCaracter(char32_t c, char* out) {
  static constexpr char kHex[] = "0123456789abcdef";
  size_t n = 0;
  const auto poner = [&](std::string_view s) {
    for (char x : s) out[n++] = x;
  };
  if (c == '\\' || c == '{' || c == '}') {
    out[n++] = '\\';
    out[n++] = static_cast<char>(c);
  } else if (c == '\t') {
    poner("\\tab ");
  } else if (c == kSeparadorLinea || c == '\n' || c == 0x0B) {
    // A carriage return is not matched here and is dropped further down, so CR LF gives a single
    // \line.
    poner("\\line ");
  } else if (c >= 0x20 && c < 0x7F) {
    out[n++] = static_cast<char>(c);
  } else if (c < 0x20 || c == 0x7F) {
    // Other control characters carry nothing printable.
  } else if (auto b = HaciaCp1252(c)) {
    poner("\\'");
    out[n++] = kHex[*b >> 4];
    out[n++] = kHex[*b & 0x0F];
  } else {
    auto unidad = [&](unsigned u) {
      poner("\\u");
      const std::string v = std::to_string(u >= 0x8000 ? static_cast<long long>(u) - 0x10000 : static_cast<long long>(u));
      poner(v);
      out[n++] = '?';
    };
    if (c >= 0x10000) {
      const char32_t v = c - 0x10000;
      unidad(0xD800 + (v >> 10));
      unidad(0xDC00 + (v & 0x3FF));
    } else {
      unidad(c);
    }
  }
  return n;
}

namespace {

// Text of a run or a font name as RTF.
void EscribirTexto(std::string& out, std::string_view utf8) {
  char pieza[24];
  size_t i = 0;
  while (i < utf8.size()) out.append(pieza, PiezaCaracter(SiguienteCodigo(utf8, i), pieza));
}

}  // namespace
}  // namespace rtf

using namespace rtf;

std::string EscribirRtf(const DocumentoRtf& doc) {
  // Font table: the default font first, then every other font in order of use.
  std::vector<std::string> fuentes = {doc.fuente.empty() ? std::string("Arial") : doc.fuente};
  std::unordered_map<std::string, size_t> numeros = {{fuentes[0], 0}};
  auto indice = [&](const std::string& nombre) -> size_t {
    if (nombre.empty()) return 0;
    // The number offered is the size before the push, so it equals the name's position in fuentes.
    // A name already known keeps its number and adds nothing.
    const auto [it, nueva] = numeros.emplace(nombre, fuentes.size());
    if (nueva) fuentes.push_back(nombre);
    return it->second;
  };
  // The font table precedes the text in the file, so all fonts must be numbered before anything is
  // written. The later calls to indice then only look numbers up.
  for (const auto& p : doc.parrafos)
    for (const auto& t : p.tramos)
      if (!t.imagen) indice(t.fuente);

  std::string out(kCabecera);
  for (size_t k = 0; k < fuentes.size(); ++k) {
    out += kFuenteAntes;
    EscribirEntero(out, static_cast<long long>(k));
    const auto clase = doc.clases.find(fuentes[k]);
    out += PalabrasClaseFuente(clase == doc.clases.end() ? ClaseFuenteRtf{} : clase->second);
    out += kFuenteMedio;
    EscribirTexto(out, fuentes[k]);
    out += kFuenteFin;
  }
  out += kTrasFuentes;
  // Sizes are in half points, so the fallback of 20 is 10 points.
  const int tamDefecto = doc.medioPuntos > 0 ? doc.medioPuntos : 20;
  for (size_t j = 0; j < doc.parrafos.size(); ++j) {
    const ParrafoRtf& p = doc.parrafos[j];
    out += kParrafo;
    if (p.saltoPagina) out += kSaltoPagina;
    switch (p.alineacion) {
      case AlineacionRtf::Izquierda: out += "\\ql"; break;
      case AlineacionRtf::Centro: out += "\\qc"; break;
      case AlineacionRtf::Derecha: out += "\\qr"; break;
      case AlineacionRtf::Justificada: out += "\\qj"; break;
    }
    if (p.sangriaIzquierda) {
      out += "\\li";
      EscribirEntero(out, p.sangriaIzquierda);
    }
    if (p.sangriaDerecha) {
      out += "\\ri";
      EscribirEntero(out, p.sangriaDerecha);
    }
    if (p.sangriaPrimera) {
      out += "\\fi";
      EscribirEntero(out, p.sangriaPrimera);
    }
    out += kParrafoFuente;
    EscribirEntero(out, tamDefecto);
    out.push_back(' ');
    for (const TramoRtf& t : p.tramos) {
      if (t.imagen) {
        // A picture run ends here: its text, if it has one, is not written.
        EscribirImagenRtf(out, *t.imagen);
        continue;
      }
      if (t.texto.empty()) continue;
      out += kTramo;
      EscribirEntero(out, static_cast<long long>(indice(t.fuente)));
      out += kTramoTamano;
      EscribirEntero(out, t.medioPuntos > 0 ? t.medioPuntos : tamDefecto);
      if (t.negrita) out += "\\b";
      if (t.cursiva) out += "\\i";
      if (t.subrayado) out += "\\ul";
      // The space ends the last control word and is not shown. Without it, bold text "old" would
      // read as the word \bold.
      out.push_back(' ');
      EscribirTexto(out, t.texto);
      out.push_back('}');
    }
    // The mark goes between paragraphs, so three paragraphs get two and the last gets none.
    if (j + 1 < doc.parrafos.size()) out += kFinParrafo;
  }
  out += kFin;
  return out;
}

}  // namespace pluvi
