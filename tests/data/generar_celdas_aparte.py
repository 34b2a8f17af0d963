#!/usr/bin/python3
# Writes the workbooks of the import tests whose refused cell is one a
# screen's layout reads apart from the series (the start year in A1, the bank
# row, the last isohyet), or a heading over a series that fills the screen.
# Run with Debian's interpreter, python3-openpyxl and python3-xlwt:
#   /usr/bin/python3 generar_celdas_aparte.py
# openpyxl stores a formula without its value, as a script leaves it to the
# spreadsheet application.
#
#   aparte_gumbel_titulo.xlsx        A1 "Año", A2 1990, A3:A5 flows
#   aparte_gumbel_titulo_largo.xlsx  the same with 1500 flows (1502 rows)
#   aparte_nash_a1_vacia.xlsx        A1 empty, A2:A4 flows
#   aparte_nash_formula.xlsx         A1 =1989+1 (no value), A2:A4 flows
#   aparte_aforo_titulos.xlsx        row 1 "L (m)", "h (m)", "Vm (m/s)"; rows 2 to 4 segments
#   aparte_aforo_b1_vacia.xlsx       A1 "Margen", B1 empty, C1 0.2; rows 2 to 4 segments
#   aparte_aforo_fecha.xlsx          A1 "Margen", B1 0.5, C1 a date; rows 2 to 4 segments
#   aparte_isoyeta_total.xlsx        rows 1 to 3 pairs; A4 empty, B4 the area total
#   aparte_isoyeta_texto.xlsx        rows 1 to 3 pairs; A4 "Total", B4 the area total
#   aparte_thornthwaite_titulo.xlsx  A1 "Temperatura (ºC)", A2:A13 the 12 months
#   aparte_thornthwaite_titulo.xls   the same, Excel 97-2003 (xlwt)
#   aparte_blaney_total.xlsx         A1:A12 the 12 months, A13 their sum
#   aparte_balance_titulos.xlsx      A1 "T (ºC)", B1 "P (mm)", rows 2 to 13 the months
#   aparte_thiessen_titulos.xlsx     A1 "P (mm)", B1 "A (km²)", rows 2 to 4 pairs
#   aparte_normal_titulo_1500.xlsx   A1 "X", A2:A1501 1500 values
#   aparte_texto_largo.xlsx          A1 a text of 1 MB (TEXTO_LARGO repeated), A2:A4 flows
import datetime
import os

import openpyxl
import xlwt

CARPETA = os.path.dirname(os.path.abspath(__file__))
MESES = [12.5, 13.0, 14.25, 16.0, 18.5, 20.0, 21.5, 21.0, 19.5, 17.0, 14.5, 13.0]
LLUVIAS = [10.0, 15.5, 30.0, 60.0, 120.0, 150.5, 110.0, 130.0, 200.0, 180.0, 90.0, 25.0]
TEXTO_LARGO = "Caudal máximo anual (m³/s) "


def guardar(nombre, filas):
    """filas: one list per sheet row from row 1; None leaves a cell empty."""
    w = openpyxl.Workbook()
    h = w.active
    h.title = "Datos"
    for r, fila in enumerate(filas, start=1):
        for c, v in enumerate(fila, start=1):
            if v is not None:
                h.cell(r, c).value = v
    w.save(os.path.join(CARPETA, nombre))


def main():
    flujos = [[100.5], [80.0], [120.0]]
    tramos = [[1.0, 0.5, 0.1], [2.0, 0.75, 0.2], [3.0, 0.6, 0.15]]
    pares = [[10.0, 1.5], [20.0, 2.5], [30.0, 3.5]]
    guardar("aparte_gumbel_titulo.xlsx", [["Año"], [1990]] + flujos)
    guardar("aparte_gumbel_titulo_largo.xlsx", [["Año"], [1990]] + [[50.0 + i % 97] for i in range(1500)])
    guardar("aparte_nash_a1_vacia.xlsx", [[None]] + flujos)
    guardar("aparte_nash_formula.xlsx", [["=1989+1"]] + flujos)
    guardar("aparte_aforo_titulos.xlsx", [["L (m)", "h (m)", "Vm (m/s)"]] + tramos)
    guardar("aparte_aforo_b1_vacia.xlsx", [["Margen", None, 0.2]] + tramos)
    guardar("aparte_aforo_fecha.xlsx", [["Margen", 0.5, datetime.date(2021, 3, 1)]] + tramos)
    guardar("aparte_isoyeta_total.xlsx", pares + [[None, 7.5]])
    guardar("aparte_isoyeta_texto.xlsx", pares + [["Total", 7.5]])
    guardar("aparte_thornthwaite_titulo.xlsx", [["Temperatura (ºC)"]] + [[t] for t in MESES])
    guardar("aparte_blaney_total.xlsx", [[t] for t in MESES] + [[sum(MESES)]])
    guardar("aparte_balance_titulos.xlsx", [["T (ºC)", "P (mm)"]] + [list(p) for p in zip(MESES, LLUVIAS)])
    guardar("aparte_thiessen_titulos.xlsx", [["P (mm)", "A (km²)"]] + pares)
    guardar("aparte_normal_titulo_1500.xlsx", [["X"]] + [[1.0 + (i % 89) / 8] for i in range(1500)])
    largo = TEXTO_LARGO * (1024 * 1024 // len(TEXTO_LARGO.encode("utf-8")) + 1)
    guardar("aparte_texto_largo.xlsx", [[largo]] + flujos)

    libro = xlwt.Workbook()
    hoja = libro.add_sheet("Datos")
    hoja.write(0, 0, "Temperatura (ºC)")
    for i, t in enumerate(MESES, start=1):
        hoja.write(i, 0, t)
    libro.save(os.path.join(CARPETA, "aparte_thornthwaite_titulo.xls"))


if __name__ == "__main__":
    main()
