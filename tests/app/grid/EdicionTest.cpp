// Typing into the grid: the editor, Enter, growth, markers, arrows, hint.
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>

#include "ComunGrid.h"

using namespace pluvi;
using namespace pruebas;

namespace {
QString Pista(Pantalla* w) { return w->findChild<QLabel*>("mensaje")->text(); }
const QString kPista = QStringLiteral("Para introducir o modificar datos, digitarlos y luego presionar ENTER");
}  // namespace

TEST(Edicion, MainRoadTypeEnterGrowLabelAndHint) {
  GridAbierta p("frmDisNormal");
  GridIngreso* g = p.g;
  EXPECT_EQ(Pista(p.w), "");
  Escribir("12.5");
  ASSERT_TRUE(g->EditorAbierto());
  EXPECT_EQ(Foco(), g->txtt());
  EXPECT_EQ(g->txtt()->text(), "12.5");
  EXPECT_EQ(Pista(p.w), kPista);
  // the editor lies over the current cell
  const QRect celda = g->grdt()->visualRect(g->grdt()->model()->index(0, 0));
  EXPECT_EQ(g->txtt()->geometry(), QRect(g->grdt()->pos() + g->grdt()->viewport()->mapTo(g->grdt(), celda.topLeft()), celda.size()));
  Tecla(Qt::Key_Return);
  EXPECT_FALSE(g->EditorAbierto());
  EXPECT_EQ(Foco(), g->grdt());
  EXPECT_EQ(Pista(p.w), "");
  EXPECT_EQ(g->Rows(), 3);
  EXPECT_EQ(Columna(g, 0), QStringList({QString::fromUtf8("N°"), " 1", "[->]"}));
  EXPECT_EQ(Columna(g, 1), QStringList({"X", "12.5", ""}));
  EXPECT_EQ(g->Row(), 2);
  EXPECT_EQ(g->Col(), 1);
  Entrar("7");
  Entrar("3");
  EXPECT_EQ(Columna(g, 1), QStringList({"X", "12.5", "7.0", "3.0", ""}));
  EXPECT_EQ(Columna(g, 0), QStringList({QString::fromUtf8("N°"), " 1", " 2", " 3", "[->]"}));
  EXPECT_EQ(g->NumDatos(), 3);
  EXPECT_EQ(g->Columna(1), std::vector<double>({12.5, 7.0, 3.0}));
  // Enter on a data row moves down in the same column
  g->SetRow(1);
  EXPECT_EQ(g->TextMatrix(4, 0), "[?]");
  Entrar("8");
  EXPECT_EQ(g->TextMatrix(1, 1), "8.0");
  EXPECT_EQ(g->Row(), 2);
  EXPECT_EQ(g->Rows(), 5);
}

TEST(Edicion, EnterCommitsTheValueThroughTheMask) {
  GridAbierta p("frmDisNormal");
  pruebas::RegistroMensajes mensajes;
  // nullptr: a text that is not one number is refused, nothing is written
  struct Caso {
    const char* tecleado;
    const char* celda;
  } casos[] = {
      {"5", "5.0"},         {"abc", nullptr},   {"12abc", nullptr},    {"1,5", "1.5"},
      {" 12", "12.0"},      {"1e5", "100000.0"}, {"3.14159265358979", "3.14159265"},
      {"-0.5", "-0.5"},     {"0.123456789", "0.12345679"},             {"234.5", "234.5"},
      {" ", "0.0"},         {"2/3", nullptr},   {"1D3", "1000.0"},     {"-.5", "-0.5"},
  };
  int fila = 1;
  for (const auto& c : casos) {
    mensajes.mensajes.clear();
    Entrar(QString::fromUtf8(c.tecleado));
    if (c.celda) {
      EXPECT_EQ(p.g->TextMatrix(fila, 1), c.celda) << c.tecleado;
      EXPECT_TRUE(mensajes.mensajes.empty()) << c.tecleado;
      ++fila;
    } else {
      ASSERT_EQ(mensajes.mensajes.size(), 1u) << c.tecleado;
      EXPECT_EQ(p.g->TextMatrix(fila, 1), "") << c.tecleado;
      EXPECT_TRUE(p.g->EditorAbierto()) << c.tecleado;
      EXPECT_EQ(p.g->txtt()->selectedText(), QString::fromUtf8(c.tecleado)) << c.tecleado;
      Tecla(Qt::Key_Escape);
    }
  }
  EXPECT_EQ(p.g->NumDatos(), fila - 1);
}

TEST(Edicion, ControlKeysOpenTheEditorOnTheCellValue) {
  GridAbierta p("frmDisNormal");
  GridIngreso* g = p.g;
  g->CargarFilas({{"2"}, {"abc"}, {"  12abc "}, {"0.123456789"}, {"3.0"}});
  struct Caso {
    int fila;
    Qt::Key tecla;
    Qt::KeyboardModifiers mod;
    const char* editor;
    int seleccion;
  } casos[] = {
      {1, Qt::Key_Space, Qt::NoModifier, "2.0", 3},
      {1, Qt::Key_Backspace, Qt::NoModifier, "2.0", 3},
      {1, Qt::Key_Escape, Qt::NoModifier, "2.0", 3},
      {1, Qt::Key_A, Qt::ControlModifier, "2.0", 3},
      {1, Qt::Key_C, Qt::ControlModifier, "2.0", 3},
      {2, Qt::Key_Space, Qt::NoModifier, "abc", 3},
      {3, Qt::Key_Space, Qt::NoModifier, "  12abc ", 5},
      {4, Qt::Key_Space, Qt::NoModifier, "0.12345679", 10},
  };
  for (const auto& c : casos) {
    g->SetRow(c.fila);
    ASSERT_EQ(Foco(), g->grdt());
    Tecla(c.tecla, c.mod);
    ASSERT_TRUE(g->EditorAbierto()) << c.editor;
    EXPECT_EQ(g->txtt()->text(), c.editor);
    EXPECT_EQ(g->txtt()->selectionStart(), 0) << c.editor;
    EXPECT_EQ(g->txtt()->selectedText().size(), c.seleccion) << c.editor;
    Tecla(Qt::Key_Escape);  // drops the text: the cell keeps its own
    EXPECT_FALSE(g->EditorAbierto());
    EXPECT_EQ(Foco(), g->grdt());
  }
  EXPECT_EQ(g->TextMatrix(1, 1), "2");
  EXPECT_EQ(g->TextMatrix(4, 1), "0.123456789");
  // nothing selected by Ctrl+A, no keyboard search moved the cursor
  EXPECT_EQ(g->grdt()->selectedItems().size(), 1);
  // a space on a cell holding 2, then 5 and Enter
  g->SetRow(1);
  Tecla(Qt::Key_Space);
  Entrar("5");
  EXPECT_EQ(g->TextMatrix(1, 1), "5.0");
  EXPECT_EQ(g->Row(), 2);
  // a digit opens on that digit alone; Escape keeps the cell
  g->SetRow(5);
  Escribir("7");
  EXPECT_EQ(g->txtt()->text(), "7");
  EXPECT_EQ(g->txtt()->cursorPosition(), 1);
  EXPECT_FALSE(g->txtt()->hasSelectedText());
  Tecla(Qt::Key_Escape);
  EXPECT_EQ(g->TextMatrix(5, 1), "3.0");
  // Space on an empty cell: empty editor, Enter writes 0.0
  g->SetRow(6);
  Tecla(Qt::Key_Space);
  EXPECT_EQ(g->txtt()->text(), "");
  EXPECT_EQ(g->Row(), 6);
  Tecla(Qt::Key_Return);
  EXPECT_EQ(g->TextMatrix(6, 1), "0.0");
  EXPECT_EQ(g->Rows(), 8);
}

TEST(Edicion, ArrowsCommitAsTypedAndStopAtTheBounds) {
  GridAbierta p("frmRegreLineal");
  GridIngreso* g = p.g;
  g->CargarFilas({{"1", "2"}, {"3", "4"}});
  // Up on the first data row writes and stays
  g->SetRow(1);
  Escribir("1e1");
  Tecla(Qt::Key_Up);
  EXPECT_EQ(g->TextMatrix(1, 1), "1e1");
  EXPECT_EQ(g->Row(), 1);
  EXPECT_EQ(Foco(), g->grdt());
  // Down writes as typed and moves one row
  Escribir("5");
  Tecla(Qt::Key_Down);
  EXPECT_EQ(g->TextMatrix(1, 1), "5");
  EXPECT_EQ(g->Row(), 2);
  // Down on the last data row lands on the entry row: "[->]"
  Escribir("6");
  Tecla(Qt::Key_Down);
  EXPECT_EQ(g->TextMatrix(2, 1), "6");
  EXPECT_EQ(g->Row(), 3);
  EXPECT_EQ(g->TextMatrix(3, 0), "[->]");
  // Down on the entry row commits as Enter does: along the row, then
  // growing it into a data row
  Escribir("9");
  Tecla(Qt::Key_Down);
  EXPECT_EQ(g->TextMatrix(3, 1), "9.0");
  EXPECT_EQ(g->Row(), 3);
  EXPECT_EQ(g->Col(), 2);
  Escribir("1e1");
  Tecla(Qt::Key_Down);
  EXPECT_EQ(Columna(g, 2), QStringList({"Y", "2", "4", "10.0", ""}));
  EXPECT_EQ(g->Row(), 4);
  EXPECT_EQ(g->Col(), 1);
  // Up from the entry row: the row is kept as Enter keeps it, and the
  // cursor goes up onto it
  Escribir("8");
  Tecla(Qt::Key_Return);
  Escribir("2");
  Tecla(Qt::Key_Up);
  EXPECT_EQ(g->Row(), 4);
  EXPECT_EQ(g->TextMatrix(4, 1), "8.0");
  EXPECT_EQ(g->TextMatrix(4, 2), "2.0");
  EXPECT_EQ(g->TextMatrix(5, 0), "[?]");
  EXPECT_EQ(g->Rows(), 6);
  // Shift with an arrow acts as the plain arrow
  Escribir("7");
  Tecla(Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(g->TextMatrix(4, 1), "7");
  EXPECT_EQ(g->Row(), 3);
  // on a grid without data rows Up commits as Enter and stays on the entry row
  g->IniciarGrid();
  g->grdt()->setFocus();
  Escribir("4");
  Tecla(Qt::Key_Up);
  EXPECT_EQ(g->TextMatrix(1, 1), "4.0");
  EXPECT_EQ(g->Row(), 1);
  EXPECT_EQ(g->Col(), 2);
}

TEST(Edicion, FiveColumnEntryRowMovesRightThenGrows) {
  GridAbierta p("frmRegMul3Var");
  GridIngreso* g = p.g;
  Entrar("1");
  EXPECT_EQ(g->Row(), 1);
  EXPECT_EQ(g->Col(), 2);
  EXPECT_EQ(g->TextMatrix(1, 0), "[->]");
  EXPECT_EQ(g->TextMatrix(1, 1), "1.0");
  Entrar("2");
  Escribir("3e0");
  Tecla(Qt::Key_Down);  // on the entry row Down commits as Enter does
  EXPECT_EQ(g->TextMatrix(1, 3), "3.0");
  EXPECT_EQ(g->Col(), 4);
  EXPECT_EQ(g->Rows(), 2);
  g->SetCol(3);
  Tecla(Qt::Key_Return);  // Enter on the grid moves right
  EXPECT_EQ(g->Col(), 4);
  Entrar("4");
  EXPECT_EQ(g->Rows(), 3);
  QStringList fila;
  for (int c = 0; c < 5; ++c) fila << g->TextMatrix(1, c);
  EXPECT_EQ(fila, QStringList({" 1", "1.0", "2.0", "3.0", "4.0"}));
  EXPECT_EQ(g->TextMatrix(2, 0), "[->]");
  EXPECT_EQ(g->Row(), 2);
  EXPECT_EQ(g->Col(), 1);
  // from column 3 of the last data row Enter lands on column 3 of the entry row
  g->SetRow(1);
  g->SetCol(3);
  Tecla(Qt::Key_Return);
  EXPECT_EQ(g->Row(), 2);
  EXPECT_EQ(g->Col(), 3);
  Tecla(Qt::Key_Return);
  Tecla(Qt::Key_Return);
  EXPECT_EQ(g->Rows(), 4);
  for (int c = 1; c < 5; ++c) EXPECT_EQ(g->TextMatrix(2, c), "0.0");
}

TEST(Edicion, MonthLabelsAndTheLatitudeHandOver) {
  for (const char* nombre : {"frmThornthwaite", "frmBlaneyCriddle", "frmVariacionEsta"}) {
    SCOPED_TRACE(nombre);
    GridAbierta p(nombre);
    auto* lat = new QComboBox(p.w);
    lat->setObjectName("cobLatitud");
    lat->setEditable(true);
    lat->show();
    p.g->grdt()->setFocus();
    for (int i = 1; i <= 12; ++i) {
      ASSERT_EQ(Foco(), p.g->grdt()) << i;
      Entrar(QString::number(i));
    }
    EXPECT_EQ(p.g->Row(), 13);
    EXPECT_EQ(p.g->TextMatrix(9, 0), "Set");
    EXPECT_EQ(p.g->TextMatrix(12, 0), "Dic");
    EXPECT_EQ(p.g->TextMatrix(13, 0), "[->]");
    const bool entrega = std::string(nombre) != "frmVariacionEsta";
    EXPECT_EQ(Foco() == lat, entrega);
    // a thirteenth row: "Ene" again, the focus stays on the grid
    p.g->grdt()->setFocus();
    Entrar("13");
    EXPECT_EQ(p.g->TextMatrix(13, 0), "Ene");
    EXPECT_EQ(Foco(), p.g->grdt());
    // Enter on data row 12 ends on row 13
    p.g->SetRow(12);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(p.g->Row(), 13);
    EXPECT_EQ(Foco() == lat, entrega);
  }
}

TEST(Edicion, BalanceHandsOverFromTheFirstColumnOfRowThirteen) {
  GridAbierta p("frmBalanceHidro");
  auto* lat = new QComboBox(p.w);
  lat->setObjectName("cobLatitud");
  lat->show();
  std::vector<std::vector<QString>> doce(12, {"20", "80"});
  p.g->CargarFilas(doce);
  p.g->grdt()->setFocus();
  EXPECT_EQ(p.g->Row(), 13);
  Entrar("21");
  EXPECT_EQ(p.g->Col(), 2);
  EXPECT_EQ(Foco(), lat);
  EXPECT_EQ(p.g->TextMatrix(13, 1), "21.0");
}

TEST(Edicion, YearLabelsFollowTheStartYearAtTheNextRelabelling) {
  GridAbierta p("frmQmaxGumbel");
  auto* anno = Buscar<QLineEdit>(p.w, "txtanno");
  ASSERT_NE(anno, nullptr);
  // empty box: the rows count from 0
  Entrar("5");
  EXPECT_EQ(p.g->TextMatrix(1, 0), " 0");
  anno->setFocus();
  Escribir("1990");
  Tecla(Qt::Key_Return);  // Enter gives the grid the focus
  EXPECT_EQ(Foco(), p.g->grdt());
  EXPECT_EQ(p.g->AnnoInicio(), 1990);
  EXPECT_EQ(p.g->TextMatrix(1, 0), " 0");  // nothing relabels on the box
  Entrar("6");
  Entrar("7");
  EXPECT_EQ(Columna(p.g, 0), QStringList({QString::fromUtf8("N°"), " 1990", " 1991", " 1992", "[->]"}));
}

TEST(Edicion, StartYearBoxTakesDigitsAndPointsAndRoundsHalfToEven) {
  GridAbierta p("frmQmaxNash");
  RegistroMensajes mensajes;
  auto* anno = Buscar<QLineEdit>(p.w, "txtanno");
  anno->setFocus();
  Escribir("19a-8 9,5");  // the comma types the point
  EXPECT_EQ(anno->text(), "1989.5");
  p.g->grdt()->setFocus();
  EXPECT_EQ(p.g->AnnoInicio(), 1990);
  for (auto [texto, esperado] : {std::pair{"1990.5", 1990}, {"19.9.9", 20}, {"", 0}}) {
    anno->setText(texto);
    anno->setFocus();
    p.g->grdt()->setFocus();
    EXPECT_EQ(p.g->AnnoInicio(), esperado) << texto;
  }
  EXPECT_TRUE(mensajes.mensajes.empty());
  // past the 16-bit range: a message, and the previous year stays
  anno->setText("1990");
  anno->setFocus();
  p.g->grdt()->setFocus();
  anno->setText("40000");
  anno->setFocus();
  p.g->grdt()->setFocus();
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].titulo, "Mensaje de error");
  EXPECT_EQ(p.g->AnnoInicio(), 1990);
  EXPECT_FALSE(p.g->CargarannoInicio());
}

TEST(Edicion, TopRowAfterEnterOnTheGrid) {
  GridAbierta p("frmDisNormal");
  GridIngreso* g = p.g;
  g->CargarFilas(std::vector<std::vector<QString>>(25, {"1.0"}));
  g->SetRow(19);
  Tecla(Qt::Key_Return);
  EXPECT_EQ(g->Row(), 20);
  EXPECT_EQ(g->TopRow(), 8);
  // near the top the refusal leaves the view where it was
  g->SetRow(3);
  const int antes = g->TopRow();
  Tecla(Qt::Key_Return);
  EXPECT_EQ(g->Row(), 4);
  EXPECT_EQ(g->TopRow(), antes);
  EXPECT_LE(g->TopRow(), 4);
  // far down the view is as full as it can be
  g->SetRow(25);
  Tecla(Qt::Key_Return);
  EXPECT_EQ(g->Row(), 26);
  EXPECT_EQ(g->TopRow(), 26 - 14 + 1);
}

TEST(Edicion, TypeAheadKeysAreNeitherLostNorDoubled) {
  GridAbierta p("frmDisNormal");
  QWindow* ventana = p.w->windowHandle();
  auto poner = [&](int tecla, const QString& texto) {
    QCoreApplication::postEvent(ventana, new QKeyEvent(QEvent::KeyPress, tecla, Qt::NoModifier, texto));
    QCoreApplication::postEvent(ventana, new QKeyEvent(QEvent::KeyRelease, tecla, Qt::NoModifier, texto));
  };
  poner(Qt::Key_5, "5");
  poner(Qt::Key_Return, "\r");
  poner(Qt::Key_6, "6");
  poner(Qt::Key_Return, "\r");
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(Columna(p.g, 1), QStringList({"X", "5.0", "6.0", ""}));
  EXPECT_EQ(p.g->Row(), 3);
}

TEST(Edicion, FocusToAnotherControlCommitsAsTyped) {
  GridAbierta p("frmDisNormal");
  auto* caja = new QLineEdit(p.w);
  caja->setObjectName("otraCaja");
  caja->show();
  p.g->grdt()->setFocus();
  // On the entry row, which no reading looks at, the value goes in as Enter
  // puts it: it becomes a data row.
  Escribir("7e0");
  ASSERT_TRUE(p.g->EditorAbierto());
  caja->setFocus(Qt::MouseFocusReason);
  EXPECT_FALSE(p.g->EditorAbierto());
  EXPECT_EQ(Columna(p.g, 1), QStringList({"X", "7.0", ""}));
  EXPECT_EQ(Foco(), caja);
  EXPECT_EQ(Pista(p.w), "");
  // On a data row the text goes in as typed.
  p.g->grdt()->setFocus();
  p.g->SetRow(1);
  Escribir("6e0");
  caja->setFocus(Qt::MouseFocusReason);
  EXPECT_FALSE(p.g->EditorAbierto());
  EXPECT_EQ(Columna(p.g, 1), QStringList({"X", "6e0", ""}));
  // Tab: the same as Enter
  p.g->grdt()->setFocus();
  p.g->SetRow(1);
  Escribir("8");
  Tecla(Qt::Key_Tab);
  EXPECT_NE(Foco(), p.g->txtt());
  EXPECT_FALSE(p.g->EditorAbierto());
  EXPECT_EQ(p.g->TextMatrix(1, 1), "8.0");
  // the explicit confirmation of an editor left open: as typed on a data
  // row, as Enter on the entry row
  p.g->grdt()->setFocus();
  p.g->SetRow(1);
  Escribir("7e0");
  p.g->ConfirmarEditor();
  EXPECT_FALSE(p.g->EditorAbierto());
  EXPECT_EQ(p.g->TextMatrix(1, 1), "7e0");
  p.g->SetRow(2);
  p.g->grdt()->setFocus();
  Escribir("5e0");
  p.g->ConfirmarEditor();
  EXPECT_FALSE(p.g->EditorAbierto());
  EXPECT_EQ(Columna(p.g, 1), QStringList({"X", "7e0", "5.0", ""}));
  p.g->SetRow(1);
  // deactivating the window commits nothing
  p.g->grdt()->setFocus();
  p.g->SetRow(1);
  Tecla(Qt::Key_Space);
  Escribir("9");
  QWidget otra;
  otra.show();
  otra.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&otra));
  EXPECT_TRUE(p.g->EditorAbierto());
  EXPECT_EQ(p.g->TextMatrix(1, 1), "7e0");
  otra.close();
  p.w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(p.w));
  EXPECT_EQ(Foco(), p.g->txtt());
  Tecla(Qt::Key_Return);
  EXPECT_EQ(p.g->TextMatrix(1, 1), "9.0");
}

TEST(Edicion, ComposedAndNonAsciiCharactersOpenTheEditor) {
  GridAbierta p("frmDisNormal");
  p.g->CargarFilas({{"1"}, {"2"}, {"3"}});
  p.g->SetRow(1);
  QInputMethodEvent im;
  im.setCommitString(QString::fromUtf8("é"));
  QCoreApplication::sendEvent(p.g->grdt(), &im);
  ASSERT_TRUE(p.g->EditorAbierto());
  EXPECT_EQ(p.g->txtt()->text(), QString::fromUtf8("é"));
  EXPECT_EQ(p.g->Row(), 1);  // no keyboard search moved the cursor
  Tecla(Qt::Key_Escape);
  Escribir(QString::fromUtf8("ñ"));
  EXPECT_EQ(p.g->txtt()->text(), QString::fromUtf8("ñ"));
  {
    // a letter is no number: Enter refuses it and writes nothing
    RegistroMensajes mensajes;
    const QString antes = p.g->TextMatrix(1, 1);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_TRUE(p.g->EditorAbierto());
    EXPECT_EQ(p.g->TextMatrix(1, 1), antes);
  }
  Escribir("0");
  Tecla(Qt::Key_Return);
  EXPECT_EQ(p.g->TextMatrix(1, 1), "0.0");
  EXPECT_EQ(p.g->Row(), 2);
  // a letter that starts a cell text does not jump there either
  p.g->SetTextMatrix(3, 1, "zeta");
  Escribir("z");
  EXPECT_EQ(p.g->Row(), 2);
  EXPECT_EQ(p.g->txtt()->text(), "z");
}

TEST(Edicion, EnterPastTheDoubleRangeKeepsTheEditorOpen) {
  GridAbierta p("frmDisNormal");
  RegistroMensajes mensajes;
  Escribir("1e999");
  Tecla(Qt::Key_Return);
  EXPECT_EQ(mensajes.Textos(),
            QStringList{QString::fromUtf8("Fila 1, columna X: Número fuera de rango: escriba un número entre "
                                          "-1.79E+308 y 1.79E+308")});
  EXPECT_TRUE(p.g->EditorAbierto());
  EXPECT_EQ(Foco(), p.g->txtt());
  EXPECT_EQ(p.g->txtt()->selectedText(), "1e999");
  EXPECT_EQ(p.g->TextMatrix(1, 1), "");
  EXPECT_EQ(p.g->Rows(), 2);
  Escribir("42");  // replaces the selection
  Tecla(Qt::Key_Return);
  EXPECT_EQ(p.g->TextMatrix(1, 1), "42.0");
  EXPECT_EQ(p.g->Rows(), 3);
  // Down refuses it as Enter does: nothing is written
  Escribir("1e999");
  Tecla(Qt::Key_Down);
  EXPECT_TRUE(p.g->EditorAbierto());
  EXPECT_EQ(p.g->txtt()->selectedText(), "1e999");
  EXPECT_EQ(p.g->TextMatrix(2, 1), "");
  Tecla(Qt::Key_Escape);
  // a cell of the entry row holding such a number (put there by the
  // program) stops the growth there
  p.g->SetTextMatrix(2, 1, "1e999");
  Tecla(Qt::Key_Return);
  EXPECT_EQ(p.g->Rows(), 3);
  EXPECT_EQ(p.g->Row(), 2);
  EXPECT_EQ(p.g->TextMatrix(2, 1), "1e999");
}

TEST(Edicion, ResetWithTheEditorOpenDiscardsItsText) {
  GridAbierta p("frmDisNormal");
  Entrar("1");
  Escribir("99");
  ASSERT_TRUE(p.g->EditorAbierto());
  p.g->IniciarGrid();
  EXPECT_FALSE(p.g->EditorAbierto());
  EXPECT_EQ(p.g->Rows(), 2);
  EXPECT_EQ(p.g->TextMatrix(1, 1), "");
  EXPECT_EQ(p.g->TextMatrix(1, 0), "[?]");
  // a moved cell closes the editor without writing
  p.g->CargarFilas(std::vector<std::vector<QString>>(30, {"1.0"}));
  p.g->SetRow(2);
  p.g->grdt()->setFocus();
  Escribir("5");
  p.g->SetRow(3);
  EXPECT_FALSE(p.g->EditorAbierto());
  EXPECT_EQ(p.g->TextMatrix(2, 1), "1.0");
  EXPECT_EQ(p.g->TextMatrix(3, 1), "1.0");
  // a scroll writes it as typed, as a change of focus does
  p.g->grdt()->setFocus();
  Escribir("6");
  p.g->grdt()->verticalScrollBar()->setValue(10);
  EXPECT_FALSE(p.g->EditorAbierto());
  EXPECT_EQ(p.g->TextMatrix(3, 1), "6");
  EXPECT_EQ(p.g->grdt()->verticalScrollBar()->value(), 10);
}

TEST(Edicion, MarkerFollowsTheCursorAndDropsAHalfTypedRow) {
  GridAbierta p("frmRegreLineal");
  GridIngreso* g = p.g;
  g->CargarFilas({{"1", "2"}, {"3", "4"}, {"5", "6"}});
  EXPECT_EQ(g->Row(), 4);
  Entrar("5");
  EXPECT_EQ(g->Col(), 2);
  EXPECT_EQ(g->TextMatrix(4, 0), "[->]");
  EXPECT_EQ(g->TextMatrix(4, 1), "5.0");
  // a click on cell (2, 2) drops the entry row
  auto* grdt = g->grdt();
  QTest::mouseClick(grdt->viewport(), Qt::LeftButton, {}, grdt->visualRect(grdt->model()->index(1, 1)).center());
  EXPECT_EQ(g->Row(), 2);
  EXPECT_EQ(g->Col(), 2);
  EXPECT_EQ(g->TextMatrix(4, 0), "[?]");
  EXPECT_EQ(g->TextMatrix(4, 1), "");
  EXPECT_EQ(g->TextMatrix(3, 1), "5");
  // the grid's own arrow keys move the cursor, onto the entry row too
  Tecla(Qt::Key_Down);
  Tecla(Qt::Key_Down);
  EXPECT_EQ(g->Row(), 4);
  EXPECT_EQ(g->TextMatrix(4, 0), "[->]");
  Tecla(Qt::Key_Down);
  EXPECT_EQ(g->Row(), 4);
}

TEST(Edicion, TheDecimalCommaTypesThePointInTheCellEditor) {
  GridAbierta p("frmDisNormal");
  GridIngreso* g = p.g;
  QSignalSpy cambios(g, &GridIngreso::DatosCambiados);
  // The comma opens the editor as a point does, and types one inside it.
  Entrar(",5");
  EXPECT_EQ(g->TextMatrix(1, 1), "0.5");
  Entrar("312,5");
  EXPECT_EQ(g->TextMatrix(2, 1), "312.5");
  // A second comma is a second point: the text is no number and is refused.
  RegistroMensajes mensajes;
  Escribir("1,2,3");
  EXPECT_EQ(g->txtt()->text(), "1.2.3");
  Tecla(Qt::Key_Return);
  EXPECT_EQ(mensajes.Textos(),
            QStringList{QString::fromUtf8("Valor no válido: escriba un número con punto decimal, por ejemplo 312.5")});
  Tecla(Qt::Key_Escape);
  // Every value written told the screen that its data changed; the same
  // text written again tells nothing.
  EXPECT_EQ(cambios.count(), 2);
  g->SetRow(1);
  Escribir(" ");  // the editor opens on the cell's value
  Tecla(Qt::Key_Return);
  EXPECT_EQ(cambios.count(), 2);
}
