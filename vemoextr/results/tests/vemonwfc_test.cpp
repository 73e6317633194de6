// The engine's error list and its error protocol: the files byte for byte, the fatal end with
// status 3, the entry number modulo 65536, a text warning, and no file without entries.
#include "vemoextr/results/vemonwfc.h"
#include "workfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

struct Protocol : ::testing::Test {
    std::string dir;
    void SetUp() override {
        char t[] = "/tmp/nwfcXXXXXX";
        dir = mkdtemp(t);
        Set_Work_Folder((dir + "/").c_str());
        Close_Verification_Error_Files();
    }
    void TearDown() override {
        Close_Verification_Error_Files();
        Set_Work_Folder("");
        std::filesystem::remove_all(dir);
    }
    std::string file(const char* name) const { return slurp(dir + "/" + name); }
    bool has(const char* name) const { return std::filesystem::exists(dir + "/" + name); }
};

TEST_F(Protocol, TwoWarningsAndAFatalEntryEndTheRunWithStatusThree) {
    EXPECT_EXIT(
        {
            Write_Verification_Error(6001, 1, "%d %s %d", 7, "Punkt", 2);
            Write_Verification_Error(70000, 2, "zweite");
            Write_Verification_Error(0, 3, "Fehler beim Lesen der Lastfallergebnisse !!!");
            std::exit(0); // not reached
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(file("nw.erf"), "\n#NO -6001  7 Punkt 2\n"
                              "\n#NO -4464  zweite\n"
                              "\n#TX\nFehler beim Lesen der Lastfallergebnisse !!!\n");
    EXPECT_EQ(file("nw.rti"), "STAT 2\nSTAT 3\n");
}

TEST_F(Protocol, FatalNumberedEntryKeepsItsNumberModuloTheSixteenBits) {
    EXPECT_EXIT(Write_Verification_Error(70000, 3, "x"), ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(file("nw.erf"), "\n#NO 4464  x\n");
    EXPECT_EQ(file("nw.rti"), "STAT 3\n");
}

TEST_F(Protocol, WarningZeroIsATextEntryAndStillWritesStatTwo) {
    Write_Verification_Error(0, 1, "nur %s", "Text");
    Write_Verification_Error(0, 1, "noch einer");
    EXPECT_EQ(file("nw.erf"), "\n#TX\nnur Text\n\n#TX\nnoch einer\n");
    EXPECT_EQ(file("nw.rti"), "STAT 2\n");
}

TEST_F(Protocol, SeverityZeroAndNoEntriesWriteNoFiles) {
    Write_Verification_Error(6001, 0, "nichts");
    EXPECT_FALSE(has("nw.erf"));
    EXPECT_FALSE(has("nw.rti"));
}

TEST_F(Protocol, TheNameStandsBehindTheNumber) {
    Set_Verification_Error_Name("Platte");
    Write_Verification_Error(6002, 1, "w");
    Set_Verification_Error_Name(nullptr);
    EXPECT_EQ(file("nw.erf"), "\n#NO -6002 Platte w\n");
}

TEST_F(Protocol, ErrorListHasItsTableHeadEntriesAndEnd) {
    Reset_Error_List();
    EXPECT_EQ(Error_List_Enabled(), 1);
    Close_Error_List();
    EXPECT_FALSE(has("VEMONWER.TMP")) << "no entries, no file";
    Reset_Error_List();
    Append_Error_List("Init_Nachweis: Nachweis %d", 3);
    Append_Error_List("Exit_Nachweis: Nachweis %d", 4);
    Close_Error_List();
    EXPECT_EQ(file("VEMONWER.TMP"), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
                                    " Init_Nachweis: Nachweis 3\n"
                                    " Exit_Nachweis: Nachweis 4\n#END_OF_TEXT\n");
    // The next run removes the previous run's list before its first entry.
    Reset_Error_List();
    EXPECT_FALSE(has("VEMONWER.TMP"));
    Append_Error_List("neu");
    Close_Error_List();
    EXPECT_EQ(file("VEMONWER.TMP"), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n neu\n#END_OF_TEXT\n");
    Reset_Error_List();
}

} // namespace
