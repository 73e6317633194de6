#!/usr/bin/env python3
"""Writes the contact sheets of the button faces into docs/: faces-kwint.png (the input
module's strips), faces-vemoextr.png (the verification editor's and the design library's
buttons) and faces-talmurix.png (the viewer's), each strip under its file name, its cells
enlarged side by side as the programs cut them out of the pictures (the main window's under
their button codes, the toggle bar's under their command numbers, unusable look left).

    scripts/faces.py [docs folder]"""
import os
import sys

top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(top, "talmurix", "data"))
from bmpdraw import contact_sheet, read_bmp  # noqa: E402

KW = os.path.join(top, "kwint", "data", "pictures")
ED = os.path.join(top, "vemoextr", "editors", "pictures")
GR = os.path.join(top, "vemoextr", "grades", "pictures")
TLX = os.path.join(top, "talmurix", "data")
GREY = (192, 192, 192)


def row(n, pitch, w, h, x=0, y=0):
    return [(x + pitch * k, y, w, h) for k in range(n)]


def used(pixels, cells):
    """The cells that hold a face (not only the transparent grey)."""
    return [c for c in cells if any(pixels[y][x] != GREY for y in range(c[1], c[1] + c[3])
                                    for x in range(c[0], c[0] + c[2]))]


def strip(folder, name, cells, keep_blank=False, scale=3):
    px = read_bmp(os.path.join(folder, name))
    cells = [c for c in cells if c[0] + c[2] <= len(px[0]) and c[1] + c[3] <= len(px)]
    return name, px, cells if keep_blank else used(px, cells), scale


def toggle_cells():
    cells = [(0, 31 * k, 72, 31, k + 1) for k in range(9)]
    return cells + [(0, 279 + 30 * k, 60, 30, k + 10) for k in range(27)]


def toggle_rest():
    cells = [(0, 1089, 26, 42), (0, 1131, 26, 42), (0, 1173, 24, 24), (0, 1197, 48, 48)]
    heads = [(1, 10, 60), (13, 54, 100), (57, 103, 140), (106, 125, 140), (128, 147, 75),
             (150, 169, 140), (172, 191, 90), (194, 213, 140), (216, 235, 60)]
    return cells + [(152, a, w, b - a + 1) for a, b, w in heads]


def sheet_bands(bands):
    return [(0, r, 4 * w, h) for w, h, r in bands]


def kwint():
    qs = [(86, 65, 0), (54, 56, 66), (65, 41, 123), (65, 41, 165), (65, 41, 207), (65, 41, 249),
          (72, 52, 291), (55, 62, 344), (62, 62, 407), (83, 55, 470), (22, 23, 526)]
    return [
        strip(KW, "kwbuts.bmp", [(28 * (c % 10), 26 * (c // 10), 28, 26, c + 1) for c in range(80)]),
        strip(KW, "startbut.bmp", [(0, 0, 56, 26)]),
        strip(KW, "m3d1buts.bmp", [(330, 0, 30, 32), (365, 0, 30, 32)]),
        strip(KW, "ToggleBar.bmp", toggle_cells()),
        strip(KW, "ToggleBar.bmp", toggle_rest(), scale=2),
        strip(KW, "cr3dbuts.bmp", row(6, 36, 28, 26, 2, 2)),
        strip(KW, "cr3dbu2d.bmp", row(6, 36, 28, 26, 2, 2)),
        strip(KW, "ac3dbuts.bmp", row(6, 36, 28, 26, 2, 2)),
        strip(KW, "visibility.bmp", row(6, 36, 28, 26, 2, 2)),
        strip(KW, "mv3dbuts.bmp", row(5, 31, 16, 14)),
        strip(KW, "sz3dbuts.bmp", row(5, 31, 16, 14)),
        strip(KW, "rotabuts.bmp", row(2, 26, 16, 14)),
        strip(KW, "globbuts.bmp", row(6, 42, 42, 42)),
        strip(KW, os.path.join("NAD", "Nad-EC2-Button.bmp"), [(0, 0, 28, 26)]),
        strip(KW, "ctrlpntb.bmp", [(0, 0, 28, 26)]),
        strip(KW, "dtlnchwb.bmp", [(0, 0, 28, 26)]),
        strip(KW, "Quickstart.bmp", row(4, 240, 240, 236), scale=1),
        strip(KW, "qstartbuts.bmp", sheet_bands(qs), scale=1),
        strip(KW, "Warnung.bmp", sheet_bands([(72, 55, 167), (59, 55, 289)]), scale=1),
        strip(KW, "KORBIX.bmp", [(0, 29 * k, 116, 29) for k in (1, 2, 3)]),
        strip(KW, "XImportButs.bmp", [(0, 0, 84, 42), (0, 84, 84, 42), (0, 126, 84, 42),
                                      (0, 168, 84, 42), (0, 212, 122, 61)], keep_blank=True),
        strip(KW, "CtrlPntButs.bmp", [(0, 0, 54, 21)], keep_blank=True),
        strip(KW, "ipntbuts.bmp", row(7, 36, 28, 28)),
        strip(KW, "ipntbutl.bmp", row(5, 36, 28, 28)),
        strip(KW, "ilinbuts.bmp", row(26, 38, 30, 30)),
        strip(KW, "iarebuts.bmp", row(16, 36, 30, 30)),
        strip(KW, "p13dbuts.bmp", row(2, 36, 30, 30)),
        strip(KW, "circbuts.bmp", row(4, 34, 28, 24)),
        strip(KW, "lingroupbuts.bmp", row(4, 40, 28, 24)),
        strip(KW, "polybuts.bmp", row(8, 32, 26, 22)),
    ]


def vemoextr():
    return [
        strip(ED, "nchwface.bmp", [(28 * k, 0, 28, 26, k + 1) for k in range(14)]),
        strip(ED, "nchwgene.bmp", [(0, 0, 32, 32)]),
        strip(GR, "SniGrImportButton.bmp", [(0, 0, 102, 33), (0, 36, 102, 36), (0, 76, 102, 36)],
              keep_blank=True),
        strip(GR, "deskbuts.bmp", [(0, 250, 76, 38)], keep_blank=True),
        strip(GR, "but_hinweise_reaktivieren.bmp", [(0, 0, 424, 21)], keep_blank=True, scale=2),
    ]


def talmurix():
    return [
        strip(TLX, "tlxbuts2.bmp", row(6, 37, 28, 28, 2, 2)),
        strip(TLX, "tlxzoom.bmp", row(4, 37, 28, 28, 2, 2)),
        strip(TLX, "tlxrot3d.bmp", [(0, 0, 40, 40)]),
    ]


def main():
    docs = sys.argv[1] if len(sys.argv) > 1 else os.path.join(top, "docs")
    os.makedirs(docs, exist_ok=True)
    for program, strips in (("kwint", kwint()), ("vemoextr", vemoextr()), ("talmurix", talmurix())):
        contact_sheet(os.path.join(docs, "faces-%s.png" % program), strips)


if __name__ == "__main__":
    main()
