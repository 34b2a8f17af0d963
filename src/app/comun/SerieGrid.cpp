/*
 * Copies cell texts out of the input grid, either as rows of text or as one column that
 * CargarSerie turns into numbers. Data rows count from 1. The two functions that take a non-const
 * grid commit the open editor first; the two const ones read the cells as they stand.
 */
#include "app/comun/SerieGrid.h"

#include <algorithm>

#include "app/comun/TextoQt.h"
#include "app/grid/GridIngreso.h"

namespace pluvi {

std::optional<std::vector<double>> LeerSerieGrid(const GridIngreso& grid, int capacidad, int columna) {
  const int n = std::max(grid.Rows() - 2, 0);
  std::vector<std::string> celdas;
  celdas.reserve(static_cast<std::size_t>(std::min(n, capacidad + 1)));
  // Stops one cell past the capacity, so CargarSerie can tell a full series from one too long:
  // with capacity 100 and 152 grid rows, n is 150 and 101 cells are read.
  for (int r = 1; r <= n && r <= capacidad + 1; ++r) celdas.push_back(S(grid.TextMatrix(r, columna)));
  return CargarSerie(celdas, capacidad);
}

std::vector<std::vector<std::string>> TextosDatosGrid(GridIngreso& grid, int columnas, int maximo) {
  grid.ConfirmarEditor();
  const int n = std::min(grid.NumDatos(), maximo);
  std::vector<std::vector<std::string>> filas(static_cast<std::size_t>(std::max(n, 0)));
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= columnas; ++c) filas[static_cast<std::size_t>(r - 1)].push_back(S(grid.TextMatrix(r, c)));
  return filas;
}

FilasTexto RecorrerFilasReporte(GridIngreso& grid, int n) {
  grid.ConfirmarEditor();
  const int columnas = grid.Cols();
  FilasTexto filas;
  filas.reserve(static_cast<std::size_t>(std::max(n, 0)));
  for (int r = 1; r <= n; ++r) {
    std::vector<std::string> fila;
    for (int c = 0; c < columnas; ++c) fila.push_back(S(grid.TextMatrix(r, c)));
    filas.push_back(std::move(fila));
  }
  // With no data rows the cursor stays where it was.
  if (n > 0) {
    grid.SetRow(n);
    grid.SetCol(columnas - 1);
  }
  return filas;
}

FilasTexto FilasDatosReporte(const GridIngreso& grid, int n) {
  FilasTexto datos;
  for (int r = 1; r <= n; ++r) datos.push_back({S(grid.TextMatrix(r, 0)), S(grid.TextMatrix(r, 1))});
  return datos;
}

}  // namespace pluvi
