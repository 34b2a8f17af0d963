// What reads the grid and what does not, on grids of every kind (one to four
// data columns; ordinal, year and month labels; in the window, in a frame, on
// a tab page): a data cell with no text is never read as a number (every
// button that reads the grid names it and waits on it); a half-typed entry
// row stops only what reads the grid; a data file that is empty or cut inside
// a record is refused with the typed series kept.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ComunGrid.h"
#include "app/comun/TablasResultados.h"
#include "core/datafiles/EsquemaArchivo.h"

using namespace pluvi;
using namespace pruebas;

namespace {

// A screen open with its grid focused on the entry row, its messages
// recorded and its file dialogs answered.
struct Abierta : GridAbierta {
  explicit Abierta(const char* nombre, QStringList archivos = {}) : GridAbierta(nombre), dialogos(archivos) {
    g->EnfocarCelda(g->Rows() - 1, 1);
  }
  RegistroMensajes mensajes;
  RespuestasDialogo dialogos;
  void Pulsar(const char* boton) {
    auto* b = Buscar<QAbstractButton>(w, QString::fromLatin1(boton));
    ASSERT_NE(b, nullptr) << boton;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  QLineEdit* Caja(const char* nombre) { return Buscar<QLineEdit>(w, QString::fromLatin1(nombre)); }
};


// Types data rows 1..n across the entry row with Enter.
void Filas(GridIngreso* g, int n) {
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c < g->Cols(); ++c) Entrar(Texto(r, c));
}

// Every cell text of the data and entry rows.
QStringList Celdas(GridIngreso* g) {
  QStringList l;
  for (int r = 1; r < g->Rows(); ++r)
    for (int c = 0; c < g->Cols(); ++c) l << g->TextMatrix(r, c);
  return l;
}

QString Vacia(int fila, const char* columna) {
  return QStringLiteral("Fila %1: la celda %2 está vacía. Escriba su valor o elimine la fila")
      .arg(fila)
      .arg(QString::fromUtf8(columna));
}

struct Caso {
  const char* nombre;
  const char* columna1;  // title of data column 1
  const char* columna2;  // of data column 2 ("" on a one-column grid)
  std::vector<const char*> botones;  // the buttons of the screen that read the grid
};

// One screen of each kind of grid.
const Caso kPantallas[] = {
    {"frmParamEsta", "X", "", {"bCalcular", "bOrdenar", "bCrear", "bReporte"}},  // one column
    {"frmDisGumbel", "X", "", {"bCalcular", "bCrear", "bReporte"}},              // one column, a fit
    {"frmQmaxGumbel", "X", "", {"bCalcular", "bCrear", "bReporte"}},             // years
    {"frmThornthwaite", "Temperatura (ºC)", "", {"bCalcular", "bCrear", "bReporte"}},  // months
    {"frmAutoregresivo", "X", "", {"bCalcular", "bCrear", "bReporte"}},          // a frame on a tab page
    {"frmRegreLineal", "X", "Y", {"bCalcular", "bCrear", "bReporte"}},           // two columns
    {"frmIntensidadMax", "T (años)", "Duración (min)", {"bCalcular", "bCrear", "bReporte"}},  // three, tab
    {"frmRegMul3Var", "X1", "X2", {"bCalcular", "bCrear", "bReporte"}},          // four columns
};

}  // namespace

TEST(LecturaGrid, ABlankCellIsRefusedNamingItsRowAndColumnByEveryButtonThatReadsTheGrid) {
  for (const Caso& s : kPantallas) {
    for (const char* boton : s.botones) {
      const std::string donde = std::string(s.nombre) + " " + boton;
      Abierta p(s.nombre);
      GridIngreso* g = p.g;
      Filas(g, 3);
      ASSERT_EQ(g->NumDatos(), 3) << donde;
      // A row inserted before row 2 and left blank.
      g->EnfocarCelda(2, 1);
      g->InsertarFila();
      ASSERT_EQ(g->NumDatos(), 4) << donde;
      const QStringList antes = Celdas(g);
      g->EnfocarCelda(4, g->Cols() - 1);  // the cursor elsewhere
      p.Pulsar(boton);
      EXPECT_EQ(p.mensajes.Textos(), QStringList{Vacia(2, s.columna1)}) << donde;
      EXPECT_TRUE(p.dialogos.peticiones.empty()) << donde << ": nothing is saved";
      EXPECT_EQ(Celdas(g), antes) << donde << ": nothing is written";
      EXPECT_EQ(g->Row(), 2) << donde;
      EXPECT_EQ(g->Col(), 1) << donde;
      EXPECT_EQ(Foco(), g->grdt()) << donde;
      if (!*s.columna2) continue;
      // Its first value typed: the next empty cell of the row is named.
      p.mensajes.mensajes.clear();
      Entrar(QStringLiteral("4"));
      EXPECT_EQ(g->TextMatrix(2, 1), "4.0") << donde;
      g->EnfocarCelda(4, 1);
      p.Pulsar(boton);
      EXPECT_EQ(p.mensajes.Textos(), QStringList{Vacia(2, s.columna2)}) << donde;
      EXPECT_TRUE(p.dialogos.peticiones.empty()) << donde;
      EXPECT_EQ(g->Row(), 2) << donde;
      EXPECT_EQ(g->Col(), 2) << donde;
    }
  }
}

TEST(LecturaGrid, ACellEmptiedWithBackspaceAndLeftWithDownIsRefused) {
  Abierta p("frmRegreLineal");
  GridIngreso* g = p.g;
  Filas(g, 4);
  g->EnfocarCelda(3, 2);
  Tecla(Qt::Key_Backspace);  // opens the editor on the value, all of it selected
  Tecla(Qt::Key_Backspace);
  Tecla(Qt::Key_Down);
  EXPECT_EQ(g->TextMatrix(3, 2), "");
  p.Pulsar("bCalcular");
  EXPECT_EQ(p.mensajes.Textos(), QStringList{Vacia(3, "Y")});
  EXPECT_EQ(g->Row(), 3);
  EXPECT_EQ(g->Col(), 2);
}

TEST(LecturaGrid, TheStatisticsAndTheGumbelFitNeverReadABlankRowAsZero) {
  // 112, 85.5, 143.2, 97, 260.4: mean 698.1 / 5 = 139.62. With the blank
  // row read as 0 it would be 698.1 / 6 = 116.35.
  {
    Abierta p("frmParamEsta");
    for (const char* v : {"112", "85.5", "143.2", "97", "260.4"}) Entrar(v);
    p.g->EnfocarCelda(2, 1);
    p.g->InsertarFila();
    p.Pulsar("bCalcular");
    EXPECT_EQ(p.mensajes.Textos(), QStringList{Vacia(2, "X")});
    auto* grdParam = Buscar<QTableWidget>(p.w, "grdParam");
    EXPECT_EQ(TextoTabla(grdParam, 1, 1), "");  // nothing calculated
    // The blank row deleted: the five values.
    p.g->EliminarFila();
    p.mensajes.mensajes.clear();
    p.Pulsar("bCalcular");
    EXPECT_TRUE(p.mensajes.mensajes.empty()) << p.mensajes.Textos().join("|").toStdString();
    EXPECT_EQ(TextoTabla(grdParam, 1, 1), "139.6200");
  }
  // Gumbel, X = 10, 20, 30, 40: s = sqrt(500/3) = 12.90994, alpha =
  // s·sqrt(6)/pi = 10.06584. With a 0 among them alpha would be
  // sqrt(250)·sqrt(6)/pi = 12.32808.
  {
    Abierta p("frmDisGumbel");
    for (const char* v : {"10", "20", "30", "40"}) Entrar(v);
    p.g->EnfocarCelda(3, 1);
    p.g->InsertarFila();
    p.Pulsar("bCalcular");
    EXPECT_EQ(p.mensajes.Textos(), QStringList{Vacia(3, "X")});
    EXPECT_EQ(p.Caja("txtalfa")->text(), "");
    // Filled, the row is a value like any other; a "0.0" the user wrote (Enter
    // on the empty cell) is one.
    Tecla(Qt::Key_Backspace);  // the editor opens on the empty cell
    ASSERT_TRUE(p.g->EditorAbierto());
    EXPECT_EQ(p.g->txtt()->text(), "");
    Tecla(Qt::Key_Return);
    EXPECT_EQ(p.g->TextMatrix(3, 1), "0.0");
    p.mensajes.mensajes.clear();
    p.Pulsar("bCalcular");
    EXPECT_TRUE(p.mensajes.mensajes.empty()) << p.mensajes.Textos().join("|").toStdString();
    EXPECT_EQ(p.Caja("txtalfa")->text(), "12.3281");
    p.g->EnfocarCelda(3, 1);
    p.g->EliminarFila();
    p.Pulsar("bCalcular");
    EXPECT_TRUE(p.mensajes.mensajes.empty()) << p.mensajes.Textos().join("|").toStdString();
    EXPECT_EQ(p.Caja("txtalfa")->text(), "10.0658");
  }
}

TEST(LecturaGrid, TheMeterVelocityIsWorkedOutBesideAHalfTypedVertical) {
  Abierta p("frmAforoCorren");
  GridIngreso* g = p.g;
  // L and h of the first vertical on the entry row; v still to come.
  Entrar("2");
  Entrar("0.5");
  ASSERT_EQ(g->Col(), 3);
  p.Pulsar("optSi");
  // v = a·NR/t + b = 0.25·50/50 + 0.01 = 0.26.
  for (auto [caja, valor] : {std::pair{"txtNR", "50"}, {"txtTiempo", "50"}, {"txtA", "0.25"}, {"txtB", "0.01"}})
    p.Caja(caja)->setText(QString::fromLatin1(valor));
  p.Pulsar("bVelocidad");
  EXPECT_TRUE(p.mensajes.mensajes.empty()) << p.mensajes.Textos().join("|").toStdString();
  EXPECT_EQ(p.Caja("txtV")->text(), "0.26");
  // Then typed into the velocity column, it completes the vertical.
  g->EnfocarCelda(1, 3);
  Entrar("0.26");
  EXPECT_EQ(g->NumDatos(), 1);
  EXPECT_EQ(Celdas(g).mid(0, 4), (QStringList{" 1", "2.0", "0.5", "0.26"}));
  EXPECT_TRUE(p.mensajes.mensajes.empty()) << p.mensajes.Textos().join("|").toStdString();
}

TEST(LecturaGrid, TheCoefficientAndFlowTabsWorkBesideAHalfTypedTrioOrABlankCell) {
  struct Caso {
    const char* nombre;
    bool trios;        // the intensity grid holds trios (else daily maxima)
    const char* q;     // Q of C = 0.3, A = 10 ha, I = 100 mm/h (S = 10 o/oo)
  };
  // Rational: Q = C·I·A / 360 = 0.3·100·10 / 360 = 0.8333 m3/s. Mac Math:
  // Q = 0.0091·C·I·A^0.58·S^0.42 with the Mac Math C of the groups.
  const Caso casos[] = {{"frmQmaxRacional", true, "0.833"},
                        {"frmQmaxMacMath", true, nullptr},
                        {"frmQmaxRacDyckPeschke", false, "0.833"},
                        {"frmQmaxMacMathDyckPeschke", false, nullptr}};
  for (const Caso& k : casos) {
    RegistroPantallas::Instancia().Reiniciar();
    auto* w = RegistroPantallas::Instancia().Mostrar(QString::fromLatin1(k.nombre));
    ASSERT_TRUE(QTest::qWaitForWindowActive(w)) << k.nombre;
    RegistroMensajes mensajes;
    auto* tabs = Buscar<QTabWidget>(w, "SSTab1");
    auto* g = w->findChild<GridIngreso*>();
    auto clic = [&](const char* nombre) {
      auto* b = Buscar<QAbstractButton>(w, QString::fromLatin1(nombre));
      ASSERT_NE(b, nullptr) << k.nombre << " " << nombre;
      QTest::mouseClick(b, Qt::LeftButton);
    };
    auto caja = [&](const char* nombre) { return Buscar<QLineEdit>(w, QString::fromLatin1(nombre)); };
    tabs->setCurrentIndex(2);
    if (k.trios) {
      clic("optRegistros");
      // T and duration of a trio typed; its intensity still to come.
      g->EnfocarCelda(g->Rows() - 1, 1);
      Entrar("2");
      Entrar("10");
      ASSERT_EQ(g->Col(), 3) << k.nombre;
    } else {
      // Two daily maxima with a blank row between them.
      g->EnfocarCelda(g->Rows() - 1, 1);
      Entrar("100");
      Entrar("80");
      g->EnfocarCelda(2, 1);
      g->InsertarFila();
      ASSERT_EQ(g->TextMatrix(2, 1), "") << k.nombre;
    }
    const QStringList datos = Celdas(g);

    tabs->setCurrentIndex(1);
    caja("txtac")->setText("10");
    caja("txts")->setText("3");
    clic("bAgregar");
    EXPECT_EQ(TextoTabla(Buscar<QTableWidget>(w, "grdC"), 1, 1), "10") << k.nombre;
    clic("bCponderado");
    EXPECT_EQ(tabs->currentIndex(), 1) << k.nombre;
    EXPECT_FALSE(caja("txtCponderado")->text().isEmpty()) << k.nombre;
    EXPECT_EQ(caja("txtaq")->text(), "10") << k.nombre;

    tabs->setCurrentIndex(0);
    caja("txtcq")->setText("0.3");
    caja("txtiq")->setText("100");
    if (auto* s = caja("txtsp")) s->setText("10");
    clic("bCalcular");
    EXPECT_EQ(tabs->currentIndex(), 0) << k.nombre;
    EXPECT_FALSE(caja("txtqmax")->text().isEmpty()) << k.nombre;
    if (k.q) EXPECT_EQ(caja("txtqmax")->text(), k.q) << k.nombre;
    EXPECT_TRUE(mensajes.mensajes.empty()) << k.nombre << ": " << mensajes.Textos().join("|").toStdString();
    EXPECT_EQ(Celdas(g), datos) << k.nombre << ": the grid is as it was";

    // The report reads the grid: it names what is missing and brings the
    // grid's tab forward.
    clic("bReporte");
    ASSERT_EQ(mensajes.mensajes.size(), 1u) << k.nombre;
    if (k.trios)
      EXPECT_TRUE(mensajes.mensajes[0].texto.startsWith("Fila 1: la fila de ingreso tiene valores")) << k.nombre;
    else
      EXPECT_EQ(mensajes.mensajes[0].texto, Vacia(2, "P max (mm)")) << k.nombre;
    EXPECT_EQ(tabs->currentIndex(), 2) << k.nombre;
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  RegistroPantallas::Instancia().Reiniciar();
}

TEST(LecturaGrid, AnEmptyOrCutDataFileIsRefusedNamingItAndTheTypedSeriesStays) {
  QTemporaryDir dir;
  for (const Caso& s : kPantallas) {
    const EsquemaArchivo* esq = BuscarEsquema(s.nombre);
    ASSERT_NE(esq, nullptr) << s.nombre;
    const int largo = 4 * esq->Campos();  // bytes of a record
    const QString vacio = dir.filePath(QStringLiteral("vacio") + QString::fromStdString(esq->extension));
    const QString cortado = dir.filePath(QStringLiteral("cortado") + QString::fromStdString(esq->extension));
    {
      QFile f(vacio);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    {
      // Three whole records and three bytes of a fourth.
      QFile f(cortado);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(QByteArray(3 * largo + 3, '\0'));
    }
    Abierta p(s.nombre, {vacio, cortado});
    GridIngreso* g = p.g;
    Filas(g, 3);
    QLineEdit* anno = p.Caja("txtanno");
    if (anno) anno->setText("1990");
    const QStringList antes = Celdas(g);
    p.Pulsar("bAccesar");
    p.Pulsar("bAccesar");
    ASSERT_EQ(p.dialogos.peticiones.size(), 2u) << s.nombre;
    const int bytes = 3 * largo + 3;
    EXPECT_EQ(p.mensajes.Textos(),
              (QStringList{QStringLiteral("El archivo %1 está vacío (0 bytes): no tiene datos y no se carga").arg(vacio),
                           QStringLiteral("El archivo %1 está cortado o dañado: sus %2 bytes no son registros enteros "
                                          "de %3 bytes (sobran 3), y el archivo no se carga")
                               .arg(cortado)
                               .arg(bytes)
                               .arg(largo)}))
        << s.nombre;
    EXPECT_EQ(Celdas(g), antes) << s.nombre;
    if (anno) EXPECT_EQ(anno->text(), "1990") << s.nombre;
  }
}

TEST(LecturaGrid, AnEditorEmptiedAndLeftForAButtonIsNoValue) {
  // On a data row: the cell is left empty, as typed, and refused.
  {
    Abierta p("frmParamEsta");
    for (const char* v : {"10", "20", "30", "40"}) Entrar(v);
    p.g->EnfocarCelda(2, 1);
    Tecla(Qt::Key_Backspace);  // the editor opens on 20.0, all of it selected
    Tecla(Qt::Key_Backspace);
    ASSERT_TRUE(p.g->EditorAbierto());
    p.Pulsar("bCalcular");
    EXPECT_EQ(Columna(p.g, 1), QStringList({"X", "10.0", "", "30.0", "40.0", ""}));
    EXPECT_EQ(p.mensajes.Textos(), QStringList{Vacia(2, "X")});
    EXPECT_EQ(TextoTabla(Buscar<QTableWidget>(p.w, "grdParam"), 1, 1), "");
  }
  // On the entry row: nothing is written, and the four values are read
  // (mean 25).
  {
    Abierta p("frmParamEsta");
    for (const char* v : {"10", "20", "30", "40"}) Entrar(v);
    Tecla(Qt::Key_Backspace);
    ASSERT_TRUE(p.g->EditorAbierto());
    p.Pulsar("bCalcular");
    EXPECT_EQ(Columna(p.g, 1), QStringList({"X", "10.0", "20.0", "30.0", "40.0", ""}));
    EXPECT_TRUE(p.mensajes.mensajes.empty()) << p.mensajes.Textos().join("|").toStdString();
    EXPECT_EQ(TextoTabla(Buscar<QTableWidget>(p.w, "grdParam"), 1, 1), "25.0000");
  }
  // Left on the entry row for a click on another cell: no 0.0 row is added.
  {
    Abierta p("frmParamEsta");
    for (const char* v : {"10", "20", "30", "40"}) Entrar(v);
    Tecla(Qt::Key_Backspace);
    ASSERT_TRUE(p.g->EditorAbierto());
    auto* vista = p.g->grdt();
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {},
                      vista->visualRect(vista->model()->index(1, 0)).center());
    EXPECT_FALSE(p.g->EditorAbierto());
    EXPECT_EQ(Columna(p.g, 1), QStringList({"X", "10.0", "20.0", "30.0", "40.0", ""}));
    EXPECT_EQ(p.g->Row(), 2);
  }
}
