#include "core/regression/RegresionPantallas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/grid/TextoNumero.h"
#include "core/regression/AjustarRecta.h"
#include "core/regression/ResolverSistema.h"

using namespace pluvi;

namespace {
using V = std::vector<double>;

// The potential equation Y = a·X1^b·X2^c from ln a, b, c.
EcuacionMultiple Potencial(const V& coeficientes) {
  const std::size_t p = coeficientes.size() - 1;
  return {true, {coeficientes.begin() + 1, coeficientes.end()}, V(p, 0.0), V(p, 1.0), coeficientes[0]};
}

std::string R(int n) { return std::string(static_cast<std::size_t>(n), '-') + "\n"; }

const std::string kFallaMultiple2 =
    "Ingresó valores para X1, X2 ó Y iguales a 0 ó negativos. Estos valores no permiten la correlación "
    "potencial. ¡Hacer la corrección correspondiente!";
}  // namespace

// ---------------------------------------------------------------- multiple

TEST(RegresionMultiple, NoisyTriosMatchAnIndependentLeastSquaresFit) {
  // Reference: numpy.linalg.lstsq on (1, X1, X2) and on (1, ln X1, ln X2)
  // against ln Y; Se from the residuals on the data as entered, divisor n − 3.
  const V x1{1, 2, 3, 4, 5, 6}, x2{5, 2, 4, 3, 6, 1}, y{1.5, 2.6, 3.1, 5.2, 5.8, 8.7};
  const auto r = CalcularRegresionMultiple({x1, x2}, y);
  ASSERT_FALSE(r.aviso);
  // The linear fit does not change when X2 is shifted by 1 (only its intercept does).
  EXPECT_EQ(r.filas[0].ecuacion, "Y = 0.7410 +1.3028 *X1 -0.2336 *X2");
  EXPECT_EQ(r.filas[0].r, "0.9855");
  EXPECT_EQ(r.filas[0].r2, "0.9711");
  EXPECT_EQ(r.filas[0].se, "0.5752");
  EXPECT_EQ(r.filas[1].ecuacion, "Y= 1.6634*X1^(0.8894) *X2^(-0.1280)");
  EXPECT_EQ(r.filas[1].r, "0.9858");
  EXPECT_EQ(r.filas[1].r2, "0.9719");
  EXPECT_EQ(r.filas[1].se, "0.5240");
  ASSERT_EQ(r.lineal.size(), 3u);
  EXPECT_NEAR(r.lineal[1], 1.3027972, 1e-7);
  // The potential equation keeps ln a.
  EXPECT_NEAR(std::exp(r.potencial[0]), 1.6633507608805276, 1e-10);
  EXPECT_NEAR(*EvaluarMultiple(r.ecuaciones[1], {2, 3}),
              1.6633507608805276 * std::pow(2, 0.88937776) * std::pow(3, -0.12801245), 1e-6);
  EXPECT_NEAR(*EvaluarMultiple(r.ecuaciones[0], {2, 3}), 0.74102564 + 2 * 1.3027972 - 3 * 0.23356643, 1e-6);
}

TEST(RegresionMultiple, CalendarYearAsAVariableKeepsItsDigits) {
  // X1 a calendar year: large and narrow, as in a trend. Reference: exact
  // least squares in 60-digit arithmetic (mpmath), linear and on logarithms.
  const V x1{2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008}, x2{5, 2, 4, 3, 6, 1, 7, 2},
      y{700, 713, 726, 712, 725, 731, 740, 722};
  const auto r = CalcularRegresionMultiple({x1, x2}, y);
  ASSERT_FALSE(r.aviso) << r.aviso->texto;
  EXPECT_EQ(r.filas[0].ecuacion, "Y = -6910.5666 +3.8048 *X1 +1.3033 *X2");
  EXPECT_EQ(r.filas[0].r, "0.7736");
  EXPECT_EQ(r.filas[0].r2, "0.5984");
  EXPECT_EQ(r.filas[0].se, "9.3516");
  // a = 1.066628367E-33: the mask would show no digit of it.
  EXPECT_EQ(r.filas[1].ecuacion, "Y= 1.066628E-33*X1^(10.8504) *X2^(0.0037)");
  EXPECT_EQ(r.filas[1].r, "0.7555");
  EXPECT_EQ(r.filas[1].r2, "0.5708");
  EXPECT_EQ(r.filas[1].se, "9.6948");
  EXPECT_NEAR(r.lineal[0], -6910.56656580938, 1e-8);
  EXPECT_NEAR(r.potencial[1], 10.8503987314973, 1e-10);
  EXPECT_EQ(TextoEvaluado(*EvaluarMultiple(r.ecuaciones[0], {2009, 4})), "738.5726");
  EXPECT_NEAR(r.potencial[0], -75.920805454316009572, 1e-9);
  EXPECT_NEAR(*EvaluarMultiple(r.ecuaciones[1], {2009, 4}), 739.437620187611, 1e-8);
}

TEST(RegresionMultiple, ExactHyperplaneWritesEachTermWithItsSign) {
  // Y = 1 + 2·X1 − 3·X2 + 4·X3 on five quartets; Y = 2·X1^0.5·X2^1.5 on trios.
  const V x1{1, 2, 3, 4, 2}, x2{2, 1, 5, 3, 4}, x3{3, 1, 2, 5, 4};
  V y;
  for (int i = 0; i < 5; ++i) y.push_back(1 + 2 * x1[i] - 3 * x2[i] + 4 * x3[i]);
  V yp;
  for (int i = 0; i < 5; ++i) yp.push_back(2 * std::sqrt(x1[i]) * std::pow(x2[i], 1.5));
  // Positive Y for the potential fit of the three-variable screen.
  const auto r3 = CalcularRegresionMultiple({x1, x2, x3}, yp);
  ASSERT_FALSE(r3.aviso);
  EXPECT_EQ(r3.filas[1].ecuacion, "Y = 2.0000 *X1^(+0.5000) *X2^(+1.5000)* X3^(+0.0000)");
  EXPECT_EQ(r3.filas[1].r, "1.0000");
  EXPECT_EQ(r3.filas[1].se, "0.0000");

  V yl;
  for (int i = 0; i < 5; ++i) yl.push_back(10 + 2 * x1[i] - 3 * x2[i] + 4 * x3[i]);
  const auto l3 = CalcularRegresionMultiple({x1, x2, x3}, yl);
  ASSERT_FALSE(l3.aviso);
  EXPECT_EQ(l3.filas[0].ecuacion, "Y = 10.0000 +2.0000 * X1 -3.0000 * X2+4.0000 * X3        ");
  EXPECT_EQ(l3.filas[0].r, "1.0000");
  EXPECT_EQ(l3.filas[0].r2, "1.0000");
  EXPECT_EQ(l3.filas[0].se, "0.0000");

  // Y = 3 + 0·X1 + 1·X2: a coefficient of 0 is written with its "+".
  const auto l2 = CalcularRegresionMultiple({{1, 2, 3, 4}, {2, 1, 5, 3}}, {5, 4, 8, 6});
  ASSERT_FALSE(l2.aviso);
  EXPECT_EQ(l2.filas[0].ecuacion, "Y = 3.0000 +0.0000 *X1 +1.0000 *X2");
  const auto p3 = CalcularRegresionMultiple({x1, x2, x3}, y);
  ASSERT_TRUE(p3.aviso);  // negative Y: no potential fit, so nothing at all
}

TEST(RegresionMultiple, RefusalsLeaveNothingToShow) {
  // Three trios: too few, with the screen's message and critical icon.
  auto r = CalcularRegresionMultiple({{1, 2, 3}, {2, 1, 5}}, {1, 2, 3});
  ASSERT_TRUE(r.aviso);
  EXPECT_EQ(r.aviso->texto, "Para el ajuste a la ecuación se requiere por lo menos cuatro puntos");
  EXPECT_TRUE(r.aviso->critico);
  r = CalcularRegresionMultiple({{1, 2, 3, 4}, {2, 1, 5, 3}, {1, 1, 2, 2}}, {1, 2, 3, 4});
  ASSERT_TRUE(r.aviso);
  EXPECT_EQ(r.aviso->texto, "Para calcular el valor de Se, se requiere por lo menos cinco cuartetos de datos");

  // X1 zero in every trio: no single solution.
  r = CalcularRegresionMultiple({{0, 0, 0, 0}, {2, 1, 5, 3}}, {1, 2, 3, 4});
  ASSERT_TRUE(r.aviso);
  EXPECT_EQ(r.aviso->texto, kTextoInfinitasSoluciones);
  EXPECT_TRUE(r.aviso->critico);

  // One X1 of 0 or a negative Y: the linear fit alone is not shown either.
  for (const auto& [x1, y] : {std::pair{V{0, 2, 3, 4}, V{1, 2, 3, 5}}, std::pair{V{1, 2, 3, 4}, V{1, -2, 3, 5}}}) {
    r = CalcularRegresionMultiple({x1, {2, 1, 5, 3}}, y);
    ASSERT_TRUE(r.aviso);
    EXPECT_EQ(r.aviso->texto, kFallaMultiple2);
    EXPECT_TRUE(r.aviso->sinIcono);
    EXPECT_TRUE(r.lineal.empty());
  }
  // Every Y equal: R has no value, and the message says so (every value is
  // positive here).
  r = CalcularRegresionMultiple({{1, 2, 3, 4}, {2, 1, 5, 3}}, {2, 2, 2, 2});
  ASSERT_TRUE(r.aviso);
  EXPECT_EQ(r.aviso->texto, "Todos los valores de Y son iguales: el coeficiente de correlación no se puede calcular");
  // Values whose squares overflow: positive, so not the message about values
  // of 0 or below.
  r = CalcularRegresionMultiple({{1, 2, 3, 1e200}, {2, 1, 5, 3}}, {1, 2, 3, 4});
  ASSERT_TRUE(r.aviso);
  EXPECT_EQ(r.aviso->texto, AvisoFueraDeRango().texto);
  EXPECT_TRUE(r.lineal.empty());
}

TEST(RegresionMultiple, PowerWithoutARealValueIsNotAValue) {
  // Y = 2·X1^b·X2^c, kept as ln 2.
  const double ln2 = std::log(2.0);
  EXPECT_FALSE(EvaluarMultiple(Potencial({ln2, 0.5, 1}), {-1, 2}));
  EXPECT_FALSE(EvaluarMultiple(Potencial({ln2, -1, 1}), {0, 2}));
  EXPECT_NEAR(*EvaluarMultiple(Potencial({ln2, 0.5, 1}), {4, 3}), 12, 1e-13);
  // Whole exponents have real powers of 0 and of negative values.
  EXPECT_NEAR(*EvaluarMultiple(Potencial({ln2, 3, 1}), {-2, 3}), -48, 1e-12);
  EXPECT_NEAR(*EvaluarMultiple(Potencial({ln2, 2, 0}), {-2, -3}), 8, 1e-12);
  EXPECT_EQ(*EvaluarMultiple(Potencial({ln2, 0.5, 1}), {0, 3}), 0);
  // ln a past the double range: the value counts, not a.
  EXPECT_NEAR(*EvaluarMultiple(Potencial({-1000, 100, 0}), {std::exp(10.0), 7}), 1, 1e-12);
  EXPECT_FALSE(EvaluarMultiple(Potencial({800, 1, 0}), {1, 7}));
}

// ---------------------------------------------------------------- polynomial

TEST(RegresionPolinomial, NoisyPairsMatchAnIndependentPolynomialFit) {
  // Reference: numpy.polyfit; Se = √(Σ residual² / (n − m)).
  const V x{0.5, 1.2, 2.0, 2.9, 3.7, 4.4, 5.1}, y{2.1, 2.9, 4.8, 8.1, 11.6, 16.0, 20.3};
  const auto p2 = CalcularRegresionPolinomial(2, x, y);
  ASSERT_FALSE(p2.aviso);
  EXPECT_EQ(p2.fila.ecuacion, "Y = 1.7867 +0.1629 * X +0.6843 * X ^2");
  EXPECT_EQ(p2.fila.r, "0.9998");
  EXPECT_EQ(p2.fila.r2, "0.9996");
  EXPECT_EQ(p2.fila.se, "0.1719");
  EXPECT_NEAR(p2.coeficientes[0], 1.78669725, 1e-8);
  EXPECT_NEAR(p2.coeficientes[2], 0.68434819, 1e-8);
  EXPECT_NEAR(*EvaluarPolinomio(p2.ajustado, 2.5), 6.471222647883791, 1e-9);
  ASSERT_EQ(p2.yCalculada.size(), x.size());
  EXPECT_NEAR(p2.yCalculada[0], 1.78669725 + 0.5 * 0.16293969 + 0.25 * 0.68434819, 1e-7);

  const auto p3 = CalcularRegresionPolinomial(3, x, y);
  ASSERT_FALSE(p3.aviso);
  EXPECT_EQ(p3.fila.ecuacion, "Y = 2.0216 -0.2722 * X +0.8715 * X ^2-0.0222 * X ^3");
  EXPECT_EQ(p3.fila.r, "0.9998");
  EXPECT_EQ(p3.fila.r2, "0.9997");
  EXPECT_EQ(p3.fila.se, "0.1795");
}

TEST(RegresionPolinomial, TrendsOverCalendarYearsKeepEveryDigit) {
  // Large X over a narrow range: the normal equations in powers of X lose
  // every digit here. Reference: exact least squares in 60-digit arithmetic
  // (mpmath); R² = 1 − SSE/SST, Se = √(SSE/(n − m)).
  struct Caso {
    const char* nombre;
    int grado;
    V x, y;
    const char* ecuacion;
    const char* r;
    const char* r2;
    const char* se;
    double xEvaluada;
    const char* yEvaluada;
  };
  V anios40, y40, anios15, y15;
  for (int i = 0; i < 40; ++i) {
    anios40.push_back(1966 + i);
    y40.push_back(600 + 3 * i + (i * i % 7) * 10);
  }
  for (int i = 0; i < 15; ++i) {
    anios15.push_back(1991 + i);
    y15.push_back(700 + (i * 5 % 9) * 4 + 2 * i);
  }
  const Caso casos[] = {
      {"five years, parabola", 2, {2001, 2002, 2003, 2004, 2005}, {700, 713, 726, 712, 725},
       "Y = -7746541.5714 +7730.7571 * X -1.9286 * X ^2", "0.7980", "0.6368", "9.1277", 2006, "716.4000"},
      {"ten uneven years, cubic", 3, {1961, 1965, 1970, 1975, 1980, 1985, 1990, 1995, 2000, 2005},
       {700, 750, 820, 790, 810, 850, 900, 880, 950, 1000},
       "Y = -50855060.7337 +76987.4287 * X -38.8505 * X ^2+0.0065 * X ^3", "0.9763", "0.9531", "24.0966", 2010,
       "1086.7521"},
      {"forty consecutive years, cubic", 3, anios40, y40,
       "Y = -7265335.4357 +10962.9274 * X -5.5150 * X ^2+0.0009 * X ^3", "0.9291", "0.8633", "14.7421", 2010,
       "758.5933"},
      {"fifteen years, parabola", 2, anios15, y15, "Y = -329319.2484 +327.9232 * X -0.0814 * X ^2", "0.7248",
       "0.5253", "11.3744", 2006, "745.1648"},
  };
  for (const auto& c : casos) {
    const auto r = CalcularRegresionPolinomial(c.grado, c.x, c.y);
    ASSERT_FALSE(r.aviso) << c.nombre << ": " << r.aviso->texto;
    EXPECT_EQ(r.fila.ecuacion, c.ecuacion) << c.nombre;
    EXPECT_EQ(r.fila.r, c.r) << c.nombre;
    EXPECT_EQ(r.fila.r2, c.r2) << c.nombre;
    EXPECT_EQ(r.fila.se, c.se) << c.nombre;
    const auto y = EvaluarPolinomio(r.ajustado, c.xEvaluada);
    ASSERT_TRUE(y) << c.nombre;
    EXPECT_EQ(TextoEvaluado(*y), c.yEvaluada) << c.nombre;
  }
  // The fitted values of the five-year parabola (exact: 701.542857…, 721.142857…).
  const auto r = CalcularRegresionPolinomial(2, {2001, 2002, 2003, 2004, 2005}, {700, 713, 726, 712, 725});
  ASSERT_EQ(r.yCalculada.size(), 5u);
  EXPECT_NEAR(r.yCalculada[0], 701.5428571428571, 1e-8);
  EXPECT_NEAR(r.yCalculada[4], 721.1428571428571, 1e-8);
  // The same years with two distinct values are still refused.
  EXPECT_EQ(CalcularRegresionPolinomial(3, {2001, 2001, 2002, 2002, 2002}, {1, 2, 3, 4, 5}).aviso->texto,
            kTextoInfinitasSoluciones);
}

TEST(RegresionPolinomial, ExactCurvesGivePerfectFitsAndSeZero) {
  const auto p2 = CalcularRegresionPolinomial(2, {1, 2, 3, 4}, {1, 4, 9, 16});
  ASSERT_FALSE(p2.aviso);
  EXPECT_EQ(p2.fila.ecuacion, "Y = 0.0000 +0.0000 * X +1.0000 * X ^2");
  EXPECT_EQ(p2.fila.r, "1.0000");
  EXPECT_EQ(p2.fila.se, "0.0000");
  const auto p3 = CalcularRegresionPolinomial(3, {1, 2, 3, 4, 5}, {1, 8, 27, 64, 125});
  ASSERT_FALSE(p3.aviso);
  EXPECT_EQ(p3.fila.ecuacion, "Y = 0.0000 +0.0000 * X +0.0000 * X ^2+1.0000 * X ^3");
  EXPECT_EQ(p3.fila.se, "0.0000");
  const auto recta = CalcularRegresionPolinomial(3, {1, 2, 3, 4, 5}, {3, 5, 7, 9, 11});
  ASSERT_FALSE(recta.aviso);
  EXPECT_EQ(recta.fila.ecuacion, "Y = 1.0000 +2.0000 * X +0.0000 * X ^2+0.0000 * X ^3");
  EXPECT_EQ(recta.fila.r2, "1.0000");
}

TEST(RegresionPolinomial, RefusesTooFewPairsAndSingularSystems) {
  struct Caso {
    int grado;
    V x, y;
    std::string texto;
  };
  const std::string inf = kTextoInfinitasSoluciones;
  const Caso casos[] = {
      {2, {1, 2, 3}, {1, 2, 3}, "Para calcular el valor de Se, se requiere por lo menos cuatro puntos"},
      {3, {1, 2, 3, 4}, {1, 2, 3, 5}, "Para calcular el valor de Se, se requiere por lo menos cinco pares de datos"},
      {2, {1, 1, 2, 2}, {1, 2, 3, 4}, inf},
      {2, {0.1, 0.1, 0.2, 0.2}, {1, 2, 3, 4}, inf},
      {3, {2, 2, 2, 2, 2}, {1, 2, 3, 4, 5}, inf},
      {3, {1, 1, 2, 2, 2}, {1, 2, 3, 4, 5}, inf},
      // Every Y equal: R² is 0/0.
      {2, {1, 2, 3, 4}, {5, 5, 5, 5}, "Ingresar datos adecuadamente "},
  };
  for (const auto& c : casos) {
    const auto r = CalcularRegresionPolinomial(c.grado, c.x, c.y);
    ASSERT_TRUE(r.aviso) << c.texto;
    EXPECT_EQ(r.aviso->texto, c.texto);
    EXPECT_TRUE(r.coeficientes.empty());
  }
}

// ---------------------------------------------------------------- pairs

TEST(RegresionLineal, EquationTextsFollowTheSignOfB) {
  auto r = CalcularRegresionLineal({1, 3}, {2, 6});
  ASSERT_FALSE(r.aviso);
  EXPECT_EQ(r.fila.ecuacion, "Y = 0.0 + 2.0 * X");
  EXPECT_EQ(r.fila.r, "1.0");
  EXPECT_EQ(r.fila.r2, "1.0");
  r = CalcularRegresionLineal({0, 1, 2}, {5, 3, 1});
  ASSERT_FALSE(r.aviso);
  EXPECT_EQ(r.fila.ecuacion, "Y = 5.0  -2.0 * X");
  EXPECT_EQ(r.fila.r, "-1.0");
  r = CalcularRegresionLineal({0, 1, 2}, {0, 1, 0});
  ASSERT_FALSE(r.aviso);
  EXPECT_EQ(r.fila.ecuacion, "Y = 0.33333 + 0.0 * X");
  EXPECT_EQ(r.fila.r, "0.0");
  // X of a slope of 0 is refused with the screen's message.
  const auto x = XDeRecta(r.ecuacion, 4);
  ASSERT_TRUE(x.aviso);
  EXPECT_EQ(x.aviso->texto, "El coeficiente b tiene un valor de 0");
  EXPECT_EQ(TextoEvaluado(*EvaluarSimple(r.ecuacion, 7)), "0.3333");
  // Y = 5 − 2·X.
  const auto x2 = XDeRecta(EcuacionPares{EcuacionSimple::Lineal, -2, 0, 5, 1}, 2);
  ASSERT_FALSE(x2.aviso);
  EXPECT_EQ(TextoEvaluado(x2.valor), "1.5000");
}

TEST(RegresionLineal, RefusesTooFewPairsAndEqualColumns) {
  auto r = CalcularRegresionLineal({1}, {2});
  ASSERT_TRUE(r.aviso);
  EXPECT_EQ(r.aviso->texto, "Para el ajuste a la ecuación se requiere por lo menos dos puntos");
  EXPECT_EQ(r.aviso->titulo, "Error");
  for (const auto& [x, y] : {std::pair{V{2, 2, 2}, V{1, 2, 3}}, std::pair{V{1, 2, 3}, V{4, 4, 4}}}) {
    r = CalcularRegresionLineal(x, y);
    ASSERT_TRUE(r.aviso);
    EXPECT_NE(r.aviso->texto.find("son iguales"), std::string::npos);
  }
}

TEST(RegresionSimple, WorkedExampleGivesItsThreeEquations) {
  const auto r = CalcularRegresionSimple({1, 2, 3}, {2, 4, 8});
  ASSERT_FALSE(r.aviso);
  EXPECT_EQ(r.filas[0].ecuacion, "Y = -1.3333333 + 3.0 * X");
  EXPECT_EQ(r.filas[0].r, "0.98198");
  EXPECT_EQ(r.filas[0].r2, "0.96429");
  EXPECT_EQ(r.filas[1].ecuacion, "Y = 1.0 * ( 2.0 )  ^ X");
  EXPECT_EQ(r.filas[1].r, "1.0");
  EXPECT_EQ(r.filas[1].r2, "1.0");
  EXPECT_EQ(r.filas[2].ecuacion, "Y = 1.9145562 *  X ^ (1.2336619)");
  EXPECT_EQ(r.filas[2].r, "0.98876");
  EXPECT_EQ(r.filas[2].r2, "0.97765");
  const std::string esperado[3] = {"10.6667", "16.0000", "10.5878"};
  for (int k = 0; k < 3; ++k) EXPECT_EQ(TextoEvaluado(*EvaluarSimple(r.ecuaciones[k], 4)), esperado[k]);
  // A negative X with a fractional exponent has no real value.
  EXPECT_FALSE(EvaluarSimple(r.ecuaciones[2], -1));
}

TEST(RegresionSimple, ValuesWithoutLogarithmAreRefusedWhole) {
  for (const auto& [x, y] : {std::pair{V{1, 2, 3}, V{2, 0, 8}}, std::pair{V{-1, 2, 3}, V{2, 4, 8}}}) {
    const auto r = CalcularRegresionSimple(x, y);
    ASSERT_TRUE(r.aviso);
    EXPECT_EQ(r.aviso->texto,
              "Ingresó valores para X ó Y iguales a 0 ó negativos. Estos valores no permiten la correlación "
              "exponencial ni potencial. ¡Hacer la corrección correspondiente!");
    EXPECT_TRUE(r.aviso->sinIcono);
    EXPECT_TRUE(r.filas[0].ecuacion.empty());
  }
}

// ---------------------------------------------------------------- reports

TEST(ReportesRegresion, MultipleReportLaysOutItsSections) {
  const FilasTexto datos = {{" 1", "1.0", "2.0", "3.0"}};
  const FilasTexto ecuaciones = {{"Lineal Múltiple", "Y = a", "1.0000", "1.0000", "0.0000"},
                                 {"Potencial Múltiple", "Y= b", "0.9000", "0.8100", "0.1000"}};
  const std::string s = CuerpoReporteMultiple(2, datos, ecuaciones, "Correlación lineal múltiple", {"1", "2"}, "5.0000");
  const std::string esperado =
      "Trios de valores X1, X2 e Y:\n\n" + R(85) + " Trío\t\t X1\t\t X2\t\t Y\t\t\n" + R(85) +
      " 1\t\t1.0\t\t2.0\t\t3.0\t\t\n" + R(85) + "\n" + "Ecuaciones de ajuste de correlación múltiple:\n\n" +
      R(140) + " Correlación        \t\t Ecuación           \t\t R   \t\t R^2 \t Se  \t\t\n" + R(140) +
      "Lineal Múltiple  \tY = a  \t1.0000  \t1.0000  \t0.0000  \t\n" +
      "Potencial Múltiple\tY= b\t0.9000     \t0.8100\t0.1000\t\n" + R(140) + "\n" +
      "Cálculo de Y para un valor de X1 y X2:\n\n" + "Correlación lineal múltiple:\n" + "Para X1 = 1 y\n" +
      "Para X2 = 2\n" + "El valor de Y es: Y = 5.0000\n";
  EXPECT_EQ(s, esperado);
  const std::string s3 = CuerpoReporteMultiple(3, {}, {}, "Ecuación", {"1", "2", "3"}, "");
  EXPECT_NE(s3.find(" Cuar\t\t X1\t\t X2\t\t X3\t\t Y\t\t\n"), std::string::npos);
  EXPECT_NE(s3.find(" Ecuación           \t\t\t\t R   \t R^2 \t Se  \t\t\n"), std::string::npos);
  EXPECT_NE(s3.find("Para X2 = 2 y\nPara X3 = 3\n"), std::string::npos);
}

TEST(ReportesRegresion, PolynomialAndPairReports) {
  const std::string p3 = CuerpoReportePolinomial(3, {{" 1", "1.0", "2.0"}}, {{"Polinomio 3er grado", "Y", "1", "1", "0"}},
                                                 "2", "");
  EXPECT_TRUE(p3.starts_with("Pares de valores X e Y:\n\n" + R(60) + " Par\t\t X\t\t Y\t\t\n" + R(60)));
  EXPECT_NE(p3.find(R(150) + " Correlación" + std::string(13, ' ') + "\t\t Ecuación" + std::string(25, ' ') +
                    "\t\t\t R   \t R^2 \t Se  \t\t\n"),
            std::string::npos);
  EXPECT_NE(p3.find("Polinomio 3er grado  \tY  \t1  \t1  \t0  \t\n"), std::string::npos);
  EXPECT_NE(p3.find("Cálculo de Y para un valor de X:\n\nPara X = 2\nEl valor de Y es: Y = \n"), std::string::npos);

  const std::string l = CuerpoReporteLineal({{" 1", "1.0", "2.0"}}, {{"Lineal", "Y = 0.0 + 2.0 * X", "1.0", "1.0"}},
                                            "3", "6.0000");
  EXPECT_EQ(l, "Pares de datos X,Y:\n\n" + R(75) + " Par\t\t X\t\t Y\t\t\n" + R(75) + " 1\t\t1.0\t\t2.0\t\t\n" + R(75) +
                   "\nEcuaciones de ajuste de pares de datos:\n\n" + R(109) +
                   " Tipo    \t\t Ecuación\t\t R       \t\t R^2     \t\t\n" + R(109) +
                   "Lineal  \tY = 0.0 + 2.0 * X  \t1.0  \t1.0  \t\n" + R(109) +
                   "\nCálculo de Y para un valor de X:\n\nPara X = 3, el valor de Y es: Y = 6.0000\n");
  const std::string s = CuerpoReporteSimple({}, {{"Lineal", "a", "1", "1"}, {"Exponencial", "b", "2", "4"}, {"Potencial", "c", "3", "9"}},
                                            "Ecuación", "", "");
  EXPECT_NE(s.find("Lineal  \ta  \t1  \t1  \t\nExponencial\tb\t2     \t4\t\nPotencial\tc\t3     \t9\t\n"),
            std::string::npos);
  EXPECT_NE(s.find("Cálculo de Y para un valor de X:\n\nEcuación:\nPara X = \nEl valor de Y es: Y = \n"), std::string::npos);
}

// ---------------------------------------------------------------- data as users bring them
// References: exact least squares on the typed values; R² = 1 − SSE/SST, Se
// from the residuals on the data as entered. Where the doubles nearest to
// the typed values give the same digits, mpmath at 60 digits on those
// doubles; on narrow data, where they do not, Python fractions (and decimal
// logarithms to 90 digits) on the decimals the grid shows, as each test says.

TEST(RegresionLineal, LargeNarrowXKeepsItsDigitsAndRNeverPassesOne) {
  const V x{100000.000, 100000.001, 100000.002, 100000.003, 100000.004,
            100000.005, 100000.006, 100000.007, 100000.008, 100000.009};
  const V y{0.1, 0.9, 2.2, 2.8, 4.1, 5.0, 5.9, 7.2, 8.0, 8.9};
  const auto r = CalcularRegresionLineal(x, y);
  ASSERT_FALSE(r.aviso);
  // For the decimals the grid shows (exact, Python fractions): A =
  // −99454545.42, B = 994.5454545… (10940/11); these doubles would give
  // A = −99454545.387.
  EXPECT_NEAR(r.A, -99454545.42, 1e-6);
  EXPECT_NEAR(r.B, 10940.0 / 11, 1e-9);
  EXPECT_EQ(r.fila.ecuacion, "Y = -99454545.42 + 994.54545 * X");
  EXPECT_EQ(r.fila.r, "0.99898");
  EXPECT_EQ(r.fila.r2, "0.99796");
  EXPECT_EQ(TextoEvaluado(*EvaluarSimple(r.ecuacion, 100000.0045)), "4.5100");

  // The simple screen fits through the same line.
  const auto s = CalcularRegresionSimple(x, y);
  ASSERT_FALSE(s.aviso);
  EXPECT_EQ(s.filas[0].ecuacion, "Y = -99454545.42 + 994.5454545 * X");
  EXPECT_EQ(s.filas[0].r, "0.99898");

  // Narrow ranges at other sizes: |R| ≤ 1 and R² ≤ 1 whatever the rounding.
  for (double base : {1e5, 1e7, 2460310.5, 1e9, 1e12}) {
    for (double paso : {1e-3, 1e-2, 1.0}) {
      V xs, ys;
      for (int k = 0; k < 12; ++k) {
        xs.push_back(base + k * paso);
        ys.push_back(3 + 2 * k + (k % 3) * 0.01);
      }
      if (TodosIguales(xs)) continue;
      const auto l = CalcularRegresionLineal(xs, ys);
      ASSERT_FALSE(l.aviso) << base << " " << paso;
      EXPECT_LE(std::fabs(ValorCelda(l.fila.r)), 1.0) << base << " " << paso << " " << l.fila.r;
      EXPECT_LE(ValorCelda(l.fila.r2), 1.0) << base << " " << paso;
      EXPECT_GE(ValorCelda(l.fila.r), 0.99) << base << " " << paso;
    }
  }
}

TEST(RegresionSimple, GrowthOverCalendarYearsWritesItsFactorAndEvaluates) {
  const V x{1950, 1955, 1960, 1965, 1970, 1975, 1980}, y{100, 134, 179, 240, 321, 430, 575};
  const auto r = CalcularRegresionSimple(x, y);
  ASSERT_FALSE(r.aviso);
  EXPECT_EQ(r.filas[0].ecuacion, "Y = -30020.3928571 + 15.4214286 * X");
  EXPECT_EQ(r.filas[0].r, "0.97071");
  EXPECT_EQ(r.filas[0].r2, "0.94228");
  // a = 4.149465899E-48 and 1.073138217E-375 (below the smallest double).
  EXPECT_EQ(r.filas[1].ecuacion, "Y = 4.149466E-48 * ( 1.0600447 )  ^ X");
  EXPECT_EQ(r.filas[1].r, "1.0");
  EXPECT_EQ(r.filas[1].r2, "1.0");
  EXPECT_EQ(r.filas[2].ecuacion, "Y = 1.073138E-375 *  X ^ (114.5789312)");
  EXPECT_EQ(r.filas[2].r, "1.0");
  EXPECT_EQ(r.filas[2].r2, "0.99999");
  const auto e = EvaluarSimple(r.ecuaciones[1], 1990);
  const auto p = EvaluarSimple(r.ecuaciones[2], 1990);
  ASSERT_TRUE(e && p);
  EXPECT_NEAR(*e, 1030.5688116399475032, 1e-8);
  EXPECT_NEAR(*p, 1022.6226448199376373, 1e-8);
  EXPECT_EQ(TextoEvaluado(*e), "1030.5688");
  EXPECT_EQ(TextoEvaluado(*p), "1022.6226");
  // Far from the data the curve itself leaves the double range: refused.
  EXPECT_FALSE(EvaluarSimple(r.ecuaciones[1], 20000));
}

TEST(RegresionSimple, DateNumbersAsXAreAnswered) {
  const V x{20050101, 20050102, 20050103, 20050104, 20050105, 20050106, 20050107};
  const V y{10.2, 11.9, 13.1, 13.8, 16.2, 17.0, 18.3};
  const auto r = CalcularRegresionSimple(x, y);
  ASSERT_FALSE(r.aviso) << r.aviso->texto;
  EXPECT_EQ(r.filas[0].ecuacion, "Y = -26924411.0142857 + 1.3428571 * X");
  EXPECT_EQ(r.filas[0].r, "0.99367");
  EXPECT_EQ(r.filas[0].r2, "0.98737");
  // a = e^−1918569.549… and e^−32258380.940…; b = 1918572.2027189112.
  EXPECT_EQ(r.filas[1].ecuacion, "Y = 6.786170E-833225 * ( 1.1004167 )  ^ X");
  EXPECT_EQ(r.filas[1].r, "0.98973");
  EXPECT_EQ(r.filas[2].ecuacion, "Y = 1.453597E-14009637 *  X ^ (1918572.2027189)");
  EXPECT_EQ(r.filas[2].r, "0.98973");
  EXPECT_EQ(r.filas[2].r2, "0.97957");
  const auto e = EvaluarSimple(r.ecuaciones[1], 20050108);
  const auto p = EvaluarSimple(r.ecuaciones[2], 20050108);
  ASSERT_TRUE(e && p);
  EXPECT_NEAR(*e, 20.669521322726697522, 1e-8);
  EXPECT_NEAR(*p, 20.669520762158844554, 1e-8);
  EXPECT_EQ(TextoEvaluado(*e), "20.6695");
  EXPECT_EQ(TextoEvaluado(*p), "20.6695");
  EXPECT_EQ(TextoEvaluado(*EvaluarSimple(r.ecuaciones[0], 20050108)), "19.7286");
}

TEST(RegresionSimple, OnlyValuesOfZeroOrBelowGetTheLogarithmMessage) {
  // Squares past the double range: every value positive, so the message
  // says what failed instead.
  const auto r = CalcularRegresionSimple({1e200, 3e200, 2e200}, {1, 2, 4});
  ASSERT_TRUE(r.aviso);
  EXPECT_EQ(r.aviso->texto, AvisoFueraDeRango().texto);
  EXPECT_EQ(r.aviso->texto.find("iguales a 0"), std::string::npos);
  EXPECT_TRUE(r.filas[0].ecuacion.empty());
  EXPECT_EQ(CalcularRegresionLineal({1e200, 3e200, 2e200}, {1, 2, 4}).aviso->texto, AvisoFueraDeRango().texto);
}

TEST(RegresionSimple, AFactorOfWhichNoDigitIsKnownIsRefused) {
  // X a few times 1e-160 apart: the exponential fit's base is e^(ln 1e10 /
  // 2e-160) = 10^(5e159), an exponent no double holds to the unit, let alone
  // to the seven digits of its mantissa. Refused, never written as a number.
  const V x{1e-160, 2e-160, 3e-160}, y{1, 1e5, 1e10};
  const auto r = CalcularRegresionSimple(x, y);
  ASSERT_TRUE(r.aviso);
  EXPECT_EQ(r.aviso->texto, AvisoFueraDeRango().texto);
  for (const auto& f : r.filas) EXPECT_TRUE(f.ecuacion.empty()) << f.ecuacion;
}

TEST(RegresionMultiple, PotentialFitOverYearsComputesFromLogarithms) {
  const V x1{1990, 1991, 1992, 1993, 1994, 1995, 1996, 1997};
  const V x2{0.001, 0.00103, 0.00098, 0.00105, 0.00101, 0.00097, 0.00104, 0.00099};
  const V y{20098.32, 5880.91, 40976.25, 2478.84, 11046.31, 53217.43, 3004.54, 20849.22};
  const auto r = CalcularRegresionMultiple({x1, x2}, y);
  ASSERT_FALSE(r.aviso) << r.aviso->texto;
  ASSERT_EQ(r.potencial.size(), 3u);
  EXPECT_NEAR(r.potencial[0], 544.03362674984705002, 1e-7);
  EXPECT_NEAR(r.potencial[1], -106.81265947921287214, 1e-8);
  EXPECT_NEAR(r.potencial[2], -40.132064604459198951, 1e-8);
  // a = 1.865529269E+236, not a 237-digit number.
  EXPECT_EQ(r.filas[1].ecuacion, "Y= 1.865529E+236*X1^(-106.8127) *X2^(-40.1321)");
  EXPECT_EQ(r.filas[1].r, "1.0000");
  EXPECT_EQ(r.filas[1].r2, "0.9999");
  EXPECT_EQ(r.filas[1].se, "236.4177");
  const auto v = EvaluarMultiple(r.ecuaciones[1], {1990, 0.001});
  ASSERT_TRUE(v);
  EXPECT_NEAR(*v, 20310.731179687495974, 1e-6);
  EXPECT_EQ(TextoEvaluado(*v), "20310.7312");
  // The linear row of the same trios.
  EXPECT_EQ(r.filas[0].r, "0.9205");
  EXPECT_EQ(r.filas[0].r2, "0.8473");
  EXPECT_EQ(r.filas[0].se, "8595.0563");
  EXPECT_NEAR(r.lineal[2], -591293240.36697312224, 1e-3);
}

// Values as typed in the grid's cells.
namespace {
V Leer(std::initializer_list<const char*> textos) {
  V v;
  for (const char* t : textos) v.push_back(std::stod(t));
  return v;
}
}  // namespace

TEST(RegresionMultiple, JulianDatesAnHourApartAreFittedAndSingularSetsStayRefused) {
  // Julian dates an hour apart as the grid shows them (8 decimals).
  // Reference: least squares on these decimals (exact with Python fractions;
  // the logarithms to 90 digits with Python decimal): a =
  // −45641562.286002842, b = 18.551145014886574, c = 1.9385948290990365,
  // R² = 0.99740862274, Se = 0.24544590161, Y(2460310.875, 5) =
  // 31.230798778822595; potential: ln a = −27861305.056594009 (a =
  // 9.0219009434E-12100012), b = 1893292.3322413951, c = 0.30537708488497,
  // R² = 0.99298464859, Se = 0.39440095371, Y(2460310.875, 5) = 32.003475657.
  const V x1 = Leer({"2460310.5", "2460310.54166667", "2460310.58333333", "2460310.625", "2460310.66666667",
                     "2460310.70833333", "2460310.75", "2460310.79166667"});
  const V x2{3.1, 2.7, 4.4, 3.9, 5.2, 4.8, 6.1, 5.5}, y{20.3, 20.9, 24.6, 24.4, 27.9, 27.8, 31.2, 30.4};
  const auto r = CalcularRegresionMultiple({x1, x2}, y);
  ASSERT_FALSE(r.aviso) << r.aviso->texto;
  EXPECT_EQ(r.filas[0].ecuacion, "Y = -45641562.2860 +18.5511 *X1 +1.9386 *X2");
  EXPECT_EQ(r.filas[0].r, "0.9987");
  EXPECT_EQ(r.filas[0].r2, "0.9974");
  EXPECT_EQ(r.filas[0].se, "0.2454");
  EXPECT_NEAR(r.lineal[1], 18.551145014886574252, 1e-7);
  EXPECT_NEAR(r.lineal[2], 1.9385948290990364851, 1e-9);
  const auto v = EvaluarMultiple(r.ecuaciones[0], {2460310.875, 5.0});
  ASSERT_TRUE(v);
  EXPECT_NEAR(*v, 31.230798778822594954, 1e-6);
  EXPECT_EQ(TextoEvaluado(*v), "31.2308");
  EXPECT_EQ(EvaluadoMultiple(r.ecuaciones[0], {2460310.875, 5.0})->texto, "31.2308");
  EXPECT_EQ(r.filas[1].ecuacion, "Y= 9.021901E-12100012*X1^(1893292.3322) *X2^(0.3054)");
  EXPECT_EQ(r.filas[1].r, "0.9965");
  EXPECT_EQ(r.filas[1].r2, "0.9930");
  EXPECT_EQ(r.filas[1].se, "0.3944");
  EXPECT_EQ(TextoEvaluado(*EvaluarMultiple(r.ecuaciones[1], {2460310.875, 5.0})), "32.0035");
  EXPECT_EQ(EvaluadoMultiple(r.ecuaciones[1], {2460310.875, 5.0})->texto, "32.0035");

  // Truly singular sets stay refused: X1 constant, X3 = X1 + X2, fewer
  // distinct X1 than coefficients in the same Julian range.
  const V constante(8, 2460310.5);
  EXPECT_EQ(CalcularRegresionMultiple({constante, x2}, y).aviso->texto, kTextoInfinitasSoluciones);
  const V x1c = Leer({"0.5", "0.54166667", "0.58333333", "0.625", "0.66666667", "0.70833333", "0.75",
                      "0.79166667"});
  const V suma = Leer({"3.6", "3.24166667", "4.98333333", "4.525", "5.86666667", "5.50833333", "6.85",
                       "6.29166667"});
  EXPECT_EQ(CalcularRegresionMultiple({x1c, x2, suma}, y).aviso->texto, kTextoInfinitasSoluciones);
  const V dos{2460310.5, 2460310.5, 2460310.5, 2460310.5, 2460310.55, 2460310.55, 2460310.55, 2460310.55};
  V dosCuadrado;
  for (double v1 : dos) dosCuadrado.push_back((v1 - 2460310.5) * (v1 - 2460310.5));
  EXPECT_EQ(CalcularRegresionMultiple({dos, dosCuadrado}, y).aviso->texto, kTextoInfinitasSoluciones);
}

// ---------------------------------------------------------------- narrow data at large offsets

TEST(RegresionLineal, JulianDatesASecondApartShowTheLineOfTheExactMeans) {
  // Reference: exact least squares (Python fractions) on the decimals the
  // grid shows: A = −7790770225508.8837519038, B = 3177902.1904994560867,
  // r = 0.99996319907, Y(2451545.00004630) = 246.24219163234. (On the doubles
  // nearest to them the line would be A = −7790766309107.35, B =
  // 3177900.59298: their 2e-10 of difference moves the slope in the sixth
  // digit.)
  const V x = Leer({"2451545.00000000", "2451545.00001157", "2451545.00002315", "2451545.00003472",
                    "2451545.00004630", "2451545.00005787", "2451545.00006944", "2451545.00008102",
                    "2451545.00009259", "2451545.00010417"});
  const V y{100.2, 135.1, 171.3, 210.8, 246.0, 282.4, 320.9, 355.7, 393.2, 430.6};
  const auto r = CalcularRegresionLineal(x, y);
  ASSERT_FALSE(r.aviso);
  EXPECT_NEAR(r.A, -7790770225508.8837519038, 2e-3);
  EXPECT_NEAR(r.B, 3177902.1904994560867, 1e-9);
  // Computed on the decimals, every digit of the masks is known.
  EXPECT_EQ(r.fila.ecuacion, "Y = -7790770225508.88375 + 3177902.1905 * X");
  EXPECT_EQ(r.fila.r, "0.99996");
  EXPECT_EQ(r.fila.r2, "0.99993");
  EXPECT_EQ(TextoEvaluado(*EvaluarSimple(r.ecuacion, x[4])), "246.2422");
  EXPECT_EQ(EvaluadoSimple(r.ecuacion, x[4])->texto, "246.2422");
  // And back: the X of Y = 246.24219163234 is x[4].
  const auto xv = XDeRecta(r.ecuacion, 246.24219163234164545);
  ASSERT_FALSE(xv.aviso);
  EXPECT_NEAR(xv.valor, x[4], 1e-9);
}

TEST(RegresionMultiple, LinearEvaluationAtLargeNarrowXIsTakenAroundTheMeans) {
  // X1 = 1e9 + a few ten-thousandths. Reference: least squares on the
  // decimals the grid shows (exact with Python fractions; the logarithms to
  // 90 digits with Python decimal): a = −199894169921970.13771, b =
  // 199894.16992199084, c = 2.9174909270; ln a = −10769861417098.827134
  // (a = 1.7511985595E-4677291384309), b = 519699042701.19156, c =
  // 0.099239326698. (On the doubles nearest to the decimals, 6e-8 away from
  // them, the slope was 199894.5720 and a two-digit 1.3E-4677295981125.)
  const V x1 = Leer({"1000000000.0015", "1000000000.0002", "1000000000.0043", "1000000000.0024",
                     "1000000000.0036", "1000000000.0044", "1000000000.0036", "1000000000.0046"});
  const V x2{4.6, 8.2, 5.0, 9.4, 8.9, 1.9, 2.2, 3.0};
  const V y{334.32, 84.49, 894.70, 527.91, 766.21, 905.68, 746.21, 949.54};
  const auto r = CalcularRegresionMultiple({x1, x2}, y);
  ASSERT_FALSE(r.aviso) << r.aviso->texto;
  EXPECT_EQ(r.filas[0].ecuacion, "Y = -199894169921970.1377 +199894.1699 *X1 +2.9175 *X2");
  EXPECT_EQ(r.filas[1].ecuacion, "Y= 1.751199E-4677291384309*X1^(519699042701.1916) *X2^(0.0992)");
  const auto lin = EvaluarMultiple(r.ecuaciones[0], {x1[0], 4.6});
  const auto pot = EvaluarMultiple(r.ecuaciones[1], {x1[0], 4.6});
  ASSERT_TRUE(lin && pot);
  EXPECT_NEAR(*lin, 333.96518963124362020, 1e-6);
  EXPECT_EQ(TextoEvaluado(*lin), "333.9652");
  EXPECT_NEAR(*pot, 235.34349295862113966, 1e-6);
  EXPECT_EQ(TextoEvaluado(*pot), "235.3435");
  EXPECT_EQ(EvaluadoMultiple(r.ecuaciones[0], {x1[0], 4.6})->texto, "333.9652");
  EXPECT_EQ(EvaluadoMultiple(r.ecuaciones[1], {x1[0], 4.6})->texto, "235.3435");
}

TEST(RegresionSimple, FactorFromALogarithmShowsOnlyTheDigitsItKnows) {
  // Millisecond timestamps. Reference: least squares on the decimals the
  // grid shows (the line exact with Python fractions, the logarithms to 90
  // digits with Python decimal): ln a of the potential curve =
  // −32609602848.943686495, a = 4.4380981537E-14162170575, b =
  // 1157943642.6592021215; exponential: a = 1.8027521816E-502888533, base
  // 1.0006813753492; line: A = −61404000009.06, B = 0.03612. Computed on
  // the decimals, a has all seven of its digits known (on the doubles
  // nearest to them it was 4.43810333E-14162170575, 21.3 being 1.8e-15 off).
  V x;
  for (int k = 0; k < 5; ++k) x.push_back(1700000000000.0 + 1000.0 * k);
  const V y{10.5, 21.3, 40.8, 83.1, 160.2};
  const auto r = CalcularRegresionSimple(x, y);
  ASSERT_FALSE(r.aviso) << r.aviso->texto;
  EXPECT_EQ(r.filas[0].ecuacion, "Y = -61404000009.06 + 0.03612 * X");
  EXPECT_EQ(r.filas[1].ecuacion, "Y = 1.802752E-502888533 * ( 1.0006814 )  ^ X");
  EXPECT_EQ(r.filas[2].ecuacion, "Y = 4.438098E-14162170575 *  X ^ (1157943642.6592021)");
  EXPECT_EQ(r.filas[2].r, "0.9999");
  EXPECT_EQ(r.filas[2].r2, "0.9998");
}

TEST(RegresionMultiple, DesignsCollinearAsTypedAreRefusedAtLargeOffsets) {
  // X3 = X1 + X2 exactly as typed; the doubles of X1 and X3 near 1e9 differ
  // from the typed values by up to 6e-8, which left the design of full rank
  // (it answered Y = -95286903466.4375 -421567.8255 * X1 …, R 0.9997).
  const V x1 = Leer({"1000000000.01", "1000000000.02", "1000000000.03", "1000000000.04", "1000000000.05",
                     "1000000000.06", "1000000000.07"});
  const V x2{0.3, 0.1, 0.5, 0.2, 0.4, 0.6, 0.2};
  const V x3 = Leer({"1000000000.31", "1000000000.12", "1000000000.53", "1000000000.24", "1000000000.45",
                     "1000000000.66", "1000000000.27"});
  const V y{3.1, 4.0, 5.2, 5.9, 7.1, 8.0, 8.8};
  const auto r = CalcularRegresionMultiple({x1, x2, x3}, y);
  ASSERT_TRUE(r.aviso);
  EXPECT_EQ(r.aviso->texto, kTextoInfinitasSoluciones);
  // The same at small offsets.
  V p1, p3;
  for (std::size_t i = 0; i < x1.size(); ++i) {
    p1.push_back(x1[i] - 1e9);
    p3.push_back(p1.back() + x2[i]);
  }
  EXPECT_EQ(CalcularRegresionMultiple({p1, x2, p3}, y).aviso->texto, kTextoInfinitasSoluciones);

  // X1 near 1e9 in thousandths beside an independent X2 is well posed as
  // typed, and answered. Reference: exact least squares (Python fractions)
  // on the decimals the grid shows.
  V m1;
  for (int k = 0; k < 8; ++k) m1.push_back(std::stod("1000000000.00" + std::to_string(k)));
  const V m2{4.6, 8.2, 5.0, 9.4, 8.9, 1.9, 2.2, 3.0};
  const V my{334.32, 84.49, 894.70, 527.91, 766.21, 905.68, 746.21, 949.54};
  const auto m = CalcularRegresionMultiple({m1, m2}, my);
  ASSERT_FALSE(m.aviso) << m.aviso->texto;
  // a = −81194868264744.594382, b = 81194.868265224417, c = −20.902177759238;
  // R = 0.76361960, Se = 236.72050.
  EXPECT_NEAR(m.lineal[1], 81194.868265224416603, 1e-6);
  EXPECT_NEAR(m.lineal[2], -20.902177759238215791, 1e-9);
  EXPECT_EQ(m.filas[0].ecuacion, "Y = -81194868264744.5944 +81194.8683 *X1 -20.9022 *X2");
  EXPECT_EQ(m.filas[0].r, "0.7636");
  EXPECT_EQ(m.filas[0].r2, "0.5831");
  EXPECT_EQ(m.filas[0].se, "236.7205");
}
