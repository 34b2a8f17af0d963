// The calculator window driven through its buttons, its menu and key
// releases on its display box.
#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "core/shell/BBCalc.h"
#include "app/pantalla/RegistroPantallas.h"
#include "app/shell/frmCalculadora.h"

using namespace pluvi;
using pruebas::Buscar;

namespace {

// A freshly loaded calculator window, closed again at the end.
class VentanaCalc : public ::testing::Test {
 protected:
  // A window left open by an earlier test would bring its memory and display along, so it is
  // closed first. A failed ASSERT here makes GoogleTest skip the test body, so the bodies can use
  // w and display without checking them.
  void SetUp() override {
    if (frmCalculadora* viejo = frmCalculadora::Abierta()) {
      viejo->close();
      // With no event loop running between the tests, a deletion that was put off has to be
      // delivered by hand.
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    w = frmCalculadora::Mostrar();
    // Keyboard focus belongs to the active window; the focus and key tests depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    display = Buscar<QWidget>(w, "PicDisplay");
    ASSERT_NE(display, nullptr);
  }
  void TearDown() override {
    // Asks for the open window again instead of using w, which would dangle if the window had
    // already been destroyed.
    if (frmCalculadora* v = frmCalculadora::Abierta()) v->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // A missing button is reported by name, but the test goes on and the caller receives the null
  // pointer.
  QPushButton* B(const QString& nombre) {
    auto* b = Buscar<QPushButton>(w, nombre);
    EXPECT_NE(b, nullptr) << nombre.toStdString();
    return b;
  }
  // Presses window buttons by their names, separated by blanks; a run of
  // digits and points presses cmdNum and cmdDecimal.
  void Pulsar(const QString& secuencia) {
    for (const QString& t : secuencia.split(' ', Qt::SkipEmptyParts)) {
      // "2.5" clicks cmdNum(2), cmdDecimal and cmdNum(5) in turn, while "cmdOp(1)" starts with a
      // letter and is looked up whole.
      if (t[0].isDigit() && !t.contains('(')) {
        for (QChar ch : t) QTest::mouseClick(ch == '.' ? B("cmdDecimal") : B(QString("cmdNum(%1)").arg(ch)), Qt::LeftButton);
      } else {
        QPushButton* b = B(t);
        if (b) QTest::mouseClick(b, Qt::LeftButton);
      }
    }
  }
  // Reads the text held by the box, not what is painted; the two pixel tests near the end look at
  // the painting. An absent property would read as an empty string.
  QString Display() const { return display->property("texto").toString(); }
  // The index is part of the object name, as in "mnuEdit(1)", so each item is found by its full
  // text.
  QAction* Accion(const char* nombre) { return w->findChild<QAction*>(nombre); }

  // Neither pointer owns its widget. Both are set again in SetUp, since GoogleTest builds a new
  // fixture object for each test.
  frmCalculadora* w = nullptr;
  QWidget* display = nullptr;
};

TEST_F(VentanaCalc, LoadedStateCaptionAndFixedFrame) {
  EXPECT_EQ(w->objectName(), "frmCalculadora");
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Calculadora científica"));
  // Equal minimum and maximum sizes are what make the window impossible to resize.
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(w->windowIcon().isNull());
  EXPECT_EQ(Display(), "0.");
  // Recall starts disabled because the memory is zero, and the inverse functions start enabled
  // because 0 lies inside their range.
  EXPECT_FALSE(B("cmdMem(1)")->isEnabled());
  EXPECT_TRUE(B("cmdSci(3)")->isEnabled());
  EXPECT_TRUE(B("cmdSci(4)")->isEnabled());
  EXPECT_TRUE(B("OptDegree")->isChecked());
  EXPECT_FALSE(B("OptRadian")->isChecked());
  EXPECT_TRUE(display->hasFocus());

  EXPECT_EQ(B("cmdSci(3)")->text(), "sin-1");
  EXPECT_EQ(B("cmdOp(11)")->text(), "mod");
  // Texts are compared character by character, the two blanks before this "mod" included.
  EXPECT_EQ(B("cmdOp(11)")->toolTip(), QString::fromUtf8("Operación - (16 mod 5 = 1),(74  mod 10 = 4)"));
  EXPECT_EQ(B("cmdOp(6)")->toolTip(),
            QString::fromUtf8("Operación - porcentaje - 30 (como) % (de) 300 = 10)"));
  EXPECT_EQ(B("cmdClear(1)")->toolTip(), QString::fromUtf8("Limpiar última operación"));
  EXPECT_EQ(B("cmdSci(7)")->text(), "ran");
  for (int i = 0; i <= 9; ++i) EXPECT_EQ(B(QString("cmdNum(%1)").arg(i))->text(), QString(QChar(u'0' + i)));
  for (int i = 1; i <= 14; ++i) EXPECT_FALSE(B(QString("cmdOp(%1)").arg(i))->text().isEmpty());

  auto* menu = w->findChild<QMenu*>("mnuEditbase");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), "&Edit");
  ASSERT_NE(Accion("mnuEdit(0)"), nullptr);
  ASSERT_NE(Accion("mnuEdit(1)"), nullptr);
  EXPECT_EQ(Accion("mnuEdit(0)")->text(), "&Copy");
  EXPECT_EQ(Accion("mnuEdit(1)")->text(), "&Paste");
  EXPECT_EQ(Accion("mnuEdit(0)")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
  EXPECT_EQ(Accion("mnuEdit(1)")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
}

// Operations run in the order pressed, without precedence: 2 + 3 * 4 gives 5 * 4 = 20. Pressing
// "=" again repeats the last operand as the constant: 5 + 3 gives 8, then 11, then 14.
TEST_F(VentanaCalc, ButtonsComputeLeftToRightWithTheConstant) {
  struct Caso {
    const char* botones;
    const char* display;
  };
  // Several results depend on 15-digit values. 1 / 3 is carried on as 0.333333333333333, so times
  // 3 it gives 0.999999999999999 and not 1. With pi as 3.14159265358979, 90 degrees falls about
  // 1.6E-15 short of a right angle, so its tangent is large but finite, and the arc cosine of 0.5
  // ends in a 1. The sine of 30.5 is that of 30. Storing to memory does not end an entry: 5,
  // store, 3 makes 53, and 5 + 53 = 58.
  const Caso casos[] = {
      {"1 cmdOp(1) 3 cmdEquals cmdOp(2) 3 cmdEquals", "0.999999999999999"},
      {"5 cmdOp(4) 3 cmdEquals cmdEquals cmdEquals", "14."},
      {"2 cmdOp(4) 3 cmdOp(2) 4 cmdEquals", "20."},
      {"1 cmdOp(6) 3 cmdEquals", "33.3333333333333"},
      {"16 cmdOp(11) 5 cmdEquals", "1."},
      {"7 cmdValue cmdOp(11) 3 cmdEquals", "-1."},
      {"2.5 cmdValue cmdOp(12)", "-3."},
      {"30.5 cmdSci(0)", "0.5"},
      {"90 cmdSci(2)", "618986325617924."},
      {"0.5 cmdSci(4)", "60.0000000000001"},
      {"cmdSci(6)", "3.14159265358979"},
      {"5 cmdMem(2) 3 cmdMem(3) cmdMem(1)", "58."},
      {"2 cmdOp(4) 3 cmdEquals cmdValue", "-5."},
      {"2 cmdOp(4) 28 cmdEquals cmdSci(0)", "0.5"},
      {"12.5 cmdBackSpace 3", "12.3"},
      {"5 cmdOp(4) 3 cmdClear(1) 2", "52."},
      {"5 cmdOp(4) 3 cmdClear(0)", "0."},
      {"9 cmdOp(5)", "3."},
      {"2 cmdOp(9) cmdOp(10)", "64."},
      {"10 cmdOp(8) 16 cmdEquals", "1E+16."},
      {"27 cmdOp(13) 3 cmdEquals", "3."},
      {"8 cmdOp(14)", "2."},
      {"4 cmdOp(7)", "0.25"},
      {"7 cmdOp(3) 9 cmdEquals", "-2."},
  };
  for (const Caso& c : casos) {
    // Clears what the case before left on the display and any pending operation, so that the rows
    // do not depend on each other.
    Pulsar("cmdClear(0)");
    Pulsar(QString::fromUtf8(c.botones));
    EXPECT_EQ(Display(), c.display) << c.botones;
  }
}

TEST_F(VentanaCalc, RandomButtonGivesAFractionalValueInRange) {
  Pulsar("cmdSci(7)");
  // Takes the engine's own value, because the display text is limited in digits.
  const double v1 = w->BBCalc1().Valor1();
  Pulsar("cmdSci(7)");
  const double v2 = w->BBCalc1().Valor1();
  EXPECT_GE(v1, 1.0);
  EXPECT_LT(v1, 1001.0);
  // Two draws in a row must differ, so a generator stuck on one value fails.
  EXPECT_NE(v1, v2);
}

TEST_F(VentanaCalc, CalculationErrorMessage) {
  // Collects the messages for the whole test; a real message box would wait for a user. The counts
  // below are therefore running totals.
  pruebas::RegistroMensajes mensajes;
  Pulsar("5 cmdOp(1) 0 cmdEquals");
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].titulo, QString::fromUtf8("Error en cálculo"));
  EXPECT_EQ(mensajes.mensajes[0].texto,
            QString::fromUtf8("No se puede cumplir con su petición.\nEsta operación ha sido cancelada."));
  EXPECT_EQ(mensajes.mensajes[0].icono, QMessageBox::Critical);
  // The refused division puts its first operand back on the display.
  EXPECT_EQ(Display(), "5.");
  // The operation was dropped with the error, so "=" has nothing to repeat and no second message
  // comes.
  Pulsar("cmdEquals");
  EXPECT_EQ(mensajes.mensajes.size(), 1u);
  Pulsar("1 cmdSci(3)");  // sin-1 of 51 is refused by the engine too
  EXPECT_EQ(mensajes.mensajes.size(), 1u);  // the button is disabled: nothing happens
  // mod refuses 0.5 as a divisor although it is not zero, and the display returns to 17.
  Pulsar("cmdClear(0) 17 cmdOp(11) 0.5 cmdEquals");
  EXPECT_EQ(mensajes.mensajes.size(), 2u);
  EXPECT_EQ(Display(), "17.");
}

// The limits themselves are outside: 0 and 0.5 enable both buttons, while 1, -1 and 2 disable
// them.
TEST_F(VentanaCalc, InverseFunctionsFollowTheEntry) {
  // The two lambdas are not opposites: each asks both buttons to agree, so one enabled and one
  // disabled fails either check.
  auto habilitados = [&] { return B("cmdSci(3)")->isEnabled() && B("cmdSci(4)")->isEnabled(); };
  auto deshabilitados = [&] { return !B("cmdSci(3)")->isEnabled() && !B("cmdSci(4)")->isEnabled(); };
  Pulsar("2");
  EXPECT_TRUE(deshabilitados());
  Pulsar("cmdClear(0)");
  EXPECT_TRUE(habilitados());
  Pulsar("0.5");
  EXPECT_TRUE(habilitados());
  Pulsar("cmdClear(0) 1");
  EXPECT_TRUE(deshabilitados());
  Pulsar("cmdValue");  // -1 is outside too
  EXPECT_TRUE(deshabilitados());
  // After "=" the buttons follow the result shown.
  Pulsar("cmdClear(0) 1 cmdOp(1) 2 cmdEquals");
  EXPECT_TRUE(habilitados());
  Pulsar("cmdClear(0) 6 cmdOp(4) 3 cmdEquals");
  EXPECT_TRUE(deshabilitados());
  // Choosing an operation keeps the state of the value shown before.
  Pulsar("cmdOp(2)");
  EXPECT_TRUE(deshabilitados());
  // The addition button stays enabled whatever the display holds.
  Pulsar("cmdClear(0) 5 cmdValue");
  EXPECT_EQ(Display(), "-5.");
  EXPECT_TRUE(B("cmdOp(4)")->isEnabled());
}

// Recall is enabled exactly while the memory differs from zero in these steps, whichever button
// changed it: storing 0 leaves it disabled, and adding -4 to a stored 4 disables it again.
TEST_F(VentanaCalc, MemoryRecallFollowsTheMemory) {
  Pulsar("5 cmdMem(2)");
  EXPECT_TRUE(B("cmdMem(1)")->isEnabled());
  Pulsar("cmdMem(0)");
  EXPECT_FALSE(B("cmdMem(1)")->isEnabled());
  Pulsar("cmdClear(0) cmdMem(2)");
  EXPECT_FALSE(B("cmdMem(1)")->isEnabled());
  Pulsar("4 cmdMem(3)");
  EXPECT_TRUE(B("cmdMem(1)")->isEnabled());
  Pulsar("cmdClear(0) 4 cmdValue cmdMem(3)");
  EXPECT_FALSE(B("cmdMem(1)")->isEnabled());
}

TEST_F(VentanaCalc, KeysActOnReleaseByTheTable) {
  // Press and release are sent apart to show that the digit enters on the release; keyClick, used
  // further down, sends both.
  QTest::keyPress(display, Qt::Key_7);
  EXPECT_EQ(Display(), "0.");
  QTest::keyRelease(display, Qt::Key_7);
  EXPECT_EQ(Display(), "7.");
  // An auto-repeat release does nothing.
  QKeyEvent repetida(QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier, "7", true);
  QApplication::sendEvent(display, &repetida);
  EXPECT_EQ(Display(), "7.");
  // Main keyboard +, -, * and = do nothing; the keypad ones operate.
  for (Qt::Key k : {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Asterisk, Qt::Key_Equal, Qt::Key_Escape, Qt::Key_Delete})
    QTest::keyClick(display, k);
  EXPECT_EQ(Display(), "7.");
  EXPECT_EQ(w->BBCalc1().Operacion(), 0);
  // From here one chain runs through the results: 7 + 3 = 10, the constant gives 13, 13 * 2.5 =
  // 32.5, 32.5 / 5 = 6.5 and 6.5 - 1.5 = 5. A wrong step therefore shows in the later checks too.
  QTest::keyClick(display, Qt::Key_Plus, Qt::KeypadModifier);
  QTest::keyClick(display, Qt::Key_3, Qt::KeypadModifier);
  QTest::keyClick(display, Qt::Key_Return);
  EXPECT_EQ(Display(), "10.");
  QTest::keyClick(display, Qt::Key_Enter, Qt::KeypadModifier);  // the constant
  EXPECT_EQ(Display(), "13.");
  QTest::keyClick(display, Qt::Key_Asterisk, Qt::KeypadModifier);
  QTest::keyClick(display, Qt::Key_2);
  QTest::keyClick(display, Qt::Key_Period);
  QTest::keyClick(display, Qt::Key_5);
  QTest::keyClick(display, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(Display(), "32.5");
  QTest::keyClick(display, Qt::Key_Slash, Qt::KeypadModifier);
  QTest::keyClick(display, Qt::Key_5);
  QTest::keyClick(display, Qt::Key_Return);
  EXPECT_EQ(Display(), "6.5");
  QTest::keyClick(display, Qt::Key_Minus, Qt::KeypadModifier);
  QTest::keyClick(display, Qt::Key_1);
  QTest::keyClick(display, Qt::Key_Comma, Qt::KeypadModifier);  // keypad point of a comma layout
  QTest::keyClick(display, Qt::Key_5);
  QTest::keyClick(display, Qt::Key_Return);
  EXPECT_EQ(Display(), "5.");
  // After a result, a digit starts a new entry, so the 5 on display is replaced and not extended.
  QTest::keyClick(display, Qt::Key_1);
  QTest::keyClick(display, Qt::Key_2);
  QTest::keyClick(display, Qt::Key_Backspace);
  EXPECT_EQ(Display(), "1.");
  // A digit with Shift held still gives its digit.
  QTest::keyClick(display, Qt::Key_4, Qt::ShiftModifier);
  EXPECT_EQ(Display(), "14.");
}

TEST_F(VentanaCalc, TheCommaKeyTypesTheDecimalPoint) {
  // Main keyboard and keypad (a Spanish keypad's decimal key gives a comma):
  // "12,5" is 12.5, and 12,5 + 0,25 is 12.75.
  for (Qt::KeyboardModifiers coma : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
    // The second round would otherwise start from the 12.75 left by the first.
    Pulsar("cmdClear(0)");
    QTest::keyClicks(display, "12,5");
    EXPECT_EQ(Display(), "12.5") << coma;
    Pulsar("cmdClear(0)");
    // Only the comma changes its modifier between the rounds; the digits stay those of the main
    // keyboard.
    for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_Comma, Qt::Key_5}) QTest::keyClick(display, k, k == Qt::Key_Comma ? coma : Qt::NoModifier);
    EXPECT_EQ(Display(), "12.5") << coma;
    QTest::keyClick(display, Qt::Key_Plus, Qt::KeypadModifier);
    for (Qt::Key k : {Qt::Key_0, Qt::Key_Comma, Qt::Key_2, Qt::Key_5}) QTest::keyClick(display, k, k == Qt::Key_Comma ? coma : Qt::NoModifier);
    QTest::keyClick(display, Qt::Key_Return);
    EXPECT_EQ(Display(), "12.75") << coma;
  }
  // A second comma in one number adds nothing, as a second point does.
  Pulsar("cmdClear(0)");
  QTest::keyClicks(display, "1,2,3");
  EXPECT_EQ(Display(), "1.23");
  // Pasting keeps the leading-number rule: "12,5" pasted is 12.
  QGuiApplication::clipboard()->setText("12,5");
  // The paste replaces the 1.23 on display, and reading stops at the comma, unlike typing, where
  // the comma acts as the point.
  Accion("mnuEdit(1)")->trigger();
  EXPECT_EQ(Display(), "12.");
}

TEST_F(VentanaCalc, DisplayKeepsTheKeyboardWhileButtonsArePressed) {
  Pulsar("2 cmdOp(4)");
  EXPECT_TRUE(display->hasFocus());
  // Keys go to whichever widget has the focus, not to display by name, so a button that had taken
  // the focus would make the sum fail.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Display(), "5.");
  // A press on an option button leaves the focus there too.
  QTest::mouseClick(B("OptDegree"), Qt::LeftButton);
  EXPECT_TRUE(display->hasFocus());
}

// The function is checked without a window event, which lets one run cover several platforms.
// Digits of the main keyboard give 48 to 57 and those of the keypad 96 to 105; a code of 0 stands
// for a key outside the table.
TEST_F(VentanaCalc, KeyCodesOfTheTable) {
  struct K {
    int tecla;
    Qt::KeyboardModifiers mod;
    // The physical key code is left at 0 in rows that are decided by the Qt key alone.
    quint32 fisico;
    // The numbering of physical keys depends on the platform: the key for 1 is 10 under xcb and 2
    // under windows. The same 10 under offscreen gives no digit.
    const char* plataforma;
    int codigo;
  };
  const K casos[] = {
      {Qt::Key_0, Qt::NoModifier, 0, "offscreen", 48},      {Qt::Key_9, Qt::NoModifier, 0, "offscreen", 57},
      {Qt::Key_0, Qt::KeypadModifier, 0, "offscreen", 96},  {Qt::Key_9, Qt::KeypadModifier, 0, "xcb", 105},
      {Qt::Key_Asterisk, Qt::KeypadModifier, 0, "xcb", 106}, {Qt::Key_Plus, Qt::KeypadModifier, 0, "xcb", 107},
      {Qt::Key_Minus, Qt::KeypadModifier, 0, "xcb", 109},   {Qt::Key_Period, Qt::KeypadModifier, 0, "xcb", 110},
      {Qt::Key_Slash, Qt::KeypadModifier, 0, "xcb", 111},   {Qt::Key_Period, Qt::NoModifier, 0, "xcb", 190},
      {Qt::Key_Comma, Qt::NoModifier, 0, "xcb", 190},       {Qt::Key_Comma, Qt::KeypadModifier, 0, "xcb", 110},
      {Qt::Key_Comma, Qt::NoModifier, 0, "windows", 190},
      {Qt::Key_Return, Qt::NoModifier, 0, "xcb", 13},       {Qt::Key_Enter, Qt::KeypadModifier, 0, "xcb", 13},
      {Qt::Key_Backspace, Qt::NoModifier, 0, "xcb", 8},     {Qt::Key_Plus, Qt::NoModifier, 0, "xcb", 0},
      {Qt::Key_Equal, Qt::NoModifier, 0, "xcb", 0},         {Qt::Key_Escape, Qt::NoModifier, 9, "xcb", 0},
      // Shift+1 and Shift+0 of a US or Spanish layout, by physical key.
      {Qt::Key_Exclam, Qt::ShiftModifier, 10, "xcb", 49},   {Qt::Key_Equal, Qt::ShiftModifier, 19, "xcb", 48},
      {Qt::Key_Exclam, Qt::ShiftModifier, 2, "windows", 49}, {Qt::Key_ParenRight, Qt::ShiftModifier, 11, "windows", 48},
      {Qt::Key_Exclam, Qt::ShiftModifier, 10, "offscreen", 0},
  };
  for (const K& k : casos)
    EXPECT_EQ(CodigoTeclaCalculadora(k.tecla, k.mod, k.fisico, k.plataforma), k.codigo)
        << k.tecla << " " << k.plataforma;
}

// Paste is enabled when the clipboard starts with a usable number: "abc" is refused, while "12abc"
// is accepted and pastes 12.
TEST_F(VentanaCalc, CopyPasteAndThePasteItemFollowingTheClipboard) {
  QClipboard* cb = QGuiApplication::clipboard();
  cb->setText("abc");
  EXPECT_FALSE(Accion("mnuEdit(1)")->isEnabled());
  cb->setText("12");
  EXPECT_TRUE(Accion("mnuEdit(1)")->isEnabled());
  cb->setText("12abc");
  EXPECT_TRUE(Accion("mnuEdit(1)")->isEnabled());
  Accion("mnuEdit(1)")->trigger();
  EXPECT_EQ(Display(), "12.");
  // Pasted digits behave like typed ones, so a 3 extends 12 to 123.
  Pulsar("3");
  EXPECT_EQ(Display(), "123.");
  Accion("mnuEdit(0)")->trigger();
  // The copied text keeps the display's closing point.
  EXPECT_EQ(cb->text(), "123.");
  EXPECT_TRUE(Accion("mnuEdit(0)")->isEnabled());
  // The shortcut pastes while the item is enabled.
  cb->setText("0.25");
  QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Display(), "0.25");
  // Opening the menu checks the clipboard again.
  auto* menu = w->findChild<QMenu*>("mnuEditbase");
  cb->setText("-0");
  // The signal is sent directly, which runs the same check without a popup having to open.
  emit menu->aboutToShow();
  EXPECT_FALSE(Accion("mnuEdit(1)")->isEnabled());
}

TEST_F(VentanaCalc, RadianOptionSwitchesTheAngleUnit) {
  QTest::mouseClick(B("OptRadian"), Qt::LeftButton);
  EXPECT_TRUE(B("OptRadian")->isChecked());
  EXPECT_FALSE(B("OptDegree")->isChecked());
  // The sine of 1 radian is 0.8414..., while 1 degree would give about 0.0175, so the result shows
  // which unit was in use.
  Pulsar("1 cmdSci(0)");
  EXPECT_EQ(Display(), "0.841470984807897");
  QTest::mouseClick(B("OptDegree"), Qt::LeftButton);
  // Clears the earlier result first, so that 30 is a fresh entry.
  Pulsar("cmdClear(0) 30 cmdSci(0)");
  EXPECT_EQ(Display(), "0.5");
}

TEST_F(VentanaCalc, DisplayTextEndsNearTheRightEdge) {
  Pulsar("8");
  QImage img = display->grab().toImage();
  const QColor fondo = display->palette().color(QPalette::Base);
  // These starting values lie outside the image, so a box with nothing painted leaves derecha at
  // -1 and stops at the ASSERT below.
  int izquierda = img.width(), derecha = -1;
  // Two pixels are skipped on each side so that the frame is not taken for text.
  for (int y = 2; y < img.height() - 2; ++y)
    for (int x = 2; x < img.width() - 2; ++x)
      if (img.pixelColor(x, y) != fondo) {
        izquierda = std::min(izquierda, x);
        derecha = std::max(derecha, x);
      }
  ASSERT_GE(derecha, 0);
  EXPECT_GT(izquierda, img.width() / 2);  // right-aligned
  EXPECT_LT(derecha, img.width() - 3);  // with a margin before the edge
}

TEST_F(VentanaCalc, AnEntryWiderThanTheBoxShowsItsRightEnd) {
  // Forty digits are far wider than the box: the text still ends before the
  // right edge, and its beginning is cut off at the left edge.
  Pulsar("1234567890123456789012345678901234567890");
  QImage img = display->grab().toImage();
  const QColor fondo = display->palette().color(QPalette::Base);
  // The search area is the inside of the frame this time, because the text reaches the left edge
  // and a fixed border could hide that. The cast relies on the display being a QFrame.
  const QRect dentro = static_cast<QFrame*>(display)->contentsRect();
  int izquierda = img.width(), derecha = -1;
  // The bottom and right of a QRect are its last pixels, not one past them, hence the <= in both
  // loops.
  for (int y = dentro.top(); y <= dentro.bottom(); ++y)
    for (int x = dentro.left(); x <= dentro.right(); ++x)
      if (img.pixelColor(x, y) != fondo) {
        izquierda = std::min(izquierda, x);
        derecha = std::max(derecha, x);
      }
  ASSERT_GE(derecha, 0);
  // Text this close to the left edge shows that the long entry fills the box.
  EXPECT_LE(izquierda, dentro.left() + 2);
  EXPECT_LT(derecha, dentro.right() - 1);
}

// Does without the fixture, because the calculator has to be opened by the button on a screen,
// first from one screen and then from another.
TEST(CalculadoraUnica, OneWindowForEveryScreenLostWhenClosed) {
  auto& reg = RegistroPantallas::Instancia();
  Pantalla* p = reg.Mostrar("frmDisNormal");
  QTest::mouseClick(p->bCalculadora(), Qt::LeftButton);
  frmCalculadora* calc = frmCalculadora::Abierta();
  ASSERT_NE(calc, nullptr);
  // Leaves a 4 on the display and in the memory, as marks by which the second screen's calculator
  // can be recognised as the same one.
  QTest::mouseClick(Buscar<QPushButton>(calc, "cmdNum(4)"), Qt::LeftButton);
  QTest::mouseClick(Buscar<QPushButton>(calc, "cmdMem(2)"), Qt::LeftButton);
  Pantalla* q = reg.Mostrar("frmQmaxNash");
  QTest::mouseClick(q->bCalculadora(), Qt::LeftButton);
  EXPECT_EQ(frmCalculadora::Abierta(), calc);
  EXPECT_EQ(Buscar<QWidget>(calc, "PicDisplay")->property("texto").toString(), "4.");
  EXPECT_TRUE(Buscar<QPushButton>(calc, "cmdMem(1)")->isEnabled());

  calc->close();
  // The old window has to be gone before the next click, or the checks for a fresh display and
  // memory would prove nothing.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frmCalculadora::Abierta(), nullptr);
  QTest::mouseClick(p->bCalculadora(), Qt::LeftButton);
  frmCalculadora* nueva = frmCalculadora::Abierta();
  ASSERT_NE(nueva, nullptr);
  EXPECT_EQ(nueva->BBCalc1().Memoria(), 0.0);
  EXPECT_FALSE(Buscar<QPushButton>(nueva, "cmdMem(1)")->isEnabled());
  EXPECT_EQ(Buscar<QWidget>(nueva, "PicDisplay")->property("texto").toString(), "0.");
  nueva->close();
  p->close();
  // The registry is shared by the whole test program, so both screens are closed here to keep them
  // out of later tests.
  q->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
