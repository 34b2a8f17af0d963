// Every figure the regression screens show, against least squares on the
// decimal values as typed, computed here in quadruple precision (GCC's
// __float128) by modified Gram-Schmidt on the uncentred columns: ordinary
// data (calendar years, polynomials of degree 2 and 3, multiple regression
// over years) show every digit of their masks, and no digit shown anywhere
// is off by more than half a unit (up to the rounding noise of an exact
// value on a half-unit boundary).
#include <gtest/gtest.h>
#include <quadmath.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/regression/RegresionPantallas.h"
#include "../../ayudantes/NumerosEcuacion.h"

using namespace pluvi;

namespace {

using Q = __float128;
using V = std::vector<double>;

Q Abs(Q v) { return v < 0 ? -v : v; }
// Goes from text straight to 113 bits, so "0.1" keeps about 34 digits. Passing through a double
// first would put the double's own error into the reference, and the checks would then measure the
// wrong thing.
Q Dec(const std::string& t) { return strtoflt128(t.c_str(), nullptr); }
// The same text rounded to a double, which is the form the screen functions take their input in.
double Dbl(const std::string& t) { return std::stod(t); }

// Least squares y = c0 + Σ cj·zj on the columns as given, by modified
// Gram-Schmidt with one reorthogonalisation.
struct LsQ {
  // c[0] is the constant and c[j] belongs to column z[j − 1].
  std::vector<Q> c;
  // Squared residuals, and squared deviations of y from its mean. Callers form R² as 1 − sse /
  // sst, so y must not be constant.
  Q sse = 0, sst = 0;
};
// Factors the columns into orthonormal ones (a) and an upper triangle (r), projects y on them and
// solves the triangle backwards. The columns must be as long as y, linearly independent and no
// more numerous than the rows; a dependent one leaves a diagonal of r at or near 0, and the
// division by it ruins the coefficients.
LsQ MinimosCuadrados(const std::vector<std::vector<Q>>& z, const std::vector<Q>& y) {
  const std::size_t n = y.size(), m = z.size() + 1;
  // Everything starts as ones; column 0 stays so and carries the constant term, while the loop
  // below overwrites the rest with the data.
  std::vector<std::vector<Q>> a(m, std::vector<Q>(n, 1));
  for (std::size_t j = 1; j < m; ++j) a[j] = z[j - 1];
  std::vector<std::vector<Q>> r(m, std::vector<Q>(m, 0));
  for (std::size_t j = 0; j < m; ++j) {
    // The second pass removes what rounding left of the earlier columns. It matters here because a
    // column of years such as 1968 to 1973 is almost parallel to the column of ones, so the first
    // subtraction cancels most of its digits.
    for (int pasada = 0; pasada < 2; ++pasada)
      for (std::size_t k = 0; k < j; ++k) {
        Q d = 0;
        for (std::size_t i = 0; i < n; ++i) d += a[k][i] * a[j][i];
        // Adds up over both passes, so that r times the orthonormal columns still gives back the
        // original column.
        r[k][j] += d;
        for (std::size_t i = 0; i < n; ++i) a[j][i] -= d * a[k][i];
      }
    Q nn = 0;
    for (Q v : a[j]) nn += v * v;
    nn = sqrtq(nn);
    // The length left once the earlier columns are removed; it has to be stored before the column
    // is divided by it, as the back substitution needs it.
    r[j][j] = nn;
    for (Q& v : a[j]) v /= nn;
  }
  std::vector<Q> qy(m, 0), res = y;
  // y gets the same two passes. Each projection is taken from what is left in res, not from y
  // itself, which keeps the rounding errors of one column out of the next.
  for (int pasada = 0; pasada < 2; ++pasada)
    for (std::size_t j = 0; j < m; ++j) {
      Q d = 0;
      for (std::size_t i = 0; i < n; ++i) d += a[j][i] * res[i];
      qy[j] += d;
      for (std::size_t i = 0; i < n; ++i) res[i] -= d * a[j][i];
    }
  LsQ s;
  s.c.assign(m, 0);
  // Back substitution from the last coefficient, since row j of the triangle involves the
  // coefficients after it. The test j-- > 0 lets the unsigned index reach 0 and stop without
  // wrapping.
  for (std::size_t j = m; j-- > 0;) {
    Q v = qy[j];
    for (std::size_t k = j + 1; k < m; ++k) v -= r[j][k] * s.c[k];
    s.c[j] = v / r[j][j];
  }
  Q my = 0;
  for (Q v : y) my += v;
  my /= n;
  // The residuals are taken again from the original columns and the finished coefficients, so sse
  // belongs to the values in s.c and not to the reduced vector res.
  for (std::size_t i = 0; i < n; ++i) {
    Q f = s.c[0];
    for (std::size_t j = 1; j < m; ++j) f += s.c[j] * z[j - 1][i];
    s.sse += (y[i] - f) * (y[i] - f);
    s.sst += (y[i] - my) * (y[i] - my);
  }
  return s;
}

std::vector<Q> DecV(const std::vector<std::string>& t) {
  std::vector<Q> q;
  for (const auto& s : t) q.push_back(Dec(s));
  return q;
}
// The values must be positive: a zero or a negative one would put an infinity or a NaN into the
// whole fit.
std::vector<Q> LnV(const std::vector<Q>& x) {
  std::vector<Q> q;
  for (Q v : x) q.push_back(logq(v));
  return q;
}
V DblV(const std::vector<std::string>& t) {
  V d;
  for (const auto& s : t) d.push_back(Dbl(s));
  return d;
}


// Half a unit, and the noise of a value computed to 1e-20 of itself lying
// on the boundary.
constexpr double kMedia = 0.5 + 1e-9;

// `texto` shows 10^l10 (sign `negativo`) to within half a unit of its last
// digit; with `decimales` ≥ 0, in fixed form with at least that many
// decimals' worth of digits (every digit of the mask).
::testing::AssertionResult Muestra(const std::string& texto, Q l10, bool negativo, int decimales = -1) {
  std::string t = texto;
  if (t.empty()) return ::testing::AssertionFailure() << "empty text";
  // Fails both ways: a minus on a positive value and a missing minus on a negative one. From here
  // on the comparison is between magnitudes.
  if (negativo != t.starts_with('-')) return ::testing::AssertionFailure() << texto << ": wrong sign";
  if (negativo) t = t.substr(1);
  long long exponente = 0;
  const auto e = t.find('E');
  // Without an E, find gives npos and substr returns the whole text, so fixed and scientific forms
  // share the code below with an exponent of 0.
  const std::string mantisa = t.substr(0, e);
  if (e != std::string::npos) exponente = std::stoll(t.substr(e + 1));
  const auto punto = mantisa.find('.');
  const long long dec = punto == std::string::npos ? 0 : static_cast<long long>(mantisa.size() - punto - 1);
  const Q m = Dec(mantisa);
  // Scales the exact value by the shown exponent while still in logarithms, so magnitudes far past
  // the double range can be compared. For "1.242364E+09" against 1242364297.7 this gives
  // 1.2423642977 with a unit of 1e-6; the difference, about 3.0e-7, is under half a unit.
  const Q exacto = powq(10, l10 - exponente);
  const Q unidad = powq(10, -static_cast<Q>(dec));
  char buf[64];
  quadmath_snprintf(buf, sizeof buf, "%.25Qg", exacto);
  // Written as a negated <= so that a NaN on either side fails instead of passing.
  if (!(Abs(m - exacto) <= unidad * kMedia))
    return ::testing::AssertionFailure() << texto << " is not " << buf << "E" << exponente << " to its last digit";
  // A text can be right to its own last digit and still be too short. "0.05714" for 2/35 =
  // 0.0571428… is off by 2.9e-6: enough for 4 or 5 decimals, but a failure when 7 are asked. A
  // scientific text is rejected here whatever its digits.
  if (decimales >= 0) {
    if (e != std::string::npos) return ::testing::AssertionFailure() << texto << " drops digits the mask shows";
    // Optional decimals drop their zeros: the shown text must be the exact
    // value to within half a unit of the mask's last decimal.
    if (!(Abs(m - exacto) <= powq(10, -decimales) * kMedia))
      return ::testing::AssertionFailure() << texto << " lacks digits of " << buf;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult Valor(const std::string& texto, Q exacto, int decimales = -1) {
  // Zero has no logarithm, so it is settled before Muestra; a text with no digit from 1 to 9
  // counts as zero.
  if (exacto == 0) {
    if (texto.find_first_of("123456789") == std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << texto << " is not 0";
  }
  // A shown zero for a nonzero value is accepted up to half its last unit: "0.0000" stands for
  // 0.00004 but not for 0.00006. It is decided here because a tiny negative value shown without
  // its minus would fail the sign test in Muestra.
  if (texto.find_first_of("123456789") == std::string::npos) {
    const auto punto = texto.find('.');
    const int d = punto == std::string::npos ? 0 : static_cast<int>(texto.size() - punto - 1);
    if (Abs(exacto) <= powq(10, -d) * kMedia) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << texto << " shows 0 for a value that is not";
  }
  return Muestra(texto, log10q(Abs(exacto)), exacto < 0, decimales);
}

// A factor from its natural logarithm. The mask's digits are asked of a
// factor the mask can write (from 1e-4 to 1e15); past those it is written
// in scientific form, checked to its digits.
::testing::AssertionResult Factor(const std::string& texto, Q ln, int decimales = -1) {
  // Changes base from e to 10, the one Muestra works in. The factor is e raised to a real number,
  // hence positive, so the sign passed on is false.
  const Q l10 = ln / logq(10);
  // Dropping the demand to -1 is what lets a scientific text through; with decimals asked, Muestra
  // would reject its E.
  if (l10 < -4 || l10 >= 15) decimales = -1;
  return Muestra(texto, l10, false, decimales);
}

// Fixed decimals every figure must show on ordinary data (-1: any).
struct Pide {
  // coef applies to the numbers of the equation, cifra to R, R² and Se, and evaluado to the Y
  // computed at a point.
  int coef, cifra, evaluado;
};
// A scientific text fails under this demand, so it suits tables whose figures the mask can write
// in full.
constexpr Pide kCompleto{4, 4, 4};
// Asks for no set number of decimals; the digits that are shown must still be right.
constexpr Pide kLibre{-1, -1, -1};

// Checks the whole linear screen, including the inverse X for a given Y. A failed ASSERT leaves
// this helper and not the test that called it, so looping tests look at HasFailure themselves.
void Lineal(const std::vector<std::string>& xs, const std::vector<std::string>& ys, const std::string& xv,
            bool completo, const std::string& caso) {
  const auto r = CalcularRegresionLineal(DblV(xs), DblV(ys));
  ASSERT_FALSE(r.aviso) << caso;
  const LsQ q = MinimosCuadrados({DecV(xs)}, DecV(ys));
  // With completo, the coefficients, R and R² must be right to 5 decimals, and the two evaluated
  // values below to 4.
  const int d = completo ? 5 : -1;
  const auto n = Numeros(r.fila.ecuacion);
  ASSERT_EQ(n.size(), 2u) << r.fila.ecuacion;
  EXPECT_TRUE(Valor(n[0], q.c[0], d)) << caso << " A";
  EXPECT_TRUE(Valor(n[1], q.c[1], d)) << caso << " B";
  const Q r2 = 1 - q.sse / q.sst;
  // The square root loses the sign of the correlation, which is that of the slope.
  EXPECT_TRUE(Valor(r.fila.r, (q.c[1] < 0 ? -1 : 1) * sqrtq(r2), d)) << caso << " R";
  EXPECT_TRUE(Valor(r.fila.r2, r2, d)) << caso << " R2";
  const auto v = EvaluadoSimple(r.ecuacion, Dbl(xv));
  ASSERT_TRUE(v) << caso;
  EXPECT_TRUE(Valor(v->texto, q.c[0] + q.c[1] * Dec(xv), completo ? 4 : -1)) << caso << " Y";
  // Asks the line for the X of the first Y, which undoes the fit: (Y − A) / B. The slope must not
  // be 0, or XDeRecta answers with a notice and the assertion stops here.
  const auto x = XDeRecta(r.ecuacion, Dbl(ys[0]));
  ASSERT_FALSE(x.aviso) << caso;
  EXPECT_TRUE(Valor(x.texto, (Dec(ys[0]) - q.c[0]) / q.c[1], completo ? 4 : -1)) << caso << " X";
}

// Checks the three curves of the screen: the line, the exponential fitted as ln Y on X, and the
// potential one fitted as ln Y on ln X. Both columns must therefore be positive.
void Simple(const std::vector<std::string>& xs, const std::vector<std::string>& ys, const std::string& xv,
            bool completo, const std::string& caso) {
  const auto r = CalcularRegresionSimple(DblV(xs), DblV(ys));
  ASSERT_FALSE(r.aviso) << caso;
  const auto x = DecV(xs), y = DecV(ys);
  const LsQ lin = MinimosCuadrados({x}, y), exp = MinimosCuadrados({x}, LnV(y)),
            pot = MinimosCuadrados({LnV(x)}, LnV(y));
  // Coefficients are asked to 7 decimals, R and R² to 5, and the evaluated Y to whatever it shows.
  const int d = completo ? 7 : -1;
  const auto n0 = Numeros(r.filas[0].ecuacion), n1 = Numeros(r.filas[1].ecuacion), n2 = Numeros(r.filas[2].ecuacion);
  ASSERT_EQ(n0.size(), 2u);
  ASSERT_EQ(n1.size(), 2u);
  ASSERT_EQ(n2.size(), 2u);
  EXPECT_TRUE(Valor(n0[0], lin.c[0], d)) << caso;
  EXPECT_TRUE(Valor(n0[1], lin.c[1], d)) << caso;
  EXPECT_TRUE(Factor(n1[0], exp.c[0], d)) << caso << " " << r.filas[1].ecuacion;
  // In the exponential curve the second number is the base raised to X, so it too is checked from
  // its logarithm; in the potential curve it is an exponent and is compared as it stands.
  EXPECT_TRUE(Factor(n1[1], exp.c[1], d)) << caso << " " << r.filas[1].ecuacion;
  EXPECT_TRUE(Factor(n2[0], pot.c[0], d)) << caso << " " << r.filas[2].ecuacion;
  EXPECT_TRUE(Valor(n2[1], pot.c[1], d)) << caso;
  const LsQ* f[3] = {&lin, &exp, &pot};
  const Q xq = Dec(xv);
  // The exponential and potential curves give ln Y, so their values are brought back with expq
  // before comparing.
  const Q y3[3] = {lin.c[0] + lin.c[1] * xq, expq(exp.c[0] + exp.c[1] * xq), expq(pot.c[0] + pot.c[1] * logq(xq))};
  for (int k = 0; k < 3; ++k) {
    // For the exponential and potential curves both sums are over logarithms, so R² describes the
    // fit of ln Y and not of Y.
    const Q r2 = 1 - f[k]->sse / f[k]->sst;
    EXPECT_TRUE(Valor(r.filas[k].r, (f[k]->c[1] < 0 ? -1 : 1) * sqrtq(r2), completo ? 5 : -1)) << caso << " R" << k;
    EXPECT_TRUE(Valor(r.filas[k].r2, r2, completo ? 5 : -1)) << caso << " R2 " << k;
    const auto v = EvaluadoSimple(r.ecuaciones[static_cast<std::size_t>(k)], Dbl(xv));
    ASSERT_TRUE(v) << caso;
    EXPECT_TRUE(Valor(v->texto, y3[k], -1)) << caso << " Y" << k;
  }
}

// Fits in powers of X − X1 and keeps two sets of coefficients: the shifted ones for evaluating,
// and the ones expanded in X for comparing with the equation shown. The rows must outnumber the
// coefficients, or Se divides by 0.
void Polinomio(int grado, const std::vector<std::string>& xs, const std::vector<std::string>& ys,
               const std::string& xv, const Pide& pide, const std::string& caso) {
  const auto r = CalcularRegresionPolinomial(grado, DblV(xs), DblV(ys));
  ASSERT_FALSE(r.aviso) << caso;
  const auto x = DecV(xs), y = DecV(ys);
  // Fitted in t = X − X1 (exact for typed decimals), then expanded into
  // powers of X: Σ dk·(X − X1)^k.
  const Q x0 = x[0];
  // Column k − 1 holds the power k; the power 0 is the column of ones that MinimosCuadrados adds.
  std::vector<std::vector<Q>> z(static_cast<std::size_t>(grado));
  for (Q v : x)
    for (int k = 1; k <= grado; ++k) z[static_cast<std::size_t>(k - 1)].push_back(powq(v - x0, k));
  LsQ q = MinimosCuadrados(z, y);
  // Copied before the loop overwrites q.c, since the evaluation at the end still needs the shifted
  // coefficients. q.sse and q.sst stay valid, because expanding does not change the curve.
  const std::vector<Q> d = q.c;
  for (int j = 0; j <= grado; ++j) {
    Q a = 0, binomial = 1;
    for (int k = j; k <= grado; ++k) {
      // Steps from C(k − 1, j) to C(k, j) without factorials. For j = 1 it runs 1, then 1·2/1 = 2,
      // then 2·3/2 = 3, the coefficients of X in the expansions of (X − X1), its square and its
      // cube.
      if (k > j) binomial = binomial * k / (k - j);
      a += d[static_cast<std::size_t>(k)] * binomial * powq(-x0, k - j);
    }
    q.c[static_cast<std::size_t>(j)] = a;
  }
  const auto n = Numeros(r.fila.ecuacion);
  ASSERT_EQ(n.size(), static_cast<std::size_t>(grado + 1)) << r.fila.ecuacion;
  for (std::size_t j = 0; j < n.size(); ++j)
    EXPECT_TRUE(Valor(n[j], q.c[j], pide.coef)) << caso << " " << r.fila.ecuacion;
  const Q r2 = 1 - q.sse / q.sst;
  EXPECT_TRUE(Valor(r.fila.r, sqrtq(r2), pide.cifra)) << caso;
  EXPECT_TRUE(Valor(r.fila.r2, r2, pide.cifra)) << caso;
  EXPECT_TRUE(Valor(r.fila.se, sqrtq(q.sse / (static_cast<Q>(xs.size()) - grado - 1)), pide.cifra)) << caso;
  const auto v = EvaluadoPolinomio(r.ajustado, Dbl(xv));
  ASSERT_TRUE(v) << caso;
  Q yv = 0;
  // Horner's scheme in X − X1. Evaluating the expanded powers instead would subtract terms near
  // 1e11 to reach a value near 1e3 in the case of calendar years.
  for (int k = grado; k >= 0; --k) yv = yv * (Dec(xv) - x0) + d[static_cast<std::size_t>(k)];
  EXPECT_TRUE(Valor(v->texto, yv, pide.evaluado)) << caso;
}

// xs holds one vector per variable, not per row, and punto one value per variable. The potential
// fit takes logarithms of all of them, so the values must be positive.
void Multiple(const std::vector<std::vector<std::string>>& xs, const std::vector<std::string>& ys,
              const std::vector<std::string>& punto, const Pide& pide, const std::string& caso) {
  std::vector<V> xd;
  for (const auto& c : xs) xd.push_back(DblV(c));
  const auto r = CalcularRegresionMultiple(xd, DblV(ys));
  ASSERT_FALSE(r.aviso) << caso;
  std::vector<std::vector<Q>> xq, lx;
  for (const auto& c : xs) {
    xq.push_back(DecV(c));
    lx.push_back(LnV(xq.back()));
  }
  const auto y = DecV(ys);
  const LsQ lin = MinimosCuadrados(xq, y), pot = MinimosCuadrados(lx, LnV(y));
  const auto nl = Numeros(r.filas[0].ecuacion), np = Numeros(r.filas[1].ecuacion);
  ASSERT_EQ(nl.size(), xs.size() + 1) << r.filas[0].ecuacion;
  ASSERT_EQ(np.size(), xs.size() + 1) << r.filas[1].ecuacion;
  for (std::size_t j = 0; j < nl.size(); ++j)
    EXPECT_TRUE(Valor(nl[j], lin.c[j], pide.coef)) << caso << " " << r.filas[0].ecuacion;
  // The first number of the potential equation is a factor, known through its logarithm; the
  // others are exponents and are compared directly.
  EXPECT_TRUE(Factor(np[0], pot.c[0], pide.coef))
      << caso << " " << r.filas[1].ecuacion;
  for (std::size_t j = 1; j < np.size(); ++j)
    EXPECT_TRUE(Valor(np[j], pot.c[j], pide.coef)) << caso << " " << r.filas[1].ecuacion;
  // Degrees of freedom for Se: rows less variables less the constant, so 6 rows and 3 variables
  // leave 2. Both sizes become Q before subtracting, which keeps the unsigned types from wrapping.
  const Q m = static_cast<Q>(ys.size()) - static_cast<Q>(xs.size()) - 1;
  const Q r2l = 1 - lin.sse / lin.sst, r2p = 1 - pot.sse / pot.sst;
  EXPECT_TRUE(Valor(r.filas[0].r, sqrtq(r2l), pide.cifra)) << caso;
  EXPECT_TRUE(Valor(r.filas[0].r2, r2l, pide.cifra)) << caso;
  EXPECT_TRUE(Valor(r.filas[0].se, sqrtq(lin.sse / m), pide.cifra)) << caso;
  EXPECT_TRUE(Valor(r.filas[1].r, sqrtq(r2p), pide.cifra)) << caso;
  EXPECT_TRUE(Valor(r.filas[1].r2, r2p, pide.cifra)) << caso;
  // Se of the potential fit is measured in units of Y, so the fitted logarithms are turned back
  // with expq first; pot.sse, which is in logarithms, would give another figure.
  Q ssePot = 0;
  for (std::size_t i = 0; i < y.size(); ++i) {
    Q f = pot.c[0];
    for (std::size_t j = 0; j < xs.size(); ++j) f += pot.c[j + 1] * lx[j][i];
    ssePot += (y[i] - expq(f)) * (y[i] - expq(f));
  }
  EXPECT_TRUE(Valor(r.filas[1].se, sqrtq(ssePot / m), pide.cifra)) << caso;
  Q yl = lin.c[0], lnp = pot.c[0];
  for (std::size_t j = 0; j < xs.size(); ++j) {
    yl += lin.c[j + 1] * Dec(punto[j]);
    // Summed as logarithms and turned back once, in the last comparison.
    lnp += pot.c[j + 1] * logq(Dec(punto[j]));
  }
  const auto vl = EvaluadoMultiple(r.ecuaciones[0], DblV(punto)), vp = EvaluadoMultiple(r.ecuaciones[1], DblV(punto));
  ASSERT_TRUE(vl && vp) << caso;
  EXPECT_TRUE(Valor(vl->texto, yl, pide.evaluado)) << caso;
  EXPECT_TRUE(Valor(vp->texto, expq(lnp), -1)) << caso;
}

// Consecutive whole years as text, from desde to desde + n − 1.
std::vector<std::string> Anios(int desde, int n) {
  std::vector<std::string> r;
  for (int i = 0; i < n; ++i) r.push_back(std::to_string(desde + i));
  return r;
}

// Draws a whole number of tenths, both ends included, so the text has exactly one decimal and no
// rounding: 457 becomes "45.7". The bounds should not be negative, as the remainder would then
// carry a minus into the decimals.
std::string Texto1(std::mt19937_64& g, int desde, int hasta) {
  std::uniform_int_distribution<int> d(desde * 10, hasta * 10);
  const int v = d(g);
  return std::to_string(v / 10) + "." + std::to_string(v % 10);
}

}  // namespace

// The constant is the cubic's value at X = 0, some two thousand years from the data. It has 12
// digits before the point and 4 after, about as many as a double can hold, so a small loss in the
// fit shows up in it.
TEST(RegresionExacta, CubicOverCalendarYearsKeepsItsConstant) {
  const auto x = Anios(1968, 6);
  const std::vector<std::string> y = {"918.9", "869.3", "1066.3", "1453.1", "1190.5", "1015.5"};
  const auto r = CalcularRegresionPolinomial(3, DblV(x), DblV(y));
  ASSERT_FALSE(r.aviso);
  EXPECT_TRUE(r.fila.ecuacion.starts_with("Y = 234507828101.4333 -357115067.7016 * X")) << r.fila.ecuacion;
  Polinomio(3, x, y, "1975", kCompleto, "cubic 1968-1973");
  Polinomio(2, x, y, "1975", kCompleto, "parabola 1968-1973");
}

TEST(RegresionExacta, PotentialFactorOverYearsKeepsItsDigits) {
  // Two variables over calendar years whose potential factor is near 1e9:
  // a = 1242364297.71937062 (Python decimal, 50 digits), written with every
  // decimal of the mask, not as 1.242364E+09.
  const auto x = Anios(1973, 7);
  const std::vector<std::string> x2 = {"72.9", "65.7", "3.3", "17.9", "39.8", "17.9", "45.8"};
  const std::vector<std::string> y = {"1344.9", "302.7", "1826.8", "101.2", "1892.7", "1113.5", "603.3"};
  const auto r = CalcularRegresionMultiple({DblV(x), DblV(x2)}, DblV(y));
  ASSERT_FALSE(r.aviso);
  // The start of the equation is compared as text, which fixes the layout as well as the digits;
  // Multiple then checks the remaining figures of the screen.
  EXPECT_TRUE(r.filas[1].ecuacion.starts_with("Y= 1242364297.7194*X1^(-1.8188) *X2^(-0.1724)"))
      << r.filas[1].ecuacion;
  Multiple({x, x2}, y, {"1980", "50"}, kCompleto, "factor near 1e9");
}

TEST(RegresionExacta, NarrowDataRightForTheNumbersTheGridShows) {
  // X = 1000000000.001 … .005: A = −979999999999.8 and B = 980 exactly.
  const std::vector<std::string> x = {"1000000000.001", "1000000000.002", "1000000000.003", "1000000000.004",
                                      "1000000000.005"};
  // Counted in thousandths from the middle X, the slope is 9.8 / 10 = 0.98, so B = 980; with the
  // means 1000000000.003 and 3.14, A = 3.14 − 980000000002.94.
  const std::vector<std::string> y = {"1.2", "2.3", "2.9", "4.1", "5.2"};
  const auto r = CalcularRegresionLineal(DblV(x), DblV(y));
  ASSERT_FALSE(r.aviso);
  EXPECT_EQ(r.fila.ecuacion, "Y = -979999999999.8 + 980.0 * X");
  Lineal(x, y, "1000000000.0035", false, "1e9 + k/1000");
  // Julian dates a second apart.
  const std::vector<std::string> j = {"2451545.5", "2451545.50001157", "2451545.50002315", "2451545.50003472",
                                      "2451545.5000463", "2451545.50005787"};
  const std::vector<std::string> jy = {"10.1", "10.9", "12.2", "12.8", "14.1", "15.0"};
  Lineal(j, jy, "2451545.50002", false, "Julian seconds");
  Simple(j, jy, "2451545.50002", false, "Julian seconds");
  const auto rj = CalcularRegresionLineal(DblV(j), DblV(jy));
  EXPECT_TRUE(rj.fila.ecuacion.starts_with("Y = -209990722730.58")) << rj.fila.ecuacion;
  // X for Y = 4.4 at 7e12: 7000000002988.50575 exactly, on a half-unit boundary.
  const std::vector<std::string> x7 = {"7000000000000", "7000000001000", "7000000002000", "7000000003000",
                                       "7000000004000"};
  const std::vector<std::string> y7 = {"1.7", "2.9", "3.2", "4.8", "5.1"};
  const auto r7 = CalcularRegresionLineal(DblV(x7), DblV(y7));
  ASSERT_FALSE(r7.aviso);
  const auto x44 = XDeRecta(r7.ecuacion, 4.4);
  EXPECT_TRUE(x44.texto == "7000000002988.5058" || x44.texto == "7000000002988.5057") << x44.texto;
  Lineal(x7, y7, "7000000002500", true, "7e12");
  // Two variables, X1 at 1e12 in thousandths (16 digits the grid shows, as
  // typed): well posed, answered and right (the doubles of X1 alone, 1.2e-4
  // apart, would look nearly constant).
  const std::vector<std::string> m1 = {"1000000000000.001", "1000000000000.003", "1000000000000.004",
                                       "1000000000000.007", "1000000000000.008", "1000000000000.01",
                                       "1000000000000.012", "1000000000000.013"};
  const std::vector<std::string> m2 = {"4.6", "8.2", "5.0", "9.4", "8.9", "1.9", "2.2", "3.0"};
  const std::vector<std::string> my = {"334.3", "84.4", "894.7", "527.9", "766.2", "905.6", "746.2", "949.5"};
  // a = −41845498618753357.49, b = 41845.498618753842, c = −25.319646282485
  // (Python fractions).
  const auto rm = CalcularRegresionMultiple({DblV(m1), DblV(m2)}, DblV(my));
  ASSERT_FALSE(rm.aviso) << rm.aviso->texto;
  // The constant has 17 digits before the point and is written in scientific form, while the two
  // slopes keep their four decimals.
  EXPECT_EQ(rm.filas[0].ecuacion, "Y = -4.184550E+16 +41845.4986 *X1 -25.3196 *X2");
  // kLibre is needed here, as kCompleto would reject the scientific constant.
  Multiple({m1, m2}, my, {"1000000000000.005", "5"}, kLibre, "1e12 + k/1000, two variables");
}

TEST(RegresionExacta, ValuesPastFifteenDigitsAreScientific) {
  const std::vector<std::string> x = {"1", "2", "3", "4"};
  const std::vector<std::string> y = {"1e100", "2.5e100", "2.9e100", "4.4e100"};
  const auto r = CalcularRegresionLineal(DblV(x), DblV(y));
  ASSERT_FALSE(r.aviso);
  const auto v = EvaluadoSimple(r.ecuacion, 3.3);
  ASSERT_TRUE(v);
  // Written out in full, a value near 4e100 would take more than a hundred characters; the short
  // length and the E together show that it was not.
  EXPECT_LT(v->texto.size(), 16u) << v->texto;
  EXPECT_NE(v->texto.find('E'), std::string::npos) << v->texto;
  Lineal(x, y, "3.3", false, "1e100");
}

TEST(RegresionExacta, IllConditionedDesignsShowOnlyRightDigits) {
  // The third variable is almost the sum of the other two: 4.1683 + 5.7166 = 9.8849 against
  // 9.8848927. The columns differ from being dependent by a few millionths, which magnifies any
  // error in the coefficients.
  Multiple({{"4.1683", "0.6676", "4.8942", "4.7699", "0.8082", "7.1744"},
            {"5.7166", "6.6063", "0.3025", "9.4688", "8.7283", "0.6928"},
            {"9.8848927", "7.27388417", "5.19670173", "14.23869697", "9.5364889", "7.86720076"}},
           {"76.27", "86.28", "82.8", "11.62", "96.34", "48.25"}, {"3", "4", "7"}, kLibre, "ill-conditioned");
  // The squares of these X reach about 4.7E301, not far from the largest double, near 1.8E308.
  Simple({"6.4534E150", "4.5023E150", "6.8488E150", "3.1205E150", "1.5463E150"},
         {"30.9", "58.06", "34.74", "66.9", "32.05"}, "5E150", false, "X near 1e150");
}

TEST(RegresionExacta, RandomIllConditionedDesignsShowNoWrongDigit) {
  // 300 designs of the kind that showed wrong digits: X3 = X1 + X2 plus a
  // few millionths, typed with 4 and 8 decimals, six rows. Those the
  // screen answers show no wrong digit.
  std::mt19937_64 g(3003);
  std::uniform_int_distribution<int> valor(1000, 99999), ruido(-999, 999);
  int respondidos = 0;
  for (int caso = 0; caso < 300; ++caso) {
    std::vector<std::string> x1, x2, x3, y;
    // Writes v / 10^decimales without floating point, padding the decimals with zeros: 10007 with
    // 4 decimals is "1.0007". It expects v not to be negative.
    auto texto = [](long long v, int decimales) {
      char buf[64];
      long long escala = 1;
      for (int k = 0; k < decimales; ++k) escala *= 10;
      std::snprintf(buf, sizeof buf, "%lld.%0*lld", v / escala, decimales, v % escala);
      return std::string(buf);
    };
    for (int i = 0; i < 6; ++i) {
      // a and b are in ten-thousandths, so X1 and X2 run from 0.1000 to 9.9999. X3 is their sum
      // plus 4001 to 5999 units of the eighth decimal, which keeps the three columns nearly
      // dependent.
      const long long a = valor(g), b = valor(g);
      x1.push_back(texto(a, 4));
      x2.push_back(texto(b, 4));
      // (a + b)·10^-4 + ruido·10^-8, with 8 decimals.
      x3.push_back(texto((a + b) * 10000 + 5000 + ruido(g), 8));
      y.push_back(Texto1(g, 10, 99));
    }
    const std::vector<V> xd = {DblV(x1), DblV(x2), DblV(x3)};
    // Refusing such a design is allowed, but Multiple asserts that there is an answer, so refused
    // ones are passed over first.
    if (CalcularRegresionMultiple(xd, DblV(y)).aviso) continue;
    ++respondidos;
    Multiple({x1, x2, x3}, y, {"3", "4", "7"}, kLibre, "ill-conditioned " + std::to_string(caso));
    // Stops at the first bad design, so that one fault does not fill the log with hundreds of
    // messages.
    if (::testing::Test::HasFailure()) break;
  }
  // Without this floor, a screen that refused all the designs would pass.
  EXPECT_GE(respondidos, 250);
}

TEST(RegresionExacta, OrdinaryTablesShowEveryDigitOfTheMask) {
  std::mt19937_64 g(52);
  std::uniform_int_distribution<int> anio(1950, 2015), largo(6, 12);
  for (int caso = 0; caso < 40; ++caso) {
    const int n = largo(g), desde = anio(g);
    const auto x = Anios(desde, n);
    std::vector<std::string> y, x2, x3;
    for (int i = 0; i < n; ++i) {
      y.push_back(Texto1(g, 100, 2000));
      x2.push_back(Texto1(g, 1, 90));
      x3.push_back(Texto1(g, 10, 500));
    }
    const std::string nombre = "years from " + std::to_string(desde) + ", n " + std::to_string(n);
    // The year after the last one, so the evaluation is an extrapolation.
    const std::string xv = std::to_string(desde + n);
    Lineal(x, y, xv, true, nombre);
    Simple(x, y, xv, true, nombre);
    Polinomio(2, x, y, xv, kCompleto, nombre);
    Polinomio(3, x, y, xv, kCompleto, nombre);
    Multiple({x, x2}, y, {xv, "45.5"}, kCompleto, nombre);
    // Three variables are tried from 7 rows up, which leaves at least 3 degrees of freedom.
    if (n >= 7) Multiple({x, x2, x3}, y, {xv, "45.5", "200"}, kCompleto, nombre);
  }
}

TEST(RegresionExacta, RandomSetsShowNoWrongDigit) {
  // Ordinary and narrow data of every shape: offsets from 0 to 1e12, steps
  // from 1e-3 to 1e3, values with up to 15 digits.
  std::mt19937_64 g(20240052);
  std::uniform_int_distribution<int> largo(6, 12), exponente(0, 12), paso(-3, 3), cifra(0, 999);
  for (int caso = 0; caso < 2000; ++caso) {
    const int n = largo(g);
    const long long base = static_cast<long long>(std::pow(10.0, exponente(g)));
    const int p = paso(g);
    std::vector<std::string> x, y, x2;
    long long k = 0;
    for (int i = 0; i < n; ++i) {
      // k grows by 1 to 3 in each row, so the X are distinct and increasing and a fit exists.
      k += 1 + cifra(g) % 3;
      char buf[64];
      // base + k·10^p written exactly.
      if (p >= 0) {
        std::snprintf(buf, sizeof buf, "%lld", base + k * static_cast<long long>(std::pow(10.0, p)));
      } else {
        // Works in whole numbers, so the text is exact: with base 1000, p = −3 and k = 12 it
        // writes "1000.012".
        const long long escala = static_cast<long long>(std::pow(10.0, -p));
        std::snprintf(buf, sizeof buf, "%lld.%0*lld", base + k / escala, -p, k % escala);
      }
      x.push_back(buf);
      y.push_back(Texto1(g, 1, 900));
      x2.push_back(Texto1(g, 1, 90));
    }
    const std::string nombre = "random " + std::to_string(caso) + " x0 " + x[0];
    switch (caso % 4) {
      case 0:
        // The line and the simple curves are not asked first whether they refuse: for these sets a
        // refusal is a failure. The polynomial and multiple cases may refuse.
        Lineal(x, y, x[2], false, nombre);
        break;
      case 1:
        Simple(x, y, x[2], false, nombre);
        break;
      case 2: {
        // In this branch caso % 8 is 2 or 6, and dividing by 4 gives 0 or 1, so the degree
        // alternates between 2 and 3.
        const auto r = CalcularRegresionPolinomial(2 + caso % 8 / 4, DblV(x), DblV(y));
        if (!r.aviso) Polinomio(2 + caso % 8 / 4, x, y, x[2], kLibre, nombre);
        break;
      }
      default: {
        std::vector<V> xd = {DblV(x), DblV(x2)};
        if (!CalcularRegresionMultiple(xd, DblV(y)).aviso) Multiple({x, x2}, y, {x[1], x2[0]}, kLibre, nombre);
      }
    }
    if (::testing::Test::HasFailure()) break;
  }
}

TEST(RegresionExacta, XOfALineWhoseSlopeIsZeroOnTheGridsDecimalsIsRefused) {
  // Exact least squares on these decimals (Python fractions): B = 0, with
  // A = 697/50, 1/5 and 22/5. In double the first slope comes out near
  // 1e-17, not 0.
  const struct {
    // In the three sets Y reads the same backwards over evenly spaced X, so the products cancel in
    // pairs. In the first, −2·12.4 − 15.9 + 15.9 + 2·12.4 = 0.
    std::vector<std::string> x, y;
    const char* a;
  } ceros[] = {
      {{"0.35", "0.70", "1.05", "1.40", "1.75"}, {"12.4", "15.9", "13.1", "15.9", "12.4"}, "13.94"},
      {{"1990", "1991", "1992", "1993"}, {"0.1", "0.3", "0.3", "0.1"}, "0.2"},
      {{"0.1", "0.2", "0.3", "0.4", "0.5", "0.6"}, {"7.7", "2.2", "3.3", "3.3", "2.2", "7.7"}, "4.4"},
  };
  for (const auto& c : ceros) {
    const auto r = CalcularRegresionLineal(DblV(c.x), DblV(c.y));
    ASSERT_FALSE(r.aviso) << c.a;
    const auto n = Numeros(r.fila.ecuacion);
    ASSERT_EQ(n.size(), 2u) << r.fila.ecuacion;
    // Compared as numbers, so the count of trailing zeros in the text does not matter.
    EXPECT_EQ(Dbl(n[0]), Dbl(c.a)) << r.fila.ecuacion;
    EXPECT_EQ(Dbl(n[1]), 0.0) << r.fila.ecuacion;
    // The list includes Y = A, which a flat line meets at every X; that is refused like the values
    // it does not reach.
    for (double y : {14.0, 20.0, Dbl(c.a), 0.0}) {
      const auto x = XDeRecta(r.ecuacion, y);
      ASSERT_TRUE(x.aviso) << c.a << " " << y << " " << x.texto;
      EXPECT_EQ(x.aviso->texto, "El coeficiente b tiene un valor de 0");
      EXPECT_TRUE(x.texto.empty());
    }
  }
  // The last Y of the first set 12.5 instead: B = 2/35, A = 139/10, and
  // X = (Y − A)/B is 7/4 at Y = 14 and 427/4 at Y = 20.
  const auto r = CalcularRegresionLineal({0.35, 0.70, 1.05, 1.40, 1.75}, {12.4, 15.9, 13.1, 15.9, 12.5});
  ASSERT_FALSE(r.aviso);
  EXPECT_EQ(r.fila.ecuacion, "Y = 13.9 + 0.05714 * X");
  // X comes from the full slope and not from the digits shown: (14 − 13.9) / 0.05714 would give
  // 1.7501, while 0.1 / (2/35) is 1.75.
  const auto x14 = XDeRecta(r.ecuacion, 14), x20 = XDeRecta(r.ecuacion, 20);
  ASSERT_FALSE(x14.aviso);
  ASSERT_FALSE(x20.aviso);
  EXPECT_EQ(x14.texto, "1.7500");
  EXPECT_EQ(x20.texto, "106.7500");
}
