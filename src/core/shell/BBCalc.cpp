#include "core/shell/BBCalc.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "core/grid/TextoNumero.h"

namespace pluvi {
namespace {

class AleatorioReloj : public FuenteAleatoria {
 public:
  AleatorioReloj()
      : gen_(static_cast<std::uint32_t>(
            std::chrono::system_clock::now().time_since_epoch().count() ^
            (std::chrono::steady_clock::now().time_since_epoch().count() << 7))) {}
  float Siguiente() override {
    // 24 random bits: a float in [0, 1) that can never round up to 1.
    return static_cast<float>(gen_() >> 8) * (1.0f / 16777216.0f);
  }

 private:
  std::mt19937 gen_;
};

bool TienePunto(const std::string& t) { return t.find('.') != std::string::npos; }

// The nearest 32-bit integer (halves to the even neighbour), if it fits.
bool EnteroCercano(double v, std::int64_t& n) {
  if (!std::isfinite(v)) return false;
  const double r = std::nearbyint(v);
  if (r < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
      r > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return false;
  n = static_cast<std::int64_t>(r);
  return true;
}

// A value the calculator can hold: finite, and its 15-digit text reads back.
// Just below the largest double the text rounds up past the range (the
// largest double shows as 1.79769313486232E+308, which no double holds), and
// such a value would come back from its text as some other number.
bool SeRetiene(double v) { return std::isfinite(v) && LeerNumero(TextoNumero(v)).has_value(); }

}  // namespace

FuenteAleatoria& AleatorioDelReloj() {
  static AleatorioReloj fuente;
  return fuente;
}

BBCalc::BBCalc(PortapapelesCalc* portapapeles, FuenteAleatoria* aleatorio)
    : portapapeles_(portapapeles), aleatorio_(aleatorio ? aleatorio : &AleatorioDelReloj()) {}

void BBCalc::ShowBox(DisplayCalc* caja) {
  DBox = caja;
  Clear();
  Enfocar();
}

void BBCalc::Enfocar() {
  if (DBox) DBox->Enfocar();
}

void BBCalc::FallaCalculo() {
  if (DBox) DBox->ErrorEnCalculo();
  ClearOperation();
}

void BBCalc::GuardarEnOperando(double v) {
  if (AwaitingSecond)
    SecondValue = v;
  else
    CurrentValue = v;
}

void BBCalc::RefreshDisplay() {
  std::string t = entrada_;
  if (!TienePunto(t)) t.push_back('.');
  if (t.front() == '.') t.insert(t.begin(), '0');
  display_ = t;
  if (DBox) DBox->Dibujar(display_);
  if (DisplayChanged) DisplayChanged();
  Enfocar();
}

void BBCalc::ShowValue(double v) {
  if (v == 0.0 || !std::isfinite(v)) {
    entrada_.clear();
  } else {
    entrada_ = TextoNumero(v);
    if (!TienePunto(entrada_) && DecimalTyped) entrada_.push_back('.');
  }
  RefreshDisplay();
}

void BBCalc::NumberInput(std::int16_t digito) {
  if (digito < 0 || digito > 9) return;
  std::string nueva = entrada_;
  nueva.push_back(static_cast<char>('0' + digito));
  // A number past the range of a double (or too near its end to be held)
  // cannot be typed: the digit is refused and the entry stays as it was.
  auto v = LeerNumero(nueva);
  if (!v || !SeRetiene(*v)) {
    Enfocar();
    return;
  }
  entrada_ = nueva;
  RefreshDisplay();
  GuardarEnOperando(*v);
}

void BBCalc::DoDecimalPoint() {
  if (!TienePunto(entrada_)) {
    entrada_.push_back('.');
    RefreshDisplay();
  }
  DecimalTyped = true;
}

void BBCalc::DoBackSpace() {
  std::string s = display_;
  if (!s.empty() && s.back() == '.') {
    s.erase(s.size() >= 2 ? s.size() - 2 : 0);
    DecimalTyped = false;
  } else if (!s.empty()) {
    s.pop_back();
    if (!s.empty() && s.back() == '.') DecimalTyped = true;
  }
  const double v = LeerNumero(s).value_or(0.0);
  GuardarEnOperando(v);
  ShowValue(v);
}

bool BBCalc::NumeroDeEntrada(double& x) const {
  auto v = LeerNumero(entrada_.empty() ? display_ : entrada_);
  if (!v) return false;
  x = *v;
  return true;
}

void BBCalc::ChangeSign() {
  double x = 0;
  if (!NumeroDeEntrada(x)) x = 0;  // a lone point
  x = -x;
  GuardarEnOperando(x);
  ShowValue(x);
}

void BBCalc::OperationType(std::int32_t codigo) {
  if (codigo <= 0) {
    AwaitingSecond = false;
    return;
  }
  bool tomar = true;
  if (AwaitingSecond) {
    const double r = DoCalculation();
    if (CalcError) {
      CalcError = false;
      FallaCalculo();
      tomar = false;
    } else {
      CurrentValue = r;
      ShowValue(CurrentValue);
    }
  }
  if (tomar) {
    CurrentOperation = codigo;
    AwaitingSecond = true;
    SecondValue = 0;
    entrada_.clear();  // no redraw: the display keeps its text
    switch (codigo) {
      case kOpRaiz:
      case kOpInversa:
      case kOpCuadrado:
      case kOpCubo:
      case kOpEntero:
      case kOpRaizCubica:
        DoResult();
        break;
      default:
        break;
    }
  }
  Enfocar();
}

void BBCalc::DoResult() {
  if (CurrentOperation == 0) return;
  AwaitingSecond = false;
  const double r = DoCalculation();
  if (CalcError) {
    CalcError = false;
    FallaCalculo();
    return;
  }
  const std::string t = TextoNumero(r);
  const auto leido = LeerNumero(t);
  if (!leido) {  // DoCalculation gives only values that are held
    FallaCalculo();
    return;
  }
  if (TienePunto(t)) DecimalTyped = true;
  CurrentValue = *leido;
  ShowValue(CurrentValue);
  entrada_.clear();
}

double BBCalc::DoCalculation() {
  const double a = CurrentValue;
  const double b = SecondValue;
  double r = 0;
  bool rechazado = false;
  switch (CurrentOperation) {
    case kOpDivision:
      if (b == 0) rechazado = true;
      else r = a / b;
      break;
    case kOpMultiplicacion:
      r = a * b;
      break;
    case kOpResta:
      r = a - b;
      break;
    case kOpSuma:
      r = a + b;
      break;
    case kOpRaiz:
      if (a < 0) rechazado = true;
      else r = std::sqrt(a);
      break;
    case kOpPorcentaje:
      if (b == 0) rechazado = true;
      else r = a / b * 100.0;
      break;
    case kOpInversa:
      if (a == 0) rechazado = true;
      else r = 1.0 / a;
      break;
    case kOpPotencia:
      if (a == 0 && b < 0) rechazado = true;
      else r = std::pow(a, b);
      break;
    case kOpCuadrado:
      r = std::pow(a, 2.0);
      break;
    case kOpCubo:
      r = std::pow(a, 3.0);
      break;
    case kOpMod: {
      std::int64_t A = 0, B = 0;
      if (!EnteroCercano(a, A) || !EnteroCercano(b, B) || B == 0) rechazado = true;
      else r = static_cast<double>(A % B);  // the sign of A
      break;
    }
    case kOpEntero:
      r = std::floor(a);
      break;
    case kOpRaizN:
      if (b == 0) rechazado = true;
      else if (a == 0 && 1.0 / b < 0) rechazado = true;
      else r = std::pow(a, 1.0 / b);
      break;
    case kOpRaizCubica:
      r = std::pow(a, 1.0 / 3.0);
      break;
    default:
      r = 0;
      break;
  }
  // Overflow, a fractional power of a negative number and every other
  // failure of the arithmetic end as a refusal; so does a result too near
  // the end of the range to be held.
  if (rechazado || !SeRetiene(r)) {
    CalcError = true;
    return 0;
  }
  return r;
}

void BBCalc::Clear() {
  CurrentValue = 0;
  SecondValue = 0;
  CurrentOperation = 0;
  AwaitingSecond = false;
  ShowValue(0);
  DecimalTyped = false;
}

void BBCalc::ClearOperation() {
  SecondValue = 0;
  CurrentOperation = 0;
  AwaitingSecond = false;
  ShowValue(CurrentValue);
}

void BBCalc::KeyboardInput(std::int16_t k) {
  if (k == kTeclaRetroceso) {
    DoBackSpace();
  } else if (k == kTeclaEnter) {
    DoResult();
  } else if (k >= kTecla0 && k <= kTecla0 + 9) {
    NumberInput(static_cast<std::int16_t>(k - kTecla0));
  } else if (k >= kTeclaNum0 && k <= kTeclaNum0 + 9) {
    NumberInput(static_cast<std::int16_t>(k - kTeclaNum0));
  } else if (k == kTeclaNumPor) {
    OperationType(kOpMultiplicacion);
  } else if (k == kTeclaNumMas) {
    OperationType(kOpSuma);
  } else if (k == kTeclaNumMenos) {
    OperationType(kOpResta);
  } else if (k == kTeclaNumPunto || k == kTeclaPunto) {
    DoDecimalPoint();
  } else if (k == kTeclaNumEntre) {
    OperationType(kOpDivision);
  }
  Enfocar();
}

void BBCalc::TrigOp(std::int32_t codigo) {
  double x = 0;
  bool falla = false;
  if (codigo >= kFnSeno && codigo <= kFnArcoTangente) falla = !NumeroDeEntrada(x);
  const double pi = kPiCalculadora;
  // Degrees by default; radians when the angle mode says so. An angle in
  // radians becomes degrees as (a * 180) / pi, in that order: the last of the
  // 15 digits depends on it.
  auto aGrados = [&](double radianes) { return angleMode_ ? radianes : radianes * 180.0 / pi; };
  const double vuelta = angleMode_ ? 2.0 * pi : 360.0;
  const double media = angleMode_ ? pi : 180.0;
  double r = 0;
  if (!falla) {
    switch (codigo) {
      case kFnSeno:
      case kFnCoseno:
      case kFnTangente: {
        double ang = 0;
        if (angleMode_) {
          ang = x;
        } else {
          std::int64_t n = 0;
          if (!EnteroCercano(x, n)) {
            falla = true;
            break;
          }
          ang = static_cast<double>(n % 360) * pi / 180.0;
        }
        r = codigo == kFnSeno ? std::sin(ang) : codigo == kFnCoseno ? std::cos(ang) : std::tan(ang);
        break;
      }
      case kFnArcoSeno:
      case kFnArcoCoseno: {
        if (!(std::fabs(x) < 1.0)) {
          falla = true;
          break;
        }
        const double q = x / std::sqrt(1.0 - x * x);
        if (codigo == kFnArcoSeno) {
          const double g = aGrados(std::atan(q));
          r = x > 0 ? g : x < 0 ? vuelta - std::fabs(g) : 0.0;
        } else {
          r = aGrados(std::atan(-q) + 2.0 * std::atan(1.0));
        }
        break;
      }
      case kFnArcoTangente: {
        const double g = aGrados(std::atan(x));
        r = x > 0 ? g : x < 0 ? media - std::fabs(g) : 0.0;
        break;
      }
      case kFnPi:
        r = pi;
        break;
      case kFnAleatorio:
        r = RandomNumber(1000, 1);
        break;
      default:
        r = 0;
        break;
    }
  }
  if (falla || !SeRetiene(r)) {
    FallaCalculo();
    return;
  }
  GuardarEnOperando(r);
  ShowValue(r);
}

double BBCalc::RandomNumber(double superior, double inferior) {
  const double u = static_cast<double>(aleatorio_->Siguiente());
  return (superior - inferior + 1.0) * u + inferior;
}

void BBCalc::MemFunction(std::int16_t codigo) {
  switch (codigo) {
    case kMemLimpiar:
      MemoryValue = 0;
      break;
    case kMemRecuperar:
      GuardarEnOperando(MemoryValue);
      ShowValue(MemoryValue);
      break;
    case kMemGuardar:
    case kMemSumar: {
      auto v = LeerNumero(display_);
      double m = v ? *v : 0.0;
      if (codigo == kMemSumar) m += MemoryValue;
      if (!v || !SeRetiene(m)) {
        FallaCalculo();
        break;
      }
      MemoryValue = m;
      break;
    }
    default:
      break;
  }
  Enfocar();
}

void BBCalc::ClipboardAction(std::int32_t codigo) {
  if (!portapapeles_) return;
  if (codigo == kCopiar) {
    portapapeles_->PonerTexto(display_);
  } else if (codigo == kPegar) {
    // A number past the range of a double is not pasted.
    auto v = LeerNumero(portapapeles_->Texto());
    if (!v) {
      Enfocar();
      return;
    }
    // A value the calculator cannot hold is refused, never shown as some
    // number while another is kept.
    if (!SeRetiene(*v)) {
      FallaCalculo();
      return;
    }
    entrada_ = TextoNumero(*v);
    DecimalTyped = TienePunto(entrada_);
    RefreshDisplay();
    GuardarEnOperando(*LeerNumero(entrada_));
  }
}

bool BBCalc::CanPaste() const {
  if (!portapapeles_ || !portapapeles_->TieneTexto()) return false;
  const std::string t = portapapeles_->Texto();
  auto v = LeerNumero(t);
  if (!v) return false;
  if (*v != 0.0) return true;
  for (char c : t)
    if (!((c >= '0' && c <= '9') || c == '.')) return false;
  return true;
}

}  // namespace pluvi
