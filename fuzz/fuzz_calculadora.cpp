// The calculator, driven by keys, operations, functions, memory and paste.
#include "Comun.h"
#include "core/grid/TextoNumero.h"
#include "core/shell/BBCalc.h"

namespace {
// Checks each text at the moment the calculator draws it, including those drawn midway through an
// operation.
struct Caja : pluvi::DisplayCalc {
  void Dibujar(const std::string& t) override { fuzz::SinNoNumeros(t); }
  void Enfocar() override {}
  void ErrorEnCalculo() override {}
};
// A clipboard held in memory: it always claims to have text, even when that text is empty.
struct Portapapeles : pluvi::PortapapelesCalc {
  std::string texto;
  bool TieneTexto() const override { return true; }
  std::string Texto() const override { return texto; }
  void PonerTexto(const std::string& t) override { texto = t; }
};
// A constant in place of chance, so that the same input always replays the same run.
struct Fija : pluvi::FuenteAleatoria {
  float Siguiente() override { return 0.5f; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* d, std::size_t n) {
  fuzz::Entrada e(d, n);
  // The calculator keeps working through these three by pointer, so they are declared before it
  // and outlive it.
  Caja caja;
  Portapapeles porta;
  Fija azar;
  pluvi::BBCalc c(&porta, &azar);
  c.ShowBox(&caja);
  // Each step takes an action byte and an argument byte. An input that ends after the action gives
  // the argument 0.
  for (int pasos = 0; !e.Vacia() && pasos < 4096; ++pasos) {
    const std::uint8_t b = e.Byte();
    const std::uint8_t a = e.Byte();
    switch (b % 12) {
      case 0: c.NumberInput(static_cast<std::int16_t>(a % 10)); break;
      case 1: c.OperationType(a % 16); break;
      case 2: c.DoResult(); break;
      case 3: c.TrigOp(a % 9); break;
      case 4: c.MemFunction(static_cast<std::int16_t>(a % 4)); break;
      case 5: c.DoDecimalPoint(); break;
      case 6: c.DoBackSpace(); break;
      case 7: c.ChangeSign(); break;
      case 8: c.KeyboardInput(static_cast<std::int16_t>(a)); break;
      case 9: {
        // Paste a number text of a few bytes taken from the input.
        porta.texto.clear();
        // At most 31 bytes, fewer if the input runs out; the next step starts after them.
        for (int k = 0; k < a % 32 && !e.Vacia(); ++k) porta.texto.push_back(static_cast<char>(e.Byte()));
        c.ClipboardAction(pluvi::kPegar);
        break;
      }
      case 10: c.ClearOperation(); break;
      // Remainder 11, the only one left: the argument's low bit picks the mode.
      default: c.AngleMode(a & 1); break;
    }
    // What the calculator holds is finite, and what it shows reads back as it.
    fuzz::Comprobar(std::isfinite(c.Valor1()) && std::isfinite(c.Valor2()) && std::isfinite(c.Memoria()),
                    "valor no finito");
    fuzz::SinNoNumeros(c.TextoDisplay());
  }
  return 0;
}
