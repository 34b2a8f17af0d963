#pragma once
// The closed-form least-squares line v = A + B·u through n pairs, with its
// correlation coefficient. The linear and simple regression screens fit
// through it, and so do other screens that need a straight line.
#include <optional>
#include <span>

namespace pluvi {

struct RectaAjustada {
  double A = 0;  // intercept
  double B = 0;  // slope
  double r = 0;  // correlation coefficient (r² is r·r)
};

// Nothing when there are fewer than two pairs, the columns differ in length,
// every u is equal or every v is equal (the slope or r would be 0/0), or a
// sum runs past the double range.
std::optional<RectaAjustada> AjustarRecta(std::span<const double> u, std::span<const double> v);

// True when every value equals the first (and for no value at all).
bool TodosIguales(std::span<const double> x);

}  // namespace pluvi
