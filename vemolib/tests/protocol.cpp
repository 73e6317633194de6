#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "vemolib.h"

namespace {

std::string Slurp(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return "<missing>";
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A fresh folder as the current one while the test runs.
struct In_Temp_Folder {
    char old[4096] = {};
    In_Temp_Folder() {
        std::string templ = testing::TempDir() + "protoXXXXXX";
        const char* d = mkdtemp(templ.data());
        EXPECT_NE(d, nullptr);
        EXPECT_NE(getcwd(old, sizeof old), nullptr);
        EXPECT_EQ(d ? chdir(d) : -1, 0);
    }
    ~In_Temp_Folder() { EXPECT_EQ(chdir(old), 0); }
};

TEST(Protocol, OpeningEndAndSaveMarksInSlotOrder) {
    const In_Temp_Folder folder;
    Vemo_Set_Identifier("WXYZUV.000");
    Vemo_Set_Title("Bemessung");
    int32_t zero = 0, end = -99, open = 99;
    FEHLE1(&zero);
    FEHLE1(&end); // not open: nothing
    EXPECT_EQ(access("WXYZ.RTI", F_OK), -1);
    EXPECT_EQ(FEHLE1(&open), 0);
    EXPECT_EQ(Vemo_Protocol_Open(), 1);
    EXPECT_EQ(Vemo_Error_Unit(), 90);
    Vemo_Set_Save_Mark(7);
    Vemo_Set_Save_Mark(2);
    Vemo_Set_Save_Mark(11); // no such slot
    FEHLE1(&open);          // a second opening changes nothing
    EXPECT_EQ(Vemo_Message_Count(), 0);
    FEHLE1(&end);
    EXPECT_EQ(Vemo_Protocol_Open(), 0);
    EXPECT_EQ(access("WXYZ.ERF", F_OK), -1);
    EXPECT_EQ(Slurp("WXYZ.RTI"), "SAVE  2\nSAVE  7\nSTAT 1\nHIST Bemessung durchgef\x81hrt\n");

    // Marks are cleared by the opening; a counted message keeps the error file.
    FEHLE1(&open);
    Vemo_Message(5, nullptr);
    int32_t count = -5;
    FEHLE1(&count);
    EXPECT_EQ(Vemo_Message_Count(), 2);
    Vemo_Set_Save_Mark(3);
    FEHLE1(&end);
    EXPECT_EQ(Slurp("WXYZ.ERF"), "#NO    5\n");
    EXPECT_EQ(Slurp("WXYZ.RTI"), "STAT 2\nHIST Bemessung bedingt durchgef\x81hrt\n");
}

// Further history lines follow the program's own at a clean end, with or without messages; the
// opening drops lines of an earlier run, and the end drops them for the next.
TEST(Protocol, FurtherHistoryLinesAfterTheProgramsOwn) {
    const In_Temp_Folder folder;
    Vemo_Set_Identifier("WXYZUV.000");
    Vemo_Set_Title("Berechnung");
    int32_t end = -99, open = 99;
    Vemo_Add_History("vor der Er\x94" "ffnung"); // before the opening: dropped
    FEHLE1(&open);
    Vemo_Add_History("Phase Eingabe: 0.010 s, CPU 0.020 s");
    Vemo_Add_History("Lauf: 0.030 s, CPU 0.040 s");
    FEHLE1(&end);
    EXPECT_EQ(Slurp("WXYZ.RTI"), "STAT 1\nHIST Berechnung durchgef\x81hrt\n"
                                 "HIST Phase Eingabe: 0.010 s, CPU 0.020 s\n"
                                 "HIST Lauf: 0.030 s, CPU 0.040 s\n");
    FEHLE1(&open);
    Vemo_Message(5, nullptr);
    int32_t count = -5;
    FEHLE1(&count);
    Vemo_Add_History("Lauf: 1.000 s, CPU 2.000 s");
    FEHLE1(&end);
    EXPECT_EQ(Slurp("WXYZ.RTI"),
              "STAT 2\nHIST Berechnung bedingt durchgef\x81hrt\nHIST Lauf: 1.000 s, CPU 2.000 s\n");
    FEHLE1(&open);
    FEHLE1(&end);
    EXPECT_EQ(Slurp("WXYZ.RTI"), "STAT 1\nHIST Berechnung durchgef\x81hrt\n");
}

// A run that did other than its title says ends with its own history line in place of the
// title's, with or without messages, the further lines after it; the end drops it for the next
// run, and so does the opening.
TEST(Protocol, EndHistoryInPlaceOfTheTitlesLine) {
    const In_Temp_Folder folder;
    Vemo_Set_Identifier("WXYZUV.EIN");
    Vemo_Set_Title("Netzgenerierung");
    int32_t end = -99, open = 99;
    FEHLE1(&open);
    Vemo_Set_End_History("Testlauf ohne Netz");
    Vemo_Add_History("Lauf: 0.030 s");
    FEHLE1(&end);
    EXPECT_EQ(Slurp("WXYZ.RTI"), "STAT 1\nHIST Testlauf ohne Netz\nHIST Lauf: 0.030 s\n");
    FEHLE1(&open);
    Vemo_Set_End_History("Testlauf ohne Netz");
    Vemo_Message(5, nullptr);
    int32_t count = -5;
    FEHLE1(&count);
    FEHLE1(&end);
    EXPECT_EQ(Slurp("WXYZ.RTI"), "STAT 2\nHIST Testlauf ohne Netz\n");
    FEHLE1(&open);
    FEHLE1(&end);
    EXPECT_EQ(Slurp("WXYZ.RTI"), "STAT 1\nHIST Netzgenerierung durchgef\x81hrt\n");
    Vemo_Set_End_History("vor der Er\x94" "ffnung"); // before the opening: dropped
    FEHLE1(&open);
    FEHLE1(&end);
    EXPECT_EQ(Slurp("WXYZ.RTI"), "STAT 1\nHIST Netzgenerierung durchgef\x81hrt\n");
}

} // namespace
