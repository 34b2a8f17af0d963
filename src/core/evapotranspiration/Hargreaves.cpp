/*
 * Turns the typed latitude, month, temperatures and crop coefficient into Ra, ETo and ETc for one
 * month, and builds the report text from them. CalcularHargreaves checks the inputs one at a time
 * and stops at the first refusal, which carries a message and the control to focus. The crop table
 * holds each Kc as text; the list items show that text, and the calculation parses the same text
 * into a number, so the two cannot differ. Latitude, month and radiation come from the helpers in
 * Radiacion.h. The report repeats texts handed to it and computes nothing.
 */
#include "core/evapotranspiration/Hargreaves.h"

#include <cmath>

#include "core/evapotranspiration/Radiacion.h"
#include "core/grid/TextoNumero.h"

namespace pluvi {

const std::vector<CultivoHargreaves>& TablaKcHargreaves() {
  static const std::vector<CultivoHargreaves> t{
      {"Alcachofa", {"0.95", "1.0", "0.95"}},
      {"Alfalfa", {"0.45", "1.2", "1.15"}},
      {"Algodón", {"0.40", "1.15", "0.50"}},
      {"Apio", {"0.30", "1.10", "1.0"}},
      {"Arroz", {"1.10", "1.20", "1.10"}},
      {"Avena", {"0.30", "1.10", "0.20"}},
      {"Banano", {"0.60", "1.10", "1.0"}},
      {"Berenjena", {"0.40", "1.0", "0.85"}},
      {"Calabaza", {"0.30", "0.95", "0.75"}},
      {"Caña de azúcar", {"0.50", "1.15", "0.55"}},
      {"Cártamo", {"0.40", "1.10", "0.25"}},
      {"Cebada", {"0.30", "1.05", "0.20"}},
      {"Cebolla", {"0.50", "1.0", "0.90"}},
      {"Cereales pequeños", {"0.40", "1.20", "0.35"}},
      {"Chile verde, pimiento", {"0.40", "1.10", "0.85"}},
      {"Cítricos", {"0.65", "0.70", "0.65"}},
      {"Espárrago", {"0.30", "0.95", "0.25"}},
      {"Espinaca", {"0.30", "1.0", "0.95"}},
      {"Frijoles", {"0.40", "1.05", "0.85"}},
      {"Frutales, hoja caduca", {"0.50", "1.10", "0.80"}},
      {"Frutales, hoja verde", {"0.80", "1.15", "1.05"}},
      {"Girasol", {"0.40", "1.10", "0.45"}},
      {"Guisantes", {"0.45", "1.10", "1.0"}},
      {"Kiwi", {"0.30", "1.05", "1.05"}},
      {"Lechuga", {"0.30", "1.0", "0.45"}},
      {"Legumbres", {"0.40", "1.15", "0.30"}},
      {"Lentejas", {"0.30", "1.15", "0.30"}},
      {"Linaza", {"0.40", "1.05", "0.25"}},
      {"Maíz", {"0.45", "1.10", "1.0"}},
      {"Maní", {"0.50", "0.95", "0.55"}},
      {"Melones", {"0.40", "1.05", "0.80"}},
      {"Mijo", {"0.35", "1.05", "0.30"}},
      {"Olivos", {"0.60", "0.80", "0.80"}},
      {"Papas", {"0.50", "1.15", "0.75"}},
      {"Pepino", {"0.40", "0.95", "0.75"}},
      {"Pistacho", {"0.10", "1.05", "0.35"}},
      {"Rábano", {"0.30", "0.85", "0.80"}},
      {"Remolacha", {"0.40", "1.10", "0.30"}},
      {"Repollo", {"0.50", "1.10", "0.85"}},
      {"Sandía", {"0.40", "1.05", "0.70"}},
      {"Sorgo", {"0.40", "1.15", "0.50"}},
      {"Soya", {"0.40", "1.05", "0.50"}},
      {"Tabaco", {"0.40", "1.10", "0.80"}},
      {"Tomate", {"0.50", "1.15", "0.80"}},
      {"Trigo", {"0.40", "1.15", "0.30"}},
      {"Uvas de mesa", {"0.45", "0.80", "0.45"}},
      {"Zanahoria", {"0.45", "1.05", "0.75"}},
  };
  return t;
}

// Joins name and stage text, so position 1 with Fin gives "Alfalfa (1.15)". A position past the
// table gives an empty string.
std::string ItemKcHargreaves(std::size_t i, EtapaCultivo etapa) {
  const auto& t = TablaKcHargreaves();
  if (i >= t.size()) return {};
  std::string s = std::string(t[i].nombre) + " (" + t[i].kc[static_cast<std::size_t>(etapa)] + ")";
  // This one item ends in a space, "Trigo (0.40) ", so code that compares item texts has to
  // include it.
  if (std::string_view(t[i].nombre) == "Trigo") s += " ";
  return s;
}

// A position past the table yields 0, which would turn ETc into 0 without a message;
// CalcularHargreaves therefore checks the position before it calls this.
float KcHargreaves(std::size_t i, EtapaCultivo etapa) {
  const auto& t = TablaKcHargreaves();
  if (i >= t.size()) return 0;
  return static_cast<float>(ValorCelda(t[i].kc[static_cast<std::size_t>(etapa)]));
}

const char* ListaEtapa(EtapaCultivo etapa) {
  switch (etapa) {
    case EtapaCultivo::Inicio: return "cobKcIni";
    case EtapaCultivo::Mediano: return "cobKcMed";
    // Fin leaves the switch and takes the final return, which also serves a value outside the
    // three stages.
    case EtapaCultivo::Fin: break;
  }
  return "cobKcFin";
}

ResultadoHargreaves CalcularHargreaves(const EntradaHargreaves& e, int mesPrevio) {
  ResultadoHargreaves r;
  r.mes = mesPrevio;
  // Works on r by reference and returns a copy, so a refusal also carries whatever was already
  // set, the month in force above all.
  auto rechazo = [&r](AvisoCalculo a, std::string foco) {
    r.aviso = std::move(a);
    r.foco = std::move(foco);
    return r;
  };
  const LatitudMes lm = LeerLatitudMes(e.latitud, e.hemisferio, e.mes, mesPrevio);
  if (lm.aviso) return rechazo(*lm.aviso, lm.foco);
  // Stored before the remaining checks, so a refusal over a temperature or Kc still reports the
  // newly chosen month.
  r.mes = lm.mes;
  const auto tmin = e.tmin.empty() ? std::nullopt : LeerNumero(e.tmin);
  if (!tmin) return rechazo(AvisoCaja("Ingresar un valor adecuado para la temperatura mínima"), "txtTmin");
  const auto tmax = e.tmax.empty() ? std::nullopt : LeerNumero(e.tmax);
  if (!tmax) return rechazo(AvisoCaja("Ingresar un valor adecuado para la temperatura máxima"), "txtTmax");
  // Equal temperatures are refused too, and the negated form also catches a NaN. Past this point
  // the square root below has a positive argument.
  if (!(*tmin < *tmax))
    return rechazo(AvisoCaja("El valor de la temperatura máxima debe ser mayor que el de la temperatura mínima"),
                   "txtTmax");
  float kc = 0;
  if (e.kcEstimado) {
    // The negative test comes first because -1 cast to size_t would become a huge position.
    if (e.cultivo < 0 || static_cast<std::size_t>(e.cultivo) >= TablaKcHargreaves().size())
      return rechazo({"Ingresar dato de Kc del cultivo", "Error", false}, ListaEtapa(e.etapa));
    kc = KcHargreaves(static_cast<std::size_t>(e.cultivo), e.etapa);
  } else {
    const auto v = e.kc.empty() ? std::nullopt : LeerNumero(e.kc);
    // The bound lies just under the largest float, so the narrowing on the next line cannot
    // overflow.
    if (!v || std::fabs(*v) > 3.4e38) return rechazo(AvisoCaja("Ingresar un valor adecuado del coeficiente kc"), "txtKcTabla");
    kc = static_cast<float>(*v);
  }
  // A missing month is refused only here, after the temperatures and Kc, so their messages come
  // first.
  const RadiacionCalculada rad = CalcularRadiacion(lm);
  if (rad.aviso) return rechazo(*rad.aviso, rad.foco);
  const double Tm = (*tmin + *tmax) / 2;
  r.Ra = rad.r.Ra;
  // With Tmin 10, Tmax 26 and Ra 15, Tm is 18 and the root is 4, so ETo = 0.0023 · 15 · 4 · 35.8 ≈
  // 4.94; a Kc of 1.15 then gives ETc ≈ 5.68.
  r.ETo = 0.0023 * r.Ra * std::sqrt(*tmax - *tmin) * (Tm + 17.8);
  r.ETc = r.ETo * kc;
  // Very large typed temperatures can overflow the products. No single box is to blame, so the
  // focus name stays empty.
  if (!std::isfinite(r.ETo) || !std::isfinite(r.ETc)) return rechazo(AvisoCaja("Ingresar datos adecuadamente "), "");
  r.textoRa = FormatoMascara(r.Ra, "0.0#");
  r.textoETo = FormatoMascara(r.ETo, "0.0#");
  r.textoETc = FormatoMascara(r.ETc, "0.0#");
  return r;
}

std::string CuerpoReporteHargreaves(const EntradaHargreaves& e, const std::string& textoKc, const std::string& Ra,
                                    const std::string& ETo, const std::string& ETc) {
  std::string s = SeccionReporte("Datos: ");
  s += " Latitud: Lat = " + e.latitud + " " + e.hemisferio + "\n";
  s += " Mes de cálculo: Mes = " + e.mes + "\n";
  s += " Temperatura mínima: Tmin = " + e.tmin + " ºC\n";
  s += " Temperatura máxima: Tmax = " + e.tmax + " ºC\n";
  s += " Coeficiente del cultivo: Kc = " + textoKc + "\n";
  s += "\n" + SeccionReporte(" Resultados:");
  s += " Radiación extraterrestre: Ra = " + Ra + " mm/día\n";
  s += " Evapotranspiración de referencia: ETo = " + ETo + " mm/día\n";
  s += " Evapotranspiración del cultivo: ETc = " + ETc + " mm/día\n\n";
  return s;
}

}  // namespace pluvi
