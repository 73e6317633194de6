#!/usr/bin/env python3
"""Writes the registry's node tables from the node list.

Reads the node list text given as the first argument: per model kind a line
"Saved-selection list of the <kind> model (...): 0, 212, ..., empty." and one line per node,
"- N "name" (start and result-kind notes): row; row; ..." (rows: a table command id, a quoted
line-graphic key, a number with a quoted label, a hexadecimal quantity id, a small number of a
number node, a table-column number, or "separator"; "no own rows" for none).
Writes tlx_nodes_shell.h, tlx_nodes_plate.h and tlx_nodes_wall.h next to this folder: one
constant table of nodes and one of rows per model kind, each row naming its vocabulary entry by
content through the compile-time lookups of tlx_nodes.h, so that a row naming no entry stops
the build.

Usage: gen_nodes.py NODE_LIST [OUT_DIR]
"""
import re
import sys
import os

KINDS = [("shell", "Shell", 1, 359), ("plate", "Plate", 360, 735), ("wall", "Wall", 736, 1057)]

# Rows whose table is built from another command id than the one they store (node, row id,
# descriptor id).
OTHER_DESCRIPTOR = {
    31: {32945: 32962}, 102: {32945: 32962},
    92: {32839: 32846, 32840: 32847, 32841: 32848, 32842: 32849, 32843: 32850, 32845: 32852},
    444: {32839: 32846, 32840: 32847, 32841: 32848, 32842: 32849, 32843: 32850, 32845: 32852},
    521: {33508: 33580}, 535: {33547: 33606}, 544: {33563: 33617},
    813: {32840: 32847, 32842: 32849, 32843: 32850, 32890: 32891},
}
# Line-graphic nodes whose "Grund/Zusatzbewehrung" row keeps a fixed selection id.
FIXED_SELECTION = {110: ("XY_CUT_DAS0", 2000000000), 460: ("XY_CUT_DAS0", 2000000000)}
# Labels the vocabulary carries mended (the node list's own spelling -> the vocabulary's).
LABEL_MENDS = {
    (786, "Asb1"): "Asbu",
    (1614, "max \\xA3ug"): "max ug",
}

# Number rows whose id two entries share: the entry a node shows, by its title (the short list
# of the extreme node values shows the forces, the list with the area values the reactions).
VALUE_TITLES = {(1025, 13): "extr. Knotenlagerkräfte"}

NODE_LINE = re.compile(r'^- (\d+) "([^"]*)"(?: \(([^)]*)\))?: (.*)$')
SAVED_LINE = re.compile(r'^Saved-selection list of the (\w+) model \((\d+) slots;[^:]*: (.*)\.$')


def c_string(text):
    """The text as a C literal: code page 850 bytes, \\xNN escapes kept as single bytes."""
    out = []
    i = 0
    data = bytearray()
    while i < len(text):
        m = re.match(r'\\x([0-9A-Fa-f]{2})', text[i:])
        if m:
            data.append(int(m.group(1), 16))
            i += 4
            continue
        data.extend(text[i].encode("cp850"))
        i += 1
    prev_hex = False
    for b in data:
        if 0x20 <= b < 0x7F and b not in (0x22, 0x5C):
            ch = chr(b)
            if prev_hex and ch in "0123456789abcdefABCDEF":
                out.append('" "')
            out.append(ch)
            prev_hex = False
        else:
            out.append("\\x%02X" % b)
            prev_hex = True
    return '"' + "".join(out) + '"'


def split_rows(text):
    rows, cur, quoted = [], "", False
    for ch in text:
        if ch == '"':
            quoted = not quoted
        if ch == ";" and not quoted:
            rows.append(cur.strip())
            cur = ""
        else:
            cur += ch
    if cur.strip():
        rows.append(cur.strip())
    return rows


def parse(path):
    nodes, saved = {}, {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            m = SAVED_LINE.match(line)
            if m:
                items = [s.strip() for s in m.group(3).split(",")]
                saved[m.group(1)] = (int(m.group(2)), [-1 if s == "empty" else int(s) for s in items])
                continue
            m = NODE_LINE.match(line)
            if not m:
                continue
            number, name, notes, rows = int(m.group(1)), m.group(2), m.group(3) or "", m.group(4)
            start, base, count = "Plain", -1, 0
            fm = re.match(r"from (\d+)", notes)
            if fm:
                start, base = "Derived", int(fm.group(1))
            elif notes.startswith("none and separator"):
                start, count = "None", 2
            elif notes.startswith("none"):
                start, count = "None", 1
            own = [] if rows.strip() == "no own rows" else split_rows(rows)
            nodes[number] = (name, start, base, count, own, layer_notes(notes))
    return nodes, saved


def layer_notes(notes):
    """The result kinds (as a bit set), sub-kind, class and whether the class comes from a class
    table, of the layers for which the selection names the node directly."""
    kinds, sub, cls, table = 0, -1, -1, 0
    for part in notes.split(";"):
        part = part.strip()
        m = re.search(r"result kind ([\d, ]+)", part)
        if m:
            for k in m.group(1).split(","):
                if k.strip():
                    kinds |= 1 << int(k)
        m = re.search(r"sub-kind (\d+)", part)
        if m:
            sub = int(m.group(1))
        m = re.search(r"class (\d+)( from a class table)?", part)
        if m:
            cls, table = int(m.group(1)), 1 if m.group(2) else 0
    return kinds, sub, cls, table


def row_code(number, name, item):
    if item == "separator":
        return "Sep()"
    m = re.match(r'^"(XY_[A-Z0-9_]+)"$', item)
    if m:
        fixed = FIXED_SELECTION.get(number)
        if fixed and fixed[0] == m.group(1):
            return 'Plot("%s", %d)' % (m.group(1), fixed[1])
        return 'Plot("%s")' % m.group(1)
    m = re.match(r'^(\d+) "(.*)"$', item)
    if m:
        q, label = int(m.group(1)), m.group(2)
        label = LABEL_MENDS.get((q, label), label)
        if name == "Konturen":
            return "Contour(%d, %s)" % (q, c_string(label))
        if name == "Grenzlinien":
            return "Limit(%d, %s)" % (q, c_string(label))
        raise ValueError("node %d: labelled row in %s" % (number, name))
    m = re.match(r"^0x([0-9A-Fa-f]+)$", item)
    if m:
        return "Value(0x%X)" % int(m.group(1), 16)
    m = re.match(r"^(\d+)$", item)
    if m:
        v = int(m.group(1))
        if (number, v) in VALUE_TITLES:
            return "Value(%d, %s)" % (v, c_string(VALUE_TITLES[(number, v)]))
        if v >= 32818:
            other = OTHER_DESCRIPTOR.get(number, {}).get(v)
            return "Table(%d, %d)" % (v, other) if other else "Table(%d)" % v
        if name == "Zahlenwerte" and v <= 17:
            return "Value(%d)" % v
        if name == "Tabellen" and 1021 <= v <= 1097:
            return "Column(%d)" % v
    raise ValueError("node %d: row %r" % (number, item))


def write_kind(out_dir, kind, cname, first, last, nodes, saved):
    lines = [
        "// The registry nodes of the %s model, node by node in construction order: number, name," % kind,
        "// how the node starts (plain, from a base, with none: 1 \"<kein>\", 2 also \"-----\"), its first",
        "// own row and their count, the result kinds (bits), sub-kind, class (and whether from a class",
        "// table) of the layers it is named for; before them its own rows in order. Written by tools/gen_nodes.py from",
        "// the node list; every row names its vocabulary entry by content.",
        "#pragma once",
        "",
        '#include "tlx_nodes.h"',
        "",
        "namespace node_data {",
        "namespace %s {" % kind,
        "",
        "inline constexpr int32_t M = Model_%s_Bit;" % cname,
        "",
        "inline constexpr NodeRow Rows[] = {",
    ]
    node_lines = []
    at = 0
    for n in range(first, last + 1):
        name, start, base, count, own, (kinds, sub, cls, table) = nodes[n]
        lines.append("    // %d %s" % (n, name))
        for item in own:
            lines.append("    %s," % row_code(n, name, item).replace("(", "(M, ", 1).replace("(M, )", "(M)"))
        arg = base if start == "Derived" else count
        node_lines.append("    {%d, %s, Start_%s, %d, %d, %d, 0x%X, %d, %d, %d}," % (
            n, c_string(name), start, arg, at, len(own), kinds, sub, cls, table))
        at += len(own)
    lines.append("};")
    lines.append("")
    lines.append("inline constexpr NodeSpec Nodes[] = {")
    lines.extend(node_lines)
    lines.append("};")
    lines.append("")
    count, slots = saved[kind]
    if len(slots) != count:
        raise ValueError("%s: %d slots listed, %d announced" % (kind, len(slots), count))
    lines.append("// The saved-selection list: slot index to node number, -1 an empty slot.")
    lines.append("inline constexpr int32_t Saved_Slots[] = {")
    for i in range(0, len(slots), 16):
        lines.append("    " + ", ".join(str(s) for s in slots[i:i + 16]) + ",")
    lines.append("};")
    lines.append("")
    lines.append("}  // namespace %s" % kind)
    lines.append("}  // namespace node_data")
    with open(os.path.join(out_dir, "tlx_nodes_%s.h" % kind), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    out_dir = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    nodes, saved = parse(sys.argv[1])
    missing = [n for n in range(1, 1058) if n not in nodes]
    if missing:
        sys.exit("nodes missing: %s" % missing[:10])
    for kind, cname, first, last in KINDS:
        write_kind(out_dir, kind, cname, first, last, nodes, saved)


if __name__ == "__main__":
    main()
