#pragma once
// Writing a generated series into a new workbook (.xlsx, through
// libxlsxwriter): its texts go down column A of the first worksheet, from
// row 1, with no title row and no row numbers.
#include <string>
#include <vector>

namespace pluvi {

// A text that is one number is written as that number (so the spreadsheet
// computes with it), any other text as text; an empty text leaves its cell
// empty. The file is replaced when it exists. False when it cannot be
// written (or past the sheet's 1048576 rows).
bool EscribirColumnaXlsx(const std::string& ruta, const std::vector<std::string>& textos);

}  // namespace pluvi
