#!/usr/bin/env python3
"""Draws the print sheet's picture tlxprnpr.bmp (24 bit, 126 x 380): a printer and a page on
the transparent grey (192, 192, 192), standing behind the sheet's button column."""
import os, sys

W, H = 126, 380
px = [[(192, 192, 192) for _ in range(W)] for _ in range(H)]


def rect(x0, y0, x1, y1, c):
    for y in range(max(0, y0), min(H, y1 + 1)):
        for x in range(max(0, x0), min(W, x1 + 1)):
            px[y][x] = c


# A page leaving a printer at the foot of the column.
rect(38, 290, 88, 330, (255, 255, 255))
for y in range(296, 326, 6):
    rect(44, y, 82, y + 1, (90, 90, 90))
rect(18, 326, 108, 360, (70, 70, 80))
rect(24, 332, 102, 338, (40, 40, 45))
rect(90, 348, 98, 352, (0, 200, 0))

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from druliman import write_bmp  # noqa: E402

write_bmp(sys.argv[1] if len(sys.argv) > 1 else "tlxprnpr.bmp", px)
