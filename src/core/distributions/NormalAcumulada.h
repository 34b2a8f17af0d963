#pragma once
namespace pluvi {

// Standard normal distribution function F(z) by the polynomial approximation
// of Abramowitz and Stegun 26.2.17 (|error| < 7.5e-8). F(0) = 0.5000000005.
double NormalAcumulada(double z);

}  // namespace pluvi
