#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/statistics/PantallasParametros.h"

using namespace pluvi;

namespace {
std::string B(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string R(int n) { return std::string(static_cast<std::size_t>(n), '-'); }
const std::vector<double> kOcho{2, 4, 4, 4, 5, 5, 7, 9};
}  // namespace

TEST(CargarSerie, LeadingNumberRuleAndCapacity) {
  const auto x = CargarSerie({"12.5", "abc", "3,7", " -2e1 ", ""}, 1500);
  ASSERT_TRUE(x);
  EXPECT_EQ(*x, (std::vector<double>{12.5, 0, 3, -20, 0}));
  EXPECT_TRUE(CargarSerie(std::vector<std::string>(1500, "1"), 1500));
  EXPECT_FALSE(CargarSerie(std::vector<std::string>(1501, "1"), 1500));
  EXPECT_EQ(AvisoCapacidad(1500).texto, "Para el cálculo se admiten como máximo 1500 datos");
}

TEST(CalcularParamEsta, WorkedExampleInTheMasks) {
  const auto r = CalcularParamEsta(kOcho);
  ASSERT_FALSE(r.aviso);
  const std::array<std::array<std::string, 4>, 6> esperado = {{
      {"Media:                      ", "5.0000", "5.0000", "5.0000"},
      {"Varianza:                   ", "4.5714", "4.0", "1.4745"},
      {"Desviación Estándar:        ", "2.1381", "2.0000", "1.2143"},
      {"Coeficiente Variación:      ", "0.4276", "0.4000", "0.2429"},
      {"Coeficiente de Sesgo:       ", "0.8185", "0.6563", "0.2353"},
      {"Coeficiente de Curtosis:    ", "5.1917", "2.7813", "0.3529"},
  }};
  EXPECT_EQ(r.filas, esperado);
  EXPECT_EQ(r.coeficientes, (std::array<std::string, 4>{"5.0000", "1.2143", "0.2857", "0.4286"}));
}

TEST(CalcularParamEsta, RefusalsWriteNothing) {
  const struct {
    std::vector<double> x;
    const char* texto;
  } casos[] = {
      {{}, "Para el cálculo de los parámetros se requieren por lo menos dos datos"},
      {{3}, "Para el cálculo de los parámetros se requieren por lo menos dos datos"},
      {{3, 4}, "Para el cálculo de los parámetros se requieren por lo menos cuatro datos"},
      {{3, 4, 5}, "Para el cálculo de los parámetros se requieren por lo menos cuatro datos"},
      {{2, 2, 2, 2, 2},
       "Para el cálculo de los parámetros se requieren datos que no sean todos iguales"},
      {{-3, -1, 1, 3}, "Para el cálculo de los parámetros se requiere una media distinta de cero"},
      {{1e300, -1e300, 1e300, 5}, "Ingresar datos adecuadamente "},
  };
  for (const auto& c : casos) {
    const auto r = CalcularParamEsta(c.x);
    ASSERT_TRUE(r.aviso) << c.x.size();
    EXPECT_EQ(r.aviso->texto, c.texto);
    EXPECT_EQ(r.aviso->critico, std::string(c.texto) != "Ingresar datos adecuadamente ");
    EXPECT_TRUE(r.filas[0][1].empty());
    EXPECT_TRUE(r.coeficientes[0].empty());
  }
}

TEST(CalcularParEstAgru, WorkedExamples) {
  const auto r = CalcularParEstAgru(kOcho);
  ASSERT_FALSE(r.aviso);
  EXPECT_EQ(r.NC, 4);
  const std::vector<std::array<std::string, 4>> clases = {
      {"0.83", "2.0", "3.17", "1"},
      {"3.17", "4.33", "5.5", "5"},
      {"5.5", "6.67", "7.83", "1"},
      {"7.83", "9.0", "10.17", "1"},
  };
  EXPECT_EQ(r.clases, clases);
  // Grouped mean 4.916667, variance 4.277778, deviation 2.068279, CV 0.420667,
  // skewness 1.025593, kurtosis 6.001102.
  const std::array<std::array<std::string, 2>, 6> filas = {{
      {"Media:                      ", "4.9167"},
      {"Varianza:                   ", "4.2778"},
      {"Desviación Estándar:        ", "2.0683"},
      {"Coeficiente Variación:      ", "0.4207"},
      {"Coeficiente de Sesgo:       ", "1.0256"},
      {"Coeficiente de Curtosis:    ", "6.0011"},
  }};
  EXPECT_EQ(r.filas, filas);

  const auto s = CalcularParEstAgru(std::vector<double>{0.5, 1, 2, 3, 10});
  ASSERT_FALSE(s.aviso);
  EXPECT_EQ(s.clases.front(), (std::array<std::string, 4>{"0.0", "1.75", "3.5", "4"}));
  EXPECT_EQ(s.clases[1][3], "0");
  EXPECT_EQ(s.filas[0][1], "3.1500");
}

TEST(CalcularParEstAgru, Refusals) {
  const struct {
    std::vector<double> x;
    const char* texto;
  } casos[] = {
      {{}, "Para el cálculo de los parámetros se requieren por lo menos dos datos"},
      {{4}, "Para el cálculo de los parámetros se requieren por lo menos dos datos"},
      {{4, 4, 4}, "Para el cálculo de los parámetros se requieren datos que no sean todos iguales"},
      {{1, 5, 9}, "Para el cálculo de los parámetros se requieren por lo menos cuatro datos"},
      // Classes -1.5..-0.5, -0.5..0.5, 0.5..1.5 with frequencies 2, 0, 2.
      {{-1, 1, -1, 1}, "Para el cálculo de los parámetros se requiere una media distinta de cero"},
  };
  for (const auto& c : casos) {
    const auto r = CalcularParEstAgru(c.x);
    ASSERT_TRUE(r.aviso) << c.x.size();
    EXPECT_EQ(r.aviso->texto, c.texto);
    EXPECT_EQ(r.NC, 0);
    EXPECT_TRUE(r.clases.empty());
  }
}

TEST(CalcularDistriFre, WorkedExamples) {
  const auto r = CalcularDistriFre(std::vector<double>{4, 2, 1, 3});
  ASSERT_FALSE(r.aviso);
  EXPECT_EQ(r.NC, 3);
  EXPECT_DOUBLE_EQ(r.D, 1.5);
  const std::vector<std::array<std::string, 7>> filas = {
      {"0.25", "1.0", "1.75", "1", "25.0000", "16.6667", "25.00"},
      {"1.75", "2.5", "3.25", "2", "50.0000", "33.3333", "75.00"},
      {"3.25", "4.0", "4.75", "1", "25.0000", "16.6667", "100.00"},
  };
  EXPECT_EQ(r.filas, filas);
  const auto p = PuntosDistriFre(r.MCL, r.Fa);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_DOUBLE_EQ(p[0].x, 0);
  EXPECT_DOUBLE_EQ(p[0].y, 0);
  EXPECT_DOUBLE_EQ(p[2].x, 2.5);
  EXPECT_DOUBLE_EQ(p[2].y, 75);
  const auto d = PuntosDistriFre(r.MCL, r.fd);
  EXPECT_NEAR(d[3].y, 25 / 1.5, 1e-12);

  const auto s = CalcularDistriFre(std::vector<double>{0.5, 1, 2, 4, 8});
  ASSERT_FALSE(s.aviso);
  EXPECT_NEAR(s.D, 8.5 / 3, 1e-12);
  EXPECT_EQ(s.Fab, (std::vector<int>{3, 1, 1}));
  EXPECT_EQ(s.filas[0][0], "0.0");
  EXPECT_EQ(s.filas[0][2], "2.83");
  EXPECT_EQ(s.filas[1][2], "5.67");
  EXPECT_EQ(s.filas[2][2], "8.5");
  EXPECT_EQ(s.filas[0][4], "60.0000");
  EXPECT_EQ(s.filas[2][6], "100.00");
}

TEST(ClasesDePantallas, EveryValueCountsWhenTheLastLimitRoundsBelowTheLargest) {
  // Classes 0..0.3, 0.3..0.6, 0.6..0.9 hold 2, 1 and 1 values: grouped mean
  // (2 x 0.15 + 0.45 + 0.75) / 4 = 0.375, and the table ends at 100 %.
  const std::vector<double> x = {1E-17, 0.3, 0.6, 0.9};
  const auto g = CalcularParEstAgru(x);
  ASSERT_FALSE(g.aviso);
  ASSERT_EQ(g.NC, 3);
  EXPECT_EQ(g.clases[2], (std::array<std::string, 4>{"0.6", "0.75", "0.9", "1"}));
  EXPECT_EQ(g.filas[0][1], "0.3750");
  const auto d = CalcularDistriFre(x);
  ASSERT_FALSE(d.aviso);
  EXPECT_EQ(d.Fab, (std::vector<int>{2, 1, 1}));
  EXPECT_EQ(d.filas[2][6], "100.00");
}

TEST(CalcularDistriFre, Refusals) {
  EXPECT_EQ(CalcularDistriFre(std::vector<double>{}).aviso->texto,
            "Para el cálculo de la distribución de frecuencia se requieren por lo menos dos datos");
  EXPECT_EQ(CalcularDistriFre(std::vector<double>{7}).aviso->texto,
            "Para el cálculo de la distribución de frecuencia se requieren por lo menos dos datos");
  EXPECT_EQ(CalcularDistriFre(std::vector<double>{7, 7, 7}).aviso->texto,
            "Para el cálculo de la distribución de frecuencia se requieren datos que no sean todos "
            "iguales");
  const auto r = CalcularDistriFre(std::vector<double>{1, 1 + 1e-15, 1 + 2e-15});
  EXPECT_FALSE(r.aviso);  // a tiny width is still a width
  for (const auto& f : r.filas)
    for (const auto& t : f) EXPECT_EQ(t.find_first_of("ni"), std::string::npos) << t;
}

TEST(FilasOrdenadas, LabelsAndCellMask) {
  const std::vector<double> y{1, 3, 5, 5.25};
  const auto f = FilasOrdenadas(y);
  const std::vector<std::array<std::string, 2>> esperado = {
      {" 1", "1.0"}, {" 2", "3.0"}, {" 3", "5.0"}, {" 4", "5.25"}};
  EXPECT_EQ(f, esperado);
}

TEST(ReporteDistriFre, SmallFixtureTextAsAWhole) {
  const FilasTexto datos = {{" 1", "4.0"}, {" 2", "1.0"}};
  const FilasTexto clases = {
      {"0.25", "1.0", "1.75", "1", "25.0000", "16.6667", "25.00"},
  };
  const FilasTexto orden = {{" 1", "1.0"}, {" 2", "4.0"}};
  const std::string esperado =
      "Serie de datos X:\n\n" + R(45) + "\n N°\t\t X\t\t\n" + R(45) + "\n" +
      " 1\t\t4.0\t\t\n 2\t\t1.0\t\t\n" + R(45) + "\n\n\n\n" +
      "Distribución de Frecuencias:\n\n" + R(153) + "\n" +
      "        LCI  \t        MCL  \t        LCS     FreAbsoluta    FreRelativa    FunDensidad    "
      "FunAcumulada \n" +
      R(153) + "\n" +
      // row 1: one more blank in front of each cell; (18 - 4)/2 = 7, (18 - 3)/2 = 7.5 -> 8,
      // (18 - 1)/2 = 8.5 -> 8, (18 - 7)/2 = 5.5 -> 6, (18 - 5)/2 = 6.5 -> 6
      " " + B(7) + "0.25" + B(7) + " " + B(8) + "1.0" + B(8) + " " + B(7) + "1.75" + B(7) + " " +
      B(8) + "1" + B(8) + " " + B(6) + "25.0000" + B(6) + " " + B(6) + "16.6667" + B(6) + " " +
      B(6) + "25.00" + B(6) + "\n" + R(153) + "\n\n" + "Serie de datos ordenados:\n\n" + R(45) +
      "\n N°\t\t X\t\t\n" + R(45) + "\n 1\t\t1.0\t\t\n 2\t\t4.0\t\t\n" + R(45);
  EXPECT_EQ(CuerpoReporteDistriFre(datos, clases, orden), esperado);
}

TEST(ReporteParamEsta, SmallFixtureTextAsAWhole) {
  const FilasTexto datos = {{" 1", "2.0"}};
  FilasTexto param(6, std::vector<std::string>(4));
  param[0] = {"Media:                      ", "5.0000", "5.0000", "5.0000"};
  param[1] = {"Varianza:                   ", "4.5714", "4.0", "1.4745"};
  const std::string esperado =
      "Serie de datos X:\n\n" + R(45) + "\n N°\t\t X\t\t\n" + R(45) + "\n 1\t\t2.0\t\t\n" + R(45) +
      "\n\n" + "Parámetros Estadísticos:\n\n" + R(145) + "\n" +
      "     Parámetros       \t                   Muestrales \t Poblacionales  \t    Momentos "
      "Lineales  \n" +
      R(145) + "\n" + "Media:                      \t" + B(5) + B(10) + "5.0000" + B(10) + B(5) +
      B(10) + "5.0000" + B(10) + B(5) + B(10) + "5.0000" + B(10) + "\n" +
      "Varianza:                   \t" + B(10) + "4.5714" + B(10) + B(11) + "4.0" + B(11) + B(10) +
      "1.4745" + B(10) + "\n" +
      // rows 3 to 6 blank: a tab and three empty cells of (25 - 0)/2 = 12.5 -> 12 blanks a side
      "\t" + B(72) + "\n" + "\t" + B(72) + "\n" + "\t" + B(72) + "\n" + "\t" + B(72) + "\n" +
      R(145) + "\n\n" + "Coeficientes Lineales:\n\nL1 = 5.0000\nL2 = 1.2143\nL3 = 0.2857\nL4 = 0.4286\n\n" +
      "Serie de datos ordenados:\n\n" + R(45) + "\n N°\t\t X\t\t\n" + R(45) + "\n" + R(45) + "\n\n";
  EXPECT_EQ(CuerpoReporteParamEsta(datos, param, {"5.0000", "1.2143", "0.2857", "0.4286"}, {}),
            esperado);
}

TEST(ReporteParEstAgru, SmallFixtureTextAsAWhole) {
  const FilasTexto clases = {{"0.83", "2.0", "3.17", "1"}, {"3.17", "4.33", "5.5", "5"}};
  FilasTexto param(6, std::vector<std::string>(2));
  param[0] = {"Media:                      ", "4.9167"};
  const std::string esperado =
      "Serie de datos X:\n\n" + R(45) + "\n N°\t\t X\t\t\n" + R(45) + "\n" + R(45) + "\n\n" +
      "Frecuencias absolutas:\n\n" + R(90) + "\n" +
      "         LCI      \t         MCL      \t         LCS      \t         Fab      \n" + R(90) +
      "\n" +
      // (20 - 4)/2 = 8, (20 - 3)/2 = 8.5 -> 8, (20 - 1)/2 = 9.5 -> 10
      " " + B(8) + "0.83" + B(8) + " " + B(8) + "2.0" + B(8) + " " + B(8) + "3.17" + B(8) + " " +
      B(10) + "1" + B(10) + "\n" + B(8) + "3.17" + B(8) + B(8) + "4.33" + B(8) + B(8) + "5.5" +
      B(8) + B(10) + "5" + B(10) + "\n" + R(90) + "\n\n" + "Parámetros Estadísticos:\n\n" + R(90) +
      "\n" + "     Parámetros       \t               Valores \t\n" + R(90) + "\n" +
      "Media:                      \t" + B(5) + B(10) + "4.9167" + B(10) + "\n" + "\t" + B(24) +
      "\n" + "\t" + B(24) + "\n" + "\t" + B(24) + "\n" + "\t" + B(24) + "\n" + "\t" + B(24) + "\n" +
      R(90) + "\n\n" + "Serie de datos ordenados:\n\n" + R(45) + "\n N°\t\t X\t\t\n" + R(45) + "\n" +
      R(45) + "\n\n";
  EXPECT_EQ(CuerpoReporteParEstAgru({}, clases, param, {}), esperado);
}

TEST(ReporteDistriFre, CellLongerThanItsFieldGetsNoBlanks) {
  const FilasTexto clases = {{"12345678901234567890.5", "1.0", "", "", "", "", ""}};
  const std::string texto = CuerpoReporteDistriFre({}, clases, {});
  const std::string fila = " 12345678901234567890.5 " + B(8) + "1.0" + B(8) + " " + B(9) + B(9) +
                           " " + B(18) + " " + B(18) + " " + B(18) + " " + B(18) + "\n";
  EXPECT_NE(texto.find(R(153) + "\n" + fila + R(153)), std::string::npos) << texto;
}
