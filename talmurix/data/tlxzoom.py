#!/usr/bin/env python3
"""Draws the zoom buttons' picture tlxzoom.bmp (24 bit, 147 x 36): the faces of the four zoom
buttons (28 x 28 at x = 37 j + 2, y = 2, from the left zoom buttons 4, 3, 2, 1) on the
transparent grey (192, 192, 192): 4 the object choice (a tree), 3 the zoom window (a lens over a
dashed frame), 2 the previous window (an arrow back), 1 the whole picture (a frame with arrows
to its corners)."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bmpdraw import canvas, write_bmp  # noqa: E402

W, H = 147, 36
px, rect, line = canvas(W, H, (192, 192, 192))


BLACK, GLASS, DARK_BLUE = (0, 0, 0), (120, 200, 255), (0, 0, 160)


def tree(x, y):
    line(x + 6, y + 4, x + 6, y + 20, BLACK)
    for yy, c in ((6, (239, 239, 0)), (13, (0, 170, 0)), (20, (0, 64, 223))):
        line(x + 6, y + yy, x + 12, y + yy, BLACK)
        rect(x + 13, y + yy - 2, x + 17, y + yy + 2, c)
        line(x + 19, y + yy, x + 24, y + yy, (90, 90, 90))


def zoom_window(x, y):
    for i in range(3, 25, 4):
        line(x + i, y + 3, x + min(i + 1, 24), y + 3, BLACK)
        line(x + i, y + 24, x + min(i + 1, 24), y + 24, BLACK)
        line(x + 3, y + i, x + 3, y + min(i + 1, 24), BLACK)
        line(x + 24, y + i, x + 24, y + min(i + 1, 24), BLACK)
    for yy in range(28):
        for xx in range(28):
            d = (xx - 12) ** 2 + (yy - 12) ** 2
            if d <= 25:
                px[y + yy][x + xx] = GLASS
            elif d <= 49:
                px[y + yy][x + xx] = BLACK
    for d in (-1, 0, 1):
        line(x + 17 + d, y + 17, x + 23 + d, y + 23, (120, 70, 20))


def previous(x, y):
    rect(x + 9, y + 12, x + 22, y + 15, (0, 150, 0))
    for i in range(7):
        line(x + 3 + i, y + 13 - i, x + 3 + i, y + 14 + i, (0, 150, 0))


def whole(x, y):
    rect(x + 8, y + 8, x + 19, y + 19, GLASS)
    for a, b, c, d in ((8, 8, 19, 8), (19, 8, 19, 19), (19, 19, 8, 19), (8, 19, 8, 8)):
        line(x + a, y + b, x + c, y + d, DARK_BLUE)
    for (a, b), (c, d) in (((7, 7), (3, 3)), ((20, 7), (24, 3)), ((20, 20), (24, 24)), ((7, 20), (3, 24))):
        line(x + a, y + b, x + c, y + d, DARK_BLUE)
        line(x + a + (1 if c < a else -1), y + b, x + c + (1 if c < a else -1), y + d, DARK_BLUE)


for j, symbol in enumerate([tree, zoom_window, previous, whole]):
    symbol(37 * j + 2, 2)

write_bmp(sys.argv[1] if len(sys.argv) > 1 else "tlxzoom.bmp", px)
