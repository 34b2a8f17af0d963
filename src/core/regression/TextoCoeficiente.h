#pragma once
// How the regression screens write a coefficient of an equation: with the
// screen's mask while that shows at least one of its significant digits and
// no more than 15 digits before the point; otherwise in scientific form with
// 7 significant digits ("4.149466E-48", "1.865529E+236"), so that a factor
// such as the a of a growth curve over calendar years is never written as 0.
#include <string>
#include <string_view>

namespace pluvi {

// v with the mask, or in scientific form. A coefficient at or below `cero`
// (0 up to what the fit can tell, see kTerminoDespreciable) is written with
// the mask, as 0. Non-finite values give "".
std::string TextoCoeficiente(double v, std::string_view mascara, double cero = 0);

// The same for a positive factor kept as its natural logarithm, a = e^ln:
// written from the logarithm when a lies past the double range
// ("1.073138E-375"). Non-finite logarithms give "", and so does a factor
// past 10^±1e15, of which a double knows no digit.
std::string TextoFactor(double ln, std::string_view mascara);

// Scientific form with 7 significant digits and an exponent of at least two
// digits with its sign: "-1.234568E-05".
std::string TextoCientifico(double v);

}  // namespace pluvi
