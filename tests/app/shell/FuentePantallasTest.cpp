// The program draws in the screens' own font whatever font the desktop hands
// to Qt programs (the test run under PLUVINORA_FUENTE_ESCRITORIO plays a
// desktop with a larger one); the grids and the report documents keep theirs.
#include <QApplication>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "app/grid/GridIngreso.h"
#include "app/pantalla/Pantalla.h"
#include "app/pantalla/RegistroPantallas.h"
#include "app/plataforma/FuentePantallas.h"
#include "app/shell/frmDocumento.h"

using namespace pluvi;

TEST(FuentePantallas, EveryKindOfControlDrawsInTheScreensFont) {
  const QFont f = FuentePantallas();
  EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("DejaVu Sans"));
  auto igual = [&](const QFont& x) { return x.family() == f.family() && x.pointSizeF() == f.pointSizeF(); };
  EXPECT_TRUE(igual(QApplication::font())) << QApplication::font().toString().toStdString();
  for (const char* clase : {"QMessageBox", "QPushButton", "QLabel", "QRadioButton", "QMenu", "QHeaderView", "QTipLabel"})
    EXPECT_TRUE(igual(QApplication::font(clase))) << clase << " " << QApplication::font(clase).toString().toStdString();
  QMessageBox m;
  EXPECT_TRUE(igual(m.font()));

  RegistroPantallas::Instancia().Reiniciar();
  pruebas::PantallaAbierta<Pantalla> p(QStringLiteral("frmParamEsta"));
  ASSERT_NE(p.w, nullptr);
  EXPECT_TRUE(igual(p.C<QPushButton>("bMenu")->font()));
  // The grid keeps its design size; a report document its fixed-pitch font.
  EXPECT_EQ(p.w->findChild<GridIngreso*>()->grdt()->font().pointSizeF(), 8.25);
  CajaRtf caja;
  EXPECT_EQ(caja.document()->defaultFont(), FuenteReporte());
}
