// Descriptor records of the registry's rows and their cross-check with the quantity lists.
#include "talmurix/registry/tlx_viewdescs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "talmurix/registry/tests/registry_source.h"
#include "talmurix/registry/tlx_curves.h"
#include "talmurix/registry/tlx_linerows.h"
#include "talmurix/shell/tlx_shellhooks.h"
#include "talmurix/shell/tlx_shellqlist.h"
#include "talmurix/present/tlx_tableprops.h"
#include "talmurix/registry/tlx_tableviews.h"
#include "talmurix/registry/tlx_valuerows.h"

namespace {

// A row reaches its presentation as *slot: the table slots hold the three table objects.
TEST(ViewDescs, TableRowsReachTheirTablePresentationThroughTheirSlot) {
    Create_Table_Props();
    int objects = 0;
    for (int32_t v = 0; v < Table_View_Count; ++v) {
        const TableView& view = Table_Views[v];
        for (int32_t i = 0; i < view.keyCount; ++i) {
            const int32_t k = Table_View_Key_Index(view.command, i);
            ASSERT_EQ(k, view.firstKey + i);
            const TableQuantityDesc* d = Table_Key_Desc(k);
            ASSERT_NE(d, nullptr);
            const TableViewKey& key = Table_View_Keys[k];
            EXPECT_EQ(d->command, view.command);
            EXPECT_STREQ(d->tableKey, key.key);
            EXPECT_EQ(d->flags, key.flags);
            const int slot = Table_Slot_Number(d->slot);
            ASSERT_GE(slot, 0) << view.command;
            EXPECT_EQ(*static_cast<void* const*>(d->slot), Table_Props_Slot(slot));
            // Object lists, and only they, carry a class test, all with the own-filter flag.
            const bool objectList = key.slot == TV_Objects;
            EXPECT_EQ(d->slot == &Table_Props_Objects, objectList);
            EXPECT_EQ(d->filter != nullptr, objectList) << view.command;
            if (objectList) {
                ++objects;
                EXPECT_TRUE(d->flags & Table_Desc_Own_Filter);
            }
        }
    }
    EXPECT_GT(objects, 0);
    EXPECT_EQ(Table_Key_Desc(-1), nullptr);
    EXPECT_EQ(Table_Key_Desc(Table_View_Key_Count), nullptr);
    EXPECT_EQ(Table_View_Key_Index(1, 0), -1);
    // Cuts and support lines show in the one line-table object, objects in the component one.
    EXPECT_EQ(Table_Props_Cut, Line_Table_Props);
    EXPECT_EQ(Table_Props_Support_Line, Line_Table_Props);
    EXPECT_EQ(Table_Props_Objects, Component_Table_Props);
    EXPECT_EQ(Table_Props_Area, Result_Table_Props);
    EXPECT_EQ(Table_Slot_Number(&Grid_Props_Vectors), -1);
}

TEST(ViewDescs, ObjectFiltersAreTheClassTestsOfTheirNames) {
    const struct {
        const char* name;
        ObjectClassTest test;
    } cases[] = {{"FEShellPosition", Is_Shell_Position}, {"FEShellBeam", Is_Shell_Beam},
                 {"FEShellLine", Is_Shell_Line},         {"FEShellJoint", Is_Shell_Joint},
                 {"FEShellConstraintNode", Is_Shell_Constraint_Node},
                 {"FEShellNode", Is_Shell_Node}};
    for (const auto& c : cases) EXPECT_EQ(Object_Filter_Of(c.name), c.test) << c.name;
    EXPECT_EQ(Object_Filter_Of("FEShellVertex"), nullptr);
    EXPECT_EQ(Object_Filter_Of(nullptr), nullptr);
    // Every filter the table views name is one of them.
    for (int32_t k = 0; k < Table_View_Key_Count; ++k) {
        if (Table_View_Keys[k].filter) {
            EXPECT_NE(Object_Filter_Of(Table_View_Keys[k].filter), nullptr)
                << Table_View_Keys[k].filter;
        }
    }
}

// Numbers and vectors: the slot of the display kind, the row id as quantity, factor 1, the
// extreme flag; and every row's packed list names each component of the row's quantity list
// with a label and a unit (extreme rows at least the first half: the minima).
TEST(ViewDescs, NumberAndVectorRowsAgreeWithTheQuantityLists) {
    for (int32_t i = 0; i < Grid_Row_Count; ++i) {
        const GridRow& r = Grid_Rows[i];
        const GridQuantityDesc* d = Grid_Row_Desc(i);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->quantity, r.id);
        EXPECT_EQ(d->unitFactor, 1.0f);
        EXPECT_EQ(d->flags, r.flags);
        void* const slot = r.kind == Grid_Node   ? &Grid_Props_Node_Values
                           : r.kind == Grid_Area ? &Grid_Props_Element_Values
                                                 : &Grid_Props_Vectors;
        EXPECT_EQ(d->slot, slot) << std::hex << r.id;

        const QuantityList* list = Shell_Quantity_List(r.id);
        ASSERT_NE(list, nullptr) << "no quantity list for row " << std::hex << r.id;
        const int32_t pairs = (r.strings - 1) / 2;
        const int32_t needed = (r.flags & Grid_Extreme) ? list->count / 2 : list->count;
        if (r.flags & Grid_Extreme) {
            EXPECT_GE(pairs, needed) << std::hex << r.id << " " << r.title;
            EXPECT_LE(pairs, list->count) << std::hex << r.id << " " << r.title;
        } else {
            EXPECT_EQ(pairs, needed) << std::hex << r.id << " " << r.title;
        }
        EXPECT_LE(needed, 8) << std::hex << r.id;
        for (int32_t c = 0; c < needed && c < pairs; ++c)
            EXPECT_STRNE(Packed_List_Item(r.packed, r.strings, 1 + 2 * c), "")
                << std::hex << r.id << " component " << c;
    }
    EXPECT_EQ(Grid_Row_Desc(Grid_Row_Count), nullptr);
}

// A row of six extreme components is shown as three minimum/maximum pairs: every extreme row's
// list holds as many maxima as minima.
TEST(ViewDescs, ExtremeRowListsHoldMinimaThenAsManyMaxima) {
    int rows = 0;
    for (int32_t i = 0; i < Grid_Row_Count; ++i) {
        const GridRow& r = Grid_Rows[i];
        if (!(r.flags & Grid_Extreme)) continue;
        const QuantityList* list = Shell_Quantity_List(r.id);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count % 2, 0) << std::hex << r.id;
        EXPECT_GE(list->count, 2) << std::hex << r.id;
        if (r.id == 0x2) {
            EXPECT_EQ(list->count, 6);  // extr. Knotenlagerkräfte: APr, APs, APt
            ++rows;
        }
    }
    EXPECT_EQ(rows, 1);
}

TEST(ViewDescs, DeformationsScaleByOneThousandthWithTheirCompanion) {
    ASSERT_EQ(Deformation_Row_Count, 10);
    std::set<int32_t> ids;
    for (int32_t i = 0; i < Deformation_Row_Count; ++i) {
        const DeformationQuantityDesc* d = Deformation_Row_Desc(i);
        ASSERT_NE(d, nullptr);
        ids.insert(d->quantity);
        EXPECT_EQ(d->slot, &Deformation_Props_Current);
        EXPECT_FLOAT_EQ(d->factor, 0.001f);
        void* companion = d->quantity == 65586   ? &Grid_Props_Node_Values
                          : d->quantity == 65589 ? &Grid_Props_Vectors
                                                 : &Deformation_Props_Current;
        EXPECT_EQ(d->companion, companion) << d->quantity;
    }
    EXPECT_EQ(ids, (std::set<int32_t>{65586, 65587, 65589, 65590}));
    EXPECT_EQ(Deformation_Row_Desc(10), nullptr);
}

// A limit-line row on a simple curve draws its own quantity number with the curve's format,
// style and bounds; the display flags pass unchanged.
TEST(ViewDescs, LimitLineRowsOnSimpleCurvesDrawTheirOwnNumber) {
    int made = 0, composite = 0;
    for (int32_t i = 0; i < Limit_Line_Row_Count; ++i) {
        const LimitLineRow& r = Limit_Line_Rows[i];
        const CurveKey* key = Find_Curve_Key(r.curveKey);
        ASSERT_NE(key, nullptr) << r.curveKey;
        const LimitLineQuantityDesc* d = Limit_Line_Desc(i);
        if (Curve_Is_Composite(key)) {
            ++composite;
            continue;
        }
        if (key->flagCount != 1) {
            EXPECT_EQ(d, nullptr) << r.curveKey;
            continue;
        }
        ASSERT_NE(d, nullptr) << r.quantity;
        ++made;
        EXPECT_EQ(d->slot, &Limit_Line_Props_Current);
        EXPECT_EQ(d->word, r.display);
        const CurveDesc* c = d->value;
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->quantity, r.quantity);
        EXPECT_STREQ(c->curveKey, r.curveKey);
        EXPECT_EQ(c->flags & Curve_Style_Base, Curve_Style_Base);
        EXPECT_EQ(c->flags & Curve_Style_Composite, 0u);
        EXPECT_EQ(c->components, nullptr);
        EXPECT_FLOAT_EQ(c->upper, 0.01f);
        const bool fatigue = std::strncmp(r.curveKey, "XY_BEAM_FRM_ERMUED_", 19) == 0;
        EXPECT_FLOAT_EQ(c->lower, fatigue ? 0.01f : -0.01f) << r.curveKey;
    }
    EXPECT_GT(made, 200);
    EXPECT_GT(composite, 0);
    EXPECT_EQ(Limit_Line_Desc(-1), nullptr);
}

// The number of a curve key at place i of its list; -1 when the key has no such place.
int32_t Number_At(const CurveKey* c, int32_t i) {
    return c && i >= 0 && i < c->numberCount ? Curve_Numbers[c->firstNumber + i] : -1;
}

bool Key_Holds(const char* key, int32_t quantity) {
    const CurveKey* c = Find_Curve_Key(key);
    for (int32_t i = 0; c && i < c->numberCount; ++i)
        if (Number_At(c, i) == quantity) return true;
    return false;
}

// Every limit-line row on a composite curve shows two simple curves: a composite record
// (quantity -1, style bit 30, two components) whose components are the quantity numbers of its
// minimum and maximum curves, each curve with its own key's format and style.
TEST(ViewDescs, CompositeLimitLineRowsShowTheirMinimumAndMaximumCurves) {
    int composite = 0;
    for (int32_t i = 0; i < Limit_Line_Row_Count; ++i) {
        const LimitLineRow& r = Limit_Line_Rows[i];
        const CurveKey* key = Find_Curve_Key(r.curveKey);
        if (!Curve_Is_Composite(key)) continue;
        ++composite;
        const LimitLineQuantityDesc* d = Limit_Line_Desc(i);
        ASSERT_NE(d, nullptr) << r.quantity << " " << r.curveKey;
        EXPECT_EQ(d->slot, &Limit_Line_Props_Current);
        EXPECT_EQ(d->word, r.display);
        const CurveDesc* c = d->value;
        EXPECT_EQ(c->quantity, -1);
        EXPECT_STREQ(c->curveKey, r.curveKey);
        EXPECT_EQ(c->flags, key->flags[0]);
        EXPECT_NE(c->flags & Curve_Style_Composite, 0u);
        ASSERT_EQ(c->componentCount, 2);
        ASSERT_NE(c->components, nullptr);
        const int32_t mn = *c->components[0], mx = *c->components[1];
        EXPECT_EQ(c->reference, mn);
        // the row's own number is one of the two; the other sits at the same place of its list
        EXPECT_TRUE(mn == r.quantity || mx == r.quantity) << r.quantity;
        if (key->minimum) {
            EXPECT_TRUE(Key_Holds(key->minimum, mn)) << r.quantity << " " << key->minimum;
            EXPECT_TRUE(Key_Holds(key->maximum, mx)) << r.quantity << " " << key->maximum;
        } else {
            EXPECT_EQ(mn, r.quantity);
            EXPECT_EQ(mx, r.quantity + 1);
        }
    }
    EXPECT_EQ(composite, 82);
}

// Hand-read pairs from the curve lists: the extreme rows of the members (minimum shares the
// plain value's number), the named pairs of shear stresses and resistances, and the unnamed
// top/bottom pairs of reinforcement and stress ranges.
TEST(ViewDescs, CompositeLimitLinePairsAsTheCurveListsGiveThem) {
    struct Case {
        int32_t quantity;
        const char* key;
        int32_t minimum, maximum;
        const char *minKey, *maxKey;
    };
    const Case cases[] = {
        {562, "XY_BEAM_FRM_XUX", 550, 562, "XY_BEAM_FRM_MIN", "XY_BEAM_FRM_MAX"},
        {573, "XY_BEAM_FRM_XMZ", 561, 573, "XY_BEAM_FRM_MIN", "XY_BEAM_FRM_MAX"},
        {703, "XY_BEAM_FRM_XSIGS1", 698, 703, "XY_BEAM_FRM_MIN", "XY_BEAM_FRM_MAX"},
        {700, "XY_BEAM_FRM_XSIGS3", 700, 705, "XY_BEAM_FRM_MIN", "XY_BEAM_FRM_MAX"},
        {707, "XY_BEAM_FRM_XSIGC", 707, 712, "XY_BEAM_FRM_MIN", "XY_BEAM_FRM_MAX"},
        {663, "XY_BEAM_FRM_TT", 663, 664, "XY_BEAM_FRM_TAUB", "XY_BEAM_FRM_TAUB0"},
        {663, "XY_BEAM_FRM_VRD", 663, 662, "XY_BEAM_FRM_VED", "XY_BEAM_FRM_VRDCT"},
        {745, "XY_BEAM_FRM_NULL", 745, 746, "XY_BEAM_FRM_ASO", "XY_BEAM_FRM_ASU"},
        {775, "XY_BEAM_FRM_NULL", 775, 776, "XY_BEAM_FRM_ZULDSRO", "XY_BEAM_FRM_ZULDSRU"},
        {797, "XY_BEAM_FRM_NULL", 797, 798, "XY_BEAM_FRM_DSIGSO", "XY_BEAM_FRM_DSIGSU"},
    };
    for (const Case& k : cases) {
        int found = 0;
        for (int32_t i = 0; i < Limit_Line_Row_Count; ++i) {
            const LimitLineRow& r = Limit_Line_Rows[i];
            if (r.quantity != k.quantity || std::strcmp(r.curveKey, k.key) != 0) continue;
            ++found;
            const CurveDesc* c = Limit_Line_Desc(i)->value;
            ASSERT_EQ(c->componentCount, 2);
            EXPECT_EQ(*c->components[0], k.minimum) << k.quantity << " " << k.key;
            EXPECT_EQ(*c->components[1], k.maximum) << k.quantity << " " << k.key;
            // each component is the quantity field of a simple curve of the named key
            const CurveDesc* lo = reinterpret_cast<const CurveDesc*>(c->components[0]);
            const CurveDesc* hi = reinterpret_cast<const CurveDesc*>(c->components[1]);
            EXPECT_STREQ(lo->curveKey, k.minKey);
            EXPECT_STREQ(hi->curveKey, k.maxKey);
            EXPECT_EQ(lo->flags, Find_Curve_Key(k.minKey)->flags[0]);
            EXPECT_EQ(hi->flags & Curve_Style_Composite, 0u);
        }
        EXPECT_GE(found, 1) << k.quantity << " " << k.key;
    }
}

} // namespace
