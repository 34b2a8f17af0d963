#pragma once
// Shared statistics of a data series: sorting, sample and population moments,
// sample linear moments, frequency classes and the inverse standard normal.
//
// The series are passed as spans: element 0 of the span is the first value of
// the series (position 1 of the screens' 1-based arrays). None of these
// operations keeps state or shows a message. A result that has no value
// (a divisor of zero, an argument outside its domain, a value past the range
// of a double) comes back as an empty std::optional; the caller decides what
// its screen does then.
#include <optional>
#include <span>
#include <vector>

namespace pluvi {

enum class Orden { Ascendente, Descendente };

// Exchange selection sort of the whole span in place. Ascending gives
// non-decreasing order, descending non-increasing.
void OrdenarSerie(std::span<double> serie, Orden orden = Orden::Ascendente);

// One version (sample or population) of the ordinary statistics.
struct VersionMomentos {
  std::optional<double> varianza;
  std::optional<double> desviacion;
  std::optional<double> coefVariacion;  // plain ratio s / mean
  std::optional<double> asimetria;
  std::optional<double> curtosis;       // not the excess kurtosis (no 3 taken off)

  // True when every statistic of the version has a value.
  bool Completa() const {
    return varianza && desviacion && coefVariacion && asimetria && curtosis;
  }
};

struct Momentos {
  std::optional<double> media;
  VersionMomentos muestral;     // divisor n - 1, skewness and kurtosis with the small-sample factors
  VersionMomentos poblacional;  // divisor n; empty for the grouped form
  int n = 0;
  bool todosIguales = false;    // every value equal (no spread)

  bool Completa() const { return media && muestral.Completa() && poblacional.Completa(); }
};

// Ordinary statistics of a series (in entry order; the mean is summed in that
// order). Sample version:
//   s2 = S2/(n-1), skewness = n^2 m3 / (s^3 (n-1)(n-2)),
//   kurtosis = n^3 m4 / (s^4 (n-1)(n-2)(n-3));
// population version: sigma2 = S2/n, skewness = m3/sigma^3, kurtosis = m4/sigma^4;
// with m3 = S3/n, m4 = S4/n.
Momentos MomentosMuestrales(std::span<const double> serie);
// The same with the deviations taken from a mean given by the caller (a mean
// held in single precision, say).
Momentos MomentosMuestrales(std::span<const double> serie, double media);

// Grouped form: each class k stands for frecuencias[k] values equal to its
// mark. Gives the mean and the sample version only, with the given n.
Momentos MomentosMuestralesAgrupados(std::span<const double> marcas,
                                     std::span<const int> frecuencias, int n);

struct MomentosL {
  std::optional<double> l1, l2, l3, l4;
  std::optional<double> l2Cuadrado;  // l2 squared
  std::optional<double> t;           // l2 / l1
  std::optional<double> t3;          // l3 / l2
  std::optional<double> t4;          // l4 / l2
  int n = 0;

  bool Completa() const { return l1 && l2 && l3 && l4 && l2Cuadrado && t && t3 && t4; }
};

// Unbiased sample L-moments of a series sorted ascending, by the direct
// binomial-weight estimators.
MomentosL MomentosLineales(std::span<const double> ordenada);

// Frequency classes of a series sorted ascending.
inline constexpr int kMaxClases = 50;

struct Clases {
  int NC = 0;       // number of classes
  double D = 0;     // common width
  std::vector<double> LCI, MCL, LCS;  // lower limit, mark, upper limit (index k-1 is class k)
  std::vector<int> Fab;                // absolute frequency
};

// Classes of equal width: NC = whole part of (10 (1 + 1.33 ln n) + 5) / 10;
// D = (y(n) - y(1)) / (NC - 1) and first lower limit y(1) - D/2, adjusted to
// start at 0 for data without negative values whose first class would start
// below zero. A value on a shared limit counts in the lower class. The last
// class counts every value from its lower limit up to the largest, so the
// classes always count every value. No result
// for fewer than two values (or when the limits pass the range of a double).
std::optional<Clases> ClasesFrecuencia(std::span<const double> ordenada);

// Number of classes the rule above gives for n values (n >= 1).
int NumeroClases(int n);

// Inverse standard normal distribution function by the rational approximation
// of Abramowitz and Stegun 26.2.23 (absolute error below 4.5e-4); p is the
// non-exceedance probability. No result outside the open interval (0, 1).
std::optional<double> NormalInversa(double p);

}  // namespace pluvi
