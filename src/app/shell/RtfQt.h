#pragma once
// Conversion between the report documents (QTextDocument) and the rich-text
// file model of the core. Indents convert between twips and document units
// through plataforma/Twips.h only.
#include <QByteArray>
#include <QTextCursor>
#include <QTextDocument>

class QTextEdit;

#include "core/shell/Rtf.h"

namespace pluvi {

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

// Replaces the whole text of the box's document by the model, caret at the
// start; the document is laid out afterwards, in steps from its start.
void CargarRtf(QTextEdit& caja, const DocumentoRtf& d);

// What the document holds, measured as the file model would be (without
// building it): characters, paragraphs and estimated height.
MedidaRtf MedirDocumento(const QTextDocument& doc);

// The size in half points of a character format (0 when it names none).
int MedioPuntosDe(const QTextCharFormat& cf, const QFont& defecto);

// Why a document passes the window's bounds, for a message: "máximo 8 MB",
// "máximo 150 000 párrafos", "con el tamaño de sus letras ocuparía más de
// 6 250 páginas".
QString MotivoExceso(ExcesoRtf e);

// The file bytes of the whole document / of the cursor's selection.
QByteArray RtfDeDocumento(const QTextDocument& doc);
QByteArray RtfDeSeleccion(const QTextCursor& c);

}  // namespace pluvi
