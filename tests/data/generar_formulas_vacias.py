#!/usr/bin/python3
# Writes the .xls and .xlsx workbooks saved by spreadsheet programs that hold
# formulas whose result is an empty text, and texts of blanks alone. Needs
# LibreOffice (soffice) and Gnumeric (ssconvert), which the set-up does not
# install: the files are committed, and this script says how they were made.
#   /usr/bin/python3 generar_formulas_vacias.py
#
# Each sheet: A1:An =IF(C1="";"";C1), with
#   *_vacias_debajo.*     C1:C5 1.5, 3, 4.5, 6, 7.5 and C6:C10 empty
#   *_vacia_dentro.*      C1 1.5, C2 empty, C3:C5 4.5, 6, 7.5
#   *_vacias_1600.*       C1:C30 102.5, 105, ..., 175 and the formula filled
#                         down to A1600, past the 1500 rows a screen holds
# or, with no formula,
#   *_blanco_1600.*       A1:A30 102.5, ..., 175 and a single space in A1600
# written from a .xlsx by openpyxl, calculated and saved by
#   libreoffice_*.xls     LibreOffice 7.4, "MS Excel 97": an empty result is
#                         the BIFF8 empty-text result; the globals hold RECALCID
#   libreoffice_*.xlsx    LibreOffice 7.4, "Calc MS Excel 2007 XML": an empty
#                         result is a text result (t="str") with no text; the
#                         space is a shared string
#   gnumeric_*.xls        Gnumeric 1.12 ssconvert --recalc, Excel 97: a text
#                         result with an empty STRING record after it
#   gnumeric95_*.xls      the same, Excel 5.0/95
#   gnumeric_*.xlsx       Gnumeric 1.12 ssconvert --recalc, ECMA 376 2nd
#                         edition: an empty result is a shared string (t="s")
#                         whose text is empty
import os
import shutil
import subprocess
import tempfile

import openpyxl

CARPETA = os.path.dirname(os.path.abspath(__file__))
SERIE = [100 + 2.5 * i for i in range(1, 31)]
# name: (values of C, last row of the formula), or (values of A, None)
CASOS = {
    "vacias_debajo": ([1.5, 3, 4.5, 6, 7.5], 10),
    "vacia_dentro": ([1.5, None, 4.5, 6, 7.5], 5),
    "vacias_1600": (SERIE, 1600),
    "blanco_1600": (SERIE, None),
}
# The workbooks each program writes of each case.
LIBREOFFICE = {"xls": "xls:MS Excel 97", "xlsx": "xlsx:Calc MS Excel 2007 XML"}
GNUMERIC = [("gnumeric", "xls", "excel_biff8"), ("gnumeric", "xlsx", "xlsx2"), ("gnumeric95", "xls", "excel_biff7")]


def libro(tmp, nombre, datos, ultima):
    w = openpyxl.Workbook()
    h = w.active
    h.title = "Datos"
    if ultima is None:
        for i, v in enumerate(datos):
            h.cell(i + 1, 1).value = v
        h.cell(1600, 1).value = " "
    else:
        for i in range(ultima):
            h.cell(i + 1, 1).value = '=IF(C%d="","",C%d)' % (i + 1, i + 1)
        for i, v in enumerate(datos):
            if v is not None:
                h.cell(i + 1, 3).value = v
    ruta = os.path.join(tmp, "openpyxl", nombre + ".xlsx")
    os.makedirs(os.path.dirname(ruta), exist_ok=True)
    w.save(ruta)
    return ruta


with tempfile.TemporaryDirectory() as tmp:
    env = dict(os.environ, HOME=tmp)
    for nombre, (datos, ultima) in CASOS.items():
        xlsx = libro(tmp, nombre, datos, ultima)
        for ext, filtro in LIBREOFFICE.items():
            salida = os.path.join(tmp, "libreoffice_" + ext)
            subprocess.run(["soffice", "--headless", "--convert-to", filtro, "--outdir", salida, xlsx],
                           check=True, env=env, stdout=subprocess.DEVNULL)
            shutil.copy(os.path.join(salida, nombre + "." + ext),
                        os.path.join(CARPETA, "libreoffice_%s.%s" % (nombre, ext)))
        for prefijo, ext, exportador in GNUMERIC:
            if prefijo == "gnumeric95" and nombre != "vacias_debajo":
                continue
            subprocess.run(["ssconvert", "--recalc", "-T", "Gnumeric_Excel:" + exportador, xlsx,
                            os.path.join(CARPETA, "%s_%s.%s" % (prefijo, nombre, ext))],
                           check=True, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
