#pragma once
// The control words the RTF reader acts on, and what it does with each: one
// table, found by one hash lookup for every word the reader meets. A word
// not in the table means nothing to the reader and is passed over.
#include <array>
#include <string_view>
#include <unordered_map>

namespace pluvi::rtf {

enum class Clave {
  Otra, Bin, Rtf, TablaFuentes, Saltar, F, U, Uc, Deff, Parrafo, Linea, Tab, Emdash, Endash, Espacio,
  Vineta, Lquote, Rquote, Ldblquote, Rdblquote, B, I, Ul, Ulnone, Plain, Fs, Pard, Li, Ri, Fi, Ql, Qc,
  Qr, Qj, Pagina, Pagebb, Seccion, Sectd, SbkPagina, SbkOtro, Pict, Shppict, Nota, Encabezado, Objeto,
  Comentario, Familia, Fprq, Shp, Shpinst, Shprslt, Shptxt
};

// The family words of a font table entry, in the order of FamiliaFuenteRtf.
inline constexpr std::array<std::string_view, 7> kFamilias = {"fnil",    "froman", "fswiss", "fmodern",
                                                              "fscript", "fdecor", "ftech"};

// Every control word the reader acts on, with what it means.
const std::unordered_map<std::string_view, Clave>& Palabras();

}  // namespace pluvi::rtf
