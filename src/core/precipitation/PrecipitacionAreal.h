#pragma once
// Mean precipitation over a basin from point data, by three methods: the
// arithmetic mean of the stations, the Thiessen mean (station precipitations
// weighted by the areas of their polygons) and the isohyet mean (each band
// between two isohyets taken at the mean of its bounding isohyets and
// weighted by its area). The three screens read their grids and call these.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/comun/SeriePantalla.h"

namespace pluvi {

enum class MetodoAreal { PromedioAritmetico, Thiessen, Isoyetas };

// Stations on the arithmetic-mean and Thiessen screens; isohyet rows (the
// last isohyet, in its own box, takes the 1550th entry).
inline constexpr int kCapacidadEstaciones = 1550;
inline constexpr int kCapacidadIsoyetas = 1549;
inline constexpr std::string_view kMascaraAreal = "#0.0##";

int CapacidadAreal(MetodoAreal m);
// Data columns of the method's grid (1 or 2).
int ColumnasAreal(MetodoAreal m);

// Where the focus goes after a refusal.
enum class FocoAreal { Grid, UltimaIsoyeta };

struct ResultadoAreal {
  std::optional<AvisoCalculo> aviso;
  FocoAreal foco = FocoAreal::Grid;
  // The cell a refusal names (data row from 1, data column 1 or 2); 0: none.
  int fila = 0, columna = 0;
  double valor = 0.0;
  std::string texto;  // the value through the screens' mask
};

// `filas` holds the texts of the data columns of every data row (column 1,
// and column 2 on the weighted methods); `ultimaIsoyeta` the text of the
// last-isohyet box (isohyet method only). Cells are read by the
// leading-number rule. Refusals, in order: an empty last-isohyet box, more
// rows than the capacity, no data row, a negative rainfall or isohyet and an
// area that is not above 0 (row by row, then the last isohyet), areas that
// add up to 0, a result past the range of a double.
ResultadoAreal CalcularAreal(MetodoAreal m, const std::vector<std::vector<std::string>>& filas,
                             std::string_view ultimaIsoyeta = {});

// The records of the method's data file: the values of each row, then, on
// the isohyet method, the trailing record (last isohyet, 0). Nothing when
// there are more rows than the capacity.
std::optional<std::vector<double>> RegistrosAreal(MetodoAreal m,
                                                  const std::vector<std::vector<std::string>>& filas,
                                                  std::string_view ultimaIsoyeta = {});

// Everything a report writes after the common heading: the data rows as the
// grid shows them (label, then the data columns), the last isohyet's box
// text (isohyet method) and the text of the result box.
std::string CuerpoReporteAreal(MetodoAreal m, const FilasTexto& datos,
                               std::string_view ultimaIsoyeta, std::string_view promedio);

}  // namespace pluvi
