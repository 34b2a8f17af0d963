// The file buttons of the parameter and frequency screens on the real windows.
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "core/datafiles/ArchivoDatos.h"
#include "app/grid/GridIngreso.h"
#include "app/pantalla/RegistroPantallas.h"
#include "app/statistics/frmDistriFre.h"
#include "app/statistics/frmParEstAgru.h"
#include "app/statistics/frmParamEsta.h"

using namespace pluvi;
using pruebas::Buscar;

namespace {

// Saves a short series, empties the grid, loads the series back and then tries to save too many
// rows, once for each of three windows. The steps of a run share one grid and one message list, so
// their order matters: the list must still be empty when the oversized save adds its message.
template <class W>
struct Abierta : pruebas::PantallaAbierta<W> {
  using pruebas::PantallaAbierta<W>::w;
  explicit Abierta(const char* nombre) : pruebas::PantallaAbierta<W>(QString::fromLatin1(nombre)) {}
};

// A failed ASSERT returns from this function only, so the remaining screens still run; the screen
// name added to the checks tells which one failed.
template <class W>
void GuardarYCargar(const char* pantalla) {
  QTemporaryDir dir;
  pruebas::RegistroMensajes mensajes;
  Abierta<W> p(pantalla);
  ASSERT_NE(p.w, nullptr) << pantalla;
  // The last value has more digits than single precision keeps: 98.765432 comes back as 98.76543.
  std::vector<std::vector<QString>> filas = {{"1.1"}, {"2.25"}, {"98.765432"}};
  p.w->Grid()->CargarFilas(filas);
  const QString ruta = dir.filePath("serie.X");
  {
    pruebas::RespuestasDialogo d({ruta});
    p.Click("bCrear");
  }
  EXPECT_TRUE(mensajes.mensajes.empty()) << pantalla;
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pantalla;
  // Three records of 4 bytes, with no room for a header.
  EXPECT_EQ(f.size(), 12) << pantalla;
  f.close();
  // Emptied so that the three rows found later can come only from the file.
  p.w->Grid()->IniciarGrid();
  {
    pruebas::RespuestasDialogo d({ruta});
    p.Click("bAccesar");
  }
  EXPECT_TRUE(mensajes.mensajes.empty()) << pantalla;
  GridIngreso* g = p.w->Grid();
  ASSERT_EQ(g->NumDatos(), 3) << pantalla;
  EXPECT_EQ(g->TextMatrix(1, 1), "1.1") << pantalla;
  EXPECT_EQ(g->TextMatrix(3, 1), "98.76543") << pantalla;
  EXPECT_EQ(g->TextMatrix(4, 0), "[->]") << pantalla;

  // One row past the capacity: the save's message alone, and no file.
  std::vector<std::vector<QString>> muchas(1501, std::vector<QString>{QStringLiteral("1")});
  // 1501 rows where 1500 is the most the save takes.
  g->CargarFilas(muchas);
  const QString otra = dir.filePath("otra.X");
  {
    pruebas::RespuestasDialogo d({otra});
    p.Click("bCrear");
  }
  EXPECT_EQ(mensajes.Textos(), QStringList{QStringLiteral("Error desconocido al salvar el archivo ") + otra})
      << pantalla;
  // The path is new, so its absence shows that the refused save left no empty or partial file
  // behind.
  EXPECT_FALSE(QFile::exists(otra)) << pantalla;
}

}  // namespace

TEST(PantallasParametros, SaveAndLoadOnTheThreeScreens) {
  GuardarYCargar<frmParamEsta>("frmParamEsta");
  GuardarYCargar<frmParEstAgru>("frmParEstAgru");
  GuardarYCargar<frmDistriFre>("frmDistriFre");
}
