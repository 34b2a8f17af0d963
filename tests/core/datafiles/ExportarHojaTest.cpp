// The generated-series export: a new workbook whose column A, read back with
// the program's own reader, holds the series and nothing else.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/datafiles/ExportarHoja.h"
#include "core/datafiles/HojaCalculo.h"

using namespace pluvi;

TEST(ExportarHoja, ColumnAHoldsNumbersTextsAndGapsInRowOrder) {
  const auto dir = std::filesystem::temp_directory_path() / ("pluvi_exportar_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string ruta = (dir / "serie.xlsx").string();
  ASSERT_TRUE(EscribirColumnaXlsx(ruta, {"12.3457", "0.5", "", "abc", "7"}));
  OpcionesHoja op;
  op.columnas = 2;
  const HojaLeida h = LeerPrimeraHoja(ruta, op);
  ASSERT_TRUE(h.Bien());
  ASSERT_EQ(h.filas.size(), 5u);
  EXPECT_EQ(h.Celda(1, 1).tipo, CeldaHoja::Tipo::Numero);
  EXPECT_DOUBLE_EQ(h.Celda(1, 1).numero, 12.3457);
  EXPECT_DOUBLE_EQ(h.Celda(2, 1).numero, 0.5);
  EXPECT_TRUE(h.Celda(3, 1).EsVacia());
  EXPECT_EQ(h.Celda(4, 1).texto, "abc");
  EXPECT_DOUBLE_EQ(h.Celda(5, 1).numero, 7);
  for (std::size_t r = 1; r <= 5; ++r) EXPECT_TRUE(h.Celda(r, 2).EsVacia());

  // No values: an empty workbook that still opens.
  const std::string vacio = (dir / "vacio.xlsx").string();
  ASSERT_TRUE(EscribirColumnaXlsx(vacio, {}));
  EXPECT_TRUE(LeerPrimeraHoja(vacio, op).Bien());
  EXPECT_TRUE(LeerPrimeraHoja(vacio, op).Celda(1, 1).EsVacia());

  // A folder that does not exist cannot take the file.
  EXPECT_FALSE(EscribirColumnaXlsx((dir / "no" / "hay.xlsx").string(), {"1"}));
  std::filesystem::remove_all(dir);
}
