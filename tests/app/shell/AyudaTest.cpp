// The help document: F1 on every window opens it at that window's own
// section, every internal link lands on an anchor, the contents follow the
// main menu, and each screen's worked example shows, on the screen itself,
// the numbers its section prints.
#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "EjemplosAyuda.h"
#include "app/comun/TablasResultados.h"
#include "app/grid/GridIngreso.h"
#include "app/plataforma/CarpetaDatos.h"
#include "app/shell/Ayuda.h"
#include "app/shell/Catalogo.h"
#include "app/pantalla/Pantalla.h"
#include "app/pantalla/RegistroPantallas.h"
#include "app/shell/frmCalculadora.h"
#include "app/shell/frmPadre.h"
#include "app/shell/frmPluvinora.h"

using namespace pluvi;

namespace {

// Decodes a UTF-8 literal, so captions with accents and the «» marks compare character for
// character with text read from widgets and from the help.
QString U(const char* s) { return QString::fromUtf8(s); }

// Searches the open top-level windows by object name. A help window that exists but is hidden does
// not count, and a widget of that name that is no QTextBrowser comes back as null, so callers
// assert the pointer before they use it.
QTextBrowser* VentanaAyuda() {
  for (QWidget* t : QApplication::topLevelWidgets())
    if (t->objectName() == "frmAyuda" && t->isVisible()) return qobject_cast<QTextBrowser*>(t);
  return nullptr;
}

// Returns the source of the help as written, with tags and entities, because several checks look
// for markup such as name="..." that a QTextDocument no longer shows. A file that cannot be opened
// gives an empty string.
QString HtmlAyuda() {
  QFile f(ArchivoDatosPrograma(QStringLiteral("Ayuda.html")));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

// The block that carries an anchor, or an invalid block.
QTextBlock BloqueDeAncla(const QTextDocument* d, const QString& ancla) {
  // Qt keeps anchor names in the character format of text fragments, not in the block, so the
  // search has to go down to each fragment. The first block that carries the name wins.
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().anchorNames().contains(ancla)) return b;
  return {};
}

// The HTML of one section: from its anchor to the next second-level heading.
QString HtmlSeccion(const QString& html, const QString& ancla) {
  // The closing quote is part of the search, so a name that is the start of a longer one does not
  // match it. The result begins inside the tag, at the name attribute, and TextoSeccion relies on
  // that.
  const int inicio = html.indexOf("name=\"" + ancla + "\"");
  if (inicio < 0) return {};
  // Searching from the anchor onward skips the heading tag that encloses it. The anchor therefore
  // has to sit inside or after its own h2; placed before it, the section would end at its own
  // heading.
  const int fin = html.indexOf("<h2", inicio);
  // A section with no later h2 runs to the end of the document: mid with a length of -1 takes all
  // that is left.
  return html.mid(inicio, fin < 0 ? -1 : fin - inicio);
}

// The text a reader sees in one section.
QString TextoSeccion(const QString& html, const QString& ancla) {
  QTextDocument d;
  // The section's HTML starts in the middle of a tag, at name="...". Putting "<p " in front gives
  // that attribute a tag to belong to; without it the parser would show the attribute as text of
  // the section.
  d.setHtml("<p " + HtmlSeccion(html, ancla));
  return d.toPlainText();
}

// F1 on `v` (its focus widget when it has one) and the help window it opens.
QTextBrowser* PulsarF1(QWidget* v) {
  // There is no focus widget until a window of the application is active, so activation has to
  // come first and be waited for. The key then goes to the widget that would get it from a real
  // keyboard. Null means either that the window never became active or that no help window was
  // showing after the key.
  v->activateWindow();
  if (!QTest::qWaitForWindowActive(v)) return nullptr;
  QWidget* destino = QApplication::focusWidget() ? QApplication::focusWidget() : v;
  QTest::keyClick(destino, Qt::Key_F1);
  return VentanaAyuda();
}

// True when the anchor's block lies within the visible part of the browser.
bool AnclaVisible(QTextBrowser* b, const QString& ancla) {
  const QTextBlock bloque = BloqueDeAncla(b->document(), ancla);
  if (!bloque.isValid()) return false;
  // The block's top and the scroll bar's value are both in document coordinates, so they compare
  // directly. With the bar at 500 and a viewport 300 high, tops from 499 up to but not including
  // 800 count as visible; the one pixel at the top absorbs rounding.
  const qreal y = b->document()->documentLayout()->blockBoundingRect(bloque).top();
  const int desde = b->verticalScrollBar()->value();
  return y >= desde - 1 && y < desde + b->viewport()->height();
}

}  // namespace

TEST(Ayuda, F1OnEveryScreenOpensItsOwnSection) {
  // Deletions left pending by earlier tests are delivered now, since no event loop runs between
  // tests to do it, and leftover windows could otherwise take part in this one.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  pruebas::RegistroMensajes mensajes;
  InstalarTeclaAyuda();
  int secciones = 0;
  // The name in the catalogue serves as the registry's key, as the fragment the help must open at
  // and as the anchor in the HTML. Renaming a screen therefore means renaming its anchor and the
  // links to it as well.
  for (const auto& e : CatalogoPantallas()) {
    const QString nombre = QString::fromLatin1(e.nombre);
    SCOPED_TRACE(e.nombre);
    Pantalla* p = RegistroPantallas::Instancia().Mostrar(nombre);
    ASSERT_NE(p, nullptr);
    QTextBrowser* ayuda = PulsarF1(p);
    ASSERT_NE(ayuda, nullptr);
    EXPECT_EQ(ayuda->source().fragment(), nombre);
    const QTextBlock bloque = BloqueDeAncla(ayuda->document(), nombre);
    ASSERT_TRUE(bloque.isValid());
    // The section's heading is the screen's caption.
    EXPECT_EQ(bloque.text(), QString::fromUtf8(e.titulo));
    // Pending layout and scroll events run before the position is measured; otherwise the check
    // could read the scroll bar before it has settled.
    QApplication::processEvents();
    EXPECT_TRUE(AnclaVisible(ayuda, nombre));
    EXPECT_GT(ayuda->verticalScrollBar()->value(), 0);  // every section lies below the contents
    ayuda->close();
    p->close();
    // Both windows may be waiting in a deferred delete after close(). Delivering it here lets the
    // next round start without the previous screen or its help window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ++secciones;
  }
  // The fixed count catches a screen that drops out of the catalogue, which the loop alone would
  // pass over in silence. A new screen changes this number and the one at the end of the worked
  // examples test.
  EXPECT_EQ(secciones, 40);
  EXPECT_TRUE(mensajes.mensajes.empty());
}

TEST(Ayuda, F1OnTheCalculatorReportAndMenuWindows) {
  pruebas::RegistroMensajes mensajes;
  InstalarTeclaAyuda();
  // An empty section stands for a window without one of its own, where F1 has to open the contents
  // at the top.
  struct Caso {
    QWidget* ventana;
    QString seccion;
  };
  // All three windows are already open when the loop begins, so each round depends on PulsarF1 to
  // bring its own window to the front before the key is sent.
  const Caso casos[] = {{frmCalculadora::Mostrar(), "frmCalculadora"},
                        {frmPadre::Mostrar(), "frmPadre"},
                        {frmPluvinora::Mostrar(), ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ventana->objectName().toStdString());
    QTextBrowser* ayuda = PulsarF1(c.ventana);
    ASSERT_NE(ayuda, nullptr);
    EXPECT_EQ(ayuda->source().fragment(), c.seccion);
    if (c.seccion.isEmpty()) {
      EXPECT_EQ(ayuda->verticalScrollBar()->value(), 0);  // the contents, at the top
    } else {
      QApplication::processEvents();
      EXPECT_TRUE(AnclaVisible(ayuda, c.seccion));
    }
    ayuda->close();
    // The calculator and the report window are closed in their own round, while the main window
    // stays open.
    if (c.ventana != frmPluvinora::Abierta()) c.ventana->close();
  }
  // The menu item opens the contents, also over a help window scrolled
  // away from them; an unknown section opens them too.
  auto* b = qobject_cast<QTextBrowser*>(MostrarAyuda());
  ASSERT_NE(b, nullptr);
  QApplication::processEvents();
  b->verticalScrollBar()->setValue(b->verticalScrollBar()->maximum());
  // The window must really be away from the top first, or the checks for 0 below would pass
  // without MostrarAyuda having moved anything.
  ASSERT_GT(b->verticalScrollBar()->value(), 0);
  // The same pointer shows that the open window is reused and no second one is created.
  EXPECT_EQ(MostrarAyuda(), b);
  EXPECT_EQ(b->verticalScrollBar()->value(), 0);
  b->verticalScrollBar()->setValue(b->verticalScrollBar()->maximum());
  EXPECT_EQ(MostrarAyuda(QStringLiteral("noExiste")), b);
  // The unknown name must not stay behind as the fragment: the source has to be the plain
  // document, just as when the contents are asked for.
  EXPECT_TRUE(b->source().fragment().isEmpty());
  EXPECT_EQ(b->verticalScrollBar()->value(), 0);
  b->close();
  EXPECT_TRUE(mensajes.mensajes.empty());
}

TEST(Ayuda, EveryInternalLinkResolvesAndEverySectionLeadsBack) {
  const QString html = HtmlAyuda();
  ASSERT_FALSE(html.isEmpty());
  QTextDocument d;
  d.setHtml(html);
  // The anchors come from the parsed document, while the count that follows runs over the raw
  // HTML. A name written twice in the source is caught there even though it looks like one anchor
  // in this list.
  const QStringList anclas = AnclasDocumento(&d);
  // Each anchor is defined once.
  for (const QString& a : anclas) EXPECT_EQ(html.count("name=\"" + a + "\""), 1) << a.toStdString();

  QRegularExpression enlace(QStringLiteral("href=\"([^\"]*)\""));
  int enlaces = 0;
  for (auto it = enlace.globalMatch(html); it.hasNext();) {
    const QString destino = it.next().captured(1);
    ASSERT_TRUE(destino.startsWith('#')) << destino.toStdString();  // nothing leaves the document
    // mid(1) drops the leading '#', so "#frmPadre" is looked up as "frmPadre".
    EXPECT_TRUE(anclas.contains(destino.mid(1))) << destino.toStdString();
    ++enlaces;
  }
  // A lower bound, so that a pattern that stopped matching the way links are written could not
  // pass with an empty loop.
  EXPECT_GT(enlaces, 100);

  // Every screen and general section has a way back to the contents.
  QStringList secciones = {"ingreso", "archivos", "frmPadre", "frmCalculadora"};
  for (const auto& e : CatalogoPantallas()) secciones << QString::fromLatin1(e.nombre);
  // The link back has to lie between the section's anchor and the next h2, because HtmlSeccion
  // cuts there. A link placed under the following heading would count for that section instead.
  for (const QString& s : secciones) {
    EXPECT_TRUE(anclas.contains(s)) << s.toStdString();
    EXPECT_TRUE(HtmlSeccion(html, s).contains("href=\"#contenido\"")) << s.toStdString();
  }
}

TEST(Ayuda, ContentsFollowTheMainMenu) {
  // The contents page: group headings and their links, in document order.
  const QString html = HtmlAyuda();
  // The contents are the stretch from their heading to the first rule after it. indexOf gives -1
  // when a mark is missing, and the two assertions below then stop the test before a meaningless
  // stretch is compared.
  const int inicio = html.indexOf("<h2>Contenido</h2>");
  const int fin = html.indexOf("<hr>", inicio);
  ASSERT_GT(inicio, 0);
  ASSERT_GT(fin, inicio);
  const QString contenido = html.mid(inicio, fin - inicio);
  // A group heading counts once a screen follows it (the general sections
  // have a group of their own, with no screen).
  QStringList enContenido;
  QString grupo;
  // Either branch can match: a heading fills capture 1, and a link fills capture 2 with its target
  // and capture 3 with its caption. An empty capture 1 therefore tells the loop that it has a
  // link.
  QRegularExpression elemento(QStringLiteral("<h3>([^<]*)</h3>|<a href=\"#([^\"]*)\">([^<]*)</a>"));
  for (auto it = elemento.globalMatch(contenido); it.hasNext();) {
    const auto m = it.next();
    if (!m.captured(1).isEmpty()) {
      grupo = m.captured(1);
    } else if (BuscarPantalla(m.captured(2))) {
      // A heading is held back until its first screen and then cleared, so it is written once. A
      // heading G followed by screens a and b gives "grupo:G", a, b. A heading followed by no
      // screen is simply replaced by the next one.
      if (!grupo.isEmpty()) enContenido << "grupo:" + grupo;
      grupo.clear();
      enContenido << m.captured(2) + ":" + m.captured(3);
    }
  }

  // The same from the menu bar: each group, then each screen item with the
  // window it opens and its caption without the access key.
  pruebas::RegistroMensajes mensajes;
  frmPluvinora* w = frmPluvinora::Mostrar();
  QStringList enMenu;
  // What an item opens is found by triggering it and then asking the registry which catalogued
  // screen has a window. Items that open no such screen add nothing. Each entry of the menu bar
  // must have a menu, because it is used without a check.
  for (QAction* g : w->menuBar()->actions()) {
    QStringList pantallas;
    for (QAction* a : g->menu()->actions()) {
      if (a->isSeparator()) continue;
      a->trigger();
      for (const auto& e : CatalogoPantallas())
        if (QWidget* v = RegistroPantallas::Instancia().Ventana(e.nombre)) {
          pantallas << QString::fromLatin1(e.nombre) + ":" + a->text().remove('&').simplified();
          // The window has to be gone before the next item is triggered. If it were still
          // registered, the search through the catalogue would find it again and list it under the
          // next item's caption.
          v->close();
          QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // Groups without screens are left out here by the same rule as in the contents; otherwise the
    // two lists could not be equal.
    if (pantallas.isEmpty()) continue;
    enMenu << "grupo:" + g->text().remove('&');
    enMenu << pantallas;
  }
  // With each of the 40 screens listed once, 48 entries leave 8 group headings. The size is
  // checked apart from the equality below, so two lists that are empty or short in the same way do
  // not pass.
  EXPECT_EQ(enMenu.size(), 48);
  // Comparing the whole lists covers order, grouping, target and caption at once: moving or
  // renaming a menu item calls for the same change in the help.
  EXPECT_EQ(enContenido, enMenu);
}

TEST(Ayuda, CaptionsAreWrittenWithoutTheirAccessKey) {
  QTextDocument d;
  d.setHtml(HtmlAyuda());
  const QString texto = d.toPlainText();
  // The check runs on the plain text, where entities are already decoded; in the raw HTML,
  // "&aacute;" would match as well. An ampersand followed by a space is ordinary text and does not
  // match.
  const auto m = QRegularExpression(QStringLiteral("&\\w")).match(texto);
  EXPECT_FALSE(m.hasMatch()) << m.captured().toStdString();
  for (const char* boton : {"«Accesar»", "«Crear»", "«Excel»", "«Calcular»", "«Graficar»", "«Limpiar»", "«Reporte»"})
    EXPECT_TRUE(texto.contains(U(boton))) << boton;
}

// ------------------------------------------------------------ worked examples

namespace ejemplos {

Paso Datos(std::vector<std::vector<QString>> filas) { return {Paso::Filas, {}, {}, std::move(filas)}; }
// Turns a list into a table of one column: {"1", "2"} becomes the rows {"1"} and {"2"}, the form
// that CargarFilas takes.
Paso Columna(const QStringList& valores) {
  std::vector<std::vector<QString>> filas;
  for (const QString& v : valores) filas.push_back({v});
  return Datos(filas);
}
Paso Escribir(const char* caja, const QString& texto) { return {Paso::Texto, caja, texto}; }
Paso Elegir(const char* lista, const QString& texto) { return {Paso::Combo, lista, texto}; }
// Chooses an item by its position, counted from 0. The number travels as text because a step has a
// single text field, and Ejecutar turns it back into an integer.
Paso ElegirPosicion(const char* lista, int i) { return {Paso::Indice, lista, QString::number(i)}; }
Paso Pulsar(const char* boton) { return {Paso::Clic, boton, {}}; }
Paso Pestana(int indice) { return {Paso::Pestana, "SSTab1", QString::number(indice)}; }

// Row 0 marks a text box or a label instead of a table cell, and Mostrado branches on it. Table
// expectations therefore start at row 1.
Esperado Caja(const char* control, const QString& texto) { return {control, 0, 0, texto}; }

// Carries out one step on the screen. A control that is not found is reported as a failure without
// stopping, so the remaining steps still run and the failures after it may only be its
// consequence.
void Ejecutar(QWidget* w, const Paso& p) {
  switch (p.tipo) {
    case Paso::Filas:
      if (auto* g = w->findChild<GridIngreso*>()) g->CargarFilas(p.filas);
      else ADD_FAILURE() << "sin tabla de ingreso";
      break;
    case Paso::Texto:
      if (auto* c = pruebas::Buscar<QLineEdit>(w, p.control)) c->setText(p.texto);
      else ADD_FAILURE() << p.control.toStdString();
      break;
    case Paso::Combo:
      // An editable list takes any text. On a fixed list setCurrentText selects the item with that
      // exact text and leaves the choice as it was when there is none, so a misspelt item shows up
      // only in the numbers.
      if (auto* c = pruebas::Buscar<QComboBox>(w, p.control)) c->isEditable() ? c->setEditText(p.texto) : c->setCurrentText(p.texto);
      else ADD_FAILURE() << p.control.toStdString();
      break;
    case Paso::Indice:
      if (auto* c = pruebas::Buscar<QComboBox>(w, p.control)) c->setCurrentIndex(p.texto.toInt());
      else ADD_FAILURE() << p.control.toStdString();
      break;
    case Paso::Clic:
      if (auto* b = pruebas::Buscar<QAbstractButton>(w, p.control)) b->click();
      else ADD_FAILURE() << p.control.toStdString();
      break;
    case Paso::Pestana:
      if (auto* t = pruebas::Buscar<QTabWidget>(w, p.control)) t->setCurrentIndex(p.texto.toInt());
      else ADD_FAILURE() << p.control.toStdString();
      break;
  }
}

// Reads what the screen shows for one expectation: a line edit is tried first, then a label of the
// same name. When the control is missing a marker text is returned, so the comparison fails with a
// readable message instead of using a null pointer.
QString Mostrado(QWidget* w, const Esperado& e) {
  if (e.fila == 0) {
    if (auto* c = pruebas::Buscar<QLineEdit>(w, e.control)) return c->text();
    if (auto* l = pruebas::Buscar<QLabel>(w, e.control)) return l->text();
    return "<sin control>";
  }
  auto* t = pruebas::Buscar<QTableWidget>(w, e.control);
  return t ? TextoTabla(t, e.fila, e.col) : QStringLiteral("<sin tabla>");
}

// Expected texts along a row, from column `desde` to the right: row 1 from column 1 with {"18.15",
// "11.13"} gives the cells (1, 1) and (1, 2).
std::vector<Esperado> FilaTabla(const char* tabla, int fila, int desde, const QStringList& textos) {
  std::vector<Esperado> v;
  for (int i = 0; i < textos.size(); ++i) v.push_back({tabla, fila, desde + i, textos[i]});
  return v;
}
// Expected texts down a column. The column comes before the starting row here, the reverse of
// FilaTabla: column 2 from row 1 with {"5.0000", "4.0"} gives the cells (1, 2) and (2, 2).
std::vector<Esperado> ColumnaTabla(const char* tabla, int col, int desde, const QStringList& textos) {
  std::vector<Esperado> v;
  for (int i = 0; i < textos.size(); ++i) v.push_back({tabla, desde + i, col, textos[i]});
  return v;
}
// Joins two lists in order, so that one example can mix table rows, columns and single boxes in
// one expression.
std::vector<Esperado> operator+(std::vector<Esperado> a, const std::vector<Esperado>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Eight values that add up to 40, so the mean is 5. Their squared deviations add up to 32, which
// gives the two variances expected below: 32 / 7 = 4.5714 and 32 / 8 = 4.0.
const QStringList kOcho = {"2", "4", "4", "4", "5", "5", "7", "9"};

// Builds the table of worked examples: screen, steps in order, and what must then be shown. The
// expected texts must match the screen to the last decimal and also occur in the screen's help
// section, so a changed result means a change here and in the help.
std::vector<Ejemplo> Ejemplos() {
  std::vector<Ejemplo> v;
  // Parameters.
  v.push_back({"frmParamEsta", {Columna(kOcho), Pulsar("bCalcular")},
               ColumnaTabla("grdParam", 1, 1, {"5.0000", "4.5714", "2.1381", "0.4276", "0.8185", "5.1917"}) +
                   ColumnaTabla("grdParam", 2, 1, {"5.0000", "4.0", "2.0000", "0.4000", "0.6563", "2.7813"}) +
                   ColumnaTabla("grdParam", 3, 1, {"5.0000", "1.4745", "1.2143", "0.2429", "0.2353", "0.3529"}) +
                   std::vector<Esperado>{Caja("txtL1", "5.0000"), Caja("txtL2", "1.2143"), Caja("txtL3", "0.2857"),
                                         Caja("txtL4", "0.4286")}});
  // The same eight values in four classes, with midpoints from 2 to 9 in steps of 7 / 3 and limits
  // half a step to each side. With counts 1, 5, 1 and 1 the mean is (2 + 5 * 4.3333 + 6.6667 + 9)
  // / 8 = 4.9167, no longer 5.
  v.push_back({"frmParEstAgru", {Columna(kOcho), Pulsar("bCalcular")},
               FilaTabla("grddis", 1, 0, {"0.83", "2.0", "3.17", "1"}) + FilaTabla("grddis", 2, 0, {"3.17", "4.33", "5.5", "5"}) +
                   FilaTabla("grddis", 3, 0, {"5.5", "6.67", "7.83", "1"}) +
                   FilaTabla("grddis", 4, 0, {"7.83", "9.0", "10.17", "1"}) +
                   ColumnaTabla("grdParam", 1, 1, {"4.9167", "4.2778", "2.0683", "0.4207", "1.0256", "6.0011"})});
  // Three classes 1.5 wide around 1, 2.5 and 4. The first holds one value of four, so 25%, and 25
  // / 1.5 = 16.6667 is that share per unit of width; the last column accumulates 25, 75 and 100.
  v.push_back({"frmDistriFre", {Columna({"1", "2", "3", "4"}), Pulsar("bCalcular")},
               FilaTabla("grddis", 1, 0, {"0.25", "1.0", "1.75", "1", "25.0000", "16.6667", "25.00"}) +
                   FilaTabla("grddis", 2, 0, {"1.75", "2.5", "3.25", "2", "50.0000", "33.3333", "75.00"}) +
                   FilaTabla("grddis", 3, 0, {"3.25", "4.0", "4.75", "1", "25.0000", "16.6667", "100.00"})});
  {
    // Two runs of twelve values, all 5 except positions 0 and 12, which are the same place in each
    // run. Only the first row of the table varies, then, and the second must stay at 5.0
    // throughout.
    QStringList dos(24, "5");
    dos[0] = "10";
    dos[12] = "1000";
    v.push_back({"frmVariacionEsta", {Columna(dos), Pulsar("bCalcular")},
                 std::vector<Esperado>{Caja("txtnanos", "2")} +
                     FilaTabla("grddis", 1, 1, {"18.15", "11.13", "6.46", "3.42", "1.54", "0.47"}) +
                     FilaTabla("grddis", 2, 1, {"5.0", "5.0", "5.0", "5.0", "5.0", "5.0"})});
  }
  // Equal values share a row that carries their last rank: the two 5.1 stand at 4 of 15, or
  // 26.67%. The value at 50% lies between 4.2 at 46.67% and 3.8 at 66.67%, which interpolates to
  // 4.1333.
  v.push_back({"frmCurvaDuracion",
               {Columna({"4.2", "3.8", "3.8", "5.1", "6.0", "4.2", "3.1", "2.7", "2.7", "2.7", "3.5", "4.8", "7.9",
                         "5.1", "3.8"}),
                Pulsar("bCalcular"), Escribir("txtxp", "50"), Pulsar("bQ")},
               FilaTabla("grddis", 1, 2, {"7.9", "1.8691", "6.67"}) + std::vector<Esperado>{{"grddis", 3, 2, "5.1"},
                                         {"grddis", 3, 4, "26.67"},
                                         {"grddis", 9, 2, "2.7"},
                                         {"grddis", 9, 4, "100.0"},
                                         Caja("txtxq", "4.13333333333333")}});
  // Distributions.
  v.push_back({"frmDisNormal",
               {Columna({"112", "85", "143", "97", "128", "76", "155", "104", "119", "91"}), Pulsar("bCalcular"),
                Escribir("txtxq", "150"), Pulsar("bT"), Pulsar("bPmenor")},
               {Caja("txtux", "111.0"), Caja("txtsx", "25.5169"), Caja("txtmedial", "111.0"), Caja("txtsl", "27.0988"),
                Caja("lblmensaje", U("Como el delta teórico 0.0769, es menor que el delta tabular 0.4301. Los datos se "
                                     "ajustan a la distribución Normal, con un nivel de significación del 5%")),
                {"grddis", 1, 1, "76.0"}, {"grddis", 1, 2, "0.0909"}, {"grddis", 1, 3, "0.0851"},
                Caja("txtxt", "15.8"), Caja("txtxp", "93.68")}});
  // For a return period of 100 the value is the one not exceeded 99% of the time: 111.0 plus about
  // 2.326 times 25.5169, close to 170.37.
  v.push_back({"frmDisNormal",
               {Columna({"112", "85", "143", "97", "128", "76", "155", "104", "119", "91"}), Pulsar("bCalcular"),
                Escribir("txtxt", "100"), Pulsar("bQ")},
               {Caja("txtxq", "170.37")}});
  // The same question with the linear moments option, where the deviation is 27.0988 instead of
  // 25.5169, so the value rises to 174.05. The option is pressed before bQ because it decides
  // which parameters bQ uses.
  v.push_back({"frmDisNormal",
               {Columna({"112", "85", "143", "97", "128", "76", "155", "104", "119", "91"}), Pulsar("bCalcular"),
                Pulsar("optMomentoLi"), Escribir("txtxt", "100"), Pulsar("bQ")},
               {Caja("txtxq", "174.05")}});
  // Powers of ten have evenly spaced logarithms, so the mean is 1.5 * ln 10 = 3.4539. A 65.07%
  // chance of staying below 100 corresponds to a return period of 1 / (1 - 0.6507), shown as 2.9.
  v.push_back({"frmDisLogNormal2",
               {Columna({"1", "10", "100", "1000"}), Pulsar("bCalcular"), Escribir("txtxq", "100"), Pulsar("bT"),
                Pulsar("bPmenor")},
               {Caja("txtux", "3.4539"), Caja("txtsx", "2.9726"), Caja("txtsl", "3.401"), Caja("txtxt", "2.9"),
                Caja("txtxp", "65.07")}});
  // The lower limit comes from the extremes and the median, 3: (1 * 10 - 3 * 3) / (1 + 10 - 2 * 3)
  // = 0.2. The other parameters are those of the logarithms of the values less 0.2.
  v.push_back({"frmDisLogNormal3",
               {Columna({"1", "2", "4", "10"}), Pulsar("bCalcular"), Escribir("txtxt", "100"), Pulsar("bQ"),
                Escribir("txtxq", "10"), Pulsar("bPmayor")},
               {Caja("txtxo", "0.2"), Caja("txtux", "0.9955"), Caja("txtsx", "0.925"), {"grddis", 1, 3, "-1.3174"},
                {"grddis", 4, 4, "0.9179"}, Caja("txtxp", "8.21")}});
  v.push_back({"frmDisLogNormal3",
               {Columna({"1", "2", "4", "10"}), Pulsar("bCalcular"), Escribir("txtxt", "100"), Pulsar("bQ")},
               {Caja("txtxq", "23.49")}});
  // In both pairs of parameters shape times scale gives back the mean of the data, 28.143: 4.2473
  // * 6.626 and 2.8525 * 9.866.
  v.push_back({"frmDisGamma2par",
               {Columna({"12", "15", "20", "25", "30", "40", "55"}), Pulsar("bCalcular"), Escribir("txtxt", "10"),
                Pulsar("bQ")},
               {Caja("txtgamma", "4.2473"), Caja("txtbeta", "6.626"), Caja("txtgammal", "2.8525"),
                Caja("txtbetal", "9.866"), {"grddis", 2, 5, "0.0924"}, Caja("txtxq", "46.44")}});
  // (A Q evaluated over the one a P came from empties that P: one run each.)
  v.push_back({"frmDisGamma2par",
               {Columna({"12", "15", "20", "25", "30", "40", "55"}), Pulsar("bCalcular"), Escribir("txtxq", "50"),
                Pulsar("bPmayor")},
               {Caja("txtxp", "7.16")}});
  v.push_back({"frmDisGamma2par",
               {Columna({"12", "15", "20", "25", "30", "40", "55"}), Pulsar("bCalcular"), Pulsar("optMomentoLi"),
                Escribir("txtxt", "100"), Pulsar("bQ")},
               {Caja("txtxq", "80.40")}});
  v.push_back({"frmDisGamma3par",
               {Columna({"12", "15", "17", "20", "26", "35", "48"}), Pulsar("bCalcular"), Escribir("txtxq", "30"),
                Pulsar("bPmenor"), Pulsar("bT")},
               {Caja("txtgamma", "3.1596"), Caja("txtxol", "10.2417"), Caja("txtxp", "71.54"), Caja("txtxt", "3.5")}});
  v.push_back({"frmDisGamma3par",
               {Columna({"12", "15", "17", "20", "26", "35", "48"}), Pulsar("bCalcular"), Escribir("txtxt", "100"),
                Pulsar("bQ")},
               {Caja("txtxq", "64.47")}});
  // These values trail off to the low side, so their skew is negative and the scale comes out
  // negative too; the sign is part of the expected text.
  v.push_back({"frmDisGamma3par", {Columna({"10", "30", "38", "41", "43", "45"}), Pulsar("bCalcular")},
               {Caja("txtgamma", "1.3882"), Caja("txtbeta", "-11.1149"), {"grddis", 1, 3, "0.0000"}}});
  v.push_back({"frmDisLogPearson3",
               {Columna({"20", "25", "30", "38", "45", "60", "85", "130", "240"}), Pulsar("bCalcular"),
                Escribir("txtxq", "100"), Pulsar("bPmenor")},
               {Caja("txtxo", "1.6479"), Caja("txtgamma", "8.3146"), Caja("txtbetal", "0.5248"), Caja("txtxp", "79.05")}});
  // The linear moments scale is 8.3333 / ln 2 = 12.0225. With the ordinary moments, 50 gives
  // exp(-exp(-(50 - 19.1898) / 10.0658)), or 95.42%.
  v.push_back({"frmDisGumbel",
               {Columna({"10", "20", "30", "40"}), Pulsar("bCalcular"), Escribir("txtxq", "50"), Pulsar("bT"),
                Pulsar("bPmenor")},
               {Caja("txtalfa", "10.0658"), Caja("txtmodau", "19.1898"), Caja("txtalfal", "12.0225"),
                Caja("txtmodaul", "18.0604"), Caja("txtxp", "95.42")}});
  v.push_back({"frmDisGumbel",
               {Columna({"10", "20", "30", "40"}), Pulsar("bCalcular"), Escribir("txtxt", "100"), Pulsar("bQ")},
               {Caja("txtxt", "100"), Caja("txtxq", "65.49")}});
  // 1 / (1 - 0.9542) gives the return period of 21.8 for the value 50.
  v.push_back({"frmDisGumbel",
               {Columna({"10", "20", "30", "40"}), Pulsar("bCalcular"), Escribir("txtxq", "50"), Pulsar("bT")},
               {Caja("txtxt", "21.8")}});
  v.push_back({"frmDisLogGumbel",
               {Columna({"10", "20", "30", "40"}), Pulsar("bCalcular"), Escribir("txtxt", "100"), Pulsar("bQ")},
               {Caja("txtalfa", "0.4687"), Caja("txtmodaul", "2.7804"), Caja("txtxq", "145.88")}});
  // Precipitation.
  v.push_back({"frmAnalisisTor", {Datos({{"10", "2"}, {"10", "5"}, {"10", "3"}}), Pulsar("bCalcular")},
               FilaTabla("grdecua", 2, 0, {"2", "10", "20", "5", "7", "30.0"}) +
                   std::vector<Esperado>{{"grdecua", 3, 4, "10"}, Caja("txtvi", "30.0"), Caja("txtvd", "10")}});
  // The four intensities were made with 300 * T^0.2 * D^-0.6, so the fit must give back exactly
  // those coefficients, with correlation 1 and error 0. Asking for T = 5 and D = 60 returns the
  // second row of the data.
  v.push_back({"frmIntensidadMax",
               {Datos({{"5", "10", "103.971726"},
                       {"5", "60", "35.483341"},
                       {"50", "10", "164.784081"},
                       {"50", "60", "56.237306"}}),
                Pulsar("bCalcular"), Pulsar("bCalPreviosIDT"), Escribir("txtvT", "5"), Escribir("txtvD", "60"),
                Pulsar("bImax")},
               FilaTabla("grdecua", 1, 0, {U("Imáx = 300.0000*T^(0.2000) *D^(-0.6000)"), "1.0000", "1.0000", "0.0000"}) +
                   FilaTabla("grdImaxTD", 6, 1, {"35.48", "40.76", "46.82", "56.24"}) +
                   std::vector<Esperado>{Caja("txtvI", "35.48")}});
  // The equation also answers below the periods it was fitted to: 300 * 0.5^0.2 * 60^-0.6 = 22.39.
  v.push_back({"frmIntensidadMax",
               {Datos({{"5", "10", "103.971726"},
                       {"5", "60", "35.483341"},
                       {"50", "10", "164.784081"},
                       {"50", "60", "56.237306"}}),
                Pulsar("bCalcular"), Escribir("txtvT", "0.5"), Escribir("txtvD", "60"), Pulsar("bImax")},
               {Caja("txtvI", "22.39")}});
  // Each depth is the daily one times (D / 1440)^0.25: 100 at 20 minutes gives 34.33, or 102.99
  // per hour. Sorted from the largest, five values have periods 6 / 1 = 6.00 down to 6 / 5 = 1.20,
  // and the largest, 120, gives 123.59.
  v.push_back({"frmDyckPeschkeImax",
               {Columna({"100", "80", "120", "95", "60"}), Pulsar("bCalcular"), Escribir("txtvT", "10"),
                Escribir("txtvD", "60"), Pulsar("bImax")},
               FilaTabla("grdDuracion", 1, 1, {"34.33", "37.99", "45.18", "53.73", "59.46", "63.89"}) +
                   FilaTabla("grdImax", 1, 1, {"102.99", "75.98", "45.18", "26.86", "19.82", "15.97"}) +
                   std::vector<Esperado>{{"grdImaxOrdT", 1, 0, "6.00"},
                                         {"grdImaxOrdT", 1, 1, "123.59"},
                                         {"grdImaxOrdT", 5, 0, "1.20"},
                                         {"grdecua", 1, 0, U("Imáx = 629.8900*T^(0.3779) *D^(-0.7500)")},
                                         {"grdecua", 1, 1, "0.9917"},
                                         Caja("txtvI", "69.75")}});
  // bContinuar comes before bCalcular, as on the screen. The 60-minute depth is 100 * (60 /
  // 1440)^0.25 = 45.1801.
  v.push_back({"frmBell",
               {Escribir("txtP2410", "100"), Pulsar("bContinuar"), Pulsar("bCalcular"), Pulsar("bCalPreviosIDT"),
                Escribir("txtvT", "25"), Escribir("txtvD", "45"), Pulsar("bImax")},
               {Caja("txtPD60T10", "45.1801"), {"grdDuracion", 4, 5, "45.47"}, {"grdDuracion", 1, 1, "20.66"},
                {"grdImax", 1, 1, "247.91"}, {"grdImax", 7, 6, "19.35"}, {"grdecua", 1, 1, "0.9965"},
                {"grdImaxTD", 1, 1, "101.92"}, {"grdImaxTD", 12, 4, "41.20"}, Caja("txtvI", "61.55")}});
  // Maximum flows.
  v.push_back({"frmQmaxRacional",
               {Pestana(1), Escribir("txtac", "10"), Escribir("txts", "3"), Elegir("cboCobertura", "Terrenos cultivados"),
                Elegir("cboTextura", "Franco arenosa"), Pulsar("bAgregar"), Escribir("txtac", "30"),
                Escribir("txts", "99"), Elegir("cboZUrbana", U("áreas comerciales con vecindarios")),
                Pulsar("bAgregar"), Pulsar("bCponderado"), Pestana(2), Pulsar("optProvincias"),
                Pulsar("optSanJose"), Pulsar("optDuracionAdiSi"), Escribir("txtDuracionAdi", "60"),
                Escribir("txtTi", "100"), Pulsar("bcalcularI"), Pestana(0), Pulsar("bCalcular")},
               {{"grdC", 1, 5, "0.3"}, {"grdC", 2, 5, "0.7"}, Caja("txtCponderado", "0.6"), Caja("txtatotal", "40"),
                Caja("txtImaxi", "85.75"), Caja("txtqmax", "5.717")}});
  // Steps shared by two screens. They enter the same five values as the frmDyckPeschkeImax
  // example, so the fitted equation is the same; the intensity is then taken at T = 10 and D =
  // 12.62, the time in txttci: 629.89 * 10^0.3779 * 12.62^-0.75, about 224.64.
  const std::vector<Paso> dyck = {Pestana(2), Columna({"100", "80", "120", "95", "60"}), Escribir("txtLi", "1000"),
                                  Escribir("txtHi", "50"), Escribir("txtTi", "10"), Pulsar("bcalcularI")};
  const std::vector<Esperado> dyckEsperados = {Caja("txttci", "12.62"), Caja("txtImaxi", "224.64"),
                                               {"grdImaxOrdT", 1, 0, "6.00"}, {"grdImaxOrdT", 1, 3, "54.22"},
                                               {"grdecua", 1, 0, U("Imáx = 629.8900*T^(0.3779) *D^(-0.7500)")},
                                               {"grdecua", 1, 3, "5.1896"}};
  v.push_back({"frmQmaxRacDyckPeschke", dyck, dyckEsperados});
  v.push_back({"frmQmaxMacMathDyckPeschke", dyck, {Caja("txttci", "12.62"), Caja("txtImaxi", "224.64")}});
  {
    // Twelve intensities generated from 500 * T^0.2 * D^-0.6, written with ten digits so that
    // rounding does not disturb the fit. At T = 10 and D = 12.62 the equation gives the 173.15
    // expected below.
    std::vector<std::vector<QString>> trios;
    for (double t : {2.0, 5.0, 10.0, 25.0})
      for (double d : {10.0, 30.0, 60.0})
        trios.push_back({QString::number(t), QString::number(d),
                         QString::number(500 * std::pow(t, 0.2) * std::pow(d, -0.6), 'g', 10)});
    // The weighted coefficient is (10 * 0.2 + 30 * 0.4) / 40 = 0.35. The values typed on the first
    // tab differ from that 0.35 and from the 173.15 of the other tab, and they are entered last,
    // so txtqmax follows what was typed.
    v.push_back({"frmQmaxMacMath",
                 {Pestana(1), Escribir("txtac", "10"), Escribir("txts", "0"), Elegir("cboCobertura", "100"),
                  Elegir("cboTextura", "Arenosa"), Pulsar("bAgregar"), Escribir("txtac", "30"), Escribir("txts", "1"),
                  Elegir("cboCobertura", "20 - 50"), Elegir("cboTextura", "Ligera"), Pulsar("bAgregar"),
                  Pulsar("bCponderado"), Pestana(2), Pulsar("optRegistros"), Datos(trios), Escribir("txtLi", "1000"),
                  Escribir("txtHi", "50"), Escribir("txtTi", "10"), Pulsar("bcalcularI"), Pestana(0),
                  Escribir("txtcq", "0.5"), Escribir("txtaq", "100"), Escribir("txtiq", "100"), Escribir("txtsp", "10"),
                  Pulsar("bCalcular")},
                 {{"grdC", 1, 5, "0.2"}, {"grdC", 2, 5, "0.4"}, Caja("txtCponderado", "0.35"), Caja("txttci", "12.62"),
                  Caja("txtImaxi", "173.15"), Caja("txtqmax", "28.709")}});
  }
  // Regression.
  {
    // Three points exactly on Y = 5 - 2X, so the correlation is -1 and X = 1.5 gives 2. The next
    // example asks the other way round: Y = 4 gives X = 0.5.
    const Paso pares = Datos({{"0", "5"}, {"1", "3"}, {"2", "1"}});
    v.push_back({"frmRegreLineal",
                 {pares, Pulsar("bCalcular"), Escribir("txtvxx", "1.5"), Pulsar("bCalY")},
                 {{"grdecua", 1, 1, "Y = 5.0  -2.0 * X"}, {"grdecua", 1, 2, "-1.0"}, {"grdecua", 1, 3, "1.0"},
                  Caja("txtvyy", "2.0000")}});
    v.push_back({"frmRegreLineal",
                 {pares, Pulsar("bCalcular"), Escribir("txtvyy", "4"), Pulsar("bCalX")},
                 {Caja("txtvxx", "0.5000")}});
  }
  {
    const Paso pares = Datos({{"1", "2"}, {"2", "4"}, {"3", "8"}});
    const std::pair<const char*, const char*> opciones[] = {
        {"optLineal", "10.6667"}, {"optExponencial", "16.0000"}, {"optPotencial", "10.5878"}};
    // One example for each option: the three equations stay the same and only the one used for X =
    // 4 changes. The points lie on 2^X, so the exponential gives exactly 16, while the straight
    // line gives -1.3333 + 3 * 4 = 10.6667.
    for (const auto& [opcion, y] : opciones)
      v.push_back({"frmEjRegSimple",
                   {pares, Pulsar("bCalcular"), Escribir("txtvxx", "4"), Pulsar(opcion)},
                   {{"grdecua", 1, 1, "Y = -1.3333333 + 3.0 * X"},
                    {"grdecua", 2, 1, "Y = 1.0 * ( 2.0 )  ^ X"},
                    {"grdecua", 3, 1, "Y = 1.9145562 *  X ^ (1.2336619)"},
                    {"grdecua", 3, 3, "0.97765"},
                    Caja("txtvyy", y)}});
  }
  {
    const Paso trios = Datos({{"1", "5", "1.5"}, {"2", "2", "2.6"}, {"3", "4", "3.1"}, {"4", "3", "5.2"},
                              {"5", "6", "5.8"}, {"6", "1", "8.7"}});
    v.push_back({"frmRegMul2Var",
                 {trios, Pulsar("bCalcular"), Escribir("txtvxx1", "2"), Escribir("txtvxx2", "3"), Pulsar("optLineal")},
                 {{"grdecua", 1, 1, "Y = 0.7410 +1.3028 *X1 -0.2336 *X2"}, {"grdecua", 1, 2, "0.9855"},
                  {"grdecua", 1, 4, "0.5752"}, {"grdecua", 2, 1, "Y= 1.6634*X1^(0.8894) *X2^(-0.1280)"},
                  Caja("txtvyy", "2.6459")}});
    v.push_back({"frmRegMul2Var",
                 {trios, Pulsar("bCalcular"), Escribir("txtvxx1", "2"), Escribir("txtvxx2", "3"),
                  Pulsar("optPotencial")},
                 {Caja("txtvyy", "2.6769")}});
  }
  // The data follow 2 * X1^0.5 * X2^1.5 with no part for X3, so its exponent must come out as 0
  // and the 7 typed for it must not matter: 2 * 2 * 1 = 4.
  v.push_back({"frmRegMul3Var",
               {Datos({{"1", "2", "3", "5.656854249"},
                       {"4", "1", "1", "4"},
                       {"9", "4", "2", "48"},
                       {"16", "9", "5", "216"},
                       {"4", "4", "4", "32"}}),
                Pulsar("bCalcular"), Escribir("txtvxx1", "4"), Escribir("txtvxx2", "1"), Escribir("txtvxx3", "7"),
                Pulsar("optPotencial")},
               {{"grdecua", 2, 1, "Y = 2.0000 *X1^(+0.5000) *X2^(+1.5000)* X3^(+0.0000)"}, Caja("txtvyy", "4.0000")}});
  // The result comes from the unrounded coefficients. Working with the four decimals shown gives
  // 6.4708 instead of 6.4712, so the help has to quote the screen.
  v.push_back({"frmRegPoli2Gra",
               {Datos({{"0.5", "2.1"}, {"1.2", "2.9"}, {"2.0", "4.8"}, {"2.9", "8.1"}, {"3.7", "11.6"},
                       {"4.4", "16.0"}, {"5.1", "20.3"}}),
                Pulsar("bCalcular"), Escribir("txtvxx1", "2.5"), Pulsar("bCalY")},
               {{"grdecua", 1, 1, "Y = 1.7867 +0.1629 * X +0.6843 * X ^2"}, {"grdecua", 1, 4, "0.1719"},
                Caja("txtvyy", "6.4712")}});
  v.push_back({"frmRegPoli3Gra",
               {Datos({{"1", "1"}, {"2", "8"}, {"3", "27"}, {"4", "64"}, {"5", "125"}}), Pulsar("bCalcular"),
                Escribir("txtvxx1", "6"), Pulsar("bCalY")},
               {{"grdecua", 1, 1, "Y = 0.0000 +0.0000 * X +0.0000 * X ^2+1.0000 * X ^3"}, Caja("txtvyy", "216.0000")}});
  {
    // The variance divides by 7 and txtc0 by 8: 5.4793 * 7 / 8 = 4.7944. The correlation is then
    // -3.2791 / 4.7944 = -0.6840. The seven generated values are not among the expectations, only
    // the statistics of the data are.
    const Paso serie = Columna({"12.5", "14.1", "9.8", "16.2", "11.0", "13.7", "15.3", "10.4"});
    v.push_back({"frmAutoregresivo",
                 {serie, Escribir("txtNgen", "7"), Pulsar("bCalcular")},
                 {Caja("txtMedia", "12.8750"), Caja("txtVarianza", "5.4793"), Caja("txtDesviacion", "2.3408"),
                  Caja("txtCVar", "0.1818"), Caja("txtSesgo", "0.0377"), Caja("txtCurtosis", "3.0335"),
                  Caja("txtc0", "4.7944"), Caja("txtc1", "-3.2791"), Caja("txtro1", "-0.6840"),
                  Caja("txts2e", "1.7077")}});
    v.push_back({"frmAutoregTrans",
                 {serie, Escribir("txtNgen", "7"), Pulsar("bCalcular")},
                 {Caja("txtMedia", "12.8750"), Caja("txtro1", "-0.6731")}});
  }
  // Areal rainfall and gauging.
  v.push_back({"frmPromArit", {Columna({"10", "20", "40"}), Pulsar("bCalcular")}, {Caja("txtPprom", "23.333")}});
  // Each rainfall is weighted by its area: (25 * 120 + 40 * 80 + 32 * 200) / 400 = 31.5.
  v.push_back({"frmThiessen", {Datos({{"25", "120"}, {"40", "80"}, {"32", "200"}}), Pulsar("bCalcular")},
               {Caja("txtPprom", "31.5")}});
  // Each area lies between its own line and the next, and the last one needs the extra line typed
  // in the box: (15 * 5 + 25 * 15) / 20 = 22.5.
  v.push_back({"frmIsoyeta",
               {Datos({{"10", "5"}, {"20", "15"}}), Escribir("txtUltimaIsoyeta", "30"), Pulsar("bCalcular")},
               {Caja("txtPprom", "22.5")}});
  // Each strip averages the depth and velocity of its two sides, starting from zero at the bank.
  // The second is 2 * (1 + 1.5) / 2 = 2.5 in area at 0.65, so 1.625; the three flows add up to
  // 2.475. The meter gives 0.25 * 50 / 50 + 0.01 = 0.26.
  v.push_back({"frmAforoCorren",
               {Datos({{"2", "1", "0.5"}, {"2", "1.5", "0.8"}, {"2", "0", "0"}}), Pulsar("bCalcular"), Pulsar("optSi"),
                Escribir("txtNR", "50"), Escribir("txtTiempo", "50"), Escribir("txtA", "0.25"), Escribir("txtB", "0.01"),
                Pulsar("bVelocidad")},
               FilaTabla("grdavq", 1, 1, {"1.0", "0.25", "0.25"}) + FilaTabla("grdavq", 2, 1, {"2.5", "0.65", "1.625"}) +
                   FilaTabla("grdavq", 3, 1, {"1.5", "0.4", "0.6"}) +
                   std::vector<Esperado>{Caja("txtQ", "2.475"), Caja("txtV", "0.26")}});
  // Flood frequency.
  {
    const Paso diez = Columna({"100", "120", "95", "180", "150", "130", "110", "160", "140", "125"});
    v.push_back({"frmQmaxGumbel", {diez, Escribir("txtTdato", "50"), Pulsar("bCalcular")},
                 FilaTabla("grddis", 1, 0,
                           {"10", "131.0", "26.9568", "0.4925", "0.9535", "227.6706", "32.2278", "195.44 - 259.9",
                            "259.8984"})});
    // The same ten values and period as the Gumbel example. The interval is the flow plus and
    // minus its deviation, 222.5594 + 17.5365 = 240.0959. In the first row the period is (10 + 1)
    // / 1 and the next column is log(log(11 / 10)) = -1.3831.
    v.push_back({"frmQmaxNash", {diez, Escribir("txtTdato", "50"), Pulsar("bCalcular")},
                 FilaTabla("grddis", 1, 0,
                           {"10", "131.0", "-0.5773", "95.2754", "-61.8843", "222.5594", "17.5365", "205.02 - 240.1",
                            "240.0959"}) +
                     FilaTabla("grdTablaQX", 1, 0, {"1", "180.0", "11.0", "-1.3831", "-248.95", "32400.0", "1.9129"}) +
                     std::vector<Esperado>{Caja("txtSX", "-5.7728"), Caja("txtSQX", "-861.5"), Caja("txtSX2", "5.03")}});
  }
  // Evapotranspiration.
  {
    const Paso veinte = Datos(std::vector<std::vector<QString>>(12, {"20"}));
    // Twelve equal months add up to 12 * (20 / 5)^1.514 = 97.88. The second month differs from the
    // first only by its factor and its length: 73.873 * 0.91 = 67.225, over 28 days 2.4.
    v.push_back({"frmThornthwaite", {veinte, Elegir("cobLatitud", "10"), Elegir("cobLatitudNS", "N"), Pulsar("bCalcular")},
                 std::vector<Esperado>{Caja("txti", "97.8814"), Caja("txta", "2.14084")} +
                     FilaTabla("grddis", 1, 1, {"20.0", "8.157", "73.873", "1.0", "73.873", "2.38"}) +
                     FilaTabla("grddis", 2, 4, {"0.91", "67.225", "2.4"})});
    // The daily 3.661 is multiplied by the days of the month: 31 give 113.49 and 28 give 102.51.
    v.push_back({"frmBlaneyCriddle",
                 {veinte, Elegir("cobLatitud", "0"), ElegirPosicion("cobInsolacion", 1), ElegirPosicion("cobHumedad", 1),
                  ElegirPosicion("cobViento", 1), ElegirPosicion("cobKc", 0), Pulsar("bCalcular")},
                 FilaTabla("grddis", 1, 1, {"20.0", "0.27", "4.307", "3.661", "113.49"}) +
                     std::vector<Esperado>{{"grddis", 2, 5, "102.51"}}});
    std::vector<std::vector<QString>> pares;
    // Five months of 50 followed by seven of 100, so that the balance changes sign between them:
    // month 1 lacks 50 - 76.828 = -26.83, and month 6 has 25.39 left over.
    for (int m = 0; m < 12; ++m) pares.push_back({"20", m < 5 ? "50" : "100"});
    v.push_back({"frmBalanceHidro",
                 {Datos(pares), Elegir("cobLatitud", "0"), Elegir("cobLatitudNS", "S"), Pulsar("bCalcular")},
                 {Caja("txta", "2.14084"), {"grddis", 2, 13, "97.88"}, {"grddis", 5, 1, "76.828"},
                  {"grddis", 4, 1, "1.04"}, {"grddis", 7, 1, "-26.83"}, {"grddis", 7, 6, "25.39"}}});
  }
  {
    const std::vector<Paso> penman = {Escribir("txth", "500"), Escribir("txtT", "25"), Escribir("txtHRmed", "60"),
                                      Escribir("txtHRmax", "80"), Escribir("txtUz", "10"), Escribir("txtHz", "2"),
                                      Escribir("txtRVdVn", "2"), Escribir("txtnp", "8")};
    // A copy that grows from one example to the next. The second Penman example repeats the whole
    // first run, then changes only txtHz and calculates again, so it checks a recalculation on an
    // open screen: the result falls from 6.74 to 6.59.
    auto pasos = penman;
    pasos.push_back(Pulsar("bCalcular"));
    v.push_back({"frmPenman", pasos,
                 {Caja("txtLatitud", "10"), Caja("txtRa", "13.19"), Caja("txtN", "11.48"), Caja("txtRnpNg", "0.7"),
                  Caja("txtC", "1.1"), Caja("txtETo", "6.74")}});
    pasos.push_back(Escribir("txtHz", "3"));
    pasos.push_back(Pulsar("bCalcular"));
    v.push_back({"frmPenman", pasos, {Caja("txtFhv", "0.93"), Caja("txtETo", "6.59")}});
  }
  v.push_back({"frmHargreaves",
               {Escribir("txtTmin", "18"), Escribir("txtTmax", "30"), ElegirPosicion("cobKcFin", 1), Pulsar("bCalcular")},
               {Caja("txtRa", "13.19"), Caja("txtETo", "4.39"), Caja("txtETc", "5.05")}});
  // The coefficient is typed instead of chosen from the list: 4.39 * 0.8 = 3.51. The option is
  // pressed before the box is filled.
  v.push_back({"frmHargreaves",
               {Escribir("txtTmin", "18"), Escribir("txtTmax", "30"), Pulsar("optKcTabla"), Escribir("txtKcTabla", "0.8"),
                Pulsar("bCalcular")},
               {Caja("txtETc", "3.51")}});
  return v;
}

}  // namespace ejemplos

using namespace ejemplos;

// Each worked example of the help, run on its screen: the screen shows
// exactly the numbers the section prints.
TEST(Ayuda, WorkedExamplesAreWhatTheScreensShow) {
  const QString html = HtmlAyuda();
  ASSERT_FALSE(html.isEmpty());
  QStringList conEjemplo;
  for (const Ejemplo& e : Ejemplos()) {
    SCOPED_TRACE(e.pantalla);
    // Declared before the screen, so it is destroyed after it and is still in place while the
    // screen goes away. Each example has its own record, which keeps a message from being blamed
    // on a later one.
    pruebas::RegistroMensajes mensajes;
    const QString seccion = TextoSeccion(html, QString::fromLatin1(e.pantalla));
    ASSERT_FALSE(seccion.isEmpty());
    pruebas::PantallaAbierta<Pantalla> p(QString::fromLatin1(e.pantalla));
    ASSERT_NE(p.w, nullptr);
    for (const Paso& paso : e.pasos) Ejecutar(p.w, paso);
    EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
    for (const Esperado& x : e.esperados) {
      SCOPED_TRACE(QString("%1 (%2, %3)").arg(x.control).arg(x.fila).arg(x.col).toStdString());
      // Compared as standard strings, so that a failure prints both texts readably. This is an
      // exact match, including decimals and spaces; the line below then looks for the same text
      // anywhere within the section.
      EXPECT_EQ(Mostrado(p.w, x).toStdString(), x.texto.toStdString());
      EXPECT_TRUE(seccion.contains(x.texto)) << x.texto.toStdString();
    }
    // Several screens have more than one example, so each name is kept once; the final count then
    // says that all 40 screens have at least one.
    if (!conEjemplo.contains(e.pantalla)) conEjemplo << e.pantalla;
  }
  EXPECT_EQ(conEjemplo.size(), 40);
}

namespace {

// The texts of the program: the string literals of its sources, with
// adjacent literals joined and the access keys of captions taken out
// ("Calc&ular" is Calcular).
QString TextosPrograma() {
  QString todo;
  // Closing quote, white space, opening quote: removing them turns a message wrapped over several
  // source lines into one literal. It has to happen before the literals are extracted, or a quoted
  // sentence would be found only in halves.
  static const QRegularExpression juntos(QStringLiteral("\"\\s+\""));
  // Takes either plain characters or a backslash with the character after it, so an escaped quote
  // inside a literal does not end it. Line breaks are excluded, which keeps a stray quote from
  // swallowing the lines below.
  static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
  QDirIterator it(QStringLiteral(PLUVINORA_TEST_DATA "/../../src"), {"*.cpp", "*.h"}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile f(it.next());
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QString fuente = QString::fromUtf8(f.readAll()).replace(juntos, QString());
    // The line break after each literal keeps the end of one and the start of the next from
    // reading as a single text.
    for (auto m = literal.globalMatch(fuente); m.hasNext();) todo += m.next().captured(1) + '\n';
  }
  // In a caption "&&" is a real ampersand and a single "&" marks the access key. The pairs are set
  // aside as \x01 while the single ones are removed, then put back: "A && B&c" becomes "A & Bc".
  return todo.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
}

}  // namespace

// Every message, caption and title the help quotes («…») is one of the
// program's own texts: each piece of it between numbers and ellipses is
// found among them. Equations and numbers the help quotes are results, and
// so are the quotes a worked example's screen shows (checked above).
TEST(Ayuda, EveryTextTheHelpQuotesIsTheProgramsOwn) {
  QTextDocument d;
  d.setHtml(HtmlAyuda());
  const QString ayuda = d.toPlainText();
  const QString programa = TextosPrograma();
  // Makes sure that the sources were found and their accents decoded before any quote is judged;
  // otherwise nearly every quote would fail for that one reason.
  ASSERT_TRUE(programa.contains(U("El coeficiente b tiene un valor de 0")));
  QStringList mostrados;
  for (const Ejemplo& e : Ejemplos())
    for (const Esperado& x : e.esperados) mostrados << x.texto;
  // Quotes that are no text of the program as a whole: the printer of Qt's
  // print dialog, a name of a byte order, and a verdict joined with its
  // distribution's name.
  const QStringList ajenos = {U("Imprimir a archivo (PDF)"), U("little-endian"),
                              U("Los datos se ajustan a la distribución Log-Pearson tipo 3")};
  static const QRegularExpression cita(QStringLiteral("«([^»]*)»"));
  // Quotes that begin as an equation or a number are results of a calculation, which the sources
  // do not hold as text.
  static const QRegularExpression resultado(U("^(Y ?=|Imáx =|[-+]?[0-9])"));
  // Cuts a quote at its numbers and ellipses, where the program inserts values of its own: "delta
  // teórico 0.0769, es menor" is checked as "delta teórico " and ", es menor".
  static const QRegularExpression corte(U("[-+]?[0-9]+(\\.[0-9]+)?(E[-+]?[0-9]+)?|…"));
  int citas = 0;
  for (auto m = cita.globalMatch(ayuda); m.hasNext();) {
    const QString q = m.next().captured(1);
    ++citas;
    if (resultado.match(q).hasMatch() || ajenos.contains(q)) continue;
    // A quote may be just part of what a screen shows, so it is enough that one expected text
    // contains it.
    if (std::any_of(mostrados.begin(), mostrados.end(), [&](const QString& t) { return t.contains(q); })) continue;
    // Pieces of a single character, such as the "%" left after a number, say nothing and are
    // passed over. The others are searched with their spaces, so the spacing around an inserted
    // value has to agree with the sources too.
    for (const QString& trozo : q.split(corte, Qt::SkipEmptyParts))
      if (trozo.trimmed().size() > 1)
        EXPECT_TRUE(programa.contains(trozo)) << "«" << q.toStdString() << "»: " << trozo.toStdString();
  }
  // A lower bound, so that the test cannot pass because the quote marks in the help changed and
  // nothing was checked.
  EXPECT_GT(citas, 150);
}
