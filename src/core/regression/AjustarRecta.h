#pragma once
// The least-squares line v = A + B·u through n pairs, with its correlation
// coefficient. The linear and simple regression screens fit through it, and
// so do other screens that need a straight line.
//
// The line is fitted on the values centred on their means (two passes), never
// from raw sums such as Σu² − n·ū², which cancel every digit when u is large
// and its range narrow (coordinates, dates, calendar years).
#include <optional>
#include <span>

namespace pluvi {

struct RectaAjustada {
  double A = 0;  // intercept v̄ − B·ū
  double B = 0;  // slope
  double r = 0;  // correlation coefficient, −1 ≤ r ≤ 1 (r² is r·r)
  // The means the line was fitted around: v = mediaV + B·((u − mediaU) −
  // restoU) is the form that keeps the digits of values far from 0. The mean
  // of u is mediaU + restoU: the nearest double to it can be half a unit of
  // its last place away, which a steep line over a narrow range of large u
  // (dates a second apart) turns into a visible error.
  double mediaU = 0, restoU = 0, mediaV = 0;
  // Sizes at or below which A and B are 0 as far as the fit can tell (see
  // kTerminoDespreciable).
  double ceroA = 0, ceroB = 0;
  // Bounds of the rounding error of A and B (see ErrorPendiente): A is the
  // difference of v̄ and B·ū, which for large u are far larger than A.
  double errorA = 0, errorB = 0;
};

// Nothing when there are fewer than two pairs, the columns differ in length,
// every u is equal or every v is equal (the slope or r would be 0/0), or a
// centred sum runs past the double range.
std::optional<RectaAjustada> AjustarRecta(std::span<const double> u, std::span<const double> v);

// True when every value equals the first (and for no value at all).
bool TodosIguales(std::span<const double> x);

// Mean of finite values, with one correction pass so that centring removes
// what the rounding of the first sum would leave in every value. Nothing for
// no value or a sum past the double range.
std::optional<double> MediaCorregida(std::span<const double> x);

}  // namespace pluvi
