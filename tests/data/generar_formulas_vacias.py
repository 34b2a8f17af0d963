#!/usr/bin/python3
# Writes the .xls workbooks saved by spreadsheet programs that hold formulas
# whose result is an empty text. Needs LibreOffice (soffice) and Gnumeric
# (ssconvert), which the set-up does not install: the files are committed,
# and this script says how they were made.
#   /usr/bin/python3 generar_formulas_vacias.py
#
# Each sheet: A1:A10 =IF(C1="";"";C1), with
#   *_vacias_debajo.xls  C1:C5 1.5, 3, 4.5, 6, 7.5 and C6:C10 empty
#   *_vacia_dentro.xls   C1 1.5, C2 empty, C3:C5 4.5, 6, 7.5
# written from a .xlsx by openpyxl, calculated and saved by
#   libreoffice_*.xls    LibreOffice 7.4, "MS Excel 97": an empty result is
#                        the BIFF8 empty-text result; the globals hold RECALCID
#   gnumeric_*.xls       Gnumeric 1.12 ssconvert --recalc, Excel 97: a text
#                        result with an empty STRING record after it
#   gnumeric95_*.xls     the same, Excel 5.0/95
import os
import shutil
import subprocess
import tempfile

import openpyxl

CARPETA = os.path.dirname(os.path.abspath(__file__))
CASOS = {
    "vacias_debajo": [1.5, 3, 4.5, 6, 7.5, None, None, None, None, None],
    "vacia_dentro": [1.5, None, 4.5, 6, 7.5],
}

with tempfile.TemporaryDirectory() as tmp:
    env = dict(os.environ, HOME=tmp)
    for nombre, datos in CASOS.items():
        w = openpyxl.Workbook()
        h = w.active
        h.title = "Datos"
        for i, v in enumerate(datos):
            h.cell(i + 1, 1).value = '=IF(C%d="","",C%d)' % (i + 1, i + 1)
            if v is not None:
                h.cell(i + 1, 3).value = v
        xlsx = os.path.join(tmp, nombre + ".xlsx")
        w.save(xlsx)
        subprocess.run(["soffice", "--headless", "--convert-to", "xls:MS Excel 97", "--outdir", tmp, xlsx],
                       check=True, env=env, stdout=subprocess.DEVNULL)
        shutil.copy(os.path.join(tmp, nombre + ".xls"), os.path.join(CARPETA, "libreoffice_%s.xls" % nombre))
        for prefijo, exportador in [("gnumeric", "excel_biff8"), ("gnumeric95", "excel_biff7")]:
            if prefijo == "gnumeric95" and nombre != "vacias_debajo":
                continue
            subprocess.run(["ssconvert", "--recalc", "-T", "Gnumeric_Excel:" + exportador, xlsx,
                            os.path.join(CARPETA, "%s_%s.xls" % (prefijo, nombre))],
                           check=True, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
