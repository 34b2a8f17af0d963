// The first worksheet of an Excel 97-2003 workbook, through libfreexl.
#include <freexl.h>

#include <algorithm>
#include <filesystem>

#include "datafiles/HojaCalculo.h"

namespace pluvi {
namespace {

// Closes the workbook on every path.
struct LibroFreexl {
  const void* h = nullptr;
  ~LibroFreexl() {
    if (h) freexl_close(h);
  }
};

}  // namespace

HojaLeida LeerHojaXls(const std::string& ruta, const OpcionesHoja& opciones) {
  HojaLeida hoja;
  std::error_code ec;
  auto tam = std::filesystem::file_size(ruta, ec);
  if (ec) return hoja;
  if (tam > opciones.maximoParte) {
    hoja.estado = HojaLeida::Estado::Demasiado;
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
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
          celda = CeldaHoja::DeTexto(v.value.text_value ? v.value.text_value : "");
          break;
        default:
          break;  // empty
      }
    }
  }
  hoja.estado = HojaLeida::Estado::Bien;
  return hoja;
}

}  // namespace pluvi
