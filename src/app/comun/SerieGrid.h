#pragma once
// The series and texts a screen reads from its input grid.
#include <optional>
#include <string>
#include <vector>

#include "core/statistics/PantallasParametros.h"

namespace pluvi {

class GridIngreso;

// The series of a data column of the grid (column 1 by default); nothing when
// the grid holds more rows than the screen can take.
std::optional<std::vector<double>> LeerSerieGrid(const GridIngreso& grid,
                                                 int capacidad = kCapacidadParametros,
                                                 int columna = 1);
// Label and value texts of the data rows 1..n, as the report copies them.
FilasTexto FilasDatosReporte(const GridIngreso& grid, int n);
// Texts of data columns 1..columnas of the data rows, at most `maximo` rows
// (one past a screen's capacity tells it that the grid is too long); an open
// editor's text is committed first.
std::vector<std::vector<std::string>> TextosDatosGrid(GridIngreso& grid, int columnas, int maximo);
// Every column's text (label included) of the data rows 1..n, read the way a
// report walks the cells: an open editor's text is committed first and the
// cursor ends on the last cell read.
FilasTexto RecorrerFilasReporte(GridIngreso& grid, int n);

}  // namespace pluvi
