// The binary data files (records of single-precision values) and the text
// each value takes in a grid.
#include "Comun.h"
#include "core/datafiles/ArchivoDatos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* d, std::size_t n) {
  fuzz::Entrada e(d, n);
  const auto tipo = static_cast<pluvi::TipoRegistro>(1 + e.Byte() % 4);
  const std::string_view bytes = e.Resto();
  const auto valores = pluvi::DecodificarRegistros(bytes, tipo);
  fuzz::Comprobar(valores.size() == static_cast<std::size_t>(pluvi::ContarRegistros(bytes.size(), tipo)) *
                                        static_cast<std::size_t>(pluvi::CamposRegistro(tipo)),
                  "registros contados");
  for (float v : valores) fuzz::SinNoNumeros(pluvi::TextoValorArchivo(v, "0.0#######"));
  return 0;
}
