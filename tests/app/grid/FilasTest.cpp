// Rows: insertion and deletion from the popup, right-click selection, and
// the cursor placement after a too-few-data refusal.
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include "ComunGrid.h"

using namespace pluvi;
using namespace pruebas;

namespace {

QPoint CentroCelda(GridIngreso* g, int fila, int columna) {
  return g->grdt()->visualRect(g->grdt()->model()->index(fila - 1, columna - 1)).center();
}

// A right click over (fila, columna); the popup opens without blocking.
void ClicDerecho(GridIngreso* g, int fila, int columna) {
  QTest::mouseClick(g->grdt()->viewport(), Qt::RightButton, {}, CentroCelda(g, fila, columna));
}

struct Bloque {
  int r1, c1, r2, c2;
  bool operator==(const Bloque&) const = default;
};

Bloque Seleccion(GridIngreso* g) {
  const auto rangos = g->grdt()->selectedRanges();
  if (rangos.size() != 1) return {-1, -1, -1, -1};
  const auto& r = rangos[0];
  return {r.topRow() + 1, r.leftColumn() + 1, r.bottomRow() + 1, r.rightColumn() + 1};
}

void Cerrar(QMenu* m) {
  m->hide();
  QCoreApplication::processEvents();
}

}  // namespace

TEST(Filas, InsertAndDeleteOnAnOrdinalScreen) {
  GridAbierta p("frmDisNormal");
  GridIngreso* g = p.g;
  g->CargarFilas({{"10.0"}, {"20.0"}, {"30.0"}});
  g->SetRow(2);
  g->InsertarFila();
  EXPECT_EQ(Columna(g, 0), QStringList({QString::fromUtf8("N°"), " 1", " 2", " 3", " 4", "[?]"}));
  EXPECT_EQ(Columna(g, 1), QStringList({"X", "10.0", "", "20.0", "30.0", ""}));
  EXPECT_EQ(g->Row(), 2);
  EXPECT_EQ(g->Col(), 1);
  g->SetRow(4);  // 30.0
  g->EliminarFila();
  EXPECT_EQ(Columna(g, 1), QStringList({"X", "10.0", "", "20.0", ""}));
  EXPECT_EQ(Columna(g, 0), QStringList({QString::fromUtf8("N°"), " 1", " 2", " 3", "[?]"}));
  EXPECT_EQ(g->Row(), 4);  // now the entry row
  EXPECT_EQ(g->Col(), 1);
  // insertion on the entry row inserts nothing
  g->InsertarFila();
  EXPECT_EQ(g->Rows(), 5);
  // one data row, deleted: the entry row alone, titles kept
  g->CargarFilas({{"1.5"}});
  g->SetRow(1);
  g->EliminarFila();
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_EQ(g->TextMatrix(1, 0), "[?]");
  EXPECT_EQ(g->TextMatrix(0, 1), "X");
  EXPECT_EQ(g->Row(), 1);
  // deletion on the entry row empties the grid
  g->CargarFilas({{"1"}, {"2"}, {"3"}});
  g->EliminarFila();
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_EQ(g->Row(), 1);
  EXPECT_EQ(g->Col(), 1);
  EXPECT_EQ(g->TextMatrix(1, 1), "");
}

TEST(Filas, YearScreenInsertThenDelete) {
  GridAbierta p("frmQmaxGumbel");
  GridIngreso* g = p.g;
  auto* anno = Buscar<QLineEdit>(p.w, "txtanno");
  anno->setText("1990");
  anno->setFocus();
  g->grdt()->setFocus();
  ASSERT_EQ(g->AnnoInicio(), 1990);
  Entrar("12.5");
  Entrar("14.0");
  Entrar("9.0");
  g->SetRow(2);
  g->InsertarFila();
  EXPECT_EQ(Columna(g, 0), QStringList({QString::fromUtf8("N°"), " 1990", " 1991", " 1992", " 1993", "[?]"}));
  EXPECT_EQ(Columna(g, 1), QStringList({"X", "12.5", "", "14.0", "9.0", ""}));
  EXPECT_EQ(g->Row(), 2);
  EXPECT_EQ(g->Col(), 1);
  g->SetRow(1);
  g->EliminarFila();
  EXPECT_EQ(Columna(g, 0), QStringList({QString::fromUtf8("N°"), " 1990", " 1991", " 1992", "[?]"}));
  EXPECT_EQ(Columna(g, 1), QStringList({"X", "", "14.0", "9.0", ""}));
  EXPECT_EQ(g->Row(), 1);
  EXPECT_EQ(g->Col(), 1);
}

TEST(Filas, MonthScreenLabelsStayWithThePositions) {
  GridAbierta p("frmVariacionEsta");
  GridIngreso* g = p.g;
  std::vector<std::vector<QString>> doce;
  for (int i = 1; i <= 12; ++i) doce.push_back({QString::number(i) + ".0"});
  g->CargarFilas(doce);
  g->SetRow(3);
  g->InsertarFila();
  EXPECT_EQ(g->Rows(), 15);
  EXPECT_EQ(g->TextMatrix(3, 0), "Mar");
  EXPECT_EQ(g->TextMatrix(3, 1), "");
  EXPECT_EQ(g->TextMatrix(4, 0), "Abr");
  EXPECT_EQ(g->TextMatrix(4, 1), "3.0");
  EXPECT_EQ(g->TextMatrix(13, 0), "Ene");
  EXPECT_EQ(g->TextMatrix(13, 1), "12.0");
  EXPECT_EQ(g->TextMatrix(14, 0), "[?]");
}

TEST(Filas, RightClickSelectsAndOpensTheMenu) {
  GridAbierta p("frmRegreLineal");
  GridIngreso* g = p.g;
  QMenu* menu = g->mnuEdicion();
  g->CargarFilas({{"1", "2"}, {"3", "4"}, {"5", "6"}});
  // on a data row: the row under the pointer becomes current, column 1, the
  // row's data cells selected, "Insertar Fila" enabled
  g->SetRow(2);
  g->SetCol(2);
  ClicDerecho(g, 3, 2);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(g->Row(), 3);
  EXPECT_EQ(g->Col(), 1);
  EXPECT_EQ(Seleccion(g), (Bloque{3, 1, 3, 2}));
  EXPECT_TRUE(g->mnuEditInsertar()->isEnabled());
  EXPECT_TRUE(g->mnuEditEliminar()->isEnabled());
  Cerrar(menu);
  EXPECT_EQ(Seleccion(g), (Bloque{3, 1, 3, 2}));  // cancelling keeps the selection
  EXPECT_EQ(g->Rows(), 5);
  // on the entry row: every data row and the entry row, "Insertar Fila" disabled
  g->SetRow(1);
  g->SetCol(2);
  ClicDerecho(g, 4, 2);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(g->Row(), 4);
  EXPECT_EQ(g->Col(), 1);
  EXPECT_EQ(Seleccion(g), (Bloque{1, 1, 4, 2}));
  EXPECT_FALSE(g->mnuEditInsertar()->isEnabled());
  EXPECT_TRUE(g->mnuEditEliminar()->isEnabled());
  {
    RegistroMensajes si(QMessageBox::Yes);
    g->mnuEditEliminar()->trigger();  // asked, then removes every data row
    EXPECT_EQ(si.mensajes.size(), 1u);
  }
  Cerrar(menu);
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_EQ(Seleccion(g), (Bloque{1, 1, 1, 1}));
  // a left press enables "Insertar Fila" again and shows no menu
  QTest::mouseClick(g->grdt()->viewport(), Qt::LeftButton, {}, CentroCelda(g, 1, 2));
  EXPECT_TRUE(g->mnuEditInsertar()->isEnabled());
  EXPECT_FALSE(menu->isVisible());
  // a right press on the label column acts on the row of that label
  g->CargarFilas({{"1", "2"}, {"3", "4"}});
  g->SetRow(1);
  g->SetCol(2);
  auto* etiquetas = g->grdt()->verticalHeader();
  QTest::mouseClick(etiquetas->viewport(), Qt::RightButton, Qt::ShiftModifier,
                    QPoint(etiquetas->width() / 2, etiquetas->sectionViewportPosition(1) + 3));
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(g->Row(), 2);
  EXPECT_EQ(Seleccion(g), (Bloque{2, 1, 2, 2}));
  Cerrar(menu);
  // on the titles or past the last row, where no row is, nothing opens
  g->SetRow(1);
  auto* titulos = g->grdt()->horizontalHeader();
  QTest::mouseClick(titulos->viewport(), Qt::RightButton, {}, titulos->viewport()->rect().center());
  EXPECT_FALSE(menu->isVisible());
  QTest::mouseClick(g->grdt()->viewport(), Qt::RightButton, {},
                    QPoint(CentroCelda(g, 1, 1).x(), g->grdt()->viewport()->height() - 2));
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(g->Row(), 1);
  EXPECT_EQ(g->Rows(), 4);
  g->EliminarFila();
  g->EliminarFila();
  g->EliminarFila();
  // an empty grid: the entry row's cells alone
  ClicDerecho(g, 1, 2);
  EXPECT_EQ(Seleccion(g), (Bloque{1, 1, 1, 2}));
  EXPECT_FALSE(g->mnuEditInsertar()->isEnabled());
  Cerrar(menu);
}

TEST(Filas, ALeftPressOnTheCurrentCellShrinksTheRightClickSelection) {
  GridAbierta p("frmRegreLineal");
  GridIngreso* g = p.g;
  g->CargarFilas({{"1", "2"}, {"3", "4"}, {"5", "6"}});
  // the menu opened from the entry row and cancelled: every row selected
  ClicDerecho(g, 4, 2);
  Cerrar(g->mnuEdicion());
  ASSERT_EQ(Seleccion(g), (Bloque{1, 1, 4, 2}));
  ASSERT_EQ(g->RowSel(), 1);
  ASSERT_EQ(g->ColSel(), 2);
  // a press on the current cell itself makes it the whole selection, in the
  // grid's own RowSel and ColSel as on the screen
  QTest::mouseClick(g->grdt()->viewport(), Qt::LeftButton, {}, CentroCelda(g, 4, 1));
  EXPECT_EQ(g->Row(), 4);
  EXPECT_EQ(g->Col(), 1);
  EXPECT_EQ(Seleccion(g), (Bloque{4, 1, 4, 1}));
  EXPECT_EQ(g->RowSel(), 4);
  EXPECT_EQ(g->ColSel(), 1);
}

TEST(Filas, RightClickThenInsertOnAFiveColumnGrid) {
  GridAbierta p("frmRegMul3Var");
  GridIngreso* g = p.g;
  g->CargarFilas({{"1", "2", "3", "4"}, {"5", "6", "7", "8"}});
  g->SetRow(2);
  g->SetCol(3);
  ClicDerecho(g, 1, 4);
  EXPECT_EQ(Seleccion(g), (Bloque{1, 1, 1, 4}));
  g->mnuEditInsertar()->trigger();
  Cerrar(g->mnuEdicion());
  EXPECT_EQ(g->Rows(), 5);
  EXPECT_EQ(g->TextMatrix(1, 4), "");
  EXPECT_EQ(g->TextMatrix(2, 4), "4");
  EXPECT_EQ(g->TextMatrix(3, 1), "5");
  EXPECT_EQ(Seleccion(g), (Bloque{1, 1, 1, 1}));
}

TEST(Filas, RightPressCommitsAnOpenEditorThroughTheFocus) {
  GridAbierta p("frmDisNormal");
  GridIngreso* g = p.g;
  g->CargarFilas({{"1"}, {"2"}});
  g->SetRow(1);
  Escribir("8");
  ASSERT_TRUE(g->EditorAbierto());
  ClicDerecho(g, 2, 1);
  EXPECT_FALSE(g->EditorAbierto());
  EXPECT_EQ(g->TextMatrix(1, 1), "8");
  Cerrar(g->mnuEdicion());
}

TEST(Filas, CursorAfterATooFewDataRefusal) {
  {
    GridAbierta p("frmRegreLineal");
    auto* otro = Buscar<QPushButton>(p.w, "bReporte");
    otro->setFocus();
    p.g->MenorQue2Celdas();
    EXPECT_EQ(Foco(), p.g->grdt());
    EXPECT_EQ(p.g->Row(), 1);
    EXPECT_EQ(p.g->Col(), 1);
    // one pair, cursor on it: the entry row, marked "[->]"
    p.g->CargarFilas({{"1", "2"}});
    p.g->SetRow(1);
    p.g->SetCol(2);
    p.g->MenorQue2Celdas();
    EXPECT_EQ(p.g->Row(), 2);
    EXPECT_EQ(p.g->Col(), 1);
    EXPECT_EQ(p.g->TextMatrix(2, 0), "[->]");
  }
  {
    // on the entry row at column 2, after values were confirmed there: back
    // to column 1 of the same row, the values stay
    GridAbierta p("frmRegMul2Var");
    p.g->CargarFilas({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}});
    Entrar("5");
    EXPECT_EQ(p.g->Col(), 2);
    p.g->MenorQue4Celdas();
    EXPECT_EQ(p.g->Row(), 4);
    EXPECT_EQ(p.g->Col(), 1);
    EXPECT_EQ(p.g->TextMatrix(4, 1), "5.0");
    EXPECT_EQ(p.g->NumDatos(), 3);
  }
  {
    // four pairs, an editor left open: its text reaches its cell, the cursor
    // goes to row 5
    GridAbierta p("frmRegPoli3Gra");
    p.g->CargarFilas({{"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}});
    p.g->SetRow(2);
    Escribir("33");
    auto* otro = Buscar<QPushButton>(p.w, "bReporte");
    otro->setFocus(Qt::ActiveWindowFocusReason);  // leaves the editor open, uncommitted
    ASSERT_TRUE(p.g->EditorAbierto());
    p.g->MenorQue5Celdas();
    EXPECT_FALSE(p.g->EditorAbierto());
    EXPECT_EQ(p.g->TextMatrix(2, 1), "33");
    EXPECT_EQ(p.g->Row(), 5);
    EXPECT_EQ(p.g->Col(), 1);
    EXPECT_EQ(Foco(), p.g->grdt());
  }
  {
    // a grid on a tab page that is not shown: the page comes forward
    GridAbierta p("frmIntensidadMax");
    auto* tab = Buscar<QTabWidget>(p.w, "SSTab1");
    tab->setCurrentIndex(1);
    p.g->MenorQue4Celdas();
    EXPECT_EQ(tab->currentIndex(), 0);
    EXPECT_EQ(Foco(), p.g->grdt());
  }
}

TEST(Filas, EachRefusingScreenPlacesTheCursorWithItsOwnCount) {
  // the ten screens that refuse too few data and their N; with more rows
  // than N the procedure chooses row N, and the other screens have none
  const std::pair<const char*, int> pantallas[] = {
      {"frmAnalisisTor", 2},   {"frmEjRegSimple", 2},  {"frmRegreLineal", 2}, {"frmIntensidadMax", 4},
      {"frmQmaxMacMath", 4},   {"frmQmaxRacional", 4}, {"frmRegMul2Var", 4},  {"frmRegPoli2Gra", 4},
      {"frmRegMul3Var", 5},    {"frmRegPoli3Gra", 5},  {"frmDisNormal", 0},   {"frmBalanceHidro", 0},
  };
  for (const auto& [nombre, n] : pantallas) {
    SCOPED_TRACE(nombre);
    GridAbierta p(nombre);
    p.g->CargarFilas(std::vector<std::vector<QString>>(8, {"1", "2", "3", "4"}));
    p.g->SetCol(p.g->Cols() - 1);
    p.g->MenorQueCeldas();
    EXPECT_EQ(p.g->Row(), n > 0 ? n : 9);
    EXPECT_EQ(p.g->Col(), n > 0 ? 1 : p.g->Cols() - 1);
    // fewer data rows than N: column 1 of the entry row
    if (n > 0) {
      p.g->CargarFilas(std::vector<std::vector<QString>>(static_cast<size_t>(n - 1), {"1", "2", "3", "4"}));
      p.g->SetRow(1);
      p.g->MenorQueCeldas();
      EXPECT_EQ(p.g->Row(), n);
      EXPECT_EQ(p.g->Row(), p.g->Rows() - 1);
      EXPECT_EQ(p.g->Col(), 1);
    }
  }
}

TEST(Filas, HiddenGridUnderAnOpenEditorWritesNothing) {
  GridAbierta p("frmQmaxMacMath");
  GridIngreso* g = p.g;
  auto* tab = Buscar<QTabWidget>(p.w, "SSTab1");
  tab->setCurrentIndex(2);
  EXPECT_TRUE(g->grdt()->isHidden());
  // "Registro de datos" chosen: shown and set up
  g->grdt()->show();
  g->IniciarGrid();
  g->grdt()->setFocus();
  Escribir("5");
  ASSERT_TRUE(g->EditorAbierto());
  // the other option: every cell emptied and the grid hidden, the editor stays
  g->Clear();
  g->grdt()->hide();
  EXPECT_EQ(g->TextMatrix(0, 1), "");
  EXPECT_EQ(g->TextMatrix(1, 0), "");
  EXPECT_TRUE(g->EditorAbierto());
  g->txtt()->setFocus();
  Tecla(Qt::Key_Return);
  EXPECT_FALSE(g->EditorAbierto());
  EXPECT_EQ(g->TextMatrix(1, 1), "");
  EXPECT_EQ(g->Row(), 1);
}

TEST(Filas, LargeSeriesLoadAndGrowQuickly) {
  GridAbierta p("frmCurvaDuracion");
  std::vector<std::vector<QString>> serie;
  for (int i = 0; i < 3000; ++i) serie.push_back({QString::number(i) + ".5"});
  QElapsedTimer t;
  t.start();
  p.g->CargarFilas(serie);
  Entrar("1");
  Entrar("2");
  p.g->SetRow(1500);
  p.g->InsertarFila();
  p.g->EliminarFila();
  const std::vector<double> v = p.g->Columna(1);
  EXPECT_LT(t.elapsed(), 2000);
  ASSERT_EQ(v.size(), 3002u);
  EXPECT_DOUBLE_EQ(v[1499], 1499.5);
  EXPECT_DOUBLE_EQ(v[3001], 2.0);
  EXPECT_EQ(p.g->TextMatrix(3002, 0), " 3002");
}
