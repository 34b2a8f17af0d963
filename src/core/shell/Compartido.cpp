/*
 * Holds the single definition behind the header's extern row count.
 */
#include "core/shell/Compartido.h"

namespace pluvi {
std::int16_t NumDatos = 0;
}
