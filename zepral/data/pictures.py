#!/usr/bin/env python3
"""Draws the pictures of the DXF filter into this folder (24-bit BMP; light grey (192, 192, 192)
is transparent where the program draws a picture transparently):
- dxf.bmp (640 x 480): the splash shown while the filter starts: a floor plan in white lines
  on a blue ground, the letters DXF, a light band at the bottom.
- DXFBUTS.bmp (475 x 32): the band behind the icon row, drawn over it transparently: only the
  etched separators between the command groups (at x 41, 197, 316 and 398) are opaque.
- vemologo.bmp (259 x 51): the picture of the info box: a meshed plate beside a blue bar.
"""
import math
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "talmurix", "data"))
from bmpdraw import canvas, write_bmp  # noqa: E402

GREY = (192, 192, 192)
WHITE, DARK, BLUE, NIGHT = (255, 255, 255), (128, 128, 128), (30, 30, 175), (12, 12, 90)
BAND = (235, 245, 225)


def splash():
    px, rect, line = canvas(640, 480, NIGHT)
    for y in range(420):  # the ground darkens downwards
        k = y / 419
        c = tuple(round(a + (b - a) * k) for a, b in zip(BLUE, NIGHT))
        rect(0, y, 639, y, c)
    rect(0, 420, 639, 479, BAND)
    # A floor plan: outer walls, inner walls, a door swing.
    for x0, y0, x1, y1 in [(80, 60, 560, 60), (560, 60, 560, 380), (560, 380, 80, 380),
                           (80, 380, 80, 60), (320, 60, 320, 250), (80, 250, 420, 250),
                           (470, 250, 560, 250)]:
        line(x0, y0, x1, y1, WHITE)
    for k in range(0, 91, 3):
        a = math.radians(k)
        line(420, 250, 420 + round(50 * math.cos(a)), 250 - round(50 * math.sin(a)), (170, 190, 255))
    # D, X and F of thick strokes.
    def stroke(x0, y0, x1, y1):
        for d in range(-3, 4):
            line(x0 + d, y0, x1 + d, y1, WHITE)
    x = 180
    stroke(x, 110, x, 200)
    for (a, b, c, d) in [(x, 110, x + 40, 120), (x + 40, 120, x + 50, 155), (x + 50, 155, x + 40, 190),
                         (x + 40, 190, x, 200)]:
        stroke(a, b, c, d)
    stroke(x + 80, 110, x + 130, 200)
    stroke(x + 130, 110, x + 80, 200)
    stroke(x + 160, 110, x + 160, 200)
    for y in (110, 150):
        for d in range(-3, 4):
            line(x + 160, y + d, x + 210 - (10 if y == 150 else 0), y + d, WHITE)
    return px


def button_band():
    px, rect, line = canvas(475, 32, GREY)
    for x in (41, 197, 316, 398):
        line(x, 2, x, 29, DARK)
        line(x + 1, 2, x + 1, 29, WHITE)
    return px


def logo():
    px, rect, line = canvas(259, 51, GREY)
    rect(0, 4, 11, 46, BLUE)
    # A plate in perspective with its mesh.
    corners = [(30, 40), (150, 40), (180, 10), (60, 10)]
    for i in range(4):
        line(*corners[i], *corners[(i + 1) % 4], NIGHT)
    for k in range(1, 6):
        t = k / 6
        line(round(30 + 120 * t), 40, round(60 + 120 * t), 10, BLUE)
        line(round(30 + 30 * t), round(40 - 30 * t), round(150 + 30 * t), round(40 - 30 * t), BLUE)
    rect(195, 18, 258, 32, NIGHT)
    return px


if __name__ == "__main__":
    write_bmp(os.path.join(here, "dxf.bmp"), splash())
    write_bmp(os.path.join(here, "DXFBUTS.bmp"), button_band())
    write_bmp(os.path.join(here, "vemologo.bmp"), logo())
