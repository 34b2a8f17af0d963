#include <gtest/gtest.h>

#include "core/grid/CeldaVacia.h"

using namespace pluvi;

TEST(CeldaVacia, NoTextOrOnlyBlanksIsNoValue) {
  for (const char* t : {"", " ", "\t", "  \n ", "\r\n"}) EXPECT_TRUE(CeldaVacia(t)) << "[" << t << "]";
  // What Enter writes on an empty editor is a value, and so is any number.
  for (const char* t : {"0.0", "0", " 0 ", "-1.5", ".", "1e400"}) EXPECT_FALSE(CeldaVacia(t)) << t;
}

TEST(CeldaVacia, TheRefusalNamesTheRowAndTheColumn) {
  EXPECT_EQ(MensajeCeldaVacia(2, "X", 1), "Fila 2: la celda X está vacía. Escriba su valor o elimine la fila");
  EXPECT_EQ(MensajeCeldaVacia(14, "Duración (min)", 2),
            "Fila 14: la celda Duración (min) está vacía. Escriba su valor o elimine la fila");
  // A title of two lines is named on one; a column with no title by its number.
  EXPECT_EQ(MensajeCeldaVacia(3, " Imáx\n(mm/hr) ", 3),
            "Fila 3: la celda Imáx (mm/hr) está vacía. Escriba su valor o elimine la fila");
  EXPECT_EQ(MensajeCeldaVacia(1, "", 4), "Fila 1: la celda 4 está vacía. Escriba su valor o elimine la fila");
}
