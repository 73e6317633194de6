// Number, vector, deformation and table-column rows.
#include "talmurix/registry/tlx_valuerows.h"

#include <gtest/gtest.h>

#include "talmurix/registry/tests/registry_source.h"

#include <cstring>
#include <regex>
#include <set>
#include <string>
#include <tuple>

#include "talmurix/registry/tlx_linerows.h"

namespace {

TEST(ValueRows, EachRowOnceAndInItsRange) {
    const std::string text = Registry_Source_Text("tlx_valuerows.h");
    ASSERT_FALSE(text.empty());
    const std::regex row(R"(\n    \{(0x[0-9A-F]+|\d+), )");
    const int parsed = Count_Matches(text.begin(), text.end(), row);
    EXPECT_EQ(parsed, Grid_Row_Count + Deformation_Row_Count + Column_Row_Count);
    EXPECT_EQ(Deformation_Row_Count, 10);

    std::set<std::tuple<int32_t, int32_t, std::string, int32_t>> seen;
    for (int32_t i = 0; i < Grid_Row_Count; ++i) {
        const GridRow& r = Grid_Rows[i];
        EXPECT_TRUE(seen.emplace(r.id, r.kind, std::string(r.title) + "|" + r.packed, r.models)
                        .second)
            << std::hex << r.id;
        switch (r.kind) {
        case Grid_Node:
            EXPECT_TRUE((r.id >= 0 && r.id <= 17) || (r.id >= 0x12029 && r.id <= 0x1204F))
                << std::hex << r.id;
            break;
        case Grid_Area:
            EXPECT_TRUE(r.id >= 0x12000 && r.id <= 0x120D0) << std::hex << r.id;
            break;
        default:
            EXPECT_TRUE((r.id >= 0x11000 && r.id <= 0x11048) ||
                        (r.id >= 0x12000 && r.id <= 0x120D0))
                << std::hex << r.id;
        }
        // A label, then a name and a unit per component.
        EXPECT_EQ(r.strings % 2, 1) << std::hex << r.id;
        const int32_t components = (r.strings - 1) / 2;
        EXPECT_GE(components, 1) << std::hex << r.id;
        if (!(r.flags & Grid_Extreme)) {
            EXPECT_LE(components, 8) << std::hex << r.id;
        } else {
            EXPECT_EQ(std::strncmp(r.packed, "ext ", 4), 0) << std::hex << r.id;
        }
    }
    for (int32_t i = 0; i < Column_Row_Count; ++i) {
        const ColumnRow& r = Column_Rows[i];
        EXPECT_TRUE(r.quantity >= 1021 && r.quantity <= 1097) << r.quantity;
        EXPECT_EQ(r.strings % 2, 0) << r.quantity;
    }
}

TEST(ValueRows, PackedListsOfSingleRows) {
    auto grid = [](int32_t id, const char* title) -> const GridRow* {
        for (int32_t i = 0; i < Grid_Row_Count; ++i)
            if (Grid_Rows[i].id == id && !std::strcmp(Grid_Rows[i].title, title))
                return &Grid_Rows[i];
        return nullptr;
    };
    const GridRow* u = grid(0x12000, "Verschiebungen");
    ASSERT_NE(u, nullptr);
    const char* want[] = {"ux,uy,uz", "ux", "mm", "uy", "mm", "uz", "mm"};
    ASSERT_EQ(u->strings, 7);
    for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(Item(u->packed, u->strings, i), want[i]) << i;
    EXPECT_EQ(u->flags, 0u);

    const GridRow* b = grid(0x12006, "Bodenpressung");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Item(b->packed, b->strings, 0), "\xE5" "bz");
    EXPECT_EQ(Item(b->packed, b->strings, 2), "kN/m2");

    const GridRow* x = grid(2, "extr. Knotenlagerkr\x84" "fte");  // extr. Knotenlagerkräfte
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->flags, unsigned(Grid_Extreme));
    EXPECT_EQ(x->strings, 13);
    EXPECT_EQ(Item(x->packed, x->strings, 7), "max APr");

    for (int32_t i = 0; i < Column_Row_Count; ++i)
        if (Column_Rows[i].quantity == 1028) {
            const ColumnRow& c = Column_Rows[i];
            ASSERT_EQ(c.strings, 4);
            EXPECT_EQ(Item(c.packed, 4, 0), "aso1");
            EXPECT_EQ(Item(c.packed, 4, 1), "cm2/m");
            EXPECT_EQ(Item(c.packed, 4, 2), "aso2");
            EXPECT_EQ(Item(c.packed, 4, 3), "cm2/m");
        }
}

TEST(ValueRows, DeformationRows) {
    int wall = 0, plate = 0;
    for (int32_t i = 0; i < Deformation_Row_Count; ++i) {
        const DeformationRow& r = Deformation_Rows[i];
        ASSERT_EQ(r.strings, 5);
        EXPECT_EQ(Item(r.packed, 5, 1), "mm");
        // The companion display goes with the quantity id.
        const int32_t companion = r.id == 0x10032   ? Companion_Node_Values
                                  : r.id == 0x10035 ? Companion_Vectors
                                                    : Companion_Deformation;
        EXPECT_EQ(r.companion, companion) << std::hex << r.id;
        if (r.models == 4 && (r.id == 0x10033 || r.id == 0x10036)) {
            ++wall;
            EXPECT_EQ(Item(r.packed, 5, 2), "ux");
            EXPECT_EQ(Item(r.packed, 5, 3), "");
            EXPECT_EQ(Item(r.packed, 5, 4), "uy");
        }
        if (r.models == 2) {
            ++plate;
            EXPECT_EQ(Item(r.packed, 5, 2), "");
            EXPECT_EQ(Item(r.packed, 5, 3), "");
            EXPECT_EQ(Item(r.packed, 5, 4), "uZ");
        }
    }
    EXPECT_EQ(wall, 2);
    EXPECT_EQ(plate, 2);
}

}  // namespace
