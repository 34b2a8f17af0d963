#!/usr/bin/python3
"""Writes src/core/comun/NoIniciadores.cpp: the ranges of code points whose
canonical combining class is not 0 (the non-starters of Unicode's
normalization), from Python's own Unicode database. Run it with Debian's
interpreter (/usr/bin/python3, Unicode 14.0 in Debian 12, the version of
Qt 6.4); the file is committed, so the build needs nothing of this script."""
import os
import unicodedata

OUT = os.path.join(os.path.dirname(__file__), "..", "src", "core", "comun", "NoIniciadores.cpp")

rangos = []
for c in range(0x110000):
    if unicodedata.combining(chr(c)):
        if rangos and rangos[-1][1] == c - 1:
            rangos[-1][1] = c
        else:
            rangos.append([c, c])

lineas, actual = [], "    "
for a, b in rangos:
    item = "{0x%04X, 0x%04X}, " % (a, b)
    if len(actual) + len(item) > 112:
        lineas.append(actual.rstrip())
        actual = "    "
    actual += item
lineas.append(actual.rstrip())

with open(OUT, "w", encoding="utf-8") as f:
    f.write("""// Written by tools/no_iniciadores.py (Unicode %s): do not edit.
#include <algorithm>
#include <array>
#include <utility>

#include "core/comun/FlujoSeguro.h"

namespace pluvi {
namespace {
// Ranges of code points whose canonical combining class is not 0, in order.
constexpr std::array<std::pair<char32_t, char32_t>, %d> kNoIniciadores = {{
%s
}};
}  // namespace

bool EsNoIniciador(char32_t c) {
  const auto it = std::upper_bound(kNoIniciadores.begin(), kNoIniciadores.end(), c,
                                   [](char32_t v, const std::pair<char32_t, char32_t>& r) { return v < r.first; });
  return it != kNoIniciadores.begin() && c <= std::prev(it)->second;
}

}  // namespace pluvi
""" % (unicodedata.unidata_version, len(rangos), "\n".join(lineas)))
