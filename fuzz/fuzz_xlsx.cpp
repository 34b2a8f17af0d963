// The .xlsx reader (libzip and our XML scanner), from a file as the program
// reads it.
#include <unistd.h>

#include <fstream>

#include "Comun.h"
#include "datafiles/HojaCalculo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* d, std::size_t n) {
  static const std::string ruta = "/tmp/pluvinora_fuzz_" + std::to_string(::getpid()) + ".xlsx";
  {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(d), static_cast<std::streamsize>(n));
  }
  pluvi::OpcionesHoja op;
  op.maximoFilas = 3001;
  op.columnas = 4;
  op.maximoParte = 8u << 20;
  const auto h = pluvi::LeerHojaXlsx(ruta, op);
  if (h.Bien()) {
    fuzz::Comprobar(h.filas.size() <= op.maximoFilas, "mas filas que las pedidas");
    for (const auto& fila : h.filas)
      for (const auto& c : fila)
        fuzz::Comprobar(c.tipo != pluvi::CeldaHoja::Tipo::Numero || std::isfinite(c.numero), "numero no finito");
  }
  return 0;
}
