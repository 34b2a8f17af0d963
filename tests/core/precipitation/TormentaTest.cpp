/*
 * Checks the analysis of a storm given as pairs of partial time and partial rainfall.
 * AnalizarTormenta first validates the pairs, then accumulates both columns, derives each
 * interval's intensity and picks the maximum with its duration. The intended use, calculation or
 * graph, selects the size limit, and the graph use leaves the text rows empty. A refused storm
 * carries a notice and no results.
 */
#include "core/precipitation/Tormenta.h"

#include <gtest/gtest.h>

#include <vector>

using namespace pluvi;

TEST(AnalizarTormenta, CumulativeValuesIntensitiesAndMaximum) {
  const std::vector<double> dt = {10, 10, 10}, P = {2, 5, 3};
  const auto r = AnalizarTormenta(dt, P, UsoTormenta::Calculo);
  ASSERT_FALSE(r.aviso);
  EXPECT_EQ(r.analisis.tiempoAcum, (std::vector<double>{10, 20, 30}));
  EXPECT_EQ(r.analisis.lluviaAcum, (std::vector<double>{2, 7, 10}));
  // Intensity is P·60/dt in mm/hr: 5 mm in 10 minutes gives 30.
  EXPECT_EQ(r.analisis.intensidad, (std::vector<double>{12, 30, 18}));
  ASSERT_EQ(r.filas.size(), 3u);
  // Cells run as pair number, partial and cumulative time, partial and cumulative rainfall, then
  // intensity.
  EXPECT_EQ(r.filas[1], (std::vector<std::string>{"2", "10", "20", "5", "7", "30.0"}));
  EXPECT_EQ(r.imax, "30.0");
  EXPECT_EQ(r.duracion, "10");
}

TEST(AnalizarTormenta, TiesKeepTheFirstPairAndNoRainHasNoMaximum) {
  // Both pairs reach 12 mm/hr (1·60/5 and 2·60/10), so the duration shown tells which one was
  // kept.
  const auto empate = AnalizarTormenta(std::vector<double>{5, 10}, std::vector<double>{1, 2},
                                       UsoTormenta::Calculo);
  EXPECT_EQ(empate.imax, "12.0");
  EXPECT_EQ(empate.duracion, "5");
  const auto seca = AnalizarTormenta(std::vector<double>{5, 10, 7.5},
                                     std::vector<double>{0, 0, 0}, UsoTormenta::Calculo);
  ASSERT_FALSE(seca.aviso);
  EXPECT_EQ(seca.imax, "0.0");
  // With no rain no interval stands out, so the duration stays empty while the maximum still reads
  // 0.0.
  EXPECT_EQ(seca.duracion, "");
  EXPECT_EQ(seca.filas[2][2], "22.5");
  // A fractional maximum is shown as its single-precision value with "0.0#".
  const auto frac = AnalizarTormenta(std::vector<double>{7, 3}, std::vector<double>{1, 0.1},
                                     UsoTormenta::Calculo);
  EXPECT_EQ(frac.imax, "8.57");  // 60/7
  EXPECT_EQ(frac.duracion, "7");
}

TEST(AnalizarTormenta, RefusalsComeBeforeAnyResult) {
  struct Caso {
    const char* nombre;
    std::vector<double> dt, P;
    // The same pairs can pass for one use and fail for the other: 199 pairs are too many to
    // calculate but within the graph's 1500.
    UsoTormenta uso;
    const char* texto;
  };
  // A partial time of 0 would make the intensity divide by zero, so times must be above 0, whereas
  // a rainfall of 0 is accepted. The pair number in the messages counts from 1.
  const std::vector<Caso> casos = {
      {"one pair", {10}, {2}, UsoTormenta::Calculo,
       "Para el cálculo ingrese por lo menos dos pares de datos"},
      {"one pair, graph", {10}, {2}, UsoTormenta::Grafico,
       "Para graficar se requiere por lo menos dos puntos"},
      {"a zero partial time", {10, 0, 5}, {2, 3, 1}, UsoTormenta::Calculo,
       "El par 2 necesita un tiempo parcial mayor que 0 y una lluvia válida"},
      {"a negative partial time", {10, 5, -5}, {2, 3, 1}, UsoTormenta::Grafico,
       "El par 3 necesita un tiempo parcial mayor que 0 y una lluvia válida"},
      // Today's negative rainfall gave I = -60 mm/hr and a bar drawn downward.
      {"a negative partial rainfall", {10, 5, 5}, {2, -5, 1}, UsoTormenta::Calculo,
       "La lluvia parcial del par 2 no puede ser negativa (-5 mm)"},
      {"a negative partial rainfall, graph", {10, 5, 5}, {2, 3, -0.25}, UsoTormenta::Grafico,
       "La lluvia parcial del par 3 no puede ser negativa (-0.25 mm)"},
      {"199 pairs", std::vector<double>(199, 5), std::vector<double>(199, 1), UsoTormenta::Calculo,
       "Para el cálculo se admiten como máximo 198 datos"},
      {"1501 pairs, graph", std::vector<double>(1501, 5), std::vector<double>(1501, 1),
       UsoTormenta::Grafico, "Para el cálculo se admiten como máximo 1500 datos"},
  };
  for (const auto& c : casos) {
    const auto r = AnalizarTormenta(c.dt, c.P, c.uso);
    ASSERT_TRUE(r.aviso) << c.nombre;
    EXPECT_EQ(r.aviso->texto, c.texto) << c.nombre;
    // Both the rows and the numeric analysis must be empty, so a caller cannot show part of a
    // refused storm.
    EXPECT_TRUE(r.filas.empty() && r.analisis.intensidad.empty()) << c.nombre;
  }
  // The refusals of a pair name its cell: time in column 1, rainfall in 2.
  const auto t = AnalizarTormenta(std::vector<double>{10, 0}, std::vector<double>{2, 3}, UsoTormenta::Calculo);
  EXPECT_EQ(t.par, 2);
  EXPECT_EQ(t.columna, 1);
  const auto p = AnalizarTormenta(std::vector<double>{10, 5}, std::vector<double>{-2, 3}, UsoTormenta::Calculo);
  // The bad rainfall sits in the first pair here, which shows that par is 1-based and not an
  // index.
  EXPECT_EQ(p.par, 1);
  EXPECT_EQ(p.columna, 2);
  // The largest storms each use takes go through.
  EXPECT_FALSE(AnalizarTormenta(std::vector<double>(198, 5), std::vector<double>(198, 1),
                                UsoTormenta::Calculo).aviso);
  const auto g = AnalizarTormenta(std::vector<double>(1500, 5), std::vector<double>(1500, 1),
                                  UsoTormenta::Grafico);
  EXPECT_FALSE(g.aviso);
  EXPECT_TRUE(g.filas.empty());
  // 1500 intervals of 5 minutes add up to 7500, so the last cumulative time shows that the whole
  // storm was processed.
  EXPECT_EQ(g.analisis.tiempoAcum.back(), 7500);
}
