#include "core/regression/RegresionPantallas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <quadmath.h>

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


// A coefficient after another term carries its own sign: "+" before a value
// written without a minus.
std::string ConSigno(const std::string& t) { return t.starts_with('-') ? t : "+" + t; }


// The masks of the two pair screens.
constexpr const char* kMascara5 = "#0.0####";
constexpr const char* kMascara7 = "#0.0######";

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

// ---- fits in quadruple precision on the values as the grid shows them

std::vector<ValorCuad> Decimales(const std::vector<double>& x) {
  std::vector<ValorCuad> r;
  r.reserve(x.size());
  for (double v : x) r.push_back(DecimalDeCelda(v));
  return r;
}

std::vector<ValorCuad> LnValores(const std::vector<ValorCuad>& x) {
  std::vector<ValorCuad> r;
  r.reserve(x.size());
  for (const auto& v : x) r.push_back(LnCuad(v));
  return r;
}

std::shared_ptr<const AjusteCuadruple> AjustarCuad(const std::vector<std::vector<ValorCuad>>& z,
                                                   const std::vector<ValorCuad>& y) {
  auto a = AjusteCuadruple::Ajustar(z, y);
  if (!a) return nullptr;
  return std::make_shared<const AjusteCuadruple>(std::move(*a));
}

// Coefficient j of y = c0 + Σ cj·zj: the constant (0) or a slope.
ValorCuad Coeficiente(const AjusteCuadruple& a, std::size_t j) {
  std::vector<Cuad> l(a.P(), 0);
  if (j > 0) l[j - 1] = 1;
  return a.Funcional(j == 0 ? 1 : 0, l);
}

// √R² (with the sign of the slope of a line), within the root of its bounds.
ValorCuad Raiz(const ValorCuad& r2, bool negativo = false) {
  ValorCuad r;
  r.v = RaizQ(r2.v);
  const Cuad alto = RaizQ(std::min<Cuad>(1, r2.v + r2.error));
  const Cuad bajo = RaizQ(std::max<Cuad>(0, r2.v - r2.error));
  r.error = std::max(alto - r.v, r.v - bajo) + 4 * EpsilonQ();
  if (negativo) r.v = -r.v;
  return r;
}

// Se = √SSE / √(n − m).
ValorCuad ErrorEstandar(const ValorCuad& raizSse, std::size_t n, std::size_t m) {
  const Cuad d = RaizQ(static_cast<Cuad>(n - m));
  return {raizSse.v / d, raizSse.error / d + 4 * EpsilonQ() * raizSse.v / d};
}

// Se of a fit on logarithms, on the data as entered: √(Σ(Y − e^(ln Ŷ))² / (n − m)),
// its error from the bound of every fitted logarithm and of every Y.
ValorCuad ErrorEstandarPotencial(const AjusteCuadruple& a, const std::vector<ValorCuad>& y, std::size_t m) {
  const Cuad u = EpsilonQ();
  Cuad suma = 0, errores = 0;
  for (std::size_t i = 0; i < y.size(); ++i) {
    const Cuad f = ExpQ(a.Ajustado(i));
    const Cuad d = y[i].v - f;
    suma += d * d;
    const Cuad e = y[i].error + f * expm1q(a.ErrorAjustado(i) + 8 * u * (AbsQ(a.Ajustado(i)) + 1)) +
                   4 * u * (AbsQ(y[i].v) + f);
    errores += e * e;
  }
  return ErrorEstandar({RaizQ(suma), RaizQ(errores)}, y.size(), m);
}

// Figures of fit with the plain mask, with the digits their bound leaves.
std::string GQ(const ValorCuad& v) { return TextoCifra(v.v, kMascaraCoeficiente, v.error); }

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

// A value from a fit held only in double: its text by the ordinary rule.
std::optional<Evaluado> SinCotaExtendida(std::optional<double> v) {
  if (!v) return std::nullopt;
  return Evaluado{*v, TextoEvaluado(*v)};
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

  // Linear: Y = a + b·X1 + c·X2 (+ d·X3). Columns of cell values are held
  // exactly below: whether they are dependent as typed is decided on them.
  std::vector<std::vector<ValorCuad>> xq;
  std::vector<std::uint8_t> exactas;
  for (const auto& col : x) {
    xq.push_back(Decimales(col));
    exactas.push_back(std::all_of(col.begin(), col.end(), EsDecimalDeCelda) ? 1 : 0);
  }
  const auto lin = ResolverSistema(x, y, exactas);
  const auto pivote = PivoteRelativo(xq);
  if (!lin || !pivote || !(*pivote > static_cast<Cuad>(kUmbralRango))) {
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
  // The figures shown, from both fits in quadruple precision on the values
  // as the grid shows them.
  const std::vector<ValorCuad> yq = Decimales(y);
  std::vector<std::vector<ValorCuad>> lnX;
  for (const auto& col : xq) lnX.push_back(LnValores(col));
  const std::vector<ValorCuad> lnY = LnValores(yq);
  const auto linQ = AjustarCuad(xq, yq);
  const auto potQ = AjustarCuad(lnX, lnY);
  const auto r2Lin = linQ ? linQ->R2() : std::nullopt;
  const auto r2Pot = potQ ? potQ->R2() : std::nullopt;
  if (!linQ || !potQ || !r2Lin || !r2Pot || !pot->r) {
    res.aviso = AvisoFueraDeRango();
    return res;
  }
  std::vector<ValorCuad> c, e;
  for (std::size_t j = 0; j <= p; ++j) {
    c.push_back(Coeficiente(*linQ, j));
    e.push_back(Coeficiente(*potQ, j));
  }
  const ValorCuad seLinQ = ErrorEstandar(linQ->RaizSse(), n, static_cast<std::size_t>(m));
  const ValorCuad sePotQ = ErrorEstandarPotencial(*potQ, yq, static_cast<std::size_t>(m));
  // The factor a as the equation writes it: none when ln a is not finite or
  // so large that no digit of a is known.
  const std::string a = TextoFactor(e[0].v, kMascaraCoeficiente, e[0].error);
  if (a.empty() || !FinitoQ(seLinQ.v) || !FinitoQ(sePotQ.v)) {
    res.aviso = AvisoFueraDeRango();
    return res;
  }

  const auto& k = lin->cero;
  const auto& ke = pot->cero;
  // Coefficient j of the linear (L) and potential (P) equations, first or after another term.
  auto L = [&](std::size_t j) { return TextoCoeficiente(c[j].v, kMascaraCoeficiente, k[j], c[j].error); };
  auto Ls = [&](std::size_t j) { return ConSigno(L(j)); };
  auto P = [&](std::size_t j) { return TextoCoeficiente(e[j].v, kMascaraCoeficiente, ke[j], e[j].error); };
  auto Ps = [&](std::size_t j) { return ConSigno(P(j)); };
  if (p == 2) {
    res.filas[0].ecuacion = "Y = " + L(0) + " " + Ls(1) + " *X1 " + Ls(2) + " *X2";
    res.filas[1].ecuacion = "Y= " + a + "*X1^(" + P(1) + ") *X2^(" + P(2) + ")";
  } else {
    res.filas[0].ecuacion = "Y = " + L(0) + " " + Ls(1) + " * X1 " + Ls(2) + " * X2" + Ls(3) + " * X3        ";
    res.filas[1].ecuacion = "Y = " + a + " *X1^(" + Ps(1) + ") *X2^(" + Ps(2) + ")* X3^(" + Ps(3) + ")";
  }
  res.filas[0].r = GQ(Raiz(*r2Lin));
  res.filas[0].r2 = GQ(*r2Lin);
  res.filas[0].se = GQ(seLinQ);
  res.filas[1].r = GQ(Raiz(*r2Pot));
  res.filas[1].r2 = GQ(*r2Pot);
  res.filas[1].se = GQ(sePotQ);
  for (std::size_t j = 0; j <= p; ++j) {
    res.lineal.push_back(ADoble(c[j].v));
    res.potencial.push_back(ADoble(e[j].v));
  }
  res.ecuaciones[0] = {false, {res.lineal.begin() + 1, res.lineal.end()}, lin->medias, {}, lin->enMedias, linQ};
  std::vector<double> referencias;
  for (const auto& l : lx) referencias.push_back(l.referencia);
  res.ecuaciones[1] = {true,  {res.potencial.begin() + 1, res.potencial.end()}, pot->medias, referencias,
                       pot->enMedias + ly.LnReferencia(), potQ};
  return res;
}

std::optional<double> EvaluarMultiple(const EcuacionMultiple& e, const std::vector<double>& x) {
  if (e.ajuste) {
    const auto v = EvaluadoMultiple(e, x);
    if (!v) return std::nullopt;
    return v->valor;
  }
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

std::optional<Evaluado> EvaluadoMultiple(const EcuacionMultiple& e, const std::vector<double>& x) {
  if (!e.ajuste) {
    return SinCotaExtendida(EvaluarMultiple(e, x));
  }
  const AjusteCuadruple& a = *e.ajuste;
  const std::size_t p = x.size();
  if (a.P() != p) return std::nullopt;
  std::vector<Cuad> l(p, 0);
  Cuad errorX = 0;
  if (!e.potencial) {
    for (std::size_t j = 0; j < p; ++j) {
      const ValorCuad v = DecimalDeDoble(x[j]);
      l[j] = v.v;
      errorX += AbsQ(a.Beta()[j]) * v.error;
    }
    ValorCuad y = a.Funcional(1, l);
    y.error += errorX;
    if (!FinitoQ(y.v) || !FinitoQ(y.error)) return std::nullopt;
    return Evaluado{ADoble(y.v), TextoCifra(y.v, "#0.0000", y.error)};
  }
  // e^(ln a + b·ln |X1| + …), with the sign and the zeros of the powers.
  bool negativo = false, nulo = false;
  for (std::size_t j = 0; j < p; ++j) {
    const double b = ADoble(a.Beta()[j]);
    const auto clase = ClasePotencia(x[j], b);
    if (!clase) return std::nullopt;
    if (*clase == Potencia::Uno) continue;
    if (*clase == Potencia::Cero) {
      nulo = true;
      continue;
    }
    const ValorCuad ln = LnCuad(DecimalDeDoble(std::fabs(x[j])));
    l[j] = ln.v;
    errorX += AbsQ(a.Beta()[j]) * ln.error;
    if (*clase == Potencia::Negativa) negativo = !negativo;
  }
  if (nulo) return Evaluado{0.0, TextoEvaluado(0.0)};
  const ValorCuad ln = a.Funcional(1, l);
  Cuad y = ExpQ(ln.v);
  const Cuad error = y * expm1q(ln.error + errorX + 8 * EpsilonQ() * (AbsQ(ln.v) + 1));
  if (!FinitoQ(y) || !FinitoQ(error) || !std::isfinite(ADoble(y))) return std::nullopt;
  if (negativo) y = -y;
  return Evaluado{ADoble(y), TextoCifra(y, "#0.0000", error)};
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

  // The figures shown come from the same fit in quadruple precision, on the
  // values as the grid shows them, in x″ = (X − mediaQ) / escalaQ.
  const std::vector<ValorCuad> xq = Decimales(x), yq = Decimales(y);
  const Cuad u = EpsilonQ(), nq = static_cast<Cuad>(n);
  {
    Cuad suma = 0;
    for (const auto& v : xq) suma += v.v;
    Cuad media = suma / nq, correccion = 0;
    for (const auto& v : xq) correccion += v.v - media;
    p.mediaQ = media + correccion / nq;
    Cuad cuadrados = 0;
    for (const auto& v : xq) cuadrados += (v.v - p.mediaQ) * (v.v - p.mediaQ);
    p.escalaQ = RaizQ(cuadrados / nq);
  }
  std::vector<std::vector<ValorCuad>> zq(static_cast<std::size_t>(grado), std::vector<ValorCuad>(n));
  for (std::size_t i = 0; i < n; ++i) {
    const Cuad t = (xq[i].v - p.mediaQ) / p.escalaQ;
    // The error of x″ (the value's and the rounding of forming it), carried
    // into each power by its derivative.
    const Cuad et = (xq[i].error + 2 * u * (AbsQ(xq[i].v) + AbsQ(p.mediaQ))) / p.escalaQ + 2 * u * AbsQ(t);
    Cuad potencia = 1;
    for (int k = 1; k <= grado; ++k) {
      const Cuad anterior = potencia;
      potencia *= t;
      zq[static_cast<std::size_t>(k - 1)][i] = {potencia, k * AbsQ(anterior) * et + 2 * k * u * AbsQ(potencia)};
    }
  }
  const auto q = (p.escalaQ > 0) ? AjustarCuad(zq, yq) : nullptr;
  const auto r2 = q ? q->R2() : std::nullopt;
  if (!q || !r2 || !s->r) {
    res.aviso = DatosInadecuados();
    return res;
  }
  const ValorCuad se = ErrorEstandar(q->RaizSse(), n, m);
  // Coefficient of X^j: Σ over k ≥ j of θk·C(k, j)·(−media)^(k−j) / escala^k,
  // θ0 the constant of the fit in x″.
  std::vector<ValorCuad> a(m);
  for (std::size_t j = 0; j < m; ++j) {
    std::vector<Cuad> l(static_cast<std::size_t>(grado), 0);
    for (std::size_t k = std::max<std::size_t>(j, 1); k < m; ++k) {
      Cuad binomial = 1;
      for (std::size_t t = 0; t < j; ++t) binomial = binomial * static_cast<Cuad>(k - t) / static_cast<Cuad>(t + 1);
      l[k - 1] = binomial * powq(-p.mediaQ, static_cast<Cuad>(k - j)) / powq(p.escalaQ, static_cast<Cuad>(k));
    }
    a[j] = q->Funcional(j == 0 ? 1 : 0, l);
    if (!FinitoQ(a[j].v) || !FinitoQ(a[j].error)) {
      res.aviso = DatosInadecuados();
      return res;
    }
  }
  if (!FinitoQ(se.v)) {
    res.aviso = DatosInadecuados();
    return res;
  }

  const std::vector<double> cero = CerosEnX(p, y);
  auto T = [&](std::size_t j) { return TextoCoeficiente(a[j].v, kMascaraCoeficiente, cero[j], a[j].error); };
  res.fila.ecuacion = "Y = " + T(0) + " " + ConSigno(T(1)) + " * X " + ConSigno(T(2)) + " * X ^2";
  if (grado == 3) res.fila.ecuacion += ConSigno(T(3)) + " * X ^3";
  res.fila.r = GQ(Raiz(*r2));
  res.fila.r2 = GQ(*r2);
  res.fila.se = GQ(se);
  for (const auto& v : a) res.coeficientes.push_back(ADoble(v.v));
  p.ajuste = q;
  res.ajustado = std::move(p);
  for (std::size_t i = 0; i < n; ++i) res.yCalculada.push_back(ADoble(q->Ajustado(i)));
  return res;
}

std::optional<double> EvaluarPolinomio(const PolinomioAjustado& p, double x) {
  if (p.ajuste) {
    const auto v = EvaluadoPolinomio(p, x);
    if (!v) return std::nullopt;
    return v->valor;
  }
  if (p.c.empty() || !(p.escala > 0)) return std::nullopt;
  const double u = (x - p.media) / p.escala;
  double v = 0;
  for (std::size_t k = p.c.size(); k-- > 0;) v = v * u + p.c[k];
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<Evaluado> EvaluadoPolinomio(const PolinomioAjustado& p, double x) {
  if (!p.ajuste) {
    return SinCotaExtendida(EvaluarPolinomio(p, x));
  }
  const AjusteCuadruple& a = *p.ajuste;
  const ValorCuad xq = DecimalDeDoble(x);
  const Cuad t = (xq.v - p.mediaQ) / p.escalaQ;
  std::vector<Cuad> l(a.P());
  Cuad potencia = 1, derivada = 0;
  for (std::size_t k = 0; k < a.P(); ++k) {
    derivada += static_cast<Cuad>(k + 1) * potencia * a.Beta()[k];
    potencia *= t;
    l[k] = potencia;
  }
  ValorCuad y = a.Funcional(1, l);
  // The typed X is off by its own error and the rounding of x″.
  y.error += AbsQ(derivada) * ((xq.error + 2 * EpsilonQ() * (AbsQ(xq.v) + AbsQ(p.mediaQ))) / p.escalaQ +
                               2 * EpsilonQ() * AbsQ(t) * static_cast<Cuad>(a.P() + 1));
  if (!FinitoQ(y.v) || !FinitoQ(y.error) || !std::isfinite(ADoble(y.v))) return std::nullopt;
  return Evaluado{ADoble(y.v), TextoCifra(y.v, "#0.0000", y.error)};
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

namespace {

// The line's figures from its fit in quadruple precision: A (or ln a), B, r.
struct RectaCuad {
  std::shared_ptr<const AjusteCuadruple> ajuste;
  ValorCuad A, B, r, r2;
};

std::optional<RectaCuad> AjustarRectaCuad(const std::vector<ValorCuad>& u, const std::vector<ValorCuad>& v) {
  RectaCuad recta;
  recta.ajuste = AjustarCuad({u}, v);
  if (!recta.ajuste) return std::nullopt;
  const auto r2 = recta.ajuste->R2();
  if (!r2) return std::nullopt;
  recta.A = Coeficiente(*recta.ajuste, 0);
  recta.B = Coeficiente(*recta.ajuste, 1);
  recta.r2 = *r2;
  recta.r = Raiz(*r2, recta.B.v < 0);
  if (!FinitoQ(recta.A.v) || !FinitoQ(recta.B.v) || !FinitoQ(recta.A.error) || !FinitoQ(recta.B.error))
    return std::nullopt;
  return recta;
}

std::string T5Q(const ValorCuad& v) { return TextoCifra(v.v, kMascara5, v.error); }

}  // namespace

ResultadoLineal CalcularRegresionLineal(const std::vector<double>& x, const std::vector<double>& y) {
  ResultadoLineal res;
  if ((res.aviso = RevisarPares(x, y))) return res;
  const auto recta = AjustarRecta(x, y);
  const auto q = recta ? AjustarRectaCuad(Decimales(x), Decimales(y)) : std::nullopt;
  if (!recta || !q) {
    res.aviso = AvisoFueraDeRango();
    return res;
  }
  res.ecuacion = {EcuacionSimple::Lineal, recta->B, recta->mediaU, recta->mediaV, 1, recta->restoU, q->ajuste,
                  recta->ceroB};
  res.A = ADoble(q->A.v);
  res.B = ADoble(q->B.v);
  res.fila.ecuacion = EcuacionRecta(TextoCoeficiente(q->A.v, kMascara5, recta->ceroA, q->A.error),
                                    TextoCoeficiente(q->B.v, kMascara5, recta->ceroB, q->B.error));
  res.fila.r = T5Q(q->r);
  res.fila.r2 = T5Q(q->r2);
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
  // The figures shown: the three lines in quadruple precision on the values
  // as the grid shows them and on their logarithms.
  const std::vector<ValorCuad> xq = Decimales(x), yq = Decimales(y);
  const std::vector<ValorCuad> lnX = LnValores(xq), lnY = LnValores(yq);
  const auto linQ = AjustarRectaCuad(xq, yq);
  const auto expQ = AjustarRectaCuad(xq, lnY);
  const auto potQ = AjustarRectaCuad(lnX, lnY);
  if (!linQ || !expQ || !potQ) {
    res.aviso = AvisoFueraDeRango();
    return res;
  }
  const double lnRefY = ly.LnReferencia();
  res.ecuaciones[0] = {EcuacionSimple::Lineal, lin->B, lin->mediaU, lin->mediaV, 1, lin->restoU, linQ->ajuste,
                       lin->ceroB};
  res.ecuaciones[1] = {EcuacionSimple::Exponencial, exp->B, exp->mediaU, exp->mediaV + lnRefY, 1, exp->restoU,
                       expQ->ajuste, exp->ceroB};
  res.ecuaciones[2] = {EcuacionSimple::Potencial, pot->B, pot->mediaU, pot->mediaV + lnRefY, lx.referencia,
                       pot->restoU, potQ->ajuste, pot->ceroB};
  // The factors and the base as the equations write them: none when their
  // logarithm is not finite or so large that no digit of them is known.
  const std::string aExp = TextoFactor(expQ->A.v, kMascara7, expQ->A.error);
  const std::string baseExp = TextoFactor(expQ->B.v, kMascara7, expQ->B.error);
  const std::string aPot = TextoFactor(potQ->A.v, kMascara7, potQ->A.error);
  if (aExp.empty() || baseExp.empty() || aPot.empty()) {
    res.aviso = AvisoFueraDeRango();
    return res;
  }
  res.filas[0].ecuacion = EcuacionRecta(TextoCoeficiente(linQ->A.v, kMascara7, lin->ceroA, linQ->A.error),
                                        TextoCoeficiente(linQ->B.v, kMascara7, lin->ceroB, linQ->B.error));
  res.filas[1].ecuacion = "Y = " + aExp + " * ( " + baseExp + " ) " + " ^ X";
  res.filas[2].ecuacion =
      "Y = " + aPot + " *  X ^ (" + TextoCoeficiente(potQ->B.v, kMascara7, pot->ceroB, potQ->B.error) + ")";
  const RectaCuad* rectas[3] = {&*linQ, &*expQ, &*potQ};
  for (int k = 0; k < 3; ++k) {
    res.filas[k].r = T5Q(rectas[k]->r);
    res.filas[k].r2 = T5Q(rectas[k]->r2);
  }
  return res;
}

std::optional<Evaluado> EvaluadoSimple(const EcuacionPares& e, double x) {
  if (!e.ajuste) {
    return SinCotaExtendida(EvaluarSimple(e, x));
  }
  const AjusteCuadruple& a = *e.ajuste;
  const Cuad b = a.Beta()[0];
  const ValorCuad xq = DecimalDeDoble(x);
  ValorCuad v;
  bool negativo = false;
  switch (e.tipo) {
    case EcuacionSimple::Lineal:
    case EcuacionSimple::Exponencial: {
      const Cuad l[1] = {xq.v};
      v = a.Funcional(1, l);
      v.error += AbsQ(b) * xq.error;
      break;
    }
    case EcuacionSimple::Potencial: {
      const auto clase = ClasePotencia(x, ADoble(b));
      if (!clase) return std::nullopt;
      if (*clase == Potencia::Cero) return Evaluado{0.0, TextoEvaluado(0.0)};
      Cuad l[1] = {0};
      Cuad errorX = 0;
      if (*clase != Potencia::Uno) {
        const ValorCuad ln = LnCuad(DecimalDeDoble(std::fabs(x)));
        l[0] = ln.v;
        errorX = AbsQ(b) * ln.error;
      }
      v = a.Funcional(1, l);
      v.error += errorX;
      negativo = *clase == Potencia::Negativa;
      break;
    }
  }
  if (e.tipo != EcuacionSimple::Lineal) {
    // Y = e^(ln Y), with the relative error of its logarithm's error.
    const Cuad y = ExpQ(v.v);
    v.error = y * expm1q(v.error + 8 * EpsilonQ() * (AbsQ(v.v) + 1));
    v.v = negativo ? -y : y;
  }
  if (!FinitoQ(v.v) || !FinitoQ(v.error) || !std::isfinite(ADoble(v.v))) return std::nullopt;
  return Evaluado{ADoble(v.v), TextoCifra(v.v, "#0.0000", v.error)};
}

std::optional<double> EvaluarSimple(const EcuacionPares& e, double x) {
  if (e.ajuste) {
    const auto v = EvaluadoSimple(e, x);
    if (!v) return std::nullopt;
    return v->valor;
  }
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
  // The slope as the equation writes it: from the fit of the grid's values
  // when there is one, with its error bound.
  const ValorCuad pendiente =
      recta.ajuste ? Coeficiente(*recta.ajuste, 1) : ValorCuad{DecimalDeDoble(recta.B).v, 0};
  if (CoeficienteNulo(pendiente.v, recta.ceroB, pendiente.error)) {
    r.aviso = Simple("El coeficiente b tiene un valor de 0");
    return r;
  }
  if (recta.ajuste) {
    // X = (Y − A) / B; its error from those of A and B (the functional
    // −(A + X·B) / B to first order) and of the typed Y.
    const AjusteCuadruple& a = *recta.ajuste;
    const Cuad b = pendiente.v;
    const ValorCuad yq = DecimalDeDoble(y);
    const Cuad cero[1] = {0};
    const Cuad c0 = a.Funcional(1, cero).v;
    const Cuad x = (yq.v - c0) / b;
    const Cuad l[1] = {-x / b};
    const Cuad error = a.Funcional(-1 / b, l).error + yq.error / AbsQ(b) +
                       8 * EpsilonQ() * (AbsQ(yq.v) + AbsQ(c0)) / AbsQ(b) + 4 * EpsilonQ() * AbsQ(x);
    r.valor = ADoble(x);
    if (!std::isfinite(r.valor) || !FinitoQ(error)) {
      r.aviso = AvisoSinValor();
      return r;
    }
    r.texto = TextoCifra(x, "#0.0000", error);
    return r;
  }
  r.valor = recta.mediaU + ((y - recta.mediaV) / recta.B + recta.restoU);
  if (!std::isfinite(r.valor)) r.aviso = AvisoSinValor();
  else r.texto = TextoEvaluado(r.valor);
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

std::string TextoEvaluado(double valor) {
  return TextoCifra(DecimalDeDoble(valor).v, "#0.0000", 0);
}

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
