/*
 * Turns a list of texts into column A of a one-sheet workbook, text i going to row index i, and
 * reports success only when no cell write failed and the closing call wrote the file.
 */
#include "core/datafiles/ExportarHoja.h"

#include <xlsxwriter.h>

#include "core/grid/TextoNumero.h"

namespace pluvi {

bool EscribirColumnaXlsx(const std::string& ruta, const std::vector<std::string>& textos) {
  // Row indexes start at 0, so a list of exactly LXW_ROW_MAX texts still fits.
  if (ruta.empty() || textos.size() > LXW_ROW_MAX) return false;
  lxw_workbook* libro = workbook_new(ruta.c_str());
  if (!libro) return false;
  lxw_worksheet* hoja = workbook_add_worksheet(libro, "Hoja1");
  bool bien = hoja != nullptr;
  for (std::size_t i = 0; bien && i < textos.size(); ++i) {
    const std::string& t = textos[i];
    if (t.empty()) continue;
    const auto fila = static_cast<lxw_row_t>(i);
    // When LeerNumero gives no value, the cell falls back to being written as text.
    const std::optional<double> v = EsNumeroCompleto(t) ? LeerNumero(t) : std::nullopt;
    const lxw_error e = v ? worksheet_write_number(hoja, fila, 0, *v, nullptr)
                          : worksheet_write_string(hoja, fila, 0, t.c_str(), nullptr);
    bien = e == LXW_NO_ERROR;
  }
  // Closing writes the file (and frees the workbook) in every case.
  const lxw_error cierre = workbook_close(libro);
  return bien && cierre == LXW_NO_ERROR;
}

}  // namespace pluvi
