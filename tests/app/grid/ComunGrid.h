#pragma once
// Helpers of the grid tests: open a screen, type on whatever holds the focus.
#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "app/grid/GridIngreso.h"
#include "app/pantalla/RegistroPantallas.h"

namespace pruebas {

struct GridAbierta {
  explicit GridAbierta(const char* nombre) {
    pluvi::RegistroPantallas::Instancia().Reiniciar();
    w = pluvi::RegistroPantallas::Instancia().Mostrar(QString::fromUtf8(nombre));
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    g = w->findChild<pluvi::GridIngreso*>();
    g->grdt()->setFocus();
  }
  ~GridAbierta() {
    pluvi::RegistroPantallas::Instancia().Reiniciar();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  pluvi::Pantalla* w = nullptr;
  pluvi::GridIngreso* g = nullptr;
};

inline QWidget* Foco() { return QApplication::focusWidget(); }

inline void Tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(Foco(), k, m); }

// Each character goes to the control that has the focus at that moment.
inline void Escribir(const QString& s) {
  for (QChar ch : s) {
    if (ch.unicode() < 128)
      QTest::keyClicks(Foco(), QString(ch));
    else
      QTest::sendKeyEvent(QTest::Click, Foco(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

inline void Entrar(const QString& s) {
  Escribir(s);
  Tecla(Qt::Key_Return);
}

inline QStringList Columna(pluvi::GridIngreso* g, int c) {
  QStringList l;
  for (int r = 0; r < g->Rows(); ++r) l << g->TextMatrix(r, c);
  return l;
}

}  // namespace pruebas
