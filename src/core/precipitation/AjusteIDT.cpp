/*
 * Fits a power law by turning it into the linear form ln I = ln K + m·ln T + n·ln D, solving for
 * the three coefficients and undoing the logarithm on K. The fitted points, the design intensity
 * and the table are then evaluated through IntensidadIDT, so they share one formula and one test
 * for usable results.
 */
#include "core/precipitation/AjusteIDT.h"

#include <cmath>

#include "core/grid/TextoNumero.h"
#include "core/regression/ResolverSistema.h"

namespace pluvi {

ResultadoIDT AjustarEcuacionIDT(std::span<const double> T, std::span<const double> D,
                                std::span<const double> I, std::string_view mascara) {
  ResultadoIDT res;
  const std::size_t N = T.size();
  // These early returns leave fallo at its initial value, Aritmetica; a system without a solution
  // is the one case that changes it.
  if (D.size() != N || I.size() != N || N < 4) return res;

  std::vector<std::vector<double>> z(2, std::vector<double>(N));
  std::vector<double> y(N);
  for (std::size_t i = 0; i < N; ++i) {
    for (double v : {T[i], D[i], I[i]})
      if (!(v > 0) || !std::isfinite(v)) return res;
    z[0][i] = std::log(T[i]);
    z[1][i] = std::log(D[i]);
    y[i] = std::log(I[i]);
  }

  const auto sol = ResolverSistema(z, y);
  if (!sol) {
    res.fallo = FalloIDT::InfinitasSoluciones;
    return res;
  }
  if (!sol->r2) return res;

  AjusteIDT a;
  a.ecuacion = {std::exp(sol->c[0]), sol->c[1], sol->c[2]};
  // The exponential of a finite logarithm can still overflow to infinity or underflow to 0.
  if (!std::isfinite(a.ecuacion.K) || a.ecuacion.K <= 0) return res;
  a.ajustadas.resize(N);
  for (std::size_t i = 0; i < N; ++i) {
    const auto v = IntensidadIDT(a.ecuacion, T[i], D[i]);
    if (!v) return res;
    a.ajustadas[i] = *v;
  }
  // The 3 stands for the fitted coefficients K, m and n. This error compares intensities, whereas
  // r and r2 come from the logarithmic system.
  const auto se = ErrorEstandarEstimacion(I, a.ajustadas, 3);
  if (!se) return res;
  a.r2 = *sol->r2;
  a.r = *sol->r;
  a.se = *se;
  a.texto = "Imáx = " + FormatoMascara(a.ecuacion.K, mascara) + "*T^(" +
            FormatoMascara(a.ecuacion.m, mascara) + ") *D^(" +
            FormatoMascara(a.ecuacion.n, mascara) + ")";
  res.ajuste = std::move(a);
  return res;
}

std::optional<double> IntensidadIDT(const EcuacionIDT& e, double T, double D) {
  if (!(T > 0) || !(D > 0)) return std::nullopt;
  const double v = e.K * std::pow(T, e.m) * std::pow(D, e.n);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<std::string> TextoIntensidadDiseno(const EcuacionIDT& e, double T, double D) {
  const auto v = IntensidadIDT(e, T, D);
  if (!v) return std::nullopt;
  return FormatoMascara(*v, kMascaraTablaIDT);
}

std::optional<TablaIDT> CalcularTablaIDT(const EcuacionIDT& e) {
  TablaIDT t;
  for (int i = 0; i < kFilasTablaIDT; ++i) {
    t.duraciones[i] = 10 * (i + 1);
    for (std::size_t s = 0; s < kPeriodosTablaIDT.size(); ++s) {
      const auto v = IntensidadIDT(e, kPeriodosTablaIDT[s], t.duraciones[i]);
      // One unusable intensity discards the whole table.
      if (!v) return std::nullopt;
      t.textos[i][s] = FormatoMascara(*v, kMascaraTablaIDT);
    }
  }
  return t;
}

}  // namespace pluvi
