#!/usr/bin/env python3
"""Draws the button pictures of the editing sheets of points, lines, arcs, areas and polylines
into pictures/ (24-bit BMP). Each picture is a row of cells, one button face each, light grey
(192, 192, 192) transparent; a sheet draws cell k onto its button and takes it as the face:
- ipntbuts.bmp (28 x 28 cells, 36 apart): "individuelle Eigenschaften", mesh density, support,
  move, delete, point loads, support displacement; ipntbutl.bmp: properties, point loads,
  support displacement, move, delete (the sheet "Individueller Punkt" while a load case is
  current).
- ilinbuts.bmp (30 x 30 cells, 38 apart), one cell per button code of the sheet
  "Individuelle Linienbearbeitung" in the order of LINE_CODES below; ilinbutl.bmp the same with
  the line load for code 2, ilinbuti.bmp with the imperfection for code 105.
- iarebuts.bmp (30 x 30 cells, 36 apart), one cell per button of "Individuelle Fläche" in the
  order of AREA_CODES; iarebutl.bmp with the area load for code 2; p13dbuts.bmp (two cells 36
  apart): the plane's properties and its editing.
- circbuts.bmp (28 x 24 cells, 34 apart): "umschalten", "Bogen manuell definieren",
  "Bogen spiegeln", "Sehne spiegeln"; lingroupbuts.bmp (28 x 24 cells, 40 apart): Lagerbank,
  Stabzug, Linienfederzug, abbrechen.
- polybuts.bmp (26 x 22 cells, 32 apart): the polyline panel's options, help and end;
  poly_xy.bmp and poly_al.bmp (101 x 58, magenta (255, 0, 255) transparent): a chain of lines
  with the increments dx, dy, or with the length l and the angle of its last line.
- circdef.bmp (110 x 120): the arc sketch of the arc definition sheet: chord, arc, centre,
  radius r and sagitta s.
- delplane.bmp (56 x 56): the sheet "Ebene löschen": a plane with its areas, crossed out;
  infospot.bmp (32 x 32, white transparent): the hint's mark in "Ebenenerzeugung"."""
import math
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "talmurix", "data"))
from bmpdraw import canvas, draw_face, write_bmp  # noqa: E402

GREY = (192, 192, 192)
MAGENTA = (255, 0, 255)
BLACK, WHITE, RED, BLUE, GREEN = (0, 0, 0), (255, 255, 255), (210, 0, 0), (0, 64, 223), (0, 150, 0)
BROWN, DARK = (150, 100, 40), (90, 90, 90)
OUT = os.path.join(here, "pictures")

LINE_CODES = [1, 2, 3, 9, 4, 5, 6, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19,
              101, 102, 103, 104, 105, 106, 107, 108, 109]
AREA_CODES = [1, 2, 3, 4, 10, 5, 6, 7]


class Pen:
    """Drawing on one cell: coordinates relative to the cell's corner."""

    def __init__(self, px, rect, line, ox, oy):
        self.px, self.r, self.l, self.ox, self.oy = px, rect, line, ox, oy

    def line(self, x0, y0, x1, y1, c, width=1):
        for k in range(width):
            if abs(x1 - x0) >= abs(y1 - y0):
                self.l(self.ox + x0, self.oy + y0 + k, self.ox + x1, self.oy + y1 + k, c)
            else:
                self.l(self.ox + x0 + k, self.oy + y0, self.ox + x1 + k, self.oy + y1, c)

    def rect(self, x0, y0, x1, y1, c):
        self.r(self.ox + x0, self.oy + y0, self.ox + x1, self.oy + y1, c)

    def frame(self, x0, y0, x1, y1, c):
        self.line(x0, y0, x1, y0, c)
        self.line(x1, y0, x1, y1, c)
        self.line(x1, y1, x0, y1, c)
        self.line(x0, y1, x0, y0, c)

    def arrow(self, x0, y0, x1, y1, c):
        self.line(x0, y0, x1, y1, c)
        dx, dy = x1 - x0, y1 - y0
        n = max(math.hypot(dx, dy), 1)
        ux, uy = dx / n, dy / n
        for s in (1, -1):
            self.line(x1, y1, round(x1 - 4 * ux + 3 * s * uy), round(y1 - 4 * uy - 3 * s * ux), c)

    def arc(self, cx, cy, r, a0, a1, c, width=1):
        n = max(8, int(abs(a1 - a0) * r / 2))
        pts = [(round(cx + r * math.cos(math.radians(a0 + (a1 - a0) * k / n))),
                round(cy - r * math.sin(math.radians(a0 + (a1 - a0) * k / n)))) for k in range(n + 1)]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            self.line(x0, y0, x1, y1, c, width)

    def dot(self, x, y, c, r=1):
        self.rect(x - r, y - r, x + r, y + r, c)

    def cross(self, x0, y0, x1, y1, c):
        self.line(x0, y0, x1, y1, c, 2)
        self.line(x1, y0, x0, y1, c, 2)

    def triangle(self, x, y, c):  # a support below (x, y)
        for k in range(6):
            self.line(x - k, y + k, x + k, y + k, c)
        self.line(x - 5, y + 7, x + 5, y + 7, BLACK)

    def info(self, x, y):  # the "i" of the individual properties in a blue disc
        for k in range(-6, 7):
            h = int(math.sqrt(max(0, 42 - k * k)))
            self.line(x + k, y - h, x + k, y + h, BLUE)
        self.rect(x - 1, y - 4, x + 1, y - 3, WHITE)
        self.rect(x - 1, y - 1, x + 1, y + 4, WHITE)


# ---- Faces by meaning (the ink inside 3 .. size - 4 of a cell) ----

def f_info(p, w, h):
    p.info(w // 2, h // 2)


def f_star(p, w, h):
    cx, cy = w // 2, h // 2
    for a in range(0, 360, 45):
        p.line(cx, cy, round(cx + 8 * math.cos(math.radians(a))), round(cy - 8 * math.sin(math.radians(a))), GREEN)
    p.dot(cx, cy, BLACK, 2)


def f_point_support(p, w, h):
    p.dot(w // 2, 7, BLACK, 2)
    p.triangle(w // 2, 10, BROWN)


def f_move(p, w, h):
    cx, cy = w // 2, h // 2
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        p.arrow(cx, cy, cx + 9 * dx, cy + 9 * dy, BLUE)


def f_delete(p, w, h):
    p.dot(w // 2, h // 2, BLACK, 2)
    p.cross(5, 5, w - 7, h - 7, RED)


def f_point_load(p, w, h):
    p.arrow(w // 2, 4, w // 2, h - 8, RED)
    p.dot(w // 2, h - 6, BLACK, 2)


def f_displacement(p, w, h):
    p.triangle(w // 2 - 3, 6, BROWN)
    p.arrow(w - 7, 4, w - 7, h - 6, BLUE)


def f_line_support(p, w, h):
    p.line(4, 8, w - 5, 8, BLACK, 2)
    for x in (9, w // 2, w - 10):
        p.triangle(x, 11, BROWN)


def f_hinge(p, w, h):
    p.line(4, h // 2, w - 5, h // 2, BLACK, 2)
    p.rect(w // 2 - 3, h // 2 - 3, w // 2 + 3, h // 2 + 3, WHITE)
    p.frame(w // 2 - 3, h // 2 - 3, w // 2 + 3, h // 2 + 3, BLACK)


def f_beam(p, w, h):  # an I-section
    p.rect(7, 5, w - 8, 7, BLUE)
    p.rect(w // 2 - 1, 7, w // 2 + 1, h - 8, BLUE)
    p.rect(7, h - 8, w - 8, h - 6, BLUE)


def f_design(p, w, h):  # a check mark
    p.line(6, h // 2, w // 2 - 2, h - 7, GREEN, 3)
    p.line(w // 2 - 2, h - 7, w - 6, 5, GREEN, 3)


def f_group(p, w, h):
    pts = [(4, h - 7), (w // 2 - 2, 7), (w // 2 + 3, h - 8), (w - 5, 6)]
    for a, b in zip(pts, pts[1:]):
        p.line(a[0], a[1], b[0], b[1], BLACK)
    for x, y in pts:
        p.dot(x, y, RED)


def f_line_delete(p, w, h):
    p.line(4, h - 8, w - 5, 7, BLACK, 2)
    p.cross(7, 6, w - 8, h - 7, RED)


def f_rotate(p, w, h):
    p.arc(w // 2, h // 2, 8, 30, 300, BLUE)
    p.arrow(w // 2 + 4, h // 2 + 7, w // 2 + 8, h // 2 + 3, BLUE)


def f_lengthen(p, w, h):
    p.line(4, h // 2, w // 2, h // 2, BLACK, 2)
    p.arrow(w // 2, h // 2, w - 4, h // 2, RED)


def f_scale(p, w, h):
    p.frame(4, h - 11, 10, h - 5, BLACK)
    p.frame(8, 4, w - 5, h - 5, BLUE)


def f_mirror(p, w, h):
    for y in range(3, h - 3, 4):
        p.line(w // 2, y, w // 2, y + 1, RED)
    for k in range(7):
        p.line(w // 2 - 3 - k, h // 2 - k, w // 2 - 3 - k, h // 2 + k, BLACK)
        p.line(w // 2 + 3 + k, h // 2 - k, w // 2 + 3 + k, h // 2 + k, BLUE)


def f_arc(p, w, h):
    p.arc(w // 2, h - 8, w // 2 - 6, 0, 180, BLACK, 2)


def f_divide(p, w, h):
    p.line(4, h // 2, w - 5, h // 2, BLACK, 2)
    for x in (4 + (w - 9) // 3, 4 + 2 * (w - 9) // 3):
        p.line(x, h // 2 - 4, x, h // 2 + 5, RED)


def f_disconnect(p, w, h):
    p.line(4, h // 2, w - 12, h // 2, BLACK, 2)
    p.dot(w - 6, h // 2, RED, 2)


def f_reverse(p, w, h):
    p.arrow(w // 2, h // 2 - 4, w - 5, h // 2 - 4, BLUE)
    p.arrow(w // 2, h // 2 + 4, 4, h // 2 + 4, RED)


def f_beam_general(p, w, h):
    p.line(4, h - 7, w - 5, h - 7, BLACK, 2)
    p.info(w // 2, h // 2 - 3)


def f_weight(p, w, h):  # self weight and temperature: a thermometer beside a weight
    p.rect(6, 5, 8, h - 9, RED)
    p.dot(7, h - 7, RED, 2)
    p.rect(13, h - 12, w - 5, h - 6, DARK)
    p.arrow(w // 2 + 4, 4, w // 2 + 4, h - 14, BLUE)


def f_imperfection(p, w, h):
    p.line(w // 2, 5, w // 2, h - 6, DARK)
    p.arc(w // 2 - 16, h // 2, 20, -32, 32, RED, 2)


def f_line_load(p, w, h):
    p.line(4, h - 7, w - 5, h - 7, BROWN, 2)
    for x in (7, w // 2, w - 8):
        p.arrow(x, 4, x, h - 10, RED)


def f_chain(p, w, h):
    p.line(6, h // 2 + 4, w // 2, h // 2 - 4, BLACK, 2)
    p.line(w // 2, h // 2 - 4, w - 7, h // 2 + 4, BLACK, 2)
    for x, y in ((6, h // 2 + 4), (w // 2, h // 2 - 4), (w - 7, h // 2 + 4)):
        p.dot(x, y, BLUE, 2)


def f_loose(p, w, h):
    for x in range(6, w - 6, 4):
        p.line(x, h // 2, x + 1, h // 2, BLACK, 2)
    p.dot(6, h // 2, BLUE, 2)
    p.dot(w - 7, h // 2, BLUE, 2)


def f_member_delete(p, w, h):
    f_beam(p, w, h)
    p.cross(5, 5, w - 7, h - 7, RED)


def f_mesh(p, w, h):
    for k in range(3):
        x = 5 + 7 * k
        p.line(x, h - 6, x + 7, 5, GREEN)
        p.line(x, h - 6, x + 7, h - 6, GREEN)
        p.line(x + 7, 5, x + 7, h - 6, GREEN)


def f_area_load(p, w, h):
    p.rect(4, h - 9, w - 5, h - 6, BROWN)
    for x in (7, w // 2, w - 8):
        p.arrow(x, 4, x, h - 12, RED)


def f_material(p, w, h):
    p.frame(5, 5, w - 6, h - 6, BLACK)
    for k in range(0, 2 * w, 5):
        for t in range(0, w):
            x, y = 6 + t, 6 + k - t
            if 6 <= x <= w - 7 and 6 <= y <= h - 7:
                p.rect(x, y, x, y, BLUE)


def f_to_back(p, w, h):
    p.rect(11, 4, w - 5, h - 11, DARK)
    p.rect(5, 10, w - 11, h - 5, WHITE)
    p.frame(5, 10, w - 11, h - 5, BLACK)


def f_area_group(p, w, h):
    p.frame(4, 6, 12, 14, BLACK)
    p.frame(w - 13, h - 15, w - 5, h - 7, BLACK)
    p.line(12, 14, w - 13, h - 15, RED)


def f_select_boundary(p, w, h):
    p.frame(5, 5, w - 6, h - 6, BLACK)
    for x, y in ((5, 5), (w - 6, 5), (w - 6, h - 6), (5, h - 6)):
        p.dot(x, y, RED, 2)


def f_area_delete(p, w, h):
    p.frame(5, 5, w - 6, h - 6, BLACK)
    p.cross(7, 7, w - 8, h - 8, RED)


def f_plane(p, w, h, extra):
    for k in range(8):
        p.line(4 + k, h - 8 - k, w - 12 + k, h - 8 - k, GREEN)
    p.frame(4, h - 15, w - 5, h - 8, BLACK)
    extra(p, w, h)


def f_plane_props(p, w, h):
    f_plane(p, w, h, lambda p, w, h: p.info(w // 2, 9))


def f_plane_edit(p, w, h):
    f_plane(p, w, h, lambda p, w, h: p.arrow(w // 2, 3, w // 2, h - 12, RED))


def f_toggle(p, w, h):
    p.line(4, h - 6, w // 2 - 3, h - 6, BLACK, 2)
    p.arc(w // 2 + 4, h - 5, 6, 0, 180, BLACK, 2)
    p.arrow(w // 2 - 4, 6, w // 2 + 4, 6, BLUE)


def f_drag(p, w, h):
    p.arc(w // 2, h - 5, w // 2 - 7, 0, 180, BLACK)
    for k in range(8):  # the mouse pointer
        p.line(w // 2, 4 + k, w // 2 + k // 2 + 1, 4 + k, RED)


def f_mirror_arc(p, w, h):
    p.line(4, h // 2, w - 5, h // 2, RED)
    p.arc(w // 2, h // 2, w // 2 - 6, 0, 180, BLACK)
    p.arc(w // 2, h // 2, w // 2 - 6, 180, 360, BLUE)


def f_mirror_chord(p, w, h):
    p.line(4, h - 5, w - 5, h - 5, RED)
    p.arc(w // 2, h + 4, w // 2 - 2, 45, 135, BLACK)
    p.arc(w // 2, h - 10, w // 2 - 5, 0, 180, BLUE)


def f_lagerbank(p, w, h):
    f_line_support(p, w, h)


def f_spring(p, w, h):
    p.line(4, 6, w - 5, 6, BLACK, 2)
    for x in (8, w - 9):
        pts = [(x, 8)] + [(x + (3 if k % 2 else -3), 9 + 2 * k) for k in range(5)] + [(x, 19)]
        for a, b in zip(pts, pts[1:]):
            p.line(a[0], a[1], b[0], b[1], BLUE)


def f_cancel(p, w, h):
    p.cross(6, 5, w - 8, h - 7, RED)


def f_options(p, w, h):
    for k, x in enumerate((8, 14, 10)):
        y = 5 + 5 * k
        p.line(4, y, w - 5, y, DARK)
        p.rect(x - 1, y - 2, x + 1, y + 2, BLUE)


def f_help(p, w, h):
    p.rect(9, 3, 16, 4, BLUE)
    p.rect(15, 4, 17, 9, BLUE)
    p.rect(11, 9, 14, 11, BLUE)
    p.rect(11, 14, 14, 16, BLUE)


def f_end(p, w, h):
    p.rect(6, 3, 7, h - 4, BROWN)
    for r in range(3):
        for c in range(4):
            p.rect(8 + 3 * c, 3 + 3 * r, 10 + 3 * c, 5 + 3 * r, BLACK if (r + c) % 2 else WHITE)


def cells(path, faces, w, h, pitch):
    px, rect, line = canvas(pitch * (len(faces) - 1) + w, h, GREY)
    for k, f in enumerate(faces):
        f(Pen(px, rect, line, pitch * k, 0), w, h)
    write_bmp(os.path.join(OUT, path), px)


def shared(name):
    """The face of the common picture library for a cell."""
    return lambda p, w, h: draw_face(p.px, p.ox, p.oy, w, h, name)


LINE_FACES = {1: f_info, 2: f_star, 3: f_line_support, 9: f_hinge, 4: f_beam, 5: f_design,
              6: f_group, 8: f_line_delete, 11: f_move, 12: f_rotate, 13: f_lengthen, 14: f_scale,
              15: f_mirror, 16: f_arc, 17: f_divide, 18: f_disconnect, 19: f_reverse,
              101: shared("number-name"), 102: f_beam_general, 103: shared("material"),
              104: shared("design"), 105: f_weight,
              106: shared("member-loads"), 107: f_chain, 108: f_loose, 109: f_member_delete}
AREA_FACES = {1: f_info, 2: f_mesh, 3: f_material, 4: f_design, 10: f_to_back, 5: f_area_group,
              6: f_select_boundary, 7: f_area_delete}


def point_pictures():
    cells("ipntbuts.bmp", [f_info, f_star, f_point_support, f_move, f_delete, f_point_load,
                           f_displacement], 28, 28, 36)
    cells("ipntbutl.bmp", [f_info, f_point_load, f_displacement, f_move, f_delete], 28, 28, 36)


def line_pictures():
    for name, over in (("ilinbuts.bmp", {}), ("ilinbutl.bmp", {2: f_line_load}),
                       ("ilinbuti.bmp", {105: f_imperfection})):
        faces = {**LINE_FACES, **over}
        cells(name, [faces[c] for c in LINE_CODES], 30, 30, 38)
    cells("lingroupbuts.bmp", [f_lagerbank, f_chain, f_spring, f_cancel], 28, 24, 40)


def area_pictures():
    for name, over in (("iarebuts.bmp", {}), ("iarebutl.bmp", {2: f_area_load})):
        faces = {**AREA_FACES, **over}
        cells(name, [faces[c] for c in AREA_CODES], 30, 30, 36)
    cells("p13dbuts.bmp", [f_plane_props, f_plane_edit], 30, 30, 36)


def arc_pictures():
    cells("circbuts.bmp", [f_toggle, f_drag, f_mirror_arc, f_mirror_chord], 28, 24, 34)
    px, rect, line = canvas(110, 120, GREY)
    p = Pen(px, rect, line, 0, 0)
    # The chord from (10, 90) to (100, 90), the arc above it, the centre below the chord.
    cx, cy, r = 55, 110, 50
    a = math.degrees(math.acos(45 / 50))
    p.arc(cx, cy, r, a, 180 - a, BLACK, 2)
    p.line(10, 88, 100, 88, RED)
    p.dot(cx, cy - 2, BLUE, 2)
    p.line(cx, cy - 2, 10, 88, BLUE)
    p.arrow(cx, 88, cx, cy - r + 2, GREEN)  # the sagitta
    p.line(24, 104, 30, 104, BLUE)          # r: a short label stroke beside the radius
    write_bmp(os.path.join(OUT, "circdef.bmp"), px)


def polyline_pictures():
    cells("polybuts.bmp", [f_options, f_help, f_end], 26, 22, 32)
    for name in ("poly_xy.bmp", "poly_al.bmp"):
        px, rect, line = canvas(101, 58, MAGENTA)
        p = Pen(px, rect, line, 0, 0)
        pts = [(8, 48), (36, 48), (52, 24), (84, 14)]
        for s, e in zip(pts, pts[1:]):
            p.line(s[0], s[1], e[0], e[1], BLACK, 2)
        for x, y in pts:
            p.dot(x, y, RED, 2)
        if name == "poly_xy.bmp":
            p.arrow(52, 40, 84, 40, BLUE)  # dx of the last line
            p.arrow(92, 24, 92, 14, BLUE)  # dy
        else:
            p.line(52, 24, 88, 24, DARK)   # the reference of the angle
            p.arc(52, 24, 22, 0, 17, GREEN, 2)
            p.arrow(56, 34, 86, 24, BLUE)  # the length along the line
        write_bmp(os.path.join(OUT, name), px)


def plane_pictures():
    px, rect, line = canvas(56, 56, GREY)
    p = Pen(px, rect, line, 0, 0)
    for k in range(24):  # the plane seen at a slant, an area on it
        p.line(6 + k, 44 - k, 32 + k, 44 - k, GREEN)
    p.frame(6, 20, 55 - 6, 44, BLACK)
    for k in range(8):
        p.line(20 + k, 38 - k, 30 + k, 38 - k, BROWN)
    p.cross(8, 8, 47, 47, RED)
    write_bmp(os.path.join(OUT, "delplane.bmp"), px)
    px, rect, line = canvas(32, 32, WHITE)
    for k in range(-14, 15):
        h = int(math.sqrt(max(0, 196 - k * k)))
        line(16 + k, 16 - h, 16 + k, 16 + h, BLUE)
    rect(14, 7, 17, 10, WHITE)
    rect(14, 13, 17, 24, WHITE)
    rect(12, 23, 19, 24, WHITE)
    write_bmp(os.path.join(OUT, "infospot.bmp"), px)


point_pictures()
line_pictures()
area_pictures()
arc_pictures()
polyline_pictures()
plane_pictures()
