#include "core/regression/RegresionPantallas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/grid/TextoNumero.h"
#include "core/regression/AjustarRecta.h"
#include "core/regression/ResolverSistema.h"
#include "core/regression/TextoCoeficiente.h"

namespace pluvi {

namespace {

const char* const kTituloPrograma = "Pluvinora";

AvisoCalculo Critico(const std::string& texto, const std::string& titulo = kTituloPrograma) {
  return {texto, titulo, true};
}

AvisoCalculo Simple(const std::string& texto) {
  AvisoCalculo a{texto, kTituloPrograma, false};
  a.sinIcono = true;
  return a;
}

AvisoCalculo InfinitasSoluciones() { return Critico(kTextoInfinitasSoluciones); }

AvisoCalculo DatosInadecuados() {
  return {"Ingresar datos adecuadamente ", "Mensaje de error", false};
}

// ---- equation texts

constexpr const char* kMascaraCoeficiente = "#####0.##00";

// The first coefficient of an equation.
std::string F(double v, double cero = 0, double error = 0) {
  return TextoCoeficiente(v, kMascaraCoeficiente, cero, error);
}

// A coefficient after another term carries its own sign: "+" before a value
// written without a minus.
std::string ConSigno(const std::string& t) { return t.starts_with('-') ? t : "+" + t; }

// Figures of fit (R, R², Se) with the plain mask.
std::string G(double v) { return FormatoMascara(v, kMascaraCoeficiente); }

// The masks of the two pair screens.
constexpr const char* kMascara5 = "#0.0####";
constexpr const char* kMascara7 = "#0.0######";
std::string T5(double v) { return FormatoMascara(v, kMascara5); }

// "Y = A + B * X", or two blanks before a B written with its minus sign.
std::string EcuacionRecta(const std::string& a, const std::string& b) {
  return "Y = " + a + (b.starts_with('-') ? "  " : " + ") + b + " * X";
}

// Squares of every value, and their sum, stay within the double range: the
// fit's lengths and residual sums do too.
bool SumasFinitas(const std::vector<std::vector<double>>& z, const std::vector<double>& y) {
  double s = 0;
  for (const auto& col : z)
    for (double v : col) s += v * v;
  for (double v : y) s += v * v;
  return std::isfinite(s);
}

bool TodosPositivos(const std::vector<double>& x) {
  return std::all_of(x.begin(), x.end(), [](double v) { return v > 0; });
}

// ln(x / r) for x, r > 0, with the digits in which x and r differ: through
// log1p of their relative difference while that is at most 1, so values close
// together (dates, Julian days) keep their spread.
double LnRelativo(double x, double r) {
  if (x >= r) {
    const double t = (x - r) / r;
    return t <= 1 ? std::log1p(t) : std::log(x) - std::log(r);
  }
  const double t = (r - x) / x;
  return t <= 1 ? -std::log1p(t) : std::log(x) - std::log(r);
}

// Logarithms of positive values relative to the smallest one: ln x = ln r +
// ln(x / r).
struct Logaritmos {
  double referencia = 1;
  std::vector<double> l;  // ln(x / referencia)
  double LnReferencia() const { return std::log(referencia); }
};

Logaritmos LogaritmosRelativos(const std::vector<double>& x) {
  Logaritmos g;
  if (x.empty()) return g;
  g.referencia = *std::min_element(x.begin(), x.end());
  g.l.reserve(x.size());
  for (double v : x) g.l.push_back(LnRelativo(v, g.referencia));
  return g;
}

// What X^b is beside |X|^b = e^(b·ln|X|): that value or its negative (a
// negative X to an odd whole power), 1 (any X to the power 0), or 0 (0 to a
// positive power). Nothing when it has no real value: 0 to a power of 0 or
// below, a negative X to a power that is not whole.
enum class Potencia { Positiva, Negativa, Uno, Cero };
std::optional<Potencia> ClasePotencia(double x, double b) {
  if (x > 0) return Potencia::Positiva;
  if (b == 0) return Potencia::Uno;
  if (x == 0) return b > 0 ? std::optional(Potencia::Cero) : std::nullopt;
  if (b != std::trunc(b)) return std::nullopt;
  return std::fmod(b, 2) != 0 ? Potencia::Negativa : Potencia::Positiva;
}

AvisoCalculo YIguales() {
  return Critico("Todos los valores de Y son iguales: el coeficiente de correlación no se puede calcular", "Error");
}

// ---- report pieces

std::string Regla(int n) { return std::string(static_cast<std::size_t>(n), '-') + "\n"; }

// A column title followed by its blanks.
std::string Titulo(const std::string& palabra, int blancos) {
  return palabra + std::string(static_cast<std::size_t>(blancos), ' ');
}

// Data rows: every cell followed by two tabs.
std::string Filas(const FilasTexto& datos) {
  std::string s;
  for (const auto& fila : datos) {
    for (const auto& c : fila) s += c + "\t\t";
    s += "\n";
  }
  return s;
}

// An equation-grid row: every cell followed by `tras`, the R cell (column 2)
// by `trasR`.
std::string FilaEcuacionTexto(const std::vector<std::string>& fila, const std::string& tras,
                              const std::string& trasR) {
  std::string s;
  for (std::size_t c = 0; c < fila.size(); ++c) s += fila[c] + (c == 2 ? trasR : tras);
  return s + "\n";
}

// The first equation row with two blanks and a tab after every cell, the
// next rows with a tab (five blanks and a tab after R).
std::string FilasEcuaciones(const FilasTexto& ecuaciones) {
  std::string s;
  for (std::size_t r = 0; r < ecuaciones.size(); ++r)
    s += r == 0 ? FilaEcuacionTexto(ecuaciones[r], "  \t", "  \t")
                : FilaEcuacionTexto(ecuaciones[r], "\t", "     \t");
  return s;
}

}  // namespace

// ---------------------------------------------------------------- multiple

ResultadoMultiple CalcularRegresionMultiple(const std::vector<std::vector<double>>& x,
                                            const std::vector<double>& y) {
  ResultadoMultiple res;
  const std::size_t p = x.size();
  const std::size_t n = y.size();
  const AvisoCalculo falla = Simple(
      p == 2 ? "Ingresó valores para X1, X2 ó Y iguales a 0 ó negativos. Estos valores no permiten la "
               "correlación potencial. ¡Hacer la corrección correspondiente!"
             : "Ingresó valores para X1, X2, X3 ó Y iguales a 0 ó negativos. Estos valores no permiten "
               "la correlación potencial. ¡Hacer la corrección correspondiente!");
  if (n <= p + 1) {
    res.aviso = Critico(p == 2 ? "Para el ajuste a la ecuación se requiere por lo menos cuatro puntos"
                               : "Para calcular el valor de Se, se requiere por lo menos cinco "
                                 "cuartetos de datos");
    return res;
  }
  const int m = static_cast<int>(p) + 1;
  if (!SumasFinitas(x, y)) {
    res.aviso = AvisoFueraDeRango();
    return res;
  }

  // Linear: Y = a + b·X1 + c·X2 (+ d·X3).
  const auto lin = ResolverSistema(x, y);
  if (!lin) {
    res.aviso = InfinitasSoluciones();
    return res;
  }
  if (!lin->r) {
    res.aviso = YIguales();
    return res;
  }
  const auto seLin = ErrorEstandarEstimacion(y, lin->ajustados, m);
  if (!seLin) {
    res.aviso = AvisoFueraDeRango();
    return res;
  }

  // Potential: ln Y = ln a + b·ln X1 + …, on positive values only. The
  // logarithms are taken relative to the smallest value of each column, so
  // that columns close to their size keep their spread.
  if (!TodosPositivos(y) || !std::all_of(x.begin(), x.end(), TodosPositivos)) {
    res.aviso = falla;
    return res;
  }
  std::vector<Logaritmos> lx;
  std::vector<std::vector<double>> columnas;
  for (const auto& col : x) {
    lx.push_back(LogaritmosRelativos(col));
    columnas.push_back(lx.back().l);
  }
  const Logaritmos ly = LogaritmosRelativos(y);
  const auto pot = ResolverSistema(columnas, ly.l);
  if (!pot) {
    res.aviso = InfinitasSoluciones();
    return res;
  }
  // ln a = c0 + ln rY − Σ cj·ln rj, from the fit relative to the references.
  std::vector<double> e = pot->c;
  e[0] += ly.LnReferencia();
  for (std::size_t j = 0; j < p; ++j) e[0] -= pot->c[j + 1] * lx[j].LnReferencia();
  // Its rounding error: ln a is the difference of ln Y and bj·ln Xj at the
  // centre, far larger than ln a itself when an X is large and narrow.
  std::vector<double> lnCentros(p);
  for (std::size_t j = 0; j < p; ++j) lnCentros[j] = pot->medias[j] + lx[j].LnReferencia();
  const double errorLnA = ErrorIntercepto(pot->enMedias + ly.LnReferencia(), std::span(pot->c).subspan(1),
                                          std::span(pot->error).subspan(1), lnCentros);
  // Fitted values e^(ln Ŷ), from the centred form of the fit.
  std::vector<double> modelo(n);
  for (std::size_t i = 0; i < n; ++i) modelo[i] = std::exp(pot->ajustados[i] + ly.LnReferencia());
  const auto sePot = ErrorEstandarEstimacion(y, modelo, m);
  // The factor a as the equation writes it: none when ln a is not finite or
  // so large that no digit of a is known.
  const std::string a = TextoFactor(e[0], kMascaraCoeficiente, errorLnA);
  if (a.empty() || !pot->r || !sePot) {
    res.aviso = AvisoFueraDeRango();
    return res;
  }

  const auto& c = lin->c;
  const auto& k = lin->cero;
  const auto& ke = pot->cero;
  // Coefficient j of the linear (L) and potential (P) equations, first or after another term.
  auto L = [&](std::size_t j) { return F(c[j], k[j], lin->error[j]); };
  auto Ls = [&](std::size_t j) { return ConSigno(L(j)); };
  auto P = [&](std::size_t j) { return F(e[j], ke[j], pot->error[j]); };
  auto Ps = [&](std::size_t j) { return ConSigno(P(j)); };
  if (p == 2) {
    res.filas[0].ecuacion = "Y = " + L(0) + " " + Ls(1) + " *X1 " + Ls(2) + " *X2";
    res.filas[1].ecuacion = "Y= " + a + "*X1^(" + P(1) + ") *X2^(" + P(2) + ")";
  } else {
    res.filas[0].ecuacion = "Y = " + L(0) + " " + Ls(1) + " * X1 " + Ls(2) + " * X2" + Ls(3) + " * X3        ";
    res.filas[1].ecuacion = "Y = " + a + " *X1^(" + Ps(1) + ") *X2^(" + Ps(2) + ")* X3^(" + Ps(3) + ")";
  }
  res.filas[0].r = G(*lin->r);
  res.filas[0].r2 = G(*lin->r2);
  res.filas[0].se = G(*seLin);
  res.filas[1].r = G(*pot->r);
  res.filas[1].r2 = G(*pot->r2);
  res.filas[1].se = G(*sePot);
  res.lineal = c;
  res.potencial = e;
  res.ecuaciones[0] = {false, {c.begin() + 1, c.end()}, lin->medias, {}, lin->enMedias};
  std::vector<double> referencias;
  for (const auto& l : lx) referencias.push_back(l.referencia);
  res.ecuaciones[1] = {true, {e.begin() + 1, e.end()}, pot->medias, referencias, pot->enMedias + ly.LnReferencia()};
  return res;
}

std::optional<double> EvaluarMultiple(const EcuacionMultiple& e, const std::vector<double>& x) {
  const std::size_t p = x.size();
  if (e.b.size() != p || e.centro.size() != p || (e.potencial && e.referencias.size() != p)) return std::nullopt;
  if (!e.potencial) {
    double v = e.enCentro;
    for (std::size_t j = 0; j < p; ++j) v += e.b[j] * (x[j] - e.centro[j]);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
  }
  // e^(ln Y at the centre + b·(ln |X1| − its centre) + …), with the sign and
  // the zeros of the powers.
  double ln = e.enCentro;
  bool negativo = false, nulo = false;
  for (std::size_t j = 0; j < p; ++j) {
    const double b = e.b[j], v = x[j];
    const auto clase = ClasePotencia(v, b);
    if (!clase) return std::nullopt;
    if (*clase == Potencia::Uno) continue;
    if (*clase == Potencia::Cero) {
      nulo = true;
      continue;
    }
    if (!(e.referencias[j] > 0)) return std::nullopt;
    ln += b * (LnRelativo(std::fabs(v), e.referencias[j]) - e.centro[j]);
    if (*clase == Potencia::Negativa) negativo = !negativo;
  }
  if (nulo) return std::isfinite(e.enCentro) ? std::optional<double>(0.0) : std::nullopt;
  const double y = std::exp(ln);
  if (!std::isfinite(y)) return std::nullopt;
  return negativo ? -y : y;
}

// ---------------------------------------------------------------- polynomial

namespace {

// Per coefficient in powers of X: the size at or below which it is 0 up to
// the rounding of the fit. The coefficients of the scaled form carry
// rounding of the order of kRedondeoAjuste times their size (the mean of Y
// for c′0, the spread of the curve for the others); expanded into powers of
// X, with every term taken by its size, that is what each one can carry.
std::vector<double> CerosEnX(const PolinomioAjustado& p, const std::vector<double>& y) {
  double dispersion = 0;
  if (!y.empty()) {
    double media = 0;
    for (double v : y) media += v;
    media /= static_cast<double>(y.size());
    for (double v : y) dispersion = std::max(dispersion, std::fabs(v - media));
  }
  double curva = dispersion;
  for (std::size_t j = 1; j < p.c.size(); ++j) curva = std::max(curva, std::fabs(p.c[j]));
  PolinomioAjustado tamanos;
  tamanos.media = -std::fabs(p.media);
  tamanos.escala = p.escala;
  tamanos.c.assign(p.c.size(), curva);
  if (!p.c.empty()) tamanos.c[0] = std::fabs(p.c[0]);
  std::vector<double> cero(p.c.size(), 0);
  if (const auto t = CoeficientesEnX(tamanos))
    for (std::size_t k = 0; k < cero.size(); ++k) cero[k] = kRedondeoAjuste * (*t)[k];
  if (!cero.empty()) cero[0] += kTerminoDespreciable * dispersion;
  return cero;
}

// Per coefficient in powers of X: a bound of its rounding error. Each is the
// sum of the terms c′k·C(k, j)·(−media)^(k−j) / escala^k, which for X large
// and narrow are far larger than their sum: the errors of the c′k (the
// solver's bounds, condition included) come in times those same factors, the
// extended-precision sum rounds to a few units of its own ε of the terms, and
// the result to half a unit of the double's. Nothing when a bound leaves the
// double range.
std::optional<std::vector<double>> ErroresEnX(const PolinomioAjustado& p, const std::vector<double>& errores,
                                              const std::vector<double>& a) {
  PolinomioAjustado cotas{-std::fabs(p.media), p.escala, errores};
  PolinomioAjustado terminos{-std::fabs(p.media), p.escala, p.c};
  for (double& v : terminos.c) v = std::fabs(v);
  const auto e = CoeficientesEnX(cotas);
  const auto t = CoeficientesEnX(terminos);
  if (!e || !t) return std::nullopt;
  std::vector<double> error(a.size());
  for (std::size_t j = 0; j < a.size(); ++j)
    error[j] = (*e)[j] + 8 * std::numeric_limits<long double>::epsilon() * (*t)[j] +
               std::numeric_limits<double>::epsilon() * std::fabs(a[j]);
  return error;
}

}  // namespace

ResultadoPolinomio CalcularRegresionPolinomial(int grado, const std::vector<double>& x,
                                               const std::vector<double>& y) {
  ResultadoPolinomio res;
  const std::size_t n = y.size();
  const std::size_t m = static_cast<std::size_t>(grado) + 1;
  if (n <= m || x.size() != n) {
    res.aviso = Critico(grado == 2
                            ? "Para calcular el valor de Se, se requiere por lo menos cuatro puntos"
                            : "Para calcular el valor de Se, se requiere por lo menos cinco pares de datos");
    return res;
  }
  // The equation is shown in powers of X: they must stay within the double
  // range, and so must their squares.
  {
    std::vector<std::vector<double>> potencias(static_cast<std::size_t>(grado), std::vector<double>(n));
    for (std::size_t i = 0; i < n; ++i)
      for (int k = 1; k <= grado; ++k) potencias[static_cast<std::size_t>(k - 1)][i] = std::pow(x[i], k);
    if (!SumasFinitas(potencias, y)) {
      res.aviso = DatosInadecuados();
      return res;
    }
  }

  // x′ = (X − mean) / s, s the root mean square deviation.
  PolinomioAjustado p;
  double suma = 0;
  for (double v : x) suma += v;
  p.media = suma / static_cast<double>(n);
  double correccion = 0, cuadrados = 0;
  for (double v : x) correccion += v - p.media;
  p.media += correccion / static_cast<double>(n);
  for (double v : x) cuadrados += std::pow(v - p.media, 2);
  p.escala = std::sqrt(cuadrados / static_cast<double>(n));
  if (!std::isfinite(p.escala)) {
    res.aviso = DatosInadecuados();
    return res;
  }
  // Every X equal: no curve through a single abscissa.
  if (!(p.escala > 0)) {
    res.aviso = InfinitasSoluciones();
    return res;
  }
  std::vector<std::vector<double>> z(static_cast<std::size_t>(grado), std::vector<double>(n));
  for (std::size_t i = 0; i < n; ++i) {
    const double u = (x[i] - p.media) / p.escala;
    for (int k = 1; k <= grado; ++k) z[static_cast<std::size_t>(k - 1)][i] = std::pow(u, k);
  }
  const auto s = ResolverSistema(z, y);
  if (!s) {
    res.aviso = InfinitasSoluciones();
    return res;
  }
  p.c = s->c;
  const auto se = ErrorEstandarEstimacion(y, s->ajustados, static_cast<int>(m));
  const auto c = CoeficientesEnX(p);
  const auto error = c ? ErroresEnX(p, s->error, *c) : std::nullopt;
  if (!s->r || !se || !error) {
    res.aviso = DatosInadecuados();
    return res;
  }

  const auto& k = *c;
  const std::vector<double> cero = CerosEnX(p, y);
  auto T = [&](std::size_t j) { return F(k[j], cero[j], (*error)[j]); };
  res.fila.ecuacion = "Y = " + T(0) + " " + ConSigno(T(1)) + " * X " + ConSigno(T(2)) + " * X ^2";
  if (grado == 3) res.fila.ecuacion += ConSigno(T(3)) + " * X ^3";
  res.fila.r = G(*s->r);
  res.fila.r2 = G(*s->r2);
  res.fila.se = G(*se);
  res.coeficientes = k;
  res.ajustado = std::move(p);
  res.yCalculada = s->ajustados;
  return res;
}

std::optional<double> EvaluarPolinomio(const PolinomioAjustado& p, double x) {
  if (p.c.empty() || !(p.escala > 0)) return std::nullopt;
  const double u = (x - p.media) / p.escala;
  double v = 0;
  for (std::size_t k = p.c.size(); k-- > 0;) v = v * u + p.c[k];
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<std::vector<double>> CoeficientesEnX(const PolinomioAjustado& p) {
  // Σ c′k·((X − media)/escala)^k expanded by the binomial theorem, in extended
  // precision: the terms of a trend over years are large and cancel.
  const std::size_t m = p.c.size();
  if (m == 0 || !(p.escala > 0)) return std::nullopt;
  std::vector<double> a(m);
  const long double media = p.media, escala = p.escala;
  for (std::size_t j = 0; j < m; ++j) {
    long double suma = 0;
    long double binomial = 1;  // C(k, j), from k = j on
    for (std::size_t k = j; k < m; ++k) {
      if (k > j) binomial = binomial * static_cast<long double>(k) / static_cast<long double>(k - j);
      suma += static_cast<long double>(p.c[k]) * binomial * std::pow(-media, static_cast<int>(k - j)) /
              std::pow(escala, static_cast<int>(k));
    }
    a[j] = static_cast<double>(suma);
    if (!std::isfinite(a[j])) return std::nullopt;
  }
  return a;
}

// ---------------------------------------------------------------- pairs

namespace {

constexpr const char* kMinimoDosPuntos = "Para el ajuste a la ecuación se requiere por lo menos dos puntos";

// Fewer than two pairs, or a column whose values are all equal (the line or
// its correlation would be 0/0).
std::optional<AvisoCalculo> RevisarPares(const std::vector<double>& x, const std::vector<double>& y) {
  if (y.size() <= 1 || x.size() != y.size()) return Critico(kMinimoDosPuntos, "Error");
  if (TodosIguales(x))
    return Critico("Todos los valores de X son iguales: no se puede ajustar una ecuación a los pares",
                   "Error");
  if (TodosIguales(y)) return YIguales();
  return std::nullopt;
}

}  // namespace

ResultadoLineal CalcularRegresionLineal(const std::vector<double>& x, const std::vector<double>& y) {
  ResultadoLineal res;
  if ((res.aviso = RevisarPares(x, y))) return res;
  const auto recta = AjustarRecta(x, y);
  if (!recta) {
    res.aviso = AvisoFueraDeRango();
    return res;
  }
  res.ecuacion = {EcuacionSimple::Lineal, recta->B, recta->mediaU, recta->mediaV, 1, recta->restoU};
  res.A = recta->A;
  res.B = recta->B;
  res.fila.ecuacion = EcuacionRecta(TextoCoeficiente(recta->A, kMascara5, recta->ceroA, recta->errorA),
                                    TextoCoeficiente(recta->B, kMascara5, recta->ceroB, recta->errorB));
  res.fila.r = T5(recta->r);
  res.fila.r2 = T5(recta->r * recta->r);
  return res;
}

ResultadoSimple CalcularRegresionSimple(const std::vector<double>& x, const std::vector<double>& y) {
  ResultadoSimple res;
  if ((res.aviso = RevisarPares(x, y))) return res;
  if (!TodosPositivos(x) || !TodosPositivos(y)) {
    res.aviso = Simple(
        "Ingresó valores para X ó Y iguales a 0 ó negativos. Estos valores no permiten la correlación "
        "exponencial ni potencial. ¡Hacer la corrección correspondiente!");
    return res;
  }
  // ln Y and ln X relative to their smallest values: dates as X keep their
  // spread, and nothing is ever raised to a power of them.
  const Logaritmos lx = LogaritmosRelativos(x), ly = LogaritmosRelativos(y);
  const auto lin = AjustarRecta(x, y);
  const auto exp = AjustarRecta(x, ly.l);
  const auto pot = AjustarRecta(lx.l, ly.l);
  if (!lin || !exp || !pot) {
    res.aviso = AvisoFueraDeRango();
    return res;
  }
  const double lnRefX = lx.LnReferencia(), lnRefY = ly.LnReferencia();
  res.ecuaciones[0] = {EcuacionSimple::Lineal, lin->B, lin->mediaU, lin->mediaV, 1, lin->restoU};
  res.ecuaciones[1] = {EcuacionSimple::Exponencial, exp->B, exp->mediaU, exp->mediaV + lnRefY, 1, exp->restoU};
  res.ecuaciones[2] = {EcuacionSimple::Potencial, pot->B, pot->mediaU, pot->mediaV + lnRefY, lx.referencia,
                       pot->restoU};
  // ln a of Y = a·base^X and of Y = a·X^b: the intercepts on ln Y.
  const double lnAExp = res.ecuaciones[1].mediaV - exp->B * exp->restoU - exp->B * exp->mediaU;
  const double lnAPot = res.ecuaciones[2].mediaV - pot->B * pot->restoU - pot->B * (pot->mediaU + lnRefX);
  // The factors and the base as the equations write them: none when their
  // logarithm is not finite or so large that no digit of them is known.
  const double errorLnAExp =
      ErrorIntercepto(res.ecuaciones[1].mediaV, {&exp->B, 1}, {&exp->errorB, 1}, {&exp->mediaU, 1});
  const double centroLnX = pot->mediaU + lnRefX;
  const double errorLnAPot = ErrorIntercepto(res.ecuaciones[2].mediaV, {&pot->B, 1}, {&pot->errorB, 1}, {&centroLnX, 1});
  const std::string aExp = TextoFactor(lnAExp, kMascara7, errorLnAExp);
  const std::string baseExp = TextoFactor(exp->B, kMascara7, exp->errorB);
  const std::string aPot = TextoFactor(lnAPot, kMascara7, errorLnAPot);
  if (aExp.empty() || baseExp.empty() || aPot.empty()) {
    res.aviso = AvisoFueraDeRango();
    return res;
  }
  res.filas[0].ecuacion = EcuacionRecta(TextoCoeficiente(lin->A, kMascara7, lin->ceroA, lin->errorA),
                                        TextoCoeficiente(lin->B, kMascara7, lin->ceroB, lin->errorB));
  res.filas[1].ecuacion = "Y = " + aExp + " * ( " + baseExp + " ) " + " ^ X";
  res.filas[2].ecuacion = "Y = " + aPot + " *  X ^ (" + TextoCoeficiente(pot->B, kMascara7, pot->ceroB, pot->errorB) + ")";
  const RectaAjustada* rectas[3] = {&*lin, &*exp, &*pot};
  for (int k = 0; k < 3; ++k) {
    res.filas[k].r = T5(rectas[k]->r);
    res.filas[k].r2 = T5(rectas[k]->r * rectas[k]->r);
  }
  return res;
}

std::optional<double> EvaluarSimple(const EcuacionPares& e, double x) {
  double v = 0;
  switch (e.tipo) {
    case EcuacionSimple::Lineal:
      v = e.mediaV + e.B * ((x - e.mediaU) - e.restoU);
      break;
    case EcuacionSimple::Exponencial:
      v = std::exp(e.mediaV + e.B * ((x - e.mediaU) - e.restoU));
      break;
    case EcuacionSimple::Potencial: {
      // a·X^b = e^(mean ln Y + b·(ln |X| − mean ln X)), with the sign and the
      // zeros of the power.
      if (!(e.referencia > 0)) return std::nullopt;
      const auto clase = ClasePotencia(x, e.B);
      if (!clase) return std::nullopt;
      if (*clase == Potencia::Cero) {
        v = 0;
      } else if (*clase == Potencia::Uno) {
        v = std::exp(e.mediaV);
      } else {
        v = std::exp(e.mediaV + e.B * ((LnRelativo(std::fabs(x), e.referencia) - e.mediaU) - e.restoU));
        if (*clase == Potencia::Negativa) v = -v;
      }
      break;
    }
  }
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

ValorEvaluado XDeRecta(const EcuacionPares& recta, double y) {
  ValorEvaluado r;
  if (recta.B == 0) {
    r.aviso = Simple("El coeficiente b tiene un valor de 0");
    return r;
  }
  r.valor = recta.mediaU + ((y - recta.mediaV) / recta.B + recta.restoU);
  if (!std::isfinite(r.valor)) r.aviso = AvisoSinValor();
  return r;
}

AvisoCalculo AvisoSinValor() {
  return {"La ecuación no tiene un valor finito para los valores ingresados", kTituloPrograma, false};
}

AvisoCalculo AvisoFueraDeRango() {
  return Simple(
      "Los valores ingresados son demasiado grandes o demasiado pequeños para el cálculo: sus cuadrados o los "
      "valores ajustados salen del rango de los números del programa. ¡Hacer la corrección correspondiente!");
}

std::string TextoEvaluado(double valor) { return FormatoMascara(valor, "#0.0000"); }

// ---------------------------------------------------------------- reports

std::string CuerpoReporteMultiple(int p, const FilasTexto& datos, const FilasTexto& ecuaciones,
                                  const std::string& etiqueta, const std::vector<std::string>& x,
                                  const std::string& y) {
  auto caja = [&](std::size_t i) { return i < x.size() ? x[i] : std::string(); };
  std::string s;
  if (p == 2) {
    s += "Trios de valores X1, X2 e Y:\n\n" + Regla(85);
    s += " Trío\t\t X1\t\t X2\t\t Y\t\t\n" + Regla(85);
    s += Filas(datos) + Regla(85) + "\n";
    s += "Ecuaciones de ajuste de correlación múltiple:\n\n" + Regla(140);
    s += Titulo(" Correlación", 8) + "\t\t" + Titulo(" Ecuación", 11) + "\t\t R   \t\t R^2 \t Se  \t\t\n" +
         Regla(140);
    s += FilasEcuaciones(ecuaciones) + Regla(140) + "\n";
    s += "Cálculo de Y para un valor de X1 y X2:\n\n";
    s += etiqueta + ":\n";
    s += "Para X1 = " + caja(0) + " y\n";
    s += "Para X2 = " + caja(1) + "\n";
  } else {
    s += "Cuarteto de valores X1, X2, X3 e Y:\n\n" + Regla(102);
    s += " Cuar\t\t X1\t\t X2\t\t X3\t\t Y\t\t\n" + Regla(102);
    s += Filas(datos) + Regla(102) + "\n";
    s += "Ecuaciones de ajuste de correlación múltiple:\n\n" + Regla(152);
    s += Titulo(" Correlación", 8) + "\t\t" + Titulo(" Ecuación", 11) + "\t\t\t\t R   \t R^2 \t Se  \t\t\n" +
         Regla(152);
    s += FilasEcuaciones(ecuaciones) + Regla(152) + "\n";
    s += "Cálculo de Y para un valor de X1, X2 y X3:\n\n";
    s += etiqueta + ":\n";
    s += "Para X1 = " + caja(0) + "\n";
    s += "Para X2 = " + caja(1) + " y\n";
    s += "Para X3 = " + caja(2) + "\n";
  }
  s += "El valor de Y es: Y = " + y + "\n";
  return s;
}

std::string CuerpoReportePolinomial(int grado, const FilasTexto& datos, const FilasTexto& ecuaciones,
                                    const std::string& x, const std::string& y) {
  const int regla = grado == 2 ? 140 : 150;
  std::string s = "Pares de valores X e Y:\n\n" + Regla(60);
  s += " Par\t\t X\t\t Y\t\t\n" + Regla(60);
  s += Filas(datos) + Regla(60) + "\n";
  s += "Ecuación de ajuste de correlación polinomial:\n\n" + Regla(regla);
  s += Titulo(" Correlación", 13) + "\t\t" + Titulo(" Ecuación", 25) + (grado == 2 ? "\t\t" : "\t\t\t") +
       " R   \t R^2 \t Se  \t\t\n";
  s += Regla(regla);
  s += FilasEcuaciones(ecuaciones) + Regla(regla) + "\n";
  s += "Cálculo de Y para un valor de X:\n\n";
  s += "Para X = " + x + "\n";
  s += "El valor de Y es: Y = " + y + "\n";
  return s;
}

namespace {
// The pairs and equations sections of the two pair screens.
std::string SeccionesPares(const FilasTexto& datos, const FilasTexto& ecuaciones) {
  std::string s = "Pares de datos X,Y:\n\n" + Regla(75);
  s += " Par\t\t X\t\t Y\t\t\n" + Regla(75);
  s += Filas(datos) + Regla(75) + "\n";
  s += "Ecuaciones de ajuste de pares de datos:\n\n" + Regla(109);
  s += " Tipo    \t\t Ecuación\t\t R       \t\t R^2     \t\t\n" + Regla(109);
  s += FilasEcuaciones(ecuaciones) + Regla(109) + "\n";
  s += "Cálculo de Y para un valor de X:\n\n";
  return s;
}
}  // namespace

std::string CuerpoReporteLineal(const FilasTexto& datos, const FilasTexto& ecuaciones,
                                const std::string& x, const std::string& y) {
  return SeccionesPares(datos, ecuaciones) + "Para X = " + x + ", el valor de Y es: Y = " + y + "\n";
}

std::string CuerpoReporteSimple(const FilasTexto& datos, const FilasTexto& ecuaciones,
                                const std::string& etiqueta, const std::string& x,
                                const std::string& y) {
  return SeccionesPares(datos, ecuaciones) + etiqueta + ":\n" + "Para X = " + x + "\n" +
         "El valor de Y es: Y = " + y + "\n";
}

}  // namespace pluvi
