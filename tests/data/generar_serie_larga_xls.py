#!/usr/bin/python3
# Writes serie_larga.xls, an Excel 97-2003 workbook whose workbook stream is
# large (its sectors chained through the file allocation table, not the mini
# stream). Run with Debian's interpreter and python3-xlwt:
#   /usr/bin/python3 generar_serie_larga_xls.py
# First worksheet "Caudales": row r (1..3000) holds r in column A and
# r / 8 + 0.001 in column B; every 500th row holds the text "Q" + r in C.
# A second worksheet "Otra" holds 555 in A1.
import os
import xlwt

libro = xlwt.Workbook()
hoja = libro.add_sheet("Caudales")
for r in range(1, 3001):
    hoja.write(r - 1, 0, r)
    hoja.write(r - 1, 1, r / 8 + 0.001)
    if r % 500 == 0:
        hoja.write(r - 1, 2, "Q%d" % r)
otra = libro.add_sheet("Otra")
otra.write(0, 0, 555)
libro.save(os.path.join(os.path.dirname(os.path.abspath(__file__)), "serie_larga.xls"))
