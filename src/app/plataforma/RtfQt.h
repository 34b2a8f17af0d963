#pragma once
// Conversion between the report documents (QTextDocument) and the rich-text
// file model of the core. Indents convert between twips and document units
// through plataforma/Twips.h only.
#include <QByteArray>
#include <QPagedPaintDevice>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/shell/Rtf.h"

Q_DECLARE_METATYPE(std::shared_ptr<const pluvi::ImagenRtf>)

namespace pluvi {

// The picture a character format of the document stands for (a picture a
// file or a paste brought in); null for any other format.
std::shared_ptr<const ImagenRtf> ImagenDe(const QTextDocument& doc, const QTextFormat& f);
// Gives `a` the pictures of `de` that its text uses (a copy of part of `de`).
void CopiarImagenes(const QTextDocument& de, QTextDocument& a);
// The width QTextDocument::print lays a document out at on this printer
// (its page, less 2 cm a side), in document units.
double AnchoImpresion(const QPagedPaintDevice& impresora);
// Draws each picture wider than its paragraph's lines at `ancho` (document
// units) at the lines' width, its height in proportion: a page shows it
// whole. For a copy made to print.
void AjustarImagenesAlAncho(QTextDocument& doc, double ancho);

// The one message naming what a file or a paste held that the window neither
// shows nor saves (OmisionRtf bits): `origen` is "El archivo <ruta>" or "El
// texto pegado". Empty when nothing was left out.
QString AvisoOmitidos(const QString& origen, unsigned omitidos);
// The names of what was left out, joined ("comentarios y objetos incrustados").
QString ListaOmitidos(unsigned omitidos);

// The text between two positions of the document (the whole document when
// hasta < 0) as the file model: one paragraph per block touched.
DocumentoRtf RtfDesdeTexto(const QTextDocument& doc, int desde = 0, int hasta = -1);

// Inserts the model at the cursor. The first paragraph continues the cursor's
// block and the last one ends in it. With `formatoPrimero` every paragraph
// takes its own format (loading a whole file). Without it (pasting), each
// paragraph that ends in a paragraph break takes its own format and the last
// one keeps the format of the block it was pasted into, as a word processor
// does: the format belongs to the paragraph break.
void InsertarRtf(QTextCursor& c, const DocumentoRtf& d, bool formatoPrimero);

// A new document holding the model, with the default font and options of
// `modelo`, built without being laid out.
std::unique_ptr<QTextDocument> DocumentoDesdeRtf(const DocumentoRtf& d, const QTextDocument& modelo);

// What the document holds, as Qt holds it (its own paragraphs and
// characters), measured as the file model would be: each character with its
// advance in its font as Qt lays it out. A document given to SeguirMedida
// keeps each paragraph's measure until the paragraph changes, so measuring
// it again after an edit measures only what the edit touched.
MedidaRtf MedirDocumento(const QTextDocument& doc);
void SeguirMedida(QTextDocument& doc);

// What a model would add to the document (a paste), each run in its font.
MedidaRtf MedirModelo(const DocumentoRtf& d, int medioPuntos, const QTextDocument& destino);
// What plain text ('\n' between paragraphs) would add to the document, in
// one character format and one paragraph format.
MedidaRtf MedirTextoPlano(std::string_view utf8, const QTextCharFormat& formato, const QTextBlockFormat& parrafo,
                          const QTextDocument& destino);
// The first bound the document would pass with `agregado` added to it.
ExcesoRtf ExcesoAlAgregar(const QTextDocument& doc, const MedidaRtf& agregado);

// A text inserted at a cursor joins the paragraph there: the paragraph rules
// (ReglaParrafo) go on from the paragraph's text before the cursor (before
// its selection), and after the text they may change the rest of that
// paragraph (after the selection), as a save and a new "Abrir" would.
ReglaParrafo ReglaEn(const QTextCursor& c);
struct CambiosCola {
  std::vector<std::pair<int, bool>> cambios;  // place in the rest, and a paragraph break (else a U+034F)
  MedidaRtf medida;                           // what they add to the document, as a bound
  bool Vacios() const { return cambios.empty(); }
};
// What the rules change in the rest of the cursor's paragraph (after the
// selection), going on from `regla`.
CambiosCola CambiosDeCola(const QTextCursor& c, ReglaParrafo regla);
// Makes the changes; `tras` is where the rest now begins.
void AplicarCola(const QTextCursor& tras, const CambiosCola& cola);

// The size in half points of a character format (0 when it names none).
int MedioPuntosDe(const QTextCharFormat& cf, const QFont& defecto);

// Why a document passes the window's bounds, for a message: "máximo 8 MB",
// "máximo 150 000 párrafos", "con el tamaño de sus letras ocuparía más de
// 6 250 páginas", "tiene controles de dirección del texto anidados en más de
// 125 niveles"; for a file larger than the reader walks in a few seconds,
// "el archivo pasa de 160 MB, más de lo que se lee en unos segundos"; for
// pictures past their bound, what their bytes (`imagenes`) sum, whose they
// are (`de`: "del archivo", "del documento"...) and the bound: "las
// imágenes del archivo suman 48 MB; la ventana de reportes admite hasta 32
// MB".
QString MotivoExceso(ExcesoRtf e, long long imagenes = 0, const QString& de = QStringLiteral("del archivo"));

// The file bytes of the whole document / of the cursor's selection.
QByteArray RtfDeDocumento(const QTextDocument& doc);
QByteArray RtfDeSeleccion(const QTextCursor& c);

}  // namespace pluvi
