// The .xls reader as the reader process runs it, on the bytes of a whole
// file: the container, the workbook globals (code page, formats, shared
// strings with their CONTINUE records, the sheet list) and the first
// worksheet's cell records.
#include "Comun.h"
#include "core/datafiles/HojaCalculo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* d, std::size_t n) {
  pluvi::OpcionesHoja op;
  op.maximoFilas = 3001;
  op.columnas = 4;
  const auto h = pluvi::LeerBytesXls(std::string_view(reinterpret_cast<const char*>(d), n), op);
  if (h.Bien()) {
    fuzz::ComprobarHoja(h, op);
    // What the reader process would write for it decodes.
    fuzz::Comprobar(pluvi::DecodificarHoja(pluvi::CodificarHoja(h), op).has_value(), "ida y vuelta");
  } else {
    fuzz::Comprobar(h.filas.empty(), "libro rechazado con filas");
  }
  return 0;
}
