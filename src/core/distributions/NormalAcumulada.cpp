/*
 * Evaluates one polynomial for the tail beyond |z| and uses the symmetry of the curve to obtain F
 * on either side of zero.
 */
#include "core/distributions/NormalAcumulada.h"

#include <cmath>

namespace pluvi {

double NormalAcumulada(double z) {
  const double pi = 4.0 * std::atan(1.0);
  const double f = std::exp(-z * z / 2.0) / std::sqrt(2.0 * pi);
  const double t = 1.0 / (1.0 + 0.2316419 * std::fabs(z));
  const double b1 = 0.31938153, b2 = -0.356563782, b3 = 1.781477937, b4 = -1.821255978,
               b5 = 1.330274429;
  const double t2 = t * t, t3 = t2 * t, t4 = t3 * t, t5 = t4 * t;
  const double q = f * (b1 * t + b2 * t2 + b3 * t3 + b4 * t4 + b5 * t5);
  // For z = 1.96, q is about 0.025 and F about 0.975.
  return z < 0 ? q : 1.0 - q;
}

}  // namespace pluvi
