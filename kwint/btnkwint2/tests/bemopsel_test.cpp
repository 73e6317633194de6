// The selective transfer "Auswahl": the start ticks with the completion of empty groups, the
// mask of the ticks, and the sheet run by event scripts.
#include "kwint/btnkwint2/bemopsel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kwint/btnkwint2/bemopsheet.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/btnkwint2/stbemop.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemowin/core.h"

namespace {

const BemeOps_Group_Setting Plate{true, 104, 23, 2}, Wall{true, 103, 23, 2},
    Shell{true, 121, 23, 2}, Member{false, 104, 23, 2};

uint32_t Confirmed(uint32_t mask, const BemeOps_Group_Setting& s) {
    return BemeOps_Group_Mask(BemeOps_Group_Start(mask, s), s);
}

TEST(BemeOpsGroups, MaskZeroOpensWithEveryGroup) {
    const BemeOps_Group_Ticks surface = BemeOps_Group_Start(0, Plate);
    const BemeOps_Group_Ticks member = BemeOps_Group_Start(0, Member);
    for (int b = 0; b < 27; ++b) {
        EXPECT_EQ(surface.tick[b], (0x4FFFFFEu >> b) & 1) << b;
        EXPECT_EQ(member.tick[b], (0x3FFFFFEu >> b) & 1) << b;
    }
    // Unchanged confirmation: bit 0 added; the surface's box-less bits 24 and 25 stay unset.
    EXPECT_EQ(Confirmed(0, Plate), 0x4FFFFFFu);
    EXPECT_EQ(Confirmed(0, Member), 0x3FFFFFFu);
}

TEST(BemeOpsGroups, EmptyGroupsAreCompleted) {
    struct Case {
        const BemeOps_Group_Setting* setting;
        uint32_t stored, confirmed;
    };
    const Case cases[] = {
        {&Plate, 0x3, 0x1F},                // "Allgemeines" alone
        {&Plate, 0x21, 0x3E1},              // "DIN 1045" alone
        {&Plate, 0x401, 0x40FC01},          // "DIN 1045-1": five members and water-tightness
        {&Wall, 0x401, 0xFC01},             // a wall never ticks "Dichtigkeitsnachweis"
        {&Shell, 0x401, 0x40FC01},          // a shell sets its bit without showing it
        {&Member, 0x401, 0x140FC01},        // the member sheet sets 22 and 24
        {&Plate, 0x10001, 0xBF0001},        // "EC 2": 17 .. 21 and 23
        {&Member, 0x10001, 0x2BF0001},      // member: 23 and 25
        {&Plate, 0x4010001, 0x4BF0001},     // "Durchbiegung Z2" alone does not fill the group
        {&Plate, 0x1000401, 0x1000401},     // a set box-less 24 counts as a member
        {&Plate, 0x803, 0x1F},              // the unticked header of DIN 1045-1 drops bit 11
    };
    for (const Case& c : cases) {
        const uint32_t got = Confirmed(c.stored, *c.setting);
        EXPECT_EQ(got, c.confirmed) << std::hex << c.stored << " got " << got;
    }
}

TEST(BemeOpsGroups, UntickedHeaderDropsItsGroup) {
    BemeOps_Group_Ticks t = BemeOps_Group_Start(0, Plate);
    t.tick[5] = 0; // "DIN 1045" off, its members still ticked
    t.tick[10] = 0;
    t.tick[16] = 0;
    EXPECT_EQ(BemeOps_Group_Mask(t, Plate), 0x1Fu);
    // The header of DIN 1045-1 with every member off gives bit 10 alone.
    t = BemeOps_Group_Start(0, Plate);
    t.tick[1] = t.tick[5] = t.tick[16] = 0;
    for (int b : {11, 12, 13, 14, 15, 22}) t.tick[b] = 0;
    EXPECT_EQ(BemeOps_Group_Mask(t, Plate), 0x401u);
    // Without the page "Eurocode 2" its group is not given.
    const BemeOps_Group_Setting older{true, 104, 7, 1};
    EXPECT_EQ(BemeOps_Group_Mask(BemeOps_Group_Start(0, older), older) & 0x6BF0000u, 0u);
}

class GroupSheet : public SheetTest {
  protected:
    void SetUp() override {
        SheetTest::SetUp();
        setenv("VEMO_APPNR", "104", 1);
        plat::Reset_Current_Object();
        Set_Position_BemeOps_Pages(23);
        Set_Position_BemeOps_Level(2);
        Set_Beam_BemeOps_Pages(23);
        Set_Beam_BemeOps_Level(2);
    }
    void TearDown() override {
        Set_Beam_BemeOps_Level(0);
        setenv("VEMO_APPNR", "104", 1);
        plat::Reset_Current_Object();
        SheetTest::TearDown();
    }
};

TEST_F(GroupSheet, HeadersClickedOffDropTheirGroups) {
    Script("sheet Auswahl\nclick \"DIN 1045\"\nclick \"DIN 1045-1\"\nclick \"EC 2\"\nclick \"OK\"\n");
    int32_t mask = 0;
    EXPECT_EQ(Select_Faltwerk_BemeOps_Groups(&mask), 1);
    EXPECT_EQ(mask, 0x1F);
}

TEST_F(GroupSheet, CancelKeepsTheMask) {
    Script("sheet Auswahl\nclick \"DIN 1045\"\nclick \"Abbrechen\"\n");
    int32_t mask = 0;
    EXPECT_EQ(Select_Faltwerk_BemeOps_Groups(&mask), 0);
    EXPECT_EQ(mask, 0);
    int member = 0x3;
    Script("sheet Auswahl\nclick \"Abbrechen\"\n");
    EXPECT_EQ(Select_Stab_BemeOps_Groups(&member), 0);
    EXPECT_EQ(member, 0x3);
}

TEST_F(GroupSheet, BridgeHeaderReadsDinFb102) {
    setenv("VEMO_APPNR", "114", 1);
    plat::Reset_Current_Object();
    Script("sheet Auswahl\nclick \"DIN-Fb 102\"\nclick \"OK\"\n");
    int member = 0;
    EXPECT_EQ(Select_Stab_BemeOps_Groups(&member), 1);
    EXPECT_EQ(member, 0x3FFFFFF & ~(0x3F << 10) & ~(1 << 22) & ~(1 << 24));
}

} // namespace
