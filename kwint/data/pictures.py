#!/usr/bin/env python3
"""Draws the pictures of the input module's sheets into pictures/ (24-bit BMP, light grey
(192, 192, 192) is transparent):
- kwbuts.bmp (280 x 208): the faces of the main window's buttons, 28 x 26 each; the face of
  button code c at x = 28 ((c - 1) % 10), y = 26 ((c - 1) // 10). Each face is a drawing of
  its command (BUTTON_FACES, the faces of bmpdraw.py); the codes without a button stay grey.
- startbut.bmp (56 x 26): the quick-start button.
- finish.bmp (55 x 70): the picture of the exit dialog (a chequered flag).
- kwinfo0.bmp .. kwinfo4.bmp (64 x 64): the information box's picture per problem class
  (folded plate, wall, plate, plane frame, rotational shell).
- NAD/Nad-EC2-Button.bmp, ctrlpntb.bmp, dtlnchwb.bmp (28 x 26): the verification editor's
  extra buttons (national annexes, control points, detail points).
- Quickstart.bmp (960 x 236): the quick-start menu of the plate classes in four variants side
  by side (normal, disabled, highlighted, pressed, 240 pixels each); each button at its place.
- QuickstartF.bmp (656 x 440): the menu of the frame and shell classes: the title strip
  (247 x 20) at (0, 0) and the picture part (130 x 205) per highlighted item 0 .. 4 at x 1, 132,
  263, 394, 525, with the error item at y 23 and without it (grey) at y 234.
- qstartpic.bmp (300 x 158) and qstartbuts.bmp (344 x 549): the button sheet's picture and its
  bitmap buttons, one row band per button (at the rows the sheet names), four looks across
  (inactive, normal, lit, pressed; 86 pixels each).
- Warnung.bmp (288 x 345): the two buttons of "Und jetzt?" at rows 167 and 289, four looks across,
  and above them the warning triangle of the sheet "Warnung".
- m3d1buts.bmp (400 x 32): the actions button (30 x 32) as the load-case note shows it, at
  x 330 (plane frame and rotational shell) and x 365 (the other classes), each with the face of
  button code 8.
  The faces of the button strips below (toggle bar, palettes, quick start, warning, global
  options, the verification editor's extra buttons) are drawings of their commands too; an
  unusable look is its usable one greyed (bmpdraw.disabled), a lit or pressed one tinted.
- savefirstask.bmp (56 x 100), GlobUserText.bmp (105 x 37), sc7lsize.bmp (98 x 12: seven size
  marks 14 pixels apart, growing).
- ToggleBar.bmp (292 x 1245): the toggle bar's buttons, two looks across (unusable, usable;
  the usable look on a light yellow (creation) or light green field):
  the creation buttons 1 .. 9 (36 x 31) from row 0, the buttons 10 .. 36 (30 x 30) from row
  279, the back and more arrows (13 x 42) from row 1089, the reference pad's choice (12 x 12)
  at 1173 and the origin's (24 x 24) at 1197; the nine group headers at column 152 with the
  groups' names.
- KeyTab.bmp (559 x 268): the key caps with their labels at the places of the key table (19
  high), the modifier keys (45 x 19) at rows 160 (Strg), 180 (Alt), 200 (Umschalt), the sheet's
  small buttons (16 x 16, unusable and usable look) "Tastaturkürzel definieren", "Eintrag
  löschen", "neuen Eintrag hinzufügen" at rows 220, 236, 252, the keyboard picture at (202, 0) -
  (558, 189).
- visibility.bmp (222 x 30), ac3dbuts.bmp, cr3dbuts.bmp, cr3dbu2d.bmp (212 x 30): six button
  faces 36 pixels apart; visiprops.bmp (60 x 40).
- KORBIX.bmp (116 x 116): the soil-layer sheet's buttons (29 x 29) cancel, help and confirm at
  rows 29, 58 and 87, four looks across (inactive, normal, lit, pressed; 29 pixels each);
  betbodsch.bmp (714 x 45): the sheet's picture of a slab on soil layers above firm ground.
- lpicflae.bmp (420 x 348), lpicflae_sc.bmp (430 x 181), lpicflae_pl.bmp (325 x 134): the
  pictures of the area-load sheets of the folded-plate, wall and plate classes, transparent
  but for a sketch of the loaded area with its support points 1, 2, 3 where the sheet has no
  controls; lpicfg.bmp, lpicfs.bmp, lpicfw.bmp (81 x 81): the load types G (global), S (global
  per plan area) and W (perpendicular to the area).
- lpic8-1.bmp, lpic8-2.bmp, lpic8-3.bmp, lpic8-5.bmp .. lpic8-8.bmp (161 x 91) and their
  mirrored variants lpic8-1m.bmp ...: the wheel-load sheet's vehicles seen from above (SLW,
  LKW, axle, E-LM 3, LM U, G1 .. G6, LM 1: the wheels as black boxes, the reference as a red
  cross, the distance e to the first track in blue); slwgen.bmp (161 x 29): positions along a
  reference line; slw_mued.bmp (181 x 91): spans, supports and joints of the fatigue factor.
- XImportNote.bmp (229 x 97): the note of an imported load case in the view's corner (a light
  note sheet with a grey frame, a folded corner and a green arrow); XImportButs.bmp (122 x 273):
  the buttons of the sheet "Lastfall-Import", each with its inactive and active face side by
  side, at the rows 0 (new link), 84 (help), 126 (confirm), 168 (delete) of 42 pixels and 212
  (refresh) of 61 pixels. White is transparent in both.
- lpicreg.bmp (450 x 36): the nine register tabs of the table editor of load images, one picture
  (44 x 30 on a light face) every 50 pixels; lpic2.bmp (250 x 200): the folded plate's constant
  area loads (an inclined area, the global axes, the directions of G, S and W); lpic3.bmp
  (250 x 200): the temperature loads (t0 alike over the depth, the difference across it);
  #warning.RPC: the warning sign of the load-case question (slot 1 its fill).
- mv3dbuts.bmp, sz3dbuts.bmp (140 x 14) and rotabuts.bmp (42 x 14): the faces (16 x 14) of the
  modelling palettes' button rows "verschieben", "skalieren" (five buttons 31 pixels apart) and
  "Objekte drehen" (two buttons 26 pixels apart), grey (192, 192, 192) for the buttons' ground;
  rotate3d.bmp (180 x 214): the sketch of the sheet "3D-Rotation".
- lok-coor.bmp (120 x 130): the origin page of the sheet "lokales Koordinatensystem": the
  global origin above the plane, its projection line piercing the plane (red mark) and the
  local origin (blue) shifted from there by the differences along the plane's axes; white is
  transparent. raster.RPC (130 x 120): the grid page's sketch: the grid's points (slot 0), its
  reference point xc, yc (slot 2) and the spacings x and y as dimension lines (slot 1).
- UV3DGEN1.bmp, UV3DGEN1.RPC, Uv3dgen2.RPC .. Uv3dgen4.RPC: the sketches of the grid and
  rotational-structure generation (see generation_pictures).
- Export.bmp (342 x 205): the sheet "Exportieren": a generatrix of two segments turned into a
  faceted shell of 12 segments, "mit Lasten" right of the loads switch at (35, 103) and
  "Anzahl Segmente" left of the count at (202, 131); white is the ground.
- lloads_p.bmp, lloads_s1.bmp .. lloads_s3.bmp (90 x 110), lloads1.bmp .. lloads6.bmp
  (120 x 130): the line-load sheets' pictures (see line_load_pictures).
- pl_xyz.bmp, pl_rst.bmp, ploads_pxyz.bmp, ploads_prst.bmp (80 x 100), ploads_sxyz.bmp,
  ploads_srst.bmp (60 x 125), ploads.bmp (140 x 200): the point-load sheets' pictures (see
  point_load_pictures).
- stbloads.bmp (300 x 230): the picture of the sheet "Stabsonderlasten" (see
  beam_special_load_picture).
- pntlag_platte_buts.bmp, pntlag_scheibe_buts.bmp, uv3dlagr.bmp (240 x 110): the point-support
  sheets' pictures (see point_support_pictures).
- uv3dllag.bmp, uv3dllag2.bmp (150 x 66): the line support's directions on the general sheet
  "Linienlagereigenschaften" (see line_support_pictures).
- UV3DRST.RPC (170 x 186): the three turns of the node system "Knotenkoordinatensystem", one
  sketch beside each of its groups (see node_system_picture)."""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "talmurix", "data"))
from bmpdraw import (canvas, write_bmp, draw_face, draw_text, text_width, disabled, tinted,  # noqa: E402
                     outline, Pen)

GREY = (192, 192, 192)
BLACK, WHITE, RED, BLUE, GREEN = (0, 0, 0), (255, 255, 255), (210, 0, 0), (0, 64, 223), (0, 150, 0)
YELLOW, BROWN = (239, 200, 0), (150, 100, 40)
OUT = os.path.join(here, "pictures")

DIGITS = {
    "0": ["111", "101", "101", "101", "111"], "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"], "3": ["111", "001", "011", "001", "111"],
    "4": ["101", "101", "111", "001", "001"], "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"], "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"], "9": ["111", "101", "111", "001", "111"],
}


def figure(px, x, y, text, colour):
    for k, ch in enumerate(text):
        for r, row in enumerate(DIGITS[ch]):
            for c, bit in enumerate(row):
                if bit == "1":
                    px[y + r][x + 4 * k + c] = colour


BUTTON_FACES = {
    1: "settings", 2: "create", 3: "modify", 4: "mesh", 5: "supports", 6: "material", 7: "design",
    8: "actions", 9: "verifications", 10: "grid", 11: "zoom-in", 12: "zoom-back", 13: "zoom-fit",
    14: "load-table", 15: "area-loads", 16: "line-loads", 17: "point-loads", 18: "displacement",
    19: "wheel-loads", 20: "print-options", 21: "display", 22: "help", 23: "end", 24: "hinges",
    25: "clip-back", 26: "clip-front", 27: "turn-up", 28: "distance-more", 29: "turn-left",
    30: "turn-right", 31: "turn-down", 32: "distance-less", 33: "eye-numeric", 34: "view-save",
    35: "plane-new", 36: "plane-edit", 37: "line-springs", 38: "construction-axes",
    39: "position", 40: "opening", 41: "strengthening", 42: "position-group", 43: "load-area",
    44: "support-bank", 45: "member-chain", 46: "save", 47: "groups", 48: "loose-members",
    49: "check", 50: "clean", 51: "deselect-points", 52: "deselect-lines", 53: "deselect-areas",
    54: "deselect-all", 56: "find-load-case", 57: "control-points", 63: "plane-end",
    64: "deselect-loads", 65: "self-weight-temperature", 66: "plane-enter", 67: "render",
    68: "member-properties", 69: "imperfection", 70: "selection-list", 71: "visibility",
    72: "renumber", 73: "delete", 74: "undo",
}


def arrow(line, x0, y0, x1, y1, c):
    line(x0, y0, x1, y1, c)
    dx, dy = x1 - x0, y1 - y0
    n = max(abs(dx), abs(dy), 1)
    ux, uy = dx / n, dy / n
    for s in (1, -1):
        line(x1, y1, round(x1 - 4 * ux + 3 * s * uy), round(y1 - 4 * uy - 3 * s * ux), c)


# The face of a button code: a drawing of its command; the codes without a button of their own
# (the quick-start button has startbut.bmp) keep the transparent grey.
def face(px, code, x, y):
    if code in BUTTON_FACES:
        draw_face(px, x, y, 28, 26, BUTTON_FACES[code])


def strip():
    px, rect, line = canvas(280, 208, GREY)
    for code in range(1, 81):
        face(px, code, 28 * ((code - 1) % 10), 26 * ((code - 1) // 10))
    write_bmp(os.path.join(OUT, "kwbuts.bmp"), px)


def actions_buttons():
    px, rect, line = canvas(400, 32, GREY)
    for x in (330, 365):
        outline(line, x, 0, x + 29, 31, BLACK)
        face(px, 8, x + 1, 3)
    write_bmp(os.path.join(OUT, "m3d1buts.bmp"), px)


def start_button():
    px, rect, line = canvas(56, 26, GREY)
    rect(2, 3, 53, 22, GREEN)
    outline(line, 2, 3, 53, 22, BLACK)
    for k in range(8):  # a triangle pointing right: "run"
        line(8 + k, 6 + k, 8 + k, 19 - k, WHITE)
    rect(22, 10, 49, 15, WHITE)
    write_bmp(os.path.join(OUT, "startbut.bmp"), px)


def finish():
    px, rect, line = canvas(55, 70, GREY)
    rect(6, 4, 8, 66, BROWN)  # the pole
    for r in range(5):
        for c in range(8):
            rect(9 + 5 * c, 6 + 5 * r, 13 + 5 * c, 10 + 5 * r, BLACK if (r + c) % 2 else WHITE)
    write_bmp(os.path.join(OUT, "finish.bmp"), px)


def info(cls):
    px, rect, line = canvas(64, 64, GREY)
    if cls == 0:  # folded plate: two slanted plates
        for k in range(20):
            line(8 + k, 44 - k, 28 + k, 44 - k, BLUE)
            line(36 + k, 24 + k, 56, 24 + k, GREEN)
    elif cls == 1:  # wall: a standing plate with its load
        rect(20, 16, 44, 56, BLUE)
        for ax in (24, 32, 40):
            arrow(line, ax, 2, ax, 14, RED)
    elif cls == 2:  # plate: a slab on two supports
        rect(6, 28, 58, 34, BLUE)
        for sx in (10, 52):
            for k in range(6):
                line(sx - k, 36 + k, sx + k, 36 + k, BLACK)
    elif cls == 3:  # plane frame: two columns and a beam
        rect(10, 14, 13, 56, BLACK)
        rect(50, 14, 53, 56, BLACK)
        rect(10, 12, 53, 15, BLACK)
    else:  # rotational shell: a dome over its axis
        for k in range(24):
            w = int((24 * 24 - k * k) ** 0.5)
            line(32 - w, 52 - k, 32 + w, 52 - k, GREEN if k % 4 else BLUE)
        line(32, 4, 32, 60, RED)
    write_bmp(os.path.join(OUT, "kwinfo%d.bmp" % cls), px)


def extra(path, name):
    px, rect, line = canvas(28, 26, GREY)
    draw_face(px, 0, 0, 28, 26, name)
    write_bmp(os.path.join(OUT, path), px)


# The buttons of the quick-start menu of the plate classes: code and rectangle.
QUICK = [(1, 10, 52, 65, 91), (2, 17, 113, 66, 147), (3, 71, 113, 120, 147),
         (4, 125, 113, 173, 147), (5, 178, 113, 224, 147), (6, 13, 181, 68, 224),
         (7, 72, 181, 120, 224), (8, 124, 181, 175, 224), (9, 179, 181, 224, 224),
         (10, 217, 5, 233, 20)]
VARIANT = [(230, 230, 230), (200, 200, 200), (255, 245, 170), (150, 190, 240)]
# The quick-start programs by code: complete run, mesh, calculation, design, delete the working
# data, results on screen, print, plans, error list, cancel, balcony connectors.
QUICK_FACES = {1: "run-all", 2: "run-mesh", 3: "run-calculation", 4: "run-design",
               5: "delete-work", 6: "results", 7: "print", 8: "plans", 9: "error-list",
               10: "cancel", 11: "balcony-connectors"}


def look_face(px, rect, line, name, x0, y0, x1, y1, look):
    """A button face in one of its looks (0 normal, 1 disabled, 2 lit, 3 pressed): the drawing
    on the normal ground, the others derived from it."""
    rect(x0, y0, x1, y1, VARIANT[0])
    outline(line, x0, y0, x1, y1, BLACK)
    margin = 2 if min(x1 - x0, y1 - y0) < 30 else 4
    draw_face(px, x0 + margin, y0 + margin, x1 - x0 + 1 - 2 * margin, y1 - y0 + 1 - 2 * margin, name)
    if look == 1:
        disabled(px, x0, y0, x1, y1, {GREY})
    elif look in (2, 3):
        tinted(px, x0 + 1, y0 + 1, x1 - 1, y1 - 1, {GREY}, VARIANT[look], 0.3)
        if look == 3:
            line(x0 + 1, y0 + 1, x1 - 1, y0 + 1, (90, 90, 90))
            line(x0 + 1, y0 + 1, x0 + 1, y1 - 1, (90, 90, 90))


def quick_face(px, rect, line, code, x0, y0, x1, y1, variant):
    look_face(px, rect, line, QUICK_FACES[code], x0, y0, x1, y1, variant)


def quickstart():
    px, rect, line = canvas(960, 236, GREY)
    for v in range(4):
        ox = 240 * v
        rect(ox + 2, 2, ox + 237, 233, (245, 245, 235))
        outline(line, ox + 2, 2, ox + 237, 233, BLACK)
        for code, x0, y0, x1, y1 in QUICK:
            quick_face(px, rect, line, code, ox + x0, y0, ox + x1, y1, v)
    write_bmp(os.path.join(OUT, "Quickstart.bmp"), px)


def quickstart_frames():
    px, rect, line = canvas(656, 440, GREY)
    rect(0, 0, 246, 19, BLUE)
    tops, bottoms = (38, 82, 132, 182), (76, 122, 171, 216)
    for base, with_errors in ((23, True), (234, False)):
        for item in range(5):
            x0 = 1 + 131 * item
            rect(x0, base, x0 + 129, base + 204, (245, 245, 235))
            for n in range(4):
                colour = (150, 150, 150) if n == 3 and not with_errors else BLUE
                if item == n + 1:
                    colour = RED
                rect(x0 + 10, base + tops[n] - 23 + 4, x0 + 55, base + bottoms[n] - 23 - 4, colour)
    write_bmp(os.path.join(OUT, "QuickstartF.bmp"), px)


# The bands of qstartbuts.bmp (width, height, row) and the value of each band's button.
SHEET_VALUES = [1, 9, 2, 3, 4, 5, 6, 7, 8, 11, 10]
SHEET_BUTTONS = [(86, 65, 0), (54, 56, 66), (65, 41, 123), (65, 41, 165), (65, 41, 207),
                 (65, 41, 249), (72, 52, 291), (55, 62, 344), (62, 62, 407), (83, 55, 470),
                 (22, 23, 526)]


def bitmap_buttons(path, width, height, bands, names, extra=None):
    """Bands of bitmap buttons, four looks across: inactive, normal, lit, pressed; extra draws
    what else the picture holds."""
    px, rect, line = canvas(width, height, GREY)
    for (w, h, row), name in zip(bands, names):
        for look in range(4):
            look_face(px, rect, line, name, look * w, row, look * w + w - 1, row + h - 1,
                      (1, 0, 2, 3)[look])
    if extra:
        extra(rect, line)
    write_bmp(os.path.join(OUT, path), px)


WARNING_BUTTONS = [(72, 55, 167), (59, 55, 289)]


def warning_triangle(rect, line):
    """Warnung.bmp's top left, above the button bands: the warning triangle of the sheet
    "Warnung" (shown from the picture's corner, 118 x 160)."""
    cx, top, bottom = 59, 20, 130
    for y in range(top, bottom + 1):
        half = (y - top) * 54 // (bottom - top)
        line(cx - half, y, cx + half, y, BLACK)
        if y > top + 8 and y < bottom - 4:
            inner = max(0, half - 8)
            line(cx - inner, y, cx + inner, y, YELLOW)
    rect(cx - 5, top + 34, cx + 5, bottom - 34, BLACK)
    rect(cx - 5, bottom - 24, cx + 5, bottom - 14, BLACK)


def small_pictures():
    px, rect, line = canvas(300, 158, WHITE)
    outline(line, 0, 0, 299, 157, BLUE)
    line(10, 95, 290, 95, BLUE)
    write_bmp(os.path.join(OUT, "qstartpic.bmp"), px)
    px, rect, line = canvas(56, 100, GREY)  # a disk
    rect(6, 20, 50, 80, BLUE)
    rect(14, 24, 42, 44, WHITE)
    rect(18, 62, 38, 80, (200, 200, 200))
    write_bmp(os.path.join(OUT, "savefirstask.bmp"), px)
    px, rect, line = canvas(105, 37, GREY)  # two sheets of notes
    for x0 in (2, 59):
        rect(x0, 2, x0 + 44, 34, WHITE)
        outline(line, x0, 2, x0 + 44, 34, BLACK)
        for y in range(8, 32, 6):
            line(x0 + 5, y, x0 + 39, y, BLUE)
    write_bmp(os.path.join(OUT, "GlobUserText.bmp"), px)
    px, rect, line = canvas(98, 12, GREY)  # seven size marks
    for k in range(7):
        s = 2 + k
        cx = 14 * k + 6
        rect(cx - s // 2, 6 - s // 2, cx + (s - 1) // 2, 6 + (s - 1) // 2, BLACK)
    write_bmp(os.path.join(OUT, "sc7lsize.bmp"), px)


def field(rect, line, x0, y0, w, h, colour, number):
    rect(x0, y0, x0 + w - 1, y0 + h - 1, colour)
    outline(line, x0, y0, x0 + w - 1, y0 + h - 1, BLACK)


# The toggle bar's commands by number: creation 1 .. 9, move 10 .. 14, rotate 15, 16, scale
# 17 .. 21, mirror 22 .. 24, align 25 .. 34, lines 35, 36.
TOGGLE_FACES = [None, "points-numeric", "points-manual", "lines-manual", "polyline", "rectangle",
                "circle", "grid-orthogonal", "grid-rotational", "import-points-lines",
                "move-horizontal", "move-vertical", "move-free", "move-point-to-point",
                "move-numeric", "rotate-manual", "rotate-numeric", "scale-horizontal",
                "scale-vertical", "scale-diagonal", "scale-free", "scale-numeric",
                "mirror-horizontal", "mirror-vertical", "mirror-point", "align-left",
                "align-right", "align-hcentre", "align-hnumeric", "align-y-axis", "align-top",
                "align-bottom", "align-vcentre", "align-vnumeric", "align-x-axis",
                "intersect-lines", "perpendicular"]
TOGGLE_GROUPS = ["Erzeugen", "Duplizieren", "Bezugspunkt", "Verschieben", "Drehen", "Skalieren",
                 "Spiegeln", "Ausrichten", "Linien"]
CREATE_GROUND, MODIFY_GROUND = (255, 240, 175), (222, 240, 222)


def toggle_bar():
    px, rect, line = canvas(292, 1245, GREY)
    bands = [(n, 36, 31, 31 * (n - 1)) for n in range(1, 10)]
    bands += [(n, 30, 30, 279 + 30 * (n - 10)) for n in range(10, 37)]
    for n, w, h, row in bands:
        # The usable look at x w, the unusable one at 0 derived from it.
        field(rect, line, w + 2, row + 2, w - 4, h - 4, CREATE_GROUND if n <= 9 else MODIFY_GROUND, n)
        draw_face(px, w + 3, row + 3, w - 6, h - 6, TOGGLE_FACES[n], unit=24)
        for y in range(row, row + h):
            px[y][0:w] = px[y][w:2 * w]
        disabled(px, 0, row, w - 1, row + h - 1, {GREY})
    for k in range(2):  # back and more
        row = 1089 + 42 * k
        for look in range(2):
            x0 = look * 13
            field(rect, line, x0, row, 13, 42, (220, 220, 220), 0)
            arrow(line, x0 + (10 if k == 0 else 2), row + 21, x0 + (2 if k == 0 else 10), row + 21,
                  BLACK)
    for chosen in range(2):
        for look in range(2):
            field(rect, line, look * 12, 1173 + 12 * chosen, 12, 12,
                  RED if chosen else WHITE, 0)
            field(rect, line, look * 24, 1197 + 24 * chosen, 24, 24, (255, 200, 200) if chosen else WHITE, 0)
            draw_face(px, look * 24 + 1, 1197 + 24 * chosen + 1, 22, 22, "reference-origin")
            if look == 0:
                disabled(px, 0, 1197 + 24 * chosen, 23, 1197 + 24 * chosen + 23, {GREY})
    for g, (r0, r1, w) in enumerate([(1, 10, 60), (13, 54, 100), (57, 103, 140), (106, 125, 140),
                                     (128, 147, 75), (150, 169, 140), (172, 191, 90),
                                     (194, 213, 140), (216, 235, 60)]):
        rect(152, r0, 152 + w - 1, r1, (210, 210, 230))
        draw_text(px, 152 + (w - text_width(TOGGLE_GROUPS[g])) // 2, r0 + (r1 - r0 - 6) // 2,
                  TOGGLE_GROUPS[g], BLUE)
    write_bmp(os.path.join(OUT, "ToggleBar.bmp"), px)


# The key caps' labels in the order of the key table: F1 .. F12, 0 .. 9, A .. Z, the block of
# six, the four arrows, + # , . -, Esc, Enter, Backspace, space; "^" "v" "<" ">" stand for
# drawn arrows.
KEY_LABELS = (["F%d" % k for k in range(1, 13)] + [str(k) for k in range(10)]
              + [chr(65 + k) for k in range(26)]
              + ["Einfg", "Pos1", "Bild^", "Entf", "Ende", "Bildv", "<", "^", "v", ">",
                 "+", "#", ",", ".", "-", "Esc", "Enter", "<-", "Leer"])
SHORTCUT_FACES = ["define-shortcut", "delete-entry", "add-entry"]


def key_label(px, x, y, w, label, c):
    """The label centred on the key cap (x, y, w x 19): the 5 x 7 font, F10 .. F12 with figures
    of 3 x 5, arrows drawn."""
    arrow = label[-1] if label[-1] in "^v<>" and label != "<-" else None
    text = label[:-1] if arrow else label
    if label == "<-":
        text, arrow = "", "back"
    narrow = len(text) == 3 and text[0] == "F"
    tw = (5 + 1 + 4 * 2 - 1) if narrow else (text_width(text) if text else -1)
    aw = 7 if arrow else 0
    total = tw + (1 if text and arrow else 0) + aw
    x0 = x + (w - 1 - total) // 2
    if narrow:
        draw_text(px, x0, y + 6, "F", c)
        figure(px, x0 + 6, y + 8, text[1:], c)
    elif text:
        draw_text(px, x0, y + 6, text, c)
    if arrow:
        p = Pen(px, x0 + total - aw, y + 5, 7, 9, unit=7)
        if arrow == "back":
            p = Pen(px, x + 6, y + 5, w - 12, 9, unit=9)
            p.arrow(8, 4, 0, 4, c, size=3)
        else:
            d = {"^": (3, 8, 3, 0), "v": (3, 0, 3, 8), "<": (6, 4, 0, 4), ">": (0, 4, 6, 4)}[arrow]
            p.arrow(*d, c, size=3)


def key_table():
    px, rect, line = canvas(559, 268, (255, 251, 240))
    caps = [(16 * i, 0, 16) for i in range(12)] + [(16 * i, 20, 16) for i in range(10)]
    caps += [(16 * (i % 13), 40 + 20 * (i // 13), 16) for i in range(26)]
    caps += [(34 * i, 80, 34) for i in range(6)] + [(19 * i, 100, 19) for i in range(4)]
    caps += [(16 * i, 120, 16) for i in range(5)]
    caps += [(0, 140, 30), (30, 140, 40), (70, 140, 36), (106, 140, 60)]
    for (x, y, w), label in zip(caps, KEY_LABELS):
        field(rect, line, x, y, w - 1, 19, WHITE, 0)
        key_label(px, x, y, w, label, BLACK)
    for name, y in (("Strg", 160), ("Alt", 180), ("Umsch", 200)):
        field(rect, line, 0, y, 45, 19, (220, 220, 240), 0)
        key_label(px, 0, y, 46, name, BLUE)
    for name, y in zip(SHORTCUT_FACES, (220, 236, 252)):
        for look in range(2):
            field(rect, line, 16 * look, y, 16, 16, (235, 235, 235), 0)
            draw_face(px, 16 * look + 1, y + 1, 14, 14, name, unit=14)
        disabled(px, 0, y, 15, y + 15, set())
    field(rect, line, 202, 0, 357, 190, (230, 230, 230), 0)
    for r in range(5):
        for c in range(14):
            field(rect, line, 210 + 24 * c, 10 + 34 * r, 20, 28, WHITE, 0)
    write_bmp(os.path.join(OUT, "KeyTab.bmp"), px)


def button_row(path, width, names):
    """Six faces (28 x 26 at 36 k + 2, 2) on the transparent grey."""
    px, rect, line = canvas(width, 30, GREY)
    for k, name in enumerate(names):
        draw_face(px, 36 * k + 2, 2, 28, 26, name)
    write_bmp(os.path.join(OUT, path), px)


# The palettes' and the visibility sheet's buttons in their order on the sheet.
PALETTE_FACES = {
    "visibility.bmp": ["hide-unselected", "hide-selected", "invert-visibility", "show-all",
                       "visibility-back", "visibility-forward"],
    "ac3dbuts.bmp": ["move-free", "rotate-manual", "scale-free", "mirror-horizontal", "align-left",
                     "intersect-lines"],
    "cr3dbuts.bmp": ["points-numeric", "points-manual", "lines-manual", "grid-orthogonal",
                     "grid-rotational", "import-points-lines"],
    "cr3dbu2d.bmp": ["points-numeric", "points-manual", "lines-manual", "polyline", "rectangle",
                     "circle"],
}


def display_pictures():
    for path, names in PALETTE_FACES.items():
        button_row(path, 222 if path == "visibility.bmp" else 212, names)
    px, rect, line = canvas(60, 40, WHITE)
    outline(line, 0, 0, 59, 39, BLUE)
    for k in range(3):
        line(8, 10 + 10 * k, 50, 10 + 10 * k, (RED, GREEN, BLUE)[k])
    write_bmp(os.path.join(OUT, "visiprops.bmp"), px)


os.makedirs(os.path.join(OUT, "NAD"), exist_ok=True)
toggle_bar()
key_table()
display_pictures()
quickstart()
quickstart_frames()
bitmap_buttons("qstartbuts.bmp", 344, 549, SHEET_BUTTONS, [QUICK_FACES[v] for v in SHEET_VALUES])
bitmap_buttons("Warnung.bmp", 288, 345, WARNING_BUTTONS, ["run-anyway", "fix-errors"],
               warning_triangle)
small_pictures()
strip()
start_button()
actions_buttons()
finish()
for cls in range(5):
    info(cls)
extra(os.path.join("NAD", "Nad-EC2-Button.bmp"), "national-annex")
extra("ctrlpntb.bmp", "control-points")
extra("dtlnchwb.bmp", "detail-points")


# The global options' choices by code 1 .. 6: run properties, print-list settings, plot
# settings, the frame's system table, bridge options, user comments.
GLOBAL_FACES = ["run-properties", "print-list-settings", "plot-settings", "system-table", "bridge",
                "user-comments"]


def global_options_pictures():
    """globbuts.bmp (252 x 42): the icons of the choice sheet "globale Optionen", 42 x 42 each,
    the one of button code c at x = 42 (c - 1); grossklein24.bmp (96 x 81): the picture of the
    sheet "neues Bauteil" (a large and a small system); expl_but.bmp (40 x 18): the file search's
    folder, unusable and usable."""
    px, rect, line = canvas(252, 42, GREY)
    for k, name in enumerate(GLOBAL_FACES):
        x0 = 42 * k
        rect(x0 + 4, 4, x0 + 37, 37, WHITE)
        outline(line, x0 + 4, 4, x0 + 37, 37, BLACK)
        draw_face(px, x0 + 6, 6, 30, 30, name)
    write_bmp(os.path.join(OUT, "globbuts.bmp"), px)
    px, rect, line = canvas(96, 81, GREY)
    rect(4, 30, 60, 76, BLUE)
    outline(line, 4, 30, 60, 76, BLACK)
    rect(68, 60, 90, 76, YELLOW)
    outline(line, 68, 60, 90, 76, BLACK)
    write_bmp(os.path.join(OUT, "grossklein24.bmp"), px)
    # expl_but.bmp (40 x 18): the face of the file search of the CAD-export tab, a folder, in two
    # looks side by side: unusable (grey) and usable.
    px, rect, line = canvas(40, 18, GREY)
    for x0, fill, ink in ((0, (160, 160, 160), (110, 110, 110)), (20, YELLOW, BLACK)):
        rect(x0 + 2, 5, x0 + 17, 15, fill)
        rect(x0 + 2, 3, x0 + 8, 5, fill)
        outline(line, x0 + 2, 5, x0 + 17, 15, ink)
        line(x0 + 2, 3, x0 + 8, 3, ink)
        line(x0 + 2, 3, x0 + 2, 5, ink)
        line(x0 + 8, 3, x0 + 9, 5, ink)
    write_bmp(os.path.join(OUT, "expl_but.bmp"), px)


global_options_pictures()


KORBIX_FACES = ["cancel", "help", "ok"]


def soil_pictures():
    """KORBIX.bmp: cancel, help and confirm (29 x 29 from row 29) in the looks inactive (the
    normal one greyed), normal, lit and pressed."""
    px, rect, line = canvas(116, 116, GREY)
    for look, colour in ((1, BLACK), (2, BLUE), (3, BLUE)):
        x0 = 29 * look
        for k, name in enumerate(KORBIX_FACES):
            y0 = 29 * (k + 1)
            rect(x0 + 1, y0 + 1, x0 + 27, y0 + 27, WHITE if look != 3 else (220, 220, 220))
            outline(line, x0 + 1, y0 + 1, x0 + 27, y0 + 27, colour)
            draw_face(px, x0 + 3, y0 + 3, 23, 23, name, unit=24)
    for y in range(29, 116):
        px[y][0:29] = px[y][29:58]
    disabled(px, 0, 29, 28, 115, {GREY})
    write_bmp(os.path.join(OUT, "KORBIX.bmp"), px)
    px, rect, line = canvas(714, 45, (240, 240, 240))
    rect(60, 2, 650, 8, (160, 160, 160))  # the slab
    outline(line, 60, 2, 650, 8, BLACK)
    for k, (top, colour) in enumerate(((10, (230, 200, 120)), (20, (200, 160, 90)), (30, BROWN))):
        rect(20, top, 693, top + 9, colour)
        line(20, top + 9, 693, top + 9, BLACK)
        figure(px, 4, top + 2, str(k + 1), BLACK)
    for x in range(20, 694, 12):  # firm ground
        line(x, 44, x + 6, 40, BLACK)
    write_bmp(os.path.join(OUT, "betbodsch.bmp"), px)


soil_pictures()


def check_pictures():
    """checkpic.bmp (64 x 64): the picture of the data-state check (a magnifier over a sheet);
    check_ok.bmp and check_ff.bmp (64 x 64): its verdict, a green tick on white or a red cross
    on white; clean.bmp (64 x 64): the picture of the data clean-up (a broom)."""
    px, rect, line = canvas(64, 64, GREY)
    rect(8, 6, 44, 58, WHITE)
    outline(line, 8, 6, 44, 58, BLACK)
    for r in range(5):
        line(14, 14 + 8 * r, 38, 14 + 8 * r, BLUE)
    for a in range(0, 360, 6):
        import math
        x, y = 40 + 11 * math.cos(math.radians(a)), 36 + 11 * math.sin(math.radians(a))
        rect(round(x) - 1, round(y) - 1, round(x), round(y), BLACK)
    for k in range(3):
        line(48 + k, 44, 60 + k, 58, BROWN)
    write_bmp(os.path.join(OUT, "checkpic.bmp"), px)
    for name, colour, marks in (("check_ok.bmp", GREEN, ((12, 34, 26, 50), (26, 50, 52, 14))),
                                ("check_ff.bmp", RED, ((14, 14, 50, 50), (50, 14, 14, 50)))):
        px, rect, line = canvas(64, 64, GREY)
        rect(4, 4, 59, 59, WHITE)
        outline(line, 4, 4, 59, 59, BLACK)
        for x0, y0, x1, y1 in marks:
            for d in range(-2, 3):
                line(x0 + d, y0, x1 + d, y1, colour)
        write_bmp(os.path.join(OUT, name), px)
    px, rect, line = canvas(64, 64, GREY)
    for k in range(3):
        line(44 + k, 4, 28 + k, 40, BROWN)
    rect(14, 40, 40, 46, BLACK)
    for k in range(9):
        line(15 + 3 * k, 47, 10 + 4 * k, 60, YELLOW)
    write_bmp(os.path.join(OUT, "clean.bmp"), px)


check_pictures()


def displacement_pictures():
    """The pictures of the support-displacement sheets: vl_rst.bmp (279 x 106) the folded plate's
    node with its axes r, s, t (red, green, blue) and the displaced support drawn dashed beside
    the support; vl_rst_platte.bmp, vl_rst_scheibe.bmp and vload_edit.bmp (194 x 154) the
    plate's settling support with the two rotations, the wall's support displaced in its plane
    and turned, the frame node displaced in X and Z and turned about Y."""
    def support(rect, line, x, y, c):
        for k in range(12):
            line(x - k, y + k, x + k, y + k, c)
        line(x - 16, y + 13, x + 16, y + 13, BLACK)
        for k in range(-16, 17, 5):
            line(x + k, y + 14, x + k - 4, y + 19, BLACK)

    def dashed(line, x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for k in range(0, n, 6):
            a, b = k / n, min(k + 3, n) / n
            line(round(x0 + a * (x1 - x0)), round(y0 + a * (y1 - y0)),
                 round(x0 + b * (x1 - x0)), round(y0 + b * (y1 - y0)), c)

    def turn(line, x, y, c):  # a quarter circle with its arrow head
        import math
        pts = [(x + round(14 * math.cos(math.radians(a))), y - round(14 * math.sin(math.radians(a))))
               for a in range(20, 161, 10)]
        for (a, b), (e, f) in zip(pts, pts[1:]):
            line(a, b, e, f, c)
        ex, ey = pts[-1]
        line(ex, ey, ex + 4, ey - 3, c)
        line(ex, ey, ex + 5, ey + 2, c)

    px, rect, line = canvas(279, 106, GREY)
    support(rect, line, 70, 50, BLACK)
    arrow(line, 70, 50, 120, 50, RED)
    arrow(line, 70, 50, 40, 80, GREEN)
    arrow(line, 70, 50, 70, 8, BLUE)
    for x0, y0, x1, y1 in ((200, 36, 188, 48), (200, 36, 212, 48), (188, 48, 212, 48)):
        dashed(line, x0, y0, x1, y1, RED)
    support(rect, line, 180, 50, BLACK)
    arrow(line, 180, 50, 198, 38, RED)
    turn(line, 240, 50, BLUE)
    write_bmp(os.path.join(OUT, "vl_rst.bmp"), px)
    for name, shift, turned in (("vl_rst_platte.bmp", (0, 18), True),
                                ("vl_rst_scheibe.bmp", (22, 0), True),
                                ("vload_edit.bmp", (18, 14), True)):
        px, rect, line = canvas(194, 154, GREY)
        rect(10, 40, 183, 47, BROWN)
        support(rect, line, 70, 48, BLACK)
        dx, dy = shift
        for x0, y0, x1, y1 in ((70, 48, 58, 60), (70, 48, 82, 60), (58, 60, 82, 60)):
            dashed(line, x0 + dx, y0 + dy + 20, x1 + dx, y1 + dy + 20, RED)
        if dx:
            arrow(line, 70, 118, 70 + dx + 12, 118, RED)
        if dy:
            arrow(line, 130, 60, 130, 60 + dy + 20, RED)
        if turned:
            turn(line, 150, 120, BLUE)
        write_bmp(os.path.join(OUT, name), px)


displacement_pictures()

def area_load_pictures():
    """The area-load sheets' pictures (see the head of this file)."""
    def sketch(px, rect, line, x0, y0, w, h, arrows):
        # A slab seen from aside, its points 1, 2, 3 marked, and the load's arrows above it.
        a, b, c, d = (x0, y0 + h), (x0 + w * 2 // 3, y0 + h), (x0 + w, y0 + h * 2 // 3), \
            (x0 + w // 3, y0 + h * 2 // 3)
        for p, q in ((a, b), (b, c), (c, d), (d, a)):
            line(p[0], p[1], q[0], q[1], BLACK)
        for n, p in enumerate((a, b, c)):
            rect(p[0] - 1, p[1] - 1, p[0] + 1, p[1] + 1, RED)
            figure(px, p[0] + 3, p[1] - 7, str(n + 1), RED)
        for k in range(arrows):
            x = x0 + w // 6 + k * (w * 2 // 3) // max(arrows - 1, 1)
            top, tip = y0, y0 + h * 2 // 3 - 3
            line(x, top, x, tip, BLUE)
            line(x - 2, tip - 3, x, tip, BLUE)
            line(x + 2, tip - 3, x, tip, BLUE)

    for name, w, h, x0, y0, sw, sh in (("lpicflae.bmp", 420, 348, 345, 192, 60, 60),
                                       ("lpicflae_sc.bmp", 430, 181, 200, 3, 80, 34),
                                       ("lpicflae_pl.bmp", 325, 134, 235, 0, 80, 32)):
        px, rect, line = canvas(w, h, GREY)
        sketch(px, rect, line, x0, y0, sw, sh, 4)
        write_bmp(os.path.join(OUT, name), px)
    for name, kind in (("lpicfg.bmp", "G"), ("lpicfs.bmp", "S"), ("lpicfw.bmp", "W")):
        px, rect, line = canvas(81, 81, WHITE)
        outline(line, 0, 0, 80, 80, BLACK)
        line(8, 64, 72, 40, BLACK)  # the inclined area
        for k in range(4):
            x = 16 + 16 * k
            y = round(64 - 24 * (x - 8) / 64)
            if kind == "W":
                arrow(line, x - 8, y - 22, x, y - 2, BLUE)
            else:
                arrow(line, x, y - 24, x, y - 2, BLUE if kind == "G" else GREEN)
        figure(px, 6, 6, {"G": "1", "S": "2", "W": "3"}[kind], BLACK)
        write_bmp(os.path.join(OUT, name), px)


area_load_pictures()


def wheel_pictures():
    """The wheel-load sheet's pictures (see the head of this file)."""
    # Wheel boxes (x, y) of each vehicle in a 161 x 91 picture, the reference at (20, 80).
    vehicles = {
        "lpic8-1": [(40, 20), (40, 50), (80, 20), (80, 50), (120, 20), (120, 50)],
        "lpic8-2": [(50, 25), (50, 55), (110, 25), (110, 55)],
        "lpic8-3": [(80, 25), (80, 55)],
        "lpic8-5": [(60, 25), (60, 55), (100, 25), (100, 55)],
        "lpic8-6": [(45, 30), (45, 55), (115, 30), (115, 55)],
        "lpic8-7": [(60, 30), (100, 30)],
        "lpic8-8": [(40, 15), (40, 35), (80, 15), (80, 35), (120, 15), (120, 35), (40, 55),
                    (80, 55), (120, 55)],
    }
    for name, wheels in vehicles.items():
        for mirrored in (False, True):
            px, rect, line = canvas(161, 91, GREY)
            for x, y in wheels:
                y = 90 - y if mirrored else y
                rect(x - 5, y - 3, x + 5, y + 3, BLACK)
            ry = 10 if mirrored else 80
            line(14, ry, 26, ry, RED)
            line(20, ry - 6, 20, ry + 6, RED)
            arrow(line, 20, ry, 20, (90 - wheels[0][1]) if mirrored else wheels[0][1], BLUE)
            write_bmp(os.path.join(OUT, name + ("m" if mirrored else "") + ".bmp"), px)
    px, rect, line = canvas(161, 29, GREY)
    line(4, 22, 156, 22, BLACK)
    for k in range(5):
        x = 10 + 35 * k
        line(x - 3, 19, x + 3, 25, RED)
        line(x - 3, 25, x + 3, 19, RED)
        if k < 4:
            arrow(line, x, 10, x + 35, 10, BLUE)
    write_bmp(os.path.join(OUT, "slwgen.bmp"), px)
    px, rect, line = canvas(181, 91, GREY)
    line(10, 50, 170, 50, BLACK)
    for x in (30, 90, 150):
        line(x, 50, x - 6, 62, BLACK)
        line(x, 50, x + 6, 62, BLACK)
        line(x - 6, 62, x + 6, 62, BLACK)
    for x in (15, 165):
        rect(x - 1, 40, x + 1, 60, RED)
    arrow(line, 30, 30, 90, 30, BLUE)
    arrow(line, 90, 30, 150, 30, BLUE)
    write_bmp(os.path.join(OUT, "slw_mued.bmp"), px)


wheel_pictures()


def bridge_buttons():
    """Button300.bmp and Button300i.bmp (300 x 19): the face of the bitmap buttons of the bridge
    options' pages, usable and unusable: a light face with a raised frame."""
    for name, face, light, dark in (("Button300.bmp", (232, 236, 232), WHITE, (176, 176, 176)),
                                    ("Button300i.bmp", (226, 226, 226), (240, 240, 240), (206, 206, 206))):
        px, rect, line = canvas(300, 19, face)
        line(0, 0, 299, 0, light)
        line(0, 0, 0, 18, light)
        line(0, 18, 299, 18, dark)
        line(299, 0, 299, 18, dark)
        write_bmp(os.path.join(OUT, name), px)


bridge_buttons()


def import_pictures():
    """The pictures of the load-case import (see the head of this file)."""
    import math
    w, h = 229, 97
    note = [[WHITE] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            if x + y < 6:
                continue
            c = (250, 246, 214)
            if x < 2 or y < 2 or x > w - 3 or y > h - 3:
                c = (90, 90, 90)
            elif x > w - 20 and y < 18 and x - (w - 20) > y:
                c = WHITE if x - (w - 20) > y + 1 else (90, 90, 90)
            elif 14 <= y <= 16 and 10 <= x <= 60:
                c = (105, 151, 36)
            elif 10 <= x <= 20 and abs(y - 15) <= (x - 10) // 2:
                c = (105, 151, 36)
            note[y][x] = c
    write_bmp(os.path.join(OUT, "XImportNote.bmp"), note)

    def face(x, y, size, kind, active):
        if x < 1 or y < 1 or x > size - 2 or y > size - 2:
            return WHITE
        c = (105, 151, 36) if active else (150, 150, 150)
        cx = cy = size / 2
        if kind == "new" and (abs(x - cx) < 3 and abs(y - cy) < 12 or abs(y - cy) < 3 and abs(x - cx) < 12):
            return c
        if kind == "help":
            d = math.hypot(x - cx, y - cy - 3)
            if (7 < d < 11 and y < cy + 3) or (abs(x - cx) < 2 and (cy + 3 <= y < cy + 9 or cy + 12 <= y < cy + 15)):
                return c
        if kind == "ok":
            if abs((y - cy) - (x - cx)) < 3 and cx - 12 < x < cx - 1 and y > cy - 12:
                return c
            if abs((y - cy) + (x - cx)) < 3 and cx - 2 <= x < cx + 13:
                return c
        if kind == "del" and (abs((x - cx) - (y - cy)) < 3 or abs((x - cx) + (y - cy)) < 3) \
                and abs(x - cx) < 12 and abs(y - cy) < 12:
            return (200, 0, 0) if active else c
        if kind == "ref":
            d = math.hypot(x - cx, y - cy)
            if 14 < d < 19 and not (x > cx and y < cy - 4 and x - cx < 8):
                return c
            if cx < x < cx + 10 and cy - 22 < y < cy - 12 and (x - cx) + (cy - 12 - y) < 12:
                return c
        return (236, 236, 228)

    rows = {0: ("new", 42), 84: ("help", 42), 126: ("ok", 42), 168: ("del", 42), 212: ("ref", 61)}
    buttons = [[WHITE] * 122 for _ in range(273)]
    for top, (kind, size) in rows.items():
        for y in range(top, top + size):
            for look in (0, 1):
                for x in range(look * size, look * size + size):
                    buttons[y][x] = face(x - look * size, y - top, size, kind, look)
    write_bmp(os.path.join(OUT, "XImportButs.bmp"), buttons)


import_pictures()


def load_table_pictures():
    """The table editor of load images (see the head of this file)."""
    face = (224, 224, 224)
    px, rect, line = canvas(450, 36, (255, 0, 255))
    for k in range(9):
        x0 = 50 * k
        rect(x0 + 3, 0, x0 + 46, 29, face)
        slab = lambda: rect(x0 + 8, 22, x0 + 41, 25, BROWN)  # noqa: E731
        if k == 0:  # self weight: a block with its weight
            rect(x0 + 14, 12, x0 + 35, 25, BROWN)
            arrow(line, x0 + 24, 2, x0 + 24, 10, RED)
        elif k in (1, 2, 3):  # area loads: arrows onto a slab, equal or growing; temperature
            slab()
            for j in range(4):
                ax = x0 + 11 + 9 * j
                if k == 1:
                    arrow(line, ax, 5, ax, 19, BLUE)
                elif k == 2:
                    arrow(line, ax, 17 - 4 * j, ax, 19, BLUE)
            if k == 3:
                rect(x0 + 22, 3, x0 + 26, 18, RED)
                rect(x0 + 20, 15, x0 + 28, 20, RED)
        elif k in (4, 5):  # line loads along a line
            line(x0 + 7, 24, x0 + 42, 24, BLACK)
            line(x0 + 7, 25, x0 + 42, 25, BLACK)
            for j in range(4):
                ax = x0 + 10 + 10 * j
                arrow(line, ax, 6 if k == 4 else 18 - 4 * j, ax, 22, GREEN)
        elif k == 6:  # a point load
            rect(x0 + 23, 22, x0 + 26, 25, BLACK)
            arrow(line, x0 + 24, 2, x0 + 24, 20, RED)
        elif k == 7:  # a support moved
            line(x0 + 17, 26, x0 + 31, 26, BLACK)
            line(x0 + 17, 26, x0 + 24, 16, BLACK)
            line(x0 + 31, 26, x0 + 24, 16, BLACK)
            arrow(line, x0 + 24, 3, x0 + 24, 14, BLUE)
        else:  # beam special loads: a double-T section
            rect(x0 + 13, 5, x0 + 36, 8, BLACK)
            rect(x0 + 23, 8, x0 + 26, 22, BLACK)
            rect(x0 + 13, 22, x0 + 36, 25, BLACK)
    write_bmp(os.path.join(OUT, "lpicreg.bmp"), px)
    # lpic2: an inclined area with the global axes and the three load types' directions.
    px, rect, line = canvas(250, 200, GREY)
    for p, q in (((40, 150), (170, 150)), ((170, 150), (220, 90)), ((220, 90), (90, 90)), ((90, 90), (40, 150))):
        line(p[0], p[1], q[0], q[1], BLACK)
    arrow(line, 20, 190, 70, 190, BLACK)   # X
    arrow(line, 20, 190, 45, 165, BLACK)   # Y
    arrow(line, 20, 190, 20, 195, BLACK)   # Z downwards
    for k, c in enumerate((BLUE, GREEN)):
        x = 90 + 40 * k
        arrow(line, x, 20, x, 110, c)
    arrow(line, 190, 50, 165, 110, RED)     # W: normal to the area
    for n, x in enumerate((92, 132, 170)):
        figure(px, x, 10, str(n + 1), BLACK)
    write_bmp(os.path.join(OUT, "lpic2.bmp"), px)
    # lpic3: a slab's section with the uniform temperature and the difference across it.
    px, rect, line = canvas(250, 200, GREY)
    rect(20, 90, 230, 110, BROWN)
    for x in range(30, 120, 12):
        arrow(line, x, 60, x, 88, RED)       # t0 alike over the depth
    for j, x in enumerate(range(140, 230, 12)):
        arrow(line, x, 70 + 2 * j, x, 88, RED)
        arrow(line, x, 130 - 2 * j, x, 112, BLUE)
    write_bmp(os.path.join(OUT, "lpic3.bmp"), px)
    # The load-case question's warning sign.
    with open(os.path.join(OUT, "#warning.RPC"), "w") as f:
        f.write("RPC 1\n# A warning sign: a yellow triangle with an exclamation mark\nSIZE 40 36\n"
                "COLOR 1\nPOLY 3 20 1 39 35 1 35\nCOLOR 0\nLINE 20 1 39 35\nLINE 39 35 1 35\n"
                "LINE 1 35 20 1\nRECT 19 10 21 25\nRECT 19 29 21 31\nEND\n")


load_table_pictures()


def material_buttons():
    """gtoamatr.bmp and gtoamatr2.bmp (40 x 30): the material button of the design-option sheets
    of positions and members: a green arrow onto a concrete block (a slab, a beam section)."""
    for name, beam in (("gtoamatr.bmp", False), ("gtoamatr2.bmp", True)):
        px, rect, line = canvas(40, 30, GREY)
        concrete = (168, 168, 160)
        if beam:
            rect(20, 6, 37, 10, concrete)   # flange
            rect(25, 10, 32, 25, concrete)  # web
            outline(line, 20, 6, 37, 10, BLACK)
            outline(line, 25, 10, 32, 25, BLACK)
        else:
            rect(20, 10, 37, 20, concrete)
            outline(line, 20, 10, 37, 20, BLACK)
        for x, y in ((23, 13), (29, 16), (34, 12)) if not beam else ((27, 14), (30, 20), (23, 8)):
            px[y][x] = BLACK
        for k in range(3):
            line(3, 14 + k, 13, 14 + k, GREEN)
        for k in range(5):
            line(13 + k, 11 + k, 13 + k, 19 - k, GREEN)
        write_bmp(os.path.join(OUT, name), px)


material_buttons()


def control_point_buttons():
    """CtrlPntButs.bmp (54 x 21): the button "Druckoptionen" of the control-point sheets, its
    inactive and active face side by side (27 x 21 each) on the face colour (228, 228, 228),
    which is transparent: a printer with a sheet of paper, grey when inactive."""
    face = (228, 228, 228)
    px, rect, line = canvas(54, 21, face)
    for look, colour in enumerate(((150, 150, 150), BLACK)):
        x0 = 27 * look
        outline(line, x0 + 1, 1, x0 + 25, 19, colour)
        rect(x0 + 9, 4, x0 + 17, 9, WHITE)       # the paper
        outline(line, x0 + 9, 4, x0 + 17, 9, colour)
        rect(x0 + 6, 9, x0 + 20, 15, (200, 200, 200) if look == 0 else (120, 120, 120))
        outline(line, x0 + 6, 9, x0 + 20, 15, colour)
        line(x0 + 9, 12, x0 + 17, 12, colour)    # the paper slot
    write_bmp(os.path.join(OUT, "CtrlPntButs.bmp"), px)


control_point_buttons()


def beam_pictures():
    """The beam material sheet: gtoabeme.bmp (63 x 22) the button to the design-property sheet
    (a green arrow onto a beam section); al3d_uz1.bmp .. al3d_uz4.bmp (181 x 161) the folded
    plate's kinds Unterzug, Ueberzug, Kreis(ring), Rechteck; plaba_pl.bmp, plab2_pl.bmp,
    rect_pl.bmp, circ_pl.bmp (327 x 200) the kinds of the wall and plate classes with room for
    the dimension fields (flange width at (123, 8), t at (13, 38), h at (13, 98), b at (143, 168));
    gelenke.bmp (302 x 276) a beam with the six hinge places; al3d_lm1.bmp .. al3d_lm5.bmp
    (101 x 101) the beam's direction (inclined, rising, falling) and its shift (on, off);
    uzugex.bmp (101 x 66) the linked beam's eccentricity e. The sections are concrete grey
    (168, 168, 160)."""
    import math
    concrete = (168, 168, 160)
    px, rect, line = canvas(63, 22, GREY)
    rect(36, 3, 58, 6, concrete)
    rect(44, 6, 50, 19, concrete)
    outline(line, 36, 3, 58, 6, BLACK)
    outline(line, 44, 6, 50, 19, BLACK)
    for k in range(3):
        line(4, 10 + k, 22, 10 + k, GREEN)
    for k in range(6):
        line(22 + k, 6 + k, 22 + k, 16 - k, GREEN)
    write_bmp(os.path.join(OUT, "gtoabeme.bmp"), px)

    def t_section(px, rect, line, x0, y0, w, up):
        flange = (x0, y0, x0 + w, y0 + 14)
        web = (x0 + w // 2 - 20, y0 + 14, x0 + w // 2 + 20, y0 + 80)
        if up:
            flange = (x0, y0 + 66, x0 + w, y0 + 80)
            web = (x0 + w // 2 - 20, y0, x0 + w // 2 + 20, y0 + 66)
        for r in (flange, web):
            rect(*r, concrete)
            outline(line, *r, BLACK)

    def ring(rect, line, cx, cy, ro, ri):
        for y in range(cy - ro, cy + ro + 1):
            for x in range(cx - ro, cx + ro + 1):
                d = math.hypot(x - cx, y - cy)
                if ri <= d <= ro:
                    rect(x, y, x, y, concrete if d < ro - 1 else BLACK)

    for name, kind in (("al3d_uz1.bmp", 1), ("al3d_uz2.bmp", 2), ("al3d_uz3.bmp", 4),
                       ("al3d_uz4.bmp", 3)):
        px, rect, line = canvas(181, 161, GREY)
        if kind in (1, 2):
            t_section(px, rect, line, 20, 40, 140, kind == 2)
        elif kind == 3:
            rect(65, 30, 115, 130, concrete)
            outline(line, 65, 30, 115, 130, BLACK)
        else:
            ring(rect, line, 90, 80, 50, 22)
        write_bmp(os.path.join(OUT, name), px)
    for name, kind in (("plaba_pl.bmp", 1), ("plab2_pl.bmp", 2), ("rect_pl.bmp", 3),
                       ("circ_pl.bmp", 4)):
        px, rect, line = canvas(327, 200, GREY)
        if kind in (1, 2):
            top = 40 if kind == 1 else 150
            rect(90, top, 260, top + 14, concrete)
            outline(line, 90, top, 260, top + 14, BLACK)
            web = (150, top + 14, 200, 160) if kind == 1 else (150, 40, 200, top)
            rect(*web, concrete)
            outline(line, *web, BLACK)
            arrow(line, 90, 30, 260, 30, BLUE)
        elif kind == 3:
            rect(150, 40, 220, 160, concrete)
            outline(line, 150, 40, 220, 160, BLACK)
        else:
            ring(rect, line, 190, 100, 60, 25)
        write_bmp(os.path.join(OUT, name), px)
    px, rect, line = canvas(302, 276, GREY)
    rect(20, 20, 280, 36, concrete)
    outline(line, 20, 20, 280, 36, BLACK)
    for x, y in ((67, 88), (231, 87), (88, 171), (250, 172), (82, 251), (245, 249)):
        outline(line, x - 14, y - 14, x + 14, y + 14, BLUE)
    write_bmp(os.path.join(OUT, "gelenke.bmp"), px)
    for name, d in (("al3d_lm1.bmp", (70, -30)), ("al3d_lm2.bmp", (0, -70)),
                    ("al3d_lm3.bmp", (0, 70)), ("al3d_lm4.bmp", None), ("al3d_lm5.bmp", None)):
        px, rect, line = canvas(101, 101, GREY)
        if d:
            arrow(line, 50 - d[0] // 2, 50 - d[1] // 2, 50 + d[0] // 2, 50 + d[1] // 2, BLACK)
        else:
            rect(20, 45, 80, 55, concrete)
            outline(line, 20, 45, 80, 55, BLACK)
            if name == "al3d_lm4.bmp":
                arrow(line, 50, 50, 50, 20, RED)
                outline(line, 20, 15, 80, 25, RED)
        write_bmp(os.path.join(OUT, name), px)
    px, rect, line = canvas(101, 66, GREY)
    t_section(px, rect, line, 10, 4, 80, False)
    arrow(line, 95, 10, 95, 50, RED)
    write_bmp(os.path.join(OUT, "uzugex.bmp"), px)


beam_pictures()


def timber_pictures():
    """The timber sheet: kerbex.bmp (161 x 103, white transparent) a notched beam end with its depth e; Kerben.bmp
    and Brand.bmp (158 x 420) the picture choices, five frames of 79 x 84 below each other, the
    usable look left and the unusable (grey) right, white transparent: Kerben the notch kinds
    (none, bottom at the start side, top, bottom inside, top inside), Brand the fire exposures
    (sides of a rectangle heated, drawn red)."""
    wood = (205, 160, 90)
    px, rect, line = canvas(161, 103, WHITE)
    rect(10, 30, 150, 70, wood)
    rect(10, 55, 50, 70, WHITE)
    outline(line, 10, 30, 150, 70, BLACK)
    arrow(line, 30, 80, 30, 71, RED)
    arrow(line, 30, 45, 30, 54, RED)
    write_bmp(os.path.join(OUT, "kerbex.bmp"), px)
    for name in ("Kerben.bmp", "Brand.bmp"):
        px, rect, line = canvas(158, 420, WHITE)
        for look in (0, 1):
            for frame in range(5):
                x0, y0 = 79 * look, 84 * frame
                colour = wood if look == 0 else (200, 200, 200)
                ink = BLACK if look == 0 else (150, 150, 150)
                fire = RED if look == 0 else (170, 170, 170)
                rect(x0 + 15, y0 + 22, x0 + 63, y0 + 62, colour)
                outline(line, x0 + 15, y0 + 22, x0 + 63, y0 + 62, ink)
                if name == "Kerben.bmp" and frame:
                    top = frame in (2, 4)
                    nx = x0 + 15 if frame <= 2 else x0 + 33
                    ny = y0 + 22 if top else y0 + 50
                    rect(nx, ny, nx + 14, ny + 12, WHITE)
                elif name == "Brand.bmp":
                    sides = [(0, 1, 2, 3), (1, 2, 3), (0, 1, 2), (1, 3), (1,)][frame]
                    for s in sides:
                        if s == 0:
                            rect(x0 + 15, y0 + 16, x0 + 63, y0 + 19, fire)
                        elif s == 1:
                            rect(x0 + 15, y0 + 65, x0 + 63, y0 + 68, fire)
                        elif s == 2:
                            rect(x0 + 9, y0 + 22, x0 + 12, y0 + 62, fire)
                        else:
                            rect(x0 + 66, y0 + 22, x0 + 69, y0 + 62, fire)
        write_bmp(os.path.join(OUT, name), px)


timber_pictures()


def frame_member_pictures():
    """ausmitten.bmp (240 x 120, light grey transparent): the eccentricities of a frame beam, a
    beam between its two nodes (black dots) with the designed part between the eccentricities
    drawn blue, and the two distances from the nodes in red below it: the start's on the left,
    the end's on the right."""
    px, rect, line = canvas(240, 120, GREY)
    rect(20, 48, 220, 52, BLACK)
    rect(60, 45, 190, 55, BLUE)
    for cx in (20, 220):
        for y in range(-5, 6):
            for x in range(-5, 6):
                if x * x + y * y <= 25:
                    px[50 + y][cx + x] = BLACK
    for x in (20, 60, 190, 220):
        line(x, 60, x, 92, RED)
    arrow(line, 40, 85, 21, 85, RED)
    arrow(line, 40, 85, 59, 85, RED)
    arrow(line, 205, 85, 191, 85, RED)
    arrow(line, 205, 85, 219, 85, RED)
    write_bmp(os.path.join(OUT, "ausmitten.bmp"), px)


frame_member_pictures()


LETTERS = {
    "h": ["100", "100", "111", "101", "101"], "b": ["100", "100", "111", "101", "111"],
    "s": ["011", "100", "010", "001", "110"], "t": ["010", "111", "010", "010", "011"],
    "r": ["000", "101", "110", "100", "100"], "d": ["001", "001", "111", "101", "111"],
    "a": ["000", "111", "011", "101", "111"], "e": ["111", "101", "111", "100", "111"],
}


def letter(px, x, y, ch, colour, size=2):
    for r, row in enumerate(LETTERS[ch]):
        for c, bit in enumerate(row):
            if bit == "1":
                for dy in range(size):
                    for dx in range(size):
                        px[y + size * r + dy][x + size * c + dx] = colour


def profile_pictures():
    """DUMA_PROFIL_<letter>.BMP and DUMA_PROFIL_<letter>-.BMP (196 x 196, white transparent): the
    rolled profile of each series letter (D I, K pipe, L angle, R box, T, U channel, Z, F flat,
    O round bar) filled steel blue with a black outline, about y as it stands and, with "-",
    bent about z (turned a quarter), with its dimension letters h, b, s, t beside their
    dimension lines."""
    steel = (138, 190, 242)
    # Each shape as rectangles (y0, z0, y1, z1) in a box of 80 x 160 about the middle.
    shapes = {
        "D": [(-40, -80, 40, -68), (-4, -68, 4, 68), (-40, 68, 40, 80)],
        "L": [(32, -80, 40, 80), (-40, 72, 32, 80)],
        "R": [(-40, -80, 40, -72), (-40, 72, 40, 80), (-40, -72, -32, 72), (32, -72, 40, 72)],
        "T": [(-40, -80, 40, -68), (-4, -68, 4, 80)],
        "U": [(32, -80, 40, 80), (-40, -80, 32, -72), (-40, 72, 32, 80)],
        "Z": [(-4, -80, 4, 80), (4, 72, 40, 80), (-40, -80, -4, -72)],
        "F": [(-12, -80, 12, 80)],
    }
    for name in ("D", "K", "L", "R", "T", "U", "Z", "F", "O"):
        for turned in (False, True):
            px, rect, line = canvas(196, 196, WHITE)
            cx = cy = 98

            def box(y0, z0, y1, z1, c):
                if turned:
                    y0, z0, y1, z1 = -z1, y0, -z0, y1
                rect(cx + y0, cy + z0, cx + y1, cy + z1, c)
            if name in ("K", "O"):
                for y in range(-80, 81):
                    for x in range(-80, 81):
                        r2 = x * x + y * y
                        if r2 <= 6400 and (name == "O" or r2 >= 5184):
                            px[cy + y][cx + x] = steel
                        if 6241 <= r2 <= 6400 or (name == "K" and 5184 <= r2 <= 5329):
                            px[cy + y][cx + x] = BLACK
            else:
                for r in shapes[name]:
                    box(*r, BLACK)
                for y0, z0, y1, z1 in shapes[name]:
                    box(y0 + 1, z0 + 1, y1 - 1, z1 - 1, steel)
            # The dimension lines of h (height) and b (width), in red, with their letters.
            hx, hy = (6, 18) if not turned else (18, 6)
            if not turned:
                line(hx, 18, hx, 178, RED)
                letter(px, hx + 3, 92, "h", RED)
                line(18, 190, 178, 190, RED)
                letter(px, 95, 181, "b", RED)
            else:
                line(18, 6, 178, 6, RED)
                letter(px, 95, 9, "h", RED)
                line(190, 18, 190, 178, RED)
                letter(px, 181, 95, "b", RED)
            if name in ("D", "R", "T", "U", "Z", "L"):
                letter(px, 150, 150, "s", BLACK)
                letter(px, 160, 150, "t", BLACK)
            write_bmp(os.path.join(OUT, "DUMA_PROFIL_%s%s.BMP" % (name, "-" if turned else "")), px)


profile_pictures()


def section_shape_pictures():
    """DUMA_quer_H0.bmp .. H3 (timber), DUMA_quer_S0.bmp .. S9 (steel), DUMA_quer_B0.bmp .. B3
    (concrete), 320 x 220, light grey transparent: the typified shape filled in the material's
    colour at the left, and at the right a column of the dimension names, one every 24 pixels
    from row 12, each where the page puts its field (at x 250 of the picture): h the height, b
    the (upper) width, s the web, t the (upper) flange or plate, r the radius; with a figure
    the further ones (b2 the lower width, t5 the lower flange, t6 a flange thickness, a6 to a8
    the distances of webs and flanges, t7 the lower flange of the timber I, s8 its web)."""
    wood, steel, concrete = (244, 219, 193), (138, 190, 242), (226, 226, 226)
    labels = {
        "H0": ["h", "b"], "H1": ["b", "h", "t6", "b2"], "H2": ["b", "h", "t6", "t7", "s8", "b2"],
        "H3": ["d"], "B0": ["h", "b"], "B1": ["b", "h", "t6", "b2"],
        "B2": ["b", "h", "t6", "t7", "s8", "b2"], "B3": ["r", "r6"],
        "S0": ["b", "h", "s", "t"], "S1": ["b", "h", "s", "t"], "S2": ["b", "h", "s", "t", "b2", "t5"],
        "S3": ["b", "h", "s", "t", "t5", "a6", "b7", "a8"], "S4": ["b", "h", "s", "t", "t5", "a6", "a7"],
        "S5": ["b", "h", "s", "t", "a6"], "S6": ["b", "h", "s", "t"], "S7": ["d", "s"],
        "S8": ["h", "s"], "S9": ["d"],
    }
    # The shapes as rectangles (x0, y0, x1, y1) about (110, 110), or a circle (radius, inner).
    shapes = {
        "0": [(60, 30, 160, 190)],
        "1": [(40, 30, 180, 60), (90, 60, 130, 190)],
        "2": [(40, 30, 180, 55), (100, 55, 120, 165), (60, 165, 160, 190)],
        "S0": [(50, 30, 170, 45), (104, 45, 116, 175), (50, 175, 170, 190)],
        "S1": [(50, 30, 170, 45), (104, 45, 116, 190)],
        "S2": [(40, 30, 180, 45), (104, 45, 116, 175), (70, 175, 150, 190)],
        "S3": [(20, 30, 200, 42), (60, 42, 70, 178), (150, 42, 160, 178), (40, 178, 80, 190), (140, 178, 180, 190)],
        "S4": [(20, 30, 200, 42), (60, 42, 70, 190), (150, 42, 160, 190), (70, 165, 150, 175)],
        "S5": [(40, 30, 180, 42), (60, 42, 70, 178), (150, 42, 160, 178), (40, 178, 180, 190)],
        "S6": [(30, 40, 45, 180), (45, 104, 175, 116), (175, 40, 190, 180)],
        "S8": [(90, 30, 130, 190)],
    }
    for key, names in labels.items():
        px, rect, line = canvas(320, 220, GREY)
        colour = {"H": wood, "S": steel, "B": concrete}[key[0]]
        if key in ("H3", "B3", "S7", "S9"):
            inner = {"H3": 0, "B3": 40, "S7": 68, "S9": 0}[key]
            for y in range(-80, 81):
                for x in range(-80, 81):
                    r2 = x * x + y * y
                    if inner * inner <= r2 <= 6400:
                        px[110 + y][110 + x] = colour
                    if 6241 <= r2 <= 6400 or (inner and inner * inner <= r2 <= (inner + 1) ** 2):
                        px[110 + y][110 + x] = BLACK
        else:
            for x0, y0, x1, y1 in shapes.get(key, shapes.get(key[1:], [])):
                rect(x0, y0, x1, y1, BLACK)
            for x0, y0, x1, y1 in shapes.get(key, shapes.get(key[1:], [])):
                rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, colour)
        for i, name in enumerate(names):
            y = 12 + 24 * i
            letter(px, 222, y, name[0], RED)
            if len(name) > 1:
                figure(px, 230, y + 5, name[1], RED)
            line(236, y + 5, 246, y + 5, RED)
        write_bmp(os.path.join(OUT, "DUMA_quer_%s.bmp" % key), px)


section_shape_pictures()


def picker_strips():
    """DUMA-Wolp.bmp (477 x 224): the picker strips of the material sheet, five rows 44 high at
    y 0, 45, 90, 135, 180 (the materials; then the section sources for timber, steel, concrete
    and other material). Columns 0 .. 238 hold the strip on its background (239, 247, 231) with
    four segments 57 wide at x 4, 63, 122, 181; the columns 241, 300, 359, 418 (58 wide) the
    same segments highlighted on light yellow (255, 236, 150). Materials: timber (wood with its
    grain), steel (a blue I), concrete (grey with dots), other (a violet block); sources: a
    rolled I, a rectangle with its dimension lines, an imported polygon, a table of values; the
    sources a material does not offer are drawn grey."""
    bg, hi = (239, 247, 231), (255, 236, 150)
    px, rect, line = canvas(477, 224, bg)
    wood, steel, concrete, violet = (205, 160, 90), (0, 100, 210), (150, 150, 150), (150, 80, 190)
    grey = (200, 200, 200)

    def icon(x, y, row, k):
        offered = row == 0 or row == 2 or (row in (1, 3) and k >= 1) or (row == 4 and k >= 2)
        if row == 0:
            colour = [wood, steel, concrete, violet][k]
            if k == 1:
                rect(x + 14, y + 8, x + 42, y + 12, colour)
                rect(x + 26, y + 12, x + 30, y + 32, colour)
                rect(x + 14, y + 32, x + 42, y + 36, colour)
            else:
                rect(x + 14, y + 8, x + 42, y + 36, colour)
                if k == 0:
                    for yy in range(y + 12, y + 36, 6):
                        line(x + 14, yy, x + 42, yy, (150, 100, 40))
                if k == 2:
                    for yy in range(y + 11, y + 36, 5):
                        for xx in range(x + 17, x + 42, 5):
                            px[yy][xx] = (90, 90, 90)
            return
        ink = BLACK if offered else grey
        if k == 0:
            rect(x + 14, y + 8, x + 42, y + 12, ink)
            rect(x + 26, y + 12, x + 30, y + 32, ink)
            rect(x + 14, y + 32, x + 42, y + 36, ink)
        elif k == 1:
            outline(line, x + 18, y + 8, x + 38, y + 36, ink)
            line(x + 12, y + 8, x + 12, y + 36, RED if offered else grey)
            line(x + 18, y + 40, x + 38, y + 40, RED if offered else grey)
        elif k == 2:
            pts = [(x + 12, y + 30), (x + 22, y + 8), (x + 44, y + 14), (x + 38, y + 36)]
            for i in range(4):
                line(*pts[i], *pts[(i + 1) % 4], ink)
        else:
            for yy in (y + 10, y + 18, y + 26, y + 34):
                line(x + 12, yy, x + 44, yy, ink)
            line(x + 28, y + 10, x + 28, y + 34, ink)

    for row in range(5):
        y = 45 * row
        for k, (off, hx) in enumerate(zip((4, 63, 122, 181), (241, 300, 359, 418))):
            icon(off, y, row, k)
            rect(hx, y, hx + 57, y + 43, hi)
            icon(hx + 1, y, row, k)
    write_bmp(os.path.join(OUT, "DUMA-Wolp.bmp"), px)


picker_strips()
# ---- The modelling palettes' button faces (16 x 14 each, one face every pitch pixels) ----
# '#' the face's ink, '.' the button's ground (the transparent grey); the ink of each face in
# its colour, arrows blue, marks red, figures black.
NUMERIC_FACE = ["................", ".###..###..###..", ".#.#....#..#....", ".#.#..###..###..", ".#.#..#......#..", ".###..###..###..", "................", "................", "#..#.#..#.#...#.", "##.#.#..#.##.##.", "#.##.#..#.#.#.#.", "#..#.#..#.#...#.", "#..#..##..#...#.", "................"]
MOVE_FACES = [
    ["................", "................", "................", "...#........#...", "..##........##..", ".###........###.", "################", "################", ".###........###.", "..##........##..", "...#........#...", "................", "................", "................"],
    [".......##.......", "......####......", ".....######.....", "....########....", ".......##.......", ".......##.......", ".......##.......", ".......##.......", ".......##.......", "....########....", ".....######.....", "......####......", ".......##.......", "................"],
    ["......####......", ".......##.......", "...#...##...#...", "..##...##...##..", ".###...##...###.", "################", "################", ".###...##...###.", "..##...##...##..", "...#...##...#...", ".......##.......", "......####......", "................", "................"],
    ["................", ".##.............", "####............", "####............", ".##.#...........", ".....#..........", "......#.........", ".......#........", "........#.......", ".........#.##...", "..........####..", "..........####..", "...........##...", "................"],
    NUMERIC_FACE,
]
SCALE_FACES = [
    ["................", "................", "................", "..#..........#..", ".##..........##.", "###############.", "###############.", ".##..........##.", "..#..........#..", "................", "................", "................", "................", "................"],
    [".......##.......", "......####......", ".....######.....", ".......##.......", ".......##.......", ".......##.......", ".......##.......", ".......##.......", ".......##.......", ".......##.......", ".....######.....", "......####......", ".......##.......", "................"],
    ["................", ".#######........", ".####...........", ".###............", ".##.#...........", ".#...#..........", ".#....#.........", ".......#....#...", "........#...#...", ".........#.##...", "..........###...", "........####....", "................", "................"],
    ["................", ".######.........", ".#....#.........", ".#....#.........", ".#....#.........", ".######.........", "......#.........", "......#..######.", ".......#.#....#.", "........##....#.", "........#.....#.", "........#.....#.", "........########", "................"],
    NUMERIC_FACE,
]
ROTATE_FACES = [
    ["................", ".....######.....", "...##......##...", "..#..........#..", ".#............#.", ".#............#.", "#......##......#", "#......########.", "#......##......#", ".#............#.", ".#............#.", "..#..........#..", "...##......##...", ".....######....."],
    ["................", ".....######.....", "...##......##...", "..#...........#.", ".#..........####", ".#...........##.", "#............#..", "#...............", "#...##..###..##.", ".#.#.#....#.#..#", ".#...#...#..#..#", "..#.#.#..#..#..#", "...###.###...##.", "................"],
]


def face_row(path, faces, pitch, inks):
    px, rect, line = canvas(pitch * (len(faces) - 1) + 16, 14, GREY)
    for k, rows in enumerate(faces):
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                if ch == "#":
                    px[y][pitch * k + x] = inks[k]
    write_bmp(os.path.join(OUT, path), px)


def rotation_picture():
    """rotate3d.bmp (180 x 214): the 3D rotation's sketch: the global axes X (red), Y (green),
    Z (blue, down) from the origin, the axis of rotation through the point (x0, y0, z0) in the
    direction (ax, ay, az) in black, and the turning arrow about it."""
    px, rect, line = canvas(180, 214, WHITE)
    ox, oy = 40, 150
    arrow(line, ox, oy, ox + 70, oy + 25, RED)     # X
    arrow(line, ox, oy, ox + 55, oy - 35, GREEN)   # Y
    arrow(line, ox, oy, ox, oy + 55, BLUE)         # Z (down)
    # The axis of rotation and its point.
    line(70, 190, 140, 20, BLACK)
    line(71, 190, 141, 20, BLACK)
    rect(95, 126, 100, 131, RED)
    # The turning arrow: an ellipse round the axis, its head on the right.
    import math
    cx, cy = 121, 66
    pts = [(round(cx + 30 * math.cos(t / 20 * math.pi)), round(cy + 10 * math.sin(t / 20 * math.pi)))
           for t in range(0, 36)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        line(x0, y0, x1, y1, BLUE)
    arrow(line, pts[-2][0], pts[-2][1], pts[-1][0], pts[-1][1], BLUE)
    write_bmp(os.path.join(OUT, "rotate3d.bmp"), px)


def modelling_pictures():
    face_row("mv3dbuts.bmp", MOVE_FACES, 31, [BLUE, BLUE, BLUE, RED, BLACK])
    face_row("sz3dbuts.bmp", SCALE_FACES, 31, [BLUE, BLUE, BLUE, GREEN, BLACK])
    face_row("rotabuts.bmp", ROTATE_FACES, 26, [BLUE, BLACK])
    rotation_picture()


modelling_pictures()


def plane_lcs_pictures():
    px, rect, line = canvas(120, 130, WHITE)
    # The plane seen at a slant.
    plane = (225, 235, 245)
    for y in range(70, 121):
        k = (y - 70) * 30 // 50
        line(4 + 30 - k, y, 84 + 30 - k, y, plane)
    line(34, 70, 114, 70, BLACK)
    line(114, 70, 84, 120, BLACK)
    line(84, 120, 4, 120, BLACK)
    line(4, 120, 34, 70, BLACK)
    # The global origin with its axes, the dashed projection line down to the plane.
    rect(28, 8, 32, 12, BLACK)
    arrow(line, 30, 10, 60, 10, BLACK)
    arrow(line, 30, 10, 30, 36, BLACK)
    for y in range(14, 92, 6):
        line(30, y, 30, y + 3, (90, 90, 90))
    rect(28, 92, 32, 96, RED)  # the piercing point
    # The differences along the plane's axes to the local origin.
    arrow(line, 32, 94, 70, 94, BLUE)
    arrow(line, 70, 94, 62, 106, BLUE)
    rect(60, 105, 64, 109, BLUE)
    write_bmp(os.path.join(OUT, "lok-coor.bmp"), px)
    # The grid: 5 x 4 points 24 pixels apart, the reference point and the two spacings.
    cmds = ["RPC 1", "# The grid page: the points, the reference point, the spacings",
            "SIZE 130 120", "COLOR 0"]
    for r in range(4):
        for c in range(5):
            x, y = 16 + 24 * c, 20 + 24 * r
            cmds.append("RECT %d %d %d %d" % (x - 1, y - 1, x + 1, y + 1))
    cmds += ["COLOR 2", "LINE 12 92 20 100", "LINE 20 92 12 100", "RECT 15 95 17 97", "COLOR 1",
             # x: the spacing between the first two columns, under the grid
             "LINE 16 108 40 108", "LINE 16 104 16 112", "LINE 40 104 40 112",
             # y: between the two lowest rows, left of the grid
             "LINE 4 68 4 92", "LINE 0 68 8 68", "LINE 0 92 8 92", "END"]
    with open(os.path.join(OUT, "raster.RPC"), "w") as f:
        f.write("\n".join(cmds) + "\n")


plane_lcs_pictures()


def beam_load_pictures():
    """The beam-load sheets of the frame and shell classes (light grey transparent unless said):
    - BeamLoadEditx.bmp (130 x 140, transparent 198, 195, 198): a beam with its self weight
      (blue arrows down) above and the temperatures to (red, top side) and tu (blue, bottom
      side) as a gradient across its depth below.
    - BeamLoadSheet.bmp (134 x 255): the ground of the editor's picture list, a light frame with
      the two button places (new, delete) at its top.
    - BeamLoadEdit1.bmp .. BeamLoadEdit13.bmp (340 x 130): the drawing of each kind at the top
      of the load-picture page, above its fields: the beam from x 20 to 320 at row 110 with its
      supports, the load shape above it (blue) and, for kinds with positions, the dimension
      lines a, l, e (red, row 124) whose order the position fields below repeat.
    - BeamLoadSelect.bmp (207 x 142): the faces (36 x 22) of the kind choice, the plane frame's
      kinds 1 to 11 and the break (a red cross) four a row 41 pixels apart and 27 rows apart from
      (2, 2) in the band of rows 0 to 84, the rotational shell's kinds 1, 12, 13 and the break 52
      pixels apart from (2, 87) in the band of rows 85 to 141; each sheet shows its own band.
    - BeamLoadEditSK.bmp (500 x 165): the chain of beams with the five sections of the chain
      load end to end over the length fields (row 123, x 47, 132, 216, 301, 386): unloaded,
      rising to q1 (its field at 24, 60), q1 to q2 (field at 393, 52), falling, unloaded."""
    LIGHT = (170, 200, 240)

    def beam(px, rect, line, x0, x1, y):
        rect(x0, y - 2, x1, y + 2, BLACK)
        for x in (x0, x1):  # triangular supports
            for k in range(8):
                line(x - k, y + 3 + k, x + k, y + 3 + k, BLACK)

    def shape(line, x0, x1, q0, q1, base, c):
        # A load from x0 to x1 with heights q0 .. q1 (pixels) above the base row.
        for x in range(x0, x1 + 1):
            t = (x - x0) / max(1, x1 - x0)
            h = round(q0 + (q1 - q0) * t)
            if h > 0:
                line(x, base - h, x, base - 1, LIGHT if (x - x0) % 6 else c)
        line(x0, base - q0, x1, base - q1, c)
        line(x0, base - q0, x0, base, c)
        line(x1, base - q1, x1, base, c)

    def dimension(line, x0, x1, y, c):
        line(x0, y, x1, y, c)
        line(x0, y - 4, x0, y + 4, c)
        line(x1, y - 4, x1, y + 4, c)

    # Self weight and temperature.
    back = (198, 195, 198)
    px, rect, line = canvas(130, 140, back)
    rect(10, 60, 120, 70, BLACK)
    for x in range(16, 120, 16):
        arrow(line, x, 20, x, 56, BLUE)
    for y in range(80, 130):
        t = (y - 80) / 49
        line(20 + round(90 * (1 - t)) // 2, y, 110 - round(90 * (1 - t)) // 2, y,
             (round(210 * (1 - t)), 0, round(223 * t)))
    write_bmp(os.path.join(OUT, "BeamLoadEditx.bmp"), px)
    # The list's ground.
    px, rect, line = canvas(134, 255, GREY)
    for x0, y0, x1, y1 in ((0, 0, 133, 254), (2, 24, 131, 252)):
        line(x0, y0, x1, y0, WHITE)
        line(x0, y0, x0, y1, WHITE)
        line(x1, y0, x1, y1, (128, 128, 128))
        line(x0, y1, x1, y1, (128, 128, 128))
    write_bmp(os.path.join(OUT, "BeamLoadSheet.bmp"), px)
    # The pages per kind: (start height, end height) of the pieces along the beam in pixels,
    # each piece (x0, x1, q0, q1).
    whole, a, b = (20, 320), 90, 250
    pieces = {
        1: [(20, 320, 40, 40)], 2: [(20, 320, 0, 60)], 3: [(20, 320, 60, 0)], 4: [(20, 320, 30, 60)],
        5: [(a, b, 40, 40)], 6: [(a, b, 0, 60)], 7: [(a, b, 60, 0)], 8: [(a, b, 30, 60)],
        9: [(20, 140, 0, 60), (140, 320, 60, 0)], 10: [(20, a, 0, 40), (a, b, 40, 40), (b, 320, 40, 0)],
        12: [], 13: [(20, 320, 20, 60)],
    }
    positions = {5: 3, 6: 3, 7: 3, 8: 3, 10: 3, 9: 2, 11: 2}
    for kind in range(1, 14):
        px, rect, line = canvas(340, 130, GREY)
        if kind == 13:
            # An inclined generator line with the load growing with Z between z1 and z2.
            line(40, 120, 300, 10, BLACK)
            line(320, 4, 320, 126, BLACK)
            arrow(line, 320, 30, 320, 4, BLACK)
            for zy in (20, 110):
                line(314, zy, 326, zy, RED)
            for k in range(0, 8):
                y = 110 - 11 * k
                x = 40 + round((120 - y) * 260 / 110)
                arrow(line, x - 10 - 2 * k, y - 6, x - 2, y - 1, BLUE)
        else:
            beam(px, rect, line, whole[0], whole[1], 110)
            for x0, x1, q0, q1 in pieces.get(kind, []):
                shape(line, x0, x1, q0, q1, 106, BLUE)
            if kind == 11:
                arrow(line, 140, 40, 140, 106, BLUE)
                for t in range(0, 30):
                    import math
                    ang = math.pi * (0.2 + 1.4 * t / 29)
                    px[round(95 - 18 * math.sin(ang))][round(140 + 18 * math.cos(ang))] = RED
            if kind == 12:
                for x in range(30, 320, 30):
                    arrow(line, x, 100, x + 20, 100, BLUE)
        n = positions.get(kind, 0)
        if n == 3:
            dimension(line, 20, a, 124, RED)
            dimension(line, a, b, 124, RED)
            dimension(line, b, 320, 124, RED)
        elif n == 2:
            dimension(line, 20, 140, 124, RED)
            dimension(line, 140, 320, 124, RED)
        write_bmp(os.path.join(OUT, "BeamLoadEdit%d.bmp" % kind), px)
    # The kind choice: the frame's grid above the shell's row, each sheet showing its band.
    px, rect, line = canvas(207, 142, GREY)
    FACE = (240, 240, 232)

    def small(x, y, kind):
        # A face of 36 x 22 with its corner at (x, y): the beam at row 17, the load above it.
        rect(x, y, x + 35, y + 21, FACE)
        line(x, y, x + 35, y, WHITE)
        line(x, y, x, y + 21, WHITE)
        line(x + 35, y, x + 35, y + 21, (128, 128, 128))
        line(x, y + 21, x + 35, y + 21, (128, 128, 128))
        if kind == 0:  # the break: a red cross
            for d in (0, 1):
                line(x + 11 + d, y + 4, x + 24 + d, y + 17, RED)
                line(x + 24 + d, y + 4, x + 11 + d, y + 17, RED)
            return
        if kind == 13:  # an inclined generator line, the load along Z
            line(x + 5, y + 19, x + 30, y + 3, BLACK)
            for k in range(3):
                yy = y + 16 - 5 * k
                xx = x + 5 + round((y + 19 - yy) * 25 / 16)
                arrow(line, max(x + 2, xx - 12), yy, xx - 2, yy, BLUE)
            return
        line(x + 3, y + 17, x + 32, y + 17, BLACK)
        line(x + 3, y + 18, x + 32, y + 18, BLACK)
        if kind == 12:
            for xx in (x + 5, x + 17):
                arrow(line, xx, y + 13, xx + 10, y + 13, BLUE)
            return
        if kind == 11:
            arrow(line, x + 17, y + 3, x + 17, y + 15, BLUE)
            for t in range(20):
                import math
                ang = math.pi * (0.2 + 1.4 * t / 19)
                px[round(y + 9 - 6 * math.sin(ang))][round(x + 17 + 6 * math.cos(ang))] = RED
            return
        s0, s1 = x + 3, x + 32
        p0, p1 = x + 11, x + 24
        forms = {
            1: [(s0, s1, 6, 6)], 2: [(s0, s1, 0, 11)], 3: [(s0, s1, 11, 0)], 4: [(s0, s1, 5, 11)],
            5: [(p0, p1, 6, 6)], 6: [(p0, p1, 0, 11)], 7: [(p0, p1, 11, 0)], 8: [(p0, p1, 5, 11)],
            9: [(s0, x + 17, 0, 11), (x + 17, s1, 11, 0)],
            10: [(s0, p0, 0, 7), (p0, p1, 7, 7), (p1, s1, 7, 0)],
        }
        for x0, x1, q0, q1 in forms[kind]:
            shape(line, x0, x1, q0, q1, y + 16, BLUE)

    for i, kind in enumerate([1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0]):
        small(2 + 41 * (i % 4), 2 + 27 * (i // 4), kind)
    for i, kind in enumerate([1, 12, 13, 0]):
        small(2 + 52 * i, 85 + 2, kind)
    write_bmp(os.path.join(OUT, "BeamLoadSelect.bmp"), px)
    # The chain load.
    px, rect, line = canvas(500, 165, WHITE)
    bounds = [40, 125, 210, 295, 380, 465]
    for x0, x1 in ((40, 200), (200, 465)):
        beam(px, rect, line, x0, x1, 100)
    shape(line, bounds[1], bounds[2], 0, 40, 96, BLUE)
    shape(line, bounds[2], bounds[3], 40, 55, 96, BLUE)
    shape(line, bounds[3], bounds[4], 55, 0, 96, BLUE)
    for i in range(5):
        dimension(line, bounds[i], bounds[i + 1], 118, RED)
    write_bmp(os.path.join(OUT, "BeamLoadEditSK.bmp"), px)



def imperfection_pictures():
    """The pictures of the sheet "Imperfektionen" (200 x 160, white): the beam from x 20 to 180
    at row 40 with its supports and below it the imperfect shape (green parabola):
    - Imper_desc1.bmp: made of the offset wc (blue dashes parallel to the beam), the sway phi0
      (blue line turned about the middle) and the bow w0 (red dimension at the middle).
    - Imper_desc2.bmp: the ordinates wA, wM, wE (red dimension lines at start, middle, end)."""
    ORANGE = (230, 120, 0)

    def base(line, rect):
        rect(20, 38, 180, 42, BLACK)
        for x in (20, 180):
            for k in range(8):
                line(x - k, 43 + k, x + k, 43 + k, BLACK)

    def parabola(line, wa, wm, we, c):
        pts = []
        for i in range(0, 161):
            t = i / 160
            w = wa * (1 - t) * (1 - 2 * t) + 4 * wm * t * (1 - t) + we * t * (2 * t - 1)
            pts.append((20 + i, 40 + round(w)))
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            line(x0, y0, x1, y1, c)
            line(x0, y0 + 1, x1, y1 + 1, c)

    def dimension(line, x, y0, y1, c):
        line(x, y0, x, y1, c)
        line(x - 3, y0, x + 3, y0, c)
        line(x - 3, y1, x + 3, y1, c)

    wa, wm, we = 70, 100, 30
    for kind in (1, 2):
        px, rect, line = canvas(200, 160, WHITE)
        base(line, rect)
        parabola(line, wa, wm, we, GREEN)
        if kind == 1:
            wc = (wa + we) / 2
            for x in range(20, 180, 8):
                line(x, 40 + round(wc), x + 4, 40 + round(wc), BLUE)
            line(20, 40 + wa, 180, 40 + we, BLUE)
            dimension(line, 100, 40 + round(wc), 40 + wm, RED)
            dimension(line, 100, 40, 40 + round(wc), ORANGE)
        else:
            dimension(line, 24, 40, 40 + wa, RED)
            dimension(line, 100, 40, 40 + wm, RED)
            dimension(line, 176, 40, 40 + we, RED)
        write_bmp(os.path.join(OUT, "Imper_desc%d.bmp" % kind), px)


beam_load_pictures()


def generation_pictures():
    """The generation sheets' sketches:
    - UV3DGEN1.bmp (246 x 306, white transparent): the orthogonal grid of the plane frame in
      X and Z (Z down): the points, the lines and the spacings dx and dz as dimension lines.
    - UV3DGEN1.RPC (246 x 306): the same grid in space for the other classes: three layers of
      points seen at a slant, the spacings dx, dy, dz (slot 1) and the global axes (slot 2).
    - Uv3dgen2.RPC, Uv3dgen3.RPC, Uv3dgen4.RPC (220 x 300): the registers of the rotational
      structure: the plane of nodes (rho across, zeta along the axis) with its bars; the axis in
      space with the position vector, the axis vector and the alpha vector of the first plane;
      the plan along the axis with the planes at their increments alpha_i."""
    import math
    px, rect, line = canvas(246, 306, WHITE)
    xs, zs = [30, 100, 170, 220], [40, 130, 220]
    for z in zs:
        line(xs[0], z, xs[-1], z, BLACK)
    for x in xs:
        line(x, zs[0], x, zs[-1], BLACK)
    for x in xs:
        for z in zs:
            rect(x - 2, z - 2, x + 2, z + 2, BLUE)
    # dx under the grid between the first two columns, dz left of it between the first rows.
    arrow(line, 65, 250, 30, 250, RED)
    arrow(line, 65, 250, 100, 250, RED)
    line(30, 244, 30, 256, RED)
    line(100, 244, 100, 256, RED)
    arrow(line, 14, 85, 14, 40, RED)
    arrow(line, 14, 85, 14, 130, RED)
    line(8, 40, 20, 40, RED)
    line(8, 130, 20, 130, RED)
    # The global axes X (right) and Z (down) at the bottom left.
    arrow(line, 20, 272, 60, 272, BLACK)
    arrow(line, 20, 272, 20, 300, BLACK)
    write_bmp(os.path.join(OUT, "UV3DGEN1.bmp"), px)

    def rpc(name, size, cmds):
        with open(os.path.join(OUT, name), "w") as f:
            f.write("\n".join(["RPC 1", "SIZE %d %d" % size] + cmds + ["END"]) + "\n")

    # The grid in space: x to the right, y back at a slant, z down.
    def at(i, j, k):
        return 30 + 60 * i + 25 * j, 40 + 80 * k - 18 * j

    cmds = ["# The orthogonal grid in space: points, spacings and the global axes", "COLOR 0"]
    n = (4, 3, 3)
    for j in range(n[1]):
        for k in range(n[2]):
            a, b = at(0, j, k), at(n[0] - 1, j, k)
            cmds.append("LINE %d %d %d %d" % (a + b))
        for i in range(n[0]):
            a, b = at(i, j, 0), at(i, j, n[2] - 1)
            cmds.append("LINE %d %d %d %d" % (a + b))
    for i in range(n[0]):
        for k in range(n[2]):
            a, b = at(i, 0, k), at(i, n[1] - 1, k)
            cmds.append("LINE %d %d %d %d" % (a + b))
    for i in range(n[0]):
        for j in range(n[1]):
            for k in range(n[2]):
                x, y = at(i, j, k)
                cmds.append("RECT %d %d %d %d" % (x - 1, y - 1, x + 1, y + 1))
    cmds += ["COLOR 1",
             "# dx below the front row, dz left of the front column, dy along the left base",
             "LINE 30 220 90 220", "LINE 30 214 30 226", "LINE 90 214 90 226",
             "LINE 14 40 14 120", "LINE 8 40 20 40", "LINE 8 120 20 120",
             "LINE 30 270 55 252", "LINE 26 265 34 275", "LINE 51 247 59 257",
             "COLOR 2", "LINE 150 280 190 280", "LINE 186 276 190 280", "LINE 186 284 190 280",
             "LINE 150 280 150 300", "LINE 146 296 150 300", "LINE 154 296 150 300",
             "LINE 150 280 170 266", "LINE 165 266 170 266", "LINE 168 270 170 266"]
    rpc("UV3DGEN1.RPC", (246, 306), cmds)

    # The plane of nodes: the axis (dash-dot, slot 2) on the left, rho across, zeta down.
    cmds = ["# The plane of the nodes: axis, rho and zeta, nodes and bars", "COLOR 2"]
    for y in range(10, 290, 16):
        cmds += ["LINE 20 %d 20 %d" % (y, y + 8), "LINE 20 %d 20 %d" % (y + 11, y + 12)]
    nodes = [(20, 60), (120, 60), (180, 140), (180, 240)]
    cmds.append("COLOR 0")
    for (x0, y0), (x1, y1) in zip(nodes, nodes[1:]):
        cmds.append("LINE %d %d %d %d" % (x0, y0, x1, y1))
    cmds.append("COLOR 1")
    for x, y in nodes:
        cmds.append("RECT %d %d %d %d" % (x - 2, y - 2, x + 2, y + 2))
    # rho of node 3 across from the axis, zeta of it along the axis from the top.
    cmds += ["COLOR 0", "LINE 20 280 180 280", "LINE 176 276 180 280", "LINE 176 284 180 280",
             "LINE 200 20 200 140", "LINE 196 136 200 140", "LINE 204 136 200 140",
             "LINE 194 20 206 20"]
    rpc("Uv3dgen2.RPC", (220, 300), cmds)

    # The axis in space: the position vector from the origin to the axis point (slot 1), the axis
    # vector along it (slot 0, thick) and the alpha vector towards the first plane (slot 2).
    cmds = ["# The axis of rotation: position vector, axis vector, alpha vector", "COLOR 0",
            "LINE 20 250 80 250", "LINE 20 250 20 290", "LINE 20 250 50 230",
            "COLOR 1", "LINE 20 250 110 170", "LINE 104 170 110 170", "LINE 108 176 110 170",
            "COLOR 0", "LINE 110 170 160 30", "LINE 111 170 161 30", "LINE 155 36 160 30",
            "LINE 163 38 160 30", "COLOR 2", "LINE 110 170 200 190", "LINE 194 186 200 190",
            "LINE 194 194 200 190", "RECT 107 167 113 173"]
    rpc("Uv3dgen3.RPC", (220, 300), cmds)

    # The plan along the axis: the planes as rays from the centre at their increments.
    cmds = ["# The plan along the axis: the planes at their increments", "COLOR 1"]
    cx, cy, r = 110, 150, 90
    for a in range(0, 360, 10):
        t0, t1 = math.radians(a), math.radians(a + 10)
        cmds.append("LINE %d %d %d %d" % (round(cx + r * math.cos(t0)), round(cy - r * math.sin(t0)),
                                          round(cx + r * math.cos(t1)), round(cy - r * math.sin(t1))))
    cmds.append("COLOR 0")
    for a in (0, 30, 60, 90):
        t = math.radians(a)
        cmds.append("LINE %d %d %d %d" % (cx, cy, round(cx + r * math.cos(t)), round(cy - r * math.sin(t))))
    # alpha_1 between the first two planes as an arc with its arrow head (slot 2).
    cmds.append("COLOR 2")
    for a in range(0, 30, 5):
        t0, t1 = math.radians(a), math.radians(a + 5)
        cmds.append("LINE %d %d %d %d" % (round(cx + 50 * math.cos(t0)), round(cy - 50 * math.sin(t0)),
                                          round(cx + 50 * math.cos(t1)), round(cy - 50 * math.sin(t1))))
    cmds.append("RECT %d %d %d %d" % (cx - 2, cy - 2, cx + 2, cy + 2))
    rpc("Uv3dgen4.RPC", (220, 300), cmds)


generation_pictures()
imperfection_pictures()


def load_table_frame_pictures():
    """The pictures of the tabular editor of the frame's and the shell's load pictures (cream
    (255, 247, 223) is transparent in the headers, light grey elsewhere):
    - the header pictures (696 x 36) with the column headings of their tables, each heading
      centred over its column (area x: load case 110, beam 168, then the value columns);
      Finish_TABH.bmp the heading of the transfer's list;
    - duma_lpicreg.bmp (728 x 30): the faces of the 16 tabs (42 wide, 43 apart; the tabs 8 to
      16 from x 301), each with the short name of its page;
    - the explanatory pictures *_TABWP.bmp: a beam with the page's load shape and, for partial
      loads, the dimension lines a, l, e (red)."""
    CREAM = (255, 247, 223)
    headers = {
        "Gamma_TABH.bmp": [(110, "LF"), (168, "Stab"), (230, "g [kN/m3]")],
        "Temper_TABH.bmp": [(110, "LF"), (168, "Stab"), (232, "to [K]"), (300, "tu [K]"), (380, "h [m]"),
                            (462, "aT")],
        "Q0V_TABH.bmp": [(110, "LF"), (168, "Stab"), (232, "qa [kN/m]"), (334, "G S W")],
        "QRV_TABH.bmp": [(110, "LF"), (168, "Stab"), (232, "qe [kN/m]"), (334, "G S W")],
        "QLV_TABH.bmp": [(110, "LF"), (168, "Stab"), (232, "qa [kN/m]"), (334, "G S W")],
        "QTV_TABH.bmp": [(110, "LF"), (168, "Stab"), (232, "qa"), (300, "qe"), (402, "G S W")],
        "Q0x_TABH.bmp": [(110, "LF"), (168, "Stab"), (232, "q [kN/m]"), (312, "a [m]"), (394, "l [m]"),
                         (476, "e [m]"), (556, "G S W")],
        "QTx_TABH.bmp": [(110, "LF"), (168, "Stab"), (232, "qa"), (300, "qe"), (382, "a [m]"), (464, "l [m]"),
                         (546, "e [m]"), (626, "G S W")],
        "QDx_TABH.bmp": [(110, "LF"), (168, "Stab"), (232, "q [kN/m]"), (312, "a [m]"), (394, "e [m]"),
                         (474, "G S W")],
        "Q1x_TABH.bmp": [(110, "LF"), (168, "Stab"), (232, "P [kN]"), (300, "M [kNm]"), (382, "a [m]"),
                         (464, "e [m]"), (544, "G S W")],
        "NP_TABH.bmp": [(110, "LF"), (168, "Knoten"), (232, "Px [kN]"), (300, "Pz [kN]"), (368, "My [kNm]")],
        "NV_TABH.bmp": [(110, "LF"), (168, "Knoten"), (232, "vx [m]"), (300, "vz [m]"), (368, "phi [rad]")],
        "IF0_TABH.bmp": [(110, "Imp."), (168, "Stab"), (242, "wc [mm]"), (322, "w0 [mm]"), (402, "phi0 [%]")],
        "N0V_TABH.bmp": [(110, "LF"), (168, "Pos"), (232, "qt [kN/m2]")],
        "ZDEP_TABH.bmp": [(110, "LF"), (168, "Pos"), (232, "z1 [m]"), (300, "q1"), (368, "z2 [m]"), (436, "q2"),
                          (512, "W T")],
        "Finish_TABH.bmp": [(200, "Ergebnis der Tabellen")],
    }
    for name, heads in headers.items():
        px, rect, line = canvas(696, 36, CREAM)
        for x, t in heads:
            draw_text(px, x - text_width(t) // 2, 14, t, BLACK)
        write_bmp(os.path.join(OUT, name), px)
    # The register.
    tabs = ["g", "T", "q", "qr", "ql", "qt", "q0", "qr", "ql", "qt", "qd", "qp", "P", "N", "v", "w0"]
    px, rect, line = canvas(728, 30, GREY)
    for i, t in enumerate(tabs):
        x = 2 + 43 * i if i < 7 else 301 + 43 * (i - 7)
        rect(x, 2, x + 39, 27, (235, 235, 235))
        outline(line, x, 2, x + 39, 27, (120, 120, 120))
        draw_text(px, x + 20 - text_width(t) // 2, 11, t, BLUE)
    write_bmp(os.path.join(OUT, "duma_lpicreg.bmp"), px)
    # The explanatory pictures: the beam and the load shape of the page.
    shapes = {
        "Gamma_TABWP.bmp": (260, 180, [(20, 240, 30, 30)], 0),
        "Temper_TABWP.bmp": (180, 230, [], 0),
        "Q0V_TABWP.bmp": (350, 230, [(20, 330, 50, 50)], 0),
        "QRV_TABWP.bmp": (350, 230, [(20, 330, 0, 70)], 0),
        "QLV_TABWP.bmp": (350, 230, [(20, 330, 70, 0)], 0),
        "QTV_TABWP.bmp": (325, 230, [(20, 305, 35, 80)], 0),
        "Q0x_TABWP.bmp": (125, 230, [(40, 85, 50, 50)], 3),
        "QRx_TABWP.bmp": (125, 230, [(40, 85, 0, 70)], 3),
        "QLx_TABWP.bmp": (125, 230, [(40, 85, 70, 0)], 3),
        "QDx_TABWP.bmp": (165, 230, [(20, 70, 0, 70), (70, 145, 70, 0)], 2),
        "QPx_TABWP.bmp": (125, 230, [(20, 40, 0, 50), (40, 85, 50, 50), (85, 105, 50, 0)], 3),
        "Q1x_TABWP.bmp": (125, 230, [], 2),
        "NP_TABWP.bmp": (270, 230, [], 0),
        "NV_TABWP.bmp": (270, 230, [], 0),
        "IF0_TABWP.bmp": (215, 231, [], 0),
        "N0V_TABWP.bmp": (350, 230, [], 0),
        "ZDEP_TABWP.bmp": (180, 230, [], 0),
    }
    for name, (w, h, pieces, dims) in shapes.items():
        px, rect, line = canvas(w, h, GREY)
        y = 150
        rect(10, y - 2, w - 10, y + 2, BLACK)
        for x0, x1, q0, q1 in pieces:
            for x in range(x0, x1 + 1):
                t = (x - x0) / max(1, x1 - x0)
                hgt = round(q0 + (q1 - q0) * t)
                if hgt > 0 and (x - x0) % 5 == 0:
                    line(x, y - 4 - hgt, x, y - 4, BLUE)
            line(x0, y - 4 - q0, x1, y - 4 - q1, BLUE)
        if name.startswith("Q1x"):
            line(55, y - 80, 55, y - 4, BLUE)
            line(51, y - 10, 55, y - 4, BLUE)
            line(59, y - 10, 55, y - 4, BLUE)
        if name.startswith("IF0"):
            for i in range(0, 181):
                x = 15 + i
                dy = round(40 * 4 * (i / 180) * (1 - i / 180))
                px[y + 6 + dy][x] = GREEN
        if dims == 3:
            for a, b in ((10, 40), (40, 85), (85, w - 10)):
                line(a, y + 20, b, y + 20, RED)
                line(a, y + 16, a, y + 24, RED)
                line(b, y + 16, b, y + 24, RED)
        elif dims == 2:
            for a, b in ((10, 55), (55, w - 10)):
                line(a, y + 20, b, y + 20, RED)
                line(a, y + 16, a, y + 24, RED)
                line(b, y + 16, b, y + 24, RED)
        write_bmp(os.path.join(OUT, name), px)


load_table_frame_pictures()
def system_table_picture():
    """Tab_Coor.bmp (96 x 90): the picture of the frame and shell classes' system table: a beam
    between two nodes (black dots) with the global axes in the corner, X to the right (red) and
    Z downwards (blue), the direction of gravity; white is the ground."""
    px, rect, line = canvas(96, 90, WHITE)
    outline(line, 0, 0, 95, 89, BLACK)
    arrow(line, 10, 12, 40, 12, RED)
    arrow(line, 10, 12, 10, 42, BLUE)
    line(30, 70, 82, 40, BROWN)
    line(30, 71, 82, 41, BROWN)
    for cx, cy in ((30, 70), (82, 40)):
        rect(cx - 2, cy - 2, cx + 2, cy + 2, BLACK)
    figure(px, 22, 76, "1", BLACK)
    figure(px, 84, 30, "2", BLACK)
    write_bmp(os.path.join(OUT, "Tab_Coor.bmp"), px)



def export_picture():
    """Export.bmp (342 x 205): the shell export's sheet picture (see the module's note)."""
    import math
    px, rect, line = canvas(342, 205, WHITE)
    draw_text(px, 110, 8, "Schale als Faltwerk", BLACK)
    # The generatrix: axis dashed, two segments with their points.
    for y in range(22, 96, 6):
        line(30, y, 30, y + 2, BLACK)
    pts = [(60, 26), (60, 60), (48, 90)]
    for a, b in zip(pts, pts[1:]):
        line(a[0], a[1], b[0], b[1], BROWN)
        line(a[0] + 1, a[1], b[0] + 1, b[1], BROWN)
    for x, y in pts:
        rect(x - 2, y - 2, x + 2, y + 2, BLACK)
    arrow(line, 80, 58, 120, 58, RED)
    # The rotated shell: the rings of the three points as 12-gons seen from above at a slant,
    # joined by the meridians.
    cx, n = 225, 12
    rings = [(60, 26, 0.25), (60, 60, 0.25), (48, 90, 0.25)]
    corners = []
    for r, y, flat in rings:
        scale = (r - 30) * 2.6
        corners.append([(round(cx + scale * math.cos(2 * math.pi * i / n)),
                         round(y + scale * flat * math.sin(2 * math.pi * i / n))) for i in range(n)])
    for ring in corners:
        for i in range(n):
            a, b = ring[i], ring[(i + 1) % n]
            line(a[0], a[1], b[0], b[1], BLUE)
    for upper, lower in zip(corners, corners[1:]):
        for a, b in zip(upper, lower):
            line(a[0], a[1], b[0], b[1], BLUE)
    draw_text(px, 58, 103, "mit Lasten", BLACK)
    draw_text(px, 202 - text_width("Anzahl Segmente") - 6, 131, "Anzahl Segmente", BLACK)
    write_bmp(os.path.join(OUT, "Export.bmp"), px)


system_table_picture()
export_picture()


def line_load_pictures():
    """The line-load sheets' pictures, grey ground. Wall and plate sheet (90 x 110):
    lloads_p.bmp the plate's line with qz downwards (blue) and the moment ml about the line (red
    arc); lloads_s1.bmp .. lloads_s3.bmp the wall's inclined line loaded in the global axes (G:
    qX, qY), vertical over the projected length (S: the red dimension under the line) and
    square to the line (W). Folded-plate sheet (120 x 130), the global axes in the corner (X red
    to the right, Z blue downwards, as gravity): lloads1.bmp an inclined line with qZ along Z (G),
    lloads2.bmp the same over the projected length (S), lloads4.bmp the line on the edge of an
    inclined plane loaded in the plane (green), lloads5.bmp an arc loaded square to it,
    lloads3.bmp a straight beam and lloads6.bmp a column with their local axes."""
    import math

    def inclined(line, x0, y0, x1, y1):
        line(x0, y0, x1, y1, BLACK)
        line(x0, y0 + 1, x1, y1 + 1, BLACK)

    def along(x0, y0, x1, y1, k, n):
        return round(x0 + (x1 - x0) * k / n), round(y0 + (y1 - y0) * k / n)

    # Wall and plate.
    px, rect, line = canvas(90, 110, GREY)
    inclined(line, 10, 70, 80, 70)
    for k in range(5):
        x = 14 + 15 * k
        arrow(line, x, 40, x, 67, BLUE)
    for a in range(0, 271, 10):  # ml: an arc round the line's end
        r = 12
        x = round(80 + r * math.cos(math.radians(a)))
        y = round(70 - r * math.sin(math.radians(a)) * 0.5)
        line(x, y, x, y, RED)
    line(80, 76, 84, 73, RED)
    line(80, 76, 84, 79, RED)
    write_bmp(os.path.join(OUT, "lloads_p.bmp"), px)
    x0, y0, x1, y1 = 10, 85, 80, 50
    for name, kind in (("lloads_s1.bmp", "G"), ("lloads_s2.bmp", "S"), ("lloads_s3.bmp", "W")):
        px, rect, line = canvas(90, 110, GREY)
        inclined(line, x0, y0, x1, y1)
        for k in range(1, 5):
            x, y = along(x0, y0, x1, y1, k, 5)
            if kind == "G":
                arrow(line, x, y - 26, x, y - 3, BLUE)
                arrow(line, x - 24, y, x - 3, y, BLUE)
            elif kind == "S":
                arrow(line, x, y - 26, x, y - 3, BLUE)
            else:
                arrow(line, x - 10, y - 20, x - 1, y - 3, BLUE)
        if kind == "S":
            line(x0, 100, x1, 100, RED)
            line(x0, 96, x0, 104, RED)
            line(x1, 96, x1, 104, RED)
        figure(px, 4, 4, {"G": "1", "S": "2", "W": "3"}[kind], BLACK)
        write_bmp(os.path.join(OUT, name), px)

    # Folded plate.
    def axes(line):
        arrow(line, 8, 10, 30, 10, RED)
        arrow(line, 8, 10, 8, 32, BLUE)

    x0, y0, x1, y1 = 20, 100, 105, 60
    for name, kind in (("lloads1.bmp", "G"), ("lloads2.bmp", "S")):
        px, rect, line = canvas(120, 130, GREY)
        axes(line)
        inclined(line, x0, y0, x1, y1)
        for k in range(1, 6):
            x, y = along(x0, y0, x1, y1, k, 6)
            arrow(line, x, y - 28, x, y - 3, BLUE)
        if kind == "S":
            line(x0, 118, x1, 118, RED)
            line(x0, 114, x0, 122, RED)
            line(x1, 114, x1, 122, RED)
        figure(px, 110, 4, "1" if kind == "G" else "2", BLACK)
        write_bmp(os.path.join(OUT, name), px)
    px, rect, line = canvas(120, 130, GREY)
    axes(line)
    for a, b in (((20, 100), (85, 100)), ((85, 100), (110, 60)), ((110, 60), (45, 60)), ((45, 60), (20, 100))):
        line(a[0], a[1], b[0], b[1], BROWN)
    inclined(line, 20, 100, 85, 100)
    for k in range(1, 5):
        x, _ = along(20, 100, 85, 100, k, 5)
        arrow(line, x + 12, 80, x + 2, 97, GREEN)
    write_bmp(os.path.join(OUT, "lloads4.bmp"), px)
    px, rect, line = canvas(120, 130, GREY)
    axes(line)
    cx, cy, r = 62, 115, 50
    for a in range(20, 161):
        x = round(cx + r * math.cos(math.radians(a)))
        y = round(cy - r * math.sin(math.radians(a)))
        line(x, y, x, y + 1, BLACK)
    for a in (35, 65, 95, 125, 155):
        ex = round(cx + r * math.cos(math.radians(a)))
        ey = round(cy - r * math.sin(math.radians(a)))
        sx = round(cx + (r + 22) * math.cos(math.radians(a)))
        sy = round(cy - (r + 22) * math.sin(math.radians(a)))
        arrow(line, sx, sy, ex, ey - 2, BLUE)
    write_bmp(os.path.join(OUT, "lloads5.bmp"), px)

    # A local system on a straight line: the beam's axis l (red) along the line, the load
    # square to it along n (blue); lloads3.bmp an inclined or horizontal beam, lloads6.bmp a
    # column, its load across it, m (green) pointing out of the picture as a dot in a ring.
    px, rect, line = canvas(120, 130, GREY)
    axes(line)
    x0, y0, x1, y1 = 20, 100, 105, 60
    inclined(line, x0, y0, x1, y1)
    ux, uy = (x1 - x0) / math.hypot(x1 - x0, y1 - y0), (y1 - y0) / math.hypot(x1 - x0, y1 - y0)
    nx, ny = -uy, ux  # square to the line, downwards in the picture
    for k in range(1, 6):
        x, y = along(x0, y0, x1, y1, k, 6)
        arrow(line, round(x - 24 * nx), round(y - 24 * ny), round(x - 3 * nx), round(y - 3 * ny), BLUE)
    arrow(line, x0, y0 + 12, round(x0 + 30 * ux), round(y0 + 12 + 30 * uy), RED)
    draw_text(px, round(x0 + 30 * ux) + 4, round(y0 + 12 + 30 * uy) - 2, "l", RED)
    draw_text(px, 96, 30, "n", BLUE)
    write_bmp(os.path.join(OUT, "lloads3.bmp"), px)
    px, rect, line = canvas(120, 130, GREY)
    axes(line)
    cx, top, bottom = 70, 22, 120
    line(cx, top, cx, bottom, BLACK)
    line(cx + 1, top, cx + 1, bottom, BLACK)
    for y in (34, 52, 70, 88, 106):
        arrow(line, cx - 30, y, cx - 3, y, BLUE)
    arrow(line, cx + 12, bottom - 4, cx + 12, bottom - 34, RED)
    draw_text(px, cx + 16, bottom - 36, "l", RED)
    draw_text(px, cx - 34, 112, "n", BLUE)
    for a in range(0, 360, 15):
        line(round(cx + 22 + 4 * math.cos(math.radians(a))), round(24 + 4 * math.sin(math.radians(a))),
             round(cx + 22 + 4 * math.cos(math.radians(a))), round(24 + 4 * math.sin(math.radians(a))), GREEN)
    rect(cx + 21, 23, cx + 23, 25, GREEN)
    draw_text(px, cx + 30, 20, "m", GREEN)
    write_bmp(os.path.join(OUT, "lloads6.bmp"), px)


line_load_pictures()


def point_load_pictures():
    """The point-load sheets' pictures, grey ground, the loaded point black. Six components
    (80 x 100): pl_xyz.bmp the global axes X (red), Y (green), Z (blue, downwards as gravity),
    pl_rst.bmp the point's own axes r, s, t turned against them (the global ones dark grey).
    Plate (80 x 100): ploads_pxyz.bmp, ploads_prst.bmp a plate seen aslant with Pz (blue) down
    onto the point and the moments about the two axes as double arrows (red). Wall and frame
    (60 x 125): ploads_sxyz.bmp, ploads_srst.bmp Px and Pz (blue) and the moment My (red arc) in
    the wall's plane. Ring loads (140 x 200): ploads.bmp a shell of revolution about its
    vertical axis, a ring on it loaded with Pz down, Px outwards and My (red arc)."""
    import math

    UPPER = {"X": ["#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"],
             "Y": ["#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "]}
    DARK = (96, 96, 96)

    def label(px, x, y, t, c):
        for i, ch in enumerate(t):
            if ch in UPPER:
                for r, bits in enumerate(UPPER[ch]):
                    for k, b in enumerate(bits):
                        if b == "#":
                            px[y + r][x + 6 * i + k] = c
            else:
                draw_text(px, x + 6 * i, y, ch, c)

    def dot(rect, x, y):
        rect(x - 2, y - 2, x + 2, y + 2, BLACK)

    def double_arrow(line, x0, y0, x1, y1, c):
        arrow(line, x0, y0, x1, y1, c)
        dx, dy = x1 - x0, y1 - y0
        n = max(abs(dx), abs(dy), 1)
        ux, uy = dx / n, dy / n
        for s in (1, -1):
            x2, y2 = round(x1 - 4 * ux), round(y1 - 4 * uy)
            line(x2, y2, round(x2 - 4 * ux + 3 * s * uy), round(y2 - 4 * uy - 3 * s * ux), c)

    def turned(a, x, y):
        """(x, y) turned by a degrees about the origin, in picture rows (y downwards)."""
        c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
        return x * c - y * s, x * s + y * c

    def moment_arc(line, cx, cy, r, c):
        """Three quarters of a circle round (cx, cy), anticlockwise in the picture, its head at
        the end."""
        last = None
        for a in range(0, 271, 6):
            p = (round(cx + r * math.cos(math.radians(a))), round(cy - r * math.sin(math.radians(a))))
            if last:
                line(last[0], last[1], p[0], p[1], c)
            last = p
        line(last[0], last[1], last[0] - 3, last[1] - 4, c)
        line(last[0], last[1], last[0] + 3, last[1] - 4, c)

    # Six components: the basis system.
    for name, a, names in (("pl_xyz.bmp", 0, "XYZ"), ("pl_rst.bmp", -25, "rst")):
        px, rect, line = canvas(80, 100, GREY)
        cx, cy = 34, 50
        ends = ((28, 0), (18, -16), (0, 30))
        if a:
            for ex, ey in ends:
                line(cx, cy, cx + ex, cy + ey, DARK)
        for (ex, ey), colour, ch in zip(ends, (RED, GREEN, BLUE), names):
            tx, ty = turned(a, ex, ey)
            tx, ty = round(cx + tx), round(cy + ty)
            arrow(line, cx, cy, tx, ty, colour)
            lx = min(max(tx + (4 if tx >= cx else -9), 1), 74)
            ly = min(max(ty + (-9 if ty <= cy else 2), 1), 92)
            label(px, lx, ly, ch, colour)
        dot(rect, cx, cy)
        write_bmp(os.path.join(OUT, name), px)

    # Plate: the plate aslant, Pz onto the point, the moments about x and y.
    for name, a, names in (("ploads_pxyz.bmp", 0, "xyz"), ("ploads_prst.bmp", -25, "rst")):
        px, rect, line = canvas(80, 100, GREY)
        corners = ((2, 86), (54, 86), (78, 54), (26, 54))
        for p, q in zip(corners, corners[1:] + corners[:1]):
            line(p[0], p[1], q[0], q[1], BROWN)
        cx, cy = 34, 72
        arrow(line, cx, 20, cx, cy - 3, BLUE)
        label(px, cx + 4, 20, "P" + names[2], BLUE)
        for (ex, ey), ch in zip(((34, 0), (18, -24)), names[:2]):
            tx, ty = turned(a, ex, ey)
            double_arrow(line, cx, cy, round(cx + tx), round(cy + ty), RED)
            label(px, min(round(cx + tx) + 2, 74), min(round(cy + ty) + 2, 92), ch, RED)
        dot(rect, cx, cy)
        write_bmp(os.path.join(OUT, name), px)

    # Wall and frame: Px, Pz and My in the wall's plane.
    for name, a, names in (("ploads_sxyz.bmp", 0, "xz"), ("ploads_srst.bmp", -25, "rt")):
        px, rect, line = canvas(60, 125, GREY)
        outline(line, 4, 40, 56, 118, BROWN)
        cx, cy = 32, 72
        for (ex, ey), ch in zip(((-26, 0), (0, -28)), names):
            # The force arrives at the point along the axis: from the axis' negative side.
            tx, ty = turned(a, ex, ey)
            arrow(line, round(cx + tx), round(cy + ty), round(cx + 0.12 * tx), round(cy + 0.12 * ty), BLUE)
            label(px, max(round(cx + tx) - 4, 1), max(round(cy + ty) - 10, 1), "P" + ch, BLUE)
        moment_arc(line, cx, cy, 12, RED)
        label(px, cx + 8, cy + 14, "My" if names == "xz" else "Ms", RED)
        tx, ty = turned(a, 20, 0)
        arrow(line, 6, 14, round(6 + tx), round(14 + ty), DARK)
        tx, ty = turned(a, 0, 18)
        arrow(line, 6, 14, round(6 + tx), round(14 + ty), DARK)
        write_bmp(os.path.join(OUT, name), px)

    # Ring loads on a shell of revolution.
    px, rect, line = canvas(140, 200, GREY)
    ax = 60
    for y in range(6, 194, 8):  # the axis of revolution, dashed
        line(ax, y, ax, y + 4, DARK)
    for s in (1, -1):  # the meridians
        last = None
        for y in range(30, 181, 3):
            x = ax + s * (22 + 30 * math.sin(math.pi * (y - 30) / 300))
            p = (round(x), y)
            if last:
                line(last[0], last[1], p[0], p[1], BROWN)
            last = p
    ry, rr = 100, round(22 + 30 * math.sin(math.pi * 70 / 300))
    for a in range(0, 360, 3):  # the ring, seen aslant
        x = round(ax + rr * math.cos(math.radians(a)))
        y = round(ry + 0.25 * rr * math.sin(math.radians(a)))
        line(x, y, x, y + 1 if a < 180 else y, BLACK)
    rx = ax + rr
    arrow(line, rx, ry - 40, rx, ry - 3, BLUE)
    label(px, rx + 4, ry - 42, "Pz", BLUE)
    arrow(line, rx + 3, ry, rx + 34, ry, BLUE)
    label(px, rx + 20, ry + 4, "Px", BLUE)
    moment_arc(line, rx, ry, 14, RED)
    label(px, rx - 24, ry + 14, "My", RED)
    dot(rect, rx, ry)
    write_bmp(os.path.join(OUT, "ploads.bmp"), px)


point_load_pictures()


def beam_special_load_picture():
    """stbloads.bmp (300 x 230), grey ground: the beam special loads on a cross-section of
    the beam, seen along its axis l: the section bm wide along m (red, to the right) and hn
    high along n (blue, downwards as gravity) with its dimension lines; right of it the
    temperature over the height, t0 alike (dark) and the difference tn across n (red, warmer
    below), under it the difference tm across m."""
    px, rect, line = canvas(300, 230, GREY)
    DARK = (96, 96, 96)
    # The section and its axes through the centre.
    x0, y0, x1, y1 = 50, 40, 120, 150
    rect(x0, y0, x1, y1, (170, 170, 170))
    outline(line, x0, y0, x1, y1, BLACK)
    cx, cy = (x0 + x1) // 2, (y0 + y1) // 2
    arrow(line, cx, cy, x1 + 30, cy, RED)
    draw_text(px, x1 + 32, cy - 10, "m", RED)
    arrow(line, cx, cy, cx, y1 + 30, BLUE)
    draw_text(px, cx + 7, y1 + 18, "n", BLUE)
    rect(cx - 1, cy - 1, cx + 1, cy + 1, BLACK)
    # Dimension lines: bm above the section, hn left of it.
    line(x0, 26, x1, 26, BLACK)
    for x in (x0, x1):
        line(x, 22, x, 30, BLACK)
    draw_text(px, cx - 5, 14, "bm", BLACK)
    line(30, y0, 30, y1, BLACK)
    for y in (y0, y1):
        line(26, y, 34, y, BLACK)
    draw_text(px, 6, cy - 3, "hn", BLACK)
    # The temperature over the height: t0 alike, tn growing downwards.
    bx = 210
    line(bx, y0, bx, y1, BLACK)
    for y in range(y0, y1 + 1, 10):
        line(bx, y, bx + 30, y, DARK)
    line(bx + 30, y0, bx + 30, y1, DARK)
    draw_text(px, bx + 10, y0 - 12, "t0", DARK)
    line(bx + 30, y0, bx + 10, y0, RED)
    line(bx + 10, y0, bx + 50, y1, RED)
    line(bx + 50, y1, bx + 30, y1, RED)
    draw_text(px, bx + 54, y1 - 8, "tn", RED)
    # The difference across m under the section.
    by = 200
    line(x0, by, x1, by, BLACK)
    line(x0, by, x0, by - 12, RED)
    line(x0, by - 12, x1, by + 12, RED)
    line(x1, by + 12, x1, by, RED)
    draw_text(px, x1 + 6, by + 6, "tm", RED)
    write_bmp(os.path.join(OUT, "stbloads.bmp"), px)


beam_special_load_picture()


def point_support_pictures():
    """The point-support sheets' pictures (240 x 110, grey transparent): pntlag_platte_buts.bmp
    the plate's point support with the held displacement in z (blue) and the rotations about x
    (red) and y (green); pntlag_scheibe_buts.bmp the wall's (and the frame's and the shell's)
    with the displacements in r (red) and t (blue) and the rotation about s (green);
    uv3dlagr.bmp the folded plate's node with its axes r, s, t (red, green, blue) and the
    rotations about them."""
    import math

    def support(line, x, y):  # the triangle of the support under the node, hatched ground
        for k in range(14):
            line(x - k, y + k, x + k, y + k, BLACK)
        line(x - 20, y + 15, x + 20, y + 15, BLACK)
        for k in range(-20, 21, 5):
            line(x + k, y + 16, x + k - 4, y + 21, BLACK)

    def turn(line, x, y, c, start=20):  # three quarters of a circle with its arrow head
        pts = [(x + round(12 * math.cos(math.radians(a))), y - round(12 * math.sin(math.radians(a))))
               for a in range(start, start + 271, 15)]
        for (a, b), (e, f) in zip(pts, pts[1:]):
            line(a, b, e, f, c)
        ex, ey = pts[-1]
        arrow(line, pts[-2][0], pts[-2][1], ex, ey, c)

    for name, axes in (("pntlag_platte_buts.bmp",
                        ((0, 1, BLUE, "z", False), (1, 0, RED, "x", True), (-1, 0, GREEN, "y", True))),
                       ("pntlag_scheibe_buts.bmp",
                        ((1, 0, RED, "r", False), (0, 1, BLUE, "t", False), (0, 0, GREEN, "s", True))),
                       ("uv3dlagr.bmp",
                        ((1, 0, RED, "r", False), (-1, 1, GREEN, "s", False), (0, 1, BLUE, "t", False),
                         (1, 0, RED, "r", True), (-1, 1, GREEN, "s", True), (0, 1, BLUE, "t", True)))):
        px, rect, line = canvas(240, 110, GREY)
        x, y = 60, 40
        support(line, x, y)
        rect(x - 2, y - 2, x + 2, y + 2, BLACK)  # the node
        turns = 0
        for dx, dy, c, label, rotation in axes:
            if rotation:
                tx, ty = 130 + 36 * turns, 40
                turn(line, tx, ty, c)
                draw_text(px, tx - 2, ty + 18, label, c)
                turns += 1
                continue
            # The displacement's arrow from the node, three pixels wide; z and t point down.
            n = math.hypot(dx, dy)
            ex, ey = (x, y + 45) if label in "zt" else (round(x + 40 * dx / n), round(y - 30 * dy / n))
            for off in (-1, 0, 1):
                ox, oy = (off, 0) if ex == x else (0, off)
                arrow(line, x + ox, y + oy, ex + ox, ey + oy, c)
            draw_text(px, ex + 4, ey - 3, label, c)
        write_bmp(os.path.join(OUT, name), px)


point_support_pictures()


def node_system_picture():
    """UV3DRST.RPC (170 x 186): the three turns of the node system, one sketch per group, 64
    pixels apart as the sheet's groups: the axis turned about seen end on (a ring with its dot,
    slot 0, its letter beside it), the two axes before the turn (slot 0), the same two after it
    turned by 30 degrees (slot 1) and the turn's arc with its arrow head (slot 2). First about z
    (x and y turn), then about y (z and x), then about x (y and z)."""
    import math
    cmds = ["# The three turns of the node system: about z, then y, then x"]
    letters = {"x": [(0, 0, 6, 6), (6, 0, 0, 6)], "y": [(0, 0, 3, 3), (6, 0, 3, 3), (3, 3, 3, 6)],
               "z": [(0, 0, 6, 0), (6, 0, 0, 6), (0, 6, 6, 6)]}

    def letter(ch, x, y, slot):
        cmds.append("COLOR %d" % slot)
        for a, b, c, d in letters[ch]:
            cmds.append("LINE %d %d %d %d" % (x + a, y + b, x + c, y + d))

    def axis(cx, cy, angle, length, slot, ch):
        ex, ey = cx + length * math.cos(angle), cy - length * math.sin(angle)
        cmds.append("COLOR %d" % slot)
        cmds.append("LINE %d %d %d %d" % (cx, cy, round(ex), round(ey)))
        for side in (-1, 1):
            a = angle + math.pi + side * 0.45
            cmds.append("LINE %d %d %d %d" % (round(ex), round(ey), round(ex + 7 * math.cos(a)),
                                              round(ey - 7 * math.sin(a))))
        letter(ch, round(ex + 5 * math.cos(angle)) - 3, round(ey - 5 * math.sin(angle)) - 3, slot)

    turns = [("z", "x", "y"), ("y", "z", "x"), ("x", "y", "z")]
    for k, (about, first, second) in enumerate(turns):
        cx, cy = 60, 40 + 64 * k
        # The axis turned about, end on: a ring with its dot.
        cmds.append("COLOR 0")
        pts = [(cx + 4 * math.cos(math.radians(a)), cy - 4 * math.sin(math.radians(a))) for a in range(0, 361, 30)]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            cmds.append("LINE %d %d %d %d" % (round(x0), round(y0), round(x1), round(y1)))
        cmds.append("RECT %d %d %d %d" % (cx - 1, cy - 1, cx + 1, cy + 1))
        letter(about, cx - 14, cy + 6, 0)
        # Before the turn and after it, 30 degrees on.
        axis(cx, cy, 0.0, 50, 0, first)
        axis(cx, cy, math.pi / 2, 28, 0, second)
        turn = math.radians(30)
        axis(cx, cy, turn, 50, 1, first)
        axis(cx, cy, math.pi / 2 + turn, 28, 1, second)
        # The arc of the turn at radius 36 with its arrow head at its end.
        cmds.append("COLOR 2")
        arc = [(cx + 36 * math.cos(math.radians(a)), cy - 36 * math.sin(math.radians(a))) for a in range(4, 27, 2)]
        for (x0, y0), (x1, y1) in zip(arc, arc[1:]):
            cmds.append("LINE %d %d %d %d" % (round(x0), round(y0), round(x1), round(y1)))
        ex, ey = arc[-1]
        for a in (math.radians(26 + 180 + 60), math.radians(26 + 180 + 130)):
            cmds.append("LINE %d %d %d %d" % (round(ex), round(ey), round(ex + 6 * math.cos(a)),
                                              round(ey - 6 * math.sin(a))))
    with open(os.path.join(OUT, "UV3DRST.RPC"), "w") as f:
        f.write("\n".join(["RPC 1", "SIZE 170 186"] + cmds + ["END"]) + "\n")


node_system_picture()


def line_support_pictures():
    """The general line-support sheet's pictures (150 x 66, white transparent), the supported
    line (black, thick) with the hatched ground of a support under it and the three directions
    of its rows from the line's middle, e (red), f (blue), g (green):
    - uv3dllag.bmp, the reference plane chosen: the plate (grey edges) seen at a slant, the line
      its front edge; e along the line, f in the plane across it into the plate, g normal to the
      plane;
    - uv3dllag2.bmp, the member's lmn system: a member with its cross-section at the end; e along
      the member (l), f and g across it (m, n), labelled "e l", "f m", "g n"."""
    grey = (140, 140, 140)
    for name, member in (("uv3dllag.bmp", False), ("uv3dllag2.bmp", True)):
        px, rect, line = canvas(150, 66, WHITE)
        x0, x1, y = 20, 130, 48  # the supported line
        if member:
            rect(x1 - 2, y - 12, x1 + 6, y + 2, grey)  # the cross-section at its end
        else:
            for a, b, c, d in ((x0, y, x0 + 30, y - 30), (x1, y, x1 + 15, y - 30),
                               (x0 + 30, y - 30, x1 + 15, y - 30)):
                line(a, b, c, d, grey)
        for off in (-1, 0, 1):
            line(x0, y + off, x1, y + off, BLACK)
        # The ground of the support: a base line under the line and its hatch.
        line(x0, y + 6, x1, y + 6, BLACK)
        for x in range(x0 + 2, x1, 8):
            line(x, y + 12, x + 6, y + 6, BLACK)
        mx = (x0 + x1) // 2
        dirs = [(mx + 40, y, RED, "e l" if member else "e"),
                (mx + 16, y - 24, BLUE, "f m" if member else "f"),
                (mx, y - 44, GREEN, "g n" if member else "g")]
        for ex, ey, c, label in dirs:
            for off in (-1, 0, 1):
                ox, oy = (off, 0) if ex == mx else (0, off)
                arrow(line, mx + ox, y + oy, ex + ox, ey + oy, c)
            draw_text(px, ex + 5, ey - 9 if ey == y else ey - 2, label, c)
        write_bmp(os.path.join(OUT, name), px)


line_support_pictures()
