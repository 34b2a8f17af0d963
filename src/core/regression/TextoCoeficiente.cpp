#include "core/regression/TextoCoeficiente.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "core/grid/TextoNumero.h"

namespace pluvi {

namespace {

constexpr int kDigitosEnterosMaximos = 15;
constexpr int kDigitosCientificos = 7;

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

// "d.ddd" with `digitos` significant digits and the exponent as above.
std::string Cientifico(double mantisa, long long exponente, int digitos) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, mantisa, std::chars_format::fixed, digitos - 1);
  return ConExponente(std::string(buf, r.ptr), exponente);
}

// The place of the last digit that an error leaves known: the digit of
// 10^-k is known when the error is at most half a unit of it. Large for no
// error.
int DecimalesConocidos(double error) {
  if (!(error > 0)) return std::numeric_limits<int>::max();
  return static_cast<int>(std::floor(-std::log10(2 * error)));
}

// The mask with its decimals cut to k, when it still writes its fixed ones
// ("#0.0####" → "#0.0#" for k = 2); nothing when it would drop one of them
// ("#####0.##00" for k < 4).
std::optional<std::string> MascaraConDecimales(std::string_view mascara, int k) {
  const auto punto = mascara.find('.');
  if (punto == std::string_view::npos) return std::string(mascara);
  const auto cero = mascara.find_last_of('0');
  const int fijos = cero != std::string_view::npos && cero > punto ? static_cast<int>(cero - punto) : 0;
  const int decimales = static_cast<int>(mascara.size() - punto - 1);
  if (k >= decimales) return std::string(mascara);
  if (k < std::max(fijos, 1)) return std::nullopt;
  return std::string(mascara.substr(0, punto + 1 + static_cast<std::size_t>(k)));
}

}  // namespace

std::string TextoCientifico(double v, int digitos) {
  if (!std::isfinite(v)) return "";
  digitos = std::clamp(digitos, 1, kDigitosCientificos);
  char buf[40];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, digitos - 1);
  std::string s(buf, r.ptr);  // "-1.234568e-05"
  const auto e = s.find('e');
  if (e == std::string::npos) return s;
  long long exponente = 0;
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exponente);
  return ConExponente(s.substr(0, e), exponente);
}

std::string TextoCoeficiente(double v, std::string_view mascara, double cero, double error) {
  if (!std::isfinite(v)) return "";
  // A value within its error of 0, or at or below the size for 0, is 0.
  const bool nulo = !(std::fabs(v) > std::max(cero, error));
  const int k = DecimalesConocidos(error);
  if (const auto m = MascaraConDecimales(mascara, k)) {
    const std::string t = FormatoMascara(v, *m);
    if (DigitosEnteros(t) <= kDigitosEnterosMaximos && (TieneDigitoSignificativo(t) || nulo)) return t;
  }
  // Scientific form with the significant digits down to the place of 10^-k;
  // a value of which not even the first digit is known is 0 as far as the
  // fit can tell. (0 itself has no order of magnitude.)
  if (nulo) return FormatoMascara(0.0, mascara);
  const long long orden = static_cast<long long>(std::floor(std::log10(std::fabs(v))));
  const long long digitos = k == std::numeric_limits<int>::max() ? kDigitosCientificos : 1 + orden + k;
  if (digitos < 1) return FormatoMascara(0.0, mascara);
  return TextoCientifico(v, static_cast<int>(std::min<long long>(digitos, kDigitosCientificos)));
}

std::string TextoFactor(double ln, std::string_view mascara, double errorLn) {
  if (!std::isfinite(ln) || !(errorLn >= 0)) return "";
  // ln itself, and its quotient by ln 10 below, are held to half a unit in
  // their last place.
  const double error = errorLn + std::fabs(ln) * std::numeric_limits<double>::epsilon();
  // log10 a = ln / ln 10 = e + f, a = 10^f · 10^e with 1 ≤ 10^f < 10.
  const double l10 = ln / std::numbers::ln10;
  if (!(std::fabs(l10) < kExponenteMaximo)) return "";
  double e = std::floor(l10);
  double m = std::pow(10.0, l10 - e);
  // The relative error of a is the error of ln a: the mantissa's digits go
  // down to the one it leaves known, the digit of 10^(1 − d) when m·error is
  // at most half a unit of it. A factor of which not even the first digit
  // is known is no value.
  const double d = error > 0 ? std::floor(1 + std::log10(0.5 / (m * error))) : kDigitosCientificos;
  if (!(d >= 1)) return "";
  const int digitos = static_cast<int>(std::min<double>(kDigitosCientificos, d));
  const double a = std::exp(ln);
  if (std::isfinite(a) && a >= std::numeric_limits<double>::min()) return TextoCoeficiente(a, mascara, 0, a * error);
  const double escala = std::pow(10.0, digitos - 1);
  m = std::round(m * escala) / escala;
  if (m >= 10) {
    m /= 10;
    e += 1;
  }
  return Cientifico(m, static_cast<long long>(e), digitos);
}

}  // namespace pluvi
