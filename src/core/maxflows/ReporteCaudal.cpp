/*
 * Builds the text of the design-flow report in pieces that the caller joins. AperturaReporteCaudal
 * comes first and ends on the intensity heading. After it goes either SeccionIntensidadRegistros
 * followed by ResultadosReporteCaudal, or SeccionDyckPeschkeCaudal, which already contains the
 * final results. Values arrive as finished text and are printed as they stand, with no calculation
 * or check here.
 */
#include "core/maxflows/ReporteCaudal.h"

#include <algorithm>

#include "core/shell/ConvencionReporte.h"

namespace pluvi {

namespace {

constexpr char LF = '\n';
constexpr const char* TAB = "\t";

// A negative count is raised to 0 first; cast directly to size_t it would become an enormous
// length.
std::string Blancos(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

std::string Regla(int n) { return ReglaGuiones(n) + LF; }

// The cell padded on the right to `ancho` characters (never cut).
std::string Rellenar(const std::string& texto, int ancho) {
  // "12.5" in a width of 10 gets 6 blanks. A cell as wide as its column gets none and touches the
  // next one.
  return texto + Blancos(ancho - LongitudTexto(texto));
}

const std::string& Celda(const std::vector<std::string>& fila, std::size_t c) {
  // Static so that the returned reference outlives the call. A row with too few cells therefore
  // prints blanks instead of reading past its end.
  static const std::string vacia;
  return c < fila.size() ? fila[c] : vacia;
}

}  // namespace

std::string AperturaReporteCaudal(MetodoCaudal metodo, const FilasTexto& grupos,
                                  const std::string& cPonderado, const std::string& areaTotal) {
  const bool racional = metodo == MetodoCaudal::Racional;
  const int regla = racional ? 140 : 120;
  // Widths of cells 1 to 5. They differ by method because the cover column is the wide one for the
  // rational method and the slope column for Mac Math.
  const std::array<int, 5> anchos =
      racional ? std::array<int, 5>{10, 40, 22, 10, 10} : std::array<int, 5>{10, 22, 22, 30, 10};
  // The report writer's heading already ends with the empty line.
  std::string s = racional ? "Serie de datos de área, cobertura y de C parciales:"
                : "Serie de datos de área, cobertura, textura, pendiente y de C parciales:";
  s += LF;
  s += Regla(regla);
  s += racional ? " N°\t Área\t Cobertura\t\t\t Textura\t\t Pendiente\t C\t"
                : " N°\t Área\t Cobertura (%)\t Textura\t\t Pendiente (%)\t\t C\t";
  s += LF;
  s += Regla(regla);
  for (const auto& f : grupos) {
    // Cell 0 is followed by a fixed 5 blanks and not padded to a width, so a two-digit number
    // shifts the rest of its row by one character.
    s += Celda(f, 0) + Blancos(5);
    for (std::size_t c = 1; c <= 5; ++c) s += Rellenar(Celda(f, c), anchos[c - 1]);
    s += LF;
  }
  s += Regla(regla);
  s += LF;
  s += "C ponderado:" + Blancos(25) + cPonderado + LF;
  s += "Area total:" + Blancos(27) + areaTotal + " has" + LF;
  s += std::string(2, LF);
  s += "Cálculo del I máxima:";
  s += LF;
  return s;
}

namespace {

std::string FraseIntensidad(const TextosIntensidad& t) {
  return " La I máx para un período de retorno de " + t.T + " años y una duración de " + t.tc +
         " min, es " + t.Imax + " mm/hr";
}

// The last line has no line break; a caller that needs one adds it, as SeccionDyckPeschkeCaudal
// does.
std::string LineasFinales(MetodoCaudal metodo, const TextosCaudal& t) {
  std::string s;
  if (metodo == MetodoCaudal::MacMath) s += "Pendiente cauce S: " + Blancos(5) + t.S + " o/oo" + LF;
  s += "Coeficiente C: " + Blancos(5) + t.C + LF;
  s += "Área de la cuenca: " + Blancos(5) + t.A + " has" + LF;
  s += "I máx: " + Blancos(5) + t.I + " mm/hr" + LF;
  s += "Q máx: " + Blancos(5) + t.Q + " m3/s";
  return s;
}

}  // namespace

std::string SeccionIntensidadRegistros(OpcionIntensidad opcion, const FilasTexto& trios,
                                       const TextosIntensidad& t) {
  std::string s;
  // The table of trios appears only for Registros. The closing sentence appears for every option
  // but Ninguna, which yields an empty text.
  if (opcion == OpcionIntensidad::Registros) {
    s += "Valores de T, D y Imáx:";
    s += LF;
    s += Regla(100);
    s += " Trío\t\t T (años)\t Duración (min)\t I máx (mm/hr)\t";
    s += LF;
    s += Regla(100);
    for (const auto& f : trios) {
      for (std::size_t c = 0; c < 4; ++c) s += Celda(f, c) + TAB + TAB;
      s += LF;
    }
    s += Regla(100);
  }
  if (opcion != OpcionIntensidad::Ninguna) s += FraseIntensidad(t);
  return s;
}

std::string ResultadosReporteCaudal(MetodoCaudal metodo, const TextosCaudal& t) {
  // The intensity sentence ends without a line break, so the first of these closes its line and
  // the second leaves an empty one.
  std::string s(2, LF);
  s += "Resultados de los cálculos:";
  s += LF;
  s += Regla(100);
  return s + LineasFinales(metodo, t);
}

// t supplies the design T, duration and intensity for the Imax block, while q supplies the values
// of the final results. The two are not compared, so the caller must pass texts from the same
// calculation.
std::string SeccionDyckPeschkeCaudal(MetodoCaudal metodo, const FilasTexto& serie,
                                     const FilasTexto& ordenada,
                                     const std::array<std::string, 4>& ecuacion,
                                     const TextosIntensidad& t, const TextosCaudal& q) {
  const bool racional = metodo == MetodoCaudal::Racional;
  std::string s = "Serie de datos Pmax diarios:";
  s += std::string(2, LF);
  s += Regla(40);
  s += " N°\t\t Pmax (mm)\t\t";
  s += LF;
  s += Regla(40);
  for (const auto& f : serie) s += Celda(f, 0) + TAB + TAB + Celda(f, 1) + TAB + TAB + LF;
  s += Regla(40);
  s += LF;
  s += "Intensidades máximas para diferentes duraciones y periodos de retorno:";
  s += std::string(2, LF);
  s += Blancos(49) + "Duración" + LF;
  s += Regla(140);
  // The headings are spaced by hand to sit over cells of 18 characters, so a change to one calls
  // for a change to the other.
  s += Blancos(4) + "T (años)" + Blancos(2) + TAB;
  s += Blancos(6) + "15 min" + Blancos(2) + TAB;
  s += Blancos(4) + "30 min" + Blancos(1) + Blancos(3);
  s += Blancos(4) + "60 min" + Blancos(1) + Blancos(3);
  s += Blancos(6) + "120 min" + Blancos(1) + Blancos(3);
  s += Blancos(4) + "180 min" + Blancos(1) + Blancos(3);
  s += Blancos(4) + "240 min" + Blancos(1) + Blancos(3);
  s += LF;
  s += Regla(140);
  for (const auto& f : ordenada) {
    // Seven cells are read: T and then the six durations, in the order of the headings above.
    for (std::size_t c = 0; c < 7; ++c) s += CentrarTexto(Celda(f, c), 18);
    s += LF;
  }
  s += Regla(140);
  s += LF;
  s += Regla(50);
  s += "Ecuación de ajuste para I - D - T:";
  s += LF;
  s += Regla(50);
  // Only the rational report has an empty line under this heading and under the Imax one below.
  if (racional) s += LF;
  s += "Ecuación : " + ecuacion[0] + LF;
  s += "R : " + ecuacion[1] + LF;
  s += "R^2 : " + ecuacion[2] + LF;
  s += "Se : " + ecuacion[3] + LF + LF;
  s += Regla(72);
  s += "Imax de diseño para los valores de T y D :";
  s += LF;
  s += Regla(72);
  if (racional) s += LF;
  s += "Para T: " + t.T + " años" + LF;
  s += "Para D : " + t.tc + " min" + LF;
  s += "Imax : " + t.Imax + " mm/hr" + LF + LF;
  s += Regla(50);
  s += "Resultados finales de los cálculos:";
  s += LF;
  s += Regla(50);
  return s + LineasFinales(metodo, q) + LF;
}

}  // namespace pluvi
