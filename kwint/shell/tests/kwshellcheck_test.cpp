// The position check options: the flags of the four boxes, the sheet run by event scripts, the
// copy between segments, and the print of the positions of a verification.
#include "kwint/shell/kwshellcheck.h"

#include <gtest/gtest.h>

#include <string>

#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/shell/kwshellmat.h"

namespace {

class ShellChecks : public GeoTest {
  protected:
    void SetUp() override {
        GeoTest::SetUp();
        Application(121);
    }
    std::string Printed(int kind, const std::vector<int>& flags) {
        FILE* f = std::fopen("list.txt", "wb");
        Print_Position_Checks_List(f, 3, 0, nullptr, kind);
        for (size_t k = 0; k < flags.size(); ++k) {
            Shell_Material m;
            m.check_flags = flags[k];
            Print_Position_Checks_List(f, 3, int(k) + 1, &m, kind);
        }
        Print_Position_Checks_List(f, 3, -1, nullptr, kind);
        std::fclose(f);
        return Geo_Read_Text("list.txt");
    }
};

TEST_F(ShellChecks, TheBoxesGiveTheirBitsAndTheSetBit) {
    EXPECT_EQ(Shell_Check_Flags(1, 1, 1, 1), 31);
    EXPECT_EQ(Shell_Check_Flags(0, 0, 0, 0), 16);
    EXPECT_EQ(Shell_Check_Flags(1, 0, 1, 0), 21);
    EXPECT_EQ(Shell_Check_Flags(0, 1, 0, 1), 26);
}

TEST_F(ShellChecks, TheSheetByScript) {
    const std::string title = "sheet Positionsbezogene Nachweisoptionen\n";
    int flags = 31;
    // All four boxes off: only the "set" bit stays.
    Script(title + "click \"Normalspannungen (GL.33)\"\nclick \"Schubspannungen (Gl.34)\"\n"
                   "click \"Vergleichsspannungen (Gl.35)\"\n"
                   "click \"elastischer Querschnittsnachweis (6.2.1)\"\nclick \"OK\"\n");
    EXPECT_EQ(Edit_Shell_Check_Options(&flags), 1);
    EXPECT_EQ(flags, 16);
    // Changes cancelled: the flags as they were.
    Script(title + "click \"Schubspannungen (Gl.34)\"\nclick \"Abbrechen\"\n");
    EXPECT_EQ(Edit_Shell_Check_Options(&flags), 0);
    EXPECT_EQ(flags, 16);
    // Older flags 7 confirmed unchanged: 7 + 16.
    flags = 7;
    Script(title + "click \"OK\"\n");
    EXPECT_EQ(Edit_Shell_Check_Options(&flags), 1);
    EXPECT_EQ(flags, 23);
}

TEST_F(ShellChecks, UnknownMaterialHasNoDesignSheet) {
    Shell_Material m;
    m.kind = 2;
    EXPECT_EQ(Check_Shell_Section_Material(&m, nullptr), 0);
    EXPECT_NE(Log().find("unbekanntes Material"), std::string::npos) << Log();
}

TEST_F(ShellChecks, OptionsAreCopiedBetweenSegmentsOfOneMaterialOnly) {
    Shell_Material steel, steel2, concrete;
    steel.kind = 0, steel.check_flags = 18;
    steel2.kind = 0;
    Copy_Shell_Check_Options(&steel, nullptr, &steel2, nullptr);
    EXPECT_EQ(steel2.check_flags, 18);
    Faltwerk_BemeOps* options = Make_Faltwerk_BemeOps();
    Copy_Shell_Check_Options(&steel, nullptr, &concrete, options);
    EXPECT_EQ(concrete.check_flags, 31);
    Free_Faltwerk_BemeOps(options);
}

TEST_F(ShellChecks, TheDinTableHasARowPerPosition) {
    const std::string t = Printed(11, {31, 16 + 2});
    EXPECT_EQ(t.rfind("#SHOWTABLE\n 0 1 2\n \xCEHVerzeichnis der Fl\x84"
                      "chenpositionen zum Nachweis 3:\xCEr\n \n",
                      0),
              0u)
        << t;
    EXPECT_NE(t.find(" 1 0 -1 -1 1\n 6.0\n Pos. "), std::string::npos);
    EXPECT_NE(t.find("\n    1   ja    ja    ja\n    2  nein   ja   nein\n#END_OF_TEXT\n\n"),
              std::string::npos)
        << t;
}

TEST_F(ShellChecks, TheEc3ListBreaksAfterTwentyNumbers) {
    std::vector<int> flags(45, 31);
    flags[0] = 16 + 7; // without the EC3 check: not listed
    const std::string t = Printed(211, flags);
    const std::string head = "#SHOWTABLE\n 0 1 0\n \xCEHVerzeichnis der Fl\x84"
                             "chenpositionen zum Nachweis 3:\xCEr\n 1 0 -1 -1 0\n"
                             " Die hier aufgef\x81hrten Fl\x84" "chenpositionen werden nachgewiesen\n";
    ASSERT_EQ(t.rfind(head, 0), 0u) << t;
    std::string want;
    int on_line = 0;
    for (int p = 2; p <= 45; ++p) {
        char n[8];
        std::snprintf(n, sizeof n, "%5d ", p);
        want += n;
        if (++on_line == 20) want += "\n", on_line = 0;
    }
    want += "\n#END_OF_TEXT\n\n"; // 44 numbers: 20, 20 and 4
    EXPECT_EQ(t.substr(head.size()), want);
    // 45 listed: two full lines and one of 5.
    const std::string all = Printed(211, std::vector<int>(45, 31));
    size_t lines = 0;
    for (size_t at = head.size(); at < all.size(); ++at) lines += all[at] == '\n';
    EXPECT_EQ(lines, 3u + 2u); // three number lines, the end mark and its empty line
}

} // namespace
