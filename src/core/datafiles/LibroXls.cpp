// The first worksheet of an Excel 97-2003 workbook, through libfreexl.
#include <freexl.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <filesystem>

#include "core/datafiles/HojaCalculo.h"

namespace pluvi {
namespace {

// Closes the workbook on every path.
struct LibroFreexl {
  const void* h = nullptr;
  ~LibroFreexl() {
    if (h) freexl_close(h);
  }
};

// freexl builds, when it opens a workbook (also for information only), a
// table of every cell of every worksheet as large as the sheet's declared
// dimensions: a few kilobytes of hostile file may declare 65536 rows by 256
// columns and cost half a gigabyte. The declared sizes are read here first,
// from the DIMENSIONS records of the workbook stream, and a workbook that
// declares more cells than this is refused before freexl sees it.
constexpr std::uint64_t kMaximoCeldasLibro = 4ull * 1024 * 1024;

std::uint32_t U32(std::string_view d, std::uint64_t o) {
  if (o + 4 > d.size()) return 0xFFFFFFFFu;
  const auto* p = reinterpret_cast<const unsigned char*>(d.data() + o);
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(std::string_view d, std::uint64_t o) {
  if (o + 2 > d.size()) return 0xFFFFu;
  const auto* p = reinterpret_cast<const unsigned char*>(d.data() + o);
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Cells the workbook's worksheets declare; nothing when the container cannot
// be followed (such a file is refused as damaged: freexl is never asked to
// follow what this cannot).
std::optional<std::uint64_t> CeldasDeclaradas(std::string_view d) {
  if (d.size() < 512) return std::nullopt;
  const int shift = U16(d, 0x1E), miniShift = U16(d, 0x20);
  if (shift < 7 || shift > 16 || miniShift < 2 || miniShift >= shift) return std::nullopt;
  const std::uint64_t tam = 1ull << shift, miniTam = 1ull << miniShift;
  const std::uint64_t sectores = (d.size() + tam - 1) / tam;
  auto sectorArchivo = [&](std::uint32_t n, std::string& r) {
    const std::uint64_t o = (static_cast<std::uint64_t>(n) + 1) * tam;
    if (o >= d.size()) return false;
    r.append(d, static_cast<std::size_t>(o), static_cast<std::size_t>(std::min<std::uint64_t>(tam, d.size() - o)));
    return true;
  };
  // The FAT, from the header's 109 entries and the DIFAT chain.
  std::vector<std::uint32_t> sectoresFat;
  for (int i = 0; i < 109; ++i) sectoresFat.push_back(U32(d, 0x4C + 4 * i));
  std::uint32_t difat = U32(d, 0x44);
  for (std::uint64_t pasos = 0; difat < 0xFFFFFFFAu; ++pasos) {
    if (pasos > sectores) return std::nullopt;
    const std::uint64_t o = (static_cast<std::uint64_t>(difat) + 1) * tam;
    if (o + tam > d.size()) return std::nullopt;
    for (std::uint64_t j = 0; j + 1 < tam / 4; ++j) sectoresFat.push_back(U32(d, o + 4 * j));
    difat = U32(d, o + tam - 4);
  }
  std::vector<std::uint32_t> fat;
  for (std::uint32_t sf : sectoresFat) {
    if (sf >= 0xFFFFFFFAu) continue;
    const std::uint64_t o = (static_cast<std::uint64_t>(sf) + 1) * tam;
    if (o + tam > d.size()) return std::nullopt;
    for (std::uint64_t j = 0; j < tam / 4; ++j) fat.push_back(U32(d, o + 4 * j));
    if (fat.size() > sectores + tam) break;
  }
  // The directory.
  std::string directorio;
  {
    std::uint32_t s = U32(d, 0x30);
    for (std::size_t pasos = 0; s < fat.size(); ++pasos) {
      if (pasos > fat.size() || !sectorArchivo(s, directorio)) return std::nullopt;
      s = fat[s];
    }
  }
  if (directorio.size() < 128) return std::nullopt;
  std::uint32_t inicio = 0, largo = 0;
  bool hallado = false;
  for (std::size_t e = 0; e + 128 <= directorio.size(); e += 128) {
    const std::uint16_t bytesNombre = U16(directorio, e + 0x40);
    std::string nombre;
    for (std::size_t k = 0; k + 2 < bytesNombre && k < 64; k += 2)
      nombre.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(directorio[e + k]))));
    if (directorio[e + 0x42] == 2 && (nombre == "workbook" || nombre == "book")) {
      inicio = U32(directorio, e + 0x74);
      largo = U32(directorio, e + 0x78);
      hallado = true;
      break;
    }
  }
  if (!hallado) return std::nullopt;
  std::string libro;
  if (largo < U32(d, 0x38)) {
    // A small stream lives in the mini stream, inside the root's chain.
    std::string mini;
    {
      std::uint32_t s = U32(directorio, 0x74);
      for (std::size_t pasos = 0; s < fat.size(); ++pasos) {
        if (pasos > fat.size() || !sectorArchivo(s, mini)) return std::nullopt;
        s = fat[s];
      }
    }
    std::string miniFatBytes;
    {
      std::uint32_t s = U32(d, 0x3C);
      for (std::size_t pasos = 0; s < fat.size(); ++pasos) {
        if (pasos > fat.size() || !sectorArchivo(s, miniFatBytes)) return std::nullopt;
        s = fat[s];
      }
    }
    std::vector<std::uint32_t> miniFat;
    for (std::size_t j = 0; j + 4 <= miniFatBytes.size(); j += 4) miniFat.push_back(U32(miniFatBytes, j));
    std::uint32_t s = inicio;
    for (std::size_t pasos = 0; libro.size() < largo; ++pasos) {
      const std::uint64_t o = static_cast<std::uint64_t>(s) * miniTam;
      if (s >= miniFat.size() || pasos > miniFat.size() || o + miniTam > mini.size()) return std::nullopt;
      libro.append(mini, static_cast<std::size_t>(o), static_cast<std::size_t>(miniTam));
      s = miniFat[s];
    }
  } else {
    std::uint32_t s = inicio;
    for (std::size_t pasos = 0; libro.size() < largo; ++pasos) {
      if (s >= fat.size() || pasos > fat.size() || !sectorArchivo(s, libro)) return std::nullopt;
      s = fat[s];
    }
  }
  if (libro.size() > largo) libro.resize(largo);
  // A workbook stream starts with a BOF record; anything else is not read here.
  const std::uint16_t bof = U16(libro, 0);
  if (bof != 0x0809 && bof != 0x0409 && bof != 0x0209 && bof != 0x0009) return std::nullopt;
  // The records: id, length, body. DIMENSIONS is 14 bytes in BIFF8 (32-bit
  // rows) and 10 in earlier versions.
  std::uint64_t celdas = 0;
  for (std::uint64_t o = 0; o + 4 <= libro.size();) {
    const std::uint16_t id = U16(libro, o), len = U16(libro, o + 2);
    if (id == 0x0200 && o + 4 + len <= libro.size()) {
      std::uint64_t filas = 0, columnas = 0;
      // The table is sized by the last row and column, whatever the first.
      if (len >= 14) {
        filas = U32(libro, o + 8);
        columnas = U16(libro, o + 14);
      } else if (len >= 10) {
        filas = U16(libro, o + 6);
        columnas = U16(libro, o + 10);
      }
      celdas += filas * columnas;
    }
    o += 4 + static_cast<std::uint64_t>(len);
  }
  return celdas;
}

}  // namespace

std::optional<HojaLeida::Estado> RevisarXls(std::string_view bytes) {
  const auto celdas = CeldasDeclaradas(bytes);
  if (!celdas) return HojaLeida::Estado::Danado;
  if (*celdas > kMaximoCeldasLibro) return HojaLeida::Estado::Demasiado;
  return std::nullopt;
}

std::optional<HojaLeida::Estado> RevisarArchivoXls(const std::string& ruta, const OpcionesHoja& opciones) {
  std::error_code ec;
  const auto tam = std::filesystem::file_size(ruta, ec);
  if (ec) return HojaLeida::Estado::NoSeAbre;
  if (tam > opciones.maximoParte) return HojaLeida::Estado::Demasiado;
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return HojaLeida::Estado::NoSeAbre;
  const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  return RevisarXls(bytes);
}

HojaLeida LeerHojaXls(const std::string& ruta, const OpcionesHoja& opciones) {
  HojaLeida hoja;
  if (auto rechazo = RevisarArchivoXls(ruta, opciones)) {
    hoja.estado = *rechazo;
    return hoja;
  }
  LibroFreexl libro;
  if (freexl_open(ruta.c_str(), &libro.h) != FREEXL_OK) {
    hoja.estado = HojaLeida::Estado::Danado;
    return hoja;
  }
  unsigned int hojas = 0;
  if (freexl_get_info(libro.h, FREEXL_BIFF_SHEET_COUNT, &hojas) != FREEXL_OK || hojas == 0) {
    hoja.estado = HojaLeida::Estado::SinHoja;
    return hoja;
  }
  if (freexl_select_active_worksheet(libro.h, 0) != FREEXL_OK) {
    hoja.estado = HojaLeida::Estado::SinHoja;
    return hoja;
  }
  unsigned int filas = 0;
  unsigned short columnas = 0;
  if (freexl_worksheet_dimensions(libro.h, &filas, &columnas) != FREEXL_OK) {
    hoja.estado = HojaLeida::Estado::Danado;
    return hoja;
  }
  const std::size_t nFilas = std::min<std::size_t>(filas, opciones.maximoFilas);
  const std::size_t nCols = std::min<std::size_t>(columnas, opciones.columnas);
  hoja.filas.assign(nFilas, std::vector<CeldaHoja>(opciones.columnas));
  for (std::size_t r = 0; r < nFilas; ++r) {
    for (std::size_t c = 0; c < nCols; ++c) {
      FreeXL_CellValue v;
      if (freexl_get_cell_value(libro.h, static_cast<unsigned int>(r),
                                static_cast<unsigned short>(c), &v) != FREEXL_OK) {
        hoja.estado = HojaLeida::Estado::Danado;
        hoja.filas.clear();
        return hoja;
      }
      CeldaHoja& celda = hoja.filas[r][c];
      switch (v.type) {
        case FREEXL_CELL_INT:
          celda = CeldaHoja::DeNumero(v.value.int_value);
          break;
        case FREEXL_CELL_DOUBLE:
          celda = CeldaHoja::DeNumero(v.value.double_value);
          break;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
          celda = CeldaHoja::DeTexto(v.value.text_value ? v.value.text_value : "");
          break;
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
          // A number shown through a date or time format.
          celda = CeldaHoja::DeFecha(v.value.text_value ? v.value.text_value : "");
          break;
        default:
          break;  // empty
      }
    }
  }
  // Past the rows read, the first cell that holds something in the columns read.
  for (std::size_t r = nFilas; r < filas && hoja.filaMasAlla == 0; ++r) {
    for (std::size_t c = 0; c < nCols; ++c) {
      FreeXL_CellValue v;
      if (freexl_get_cell_value(libro.h, static_cast<unsigned int>(r), static_cast<unsigned short>(c), &v) !=
          FREEXL_OK)
        break;
      const bool texto = v.type == FREEXL_CELL_TEXT || v.type == FREEXL_CELL_SST_TEXT;
      const bool algo = v.type == FREEXL_CELL_INT || v.type == FREEXL_CELL_DOUBLE || v.type == FREEXL_CELL_DATE ||
                        v.type == FREEXL_CELL_DATETIME || v.type == FREEXL_CELL_TIME ||
                        (texto && !CeldaSinDato(CeldaHoja::DeTexto(v.value.text_value ? v.value.text_value : "")));
      if (algo) {
        hoja.filaMasAlla = r + 1;
        hoja.columnaMasAlla = c + 1;
        break;
      }
    }
  }
  hoja.estado = HojaLeida::Estado::Bien;
  return hoja;
}

}  // namespace pluvi
