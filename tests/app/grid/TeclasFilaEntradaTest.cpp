// Tab and the Up and Down arrows on the entry row, on grids of every kind
// (one to four data columns; ordinal, year and month labels; in the window,
// in a frame, on a tab page): a value typed there becomes a data row as Enter
// makes it, and is never left where no reading looks.
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "ComunGrid.h"
#include "app/comun/TablasResultados.h"
#include "app/distributions/AjusteDistribucion.h"

using namespace pluvi;
using namespace pruebas;

namespace {

using Caso = PantallaGrid;
const std::vector<PantallaGrid>& kPantallas = PantallasPorTipo();


// The grid of the screen focused on column 1 of its entry row (its tab page
// brought forward).
void Enfocar(GridIngreso* g) { g->EnfocarCelda(g->Rows() - 1, 1); }

// A screen open with its grid focused, its messages recorded.
struct Abierta : GridAbierta {
  explicit Abierta(const char* nombre) : GridAbierta(nombre) { Enfocar(g); }
  RegistroMensajes mensajes;
};

// Types data row r across the entry row: every value but the last with
// `entre`, the last with `ultima`.
void FilaConTeclas(GridIngreso* g, int r, Qt::Key entre, Qt::Key ultima,
                   Qt::KeyboardModifiers mod = Qt::NoModifier) {
  const int k = g->Cols() - 1;
  for (int c = 1; c <= k; ++c) {
    Escribir(Texto(r, c));
    Tecla(c < k ? entre : ultima, c < k ? Qt::NoModifier : mod);
  }
}

void EsperarDatos(GridIngreso* g, int n, const std::string& donde) {
  ASSERT_EQ(g->NumDatos(), n) << donde;
  for (int r = 1; r <= n; ++r) {
    EXPECT_EQ(g->TextMatrix(r, 0), g->EtiquetaFila(r)) << donde << " fila " << r;
    for (int c = 1; c < g->Cols(); ++c) EXPECT_EQ(g->TextMatrix(r, c), Mascara(r, c)) << donde << " " << r << "," << c;
  }
  for (int c = 1; c < g->Cols(); ++c) EXPECT_EQ(g->TextMatrix(n + 1, c), "") << donde << " fila de ingreso";
}

}  // namespace

TEST(TeclasFilaEntrada, TabCommitsAsEnterAndCalcularCountsTheValue) {
  for (const Caso& s : kPantallas) {
    Abierta p(s.nombre);
    GridIngreso* g = p.g;
    constexpr int n = 6;
    for (int r = 1; r < n; ++r) FilaConTeclas(g, r, Qt::Key_Return, Qt::Key_Return);
    // The last row: its last value is followed by Tab, not Enter.
    FilaConTeclas(g, n, Qt::Key_Return, Qt::Key_Tab);
    EXPECT_FALSE(g->EditorAbierto()) << s.nombre;
    EXPECT_NE(Foco(), g->txtt()) << s.nombre;
    EXPECT_NE(Foco(), g->grdt()) << s.nombre << ": Tab moves the focus on";
    EsperarDatos(g, n, s.nombre);
    EXPECT_EQ(g->Row(), n + 1) << s.nombre;
    EXPECT_EQ(g->TextMatrix(n + 1, 0), "[->]") << s.nombre;
    if (s.calcular) {
      // The synthetic series of the autoregressive screen needs its length.
      if (auto* anos = Buscar<QLineEdit>(p.w, "txtNgen")) anos->setText("10");
      auto* b = Buscar<QPushButton>(p.w, "bCalcular");
      ASSERT_NE(b, nullptr) << s.nombre;
      QTest::mouseClick(b, Qt::LeftButton);
      EXPECT_EQ(g->NumDatos(), n) << s.nombre;
    }
    EXPECT_TRUE(p.mensajes.mensajes.empty()) << s.nombre << ": " << p.mensajes.Textos().join("|").toStdString();
  }
}

TEST(TeclasFilaEntrada, TabThenCalcularCountsTheFourthValueOfTheStatistics) {
  // 10, 20 and 30 with Enter, 8 with Tab: four values, mean 17.
  for (Qt::Key tab : {Qt::Key_Tab, Qt::Key_Backtab}) {
    GridAbierta p("frmParamEsta");
    RegistroMensajes mensajes;
    for (const char* v : {"10", "20", "30"}) Entrar(v);
    Escribir("8");
    Tecla(tab);
    EXPECT_EQ(Columna(p.g, 1), QStringList({"X", "10.0", "20.0", "30.0", "8.0", ""}));
    QTest::mouseClick(Buscar<QPushButton>(p.w, "bCalcular"), Qt::LeftButton);
    EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
    EXPECT_EQ(TextoTabla(Buscar<QTableWidget>(p.w, "grdParam"), 1, 1), "17.0000") << tab;
  }
  // On the fit: the value typed is the fourth of the series fitted.
  GridAbierta p("frmDisGumbel");
  RegistroMensajes mensajes;
  for (const char* v : {"10", "12", "15"}) Entrar(v);
  Escribir("19");
  Tecla(Qt::Key_Tab);
  QTest::mouseClick(Buscar<QPushButton>(p.w, "bCalcular"), Qt::LeftButton);
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  EXPECT_EQ(static_cast<AjusteDistribucion*>(p.w)->Estado().numValores, 4);
}

TEST(TeclasFilaEntrada, TabWithATextThatIsNoNumberIsRefusedAndTheTextStays) {
  GridAbierta p("frmParamEsta");
  RegistroMensajes mensajes;
  Entrar("10");
  Escribir("12abc");
  Tecla(Qt::Key_Tab);
  EXPECT_EQ(mensajes.Textos(),
            QStringList{QString::fromUtf8("Valor no válido: escriba un número con punto decimal, por ejemplo 312.5")});
  EXPECT_TRUE(p.g->EditorAbierto());
  EXPECT_EQ(Foco(), p.g->txtt());
  EXPECT_EQ(p.g->txtt()->selectedText(), "12abc");
  EXPECT_EQ(Columna(p.g, 1), QStringList({"X", "10.0", ""}));
  // Corrected, Tab takes it.
  p.g->txtt()->setText("12");
  Tecla(Qt::Key_Tab);
  EXPECT_EQ(Columna(p.g, 1), QStringList({"X", "10.0", "12.0", ""}));
  EXPECT_EQ(mensajes.mensajes.size(), 1u);
}

TEST(TeclasFilaEntrada, DownDownDownBuildsTheRows) {
  for (const Caso& s : kPantallas) {
    Abierta p(s.nombre);
    GridIngreso* g = p.g;
    constexpr int n = 4;
    // As a spreadsheet is filled: each value followed by Down, across the
    // entry row (where Down commits and moves right) and down to the next.
    for (int r = 1; r <= n; ++r) FilaConTeclas(g, r, Qt::Key_Down, Qt::Key_Down);
    EsperarDatos(g, n, s.nombre);
    EXPECT_EQ(g->Row(), n + 1) << s.nombre;
    EXPECT_EQ(g->Col(), 1) << s.nombre;
    EXPECT_EQ(g->TextMatrix(n + 1, 0), "[->]") << s.nombre;
    EXPECT_FALSE(g->EditorAbierto()) << s.nombre;
    EXPECT_TRUE(p.mensajes.mensajes.empty()) << s.nombre << ": " << p.mensajes.Textos().join("|").toStdString();
  }
}

TEST(TeclasFilaEntrada, UpOnTheEntryRowKeepsTheValue) {
  for (const Caso& s : kPantallas) {
    Abierta p(s.nombre);
    GridIngreso* g = p.g;
    const int k = g->Cols() - 1;
    // On a grid without data rows: the value becomes row 1, and the cursor
    // stays on it (nothing is above).
    FilaConTeclas(g, 1, Qt::Key_Return, Qt::Key_Up);
    EsperarDatos(g, 1, s.nombre);
    EXPECT_EQ(g->Row(), 1) << s.nombre;
    EXPECT_EQ(g->TextMatrix(2, 0), "[?]") << s.nombre;
    Enfocar(g);
    FilaConTeclas(g, 2, Qt::Key_Return, Qt::Key_Return);
    // With data rows: Up commits as Enter (the row joins the data), then
    // moves up onto it.
    FilaConTeclas(g, 3, Qt::Key_Return, Qt::Key_Up, Qt::ShiftModifier);
    EsperarDatos(g, 3, s.nombre);
    EXPECT_EQ(g->Row(), 3) << s.nombre;
    EXPECT_EQ(g->TextMatrix(4, 0), "[?]") << s.nombre;
    // Up on the data row then moves up as before.
    Tecla(Qt::Key_Up);
    EXPECT_EQ(g->Row(), 2) << s.nombre;
    if (k > 1) {
      // A row still incomplete: Up commits the value and keeps the cursor on
      // the entry row, where leaving would drop what was typed.
      Enfocar(g);
      Escribir("7");
      Tecla(Qt::Key_Up);
      EXPECT_EQ(g->Row(), 4) << s.nombre;
      EXPECT_EQ(g->Col(), 2) << s.nombre;
      EXPECT_EQ(g->TextMatrix(4, 1), "7.0") << s.nombre;
      EXPECT_EQ(g->NumDatos(), 3) << s.nombre;
    }
  }
}

TEST(TeclasFilaEntrada, AHalfTypedEntryRowIsNamedBeforeAnythingReadsTheGrid) {
  for (const char* nombre : {"frmRegreLineal", "frmIntensidadMax", "frmRegMul3Var"}) {
    for (const char* boton : {"bCalcular", "bCrear", "bReporte"}) {
      Abierta p(nombre);
      GridIngreso* g = p.g;
      RespuestasDialogo dialogos({QString()});  // a save would be cancelled
      constexpr int n = 5;
      for (int r = 1; r <= n; ++r) FilaConTeclas(g, r, Qt::Key_Return, Qt::Key_Return);
      // The first value of the next row typed and left in the editor: the
      // button commits it, and the row is still short of its other values.
      Escribir(Texto(n + 1, 1));
      auto* b = Buscar<QPushButton>(p.w, boton);
      ASSERT_NE(b, nullptr) << nombre << " " << boton;
      QTest::mouseClick(b, Qt::LeftButton);
      const std::string donde = std::string(nombre) + " " + boton;
      EXPECT_EQ(p.mensajes.Textos(),
                QStringList{QStringLiteral("Fila 6: la fila de ingreso tiene valores que todavía no son datos. "
                                           "Complete la fila con ENTER en cada columna, o pase a otra fila para "
                                           "descartarla")})
          << donde;
      EXPECT_TRUE(dialogos.peticiones.empty()) << donde;
      EXPECT_EQ(g->NumDatos(), n) << donde;
      EXPECT_EQ(g->TextMatrix(n + 1, 1), Mascara(n + 1, 1)) << donde;
      EXPECT_EQ(g->TextMatrix(n + 1, 2), "") << donde;
      // The cursor waits on the first empty cell.
      EXPECT_EQ(g->Row(), n + 1) << donde;
      EXPECT_EQ(g->Col(), 2) << donde;
      EXPECT_EQ(Foco(), g->grdt()) << donde;
    }
  }
  // Completed, the row is read; clearing is never stopped.
  GridAbierta p("frmRegreLineal");
  RegistroMensajes mensajes;
  for (int r = 1; r <= 4; ++r) FilaConTeclas(p.g, r, Qt::Key_Return, Qt::Key_Return);
  Entrar(Texto(5, 1));
  QTest::mouseClick(Buscar<QPushButton>(p.w, "bCalcular"), Qt::LeftButton);
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  Entrar(Texto(5, 2));
  QTest::mouseClick(Buscar<QPushButton>(p.w, "bCalcular"), Qt::LeftButton);
  EXPECT_EQ(mensajes.mensajes.size(), 1u) << mensajes.Textos().join("|").toStdString();
  EsperarDatos(p.g, 5, "completa");
  Entrar(Texto(6, 1));
  QTest::mouseClick(Buscar<QPushButton>(p.w, "bLimpiar"), Qt::LeftButton);
  EXPECT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(p.g->Rows(), 2);
}

TEST(TeclasFilaEntrada, AClickOnAnotherCellKeepsTheValueTypedOnTheEntryRow) {
  Abierta p("frmParamEsta");
  for (const char* v : {"10", "20", "30"}) Entrar(v);
  Escribir("8");
  ASSERT_TRUE(p.g->EditorAbierto());
  auto* grdt = p.g->grdt();
  QTest::mouseClick(grdt->viewport(), Qt::LeftButton, {}, grdt->visualRect(grdt->model()->index(0, 0)).center());
  EXPECT_FALSE(p.g->EditorAbierto());
  EXPECT_EQ(Columna(p.g, 1), QStringList({"X", "10.0", "20.0", "30.0", "8.0", ""}));
  EXPECT_EQ(p.g->Row(), 1);
  EXPECT_TRUE(p.mensajes.mensajes.empty());
}
