#include "talmurix/present/tlx_contoursheet.h"

#include <gtest/gtest.h>

#include "talmurix/app/tlx_namedsets.h"
#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "talmurix/app/tests/tlx_sheet_script.h"
#include "vemowin/store.h"

namespace {

const int16_t Colours[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

class ContourSheet : public SheetTest {
  protected:
    PaletteProps palette{11, Colours, 0}; // ten levels
    ContourProps c{"", &palette, 1, Contour_Fill_Levels, 0};
    void SetUp() override {
        SheetTest::SetUp();
        c.minValue = 0;
        c.maxValue = 10;
        c.calcLevels();
        Place(128, 178);
    }
    std::string Reference(const std::string& t) { return Click(29, 211) + Script_Type(t); }
    std::string Difference(const std::string& t) { return Click(153, 279) + Script_Type(t); }
    std::string Equidistant() { return Click(23, 102); }
    std::string Automatic() { return Click(23, 121); }
    std::string Round() { return Click(23, 140); }
    std::string Cut() { return Click(64, 299); }
    std::string Ok() { return Click(216, 334); }
    std::string Cancel() { return Click(24, 334); }
    std::string Copy() { return Click(82, 334); }
};

TEST_F(ContourSheet, NewReferenceFixesTheLevelsAndTheSameValuesChangeNothing) {
    ASSERT_EQ(c.levelCount, 10u);
    EXPECT_FLOAT_EQ(c.referenceValue, 0.5f);
    // The same value typed again: the levels stay automatic, "runden" answers.
    Script(Reference("0.5") + Round() + Ok());
    EXPECT_TRUE(c.edit());
    EXPECT_EQ(c.flags & Contour_Fixed_Levels, 0u);
    EXPECT_NE(c.flags & Contour_Round_Levels, 0u);
    // A new reference: fixed levels, "runden" and "Spitzen abschneiden" grey.
    const uint32_t cut = c.flags & Contour_Cut_Peaks;
    Script(Reference("2") + Round() + Cut() + Ok());
    EXPECT_TRUE(c.edit());
    EXPECT_NE(c.flags & Contour_Fixed_Levels, 0u);
    EXPECT_NE(c.flags & Contour_Round_Levels, 0u);
    EXPECT_EQ(c.flags & Contour_Cut_Peaks, cut);
    EXPECT_FLOAT_EQ(c.referenceValue, 2);
    EXPECT_FLOAT_EQ(c.levels[0], 2);
    EXPECT_FLOAT_EQ(c.levels[9], 2 + 9 * c.levelStep);
}

TEST_F(ContourSheet, ZeroDifferenceIsRefusedAndKeepsTheOldOne) {
    const float step = c.levelStep;
    Script(Difference("0") + Ok());
    EXPECT_TRUE(c.edit());
    EXPECT_NE(Log().find("Der Differenzwert mu"), std::string::npos);
    EXPECT_NE(Log().find("er als 0 sein."), std::string::npos);
    EXPECT_FLOAT_EQ(c.levelStep, step);
    EXPECT_EQ(c.flags & Contour_Fixed_Levels, 0u);
}

TEST_F(ContourSheet, EquidistantOffAndOnRestoresTheActivities) {
    // With "automatisch" on, "runden" answers after the round trip.
    Script(Equidistant() + Round() + Equidistant() + Round() + Ok());
    EXPECT_TRUE(c.edit());
    EXPECT_NE(c.flags & Contour_Round_Levels, 0u); // only the second click counted
    EXPECT_EQ(c.flags & Contour_Explicit_Levels, 0u);
    // With "automatisch" off it stays grey.
    const uint32_t round = c.flags & Contour_Round_Levels;
    Script(Automatic() + Equidistant() + Equidistant() + Round() + Ok());
    EXPECT_TRUE(c.edit());
    EXPECT_NE(c.flags & Contour_Fixed_Levels, 0u);
    EXPECT_EQ(c.flags & Contour_Round_Levels, round);
}

TEST_F(ContourSheet, ExplicitOkTakesAllRowsAndCancelRestores) {
    // Explicit levels: an edited row and all ten rows come back.
    c.flags |= Contour_Explicit_Levels;
    for (int k = 0; k < 10; ++k)
        c.levels[k] = float(k);
    Script(Click(131 + 60, 99 + 8 + 16 * 3) + Script_Type("3.5") + Ok());
    EXPECT_TRUE(c.edit());
    for (int k = 0; k < 10; ++k)
        EXPECT_FLOAT_EQ(c.levels[k], k == 3 ? 3.5f : float(k)) << k;
    // Cancel after changes: every field and the stamp as at opening; the cursor started on
    // cancel.
    const uint32_t stamp = c.stamp, flags = c.flags;
    Script(Equidistant() + Reference("7") + Cancel());
    EXPECT_FALSE(c.edit());
    EXPECT_EQ(c.stamp, stamp);
    EXPECT_EQ(c.flags, flags);
    EXPECT_FLOAT_EQ(c.levels[3], 3.5f);
    Script("");
    EXPECT_FALSE(c.edit());
    EXPECT_EQ(M_XPOS, x + 27);
    EXPECT_EQ(M_YPOS, y + 335);
}

TEST_F(ContourSheet, NamedSetsLoadCancelAndFailedStores) {
    Script(Reference("3") + Copy() + Script_Copy_Dialog("Decke", 1) + Ok());
    EXPECT_TRUE(c.edit());
    EXPECT_EQ(c.name, "Decke");
    int file = Open_Dram_Key_File();
    unsigned char bytes[100] = {};
    ASSERT_EQ(Read_Named_Set(file, Contour_Set_Key, "Decke", bytes, 100), 96);
    ContourLimits l{};
    Contour_Limits_From_Bytes(bytes, l);
    EXPECT_FLOAT_EQ(l.referenceValue, 3);
    EXPECT_EQ(l.flags & Contour_Fixed_Levels, Contour_Fixed_Levels);
    // Back to automatic under another name; a load then cancel restores name and stamp.
    c.setName("Wand");
    c.flags &= ~uint32_t(Contour_Fixed_Levels);
    c.referenceValue = 0;
    const uint32_t stamp = c.stamp;
    Script(Copy() + Script_Copy_Dialog("Decke", 2) + Cancel());
    EXPECT_FALSE(c.edit());
    EXPECT_EQ(c.name, "Wand");
    EXPECT_EQ(c.stamp, stamp);
    EXPECT_EQ(c.flags & Contour_Fixed_Levels, 0u);
    // The load taken with OK.
    Script(Copy() + Script_Copy_Dialog("Decke", 2) + Ok());
    EXPECT_TRUE(c.edit());
    EXPECT_EQ(c.name, "Decke");
    EXPECT_NE(c.flags & Contour_Fixed_Levels, 0u);
    EXPECT_FLOAT_EQ(c.referenceValue, 3);
    // A store over the name replaces the set: one entry, the new values.
    Script(Reference("4") + Copy() + Script_Copy_Dialog("Decke", 1) + Ok());
    EXPECT_TRUE(c.edit());
    EXPECT_EQ(QRNKeyFileNoOfKeys(file), 1);
    ASSERT_EQ(Read_Named_Set(file, Contour_Set_Key, "Decke", bytes, 100), 96);
    Contour_Limits_From_Bytes(bytes, l);
    EXPECT_FLOAT_EQ(l.referenceValue, 4);
    // The temporary name taken: the old set stays and the write error is shown.
    QRNKeyData cursor{};
    ASSERT_EQ(QRNKeyFileNew(file, Contour_Set_Key, "\n\r\t", &cursor), 0);
    Script(Reference("5") + Copy() + Script_Copy_Dialog("Decke", 1) + Ok());
    EXPECT_TRUE(c.edit());
    EXPECT_NE(Log().find("der Kontureigenschaften"), std::string::npos);
    ASSERT_EQ(Read_Named_Set(file, Contour_Set_Key, "Decke", bytes, 100), 96);
    Contour_Limits_From_Bytes(bytes, l);
    EXPECT_FLOAT_EQ(l.referenceValue, 4);
    // A missing set: the read error, nothing changed.
    Script(Copy() + Script_Copy_Dialog("Keins", 2) + Ok());
    EXPECT_TRUE(c.edit());
    EXPECT_NE(Log().find("beim Lesen"), std::string::npos);
}

} // namespace
