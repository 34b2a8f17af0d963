// Number text: reading what a user types or pastes, and the display masks
// (the masks are the program's own; the text is the outside input).
#include <array>

#include "Comun.h"
#include "core/grid/TextoNumero.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* d, std::size_t n) {
  static constexpr std::array<std::string_view, 10> kMascaras = {
      "0.0#", "0.0###", "0.0000", "##0", "0.00", "#####0.###0", "0.0#######", "0.##", "#,##0.00", "0.000E+00"};
  fuzz::Entrada e(d, n);
  const std::string_view mascara = kMascaras[e.Byte() % kMascaras.size()];
  const std::string_view texto = e.Resto();
  const auto v = pluvi::LeerNumero(texto);
  fuzz::Comprobar(!v || std::isfinite(*v), "numero leido no finito");
  (void)pluvi::ValorCelda(texto);
  (void)pluvi::EsNumeroCompleto(texto);
  if (v) {
    fuzz::SinNoNumeros(pluvi::FormatoMascara(*v, mascara));
    fuzz::SinNoNumeros(pluvi::TextoNumero(*v));
    fuzz::SinNoNumeros(pluvi::TextoNumero(*v, pluvi::Precision::Simple));
  }
  if (texto.size() < 256) (void)pluvi::FormatoMascaraTexto(texto, mascara);
  return 0;
}
