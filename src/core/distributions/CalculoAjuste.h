#pragma once
// The calculation of the distribution-fitting frame shared by the eight
// fitting screens: sort, Weibull positions, both parameter sets, the fitted
// probability of every value, the Smirnov-Kolmogorov deltas and verdict. A
// pure function: it returns a complete result or a failure, so that a screen
// replaces what it shows all at once or not at all.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/distributions/Distribuciones.h"

namespace pluvi {

// Capacity of a fitting screen's series.
inline constexpr int kCapacidadAjuste = 1500;

enum class NivelSignificacion { N020, N010, N005, N001 };

// c of the critical value c/√n, and the level text that ends the verdict.
double CoeficienteKolmogorov(NivelSignificacion nivel);
std::string_view TextoNivel(NivelSignificacion nivel);  // " 20%", " 10%", " 5%", " 1%"

struct EntradaAjuste {
  TipoDistribucion tipo = TipoDistribucion::Normal;
  std::vector<double> serie;  // values in entry order
  MetodoAjuste metodo = MetodoAjuste::Ordinario;
  NivelSignificacion nivel = NivelSignificacion::N005;
};

enum class FalloAjuste {
  Ninguno,
  Datos,       // too few or too many values, zero spread, no valid fit...
  NoPositivo,  // a value <= 0 on a screen that refuses it before anything else
};

struct ResultadoAjuste {
  TipoDistribucion tipo = TipoDistribucion::Normal;
  MetodoAjuste metodo = MetodoAjuste::Ordinario;  // the method tested
  NivelSignificacion nivel = NivelSignificacion::N005;
  int n = 0;
  // Index 1..n; element 0 is the graph's origin and holds 0.
  std::vector<double> ordenada;  // sorted values as read
  std::vector<double> P;         // i/(n + 1)
  std::vector<double> Fo, Fl;    // fitted probabilities (0 for an incorrect set)
  std::vector<double> Zo, Zl;    // standardised / reduced variables
  std::vector<double> delta;     // |P − F| of the tested method
  Parametros ordinario, lineal;
  double deltaMax = 0;
  double deltaTabular = 0;
  bool ajusta = false;               // deltaMax < deltaTabular, strictly
  bool seleccionIncorrecta = false;  // the tested set is incorrect
};

struct CalculoAjuste {
  FalloAjuste fallo = FalloAjuste::Ninguno;
  std::optional<ResultadoAjuste> resultado;
};

// True for the screens that fit by ordinary moments only.
bool SoloOrdinario(TipoDistribucion t);

CalculoAjuste CalcularAjuste(const EntradaAjuste& entrada);

// The verdict sentence of a result.
struct TextosVeredicto {
  std::string nombre;                   // "Normal", "Gamma de 3 parámetros"...
  std::string mascaraDelta = "#####0.###0";
  std::string mascaraTabular = "###0.###0";
  std::string incorrectoOrdinario;      // whole sentence for an incorrect set
  std::string incorrectoLineal;
};
std::string TextoVeredicto(const ResultadoAjuste& r, const TextosVeredicto& textos);

// The parameter set a calculator uses for the method selected at its click.
const Parametros& ParametrosDe(const ResultadoAjuste& r, MetodoAjuste metodo);

}  // namespace pluvi
