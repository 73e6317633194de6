// The cut save sheet: the number cut to an integer, the name trimmed, z 0 at both ends, the
// offered name, cancel, refused numbers, and the sheet moved inside at a screen edge.
#include "talmurix/present/tlx_cutsave.h"

#include <gtest/gtest.h>

#include <vector>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/app/tlx_linewin.h"
#include "talmurix/app/tests/tlx_sheet_script.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "talmurix/present/tlx_usercuts.h"
#include "talmurix/viewmodel/tlx_viewpart.h"
#include "talmurix/viewmodel/tlx_viewpos.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"
#include "workfile.h"

namespace {

// Clears the edit box of up to 20 characters, types the text, Enter.
std::string Type_Over(const std::string& text) {
    std::string s;
    for (int i = 0; i < 22; ++i) s += "key 8\n";
    for (char c : text) s += std::string("key '") + c + "'\n";
    return s + "key 13\n";
}

class CutSaveSheet : public SheetTest {
protected:
    FEViewLineCut cut;
    void SetUp() override {
        SheetTest::SetUp();
        Reset_Viewer_Frame();
        Set_Work_Folder((dir + "/QUAD").c_str());
        Viewer_Frame.userWorld = new FEViewWorld(1, "Schnitte");
        cut.start = {1, 2, 3};
        cut.end = {4, 5, 6};
        cut.setName("frei");
        Place(156, 106);
    }
    void TearDown() override {
        delete Viewer_Frame.userWorld;
        Viewer_Frame.userWorld = nullptr;
        Reset_Viewer_Frame();
        SheetTest::TearDown();
    }
    FEViewLineCut* Stored(int i) {
        return dynamic_cast<FEViewLineCut*>(Viewer_Frame.userWorld->memberAt(i));
    }
    std::string Number(const std::string& t) { return Click(52, 88) + Type_Over(t); }
    std::string Name(const std::string& t) { return Click(119, 88) + Type_Over(t); }
    std::string Ok() { return Click(280, 190); }
    std::string Cancel() { return Click(20, 190); }
};

TEST_F(CutSaveSheet, NumberTruncatedNameTrimmedAndZZero) {
    Script(Number("12.7") + Name("  Mitte  ") + Ok());
    Save_Cut_Sheet_For(&cut, 3);
    ASSERT_EQ(Viewer_Frame.userWorld->size(), 1) << Log();
    FEViewLineCut* s = Stored(0);
    EXPECT_EQ(s->FEViewPartDesc::number, 12);
    EXPECT_STREQ(s->FEViewPartDesc::name, "Mitte");
    EXPECT_FLOAT_EQ(s->start.x, 1);
    EXPECT_FLOAT_EQ(s->start.y, 2);
    EXPECT_FLOAT_EQ(s->end.x, 4);
    EXPECT_FLOAT_EQ(s->end.y, 5);
    EXPECT_EQ(s->start.z, 0);
    EXPECT_EQ(s->end.z, 0);
    // The free cut stays what it was; the user file holds the stored one.
    EXPECT_EQ(cut.start.z, 3);
    EXPECT_NE(Read_Whole_File(dir + "/QUADUSER.QZI").find("\xAE" "12\xAF"), std::string::npos);
}

TEST_F(CutSaveSheet, TheProposedNumberAndTheOfferedNameOnOk) {
    cut.setName("ein sehr langer Schnittname");
    Script(Ok());
    Save_Cut_Sheet_For(&cut, 3);
    ASSERT_EQ(Viewer_Frame.userWorld->size(), 1);
    EXPECT_EQ(Stored(0)->FEViewPartDesc::number, 3);
    EXPECT_STREQ(Stored(0)->FEViewPartDesc::name, "ein sehr langer Sc");
    char offered[19];
    Offered_Cut_Name("Mitte", offered);
    EXPECT_STREQ(offered, "Mitte             ");
}

// The sheet moved by the user while it is open (once, on the sheet's first pass of its event
// wait, before the scripted click).
int move_x = 0, move_y = 0;
void Move_Once() {
    if (move_x || move_y) plat::Sheet_Move(move_x, move_y);
    move_x = move_y = 0;
}

TEST_F(CutSaveSheet, CancelKeepsTheCutsButTheMovedPlaceAndAtTheEdgeItMovesInside) {
    Define_Call_Allways_Function(Move_Once);
    Activate_Call_Allways_Function(1);
    move_x = 30;
    Script(Cancel());
    Save_Cut_Sheet_For(&cut, 3);
    EXPECT_EQ(Viewer_Frame.userWorld->size(), 0);
    // The next opening stands 30 pixels further right: its OK lies there.
    x += 30;
    Script(Ok());
    Save_Cut_Sheet_For(&cut, 3);
    EXPECT_EQ(Viewer_Frame.userWorld->size(), 1) << Log();
    // Moved far beyond the right edge: the next opening is moved inside the screen, and the
    // one after opens at that place.
    move_x = 2000;
    Script(Cancel());
    Save_Cut_Sheet_For(&cut, 4);
    x = NPIXEL_X - 313;
    for (int k = 0; k < 2; ++k) {
        Script(Ok());  // stores only when the OK button stands there
        Save_Cut_Sheet_For(&cut, 4 + k);
        EXPECT_EQ(Viewer_Frame.userWorld->size(), 2 + k) << k;
    }
    // Back to the middle for the other tests.
    move_x = NPIXEL_X / 2 - 156 - x;
    Script(Cancel());
    Save_Cut_Sheet_For(&cut, 4);
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    EXPECT_EQ(Viewer_Frame.userWorld->size(), 3);
}

TEST_F(CutSaveSheet, ANumberOutsideOneTo999OrTakenIsRefusedAndTheSheetStaysOpen) {
    ASSERT_EQ(Add_User_Cut(5, "alt", {0, 0, 0}, {1, 0, 0}, nullptr), 1);
    Script(Number("0") + Ok() + Number("1000") + Ok() + Number("5") + Ok() + Number("6") + Ok());
    Save_Cut_Sheet_For(&cut, 3);
    ASSERT_EQ(Viewer_Frame.userWorld->size(), 2) << Log();
    EXPECT_EQ(Stored(1)->FEViewPartDesc::number, 6);
    EXPECT_EQ(Count_Of(Log(), "zwischen 1 und 999"), 2) << Log();
    EXPECT_EQ(Count_Of(Log(), "Der Schnitt 5 ist schon vorhanden."), 1) << Log();
}

// The arrows right of the number field step it by one within 1 .. 999; a typed number outside
// is brought inside first.
TEST_F(CutSaveSheet, TheNumbersArrowsStepItWithinOneTo999) {
    const std::string up = Click(89, 83), down = Click(89, 94);
    const struct {
        std::string script;
        int number;
    } cases[] = {
        {up + up + Ok(), 5},                       // the proposed 3, twice up
        {Number("998") + up + up + Ok(), 999},     // held at the top
        {Number("1500") + down + Ok(), 998},       // 999 first, then one down
        {Number("-4") + up + Ok(), 2},             // 1 first, then one up
        {down + down + down + Ok(), 1},            // held at the bottom
    };
    int stored = 0;
    for (const auto& c : cases) {
        Script(c.script);
        Save_Cut_Sheet_For(&cut, 3);
        ASSERT_EQ(Viewer_Frame.userWorld->size(), ++stored) << c.script << Log();
        bool found = false;
        for (int i = 0; i < stored; ++i) found = found || Stored(i)->FEViewPartDesc::number == c.number;
        EXPECT_TRUE(found) << c.script;
    }
    EXPECT_EQ(Count_Of(Log(), "zwischen 1 und 999"), 0) << Log();
}

// The number's arrows as the sheet shows them (probed between its events): the platform's step
// arrows in the 13 pixels right of the box, black triangles of 1, 3 and 5 pixels pointing up in
// the upper half and down in the lower, the halves raised.
std::vector<int> arrow_rows;
int arrow_x = 0, arrow_y = 0;
void Probe_Arrows() {
    if (!arrow_rows.empty()) return;
    const uint32_t ink = plat::Gfx_Rgb(-7);
    for (int dy : {2, 3, 4, 5, 6, 12, 13, 14, 15, 16}) {
        int n = 0;
        for (int dx = 1; dx < 12; ++dx)
            n += plat::Gfx_Pixel(arrow_x + dx, arrow_y + dy) == ink;
        arrow_rows.push_back(n);
    }
    arrow_rows.push_back(plat::Gfx_Pixel(arrow_x + 6, arrow_y + 3) == ink);
    arrow_rows.push_back(plat::Gfx_Pixel(arrow_x, arrow_y + 4) == plat::Gfx_Rgb(GetQRNColor(-2)));
    arrow_rows.push_back(plat::Gfx_Pixel(arrow_x + 4, arrow_y + 9) == plat::Gfx_Rgb(GetQRNColor(-3)));
    arrow_rows.push_back(plat::Gfx_Pixel(arrow_x + 4, arrow_y + 10) == plat::Gfx_Rgb(GetQRNColor(-2)));
    arrow_rows.push_back(plat::Gfx_Pixel(arrow_x + 12, arrow_y + 14) == plat::Gfx_Rgb(GetQRNColor(-3)));
}

TEST_F(CutSaveSheet, TheNumbersArrowsStandRightOfItsBox) {
    // The number's box: 3 characters from (42, 79), 18 high; the arrows from its right edge on.
    arrow_x = x + 42 + 8 * 3 + 16 + 1, arrow_y = y + 79;
    arrow_rows.clear();
    Define_Call_Allways_Function(Probe_Arrows);
    Activate_Call_Allways_Function(1);
    Script(Ok());
    Save_Cut_Sheet_For(&cut, 3);
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    EXPECT_EQ(arrow_rows, (std::vector<int>{0, 1, 3, 5, 0, 0, 5, 3, 1, 0, 1, 1, 1, 1, 1}));
}

TEST_F(CutSaveSheet, NothingForAnObjectThatIsNoCut) {
    FEViewPosition position;
    Script(Ok());
    Save_Cut_Sheet_For(&position, 3);
    Save_Cut_Sheet_For(nullptr, 3);
    EXPECT_EQ(Viewer_Frame.userWorld->size(), 0);
}

} // namespace
