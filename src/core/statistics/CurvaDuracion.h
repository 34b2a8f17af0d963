#pragma once
// Flow-duration curve of a series of daily flows: the flows sorted from the
// largest down, each distinct flow with the percentage of the flows that are
// greater than or equal to it, and the flow over the mean flow.
#include <optional>
#include <span>
#include <vector>

namespace pluvi {

// Capacity of the flow series.
inline constexpr int kMaxCaudalesDuracion = 3000;

enum class FalloCurvaDuracion {
  Ninguno,
  SinDatos,     // no flow: the mean has no value
  Capacidad,    // more flows than kMaxCaudalesDuracion
  MediaNula,    // mean flow 0: no dimensionless flow
  NoFinito,     // a flow or the mean past the range of a double
};

struct CurvaDuracion {
  FalloCurvaDuracion fallo = FalloCurvaDuracion::Ninguno;
  int n = 0;
  double Qm = 0.0;
  // The whole series sorted descending: filled when the mean has a value,
  // also when it is 0 and the dimensionless flows then fail.
  std::vector<double> Qs;
  // Per distinct flow m = 1..M (index m - 1), largest first.
  std::vector<double> QC;  // the flow considered
  std::vector<double> QA;  // QC / Qm
  std::vector<double> P;   // percentage of the n flows >= QC

  bool Correcta() const { return fallo == FalloCurvaDuracion::Ninguno; }
  int M() const { return static_cast<int>(QC.size()); }
};

// The curve of the flows in entry order. The mean is summed in entry order;
// each run of equal sorted flows counts once, at its last position c, with
// P = (c / n) * 100.
CurvaDuracion CalcularCurvaDuracion(std::span<const double> caudales);

// Design flow for the probability P (percent) of being equalled or exceeded,
// by linear interpolation between the two tabulated points around P; P = 100
// gives the smallest flow. No value without a curve (M = 0), for P outside
// 0 < P <= 100, and for P below the probability of the largest flow (there is
// no point above it to interpolate from).
std::optional<double> CaudalDeProbabilidad(std::span<const double> QC, std::span<const double> P,
                                           double probabilidad);

}  // namespace pluvi
