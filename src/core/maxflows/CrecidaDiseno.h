#pragma once
// The design flood of a series of annual maximum flows by the Gumbel method
// and by Nash's method, as the two flood-frequency screens show them: the
// one-row result grid, Nash's ranked table and sums, and the text of both
// reports. The windows read their grid and boxes, call these, and write the
// texts back.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/comun/SeriePantalla.h"

namespace pluvi {

// Capacity of the flow series of both screens (years).
inline constexpr int kCapacidadCrecida = 1500;

// The failure message of both calculations.
AvisoCalculo AvisoFallaCrecida();

// ---- Gumbel reduced variates

// Reduced mean YN = H(n) - ln n - 0.79980388 n^-0.77617387, with H(n) the
// n-th harmonic number. Nothing for n < 1.
std::optional<double> MediaReducidaGumbel(int n);

// One row of the reduced-standard-deviation table: SN = a n^b for
// desde <= n <= hasta.
struct TramoSN {
  int desde;
  int hasta;
  double a;
  double b;
};
// The table, in order of n.
std::span<const TramoSN> TablaSN();
// SN for n years (1..kCapacidadCrecida); nothing outside.
std::optional<double> DesviacionReducidaGumbel(int n);

// ---- Result rows

// Texts of row 1 of the result grid, columns 0..8.
using FilaCrecida = std::array<std::string, 9>;

// Text of the interval column: both ends with the mask "#.0#", " - " between.
std::string TextoIntervalo(double inferior, double superior);

struct ResultadoGumbel {
  std::optional<AvisoCalculo> aviso;  // a refusal: nothing is shown
  FilaCrecida fila;                   // n, Qm, SQ, YN, SN, Qmáx, ΔQ, interval, Qdiseño
};

// Gumbel: Qm, SQ (divisor n - 1), YN, SN, Qmáx = Qm - SQ/SN (YN - ln T),
// ΔQ = 1.14 SQ/SN. Refuses fewer than two flows, more than the capacity, a
// mean of 0, T <= 1 and any result that is not a finite number.
ResultadoGumbel CalcularGumbel(std::span<const double> Q, double T);

struct ResultadoNash {
  std::optional<AvisoCalculo> aviso;  // a refusal: nothing is shown
  std::array<std::string, 5> sumas;   // ΣQ, ΣX, ΣQX, ΣQ², ΣX²
  FilaCrecida fila;                   // n, Qm, Xm, a, b, Qmáx, ΔQ, interval, Qdiseño
  // Rows of the ranked table: m, Q, T, X, Q*X, Q^2, X^2.
  std::vector<std::array<std::string, 7>> tabla;
};

// X = log10(log10(T / (T - 1))).
std::optional<double> VariableNash(double T);

// Nash: the flows ranked from the largest, Tm = (n + 1)/m, the line
// Q = a + b X by least squares, Qmáx at X(T) and Nash's half-width ΔQ (a
// radicand a few rounding units below 0 is taken as 0). Refuses T <= 1,
// fewer than three flows, more than the capacity and any result that is not
// a finite number.
ResultadoNash CalcularNash(std::span<const double> Q, double T);

// ---- Reports: the text after the common heading (which ends with an empty
// left-aligned line).

// datos: year label and flow of each data row; fila: row 1 of the result
// grid; textoT: the return-period box as it stands.
std::string CuerpoReporteGumbel(const FilasTexto& datos, const FilaCrecida& fila,
                                const std::string& textoT);
std::string CuerpoReporteNash(const FilasTexto& datos, const FilaCrecida& fila,
                              const std::string& textoT);

}  // namespace pluvi
