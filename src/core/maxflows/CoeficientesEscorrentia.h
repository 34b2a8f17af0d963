#pragma once
// Runoff coefficients of the rainfall-runoff screens: the rational-method
// tables (urban classes; rural cover × texture × slope class), the Mac Math
// rule C = C1 + C2 + C3, and the runoff groups of the coefficient table with
// their area-weighted coefficient.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/comun/SeriePantalla.h"

namespace pluvi {

enum class MetodoCaudal { Racional, MacMath };

struct ClaseCoeficiente {
  std::string_view texto;
  double c;
};

// The text of the urban-class list while no urban class is chosen.
inline constexpr std::string_view kSinZonaUrbana = "Zonas urbanas";

inline constexpr std::array<ClaseCoeficiente, 18> kZonasUrbanas = {{
    {"áreas comerciales céntricas", 0.95},
    {"áreas comerciales con vecindarios", 0.70},
    {"residenciales familiares simples", 0.50},
    {"multifamiliares separadas", 0.60},
    {"multifamiliares concentradas", 0.75},
    {"áreas semi-urbanas", 0.40},
    {"casas de habitación", 0.70},
    {"áreas industriales densas", 0.90},
    {"áreas industriales espaciadas", 0.80},
    {"parques, cementerios", 0.25},
    {"campos de juego", 0.35},
    {"patios de ferrocarril", 0.40},
    {"zonas suburbanas", 0.30},
    {"calles asfaltadas", 0.95},
    {"calles de concreto hidráulico", 0.95},
    {"calles adoquinadas", 0.85},
    {"estacionamientos", 0.85},
    {"techados", 0.95},
}};

// List items of the rural cover and texture, in list order.
inline constexpr std::array<std::string_view, 3> kCoberturasRacional = {"Forestal", "Praderas",
                                                                        "Terrenos cultivados"};
inline constexpr std::array<std::string_view, 4> kTexturasRacional = {
    "Franco arenosa", "Franco arcillolimosa", "Franco limosa", "Arcillosa"};

// Slope class of a rural group: 1 for 0 ≤ s ≤ 5, 2 for 5 < s ≤ 10, 3 for
// any other slope (above 10, or negative).
int ClasePendiente(double s);

// C of a rational-method group. An urban class (any text but kSinZonaUrbana)
// decides alone; otherwise cover, texture and slope class. Texts are compared
// exactly; a text that matches no row gives 0. Single precision.
float CoeficienteRacional(std::string_view zonaUrbana, std::string_view cobertura,
                          std::string_view textura, double pendiente);

// Mac Math classes: C1 by vegetation cover (percent covered), C2 by soil
// texture, C3 by slope (%), in list order.
inline constexpr std::array<ClaseCoeficiente, 5> kCoberturasMacMath = {{
    {"0 - 20", 0.30}, {"20 - 50", 0.22}, {"50 - 80", 0.16}, {"80 - 100", 0.12}, {"100", 0.08}}};
inline constexpr std::array<ClaseCoeficiente, 5> kTexturasMacMath = {{
    {"Arenosa", 0.08}, {"Ligera", 0.12}, {"Media", 0.16}, {"Fina", 0.22}, {"Rocosa", 0.30}}};

// C3 of a slope S (%): each class boundary belongs to the lower class;
// a negative slope adds nothing.
double C3MacMath(double S);
// C = C1 + C2 + C3; a cover or texture text that matches no class adds nothing.
double CoeficienteMacMath(std::string_view cobertura, std::string_view textura, double S);

// ---- Runoff groups of the coefficient table grdC.
inline constexpr int kMaxGrupos = 49;  // rows 1..49 of the table
inline constexpr const char* kTextoTablaGruposLlena =
    "La tabla admite como máximo 49 grupos. Para empezar de nuevo, presionar \"&Limpiar\" "
    "en esta pestaña";
inline constexpr const char* kTextoSinGrupos =
    "Para calcular el C ponderado se requiere por lo menos un grupo con área mayor que 0";

// The refusal of a group's area that is not above 0, with the screen's own
// message for the area and the value named; nothing for a usable area.
std::optional<AvisoCalculo> RevisarAreaGrupo(MetodoCaudal metodo, float area);

struct CPonderado {
  double c = 0;               // ΣC·A / ΣA
  float area = 0;             // ΣA
  std::string textoC;         // mask "0.0#"
  std::string textoArea;      // plain number text of the single-precision sum
};

class GruposEscorrentia {
 public:
  // Appends a group; false (nothing changes) when the table is full.
  bool Agregar(float area, float c);
  int Cuenta() const { return static_cast<int>(grupos_.size()); }
  void Reiniciar() { grupos_.clear(); }
  // Products and running sums in single precision, the quotient in double.
  // Nothing with no group or a total area of 0.
  std::optional<CPonderado> Ponderado() const;

 private:
  struct Grupo {
    float area;
    float c;
  };
  std::vector<Grupo> grupos_;
};

}  // namespace pluvi
