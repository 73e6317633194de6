/*
 * Keeps the settings of result tables and derives their grid step and region from the geometry
 * they cover. The update calls store the groups and the quantity node and then run recalc, which
 * measures the current object and fills in whatever the flags do not fix. toRecord and assign turn
 * the settings into a fixed byte layout and back, and the store and load functions at the end keep
 * that record as a named set. Three shared objects are also published through the registry's
 * pointers, so Create_Table_Props has to run before those are used and Free_Table_Props clears
 * both.
 */
#include "talmurix/present/tlx_tableprops.h"

#include <algorithm>
#include <cmath>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/app/tlx_namedsets.h"
#include "talmurix/viewmodel/tlx_objtree.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/present/tlx_record.h"
#include "talmurix/objects/tlx_thing.h"
#include "vemowin/core.h"
#include "vemowin/store.h"
#include "vemowin/ui.h"

// Read when an object is built and when setCallbacks is given a null; a later change here does not
// reach objects that already exist.
TableDefaultFunctions Table_Defaults = {nullptr, nullptr, nullptr};
TableProps* Result_Table_Props = nullptr;
TableProps* Line_Table_Props = nullptr;
TableProps* Component_Table_Props = nullptr;

// The sampling list and the region list of the sheets are indexed by these.
static int32_t Valid_Mode(int32_t m) { return m >= 0 && m < Table_Mode_Count ? m : 0; }
static int32_t Valid_Choice(int32_t c) { return c == 0 || c == 1 ? c : 0; }

TableProps::TableProps(const char* n, uint32_t f, int32_t m, int32_t c)
    : name(Dup_String(n)), flags(f), mode(Valid_Mode(m)), regionChoice(Valid_Choice(c)) {
    // A line table has no second step. The fixed spacing keeps recalc from overwriting the 0, and
    // recalc's own repair of zero steps leaves it alone for lines.
    if (flags & Table_Line) {
        flags |= Table_Fixed_Spacing;
        gridStep[1] = 0;
        gridOrigin[1] = 10;
        options = 263;
    }
    nodeSelector = Table_Defaults.nodeSelector;
    pointLocator = Table_Defaults.pointLocator;
    cellEvaluator = Table_Defaults.cellEvaluator;
}

// The name must be null before the assignment, which frees the old one.
TableProps::TableProps(const TableProps& o) : name(nullptr) { *this = o; }

// The name is duplicated, but groups, quantity node and user data refer to the same objects as in
// the source. This object's own tree is dropped because it belongs to the node being replaced.
TableProps& TableProps::operator=(const TableProps& o) {
    if (this == &o) return *this;
    Drop_Quantity_List_Tree(tree);  // the tree is never shared
    char* copy = Dup_String(o.name);
    Free_String(name);
    name = copy;
    region = o.region;
    std::copy(o.gridStep, o.gridStep + 2, gridStep);
    std::copy(o.gridOrigin, o.gridOrigin + 2, gridOrigin);
    flags = o.flags;
    mode = o.mode;
    regionChoice = o.regionChoice;
    options = o.options;
    limitPercent = o.limitPercent;
    limitAbsolute = o.limitAbsolute;
    currentObject = o.currentObject;
    systemGroup = o.systemGroup;
    selection = o.selection;
    quantityNode = o.quantityNode;
    nodeSelector = o.nodeSelector;
    pointLocator = o.pointLocator;
    cellEvaluator = o.cellEvaluator;
    memberFilter = o.memberFilter;
    boundsGetter = o.boundsGetter;
    lineValue = o.lineValue;
    userData = o.userData;
    return *this;
}

TableProps::~TableProps() {
    Free_String(name);
    Drop_Quantity_List_Tree(tree);
}

ObjectTree* TableProps::objectTree() { return Quantity_List_Tree(tree, quantityNode); }

// A new quantity node drops the tree made from the old one.
static void Take_Quantity_Node(TableProps* t, const ViewSelectionList* q) {
    // A null or unchanged node keeps the present tree.
    if (!q) return;
    if (q != t->quantityNode) Drop_Quantity_List_Tree(t->tree);
    t->quantityNode = q;
}

void TableProps::setName(const char* text) {
    // Copied before the old name is freed, so the text may be this object's own name.
    char* copy = Dup_String(text);
    Free_String(name);
    name = copy;
}

// A null among the first three falls back to the defaults. A null filter lets every member
// through, and a null bounds getter means the geometry's own bounds. Nothing is recomputed here:
// step and region follow at the next update or refresh.
void TableProps::setCallbacks(TableNodeSelector ns, TablePointLocator pl, TableCellEvaluator ce,
                              TableMemberFilter mf, TableBoundsGetter bg, int32_t lv,
                              intptr_t ud) {
    nodeSelector = ns ? ns : Table_Defaults.nodeSelector;
    pointLocator = pl ? pl : Table_Defaults.pointLocator;
    cellEvaluator = ce ? ce : Table_Defaults.cellEvaluator;
    memberFilter = mf;
    boundsGetter = bg;
    lineValue = lv;
    userData = ud;
}

// A null member gives the empty box only without a getter; a getter receives the null itself.
void TableProps::memberBounds(Box3& out, Geometric* member) const {
    if (boundsGetter)
        boundsGetter(out, member, userData);
    else
        out = member ? member->bounds() : Empty_Box3;
}

void TableProps::chooseObject() {
    currentObject = regionChoice == 1 ? selection : systemGroup;
}

namespace {

struct Filter_Data {
    const TableProps* props;
};

// Calls the filter unchecked, so recalc passes this adapter only when a filter is set.
bool Filter_Member(Geometric* m, void* data) {
    const TableProps* p = static_cast<Filter_Data*>(data)->props;
    return p->memberFilter(m, p->userData);
}

void Add_Xy(Box2& b, float x0, float x1, float y0, float y1) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    // The first box replaces the start value instead of joining it, or its zeros would count as a
    // point: x from 5 to 8 would become 0 to 8.
    if (b.empty) {
        b = {x0, y0, x1, y1, 0};
        return;
    }
    b.xmin = std::min(b.xmin, x0);
    b.ymin = std::min(b.ymin, y0);
    b.xmax = std::max(b.xmax, x1);
    b.ymax = std::max(b.ymax, y1);
}

}  // namespace

// Computes only what is not fixed. With both parts fixed, or without a current object, just the
// zero steps at the end are repaired.
uint32_t TableProps::recalc() {
    if ((flags & (Table_Fixed_Spacing | Table_Fixed_Region)) !=
            (Table_Fixed_Spacing | Table_Fixed_Region) &&
        currentObject) {
        Box2 b = {0, 0, 0, 0, 1};
        // When the object is no group, the box stays empty and the fallbacks below apply.
        GeoGroup* g = static_cast<GeoGroup*>(currentObject->checkedCast(&GeoGroup::descriptor));
        if (g && boundsGetter) {
            // Every member of the group and of its groups: the elements of the system group lie
            // in its positions.
            struct Visit {
                const TableProps* props;
                Box2* box;
            } visit{this, &b};
            // The lambda captures nothing; the properties and the box to grow reach it through the
            // data pointer.
            g->forEach(
                [](Geometric* m, void* data) {
                    const Visit& v = *static_cast<Visit*>(data);
                    if (v.props->memberFilter && !v.props->memberFilter(m, v.props->userData))
                        return true;
                    Box3 mb = Empty_Box3;
                    v.props->boundsGetter(mb, m, v.props->userData);
                    if (!mb.empty) Add_Xy(*v.box, mb.xmin, mb.xmax, mb.ymin, mb.ymax);
                    return true;
                },
                &visit, true, false);
        } else if (g) {
            // Without a getter the group measures itself, with the filter handed over through the
            // adapter.
            Filter_Data data{this};
            Box3 gb = g->boundsOf(memberFilter ? Filter_Member : nullptr, &data, false, nullptr);
            if (!gb.empty) Add_Xy(b, gb.xmin, gb.xmax, gb.ymin, gb.ymax);
        }
        double w = b.empty ? 0 : double(b.xmax) - b.xmin;
        double h = b.empty ? 0 : double(b.ymax) - b.ymin;
        if (!(flags & Table_Fixed_Spacing)) {
            // Aims at a twentieth of the box's diagonal: 30 by 40 has the diagonal 50, so 2.5 goes
            // into calcNumberStep. The test below also turns a NaN into 1.
            double step = calcNumberStep(0, 0.05 * std::sqrt(w * w + h * h), 1);
            if (!(step > 0)) step = 1;
            gridStep[0] = gridStep[1] = float(step);
        }
        if (!(flags & Table_Fixed_Region)) {
            // With nothing to measure, the unit square gives the region a real extent.
            if (b.empty) {
                region = {0, 0, 1, 1, 0};
            } else {
                // The margin keeps geometry on the border inside and gives a flat box some width.
                // For 30 by 40 the shares are 0.003 and 0.004, so 0.01 wins; a width of 500 gives
                // 0.05.
                double margin = std::max({0.0001 * w, 0.0001 * h, 0.01});
                region = {float(b.xmin - margin), float(b.ymin - margin), float(b.xmax + margin),
                          float(b.ymax + margin), 0};
            }
        }
    }
    if (gridStep[0] == 0) gridStep[0] = 1;
    if (!(flags & Table_Line) && gridStep[1] == 0) gridStep[1] = 1;
    return flags;
}

// The groups of an update (when a system group is given), then the recomputation.
void TableProps::takeGroups(GeoGroup* s, GeoGroup* sel) {
    if (s) {
        // Without a selection the system group stands in for it, so region choice 1 still has an
        // object to measure.
        systemGroup = s;
        selection = sel ? sel : s;
        currentObject = sel && regionChoice == 1 ? sel : s;
    }
    flags &= ~uint32_t(Table_Not_Updated);
    recalc();
}

void TableProps::update(GeoGroup* s, const ViewSelectionList* q, GeoGroup* sel) {
    if (!s || !q) Raise_Null_Argument("TableProps::update(...)");
    Take_Quantity_Node(this, q);
    takeGroups(s, sel);
}

void TableProps::update(GeoGroup* s, GeoGroup* sel) {
    if (!s) Raise_Null_Argument("TableProps::update(...)");
    takeGroups(s, sel);
}

// Keeps the groups of the last update and measures them again.
void TableProps::update(const ViewSelectionList* q) {
    if (!q) Raise_Null_Argument("TableProps::update(...)");
    Take_Quantity_Node(this, q);
    flags &= ~uint32_t(Table_Not_Updated);
    recalc();
}

// Does nothing, and leaves the not-updated flag as it is, until both an object and a quantity node
// are known.
void TableProps::refresh(uint32_t) {
    if (!currentObject || !quantityNode) return;
    flags &= ~uint32_t(Table_Not_Updated);
    recalc();
}

// Writes 56 bytes, which the caller must provide; the offsets must stay in step with assign. Name,
// groups, node and callbacks are not part of the record.
bool TableProps::toRecord(unsigned char* r) const {
    if (!r) return false;
    Rec_Put_F32(r, region.xmin);
    Rec_Put_F32(r + 4, region.ymin);
    Rec_Put_F32(r + 8, region.xmax);
    Rec_Put_F32(r + 12, region.ymax);
    r[16] = region.empty ? 1 : 0;
    r[17] = r[18] = r[19] = 0;
    Rec_Put_F32(r + 20, gridStep[0]);
    Rec_Put_F32(r + 24, gridStep[1]);
    Rec_Put_F32(r + 28, gridOrigin[0]);
    Rec_Put_F32(r + 32, gridOrigin[1]);
    Rec_Put_U32(r + 36, flags & ~uint32_t(Table_Own_Bits));
    Rec_Put_I32(r + 40, mode);
    // The region choice takes the low four bits and the options the rest: options 263 with choice
    // 1 give 4209, which assign splits into 4209 & 15 = 1 and 4209 >> 4 = 263.
    Rec_Put_U32(r + 44, options * 16u + uint32_t(regionChoice));
    Rec_Put_F32(r + 48, limitPercent);
    Rec_Put_F32(r + 52, limitAbsolute);
    return true;
}

bool TableProps::assign(const unsigned char* r) {
    if (!r) return false;
    region = {Rec_Get_F32(r), Rec_Get_F32(r + 4), Rec_Get_F32(r + 8), Rec_Get_F32(r + 12),
              uint8_t(r[16] ? 1 : 0)};
    gridStep[0] = Rec_Get_F32(r + 20);
    gridStep[1] = Rec_Get_F32(r + 24);
    gridOrigin[0] = Rec_Get_F32(r + 28);
    gridOrigin[1] = Rec_Get_F32(r + 32);
    // The own bits are not taken from the record; those of this object survive the load.
    flags = (Rec_Get_U32(r + 36) & ~uint32_t(Table_Own_Bits)) | (flags & Table_Own_Bits);
    // A stored mode or region choice outside the lists the sheets offer counts as the first.
    mode = Valid_Mode(Rec_Get_I32(r + 40));
    uint32_t w = Rec_Get_U32(r + 44);
    regionChoice = Valid_Choice(int32_t(w & 0xF));
    options = w >> 4;
    limitPercent = Rec_Get_F32(r + 48);
    limitAbsolute = Rec_Get_F32(r + 52);
    // The choice may have changed with the record, so the object is picked again before recalc,
    // which then replaces a stored step or region that is not fixed.
    chooseObject();
    if (currentObject && quantityNode) {
        flags &= ~uint32_t(Table_Not_Updated);
        recalc();
    }
    return true;
}

void Do_Nothing_Props(TableProps*) {}

void Create_Table_Props() {
    // A repeated call keeps the existing objects and only sets the registry's pointers again.
    if (!Result_Table_Props) Result_Table_Props = new TableProps("", 0x1, 0, 0);
    if (!Line_Table_Props) Line_Table_Props = new TableProps("", 0x9, 0, 0);
    if (!Component_Table_Props) Component_Table_Props = new TableProps("", 0x41, 3, 0);
    // The registry's table descriptors reach the objects through their slots.
    Table_Props_Area = Result_Table_Props;
    // One object serves all four line kinds, so a change made through one shows in the others.
    Table_Props_Line = Table_Props_Cut = Table_Props_Support_Line = Table_Props_Joint_Line =
        Line_Table_Props;
    Table_Props_Objects = Component_Table_Props;
}

void Free_Table_Props() {
    for (TableProps** p : {&Result_Table_Props, &Line_Table_Props, &Component_Table_Props}) {
        delete *p;
        *p = nullptr;
    }
    // These are second pointers to the objects just deleted and would dangle.
    Table_Props_Area = Table_Props_Line = Table_Props_Cut = Table_Props_Support_Line =
        Table_Props_Joint_Line = Table_Props_Objects = nullptr;
}

// Null for an unknown slot, and for every slot before creation or after release.
TableProps* Table_Props_Slot(int slot) {
    switch (slot) {
    case 0: return Result_Table_Props;
    case 1:
    case 2:
    case 3:
    case 5: return Line_Table_Props;
    case 4: return Component_Table_Props;
    default: return nullptr;
    }
}

// The order decides when several flags are set: line comes first, then the 1004 flag, then
// components.
int Table_Props_Key(const TableProps* p) {
    if (p->flags & Table_Line) return 1003;
    if (p->flags & Table_Key_1004) return 1004;
    if (p->flags & Table_Components) return 1005;
    return 1002;
}

void Store_Table_Props(int file, int key, const char* name, TableProps* props) {
    if (!props || !name) return;
    unsigned char record[Table_Record_Size];
    props->toRecord(record);
    // The object takes the name only once the set is stored, so after a failure it keeps its
    // former one.
    if (Store_Named_Set(file, key, name, record, Table_Record_Size, "Tabelleneigenschaften"))
        props->setName(name);
}

// On failure the error is reported and the properties keep their settings and name, as the byte
// count is tested before assign runs.
bool Load_Table_Props(int file, int key, const char* name, TableProps* props) {
    unsigned char record[Table_Record_Size] = {};
    int64_t n = Read_Named_Set(file, key, name, record, Table_Record_Size);
    // An entry of which nothing could be read is no set (a shorter one keeps the zero fill).
    if (n <= 0 || !props || !props->assign(record)) {
        Named_Set_Read_Error("Tabelleneigenschaften");
        return false;
    }
    props->setName(name);
    return true;
}
