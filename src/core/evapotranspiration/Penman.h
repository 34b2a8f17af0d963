#pragma once
// The FAO-modified Penman method for one month: the checks of the screen's
// nine inputs in their order, every intermediate result and ETo, and the
// report.
#include <array>
#include <optional>
#include <string>

#include "core/comun/SeriePantalla.h"

namespace pluvi {

// The input boxes in the order they are checked (the month combo is not
// checked for emptiness).
struct EntradaPenman {
  std::string latitud, hemisferio, altitud, mes, T, HRmed, HRmax, Uz, z, r, n;
};

// The 22 result boxes, in this order.
inline constexpr std::array<const char*, 22> kCajasPenman{
    "txtRa", "txtN",  "txtRnpNg", "txtFhv", "txtU2",  "txtea", "txted", "txteaed",      "txtw",          "txt1w",
    "txtfu", "txtft", "txtfed",   "txtfnN", "txtRn1", "txtRs", "txtRns", "txtRn",       "txtC",          "txtRadiacion",
    "txtAdveccion", "txtETo"};

struct ResultadoPenman {
  std::optional<AvisoCalculo> aviso;
  std::string foco;
  int mes = 0;                        // the month in force after the call
  std::array<double, 22> valores{};   // in the order of kCajasPenman
  std::array<std::string, 22> textos;  // through "0.0#"
};
ResultadoPenman CalcularPenman(const EntradaPenman& e, int mesPrevio);

// Report body after the common opening: the input texts and the 22 result
// texts as the boxes show them.
std::string CuerpoReportePenman(const EntradaPenman& e, const std::array<std::string, 22>& resultados);

}  // namespace pluvi
