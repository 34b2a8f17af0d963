// Every grid screen opens with the grid its record describes.
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QStyle>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "app/grid/GridIngreso.h"
#include "app/plataforma/Twips.h"
#include "app/pantalla/RegistroPantallas.h"

using namespace pluvi;
using pruebas::Buscar;

namespace {
// A string_view need not end in a null byte, so its length is passed along with the pointer.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

// The order inside the loop matters: titles, labels, menu and sizes are checked on the grid as it
// opens, before CargarFilas changes its rows and moves the cursor.
TEST(ConfiguracionPantallas, EveryGridScreenOpensAsItsRecordSays) {
  RegistroPantallas::Instancia().Reiniciar();
  for (const ConfiguracionGrid& cfg : TablaConfiguracionGrid()) {
    const QString nombre = Q(cfg.pantalla);
    SCOPED_TRACE(nombre.toStdString());
    Pantalla* w = RegistroPantallas::Instancia().Mostrar(nombre);
    ASSERT_NE(w, nullptr);
    auto* g = w->findChild<GridIngreso*>();
    ASSERT_NE(g, nullptr);
    auto* grdt = Buscar<QTableWidget>(w, "grdt");
    auto* txtt = Buscar<QLineEdit>(w, "txtt");
    ASSERT_EQ(grdt, g->grdt());
    ASSERT_EQ(txtt, g->txtt());
    EXPECT_EQ(g->Cols(), cfg.columnas);
    // Rows() counts the title row 0 and the entry row, so an empty grid has 2 rows while
    // NumDatos() is 0.
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->NumDatos(), 0);
    for (int c = 0; c < cfg.columnas; ++c) EXPECT_EQ(g->TextMatrix(0, c), Q(cfg.titulos[static_cast<size_t>(c)]));
    // The cursor already stands on the entry row, yet its marker is still "[?]"; it reads "[->]"
    // after the load below.
    EXPECT_EQ(g->TextMatrix(1, 0), "[?]");
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->Col(), 1);
    EXPECT_TRUE(txtt->isHidden());
    // The editor is placed over a cell in the coordinates of the grid's parent, so the two must be
    // siblings.
    EXPECT_EQ(txtt->parentWidget(), grdt->parentWidget());
    EXPECT_EQ(txtt->toolTip(), Q(cfg.tooltip));
    // isHidden() reports only an explicit hide, so a grid on a tab page that is not in front does
    // not count as hidden.
    EXPECT_EQ(grdt->isHidden(), cfg.ocultoAlInicio);
    EXPECT_NE(w->findChild<QWidget*>("StatusBar1"), nullptr);
    // menu
    auto* menu = w->findChild<QMenu*>("mnuEdicion");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QString::fromUtf8("Edición"));
    // The separator counts as an action, and the size is asserted first because the lines below
    // index 0 to 2.
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions()[0]->objectName(), "mnuEditInsertar");
    EXPECT_EQ(menu->actions()[0]->text(), "Insertar Fila");
    EXPECT_TRUE(menu->actions()[1]->isSeparator());
    EXPECT_EQ(menu->actions()[1]->objectName(), Q(cfg.separadorMenu));
    EXPECT_EQ(menu->actions()[2]->objectName(), "mnuEditEliminar");
    EXPECT_EQ(menu->actions()[2]->text(), "Eliminar Fila");
    // place and size: label column 700 twips, data columns W, width + 300;
    // a column (the label column for the corner's title) whose title does not
    // fit in that width is wider, and only then
    EXPECT_EQ(grdt->pos(), QPoint(TwipsAPixeles(cfg.izquierdaTwips, grdt), TwipsAPixeles(cfg.arribaTwips, grdt)));
    const QFontMetrics fm(grdt->horizontalHeader()->font());
    const int margen = 2 * grdt->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grdt->horizontalHeader());
    // Column 0 is the vertical header, so grid column c is table column c - 1. With 60 pixels on
    // record, a title that needs 50 must leave exactly 60, and one that needs 72 must get at least
    // 72. The measured width is returned, so the total below follows any widened column.
    auto ancho = [&](int c, int registro) {
      const int pide = fm.horizontalAdvance(Q(cfg.titulos[static_cast<size_t>(c)])) + margen + 4;  // and the frame
      const int actual = c == 0 ? grdt->verticalHeader()->width() : grdt->columnWidth(c - 1);
      if (pide <= registro) EXPECT_EQ(actual, registro) << c;
      else EXPECT_GE(actual, pide) << c;
      return actual;
    };
    int total = ancho(0, TwipsAPixeles(700, grdt));
    for (int c = 1; c < cfg.columnas; ++c) total += ancho(c, TwipsAPixeles(cfg.anchoDatoTwips, grdt));
    EXPECT_NEAR(grdt->width(), total + TwipsAPixeles(300, grdt), 2);
    // the label scheme, by rows loaded through the grid
    g->SetAnnoInicio(1990);
    // Thirteen rows go one past December, so month labels must start again at "Ene"; year labels
    // reach 1990 + 12 = 2002.
    g->CargarFilas({{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}, {"8"}, {"9"}, {"10"}, {"11"}, {"12"}, {"13"}});
    const QString r1 = cfg.esquema == EsquemaEtiqueta::Mes ? "Ene" : cfg.esquema == EsquemaEtiqueta::Anno ? " 1990" : " 1";
    const QString r13 = cfg.esquema == EsquemaEtiqueta::Mes ? "Ene" : cfg.esquema == EsquemaEtiqueta::Anno ? " 2002" : " 13";
    EXPECT_EQ(g->TextMatrix(1, 0), r1);
    EXPECT_EQ(g->TextMatrix(13, 0), r13);
    EXPECT_EQ(g->TextMatrix(14, 0), "[->]");
    EXPECT_EQ(g->Row(), 14);
    EXPECT_EQ(g->Col(), 1);
    // exactly K rows in view: the view can scroll by the rows past K
    if (!grdt->isHidden()) {
      // 40 data rows and the entry row make 41 table rows, as the titles sit in the header. With
      // 24 rows in view the scroll bar must end at 41 - 24 = 17.
      g->CargarFilas(std::vector<std::vector<QString>>(40, {"1"}));
      // The table view puts off its layout, so it is forced here to bring the scroll range up to
      // date.
      grdt->doItemsLayout();
      EXPECT_EQ(grdt->verticalScrollBar()->maximum(), 41 - cfg.filasVisibles);
      EXPECT_EQ(grdt->viewport()->height(), cfg.filasVisibles * grdt->rowHeight(0));
      // the grid lies wholly inside the window
      const QRect enVentana(grdt->mapTo(w, QPoint(0, 0)), grdt->size());
      EXPECT_TRUE(w->rect().contains(enVentana)) << enVentana.x() << "," << enVentana.y();
    }
    w->close();
  }
  // Objects released with deleteLater go only when their DeferredDelete event is delivered, so
  // those events are sent by hand.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  RegistroPantallas::Instancia().Reiniciar();
}

TEST(ConfiguracionPantallas, TheGridHasTheFocusWhereItComesFirst) {
  RegistroPantallas::Instancia().Reiniciar();
  for (const char* nombre : {"frmDisNormal", "frmAforoCorren"}) {
    Pantalla* w = RegistroPantallas::Instancia().Mostrar(nombre);
    // A widget has the focus only while its window is active, so the check has to wait for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    auto* grdt = Buscar<QTableWidget>(w, "grdt");
    // This checks both ways: where the record says false, the grid must not hold the focus.
    EXPECT_EQ(grdt->hasFocus(), BuscarConfiguracionGrid(nombre)->primeroEnTab) << nombre;
    w->close();
  }
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  RegistroPantallas::Instancia().Reiniciar();
}

TEST(ConfiguracionPantallas, TabPagesCarryTheGridAndShowTheirCaptionsWhole) {
  struct Caso {
    const char* pantalla;
    QStringList paginas;
    int paginaGrid;  // 0 first page, 2 third page
    // When true, the grid sits in "Frame4" on the first page and paginaGrid is not read.
    bool enFrame4;
  };
  const QString imax1 = QString::fromUtf8("Ingreso de datos y cálculo ecuación Imax");
  const QString imax2 = QString::fromUtf8("Resultados y gráfico Imax-D-T");
  const QString q = QString::fromUtf8("Cálculo de Q"), c = QString::fromUtf8("Cálculo de C");
  const QStringList autoreg = {QString::fromUtf8("Generar serie sintética"), "Graficar series"};
  const Caso casos[] = {
      {"frmAutoregresivo", autoreg, 0, true},
      {"frmAutoregTrans", autoreg, 0, true},
      {"frmIntensidadMax", {imax1, imax2}, 0, false},
      {"frmDyckPeschkeImax", {imax1, imax2}, 0, false},
      {"frmQmaxRacional", {q, c, QString::fromUtf8("Cálculo de I")}, 2, false},
      {"frmQmaxMacMath", {q, c, QString::fromUtf8("Cálculo de I")}, 2, false},
      {"frmQmaxRacDyckPeschke", {q, c, QString::fromUtf8("Cálculo de I con Dyck y Peschke")}, 2, false},
      {"frmQmaxMacMathDyckPeschke", {q, c, QString::fromUtf8("Cálculo de I con Dyck y Peschke")}, 2, false},
  };
  RegistroPantallas::Instancia().Reiniciar();
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.pantalla);
    Pantalla* w = RegistroPantallas::Instancia().Mostrar(k.pantalla);
    ASSERT_NE(w, nullptr);
    auto* tab = Buscar<QTabWidget>(w, "SSTab1");
    ASSERT_NE(tab, nullptr);
    QStringList titulos;
    for (int i = 0; i < tab->count(); ++i) titulos << tab->tabText(i);
    // Comparing whole lists checks the number of pages and their order as well as the captions.
    EXPECT_EQ(titulos, k.paginas);
    auto* grdt = Buscar<QTableWidget>(w, "grdt");
    QWidget* contenedor = k.enFrame4 ? Buscar<QWidget>(w, "Frame4") : tab->widget(k.paginaGrid);
    ASSERT_NE(contenedor, nullptr);
    EXPECT_EQ(grdt->parentWidget(), contenedor);
    if (k.enFrame4) EXPECT_EQ(contenedor->parentWidget(), tab->widget(0));
    // every caption is whole in the tab bar: the last tab ends inside it
    QTabBar* barra = tab->tabBar();
    // right() is the last pixel inside the rectangle, so in a bar 400 wide the limit is 399.
    EXPECT_LE(barra->tabRect(barra->count() - 1).right(), barra->width() - 1);
    EXPECT_LE(barra->sizeHint().width(), barra->width());
    w->close();
  }
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  RegistroPantallas::Instancia().Reiniciar();
}
