/*
 * Turns twelve monthly temperatures into potential evapotranspiration by Thornthwaite's method,
 * sets it against rainfall, and formats both results for the screens and reports. The grid rows
 * are first read into a DatosMensuales, whose state must be Bien before any formula runs.
 * ETPThornthwaite then does the arithmetic for both calculations, which turn its numbers into
 * display text. A failure at any stage comes back as an aviso, so callers must test that before
 * using the other result fields. The report builders calculate nothing and only lay out texts they
 * are handed.
 */
#include "core/evapotranspiration/Thornthwaite.h"

#include <cmath>
#include <limits>

#include "core/grid/TextoNumero.h"
#include "core/shell/ConvencionReporte.h"

namespace pluvi {
namespace {

// Largest magnitude a float holds. Doubles are compared with it before being narrowed, because
// converting a larger one is undefined behaviour.
constexpr float kMaxSimple = std::numeric_limits<float>::max();

// The first three characters (code points) of a label, padded with blanks.
std::string TresCaracteres(const std::string& s) {
  // Counts UTF-8 characters, not bytes: the lead byte gives the sequence length, so "Día" is kept
  // whole although it takes four bytes.
  std::string r;
  int cuenta = 0;
  for (std::size_t i = 0; i < s.size() && cuenta < 3;) {
    std::size_t largo = 1;
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0xF0) largo = 4;
    else if (c >= 0xE0) largo = 3;
    else if (c >= 0xC0) largo = 2;
    // substr stops at the end of the text, so a sequence cut short there cannot read past it.
    r += s.substr(i, largo);
    i += largo;
    ++cuenta;
  }
  r.append(static_cast<std::size_t>(3 - cuenta), ' ');
  return r;
}

std::string M(double v, const char* mascara, Precision p = Precision::Doble) {
  return FormatoMascara(v, mascara, p);
}
std::string S(float v, const char* mascara) { return FormatoMascara(v, mascara, Precision::Simple); }

bool Finitos(const ValoresMes& v) {
  for (float x : v)
    if (!std::isfinite(x)) return false;
  return true;
}

AvisoCalculo Falla() { return {kFallaCalculo, kTituloError, false}; }

std::string Regla(int n) { return ReglaGuiones(n) + "\n"; }

}  // namespace

DatosMensuales LeerDatosMensuales(const FilasTexto& filas, bool conPrecipitacion) {
  DatosMensuales d;
  d.n = static_cast<int>(filas.size());
  // Too few rows return before anything is read, leaving the labels empty and the values at zero.
  if (d.n < kMeses) {
    d.estado = DatosMensuales::Estado::Pocos;
    return d;
  }
  for (int r = 0; r < kMeses; ++r) {
    const auto& fila = filas[static_cast<std::size_t>(r)];
    // A row with fewer cells than expected yields empty text instead of an out-of-bounds access.
    auto celda = [&](std::size_t c) { return c < fila.size() ? fila[c] : std::string(); };
    d.etiquetas[static_cast<std::size_t>(r)] = TresCaracteres(celda(0));
    const auto t = LeerNumero(celda(1));
    if (!t || std::fabs(*t) > kMaxSimple) {
      d.estado = DatosMensuales::Estado::FueraDeRango;
      return d;
    }
    d.t[static_cast<std::size_t>(r)] = static_cast<float>(*t);
    if (conPrecipitacion) {
      const auto p = LeerNumero(celda(2));
      if (!p) {
        d.estado = DatosMensuales::Estado::FueraDeRango;
        return d;
      }
      d.p[static_cast<std::size_t>(r)] = *p;
    }
  }
  // With 13 or more rows the first twelve have been read, yet the state is not Bien, so both
  // calculations refuse the data.
  d.estado = d.n > kMeses ? DatosMensuales::Estado::Exceso : DatosMensuales::Estado::Bien;
  return d;
}

std::optional<Thornthwaite> ETPThornthwaite(const ValoresMes& t, const ValoresMes& f) {
  if (!Finitos(t) || !Finitos(f)) return std::nullopt;
  Thornthwaite r;
  for (int m = 0; m < kMeses; ++m) {
    // The power 1.514 of a negative temperature is undefined.
    if (t[m] < 0) return std::nullopt;
    r.i[m] = std::pow(static_cast<double>(t[m]) / 5.0, 1.514);
    r.I += r.i[m];
  }
  if (!(r.I > 0) || !std::isfinite(r.I)) return std::nullopt;
  const double I = r.I;
  r.a = 0.6751 * std::pow(10.0, -6) * I * I * I - 0.771 * std::pow(10.0, -4) * I * I + 0.01792 * I + 0.49239;
  for (int m = 0; m < kMeses; ++m) {
    const float x = static_cast<float>(10.0 * t[m]);
    const double eto = 16.0 * std::pow(static_cast<double>(x) / I, r.a);
    // Tested while still a double, before the narrowing on the next line.
    if (!std::isfinite(eto) || eto > kMaxSimple) return std::nullopt;
    r.ETo[m] = static_cast<float>(eto);
    r.ETr[m] = f[m] * r.ETo[m];
    if (!std::isfinite(r.ETr[m])) return std::nullopt;
  }
  if (!std::isfinite(r.a)) return std::nullopt;
  return r;
}

// Data in any state but Bien and a failed formula end in the same general message, with the texts
// left empty.
ResultadoThornthwaite CalcularThornthwaite(const DatosMensuales& d, const ValoresMes& f) {
  ResultadoThornthwaite r;
  const auto e = d.Bien() ? ETPThornthwaite(d.t, f) : std::nullopt;
  if (!e) {
    r.aviso = Falla();
    return r;
  }
  r.I = M(e->I, "0.0###");
  r.a = M(e->a, "0.0####");
  for (int m = 0; m < kMeses; ++m) {
    // Daily mean over the month's own length: 73.9 mm gives about 2.38 in January (31 days) but
    // 2.64 in February (28).
    const float diaria = e->ETr[m] / static_cast<float>(kDiasMes[m]);
    r.diaria[m] = diaria;
    r.filas[m] = {d.etiquetas[m],      S(d.t[m], "0.0#"),      M(e->i[m], "0.0##"), S(e->ETo[m], "0.0##"),
                  S(f[m], "0.0#"),     S(e->ETr[m], "0.0##"),  S(diaria, "0.0#")};
  }
  return r;
}

std::string NombreMesCompleto(int mes) {
  static const char* nombres[12] = {"Enero", "Febrero", "Marzo",     "Abril",   "Mayo",      "Junio",
                                    "Julio", "Agosto",  "Setiembre", "Octubre", "Noviembre", "Diciembre"};
  // Month 0 is how the balance says that no month has a surplus, and it becomes "Ninguno" here.
  return mes >= 1 && mes <= 12 ? nombres[mes - 1] : "Ninguno";
}

ResultadoBalance CalcularBalance(const DatosMensuales& d, const ValoresMes& f) {
  ResultadoBalance r;
  // Rainfall is never negative: refused naming its month.
  if (d.Bien())
    for (int m = 0; m < kMeses; ++m)
      if (d.p[m] < 0) {
        r.aviso = AvisoCalculo{"La precipitación de " + NombreMesCompleto(m + 1) + " no puede ser negativa (" +
                                   TextoNumero(d.p[m]) + " mm)",
                               kTituloError, false};
        // Months count from 0 in the loop but data rows from 1, so a negative January points at
        // row 1.
        r.filaFoco = m + 1;
        return r;
      }
  const auto e = d.Bien() ? ETPThornthwaite(d.t, f) : std::nullopt;
  if (!e) {
    r.aviso = Falla();
    return r;
  }
  std::array<float, 12> dif{};
  for (int m = 0; m < kMeses; ++m) {
    // Rainfall is compared with the adjusted ETr, not with ETo. The subtraction is done in double
    // and range-checked before it is stored as a float.
    const double x = d.p[m] - static_cast<double>(e->ETr[m]);
    if (!std::isfinite(x) || std::fabs(x) > kMaxSimple) {
      r.aviso = Falla();
      return r;
    }
    dif[m] = static_cast<float>(x);
    // Zero doubles as "not found yet", so only the first strictly positive month is kept:
    // differences of -5, 0 and 3 select March.
    if (r.numeroMes == 0 && dif[m] > 0) r.numeroMes = m + 1;
  }
  r.mesInicio = NombreMesCompleto(r.numeroMes);
  r.a = M(e->a, "0.0####");
  r.I = M(e->I, "0.0#");
  const char* titulos[7] = {"T (ºC)", "i", "ETosc(mm)", "facCorrec", "ETo (mm)", "P (mm)", "P-e (mm)"};
  for (int f0 = 0; f0 < 7; ++f0) r.filas[f0][0] = titulos[f0];
  for (int m = 0; m < kMeses; ++m) {
    // Column 0 holds the row title, which shifts the months to columns 1 to 12.
    const std::size_t c = static_cast<std::size_t>(m) + 1;
    r.filas[0][c] = S(d.t[m], "0.0#");
    r.filas[1][c] = M(e->i[m], "0.0##");
    r.filas[2][c] = S(e->ETo[m], "0.0##");
    r.filas[3][c] = S(f[m], "0.0#");
    r.filas[4][c] = S(e->ETr[m], "0.0##");
    r.filas[5][c] = M(d.p[m], "0.0#");
    r.filas[6][c] = S(dif[m], "0.0#");
    // The graph's ETo is the adjusted value, the same one shown in the "ETo (mm)" row; the
    // unadjusted one appears only under "ETosc(mm)".
    r.ETo[m] = e->ETr[m];
    r.P[m] = d.p[m];
  }
  return r;
}

std::string CuerpoReporteThornthwaite(const FilasTexto& datos, const std::string& I, const std::string& a,
                                      const FilasTexto& resultados) {
  std::string s = "Serie de datos de temperaturas mensuales\n\n";
  s += Regla(40) + " Mes\t       Temperatura\t\n" + Regla(40);
  for (const auto& f : datos) {
    // The column count is fixed: missing cells print as empty text and extra ones are dropped, so
    // the tabs stay in step.
    for (std::size_t c = 0; c < 2; ++c) s += (c < f.size() ? f[c] : std::string()) + "\t\t";
    s += "\n";
  }
  s += Regla(40) + "\n";
  s += "Resultado del cálculo de la evapotranspiración potencial, método de Thornthwaite:\n\n";
  s += " Indice térmico anual (I) = " + I + "\n";
  s += " Exponente (a) = " + a + "\n";
  s += Regla(155);
  for (const char* t : {"Mes  ", "          Temperatura   ", "          Indice   ", "          ETo   ",
                        "          Factor f ", "          ETr mensual   ", "    ETr diaria (mm) "})
    s += t;
  s += "\n";
  s += Regla(155);
  for (const auto& f : resultados) {
    for (std::size_t c = 0; c < 7; ++c) s += (c < f.size() ? f[c] : std::string()) + "\t\t";
    s += "\n";
  }
  s += Regla(155);
  return s;
}

std::string CuerpoReporteBalance(const FilasTexto& datos, const std::string& a, const std::string& I,
                                 const FilasTexto& resultados) {
  std::string s = "Serie de datos de temperaturas y precipitaciones mensuales\n\n";
  s += Regla(65) + " Mes\t       Temperatura\tPrecipitación\t\n" + Regla(65);
  for (const auto& f : datos) {
    for (std::size_t c = 0; c < 3; ++c) s += (c < f.size() ? f[c] : std::string()) + "\t\t";
    s += "\n";
  }
  s += Regla(65) + "\n";
  s += "Resultado del cálculo del balance hídrico, método de Thornthwaite:\n\n\n";
  s += " Exponente (a) = " + a + "\n";
  s += " Indice de calor anual (I) = " + I + "\n";
  s += Regla(165);
  s += std::string(13, ' ');
  for (const char* mes : {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Set", "Oct", "Nov", "Dic"})
    s += std::string(7, ' ') + mes;
  s += "\n" + Regla(165);
  for (std::size_t r = 0; r < resultados.size(); ++r) {
    const auto& f = resultados[r];
    for (std::size_t c = 0; c < 13; ++c) {
      s += (c < f.size() ? f[c] : std::string()) + "\t";
      // The first two rows, temperature and heat index, take a second tab after their title, so
      // this layout depends on the order of the result rows.
      if (c == 0 && r < 2) s += "\t";
    }
    s += "\n";
  }
  s += Regla(165);
  return s;
}

}  // namespace pluvi
