#pragma once
// How the regression screens write a coefficient of an equation, and the
// other figures of a fit (R, Se, an evaluated value): with the screen's mask
// while that shows at least one of its significant digits and no more than 15
// digits before the point; otherwise in scientific form with 7 significant
// digits ("4.149466E-48", "1.865529E+236"), so that a factor such as the a
// of a growth curve over calendar years is never written as 0.
// Either way only the digits that the figure's error bound leaves known are
// written, and all of them: the mask loses only its decimals that are not
// known, and a value whose whole digits are not all known is written in
// scientific form with every digit that is.
#include <string>
#include <string_view>

#include "core/regression/AjusteCuadruple.h"

namespace pluvi {

// v with the mask, or in scientific form. A coefficient at or below `cero`
// (0 up to what the fit can tell, see kTerminoDespreciable) is written with
// the mask, as 0. `error` bounds the rounding error of v: only the digits it
// leaves known are written (a digit is known when the error is at most half
// a unit of it), with fewer of the mask's decimals or in scientific
// form with fewer digits; a value within its error of 0, or of which not
// even the first digit is known, is 0 with the decimals the error leaves
// known. Non-finite values give "".
std::string TextoCoeficiente(double v, std::string_view mascara, double cero = 0, double error = 0);

// The same for a positive factor kept as its natural logarithm, a = e^ln,
// whose rounding error is at most errorLn (the relative error of a): written
// from the logarithm when a lies past the double range ("1.073138E-375"),
// with the digits that the error, and the size of ln itself, leave known.
// Non-finite logarithms give "", and so does a factor of which not even the
// first digit is known (past 10^±1e15 a double knows none).
std::string TextoFactor(double ln, std::string_view mascara, double errorLn = 0);

// The same on values held in quadruple precision (see AjusteCuadruple).
std::string TextoCoeficiente(Cuad v, std::string_view mascara, double cero, Cuad error);

// Whether a coefficient is 0 as far as its fit can tell, and is written so:
// within its error of 0, or at or below `cero`. What divides by it has no
// value then.
bool CoeficienteNulo(Cuad v, double cero, Cuad error);
std::string TextoFactor(Cuad ln, std::string_view mascara, Cuad errorLn);

// A figure of a fit (R, R², Se) or an evaluated value: the mask as always
// (0 for a value below its last decimal), with only the decimals that
// `error` leaves known, and in scientific form past 15 digits before the
// point or when not all of those are known.
std::string TextoCifra(Cuad v, std::string_view mascara, Cuad error);

// Scientific form with 7 significant digits (or fewer) and an exponent of
// at least two digits with its sign: "-1.234568E-05".
std::string TextoCientifico(double v, int digitos = 7);

}  // namespace pluvi
