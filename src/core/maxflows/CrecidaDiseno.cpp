/*
 * Estimates a design flood from annual maximum flows and lays out the report text for it.
 * CalcularGumbel and CalcularNash each check the input, compute in double precision and turn the
 * numbers into text only at the end, through Fila. Both fill the same nine-column row, which the
 * report functions then print by position. A refusal sets aviso and returns before any result text
 * is written, so callers must test aviso first. No state is kept between calls.
 */
#include "core/maxflows/CrecidaDiseno.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/grid/TextoNumero.h"
#include "core/shell/ConvencionReporte.h"
#include "core/statistics/Estadistica.h"

namespace pluvi {

namespace {

constexpr const char* kMascara = "#####0.0###";

// Reduced standard deviation of the Gumbel variate by number of years.
constexpr TramoSN kTablaSN[] = {
    {1, 29, 0.67103805, 0.15259465},    {30, 90, 0.89525917, 0.06563269},
    {91, 149, 1.079054, 0.0245535},     {150, 399, 1.1035064, 0.0209186},
    {400, kCapacidadCrecida, 1.1566111, 0.0134812},
};

bool Finito(double v) { return std::isfinite(v); }

std::string Texto(double v) { return FormatoMascara(v, kMascara); }

// A quantity that is never negative in exact arithmetic: a value a few
// rounding units below 0 (relative to the size of the terms it came from) is
// taken as 0; a larger negative value has no meaning.
std::optional<double> NoNegativo(double v, double escala) {
  if (!Finito(v)) return std::nullopt;
  if (v >= 0) return v;
  // The tolerance is relative: with escala 1e6, a value down to -0.001 counts as 0 and -0.01 is
  // refused.
  if (v >= -1e-9 * std::fabs(escala)) return 0.0;
  return std::nullopt;
}

// Both methods must put Qmax in v[4] and its half-width in v[5], because column 7 is built from
// them. The design flow sits in v[6] but goes to column 8, after the interval.
FilaCrecida Fila(int n, const std::array<double, 7>& v) {
  // v: columns 1..6 and the design flow.
  FilaCrecida f;
  f[0] = std::to_string(n);
  for (int c = 1; c <= 6; ++c) f[static_cast<std::size_t>(c)] = Texto(v[static_cast<std::size_t>(c - 1)]);
  f[7] = TextoIntervalo(v[4] - v[5], v[4] + v[5]);
  f[8] = Texto(v[6]);
  return f;
}

}  // namespace

AvisoCalculo AvisoFallaCrecida() { return {"Ingresar datos adecuadamente ", "Mensaje de error", false}; }

std::optional<double> MediaReducidaGumbel(int n) {
  if (n < 1) return std::nullopt;
  double h = 0;
  for (int k = 1; k <= n; ++k) h += 1.0 / k;
  // For n = 2 this is 1.5 - 0.693 - 0.467, about 0.340.
  return h - std::log(static_cast<double>(n)) - 0.79980388 * std::pow(static_cast<double>(n), -0.77617387);
}

std::span<const TramoSN> TablaSN() { return kTablaSN; }

std::optional<double> DesviacionReducidaGumbel(int n) {
  // The ranges meet without gaps or overlap, so at most one row fits. n = 30 takes the second row
  // and gives about 1.119.
  for (const TramoSN& t : kTablaSN)
    if (n >= t.desde && n <= t.hasta) return t.a * std::pow(static_cast<double>(n), t.b);
  return std::nullopt;
}

std::string TextoIntervalo(double inferior, double superior) {
  return FormatoMascara(inferior, "#.0#") + " - " + FormatoMascara(superior, "#.0#");
}

ResultadoGumbel CalcularGumbel(std::span<const double> Q, double T) {
  ResultadoGumbel r;
  const int n = static_cast<int>(Q.size());
  // A return period of a year or less has no design flood.
  if (n < 2 || n > kCapacidadCrecida || !(T > 1) || !Finito(T)) {
    r.aviso = AvisoFallaCrecida();
    return r;
  }
  const Momentos m = MomentosMuestrales(Q);
  const auto YN = MediaReducidaGumbel(n);
  const auto SN = DesviacionReducidaGumbel(n);
  if (!m.media || *m.media == 0 || !m.muestral.desviacion || !YN || !SN) {
    r.aviso = AvisoFallaCrecida();
    return r;
  }
  const double Qm = *m.media, SQ = *m.muestral.desviacion;
  // With 30 years, Qm = 100, SQ = 20 and T = 100, YN is about 0.537 and SN about 1.119. Qmax is
  // then about 172.7, dQ about 20.4 and the design flow about 193.1.
  const double Qmax = Qm - SQ / *SN * (*YN - std::log(T));
  const double dQ = 1.14 * SQ / *SN;
  const std::array<double, 7> v{Qm, SQ, *YN, *SN, Qmax, dQ, Qmax + dQ};
  // Qmax - dQ is tested separately because the interval column prints it but v does not hold it.
  if (!std::all_of(v.begin(), v.end(), Finito) || !Finito(Qmax - dQ)) {
    r.aviso = AvisoFallaCrecida();
    return r;
  }
  r.fila = Fila(n, v);
  return r;
}

std::optional<double> VariableNash(double T) {
  if (!(T > 1) || !Finito(T)) return std::nullopt;
  // T > 1 makes the ratio exceed 1, so the inner logarithm is positive. X falls as T grows: T = 2
  // gives about -0.521 and T = 100 about -2.360. For a huge T the ratio rounds to 1, the outer
  // logarithm is infinite and the next test refuses it.
  const double x = std::log10(std::log10(T / (T - 1)));
  if (!Finito(x)) return std::nullopt;
  return x;
}

ResultadoNash CalcularNash(std::span<const double> Q, double T) {
  ResultadoNash r;
  const int n = static_cast<int>(Q.size());
  const auto XT = VariableNash(T);
  // Three flows are the minimum because the half-width divides by n - 2.
  if (!XT || n < 3 || n > kCapacidadCrecida) {
    r.aviso = AvisoFallaCrecida();
    return r;
  }
  std::vector<double> q(Q.begin(), Q.end());
  // Rank 1 must be the largest flow, since the loop gives it the longest return period.
  std::sort(q.begin(), q.end(), std::greater<double>());
  std::vector<double> Tm(q.size()), X(q.size());
  double sQ = 0, sQ2 = 0, sX = 0, sX2 = 0, sQX = 0;
  for (int m = 1; m <= n; ++m) {
    const auto i = static_cast<std::size_t>(m - 1);
    // With nine flows the periods run from 10 down to 10/9. The last is (n + 1)/n, still above 1
    // as VariableNash requires.
    Tm[i] = static_cast<double>(n + 1) / m;
    const auto x = VariableNash(Tm[i]);
    if (!x) {
      r.aviso = AvisoFallaCrecida();
      return r;
    }
    X[i] = *x;
    sQ += q[i];
    sQ2 += q[i] * q[i];
    sX += X[i];
    sX2 += X[i] * X[i];
    sQX += q[i] * X[i];
  }
  const double Qm = sQ / n;
  const double Xm = sX / n;
  // n Σx² - (Σx)² and its kin, summed as deviations from the means: the same
  // quantities, without the cancellation of the raw sums (equal flows give
  // exactly 0, not rounding noise).
  double dxx = 0, dqq = 0, dxq = 0;
  for (std::size_t i = 0; i < q.size(); ++i) {
    dxx += (X[i] - Xm) * (X[i] - Xm);
    dqq += (q[i] - Qm) * (q[i] - Qm);
    dxq += (X[i] - Xm) * (q[i] - Qm);
  }
  const double Sxx = n * dxx;
  const double Sqq = n * dqq;
  const double Sxq = n * dxq;
  // X falls while T rises, so larger flows pair with smaller X and b comes out negative or 0.
  const double b = Sxq / Sxx;
  const double a = Qm - b * Xm;
  const double Qmax = a + b * *XT;
  // Size of the raw terms n ΣQ² that Sqq stands for; it sets the rounding tolerance for both
  // checks below.
  const double escala = n * sQ2;
  const auto sqq = NoNegativo(Sqq, escala);
  // This is n times the squared residuals of the line, so a perfect fit gives 0 and rounding may
  // push it slightly below. The Sxx test comes first because both this quotient and the half-width
  // divide by it.
  const auto resto = Sxx > 0 ? NoNegativo(Sqq - Sxq * Sxq / Sxx, escala) : std::nullopt;
  if (!sqq || !resto || !Finito(Qmax)) {
    r.aviso = AvisoFallaCrecida();
    return r;
  }
  const double nn = n;
  const double dX = *XT - Xm;
  // The first term is the uncertainty of the mean; the second grows with the distance between the
  // design X and the mean X, so extrapolating to a long T widens the interval.
  const double dQ = 2 * std::sqrt(*sqq / (nn * nn * (nn - 1)) + dX * dX * *resto / ((nn - 2) * Sxx));
  const std::array<double, 7> v{Qm, Xm, a, b, Qmax, dQ, Qmax + dQ};
  const std::array<double, 5> sumas{sQ, sX, sQX, sQ2, sX2};
  // The raw sums are tested as well because they are printed, even though the line itself is
  // fitted from the deviations.
  if (!std::all_of(v.begin(), v.end(), Finito) || !std::all_of(sumas.begin(), sumas.end(), Finito) ||
      !Finito(Qmax - dQ)) {
    r.aviso = AvisoFallaCrecida();
    return r;
  }
  r.sumas = {FormatoMascara(sQ, "##0.0#"), FormatoMascara(sX, "##0.0###"), FormatoMascara(sQX, "##0.0#"),
             FormatoMascara(sQ2, "##0.0#"), FormatoMascara(sX2, "##0.0#")};
  r.fila = Fila(n, v);
  r.tabla.reserve(q.size());
  // Rows follow the sorted order, so m is the rank of a flow and not its year.
  for (int m = 1; m <= n; ++m) {
    const auto i = static_cast<std::size_t>(m - 1);
    r.tabla.push_back({std::to_string(m), FormatoMascara(q[i], "#####0.0#"), Texto(Tm[i]), Texto(X[i]),
                       FormatoMascara(q[i] * X[i], "#####0.0#"), FormatoMascara(q[i] * q[i], "#####0.0#"),
                       Texto(X[i] * X[i])});
  }
  return r;
}

namespace {

// A label padded with blanks to its stored length, then further blanks.
std::string Etiqueta(const std::string& texto, int largo, int blancos) {
  // A label longer than its stored length gets only the extra blanks. "Qm:" with 20 and 25 gets 17
  // + 25 blanks, so its value starts after 45 characters.
  const int l = LongitudTexto(texto);
  return texto + std::string(static_cast<std::size_t>(std::max(largo - l, 0) + blancos), ' ');
}

struct LineaResultado {
  const char* etiqueta;
  int largo;
  int blancos;
};

std::string Cuerpo(const FilasTexto& datos, const FilaCrecida& fila, int regla,
                   std::span<const LineaResultado> lineas, const std::string& conclusion) {
  std::string s = "Serie de datos Q:\n\n";
  s += ReglaGuiones(40) + "\n";
  s += " Año\t\t Q\t\t\n";
  s += ReglaGuiones(40) + "\n";
  s += FilasDobleTab(datos);
  s += ReglaGuiones(40) + "\n\n";
  s += "Resultados de los cálculos:\n\n";
  s += ReglaGuiones(regla) + "\n";
  // Label c is paired with fila[c], so each label table must keep the column order of the result
  // row and hold no more than nine entries.
  for (std::size_t c = 0; c < lineas.size(); ++c)
    s += Etiqueta(lineas[c].etiqueta, lineas[c].largo, lineas[c].blancos) + fila[c] + "\n";
  s += "\n";
  // The conclusion has to end with its own line break, or the closing rule would run on from its
  // text.
  s += conclusion;
  s += ReglaGuiones(regla) + "\n";
  return s;
}

}  // namespace

std::string CuerpoReporteGumbel(const FilasTexto& datos, const FilaCrecida& fila, const std::string& textoT) {
  // Eight labels cover columns 0 to 7; the design flow in column 8 appears only in the conclusion.
  static constexpr LineaResultado kLineas[] = {
      {"Número de años disponibles: ", 28, 5}, {"Promedio Q:", 28, 13},
      {"Desviación estándar Q:", 28, 10},      {"Parámetro YN:", 28, 12},
      {"Parámetro SN:", 28, 12},               {"Q máximo:", 28, 13},
      {"Delta Q:", 28, 15},                    {"Intervalo variación Q:", 28, 10},
  };
  return Cuerpo(datos, fila, 130, kLineas,
                "El caudal de diseño por Gumbel, para un período de retorno de " + textoT + " años es: " +
                    fila[8] + " m3/s\n");
}

std::string CuerpoReporteNash(const FilasTexto& datos, const FilaCrecida& fila, const std::string& textoT) {
  // Same column positions as for Gumbel, but columns 2 to 4 hold Xm, a and b here.
  static constexpr LineaResultado kLineas[] = {
      {"Número de años disponibles: ", 28, 5}, {"Qm:", 20, 25}, {"Xm:", 9, 36},
      {"a:", 17, 28},                          {"b:", 17, 28},  {"Q máximo:", 28, 13},
      {"Delta Q:", 28, 15},                    {"Intervalo variación Q:", 28, 10},
  };
  return Cuerpo(datos, fila, 100, kLineas,
                "El caudal de diseño con el método estadístico propuesto por Nash,\n"
                "para un período de retorno de " +
                    textoT + " años es: " + fila[8] + " m3/s\n");
}

}  // namespace pluvi
