#pragma once
// A small pull reader for the XML parts of a workbook. It knows elements,
// attributes, character data, CDATA and the predefined and numeric entities;
// it skips comments, processing instructions and the document type (no
// entity of a document type is ever expanded). Element and attribute names
// are given without their namespace prefix.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pluvi {

class LectorXml {
 public:
  enum class Evento { Inicio, Fin, Texto, FinDocumento, Error };

  explicit LectorXml(std::string_view xml) : xml_(xml) {}

  // Next event. An empty element gives Inicio and then Fin.
  Evento Siguiente();

  // Local name of the element of the last Inicio or Fin.
  const std::string& Nombre() const { return nombre_; }
  // Decoded character data of the last Texto.
  const std::string& Texto() const { return texto_; }
  // Attribute of the last Inicio by local name ("" when absent).
  std::string Atributo(std::string_view local) const;
  bool TieneAtributo(std::string_view local) const;
  // Depth of open elements (after an Inicio it counts that element).
  int Profundidad() const { return profundidad_; }

 private:
  Evento LeerEtiqueta();
  bool Decodificar(std::string_view crudo, std::string& destino) const;

  std::string_view xml_;
  std::size_t pos_ = 0;
  std::string nombre_;
  std::string texto_;
  std::vector<std::pair<std::string, std::string>> atributos_;
  bool cierrePendiente_ = false;
  int profundidad_ = 0;
};

// Local part of a possibly prefixed name ("x:sheet" -> "sheet").
std::string_view NombreLocal(std::string_view nombre);

}  // namespace pluvi
