#include "Compartido.h"

namespace pluvi {
std::int16_t NumDatos = 0;
}
