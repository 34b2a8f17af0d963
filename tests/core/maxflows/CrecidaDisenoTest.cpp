// Gumbel and Nash design floods: the reference rows worked by hand for ten
// annual maxima, the table boundaries, the refusals and the report layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/maxflows/CrecidaDiseno.h"

using namespace pluvi;

namespace {
// The order is deliberately unsorted, so the ranked table of Nash has sorting to do. The flows add
// up to 1310 and their squares to 178150, which gives a mean of 131 and, with divisor n − 1, a
// deviation of sqrt((178150 − 1310²/10)/9) = 26.9568.
const std::vector<double> kDiez = {100, 120, 95, 180, 150, 130, 110, 160, 140, 125};
}

TEST(CrecidaGumbel, ReferenceRowForTenYearsAndFiftyYearReturnPeriod) {
  const ResultadoGumbel r = CalcularGumbel(kDiez, 50);
  ASSERT_FALSE(r.aviso);
  // With s/SN = 26.9568/0.9535, about 28.27, the flood is 131 + 28.27·(ln 50 − 0.4925), about
  // 227.67, and the margin agrees with 1.14·28.27 = 32.2278. The interval is the flood minus and
  // plus that margin, rounded to two decimals, and the last cell repeats its upper end with four.
  EXPECT_EQ(r.fila, (FilaCrecida{"10", "131.0", "26.9568", "0.4925", "0.9535", "227.6706", "32.2278",
                                 "195.44 - 259.9", "259.8984"}));
}

TEST(CrecidaGumbel, ReducedMeanAndTheSNTableAtItsBoundaries) {
  EXPECT_NEAR(*MediaReducidaGumbel(10), 0.49245, 5e-5);
  EXPECT_NEAR(*MediaReducidaGumbel(100), 0.5597873234748918, 1e-12);
  struct Caso {
    // One row is a number of years and the pair that must apply to it, in SN = a·n^b. For ten
    // years that is 0.67103805·10^0.15259465, about 0.9535.
    int n;
    double a, b;
  };
  // Each pair is tried at both ends of a range of years, so a limit moved by one year makes a row
  // fail: 29 and 30 must take different coefficients.
  const Caso casos[] = {{2, 0.67103805, 0.15259465},   {29, 0.67103805, 0.15259465}, {30, 0.89525917, 0.06563269},
                        {90, 0.89525917, 0.06563269},  {91, 1.079054, 0.0245535},    {149, 1.079054, 0.0245535},
                        {150, 1.1035064, 0.0209186},   {399, 1.1035064, 0.0209186},  {400, 1.1566111, 0.0134812},
                        {1500, 1.1566111, 0.0134812}};
  for (const Caso& c : casos) EXPECT_DOUBLE_EQ(*DesviacionReducidaGumbel(c.n), c.a * std::pow(c.n, c.b)) << c.n;
  // The last range ends at 1500 years. Outside the table there is no value at all, and
  // CalcularGumbel has to refuse 1501 flows further down.
  EXPECT_FALSE(DesviacionReducidaGumbel(1501));
  EXPECT_FALSE(DesviacionReducidaGumbel(0));
}

TEST(CrecidaGumbel, EdgeReturnPeriodsEqualFlowsAndRefusals) {
  // Just above a year the flood is computed (ln T near 0); a year or less
  // is refused.
  const auto casiUno = CalcularGumbel(kDiez, 1.0001);
  ASSERT_FALSE(casiUno.aviso);
  // 131 - 26.956755 / 0.953474 (0.492450 - 0.0001) = 117.0806.
  EXPECT_EQ(casiUno.fila[5], "117.0806");

  // Ten equal flows have a deviation of 0. The term in ln T then vanishes, the flood is the mean
  // itself and both ends of the interval fall on it. This is a valid result and must not be taken
  // for bad data.
  const auto iguales = CalcularGumbel(std::vector<double>(10, 100), 50);
  ASSERT_FALSE(iguales.aviso);
  EXPECT_EQ(iguales.fila[2], "0.0");
  EXPECT_EQ(iguales.fila[5], "100.0");
  EXPECT_EQ(iguales.fila[6], "0.0");
  EXPECT_EQ(iguales.fila[7], "100.0 - 100.0");

  struct Caso {
    std::vector<double> Q;
    double T;
  };
  // The rows cover no flows, a single flow (which leaves n − 1 = 0), flows that add up to 0,
  // return periods of a year or less, 1501 flows, and two finite flows whose sum overflows a
  // double.
  const Caso rechazos[] = {{{}, 50}, {{120}, 50}, {{-5, 5}, 50}, {{0, 0, 0}, 50},
                           {kDiez, 0}, {kDiez, -3}, {kDiez, 1}, {kDiez, 0.5}, {std::vector<double>(1501, 10), 50},
                           {{1e308, 1e308}, 50}};
  for (const Caso& c : rechazos) {
    const auto r = CalcularGumbel(c.Q, c.T);
    ASSERT_TRUE(r.aviso) << c.Q.size() << " " << c.T;
    // The blank at the end belongs to the expected text, so trimming it breaks the comparison.
    EXPECT_EQ(r.aviso->texto, "Ingresar datos adecuadamente ");
    EXPECT_EQ(r.aviso->titulo, "Mensaje de error");
    // A refusal leaves the row blank, so a caller cannot show figures next to the warning.
    EXPECT_EQ(r.fila[0], "");
  }
  // Two flows are the fewest accepted here, while Nash needs three.
  EXPECT_FALSE(CalcularGumbel(std::vector<double>{100, 120}, 50).aviso);
}

TEST(CrecidaGumbel, IntervalEndsKeepTheirSignAndDropTheLeadingZero) {
  // Ends are rounded to two decimals and lose trailing zeros: −2.1 stays as it is and 0.5 becomes
  // .5. The single cells of the row follow another rule and write 0.0 with its leading zero.
  EXPECT_EQ(TextoIntervalo(123.456, 130.671), "123.46 - 130.67");
  EXPECT_EQ(TextoIntervalo(-2.1, 0.5), "-2.1 - .5");
}

TEST(CrecidaNash, ReferenceSumsRowAndRankedTable) {
  const ResultadoNash r = CalcularNash(kDiez, 50);
  ASSERT_FALSE(r.aviso);
  // The variable is log10(log10(T/(T − 1))). For T = 50, log10(50/49) = 0.008774, whose logarithm
  // is −2.0568.
  EXPECT_NEAR(*VariableNash(50), -2.0568, 5e-5);
  // Sums: 1310, -5.77281, -861.496, 178150, 5.03341.
  EXPECT_EQ(r.sumas, (std::array<std::string, 5>{"1310.0", "-5.7728", "-861.5", "178150.0", "5.03"}));
  // The slope is b = (10·(−861.496) + 1310·5.77281)/(10·5.03341 − 5.77281²) = −61.88, and a = 131
  // − 61.8843·0.5773 = 95.275. The flood is then a + b·(−2.0568) = 222.56, with 17.5365 to each
  // side.
  EXPECT_EQ(r.fila, (FilaCrecida{"10", "131.0", "-0.5773", "95.2754", "-61.8843", "222.5594", "17.5365",
                                 "205.02 - 240.1", "240.0959"}));
  ASSERT_EQ(r.tabla.size(), 10u);
  // Flows are ranked from largest to smallest and rank m gets the return period (n + 1)/m: 11/1 =
  // 11 for 180 and 11/10 = 1.1 for 95. The remaining columns are X, Q·X, Q² and X², the terms
  // behind the sums above.
  EXPECT_EQ(r.tabla[0], (std::array<std::string, 7>{"1", "180.0", "11.0", "-1.3831", "-248.95", "32400.0", "1.9129"}));
  EXPECT_EQ(r.tabla[9], (std::array<std::string, 7>{"10", "95.0", "1.1", "0.0176", "1.67", "9025.0", "0.0003"}));
}

TEST(CrecidaNash, RefusalsAndEqualFlows) {
  struct Caso {
    std::vector<double> Q;
    double T;
  };
  // Two flows are too few for this method. The last row has a finite return period, but in doubles
  // 1e300/(1e300 − 1) is exactly 1, so the inner logarithm is 0 and the outer one has no finite
  // value.
  const Caso rechazos[] = {{kDiez, 1}, {kDiez, 0.5}, {kDiez, 0}, {{}, 50}, {{100}, 50}, {{100, 120}, 50},
                           {std::vector<double>(1501, 10), 50}, {kDiez, 1e300}};
  for (const Caso& c : rechazos) {
    const auto r = CalcularNash(c.Q, c.T);
    ASSERT_TRUE(r.aviso) << c.Q.size() << " " << c.T;
    EXPECT_EQ(r.sumas[0], "");
    EXPECT_TRUE(r.tabla.empty());
  }
  EXPECT_FALSE(CalcularNash(std::vector<double>{100, 120, 95}, 50).aviso);
  // Equal flows that are not exact binary fractions: the radicand comes out a
  // few rounding units off 0 and gives ΔQ = 0.
  for (double q : {100.0, 100.1, 0.3, 12345.67}) {
    const auto r = CalcularNash(std::vector<double>(37, q), 25);
    ASSERT_FALSE(r.aviso) << q;
    EXPECT_EQ(r.fila[6], "0.0") << q;
  }
  // Past the old 299-rank table: every rank is listed.
  std::vector<double> largo;
  // As 37 and 91 share no factor, the flows run through all the values from 100 to 190 and each
  // comes back 16 or 17 times. The ranking must therefore keep ties as separate rows. 1500 is also
  // the largest count accepted.
  for (int i = 1; i <= 1500; ++i) largo.push_back(100 + (i * 37) % 91);
  const auto r = CalcularNash(largo, 100);
  ASSERT_FALSE(r.aviso);
  EXPECT_EQ(r.tabla.size(), 1500u);
  EXPECT_EQ(r.tabla.back()[0], "1500");
}

TEST(CrecidaReportes, LabelsAreStoredAtTheirLengthsAndFollowedByTheirBlanks) {
  const FilaCrecida f{"10", "131.0", "26.9568", "0.4925", "0.9535", "227.6706", "32.2278", "195.44 - 259.9",
                      "259.8984"};
  const std::string g = CuerpoReporteGumbel({{" 1990", "100.0"}, {" 1991", "120.0"}}, f, "50");
  const std::string r40(40, '-'), r130(130, '-');
  // The blanks are counted label by label because the values do not line up in one column: label
  // and blanks take 41 characters for the mean and 38 for the deviation. A common padding width
  // would change the text.
  const std::string esperado =
      "Serie de datos Q:\n\n" + r40 + "\n Año\t\t Q\t\t\n" + r40 + "\n 1990\t\t100.0\t\t\n 1991\t\t120.0\t\t\n" + r40 +
      "\n\nResultados de los cálculos:\n\n" + r130 + "\n" +
      "Número de años disponibles: " + std::string(5, ' ') + "10\n" +
      "Promedio Q:" + std::string(30, ' ') + "131.0\n" +
      "Desviación estándar Q:" + std::string(16, ' ') + "26.9568\n" +
      "Parámetro YN:" + std::string(27, ' ') + "0.4925\n" +
      "Parámetro SN:" + std::string(27, ' ') + "0.9535\n" +
      "Q máximo:" + std::string(32, ' ') + "227.6706\n" +
      "Delta Q:" + std::string(35, ' ') + "32.2278\n" +
      "Intervalo variación Q:" + std::string(16, ' ') + "195.44 - 259.9\n" +
      "\nEl caudal de diseño por Gumbel, para un período de retorno de 50 años es: 259.8984 m3/s\n" + r130 + "\n";
  EXPECT_EQ(g, esperado);

  // The Gumbel row is reused, so the figures mean nothing under the Nash labels. What is checked
  // is which cell lands where: 1 after Qm, 2 after Xm, 3 after a, and the last one in the closing
  // sentence.
  const std::string n = CuerpoReporteNash({}, f, "25");
  const std::string r100(100, '-');
  EXPECT_NE(n.find(r100 + "\nNúmero de años disponibles: " + std::string(5, ' ') + "10\nQm:" + std::string(17 + 25, ' ') +
                   "131.0\nXm:" + std::string(6 + 36, ' ') + "26.9568\na:" + std::string(15 + 28, ' ') + "0.4925\n"),
            std::string::npos);
  EXPECT_NE(n.find("\nEl caudal de diseño con el método estadístico propuesto por Nash,\npara un período de retorno "
                   "de 25 años es: 259.8984 m3/s\n" + r100 + "\n"),
            std::string::npos);
  // The searches above would also match the tail of a 130-dash rule, since its last 100 dashes
  // precede the same line break. This check rules that out.
  EXPECT_EQ(n.find(r130), std::string::npos);
}

TEST(CrecidaGumbel, ReducedMeanAndDeviationComeAsCloseToTheClassicTableAsTheHelpSays) {
  // The classic table: the mean and the standard deviation (divisor n) of
  // the reduced variates −ln(−ln(i/(n + 1))), i = 1..n, computed here in
  // long double. The help gives the largest distances from 10 to 1500 years:
  // 0.0027 for the mean (at n = 10; below 0.0007 from n = 15) and 0.0131 for
  // the deviation (at n = 29, 1.2 %); and n = 5.
  auto tabla = [](int n) {
    long double suma = 0, suma2 = 0;
    std::vector<long double> y;
    // Dividing by n + 1 keeps the fraction strictly between 0 and 1, so both logarithms stay
    // finite, even for i = n.
    for (int i = 1; i <= n; ++i) y.push_back(-std::log(-std::log(static_cast<long double>(i) / (n + 1))));
    for (long double v : y) suma += v;
    const long double media = suma / n;
    for (long double v : y) suma2 += (v - media) * (v - media);
    return std::pair<double, double>{static_cast<double>(media), static_cast<double>(std::sqrt(suma2 / n))};
  };
  double maxMedia = 0, maxMedia15 = 0, maxDesv = 0, maxRel = 0;
  int nMedia = 0, nDesv = 0;
  for (int n = 10; n <= 1500; ++n) {
    const auto [m, s] = tabla(n);
    const double dm = std::fabs(*MediaReducidaGumbel(n) - m), ds = std::fabs(*DesviacionReducidaGumbel(n) - s);
    // The strict comparison keeps the first n at which the largest distance occurs, which the
    // checks on nMedia and nDesv depend on.
    if (dm > maxMedia) maxMedia = dm, nMedia = n;
    if (n >= 15) maxMedia15 = std::max(maxMedia15, dm);
    if (ds > maxDesv) maxDesv = ds, nDesv = n;
    maxRel = std::max(maxRel, ds / s);
  }
  EXPECT_EQ(nMedia, 10);
  EXPECT_NEAR(maxMedia, 0.0027, 0.00005);
  EXPECT_LT(maxMedia15, 0.0007);
  // 29 is the last year of the first coefficient range, so this also fails if that range is moved.
  EXPECT_EQ(nDesv, 29);
  EXPECT_NEAR(maxDesv, 0.0131, 0.00005);
  EXPECT_NEAR(maxRel, 0.012, 0.0005);
  // n = 10: the table's 0.4952 and 0.9496 (printed 0.9497); n = 5.
  EXPECT_NEAR(tabla(10).first, 0.4952, 0.00005);
  EXPECT_NEAR(tabla(10).second, 0.9496, 0.00005);
  EXPECT_NEAR(*DesviacionReducidaGumbel(10), 0.9535, 0.00005);
  EXPECT_NEAR(tabla(5).first, 0.4588, 0.00005);
  EXPECT_NEAR(tabla(5).second, 0.7928, 0.00005);
  // At five years the mean is 0.0142 off the table and the deviation 0.065, both far beyond the
  // largest distances found from ten years up. That is why n = 5 is pinned apart from the loop.
  EXPECT_NEAR(*MediaReducidaGumbel(5), 0.4446, 0.00005);
  EXPECT_NEAR(*DesviacionReducidaGumbel(5), 0.8578, 0.00005);
}
