#!/usr/bin/env python3
"""Draws the two pictures of the user material rows of the norm pages into pictures/tools/
(24-bit BMP, white is transparent):
- bemop_fcd.bmp (215 x 195): the parabola-rectangle law of the concrete, the stress downwards
  to the right of the strain axis, eps_c2 and eps_c2u marked by grey verticals.
- bemop_fyk.bmp (215 x 142): the bilinear law of the reinforcing steel with hardening from f_yk
  to f_tk, eps_uk marked by a grey vertical."""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "talmurix", "data"))
from bmpdraw import canvas, write_bmp  # noqa: E402

WHITE, BLACK, GREY = (255, 255, 255), (0, 0, 0), (128, 128, 128)
BLUE, RED = (0, 0, 192), (192, 0, 0)
OUT = os.path.join(here, "pictures", "tools")


def concrete():
    w, h = 215, 195
    px, rect, line = canvas(w, h, WHITE)
    ox, oy = 20, 20
    line(ox, oy, w - 10, oy, BLACK)
    line(ox, oy, ox, h - 10, BLACK)
    e2, eu, depth = 100, 175, h - 70
    last = (ox, oy)
    for x in range(eu + 1):
        s = 1 - (1 - x / e2) ** 2 if x < e2 else 1
        p = (ox + x, round(oy + s * depth))
        line(last[0], last[1], p[0], p[1], BLUE)
        last = p
    line(ox + eu, oy + depth, ox + eu, oy, BLUE)
    line(ox, oy + depth, ox + eu, oy + depth, GREY)
    line(ox + e2, oy, ox + e2, oy + depth, GREY)
    return px


def steel():
    w, h = 215, 142
    px, rect, line = canvas(w, h, WHITE)
    ox, oy = 20, h - 15
    line(ox, oy, w - 10, oy, BLACK)
    line(ox, oy, ox, 10, BLACK)
    line(ox, oy, ox + 40, oy - 90, RED)
    line(ox + 40, oy - 90, ox + 180, oy - 105, RED)
    line(ox + 180, oy - 105, ox + 180, oy, GREY)
    line(ox, oy - 90, ox + 40, oy - 90, GREY)
    return px


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write_bmp(os.path.join(OUT, "bemop_fcd.bmp"), concrete())
    write_bmp(os.path.join(OUT, "bemop_fyk.bmp"), steel())
