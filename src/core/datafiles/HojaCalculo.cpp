#include "datafiles/HojaCalculo.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace pluvi {

const CeldaHoja& HojaLeida::Celda(std::size_t r, std::size_t c) const {
  static const CeldaHoja vacia;
  if (r == 0 || c == 0 || r > filas.size() || c > filas[r - 1].size()) return vacia;
  return filas[r - 1][c - 1];
}

HojaLeida LeerPrimeraHoja(const std::string& ruta, const OpcionesHoja& opciones) {
  HojaLeida h;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ruta, ec)) return h;
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return h;
  unsigned char firma[8] = {};
  f.read(reinterpret_cast<char*>(firma), 8);
  const auto leidos = f.gcount();
  f.close();
  if (leidos >= 4 && firma[0] == 'P' && firma[1] == 'K' && firma[2] == 3 && firma[3] == 4)
    return LeerHojaXlsx(ruta, opciones);
  static const unsigned char ole[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  if (leidos == 8 && std::equal(firma, firma + 8, ole)) return LeerHojaXlsAparte(ruta, opciones);
  h.estado = HojaLeida::Estado::FormatoDesconocido;
  return h;
}

}  // namespace pluvi
