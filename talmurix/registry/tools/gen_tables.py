#!/usr/bin/env python3
"""Writes the result-table entries of the installed table-format file.

Reads the table views (tlx_tableviews.h), the quantity lists of the command ids
(../../shell/tlx_shellqlist.cpp) and the contour labels (tlx_linerows.h) and replaces the block
between the two marker entries at the end of FWTABLES.DEF (../../data) with one entry per table
key and sampling mode:
- area tables, mode 0 (nodes): node number; x, y and the values,
- area tables, mode 1 (grid points): column and row of the point; x, y and the values,
- area tables, mode 2 (grid cells): the cell's corners; the minima, then the maxima,
- line and cut tables, mode 0: node number and station; the position along the line and the
  values,
- object lists, mode 3: the object's number and the values.
Keys of views without a quantity list take one value column (the first value, which every
table hands over). The values are the components of the quantity list of the view's command id (half of them for
the extreme-value form); a key shared by views of different sizes takes the smallest, so that
its row never asks for more values than a table hands it. Texts are written in code page 850.

Usage: gen_tables.py
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REG = os.path.dirname(HERE)
TALMURIX = os.path.dirname(REG)
DEF = os.path.join(TALMURIX, "data", "FWTABLES.DEF")
BEGIN, END = "#RESULT_TABLES_BEGIN", "#RESULT_TABLES_END"

SLOTS = ["TV_Area", "TV_Cut", "TV_Line", "TV_Support_Line", "TV_Joint_Line", "TV_Objects"]
MINIMUM, MAXIMUM = 0x20000, 0x40000
INT_W, GRID_W, REAL_W = 6, 4, 10
JOINT_FIRST, JOINT_LAST, JOINT_SHIFT = 34368, 34441, 400


def c_bytes(literals):
    """The bytes of concatenated C string literals (escapes \\xNN, \\0, \\\", \\\\)."""
    out = bytearray()
    for lit in re.findall(r'"((?:[^"\\]|\\.)*)"', literals):
        i = 0
        while i < len(lit):
            ch = lit[i]
            if ch != "\\":
                out += ch.encode("latin-1")
                i += 1
                continue
            nxt = lit[i + 1]
            if nxt == "x":
                m = re.match(r"[0-9A-Fa-f]{1,2}", lit[i + 2:])
                out.append(int(m.group(0), 16))
                i += 2 + len(m.group(0))
            elif nxt == "0":
                out.append(0)
                i += 2
            else:
                out += nxt.encode("latin-1")
                i += 2
    return bytes(out)


def read(path):
    with open(path, encoding="latin-1") as f:
        return f.read()


def table_views():
    text = read(os.path.join(REG, "tlx_tableviews.h"))
    keys_part = text[text.index("Table_View_Keys[] = {"):text.index("Table_Views[] = {")]
    keys = [(SLOTS.index(s), k, int(fl, 16))
            for s, k, fl in re.findall(r'\{(TV_\w+), "([^"]+)", (0x[0-9A-Fa-f]+),', keys_part)]
    views_part = text[text.index("Table_Views[] = {"):]
    views = []
    for line in views_part.splitlines():
        line = re.sub(r"/\*.*?\*/", "", line)
        lit = r'(?:"(?:[^"\\]|\\.)*"\s*)+'
        m = re.match(r'\s*\{(\d+), (' + lit + r'), (?:nullptr|' + lit + r'), (\d+), (\d+), (\d+)\},',
                     line)
        if m:
            title = c_bytes(m.group(2))
            views.append((int(m.group(1)), title, int(m.group(3)), int(m.group(4))))
    return keys, views


def quantity_lists():
    text = read(os.path.join(TALMURIX, "shell", "tlx_shellqlist.cpp"))
    body = text[text.index("List_Data[] = {"):]
    body = body[body.index("{") + 1:body.index("};")]
    body = re.sub(r"//.*", "", body).replace("Mn |", str(MINIMUM) + " +").replace("Mx |", str(MAXIMUM) + " +")
    nums = []
    for word in body.split(","):
        if word.strip():
            nums.append(sum(int(x, 0) for x in word.split("+")))
    lists, i = {}, 0
    while i + 1 < len(nums):
        ident, count = nums[i], nums[i + 1]
        lists[ident] = nums[i + 2:i + 2 + count]
        i += 2 + count
    # The joint lines use the support lines' lists 400 higher, each quantity 400 higher.
    for ident in [k for k in lists if JOINT_FIRST <= k + JOINT_SHIFT <= JOINT_LAST]:
        lists[ident + JOINT_SHIFT] = [q + JOINT_SHIFT for q in lists[ident]]
    return lists


def contour_labels():
    text = read(os.path.join(REG, "tlx_linerows.h"))
    part = text[text.index("Contour_Rows[] = {"):]
    labels = {}
    for q, packed in re.findall(r'\{(\d+), ((?:"(?:[^"\\]|\\.)*"\s*)+), \d+,', part):
        parts = c_bytes(packed).split(b"\0")
        if len(parts) < 2:
            continue
        label, unit = parts[:2]
        q = int(q)
        if q not in labels or labels[q][0][:4] in (b"min ", b"max "):
            labels[q] = (label, unit)
    return labels


def list_labels(lists, labels):
    """Adds the component names and units of the value and column rows (ids of quantity lists)
    for the quantities that have no contour label."""
    text = read(os.path.join(REG, "tlx_valuerows.h"))
    rows = []
    part = text[text.index("Grid_Rows[] = {"):text.index("Deformation_Rows[] = {")]
    for ident, packed, n in re.findall(
            r'\{(0x[0-9A-Fa-f]+|\d+), "(?:[^"\\]|\\.)*"(?:\s*"(?:[^"\\]|\\.)*")*, '
            r'((?:"(?:[^"\\]|\\.)*"\s*)+), (\d+), Grid_', part):
        rows.append((int(ident, 0), c_bytes(packed).split(b"\0")[1:]))
    part = text[text.index("Column_Rows[] = {"):]
    for ident, packed in re.findall(
            r'\{(\d+), "(?:[^"\\]|\\.)*", ((?:"(?:[^"\\]|\\.)*"\s*)+), \d+, \d+\}', part):
        rows.append((int(ident), c_bytes(packed).split(b"\0")))
    for ident, strings in rows:
        items = lists.get(ident, [])
        for i, item in enumerate(items):
            q = item & 0xFFFF
            if q not in labels and 2 * i + 1 < len(strings):
                name = strings[2 * i]
                for word in (b"max ", b"min ", b"ext "):
                    if name.startswith(word):
                        name = name[len(word):]
                labels[q] = (name, strings[2 * i + 1])


def component(item, labels):
    label, unit = labels.get(item & 0xFFFF, (b"Wert %d" % (item & 0xFFFF), b""))
    if label[:4] in (b"min ", b"max "):
        label = label[4:]
    if item & MINIMUM:
        label = b"min " + label
    elif item & MAXIMUM:
        label = b"max " + label
    return label, unit


def row_of(columns):
    """Row template, head line, unit line and column stops of (kind, width, label, unit)."""
    templ, head, units, stops, at = b"", b"", b"", [], 0
    for kind, width, label, unit in columns:
        templ += b" %" + str(width).encode() + (b"d" if kind == "d" else b".3f")
        head += b" " + label[:width].rjust(width)
        units += b" " + (b"[" + unit + b"]" if unit else b"").rjust(width)[:width]
        at += width + 1
        stops.append(at)
    return templ, head, units, stops


def range_row(columns, word):
    """The minimum or maximum row: the integer columns as blanks, then every real column."""
    lead, reals = b"", b""
    for kind, width, _, _ in columns:
        if kind == "d":
            lead += b" " * (width + 1)
        else:
            reals += b" %" + str(width).encode() + b".3f"
    if lead:
        lead = (b" " + word).ljust(len(lead))
    else:
        # No integer column to hold the word: it takes the room of the first real column.
        width = columns[0][1]
        lead = b" " + word
        reals = b" %" + str(width - len(lead)).encode() + b".3f" + reals[len(b" %10.3f"):]
    return lead + b"\x03\x03" + lead + reals


def entry(key, title, columns, place_cell):
    templ, head, units, stops = row_of(columns)
    reals = sum(1 for c in columns if c[0] == "f")
    out = [b"#" + key.encode(), b" 2 3 2", b" " + title, b"\x03\x03 %s %s", b"", b"",
           b"\x03\x03 %s: %s", b"", place_cell, b" 1 1", head, units]
    if reals <= 24:
        out += [b" 1 1", range_row(columns, b"Min"), range_row(columns, b"Max")]
    else:
        out += [b" 0 0"]
    out += [b" %d" % len(stops) + b"".join(b" %d" % s for s in stops),
            b" -1 -1 0 0 0 0 0 1", templ]
    return b"\n".join(out) + b"\n"


THRESHOLD = b"\x03\x03 Grenzwert %.1f %% bzw. %.3f"
GRID = b"\x03\x03 Raster: Ursprung %.3f / %.3f m, Abstand %.3f / %.3f m"
EMPTY = b""


def main():
    keys, views = table_views()
    lists = quantity_lists()
    labels = contour_labels()
    list_labels(lists, labels)
    wanted = {}  # (key, mode) -> [title, slot, items]
    for command, title, first, count in views:
        items = lists.get(command)
        for slot, key, flags in keys[first:first + count]:
            used = None
            if items:
                used = items[:len(items) // 2] if flags & 0x20 else items
            modes = [0, 1, 2] if slot == 0 else [3] if slot == 5 else [0]
            for mode in modes:
                k = (key, mode, slot)
                if k not in wanted or wanted[k][2] is None or \
                        (used is not None and len(used) < len(wanted[k][2])):
                    wanted[k] = [title, slot, used]
    blocks = []
    for (key, mode, slot), (title, _, items) in sorted(wanted.items()):
        # A view without a quantity list: its count of values is not known; the row takes the
        # first value, which every table of the key has.
        comps = [component(i, labels) for i in items] if items else [(b"Wert", b"")]
        if slot == 0 and mode == 0:
            cols = [("d", INT_W, b"Knoten", b""), ("f", REAL_W, b"x", b"m"), ("f", REAL_W, b"y", b"m")]
            cols += [("f", REAL_W, l, u) for l, u in comps]
            place = THRESHOLD
        elif slot == 0 and mode == 1:
            cols = [("d", GRID_W, b"i", b""), ("d", GRID_W, b"j", b""),
                    ("f", REAL_W, b"x", b"m"), ("f", REAL_W, b"y", b"m")]
            cols += [("f", REAL_W, l, u) for l, u in comps]
            place = GRID
        elif slot == 0:
            cols = [("f", REAL_W, n, b"m") for n in (b"x1", b"y1", b"x2", b"y2")]
            cols += [("f", REAL_W, b"min " + l.replace(b"min ", b"").replace(b"max ", b""), u)
                     for l, u in comps]
            cols += [("f", REAL_W, b"max " + l.replace(b"min ", b"").replace(b"max ", b""), u)
                     for l, u in comps]
            place = GRID
        elif slot == 5:
            cols = [("d", INT_W, b"Nr.", b"")] + [("f", REAL_W, l, u) for l, u in comps]
            place = EMPTY
        else:
            cols = [("d", INT_W, b"Knoten", b""), ("d", GRID_W, b"Nr.", b""),
                    ("f", REAL_W, b"s", b"m")]
            cols += [("f", REAL_W, l, u) for l, u in comps]
            place = THRESHOLD
        blocks.append(entry(key + str(mode), title, cols, place))
    with open(DEF, "rb") as f:
        data = f.read()
    begin = data.find(BEGIN.encode())
    if begin >= 0:
        data = data[:begin]
    marker = "\n 0 0 0\n 0 0\n 0 0\n 0\n 0 0 0 0 0 0 0 0\n"
    data += (BEGIN + marker).encode() + b"".join(blocks) + (END + marker).encode()
    with open(DEF, "wb") as f:
        f.write(data)
    print("%d table formats" % len(blocks), file=sys.stderr)


if __name__ == "__main__":
    main()
