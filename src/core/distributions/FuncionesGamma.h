#pragma once
// Gamma function, regularised lower incomplete gamma function and its inverse,
// as the gamma, three-parameter gamma and log-Pearson screens use them.
// Every routine returns nullopt instead of a value outside its domain, when an
// intermediate value is not finite, or when it does not converge.
#include <optional>

namespace pluvi {

// Γ(X) by Stirling's series at X + 10, brought back by ten divisions.
// Fails for X <= -10, for 0 and negative whole numbers, and where Γ(X + 10)
// leaves the double range (X above about 161.6).
std::optional<double> gammacompleta(double X);

// ln Γ(X) for X > 0 by the same series; finite far beyond the range of
// gammacompleta (used where only ratios of gamma functions are needed).
std::optional<double> LnGammaCompleta(double X);

// P(gamma, yg): regularised lower incomplete gamma function, `tgammac` being
// Γ(gamma) from gammacompleta. Fails for gamma <= 0, yg <= 0, or a tgammac
// that is not a positive finite number.
std::optional<double> gammaacumulada(double gamma, double yg, double tgammac);

// y with P(A, y) = p. The fixed-point iteration (|p − P| < 0.00005, at most
// 1200 steps) gives the answer where it lies within 1 % of the probability of
// the smaller tail; elsewhere the quantile is solved to full precision. Fails
// for A <= 0, p outside (0, 1), or a quantile that cannot be computed.
std::optional<double> Gammainversa(double A, double p);
// The same with the upper-tail probability q = 1 − p given exactly, so that a
// return period of 10⁶ years keeps its digits.
std::optional<double> GammainversaCola(double A, double p, double q);

// P(a, y) and Q(a, y) = 1 − P(a, y), each to full double precision without
// cancellation; nothing outside a > 0, y >= 0.
std::optional<double> GammaInferiorExacta(double a, double y);
std::optional<double> GammaSuperiorExacta(double a, double y);

// A shape with its Γ computed once, for the evaluation of many P(γ, y).
// Shapes whose Γ leaves the double range are evaluated in logarithms.
class FuncionGamma {
 public:
  static std::optional<FuncionGamma> Crear(double forma);
  double Forma() const { return forma_; }
  // P(γ, y); nullopt for y <= 0 or a failed evaluation.
  std::optional<double> Acumulada(double y) const;
  // Q(γ, y) = 1 − P(γ, y), without cancellation.
  std::optional<double> Excedencia(double y) const;
  // y with P(γ, y) = p, as Gammainversa and GammainversaCola.
  std::optional<double> Inversa(double p) const;
  std::optional<double> InversaCola(double p, double q) const;

 private:
  std::optional<double> Iteracion(double p) const;
  double forma_ = 0;
  std::optional<double> gamma_;  // Γ(forma) when it is a finite double
  double lnGamma_ = 0;
};

}  // namespace pluvi
