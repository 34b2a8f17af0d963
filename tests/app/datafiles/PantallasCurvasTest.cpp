// The file buttons of the flow-duration and seasonal-variation screens, as a
// user presses them on the real windows.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include "Ayudantes.h"
#include "core/datafiles/ArchivoDatos.h"
#include "app/pantalla/RegistroPantallas.h"
#include "app/statistics/frmCurvaDuracion.h"
#include "app/statistics/frmVariacionEsta.h"

using namespace pluvi;
using pruebas::Buscar;

namespace {

// Drives the flow-duration and seasonal-variation windows through their buttons and checks what
// reaches the grid, the message list and the disk. A test opens a window by name, fills its grid
// or writes a file of four-byte records, prepares the path the file dialog will answer with, and
// clicks. The dialog answer must exist before the click and lasts only for its own block. The
// message recorder lasts for the whole test, so its list keeps growing until it is cleared.
template <class W>
struct Abierta : pruebas::PantallaAbierta<W> {
  using pruebas::PantallaAbierta<W>::w;
  explicit Abierta(const char* nombre) : pruebas::PantallaAbierta<W>(QString::fromLatin1(nombre)) {}
  void Llenar(const std::vector<QString>& valores) {
    std::vector<std::vector<QString>> filas;
    for (const auto& v : valores) filas.push_back({v});
    // The bare w compiles only through the using-declaration above, because names from a base that
    // depends on W are not looked up by themselves.
    w->Grid()->CargarFilas(filas);
  }
};

// The explicit size keeps zero bytes inside the records, where a plain C string would end.
// QByteArray copies the data, so the result outlives b. The series must be one that
// CodificarRegistros accepts, as its result is dereferenced at once.
QByteArray Simples(const std::vector<double>& v) {
  auto b = CodificarRegistros(v, TipoRegistro::Valor);
  return QByteArray(b->data(), static_cast<qsizetype>(b->size()));
}

// A file that cannot be opened reads as an empty array, just like a file of no bytes.
QByteArray Leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERT leaves only this helper, not the test that called it. The QFile destructor flushes
// and closes, so the bytes are on disk when the call returns.
void Escribir(const QString& ruta, const QByteArray& b) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(b);
}

}  // namespace

TEST(PantallasCurvas, FlowDurationLoadsThreeThousandFlowsAndClearsItsResults) {
  QTemporaryDir dir;
  pruebas::RegistroMensajes mensajes;
  Abierta<frmCurvaDuracion> p("frmCurvaDuracion");
  p.Llenar({"4.2", "3.8", "5.1", "6.0"});
  p.Click("bCalcular");
  ASSERT_TRUE(p.w->Estado().calculado);
  auto* grddis = Buscar<QTableWidget>(p.w, "grddis");
  ASSERT_NE(grddis, nullptr);
  // A filled result cell is required first; otherwise finding it empty after the load would prove
  // nothing.
  auto* primera = grddis->item(0, 1);
  ASSERT_TRUE(primera && !primera->text().isEmpty());

  const QString ruta = dir.filePath("caudales.CD");
  std::vector<double> q;
  // Flows run from 1.0 to 49.0 in steps of 0.5, which single precision holds exactly, so the later
  // byte comparison is not upset by rounding.
  for (int i = 0; i < 3000; ++i) q.push_back(1 + (i % 97) * 0.5);
  Escribir(ruta, Simples(q));
  QElapsedTimer reloj;
  // Started after the file is written, so the limit of three seconds covers the dialog and the
  // load alone.
  reloj.start();
  {
    pruebas::RespuestasDialogo d({ruta});
    p.Click("bAccesar");
    ASSERT_EQ(d.peticiones.size(), 1u);
    EXPECT_EQ(d.peticiones[0].filtro, "Valores de caudales Q (*.CD *.cd)");
  }
  EXPECT_LT(reloj.elapsed(), 3000);
  EXPECT_TRUE(mensajes.mensajes.empty());
  GridIngreso* g = p.w->Grid();
  // Heading row 0, 3000 flows in rows 1 to 3000, and the open entry row 3001.
  ASSERT_EQ(g->Rows(), 3002);
  EXPECT_EQ(g->TextMatrix(1, 1), "1.0");
  EXPECT_EQ(g->TextMatrix(2, 1), "1.5");
  EXPECT_EQ(g->TextMatrix(3000, 1), "45.5");  // i = 2999: 2999 mod 97 = 89, 1 + 89 / 2
  EXPECT_EQ(g->TextMatrix(3001, 0), "[->]");
  EXPECT_EQ(g->Row(), 3001);
  EXPECT_EQ(g->Col(), 1);
  EXPECT_FALSE(p.w->Estado().calculado);
  auto* despues = grddis->item(0, 1);
  // A missing item and an item without text both count as cleared.
  EXPECT_TRUE(!despues || despues->text().isEmpty());

  // The loaded series calculates, and saves back to the same bytes.
  p.Click("bCalcular");
  EXPECT_TRUE(p.w->Estado().calculado);
  EXPECT_TRUE(mensajes.mensajes.empty());
  const QString copia = dir.filePath("copia.cd");
  {
    pruebas::RespuestasDialogo d({copia});
    p.Click("bCrear");
  }
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(Leer(copia), Leer(ruta));

  // One flow past the capacity: the save fails and keeps the file.
  std::vector<QString> muchos(3001, QStringLiteral("2"));
  p.Llenar(muchos);
  {
    pruebas::RespuestasDialogo d({copia});
    p.Click("bCrear");
  }
  EXPECT_EQ(mensajes.Textos(), QStringList{QStringLiteral("Error desconocido al salvar el archivo ") + copia});
  // The copy already held the 3000 flows, so equal bytes show that the failed save did not
  // truncate it.
  EXPECT_EQ(Leer(copia), Leer(ruta));
}

TEST(PantallasCurvas, FlowDurationImportsAWorkbook) {
  QTemporaryDir dir;
  pruebas::RegistroMensajes mensajes;
  Abierta<frmCurvaDuracion> p("frmCurvaDuracion");
  const QString libro = dir.filePath("caudales.xlsx");
  lxw_workbook* w = workbook_new(libro.toUtf8().constData());
  lxw_worksheet* h = workbook_add_worksheet(w, nullptr);
  // Sheet rows count from 0 and there is no heading: 10, 9.75, 9.5, 9.25 and 9 land in grid rows 1
  // to 5.
  for (int r = 0; r < 5; ++r) worksheet_write_number(h, static_cast<lxw_row_t>(r), 0, 10 - r * 0.25, nullptr);
  // Closing is what writes the workbook to disk, so it must come before the import.
  ASSERT_EQ(workbook_close(w), LXW_NO_ERROR);
  {
    pruebas::RespuestasDialogo d({libro});
    p.Click("bCargarExcel");
  }
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(p.w->Grid()->NumDatos(), 5);
  EXPECT_EQ(p.w->Grid()->TextMatrix(1, 1), "10.0");
  EXPECT_EQ(p.w->Grid()->TextMatrix(5, 1), "9.0");
  EXPECT_EQ(p.w->Grid()->TextMatrix(6, 0), "[->]");
}

TEST(PantallasCurvas, SeasonalSaveGoesOnAfterTheIncompleteYearsMessage) {
  QTemporaryDir dir;
  pruebas::RegistroMensajes mensajes;
  Abierta<frmVariacionEsta> p("frmVariacionEsta");
  std::vector<QString> treinta;
  // Thirty months make two years and six months over, which triggers the message.
  for (int i = 1; i <= 30; ++i) treinta.push_back(QString::fromStdString(std::to_string(i)));
  p.Llenar(treinta);
  const QString ruta = dir.filePath("meses.VE");
  {
    pruebas::RespuestasDialogo d({ruta});
    p.Click("bCrear");
    ASSERT_EQ(d.peticiones.size(), 1u);
    EXPECT_EQ(d.peticiones[0].filtro, "Valores mensuales de X (*.VE *.ve)");
  }
  EXPECT_EQ(mensajes.Textos(), QStringList{QString::fromUtf8("Ingresar los datos de años completos")});
  // 30 records of 4 bytes: the message did not stop or shorten the save.
  EXPECT_EQ(Leer(ruta).size(), 120);
  mensajes.mensajes.clear();

  // 24 records load as two years of months.
  std::vector<double> v;
  for (int i = 1; i <= 24; ++i) v.push_back(i * 1.5);
  // Replaces the 120 bytes just saved with 96.
  Escribir(ruta, Simples(v));
  {
    pruebas::RespuestasDialogo d({ruta});
    p.Click("bAccesar");
  }
  EXPECT_TRUE(mensajes.mensajes.empty());
  GridIngreso* g = p.w->Grid();
  ASSERT_EQ(g->NumDatos(), 24);
  EXPECT_EQ(g->TextMatrix(1, 0), "Ene");
  EXPECT_EQ(g->TextMatrix(12, 0), "Dic");
  // Month names start again at row 13, the first month of the second year.
  EXPECT_EQ(g->TextMatrix(13, 0), "Ene");
  EXPECT_EQ(g->TextMatrix(24, 1), "36.0");
  p.Click("bCalcular");
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  EXPECT_TRUE(p.w->Estado().calculado);
}
