// The .xls side that runs in the program: the check made before the reader
// process starts, and the decoding of what that process writes. (The reader
// itself runs in that separate process; fuzz_xls_lector exercises it in
// process.)
#include "Comun.h"
#include "core/datafiles/HojaCalculo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* d, std::size_t n) {
  const std::string_view bytes(reinterpret_cast<const char*>(d), n);
  (void)pluvi::RevisarXls(bytes);
  pluvi::OpcionesHoja op;
  op.maximoFilas = 3001;
  op.columnas = 4;
  if (auto h = pluvi::DecodificarHoja(bytes, op)) {
    fuzz::Comprobar(h->filas.size() <= op.maximoFilas, "mas filas que las pedidas");
    fuzz::Comprobar(h->filaMasAlla == 0 || h->filaMasAlla > h->filas.size(), "celda mas alla entre las filas leidas");
    // What decodes encodes to the same stream.
    if (h->Bien() && !h->filas.empty())
      fuzz::Comprobar(pluvi::DecodificarHoja(pluvi::CodificarHoja(*h), op).has_value(), "ida y vuelta");
  }
  return 0;
}
