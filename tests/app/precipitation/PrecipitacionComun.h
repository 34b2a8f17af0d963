#pragma once
// Helpers of the precipitation window tests.
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>

#include "comun/PiezasPantalla.h"
#include "shell/frmDocumento.h"
#include "shell/frmPadre.h"

namespace pruebas {

inline QString CeldaTabla(QWidget* w, const char* tabla, int fila, int col) {
  return pluvi::TextoTabla(w->findChild<QTableWidget*>(QString::fromLatin1(tabla)), fila, col);
}

}  // namespace pruebas
