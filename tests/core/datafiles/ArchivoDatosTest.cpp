/*
 * Tests the binary data files, which are plain runs of records of one to four 4-byte singles with
 * no header. CodificarRegistros and DecodificarRegistros convert between numbers and bytes in
 * memory, and LeerArchivoDatos reads a file into a state, a record count and a flat list of
 * values. An empty file or one with a partial last record still reads well; MensajeArchivoDanado
 * judges that separately from the measured size. The files are written byte by byte into a
 * temporary folder, so the reader is checked against known contents and not against its own
 * writer.
 */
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
  // The bytes are taken as unsigned, since a negative char would give a negative index. 0xCD gives
  // d[12] and d[13], "CD".
  for (unsigned char c : bytes) {
    if (!s.empty()) s += ' ';
    s += d[c >> 4];
    s += d[c & 15];
  }
  return s;
}

// Takes ints because values such as 0xCD do not fit a signed char inside braces. Zero bytes are
// kept, where a string built from a plain literal would end at the first one.
std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int x : b) s.push_back(static_cast<char>(x));
  return s;
}

// A folder that lasts as long as the test. Its name holds that of the running test, so it can only
// be made inside a test body, where current_test_info() is not null.
struct CarpetaTemporal {
  fs::path ruta;
  CarpetaTemporal() {
    ruta = fs::temp_directory_path() /
           ("pluvi_archivos_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removes what an interrupted run with the same name may have left.
    fs::remove_all(ruta);
    fs::create_directories(ruta);
  }
  ~CarpetaTemporal() {
    // With an error code the removal does not throw; an exception leaving a destructor would end
    // the whole test program.
    std::error_code ec;
    fs::remove_all(ruta, ec);
  }
  std::string Escribir(const std::string& nombre, const std::string& bytes) const {
    auto p = ruta / nombre;
    // Binary mode keeps the bytes as given on every platform. The stream is a temporary, closed at
    // the end of this statement, so the file is complete when its path is returned. A name used
    // again overwrites the earlier file.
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
  // For example 100.5 is 1.5703125 x 2^6, the pattern 42C90000, stored lowest byte first as 00 00
  // C9 42.
  for (const auto& c : casos) {
    auto b = CodificarRegistros({c.valor}, TipoRegistro::Valor);
    ASSERT_TRUE(b.has_value()) << c.valor;
    EXPECT_EQ(Hex(*b), c.hex) << c.valor;
  }
}

TEST(ArchivoDatos, RecordsHoldTheirFieldsInOrder) {
  // The flat list holds two records, (1, -2) and (0.1, 100.5), which follow each other without any
  // separator.
  auto b = CodificarRegistros({1, -2, 0.1, 100.5}, TipoRegistro::Par);
  ASSERT_TRUE(b);
  EXPECT_EQ(Hex(*b), "00 00 80 3F 00 00 00 C0 CD CC CC 3D 00 00 C9 42");
  auto v = DecodificarRegistros(*b, TipoRegistro::Par);
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0], 1.0f);
  EXPECT_EQ(v[1], -2.0f);
  // Compared with the single 0.1f: the double 0.1 is a different number and would not match.
  EXPECT_EQ(v[2], 0.1f);
  EXPECT_EQ(v[3], 100.5f);
}

TEST(ArchivoDatos, ValuesOutsideTheSingleRangeAreRefusedBeforeAnyByte) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double malo : {1e39, -1e39, nan, inf, -inf, 3.5e38}) {
    // Starts at a position the list does not have, so the 2 below must have been written by the
    // call. It counts values from 0.
    std::size_t indice = 99;
    EXPECT_FALSE(CodificarRegistros({1, 2, malo, 4}, TipoRegistro::Valor, &indice)) << malo;
    EXPECT_EQ(indice, 2u);
  }
  // The largest single itself and the smallest denormal are storable.
  EXPECT_TRUE(CodificarRegistros({FLT_MAX, -FLT_MAX, 1e-45}, TipoRegistro::Valor));
  // The largest single is about 3.40282347e38: this value lies above it and the next one below.
  EXPECT_FALSE(ASimple(3.4028236e38));
  EXPECT_TRUE(ASimple(3.4028234e38));
}

// Whole records only, by integer division: 10 / 4 = 2 with two bytes over, 31 / 16 = 1 with
// fifteen over.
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
  // The singles 0.1 and 12.345678, then two bytes that complete no record.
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
  // registros counts records and valores counts single fields, so one Par record gives two values.
  EXPECT_EQ(par.valores.size(), 2u);
  // The file is untouched.
  EXPECT_EQ(fs::file_size(ruta), 10u);
}

TEST(ArchivoDatos, EmptyAndMissingFiles) {
  CarpetaTemporal t;
  auto vacio = t.Escribir("vacio.X", "");
  auto l = LeerArchivoDatos(vacio, TipoRegistro::Valor);
  // An empty file is a good reading with no records, which keeps it apart from one that cannot be
  // opened.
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
  // Write permission is given back so that the folder can also be removed on systems that refuse
  // to delete a read-only file.
  fs::permissions(ruta, fs::perms::owner_all);
}

TEST(ArchivoDatos, RecordCountLimit) {
  CarpetaTemporal t;
  // Three bytes over the limit of 32765 records do not count towards it, as they make no further
  // record.
  auto justo = t.Escribir("justo.X", std::string(32765 * 4 + 3, '\0'));
  auto l = LeerArchivoDatos(justo, TipoRegistro::Valor);
  ASSERT_TRUE(l.Bien());
  EXPECT_EQ(l.registros, 32765);
  auto mucho = t.Escribir("mucho.X", std::string(32766 * 4, '\0'));
  auto m = LeerArchivoDatos(mucho, TipoRegistro::Valor);
  EXPECT_EQ(m.estado, LecturaArchivo::Estado::Demasiados);
  // One record too many refuses the whole file; the first 32765 are not handed over.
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
  // Each value passes through a single before it is formatted, so digits past the seventh are lost
  // first and the mask applies afterwards: 1234567.8 becomes 1234568 and the mask adds ".0", while
  // 12.3456789 under "0.0#" is cut to two decimals, 12.35.
  for (const auto& c : casos) {
    auto b = CodificarRegistros({c.tecleado}, TipoRegistro::Valor);
    ASSERT_TRUE(b);
    auto v = DecodificarRegistros(*b, TipoRegistro::Valor);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(TextoValorArchivo(v[0], c.mascara), c.texto) << c.tecleado << " " << c.mascara;
  }
}

TEST(ArchivoDatos, ANanOrAnInfinityIsRefusedNamingItsRecord) {
  CarpetaTemporal t;
  // Little-endian single bit patterns: quiet NaN 7FC00000, negative NaN
  // FFC00000, signalling NaN 7F800001, +inf 7F800000, -inf FF800000.
  const std::string quieta = Bytes({0x00, 0x00, 0xC0, 0x7F}), negativa = Bytes({0x00, 0x00, 0xC0, 0xFF}),
                    senal = Bytes({0x01, 0x00, 0x80, 0x7F}), masInf = Bytes({0x00, 0x00, 0x80, 0x7F}),
                    menosInf = Bytes({0x00, 0x00, 0x80, 0xFF});
  const std::string uno = Bytes({0x00, 0x00, 0x80, 0x3F});  // 1.0
  struct Caso {
    TipoRegistro tipo;
    int registros;
    int registro;  // from 1
    int campo;     // from 0
    const std::string* malo;
  } casos[] = {
      {TipoRegistro::Valor, 5, 2, 0, &quieta},    {TipoRegistro::Valor, 5, 1, 0, &masInf},
      {TipoRegistro::Valor, 5, 5, 0, &menosInf},  {TipoRegistro::Par, 3, 2, 1, &quieta},
      {TipoRegistro::Par, 3, 3, 0, &senal},       {TipoRegistro::Trio, 4, 2, 2, &masInf},
      {TipoRegistro::Trio, 4, 4, 1, &negativa},   {TipoRegistro::Cuarteto, 2, 2, 3, &menosInf},
      {TipoRegistro::Cuarteto, 2, 1, 0, &senal},
  };
  // Every field of the file is 1.0 except the one at the given record and field, so only that one
  // can be reported.
  for (const Caso& c : casos) {
    const int k = CamposRegistro(c.tipo);
    std::string bytes;
    for (int r = 1; r <= c.registros; ++r)
      for (int j = 0; j < k; ++j) bytes += (r == c.registro && j == c.campo) ? *c.malo : uno;
    bytes += "\x01\x02";  // a partial record at the end is never read
    const auto ruta = t.Escribir("malo.X", bytes);
    const auto l = LeerArchivoDatos(ruta, c.tipo);
    EXPECT_EQ(l.estado, LecturaArchivo::Estado::NoFinito) << k << " " << c.registro;
    EXPECT_FALSE(l.Bien());
    // The record is named, not the position of the value: in a Trio file, field 2 of record 2 is
    // the sixth value, and the answer is 2.
    EXPECT_EQ(l.filaNoFinita, c.registro) << k << " " << c.registro;
    EXPECT_EQ(l.registros, c.registros);
  }
  // The first of several is named.
  const auto dos = LeerArchivoDatos(t.Escribir("dos.X", uno + uno + masInf + quieta), TipoRegistro::Valor);
  // Records 3 and 4 are both bad and the reading names the lower one.
  EXPECT_EQ(dos.filaNoFinita, 3);
  // The largest singles, the smallest subnormal and a negative zero are numbers.
  const auto bien = LeerArchivoDatos(
      t.Escribir("bien.X", Bytes({0xFF, 0xFF, 0x7F, 0x7F, 0xFF, 0xFF, 0x7F, 0xFF, 0x01, 0, 0, 0, 0, 0, 0, 0x80})),
      TipoRegistro::Valor);
  ASSERT_TRUE(bien.Bien());
  // Records count from 1, which leaves 0 free to mean that none was found.
  EXPECT_EQ(bien.filaNoFinita, 0);
  EXPECT_EQ(bien.valores, (std::vector<float>{FLT_MAX, -FLT_MAX, std::numeric_limits<float>::denorm_min(), -0.0f}));
  EXPECT_EQ(MensajeValorNoFinito("/datos/serie.X", 2),
            "La fila 2 del archivo /datos/serie.X tiene un valor que no es un número (NaN o infinito): el archivo "
            "no se carga");
}

TEST(ArchivoDatos, AnEmptyFileAndOneCutInsideARecordAreNamedAsDamaged) {
  CarpetaTemporal t;
  struct Caso {
    TipoRegistro tipo;
    std::size_t bytes;
    const char* mensaje;  // "" = whole records, loaded as they are
  };
  const Caso casos[] = {
      {TipoRegistro::Valor, 0, "El archivo F está vacío (0 bytes): no tiene datos y no se carga"},
      {TipoRegistro::Cuarteto, 0, "El archivo F está vacío (0 bytes): no tiene datos y no se carga"},
      {TipoRegistro::Valor, 10,
       "El archivo F está cortado o dañado: sus 10 bytes no son registros enteros de 4 bytes (sobran 2), y el "
       "archivo no se carga"},
      {TipoRegistro::Valor, 3,
       "El archivo F está cortado o dañado: sus 3 bytes no son registros enteros de 4 bytes (sobran 3), y el "
       "archivo no se carga"},
      {TipoRegistro::Par, 12,
       "El archivo F está cortado o dañado: sus 12 bytes no son registros enteros de 8 bytes (sobran 4), y el "
       "archivo no se carga"},
      {TipoRegistro::Trio, 37,
       "El archivo F está cortado o dañado: sus 37 bytes no son registros enteros de 12 bytes (sobran 1), y el "
       "archivo no se carga"},
      {TipoRegistro::Cuarteto, 47,
       "El archivo F está cortado o dañado: sus 47 bytes no son registros enteros de 16 bytes (sobran 15), y el "
       "archivo no se carga"},
      {TipoRegistro::Valor, 12, ""},
      {TipoRegistro::Par, 16, ""},
      {TipoRegistro::Trio, 36, ""},
      {TipoRegistro::Cuarteto, 48, ""},
  };
  for (const Caso& c : casos) {
    // Zero bytes decode as 0.0, a finite number, so nothing but the length can be wrong with these
    // files.
    const auto ruta = t.Escribir("f.X", std::string(c.bytes, '\0'));
    const auto l = LeerArchivoDatos(ruta, c.tipo);
    // The measured size is kept in the reading, and the message draws on it: 37 bytes of Trio are
    // 3 x 12 with 1 over, 47 of Cuarteto are 2 x 16 with 15 over.
    ASSERT_TRUE(l.bytes.has_value());
    EXPECT_EQ(*l.bytes, c.bytes);
    // The message uses the name passed here and not the path that was read, so the expected texts
    // do not depend on the temporary folder.
    const auto m = MensajeArchivoDanado("F", l, c.tipo);
    if (*c.mensaje)
      EXPECT_EQ(m.value_or("(nada)"), c.mensaje) << c.bytes;
    else
      EXPECT_FALSE(m.has_value()) << c.bytes << ": " << *m;
  }
  // A file that does not open was never measured: that failure is its own.
  const auto falta = LeerArchivoDatos((t.ruta / "falta.X").string(), TipoRegistro::Valor);
  EXPECT_FALSE(falta.bytes.has_value());
  // No size means no verdict on damage; the caller has to look at the state for a file that did
  // not open.
  EXPECT_FALSE(MensajeArchivoDanado("F", falta, TipoRegistro::Valor).has_value());
}
