// Text form of the general cross-section: reader, writer and dump.
#include "vemoextr/sections/xdartext.h"

#include <cstring>
#include <unordered_map>

namespace {

// Written typ word: bit 22 marks the counted value list, bit 23 a superposed line.
constexpr uint32_t TYP_COUNTED = 0x400000;
constexpr uint32_t TYP_SUPERPOSED = 0x800000;
// Number of values in a line record without the counted bit; the rest of the block stays 0.
constexpr int OLD_FORM_VALUES = 10;
// The header reader scans one character more than this, so that a longer token is noticed and not
// silently cut.
constexpr int TYPE_TOKEN_MAX = 20;

// While a whole section is read, references resolve through maps from running index to the
// first record of that index, instead of a search through the list per reference.
struct Index_Maps {
    // One map per kind, since the same index can be looked up as a node, an edge or a line. Groups
    // need none, as no record refers to a group.
    std::unordered_map<int32_t, void*> nodes, edges, lines;
};

// Call only after the record was added to the section, because adding can hand out the index used
// as the key. emplace keeps the first record when an index occurs twice.
void remember(std::unordered_map<int32_t, void*>* map, void* record) {
    if (map) map->emplace(Get_Object_Index(record), record);
}

// Returns null for an unknown index, and the readers then reject the referring record. With maps,
// only records already read can be found.
Querschnittsknoten* resolve_node(Querschnitt* s, Index_Maps* maps, int32_t index) {
    if (!maps) return Find_Querschnittsknoten_By_Index(s, index);
    auto it = maps->nodes.find(index);
    return it == maps->nodes.end() ? nullptr : static_cast<Querschnittsknoten*>(it->second);
}
Querschnittskante* resolve_edge(Querschnitt* s, Index_Maps* maps, int32_t index) {
    if (!maps) return Find_Querschnittskante_By_Index(s, index);
    auto it = maps->edges.find(index);
    return it == maps->edges.end() ? nullptr : static_cast<Querschnittskante*>(it->second);
}
Spannungsdehnungslinie* resolve_line(Querschnitt* s, Index_Maps* maps, int32_t index) {
    if (!maps) return Find_Spannungsdehnungslinie_By_Index(s, index);
    auto it = maps->lines.find(index);
    return it == maps->lines.end() ? nullptr : static_cast<Spannungsdehnungslinie*>(it->second);
}

// The record keeps the number and running index of its header line; a missing index is
// handed out by the section when the record is added.
void take_header(void* record, const Darize_Object_Header& h) {
    // Relies on the record beginning with its header. Only number and index are taken over; the
    // type and the reference count set by the constructor stay. This has to happen before the
    // record is added, while a missing index can still be filled in.
    Darize_Object_Header* r = static_cast<Darize_Object_Header*>(record);
    r->number = h.number;
    r->index = h.index;
}

// Without a section the node is returned on its own and the caller has to free it; otherwise it
// goes into the section. A node that cannot be added is freed here.
Querschnittsknoten* read_node(FILE* f, Querschnitt* section, Index_Maps* maps) {
    Darize_Object_Header h{};
    if (!Read_Object_Header(f, &Darize_Types[DARIZE_KIND_NODE], &h)) return nullptr;
    double y = 0.0, z = 0.0;
    if (std::fscanf(f, " %lf %lf", &y, &z) != 2) return nullptr;
    Querschnittsknoten* node = New_Querschnittsknoten(h.number, y, z);
    if (!node) return nullptr;
    take_header(node, h);
    if (section) {
        if (!Add_Querschnittsknoten(section, node)) {
            Free_Querschnittsknoten(node);
            return nullptr;
        }
        remember(maps ? &maps->nodes : nullptr, node);
    }
    return node;
}

Querschnittskante* read_edge(FILE* f, Querschnitt* section, Index_Maps* maps) {
    Darize_Object_Header h{};
    if (!Read_Object_Header(f, &Darize_Types[DARIZE_KIND_EDGE], &h)) return nullptr;
    int curved = 0, a = 0, b = 0;
    double stich = 0.0;
    if (std::fscanf(f, " %d %d %d %lf", &curved, &a, &b, &stich) != 4) return nullptr;
    // An edge names its nodes by running index, so it cannot be built without a section, and both
    // nodes must come before it in the text.
    if (!section) return nullptr;
    Querschnittsknoten* start = resolve_node(section, maps, a);
    Querschnittsknoten* end = resolve_node(section, maps, b);
    if (!start || !end) return nullptr;
    // The curved flag read is ignored: the constructor derives it from the sagitta.
    Querschnittskante* edge = New_Querschnittskante(h.number, start, end, stich);
    if (!edge) return nullptr;
    take_header(edge, h);
    if (!Add_Querschnittskante(section, edge)) {
        Free_Querschnittskante(edge);
        return nullptr;
    }
    remember(maps ? &maps->edges : nullptr, edge);
    return edge;
}

// The values of a line that is not extern: the counted form (bit 22) or the older 10 values.
bool read_line_values(FILE* f, uint32_t typ, double* block) {
    int count = OLD_FORM_VALUES;
    if (typ & TYP_COUNTED) {
        if (std::fscanf(f, " %d", &count) != 1) return false;
    }
    // All announced values are read even if the block cannot hold them, so that the next record
    // starts at the right place: of 16 values, 14 are stored and 2 dropped. With fewer values the
    // remaining entries stay 0.
    for (int i = 0; i < count; i++) {
        double v = 0.0;
        if (std::fscanf(f, " %lf", &v) != 1) return false;
        if (i < LINE_BLOCK_SIZE) block[i] = v; // further values are read and dropped
    }
    return true;
}

Spannungsdehnungslinie* read_line(FILE* f, Querschnitt* section, Index_Maps* maps) {
    Darize_Object_Header h{};
    if (!Read_Object_Header(f, &Darize_Types[DARIZE_KIND_LINE], &h)) return nullptr;
    int typ_read = 0;
    char name[100] = {};
    // Stays -1 if the text ends before the closing byte: %n is not counted in the return value, so
    // 2 alone would also be reached with an unclosed name.
    int closed = -1;
    // " %i «%[^»]»", the name 1 to 99 characters; %n proves the closing byte was met.
    if (std::fscanf(f, " %i \xAE%99[^\xAF]\xAF%n", &typ_read, name, &closed) != 2 || closed < 0)
        return nullptr;
    const uint32_t typ = static_cast<uint32_t>(typ_read);
    double block[LINE_BLOCK_SIZE] = {};
    // An extern line has no values in the text. They are copied from the built-in line of that
    // name, and an unknown name rejects the record.
    if (typ & LINE_TYP_EXTERN) {
        const Spannungsdehnungslinie* builtin = Find_Spannungsdehnungslinie_Named(name);
        if (!builtin) return nullptr;
        std::memcpy(block, builtin->block, sizeof(block));
    } else if (!read_line_values(f, typ, block)) {
        return nullptr;
    }
    // Both bits describe only the written form and are removed here; the writer sets them again
    // from the state of the line.
    Spannungsdehnungslinie* line =
        New_Spannungsdehnungslinie(h.number, typ & ~(TYP_COUNTED | TYP_SUPERPOSED), name, block);
    if (!line) return nullptr;
    if (typ & TYP_SUPERPOSED) {
        double factor = 0.0;
        int index = 0;
        if (std::fscanf(f, " %lf %d", &factor, &index) != 2) {
            Free_Spannungsdehnungslinie(line);
            return nullptr;
        }
        // A positive index must name a line that was read earlier, so a reference to a later line
        // or a reference without a section fails. Otherwise factor and index are kept as plain
        // values without a link.
        if (index > 0) {
            Spannungsdehnungslinie* other = section ? resolve_line(section, maps, index) : nullptr;
            if (!other) {
                Free_Spannungsdehnungslinie(line);
                return nullptr;
            }
            Set_Spannungsdehnungslinie_Link(line, other, factor);
        } else {
            line->factor = factor;
            line->superposed_index = index;
        }
    }
    take_header(line, h);
    if (section) {
        if (!Add_Spannungsdehnungslinie(section, line)) {
            Free_Spannungsdehnungslinie(line);
            return nullptr;
        }
        remember(maps ? &maps->lines : nullptr, line);
    }
    return line;
}

// The items of a point, area or line group; false at the first missing number, unknown
// reference or failed addition.
bool read_group_items(FILE* f, Querschnitt* section, Index_Maps* maps, Querschnittsgruppe* g) {
    // Area items consist of an edge index alone, while point and line items add an area or a
    // thickness. On failure the group is left partly filled, and read_group frees it.
    int count = 0;
    if (std::fscanf(f, " %d", &count) != 1) return false;
    for (int i = 0; i < count; i++) {
        int index = 0;
        double value = 0.0;
        if (g->kind == GROUP_AREA) {
            if (std::fscanf(f, " %d", &index) != 1) return false;
            Querschnittskante* e = resolve_edge(section, maps, index);
            if (!e || !Add_Edge_To_Area_Group(g, e)) return false;
            continue;
        }
        if (std::fscanf(f, " %d %lf", &index, &value) != 2) return false;
        if (g->kind == GROUP_POINT) {
            Querschnittsknoten* n = resolve_node(section, maps, index);
            if (!n || !Add_To_Point_Group(g, n, value)) return false;
        } else {
            Querschnittskante* e = resolve_edge(section, maps, index);
            if (!e || !Add_To_Line_Group(g, e, value)) return false;
        }
    }
    return true;
}

Querschnittsgruppe* read_group(FILE* f, Querschnitt* section, Index_Maps* maps) {
    Darize_Object_Header h{};
    if (!Read_Object_Header(f, &Darize_Types[DARIZE_KIND_GROUP], &h)) return nullptr;
    int kind = 0, line_index = 0;
    if (std::fscanf(f, " %d %d", &kind, &line_index) != 2) return nullptr;
    if (!section) return nullptr;
    // A group cannot exist without its line, so lines have to come before groups in the text.
    Spannungsdehnungslinie* line = resolve_line(section, maps, line_index);
    if (!line) return nullptr;
    Querschnittsgruppe* g = nullptr;
    switch (kind) {
    case GROUP_POINT: g = New_Point_Group(h.number, line); break;
    case GROUP_AREA: g = New_Area_Group(h.number, line); break;
    case GROUP_LINE: g = New_Line_Group(h.number, line); break;
    // A circle has one centre and a radius in place of a counted item list, which is why
    // read_group_items is skipped for it below.
    case GROUP_CIRCLE: {
        int centre = 0;
        double radius = 0.0;
        if (std::fscanf(f, " %d %lf", &centre, &radius) != 2) return nullptr;
        Querschnittsknoten* c = resolve_node(section, maps, centre);
        if (!c) return nullptr;
        g = New_Circle_Group(h.number, line, c, radius);
        break;
    }
    default: return nullptr;
    }
    if (!g) return nullptr;
    // The items go in before the group joins the section, so a group with bad items can simply be
    // freed.
    if (kind != GROUP_CIRCLE && !read_group_items(f, section, maps, g)) {
        Free_Querschnittsgruppe(g);
        return nullptr;
    }
    take_header(g, h);
    if (!Add_Querschnittsgruppe(section, g)) {
        Free_Querschnittsgruppe(g);
        return nullptr;
    }
    return g;
}

bool read_count(FILE* f, int* n) { return std::fscanf(f, " %d", n) == 1; }

// fprintf reports failure with a negative value. Output is buffered, so a full disk may show up
// only when the stream is flushed or closed.
bool print_ok(int r) { return r >= 0; }

} // namespace

// ---------------------------------------------------------------- header lines

int Read_Object_Header(FILE* f, const Darize_Type_Info* type, Darize_Object_Header* out) {
    // On failure the output header stays unchanged, but the input read so far is consumed, so the
    // caller cannot try another type at the same place.
    if (!f || !type || !out) return 0;
    char token[TYPE_TOKEN_MAX + 2] = {};
    int number = 0, index = 0;
    // The width 21 leaves room for the terminating zero in the 22-byte buffer. A token of 20
    // characters passes, one of 21 or more is refused below.
    if (std::fscanf(f, " %21s %d %d", token, &number, &index) != 3) return 0;
    if (std::strlen(token) > size_t(TYPE_TOKEN_MAX)) return 0;
    if (std::strcmp(token, type->letter) != 0) return 0;
    out->type = type;
    out->number = number;
    out->index = index;
    out->refs = 0;
    return 1;
}

int Write_Object_Header(FILE* f, const void* record) {
    // Works for each kind of record because it reads only the header at its start. The letter
    // written here is what Read_Object_Header compares.
    if (!f || !record) return 0;
    const auto* h = static_cast<const Darize_Object_Header*>(record);
    return print_ok(std::fprintf(f, "%s %d %d\n", h->type->letter, h->number, h->index)) ? 1 : 0;
}

int Write_Object_Header_Refs(FILE* f, const void* record) {
    // A null record prints nothing and returns 0, which lets the dumps pass on a missing line,
    // node or edge without a check. This form is for people and cannot be read back.
    if (!f || !record) return 0;
    const auto* h = static_cast<const Darize_Object_Header*>(record);
    return print_ok(std::fprintf(f, " %s %d (%d, R%d)\n", h->type->long_name, h->number, h->index,
                                 h->refs))
               ? 1
               : 0;
}

// ---------------------------------------------------------------- reading

Querschnittsknoten* Read_Querschnittsknoten(FILE* f, Querschnitt* section) {
    // Without maps, references are searched for in the section, which suits reading single
    // records.
    return read_node(f, section, nullptr);
}
Querschnittskante* Read_Querschnittskante(FILE* f, Querschnitt* section) {
    return read_edge(f, section, nullptr);
}
Spannungsdehnungslinie* Read_Spannungsdehnungslinie(FILE* f, Querschnitt* section) {
    return read_line(f, section, nullptr);
}
Querschnittsgruppe* Read_Querschnittsgruppe(FILE* f, Querschnitt* section) {
    return read_group(f, section, nullptr);
}

// Nodes, edges, lines and groups must come in this order, because each kind refers only to records
// already read. Every list starts with its count, and a count of zero or less reads no records.
Querschnitt* Read_Querschnitt(FILE* f) {
    Darize_Object_Header h{};
    if (!Read_Object_Header(f, &Darize_Types[DARIZE_KIND_SECTION], &h)) return nullptr;
    Querschnitt* section = New_Querschnitt(h.number, 0);
    if (!section) return nullptr;
    take_header(section, h);
    Index_Maps maps;
    int n = 0;
    bool ok = read_count(f, &n);
    // The first failed record clears ok, which ends this loop and skips all later lists.
    for (int i = 0; ok && i < n; i++) ok = read_node(f, section, &maps) != nullptr;
    ok = ok && read_count(f, &n);
    for (int i = 0; ok && i < n; i++) ok = read_edge(f, section, &maps) != nullptr;
    ok = ok && read_count(f, &n);
    for (int i = 0; ok && i < n; i++) ok = read_line(f, section, &maps) != nullptr;
    ok = ok && read_count(f, &n);
    for (int i = 0; ok && i < n; i++) ok = read_group(f, section, &maps) != nullptr;
    if (!ok) {
        // No partly read section reaches the caller: a fault in the last group discards everything
        // read before it.
        Release_Querschnitt(section);
        return nullptr;
    }
    return section;
}

// ---------------------------------------------------------------- writing

int Write_Querschnittsknoten(FILE* f, const Querschnittsknoten* node) {
    if (!f || !node || !Write_Object_Header(f, node)) return 0;
    // Six significant digits are kept, so 12.3456789 is written as 12.3457 and comes back rounded.
    return print_ok(std::fprintf(f, "%.6g %.6g\n", node->y, node->z)) ? 1 : 0;
}

int Write_Querschnittskante(FILE* f, const Querschnittskante* edge) {
    // The end nodes are checked before the header is printed, so an incomplete edge leaves nothing
    // in the file. References are written as running indices, which the reader resolves, and not
    // as numbers.
    if (!f || !edge || !edge->start || !edge->end || !Write_Object_Header(f, edge)) return 0;
    return print_ok(std::fprintf(f, "%d %d %d %.6g\n", edge->curved, Get_Object_Index(edge->start),
                                 Get_Object_Index(edge->end), edge->stich))
               ? 1
               : 0;
}

int Write_Spannungsdehnungslinie(FILE* f, const Spannungsdehnungslinie* line) {
    if (!f || !line || !Write_Object_Header(f, line)) return 0;
    // The counted form is used for all lines: typ 0x1 is written as 0x400001, in decimal 4194305.
    // An extern line carries the bit too, although no values follow; the reader tests for extern
    // first.
    uint32_t typ = line->typ | TYP_COUNTED;
    if (line->superposed) typ |= TYP_SUPERPOSED;
    if (!print_ok(std::fprintf(f, "%d \xAE%s\xAF\n", static_cast<int>(typ),
                               line->name ? line->name : "???")))
        return 0;
    if (!(line->typ & LINE_TYP_EXTERN)) {
        if (!print_ok(std::fprintf(f, " %d", LINE_BLOCK_SIZE))) return 0;
        for (int i = 0; i < LINE_BLOCK_SIZE; i++)
            if (!print_ok(std::fprintf(f, " %.6g", line->block[i]))) return 0;
        if (!print_ok(std::fprintf(f, "\n"))) return 0;
    }
    if (typ & TYP_SUPERPOSED) {
        // %lf prints six decimals, not six significant digits. The reader finds only earlier
        // lines, so the superposed line has to stand before this one in the list.
        if (!print_ok(std::fprintf(f, " %lf %d\n", line->factor, line->superposed_index))) return 0;
    }
    return 1;
}

int Write_Querschnittsgruppe(FILE* f, const Querschnittsgruppe* group) {
    // Without a line the group cannot be read back, so it is refused before anything is printed.
    if (!f || !group || !group->line || !Write_Object_Header(f, group)) return 0;
    if (!print_ok(std::fprintf(f, "%d %d\n", group->kind, Get_Object_Index(group->line)))) return 0;
    if (group->kind == GROUP_CIRCLE) {
        if (!group->centre) return 0;
        return print_ok(std::fprintf(f, "%d %.6g\n", Get_Object_Index(group->centre), group->radius))
                   ? 1
                   : 0;
    }
    // The count is printed before the items, so a missing item below has to end the write:
    // skipping it would leave fewer lines than announced, and the reader would run into the next
    // record.
    const int n = group->items ? PtrArr_Count(group->items) : 0;
    if (!print_ok(std::fprintf(f, "%d\n", n))) return 0;
    for (int i = 0; i < n; i++) {
        // Starts as a failure and is replaced by the result of the one print that fits the kind of
        // group.
        int r = -1;
        if (group->kind == GROUP_POINT) {
            const Point_Group_Item* item = Get_Point_Group_Item(group, i);
            if (!item || !item->node) return 0;
            r = std::fprintf(f, "%d %.6g\n", Get_Object_Index(item->node), item->area);
        } else if (group->kind == GROUP_AREA) {
            const Querschnittskante* e = Get_Area_Group_Edge(group, i);
            if (!e) return 0;
            r = std::fprintf(f, "%d\n", Get_Object_Index(e));
        } else {
            const Line_Group_Item* item = Get_Line_Group_Item(group, i);
            if (!item || !item->edge) return 0;
            r = std::fprintf(f, "%d %.6g\n", Get_Object_Index(item->edge), item->thickness);
        }
        if (!print_ok(r)) return 0;
    }
    return 1;
}

namespace {

// Writes a count line and every record of a list; 0 at a missing entry or a failed print.
template <typename T>
int write_list(FILE* f, PtrArr* list, int (*write)(FILE*, const T*)) {
    // A missing list is written as count 0, which reads back as an empty one.
    const int n = list ? PtrArr_Count(list) : 0;
    if (!print_ok(std::fprintf(f, "%d\n", n))) return 0;
    for (int i = 0; i < n; i++) {
        const T* record = static_cast<const T*>(PtrArr_Get(list, i));
        if (!record || !write(f, record)) return 0;
    }
    return 1;
}

} // namespace

int Write_Querschnitt(FILE* f, const Querschnitt* section) {
    if (!f || !section || !Write_Object_Header(f, section)) return 0;
    // The order must match Read_Querschnitt. The chain stops at the first failure, and whatever
    // was printed until then stays in the file, so a result of 0 means that the output is not
    // usable.
    return write_list<Querschnittsknoten>(f, section->nodes, Write_Querschnittsknoten) &&
                   write_list<Querschnittskante>(f, section->edges, Write_Querschnittskante) &&
                   write_list<Spannungsdehnungslinie>(f, section->lines,
                                                      Write_Spannungsdehnungslinie) &&
                   write_list<Querschnittsgruppe>(f, section->groups, Write_Querschnittsgruppe)
               ? 1
               : 0;
}

// ---------------------------------------------------------------- dump

void Dump_Querschnittsknoten(FILE* f, const Querschnittsknoten* node) {
    if (!f || !node) return;
    Write_Object_Header_Refs(f, node);
    std::fprintf(f, "     y = %.6g, z = %.6g\n", node->y, node->z);
}

void Dump_Querschnittskante(FILE* f, const Querschnittskante* edge) {
    if (!f || !edge) return;
    Write_Object_Header_Refs(f, edge);
    // Shows the numbers of the end nodes, whereas the written form uses their running indices; the
    // two can differ.
    std::fprintf(f, "     type = %d, anf = %d, end = %d, stich = %.6g\n", edge->curved,
                 Get_Object_Number(edge->start), Get_Object_Number(edge->end), edge->stich);
}

void Dump_Spannungsdehnungslinie(FILE* f, const Spannungsdehnungslinie* line) {
    if (!f || !line) return;
    // The texts serve as format strings, each with one value, and their order must follow the
    // first eight entries of the parameter block. The later entries are not shown.
    static const char* const LABELS[8] = {
        "     betaD = %.6g (Druckfestigkeit in kN/m2)\n",
        "     betaZ = %.6g (Zugfestigkeit in kN/m2)\n",
        "     epsD = %.6g (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n",
        "     epsZ = %.6g (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n",
        "     epsu = %.6g (Grenzdehnung in mm/m)\n",
        "     epsV = %.6g (Vordehnung in mm/m)\n",
        "     exponent = %.6g (Exponent bis zum Erreichen der Rechenfestigkeit)\n",
        "     steigung = %.6g (Steigung ftd/fyk)\n",
    };
    Write_Object_Header_Refs(f, line);
    std::fprintf(f, "     typ = %d, fkt = %d (%s)\n", static_cast<int>(Line_Typ_Kind(line->typ)),
                 static_cast<int>(Line_Typ_Fkt(line->typ)),
                 (line->typ & LINE_TYP_EXTERN) ? "extern" : "intern");
    std::fprintf(f, "     name = %s\n", line->name ? line->name : "???");
    for (int i = 0; i < 8; i++) std::fprintf(f, LABELS[i], line->block[i]);
}

void Dump_Querschnittsgruppe(FILE* f, const Querschnittsgruppe* group) {
    if (!f || !group) return;
    Write_Object_Header_Refs(f, group);
    // Names the stress-strain line of the group with its header only; its values appear in the
    // dump of the line itself.
    Write_Object_Header_Refs(f, group->line);
    switch (group->kind) {
    case GROUP_POINT: {
        // The title shows the stored count, so it can exceed the number of rows when items are
        // missing, since those are skipped below.
        const int n = Count_Point_Group_Items(group);
        std::fprintf(f, " Querschnittspunktgruppe mit %d Punkten:\n", n);
        for (int i = 0; i < n; i++) {
            const Point_Group_Item* item = Get_Point_Group_Item(group, i);
            if (!item) continue;
            // Has no line break, because the header printed next completes the row and ends it.
            std::fprintf(f, " Flaeche %.6g bei ", item->area);
            Write_Object_Header_Refs(f, item->node);
        }
        break;
    }
    case GROUP_AREA: {
        const int n = Count_Area_Group_Edges(group);
        std::fprintf(f, " Querschnittsflaeche mit %d Kanten:\n", n);
        for (int i = 0; i < n; i++) Write_Object_Header_Refs(f, Get_Area_Group_Edge(group, i));
        break;
    }
    case GROUP_CIRCLE:
        std::fprintf(f, " Querschnittskreis mit Radius %.6g und ", group->radius);
        Write_Object_Header_Refs(f, group->centre);
        break;
    case GROUP_LINE: {
        const int n = Count_Line_Group_Items(group);
        std::fprintf(f, " Querschnittsliniengruppe mit %d Linien:\n", n);
        for (int i = 0; i < n; i++) {
            const Line_Group_Item* item = Get_Line_Group_Item(group, i);
            if (!item) continue;
            std::fprintf(f, " Dicke %.6g bei ", item->thickness);
            Write_Object_Header_Refs(f, item->edge);
        }
        break;
    }
    // An unknown kind shows just the two header rows.
    default: break;
    }
}

namespace {

template <typename T>
void dump_list(FILE* f, PtrArr* list, const char* title, void (*dump)(FILE*, const T*)) {
    const int n = list ? PtrArr_Count(list) : 0;
    // The title is a format string that must contain exactly one %d, for the count. Entries
    // skipped below are included in that count.
    std::fprintf(f, title, n);
    for (int i = 0; i < n; i++) {
        const T* record = static_cast<const T*>(PtrArr_Get(list, i));
        if (record) dump(f, record); // missing entries are skipped
    }
}

} // namespace

// Prints the lists in the same order as the writer, but ignores missing entries and print errors,
// so it also works on an incomplete section. The result is for inspection and cannot be read by
// Read_Querschnitt.
void Dump_Querschnitt(FILE* f, const Querschnitt* section) {
    if (!f || !section) return;
    Write_Object_Header_Refs(f, section);
    std::fprintf(f, " Groesste interne Elementnummer: %d\n", section->counter);
    dump_list<Querschnittsknoten>(f, section->nodes, " *** %d Querschnittsknoten ***\n",
                                  Dump_Querschnittsknoten);
    dump_list<Querschnittskante>(f, section->edges, " *** %d Querschnittskanten ***\n",
                                 Dump_Querschnittskante);
    dump_list<Spannungsdehnungslinie>(f, section->lines, " *** %d Spannungsdehnungslinien ***\n",
                                      Dump_Spannungsdehnungslinie);
    dump_list<Querschnittsgruppe>(f, section->groups, " *** %d Querschnittsgruppen ***\n",
                                  Dump_Querschnittsgruppe);
}
