#include "core/precipitation/DyckPeschke.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/regression/ResolverSistema.h"

using namespace pluvi;

TEST(CalcularPDyckPeschke, RainfallOfShortDurationsFromOneDay) {
  // By hand: 100·(D/1440)^0.25.
  const double esperado[] = {34.32945239845196, 37.99178428257963, 45.18010018049224,
                             53.7284965911771,  59.46035575013605, 63.89431042462724};
  for (int k = 0; k < 6; ++k)
    EXPECT_NEAR(CalcularPDyckPeschke(100, kDuracionesDyckPeschke[k]), esperado[k], 1e-12);
  // A duration of 1440 minutes makes the factor 1, so the daily rainfall must come back unchanged.
  EXPECT_NEAR(CalcularPDyckPeschke(100, 1440), 100, 1e-12);
}

TEST(AnalizarDyckPeschke, IntensitiesRanksAndTriosOfTheSeries) {
  const std::vector<double> P = {100, 80, 120, 95, 60};
  const auto a = AnalizarDyckPeschke(P, kDuracionesDyckPeschke);
  ASSERT_TRUE(a);
  // Depth·60/D: for 20 minutes, 34.32945·3 = 102.98836 mm/hr.
  const double i100[] = {102.9883572, 75.98356857, 45.18010018, 26.8642483, 19.82011858, 15.97357761};
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(a->intensidad[0][k], i100[k], 1e-7);
  // Largest first, each column on its own; T = (Y + 1) / r.
  EXPECT_NEAR(a->ordenadas[0][0], 120 / 100.0 * i100[0], 1e-6);
  EXPECT_NEAR(a->ordenadas[4][5], 60 / 100.0 * i100[5], 1e-6);
  EXPECT_DOUBLE_EQ(a->periodos[0], 6);
  EXPECT_DOUBLE_EQ(a->periodos[4], 1.2);
  // Five years by six durations. The trios run duration by duration, so indices 0 to 4 hold the
  // 20-minute column and index 5 starts the 30-minute one at rank 1.
  ASSERT_EQ(a->T.size(), 30u);
  EXPECT_EQ(a->D[4], 20);
  EXPECT_EQ(a->D[5], 30);
  EXPECT_DOUBLE_EQ(a->T[5], 6);
  EXPECT_DOUBLE_EQ(a->I[5], a->ordenadas[0][1]);
  // Flow screens: 15 minutes first.
  const auto q = AnalizarDyckPeschke(P, kDuracionesDyckPeschkeCaudal);
  // The factor 4 is 60/15, which turns the 15-minute depth into an hourly intensity.
  EXPECT_NEAR(q->intensidad[0][0], 4 * 100 * std::pow(15 / 1440.0, 0.25), 1e-9);
  std::vector<double> conCero = {100, 0, 90};
  EXPECT_FALSE(AnalizarDyckPeschke(conCero, kDuracionesDyckPeschke));
}

TEST(CalcularDyckPeschkeImax, ScreenTextsAndFitOfAShortSeries) {
  // Reference: numpy.linalg.lstsq on the logarithms of the 30 trios.
  const std::vector<double> P = {100, 80, 120, 95, 60};
  const auto r = CalcularDyckPeschkeImax(P);
  ASSERT_FALSE(r.aviso);
  EXPECT_NEAR(r.ajuste.ecuacion.K, 629.8900186782284, 1e-8);
  EXPECT_NEAR(r.ajuste.ecuacion.m, 0.3779173319977898, 1e-12);
  // The slope is exact because I = P·(D/1440)^0.25·60/D varies as D^-0.75, and each duration has
  // the same set of return periods.
  EXPECT_NEAR(r.ajuste.ecuacion.n, -0.75, 1e-12);
  EXPECT_NEAR(r.ajuste.r2, 0.983436370543753, 1e-12);
  EXPECT_NEAR(r.ajuste.se, 4.570642998212516, 1e-9);
  EXPECT_EQ(r.filaEcuacion,
            (std::array<std::string, 4>{"Imáx = 629.8900*T^(0.3779) *D^(-0.7500)", "0.9917", "0.9834",
                                        "4.5706"}));
  ASSERT_EQ(r.lluvia.size(), 5u);
  // The first cell differs by table: the daily rainfall here, the padded year number in
  // intensidad, the return period in ordenada.
  EXPECT_EQ(r.lluvia[0], (std::vector<std::string>{"100", "34.33", "37.99", "45.18", "53.73",
                                                   "59.46", "63.89"}));
  EXPECT_EQ(r.intensidad[0], (std::vector<std::string>{" 1", "102.99", "75.98", "45.18", "26.86",
                                                       "19.82", "15.97"}));
  EXPECT_EQ(r.intensidad[4][0], " 5");
  EXPECT_EQ(r.ordenada[0][0], "6.00");
  EXPECT_EQ(r.ordenada[1][0], "3.00");
}

TEST(CalcularDyckPeschkeImax, TenYearsGiveTheWeibullReturnPeriods) {
  std::vector<double> P;
  // The input rises from 50 to 113, yet the periods must fall with rank: (10 + 1)/3 = 3.67 in the
  // third row.
  for (int i = 0; i < 10; ++i) P.push_back(50 + 7 * i);
  const auto r = CalcularDyckPeschkeImax(P);
  ASSERT_FALSE(r.aviso);
  const char* esperado[] = {"11.00", "5.50", "3.67", "2.75", "2.20",
                            "1.83",  "1.57", "1.38", "1.22", "1.10"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(r.ordenada[i][0], esperado[i]) << i;
}

TEST(CalcularDyckPeschkeImax, UnusableSeriesAreRefusedBeforeAnythingIsShown) {
  struct Caso {
    const char* nombre;
    std::vector<double> P;
    const char* texto;
  };
  // One year gives T = 2/1 = 2 in all its trios, so K and m cannot be told apart. A zero or
  // negative rainfall has no logarithm to fit.
  const std::vector<Caso> casos = {
      {"empty", {}, kTextoDatosInadecuados},
      {"one year", {87.3}, kTextoInfinitasSoluciones},
      {"a zero", {100, 0, 90}, kTextoDatosInadecuados},
      {"a negative value", {100, 80, -5}, kTextoDatosInadecuados},
      {"500 years", std::vector<double>(500, 70.0), "Para el cálculo se admiten como máximo 499 datos"},
  };
  for (const auto& c : casos) {
    const auto r = CalcularDyckPeschkeImax(c.P);
    ASSERT_TRUE(r.aviso) << c.nombre;
    EXPECT_EQ(r.aviso->texto, c.texto) << c.nombre;
    EXPECT_TRUE(r.lluvia.empty() && r.intensidad.empty() && r.ordenada.empty()) << c.nombre;
  }
  EXPECT_EQ(CalcularDyckPeschkeImax(std::vector<double>{100, 0}).aviso->titulo, "Mensaje de error");
  // The empty grid's refusal is the information box of the other unusable series.
  const auto vacia = CalcularDyckPeschkeImax(std::vector<double>{});
  ASSERT_TRUE(vacia.aviso);
  EXPECT_EQ(vacia.aviso->titulo, "Mensaje de error");
  EXPECT_FALSE(vacia.aviso->critico);
  EXPECT_FALSE(vacia.aviso->sinIcono);
}

TEST(CalcularDyckPeschkeImax, LongestSeriesIsAnalysed) {
  std::vector<double> P;
  // The pattern repeats after 101 values, between 40 and 140, so this series also has many tied
  // rainfalls.
  for (int i = 0; i < kMaxAniosDyckPeschke; ++i) P.push_back(40 + (i * 37) % 101);
  const auto r = CalcularDyckPeschkeImax(P);
  ASSERT_FALSE(r.aviso);
  EXPECT_EQ(r.ordenada.size(), 499u);
  EXPECT_NEAR(r.ajuste.ecuacion.n, -0.75, 1e-9);
}
