#pragma once
// The control words the RTF reader acts on, and what it does with each: one
// table, found by one hash lookup for every word the reader meets. A word
// not in the table means nothing to the reader and is passed over.
//
// What the report window does with each control word and destination of
// RTF 1.9.1 that carries content or changes what the text says. "keeps": read
// into the document, drawn, and written back on a save; "names": left out or
// kept only in part, and named in the one list of what was left out
// (NombresOmitidos), so that a save over the file asks first; "passes": means
// nothing the window shows or a save changes.
//
// Character formatting
//   \b \i \plain \fs \f                  keeps
//   \ul \uld \uldash \uldashd \uldashdd  keeps (each kind; drawn in its Qt kind)
//   \uldb \ulth \ulw \ulhwave \ululdbwave \ulthd \ulthdash \ulthdashd
//   \ulthdashdd \ulldash \ulthldash      keeps (drawn as a plain or wavy line,
//                                        written back as they came)
//   \ulnone                              keeps
//   \super \sub \nosupersub              keeps
//   \up \dn                              keeps (the raise in half points)
//   \strike \striked1                    keeps (the double strike drawn single)
//   \cf + \colortbl                      keeps (black and automatic as automatic)
//   \highlight \cb \chcbpat              keeps, as one background colour
//                                        (white and none as none); written \chcbpat
//   \v                                   names "texto oculto", left out
//   \caps \scaps \outl \shad \embo \impr \expnd \kerning \charscalex
//   \lang \noproof \ltrch \rtlch \loch \hich \dbch \cs   passes
// Paragraphs
//   \par \pard \ql \qc \qr \qj \li \ri \fi \lin \rin \pagebb   keeps
//   \line \tab \emdash \endash \emspace \enspace \qmspace \bullet
//   \lquote \rquote \ldblquote \rdblquote \~ \_ \'hh \u \uc  keeps (as characters)
//   \sb \sa \sl \slmult \keep \keepn \widctlpar \tx \tqr \tqc \tqdec \tb
//   \s \outlinelevel \brdr* \shading \cbpat   passes (spacing, tab stops,
//                                        borders and shading the window sets itself)
// Lists
//   \listtext                            keeps its label ("1.", "•"); one of
//                                        blanks or a tab only is not text
//   \listtable \listoverridetable \ls \ilvl \pn \pntext \pntxta \pntxtb  passes
// Tables
//   \trowd \intbl                        names "tablas": their text is kept
//   \cell \nestcell                      a tab between the cells' text; names
//   \row \nestrow                        ends the row's paragraph; names
//   \cellx \clbrdr* \trgaph \trleft \trql \trkeep \itap   passes
// Sections and the page
//   \sect \sectd \sbkpage \sbkeven \sbkodd keeps (a page break)
//   \sbknone \sbkcol                     keeps (no page break)
//   \page                                keeps (a page break)
//   \lndscpsxn \landscape                names "páginas apaisadas o en columnas"
//   \pgwsxn \pghsxn \paperw \paperh      names the same when wider than tall
//   \cols (2 or more)                    names the same
//   \margl \margr \margt \margb \marglsxn \margrsxn \pgnstarts \titlepg  passes
// Headers, notes, comments
//   \header \headerl \headerr \headerf \footer \footerl \footerr \footerf
//                                        names "encabezados o pies de página"
//   \footnote                            names "notas al pie o al final"
//   \annotation \atnid \atnauthor        names "comentarios"
//   \ftnsep \ftnsepc \ftncn \aftnsep \aftnsepc \aftncn   passes
// Fields and bookmarks
//   \field \fldinst \fldrslt             keeps the result's text; a field that
//                                        brings no result names "campos sin resultado"
//   \bkmkstart \bkmkend \xe \tc \txe     passes (bookmarks and index entries)
// Recorded changes
//   \revised \crauth \oldcprops \oldpprops \oldtprops \oldsprops
//                                        names "cambios registrados"; the text
//                                        as accepted is kept
//   \deleted                             names the same; the deleted text is left out
//   \revtbl \revauth \revdttm \revauthdel \revdttmdel   passes
// Pictures, objects, shapes and drawings
//   \pict with \pngblip \jpegblip        keeps
//   \pict with \wmetafile \emfblip \dibitmap \wbitmap \macpict
//                                        names "imágenes en formatos que no puede mostrar"
//   \shppict                             keeps its picture
//   \nonshppict                          passes (a copy of a picture kept)
//   \object \objdata \objemb \result     names "objetos incrustados"
//   \shp \shpinst \sp \sn \sv            keeps the shape's picture ("pib")
//   \shptxt \shprslt                     a text box's copy of its text is kept;
//                                        else names "cuadros de texto"
//   \do (drawing objects)                passes (the window draws none)
// Equations
//   \mmath with \mmathPict               draws the picture, names "ecuaciones
//                                        (solo como imagen)"
//   \mmath without one                   names "ecuaciones"
//   \moMath \moMathPara \mr \mf ... and \mmathPr   passes (inside \mmath)
// The document
//   \rtf \ansi \ansicpg \deff \fonttbl \fnil \froman \fswiss \fmodern \fscript
//   \fdecor \ftech \fprq                 keeps (the fonts and their kind)
//   \colortbl \red \green \blue          keeps (the colours runs name)
//   \stylesheet \info \themedata \colorschememapping \latentstyles \datastore
//   \xmlnstbl \rsidtbl \generator \filetbl \pgdsctbl \template \userprops
//   \docvar \protusertbl \wgrffmtfilter \listpicture \fchars \lchars  passes
#include <array>
#include <string_view>
#include <unordered_map>

namespace pluvi::rtf {

enum class Clave {
  Otra, Bin, Rtf, TablaFuentes, Saltar, F, U, Uc, Deff, Parrafo, Linea, Tab, Emdash, Endash, Espacio,
  Vineta, Lquote, Rquote, Ldblquote, Rdblquote, B, I, Ul, Ulnone, Plain, Fs, Pard, Li, Ri, Fi, Ql, Qc,
  Qr, Qj, Pagina, Pagebb, Seccion, Sectd, SbkPagina, SbkOtro, Pict, Shppict, Nota, Encabezado, Objeto,
  Comentario, Familia, Fprq, Shp, Shpinst, Shprslt, Shptxt,
  // Character adornments and the colour table.
  Super, Sub, NoSuperSub, Up, Dn, Strike, Striked, Cf, Fondo, TablaColores, Rojo, Verde, Azul,
  // What is named: hidden text, recorded changes, tables, equations, section
  // layouts, fields; and list labels.
  Oculto, Borrado, Revisado, PropiedadesAntiguas, Tabla, Celda, Fila, Ecuacion, ImagenEcuacion, Apaisado,
  AnchoSeccion, AltoSeccion, AnchoPapel, AltoPapel, Columnas, Campo, EtiquetaLista
};

// The family words of a font table entry, in the order of FamiliaFuenteRtf.
inline constexpr std::array<std::string_view, 7> kFamilias = {"fnil",    "froman", "fswiss", "fmodern",
                                                              "fscript", "fdecor", "ftech"};

// Every control word the reader acts on, with what it means.
const std::unordered_map<std::string_view, Clave>& Palabras();

}  // namespace pluvi::rtf
