"""Drawing helpers of the picture scripts: a grid of (r, g, b) pixels with its rectangle and
line painters, and the writer of uncompressed 24-bit BMP files."""
import struct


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
