#include "talmurix/present/tlx_vgridsheet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "talmurix/app/tlx_namedsets.h"
#include "talmurix/present/tlx_record.h"
#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "talmurix/app/tests/tlx_sheet_script.h"
#include "vemowin/core.h"

namespace {

struct Group : GeoGroup {
    ~Group() override { deleteMembers(); }
};

const int32_t Comps[2] = {0, 1};
const ValueSet Set2 = {2, Comps};
const ValueSet* Sets(int32_t q) {
    return q == 41 ? &Set2 : nullptr;
}

// A 100 m x 100 m structure with two components.
struct Model {
    Group group;
    GridQuantityDesc desc{nullptr, 41, 1, 0};
    One_Row_List list{"v\0a\0A\0b\0B", 3, &desc};
    Model() {
        Set_Value_Set_Provider(Sets);
        auto* s = new Structure(Box_Of(0, 0, 0, 100, 100, 0));
        s->ranges[0] = {-1, 2, 0};
        s->ranges[1] = {0.5f, 3, 0};
        group.addMember(s);
    }
};

class VertexGridSheet : public SheetTest {
  protected:
    Model m;
    void SetUp() override {
        SheetTest::SetUp();
        Place(204, 165);
    }
    std::string Ok() { return Click(378, 310); }
    std::string Cancel() { return Click(24, 310); }
};

TEST_F(VertexGridSheet, DigitsSpacingsAndTheCancelRecord) {
    VertexGridProps n("", 0xB8, 1, 3); // number properties, fixed spacing, grid points
    n.update(&m.group, &m.list);
    const float sx = n.gridStep[0], sy = n.gridStep[1];
    // 2.9 digits store 2; 0 in both spacings is refused twice and both spacings stay.
    Script(Field(130, 275, "2.9") + Field(110, 152, "0") + Field(110, 175, "0") + Ok());
    EXPECT_TRUE(Edit_Vertex_Grid_Props(&n));
    EXPECT_EQ(n.digits, 2);
    EXPECT_EQ(Count_Of(Log(), "Der Differenzwert mu"), 2);
    EXPECT_EQ(n.gridStep[0], sx);
    EXPECT_EQ(n.gridStep[1], sy);
    // Cancel after edits: the record and the stamp of the opening.
    unsigned char before[Grid_Record_Size], after[Grid_Record_Size];
    n.recalc();
    n.toRecord(before);
    const uint32_t stamp = n.changeStamp;
    Script(Field(130, 275, "5") + Field(110, 219, "7.5") + Click(21, 113) + Cancel());
    EXPECT_FALSE(Edit_Vertex_Grid_Props(&n));
    n.toRecord(after);
    EXPECT_EQ(std::memcmp(before, after, sizeof before), 0);
    EXPECT_EQ(n.changeStamp, stamp);
}

// The digits field's arrows (right of its box at 130, 275: up above, down below) step it by one
// and hold it within 0 .. 9.
TEST_F(VertexGridSheet, TheDigitsArrowsStepWithinZeroToNine) {
    const std::string up = Click(161, 279), down = Click(161, 289);
    const struct {
        int32_t digits;
        std::string steps;
        int32_t stepped;
    } cases[] = {
        {8, up + up + up, 9},   // held at the top
        {1, down + down, 0},    // held at the bottom
        {4, up + down + up, 5},
        {0, up, 1},
    };
    for (const auto& c : cases) {
        VertexGridProps n("", 0xB8, 1, 3);
        n.update(&m.group, &m.list);
        n.digits = c.digits;
        Script(c.steps + Ok());
        EXPECT_TRUE(Edit_Vertex_Grid_Props(&n)) << c.digits;
        EXPECT_EQ(n.digits, c.stepped) << c.digits;
    }
}

TEST_F(VertexGridSheet, CursorOnCancelAndSecondOpeningWhereLeft) {
    VertexGridProps n("", 0xB0, 0, 3);
    n.update(&m.group, &m.list);
    Script("");
    EXPECT_FALSE(Edit_Vertex_Grid_Props(&n));
    EXPECT_NEAR(M_XPOS, x + 26, 3);
    EXPECT_NEAR(M_YPOS, y + 311, 3);
    // Moved by the user while open: the next opening stands where it was left.
    static bool moved;
    moved = false;
    // The move comes on the sheet's first pass of its event wait, before the click.
    Define_Call_Allways_Function([] {
        if (!moved) plat::Sheet_Move(30, 20);
        moved = true;
    });
    Activate_Call_Allways_Function(1);
    Script(Script_Click(x + 30 + 378, y + 20 + 310));
    EXPECT_TRUE(Edit_Vertex_Grid_Props(&n));
    Define_Call_Allways_Function(nullptr);
    EXPECT_TRUE(moved);
    Script("");
    EXPECT_FALSE(Edit_Vertex_Grid_Props(&n));
    EXPECT_NEAR(M_XPOS, x + 30 + 26, 3);
    EXPECT_NEAR(M_YPOS, y + 20 + 311, 3);
    // Back to the centre for the other tests.
    Define_Call_Allways_Function([] {
        if (moved) plat::Sheet_Move(-30, -20);
        moved = false;
    });
    Script(Script_Click(x + 378, y + 310));
    EXPECT_TRUE(Edit_Vertex_Grid_Props(&n));
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
}

TEST_F(VertexGridSheet, KindsAndNodesGreyTheGrid) {
    struct Case {
        uint32_t flags;
        int32_t mode;
    } cases[] = {{0x40B8, 4}, {0xB8, 0}}; // support numbers (a kind); numbers at the nodes
    for (const Case& c : cases) {
        VertexGridProps n("", c.flags, c.mode, 3);
        n.update(&m.group, &m.list);
        const float sx = n.gridStep[0];
        // The list (for a kind), the grid toggle and the spacing field do not react.
        Script((c.flags & 0x4000 ? Row(110, 40, 1) : "") + Click(21, 113) + Field(110, 152, "3") +
               Ok());
        EXPECT_TRUE(Edit_Vertex_Grid_Props(&n));
        EXPECT_EQ(n.mode, c.flags & 0x4000 ? 4 : 0) << c.flags;
        EXPECT_NE(n.flags & Grid_Fixed_Spacing, 0u);
        EXPECT_EQ(n.gridStep[0], sx);
    }
    // An ordinary number display: the list takes "in den Rasterpunkten" and the grid is
    // edited.
    VertexGridProps n("", 0xB8, 0, 3);
    n.update(&m.group, &m.list);
    Script(Row(110, 40, 1) + Field(110, 152, "3") + Ok());
    EXPECT_TRUE(Edit_Vertex_Grid_Props(&n));
    EXPECT_EQ(n.mode, 1);
    EXPECT_EQ(n.gridStep[0], 3);
}

TEST_F(VertexGridSheet, VectorsClearTheRoundingAndTooFineSpacingIsRefused) {
    VertexGridProps v("", 0x230, 1, 2);
    v.update(&m.group, &m.list);
    // Rounded spacing: the number step of 0.05 * diagonal.
    const double d = 0.05 * std::sqrt(2.0) * 100 * (1 + 2e-6);
    EXPECT_NEAR(v.gridStep[0], 5, 1e-6);
    Script(Row(240, 116, 1) + Ok());
    EXPECT_TRUE(Edit_Vertex_Grid_Props(&v));
    EXPECT_EQ(v.flags & Grid_Round_Spacing, 0u);
    EXPECT_NEAR(v.gridStep[0], 0.35 * d, 1e-3);
    // 1 mm over 100 m asks for 10^10 cells: refused with the message, the spacing kept.
    const float sx = v.gridStep[0];
    Script(Click(21, 113) + Field(110, 152, "0.001") + Ok());
    EXPECT_TRUE(Edit_Vertex_Grid_Props(&v));
    EXPECT_NE(Log().find("Der Gitterabstand ist zu fein."), std::string::npos);
    EXPECT_EQ(v.gridStep[0], sx);
}

TEST_F(VertexGridSheet, NamedSetsStoreAndLoad) {
    VertexGridProps n("", 0xB0, 0, 3);
    n.update(&m.group, &m.list);
    Script(Field(130, 275, "4") + Click(118, 310) + Script_Copy_Dialog("Decke", 1) + Ok());
    EXPECT_TRUE(Edit_Vertex_Grid_Props(&n));
    EXPECT_STREQ(n.name, "Decke");
    // Another digit count, then the set loaded: the sheet is built again with 4, and a cancel
    // after the load goes back to the opening record.
    n.digits = 1;
    Script(Click(118, 310) + Script_Copy_Dialog("Decke", 2) + Ok());
    EXPECT_TRUE(Edit_Vertex_Grid_Props(&n));
    EXPECT_EQ(n.digits, 4);
    n.digits = 1;
    Script(Click(118, 310) + Script_Copy_Dialog("Decke", 2) + Cancel());
    EXPECT_FALSE(Edit_Vertex_Grid_Props(&n));
    EXPECT_EQ(n.digits, 1);
    // A vector record is refused by number properties of another kind.
    VertexGridProps support("", 0x40B0, 4, 3);
    EXPECT_FALSE(Load_Vertex_Grid_Props(Open_Dram_Key_File(), "Decke", &support));
    EXPECT_NE(Log().find("der Zahleneigenschaften"), std::string::npos);
}

} // namespace
