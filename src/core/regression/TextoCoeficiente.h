#pragma once
// How the regression screens write a coefficient of an equation: with the
// screen's mask while that shows at least one of its significant digits and
// no more than 15 digits before the point; otherwise in scientific form with
// 7 significant digits ("4.149466E-48", "1.865529E+236"), so that a factor
// such as the a of a growth curve over calendar years is never written as 0.
// Either way only the digits that the coefficient's rounding error leaves
// known are written.
#include <string>
#include <string_view>

namespace pluvi {

// v with the mask, or in scientific form. A coefficient at or below `cero`
// (0 up to what the fit can tell, see kTerminoDespreciable) is written with
// the mask, as 0. `error` bounds the rounding error of v: only the digits it
// leaves known are written (a digit is known when the error is at most half
// a unit of it), with fewer of the mask's optional decimals or in scientific
// form with fewer digits; a value of which not even the first digit is known
// is 0. Non-finite values give "".
std::string TextoCoeficiente(double v, std::string_view mascara, double cero = 0, double error = 0);

// The same for a positive factor kept as its natural logarithm, a = e^ln,
// whose rounding error is at most errorLn (the relative error of a): written
// from the logarithm when a lies past the double range ("1.073138E-375"),
// with the digits that the error, and the size of ln itself, leave known.
// Non-finite logarithms give "", and so does a factor of which not even the
// first digit is known (past 10^±1e15 a double knows none).
std::string TextoFactor(double ln, std::string_view mascara, double errorLn = 0);

// Scientific form with 7 significant digits (or fewer) and an exponent of
// at least two digits with its sign: "-1.234568E-05".
std::string TextoCientifico(double v, int digitos = 7);

}  // namespace pluvi
