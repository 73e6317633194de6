/*
 * Checks the writers of check lines, notes, message boxes, tab rows, abbreviation and literature
 * lists and picture blocks, by comparing the list text they produce and by rendering it. The
 * writers keep their state between calls (positions, page width, version, registered entries,
 * message slots), so the fixture resets much of it before each test and a test sets the version it
 * needs before it writes. The symbol test at the end works without the fixture and builds its own
 * picture folder, which the renderer finds through an environment variable.
 */
#include "olilines.h"
#include "olipage.h"
#include "olitext.h"
#include "plotstate.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "oli_capture.h"


namespace {

class OliLines : public ::testing::Test {
  protected:
    // A writer left open by an earlier test is ended before a new one begins. Width 17 and margin
    // 0 fix the layout that the expected positions rely on, and the two registers start empty so
    // that their answers do not depend on test order.
    void SetUp() override {
        Oli_Writer_End(nullptr);
        Oli_Writer_Begin();
        Oli_Reset_Positions();
        Oli_Set_Page_Width(17);
        Oli_Layout().left_margin = 0;
        Abbreviation_Clear();
        Literature_Clear();
    }
    // The set-up does not touch the version, so a test that sets 335 must not leave it to the next
    // one.
    void TearDown() override { Set_Oli_Version(0); }
};

// Check lines, note and title lines, a framed message box of three entries and one blank
// entry, the abbreviation and literature lists.
static void Write_Lines(FILE* f) {
    // A check line answers 1 when the comparison holds and 0 when it fails, besides writing the
    // line.
    EXPECT_EQ(Oli_Check_Line(f, "Ausnutzung:", 1.2, "<=", 1.0, 1, "(zul.)", "erf\x81llt",
                             "nicht erf\x81llt"), // erfüllt
              0);
    EXPECT_EQ(Oli_Check_Line(f, "Ausnutzung:", 0.8, "<=", 1.0, 1, "(zul.)", "erf\x81llt",
                             "nicht erf\x81llt"),
              1);
    Oli_Note_Line(f, "Hinweis %d", 3);
    Oli_Title_Line(f, "Titel");
    Message_Slot_Open(2);
    Add_Message(2, "Erste Meldung");
    Add_Message(2, "+Zweite");
    Add_Message(2, "   ");
    Add_Message(2, "Dritte Meldung ist lang");
    // (3 + 0.8) * 0.38 + 0.38; 0.18 cm for each of the 23 characters of the widest entry
    EXPECT_NEAR(Oli_Message_Box(f, 2, -1), 1.824, 1e-12);
    Add_Abbreviation("Lf", "Lastfall %d", 1);
    Add_Abbreviation("LK", "Lastkombination");
    // A key that is already registered is turned down with 0, unlike a literature title below,
    // which answers the position it already has.
    EXPECT_EQ(Add_Abbreviation("LK", "zweimal"), 0);
    Oli_Abbreviation_List(f);
    // Positions count from 1, and the repeated title answers 1 again instead of taking position 3.
    EXPECT_EQ(Literature_Add("DIN EN 1992-1-1"), 1);
    EXPECT_EQ(Literature_Add("DIN EN 1990"), 2);
    EXPECT_EQ(Literature_Add("DIN EN 1992-1-1"), 1);
    Oli_Literature_List(f);
}

TEST_F(OliLines, LinesListsAndMessageBoxMatchTheGoldenLists) {
    // The set-up runs once for the test, not once per version, so the second pass calls the same
    // registering functions again. The answers expected in Write_Lines hold there whether or not
    // the lists still contain the entries of the first pass.
    for (int v : {0, 335}) {
        const char* golden = v ? "lines_new.oli" : "lines_old.oli";
        SCOPED_TRACE(golden);
        Set_Oli_Version(v);
        Capture cap;
        Write_Lines(cap.f);
        std::string t = cap.Text();
        EXPECT_EQ(t, Read_All(Data_Path(golden)));
        // The reserved height is the box height 1.824 plus 0.5. The frame record after it spans 23
        // * 0.18 = 4.14 in width and 1.824 in height.
        EXPECT_NE(t.find("#RESERVESPACE\n2.324\n"), std::string::npos);
        EXPECT_NE(t.find("\n0.000000 4.140000 0.000000 1.824000\n"), std::string::npos);
        // A failed check prints the relation that is really true, so "<=" turns into ">" here.
        EXPECT_NE(t.find(" Ausnutzung: \xCE" "b1.2 > 1.0\xCEr (zul.) \xCE" "bnicht erf\x81llt\n"),
                  std::string::npos);
        EXPECT_NE(t.find("\xCE" "b!!\n"), std::string::npos);
        Expect_Renders(t, golden);
    }
}

TEST_F(OliLines, CheckLineMarksOnlyAFailureWithAFailureText) {
    struct Case {
        double a;
        const char* op;
        double b;
        int holds;
        const char* failed;
        bool mark;
    };
    // The mark "!!" needs both a failed comparison and a failure text; the null text in the second
    // case leaves it out although the answer is still 0. Equal values fail under "<".
    const Case cases[] = {
        {1.2, "<=", 1.0, 0, "nicht", true}, {1.2, "<=", 1.0, 0, nullptr, false},
        {1.04, "=<", 1.0, 1, "nicht", false}, // 1.0 at one decimal
        {0.9, ">=", 1.0, 0, "nicht", true},   {1.0, "<", 1.0, 0, "x", true},
        {1.1, ">", 1.0, 1, "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << c.op << c.b);
        Capture cap;
        EXPECT_EQ(Oli_Check_Line(cap.f, "L", c.a, c.op, c.b, 1, "", "ok", c.failed), c.holds);
        EXPECT_EQ(cap.Text().find("!!") != std::string::npos, c.mark);
    }
    char buf[128];
    // On failure the limit follows as the value to use, eta = 1.00. On success the actual relation
    // is printed, so 0.50 under "<=" shows as "<".
    EXPECT_STREQ(Format_Comparison_Check("eta", 1.2, "<=", 1.0, 2, buf), "1.20 > 1.00  \x88  eta = 1.00");
    EXPECT_STREQ(Format_Comparison_Check("eta", 0.5, "<=", 1.0, 2, buf), "0.50 < 1.00");
}

TEST_F(OliLines, ASecondTabRowSetupKeepsTheCellsAfterIt) {
    Set_Oli_Version(335);
    Capture cap;
    // A first column at 0 starts at the margin and needs no stop, so this row has stops at 3 and 8
    // only. The row set up next starts at 2, which makes both 2 and 5 stops.
    Oli_Tab_Row_Setup3(0, 3, 8);
    Oli_Tab_Cell(cap.f, "a");
    // Setting up a new row while one is open must first write out the open row with its old stops;
    // otherwise "a" would be placed by the stops of the new row.
    Oli_Tab_Row_Setup2(2, 5);
    Oli_Tab_Cell(cap.f, "b");
    Oli_Tab_Cell(cap.f, "c");
    Oli_Tab_Rows_End(cap.f);
    std::string t = cap.Text();
    // The open row ends with its own stops; the new row has both of its cells after tabs.
    EXPECT_NE(t.find("0x0 2\n2 3\n2 8\n-1\n a\n#END_OF_TEXT\n"), std::string::npos);
    EXPECT_NE(t.find("0x0 2\n2 2\n2 5\n-1\n \xCEtb\xCEtc\n#END_OF_TEXT\n"), std::string::npos);
    Expect_Renders(t, "tabrows");
    // No cell is written without a set-up.
    Capture none;
    Oli_Tab_Cell(none.f, "x");
    EXPECT_EQ(none.Text(), "");
}

// Keys at the margin, explanations at the stop one character (0.18 cm) behind the widest key.
TEST_F(OliLines, AbbreviationTable) {
    Set_Oli_Version(335);
    // With nothing registered the table writes no block at all, not even an empty one.
    Capture none;
    Oli_Abbreviation_Table(none.f);
    EXPECT_EQ(none.Text(), "");
    Add_Abbreviation("Lf", "Lastfall");
    Add_Abbreviation("LK", "Lastkombination %d", 2);
    Add_Abbreviation("GZT", "Grenzzustand der Tragf\x84higkeit"); // Tragfähigkeit
    // A style is set beforehand to show that the table leaves the caller's 5 in force, as read
    // back below.
    Oli_Set_Tab_Style(5);
    Capture cap;
    Oli_Abbreviation_Table(cap.f);
    std::string t = cap.Text();
    // The widest key is GZT with 3 characters, so the stop lies at (3 + 1) * 0.18 = 0.72.
    EXPECT_NE(t.find("0x0 1\n2 0.72\n-1\n"), std::string::npos) << t;
    EXPECT_NE(t.find("Lf\xCEtLastfall\n"), std::string::npos) << t;
    EXPECT_NE(t.find("LK\xCEtLastkombination 2\n"), std::string::npos);
    EXPECT_NE(t.find("GZT\xCEtGrenzzustand der Tragf\x84higkeit\n"), std::string::npos);
    EXPECT_EQ(Oli_Get_Tab_Style(), 5);
    Expect_Renders(t, "abbreviation table");
    // The tab-row state is cleared: a cell afterwards is not written.
    Capture after;
    Oli_Tab_Cell(after.f, "x");
    EXPECT_EQ(after.Text(), "");
}

TEST_F(OliLines, MessageSlotTypes) {
    struct Case {
        int type;
        const char* expected;
    };
    // The type chooses the marker before an entry. An entry starting with '+' continues the one
    // before it: the '+' is dropped and blanks as wide as the marker take its place, so "zwei"
    // lines up under "eins".
    const Case cases[] = {
        {0, " eins\n zwei\n \n"},
        {1, " \xCE/o\xCEr eins\n   zwei\n \n"},
        {2, "  0 eins\n    zwei\n \n"},
        {3, " >>> eins !\n     zwei !\n \n"},
    };
    for (const Case& c : cases) {
        Message_Slot_Open(5);
        Add_Message(5, "eins");
        Add_Message(5, "+zwei");
        Add_Message(5, "%s", "");
        EXPECT_EQ(Message_Slot_Size(5), 3);
        Capture cap;
        Write_Message_Slot(5, c.type, cap.f);
        EXPECT_EQ(cap.Text(), std::string("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n") + c.expected + "#END_OF_TEXT\n");
        // Writing a slot also closes it, which is why each round opens slot 5 again.
        EXPECT_EQ(Message_Slot_Active(5), 0);
    }
    Message_Slot_Open(6);
    // A slot holds 100 entries. The 20 further ones are ignored, so m99 at index 99 is the last,
    // and index 100 reads as the placeholder.
    for (int i = 0; i < 120; ++i) Add_Message(6, "m%d", i);
    EXPECT_EQ(Message_Slot_Size(6), 100);
    EXPECT_STREQ(Message_Text(6, 99), "m99");
    EXPECT_STREQ(Message_Text(6, 100), "?????");
    Message_Slot_Drop(6, 98);
    EXPECT_EQ(Message_Slot_Size(6), 2);
    Add_Message(11, "x"); // no such slot
    EXPECT_EQ(Message_Slot_Size(11), 0);
}

TEST_F(OliLines, PictureBlocks) {
    Capture cap;
    // The folder is put directly before the file name, so it has to bring its own trailing
    // backslash.
    Oli_Set_Picture_Folder("SYMBOLE\\");
    Oli_Picture(cap.f, 4, 2.5, "pfeil.bmp");
    EXPECT_EQ(cap.Text(), "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 4.0 0 2.5\n 27 0 2.5 %FONT%\\SYMBOLE\\pfeil.bmp\n-1\n\n#SETYPOS\n256 -0.3\n");
    // The folder stays set until it is changed, and the fixture does not reset it.
    Oli_Set_Picture_Folder("");
}

} // namespace

namespace {

// Renders a list and answers the report's problems and the first page as PNG bytes.
std::vector<std::string> Render_Problems(const std::string& list, std::string* page) {
    // The parser's answer is not checked here because its problems are returned together with
    // those of the renderer. The page is left unchanged if the caller passes null or no page comes
    // out.
    grft::Document doc;
    grft::Parse_Oli(list, doc, "symbol");
    grft::Render_Report report;
    std::vector<std::string> pages;
    int w = 0, h = 0;
    grft::Render_Page_Images(doc, testing::TempDir(), 20, &pages, &w, &h, &report);
    if (page && !pages.empty()) *page = pages[0];
    std::vector<std::string> all = doc.problems;
    all.insert(all.end(), report.problems.begin(), report.problems.end());
    return all;
}

TEST(OliSymbols, PictureRecordDrawsSymbolsOfTheSymbolFolderAndReportsMissingOnes) {
    // The process number keeps test runs that go on at the same time out of each other's folder.
    std::string folder = testing::TempDir() + "/symbols_" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    {
        // The stream lives in its own block so that the file is closed, and its content written,
        // before the renderer reads it.
        std::ofstream ocm(folder + "/KREUZ.OCM", std::ios::binary);
        ocm << "0 10 0 10\n 1  0 0 10 10\n 1  0 10 10 0\n 24  2 2 8 8\n-1\n";
    }
    {
        cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 20, 20);
        cairo_t* cr = cairo_create(png);
        cairo_set_source_rgb(cr, 0.1, 0.2, 0.9);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_write_to_png(png, (folder + "/BLAU.PNG").c_str());
        cairo_surface_destroy(png);
    }
    // Picture records name their file below %FONT%, and this variable makes that the temporary
    // folder; it has to be set before the first rendering.
    setenv("VEMO_FONT", folder.c_str(), 1);
    Oli_Set_Picture_Folder("");
    Capture bitmap;
    Oli_Picture(bitmap.f, 4, 4, "BLAU.PNG");
    std::string page_bitmap;
    EXPECT_TRUE(Render_Problems(bitmap.Text(), &page_bitmap).empty());
    Capture with, without, missing;
    Oli_Picture(with.f, 4, 4, "KREUZ.OCM");
    Oli_Picture(missing.f, 4, 4, "FEHLT.OCM");
    // This is the block Oli_Picture writes for a 4 by 4 picture with the symbol record left out,
    // so a difference between the pages comes from the symbol alone.
    std::fprintf(without.f, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 4.0 0 4.0\n-1\n\n#SETYPOS\n256 -0.3\n");
    std::string page_with, page_without;
    EXPECT_TRUE(Render_Problems(with.Text(), &page_with).empty());
    EXPECT_TRUE(Render_Problems(without.Text(), &page_without).empty());
    EXPECT_NE(page_with, page_without); // the symbol's lines and area are on the page
    EXPECT_NE(page_bitmap, page_without);
    std::vector<std::string> p = Render_Problems(missing.Text(), nullptr);
    // A missing symbol gives exactly one problem in the report.
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NE(p[0].find("symbol file not found"), std::string::npos);
    // The variable belongs to the whole process and would otherwise point later tests at a deleted
    // folder.
    unsetenv("VEMO_FONT");
    std::filesystem::remove_all(folder);
}

} // namespace
