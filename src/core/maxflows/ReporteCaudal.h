#pragma once
// Report bodies of the four rainfall-runoff screens, built from the texts the
// screens show (the report computes nothing). Each piece follows the
// previous one; the heading ("Resultados", caption) comes from the report
// writer.
#include <array>
#include <string>

#include "core/comun/SeriePantalla.h"
#include "core/maxflows/CoeficientesEscorrentia.h"

namespace pluvi {

// The runoff groups (rows of grdC, six cells each), the weighted C and the
// total area, up to and including "Cálculo del I máxima:" and its line feed.
// A cell longer than its column is written whole, with no padding.
std::string AperturaReporteCaudal(MetodoCaudal metodo, const FilasTexto& grupos,
                                  const std::string& cPonderado, const std::string& areaTotal);

enum class OpcionIntensidad { Ninguna, Registros, Provincias };

// The texts of the intensity tab that the reports copy.
struct TextosIntensidad {
  std::string T;     // txtTi
  std::string tc;    // txttci
  std::string Imax;  // txtImaxi
};

// The intensity section of the screens with province curves or recorded
// trios (four cells per trio row).
std::string SeccionIntensidadRegistros(OpcionIntensidad opcion, const FilasTexto& trios,
                                       const TextosIntensidad& t);

// The texts of the flow tab.
struct TextosCaudal {
  std::string S;  // txtsp (Mac Math only)
  std::string C, A, I, Q;
};

// "Resultados de los cálculos:" with the inputs and Q (no final line feed).
std::string ResultadosReporteCaudal(MetodoCaudal metodo, const TextosCaudal& t);

// The Dyck-Peschke parts: the series of daily maxima (label, value), the
// sorted intensities (seven cells per row, centred in 18 characters), the
// equation row (equation, R, R², Se), the design values and the final
// results.
std::string SeccionDyckPeschkeCaudal(MetodoCaudal metodo, const FilasTexto& serie,
                                     const FilasTexto& ordenada,
                                     const std::array<std::string, 4>& ecuacion,
                                     const TextosIntensidad& t, const TextosCaudal& q);

}  // namespace pluvi
