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
  if (h.Bien()) fuzz::ComprobarHoja(h, op);
  return 0;
}
