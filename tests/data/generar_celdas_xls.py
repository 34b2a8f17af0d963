#!/usr/bin/python3
# Writes the .xls workbooks of the cell-by-cell import tests. Run with
# Debian's interpreter and python3-xlwt: /usr/bin/python3 generar_celdas_xls.py
#
# Written by xlwt as it writes them:
#   formulas_sin_valor.xls  A1:A4 112.5, 95, 87.5, 90; A5:A8 =A1*1.1 .. =A4*1.1,
#                           stored as xlwt stores every formula: with no result
#   unidades.xls            column A: numbers shown with a unit in their format
#                           (see UNIDADES)
#   verdad_error.xls        A1:A4 112.5, TRUE, 87.5, 90; B1:B4 1, #DIV/0!, 3, #N/A
# xlwt's workbook with the results a spreadsheet program stores put in:
#   formulas_con_valor.xls  as formulas_sin_valor.xls, each formula holding its
#                           result (the value times 1.1, as a double)
# Records xlwt cannot write, built here and kept in xlwt's container:
#   formula_texto.xls    A1 10, A2 a formula whose result is the text "abc", A3 20;
#                        B1 a formula whose result is the text "12.5", B2 one whose
#                        result is an empty text, B3 one whose result is 45000
#                        shown "dd/mm/yyyy", B4 one whose result is a text of
#                        9000 letters (its STRING record goes on in a CONTINUE)
#   formula_verdad.xls   A1 10, A2 a formula whose result is TRUE, A3 20
#   formula_error.xls    A1 10, A2 a formula whose result is #N/A, A3 20
#   registros_biff8.xls  shared strings split over CONTINUE records, rich and
#                        phonetic strings, LABEL, RSTRING, RK, MULRK, BLANK,
#                        MULBLANK, records out of row order (see the sheet below)
#   biff5.xls            an Excel 5.0/95 workbook (stream "Book", code page 1252)
#   cifrado.xls          a workbook encrypted with a password (FILEPASS)
#   dos_veces.xls        A1 10, A2 20 and A2 again: damaged
#   columna_fuera.xls    A1 10 and a cell in column 257: damaged
#   excel4.xls           an Excel 4.0 worksheet (bare BIFF4 records, no container)
#   pagina_1255.xls      Excel 5.0/95 workbooks in code page 1255 (Hebrew) and
#   pagina_1258.xls      1258 (Vietnamese), whose converters hold back the last
#                        character of a text: A1:A2 1.5, 2.5, A3 a one-letter
#                        text (ג, ư); B1 a word (גשם, "Lượng mưa", its ợ as ơ
#                        and a combining dot below); C1 4.5 shown in the
#                        one-letter format "d"
#   hoja2_grande.xls     a first sheet A1:A5 1..5 beside a second sheet with
#                        cells at A1 and IP20000 (it declares 20000 x 250 cells)
#   celda_estilo_iv65536.xls  A1:A5 1..5 and a blank styled cell at IV65536,
#                        declaring 65536 x 256 cells (as Gnumeric writes it)
#   blancos_a5000.xls    A1:A10 1..10 and at A5000 a shared string of blanks
#   fechas_locales.xls   in column A, row by row, 1.5 in each built-in locale
#                        date format 27-36, 50-58 and 71-81 (no FORMAT record
#                        for any), then 2.5 in built-in 59 (a Thai number format)
import os
import struct

import xlwt
from xlwt.CompoundDoc import XlsDoc

CARPETA = os.path.dirname(os.path.abspath(__file__))


def ruta(nombre):
    return os.path.join(CARPETA, nombre)


def reg(ident, cuerpo=b""):
    return struct.pack("<HH", ident, len(cuerpo)) + cuerpo


def registros(flujo):
    o = 0
    while o + 4 <= len(flujo):
        ident, largo = struct.unpack_from("<HH", flujo, o)
        yield o, ident, flujo[o + 4:o + 4 + largo]
        o += 4 + largo


def texto8(s):
    """A text of Excel 97 and later: 16-bit length, options, characters."""
    try:
        return struct.pack("<HB", len(s), 0) + s.encode("latin-1")
    except UnicodeEncodeError:
        u = s.encode("utf-16-le")
        return struct.pack("<HB", len(u) // 2, 1) + u


# ---- records of Excel 97-2003 (BIFF8) and of Excel 5.0/95 (BIFF5)

def bof(version, tipo):
    if version == 8:
        return reg(0x0809, struct.pack("<HHHHII", 0x0600, tipo, 0x0DBB, 0x07CC, 0, 0))
    return reg(0x0809, struct.pack("<HHHH", 0x0500, tipo, 0x0DBB, 0x07CC))


def xf(version, formato, estilo=False):
    opciones = 0xFFF5 if estilo else 0x0001
    cuerpo = struct.pack("<HHH", 0, formato, opciones)
    return reg(0x00E0, cuerpo + b"\0" * (14 if version == 8 else 10))


def formato(version, ident, codigo, pagina="cp1252"):
    if version == 8:
        return reg(0x041E, struct.pack("<H", ident) + texto8(codigo))
    b = codigo.encode(pagina)
    return reg(0x041E, struct.pack("<HB", ident, len(b)) + b)


def dimensiones(version, filas, columnas):
    if version == 8:
        return reg(0x0200, struct.pack("<IIHHH", 0, filas, 0, columnas, 0))
    return reg(0x0200, struct.pack("<HHHHH", 0, filas, 0, columnas, 0))


def numero(fila, col, v, xf_=0):
    return reg(0x0203, struct.pack("<HHHd", fila, col, xf_, v))


def rk(fila, col, valor_rk, xf_=0):
    return reg(0x027E, struct.pack("<HHHI", fila, col, xf_, valor_rk))


def etiqueta(version, fila, col, s, ident=0x0204, despues=b"", pagina="cp1252"):
    if version == 8:
        t = texto8(s)
    else:
        b = s if isinstance(s, bytes) else s.encode(pagina)
        t = struct.pack("<H", len(b)) + b
    return reg(ident, struct.pack("<HHH", fila, col, 0) + t + despues)


def rgce_por(version, fila, col, factor):
    """=<cell>*factor, as Excel writes it (relative reference, number, times)."""
    if version == 8:
        ref = struct.pack("<BHH", 0x24, fila, col | 0xC000)
    else:
        ref = struct.pack("<BHB", 0x24, fila | 0xC000, col)
    return ref + struct.pack("<Bd", 0x1F, factor) + b"\x05"


RESULTADO_TEXTO = bytes([0, 0, 0, 0, 0, 0, 0xFF, 0xFF])
RESULTADO_VACIO = bytes([3, 0, 0, 0, 0, 0, 0xFF, 0xFF])


def resultado_verdad(v):
    return bytes([1, 0, 1 if v else 0, 0, 0, 0, 0xFF, 0xFF])


def resultado_error(codigo):
    return bytes([2, 0, codigo, 0, 0, 0, 0xFF, 0xFF])


def formula(version, fila, col, resultado, xf_=0):
    if isinstance(resultado, float):
        resultado = struct.pack("<d", resultado)
    rgce = rgce_por(version, 0, 0, 2.0)
    return reg(0x0006, struct.pack("<HHH", fila, col, xf_) + resultado + struct.pack("<HIH", 0, 0, len(rgce)) + rgce)


def cadena(version, s):
    """The STRING record of a formula's text result (with its CONTINUE records)."""
    if version != 8:
        b = s.encode("cp1252")
        return reg(0x0207, struct.pack("<H", len(b)) + b)
    t = texto8(s)
    out = reg(0x0207, t[:8224])
    resto = t[8224:]
    ancho = 2 if t[2] & 1 else 1
    while resto:
        trozo = resto[:8223 - (8223 % ancho)]
        out += reg(0x003C, bytes([t[2] & 1]) + trozo)
        resto = resto[len(trozo):]
    return out


def libro(version, globales, hojas):
    """A workbook stream: globals (after their BOF), then each sheet
    (name, type, records between its BOF and EOF), their BOUNDSHEET records
    pointing at them."""
    def hoja_de(pos, nombre, tipo):
        if version == 8:
            n = struct.pack("<BB", len(nombre), 0) + nombre.encode("latin-1")
        else:
            n = struct.pack("<B", len(nombre)) + nombre.encode("cp1252")
        return reg(0x0085, struct.pack("<IBB", pos, 0, tipo) + n)
    cuerpos = [bof(version, 0x20 if tipo == 2 else 0x10) + b"".join(regs) + reg(0x000A) for _, tipo, regs in hojas]
    cabeza = bof(version, 0x0005) + b"".join(globales)
    pos = len(cabeza) + sum(len(hoja_de(0, n, t)) for n, t, _ in hojas) + 4
    lista = []
    for (n, t, _), c in zip(hojas, cuerpos):
        lista.append(hoja_de(pos, n, t))
        pos += len(c)
    return cabeza + b"".join(lista) + reg(0x000A) + b"".join(cuerpos)


def guardar(nombre, flujo, book=False):
    XlsDoc().save(ruta(nombre), flujo)
    if book:  # the stream named as Excel 5.0 and 95 named it
        with open(ruta(nombre), "r+b") as f:
            d = bytearray(f.read())
            i = d.index("Workbook\0".encode("utf-16-le"))
            d[i:i + 64] = "Book\0".encode("utf-16-le").ljust(64, b"\0")
            struct.pack_into("<H", d, i + 0x40, 10)
            f.seek(0)
            f.write(d)


def globales8(formatos=(), xfs=(0,)):
    g = [reg(0x0042, struct.pack("<H", 1200))]
    g += [formato(8, i, c) for i, c in formatos]
    g += [xf(8, 0, estilo=True)] + [xf(8, f) for f in xfs]
    return g


# ---- written by xlwt

VALORES = [112.5, 95, 87.5, 90]


def formulas_xlwt():
    w = xlwt.Workbook()
    h = w.add_sheet("Datos")
    for i, v in enumerate(VALORES):
        h.write(i, 0, v)
    for i in range(4):
        h.write(4 + i, 0, xlwt.Formula("A%d*1.1" % (i + 1)))
    return w


formulas_xlwt().save(ruta("formulas_sin_valor.xls"))

# The same workbook with each formula's result stored, as a spreadsheet
# program stores it after calculating.
flujo = bytearray(formulas_xlwt().get_biff_data())
puestos = 0
for o, ident, cuerpo in registros(bytes(flujo)):
    if ident == 0x0006:
        fila, col = struct.unpack_from("<HH", cuerpo, 0)
        struct.pack_into("<d", flujo, o + 4 + 6, VALORES[fila - 4] * 1.1)
        puestos += 1
assert puestos == 4
guardar("formulas_con_valor.xls", bytes(flujo))

UNIDADES = [
    (12.5, '0.00 "mm/día"'),
    (3.25, '0.0 "hm3"'),
    (144.5842, '0.0 "m3/s"'),
    (7.75, '0.0 "mm/h"'),
    (60, '0 "km/h"'),
    (2650, '#,##0 "msnm"'),
    (1.5, '0.0\\ \\m\\/\\s'),
    (0.3, '0.0 "m3/s"'),
    (-12.34, "General"),
]
w = xlwt.Workbook()
h = w.add_sheet("Datos")
for i, (v, f) in enumerate(UNIDADES):
    h.write(i, 0, v, xlwt.easyxf(num_format_str=f))
w.save(ruta("unidades.xls"))

w = xlwt.Workbook()
h = w.add_sheet("Datos")
for i, v in enumerate([112.5, True, 87.5, 90]):
    h.write(i, 0, v)
for i, v in enumerate([1, None, 3, None]):
    if v is not None:
        h.write(i, 1, v)
h.row(1).set_cell_error(1, 0x07)  # #DIV/0!
h.row(3).set_cell_error(1, 0x2A)  # #N/A
w.save(ruta("verdad_error.xls"))

# ---- formulas with their results

FECHA = 200  # a custom format: dd/mm/yyyy
largo = "".join(chr(ord("a") + i % 26) for i in range(9000))
guardar("formula_texto.xls", libro(8, globales8([(FECHA, "dd/mm/yyyy")], (0, FECHA)), [("Datos", 0, [
    dimensiones(8, 4, 2),
    numero(0, 0, 10), formula(8, 0, 1, RESULTADO_TEXTO), cadena(8, "12.5"),
    formula(8, 1, 0, RESULTADO_TEXTO), cadena(8, "abc"), formula(8, 1, 1, RESULTADO_TEXTO), cadena(8, ""),
    numero(2, 0, 20), formula(8, 2, 1, 45000.0, xf_=2),
    formula(8, 3, 1, RESULTADO_TEXTO), cadena(8, largo),
])]))
guardar("formula_verdad.xls", libro(8, globales8(), [("Datos", 0, [
    dimensiones(8, 3, 1), numero(0, 0, 10), formula(8, 1, 0, resultado_verdad(True)), numero(2, 0, 20)])]))
guardar("formula_error.xls", libro(8, globales8(), [("Datos", 0, [
    dimensiones(8, 3, 1), numero(0, 0, 10), formula(8, 1, 0, resultado_error(0x2A)), numero(2, 0, 20)])]))

# ---- every record shape of Excel 97-2003
#
# Shared strings: 0 "Año", 1 "rico" (two formatting runs), 2 "fonético"
# (phonetic data), 3 200 "a" then 100 "€" (cut after the "a": the rest goes
# on in a CONTINUE record as two-byte characters), 4 "12.5", 5 "" , 6 "🌧"
# (a surrogate pair), 7 "final" (its formatting runs cut by a CONTINUE
# record), 8 "después".
# Sheet "Datos" (a chart sheet comes first in the sheet list):
#   column A: the strings 0 to 8 in rows 1 to 9 (string 5 leaves A6 empty)
#   B1 LABEL "Ωmega"; B2 BLANK; B3:C3 MULBLANK; B4:D4 MULRK 1, -2, 1.23;
#   B5 RK -123.45; B6 NUMBER 1/3; B7 RSTRING "rico 2"; B8 RK 0.5;
#   A5000 string 0. Row 6 comes before row 5 in the records.
# Sheet "Otra": 555 in A1.
def rico(s, runs):
    return struct.pack("<HBH", len(s), 0x08, len(runs)) + s.encode("latin-1") + b"".join(
        struct.pack("<HH", i, f) for i, f in runs)


fonetico = struct.pack("<HBI", len("fonético"), 0x04, 10) + "fonético".encode("latin-1") + b"\x01" * 10
parte3a = struct.pack("<HB", 300, 0) + b"a" * 200
parte3b = bytes([1]) + "€".encode("utf-16-le") * 100
final = rico("final", [(0, 1), (2, 0)])
sst1 = struct.pack("<II", 10, 9) + texto8("Año") + rico("rico", [(0, 1), (2, 0)]) + fonetico + parte3a
sst2 = parte3b + texto8("12.5") + texto8("") + texto8("🌧") + final[:-4]
sst3 = final[-4:] + texto8("después")
globales = globales8() + [reg(0x00FC, sst1), reg(0x003C, sst2), reg(0x003C, sst3)]


def lsst(fila, col, i):
    return reg(0x00FD, struct.pack("<HHHI", fila, col, 0, i))


def rk_entero(n, x100=False):
    return ((n << 2) & 0xFFFFFFFF) | 2 | (1 if x100 else 0)


def rk_doble(v):
    return struct.unpack("<Q", struct.pack("<d", v))[0] >> 32


celdas = [dimensiones(8, 5000, 4)]
for fila in [0, 1, 2, 3, 5, 4, 6, 7, 8]:
    celdas.append(lsst(fila, 0, fila))
    if fila == 0:
        celdas.append(etiqueta(8, 0, 1, "Ωmega"))
    elif fila == 1:
        celdas.append(reg(0x0201, struct.pack("<HHH", 1, 1, 0)))
    elif fila == 2:
        celdas.append(reg(0x00BE, struct.pack("<HHHHH", 2, 1, 0, 0, 2)))
    elif fila == 3:
        celdas.append(reg(0x00BD, struct.pack("<HH", 3, 1) + b"".join(
            struct.pack("<HI", 0, r) for r in [rk_entero(1), rk_entero(-2), rk_entero(123, True)]) +
            struct.pack("<H", 3)))
    elif fila == 4:
        celdas.append(rk(4, 1, rk_entero(-12345, True)))
    elif fila == 5:
        celdas.append(numero(5, 1, 1.0 / 3.0))
    elif fila == 6:
        celdas.append(etiqueta(8, 6, 1, "rico 2", ident=0x00D6, despues=struct.pack("<HHHHH", 2, 0, 1, 2, 0)))
    elif fila == 7:
        celdas.append(rk(7, 1, rk_doble(0.5)))
celdas.append(lsst(4999, 0, 0))
guardar("registros_biff8.xls", libro(8, globales, [
    ("Grafico", 2, []), ("Datos", 0, celdas), ("Otra", 0, [dimensiones(8, 1, 1), numero(0, 0, 555)])]))

# ---- Excel 5.0/95
#
# Code page 1252; formats 164 '0.0 "m³/s"' and 165 'dd/mm/yy'; cell formats
# 1 (164) and 2 (165). Sheet "Datos": A1 LABEL "Año"; A2 1.5 (format 164);
# A3 RK 2.25; A4:B4 MULRK 4, 5; A5 a formula whose result is 7.5; A6 one
# whose result is the text "Caudal"; A7 RSTRING "pequeño"; A8 TRUE; A9 LABEL
# "12.5"; A10 36526 shown as a date. Sheet "Otra": 555 in A1.
globales5 = [reg(0x0042, struct.pack("<H", 1252)), formato(5, 164, '0.0 "m³/s"'), formato(5, 165, "dd/mm/yy"),
             xf(5, 0, estilo=True), xf(5, 164), xf(5, 165)]
guardar("biff5.xls", libro(5, globales5, [("Datos", 0, [
    dimensiones(5, 10, 2),
    etiqueta(5, 0, 0, "Año"),
    numero(1, 0, 1.5, 1),
    rk(2, 0, rk_entero(225, True)),
    reg(0x00BD, struct.pack("<HHHIHIH", 3, 0, 0, rk_entero(4), 0, rk_entero(5), 1)),
    formula(5, 4, 0, 7.5),
    formula(5, 5, 0, RESULTADO_TEXTO), cadena(5, "Caudal"),
    etiqueta(5, 6, 0, "pequeño", ident=0x00D6, despues=b"\x00"),
    reg(0x0205, struct.pack("<HHHBB", 7, 0, 0, 1, 0)),
    etiqueta(5, 8, 0, "12.5"),
    numero(9, 0, 36526, 2),
]), ("Otra", 0, [dimensiones(5, 1, 1), numero(0, 0, 555)])]), book=True)

# ---- refused

# RC4 encryption (its FILEPASS record right after the BOF): the bodies of the
# records after it are unreadable without the password; left plain here.
filepass = reg(0x002F, struct.pack("<HHH", 1, 1, 1) + bytes(range(48)))
guardar("cifrado.xls", libro(8, [filepass] + globales8(), [("Datos", 0, [dimensiones(8, 1, 1), numero(0, 0, 10)])]))
guardar("dos_veces.xls", libro(8, globales8(), [("Datos", 0, [
    dimensiones(8, 2, 1), numero(0, 0, 10), numero(1, 0, 20), numero(1, 0, 20)])]))
guardar("columna_fuera.xls", libro(8, globales8(), [("Datos", 0, [
    dimensiones(8, 1, 257), numero(0, 0, 10), numero(0, 256, 20)])]))
with open(ruta("excel4.xls"), "wb") as f:
    f.write(reg(0x0409, struct.pack("<HHH", 0, 0x0010, 0)) + numero(0, 0, 10) + reg(0x000A))

# ---- code pages whose converters hold back a character
#
# The word of B1 in the page's bytes: Python's codecs do not compose
# Vietnamese, so "ợ" is written as ơ (0xF5) and the combining dot below (0xF2).
PAGINAS = {1255: ("ג", "גשם".encode("cp1255")),
           1258: ("ư", b"L\xfd\xf5\xf2ng m\xfda")}
for pagina, (letra, palabra) in PAGINAS.items():
    g = [reg(0x0042, struct.pack("<H", pagina)), formato(5, 164, "d"), xf(5, 0, estilo=True), xf(5, 0), xf(5, 164)]
    guardar("pagina_%d.xls" % pagina, libro(5, g, [("Datos", 0, [
        dimensiones(5, 3, 3),
        numero(0, 0, 1.5), etiqueta(5, 0, 1, palabra), numero(0, 2, 4.5, 2),
        numero(1, 0, 2.5),
        etiqueta(5, 2, 0, letra, pagina="cp%d" % pagina),
    ])]), book=True)

# ---- the first sheet's bounds

cinco = [numero(i, 0, i + 1) for i in range(5)]
guardar("hoja2_grande.xls", libro(8, globales8(), [
    ("Datos", 0, [dimensiones(8, 5, 1)] + cinco),
    ("Otra", 0, [dimensiones(8, 20000, 250), numero(0, 0, 1), numero(19999, 249, 2)])]))
guardar("celda_estilo_iv65536.xls", libro(8, globales8(xfs=(0, 0)), [
    ("Datos", 0, [dimensiones(8, 65536, 256)] + cinco + [reg(0x0201, struct.pack("<HHH", 65535, 255, 2))])]))
sst = reg(0x00FC, struct.pack("<II", 1, 1) + texto8("   "))
guardar("blancos_a5000.xls", libro(8, globales8() + [sst], [
    ("Datos", 0, [dimensiones(8, 5000, 1)] + [numero(i, 0, i + 1) for i in range(10)] + [lsst(4999, 0, 0)])]))

# ---- built-in locale date formats, with no FORMAT record

LOCALES = list(range(27, 37)) + list(range(50, 59)) + list(range(71, 82))
guardar("fechas_locales.xls", libro(8, globales8(xfs=[0] + LOCALES + [59]), [
    ("Datos", 0, [dimensiones(8, len(LOCALES) + 1, 1)] +
     [numero(i, 0, 1.5, i + 2) for i in range(len(LOCALES))] +
     [numero(len(LOCALES), 0, 2.5, len(LOCALES) + 2)])]))
