#!/usr/bin/python3
# Writes serie.xls, the small Excel 97-2003 workbook of the import tests.
# Run with Debian's interpreter and python3-xlwt: /usr/bin/python3 generar_serie_xls.py
# First worksheet "Datos", column A (row: value):
#   1: 2   2: -0.5   3: 1/3   4: "abc"   5: " " (a blank text)   6: 12.345678
#   7: empty, 8: 99 (below the first empty cell of column A)
# Column B holds 10, 20, ... on rows 1 to 6.
# A second worksheet "Otra" holds 555 in A1 and must never be read.
import os
import xlwt

libro = xlwt.Workbook()
hoja = libro.add_sheet("Datos")
valores = [2, -0.5, 1.0 / 3.0, "abc", " ", 12.345678]
for i, v in enumerate(valores):
    hoja.write(i, 0, v)
    hoja.write(i, 1, 10 * (i + 1))
hoja.write(7, 0, 99)
otra = libro.add_sheet("Otra")
otra.write(0, 0, 555)
libro.save(os.path.join(os.path.dirname(os.path.abspath(__file__)), "serie.xls"))
