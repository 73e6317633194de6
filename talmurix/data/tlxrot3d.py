#!/usr/bin/env python3
"""Draws the rotation buttons' picture tlxrot3d.bmp (24 bit, 40 x 40): a globe with its equator
and a meridian around (17, 18), radius 9, between the four rotation buttons, on the transparent
red (255, 0, 0)."""
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bmpdraw import canvas, write_bmp  # noqa: E402

W, H = 40, 40
px = canvas(W, H, (255, 0, 0))[0]
CX, CY, R = 17, 18, 9

for y in range(H):
    for x in range(W):
        if (x - CX) ** 2 + (y - CY) ** 2 <= R * R:
            px[y][x] = (0, 127, 207)


def ellipse(a, b, c):
    for k in range(720):
        t = 2 * math.pi * k / 720
        x, y = round(CX + a * math.cos(t)), round(CY + b * math.sin(t))
        if 0 <= x < W and 0 <= y < H:
            px[y][x] = c


ellipse(9, 3, (255, 255, 255))  # the equator
ellipse(4, 9, (255, 255, 255))  # a meridian
ellipse(9, 9, (0, 0, 0))        # the outline

write_bmp(sys.argv[1] if len(sys.argv) > 1 else "tlxrot3d.bmp", px)
