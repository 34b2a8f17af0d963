// The AR(1) model and generator with a fixed uniform source. Expected values
// come from an independent re-computation in Python (single precision where
// the model keeps it) or by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/regression/ModeloAR1.h"

using namespace pluvi;

namespace {

// u_j = ((7919 j mod 1000) + 0.5) / 1000 in single precision, j = 0, 1, ...
FuenteUniforme FuenteFija() {
  auto j = std::make_shared<int>(0);
  return [j] { return static_cast<float>(((*j)++ * 7919 % 1000 + 0.5) / 1000.0); };
}

// A source that gives the listed values in turn, then 0.5.
FuenteUniforme Lista(std::vector<float> u) {
  auto i = std::make_shared<std::size_t>(0);
  return [u, i] { return *i < u.size() ? u[(*i)++] : 0.5f; };
}

const std::vector<float> kX = {12.5f, 14.1f, 9.8f, 16.2f, 11.0f, 13.7f, 15.3f, 10.4f};

void Cerca(double esperado, double obtenido) { EXPECT_NEAR(obtenido, esperado, 1e-9 * std::max(1.0, std::fabs(esperado))); }

}  // namespace

TEST(ModeloAR1, BoxMullerPairsCosineThenSineAndOddCountTakesOneMorePair) {
  const auto z = GenerarNormalEstandar(5, FuenteFija());
  ASSERT_EQ(z.size(), 5u);
  const double esperado[] = {3.4107577176959989, -1.8890570704101144, 0.027959248233842774,
                             -0.59287403492038937, -0.72966305101222861};
  for (int i = 0; i < 5; ++i) Cerca(esperado[i], z[static_cast<std::size_t>(i)]);
  // Hand case: u1 = e^-2 gives r = 2; u2 = 0.25 an angle of pi/2 in single
  // precision, so the cosine is (almost) 0 and the sine 2.
  const auto h = GenerarNormalEstandar(2, Lista({static_cast<float>(std::exp(-2.0)), 0.25f}));
  ASSERT_EQ(h.size(), 2u);
  EXPECT_NEAR(h[0], 0.0, 1e-6);
  EXPECT_NEAR(h[1], 2.0, 1e-6);
}

TEST(ModeloAR1, ZeroUniformIsDrawnAgainAndBadCountsGiveNothing) {
  const float u = static_cast<float>(std::exp(-2.0));
  const auto z = GenerarNormalEstandar(1, Lista({0.0f, 0.0f, u, 0.0f}));
  ASSERT_EQ(z.size(), 1u);
  EXPECT_NEAR(z[0], 2.0, 1e-6);  // u2 = 0: angle 0, cosine 1
  EXPECT_TRUE(GenerarNormalEstandar(0, FuenteFija()).empty());
  EXPECT_TRUE(GenerarNormalEstandar(3001, FuenteFija()).empty());
  // A source that never gives anything but 0 does not hang.
  EXPECT_TRUE(GenerarNormalEstandar(2, [] { return 0.0f; }).empty());
}

TEST(ModeloAR1, EstimationDividesBothCovariancesByN) {
  // v = 1, 2, 3, 4 around 2.5: e = -1.5 -0.5 0.5 1.5; c0 = 5/4, c1 = (0.75 - 0.25 + 0.75)/4.
  const std::vector<double> v = {1, 2, 3, 4};
  const auto p = EstimarParametrosAR1(v, 2.5);
  ASSERT_TRUE(p);
  EXPECT_DOUBLE_EQ(p->c0, 1.25);
  EXPECT_DOUBLE_EQ(p->c1, 0.3125);
  EXPECT_EQ(p->ro1, 0.25f);
  // S_v^2 = 5/3; Se^2 = 5/3 (1 - 1/16) = 1.5625 in single precision.
  EXPECT_EQ(p->se2, static_cast<float>(5.0 / 3.0 * (1 - 0.0625)));
  EXPECT_DOUBLE_EQ(p->se, std::sqrt(static_cast<double>(p->se2)));
  EXPECT_FALSE(EstimarParametrosAR1(std::vector<double>{3, 3, 3, 3}, 3.0));
}

TEST(ModeloAR1, ZeroDeviatesGiveTheMeanAndNegativesAreFolded) {
  const std::vector<double> ceros(60, 0.0);
  const auto g = GenerarSerieAR1(7.25, 0.6f, 1.3, 10, ceros);
  ASSERT_TRUE(g);
  ASSERT_EQ(g->size(), 10u);
  for (double x : *g) EXPECT_EQ(x, 7.25);

  // Mean 0, rho 0.5, Se 1: w1 = |-3| = 3, w2 = |1.5 - 5| = 3.5, w3 = |1.75 + 0| = 1.75 ...
  std::vector<double> z(53, 0.0);
  z[0] = -3;
  z[1] = -5;
  const auto h = GenerarSerieAR1(0.0, 0.5f, 1.0, 3, z);
  ASSERT_TRUE(h);
  // Only values 51..53 are output: 3.5 halved 49, 50 and 51 times.
  EXPECT_DOUBLE_EQ((*h)[0], 3.5 * std::pow(0.5, 49));
  EXPECT_DOUBLE_EQ((*h)[2], 3.5 * std::pow(0.5, 51));
  EXPECT_FALSE(GenerarSerieAR1(0.0, 0.5f, 1.0, 4, z));  // 54 deviates needed
}

TEST(ModeloAR1, PlainAndLogCalculationsHoldTheReferenceFigures) {
  struct Caso {
    bool log;
    double par[4];
    double G[7];
    double gs[6];
  };
  const Caso casos[] = {
      {false,
       {4.7943759167195594, -3.2791413211822373, -0.6839558482170105, 1.7076593635775725},
       {13.367794304392332, 12.140124167271559, 13.066983937573802, 11.608188102628372, 12.15705424046298,
        12.900332989542706, 11.284639456230916},
       {12.360731028300382, 0.60309757299690969, 0.77659357002032259, 0.062827479074035422,
        -0.080069929164835268, 3.3991666192076617}},
      {true,
       {0.0056259421550652307, -0.0037866204154596776, -0.67306423187255859, 0.059303609066081266},
       {13.213299030767152, 11.957157094873095, 12.878211507840632, 11.468810813219676, 11.962160462572276,
        12.71592448351706, 11.169424636168106},
       {12.194998289851142, 0.57750204293643115, 0.75993555183083195, 0.062315347142218258,
        0.01512806504886482, 3.3758937138517964}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.log ? "log" : "plain");
    const ResultadoAR1 r = CalcularAR1(kX, "7", c.log, FuenteFija());
    ASSERT_FALSE(r.aviso);
    EXPECT_EQ(r.N, 7);
    // Historical statistics are those of X on both screens: 12.875, 5.47929,
    // 2.34079, 0.18181, 0.03770, 3.03350.
    EXPECT_EQ(r.historicos, (EstadisticosTexto{"12.8750", "5.4793", "2.3408", "0.1818", "0.0377", "3.0335"}));
    ASSERT_EQ(r.serie.size(), 7u);
    for (int i = 0; i < 7; ++i) Cerca(c.G[i], r.serie[static_cast<std::size_t>(i)]);
    EXPECT_EQ(r.modelo[2], c.log ? "-0.6731" : "-0.6840");
    EXPECT_EQ(r.textos[0], c.log ? "13.2133" : "13.3678");
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", c.gs[0]);
    EXPECT_EQ(r.generados[0], std::string(buf));
  }
}

TEST(ModeloAR1, RefusalsComeBeforeAnyResult) {
  struct Caso {
    std::vector<float> X;
    const char* N;
    const char* titulo;
  };
  const Caso casos[] = {
      {{1, 2, 3}, "10", "Error en número de datos"},
      {kX, "3", "Error de ingreso de datos"},
      {kX, "2951", "Error de ingreso de datos"},
      {kX, ".", "Error de ingreso de datos"},
      {{5, 5, 5, 5, 5}, "10", "Error en los datos"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.N);
    const ResultadoAR1 r = CalcularAR1(c.X, c.N, false, FuenteFija());
    ASSERT_TRUE(r.aviso);
    EXPECT_EQ(r.aviso->titulo, c.titulo);
    EXPECT_TRUE(r.serie.empty());
  }
  // N is the typed number taken half to even.
  EXPECT_EQ(CalcularAR1(kX, "3.5", false, FuenteFija()).N, 4);
  EXPECT_EQ(CalcularAR1(kX, "12.5", false, FuenteFija()).N, 12);
  EXPECT_EQ(CalcularAR1(kX, "13.5", false, FuenteFija()).N, 14);
  EXPECT_EQ(CalcularAR1(kX, "2950", false, FuenteFija()).serie.size(), 2950u);
  // Equal values on the log screen too (their logarithms need not sum exactly).
  EXPECT_TRUE(CalcularAR1(std::vector<float>(6, 0.3f), "10", true, FuenteFija()).aviso);
}

TEST(ModeloAR1, LogScreenValuesBelowOneStillGiveOutputsOfAtLeastOne) {
  const std::vector<float> x = {0.2f, 0.5f, 0.9f, 0.3f, 0.7f, 0.4f};
  const ResultadoAR1 r = CalcularAR1(x, "200", true, FuenteFija());
  ASSERT_FALSE(r.aviso);
  for (double q : r.serie) EXPECT_GE(q, 1.0);
}

TEST(ModeloAR1, ReadingRefusesTheFirstValueNotAboveZeroAndTooManyRows) {
  EXPECT_EQ(CargarSerieAR1({"3", "2.5", "7"}).X, (std::vector<float>{3, 2.5f, 7}));
  for (const char* malo : {"0", "-1", "", "abc"}) {
    const SerieAR1 s = CargarSerieAR1({"3", malo, "7"});
    ASSERT_TRUE(s.aviso) << malo;
    EXPECT_EQ(s.aviso->texto, kTextoValoresPositivos);
    EXPECT_EQ(s.aviso->titulo, "");
  }
  EXPECT_TRUE(CargarSerieAR1(std::vector<std::string>(3001, "1")).aviso);
  EXPECT_FALSE(CargarSerieAR1(std::vector<std::string>(3000, "1")).aviso);
  // A value past the single-precision range is no value the model can take.
  EXPECT_TRUE(CargarSerieAR1({"1", "1e39"}).aviso);
}

TEST(ModeloAR1, ReportListsBothSeriesAndTheBoxesWithTheirSpacing) {
  const std::string s = CuerpoReporteAR1({{" 1", "2.5"}}, {"1", "2", "3", "4", "5", "6"}, {"a", "b", "c", "d"},
                                         {{" 1", "9.1"}, {" 2", "8.2"}}, {"g1", "g2", "g3", "g4", "g5", "g6"});
  const std::string r45(45, '-'), r50(50, '-'), r55(55, '-'), r60(60, '-'), r65(65, '-');
  const std::string esperado =
      "Serie de datos históricos X:\n" + r45 + "\n N°\t\t X\t\t\n" + r45 + "\n 1\t\t2.5\t\t\n" + r45 +
      "\n\n\nParámetros estadísticos muestrales:\n" + r55 +
      "\nMedia =  1\nVarianza = 2\nDesviación estandar =  3\nCoeficiente de variación =  4\nSesgo =  5\n"
      "Curtosis =  6\n\n\nParámetros del modelo autorregresivo AR(1):\n" + r65 +
      "\nc0 = a\nc1 = b\nro1 = c\nSe = d\n\n\nSerie de datos generados:\n" + r45 + "\n N°\t\t X\t\t\n" + r45 +
      "\n 1\t\t9.1\t\t\n 2\t\t8.2\t\t\n" + r50 + "\n\n\nParámetros estadísticos serie generada:\n" + r60 +
      "\nMedia =  g1\nVarianza = g2\nDesviación estandar =  g3\nCoeficiente de variación =  g4\nSesgo =  g5\n"
      "Curtosis =  g6\n\n";
  EXPECT_EQ(s, esperado);
}

TEST(ModeloAR1, TheProgramSourceIsOneGeneratorForTheWholeRun) {
  // Two calculations in the same instant draw on from where the last one
  // stopped: their series differ. Every draw lies in [0, 1).
  const auto a = CalcularAR1(kX, "30", false, FuenteDelPrograma());
  const auto b = CalcularAR1(kX, "30", false, FuenteDelPrograma());
  ASSERT_FALSE(a.aviso);
  ASSERT_FALSE(b.aviso);
  EXPECT_NE(a.serie, b.serie);
  const FuenteUniforme f = FuenteDelPrograma();
  for (int i = 0; i < 100000; ++i) {
    const float u = f();
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f);
  }
}
