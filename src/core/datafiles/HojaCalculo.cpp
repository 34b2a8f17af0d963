#include "core/datafiles/HojaCalculo.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/grid/TextoNumero.h"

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

std::string NombreCeldaA1(std::size_t fila, std::size_t columna) {
  std::string letras;
  for (std::size_t c = columna; c > 0; c = (c - 1) / 26) letras.insert(letras.begin(), static_cast<char>('A' + (c - 1) % 26));
  return letras + std::to_string(fila);
}

std::optional<CeldaNoNumerica> BuscarCeldaNoNumerica(const HojaLeida& hoja, std::size_t primera,
                                                     std::size_t ultima, std::size_t columnas) {
  for (std::size_t r = primera; r <= ultima && r <= hoja.filas.size(); ++r)
    for (std::size_t c = 1; c <= columnas; ++c) {
      const CeldaHoja& celda = hoja.Celda(r, c);
      // A text of blanks only looks empty and passes as one.
      if (celda.tipo == CeldaHoja::Tipo::Texto && !EsNumeroCompleto(celda.texto) &&
          celda.texto.find_first_not_of(" \t\r\n") != std::string::npos)
        return CeldaNoNumerica{r, c, celda.texto};
    }
  return std::nullopt;
}

bool CeldaSinDato(const CeldaHoja& celda) {
  return celda.EsVacia() ||
         (celda.tipo == CeldaHoja::Tipo::Texto && celda.texto.find_first_not_of(" \t\r\n") == std::string::npos);
}

std::size_t UltimaFilaConDatos(const HojaLeida& hoja, std::size_t columnas) {
  for (std::size_t r = hoja.filas.size(); r > 0; --r)
    for (std::size_t c = 1; c <= columnas; ++c)
      if (!CeldaSinDato(hoja.Celda(r, c))) return r;
  return 0;
}

std::optional<std::pair<std::size_t, std::size_t>> BuscarCeldaVacia(const HojaLeida& hoja, std::size_t primera,
                                                                    std::size_t ultima, std::size_t columnas) {
  for (std::size_t r = primera; r <= ultima; ++r)
    for (std::size_t c = 1; c <= columnas; ++c)
      if (CeldaSinDato(hoja.Celda(r, c))) return std::pair{r, c};
  return std::nullopt;
}

std::string MensajeCeldaVacia(std::size_t fila, std::size_t columna) {
  return "La celda " + NombreCeldaA1(fila, columna) + " está vacía";
}

std::string MensajeCeldaNoNumerica(const CeldaNoNumerica& celda) {
  return "La celda " + NombreCeldaA1(celda.fila, celda.columna) + " no contiene un número: " + celda.texto;
}

}  // namespace pluvi
