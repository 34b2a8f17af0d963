#pragma once
// Design flow of a basin from C, I and A: the time of concentration
// (Kirpich), the design intensity (province curves, a fit on recorded
// T-D-I trios, or the Dyck-Peschke analysis of annual 24-hour maxima), and
// the rational and Mac Math formulas.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/comun/SeriePantalla.h"
#include "core/maxflows/CoeficientesEscorrentia.h"

namespace pluvi {

// Kirpich: tc = 0.0195·(L³/H)^0.385 min, L and H in m. Nothing when it has
// no finite value (H = 0, L³/H negative).
std::optional<double> TiempoConcentracion(float L, float H);

// ---- Province curves: I = (A − B·x)·ln T + (C − E·ln D), x = ln D, or
// ln(ln D) for Alajuela.
enum class Provincia { Alajuela, Cartago, Liberia, Limon, Puntarenas, SanJose };

struct CurvaProvincia {
  Provincia provincia;
  const char* nombre;  // the option's caption
  double A, B, C, E;
  bool logLog;  // x = ln(ln D)
};

inline constexpr std::array<CurvaProvincia, 6> kCurvasProvincia = {{
    {Provincia::Alajuela, "Alajuela", 42.614, 24.6041, 209.844, 38.7305, true},
    {Provincia::Cartago, "Cartago", 42.2027, 8.0731, 156.892, 28.4612, false},
    {Provincia::Liberia, "Liberia", 44.1334, 7.49972, 200.556, 35.9234, false},
    {Provincia::Limon, "Limón", 21.7857, 3.13747, 155.052, 25.8865, false},
    {Provincia::Puntarenas, "Puntarenas", 43.0524, 5.32126, 175.645, 29.5811, false},
    {Provincia::SanJose, "San José", 20.3018, 2.79158, 166.097, 29.6018, false},
}};

// Longest return period the curves take.
inline constexpr float kTMaximoProvincias = 200;

// I of a province at D (min) and T (years, single precision). Nothing when
// the curve has no finite value there (D ≤ 0, T ≤ 0; D ≤ 1 for Alajuela).
std::optional<double> IntensidadProvincia(Provincia p, double D, float T);

// ---- Design flows, m³/s (I in mm/hr, A in ha, S per mil). Nothing when the
// result is not finite.
std::optional<double> CaudalRacional(double C, double I, double A);
std::optional<double> CaudalMacMath(double C, double I, double A, double S);
// Q through the mask "0.##0", or the failure.
std::optional<std::string> TextoCaudal(MetodoCaudal metodo, double C, double I, double A, double S);

// ---- Checks of the design data, before anything is written.
// A design intensity the flow screens take is finite and positive as its box
// shows it ("0.#0"). Past the range of its curve (the province curves fall to
// 0 and below at long durations) the refusal says the curve does not reach
// the duration D (min) for T; nothing for a usable intensity.
std::optional<AvisoCalculo> RevisarIntensidadDiseno(double I, double D, float T);

// The boxes of "Cálculo de Q" a refusal names.
enum class CajaCaudal { Ninguna, Coeficiente, Area, Intensidad, Pendiente };
struct RevisionCaudal {
  std::optional<AvisoCalculo> aviso;
  CajaCaudal caja = CajaCaudal::Ninguna;
};
// The values of "Cálculo de Q" in the screen's order: 0 < C ≤ 1, A > 0,
// I > 0, and S ≥ 0 on Mac Math; each refusal names the box and its value.
RevisionCaudal RevisarDatosCaudal(MetodoCaudal metodo, double C, double I, double A, double S);

// ---- Design intensity from recorded trios.
inline constexpr int kCapacidadTrios = 1500;
inline constexpr const char* kTextoPocosTrios =
    "Para el ajuste a la ecuación se requiere por lo menos cuatro tríos de datos";
inline constexpr const char* kTextoTriosNoPositivos =
    "Ingresó valores para T, D ó Imáx iguales a 0 ó negativos. Estos valores no permiten la "
    "correlación potencial. ¡Hacer la corrección correspondiente!";

enum class FalloIntensidad {
  Ninguno,
  PocosTrios,           // fewer than four trios
  Capacidad,            // more trios than the arrays hold
  InfinitasSoluciones,  // singular normal equations
  Aritmetica,           // a value 0 or negative, no finite intensity
  FueraDeCurva,         // the fitted curve gives no usable intensity at D
};

struct IntensidadRegistros {
  FalloIntensidad fallo = FalloIntensidad::Ninguno;
  std::optional<AvisoCalculo> aviso;  // the refusal of FueraDeCurva
  double intensidad = 0;
  std::string ecuacion;  // "Imáx = K*T^(m) *D^(n)", each through "#####0.##00"
};

// Fits the trios and evaluates the equation at the design T and D.
IntensidadRegistros CalcularIntensidadRegistros(std::span<const double> T,
                                                std::span<const double> D,
                                                std::span<const double> I, float Tdiseno,
                                                double Ddiseno);

// ---- Design intensity from annual 24-hour maxima (Dyck-Peschke, durations
// 15 to 240 min).
inline constexpr int kMaxAniosCaudal = 250;  // 6·Y trios within 1500

struct IntensidadDyckPeschke {
  // The refusal or failure; what comes before it below was computed and is
  // shown.
  std::optional<AvisoCalculo> aviso;
  // Rows of the sorted-intensity table: T, then the six intensities, "0.#0".
  std::optional<FilasTexto> ordenada;
  // Equation (mask "0.##00"), R, R², Se.
  std::optional<std::array<std::string, 4>> filaEcuacion;
  // Design intensity through "0.#0".
  std::optional<std::string> intensidad;
  // The design intensity lies past the range of the fitted curve: the refusal
  // alone, with nothing computed to show.
  bool fueraDeCurva = false;
};

IntensidadDyckPeschke CalcularIntensidadDyckPeschke(std::span<const double> P24, float Tdiseno,
                                                    double Ddiseno);

}  // namespace pluvi
