#pragma once
// What every calculation screen shares with the core: the refusal a screen
// shows before writing anything, the reading of a value column, and the rows
// of text a report copies from a grid.
#include <optional>
#include <string>
#include <vector>

namespace pluvi {

// A refusal before anything is written: the screen shows this message box
// and keeps its earlier results.
struct AvisoCalculo {
  std::string texto;
  std::string titulo;
  bool critico = true;  // critical icon; otherwise the information icon
  bool sinIcono = false;  // a plain box with no icon at all (overrides `critico`)
};

// Rows of cell texts (UTF-8), as a report copies them from a grid.
using FilasTexto = std::vector<std::vector<std::string>>;

// Reads the value column of the data rows (cell texts in row order) by the
// leading-number rule. No series when there are more rows than the capacity.
std::optional<std::vector<double>> CargarSerie(const std::vector<std::string>& celdas,
                                               int capacidad);

// Message for a grid holding more rows than the screen can take.
AvisoCalculo AvisoCapacidad(int capacidad);

// A load past the screen's capacity, refused before the grid changes: a data
// file of `datos` data rows, or a worksheet with data below row `capacidad`.
// Both name the capacity.
std::string MensajeArchivoPasaCapacidad(long long datos, int capacidad);
std::string MensajeHojaPasaCapacidad(int capacidad);

// A design flow asked for before there is a fit or curve of the data shown.
extern const char* const kSinCalculoCaudal;

}  // namespace pluvi
