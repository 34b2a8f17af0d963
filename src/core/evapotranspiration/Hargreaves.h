#pragma once
// The Hargreaves method for one month: the crop coefficients by growth
// stage, the checks of the screen's inputs in their order, Ra, ETo and ETc,
// and the report.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/comun/SeriePantalla.h"

namespace pluvi {

enum class EtapaCultivo { Inicio = 0, Mediano = 1, Fin = 2 };

// The crop table: name and the Kc text of each stage, as the lists show them.
struct CultivoHargreaves {
  const char* nombre;
  std::array<const char*, 3> kc;
};
const std::vector<CultivoHargreaves>& TablaKcHargreaves();
// The list item of a crop and stage ("Alfalfa (1.15)"), and its Kc.
std::string ItemKcHargreaves(std::size_t indice, EtapaCultivo etapa);
float KcHargreaves(std::size_t indice, EtapaCultivo etapa);
// The stage's list control.
const char* ListaEtapa(EtapaCultivo etapa);

struct EntradaHargreaves {
  std::string latitud, hemisferio, mes, tmin, tmax;
  bool kcEstimado = true;
  EtapaCultivo etapa = EtapaCultivo::Fin;
  int cultivo = -1;  // list position in the stage's list, -1 none
  std::string kc;    // typed Kc
};

struct ResultadoHargreaves {
  std::optional<AvisoCalculo> aviso;
  std::string foco;
  int mes = 0;  // the month in force after the call
  double Ra = 0, ETo = 0, ETc = 0;
  std::string textoRa, textoETo, textoETc;
};
ResultadoHargreaves CalcularHargreaves(const EntradaHargreaves& e, int mesPrevio);

std::string CuerpoReporteHargreaves(const EntradaHargreaves& e, const std::string& textoKc, const std::string& Ra,
                                    const std::string& ETo, const std::string& ETc);

}  // namespace pluvi
