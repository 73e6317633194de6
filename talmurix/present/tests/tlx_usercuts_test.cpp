// User cuts and USER.QZI: numbers, saving, the file byte for byte and read back by the frame's
// reader, deleting them all, the sheet "Schnitte bearbeiten" driven by a script, and a failed
// write that keeps the old file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "talmurix/app/tlx_cutcmd.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "talmurix/present/tlx_usercuts.h"
#include "talmurix/viewmodel/tlx_viewpart.h"
#include "talmurix/viewmodel/tlx_viewpos.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"
#include "workfile.h"

namespace fs = std::filesystem;

namespace {

bool Same(const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

class UserCuts : public ::testing::Test {
  protected:
    fs::path dir;
    FEViewWorld* system = nullptr;
    FEViewPosition* plane = nullptr;
    std::string script;

    void SetUp() override {
        Init_Object_Library();
        dir = Fresh_Test_Dir("tlx_usercuts");
        Set_Work_Folder((dir / "QUAD").c_str());
        system = new FEViewWorld(1, "System");
        plane = new FEViewPosition();
        plane->FEViewPartDesc::number = 12;
        system->addMember(plane);
        systemWorld = system;
        Viewer_Frame.systemWorld = system;
        Viewer_Frame.userWorld = new FEViewWorld(1, "Schnitte");
        Reset_User_Cuts();
        script = (dir / "script").string();
    }
    void TearDown() override {
        delete Viewer_Frame.userWorld;
        Viewer_Frame.userWorld = nullptr;
        Viewer_Frame.systemWorld = nullptr;
        systemWorld = nullptr;
        delete system;
        unsetenv("VEMO_INPUT_SCRIPT");
        unsetenv("VEMO_LOG");
        plat::Input_Reset();
    }
    std::string User_File() { return Read_Whole_File(dir / "QUADUSER.QZI"); }
    static FEViewLineCut* Cut(int i) {
        return static_cast<FEViewLineCut*>(
            Viewer_Frame.userWorld->memberAt(i)->castTo(&FEViewLineCut::descriptor));
    }
    void Add(int32_t n, const char* name, float x0, float y0, float x1, float y1, Geometric* p) {
        ASSERT_EQ(Add_User_Cut(n, name, {x0, y0, 0}, {x1, y1, 0}, p), 1);
    }
    void Script(const std::string& text) {
        std::ofstream(script) << text;
        setenv("VEMO_INPUT_SCRIPT", script.c_str(), 1);
        plat::Input_Reset();
    }
};

TEST_F(UserCuts, TheNextNumberFollowsTheHighestAndAnEqualCutHasNone) {
    const Cut_Line line{{0, 0, 0}, {1, 1, 0}, nullptr};
    EXPECT_EQ(Next_Cut_Number(line), 1);  // no cuts yet
    Add(2, "a", 0, 0, 4, 0, nullptr);
    Add(5, "b", 0, 1, 4, 1, nullptr);
    Add(3, "c", 0, 2, 4, 2, plane);
    EXPECT_EQ(Next_Cut_Number(line), 6);
    EXPECT_EQ(Find_User_Cut(3)->plane, plane);
    EXPECT_EQ(Find_User_Cut(4), nullptr);
    // The same line on the same plane: no number; reversed, or on another plane: a new cut.
    EXPECT_EQ(Next_Cut_Number({{0, 2, 0}, {4, 2, 0}, plane}), 0);
    EXPECT_EQ(Next_Cut_Number({{4, 2, 0}, {0, 2, 0}, plane}), 6);
    EXPECT_EQ(Next_Cut_Number({{0, 2, 0}, {4, 2, 0}, nullptr}), 6);
    EXPECT_EQ(Next_Cut_Number({{0, 0, 0}, {4, 0, 0}, nullptr}), 0);
    // Cuts inside a sub-group of the user world count too.
    auto* group = new FEViewPart(20, "Gruppe");
    Viewer_Frame.userWorld->addMember(group);
    auto* deep = new FEViewLineCut;
    deep->FEViewPartDesc::number = 9;
    group->addMember(deep);
    EXPECT_EQ(Next_Cut_Number(line), 10);
    EXPECT_EQ(Count_Cuts(Viewer_Frame.userWorld), 4);
    FEViewWorld* world = Viewer_Frame.userWorld;
    Viewer_Frame.userWorld = nullptr;
    EXPECT_EQ(Next_Cut_Number(line), 0);
    EXPECT_EQ(Add_User_Cut(1, "x", {0, 0, 0}, {1, 0, 0}, nullptr), 0);
    EXPECT_EQ(Delete_All_Cuts(), 0);
    Viewer_Frame.userWorld = world;
}

TEST_F(UserCuts, TypedNumberCellsAndNames) {
    struct Case {
        double cell;
        int32_t number;
    };
    for (const Case& c : {Case{2.95, 3}, Case{2.85, 2}, Case{3, 3}, Case{0, 0}, Case{-0.95, 0},
                          Case{-1.2, -1}})
        EXPECT_EQ(Cut_Number_Of_Cell(c.cell), c.number) << c.cell;
    char out[50];
    Clean_Cut_Name("a\xAE" "b\xAF" "c", out);
    EXPECT_STREQ(out, "abc");
    Clean_Cut_Name(std::string(60, 'x').c_str(), out);
    EXPECT_EQ(std::string(out), std::string(49, 'x'));
}

// The file as the format gives it, line by line, and the frame's reader gives the same cuts.
TEST_F(UserCuts, TheUserFileReadsBackAsTheSameCuts) {
    Add(4, "Mitte", 0.5f, 1, 3.25f, 1, plane);
    Add(7, "Rand \xAE" "A\xAF", -1, 0, 0, 2.5f, nullptr);
    const std::string expected =
        "TALMURIX 200\n\xAE" "FEViewWorld\xAF\n\xAE" "Schnitte\xAF\n\xAE\xAF\n2\n"
        "\xAE" "FEViewPlaneLineCut\xAF\n\xAE" "4\xAF\n\xAE" "Mitte\xAF\n0.5 1 0\n3.25 1 0\n"
        "FEViewPosition 12\n"
        "\xAE" "FEViewLineCut\xAF\n\xAE" "7\xAF\n\xAE" "Rand A\xAF\n-1 0 0\n0 2.5 0\n";
    EXPECT_EQ(User_File(), expected);
    EXPECT_FALSE(fs::exists(dir / "QUADUSER.TMP"));

    FEViewWorld* written = Viewer_Frame.userWorld;
    Viewer_Frame.systemWorld = nullptr;  // the reader does not hang it anywhere
    Read_User_File();
    FEViewWorld* back = Viewer_Frame.userWorld;
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back, written);
    ASSERT_EQ(back->size(), 2);
    const FEViewLineCut* a = Cut(0);
    EXPECT_TRUE(a->isKindOf(&FEViewPlaneLineCut::descriptor));
    EXPECT_EQ(a->getNumber(), 4);
    EXPECT_STREQ(a->name(), "Mitte");
    EXPECT_EQ(a->plane, plane);
    EXPECT_TRUE(Same(a->start, {0.5f, 1, 0}));
    EXPECT_TRUE(Same(a->end, {3.25f, 1, 0}));
    EXPECT_EQ(a->size(), 0);
    const FEViewLineCut* b = Cut(1);
    EXPECT_FALSE(b->isKindOf(&FEViewPlaneLineCut::descriptor));
    EXPECT_STREQ(b->name(), "Rand A");
    EXPECT_TRUE(Same(b->end, {0, 2.5f, 0}));
    EXPECT_EQ(b->plane, nullptr);
    // Written again from what was read: the same bytes.
    ASSERT_TRUE(Write_User_File());
    EXPECT_EQ(User_File(), expected);
    delete back;
    Viewer_Frame.userWorld = written;
}

TEST_F(UserCuts, DeletingAllLeavesTheHeadAndACountOfZero) {
    Add(1, "a", 0, 0, 1, 0, nullptr);
    Add(2, "b", 0, 1, 1, 1, plane);
    ASSERT_EQ(Delete_All_Cuts(), 1);
    EXPECT_EQ(User_File(),
              "TALMURIX 200\n\xAE" "FEViewWorld\xAF\n\xAE" "Schnitte\xAF\n\xAE\xAF\n0\n");
    EXPECT_EQ(Count_Cuts(Viewer_Frame.userWorld), 0);
}

// A user file that cannot be written anew: the old one stays whole, memory holds the new cut,
// and the user is told.
TEST_F(UserCuts, AFailedWriteKeepsTheOldFileAndSaysSo) {
    Add(1, "a", 0, 0, 1, 0, nullptr);
    const std::string before = User_File();
    fs::create_directories(dir / "QUADUSER.TMP");  // the work file cannot be made
    const fs::path log = dir / "log";
    setenv("VEMO_LOG", log.c_str(), 1);
    Add(2, "b", 0, 1, 1, 1, nullptr);
    EXPECT_EQ(User_File(), before);
    EXPECT_EQ(Count_Cuts(Viewer_Frame.userWorld), 2);
    EXPECT_NE(Read_Whole_File(log).find("USER.QZI"), std::string::npos) << Read_Whole_File(log);
    fs::remove_all(dir / "QUADUSER.TMP");
}

// The sheet on the free cuts (no plane is current): the first row's number cell typed as
// 2.95 gives cut 3; the plane's cut stays the same object, in memory and in the file.
class UserCutSheet : public UserCuts {
  protected:
    int x = 0, y = 0;
    void SetUp() override {
        UserCuts::SetUp();
        setenv("VEMO_HEADLESS", "1", 1);
        Exit_Grafik_Mode();
        Init_Grafik_Mode();
        plat::Sheet_Reset();
        x = NPIXEL_X / 2 - 269;
        y = NPIXEL_Y / 2 - 131;
    }
    void TearDown() override {
        plat::Sheet_Reset();
        Exit_Grafik_Mode();
        UserCuts::TearDown();
    }
    static std::string At(const char* what, int px, int py) {
        return std::string(what) + " " + std::to_string(px) + " " + std::to_string(py) + "\n";
    }
    std::string Click(int px, int py) { return At("press", px, py) + At("release", px, py); }
};

TEST_F(UserCutSheet, ConfirmedRowsReplaceTheCutsOfThePlaneOnly) {
    Add(1, "erster", 0, 0, 4, 0, nullptr);
    Add(2, "Ebene", 0, 1, 4, 1, plane);
    Add(5, "zweiter", 0, 2, 4, 2, nullptr);
    FEViewLineCut* kept = Cut(1);
    const int cell_x = x + 37 + 10, row0 = y + 76 + 8, row1 = row0 + 16;
    Script(Click(cell_x, row0) + "key 8\nkey 8\nkey 8\nkey '2'\nkey '.'\nkey '9'\nkey '5'\nkey 13\n" +
           Click(cell_x, row1) + "key 8\nkey 8\nkey 8\nkey '2'\nkey '.'\nkey '8'\nkey '5'\nkey 13\n" +
           Click(x + 426 + 20, y + 234 + 10));
    ASSERT_EQ(Edit_Cuts(), 1);
    ASSERT_EQ(Viewer_Frame.userWorld->size(), 3);
    EXPECT_EQ(Cut(0), kept);  // the plane's cut, untouched
    EXPECT_EQ(Cut(1)->getNumber(), 3);
    EXPECT_STREQ(Cut(1)->name(), "erster");
    EXPECT_TRUE(Same(Cut(1)->end, {4, 0, 0}));
    EXPECT_EQ(Cut(2)->getNumber(), 2);
    EXPECT_STREQ(Cut(2)->name(), "zweiter");
    EXPECT_EQ(Cut(2)->plane, nullptr);
    const std::string text = User_File();
    EXPECT_NE(text.find("\n3\n\xAE" "FEViewPlaneLineCut\xAF\n\xAE" "2\xAF\n\xAE" "Ebene\xAF\n"),
              std::string::npos) << text;
    EXPECT_NE(text.find("\xAE" "3\xAF\n\xAE" "erster\xAF\n0 0 0\n4 0 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\xAE" "2\xAF\n\xAE" "zweiter\xAF\n"), std::string::npos) << text;
}

TEST_F(UserCutSheet, TheCommandRewritesTheFileOnlyAfterBestaetigen) {
    Add(4, "vier", 0, 0, 4, 0, nullptr);
    fs::remove(dir / "QUADUSER.QZI");
    Script(Click(x + 14 + 20, y + 234 + 10));  // abbrechen
    Edit_Cuts_Command();
    EXPECT_FALSE(fs::exists(dir / "QUADUSER.QZI"));
    Script(Click(x + 426 + 20, y + 234 + 10));  // bestaetigen, rows unchanged
    Edit_Cuts_Command();
    ASSERT_EQ(Viewer_Frame.userWorld->size(), 1);
    EXPECT_EQ(Cut(0)->getNumber(), 4);
    EXPECT_NE(User_File().find("vier"), std::string::npos);
}

TEST_F(UserCutSheet, CancelChangesNothing) {
    Add(1, "erster", 0, 0, 4, 0, nullptr);
    FEViewLineCut* first = Cut(0);
    const std::string before = User_File();
    const int cell_x = x + 37 + 10, row0 = y + 76 + 8;
    Script(Click(cell_x, row0) + "key 8\nkey '7'\nkey 13\n" + Click(x + 14 + 20, y + 234 + 10));
    EXPECT_EQ(Edit_Cuts(), 0);
    EXPECT_EQ(Cut(0), first);
    EXPECT_EQ(first->getNumber(), 1);
    EXPECT_EQ(User_File(), before);
    // A script at its end cancels too.
    Script("");
    EXPECT_EQ(Edit_Cuts(), 0);
}

}  // namespace
