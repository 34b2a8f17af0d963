#pragma once
#include <string>

namespace pluvi {
// The executable that reads .xls workbooks in a process of its own: this
// program itself, whose main() answers the reader's internal argument (see
// datafiles/HojaCalculo.h). Tests may name another; empty goes back to this
// program.
std::string ProgramaLectorXls();
void FijarProgramaLectorXls(const std::string& ruta);
}  // namespace pluvi
