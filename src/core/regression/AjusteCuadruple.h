#pragma once
// Least squares in quadruple precision (GCC's __float128, 113 bits) on the
// values as the grid shows them, with a bound of the error of every figure
// taken from the fit.
//
// A regression screen writes every digit of its masks that the data fix:
// over calendar years the constant of a cubic is a difference of terms a
// billion times larger than itself, and on dates a second apart the slope is
// formed from the last digits of the values. In quadruple precision those
// cancellations leave the shown digits known; where they do not (data that
// are narrow at the level of their own digits), the bound says which digits
// are, and only those are written.
//
// The bound of a figure F = L0·c0 + Σ Lk·βk (c0 the constant, βk the slopes)
// adds, to first order in each:
// - the distance between a value and the decimal text the grid shows
//   (nothing for a text of up to 15 significant digits, which its double
//   gives back exactly; half a unit in the last place of the double for a
//   longer one), and the rounding of centring it, through the derivatives
//   of F with respect to every value;
// - what is left of the normal equations by the computed slopes (the
//   residual's projection, a posteriori), through (ZᵀZ)⁻¹;
// - the rounding of forming F itself.
// Each is taken twice over.
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pluvi {

using Cuad = __float128;

// A value of the fit and a bound of how far it is from the exact one.
struct ValorCuad {
  Cuad v = 0;
  Cuad error = 0;
};

// A typed value from its double: the decimal that the double stands for (its
// shortest text), exact when that text has at most 15 significant digits,
// else with half a unit in the double's last place as its error.
ValorCuad DecimalDeDoble(double x);

// A value read from a cell of the grid: the grid writes every entry through
// its cell mask (at most 8 decimals, rounded on the value's 15 significant
// digits, or on its shortest text past them), so the cell shows the mask's
// text of its double, and that text, read back, gives the same double. That
// decimal is the value, exactly, also when it has 16 or 17 significant
// digits (1000000000000.002). A double that no cell text gives back is taken
// as DecimalDeDoble takes it.
ValorCuad DecimalDeCelda(double x);
// Whether DecimalDeCelda holds x exactly (the text of its cell reads back
// to it).
bool EsDecimalDeCelda(double x);

// The smallest pivot of the centred columns scaled to unit length, relative
// to the largest (as a QR with column pivoting finds them), from the values
// as given: 0 when some column is a combination of the others (or
// constant). Nothing for no column or mismatched ones.
std::optional<Cuad> PivoteRelativo(const std::vector<std::vector<ValorCuad>>& z);

// ln of a positive value and exp, in quadruple precision, each with the
// error it carries on from its argument and its own rounding.
ValorCuad LnCuad(const ValorCuad& x);
Cuad LnQ(Cuad x);
Cuad ExpQ(Cuad x);
Cuad RaizQ(Cuad x);
Cuad AbsQ(Cuad x);
bool FinitoQ(Cuad x);
double ADoble(Cuad x);

// The unit roundoff of quadruple precision, 2^-113.
Cuad EpsilonQ();

class AjusteCuadruple {
 public:
  // y = c0 + Σ βk·zk by least squares on the p columns z (each of n values)
  // and y. Nothing for no value, mismatched columns, a constant column or a
  // singular system (the callers decide rank in double beforehand; this is
  // only the last guard).
  static std::optional<AjusteCuadruple> Ajustar(const std::vector<std::vector<ValorCuad>>& z,
                                                const std::vector<ValorCuad>& y);

  std::size_t N() const { return n_; }
  std::size_t P() const { return p_; }
  const std::vector<Cuad>& Beta() const { return beta_; }
  const std::vector<Cuad>& Medias() const { return medias_; }
  Cuad MediaY() const { return mediaY_; }

  // L0·c0 + Σ Lk·βk, with c0 = ȳ − Σ βk·z̄k, and the bound of its error.
  ValorCuad Funcional(Cuad l0, std::span<const Cuad> l) const;
  // Bound of the error of the fitted value at observation i (from the
  // bounds of ȳ and of every slope).
  Cuad ErrorAjustado(std::size_t i) const;
  // The fitted value at observation i.
  Cuad Ajustado(std::size_t i) const;

  // R² = 1 − SSE/SST; nothing when every y is equal.
  std::optional<ValorCuad> R2() const;
  // √SSE.
  ValorCuad RaizSse() const;

 private:
  // Σ |hi|·e(yi) + Σ |wk·ri − hi·βk|·e(zik), hi = h0 + Σ wk·zik, in double;
  // infinite when a double cannot hold it.
  Cuad SumaDatos(Cuad h0, const std::vector<Cuad>& w) const;

  std::size_t n_ = 0, p_ = 0;
  std::vector<std::vector<Cuad>> zc_;     // centred columns
  std::vector<std::vector<Cuad>> ez_;     // bound of each centred value's error
  std::vector<Cuad> ey_;                  // same for y
  std::vector<Cuad> yc_;
  std::vector<Cuad> medias_, beta_, r_;
  std::vector<std::vector<Cuad>> ginv_;   // (ZcᵀZc)⁻¹
  std::vector<Cuad> proyeccion_;          // bound of |Zcᵀr| as left by the computed β
  Cuad mediaY_ = 0, sumaAbsY_ = 0;
  // The same columns, residuals and value errors in double, for the sums of
  // the bounds (magnitudes, which need no more precision than that).
  std::vector<std::vector<double>> zcD_, ezD_;
  std::vector<double> rD_, eyD_;
  bool enDoble_ = true;
  std::vector<Cuad> errorBeta_;
  Cuad errorMediaY_ = 0;
};

// The decimal digits of |v| (d1.d2d3… × 10^exponente), 33 of them.
struct DigitosCuad {
  bool negativo = false;
  std::string digitos;
  int exponente = 0;
};
DigitosCuad Digitos(Cuad v);

}  // namespace pluvi
