#pragma once
// The three latitude tables of the monthly evapotranspiration screens:
// Thornthwaite's correction factor f, Blaney-Criddle's daytime percentage p
// and the maximum sunshine hours N. Each is a file of single-precision
// values, little-endian, 12 per latitude row (January first), rows from
// north to south; a latitude key ("10N", "0S") chooses a row.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/comun/SeriePantalla.h"

namespace pluvi {

using ValoresMes = std::array<float, 12>;

enum class TablaLatitudId { FactorF, PorcentajeP, InsolacionN };

struct DefinicionTablaLatitud {
  TablaLatitudId id;
  std::string_view archivo;   // file name in the data folder
  int capacidad;              // values the screen's array holds
  // Keys of each row, north to south; a row may answer to several keys.
  std::vector<std::vector<std::string>> claves;
  int Filas() const { return static_cast<int>(claves.size()); }
  int ValoresUsados() const { return 12 * Filas(); }
};

const DefinicionTablaLatitud& DefinicionTabla(TablaLatitudId id);

// The row a key names (compared exactly: case and blanks count), or nothing.
std::optional<int> FilaLatitud(TablaLatitudId id, std::string_view clave);

// The 12 monthly values of row `fila` (0-based) of a table array whose value
// k (1-based) is month m of row r at k = 12 r + m; months past the array
// read 0.
ValoresMes MesesDeFila(const std::vector<float>& tabla, int fila);

// A table read from the data folder. `valores` always has the table's
// capacity, zero-filled past what the file gave. A missing or short file
// leaves `aviso` set: the screen shows it on loading and refuses to
// calculate with that table.
struct TablaLatitud {
  TablaLatitudId id = TablaLatitudId::FactorF;
  std::string ruta;
  std::vector<float> valores;
  int leidos = 0;
  std::optional<AvisoCalculo> aviso;
  bool Utilizable() const { return !aviso.has_value(); }
};

TablaLatitud LeerTablaLatitud(TablaLatitudId id, const std::string& carpeta);

// The row of `clave` copied out of a usable table, or nothing when the key
// names no row.
std::optional<ValoresMes> ValoresLatitud(const TablaLatitud& tabla, std::string_view clave);

// The refusal of a latitude that names no row.
AvisoCalculo AvisoLatitud();

// ---- building the table files from their source CSV

// The CSV has a header line, then one line per row in the table's order:
// the row's first key, then 12 numbers. The result is the file's bytes, or
// an error text naming the line at fault.
struct TablaDesdeCsv {
  std::optional<std::string> bytes;
  std::string error;
};
TablaDesdeCsv ConvertirCsvTabla(TablaLatitudId id, std::string_view csv);

}  // namespace pluvi
