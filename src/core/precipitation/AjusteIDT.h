#pragma once
// Intensity-duration-frequency equation Imáx = K·T^m·D^n fitted by least
// squares on natural logarithms, and what the intensity screens derive from
// a fitted equation: the intensity table for the standard durations and
// return periods, and the design intensity for one T and D. The maximum
// intensity screens and the maximum-flow screens share these.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pluvi {

struct EcuacionIDT {
  double K = 0;
  double m = 0;
  double n = 0;
};

struct AjusteIDT {
  EcuacionIDT ecuacion;
  std::vector<double> ajustadas;  // K·T^m·D^n of each trio
  double r2 = 0;                  // on the logarithms
  double r = 0;
  double se = 0;                  // on the intensities, N − 3 degrees of freedom
  std::string texto;              // "Imáx = K*T^(m) *D^(n)" through the mask
};

enum class FalloIDT {
  // The least-squares system has no single solution (for example every trio
  // shares one return period): the screen shows kTextoInfinitasSoluciones.
  InfinitasSoluciones,
  // A value that is 0, negative or not finite, fewer than four trios, or
  // arithmetic with no finite result: the screen's own failure message.
  Aritmetica,
};

struct ResultadoIDT {
  std::optional<AjusteIDT> ajuste;
  FalloIDT fallo = FalloIDT::Aritmetica;  // meaningful only without a fit
};

// Fits the N trios (T years, D min, Imáx mm/hr), all three spans of one
// length. Nothing is returned in part: a failure gives no coefficients.
ResultadoIDT AjustarEcuacionIDT(std::span<const double> T, std::span<const double> D,
                                std::span<const double> I, std::string_view mascara);

// K·T^m·D^n; nothing when it has no finite value.
std::optional<double> IntensidadIDT(const EcuacionIDT& e, double T, double D);

// Design intensity for a typed T and D through the mask "0.#0"; nothing
// when T or D is not above 0 or the intensity has no finite value.
std::optional<std::string> TextoIntensidadDiseno(const EcuacionIDT& e, double T, double D);

// ---- Intensity table: durations 10, 20, …, 120 min, return periods 5, 10,
// 20 and 50 years, the intensities already written through "0.#0".
inline constexpr int kFilasTablaIDT = 12;
inline constexpr std::array<int, 4> kPeriodosTablaIDT = {5, 10, 20, 50};
inline constexpr const char* kMascaraTablaIDT = "0.#0";

struct TablaIDT {
  std::array<int, kFilasTablaIDT> duraciones{};
  std::array<std::array<std::string, 4>, kFilasTablaIDT> textos;  // [fila][periodo]
};

// Nothing when an intensity has no finite value.
std::optional<TablaIDT> CalcularTablaIDT(const EcuacionIDT& e);

}  // namespace pluvi
