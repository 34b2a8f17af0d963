// Current-meter gauging: segment values, total discharge, refusals, the
// section graph's points, the meter equation and the report text. Figures
// worked by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/precipitation/AforoCorren.h"

using namespace pluvi;

namespace {

// Builds a section from texts, as the production reader does, with a dry, still bank by default.
// ASSERT cannot be used in a function that returns a value, so a failed reading is recorded and
// the test goes on with an empty section.
SeccionAforo Seccion(std::vector<std::vector<std::string>> filas, const char* ho = "0",
                     const char* vo = "0") {
  auto s = LeerSeccionAforo(filas, ho, vo);
  EXPECT_TRUE(s.has_value());
  return s.value_or(SeccionAforo{});
}

// Each row holds the distance from the previous vertical, the depth and the velocity. The last
// depth is 0, so the section closes at the far bank.
const std::vector<std::vector<std::string>> kTres = {{"2", "1", "0.5"}, {"2", "1.5", "0.8"}, {"2", "0", "0"}};

}  // namespace

TEST(Aforo, ThreeVerticalsFromTheBank) {
  const ResultadoAforo r = CalcularAforo(Seccion(kTres));
  ASSERT_FALSE(r.aviso);
  ASSERT_EQ(r.tramos.size(), 3u);
  // Each segment averages the depth and the velocity of its two sides; the first one takes the
  // bank as its left side. For the second, A = 2·(1 + 1.5)/2 = 2.5, vm = (0.5 + 0.8)/2 = 0.65 and
  // q = 2.5·0.65 = 1.625.
  const double A[] = {1.0, 2.5, 1.5}, vm[] = {0.25, 0.65, 0.4}, q[] = {0.25, 1.625, 0.6};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(r.tramos[i].A, A[i], 1e-12);
    EXPECT_NEAR(r.tramos[i].vm, vm[i], 1e-12);
    EXPECT_NEAR(r.tramos[i].q, q[i], 1e-12);
  }
  EXPECT_NEAR(r.Q, 2.475, 1e-12);
  EXPECT_EQ(r.textoQ, "2.475");
  using F = std::vector<std::string>;
  EXPECT_EQ(r.filas, (std::vector<F>{{"1", "1.0", "0.25", "0.25"},
                                      {"2", "2.5", "0.65", "1.625"},
                                      {"3", "1.5", "0.4", "0.6"}}));
}

TEST(Aforo, BankDepthAndVelocityEnterTheFirstSegmentOnly) {
  const ResultadoAforo r = CalcularAforo(Seccion(kTres, "0.4", "0.1"));
  ASSERT_FALSE(r.aviso);
  // The bank values enter the averages: (0.4 + 1)/2 = 0.7 and (0.1 + 0.5)/2 = 0.3. The second
  // segment keeps its 1.25 because it starts at the first vertical.
  EXPECT_NEAR(r.tramos[0].hm, 0.7, 1e-12);
  EXPECT_NEAR(r.tramos[0].vm, 0.3, 1e-12);
  EXPECT_NEAR(r.tramos[1].hm, 1.25, 1e-12);
  // 1.4*0.3 + 2.5*0.65 + 1.5*0.4
  EXPECT_NEAR(r.Q, 0.42 + 1.625 + 0.6, 1e-12);
}

TEST(Aforo, RefusalsWriteNothing) {
  // No verticals, or discharges that cancel: Q = 0.
  for (const auto& filas : {std::vector<std::vector<std::string>>{},
                            std::vector<std::vector<std::string>>{{"2", "1", "1"}, {"2", "1", "-1.5"}}}) {
    // In the second case the segments carry 1·0.5 = 0.5 and 2·(1 − 1.5)/2 = −0.5. These values are
    // exact in binary, so the total is exactly 0 and not a small remainder.
    const ResultadoAforo r = CalcularAforo(Seccion(filas));
    ASSERT_TRUE(r.aviso);
    EXPECT_EQ(*r.aviso, kTextoAforoCero);
    EXPECT_TRUE(r.filas.empty());
    EXPECT_TRUE(r.tramos.empty());
    EXPECT_TRUE(r.textoQ.empty());
  }
  // 49 segments fit the segment grid, 50 are refused before anything.
  std::vector<std::vector<std::string>> muchas(49, {"1", "1", "1"});
  EXPECT_FALSE(CalcularAforo(Seccion(muchas)).aviso);
  muchas.push_back({"1", "1", "1"});
  const ResultadoAforo r50 = CalcularAforo(Seccion(muchas));
  ASSERT_TRUE(r50.aviso);
  // Too many segments give a different warning from a zero discharge, so the two refusals must
  // stay distinguishable.
  EXPECT_EQ(*r50.aviso, kTextoAforoInadecuado);
  EXPECT_TRUE(r50.filas.empty());
  // An overflow is no result either.
  const ResultadoAforo rinf = CalcularAforo(Seccion({{"1e300", "1e300", "1e300"}}));
  // The inputs are finite, but the area 1e300·5e299 is past the double range.
  ASSERT_TRUE(rinf.aviso);
  EXPECT_EQ(*rinf.aviso, kTextoAforoInadecuado);
}

TEST(Aforo, ReadingAndRecords) {
  // Reading is lenient: text without a number and empty cells count as 0, and a number is taken
  // from the front of " 3.5x". Bad text alone does not make the reader refuse.
  const auto s = LeerSeccionAforo({{"2", "abc", ""}, {" 3.5x", "1", "0.2"}}, "0.5", "");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->L, (std::vector<double>{2, 3.5}));
  EXPECT_EQ(s->h, (std::vector<double>{0, 1}));
  EXPECT_EQ(s->v, (std::vector<double>{0, 0.2}));
  // The records are flat triples of L, h and v, one per vertical, closed by a triple of 0, ho and
  // vo. An empty section still writes the closing triple.
  EXPECT_EQ(RegistrosAforo(*s), (std::vector<double>{2, 0, 0, 3.5, 1, 0.2, 0, 0.5, 0}));
  EXPECT_EQ(RegistrosAforo(SeccionAforo{}), (std::vector<double>{0, 0, 0}));
  // The reader takes up to 1499 verticals, far more than the 49 segments the calculation accepts.
  // A section can thus be read and stored and still be refused by CalcularAforo.
  EXPECT_TRUE(LeerSeccionAforo(std::vector<std::vector<std::string>>(1499, {"1", "1", "1"}), "", ""));
  EXPECT_FALSE(LeerSeccionAforo(std::vector<std::vector<std::string>>(1500, {"1", "1", "1"}), "", ""));
}

TEST(Aforo, SectionGraphPoints) {
  using P = std::vector<std::pair<double, double>>;
  // Lengths are distances between verticals, so the graph adds them up to x = 2, 4 and 6. Depths
  // are drawn downwards, as negative values.
  const std::vector<double> L = {2, 2, 2};
  // Bank depth 0: the bed at the bank is the first point; last depth 0: no closing point.
  EXPECT_EQ(PuntosSeccion(L, {1, 1.5, 0}, 0), (P{{0, 0}, {2, -1}, {4, -1.5}, {6, 0}}));
  EXPECT_EQ(PuntosSeccion(L, {1, 1.5, 0}, 0.4), (P{{0, 0}, {0, -0.4}, {2, -1}, {4, -1.5}, {6, 0}}));
  // With a last depth of 1.2 the bed ends below the surface, so a point (6, 0) is added to bring
  // the outline back up.
  EXPECT_EQ(PuntosSeccion(L, {1, 1.5, 1.2}, 0.4),
            (P{{0, 0}, {0, -0.4}, {2, -1}, {4, -1.5}, {6, -1.2}, {6, 0}}));
}

TEST(Aforo, MeterVelocity) {
  const ResultadoMolinete r = VelocidadMolinete("50", "50", "0.25", "0.01");
  ASSERT_FALSE(r.rechazo);
  // v = a·NR/t + b = 0.25·50/50 + 0.01.
  EXPECT_NEAR(r.v, 0.26, 1e-12);
  EXPECT_EQ(r.texto, "0.26");
  // A text that is no number reads 0: v = b.
  EXPECT_EQ(VelocidadMolinete("abc", "50", "0.25", "0.01").texto, "0.01");
  struct Caso {
    const char *nr, *t, *a, *b;
    CajaMolinete caja;
  };
  // The boxes are judged in the order NR, time, a, b and the first bad one is named: with all four
  // empty it is NR. A time that reads 0 is refused because it divides. In the last row every input
  // is finite, but the velocity overflows, and that is reported at NR as well.
  for (const Caso& c : {Caso{"", "", "", "", CajaMolinete::NR}, Caso{"50", "", "0.25", "0.01", CajaMolinete::Tiempo},
                        Caso{"50", "0", "0.25", "0.01", CajaMolinete::Tiempo},
                        Caso{"50", "x", "0.25", "0.01", CajaMolinete::Tiempo},
                        Caso{"50", "50", "", "", CajaMolinete::A}, Caso{"50", "50", "1", "", CajaMolinete::B},
                        Caso{"1e400", "50", "1", "1", CajaMolinete::NR},
                        Caso{"1e300", "1e-300", "1e300", "1", CajaMolinete::NR}}) {
    const ResultadoMolinete r2 = VelocidadMolinete(c.nr, c.t, c.a, c.b);
    ASSERT_TRUE(r2.rechazo) << c.nr << " " << c.t;
    EXPECT_EQ(*r2.rechazo, c.caja) << c.nr << " " << c.t;
  }
  EXPECT_EQ(TextoRechazoMolinete(CajaMolinete::B), "Ingresar un valor adecuado para para el coeficiente b");
}

TEST(Aforo, ReportBody) {
  const std::string s = CuerpoReporteAforo("0", "0", {{" 1", "2.0", "1.0", "0.5"}},
                                           {{"1", "1.0", "0.25", "0.25"}}, "0.25");
  const std::string r85(85, '-'), r95(95, '-');
  // The values arrive as finished texts and are placed unchanged. The two tables differ in their
  // spacing: input cells are followed by two tabs, result cells by two blanks and two tabs, and
  // their rules are 85 and 95 dashes long.
  EXPECT_EQ(s, "Valores iniciales:\nProfundidad en el margen ho = 0 m\nVelocidad en el margen vo = 0 m/s\n\n"
               "Longitudes, profundidades y velocidades en los tramos:\n\n" + r85 +
               "\n Tramo    \t L (m)    \t h (m)    \t v (m/s)  \t\t\n" + r85 +
               "\n 1\t\t2.0\t\t1.0\t\t0.5\t\t\n" + r85 +
               "\n\nResultados para los tramos de la sección transversal:\n\n" + r95 +
               "\n Tramo\t Área (m2)\t Velocidad (m/s)\t Caudal (m3/s) \t\n" + r95 +
               "\n1  \t\t1.0  \t\t0.25  \t\t0.25  \t\t\n" + r95 +
               "\nCaudal total de la sección: Q = 0.25 m3/s\n\n");
}
