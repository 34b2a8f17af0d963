#pragma once
// Rich-text files (RTF) of the report documents: a small document model, a
// writer and a reader. The writer emits RTF 1 with code page 1252; the reader
// takes what other word processors write and keeps what the model holds
// (paragraphs with alignment, indents and page breaks; runs with bold,
// italic, underline and its kind, size, font, super- and subscript, raised
// and lowered text, strike, colour and background; PNG and JPEG pictures),
// walking past everything else and naming what it walked past that a user
// would miss (OmisionRtf). RtfPalabras.h lists every control word with what
// the reader does with it.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/comun/FlujoSeguro.h"
#include "core/shell/RtfImagen.h"

namespace pluvi {

enum class AlineacionRtf { Izquierda, Centro, Derecha, Justificada };

// Where a run stands against the line: \super and \sub (drawn smaller).
enum class PosicionRtf : unsigned char { Normal, Superindice, Subindice };

// What a run carries beyond bold, italic, size and font: its place against
// the line, a raise or drop (\upN, \dnN), strike, the kind of its underline
// (when underlined) and its colours. Compared by value.
struct AdornoRtf {
  PosicionRtf posicion = PosicionRtf::Normal;
  int desplazamiento = 0;          // half points up (\up) or, negative, down (\dn)
  unsigned char tachado = 0;       // 1: \strike; 2: \striked1 (double)
  unsigned char claseSubrayado = 0;  // the kind of underline: its place in kSubrayadosRtf
  int color = -1;                  // 0xRRGGBB; -1: automatic
  int fondo = -1;                  // background (\highlight, \cb, \chcbpat); -1: none
  bool operator==(const AdornoRtf&) const = default;
  bool Vacio() const { return *this == AdornoRtf{}; }
};

// The underline kinds, by their control words, in the order claseSubrayado
// counts them: \ul (plain) first.
inline constexpr const char* kSubrayadosRtf[] = {
    "ul",      "uld",       "uldash",     "uldashd",     "uldashdd", "uldb",    "ulwave",  "ulth",  "ulw",
    "ulhwave", "ululdbwave", "ulthd",     "ulthdash",    "ulthdashd", "ulthdashdd", "ulldash", "ulthldash"};
inline constexpr int kClasesSubrayadoRtf = static_cast<int>(sizeof(kSubrayadosRtf) / sizeof(kSubrayadosRtf[0]));

// A run of text with one character format. The text is UTF-8; a tab is
// '\t' and a line break inside the paragraph is U+2028 (line separator).
struct TramoRtf {
  std::string texto;
  bool negrita = false;
  bool cursiva = false;
  bool subrayado = false;
  int medioPuntos = 0;  // font size in half points; 0 = the document's default
  std::string fuente;   // font name; empty = the document's default
  AdornoRtf adorno;
  // A picture: the run is one U+FFFC standing for it, and joins no other run.
  std::shared_ptr<const ImagenRtf> imagen;

  bool MismoFormato(const TramoRtf& o) const {
    return negrita == o.negrita && cursiva == o.cursiva && subrayado == o.subrayado &&
           medioPuntos == o.medioPuntos && fuente == o.fuente && adorno == o.adorno && !imagen && !o.imagen;
  }
};

struct ParrafoRtf {
  AlineacionRtf alineacion = AlineacionRtf::Izquierda;
  int sangriaIzquierda = 0;  // twips
  int sangriaDerecha = 0;    // twips
  int sangriaPrimera = 0;    // first-line indent, twips (may be negative)
  bool saltoPagina = false;  // the paragraph begins a page
  std::vector<TramoRtf> tramos;

  std::string Texto() const;
};

// What a font table says of a font's kind: its family (\froman, \fswiss,
// \fmodern, \fscript, \fdecor, \ftech) and pitch (\fprq: 1 fixed, 2
// variable). A machine that lacks the font draws one of the same kind.
enum class FamiliaFuenteRtf { Ninguna, Romana, Suiza, Moderna, Manuscrita, Decorativa, Tecnica };
struct ClaseFuenteRtf {
  FamiliaFuenteRtf familia = FamiliaFuenteRtf::Ninguna;
  int paso = 0;  // 0: not said
  bool operator==(const ClaseFuenteRtf&) const = default;
  bool Conocida() const { return familia != FamiliaFuenteRtf::Ninguna || paso == 1 || paso == 2; }
};
// The font table entry's words for a kind ("\fnil" when not known).
std::string PalabrasClaseFuente(const ClaseFuenteRtf& c);

// What a file may hold that the report window does not: the reader walks
// past it, and the window names it before anything is lost.
enum OmisionRtf : unsigned {
  kOmiteNotas = 1,         // footnotes and endnotes
  kOmiteEncabezados = 2,   // headers and footers
  kOmiteObjetos = 4,       // embedded objects
  kOmiteComentarios = 8,   // comments
  kOmiteImagenes = 16,     // pictures only in forms the window cannot draw
  kOmiteCuadrosTexto = 32, // text boxes of drawing shapes with no text of their own beside
  kOmiteTablas = 256,            // tables: their text is kept, a row a paragraph, cells apart by tabs
  kOmiteCambios = 512,           // recorded changes: the text reads as accepted (deleted text left out)
  kOmiteEcuaciones = 1024,       // equations with no picture of their own
  kOmiteEcuacionesImagen = 2048, // equations kept only as their picture
  kOmiteOculto = 4096,           // hidden text (\v), left out
  kOmiteSecciones = 8192,        // landscape pages or columns of a section
  kOmiteCampos = 16384,          // fields that bring no result to show
  // pictures in groups nested deeper than the reader follows (4 096 levels)
  kOmiteImagenesAnidadas = 1u << 16,
};
// The names of what is left out, in Spanish (UTF-8), in a fixed order.
std::vector<std::string> NombresOmitidos(unsigned omitidos);

struct DocumentoRtf {
  std::string fuente;    // default font name (empty: the writer uses "Arial")
  int medioPuntos = 20;  // default size in half points
  // Always at least one paragraph once read; paragraphs are separated by
  // \par, so a text ending in a paragraph break ends in an empty paragraph.
  std::vector<ParrafoRtf> parrafos;
  // The kind of each font the file's font table describes, by name.
  std::map<std::string, ClaseFuenteRtf> clases;
  unsigned omitidos = 0;  // OmisionRtf bits: what the file held that is not here
  // The reader stopped early: the file holds more than the window's bound
  // on what it writes (kBytesMaximoRtf) allows, or its pictures more than
  // theirs (kBytesImagenesRtf), and is refused.
  bool incompleto = false;
  // The bytes of the file's PNG and JPEG pictures, all of them (also those
  // past the pictures' bound, counted only).
  long long bytesImagenes = 0;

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
// later ones read as the default font (an empty name). The first 255 distinct
// adornments (AdornoRtf) are kept; later ones read as none. The first
// kMaximoFormatosRtf distinct formats (font, adornments, bold, italic,
// underline, size) are kept; a later one reads as the nearest kept format:
// the same font if it has any, the same adornments if they have any, then
// the fewest differing attributes, then the nearest size.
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

// ---- what the report window holds ----
//
// Qt 6.4 never finishes laying out a document taller than about 8.4 million
// pixels (2^23), whether one paragraph or many make the height; and it lays
// out paragraphs in a time that grows faster than their number. So the
// window holds, and opens, only a document within these bounds; a file
// beyond them is refused before it is shown, and a save beyond them asks
// first, since the file could not be opened again.
//
// The height is estimated as an upper bound at the narrowest line the window
// lays out (kAnchoMinimoLineaRtf, less the document's margins; a narrower
// box scrolls sideways): every line as tall as the tallest line of the
// characters in its paragraph part (up to a line break), each in the font
// that draws it. A part no wider than the line is one line. A wider one is
// cut into words, at blanks where any line breaker breaks (between a blank
// and a letter, kept only where the character before the blanks cannot hold
// the next word to it); Qt may break in more places, never in fewer. A line
// ends only where the next piece does not fit, so the line before a word no
// wider than the line holds more than the line less that word, and no two
// lines begin inside one such word: the lines before these words, found from
// the widest words down, hold at most the part's width. A word wider than the
// line takes at most 2 + 2a/w lines. The part takes the fewer of that and
// 1 + 2a/w lines (two lines in a row hold more than one line's width), and
// never more lines than characters. Each character counts with its own
// advance in its font (MetricaFuente), and a tab as a whole tab stop; a
// character wider than the line counts as the line, which it fills. Indents
// narrow the line.
inline constexpr double kAnchoMinimoLineaRtf = 216.0;   // points: 3 inches
// The document's margin on each side of the line (4 pixels), in points at
// any screen of 72 dots an inch or more.
inline constexpr double kMargenLineaRtf = 4.0;
inline constexpr double kAltoMaximoRtf = 4'500'000.0;   // points: some 6 million pixels
inline constexpr long long kMaximoParrafosRtf = 150'000;
// What this program writes for the document (RTF bytes, by EscribirRtf),
// which is also the largest file read: text, formats and paragraphs
// together, with the headings of the pictures but not their data (the
// pictures have their own bound, kBytesImagenesRtf, on their bytes). A
// document that opens is saved within both, and opens again.
inline constexpr int kMegabytesMaximoRtf = 8;
inline constexpr long long kBytesMaximoRtf = kMegabytesMaximoRtf * 1024LL * 1024;
// A file may be larger than what it holds for the window: copies of its
// pictures in other forms and what the window leaves out are walked, not
// kept. The reader walks this many bytes in a few seconds; a larger file is
// refused for its size alone.
inline constexpr int kMegabytesArchivoRtf = 160;
inline constexpr long long kBytesArchivoRtf = kMegabytesArchivoRtf * 1024LL * 1024;

// The window's tab stops, every half inch (twips).
inline constexpr int kTabulacionRtf = 720;

struct MedidaRtf {
  long long caracteres = 0;  // characters of text, line breaks and tabs included
  long long parrafos = 0;
  double alto = 0;           // estimated height, points
  // What EscribirRtf writes for the text, as a bound: the bytes of the
  // paragraphs, their runs and the font table, less the digits of the
  // font numbers; the runs and fonts that carry those numbers.
  long long bytes = 0;
  long long tramos = 0;
  long long fuentes = 0;
  // The deepest nesting of direction embeddings and isolates in a paragraph.
  int direcciones = 0;
  // The pictures: their bytes, and the hexadecimal text (with its line
  // breaks) the writer writes them in, which `bytes` includes.
  long long imagenes = 0;
  long long datosImagenes = 0;

  // Two texts one after the other: a bound for the two joined (a paragraph
  // that joins another adds no line to the lines of both).
  MedidaRtf& operator+=(const MedidaRtf& o) {
    caracteres += o.caracteres;
    parrafos += o.parrafos;
    alto += o.alto;
    bytes += o.bytes;
    tramos += o.tramos;
    fuentes += o.fuentes;
    if (o.direcciones > direcciones) direcciones = o.direcciones;
    imagenes += o.imagenes;
    datosImagenes += o.datosImagenes;
    return *this;
  }
};

// The size of the file EscribirRtf writes for a measured text (at least).
long long BytesRtf(const MedidaRtf& m);
// What a font table entry adds to the measure (its name as written).
void AgregarFuenteRtf(MedidaRtf& m, std::string_view nombre, const ClaseFuenteRtf& clase = {});
// What a colour table entry adds to the measure (at most).
void AgregarColorRtf(MedidaRtf& m);
// What the writer writes for a text (UTF-8), escapes included.
long long BytesTextoRtf(std::string_view utf8);
// The characters the writer writes for an integer.
long long DigitosRtf(long long v);

// What the measure knows of a font. The report window gives what Qt knows
// of its fonts; without it every character counts as one em wide and a line
// as 1.2 ems, as in the program's own fonts: a first check of a file, which
// the window checks again once the document is built.
class MetricaFuente {
 public:
  virtual ~MetricaFuente() = default;
  // The advance of c in ems of the font's size; infinite when not known.
  virtual double Ancho(char32_t c) = 0;
  // The height of a line, in ems.
  virtual double Interlineado() const = 0;
  // The height of a line holding c, in ems: the line of the font that draws
  // it (another one when this font lacks it).
  virtual double Interlineado(char32_t) { return Interlineado(); }
};

// The bits of a run's style in the measure.
// kEstiloAdornos: the run has an AdornoRtf, written in at most
// kBytesAdornosRtf bytes; each colour it names takes a place in the colour
// table (AgregarColorRtf).
inline constexpr int kEstiloNegrita = 1, kEstiloCursiva = 2, kEstiloSubrayado = 4, kEstiloAdornos = 8;
inline constexpr int kBytesAdornosRtf = 80;
inline int EstiloDe(const TramoRtf& t) {
  return (t.negrita ? kEstiloNegrita : 0) | (t.cursiva ? kEstiloCursiva : 0) | (t.subrayado ? kEstiloSubrayado : 0) |
         (t.adorno.Vacio() ? 0 : kEstiloAdornos);
}

// Measures a text fed in document order, paragraph by paragraph.
class MedidorRtf {
 public:
  // medioPuntos: the size of an empty paragraph at the start (the format in
  // force where the text goes); medioPuntosDocumento: the document's own
  // size, which the writer names in every paragraph (0: medioPuntos).
  explicit MedidorRtf(int medioPuntos, int medioPuntosDocumento = 0);
  // Begins a paragraph with these indents (twips).
  void Parrafo(int sangriaIzquierda = 0, int sangriaDerecha = 0, int sangriaPrimera = 0, bool saltoPagina = false);
  // Text of the paragraph begun (UTF-8; U+2028 is a line break), in a size
  // and font that stay in force after it (0: the default size; null: one em
  // a character).
  // estilo: kEstiloNegrita, kEstiloCursiva, kEstiloSubrayado.
  void Texto(std::string_view utf8, int medioPuntos, MetricaFuente* fuente = nullptr, int estilo = 0);
  // A picture of the paragraph begun: one character as wide and tall as it
  // is shown, and the bytes of its \pict group (RtfImagen.cpp).
  void Imagen(const ImagenRtf& imagen);
  MedidaRtf Medida();

 private:
  // Something that stands in a line as one character of this size (points)
  // and is written in these bytes.
  void Objeto(double ancho, double alto, long long bytes);
  void CerrarParte();
  void CerrarPalabra();
  MedidaRtf m_;
  double default_;      // the size of a run of size 0, points
  double linea_;        // the height of a line in the size and font in force, points
  double ancho_ = 0;    // width of the part of the paragraph read, points
  double maximo_ = 0;   // the tallest line of that part, points
  long long letras_ = 0;
  double renglon_ = kAnchoMinimoLineaRtf;  // the width of the paragraph's lines, points
  bool abierto_ = false;
  int tamDocumento_;    // the document's size, half points
  // Words of the part read: the counts of the words no wider than the line
  // by their width in whole points, the buckets used, and the lines the
  // wider ones may take.
  std::vector<int> cuentas_;
  std::vector<int> usadas_;
  double largas_ = 0;
  double palabra_ = 0;   // width of the word being read
  double blancos_ = 0;   // width of the blanks after it
  bool enPalabra_ = false;
  char32_t antes_ = 0;   // the last character that was not a blank
  bool guionSuave_ = false;  // the part has a soft hyphen
  int direcciones_ = 0;      // embeddings and isolates open in the paragraph
  // The part as pieces for laying it out as a line breaker would: runs of
  // letters (width), blanks (a tab as -1), and where a word may begin.
  struct Pieza {
    double ancho;
    bool blanco;
    bool corte;
  };
  std::vector<Pieza> piezas_;
  double Componer() const;
};

// A document model as the window will hold it (an empty paragraph takes the
// size of the text before it; the first one, medioPuntos), each run in the
// font `fuentes` gives for it (none: one em a character).
MedidaRtf MedirRtf(const DocumentoRtf& d, int medioPuntos,
                   const std::function<MetricaFuente*(const TramoRtf&)>& fuentes = {}, int medioPuntosDocumento = 0);

// Plain text ('\n' between paragraphs) as the window would hold it, in one
// size and font, every paragraph with these indents (twips).
MedidaRtf MedirTextoPlano(std::string_view utf8, int medioPuntos, MetricaFuente* fuente, int sangriaIzquierda = 0,
                          int sangriaDerecha = 0, int sangriaPrimera = 0, int estilo = 0, int medioPuntosDocumento = 0);

// Whether a line breaker may break between `antes` and `despues` when blanks
// (spaces, tabs) stand between them: true only where every one does (a
// letter or digit of the Latin, Greek or Cyrillic alphabets after the
// blanks, and before them a character that is not an opening bracket or
// mark). The measure breaks words only there.
bool CortePosibleRtf(char32_t antes, char32_t despues);

// Unicode's bidirectional algorithm (UAX #9) takes 125 levels of nested
// embeddings and isolates and ignores deeper ones; Qt takes a time that
// grows with their square. A paragraph nested deeper is not taken in.
inline constexpr int kMaximoDireccionesRtf = 125;

// Archivo: the file is larger than the reader walks in a few seconds;
// Imagenes: its pictures' bytes pass their bound.
enum class ExcesoRtf { Ninguno, Bytes, Parrafos, Alto, Direcciones, Archivo, Imagenes };
// The first bound the measure passes, if any.
ExcesoRtf Exceso(const MedidaRtf& m);

// The one check of a file the report window opens, also run on what a save
// would write: the file's size, then the document it holds (its paragraphs
// and what this program would write for it). The height is measured by the
// window on the document it builds, with its fonts. `doc` gets the document
// when the bytes are RTF (nullopt otherwise) and the bounds hold;
// `imagenes`, when given, the bytes of the file's pictures.
ExcesoRtf RevisarArchivoRtf(std::string_view bytes, std::optional<DocumentoRtf>& doc,
                            long long* imagenes = nullptr);

// The rules the reader applies to the text of a paragraph, one character at
// a time: a U+034F before the 31st non-starter in a row (FlujoSeguro), and
// an overlong paragraph going on in a new one after the first blank at
// kLargoParrafoRtf characters, or at twice that many. A text that joins a
// paragraph goes on with the state of the paragraph's text before it.
class ReglaParrafo {
 public:
  // c, a character of the paragraph: calls corte() where a new paragraph
  // begins and poner(x) for each character that goes in.
  template <class Corte, class Poner>
  void Agregar(char32_t c, Corte&& corte, Poner&& poner) {
    if (flujo_.AntesDe(c)) Uno(kUnionGrafemas, corte, poner);
    Uno(c, corte, poner);
  }
  // Only the state: the text is already in the paragraph.
  void Leer(char32_t c) {
    Agregar(c, [] {}, [](char32_t) {});
  }
  // A paragraph break of the text.
  void Parrafo() {
    letras_ = 0;
    partir_ = false;
    flujo_.Reiniciar();
  }

 private:
  template <class Corte, class Poner>
  void Uno(char32_t c, Corte& corte, Poner& poner) {
    if (partir_) {
      // The marks in a row go on counting in the new paragraph.
      corte();
      letras_ = 0;
      partir_ = false;
    }
    poner(c);
    ++letras_;
    const bool blanco = c == U' ' || c == U'\t' || c == 0x2028;
    if ((blanco && letras_ >= kLargoParrafoRtf) || letras_ >= 2 * kLargoParrafoRtf) partir_ = true;
  }
  long letras_ = 0;
  bool partir_ = false;
  FlujoSeguro flujo_;
};

// Plain text (UTF-8) as the report window takes it in, the way the reader
// takes a file's text, and as a save writes it: CR LF, CR, LF, U+2029, and
// the vertical tab, form feed and next line (U+000B, U+000C, U+0085) end
// paragraphs (as '\n'); every other control character but the tab, and
// U+FDD0 and U+FDD1, read as U+FFFD; then the paragraph rules
// (ReglaParrafo), from `regla` when given (the paragraph the text joins),
// which is left as the text leaves it. Nothing else changes.
std::string PrepararTextoPlano(std::string_view utf8, ReglaParrafo* regla = nullptr);

// Applies the paragraph rules to a model that joins a paragraph whose text
// before it left `regla` (a paste: the reader applied them from the start of
// each paragraph). `regla` is left as the model's last paragraph leaves it.
void AcotarParrafos(DocumentoRtf& d, ReglaParrafo& regla);

// Reads a file; nullopt when the bytes are not RTF (no leading "{\rtf").
// \'hh and undeclared 8-bit bytes are code page 1252. Each step costs a
// bounded amount of work, so the time is linear in the size of the file.
// The text holds what the report window holds once it is built: a U+2029
// (which the window takes as a paragraph break) ends the paragraph as \par
// does, U+FDD0 and U+FDD1 (its marks for frames) read as U+FFFD, and marks
// stacked on a letter follow the stream-safe rule (FlujoSeguro).
std::optional<DocumentoRtf> LeerRtf(std::string_view bytes);

// Code page 1252 to Unicode, for one byte.
char32_t DesdeCp1252(unsigned char b);
// Unicode to code page 1252; nullopt when the character has no byte there.
std::optional<unsigned char> HaciaCp1252(char32_t c);

}  // namespace pluvi
