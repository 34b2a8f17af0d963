#include "core/grid/TextoNumero.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace pluvi {
namespace {

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool EsDigito(char c) { return c >= '0' && c <= '9'; }

struct Analisis {
  bool hayDigitos = false;
  bool negativo = false;
  std::string mantisa;   // digits with at most one '.'
  long long exponente = 0;
  size_t consumido = 0;  // characters that belong to the number
};

size_t SaltarBlancos(std::string_view t, size_t i) {
  while (i < t.size() && EsBlanco(t[i])) ++i;
  return i;
}

Analisis Analizar(std::string_view t) {
  Analisis a;
  size_t i = SaltarBlancos(t, 0);
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    a.negativo = t[i] == '-';
    ++i;
  }
  bool punto = false;
  size_t fin = i;
  for (;;) {
    i = SaltarBlancos(t, i);
    if (i >= t.size()) break;
    if (EsDigito(t[i])) {
      a.mantisa.push_back(t[i]);
      a.hayDigitos = true;
    } else if (t[i] == '.' && !punto) {
      punto = true;
      a.mantisa.push_back('.');
    } else {
      break;
    }
    ++i;
    fin = i;
  }
  if (!a.hayDigitos) return a;
  a.consumido = fin;
  // Optional exponent; an exponent mark without digits is not part of it.
  size_t j = SaltarBlancos(t, fin);
  if (j < t.size() && (t[j] == 'E' || t[j] == 'e' || t[j] == 'D' || t[j] == 'd')) {
    ++j;
    j = SaltarBlancos(t, j);
    bool expNeg = false;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) {
      expNeg = t[j] == '-';
      ++j;
    }
    long long e = 0;
    bool expDigitos = false;
    size_t finExp = j;
    for (;;) {
      j = SaltarBlancos(t, j);
      if (j >= t.size() || !EsDigito(t[j])) break;
      if (e < 1000000) e = e * 10 + (t[j] - '0');
      expDigitos = true;
      ++j;
      finExp = j;
    }
    if (expDigitos) {
      a.exponente = expNeg ? -e : e;
      a.consumido = finExp;
    }
  }
  return a;
}

// Decimal digits d1..dk and exponent e of a positive finite value, meaning
// d1.d2...dk x 10^e.
struct Decimal {
  std::string digitos;
  int exponente = 0;
};

// Significant digits of a positive finite value: `digitos` of them, or
// (0) the shortest form that reads back as the same double, which is 15
// digits or fewer for almost every value and up to 17 where it needs them.
// Trailing zeros are dropped.
Decimal Descomponer(double v, int digitos) {
  char buf[64];
  std::to_chars_result r =
      digitos > 0 ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, digitos - 1)
                  : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string s(buf, r.ptr);
  Decimal d;
  size_t pe = s.find('e');
  for (size_t i = 0; i < pe; ++i)
    if (EsDigito(s[i])) d.digitos.push_back(s[i]);
  d.exponente = std::atoi(s.c_str() + pe + 1);
  while (d.digitos.size() > 1 && d.digitos.back() == '0') d.digitos.pop_back();
  return d;
}

// Rounds half away from zero to `decimales` decimals. Returns the integer
// digits (possibly empty for 0) and exactly `decimales` fraction digits.
void RedondearDecimal(const Decimal& d, int decimales, std::string& entero,
                      std::string& fraccion) {
  // Place value of digit index i is 10^(e - i).
  int guardar = d.exponente + 1 + decimales;  // number of digits to keep
  std::string dig = d.digitos;
  int e = d.exponente;
  if (guardar < 0) {
    dig = "0";
    e = 0;
  } else if (guardar < static_cast<int>(dig.size())) {
    bool sube = dig[guardar] >= '5';
    dig.resize(guardar);
    if (sube) {
      int k = guardar - 1;
      while (k >= 0 && dig[k] == '9') {
        dig[k] = '0';
        --k;
      }
      if (k >= 0) {
        ++dig[k];
      } else {
        dig.insert(dig.begin(), '1');
        ++e;
      }
    }
    if (dig.empty()) {
      dig = "0";
      e = 0;
    }
  }
  entero.clear();
  fraccion.clear();
  // Integer part: places e down to 0.
  for (int p = e; p >= 0; --p) {
    int idx = e - p;
    entero.push_back(idx < static_cast<int>(dig.size()) ? dig[idx] : '0');
  }
  size_t nz = 0;
  while (nz < entero.size() && entero[nz] == '0') ++nz;
  entero.erase(0, nz);
  for (int p = -1; p >= -decimales; --p) {
    int idx = e - p;
    fraccion.push_back(idx >= 0 && idx < static_cast<int>(dig.size()) ? dig[idx] : '0');
  }
}

struct Mascara {
  std::string prefijo, sufijo;
  int enteroMin = 0;
  int decimalesMin = 0;
  int decimalesMax = 0;
};

Mascara LeerMascara(std::string_view m) {
  Mascara r;
  // The number runs from the first digit placeholder to the last one, with a
  // point that stands right before or right after them; any other point is a
  // literal character of the text around the number ("0.0 mm.").
  size_t primero = m.find_first_of("0#");
  if (primero == std::string_view::npos) {
    r.prefijo = std::string(m);
    return r;
  }
  size_t ultimo = m.find_last_of("0#");
  const bool puntoDentro = m.substr(primero, ultimo - primero + 1).find('.') != std::string_view::npos;
  if (!puntoDentro && primero > 0 && m[primero - 1] == '.') {
    --primero;
  } else if (!puntoDentro && ultimo + 1 < m.size() && m[ultimo + 1] == '.') {
    ++ultimo;
  }
  r.prefijo = std::string(m.substr(0, primero));
  r.sufijo = std::string(m.substr(ultimo + 1));
  bool enDecimales = false;
  int posDecimal = 0;
  for (size_t i = primero; i <= ultimo; ++i) {
    char c = m[i];
    if (c == '.' && !enDecimales) {
      enDecimales = true;
    } else if (c == '0' || c == '#') {
      if (enDecimales) {
        ++posDecimal;
        r.decimalesMax = posDecimal;
        if (c == '0') r.decimalesMin = posDecimal;
      } else if (c == '0') {
        ++r.enteroMin;
      }
    }
  }
  return r;
}

}  // namespace

std::optional<double> LeerNumero(std::string_view texto) {
  Analisis a = Analizar(texto);
  if (!a.hayDigitos) return 0.0;
  // Order of magnitude of the mantissa, to tell overflow from underflow.
  long long orden = 0;
  {
    size_t p = a.mantisa.find('.');
    std::string ent = a.mantisa.substr(0, p);
    size_t nz = ent.find_first_not_of('0');
    if (nz != std::string::npos) {
      orden = static_cast<long long>(ent.size() - nz);
    } else if (p != std::string::npos) {
      std::string fr = a.mantisa.substr(p + 1);
      size_t f = fr.find_first_not_of('0');
      if (f == std::string::npos) return a.negativo ? -0.0 : 0.0;
      orden = -static_cast<long long>(f);
    } else {
      return a.negativo ? -0.0 : 0.0;
    }
  }
  std::string s = a.mantisa;
  if (s == ".") return 0.0;
  s += 'e';
  s += std::to_string(a.exponente);
  double v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    if (orden + a.exponente > 0) return std::nullopt;
    v = 0.0;
  } else if (r.ec != std::errc() || !std::isfinite(v)) {
    return std::nullopt;
  }
  return a.negativo ? -v : v;
}

double ValorCelda(std::string_view texto) { return LeerNumero(texto).value_or(0.0); }

bool EsNumeroCompleto(std::string_view texto) {
  Analisis a = Analizar(texto);
  if (!a.hayDigitos) return false;
  return SaltarBlancos(texto, a.consumido) == texto.size();
}

TextoEditor RevisarTextoEditor(std::string_view texto) {
  auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  std::size_t i = 0, j = texto.size();
  while (i < j && blanco(texto[i])) ++i;
  while (j > i && blanco(texto[j - 1])) --j;
  if (i == j) return TextoEditor::Valido;  // nothing typed: the cell's own rule
  for (std::size_t k = i; k < j; ++k)
    if (texto[k] == '\n' || texto[k] == '\r' || texto[k] == '\t') return TextoEditor::VariosValores;
  if (!EsNumeroCompleto(texto)) return TextoEditor::NoNumero;
  return LeerNumero(texto) ? TextoEditor::Valido : TextoEditor::FueraDeRango;
}

bool EsNumeroFueraDeRango(std::string_view texto) { return EsNumeroCompleto(texto) && !LeerNumero(texto); }

namespace {

// The mask applied to a value of known decimal digits (none for 0).
std::string AplicarMascara(bool negativo, const Decimal* d, std::string_view mascara) {
  Mascara m = LeerMascara(mascara);
  std::string entero, fraccion;
  if (!d) {
    fraccion.assign(m.decimalesMax, '0');
  } else {
    RedondearDecimal(*d, m.decimalesMax, entero, fraccion);
  }
  bool cero = entero.empty() && fraccion.find_first_not_of('0') == std::string::npos;
  while (static_cast<int>(fraccion.size()) > m.decimalesMin && fraccion.back() == '0')
    fraccion.pop_back();
  while (static_cast<int>(entero.size()) < m.enteroMin) entero.insert(entero.begin(), '0');
  std::string r;
  if (negativo && !cero) r.push_back('-');
  r += m.prefijo;
  r += entero;
  // A mask such as "0.##" writes "5." for a whole value, as the original did.
  if (m.decimalesMax > 0) {
    r.push_back('.');
    r += fraccion;
  }
  r += m.sufijo;
  return r;
}

}  // namespace

std::string FormatoMascara(double valor, std::string_view mascara, Precision precision) {
  if (!std::isfinite(valor)) return "";
  const bool negativo = std::signbit(valor);
  const double abs = std::fabs(valor);
  if (abs == 0.0) return AplicarMascara(negativo, nullptr, mascara);
  Decimal d = Descomponer(abs, precision == Precision::Simple ? 7 : 0);
  if (precision == Precision::Doble) {
    // A value cut within its first 15 significant digits is rounded on its
    // 15-digit form, so that 1.5 * 0.7 (stored as 1.0499999999999998) gives
    // 1.1 with one decimal, as the number the user computed; only a mask that
    // keeps 16 digits or more looks at the longer form.
    Decimal d15 = Descomponer(abs, 15);
    if (d15.exponente + 1 + LeerMascara(mascara).decimalesMax <= 15) d = d15;
  }
  return AplicarMascara(negativo, &d, mascara);
}

std::string FormatoMascaraDigitos(bool negativo, std::string_view digitos, int exponente,
                                  std::string_view mascara) {
  Decimal d;
  for (char c : digitos)
    if (EsDigito(c)) d.digitos.push_back(c);
  d.exponente = exponente;
  while (d.digitos.size() > 1 && d.digitos.back() == '0') d.digitos.pop_back();
  const bool cero = d.digitos.find_first_not_of('0') == std::string::npos;
  return AplicarMascara(negativo, cero ? nullptr : &d, mascara);
}

std::string FormatoMascaraTexto(std::string_view texto, std::string_view mascara) {
  if (!EsNumeroCompleto(texto)) return std::string(texto);
  auto v = LeerNumero(texto);
  if (!v) return std::string(texto);
  return FormatoMascara(*v, mascara);
}

std::string TextoNumero(double valor, Precision precision) {
  if (!std::isfinite(valor)) return "";
  if (valor == 0.0) return "0";
  const int digitosMax = precision == Precision::Simple ? 7 : 15;
  const Decimal d = Descomponer(std::fabs(valor), digitosMax);
  const std::string& dig = d.digitos;
  const int e = d.exponente;
  std::string out;
  if (valor < 0) out.push_back('-');
  if (e >= digitosMax || e < -4) {
    out.push_back(dig[0]);
    if (dig.size() > 1) {
      out.push_back('.');
      out.append(dig, 1, std::string::npos);
    }
    char eb[16];
    std::snprintf(eb, sizeof eb, "E%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
    out += eb;
  } else if (e < 0) {
    out += "0.";
    out.append(static_cast<size_t>(-e - 1), '0');
    out += dig;
  } else {
    for (int p = 0; p <= e; ++p) out.push_back(p < static_cast<int>(dig.size()) ? dig[p] : '0');
    if (static_cast<int>(dig.size()) > e + 1) {
      out.push_back('.');
      out.append(dig, e + 1, std::string::npos);
    }
  }
  return out;
}

std::string TextoEtiqueta(long long valor) {
  std::string s = std::to_string(valor);
  if (valor >= 0) s.insert(s.begin(), ' ');
  return s;
}

std::string TextoEtiqueta(double valor) {
  std::string s = TextoNumero(valor);
  if (!s.empty() && s[0] != '-') s.insert(s.begin(), ' ');
  return s;
}

double RedondearPar(double valor) { return std::nearbyint(valor); }

}  // namespace pluvi
