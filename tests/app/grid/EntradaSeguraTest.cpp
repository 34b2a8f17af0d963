// What the user types is never lost nor misread: a value typed and not yet
// entered is part of what the screen reads, a text that is not one number is
// refused, a cancelled file dialog leaves the grid as it was, a save found
// again by the open dialog.
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

#include "ComunGrid.h"
#include "app/distributions/AjusteDistribucion.h"
#include "core/grid/TextoNumero.h"

using namespace pluvi;
using namespace pruebas;

namespace {

const char* const kNoNumero = "Valor no válido: escriba un número con punto decimal, por ejemplo 312.5";

AjusteDistribucion* Ajuste(const GridAbierta& p) { return static_cast<AjusteDistribucion*>(p.w); }

void Click(QWidget* w, const char* nombre) {
  auto* b = Buscar<QAbstractButton>(w, QString::fromLatin1(nombre));
  ASSERT_NE(b, nullptr) << nombre;
  QTest::mouseClick(b, Qt::LeftButton);
}

}  // namespace

TEST(EntradaSegura, CancelledDialogsKeepTheTypedValues) {
  GridAbierta p("frmDisGumbel");
  RegistroMensajes mensajes;
  QStringList tecleados;
  for (int i = 1; i <= 30; ++i) {
    tecleados << QString::number(100 + 7 * i) + ".5";
    Entrar(tecleados.back());
  }
  ASSERT_EQ(p.g->NumDatos(), 30);
  for (const char* boton : {"bCargarExcel", "bAccesar"}) {
    RespuestasDialogo cancelar({QString()});
    Click(p.w, boton);
    EXPECT_EQ(cancelar.peticiones.size(), 1u) << boton;
    ASSERT_EQ(p.g->NumDatos(), 30) << boton;
    for (int i = 1; i <= 30; ++i) EXPECT_EQ(p.g->TextMatrix(i, 1), tecleados[i - 1]) << boton;
  }
  EXPECT_TRUE(mensajes.mensajes.empty());
}

TEST(EntradaSegura, AValueTypedWithoutEnterIsInTheCalculation) {
  // Reached by a click and by the access key: either way the fourth value
  // goes in as Enter would put it (the entry row grows).
  for (bool teclaAcceso : {false, true}) {
    GridAbierta p("frmDisGumbel");
    RegistroMensajes mensajes;
    for (const char* v : {"10", "12", "15"}) Entrar(v);
    Escribir("19");
    ASSERT_TRUE(p.g->EditorAbierto());
    if (teclaAcceso)
      QTest::keyClick(p.w, Qt::Key_U, Qt::AltModifier);
    else
      Click(p.w, "bCalcular");
    QTest::qWait(300);  // an access key clicks its button after a short delay
    EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
    EXPECT_FALSE(p.g->EditorAbierto());
    EXPECT_EQ(p.g->NumDatos(), 4);
    EXPECT_EQ(p.g->TextMatrix(4, 1), "19.0");
    EXPECT_EQ(Ajuste(p)->Estado().numValores, 4);
    EXPECT_TRUE(Ajuste(p)->Estado().calculado) << teclaAcceso;
  }
}

TEST(EntradaSegura, ATextThatIsNotOneNumberIsRefusedWhereverItIsCommitted) {
  GridAbierta p("frmDisGumbel");
  RegistroMensajes mensajes;
  for (const char* v : {"10", "12", "15"}) Entrar(v);
  // Enter, a click on "Calc&ular" and an arrow all refuse it with the message.
  for (int forma = 0; forma < 3; ++forma) {
    mensajes.mensajes.clear();
    p.g->grdt()->setFocus();
    p.g->SetRow(2);
    // Typed, the comma is a point; pasted, "312,5" stays as it is.
    Escribir("3");
    p.g->txtt()->insert(QStringLiteral("12,5"));
    if (forma == 0) Tecla(Qt::Key_Return);
    if (forma == 1) Click(p.w, "bCalcular");
    if (forma == 2) Tecla(Qt::Key_Down);
    ASSERT_EQ(mensajes.mensajes.size(), 1u) << forma;
    EXPECT_EQ(mensajes.mensajes[0].texto, QString::fromUtf8(kNoNumero));
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Pluvinora");
    EXPECT_TRUE(p.g->EditorAbierto()) << forma;
    EXPECT_EQ(p.g->txtt()->selectedText(), "312,5") << forma;
    EXPECT_EQ(p.g->TextMatrix(2, 1), "12.0") << forma;
    EXPECT_FALSE(Ajuste(p)->Estado().calculado) << forma;
    Tecla(Qt::Key_Escape);
  }
  // Focus moved to another box: the text stays in the open editor, unwritten,
  // and the next reading refuses it.
  mensajes.mensajes.clear();
  p.g->grdt()->setFocus();
  p.g->SetRow(1);
  Escribir("1.234,5");
  Buscar<QLineEdit>(p.w, "txtxt")->setFocus(Qt::MouseFocusReason);
  EXPECT_TRUE(p.g->EditorAbierto());
  EXPECT_EQ(p.g->TextMatrix(1, 1), "10.0");
  Click(p.w, "bCalcular");
  EXPECT_EQ(mensajes.Textos(), QStringList{QString::fromUtf8(kNoNumero)});
  EXPECT_FALSE(Ajuste(p)->Estado().calculado);
  EXPECT_EQ(p.g->NumDatos(), 3);
}

TEST(EntradaSegura, PastingSeveralValuesIntoOneCellIsRefused) {
  GridAbierta p("frmDisGumbel");
  RegistroMensajes mensajes;
  Entrar("10");
  Escribir("2");
  ASSERT_TRUE(p.g->EditorAbierto());
  for (const char* pegado : {"312.5\n245", "312.5\t245", "1\r\n2\r\n"}) {
    mensajes.mensajes.clear();
    QApplication::clipboard()->setText(QString::fromUtf8(pegado));
    QTest::keyClick(p.g->txtt(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(mensajes.mensajes.size(), 1u) << pegado;
    EXPECT_TRUE(mensajes.mensajes[0].texto.contains(QStringLiteral("\"Excel\""))) << pegado;
    EXPECT_EQ(p.g->txtt()->text(), "2") << pegado;  // nothing changes
  }
  // Through the editor's own paste (its menu) as well.
  mensajes.mensajes.clear();
  QApplication::clipboard()->setText(QStringLiteral("5\n6"));
  p.g->txtt()->paste();
  EXPECT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(p.g->txtt()->text(), "2");
  // One value pastes as usual.
  mensajes.mensajes.clear();
  p.g->txtt()->end(false);
  QApplication::clipboard()->setText(QStringLiteral("5"));
  QTest::keyClick(p.g->txtt(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(p.g->txtt()->text(), "25");
  Tecla(Qt::Key_Return);
  EXPECT_EQ(p.g->TextMatrix(2, 1), "25.0");
}

TEST(EntradaSegura, ASaveWithoutExtensionIsFoundByTheOpenDialog) {
  QTemporaryDir dir;
  RegistroMensajes mensajes;
  QString filtro;
  {
    GridAbierta p("frmDisNormal");
    for (const char* v : {"10", "12.5"}) Entrar(v);
    Escribir("15");  // not entered: saved all the same
    RespuestasDialogo respuestas({dir.filePath("serie")});
    Click(p.w, "bCrear");
    ASSERT_EQ(respuestas.peticiones.size(), 1u);
    EXPECT_EQ(respuestas.peticiones[0].extension, ".X");
  }
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("serie.X")));
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("serie")));
  GridAbierta gumbel("frmDisGumbel");
  {
    RespuestasDialogo respuestas({dir.filePath("serie.X")});
    Click(gumbel.w, "bAccesar");
    ASSERT_EQ(respuestas.peticiones.size(), 1u);
    filtro = respuestas.peticiones[0].filtro;
  }
  // The open dialog's filter shows the file.
  const QString patrones = filtro.mid(filtro.indexOf('(') + 1).chopped(1);
  EXPECT_TRUE(QDir(dir.path()).entryList(patrones.split(' '), QDir::Files).contains("serie.X"));
  EXPECT_EQ(Columna(gumbel.g, 1).mid(1, 3), (QStringList{"10.0", "12.5", "15.0"}));
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
}

TEST(EntradaSegura, ADataFileWithANanOrAnInfinityIsRefusedAndTheTypedSeriesStays) {
  QTemporaryDir dir;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Caso {
    const char* pantalla;
    const char* extension;
    std::vector<float> registros;  // the file, record after record
    int fila;                      // the row the message names
  } casos[] = {
      {"frmDisGumbel", ".X", {112, nan, 154.7f, 130.2f, 99.9f}, 2},
      {"frmDisGumbel", ".X", {112, 120, 154.7f, 130.2f, inf}, 5},
      {"frmRegreLineal", ".XY", {1, 2, 3, -inf, 5, 6}, 2},
      {"frmRegreLineal", ".XY", {nan, 2, 3, 4}, 1},
      {"frmIntensidadMax", ".TDI", {2, 10, 50, 5, 20, 40, 10, 30, inf}, 3},
      {"frmIntensidadMax", ".TDI", {2, 10, 50, 5, nan, 40}, 2},
  };
  for (const Caso& c : casos) {
    GridAbierta p(c.pantalla);
    RegistroMensajes mensajes;
    p.g->EnfocarCelda(p.g->Rows() - 1, 1);
    // A series typed with Enter.
    const int k = p.g->Cols() - 1;
    QStringList tecleados;
    for (int i = 1; i <= 3 * k; ++i) {
      tecleados << QString::number(10 * i) + ".5";
      Entrar(tecleados.back());
    }
    ASSERT_EQ(p.g->NumDatos(), 3) << c.pantalla;
    const QString ruta = dir.filePath(QStringLiteral("malo") + c.extension);
    QByteArray bytes;
    for (float v : c.registros) bytes.append(reinterpret_cast<const char*>(&v), 4);  // little-endian here
    ASSERT_TRUE(EscribirBytes(ruta, bytes));
    {
      RespuestasDialogo d({ruta});
      Click(p.w, "bAccesar");
    }
    EXPECT_EQ(mensajes.Textos(), QStringList{QStringLiteral("La fila %1 del archivo %2 tiene un valor que no es un "
                                                            "número (NaN o infinito): el archivo no se carga")
                                                 .arg(c.fila)
                                                 .arg(ruta)})
        << c.pantalla << " " << c.fila;
    ASSERT_EQ(p.g->NumDatos(), 3) << c.pantalla;
    for (int i = 0; i < 3 * k; ++i) EXPECT_EQ(p.g->TextMatrix(1 + i / k, 1 + i % k), tecleados[i]) << c.pantalla;
  }
}

TEST(EntradaSegura, ExtensionIsAddedOnlyToANameWithoutOne) {
  EXPECT_EQ(ConExtension("/a/serie", ".X"), "/a/serie.X");
  EXPECT_EQ(ConExtension("/a/serie.", ".X"), "/a/serie.X");
  EXPECT_EQ(ConExtension("/a/serie.x", ".X"), "/a/serie.x");
  EXPECT_EQ(ConExtension("/a/serie.dat", ".CD"), "/a/serie.dat");
  EXPECT_EQ(ConExtension("/a.b/serie", "RTF"), "/a.b/serie.RTF");
  EXPECT_EQ(ConExtension("", ".X"), "");
}
