// The help's worked examples walked as a user walks them: every data row typed
// into the grid's entry row with ENTER, every button pressed with the mouse
// (so that the grid's button watch, which commits the editor and refuses
// blank cells and half-typed rows, sees each press). The screens show the
// same numbers as when the rows are loaded, with no message on the way.
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "EjemplosAyuda.h"
#include "app/comun/TablasResultados.h"
#include "app/grid/GridIngreso.h"
#include "app/pantalla/Pantalla.h"

using namespace pluvi;
using namespace ejemplos;

namespace {

QWidget* Foco() { return QApplication::focusWidget(); }

// A data row typed across the entry row, each value followed by ENTER.
void TeclearFila(GridIngreso* g, const std::vector<QString>& fila) {
  g->EnfocarCelda(g->Rows() - 1, 1);
  for (const QString& v : fila) {
    for (QChar ch : v) QTest::keyClicks(Foco(), QString(ch));  // the first opens the editor
    QTest::keyClick(Foco(), Qt::Key_Return);
  }
}

}  // namespace

TEST(EjemplosTecleados, EveryWorkedExampleTypedAndClickedShowsItsNumbers) {
  int tecleados = 0, pulsados = 0;
  for (const Ejemplo& e : Ejemplos()) {
    SCOPED_TRACE(e.pantalla);
    pruebas::RegistroMensajes mensajes;
    pruebas::PantallaAbierta<Pantalla> p(QString::fromLatin1(e.pantalla));
    ASSERT_NE(p.w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.w));
    for (const Paso& paso : e.pasos) {
      if (paso.tipo == Paso::Filas) {
        auto* g = p.w->findChild<GridIngreso*>();
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->NumDatos(), 0) << "the examples start from an empty grid";
        for (const auto& fila : paso.filas) TeclearFila(g, fila);
        EXPECT_EQ(g->NumDatos(), static_cast<int>(paso.filas.size()));
        ++tecleados;
        continue;
      }
      // Command buttons are pressed with the mouse; options are chosen as the
      // example does (a press at a wide option's centre may miss its label).
      auto* b = paso.tipo == Paso::Clic ? pruebas::Buscar<QPushButton>(p.w, paso.control) : nullptr;
      if (b && b->isVisible()) {
        QTest::mouseClick(b, Qt::LeftButton);
        ++pulsados;
        continue;
      }
      Ejecutar(p.w, paso);
    }
    EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
    for (const Esperado& x : e.esperados) {
      SCOPED_TRACE(QString("%1 (%2, %3)").arg(x.control).arg(x.fila).arg(x.col).toStdString());
      EXPECT_EQ(Mostrado(p.w, x).toStdString(), x.texto.toStdString());
    }
  }
  EXPECT_GT(tecleados, 30);
  EXPECT_GT(pulsados, 40);
}
