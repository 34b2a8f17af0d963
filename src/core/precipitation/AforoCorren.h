#pragma once
// Current-meter gauging: a river cross-section described from one bank by
// the depth and velocity at the bank and by its verticals (width of the
// segment that ends at each, depth, mean velocity) is reduced to the area,
// mean velocity and discharge of every segment and the total discharge.
// Also the meter's velocity equation, the points of the section graph and
// the report text. The window reads its boxes and grid and calls these.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/comun/SeriePantalla.h"

namespace pluvi {

// The arrays hold 1499 verticals (a saved file then takes the bank record as
// its last entry); the segment grid shows 49 segments.
inline constexpr int kCapacidadVerticales = 1499;
inline constexpr int kMaximoTramosAforo = 49;
inline constexpr std::string_view kMascaraAforo = "0.0###";

inline constexpr std::string_view kTextoAforoInadecuado =
    "Ingresó valores inadecuados. ¡Hacer la corrección correspondiente!";
inline constexpr std::string_view kTextoAforoCero =
    "Ingresar valores adecuados antes de realizar cálculos";
inline constexpr std::string_view kTextoGraficarSinCalculo = "Efectuar cálculos antes de graficar";

// The section as the screen loads it: verticals 1..n (index 0 is vertical 1)
// and the bank values.
struct SeccionAforo {
  std::vector<double> L, h, v;
  double ho = 0.0, vo = 0.0;
  int N() const { return static_cast<int>(L.size()); }
};

// Reads the data rows (texts of the columns L, h, Vm) and the bank boxes by
// the leading-number rule. Nothing when there are more verticals than the
// arrays hold.
std::optional<SeccionAforo> LeerSeccionAforo(const std::vector<std::vector<std::string>>& filas,
                                             std::string_view ho, std::string_view vo);

// The records a data file of the section holds: (L, h, v) of each vertical,
// then the bank record (0, ho, vo).
std::vector<double> RegistrosAforo(const SeccionAforo& s);

struct TramoAforo {
  double hm = 0, A = 0, vm = 0, q = 0;  // mean depth, area, mean velocity, discharge
};

struct ResultadoAforo {
  // The refusal (message box without icon or title of its own): nothing of
  // the result may be shown.
  std::optional<std::string> aviso;
  std::vector<TramoAforo> tramos;
  double Q = 0.0;
  // Rows of the segment grid (number, area, velocity, discharge) and the
  // text of the total, through the screen's mask.
  std::vector<std::vector<std::string>> filas;
  std::string textoQ;
};

// Segment i lies between vertical i-1 and vertical i, vertical 0 being the
// bank. Refused whole: more segments than the segment grid shows, a value
// that is not a finite number, or a total discharge of exactly 0.
ResultadoAforo CalcularAforo(const SeccionAforo& s);

// Points (distance from the bank, level) of the section graph: the surface at
// the bank when ho is not 0, the bed at the bank, the bed under every
// vertical, and the surface over the last vertical when its depth is not 0.
std::vector<std::pair<double, double>> PuntosSeccion(const std::vector<double>& L,
                                                     const std::vector<double>& h, double ho);

// ---- the meter's equation v = a·NR/t + b

enum class CajaMolinete { NR, Tiempo, A, B };

struct ResultadoMolinete {
  std::optional<CajaMolinete> rechazo;  // the box that stops the calculation
  double v = 0.0;
  std::string texto;  // v through the screen's mask
};

// The boxes are tested in order; an empty box (or a number past the range of
// a double) stops the calculation there, and so does a time that reads 0.
ResultadoMolinete VelocidadMolinete(std::string_view nr, std::string_view t, std::string_view a,
                                    std::string_view b);
// The message of a refused box.
std::string_view TextoRechazoMolinete(CajaMolinete caja);

// ---- report

// Everything after the common heading: the bank values as their boxes show
// them, the data rows (label, L, h, Vm), the segment rows and the total.
std::string CuerpoReporteAforo(std::string_view ho, std::string_view vo, const FilasTexto& datos,
                               const FilasTexto& tramos, std::string_view Q);

}  // namespace pluvi
