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
- GelenkeDUMA.OCM: the plane frame's member table: a beam between its start and end node, the
  hinges "links" and "rechts" at its ends and the eccentricities from the nodes that bound the
  part of it that is designed (its own name: GELENKE.OCM is the plate's, and the font folder
  may lie on a file system that does not tell case apart).
- PLANE_CS.OCM: the axes symbol of a plane (x, y), one metre long, at the plan's lower left.
- AREA_BEM.OCM: a plate section with the reinforcement layers (1), (2) on the upper and lower
  side and their axis distances, and the plan of the reinforcement directions 1, 2 with the
  angle of direction 1 against x.
- BEAM_BEM_P.OCM: a T-beam section with the upper and lower reinforcement and axis distances,
  the effective width b_eff and the web b_Steg.
- BEAM_BEM.OCM: a rectangular section of a folded-plate member with the layers (1) to (4) in the
  corners, the axis distances top, bottom, left, right, and a ring section with outer and inner
  reinforcement.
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


def gelenke_duma():
    p = Picture(13.6, 0.6)
    p.colour(40, 40, 40)
    p.width(0.04)
    p.line(0.72, -0.4, 6.28, -0.4)
    p.width(0.01)
    for x in (0.6, 6.4):  # the nodes
        p.circle(x, -0.4, 0.12)
    for x in (0.95, 6.05):  # the hinges at the ends
        p.circle(x, -0.4, 0.05)
    p.text(0.95, -0.13, "links")
    p.text(6.05, -0.13, "rechts")
    p.text(10.2, -0.15, "Gelenke: links, rechts, beids.")
    # The eccentricities from the nodes: the designed part lies between them.
    p.colour(0, 88, 176)
    for a, b in ((0.6, 1.8), (5.2, 6.4)):
        p.line(a, -0.55, b, -0.55)
        for x in (a, b):
            p.line(x, -0.5, x, -0.6)
    p.text(10.2, -0.45, "Ausmitten ab den Knoten")
    p.write("GelenkeDUMA.OCM")


def plane_cs():
    p = Picture(1.4, 1.4, own_width=False)
    p.head = "0 1.4 0 1.4"
    p.colour(40, 40, 40)
    p.arrow(0.1, 0.1, 1.1, 0.1, 0.12)
    p.arrow(0.1, 0.1, 0.1, 1.1, 0.12)
    p.text(1.3, 0.1, "x")
    p.text(0.1, 1.3, "y")
    p.write("PLANE_CS.OCM")


def dim(p, x1, y1, x2, y2, label):
    """A dimension line with ticks at both ends and its label beside the middle."""
    p.line(x1, y1, x2, y2)
    for x, y in ((x1, y1), (x2, y2)):
        if x1 == x2:
            p.line(x - 0.1, y, x + 0.1, y)
        else:
            p.line(x, y - 0.1, x, y + 0.1)
    p.text((x1 + x2) / 2 + (0.35 if x1 == x2 else 0.0), (y1 + y2) / 2 + (0.0 if x1 == x2 else 0.25),
           label)


def layers(p, x1, x2, y, mark):
    """A row of bar dots between x1 and x2 at height y."""
    n = 7
    for k in range(n):
        p.circle(x1 + (x2 - x1) * k / (n - 1), y, 0.06, n=8)
    p.text(x2 + 0.5, y, mark)


def area_bem():
    p = Picture(18.0, 4.5)
    p.colour(40, 40, 40)
    p.width(0.03)
    p.poly([(0.5, -0.8), (8.5, -0.8), (8.5, -3.4), (0.5, -3.4)], closed=True)
    p.width(0.01)
    layers(p, 1.0, 7.0, -1.2, "(1)oben")
    layers(p, 1.3, 6.7, -1.55, "(2)oben")
    layers(p, 1.3, 6.7, -2.65, "(2)unten")
    layers(p, 1.0, 7.0, -3.0, "(1)unten")
    dim(p, 0.2, -0.8, 0.2, -1.2, "a1o")
    dim(p, 9.9, -0.8, 9.9, -1.55, "a2o")
    dim(p, 0.2, -3.0, 0.2, -3.4, "a1u")
    dim(p, 9.9, -2.65, 9.9, -3.4, "a2u")
    p.text(4.5, -0.5, "oben (z-)")
    p.text(4.5, -3.8, "unten (z+)")
    p.arrow(12.0, -3.4, 14.5, -3.4)
    p.text(14.8, -3.4, "x")
    p.arrow(12.0, -3.4, 12.0, -1.0)
    p.text(12.0, -0.7, "y")
    p.dashed(True)
    p.line(12.0, -3.4, 14.2, -2.2)
    p.line(12.0, -3.4, 11.0, -1.5)
    p.dashed(False)
    p.text(14.5, -2.0, "Richtung 1")
    p.text(10.8, -1.2, "Richtung 2")
    p.circle(12.0, -3.4, 1.0, 0.0, 0.5, 8)
    p.text(13.4, -3.0, "\xe0")
    p.write("AREA_BEM.OCM")


def beam_bem_p():
    p = Picture(18.0, 3.3)
    p.colour(40, 40, 40)
    p.width(0.03)
    p.poly([(1.0, -0.4), (9.0, -0.4), (9.0, -1.0), (5.8, -1.0), (5.8, -2.9), (4.2, -2.9),
            (4.2, -1.0), (1.0, -1.0)], closed=True)
    p.width(0.01)
    layers(p, 4.4, 5.6, -0.65, "oben")
    layers(p, 4.4, 5.6, -2.6, "unten")
    dim(p, 10.8, -0.4, 10.8, -0.65, "a oben")
    dim(p, 10.8, -2.6, 10.8, -2.9, "a unten")
    dim(p, 1.0, -0.1, 9.0, -0.1, "b eff")
    dim(p, 4.2, -3.15, 5.8, -3.15, "b Steg")
    p.text(14.5, -1.5, "mitwirkende Breite Anfang / Ende")
    p.write("BEAM_BEM_P.OCM")


def beam_bem():
    p = Picture(18.0, 3.3)
    p.colour(40, 40, 40)
    p.width(0.03)
    p.poly([(2.0, -0.4), (5.0, -0.4), (5.0, -2.9), (2.0, -2.9)], closed=True)
    p.width(0.01)
    for x, y, t in ((2.35, -0.75, "(1)"), (4.65, -0.75, "(2)"), (2.35, -2.55, "(3)"), (4.65, -2.55, "(4)")):
        p.circle(x, y, 0.1, n=8)
        p.text(x + (-0.6 if x < 3 else 0.6), y, t)
    dim(p, 6.0, -0.4, 6.0, -0.75, "oben")
    dim(p, 6.0, -2.55, 6.0, -2.9, "unten")
    dim(p, 2.0, -3.15, 2.35, -3.15, "links")
    dim(p, 4.65, -3.15, 5.0, -3.15, "rechts")
    p.circle(11.5, -1.65, 1.2)
    p.circle(11.5, -1.65, 0.6)
    p.circle(11.5, -1.65, 0.95, n=24)
    p.text(13.4, -1.0, "au\xe1en")
    p.text(13.4, -2.2, "innen")
    p.write("BEAM_BEM.OCM")


if __name__ == "__main__":
    planedef()
    rstsys()
    circledef()
    linlag()
    beams()
    gelenke()
    gelenke_duma()
    plane_cs()
    area_bem()
    beam_bem_p()
    beam_bem()
