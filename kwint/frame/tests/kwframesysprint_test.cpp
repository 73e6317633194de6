// The system description print of the plane frame: with every option off only its headings
// (numbered by level, the deeper counters cleared after a higher heading, the outline levels
// closed), the header include and the calculation options; with the load tables on the beam
// loads under their load case; a model without imperfection layers has no chapter of them; the
// whole list rendered by the list printer.
#include <gtest/gtest.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "kwint/app/kwcalcin.h"
#include "kwint/geometry/kwlinelist.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemowin/core.h"
#include "kwint/app/kwdata.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsyslist.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/frame/kwbeamloadprint.h"
#include "kwint/frame/kwframeopts.h"
#include "kwint/frame/kwframesysprint.h"
#include "kwint/frame/tests/beamload_fixture.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwlineprint.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "kwint/positions/kwpsupport.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"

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

// The load chapter shared by the frame's and the shell's lists: its headings through the
// caller's numberer, the load case names without their padding, and a load case's comment under
// its own heading only when the list asks for comments.
std::vector<std::pair<std::string, int>> chapter_headings;
void Record_Heading(FILE*, const char* text, int level) {
    chapter_headings.emplace_back(text ? text : "", level);
}

TEST_F(FrameSystemPrint, TheLoadChapterWithAndWithoutTheLoadCaseComments) {
    EditorLastfall* second = static_cast<EditorLastfall*>(Einw_Record_Of_Id(1, 102));
    ASSERT_NE(second, nullptr);
    second->text = strdup("Schnee nach Norm");
    const double loaded = Oli_Props().loaded_objects;
    for (bool comments : {true, false}) {
        chapter_headings.clear();
        const std::string t = Text_Of([&](FILE* f) { Print_Load_Chapter(f, Record_Heading, 500000, comments); });
        const std::vector<std::pair<std::string, int>> expected = {
            {"Belastung", 1}, {"Lastbilder in Lastfall 1: LF", 2}, {"Lastbilder in Lastfall 2: LF", 2}};
        EXPECT_EQ(chapter_headings, expected);
        const size_t logo = t.find("UserCommentLogo.ocm");
        EXPECT_EQ(logo != std::string::npos, comments) << t;
        EXPECT_EQ(t.find("Schnee nach Norm") != std::string::npos, comments) << t;
        EXPECT_EQ(Oli_Props().loaded_objects, loaded);
    }
    // The frame's list numbers them under its own chapter and prints the comment.
    const std::string t = Print();
    const size_t lc2 = t.find("Lastbilder in Lastfall 2: LF\n#END_OF_TEXT");
    ASSERT_NE(lc2, std::string::npos);
    EXPECT_NE(t.find("Schnee nach Norm", lc2), std::string::npos);
    EXPECT_EQ(t.find("Schnee nach Norm"), t.find("Schnee nach Norm", lc2));
}

// The member tables under "Beschreibung der Stäbe": the member table with its option, the
// table of elastic values over both beams with its own, each finished once.
TEST_F(FrameSystemPrint, TheMemberTablesByTheirOptions) {
    Beam(0, 0, 4, 0);
    Beam(4, 0, 4, 3);
    Oli_Props().field[Frame_Opt_Member_Table] = 1;
    std::string t = Print();
    const size_t members = t.find("#SHOWTABLE\n 1 0 6\n Stabverzeichnis\n");
    ASSERT_NE(members, std::string::npos);
    EXPECT_LT(t.find("Beschreibung der St\x84" "be"), members);
    EXPECT_LT(members, t.find("Belastung"));
    EXPECT_EQ(t.find("elastische Kennwerte"), std::string::npos);
    Oli_Props().field[Frame_Opt_Member_Table] = 0;
    Oli_Props().field[Frame_Opt_Elastic_Table] = 1;
    t = Print();
    EXPECT_EQ(t.find("Stabverzeichnis"), std::string::npos);
    const size_t elastic = t.find(" elastische Kennwerte der St\x84" "be\n");
    ASSERT_NE(elastic, std::string::npos);
    EXPECT_EQ(t.find(" elastische Kennwerte der St\x84" "be\n", elastic + 1), std::string::npos);
    EXPECT_NE(t.find("#END_OF_TEXT", elastic), std::string::npos);
}

// The frame's rows of the print-options sheet bound to their fields: a sketch under a table is
// active only while the table is on and drawn muted; the three sketch choices; the shell's own
// rows in class 4.
TEST_F(FrameSystemPrint, TheOptionRowsOfTheSheet) {
    const int n = Sheet_With_Area();
    ASSERT_GE(n, 0);
    int fields[Oli_Field_Count + 1] = {};
    Fill_System_Print_Options(n, fields);
    auto Switch = [&](int f) {
        const auto s = Switches_Of(n, &fields[f]);
        return s.size() == 1 ? s[0] : nullptr;
    };
    const int black = Nearest_RGB_Color(0, 0, 0), muted = Nearest_RGB_Color(32, 128, 128);
    struct Row {
        int field;
        const char* text;
        int active, colour;
    };
    const Row rows[] = {
        {Frame_Opt_Info_Graphic, "Grafik: Informationen zum Programmsystem", 1, black},
        {Frame_Opt_System_Graphic, "Grafik: Knotennummern, Lagerangaben, Gelenke", 1, black},
        {Frame_Opt_Member_Table, "Tabelle: Stabverzeichnis", 1, black},
        {Frame_Opt_Concrete_Sketch, "inkl. Erl\x84uterungsskizze", 0, muted},
        {Oli_Frame_Line_Load_Table, "Tabelle: Streckenlasten", 1, black},
        {Frame_Opt_Node_Loads, "Tabelle: Knotenlasten", 1, black},
        {80, "Tabelle: Nachweisoptionen (falls vorhanden)", 0, muted},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const ViewAreaItem* it = Switch(r.field);
        ASSERT_NE(it, nullptr);
        EXPECT_STREQ(it->text, r.text);
        EXPECT_EQ(*it->active, r.active);
        EXPECT_EQ(it->colour, r.colour);
    }
    const auto modes = Choices_Of(n, &fields[Oli_Frame_Line_Load_Sketch]);
    ASSERT_EQ(modes.size(), 3u);
    EXPECT_STREQ(modes[0]->text, "immer");
    EXPECT_STREQ(modes[2]->text, "nie");
    EXPECT_EQ(*modes[0]->active, 0);
    // The tables on: their sketches become active.
    fields[Frame_Opt_Concrete_Table] = fields[Oli_Frame_Line_Load_Table] = 1;
    Free_View_Area_Items(n);
    Fill_System_Print_Options(n, fields);
    EXPECT_EQ(*Switch(Frame_Opt_Concrete_Sketch)->active, 1);
    EXPECT_EQ(*Choices_Of(n, &fields[Oli_Frame_Line_Load_Sketch])[1]->active, 1);
    // The shell: no member table, its ring and area loads.
    Application(121);
    Free_View_Area_Items(n);
    Fill_System_Print_Options(n, fields);
    EXPECT_EQ(Switch(Frame_Opt_Member_Table), nullptr);
    ASSERT_NE(Switch(Frame_Opt_Node_Loads), nullptr);
    EXPECT_STREQ(Switch(Frame_Opt_Node_Loads)->text, "Tabelle: Ringlasten");
    EXPECT_STREQ(Switch(Oli_Frame_Line_Load_Table)->text, "Tabelle: Fl\x84" "chenlastenlasten");
    Application(220);
    Close_View_Area(n);
}

// The member lists of the verifications come from the frame's lines: the stress switches
// (object kind 3, verification kind 21) of a 5 m beam and a 4 m column under their line numbers,
// each row's member lengths set from its line first; a number without line and every row with
// the member-list option off write nothing; kinds 4 and 6 write nothing and answer 16 and 24.
TEST_F(FrameSystemPrint, TheVerificationMemberListsComeFromTheFramesLines) {
    Model_Line* beam = Beam(0, 0, 5, 0);
    Model_Line* column = Beam(5, 0, 5, 4);
    beam->section->din88_checks = 1 | 4, beam->section->din88_omega = 1.25;
    column->section->din88_checks = 2;
    char rows[2][80];
    std::snprintf(rows[0], sizeof rows[0], "%5d      ja      nein      1.25\n", beam->number);
    std::snprintf(rows[1], sizeof rows[1], "%5d     nein      ja        -\n", column->number);
    const std::string head = "#SHOWTABLE\n 0 1 1\n \xCEHStabverzeichnis zum Nachweis 5:\xCEr\n";
    const std::string columns = " Stab   Normal-   Schub-      \xD0\n   -    spannung spannung     -\n";
    double lengths[2] = {};
    auto list = [&](int option) {
        Oli_Props().field[Oli_Zu_Bemessende_Staebe] = option;
        return Text_Of([&](FILE* f) {
            Print_Verification_Objects_Hook(f, 21, 5, nullptr, 3, 0);
            Print_Verification_Objects_Hook(f, 21, 5, nullptr, 3, beam->number);
            lengths[0] = Get_Frame_Member_Lengths().member;
            Print_Verification_Objects_Hook(f, 21, 5, nullptr, 3, 99);
            Print_Verification_Objects_Hook(f, 21, 5, nullptr, 3, column->number);
            lengths[1] = Get_Frame_Member_Lengths().member;
            Print_Verification_Objects_Hook(f, 21, 0, nullptr, 3, 0);
        });
    };
    const std::string on = list(1);
    EXPECT_EQ(on.rfind(head, 0), 0u) << on;
    const size_t at = on.find(columns);
    ASSERT_NE(at, std::string::npos) << on;
    EXPECT_EQ(on.substr(at + columns.size()),
              std::string(rows[0]) + rows[1] + "#END_OF_TEXT\n\n");
    EXPECT_DOUBLE_EQ(lengths[0], 5.0);
    EXPECT_DOUBLE_EQ(lengths[1], 4.0);
    const std::string off = list(0);
    EXPECT_EQ(off.find(rows[0]), std::string::npos) << off;
    EXPECT_EQ(off.find(rows[1]), std::string::npos) << off;
    EXPECT_NE(off.find("#END_OF_TEXT"), std::string::npos) << off;
    Oli_Props().field[Oli_Zu_Bemessende_Staebe] = 1;
    for (const int kind : {4, 6}) {
        int answer = 0;
        EXPECT_EQ(Text_Of([&](FILE* f) { answer = Print_Member_List_Row(f, 21, 5, nullptr, kind, beam->number); }), "");
        EXPECT_EQ(answer, 4 * kind);
    }
}

// The system graphic of a portal, 6 m wide with columns of 4 m (Z down, the corners at Z = -4),
// in the frame's plane: the plane's local y is Z, and the window (x_min - 9u, x_max + 9u,
// y_max + 9u, y_min - 9u) runs it down the page, so the girder is drawn on top and the fixed
// feet below. The unit u by hand: t = 1.7 / 4 cm per m gives 2.8475 x 1.9975 cm, B = 9925 below
// 80000, so t = 0.425 sqrt(80000 / 9925) = 1.20662 and u = 0.1 / t = 0.0828765 m; the height of
// size 2 is int(2 x 5 / 14 x 80000) = 57142.
TEST_F(FrameSystemPrint, ThePortalsSystemGraphicStandsOnItsFeet) {
    Create_Default_Plane();
    Model_Point* f1 = Point(0, 0, 0, 1);
    Model_Point* c1 = Point(0, 0, -4, 2);
    Model_Point* c2 = Point(6, 0, -4, 3);
    Model_Point* f2 = Point(6, 0, 0, 4);
    Line(f1, c1), Line(c1, c2), Line(c2, f2);
    Renumber_Lines();
    for (Model_Point* p : {f1, f2}) {
        if (!p->support) p->support = New_Point_Support();
        p->support->disp_r = -1, p->support->disp_t = -1, p->support->rot_s = -1;
    }
    Oli_Props().field[Frame_Opt_System_Graphic] = 1;
    Oli_Props().field[Frame_Opt_System_Graphic_Size] = 2;
    // Printed from the 3D view, drawn in the plane's view, the 3D view given back.
    Set_View_Mode(0);
    const std::string text = Print();
    EXPECT_EQ(View_Mode(), 0);
    const double u = 0.1 / (0.425 * std::sqrt(80000.0 / 9925));
    auto num = [](double v) {
        char t[32];
        std::snprintf(t, sizeof t, "%f", v);
        return std::string(t);
    };
    const std::string window = "0 0 0\n57142\n" + num(-9 * u) + " " + num(6 + 9 * u) + " " +
                               num(9 * u) + " " + num(-4 - 9 * u) + "\n";
    EXPECT_NE(text.find(window), std::string::npos) << window << text;
    EXPECT_NE(text.find("4 5\n1 0.000000 0.000000 0.000000 -4.000000\n"
                        "1 0.000000 -4.000000 6.000000 -4.000000\n"
                        "1 6.000000 -4.000000 6.000000 0.000000\n"),
              std::string::npos)
        << text;
    // The orientation lines 0.8 u to the left of each member: inside the portal.
    EXPECT_NE(text.find("1 " + num(0.8 * u) + " 0.000000 " + num(0.8 * u) + " -4.000000\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("1 0.000000 " + num(-4 + 0.8 * u) + " 6.000000 " + num(-4 + 0.8 * u)),
              std::string::npos)
        << text;
    // Fixed in X, Z and rotation at both feet, symbols of size 4 u.
    for (const char* x : {"0.000000", "6.000000"})
        EXPECT_NE(text.find(std::string("35 ") + x + " 0.000000 " + num(4 * u) + " 90.000000 P-Fest\n35 " +
                            x + " 0.000000 " + num(4 * u) + " 0.000000 P-Fest\n35 " + x +
                            " 0.000000 " + num(4 * u) + " 0.000000 M-Fest\n"),
                  std::string::npos)
            << text;
    // Rendered: the longest black run of the page is the girder; from its left end the column
    // runs down for 4 / 6 of the girder's length, and nothing of that length rises above it.
    const std::string folder = dir + "/portal";
    const std::string rendered = Geo_Render_List(text, folder, "PORT");
    Snapshot page(folder + "/PORT.png", Snapshot::ReadPng{});
    std::filesystem::remove_all(folder);
    ASSERT_EQ(rendered, "");
    ASSERT_TRUE(page.Ok());
    auto black = [&](int x, int y) {
        const uint32_t c = page.At(x, y);
        return int(c >> 16) < 90 && int((c >> 8) & 0xFF) < 90 && int(c & 0xFF) < 90;
    };
    int gy = -1, gx0 = 0, gx1 = -1;
    for (int y = 0; y < 891; ++y)
        for (int x = 0, start = 0; x <= 630; ++x) {
            if (x < 630 && black(x, y)) continue;
            if (x - start > gx1 - gx0) gy = y, gx0 = start, gx1 = x - 1;
            start = x + 1;
        }
    ASSERT_GT(gx1 - gx0, 150);
    // The size number 57142 is the drawing's area on the page in dots of 300 per inch, divided
    // by 8, for the window of (6 + 18 u) x (4 + 18 u) m: the girder of 6 m is 6 s cm long on
    // the page of 30 pixels a cm, its pen's width (2.5 pt, 2.6 pixels) beyond.
    const double s = std::sqrt(57142 * 8 / std::pow(300 / 2.54, 2) / ((6 + 18 * u) * (4 + 18 * u)));
    EXPECT_NEAR(s, 0.8925, 1e-4);
    EXPECT_NEAR((gx1 - gx0 + 1) / 30.0, 6 * s + 2.5 / 72 * 2.54, 0.07);
    const int column = (gx1 - gx0) * 4 / 6;
    auto run_from = [&](int step) { // consecutive rows with black at the left end
        int n = 0;
        for (int y = gy + step * 4; y >= 0 && y < 891; y += step, ++n) {
            bool any = false;
            for (int x = std::max(0, gx0 - 2); x <= gx0 + 3; ++x) any = any || black(x, y);
            if (!any) break;
        }
        return n;
    };
    EXPECT_GT(run_from(+1), column * 9 / 10);
    EXPECT_LT(run_from(-1), column / 10);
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

// The example frame saved headless: its system print list holds the beam loads of its load
// cases as entered (load case 1 self weight 25 and 5 on beams 6 and 7, a constant 5 on beam 6
// and a trapezoid 2 to 4 on beam 7 over their 6 m; load case 3 the temperature 10 / -10 on the
// timber beam with h 0.5 m and its 0.5e-5/K, 10 kN and 5 kNm at 2 m on column 4) and renders.
// Read back, load case 2's snow on the two horizontal beams sums by hand to 42.5 kN in six
// pictures: triangles 3 and 2 over 6 m (9 + 6), 4 over 2 m (8), a falling 3 over 2 m (3), a
// rising 6 over 4 m (12) and a trapezoid 1 to 2 over 3 m (4.5).
class FrameExamplePrint : public GeoTest {
  protected:
    // The model read back leaves its load model, beam loads and imperfections to nobody else.
    void TearDown() override {
        Free_All_Frame_Beam_Loads();
        Clear_Imperfections();
        Einw_Free_Lists();
        GeoTest::TearDown();
    }
    // The example's model in a component folder of the test folder; answers the folder.
    std::string Example_Component() {
        const std::string example = std::string(SUITE_SOURCE_DIR) + "/examples/frame/";
        const std::string component = dir + "/FRAM";
        std::filesystem::create_directories(component);
        std::filesystem::create_directories(dir + "/data");
        for (const char* f : {"FRAM.KWD", "FRAM.KWS"})
            std::filesystem::copy_file(example + f, component + "/" + f);
        return component;
    }
};

TEST_F(FrameExamplePrint, TheExamplesLoadsInItsSystemPrintList) {
    const std::string example = std::string(SUITE_SOURCE_DIR) + "/examples/frame/";
    const std::string component = Example_Component();
    ASSERT_EQ(Geo_Save_Headless(dir, component, "FRAM", 220), 0)
        << Geo_Read_Text(component + "/kwint.out");
    const std::string list = Geo_Read_Text(component + "/FRAM_SYS.OLI");
    const std::string weights =
        "#SHOWTABLE\n 1 0 0\n Eigengewichtslasten in Lastfall 1\n 1 1 -1 -1 1\n 6.0\n"
        "  Stab   Rohdichte\n   -       kN/m\xCE/3\xCEr\n";
    const size_t at = list.find(weights);
    ASSERT_NE(at, std::string::npos) << list.substr(0, 3000);
    const std::string rows = list.substr(at + weights.size(), 200);
    EXPECT_NE(rows.find(" \xCE" "b    6\xCE" "r    25.000\n"), std::string::npos) << rows;
    EXPECT_NE(rows.find(" \xCE" "b    7\xCE" "r     5.000\n"), std::string::npos) << rows;
    EXPECT_NE(list.find(" \xCE" "b    6\xCE" "r   1G      5.000      -        -      6.000    -\n"),
              std::string::npos);
    EXPECT_NE(list.find(" \xCE" "b    7\xCE" "r   4G      2.000     4.000     -      6.000    -\n"),
              std::string::npos);
    EXPECT_NE(list.find(" \xCE" "b    7\xCE" "r    10.00  -10.00   0.500   0.500\n"),
              std::string::npos);
    EXPECT_NE(list.find(" \xCE" "b    4\xCE" "r   G      10.000     5.000   2.000"), std::string::npos);
    // The manual layer 1 is drawn under its own number.
    EXPECT_NE(list.find(" belastete Objekte in Imperfektionsfolie 1\n"), std::string::npos);
    // The node table and the member list, byte for byte against the golden chapter read over by
    // hand: the nodes (0, 0), (6, 0), (12, 0) on the ground and (0, -4), (6, -4), (12, -4) above
    // (Z down), none supported; the foundations 1-2 and 2-3 of 6 m bedded with 50 000 kN/m3 on
    // 0.40 m, the columns 1-4, 2-5, 3-6 of 4 m, the right one hinged at its end, the girders 4-5
    // and 5-6 of 6 m; no eccentricities, no compression cut-off.
    const std::string end = "#END_OF_TEXT\n";
    const size_t nodes = list.find("#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 3\n");
    const size_t members = list.find("#SHOWTABLE\n 1 0 6\n Stabverzeichnis\n");
    ASSERT_TRUE(nodes != std::string::npos && members != std::string::npos);
    const std::string tables = list.substr(nodes, list.find(end, nodes) + end.size() - nodes) +
                               list.substr(members, list.find(end, members) + end.size() - members);
    EXPECT_EQ(tables, Geo_Read_Text(example + "FRAM_SYS_TABLES.OLI"));
    // Saved from the 3D view, the system graphic stands in the frame's plane: its members run
    // between the six nodes (X 0, 6, 12 at Z 0 and -4; local y = Z) inside the window, where the
    // node masks are.
    {
        const size_t at = list.find(" Knotennummern, Lagerangaben, Gelenke und Staborientierungen\n");
        ASSERT_NE(at, std::string::npos);
        std::istringstream in(list.substr(at, list.find("\n0\n", at) - at));
        std::string line;
        std::getline(in, line), std::getline(in, line), std::getline(in, line);
        double x_lo = 0, x_hi = 0, y_first = 0, y_second = 0;
        in >> x_lo >> x_hi >> y_first >> y_second;
        EXPECT_GT(y_first, y_second); // Z down the page
        // The member lines come first, up to the dashed orientation lines.
        std::set<std::pair<long, long>> ends;
        while (std::getline(in, line) && line != "38 2 0.1 0.1 0.05") {
            std::istringstream r(line);
            std::string kind;
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            r >> kind >> x1 >> y1 >> x2 >> y2;
            if (kind != "1") continue;
            for (const double x : {x1, x2}) EXPECT_TRUE(x >= x_lo && x <= x_hi) << line;
            for (const double y : {y1, y2}) EXPECT_TRUE(y <= y_first && y >= y_second) << line;
            ends.insert({std::lround(x1), std::lround(y1)});
            ends.insert({std::lround(x2), std::lround(y2)});
        }
        const std::set<std::pair<long, long>> nodes = {{0, 0}, {6, 0}, {12, 0}, {0, -4}, {6, -4}, {12, -4}};
        EXPECT_EQ(ends, nodes);
    }
    // The picture of imperfection layer 1 (a sway of the three columns): each curve, between the
    // green pen and the black one, runs from one end of its column to the other, the ends of the
    // curve lying on the normals of the column at its ends.
    {
        const size_t at = list.find(" belastete Objekte in Imperfektionsfolie 1\n");
        ASSERT_NE(at, std::string::npos);
        std::istringstream in(list.substr(at, list.find("\n0\n", at) - at));
        struct Segment {
            double x1, y1, x2, y2;
        };
        std::vector<Segment> lines;
        std::vector<std::vector<Segment>> curves;
        bool in_curve = false;
        for (std::string line; std::getline(in, line);) {
            if (line == "50 123 230 0") in_curve = true, curves.emplace_back();
            if (line == "50 0 0 0") in_curve = false;
            std::istringstream r(line);
            std::string kind;
            Segment g{};
            if (!(r >> kind >> g.x1 >> g.y1 >> g.x2 >> g.y2) || kind != "1") continue;
            (in_curve ? curves.back() : lines).push_back(g);
        }
        ASSERT_EQ(curves.size(), 3u);
        for (const std::vector<Segment>& c : curves) {
            ASSERT_EQ(c.size(), 12u);
            const double ax = c.front().x1, ay = c.front().y1, bx = c.back().x2, by = c.back().y2;
            // The member whose ends the curve's ends stand on (distance along it 0 and its length).
            int found = 0;
            for (const Segment& l : lines) {
                const double dx = l.x2 - l.x1, dy = l.y2 - l.y1, length = std::hypot(dx, dy);
                if (!(length > 0)) continue;
                const double ta = ((ax - l.x1) * dx + (ay - l.y1) * dy) / length;
                const double tb = ((bx - l.x1) * dx + (by - l.y1) * dy) / length;
                found += std::fabs(ta) < 1e-6 && std::fabs(tb - length) < 1e-6 &&
                         std::hypot(ax - l.x1, ay - l.y1) < 1.0;
            }
            EXPECT_GT(found, 0) << ax << " " << ay << " -> " << bx << " " << by;
        }
    }
    const std::string run = "VEMO_FONT=" + std::string(SUITE_SOURCE_DIR) + "/kwint/data/symbols " +
                            std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    const std::string rendered = dir + "/FRAM.pdf";
    std::system((run + " " + component + "/FRAM_SYS.OLI " + rendered + " > out.log 2>&1").c_str());
    EXPECT_EQ(Geo_Read_Text("out.log").find("unknown"), std::string::npos) << Geo_Read_Text("out.log");
    EXPECT_GT(Geo_Read_Text(rendered).size(), 1000u);
    // The line-load tables' titles refer to the page of the sketch of the load pictures and
    // directions: both references name the page that shows it.
    if (std::system("command -v pdftotext > /dev/null 2>&1") == 0) {
        ASSERT_EQ(std::system(("pdftotext " + rendered + " " + dir + "/FRAM.txt").c_str()), 0);
        const std::string text = Geo_Read_Text(dir + "/FRAM.txt");
        std::vector<std::string> pages(1);
        for (char ch : text)
            if (ch == '\f') pages.emplace_back();
            else pages.back() += ch;
        EXPECT_EQ(text.find("Seite ?"), std::string::npos) << text;
        const std::regex reference("Erl\xC3\xA4uterungsskizze Seite ([0-9]+)\\)");
        int references = 0;
        const std::sregex_iterator none;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), reference); it != none; ++it) {
            ++references;
            const size_t page = std::stoul((*it)[1]);
            ASSERT_TRUE(page >= 1 && page <= pages.size()) << page;
            EXPECT_NE(pages[page - 1].find("Erl\xC3\xA4uterung der Lastbildtypen und Lastrichtungen"),
                      std::string::npos)
                << page << "\n" << pages[page - 1];
        }
        EXPECT_EQ(references, 2) << text;
    }

    Application(220);
    Set_Component_Identifier("FRAM");
    std::filesystem::current_path(component);
    FILE* f = std::fopen("FRAM.KWD", "r");
    ASSERT_NE(f, nullptr);
    Clear_Model();
    Read_Data_from_File(f);
    std::fclose(f);
    double fx = 0, fz = 0;
    EXPECT_EQ(Sum_Beam_Loads_Of_Loadcase(Einw_Id_Of_Number(1, 2), &fx, &fz), 6);
    EXPECT_NEAR(fz, 42.5, 1e-9);
    EXPECT_NEAR(fx, 0, 1e-12);
    Clear_Model();
    std::filesystem::current_path(dir);
}

// The example's loaded objects of load case 1 (self weight on the girders 6 and 7, X 0 to 12 at
// Z = -4, above the bedded foundations at Z = 0, Z down), rendered: the loaded girders (drawn
// bold) carry the load diagrams above them with the arrows pointing down onto them, and the
// columns run down from them to the foundations.
TEST_F(FrameExamplePrint, TheLoadedObjectsStandOnTheirFeet) {
    const std::string component = Example_Component();
    ASSERT_EQ(Geo_Save_Headless(dir, component, "FRAM", 220), 0) << Geo_Read_Text(component + "/kwint.out");
    const std::string list = Geo_Read_Text(component + "/FRAM_SYS.OLI");
    const std::string folder = dir + "/loaded";
    ASSERT_TRUE(Geo_Render_Picture(list, " belastete Objekte in Lastfall 1\n", folder, "LOAD"));
    Snapshot page(folder + "/LOAD.png", Snapshot::ReadPng{});
    ASSERT_TRUE(page.Ok());
    auto black = [&](int x, int y) {
        const uint32_t c = page.At(x, y);
        return int(c >> 16) < 90 && int((c >> 8) & 0xFF) < 90 && int(c & 0xFF) < 90;
    };
    // The diagram of girder 6 is filled in light blue (215, 234, 255) with dark blue arrows.
    auto blue = [&](int x, int y) {
        const uint32_t c = page.At(x, y);
        const int r = int(c >> 16), g = int((c >> 8) & 0xFF), b = int(c & 0xFF);
        return b >= 150 && b > r + 25 && b > g;
    };
    // Any line, the thin grey members among them.
    auto dark = [&](int x, int y) {
        const uint32_t c = page.At(x, y);
        return int(c >> 16) + int((c >> 8) & 0xFF) + int(c & 0xFF) < 600;
    };
    // The self weight's symbol at the middle of each girder: dark green (0, 119, 0) on yellow.
    auto symbol = [&](int x, int y) {
        const uint32_t c = page.At(x, y);
        const int r = int(c >> 16), g = int((c >> 8) & 0xFF), b = int(c & 0xFF);
        return g > r + 50 && (g > b + 50 || (r > 200 && b < 150));
    };
    // The loaded girders are drawn bold: the longest black run of the page, through the
    // symbols on them, is one of them.
    int gy = -1, x0 = 0, x1 = -1;
    for (int y = 0; y < 820; ++y)
        for (int x = 0, start = 0; x <= 630; ++x) {
            if (x < 630 && (black(x, y) || symbol(x, y))) continue;
            if (x - start > x1 - x0) gy = y, x0 = start, x1 = x - 1;
            start = x + 1;
        }
    ASSERT_GT(x1 - x0, 100);
    // From the girder's left end the column runs down for 4 / 6 of its length; above it only
    // the diagram's edge, lower than that.
    const int column = (x1 - x0) * 4 / 6;
    auto run_from = [&](int step) {
        int n = 0;
        for (int y = gy + step * 4; y >= 0 && y < 891; y += step, ++n) {
            bool any = false;
            for (int x = std::max(0, x0 - 2); x <= x0 + 2; ++x) any = any || dark(x, y);
            if (!any) break;
        }
        return n;
    };
    EXPECT_GT(run_from(+1), column * 9 / 10);
    EXPECT_LT(run_from(-1), column * 9 / 10);
    // The blue diagram of girder 6 stands above the girders, none of it below (down to the
    // height of the blue support displacement symbol at the right foot).
    int above = 0, below = 0;
    for (int x = 0; x < 630; ++x)
        for (int d = 3; d < column * 3 / 4; ++d) above += blue(x, gy - d), below += blue(x, gy + d);
    EXPECT_GT(above, x1 - x0);
    EXPECT_EQ(below, 0);
    // The arrows of that girder point down: their heads, wider than the shafts, sit just above
    // the girder. The light fill of the diagram is no ink.
    const int r0 = x0 + 3, r1 = x1 - 3;
    auto ink_in_row = [&](int y) {
        int n = 0;
        for (int x = std::max(0, r0); x < std::min(630, r1); ++x) n += dark(x, y);
        return n;
    };
    int top = gy - 2;
    while (top > 0 && ink_in_row(top - 1) > 0) --top;
    ASSERT_LT(top, gy - 10);
    const int mid = (top + gy) / 2;
    int heads = 0;
    for (int d = 2; d <= 6; ++d) heads = std::max(heads, ink_in_row(gy - d));
    EXPECT_GT(heads, ink_in_row(mid) * 3 / 2) << "diagram from row " << top << " to the girders at " << gy;
    // The imperfection layer's curves (the green pen) lie along the columns they bend, between
    // the feet at Z = 0 and the girders at Z = -4, in the plane's coordinates as the lines.
    const size_t layer = list.find(" belastete Objekte in Imperfektionsfolie 1\n");
    ASSERT_NE(layer, std::string::npos);
    std::istringstream block(list.substr(layer, list.find("\n0\n\n", layer) - layer));
    bool green = false;
    int curve_points = 0;
    for (std::string line; std::getline(block, line);) {
        if (line.rfind("50 ", 0) == 0) green = line == "50 123 230 0";
        double xa, ya, xb, yb;
        if (!green || std::sscanf(line.c_str(), "1 %lf %lf %lf %lf", &xa, &ya, &xb, &yb) != 4) continue;
        for (const double y : {ya, yb}) EXPECT_TRUE(y <= 1e-6 && y >= -4 - 1e-6) << line;
        curve_points += 2;
    }
    EXPECT_GT(curve_points, 20);
    // Rendered, the curves are green (123, 230, 0): beside each of the three columns, between
    // the girders' height and the feet, the picture holds green ink, and none above the girders.
    ASSERT_TRUE(Geo_Render_Picture(list, " belastete Objekte in Imperfektionsfolie 1\n", folder, "LAYER"));
    Snapshot curves(folder + "/LAYER.png", Snapshot::ReadPng{});
    ASSERT_TRUE(curves.Ok());
    auto curve = [&](int x, int y) {
        const uint32_t c = curves.At(x, y);
        const int r = int(c >> 16), g = int((c >> 8) & 0xFF), b = int(c & 0xFF);
        return g > 150 && g > r + 60 && g > b + 100;
    };
    int rows_with_green = 0, first_row = -1, last_row = -1;
    for (int y = 0; y < 820; ++y) {
        int n = 0;
        for (int x = 0; x < 630; ++x) n += curve(x, y);
        if (!n) continue;
        rows_with_green += 1, last_row = y;
        if (first_row < 0) first_row = y;
    }
    ASSERT_GT(rows_with_green, 50);
    // Three curves cross a row halfway down.
    int crossings = 0;
    for (int x = 1, mid = (first_row + last_row) / 2; x < 630; ++x) crossings += curve(x, mid) && !curve(x - 1, mid);
    EXPECT_EQ(crossings, 3) << "green rows " << first_row << " to " << last_row;
}


// Every sketch of ours that the examples' system print lists show (the frame's and the shell's
// "_SYS.OLI", the folded plate's, the wall's and the plates' "_SY0.OLI", each saved by kwint)
// keeps its texts inside its picture: each is drawn as the list places it ("27 dx dy" in its
// box) into a window twice the box's size, with the box itself outlined in magenta; the ink of
// the sketch lies inside the outline (the list's own picture cuts whatever lies outside its box).
TEST_F(FrameExamplePrint, OurSketchesKeepTheirTextsInsideTheirPictures) {
    struct Example {
        const char* folder;
        const char* id;
        int application;
        const char* list;
    };
    const Example examples[] = {{"frame", "FRAM", 220, "_SYS.OLI"},   {"shell", "SHEL", 121, "_SYS.OLI"},
                                {"folded", "FALT", 105, "_SY0.OLI"},  {"wall", "WAND", 103, "_SY0.OLI"},
                                {"square", "QUAD", 104, "_SY0.OLI"},  {"twopos", "ZWEI", 105, "_SY0.OLI"},
                                {"platerest", "QUAD", 104, "_SY0.OLI"}};
    std::string list;
    std::filesystem::create_directories(dir + "/data");
    for (const Example& e : examples) {
        const std::string example = std::string(SUITE_SOURCE_DIR) + "/examples/" + e.folder + "/";
        const std::string component = dir + "/" + e.folder + "/" + e.id;
        std::filesystem::create_directories(component);
        for (const std::string& f : {std::string(e.id) + ".KWD", std::string(e.id) + ".KWS"})
            if (std::filesystem::exists(example + f)) std::filesystem::copy_file(example + f, component + "/" + f);
        ASSERT_EQ(Geo_Save_Headless(dir, component, e.id, e.application), 0)
            << e.folder << ": " << Geo_Read_Text(component + "/kwint.out");
        const std::string text = Geo_Read_Text(component + "/" + e.id + e.list);
        EXPECT_GT(text.size(), 1000u) << e.folder;
        list += text;
    }
    const std::string symbols = std::string(SUITE_SOURCE_DIR) + "/kwint/data/symbols/";
    // The pictures of one file: "-1", the box "x0 x1 y_foot y_top", the sketch record.
    const std::regex sketch("\n-1\n(\\S+) (\\S+) (\\S+) (\\S+)\n27 (\\S+ \\S+) %FONT%\\\\([\\w-]+\\.OCM)\n0\n");
    std::set<std::string> seen;
    for (auto it = std::sregex_iterator(list.begin(), list.end(), sketch); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        // The font folder's file of that name in any case.
        std::string name;
        for (const auto& e : std::filesystem::directory_iterator(symbols))
            if (strcasecmp(e.path().filename().c_str(), m[6].str().c_str()) == 0) name = e.path().filename().string();
        if (name.empty() || !seen.insert(name).second) continue;
        // Its own width in its head (a fifth number on the first line) gives it its own scale, in
        // the list's box as in the wider window below; a sketch without one is fitted into the room
        // right of and below its point, which the wider window would widen: it is drawn from a
        // copy that names the width the list's box gives it.
        const double x0 = std::stod(m[1]), x1 = std::stod(m[2]), yf = std::stod(m[3]), yt = std::stod(m[4]);
        const double w = x1 - x0, h = yf - yt;
        const std::string source = Geo_Read_Text(symbols + name), first = source.substr(0, source.find('\n'));
        double e[5];
        const int numbers = std::sscanf(first.c_str(), "%lf %lf %lf %lf %lf", &e[0], &e[1], &e[2], &e[3], &e[4]);
        ASSERT_GE(numbers, 4) << name;
        std::string drawn = source;
        if (numbers == 4) {
            double px = 0, py = 0;
            ASSERT_EQ(std::sscanf(m[5].str().c_str(), "%lf %lf", &px, &py), 2) << name;
            const double k = std::min(std::fabs(x1 - px) / (e[1] - e[0]), std::fabs(py - yf) / (e[3] - e[2]));
            drawn = first + " " + std::to_string(k * (e[1] - e[0])) + source.substr(first.size());
        }
        const std::string folder = dir + "/sketch";
        std::filesystem::create_directories(folder + "/font");
        Geo_Write_Text(folder + "/font/" + name, drawn);
        char head[200];
        std::snprintf(head, sizeof head, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n%f %f %f %f\n50 255 0 255\n6 0.02\n",
                      x0 - w / 2, x1 + w / 2, yf + h / 2, yt - h / 2);
        char frame[300];
        std::snprintf(frame, sizeof frame, "1 %f %f %f %f\n1 %f %f %f %f\n1 %f %f %f %f\n1 %f %f %f %f\n50 0 0 0\n",
                      x0, yt, x1, yt, x1, yt, x1, yf, x1, yf, x0, yf, x0, yf, x0, yt);
        Geo_Write_Text(folder + "/S.OLI", std::string(head) + frame + "27 " + m[5].str() + " %FONT%\\" + name + "\n0\n");
        const std::string run = "VEMO_FONT=" + folder + "/font " + std::string(SUITE_BINARY_DIR) +
                                "/platform/oliprint --page 1 " + folder + "/S.OLI " + folder + "/S.png > " +
                                folder + "/out.log 2>&1";
        ASSERT_EQ(std::system(run.c_str()), 0) << Geo_Read_Text(folder + "/out.log");
        Snapshot page(folder + "/S.png", Snapshot::ReadPng{});
        ASSERT_TRUE(page.Ok()) << name;
        int fx0 = 1 << 20, fy0 = 1 << 20, fx1 = -1, fy1 = -1, ix0 = 1 << 20, iy0 = 1 << 20, ix1 = -1, iy1 = -1;
        for (int y = 0; y < 820; ++y)  // the page's foot line aside
            for (int x = 0; x < 630; ++x) {
                const uint32_t c = page.At(x, y);
                const int r = int(c >> 16), g = int((c >> 8) & 0xFF), b = int(c & 0xFF);
                if (r > 150 && b > 150 && g < r - 60) {
                    fx0 = std::min(fx0, x), fy0 = std::min(fy0, y), fx1 = std::max(fx1, x), fy1 = std::max(fy1, y);
                } else if (r + g + b < 600) {
                    ix0 = std::min(ix0, x), iy0 = std::min(iy0, y), ix1 = std::max(ix1, x), iy1 = std::max(iy1, y);
                }
            }
        ASSERT_GT(fx1 - fx0, 50) << name;
        ASSERT_GE(ix1, 0) << name;
        EXPECT_GE(ix0, fx0) << name;
        EXPECT_LE(ix1, fx1) << name;
        EXPECT_GE(iy0, fy0) << name;
        EXPECT_LE(iy1, fy1) << name;
    }
    for (const char* name : {"SystemDUMA.OCM", "BeamLPics.OCM", "ImperPics.OCM", "GelenkeDUMA.OCM", "QBeton.OCM",
                             "QHolz.OCM", "SystemKELF.OCM", "AREA_BEM.OCM", "SystemFaltwerk.OCM", "SystemScheibe.OCM",
                             "SystemPlatte.OCM", "PLANEDEF.OCM", "ALOADDEF.OCM", "LINLAG.OCM",
                             "RST-SYS.OCM", "BEAMS.OCM", "BEAMSX.OCM", "BEAM_BEM.OCM", "BEAM_BEM_P.OCM"})
        EXPECT_TRUE(seen.count(name)) << name;
}

// The pictures of every folder copied into the one font folder of the installation keep names
// that differ in more than their case: the lists name them in either case, and the folder may
// lie on a file system that does not tell case apart.
TEST(FrameSketchNames, NoTwoPicturesOfTheFontFolderDifferOnlyInCase) {
    std::map<std::string, std::string> seen;
    for (const char* folder : {"/kwint/data/symbols", "/vemoextr/symbols", "/platform/vemogrft/symbols"}) {
        const std::string path = std::string(SUITE_SOURCE_DIR) + folder;
        if (!std::filesystem::exists(path)) continue;
        for (const auto& e : std::filesystem::directory_iterator(path)) {
            const std::string name = e.path().filename().string();
            std::string key = name;
            for (char& c : key)
                c = char(std::toupper(static_cast<unsigned char>(c)));
            const auto [at, fresh] = seen.emplace(key, std::string(folder) + "/" + name);
            // The same file of two folders (one copied over the other) is no clash.
            EXPECT_TRUE(fresh || at->second.substr(at->second.rfind('/') + 1) == name)
                << at->second << " and " << folder << "/" << name;
        }
    }
    EXPECT_TRUE(seen.count("GELENKE.OCM"));
    EXPECT_TRUE(seen.count("GELENKEDUMA.OCM"));
}

// The support displacement of the example (node 3 at X 12, Z 0 down by 1.5 cm in load case 1)
// in the pictures of the loaded objects: the symbol stands 3 arrow lengths right of the node
// (the frame's box diagonal sqrt(12^2 + 4^2) is above 8, so the arrows are 0.2 long), only in
// load case 1; with the values of support displacements shown the value stands 1.5 arrow
// lengths further right and 3 above it.
TEST_F(FrameExamplePrint, TheSupportDisplacementIsPlottedAtItsNode) {
    struct Case {
        bool values;
        const char* expected;
    } cases[] = {
        {false, "61\n50 0 0 255\n51 255 255 0\n60\n34 12.600000 0.000000 VLOAD_SYMBOL\n"
                "61\n50 0 0 0\n51 255 255 255\n60\n6 0.01\n"},
        {true, "61\n50 0 0 255\n51 255 255 0\n60\n34 12.600000 0.000000 VLOAD_SYMBOL\n"
               "61\n50 0 0 0\n51 255 255 255\n60\n7 2\n4 1\n20 0\n21 0\n23 1 1\n"
               "9 12.900000 -0.600000 12.900000 -0.600000 210 \xAEvz=1.50 cm\xAF\n21 1\n"},
    };
    const std::string example = std::string(SUITE_SOURCE_DIR) + "/examples/frame/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        const std::string component = dir + (c.values ? "/values" : "/plain");
        std::filesystem::create_directories(component);
        std::filesystem::copy_file(example + "FRAM.KWS", component + "/FRAM.KWS");
        std::string kwd = Geo_Read_Text(example + "FRAM.KWD");
        if (c.values) {
            // The display's "mit Ordinatenangaben" of the support displacements (setting 22).
            const std::string off = "\nVISIPROPS\n 1 0 0 1 1 1 1 1 1 1 1 1\n 1 1 1 1 1 1 1 0 0 0 0 0\n";
            const size_t at = kwd.find(off);
            ASSERT_NE(at, std::string::npos);
            kwd.replace(at, off.size(), "\nVISIPROPS\n 1 0 0 1 1 1 1 1 1 1 1 1\n 1 1 1 1 1 1 1 0 0 0 1 0\n");
        }
        Geo_Write_Text(component + "/FRAM.KWD", kwd);
        ASSERT_EQ(Geo_Save_Headless(dir, component, "FRAM", 220), 0) << Geo_Read_Text(component + "/kwint.out");
        const std::string list = Geo_Read_Text(component + "/FRAM_SYS.OLI");
        const size_t lc1 = list.find(" belastete Objekte in Lastfall 1\n");
        const size_t lc2 = list.find(" belastete Objekte in Lastfall 2\n");
        ASSERT_TRUE(lc1 != std::string::npos && lc2 != std::string::npos);
        const size_t symbol = list.find(c.expected, lc1);
        EXPECT_LT(symbol, lc2) << list.substr(lc1, 600);
        EXPECT_EQ(list.find("VLOAD_SYMBOL", lc2), std::string::npos) << "load cases 2 and 3 have none";
        if (c.values) continue;
        // Rendered: a yellow box outlined in blue, right of the node at the right foot (the
        // lowest right end of the members' ink) by 0.6 m of the 12 m the girders span.
        ASSERT_TRUE(Geo_Render_Picture(list, " belastete Objekte in Lastfall 1\n", component + "/page", "LC1"));
        Snapshot page(component + "/page/LC1.png", Snapshot::ReadPng{});
        ASSERT_TRUE(page.Ok());
        auto rgb = [&](int x, int y, int& r, int& g, int& b) {
            const uint32_t v = page.At(x, y);
            r = int(v >> 16), g = int((v >> 8) & 0xFF), b = int(v & 0xFF);
        };
        int left = 630, right = -1, foot = -1;
        for (int y = 0; y < 820; ++y)
            for (int x = 0; x < 630; ++x) {
                int r, g, b;
                rgb(x, y, r, g, b);
                if (r + g + b >= 300 || b > r + 40) continue; // black and grey members, not the blue loads
                left = std::min(left, x), right = std::max(right, x), foot = std::max(foot, y);
            }
        ASSERT_GT(right - left, 200);
        const double metre = (right - left) / 12.0;
        int yellow = 0, blue = 0, yx0 = 630, yx1 = -1, yy0 = 820, yy1 = -1;
        for (int y = 0; y < 820; ++y)
            for (int x = 0; x < 630; ++x) {
                int r, g, b;
                rgb(x, y, r, g, b);
                if (r > 200 && g > 200 && b < 90) {
                    yellow += 1;
                    yx0 = std::min(yx0, x), yx1 = std::max(yx1, x), yy0 = std::min(yy0, y), yy1 = std::max(yy1, y);
                }
                blue += b > 150 && r < 80 && g < 80;
            }
        ASSERT_GT(yellow, 20);
        EXPECT_NEAR((yx0 + yx1) / 2.0, right + 0.6 * metre, 5);
        EXPECT_NEAR((yy0 + yy1) / 2.0, foot, 6);
        EXPECT_GT(blue, 10);
    }
}

} // namespace

namespace {

// The event lines of the verification editor of kwint (texts UTF-8): "Nachweise definieren", the
// general settings confirmed, one new verification per type (its folder opened in the type tree,
// the type chosen, OK), "Ende Nachweise".
std::string Define_Verifications(const std::vector<std::pair<std::string, std::string>>& types) {
    std::string s = "click \"Nachweise definieren\"\nsheet Allgemeine Nachweiseinstellungen\nclick \"OK\"\n";
    for (const auto& [folder, type] : types)
        s += "click \"einen neuen Nachweis erzeugen\"\nsheet einen neuen Nachweis hinzuf\xC3\xBCgen\n"
             "click \"" + folder + "\"\nclick \"" + type + "\"\nclick \"OK\"\n";
    return s + "click \"Ende Nachweise\"\n";
}

// The user's data folder of a new user: the installation's definition files in it.
std::string New_User_Data(const std::string& dir) {
    const std::string dram = dir + "/dram";
    std::filesystem::create_directories(dram);
    for (const auto& e : std::filesystem::directory_iterator(SUITE_SOURCE_DIR "/vemoextr/data"))
        if (e.path().extension() == ".def" || e.path().extension() == ".DEF")
            std::filesystem::copy_file(e.path(), dram + "/" + e.path().filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
    return dram;
}

} // namespace

// The example frame gets its verifications in kwint by script, from the definition file a new
// user's data folder holds: the steel check to EN 1993-1-1 of its steel columns, the timber check
// to EN 1995-1-1 of its timber girder and the concrete design to EN 1992-1-1 of its concrete
// members. The save writes them into the frame's calculation input (the #NACHWEISE block with
// the members of each) and its system print list documents each with its member list.
TEST_F(FrameExamplePrint, VerificationsDefinedByScriptReachTheInputAndTheSystemList) {
    const std::string component = Example_Component();
    setenv("VEMO_PRIVATPATH", New_User_Data(dir).c_str(), 1);
    const std::string script = Define_Verifications({{"Stahl", "Stahlbaunachweis nach EN 1993-1-1"},
                                                     {"Holz", "Tragf\xC3\xA4higkeit Holz nach EN 1995-1-1"},
                                                     {"Stahlbeton EN 1992-1-1", "Bemessung nach EN 1992-1-1"}}) +
                               Geo_End_With_Saving();
    const int rc = Geo_Run_Kwint(dir, component, "FRAM", 220, script);
    unsetenv("VEMO_PRIVATPATH");
    ASSERT_EQ(rc, 0) << Geo_Read_Text(component + "/kwint.out");
    const std::string input = Geo_Read_Text(component + "/FRAM.EIN");
    const size_t from = input.find("\n#NACHWEISE\n");
    ASSERT_NE(from, std::string::npos) << input;
    const std::string block = input.substr(from, input.find("\n 0 /\n", from) + 6 - from);
    // Each verification with its automatic rule of the persistent situation and its members:
    // the steel columns 3, 4, 5 (object kind 0), the timber girder 7 (3), the concrete
    // foundations 1, 2 and the concrete girder 6 (2). The EN 1993 check's three switches and the
    // concrete design's shear design and minimum reinforcement by default.
    const std::string steel = " 1 211 1 0 3 'Stahlbaunachweis nach EN 1993-1-1                 ' 0 /\n /\n 0 0 0 /\n";
    const std::string timber = " 2 221 1 0 1 'Tragf\x84higkeit Holz nach EN 1995-1-1               ' 0 /\n";
    const std::string concrete = " 3 41 1 0 3 'Bemessung nach EN 1992-1-1                        ' 0 /\n /\n 1 1 0 0 0 0 /\n";
    EXPECT_NE(block.find(steel), std::string::npos) << block;
    EXPECT_NE(block.find("    3 0 /\n    4 0 /\n    5 0 /\n 2 221"), std::string::npos) << block;
    EXPECT_NE(block.find(timber), std::string::npos) << block;
    EXPECT_NE(block.find("    7 3 /\n 3 41"), std::string::npos) << block;
    EXPECT_NE(block.find(concrete), std::string::npos) << block;
    EXPECT_NE(block.find("    1 2 /\n    2 2 /\n    6 2 /\n 0 /\n"), std::string::npos) << block;
    // The system print list: the member list of each, the columns with their section check
    // (the imported section of column 4 elastic) and no buckling check, the timber girder with
    // its strengths; no list of shell positions in the frame.
    const std::string list = Geo_Read_Text(component + "/FRAM_SYS.OLI");
    for (int v = 1; v <= 2; ++v)
        EXPECT_NE(list.find(" \xCEHStabverzeichnis zum Nachweis " + std::to_string(v) + ":\xCEr\n"), std::string::npos) << v;
    // The concrete members with their design options (the example designs none of them yet).
    const size_t members = list.find(" \xCEHTabelle der zu bemessenden St\x84" "be\xCEr (Nachweis 3)\n");
    ASSERT_NE(members, std::string::npos);
    EXPECT_NE(list.find("    1      --- deaktiviert ---\n    2      --- deaktiviert ---\n    6      --- deaktiviert ---\n",
                        members), std::string::npos);
    EXPECT_NE(list.find("    3    plastisch     ja    Kein Nachweis           Kein Nachweis           \n"
                        "    4    elastisch     ja    Kein Nachweis           Kein Nachweis           \n"
                        "    5    plastisch     ja    Kein Nachweis           Kein Nachweis           \n#END_OF_TEXT\n"),
              std::string::npos);
    EXPECT_NE(list.find("\n    7   24.00  14.00  21.00  2.20"), std::string::npos);
    EXPECT_EQ(list.find("Verzeichnis der Fl\x84" "chenpositionen"), std::string::npos);
}

// The definition file of the plane frame and the rotational shell, read whole as the input
// module reads it (nachweis.def from the user's data folder, which the installation gives a new
// user): every record complete and its tree read; it offers exactly the kinds the two classes
// carry to their sibling programs (listed by hand below: the concrete kinds of the folded plate's
// positions and of the members, the steel checks to DIN 18800 and EN 1993-1-1, the timber checks
// to DIN 1052:2008, EN 1995-1-1 and DIN 1052 (1988), the frame's member lists 998 and 999); each
// kind is checked over object kinds the class's lines fill (the frame's steel 0, concrete 2,
// timber 3 and all members 8, the shell's concrete 1 and steel positions 5), at least one of
// them, and the class's system print list documents it there with a table of its objects; the
// kinds that the frame's and the shell's notes count (11, 12, 211, 212; 221, 222, 224, 225; the
// shell's 11 and 211) are among them. The calculation inputs write every active verification
// into their #NACHWEISE block, whatever its kind.
TEST_F(FrameSystemPrint, TheFrameAndShellDefinitionFileOffersTheKindsTheirInputsCarry) {
    const std::string dram = dir + "/dram-new";
    std::filesystem::create_directories(dram);
    std::filesystem::copy_file(SUITE_SOURCE_DIR "/vemoextr/data/nachweis.def", dram + "/nachweis.def");
    setenv("VEMO_PRIVATPATH", dram.c_str(), 1);
    plat::Reset_Current_Object();
    Nchw_Free_Types();
    Set_Nachweis_Def_Name(nullptr); // the name classes 3 and 4 keep
    ASSERT_EQ(Read_Nachweis_Def(), 1);
    EXPECT_EQ(Nchw_Types().structure, 1);
    std::set<int> offered;
    int records = 0;
    for (const Nchw_Type* t = Nchw_Types().head; t; t = t->next) {
        ++records;
        EXPECT_TRUE(offered.insert(t->id).second) << t->id;
    }
    EXPECT_EQ(records, Nchw_Types().complete);
    const std::set<int> expected = {1,   2,   3,   31,  32,  33,  34,  35,  39,  41,  42,  43,  44,  45,  49,
                                    11,  12,  13,  211, 212, 121, 122, 123, 124, 125, 221, 222, 224, 225, 21,
                                    998, 999};
    EXPECT_EQ(offered, expected);
    for (int kind : {11, 12, 211, 212, 221, 222, 224, 225}) EXPECT_TRUE(offered.count(kind)) << kind;
    Oli_Props().field[Oli_Zu_Bemessende_Staebe] = 1;
    Oli_Props().field[Oli_Zu_Bemessende_Positionen] = 1;
    const std::set<int> frame = {0, 2, 3, 8}, shell = {1, 5};
    // A member of the frame and a position of the shell, each of its class.
    Application(220);
    Model_Line* member = Beam(0, 0, 5, 0);
    Application(121);
    Model_Line* position = Beam(0, 0, 0, 5);
    ASSERT_TRUE(member && member->section && position && position->shell);
    for (const Nchw_Type* t = Nchw_Types().head; t; t = t->next) {
        int documented = 0;
        for (int d = 0; d < t->dimension_count; ++d) {
            const int object = t->dimensions[d].object_kind;
            const bool in_frame = frame.count(object) != 0, in_shell = shell.count(object) != 0;
            EXPECT_TRUE(in_frame || in_shell) << t->id << " object kind " << object;
            Application(in_frame ? 220 : 121);
            EXPECT_EQ(Is_Line_Category(object), 1) << t->id << " " << object;
            int options[NCHW_OPTION_SLOTS] = {};
            const int number = Get_Line_Ext_Number(in_frame ? member : position);
            const std::string table = Text_Of([&](FILE* f) {
                Print_Verification_Objects_Hook(f, t->id, 7, options, object, 0);
                Print_Verification_Objects_Hook(f, t->id, 7, options, object, number);
                Print_Verification_Objects_Hook(f, t->id, 0, options, object, 0);
            });
            // The head of a table that names the verification, and its end.
            const bool named = table.find("zum Nachweis 7") != std::string::npos ||
                               table.find("(Nachweis 7)") != std::string::npos;
            EXPECT_TRUE(named && table.find("#END_OF_TEXT") != std::string::npos)
                << t->id << " object kind " << object << "\n" << table;
            documented += named;
        }
        EXPECT_GE(documented, 1) << t->id;
    }
    Application(220);
    Nchw_Free_Types();
    unsetenv("VEMO_PRIVATPATH");
    plat::Reset_Current_Object();
}

// The example shell gets its verifications in kwint by script on a screen of 1024 x 768, where
// the actions editor's sheet fits: its two load cases go to a new action "Lasten" (their pages'
// "keine" cleared, the action chosen), then the steel check to DIN 18800 of its steel position
// and the concrete design to EN 1992-1-1 of its concrete position are defined. The save writes
// them into the shell's calculation input with their positions (object kinds 5 and 1) and its
// system print list documents each with its table of positions.
TEST_F(FrameExamplePrint, TheShellsVerificationsDefinedByScriptReachTheInputAndTheSystemList) {
    const std::string example = std::string(SUITE_SOURCE_DIR) + "/examples/shell/";
    const std::string component = dir + "/SHEL";
    std::filesystem::create_directories(component);
    std::filesystem::create_directories(dir + "/data");
    std::filesystem::copy_file(example + "SHEL.KWD", component + "/SHEL.KWD");
    setenv("VEMO_PRIVATPATH", New_User_Data(dir).c_str(), 1);
    std::string name;
    for (int i = 0; i < 30; ++i) name += "key 8\n";
    for (char c : std::string("Lasten")) name += "key " + std::to_string(int(c)) + "\n";
    // A load case's page from the tree by the cursor keys (the mouse off the sheet): its action
    // "keine" cleared, the new action chosen.
    const std::string to_action = "sleep 250\nclick \"keine\"\nsleep 250\nchoose \"1: Lasten\"\nsleep 250\n";
    // The exit dialog's OK in the middle of the 1024 x 768 screen.
    const std::string ok = std::to_string(512 - 152 + 278) + " " + std::to_string(384 - 150 + 279) + "\n";
    const std::string script =
        "resize 1024 768\nsleep 300\n"
        "click \"Einwirkungen und Lastf\xC3\xA4lle verwalten\"\nsheet Assistent zur Laststrukturierung\n"
        "click \"abbrechen\"\nwindow \"Verwaltung der Einwirkungen\"\n"
        "click \"eine neue Einwirkung hinzuf\xC3\xBCgen\"\nsleep 250\n" + name + "key 13\nsleep 250\n"
        "mouse 1000 750\nkey 336\nkey 336\n" + to_action + "mouse 1000 750\nkey 336\nkey 336\n" + to_action +
        "click \"Bearbeitung beenden\"\nsleep 250\n" +
        Define_Verifications({{"Stahl", "Spannungsnachweis Stahl nach DIN 18800"},
                              {"Stahlbeton EN 1992-1-1", "Bemessung nach EN 1992-1-1"}}) +
        "menu Datenzustand\nkey 336\nkey 336\nkey 336\nkey 336\nkey 336\nkey 336\nkey 336\nkey 13\n"
        "sheet Eingabe beenden\npress " + ok + "release " + ok;
    const int rc = Geo_Run_Kwint(dir, component, "SHEL", 121, script);
    unsetenv("VEMO_PRIVATPATH");
    ASSERT_EQ(rc, 0) << Geo_Read_Text(component + "/kwint.out") << Geo_Read_Text(dir + "/kwint.log");
    const std::string input = Geo_Read_Text(component + "/SHELXXKE.EIN");
    // The action with both load cases, and the verifications with their rules and positions:
    // the steel position 1 (object kind 5) under DIN 18800 with its standard combination (rows on
    // actions, superposition rule DIN 18800: flags 1 + 16), the concrete position 2 (object kind
    // 1) with its automatic Eurocode rule.
    EXPECT_NE(input.find("\nEINWIRK\n 1 /\n 1 0 10 1 'Lasten' /\n"), std::string::npos) << input;
    EXPECT_NE(input.find(" 1 0 1 0 'Eigengewicht' 0 /\n 2 0 1 0 'Wind und Wasser' 0 /\n"), std::string::npos);
    EXPECT_NE(input.find("\n#NACHWEISE\n"
                         " 1 11 1 0 1 'Spannungsnachweis Stahl nach DIN 18800            ' 0 /\n /\n /\n"
                         "    1 17 1 'Standardkombination           ' /\n"
                         "        1 1.000000 1.000000 1.350000 1.000000 /\n"
                         "    1 5 /\n"
                         " 2 41 1 0 1 'Bemessung nach EN 1992-1-1                        ' 0 /\n /\n"
                         " 1 1 0 0 0 0 /\n"
                         "    1 1 1 'automatisch (suv Bs)          ' /\n"
                         "        1 1.000000 1.000000 1.350000 1.000000 /\n"
                         "    2 1 /\n 0 /\n"),
              std::string::npos)
        << input;
    const std::string list = Geo_Read_Text(component + "/SHEL_SYS.OLI");
    // The steel position with its three stress checks (a new segment checks them all).
    EXPECT_NE(list.find(" \xCEHVerzeichnis der Fl\x84" "chenpositionen zum Nachweis 1:\xCEr\n"), std::string::npos);
    EXPECT_NE(list.find("\n    1   ja    ja    ja\n#END_OF_TEXT\n"), std::string::npos);
    // The concrete position with its surface design options.
    const size_t positions = list.find(" \xCEHTabelle der zu bemessenden Fl\x84" "chenpositionen\xCEr (Nachweis 2)\n");
    ASSERT_NE(positions, std::string::npos);
    EXPECT_NE(list.find("\n    2   C20/25    B500    ja    B1  0.20  mit  B500    2.0 45 \n#END_OF_TEXT\n", positions),
              std::string::npos);
}
