// The .xls reader as the reader process runs it: the container check, then
// libfreexl, in this process. libfreexl has known faults on damaged files
// (the program contains them by running it in a process of its own); this
// target is for checking the library and the check in front of it.
#include "Comun.h"
#include "core/datafiles/HojaCalculo.h"

// libfreexl also leaks on some damaged files; the reader process ends after
// one file, so only crashes and bad reads count here.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* d, std::size_t n) {
  const std::string ruta = fuzz::EnArchivo(d, n, ".xls");
  pluvi::OpcionesHoja op;
  op.maximoFilas = 3001;
  op.columnas = 4;
  (void)pluvi::LeerHojaXls(ruta, op);
  return 0;
}
