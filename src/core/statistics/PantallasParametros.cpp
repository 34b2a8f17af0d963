/*
 * Turns a series of numbers into the text that the parameter and frequency screens show, and joins
 * such text into report bodies. Each of the three calculations checks the series, sorts a copy,
 * calls the shared statistics and formats the results only once they are known to have values. A
 * caller has to look at aviso first, because the other fields keep their defaults when it is set.
 * The report functions do no statistics: they receive cells as text and lay them out through the
 * small helpers placed before them.
 */
#include "core/statistics/PantallasParametros.h"

#include <cmath>

#include "core/grid/TextoNumero.h"
#include "core/shell/ConvencionReporte.h"
#include "core/statistics/Estadistica.h"

namespace pluvi {

namespace {

// The order is shared with the `valores` tables of both parameter calculations, which are paired
// with these names by index, so a change here has to be made there as well. The trailing blanks
// bring the names to one width, since the reports write them as they stand.
const char* const kNombres[6] = {
    "Media:                      ", "Varianza:                   ",
    "Desviación Estándar:        ", "Coeficiente Variación:      ",
    "Coeficiente de Sesgo:       ", "Coeficiente de Curtosis:    ",
};

AvisoCalculo Error(const char* texto) { return {texto, "Error", true}; }

// The general notice, used when a statistic or the class table has no value and none of the
// specific causes applies.
AvisoCalculo DatosInadecuados() {
  return {"Ingresar datos adecuadamente ", "Mensaje de error", false};
}

// False for NaN as well as for either infinity.
bool TodosFinitos(std::initializer_list<double> v) {
  for (double x : v)
    if (!std::isfinite(x)) return false;
  return true;
}

}  // namespace

// ------------------------------------------------------------ ungrouped

ResultadoParamEsta CalcularParamEsta(std::span<const double> x) {
  ResultadoParamEsta r;
  const std::size_t n = x.size();
  if (n <= 1) {
    r.aviso = Error("Para el cálculo de los parámetros se requieren por lo menos dos datos");
    return r;
  }
  // Four is the least that gives every statistic a value: the sample kurtosis divides by n - 3,
  // and l4 needs four values. One value or none has already had its own message, so this one is
  // for two or three.
  if (n < 4) {
    r.aviso = Error("Para el cálculo de los parámetros se requieren por lo menos cuatro datos");
    return r;
  }
  const Momentos m = MomentosMuestrales(x);
  // The ordinary moments take the series in entry order, because the mean is summed in that order.
  // The linear moments weight each value by its rank and need it ascending, hence the sorted copy.
  std::vector<double> orden(x.begin(), x.end());
  OrdenarSerie(orden);
  const MomentosL l = MomentosLineales(orden);
  // Equal values and a zero mean are tested before Completa(), which would fail for both: equal
  // values leave the skewness empty, and a zero mean leaves the coefficient of variation empty.
  // Tested later, they would get only the general notice.
  if (m.todosIguales) {
    r.aviso = Error("Para el cálculo de los parámetros se requieren datos que no sean todos iguales");
    return r;
  }
  if (m.media && *m.media == 0) {
    r.aviso = Error("Para el cálculo de los parámetros se requiere una media distinta de cero");
    return r;
  }
  if (!m.Completa() || !l.Completa()) {
    r.aviso = DatosInadecuados();
    return r;
  }
  const auto& s = m.muestral;
  const auto& p = m.poblacional;
  const std::string media = FormatoMascara(*m.media, "0.##00");
  // Columns are sample, population and linear moments. Every optional read here has a value
  // because Completa() held for both sets. The linear column sets the nearest counterpart beside
  // each statistic: l2 squared by the variance, l2 by the deviation, then the ratios t, t3 and t4.
  const std::array<std::array<std::string, 3>, 6> valores = {{
      {media, media, FormatoMascara(*l.l1, "0.0000")},
      {FormatoMascara(*s.varianza, "0.0###"), FormatoMascara(*p.varianza, "0.0###"),
       FormatoMascara(*l.l2Cuadrado, "0.0###")},
      {FormatoMascara(*s.desviacion, "0.##00"), FormatoMascara(*p.desviacion, "0.##00"),
       FormatoMascara(*l.l2, "0.0000")},
      {FormatoMascara(*s.coefVariacion, "0.##00"), FormatoMascara(*p.coefVariacion, "0.##00"),
       FormatoMascara(*l.t, "0.0000")},
      {FormatoMascara(*s.asimetria, "0.##00"), FormatoMascara(*p.asimetria, "0.##00"),
       FormatoMascara(*l.t3, "0.0000")},
      {FormatoMascara(*s.curtosis, "0.##00"), FormatoMascara(*p.curtosis, "0.##00"),
       FormatoMascara(*l.t4, "0.0000")},
  }};
  for (int i = 0; i < 6; ++i) {
    r.filas[i][0] = kNombres[i];
    // Column 0 holds the name, so the values move one column to the right.
    for (int c = 0; c < 3; ++c) r.filas[i][c + 1] = valores[i][c];
  }
  // l3 and l4 appear only here; the grid shows them just as the ratios t3 and t4.
  r.coeficientes = {FormatoMascara(*l.l1, "0.0000"), FormatoMascara(*l.l2, "0.0000"),
                    FormatoMascara(*l.l3, "0.0000"), FormatoMascara(*l.l4, "0.0000")};
  return r;
}

// ------------------------------------------------------------ grouped

ResultadoParEstAgru CalcularParEstAgru(std::span<const double> x) {
  ResultadoParEstAgru r;
  const std::size_t n = x.size();
  if (n < 2) {
    r.aviso = Error("Para el cálculo de los parámetros se requieren por lo menos dos datos");
    return r;
  }
  std::vector<double> orden(x.begin(), x.end());
  OrdenarSerie(orden);
  // In a sorted series equal ends mean that all the values are equal. This comes before the test
  // for four values, so three equal values are reported as equal and not as too few.
  if (orden.front() == orden.back()) {
    r.aviso = Error("Para el cálculo de los parámetros se requieren datos que no sean todos iguales");
    return r;
  }
  if (n < 4) {
    r.aviso = Error("Para el cálculo de los parámetros se requieren por lo menos cuatro datos");
    return r;
  }
  const auto clases = ClasesFrecuencia(orden);
  if (!clases) {
    r.aviso = DatosInadecuados();
    return r;
  }
  // The statistics come from the class marks, not from the values themselves. For 10, 12, 14, 16
  // there are 3 classes of width 3 starting at 8.5, with marks 10, 13, 16 and frequencies 1, 2, 1.
  // The mean is 52 / 4 = 13 and the sample variance 18 / 3 = 6, where the ungrouped values give 20
  // / 3 = 6.67.
  const Momentos g = MomentosMuestralesAgrupados(clases->MCL, clases->Fab, static_cast<int>(n));
  // This is the mean of the grouped data, which can differ from the mean of the series, so it can
  // only be tested once the classes exist.
  if (g.media && *g.media == 0) {
    r.aviso = Error("Para el cálculo de los parámetros se requiere una media distinta de cero");
    return r;
  }
  if (!g.media || !g.muestral.Completa()) {
    r.aviso = DatosInadecuados();
    return r;
  }
  r.NC = clases->NC;
  for (int k = 0; k < clases->NC; ++k) {
    r.clases.push_back({FormatoMascara(clases->LCI[k], "0.0#"), FormatoMascara(clases->MCL[k], "0.0#"),
                        FormatoMascara(clases->LCS[k], "0.0#"),
                        FormatoMascara(clases->Fab[k], "##0")});
  }
  const auto& s = g.muestral;
  const std::array<std::string, 6> valores = {
      FormatoMascara(*g.media, "0.0000"),          FormatoMascara(*s.varianza, "0.0###"),
      FormatoMascara(*s.desviacion, "0.0###"),     FormatoMascara(*s.coefVariacion, "0.0000"),
      FormatoMascara(*s.asimetria, "0.0000"),      FormatoMascara(*s.curtosis, "0.0000"),
  };
  for (int i = 0; i < 6; ++i) r.filas[i] = {kNombres[i], valores[i]};
  return r;
}

// ------------------------------------------------------------ frequency distribution

ResultadoDistriFre CalcularDistriFre(std::span<const double> x) {
  ResultadoDistriFre r;
  const std::size_t n = x.size();
  if (n < 2) {
    r.aviso = Error(
        "Para el cálculo de la distribución de frecuencia se requieren por lo menos dos datos");
    return r;
  }
  std::vector<double> orden(x.begin(), x.end());
  OrdenarSerie(orden);
  if (orden.front() == orden.back()) {
    r.aviso = Error(
        "Para el cálculo de la distribución de frecuencia se requieren datos que no sean todos "
        "iguales");
    return r;
  }
  const auto c = ClasesFrecuencia(orden);
  // The density below divides by the width, so a width of 0 is turned away here. Two or three
  // values are enough for this calculation, since it needs no skewness or kurtosis.
  if (!c || c->D == 0) {
    r.aviso = DatosInadecuados();
    return r;
  }
  r.NC = c->NC;
  r.D = c->D;
  r.LCI = c->LCI;
  r.MCL = c->MCL;
  r.LCS = c->LCS;
  r.Fab = c->Fab;
  r.Fr.resize(r.NC);
  r.fd.resize(r.NC);
  r.Fa.resize(r.NC);
  double acumulada = 0;
  for (int k = 0; k < r.NC; ++k) {
    // For 10, 12, 14, 16 (width 3, frequencies 1, 2, 1), Fr is 25, 50, 25, fd is 8.33, 16.67, 8.33
    // and Fa is 25, 75, 100. The density is percent per unit of the variable, so the bars together
    // cover an area of 100.
    r.Fr[k] = (static_cast<double>(r.Fab[k]) / static_cast<double>(n)) * 100;
    r.fd[k] = r.Fr[k] / std::fabs(r.D);
    acumulada += r.Fr[k];
    r.Fa[k] = acumulada;
    if (!TodosFinitos({r.Fr[k], r.fd[k], r.Fa[k]})) {
      // By now r already holds the class columns, so a fresh result is returned that carries
      // nothing but the notice.
      ResultadoDistriFre falla;
      falla.aviso = DatosInadecuados();
      return falla;
    }
  }
  // The rows are written in a second pass, after every class has proved finite.
  for (int k = 0; k < r.NC; ++k) {
    r.filas.push_back({FormatoMascara(r.LCI[k], "0.0#"), FormatoMascara(r.MCL[k], "0.0#"),
                       FormatoMascara(r.LCS[k], "0.0#"), FormatoMascara(r.Fab[k], "##0"),
                       FormatoMascara(r.Fr[k], "0.###0"), FormatoMascara(r.fd[k], "0.###0"),
                       FormatoMascara(r.Fa[k], "0.#0")});
  }
  return r;
}

std::vector<PuntoGrafico> PuntosDistriFre(const std::vector<double>& marcas,
                                          const std::vector<double>& valores) {
  std::vector<PuntoGrafico> p{{0, 0}};
  // Marks or values beyond the shorter vector are left out. Empty vectors leave just the origin.
  const std::size_t nc = std::min(marcas.size(), valores.size());
  for (std::size_t k = 0; k < nc; ++k) p.push_back({marcas[k], valores[k]});
  return p;
}

// ------------------------------------------------------------ sorted view

std::vector<std::array<std::string, 2>> FilasOrdenadas(std::span<const double> ordenada) {
  std::vector<std::array<std::string, 2>> f;
  f.reserve(ordenada.size());
  // Rows keep the order received, with labels counted from 1; nothing is sorted here.
  long long i = 0;
  for (double v : ordenada) f.push_back({TextoEtiqueta(++i), FormatoMascara(v, kMascaraCelda)});
  return f;
}

// ------------------------------------------------------------ reports

namespace {

std::string Regla(int n) { return ReglaGuiones(n) + "\n"; }

// A missing row or cell reads as empty text, so a short table still yields its tabs and columns in
// the report instead of an access out of range.
std::string Celda(const FilasTexto& filas, std::size_t r, std::size_t c) {
  if (r >= filas.size() || c >= filas[r].size()) return {};
  return filas[r][c];
}

// "Serie de datos ..." block: title, rule, " N°" " X" headings, rule, rows.
std::string Serie(const char* titulo, const FilasTexto& filas) {
  // The block ends after its last row without a closing rule; each report adds its own.
  std::string s = std::string(titulo) + "\n\n" + Regla(45) + " N°\t\t X\t\t\n" + Regla(45);
  for (std::size_t r = 0; r < filas.size(); ++r)
    s += Celda(filas, r, 0) + "\t\t" + Celda(filas, r, 1) + "\t\t\n";
  return s;
}

// Rows of cells centred in `ancho`, every cell of the first row with one
// more blank in front.
std::string TablaCentrada(const FilasTexto& filas, std::size_t columnas, int ancho) {
  std::string s;
  for (std::size_t r = 0; r < filas.size(); ++r) {
    for (std::size_t c = 0; c < columnas; ++c)
      s += (r == 0 ? " " : "") + CentrarTexto(Celda(filas, r, c), ancho);
    s += "\n";
  }
  return s;
}

// Parameter rows: the name, a tab, then each value centred in 25 with five
// more blanks in front of the values of the first row (the mean).
std::string FilasParametros(const FilasTexto& filas, std::size_t columnas) {
  std::string s;
  // Six rows are always written, one per name in kNombres, with blanks where the table is shorter.
  // `columnas` counts the name column too, so 4 writes three values and 2 writes one.
  for (std::size_t r = 0; r < 6; ++r) {
    s += Celda(filas, r, 0) + "\t";
    for (std::size_t c = 1; c < columnas; ++c)
      s += (r == 0 ? "     " : "") + CentrarTexto(Celda(filas, r, c), 25);
    s += "\n";
  }
  return s;
}

}  // namespace

std::string CuerpoReporteParamEsta(const FilasTexto& datos, const FilasTexto& parametros,
                                   const std::array<std::string, 4>& coeficientes,
                                   const FilasTexto& ordenados) {
  // Here, as in the other two reports, the data come first in entry order and the sorted series
  // closes the body.
  std::string s = Serie("Serie de datos X:", datos) + Regla(45) + "\n";
  s += "Parámetros Estadísticos:\n\n" + Regla(145);
  s += "     Parámetros       \t                   Muestrales \t Poblacionales  \t    Momentos Lineales  \n";
  s += Regla(145) + FilasParametros(parametros, 4) + Regla(145) + "\n";
  s += "Coeficientes Lineales:\n\n";
  for (int i = 0; i < 4; ++i) s += "L" + std::to_string(i + 1) + " = " + coeficientes[i] + "\n";
  s += "\n";
  s += Serie("Serie de datos ordenados:", ordenados) + Regla(45) + "\n";
  return s;
}

std::string CuerpoReporteParEstAgru(const FilasTexto& datos, const FilasTexto& clases,
                                    const FilasTexto& parametros, const FilasTexto& ordenados) {
  std::string s = Serie("Serie de datos X:", datos) + Regla(45) + "\n";
  s += "Frecuencias absolutas:\n\n" + Regla(90);
  s += "         LCI      \t         MCL      \t         LCS      \t         Fab      \n";
  // The class rows given are all written, with four cells each; cells past the fourth are ignored.
  s += Regla(90) + TablaCentrada(clases, 4, 20) + Regla(90) + "\n";
  s += "Parámetros Estadísticos:\n\n" + Regla(90);
  s += "     Parámetros       \t               Valores \t\n";
  s += Regla(90) + FilasParametros(parametros, 2) + Regla(90) + "\n";
  s += Serie("Serie de datos ordenados:", ordenados) + Regla(45) + "\n";
  return s;
}

std::string CuerpoReporteDistriFre(const FilasTexto& datos, const FilasTexto& clases,
                                   const FilasTexto& ordenados) {
  std::string s = Serie("Serie de datos X:", datos) + Regla(45) + "\n\n\n";
  s += "Distribución de Frecuencias:\n\n" + Regla(153);
  s += "        LCI  \t        MCL  \t        LCS     FreAbsoluta    FreRelativa    "
       "FunDensidad    FunAcumulada \n";
  s += Regla(153) + TablaCentrada(clases, 7, 18) + Regla(153) + "\n";
  // The closing rule has no line end, whereas the other two bodies finish with a blank line after
  // theirs.
  s += Serie("Serie de datos ordenados:", ordenados) + std::string(45, '-');
  return s;
}

}  // namespace pluvi
