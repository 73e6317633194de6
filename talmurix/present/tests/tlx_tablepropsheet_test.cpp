#include "talmurix/present/tlx_tablepropsheet.h"

#include <gtest/gtest.h>

#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/app/tlx_namedsets.h"
#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "talmurix/app/tests/tlx_sheet_script.h"

namespace {

struct Group : GeoGroup {
    ~Group() override { deleteMembers(); }
};

ViewSelectionList Quantities{};

class TableSheetTest : public SheetTest {
  protected:
    Group group;
    void SetUp() override {
        SheetTest::SetUp();
        group.addMember(new Probe(1, Box_Of(0, 0, 0, 20, 10, 0)));
        Place(204, 168);
    }
};

TEST_F(TableSheetTest, ComponentTableOpensLockedInTheLimitLayout) {
    TableProps t("", 0x41, 3, 0);
    t.update(&group, &Quantities, nullptr);
    const float percent = t.limitPercent;
    const uint32_t flags = t.flags;
    // The list, the region toggle and the limit field do not react.
    Script(Row(120, 40, 0) + Click(21, 138) + Field(130, 249, "55") + Click(378, 318));
    EXPECT_TRUE(Edit_Table_Props(&t));
    EXPECT_EQ(t.mode, 3);
    EXPECT_EQ(t.flags & Table_Fixed_Region, flags & Table_Fixed_Region);
    EXPECT_EQ(t.limitPercent, percent);
    // The cursor starts on the cancel button.
    Script("");
    EXPECT_FALSE(Edit_Table_Props(&t));
    EXPECT_NEAR(M_XPOS, x + 26, 3);
    EXPECT_NEAR(M_YPOS, y + 319, 3);
}

TEST_F(TableSheetTest, GridLayoutSpacingAndOrigin) {
    TableProps t("", 0x1, 0, 0);
    t.update(&group, &Quantities, nullptr);
    // Mode 0 shows the limits: a limit is taken there.
    Script(Field(130, 249, "42") + Click(378, 318));
    EXPECT_TRUE(Edit_Table_Props(&t));
    EXPECT_EQ(t.limitPercent, 42);
    // "in den Rasterpunkten" shows the grid layout at once: its toggle answers there.
    Script(Row(120, 40, 1) + Click(21, 225) + Click(378, 318));
    EXPECT_TRUE(Edit_Table_Props(&t));
    EXPECT_EQ(t.mode, 1);
    ASSERT_NE(t.flags & Table_Fixed_Spacing, 0u);
    const float sx = t.gridStep[0], sy = t.gridStep[1];
    // 0 as x spacing: the message, the spacing and the flags as they were.
    const uint32_t flags = t.flags;
    Script(Field(130, 258, "0") + Click(378, 318));
    EXPECT_TRUE(Edit_Table_Props(&t));
    EXPECT_NE(Log().find("Der Differenzwert mu"), std::string::npos);
    EXPECT_EQ(t.gridStep[0], sx);
    EXPECT_EQ(t.flags, flags);
    // Only an origin changed: the spacing stays the automatic one.
    Script(Field(130, 281, "1.5") + Click(378, 318));
    EXPECT_TRUE(Edit_Table_Props(&t));
    EXPECT_EQ(t.gridOrigin[0], 1.5f);
    EXPECT_EQ(t.gridStep[0], sx);
    EXPECT_EQ(t.gridStep[1], sy);
    // A spacing of 1 mm over the 20 m x 10 m region is within the value grid; 1e-5 is not.
    Script(Field(130, 258, "0.00001") + Click(378, 318));
    EXPECT_TRUE(Edit_Table_Props(&t));
    EXPECT_NE(Log().find("Der Gitterabstand ist zu fein."), std::string::npos);
    EXPECT_EQ(t.gridStep[0], sx);
}

TEST_F(TableSheetTest, CancelRestoresTheRegionAndItsBit) {
    TableProps t("", 0x1, 0, 0);
    t.update(&group, &Quantities, nullptr);
    const Box2 region = t.region;
    // Region toggle off, then a new minimum: the region is fixed while the sheet is open.
    Script(Click(21, 138) + Field(110, 168, "-50") + Click(24, 318));
    EXPECT_FALSE(Edit_Table_Props(&t));
    EXPECT_EQ(t.flags & Table_Fixed_Region, 0u);
    EXPECT_EQ(t.region.xmin, region.xmin);
    EXPECT_EQ(t.region.xmax, region.xmax);
    // The same with OK keeps the fixed region.
    Script(Click(21, 138) + Field(110, 168, "-50") + Click(378, 318));
    EXPECT_TRUE(Edit_Table_Props(&t));
    EXPECT_NE(t.flags & Table_Fixed_Region, 0u);
    EXPECT_EQ(t.region.xmin, -50);
}

TEST_F(TableSheetTest, LineTableChoiceTwoAndKeptOptionBits) {
    Place(199, 152);
    TableProps t("", 0x8 | 0x1, 0, 0);
    t.update(&group, &Quantities, nullptr);
    t.options = 0x70000 | 0x200 | 0x4; // format bits 16 to 18, "interpoliert", "Zwischenwerte"
    const float dev = t.gridOrigin[1];
    // "Abstand" answers, the deviation does not.
    Script(Field(110, 159, "2.5") + Field(296, 159, "9") + Click(368, 283));
    EXPECT_TRUE(Edit_Table_Props(&t));
    EXPECT_EQ(t.gridStep[0], 2.5f);
    EXPECT_EQ(t.gridOrigin[1], dev);
    EXPECT_EQ(t.options, 0x70204u);
    // "optimiert" chosen and "Randwerte" on: bits 8 to 11 and 0 change, the rest stays.
    Script(Row(200, 104, 1) + Click(21, 65) + Field(296, 159, "9") + Click(368, 283));
    EXPECT_TRUE(Edit_Table_Props(&t));
    EXPECT_EQ(t.options, 0x70105u);
    EXPECT_EQ(t.gridOrigin[1], 9);
    // Cancel: the record of the opening.
    Script(Click(21, 65) + Field(110, 239, "77") + Click(24, 283));
    EXPECT_FALSE(Edit_Table_Props(&t));
    EXPECT_EQ(t.options & 0x7, 0x5u);
    EXPECT_NE(t.limitPercent, 77);
}

// The interpolation's spacing (0.5 .. 100) and origin (0 .. 100) step by a tenth on their arrows
// (right of the boxes at 110, 159 and 110, 182); a typed value outside is brought inside first.
TEST_F(TableSheetTest, TheInterpolationArrowsStepWithinTheirRanges) {
    Place(199, 152);
    const std::string step_up = Click(181, 163), step_down = Click(181, 173);
    const std::string origin_up = Click(181, 186), origin_down = Click(181, 196);
    const struct {
        bool spacing;  // else the origin
        const char* typed;
        std::string arrows;
        float value;
    } cases[] = {
        {true, "99.95", step_up + step_up, 100.0f},   // held at the top
        {true, "0.6", step_down + step_down, 0.5f},   // held at the bottom
        {true, "200", step_down, 99.9f},              // 100 first, then one down
        {true, "2", step_up + step_down + step_up, 2.1f},
        {false, "0.05", origin_down, 0.0f},
        {false, "99.9", origin_up + origin_up, 100.0f},
        {false, "-3", origin_up, 0.1f},               // 0 first, then one up
    };
    for (const auto& c : cases) {
        TableProps t("", 0x8 | 0x1, 0, 0);
        t.update(&group, &Quantities, nullptr);
        t.options = 0x204;  // "Zwischenwerte", interpolated
        // The arrows after the typed entry: a key still waiting would open the editor instead.
        Script(Field(110, c.spacing ? 159 : 182, c.typed) + c.arrows + Click(368, 283));
        EXPECT_TRUE(Edit_Table_Props(&t)) << c.typed;
        EXPECT_NEAR(c.spacing ? t.gridStep[0] : t.gridOrigin[0], c.value, 1e-5) << c.typed;
    }
}

TEST_F(TableSheetTest, NamedSetsThroughTheDialog) {
    TableProps t("", 0x1, 0, 0);
    t.update(&group, &Quantities, nullptr);
    Script(Field(130, 249, "33") + Click(118, 318) + Script_Copy_Dialog("Decke", 1) +
           Click(378, 318));
    EXPECT_TRUE(Edit_Table_Props(&t));
    EXPECT_STREQ(t.name, "Decke");
    t.limitPercent = 1;
    Script(Click(118, 318) + Script_Copy_Dialog("Decke", 2) + Click(378, 318));
    EXPECT_TRUE(Edit_Table_Props(&t));
    EXPECT_EQ(t.limitPercent, 33);
    // A name without a set: the read message, the sheet stays.
    Script(Click(118, 318) + Script_Copy_Dialog("Wand", 2) + Click(378, 318));
    EXPECT_TRUE(Edit_Table_Props(&t));
    EXPECT_NE(Log().find("beim Lesen"), std::string::npos);
}

} // namespace
