#!/usr/bin/env python3
"""Draws the pictures of the verification editor's sheets into pictures/ (24-bit BMP); the grey
(192, 192, 192) is the sheets' transparent colour, so the panel shows through it:
- nchwexud.bmp (185 x 101): the ground of the generation sheets' lower left corner (the sheet's
  16, 250 to 200, 350), under the labels and buttons there: grey but for a small factor table
  (a white square of 31 x 31 pixels with a dark blue frame and grid, 10 pixels a cell) at
  150, 45 in the picture, right of the buttons and below the standard button.
- nchwbuts.bmp (687 x 46): the strip behind the button bar of "Verwaltung der Nachweise" (the
  sheet's 3, 24 to 689, 69): a light blue band between two darker lines at its top and bottom
  rows, its four corner pixels grey.
- nchwlkom.bmp (95 x 36): the collective page's picture below its buttons, beside the table
  (the page's 236, 312 to 330, 347): three white cards with dark blue edges, each 8 pixels
  right of and 4 below the one behind it, the front one with three text lines; grey around.
- nchwgene.bmp (32 x 32): the face of the take-over dialog's overview button: a white table
  (2, 2 to 25, 27) with a dark blue frame and four row lines, a black magnifying glass over its
  lower right (ring 16, 16 to 25, 25, handle to 30, 30), on the grey of the face.
- nchwrule.bmp (95 x 56): the generation-rule page's picture below its two buttons (the page's
  10, 222 to 104, 277): a white rule sheet (4, 4 to 34, 48) with a dark blue frame and five
  rule lines, a dark blue arrow from it to the right (38 to 54 at row 26), and three white
  cards with dark blue edges (24 x 18, each 6 pixels right of and below the one behind it, the
  first at 58, 12): the collectives the rule makes; grey around.
- nchwface.bmp (392 x 26): the faces (28 x 26) of the bar's buttons, the one of code c at
  x = 28 (c - 1): new verification, new extremisation rule, new collective, general settings,
  generate collectives, delete, check, cancel, help, end, user comments (codes 1 .. 8, 10, 11,
  14; the other cells stay grey)."""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "talmurix", "data"))
from bmpdraw import canvas, draw_face, outline, write_bmp  # noqa: E402

OUT = os.path.join(here, "pictures")
GREY = (192, 192, 192)
WHITE, DARK_BLUE = (255, 255, 255), (0, 0, 100)
BAND, BAND_LINE = (222, 230, 242), (150, 160, 180)


def generation_corner():
    px, rect, line = canvas(185, 101, GREY)
    x0, y0 = 150, 45
    rect(x0, y0, x0 + 30, y0 + 30, WHITE)
    outline(line, x0, y0, x0 + 30, y0 + 30, DARK_BLUE)
    for k in (10, 20):
        line(x0 + k, y0, x0 + k, y0 + 30, DARK_BLUE)
        line(x0, y0 + k, x0 + 30, y0 + k, DARK_BLUE)
    write_bmp(os.path.join(OUT, "nchwexud.bmp"), px)


def button_strip():
    w, h = 687, 46
    px, rect, line = canvas(w, h, BAND)
    line(0, 0, w - 1, 0, BAND_LINE)
    line(0, h - 1, w - 1, h - 1, BAND_LINE)
    for x, y in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        px[y][x] = GREY
    write_bmp(os.path.join(OUT, "nchwbuts.bmp"), px)


def collective_cards():
    px, rect, line = canvas(95, 36, GREY)
    for k in range(3):
        x0, y0 = 20 + 8 * k, 4 + 4 * k
        rect(x0, y0, x0 + 38, y0 + 22, WHITE)
        outline(line, x0, y0, x0 + 38, y0 + 22, DARK_BLUE)
    for r in range(3):
        line(40 + 5, 16 + 5 * r, 40 + 33, 16 + 5 * r, DARK_BLUE)
    write_bmp(os.path.join(OUT, "nchwlkom.bmp"), px)


def overview_face():
    px, rect, line = canvas(32, 32, GREY)
    rect(2, 2, 25, 27, WHITE)
    outline(line, 2, 2, 25, 27, DARK_BLUE)
    for r in range(1, 5):
        line(2, 2 + 5 * r, 25, 2 + 5 * r, DARK_BLUE)
    outline(line, 16, 16, 25, 25, (0, 0, 0))
    for k in (0, 1):
        line(25 + k, 25, 30 + k, 30, (0, 0, 0))
    write_bmp(os.path.join(OUT, "nchwgene.bmp"), px)


def rule_picture():
    px, rect, line = canvas(95, 56, GREY)
    rect(4, 4, 34, 48, WHITE)
    outline(line, 4, 4, 34, 48, DARK_BLUE)
    for r in range(5):
        line(9, 12 + 7 * r, 29, 12 + 7 * r, DARK_BLUE)
    for k in (0, 1):
        line(38, 26 + k, 54, 26 + k, DARK_BLUE)
    line(50, 22, 54, 26, DARK_BLUE)
    line(50, 31, 54, 27, DARK_BLUE)
    for k in range(3):
        x0, y0 = 58 + 6 * k, 12 + 6 * k
        rect(x0, y0, x0 + 23, y0 + 17, WHITE)
        outline(line, x0, y0, x0 + 23, y0 + 17, DARK_BLUE)
    write_bmp(os.path.join(OUT, "nchwrule.bmp"), px)


# The bar's commands by button code.
BAR_FACES = {1: "verification-new", 2: "extremisation-new", 3: "collective-new", 4: "settings",
             5: "collectives-generate", 6: "delete", 7: "check", 8: "cancel", 10: "help",
             11: "ok", 14: "user-comments"}


def bar_faces():
    px, rect, line = canvas(28 * 14, 26, GREY)
    for code, name in BAR_FACES.items():
        draw_face(px, 28 * (code - 1), 0, 28, 26, name)
    write_bmp(os.path.join(OUT, "nchwface.bmp"), px)


os.makedirs(OUT, exist_ok=True)
bar_faces()
generation_corner()
button_strip()
collective_cards()
overview_face()
rule_picture()
