// The three data-file procedures driven through a screen window that carries
// the real data-entry grid of the named screen and the three buttons.
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "Ayudantes.h"
#include "app/datafiles/ArchivosPantalla.h"
#include "app/grid/GridIngreso.h"
#include "app/plataforma/LectorXls.h"

using namespace pluvi;

namespace {

// A grid screen reduced to what the file buttons use: its grid, its three
// buttons and a log of the screen procedures they run.
class VentanaArchivos : public QWidget {
 public:
  explicit VentanaArchivos(const QString& pantalla) {
    setObjectName(pantalla);
    auto* capa = new QVBoxLayout(this);
    auto* zona = new QWidget(this);
    zona->setMinimumSize(600, 500);
    capa->addWidget(zona);
    grid = new GridIngreso(pantalla, zona);
    grid->IniciarGrid();
    auto b = CrearBotonesArchivo(this);
    capa->addWidget(b.bCrear);
    capa->addWidget(b.bAccesar);
    capa->addWidget(b.bCargarExcel);
    enlace.pantalla = this;
    enlace.grid = grid;
    for (const char* p : {"InicializarDistri", "LimpiarGrafico", "LimpiarDatos", "InicializarParam",
                          "InciarCoefiLineal", "OcultarGrid", "LimpiarOtros", "LimpiarCalculado"})
      enlace.procedimientos[QString::fromLatin1(p)] = [this, p] { registro << QString::fromLatin1(p); };
    enlace.procedimientos[QStringLiteral("IniciarGrid")] = [this] {
      registro << QStringLiteral("IniciarGrid");
      grid->IniciarGrid();
    };
    enlace.fijarNumDatos = [this](int n) { numDatos.push_back(n); };
    ConectarArchivos(enlace);
  }

  QStringList Columna(int c = 1) const {
    QStringList l;
    for (int r = 1; r < grid->Rows() - 1; ++r) l << grid->TextMatrix(r, c);
    return l;
  }
  QStringList Etiquetas() const {
    QStringList l;
    for (int r = 1; r < grid->Rows() - 1; ++r) l << grid->TextMatrix(r, 0);
    return l;
  }
  void Llenar(const QStringList& valores) {
    std::vector<std::vector<QString>> filas;
    for (const auto& v : valores) filas.push_back({v});
    grid->CargarFilas(filas);
  }
  void Pulsar(const char* boton) {
    auto* b = findChild<QPushButton*>(QString::fromLatin1(boton));
    ASSERT_NE(b, nullptr) << boton;
    QTest::mouseClick(b, Qt::LeftButton);
  }

  GridIngreso* grid = nullptr;
  EnlaceArchivos enlace;
  QStringList registro;
  std::vector<int> numDatos;
};

// Answers the file dialogs and notes, in the screen's log, when each was shown.
class Dialogos {
 public:
  Dialogos(VentanaArchivos& v, QStringList nombres) : nombres_(std::move(nombres)) {
    FijarManejadorDialogos([this, &v](const PeticionArchivo& p) {
      peticiones.push_back(p);
      v.registro << QStringLiteral("<dialogo>");
      return nombres_.isEmpty() ? QString() : nombres_.takeFirst();
    });
  }
  ~Dialogos() { FijarManejadorDialogos({}); }
  std::vector<PeticionArchivo> peticiones;

 private:
  QStringList nombres_;
};

QByteArray Leer(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

void Escribir(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

QByteArray Simples(const std::vector<double>& v) {
  auto b = CodificarRegistros(v, TipoRegistro::Valor);
  return b ? QByteArray(b->data(), static_cast<qsizetype>(b->size())) : QByteArray();
}

QString U(const char* s) { return QString::fromUtf8(s); }

QString Error(const char* tipo, const QString& ruta) {
  return QString::fromUtf8(tipo) + ruta;
}

// A workbook of tests/data.
QString Datos(const char* archivo) { return QStringLiteral(PLUVINORA_TEST_DATA "/") + QString::fromLatin1(archivo); }

// A workbook whose first worksheet holds column A as given (nullptr = empty).
void LibroXlsx(const QString& ruta, const std::vector<std::optional<double>>& numeros,
               const std::vector<std::pair<int, std::string>>& textos = {}) {
  lxw_workbook* libro = workbook_new(ruta.toUtf8().constData());
  ASSERT_NE(libro, nullptr);
  lxw_worksheet* hoja = workbook_add_worksheet(libro, nullptr);
  for (std::size_t i = 0; i < numeros.size(); ++i)
    if (numeros[i]) worksheet_write_number(hoja, static_cast<lxw_row_t>(i), 0, *numeros[i], nullptr);
  for (const auto& [fila, texto] : textos)
    worksheet_write_string(hoja, static_cast<lxw_row_t>(fila), 0, texto.c_str(), nullptr);
  ASSERT_EQ(workbook_close(libro), LXW_NO_ERROR);
}

// A workbook whose worksheet part holds the rows as written (as a script or
// a damaged file may hold them).
void LibroXml(const QString& ruta, const std::string& filas) {
  const std::vector<std::pair<std::string, std::string>> partes = {
      {"[Content_Types].xml", "<Types/>"},
      {"xl/workbook.xml", R"(<workbook><sheets><sheet name="H" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
      {"xl/_rels/workbook.xml.rels",
       R"(<Relationships><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)"},
      {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + filas + "</sheetData></worksheet>"}};
  int err = 0;
  zip_t* z = zip_open(ruta.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  for (const auto& [nombre, texto] : partes) {
    zip_source_t* f = zip_source_buffer(z, texto.data(), texto.size(), 0);
    ASSERT_NE(f, nullptr);
    ASSERT_GE(zip_file_add(z, nombre.c_str(), f, 0), 0);
  }
  ASSERT_EQ(zip_close(z), 0);  // (the buffers are read here, while `partes` lives)
}

}  // namespace

TEST(ArchivosPantalla, SavedOnNormalLoadsOnGumbel) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("serie.X");
  pruebas::RegistroMensajes mensajes;

  VentanaArchivos normal("frmDisNormal");
  normal.Llenar({"0.1", "12.345678", "98.765432", "1234567.8", "-3.25", "7"});
  {
    Dialogos d(normal, {ruta});
    normal.Pulsar("bCrear");
    ASSERT_EQ(d.peticiones.size(), 1u);
    EXPECT_EQ(d.peticiones[0].tipo, TipoDialogo::Guardar);
    EXPECT_EQ(d.peticiones[0].titulo, "Ubicar directorio y escribir el nombre archivo a crear");
    EXPECT_EQ(d.peticiones[0].filtro, "Valores de X (*.X *.x)");
  }
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  const QByteArray bytes = Leer(ruta);
  ASSERT_EQ(bytes.size(), 24);
  EXPECT_EQ(bytes.left(8).toHex(' ').toUpper(), "CD CC CC 3D E6 87 45 41");
  EXPECT_EQ(QString::fromStdString(ArchivoActual()), ruta);
  EXPECT_TRUE(normal.registro == QStringList{"<dialogo>"}) << normal.registro.join(",").toStdString();

  VentanaArchivos gumbel("frmDisGumbel");
  gumbel.Llenar({"5", "6"});
  {
    Dialogos d(gumbel, {ruta});
    gumbel.Pulsar("bAccesar");
    ASSERT_EQ(d.peticiones.size(), 1u);
    EXPECT_EQ(d.peticiones[0].tipo, TipoDialogo::Abrir);
    EXPECT_EQ(d.peticiones[0].titulo, "Seleccionar el archivo a cargar");
    EXPECT_EQ(d.peticiones[0].filtro, "Valores X (*.X *.x)");
  }
  EXPECT_TRUE(mensajes.mensajes.empty());
  // The screen is cleared only once the file has been read.
  EXPECT_EQ(gumbel.registro, (QStringList{"<dialogo>", "InicializarDistri", "LimpiarGrafico", "LimpiarDatos",
                                          "IniciarGrid"}));
  EXPECT_EQ(gumbel.Columna(), (QStringList{"0.1", "12.34568", "98.76543", "1234568.0", "-3.25", "7.0"}));
  EXPECT_EQ(gumbel.Etiquetas(), (QStringList{" 1", " 2", " 3", " 4", " 5", " 6"}));
  EXPECT_EQ(gumbel.grid->TextMatrix(7, 0), "[->]");
  EXPECT_EQ(gumbel.grid->Row(), 7);
  EXPECT_EQ(gumbel.grid->Col(), 1);
  EXPECT_EQ(gumbel.numDatos, (std::vector<int>{0, 6}));
  EXPECT_EQ(RegistrosLeidos(), 6);
  EXPECT_EQ(Leer(ruta), bytes);  // loading never writes
}

TEST(ArchivosPantalla, CancellingChangesNothing) {
  pruebas::RegistroMensajes mensajes;
  VentanaArchivos v("frmDisLogPearson3");
  v.Llenar({"1", "2", "3"});
  ArchivoActual() = "anterior";
  {
    Dialogos d(v, {""});
    v.Pulsar("bAccesar");
  }
  // No clearing runs: grid, series and results stay as they were.
  EXPECT_EQ(v.registro, (QStringList{"<dialogo>"}));
  EXPECT_EQ(v.Columna(), (QStringList{"1", "2", "3"}));
  EXPECT_EQ(v.grid->NumDatos(), 3);
  v.registro.clear();
  {
    Dialogos d(v, {""});
    v.Pulsar("bCargarExcel");
    ASSERT_EQ(d.peticiones.size(), 1u);
    EXPECT_EQ(d.peticiones[0].filtro,
              "Libros de Excel (*.xls *.XLS *.xlsx *.XLSX);;Archivos de Excel 97-2003 (*.xls *.XLS);;"
              "Archivos de Excel 07-2010 (*.xlsx *.XLSX)");
    // Both kinds of workbook, in either case, show under the first filter,
    // matched as the file dialog matches its patterns.
    const QString primero = d.peticiones[0].filtro.section(QStringLiteral(";;"), 0, 0);
    const QStringList patrones = primero.section('(', 1).chopped(1).split(' ');
    for (const char* nombre : {"lluvia.xls", "lluvia.xlsx", "LLUVIA.XLS", "LLUVIA.XLSX"}) {
      bool visto = false;
      for (const QString& pat : patrones)
        visto = visto || QRegularExpression(QRegularExpression::wildcardToRegularExpression(pat))
                             .match(QString::fromLatin1(nombre))
                             .hasMatch();
      EXPECT_TRUE(visto) << nombre;
    }
  }
  EXPECT_EQ(v.registro, (QStringList{"<dialogo>"}));
  EXPECT_EQ(v.Columna(), (QStringList{"1", "2", "3"}));
  EXPECT_EQ(v.grid->NumDatos(), 3);
  v.registro.clear();
  {
    Dialogos d(v, {""});
    v.Pulsar("bCrear");
  }
  EXPECT_EQ(v.registro, QStringList{"<dialogo>"});
  EXPECT_EQ(ArchivoActual(), "anterior");
  EXPECT_TRUE(mensajes.mensajes.empty());
}

TEST(ArchivosPantalla, FlowDurationLoadsThreeThousandFlows) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("caudales.CD");
  std::vector<double> q;
  for (int i = 1; i <= 3000; ++i) q.push_back(i * 0.25);
  Escribir(ruta, Simples(q));
  pruebas::RegistroMensajes mensajes;
  VentanaArchivos v("frmCurvaDuracion");
  QElapsedTimer reloj;
  reloj.start();
  {
    Dialogos d(v, {ruta});
    v.Pulsar("bAccesar");
    EXPECT_EQ(d.peticiones.at(0).filtro, "Valores de caudales Q (*.CD *.cd)");
  }
  EXPECT_LT(reloj.elapsed(), 3000);
  EXPECT_TRUE(mensajes.mensajes.empty());
  ASSERT_EQ(v.grid->Rows(), 3002);
  EXPECT_EQ(v.grid->TextMatrix(1, 1), "0.25");
  EXPECT_EQ(v.grid->TextMatrix(3000, 1), "750.0");
  EXPECT_EQ(v.grid->TextMatrix(3000, 0), " 3000");
  EXPECT_EQ(v.grid->TextMatrix(3001, 0), "[->]");
  EXPECT_EQ(v.numDatos.back(), 3000);

  // The whole grid saves back to the same bytes; one row more fails.
  const QString copia = dir.filePath("copia.CD");
  {
    Dialogos d(v, {copia});
    v.Pulsar("bCrear");
  }
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(Leer(copia), Leer(ruta));
  std::vector<std::vector<QString>> filas(3001, std::vector<QString>{QStringLiteral("1")});
  v.grid->CargarFilas(filas);
  {
    Dialogos d(v, {copia});
    v.Pulsar("bCrear");
  }
  EXPECT_EQ(mensajes.Textos(), QStringList{Error("Error desconocido al salvar el archivo ", copia)});
  EXPECT_EQ(Leer(copia), Leer(ruta));
}

TEST(ArchivosPantalla, AFailedSaveKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("viejo.X");
  const QByteArray viejo = Simples({1, 2, 3, 4, 5});
  VentanaArchivos v("frmDisNormal");

  struct Caso {
    const char* nombre;
    QStringList valores;
    bool soloLectura;
  } casos[] = {
      {"valor fuera del rango simple", {"1", "1e39", "3"}, false},
      {"archivo de solo lectura", {"1", "2"}, true},
  };
  for (const auto& c : casos) {
    Escribir(ruta, viejo);
    QFile::setPermissions(ruta, c.soloLectura ? QFile::ReadOwner : (QFile::ReadOwner | QFile::WriteOwner));
    v.Llenar(c.valores);
    pruebas::RegistroMensajes mensajes;
    {
      Dialogos d(v, {ruta});
      v.Pulsar("bCrear");
    }
    EXPECT_EQ(mensajes.Textos(), QStringList{Error("Error desconocido al salvar el archivo ", ruta)}) << c.nombre;
    EXPECT_EQ(mensajes.mensajes.at(0).titulo, "Pluvinora");
    EXPECT_EQ(Leer(ruta), viejo) << c.nombre;
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
  }

  // Saving a shorter series over a longer file leaves exactly the new records;
  // an empty grid leaves an empty file.
  pruebas::RegistroMensajes mensajes;
  v.Llenar({"0.5", "abc"});
  {
    Dialogos d(v, {ruta});
    v.Pulsar("bCrear");
  }
  EXPECT_EQ(Leer(ruta), Simples({0.5, 0}));
  v.grid->IniciarGrid();
  {
    Dialogos d(v, {ruta});
    v.Pulsar("bCrear");
  }
  EXPECT_TRUE(QFile::exists(ruta));
  EXPECT_EQ(Leer(ruta).size(), 0);
  EXPECT_TRUE(mensajes.mensajes.empty());
}

TEST(ArchivosPantalla, LoadFailuresAndShortFiles) {
  QTemporaryDir dir;
  pruebas::RegistroMensajes mensajes;
  VentanaArchivos v("frmDisGamma3par");

  // A missing file is not created.
  const QString falta = dir.filePath("falta.X");
  v.Llenar({"1"});
  {
    Dialogos d(v, {falta});
    v.Pulsar("bAccesar");
  }
  EXPECT_EQ(mensajes.Textos(), QStringList{Error("Error desconocido al abrir el archivo ", falta)});
  EXPECT_FALSE(QFile::exists(falta));
  EXPECT_EQ(v.Columna(), QStringList{"1"});  // a file that cannot be read changes nothing
  mensajes.mensajes.clear();

  // Too many records for the 16-bit row count, let alone for the screen:
  // refused naming its capacity.
  const QString largo = dir.filePath("largo.X");
  Escribir(largo, QByteArray(32766 * 4, '\0'));
  {
    Dialogos d(v, {largo});
    v.Pulsar("bAccesar");
  }
  EXPECT_EQ(mensajes.Textos(),
            QStringList{U("El archivo tiene 32766 datos. Para el cálculo se admiten como máximo 1500 datos")});
  EXPECT_EQ(v.Columna(), QStringList{"1"});
  mensajes.mensajes.clear();

  // Ten bytes (two records and half of a third) and three bytes (not one
  // record) are cut: refused naming the file, and the grid keeps its data.
  const QString diez = dir.filePath("diez.X");
  Escribir(diez, Simples({0.1, 12.345678}) + QByteArray("\x01\x02", 2));
  {
    Dialogos d(v, {diez});
    v.Pulsar("bAccesar");
  }
  const QString corto = dir.filePath("corto.X");
  Escribir(corto, QByteArray("abc"));
  {
    Dialogos d(v, {corto});
    v.Pulsar("bAccesar");
  }
  EXPECT_EQ(mensajes.Textos(),
            (QStringList{QStringLiteral("El archivo %1 está cortado o dañado: sus 10 bytes no son registros enteros "
                                        "de 4 bytes (sobran 2), y el archivo no se carga")
                             .arg(diez),
                         QStringLiteral("El archivo %1 está cortado o dañado: sus 3 bytes no son registros enteros "
                                        "de 4 bytes (sobran 3), y el archivo no se carga")
                             .arg(corto)}));
  EXPECT_EQ(v.Columna(), QStringList{"1"});
  mensajes.mensajes.clear();
  // The two whole records load as they are.
  Escribir(diez, Simples({0.1, 12.345678}));
  {
    Dialogos d(v, {diez});
    v.Pulsar("bAccesar");
  }
  EXPECT_EQ(v.Columna(), (QStringList{"0.1", "12.34568"}));
  EXPECT_TRUE(mensajes.mensajes.empty());
}

TEST(ArchivosPantalla, SeasonalFileLoadsWithMonthLabels) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("meses.VE");
  std::vector<double> v24;
  for (int i = 1; i <= 24; ++i) v24.push_back(i);
  Escribir(ruta, Simples(v24));
  VentanaArchivos v("frmVariacionEsta");
  {
    Dialogos d(v, {ruta});
    v.Pulsar("bAccesar");
    EXPECT_EQ(d.peticiones.at(0).filtro, "Valores mensuales de X (*.VE *.ve)");
  }
  const QStringList meses = {"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                             "Jul", "Ago", "Set", "Oct", "Nov", "Dic"};
  EXPECT_EQ(v.Etiquetas(), meses + meses);
  EXPECT_EQ(v.grid->TextMatrix(24, 1), "24.0");
}

TEST(ArchivosPantalla, ImportFromAnXlsxWorkbook) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("libro.xlsx");
  LibroXlsx(ruta, {2, -0.5, 1.0 / 3.0, std::nullopt, 1e6}, {{3, "312.5"}});
  pruebas::RegistroMensajes mensajes;
  VentanaArchivos v("frmParamEsta");
  v.Llenar({"8", "9"});
  {
    Dialogos d(v, {ruta});
    v.Pulsar("bCargarExcel");
    EXPECT_EQ(d.peticiones.at(0).titulo, "Seleccionar el archivo a cargar");
  }
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  // The screen is cleared once the sheet has been read and checked.
  EXPECT_EQ(v.registro, (QStringList{"<dialogo>", "InicializarParam", "InciarCoefiLineal", "OcultarGrid",
                                     "IniciarGrid"}));
  // A text that is one number comes through the mask.
  EXPECT_EQ(v.Columna(), (QStringList{"2.0", "-0.5", "0.33333333", "312.5", "1000000.0"}));
  EXPECT_EQ(v.Etiquetas(), (QStringList{" 1", " 2", " 3", " 4", " 5"}));
  EXPECT_EQ(v.grid->TextMatrix(6, 0), "[->]");
  EXPECT_EQ(v.grid->Row(), 6);
  EXPECT_EQ(v.grid->Col(), 1);
  EXPECT_EQ(RegistrosLeidos(), 5);
  ASSERT_FALSE(v.numDatos.empty());
  EXPECT_EQ(v.numDatos.back(), 5);
}

TEST(ArchivosPantalla, ImportRefusesAnEmptyCellOrAGapNamingTheFirstEmptyCell) {
  // Pairs P, A: an empty cell beside a value is no 0, an empty row is no end
  // of the data, a text of blanks is empty too; rows of nothing below the
  // data end it.
  QTemporaryDir dir;
  using Fila = std::vector<std::optional<double>>;
  const auto no = std::nullopt;
  struct Caso {
    std::vector<Fila> filas;
    std::vector<std::pair<std::pair<int, int>, std::string>> textos;
    const char* mensaje;
  } casos[] = {
      {{{1.5, 10}, {2.5, 20}, {3.5, no}, {4.5, 40}}, {}, "La celda B3 está vacía"},
      {{{1.5, 10}, {2.5, 20}, {3.5, 30}, {no, no}, {5.5, 50}}, {}, "La celda A4 está vacía"},
      {{{1.5, 10}, {no, 20}}, {}, "La celda A2 está vacía"},
      {{{1.5, 10}, {2.5, no}}, {{{1, 1}, " "}}, "La celda B2 está vacía"},
      {{{no, no}, {2.5, 20}}, {}, "La celda A1 está vacía"},
  };
  for (const auto& c : casos) {
    const QString ruta = dir.filePath("hueco.xlsx");
    {
      lxw_workbook* w = workbook_new(ruta.toUtf8().constData());
      lxw_worksheet* h = workbook_add_worksheet(w, nullptr);
      for (std::size_t r = 0; r < c.filas.size(); ++r)
        for (std::size_t k = 0; k < c.filas[r].size(); ++k)
          if (c.filas[r][k])
            worksheet_write_number(h, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(k), *c.filas[r][k], nullptr);
      for (const auto& [celda, texto] : c.textos)
        worksheet_write_string(h, static_cast<lxw_row_t>(celda.first), static_cast<lxw_col_t>(celda.second),
                               texto.c_str(), nullptr);
      ASSERT_EQ(workbook_close(w), LXW_NO_ERROR);
    }
    pruebas::RegistroMensajes mensajes;
    VentanaArchivos v("frmThiessen");
    std::vector<std::vector<QString>> antes = {{"8", "80"}, {"9", "90"}};
    v.grid->CargarFilas(antes);
    RegistrosLeidos() = 77;
    {
      Dialogos d(v, {ruta});
      v.Pulsar("bCargarExcel");
    }
    EXPECT_EQ(mensajes.Textos(), QStringList{QString::fromUtf8(c.mensaje)});
    // Nothing is cleared and nothing written to the grid.
    EXPECT_EQ(v.registro, QStringList{"<dialogo>"}) << c.mensaje;
    EXPECT_EQ(v.Columna(1), (QStringList{"8", "9"}));
    EXPECT_EQ(v.Columna(2), (QStringList{"80", "90"}));
    EXPECT_TRUE(v.numDatos.empty());
    EXPECT_EQ(RegistrosLeidos(), 77);
  }
  // Empty rows below the data, and columns past the scheme's, end nothing.
  const QString ruta = dir.filePath("bien.xlsx");
  {
    lxw_workbook* w = workbook_new(ruta.toUtf8().constData());
    lxw_worksheet* h = workbook_add_worksheet(w, nullptr);
    for (int r = 0; r < 3; ++r) {
      worksheet_write_number(h, static_cast<lxw_row_t>(r), 0, r + 1, nullptr);
      worksheet_write_number(h, static_cast<lxw_row_t>(r), 1, 10 * (r + 1), nullptr);
    }
    worksheet_write_string(h, 6, 2, "nota", nullptr);
    worksheet_write_string(h, 8, 0, " ", nullptr);
    ASSERT_EQ(workbook_close(w), LXW_NO_ERROR);
  }
  pruebas::RegistroMensajes mensajes;
  VentanaArchivos v("frmThiessen");
  {
    Dialogos d(v, {ruta});
    v.Pulsar("bCargarExcel");
  }
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
  EXPECT_EQ(v.Columna(1), (QStringList{"1.0", "2.0", "3.0"}));
  EXPECT_EQ(v.Columna(2), (QStringList{"10.0", "20.0", "30.0"}));
}

TEST(ArchivosPantalla, ImportRefusesATextCellNamingIt) {
  QTemporaryDir dir;
  struct Caso {
    std::vector<std::optional<double>> numeros;
    std::vector<std::pair<int, std::string>> textos;
    const char* mensaje;
  } casos[] = {
      {{std::nullopt, 245, 310}, {{0, "Año"}}, "La celda A1 no contiene un número: Año"},
      {{245, std::nullopt, 310}, {{1, "312,5"}}, "La celda A2 no contiene un número: 312,5"},
      {{245, 310, std::nullopt}, {{2, "1.234,5"}}, "La celda A3 no contiene un número: 1.234,5"},
  };
  for (const auto& c : casos) {
    const QString ruta = dir.filePath("titulo.xlsx");
    LibroXlsx(ruta, c.numeros, c.textos);
    pruebas::RegistroMensajes mensajes;
    VentanaArchivos v("frmDisGumbel");
    v.Llenar({"8", "9"});
    RegistrosLeidos() = 77;
    {
      Dialogos d(v, {ruta});
      v.Pulsar("bCargarExcel");
    }
    EXPECT_EQ(mensajes.Textos(), QStringList{QString::fromUtf8(c.mensaje)});
    // Nothing is cleared and nothing written to the grid.
    EXPECT_EQ(v.registro, QStringList{"<dialogo>"});
    EXPECT_EQ(v.Columna(), (QStringList{"8", "9"}));
    EXPECT_TRUE(v.numDatos.empty());
    EXPECT_EQ(RegistrosLeidos(), 77);
  }
}

TEST(ArchivosPantalla, ImportFromTheCommittedXlsFixture) {
  // The fixture's fourth row holds the text "abc": the import is refused.
  pruebas::RegistroMensajes mensajes;
  VentanaArchivos v("frmDistriFre");
  std::vector<std::pair<int, CeldaHoja>> guardadas;
  v.enlace.guardarCelda = [&](int f, int c, const CeldaHoja& celda) {
    if (c == 1) guardadas.emplace_back(f, celda);
  };
  const QString ruta = QStringLiteral(PLUVINORA_TEST_DATA "/serie.xls");
  v.Llenar({"5"});
  {
    Dialogos d(v, {ruta});
    CargarDesdeExcel(v.enlace);
  }
  EXPECT_EQ(mensajes.Textos(), QStringList{"La celda A4 no contiene un número: abc"});
  EXPECT_EQ(v.registro, (QStringList{"<dialogo>"}));
  EXPECT_EQ(v.Columna(), (QStringList{"5"}));
  EXPECT_TRUE(guardadas.empty());
}

namespace {
// 102.5, 105.0, ..., 175.0 as the grid shows them.
QStringList Serie30() {
  QStringList s;
  for (int i = 1; i <= 30; ++i) s << QString::number(100 + 2.5 * i, 'f', 1);
  return s;
}
}  // namespace

TEST(ArchivosPantalla, ImportFromXlsFormulasWithTheirResultsAndNumbersWithAUnit) {
  // Four values, then =A1*1.1 .. =A4*1.1 with their results stored: eight
  // values. Numbers shown with a unit ("mm/día", "m3/s", "msnm", ...) are
  // numbers.
  const struct {
    const char* archivo;
    QStringList columna;
  } casos[] = {
      {"formulas_con_valor.xls",
       {"112.5", "95.0", "87.5", "90.0", "123.75", "104.5", "96.25", "99.0"}},
      {"unidades.xls", {"12.5", "3.25", "144.5842", "7.75", "60.0", "2650.0", "1.5", "0.3", "-12.34"}},
      // A1:A10 =IF(C1="";"";C1) with C1:C5 only, as LibreOffice and Gnumeric
      // save it (tests/data/generar_formulas_vacias.py): the empty results
      // end the series.
      {"libreoffice_vacias_debajo.xls", {"1.5", "3.0", "4.5", "6.0", "7.5"}},
      {"gnumeric_vacias_debajo.xls", {"1.5", "3.0", "4.5", "6.0", "7.5"}},
      {"gnumeric95_vacias_debajo.xls", {"1.5", "3.0", "4.5", "6.0", "7.5"}},
      // Their .xlsx twins (Gnumeric's empty results are shared strings of
      // no text), and the formula filled down to A1600 over 30 values, or
      // 30 values and a single space in A1600, past the 1500 rows of the
      // screen, as .xls and .xlsx.
      {"libreoffice_vacias_debajo.xlsx", {"1.5", "3.0", "4.5", "6.0", "7.5"}},
      {"gnumeric_vacias_debajo.xlsx", {"1.5", "3.0", "4.5", "6.0", "7.5"}},
      {"libreoffice_vacias_1600.xls", Serie30()},
      {"libreoffice_vacias_1600.xlsx", Serie30()},
      {"gnumeric_vacias_1600.xls", Serie30()},
      {"gnumeric_vacias_1600.xlsx", Serie30()},
      {"libreoffice_blanco_1600.xls", Serie30()},
      {"libreoffice_blanco_1600.xlsx", Serie30()},
      {"gnumeric_blanco_1600.xls", Serie30()},
      {"gnumeric_blanco_1600.xlsx", Serie30()},
      // The first sheet beside a second one with cells at A1 and IP20000; a
      // styled cell at IV65536; a shared string of blanks at A5000.
      {"hoja2_grande.xls", {"1.0", "2.0", "3.0", "4.0", "5.0"}},
      {"celda_estilo_iv65536.xls", {"1.0", "2.0", "3.0", "4.0", "5.0"}},
      {"blancos_a5000.xls", {"1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0", "10.0"}},
  };
  for (const auto& c : casos) {
    pruebas::RegistroMensajes mensajes;
    VentanaArchivos v("frmParamEsta");
    v.Llenar({"8", "9"});
    {
      Dialogos d(v, {Datos(c.archivo)});
      v.Pulsar("bCargarExcel");
    }
    EXPECT_TRUE(mensajes.mensajes.empty()) << c.archivo << " " << mensajes.Textos().join("|").toStdString();
    EXPECT_EQ(v.Columna(), c.columna) << c.archivo;
    EXPECT_EQ(RegistrosLeidos(), c.columna.size()) << c.archivo;
  }
}

TEST(ArchivosPantalla, ADamagedXlsOrAFailingReaderIsRefusedSayingWhyAndTheProgramGoesOn) {
  QTemporaryDir dir;
  pruebas::RegistroMensajes mensajes;
  VentanaArchivos v("frmDistriFre");
  const QString fixture = QStringLiteral(PLUVINORA_TEST_DATA "/serie.xls");
  // The fixture with two bytes changed (a DIFAT entry past the end of the
  // file, a sheet declaring 1.4 billion rows): its container cannot be followed.
  QByteArray d = Leer(fixture);
  ASSERT_GT(d.size(), 0x74A);
  d[0x74A] = 0x00;
  d[0x1F3] = static_cast<char>(0xFB);
  const QString danado = dir.filePath("danado.xls");
  Escribir(danado, d);
  // The grid as any failed import leaves it (the screen's steps before the
  // dialog have run), for comparison.
  const QString texto = dir.filePath("texto.xls");
  Escribir(texto, "no soy un libro");
  v.Llenar({"1", "2", "3"});
  {
    Dialogos dl(v, {texto});
    v.Pulsar("bCargarExcel");
  }
  const QStringList tras = v.Columna();
  const int filas = v.grid->Rows();
  mensajes.mensajes.clear();

  v.Llenar({"1", "2", "3"});
  {
    Dialogos dl(v, {danado});
    v.Pulsar("bCargarExcel");
  }
  EXPECT_EQ(mensajes.Textos(),
            QStringList{QString::fromUtf8("El libro está dañado: su contenedor no se puede recorrer hasta el libro que guarda")});
  EXPECT_EQ(v.Columna(), tras);
  EXPECT_EQ(v.grid->Rows(), filas);
  mensajes.mensajes.clear();

  // A reader process that crashes, or runs past its time, ends alone: the
  // same message, and this program goes on.
  FijarProgramaLectorXls(PLUVINORA_LECTOR_PRUEBA);
  for (const char* nombre : {"choque.xls", "torrente.xls"}) {
    const QString ruta = dir.filePath(QString::fromLatin1(nombre));
    Escribir(ruta, Leer(fixture));
    v.Llenar({"1", "2", "3"});
    {
      Dialogos dl(v, {ruta});
      v.Pulsar("bCargarExcel");
    }
    EXPECT_EQ(mensajes.Textos(), QStringList{QString::fromUtf8("El libro está dañado: su lectura se detuvo antes de terminar")})
        << nombre;
    EXPECT_EQ(v.Columna(), tras) << nombre;
    mensajes.mensajes.clear();
  }
  FijarProgramaLectorXls({});
  // The next workbook reads as usual, through this program as its reader.
  {
    Dialogos dl(v, {fixture});
    v.Pulsar("bCargarExcel");
  }
  // The whole sheet came through: its text cell is refused by name.
  EXPECT_EQ(mensajes.Textos(), QStringList{"La celda A4 no contiene un número: abc"});
}

TEST(ArchivosPantalla, ImportStopsAtTheCapacity) {
  QTemporaryDir dir;
  pruebas::RegistroMensajes mensajes;
  VentanaArchivos v("frmDisNormal");
  std::vector<std::optional<double>> filas(1500, 1.5);
  const QString justo = dir.filePath("justo.xlsx");
  LibroXlsx(justo, filas);
  {
    Dialogos d(v, {justo});
    v.Pulsar("bCargarExcel");
  }
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(v.grid->NumDatos(), 1500);

  filas.push_back(2.5);
  const QString largo = dir.filePath("largo.xlsx");
  LibroXlsx(largo, filas);
  {
    Dialogos d(v, {largo});
    v.Pulsar("bCargarExcel");
  }
  EXPECT_EQ(mensajes.Textos(), QStringList{U("La primera hoja del libro tiene datos más allá de la fila 1500. "
                                             "Esta pantalla admite como máximo 1500 filas de la hoja")});
  EXPECT_EQ(v.grid->NumDatos(), 1500);  // a refused sheet leaves the grid as it was
  mensajes.mensajes.clear();

  // A sheet with nothing in column A: refused with a message, the grid
  // stays; a file that is no workbook: the open message.
  const QString vacio = dir.filePath("vacio.xlsx");
  LibroXlsx(vacio, {});
  {
    Dialogos d(v, {vacio});
    v.Pulsar("bCargarExcel");
  }
  EXPECT_EQ(mensajes.Textos(), QStringList{QString::fromUtf8("La primera hoja del libro no tiene datos en la columna A")});
  EXPECT_EQ(v.grid->NumDatos(), 1500);
  mensajes.mensajes.clear();
  const QString texto = dir.filePath("texto.xlsx");
  Escribir(texto, "no soy un libro");
  {
    Dialogos d(v, {texto});
    v.Pulsar("bCargarExcel");
  }
  EXPECT_EQ(mensajes.Textos(), QStringList{Error("Error desconocido al abrir el archivo ", texto)});
}

namespace {

// A screen window with the boxes that trailing records and special rows fill.
class VentanaConCajas : public VentanaArchivos {
 public:
  explicit VentanaConCajas(const QString& pantalla) : VentanaArchivos(pantalla) {
    for (const char* n : {"txtanno", "txtTdato", "txtUltimaIsoyeta", "txtho", "txtvo", "txtNgen"}) {
      auto* c = new QLineEdit(this);
      c->setObjectName(QString::fromLatin1(n));
      layout()->addWidget(c);
    }
  }
  QString Caja(const char* n) const { return findChild<QLineEdit*>(QString::fromLatin1(n))->text(); }
  void PonerCaja(const char* n, const QString& t) { findChild<QLineEdit*>(QString::fromLatin1(n))->setText(t); }
};

}  // namespace

TEST(ArchivosPantalla, StartYearTravelsInTheTrailingRecord) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("caudales.Q");
  pruebas::RegistroMensajes mensajes;
  VentanaConCajas gumbel("frmQmaxGumbel");
  gumbel.Llenar({"100.5", "80", "120"});
  gumbel.PonerCaja("txtanno", "1990");
  {
    Dialogos d(gumbel, {ruta});
    gumbel.Pulsar("bCrear");
    EXPECT_EQ(d.peticiones.at(0).filtro, "Valores de Q (*.Q *.q)");
  }
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(Leer(ruta).toHex(' ').toUpper(), "00 00 C9 42 00 00 A0 42 00 00 F0 42 00 C0 F8 44");

  VentanaConCajas nash("frmQmaxNash");
  nash.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&nash));
  {
    Dialogos d(nash, {ruta});
    nash.Pulsar("bAccesar");
  }
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(nash.Columna(), (QStringList{"100.5", "80.0", "120.0"}));
  EXPECT_EQ(nash.Etiquetas(), (QStringList{" 1990", " 1991", " 1992"}));
  EXPECT_EQ(nash.Caja("txtanno"), " 1990");
  EXPECT_EQ(nash.grid->TextMatrix(4, 0), "[->]");
  EXPECT_EQ(RegistrosLeidos(), 4);
  EXPECT_EQ(nash.numDatos.back(), 3);
  EXPECT_EQ(QApplication::focusWidget(), nash.findChild<QLineEdit*>("txtTdato"));

  // A half saves the even neighbour; a year past 16 bits fails the save.
  gumbel.PonerCaja("txtanno", "2.5");
  {
    Dialogos d(gumbel, {ruta});
    gumbel.Pulsar("bCrear");
  }
  EXPECT_EQ(Leer(ruta).right(4), Simples({2}));
  const QByteArray antes = Leer(ruta);
  gumbel.PonerCaja("txtanno", "40000");
  {
    Dialogos d(gumbel, {ruta});
    gumbel.Pulsar("bCrear");
  }
  EXPECT_EQ(mensajes.Textos(), QStringList{Error("Error desconocido al salvar el archivo ", ruta)});
  EXPECT_EQ(Leer(ruta), antes);
  mensajes.mensajes.clear();

  // A worksheet: the year in A1, the flows below; labels without the blank.
  const QString libro = dir.filePath("nash.xlsx");
  LibroXlsx(libro, {1990, 100.5, 80, 120});
  {
    Dialogos d(nash, {libro});
    nash.Pulsar("bCargarExcel");
  }
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(nash.Etiquetas(), (QStringList{"1990", "1991", "1992"}));
  EXPECT_EQ(nash.Columna(), (QStringList{"100.5", "80.0", "120.0"}));
  EXPECT_EQ(nash.Caja("txtanno"), " 1990");
  EXPECT_EQ(RegistrosLeidos(), 4);
  const QString titulo = dir.filePath("titulo.xlsx");
  LibroXlsx(titulo, {std::nullopt, 100.5}, {{0, "Año"}});
  {
    Dialogos d(nash, {titulo});
    nash.Pulsar("bCargarExcel");
  }
  // A1 is the start year: a heading there is named as in a data cell.
  EXPECT_EQ(mensajes.Textos(), QStringList{QString::fromUtf8("La celda A1 no contiene un número: Año")});
  EXPECT_EQ(nash.grid->NumDatos(), 3);
}

TEST(ArchivosPantalla, IsohyetAndGaugingTrailingRecords) {
  QTemporaryDir dir;
  pruebas::RegistroMensajes mensajes;
  VentanaConCajas iso("frmIsoyeta");
  iso.Llenar({});
  std::vector<std::vector<QString>> pares = {{"10", "1.5"}, {"20", "2.5"}, {"30", "3.5"}};
  iso.grid->CargarFilas(pares);
  iso.PonerCaja("txtUltimaIsoyeta", "150");
  const QString ia = dir.filePath("iso.IA");
  {
    Dialogos d(iso, {ia});
    iso.Pulsar("bCrear");
  }
  const QByteArray bytes = Leer(ia);
  EXPECT_EQ(bytes.size(), 32);
  EXPECT_EQ(bytes.right(8), Simples({150, 0}));
  iso.PonerCaja("txtUltimaIsoyeta", "");
  {
    Dialogos d(iso, {ia});
    iso.Pulsar("bAccesar");
  }
  EXPECT_EQ(iso.grid->NumDatos(), 3);
  EXPECT_EQ(iso.Caja("txtUltimaIsoyeta"), "150");
  EXPECT_EQ(iso.grid->Row(), 4);

  VentanaConCajas aforo("frmAforoCorren");
  std::vector<std::vector<QString>> tramos = {{"1", "0.5", "0.1"}, {"2", "0.75", "0.2"}};
  aforo.grid->CargarFilas(tramos);
  aforo.PonerCaja("txtho", "0.5");
  aforo.PonerCaja("txtvo", "0.2");
  const QString lhv = dir.filePath("aforo.LHV");
  {
    Dialogos d(aforo, {lhv});
    aforo.Pulsar("bCrear");
  }
  EXPECT_EQ(Leer(lhv).size(), 36);
  EXPECT_EQ(Leer(lhv).right(12), [] {
    auto b = CodificarRegistros({0, 0.5, 0.2}, TipoRegistro::Trio);
    return QByteArray(b->data(), static_cast<qsizetype>(b->size()));
  }());
  aforo.PonerCaja("txtho", "");
  {
    Dialogos d(aforo, {lhv});
    aforo.Pulsar("bAccesar");
  }
  EXPECT_EQ(aforo.grid->NumDatos(), 2);
  EXPECT_EQ(aforo.Caja("txtho"), "0.5");
  EXPECT_EQ(aforo.Caja("txtvo"), "0.2");
  // Whole bank values show no point left hanging: "0" and "3", not "0." and
  // "3.", and saving them again writes the same bytes.
  aforo.PonerCaja("txtho", "0");
  aforo.PonerCaja("txtvo", "3");
  {
    Dialogos d(aforo, {lhv});
    aforo.Pulsar("bCrear");
  }
  const QByteArray entero = Leer(lhv);
  aforo.PonerCaja("txtho", "");
  aforo.PonerCaja("txtvo", "");
  {
    Dialogos d(aforo, {lhv});
    aforo.Pulsar("bAccesar");
  }
  EXPECT_EQ(aforo.Caja("txtho"), "0");
  EXPECT_EQ(aforo.Caja("txtvo"), "3");
  {
    Dialogos d(aforo, {lhv});
    aforo.Pulsar("bCrear");
  }
  EXPECT_EQ(Leer(lhv), entero);

  // Gauging worksheet: a label in A1, the bank values in B1 and C1.
  const QString libro = dir.filePath("aforo.xlsx");
  {
    lxw_workbook* w = workbook_new(libro.toUtf8().constData());
    lxw_worksheet* h = workbook_add_worksheet(w, nullptr);
    worksheet_write_string(h, 0, 0, "margen", nullptr);
    worksheet_write_number(h, 0, 1, 0.5, nullptr);
    worksheet_write_number(h, 0, 2, 0.2, nullptr);
    for (int r = 1; r <= 3; ++r)
      for (int c = 0; c < 3; ++c) worksheet_write_number(h, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), r + c, nullptr);
    ASSERT_EQ(workbook_close(w), LXW_NO_ERROR);
  }
  {
    Dialogos d(aforo, {libro});
    aforo.Pulsar("bCargarExcel");
  }
  EXPECT_EQ(aforo.grid->NumDatos(), 3);
  EXPECT_EQ(aforo.Caja("txtho"), " .5");
  EXPECT_EQ(aforo.Caja("txtvo"), " .2");
  EXPECT_EQ(aforo.grid->TextMatrix(1, 1), "1.0");
  EXPECT_EQ(aforo.grid->Row(), 4);
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
}

TEST(ArchivosPantalla, MonthlyTemperaturesConvertOnImport) {
  QTemporaryDir dir;
  pruebas::RegistroMensajes mensajes;
  VentanaArchivos v("frmThornthwaite");
  const QString libro = dir.filePath("temperaturas.xlsx");
  LibroXlsx(libro, {18.25, 7, 12.3456});
  {
    Dialogos d(v, {libro});
    v.Pulsar("bCargarExcel");
  }
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(v.Columna(), (QStringList{"18.25", "7.0", "12.3456"}));
  EXPECT_EQ(v.Etiquetas(), (QStringList{"Ene", "Feb", "Mar"}));
  EXPECT_EQ(v.registro.back(), "LimpiarCalculado");

  // A saved file shows through "0.0#".
  const QString tm = dir.filePath("t.TM");
  Escribir(tm, Simples({18.25, 7, 12.3456}));
  {
    Dialogos d(v, {tm});
    v.Pulsar("bAccesar");
  }
  EXPECT_EQ(v.Columna(), (QStringList{"18.25", "7.0", "12.35"}));

  // A text in column A is refused naming its cell; thirteen rows pass the
  // capacity. Either way the grid stays as it was.
  const QString texto = dir.filePath("texto.xlsx");
  LibroXlsx(texto, {18, std::nullopt}, {{1, "abc"}});
  const QString trece = dir.filePath("trece.xlsx");
  LibroXlsx(trece, std::vector<std::optional<double>>(13, 10.0));
  const QString esperados[] = {QStringLiteral("La celda A2 no contiene un número: abc"),
                               U("La primera hoja del libro tiene datos más allá de la fila 12. Esta "
                                 "pantalla admite como máximo 12 filas de la hoja")};
  int i = 0;
  for (const QString& malo : {texto, trece}) {
    mensajes.mensajes.clear();
    {
      Dialogos d(v, {malo});
      v.Pulsar("bCargarExcel");
    }
    EXPECT_EQ(mensajes.Textos(), QStringList{esperados[i++]});
    EXPECT_EQ(v.grid->NumDatos(), 3);
  }
}

// A data file loads up to the screen's capacity, the most its save writes;
// one record more, or the most the grid could show, is refused naming the
// capacity and the grid stays as it was. With a trailing record (the start
// year of ".Q") the capacity counts the data rows alone.
TEST(ArchivosPantalla, AFileLoadsUpToTheScreensCapacity) {
  QTemporaryDir dir;
  pruebas::RegistroMensajes mensajes;
  VentanaArchivos v("frmDisNormal");
  const QString justo = dir.filePath("justo.X");
  Escribir(justo, QByteArray(1500 * 4, '\0'));
  {
    Dialogos d(v, {justo});
    v.Pulsar("bAccesar");
  }
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(v.grid->NumDatos(), 1500);
  EXPECT_EQ(v.grid->TextMatrix(1500, 1), "0.0");
  for (int registros : {1501, 32765}) {
    const QString ruta = dir.filePath(QString::number(registros) + ".X");
    Escribir(ruta, QByteArray(registros * 4, '\0'));
    mensajes.mensajes.clear();
    {
      Dialogos d(v, {ruta});
      v.Pulsar("bAccesar");
    }
    EXPECT_EQ(mensajes.Textos(), QStringList{U("El archivo tiene ") + QString::number(registros) +
                                             U(" datos. Para el cálculo se admiten como máximo 1500 datos")});
    EXPECT_EQ(v.grid->NumDatos(), 1500);
  }

  VentanaArchivos g("frmQmaxGumbel");
  for (int datos : {1500, 1501}) {
    std::vector<double> q(static_cast<std::size_t>(datos), 100.0);
    q.push_back(1950);  // the start year
    const QString ruta = dir.filePath(QString::number(datos) + ".Q");
    Escribir(ruta, Simples(q));
    mensajes.mensajes.clear();
    {
      Dialogos d(g, {ruta});
      g.Pulsar("bAccesar");
    }
    if (datos == 1500) {
      EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join("|").toStdString();
    } else {
      EXPECT_EQ(mensajes.Textos(),
                QStringList{U("El archivo tiene 1501 datos. Para el cálculo se admiten como máximo 1500 datos")});
    }
    EXPECT_EQ(g.grid->NumDatos(), 1500);
  }
}

TEST(ArchivosPantalla, ImportRefusesWhatIsNoValueTheUserWroteAndKeepsTheGrid) {
  // Each workbook is refused naming the cell (or saying why the sheet gives
  // nothing); the grid, the screen's series and its counters stay as they were.
  QTemporaryDir dir;
  auto libxlsxwriter = [&](const char* nombre, const std::function<void(lxw_workbook*, lxw_worksheet*)>& escribir) {
    const QString ruta = dir.filePath(QString::fromLatin1(nombre));
    lxw_workbook* w = workbook_new(ruta.toUtf8().constData());
    lxw_worksheet* h = workbook_add_worksheet(w, nullptr);
    escribir(w, h);
    EXPECT_EQ(workbook_close(w), LXW_NO_ERROR);
    return ruta;
  };
  auto xml = [&](const char* nombre, const std::string& filas) {
    const QString ruta = dir.filePath(QString::fromLatin1(nombre));
    LibroXml(ruta, filas);
    return ruta;
  };
  const char* kFormula =
      "La celda A2 tiene una fórmula cuyo valor no se ha calculado: abra el libro en un programa de hojas de "
      "cálculo y guárdelo antes de cargarlo";
  const char* kFormulaA1 =
      "La celda A1 tiene una fórmula cuyo valor no se ha calculado: abra el libro en un programa de hojas de "
      "cálculo y guárdelo antes de cargarlo";
  const struct {
    QString ruta;
    const char* mensaje;
  } casos[] = {
      // Formulas written by a script, which leaves their values to the
      // spreadsheet application: a column of them, and one among numbers.
      {libxlsxwriter("formulas.xlsx",
                     [](lxw_workbook*, lxw_worksheet* h) {
                       for (int r = 0; r < 4; ++r)
                         worksheet_write_formula(h, static_cast<lxw_row_t>(r), 0, "=10*2", nullptr);
                     }),
       kFormulaA1},
      {xml("formula.xlsx", R"(<row r="1"><c r="A1"><v>3</v></c></row><row r="2"><c r="A2"><f>A1*2</f></c></row>)"
                           R"(<row r="3"><c r="A3"><v>4</v></c></row>)"),
       kFormula},
      // A date in .xlsx and in .xls.
      {libxlsxwriter("fecha.xlsx",
                     [](lxw_workbook* w, lxw_worksheet* h) {
                       lxw_format* f = workbook_add_format(w);
                       format_set_num_format(f, "d/m/yyyy");
                       lxw_datetime marzo = {2021, 3, 1, 0, 0, 0};
                       worksheet_write_number(h, 0, 0, 10, nullptr);
                       worksheet_write_datetime(h, 1, 0, &marzo, f);
                       worksheet_write_number(h, 2, 0, 30, nullptr);
                     }),
       "La celda A2 contiene una fecha u hora, no un número"},
      {QStringLiteral(PLUVINORA_TEST_DATA "/fechas.xls"), "La celda A2 contiene una fecha u hora, no un número"},
      // A number past the range of a double, stored as a number and as a text.
      {xml("rango.xlsx", R"(<row r="1"><c r="A1"><v>3</v></c></row><row r="2"><c r="A2"><v>1e400</v></c></row>)"),
       "La celda A2 contiene un número fuera de rango: 1e400"},
      {libxlsxwriter("rango_texto.xlsx",
                     [](lxw_workbook*, lxw_worksheet* h) {
                       worksheet_write_number(h, 0, 0, 3, nullptr);
                       worksheet_write_string(h, 1, 0, std::string(400, '9').c_str(), nullptr);
                     }),
       nullptr},
      // No data: an empty sheet, a single value in row 5000 (past the 1500
      // rows this screen holds), in .xlsx and in .xls.
      {libxlsxwriter("vacia.xlsx", [](lxw_workbook*, lxw_worksheet*) {}),
       "La primera hoja del libro no tiene datos en la columna A"},
      {QStringLiteral(PLUVINORA_TEST_DATA "/vacia.xls"), "La primera hoja del libro no tiene datos en la columna A"},
      {libxlsxwriter("fila5000.xlsx", [](lxw_workbook*, lxw_worksheet* h) { worksheet_write_number(h, 4999, 0, 7, nullptr); }),
       "La primera hoja del libro no tiene datos en las filas 1 a 1500, las que admite esta pantalla: su primer "
       "dato está en la celda A5000"},
      {QStringLiteral(PLUVINORA_TEST_DATA "/fila5000.xls"),
       "La primera hoja del libro no tiene datos en las filas 1 a 1500, las que admite esta pantalla: su primer "
       "dato está en la celda A5000"},
      // Damaged sheets: a column past the last one, a cell given twice.
      {xml("columna.xlsx", R"(<row r="1"><c r="A1"><v>3</v></c></row><row r="2"><c r="ZZZZZZ2"><v>4</v></c></row>)"),
       "El libro está dañado: la referencia de celda ZZZZZZ2 no existe en una hoja"},
      {xml("dos_veces.xlsx", R"(<row r="1"><c r="A1"><v>3</v></c><c r="A1"><v>5</v></c></row>)"),
       "El libro está dañado: la celda A1 está dos veces o fuera de orden"},
      // .xls cells that are no value (tests/data/generar_celdas_xls.py): formulas
      // as a script stores them, with no result; a formula whose result is a
      // text, a truth value or an error; TRUE written as such; a heading in
      // an Excel 5.0 workbook's code page.
      {Datos("formulas_sin_valor.xls"),
       "La celda A5 tiene una fórmula cuyo valor no se ha calculado: abra el libro en un programa de hojas de "
       "cálculo y guárdelo antes de cargarlo"},
      {Datos("formula_texto.xls"), "La celda A2 no contiene un número: abc"},
      {Datos("formula_verdad.xls"), "La celda A2 no contiene un número: VERDADERO"},
      {Datos("formula_error.xls"), "La celda A2 no contiene un número: #N/A"},
      {Datos("verdad_error.xls"), "La celda A2 no contiene un número: VERDADERO"},
      {Datos("biff5.xls"), "La celda A1 no contiene un número: Año"},
      // An empty formula result inside the data is a gap, as LibreOffice and
      // Gnumeric save it.
      {Datos("libreoffice_vacia_dentro.xls"), "La celda A2 está vacía"},
      {Datos("gnumeric_vacia_dentro.xls"), "La celda A2 está vacía"},
      {Datos("libreoffice_vacia_dentro.xlsx"), "La celda A2 está vacía"},
      {Datos("gnumeric_vacia_dentro.xlsx"), "La celda A2 está vacía"},
      // A one-letter text of an Excel 5.0/95 workbook in a code page whose
      // converter holds its last character back, whole.
      {Datos("pagina_1258.xls"), "La celda A3 no contiene un número: ư"},
      {Datos("pagina_1255.xls"), "La celda A3 no contiene un número: ג"},
      // A built-in locale date format with no code in the workbook.
      {Datos("fechas_locales.xls"), "La celda A1 contiene una fecha u hora, no un número"},
      // .xls workbooks this program cannot read, saying why.
      {Datos("cifrado.xls"),
       "El libro está protegido con una contraseña: ábralo en un programa de hojas de cálculo, quítele la "
       "contraseña y guárdelo antes de cargarlo"},
      {Datos("excel4.xls"),
       "El libro es de una versión de Excel anterior a la 5.0, que este programa no lee: ábralo en un programa "
       "de hojas de cálculo y guárdelo como libro de Excel 97-2003 o posterior antes de cargarlo"},
      {Datos("dos_veces.xls"), "El libro está dañado: la celda A2 está dos veces"},
      {Datos("columna_fuera.xls"), "El libro está dañado: la celda IW1 está fuera de las 256 columnas de una hoja"},
  };
  for (const auto& c : casos) {
    pruebas::RegistroMensajes mensajes;
    VentanaArchivos v("frmDisGumbel");
    v.Llenar({"8", "9"});
    RegistrosLeidos() = 77;
    {
      Dialogos d(v, {c.ruta});
      v.Pulsar("bCargarExcel");
    }
    const QString esperado =
        c.mensaje ? QString::fromUtf8(c.mensaje)
                  : QString::fromUtf8("La celda A2 contiene un número fuera de rango: ") + QString(60, '9') +
                        QString::fromUtf8("…");
    EXPECT_EQ(mensajes.Textos(), QStringList{esperado}) << c.ruta.toStdString();
    EXPECT_EQ(v.registro, QStringList{"<dialogo>"}) << c.ruta.toStdString();
    EXPECT_EQ(v.Columna(), (QStringList{"8", "9"})) << c.ruta.toStdString();
    EXPECT_TRUE(v.numDatos.empty());
    EXPECT_EQ(RegistrosLeidos(), 77);
  }
}

TEST(ArchivosPantalla, SpecialCellsAreRefusedNamingThemToo) {
  // The start year in A1: a date there is named; a year and no flows is no
  // series.
  QTemporaryDir dir;
  const QString fecha = dir.filePath("anno_fecha.xlsx");
  {
    lxw_workbook* w = workbook_new(fecha.toUtf8().constData());
    lxw_worksheet* h = workbook_add_worksheet(w, nullptr);
    lxw_format* f = workbook_add_format(w);
    format_set_num_format(f, "yyyy");
    lxw_datetime anno = {1990, 1, 1, 0, 0, 0};
    worksheet_write_datetime(h, 0, 0, &anno, f);
    worksheet_write_number(h, 1, 0, 100, nullptr);
    ASSERT_EQ(workbook_close(w), LXW_NO_ERROR);
  }
  const QString solo = dir.filePath("solo_anno.xlsx");
  LibroXlsx(solo, {1990});
  const struct {
    QString ruta;
    const char* mensaje;
  } casos[] = {{fecha, "La celda A1 contiene una fecha u hora, no un número"},
               {solo, "La primera hoja del libro no tiene datos de la serie: solo los de la fila 1"}};
  for (const auto& c : casos) {
    pruebas::RegistroMensajes mensajes;
    VentanaConCajas nash("frmQmaxNash");
    nash.Llenar({"8", "9"});
    nash.PonerCaja("txtanno", " 1950");
    {
      Dialogos d(nash, {c.ruta});
      nash.Pulsar("bCargarExcel");
    }
    EXPECT_EQ(mensajes.Textos(), QStringList{QString::fromUtf8(c.mensaje)});
    EXPECT_EQ(nash.Columna(), (QStringList{"8", "9"}));
    EXPECT_EQ(nash.Caja("txtanno"), " 1950");
    EXPECT_EQ(nash.registro, QStringList{"<dialogo>"});
  }
}
