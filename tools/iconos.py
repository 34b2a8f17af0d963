#!/usr/bin/python3
"""Draws the button pictures of the calculation screens into
src/app/hottrack/iconos/ (PNG, 32x32; 16x16 for the X and Y calculators).

Each kind of button has a normal picture in its own colours, a highlighted
picture with the same drawing in blue tones and, for most, a separate pressed
drawing. Run it again after changing a drawing; the PNGs are committed, so the
build needs nothing of this script."""
import os
from PIL import Image, ImageDraw, ImageFont

OUT = os.path.join(os.path.dirname(__file__), "..", "src", "app", "hottrack", "iconos")
INK = (40, 40, 48, 255)
BLUE = (40, 90, 210, 255)
LIGHT_BLUE = (150, 195, 245, 255)
DARK_BLUE = (20, 40, 140, 255)


def canvas(size=32):
    im = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    return im, ImageDraw.Draw(im)


def font(size):
    for f in ("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",):
        if os.path.exists(f):
            return ImageFont.truetype(f, size)
    return ImageFont.load_default()


def computer(d, screen, case=(190, 190, 180, 255), flat=False):
    if flat:  # monitor standing on a flat case
        d.rectangle([3, 22, 28, 28], fill=case, outline=INK)
        d.rectangle([6, 4, 25, 19], fill=case, outline=INK)
        d.rectangle([8, 6, 23, 17], fill=screen, outline=INK)
        d.line([15, 19, 15, 22], fill=INK, width=2)
    else:  # monitor beside a tower
        d.rectangle([2, 5, 19, 19], fill=case, outline=INK)
        d.rectangle([4, 7, 17, 17], fill=screen, outline=INK)
        d.rectangle([7, 20, 14, 23], fill=case, outline=INK)
        d.rectangle([21, 4, 29, 27], fill=case, outline=INK)
        d.line([23, 8, 27, 8], fill=INK)
        d.line([23, 11, 27, 11], fill=INK)
        d.rectangle([3, 25, 18, 28], fill=case, outline=INK)


def chart(d, back, line):
    d.rectangle([6, 3, 29, 25], fill=back)
    d.line([6, 2, 6, 26, 30, 26], fill=INK, width=2)
    d.line([8, 22, 13, 14, 18, 18, 23, 8, 28, 11], fill=line, width=2)
    f = font(7)
    d.text((0, 1), "y", fill=INK, font=f)
    d.text((26, 25), "x", fill=INK, font=f)


def stairs(d, c):
    pts = [3, 28, 3, 22, 10, 22, 10, 16, 17, 16, 17, 10, 24, 10, 24, 4, 29, 4, 29, 28]
    d.polygon(pts, fill=c, outline=INK)
    d.line([5, 18, 20, 5], fill=INK, width=2)
    d.polygon([20, 3, 22, 9, 16, 7], fill=INK)


def basket(d, c):
    d.polygon([5, 8, 27, 8, 23, 29, 9, 29], fill=c, outline=INK)
    for x in (10, 14, 18, 22):
        d.line([x, 9, x - (x - 16) // 4, 28], fill=INK)
    for y in (14, 20, 25):
        d.line([7, y, 25, y], fill=INK)
    d.ellipse([4, 5, 28, 11], outline=INK, width=2)


def brush(d):
    d.rectangle([13, 2, 18, 15], fill=(170, 110, 50, 255), outline=INK)
    d.rectangle([10, 15, 21, 19], fill=(180, 180, 185, 255), outline=INK)
    d.polygon([9, 19, 22, 19, 25, 29, 6, 29], fill=(230, 190, 90, 255), outline=INK)


def printer(d, sheet, body=(150, 150, 160, 255)):
    d.rectangle([9, 3, 23, 13], fill=sheet, outline=INK)
    d.rectangle([3, 12, 29, 23], fill=body, outline=INK)
    d.rectangle([9, 19, 23, 29], fill=sheet, outline=INK)
    d.line([11, 23, 21, 23], fill=INK)
    d.line([11, 26, 21, 26], fill=INK)


def house(d, roof, lawn=(70, 160, 60, 255), wall=(240, 230, 200, 255)):
    d.rectangle([0, 25, 31, 31], fill=lawn)
    d.rectangle([8, 14, 24, 26], fill=wall, outline=INK)
    d.polygon([4, 15, 16, 4, 28, 15], fill=roof, outline=INK)
    d.rectangle([14, 19, 18, 26], fill=(120, 80, 40, 255), outline=INK)


def disc(d, c):
    d.ellipse([2, 2, 29, 29], fill=c, outline=INK)
    d.ellipse([7, 7, 24, 24], outline=(255, 255, 255, 160))
    d.ellipse([12, 12, 19, 19], fill=(255, 255, 255, 255), outline=INK)


def floppy(d):
    d.rectangle([3, 3, 28, 28], fill=(50, 60, 80, 255), outline=INK)
    d.rectangle([9, 3, 22, 11], fill=(200, 200, 205, 255), outline=INK)
    d.rectangle([7, 16, 24, 28], fill=(245, 245, 245, 255), outline=INK)


def book(d, c):
    d.rectangle([6, 3, 26, 28], fill=c, outline=INK)
    d.rectangle([8, 26, 26, 29], fill=(245, 245, 235, 255), outline=INK)
    d.line([9, 3, 9, 26], fill=INK)
    d.rectangle([12, 8, 23, 12], fill=(245, 235, 180, 255), outline=INK)


def drawer(d):
    d.rectangle([3, 10, 28, 29], fill=(150, 150, 160, 255), outline=INK)
    d.rectangle([7, 4, 22, 16], fill=(255, 255, 255, 255), outline=INK)
    for y in (7, 10, 13):
        d.line([9, y, 20, y], fill=INK)
    d.rectangle([12, 20, 19, 23], fill=(90, 90, 100, 255), outline=INK)


def pad_pencil(d, pad, pencil=(230, 170, 40, 255)):
    d.rectangle([3, 4, 22, 29], fill=pad, outline=INK)
    for y in (10, 15, 20, 25):
        d.line([6, y, 19, y], fill=INK)
    d.line([12, 24, 28, 4], fill=INK, width=5)
    d.line([12, 24, 28, 4], fill=pencil, width=3)
    d.polygon([10, 27, 11, 22, 14, 25], fill=INK)


def calculator(d, body):
    d.rectangle([6, 2, 25, 29], fill=body, outline=INK)
    d.rectangle([9, 5, 22, 10], fill=(200, 230, 200, 255), outline=INK)
    for r in range(3):
        for c in range(3):
            d.rectangle([9 + 5 * c, 14 + 5 * r, 12 + 5 * c, 16 + 5 * r], fill=INK)


def sheet(d, mark, doc=(60, 150, 70, 255)):
    d.polygon([6, 2, 21, 2, 27, 8, 27, 30, 6, 30], fill=(255, 255, 255, 255), outline=INK)
    d.rectangle([6, 2, 13, 30], fill=doc)
    mark(d)


def letters(d, text, c, size):
    f = font(size)
    box = d.textbbox((0, 0), text, font=f)
    w, h = box[2] - box[0], box[3] - box[1]
    n = 32 if size > 12 else 16
    d.text(((n - w) / 2 - box[0], (n - h) / 2 - box[1]), text, fill=c, font=f)


def imax(d, c):
    f = font(20)
    d.text((1, 4), "I", fill=c, font=f)
    d.text((9, 14), "máx", fill=c, font=font(9))


# kind: (normal, highlighted, pressed or None, size)
KINDS = {
    "calcular": (lambda d: computer(d, (245, 215, 40, 255)), lambda d: computer(d, BLUE),
                 lambda d: computer(d, BLUE, (120, 150, 220, 255), flat=True), 32),
    "graficar": (lambda d: chart(d, (250, 230, 90, 255), (210, 30, 30, 255)),
                 lambda d: chart(d, LIGHT_BLUE, DARK_BLUE), lambda d: chart(d, (0, 0, 0, 0), BLUE), 32),
    "ordenar": (lambda d: stairs(d, (245, 215, 40, 255)), lambda d: stairs(d, BLUE),
                lambda d: chart(d, (0, 0, 0, 0), BLUE), 32),
    "limpiar": (lambda d: basket(d, (190, 140, 80, 255)), lambda d: basket(d, BLUE), brush, 32),
    "imprimir": (lambda d: printer(d, (250, 225, 80, 255)), lambda d: printer(d, LIGHT_BLUE, BLUE),
                 lambda d: printer(d, LIGHT_BLUE, DARK_BLUE), 32),
    "menu": (lambda d: house(d, (240, 140, 30, 255)), lambda d: house(d, BLUE),
             lambda d: house(d, (200, 30, 30, 255)), 32),
    "crear": (lambda d: disc(d, (195, 195, 200, 255)), lambda d: disc(d, LIGHT_BLUE), floppy, 32),
    "accesar": (lambda d: book(d, (200, 30, 30, 255)), lambda d: book(d, BLUE), drawer, 32),
    "reporte": (lambda d: pad_pencil(d, (250, 225, 80, 255)), lambda d: pad_pencil(d, LIGHT_BLUE, BLUE),
                lambda d: pad_pencil(d, BLUE, DARK_BLUE), 32),
    "calculadora": (lambda d: calculator(d, (170, 170, 175, 255)), lambda d: calculator(d, (40, 140, 255, 255)),
                    None, 32),
    "cargarexcel": (lambda d: sheet(d, lambda d: letters(d, "X", (30, 120, 40, 255), 22)),
                    lambda d: sheet(d, lambda d: letters(d, "X", BLUE, 22), BLUE), None, 32),
    "crearexcel": (lambda d: sheet(d, lambda d: d.line([0, 16, 22, 16], fill=(210, 30, 30, 255), width=4)
                                   or d.polygon([22, 10, 30, 16, 22, 22], fill=(210, 30, 30, 255))),
                   lambda d: sheet(d, lambda d: d.line([0, 16, 22, 16], fill=BLUE, width=4)
                                   or d.polygon([22, 10, 30, 16, 22, 22], fill=BLUE)), None, 32),
    "cponderado": (lambda d: letters(d, "Cp", (210, 30, 30, 255), 18), lambda d: letters(d, "Cp", DARK_BLUE, 18),
                   None, 32),
    "calculari": (lambda d: imax(d, (210, 30, 30, 255)), lambda d: imax(d, BLUE), None, 32),
    "calx": (lambda d: letters(d, "X", (210, 30, 30, 255), 12), lambda d: letters(d, "X", BLUE, 12), None, 16),
    "caly": (lambda d: letters(d, "Y", (210, 30, 30, 255), 12), lambda d: letters(d, "Y", BLUE, 12), None, 16),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    names = []
    for kind, (normal, high, pressed, size) in KINDS.items():
        for suffix, draw in (("", normal), ("_resaltado", high), ("_presionado", pressed)):
            if draw is None:
                continue
            im, d = canvas(size)
            draw(d)
            name = f"{kind}{suffix}.png"
            im.save(os.path.join(OUT, name))
            names.append(name)
    with open(os.path.join(OUT, "..", "iconos.qrc"), "w") as f:
        f.write("<RCC>\n  <qresource prefix=\"/botones\">\n")
        for n in names:
            f.write(f"    <file alias=\"{n}\">iconos/{n}</file>\n")
        f.write("  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
