#pragma once
// The arithmetic engine of the scientific calculator. It keeps the whole state
// of the calculator (the number being typed or shown, a second operand, the
// chosen operation, a memory) and talks to its host through three small
// interfaces: the display box, the clipboard and a random source.
//
// Operations apply strictly from left to right; "=" repeated applies the last
// operation again with the same second operand; every result of "=" is cut
// back to its 15-significant-digit text; angles are in degrees with
// pi = 3.14159265358979.
#include <cstdint>
#include <functional>
#include <string>

namespace pluvi {

// The display box the engine draws into.
class DisplayCalc {
 public:
  virtual ~DisplayCalc() = default;
  // Clears the box and prints the text on its first line so that it ends
  // 60 twips before the right edge (a text wider than the box loses its
  // beginning).
  virtual void Dibujar(const std::string& texto) = 0;
  // Gives the box the keyboard focus; a box that cannot take it ignores it.
  virtual void Enfocar() = 0;
  // The calculation-error message (kTituloErrorCalculo, kTextoErrorCalculo).
  virtual void ErrorEnCalculo() = 0;
};

// The clipboard in text form.
class PortapapelesCalc {
 public:
  virtual ~PortapapelesCalc() = default;
  virtual bool TieneTexto() const = 0;
  virtual std::string Texto() const = 0;
  // Empties the clipboard and puts the text on it.
  virtual void PonerTexto(const std::string& texto) = 0;
};

// A uniform source of single-precision values in [0, 1).
class FuenteAleatoria {
 public:
  virtual ~FuenteAleatoria() = default;
  virtual float Siguiente() = 0;
};

// The program's one generator, seeded once from the clock on first use.
FuenteAleatoria& AleatorioDelReloj();

inline constexpr const char* kTituloErrorCalculo = "Error en cálculo";
inline constexpr const char* kTextoErrorCalculo =
    "No se puede cumplir con su petición.\nEsta operación ha sido cancelada.";

// pi as the calculator uses it.
inline constexpr double kPiCalculadora = 3.14159265358979;

// Operation codes (the window's operation buttons carry them as indexes).
enum CodigoOperacion : std::int32_t {
  kOpDivision = 1,
  kOpMultiplicacion = 2,
  kOpResta = 3,
  kOpSuma = 4,
  kOpRaiz = 5,
  kOpPorcentaje = 6,
  kOpInversa = 7,
  kOpPotencia = 8,
  kOpCuadrado = 9,
  kOpCubo = 10,
  kOpMod = 11,
  kOpEntero = 12,
  kOpRaizN = 13,
  kOpRaizCubica = 14,
};

// Codes of TrigOp.
enum CodigoFuncion : std::int32_t {
  kFnSeno = 0,
  kFnCoseno = 1,
  kFnTangente = 2,
  kFnArcoSeno = 3,
  kFnArcoCoseno = 4,
  kFnArcoTangente = 5,
  kFnPi = 6,
  kFnAleatorio = 7,
};

// Codes of MemFunction and ClipboardAction.
enum CodigoMemoria : std::int16_t { kMemLimpiar = 0, kMemRecuperar = 1, kMemGuardar = 2, kMemSumar = 3 };
enum CodigoPortapapeles : std::int32_t { kCopiar = 0, kPegar = 1 };

// Key codes of KeyboardInput (the platform's virtual key codes).
enum TeclaCalc : std::int16_t {
  kTeclaRetroceso = 8,
  kTeclaEnter = 13,
  kTecla0 = 48,
  kTeclaNum0 = 96,
  kTeclaNumPor = 106,
  kTeclaNumMas = 107,
  kTeclaNumMenos = 109,
  kTeclaNumPunto = 110,
  kTeclaNumEntre = 111,
  kTeclaPunto = 190,
};

class BBCalc {
 public:
  // A null clipboard makes copy and paste do nothing; a null random source
  // uses AleatorioDelReloj().
  explicit BBCalc(PortapapelesCalc* portapapeles = nullptr, FuenteAleatoria* aleatorio = nullptr);

  // Raised at the end of every redraw of the display.
  std::function<void()> DisplayChanged;

  // False (the initial value) means degrees; True makes the angle functions
  // work in radians.
  bool AngleMode() const { return angleMode_; }
  void AngleMode(bool radianes) { angleMode_ = radianes; }

  // Takes the display box, clears and gives the box the focus.
  void ShowBox(DisplayCalc* caja);

  void OperationType(std::int32_t codigo);
  void DoBackSpace();
  void NumberInput(std::int16_t digito);
  void DoDecimalPoint();
  void DoResult();
  void Clear();
  void ClearOperation();
  void KeyboardInput(std::int16_t tecla);
  void ChangeSign();
  void TrigOp(std::int32_t codigo);
  void MemFunction(std::int16_t codigo);
  bool IsMemAvailable() const { return MemoryValue != 0.0; }
  void ClipboardAction(std::int32_t codigo);
  bool CanPaste() const;

  // What the host reads: the entry text (the number being typed, or the text
  // of the value shown last; empty after "=" and after choosing an
  // operation) and the display text.
  const std::string& TextoEntrada() const { return entrada_; }
  const std::string& TextoDisplay() const { return display_; }

  // Read-only views of the state, for the host and for tests.
  double Valor1() const { return CurrentValue; }
  double Valor2() const { return SecondValue; }
  double Memoria() const { return MemoryValue; }
  std::int32_t Operacion() const { return CurrentOperation; }
  bool EsperandoSegundo() const { return AwaitingSecond; }

 private:
  double DoCalculation();
  void ShowValue(double v);
  void RefreshDisplay();
  double RandomNumber(double superior, double inferior);
  void GuardarEnOperando(double v);
  void Enfocar();
  void FallaCalculo();
  // The number the sign change and the angle functions act on: the entry,
  // or the display when the entry is empty.
  bool NumeroDeEntrada(double& x) const;

  PortapapelesCalc* portapapeles_;
  FuenteAleatoria* aleatorio_;
  DisplayCalc* DBox = nullptr;

  double CurrentValue = 0;
  double SecondValue = 0;
  std::int32_t CurrentOperation = 0;
  double MemoryValue = 0;
  bool AwaitingSecond = false;
  bool DecimalTyped = false;
  bool CalcError = false;
  bool angleMode_ = false;

  std::string entrada_;  // the entry text
  std::string display_;  // the display text
};

}  // namespace pluvi
