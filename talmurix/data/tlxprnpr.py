#!/usr/bin/env python3
"""Draws the print sheet's picture tlxprnpr.bmp (24 bit, 126 x 380): a printer and a page on
the transparent grey (192, 192, 192), standing behind the sheet's button column."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bmpdraw import canvas, write_bmp  # noqa: E402

W, H = 126, 380
px, rect, _ = canvas(W, H, (192, 192, 192))


# A page leaving a printer at the foot of the column.
rect(38, 290, 88, 330, (255, 255, 255))
for y in range(296, 326, 6):
    rect(44, y, 82, y + 1, (90, 90, 90))
rect(18, 326, 108, 360, (70, 70, 80))
rect(24, 332, 102, 338, (40, 40, 45))
rect(90, 348, 98, 352, (0, 200, 0))

write_bmp(sys.argv[1] if len(sys.argv) > 1 else "tlxprnpr.bmp", px)
