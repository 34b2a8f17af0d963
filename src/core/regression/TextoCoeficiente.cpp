#include "core/regression/TextoCoeficiente.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include <quadmath.h>

#include "core/grid/TextoNumero.h"

namespace pluvi {

namespace {

constexpr int kDigitosEnterosMaximos = 15;
constexpr int kDigitosCientificos = 7;

// Past 1e15 a double holds log10 a to no better than a tenth, so the
// mantissa has not even its first digit (the error that TextoFactor adds for
// a logarithm held in double says so); quadruple precision holds it to
// 1e-16 still at 1e18, and not far past that the exponent is no longer a
// whole number a long long holds.
constexpr double kExponenteMaximo = 1e18;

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

// The place of the last digit that an error leaves known: the digit of
// 10^-k is known when the error is at most half a unit of it. Large for no
// error.
constexpr long long kSinError = std::numeric_limits<int>::max();
long long DecimalesConocidos(Cuad error) {
  if (!(error > 0)) return kSinError;
  if (!FinitoQ(error)) return -kSinError;
  // An error of exactly half a unit still leaves its digit known.
  return static_cast<long long>(floorq(-log10q(2 * error) + static_cast<Cuad>(1e-15)));
}

// The mask with its decimals cut to k (none for k = 0): a kept decimal is
// written always when the mask writes it always.
std::string MascaraConDecimales(std::string_view mascara, long long k) {
  const auto punto = mascara.find('.');
  if (punto == std::string_view::npos) return std::string(mascara);
  const int decimales = static_cast<int>(mascara.size() - punto - 1);
  if (k >= decimales) return std::string(mascara);
  const auto cero = mascara.find_last_of('0');
  const long long fijos = cero != std::string_view::npos && cero > punto ? static_cast<long long>(cero - punto) : 0;
  std::string m(mascara.substr(0, punto));
  if (k <= 0) return m;
  m += '.';
  for (long long i = 1; i <= k; ++i) m += i <= fijos ? '0' : '#';
  return m;
}

// Scientific form of d with `digitos` significant digits, rounded half away
// from zero on its digits.
std::string CientificoDigitos(const DigitosCuad& d, int digitos, long long e) {
  std::string m = d.digitos.substr(0, static_cast<std::size_t>(digitos));
  if (static_cast<std::size_t>(digitos) < d.digitos.size() && d.digitos[static_cast<std::size_t>(digitos)] >= '5') {
    int i = digitos - 1;
    while (i >= 0 && m[static_cast<std::size_t>(i)] == '9') m[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++m[static_cast<std::size_t>(i)];
    } else {
      m.insert(m.begin(), '1');
      m.pop_back();
      ++e;
    }
  }
  while (m.size() < static_cast<std::size_t>(digitos)) m.push_back('0');
  std::string t = d.negativo ? "-" : "";
  t += m.substr(0, 1);
  if (digitos > 1) t += "." + m.substr(1);
  return ConExponente(t, e);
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

std::string TextoCoeficiente(Cuad v, std::string_view mascara, double cero, Cuad error) {
  if (!FinitoQ(v) || !(error >= 0)) return "";
  // A value within its error of 0, or at or below the size for 0, is 0,
  // with the decimals the error leaves known.
  const long long k = DecimalesConocidos(error);
  const std::string nada = FormatoMascara(0.0, MascaraConDecimales(mascara, std::max<long long>(k, 0)));
  if (CoeficienteNulo(v, cero, error)) return nada;
  const DigitosCuad d = Digitos(v);
  if (k >= 0) {
    const std::string t = FormatoMascaraDigitos(d.negativo, d.digitos, d.exponente, MascaraConDecimales(mascara, k));
    if (DigitosEnteros(t) <= kDigitosEnterosMaximos && TieneDigitoSignificativo(t)) return t;
  }
  // Scientific form with the significant digits down to the place of 10^-k:
  // 7 of them for a value the mask cannot write, every known one (up to 15)
  // for one whose whole digits are not all known.
  const long long orden = d.exponente;
  const bool enMascara = orden >= 0 && orden < kDigitosEnterosMaximos && k < 0;
  const long long tope = enMascara ? kDigitosEnterosMaximos : kDigitosCientificos;
  const long long digitos = k == kSinError ? kDigitosCientificos : 1 + orden + k;
  if (digitos < 1) return nada;
  return CientificoDigitos(d, static_cast<int>(std::min(digitos, tope)), d.exponente);
}

bool CoeficienteNulo(Cuad v, double cero, Cuad error) {
  const Cuad limite = error > static_cast<Cuad>(cero) ? error : static_cast<Cuad>(cero);
  return !(AbsQ(v) > limite);
}

std::string TextoCifra(Cuad v, std::string_view mascara, Cuad error) {
  if (!FinitoQ(v) || !(error >= 0)) return "";
  const long long k = DecimalesConocidos(error);
  if (k >= 0) {
    const DigitosCuad d = Digitos(v);
    const std::string t = FormatoMascaraDigitos(d.negativo, d.digitos, d.exponente, MascaraConDecimales(mascara, k));
    if (DigitosEnteros(t) <= kDigitosEnterosMaximos) return t;
  }
  return TextoCoeficiente(v, mascara, 0.0, error);
}

std::string TextoCoeficiente(double v, std::string_view mascara, double cero, double error) {
  if (!std::isfinite(v)) return "";
  return TextoCoeficiente(DecimalDeDoble(v).v, mascara, cero, static_cast<Cuad>(error));
}

std::string TextoFactor(Cuad ln, std::string_view mascara, Cuad errorLn) {
  if (!FinitoQ(ln) || !(errorLn >= 0) || !FinitoQ(errorLn)) return "";
  // ln and its quotient by ln 10 below round to a few units of their last place.
  const Cuad error = errorLn + AbsQ(ln) * 4 * EpsilonQ();
  // log10 a = ln / ln 10 = e + f, a = 10^f · 10^e with 1 ≤ 10^f < 10.
  const Cuad l10 = ln / LnQ(10);
  if (!(AbsQ(l10) < kExponenteMaximo)) return "";
  Cuad e = floorq(l10);
  Cuad m = expq((l10 - e) * LnQ(10));
  if (m >= 10) {
    m /= 10;
    e += 1;
  }
  // The relative error of a is the error of ln a: the mantissa's digits go
  // down to the one it leaves known, the digit of 10^(1 − d) when m·error is
  // at most half a unit of it. A factor of which not even the first digit
  // is known is no value.
  const Cuad d = error > 0 ? floorq(1 + log10q(static_cast<Cuad>(0.5) / (m * error))) : static_cast<Cuad>(kDigitosCientificos);
  if (!(d >= 1)) return "";
  // Within the range of quadruple precision the factor itself is written.
  if (AbsQ(ln) < 11000) {
    const Cuad a = expq(ln);
    return TextoCoeficiente(a, mascara, 0.0, a * expm1q(error));
  }
  const int digitos = d < kDigitosCientificos ? static_cast<int>(d) : kDigitosCientificos;
  const DigitosCuad dm = Digitos(m);
  return CientificoDigitos(dm, digitos, static_cast<long long>(e) + dm.exponente);
}

std::string TextoFactor(double ln, std::string_view mascara, double errorLn) {
  if (!std::isfinite(ln) || !(errorLn >= 0)) return "";
  // ln itself is held to half a unit in its last place.
  return TextoFactor(static_cast<Cuad>(ln), mascara,
                     static_cast<Cuad>(errorLn) + static_cast<Cuad>(std::fabs(ln) * std::numeric_limits<double>::epsilon()));
}

}  // namespace pluvi
