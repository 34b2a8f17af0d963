#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "core/datafiles/ArchivoDatos.h"

using namespace pluvi;
namespace fs = std::filesystem;

namespace {

std::string Hex(const std::string& bytes) {
  static const char* d = "0123456789ABCDEF";
  std::string s;
  for (unsigned char c : bytes) {
    if (!s.empty()) s += ' ';
    s += d[c >> 4];
    s += d[c & 15];
  }
  return s;
}

std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int x : b) s.push_back(static_cast<char>(x));
  return s;
}

struct CarpetaTemporal {
  fs::path ruta;
  CarpetaTemporal() {
    ruta = fs::temp_directory_path() /
           ("pluvi_archivos_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(ruta);
    fs::create_directories(ruta);
  }
  ~CarpetaTemporal() {
    std::error_code ec;
    fs::remove_all(ruta, ec);
  }
  std::string Escribir(const std::string& nombre, const std::string& bytes) const {
    auto p = ruta / nombre;
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p.string();
  }
};

}  // namespace

TEST(ArchivoDatos, RecordLengths) {
  EXPECT_EQ(LongitudRegistro(TipoRegistro::Valor), 4);
  EXPECT_EQ(LongitudRegistro(TipoRegistro::Par), 8);
  EXPECT_EQ(LongitudRegistro(TipoRegistro::Trio), 12);
  EXPECT_EQ(LongitudRegistro(TipoRegistro::Cuarteto), 16);
}

TEST(ArchivoDatos, SinglesAreStoredLittleEndianByteExact) {
  // Bytes worked out by hand from the IEEE-754 single nearest each value.
  struct Caso {
    double valor;
    const char* hex;
  } casos[] = {
      {0.1, "CD CC CC 3D"},        {12.345678, "E6 87 45 41"}, {100.5, "00 00 C9 42"},
      {80, "00 00 A0 42"},         {120, "00 00 F0 42"},       {1990, "00 C0 F8 44"},
      {0, "00 00 00 00"},          {-2, "00 00 00 C0"},        {1, "00 00 80 3F"},
  };
  for (const auto& c : casos) {
    auto b = CodificarRegistros({c.valor}, TipoRegistro::Valor);
    ASSERT_TRUE(b.has_value()) << c.valor;
    EXPECT_EQ(Hex(*b), c.hex) << c.valor;
  }
}

TEST(ArchivoDatos, RecordsHoldTheirFieldsInOrder) {
  auto b = CodificarRegistros({1, -2, 0.1, 100.5}, TipoRegistro::Par);
  ASSERT_TRUE(b);
  EXPECT_EQ(Hex(*b), "00 00 80 3F 00 00 00 C0 CD CC CC 3D 00 00 C9 42");
  auto v = DecodificarRegistros(*b, TipoRegistro::Par);
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0], 1.0f);
  EXPECT_EQ(v[1], -2.0f);
  EXPECT_EQ(v[2], 0.1f);
  EXPECT_EQ(v[3], 100.5f);
}

TEST(ArchivoDatos, ValuesOutsideTheSingleRangeAreRefusedBeforeAnyByte) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double malo : {1e39, -1e39, nan, inf, -inf, 3.5e38}) {
    std::size_t indice = 99;
    EXPECT_FALSE(CodificarRegistros({1, 2, malo, 4}, TipoRegistro::Valor, &indice)) << malo;
    EXPECT_EQ(indice, 2u);
  }
  // The largest single itself and the smallest denormal are storable.
  EXPECT_TRUE(CodificarRegistros({FLT_MAX, -FLT_MAX, 1e-45}, TipoRegistro::Valor));
  EXPECT_FALSE(ASimple(3.4028236e38));
  EXPECT_TRUE(ASimple(3.4028234e38));
}

TEST(ArchivoDatos, RecordCountDropsThePartialTail) {
  EXPECT_EQ(ContarRegistros(10, TipoRegistro::Valor), 2);
  EXPECT_EQ(ContarRegistros(10, TipoRegistro::Par), 1);
  EXPECT_EQ(ContarRegistros(0, TipoRegistro::Valor), 0);
  EXPECT_EQ(ContarRegistros(3, TipoRegistro::Valor), 0);
  EXPECT_EQ(ContarRegistros(36, TipoRegistro::Trio), 3);
  EXPECT_EQ(ContarRegistros(31, TipoRegistro::Cuarteto), 1);
}

TEST(ArchivoDatos, ATenByteFileGivesTwoRecords) {
  CarpetaTemporal t;
  auto ruta = t.Escribir("diez.X", Bytes({0xCD, 0xCC, 0xCC, 0x3D, 0xE6, 0x87, 0x45, 0x41, 0x01, 0x02}));
  auto l = LeerArchivoDatos(ruta, TipoRegistro::Valor);
  ASSERT_TRUE(l.Bien());
  EXPECT_EQ(l.registros, 2);
  ASSERT_EQ(l.valores.size(), 2u);
  EXPECT_EQ(TextoValorArchivo(l.valores[0], "#0.0#######"), "0.1");
  EXPECT_EQ(TextoValorArchivo(l.valores[1], "#0.0#######"), "12.34568");
  // The same file read with 8-byte records: one record of two values.
  auto par = LeerArchivoDatos(ruta, TipoRegistro::Par);
  ASSERT_TRUE(par.Bien());
  EXPECT_EQ(par.registros, 1);
  EXPECT_EQ(par.valores.size(), 2u);
  // The file is untouched.
  EXPECT_EQ(fs::file_size(ruta), 10u);
}

TEST(ArchivoDatos, EmptyAndMissingFiles) {
  CarpetaTemporal t;
  auto vacio = t.Escribir("vacio.X", "");
  auto l = LeerArchivoDatos(vacio, TipoRegistro::Valor);
  ASSERT_TRUE(l.Bien());
  EXPECT_EQ(l.registros, 0);
  EXPECT_TRUE(l.valores.empty());

  auto falta = (t.ruta / "no_existe.X").string();
  EXPECT_EQ(LeerArchivoDatos(falta, TipoRegistro::Valor).estado, LecturaArchivo::Estado::NoSeAbre);
  EXPECT_FALSE(fs::exists(falta));  // reading never creates a file
  EXPECT_EQ(LeerArchivoDatos(t.ruta.string(), TipoRegistro::Valor).estado,
            LecturaArchivo::Estado::NoSeAbre);  // a folder
}

TEST(ArchivoDatos, ReadOnlyFileReadsAndStaysAsItWas) {
  CarpetaTemporal t;
  auto ruta = t.Escribir("ro.X", Bytes({0, 0, 0xC9, 0x42}));
  fs::permissions(ruta, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  auto antes = fs::last_write_time(ruta);
  auto l = LeerArchivoDatos(ruta, TipoRegistro::Valor);
  ASSERT_TRUE(l.Bien());
  EXPECT_EQ(l.valores.at(0), 100.5f);
  EXPECT_EQ(fs::last_write_time(ruta), antes);
  fs::permissions(ruta, fs::perms::owner_all);
}

TEST(ArchivoDatos, RecordCountLimit) {
  CarpetaTemporal t;
  auto justo = t.Escribir("justo.X", std::string(32765 * 4 + 3, '\0'));
  auto l = LeerArchivoDatos(justo, TipoRegistro::Valor);
  ASSERT_TRUE(l.Bien());
  EXPECT_EQ(l.registros, 32765);
  auto mucho = t.Escribir("mucho.X", std::string(32766 * 4, '\0'));
  auto m = LeerArchivoDatos(mucho, TipoRegistro::Valor);
  EXPECT_EQ(m.estado, LecturaArchivo::Estado::Demasiados);
  EXPECT_TRUE(m.valores.empty());
}

TEST(ArchivoDatos, StoredSinglesReadBackWithSevenSignificantDigits) {
  struct Caso {
    double tecleado;
    const char* mascara;
    const char* texto;
  } casos[] = {
      {0.1, "#0.0#######", "0.1"},           {7, "#0.0#######", "7.0"},
      {-3.25, "#0.0#######", "-3.25"},       {98.765432, "#0.0#######", "98.76543"},
      {1234567.8, "#0.0#######", "1234568.0"}, {12.345678, "#0.0#######", "12.34568"},
      {1.1, "#0.0#######", "1.1"},           {12.3456789, "0.0#", "12.35"},
      {18.25, "0.0#", "18.25"},              {7, "0.0#", "7.0"},
      {12.3, "#0.0#######", "12.3"},         {0.5, "0.0#######", "0.5"},
  };
  for (const auto& c : casos) {
    auto b = CodificarRegistros({c.tecleado}, TipoRegistro::Valor);
    ASSERT_TRUE(b);
    auto v = DecodificarRegistros(*b, TipoRegistro::Valor);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(TextoValorArchivo(v[0], c.mascara), c.texto) << c.tecleado << " " << c.mascara;
  }
}
