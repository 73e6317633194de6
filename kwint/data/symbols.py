#!/usr/bin/env python3
"""Draws the explanation pictures of the system print list into symbols/ as .OCM drawing
files of the list renderer: the first line the extent (x1 x2 y1 y2) and the width in list units
(cm), then drawing records ("1" line, "4" pen, "6" line width, "38" line type, "50" colour,
"9" text with alignment 210 and the text between the bytes 0xAE and 0xAF), ended by "-1".
y runs upwards, the picture hangs below its top line y = 0.
- PLANEDEF.OCM: a plane with its local x, y axes and normal in the global X-Y-Z system.
- RST-SYS.OCM: the node system r-s-t from the global X-Y-Z system turned by the angles 1, 2, 3.
- CIRCLEDEF.OCM: an arc with centre M, radius r, sagitta s, chord l and opening angle.
- LINLAG.OCM: a supported line with its axes e (along), f and g and the reference plane.
- BEAMS.OCM, BEAMSX.OCM: the beam kinds Unterzug, Ueberzug, Rechteck, Kreisring with h, b, t, e
  (BEAMS with the reference plane and the angle of the folded plates, two rows).
- GELENKE.OCM: a member A-E with its hinges and the moment axes l, m, n.
- PLANE_CS.OCM: the axes symbol of a plane (x, y), one metre long, at the plan's lower left.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "symbols")


class Picture:
    def __init__(self, width, height, own_width=True):
        self.head = f"0 {width:.1f} {-height:.1f} 0" + (f" {width:.1f}" if own_width else "")
        self.recs = []

    def pen(self, n):
        self.recs.append(f" 4 {n}")

    def colour(self, r, g, b):
        self.recs.append(f" 50  {r} {g} {b}")

    def width(self, w):
        self.recs.append(f" 6 {w}")

    def dashed(self, on):
        self.recs.append(" 38 2 0.1 0.1 0.05" if on else " 38 0 0")

    def line(self, x1, y1, x2, y2):
        self.recs.append(f" 1  {x1:.3f} {y1:.3f} {x2:.3f} {y2:.3f}")

    def poly(self, pts, closed=False):
        for a, b in zip(pts, pts[1:] + (pts[:1] if closed else [])):
            self.line(a[0], a[1], b[0], b[1])

    def arrow(self, x1, y1, x2, y2, head=0.18):
        self.line(x1, y1, x2, y2)
        a = math.atan2(y2 - y1, x2 - x1)
        for d in (2.7, -2.7):
            self.line(x2, y2, x2 + head * math.cos(a + d), y2 + head * math.sin(a + d))

    def text(self, x, y, t):
        self.recs.append(f" 9 {x:.3f} {y:.3f} {x:.3f} {y:.3f} 210 \xae{t}\xaf")

    def circle(self, cx, cy, r, a0=0.0, a1=2 * math.pi, n=36):
        pts = [(cx + r * math.cos(a0 + (a1 - a0) * k / n), cy + r * math.sin(a0 + (a1 - a0) * k / n))
               for k in range(n + 1)]
        self.poly(pts)

    def write(self, name):
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(("\n".join([self.head] + self.recs + ["-1", ""])).encode("latin-1"))


def tripod(p, ox, oy, axes, labels, length=1.2):
    for (dx, dy), lab in zip(axes, labels):
        p.arrow(ox, oy, ox + length * dx, oy + length * dy)
        p.text(ox + (length + 0.3) * dx, oy + (length + 0.3) * dy, lab)


ISO = [(1.0, 0.0), (0.55, 0.45), (0.0, 1.0)]  # X, Y, Z of the oblique sketch


def planedef():
    p = Picture(15.6, 4.0)
    p.colour(40, 40, 40)
    tripod(p, 1.0, -3.4, ISO, ["X", "Y", "Z"])
    p.colour(120, 120, 120)
    p.poly([(5.0, -3.4), (10.5, -3.4), (12.5, -1.2), (7.0, -1.2)], closed=True)
    p.colour(40, 40, 40)
    tripod(p, 7.2, -2.9, [(1, 0), (0.67, 0.74), (0, 1)], ["x", "y", "n"], 1.0)
    p.text(13.5, -2.2, "Ebene")
    p.write("PLANEDEF.OCM")


def rstsys():
    p = Picture(17.6, 3.4)
    p.colour(120, 120, 120)
    tripod(p, 2.0, -2.8, ISO, ["X", "Y", "Z"])
    p.colour(40, 40, 40)
    c1, s1 = math.cos(0.5), math.sin(0.5)
    tripod(p, 9.0, -2.8, [(c1, s1 * 0.5), (-s1 * 0.6, 0.45 + 0.2 * c1), (0.15, 1.0)], ["r", "s", "t"])
    p.circle(9.0, -2.8, 0.7, 0.0, 0.24, 8)
    p.text(10.0, -2.5, "\xe0 1")
    p.text(14.0, -1.5, "Drehfolge: \xe0 1 um Z, \xe0 2 um Y, \xe0 3 um X")
    p.write("RST-SYS.OCM")


def circledef():
    p = Picture(9.6, 2.1)
    p.colour(40, 40, 40)
    cx, cy, r = 4.8, -6.0, 5.5
    a = math.asin(3.0 / r)
    p.width(0.04)
    p.circle(cx, cy, r, math.pi / 2 - a, math.pi / 2 + a, 24)
    p.width(0.01)
    x0, x1 = cx - r * math.sin(a), cx + r * math.sin(a)
    ych = cy + r * math.cos(a)
    p.dashed(True)
    p.line(x0, ych, x1, ych)
    p.line(cx, ych, cx, cy + r)
    p.dashed(False)
    p.text(cx + 0.25, ych + 0.25, "s")
    p.text(cx + 1.5, ych - 0.25, "l")
    p.text(x0 - 0.3, ych, "A")
    p.text(x1 + 0.3, ych, "E")
    p.text(8.6, -0.8, "r, \xe0, M")
    p.write("CIRCLEDEF.OCM")


def linlag():
    p = Picture(17.6, 2.9)
    p.colour(40, 40, 40)
    p.width(0.04)
    p.line(1.0, -2.0, 9.0, -2.0)
    p.width(0.01)
    for k in range(9):
        p.line(1.0 + k, -2.0, 0.7 + k, -2.4)
    tripod(p, 4.5, -2.0, [(1, 0), (0.55, 0.45), (0, 1)], ["e", "f", "g"], 1.1)
    p.text(13.0, -1.2, "e: L\x84ngsrichtung, f, g: in der Bezugsebene gedreht um \xe0")
    p.write("LINLAG.OCM")


def section(p, x, y, kind, w=1.6, h=1.6):
    if kind == 0:    # Unterzug: slab above, web below
        p.poly([(x - 1.3, y), (x + 1.3, y), (x + 1.3, y - 0.4), (x + w / 4, y - 0.4),
                (x + w / 4, y - h), (x - w / 4, y - h), (x - w / 4, y - 0.4), (x - 1.3, y - 0.4)], True)
        p.text(x, y - h - 0.3, "Unterzug")
    elif kind == 1:  # Ueberzug: slab below, web above
        p.poly([(x - 1.3, y - h), (x + 1.3, y - h), (x + 1.3, y - h + 0.4), (x + w / 4, y - h + 0.4),
                (x + w / 4, y), (x - w / 4, y), (x - w / 4, y - h + 0.4), (x - 1.3, y - h + 0.4)], True)
        p.text(x, y - h - 0.3, "\x9aberzug")
    elif kind == 2:
        p.poly([(x - w / 3, y), (x + w / 3, y), (x + w / 3, y - h), (x - w / 3, y - h)], True)
        p.text(x, y - h - 0.3, "Rechteck")
    else:
        p.circle(x, y - h / 2, h / 2)
        p.circle(x, y - h / 2, h / 4)
        p.text(x, y - h - 0.3, "Kreisring")
    p.text(x + 1.5, y - h / 2, "h")
    p.text(x, y + 0.25, "b")


def beams():
    for name, w, h, rows in (("BEAMSX.OCM", 17.6, 3.3, 1), ("BEAMS.OCM", 17.6, 7.4, 2)):
        p = Picture(w, h)
        p.colour(40, 40, 40)
        for k in range(4):
            section(p, 2.2 + 4.3 * k, -0.5, k)
        if rows == 2:
            p.width(0.04)
            p.line(1.0, -5.0, 9.0, -5.0)
            p.width(0.01)
            p.text(9.8, -5.0, "Bezugsebene")
            tripod(p, 4.0, -5.0, [(1, 0), (0.55, 0.45), (0, 1)], ["l", "m", "n"], 1.0)
            p.text(13.5, -4.5, "t = 2 e - h, \xe0: Drehung um l")
        p.write(name)


def gelenke():
    p = Picture(18.1, 3.4)
    p.colour(40, 40, 40)
    p.width(0.04)
    p.line(1.5, -2.0, 10.5, -2.0)
    p.width(0.01)
    p.circle(2.2, -2.0, 0.25)
    p.circle(9.8, -2.0, 0.25)
    p.text(1.0, -2.0, "A")
    p.text(11.0, -2.0, "E")
    tripod(p, 5.5, -2.0, [(1, 0), (0.55, 0.45), (0, 1)], ["l", "m", "n"], 1.0)
    p.text(14.5, -1.5, "G(Ml), G(Mm), G(Mn): Momentengelenke")
    p.write("GELENKE.OCM")


def plane_cs():
    p = Picture(1.4, 1.4, own_width=False)
    p.head = "0 1.4 0 1.4"
    p.colour(40, 40, 40)
    p.arrow(0.1, 0.1, 1.1, 0.1, 0.12)
    p.arrow(0.1, 0.1, 0.1, 1.1, 0.12)
    p.text(1.3, 0.1, "x")
    p.text(0.1, 1.3, "y")
    p.write("PLANE_CS.OCM")


if __name__ == "__main__":
    planedef()
    rstsys()
    circledef()
    linlag()
    beams()
    gelenke()
    plane_cs()
