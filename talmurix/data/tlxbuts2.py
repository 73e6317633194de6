#!/usr/bin/env python3
"""Draws the tool bar's picture tlxbuts2.bmp (24 bit, 221 x 36): the faces of the six tool-bar
buttons (28 x 28 at x = 37 k + 2, y = 2) on the transparent grey (192, 192, 192): 1 the view's
display properties (a picture in contour bands), 2 print settings (a printer), 3 load a print
view (an arrow into a page), 4 edit the print selection (a list and a pencil), 5 help (a
question mark), 6 end (a red cross)."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bmpdraw import canvas, outline, write_bmp  # noqa: E402

W, H = 221, 36
px, rect, line = canvas(W, H, (192, 192, 192))


BLACK, WHITE = (0, 0, 0), (255, 255, 255)


def properties(x, y):
    outline(line, x + 3, y + 4, x + 24, y + 23, BLACK)
    rect(x + 4, y + 5, x + 10, y + 22, (0, 64, 223))
    rect(x + 11, y + 5, x + 16, y + 22, (0, 170, 0))
    rect(x + 17, y + 5, x + 23, y + 22, (239, 0, 0))


def printer(x, y):
    rect(x + 7, y + 3, x + 20, y + 12, WHITE)
    rect(x + 3, y + 12, x + 24, y + 22, (70, 70, 80))
    rect(x + 6, y + 16, x + 21, y + 17, BLACK)
    rect(x + 20, y + 19, x + 22, y + 20, (0, 200, 0))


def load_view(x, y):
    rect(x + 6, y + 3, x + 21, y + 24, WHITE)
    outline(line, x + 6, y + 3, x + 21, y + 24, BLACK)
    rect(x + 12, y + 6, x + 15, y + 14, (0, 150, 0))
    for i in range(6):
        line(x + 9 + i, y + 15 + i, x + 18 - i, y + 15 + i, (0, 150, 0))


def edit_selection(x, y):
    rect(x + 4, y + 3, x + 17, y + 24, WHITE)
    outline(line, x + 4, y + 3, x + 17, y + 24, BLACK)
    for yy in (7, 11, 15, 19):
        line(x + 6, y + yy, x + 15, y + yy, (90, 90, 90))
    rect(x + 20, y + 4, x + 23, y + 18, (239, 150, 0))
    rect(x + 21, y + 19, x + 22, y + 21, BLACK)


def help_mark(x, y):
    blue = (0, 64, 223)
    rect(x + 9, y + 4, x + 18, y + 6, blue)
    rect(x + 17, y + 6, x + 19, y + 12, blue)
    rect(x + 12, y + 12, x + 18, y + 14, blue)
    rect(x + 12, y + 14, x + 14, y + 18, blue)
    rect(x + 12, y + 21, x + 14, y + 23, blue)


def end_cross(x, y):
    for d in (-1, 0, 1):
        line(x + 5 + d, y + 5, x + 22 + d, y + 22, (200, 0, 0))
        line(x + 22 + d, y + 5, x + 5 + d, y + 22, (200, 0, 0))


for k, symbol in enumerate([properties, printer, load_view, edit_selection, help_mark, end_cross]):
    symbol(37 * k + 2, 2)

write_bmp(sys.argv[1] if len(sys.argv) > 1 else "tlxbuts2.bmp", px)
