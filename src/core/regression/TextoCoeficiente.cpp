#include "core/regression/TextoCoeficiente.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/grid/TextoNumero.h"

namespace pluvi {

namespace {

constexpr int kDigitosEnterosMaximos = 15;

// Past 1e15 a double holds log10 a to no better than a tenth, so the
// mantissa has not even its first digit; far past it, the exponent is no
// longer a whole number a long long holds.
constexpr double kExponenteMaximo = 1e15;

bool TieneDigitoSignificativo(std::string_view t) {
  for (char c : t)
    if (c >= '1' && c <= '9') return true;
  return false;
}

int DigitosEnteros(std::string_view t) {
  int n = 0;
  for (char c : t) {
    if (c == '.') break;
    if (c >= '0' && c <= '9') ++n;
  }
  return n;
}

// Mantissa text + "E" + sign + an exponent of at least two digits.
std::string ConExponente(std::string mantisa, long long exponente) {
  const long long a = exponente < 0 ? -exponente : exponente;
  std::string e = std::to_string(a);
  if (e.size() < 2) e = "0" + e;
  return mantisa + "E" + (exponente < 0 ? "-" : "+") + e;
}

// "d.dddddd" with the exponent as above.
std::string Cientifico(double mantisa, long long exponente) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, mantisa, std::chars_format::fixed, 6);
  return ConExponente(std::string(buf, r.ptr), exponente);
}

}  // namespace

std::string TextoCientifico(double v) {
  if (!std::isfinite(v)) return "";
  char buf[40];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 6);
  std::string s(buf, r.ptr);  // "-1.234568e-05"
  const auto e = s.find('e');
  if (e == std::string::npos) return s;
  long long exponente = 0;
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exponente);
  return ConExponente(s.substr(0, e), exponente);
}

std::string TextoCoeficiente(double v, std::string_view mascara, double cero) {
  if (!std::isfinite(v)) return "";
  const std::string t = FormatoMascara(v, mascara);
  if (DigitosEnteros(t) <= kDigitosEnterosMaximos && (TieneDigitoSignificativo(t) || !(std::fabs(v) > cero)))
    return t;
  return TextoCientifico(v);
}

std::string TextoFactor(double ln, std::string_view mascara) {
  if (!std::isfinite(ln)) return "";
  const double a = std::exp(ln);
  if (std::isfinite(a) && a >= std::numeric_limits<double>::min()) return TextoCoeficiente(a, mascara);
  // log10 a = ln / ln 10 = e + f, a = 10^f · 10^e with 1 ≤ 10^f < 10.
  const double l10 = ln / std::numbers::ln10;
  if (!(std::fabs(l10) < kExponenteMaximo)) return "";
  double e = std::floor(l10);
  double m = std::pow(10.0, l10 - e);
  m = std::round(m * 1e6) / 1e6;
  if (m >= 10) {
    m /= 10;
    e += 1;
  }
  return Cientifico(m, static_cast<long long>(e));
}

}  // namespace pluvi
