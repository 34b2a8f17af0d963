#pragma once
// Helpers of the evapotranspiration window tests.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "../grid/ComunGrid.h"
#include "Ayudantes.h"
#include "app/pantalla/RegistroPantallas.h"
#include "app/shell/frmDocumento.h"
#include "app/shell/frmPadre.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace pruebas {

inline QStringList FilaTabla(QTableWidget* g, int fila) {
  QStringList l;
  for (int c = 0; c < g->columnCount(); ++c) {
    auto* it = g->item(fila - 1, c);
    l << (it ? it->text() : QString());
  }
  return l;
}

// The text of the active report document, one entry per paragraph.
inline QStringList TextoReporte() {
  QStringList l;
  pluvi::frmPadre* padre = pluvi::frmPadre::Abierta();
  if (!padre || !padre->DocumentoActivo()) return l;
  for (QTextBlock b = padre->DocumentoActivo()->rtfText()->document()->begin(); b.isValid(); b = b.next())
    l << b.text();
  return l;
}

// The window with its frame fits a 1366 x 768 screen.
inline void CabeEnPantalla(QWidget* w) {
  QApplication::processEvents();
  const QRect marco = w->frameGeometry();
  EXPECT_LE(std::max(marco.width(), w->minimumSizeHint().width()), 1340);
  EXPECT_LE(std::max(marco.height(), w->minimumSizeHint().height()), 700);
}

}  // namespace pruebas
