// Latitude tables: row keys, the layout of the table files, their reading
// and their building from the source CSV files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/datafiles/ArchivoDatos.h"
#include "core/evapotranspiration/TablasLatitud.h"

using namespace pluvi;
using T = TablaLatitudId;

namespace {

// Climbs from the test data folder to the source tree, so the tests read the project's own CSV
// files and not copies. Moving either folder breaks this path.
std::filesystem::path CarpetaCsv() {
  return std::filesystem::path(PLUVINORA_TEST_DATA) / ".." / ".." / "src" / "core" / "evapotranspiration" / "latitud";
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, so it is the conversion that has to report it.
std::string Leer(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// A table file whose value k (1-based) is k itself.
std::string Numerados(int n, int extra = 0) {
  std::vector<double> v;
  for (int k = 1; k <= n; ++k) v.push_back(k);
  std::string b = *CodificarRegistros(v, TipoRegistro::Valor);
  // The extra bytes stand after the last full record; fewer than four of them cannot form another
  // value.
  b.append(static_cast<std::size_t>(extra), '\x7f');
  return b;
}

// A folder of its own for each test. The destructor removes it even when a failed ASSERT leaves
// the test early. A copy would share the path and delete the folder under the original, so keep it
// as one local object.
struct CarpetaTemporal {
  std::filesystem::path p;
  CarpetaTemporal() {
    // The process number separates test runs in parallel, the object's address separates folders
    // within one process.
    p = std::filesystem::temp_directory_path() / ("pluvi_lat_" + std::to_string(::getpid()) + "_" +
                                                  std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(p);
  }
  ~CarpetaTemporal() { std::filesystem::remove_all(p); }
  // Opening truncates, so writing the same name again replaces the file, and the stream closes on
  // return, before the table is read.
  void Escribir(const char* nombre, const std::string& bytes) const {
    std::ofstream f(p / nombre, std::ios::binary);
    f << bytes;
  }
};

}  // namespace

TEST(TablasLatitud, KeysChooseTheirRowsWithTheSharedEquatorAndPolarRows) {
  struct Caso {
    T tabla;
    const char* clave;
    int fila;
  };
  // Rows run from north to south, and 0N and 0S share one. In PorcentajeP, 60N is row 0, the
  // equator row 18 and 60S row 36. InsolacionN has no rows of its own beyond 50 degrees: 52N and
  // 60N fall on row 0, 60S on row 26.
  const Caso casos[] = {
      {T::FactorF, "50N", 0},      {T::FactorF, "0N", 10},      {T::FactorF, "0S", 10},
      {T::FactorF, "50S", 20},     {T::PorcentajeP, "60N", 0},  {T::PorcentajeP, "50N", 5},
      {T::PorcentajeP, "0N", 18},  {T::PorcentajeP, "0S", 18},  {T::PorcentajeP, "50S", 31},
      {T::PorcentajeP, "60S", 36}, {T::PorcentajeP, "42S", 27}, {T::InsolacionN, "50N", 0},
      {T::InsolacionN, "60N", 0},  {T::InsolacionN, "52N", 0},  {T::InsolacionN, "48N", 1},
      {T::InsolacionN, "0S", 13},  {T::InsolacionN, "0N", 13},  {T::InsolacionN, "48S", 25},
      {T::InsolacionN, "50S", 26}, {T::InsolacionN, "60S", 26},
  };
  for (const auto& c : casos) EXPECT_EQ(FilaLatitud(c.tabla, c.clave), c.fila) << c.clave;
  for (const char* mala : {"12N", " 10N", "10n", "10 N", "", "N", "-5S"})
    for (T t : {T::FactorF, T::PorcentajeP, T::InsolacionN}) EXPECT_FALSE(FilaLatitud(t, mala)) << mala;
  // The count is twice the equator's row plus one: 2 · 10 + 1, 2 · 18 + 1 and 2 · 13 + 1.
  EXPECT_EQ(DefinicionTabla(T::FactorF).Filas(), 21);
  EXPECT_EQ(DefinicionTabla(T::PorcentajeP).Filas(), 37);
  EXPECT_EQ(DefinicionTabla(T::InsolacionN).Filas(), 27);
}

TEST(TablasLatitud, EveryListedLatitudeOfTheScreensNamesARow) {
  for (const char* h : {"N", "S"}) {
    for (int g : {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50})
      EXPECT_TRUE(FilaLatitud(T::FactorF, std::to_string(g) + h)) << g << h;
    for (int g : {0, 5, 10, 15, 20, 25, 30, 35, 40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 60}) {
      EXPECT_TRUE(FilaLatitud(T::PorcentajeP, std::to_string(g) + h)) << g << h;
      EXPECT_TRUE(FilaLatitud(T::InsolacionN, std::to_string(g) + h)) << g << h;
    }
  }
}

TEST(TablasLatitud, FileLayoutRowsOfTwelveFromNorthToSouth) {
  CarpetaTemporal dir;
  // 1008 bytes: 252 values; 1010 bytes: the same 252.
  for (int extra : {0, 2}) {
    dir.Escribir("FThornthwite.TF", Numerados(252, extra));
    const TablaLatitud t = LeerTablaLatitud(T::FactorF, dir.p.string());
    EXPECT_TRUE(t.Utilizable());
    EXPECT_EQ(t.leidos, 252);
    // The record count and the current file are shared state set by the latest reading, so they
    // are checked before another table is read.
    EXPECT_EQ(RegistrosLeidos(), 252);
    EXPECT_EQ(ArchivoActual(), (dir.p / "FThornthwite.TF").string());
    // The array has a fixed capacity of 300, larger than the 252 values in use; its size says
    // nothing about how much was read.
    EXPECT_EQ(t.valores.size(), 300u);
    EXPECT_EQ(ValoresLatitud(t, "50N")->at(0), 1.0f);     // January of 50N
    // The equator is row 10, so its January is value 10 · 12 + 1 = 121.
    EXPECT_EQ(ValoresLatitud(t, "0S")->at(0), 121.0f);    // January of the equator
    EXPECT_EQ(ValoresLatitud(t, "50S")->at(11), 252.0f);  // December of 50S
    EXPECT_FALSE(ValoresLatitud(t, "12N"));
  }
}

TEST(TablasLatitud, MissingShortOrDamagedFilesAreReportedByName) {
  CarpetaTemporal dir;
  const TablaLatitud falta = LeerTablaLatitud(T::InsolacionN, dir.p.string());
  ASSERT_FALSE(falta.Utilizable());
  EXPECT_NE(falta.aviso->texto.find((dir.p / "InsolacionMaxN.NN").string()), std::string::npos);
  // A failed reading still returns the array at full size.
  EXPECT_EQ(falta.valores.size(), 500u);

  // One value short of the 37 · 12 = 444 the table needs.
  dir.Escribir("PBlaneyCriddle.BP", Numerados(443));
  const TablaLatitud corta = LeerTablaLatitud(T::PorcentajeP, dir.p.string());
  ASSERT_FALSE(corta.Utilizable());
  EXPECT_NE(corta.aviso->texto.find("PBlaneyCriddle.BP"), std::string::npos);

  // More values than the array holds: the array keeps its capacity.
  dir.Escribir("PBlaneyCriddle.BP", Numerados(600));
  const TablaLatitud larga = LeerTablaLatitud(T::PorcentajeP, dir.p.string());
  EXPECT_TRUE(larga.Utilizable());
  EXPECT_EQ(larga.valores.size(), 500u);
  // 60S is row 36, so its December is value 36 · 12 + 12 = 444, unaffected by the surplus.
  EXPECT_EQ(ValoresLatitud(larga, "60S")->at(11), 444.0f);

  std::string nan = Numerados(252);
  // The explicit length is needed because the bytes begin with zero, where a plain C string would
  // end. A single value that is not a number makes the whole table unusable.
  nan.replace(0, 4, std::string("\x00\x00\xc0\x7f", 4));
  dir.Escribir("FThornthwite.TF", nan);
  EXPECT_FALSE(LeerTablaLatitud(T::FactorF, dir.p.string()).Utilizable());
}

TEST(TablasLatitud, SourceCsvFilesBuildCompleteTables) {
  struct Caso {
    T tabla;
    const char* csv;
    const char* clave;
    int mes;
    float valor;
  };
  // Values as the published tables give them.
  const Caso casos[] = {
      {T::FactorF, "FThornthwite.csv", "50N", 1, 0.74f},
      {T::FactorF, "FThornthwite.csv", "0S", 1, 1.04f},
      {T::PorcentajeP, "PBlaneyCriddle.csv", "0N", 1, 0.27f},
      {T::PorcentajeP, "PBlaneyCriddle.csv", "60N", 12, 0.13f},
      {T::InsolacionN, "InsolacionMaxN.csv", "56N", 6, 16.3f},
      {T::InsolacionN, "InsolacionMaxN.csv", "0S", 7, 12.1f},
  };
  for (const auto& c : casos) {
    // The test goes the full way: CSV text to bytes, bytes back to values, then the row by its
    // key. An error in the row order or the encoding shows up as a wrong published value.
    const TablaDesdeCsv t = ConvertirCsvTabla(c.tabla, Leer(CarpetaCsv() / c.csv));
    ASSERT_TRUE(t.bytes) << c.csv << ": " << t.error;
    EXPECT_EQ(t.bytes->size(), 4u * DefinicionTabla(c.tabla).ValoresUsados());
    const auto v = DecodificarRegistros(*t.bytes, TipoRegistro::Valor);
    const std::vector<float> tabla(v.begin(), v.end());
    EXPECT_FLOAT_EQ(MesesDeFila(tabla, *FilaLatitud(c.tabla, c.clave))[c.mes - 1], c.valor) << c.clave;
  }
}

TEST(TablasLatitud, CsvWithWrongKeysOrValuesIsRefusedNamingTheLine) {
  std::string csv = "key,Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec\n";
  for (const auto& k : DefinicionTabla(T::FactorF).claves) csv += k.front() + ",1,1,1,1,1,1,1,1,1,1,1,1\n";
  // The unaltered text must pass first, otherwise the refusals below would prove nothing.
  EXPECT_TRUE(ConvertirCsvTabla(T::FactorF, csv).bytes);
  std::string otraClave = csv;
  otraClave.replace(otraClave.find("45N"), 3, "46N");
  EXPECT_NE(ConvertirCsvTabla(T::FactorF, otraClave).error.find("línea 3"), std::string::npos);
  std::string texto = csv;
  texto.replace(texto.find("40N,1"), 5, "40N,x");
  EXPECT_NE(ConvertirCsvTabla(T::FactorF, texto).error.find("línea 4"), std::string::npos);
  EXPECT_FALSE(ConvertirCsvTabla(T::PorcentajeP, csv).bytes);  // 21 rows for a 37-row table
}
