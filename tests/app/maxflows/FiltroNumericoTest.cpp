// The numeric key filter of the parameter boxes, driven by real key events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "app/comun/FiltroNumerico.h"

namespace {

using pluvi::FiltroNumerico;

struct Ventana {
  QWidget w;
  QLineEdit* a = new QLineEdit(&w);
  QLineEdit* b = new QLineEdit(&w);
  QLineEdit* anno = new QLineEdit(&w);
  QPushButton* calcular = new QPushButton(QStringLiteral("Calc&ular"), &w);
  int clics = 0;
  Ventana() {
    auto* l = new QVBoxLayout(&w);
    for (QWidget* c : {static_cast<QWidget*>(a), static_cast<QWidget*>(b),
                       static_cast<QWidget*>(anno), static_cast<QWidget*>(calcular)})
      l->addWidget(c);
    FiltroNumerico::Instalar(a, b);
    FiltroNumerico::Instalar(b, calcular);
    FiltroNumerico::Instalar(anno, nullptr, true);
    QObject::connect(calcular, &QPushButton::clicked, [this] { ++clics; });
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
  }
};

TEST(FiltroNumerico, ReglaDeCaracteres) {
  struct Caso {
    QChar c;
    const char* texto;
    bool varios;
    bool pasa;
  } casos[] = {
      {'0', "", false, true},   {'9', "1.5", false, true}, {'.', "", false, true},
      {'.', "12", false, true}, {'.', "1.5", false, false}, {'.', ".", false, false},
      {'.', "19.9", true, true}, {'-', "", false, false},   {',', "3", false, false},
      {' ', "", false, false},  {'e', "1", false, false},   {'a', "", true, false},
      {QChar(27), "", false, false},
  };
  for (const auto& k : casos)
    EXPECT_EQ(pluvi::CaracterNumericoPasa(k.c, QString::fromLatin1(k.texto), k.varios), k.pasa)
        << int(k.c.unicode()) << " en " << k.texto;
}

TEST(FiltroNumerico, SoloUnNumeroSinSignoSePuedeEscribir) {
  Ventana v;
  v.a->setFocus();
  QTest::keyClicks(v.a, QStringLiteral("-1,2.3.4 e5"));
  EXPECT_EQ(v.a->text(), QStringLiteral("1.2345"));  // the comma types the point
  // Backspace removes the point and a new one is accepted again.
  v.a->setText(QStringLiteral("1.5"));
  v.a->setCursorPosition(3);
  QTest::keyClick(v.a, Qt::Key_Left);
  QTest::keyClick(v.a, Qt::Key_Backspace);
  EXPECT_EQ(v.a->text(), QStringLiteral("15"));
  QTest::keyClick(v.a, Qt::Key_Period);
  EXPECT_EQ(v.a->text(), QStringLiteral("1.5"));
  // With the whole text selected "." is still refused; a digit replaces it.
  v.a->selectAll();
  QTest::keyClick(v.a, Qt::Key_Period);
  EXPECT_EQ(v.a->text(), QStringLiteral("1.5"));
  QTest::keyClick(v.a, Qt::Key_7);
  EXPECT_EQ(v.a->text(), QStringLiteral("7"));
  // The point test looks at the box's own text only.
  v.b->setText(QStringLiteral("2"));
  v.a->setText(QStringLiteral("3."));
  v.b->setFocus();
  v.b->end(false);
  QTest::keyClick(v.b, Qt::Key_Period);
  EXPECT_EQ(v.b->text(), QStringLiteral("2."));
}

TEST(FiltroNumerico, CajaDeAnnoAceptaVariosPuntos) {
  Ventana v;
  v.anno->setFocus();
  QTest::keyClicks(v.anno, QStringLiteral("19.9.9x"));
  EXPECT_EQ(v.anno->text(), QStringLiteral("19.9.9"));
}

TEST(FiltroNumerico, TeclasDeEdicionYPortapapelesPasan) {
  Ventana v;
  v.a->setFocus();
  v.a->setText(QStringLiteral("1234"));
  v.a->setCursorPosition(0);
  QTest::keyClick(v.a, Qt::Key_Delete);
  EXPECT_EQ(v.a->text(), QStringLiteral("234"));
  QTest::keyClick(v.a, Qt::Key_End);
  EXPECT_EQ(v.a->cursorPosition(), 3);
  QTest::keyClick(v.a, Qt::Key_Home);
  EXPECT_EQ(v.a->cursorPosition(), 0);
  QTest::keyClick(v.a, Qt::Key_Right);
  EXPECT_EQ(v.a->cursorPosition(), 1);
  QTest::keySequence(v.a, QKeySequence::SelectAll);
  EXPECT_EQ(v.a->selectedText(), QStringLiteral("234"));
  QTest::keySequence(v.a, QKeySequence::Copy);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("234"));
  QTest::keySequence(v.a, QKeySequence::Cut);
  EXPECT_EQ(v.a->text(), QString());
  QTest::keySequence(v.a, QKeySequence::Paste);
  EXPECT_EQ(v.a->text(), QStringLiteral("234"));
  QTest::keySequence(v.a, QKeySequence::Undo);
  EXPECT_EQ(v.a->text(), QString());
}

TEST(FiltroNumerico, EnterSigueLaCadenaSinEscribirNiCalcular) {
  Ventana v;
  v.a->setFocus();
  QTest::keyClicks(v.a, QStringLiteral("5"));
  QTest::keyClick(v.a, Qt::Key_Return);
  EXPECT_TRUE(v.b->hasFocus());
  EXPECT_EQ(v.a->text(), QStringLiteral("5"));
  QTest::keyClick(v.b, Qt::Key_Enter);
  EXPECT_TRUE(v.calcular->hasFocus());
  EXPECT_EQ(v.clics, 0);
  // A box with no target keeps the focus.
  v.anno->setFocus();
  QTest::keyClick(v.anno, Qt::Key_Return);
  EXPECT_TRUE(v.anno->hasFocus());
  EXPECT_EQ(v.anno->text(), QString());
}

}  // namespace

namespace {

TEST(FiltroNumerico, LaComaEscribeElPuntoDondeElPuntoPasa) {
  Ventana v;
  v.a->setFocus();
  QTest::keyClicks(v.a, QStringLiteral("0,6"));
  EXPECT_EQ(v.a->text(), QStringLiteral("0.6"));
  // A second comma is a second point: refused, as the point would be.
  QTest::keyClicks(v.a, QStringLiteral(",5"));
  EXPECT_EQ(v.a->text(), QStringLiteral("0.65"));
  // The keypad's decimal key of a Spanish layout sends a comma too.
  v.b->setFocus();
  QTest::keyClick(v.b, Qt::Key_Comma, Qt::KeypadModifier);
  QTest::keyClicks(v.b, QStringLiteral("25"));
  EXPECT_EQ(v.b->text(), QStringLiteral(".25"));
  // A box of no screen and no filter keeps its comma: it need not be a number.
  QLineEdit libre(&v.w);
  libre.show();
  libre.setFocus();
  QTest::keyClicks(&libre, QStringLiteral("a,b"));
  EXPECT_EQ(libre.text(), QStringLiteral("a,b"));
  EXPECT_FALSE(pluvi::EsCajaNumero(&libre));
  pluvi::MarcarCajaNumero(&libre);
  QTest::keyClicks(&libre, QStringLiteral(",5"));
  EXPECT_EQ(libre.text(), QStringLiteral("a,b.5"));
}

}  // namespace
