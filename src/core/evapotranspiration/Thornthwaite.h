#pragma once
// Thornthwaite's monthly potential evapotranspiration and the monthly water
// balance built on it, with what the two screens show and report; and the
// reading of the twelve months of the monthly screens' data grids.
#include <array>
#include <optional>
#include <string>

#include "core/comun/SeriePantalla.h"
#include "core/evapotranspiration/TablasLatitud.h"

namespace pluvi {

inline constexpr int kMeses = 12;
// Days of each month; February always 28.
inline constexpr std::array<int, 12> kDiasMes{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

inline constexpr const char* kFallaCalculo = "Ingresar datos adecuadamente ";
inline constexpr const char* kTituloError = "Mensaje de error";

// The twelve months of a monthly screen's grid: labels cut or padded to 3
// characters, temperatures in single precision, an optional second column
// (precipitation) in double precision.
struct DatosMensuales {
  enum class Estado {
    Bien,
    Pocos,         // fewer than 12 data rows: the screen's own message
    Exceso,        // more than 12: the calculation's failure
    FueraDeRango,  // a number past the single (or double) range
  };
  Estado estado = Estado::Pocos;
  int n = 0;
  std::array<std::string, 12> etiquetas;
  ValoresMes t{};
  std::array<double, 12> p{};
  bool Bien() const { return estado == Estado::Bien; }
};

// `filas` are the grid's data rows: label, then the value columns.
DatosMensuales LeerDatosMensuales(const FilasTexto& filas, bool conPrecipitacion);

// ETPThornthwaite: heat indices, I, a, unadjusted ETo and adjusted ETr (mm
// per month). Nothing when a temperature is negative or not finite, when
// every temperature is 0 (I = 0), or when a result is not finite.
struct Thornthwaite {
  std::array<double, 12> i{};
  double I = 0, a = 0;
  ValoresMes ETo{}, ETr{};
};
std::optional<Thornthwaite> ETPThornthwaite(const ValoresMes& t, const ValoresMes& f);

// The Thornthwaite screen: the boxes I and a, the 12 rows of its result grid
// (month, T, i, ETo, f, ETr, daily ETr) and the daily values for the graph.
struct ResultadoThornthwaite {
  std::optional<AvisoCalculo> aviso;
  std::string I, a;
  std::array<std::array<std::string, 7>, 12> filas;
  std::array<double, 12> diaria{};
};
ResultadoThornthwaite CalcularThornthwaite(const DatosMensuales& d, const ValoresMes& f);

// The water balance: a, the start month (first month with P - ETo > 0;
// "Ninguno" when there is none), I, the rows 1..7 of the balance grid (title
// and the 12 months) and the series of the graph.
struct ResultadoBalance {
  std::optional<AvisoCalculo> aviso;
  int filaFoco = 0;  // data row (month) of the rainfall refused, 0 for none
  std::string a, mesInicio, I;
  int numeroMes = 0;  // 1..12, 0 when none
  std::array<std::array<std::string, 13>, 7> filas;
  std::array<double, 12> ETo{}, P{};
};
ResultadoBalance CalcularBalance(const DatosMensuales& d, const ValoresMes& f);

// Month names of the start month.
std::string NombreMesCompleto(int mes);

// Report bodies, written after the report's common opening. `datos` are the
// data-grid rows as shown (label and value texts), `resultados` the result
// grid's rows as shown.
std::string CuerpoReporteThornthwaite(const FilasTexto& datos, const std::string& I, const std::string& a,
                                      const FilasTexto& resultados);
std::string CuerpoReporteBalance(const FilasTexto& datos, const std::string& a, const std::string& I,
                                 const FilasTexto& resultados);

}  // namespace pluvi
