"""Drawing helpers of the picture scripts: a grid of (r, g, b) pixels with its rectangle and
line painters, the reader and writer of uncompressed 24-bit BMP files, a PNG writer, a 5 x 7
pixel font, the pen that draws button faces in a 24 x 24 design grid, the faces of the
commands (FACES) and the contact sheet of picture strips."""
import math
import struct
import zlib


def canvas(w, h, background):
    """A grid of h rows of w pixels in the background colour, with rect (filled, corners
    included) and line painters that clip at the grid's border."""
    px = [[background for _ in range(w)] for _ in range(h)]

    def rect(x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(h, y1 + 1)):
            for x in range(max(0, x0), min(w, x1 + 1)):
                px[y][x] = c

    def line(x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for k in range(n + 1):
            x = round(x0 + (x1 - x0) * k / n)
            y = round(y0 + (y1 - y0) * k / n)
            if 0 <= x < w and 0 <= y < h:
                px[y][x] = c

    return px, rect, line


def write_bmp(path, pixels):
    """Writes rows of (r, g, b) pixels, top row first, as an uncompressed 24-bit BMP."""
    h, w = len(pixels), len(pixels[0])
    row = (w * 3 + 3) & ~3
    data = bytearray()
    for y in range(h - 1, -1, -1):
        r = bytearray()
        for c in pixels[y]:
            r += bytes((c[2], c[1], c[0]))
        r += b"\0" * (row - len(r))
        data += r
    head = b"BM" + struct.pack("<IHHI", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    open(path, "wb").write(head + info + data)


def outline(line, x0, y0, x1, y1, c):
    """The frame of the rectangle (x0, y0)-(x1, y1) drawn with a line painter."""
    line(x0, y0, x1, y0, c)
    line(x1, y0, x1, y1, c)
    line(x1, y1, x0, y1, c)
    line(x0, y1, x0, y0, c)


# A 5 x 7 pixel font for the headings of the table pictures: each glyph seven rows of five
# bits, "#" set.
GLYPHS = {
    " ": ["     "] * 7,
    "A": [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "B": ["#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "],
    "C": [" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "],
    "D": ["#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "],
    "H": ["#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "O": [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "Q": [" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"],
    "R": ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    "V": ["#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "],
    "X": ["#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"],
    "Y": ["#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "],
    "E": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    "F": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "],
    "G": [" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ### "],
    "I": [" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "J": ["  ###", "    #", "    #", "    #", "    #", "#   #", " ### "],
    "K": ["#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"],
    "L": ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    "M": ["#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"],
    "N": ["#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"],
    "P": ["#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "],
    "S": [" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "],
    "T": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    "U": ["#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "W": ["#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"],
    "Z": ["#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"],
    "a": ["     ", "     ", " ### ", "    #", " ####", "#   #", " ####"],
    "b": ["#    ", "#    ", "#### ", "#   #", "#   #", "#   #", "#### "],
    "c": ["     ", "     ", " ### ", "#    ", "#    ", "#    ", " ### "],
    "d": ["    #", "    #", " ####", "#   #", "#   #", "#   #", " ####"],
    "e": ["     ", "     ", " ### ", "#   #", "#####", "#    ", " ### "],
    "f": ["  ## ", " #   ", "#### ", " #   ", " #   ", " #   ", " #   "],
    "g": ["     ", " ####", "#   #", "#   #", " ####", "    #", " ### "],
    "h": ["#    ", "#    ", "#### ", "#   #", "#   #", "#   #", "#   #"],
    "i": ["  #  ", "     ", " ##  ", "  #  ", "  #  ", "  #  ", " ### "],
    "j": ["   # ", "     ", "  ## ", "   # ", "   # ", "#  # ", " ##  "],
    "k": ["#    ", "#    ", "#  # ", "# #  ", "##   ", "# #  ", "#  # "],
    "l": [" ##  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "m": ["     ", "     ", "## # ", "# # #", "# # #", "# # #", "# # #"],
    "n": ["     ", "     ", "#### ", "#   #", "#   #", "#   #", "#   #"],
    "o": ["     ", "     ", " ### ", "#   #", "#   #", "#   #", " ### "],
    "p": ["     ", "#### ", "#   #", "#   #", "#### ", "#    ", "#    "],
    "q": ["     ", " ####", "#   #", "#   #", " ####", "    #", "    #"],
    "r": ["     ", "     ", "# ## ", "##   ", "#    ", "#    ", "#    "],
    "s": ["     ", "     ", " ####", "#    ", " ### ", "    #", "#### "],
    "t": [" #   ", " #   ", "#### ", " #   ", " #   ", " #  #", "  ## "],
    "u": ["     ", "     ", "#   #", "#   #", "#   #", "#   #", " ####"],
    "v": ["     ", "     ", "#   #", "#   #", "#   #", " # # ", "  #  "],
    "w": ["     ", "     ", "#   #", "#   #", "# # #", "# # #", " # # "],
    "x": ["     ", "     ", "#   #", " # # ", "  #  ", " # # ", "#   #"],
    "y": ["     ", "#   #", "#   #", "#   #", " ####", "    #", " ### "],
    "z": ["     ", "     ", "#####", "   # ", "  #  ", " #   ", "#####"],
    "0": [" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "],
    "1": ["  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "2": [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"],
    "3": ["#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "],
    "4": ["   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "],
    "5": ["#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "],
    "6": [" ### ", "#    ", "#    ", "#### ", "#   #", "#   #", " ### "],
    "7": ["#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "],
    "8": [" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "],
    "9": [" ### ", "#   #", "#   #", " ####", "    #", "    #", " ### "],
    "-": ["     ", "     ", "     ", "#####", "     ", "     ", "     "],
    "+": ["     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "],
    "#": [" # # ", " # # ", "#####", " # # ", "#####", " # # ", " # # "],
    ",": ["     ", "     ", "     ", "     ", " ##  ", " ##  ", "##   "],
    "[": [" ### ", " #   ", " #   ", " #   ", " #   ", " #   ", " ### "],
    "]": [" ### ", "   # ", "   # ", "   # ", "   # ", "   # ", " ### "],
    "/": ["    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "],
    ".": ["     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "],
    "%": ["##  #", "##  #", "   # ", "  #  ", " #   ", "#  ##", "#  ##"],
}


def text_width(t):
    return 6 * len(t) - 1


def draw_text(px, x, y, t, c):
    """The text with its top left corner at (x, y); unknown characters as blanks."""
    for i, ch in enumerate(t):
        rows = GLYPHS.get(ch, GLYPHS[" "])
        for r, bits in enumerate(rows):
            for k, b in enumerate(bits):
                if b == "#" and 0 <= y + r < len(px) and 0 <= x + 6 * i + k < len(px[0]):
                    px[y + r][x + 6 * i + k] = c


def read_bmp(path):
    """The rows of (r, g, b) pixels, top row first, of an uncompressed 24-bit BMP."""
    data = open(path, "rb").read()
    offset, = struct.unpack_from("<I", data, 10)
    w, h, planes, bits = struct.unpack_from("<iiHH", data, 18)
    if data[:2] != b"BM" or bits != 24:
        raise ValueError("%s: not an uncompressed 24-bit BMP" % path)
    row = (w * 3 + 3) & ~3
    rows = []
    for y in range(abs(h)):
        base = offset + row * ((abs(h) - 1 - y) if h > 0 else y)
        rows.append([(data[base + 3 * x + 2], data[base + 3 * x + 1], data[base + 3 * x])
                     for x in range(w)])
    return rows


def write_png(path, pixels):
    """Writes rows of (r, g, b) pixels as an 8-bit RGB PNG."""
    h, w = len(pixels), len(pixels[0])
    raw = bytearray()
    for r in pixels:
        raw.append(0)
        for c in r:
            raw += bytes(c)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    open(path, "wb").write(png)


# The colours of the faces. None of them is a transparent colour of the pictures (the light
# grey (192, 192, 192), (224, 224, 224), white where a picture is drawn on white).
INK, RED, BLUE, GREEN = (0, 0, 0), (210, 0, 0), (0, 64, 223), (0, 150, 0)
YELLOW, ORANGE, BROWN = (239, 200, 0), (239, 150, 0), (150, 100, 40)
PAPER, DARK, MID = (254, 254, 254), (90, 90, 90), (140, 140, 140)
AREA, PLANE, CONCRETE = (110, 200, 110), (150, 200, 245), (175, 175, 165)
LOAD = (220, 40, 40)


class Pen:
    """Draws into the box (x, y, w, h) of a pixel grid in the units of a design grid of
    `unit` x `unit` centred in the box: point (u, v) of the grid is the centre of a pixel when
    the box holds the grid once (a box up to one and a half times the grid keeps that scale),
    scaled otherwise. Nothing is drawn outside the box."""

    def __init__(self, px, x, y, w, h, unit=24):
        s = min(w, h) / unit
        if 1 <= s < 1.5:
            s = 1
        self.px, self.s, self.box = px, s, (x, y, x + w - 1, y + h - 1)
        self.ox = x - 0.5 + (w - unit * s) / 2 + 0.5 * s
        self.oy = y - 0.5 + (h - unit * s) / 2 + 0.5 * s
        if s == 1:
            self.ox, self.oy = math.floor(self.ox), math.floor(self.oy)

    def at(self, u, v):
        return self.ox + u * self.s, self.oy + v * self.s

    def _pixels(self, pts, pad):
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        x0, y0, x1, y1 = self.box
        for j in range(max(y0, math.floor(min(ys) - pad)), min(y1, math.ceil(max(ys) + pad)) + 1):
            for i in range(max(x0, math.floor(min(xs) - pad)), min(x1, math.ceil(max(xs) + pad)) + 1):
                yield i, j

    def _width(self, t):
        return 0.5 + (t - 1) * self.s / 2 + 1e-9

    def line(self, x0, y0, x1, y1, c, t=1):
        a, b = self.at(x0, y0), self.at(x1, y1)
        hw = self._width(t)
        for i, j in self._pixels((a, b), hw + 1):
            if _segment_distance(i, j, a, b) <= hw:
                self.px[j][i] = c

    def lines(self, pts, c, t=1, closed=False):
        for k in range(len(pts) - (0 if closed else 1)):
            p, q = pts[k], pts[(k + 1) % len(pts)]
            self.line(p[0], p[1], q[0], q[1], c, t)

    def poly(self, pts, fill=None, edge=None, t=1):
        q = [self.at(u, v) for u, v in pts]
        if fill is not None:
            for i, j in self._pixels(q, 1):
                if _inside(i, j, q) or min(_segment_distance(i, j, q[k], q[k - 1])
                                           for k in range(len(q))) <= 0.05:
                    self.px[j][i] = fill
        if edge is not None:
            self.lines(pts, edge, t, closed=True)

    def rect(self, x0, y0, x1, y1, fill=None, edge=None, t=1):
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], fill, edge, t)

    def circle(self, cx, cy, r, fill=None, edge=None, t=1):
        c = self.at(cx, cy)
        R, hw = r * self.s, self._width(t)
        for i, j in self._pixels((c,), R + hw + 1):
            d = math.hypot(i - c[0], j - c[1])
            if edge is not None and abs(d - R) <= hw:
                self.px[j][i] = edge
            elif fill is not None and d <= R + 0.05:
                self.px[j][i] = fill

    def arc(self, cx, cy, r, a0, a1, c, t=1):
        """The arc from angle a0 to a1 (degrees, counter-clockwise from +u, v pointing down)."""
        o = self.at(cx, cy)
        R, hw = r * self.s, self._width(t)
        lo, hi = min(a0, a1), max(a0, a1)
        for i, j in self._pixels((o,), R + hw + 1):
            d = math.hypot(i - o[0], j - o[1])
            if abs(d - R) > hw:
                continue
            a = math.degrees(math.atan2(o[1] - j, i - o[0]))
            if any(lo <= a + k <= hi for k in (-360, 0, 360)):
                self.px[j][i] = c

    def head(self, x, y, dx, dy, c, size=4):
        """A filled arrow head with its tip at (x, y) pointing along (dx, dy)."""
        n = math.hypot(dx, dy) or 1
        ux, uy = dx / n, dy / n
        bx, by = x - size * ux, y - size * uy
        w = size * 0.6
        self.poly([(x, y), (bx + w * uy, by - w * ux), (bx - w * uy, by + w * ux)], c)

    def arrow(self, x0, y0, x1, y1, c, t=1, size=4, both=False):
        n = math.hypot(x1 - x0, y1 - y0) or 1
        ux, uy = (x1 - x0) / n, (y1 - y0) / n
        k = size * 0.8
        self.line(x0 + (k * ux if both else 0), y0 + (k * uy if both else 0),
                  x1 - k * ux, y1 - k * uy, c, t)
        self.head(x1, y1, x1 - x0, y1 - y0, c, size)
        if both:
            self.head(x0, y0, x0 - x1, y0 - y1, c, size)

    def arc_arrow(self, cx, cy, r, a0, a1, c, t=1, size=4):
        """An arc from a0 to a1 with its head at a1."""
        s = 1 if a1 > a0 else -1
        back = math.degrees(size * 0.8 / r)
        self.arc(cx, cy, r, a0, a1 - s * back, c, t)
        a = math.radians(a1)
        x, y = cx + r * math.cos(a), cy - r * math.sin(a)
        self.head(x, y, -s * math.sin(a), -s * math.cos(a), c, size)

    def dashed(self, x0, y0, x1, y1, c, on=2, off=2, t=1):
        n = math.hypot(x1 - x0, y1 - y0)
        k = 0.0
        while k < n:
            e = min(k + on - 1, n)
            self.line(x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n,
                      x0 + (x1 - x0) * e / n, y0 + (y1 - y0) * e / n, c, t)
            k += on + off

    def dot(self, x, y, c, r=1):
        self.rect(x - r, y - r, x + r, y + r, c)

    def text(self, x, y, t, c):
        """Text of the 5 x 7 font, its top left corner at (x, y), one pixel a font pixel."""
        i, j = self.at(x, y)
        draw_text(self.px, round(i), round(j), t, c)


def _segment_distance(x, y, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = dx * dx + dy * dy
    k = 0 if n == 0 else max(0.0, min(1.0, ((x - a[0]) * dx + (y - a[1]) * dy) / n))
    return math.hypot(x - a[0] - k * dx, y - a[1] - k * dy)


def _inside(x, y, q):
    hit = False
    for k in range(len(q)):
        (x0, y0), (x1, y1) = q[k - 1], q[k]
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            hit = not hit
    return hit


def disabled(px, x0, y0, x1, y1, keep):
    """The unusable look of the face in (x0, y0)-(x1, y1), derived from its usable look: every
    pixel but the colours in keep becomes a light grey of its brightness, so the drawing stays
    visible, faded, and never takes a kept (transparent) colour."""
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            c = px[y][x]
            if c in keep:
                continue
            g = round(150 + 0.33 * (0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]))
            grey = (g, g, g)
            while grey in keep:
                g += 1
                grey = (g, g, g)
            px[y][x] = grey


def tinted(px, x0, y0, x1, y1, keep, tint, amount=0.35):
    """The face in (x0, y0)-(x1, y1) mixed with tint (a lit or pressed look)."""
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            c = px[y][x]
            if c not in keep:
                px[y][x] = tuple(round(a + (b - a) * amount) for a, b in zip(c, tint))


# The parts the faces are made of, in the 24 x 24 design grid.
def _point(p, x, y, c=RED):
    p.rect(x - 1, y - 1, x + 1, y + 1, c)


def _ground(p, x0, x1, y):
    """Hatched ground: a line at y with the strokes of fixed ground below it."""
    p.line(x0, y, x1, y, INK)
    for x in range(round(x0) + 2, round(x1) + 1, 3):
        p.line(x, y + 1, x - 2, y + 3, INK)


def _support(p, x, y, w=8, h=5, ground=True):
    """A pinned support: a triangle with its apex at (x, y), hatched ground below."""
    p.poly([(x, y), (x - w / 2, y + h), (x + w / 2, y + h)], PAPER, INK)
    if ground:
        _ground(p, x - w / 2 - 2, x + w / 2 + 2, y + h + 1)


def _spring(p, x, y0, y1, c=INK):
    n, pts = 6, [(x, y0), (x, y0 + 1)]
    for k in range(n):
        pts.append((x + (2 if k % 2 == 0 else -2), y0 + 1 + (y1 - y0 - 2) * (k + 0.5) / n))
    pts += [(x, y1 - 1), (x, y1)]
    p.lines(pts, c)


def _magnifier(p, cx, cy, r=5, c=INK):
    p.circle(cx, cy, r, fill=(220, 240, 255), edge=c, t=2)
    d = r * 0.72
    p.line(cx + d + 1, cy + d + 1, cx + d + 5, cy + d + 5, c, t=3)


def _sheet(p, x0, y0, x1, y1, rows=True, c=INK):
    f = 4
    p.poly([(x0, y0), (x1 - f, y0), (x1, y0 + f), (x1, y1), (x0, y1)], PAPER, c)
    p.lines([(x1 - f, y0), (x1 - f, y0 + f), (x1, y0 + f)], c)
    if rows:
        for y in range(y0 + 4, y1 - 1, 3):
            p.line(x0 + 2, y, x1 - 3, y, MID)


def _disk(p, x0, y0, x1, y1):
    p.poly([(x0, y0), (x1 - 3, y0), (x1, y0 + 3), (x1, y1), (x0, y1)], BLUE, INK)
    p.rect(x0 + 3, y0 + 1, x1 - 5, y0 + (y1 - y0) * 0.38, PAPER)
    p.rect(x1 - 7, y0 + 2, x1 - 6, y0 + (y1 - y0) * 0.38 - 1, BLUE)
    p.rect(x0 + 3, y0 + (y1 - y0) * 0.6, x1 - 3, y1 - 1, (225, 225, 225), DARK)


def _eye(p, cx, cy, w=9, c=INK):
    h = w * 0.55
    pts = [(cx - w + 2 * w * k / 16, cy - h * math.sin(math.pi * k / 16)) for k in range(17)]
    pts += [(cx + w - 2 * w * k / 16, cy + h * math.sin(math.pi * k / 16)) for k in range(1, 16)]
    p.poly(pts, PAPER, c)
    p.circle(cx, cy, h * 0.8, fill=BLUE)
    p.circle(cx, cy, h * 0.35, fill=INK)


def _pencil(p, x0, y0, x1, y1):
    """A pencil from its end (x0, y0) to its tip (x1, y1)."""
    n = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / n, (y1 - y0) / n
    bx, by = x1 - 4 * ux, y1 - 4 * uy
    p.line(x0, y0, bx, by, ORANGE, t=3)
    p.line(x0, y0, x0 + 2 * ux, y0 + 2 * uy, (230, 120, 150), t=3)
    p.poly([(x1, y1), (bx + 1.5 * uy, by - 1.5 * ux), (bx - 1.5 * uy, by + 1.5 * ux)], (235, 210, 160), INK)
    p.dot(x1, y1, INK, 0)


def _cursor(p, x, y):
    pts = [(0, 0), (0, 10), (3, 7), (5, 11), (7, 10), (5, 6), (9, 6)]
    p.poly([(x + a, y + b) for a, b in pts], PAPER, INK)


def _cross(p, cx, cy, r=4, c=RED, t=2):
    p.line(cx - r, cy - r, cx + r, cy + r, c, t)
    p.line(cx - r, cy + r, cx + r, cy - r, c, t)


def _plus(p, cx, cy, r=3, c=GREEN):
    p.rect(cx - r, cy - 1, cx + r, cy + 1, c)
    p.rect(cx - 1, cy - r, cx + 1, cy + r, c)


def _tick(p, x, y, s=1.0, c=GREEN, t=2):
    p.line(x, y, x + 3 * s, y + 3 * s, c, t)
    p.line(x + 3 * s, y + 3 * s, x + 9 * s, y - 4 * s, c, t)


def _area(p, pts, fill=AREA, edge=INK):
    p.poly(pts, fill, edge)


PLANE_PTS = [(2, 19), (15, 19), (21, 8), (8, 8)]


def _question(p, cx, cy, c=BLUE):
    p.arc(cx, cy - 3, 4, -90, 180, c, t=2)
    p.line(cx, cy + 1, cx, cy + 3, c, t=2)
    p.rect(cx - 1, cy + 6, cx + 1, cy + 7, c)


def _gear(p, cx, cy, r=7):
    pts = []
    for k in range(32):
        a = 2 * math.pi * k / 32
        rr = r if (k // 2) % 2 == 0 else r - 2.5
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    p.poly(pts, MID, INK)
    p.circle(cx, cy, 2.2, fill=PAPER, edge=INK)


def _truck(p):
    p.rect(3, 8, 15, 15, ORANGE, INK)
    p.poly([(16, 10), (19, 10), (21, 13), (21, 15), (16, 15)], ORANGE, INK)
    p.rect(17, 11, 19, 12, PLANE)
    for x in (6, 12, 18):
        p.circle(x, 16, 1.8, fill=INK)
    p.rect(1, 19, 22, 20, CONCRETE, INK)


def _cube(p, x, y, s, front=None, back=None):
    """A cube in oblique view, its front face's top left corner at (x, y)."""
    d = s * 0.45
    if back is not None:
        p.rect(x + d, y - d, x + d + s, y - d + s, back)
    p.lines([(x, y), (x + d, y - d), (x + d + s, y - d), (x + s, y)], INK)
    p.lines([(x + s, y), (x + d + s, y - d), (x + d + s, y - d + s), (x + s, y + s)], INK)
    p.dashed(x + d, y - d, x + d, y - d + s, MID, 1, 1)
    p.dashed(x + d, y - d + s, x + d + s, y - d + s, MID, 1, 1)
    p.dashed(x, y + s, x + d, y - d + s, MID, 1, 1)
    p.rect(x, y, x + s, y + s, front, INK)


def _beam_section(p, cx, cy, c=INK):
    p.rect(cx - 5, cy - 6, cx + 5, cy - 5, c)
    p.rect(cx - 1, cy - 5, cx + 1, cy + 5, c)
    p.rect(cx - 5, cy + 5, cx + 5, cy + 6, c)


def _load_arrows(p, xs, y0, y1, c=LOAD):
    for x in xs:
        p.arrow(x, y0, x, y1, c, size=3)


def _list(p, x0, y0, x1, y1, n=4):
    p.rect(x0, y0, x1, y1, PAPER, INK)
    for k in range(n):
        y = y0 + 3 + k * (y1 - y0 - 3) / n
        p.dot(x0 + 2, y, BLUE, 0)
        p.line(x0 + 4, y, x1 - 2, y, MID)


def _renumber_arrows(p, cx, cy, r, c=BLUE):
    p.arc_arrow(cx, cy, r, 100, 250, c, size=3)
    p.arc_arrow(cx, cy, r, 280, 430, c, size=3)


def _trash(p):
    p.rect(5, 5, 18, 6, DARK)
    p.rect(9, 3, 14, 4, DARK)
    p.poly([(6, 7), (17, 7), (16, 21), (7, 21)], (200, 205, 215), INK)
    for x in (9, 11.5, 14):
        p.line(x, 9, x, 19, DARK)


def _undo_arrow(p, flip=False):
    """A curved arrow turning back (left), or forward (right) when flipped."""
    if not flip:
        p.arc(12, 13, 7, -90, 90, BLUE, t=2)
        p.line(12, 6, 9, 6, BLUE, t=2)
        p.head(3, 6, -1, 0, BLUE, 6)
        p.line(12, 20, 6, 20, BLUE, t=2)
    else:
        p.arc(12, 13, 7, 90, 270, BLUE, t=2)
        p.line(12, 6, 15, 6, BLUE, t=2)
        p.head(21, 6, 1, 0, BLUE, 6)
        p.line(12, 20, 18, 20, BLUE, t=2)


def _turn(p, direction):
    """View turning: a globe with the arrow of its turning up, down, left or right."""
    p.circle(11, 12, 7, fill=(215, 235, 250), edge=DARK)
    p.lines([(11 + 7 * math.cos(a / 8 * math.pi), 12 + 2.5 * math.sin(a / 8 * math.pi))
             for a in range(-8, 9)], MID)
    p.line(11, 5, 11, 19, MID)
    a0, a1 = {"up": (-70, 60), "down": (70, -60), "right": (200, 330), "left": (340, 210)}[direction]
    p.arc_arrow(11, 12, 10, a0, a1, RED, t=2, size=6)


def _axes(p, x, y, lx=12, ly=12, labels=True):
    p.arrow(x, y, x + lx, y, RED, size=3)
    p.arrow(x, y, x, y - ly, GREEN, size=3)
    p.dot(x, y, INK, 1)
    if labels:
        p.text(x + lx - 5, y + 2, "x", RED)
        p.text(x + 2, y - ly, "y", GREEN)


def _deselect(p, draw):
    draw()
    p.line(2, 21, 21, 2, RED, t=2)


def _mirror_shape(p, pts, c):
    p.poly(pts, c, INK)


FACES = {}


def face(name):
    def register(f):
        FACES[name] = f
        return f
    return register


def draw_face(px, x, y, w, h, name, unit=24):
    """Draws the face of the command `name` into the box (x, y, w, h)."""
    FACES[name](Pen(px, x, y, w, h, unit))


# The main window's commands.
@face("settings")
def _(p):
    _gear(p, 12, 12, 9)


@face("create")
def _(p):
    p.line(3, 19, 13, 9, INK)
    _point(p, 3, 19)
    _point(p, 13, 9)
    _plus(p, 17, 17, 4)


@face("modify")
def _(p):
    p.line(2, 20, 12, 12, INK)
    _point(p, 2, 20)
    _point(p, 12, 12, BLUE)
    p.arrow(12, 12, 21, 5, BLUE, size=4)
    p.arrow(12, 12, 21, 14, BLUE, size=4)


@face("mesh")
def _(p):
    p.rect(2, 3, 21, 20, (225, 240, 255))
    pts = [[(2 + 6.33 * i, 3 + 5.67 * j) for i in range(4)] for j in range(4)]
    for j in range(4):
        p.lines(pts[j], BLUE)
    for i in range(4):
        p.lines([pts[j][i] for j in range(4)], BLUE)
    for j in range(3):
        for i in range(3):
            p.line(*pts[j][i], *pts[j + 1][i + 1], BLUE)
    p.rect(2, 3, 21, 20, None, INK)
    for row in pts:
        for x, y in row:
            p.dot(x, y, INK, 0)


@face("supports")
def _(p):
    p.rect(1, 6, 22, 8, CONCRETE, INK)
    _support(p, 5, 9, 7, 5)
    _support(p, 18, 9, 7, 5)


@face("material")
def _(p):
    _cube(p, 3, 9, 12, front=CONCRETE)
    for x, y in ((6, 12), (11, 14), (8, 18), (13, 19), (5, 16)):
        p.dot(x, y, DARK, 0)
        p.dot(x + 1, y, DARK, 0)


@face("design")
def _(p):
    p.rect(4, 3, 19, 20, CONCRETE, INK)
    p.rect(6, 5, 17, 18, None, RED)
    for x in (8, 12, 15):
        p.circle(x, 16, 1.3, fill=INK)
    for x in (8, 15):
        p.circle(x, 7, 1, fill=INK)


@face("actions")
def _(p):
    for k in (2, 1, 0):
        p.rect(3 + 3 * k, 3 + 3 * k, 14 + 3 * k, 14 + 3 * k, PAPER, INK)
    p.line(10, 19, 19, 19, BROWN, t=2)
    _load_arrows(p, (11, 14.5, 18), 10, 17)


@face("verifications")
def _(p):
    _sheet(p, 3, 2, 16, 21)
    _tick(p, 11, 15, 1.1)


@face("grid")
def _(p):
    for y in range(4, 19, 4):
        for x in range(6, 23, 4):
            p.dot(x, y, BLUE, 0)
    _axes(p, 2, 21, 20, 19, labels=False)


@face("zoom-in")
def _(p):
    _magnifier(p, 9, 9, 7)
    _plus(p, 9, 9, 3, INK)


@face("zoom-back")
def _(p):
    _magnifier(p, 10, 9, 7)
    p.arrow(13, 9, 5, 9, BLUE, size=4)


@face("zoom-fit")
def _(p):
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        x, y = 12 + 10 * sx, 12 + 10 * sy
        p.lines([(x - 4 * sx, y), (x, y), (x, y - 4 * sy)], INK, t=2)
    p.rect(6, 7, 17, 16, AREA, INK)


@face("load-table")
def _(p):
    p.rect(2, 3, 21, 20, PAPER, INK)
    p.rect(3, 4, 20, 6, PLANE)
    for y in (7, 11, 15):
        p.line(2, y, 21, y, INK)
    p.line(9, 3, 9, 20, INK)
    p.arrow(15, 8, 15, 18, LOAD, size=3)


@face("area-loads")
def _(p):
    _area(p, [(1, 21), (14, 21), (22, 14), (9, 14)], CONCRETE)
    for x, y in ((5, 18), (11, 18), (17, 18), (9, 15), (15, 15)):
        p.arrow(x + 2, y - 12, x + 2, y - 1, LOAD, size=3)


@face("line-loads")
def _(p):
    p.rect(2, 17, 21, 19, BROWN, INK)
    p.line(3, 4, 20, 4, LOAD)
    _load_arrows(p, (3, 8.5, 14.5, 20), 4, 16)


@face("point-loads")
def _(p):
    p.rect(2, 17, 21, 19, BROWN, INK)
    p.arrow(12, 2, 12, 16, LOAD, t=3, size=6)


@face("displacement")
def _(p):
    _support(p, 7, 7, 8, 5)
    p.poly([(16, 12), (12, 17), (20, 17)], None, RED)
    p.dashed(10, 18, 22, 18, RED, 1, 1)
    p.arrow(7, 3, 7, 6, BLUE, size=2)
    p.arrow(16, 3, 16, 11, BLUE, size=3)


@face("wheel-loads")
def _(p):
    _truck(p)
    p.arrow(6, 1, 6, 6, LOAD, size=3)
    p.arrow(18, 1, 18, 6, LOAD, size=3)


@face("print-options")
def _(p):
    p.rect(6, 2, 17, 9, PAPER, INK)
    p.rect(2, 9, 21, 17, DARK, INK)
    p.rect(5, 13, 18, 14, INK)
    p.rect(6, 15, 17, 21, PAPER, INK)
    for y in (17, 19):
        p.line(8, y, 15, y, MID)
    p.dot(19, 11, GREEN, 0)


@face("display")
def _(p):
    _eye(p, 12, 12, 10)


@face("help")
def _(p):
    p.circle(12, 12, 10, fill=BLUE, edge=INK)
    _question(p, 12, 11, PAPER)


@face("end")
def _(p):
    p.rect(3, 2, 13, 21, (200, 150, 90), INK)
    p.dot(11, 12, INK, 0)
    p.arrow(10, 12, 22, 12, RED, t=2, size=6)


@face("hinges")
def _(p):
    p.line(1, 18, 9, 12, INK, t=3)
    p.line(15, 12, 22, 18, INK, t=3)
    p.circle(12, 11, 3, fill=PAPER, edge=INK, t=2)
    p.arc_arrow(12, 11, 7, 160, 20, BLUE, size=4)


@face("clip-back")
def _(p):
    _cube(p, 2, 9, 11, back=(255, 170, 170))
    p.poly([(14, 4), (19, 2), (19, 16), (14, 18)], RED, INK)
    p.arrow(22, 22, 22, 16, BLUE, size=3)


@face("clip-front")
def _(p):
    _cube(p, 6, 9, 11)
    p.poly([(2, 10), (8, 7), (8, 21), (2, 23)], RED, INK)
    p.arrow(22, 16, 22, 22, BLUE, size=3)


for _name in ("up", "down", "left", "right"):
    FACES["turn-" + _name] = (lambda d: lambda p: _turn(p, d))(_name)


def _distance(p, more):
    """The eye and the system with arrows apart (farther) or together (nearer)."""
    _eye(p, 6, 12, 5)
    p.rect(19, 9, 22, 15, AREA, INK)
    for a, b in ((9, 21), (13, 1)) if more else ((1, 9), (22, 14)):
        p.arrow(a, 20, b, 20, BLUE, size=3)


FACES["distance-more"] = lambda p: _distance(p, True)
FACES["distance-less"] = lambda p: _distance(p, False)


@face("eye-numeric")
def _(p):
    _eye(p, 14, 6, 7)
    _axes(p, 3, 21, 12, 9, labels=False)
    p.dashed(14, 9, 14, 21, MID, 1, 1)
    p.dashed(3, 9, 10, 9, MID, 1, 1)


@face("view-save")
def _(p):
    _eye(p, 9, 6, 7)
    _disk(p, 11, 11, 22, 22)


@face("plane-new")
def _(p):
    _area(p, PLANE_PTS, PLANE)
    _plus(p, 19, 18, 4)


@face("plane-edit")
def _(p):
    _area(p, PLANE_PTS, PLANE)
    _pencil(p, 22, 1, 13, 12)


@face("line-springs")
def _(p):
    p.line(1, 6, 22, 6, INK, t=2)
    for x in (3, 11, 19):
        _spring(p, x, 7, 17)
    _ground(p, 0, 22, 18)


@face("construction-axes")
def _(p):
    p.poly([(1, 23), (1, 20), (20, 1), (23, 1), (23, 4), (4, 23)], None, None)
    p.arrow(3, 20, 18, 11, RED, size=4)
    p.arrow(3, 20, 12, 4, GREEN, size=4)
    p.dot(3, 20, INK, 1)


@face("position")
def _(p):
    _area(p, [(2, 5), (14, 3), (21, 9), (20, 20), (4, 20)])


@face("opening")
def _(p):
    _area(p, [(2, 3), (21, 3), (21, 20), (2, 20)])
    p.rect(8, 8, 15, 15, (245, 245, 240), INK)
    p.line(8, 8, 15, 15, INK)
    p.line(8, 15, 15, 8, INK)


@face("strengthening")
def _(p):
    _area(p, [(2, 3), (21, 3), (21, 20), (2, 20)])
    p.rect(7, 7, 16, 16, (20, 120, 40), INK)
    p.rect(9, 9, 14, 14, (60, 160, 70))


@face("position-group")
def _(p):
    _area(p, [(4, 4), (11, 4), (11, 11), (4, 11)])
    _area(p, [(13, 6), (20, 6), (20, 13), (13, 13)])
    _area(p, [(6, 13), (12, 13), (12, 19), (6, 19)])
    p.rect(1, 1, 22, 22, None, None)
    for x0, y0, x1, y1 in ((1, 1, 22, 1), (22, 1, 22, 22), (22, 22, 1, 22), (1, 22, 1, 1)):
        p.dashed(x0, y0, x1, y1, BLUE, 2, 1)


@face("load-area")
def _(p):
    pts = [(2, 21), (15, 21), (22, 14), (9, 14)]
    p.poly(pts, (255, 215, 215))
    for k in range(4):
        a, b = pts[k], pts[(k + 1) % 4]
        p.dashed(a[0], a[1], b[0], b[1], LOAD, 2, 1)
    for x in (6, 12, 18):
        p.arrow(x, 2, x, 16, LOAD, size=3)


@face("support-bank")
def _(p):
    p.line(1, 9, 22, 9, INK, t=2)
    p.rect(1, 11, 22, 15, (215, 200, 170), INK)
    for x in range(3, 22, 3):
        p.line(x, 15, x - 2, 13, BROWN)
    _ground(p, 0, 23, 17)


@face("member-chain")
def _(p):
    pts = [(2, 19), (8, 6), (16, 14), (22, 3)]
    p.lines(pts, INK, t=3)
    for x, y in pts:
        p.circle(x, y, 1.5, fill=PAPER, edge=INK)


@face("save")
def _(p):
    _disk(p, 3, 3, 20, 20)


@face("groups")
def _(p):
    _point(p, 5, 6, INK)
    p.line(11, 5, 19, 10, INK, t=2)
    _area(p, [(5, 13), (12, 13), (12, 19), (5, 19)])
    for x0, y0, x1, y1 in ((1, 1, 22, 1), (22, 1, 22, 22), (22, 22, 1, 22), (1, 22, 1, 1)):
        p.dashed(x0, y0, x1, y1, BLUE, 2, 1)
    _pencil(p, 22, 12, 15, 19)


@face("loose-members")
def _(p):
    for pts in (((3, 6), (10, 4)), ((14, 8), (20, 14)), ((4, 18), (12, 15))):
        p.lines(pts, INK, t=3)
        for x, y in pts:
            p.dot(x, y, RED, 1)
    for x0, y0, x1, y1 in ((0, 0, 23, 0), (23, 0, 23, 23), (23, 23, 0, 23), (0, 23, 0, 0)):
        p.dashed(x0, y0, x1, y1, BLUE, 2, 1)


@face("check")
def _(p):
    _sheet(p, 2, 1, 15, 20)
    _magnifier(p, 14, 13, 5)
    _tick(p, 11, 13, 0.6, GREEN, 1)


@face("clean")
def _(p):
    p.line(20, 1, 11, 13, BROWN, t=2)
    p.poly([(8, 11), (14, 15), (10, 22), (2, 18)], YELLOW, BROWN)
    for k in range(4):
        p.line(3 + 2 * k, 18 + k * 0.5, 5 + 2 * k, 16 + k * 0.5, BROWN)
    for x, y in ((16, 20), (19, 18), (21, 21)):
        p.dot(x, y, MID, 0)


@face("deselect-points")
def _(p):
    _deselect(p, lambda: [_point(p, x, y, INK) for x, y in ((5, 6), (16, 5), (7, 16), (17, 17))])


@face("deselect-lines")
def _(p):
    _deselect(p, lambda: [p.line(2, 7, 20, 4, INK, t=2), p.line(3, 17, 20, 19, INK, t=2)])


@face("deselect-areas")
def _(p):
    _deselect(p, lambda: _area(p, [(3, 4), (20, 4), (20, 19), (3, 19)]))


@face("deselect-all")
def _(p):
    def all_kinds():
        _area(p, [(10, 10), (21, 10), (21, 21), (10, 21)])
        p.line(2, 14, 8, 3, INK, t=2)
        _point(p, 17, 4, INK)
    _deselect(p, all_kinds)


@face("find-load-case")
def _(p):
    _list(p, 2, 2, 15, 19)
    _magnifier(p, 15, 13, 4)


@face("control-points")
def _(p):
    _area(p, [(1, 4), (22, 4), (22, 21), (1, 21)], CONCRETE)
    for x, y in ((7, 10), (16, 15)):
        p.circle(x, y, 3.5, edge=RED)
        p.line(x - 5, y, x + 5, y, RED)
        p.line(x, y - 5, x, y + 5, RED)


@face("number-name")
def _(p):
    p.poly([(1, 7), (16, 7), (22, 12), (16, 17), (1, 17)], (255, 250, 200), INK)
    p.circle(17, 12, 1.2, fill=INK)
    p.text(2, 9, "Nr", INK)


@face("plane-end")
def _(p):
    _area(p, [(1, 19), (11, 19), (16, 10), (6, 10)], PLANE)
    p.arrow(9, 14, 21, 3, RED, t=2, size=5)


@face("deselect-loads")
def _(p):
    _deselect(p, lambda: [p.rect(2, 18, 21, 20, BROWN, INK), _load_arrows(p, (6, 12, 18), 4, 16)])


@face("self-weight-temperature")
def _(p):
    p.rect(2, 12, 12, 21, CONCRETE, INK)
    p.arrow(7, 2, 7, 11, LOAD, t=2, size=4)
    p.rect(17, 2, 19, 15, PAPER, INK)
    p.rect(18, 6, 18, 15, RED)
    p.circle(18, 18, 3, fill=RED, edge=INK)


@face("plane-enter")
def _(p):
    _area(p, [(1, 21), (12, 21), (18, 12), (7, 12)], PLANE)
    p.arrow(20, 2, 10, 16, BLUE, t=2, size=5)


@face("render")
def _(p):
    p.circle(12, 12, 9, fill=(60, 110, 200))
    p.circle(9, 9, 5, fill=(120, 165, 235))
    p.circle(8, 8, 2, fill=(230, 240, 255))
    _ground(p, 3, 21, 22)


@face("member-properties")
def _(p):
    _beam_section(p, 7, 12)
    p.line(14, 4, 22, 4, INK)
    p.line(14, 9, 22, 9, INK)
    p.line(14, 14, 22, 14, INK)
    p.line(14, 19, 20, 19, INK)
    p.rect(14, 3, 22, 20, None, BLUE)


@face("imperfection")
def _(p):
    p.dashed(4, 3, 4, 19, MID, 2, 1)
    pts = [(4 + 6 * math.sin(math.pi * k / 10), 3 + 16 * k / 10) for k in range(11)]
    p.lines(pts, INK, t=2)
    p.arrow(4, 11, 9, 11, RED, size=3)
    _support(p, 4, 19, 6, 3)
    p.arrow(18, 1, 18, 9, LOAD, size=3)
    p.line(4, 3, 18, 3, MID)


@face("selection-list")
def _(p):
    _list(p, 2, 2, 16, 21)
    _plus(p, 18, 18, 4)


@face("visibility")
def _(p):
    _eye(p, 12, 12, 10)
    p.line(3, 21, 21, 3, RED, t=2)


@face("renumber")
def _(p):
    for k, y in enumerate((5, 12, 19)):
        p.text(2, y - 3, "123"[k], INK)
        p.line(9, y, 13, y, MID)
    _renumber_arrows(p, 17, 12, 5)


@face("delete")
def _(p):
    _trash(p)


@face("undo")
def _(p):
    _undo_arrow(p)


@face("redo")
def _(p):
    _undo_arrow(p, True)


def contact_sheet(path, strips, scale=3, width=1000):
    """Writes the PNG of the faces of picture strips, each strip under its title, its cells side
    by side `scale` times enlarged (a strip's own scale as its fourth item), wrapped at width; a
    cell's fifth item is a label written under it. strips: (title, rows of pixels, cells as
    (x, y, w, h[, label])[, scale])."""
    gap, title_h = 4, 12
    blocks = []
    for item in strips:
        title, pixels, cells = item[:3]
        k = item[3] if len(item) > 3 else scale
        label_h = 9 if any(len(c) > 4 for c in cells) else 0
        rows, x = [[]], gap
        for c in cells:
            if rows[-1] and x + c[2] * k + gap > width:
                rows.append([])
                x = gap
            rows[-1].append(c)
            x += c[2] * k + gap
        h = title_h + sum(max(c[3] for c in r) * k + label_h + gap for r in rows if r) + gap
        blocks.append((title, pixels, rows, h, k, label_h))
    out = [[(255, 255, 255)] * width for _ in range(sum(b[3] for b in blocks))]
    top = 0
    for title, pixels, rows, h, k, label_h in blocks:
        draw_text(out, gap, top + 3, title, INK)
        y = top + title_h
        for r in rows:
            if not r:
                continue
            x = gap
            row_h = max(c[3] for c in r) * k
            for c in r:
                cx, cy, cw, ch = c[:4]
                for j in range(ch * k):
                    src = pixels[cy + j // k]
                    dst = out[y + j]
                    for i in range(cw * k):
                        dst[x + i] = src[cx + i // k]
                if len(c) > 4:
                    draw_text(out, x, y + row_h + 1, str(c[4])[:max(1, cw * k // 6)], DARK)
                x += cw * k + gap
            y += row_h + label_h + gap
        top += h
    write_png(path, out)


# The creation and modelling commands (toggle bar and palettes).
def _small_shape(p, dx=0, dy=0, c=AREA, s=1.0):
    p.poly([(dx, dy), (dx + 7 * s, dy), (dx + 7 * s, dy + 3 * s), (dx + 3 * s, dy + 3 * s),
            (dx + 3 * s, dy + 7 * s), (dx, dy + 7 * s)], c, INK)


@face("points-numeric")
def _(p):
    _axes(p, 2, 21, 20, 19, labels=False)
    p.dashed(14, 8, 14, 20, MID, 1, 1)
    p.dashed(3, 8, 13, 8, MID, 1, 1)
    _point(p, 14, 8)
    p.text(15, 10, "x", INK)


@face("points-manual")
def _(p):
    for x, y in ((4, 5), (10, 14), (17, 4)):
        _point(p, x, y)
    _cursor(p, 13, 10)


@face("lines-manual")
def _(p):
    p.line(2, 18, 16, 4, INK, t=2)
    _point(p, 2, 18)
    _point(p, 16, 4)
    _cursor(p, 14, 11)


@face("polyline")
def _(p):
    pts = [(2, 19), (7, 6), (13, 15), (21, 4)]
    p.lines(pts, INK, t=2)
    for x, y in pts:
        _point(p, x, y)


@face("rectangle")
def _(p):
    p.rect(3, 5, 20, 18, None, INK, t=2)
    for x, y in ((3, 5), (20, 5), (20, 18), (3, 18)):
        _point(p, x, y)


@face("circle")
def _(p):
    p.circle(12, 12, 9, edge=INK, t=2)
    p.dot(12, 12, RED, 1)
    p.line(12, 12, 18, 5, BLUE)


@face("grid-orthogonal")
def _(p):
    for k in range(4):
        p.line(3, 4 + 5 * k, 20, 4 + 5 * k, INK)
        p.line(3 + 5.67 * k, 4, 3 + 5.67 * k, 19, INK)
    for j in range(4):
        for i in range(4):
            _point(p, 3 + 5.67 * i, 4 + 5 * j)


@face("grid-rotational")
def _(p):
    for r in (4, 9):
        p.circle(12, 12, r, edge=INK)
    for a in range(0, 360, 45):
        t = math.radians(a)
        p.line(12, 12, 12 + 10 * math.cos(t), 12 + 10 * math.sin(t), INK)
        for r in (4, 9):
            p.dot(12 + r * math.cos(t), 12 + r * math.sin(t), RED, 0.5)


@face("import-points-lines")
def _(p):
    _sheet(p, 1, 1, 12, 15, rows=False)
    p.line(3, 11, 9, 5, INK)
    p.dot(3, 11, RED, 0.5)
    p.dot(9, 5, RED, 0.5)
    p.arrow(9, 16, 19, 16, GREEN, t=2, size=5)
    p.line(15, 22, 22, 9, INK)
    _point(p, 22, 9)


@face("move-horizontal")
def _(p):
    _small_shape(p, 8, 3)
    p.arrow(2, 16, 21, 16, BLUE, t=2, size=5, both=True)


@face("move-vertical")
def _(p):
    _small_shape(p, 2, 8)
    p.arrow(16, 2, 16, 21, BLUE, t=2, size=5, both=True)


@face("move-free")
def _(p):
    p.arrow(1, 12, 22, 12, BLUE, t=2, size=5, both=True)
    p.arrow(12, 1, 12, 22, BLUE, t=2, size=5, both=True)


@face("move-point-to-point")
def _(p):
    _point(p, 4, 18, INK)
    _point(p, 19, 5, RED)
    p.arrow(5, 17, 17, 7, BLUE, t=2, size=5)


@face("move-numeric")
def _(p):
    _small_shape(p, 2, 2, (200, 230, 200), 1.0)
    p.poly([(2, 2), (9, 2), (9, 5), (5, 5), (5, 9), (2, 9)], None, MID)
    _small_shape(p, 14, 2)
    p.line(2, 14, 2, 20, INK)
    p.line(14, 14, 14, 20, INK)
    p.arrow(3, 17, 13, 17, BLUE, size=3, both=True)
    p.text(16, 14, "x", INK)


@face("rotate-manual")
def _(p):
    p.dot(12, 12, INK, 1)
    p.arc_arrow(12, 12, 8, 200, -60, BLUE, t=2, size=5)
    _cursor(p, 13, 12)


@face("rotate-numeric")
def _(p):
    p.line(3, 20, 21, 20, INK, t=2)
    p.line(3, 20, 16, 5, INK, t=2)
    p.arc_arrow(3, 20, 11, 0, 48, BLUE, t=1, size=4)
    p.dot(3, 20, RED, 1)


def _scale(p, arrows, box=(7, 7, 16, 16)):
    p.rect(*box, AREA, INK)
    for a in arrows:
        p.arrow(*a, BLUE, t=2, size=4)


@face("scale-horizontal")
def _(p):
    _scale(p, [(9, 12, 1, 12), (14, 12, 22, 12)], (7, 7, 16, 16))


@face("scale-vertical")
def _(p):
    _scale(p, [(12, 9, 12, 1), (12, 14, 12, 22)], (7, 7, 16, 16))


@face("scale-diagonal")
def _(p):
    p.rect(2, 9, 14, 21, None, MID)
    _scale(p, [(9, 13, 20, 2)], (2, 15, 8, 21))


@face("scale-free")
def _(p):
    _scale(p, [(8, 8, 1, 1), (15, 8, 22, 1), (8, 15, 1, 22), (15, 15, 22, 22)], (8, 8, 15, 15))


@face("scale-numeric")
def _(p):
    p.rect(2, 3, 8, 9, AREA, INK)
    p.rect(11, 3, 22, 14, AREA, INK)
    p.arrow(11, 18, 22, 18, BLUE, size=3, both=True)
    p.text(3, 13, "f", INK)


def _triangle(p, pts, c=AREA):
    p.poly(pts, c, INK)


@face("mirror-horizontal")
def _(p):
    p.dashed(12, 1, 12, 22, RED, 2, 1)
    _triangle(p, [(2, 18), (10, 18), (10, 5)])
    _triangle(p, [(22, 18), (14, 18), (14, 5)], (205, 235, 205))


@face("mirror-vertical")
def _(p):
    p.dashed(1, 12, 22, 12, RED, 2, 1)
    _triangle(p, [(5, 2), (5, 10), (18, 10)])
    _triangle(p, [(5, 22), (5, 14), (18, 14)], (205, 235, 205))


@face("mirror-point")
def _(p):
    _triangle(p, [(2, 2), (10, 2), (2, 9)])
    _triangle(p, [(22, 22), (14, 22), (22, 15)], (205, 235, 205))
    p.dashed(5, 5, 19, 19, MID, 1, 1)
    p.dot(12, 12, RED, 1)


class _Transposed:
    """A pen that draws the design mirrored at its diagonal (u and v exchanged: an alignment to
    the left becomes one to the top) or, with anti, at the other diagonal (an axis up the left
    side becomes one along the bottom, pointing right)."""

    def __init__(self, pen, anti=False):
        self.pen, self.anti = pen, anti

    def _at(self, u, v):
        return (23 - v, 23 - u) if self.anti else (v, u)

    def line(self, x0, y0, x1, y1, c, t=1):
        self.pen.line(*self._at(x0, y0), *self._at(x1, y1), c, t)

    def rect(self, x0, y0, x1, y1, fill=None, edge=None, t=1):
        self.pen.rect(*self._at(x0, y0), *self._at(x1, y1), fill, edge, t)

    def arrow(self, x0, y0, x1, y1, c, t=1, size=4, both=False):
        self.pen.arrow(*self._at(x0, y0), *self._at(x1, y1), c, t, size, both)

    def dashed(self, x0, y0, x1, y1, c, on=2, off=2, t=1):
        self.pen.dashed(*self._at(x0, y0), *self._at(x1, y1), c, on, off, t)

    def text(self, x, y, t, c):
        self.pen.text(*self._at(x, y), t, c)


def _align(p, where, axis="", x_colour=RED, y_colour=GREEN):
    """Three bars under each other aligned to the left, the right, their middle, a line at a
    distance (numeric) or the y axis; a transposed pen aligns them to the top and so on."""
    if where == "numeric":
        p.line(16, 1, 16, 22, RED, t=2)
        for k, n in enumerate((9, 6, 11)):
            p.rect(16 - n, 3 + 5 * k, 15, 5 + 5 * k, AREA, INK)
        p.arrow(1, 19, 15, 19, BLUE, size=3)
        p.line(1, 16, 1, 22, INK)
        p.text(18, 15, axis, INK)
        return
    if where == "axis":
        p.arrow(6, 22, 6, 1, y_colour, t=2, size=4)
        p.arrow(6, 21, 22, 21, x_colour, size=3)
        for k, n in enumerate((12, 8, 10)):
            p.rect(7, 4 + 5 * k, 7 + n, 6 + 5 * k, AREA, INK)
        return
    for k, n in enumerate((14, 8, 11)):
        x0 = {"left": 4, "right": 20 - n, "centre": 12 - n / 2}[where]
        p.rect(x0, 4 + 6 * k, x0 + n, 7 + 6 * k, AREA, INK)
    if where == "centre":
        p.dashed(12, 0, 12, 23, RED, 2, 1)
    else:
        p.line(3 if where == "left" else 21, 1, 3 if where == "left" else 21, 22, RED, t=2)


for _h, _v, _where in (("align-left", "align-top", "left"), ("align-right", "align-bottom", "right"),
                       ("align-hcentre", "align-vcentre", "centre"),
                       ("align-hnumeric", "align-vnumeric", "numeric"),
                       ("align-y-axis", "align-x-axis", "axis")):
    FACES[_h] = (lambda w: lambda p: _align(p, w, "x"))(_where)
    FACES[_v] = (lambda w: lambda p: _align(_Transposed(p, w == "axis"), w, "y", GREEN, RED))(_where)


@face("intersect-lines")
def _(p):
    p.line(2, 4, 21, 19, INK, t=2)
    p.line(2, 19, 21, 6, INK, t=2)
    p.circle(11.6, 11.6, 2.5, fill=RED, edge=INK)


@face("perpendicular")
def _(p):
    p.line(1, 19, 22, 19, INK, t=2)
    p.line(12, 3, 12, 18, BLUE, t=2)
    p.rect(13, 14, 16, 17, None, INK)
    _point(p, 12, 3)


@face("reference-origin")
def _(p):
    _axes(p, 5, 18, 15, 15, labels=False)
    p.circle(5, 18, 3, edge=RED)


# The visibility commands.
def _members(p, hidden):
    """Three members, those in hidden drawn dashed (invisible); the middle one selected."""
    for k, (a, b) in enumerate((((2, 17), (8, 4)), ((8, 4), (15, 17)), ((15, 17), (21, 4)))):
        c = RED if k == 1 else INK
        if k in hidden:
            p.dashed(*a, *b, MID, 1, 2)
        else:
            p.line(*a, *b, c, t=2)


@face("hide-unselected")
def _(p):
    _members(p, (0, 2))
    _eye(p, 17, 20, 5)


@face("hide-selected")
def _(p):
    _members(p, (1,))
    _eye(p, 17, 20, 5)
    p.line(12, 23, 22, 17, RED)


@face("invert-visibility")
def _(p):
    p.circle(12, 12, 9, fill=PAPER, edge=INK)
    p.poly([(12 + 9 * math.cos(math.radians(a)), 12 - 9 * math.sin(math.radians(a)))
            for a in range(-90, 91, 10)], INK)
    _renumber_arrows(p, 12, 12, 11, BLUE)


@face("show-all")
def _(p):
    _members(p, ())
    _eye(p, 12, 20, 6)


@face("visibility-back")
def _(p):
    _eye(p, 14, 7, 7)
    p.arrow(20, 18, 2, 18, BLUE, t=2, size=5)


@face("visibility-forward")
def _(p):
    _eye(p, 10, 7, 7)
    p.arrow(3, 18, 21, 18, BLUE, t=2, size=5)


def _run(p, x, y, h):
    """The green triangle of "start": its left edge from (x, y) down h."""
    p.poly([(x, y), (x, y + h), (x + 0.8 * h, y + h / 2)], GREEN, INK)


# The global options' choices.
@face("run-properties")
def _(p):
    _gear(p, 9, 10, 7)
    _run(p, 14, 13, 10)


@face("print-list-settings")
def _(p):
    _sheet(p, 3, 1, 17, 21, rows=False)
    p.rect(5, 4, 12, 5, BLUE)
    for y in (8, 11, 14, 17):
        p.line(5, y, 14, y, MID)
    _gear(p, 17, 17, 5)


@face("plot-settings")
def _(p):
    p.rect(2, 2, 21, 17, PAPER, INK)
    p.lines([(4, 14), (8, 6), (12, 11), (16, 5), (19, 9)], BLUE)
    p.rect(1, 18, 22, 21, DARK, INK)
    _pencil(p, 22, 8, 16, 5)


@face("system-table")
def _(p):
    p.rect(2, 2, 21, 21, PAPER, INK)
    p.rect(3, 3, 20, 6, PLANE)
    for y in (7, 12, 17):
        p.line(2, y, 21, y, INK)
    for x in (8, 15):
        p.line(x, 2, x, 21, INK)
    p.line(10, 14, 13, 10, INK)
    p.dot(10, 14, RED, 0.5)


@face("bridge")
def _(p):
    p.rect(1, 7, 22, 9, CONCRETE, INK)
    p.arc(12, 22, 9, 10, 170, INK, t=2)
    for x in (3, 21):
        p.rect(x - 1, 10, x + 1, 20, CONCRETE, INK)
    p.line(0, 21, 23, 21, BLUE, t=2)


@face("user-comments")
def _(p):
    p.rect(2, 2, 21, 16, (255, 250, 200), INK)
    p.poly([(6, 16), (11, 16), (5, 21)], (255, 250, 200), INK)
    for y in (6, 9, 12):
        p.line(5, y, 18, y, MID)


# The programs the quick start starts.
@face("run-all")
def _(p):
    _run(p, 6, 3, 18)


@face("run-mesh")
def _(p):
    FACES["mesh"](p)
    _run(p, 13, 12, 11)


@face("run-calculation")
def _(p):
    p.dashed(2, 9, 21, 9, MID, 2, 1)
    p.lines([(2, 9)] + [(2 + 19 * k / 10, 9 + 6 * math.sin(math.pi * k / 10)) for k in range(11)], BLUE, t=2)
    _support(p, 2, 10, 5, 3)
    _support(p, 21, 10, 5, 3)
    _run(p, 14, 14, 9)


@face("run-design")
def _(p):
    FACES["design"](p)
    _run(p, 14, 13, 10)


@face("delete-work")
def _(p):
    _sheet(p, 9, 1, 21, 14, rows=True)
    _trash(p)


@face("results")
def _(p):
    for k, c in enumerate(((0, 64, 223), (0, 170, 220), (0, 190, 90), (240, 220, 0), (230, 60, 0))):
        r = 10 - 2 * k
        p.circle(12, 12, r, fill=c)
    p.rect(1, 1, 22, 22, None, INK)


@face("print")
def _(p):
    FACES["print-options"](p)


@face("plans")
def _(p):
    p.rect(1, 3, 22, 20, PAPER, INK)
    p.rect(4, 6, 15, 15, None, INK)
    for x in (6, 9, 12):
        p.line(x, 7, x, 14, RED)
    p.line(5, 17, 15, 17, BLUE)
    p.rect(17, 14, 21, 19, None, INK)


@face("error-list")
def _(p):
    _list(p, 2, 2, 14, 21, 5)
    p.poly([(17, 6), (23, 18), (11, 18)], YELLOW, INK)
    p.line(17, 10, 17, 14, INK)
    p.dot(17, 16, INK, 0)


@face("cancel")
def _(p):
    _cross(p, 12, 12, 8, RED, 3)


@face("ok")
def _(p):
    _tick(p, 3, 12, 2.0, GREEN, 3)


@face("balcony-connectors")
def _(p):
    p.rect(2, 3, 7, 21, CONCRETE, INK)
    p.rect(9, 9, 22, 12, CONCRETE, INK)
    p.rect(7, 9, 9, 12, YELLOW, INK)
    p.line(4, 10, 16, 10, RED)
    p.line(4, 11, 16, 11, RED)
    _load_arrows(p, (13, 19), 2, 8)


@face("run-anyway")
def _(p):
    _run(p, 2, 3, 18)
    p.poly([(17, 10), (23, 21), (11, 21)], YELLOW, INK)
    p.line(17, 14, 17, 17, INK)
    p.dot(17, 19, INK, 0)


@face("fix-errors")
def _(p):
    _list(p, 2, 2, 14, 21, 5)
    _magnifier(p, 15, 12, 4)
    p.line(10, 9, 18, 9, RED)


# The verification editor's bar.
@face("verification-new")
def _(p):
    FACES["verifications"](p)
    _plus(p, 19, 5, 4)


@face("extremisation-new")
def _(p):
    p.lines([(1, 14)] + [(1 + k, 14 - 8 * math.sin(k / 3.2)) for k in range(21)], BLUE, t=2)
    p.arrow(6, 20, 6, 9, RED, size=3)
    p.text(9, 15, "ex", INK)
    _plus(p, 19, 19, 4)


@face("collective-new")
def _(p):
    for k in (2, 1, 0):
        p.rect(2 + 3 * k, 2 + 3 * k, 13 + 3 * k, 11 + 3 * k, PAPER, INK)
    for y in (8, 11, 14):
        p.line(4, y, 11, y, MID)
    _plus(p, 19, 19, 4)


@face("collectives-generate")
def _(p):
    for k in (2, 1, 0):
        p.rect(9 + 3 * k, 2 + 3 * k, 16 + 3 * k, 9 + 3 * k, PAPER, INK)
    _gear(p, 7, 16, 6)


@face("national-annex")
def _(p):
    p.rect(2, 3, 21, 20, (0, 51, 153), INK)
    for k in range(12):
        a = 2 * math.pi * k / 12
        p.dot(11.5 + 6 * math.cos(a), 11.5 + 6 * math.sin(a), YELLOW, 0.5)


@face("detail-points")
def _(p):
    _area(p, [(1, 8), (17, 8), (17, 21), (1, 21)], CONCRETE)
    _point(p, 7, 14, RED)
    _magnifier(p, 13, 8, 5)
    p.dot(13, 8, RED, 1)


@face("member-loads")
def _(p):
    p.rect(1, 17, 22, 19, BROWN, INK)
    p.line(2, 9, 11, 9, LOAD)
    _load_arrows(p, (2, 6.5, 11), 9, 16)
    p.arrow(18, 1, 18, 16, LOAD, t=3, size=5)


# The key table's small buttons (14 x 14 design grid).
@face("define-shortcut")
def _(p):
    p.rect(0, 3, 9, 12, PAPER, INK)
    p.rect(2, 5, 7, 9, (225, 225, 225))
    _pencil(p, 13, 0, 7, 7)


@face("delete-entry")
def _(p):
    _cross(p, 6.5, 6.5, 5, RED, 2)


@face("add-entry")
def _(p):
    _plus(p, 6.5, 6.5, 5, GREEN)
