// The general cross-section model: records, numbering, references and release.
#include "vemoextr/sections/xdarize.h"

#include "qrnalloc.h"
#include "vemoextr/sections/xdarstate.h"

#include <cmath>
#include <cstring>

const Darize_Type_Info Darize_Types[5] = {
    {"Spannungsdehnungslinie", "M", DARIZE_KIND_LINE},
    {"Querschnittsknoten", "N", DARIZE_KIND_NODE},
    {"Querschnittskante", "E", DARIZE_KIND_EDGE},
    {"Querschnittsgruppe", "G", DARIZE_KIND_GROUP},
    {"Querschnitt", "Q", DARIZE_KIND_SECTION},
};

static const int32_t INTERNAL_BASE = 50000;

static Darize_Object_Header* header_of(void* record) {
    return static_cast<Darize_Object_Header*>(record);
}
static const Darize_Object_Header* header_of(const void* record) {
    return static_cast<const Darize_Object_Header*>(record);
}

// ---------------------------------------------------------------- header and numbering

void Init_Object_Header(void* record, const Darize_Type_Info* type, int32_t number, int32_t refs) {
    if (!record) return;
    Darize_Object_Header* h = header_of(record);
    h->type = type;
    h->number = number;
    h->index = 0;
    h->refs = refs;
}

void Copy_Object_Header(void* record, const void* from) {
    if (!record || !from) return;
    *header_of(record) = *header_of(from);
}

void Set_Object_Index(void* record, int32_t index) {
    if (record) header_of(record)->index = index;
}

int32_t Get_Object_Index(const void* record) { return record ? header_of(record)->index : 0; }
int32_t Get_Object_Number(const void* record) { return record ? header_of(record)->number : 0; }
int32_t Get_Object_Refs(const void* record) { return record ? header_of(record)->refs : 0; }
const Darize_Type_Info* Get_Object_Type(const void* record) {
    return record ? header_of(record)->type : nullptr;
}

void Ref_Object(void* record) {
    if (record) header_of(record)->refs++;
}

void Unref_Object(void* record) {
    if (record) header_of(record)->refs--;
}

int Is_Internal_Number(const void* record) {
    return record && header_of(record)->number > INTERNAL_BASE;
}

int32_t Internal_Number_Index(const void* record) {
    return Is_Internal_Number(record) ? header_of(record)->number - INTERNAL_BASE : -1;
}

int32_t Internal_Index(const void* record) {
    return Is_Internal_Number(record) ? header_of(record)->index - INTERNAL_BASE : -1;
}

int32_t Make_Internal_Number(int32_t n) { return n + INTERNAL_BASE; }
int32_t Make_Internal_Index(int32_t n) { return n + INTERNAL_BASE; }

int Match_Object_Pointer(const void* item, const void* key) { return item == key; }

int Match_Object_Index(const void* item, const void* key) {
    if (!item || !key) return 0;
    return header_of(item)->index == *static_cast<const int32_t*>(key);
}

int Match_Object_Number(const void* item, const void* key) {
    if (!item || !key) return 0;
    return header_of(item)->number == *static_cast<const int32_t*>(key);
}

// ---------------------------------------------------------------- nodes and edges

Querschnittsknoten* New_Querschnittsknoten(int32_t number, double y, double z) {
    auto* node = static_cast<Querschnittsknoten*>(
        QRN_Calloc(__FILE__, __LINE__, "Querschnittsknoten", 1, sizeof(Querschnittsknoten)));
    if (!node) return nullptr;
    Init_Object_Header(node, &Darize_Types[DARIZE_KIND_NODE], number, 0);
    node->y = node->yt = y;
    node->z = node->zt = z;
    return node;
}

void Free_Querschnittsknoten(Querschnittsknoten* node) {
    QRN_Free(__FILE__, __LINE__, "Querschnittsknoten", node);
}

int Init_Node_Coordinates(Querschnittsknoten* node, double y, double z) {
    if (!node) return 0;
    node->y = y;
    node->z = z;
    return 1;
}

Querschnittskante* New_Querschnittskante(int32_t number, Querschnittsknoten* start,
                                         Querschnittsknoten* end, double stich) {
    if (!start || !end) return nullptr;
    auto* edge = static_cast<Querschnittskante*>(
        QRN_Calloc(__FILE__, __LINE__, "Querschnittskante", 1, sizeof(Querschnittskante)));
    if (!edge) return nullptr;
    Init_Object_Header(edge, &Darize_Types[DARIZE_KIND_EDGE], number, 0);
    edge->start = start;
    edge->end = end;
    Ref_Object(start);
    Ref_Object(end);
    Set_Querschnittskante_Stich(edge, stich);
    return edge;
}

void Free_Querschnittskante(Querschnittskante* edge) {
    if (!edge) return;
    Unref_Object(edge->start);
    Unref_Object(edge->end);
    QRN_Free(__FILE__, __LINE__, "Querschnittskante", edge);
}

int Set_Querschnittskante_Stich(Querschnittskante* edge, double stich) {
    if (!edge) return 0;
    edge->stich = stich;
    edge->curved = stich != 0.0 ? 1 : 0;
    return 1;
}

// ---------------------------------------------------------------- built-in lines

namespace {

struct Builtin_Row {
    const char* name;
    int32_t number;
    uint32_t kind;
    double betaD, betaZ, epsD, epsZ, epsu, exponent;
};

// Concrete and reinforcing-steel lines, searched by name in this order.
const Builtin_Row BUILTIN_ROWS[] = {
    {"B15", -15, 1, 10500, 0, -2, 0, -3.5, 2},
    {"B25", -25, 1, 17500, 0, -2, 0, -3.5, 2},
    {"B35", -35, 1, 23000, 0, -2, 0, -3.5, 2},
    {"B45", -45, 1, 27000, 0, -2, 0, -3.5, 2},
    {"B55", -55, 1, 30000, 0, -2, 0, -3.5, 2},
    {"BSt 220/340", -220, 2, 220000, 220000, -1.048, 1.048, 5, 1},
    {"BSt 420 S", -420, 2, 420000, 420000, -2, 2, 5, 1},
    {"BSt 500 S", -500, 2, 500000, 500000, -2.381, 2.381, 5, 1},
    {"C12/15", -1215, 1, 12000, 0, -2, 0, -3.5, 2},
    {"C16/20", -1620, 1, 16000, 0, -2, 0, -3.5, 2},
    {"C20/25", -2025, 1, 20000, 0, -2, 0, -3.5, 2},
    {"C25/30", -2530, 1, 25000, 0, -2, 0, -3.5, 2},
    {"C30/37", -3037, 1, 30000, 0, -2, 0, -3.5, 2},
    {"C35/45", -3545, 1, 35000, 0, -2, 0, -3.5, 2},
    {"C40/50", -4050, 1, 40000, 0, -2, 0, -3.5, 2},
    {"C45/55", -4555, 1, 45000, 0, -2, 0, -3.5, 2},
    {"C50/60", -5060, 1, 50000, 0, -2, 0, -3.5, 2},
    {"C55/67", -5567, 1, 55000, 0, -2.2, 0, -3.1, 1.75},
    {"C60/75", -6075, 1, 60000, 0, -2.3, 0, -2.9, 1.6},
    {"C70/85", -7085, 1, 70000, 0, -2.4, 0, -2.7, 1.45},
    {"C80/95", -8095, 1, 80000, 0, -2.5, 0, -2.6, 1.4},
    {"C90/105", -90105, 1, 90000, 0, -2.6, 0, -2.6, 1.4},
    {"C100/115", -100115, 1, 100000, 0, -2.6, 0, -2.6, 1.4},
    {"BSt 500 SA", -5001, 2, 500000, 500000, -2.5, 2.5, 25, 1},
    {"BSt 500 SB", -5002, 2, 500000, 500000, -2.5, 2.5, 25, 1},
};

constexpr int BUILTIN_COUNT = int(sizeof(BUILTIN_ROWS) / sizeof(BUILTIN_ROWS[0]));

// The built-in records live for the whole process; they are compiled once so that a group
// that uses one directly integrates with its law.
Spannungsdehnungslinie* builtin_table() {
    static Spannungsdehnungslinie table[BUILTIN_COUNT];
    static const bool filled = [] {
        for (int i = 0; i < BUILTIN_COUNT; i++) {
            const Builtin_Row& r = BUILTIN_ROWS[i];
            Spannungsdehnungslinie& line = table[i];
            std::memset(&line, 0, sizeof(line));
            Init_Object_Header(&line, &Darize_Types[DARIZE_KIND_LINE], r.number, 1);
            line.typ = Line_Typ_Make(r.kind, 0, LINE_TYP_EXTERN);
            line.name = const_cast<char*>(r.name);
            line.block[LP_BETA_D] = r.betaD;
            line.block[LP_BETA_Z] = r.betaZ;
            line.block[LP_EPS_D] = r.epsD;
            line.block[LP_EPS_Z] = r.epsZ;
            line.block[LP_EPS_U] = r.epsu;
            line.block[LP_EXPONENT] = r.exponent;
            line.factor = 0.0;
            Compile_Spannungsdehnungslinie(&line, nullptr);
        }
        return true;
    }();
    (void)filled;
    return table;
}

const Group_Parameters DEFAULT_GROUP_PARAMETERS = {0, 0, 1.0};

} // namespace

int Count_Builtin_Lines(void) { return BUILTIN_COUNT; }

Spannungsdehnungslinie* Get_Builtin_Line(int i) {
    if (i < 0 || i >= BUILTIN_COUNT) return nullptr;
    return &builtin_table()[i];
}

int Is_Builtin_Line(const Spannungsdehnungslinie* line) {
    if (!line) return 0;
    const Spannungsdehnungslinie* table = builtin_table();
    for (int i = 0; i < BUILTIN_COUNT; i++)
        if (line == &table[i]) return 1;
    return 0;
}

Spannungsdehnungslinie* Find_Spannungsdehnungslinie_Named(const char* name) {
    if (!name) return nullptr;
    Spannungsdehnungslinie* table = builtin_table();
    for (int i = 0; i < BUILTIN_COUNT; i++)
        if (std::strcmp(table[i].name, name) == 0) return &table[i];
    return nullptr;
}

Spannungsdehnungslinie* Find_Spannungsdehnungslinie(const char* name) {
    return Find_Spannungsdehnungslinie_Named(name);
}

// ---------------------------------------------------------------- stress-strain lines

Spannungsdehnungslinie* New_Spannungsdehnungslinie(int32_t number, uint32_t typ, const char* name,
                                                   const double* block) {
    if (!block) return nullptr;
    auto* line = static_cast<Spannungsdehnungslinie*>(QRN_Calloc(
        __FILE__, __LINE__, "Spannungsdehnungslinie", 1, sizeof(Spannungsdehnungslinie)));
    if (!line) return nullptr;
    Init_Object_Header(line, &Darize_Types[DARIZE_KIND_LINE], number, 0);
    line->typ = typ;
    if (name) {
        line->name = QRN_Strdup(__FILE__, __LINE__, "Spannungsdehnungslinie", name);
        if (!line->name) {
            QRN_Free(__FILE__, __LINE__, "Spannungsdehnungslinie", line);
            return nullptr;
        }
    }
    std::memcpy(line->block, block, sizeof(line->block));
    line->factor = -1.0;
    return line;
}

Spannungsdehnungslinie* New_Spannungsdehnungslinie_From(const Spannungsdehnungslinie* source) {
    if (!source) return nullptr;
    auto* line = static_cast<Spannungsdehnungslinie*>(QRN_Calloc(
        __FILE__, __LINE__, "Spannungsdehnungslinie", 1, sizeof(Spannungsdehnungslinie)));
    if (!line) return nullptr;
    *line = *source;
    line->name = nullptr;
    if (source->name) {
        line->name = QRN_Strdup(__FILE__, __LINE__, "Spannungsdehnungslinie", source->name);
        if (!line->name) {
            QRN_Free(__FILE__, __LINE__, "Spannungsdehnungslinie", line);
            return nullptr;
        }
    }
    Ref_Object(line->superposed);
    return line;
}

void Free_Spannungsdehnungslinie(Spannungsdehnungslinie* line) {
    // The built-in lines are static records: freeing one would corrupt the heap.
    if (!line || Is_Builtin_Line(line)) return;
    QRN_Free(__FILE__, __LINE__, "Spannungsdehnungslinie", line->name);
    Unref_Object(line->superposed);
    QRN_Free(__FILE__, __LINE__, "Spannungsdehnungslinie", line);
}

int Set_Line_Parameters(Querschnitt* section, Spannungsdehnungslinie* line, const double* block) {
    if (!line || !block) return 0;
    std::memcpy(line->block, block, sizeof(line->block));
    if (section) section->state &= ~uint32_t(XSECTION_LAWS_COMPILED);
    return 1;
}

int Copy_Spannungsdehnungslinie_Values(Spannungsdehnungslinie* to, const Spannungsdehnungslinie* from) {
    if (!to || !from || to == from) return to && from ? 1 : 0;
    char* name = nullptr;
    if (from->name) {
        name = QRN_Strdup(__FILE__, __LINE__, "Spannungsdehnungslinie", from->name);
        if (!name) return 0;
    }
    if (Is_Builtin_Line(to)) {
        // A built-in record keeps its static name and its table values.
        QRN_Free(__FILE__, __LINE__, "Spannungsdehnungslinie", name);
        return 0;
    }
    QRN_Free(__FILE__, __LINE__, "Spannungsdehnungslinie", to->name);
    to->name = name;
    to->typ = from->typ;
    std::memcpy(to->block, from->block, sizeof(to->block));
    Ref_Object(from->superposed);
    Unref_Object(to->superposed);
    to->superposed = from->superposed;
    to->factor = from->factor;
    to->superposed_index = from->superposed_index;
    return 1;
}

int Set_Spannungsdehnungslinie_Link(Spannungsdehnungslinie* line, Spannungsdehnungslinie* other,
                                    double factor) {
    if (!line) return 0;
    Unref_Object(line->superposed);
    line->superposed = nullptr;
    line->superposed_index = 0;
    line->factor = factor;
    if (other) {
        line->superposed = other;
        line->superposed_index = Get_Object_Index(other);
        Ref_Object(other);
    }
    return 1;
}

int Fill_Law_Record(double E, double f, double eu, double Eh, double* block) {
    if (!block) return 0;
    std::memset(block, 0, sizeof(double) * LINE_BLOCK_SIZE);
    const double eu1 = eu > 0.0 ? eu : 150.0;
    double E1 = E;
    if (1000.0 * f > E * eu1) E1 = 1000.0 * f / eu1;
    double Eh1;
    if (Eh >= 0.9999 * E1) Eh1 = 0.9999 * E1;
    else if (Eh >= 0.0) Eh1 = Eh;
    else Eh1 = 0.0;
    const double den = E1 - Eh1;
    // E' = 0 (no modulus and no strength) leaves no elastic range rather than 0/0.
    const double eps_y = den != 0.0 ? (1000.0 * f - eu1 * Eh1) / den : 0.0;
    block[LP_BETA_D] = E1 * eps_y;
    block[LP_BETA_Z] = E1 * eps_y;
    block[LP_EPS_D] = -eps_y;
    block[LP_EPS_Z] = eps_y;
    block[LP_EPS_U] = eu1;
    block[LP_EXPONENT] = 1.0;
    block[LP_STEIGUNG] = Eh1;
    return 1;
}

// ---------------------------------------------------------------- groups

const Group_Parameters* Default_Group_Parameters(void) { return &DEFAULT_GROUP_PARAMETERS; }

static Querschnittsgruppe* new_group(int32_t number, Spannungsdehnungslinie* line, int32_t kind) {
    if (!line) return nullptr;
    auto* group = static_cast<Querschnittsgruppe*>(
        QRN_Calloc(__FILE__, __LINE__, "Querschnittsgruppe", 1, sizeof(Querschnittsgruppe)));
    if (!group) return nullptr;
    Init_Object_Header(group, &Darize_Types[DARIZE_KIND_GROUP], number, 0);
    group->kind = kind;
    group->parameters = DEFAULT_GROUP_PARAMETERS;
    if (kind != GROUP_CIRCLE) {
        group->items = PtrArr_New(4);
        if (!group->items) {
            QRN_Free(__FILE__, __LINE__, "Querschnittsgruppe", group);
            return nullptr;
        }
    }
    group->line = line;
    Ref_Object(line);
    return group;
}

Querschnittsgruppe* New_Point_Group(int32_t number, Spannungsdehnungslinie* line) {
    return new_group(number, line, GROUP_POINT);
}
Querschnittsgruppe* New_Area_Group(int32_t number, Spannungsdehnungslinie* line) {
    return new_group(number, line, GROUP_AREA);
}
Querschnittsgruppe* New_Line_Group(int32_t number, Spannungsdehnungslinie* line) {
    return new_group(number, line, GROUP_LINE);
}

Querschnittsgruppe* New_Circle_Group(int32_t number, Spannungsdehnungslinie* line,
                                     Querschnittsknoten* centre, double radius) {
    if (!line || !centre) return nullptr;
    Querschnittsgruppe* group = new_group(number, line, GROUP_CIRCLE);
    if (!group) return nullptr;
    group->centre = centre;
    group->radius = radius;
    Ref_Object(centre);
    return group;
}

// Appends an item to the group's list; false (nothing stored) when the list cannot grow.
static bool append_item(PtrArr* items, void* item) {
    const int32_t n = PtrArr_Count(items);
    PtrArr_Set(items, n, item);
    return PtrArr_Count(items) == n + 1 && PtrArr_Get(items, n) == item;
}

Point_Group_Item* Add_To_Point_Group(Querschnittsgruppe* group, Querschnittsknoten* node, double area) {
    if (!group || !node || group->kind != GROUP_POINT || !group->items) return nullptr;
    auto* item = static_cast<Point_Group_Item*>(
        QRN_Calloc(__FILE__, __LINE__, "Point_Group_Item", 1, sizeof(Point_Group_Item)));
    if (!item) return nullptr;
    item->node = node;
    item->area = area;
    if (!append_item(group->items, item)) {
        QRN_Free(__FILE__, __LINE__, "Point_Group_Item", item);
        return nullptr;
    }
    Ref_Object(node);
    return item;
}

int Add_Edge_To_Area_Group(Querschnittsgruppe* group, Querschnittskante* edge) {
    if (!group || !edge || group->kind != GROUP_AREA || !group->items) return 0;
    if (!append_item(group->items, edge)) return 0;
    Ref_Object(edge);
    return 1;
}

Line_Group_Item* Add_To_Line_Group(Querschnittsgruppe* group, Querschnittskante* edge, double thickness) {
    if (!group || !edge || group->kind != GROUP_LINE || !group->items) return nullptr;
    auto* item = static_cast<Line_Group_Item*>(
        QRN_Calloc(__FILE__, __LINE__, "Line_Group_Item", 1, sizeof(Line_Group_Item)));
    if (!item) return nullptr;
    item->edge = edge;
    item->thickness = thickness;
    if (!append_item(group->items, item)) {
        QRN_Free(__FILE__, __LINE__, "Line_Group_Item", item);
        return nullptr;
    }
    Ref_Object(edge);
    return item;
}

static int count_items(const Querschnittsgruppe* group, int32_t kind) {
    if (!group || group->kind != kind || !group->items) return 0;
    return PtrArr_Count(group->items);
}

static void* get_item(const Querschnittsgruppe* group, int32_t kind, int i) {
    if (!group || group->kind != kind || !group->items) return nullptr;
    return PtrArr_Get(group->items, i);
}

int Count_Point_Group_Items(const Querschnittsgruppe* group) { return count_items(group, GROUP_POINT); }
int Count_Area_Group_Edges(const Querschnittsgruppe* group) { return count_items(group, GROUP_AREA); }
int Count_Line_Group_Items(const Querschnittsgruppe* group) { return count_items(group, GROUP_LINE); }

Point_Group_Item* Get_Point_Group_Item(const Querschnittsgruppe* group, int i) {
    return static_cast<Point_Group_Item*>(get_item(group, GROUP_POINT, i));
}
Querschnittskante* Get_Area_Group_Edge(const Querschnittsgruppe* group, int i) {
    return static_cast<Querschnittskante*>(get_item(group, GROUP_AREA, i));
}
Line_Group_Item* Get_Line_Group_Item(const Querschnittsgruppe* group, int i) {
    return static_cast<Line_Group_Item*>(get_item(group, GROUP_LINE, i));
}

int Set_Group_Item_Value(Point_Group_Item* item, double value) {
    if (!item) return 0;
    item->area = value;
    return 1;
}

int Set_Group_Item_Value(Line_Group_Item* item, double value) {
    if (!item) return 0;
    item->thickness = value;
    return 1;
}

int Set_Circle_Group_Radius(Querschnittsgruppe* group, double radius) {
    if (!group || group->kind != GROUP_CIRCLE) return 0;
    group->radius = radius;
    return 1;
}

int Set_Querschnittsgruppe_Line(Querschnittsgruppe* group, Spannungsdehnungslinie* line) {
    if (!group || !line) return 0;
    if (group->line != line) {
        Unref_Object(group->line);
        group->line = line;
        Ref_Object(line);
    }
    return 1;
}

void Free_Querschnittsgruppe(Querschnittsgruppe* group) {
    if (!group) return;
    if (group->items) {
        const int32_t n = PtrArr_Count(group->items);
        for (int32_t i = 0; i < n; i++) {
            void* item = PtrArr_Get(group->items, i);
            if (!item) continue;
            if (group->kind == GROUP_POINT) {
                Unref_Object(static_cast<Point_Group_Item*>(item)->node);
                QRN_Free(__FILE__, __LINE__, "Point_Group_Item", item);
            } else if (group->kind == GROUP_LINE) {
                Unref_Object(static_cast<Line_Group_Item*>(item)->edge);
                QRN_Free(__FILE__, __LINE__, "Line_Group_Item", item);
            } else {
                Unref_Object(item);
            }
        }
        PtrArr_Delete(group->items);
    }
    Unref_Object(group->centre);
    Unref_Object(group->line);
    QRN_Free(__FILE__, __LINE__, "Querschnittsgruppe", group);
}

// ---------------------------------------------------------------- section

Querschnitt* New_Querschnitt(int32_t number, int32_t extra) {
    const size_t bytes = sizeof(Querschnitt) + size_t(extra > 0 ? extra : 0);
    auto* section = static_cast<Querschnitt*>(QRN_Calloc(__FILE__, __LINE__, "Querschnitt", 1, bytes));
    if (!section) return nullptr;
    Init_Object_Header(section, &Darize_Types[DARIZE_KIND_SECTION], number, 0);
    section->extra_count = extra > 0 ? extra : 0;
    section->nodes = PtrArr_New(10);
    section->edges = PtrArr_New(10);
    section->lines = PtrArr_New(10);
    section->groups = PtrArr_New(10);
    if (!section->nodes || !section->edges || !section->lines || !section->groups) {
        Release_Querschnitt(section);
        return nullptr;
    }
    return section;
}

void Release_Querschnitt(Querschnitt* section) {
    if (!section) return;
    if (section->groups) {
        for (int32_t i = 0; i < PtrArr_Count(section->groups); i++)
            Free_Querschnittsgruppe(static_cast<Querschnittsgruppe*>(PtrArr_Get(section->groups, i)));
        PtrArr_Delete(section->groups);
    }
    if (section->lines) {
        // Links between lines of the list are dropped before any line is freed: freeing in
        // list order would otherwise release a link into a line freed just before.
        for (int32_t i = 0; i < PtrArr_Count(section->lines); i++) {
            auto* line = static_cast<Spannungsdehnungslinie*>(PtrArr_Get(section->lines, i));
            if (!line || Is_Builtin_Line(line)) continue;
            Unref_Object(line->superposed);
            line->superposed = nullptr;
        }
        for (int32_t i = 0; i < PtrArr_Count(section->lines); i++)
            Free_Spannungsdehnungslinie(
                static_cast<Spannungsdehnungslinie*>(PtrArr_Get(section->lines, i)));
        PtrArr_Delete(section->lines);
    }
    if (section->edges) {
        for (int32_t i = 0; i < PtrArr_Count(section->edges); i++)
            Free_Querschnittskante(static_cast<Querschnittskante*>(PtrArr_Get(section->edges, i)));
        PtrArr_Delete(section->edges);
    }
    if (section->nodes) {
        for (int32_t i = 0; i < PtrArr_Count(section->nodes); i++)
            Free_Querschnittsknoten(static_cast<Querschnittsknoten*>(PtrArr_Get(section->nodes, i)));
        PtrArr_Delete(section->nodes);
    }
    QRN_Free(__FILE__, __LINE__, "Querschnitt", section->hull);
    QRN_Free(__FILE__, __LINE__, "Querschnitt", section);
}

int Append_Numbered_Record(int32_t* counter, PtrArr* list, void* record) {
    if (!counter || !record || !list) return 0;
    Darize_Object_Header* h = header_of(record);
    if (h->index < 1) h->index = ++*counter;
    else if (h->index > *counter) *counter = h->index;
    return append_item(list, record) ? 1 : 0;
}

int Get_Group_Strain_Limits(const Spannungsdehnungslinie* line, double* lower, double* upper) {
    if (!line || !lower || !upper) return 0;
    const double limit = line->block[LP_EPS_U];
    *lower = -std::fabs(limit);
    if (Line_Typ_Kind(line->typ) == 1 || limit < 0.0) {
        *upper = XSECTION_UNBOUNDED;
        return 1;
    }
    *upper = std::fabs(limit);
    return 2;
}

int Set_Section_Kernel_Point(double* block, double s1, double s2) {
    if (!block) return 0;
    block[LP_RESIDUAL] = s2;
    block[LP_LENGTH] = s1;
    return 1;
}

// The seven list operations, shared by the four lists.
namespace {

int list_add(Querschnitt* section, PtrArr* Querschnitt::*list, void* record) {
    if (!section) return 0;
    return Append_Numbered_Record(&section->counter, section->*list, record);
}

void* list_remove(Querschnitt* section, PtrArr* Querschnitt::*list, int i) {
    if (!section || !(section->*list)) return nullptr;
    return PtrArr_Remove(section->*list, i);
}

int list_count(const Querschnitt* section, PtrArr* Querschnitt::*list) {
    if (!section || !(section->*list)) return 0;
    return PtrArr_Count(section->*list);
}

int list_position(const Querschnitt* section, PtrArr* Querschnitt::*list, const void* record) {
    if (!section || !record || !(section->*list)) return -1;
    int32_t position = -1;
    if (!PtrArr_Find(section->*list, record, Match_Object_Pointer, &position)) return -1;
    return position;
}

void* list_get(const Querschnitt* section, PtrArr* Querschnitt::*list, int i) {
    if (!section || !(section->*list)) return nullptr;
    return PtrArr_Get(section->*list, i);
}

void* list_find(const Querschnitt* section, PtrArr* Querschnitt::*list, int32_t n,
                PtrArr_Predicate predicate) {
    if (!section || !(section->*list)) return nullptr;
    int32_t position = 0;
    return PtrArr_Find(section->*list, &n, predicate, &position);
}

} // namespace

#define DARIZE_LIST_OPERATIONS(Type, field, Add, Remove, Count, Position, Get, ByNumber, ByIndex) \
    int Add(Querschnitt* section, Type* record) { return list_add(section, &Querschnitt::field, record); } \
    Type* Remove(Querschnitt* section, int i) {                                                   \
        return static_cast<Type*>(list_remove(section, &Querschnitt::field, i));                  \
    }                                                                                             \
    int Count(const Querschnitt* section) { return list_count(section, &Querschnitt::field); }    \
    int Position(const Querschnitt* section, const Type* record) {                                \
        return list_position(section, &Querschnitt::field, record);                               \
    }                                                                                             \
    Type* Get(const Querschnitt* section, int i) {                                                \
        return static_cast<Type*>(list_get(section, &Querschnitt::field, i));                     \
    }                                                                                             \
    Type* ByNumber(const Querschnitt* section, int32_t n) {                                       \
        return static_cast<Type*>(list_find(section, &Querschnitt::field, n, Match_Object_Number)); \
    }                                                                                             \
    Type* ByIndex(const Querschnitt* section, int32_t n) {                                        \
        return static_cast<Type*>(list_find(section, &Querschnitt::field, n, Match_Object_Index)); \
    }

DARIZE_LIST_OPERATIONS(Querschnittsknoten, nodes, Add_Querschnittsknoten, Remove_Querschnittsknoten,
                       Count_Querschnittsknoten, Find_Querschnittsknoten_Index,
                       Get_Querschnittsknoten, Find_Querschnittsknoten_By_Number,
                       Find_Querschnittsknoten_By_Index)
DARIZE_LIST_OPERATIONS(Querschnittskante, edges, Add_Querschnittskante, Remove_Querschnittskante,
                       Count_Querschnittskanten, Find_Querschnittskante_Index,
                       Get_Querschnittskante, Find_Querschnittskante_By_Number,
                       Find_Querschnittskante_By_Index)
DARIZE_LIST_OPERATIONS(Spannungsdehnungslinie, lines, Add_Spannungsdehnungslinie,
                       Remove_Spannungsdehnungslinie, Count_Spannungsdehnungslinien,
                       Find_Spannungsdehnungslinie_Index, Get_Spannungsdehnungslinie,
                       Find_Spannungsdehnungslinie_By_Number, Find_Spannungsdehnungslinie_By_Index)
DARIZE_LIST_OPERATIONS(Querschnittsgruppe, groups, Add_Querschnittsgruppe, Remove_Querschnittsgruppe,
                       Count_Querschnittsgruppen, Find_Querschnittsgruppe_Index,
                       Get_Querschnittsgruppe, Find_Querschnittsgruppe_By_Number,
                       Find_Querschnittsgruppe_By_Index)

#undef DARIZE_LIST_OPERATIONS
