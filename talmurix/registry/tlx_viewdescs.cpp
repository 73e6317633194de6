// Descriptor records of the registry's rows, made from the vocabularies.
#include "talmurix/registry/tlx_viewdescs.h"

#include <cstring>
#include <vector>

#include "talmurix/registry/tlx_curves.h"
#include "talmurix/registry/tlx_linerows.h"
#include "talmurix/shell/tlx_shellhooks.h"
#include "talmurix/registry/tlx_tableviews.h"
#include "talmurix/registry/tlx_valuerows.h"

namespace {

void* Table_Slot_Of(int32_t slot) {
    switch (slot) {
    case TV_Area: return &Table_Props_Area;
    case TV_Cut: return &Table_Props_Cut;
    case TV_Line: return &Table_Props_Line;
    case TV_Support_Line: return &Table_Props_Support_Line;
    case TV_Joint_Line: return &Table_Props_Joint_Line;
    case TV_Objects: return &Table_Props_Objects;
    default: return nullptr;
    }
}

void* Grid_Slot_Of(int32_t kind) {
    switch (kind) {
    case Grid_Node: return &Grid_Props_Node_Values;
    case Grid_Area: return &Grid_Props_Element_Values;
    case Grid_Vector: return &Grid_Props_Vectors;
    default: return nullptr;
    }
}

void* Companion_Slot_Of(int32_t companion) {
    switch (companion) {
    case Companion_Node_Values: return &Grid_Props_Node_Values;
    case Companion_Vectors: return &Grid_Props_Vectors;
    case Companion_Deformation: return &Deformation_Props_Current;
    default: return nullptr;
    }
}

const std::vector<TableQuantityDesc>& Table_Descs() {
    static const std::vector<TableQuantityDesc> descs = [] {
        std::vector<TableQuantityDesc> d(static_cast<size_t>(Table_View_Key_Count));
        for (int32_t v = 0; v < Table_View_Count; ++v) {
            const TableView& view = Table_Views[v];
            for (int32_t i = 0; i < view.keyCount; ++i) {
                const int32_t k = view.firstKey + i;
                if (k < 0 || k >= Table_View_Key_Count) continue;
                const TableViewKey& key = Table_View_Keys[k];
                d[size_t(k)] = {Table_Slot_Of(key.slot), view.command, key.key, key.flags,
                                key.filter ? Object_Filter_Of(key.filter) : nullptr};
            }
        }
        return d;
    }();
    return descs;
}

// A limit line's curve and its descriptor, side by side so the descriptor can point to it; a
// composite curve keeps its minimum and maximum curves beside it.
struct LimitLineRecord {
    CurveDesc curve;
    CurveDesc sub[2];
    const int32_t* parts[2] = {nullptr, nullptr};
    LimitLineQuantityDesc desc;
    bool made;
};

int32_t Curve_Number_Index(const CurveKey* c, int32_t quantity) {
    for (int32_t i = 0; c && i < c->numberCount; ++i)
        if (Curve_Numbers[c->firstNumber + i] == quantity) return i;
    return -1;
}

struct SubCurve {
    const CurveKey* key = nullptr;
    int32_t quantity = 0;
};

// The minimum and maximum curves of a composite limit-line row of the given quantity number.
// The number lists of a named pair run side by side (entry i of the minimum curve pairs with
// entry i of the maximum curve: 550 with 562, 698 with 703); the row's number is found in the
// maximum curve, else in the minimum curve. A composite of unnamed pairs (the "_NULL" keys:
// top and bottom drawn on one axis) joins the simple curves of its family that hold the row's
// number and the next one at the same place of their lists ("Aso" 745 with "Asu" 746). False
// when the row's number fits no pair, or more than one.
bool Composite_Row_Curves(const CurveKey* comp, int32_t quantity, SubCurve out[2]) {
    if (comp->minimum && comp->maximum) {
        const CurveKey* mn = Find_Curve_Key(comp->minimum);
        const CurveKey* mx = Find_Curve_Key(comp->maximum);
        if (!mn || !mx || mn->numberCount != mx->numberCount) return false;
        int32_t i = Curve_Number_Index(mx, quantity);
        if (i >= 0) {
            out[0] = {mn, Curve_Numbers[mn->firstNumber + i]};
            out[1] = {mx, quantity};
            return true;
        }
        i = Curve_Number_Index(mn, quantity);
        if (i < 0) return false;
        out[0] = {mn, quantity};
        out[1] = {mx, Curve_Numbers[mx->firstNumber + i]};
        return true;
    }
    const size_t n = std::strlen(comp->key);
    if (n < 4 || std::strcmp(comp->key + n - 4, "NULL") != 0) return false;
    int found = 0;
    for (int32_t a = 0; a < Curve_Key_Count; ++a) {
        const CurveKey* top = &Curve_Keys[a];
        if (Curve_Is_Composite(top) || std::strncmp(top->key, comp->key, n - 4) != 0) continue;
        const int32_t i = Curve_Number_Index(top, quantity);
        if (i < 0) continue;
        for (int32_t b = 0; b < Curve_Key_Count; ++b) {
            const CurveKey* bottom = &Curve_Keys[b];
            if (Curve_Is_Composite(bottom) || std::strncmp(bottom->key, comp->key, n - 4) != 0 ||
                bottom->numberCount != top->numberCount ||
                Curve_Numbers[bottom->firstNumber + i] != quantity + 1)
                continue;
            out[0] = {top, quantity};
            out[1] = {bottom, quantity + 1};
            ++found;
        }
    }
    return found == 1;
}

CurveDesc Simple_Curve(const CurveKey* key, int32_t quantity) {
    return {quantity, key->key, key->flags[0], key->lower, Curve_Upper_Bound, nullptr, 0, 0};
}

const std::vector<LimitLineRecord>& Limit_Line_Records() {
    static const std::vector<LimitLineRecord> records = [] {
        std::vector<LimitLineRecord> r(static_cast<size_t>(Limit_Line_Row_Count));
        for (int32_t i = 0; i < Limit_Line_Row_Count; ++i) {
            const LimitLineRow& row = Limit_Line_Rows[i];
            const CurveKey* key = Find_Curve_Key(row.curveKey);
            LimitLineRecord& rec = r[size_t(i)];
            rec.made = key && key->flagCount == 1;
            if (!rec.made) continue;
            if (!Curve_Is_Composite(key)) {
                rec.curve = Simple_Curve(key, row.quantity);
                continue;
            }
            SubCurve sub[2];
            rec.made = Composite_Row_Curves(key, row.quantity, sub) &&
                       sub[0].key->flagCount == 1 && sub[1].key->flagCount == 1;
            if (!rec.made) continue;
            for (int k = 0; k < 2; ++k)
                rec.sub[k] = Simple_Curve(sub[k].key, sub[k].quantity);
            // the composite refers to the quantity whose extremes it shows: the minimum's
            rec.curve = {-1, key->key, key->flags[0], key->lower, Curve_Upper_Bound, nullptr, 2,
                         sub[0].quantity};
        }
        // The curves' addresses are final once the vector is filled.
        for (int32_t i = 0; i < Limit_Line_Row_Count; ++i) {
            LimitLineRecord& rec = r[size_t(i)];
            if (!rec.made) continue;
            if (rec.curve.componentCount == 2) {
                rec.parts[0] = &rec.sub[0].quantity;
                rec.parts[1] = &rec.sub[1].quantity;
                rec.curve.components = rec.parts;
            }
            rec.desc = {&Limit_Line_Props_Current, &rec.curve, Limit_Line_Rows[i].display};
        }
        return r;
    }();
    return records;
}

} // namespace

ObjectClassTest Object_Filter_Of(const char* name) {
    struct Filter {
        const char* name;
        ObjectClassTest test;
    };
    static const Filter filters[] = {
        {"FEShellPosition", Is_Shell_Position},
        {"FEShellBeam", Is_Shell_Beam},
        {"FEShellLine", Is_Shell_Line},
        {"FEShellJoint", Is_Shell_Joint},
        {"FEShellConstraintNode", Is_Shell_Constraint_Node},
        {"FEShellNode", Is_Shell_Node},
    };
    if (!name) return nullptr;
    for (const Filter& f : filters)
        if (std::strcmp(f.name, name) == 0) return f.test;
    return nullptr;
}

const TableQuantityDesc* Table_Key_Desc(int32_t key) {
    if (key < 0 || key >= Table_View_Key_Count) return nullptr;
    return &Table_Descs()[size_t(key)];
}

int32_t Table_View_Key_Index(int32_t command, int32_t i) {
    const TableView* view = Find_Table_View(command);
    if (!view || i < 0 || i >= view->keyCount) return -1;
    return view->firstKey + i;
}

const GridQuantityDesc* Grid_Row_Desc(int32_t row) {
    static const std::vector<GridQuantityDesc> descs = [] {
        std::vector<GridQuantityDesc> d;
        d.reserve(size_t(Grid_Row_Count));
        for (int32_t i = 0; i < Grid_Row_Count; ++i) {
            const GridRow& r = Grid_Rows[i];
            d.push_back({Grid_Slot_Of(r.kind), r.id, 1.0f, r.flags});
        }
        return d;
    }();
    if (row < 0 || row >= Grid_Row_Count) return nullptr;
    return &descs[size_t(row)];
}

const DeformationQuantityDesc* Deformation_Row_Desc(int32_t row) {
    static const std::vector<DeformationQuantityDesc> descs = [] {
        std::vector<DeformationQuantityDesc> d;
        d.reserve(size_t(Deformation_Row_Count));
        for (int32_t i = 0; i < Deformation_Row_Count; ++i) {
            const DeformationRow& r = Deformation_Rows[i];
            d.push_back({&Deformation_Props_Current, r.id, 0.001f, Companion_Slot_Of(r.companion)});
        }
        return d;
    }();
    if (row < 0 || row >= Deformation_Row_Count) return nullptr;
    return &descs[size_t(row)];
}

const PlotQuantityDesc* Plot_Key_Desc(int32_t key) {
    static const std::vector<PlotQuantityDesc> descs = [] {
        std::vector<PlotQuantityDesc> d;
        d.reserve(size_t(Plot_Key_Count));
        for (int32_t i = 0; i < Plot_Key_Count; ++i)
            d.push_back({&Plot_Props_Current, -1, Plot_Keys[i].key, nullptr, 0, 0, 0});
        return d;
    }();
    if (key < 0 || key >= Plot_Key_Count) return nullptr;
    return &descs[size_t(key)];
}

const LimitLineQuantityDesc* Limit_Line_Desc(int32_t row) {
    if (row < 0 || row >= Limit_Line_Row_Count) return nullptr;
    const LimitLineRecord& r = Limit_Line_Records()[size_t(row)];
    return r.made ? &r.desc : nullptr;
}
