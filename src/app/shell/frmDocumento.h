#pragma once
// A report document: a child window of the report window holding one
// rich-text box, rtfText, where the reports are written and edited.
#include <QFont>
#include <QMdiSubWindow>
#include <QTextEdit>

#include "core/shell/Rtf.h"

class QMimeData;

namespace pluvi {

// The default font of the report documents: DejaVu Sans Mono (installed with
// the program), so that the reports' columns line up.
QFont FuenteReporte();

// The rich-text box of a document. Cut and copy put the selection on the
// clipboard both as plain text and as rich text (RTF); paste takes our rich
// text back with its formatting and anything else as plain text.
class CajaRtf : public QTextEdit {
  Q_OBJECT
 public:
  explicit CajaRtf(QWidget* parent = nullptr);

  // Puts the file model in place of the whole text, caret at the start, when
  // the document built from it (measured as Qt holds it, before it is shown)
  // is within the window's bounds; otherwise changes nothing and says which
  // bound it passes. A new text starts a new undo history. The document is
  // laid out afterwards, in steps from its start.
  ExcesoRtf Cargar(const DocumentoRtf& d);

 protected:
  QMimeData* createMimeDataFromSelection() const override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  // After every change: a word too long to lay out quickly makes the
  // document break its lines anywhere; a new text without one, between
  // words again.
  void RevisarPalabras(const QTextDocument& d, int posicion, int agregados);
  // Follows the changes of the document shown.
  void Seguir();
};

class frmDocumento : public QMdiSubWindow {
  Q_OBJECT
 public:
  explicit frmDocumento(QWidget* parent = nullptr);
  CajaRtf* rtfText() const { return rtfText_; }
  // What the file last opened into the document held that the window left
  // out (OmisionRtf bits); a save over that file asks first.
  unsigned Omitidos() const { return omitidos_; }
  void PonerOmitidos(unsigned o) { omitidos_ = o; }

 private:
  CajaRtf* rtfText_ = nullptr;
  unsigned omitidos_ = 0;
};

}  // namespace pluvi
