// Calculator engine: key sequences as a user presses them, checked against
// hand-worked results (the trigonometric values were computed separately with
// pi = 3.14159265358979 and cut to 15 significant digits).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/grid/TextoNumero.h"
#include "core/shell/BBCalc.h"

using namespace pluvi;

namespace {

struct CajaFalsa : DisplayCalc {
  std::vector<std::string> dibujos;
  int errores = 0;
  int focos = 0;
  void Dibujar(const std::string& t) override { dibujos.push_back(t); }
  void Enfocar() override { ++focos; }
  void ErrorEnCalculo() override { ++errores; }
};

struct PortapapelesFalso : PortapapelesCalc {
  bool hayTexto = true;
  std::string texto;
  int puestas = 0;
  bool TieneTexto() const override { return hayTexto; }
  std::string Texto() const override { return texto; }
  void PonerTexto(const std::string& t) override {
    texto = t;
    hayTexto = true;
    ++puestas;
  }
};

struct AleatorioFijo : FuenteAleatoria {
  float valor = 0;
  float Siguiente() override { return valor; }
};

// A calculator with its display, driven by key names separated by blanks.
// A token that starts with a digit is typed digit by digit, points included.
struct Calc {
  CajaFalsa caja;
  PortapapelesFalso porta;
  AleatorioFijo azar;
  BBCalc c{&porta, &azar};
  Calc() { c.ShowBox(&caja); }

  void Teclas(const std::string& secuencia) {
    static const std::map<std::string, int> ops = {
        {"÷", kOpDivision}, {"×", kOpMultiplicacion}, {"-", kOpResta},     {"+", kOpSuma},
        {"sqrt", kOpRaiz},  {"%", kOpPorcentaje},     {"1/x", kOpInversa}, {"xn", kOpPotencia},
        {"x2", kOpCuadrado}, {"x3", kOpCubo},         {"mod", kOpMod},     {"int", kOpEntero},
        {"nroot", kOpRaizN}, {"cbrt", kOpRaizCubica}};
    static const std::map<std::string, int> fns = {
        {"sin", kFnSeno},      {"cos", kFnCoseno},      {"tan", kFnTangente}, {"asin", kFnArcoSeno},
        {"acos", kFnArcoCoseno}, {"atan", kFnArcoTangente}, {"pi", kFnPi},  {"ran", kFnAleatorio}};
    static const std::map<std::string, int> mem = {{"MC", 0}, {"MR", 1}, {"MS", 2}, {"M+", 3}};
    std::istringstream in(secuencia);
    std::string t;
    while (in >> t) {
      if (auto o = ops.find(t); o != ops.end()) {
        c.OperationType(o->second);
      } else if (auto f = fns.find(t); f != fns.end()) {
        c.TrigOp(f->second);
      } else if (auto m = mem.find(t); m != mem.end()) {
        c.MemFunction(static_cast<std::int16_t>(m->second));
      } else if (t == "=") {
        c.DoResult();
      } else if (t == "±") {
        c.ChangeSign();
      } else if (t == "C") {
        c.Clear();
      } else if (t == "CE") {
        c.ClearOperation();
      } else if (t == "<<") {
        c.DoBackSpace();
      } else if (t == ".") {
        c.DoDecimalPoint();
      } else if (t[0] >= '0' && t[0] <= '9') {
        for (char ch : t) {
          if (ch == '.') c.DoDecimalPoint();
          else c.NumberInput(static_cast<std::int16_t>(ch - '0'));
        }
      } else {
        ADD_FAILURE() << "unknown key " << t;
      }
    }
  }
};

struct Caso {
  const char* teclas;
  const char* display;
  int errores;
};

std::ostream& operator<<(std::ostream& os, const Caso& c) { return os << c.teclas; }

class Secuencias : public ::testing::TestWithParam<Caso> {};

TEST_P(Secuencias, DisplayAndErrorMessages) {
  const Caso& k = GetParam();
  Calc calc;
  calc.Teclas(k.teclas);
  EXPECT_EQ(calc.c.TextoDisplay(), k.display);
  EXPECT_EQ(calc.caja.errores, k.errores);
  ASSERT_FALSE(calc.caja.dibujos.empty());
  EXPECT_EQ(calc.caja.dibujos.back(), k.display);
}

INSTANTIATE_TEST_SUITE_P(
    Calculadora, Secuencias,
    ::testing::Values(
        // Fresh engine, "=" without an operation, the point.
        Caso{"", "0.", 0}, Caso{"7 =", "7.", 0}, Caso{". 5", "0.5", 0}, Caso{"1.2 . 3", "1.23", 0},
        Caso{"0 0 7", "007.", 0}, Caso{"0 0 7 + 1 =", "8.", 0},
        // Left to right, the constant, the 15-digit cut of "=".
        Caso{"1 ÷ 3 = × 3 =", "0.999999999999999", 0}, Caso{"5 + 3 =", "8.", 0},
        Caso{"5 + 3 = =", "11.", 0}, Caso{"5 + 3 = = =", "14.", 0}, Caso{"5 + 3 = 7 =", "10.", 0},
        Caso{"2 + 3 × 4 =", "20.", 0}, Caso{"2 x2", "4.", 0}, Caso{"2 x2 =", "16.", 0},
        Caso{"2 x2 = =", "256.", 0}, Caso{"5 + 4 sqrt", "3.", 0}, Caso{"6 ± ÷ 3 =", "-2.", 0},
        Caso{"10 xn 16 =", "1E+16.", 0}, Caso{"1 % 3 =", "33.3333333333333", 0},
        Caso{"30 % 300 =", "10.", 0}, Caso{"9 sqrt", "3.", 0}, Caso{"4 1/x", "0.25", 0},
        Caso{"3 x3", "27.", 0}, Caso{"8 cbrt", "2.", 0}, Caso{"27 nroot 3 =", "3.", 0},
        Caso{"7 - 9 =", "-2.", 0},
        // mod and int.
        Caso{"16 mod 5 =", "1.", 0}, Caso{"74 mod 10 =", "4.", 0}, Caso{"7 ± mod 3 =", "-1.", 0},
        Caso{"7.5 mod 2 =", "0.", 0}, Caso{"17 mod 0.5 =", "17.", 1}, Caso{"16 mod 0.4 =", "16.", 1},
        Caso{"16 mod 0 =", "16.", 1}, Caso{"3000000000 mod 7 =", "3000000000.", 1},
        Caso{"2.5 ± int", "-3.", 0}, Caso{"2.5 int", "2.", 0},
        // Refusals: the message, then the first operand again, no operation left.
        Caso{"5 ÷ 0 =", "5.", 1}, Caso{"5 ÷ 0 = =", "5.", 1}, Caso{"5 % 0 =", "5.", 1},
        Caso{"4 ± sqrt", "-4.", 1}, Caso{"0 1/x", "0.", 1}, Caso{"8 ± cbrt", "-8.", 1},
        Caso{"8 nroot 0 =", "8.", 1}, Caso{"8 ± xn 0.5 =", "-8.", 1}, Caso{"0 xn 1 ± =", "0.", 1},
        Caso{"10 xn 400 =", "10.", 1},
        // A waiting operation that fails when the next one is chosen: the next
        // one is not taken either.
        Caso{"5 ÷ 0 + 2 =", "52.", 1},
        // C and CE.
        Caso{"5 + 3 C 2 + 1 =", "3.", 0}, Caso{"5 + 3 CE", "5.", 0}, Caso{"5 + 3 CE =", "5.", 0},
        Caso{"5 + 3 CE 2", "52.", 0},
        // Sign change and angle functions act on the display after "=".
        Caso{"2 + 3 = ±", "-5.", 0}, Caso{"2 + 28 = sin", "0.5", 0}, Caso{"± ±", "0.", 0},
        // Angles in degrees, the angle rounded to the nearest whole (half to even).
        Caso{"30 sin", "0.5", 0}, Caso{"30.5 sin", "0.5", 0}, Caso{"30 ± sin", "-0.5", 0},
        Caso{"30.4 sin", "0.5", 0}, Caso{"390 sin", "0.5", 0}, Caso{"60 cos", "0.500000000000001", 0},
        Caso{"30 ± cos", "0.866025403784439", 0}, Caso{"30 ± tan", "-0.577350269189625", 0},
        Caso{"180 sin", "3.23108914886517E-15", 0}, Caso{"90 tan", "618986325617924.", 0},
        Caso{"3000000000 sin", "3000000000.", 1},
        Caso{"0.5 asin", "30.", 0}, Caso{"0.5 ± asin", "330.", 0}, Caso{"1 asin", "1.", 1},
        Caso{"1 ± acos", "-1.", 1}, Caso{"0 acos", "90.0000000000001", 0},
        Caso{"0.5 acos", "60.0000000000001", 0}, Caso{"1 atan", "45.", 0}, Caso{"1 ± atan", "135.", 0},
        Caso{"0 asin", "0.", 0},
        // The angle becomes degrees as (a * 180) / pi: these differ in the
        // 15th digit from a * (180 / pi).
        Caso{"0.7 asin", "44.4270040008057", 0}, Caso{"0.05 asin", "2.86598398259887", 0},
        Caso{"0.08 acos", "85.4114342642142", 0}, Caso{"0.13 acos", "82.5304076835832", 0},
        Caso{"3.8 atan", "75.2564371635294", 0}, Caso{"9.1 ± atan", "96.271077449501", 0},
        Caso{"pi", "3.14159265358979", 0}, Caso{"pi 5", "3.141592653589795", 0},
        // Memory.
        Caso{"5 MS + MR =", "10.", 0}, Caso{"5 MS 3 M+ MR", "58.", 0}, Caso{"5 MS MC MR", "0.", 0},
        // Backspace.
        Caso{"123 <<", "12.", 0}, Caso{"12.5 << 3", "12.3", 0}, Caso{"5 <<", "0.", 0},
        Caso{"5 ± <<", "0.", 0}, Caso{"<<", "0.", 0}));

TEST(Calculadora, StateAfterShowBoxAndTheOperandsBuilt) {
  Calc calc;
  EXPECT_EQ(calc.c.TextoEntrada(), "");
  EXPECT_EQ(calc.c.Operacion(), 0);
  EXPECT_FALSE(calc.c.IsMemAvailable());
  calc.Teclas("0 0 7");
  EXPECT_EQ(calc.c.Valor1(), 7.0);
  calc.Teclas("+ 2.5");
  EXPECT_TRUE(calc.c.EsperandoSegundo());
  EXPECT_EQ(calc.c.Valor1(), 7.0);
  EXPECT_EQ(calc.c.Valor2(), 2.5);
  calc.Teclas("=");
  EXPECT_EQ(calc.c.Valor1(), 9.5);
  EXPECT_EQ(calc.c.TextoEntrada(), "");  // the next digit starts a new number
  // pi then 5 extends the text of pi.
  calc.Teclas("C pi 5");
  EXPECT_EQ(calc.c.Valor1(), 3.141592653589795);
}

TEST(Calculadora, EqualsResultIsReadBackFromItsText) {
  Calc calc;
  calc.Teclas("1 ÷ 3 =");
  EXPECT_EQ(calc.c.Valor1(), 0.333333333333333);
  // A chained result is kept as computed.
  Calc otra;
  otra.Teclas("1 ÷ 3 +");
  EXPECT_EQ(otra.c.Valor1(), 1.0 / 3.0);
}

TEST(Calculadora, ChoosingAnOperationRaisesNoDisplayChange) {
  Calc calc;
  int avisos = 0;
  calc.c.DisplayChanged = [&] { ++avisos; };
  calc.Teclas("1");
  EXPECT_EQ(avisos, 1);
  calc.Teclas("+");
  EXPECT_EQ(avisos, 1);
  EXPECT_EQ(calc.c.TextoDisplay(), "1.");
  EXPECT_EQ(calc.c.TextoEntrada(), "");
  calc.Teclas("2 =");
  EXPECT_EQ(avisos, 3);
  // The host reads the result text in the event; the entry is emptied after.
  calc.Teclas("C 2 + 3");
  std::string visto;
  calc.c.DisplayChanged = [&] { visto = calc.c.TextoEntrada(); };
  calc.Teclas("=");
  EXPECT_EQ(visto, "5");
  EXPECT_EQ(calc.c.TextoEntrada(), "");
}

TEST(Calculadora, MemoryStoreAddAndOverflow) {
  Calc calc;
  calc.Teclas("2 + 3 = MS");
  EXPECT_EQ(calc.c.Memoria(), 5.0);
  EXPECT_TRUE(calc.c.IsMemAvailable());
  calc.Teclas("5 ± M+");
  EXPECT_EQ(calc.c.Memoria(), 0.0);
  EXPECT_FALSE(calc.c.IsMemAvailable());
  // 1E+308 stored, then added to itself: the sum leaves the range.
  calc.Teclas("C 10 xn 308 = MS");
  EXPECT_EQ(calc.c.TextoDisplay(), "1E+308.");
  EXPECT_EQ(calc.c.Memoria(), 1e308);
  calc.Teclas("M+");
  EXPECT_EQ(calc.caja.errores, 1);
  EXPECT_EQ(calc.c.Memoria(), 1e308);
  EXPECT_EQ(calc.c.Operacion(), 0);
}

TEST(Calculadora, KeyTable) {
  struct K {
    std::vector<int> codigos;
    const char* display;
  };
  const std::vector<K> casos = {
      {{49, 50, 107, 99, 13}, "15."},          // 1 2 keypad+ keypad3 Enter
      {{105, 111, 52, 13}, "2.25"},            // keypad9 / 4 Enter
      {{55, 106, 54, 13}, "42."},              // 7 * 6
      {{55, 109, 57, 13}, "-2."},              // 7 - 9
      {{49, 190, 53}, "1.5"},                  // main full stop
      {{96, 110, 53}, "0.5"},                  // keypad 0 and point
      {{49, 50, 51, 8}, "12."},                // backspace
      {{53, 187, 189, 27, 46, 106 + 100, 13}, "5."},  // inert keys; Enter without operation
  };
  for (const auto& k : casos) {
    Calc calc;
    for (int code : k.codigos) calc.c.KeyboardInput(static_cast<std::int16_t>(code));
    EXPECT_EQ(calc.c.TextoDisplay(), k.display) << k.display;
    EXPECT_EQ(calc.caja.errores, 0);
  }
}

TEST(Calculadora, CopyAndPaste) {
  Calc calc;
  calc.Teclas("5");
  calc.c.ClipboardAction(kCopiar);
  EXPECT_EQ(calc.porta.texto, "5.");
  EXPECT_EQ(calc.porta.puestas, 1);

  calc.porta.texto = "12abc";
  calc.c.ClipboardAction(kPegar);
  EXPECT_EQ(calc.c.TextoDisplay(), "12.");
  EXPECT_EQ(calc.c.Valor1(), 12.0);
  calc.Teclas("3");
  EXPECT_EQ(calc.c.Valor1(), 123.0);

  // Paste fills the second operand while an operation waits.
  calc.Teclas("+");
  calc.porta.texto = " 2.50 ";
  calc.c.ClipboardAction(kPegar);
  EXPECT_EQ(calc.c.TextoDisplay(), "2.5");
  calc.Teclas("=");
  EXPECT_EQ(calc.c.TextoDisplay(), "125.5");

  calc.porta.texto = "abc";
  calc.c.ClipboardAction(kPegar);
  EXPECT_EQ(calc.c.TextoEntrada(), "0");
  EXPECT_EQ(calc.c.TextoDisplay(), "0.");

  // Past the range of a double: nothing is pasted.
  calc.Teclas("C 7");
  calc.porta.texto = "1E400";
  calc.c.ClipboardAction(kPegar);
  EXPECT_EQ(calc.c.TextoDisplay(), "7.");
  EXPECT_EQ(calc.caja.errores, 0);
}

TEST(Calculadora, CanPaste) {
  const std::vector<std::pair<std::string, bool>> casos = {
      {"12abc", true}, {"abc", false}, {"12", true},   {"0.0", true}, {"", true},
      {"-0", false},   {" 0", false},  {"-3", true},   {"0x", false}, {"1E400", false}};
  for (const auto& [texto, puede] : casos) {
    Calc calc;
    calc.porta.texto = texto;
    EXPECT_EQ(calc.c.CanPaste(), puede) << '"' << texto << '"';
  }
  Calc calc;
  calc.porta.hayTexto = false;
  EXPECT_FALSE(calc.c.CanPaste());
  BBCalc sinPortapapeles;
  EXPECT_FALSE(sinPortapapeles.CanPaste());
}

TEST(Calculadora, RandomValueLiesBetweenOneAndOneThousandAndOne) {
  Calc calc;
  calc.azar.valor = 0.0f;
  calc.Teclas("ran");
  EXPECT_EQ(calc.c.Valor1(), 1.0);
  calc.azar.valor = 0.5f;
  calc.Teclas("ran");
  EXPECT_EQ(calc.c.TextoDisplay(), "501.");
  calc.azar.valor = std::nextafter(1.0f, 0.0f);
  calc.Teclas("ran");
  EXPECT_LT(calc.c.Valor1(), 1001.0);
  EXPECT_GT(calc.c.Valor1(), 1000.9);
}

TEST(Calculadora, ClockGeneratorGivesDifferentValuesInTheSameSecond) {
  CajaFalsa caja;
  BBCalc c;  // the program's own generator
  c.ShowBox(&caja);
  std::vector<double> valores;
  for (int i = 0; i < 5; ++i) {
    c.TrigOp(kFnAleatorio);
    valores.push_back(c.Valor1());
    EXPECT_GE(valores.back(), 1.0);
    EXPECT_LT(valores.back(), 1001.0);
  }
  for (size_t i = 1; i < valores.size(); ++i) EXPECT_NE(valores[i], valores[i - 1]);
}

TEST(Calculadora, RadiansWhenTheAngleModeSaysSo) {
  Calc calc;
  calc.c.AngleMode(true);
  calc.Teclas("1 sin");
  EXPECT_EQ(calc.c.TextoDisplay(), "0.841470984807897");
  calc.Teclas("C 0.5 asin");
  EXPECT_EQ(calc.c.TextoDisplay(), "0.523598775598299");
  calc.Teclas("C 0.5 ± asin");  // 2 pi minus pi/6
  EXPECT_EQ(calc.c.TextoDisplay(), "5.75958653158128");
  calc.Teclas("C 0.5 acos");
  EXPECT_EQ(calc.c.TextoDisplay(), "1.0471975511966");
  calc.c.AngleMode(false);
  calc.Teclas("C 30 sin");
  EXPECT_EQ(calc.c.TextoDisplay(), "0.5");
}

TEST(Calculadora, AnEntryPastTheRangeOfADoubleIsNotTyped) {
  Calc calc;
  for (int i = 0; i < 400; ++i) calc.c.NumberInput(9);
  EXPECT_EQ(calc.c.TextoEntrada().size(), 308u);
  EXPECT_TRUE(std::isfinite(calc.c.Valor1()));
  calc.Teclas("x2");
  EXPECT_EQ(calc.caja.errores, 1);
}

TEST(Calculadora, AValueThatCannotBeHeldIsACalculationError) {
  // The largest double shows as 1.79769313486232E+308, a text no double
  // holds: pasted, typed or computed, it gives the error, never another number.
  Calc pegado;
  pegado.Teclas("5");
  pegado.porta.texto = "1.7976931348623157E+308";
  pegado.c.ClipboardAction(kPegar);
  EXPECT_EQ(pegado.caja.errores, 1);
  EXPECT_EQ(pegado.c.TextoDisplay(), "5.");
  EXPECT_EQ(pegado.c.Valor1(), 5.0);
  pegado.Teclas("× 1 =");
  EXPECT_EQ(pegado.c.TextoDisplay(), "5.");
  // The largest value whose text reads back still pastes and computes.
  pegado.porta.texto = "1.79769313486231E+308";
  pegado.c.ClipboardAction(kPegar);
  EXPECT_EQ(pegado.caja.errores, 1);
  EXPECT_EQ(pegado.c.Valor1(), 1.79769313486231E+308);
  pegado.Teclas("× 1 =");
  EXPECT_EQ(pegado.c.TextoDisplay(), "1.79769313486231E+308");
  EXPECT_EQ(pegado.c.Valor1(), 1.79769313486231E+308);

  // Typed: the digit that would make the value unholdable is refused.
  Calc tecleado;
  tecleado.Teclas("17976931348623157" + std::string(292, '0'));
  EXPECT_EQ(tecleado.c.TextoEntrada().size(), 308u);
  EXPECT_TRUE(LeerNumero(TextoNumero(tecleado.c.Valor1())));

  // Computed: 1.79769313486231E+308 + 5.5E+293 lies between the two.
  Calc calculado;
  calculado.porta.texto = "1.79769313486231E+308";
  calculado.c.ClipboardAction(kPegar);
  calculado.Teclas("+");
  calculado.porta.texto = "5.5E+293";
  calculado.c.ClipboardAction(kPegar);
  calculado.Teclas("=");
  EXPECT_EQ(calculado.caja.errores, 1);
  EXPECT_EQ(calculado.c.Valor1(), 1.79769313486231E+308);
  EXPECT_NE(calculado.c.TextoDisplay(), "0.");
}

TEST(Calculadora, ShowBoxClearsAndTakesTheFocus) {
  Calc calc;
  calc.Teclas("5 + 3 = MS");
  calc.caja.focos = 0;
  calc.c.ShowBox(&calc.caja);
  EXPECT_EQ(calc.c.TextoDisplay(), "0.");
  EXPECT_EQ(calc.c.Operacion(), 0);
  EXPECT_GT(calc.caja.focos, 0);
  EXPECT_EQ(calc.c.Memoria(), 8.0);  // C keeps the memory
}

}  // namespace
