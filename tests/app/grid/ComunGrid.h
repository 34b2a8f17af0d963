#pragma once
// Helpers of the grid tests: open a screen, type on whatever holds the focus.
#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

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

// One screen of each kind of grid.
struct PantallaGrid {
  const char* nombre;
  bool calcular;  // "Calc&ular" reads the grid with nothing else to fill in
};
inline const std::vector<PantallaGrid>& PantallasPorTipo() {
  static const std::vector<PantallaGrid> v = {
      {"frmParamEsta", true},     // one column, ordinal labels
      {"frmDisGumbel", true},     // one column, a distribution fit
      {"frmQmaxGumbel", false},   // one column, year labels
      {"frmThornthwaite", false}, // one column, month labels
      {"frmCurvaDuracion", true}, // one column, 24 rows in view
      {"frmAutoregresivo", true}, // one column, in a frame of a tab page
      {"frmRegreLineal", true},   // two columns
      {"frmIntensidadMax", true}, // three columns, on a tab page
      {"frmRegMul3Var", true},    // four columns
  };
  return v;
}

// Positive values, distinct and not collinear: row r, data column c.
inline double Valor(int r, int c) { return 1.0 + ((r * 37 + c * 17) % 29) + 0.25 * c + 0.5 * r; }
inline QString Texto(int r, int c) { return QString::number(Valor(r, c), 'f', 2); }
// What Enter writes for it (the display mask: no zero after the last digit).
inline QString Mascara(int r, int c) {
  QString t = Texto(r, c);
  while (t.endsWith('0') && !t.endsWith(".0")) t.chop(1);
  return t;
}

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
