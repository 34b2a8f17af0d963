#include "frmDocumento.h"

#include <QMimeData>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "plataforma/Twips.h"

namespace pluvi {

CajaRtf::CajaRtf(QWidget* parent) : QTextEdit(parent) {
  setObjectName("rtfText");
  setAcceptRichText(true);
  setLineWrapMode(QTextEdit::FixedPixelWidth);
  // Tab stops every half inch, as rich-text files assume by default.
  setTabStopDistance(TwipsADocumento(720));
}

QMimeData* CajaRtf::createMimeDataFromSelection() const {
  return QTextEdit::createMimeDataFromSelection();
}

bool CajaRtf::canInsertFromMimeData(const QMimeData* source) const {
  return QTextEdit::canInsertFromMimeData(source);
}

void CajaRtf::insertFromMimeData(const QMimeData* source) { QTextEdit::insertFromMimeData(source); }

void CajaRtf::resizeEvent(QResizeEvent* e) {
  QTextEdit::resizeEvent(e);
  // Lines wrap 400 twips short of the box's width.
  setLineWrapColumnOrWidth(std::max(1, width() - TwipsAPixeles(400, this)));
}

frmDocumento::frmDocumento(QWidget* parent) : QMdiSubWindow(parent) {
  setObjectName("frmDocumento");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Crear archivo"));
  auto* hoja = new QWidget(this);
  auto* capa = new QVBoxLayout(hoja);
  const int margen = TwipsAPixeles(100, this);
  capa->setContentsMargins(margen, margen, margen, margen);
  rtfText_ = new CajaRtf(hoja);
  capa->addWidget(rtfText_);
  setWidget(hoja);
}

}  // namespace pluvi
