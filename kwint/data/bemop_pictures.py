#!/usr/bin/env python3
"""Draws the pictures of the design-option pages into pictures/tools/ (24-bit BMP, white is
transparent):
- fwbemop_Richt.bmp .. fwbemop_Richt4.bmp (180 x 130): the reinforcement directions of a
  surface position: the rotational shell's meridian and ring, orthogonal (angle field at
  (100, 35)), radially symmetric (centre fields at (15, 122), (110, 122)), skew (angle fields at
  (100, 35), (100, 90)) and fanned (centre fields below, angle field at (100, 35)).
- stbemop_*.bmp (160 x 160): the member sections with their reinforcement layers: T-beam
  (PBu), upstand beam (PBo), rectangle (R), solid circle with (Kw) and without (Kv) spiral,
  ring (Kr), double-T (DT); 1x for one layer per face, FW the four corners of folded plates.
- stbemop_sym.bmp (119 x 156): the reinforcement layouts 0 .. 3 of the four corners, one cell of
  119 x 39 below the other (same colour: the corners share one value)."""
import math
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "talmurix", "data"))
from bmpdraw import canvas, outline, write_bmp  # noqa: E402

WHITE, BLACK, RED, BLUE, GREEN = (255, 255, 255), (0, 0, 0), (210, 0, 0), (0, 64, 223), (0, 150, 0)
CONCRETE = (200, 200, 192)
OUT = os.path.join(here, "pictures", "tools")


def arrow(line, x0, y0, x1, y1, c):
    line(x0, y0, x1, y1, c)
    dx, dy = x1 - x0, y1 - y0
    n = max(math.hypot(dx, dy), 1)
    ux, uy = dx / n, dy / n
    for s in (1, -1):
        line(x1, y1, round(x1 - 6 * ux + 4 * s * uy), round(y1 - 6 * uy - 4 * s * ux), c)


def dot(rect, x, y, c, r=2):
    rect(x - r, y - r, x + r, y + r, c)


def circle(line, cx, cy, r, c, steps=72):
    pts = [(cx + r * math.cos(2 * math.pi * k / steps), cy + r * math.sin(2 * math.pi * k / steps))
           for k in range(steps + 1)]
    for (a, b), (p, q) in zip(pts, pts[1:]):
        line(round(a), round(b), round(p), round(q), c)


def directions():
    # The global axes in the lower left corner of every picture.
    def axes(line):
        arrow(line, 10, 100, 55, 100, BLACK)
        arrow(line, 10, 100, 10, 60, BLACK)

    px, rect, line = canvas(180, 130, WHITE)  # shell: meridian and ring
    circle(line, 90, 60, 45, BLACK)
    arrow(line, 90, 60, 90, 15, BLUE)
    arrow(line, 90, 60, 135, 60, RED)
    write_bmp(os.path.join(OUT, "fwbemop_Richt.bmp"), px)

    px, rect, line = canvas(180, 130, WHITE)  # orthogonal, turned by the angle
    axes(line)
    a = math.radians(30)
    arrow(line, 60, 80, round(60 + 50 * math.cos(a)), round(80 - 50 * math.sin(a)), BLUE)
    arrow(line, 60, 80, round(60 - 50 * math.sin(a)), round(80 - 50 * math.cos(a)), RED)
    write_bmp(os.path.join(OUT, "fwbemop_Richt1.bmp"), px)

    px, rect, line = canvas(180, 130, WHITE)  # radially symmetric round a centre
    axes(line)
    dot(rect, 95, 55, BLACK, 3)
    circle(line, 95, 55, 30, RED)
    for k in range(8):
        a = 2 * math.pi * k / 8
        line(95, 55, round(95 + 45 * math.cos(a)), round(55 + 45 * math.sin(a)), BLUE)
    write_bmp(os.path.join(OUT, "fwbemop_Richt2.bmp"), px)

    px, rect, line = canvas(180, 130, WHITE)  # skew: two angles
    axes(line)
    for deg, c in ((20, BLUE), (70, RED)):
        a = math.radians(deg)
        arrow(line, 50, 95, round(50 + 55 * math.cos(a)), round(95 - 55 * math.sin(a)), c)
    write_bmp(os.path.join(OUT, "fwbemop_Richt3.bmp"), px)

    px, rect, line = canvas(180, 130, WHITE)  # fanned from a centre
    axes(line)
    dot(rect, 35, 60, BLACK, 3)
    for deg in range(-30, 31, 15):
        a = math.radians(deg)
        line(35, 60, round(35 + 60 * math.cos(a)), round(60 - 60 * math.sin(a)), BLUE)
    write_bmp(os.path.join(OUT, "fwbemop_Richt4.bmp"), px)


def sections():
    def bars(rect, corners, four):
        colours = (RED, BLUE, GREEN, BLACK) if four else (RED, RED, BLUE, BLUE)
        for (x, y), c in zip(corners, colours):
            dot(rect, x, y, c, 3)

    def tee(name, up, four):
        px, rect, line = canvas(160, 160, WHITE)
        if not up:  # flange on top, web below
            rect(10, 20, 150, 50, CONCRETE)
            rect(60, 50, 100, 140, CONCRETE)
            corners = ((67, 27), (93, 27), (67, 133), (93, 133))
        else:  # web above, flange at the bottom
            rect(60, 20, 100, 110, CONCRETE)
            rect(10, 110, 150, 140, CONCRETE)
            corners = ((67, 27), (93, 27), (67, 133), (93, 133))
        bars(rect, corners, four)
        write_bmp(os.path.join(OUT, name), px)

    tee("stbemop_PBu1x.bmp", False, False)
    tee("stbemop_PBuFW.bmp", False, True)
    tee("stbemop_PBo1x.bmp", True, False)
    tee("stbemop_PBoFW.bmp", True, True)
    for name, four in (("stbemop_R1x.bmp", False), ("stbemop_R2x.bmp", True)):
        px, rect, line = canvas(160, 160, WHITE)
        rect(40, 20, 120, 140, CONCRETE)
        bars(rect, ((48, 28), (112, 28), (48, 132), (112, 132)), four)
        write_bmp(os.path.join(OUT, name), px)
    for name, spiral, ring in (("stbemop_Kv.bmp", False, False), ("stbemop_Kw.bmp", True, False),
                               ("stbemop_Kr.bmp", False, True)):
        px, rect, line = canvas(160, 160, WHITE)
        for y in range(160):
            for x in range(160):
                d = math.hypot(x - 80, y - 80)
                if d <= 65 and not (ring and d < 35):
                    px[y][x] = CONCRETE
        for k in range(8):
            a = 2 * math.pi * k / 8
            dot(rect, round(80 + 55 * math.cos(a)), round(80 + 55 * math.sin(a)), RED, 2)
            if ring:
                dot(rect, round(80 + 43 * math.cos(a)), round(80 + 43 * math.sin(a)), BLUE, 2)
        if spiral:
            circle(line, 80, 80, 59, BLUE)
            circle(line, 80, 80, 60, BLUE)
        write_bmp(os.path.join(OUT, name), px)
    px, rect, line = canvas(160, 160, WHITE)
    rect(30, 20, 130, 40, CONCRETE)
    rect(70, 40, 90, 120, CONCRETE)
    rect(30, 120, 130, 140, CONCRETE)
    bars(rect, ((38, 30), (122, 30), (38, 130), (122, 130)), False)
    write_bmp(os.path.join(OUT, "stbemop_DT1x.bmp"), px)


def layouts():
    px, rect, line = canvas(119, 156, WHITE)
    # Colours of the corners top left, top right, bottom left, bottom right per layout.
    sets = ((RED, RED, RED, RED), (RED, RED, BLUE, BLUE), (RED, BLUE, RED, BLUE),
            (RED, BLUE, GREEN, BLACK))
    for k, cols in enumerate(sets):
        y0 = 39 * k
        rect(40, y0 + 4, 79, y0 + 34, CONCRETE)
        outline(line, 40, y0 + 4, 79, y0 + 34, BLACK)
        for (x, y), c in zip(((45, y0 + 9), (74, y0 + 9), (45, y0 + 29), (74, y0 + 29)), cols):
            dot(rect, x, y, c, 2)
        line(2, y0 + 38, 116, y0 + 38, (220, 220, 220))
    write_bmp(os.path.join(OUT, "stbemop_sym.bmp"), px)


os.makedirs(OUT, exist_ok=True)
directions()
sections()
layouts()
