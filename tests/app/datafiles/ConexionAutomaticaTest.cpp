// A screen that hands nothing over: its buttons, its grid and its own
// procedures are found by name.
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "app/datafiles/ArchivosPantalla.h"
#include "app/grid/GridIngreso.h"

using namespace pluvi;

namespace {

// Checks that the file buttons reach a window's own procedures by name alone, and that their
// captions follow the window's name. PantallaPropia logs each procedure in registro as it runs, so
// a test can compare which ones ran and in what order. A save first asks CargarMatrices, which
// answers with permitir; a load runs the other three. Q_INVOKABLE and the moc include at the end
// make these procedures callable by name.
class PantallaPropia : public QWidget {
  Q_OBJECT
 public:
  PantallaPropia() {
    // Set before the grid and the buttons are made: the grid takes objectName() as an argument,
    // and the button captions depend on the window's name.
    setObjectName(QStringLiteral("frmDisLogNormal2"));
    auto* capa = new QVBoxLayout(this);
    auto* zona = new QWidget(this);
    zona->setMinimumSize(500, 400);
    capa->addWidget(zona);
    grid = new GridIngreso(objectName(), zona);
    grid->IniciarGrid();
    CrearBotonesArchivo(this);
  }
  Q_INVOKABLE void InicializarDistri() { registro << QStringLiteral("InicializarDistri"); }
  Q_INVOKABLE void LimpiarGrafico() { registro << QStringLiteral("LimpiarGrafico"); }
  Q_INVOKABLE void LimpiarDatos() { registro << QStringLiteral("LimpiarDatos"); }
  Q_INVOKABLE bool CargarMatrices() {
    registro << QStringLiteral("CargarMatrices");
    return permitir;
  }

  GridIngreso* grid = nullptr;
  QStringList registro;
  bool permitir = true;
};

// ASSERT_NE needs a void function and leaves only this helper, so a missing button fails the test
// but the caller's next lines still run.
void Pulsar(QWidget* w, const char* nombre) {
  auto* b = w->findChild<QPushButton*>(QString::fromLatin1(nombre));
  ASSERT_NE(b, nullptr);
  QTest::mouseClick(b, Qt::LeftButton);
}

}  // namespace

TEST(ConexionAutomatica, TheScreensOwnProceduresRunByName) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("a.X");
  pruebas::RegistroMensajes mensajes;
  PantallaPropia p;
  ConectarArchivosPantalla(&p);
  ConectarArchivosPantalla(&p);  // a second call connects nothing more
  std::vector<std::vector<QString>> filas = {{"1.5"}, {"2"}};
  p.grid->CargarFilas(filas);
  {
    pruebas::RespuestasDialogo d({ruta});
    Pulsar(&p, "bCrear");
  }
  // A single entry also shows that the repeated connection did not run the save twice.
  EXPECT_EQ(p.registro, QStringList{"CargarMatrices"});
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Each value is a little-endian 4-byte float with no header: 1.5 is 3FC00000, stored as 00 00 C0
  // 3F, and 2 is 40000000.
  EXPECT_EQ(f.readAll().toHex(' ').toUpper(), "00 00 C0 3F 00 00 00 40");
  f.close();

  p.registro.clear();
  {
    pruebas::RespuestasDialogo d({ruta});
    Pulsar(&p, "bAccesar");
  }
  EXPECT_EQ(p.registro, (QStringList{"InicializarDistri", "LimpiarGrafico", "LimpiarDatos"}));
  EXPECT_EQ(p.grid->TextMatrix(1, 1), "1.5");
  EXPECT_EQ(p.grid->TextMatrix(2, 1), "2.0");
  EXPECT_TRUE(mensajes.mensajes.empty());

  // A CargarMatrices that refuses stops the save: silently when the grid
  // could be saved (the screen gave its own message), with the save's message
  // when the grid holds more rows than the capacity.
  p.permitir = false;
  {
    pruebas::RespuestasDialogo d({dir.filePath("b.X")});
    Pulsar(&p, "bCrear");
  }
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_FALSE(QFile::exists(dir.filePath("b.X")));
  // permitir is still false here, so only the row count differs from the silent refusal above.
  std::vector<std::vector<QString>> muchas(1501, std::vector<QString>{QStringLiteral("1")});
  p.grid->CargarFilas(muchas);
  {
    pruebas::RespuestasDialogo d({dir.filePath("b.X")});
    Pulsar(&p, "bCrear");
  }
  EXPECT_EQ(mensajes.Textos(),
            QStringList{QStringLiteral("Error desconocido al salvar el archivo ") + dir.filePath("b.X")});
  EXPECT_FALSE(QFile::exists(dir.filePath("b.X")));
}

TEST(ConexionAutomatica, ButtonsCarryTheScreensCaptionsAndTooltips) {
  struct Caso {
    const char* pantalla;
    const char* excel;
  } casos[] = {{"frmDisNormal", "&Excel"}, {"frmAutoregresivo", "Cargar &Excel"},
               {"frmDyckPeschkeImax", "Excel"}, {"frmPenman", "&Excel"}};
  for (const auto& c : casos) {
    QWidget ventana;
    ventana.setObjectName(QString::fromLatin1(c.pantalla));
    // The buttons go into a nameless child frame, so the caption has to come from the window above
    // it, not from the parent passed in.
    auto* marco = new QWidget(&ventana);
    const BotonesArchivo b = CrearBotonesArchivo(marco);
    EXPECT_EQ(b.bCrear->objectName(), "bCrear");
    EXPECT_EQ(b.bCrear->text(), "&Crear");
    EXPECT_EQ(b.bCrear->toolTip(), "Crear archivo");
    EXPECT_EQ(b.bAccesar->text(), "&Accesar");
    EXPECT_EQ(b.bAccesar->toolTip(), "Cargar archivo");
    EXPECT_EQ(b.bCargarExcel->objectName(), "bCargarExcel");
    EXPECT_EQ(b.bCargarExcel->text(), QString::fromLatin1(c.excel)) << c.pantalla;
    EXPECT_EQ(b.bCargarExcel->toolTip(), "Cargar archivo desde Excel");
  }
}

#include "ConexionAutomaticaTest.moc"
