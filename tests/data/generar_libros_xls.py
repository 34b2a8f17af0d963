#!/usr/bin/python3
# Writes the small Excel 97-2003 workbooks of the import refusals.
# Run with Debian's interpreter and python3-xlwt: /usr/bin/python3 generar_libros_xls.py
#   fechas.xls   column A: 10, 1 March 2021 (shown "dd/mm/yyyy"), 0.5 (shown
#                "hh:mm"), 40; column B: 1, 2, 3, 4
#   fila5000.xls one value, 7 in A5000, and nothing else
#   vacia.xls    a worksheet with nothing in it
import datetime
import os
import xlwt

carpeta = os.path.dirname(os.path.abspath(__file__))

libro = xlwt.Workbook()
hoja = libro.add_sheet("Datos")
fecha = xlwt.easyxf(num_format_str="dd/mm/yyyy")
hora = xlwt.easyxf(num_format_str="hh:mm")
hoja.write(0, 0, 10)
hoja.write(1, 0, datetime.date(2021, 3, 1), fecha)
hoja.write(2, 0, 0.5, hora)
hoja.write(3, 0, 40)
for i in range(4):
    hoja.write(i, 1, i + 1)
libro.save(os.path.join(carpeta, "fechas.xls"))

libro = xlwt.Workbook()
libro.add_sheet("Datos").write(4999, 0, 7)
libro.save(os.path.join(carpeta, "fila5000.xls"))

libro = xlwt.Workbook()
libro.add_sheet("Datos")
libro.save(os.path.join(carpeta, "vacia.xls"))
