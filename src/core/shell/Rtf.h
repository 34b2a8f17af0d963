#pragma once
// Rich-text files (RTF) of the report documents: a small document model, a
// writer and a reader. The writer emits RTF 1 with code page 1252; the reader
// takes what other word processors write and keeps what the model holds
// (paragraphs with alignment and indents; runs with bold, italic, underline,
// size and font), skipping everything else.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pluvi {

enum class AlineacionRtf { Izquierda, Centro, Derecha, Justificada };

// A run of text with one character format. The text is UTF-8; a tab is
// '\t' and a line break inside the paragraph is U+2028 (line separator).
struct TramoRtf {
  std::string texto;
  bool negrita = false;
  bool cursiva = false;
  bool subrayado = false;
  int medioPuntos = 0;  // font size in half points; 0 = the document's default
  std::string fuente;   // font name; empty = the document's default

  bool MismoFormato(const TramoRtf& o) const {
    return negrita == o.negrita && cursiva == o.cursiva && subrayado == o.subrayado &&
           medioPuntos == o.medioPuntos && fuente == o.fuente;
  }
};

struct ParrafoRtf {
  AlineacionRtf alineacion = AlineacionRtf::Izquierda;
  int sangriaIzquierda = 0;  // twips
  int sangriaDerecha = 0;    // twips
  int sangriaPrimera = 0;    // first-line indent, twips (may be negative)
  std::vector<TramoRtf> tramos;

  std::string Texto() const;
};

struct DocumentoRtf {
  std::string fuente;    // default font name (empty: the writer uses "Arial")
  int medioPuntos = 20;  // default size in half points
  // Always at least one paragraph once read; paragraphs are separated by
  // \par, so a text ending in a paragraph break ends in an empty paragraph.
  std::vector<ParrafoRtf> parrafos;

  std::string Texto() const;  // paragraphs joined by '\n'
};

// The whole file. Fonts are looked up by name in a hash table, so a document
// of any number of fonts writes in time linear in its size.
std::string EscribirRtf(const DocumentoRtf& doc);

// What the reader keeps of a file's character formats. Real documents use a
// handful of fonts and a few dozen formats; crafted ones may use one per
// character, and every distinct font and format costs the report window a
// font lookup and a place in its format table. The first kMaximoFuentesRtf
// font names met in the text are kept, and the document's default font;
// later ones read as the default font (an empty name). The first kMaximoFormatosRtf distinct formats (font, bold,
// italic, underline, size) are kept; a later one reads as the nearest kept
// format: the same font if it has any, then the fewest differing attributes,
// then the nearest size.
inline constexpr int kMaximoFuentesRtf = 256;
inline constexpr int kMaximoFormatosRtf = 1024;
// Each run costs the report window's layout about as much as a hundred
// letters. Past this many format changes inside paragraphs (a long report
// has a few thousand), the text goes on in the format of its run.
inline constexpr long kMaximoCambiosFormatoRtf = 100000;
// The report window lays a paragraph out whole, at a cost that grows with
// its words and format runs: a paragraph of this many characters goes on in
// a new paragraph (with the same format) at its next blank, or at twice this
// many characters if none comes. Real paragraphs are far shorter.
inline constexpr long kLargoParrafoRtf = 16384;

// Reads a file; nullopt when the bytes are not RTF (no leading "{\rtf").
// \'hh and undeclared 8-bit bytes are code page 1252. Each step costs a
// bounded amount of work, so the time is linear in the size of the file.
std::optional<DocumentoRtf> LeerRtf(std::string_view bytes);

// Code page 1252 to Unicode, for one byte.
char32_t DesdeCp1252(unsigned char b);
// Unicode to code page 1252; nullopt when the character has no byte there.
std::optional<unsigned char> HaciaCp1252(char32_t c);

}  // namespace pluvi
