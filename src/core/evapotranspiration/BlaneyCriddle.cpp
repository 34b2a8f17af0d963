/*
 * Computes monthly evapotranspiration from temperature, daylight percentage and climate classes,
 * then lays the results out as report text. CalcularBlaneyCriddle takes the classes either from
 * list selections or from typed measurements, looks up a pair of coefficients in a table and
 * applies a linear formula and the crop factor month by month. Input is checked before the monthly
 * loop, and the first failure ends the calculation with a notice and the control to focus. The
 * report function only assembles texts it is given and calculates nothing.
 */
#include "core/evapotranspiration/BlaneyCriddle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/grid/TextoNumero.h"
#include "core/shell/ConvencionReporte.h"

namespace pluvi {
namespace {

using C = ClaseClimatica;

// [insolation][humidity][wind]
constexpr ParAB kAB[3][3][3] = {
    {{{-2.00f, 1.15f}, {-1.80f, 1.28f}, {-1.60f, 1.40f}},
     {{-2.00f, 1.05f}, {-1.85f, 1.15f}, {-1.70f, 1.25f}},
     {{-1.45f, 0.80f}, {-1.55f, 0.88f}, {-1.65f, 0.98f}}},
    {{{-2.30f, 1.35f}, {-2.05f, 1.55f}, {-1.80f, 1.73f}},
     {{-2.20f, 1.20f}, {-2.15f, 1.38f}, {-2.10f, 1.52f}},
     {{-1.80f, 0.97f}, {-1.75f, 1.06f}, {-1.70f, 1.16f}}},
    {{{-2.60f, 1.55f}, {-2.30f, 1.12f}, {-2.00f, 2.03f}},
     {{-2.40f, 1.37f}, {-2.50f, 1.61f}, {-2.55f, 1.82f}},
     {{-2.15f, 1.14f}, {-1.95f, 1.22f}, {-1.70f, 1.31f}}},
};

AvisoCalculo Error(const char* texto) { return {texto, "Error", false}; }
AvisoCalculo MensajeError(const char* texto) { return {texto, kTituloError, false}; }

std::string S(float v, const char* mascara) { return FormatoMascara(v, mascara, Precision::Simple); }
std::string Regla(int n) { return ReglaGuiones(n) + "\n"; }

// The sign is tested before the cast, because a negative index would otherwise become a huge
// unsigned number.
bool ValidoLista(int i, std::size_t n) { return i >= 0 && static_cast<std::size_t>(i) < n; }

}  // namespace

// The class values serve directly as table indices, without a range check, so they must stay 0 to
// 2 in the order the table is written.
ParAB CoeficientesAB(C i, C h, C v) {
  return kAB[static_cast<int>(i)][static_cast<int>(h)][static_cast<int>(v)];
}

// In these three functions both limits belong to the middle class: a humidity of 20 or of 50 is
// Media.
ClaseClimatica ClaseHumedad(double x) { return x < 20 ? C::Baja : (x <= 50 ? C::Media : C::Alta); }
ClaseClimatica ClaseViento(double x) { return x < 7.2 ? C::Baja : (x <= 18 ? C::Media : C::Alta); }
ClaseClimatica ClaseInsolacion(double x) { return x < 0.6 ? C::Baja : (x <= 0.8 ? C::Media : C::Alta); }

// The input refers to these items by position, so reordering them changes what an index selects.
// The last two entries share one class and therefore give the same result.
const std::vector<ItemClase>& ItemsInsolacion() {
  static const std::vector<ItemClase> v{{"Despejado (0.85-0.95)", C::Alta},
                                        {"Nublado parcial (0.65-0.85)", C::Media},
                                        {"Nublado (0.30-0.60)", C::Baja},
                                        {"Cubierto (0.15-0.25)", C::Baja}};
  return v;
}
const std::vector<ItemClase>& ItemsHumedad() {
  static const std::vector<ItemClase> v{{"Baja (< 20)", C::Baja}, {"Media (20-50)", C::Media}, {"Alta (>50)", C::Alta}};
  return v;
}
const std::vector<ItemClase>& ItemsViento() {
  static const std::vector<ItemClase> v{
      {"Débil (< 7.2)", C::Baja}, {"Moderado (7.2-18)", C::Media}, {"Fuerte ( >18)", C::Alta}};
  return v;
}

// Each factor appears in the label and as a number. Only the number enters the calculation, so the
// two must be changed together.
const std::vector<CultivoKc>& CultivosBlaneyCriddle() {
  static const std::vector<CultivoKc> v{
      {"Alfalfa (0.85)", 0.85},          {"Algodón (0.70)", 0.70},
      {"Arroz (1.10)", 1.10},            {"Banano (0.90)", 0.90},
      {"Cacao (0.75)", 0.75},            {"Café (0.75)", 0.75},
      {"Caña de azúcar (0.85)", 0.85},   {"Cereales menores (0.80)", 0.80},
      {"Frijoles (0.85)", 0.85},         {"Frutales, cítricos (0.60)", 0.60},
      {"Maiz (0.75)", 0.75},             {"Papa (0.70)", 0.70},
      {"Pastos (0.75)", 0.75},           {"Remolacha azucarera (0.70)", 0.70},
      {"Sorgo (0.70)", 0.70},            {"Tabaco (0.70)", 0.70},
      {"Tomate (0.70)", 0.70},           {"Vegetales pequeños (0.60)", 0.60},
      {"Viñas (0.55)", 0.55}};
  return v;
}

ResultadoBlaneyCriddle CalcularBlaneyCriddle(const DatosMensuales& d, const ValoresMes& p, const ValoresMes& N,
                                             const EntradaBlaneyCriddle& e) {
  ResultadoBlaneyCriddle r;
  // Returns a copy of the result holding only the notice and the focus, since the rows are not
  // filled until every month has succeeded.
  auto rechazo = [&r](AvisoCalculo a, const char* foco) {
    r.aviso = std::move(a);
    r.foco = foco;
    return r;
  };
  ClaseClimatica ci = C::Baja, ch = C::Baja, cv = C::Baja;
  double n = 0;
  if (e.climaEstimado) {
    if (!ValidoLista(e.insolacion, ItemsInsolacion().size()))
      return rechazo(Error("Ingresar dato de insolación"), "cobInsolacion");
    if (!ValidoLista(e.humedad, ItemsHumedad().size()))
      return rechazo(Error("Ingresar dato de humedad relativa"), "cobHumedad");
    if (!ValidoLista(e.viento, ItemsViento().size()))
      return rechazo(Error("Ingresar dato de velocidad de viento"), "cobViento");
    ci = ItemsInsolacion()[static_cast<std::size_t>(e.insolacion)].clase;
    ch = ItemsHumedad()[static_cast<std::size_t>(e.humedad)].clase;
    cv = ItemsViento()[static_cast<std::size_t>(e.viento)].clase;
  } else {
    // Empty fields are looked for before unreadable ones are reported: with an unreadable n and an
    // empty humidity, the humidity field is named first.
    if (e.n.empty())
      return rechazo(MensajeError("Ingresar valor adecuado del número de horas de insolación real (n)"), "txtcn");
    const auto vn = LeerNumero(e.n);
    if (e.rhmin.empty())
      return rechazo(MensajeError("Ingresar valor adecuado de la humedad relativa mínima"), "txtchrmin");
    const auto vh = LeerNumero(e.rhmin);
    if (e.velocidad.empty())
      return rechazo(MensajeError("Ingresar valor adecuado de la velocidad del viento"), "txtcv");
    const auto vv = LeerNumero(e.velocidad);
    if (!vn) return rechazo(MensajeError("Ingresar valor adecuado del número de horas de insolación real (n)"), "txtcn");
    if (!vh) return rechazo(MensajeError("Ingresar valor adecuado de la humedad relativa mínima"), "txtchrmin");
    if (!vv) return rechazo(MensajeError("Ingresar valor adecuado de la velocidad del viento"), "txtcv");
    // Values no site has: sunshine beyond the longest day of the year at this
    // latitude, a humidity outside 0..100 %, a negative wind.
    float nMaximo = 0;
    for (int m = 0; m < kMeses; ++m) nMaximo = std::max(nMaximo, N[m]);
    // The margin admits an n equal to the maximum rounded to two decimals, such as 12.35 for
    // 12.346. The negated form also refuses NaN.
    if (!(*vn >= 0 && *vn <= nMaximo + 0.005))
      return rechazo(MensajeError("Ingresar valor adecuado del número de horas de insolación real (n)"), "txtcn");
    if (!(*vh >= 0 && *vh <= 100))
      return rechazo(MensajeError("Ingresar valor adecuado de la humedad relativa mínima"), "txtchrmin");
    if (!(*vv >= 0)) return rechazo(MensajeError("Ingresar valor adecuado de la velocidad del viento"), "txtcv");
    n = *vn;
    // The sunshine class is not set here because it depends on each month's N and is found inside
    // the loop.
    ch = ClaseHumedad(*vh);
    cv = ClaseViento(*vv);
  }
  double kc = 0;
  if (e.kcDeLista) {
    if (!ValidoLista(e.cultivo, CultivosBlaneyCriddle().size()))
      return rechazo(Error("Ingresar dato de Kc del cultivo"), "cobKc");
    kc = CultivosBlaneyCriddle()[static_cast<std::size_t>(e.cultivo)].kc;
  } else {
    const auto v = e.kc.empty() ? std::nullopt : LeerNumero(e.kc);
    if (!v) return rechazo(MensajeError("Ingresar dato de Kc del cultivo adecuado"), "txtKcTabla");
    kc = *v;
  }

  // Results wait in local arrays, so a failure in a late month leaves no partial table.
  std::array<float, 12> eto{}, diaria{}, mensual{};
  for (int m = 0; m < kMeses; ++m) {
    // With t = 20 and p = 0.27, f is about 4.68. Three Media classes give a = −2.15 and b = 1.38,
    // so x is about 4.31; a factor of 0.75 makes y about 3.23, and a 31-day month gives about
    // 100.1.
    const double f = static_cast<double>(p[m]) * (0.46 * d.t[m] + 8.13);
    ParAB ab;
    if (e.climaEstimado) {
      ab = CoeficientesAB(ci, ch, cv);
    } else {
      // n/N of a month without a maximum sunshine is undefined.
      if (!(N[m] > 0)) return rechazo(MensajeError(kFallaCalculo), "");
      // The same n can change class during the year: 8 hours is 0.67 of a 12-hour maximum, Media,
      // but 0.57 of a 14-hour one, Baja.
      ab = CoeficientesAB(ClaseInsolacion(n / N[m]), ch, cv);
    }
    const double x = static_cast<double>(ab.b) * f + ab.a;
    // Each stage is rounded to single precision before the next uses it, so the daily and monthly
    // figures follow from the stored values. Dropping the inner casts could change the last
    // printed digit.
    const double y = static_cast<double>(static_cast<float>(x)) * kc;
    const double z = static_cast<double>(static_cast<float>(y)) * kDiasMes[m];
    constexpr double kMax = std::numeric_limits<float>::max();
    // Testing z for finiteness covers x and y, whose NaN or infinity carries through the products.
    // The size limits are needed as well, because a finite double may not fit in a float.
    if (!std::isfinite(z) || std::fabs(x) > kMax || std::fabs(y) > kMax || std::fabs(z) > kMax)
      return rechazo(MensajeError(kFallaCalculo), "");
    eto[m] = static_cast<float>(x);
    diaria[m] = static_cast<float>(y);
    mensual[m] = static_cast<float>(z);
  }
  for (int m = 0; m < kMeses; ++m) {
    r.filas[m] = {d.etiquetas[m], S(d.t[m], "0.0#"), S(p[m], "0.0#"), S(eto[m], "0.0##"), S(diaria[m], "0.0##"),
                  S(mensual[m], "0.0#")};
    // The daily values are also returned as numbers, free of the rounding applied to the text
    // rows.
    r.diaria[m] = diaria[m];
  }
  return r;
}

std::string CuerpoReporteBlaneyCriddle(const FilasTexto& datos, const TextosReporteBlaneyCriddle& t,
                                       const FilasTexto& resultados) {
  std::string s = "Serie de datos de temperaturas mensuales\n\n" + Regla(40);
  s += " Mes\t       Temperatura\t\n" + Regla(40);
  // A row with missing cells prints empty text, so short rows are not read past their end.
  for (const auto& f : datos) s += (f.size() > 0 ? f[0] : "") + "\t\t" + (f.size() > 1 ? f[1] : "") + "\t\t\n";
  s += Regla(40) + "\n Datos climatológicos:\n" + Regla(40);
  s += " Latitud: " + t.latitud + "º " + t.hemisferio + "\n\n";
  s += t.tituloClima + "\n";
  // The estimated climate is reported as a ratio n/N, the measured one as hours, so the same text
  // field needs a different label and unit.
  if (t.climaEstimado) {
    s += " Insolación relativa (n/N): " + t.insolacion + "\n";
  } else {
    s += " Número de horas de insolación real (n): " + t.insolacion + " horas\n";
  }
  s += " Humedad relativa mínima: " + t.humedad + " %\n";
  s += " Velocidad del viento: " + t.viento + " Km/hr\n";
  s += "\n" + t.tituloKc + "\n Kc: " + t.kc + "\n";
  s += "\n" + Regla(145);
  s += "Resultado del cálculo de la evapotranspiración potencial, método de Blaney-Criddle:\n\n" + Regla(145);
  for (const char* c : {"Mes  ", "  Temperatura   ", "           P(%)   ", "       ETo diaria (mm)   ",
                        "   ETr diaria (mm)   ", "   ETr mensual (mm)   "})
    s += c;
  s += "\n" + Regla(145);
  for (const auto& f : resultados) {
    // Six cells are written for each row to match the six headings; missing ones become empty and
    // extra ones are left out.
    for (std::size_t c = 0; c < 6; ++c) s += (c < f.size() ? f[c] : std::string()) + "\t\t";
    s += "\n";
  }
  s += Regla(145);
  return s;
}

}  // namespace pluvi
