// A workbook import names the cell it refuses also where the screen's layout
// reads a cell apart from the series (the start year in A1, the bank row, the
// last isohyet), and where a heading tops a sheet too long for the screen:
// the refusal comes before the capacity, and the screen keeps what was typed.
// The workbooks are written by tests/data/generar_celdas_aparte.py.
#include <QLineEdit>
#include <gtest/gtest.h>

#include <map>

#include "Ayudantes.h"
#include "app/grid/GridIngreso.h"
#include "app/pantalla/Pantalla.h"

using namespace pluvi;

namespace {

QString Libro(const char* nombre) { return QStringLiteral(PLUVINORA_TEST_DATA "/") + QString::fromLatin1(nombre); }

// Every cell of the grid, and every box of the screen by name.
std::vector<std::vector<QString>> Celdas(GridIngreso* g) {
  std::vector<std::vector<QString>> t;
  for (int r = 0; r < g->Rows(); ++r) {
    t.emplace_back();
    for (int c = 0; c < g->Cols(); ++c) t.back().push_back(g->TextMatrix(r, c));
  }
  return t;
}
std::map<QString, QString> Cajas(QWidget* w) {
  std::map<QString, QString> m;
  for (auto* c : w->findChildren<QLineEdit*>())
    if (!c->objectName().isEmpty()) m[c->objectName()] = c->text();
  return m;
}

const char* kSinCalcularA1 =
    "La celda A1 tiene una fórmula cuyo valor no se ha calculado: abra el libro en un programa de hojas de "
    "cálculo y guárdelo antes de cargarlo";

}  // namespace

TEST(CeldasAparte, CadaCeldaRechazadaSeNombraYLaPantallaQuedaComoEstaba) {
  // The first 60 characters of the 1 MB text in A1, then "…".
  const QString largo = QString::fromUtf8("Caudal máximo anual (m³/s) ").repeated(3).left(60) + QString::fromUtf8("…");
  const struct {
    const char* pantalla;
    const char* libro;
    QString mensaje;
  } casos[] = {
      {"frmQmaxGumbel", "aparte_gumbel_titulo.xlsx", "La celda A1 no contiene un número: Año"},
      {"frmQmaxGumbel", "aparte_gumbel_titulo_largo.xlsx", "La celda A1 no contiene un número: Año"},
      {"frmQmaxNash", "aparte_nash_a1_vacia.xlsx", "La celda A1 está vacía"},
      {"frmQmaxNash", "aparte_nash_formula.xlsx", QString::fromUtf8(kSinCalcularA1)},
      {"frmQmaxGumbel", "aparte_texto_largo.xlsx", "La celda A1 no contiene un número: " + largo},
      {"frmAforoCorren", "aparte_aforo_titulos.xlsx", "La celda B1 no contiene un número: h (m)"},
      {"frmAforoCorren", "aparte_aforo_b1_vacia.xlsx", "La celda B1 está vacía"},
      {"frmAforoCorren", "aparte_aforo_fecha.xlsx", "La celda C1 contiene una fecha u hora, no un número"},
      {"frmIsoyeta", "aparte_isoyeta_total.xlsx", "La celda A4 está vacía"},
      {"frmIsoyeta", "aparte_isoyeta_texto.xlsx", "La celda A4 no contiene un número: Total"},
      {"frmThornthwaite", "aparte_thornthwaite_titulo.xlsx", "La celda A1 no contiene un número: Temperatura (ºC)"},
      {"frmThornthwaite", "aparte_thornthwaite_titulo.xls", "La celda A1 no contiene un número: Temperatura (ºC)"},
      {"frmBalanceHidro", "aparte_balance_titulos.xlsx", "La celda A1 no contiene un número: T (ºC)"},
      {"frmThiessen", "aparte_thiessen_titulos.xlsx", "La celda A1 no contiene un número: P (mm)"},
      {"frmDisNormal", "aparte_normal_titulo_1500.xlsx", "La celda A1 no contiene un número: X"},
      // Twelve months and their sum below: only too long.
      {"frmBlaneyCriddle", "aparte_blaney_total.xlsx",
       QString::fromUtf8("La primera hoja del libro tiene datos más allá de la fila 12. Esta pantalla admite "
                         "como máximo 12 filas de la hoja")},
  };
  for (const auto& c : casos) {
    const std::string donde = std::string(c.pantalla) + " " + c.libro;
    pruebas::PantallaAbierta<Pantalla> p(QString::fromLatin1(c.pantalla));
    ASSERT_NE(p.w, nullptr) << donde;
    auto* g = p.w->findChild<GridIngreso*>();
    ASSERT_NE(g, nullptr) << donde;
    // What the user typed: two rows of the screen's columns and the boxes
    // the layout's special cells would fill.
    std::vector<std::vector<QString>> filas(2);
    for (int col = 1; col < g->Cols(); ++col) {
      filas[0].push_back(QStringLiteral("%1.5").arg(col));
      filas[1].push_back(QStringLiteral("%1.25").arg(col + 10));
    }
    g->CargarFilas(filas);
    for (auto [caja, texto] : {std::pair{"txtanno", "1950"}, std::pair{"txtUltimaIsoyeta", "150"},
                               std::pair{"txtho", "0.4"}, std::pair{"txtvo", "0.3"}})
      if (auto* b = p.w->findChild<QLineEdit*>(QString::fromLatin1(caja))) b->setText(QString::fromLatin1(texto));
    const auto grid = Celdas(g);
    const auto cajas = Cajas(p.w);
    const int numDatos = g->NumDatos();

    const QString ruta = Libro(c.libro);
    pruebas::RegistroMensajes mensajes;
    {
      pruebas::RespuestasDialogo d({ruta});
      p.Click("bCargarExcel");
    }
    EXPECT_EQ(mensajes.Textos().join(QStringLiteral(" | ")).toStdString(), c.mensaje.toStdString()) << donde;
    EXPECT_EQ(Celdas(g), grid) << donde;
    EXPECT_EQ(g->NumDatos(), numDatos) << donde;
    EXPECT_EQ(Cajas(p.w), cajas) << donde;
  }
}
