/*
 * Checks the Bell tables and the intensity equation fitted to them against reference figures. The
 * 24-hour rainfall gives a 60-minute depth as text; that depth, in single precision, yields the
 * rainfall and intensity tables and the fit, whose equation then feeds the design table. A refusal
 * sets aviso, so it is tested before any result is read.
 */
#include "core/precipitation/Bell.h"

#include <gtest/gtest.h>

#include "core/grid/TextoNumero.h"
#include "core/precipitation/DyckPeschke.h"

using namespace pluvi;

TEST(Bell, SixtyMinuteRainfallOfTenYears) {
  EXPECT_EQ(TextoP6010(100), "45.1801");  // 100·(1/24)^0.25 = 45.18010018…
  EXPECT_EQ(TextoP6010(0), "0.0000");
}

TEST(Bell, TablesFitAndIntensityTableOfTheWorkedExample) {
  // Reference values computed independently with numpy from P60,10 = 45.1801
  // held in single precision.
  const auto r = CalcularBell(static_cast<float>(ValorCelda("45.1801")));
  ASSERT_FALSE(r.aviso);
  ASSERT_EQ(r.lluvia.size(), 7u);
  EXPECT_EQ(r.lluvia[0][0], "100");
  EXPECT_EQ(r.lluvia[6][0], "2");
  EXPECT_EQ(r.lluvia[3][5], "45.47");   // T = 10, D = 60
  EXPECT_EQ(r.lluvia[0][1], "20.66");   // T = 100, D = 5
  // Intensity is depth·60/D taken before rounding: the printed 20.66·12 would give 247.92.
  EXPECT_EQ(r.intensidad[0][1], "247.91");
  EXPECT_EQ(r.intensidad[6][6], "19.35");  // T = 2, D = 120
  for (int i = 0; i < 7; ++i) EXPECT_EQ(r.intensidad[i][5], r.lluvia[i][5]);
  EXPECT_NEAR(r.ajuste.ecuacion.K, 262.5257389925819, 1e-8);
  EXPECT_NEAR(r.ajuste.ecuacion.m, 0.2039807119815989, 1e-12);
  EXPECT_NEAR(r.ajuste.ecuacion.n, -0.553507580580036, 1e-12);
  EXPECT_NEAR(r.ajuste.r, 0.9964995996188251, 1e-12);
  EXPECT_NEAR(r.ajuste.se, 6.987915361633197, 1e-9);
  EXPECT_EQ(r.filaEcuacion[1], "0.9965");
  EXPECT_EQ(r.filaEcuacion[2], "0.9930");

  const auto t = CalcularTablaIDT(r.ajuste.ecuacion);
  ASSERT_TRUE(t);
  // The figures match columns T = 5, 10, 20 and 50 years; rows 0, 5 and 11 match D = 10, 60 and
  // 120 minutes.
  EXPECT_EQ(t->textos[0], (std::array<std::string, 4>{"101.92", "117.39", "135.22", "163.01"}));
  EXPECT_EQ(t->textos[5], (std::array<std::string, 4>{"37.80", "43.54", "50.16", "60.47"}));
  EXPECT_EQ(t->textos[11], (std::array<std::string, 4>{"25.76", "29.67", "34.18", "41.20"}));
  EXPECT_EQ(TextoIntensidadDiseno(r.ajuste.ecuacion, 25, 45), "61.55");
}

// Depths scale with the input, so the logarithmic fit moves just its intercept: m and n stay, and
// K grows by 300 / 10 = 30.
TEST(Bell, ExponentsDoNotDependOnTheRainfall) {
  const auto a = CalcularBell(10.0f), b = CalcularBell(300.0f);
  ASSERT_FALSE(a.aviso || b.aviso);
  EXPECT_NEAR(a.ajuste.ecuacion.m, b.ajuste.ecuacion.m, 1e-12);
  EXPECT_NEAR(a.ajuste.ecuacion.n, b.ajuste.ecuacion.n, 1e-12);
  EXPECT_NEAR(b.ajuste.ecuacion.K / a.ajuste.ecuacion.K, 30, 1e-9);
}

TEST(Bell, NonPositiveRainfallIsRefusedWithNothingShown) {
  for (float p : {0.0f, -5.0f}) {
    const auto r = CalcularBell(p);
    ASSERT_TRUE(r.aviso);
    EXPECT_EQ(r.aviso->texto, kTextoDatosInadecuados);
    EXPECT_TRUE(r.lluvia.empty());
  }
}

TEST(Bell, NegativeTwentyFourHourRainfallIsRefusedNamingIt) {
  const auto r = RevisarP2410(-50);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->texto, "La precipitación máxima en 24 horas no puede ser negativa (-50 mm)");
  EXPECT_EQ(r->titulo, "Mensaje de error");
  // Zero passes this check, though CalcularBell refuses a 60-minute depth of 0.
  for (double p : {0.0, 0.1, 120.0}) EXPECT_FALSE(RevisarP2410(p)) << p;
}
