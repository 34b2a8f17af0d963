#pragma once
// The calculations behind the screens of statistical parameters (ungrouped
// and grouped data) and of the frequency distribution, the sorted-series
// view, and the text of their reports. The windows only read their grids,
// call these and write the texts back.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/comun/SeriePantalla.h"

namespace pluvi {

// Capacity of the series arrays of the three screens.
inline constexpr int kCapacidadParametros = 1500;


// ---- Statistical parameters, ungrouped data

struct ResultadoParamEsta {
  std::optional<AvisoCalculo> aviso;
  // Rows 1..6 of the parameter grid: name, sample, population, linear moments.
  std::array<std::array<std::string, 4>, 6> filas;
  // l1..l4 for the boxes L1..L4.
  std::array<std::string, 4> coeficientes;
};

ResultadoParamEsta CalcularParamEsta(std::span<const double> serie);

// ---- Statistical parameters, grouped data

struct ResultadoParEstAgru {
  std::optional<AvisoCalculo> aviso;
  int NC = 0;
  std::vector<std::array<std::string, 4>> clases;  // LCI, MCL, LCS, Fab per class
  std::array<std::array<std::string, 2>, 6> filas;  // name, value
};

ResultadoParEstAgru CalcularParEstAgru(std::span<const double> serie);

// ---- Frequency distribution

struct ResultadoDistriFre {
  std::optional<AvisoCalculo> aviso;
  int NC = 0;
  double D = 0;
  std::vector<double> LCI, MCL, LCS, Fr, fd, Fa;
  std::vector<int> Fab;
  std::vector<std::array<std::string, 7>> filas;  // LCI, MCL, LCS, Fab, Fr, fd, Fa
};

ResultadoDistriFre CalcularDistriFre(std::span<const double> serie);

// Points of the frequency graph: (0, 0), then (class mark, cumulative value
// or density) for each class.
struct PuntoGrafico {
  double x;
  double y;
};
std::vector<PuntoGrafico> PuntosDistriFre(const std::vector<double>& marcas,
                                          const std::vector<double>& valores);

// ---- Sorted-series view: label " i" and the value in the cell mask.
std::vector<std::array<std::string, 2>> FilasOrdenadas(std::span<const double> ordenada);

// ---- Reports: the text after the common heading of every report (which
// already ends with the first empty left-aligned line). Value cells are
// centred by the report convention's centring rule.


// datos: label and value of each data row; parametros: rows 1..6 of the
// parameter grid (four columns); coeficientes: the boxes L1..L4; ordenados:
// rows of the sorted view.
std::string CuerpoReporteParamEsta(const FilasTexto& datos, const FilasTexto& parametros,
                                   const std::array<std::string, 4>& coeficientes,
                                   const FilasTexto& ordenados);

// clases: the class rows to write (four columns); parametros: rows 1..6 of the
// parameter grid (two columns).
std::string CuerpoReporteParEstAgru(const FilasTexto& datos, const FilasTexto& clases,
                                    const FilasTexto& parametros, const FilasTexto& ordenados);

// clases: the class rows to write (seven columns).
std::string CuerpoReporteDistriFre(const FilasTexto& datos, const FilasTexto& clases,
                                   const FilasTexto& ordenados);

}  // namespace pluvi
