#!/usr/bin/env python3
"""Writes the result-table entries of the installed table-format file.

Reads the table views (tlx_tableviews.h), the quantity lists of the command ids
(../../shell/tlx_shellqlist.cpp), the contour and limit-line labels (tlx_linerows.h) and the plot
and curve keys (tlx_curves.h) and replaces the block
between the two marker entries at the end of FWTABLES.DEF (../../data) with one entry per table
key and sampling mode:
- area tables, mode 0 (nodes): node number; x, y and the values,
- area tables, mode 1 (grid points): column and row of the point; x, y and the values,
- area tables, mode 2 (grid cells): the cell's corners; the minima, then the maxima,
- line and cut tables, mode 0: node number and station; the position along the line and the
  values,
- object lists, and area tables per component, mode 3: the object's number and the values;
- line graphics (plot keys of tlx_curves.h): the graphic's title, the cell of the line's caption
  and name (or the cut's description) and the cell of the layer's caption and name;
- curves (curve keys of tlx_curves.h): the quantity's label with its unit and its title, from
  the limit-line rows of the key, else from the contour rows of its quantity numbers that carry
  the key's own name (its letters "S" and "T" standing for sigma and tau, or followed by a
  number: "Q" names "q1"), else from the one contour row of each of its numbers, when they agree
  on the label (a pair of named sub-curves: both labels; rows of different models with the
  title all of them hold, "Verschiebung in g-Richtung" in "Lagerverschiebung in g-Richtung"),
  and for a simple curve the two cells of its minimum and maximum. The "_NULL" keys
  name pairs without a heading of their own and get no entry.
A member table's value column is headed by the label its quantity number has in the limit-line
rows of the table's own check (the limit-line node at the table node's place in the parallel
tree of the same result kinds; the plate's limit lines, which carry a second form of most checks,
aligned with its tables by what their rows name and by class), by the label most checks of the
key's views give its place; a plate's member key ("PL_" after the object prefix) as the folded
plate's key of its name when both have as many columns (the plate's limit lines show the four
groups only as top and bottom sums); another value column is headed by the label its quantity number has
in the contour rows of the check that shows the table (the contour nodes at the place of the view's own nodes in the parallel
tree of the same result kinds, sub-kinds and classes; where the table tree starts at a level
that the contour tree reaches through a base of its own, the one contour node at the same
places below that start), where the views of the key agree on it; else by the first contour
label of the number, else by the name of a value row of the number's quantity list, else by what
the number holds where no row of the registry names it (value_names: rotations, principal
directions, the local values of nodes, the support forces of line vertices, the block and
trapezoid ordinates of lines); a column without a unit of its own is a ratio, a count or a code
and gets the unit "-". Keys of views without a quantity list take one value column (the first value, which every
table hands over). The values are the components of the quantity list of the view's command id
(half of them for the extreme-value form); a key shared by views of different sizes takes the
smallest, so that its row never asks for more values than a table hands it, and each of these
views gets an entry "<key><mode>/<command id>" of its own with all its values, headed by its own
check. Texts are written in code page 850.

Usage: gen_tables.py [--out PATH]
PATH: write there instead of the installed file. Rerun after a quantity list, a table view or a
curve changed; the test InstalledTableFormats.TheFileIsCurrent fails while the installed file
differs from what this writes.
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
            try:
                nums.append(sum(int(x, 0) for x in word.split("+")))
            except ValueError:
                sys.exit("gen_tables.py: cannot read the quantity list entry %r of "
                         "tlx_shellqlist.cpp" % word.strip())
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
    bare = {}  # quantity -> the labels of rows without a unit (ratios, ranges, codes)
    for q, packed in re.findall(r'\{(\d+), ((?:"(?:[^"\\]|\\.)*"\s*)+), \d+,', part):
        parts = c_bytes(packed).split(b"\0")
        q = int(q)
        if len(parts) < 2:
            bare.setdefault(q, set()).add(parts[0])
            continue
        label, unit = parts[:2]
        if q not in labels or labels[q][0][:4] in (b"min ", b"max "):
            labels[q] = (label, unit)
    # A number whose rows all name it alike without a unit ("UV+T", "VEd/VRdmax"); one that
    # such rows name differently (676: "SB" in the layers of the older code, "AB" in those of
    # the newer ones) by all its names, where the check's own rows do not tell which.
    for q, names in bare.items():
        if q not in labels:
            labels[q] = (b"/".join(sorted(names)), b"")
    return labels


def node_tables():
    """Per model kind the registry nodes: number -> (signature, offered command ids, contour
    rows as (quantity, label), limit-line rows as (quantity, label), the base node whose rows
    it starts with (none), its own kinds, sub-kind, class and class-table flag). The signature is the node's result kinds, sub-kind, class and
    class-table flag and its place among its base's nodes of the same, with those of its base
    nodes down to the root: a table node and the contour node of the same check sit at the same
    place of parallel trees."""
    lit = r'(?:"(?:[^"\\]|\\.)*"\s*)+'
    models = []
    for name in ("shell", "plate", "wall"):
        text = read(os.path.join(REG, "tlx_nodes_%s.h" % name))
        part = text[text.index("Rows[] = {"):]
        part = part[:part.index("};")]
        rows, node = {}, None
        for line in part.splitlines()[1:]:
            m = re.match(r"\s*// (\d+) ", line)
            if m:
                node = int(m.group(1))
                rows.setdefault(node, ([], [], []))
                continue
            m = re.match(r"\s*Table\(M, (\d+)(?:, (\d+))?\)", line)
            if m:
                rows[node][0].extend(int(g) for g in m.groups() if g)
                continue
            m = re.match(r"\s*Contour\(M, (\d+), (" + lit + r")\)", line)
            if m:
                rows[node][1].append((int(m.group(1)), c_bytes(m.group(2))))
                continue
            m = re.match(r"\s*Limit\(M, (\d+), (" + lit + r")\)", line)
            if m:
                rows[node][2].append((int(m.group(1)), c_bytes(m.group(2))))
        shape = {}
        for n, start, base, kinds, sub, cls, table in re.findall(
                r"\{(\d+), " + lit + r", (Start_\w+), (-?\d+), \d+, \d+, (0x[0-9A-Fa-f]+), (-?\d+), "
                r"(-?\d+), (\d)\}", text[text.index("Nodes[] = {"):]):
            shape[int(n)] = (start, int(base), int(kinds, 16), int(sub), int(cls), int(table))

        def own(n):
            return shape[n][2:]

        def derived(n):
            return shape[n][0] == "Start_Derived" and shape[n][1] in shape

        def signature(n):
            if not derived(n):
                return (own(n),)
            base = shape[n][1]
            # Siblings of the same kinds, sub-kind and class: their order tells them apart.
            twins = [m for m in sorted(shape) if derived(m) and shape[m][1] == base and own(m) == own(n)]
            return ((own(n), twins.index(n)),) + signature(base)
        models.append({n: (signature(n),) + rows.get(n, ([], [], [])) +
                       (shape[n][1] if derived(n) else None, own(n)) for n in shape})
    return models


def own_check_labels(lists):
    """Per command id of a table view, the labels of its quantity numbers from the contour rows
    of the nodes of the same check (same signature, or the one contour node whose signature
    agrees below the table tree's start) as the nodes that offer the view; a number whose rows
    there name different labels, or none, has none."""
    units = {}
    text = read(os.path.join(REG, "tlx_linerows.h"))
    part = text[text.index("Contour_Rows[] = {"):text.index("Limit_Line_Rows[] = {")]
    for q, packed in re.findall(r'\{(\d+), ((?:"(?:[^"\\]|\\.)*"\s*)+), \d+,', part):
        parts = c_bytes(packed).split(b"\0")
        units.setdefault((int(q), parts[0]), parts[1] if len(parts) > 1 else b"")
    found = {}  # command -> quantity -> set of (label, unit)
    for nodes in node_tables():
        by_signature = {}
        for sig, _, contours, _, _, _ in nodes.values():
            by_signature.setdefault(sig, []).extend(contours)
        for sig, commands, _, _, _, _ in nodes.values():
            rows = by_signature.get(sig)
            if not rows and len(sig) > 1:
                # A table tree that starts at a level the contour tree reaches through a base of
                # its own: the one contour node at the same places below that start.
                near = [s for s, c in by_signature.items()
                        if c and s != sig and s[:len(sig) - 1] == sig[:-1]]
                rows = by_signature[near[0]] if len(near) == 1 else []
            for command in commands:
                wanted = set(q & 0xFFFF for q in lists.get(command, []))
                for q, label in rows or []:
                    if q in wanted:
                        found.setdefault(command, {}).setdefault(q, set()).add(
                            (label, units.get((q, label), b"")))
    own = {}
    for command, per_q in found.items():
        own[command] = {q: next(iter(v)) for q, v in per_q.items() if len(v) == 1}
    return own


def limit_rows():
    """Per (quantity, first label) of a limit-line row its labels and unit: the row's own label,
    or for a row of two curves (a composite key, or a pair of named components) the label of
    each of its two quantities, the second one's quantity found at the same place of the second
    sub-curve's numbers as the first one's in the first's."""
    curves, _ = curve_records()
    numbers = {key: nums for key, nums, _, _ in curves}
    subs = {key: sub for key, _, sub, composite in curves if composite and len(sub) == 2}
    text = read(os.path.join(REG, "tlx_linerows.h"))
    limits = text[text.index("Limit_Line_Rows[] = {"):]
    lit = r'((?:"(?:[^"\\]|\\.)*"\s*)+)'
    out = {}
    for q, packed, _, key in re.findall(r'\{(\d+), ' + lit + r', \d+, ' + lit + r', "(\w+)", ',
                                        limits):
        q, parts = int(q), c_bytes(packed).split(b"\0")
        unit = parts[1] if len(parts) > 1 else b""
        labels = {q: (parts[0], unit)}
        if len(parts) >= 4:
            first, second = parts[2], parts[3]
            if first.startswith(b"ext ") and second.startswith(b"max "):
                first = b"min " + first[4:]  # the minimum and maximum of one quantity
            labels = {q: (first, unit)}
            pair = subs.get(key)
            if pair:
                lo, hi = numbers.get(pair[0], []), numbers.get(pair[1], [])
                if q in lo and lo.index(q) < len(hi):
                    labels[hi[lo.index(q)]] = (second, unit)
        out.setdefault((q, parts[0]), labels)
    return out


def member_check_labels(lists):
    """Per command id of a member table, the labels of its quantity numbers from the limit-line
    rows ("Grenzlinien") of the same check. The numbers of member design values mean different
    things in the layers of different codes and checks, so only the check's own rows name them.
    The member tables of a result kind and the limit lines of that kind are parallel trees, built
    in the same order: the table node at the n-th place below its tree's root and the limit-line
    node at the n-th place below the root of the limit lines of the same result kinds show the
    same check."""
    rows = limit_rows()
    own = {}
    for nodes in node_tables():
        def root(n):
            while nodes[n][4] is not None:
                n = nodes[n][4]
            return n

        def below(r):
            return [m for m in sorted(nodes) if m != r and root(m) == r]

        def limits(n):
            # A derived node starts with its base's rows.
            base = nodes[n][4]
            return (limits(base) if base is not None else []) + nodes[n][3]
        def kinds(n):
            # A node of no result kinds of its own has those of the node it starts from.
            while not nodes[n][5][0] and nodes[n][4] is not None:
                n = nodes[n][4]
            return nodes[n][5][0]

        def place(n):
            base, k = nodes[n][4], kinds(n)
            return [m for m in sorted(nodes) if nodes[m][4] == base and kinds(m) == k].index(n)

        def labels_of(n):
            # Quantity -> label and unit, None where the node's rows disagree.
            labelled = {}
            for q, label in limits(n):
                for k, lu in rows.get((q, label), {q: (label, b"")}).items():
                    labelled[k] = lu if labelled.get(k, lu) == lu else None
            return labelled
        def similarity(t, m):
            # What the limit node's rows name of the table node's numbers counts twice what
            # they name beyond them; a class the table node names (31 and above: the table's
            # class, the limit line's sub-kind) should agree, and so should the kinds.
            wanted = set(q & 0xFFFF for c in nodes[t][1] for q in lists.get(c, []))
            named = set(k for k, v in labels_of(m).items() if v and 550 <= k < 1200)
            mine = nodes[t][5][2] if nodes[t][5][2] >= 30 else None
            theirs = nodes[m][5][1] if nodes[m][5][1] >= 30 else None
            score = 2 * len(wanted & named) - len(named - wanted) if wanted else 0
            if mine is not None:
                score += 20 if mine == theirs else -20
            return score + (5 if kinds(t) == kinds(m) else -5) + \
                (8 if nodes[t][5][0] == nodes[m][5][0] else 0)

        def align(mine, theirs):
            # Order-keeping pairing of every table node with a limit node of the best total.
            best = [[0.0] * (len(theirs) + 1) for _ in range(len(mine) + 1)]
            for i in range(len(mine) - 1, -1, -1):
                best[i][len(theirs)] = float("-inf")
                for j in range(len(theirs) - 1, -1, -1):
                    best[i][j] = max(best[i][j + 1],
                                     similarity(mine[i], theirs[j]) + best[i + 1][j + 1])
            pairs, i, j = {}, 0, 0
            while i < len(mine) and j < len(theirs):
                if best[i][j] == best[i][j + 1]:
                    j += 1
                else:
                    pairs[mine[i]] = theirs[j]
                    i, j = i + 1, j + 1
            return pairs
        aligned = {}
        limit_roots = {}  # result kinds -> the root of their limit lines
        for n in sorted(nodes):
            if nodes[n][4] is None and any(nodes[m][3] for m in [n] + below(n)):
                limit_roots.setdefault(nodes[n][5][0], n)
        for n, (_, commands, _, own_limits, _, _) in nodes.items():
            if own_limits or not any(550 <= q & 0xFFFF < 1200 for c in commands
                                     for q in lists.get(c, [])):
                continue
            r = root(n)
            twin = limit_roots.get(nodes[r][5][0])
            if twin is None:
                continue
            mine, theirs = below(r), below(twin)
            if n == r:
                check = twin
            elif len(theirs) - len(mine) in (0, 1):
                check = theirs[mine.index(n)]
            else:
                # Trees of other shapes (the plate's limit lines have a second form of most
                # checks, by faces): the two orders aligned so that the nodes paired name most
                # of each other's numbers and carry the same class.
                if (r, twin) not in aligned:
                    aligned[(r, twin)] = align(mine, theirs)
                check = aligned[(r, twin)].get(n)
                if check is None:
                    continue
            labelled = labels_of(check)
            for c in commands:
                for item in lists.get(c, []):
                    q = item & 0xFFFF
                    if labelled.get(q):
                        own.setdefault(c, {}).setdefault(q, []).append(labelled[q])
    return {c: {q: v for q, v in ((q, most_named(v)) for q, v in per_q.items()) if v}
            for c, per_q in own.items()}


def most_named(labels):
    """The label that most of the list name, none when two are named equally often."""
    counts = {}
    for lu in labels:
        counts[lu] = counts.get(lu, 0) + 1
    ranked = sorted(counts.values(), reverse=True)
    if len(ranked) > 1 and ranked[0] == ranked[1]:
        return None
    return max(counts, key=counts.get)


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


def value_names(q):
    """The label and unit of a quantity number that no row of the registry names, from what the
    number holds (Parts 23.211 and 23.231, the words of the info entries of FWTABLES.DEF): the
    rotations of vertices and nodes, the principal directions of the areas, the local values of
    nodes, the support forces and moments of line and joint vertices, and the block, trapezoid
    and mean ordinates of lines and joint lines with their sums; none for any other number."""
    rotations = {53: b"phix", 54: b"phiy", 55: b"phiz"}
    if q in rotations:
        return rotations[q], b"mrad"
    if q in (248, 250, 256, 267, 270, 278):  # direction of m1, q1, n1, sigma1 (top, bottom), tau1z
        return b"Winkel", b"Grad"
    local = [b"ur", b"us", b"ut", b"phir", b"phis", b"phit"]
    for first in (450, 500):  # support nodes and nodes: displacements and rotations in r, s, t
        if first <= q < first + 6:
            i = q - first
            return local[i], b"mm" if i < 3 else b"mrad"
    if 553 <= q <= 555:  # beam vertices: rotations about l, m, n
        return (b"phil", b"phim", b"phin")[q - 553], b"mrad"
    for first in (1200, 1600):  # line and joint-line vertices in e, f, g
        i = q - first
        if 3 <= i <= 5:
            return b"phi" + b"efg"[i - 3:i - 2], b"mrad"
        if 6 <= i <= 11:
            force = i < 9
            prefix = b"ap" if first == 1200 and force else b"am" if first == 1200 else \
                b"p" if force else b"m"
            return prefix + b"efg"[(i - 6) % 3:(i - 6) % 3 + 1], b"kN/m" if force else b"kNm/m"
    for first in (1400, 1800):  # lines and joint lines: ordinates per direction e, f, g, me, mf, mg
        i = q - first
        if not 0 <= i < 60:
            continue
        total = i >= 36
        if total:
            i -= 24
        array, d = divmod(i, 6)
        force = d < 3
        kind = {0: b"t", 1: b"t", 2: b"b", 3: b"t", 4: b"t", 5: b"m"}[array]
        name = kind + (b"p" if force else b"m") + b"efg"[d % 3:d % 3 + 1]
        if total:
            return b"\xB2" + name, b"kN" if force else b"kNm"
        if array in (0, 3):
            name += b" A"
        elif array in (1, 4):
            name += b" E"
        return name, b"kN/m" if force else b"kNm/m"
    return None


# The reinforcement masses of area positions and members: 0.000785 times the integral of a
# reinforcement quantity (cm2/m over the area, cm2 along the member), in tonnes.
MASS_OF = {307: 152, 308: 153, 309: 154, 310: 155, 311: 293,
           832: 720, 833: 721, 834: 722, 835: 723, 836: 725, 837: 759, 838: 760, 839: 757, 840: 758}


def mass_name(q, labels):
    """The label and unit of a reinforcement mass: "G" and the label of the quantity whose
    integral it weighs, in t; none for any other number."""
    source = MASS_OF.get(q)
    if source is None:
        return None
    name = labels.get(source, (b"", b""))[0]
    for word in (b"max ", b"min ", b"ext "):
        if name.startswith(word):
            name = name[len(word):]
    return (b"G " + name if name else b"G"), b"t"


def component(item, labels, own=None, extreme=False):
    """The label and unit of a column: the check's own label of the quantity where it has one
    (a quantity that is itself a minimum or maximum keeps that word, but not in the extreme-value
    form, whose column stands for both), else its first contour label."""
    q = item & 0xFFFF
    mine = (own or {}).get(q)
    label, unit = mine or labels.get(q) or value_names(q) or mass_name(q, labels) or \
        (b"Wert %d" % q, b"")
    if not unit and not label.startswith(b"Wert"):
        unit = b"-"  # a ratio, a count or a code: no physical unit
    if label[:4] in (b"min ", b"max ") and (not mine or extreme or item & (MINIMUM | MAXIMUM)):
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


def curve_records():
    """Curve keys (key, numbers, minimum and maximum sub-keys, composite) and plot keys (key,
    first title) of tlx_curves.h."""
    text = read(os.path.join(REG, "tlx_curves.h"))
    start = text.index("Curve_Numbers[] = {")
    numbers = [int(n) for n in re.findall(r"-?\d+", text[text.index("{", start) + 1:
                                                          text.index("};", start)])]
    curves = []
    for key, first, count, pairs, lo, hi in re.findall(
            r'\{"(XY_\w+)", (\d+), (\d+), (\d+), (nullptr|"\w+"), (nullptr|"\w+"), \{', text):
        first, count = int(first), int(count)
        sub = [k.strip('"') for k in (lo, hi) if k != "nullptr"]
        curves.append((key, numbers[first:first + count], sub, int(pairs) > 0))
    plots = []
    part = text[text.index("Plot_Keys[] = {"):]
    lit = r'(?:"(?:[^"\\]|\\.)*"\s*)+'
    for key, title in re.findall(r'\{"(XY_\w+)", \{(' + lit + r'), ', part):
        plots.append((key, c_bytes(title)))
    return curves, plots


def curve_labels():
    """Per curve key the (label, unit, title) of its limit-line rows, in row order, and per
    quantity number those of all its contour rows, in row order."""
    text = read(os.path.join(REG, "tlx_linerows.h"))
    lit = r'((?:"(?:[^"\\]|\\.)*"\s*)+)'
    by_key, by_number = {}, {}
    limits = text[text.index("Limit_Line_Rows[] = {"):]
    row = r'\{\d+, ' + lit + r', \d+, ' + lit + r', "(\w+)", '
    for packed, title, key in re.findall(row, limits):
        parts = c_bytes(packed).split(b"\0")
        by_key.setdefault(key, []).append((parts[0], parts[1] if len(parts) > 1 else b"",
                                           c_bytes(title)))
    contours = text[text.index("Contour_Rows[] = {"):text.index("Limit_Line_Rows[] = {")]
    row = r'\{(\d+), ' + lit + r', \d+, ' + lit + r', \d+\}'
    for q, packed, title in re.findall(row, contours):
        parts = c_bytes(packed).split(b"\0")
        entry = (parts[0], parts[1] if len(parts) > 1 else b"", c_bytes(title))
        by_number.setdefault(int(q), []).append(entry)
    return by_key, by_number


# The symbol bytes of labels as the words of curve keys (sigma, tau, epsilon, delta, mu, theta).
SYMBOL_WORDS = {0xE5: b"sig", 0xE7: b"tau", 0xBE: b"eps", 0xA3: b"d", 0xE6: b"mue",
                0xCA: b"theta"}


def plain_name(label):
    """A label in the spelling of curve keys: lower case, symbol bytes as words, no blanks,
    commas or points."""
    out = b""
    for c in label:
        if c in SYMBOL_WORDS:
            out += SYMBOL_WORDS[c]
        elif c not in b" ,.":
            out += bytes([c]).lower()
    return out


def curve_heading(key, numbers, by_key, by_number):
    """The label with its unit and the title of a curve: those of its first record when every
    record of it has the same label and unit (and the same title, else none); none when they
    differ. The records are the key's limit-line rows; without them the contour rows of its
    quantity numbers whose label is the key's own name (the numbers are those of the value
    tables of different result kinds, so a number alone does not name its quantity)."""
    rows = by_key.get(key)
    if not rows:
        # The key's own name: "XY_CUT_FRM_MUE" names "\xE6s" (mu s), "XY_CUT_FRM_THETA" "\xCA".
        own = key[key.rfind("_") + 1:].lower().encode()
        # The plain row of each number spelled as the key; else any row of its numbers in
        # the key's spelling of symbols.
        plain = [next((r for r in by_number.get(n, []) if r[0][:4] not in (b"min ", b"max ")),
                      None) for n in numbers]
        rows = [r for r in plain if r and r[0].lower() == own]
        if not rows:
            rows = [r for n in numbers for r in by_number.get(n, [])
                    if plain_name(r[0]) in (own, own + b"s")]
        if not rows:
            # The key's letters "S" and "T" for the symbols sigma and tau: "XY_CUT_FRM_SBZ"
            # names "\xE5bz", "XY_CUT_FRM_TRX" "\xE7rx".
            spelt = [b"sig" + own[1:]] if own[:1] == b"s" else [b"tau" + own[1:]] if own[:1] == b"t" else []
            rows = [r for r in plain if r and plain_name(r[0]) in spelt]
        if not rows:
            # The key's name and a number of the quantity's own: "XY_CUT_FRM_Q" names "q1",
            # the resultant shear.
            rows = [r for r in plain if r and plain_name(r[0])[:len(own)] == own and
                    plain_name(r[0])[len(own):].isdigit()]
        if not rows and numbers and all(len(by_number.get(n, [])) == 1 for n in numbers):
            # Numbers that hold one quantity in every result kind (the thickness and the
            # bedding modulus of a cut's system data): its row.
            rows = [by_number[n][0] for n in numbers]
    if not rows or any(r[:2] != rows[0][:2] for r in rows):
        return None, None
    label, unit, title = rows[0]
    label = label + (b" [" + unit + b"]" if unit else b"")
    if any(r[2] != title for r in rows):
        # Rows of different models: the title all of them hold ("Verschiebung in g-Richtung" of
        # a line and "Lagerverschiebung in g-Richtung" of a support line), else none.
        common = [r[2] for r in rows if all(r[2].lower() in o[2].lower() for o in rows)]
        title = common[0] if common else None
    return label, title


def heading_entry(key, rows):
    """An entry of three header rows (lists of cell lines) and nothing else."""
    out = [b"#" + key.encode(), b" %d %d %d" % tuple(len(r) for r in rows)]
    for r in rows:
        out += r
    out += [b" 0 0", b" 0 0", b" 0", b" 0 0 0 1 0 0 0 0"]
    return b"\n".join(out) + b"\n"


def xy_entries():
    curves, plots = curve_records()
    by_key, by_number = curve_labels()
    headings = {key: curve_heading(key, numbers, by_key, by_number)
                for key, numbers, _, _ in curves}
    blocks = []
    for key, title in sorted(plots):
        # Row 1: the line's caption and name, or the cut's description; row 2: the layer.
        blocks.append(heading_entry(key, [[b" " + title], [b"\x03\x03 %s %s"],
                                          [b"\x03\x03 %s: %s"]]))
    for key, numbers, sub, composite in sorted(curves):
        if key.endswith("_NULL"):
            continue
        label, title = headings[key]
        if label is None and composite and len(sub) == 2:
            # A pair of named sub-curves: both labels, when they share their unit.
            a, b = headings[sub[0]][0], headings[sub[1]][0]
            if a and b and a[a.rfind(b" ["):] == b[b.rfind(b" ["):] and b" [" in a:
                label = a[:a.rfind(b" [")] + b" / " + b
            elif a and b and b" [" not in a and b" [" not in b:
                label = a + b" / " + b
        row0 = [b" " + label] if label else []
        row1 = [b" " + title] if title else []
        # A simple curve: its minimum and maximum (value positions 0 and 1, row 2).
        row2 = [] if composite else [b"\x03\x03 min %.3f", b"\x03\x03 max %.3f"]
        blocks.append(heading_entry(key, [row0, row1, row2]))
    return blocks


def pair_halves(comps):
    """A list of a minimum half and a maximum half (the member stress check: min σs1 … min σc,
    max σs1 … max σc) names its places in pairs: a place of one half that no check names, whose
    partner is a minimum or maximum, is its partner's other extreme, when the other places all
    pair up so."""
    half = len(comps) // 2
    if half < 2 or len(comps) % 2:
        return comps

    def bare(label, word):
        return label[len(word):] if label.startswith(word) else None
    paired, open_places = 0, []
    for i in range(half):
        (low, lu), (high, hu) = comps[i], comps[half + i]
        if bare(low, b"min ") is not None and bare(low, b"min ") == bare(high, b"max ") and lu == hu:
            paired += 1
        else:
            open_places.append(i)
    if paired < 2 or len(open_places) != 1:
        return comps
    i = open_places[0]
    (low, lu), (high, hu) = comps[i], comps[half + i]
    out = list(comps)
    if bare(low, b"min ") is not None and bare(high, b"max ") is None:
        out[half + i] = (b"max " + bare(low, b"min "), lu)
    elif bare(high, b"max ") is not None and bare(low, b"min ") is None:
        out[i] = (b"min " + bare(high, b"max "), hu)
    return out


def table_columns(comps, mode, slot):
    """The columns (kind, width, label, unit) of a table of the sampling mode and presentation
    slot whose values are headed by comps: the place of a row, then the values."""
    if slot == 0 and mode == 0:
        cols = [("d", INT_W, b"Knoten", b""), ("f", REAL_W, b"x", b"m"), ("f", REAL_W, b"y", b"m")]
        return cols + [("f", REAL_W, l, u) for l, u in comps]
    if slot == 0 and mode == 1:
        cols = [("d", GRID_W, b"i", b""), ("d", GRID_W, b"j", b""),
                ("f", REAL_W, b"x", b"m"), ("f", REAL_W, b"y", b"m")]
        return cols + [("f", REAL_W, l, u) for l, u in comps]
    if slot == 0 and mode == 2:
        cols = [("f", REAL_W, n, b"m") for n in (b"x1", b"y1", b"x2", b"y2")]
        cols += [("f", REAL_W, b"min " + l.replace(b"min ", b"").replace(b"max ", b""), u)
                 for l, u in comps]
        return cols + [("f", REAL_W, b"max " + l.replace(b"min ", b"").replace(b"max ", b""), u)
                       for l, u in comps]
    if slot == 5 or mode == 3:
        return [("d", INT_W, b"Nr.", b"")] + [("f", REAL_W, l, u) for l, u in comps]
    cols = [("d", INT_W, b"Knoten", b""), ("d", GRID_W, b"Nr.", b""), ("f", REAL_W, b"s", b"m")]
    return cols + [("f", REAL_W, l, u) for l, u in comps]


def place_cell(mode, slot):
    """The head cell that names the rows' place: the threshold, the grid or none."""
    if slot == 0 and mode in (1, 2):
        return GRID
    if slot == 5 or mode == 3:
        return EMPTY
    return THRESHOLD


def main():
    keys, views = table_views()
    lists = quantity_lists()
    labels = contour_labels()
    list_labels(lists, labels)
    own = own_check_labels(lists)
    members = member_check_labels(lists)
    for command, per_q in members.items():
        own.setdefault(command, {}).update(per_q)
    # The labels of a key's columns from the checks of the views that show it, where those agree.
    key_own = {}  # key -> quantity -> label and unit, None where views disagree
    for command, _, first, count in views:
        for _, key, _ in keys[first:first + count]:
            mine = key_own.setdefault(key, {})
            for q, lu in own.get(command, {}).items():
                mine[q] = lu if mine.get(q, lu) == lu else None
    titles = {command: title for command, title, _, _ in views}
    wanted = {}  # (key, mode) -> [title, slot, items]
    shown = {}  # (key, mode) -> the command ids and values of every view that shows it
    for command, title, first, count in views:
        items = lists.get(command)
        for slot, key, flags in keys[first:first + count]:
            used = None
            if items:
                used = items[:len(items) // 2] if flags & 0x20 else items
            modes = [0, 1, 2, 3] if slot == 0 else [3] if slot == 5 else [0]
            for mode in modes:
                k = (key, mode, slot)
                if k not in wanted or wanted[k][2] is None or \
                        (used is not None and len(used) < len(wanted[k][2])):
                    wanted[k] = [title, slot, used, bool(flags & 0x20)]
                if used:
                    shown.setdefault(k, []).append((command, used))
    headed = {}  # (key, mode, slot) -> the label and unit of each value column
    for (key, mode, slot), (title, _, items, extreme) in sorted(wanted.items()):
        # A view without a quantity list: its count of values is not known; the row takes the
        # first value, which every table of the key has.
        mine = {q: lu for q, lu in key_own.get(key, {}).items() if lu}
        comps = [component(i, labels, mine, extreme) for i in items] if items else [(b"Wert", b"")]
        # The member tables of a key hand over different quantities in the same places (the
        # design values of different checks): a column is headed by what the checks of the
        # views name its place, where most of them agree.
        for i in range(len(items or [])):
            votes = [component(used[i], labels, members[command], extreme)
                     for command, used in shown.get((key, mode, slot), [])
                     if i < len(used) and used[i] & 0xFFFF in members.get(command, {})]
            if votes and most_named(votes):
                comps[i] = most_named(votes)
        headed[(key, mode, slot)] = pair_halves(comps)
    # The plate's member tables hand over the folded plate's values of the same titles, whose
    # limit lines name the four groups that the plate's own limit lines show only as top and
    # bottom sums: a plate key ("PL_" after the object prefix) of as many columns as the folded
    # plate's key of its name is headed as that one.
    for (key, mode, slot), comps in headed.items():
        twin = (key.replace("_PL_", "_", 1), mode, slot)
        if key.split("_")[0] in ("B", "BO") and "_PL_" in key and len(headed.get(twin, [])) == len(comps):
            headed[(key, mode, slot)] = headed[twin]
    blocks = []
    for (key, mode, slot), (title, _, items, extreme) in sorted(wanted.items()):
        blocks.append(entry(key + str(mode), title, table_columns(headed[(key, mode, slot)], mode,
                                                                  slot), place_cell(mode, slot)))
        # A key whose views hand over different counts of values: each view also gets an entry
        # of its own ("<key><mode>/<command id>", found first by the table presentation), headed
        # by its own check's labels, so that every view prints all of its values.
        views_of_key = shown.get((key, mode, slot), [])
        if len({len(used) for _, used in views_of_key}) < 2:
            continue
        # A column that the view's own check does not name is headed by what the checks of the
        # key's views of its layout (as many values, or one more or less: the code of the shear
        # design that the newer codes add at the end) that name every column of theirs name at its
        # place, where they agree: the
        # design summary of every code hands over a_s1o ... a_s2u, asq and the strut angle in the
        # same places, the newer codes under quantity numbers whose first contour labels belong to
        # other checks (the basic reinforcement, a second shear steel).
        def at_place(n):
            placed = {}  # column -> label and unit, None where the views' checks disagree
            for command, used in views_of_key:
                mine = own.get(command, {})
                if abs(len(used) - n) > 1 or any(item & 0xFFFF not in mine for item in used):
                    continue
                for i, item in enumerate(used):
                    lu = mine[item & 0xFFFF]
                    placed[i] = lu if placed.get(i, lu) == lu else None
            return placed
        for command, used in sorted(set((c, tuple(u)) for c, u in views_of_key)):
            mine = {q: lu for q, lu in key_own.get(key, {}).items() if lu}
            mine.update({q: lu for q, lu in own.get(command, {}).items() if lu})
            placed = at_place(len(used))
            for i, item in enumerate(used):
                if item & 0xFFFF not in mine and placed.get(i):
                    mine[item & 0xFFFF] = placed[i]
            comps = pair_halves([component(i, labels, mine, extreme) for i in used])
            blocks.append(entry("%s%d/%d" % (key, mode, command), titles[command],
                                table_columns(comps, mode, slot), place_cell(mode, slot)))
    blocks += xy_entries()
    with open(DEF, "rb") as f:
        data = f.read()
    begin = data.find(BEGIN.encode())
    if begin >= 0:
        data = data[:begin]
    marker = "\n 0 0 0\n 0 0\n 0 0\n 0\n 0 0 0 0 0 0 0 0\n"
    data += (BEGIN + marker).encode() + b"".join(blocks) + (END + marker).encode()
    out = sys.argv[sys.argv.index("--out") + 1] if "--out" in sys.argv[1:-1] else DEF
    with open(out, "wb") as f:
        f.write(data)
    print("%d formats" % len(blocks), file=sys.stderr)


if __name__ == "__main__":
    main()
