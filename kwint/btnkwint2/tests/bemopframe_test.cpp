// The design-option sheets of positions and members run headless by event scripts, with
// recording page routines: the register per page set, the remembered page, place and scroll,
// acceptance, cancel, the material button, the selective acceptance, the help ids and the
// named option sets.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kwint/btnkwint2/bemopsheet.h"
#include "kwint/btnkwint2/bemp88.h"
#include "kwint/btnkwint2/bempgen.h"
#include "kwint/btnkwint2/fwbemop.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/btnkwint2/stbemsht.h"
#include "kwint/loads/kwpscstore.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"

namespace {

std::vector<int> calls; // the page bits of the routines called, in order
int last_area = -1;      // the view area the pages drew into last
int scroll_y = -1;       // its scroll position as the sheet's periodic probe saw it last

void Scroll_Probe() {
    int x = 0, y = 0;
    if (last_area >= 0) Inquire_View_Area(last_area, &x, &y);
    scroll_y = y;
}

template <int Bit> void Record_Page(int area) {
    calls.push_back(Bit);
    last_area = area;
    Clear_View_Area(area);
    // Content taller than the area, so that it scrolls.
    Add_Text_to_View_Area(area, 10, 20, "Seite", 0, 0, 0);
    Add_Text_to_View_Area(area, 10, 1500, "Ende", 0, 0, 0);
}
template <int Bit> void Record_Member_Page(int area, int kind) {
    calls.push_back(Bit * 100 + kind);
    Clear_View_Area(area);
    Add_Text_to_View_Area(area, 10, 20, "Seite", 0, 0, 0);
}

class OptionSheets : public SheetTest {
  protected:
    void SetUp() override {
        SheetTest::SetUp();
        Use(104);
        setenv("VEMO_LOG", (dir + "/log").c_str(), 1);
        Set_Position_BemeOps_Pages(23);
        Set_Position_BemeOps_Level(2);
        Set_Beam_BemeOps_Pages(23);
        Set_Beam_BemeOps_Level(2);
        Set_Position_BemeOps_Page(1, Record_Page<1>);
        Set_Position_BemeOps_Page(2, Record_Page<2>);
        Set_Position_BemeOps_Page(4, Record_Page<4>);
        Set_Position_BemeOps_Page(16, Record_Page<16>);
        Set_Beam_BemeOps_Page(1, Record_Member_Page<1>);
        Set_Beam_BemeOps_Page(4, Record_Member_Page<4>);
        calls.clear();
        last_area = -1;
    }
    void TearDown() override {
        // The pages the sheets install for themselves.
        for (int b : {1, 2, 4, 16}) {
            Set_Position_BemeOps_Page(b, nullptr);
            Set_Beam_BemeOps_Page(b, nullptr);
        }
        Set_Position_BemeOps_Page(1, Position_BemeOps_General_Page);
        Set_Position_BemeOps_Page(2, Position_BemeOps_Din88_Page);
        Set_Beam_BemeOps_Page(1, Beam_BemeOps_General_Page);
        Set_Beam_BemeOps_Page(2, Beam_BemeOps_Din88_Page);
        Set_Beam_BemeOps_Level(0);
        Use(104);
        unsetenv("VEMO_LOG");
        SheetTest::TearDown();
    }
    static void Use(int application) {
        setenv("VEMO_APPNR", std::to_string(application).c_str(), 1);
        plat::Reset_Current_Object();
    }
    std::string Log() {
        std::ifstream in(dir + "/log", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    // The sheet's corners while it stands round the screen's centre.
    static void Corners(int* x0, int* y0, int* x1, int* y1) {
        const int height = std::min(NPIXEL_Y - 30, 600);
        *x0 = NPIXEL_X / 2 - 260, *x1 = NPIXEL_X / 2 + 259;
        *y0 = NPIXEL_Y / 2 - height / 2, *y1 = *y0 + height - 1;
    }
    static std::string Click_At(int x, int y) {
        const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
        return "press " + at + "release " + at;
    }
};

// Field by field (the records hold padding between their integers and doubles).
bool Same(const Faltwerk_BemeOps& a, const Faltwerk_BemeOps& b) {
    int count = 0;
    const BemeOps_Field* f = BemeOps_Fields(&count);
    for (int i = 0; i < count; ++i)
        if (BemeOps_Field_Value(&a, f[i]) != BemeOps_Field_Value(&b, f[i])) {
            ADD_FAILURE() << f[i].name;
            return false;
        }
    return true;
}

const char* const Surface_Title = "sheet Positionsbezogene Bemessungsoptionen\n";
const char* const Member_Title = "sheet Stabbezogene Bemessungsoptionen\n";

TEST_F(OptionSheets, RegisterFollowsThePageSetAndTheRememberedPage) {
    Faltwerk_BemeOps r;
    Set_Faltwerk_BemeOps_Defaults(&r);
    Script(std::string(Surface_Title) + "click \"Eurocode 2\"\nclick \"Abbrechen\"\n");
    EXPECT_EQ(Edit_Position_BemeOps(&r), 0);
    EXPECT_EQ(calls, (std::vector<int>{1, 16}));
    // Reopened on the page it was left at.
    calls.clear();
    Script(std::string(Surface_Title) + "click \"Abbrechen\"\n");
    Edit_Position_BemeOps(&r);
    EXPECT_EQ(calls, (std::vector<int>{16}));
    // An older component: three pages, the remembered fourth falls back to the first; the third
    // member is DIN 1045-1.
    Set_Position_BemeOps_Pages(7);
    calls.clear();
    Script(std::string(Surface_Title) + "click \"DIN 1045-1\"\nclick \"Abbrechen\"\n");
    Edit_Position_BemeOps(&r);
    EXPECT_EQ(calls, (std::vector<int>{1, 4}));
    Set_Position_BemeOps_Pages(23);
}

TEST_F(OptionSheets, ReopensWhereItWasLeft) {
    Faltwerk_BemeOps r;
    Set_Faltwerk_BemeOps_Defaults(&r);
    int x0, y0, x1, y1;
    Corners(&x0, &y0, &x1, &y1);
    const std::string drag = "drag \"Positionsbezogene Bemessungsoptionen\" ";
    Script(std::string(Surface_Title) + drag + "30 20\nsleep 50\nclick \"OK\"\n");
    EXPECT_EQ(Edit_Position_BemeOps(&r), 1);
    // The material button is found 30, 20 further.
    Script(std::string(Surface_Title) + Click_At(x1 - 30 + 30, y0 + 40 + 20));
    EXPECT_EQ(Edit_Position_BemeOps(&r), 2);
    // Moved back for the other tests.
    Script(std::string(Surface_Title) + drag + "-30 -20\nsleep 50\n" + Click_At(x1 - 30, y0 + 40));
    EXPECT_EQ(Edit_Position_BemeOps(&r), 2);
}

TEST_F(OptionSheets, ReopensAtTheScrollPositionItWasLeftAt) {
    Faltwerk_BemeOps r;
    Set_Faltwerk_BemeOps_Defaults(&r);
    int x0, y0, x1, y1;
    Corners(&x0, &y0, &x1, &y1);
    Set_CallSometimesFunc_to_PS(Scroll_Probe);
    const std::string over = "mouse " + std::to_string(x0 + 200) + " " + std::to_string(y0 + 200) + "\n";
    Script(std::string(Surface_Title) + over + "wheel -5\nsleep 250\n" + over + "sleep 250\nclick \"Abbrechen\"\n");
    Edit_Position_BemeOps(&r);
    const int left_at = scroll_y;
    Script(std::string(Surface_Title) + "sleep 250\n" + over + "sleep 250\nclick \"Abbrechen\"\n");
    Edit_Position_BemeOps(&r);
    Set_CallSometimesFunc_to_PS(nullptr);
    EXPECT_GT(left_at, 0);
    EXPECT_EQ(scroll_y, left_at);
    // Back at the top for the other tests.
    Script(std::string(Surface_Title) + over + "wheel 50\nsleep 50\nclick \"Abbrechen\"\n");
    Edit_Position_BemeOps(&r);
}

TEST_F(OptionSheets, BridgeNamesTheThirdMemberDinFb102) {
    Use(114);
    Faltwerk_BemeOps r;
    Set_Faltwerk_BemeOps_Defaults(&r);
    Script(std::string(Surface_Title) + "click \"Allgemein\"\nclick \"DIN-Fb 102\"\nclick \"Abbrechen\"\n");
    Edit_Position_BemeOps(&r);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), 4);
}

TEST_F(OptionSheets, AcceptanceGivesBackMaterialButtonAnswersTwo) {
    Faltwerk_BemeOps r;
    Set_Faltwerk_BemeOps_Defaults(&r);
    r.Axis_Distance_Neg_1 = 2.5;
    r.Transfer_Mask = 0x803;
    // Cancel: the record stays as the take's check left it, whatever the working copy holds.
    Script(std::string(Surface_Title) + "click \"Abbrechen\"\n");
    Faltwerk_BemeOps_Working_Copy()->values.Axis_Distance_Neg_1 = 9;
    Faltwerk_BemeOps checked = r;
    Check_Faltwerk_BemeOps(&checked);
    EXPECT_EQ(Edit_Position_BemeOps(&r), 0);
    EXPECT_EQ(r.Axis_Distance_Neg_1, 2.5);
    EXPECT_EQ(r.Transfer_Mask, 0x803);
    // The material button: answer 2, the mask reset, the whole working copy given back.
    int x0, y0, x1, y1;
    Corners(&x0, &y0, &x1, &y1);
    Faltwerk_BemeOps a = r, b = r;
    Script(std::string(Surface_Title) + "click \"OK\"\n");
    EXPECT_EQ(Edit_Position_BemeOps(&a), 1);
    Script(std::string(Surface_Title) + Click_At(x1 - 30, y0 + 40));
    EXPECT_EQ(Edit_Position_BemeOps(&b), 2);
    EXPECT_EQ(a.Transfer_Mask, 0);
    EXPECT_EQ(b.Transfer_Mask, 0);
    EXPECT_TRUE(Same(a, b));
}

TEST_F(OptionSheets, CancelledSelectionKeepsTheSheetOpen) {
    Faltwerk_BemeOps r;
    Set_Faltwerk_BemeOps_Defaults(&r);
    Script(std::string(Surface_Title) + "click \"Teilweise OK\"\nsheet Auswahl\nclick \"Abbrechen\"\n" +
           "click \"DIN 1045\"\nclick \"Teilweise OK\"\nsheet Auswahl\nclick \"DIN 1045-1\"\n" +
           "click \"EC 2\"\nclick \"OK\"\n");
    EXPECT_EQ(Edit_Position_BemeOps(&r), 1);
    // The page clicked after the cancelled selection was built; the confirmed mask stays.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls.back(), 2);
    EXPECT_EQ(r.Transfer_Mask, 0x3FF);
}

TEST_F(OptionSheets, HelpIdsAndMaterialButtonOfMembers) {
    int x0, y0, x1, y1;
    Corners(&x0, &y0, &x1, &y1);
    const std::string help = Click_At(x0 + 260, y1 - 22);
    struct Case {
        int application, kind;
        const char* help;
        int material;
    };
    const Case cases[] = {{105, 1, "_BEAM_2_BEMEOPS", 2}, {105, 4, "_BEAM_1_BEMEOPS", 2},
                          {115, 6, "_BEAM_2_BEMEOPS", 2}, {104, 1, "_BEAM_1_BEMEOPS", 2},
                          {220, 3, "_BEAM_1_BEMEOPS", 2}, {121, 3, "_BEAM_1_BEMEOPS", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.application);
        Use(c.application);
        Stab_BemeOps r;
        Set_Stab_BemeOps_Defaults(&r);
        Script(std::string(Member_Title) + help + Click_At(x1 - 30, y0 + 40) + "click \"Abbrechen\"\n");
        EXPECT_EQ(Edit_Beam_BemeOps(&r, c.kind), c.material);
        EXPECT_NE(Log().find(std::string("Hilfe: ") + c.help), std::string::npos);
        std::ofstream(dir + "/log", std::ios::trunc).close();
    }
    // The member pages get the member kind.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), 100 + 1);
}

TEST_F(OptionSheets, NamedSetsCarryTheWorkingCopy) {
    // A set saved from one position's sheet and loaded into another's gives the same record.
    Faltwerk_BemeOps first;
    Set_Faltwerk_BemeOps_Defaults(&first);
    first.Axis_Distance_Neg_1 = 4.75, first.Din01_Fatigue_T0 = 33, first.Din88_First_Crack = 3;
    Faltwerk_BemeOps_To_Sheet(&first);
    const std::string path = dir + "/set";
    FILE* out = std::fopen(path.c_str(), "w");
    ASSERT_TRUE(out);
    Save_Faltwerk_BemeOps_Set(out, nullptr);
    std::fclose(out);
    Faltwerk_BemeOps second;
    Set_Faltwerk_BemeOps_Defaults(&second);
    Faltwerk_BemeOps_To_Sheet(&second);
    // The material values belong to the edited position, not to the set.
    Faltwerk_BemeOps_Working_Copy()->Material_Class = 7;
    Faltwerk_BemeOps_Working_Copy()->Material_Available = 1;
    FILE* in = std::fopen(path.c_str(), "r");
    ASSERT_TRUE(in);
    Load_Faltwerk_BemeOps_Set(in, nullptr);
    std::fclose(in);
    EXPECT_EQ(Faltwerk_BemeOps_Working_Copy()->Material_Class, 7);
    EXPECT_EQ(Faltwerk_BemeOps_Working_Copy()->Material_Available, 1);
    Sheet_To_Faltwerk_BemeOps(&second);
    Sheet_To_Faltwerk_BemeOps(&first);
    second.Transfer_Mask = first.Transfer_Mask;
    EXPECT_TRUE(Same(first, second));
    EXPECT_EQ(second.Axis_Distance_Neg_1, 4.75);
    // An unreadable set leaves the working copy.
    const Faltwerk_BemeOps before = Faltwerk_BemeOps_Working_Copy()->values;
    std::ofstream(path) << "kein Block\n";
    in = std::fopen(path.c_str(), "r");
    Load_Faltwerk_BemeOps_Set(in, nullptr);
    std::fclose(in);
    EXPECT_TRUE(Same(before, Faltwerk_BemeOps_Working_Copy()->values));
    // Members: the kind travels as user data.
    Stab_BemeOps m;
    Set_Stab_BemeOps_Defaults(&m);
    m.Axis_Distance_1 = 3.25, m.Max_Reinf_Ratio = 4.5;
    int kind = 1;
    Stab_BemeOps_To_Sheet(&m, kind);
    out = std::fopen(path.c_str(), "w");
    Save_Stab_BemeOps_Set(out, &kind);
    std::fclose(out);
    Stab_BemeOps n;
    Set_Stab_BemeOps_Defaults(&n);
    Stab_BemeOps_To_Sheet(&n, kind);
    in = std::fopen(path.c_str(), "r");
    Load_Stab_BemeOps_Set(in, &kind);
    std::fclose(in);
    Sheet_To_Stab_BemeOps(&n, kind);
    EXPECT_DOUBLE_EQ(n.Axis_Distance_1, 3.25);
    EXPECT_DOUBLE_EQ(n.Max_Reinf_Ratio, 4.5);
}

TEST_F(OptionSheets, NamedSetThroughTheStoreOfNamedDataSets) {
    std::filesystem::create_directories(dir + "/dram");
    setenv("DRAM", (dir + "/dram").c_str(), 1);
    setenv("VEMO_PROGRAMNAME", "UVAL", 1);
    plat::Reset_Current_Object();
    Faltwerk_BemeOps first;
    Set_Faltwerk_BemeOps_Defaults(&first);
    first.Base_Reinf_Pos_1 = 5.13, first.Din01_Crack_Option_A = 4;
    Faltwerk_BemeOps_To_Sheet(&first);
    Set_Store_Owner(nullptr, Load_Faltwerk_BemeOps_Set, Save_Faltwerk_BemeOps_Set);
    Read_Store_Index("FWBEM_DATA");
    ASSERT_EQ(Save_Store_Entry("FWBEM_DATA", "Decke"), 1);
    std::ifstream in(dir + "/dram/UVAL.PSC", std::ios::binary);
    std::string l1, l2, l3;
    std::getline(in, l1), std::getline(in, l2), std::getline(in, l3);
    EXPECT_EQ(l1, "##### FWBEM_DATA");
    EXPECT_EQ(l2, "~~~~~ Decke");
    EXPECT_EQ(l3.substr(0, 6), "~~~~~ ");
    // Loaded into another position's working copy: the same record on acceptance.
    Faltwerk_BemeOps second;
    Set_Faltwerk_BemeOps_Defaults(&second);
    Faltwerk_BemeOps_To_Sheet(&second);
    ASSERT_EQ(Read_Store_Index("FWBEM_DATA"), 1);
    Select_Store_Entry(First_Store_Entry());
    ASSERT_EQ(Load_Store_Entry(), 1);
    Sheet_To_Faltwerk_BemeOps(&second);
    Sheet_To_Faltwerk_BemeOps(&first);
    EXPECT_TRUE(Same(first, second));
    EXPECT_DOUBLE_EQ(second.Base_Reinf_Pos_1, 5.13);
    Set_Store_Owner(nullptr, nullptr, nullptr);
    Free_Store_Index();
    unsetenv("DRAM");
    unsetenv("VEMO_PROGRAMNAME");
}

} // namespace
