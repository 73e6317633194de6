// The sheet "Druckdatei erstellen" driven by a script: creating the print file with its head
// (and the exit's status file), adding to it, overwriting after the second question, and every
// other ending of the sheet leaving the file as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/present/tlx_printfile.h"
#include "talmurix/present/tests/tlx_props_fixture.h"
#include "talmurix/app/tlx_screen.h"
#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "vemowin/core.h"
#include "vemowin/input.h"
#include "workfile.h"

namespace fs = std::filesystem;

namespace {

const std::string Head = "\n#CONTENTS\n ausgew\x84hlte Grafiken/Tabellen\n\n";
const std::string Include = "\n#INCLUDE\n%EXEC%\\TALMURIX\\HEADER.OLI\n";

class PrintFileSheet : public ScreenTest {
protected:
    fs::path folder;
    int cx = 0, cy = 0, left = 0;
    void SetUp() override {
        ScreenTest::SetUp();
        Compute_Screen_Layout();
        folder = Fresh_Test_Dir("tlx_printfilesheet");
        Set_Work_Folder((folder / "QUAD").c_str());
        setenv("VEMO_PROGRAMNAME", "TALMURIX", 1);
        plat::Reset_Current_Object();
        Viewer_Frame.printFileState = 0;
        const PixelRect& a = Screen_Layout.Sheet_Area;
        cx = (a.x0 + a.x1) / 2, cy = (a.y0 + a.y1) / 2, left = cx - 202;
    }
    void TearDown() override {
        unsetenv("VEMO_PROGRAMNAME");
        plat::Reset_Current_Object();
        Viewer_Frame = Viewer_Frame_Record();
        ScreenTest::TearDown();
    }
    fs::path File() const { return folder / "QUAD_TLX.OLI"; }
    // The sheet answered by the clicks; what it opened gets the line and is closed.
    bool Run(const std::string& clicks, const char* line = "neu\n") {
        Script(clicks);
        std::FILE* f = Print_File_Sheet();
        // However the sheet ends, the mouse cursor is visible again.
        EXPECT_EQ(plat::Input_Mouse_Hidden(), 0) << clicks;
        if (!f) return false;
        std::fputs(line, f);
        std::fclose(f);
        return true;
    }
    std::string Cancel() const { return Script_Click(left + 16 + 20, Buttons() + 10); }
    std::string Add() const { return Script_Click(left + 138 + 20, Buttons() + 10); }
    std::string Overwrite() const { return Script_Click(left + 268 + 20, Buttons() + 10); }
    int Buttons() const { return cy + 47; }
};

TEST_F(PrintFileSheet, TheFirstPrintCreatesTheFileWithItsHead) {
    ASSERT_FALSE(fs::exists(File()));
    // The confirm button of the short sheet, at the right.
    ASSERT_TRUE(Run(Script_Click(left + 404 - 113 + 20, cy + 25 + 10)));
    EXPECT_EQ(Read_Whole_File(File()), Head + Include + "neu\n");
    EXPECT_EQ(Viewer_Frame.printFileState, 2);
    Viewer_Exit_Cleanup();
    EXPECT_EQ(Read_Whole_File(folder / "QUAD.RQZ"),
              "HIST Ausgew\x84hlte Grafiken/Tabellen neu erzeugt.\nSAVE 7\n");
}

TEST_F(PrintFileSheet, WithoutAProgramNameThereIsNoInclude) {
    unsetenv("VEMO_PROGRAMNAME");
    plat::Reset_Current_Object();
    ASSERT_TRUE(Run(Script_Click(left + 404 - 113 + 20, cy + 25 + 10)));
    EXPECT_EQ(Read_Whole_File(File()), Head + "neu\n");
}

TEST_F(PrintFileSheet, AddingAppendsWithoutAHead) {
    Write_Whole_File(File(), "alt\n");
    ASSERT_TRUE(Run(Add(), "dazu\n"));
    EXPECT_EQ(Read_Whole_File(File()), "alt\ndazu\n");
    EXPECT_EQ(Viewer_Frame.printFileState, 1);
    // After a creation in this run the state stays 2.
    Viewer_Frame.printFileState = 2;
    ASSERT_TRUE(Run(Add(), "mehr\n"));
    EXPECT_EQ(Viewer_Frame.printFileState, 2);
}

TEST_F(PrintFileSheet, OverwritingAsksAgain) {
    Write_Whole_File(File(), "alt\n");
    // The second question: cancel leaves the file.
    EXPECT_FALSE(Run(Overwrite() + Cancel()));
    EXPECT_EQ(Read_Whole_File(File()), "alt\n");
    EXPECT_EQ(Viewer_Frame.printFileState, 0);
    // Confirmed: the file anew with its head.
    ASSERT_TRUE(Run(Overwrite() + Overwrite()));
    EXPECT_EQ(Read_Whole_File(File()), Head + Include + "neu\n");
    EXPECT_EQ(Viewer_Frame.printFileState, 2);
}

// Esc, the end of the script, or cancel: nothing is opened and the file stays whole.
TEST_F(PrintFileSheet, AnyOtherEndingLeavesTheFile) {
    Write_Whole_File(File(), "alt\n");
    for (const std::string& s : {std::string("key 27\n"), std::string(""), Cancel(),
                                 Overwrite() + "key 27\n", Overwrite()})
        EXPECT_FALSE(Run(s)) << s;
    EXPECT_EQ(Read_Whole_File(File()), "alt\n");
    EXPECT_EQ(Viewer_Frame.printFileState, 0);
}

}  // namespace
