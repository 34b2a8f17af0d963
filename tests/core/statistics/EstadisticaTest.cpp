/*
 * Checks the statistics of a data series: sorting, ordinary and grouped moments, L-moments,
 * frequency classes and the inverse normal approximation. A result that cannot be computed is
 * expected to be absent, not zero or NaN, so many tests look at which values are missing for
 * short, constant, zero-mean or overflowing series. The L-moment and class tests hand over
 * ascending series, calling OrdenarSerie first where the data are not yet in order, while the
 * moment tests also use unsorted data. Each test builds its own input, so they can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/statistics/Estadistica.h"

using namespace pluvi;

namespace {
// Half a unit of the sixth decimal, the largest error that rounding the expected figure can bring
// in.
constexpr double kTol = 5e-7;  // the worked values are given to six decimals
}

// ---------------------------------------------------------------- sorting

TEST(OrdenarSerie, AscendingDescendingAndOneValue) {
  // The repeated 5 shows that duplicates are kept. The series is sorted in place, and one value or
  // none is valid input.
  std::vector<double> a{5, 3, 5, 1};
  OrdenarSerie(a);
  EXPECT_EQ(a, (std::vector<double>{1, 3, 5, 5}));
  std::vector<double> d{5, 3, 5, 1};
  OrdenarSerie(d, Orden::Descendente);
  EXPECT_EQ(d, (std::vector<double>{5, 5, 3, 1}));
  std::vector<double> uno{7.5};
  OrdenarSerie(uno);
  EXPECT_EQ(uno, (std::vector<double>{7.5}));
  std::vector<double> vacio;
  OrdenarSerie(vacio);
  EXPECT_TRUE(vacio.empty());
}

TEST(OrdenarSerie, AgreesWithStandardSortOnAMixedSeries) {
  std::vector<double> x;
  unsigned s = 12345;
  for (int i = 0; i < 300; ++i) {
    // Unsigned arithmetic wraps around by definition, so this generator yields the same series on
    // each run. The shift discards the low bits, which vary least in this kind of generator, and
    // the final scaling gives fractions on both sides of zero.
    s = s * 1103515245u + 12345u;
    x.push_back(static_cast<double>((s >> 8) % 1000) / 7.0 - 60.0);
  }
  auto asc = x, desc = x, ref = x;
  OrdenarSerie(asc);
  OrdenarSerie(desc, Orden::Descendente);
  // Sorting only moves values, so the results can be compared exactly. Equal doubles cannot be
  // told apart here, which makes the reversed reference valid for the descending order too.
  std::sort(ref.begin(), ref.end());
  EXPECT_EQ(asc, ref);
  std::reverse(ref.begin(), ref.end());
  EXPECT_EQ(desc, ref);
}

// ---------------------------------------------------------------- moments

TEST(MomentosMuestrales, WorkedExampleOfEightValues) {
  // The squared deviations from 5 add up to 32, the cubes to 42 and the fourth powers to 356. The
  // sample variance is therefore 32/7 and the population variance 32/8 = 4.
  const std::vector<double> x{2, 4, 4, 4, 5, 5, 7, 9};
  const auto r = MomentosMuestrales(x);
  ASSERT_TRUE(r.Completa());
  EXPECT_DOUBLE_EQ(*r.media, 5);
  EXPECT_NEAR(*r.muestral.varianza, 32.0 / 7, 1e-12);
  EXPECT_NEAR(*r.muestral.desviacion, 2.138090, kTol);
  EXPECT_NEAR(*r.muestral.coefVariacion, 0.427618, kTol);
  EXPECT_NEAR(*r.muestral.asimetria, 0.818488, kTol);
  // The sample form is n^2 / ((n-1)(n-2)(n-3)) times the sum of ((x-m)/s)^4, here 64/210 * 356 /
  // (32/7)^2 = 5.191667. The population form is (356/8) / 4^2 = 2.78125.
  EXPECT_NEAR(*r.muestral.curtosis, 5.191667, kTol);
  EXPECT_NEAR(*r.poblacional.varianza, 4, 1e-12);
  EXPECT_NEAR(*r.poblacional.desviacion, 2, 1e-12);
  EXPECT_NEAR(*r.poblacional.coefVariacion, 0.4, 1e-12);
  EXPECT_NEAR(*r.poblacional.asimetria, 0.65625, 1e-12);
  EXPECT_NEAR(*r.poblacional.curtosis, 2.78125, 1e-12);
}

// Kurtosis is reported without subtracting 3. For the population the fourth powers give (10.25/4)
// / 1.25^2 = 1.64, where the excess form would give -1.36.
TEST(MomentosMuestrales, KurtosisKeepsTheThree) {
  const std::vector<double> x{1, 2, 3, 4};
  const auto r = MomentosMuestrales(x);
  ASSERT_TRUE(r.Completa());
  EXPECT_NEAR(*r.muestral.curtosis, 9.84, 1e-12);
  EXPECT_NEAR(*r.poblacional.curtosis, 1.64, 1e-12);
  EXPECT_NEAR(*r.muestral.asimetria, 0, 1e-12);
  EXPECT_NEAR(*r.poblacional.asimetria, 0, 1e-12);
}

// Twelve values checked against Python's statistics module (mean, variances,
// standard deviations) and exact rational sums of powers for skewness and
// kurtosis (sample skewness in the n/((n-1)(n-2)) sum((x-m)/s)^3 form).
TEST(MomentosMuestrales, IndependentSeriesAgainstReference) {
  // Unsorted and with one negative value: these moments do not depend on order or sign.
  const std::vector<double> x{12.5, 7.25, 18.0, 3.5, 9.75, 15.0, 11.25, 6.0, 21.5, 10.0, -2.25, 14.5};
  const auto r = MomentosMuestrales(x);
  ASSERT_TRUE(r.Completa());
  EXPECT_NEAR(*r.media, 10.583333333333334, 1e-12);
  EXPECT_NEAR(*r.muestral.varianza, 41.92424242424242, 1e-11);
  EXPECT_NEAR(*r.muestral.desviacion, 6.474893236513049, 1e-12);
  EXPECT_NEAR(*r.muestral.coefVariacion, 0.6118009357335163, 1e-12);
  EXPECT_NEAR(*r.muestral.asimetria, -0.29760779164685397, 1e-12);
  EXPECT_NEAR(*r.muestral.curtosis, 3.9776139328073956, 1e-11);
  EXPECT_NEAR(*r.poblacional.varianza, 38.43055555555556, 1e-11);
  EXPECT_NEAR(*r.poblacional.desviacion, 6.199238304465764, 1e-12);
  EXPECT_NEAR(*r.poblacional.coefVariacion, 0.5857548004219619, 1e-12);
  EXPECT_NEAR(*r.poblacional.asimetria, -0.25903433382018015, 1e-12);
  EXPECT_NEAR(*r.poblacional.curtosis, 2.7120094996414053, 1e-11);
}

TEST(MomentosMuestrales, UndefinedResultsByCount) {
  // n = 0: nothing.
  {
    const auto r = MomentosMuestrales(std::vector<double>{});
    EXPECT_FALSE(r.media);
    EXPECT_FALSE(r.muestral.varianza);
    EXPECT_FALSE(r.poblacional.varianza);
  }
  // n = 1: the mean, the population variance, deviation and CV only.
  {
    // The sample forms divide by n - 1 = 0 and are missing. The population variance is a true
    // zero, so its CV is 0/3 = 0, but skewness and kurtosis would divide by that zero deviation.
    const auto r = MomentosMuestrales(std::vector<double>{3});
    EXPECT_DOUBLE_EQ(*r.media, 3);
    EXPECT_FALSE(r.muestral.varianza);
    EXPECT_FALSE(r.muestral.desviacion);
    EXPECT_FALSE(r.muestral.coefVariacion);
    EXPECT_FALSE(r.muestral.asimetria);
    EXPECT_FALSE(r.muestral.curtosis);
    EXPECT_DOUBLE_EQ(*r.poblacional.varianza, 0);
    EXPECT_DOUBLE_EQ(*r.poblacional.coefVariacion, 0);
    EXPECT_FALSE(r.poblacional.asimetria);
    EXPECT_FALSE(r.poblacional.curtosis);
  }
  // n = 2: no sample skewness or kurtosis.
  {
    // Sample skewness divides by n - 2 and sample kurtosis by n - 3 as well. The population forms
    // need only some spread: deviations of -1 and 1 give a fourth moment of 1 over a squared
    // variance of 1.
    const auto r = MomentosMuestrales(std::vector<double>{1, 3});
    EXPECT_DOUBLE_EQ(*r.muestral.varianza, 2);
    EXPECT_FALSE(r.muestral.asimetria);
    EXPECT_FALSE(r.muestral.curtosis);
    EXPECT_NEAR(*r.poblacional.asimetria, 0, 1e-15);
    EXPECT_DOUBLE_EQ(*r.poblacional.curtosis, 1);
  }
  // n = 3: no sample kurtosis, the rest is there.
  {
    const auto r = MomentosMuestrales(std::vector<double>{1, 2, 6});
    EXPECT_DOUBLE_EQ(*r.media, 3);
    EXPECT_DOUBLE_EQ(*r.muestral.varianza, 7);
    EXPECT_TRUE(r.muestral.asimetria);
    EXPECT_FALSE(r.muestral.curtosis);
    EXPECT_TRUE(r.poblacional.Completa());
  }
}

TEST(MomentosMuestrales, EqualValuesAndZeroMean) {
  // 0.1 has no exact binary form, so a summed mean may miss it by a rounding error and leave a
  // tiny false variance. The spread must come out as zero, and the ratios that divide by it must
  // be absent instead of being noise.
  const auto iguales = MomentosMuestrales(std::vector<double>{0.1, 0.1, 0.1, 0.1, 0.1});
  EXPECT_TRUE(iguales.todosIguales);
  EXPECT_DOUBLE_EQ(*iguales.muestral.varianza, 0);
  EXPECT_DOUBLE_EQ(*iguales.poblacional.desviacion, 0);
  EXPECT_DOUBLE_EQ(*iguales.muestral.coefVariacion, 0);
  EXPECT_FALSE(iguales.muestral.asimetria);
  EXPECT_FALSE(iguales.muestral.curtosis);
  EXPECT_FALSE(iguales.poblacional.asimetria);
  EXPECT_FALSE(iguales.poblacional.curtosis);

  // Only the CV divides by the mean, so a zero mean removes the CV and leaves the other results.
  const auto cero = MomentosMuestrales(std::vector<double>{-3, -1, 1, 3});
  EXPECT_DOUBLE_EQ(*cero.media, 0);
  EXPECT_FALSE(cero.muestral.coefVariacion);
  EXPECT_FALSE(cero.poblacional.coefVariacion);
  EXPECT_TRUE(cero.muestral.curtosis);
}

TEST(MomentosMuestrales, ValuesPastTheRangeGiveNoNumber) {
  // The sum stays in range, so the mean exists, but the squared deviations near 1e600 overflow. In
  // the second series the sum itself overflows, and the mean is missing although its true value
  // would fit in a double.
  const double big = 1e300;
  const auto r = MomentosMuestrales(std::vector<double>{-big, big, 0.5 * big, 0});
  EXPECT_TRUE(r.media);
  EXPECT_FALSE(r.muestral.varianza);
  EXPECT_FALSE(r.poblacional.curtosis);
  const auto s = MomentosMuestrales(std::vector<double>{1.7e308, 1.7e308, 1});
  EXPECT_FALSE(s.media);
}

TEST(MomentosMuestrales, GroupedForm) {
  // Marks 2, 4.3333, 6.6667, 9 with frequencies 1, 5, 1, 1 stand for the
  // values 2, 13/3 (five times), 20/3 and 9.
  const std::vector<double> marcas{2, 13.0 / 3, 20.0 / 3, 9};
  const std::vector<int> f{1, 5, 1, 1};
  // The third argument is the number of values, the sum of the frequencies: 1 + 5 + 1 + 1 = 8. The
  // expanded series serves as reference because each mark counts as often as its frequency says.
  const auto g = MomentosMuestralesAgrupados(marcas, f, 8);
  const auto u = MomentosMuestrales(std::vector<double>{2, 13.0 / 3, 13.0 / 3, 13.0 / 3, 13.0 / 3,
                                                          13.0 / 3, 20.0 / 3, 9});
  ASSERT_TRUE(g.media && g.muestral.Completa());
  EXPECT_NEAR(*g.media, 59.0 / 12, 1e-12);  // (2 + 65/3 + 20/3 + 9) / 8
  EXPECT_NEAR(*g.muestral.varianza, *u.muestral.varianza, 1e-12);
  EXPECT_NEAR(*g.muestral.asimetria, *u.muestral.asimetria, 1e-12);
  EXPECT_NEAR(*g.muestral.curtosis, *u.muestral.curtosis, 1e-12);
  // The grouped form fills only the mean and the sample side.
  EXPECT_FALSE(g.poblacional.varianza);

  // One class holding every value: no skewness or kurtosis.
  const auto uno = MomentosMuestralesAgrupados(std::vector<double>{5, 6}, std::vector<int>{4, 0}, 4);
  // The second class has frequency 0 and adds nothing: (5 * 4 + 6 * 0) / 4 = 5.
  EXPECT_DOUBLE_EQ(*uno.media, 5);
  EXPECT_DOUBLE_EQ(*uno.muestral.varianza, 0);
  EXPECT_FALSE(uno.muestral.asimetria);
}

// ---------------------------------------------------------------- L-moments

TEST(MomentosLineales, WorkedExamples) {
  // Each value is weighted by its rank. Here b1 = 174/56, so l2 = 2 * 174/56 - 5 = 17/14. The
  // ratios follow as t = l2/l1, t3 = l3/l2 and t4 = l4/l2, for example (2/7) / (17/14) = 4/17.
  const auto r = MomentosLineales(std::vector<double>{2, 4, 4, 4, 5, 5, 7, 9});
  ASSERT_TRUE(r.Completa());
  EXPECT_NEAR(*r.l1, 5, 1e-12);
  EXPECT_NEAR(*r.l2, 17.0 / 14, 1e-12);
  EXPECT_NEAR(*r.l3, 2.0 / 7, 1e-12);
  EXPECT_NEAR(*r.l4, 3.0 / 7, 1e-12);
  EXPECT_NEAR(*r.l2Cuadrado, 1.474490, kTol);
  EXPECT_NEAR(*r.t, 0.242857, kTol);
  EXPECT_NEAR(*r.t3, 4.0 / 17, 1e-12);
  EXPECT_NEAR(*r.t4, 6.0 / 17, 1e-12);

  // Equally spaced values have no L-skewness, and l4 vanishes as well.
  const auto s = MomentosLineales(std::vector<double>{1, 2, 3, 4});
  EXPECT_NEAR(*s.l1, 2.5, 1e-12);
  EXPECT_NEAR(*s.l2, 5.0 / 6, 1e-12);
  EXPECT_NEAR(*s.l3, 0, 1e-12);
  EXPECT_NEAR(*s.l4, 0, 1e-12);
}

// The twelve values above, sorted, against the probability-weighted moments
// b0..b3 in exact rational arithmetic: l1 = b0, l2 = 2b1 - b0,
// l3 = 6b2 - 6b1 + b0, l4 = 20b3 - 30b2 + 12b1 - b0.
TEST(MomentosLineales, IndependentSeriesAgainstProbabilityWeightedMoments) {
  std::vector<double> x{12.5, 7.25, 18.0, 3.5, 9.75, 15.0, 11.25, 6.0, 21.5, 10.0, -2.25, 14.5};
  // Needed because the weights follow the position in the series; the unsorted values would give
  // other results from l2 onwards.
  OrdenarSerie(x);
  const auto r = MomentosLineales(x);
  ASSERT_TRUE(r.Completa());
  EXPECT_NEAR(*r.l1, 10.583333333333334, 1e-12);
  EXPECT_NEAR(*r.l2, 3.7916666666666665, 1e-12);
  EXPECT_NEAR(*r.l3, -0.2143939393939394, 1e-12);
  EXPECT_NEAR(*r.l4, 0.7803030303030303, 1e-12);
  EXPECT_NEAR(*r.t, 0.35826771653543305, 1e-12);
  EXPECT_NEAR(*r.t3, -0.05654345654345654, 1e-12);
  EXPECT_NEAR(*r.t4, 0.2057942057942058, 1e-12);
}

TEST(MomentosLineales, UndefinedResults) {
  // The L-moment of order r needs at least r values, so each of the next cases gains one more
  // result than the case before.
  const auto uno = MomentosLineales(std::vector<double>{4});
  EXPECT_DOUBLE_EQ(*uno.l1, 4);
  EXPECT_FALSE(uno.l2);
  EXPECT_FALSE(uno.l2Cuadrado);
  EXPECT_FALSE(uno.t);
  const auto dos = MomentosLineales(std::vector<double>{1, 3});
  EXPECT_DOUBLE_EQ(*dos.l2, 1);
  EXPECT_DOUBLE_EQ(*dos.t, 0.5);
  EXPECT_FALSE(dos.l3);
  EXPECT_FALSE(dos.t3);
  const auto tres = MomentosLineales(std::vector<double>{1, 2, 6});
  EXPECT_TRUE(tres.l3 && tres.t3);
  EXPECT_FALSE(tres.l4);
  EXPECT_FALSE(tres.t4);
  // With l2 = 0, t = 0/2.2 is still defined, but t3 and t4 divide by l2 and are missing.
  const auto iguales = MomentosLineales(std::vector<double>{2.2, 2.2, 2.2, 2.2, 2.2});
  EXPECT_DOUBLE_EQ(*iguales.l2, 0);
  EXPECT_DOUBLE_EQ(*iguales.t, 0);
  EXPECT_FALSE(iguales.t3);
  EXPECT_FALSE(iguales.t4);
  // Here l1 = 0 removes t alone, since t3 divides by l2.
  const auto cero = MomentosLineales(std::vector<double>{-2, -1, 1, 2});
  EXPECT_FALSE(cero.t);
  EXPECT_TRUE(cero.t3);
  EXPECT_FALSE(MomentosLineales(std::vector<double>{}).l1);
}

// ---------------------------------------------------------------- classes

TEST(ClasesFrecuencia, NumberOfClassesTable) {
  // The rows join without gaps, so the loop covers each count from 1 to 1500 and both sides of
  // every step in the number of classes.
  const struct {
    int desde, hasta, nc;
  } tabla[] = {{1, 1, 1},       {2, 3, 2},       {4, 6, 3},       {7, 13, 4},
               {14, 29, 5},     {30, 62, 6},     {63, 132, 7},    {133, 281, 8},
               {282, 596, 9},   {597, 1265, 10}, {1266, 1500, 11}};
  for (const auto& f : tabla)
    for (int n = f.desde; n <= f.hasta; ++n) EXPECT_EQ(NumeroClases(n), f.nc) << n;
}

namespace {
// One hand-worked case. Neighbouring classes share a limit, so limites holds nc + 1 entries: entry
// k is the lower limit of class k and entry k + 1 its upper one.
struct CasoClases {
  std::vector<double> y;
  int nc;
  double d;
  std::vector<double> limites;  // LCI(1..NC) and LCS(NC)
  std::vector<double> marcas;
  std::vector<int> fab;
};
}  // namespace

TEST(ClasesFrecuencia, WorkedExamples) {
  // Normally D is the range over NC - 1, and the first class starts half a width below the
  // smallest value: 7/3 and 2 - 7/6 = 5/6. In the third and fourth cases that start would be
  // negative for data that are not, so the limits begin at 0 and D is narrower. The last case has
  // a negative value and keeps its start at -9. A value on an upper limit belongs to the lower
  // class: in the second case 2 falls in the class from 0 to 2.
  const CasoClases casos[] = {
      {{2, 4, 4, 4, 5, 5, 7, 9}, 4, 7.0 / 3, {5.0 / 6, 19.0 / 6, 5.5, 47.0 / 6, 61.0 / 6},
       {2, 13.0 / 3, 20.0 / 3, 9}, {1, 5, 1, 1}},
      {{1, 2, 3, 4, 5, 6, 7}, 4, 2, {0, 2, 4, 6, 8}, {1, 3, 5, 7}, {2, 2, 2, 1}},
      {{0.5, 1, 2, 3, 10}, 3, 3.5, {0, 3.5, 7, 10.5}, {1.75, 5.25, 8.75}, {4, 0, 1}},
      {{0, 2, 4, 6}, 3, 2.5, {0, 2.5, 5, 7.5}, {1.25, 3.75, 6.25}, {2, 1, 1}},
      {{-5, -1, 3}, 2, 8, {-9, -1, 7}, {-5, 3}, {2, 1}},
  };
  for (const auto& c : casos) {
    const auto r = ClasesFrecuencia(c.y);
    ASSERT_TRUE(r) << c.y.size();
    EXPECT_EQ(r->NC, c.nc);
    EXPECT_NEAR(r->D, c.d, 1e-12);
    // The loop below indexes up to nc - 1, so a wrong size has to stop the test here.
    ASSERT_EQ(r->LCI.size(), static_cast<std::size_t>(c.nc));
    for (int k = 0; k < c.nc; ++k) {
      EXPECT_NEAR(r->LCI[k], c.limites[k], 1e-12) << k;
      EXPECT_NEAR(r->LCS[k], c.limites[k + 1], 1e-12) << k;
      EXPECT_NEAR(r->MCL[k], c.marcas[k], 1e-12) << k;
    }
    EXPECT_EQ(r->Fab, c.fab);
  }
}

TEST(ClasesFrecuencia, TooFewValuesAndEqualValues) {
  EXPECT_FALSE(ClasesFrecuencia(std::vector<double>{}));
  EXPECT_FALSE(ClasesFrecuencia(std::vector<double>{3}));
  // With no range each class shrinks to the point 4. The five values must be counted once, in the
  // first class, and not again in the others.
  const auto r = ClasesFrecuencia(std::vector<double>{4, 4, 4, 4, 4});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->NC, 3);
  EXPECT_DOUBLE_EQ(r->D, 0);
  EXPECT_EQ(r->Fab, (std::vector<int>{5, 0, 0}));
  for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(r->MCL[k], 4);
  // Both values are finite, but their difference overflows, so no class width exists.
  EXPECT_FALSE(ClasesFrecuencia(std::vector<double>{-1.7e308, 1.7e308}));
}

TEST(ClasesFrecuencia, LargeSeriesCountsEveryValue) {
  std::vector<double> y;
  // 37 and 1500 share no factor, so the remainders run through 0 to 1499 once each in scrambled
  // order. The result has no duplicates and must be sorted before it is classified.
  for (int i = 0; i < 1500; ++i) y.push_back((i * 37 % 1500) / 3.0);
  OrdenarSerie(y);
  const auto r = ClasesFrecuencia(y);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->NC, 11);
  // A value lost between two classes or counted in both would change this total.
  int total = 0;
  for (int f : r->Fab) total += f;
  EXPECT_EQ(total, 1500);
}

TEST(ClasesFrecuencia, LastClassHoldsTheLargestValueWhenItsLimitRoundsBelow) {
  // D = 0.3 from zero: the last upper limit 0.6 + 0.3 rounds to
  // 0.89999999999999991, below the largest value 0.9, which still counts.
  const std::vector<double> y = {1E-17, 0.3, 0.6, 0.9};
  // The smallest value is 1E-17 and not 0 because an exact zero leads to another width: {0, 2, 4,
  // 6} above has D = 2.5, not 6/3. Here D is 0.9/3.
  const auto r = ClasesFrecuencia(y);
  ASSERT_TRUE(r);
  ASSERT_EQ(r->NC, 3);
  EXPECT_LT(r->LCS[2], 0.9);  // the limit stays as computed
  EXPECT_EQ(r->Fab, (std::vector<int>{2, 1, 1}));
  // The same on many series whose limits fall on binary fractions.
  for (int n = 4; n <= 300; n += 7) {
    for (double paso : {0.1, 0.3, 0.7, 1.1, 1e-3}) {
      // The products i * paso carry binary rounding, so for some lengths the last limit can land
      // just below the largest value. Losing that value would make the total n - 1.
      std::vector<double> z;
      for (int i = 0; i < n; ++i) z.push_back(i * paso);
      z[0] = 1E-17;
      const auto c = ClasesFrecuencia(z);
      ASSERT_TRUE(c);
      int total = 0;
      for (int f : c->Fab) total += f;
      EXPECT_EQ(total, n) << n << " " << paso;
    }
  }
}

// ---------------------------------------------------------------- inverse normal

TEST(NormalInversa, TableAndEdgeValues) {
  // Probabilities p and 1 - p appear in pairs with deviates of opposite sign, which exercises both
  // tails of the approximation.
  const struct {
    double p, z;
  } tabla[] = {
      {0.30, -0.524002}, {0.25, -0.674189}, {0.20, -0.841457}, {0.15, -1.036431},
      {0.10, -1.281729}, {0.05, -1.645211}, {0.70, 0.524002},  {0.95, 1.645211},
      {0.01, -2.326785},
  };
  for (const auto& c : tabla) EXPECT_NEAR(*NormalInversa(c.p), c.z, 5e-7) << c.p;
  // The lower-tail branch at one half: the approximation's own value there.
  EXPECT_NEAR(*NormalInversa(0.5), 1.0100667546808495e-07, 1e-15);
  // A tolerance is needed although the tails mirror each other, because 0.3 and 1 - 0.7 are not
  // the same double.
  EXPECT_NEAR(*NormalInversa(0.3), -*NormalInversa(0.7), 1e-12);
}

// The deviate is t - (c0 + c1 t + c2 t^2)/(1 + d1 t + d2 t^2 + d3 t^3) with
// t = sqrt(ln(1/q^2)) evaluated as written; these two probabilities are ones
// where the algebraically equal sqrt(-2 ln q) lands one unit of the last place
// away. Values from the formula evaluated literally in Python.
TEST(NormalInversa, TailTermEvaluatedAsWritten) {
  // Exact equality is intended: a tolerance would also accept the rearranged formula, which
  // differs only in the last digit.
  EXPECT_EQ(*NormalInversa(0.01), -2.3267853325589662);
  EXPECT_EQ(*NormalInversa(0.8), 0.841456717354784);
}

TEST(NormalInversa, WithinThePublishedBoundOfTheExactQuantile) {
  // Exact quantiles from Python's statistics.NormalDist.
  const struct {
    double p, z;
  } exactos[] = {{0.95, 1.6448536269514715}, {0.01, -2.3263478740408408}, {0.3, -0.5244005127080407}};
  // The error must stay inside a band. At 0.95 the approximation gives 1.645211 against 1.644854,
  // an error of about 3.6e-4; a more exact routine would fail the second check and would also
  // shift the figures expected elsewhere in these tests.
  for (const auto& c : exactos) {
    const double z = *NormalInversa(c.p);
    EXPECT_LT(std::fabs(z - c.z), 4.5e-4);
    EXPECT_GT(std::fabs(z - c.z), 1e-5);  // used as it comes, not refined
  }
}

TEST(NormalInversa, OutsideTheOpenIntervalGivesNoNumber) {
  for (double p : {0.0, 1.0, -0.2, 1.5, std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity()})
    EXPECT_FALSE(NormalInversa(p)) << p;
  // 1e-300 is a valid probability, but its square underflows to zero, so 1/q^2 taken literally
  // would be infinite. The result still has to be finite: t = sqrt(600 ln 10) is about 37.2, which
  // puts the deviate well below -30.
  const auto tiny = NormalInversa(1e-300);
  ASSERT_TRUE(tiny);
  EXPECT_TRUE(std::isfinite(*tiny));
  EXPECT_LT(*tiny, -30);
}
