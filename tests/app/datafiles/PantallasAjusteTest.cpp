// The file buttons of the distribution-fitting screens, pressed on the real
// windows: a series saved on one screen loads on another of the same kind.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "core/datafiles/ArchivoDatos.h"
#include "app/distributions/AjusteDistribucion.h"
#include "app/grid/GridIngreso.h"
#include "app/pantalla/RegistroPantallas.h"

using namespace pluvi;
using pruebas::Buscar;

namespace {

// Presses the buttons of the fitting windows and checks what a save, a load, a cancelled dialog
// and a refused import leave behind. Ajuste opens a window by name and reads its grid; a
// RespuestasDialogo in scope supplies the dialog's answer and records what was asked, while a
// RegistroMensajes gathers the messages. In the first test the file on disk carries the series,
// since the saving window's scope ends before the other opens.
struct Ajuste : pruebas::PantallaAbierta<AjusteDistribucion> {
  explicit Ajuste(const char* nombre) : PantallaAbierta(QString::fromLatin1(nombre)) {}
  // Starts after the heading row and stops before the last one, the entry row marked [->]: seven
  // values make nine rows, so rows 1 to 7 are read.
  QStringList Columna(int c) const {
    QStringList l;
    for (int r = 1; r < w->Grid()->Rows() - 1; ++r) l << w->Grid()->TextMatrix(r, c);
    return l;
  }
};

// A file that cannot be opened reads as empty, which the caller's size check then catches.
QByteArray Leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(PantallasAjuste, SavedOnNormalLoadsOnGumbel) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("muestra.X");
  pruebas::RegistroMensajes mensajes;
  {
    Ajuste normal("frmDisNormal");
    ASSERT_NE(normal.w, nullptr);
    std::vector<std::vector<QString>> filas = {{"0.1"}, {"12.345678"}, {"98.765432"}, {"1234567.8"},
                                               {"-3.25"}, {"7"}, {"12.3"}};
    normal.w->Grid()->CargarFilas(filas);
    {
      pruebas::RespuestasDialogo d({ruta});
      normal.Click("bCrear");
      ASSERT_EQ(d.peticiones.size(), 1u);
      EXPECT_EQ(d.peticiones[0].titulo, "Ubicar directorio y escribir el nombre archivo a crear");
      EXPECT_EQ(d.peticiones[0].filtro, "Valores de X (*.X *.x)");
    }
    EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  }
  const QByteArray bytes = Leer(ruta);
  // Seven values of four bytes each, with no header: 0.1 as a float is 3DCCCCCD, stored low byte
  // first as CD CC CC 3D.
  ASSERT_EQ(bytes.size(), 28);
  EXPECT_EQ(bytes.left(8).toHex(' ').toUpper(), "CD CC CC 3D E6 87 45 41");

  Ajuste gumbel("frmDisGumbel");
  ASSERT_NE(gumbel.w, nullptr);
  // A calculation first, so that the load has results to clear.
  std::vector<std::vector<QString>> previas = {{"10"}, {"12"}, {"15"}, {"11"}, {"19"}, {"14"}};
  gumbel.w->Grid()->CargarFilas(previas);
  gumbel.Click("bCalcular");
  ASSERT_TRUE(gumbel.w->Estado().calculado) << mensajes.Textos().join("|").toStdString();
  // Removes whatever the calculation reported, so the check after the load covers the load alone.
  mensajes.mensajes.clear();
  {
    pruebas::RespuestasDialogo d({ruta});
    gumbel.Click("bAccesar");
    ASSERT_EQ(d.peticiones.size(), 1u);
    EXPECT_EQ(d.peticiones[0].titulo, "Seleccionar el archivo a cargar");
    EXPECT_EQ(d.peticiones[0].filtro, "Valores X (*.X *.x)");
  }
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  EXPECT_FALSE(gumbel.w->Estado().calculado);
  // The texts come from the stored floats at seven significant digits, with .0 added to whole
  // numbers: 1234567.8 is held as 1234567.75 and shown as 1234568.0.
  EXPECT_EQ(gumbel.Columna(1),
            (QStringList{"0.1", "12.34568", "98.76543", "1234568.0", "-3.25", "7.0", "12.3"}));
  EXPECT_EQ(gumbel.Columna(0), (QStringList{" 1", " 2", " 3", " 4", " 5", " 6", " 7"}));
  EXPECT_EQ(gumbel.w->Grid()->TextMatrix(8, 0), "[->]");
  EXPECT_EQ(gumbel.w->Grid()->Row(), 8);
  EXPECT_EQ(gumbel.w->Grid()->Col(), 1);
  auto* grddis = Buscar<QTableWidget>(gumbel.w, "grddis");
  ASSERT_NE(grddis, nullptr);
  // A table with no rows, a missing item and an empty text all count as cleared results.
  auto* celda = grddis->rowCount() > 0 ? grddis->item(0, 1) : nullptr;
  EXPECT_TRUE(!celda || celda->text().isEmpty());

  // The loaded series calculates.
  gumbel.Click("bCalcular");
  EXPECT_TRUE(gumbel.w->Estado().calculado);
}

TEST(PantallasAjuste, CancelledDialogsOnLogPearson) {
  pruebas::RegistroMensajes mensajes;
  Ajuste p("frmDisLogPearson3");
  ASSERT_NE(p.w, nullptr);
  std::vector<std::vector<QString>> filas = {{"10"}, {"12"}, {"15"}, {"11"}, {"19"}, {"14"}, {"13"}};
  p.w->Grid()->CargarFilas(filas);
  // Without a calculation the flag would be false from the start and could not show that the
  // results survived.
  p.Click("bCalcular");
  ASSERT_TRUE(p.w->Estado().calculado);
  {
    pruebas::RespuestasDialogo d({""});
    p.Click("bAccesar");
  }
  // Cancelling changes nothing: data, results and the calculated flag stay.
  EXPECT_TRUE(p.w->Estado().calculado);
  EXPECT_EQ(p.w->Grid()->NumDatos(), 7);
  {
    pruebas::RespuestasDialogo d({""});
    p.Click("bCargarExcel");
  }
  EXPECT_TRUE(p.w->Estado().calculado);
  EXPECT_EQ(p.w->Grid()->NumDatos(), 7);
  EXPECT_TRUE(mensajes.mensajes.empty());
}

TEST(PantallasAjuste, ImportFromTheXlsFixtureOnGamma3) {
  pruebas::RegistroMensajes mensajes;
  Ajuste p("frmDisGamma3par");
  ASSERT_NE(p.w, nullptr);
  {
    pruebas::RespuestasDialogo d({QStringLiteral(PLUVINORA_TEST_DATA "/serie.xls")});
    p.Click("bCargarExcel");
  }
  // The fixture's text "abc" is no value: the import is refused, naming it.
  EXPECT_EQ(mensajes.Textos(), QStringList{"La celda A4 no contiene un número: abc"});
  // The grid started empty and must stay so: the refusal at A4 leaves no earlier row behind.
  EXPECT_EQ(p.w->Grid()->NumDatos(), 0);
}
