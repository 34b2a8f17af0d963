/*
 * Holds the fixed description of each screen's data-entry grid and works out the labels of its
 * rows. A screen looks up its record by window name, and the record's scheme then decides whether
 * EtiquetaFila numbers the rows, names months or counts years. For year labels, the text of the
 * year box first goes through AnnoInicioDeTexto, which yields a start year or nothing. The table
 * is constant and the remaining functions keep no state, so calls may come in any order.
 */
#include "core/grid/ConfiguracionGrid.h"

#include <cmath>

#include "core/grid/TextoNumero.h"

namespace pluvi {

namespace {
using E = EsquemaEtiqueta;
using K = ContenedorGrid;
constexpr std::string_view A = kTooltipA;
constexpr std::string_view B = kTooltipB;
// The two separator names differ by a single letter. Each record carries one of them, so the
// spelling must be kept exactly.
constexpr std::string_view S1 = "mnuEditraya1";
constexpr std::string_view S2 = "mnuEdiraya1";
}  // namespace

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid. Records are filled by position: K, N, left and top are all plain
// integers, and swapping two of them would still compile. The column count must agree with the
// number of titles given, since unused title places are just left empty. It also sets the total
// width: frmRegMul3Var, with 5 columns of which 4 hold data, comes to 700 + 4 x 1800 + 300 = 8200
// twips.
const std::vector<ConfiguracionGrid>& TablaConfiguracionGrid() {
  // pantalla, C, titles, W, K, labels, tooltip, N, left, top, container,
  // first in tab order, hidden at start, latitude hand-over, separator
  static const std::vector<ConfiguracionGrid> tabla = {
      // statistics and characteristic curves
      {"frmDistriFre", 2, {"N°", "X"}, 1800, 14, E::Ordinal, A, 0, 360, 720, K::Ventana, true, false, false, S1},
      {"frmParamEsta", 2, {"N°", "X"}, 1800, 14, E::Ordinal, B, 0, 720, 720, K::Ventana, true, false, false, S1},
      {"frmParEstAgru", 2, {"N°", "X"}, 1800, 14, E::Ordinal, B, 0, 960, 720, K::Ventana, true, false, false, S1},
      {"frmVariacionEsta", 2, {"Mes", "X"}, 1800, 24, E::Mes, A, 0, 360, 840, K::Ventana, true, false, false, S1},
      {"frmCurvaDuracion", 2, {"Día", "Caudal Q (m3/s)"}, 1600, 24, E::Ordinal, A, 0, 120, 840, K::Ventana, true, false, false, S1},
      // distribution fitting
      {"frmDisNormal", 2, {"N°", "X"}, 1800, 14, E::Ordinal, A, 0, 360, 840, K::Ventana, true, false, false, S1},
      {"frmDisLogNormal2", 2, {"N°", "X"}, 1800, 14, E::Ordinal, A, 0, 360, 840, K::Ventana, true, false, false, S1},
      {"frmDisLogNormal3", 2, {"N°", "X"}, 1800, 14, E::Ordinal, A, 0, 360, 840, K::Ventana, true, false, false, S1},
      {"frmDisGamma2par", 2, {"N°", "X"}, 1800, 14, E::Ordinal, A, 0, 360, 840, K::Ventana, true, false, false, S1},
      {"frmDisGamma3par", 2, {"N°", "X"}, 1800, 14, E::Ordinal, A, 0, 360, 840, K::Ventana, true, false, false, S1},
      {"frmDisLogPearson3", 2, {"N°", "X"}, 1800, 14, E::Ordinal, A, 0, 360, 840, K::Ventana, true, false, false, S1},
      {"frmDisGumbel", 2, {"N°", "X"}, 1800, 14, E::Ordinal, A, 0, 360, 840, K::Ventana, true, false, false, S1},
      {"frmDisLogGumbel", 2, {"N°", "X"}, 1800, 14, E::Ordinal, A, 0, 360, 840, K::Ventana, true, false, false, S1},
      // regression and synthetic series
      {"frmRegreLineal", 3, {"Par", "X", "Y"}, 1800, 14, E::Ordinal, B, 2, 360, 1080, K::Ventana, true, false, false, S1},
      {"frmEjRegSimple", 3, {"Par", "X", "Y"}, 1800, 14, E::Ordinal, B, 2, 360, 1080, K::Ventana, true, false, false, S1},
      {"frmRegMul2Var", 4, {"Trío", "X1", "X2", "Y"}, 1800, 14, E::Ordinal, B, 4, 720, 1080, K::Ventana, true, false, false, S1},
      {"frmRegMul3Var", 5, {"Cuarteto", "X1", "X2", "X3", "Y"}, 1800, 14, E::Ordinal, B, 5, 360, 1080, K::Ventana, true, false, false, S1},
      {"frmRegPoli2Gra", 3, {"Par", "X", "Y"}, 1800, 14, E::Ordinal, B, 4, 360, 1080, K::Ventana, true, false, false, S1},
      {"frmRegPoli3Gra", 3, {"Par", "X", "Y"}, 1800, 14, E::Ordinal, B, 5, 360, 1080, K::Ventana, true, false, false, S1},
      {"frmAutoregresivo", 2, {"N°", "X"}, 1600, 14, E::Ordinal, B, 0, 240, 720, K::Frame4PaginaTab1, true, false, false, S1},
      {"frmAutoregTrans", 2, {"N°", "X"}, 1600, 14, E::Ordinal, B, 0, 240, 720, K::Frame4PaginaTab1, true, false, false, S1},
      // precipitation and stream gauging
      {"frmAnalisisTor", 3, {"Par", "Tiempo parcial (min)", "Lluvia parcial (mm)"}, 1500, 14, E::Ordinal, B, 2, 360, 960, K::Ventana, true, false, false, S1},
      {"frmIntensidadMax", 4, {"Trío", "T (años)", "Duración (min)", "Imáx (mm/hr)"}, 1800, 14, E::Ordinal, B, 4, 600, 1320, K::PaginaTab1, false, false, false, S1},
      {"frmDyckPeschkeImax", 2, {"N°", "X"}, 1800, 12, E::Ordinal, A, 0, 240, 1200, K::PaginaTab1, false, false, false, S1},
      {"frmPromArit", 2, {"Estación", "Precipitación (mm)"}, 1800, 14, E::Ordinal, B, 0, 840, 1320, K::Ventana, true, false, false, S1},
      {"frmThiessen", 3, {"Estación", "Precipitación (mm)", "Área"}, 1800, 14, E::Ordinal, B, 0, 600, 1320, K::Ventana, true, false, false, S1},
      {"frmIsoyeta", 3, {"Isoyeta", "Valor de isoyeta (mm)", "Área entre isoyetas"}, 1800, 14, E::Ordinal, B, 0, 600, 1320, K::Ventana, true, false, false, S1},
      {"frmAforoCorren", 4, {"Tramo", "L (m)", "h (m)", "Vm (m/s)"}, 1300, 12, E::Ordinal, B, 0, 360, 1560, K::Ventana, false, false, false, S1},
      // maximum flows
      {"frmQmaxGumbel", 2, {"N°", "X"}, 1800, 14, E::Anno, A, 0, 1080, 1560, K::Ventana, false, false, false, S1},
      {"frmQmaxNash", 2, {"N°", "X"}, 1800, 14, E::Anno, A, 0, 1080, 1560, K::Ventana, false, false, false, S1},
      {"frmQmaxRacional", 4, {"Trío", "T (años)", "Duración (min)", "I máx (mm/hr)"}, 1600, 14, E::Ordinal, B, 4, 5640, 1320, K::PaginaTab3, false, true, false, S2},
      {"frmQmaxMacMath", 4, {"Trío", "T (años)", "Duración (min)", "I máx (mm/hr)"}, 1600, 14, E::Ordinal, B, 4, 5640, 1320, K::PaginaTab3, false, true, false, S2},
      {"frmQmaxRacDyckPeschke", 2, {"N°", "P max (mm)"}, 1600, 12, E::Ordinal, B, 0, 8160, 360, K::PaginaTab3, false, false, false, S1},
      {"frmQmaxMacMathDyckPeschke", 2, {"N°", "P max (mm)"}, 1600, 12, E::Ordinal, B, 0, 8400, 360, K::PaginaTab3, false, false, false, S2},
      // evapotranspiration and water balance
      {"frmThornthwaite", 2, {"Mes", "Temperatura (ºC)"}, 1800, 14, E::Mes, A, 0, 360, 1080, K::Ventana, true, false, true, S1},
      {"frmBlaneyCriddle", 2, {"Mes", "Temperatura (ºC)"}, 1800, 14, E::Mes, A, 0, 360, 840, K::Ventana, true, false, true, S1},
      {"frmBalanceHidro", 3, {"Mes", "Temperatura (ºC)", "Precipitación (mm)"}, 1400, 14, E::Mes, A, 0, 240, 360, K::Ventana, true, false, true, S1},
  };
  return tabla;
}

// A linear search with an exact, case-sensitive match. The pointer refers to the shared table and
// is not the caller's to free; it is null for an unknown name, so test it before use.
const ConfiguracionGrid* BuscarConfiguracionGrid(std::string_view pantalla) {
  for (const auto& c : TablaConfiguracionGrid())
    if (c.pantalla == pantalla) return &c;
  return nullptr;
}

// December comes first because row 12 leaves remainder 0. Row 1 gives "Ene", and row 13 leaves 1
// and starts the year again.
std::string_view NombreMes(long long fila) {
  static constexpr std::array<std::string_view, 12> meses = {
      "Dic", "Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Set", "Oct", "Nov"};
  long long m = fila % 12;
  // The remainder takes the sign of the row in C++, so a negative row would index before the
  // array: -1 becomes 11, "Nov".
  if (m < 0) m += 12;
  return meses[static_cast<size_t>(m)];
}

// The start year matters only to the year scheme, where the first row is the start year itself:
// 1990 with row 3 gives 1992.
std::string EtiquetaFila(EsquemaEtiqueta esquema, long long fila, int annoInicio) {
  switch (esquema) {
    case EsquemaEtiqueta::Mes:
      return std::string(NombreMes(fila));
    case EsquemaEtiqueta::Anno:
      // long long: no start year and no row number can overflow it
      return TextoEtiqueta(static_cast<long long>(annoInicio) + fila - 1);
    // Leaves the switch for the plain row number below, which also serves any value outside the
    // three schemes.
    case EsquemaEtiqueta::Ordinal:
      break;
  }
  return TextoEtiqueta(fila);
}

std::optional<std::int16_t> AnnoInicioDeTexto(std::string_view texto) {
  std::optional<double> v = LeerNumero(texto);
  // Unreadable text and infinite or NaN values stop here, before rounding.
  if (!v || !std::isfinite(*v)) return std::nullopt;
  double r = RedondearPar(*v);
  // The range is tested after rounding, since that decides what is stored: 32767.4 rounds to 32767
  // and fits, while 32767.5 goes to the even 32768 and is refused. The test must also precede the
  // cast, because converting an out-of-range double to a 16-bit integer is undefined.
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(r);
}

}  // namespace pluvi
