#!/usr/bin/env python3
"""Draws the program's icons. Icon 600, the program's: an address book with
ring binding, index tabs, a label and a telephone handset, written as the
desktop's scalable icon (dialvex.svg), as PNGs of the usual sizes, and as the
XPM of icon resource 600 (../Icon.res) that the main window and the About box
show. Icon 603, the "Print Envelope" dialog's: the front of an envelope with
its stamp, the return address, the bar code and the delivery address, as
the dialog lays them out, written as the XPM of ../EnvelopeIcon.res and a PNG
to look at (envelope-48.png).
Run it again after changing a drawing; its outputs are kept in the tree."""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SIZE = 48.0  # the drawing's own units

BLUE, RING, YELLOW, RED, GREEN, WHITE = "#1F4E8C", "#D8D8D8", "#F2C14E", "#D9534F", "#5CB85C", "#FFFFFF"


def rounded(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    svg = f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="{r}"'
    return inside, svg


def ring(cx, cy, r, width):
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        return abs(d - r) <= width / 2
    return inside, f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke-width="{width}"'


def ellipse(cx, cy, rx, ry):
    def inside(x, y):
        return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1
    return inside, f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"'


def arc(cx, cy, r, width, cut_y):
    """The upper part of a ring, above the line y = cut_y."""
    def inside(x, y):
        return y <= cut_y and abs(math.hypot(x - cx, y - cy) - r) <= width / 2
    dx = math.sqrt(r * r - (cy - cut_y) ** 2)
    d = f"M {cx - dx:.2f} {cut_y} A {r} {r} 0 0 1 {cx + dx:.2f} {cut_y}"
    return inside, f'<path d="{d}" fill="none" stroke-width="{width}"'


# Painted in this order, each over the ones before.
BOOK = [
    (rounded(39, 8, 46, 15, 1.2), YELLOW),
    (rounded(39, 17, 46, 24, 1.2), RED),
    (rounded(39, 26, 46, 33, 1.2), GREEN),
    (rounded(8, 4, 42, 44, 3), BLUE),
    (rounded(14, 10, 36, 22, 1.5), WHITE),
    (rounded(17, 13.5, 33, 15, 0.5), BLUE),
    (rounded(17, 17.5, 29, 19, 0.5), BLUE),
    (arc(25, 42, 10.25, 3.5, 38), YELLOW),
    (ellipse(14.5, 37.5, 3.6, 2.6), YELLOW),
    (ellipse(35.5, 37.5, 3.6, 2.6), YELLOW),
    (ring(8, 12, 2.6, 1.4), RING),
    (ring(8, 24, 2.6, 1.4), RING),
    (ring(8, 36, 2.6, 1.4), RING),
]


def rgb(color):
    return tuple(int(color[i:i + 2], 16) for i in (1, 3, 5))


def bars(x0, foot, pattern):
    """Full ('1') and half ('0') bars, one unit wide, two apart, on one foot."""
    return [(rounded(x0 + 2 * i, foot - (4 if b == "1" else 2), x0 + 2 * i + 1, foot, 0), BLUE)
            for i, b in enumerate(pattern)]


# Edges on whole units, so that the 48-pixel picture is crisp.
ENVELOPE = [
    (rounded(2, 8, 46, 40, 2.5), BLUE),
    (rounded(3.5, 9.5, 44.5, 38.5, 1.5), WHITE),
    (rounded(35, 12, 42, 21, 0.8), RED),
    (ellipse(38.5, 16.5, 2, 2.5), YELLOW),
    (rounded(7, 12, 20, 14, 0.5), BLUE),
    (rounded(7, 16, 16, 18, 0.5), BLUE),
] + bars(18, 25, "110100101") + [
    (rounded(18, 27, 37, 29, 0.6), BLUE),
    (rounded(18, 31, 33, 33, 0.6), BLUE),
    (rounded(18, 35, 35, 37, 0.6), BLUE),
]


def render(shapes, pixels):
    """RGBA rows of the picture at pixels x pixels, 4 x 4 samples a pixel."""
    n = 4
    scale = SIZE / pixels
    rows = []
    for py in range(pixels):
        row = []
        for px in range(pixels):
            acc = [0, 0, 0, 0]
            for sy in range(n):
                for sx in range(n):
                    x = (px + (sx + 0.5) / n) * scale
                    y = (py + (sy + 0.5) / n) * scale
                    color = None
                    for (inside, _), c in shapes:
                        if inside(x, y):
                            color = c
                    if color:
                        r, g, b = rgb(color)
                        acc[0] += r
                        acc[1] += g
                        acc[2] += b
                        acc[3] += 1
            covered = acc[3]
            if covered:
                row.append((acc[0] // covered, acc[1] // covered, acc[2] // covered, 255 * covered // (n * n)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def write_png(path, rows):
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    h, w = len(rows), len(rows[0])
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def write_svg(path, shapes):
    body = "\n".join(f'  {svg} {"stroke" if "stroke-width" in svg else "fill"}="{c}"/>' for (_, svg), c in shapes)
    with open(path, "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">\n'
                f"{body}\n</svg>\n")


def write_xpm_resource(path, rows, number, comment):
    # XPM knows no partial transparency: a pixel more than half covered
    # shows its colour, the rest is clear.
    colors = {}
    for row in rows:
        for r, g, b, a in row:
            if a > 127:
                colors.setdefault("#%02X%02X%02X" % (r, g, b), None)
    alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
    names = {c: alphabet[i // len(alphabet)] + alphabet[i % len(alphabet)] for i, c in enumerate(colors)}
    lines = [f'"{len(rows[0])} {len(rows)} {len(names) + 1} 2"', '"   c None"']
    lines += [f'"{n} c {c}"' for c, n in names.items()]
    for row in rows:
        lines.append('"' + "".join(names["#%02X%02X%02X" % (r, g, b)] if a > 127 else "  "
                                   for r, g, b, a in row) + '"')
    with open(path, "w") as f:
        f.write(comment + f"icon {number}\n" + "".join(f"  {line}\n" for line in lines) + "end\n")


def main():
    write_svg(os.path.join(HERE, "dialvex.svg"), BOOK)
    for size in (16, 32, 48, 64, 128, 256):
        write_png(os.path.join(HERE, f"dialvex-{size}.png"), render(BOOK, size))
    write_xpm_resource(os.path.join(HERE, "..", "Icon.res"), render(BOOK, 48), 600,
                       "# The program's icon (600): the main window's and the About box's.\n"
                       "# Drawn by icon/make-icon.py, with the desktop's icons: change it there.\n")
    envelope = render(ENVELOPE, 48)
    write_png(os.path.join(HERE, "envelope-48.png"), envelope)
    write_xpm_resource(os.path.join(HERE, "..", "EnvelopeIcon.res"), envelope, 603,
                       "# The \"Print Envelope\" dialog's icon (603), at its top right.\n"
                       "# Drawn by icon/make-icon.py: change it there.\n")


if __name__ == "__main__":
    main()
