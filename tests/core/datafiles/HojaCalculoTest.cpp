#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <chrono>
#include <cstring>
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
    // libxlsxwriter marks its workbooks for a full calculation on opening:
    // the value it stores for a formula is a placeholder, not a result.
    EXPECT_EQ(h.Celda(6, 1).tipo, CeldaHoja::Tipo::SinCalcular);
    EXPECT_EQ(h.Celda(6, 1).texto, "=1+1");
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
  EXPECT_EQ(h.Celda(5, 2).tipo, CeldaHoja::Tipo::SinCalcular);  // a formula without a cached value
  EXPECT_EQ(h.Celda(5, 2).texto, "=A1");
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

TEST(HojaCalculo, AnXlsDeclaringHugeSheetsIsReadWithoutATableOfThatSize) {
  // 65536 x 256 is the largest sheet the format allows; declared on two
  // sheets of a 6 kB file it would ask for a table of 33 million cells. The
  // declarations size nothing: the sheet's own cells are read.
  auto enorme = XlsConDimensiones("enorme.xls", 65536, 256);
  const long antes = PicoMemoriaKb();
  auto h = LeerPrimeraHoja(enorme.string(), Opciones(3001, 1));
  const long despues = PicoMemoriaKb();
  ASSERT_TRUE(h.Bien());
  EXPECT_DOUBLE_EQ(h.Celda(2, 1).numero, -0.5);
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
  // the file. The check cannot follow the container, so the file is refused
  // before the reader process starts.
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
       {"PLUVINORA-XLS 3\nE 9\nFIN\n", "PLUVINORA-XLS 3\nE 0\nF 1 1\nN nan\nFIN\n",
        "PLUVINORA-XLS 3\nE 0\nF 1 1\nT 99\nab\nFIN\n", "PLUVINORA-XLS 3\nE 0\nF 1 1\nX\nFIN\n",
        "PLUVINORA-XLS 3\nE 0\nF 4000000000 1\nV\nFIN\n", "PLUVINORA-XLS 3\nE -1\nFIN\n"})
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

namespace {
// A workbook of one worksheet part (and, when given, a styles part and the
// workbook's calculation properties).
fs::path LibroXml(const std::string& nombre, const std::string& filas, const std::string& estilos = {},
                  const std::string& calculo = {}, const std::string& compartidas = {}) {
  std::string rels =
      R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)";
  if (!estilos.empty())
    rels += R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)";
  if (!compartidas.empty())
    rels += R"(<Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)";
  std::vector<std::pair<std::string, std::string>> partes = {
      {"[Content_Types].xml", kTipos},
      {"xl/workbook.xml",
       R"(<workbook><sheets><sheet name="H" sheetId="1" r:id="rId1"/></sheets>)" + calculo + "</workbook>"},
      {"xl/_rels/workbook.xml.rels", Rels(rels)},
      {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + filas + "</sheetData></worksheet>"}};
  if (!estilos.empty()) partes.push_back({"xl/styles.xml", estilos});
  if (!compartidas.empty()) partes.push_back({"xl/sharedStrings.xml", compartidas});
  auto ruta = Temporal(nombre);
  EscribirZip(ruta, partes);
  return ruta;
}

// Cell formats: 0 general, 1 built-in date 14, 2 a custom date and time,
// 3 a number with a quoted "d", 4 built-in 2 ("0.00"), 5 built-in time 46.
const char* kEstilos =
    R"(<styleSheet><numFmts count="2"><numFmt numFmtId="164" formatCode="dd/mm/yyyy\ hh:mm"/>)"
    R"(<numFmt numFmtId="165" formatCode="0.0&quot; d&quot;"/></numFmts>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>)"
    R"(<cellXfs count="6"><xf numFmtId="0"/><xf numFmtId="14" applyNumberFormat="1"/><xf numFmtId="164"/>)"
    R"(<xf numFmtId="165"/><xf numFmtId="2"/><xf numFmtId="46"/></cellXfs></styleSheet>)";
}  // namespace

TEST(HojaCalculo, DateAndTimeFormatsAreToldByTheirNumberFormat) {
  struct Caso {
    unsigned id;
    const char* codigo;
    bool fecha;
  } casos[] = {
      {14, "", true},           {22, "", true},          {45, "", true},          {47, "", true},
      {0, "", false},           {2, "0.00", false},      {13, "", false},         {23, "", false},
      {48, "", false},          {49, "@", false},        {164, "yyyy-mm-dd", true}, {164, "d/m/yy", true},
      {164, "[h]:mm", true},    {164, "[ss]", true},     {164, "hh:mm AM/PM", true}, {164, "h:mm a/p", true},
      {164, "General", false},  {164, "0.00E+00", false}, {164, "[Red]0.00", false}, {164, "[$-409]#,##0", false},
      {164, "0.0\" d\"", false}, {164, "0.0\\d", false},  {164, "0_m", false},      {164, "0*s", false},
      {164, "#,##0.00_);[Red](#,##0.00)", false},        {164, "0.0 \"m3/s\"", false},
      {164, "[>=100]0;0.0", false},                      {164, "\"sin cerrar", false},
      // Built-in locale dates with no code of their own; with one, the code tells.
      {27, "", true},           {36, "", true},          {50, "", true},          {58, "", true},
      {71, "", true},           {81, "", true},          {26, "", false},         {37, "", false},
      {44, "", false},          {59, "", false},         {70, "", false},         {82, "", false},
      {27, "0.00", false},      {57, "[$-404]e/m/d", true},
  };
  for (const auto& c : casos) EXPECT_EQ(FormatoEsFecha(c.id, c.codigo), c.fecha) << c.id << " " << c.codigo;
}

TEST(HojaCalculo, XlsxDatesFormulasWithoutValuesAndNumbersPastTheRangeAreMarked) {
  const std::string filas =
      R"(<row r="1"><c r="A1" s="1"><v>44256</v></c><c r="B1" s="99"><v>3</v></c></row>)"
      R"(<row r="2"><c r="A2" s="2"><v>44256.5</v></c><c r="B2" s="5"><v>0.25</v></c></row>)"
      R"(<row r="3"><c r="A3" s="3"><v>5</v></c><c r="B3" s="4"><v>2.5</v></c></row>)"
      R"(<row r="4"><c r="A4" t="d"><v>2021-03-01T00:00:00</v></c><c r="B4" s="1" t="s"><v>0</v></c></row>)"
      R"(<row r="5"><c r="A5"><f>SUM(B1:B3)</f></c><c r="B5"><f>1+1</f><v/></c></row>)"
      R"(<row r="6"><c r="A6" t="str"><f>""</f><v></v></c><c r="B6"><f>2*3</f><v>6</v></c></row>)"
      R"(<row r="7"><c r="A7"><v>1e400</v></c><c r="B7" t="inlineStr"><is><t>-1E+400</t></is></c></row>)"
      R"(<row r="8"><c r="A8" t="e"><f>1/0</f><v>#DIV/0!</v></c></row>)";
  const std::string sst = R"(<sst><si><t>texto</t></si></sst>)";
  auto ruta = LibroXml("fechas.xlsx", filas, kEstilos);
  // (B4 is a shared string without a table: the part needs its own.)
  auto conTabla = Temporal("fechas_tabla.xlsx");
  EscribirZip(conTabla,
              {{"[Content_Types].xml", kTipos},
               {"xl/workbook.xml", R"(<workbook><sheets><sheet name="H" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
               {"xl/_rels/workbook.xml.rels",
                Rels(R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
                     R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)"
                     R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)")},
               {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + filas + "</sheetData></worksheet>"},
               {"xl/sharedStrings.xml", sst},
               {"xl/styles.xml", kEstilos}});
  auto h = LeerPrimeraHoja(conTabla.string(), Opciones(10, 2));
  ASSERT_TRUE(h.Bien()) << static_cast<int>(h.estado) << " " << h.danado;
  using T = CeldaHoja::Tipo;
  EXPECT_EQ(h.Celda(1, 1).tipo, T::Fecha);  // 1 March 2021, built-in format 14
  EXPECT_EQ(h.Celda(1, 1).texto, "44256");
  EXPECT_EQ(h.Celda(1, 2).tipo, T::Numero);  // a format index past the table: general
  EXPECT_EQ(h.Celda(2, 1).tipo, T::Fecha);   // custom date and time
  EXPECT_EQ(h.Celda(2, 2).tipo, T::Fecha);   // built-in time 46
  EXPECT_EQ(h.Celda(3, 1).tipo, T::Numero);  // a quoted "d" is no day
  EXPECT_DOUBLE_EQ(h.Celda(3, 1).numero, 5);
  EXPECT_DOUBLE_EQ(h.Celda(3, 2).numero, 2.5);
  EXPECT_EQ(h.Celda(4, 1).tipo, T::Fecha);  // an ISO date cell
  EXPECT_EQ(h.Celda(4, 2).tipo, T::Texto);  // a text shown through a date format is a text
  EXPECT_EQ(h.Celda(5, 1).tipo, T::SinCalcular);
  EXPECT_EQ(h.Celda(5, 1).texto, "=SUM(B1:B3)");
  EXPECT_EQ(h.Celda(5, 2).tipo, T::SinCalcular);  // an empty placeholder value
  EXPECT_TRUE(h.Celda(6, 1).EsVacia());           // a formula calculated to no text
  EXPECT_EQ(h.Celda(6, 2).tipo, T::Numero);       // a formula with its stored result
  EXPECT_DOUBLE_EQ(h.Celda(6, 2).numero, 6);
  EXPECT_EQ(h.Celda(7, 1).tipo, T::Texto);
  EXPECT_EQ(h.Celda(8, 1).texto, "#DIV/0!");

  // What an import makes of them, cell by cell, row by row.
  struct Caso {
    std::size_t fila, columna;
    const char* mensaje;
  } casos[] = {
      {1, 1, "La celda A1 contiene una fecha u hora, no un número"},
      {2, 2, "La celda B2 contiene una fecha u hora, no un número"},
      {4, 1, "La celda A4 contiene una fecha u hora, no un número"},
      {4, 2, "La celda B4 no contiene un número: texto"},
      {5, 1,
       "La celda A5 tiene una fórmula cuyo valor no se ha calculado: abra el libro en un programa de hojas de "
       "cálculo y guárdelo antes de cargarlo"},
      {6, 1, "La celda A6 está vacía"},
      {7, 1, "La celda A7 contiene un número fuera de rango: 1e400"},
      {7, 2, "La celda B7 contiene un número fuera de rango: -1E+400"},
  };
  for (const auto& c : casos) {
    const CeldaHoja& celda = h.Celda(c.fila, c.columna);
    auto m = MotivoRechazo(celda);
    ASSERT_TRUE(m) << c.mensaje;
    EXPECT_EQ(MensajeCeldaRechazada({*m, c.fila, c.columna, celda.texto}), c.mensaje);
  }
  for (auto [fila, columna] : {std::pair{1, 2}, {3, 1}, {3, 2}, {6, 2}})
    EXPECT_FALSE(MotivoRechazo(h.Celda(fila, columna))) << fila << " " << columna;
  // The first of them row by row.
  auto primera = BuscarCeldaRechazada(h, 2, 8, 2);
  ASSERT_TRUE(primera);
  EXPECT_EQ(MensajeCeldaRechazada(*primera), "La celda A2 contiene una fecha u hora, no un número");
  primera = BuscarCeldaRechazada(h, 7, 8, 2);
  ASSERT_TRUE(primera);
  EXPECT_EQ(NombreCeldaA1(primera->fila, primera->columna), "A7");
  EXPECT_FALSE(BuscarCeldaRechazada(h, 3, 3, 2));
  // Without empty cells and texts, only what can never be a value.
  auto r = BuscarCeldaRechazada(h, 4, 6, 2, false);
  ASSERT_TRUE(r);
  EXPECT_EQ(NombreCeldaA1(r->fila, r->columna), "A4");
  EXPECT_FALSE(BuscarCeldaRechazada(h, 6, 6, 2, false));

  // Marked for a full calculation on opening, the workbook's stored formula
  // results are placeholders: none of them is taken.
  auto recalculo = LibroXml("recalculo.xlsx", R"(<row r="1"><c r="A1"><f>2*3</f><v>6</v></c><c r="B1"><v>6</v></c></row>)",
                            kEstilos, R"(<calcPr calcId="124519" fullCalcOnLoad="1"/>)");
  auto hr = LeerPrimeraHoja(recalculo.string(), Opciones(10, 2));
  ASSERT_TRUE(hr.Bien());
  EXPECT_EQ(hr.Celda(1, 1).tipo, T::SinCalcular);
  EXPECT_EQ(hr.Celda(1, 2).tipo, T::Numero);
  for (auto& p : {ruta, conTabla, recalculo}) fs::remove(p);
}

TEST(HojaCalculo, XlsxWrittenByLibxlsxwriterWithADateAndAFormulaWithoutItsValue) {
  auto ruta = Temporal("script.xlsx");
  lxw_workbook* libro = workbook_new(ruta.c_str());
  ASSERT_NE(libro, nullptr);
  lxw_worksheet* hoja = workbook_add_worksheet(libro, "Datos");
  lxw_format* fecha = workbook_add_format(libro);
  format_set_num_format(fecha, "dd/mm/yyyy");
  lxw_format* decimales = workbook_add_format(libro);
  format_set_num_format(decimales, "0.000");
  lxw_datetime marzo = {2021, 3, 1, 0, 0, 0};
  worksheet_write_number(hoja, 0, 0, 12.5, decimales);
  worksheet_write_datetime(hoja, 1, 0, &marzo, fecha);
  worksheet_write_formula(hoja, 2, 0, "=A1*2", nullptr);
  ASSERT_EQ(workbook_close(libro), LXW_NO_ERROR);
  auto h = LeerPrimeraHoja(ruta.string(), Opciones(10, 1));
  ASSERT_TRUE(h.Bien());
  EXPECT_EQ(h.Celda(1, 1).tipo, CeldaHoja::Tipo::Numero);
  EXPECT_DOUBLE_EQ(h.Celda(1, 1).numero, 12.5);
  EXPECT_EQ(h.Celda(2, 1).tipo, CeldaHoja::Tipo::Fecha);
  EXPECT_EQ(h.Celda(2, 1).texto, "44256");  // the serial number of 1 March 2021
  EXPECT_EQ(h.Celda(3, 1).tipo, CeldaHoja::Tipo::SinCalcular);
  EXPECT_EQ(h.Celda(3, 1).texto, "=A1*2");
  fs::remove(ruta);
}

TEST(HojaCalculo, XlsDatesAndTimesAreMarked) {
  // Written by tests/data/generar_libros_xls.py.
  auto h = LeerPrimeraHoja(PLUVINORA_TEST_DATA "/fechas.xls", Opciones(3001, 2));
  ASSERT_TRUE(h.Bien()) << static_cast<int>(h.estado);
  EXPECT_EQ(h.Celda(1, 1).tipo, CeldaHoja::Tipo::Numero);
  EXPECT_EQ(h.Celda(2, 1).tipo, CeldaHoja::Tipo::Fecha);
  EXPECT_EQ(h.Celda(3, 1).tipo, CeldaHoja::Tipo::Fecha);
  EXPECT_DOUBLE_EQ(h.Celda(4, 1).numero, 40);
  EXPECT_DOUBLE_EQ(h.Celda(2, 2).numero, 2);
  auto r = BuscarCeldaRechazada(h, 1, 4, 2);
  ASSERT_TRUE(r);
  EXPECT_EQ(MensajeCeldaRechazada(*r), "La celda A2 contiene una fecha u hora, no un número");
}

TEST(HojaCalculo, ADamagedSheetIsRefusedSayingWhere) {
  struct Caso {
    const char* filas;
    const char* detalle;
  } casos[] = {
      {R"(<row r="1"><c r="ZZZZZZ1"><v>5</v></c></row>)", "la referencia de celda ZZZZZZ1 no existe en una hoja"},
      {R"(<row r="1"><c r="XFE1"><v>5</v></c></row>)", "la referencia de celda XFE1 no existe en una hoja"},
      {R"(<row r="1"><c r="A0"><v>5</v></c></row>)", "la referencia de celda A0 no existe en una hoja"},
      {R"(<row r="1"><c r="A1x"><v>5</v></c></row>)", "la referencia de celda A1x no existe en una hoja"},
      {R"(<row r="1"><c r="A1"><v>5</v></c><c r="A1"><v>6</v></c></row>)", "la celda A1 está dos veces o fuera de orden"},
      {R"(<row r="1"><c r="B1"><v>5</v></c><c r="A1"><v>6</v></c></row>)", "la celda A1 está dos veces o fuera de orden"},
      {R"(<row r="2"><c r="A2"><v>5</v></c></row><row r="2"><c r="B2"><v>6</v></c></row>)",
       "la fila 2 está dos veces o fuera de orden"},
      {R"(<row r="3"><c r="A3"><v>5</v></c></row><row r="1"><c r="A1"><v>6</v></c></row>)",
       "la fila 1 está dos veces o fuera de orden"},
      {R"(<row r="5"><c r="A7"><v>5</v></c></row>)", "la celda A7 está en la fila 5"},
      {R"(<row r="0"><c><v>5</v></c></row>)", "la fila 0 no existe en una hoja"},
      {R"(<row r="1048577"><c><v>5</v></c></row>)", "la fila 1048577 no existe en una hoja"},
      // past the rows read, too
      {R"(<row r="4000"><c r="F4000"><v>5</v></c><c r="F4000"><v>5</v></c></row>)",
       "la celda F4000 está dos veces o fuera de orden"},
  };
  for (const auto& c : casos) {
    auto ruta = LibroXml("danado.xlsx", c.filas);
    auto h = LeerPrimeraHoja(ruta.string(), Opciones(3001, 2));
    EXPECT_EQ(h.estado, HojaLeida::Estado::Danado) << c.filas;
    EXPECT_EQ(h.danado, c.detalle) << c.filas;
    EXPECT_TRUE(h.filas.empty()) << c.filas;
    fs::remove(ruta);
  }
  // A reference of a megabyte is quoted in its first characters.
  {
    const std::string mega(1 << 20, 'A');
    auto ruta = LibroXml("danado.xlsx", "<row r=\"1\"><c r=\"" + mega + "1\"><v>5</v></c></row>");
    auto h = LeerPrimeraHoja(ruta.string(), Opciones(3001, 2));
    EXPECT_EQ(h.danado, "la referencia de celda " + std::string(60, 'A') + "… no existe en una hoja");
    fs::remove(ruta);
    ruta = LibroXml("danado.xlsx", "<row r=\"" + std::string(1 << 20, '9') + "\"><c><v>5</v></c></row>");
    h = LeerPrimeraHoja(ruta.string(), Opciones(3001, 2));
    EXPECT_EQ(h.danado, "la fila " + std::string(60, '9') + "… no existe en una hoja");
    fs::remove(ruta);
  }
  EXPECT_EQ(MensajeLibroDanado("la celda A1 está dos veces o fuera de orden"),
            "El libro está dañado: la celda A1 está dos veces o fuera de orden");
  // The last column and row of a sheet are cells like any other.
  auto ruta = LibroXml("bordes.xlsx", R"(<row r="1"><c r="A1"><v>1</v></c><c r="XFD1"><v>2</v></c></row>)"
                                      R"(<row r="1048576"><c r="XFD1048576"><v>3</v></c></row>)");
  auto h = LeerPrimeraHoja(ruta.string(), Opciones(3001, 2));
  ASSERT_TRUE(h.Bien()) << h.danado;
  EXPECT_DOUBLE_EQ(h.Celda(1, 1).numero, 1);
  EXPECT_EQ(h.filaMasAlla, 0u);  // past the columns read
  fs::remove(ruta);
}

TEST(HojaCalculo, TheFirstCellPastTheRowsReadIsTold) {
  for (const char* tipo : {"xlsx", "xls"}) {
    fs::path ruta;
    if (std::string(tipo) == "xlsx") {
      ruta = LibroXml("fila5000.xlsx", R"(<row r="3002" spans="1:1"><c r="A3002" s="0"/></row>)"
                                       R"(<row r="4000"><c r="B4000" t="inlineStr"><is><t> </t></is></c><c r="F4000"><v>1</v></c></row>)"
                                       R"(<row r="5000"><c r="A5000"><v>7</v></c></row>)");
    } else {
      ruta = PLUVINORA_TEST_DATA "/fila5000.xls";
    }
    auto h = LeerPrimeraHoja(ruta.string(), Opciones(3001, 2));
    ASSERT_TRUE(h.Bien()) << tipo;
    EXPECT_EQ(UltimaFilaConDatos(h, 2), 0u) << tipo;
    EXPECT_EQ(h.filaMasAlla, 5000u) << tipo;
    EXPECT_EQ(h.columnaMasAlla, 1u) << tipo;
    if (std::string(tipo) == "xlsx") fs::remove(ruta);
  }
  auto vacia = LeerPrimeraHoja(PLUVINORA_TEST_DATA "/vacia.xls", Opciones(3001, 2));
  ASSERT_TRUE(vacia.Bien());
  EXPECT_EQ(UltimaFilaConDatos(vacia, 2), 0u);
  EXPECT_EQ(vacia.filaMasAlla, 0u);
}

namespace {
// A sheet read whole, of these rows, with something (or nothing) past them.
HojaLeida HojaDe(std::vector<std::vector<CeldaHoja>> filas, std::size_t filaMasAlla = 0,
                 std::size_t columnaMasAlla = 0) {
  HojaLeida h;
  h.estado = HojaLeida::Estado::Bien;
  h.filas = std::move(filas);
  h.filaMasAlla = filaMasAlla;
  h.columnaMasAlla = columnaMasAlla;
  return h;
}
}  // namespace

TEST(HojaCalculo, WhereTheDataStandsAgainstTheRowsAScreenHolds) {
  auto N = [](double v) { return CeldaHoja::DeNumero(v); };
  auto hoja = [](std::vector<std::vector<CeldaHoja>> filas, std::size_t masAlla = 0) {
    return HojaDe(std::move(filas), masAlla, masAlla ? 2 : 0);
  };
  using T = ExtensionDatos::Tipo;
  const CeldaHoja v;
  // capacity 3, rows read 1..4
  auto e = MedirDatos(hoja({}), 2, 3);
  EXPECT_EQ(e.tipo, T::Vacia);
  e = MedirDatos(hoja({{v, CeldaHoja::DeTexto(" ")}}), 2, 3);
  EXPECT_EQ(e.tipo, T::Vacia);
  e = MedirDatos(hoja({{v, v, N(1)}}), 2, 3);  // past the columns
  EXPECT_EQ(e.tipo, T::Vacia);
  e = MedirDatos(hoja({}, 5000), 2, 3);
  EXPECT_EQ(e.tipo, T::FueraDeAlcance);
  EXPECT_EQ(NombreCeldaA1(e.fila, e.columna), "B5000");
  e = MedirDatos(hoja({{v, v}, {v, v}, {v, v}, {v, N(4)}}, 5000), 2, 3);
  EXPECT_EQ(e.tipo, T::FueraDeAlcance);
  EXPECT_EQ(NombreCeldaA1(e.fila, e.columna), "B4");
  e = MedirDatos(hoja({{N(1), v}, {v, v}, {v, v}, {N(4), v}}), 2, 3);
  EXPECT_EQ(e.tipo, T::Demasiadas);
  e = MedirDatos(hoja({{N(1), v}}, 5000), 2, 3);
  EXPECT_EQ(e.tipo, T::Demasiadas);
  e = MedirDatos(hoja({{N(1), v}, {v, v}, {v, N(3)}}), 2, 3);
  EXPECT_EQ(e.tipo, T::Bien);
  EXPECT_EQ(e.ultima, 3u);
  e = MedirDatos(hoja({{v, v}, {CeldaHoja::DeFecha("44256"), v}}), 2, 3);  // a date is something
  EXPECT_EQ(e.tipo, T::Bien);
  EXPECT_EQ(e.ultima, 2u);
  EXPECT_EQ(MensajeHojaSinDatos(1), "La primera hoja del libro no tiene datos en la columna A");
  EXPECT_EQ(MensajeHojaSinDatos(4), "La primera hoja del libro no tiene datos en las columnas A a D");
  EXPECT_EQ(MensajeDatosFueraDeAlcance(3000, 5000, 1),
            "La primera hoja del libro no tiene datos en las filas 1 a 3000, las que admite esta pantalla: su "
            "primer dato está en la celda A5000");
  EXPECT_EQ(MensajeHojaSinSerie(1), "La primera hoja del libro no tiene datos de la serie: solo los de la fila 1");
}

TEST(HojaCalculo, TheCellsReadApartAndTheRowsTakenAreCheckedBeforeTheCapacity) {
  auto N = [](double v) { return CeldaHoja::DeNumero(v); };
  auto X = [](const char* t) { return CeldaHoja::DeTexto(t); };
  const CeldaHoja v;
  auto hoja = [](std::vector<std::vector<CeldaHoja>> filas, std::size_t masAlla = 0) {
    return HojaDe(std::move(filas), masAlla, masAlla ? 1 : 0);
  };
  const FilasAparte plana, anno{1, 1, 0, 0}, margen{2, 3, 0, 0}, isoyeta{0, 0, 1, 1};
  using T = RevisionImportacion::Tipo;
  const struct {
    const char* caso;
    HojaLeida hoja;
    std::size_t columnas, capacidad;
    FilasAparte aparte;
    T tipo;
    std::string mensaje;
    std::size_t primera = 0, ultima = 0;
  } casos[] = {
      {"plana", hoja({{N(1), N(2)}, {N(3), N(4)}}), 2, 3, plana, T::Bien, "", 1, 2},
      {"año bien", hoja({{N(1990)}, {N(5)}, {N(6)}}), 1, 3, anno, T::Bien, "", 2, 3},
      {"año título", hoja({{X("Año")}, {N(1990)}, {N(5)}}), 1, 3, anno, T::Rechazada,
       "La celda A1 no contiene un número: Año"},
      {"año vacío", hoja({{v}, {N(5)}}), 1, 3, anno, T::Rechazada, "La celda A1 está vacía"},
      {"año texto de un número", hoja({{X("1990")}, {N(5)}}), 1, 3, anno, T::Bien, "", 2, 2},
      {"año solo", hoja({{N(1990)}}), 1, 3, anno, T::Rechazada,
       "La primera hoja del libro no tiene datos de la serie: solo los de la fila 1"},
      // Row 1 of the bank layout: A1 is never read; B1 and C1 are.
      {"margen bien", hoja({{X("margen"), N(0.5), N(0.2)}, {N(1), N(2), N(3)}}), 3, 4, margen, T::Bien, "", 2, 2},
      {"margen A1 vacía", hoja({{v, N(0.5), N(0.2)}, {N(1), N(2), N(3)}}), 3, 4, margen, T::Bien, "", 2, 2},
      {"margen títulos", hoja({{X("L (m)"), X("h (m)"), X("Vm (m/s)")}, {N(1), N(2), N(3)}}), 3, 4, margen,
       T::Rechazada, "La celda B1 no contiene un número: h (m)"},
      {"margen B1 vacía", hoja({{X("m"), v, N(0.2)}, {N(1), N(2), N(3)}}), 3, 4, margen, T::Rechazada,
       "La celda B1 está vacía"},
      {"margen C1 fecha", hoja({{X("m"), N(0.5), CeldaHoja::DeFecha("44256")}, {N(1), N(2), N(3)}}), 3, 4, margen,
       T::Rechazada, "La celda C1 contiene una fecha u hora, no un número"},
      // The last isohyet: A of the last row is read, its B is not.
      {"isoyeta bien", hoja({{N(10), N(1)}, {N(20), N(2)}, {N(30), v}}), 2, 4, isoyeta, T::Bien, "", 1, 2},
      {"isoyeta total", hoja({{N(10), N(1)}, {N(20), N(2)}, {v, N(3)}}), 2, 4, isoyeta, T::Rechazada,
       "La celda A3 está vacía"},
      {"isoyeta fórmula", hoja({{N(10), N(1)}, {CeldaHoja::DeFormula("A1*2"), N(3)}}), 2, 4, isoyeta, T::Rechazada,
       "La celda A2 tiene una fórmula cuyo valor no se ha calculado: abra el libro en un programa de hojas de "
       "cálculo y guárdelo antes de cargarlo"},
      {"isoyeta sola", hoja({{N(10), v}}), 2, 4, isoyeta, T::Rechazada,
       "La primera hoja del libro no tiene datos de la serie: solo los de la fila 1"},
      // Too long: the rows taken are checked first, as if the sheet ended
      // at the capacity; a sheet only too long fails on the capacity.
      {"título y 3 valores en 3 filas", hoja({{X("T (ºC)")}, {N(1)}, {N(2)}, {N(3)}}), 1, 3, plana, T::Rechazada,
       "La celda A1 no contiene un número: T (ºC)"},
      {"solo largo", hoja({{N(1)}, {N(2)}, {N(3)}, {N(4)}}), 1, 3, plana, T::Capacidad, ""},
      {"largo con el resto más allá", hoja({{N(1)}, {N(2)}, {N(3)}}, 5000), 1, 3, plana, T::Capacidad, ""},
      {"largo y un título más abajo", hoja({{N(1)}, {N(2)}, {N(3)}, {X("Total")}}), 1, 3, plana, T::Capacidad, ""},
      {"largo con un hueco", hoja({{N(1)}}, 5000), 1, 3, plana, T::Rechazada, "La celda A2 está vacía"},
      {"año título y largo", hoja({{X("Año")}, {N(1990)}, {N(5)}, {N(6)}}), 1, 3, anno, T::Rechazada,
       "La celda A1 no contiene un número: Año"},
      {"isoyeta larga", hoja({{N(10), N(1)}, {N(20), N(2)}, {N(30), v}, {N(40), N(4)}}), 2, 3, isoyeta,
       T::Capacidad, ""},
      // Nothing in the rows a screen holds keeps its own messages.
      {"vacía", hoja({}), 1, 3, anno, T::Rechazada, "La primera hoja del libro no tiene datos en la columna A"},
      {"fuera de alcance", hoja({}, 5000), 1, 3, anno, T::Rechazada,
       "La primera hoja del libro no tiene datos en las filas 1 a 3, las que admite esta pantalla: su primer "
       "dato está en la celda A5000"},
  };
  for (const auto& c : casos) {
    const auto r = RevisarImportacion(c.hoja, c.columnas, c.capacidad, c.aparte);
    EXPECT_EQ(r.tipo, c.tipo) << c.caso;
    EXPECT_EQ(r.mensaje, c.mensaje) << c.caso;
    if (c.tipo == T::Bien) {
      EXPECT_EQ(r.primeraSerie, c.primera) << c.caso;
      EXPECT_EQ(r.ultimaSerie, c.ultima) << c.caso;
    }
  }
}

TEST(HojaCalculo, ARefusalQuotesAtMostSixtyCharactersOfTheCell) {
  EXPECT_EQ(TextoCitado(""), "");
  EXPECT_EQ(TextoCitado(std::string(60, 'x')), std::string(60, 'x'));
  EXPECT_EQ(TextoCitado(std::string(61, 'x')), std::string(60, 'x') + "…");
  // Characters, not bytes: 60 of two bytes each stay whole, and the cut
  // falls between characters.
  std::string enes;
  for (int i = 0; i < 60; ++i) enes += "ñ";
  EXPECT_EQ(TextoCitado(enes), enes);
  EXPECT_EQ(TextoCitado(enes + "€"), enes + "…");
  EXPECT_EQ(TextoCitado("a" + enes), "a" + enes.substr(0, 118) + "…");
  // A text of 1 MB is quoted in its first characters.
  const std::string mega(1 << 20, 'x');
  EXPECT_EQ(MensajeCeldaNoNumerica({1, 1, mega}), "La celda A1 no contiene un número: " + std::string(60, 'x') + "…");
  EXPECT_EQ(MensajeCeldaRechazada({CeldaRechazada::Motivo::FueraDeRango, 2, 1, std::string(400, '9')}),
            "La celda A2 contiene un número fuera de rango: " + std::string(60, '9') + "…");
}

TEST(HojaCalculo, TheReaderStreamCarriesDatesFormulasAndTheCellPastTheRows) {
  HojaLeida h;
  h.estado = HojaLeida::Estado::Bien;
  h.filas = {{CeldaHoja::DeFecha("2021-03-01"), CeldaHoja::DeFormula("=A1*2")}};
  h.filaMasAlla = 5000;
  h.columnaMasAlla = 2;
  auto d = DecodificarHoja(CodificarHoja(h), Opciones(3001, 2));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Celda(1, 1).tipo, CeldaHoja::Tipo::Fecha);
  EXPECT_EQ(d->Celda(1, 1).texto, "2021-03-01");
  EXPECT_EQ(d->Celda(1, 2).tipo, CeldaHoja::Tipo::SinCalcular);
  EXPECT_EQ(d->Celda(1, 2).texto, "=A1*2");
  EXPECT_EQ(d->filaMasAlla, 5000u);
  EXPECT_EQ(d->columnaMasAlla, 2u);
  // A cell "past" the rows that lies among them, or past the columns, is refused.
  for (const char* malo : {"PLUVINORA-XLS 3\nE 0\nF 1 1\nV\nM 1 1\nFIN\n", "PLUVINORA-XLS 3\nE 0\nF 1 1\nV\nM 9 2\nFIN\n",
                           "PLUVINORA-XLS 3\nE 0\nF 1 1\nV\nM 9 0\nFIN\n", "PLUVINORA-XLS 3\nE 0\nF 1 1\nV\nFIN\n"})
    EXPECT_FALSE(DecodificarHoja(malo, Opciones(3001, 2))) << malo;
  EXPECT_TRUE(DecodificarHoja("PLUVINORA-XLS 3\nE 0\nF 1 1\nV\nM 9 1\nFIN\n", Opciones(3001, 2)));
}

// ---- .xls cells by their record, their type and their format
//
// The workbooks are written by tests/data/generar_celdas_xls.py (xlwt, and
// records built there that xlwt cannot write, in xlwt's container); they are
// read through the reader process, as the program reads them.

namespace {
HojaLeida LeerDatos(const char* nombre, std::size_t filas = 3001, std::size_t columnas = 4) {
  return LeerPrimeraHoja(std::string(PLUVINORA_TEST_DATA "/") + nombre, Opciones(filas, columnas));
}
std::string Rechazo(const HojaLeida& h, std::size_t fila, std::size_t columna) {
  const CeldaHoja& celda = h.Celda(fila, columna);
  const auto m = MotivoRechazo(celda);
  return m ? MensajeCeldaRechazada({*m, fila, columna, celda.texto}) : std::string();
}
constexpr const char* kSinCalcularA5 =
    "La celda A5 tiene una fórmula cuyo valor no se ha calculado: abra el libro en un programa de hojas de "
    "cálculo y guárdelo antes de cargarlo";
}  // namespace

TEST(LibroXls, FormulasAreReadByTheResultTheyStore) {
  // Four values, then =A1*1.1 .. =A4*1.1: with their results stored, eight
  // numbers; as xlwt stores them, with no result, refused at the first.
  const double valores[] = {112.5, 95, 87.5, 90};
  auto h = LeerDatos("formulas_con_valor.xls", 3001, 1);
  ASSERT_TRUE(h.Bien()) << static_cast<int>(h.estado);
  ASSERT_EQ(h.filas.size(), 8u);
  for (std::size_t r = 1; r <= 4; ++r) {
    EXPECT_EQ(h.Celda(r, 1).numero, valores[r - 1]);
    ASSERT_EQ(h.Celda(r + 4, 1).tipo, CeldaHoja::Tipo::Numero) << r + 4;
    EXPECT_EQ(h.Celda(r + 4, 1).numero, valores[r - 1] * 1.1) << r + 4;  // 123.75000000000001, ...
  }
  EXPECT_EQ(h.Celda(5, 1).numero, 123.75000000000001);
  EXPECT_FALSE(BuscarCeldaRechazada(h, 1, 8, 1));

  auto sin = LeerDatos("formulas_sin_valor.xls", 3001, 1);
  ASSERT_TRUE(sin.Bien());
  ASSERT_EQ(sin.filas.size(), 8u);
  for (std::size_t r = 5; r <= 8; ++r) EXPECT_EQ(sin.Celda(r, 1).tipo, CeldaHoja::Tipo::SinCalcular) << r;
  const auto r = BuscarCeldaRechazada(sin, 1, 8, 1);
  ASSERT_TRUE(r);
  EXPECT_EQ(MensajeCeldaRechazada(*r), kSinCalcularA5);
}

TEST(LibroXls, FormulaResultsAndCellsThatAreNoNumberComeAsTheXlsxReaderGivesThem) {
  using T = CeldaHoja::Tipo;
  auto texto = LeerDatos("formula_texto.xls", 3001, 2);
  ASSERT_TRUE(texto.Bien()) << static_cast<int>(texto.estado);
  EXPECT_EQ(Rechazo(texto, 2, 1), "La celda A2 no contiene un número: abc");
  EXPECT_EQ(texto.Celda(1, 2).tipo, T::Texto);  // a text result that is one number passes
  EXPECT_EQ(texto.Celda(1, 2).texto, "12.5");
  EXPECT_EQ(Rechazo(texto, 1, 2), "");
  EXPECT_EQ(Rechazo(texto, 2, 2), "La celda B2 está vacía");  // a result of no text
  EXPECT_EQ(Rechazo(texto, 3, 2), "La celda B3 contiene una fecha u hora, no un número");
  EXPECT_EQ(texto.Celda(3, 2).texto, "45000");
  std::string letras;  // (its STRING record goes on in a CONTINUE record)
  for (int i = 0; i < 9000; ++i) letras.push_back(static_cast<char>('a' + i % 26));
  EXPECT_EQ(texto.Celda(4, 2).texto, letras);
  EXPECT_DOUBLE_EQ(texto.Celda(3, 1).numero, 20);

  auto verdad = LeerDatos("formula_verdad.xls", 3001, 1);
  ASSERT_TRUE(verdad.Bien());
  EXPECT_EQ(Rechazo(verdad, 2, 1), "La celda A2 no contiene un número: VERDADERO");
  auto error = LeerDatos("formula_error.xls", 3001, 1);
  ASSERT_TRUE(error.Bien());
  EXPECT_EQ(Rechazo(error, 2, 1), "La celda A2 no contiene un número: #N/A");

  // TRUE and error cells (BOOLERR) written by xlwt: no 1, 7 or 42.
  auto celdas = LeerDatos("verdad_error.xls", 3001, 2);
  ASSERT_TRUE(celdas.Bien());
  EXPECT_EQ(Rechazo(celdas, 2, 1), "La celda A2 no contiene un número: VERDADERO");
  EXPECT_EQ(Rechazo(celdas, 2, 2), "La celda B2 no contiene un número: #DIV/0!");
  EXPECT_EQ(Rechazo(celdas, 4, 2), "La celda B4 no contiene un número: #N/A");
  EXPECT_EQ(celdas.Celda(3, 1).numero, 87.5);
  const auto primera = BuscarCeldaRechazada(celdas, 1, 4, 2);
  ASSERT_TRUE(primera);
  EXPECT_EQ(MensajeCeldaRechazada(*primera), "La celda A2 no contiene un número: VERDADERO");
}

TEST(LibroXls, NumbersWithAUnitInTheirFormatAreReadExactlyAndDatesAreNot) {
  // '0.00 "mm/día"', '0.0 "hm3"', '0.0 "m3/s"', '0.0 "mm/h"', '0 "km/h"',
  // '#,##0 "msnm"', '0.0\ \m\/\s', '0.0 "m3/s"' and General.
  const double valores[] = {12.5, 3.25, 144.5842, 7.75, 60, 2650, 1.5, 0.3, -12.34};
  auto h = LeerDatos("unidades.xls", 3001, 1);
  ASSERT_TRUE(h.Bien());
  ASSERT_EQ(h.filas.size(), 9u);
  for (std::size_t r = 1; r <= 9; ++r) {
    ASSERT_EQ(h.Celda(r, 1).tipo, CeldaHoja::Tipo::Numero) << r;
    EXPECT_EQ(h.Celda(r, 1).numero, valores[r - 1]) << r;
  }
  // Dates and times, told by the same formats as in a .xlsx.
  auto fechas = LeerDatos("fechas.xls", 3001, 2);
  ASSERT_TRUE(fechas.Bien());
  EXPECT_EQ(fechas.Celda(2, 1).texto, "44256");  // 1 March 2021
  EXPECT_EQ(fechas.Celda(3, 1).texto, "0.5");
}

TEST(LibroXls, EveryCellRecordOfExcel97) {
  auto h = LeerDatos("registros_biff8.xls");
  ASSERT_TRUE(h.Bien()) << static_cast<int>(h.estado) << " " << h.danado;
  ASSERT_EQ(h.filas.size(), 9u);
  // Shared strings, one cut between two records, rich and phonetic ones.
  EXPECT_EQ(h.Celda(1, 1).texto, "Año");
  EXPECT_EQ(h.Celda(2, 1).texto, "rico");
  EXPECT_EQ(h.Celda(3, 1).texto, "fonético");
  std::string cortada(200, 'a');
  for (int i = 0; i < 100; ++i) cortada += "€";
  EXPECT_EQ(h.Celda(4, 1).texto, cortada);
  EXPECT_EQ(h.Celda(5, 1).texto, "12.5");
  EXPECT_TRUE(h.Celda(6, 1).EsVacia());
  EXPECT_EQ(h.Celda(7, 1).texto, "🌧");
  EXPECT_EQ(h.Celda(8, 1).texto, "final");
  EXPECT_EQ(h.Celda(9, 1).texto, "después");
  // LABEL, BLANK, MULBLANK, MULRK, RK, NUMBER, RSTRING.
  EXPECT_EQ(h.Celda(1, 2).texto, "Ωmega");
  EXPECT_TRUE(h.Celda(2, 2).EsVacia());
  EXPECT_TRUE(h.Celda(3, 2).EsVacia());
  EXPECT_TRUE(h.Celda(3, 3).EsVacia());
  EXPECT_EQ(h.Celda(4, 2).numero, 1);
  EXPECT_EQ(h.Celda(4, 3).numero, -2);
  EXPECT_EQ(h.Celda(4, 4).numero, 1.23);
  EXPECT_EQ(h.Celda(5, 2).numero, -123.45);
  EXPECT_EQ(h.Celda(6, 2).numero, 1.0 / 3.0);
  EXPECT_EQ(h.Celda(7, 2).texto, "rico 2");
  EXPECT_EQ(h.Celda(8, 2).numero, 0.5);
  // A5000 lies past the rows read; the second sheet is never read.
  EXPECT_EQ(h.filaMasAlla, 5000u);
  EXPECT_EQ(h.columnaMasAlla, 1u);
  auto corta = LeerDatos("registros_biff8.xls", 3, 2);
  ASSERT_TRUE(corta.Bien());
  EXPECT_EQ(corta.filas.size(), 3u);
  EXPECT_EQ(corta.filaMasAlla, 4u);  // A4, a shared string
  EXPECT_EQ(corta.columnaMasAlla, 1u);
}

TEST(LibroXls, AnExcel5WorkbookInItsCodePage) {
  auto h = LeerDatos("biff5.xls", 3001, 2);
  ASSERT_TRUE(h.Bien()) << static_cast<int>(h.estado) << " " << h.danado;
  ASSERT_EQ(h.filas.size(), 10u);
  EXPECT_EQ(Rechazo(h, 1, 1), "La celda A1 no contiene un número: Año");
  EXPECT_EQ(h.Celda(2, 1).numero, 1.5);  // shown '0.0 "m³/s"'
  EXPECT_EQ(h.Celda(3, 1).numero, 2.25);
  EXPECT_EQ(h.Celda(4, 1).numero, 4);
  EXPECT_EQ(h.Celda(4, 2).numero, 5);
  EXPECT_EQ(h.Celda(5, 1).numero, 7.5);
  EXPECT_EQ(h.Celda(6, 1).texto, "Caudal");
  EXPECT_EQ(h.Celda(7, 1).texto, "pequeño");
  EXPECT_EQ(h.Celda(8, 1).texto, "VERDADERO");
  EXPECT_EQ(Rechazo(h, 9, 1), "");  // the text "12.5"
  EXPECT_EQ(Rechazo(h, 10, 1), "La celda A10 contiene una fecha u hora, no un número");
}

TEST(LibroXls, EncryptedOldAndDamagedWorkbooksAreRefusedSayingWhy) {
  const struct {
    const char* archivo;
    HojaLeida::Estado estado;
    const char* mensaje;
  } casos[] = {
      {"cifrado.xls", HojaLeida::Estado::Cifrado,
       "El libro está protegido con una contraseña: ábralo en un programa de hojas de cálculo, quítele la "
       "contraseña y guárdelo antes de cargarlo"},
      {"excel4.xls", HojaLeida::Estado::Antiguo,
       "El libro es de una versión de Excel anterior a la 5.0, que este programa no lee: ábralo en un programa "
       "de hojas de cálculo y guárdelo como libro de Excel 97-2003 o posterior antes de cargarlo"},
      {"dos_veces.xls", HojaLeida::Estado::Danado, "El libro está dañado: la celda A2 está dos veces"},
      {"columna_fuera.xls", HojaLeida::Estado::Danado,
       "El libro está dañado: la celda IW1 está fuera de las 256 columnas de una hoja"},
  };
  for (const auto& c : casos) {
    auto h = LeerDatos(c.archivo);
    EXPECT_EQ(h.estado, c.estado) << c.archivo;
    EXPECT_TRUE(h.filas.empty()) << c.archivo;
    EXPECT_EQ(MensajeLibroIlegible(h).value_or(""), c.mensaje) << c.archivo;
  }
  // A file that cannot be opened, or is no workbook, says nothing more than
  // that; a damaged one says so even where the reader cannot tell where.
  HojaLeida noSeAbre;
  EXPECT_FALSE(MensajeLibroIlegible(noSeAbre));
  noSeAbre.estado = HojaLeida::Estado::FormatoDesconocido;
  EXPECT_FALSE(MensajeLibroIlegible(noSeAbre));
  noSeAbre.estado = HojaLeida::Estado::Danado;
  EXPECT_EQ(MensajeLibroIlegible(noSeAbre).value_or(""), "El libro está dañado: su contenido no se puede leer");
  // An Excel 4.0 BOF record inside a container is older too.
  std::string d = Bytes(PLUVINORA_TEST_DATA "/formula_verdad.xls");
  const std::string bof("\x09\x08\x10\x00\x00\x06\x05\x00", 8);
  const auto i = d.find(bof);
  ASSERT_NE(i, std::string::npos);
  EXPECT_EQ(RevisarXls(d), std::nullopt);
  d[i + 1] = 0x04;
  EXPECT_EQ(RevisarXls(d), HojaLeida::Estado::Antiguo);
  // The states travel from the reader process, and so does what is damaged.
  for (auto e : {HojaLeida::Estado::Cifrado, HojaLeida::Estado::Antiguo, HojaLeida::Estado::Danado}) {
    HojaLeida r;
    r.estado = e;
    if (e == HojaLeida::Estado::Danado) r.danado = "la celda A2 está dos veces";
    auto dr = DecodificarHoja(CodificarHoja(r), Opciones(10));
    ASSERT_TRUE(dr);
    EXPECT_EQ(dr->estado, e);
    EXPECT_EQ(dr->danado, r.danado);
  }
  EXPECT_FALSE(DecodificarHoja("PLUVINORA-XLS 3\nE 4\nR 5\nabc\nFIN\n", Opciones(10)));
  EXPECT_FALSE(DecodificarHoja("PLUVINORA-XLS 3\nE 4\nFIN\n", Opciones(10)));
}

TEST(LibroXls, AnyByteOfAWorkbookChangedReadsOrIsRefusedWithoutRows) {
  // Each byte of the records of every kind, in turn set to 0xFF and to 0x00:
  // the reading ends, and a refusal never comes with rows.
  for (const char* archivo : {"registros_biff8.xls", "biff5.xls", "formula_texto.xls"}) {
    const std::string original = Bytes(std::string(PLUVINORA_TEST_DATA "/") + archivo);
    const std::size_t inicio = 512;  // the header; the workbook stream follows it
    for (std::size_t i = inicio; i < std::min<std::size_t>(original.size(), inicio + 2000); ++i)
      for (char v : {'\xFF', '\x00'}) {
        std::string d = original;
        d[i] = v;
        const auto h = LeerBytesXls(d, Opciones(3001, 4));
        if (!h.Bien()) EXPECT_TRUE(h.filas.empty()) << archivo << " " << i;
      }
  }
}

// ---- .xls as spreadsheet programs save it

namespace {
// A compound file holding one stream, `nombre`, of the bytes given: 512-byte
// sectors, the stream first, then the directory, then the allocation table.
// (The small-stream cutoff is 0, so that every stream has sectors of its
// own.)
std::string Contenedor(const std::string& flujo, const char* nombre = "Workbook") {
  auto u16 = [](std::string& s, std::size_t o, std::uint16_t v) {
    s[o] = static_cast<char>(v & 0xFF);
    s[o + 1] = static_cast<char>(v >> 8);
  };
  auto u32 = [&](std::string& s, std::size_t o, std::uint32_t v) {
    u16(s, o, static_cast<std::uint16_t>(v & 0xFFFF));
    u16(s, o + 2, static_cast<std::uint16_t>(v >> 16));
  };
  const std::uint32_t n = static_cast<std::uint32_t>((flujo.size() + 511) / 512);
  std::uint32_t f = 1;
  while (f * 128 < n + 1 + f) ++f;
  EXPECT_LE(f, 109u);
  std::string d(512, '\0');
  const char firma[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
  d.replace(0, 8, firma, 8);
  u16(d, 0x18, 0x3E);
  u16(d, 0x1A, 3);
  u16(d, 0x1C, 0xFFFE);
  u16(d, 0x1E, 9);
  u16(d, 0x20, 6);
  u32(d, 0x2C, f);
  u32(d, 0x30, n);  // the directory
  u32(d, 0x38, 0);  // small-stream cutoff
  u32(d, 0x3C, 0xFFFFFFFE);
  u32(d, 0x44, 0xFFFFFFFE);
  for (std::uint32_t i = 0; i < 109; ++i) u32(d, 0x4C + 4 * i, i < f ? n + 1 + i : 0xFFFFFFFF);
  std::string cuerpo = flujo;
  cuerpo.resize(static_cast<std::size_t>(n) * 512, '\0');
  std::string dir(512, '\0');
  auto entrada = [&](int e, const std::string& nom, char tipo, std::uint32_t inicio, std::uint32_t largo) {
    const std::size_t o = static_cast<std::size_t>(e) * 128;
    for (std::size_t k = 0; k < nom.size(); ++k) dir[o + 2 * k] = nom[k];
    u16(dir, o + 0x40, static_cast<std::uint16_t>(2 * (nom.size() + 1)));
    dir[o + 0x42] = tipo;
    u32(dir, o + 0x44, 0xFFFFFFFF);
    u32(dir, o + 0x48, 0xFFFFFFFF);
    u32(dir, o + 0x4C, e == 0 ? 1 : 0xFFFFFFFF);
    u32(dir, o + 0x74, inicio);
    u32(dir, o + 0x78, largo);
  };
  entrada(0, "Root Entry", 5, 0xFFFFFFFE, 0);
  entrada(1, nombre, 2, 0, static_cast<std::uint32_t>(flujo.size()));
  std::string fat(static_cast<std::size_t>(f) * 512, '\xFF');
  for (std::uint32_t i = 0; i < n; ++i) u32(fat, 4 * i, i + 1 < n ? i + 1 : 0xFFFFFFFE);
  u32(fat, 4 * n, 0xFFFFFFFE);
  for (std::uint32_t i = 0; i < f; ++i) u32(fat, 4 * (n + 1 + i), 0xFFFFFFFD);
  return d + cuerpo + dir + fat;
}

std::string Reg(std::uint16_t id, const std::string& cuerpo) {
  std::string r(4, '\0');
  r[0] = static_cast<char>(id & 0xFF);
  r[1] = static_cast<char>(id >> 8);
  r[2] = static_cast<char>(cuerpo.size() & 0xFF);
  r[3] = static_cast<char>(cuerpo.size() >> 8);
  return r + cuerpo;
}
std::string Le(std::uint64_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s.push_back(i < 8 ? static_cast<char>((v >> (8 * i)) & 0xFF) : '\0');
  return s;
}
std::string Doble(double v) {
  std::uint64_t b = 0;
  std::memcpy(&b, &v, 8);
  return Le(b, 8);
}

// An Excel 5.0/95 workbook in code page `pagina`: number format 164 is the
// one-byte code "d"; A1 4.5 shown in it; A2 the text of the bytes `letra`.
std::string LibroPagina(std::uint16_t pagina, const std::string& letra) {
  auto xf = [](std::uint16_t formato, bool estilo) {
    return Reg(0x00E0, Le(0, 2) + Le(formato, 2) + Le(estilo ? 0xFFF5 : 1, 2) + std::string(10, '\0'));
  };
  std::string globales = Reg(0x0809, Le(0x0500, 2) + Le(0x0005, 2) + Le(0, 4)) + Reg(0x0042, Le(pagina, 2)) +
                         Reg(0x041E, Le(164, 2) + Le(1, 1) + "d") + xf(0, true) + xf(0, false) + xf(164, false);
  const std::string hoja = Reg(0x0809, Le(0x0500, 2) + Le(0x0010, 2) + Le(0, 4)) +
                           Reg(0x0203, Le(0, 2) + Le(0, 2) + Le(2, 2) + Doble(4.5)) +
                           Reg(0x0204, Le(1, 2) + Le(0, 2) + Le(0, 2) + Le(letra.size(), 2) + letra) + Reg(0x000A, "");
  const std::size_t largoLista = 4 + 4 + 1 + 1 + 1 + 5, largoFin = 4;
  const std::size_t inicio = globales.size() + largoLista + largoFin;
  globales += Reg(0x0085, Le(inicio, 4) + Le(0, 1) + Le(0, 1) + Le(5, 1) + "Datos") + Reg(0x000A, "");
  EXPECT_EQ(globales.size(), inicio);
  return Contenedor(globales + hoja, "Book");
}
}  // namespace

TEST(LibroXls, EmptyFormulaResultsOfSpreadsheetProgramsAreEmptyCells) {
  // A1:A10 =IF(C1="";"";C1) with C1:C5 1.5, 3, 4.5, 6, 7.5, saved by
  // LibreOffice (the empty-text result, and its RECALCID record) and by
  // Gnumeric (a text result with an empty STRING record), Excel 97 and 95.
  for (const char* archivo :
       {"libreoffice_vacias_debajo.xls", "gnumeric_vacias_debajo.xls", "gnumeric95_vacias_debajo.xls"}) {
    auto h = LeerDatos(archivo, 3001, 1);
    ASSERT_TRUE(h.Bien()) << archivo << " " << h.danado;
    for (std::size_t r = 1; r <= 5; ++r) {
      ASSERT_EQ(h.Celda(r, 1).tipo, CeldaHoja::Tipo::Numero) << archivo << " " << r;
      EXPECT_EQ(h.Celda(r, 1).numero, 1.5 * static_cast<double>(r)) << archivo << " " << r;
    }
    for (std::size_t r = 6; r <= 10; ++r) EXPECT_TRUE(h.Celda(r, 1).EsVacia()) << archivo << " " << r;
    const auto e = MedirDatos(h, 1, 1500);
    EXPECT_EQ(e.tipo, ExtensionDatos::Tipo::Bien) << archivo;
    EXPECT_EQ(e.ultima, 5u) << archivo;
    EXPECT_FALSE(BuscarCeldaRechazada(h, 1, 5, 1)) << archivo;
  }
  // With C2 empty, the empty result of A2 is a gap in the data.
  for (const char* archivo : {"libreoffice_vacia_dentro.xls", "gnumeric_vacia_dentro.xls"}) {
    auto h = LeerDatos(archivo, 3001, 1);
    ASSERT_TRUE(h.Bien()) << archivo;
    const auto e = MedirDatos(h, 1, 1500);
    EXPECT_EQ(e.ultima, 5u) << archivo;
    const auto r = BuscarCeldaRechazada(h, 1, e.ultima, 1);
    ASSERT_TRUE(r) << archivo;
    EXPECT_EQ(MensajeCeldaRechazada(*r), "La celda A2 está vacía") << archivo;
  }
  // The same result bytes as xlwt writes them, in a workbook with no
  // RECALCID record, are still a formula nobody calculated.
  auto xlwt = LeerDatos("formulas_sin_valor.xls", 3001, 1);
  ASSERT_TRUE(xlwt.Bien());
  EXPECT_EQ(xlwt.Celda(5, 1).tipo, CeldaHoja::Tipo::SinCalcular);
  // And LibreOffice's workbook without its RECALCID record reads as xlwt's.
  std::string d = Bytes(PLUVINORA_TEST_DATA "/libreoffice_vacias_debajo.xls");
  const std::string recalcid("\xC1\x01\x08\x00\xC1\x01\x00\x00", 8);
  const auto i = d.find(recalcid);
  ASSERT_NE(i, std::string::npos);
  d[i] = '\x3F';  // (an id no reader knows: the record is skipped)
  const auto sinRecalcid = LeerBytesXls(d, Opciones(3001, 1));
  ASSERT_TRUE(sinRecalcid.Bien());
  EXPECT_EQ(sinRecalcid.Celda(5, 1).numero, 7.5);
  EXPECT_EQ(sinRecalcid.Celda(6, 1).tipo, CeldaHoja::Tipo::SinCalcular);
}

TEST(LibroXlsx, EmptyAndBlankTextsReadAsTheirXlsTwins) {
  // The same sheets saved as .xlsx and .xls by LibreOffice and Gnumeric
  // (tests/data/generar_formulas_vacias.py): A1:A10 =IF(C1="";"";C1) over
  // five values; the formula filled down to A1600 over 30 values; 30 values
  // and one space in A1600. Gnumeric's .xlsx stores an empty result as a
  // shared string of no text, LibreOffice's the space as a shared string.
  // Each pair reads alike, whatever rows are read: below the data a blank
  // text ends the series.
  const struct {
    const char* nombre;
    std::size_t valores;
  } casos[] = {{"vacias_debajo", 5}, {"vacias_1600", 30}, {"blanco_1600", 30}};
  for (const auto& c : casos)
    for (const char* programa : {"libreoffice", "gnumeric"})
      for (std::size_t filas : {3001, 1501, 8, 6}) {
        const std::string base = std::string(programa) + "_" + c.nombre;
        const std::string donde = base + " " + std::to_string(filas);
        const auto xls = LeerDatos((base + ".xls").c_str(), filas, 1);
        const auto xlsx = LeerDatos((base + ".xlsx").c_str(), filas, 1);
        ASSERT_TRUE(xls.Bien()) << donde << " " << xls.danado;
        ASSERT_TRUE(xlsx.Bien()) << donde << " " << xlsx.danado;
        const std::size_t capacidad = filas - 1;
        const std::size_t valores = std::min(c.valores, capacidad);
        for (const HojaLeida* h : {&xls, &xlsx}) {
          const char* tipo = h == &xls ? ".xls" : ".xlsx";
          const auto e = MedirDatos(*h, 1, capacidad);
          if (valores < c.valores) {
            // More values than the rows read: the series is too long.
            EXPECT_EQ(e.tipo, ExtensionDatos::Tipo::Demasiadas) << donde << tipo;
            continue;
          }
          EXPECT_EQ(h->filaMasAlla, 0u) << donde << tipo;
          ASSERT_EQ(e.tipo, ExtensionDatos::Tipo::Bien) << donde << tipo;
          ASSERT_EQ(e.ultima, valores) << donde << tipo;
          EXPECT_FALSE(BuscarCeldaRechazada(*h, 1, e.ultima, 1)) << donde << tipo;
          for (std::size_t r = 1; r <= valores; ++r) {
            ASSERT_EQ(h->Celda(r, 1).tipo, CeldaHoja::Tipo::Numero) << donde << tipo << " " << r;
            // 1.5·r, or 100 + 2.5·r: exact in binary.
            EXPECT_EQ(h->Celda(r, 1).numero, c.valores == 5 ? 1.5 * static_cast<double>(r)
                                                            : 100 + 2.5 * static_cast<double>(r))
                << donde << tipo << " " << r;
          }
          for (std::size_t r = valores + 1; r < filas; ++r)
            EXPECT_TRUE(CeldaSinDato(h->Celda(r, 1))) << donde << tipo << " " << r;
        }
      }
  // Inside the data an empty result is a gap, named as in the .xls.
  for (const char* archivo : {"libreoffice_vacia_dentro.xlsx", "gnumeric_vacia_dentro.xlsx"})
    for (std::size_t filas : {3001, 6}) {
      auto h = LeerDatos(archivo, filas, 1);
      ASSERT_TRUE(h.Bien()) << archivo;
      const auto e = MedirDatos(h, 1, filas - 1);
      EXPECT_EQ(e.ultima, 5u) << archivo;
      const auto r = BuscarCeldaRechazada(h, 1, e.ultima, 1);
      ASSERT_TRUE(r) << archivo;
      EXPECT_EQ(MensajeCeldaRechazada(*r), "La celda A2 está vacía") << archivo;
    }
}

TEST(LibroXlsx, PastTheRowsReadOnlyASharedStringThatIsNotBlankCounts) {
  // Shared strings: 0 "", 1 " \t", 2 "Año", 3 "7".
  const std::string tabla = R"(<sst><si><t></t></si><si><t xml:space="preserve"> 	</t></si><si><t>Año</t></si>)"
                            R"(<si><r><t>7</t></r></si></sst>)";
  const struct {
    const char* filas;
    std::size_t fila, columna;
  } casos[] = {
      // Blank texts alone: nothing below the data.
      {R"(<row r="4"><c r="A4" t="s"><v>0</v></c></row><row r="9"><c r="B9" t="s"><v>1</v></c></row>)", 0, 0},
      // The first text that is not blank, however many blank ones come first
      // (and the same blank index again after it).
      {R"(<row r="4"><c r="A4" t="s"><v>0</v></c><c r="B4" t="s"><v>1</v></c></row>)"
       R"(<row r="6"><c r="B6" t="s"><v>2</v></c></row><row r="7"><c r="A7" t="s"><v>0</v></c></row>)", 6, 2},
      // A rich text, before a number; a number before a text.
      {R"(<row r="5"><c r="A5" t="s"><v>1</v></c><c r="B5" t="s"><v>3</v></c></row><row r="8"><c r="A8"><v>1</v></c></row>)",
       5, 2},
      {R"(<row r="5"><c r="A5" t="s"><v>1</v></c><c r="B5"><v>2</v></c><c r="C5" t="s"><v>2</v></c></row>)", 5, 2},
      // A formula whose result is a blank shared string, as Gnumeric saves it.
      {R"(<row r="4"><c r="A4" t="s"><f>IF(C4="","",C4)</f><v>0</v></c></row>)", 0, 0},
  };
  for (const auto& c : casos) {
    const std::string filas = std::string(R"(<row r="1"><c r="A1"><v>1.5</v></c></row>)") + c.filas;
    const auto ruta = LibroXml("compartidas.xlsx", filas, {}, {}, tabla);
    const auto h = LeerPrimeraHoja(ruta.string(), Opciones(3, 2));
    ASSERT_TRUE(h.Bien()) << c.filas << " " << h.danado;
    EXPECT_EQ(h.filaMasAlla, c.fila) << c.filas;
    EXPECT_EQ(h.columnaMasAlla, c.columna) << c.filas;
    fs::remove(ruta);
  }
  // A table cut at the bound before the text a cell past the rows read uses:
  // that text may be anything, and counts; one of the rows read is refused.
  const std::string largo = "<sst><si><t>" + std::string(3000, 'a') + "</t></si><si><t> </t></si></sst>";
  OpcionesHoja pequeno = Opciones(3, 1);
  pequeno.maximoParte = 2048;
  for (const char* fila : {"5", "2"}) {
    const std::string filas = std::string(R"(<row r="1"><c r="A1"><v>1.5</v></c></row><row r=")") + fila +
                              R"("><c r="A)" + fila + R"(" t="s"><v>1</v></c></row>)";
    const auto ruta = LibroXml("cortada.xlsx", filas, {}, {}, largo);
    const auto h = LeerPrimeraHoja(ruta.string(), pequeno);
    if (std::string(fila) == "5") {
      ASSERT_TRUE(h.Bien()) << h.danado;
      EXPECT_EQ(h.filaMasAlla, 5u);
    } else {
      EXPECT_EQ(h.estado, HojaLeida::Estado::Demasiado);
    }
    fs::remove(ruta);
  }
}

TEST(LibroXls, Excel5TextsAreWholeInEveryCodePage) {
  // Code pages 1255 and 1258 (tests/data/generar_celdas_xls.py), through the
  // reader process: a one-letter text, a word, a one-letter date format.
  const struct {
    const char* archivo;
    const char* letra;
    const char* palabra;
  } fijas[] = {{"pagina_1255.xls", "ג", "גשם"}, {"pagina_1258.xls", "ư", "Lượng mưa"}};
  for (const auto& c : fijas) {
    auto h = LeerDatos(c.archivo, 3001, 3);
    ASSERT_TRUE(h.Bien()) << c.archivo << " " << h.danado;
    EXPECT_EQ(h.Celda(3, 1).texto, c.letra) << c.archivo;
    EXPECT_EQ(h.Celda(1, 2).texto, c.palabra) << c.archivo;
    EXPECT_EQ(h.Celda(1, 3).tipo, CeldaHoja::Tipo::Fecha) << c.archivo;
    EXPECT_EQ(h.Celda(1, 3).texto, "4.5") << c.archivo;
    EXPECT_EQ(MedirDatos(h, 1, 1500).ultima, 3u) << c.archivo;
    EXPECT_EQ(Rechazo(h, 3, 1), std::string("La celda A3 no contiene un número: ") + c.letra) << c.archivo;
  }
  // Every code page of a CODEPAGE record that the C library converts: a
  // letter of the page (its bytes, and its character as Python's codecs and
  // iconv(1) read it), and the format "d".
  const struct {
    std::uint16_t pagina;
    const char* bytes;
    const char* letra;
  } paginas[] = {
      {367, "\x64", "d"},  // ascii
      {437, "\xee", "ε"},  // cp437
      {737, "\xf5", "Ϋ"},  // cp737
      {775, "\xee", "Ņ"},  // cp775
      {850, "\xed", "Ý"},  // cp850
      {852, "\xfd", "ř"},  // cp852
      {855, "\xfc", "Ч"},  // cp855
      {857, "\xed", "ÿ"},  // cp857
      {858, "\xed", "Ý"},  // cp858
      {860, "\xee", "ε"},  // cp860
      {861, "\xee", "ε"},  // cp861
      {862, "\xee", "ε"},  // cp862
      {863, "\xee", "ε"},  // cp863
      {864, "\xfd", "ﻱ"},  // cp864
      {865, "\xee", "ε"},  // cp865
      {866, "\xf7", "ў"},  // cp866
      {869, "\xfd", "ώ"},  // cp869
      {874, "\xe5", "ๅ"},  // cp874
      {932, "\x89\x4a", "雨"},  // cp932
      {936, "\xd3\xea", "雨"},  // gbk
      {949, "\xba\xf1", "비"},  // cp949
      {950, "\xab\x42", "雨"},  // cp950
      {1250, "\xfe", "ţ"},  // cp1250
      {1251, "\xff", "я"},  // cp1251
      {1252, "\xff", "ÿ"},  // cp1252
      {1253, "\xfe", "ώ"},  // cp1253
      {1254, "\xff", "ÿ"},  // cp1254
      {1255, "\xfa", "ת"},  // cp1255
      {1256, "\xff", "ے"},  // cp1256
      {1257, "\xfe", "ž"},  // cp1257
      {1258, "\xfd", "ư"},  // cp1258
      {1361, "\xa7\xa1", "비"},  // johab
      {10000, "\xf5", "ı"},  // mac_roman
      {10007, "\xfe", "ю"},  // mac_cyrillic
      {10029, "\xfe", "Ģ"},  // mac_latin2
      {10079, "\xf5", "ı"},  // mac_iceland
      {32768, "\xf5", "ı"},  // mac_roman
      {32769, "\xff", "ÿ"},  // cp1252
  };
  for (const auto& p : paginas) {
    const auto h = LeerBytesXls(LibroPagina(p.pagina, p.bytes), Opciones(3001, 1));
    ASSERT_TRUE(h.Bien()) << p.pagina << " " << h.danado;
    EXPECT_EQ(h.Celda(1, 1).tipo, CeldaHoja::Tipo::Fecha) << p.pagina;
    EXPECT_EQ(h.Celda(2, 1).texto, p.letra) << p.pagina;
  }
}

TEST(LibroXls, OnlyTheFirstWorksheetsOwnCellsCount) {
  // Beside a second sheet with cells at A1 and IP20000; with a styled cell
  // at IV65536 (65536 x 256 declared, as Gnumeric writes it).
  for (const char* archivo : {"hoja2_grande.xls", "celda_estilo_iv65536.xls"}) {
    auto h = LeerDatos(archivo, 3001, 1);
    ASSERT_TRUE(h.Bien()) << archivo << " " << static_cast<int>(h.estado) << " " << h.danado;
    ASSERT_EQ(h.filas.size(), 5u) << archivo;
    for (std::size_t r = 1; r <= 5; ++r) EXPECT_EQ(h.Celda(r, 1).numero, static_cast<double>(r)) << archivo;
    EXPECT_EQ(h.filaMasAlla, 0u) << archivo;
  }
  // A shared string of blanks below the rows read is as empty as one within them.
  auto blancos = LeerDatos("blancos_a5000.xls", 3001, 1);
  ASSERT_TRUE(blancos.Bien()) << blancos.danado;
  EXPECT_EQ(blancos.filaMasAlla, 0u);
  const auto e = MedirDatos(blancos, 1, 3000);
  EXPECT_EQ(e.tipo, ExtensionDatos::Tipo::Bien);
  EXPECT_EQ(e.ultima, 10u);
  // One that is not blanks still counts (registros_biff8.xls has "Año" at A5000).
  EXPECT_EQ(LeerDatos("registros_biff8.xls").filaMasAlla, 5000u);
}

TEST(LibroXls, EveryRefusalSaysWhy) {
  // Too large a file, a container that cannot be followed, a reader that
  // stops: each with its reason.
  OpcionesHoja pequeno = Opciones(3001, 1);
  pequeno.maximoParte = 4096;
  auto grande = LeerPrimeraHoja(PLUVINORA_TEST_DATA "/serie.xls", pequeno);
  EXPECT_EQ(grande.estado, HojaLeida::Estado::Demasiado);
  EXPECT_EQ(MensajeLibroIlegible(grande).value_or(""),
            "El libro es demasiado grande para este programa: ocupa más de 4096 bytes");
  std::string d = Bytes(PLUVINORA_TEST_DATA "/serie.xls");
  d[0x1F3] = static_cast<char>(0xFB);  // a DIFAT entry past the end of the file
  auto ruta = Escribir("contenedor.xls", d);
  EXPECT_EQ(MensajeLibroIlegible(LeerPrimeraHoja(ruta.string(), Opciones(3001, 1))).value_or(""),
            "El libro está dañado: su contenedor no se puede recorrer hasta el libro que guarda");
  fs::remove(ruta);
  HojaLeida sinHoja;
  sinHoja.estado = HojaLeida::Estado::SinHoja;
  EXPECT_EQ(MensajeLibroIlegible(sinHoja).value_or(""), "El libro no tiene ninguna hoja de cálculo");
  // Every cut of a workbook, and every byte of its records changed, that is
  // refused says why.
  for (const char* archivo : {"registros_biff8.xls", "biff5.xls", "formula_texto.xls", "pagina_1258.xls"}) {
    const std::string original = Bytes(std::string(PLUVINORA_TEST_DATA "/") + archivo);
    for (std::size_t i = 512; i < std::min<std::size_t>(original.size(), 512 + 1000); ++i) {
      std::string cambiado = original;
      cambiado[i] = static_cast<char>(cambiado[i] ^ 0x5A);
      for (const std::string& b : {cambiado, original.substr(0, i)}) {
        const auto h = LeerBytesXls(b, Opciones(3001, 4));
        if (h.Bien()) continue;
        const auto m = MensajeLibroIlegible(h);
        ASSERT_TRUE(m) << archivo << " " << i << " " << static_cast<int>(h.estado);
        EXPECT_NE(*m, "El libro está dañado: su contenido no se puede leer") << archivo << " " << i;
      }
    }
  }
}

TEST(LibroXls, BuiltInLocaleDateFormatsAreDates) {
  // Column A: 1.5 in each of the formats 27-36, 50-58 and 71-81 with no
  // FORMAT record, then 2.5 in 59 (a Thai number format).
  auto h = LeerDatos("fechas_locales.xls", 3001, 1);
  ASSERT_TRUE(h.Bien()) << h.danado;
  ASSERT_EQ(h.filas.size(), 31u);
  for (std::size_t r = 1; r <= 30; ++r) {
    EXPECT_EQ(h.Celda(r, 1).tipo, CeldaHoja::Tipo::Fecha) << r;
    EXPECT_EQ(Rechazo(h, r, 1), "La celda A" + std::to_string(r) + " contiene una fecha u hora, no un número");
  }
  EXPECT_EQ(h.Celda(31, 1).numero, 2.5);
  // The same formats in a .xlsx with no numFmt of their own.
  auto ruta = LibroXml("locales.xlsx",
                       R"(<row r="1"><c r="A1" s="1"><v>1.5</v></c></row><row r="2"><c r="A2" s="2"><v>2.25</v></c></row>)"
                       R"(<row r="3"><c r="A3" s="3"><v>3</v></c></row><row r="4"><c r="A4" s="4"><v>4</v></c></row>)",
                       R"(<styleSheet><cellXfs count="5"><xf numFmtId="0"/><xf numFmtId="27"/><xf numFmtId="58"/>)"
                       R"(<xf numFmtId="81"/><xf numFmtId="59"/></cellXfs></styleSheet>)");
  auto x = LeerPrimeraHoja(ruta.string(), Opciones(3001, 1));
  ASSERT_TRUE(x.Bien());
  for (std::size_t r = 1; r <= 3; ++r) EXPECT_EQ(x.Celda(r, 1).tipo, CeldaHoja::Tipo::Fecha) << r;
  EXPECT_EQ(x.Celda(4, 1).numero, 4);
  fs::remove(ruta);
}

TEST(LibroXls, EachNumberFormatIsDecidedOnce) {
  // One format of 60 000 characters and 200 000 cell formats that use it
  // (a 4.9 MB file): read, A1 a number, in well under a second.
  std::string formato = Le(164, 2) + Le(60000, 2) + Le(0, 1) + std::string(8224 - 5, '0');
  std::string globales = Reg(0x0809, Le(0x0600, 2) + Le(0x0005, 2) + Le(0, 12)) + Reg(0x041E, formato);
  for (std::size_t quedan = 60000 - (8224 - 5); quedan > 0;) {
    const std::size_t n = std::min<std::size_t>(quedan, 8223);
    globales += Reg(0x003C, Le(0, 1) + std::string(n, '0'));
    quedan -= n;
  }
  const std::string xf = Reg(0x00E0, Le(0, 2) + Le(164, 2) + Le(1, 2) + std::string(14, '\0'));
  globales.reserve(globales.size() + 200000 * xf.size() + 100);
  for (int i = 0; i < 200000; ++i) globales += xf;
  const std::string hoja = Reg(0x0809, Le(0x0600, 2) + Le(0x0010, 2) + Le(0, 12)) +
                           Reg(0x0203, Le(0, 2) + Le(0, 2) + Le(1, 2) + Doble(12.5)) + Reg(0x000A, "");
  const std::size_t inicio = globales.size() + 4 + 8 + 5 + 4;
  globales += Reg(0x0085, Le(inicio, 4) + Le(0, 1) + Le(0, 1) + Le(5, 1) + Le(0, 1) + "Datos") + Reg(0x000A, "");
  ASSERT_EQ(globales.size(), inicio);
  const std::string archivo = Contenedor(globales + hoja);
  EXPECT_GT(archivo.size(), 4'800'000u);
  const auto t0 = std::chrono::steady_clock::now();
  const auto h = LeerBytesXls(archivo, Opciones(3001, 1));
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  ASSERT_TRUE(h.Bien()) << static_cast<int>(h.estado) << " " << h.danado;
  EXPECT_EQ(h.Celda(1, 1).tipo, CeldaHoja::Tipo::Numero);
  EXPECT_EQ(h.Celda(1, 1).numero, 12.5);
  EXPECT_LT(s, 1.0);
}
