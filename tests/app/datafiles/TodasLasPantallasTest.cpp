// Every grid screen of the program saves its series, loads it back and
// imports it from a workbook laid out as its scheme says.
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <cmath>
#include <limits>

#include "Ayudantes.h"
#include "core/datafiles/EsquemaArchivo.h"
#include "app/grid/GridIngreso.h"
#include "core/grid/TextoNumero.h"
#include "app/pantalla/Pantalla.h"

using namespace pluvi;

namespace {

constexpr int kFilas = 12;  // a whole year on the monthly screens

// Positive, distinct values that single precision holds exactly.
double Valor(int fila, int campo) { return 10.0 * fila + campo + 0.5; }

std::vector<std::vector<QString>> Filas(int campos) {
  std::vector<std::vector<QString>> f;
  for (int r = 1; r <= kFilas; ++r) {
    std::vector<QString> fila;
    for (int j = 1; j <= campos; ++j) fila.push_back(QString::number(Valor(r, j), 'f', 1));
    f.push_back(fila);
  }
  return f;
}

// The grid holds the kFilas rows of Filas(campos), as numbers.
void EsperarSerie(GridIngreso* g, int campos, const std::string& donde) {
  ASSERT_EQ(g->NumDatos(), kFilas) << donde;
  for (int r = 1; r <= kFilas; ++r)
    for (int j = 1; j <= campos; ++j)
      EXPECT_DOUBLE_EQ(ValorCelda(g->TextMatrix(r, j).toStdString()), Valor(r, j))
          << donde << " fila " << r << " campo " << j;
}

// A workbook with the series in the scheme's layout.
void EscribirLibro(const QString& ruta, const EsquemaArchivo& e) {
  lxw_workbook* libro = workbook_new(ruta.toUtf8().constData());
  lxw_worksheet* hoja = workbook_add_worksheet(libro, nullptr);
  int fila0 = 0;
  if (e.hoja == DisposicionHoja::AnnoEnA1) {
    worksheet_write_number(hoja, 0, 0, 1990, nullptr);
    fila0 = 1;
  } else if (e.hoja == DisposicionHoja::FilaMargen) {
    worksheet_write_string(hoja, 0, 0, "Margen", nullptr);  // the bank row: A1 must not be empty
    worksheet_write_number(hoja, 0, 1, 0.25, nullptr);
    worksheet_write_number(hoja, 0, 2, 0.5, nullptr);
    fila0 = 1;
  }
  for (int r = 1; r <= kFilas; ++r)
    for (int j = 1; j <= e.Campos(); ++j)
      worksheet_write_number(hoja, static_cast<lxw_row_t>(fila0 + r - 1), static_cast<lxw_col_t>(j - 1),
                             Valor(r, j), nullptr);
  if (e.hoja == DisposicionHoja::UltimaIsoyeta)
    worksheet_write_number(hoja, static_cast<lxw_row_t>(kFilas), 0, 999.5, nullptr);
  workbook_close(libro);
}

}  // namespace

TEST(TodasLasPantallas, GuardanCarganEImportanSuSerie) {
  QTemporaryDir dir;
  for (const EsquemaArchivo& e : Esquemas()) {
    pruebas::PantallaAbierta<Pantalla> p(QString::fromStdString(e.pantalla));
    ASSERT_NE(p.w, nullptr) << e.pantalla;
    auto* g = p.w->findChild<GridIngreso*>();
    ASSERT_NE(g, nullptr) << e.pantalla;
    pruebas::RegistroMensajes mensajes;
    const int campos = e.Campos();
    g->CargarFilas(Filas(campos));
    const QString ruta = dir.filePath(QString::fromStdString(e.pantalla + e.extension));
    {
      pruebas::RespuestasDialogo d({ruta});
      p.Click("bCrear");
    }
    EXPECT_TRUE(QFile::exists(ruta)) << e.pantalla << " " << mensajes.Textos().join("|").toStdString();
    g->IniciarGrid();
    {
      pruebas::RespuestasDialogo d({ruta});
      p.Click("bAccesar");
    }
    EsperarSerie(g, campos, e.pantalla + " carga");

    const QString libro = dir.filePath(QString::fromStdString(e.pantalla + ".xlsx"));
    EscribirLibro(libro, e);
    g->IniciarGrid();
    {
      pruebas::RespuestasDialogo d({libro});
      p.Click("bCargarExcel");
    }
    EsperarSerie(g, campos, e.pantalla + " libro");
    EXPECT_TRUE(mensajes.mensajes.empty()) << e.pantalla << " " << mensajes.Textos().join("|").toStdString();
  }
}

TEST(TodasLasPantallas, UnNanOUnInfinitoSeRechazaNombrandoSuFilaYLaTablaQuedaComoEstaba) {
  QTemporaryDir dir;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (const EsquemaArchivo& e : Esquemas()) {
    pruebas::PantallaAbierta<Pantalla> p(QString::fromStdString(e.pantalla));
    ASSERT_NE(p.w, nullptr) << e.pantalla;
    auto* g = p.w->findChild<GridIngreso*>();
    ASSERT_NE(g, nullptr) << e.pantalla;
    const int campos = e.Campos();
    // The bad value in a data row (row 2, last field) or in the record
    // after the data (row 5 of a file of four data rows and that record).
    const int registros = e.registroFinal == RegistroFinal::Ninguno ? 4 : 5;
    std::vector<std::pair<int, int>> lugares = {{2, campos - 1}, {1, 0}};
    if (e.registroFinal != RegistroFinal::Ninguno) lugares.push_back({5, 0});
    for (const auto& [fila, campo] : lugares) {
      for (float malo : {nan, inf, -inf}) {
        std::string bytes;
        for (int r = 1; r <= registros; ++r)
          for (int j = 0; j < campos; ++j) {
            const float v = (r == fila && j == campo) ? malo : static_cast<float>(r == 5 ? 1990 : Valor(r, j + 1));
            bytes.append(reinterpret_cast<const char*>(&v), 4);  // little-endian on every target here
          }
        const QString ruta = dir.filePath(QString::fromStdString("malo" + e.extension));
        ASSERT_TRUE(pruebas::EscribirBytes(ruta, bytes));
        // The series typed before stays, rows and values.
        g->CargarFilas(Filas(campos));
        pruebas::RegistroMensajes mensajes;
        {
          pruebas::RespuestasDialogo d({ruta});
          p.Click("bAccesar");
        }
        const std::string donde = e.pantalla + " fila " + std::to_string(fila) + " " + std::to_string(malo);
        EXPECT_EQ(mensajes.Textos(),
                  QStringList{QStringLiteral("La fila %1 del archivo %2 tiene un valor que no es un número (NaN o "
                                             "infinito): el archivo no se carga")
                                  .arg(fila)
                                  .arg(ruta)})
            << donde;
        EsperarSerie(g, campos, donde);
      }
    }
  }
}
