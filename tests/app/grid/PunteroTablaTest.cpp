// The pointer on the grid, on grids of every kind (one to four data columns;
// ordinal, year and month labels; in the window, in a frame, on a tab page):
// a click or a right-click acts on the row under the pointer whatever an open
// value's commit does to the rows, scrolling keeps a value being typed, and
// every set-up of the grid leaves the cursor on column 1 of the entry row.
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "ComunGrid.h"
#include "app/comun/TablasResultados.h"

using namespace pluvi;
using namespace pruebas;

namespace {

using Caso = PantallaGrid;
// Every kind of grid, and Thiessen's two columns of areal rainfall.
const std::vector<PantallaGrid> kPantallas = [] {
  std::vector<PantallaGrid> v = PantallasPorTipo();
  v.push_back({"frmThiessen", true});
  return v;
}();


std::vector<std::vector<QString>> Filas(GridIngreso* g, int n) {
  std::vector<std::vector<QString>> f;
  for (int r = 1; r <= n; ++r) {
    f.emplace_back();
    for (int c = 1; c < g->Cols(); ++c) f.back().push_back(Mascara(r, c));
  }
  return f;
}

// Records the message boxes and answers them with `respuesta`.
struct Respuestas {
  Respuestas() {
    FijarManejadorMensajes([this](const Mensaje& m) {
      mensajes.push_back(m);
      return respuesta;
    });
  }
  ~Respuestas() { FijarManejadorMensajes({}); }
  QStringList Textos() const {
    QStringList l;
    for (const auto& m : mensajes) l << m.texto;
    return l;
  }
  QMessageBox::StandardButton respuesta = QMessageBox::Yes;
  std::vector<Mensaje> mensajes;
};

// A screen open with its messages recorded and n rows loaded, the cursor on
// column 1 of its entry row (its tab page brought forward).
struct Abierta : GridAbierta {
  Abierta(const char* nombre, int n) : GridAbierta(nombre) {
    if (n > 0) g->CargarFilas(Filas(g, n));
    g->EnfocarCelda(g->Rows() - 1, 1);
  }
  Respuestas mensajes;
};

// Types data row r across the entry row, every value with Enter but the
// last, which is left open in the editor.
void FilaAbierta(GridIngreso* g, int r) {
  const int k = g->Cols() - 1;
  for (int c = 1; c <= k; ++c) {
    Escribir(Texto(r, c));
    if (c < k) Tecla(Qt::Key_Return);
  }
}

void EsperarFilas(GridIngreso* g, int n, const std::string& donde) {
  ASSERT_EQ(g->NumDatos(), n) << donde;
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c < g->Cols(); ++c) EXPECT_EQ(g->TextMatrix(r, c), Mascara(r, c)) << donde << " " << r << "," << c;
}

QPoint CentroCelda(GridIngreso* g, int fila, int columna) {
  return g->grdt()->visualRect(g->grdt()->model()->index(fila - 1, columna - 1)).center();
}

// The popup closed, its window active again as after a choice (the
// offscreen platform leaves the hidden popup the active window).
void Cerrar(QMenu* m) {
  m->hide();
  QCoreApplication::processEvents();
  QWidget* ventana = m->parentWidget()->window();
  ventana->activateWindow();
  EXPECT_TRUE(QTest::qWaitFor([ventana] { return QApplication::activeWindow() == ventana; }));
}

void Calcular(const Abierta& p, const std::string& donde) {
  if (auto* anos = Buscar<QLineEdit>(p.w, "txtNgen")) anos->setText("10");
  auto* b = Buscar<QPushButton>(p.w, "bCalcular");
  ASSERT_NE(b, nullptr) << donde;
  QTest::mouseClick(b, Qt::LeftButton);
}

// The middle of a scroll bar's groove above its handle.
QPoint SobreElCursor(QScrollBar* barra) {
  QStyleOptionSlider o;
  o.initFrom(barra);
  o.orientation = barra->orientation();
  o.minimum = barra->minimum();
  o.maximum = barra->maximum();
  o.sliderPosition = barra->sliderPosition();
  o.sliderValue = barra->value();
  o.singleStep = barra->singleStep();
  o.pageStep = barra->pageStep();
  o.upsideDown = barra->invertedAppearance();
  return barra->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSubPage, barra).center();
}

// One notch of the wheel over the grid, up (towards the first rows).
void RuedaArriba(GridIngreso* g) {
  QWidget* v = g->grdt()->viewport();
  const QPointF centro = QRectF(v->rect()).center();
  QWheelEvent e(centro, v->mapToGlobal(centro), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(v, &e);
}

}  // namespace

TEST(PunteroTabla, AClickWhileTheEntryRowGrowsSelectsTheCellUnderThePointer) {
  // 24 rows, a 25th typed and left open, a click on row 20 to correct it:
  // the commit grows the grid and moves the view, and the click still lands
  // on row 20.
  for (const Caso& s : kPantallas) {
    for (Qt::MouseButton boton : {Qt::LeftButton, Qt::RightButton}) {
      const std::string donde = std::string(s.nombre) + (boton == Qt::LeftButton ? " izquierdo" : " derecho");
      Abierta p(s.nombre, 24);
      GridIngreso* g = p.g;
      FilaAbierta(g, 25);
      ASSERT_TRUE(g->EditorAbierto()) << donde;
      QTest::mouseClick(g->grdt()->viewport(), boton, {}, CentroCelda(g, 20, 1));
      EXPECT_FALSE(g->EditorAbierto()) << donde;
      EsperarFilas(g, 25, donde);
      EXPECT_EQ(g->Row(), 20) << donde;
      EXPECT_EQ(g->Col(), 1) << donde;
      if (boton == Qt::LeftButton) {
        Entrar("999");
        EXPECT_EQ(g->TextMatrix(20, 1), "999.0") << donde;
        EXPECT_EQ(g->TextMatrix(21, 1), Mascara(21, 1)) << donde;
      } else {
        ASSERT_TRUE(g->mnuEdicion()->isVisible()) << donde;
        g->mnuEditEliminar()->trigger();
        Cerrar(g->mnuEdicion());
        ASSERT_EQ(g->NumDatos(), 24) << donde;
        EXPECT_EQ(g->TextMatrix(19, 1), Mascara(19, 1)) << donde;
        EXPECT_EQ(g->TextMatrix(20, 1), Mascara(21, 1)) << donde;
      }
      EXPECT_TRUE(p.mensajes.mensajes.empty()) << donde << ": " << p.mensajes.Textos().join("|").toStdString();
    }
  }
}

TEST(PunteroTabla, TheRightClickActsOnTheClickedRowAndAsksBeforeEmptyingTheGrid) {
  for (const Caso& s : kPantallas) {
    const std::string donde = s.nombre;
    Abierta p(s.nombre, 5);
    GridIngreso* g = p.g;
    QMenu* menu = g->mnuEdicion();
    // Right after typing, the cursor is on the entry row: a right-click on
    // row 3 makes row 3 current, and "Eliminar Fila" deletes row 3 alone.
    QTest::mouseClick(g->grdt()->viewport(), Qt::RightButton, {}, CentroCelda(g, 3, 2 <= g->Cols() - 1 ? 2 : 1));
    ASSERT_TRUE(menu->isVisible()) << donde;
    EXPECT_EQ(g->Row(), 3) << donde;
    EXPECT_EQ(g->Col(), 1) << donde;
    EXPECT_TRUE(g->mnuEditInsertar()->isEnabled()) << donde;
    g->mnuEditEliminar()->trigger();
    Cerrar(menu);
    ASSERT_EQ(g->NumDatos(), 4) << donde;
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(g->TextMatrix(r, 1), Mascara(r < 3 ? r : r + 1, 1)) << donde << " " << r;
    EXPECT_TRUE(p.mensajes.mensajes.empty()) << donde;
    // With the cursor on row 1, a right-click on the label of row 4 and
    // "Insertar Fila" opens the blank row at row 4.
    g->SetRow(1);
    auto* etiquetas = g->grdt()->verticalHeader();
    QTest::mouseClick(etiquetas->viewport(), Qt::RightButton, {},
                      QPoint(etiquetas->width() / 2, etiquetas->sectionViewportPosition(3) + 3));
    ASSERT_TRUE(menu->isVisible()) << donde;
    EXPECT_EQ(g->Row(), 4) << donde;
    g->mnuEditInsertar()->trigger();
    Cerrar(menu);
    ASSERT_EQ(g->NumDatos(), 5) << donde;
    EXPECT_EQ(g->TextMatrix(3, 1), Mascara(4, 1)) << donde;
    EXPECT_EQ(g->TextMatrix(4, 1), "") << donde;
    EXPECT_EQ(g->TextMatrix(5, 1), Mascara(5, 1)) << donde;
    // On the entry row of a grid with data, "Eliminar Fila" asks first;
    // "No" changes nothing.
    const QStringList antes = Columna(g, 1);
    p.mensajes.mensajes.clear();
    p.mensajes.respuesta = QMessageBox::No;
    QTest::mouseClick(g->grdt()->viewport(), Qt::RightButton, {}, CentroCelda(g, g->Rows() - 1, 1));
    ASSERT_TRUE(menu->isVisible()) << donde;
    EXPECT_EQ(g->Row(), g->Rows() - 1) << donde;
    EXPECT_FALSE(g->mnuEditInsertar()->isEnabled()) << donde;
    g->mnuEditEliminar()->trigger();
    Cerrar(menu);
    ASSERT_EQ(p.mensajes.mensajes.size(), 1u) << donde;
    EXPECT_EQ(p.mensajes.mensajes[0].texto, QString::fromUtf8("¿Eliminar todos los datos?")) << donde;
    EXPECT_EQ(p.mensajes.mensajes[0].botones, QMessageBox::Yes | QMessageBox::No) << donde;
    EXPECT_EQ(Columna(g, 1), antes) << donde;
    EXPECT_EQ(g->NumDatos(), 5) << donde;
    p.mensajes.respuesta = QMessageBox::Yes;
    // "Sí" empties it, the cursor on column 1 of the entry row.
    QTest::mouseClick(g->grdt()->viewport(), Qt::RightButton, {}, CentroCelda(g, g->Rows() - 1, g->Cols() - 1));
    g->mnuEditEliminar()->trigger();
    Cerrar(menu);
    EXPECT_EQ(p.mensajes.mensajes.size(), 2u) << donde;
    EXPECT_EQ(g->Rows(), 2) << donde;
    EXPECT_EQ(g->Row(), 1) << donde;
    EXPECT_EQ(g->Col(), 1) << donde;
    // An empty grid asks nothing.
    QTest::mouseClick(g->grdt()->viewport(), Qt::RightButton, {}, CentroCelda(g, 1, 1));
    g->mnuEditEliminar()->trigger();
    Cerrar(menu);
    EXPECT_EQ(p.mensajes.mensajes.size(), 2u) << donde;
  }
}

TEST(PunteroTabla, AValueTypedAndScrolledAwayIsCounted) {
  for (const Caso& s : kPantallas) {
    for (const char* forma : {"rueda", "barra", "clic en la barra"}) {
      const std::string donde = std::string(s.nombre) + " " + forma;
      constexpr int n = 30;
      Abierta p(s.nombre, n);
      GridIngreso* g = p.g;
      FilaAbierta(g, n + 1);
      ASSERT_TRUE(g->EditorAbierto()) << donde;
      QScrollBar* barra = g->grdt()->verticalScrollBar();
      const int antes = barra->value();
      ASSERT_GT(antes, 0) << donde;
      if (std::string_view(forma) == "rueda")
        RuedaArriba(g);
      else if (std::string_view(forma) == "barra")
        barra->triggerAction(QAbstractSlider::SliderPageStepSub);
      else  // a press on the groove above the handle
        QTest::mouseClick(barra, Qt::LeftButton, {}, SobreElCursor(barra));
      const int ahora = barra->value();
      EXPECT_LT(ahora, antes) << donde << ": the view stays where it was scrolled";
      EXPECT_FALSE(g->EditorAbierto()) << donde;
      EsperarFilas(g, n + 1, donde);
      if (s.calcular) {
        Calcular(p, donde);
        EXPECT_EQ(g->NumDatos(), n + 1) << donde;
      }
      EXPECT_TRUE(p.mensajes.mensajes.empty()) << donde << ": " << p.mensajes.Textos().join("|").toStdString();
    }
  }
}

TEST(PunteroTabla, TheStatisticsCountTheValueScrolledAway) {
  // Thirty values of 10 and 41 typed, then the wheel: 31 values, mean 11.
  GridAbierta p("frmParamEsta");
  RegistroMensajes mensajes;
  p.g->CargarFilas(std::vector<std::vector<QString>>(30, {"10.0"}));
  p.g->EnfocarCelda(31, 1);
  Escribir("41");
  RuedaArriba(p.g);
  QTest::mouseClick(Buscar<QPushButton>(p.w, "bCalcular"), Qt::LeftButton);
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  EXPECT_EQ(TextoTabla(Buscar<QTableWidget>(p.w, "grdParam"), 1, 1), "11.0000");
  // On a data row the text goes in as typed, as when the focus leaves.
  p.g->EnfocarCelda(2, 1);
  Escribir("12");
  RuedaArriba(p.g);
  EXPECT_FALSE(p.g->EditorAbierto());
  EXPECT_EQ(p.g->TextMatrix(2, 1), "12");
  // A text that is not one number is refused, and stays to be corrected.
  p.g->EnfocarCelda(32, 1);
  Escribir("4x");
  RuedaArriba(p.g);
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_TRUE(p.g->EditorAbierto());
  EXPECT_EQ(p.g->txtt()->text(), "4x");
  EXPECT_EQ(p.g->NumDatos(), 31);
}

TEST(PunteroTabla, EverySetUpLeavesTheCursorOnColumnOneOfTheEntryRow) {
  for (const Caso& s : kPantallas) {
    for (const char* boton : {"bLimpiar", "mnuEditEliminar"}) {
      const std::string donde = std::string(s.nombre) + " " + boton;
      Abierta p(s.nombre, 3);
      GridIngreso* g = p.g;
      auto* b = Buscar<QPushButton>(p.w, boton);
      if (std::string_view(boton) != "mnuEditEliminar" && !b) continue;
      // The cursor left in the last column of a data row, as a refusal
      // puts it.
      g->EnfocarCelda(2, g->Cols() - 1);
      if (b) {
        QTest::mouseClick(b, Qt::LeftButton);
      } else {
        QTest::mouseClick(g->grdt()->viewport(), Qt::RightButton, {},
                          CentroCelda(g, g->Rows() - 1, g->Cols() - 1));
        g->mnuEditEliminar()->trigger();
        Cerrar(g->mnuEdicion());
      }
      ASSERT_EQ(g->Rows(), 2) << donde;
      EXPECT_EQ(g->Row(), 1) << donde;
      EXPECT_EQ(g->Col(), 1) << donde;
      // The next row typed goes in from column 1.
      g->grdt()->setFocus();
      FilaAbierta(g, 1);
      Tecla(Qt::Key_Return);
      EsperarFilas(g, 1, donde);
    }
  }
}

TEST(PunteroTabla, LimpiarAfterARefusalInTheSecondColumn) {
  // Thiessen: an area of 0 is refused with the cursor on its cell; after
  // Limpiar the pairs typed again go into their columns: mean 31.5
  // ((25·120 + 40·80 + 32·200) / 400).
  GridAbierta p("frmThiessen");
  RegistroMensajes mensajes;
  auto pares = [](const std::vector<std::pair<const char*, const char*>>& v) {
    for (const auto& [pp, a] : v) {
      Entrar(pp);
      Entrar(a);
    }
  };
  pares({{"25", "120"}, {"40", "0"}, {"32", "200"}});
  QTest::mouseClick(Buscar<QPushButton>(p.w, "bCalcular"), Qt::LeftButton);
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_TRUE(mensajes.mensajes[0].texto.startsWith(QString::fromUtf8("El área de la fila 2 debe ser mayor que 0")));
  ASSERT_EQ(p.g->Col(), 2);
  QTest::mouseClick(Buscar<QPushButton>(p.w, "bLimpiar"), Qt::LeftButton);
  pares({{"25", "120"}, {"40", "80"}, {"32", "200"}});
  EXPECT_EQ(Columna(p.g, 1).mid(1, 3), QStringList({"25.0", "40.0", "32.0"}));
  EXPECT_EQ(Columna(p.g, 2).mid(1, 3), QStringList({"120.0", "80.0", "200.0"}));
  QTest::mouseClick(Buscar<QPushButton>(p.w, "bCalcular"), Qt::LeftButton);
  EXPECT_EQ(mensajes.mensajes.size(), 1u) << mensajes.Textos().join("|").toStdString();
  EXPECT_EQ(Buscar<QLineEdit>(p.w, "txtPprom")->text(), "31.5");
}

TEST(PunteroTabla, LimpiarAfterARefusalInTheSecondColumnOfTheWaterBalance) {
  // The water balance: a negative rainfall refused in column 2, Limpiar,
  // then the help's example typed month by month (T = 20 ºC, P = 50 mm from
  // January to May and 100 mm from June, latitude 0 S): January's ETo
  // 76.828 mm and P - e -26.83.
  GridAbierta b("frmBalanceHidro");
  RegistroMensajes mensajes;
  for (int m = 1; m <= 12; ++m) {
    Entrar("20");
    Entrar(m == 3 ? "-5" : "50");
  }
  QTest::mouseClick(Buscar<QPushButton>(b.w, "bCalcular"), Qt::LeftButton);
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  ASSERT_EQ(b.g->Col(), 2);
  QTest::mouseClick(Buscar<QPushButton>(b.w, "bLimpiar"), Qt::LeftButton);
  b.g->grdt()->setFocus();
  for (int m = 1; m <= 12; ++m) {
    Entrar("20");
    Entrar(m <= 5 ? "50" : "100");
  }
  Buscar<QComboBox>(b.w, "cobLatitud")->setCurrentText("0");
  Buscar<QComboBox>(b.w, "cobLatitudNS")->setCurrentText("S");
  QTest::mouseClick(Buscar<QPushButton>(b.w, "bCalcular"), Qt::LeftButton);
  EXPECT_EQ(mensajes.mensajes.size(), 1u) << mensajes.Textos().join("|").toStdString();
  auto* grddis = Buscar<QTableWidget>(b.w, "grddis");
  ASSERT_NE(grddis, nullptr);
  EXPECT_EQ(TextoTabla(grddis, 5, 1), "76.828");
  EXPECT_EQ(TextoTabla(grddis, 7, 1), "-26.83");
}

TEST(PunteroTabla, AClickAfterTheTwelfthMonthKeepsTheFocusOnTheGrid) {
  // Enter on December hands the focus over to the latitude; a click on a
  // month to correct it commits December and leaves the focus on the grid.
  Abierta p("frmThornthwaite", 11);
  Escribir("20");
  QTest::mouseClick(p.g->grdt()->viewport(), Qt::LeftButton, {}, CentroCelda(p.g, 5, 1));
  EXPECT_EQ(p.g->NumDatos(), 12);
  EXPECT_EQ(p.g->TextMatrix(12, 1), "20.0");
  EXPECT_EQ(p.g->Row(), 5);
  EXPECT_EQ(Foco(), p.g->grdt());
  Entrar("7");
  EXPECT_EQ(p.g->TextMatrix(5, 1), "7.0");
}
