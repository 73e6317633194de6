// The system description print of the plane frame: with every option off only its headings
// (numbered by level, the deeper counters cleared after a higher heading, the outline levels
// closed), the header include and the calculation options; with the load tables on the beam
// loads under their load case; a model without imperfection layers has no chapter of them; the
// whole list rendered by the list printer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "kwint/app/kwoliopts.h"
#include "kwint/frame/kwbeamloadprint.h"
#include "kwint/frame/kwframeopts.h"
#include "kwint/frame/kwframesysprint.h"
#include "kwint/frame/tests/beamload_fixture.h"
#include "kwint/geometry/kwline.h"
#include "vemowin/core.h"

namespace {

class FrameSystemPrint : public BeamLoadTest {
  protected:
    System_Oli_Props kept{};
    Frame_Calc_Options kept_options{};
    void SetUp() override {
        BeamLoadTest::SetUp();
        kept = Oli_Props();
        kept_options = Frame_Calc_Options_Record();
        for (int f = 1; f <= Oli_Field_Count; ++f) Oli_Props().field[f] = 0;
        Loadcase(1);
        Loadcase(2);
    }
    void TearDown() override {
        Oli_Props() = kept;
        Frame_Calc_Options_Record() = kept_options;
        BeamLoadTest::TearDown();
    }
    std::string Print() {
        return Text_Of([](FILE* f) { Print_Frame_System(f); });
    }
    // The heading texts of the paragraphs in their order.
    static std::vector<std::string> Headings(const std::string& t) {
        std::vector<std::string> h;
        const std::string key = "#SHOWPARA\n0x0\n5\n-1\n ";
        for (size_t at = t.find(key); at != std::string::npos; at = t.find(key, at + 1)) {
            const size_t from = at + key.size();
            h.push_back(t.substr(from, t.find('\n', from) - from));
        }
        return h;
    }
};

// One heading of level 1 after two levels: both outline levels closed, the space reserved, the
// text as bookmark, page header and paragraph.
std::string Level_One_After_Two(const std::string& text) {
    return "\n#SETBOOKMARK\n17\n \n\n#SETBOOKMARK\n17\n \n\n#RESERVESPACE\n4\n\n#SETYPOS\n256 0.2\n"
           "\n#SETBOOKMARK\n16\n " + text + "\n\n#SETPAGEHEADER\n " + text +
           "\n#SHOWPARA\n0x0\n5\n-1\n " + text + "\n#END_OF_TEXT\n0x0\n-1\n\n#SETYPOS\n256 0.4\n";
}

TEST_F(FrameSystemPrint, AllOptionsOffLeavesTheHeadingsAndTheHeader) {
    Beam(0, 0, 4, 0);
    const std::string t = Print();
    const std::vector<std::string> expected = {
        "\xCE@1. Systembeschreibung", "\xCE@1.1. Globale Informationen",
        "\xCE@1.2. Beschreibung der St\x84" "be", "\xCE@2. Belastung",
        "\xCE@2.1. Lastbilder in Lastfall 1: LF", "\xCE@2.2. Lastbilder in Lastfall 2: LF"};
    EXPECT_EQ(Headings(t), expected);
    const std::string marks = "\n#SETBOOKMARKINT\n18 1\n\n#SETBOOKMARKINT\n14 0\n";
    EXPECT_EQ(t.substr(0, marks.size()), marks);
    // The header page of the current object's program.
    const char* program = CurOb_Programname();
    if (program && *program)
        EXPECT_NE(t.find("#INCLUDE\n%EXEC%\\" + std::string(program) + "\\HEADER.OLI\n\n"),
                  std::string::npos);
    else
        EXPECT_EQ(t.find("#INCLUDE"), std::string::npos);
    EXPECT_NE(t.find(Level_One_After_Two("\xCE@2. Belastung")), std::string::npos);
    for (const char* absent : {"#SHOWTABLE", "#SHOWGRAFIC", "Imperfektion", "Nachweise"})
        EXPECT_EQ(t.find(absent), std::string::npos) << absent;
    // A switch of the calculation options brings their table under the header.
    Frame_Calc_Options_Record().ignore_compression = 1;
    const std::string u = Print();
    const size_t include = u.find("Globale Informationen"), table = u.find(" Rechenlaufoptionen\n");
    ASSERT_NE(table, std::string::npos);
    EXPECT_LT(include, table);
    EXPECT_LT(table, u.find("Beschreibung der St\x84" "be"));
}

// The beam-load tables stand under their load case; imperfection layers get their chapter.
TEST_F(FrameSystemPrint, LoadTablesUnderTheirLoadCaseAndTheImperfectionChapter) {
    Model_Line* beam = Beam(0, 0, 4, 0);
    Oli_Props().field[Oli_Frame_Line_Load_Table] = 1;
    Oli_Props().field[Frame_Opt_Imperfection_Table] = 1;
    Load_Picture* p = Add_Load_Picture(Get_Frame_Beam_Loads(102, beam), 1);
    p->qa = 3;
    Calc_Load_Segments(Get_Frame_Beam_Loads(102, beam), 4);
    std::string t = Print();
    const size_t lc2 = t.find("Lastbilder in Lastfall 2: LF\n#END_OF_TEXT");
    ASSERT_NE(lc2, std::string::npos);
    EXPECT_NE(t.find(" Streckenlasten in Lastfall 2\n", lc2), std::string::npos);
    EXPECT_EQ(t.find(" Streckenlasten in Lastfall 1\n"), std::string::npos);
    Imperfection(1, 1, "manuell");
    Find_Or_Create_Imperfection(11 + 16777216, beam)->w0 = 5;
    t = Print();
    EXPECT_EQ(Headings(t).back(), "\xCE@3.1. Lastbilder in Imperfektionsfolie 1: manuell");
    EXPECT_NE(t.find(" Imperfektionslastbilder in Imperfektionsfolie 1\n"), std::string::npos);
}

TEST_F(FrameSystemPrint, RenderedByTheListPrinter) {
    Model_Line* beam = Beam(0, 0, 4, 0);
    for (int f = 1; f <= Oli_Field_Count; ++f) Oli_Props().field[f] = 1;
    Oli_Props().field[Frame_Opt_Verifications] = 0;
    Oli_Props().field[Frame_Opt_Tree] = 0; // its symbols are the load model's
    Get_Frame_Beam_Loads(101, beam)->temperature = 1;
    Get_Frame_Beam_Loads(101, beam)->to = 10;
    const std::string dir = ::testing::TempDir() + "framesysprint";
    std::system(("mkdir -p " + dir).c_str());
    const std::string file = dir + "/RAHM.OLI";
    Geo_Write_Text(file, "\n#LIBMASK\n%FONT%\\MASKEN.OLI\n\n" + Print());
    const std::string run = "VEMO_FONT=" + std::string(SUITE_SOURCE_DIR) + "/kwint/data/symbols " +
                            std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    EXPECT_EQ(std::system((run + " " + file + " " + dir + "/RAHM.pdf > out.log 2>&1").c_str()), 0)
        << Geo_Read_Text("out.log");
    EXPECT_GT(Geo_Read_Text(dir + "/RAHM.pdf").size(), 1000u);
}

} // namespace
