#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <utility>

#include "core/datafiles/HojaCalculo.h"
#include "core/datafiles/LectorXml.h"

using namespace pluvi;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

fs::path Temporal(const std::string& nombre) {
  auto dir = fs::temp_directory_path() / "pluvi_hojas";
  fs::create_directories(dir);
  return dir / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                nombre);
}

// A zip holding the given parts, stored as given.
void EscribirZip(const fs::path& ruta, const std::vector<std::pair<std::string, std::string>>& partes) {
  fs::remove(ruta);
  int err = 0;
  zip_t* z = zip_open(ruta.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  for (const auto& [nombre, texto] : partes) {
    auto* copia = static_cast<char*>(malloc(texto.size() ? texto.size() : 1));
    memcpy(copia, texto.data(), texto.size());
    zip_source_t* s = zip_source_buffer(z, copia, texto.size(), 1);
    ASSERT_NE(s, nullptr);
    ASSERT_GE(zip_file_add(z, nombre.c_str(), s, ZIP_FL_ENC_UTF_8), 0);
  }
  ASSERT_EQ(zip_close(z), 0);
}

const char* kTipos =
    R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)";

std::string Rels(const std::string& cuerpo) {
  return R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)" +
         cuerpo + "</Relationships>";
}

OpcionesHoja Opciones(std::size_t filas, std::size_t columnas = 4) {
  OpcionesHoja o;
  o.maximoFilas = filas;
  o.columnas = columnas;
  o.lectorXls = PLUVINORA_LECTOR_PRUEBA;  // the .xls reader process
  return o;
}

}  // namespace

TEST(LectorXml, ElementsAttributesTextAndEntities) {
  LectorXml x(R"(<?xml version="1.0"?><!DOCTYPE a [<!ENTITY e "boom">]><!-- c --><x:a k='1 &amp; 2' y:b="&#x41;&#66;"><t>&lt;p&gt; &quot;q&quot;</t><e/><![CDATA[<raw>]]></x:a>)");
  using E = LectorXml::Evento;
  ASSERT_EQ(x.Siguiente(), E::Inicio);
  EXPECT_EQ(x.Nombre(), "a");
  EXPECT_EQ(x.Atributo("k"), "1 & 2");
  EXPECT_EQ(x.Atributo("b"), "AB");
  ASSERT_EQ(x.Siguiente(), E::Inicio);
  EXPECT_EQ(x.Nombre(), "t");
  ASSERT_EQ(x.Siguiente(), E::Texto);
  EXPECT_EQ(x.Texto(), "<p> \"q\"");
  ASSERT_EQ(x.Siguiente(), E::Fin);
  ASSERT_EQ(x.Siguiente(), E::Inicio);
  EXPECT_EQ(x.Nombre(), "e");
  EXPECT_EQ(x.Profundidad(), 2);
  ASSERT_EQ(x.Siguiente(), E::Fin);
  EXPECT_EQ(x.Profundidad(), 1);
  ASSERT_EQ(x.Siguiente(), E::Texto);
  EXPECT_EQ(x.Texto(), "<raw>");
  ASSERT_EQ(x.Siguiente(), E::Fin);
  EXPECT_EQ(x.Siguiente(), E::FinDocumento);
}

TEST(LectorXml, BrokenInputEndsInError) {
  for (const char* malo : {"<a>&e;</a>", "<a><b></a>", "<a", "<a>text", "<a x=1/>", "</a>",
                           "<a>&#0;</a>", "<a>&#xFFFFFFFF;</a>"}) {
    LectorXml x(malo);
    LectorXml::Evento e;
    int pasos = 0;
    do {
      e = x.Siguiente();
    } while (e != LectorXml::Evento::Error && e != LectorXml::Evento::FinDocumento && ++pasos < 100);
    EXPECT_EQ(e, LectorXml::Evento::Error) << malo;
  }
}

TEST(HojaCalculo, XlsFixtureFirstWorksheet) {
  // Written by tests/data/generar_serie_xls.py.
  auto h = LeerPrimeraHoja(PLUVINORA_TEST_DATA "/serie.xls", Opciones(3001, 2));
  ASSERT_TRUE(h.Bien()) << static_cast<int>(h.estado);
  ASSERT_GE(h.filas.size(), 8u);
  EXPECT_EQ(h.Celda(1, 1).tipo, CeldaHoja::Tipo::Numero);
  EXPECT_DOUBLE_EQ(h.Celda(1, 1).numero, 2);
  EXPECT_DOUBLE_EQ(h.Celda(2, 1).numero, -0.5);
  EXPECT_DOUBLE_EQ(h.Celda(3, 1).numero, 1.0 / 3.0);
  EXPECT_EQ(h.Celda(4, 1).tipo, CeldaHoja::Tipo::Texto);
  EXPECT_EQ(h.Celda(4, 1).texto, "abc");
  EXPECT_EQ(h.Celda(5, 1).tipo, CeldaHoja::Tipo::Texto);  // a blank is not empty
  EXPECT_EQ(h.Celda(5, 1).texto, " ");
  EXPECT_DOUBLE_EQ(h.Celda(6, 1).numero, 12.345678);
  EXPECT_TRUE(h.Celda(7, 1).EsVacia());
  EXPECT_DOUBLE_EQ(h.Celda(8, 1).numero, 99);
  EXPECT_DOUBLE_EQ(h.Celda(1, 2).numero, 10);
  EXPECT_DOUBLE_EQ(h.Celda(6, 2).numero, 60);
  EXPECT_TRUE(h.Celda(1, 3).EsVacia());  // column C was not asked for
}

TEST(HojaCalculo, XlsStopsAtTheRowBound) {
  auto h = LeerPrimeraHoja(PLUVINORA_TEST_DATA "/serie.xls", Opciones(3, 1));
  ASSERT_TRUE(h.Bien());
  EXPECT_EQ(h.filas.size(), 3u);
  EXPECT_TRUE(h.Celda(4, 1).EsVacia());
}

TEST(HojaCalculo, XlsxWrittenByLibxlsxwriter) {
  for (bool memoriaConstante : {false, true}) {  // shared strings; inline strings
    auto ruta = Temporal(memoriaConstante ? "inline.xlsx" : "compartidas.xlsx");
    lxw_workbook_options op = {};
    op.constant_memory = memoriaConstante ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* libro = workbook_new_opt(ruta.c_str(), &op);
    ASSERT_NE(libro, nullptr);
    lxw_worksheet* hoja = workbook_add_worksheet(libro, "Datos");
    lxw_worksheet* otra = workbook_add_worksheet(libro, "Otra");
    lxw_format* negrita = workbook_add_format(libro);
    format_set_bold(negrita);
    worksheet_write_number(hoja, 0, 0, 2, nullptr);
    worksheet_write_number(hoja, 0, 1, 10, nullptr);
    worksheet_write_number(hoja, 1, 0, -0.5, nullptr);
    worksheet_write_string(hoja, 2, 0, "texto ñ", nullptr);
    worksheet_write_string(hoja, 3, 0, " ", nullptr);
    lxw_rich_string_tuple a = {negrita, const_cast<char*>("ri")};
    lxw_rich_string_tuple b = {nullptr, const_cast<char*>("co")};
    lxw_rich_string_tuple* rico[] = {&a, &b, nullptr};
    worksheet_write_rich_string(hoja, 4, 0, rico, nullptr);
    worksheet_write_formula_num(hoja, 5, 0, "=1+1", nullptr, 2);
    worksheet_write_boolean(hoja, 6, 0, 1, nullptr);
    worksheet_write_blank(hoja, 7, 0, negrita);  // formatted but without a value
    worksheet_write_number(hoja, 8, 0, 1.0 / 3.0, nullptr);
    worksheet_write_number(otra, 0, 0, 555, nullptr);
    ASSERT_EQ(workbook_close(libro), LXW_NO_ERROR);

    auto h = LeerPrimeraHoja(ruta.string(), Opciones(100));
    ASSERT_TRUE(h.Bien()) << memoriaConstante;
    EXPECT_DOUBLE_EQ(h.Celda(1, 1).numero, 2);
    EXPECT_DOUBLE_EQ(h.Celda(1, 2).numero, 10);
    EXPECT_DOUBLE_EQ(h.Celda(2, 1).numero, -0.5);
    EXPECT_TRUE(h.Celda(2, 2).EsVacia());
    EXPECT_EQ(h.Celda(3, 1).texto, "texto ñ");
    EXPECT_EQ(h.Celda(4, 1).tipo, CeldaHoja::Tipo::Texto) << memoriaConstante;
    EXPECT_EQ(h.Celda(4, 1).texto, " ");
    EXPECT_EQ(h.Celda(5, 1).texto, "rico");
    EXPECT_EQ(h.Celda(6, 1).tipo, CeldaHoja::Tipo::Numero);
    EXPECT_DOUBLE_EQ(h.Celda(6, 1).numero, 2);
    EXPECT_EQ(h.Celda(7, 1).texto, "VERDADERO");
    EXPECT_TRUE(h.Celda(8, 1).EsVacia());
    EXPECT_DOUBLE_EQ(h.Celda(9, 1).numero, 1.0 / 3.0);
    EXPECT_EQ(h.filas.size(), 9u);

    auto corta = LeerPrimeraHoja(ruta.string(), Opciones(2));
    ASSERT_TRUE(corta.Bien());
    EXPECT_EQ(corta.filas.size(), 2u);
    fs::remove(ruta);
  }
}

TEST(HojaCalculo, FirstWorksheetIsTheFirstSheetThatResolvesToAWorksheet) {
  // A chart sheet first; the worksheet named through an absolute target; a
  // second worksheet whose part comes first in the relationships.
  auto ruta = Temporal("orden.xlsx");
  EscribirZip(ruta,
              {{"[Content_Types].xml", kTipos},
               {"_rels/.rels",
                Rels(R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="libro/principal.xml"/>)")},
               {"libro/principal.xml",
                R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Grafico" sheetId="3" r:id="rId9"/><sheet name="Primera" sheetId="2" r:id="rId2"/><sheet name="Segunda" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
               {"libro/_rels/principal.xml.rels",
                Rels(R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="hojas/h1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/libro/hojas/../hojas/h2.xml"/><Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/chartsheet" Target="graficos/g1.xml"/><Relationship Id="rId5" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="cadenas.xml"/>)")},
               {"libro/cadenas.xml",
                R"(<sst><si><t>cero</t></si><si><r><t>uno</t></r><r><rPr><b/></rPr><t xml:space="preserve"> dos</t></r><rPh><t>fonetica</t></rPh></si><si><t></t></si></sst>)"},
               {"libro/hojas/h1.xml",
                R"(<worksheet><sheetData><row r="1"><c r="A1"><v>111</v></c></row></sheetData></worksheet>)"},
               {"libro/hojas/h2.xml",
                R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>1</v></c><c r="C1"><v>3.5</v></c></row><row r="2"><c r="A2" t="s"><v>0</v></c><c r="B2" t="s"><v>2</v></c></row><row><c><v>1E3</v></c><c t="inlineStr"><is><t>en línea</t></is></c></row><row r="5"><c r="A5" t="e"><v>#DIV/0!</v></c><c r="B5"><f>A1</f></c></row></sheetData></worksheet>)"},
               {"libro/graficos/g1.xml", "<chartsheet/>"}});
  auto h = LeerPrimeraHoja(ruta.string(), Opciones(10));
  ASSERT_TRUE(h.Bien()) << static_cast<int>(h.estado);
  EXPECT_EQ(h.Celda(1, 1).texto, "uno dos");
  EXPECT_DOUBLE_EQ(h.Celda(1, 3).numero, 3.5);
  EXPECT_EQ(h.Celda(2, 1).texto, "cero");
  EXPECT_TRUE(h.Celda(2, 2).EsVacia());  // a shared string of no characters
  EXPECT_DOUBLE_EQ(h.Celda(3, 1).numero, 1000);
  EXPECT_EQ(h.Celda(3, 2).texto, "en línea");
  EXPECT_TRUE(h.Celda(4, 1).EsVacia());
  EXPECT_EQ(h.Celda(5, 1).texto, "#DIV/0!");
  EXPECT_TRUE(h.Celda(5, 2).EsVacia());  // a formula without a cached value
  fs::remove(ruta);
}

TEST(HojaCalculo, BrokenAndForeignFiles) {
  auto texto = Temporal("texto.xlsx");
  std::ofstream(texto) << "no es un libro";
  EXPECT_EQ(LeerPrimeraHoja(texto.string(), Opciones(10)).estado,
            HojaLeida::Estado::FormatoDesconocido);
  auto zipRoto = Temporal("roto.xlsx");
  std::ofstream(zipRoto, std::ios::binary) << std::string("PK\x03\x04 roto", 9);
  EXPECT_EQ(LeerPrimeraHoja(zipRoto.string(), Opciones(10)).estado, HojaLeida::Estado::Danado);
  auto sinLibro = Temporal("sinlibro.xlsx");
  EscribirZip(sinLibro, {{"[Content_Types].xml", kTipos}});
  EXPECT_EQ(LeerPrimeraHoja(sinLibro.string(), Opciones(10)).estado, HojaLeida::Estado::SinHoja);
  auto xlsRoto = Temporal("roto.xls");
  std::ofstream(xlsRoto, std::ios::binary)
      << std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 roto", 13);
  EXPECT_FALSE(LeerPrimeraHoja(xlsRoto.string(), Opciones(10)).Bien());
  EXPECT_EQ(LeerPrimeraHoja(Temporal("no_existe.xls").string(), Opciones(10)).estado,
            HojaLeida::Estado::NoSeAbre);
  for (auto& p : {texto, zipRoto, sinLibro, xlsRoto}) fs::remove(p);
}

TEST(HojaCalculo, OneZipEntryInflatesOnlyUpToTheBound) {
  // A worksheet part of about 3 MB (it compresses to little): read with a
  // bound of 1 MB, the first rows still come out; rows past the cut do not.
  std::string filas;
  for (int r = 1; r <= 40000; ++r)
    filas += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\"><v>" +
             std::to_string(r) + "</v></c><c r=\"B" + std::to_string(r) +
             "\"><v>0.000000000000000000001</v></c></row>";
  auto ruta = Temporal("grande.xlsx");
  EscribirZip(ruta,
              {{"[Content_Types].xml", kTipos},
               {"xl/workbook.xml", R"(<workbook><sheets><sheet name="H" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
               {"xl/_rels/workbook.xml.rels",
                Rels(R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)")},
               {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + filas + "</sheetData></worksheet>"}});
  OpcionesHoja op = Opciones(3001);
  op.maximoParte = 1024 * 1024;
  auto h = LeerPrimeraHoja(ruta.string(), op);
  ASSERT_TRUE(h.Bien());
  EXPECT_EQ(h.filas.size(), 3001u);
  EXPECT_DOUBLE_EQ(h.Celda(3001, 1).numero, 3001);
  op.maximoFilas = 39000;
  EXPECT_EQ(LeerPrimeraHoja(ruta.string(), op).estado, HojaLeida::Estado::Demasiado);
  op.maximoParte = 64ull * 1024 * 1024;
  auto entera = LeerPrimeraHoja(ruta.string(), op);
  ASSERT_TRUE(entera.Bien());
  EXPECT_EQ(entera.filas.size(), 39000u);
  fs::remove(ruta);
}

TEST(HojaCalculo, NonFiniteStoredNumbersComeAsErrorText) {
  // A hand-made part may store NaN or infinity where a number goes: no such
  // value may reach a grid, so it comes as the error text "#NUM!".
  auto ruta = Temporal("nofinito.xlsx");
  EscribirZip(ruta,
              {{"[Content_Types].xml", kTipos},
               {"xl/workbook.xml", R"(<workbook><sheets><sheet name="H" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
               {"xl/_rels/workbook.xml.rels",
                Rels(R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)")},
               {"xl/worksheets/sheet1.xml",
                "<worksheet><sheetData>"
                "<row r=\"1\"><c r=\"A1\"><v>nan</v></c></row>"
                "<row r=\"2\"><c r=\"A2\"><v>inf</v></c></row>"
                "<row r=\"3\"><c r=\"A3\"><v>-infinity</v></c></row>"
                "<row r=\"4\"><c r=\"A4\"><v>2.5</v></c></row>"
                "</sheetData></worksheet>"}});
  auto h = LeerPrimeraHoja(ruta.string(), Opciones(10, 1));
  ASSERT_TRUE(h.Bien());
  for (std::size_t r = 1; r <= 3; ++r) {
    EXPECT_EQ(h.Celda(r, 1).tipo, CeldaHoja::Tipo::Texto) << r;
    EXPECT_EQ(h.Celda(r, 1).texto, "#NUM!") << r;
  }
  EXPECT_EQ(h.Celda(4, 1).tipo, CeldaHoja::Tipo::Numero);
  EXPECT_DOUBLE_EQ(h.Celda(4, 1).numero, 2.5);
  fs::remove(ruta);
}

namespace {
// Peak resident memory of this process so far, in kB.
long PicoMemoriaKb() {
  std::ifstream f("/proc/self/status");
  std::string linea;
  while (std::getline(f, linea))
    if (linea.rfind("VmHWM:", 0) == 0) return std::stol(linea.substr(6));
  return 0;
}
}  // namespace

TEST(HojaCalculo, AHugeSharedStringTableCostsNoMoreThanTheStringsUsed) {
  // Twelve million empty shared strings fit in 60 MB of XML (and a few
  // hundred kB of zip); held one by one they would take hundreds of MB.
  // Only the strings the rows read use are kept.
  const std::size_t cuantas = 12'000'000;
  std::string sst = "<sst>";
  sst.reserve(cuantas * 5 + 64);
  for (std::size_t i = 0; i + 1 < cuantas; ++i) sst += "<si/>";
  sst += "<si><t>final</t></si></sst>";
  auto ruta = Temporal("sst.xlsx");
  EscribirZip(ruta,
              {{"[Content_Types].xml", kTipos},
               {"xl/workbook.xml", R"(<workbook><sheets><sheet name="H" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
               {"xl/_rels/workbook.xml.rels",
                Rels(R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
                     R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)")},
               {"xl/worksheets/sheet1.xml",
                "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>" +
                    std::to_string(cuantas - 1) +
                    "</v></c></row><row r=\"2\"><c r=\"A2\"><v>4</v></c></row></sheetData></worksheet>"},
               {"xl/sharedStrings.xml", sst}});
  std::string().swap(sst);
  const long antes = PicoMemoriaKb();
  auto h = LeerPrimeraHoja(ruta.string(), Opciones(10, 1));
  const long despues = PicoMemoriaKb();
  fs::remove(ruta);
  ASSERT_TRUE(h.Bien());
  EXPECT_EQ(h.Celda(1, 1).texto, "final");
  EXPECT_DOUBLE_EQ(h.Celda(2, 1).numero, 4);
  // The 60 MB part itself is read whole; twelve million strings are not kept.
  EXPECT_LT(despues - antes, 150 * 1024) << "peak grew by " << (despues - antes) << " kB";
}

namespace {
// The committed .xls fixture with every sheet's declared dimensions
// (the DIMENSIONS records, id 0x0200, 14 bytes) replaced.
fs::path XlsConDimensiones(const std::string& nombre, std::uint32_t filas, std::uint16_t columnas) {
  std::ifstream f(PLUVINORA_TEST_DATA "/serie.xls", std::ios::binary);
  std::string d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const std::string firma("\x00\x02\x0e\x00", 4);
  int cambiados = 0;
  for (auto i = d.find(firma); i != std::string::npos; i = d.find(firma, i + 1)) {
    auto poner = [&](std::size_t o, std::uint32_t v, int bytes) {
      for (int b = 0; b < bytes; ++b) d[i + 4 + o + b] = static_cast<char>((v >> (8 * b)) & 0xFF);
    };
    poner(0, 0, 4);
    poner(4, filas, 4);
    poner(8, 0, 2);
    poner(10, columnas, 2);
    ++cambiados;
  }
  EXPECT_EQ(cambiados, 2);  // one per worksheet
  auto ruta = Temporal(nombre);
  std::ofstream(ruta, std::ios::binary) << d;
  return ruta;
}
}  // namespace

TEST(HojaCalculo, AnXlsDeclaringHugeSheetsIsRefusedWithoutItsCellTable) {
  // 65536 x 256 is the largest sheet the format allows; declared on two
  // sheets of a 6 kB file it would ask for a table of 33 million cells.
  auto enorme = XlsConDimensiones("enorme.xls", 65536, 256);
  const long antes = PicoMemoriaKb();
  auto h = LeerPrimeraHoja(enorme.string(), Opciones(3001, 1));
  const long despues = PicoMemoriaKb();
  EXPECT_FALSE(h.Bien());
  EXPECT_TRUE(h.filas.empty());
  EXPECT_LT(despues - antes, 64 * 1024) << "peak grew by " << (despues - antes) << " kB";
  // Declared sizes of ordinary workbooks still read.
  auto comun = XlsConDimensiones("comun.xls", 1000, 4);
  auto c = LeerPrimeraHoja(comun.string(), Opciones(3001, 1));
  ASSERT_TRUE(c.Bien());
  EXPECT_DOUBLE_EQ(c.Celda(2, 1).numero, -0.5);
  EXPECT_EQ(c.Celda(4, 1).texto, "abc");
  fs::remove(enorme);
  fs::remove(comun);
}

TEST(HojaCalculo, CellNamesInA1Style) {
  struct Caso {
    std::size_t fila, columna;
    const char* nombre;
  } casos[] = {{1, 1, "A1"}, {12, 2, "B12"}, {3, 26, "Z3"}, {4, 27, "AA4"}, {5, 52, "AZ5"},
               {6, 53, "BA6"}, {7, 702, "ZZ7"}, {8, 703, "AAA8"}};
  for (const auto& c : casos) EXPECT_EQ(NombreCeldaA1(c.fila, c.columna), c.nombre);
}

TEST(HojaCalculo, TheFirstTextThatIsNotANumberInTheDataAreaIsNamed) {
  HojaLeida h;
  h.estado = HojaLeida::Estado::Bien;
  auto N = [](double v) { return CeldaHoja::DeNumero(v); };
  auto T = [](const char* t) { return CeldaHoja::DeTexto(t); };
  h.filas = {{T("Año"), T("Caudal")},
             {N(1990), T("312.5")},   // a text that is one number passes
             {N(1991), CeldaHoja{}},  // an empty cell passes
             {N(1991), T("  ")},      // and so does a text of blanks
             {N(1992), T("312,5")}};
  auto c = BuscarCeldaNoNumerica(h, 1, 5, 2);
  ASSERT_TRUE(c);
  EXPECT_EQ(MensajeCeldaNoNumerica(*c), "La celda A1 no contiene un número: Año");
  c = BuscarCeldaNoNumerica(h, 2, 5, 2);
  ASSERT_TRUE(c);
  EXPECT_EQ(MensajeCeldaNoNumerica(*c), "La celda B5 no contiene un número: 312,5");
  EXPECT_FALSE(BuscarCeldaNoNumerica(h, 2, 4, 2));
  EXPECT_FALSE(BuscarCeldaNoNumerica(h, 2, 5, 1));  // column B outside the area
  EXPECT_FALSE(BuscarCeldaNoNumerica(h, 6, 9, 2));  // rows past the sheet
}

TEST(HojaCalculo, TheDataEndsAtItsLastRowAndTheFirstGapIsNamed) {
  HojaLeida h;
  h.estado = HojaLeida::Estado::Bien;
  auto N = [](double v) { return CeldaHoja::DeNumero(v); };
  auto T = [](const char* t) { return CeldaHoja::DeTexto(t); };
  h.filas = {{N(1), N(10)},
             {N(2), CeldaHoja{}},         // B2 empty
             {CeldaHoja{}, CeldaHoja{}},  // a gap
             {N(4), T(" ")},              // blanks are empty too
             {N(5), N(50), T("nota")},    // past the scheme's columns
             {T("  "), CeldaHoja{}, N(7)}};
  EXPECT_EQ(UltimaFilaConDatos(h, 2), 5u);
  EXPECT_EQ(UltimaFilaConDatos(h, 3), 6u);
  EXPECT_EQ(UltimaFilaConDatos(h, 0), 0u);
  auto c = BuscarCeldaVacia(h, 1, 5, 2);
  ASSERT_TRUE(c);
  EXPECT_EQ(MensajeCeldaVacia(c->first, c->second), "La celda B2 está vacía");
  c = BuscarCeldaVacia(h, 3, 5, 2);
  ASSERT_TRUE(c);
  EXPECT_EQ(MensajeCeldaVacia(c->first, c->second), "La celda A3 está vacía");
  c = BuscarCeldaVacia(h, 4, 5, 2);
  ASSERT_TRUE(c);
  EXPECT_EQ(MensajeCeldaVacia(c->first, c->second), "La celda B4 está vacía");
  EXPECT_FALSE(BuscarCeldaVacia(h, 1, 1, 2));
  EXPECT_FALSE(BuscarCeldaVacia(h, 5, 5, 2));
  HojaLeida vacia;
  EXPECT_EQ(UltimaFilaConDatos(vacia, 3), 0u);
}

namespace {
std::string Bytes(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}
fs::path Escribir(const std::string& nombre, const std::string& bytes) {
  auto ruta = Temporal(nombre);
  std::ofstream(ruta, std::ios::binary) << bytes;
  return ruta;
}
}  // namespace

TEST(HojaCalculo, AnXlsWhoseContainerCannotBeFollowedIsRefusedAsDamaged) {
  // Two bytes of the fixture changed: the first sheet's DIMENSIONS declares
  // about 1.4 billion rows, and a header DIFAT entry points past the end of
  // the file (libfreexl crashes on it). The check cannot follow the
  // container, so the file is refused before any reader sees it.
  std::string d = Bytes(PLUVINORA_TEST_DATA "/serie.xls");
  ASSERT_EQ(static_cast<unsigned char>(d[0x74A]), 0x03);
  ASSERT_EQ(static_cast<unsigned char>(d[0x1F3]), 0xFF);
  d[0x74A] = 0x00;
  d[0x1F3] = static_cast<char>(0xFB);
  EXPECT_EQ(RevisarXls(d), HojaLeida::Estado::Danado);
  auto ruta = Escribir("danado.xls", d);
  auto h = LeerPrimeraHoja(ruta.string(), Opciones(3001, 2));
  EXPECT_EQ(h.estado, HojaLeida::Estado::Danado);
  EXPECT_TRUE(h.filas.empty());
  // The fixture itself passes; a file too short to hold a header does not.
  EXPECT_EQ(RevisarXls(Bytes(PLUVINORA_TEST_DATA "/serie.xls")), std::nullopt);
  EXPECT_EQ(RevisarXls(d.substr(0, 511)), HojaLeida::Estado::Danado);
  fs::remove(ruta);
}

TEST(HojaCalculo, AReaderProcessThatFailsInAnyWayGivesADamagedFile) {
  // The stand-in reader misbehaves as the file's name asks; each ends only
  // that process, within its limits, and the reading reports a damaged file.
  const std::string fixture = Bytes(PLUVINORA_TEST_DATA "/serie.xls");
  std::vector<std::string> casos = {"choque.xls", "dormir.xls", "basura.xls", "torrente.xls", "falla.xls"};
  bool conSanitizer = false;  // (no memory limit under a sanitizer)
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  conSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
  conSanitizer = true;
#endif
#endif
  if (!conSanitizer) casos.push_back("memoria.xls");
  for (const auto& nombre : casos) {
    auto ruta = Escribir(nombre, fixture);
    OpcionesHoja op = Opciones(3001, 2);
    op.segundosLector = 2;
    op.memoriaLector = 256ull << 20;
    op.maximoParte = 8ull << 20;
    const auto inicio = std::chrono::steady_clock::now();
    auto h = LeerPrimeraHoja(ruta.string(), op);
    const auto segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    EXPECT_EQ(h.estado, HojaLeida::Estado::Danado) << nombre;
    EXPECT_TRUE(h.filas.empty()) << nombre;
    EXPECT_LT(segundos, 30) << nombre;  // a hang would be cut by the limit, not by ctest
    fs::remove(ruta);
  }
  // An executable that does not exist, or no reader named: not read.
  auto ruta = Escribir("bien.xls", fixture);
  OpcionesHoja op = Opciones(3001, 2);
  op.lectorXls = (fs::temp_directory_path() / "pluvi_no_existe").string();
  EXPECT_EQ(LeerPrimeraHoja(ruta.string(), op).estado, HojaLeida::Estado::Danado);
  op.lectorXls.clear();
  EXPECT_EQ(LeerPrimeraHoja(ruta.string(), op).estado, HojaLeida::Estado::NoSeAbre);
  // The same file, read by a reader that behaves, gives its rows.
  op.lectorXls = PLUVINORA_LECTOR_PRUEBA;
  auto h = LeerPrimeraHoja(ruta.string(), op);
  ASSERT_TRUE(h.Bien());
  EXPECT_DOUBLE_EQ(h.Celda(3, 1).numero, 1.0 / 3.0);
  fs::remove(ruta);
}

TEST(HojaCalculo, TheReaderStreamDecodesOnlyWhenWholeAndWithinTheBounds) {
  HojaLeida h;
  h.estado = HojaLeida::Estado::Bien;
  h.filas = {{CeldaHoja::DeNumero(1.0 / 3.0), CeldaHoja::DeTexto("a\nb\0c"s), {}},
             {CeldaHoja::DeNumero(-1e-300), {}, CeldaHoja::DeTexto("ñ")}};
  const std::string s = CodificarHoja(h);
  auto d = DecodificarHoja(s, Opciones(2, 3));
  ASSERT_TRUE(d);
  ASSERT_TRUE(d->Bien());
  ASSERT_EQ(d->filas.size(), 2u);
  EXPECT_EQ(d->Celda(1, 1).numero, 1.0 / 3.0);  // exact
  EXPECT_EQ(d->Celda(1, 2).texto, "a\nb\0c"s);
  EXPECT_TRUE(d->Celda(1, 3).EsVacia());
  EXPECT_EQ(d->Celda(2, 1).numero, -1e-300);
  EXPECT_EQ(d->Celda(2, 3).texto, "ñ");
  // Every cut of the stream, more rows or columns than asked for, and bytes
  // after the end are refused.
  for (std::size_t n = 0; n < s.size(); ++n) EXPECT_FALSE(DecodificarHoja(s.substr(0, n), Opciones(2, 3))) << n;
  EXPECT_FALSE(DecodificarHoja(s, Opciones(1, 3)));
  EXPECT_FALSE(DecodificarHoja(s, Opciones(2, 2)));
  EXPECT_FALSE(DecodificarHoja(s + "x", Opciones(2, 3)));
  for (const char* malo :
       {"PLUVINORA-XLS 1\nE 9\nFIN\n", "PLUVINORA-XLS 1\nE 0\nF 1 1\nN nan\nFIN\n",
        "PLUVINORA-XLS 1\nE 0\nF 1 1\nT 99\nab\nFIN\n", "PLUVINORA-XLS 1\nE 0\nF 1 1\nX\nFIN\n",
        "PLUVINORA-XLS 1\nE 0\nF 4000000000 1\nV\nFIN\n", "PLUVINORA-XLS 1\nE -1\nFIN\n"})
    EXPECT_FALSE(DecodificarHoja(malo, Opciones(3001, 3))) << malo;
  // A refusal travels as a state without rows.
  HojaLeida r;
  r.estado = HojaLeida::Estado::Demasiado;
  auto dr = DecodificarHoja(CodificarHoja(r), Opciones(10));
  ASSERT_TRUE(dr);
  EXPECT_EQ(dr->estado, HojaLeida::Estado::Demasiado);
}

TEST(HojaCalculo, ALargeXlsPassesTheCheckAndReadsWholeThroughTheReaderProcess) {
  // 3000 rows: the workbook stream is chained through the allocation table,
  // which the check must follow to let the file through.
  const std::string d = Bytes(PLUVINORA_TEST_DATA "/serie_larga.xls");
  EXPECT_EQ(RevisarXls(d), std::nullopt);
  auto h = LeerPrimeraHoja(PLUVINORA_TEST_DATA "/serie_larga.xls", Opciones(3001, 3));
  ASSERT_TRUE(h.Bien()) << static_cast<int>(h.estado);
  ASSERT_EQ(h.filas.size(), 3000u);
  for (std::size_t r : {1u, 2u, 1500u, 2999u, 3000u}) {
    EXPECT_EQ(h.Celda(r, 1).numero, static_cast<double>(r)) << r;
    EXPECT_EQ(h.Celda(r, 2).numero, static_cast<double>(r) / 8 + 0.001) << r;
  }
  EXPECT_EQ(h.Celda(500, 3).texto, "Q500");
  EXPECT_EQ(h.Celda(3000, 3).texto, "Q3000");
  EXPECT_TRUE(h.Celda(501, 3).EsVacia());
  // Every cut of the file short of its end is refused by the check or read
  // as damaged; none reaches a crash in this process.
  for (std::size_t largo : {512u, 4096u, 65536u, 100000u}) {
    auto ruta = Escribir("cortada.xls", d.substr(0, largo));
    EXPECT_FALSE(LeerPrimeraHoja(ruta.string(), Opciones(3001, 3)).Bien()) << largo;
    fs::remove(ruta);
  }
}
