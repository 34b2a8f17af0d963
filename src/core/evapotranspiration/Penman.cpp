/*
 * Computes one month's reference evapotranspiration by the modified Penman formula, keeping each
 * intermediate value that the screen and report show. CalcularPenman first parses the boxes, then
 * applies the limits the formulas need, and only then computes; the first failure ends the call
 * with a message and a focus target. The 22 results travel by position: valores, textos,
 * kCajasPenman and the indices in CuerpoReportePenman share one order and must change together.
 */
#include "core/evapotranspiration/Penman.h"

#include <cmath>
#include <limits>

#include "core/evapotranspiration/Radiacion.h"
#include "core/grid/TextoNumero.h"

namespace pluvi {

namespace {
// Half the last digit of N as its box shows it.
constexpr double kToleranciaInsolacion = 0.005;
}  // namespace

ResultadoPenman CalcularPenman(const EntradaPenman& e, int mesPrevio) {
  ResultadoPenman r;
  r.mes = mesPrevio;
  auto rechazo = [&r](const char* texto, const char* foco) {
    r.aviso = AvisoCaja(texto);
    r.foco = foco;
    return r;
  };
  const LatitudMes lm = LeerLatitudMes(e.latitud, e.hemisferio, e.mes, mesPrevio);
  if (lm.aviso) return rechazo(kMensajeLatitud, "txtLatitud");
  r.mes = lm.mes;

  struct Caja {
    const std::string* texto;
    const char* mensaje;
    const char* foco;
  };
  // The position in this table is also the index into v and the one the range checks below use to
  // pick message and focus, so a new or moved row means renumbering all of them.
  const Caja cajas[] = {
      {&e.altitud, "Ingresar un valor adecuado para la altitud", "txth"},
      {&e.T, "Ingresar un valor adecuado para la temperatura", "txtT"},
      {&e.HRmed, "Ingresar un valor adecuado para la humedad relativa media", "txtHRmed"},
      {&e.HRmax, "Ingresar un valor adecuado para la humedad relativa máxima", "txtHRmax"},
      {&e.Uz, "Ingresar un valor adecuado para la velocidad del viento", "txtUz"},
      {&e.z, "Ingresar un valor adecuado para la altura de medición del viento", "txtHz"},
      {&e.r, "Ingresar un valor adecuado para la relación de velocidades del viento Vd/Vn", "txtRVdVn"},
      {&e.n, "Ingresar un valor adecuado para el número de horas de insolación solar real", "txtnp"},
  };
  double v[8];
  // Every box is parsed before any range is tested, so unreadable sunshine hours are reported
  // ahead of an impossible altitude.
  for (int k = 0; k < 8; ++k) {
    const auto x = cajas[k].texto->empty() ? std::nullopt : LeerNumero(*cajas[k].texto);
    if (!x) return rechazo(cajas[k].mensaje, cajas[k].foco);
    v[k] = *x;
  }
  const double h = v[0], T0 = v[1], HRmed = v[2], HRmax = v[3], Uz = v[4], z = v[5], rv = v[6], n = v[7];

  // The formulas' own limits, each refused on the box at fault.
  const RadiacionCalculada rad = CalcularRadiacion(lm);
  // The two possible refusals are told apart by their text. Passing c_str() is fine because the
  // lambda copies it into r.foco while rad is still alive.
  if (rad.aviso) return rechazo(rad.aviso->texto == kMensajeMes ? kMensajeMes : kMensajeLatitud, rad.foco.c_str());
  // Above 293 / 0.0065, about 45077 m, the base of the pressure power below turns negative, and a
  // negative base with the exponent 5.296 gives NaN.
  if (!(h <= 293.0 / 0.0065)) return rechazo(cajas[0].mensaje, cajas[0].foco);
  // Below -237.3 ºC the vapour pressure has no meaning (the divisor vanishes).
  if (!(T0 > -237.3) || std::fabs(T0) > std::numeric_limits<float>::max())
    return rechazo(cajas[1].mensaje, cajas[1].foco);
  // A relative humidity lies between 0 and 100 %.
  if (!(HRmed >= 0 && HRmed <= 100)) return rechazo(cajas[2].mensaje, cajas[2].foco);
  if (!(HRmax >= 0 && HRmax <= 100)) return rechazo(cajas[3].mensaje, cajas[3].foco);
  // Calm air is accepted: with Uz = 0 the wind function fu falls to its minimum, 0.27.
  if (!(Uz >= 0)) return rechazo(cajas[4].mensaje, cajas[4].foco);
  // The height factor 4.87 / ln(67.8·z − 5.42) is a positive finite number
  // only above z = 6.42 / 67.8 m (ln > 0); below it the 2-m wind comes out
  // infinite or negative.
  const double arg = 67.8 * z - 5.42;
  if (!(arg > 1)) return rechazo(cajas[5].mensaje, cajas[5].foco);
  // Sunshine hours lie between 0 and the month's maximum N (a typed N as the
  // box shows it, to 0.01 h, is taken as N itself).
  if (!(n >= 0 && n <= rad.r.N + kToleranciaInsolacion)) return rechazo(cajas[7].mensaje, cajas[7].foco);

  // T, Ud and Rn are narrowed to single precision on purpose of the expressions below, which use
  // the rounded values; dropping a cast can shift the last digits. The range check on T0 keeps
  // this cast from overflowing.
  const double T = static_cast<float>(T0);
  const double N = rad.r.N, Ra = rad.r.Ra;
  double nN = n / N;
  // The tolerance above lets n slightly exceed N: with N = 11.996 a typed 12.00 passes and the
  // ratio would be 1.0003.
  if (nN > 1) nN = 1;
  double fz = 4.87 / std::log(arg);
  // The extra 0.01 applies strictly above 2 m. At z = 2 the factor is about 1.0002; at z = 10 it
  // is 0.748 + 0.01, about 0.758.
  if (z > 2) fz += 0.01;
  const double U2 = Uz * fz;
  // Converts km/h to m/s, so 18 km/h becomes 5. The regression for C takes this value, while the
  // wind function takes the daily run U24 in km.
  const double Ud = static_cast<float>(10 * U2 / 36);
  const double U24 = 24 * U2;
  // At 20 ºC this gives about 23.4 mbar, and a mean humidity of 60 % then puts ed at about 14.0
  // mbar.
  const double ea = 6.108 * std::exp(17.27 * T / (T + 237.3));
  const double ed = ea * HRmed / 100;
  const double delta = 4098 * ea / ((T + 237.3) * (T + 237.3));
  const double P = 101.3 * std::pow((293 - 0.0065 * h) / 293, 5.296);
  const double lambda = 2.501 - 0.002361 * T;
  const double gamma = 0.016286 * P / lambda;
  // Both terms are in mbar per degree, so w is a pure fraction. At sea level and 20 ºC, delta is
  // about 1.447 and gamma about 0.672, which gives w ≈ 0.68.
  const double w = delta / (delta + gamma);
  const double fu = 0.27 * (1 + U24 / 100);
  const double Rs = (0.25 + 0.5 * nN) * Ra;
  const double Rns = 0.75 * Rs;
  const double fT = (4.9 / 2.47) * 1e-9 * std::pow(T + 273.16, 4);
  const double fed = 0.34 - 0.044 * std::sqrt(ed);
  // With the ratio held to 0..1, this factor runs from 0.1 under full cloud to 1 under a clear
  // sky.
  const double fnN = 0.1 + 0.9 * nN;
  const double Rn1 = fT * fed * fnN;
  const double Rn = static_cast<float>(Rns - Rn1);
  const double C = 0.892 - 0.0781 * Ud + 0.00219 * Ud * Rs + 0.000402 * HRmax * Rs + 0.000196 * rv * Ud * HRmax +
                   1.98e-5 * rv * Ud * HRmax * Rs + 2.36e-6 * Ud * Ud * HRmax * Rs - 8.6e-6 * rv * rv * Ud * HRmax -
                   2.92e-8 * rv * Ud * Ud * HRmax * HRmax * Rs - 1.61e-5 * HRmax * Rs;
  // The adjustment factor's regression goes to 0 and below only for day
  // winds far beyond any measured: no ETo comes from there.
  if (std::isfinite(C) && !(C > 0)) {
    // Only a finite C reaches this refusal; a NaN or infinite one goes on to the loop below. The
    // message quotes U2, since that is the value out of reach, and the focus goes to the wind box.
    r.aviso = AvisoCaja(("El factor de ajuste C no resulta positivo con estos datos: la velocidad del viento a 2 m "
                         "(U2 = " + FormatoMascara(U2, "0.0#") + " km/hr) está fuera del alcance del método")
                            .c_str());
    r.foco = "txtUz";
    return r;
  }
  const double radiacion = w * Rn;
  const double adveccion = (1 - w) * fu * (ea - ed);
  const double ETo = C * (radiacion + adveccion);
  // The order is that of kCajasPenman: C sits at position 18 and ETo at 21, where the report
  // expects them.
  r.valores = {Ra, N, nN, fz, U2, ea, ed, ea - ed, w, 1 - w, fu,
               fT, fed, fnN, Rn1, Rs, Rns, Rn, C, radiacion, adveccion, ETo};
  for (std::size_t k = 0; k < r.valores.size(); ++k) {
    if (!std::isfinite(r.valores[k])) {
      // Clears the numbers, so a refused calculation leaves no partial values in this array.
      r.valores = {};
      return rechazo("Ingresar datos adecuadamente ", "");
    }
    r.textos[k] = FormatoMascara(r.valores[k], "0.0#");
  }
  return r;
}

// Echoes the input texts as typed and places the results by position: 0 to 17 are the partial
// results, 18 to 21 the final ones. A change of order in valores would print values under the
// wrong labels.
std::string CuerpoReportePenman(const EntradaPenman& e, const std::array<std::string, 22>& x) {
  std::string s = SeccionReporte("Datos: ");
  s += " Latitud: Lat = " + e.latitud + " " + e.hemisferio + "\n";
  s += " Altitud: h = " + e.altitud + " m.s.n.m.\n";
  s += " Mes de cálculo: Mes = " + e.mes + "\n";
  s += " Temperatura: Tmed = " + e.T + " ºC\n";
  s += " Humedad relativa media: HRmed = " + e.HRmed + " %\n";
  s += " Humedad relativa máxima: HRmáx = " + e.HRmax + " %\n";
  s += " Velocidad del viento: Uz = " + e.Uz + " km/hr\n";
  s += " Altura medición del viento hz = : " + e.z + " m\n";
  s += " Relación velocidad dia/velocidad noche: Ud/Un = " + e.r + "\n";
  s += " Horas de insolación real: n = " + e.n + " hr/día\n";
  s += "\n" + SeccionReporte(" Resultados parciales:");
  s += " Radiación extraterrestre: Ra = " + x[0] + " mm/día\n";
  s += " Duración máxima posible de horas de insolación : N = " + x[1] + " hr/día\n";
  s += " Insolación relativa: n/N = " + x[2] + "\n";
  s += " Coeficiente de correción por altura velocidad fz = " + x[3] + "\n";
  s += " Velocidad del viento medida a 2 m: U2 = " + x[4] + " km/hr\n";
  s += " Presión de vapor del agua a saturación: ea = " + x[5] + " mbar\n";
  s += " Presión de vapor del agua actual: ed = " + x[6] + " mbar\n";
  s += " Déficit presión de vapor: ea - ed = " + x[7] + " mbar\n";
  s += " Factor de ponderación para Penman: w = " + x[8] + "\n";
  s += " Valor de: 1 - w = " + x[9] + "\n";
  s += " Función del viento: fu = " + x[10] + "\n";
  s += " Función de la temperatura: ft = " + x[11] + "\n";
  s += " Función de la presión del vapor del agua: fed = " + x[12] + "\n";
  s += " Función de la relación entre hora de insolación reales y máxima: fu/N = " + x[13] + "\n";
  s += " Radiación neta de onda larga: Rn1 = " + x[14] + " mm/día\n";
  s += " Radiación de onda corta: Rs = " + x[15] + " mm/día\n";
  s += " Radiación neta de onda corta: Rns = " + x[16] + " mm/día\n";
  s += " Radiación neta total: Rn = " + x[17] + " mm/día\n";
  s += "\n" + SeccionReporte(" Resultados finales:");
  s += " Factor de ajuste para Penman: c = " + x[18] + "\n";
  s += " Témino de radiación: TerRadiación = " + x[19] + " mm/día\n";
  s += " Témino de advección: TerAdvección = " + x[20] + " mm/día\n";
  s += "\n Evapotranpiración de referencia: ETo = " + x[21] + " mm/día\n\n";
  return s;
}

}  // namespace pluvi
