#include "core/regression/RegresionPantallas.h"

#include <algorithm>
#include <cmath>

#include "core/grid/TextoNumero.h"
#include "core/regression/AjustarRecta.h"
#include "core/regression/ResolverSistema.h"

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
std::string F(double v) { return FormatoMascara(v, kMascaraCoeficiente); }

// A coefficient after another term carries its own sign: "+" before a value
// written without a minus.
std::string S(double v) {
  const std::string t = FormatoMascara(v, kMascaraCoeficiente);
  return t.starts_with('-') ? t : "+" + t;
}

// The masks of the two pair screens.
std::string T5(double v) { return FormatoMascara(v, "#0.0####"); }
std::string T7(double v) { return FormatoMascara(v, "#0.0######"); }

// "Y = A + B * X", or two blanks before a B written with its minus sign.
std::string EcuacionRecta(const std::string& a, const std::string& b) {
  return "Y = " + a + (b.starts_with('-') ? "  " : " + ") + b + " * X";
}

bool Finitos(std::initializer_list<double> v) {
  return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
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

std::vector<double> Logaritmos(const std::vector<double>& x) {
  std::vector<double> l(x.size());
  std::transform(x.begin(), x.end(), l.begin(), [](double v) { return std::log(v); });
  return l;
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
    res.aviso = falla;
    return res;
  }

  // Linear: Y = a + b·X1 + c·X2 (+ d·X3).
  const auto lin = ResolverSistema(x, y);
  if (!lin) {
    res.aviso = InfinitasSoluciones();
    return res;
  }
  const auto seLin = ErrorEstandarEstimacion(y, lin->ajustados, m);
  if (!lin->r || !seLin) {
    res.aviso = falla;
    return res;
  }

  // Potential: ln Y = ln a + b·ln X1 + …, on positive values only.
  if (!TodosPositivos(y) || !std::all_of(x.begin(), x.end(), TodosPositivos)) {
    res.aviso = falla;
    return res;
  }
  std::vector<std::vector<double>> lx;
  for (const auto& col : x) lx.push_back(Logaritmos(col));
  const auto pot = ResolverSistema(lx, Logaritmos(y));
  if (!pot) {
    res.aviso = InfinitasSoluciones();
    return res;
  }
  const double a = std::exp(pot->c[0]);
  std::vector<double> modelo(n);
  for (std::size_t i = 0; i < n; ++i) {
    double v = a;
    for (std::size_t j = 0; j < p; ++j) v *= std::pow(x[j][i], pot->c[j + 1]);
    modelo[i] = v;
  }
  const auto sePot = ErrorEstandarEstimacion(y, modelo, m);
  if (!std::isfinite(a) || !pot->r || !sePot) {
    res.aviso = falla;
    return res;
  }

  const auto& c = lin->c;
  const auto& e = pot->c;
  if (p == 2) {
    res.filas[0].ecuacion = "Y = " + F(c[0]) + " " + S(c[1]) + " *X1 " + S(c[2]) + " *X2";
    res.filas[1].ecuacion = "Y= " + F(a) + "*X1^(" + F(e[1]) + ") *X2^(" + F(e[2]) + ")";
  } else {
    res.filas[0].ecuacion = "Y = " + F(c[0]) + " " + S(c[1]) + " * X1 " + S(c[2]) + " * X2" +
                            S(c[3]) + " * X3        ";
    res.filas[1].ecuacion = "Y = " + F(a) + " *X1^(" + S(e[1]) + ") *X2^(" + S(e[2]) + ")* X3^(" +
                            S(e[3]) + ")";
  }
  res.filas[0].r = F(*lin->r);
  res.filas[0].r2 = F(*lin->r2);
  res.filas[0].se = F(*seLin);
  res.filas[1].r = F(*pot->r);
  res.filas[1].r2 = F(*pot->r2);
  res.filas[1].se = F(*sePot);
  res.lineal = c;
  res.potencial = e;
  res.potencial[0] = a;
  return res;
}

std::optional<double> EvaluarMultiple(const std::vector<double>& coeficientes, bool potencial,
                                      const std::vector<double>& x) {
  if (coeficientes.size() != x.size() + 1) return std::nullopt;
  double v = coeficientes[0];
  for (std::size_t j = 0; j < x.size(); ++j) {
    if (potencial)
      v *= std::pow(x[j], coeficientes[j + 1]);
    else
      v += coeficientes[j + 1] * x[j];
  }
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

// ---------------------------------------------------------------- polynomial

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
  if (!s->r || !se || !c) {
    res.aviso = DatosInadecuados();
    return res;
  }

  const auto& k = *c;
  res.fila.ecuacion = "Y = " + F(k[0]) + " " + S(k[1]) + " * X " + S(k[2]) + " * X ^2";
  if (grado == 3) res.fila.ecuacion += S(k[3]) + " * X ^3";
  res.fila.r = F(*s->r);
  res.fila.r2 = F(*s->r2);
  res.fila.se = F(*se);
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
  if (TodosIguales(y))
    return Critico("Todos los valores de Y son iguales: el coeficiente de correlación no se puede "
                   "calcular",
                   "Error");
  return std::nullopt;
}

}  // namespace

ResultadoLineal CalcularRegresionLineal(const std::vector<double>& x, const std::vector<double>& y) {
  ResultadoLineal res;
  if ((res.aviso = RevisarPares(x, y))) return res;
  const auto recta = AjustarRecta(x, y);
  if (!recta) {
    res.aviso = DatosInadecuados();
    return res;
  }
  res.A = recta->A;
  res.B = recta->B;
  res.fila.ecuacion = EcuacionRecta(T5(recta->A), T5(recta->B));
  res.fila.r = T5(recta->r);
  res.fila.r2 = T5(recta->r * recta->r);
  return res;
}

ResultadoSimple CalcularRegresionSimple(const std::vector<double>& x, const std::vector<double>& y) {
  ResultadoSimple res;
  if ((res.aviso = RevisarPares(x, y))) return res;
  const AvisoCalculo falla = Simple(
      "Ingresó valores para X ó Y iguales a 0 ó negativos. Estos valores no permiten la correlación "
      "exponencial ni potencial. ¡Hacer la corrección correspondiente!");
  if (!TodosPositivos(x) || !TodosPositivos(y)) {
    res.aviso = falla;
    return res;
  }
  const std::vector<double> lx = Logaritmos(x), ly = Logaritmos(y);
  const auto lin = AjustarRecta(x, y);
  const auto exp = AjustarRecta(x, ly);
  const auto pot = AjustarRecta(lx, ly);
  if (!lin || !exp || !pot) {
    res.aviso = falla;
    return res;
  }
  const double aExp = std::exp(exp->A), base = std::exp(exp->B), aPot = std::exp(pot->A);
  if (!Finitos({aExp, base, aPot})) {
    res.aviso = falla;
    return res;
  }
  res.coeficientes = {{{lin->A, lin->B}, {aExp, base}, {aPot, pot->B}}};
  res.filas[0].ecuacion = EcuacionRecta(T7(lin->A), T7(lin->B));
  res.filas[1].ecuacion = "Y = " + T7(aExp) + " * ( " + T7(base) + " ) " + " ^ X";
  res.filas[2].ecuacion = "Y = " + T7(aPot) + " *  X ^ (" + T7(pot->B) + ")";
  const RectaAjustada* rectas[3] = {&*lin, &*exp, &*pot};
  for (int k = 0; k < 3; ++k) {
    res.filas[k].r = T5(rectas[k]->r);
    res.filas[k].r2 = T5(rectas[k]->r * rectas[k]->r);
  }
  return res;
}

std::optional<double> EvaluarSimple(EcuacionSimple e, const std::array<double, 2>& c, double x) {
  double v = 0;
  switch (e) {
    case EcuacionSimple::Lineal: v = c[0] + c[1] * x; break;
    case EcuacionSimple::Exponencial: v = c[0] * std::pow(c[1], x); break;
    case EcuacionSimple::Potencial: v = c[0] * std::pow(x, c[1]); break;
  }
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

ValorEvaluado XDeRecta(const std::array<double, 2>& c, double y) {
  ValorEvaluado r;
  if (c[1] == 0) {
    r.aviso = Simple("El coeficiente b tiene un valor de 0");
    return r;
  }
  r.valor = (y - c[0]) / c[1];
  if (!std::isfinite(r.valor)) r.aviso = AvisoSinValor();
  return r;
}

AvisoCalculo AvisoSinValor() {
  return {"La ecuación no tiene un valor finito para los valores ingresados", kTituloPrograma, false};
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
