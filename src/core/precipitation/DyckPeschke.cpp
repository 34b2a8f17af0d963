/*
 * Scales each year's 24-hour rainfall down to six durations, converts the depths to intensities,
 * ranks every duration separately and fits the intensity equation to the ranked values.
 * AnalizarDyckPeschke does the numeric work for whichever durations it is given;
 * CalcularDyckPeschkeImax adds the size limits, the fit and the texts. The notice and equation-row
 * helpers keep the wording and cell order the same for other callers.
 */
#include "core/precipitation/DyckPeschke.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/grid/TextoNumero.h"
#include "core/regression/ResolverSistema.h"

namespace pluvi {

// A duration of 90 minutes is 1/16 of a day, whose fourth root is 1/2, so it gives half of P24;
// 1440 minutes gives P24 itself.
double CalcularPDyckPeschke(double P24, double D) { return P24 * std::pow(D / 1440.0, 0.25); }

std::optional<AnalisisDyckPeschke> AnalizarDyckPeschke(std::span<const double> P24,
                                                       const DuracionesDyckPeschke& duraciones) {
  const std::size_t Y = P24.size();
  AnalisisDyckPeschke a;
  a.lluvia.resize(Y);
  a.intensidad.resize(Y);
  for (std::size_t i = 0; i < Y; ++i) {
    // One unusable year refuses the whole series, since dropping it would change the ranks and
    // return periods of the others.
    if (!(P24[i] > 0) || !std::isfinite(P24[i])) return std::nullopt;
    for (std::size_t k = 0; k < duraciones.size(); ++k) {
      const double D = duraciones[k];
      const double p = CalcularPDyckPeschke(P24[i], D);
      a.lluvia[i][k] = p;
      // At 60 minutes the depth already is the hourly intensity, so it is copied without further
      // arithmetic; 30 minutes doubles it.
      a.intensidad[i][k] = duraciones[k] == 60 ? p : 60.0 * p / D;
      if (!std::isfinite(a.intensidad[i][k])) return std::nullopt;
    }
  }
  // The copy supplies the shape and every column is then overwritten. A row of ordenadas is a
  // rank, not a year, so it must not be matched with the same row of lluvia.
  a.ordenadas = a.intensidad;
  for (std::size_t k = 0; k < duraciones.size(); ++k) {
    std::vector<double> col(Y);
    for (std::size_t i = 0; i < Y; ++i) col[i] = a.intensidad[i][k];
    // The sort needs values that compare consistently, which holds because NaN was refused above.
    std::sort(col.begin(), col.end(), std::greater<>());
    for (std::size_t i = 0; i < Y; ++i) a.ordenadas[i][k] = col[i];
  }
  a.periodos.resize(Y);
  // Rank 1, the largest intensity, gets the longest period: four years give 5, 2.5, 1.67 and 1.25.
  // The added 1 in the divisor turns the zero-based index into a rank.
  for (std::size_t r = 0; r < Y; ++r)
    a.periodos[r] = static_cast<double>(Y + 1) / static_cast<double>(r + 1);
  // The three arrays grow together, so one index names the same trio in each, as the fit requires.
  for (std::size_t k = 0; k < duraciones.size(); ++k)
    for (std::size_t r = 0; r < Y; ++r) {
      a.T.push_back(a.periodos[r]);
      a.D.push_back(duraciones[k]);
      a.I.push_back(a.ordenadas[r][k]);
    }
  return a;
}

AvisoCalculo AvisoDatosInadecuados() { return {kTextoDatosInadecuados, "Mensaje de error", false}; }

AvisoCalculo AvisoInfinitasSoluciones() { return {kTextoInfinitasSoluciones, "Pluvinora", true}; }

AvisoCalculo AvisoFalloIDT(FalloIDT fallo) {
  return fallo == FalloIDT::InfinitasSoluciones ? AvisoInfinitasSoluciones()
                                                : AvisoDatosInadecuados();
}

std::array<std::string, 4> FilaEcuacionIDT(const AjusteIDT& a, std::string_view mascara) {
  return {a.texto, FormatoMascara(a.r, mascara), FormatoMascara(a.r2, mascara),
          FormatoMascara(a.se, mascara)};
}

ResultadoDyckPeschke CalcularDyckPeschkeImax(std::span<const double> P24) {
  ResultadoDyckPeschke res;
  const std::size_t Y = P24.size();
  // An empty grid has nothing to fit.
  if (Y == 0) {
    res.aviso = AvisoDatosInadecuados();
    return res;
  }
  // One year gives six trios of one return period: no meaningful fit.
  if (Y < 2) {
    res.aviso = AvisoInfinitasSoluciones();
    return res;
  }
  // The limit is tested before the analysis, so an oversized series costs no calculation.
  if (Y > static_cast<std::size_t>(kMaxAniosDyckPeschke)) {
    res.aviso = AvisoCapacidad(kMaxAniosDyckPeschke);
    return res;
  }
  const auto a = AnalizarDyckPeschke(P24, kDuracionesDyckPeschke);
  if (!a) {
    res.aviso = AvisoDatosInadecuados();
    return res;
  }
  constexpr std::string_view kMascaraFit = "0.##00";
  auto fit = AjustarEcuacionIDT(a->T, a->D, a->I, kMascaraFit);
  if (!fit.ajuste) {
    res.aviso = AvisoFalloIDT(fit.fallo);
    return res;
  }
  constexpr std::string_view kMascara = kMascaraTablaIDT;
  // Rows are built once the fit has succeeded, so the refusals above return empty tables without
  // clearing anything.
  for (std::size_t i = 0; i < Y; ++i) {
    // The three tables differ in their first cell: the year's 24-hour rainfall, the year's number
    // and the return period of the rank. The fo row therefore describes a rank even though i also
    // counts years.
    std::vector<std::string> fl{TextoNumero(P24[i])};
    std::vector<std::string> fi{TextoEtiqueta(static_cast<long long>(i + 1))};
    std::vector<std::string> fo{FormatoMascara(a->periodos[i], kMascara)};
    for (std::size_t k = 0; k < 6; ++k) {
      fl.push_back(FormatoMascara(a->lluvia[i][k], kMascara));
      fi.push_back(FormatoMascara(a->intensidad[i][k], kMascara));
      fo.push_back(FormatoMascara(a->ordenadas[i][k], kMascara));
    }
    res.lluvia.push_back(std::move(fl));
    res.intensidad.push_back(std::move(fi));
    res.ordenada.push_back(std::move(fo));
  }
  res.ajuste = std::move(*fit.ajuste);
  res.filaEcuacion = FilaEcuacionIDT(res.ajuste, kMascaraFit);
  return res;
}

}  // namespace pluvi
