#include "talmurix/present/tlx_syssheet.h"

#include <gtest/gtest.h>

#include "talmurix/present/tlx_contour.h"
#include "talmurix/app/tlx_namedsets.h"
#include "talmurix/present/tlx_record.h"
#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "talmurix/app/tests/tlx_sheet_script.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_view.h"
#include "vemowin/store.h"

namespace {

const int16_t Greys[5] = {1, 2, 3, 4, 5};

class SystemSheet : public SheetTest {
  protected:
    SystemColours colours{};
    LightSource light{{0.5f, 0.8f, -1}, 0.4f, 0.6f};
    PaletteProps grey{5, Greys, 3};
    SystemProps system{
        "System", "Systembeschreibung", &colours, &light, &grey, 1, 0x60840423, 1, 0, 3, 1, nullptr,
        0x800000};
    int layout = 0;
    ViewProps view{&system, reinterpret_cast<PrintLayout*>(&layout), 0, 0};
    void SetUp() override {
        SheetTest::SetUp();
        Place(246, 155);
    }
    std::string Tab(int page) {
        const int tx[5] = {11, 104, 198, 292, 386};
        return Click(tx[page - 1] + 30, 53);
    }
    std::string Box(int bx, int by) { return Click(bx + 5, by + 5); }
    std::string Grid(int fy, const std::string& text) { return Field(362, fy, text); }
    std::string Ok() { return Click(446, 290); }
    std::string Cancel() { return Click(37, 290); }
    std::string Copy() { return Click(169, 289); }
};

TEST_F(SystemSheet, UnchangedOkTakesNoStampAndCancelChangesNothing) {
    const uint32_t stamp = system.stamp, flags = system.displayFlags, kinds = system.displayKinds;
    Script(Ok());
    EXPECT_EQ(System_Display_Sheet(&view), 1);
    EXPECT_EQ(system.stamp, stamp);
    EXPECT_EQ(system.displayFlags, flags);
    // Cancel after switching boxes: nothing taken; the cursor started on cancel.
    Script(Box(57, 112) + Box(57, 132));
    EXPECT_EQ(System_Display_Sheet(&view), 0);
    EXPECT_EQ(system.displayFlags, flags);
    EXPECT_EQ(system.displayKinds, kinds);
    EXPECT_EQ(system.stamp, stamp);
    Script("");
    EXPECT_EQ(System_Display_Sheet(&view), 0);
    EXPECT_NEAR(M_XPOS, x + 39, 3);
    EXPECT_NEAR(M_YPOS, y + 291, 3);
}

TEST_F(SystemSheet, OkTakesExactlyTheSheetBits) {
    // Every bit set: switching every box of all five pages flips exactly the 21 bits.
    system.displayFlags = 0xFFFFFFFFu & ~uint32_t(Sys_Grid_X | Sys_Grid_Y);
    std::string s;
    const int rows1[7] = {112, 132, 152, 172, 192, 212, 232};
    for (int r : rows1)
        s += Box(57, r);
    s += Tab(2);
    for (int r : {112, 132, 152, 172})
        s += Box(56, r);
    s += Tab(3);
    for (int r : {112, 132, 152, 172, 192})
        s += Box(56, r);
    s += Tab(4);
    for (int r : {112, 132, 192, 212})
        s += Box(57, r);
    s += Tab(5) + Box(56, 112) + Ok();
    Script(Tab(1) + s);
    EXPECT_EQ(System_Display_Sheet(&view), 1);
    EXPECT_EQ(system.displayFlags & ~uint32_t(Sys_Grid_X | Sys_Grid_Y),
              (0xFFFFFFFFu & ~uint32_t(Sys_Sheet_Flags_Mask)) & ~uint32_t(Sys_Grid_X | Sys_Grid_Y));
    // The page shown last is the one the next opening shows: a box of page 5 answers at once.
    Script(Box(56, 112) + Ok());
    EXPECT_EQ(System_Display_Sheet(&view), 1);
    EXPECT_NE(system.displayFlags & Sys_Show_Axes_Symbol, 0u);
    Script(Tab(1) + Ok());
    EXPECT_EQ(System_Display_Sheet(&view), 1);
}

TEST_F(SystemSheet, CrossSectionsAndBeamLabelsExcludeEachOther) {
    system.displayFlags |= Sys_Show_Beam_Numbers | Sys_Show_Beam_Names;
    Script(Tab(2) + Box(56, 191) + Ok());
    EXPECT_EQ(System_Display_Sheet(&view), 1);
    EXPECT_NE(system.displayKinds & Sys_Show_Cross_Sections, 0u);
    EXPECT_EQ(system.displayFlags & (Sys_Show_Beam_Numbers | Sys_Show_Beam_Names), 0u);
    Script(Box(56, 152) + Ok()); // "Stabzugnummern" on (page 2 shown last)
    EXPECT_EQ(System_Display_Sheet(&view), 1);
    EXPECT_EQ(system.displayKinds & Sys_Show_Cross_Sections, 0u);
    EXPECT_NE(system.displayFlags & Sys_Show_Beam_Chain_Numbers, 0u);
    Script(Tab(1) + Ok());
    EXPECT_EQ(System_Display_Sheet(&view), 1);
}

TEST_F(SystemSheet, GridSpacingAndDeformationLines) {
    // Automatic off, a spacing of 0 refused, 2.5 taken; "bei Deformation" without a shown
    // deformation hands no line bits to the grid.
    Script(Tab(1) + Box(292, 137) + Grid(158, "0") + Grid(181, "2.5") + Click(302, 120) +
           Click(302, 111 + 28 + 13) + Ok());
    EXPECT_EQ(System_Display_Sheet(&view), 1);
    EXPECT_NE(Log().find("Der Differenzwert mu"), std::string::npos);
    EXPECT_EQ(system.gridSpacingU, 1);
    EXPECT_EQ(system.gridSpacingV, 2.5f);
    EXPECT_EQ(system.displayFlags & 0x300, 0u);
    EXPECT_EQ(view.gridMode, 1);
    EXPECT_NE(view.viewFlags & 0x10, 0u);
    // With a deformation shown the same choice switches the lines on.
    view.viewFlags |= 0x1;
    Script(Grid(158, "3") + Ok());
    EXPECT_EQ(System_Display_Sheet(&view), 1);
    EXPECT_EQ(system.displayFlags & 0x300, 0x300u);
}

TEST_F(SystemSheet, AreaDisplayFollowsTheListBothWays) {
    auto area = [&](int row) { return Click(302, 140) + Click(302, 131 + 28 + 13 * row); };
    // "gefüllt": not shaded, area kind 1.
    Script(Tab(5) + area(1) + Ok());
    EXPECT_EQ(System_Display_Sheet(&view), 1);
    EXPECT_EQ(system.displayFlags & Sys_Shade_Areas, 0u);
    EXPECT_EQ((system.displayKinds >> 4) & 0xF, 1u);
    // The list opens at "gefüllt": OK keeps it and takes no stamp.
    const uint32_t stamp = system.stamp;
    Script(Ok());
    EXPECT_EQ(System_Display_Sheet(&view), 1);
    EXPECT_EQ((system.displayKinds >> 4) & 0xF, 1u);
    EXPECT_EQ(system.stamp, stamp);
    // "schattiert" shades again and clears the area kind.
    Script(area(0) + Ok());
    EXPECT_EQ(System_Display_Sheet(&view), 1);
    EXPECT_NE(system.displayFlags & Sys_Shade_Areas, 0u);
    EXPECT_EQ(system.displayKinds & 0xF0, 0u);
    EXPECT_NE(system.stamp, stamp);
    Script(Tab(1) + Ok());
    EXPECT_EQ(System_Display_Sheet(&view), 1);
}

TEST_F(SystemSheet, NamedSetsLoadOnlyAtOk) {
    // A set with brightness 0.8 and a fixed grid, stored in the key file as 36 bytes.
    int file = Open_Dram_Key_File();
    ASSERT_GE(file, 0);
    unsigned char rec[36] = {};
    Rec_Put_F32(rec + 0, 2), Rec_Put_F32(rec + 4, 3), Rec_Put_F32(rec + 8, 0.5f),
        Rec_Put_F32(rec + 12, 0.25f), Rec_Put_F32(rec + 16, 0.2f);
    Rec_Put_U32(rec + 20, (system.displayFlags & Sys_Sheet_Flags_Mask) | Sys_Show_Node_Numbers);
    Rec_Put_U32(rec + 24, 0x10003); // cross sections, beam 3
    Rec_Put_U32(rec + 28, 0x10);
    Rec_Put_I32(rec + 32, 2);
    ASSERT_TRUE(Store_Named_Set(file, Sys_Display_Set_Key, "Hell", rec, 36, "x"));
    const uint32_t stamp = system.stamp, flags = system.displayFlags;
    // A load changes nothing before OK.
    Script(Copy() + Script_Copy_Dialog("Hell", 2) + Cancel());
    EXPECT_EQ(System_Display_Sheet(&view), 0);
    EXPECT_EQ(system.stamp, stamp);
    EXPECT_EQ(system.gridSpacingU, 1);
    EXPECT_EQ(system.displayFlags, flags);
    // Loaded and taken: the boxes, the grid, the brightness and the grid mode.
    Script(Copy() + Script_Copy_Dialog("Hell", 2) + Ok());
    EXPECT_EQ(System_Display_Sheet(&view), 1);
    EXPECT_NE(system.displayFlags & Sys_Show_Node_Numbers, 0u);
    EXPECT_NE(system.displayKinds & Sys_Show_Cross_Sections, 0u);
    EXPECT_EQ(system.gridSpacingU, 2);
    EXPECT_EQ(system.gridOriginV, 0.25f);
    EXPECT_FLOAT_EQ(light.diffuse, 0.8f);
    EXPECT_FLOAT_EQ(light.ambient, 0.2f);
    EXPECT_NE(view.viewFlags & 0x400, 0u);
    EXPECT_NE(view.viewFlags & 0x10, 0u);
    EXPECT_EQ(view.gridMode, 2);
    EXPECT_EQ(system.displayFlags & 0x300, 0x300u);
    EXPECT_NE(system.stamp, stamp);
    // Stored from the sheet: the 36-byte record of the present state.
    Script(Copy() + Script_Copy_Dialog("Jetzt", 1) + Ok());
    EXPECT_EQ(System_Display_Sheet(&view), 1);
    unsigned char back[40] = {};
    EXPECT_EQ(Read_Named_Set(file, Sys_Display_Set_Key, "Jetzt", back, 40), 36);
    EXPECT_EQ(Rec_Get_F32(back + 0), 2);
    EXPECT_FLOAT_EQ(Rec_Get_F32(back + 16), 0.2f);
    EXPECT_EQ(Rec_Get_U32(back + 20), system.displayFlags & Sys_Sheet_Flags_Mask);
    EXPECT_EQ(Rec_Get_U32(back + 24), 0x10003u);
    EXPECT_EQ(Rec_Get_U32(back + 28), 0x10u);
    EXPECT_EQ(Rec_Get_I32(back + 32), 2);
    // A missing name: the read message, nothing changed.
    Script(Copy() + Script_Copy_Dialog("Keins", 2) + Ok());
    EXPECT_EQ(System_Display_Sheet(&view), 1);
    EXPECT_NE(Log().find("der Systemeigenschaften"), std::string::npos);
}

TEST_F(SystemSheet, FailedRenameShowsTheWriteError) {
    int file = Open_Dram_Key_File();
    unsigned char rec[36] = {};
    ASSERT_TRUE(Store_Named_Set(file, Sys_Display_Set_Key, "Alt", rec, 36, "Systemeigenschaften"));
    QRNKeyData c{};
    ASSERT_EQ(QRNKeyFileNew(file, Sys_Display_Set_Key, "\n\r\t", &c), 0);
    Script(Copy() + Script_Copy_Dialog("Alt", 1) + Ok());
    EXPECT_EQ(System_Display_Sheet(&view), 1);
    EXPECT_NE(Log().find("der Systemeigenschaften"), std::string::npos);
}

} // namespace

namespace {

// The brightness slider follows the mouse while the button is held: dragged beyond either end
// it stops there; the light's ambient share is 1 - brightness.
TEST_F(SystemSheet, TheBrightnessSliderIsDraggedToBothEnds) {
    const int sy = y + 166;
    auto drag = [&](int from, int to) {
        return "drag " + std::to_string(x + from) + " " + std::to_string(sy) + " " +
               std::to_string(x + to) + " " + std::to_string(sy) + " 6\n";
    };
    const struct {
        int from, to;
        float ambient;
    } cases[] = {
        {404, 520, 0.0f},  // beyond the right end (444): brightness 1
        {404, 300, 1.0f},  // beyond the left end (364): brightness 0
        {370, 424, 0.25f}, // three quarters of the way from 364 to 444
    };
    for (const auto& c : cases) {
        Script(Tab(5) + drag(c.from, c.to) + Ok());
        EXPECT_EQ(System_Display_Sheet(&view), 1);
        EXPECT_NEAR(light.ambient, c.ambient, 1e-6) << c.to;
    }
}

} // namespace
