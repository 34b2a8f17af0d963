/*
 * Looks up runoff coefficients in fixed tables and combines groups of land into one area-weighted
 * value. The rational method reads a single table entry, while Mac Math adds three partial values.
 * The lookups keep no state; only GruposEscorrentia does, and it stores the area and C it is given
 * without checking them, so RevisarAreaGrupo has to run before Agregar.
 */
#include "core/maxflows/CoeficientesEscorrentia.h"

#include <cmath>

#include "core/grid/TextoNumero.h"

namespace pluvi {

namespace {

// Rural rows: cover, the textures of the row, C of slope classes 1, 2, 3.
struct FilaRural {
  std::string_view cobertura;
  std::array<std::string_view, 2> texturas;
  std::array<double, 3> c;
};

constexpr std::array<FilaRural, 9> kFilasRurales = {{
    {"Forestal", {"Franco arenosa", ""}, {0.10, 0.25, 0.30}},
    {"Forestal", {"Franco arcillolimosa", "Franco limosa"}, {0.30, 0.35, 0.50}},
    {"Forestal", {"Arcillosa", ""}, {0.40, 0.50, 0.60}},
    {"Praderas", {"Franco arenosa", ""}, {0.10, 0.15, 0.20}},
    {"Praderas", {"Franco arcillolimosa", "Franco limosa"}, {0.30, 0.35, 0.40}},
    {"Praderas", {"Arcillosa", ""}, {0.40, 0.55, 0.60}},
    {"Terrenos cultivados", {"Franco arenosa", ""}, {0.30, 0.40, 0.50}},
    {"Terrenos cultivados", {"Franco arcillolimosa", "Franco limosa"}, {0.50, 0.60, 0.70}},
    {"Terrenos cultivados", {"Arcillosa", ""}, {0.60, 0.70, 0.80}},
}};

template <std::size_t N>
double Buscar(const std::array<ClaseCoeficiente, N>& tabla, std::string_view texto) {
  // An unmatched text yields 0, so Mac Math callers cannot tell a misspelt class from one that
  // adds nothing.
  for (const auto& c : tabla)
    if (c.texto == texto) return c.c;
  return 0;
}

}  // namespace

// NaN fails both range tests and lands in class 3, like a negative slope.
int ClasePendiente(double s) {
  if (s >= 0 && s <= 5) return 1;
  if (s > 5 && s <= 10) return 2;
  return 3;
}

float CoeficienteRacional(std::string_view zonaUrbana, std::string_view cobertura,
                          std::string_view textura, double pendiente) {
  if (zonaUrbana != kSinZonaUrbana) return static_cast<float>(Buscar(kZonasUrbanas, zonaUrbana));
  const int clase = ClasePendiente(pendiente);
  // For example, Praderas with Franco limosa at slope 7 is class 2 and gives 0.35. An empty
  // texture matches no row.
  for (const auto& f : kFilasRurales)
    if (f.cobertura == cobertura && !textura.empty() &&
        (f.texturas[0] == textura || f.texturas[1] == textura))
      return static_cast<float>(f.c[static_cast<std::size_t>(clase - 1)]);
  return 0;
}

double C3MacMath(double S) {
  // S = 2 still gives 0.06 and S = 2.1 gives 0.10. NaN fails each test and gives 0.
  if (S >= 0 && S <= 0.2) return 0.04;
  if (S > 0.2 && S <= 0.5) return 0.06;
  if (S > 0.5 && S <= 2) return 0.06;
  if (S > 2 && S <= 5) return 0.10;
  if (S > 5) return 0.15;
  return 0;
}

double CoeficienteMacMath(std::string_view cobertura, std::string_view textura, double S) {
  return Buscar(kCoberturasMacMath, cobertura) + Buscar(kTexturasMacMath, textura) + C3MacMath(S);
}

std::optional<AvisoCalculo> RevisarAreaGrupo(MetodoCaudal metodo, float area) {
  // The comparison turns away NaN as well as 0 and negatives; isfinite turns away infinity.
  if (area > 0 && std::isfinite(area)) return std::nullopt;
  const std::string valor = ": el área del grupo (" + TextoNumero(area, Precision::Simple) + ") debe ser mayor que 0";
  if (metodo == MetodoCaudal::Racional) {
    AvisoCalculo a{"Ingresar dato en forma adecuada" + valor, "Pluvinora", false};
    a.sinIcono = true;
    return a;
  }
  return AvisoCalculo{"Ingresar el dato del área en forma adecuada" + valor, "Error", false};
}

bool GruposEscorrentia::Agregar(float area, float c) {
  if (Cuenta() >= kMaxGrupos) return false;
  grupos_.push_back({area, c});
  return true;
}

std::optional<CPonderado> GruposEscorrentia::Ponderado() const {
  if (grupos_.empty()) return std::nullopt;
  float sumaCA = 0, sumaA = 0;
  for (const auto& g : grupos_) {
    // Areas 2 and 3 with C 0.5 and 0.3 give 1.9 / 5 = 0.38.
    sumaCA += g.c * g.area;
    sumaA += g.area;
  }
  // Guards the division below and keeps an overflowed float sum out of the result.
  if (!(sumaA != 0) || !std::isfinite(sumaA) || !std::isfinite(sumaCA)) return std::nullopt;
  CPonderado p;
  p.c = static_cast<double>(sumaCA) / static_cast<double>(sumaA);
  p.area = sumaA;
  p.textoC = FormatoMascara(p.c, "0.0#");
  p.textoArea = TextoNumero(sumaA, Precision::Simple);
  return p;
}

}  // namespace pluvi
