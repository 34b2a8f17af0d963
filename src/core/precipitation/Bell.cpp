/*
 * Expands a single rainfall into a grid of depths by return period and duration, converts the
 * depths to intensities and hands these to the shared least-squares fit. The one-hour rainfall can
 * be derived from a 24-hour value with the Dyck-Peschke formula, but CalcularBell takes it as an
 * argument and does not call that step or the sign check itself.
 */
#include "core/precipitation/Bell.h"

#include <cmath>

#include "core/grid/TextoNumero.h"
#include "core/precipitation/DyckPeschke.h"

namespace pluvi {

std::optional<std::string> TextoP6010(double P24_10) {
  // The factor is (60/1440)^0.25, about 0.4518, so 100 mm in 24 hours gives about 45.18 mm.
  const double v = CalcularPDyckPeschke(P24_10, 60);
  if (!std::isfinite(v)) return std::nullopt;
  return FormatoMascara(v, "0.###0");
}

std::optional<AvisoCalculo> RevisarP2410(double P24_10) {
  // Zero passes here; CalcularBell refuses it when it arrives as the one-hour rainfall.
  if (!(P24_10 < 0)) return std::nullopt;
  return AvisoCalculo{"La precipitación máxima en 24 horas no puede ser negativa (" + TextoNumero(P24_10) + " mm)",
                      "Mensaje de error", false};
}

double LluviaBell(double P60_10, double T, double D) {
  // At T = 10 and D = 60 the two brackets are about 1.0029 and 1.0035, so the formula returns
  // nearly P60_10 itself.
  return (0.54 * std::pow(D, 0.25) - 0.50) * (0.21 * std::log(T) + 0.52) * P60_10;
}

ResultadoBell CalcularBell(float P60_10) {
  ResultadoBell res;
  const double p = P60_10;
  if (!(p > 0) || !std::isfinite(p)) {
    res.aviso = AvisoDatosInadecuados();
    return res;
  }
  double I[7][6];
  for (std::size_t i = 0; i < kPeriodosBell.size(); ++i) {
    std::vector<std::string> fl{std::to_string(kPeriodosBell[i])};
    std::vector<std::string> fi{fl[0]};
    for (std::size_t k = 0; k < kDuracionesBell.size(); ++k) {
      const double D = kDuracionesBell[k];
      const double P = LluviaBell(p, kPeriodosBell[i], D);
      // Depth and hourly intensity coincide at 60 minutes; at 5 minutes the depth is multiplied by
      // 12.
      I[i][k] = kDuracionesBell[k] == 60 ? P : 60.0 * P / D;
      fl.push_back(FormatoMascara(P, kMascaraTablaIDT));
      fi.push_back(FormatoMascara(I[i][k], kMascaraTablaIDT));
    }
    res.lluvia.push_back(std::move(fl));
    res.intensidad.push_back(std::move(fi));
  }
  std::vector<double> T, D, Iv;
  for (std::size_t k = 0; k < kDuracionesBell.size(); ++k)
    for (std::size_t i = 0; i < kPeriodosBell.size(); ++i) {
      T.push_back(kPeriodosBell[i]);
      D.push_back(kDuracionesBell[k]);
      Iv.push_back(I[i][k]);
    }
  constexpr std::string_view kMascaraFit = "0.##00";
  auto fit = AjustarEcuacionIDT(T, D, Iv, kMascaraFit);
  if (!fit.ajuste) {
    // The tables are already filled at this point, so the result is reset before the refusal is
    // set.
    res = ResultadoBell{};
    res.aviso = AvisoFalloIDT(fit.fallo);
    return res;
  }
  res.ajuste = std::move(*fit.ajuste);
  res.filaEcuacion = FilaEcuacionIDT(res.ajuste, kMascaraFit);
  return res;
}

}  // namespace pluvi
