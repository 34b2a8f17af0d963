// The .xlsx reader (libzip and our XML scanner), from a file as the program
// reads it.
#include "Comun.h"
#include "core/datafiles/HojaCalculo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* d, std::size_t n) {
  const std::string ruta = fuzz::EnArchivo(d, n, ".xlsx");
  pluvi::OpcionesHoja op;
  op.maximoFilas = 3001;
  op.columnas = 4;
  op.maximoParte = 8u << 20;
  const auto h = pluvi::LeerHojaXlsx(ruta, op);
  if (h.Bien()) {
    fuzz::Comprobar(h.filas.size() <= op.maximoFilas, "mas filas que las pedidas");
    fuzz::Comprobar(h.danado.empty(), "libro bien leido con un dano");
    fuzz::Comprobar(h.filaMasAlla == 0 || (h.filaMasAlla > op.maximoFilas && h.columnaMasAlla >= 1 &&
                                           h.columnaMasAlla <= op.columnas),
                    "celda mas alla de las filas leidas fuera de lugar");
    for (const auto& fila : h.filas)
      for (const auto& c : fila)
        fuzz::Comprobar(c.tipo != pluvi::CeldaHoja::Tipo::Numero || std::isfinite(c.numero), "numero no finito");
  }
  return 0;
}
