#!/usr/bin/env python3
"""Draws the print selection manager's picture druliman.bmp (24 bit, 323 x 275): the tool bar's
nine button faces (30 x 25 at x = 29 + 33 k, y = 2), the move bar's faces (17 x 17 at x = 48, 66,
84, 102 for normal, highlighted, disabled, pressed; y = 42 + 18 i) and the 16 x 16 row icons
(x = 131; y = 42 heading, 60 area display, 78 line graphic, 96 table, 114 printed, 132 not
printed) on white."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bmpdraw import canvas, write_bmp  # noqa: E402

W, H = 323, 275
BG = (212, 208, 200)
px, rect, line = canvas(W, H, BG)


def raised(x0, y0, x1, y1, face, pressed=False):
    rect(x0, y0, x1, y1, face)
    light, dark = ((128, 128, 128), (255, 255, 255)) if pressed else ((255, 255, 255), (128, 128, 128))
    line(x0, y0, x1, y0, light)
    line(x0, y0, x0, y1, light)
    line(x1, y0, x1, y1, dark)
    line(x0, y1, x1, y1, dark)


# Tool bar: a symbol per button.
symbols = [
    lambda x, y: (rect(x + 8, y + 6, x + 21, y + 8, (0, 0, 160)), rect(x + 13, y + 6, x + 16, y + 18, (0, 0, 160))),
    lambda x, y: (line(x + 8, y + 6, x + 21, y + 18, (200, 0, 0)), line(x + 21, y + 6, x + 8, y + 18, (200, 0, 0))),
    lambda x, y: (rect(x + 7, y + 5, x + 22, y + 16, (0, 0, 0)), rect(x + 9, y + 7, x + 20, y + 14, (120, 200, 255))),
    lambda x, y: (rect(x + 5, y + 5, x + 24, y + 18, (0, 0, 0)), rect(x + 7, y + 7, x + 22, y + 16, (120, 200, 255))),
    lambda x, y: (rect(x + 8, y + 10, x + 21, y + 17, (80, 80, 80)), rect(x + 10, y + 5, x + 19, y + 10, (255, 255, 255))),
    lambda x, y: (rect(x + 5, y + 10, x + 24, y + 18, (80, 80, 80)), rect(x + 8, y + 4, x + 21, y + 10, (255, 255, 255))),
    lambda x, y: (line(x + 9, y + 7, x + 20, y + 17, (200, 0, 0)), line(x + 20, y + 7, x + 9, y + 17, (200, 0, 0)),
                  line(x + 10, y + 7, x + 21, y + 17, (200, 0, 0)), line(x + 21, y + 7, x + 10, y + 17, (200, 0, 0))),
    lambda x, y: (rect(x + 12, y + 5, x + 17, y + 7, (0, 0, 160)), rect(x + 14, y + 10, x + 16, y + 19, (0, 0, 160))),
    lambda x, y: (line(x + 7, y + 12, x + 12, y + 17, (0, 140, 0)), line(x + 12, y + 17, x + 22, y + 6, (0, 140, 0)),
                  line(x + 7, y + 13, x + 12, y + 18, (0, 140, 0)), line(x + 12, y + 18, x + 22, y + 7, (0, 140, 0))),
]
for k in range(9):
    x, y = 29 + 33 * k, 2
    raised(x, y, x + 29, y + 24, BG)
    symbols[k](x, y)

# Move bar faces; the picture's grey (192, 192, 192) is transparent where it is drawn.
faces = [(48, (200, 200, 200), (0, 0, 0), False), (66, (180, 215, 255), (0, 0, 120), False),
         (84, (220, 220, 220), (160, 160, 160), False), (102, (170, 170, 170), (0, 0, 0), True)]
rect(44, 38, 122, 152, (192, 192, 192))
for i in range(6):
    y = 42 + 18 * i
    up = i < 3
    for x, face, ink, pressed in faces:
        raised(x, y, x + 16, y + 16, face, pressed)
        bars = 3 - i if up else i - 2  # 3, 2, 1 arrows up; 1, 2, 3 down
        for b in range(bars if bars in (2, 3) else 1):
            yy = y + 4 + 3 * b if up else y + 12 - 3 * b
            for d in range(4):
                line(x + 8 - d, yy + (d if up else -d), x + 8 + d, yy + (d if up else -d), ink)
        if i in (0, 5):
            line(x + 4, y + (3 if up else 13), x + 12, y + (3 if up else 13), ink)

# Row icons on white.
rect(129, 40, 150, 150, (255, 255, 255))
x = 131
# heading
rect(x + 2, 42 + 2, x + 13, 42 + 4, (0, 0, 160))
rect(x + 6, 42 + 2, x + 9, 42 + 13, (0, 0, 160))
# area display
for yy in range(12):
    for xx in range(14):
        c = [(0, 0, 255), (0, 200, 255), (0, 220, 0), (255, 220, 0), (255, 0, 0)][min(4, (xx + yy) // 6)]
        px[60 + 2 + yy][x + 1 + xx] = c
# line graphic
line(x + 1, 78 + 14, x + 14, 78 + 14, (0, 0, 0))
line(x + 1, 78 + 1, x + 1, 78 + 14, (0, 0, 0))
for xx in range(2, 15):
    line(x + xx - 1, 78 + 12 - int(8 * (xx * (14 - xx)) / 49), x + xx, 78 + 12 - int(8 * ((xx + 1) * (13 - xx)) / 49), (200, 0, 0))
# table
rect(x + 1, 96 + 2, x + 14, 96 + 13, (0, 0, 0))
rect(x + 2, 96 + 3, x + 13, 96 + 12, (250, 250, 230))
for yy in (6, 9):
    line(x + 2, 96 + yy, x + 13, 96 + yy, (0, 0, 0))
line(x + 6, 96 + 3, x + 6, 96 + 12, (0, 0, 0))
# printed: a green tick; not printed: a red cross
for d in range(2):
    line(x + 2, 114 + 8 + d, x + 6, 114 + 12 + d, (0, 150, 0))
    line(x + 6, 114 + 12 + d, x + 13, 114 + 3 + d, (0, 150, 0))
    line(x + 3 + d, 132 + 3, x + 12 + d, 132 + 12, (200, 0, 0))
    line(x + 12 + d, 132 + 3, x + 3 + d, 132 + 12, (200, 0, 0))


if __name__ == "__main__":
    write_bmp(sys.argv[1] if len(sys.argv) > 1 else "druliman.bmp", px)
