// Narrow data at large offsets (dates, timestamps, coordinates): every figure
// the regression screens show is checked digit by digit against least
// squares in quadruple precision (GCC's __float128, 113 bits) on the decimal
// texts the grid shows, or the fit must be refused. Every value is fed as a
// cell holds it: the text the cell mask writes (at most 8 decimals), read.
#include <gtest/gtest.h>
#include <quadmath.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/grid/TextoNumero.h"
#include "core/regression/RegresionPantallas.h"
#include "../../ayudantes/NumerosEcuacion.h"

using namespace pluvi;

namespace {

using Q = __float128;
using V = std::vector<double>;

Q Abs(Q v) { return v < 0 ? -v : v; }

// ---- the reference fits

struct RectaQ {
  Q A = 0, B = 0, r = 0;
};

RectaQ RectaCuadruple(const std::vector<Q>& u, const std::vector<Q>& v) {
  const std::size_t n = u.size();
  Q mu = 0, mv = 0;
  for (std::size_t i = 0; i < n; ++i) mu += u[i], mv += v[i];
  mu /= n, mv /= n;
  Q suu = 0, svv = 0, suv = 0;
  for (std::size_t i = 0; i < n; ++i) {
    suu += (u[i] - mu) * (u[i] - mu);
    svv += (v[i] - mv) * (v[i] - mv);
    suv += (u[i] - mu) * (v[i] - mv);
  }
  RectaQ r;
  r.B = suv / suu;
  r.A = mv - r.B * mu;
  r.r = suv / sqrtq(suu * svv);
  return r;
}

// y = c0 + c1·z1 + c2·z2, with R² and the residuals.
struct PlanoQ {
  Q c[3] = {0, 0, 0};
  Q r2 = 0;
  std::vector<Q> ajustados;
};

PlanoQ PlanoCuadruple(const std::vector<Q>& z1, const std::vector<Q>& z2, const std::vector<Q>& y) {
  const std::size_t n = y.size();
  Q m1 = 0, m2 = 0, my = 0;
  for (std::size_t i = 0; i < n; ++i) m1 += z1[i], m2 += z2[i], my += y[i];
  m1 /= n, m2 /= n, my /= n;
  Q s11 = 0, s12 = 0, s22 = 0, s1y = 0, s2y = 0, syy = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Q a = z1[i] - m1, b = z2[i] - m2, c = y[i] - my;
    s11 += a * a, s12 += a * b, s22 += b * b, s1y += a * c, s2y += b * c, syy += c * c;
  }
  PlanoQ p;
  const Q det = s11 * s22 - s12 * s12;
  p.c[1] = (s1y * s22 - s2y * s12) / det;
  p.c[2] = (s2y * s11 - s1y * s12) / det;
  p.c[0] = my - p.c[1] * m1 - p.c[2] * m2;
  Q sse = 0;
  for (std::size_t i = 0; i < n; ++i) {
    p.ajustados.push_back(p.c[0] + p.c[1] * z1[i] + p.c[2] * z2[i]);
    sse += (y[i] - p.ajustados.back()) * (y[i] - p.ajustados.back());
  }
  p.r2 = 1 - sse / syy;
  return p;
}

// A value as a cell holds it: the text the cell mask writes for it, read
// back (what the user would type: 2451545.00001157 for a second past noon).
double Celda(double v) { return *LeerNumero(FormatoMascara(v, kMascaraCelda)); }
V Celdas(V x) {
  for (double& v : x) v = Celda(v);
  return x;
}

// The value a cell shows, from its text, in quadruple precision.
Q Decimal(double v) {
  std::string t = FormatoMascara(v, kMascaraCelda);
  t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
  return strtoflt128(t.c_str(), nullptr);
}
std::vector<Q> Cuadruple(const V& x) {
  std::vector<Q> q;
  for (double v : x) q.push_back(Decimal(v));
  return q;
}
std::vector<Q> Logaritmos(const V& x) {
  std::vector<Q> l;
  for (double v : x) l.push_back(logq(Decimal(v)));
  return l;
}

// ---- reading a shown number and checking its digits


// Whether `texto` shows the exact value 10^l10 (sign apart: `negativo`) with
// every digit right: |shown − exact| is at most `tolerancia` units of its
// last digit. Correct rounding is half a unit; the shown value rounds a
// computed one, so an exact value within the computation's error of a
// rounding boundary may come out on either side of it. The screens compute
// in quadruple precision, so every table here asks for kMedia (half a unit
// and the noise of a value on the boundary). A digit the computation does
// not know is off by far more.
// Works in the logarithm, so that values far past the double range
// (1.3E-4677295981125) are checked too.
::testing::AssertionResult DigitosCorrectosLog(const std::string& texto, Q l10, bool negativo,
                                               Q tolerancia = 0.6) {
  std::string t = texto;
  if (negativo != t.starts_with('-')) return ::testing::AssertionFailure() << texto << ": wrong sign";
  if (negativo) t = t.substr(1);
  long long exponente = 0;
  const auto e = t.find('E');
  std::string mantisa = t.substr(0, e);
  if (e != std::string::npos) exponente = std::stoll(t.substr(e + 1));
  const auto punto = mantisa.find('.');
  const long long decimales = punto == std::string::npos ? 0 : static_cast<long long>(mantisa.size() - punto - 1);
  const Q m = strtoflt128(mantisa.c_str(), nullptr);
  // exact / 10^exponente, and the unit of the last digit on that scale.
  const Q exacto = powq(10, l10 - exponente);
  const Q unidad = powq(10, -static_cast<Q>(decimales));
  if (Abs(m - exacto) <= unidad * tolerancia) return ::testing::AssertionSuccess();
  char buf[64];
  quadmath_snprintf(buf, sizeof buf, "%.25Qg", exacto);
  return ::testing::AssertionFailure() << texto << " is not " << buf << "E" << exponente
                                       << " to its last digit";
}

// Half a unit, and the noise of a value computed to far below its last
// digit lying on the boundary.
const Q kMedia = static_cast<Q>(0.5) + static_cast<Q>(1e-9);

::testing::AssertionResult DigitosCorrectos(const std::string& texto, Q exacto, Q tolerancia = 0.6) {
  if (exacto == 0) {
    const bool ceros = texto.find_first_of("123456789") == std::string::npos;
    return ceros ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << texto << " is not 0";
  }
  // A shown 0 is right for an exact value below half its last unit.
  if (texto.find_first_of("123456789") == std::string::npos) {
    const auto punto = texto.find('.');
    const int decimales = punto == std::string::npos ? 0 : static_cast<int>(texto.size() - punto - 1);
    if (Abs(exacto) <= powq(10, -decimales) / 2) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << texto << " shows 0 for a value that is not";
  }
  return DigitosCorrectosLog(texto, log10q(Abs(exacto)), exacto < 0, tolerancia);
}

// ---- every figure of a screen against the reference; false when refused

bool ComprobarLineal(const V& x, const V& y, double xv, Q tolerancia, const std::string& caso) {
  const auto r = CalcularRegresionLineal(x, y);
  if (r.aviso) return false;
  const RectaQ q = RectaCuadruple(Cuadruple(x), Cuadruple(y));
  const auto numeros = Numeros(r.fila.ecuacion);
  EXPECT_EQ(numeros.size(), 2u) << r.fila.ecuacion;
  if (numeros.size() != 2) return true;
  EXPECT_TRUE(DigitosCorrectos(numeros[0], q.A, tolerancia)) << caso;
  EXPECT_TRUE(DigitosCorrectos(numeros[1], q.B, tolerancia)) << caso;
  EXPECT_TRUE(DigitosCorrectos(r.fila.r, q.r, tolerancia)) << caso;
  EXPECT_TRUE(DigitosCorrectos(r.fila.r2, q.r * q.r, tolerancia)) << caso;
  const auto v = EvaluadoSimple(r.ecuacion, xv);
  EXPECT_TRUE(v) << caso;
  if (v) EXPECT_TRUE(DigitosCorrectos(v->texto, q.A + q.B * Decimal(xv), tolerancia)) << caso << " at " << xv;
  return true;
}

bool ComprobarSimple(const V& x, const V& y, double xv, Q tolerancia, const std::string& caso) {
  const auto r = CalcularRegresionSimple(x, y);
  if (r.aviso) return false;
  const RectaQ lin = RectaCuadruple(Cuadruple(x), Cuadruple(y));
  const RectaQ exp = RectaCuadruple(Cuadruple(x), Logaritmos(y));
  const RectaQ pot = RectaCuadruple(Logaritmos(x), Logaritmos(y));
  const Q ln10 = logq(10);
  const auto n0 = Numeros(r.filas[0].ecuacion), n1 = Numeros(r.filas[1].ecuacion), n2 = Numeros(r.filas[2].ecuacion);
  EXPECT_EQ(n0.size(), 2u) << r.filas[0].ecuacion;
  EXPECT_EQ(n1.size(), 2u) << r.filas[1].ecuacion;
  EXPECT_EQ(n2.size(), 2u) << r.filas[2].ecuacion;
  if (n0.size() != 2 || n1.size() != 2 || n2.size() != 2) return true;
  EXPECT_TRUE(DigitosCorrectos(n0[0], lin.A, tolerancia)) << caso;
  EXPECT_TRUE(DigitosCorrectos(n0[1], lin.B, tolerancia)) << caso;
  // a and the base from their logarithms.
  EXPECT_TRUE(DigitosCorrectosLog(n1[0], exp.A / ln10, false, tolerancia)) << caso;
  EXPECT_TRUE(DigitosCorrectosLog(n1[1], exp.B / ln10, false, tolerancia)) << caso;
  EXPECT_TRUE(DigitosCorrectosLog(n2[0], pot.A / ln10, false, tolerancia)) << caso;
  EXPECT_TRUE(DigitosCorrectos(n2[1], pot.B, tolerancia)) << caso;
  const RectaQ* q[3] = {&lin, &exp, &pot};
  const Q valores[3] = {lin.A + lin.B * Decimal(xv), expq(exp.A + exp.B * Decimal(xv)),
                        expq(pot.A + pot.B * logq(Decimal(xv)))};
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(DigitosCorrectos(r.filas[k].r, q[k]->r, tolerancia)) << caso << " " << k;
    EXPECT_TRUE(DigitosCorrectos(r.filas[k].r2, q[k]->r * q[k]->r, tolerancia)) << caso << " " << k;
    const auto v = EvaluadoSimple(r.ecuaciones[k], xv);
    EXPECT_TRUE(v) << caso;
    if (v) EXPECT_TRUE(DigitosCorrectos(v->texto, valores[k], tolerancia)) << caso << " " << k;
  }
  return true;
}

bool ComprobarMultiple(const V& x1, const V& x2, const V& y, const V& punto, Q tolerancia,
                       const std::string& caso) {
  const auto r = CalcularRegresionMultiple({x1, x2}, y);
  if (r.aviso) return false;
  const std::size_t n = y.size();
  const PlanoQ lin = PlanoCuadruple(Cuadruple(x1), Cuadruple(x2), Cuadruple(y));
  const PlanoQ pot = PlanoCuadruple(Logaritmos(x1), Logaritmos(x2), Logaritmos(y));
  const auto nl = Numeros(r.filas[0].ecuacion), np = Numeros(r.filas[1].ecuacion);
  EXPECT_EQ(nl.size(), 3u) << r.filas[0].ecuacion;
  EXPECT_EQ(np.size(), 3u) << r.filas[1].ecuacion;
  if (nl.size() != 3 || np.size() != 3) return true;
  for (int j = 0; j < 3; ++j)
    EXPECT_TRUE(DigitosCorrectos(nl[j], lin.c[j], tolerancia)) << caso << " " << r.filas[0].ecuacion;
  EXPECT_TRUE(DigitosCorrectosLog(np[0], pot.c[0] / logq(10), false, tolerancia)) << caso << " " << r.filas[1].ecuacion;
  for (int j = 1; j < 3; ++j)
    EXPECT_TRUE(DigitosCorrectos(np[j], pot.c[j], tolerancia)) << caso << " " << r.filas[1].ecuacion;
  EXPECT_TRUE(DigitosCorrectos(r.filas[0].r, sqrtq(lin.r2), tolerancia)) << caso;
  EXPECT_TRUE(DigitosCorrectos(r.filas[0].r2, lin.r2, tolerancia)) << caso;
  EXPECT_TRUE(DigitosCorrectos(r.filas[1].r, sqrtq(pot.r2), tolerancia)) << caso;
  EXPECT_TRUE(DigitosCorrectos(r.filas[1].r2, pot.r2, tolerancia)) << caso;
  // Se on the data as entered, n − 3: the potential one from e^(ln Ŷ).
  Q sseLin = 0, ssePot = 0;
  for (std::size_t i = 0; i < n; ++i) {
    sseLin += (Decimal(y[i]) - lin.ajustados[i]) * (Decimal(y[i]) - lin.ajustados[i]);
    ssePot += (Decimal(y[i]) - expq(pot.ajustados[i])) * (Decimal(y[i]) - expq(pot.ajustados[i]));
  }
  EXPECT_TRUE(DigitosCorrectos(r.filas[0].se, sqrtq(sseLin / (n - 3)), tolerancia)) << caso;
  EXPECT_TRUE(DigitosCorrectos(r.filas[1].se, sqrtq(ssePot / (n - 3)), tolerancia)) << caso;
  const auto vl = EvaluadoMultiple(r.ecuaciones[0], punto), vp = EvaluadoMultiple(r.ecuaciones[1], punto);
  EXPECT_TRUE(vl && vp) << caso;
  if (vl)
    EXPECT_TRUE(DigitosCorrectos(vl->texto, lin.c[0] + lin.c[1] * Decimal(punto[0]) + lin.c[2] * Decimal(punto[1]),
                                 tolerancia))
        << caso;
  if (vp)
    EXPECT_TRUE(DigitosCorrectos(vp->texto,
                                 expq(pot.c[0] + pot.c[1] * logq(Decimal(punto[0])) + pot.c[2] * logq(Decimal(punto[1]))),
                                 tolerancia))
        << caso;
  return true;
}

// The polynomial of degree m − 1 through least squares on the cell values:
// fitted on t = (X − mean) / s in quadruple precision (the normal equations
// of centred and scaled powers lose only a few of its 34 digits), then
// expanded into powers of X.
struct PolinomioQ {
  std::vector<Q> a;  // coefficients of X⁰, X¹, …
  std::vector<Q> d;  // coefficients of t⁰, t¹, …
  Q media = 0, escala = 1, r2 = 0, se = 0;
  Q En(double x) const {
    const Q t = (Decimal(x) - media) / escala;
    Q v = 0;
    for (std::size_t k = d.size(); k-- > 0;) v = v * t + d[k];
    return v;
  }
};

PolinomioQ PolinomioCuadruple(int grado, const V& x, const V& y) {
  const std::size_t n = y.size(), m = static_cast<std::size_t>(grado) + 1;
  PolinomioQ p;
  for (double v : x) p.media += Decimal(v);
  p.media /= n;
  Q ss = 0;
  for (double v : x) ss += (Decimal(v) - p.media) * (Decimal(v) - p.media);
  p.escala = sqrtq(ss / n);
  // Normal equations G·d = h, Gauss elimination with partial pivoting.
  std::vector<std::vector<Q>> g(m, std::vector<Q>(m + 1, 0));
  for (std::size_t i = 0; i < n; ++i) {
    const Q t = (Decimal(x[i]) - p.media) / p.escala;
    std::vector<Q> pot(2 * m, 1);
    for (std::size_t k = 1; k < 2 * m; ++k) pot[k] = pot[k - 1] * t;
    for (std::size_t j = 0; j < m; ++j) {
      for (std::size_t k = 0; k < m; ++k) g[j][k] += pot[j + k];
      g[j][m] += pot[j] * Decimal(y[i]);
    }
  }
  for (std::size_t c = 0; c < m; ++c) {
    std::size_t piv = c;
    for (std::size_t r = c + 1; r < m; ++r)
      if (Abs(g[r][c]) > Abs(g[piv][c])) piv = r;
    std::swap(g[c], g[piv]);
    for (std::size_t r = c + 1; r < m; ++r) {
      const Q f = g[r][c] / g[c][c];
      for (std::size_t k = c; k <= m; ++k) g[r][k] -= f * g[c][k];
    }
  }
  p.d.assign(m, 0);
  for (std::size_t c = m; c-- > 0;) {
    Q v = g[c][m];
    for (std::size_t k = c + 1; k < m; ++k) v -= g[c][k] * p.d[k];
    p.d[c] = v / g[c][c];
  }
  // a_j = Σ_k d_k·C(k, j)·(−media)^(k−j) / escala^k.
  p.a.assign(m, 0);
  for (std::size_t j = 0; j < m; ++j) {
    Q binomial = 1;
    for (std::size_t k = j; k < m; ++k) {
      if (k > j) binomial = binomial * k / (k - j);
      p.a[j] += p.d[k] * binomial * powq(-p.media, static_cast<int>(k - j)) / powq(p.escala, static_cast<int>(k));
    }
  }
  Q my = 0;
  for (double v : y) my += Decimal(v);
  my /= n;
  Q sse = 0, sst = 0;
  for (std::size_t i = 0; i < n; ++i) {
    sse += (Decimal(y[i]) - p.En(x[i])) * (Decimal(y[i]) - p.En(x[i]));
    sst += (Decimal(y[i]) - my) * (Decimal(y[i]) - my);
  }
  p.r2 = 1 - sse / sst;
  p.se = sqrtq(sse / (n - m));
  return p;
}

bool ComprobarPolinomio(int grado, const V& x, const V& y, double xv, Q tolerancia, const std::string& caso) {
  const auto r = CalcularRegresionPolinomial(grado, x, y);
  if (r.aviso) return false;
  const PolinomioQ q = PolinomioCuadruple(grado, x, y);
  const auto numeros = Numeros(r.fila.ecuacion);
  EXPECT_EQ(numeros.size(), q.a.size()) << r.fila.ecuacion;
  if (numeros.size() != q.a.size()) return true;
  for (std::size_t j = 0; j < q.a.size(); ++j)
    EXPECT_TRUE(DigitosCorrectos(numeros[j], q.a[j], tolerancia)) << caso << " " << r.fila.ecuacion;
  EXPECT_TRUE(DigitosCorrectos(r.fila.r, sqrtq(q.r2), tolerancia)) << caso;
  EXPECT_TRUE(DigitosCorrectos(r.fila.r2, q.r2, tolerancia)) << caso;
  EXPECT_TRUE(DigitosCorrectos(r.fila.se, q.se, tolerancia)) << caso;
  const auto v = EvaluadoPolinomio(r.ajustado, xv);
  EXPECT_TRUE(v) << caso;
  if (v) EXPECT_TRUE(DigitosCorrectos(v->texto, q.En(xv), tolerancia)) << caso << " at " << xv;
  return true;
}

// Y = 10 + 3k with a little scatter: positive, for every fit.
V Respuestas(int n) {
  V y;
  for (int k = 0; k < n; ++k) y.push_back(Celda(10 + 3 * k + ((k * 7) % 5) * 0.37));
  return y;
}

struct Rango {
  double base, paso;
};

// Offsets 1e3 to 1e12, steps from a millisecond-like fraction to a unit, and
// Julian dates a second apart.
const Rango kRangos[] = {
    {1e3, 1e-3},      {1e3, 1.0},        {123456.789, 1e-3}, {1e6, 1e-2},        {2451545.0, 1 / 86400.0},
    {2460310.5, 1 / 24.0}, {2e7, 1.0},   {1e9, 1e-3},        {1e9, 0.25},        {1.7e12, 1000.0},
    {1e12, 1e-2},     {1e12, 1.0},
};

std::string Caso(const Rango& r) { return std::to_string(r.base) + " + k·" + std::to_string(r.paso); }

// A random narrow set: an offset between once and twice `base`, a step from
// 1e-13 to 1e-4 of it (but not below what a cell tells apart), and nMinimo to nMinimo + nValores − 1 rows.
struct Estrecho {
  double base, paso;
  int n;
  std::string Caso() const {
    return std::to_string(base) + " + k·" + std::to_string(paso) + ", n = " + std::to_string(n);
  }
};

Estrecho SortearEstrecho(std::mt19937_64& g, double base, int nMinimo, int nValores) {
  std::uniform_real_distribution<double> U(0, 1);
  Estrecho e;
  e.base = base * (1 + U(g));
  e.paso = std::pow(10.0, -4 + 6 * U(g)) * e.base * 1e-9 * std::pow(10.0, 3 * U(g));
  // No narrower than the cells tell apart: 8 decimals, and the digits of a
  // double at the offset.
  e.paso = std::max({e.paso, 2e-8, e.base * 1e-15});
  e.n = nMinimo + static_cast<int>(U(g) * nValores);
  return e;
}

}  // namespace

TEST(RegresionEstrecha, LinearScreenShowsOnlyRightDigitsOrRefuses) {
  int respondidos = 0;
  for (const auto& rango : kRangos) {
    const int n = 10;
    V x;
    for (int k = 0; k < n; ++k) x.push_back(Celda(rango.base + k * rango.paso));
    for (const double xv : {x[0], Celda(x[3] + rango.paso / 3), Celda(x[n - 1] + rango.paso)})
      respondidos += ComprobarLineal(x, Respuestas(n), xv, kMedia, Caso(rango));
  }
  EXPECT_GE(respondidos, 30);
}

TEST(RegresionEstrecha, SimpleScreenShowsOnlyRightDigitsOrRefuses) {
  int respondidos = 0;
  for (const auto& rango : kRangos) {
    const int n = 8;
    V x;
    for (int k = 0; k < n; ++k) x.push_back(Celda(rango.base + k * rango.paso));
    respondidos += ComprobarSimple(x, Respuestas(n), Celda(x[2] + rango.paso / 3), kMedia, Caso(rango));
  }
  EXPECT_GE(respondidos, 10);
}

TEST(RegresionEstrecha, MultipleScreenShowsOnlyRightDigitsOrRefuses) {
  // X1 narrow at the offset, X2 independent of it.
  const V x2{4.6, 8.2, 5.0, 9.4, 8.9, 1.9, 2.2, 3.0, 6.3, 7.7};
  const int orden[] = {3, 0, 7, 5, 9, 1, 4, 8, 2, 6};
  const std::size_t n = x2.size();
  V y;
  for (std::size_t i = 0; i < n; ++i) y.push_back(Celda(50 + 4 * orden[i] + 2.5 * x2[i] + ((i * 7) % 5) * 0.37));
  int respondidos = 0;
  for (const auto& rango : kRangos) {
    V x1;
    for (std::size_t i = 0; i < n; ++i) x1.push_back(Celda(rango.base + orden[i] * rango.paso));
    respondidos += ComprobarMultiple(x1, x2, y, {Celda(x1[2] + rango.paso / 3), 5.5}, kMedia, Caso(rango));
  }
  EXPECT_GE(respondidos, 10);
}

TEST(RegresionEstrecha, RandomNarrowSetsShowNoDigitTheyDoNotKnow) {
  // 2000 sets: offsets 1e3 to 3.4e12, steps from 1e-13 to 1e-4 of the offset,
  // (no narrower than the cells tell apart), 4 to 23 rows, slopes and
  // scatter over four decades. No shown figure is off by more than half a
  // unit of its last digit.
  std::mt19937_64 g(12345);
  std::uniform_real_distribution<double> U(0, 1);
  const double bases[] = {1e3, 12345.678, 1e5, 2451545.0, 2460310.5, 1e7, 2e7, 1e9, 1.7e9, 1e10, 1e11, 1e12, 1.7e12};
  int respondidos = 0, posibles = 0;
  for (int k = 0; k < 2000; ++k) {
    const auto [base, paso, n] = SortearEstrecho(g, bases[k % 13], 4, 20);
    const double pendiente = std::pow(10.0, -2 + 4 * U(g)), dispersion = std::pow(10.0, -3 + 3 * U(g));
    V x, x2, y;
    for (int i = 0; i < n; ++i) {
      const double orden = (i * 7) % n;
      x.push_back(Celda(base + orden * paso));
      x2.push_back(Celda(1 + 9 * U(g)));
      y.push_back(Celda(std::max(1e-3, 100 + pendiente * orden + 100 * dispersion * (U(g) - 0.5) + 3 * x2.back())));
    }
    const std::string caso = Estrecho{base, paso, n}.Caso();
    // Rows 7k apart share their X: with n = 7 or 14 every X is the same.
    if (n % 7 != 0) posibles += n >= 5 ? 3 : 2;
    respondidos += ComprobarLineal(x, y, Celda(x[1] + paso / 3), kMedia, caso);
    respondidos += ComprobarSimple(x, y, Celda(x[1] + paso / 3), kMedia, caso);
    if (n >= 5) respondidos += ComprobarMultiple(x, x2, y, {Celda(x[1] + paso / 3), 5.5}, kMedia, caso);
  }
  // Every set whose X differ in the cells is answered.
  EXPECT_GE(respondidos, posibles);
  EXPECT_GE(respondidos, 5500);
}

TEST(RegresionEstrecha, PolynomialScreensShowOnlyRightDigitsOrRefuse) {
  // Y a smooth curve with a little scatter, over 8 to 15 narrow X.
  int respondidos = 0;
  for (const auto& rango : kRangos)
    for (const int grado : {2, 3})
      for (const int n : {8, 11, 15}) {
        V x, y;
        for (int k = 0; k < n; ++k) {
          x.push_back(Celda(rango.base + k * rango.paso));
          y.push_back(Celda(50 + 3 * k - 0.4 * k * k + (grado == 3 ? 0.05 * k * k * k : 0) + ((k * 7) % 5) * 0.37));
        }
        const std::string caso = Caso(rango) + ", grado " + std::to_string(grado) + ", n = " + std::to_string(n);
        respondidos += ComprobarPolinomio(grado, x, y, Celda(x[2] + rango.paso / 3), kMedia, caso);
      }
  EXPECT_GE(respondidos, 60);
}

TEST(RegresionEstrecha, RandomNarrowSetsShowNoPolynomialDigitTheyDoNotKnow) {
  // 1000 sets of each degree: offsets 1e3 to 3.4e12, steps from 1e-13 to
  // 1e-4 of the offset, 8 to 15 rows, curvature and scatter over decades.
  std::mt19937_64 g(6789);
  std::uniform_real_distribution<double> U(0, 1);
  const double bases[] = {1e3, 12345.678, 1e5, 1e6, 2451545.0, 2460310.5, 1e7, 2e7, 1e9, 1.7e9, 1e10, 1e12, 1.7e12};
  int respondidos = 0;
  for (int k = 0; k < 2000; ++k) {
    const int grado = 2 + k % 2;
    const auto [base, paso, n] = SortearEstrecho(g, bases[k % 13], 8, 8);
    const double curva = std::pow(10.0, -3 + 4 * U(g)), dispersion = std::pow(10.0, -3 + 3 * U(g));
    V x, y;
    for (int i = 0; i < n; ++i) {
      const double t = (i * 17) % n;
      x.push_back(Celda(base + t * paso));
      y.push_back(Celda(100 + 5 * t - curva * t * t + (grado == 3 ? curva * t * t * t / n : 0) +
                        100 * dispersion * (U(g) - 0.5)));
    }
    const std::string caso = Estrecho{base, paso, n}.Caso() + ", grado " + std::to_string(grado);
    respondidos += ComprobarPolinomio(grado, x, y, Celda(x[1] + paso / 3), kMedia, caso);
  }
  EXPECT_EQ(respondidos, 2000);
}
