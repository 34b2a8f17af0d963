#pragma once
// Number text: how the program reads numbers typed by the user and how it
// writes numbers into boxes, grids and reports. Everything here uses '.' as
// the decimal point whatever the locale.
#include <optional>
#include <string>
#include <string_view>

namespace pluvi {

// Leading-number reading of a cell text. Blanks, tabs and line feeds are
// skipped wherever they stand; an optional sign; digits with at most one '.';
// an optional exponent (E or D, either case). Reading stops at the first
// character that does not continue the number; no digit gives 0.
// Returns nullopt when the number lies past the range of a double (the caller
// decides what that means); an underflow reads 0.
std::optional<double> LeerNumero(std::string_view texto);

// The same reading with the overflow case folded to 0, for places that only
// need the value and have no failure path of their own.
double ValorCelda(std::string_view texto);

// True when the text, apart from blanks around it, is exactly one number in
// the notation above.
bool EsNumeroCompleto(std::string_view texto);

// What the grid's cell editor makes of a typed or pasted text before it goes
// into a cell: one number (or nothing), a text that is not one number
// ("312,5", "12abc"), one number past the range of a double ("1e400", a
// number of 400 digits), or several values (a line break or a tab between
// characters, as a pasted column or row gives).
enum class TextoEditor { Valido, NoNumero, FueraDeRango, VariosValores };
TextoEditor RevisarTextoEditor(std::string_view texto);
inline constexpr std::string_view kMensajeNoNumero =
    "Valor no válido: escriba un número con punto decimal, por ejemplo 312.5";
inline constexpr std::string_view kMensajeFueraDeRango =
    "Número fuera de rango: escriba un número entre -1.79E+308 y 1.79E+308";

// True when the text is wholly one number (EsNumeroCompleto) whose value lies
// past the range of a double: it reads as no value at all.
bool EsNumeroFueraDeRango(std::string_view texto);
inline constexpr std::string_view kMensajeVariosValores =
    "No se pueden pegar varios valores en una celda: para traer una columna de valores use el botón "
    "\"Excel\"";

enum class Precision { Doble, Simple };

// Display mask: '0' always writes a digit, '#' only a significant one;
// decimals are written at least up to the last '0' of the mask and at most
// to its last placeholder; other characters are literal. Rounding is half
// away from zero on the value's 15-significant-digit decimal form (7 digits
// for single-precision values); a mask that keeps more than 15 digits of a
// double rounds its shortest exact decimal form instead. A value that
// rounds to zero has no minus sign. Non-finite values give "".
std::string FormatoMascara(double valor, std::string_view mascara,
                           Precision precision = Precision::Doble);

// The same mask on a value given by its decimal digits, d1.d2d3… × 10^exponente
// (as many as the value has), rounded half away from zero on those digits:
// for values held in more precision than a double.
std::string FormatoMascaraDigitos(bool negativo, std::string_view digitos, int exponente,
                                  std::string_view mascara);

// A mask applied to a cell text: a text that is one number is rewritten, any
// other text comes back unchanged.
std::string FormatoMascaraTexto(std::string_view texto, std::string_view mascara);

// The usual cell masks.
inline constexpr std::string_view kMascaraCelda = "#0.0#######";
inline constexpr std::string_view kMascaraCelda2 = "0.0#######";

// Plain number text: 15 significant digits for a double (7 for a single),
// exponent form "1E+16"/"1E-05" outside the plain range; no leading blank.
std::string TextoNumero(double valor, Precision precision = Precision::Doble);

// Number text of a label or a start year: a blank before a value that is 0 or
// positive, the minus sign before a negative one (" 1", "-3").
std::string TextoEtiqueta(long long valor);
std::string TextoEtiqueta(double valor);

// Round half to even.
double RedondearPar(double valor);

}  // namespace pluvi
