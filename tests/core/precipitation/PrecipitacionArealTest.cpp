// Mean areal precipitation by the arithmetic mean, Thiessen polygons and
// isohyets: worked examples, a Thiessen case by hand, refusals, the data-file
// records and the report texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/precipitation/PrecipitacionAreal.h"

using namespace pluvi;

namespace {
using Filas = std::vector<std::vector<std::string>>;
}

TEST(PrecipitacionAreal, WorkedExamples) {
  struct Caso {
    MetodoAreal m;
    Filas filas;
    const char* ultima;
    double valor;
    const char* texto;
  };
  const Caso casos[] = {
      {MetodoAreal::PromedioAritmetico, {{"10"}, {"20"}, {"40"}}, "", 70.0 / 3, "23.333"},
      {MetodoAreal::PromedioAritmetico, {{"12"}}, "", 12, "12.0"},
      // A cell left empty counts as 0 mm.
      {MetodoAreal::PromedioAritmetico, {{"10"}, {""}}, "", 5, "5.0"},
      {MetodoAreal::Thiessen, {{"10", "1"}, {"20", "3"}}, "", 17.5, "17.5"},
      // By hand: (25*120 + 40*80 + 32*200) / 400 = 12600 / 400.
      {MetodoAreal::Thiessen, {{"25", "120"}, {"40", "80"}, {"32", "200"}}, "", 31.5, "31.5"},
      {MetodoAreal::Isoyetas, {{"10", "2"}, {"20", "2"}}, "30", 20, "20.0"},
      {MetodoAreal::Isoyetas, {{"10", "5"}, {"20", "15"}}, "30", 22.5, "22.5"},
      // A box of blanks is an isohyet of 0: band mean 5.
      {MetodoAreal::Isoyetas, {{"10", "4"}}, "  ", 5, "5.0"},
  };
  for (const Caso& c : casos) {
    const ResultadoAreal r = CalcularAreal(c.m, c.filas, c.ultima);
    ASSERT_FALSE(r.aviso) << c.texto;
    EXPECT_NEAR(r.valor, c.valor, 1e-12) << c.texto;
    EXPECT_EQ(r.texto, c.texto);
  }
}

TEST(PrecipitacionAreal, RefusalsInTheirOrder) {
  struct Caso {
    MetodoAreal m;
    Filas filas;
    const char* ultima;
    const char* mensaje;
    FocoAreal foco;
  };
  const Caso casos[] = {
      {MetodoAreal::PromedioAritmetico, {}, "", "Antes de realizar cálculos, ingresar datos", FocoAreal::Grid},
      {MetodoAreal::Thiessen, {}, "", "Ingresar datos antes de realizar los cálculos", FocoAreal::Grid},
      // The last isohyet is tested before the grid.
      {MetodoAreal::Isoyetas, {}, "", "Ingresar un valor adecuado para la última isoyeta", FocoAreal::UltimaIsoyeta},
      {MetodoAreal::Isoyetas, {}, "30", "Ingresar datos antes de realizar cálculos", FocoAreal::Grid},
      // Every area must be above 0 (a negative one no longer cancels another).
      {MetodoAreal::Thiessen, {{"10", "2"}, {"20", "-2"}}, "", "El área de la fila 2 debe ser mayor que 0 (-2)",
       FocoAreal::Grid},
      {MetodoAreal::Isoyetas, {{"10", "0"}}, "20", "El área de la fila 1 debe ser mayor que 0 (0)", FocoAreal::Grid},
      {MetodoAreal::PromedioAritmetico, {{"1e308"}, {"1e308"}}, "", "Ingresar datos adecuadamente ", FocoAreal::Grid},
  };
  for (const Caso& c : casos) {
    const ResultadoAreal r = CalcularAreal(c.m, c.filas, c.ultima);
    ASSERT_TRUE(r.aviso) << c.mensaje;
    EXPECT_EQ(r.aviso->texto, c.mensaje);
    EXPECT_EQ(r.aviso->titulo, "Mensaje de error");
    EXPECT_FALSE(r.aviso->critico);
    EXPECT_EQ(r.foco, c.foco);
    EXPECT_TRUE(r.texto.empty());
  }
}

// A negative rainfall or isohyet and an area that is not above 0 are refused
// naming the row and the value, with the focus on that cell; the first in
// row order, rainfall before area.
TEST(PrecipitacionAreal, ValuesNoBasinHasAreRefusedOnTheirCell) {
  struct Caso {
    MetodoAreal m;
    Filas filas;
    const char* ultima;
    const char* mensaje;
    int fila, columna;
  };
  const Caso casos[] = {
      {MetodoAreal::PromedioAritmetico, {{"10"}, {"-5"}, {"-7"}}, "",
       "La precipitación de la fila 2 no puede ser negativa (-5 mm)", 2, 1},
      {MetodoAreal::Thiessen, {{"10", "3"}, {"-0.5", "-1"}}, "",
       "La precipitación de la fila 2 no puede ser negativa (-0.5 mm)", 2, 1},
      {MetodoAreal::Thiessen, {{"10", "3"}, {"20", "0"}, {"30", "-1"}}, "",
       "El área de la fila 2 debe ser mayor que 0 (0)", 2, 2},
      // An empty area cell reads 0.
      {MetodoAreal::Thiessen, {{"10", ""}}, "", "El área de la fila 1 debe ser mayor que 0 (0)", 1, 2},
      {MetodoAreal::Isoyetas, {{"10", "3"}, {"-10", "3"}}, "30",
       "El valor de la isoyeta de la fila 2 no puede ser negativo (-10 mm)", 2, 1},
      {MetodoAreal::Isoyetas, {{"10", "3"}, {"20", "-3"}}, "30", "El área de la fila 2 debe ser mayor que 0 (-3)", 2,
       2},
  };
  for (const Caso& c : casos) {
    const ResultadoAreal r = CalcularAreal(c.m, c.filas, c.ultima);
    ASSERT_TRUE(r.aviso) << c.mensaje;
    EXPECT_EQ(r.aviso->texto, c.mensaje);
    EXPECT_EQ(r.aviso->titulo, "Mensaje de error");
    EXPECT_EQ(r.foco, FocoAreal::Grid);
    EXPECT_EQ(r.fila, c.fila) << c.mensaje;
    EXPECT_EQ(r.columna, c.columna) << c.mensaje;
    EXPECT_TRUE(r.texto.empty());
  }
  // The last isohyet, after the rows: its own box.
  const ResultadoAreal u = CalcularAreal(MetodoAreal::Isoyetas, {{"10", "3"}}, "-20");
  ASSERT_TRUE(u.aviso);
  EXPECT_EQ(u.aviso->texto, "El valor de la última isoyeta no puede ser negativo (-20 mm)");
  EXPECT_EQ(u.foco, FocoAreal::UltimaIsoyeta);
  // Zero rainfall is a dry station: accepted.
  EXPECT_EQ(CalcularAreal(MetodoAreal::Thiessen, {{"0", "3"}, {"20", "1"}}).texto, "5.0");
}

TEST(PrecipitacionAreal, CapacityOfTheArrays) {
  EXPECT_FALSE(CalcularAreal(MetodoAreal::PromedioAritmetico, Filas(1550, {"1"})).aviso);
  const ResultadoAreal r = CalcularAreal(MetodoAreal::PromedioAritmetico, Filas(1551, {"1"}));
  ASSERT_TRUE(r.aviso);
  EXPECT_EQ(r.aviso->texto, "Se admiten como máximo 1550 estaciones");
  EXPECT_FALSE(CalcularAreal(MetodoAreal::Isoyetas, Filas(1549, {"1", "1"}), "1").aviso);
  EXPECT_TRUE(CalcularAreal(MetodoAreal::Isoyetas, Filas(1550, {"1", "1"}), "1").aviso);
  EXPECT_TRUE(RegistrosAreal(MetodoAreal::Thiessen, Filas(1550, {"1", "1"})));
  EXPECT_FALSE(RegistrosAreal(MetodoAreal::Thiessen, Filas(1551, {"1", "1"})));
  EXPECT_TRUE(RegistrosAreal(MetodoAreal::Isoyetas, Filas(1549, {"1", "1"}), "1"));
  EXPECT_FALSE(RegistrosAreal(MetodoAreal::Isoyetas, Filas(1550, {"1", "1"}), "1"));
}

TEST(PrecipitacionAreal, FileRecords) {
  EXPECT_EQ(*RegistrosAreal(MetodoAreal::PromedioAritmetico, {{"10"}, {"x"}}), (std::vector<double>{10, 0}));
  EXPECT_EQ(*RegistrosAreal(MetodoAreal::Thiessen, {{"10", "1"}, {"20", "3"}}), (std::vector<double>{10, 1, 20, 3}));
  // The trailing record: last isohyet, then 0; an empty box saves 0.
  EXPECT_EQ(*RegistrosAreal(MetodoAreal::Isoyetas, {{"10", "5"}}, "150"), (std::vector<double>{10, 5, 150, 0}));
  EXPECT_EQ(*RegistrosAreal(MetodoAreal::Isoyetas, {}, ""), (std::vector<double>{0, 0}));
}

TEST(PrecipitacionAreal, Reports) {
  const std::string r65(65, '-'), r60(60, '-');
  const std::string fin = r60 + "\n Precipitación promedio =  22.5 mm\n" + r60;
  EXPECT_EQ(CuerpoReporteAreal(MetodoAreal::Isoyetas, {{" 1", "10.0", "5.0"}, {" 2", "20.0", "15.0"}}, "30", "22.5"),
            "Datos Isoyeta, Área:\n\n" + r65 + "\n Isoyeta Valor de isoyeta (mm) Área entre isoyetas\t\t\n" + r65 +
                "\n 1\t\t10.0\t\t\n\t\t\t\t5.0\t\t\n 2\t\t20.0\t\t\n\t\t\t\t15.0\t\t\n 3\t\t30\t\t\n" + r65 +
                "\n\nResultado del método de isoyetas:\n\n" + fin);
  EXPECT_EQ(CuerpoReporteAreal(MetodoAreal::Thiessen, {{" 1", "10.0", "1.0"}}, "", "22.5"),
            "Pares de datos Precipitación, Área:\n\n" + r65 + "\n Estación\t Precipitación\t Área\t\t\n" + r65 +
                "\n 1\t\t10.0\t\t1.0\t\t\n" + r65 + "\n\nResultado del método de Thiessen:\n\n" + fin);
  // Before any calculation the result box is empty.
  EXPECT_EQ(CuerpoReporteAreal(MetodoAreal::PromedioAritmetico, {}, "", ""),
            "Datos de precipitación:\n\n" + r65 + "\n Estación\t Precipitación (mm)\t\n" + r65 + "\n" + r65 +
                "\n\nResultado del método del promedio aritmético:\n\n" + r60 +
                "\n Precipitación promedio =   mm\n" + r60);
}
