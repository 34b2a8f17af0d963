/*
 * Moves one position forward through the XML text and stops at each event. Siguiente looks at the
 * character there: a run of text goes through Decodificar, comments and other skipped markup keep
 * its loop going, and a tag is handed to LeerEtiqueta, which sets the name, the attributes and the
 * depth. These results stay in members that later calls overwrite, so a caller takes what it needs
 * before asking for the next event. The reader holds only a view, so the XML must outlive it.
 */
#include "core/datafiles/LectorXml.h"

#include <charconv>
#include <cstdint>

#include "core/comun/Utf8.h"

namespace pluvi {
namespace {

bool EsBlancoXml(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool EsFinNombre(char c) { return EsBlancoXml(c) || c == '>' || c == '/' || c == '='; }

}  // namespace

std::string_view NombreLocal(std::string_view nombre) {
  auto p = nombre.rfind(':');
  return p == std::string_view::npos ? nombre : nombre.substr(p + 1);
}

// On false, destino keeps whatever was decoded before the bad entity.
bool LectorXml::Decodificar(std::string_view crudo, std::string& destino) const {
  destino.clear();
  destino.reserve(crudo.size());
  for (std::size_t i = 0; i < crudo.size();) {
    char c = crudo[i];
    if (c != '&') {
      destino.push_back(c);
      ++i;
      continue;
    }
    auto fin = crudo.find(';', i);
    // Leaves at most 11 characters between '&' and ';', so a stray '&' does not pair with a
    // distant ';'. The longest plain code point, "&#x10FFFF;", has 8.
    if (fin == std::string_view::npos || fin - i > 12) return false;
    std::string_view ent = crudo.substr(i + 1, fin - i - 1);
    if (ent == "lt") destino.push_back('<');
    else if (ent == "gt") destino.push_back('>');
    else if (ent == "amp") destino.push_back('&');
    else if (ent == "quot") destino.push_back('"');
    else if (ent == "apos") destino.push_back('\'');
    else if (ent.size() > 1 && ent[0] == '#') {
      std::uint32_t cp = 0;
      std::from_chars_result r;
      if (ent[1] == 'x' || ent[1] == 'X')
        r = std::from_chars(ent.data() + 2, ent.data() + ent.size(), cp, 16);
      else
        r = std::from_chars(ent.data() + 1, ent.data() + ent.size(), cp, 10);
      // The pointer check refuses trailing characters: in "&#12a;" the conversion stops at the
      // 'a'.
      if (r.ec != std::errc() || r.ptr != ent.data() + ent.size() || cp == 0 || cp > 0x10FFFF)
        return false;
      AgregarUtf8(destino, static_cast<char32_t>(cp));
    } else {
      return false;  // no other entity is known
    }
    i = fin + 1;
  }
  return true;
}

// Prefixes are ignored, so with both "r:id" and "id" present the first one written wins.
std::string LectorXml::Atributo(std::string_view local) const {
  for (const auto& [n, v] : atributos_)
    if (NombreLocal(n) == local) return v;
  return {};
}

// Tells an attribute with an empty value from an absent one; Atributo returns "" for both.
bool LectorXml::TieneAtributo(std::string_view local) const {
  for (const auto& a : atributos_)
    if (NombreLocal(a.first) == local) return true;
  return false;
}

LectorXml::Evento LectorXml::Siguiente() {
  // Second half of an empty element: nombre_ still holds its name from the Inicio.
  if (cierrePendiente_) {
    cierrePendiente_ = false;
    --profundidad_;
    return Evento::Fin;
  }
  for (;;) {
    if (pos_ >= xml_.size()) return profundidad_ == 0 ? Evento::FinDocumento : Evento::Error;
    // Text cut by a comment or a CDATA section arrives in pieces: "a<!--x-->b" gives two Texto
    // events, which the caller must join.
    if (xml_[pos_] != '<') {
      auto fin = xml_.find('<', pos_);
      if (fin == std::string_view::npos) fin = xml_.size();
      std::string_view crudo = xml_.substr(pos_, fin - pos_);
      pos_ = fin;
      if (!Decodificar(crudo, texto_)) return Evento::Error;
      return Evento::Texto;
    }
    // Markup.
    std::string_view resto = xml_.substr(pos_);
    if (resto.starts_with("<!--")) {
      auto fin = xml_.find("-->", pos_ + 4);
      if (fin == std::string_view::npos) return Evento::Error;
      pos_ = fin + 3;
      continue;
    }
    if (resto.starts_with("<![CDATA[")) {
      auto fin = xml_.find("]]>", pos_ + 9);
      if (fin == std::string_view::npos) return Evento::Error;
      // Copied without Decodificar: inside CDATA, "&amp;" stays five characters.
      texto_.assign(xml_.substr(pos_ + 9, fin - pos_ - 9));
      pos_ = fin + 3;
      return Evento::Texto;
    }
    if (resto.starts_with("<?")) {
      auto fin = xml_.find("?>", pos_ + 2);
      if (fin == std::string_view::npos) return Evento::Error;
      pos_ = fin + 2;
      continue;
    }
    if (resto.starts_with("<!")) {
      // Document type: skipped whole, internal subset included.
      int nivel = 0;
      // A '>' inside the brackets closes a declaration of the subset, not the document type, so
      // only one at level 0 or below ends the skip.
      std::size_t i = pos_ + 2;
      for (; i < xml_.size(); ++i) {
        if (xml_[i] == '[') ++nivel;
        else if (xml_[i] == ']') --nivel;
        else if (xml_[i] == '>' && nivel <= 0) break;
      }
      if (i >= xml_.size()) return Evento::Error;
      pos_ = i + 1;
      continue;
    }
    return LeerEtiqueta();
  }
}

// Scans with its own index and moves pos_ only once the tag has been read to its '>'.
LectorXml::Evento LectorXml::LeerEtiqueta() {
  std::size_t i = pos_ + 1;
  const bool cierre = i < xml_.size() && xml_[i] == '/';
  if (cierre) ++i;
  std::size_t ini = i;
  while (i < xml_.size() && !EsFinNombre(xml_[i])) ++i;
  if (i == ini || i >= xml_.size()) return Evento::Error;
  nombre_.assign(NombreLocal(xml_.substr(ini, i - ini)));
  atributos_.clear();
  if (cierre) {
    while (i < xml_.size() && EsBlancoXml(xml_[i])) ++i;
    if (i >= xml_.size() || xml_[i] != '>') return Evento::Error;
    pos_ = i + 1;
    // An end tag with nothing open would take the depth below zero.
    if (profundidad_ <= 0) return Evento::Error;
    --profundidad_;
    return Evento::Fin;
  }
  for (;;) {
    while (i < xml_.size() && EsBlancoXml(xml_[i])) ++i;
    if (i >= xml_.size()) return Evento::Error;
    if (xml_[i] == '>') {
      pos_ = i + 1;
      ++profundidad_;
      return Evento::Inicio;
    }
    if (xml_[i] == '/') {
      if (i + 1 >= xml_.size() || xml_[i + 1] != '>') return Evento::Error;
      pos_ = i + 2;
      // The depth rises here even for "<a/>", and the pending Fin lowers it on the next call.
      ++profundidad_;
      cierrePendiente_ = true;
      return Evento::Inicio;
    }
    std::size_t ia = i;
    while (i < xml_.size() && !EsFinNombre(xml_[i])) ++i;
    if (i == ia) return Evento::Error;
    std::string nombre(xml_.substr(ia, i - ia));
    while (i < xml_.size() && EsBlancoXml(xml_[i])) ++i;
    if (i >= xml_.size() || xml_[i] != '=') return Evento::Error;
    ++i;
    while (i < xml_.size() && EsBlancoXml(xml_[i])) ++i;
    if (i >= xml_.size() || (xml_[i] != '"' && xml_[i] != '\'')) return Evento::Error;
    // Only the same quote ends the value, so the other kind may appear inside it. Entities are
    // decoded after the end is found, so "&quot;" does not close it.
    char comilla = xml_[i++];
    auto fin = xml_.find(comilla, i);
    if (fin == std::string_view::npos) return Evento::Error;
    std::string valor;
    if (!Decodificar(xml_.substr(i, fin - i), valor)) return Evento::Error;
    atributos_.emplace_back(std::move(nombre), std::move(valor));
    i = fin + 1;
  }
}

}  // namespace pluvi
