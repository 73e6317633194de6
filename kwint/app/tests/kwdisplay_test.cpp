// The display settings: VISIPROPS of the defaults and of older files, the sheet's Break and OK,
// the normal-display question; the visibility words and step counts; the member lists of
// support displacements.
#include "kwint/app/kwdisplay.h"

#include <gtest/gtest.h>

#include "kwint/app/tests/kwint_fixture.h"
#include "vemowin/ui.h"

namespace {

class KwintDisplay : public KwintTest {
  protected:
    std::string Written() {
        const std::string path = dir + "/visiprops.txt";
        FILE* f = std::fopen(path.c_str(), "wb");
        Write_Visiprops(f);
        std::fclose(f);
        return Read_Text(path);
    }
    int Read(const std::string& text) {
        const std::string path = dir + "/visiprops.txt";
        Write_Text(path, text);
        FILE* f = std::fopen(path.c_str(), "rb");
        const int found = Read_Visiprops(f);
        std::fclose(f);
        return found;
    }
};

// The defaults written by hand from the section's formats: S0 .. S23 in eight groups of three,
// S24 S25 X with D0 .. D3, S26 D4 S27, S28 S29, S30.
const char* const Default_Section = "\nVISIPROPS\n"
                                    " 1 0 0 1 1 1 1 1 1 1 1 1\n"
                                    " 1 1 1 1 1 1 1 0 0 0 0 0\n"
                                    " 1\n"
                                    " 1 1 1 2.00 2.00 0.1000 0.1000 1\n"
                                    " 1 0.100000 0 1\n"
                                    " 1 2 1 1 0\n";

TEST_F(KwintDisplay, TheDefaultsAreWrittenExactlyAndReadBack) {
    EXPECT_EQ(Written(), Default_Section);
    Display().s[Disp_Point_Symbols] = 5, Display().d[Disp_Margin_Ver] = 7.25,
    Display().s[Disp_Control_Point_Flags] = 0, Display().automatic = 0;
    const std::string changed = Written();
    Display() = Display_Defaults();
    ASSERT_EQ(Read(changed), 1);
    EXPECT_EQ(Display().s[Disp_Point_Symbols], 5);
    EXPECT_DOUBLE_EQ(Display().d[Disp_Margin_Ver], 7.25);
    EXPECT_EQ(Display().s[Disp_Control_Point_Flags], 0);
    EXPECT_EQ(Display().automatic, 0);
}

// A 0 before a group: the file was written before that group existed; it keeps its defaults,
// the groups before it are taken. No section at all keeps everything.
TEST_F(KwintDisplay, AnOlderFileKeepsTheDefaultsOfTheGroupsItLacks) {
    const struct {
        const char* text;
        int s0, s25, s26, s28, s30;
        double d0, d4;
    } cases[] = {
        {"\nVISIPROPS\n 6 1 1 0 0 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0 1 1 1 1 1\n 0\n", 6, 1, 1, 1, 1,
         2.0, 0.1},
        {"\nVISIPROPS\n 2 1 1 1 1 1 1 1 1 1 1 1\n 1 1 1 1 1 1 1 0 0 0 0 0\n 1\n 0 0 0 4.00 5.00 "
         "0.2 0.3 0\n",
         2, 0, 1, 1, 1, 4.0, 0.1},
        {"\nVISIPROPS\n 2 1 1 1 1 1 1 1 1 1 1 1\n 1 1 1 1 1 1 1 0 0 0 0 0\n 1\n 0 0 0 4.00 5.00 "
         "0.2 0.3 1\n 0 0.5 1 1\n 0 3 0\n",
         2, 0, 0, 0, 1, 4.0, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Display() = Display_Defaults();
        ASSERT_EQ(Read(c.text), 1);
        EXPECT_EQ(Display().s[Disp_Point_Symbols], c.s0);
        EXPECT_EQ(Display().s[Disp_Space_Axes], c.s25);
        EXPECT_EQ(Display().s[Disp_Area_Loads_Solid], c.s26);
        EXPECT_EQ(Display().s[Disp_Tree_Animation], c.s28);
        EXPECT_EQ(Display().s[Disp_Control_Point_Flags], c.s30);
        EXPECT_DOUBLE_EQ(Display().d[Disp_Margin_Hor], c.d0);
        EXPECT_DOUBLE_EQ(Display().d[Disp_Scale_Area_Loads], c.d4);
    }
    Display() = Display_Defaults();
    Display().s[Disp_Point_Symbols] = 4;
    EXPECT_EQ(Read("\nPLANES 0\n"), 0);
    EXPECT_EQ(Display().s[Disp_Point_Symbols], 4);
}

// OK takes the working copy: a kind no longer selectable leaves the selection. Break leaves
// every setting as it was, also after an item was changed.
TEST_F(KwintDisplay, OkDeselectsWhatIsNoLongerSelectableAndBreakChangesNothing) {
    Read_User_Settings();
    // The radio item "kein" of the point symbols: the first item of the left column.
    const int x0 = NPIXEL_X / 2 - 248, y0 = NPIXEL_Y / 2 - 190;
    const std::string kein = Click_At(x0 + 10 + 30, y0 + 39 + 30);
    const std::string ok = Click_At(x0 + 496 - 25, y0 + 380 - 20);
    Script("sheet Darstellungseigenschaften\n" + kein + ok);
    Edit_Display_Props_Sheet();
    EXPECT_EQ(Display().s[Disp_Point_Symbols], 0);
    EXPECT_TRUE(Service_Called("Calc_Load_Scale_Factors()"));
    Display() = Display_Defaults();
    Script("sheet Darstellungseigenschaften\n" + kein + "key 27\n");
    Reset_Services();
    Edit_Display_Props_Sheet();
    EXPECT_EQ(Display().s[Disp_Point_Symbols], 1);
    EXPECT_EQ(Service_Calls().size(), 0u);
    // "Linien" switched off: the selected lines go on OK, the points stay.
    Services().lines = 3, Services().points = 2;
    Display_Settings s = Display();
    s.s[Disp_Select_Lines] = 0;
    Display() = s;
    Script("sheet Darstellungseigenschaften\n" + ok);
    Edit_Display_Props_Sheet();
    EXPECT_TRUE(Service_Called("Deselect_All_Lines()"));
    EXPECT_FALSE(Service_Called("Deselect_All_Points()"));
    EXPECT_EQ(Services().lines, 0);
    EXPECT_EQ(Services().points, 2);
}

TEST_F(KwintDisplay, TheFrameClassesOpenTheirOwnSheet) {
    Application(220);
    Edit_Display_Properties();
    EXPECT_TRUE(Service_Called("Edit_Frame_Display_Props()"));
}

TEST_F(KwintDisplay, HiddenKindsAskForTheNormalDisplay) {
    const int before = plat::Message_Count();
    Ask_Normal_Display_Mode();
    EXPECT_EQ(plat::Message_Count(), before) << "nothing hidden, nothing asked";
    Display().s[Disp_Select_Load_Areas] = 0, Display().s[Disp_Area_Hatching] = 0;
    plat::Message_Push_Answer(1);
    Ask_Normal_Display_Mode();
    EXPECT_NE(Log().find("Soll auf den normalen Darstellungsmodus"), std::string::npos);
    EXPECT_EQ(Display().s[Disp_Select_Load_Areas], 1);
    EXPECT_EQ(Display().s[Disp_Area_Hatching], 1);
}

// The words step by the sheet's rules: the invert button twice, then back twice, gives the
// first state again; counts back 1, 2, 1, 0 and forward 0, 0, 1, 2.
TEST(KwintVisibilityWord, InvertTwiceAndBackTwice) {
    uint32_t w = Visibility_Visible;
    const uint32_t first = w;
    w = Next_Visibility_Word(w, 3, 0);
    EXPECT_EQ(w, 0x20000u); // hidden now, the visible state in bit 17
    w = Next_Visibility_Word(w, 3, 0);
    EXPECT_EQ(w, 0x50000u); // visible, then hidden, then visible
    w = Next_Visibility_Word(w, 5, 0);
    EXPECT_EQ(w, 0x28000u); // back: hidden current, the visible one in bit 15
    w = Next_Visibility_Word(w, 5, 0);
    EXPECT_EQ(w, first | 0x4000u);
    EXPECT_NE(w & Visibility_Visible, 0u);
    w = Next_Visibility_Word(w, 6, 0);
    EXPECT_EQ(w, 0x28000u); // forward gives the hidden state back
    const struct {
        int code, selected;
        uint32_t before, after;
    } cases[] = {
        {1, 1, 0x00000, 0x10000}, {1, 0, 0x10000, 0x20000}, {2, 1, 0x10000, 0x20000},
        {2, 0, 0x10000, 0x30000}, {4, 0, 0x00000, 0x10000}, {3, 0, 0x18000, 0x28000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Next_Visibility_Word(c.before, c.code, c.selected), c.after)
            << c.code << " " << c.selected << " " << c.before;
    // After 16 pushes the oldest state is gone: bit 31 shifts out.
    uint32_t v = 0xFFFF0000u;
    v = Next_Visibility_Word(v, 4, 0);
    EXPECT_EQ(v, 0xFFFF0000u);
}

// The sheet's buttons: "back" is not usable before a step; invert is.
TEST_F(KwintDisplay, TheVisibilitySheetRunsTheStepOfItsButton) {
    Read_User_Settings();
    int x0 = NPIXEL_X - 256, y0 = 390, x1 = x0 + 242, y1 = y0 + 120;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    auto button = [&](int k) { return Click_At(x0 + 10 + 37 * k + 16, y0 + 50 + 15); };
    Script("sheet Sichtbarkeitsstatus\n" + button(4) + button(2));
    Edit_Visibility_State();
    EXPECT_EQ(Service_Call_Count("Apply_Visibility_Step"), 1);
    EXPECT_TRUE(Service_Called("Apply_Visibility_Step(3)"));
    EXPECT_EQ(Visibility_Back_Steps(), 1);
    Script("sheet Sichtbarkeitsstatus\n" + button(4));
    Edit_Visibility_State();
    EXPECT_TRUE(Service_Called("Apply_Visibility_Step(5)"));
    EXPECT_EQ(Visibility_Forward_Steps(), 1);
    Reset_Services();
    Script("sheet Sichtbarkeitsstatus\nkey 27\n");
    Edit_Visibility_State();
    EXPECT_TRUE(Service_Calls().empty());
}

TEST_F(KwintDisplay, TheStepCountsOfInvertAndBackAndTheirLimit) {
    const struct {
        int code, back, forward;
    } steps[] = {{3, 1, 0}, {3, 2, 0}, {5, 1, 1}, {5, 0, 2}, {5, 0, 2}, {6, 1, 1}};
    for (const auto& s : steps) {
        Run_Visibility_Step(s.code);
        EXPECT_EQ(Visibility_Back_Steps(), s.back) << s.code;
        EXPECT_EQ(Visibility_Forward_Steps(), s.forward) << s.code;
    }
    // The back step with nothing to step over reaches no object.
    EXPECT_EQ(Service_Call_Count("Apply_Visibility_Step"), 5);
    ReSet_Visibillity_of_Objects();
    for (int k = 0; k < 17; ++k)
        Run_Visibility_Step(2);
    EXPECT_EQ(Visibility_Back_Steps(), 15);
    EXPECT_EQ(Service_Call_Count("Apply_Visibility_Step"), 5 + 17);
    // Every step but "all visible" deselects.
    Reset_Services();
    Run_Visibility_Step(4);
    EXPECT_FALSE(Service_Called("Deselect_All_Points()"));
    Run_Visibility_Step(3);
    EXPECT_TRUE(Service_Called("Deselect_All_Points()"));
    ReSet_Visibillity_of_Objects();
    EXPECT_EQ(Visibility_Back_Steps(), 0);
    EXPECT_EQ(Visibility_Forward_Steps(), 0);
}

// 45 members in lines of 21, 20 and 4; a member gone from the list is -1 and reads back as none.
TEST_F(KwintDisplay, SelectionListMembersOfSupportDisplacements) {
    Services().displacement_list = 50;
    std::vector<void*> members;
    for (int k = 0; k < 45; ++k)
        members.push_back(Displacement_At(k + 2));
    int gone = 0;
    members[44] = &gone;
    const std::string path = dir + "/members.txt";
    FILE* f = std::fopen(path.c_str(), "wb");
    Write_Selection_Displacements(f, 45, members.data());
    std::fclose(f);
    const std::string text = Read_Text(path);
    std::vector<int> counts;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        counts.push_back(int(std::count(line.begin(), line.end(), ' ')));
    }
    EXPECT_EQ(counts, (std::vector<int>{21, 20, 4}));
    EXPECT_EQ(text.substr(0, 6), " 2 3 4");
    EXPECT_NE(text.find(" -1\n"), std::string::npos);
    f = std::fopen(path.c_str(), "rb");
    void** read = Read_Selection_Displacements(f, 45);
    std::fclose(f);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read[0], Displacement_At(2));
    EXPECT_EQ(read[43], Displacement_At(45));
    EXPECT_EQ(read[44], nullptr);
    delete[] read;
    EXPECT_EQ(Read_Selection_Displacements(nullptr, 0), nullptr);
}

} // namespace
