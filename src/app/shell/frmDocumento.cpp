#include "app/shell/frmDocumento.h"

#include <QMimeData>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <algorithm>
#include <optional>

#include "app/shell/RtfQt.h"
#include "app/plataforma/Iconos.h"
#include "app/plataforma/Twips.h"

namespace pluvi {

QFont FuenteReporte() {
  QFont f(QStringLiteral("DejaVu Sans Mono"));
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  f.setPointSizeF(9.0);
  return f;
}

CajaRtf::CajaRtf(QWidget* parent) : QTextEdit(parent) {
  setObjectName("rtfText");
  setAcceptRichText(true);
  setLineWrapMode(QTextEdit::FixedPixelWidth);
  // Lines break between words, and a word longer than the line anywhere.
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  connect(document(), &QTextDocument::contentsChange, this, &CajaRtf::RevisarPalabras);
  // Reports line up their centred, tab-separated columns: the document's
  // default font is fixed-pitch.
  document()->setDefaultFont(FuenteReporte());
  // Tab stops every half inch, as rich-text files assume by default.
  setTabStopDistance(TwipsADocumento(720));
}

namespace {
const QString kMimeRtf = QStringLiteral("text/rtf");
const QString kMimeRtfAplicacion = QStringLiteral("application/rtf");
}  // namespace

QMimeData* CajaRtf::createMimeDataFromSelection() const {
  const QTextCursor c = textCursor();
  auto* m = new QMimeData;
  // Plain text for every program, rich text for those that read it.
  m->setText(c.selection().toPlainText());
  const QByteArray rtf = RtfDeSeleccion(c);
  m->setData(kMimeRtf, rtf);
  m->setData(kMimeRtfAplicacion, rtf);
  return m;
}

bool CajaRtf::canInsertFromMimeData(const QMimeData* source) const {
  return source && (source->hasFormat(kMimeRtf) || source->hasFormat(kMimeRtfAplicacion) || source->hasText());
}

void CajaRtf::insertFromMimeData(const QMimeData* source) {
  if (!source || isReadOnly()) return;
  std::optional<DocumentoRtf> rico;
  for (const QString& tipo : {kMimeRtf, kMimeRtfAplicacion}) {
    if (rico || !source->hasFormat(tipo)) continue;
    const QByteArray b = source->data(tipo);
    rico = LeerRtf(std::string_view(b.constData(), static_cast<size_t>(b.size())));
  }
  if (!rico && source->hasText()) {
    const QString t = source->text();
    // Rich-text markup carried as plain text comes in with its formatting.
    if (t.trimmed().startsWith(QStringLiteral("{\\rtf"))) {
      const QByteArray b = t.toLatin1();
      rico = LeerRtf(std::string_view(b.constData(), static_cast<size_t>(b.size())));
    }
    if (!rico) {
      QTextCursor c = textCursor();
      c.insertText(t);
      setTextCursor(c);
      return;
    }
  }
  if (!rico) return;
  QTextCursor c = textCursor();
  c.beginEditBlock();
  c.removeSelectedText();
  InsertarRtf(c, *rico, false);
  c.endEditBlock();
  setTextCursor(c);
}

namespace {
// Qt lays out each line of a word longer than the line by first measuring the
// rest of the word, so a word of n letters takes time in n squared (a word of
// 0.3 million letters, half a minute). Words up to this length cost little;
// a document holding a longer one breaks its lines anywhere, which Qt lays
// out in linear time. The longest words of reports are their rules (under
// 200 dashes).
constexpr int kPalabraLarga = 256;

bool TienePalabraLarga(const QString& texto) {
  int seguidas = 0;
  for (QChar c : texto) {
    seguidas = c.isSpace() ? 0 : seguidas + 1;
    if (seguidas > kPalabraLarga) return true;
  }
  return false;
}
}  // namespace

void CajaRtf::RevisarPalabras(int posicion, int, int agregados) {
  QTextDocument* d = document();
  // A new text (a file opened) is looked at afresh.
  const bool todo = posicion == 0 && agregados >= d->characterCount() - 1;
  if (!todo && wordWrapMode() == QTextOption::WrapAnywhere) return;
  QTextOption::WrapMode modo = QTextOption::WrapAtWordBoundaryOrAnywhere;
  const QTextBlock fin = d->findBlock(posicion + agregados);
  for (QTextBlock b = d->findBlock(posicion); b.isValid(); b = b.next()) {
    if (TienePalabraLarga(b.text())) {
      modo = QTextOption::WrapAnywhere;
      break;
    }
    if (b == fin) break;
  }
  if (todo || modo == QTextOption::WrapAnywhere) {
    if (wordWrapMode() != modo) setWordWrapMode(modo);
  }
}

void CajaRtf::resizeEvent(QResizeEvent* e) {
  QTextEdit::resizeEvent(e);
  // Lines wrap 400 twips short of the box's width.
  setLineWrapColumnOrWidth(std::max(1, width() - TwipsAPixeles(400, this)));
}

frmDocumento::frmDocumento(QWidget* parent) : QMdiSubWindow(parent) {
  setObjectName("frmDocumento");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Crear archivo"));
  setWindowIcon(IconoDibujado(QStringLiteral("reporte")));
  auto* hoja = new QWidget(this);
  auto* capa = new QVBoxLayout(hoja);
  const int margen = TwipsAPixeles(100, this);
  capa->setContentsMargins(margen, margen, margen, margen);
  rtfText_ = new CajaRtf(hoja);
  capa->addWidget(rtfText_);
  setWidget(hoja);
}

}  // namespace pluvi
