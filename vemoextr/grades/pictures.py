#!/usr/bin/env python3
"""Draws the pictures of the design library's hint panel and import buttons into pictures/
(24-bit BMP). Bitmap buttons carry their looks side by side, the inactive look first and the
active one beside it, each as wide as the button:
- but_hinweise_reaktivieren.bmp (424 x 21): the hint panel's button "wieder aktivieren"
  (212 x 21 per look): a light face with a blue frame, a bell and a green tick; background
  (255, 251, 240) transparent.
- SniGrImportButton.bmp (102 x 112): the collective and import buttons (51 pixels a look):
  from a component at row 0 (33 high: a component block with a blue arrow), delete at row 36
  (36 high: a list crossed out in red; background (198, 222, 228) transparent), from an ASCII
  file at row 76 (36 high: a sheet of text lines with a blue arrow); white transparent.
- deskbuts.bmp (76 x 288): the file-search button at row 250 (38 x 38 per look: a yellow
  folder with a magnifying glass); the rows above stay the transparent (255, 251, 240).
- SniQ7.bmp (56 x 15): the family picture of the selection tool beside its label: a blue
  block with the white letters "Q7"; white transparent."""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "talmurix", "data"))
from bmpdraw import canvas, outline, write_bmp  # noqa: E402

OUT = os.path.join(here, "pictures")
WHITE, BLACK = (255, 255, 255), (0, 0, 0)
PAPER = (255, 251, 240)
BLUE, GREEN, RED, YELLOW = (0, 64, 200), (0, 150, 0), (210, 0, 0), (239, 200, 0)
# The inactive look: every colour but the transparent one as a light grey.
GREY_FACE, GREY_INK = (225, 225, 225), (160, 160, 160)


def arrow(line, x0, y0, x1, y1, c):
    for k in (-1, 0, 1):
        line(x0, y0 + k, x1, y1 + k, c)
    for s in (1, -1):
        line(x1, y1, x1 - 4, y1 + 4 * s, c)


def hint_button():
    w, h = 212, 21
    px, rect, line = canvas(2 * w, h, PAPER)
    for look in (0, 1):
        x0 = look * w
        face, ink = ((235, 242, 250), BLUE) if look else (GREY_FACE, GREY_INK)
        tick = GREEN if look else GREY_INK
        rect(x0 + 1, 1, x0 + w - 2, h - 2, face)
        outline(line, x0, 0, x0 + w - 1, h - 1, ink)
        # A bell at the left, a tick beside it.
        rect(x0 + 8, 6, x0 + 15, 13, ink)
        rect(x0 + 6, 13, x0 + 17, 14, ink)
        rect(x0 + 11, 15, x0 + 12, 16, ink)
        for k in (0, 1):
            line(x0 + 22, 10 + k, x0 + 25, 13 + k, tick)
            line(x0 + 25, 13 + k, x0 + 31, 6 + k, tick)
    write_bmp(os.path.join(OUT, "but_hinweise_reaktivieren.bmp"), px)


def import_buttons():
    w = 51
    px, rect, line = canvas(2 * w, 112, WHITE)
    rect(0, 36, 2 * w - 1, 71, (198, 222, 228))  # the delete button's transparent ground
    for look in (0, 1):
        x0 = look * w
        ink = BLUE if look else GREY_INK
        block = (120, 120, 120) if look else GREY_FACE
        red = RED if look else GREY_INK
        # From a component (row 0, 33 high): a block and the arrow out of it.
        rect(x0 + 6, 8, x0 + 22, 26, block)
        outline(line, x0 + 6, 8, x0 + 22, 26, BLACK if look else GREY_INK)
        arrow(line, x0 + 25, 17, x0 + 44, 17, ink)
        # Delete (row 36, 36 high): list lines crossed out.
        for r in range(4):
            rect(x0 + 10, 44 + 6 * r, x0 + 40, 45 + 6 * r, (60, 60, 60) if look else GREY_INK)
        for k in (-1, 0, 1):
            line(x0 + 8 + k, 40, x0 + 42 + k, 67, red)
            line(x0 + 42 + k, 40, x0 + 8 + k, 67, red)
        # From a file (row 76, 36 high): a sheet with text lines and the arrow out of it.
        rect(x0 + 6, 81, x0 + 24, 106, WHITE)
        outline(line, x0 + 6, 81, x0 + 24, 106, BLACK if look else GREY_INK)
        for r in range(4):
            line(x0 + 9, 86 + 5 * r, x0 + 21, 86 + 5 * r, (60, 60, 60) if look else GREY_INK)
        arrow(line, x0 + 27, 93, x0 + 45, 93, ink)
    write_bmp(os.path.join(OUT, "SniGrImportButton.bmp"), px)


def desk_buttons():
    w, row = 38, 250
    px, rect, line = canvas(2 * w, row + w, PAPER)
    for look in (0, 1):
        x0 = look * w
        folder = YELLOW if look else GREY_FACE
        ink = BLACK if look else GREY_INK
        rect(x0 + 4, row + 10, x0 + 14, row + 13, folder)  # the tab
        rect(x0 + 4, row + 13, x0 + 30, row + 30, folder)
        outline(line, x0 + 4, row + 13, x0 + 30, row + 30, ink)
        # The magnifying glass over the folder's lower right.
        outline(line, x0 + 18, row + 18, x0 + 27, row + 27, ink)
        for k in (0, 1):
            line(x0 + 27 + k, row + 27, x0 + 34 + k, row + 34, ink)
    write_bmp(os.path.join(OUT, "deskbuts.bmp"), px)


LETTERS = {"Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
           "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"]}


def family_picture():
    px, rect, line = canvas(56, 15, WHITE)
    rect(1, 1, 30, 13, BLUE)
    for k, ch in enumerate("Q7"):
        for r, bits in enumerate(LETTERS[ch]):
            for c, bit in enumerate(bits):
                if bit == "1":
                    rect(4 + 13 * k + 2 * c, 1 + r + r // 2 + 1, 5 + 13 * k + 2 * c,
                         1 + r + r // 2 + 1, WHITE)
    write_bmp(os.path.join(OUT, "SniQ7.bmp"), px)


hint_button()
import_buttons()
desk_buttons()
family_picture()
