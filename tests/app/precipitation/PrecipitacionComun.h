#pragma once
// Helpers of the precipitation window tests.
#include <QApplication>
#include <QScreen>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QWidget>

#include "app/comun/TablasResultados.h"
#include "app/shell/frmDocumento.h"
#include "app/shell/frmPadre.h"

namespace pruebas {

inline QString CeldaTabla(QWidget* w, const char* tabla, int fila, int col) {
  return pluvi::TextoTabla(w->findChild<QTableWidget*>(QString::fromLatin1(tabla)), fila, col);
}

// The lines of the last report of a screen: from its caption on.
inline QStringList LineasReporte(const QString& titulo) {
  QStringList l;
  pluvi::frmPadre* padre = pluvi::frmPadre::Abierta();
  if (!padre || !padre->DocumentoActivo()) return l;
  const QTextDocument* d = padre->DocumentoActivo()->rtfText()->document();
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) l << b.text();
  const int i = l.lastIndexOf(titulo);
  return i < 0 ? QStringList() : l.mid(i);
}

inline void CerrarReporte() {
  if (pluvi::frmPadre* padre = pluvi::frmPadre::Abierta()) padre->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window with its frame fits a 1366×768 laptop screen.
inline bool CabeEnPortatil(QWidget* w) {
  QApplication::processEvents();
  const QRect f = w->window()->frameGeometry();
  const QSize m = w->window()->minimumSizeHint().expandedTo(w->window()->minimumSize());
  return f.width() <= 1340 && f.height() <= 700 && m.width() <= 1340 && m.height() <= 700;
}

}  // namespace pruebas
