#pragma once
#include <cstdint>

namespace pluvi {

// Data count shared by every screen: the number of data rows of the grid a
// report is reading (grid rows minus 2). Set by the screens before their
// report loops run; 0 at start.
extern std::int16_t NumDatos;

}  // namespace pluvi
