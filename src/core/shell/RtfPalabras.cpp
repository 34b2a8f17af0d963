// The table of the RTF control words the reader acts on (RtfPalabras.h).
#include "core/shell/RtfPalabras.h"

#include <string>

#include "core/shell/Rtf.h"

namespace pluvi {
namespace rtf {

// Maps control words, spelled without their backslash, to the Clave values the reader acts on, and
// builds the words that declare a font's class. The table is filled on the first call and every
// later call returns a reference to that same constant map. Both functions take the family words
// from kFamilias, so a family word that is written is also one the table knows.
const std::unordered_map<std::string_view, Clave>& Palabras() {
  // The static local is initialised once, even when several threads make the first call together.
  // Its keys are views that own no text, so a word added here must outlive the map, as a string
  // literal does.
  static const std::unordered_map<std::string_view, Clave> m = [] {
    // Several words may share one Clave where they have the same effect: "row" ends a paragraph as
    // "par" does, and "cell" counts as "tab".
    std::unordered_map<std::string_view, Clave> t = {
        {"bin", Clave::Bin},         {"rtf", Clave::Rtf},         {"fonttbl", Clave::TablaFuentes},
        {"f", Clave::F},             {"u", Clave::U},             {"uc", Clave::Uc},
        {"deff", Clave::Deff},       {"par", Clave::Parrafo},     {"sect", Clave::Seccion},
        {"page", Clave::Pagina},     {"row", Clave::Parrafo},     {"nestrow", Clave::Parrafo},
        {"pagebb", Clave::Pagebb},   {"sectd", Clave::Sectd},     {"sbkpage", Clave::SbkPagina},
        {"sbkeven", Clave::SbkPagina}, {"sbkodd", Clave::SbkPagina}, {"sbknone", Clave::SbkOtro},
        {"sbkcol", Clave::SbkOtro},  {"pict", Clave::Pict},       {"shppict", Clave::Shppict},
        {"footnote", Clave::Nota},   {"object", Clave::Objeto},   {"annotation", Clave::Comentario},
        {"fprq", Clave::Fprq},       {"shp", Clave::Shp},         {"shpinst", Clave::Shpinst}, {"shptxt", Clave::Shptxt},
        {"shprslt", Clave::Shprslt},
        {"line", Clave::Linea},      {"tab", Clave::Tab},         {"cell", Clave::Tab},
        {"nestcell", Clave::Tab},    {"emdash", Clave::Emdash},   {"endash", Clave::Endash},
        {"emspace", Clave::Espacio}, {"enspace", Clave::Espacio}, {"qmspace", Clave::Espacio},
        {"bullet", Clave::Vineta},   {"lquote", Clave::Lquote},   {"rquote", Clave::Rquote},
        {"ldblquote", Clave::Ldblquote}, {"rdblquote", Clave::Rdblquote},
        {"b", Clave::B},             {"i", Clave::I},             {"ulnone", Clave::Ulnone},
        {"plain", Clave::Plain},     {"fs", Clave::Fs},           {"pard", Clave::Pard},
        {"li", Clave::Li},           {"lin", Clave::Li},          {"ri", Clave::Ri},
        {"rin", Clave::Ri},          {"fi", Clave::Fi},           {"ql", Clave::Ql},
        {"qc", Clave::Qc},           {"qr", Clave::Qr},           {"qj", Clave::Qj}};
    // Lookup matches the whole word, so each underline variant needs its own entry. emplace leaves
    // an existing key as it is: a word already listed above would keep its first Clave.
    for (std::string_view u : {"ul", "uld", "uldb", "ulw", "uldash", "ulth", "ulwave", "uldashd", "uldashdd"})
      t.emplace(u, Clave::Ul);
    for (std::string_view h : {"header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf"})
      t.emplace(h, Clave::Encabezado);
    // Every family gets the same Clave, so the value alone does not tell which family was named;
    // that takes the word itself.
    for (std::string_view f : kFamilias) t.emplace(f, Clave::Familia);
    // Destinations whose content is not document text.
    for (std::string_view d :
         {"colortbl", "stylesheet", "info", "objdata", "nonshppict", "themedata",
          "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "listtable", "listoverridetable",
          "rsidtbl", "generator", "filetbl", "revtbl", "pgdsctbl", "fldinst", "atnid",
          "atnauthor", "bkmkstart", "bkmkend", "txe", "xe", "tc", "template", "userprops", "docvar",
          "mmathPr", "sp", "sv", "sn", "fchars", "lchars", "pn", "pntext", "pntxta", "pntxtb",
          "listpicture", "wgrffmtfilter", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn",
          "protusertbl", "mmath", "oldcprops", "oldpprops", "oldtprops", "oldsprops"})
      t.emplace(d, Clave::Saltar);
    return t;
  }();
  return m;
}

}  // namespace rtf

// The family's value is the index into kFamilias, so the enumerators and that array must keep the
// same order. AgregarFuenteRtf adds the length of this string to the measured bytes.
std::string PalabrasClaseFuente(const ClaseFuenteRtf& c) {
  std::string s = "\\";
  s += rtf::kFamilias[static_cast<size_t>(c.familia)];
  // Only 1 and 2 are written, each adding six characters; with any other value the family word
  // stands alone.
  if (c.paso == 1 || c.paso == 2) s += c.paso == 1 ? "\\fprq1" : "\\fprq2";
  return s;
}

}  // namespace pluvi
