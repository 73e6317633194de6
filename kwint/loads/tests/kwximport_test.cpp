// The load-case import links: the section XIMPORTLINKS (version 4 round trip, versions 1 and 3
// with their defaults), the export file's head and blocks (the refused versions and formats with
// their console lines), a new link chosen through the stand-in of the selection tool with its
// entries and actions, the build onto the square plate (line loads -factor x reaction, moments
// ignored, block form, point loads at a structure point or a new foil point, shifted), the real
// export file of the design module for examples/nwlager read and calculated by the chain, the
// refresh (changed file, actions kept by position, an unreadable file changing nothing), an
// archived component through the extractor's stand-in and the real 7za, the deletion with its
// boxes, the list and the notes of an imported load case.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwximport.h"
#include "kwint/loads/tests/load_fixture.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace fs = std::filesystem;

namespace {

const std::string kStandins = std::string(SUITE_BINARY_DIR) + "/vemoextr/testexec";

std::string Q(const std::string& s) {
    return "\xAE" + s + "\xAF";
}

// The other plate: the corners of a 4 m square, its middle (point 5) and two edge lines.
const char* const Other_Model =
    "GLOBALS\n 0\n\nPOINTS 5\n"
    "1 1 0 0.000000 0.000000 0.000000 \xAE \xAF\n"
    "2 2 0 4.000000 0.000000 0.000000 \xAE \xAF\n"
    "3 3 0 4.000000 4.000000 0.000000 \xAE \xAF\n"
    "4 4 0 0.000000 4.000000 0.000000 \xAE \xAF\n"
    "5 5 0 2.000000 2.000000 0.000000 \xAE \xAF\n\n"
    "LINES 2\n1 1 0 1 2 \xAE \xAF\n2 2 0 2 3 \xAE \xAF\n\nCIRCLES 0\n\n";

// Its export: collective 1 "G" with two line supports and the point support at point 5,
// collective 2 "Q" with one line support.
const char* const Other_Export =
    "#EXPORTTYP 1 (Uval(Platte))\n#VERSION 1\n#INFO Nur f\x81r UVAL-Plattenbauteile:\n"
    "#INFO 2 Linienlager und 1 Punktlager\n#INFO in 2 Lastkollektiven\n#START\n"
    "1 \xAEG\xAF\n"
    "  1 1 2  -1.00000e+01  2.00000e+00 -2.00000e+01  4.00000e+00\n"
    "  2 2 3  -5.00000e+00  0.00000e+00 -5.00000e+00  0.00000e+00\n"
    "-1\n"
    "  5  -3.00000e+01  1.00000e+00  2.00000e+00\n"
    "-1\n"
    "2 \xAEQ\xAF\n"
    "  1 1 2  -4.00000e+00  0.00000e+00 -4.00000e+00  0.00000e+00\n"
    "-1\n"
    "-1\n"
    "#ENDE\n";

class XImport : public LoadTest {
  protected:
    std::string other, temp;
    void SetUp() override {
        LoadTest::SetUp();
        Application(104);
        Free_All_Import_Links();
        temp = dir + "/temp";
        for (const char* t : {"TORVAL.exe", "7za"})
            fs::create_symlink(kStandins + "/" + t, dir + "/exec/" + t);
        setenv("VEMO_WINDOWS", (dir + "/windows").c_str(), 1);
        setenv("VEMO_STANDIN_MS", "150", 1);
        unsetenv("VEMO_STANDIN_ANSWER");
        other = dir + "/USER.7/OTHR";
        fs::create_directories(dir + "/USER.7");
        std::ofstream(other + ".KWD", std::ios::binary) << Other_Model;
        std::ofstream(other + ".EX1", std::ios::binary) << Other_Export;
        plat::Message_Push_Answer(-1);
    }
    void TearDown() override {
        Free_All_Import_Links();
        Install_Loadcase_Import(0);
        for (const char* k : {"VEMO_WINDOWS", "VEMO_STANDIN_MS", "VEMO_STANDIN_ANSWER"})
            unsetenv(k);
        LoadTest::TearDown();
    }
    // The selection tool's answer for the component at path (archived: from the archive).
    void Choose(const std::string& path, const std::string& archive = "") {
        const std::string a = dir + "/torval.answer";
        std::ofstream(a, std::ios::binary)
            << "12 34\n" << Q("Nachbarplatte") << Q("t2") << Q("t3") << Q(path) << Q("t5") << Q("t6")
            << "\n" << (archive.empty() ? "0\n" : "1 " + Q(archive) + "\n");
        setenv("VEMO_STANDIN_ANSWER", a.c_str(), 1);
    }
    static EditorEinwirkung* Action(int number, const char* name) {
        EditorEinwirkung* a = Einw_New_Einwirkung();
        a->number = number;
        a->id = 500 + number;
        std::snprintf(a->name, sizeof a->name, "%-24s", name);
        return a;
    }
    static EditorLastfall* Loadcase(int key) {
        return static_cast<EditorLastfall*>(Einw_Record_Of_Id(1, key));
    }
    static std::vector<const Line_Load*> Line_Loads_Of(int key) {
        std::vector<const Line_Load*> out;
        for (const Line_Load* l = First_Line_Load(); l; l = l->next)
            if (l->loadcase == key) out.push_back(l);
        return out;
    }
    static std::vector<const Point_Load*> Point_Loads_Of(int key) {
        std::vector<const Point_Load*> out;
        for (const Point_Load* p = First_Point_Load(); p; p = p->next)
            if (p->loadcase == key) out.push_back(p);
        return out;
    }
    // A link to the other plate made through the selection tool, with its options.
    Import_Link* New_Link(double factor = 1.0) {
        Choose(other);
        EXPECT_EQ(New_Import_Link(), 1) << Log();
        Import_Link* l = First_Import_Link();
        while (l && l->next) l = l->next;
        if (l) l->factor = factor;
        return l;
    }
    static int Links() {
        int n = 0;
        for (Import_Link* l = First_Import_Link(); l; l = l->next) ++n;
        return n;
    }
    // The texts the list draws into a view area of its own.
    std::vector<std::string> List_Texts() {
        std::vector<std::string> texts;
        if (!Define_Prop_Sheet(20, 20, 620, 460, 1, 0, "Liste", 10, 1)) return texts;
        const int area = Init_View_Area(40, 40, 600, 440, 0, 1);
        Draw_Import_Link_List(area);
        for (const ViewAreaItem* it = View_Area_Slot(area)->first; it; it = it->next)
            if (it->text && it->kind != 18) texts.push_back(it->text);
        Close_View_Area(area);
        Undefine_Prop_Sheet();
        return texts;
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        for (const std::string& t : texts)
            if (t == text) return true;
        return false;
    }
};

// ---- The model-file section ----

TEST_F(XImport, NoLinkWritesNoSectionAndAFileWithoutOneReadsNone) {
    std::string text = Text_Of([](FILE* f) { EXPECT_EQ(Write_XImportLinks(f), 1); });
    EXPECT_EQ(text, "");
    std::ofstream("m.kwd") << "POINTS 0\n";
    FILE* f = std::fopen("m.kwd", "rb");
    EXPECT_EQ(Read_XImportLinks(f), 0);
    std::fclose(f);
    EXPECT_EQ(First_Import_Link(), nullptr);
}

TEST_F(XImport, TheSectionRoundTripsAtVersionFourAndMarksTheLoadCasesImported) {
    lc->host_marker = 0;
    const std::string section =
        "\nXIMPORTLINKS 4\n"
        "  12 34 2 23265 25632 1.500000 0.250000 -1.000000 0 1\n"
        "  \xAE/daten/USER.7/OTHR.EX1\xAF\n"
        "  \xAENachbarplatte\xAF \xAE" "12.7\xAF \xAE" "01.06.25 (12:33)\xAF\n"
        "  1 \xAE/archiv/nachbar.7z\xAF\n"
        "     1 2 1 0 101 \xAEG\xAF\n"
        "     2 1 0 1 0 \xAEQ + W\xAF\n"
        "  -1\n";
    std::ofstream("m.kwd", std::ios::binary) << "POINTS 0\n" << section;
    FILE* f = std::fopen("m.kwd", "rb");
    EXPECT_EQ(Read_XImportLinks(f), 1);
    std::fclose(f);
    const Import_Link* l = First_Import_Link();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->component_number, 12);
    EXPECT_EQ(l->component_code, 34);
    EXPECT_EQ(l->export_date, 23265);
    EXPECT_EQ(l->export_time, 25632);
    EXPECT_DOUBLE_EQ(l->factor, 1.5);
    EXPECT_DOUBLE_EQ(l->shift_y, -1.0);
    EXPECT_EQ(l->ignore_moments, 0);
    EXPECT_EQ(l->line_form, 1);
    EXPECT_EQ(l->external, 1);
    EXPECT_STREQ(l->archive_path, "/archiv/nachbar.7z");
    EXPECT_STREQ(l->export_file_name, "OTHR.EX1");
    EXPECT_EQ(l->built, 1);
    ASSERT_EQ(l->entries.size(), 2u);
    EXPECT_STREQ(l->entries[1].name, "Q + W");
    EXPECT_EQ(l->entries[1].action_index, 1);
    EXPECT_EQ(lc->host_marker, 1); // the load case of entry 1
    EXPECT_EQ(Text_Of([](FILE* out) { EXPECT_EQ(Write_XImportLinks(out), 1); }), section);
}

TEST_F(XImport, VersionsOneAndThreeReadWithTheirDefaults) {
    struct Case {
        int version;
        std::string fields;
        int ignore, form;
    } cases[] = {
        {1, "  3 4 0 0 0 1.000000 0.000000 0.000000\n", 0, 0},
        {3, "  3 4 0 0 0 1.000000 0.000000 0.000000 1 1\n", 1, 1},
    };
    for (const Case& c : cases) {
        std::ofstream("m.kwd", std::ios::binary)
            << "XIMPORTLINKS " << c.version << "\n" << c.fields
            << "  \xAEp.EX1\xAF\n  \xAEn\xAF \xAE" "3.0\xAF \xAE" "d\xAF\n  -1\n";
        FILE* f = std::fopen("m.kwd", "rb");
        EXPECT_EQ(Read_XImportLinks(f), 1) << c.version;
        std::fclose(f);
        const Import_Link* l = First_Import_Link();
        ASSERT_NE(l, nullptr) << c.version;
        EXPECT_EQ(l->ignore_moments, c.ignore) << c.version;
        EXPECT_EQ(l->line_form, c.form) << c.version;
        EXPECT_EQ(l->external, 0) << c.version;
        EXPECT_STREQ(l->archive_path, "") << c.version;
        EXPECT_STREQ(l->component_id, "3.0") << c.version;
    }
}

TEST_F(XImport, ReadingStopsAtAFieldThatCannotBeReadAndKeepsTheLinksBefore) {
    std::ofstream("m.kwd", std::ios::binary)
        << "XIMPORTLINKS 4\n  3 4 0 0 0 1.0 0.0 0.0 1 0\n  \xAEp.EX1\xAF\n  \xAEn\xAF \xAE" "3.0\xAF \xAE" "d\xAF\n"
        << "  0 \xAE\xAF\n  5 6 0 0 0 1.0 0.0 0.0 1 0\n  kein Name\n";
    FILE* f = std::fopen("m.kwd", "rb");
    EXPECT_EQ(Read_XImportLinks(f), 1);
    std::fclose(f);
    EXPECT_EQ(Links(), 1);
    EXPECT_EQ(First_Import_Link()->component_number, 3);
}

// ---- The export file ----

TEST_F(XImport, TheExportFilesHeadIsCheckedWithItsConsoleLines) {
    struct Case {
        std::string head, line;
    } cases[] = {
        {"#EXPORTTYP 1 (Uval(Platte))\n#VERSION 0\n#START\n", "XIMPORT: Versionsnummer nicht angegeben\n"},
        {"#EXPORTTYP 1 (Uval(Platte))\n#START\n", "XIMPORT: Versionsnummer nicht angegeben\n"},
        {"#EXPORTTYP 1 (Uval(Platte))\n#VERSION 2\n#START\n", "XIMPORT: zu hohe Versionsnummer: #VERSION 2\n\n"},
        {"#EXPORTTYP 2 (Uval(Wand))\n#VERSION 1\n#START\n", "XIMPORT: falscher Exporttyp: #EXPORTTYP 2 (Uval(Wand))\n\n"},
        {"#EXPORTTYP x\n#VERSION 1\n#START\n", "XIMPORT: Exporttyp nicht lesbar\n"},
        {"#VERSION 1\n#START\n", "XIMPORT: Exporttyp nicht angegeben\n"},
        {"#EXPORTTYP 1\n#VERSION 1\n#START\n1 \xAEG\xAF\n  1 1 2 1 2 3 4\n", "XIMPORT: Formatfehler in " },
        {"#EXPORTTYP 1\n#VERSION 1\n#START\n1 \xAEG\xAF\n  1 1 2 1 2 3\n-1\n-1\n", "XIMPORT: Formatfehler in "},
    };
    for (const Case& c : cases) {
        std::ofstream(other + ".EX1", std::ios::binary) << c.head;
        Import_Link link;
        std::snprintf(link.export_path, sizeof link.export_path, "%s.EX1", other.c_str());
        testing::internal::CaptureStdout();
        EXPECT_EQ(Read_Export_File(&link), 0) << c.head;
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.substr(0, c.line.size()), c.line) << c.head;
    }
    Import_Link missing;
    std::snprintf(missing.export_path, sizeof missing.export_path, "%s/none.EX1", dir.c_str());
    testing::internal::CaptureStdout();
    EXPECT_EQ(Read_Export_File(&missing), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "XIMPORT: " + dir + "/none.EX1 kann nicht ge\x94" "ffnet werden\n");
}

TEST_F(XImport, AFileEndingWithItsClosingLinesIsReadWithItsCountsAndStamp) {
    Import_Link link;
    std::snprintf(link.export_path, sizeof link.export_path, "%s.EX1", other.c_str());
    // The file's time: 2 March 2025, 14:36:20 local time.
    std::tm t{};
    t.tm_year = 125, t.tm_mon = 2, t.tm_mday = 2, t.tm_hour = 14, t.tm_min = 36, t.tm_sec = 20;
    t.tm_isdst = -1;
    const utimbuf times{std::mktime(&t), std::mktime(&t)};
    ASSERT_EQ(utime((other + ".EX1").c_str(), &times), 0);
    ASSERT_EQ(Read_Export_File(&link), 1);
    ASSERT_EQ(link.entries.size(), 2u);
    EXPECT_EQ(link.entry_count, 2);
    EXPECT_EQ(link.entries[0].collective_number, 1);
    EXPECT_STREQ(link.entries[0].name, "G");
    EXPECT_EQ(link.entries[0].line_records, 2);
    EXPECT_EQ(link.entries[0].point_records, 1);
    EXPECT_EQ(link.entries[1].line_records, 1);
    EXPECT_EQ(link.entries[1].point_records, 0);
    EXPECT_EQ(link.export_date, ((2025 - 1980) << 9) | (3 << 5) | 2);
    EXPECT_EQ(link.export_time, (14 << 11) | (36 << 5) | 10);
    EXPECT_STREQ(link.created, "02.03.25 (14:36)");
}

// ---- A new link and its build ----

TEST_F(XImport, ANewLinkListsTheEntriesWithTwoActionsTheFirstToTheFirst) {
    Action(1, "Eigengewicht");
    Action(2, "Nutzlast");
    Import_Link* l = New_Link();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->component_number, 12);
    EXPECT_EQ(l->component_code, 34);
    EXPECT_STREQ(l->component_name, "Nachbarplatte");
    EXPECT_STREQ(l->component_id, "12.7");
    EXPECT_EQ(std::string(l->export_path), other + ".EX1");
    EXPECT_EQ(l->built, 0);
    EXPECT_EQ(l->ignore_moments, 1);
    ASSERT_EQ(l->entries.size(), 2u);
    EXPECT_EQ(l->entries[0].action_index, 0);
    EXPECT_EQ(l->entries[1].action_index, 1);
    const std::vector<std::string> texts = List_Texts();
    EXPECT_TRUE(Has(texts, "Lastkollektivzuordnung"));
    EXPECT_TRUE(Has(texts, "1: G"));
    EXPECT_TRUE(Has(texts, "2: Q"));
    EXPECT_TRUE(Has(texts, "Momente ignorieren"));
    // With one action every entry goes to the first.
    Free_All_Import_Links();
    Einw_Free_Lists();
    lc = New_Loadcase(1);
    Action(1, "Eigengewicht");
    l = New_Link();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->entries[1].action_index, 0);
}

TEST_F(XImport, WithoutTheSelectionToolTheTakeOverSaysSoOnceAndReturns) {
    // An installation without the component selection tool: one message that the program is
    // not part of it, no link, and no wait for a window that never comes.
    fs::remove(dir + "/exec/TORVAL.exe");
    const int boxes = plat::Message_Count();
    const int64_t start = QRNMilliseconds();
    EXPECT_EQ(New_Import_Link(), 0);
    EXPECT_LT(QRNMilliseconds() - start, 1000);
    EXPECT_EQ(plat::Message_Count(), boxes + 1);
    EXPECT_NE(Log().find("ist nicht Bestandteil dieser Installation."), std::string::npos) << Log();
    EXPECT_NE(Log().find("TORVAL"), std::string::npos) << Log();
    EXPECT_EQ(First_Import_Link(), nullptr);
}

TEST_F(XImport, AnUnreadableExportMakesNoLink) {
    std::ofstream(other + ".EX1", std::ios::binary) << "#EXPORTTYP 1\n#START\n";
    Choose(other);
    const int boxes = plat::Message_Count();
    testing::internal::CaptureStdout();
    EXPECT_EQ(New_Import_Link(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "XIMPORT: Versionsnummer nicht angegeben\n");
    EXPECT_EQ(plat::Message_Count(), boxes + 1);
    EXPECT_NE(Log().find("Abbruch"), std::string::npos);
    EXPECT_EQ(First_Import_Link(), nullptr);
}

TEST_F(XImport, TheBuildMakesImportedLoadCasesWithReversedFactoredLoads) {
    Square();
    Number();
    Action(1, "Eigengewicht");
    Action(2, "Nutzlast");
    Import_Link* l = New_Link(1.5);
    ASSERT_NE(l, nullptr);
    const int points_before = Count_Points();
    Build_Import_Links();
    EXPECT_EQ(l->built, 1);
    const int g = l->entries[0].loadcase, q = l->entries[1].loadcase;
    ASSERT_NE(Loadcase(g), nullptr);
    ASSERT_NE(Loadcase(q), nullptr);
    EXPECT_EQ(std::string(Loadcase(g)->name).substr(0, 2), "G ");
    EXPECT_EQ(Loadcase(g)->host_marker, 1);
    EXPECT_EQ(Loadcase(g)->action->number, 1);
    EXPECT_EQ(Loadcase(q)->action->number, 2);
    EXPECT_EQ(Loadcase(q)->number, 3); // after load case 1 and G
    // G: line 1 (0,0)-(4,0) a trapezoid 15 .. 30 kN/m without its moments, line 2 7.5 kN/m.
    const std::vector<const Line_Load*> lg = Line_Loads_Of(g);
    ASSERT_EQ(lg.size(), 2u);
    EXPECT_EQ(lg[0]->line, Find_Line_By_Ext_Number(1));
    EXPECT_DOUBLE_EQ(lg[0]->start[2], 15.0);
    EXPECT_DOUBLE_EQ(lg[0]->end[2], 30.0);
    EXPECT_EQ(lg[0]->start[3], 0.0);
    EXPECT_EQ(lg[0]->constant, 0);
    EXPECT_EQ(lg[1]->line, Find_Line_By_Ext_Number(2));
    EXPECT_DOUBLE_EQ(lg[1]->start[2], 7.5);
    EXPECT_EQ(lg[1]->constant, 1);
    // The point support at (2, 2): no structure point there, a new point of G's foil.
    const std::vector<const Point_Load*> pg = Point_Loads_Of(g);
    ASSERT_EQ(pg.size(), 1u);
    EXPECT_EQ(Count_Points(), points_before + 1);
    EXPECT_EQ(pg[0]->point->layer, g);
    EXPECT_EQ(pg[0]->point->X, 2.0);
    EXPECT_EQ(pg[0]->point->Y, 2.0);
    EXPECT_EQ(pg[0]->axes, 1);
    EXPECT_DOUBLE_EQ(pg[0]->value[2], 45.0);
    EXPECT_EQ(pg[0]->value[3], 0.0);
    EXPECT_EQ(pg[0]->value[4], 0.0);
    // Q: 6 kN/m on line 1, no point load.
    const std::vector<const Line_Load*> lq = Line_Loads_Of(q);
    ASSERT_EQ(lq.size(), 1u);
    EXPECT_DOUBLE_EQ(lq[0]->start[2], 6.0);
    EXPECT_TRUE(Point_Loads_Of(q).empty());
    // A built link shows its load cases and the file's state.
    const std::vector<std::string> texts = List_Texts();
    EXPECT_TRUE(Has(texts, "assoziierter Lastfall"));
    EXPECT_TRUE(Has(texts, "Die Lasten wurden mit dem Faktor 1.500 importiert."));
    EXPECT_TRUE(Has(texts, "Die Exportdatei wurde nicht ver\x84ndert."));
    EXPECT_EQ(l->existing_count, 2);
}

TEST_F(XImport, BlockFormMomentsAndAShiftOntoAStructurePoint) {
    Square();
    Number();
    Action(1, "Eigengewicht");
    Import_Link* l = New_Link(2.0);
    ASSERT_NE(l, nullptr);
    l->line_form = 1;
    l->ignore_moments = 0;
    l->shift_x = -2.0, l->shift_y = -2.0 + 0.004; // point 5 onto the structure's (0, 0)
    Build_Import_Links();
    const int g = l->entries[0].loadcase;
    const std::vector<const Point_Load*> pg = Point_Loads_Of(g);
    ASSERT_EQ(pg.size(), 1u);
    EXPECT_EQ(pg[0]->point, Find_Point_By_Ext_Number(1));
    EXPECT_DOUBLE_EQ(pg[0]->value[2], 60.0);
    EXPECT_DOUBLE_EQ(pg[0]->value[3], -2.0);
    EXPECT_DOUBLE_EQ(pg[0]->value[4], -4.0);
    // The shifted lines lie beside the structure: made in G's foil, block loads of the mean
    // with their moments.
    const std::vector<const Line_Load*> lg = Line_Loads_Of(g);
    ASSERT_EQ(lg.size(), 2u);
    EXPECT_EQ(lg[0]->line->layer, g);
    EXPECT_DOUBLE_EQ(lg[0]->start[2], 30.0);
    EXPECT_DOUBLE_EQ(lg[0]->end[2], 30.0);
    EXPECT_DOUBLE_EQ(lg[0]->start[3], -6.0);
    EXPECT_DOUBLE_EQ(lg[0]->end[3], -6.0);
}

TEST_F(XImport, TheSheetMakesTheLinkThroughTheImportActionAndBuildsItOnClosing) {
    Square();
    Number();
    Action(1, "Eigengewicht");
    Install_Loadcase_Import(1);
    ASSERT_NE(Einw_Settings().import_source, nullptr);
    Choose(other);
    const int x0 = NPIXEL_X / 2 - 280, y0 = std::max(0, NPIXEL_Y / 2 - 250);
    int l = x0, t = y0, r = x0 + 560, b = y0 + 500;
    Check_Prop_Sheet_Frames(&l, &t, &r, &b);
    // The new-link button of the upper area, then "bestätigen".
    Script("sheet Lastfall-Import\nsleep 50\npress " + std::to_string(l + 8 + 20) + " " +
           std::to_string(t + 28 + 20) + "\nrelease " + std::to_string(l + 8 + 20) + " " +
           std::to_string(t + 28 + 20) + "\nsleep 500\npress " + std::to_string(l + 8 + 510) + " " +
           std::to_string(t + 28 + 20) + "\nrelease " + std::to_string(l + 8 + 510) + " " +
           std::to_string(t + 28 + 20) + "\n");
    // What the actions editor's button "Lastfälle importieren" calls.
    reinterpret_cast<void (*)()>(Einw_Settings().import_source)();
    ASSERT_EQ(Links(), 1) << Log();
    const Import_Link* link = First_Import_Link();
    EXPECT_EQ(link->built, 1);
    ASSERT_EQ(link->entries.size(), 2u);
    EXPECT_EQ(Line_Loads_Of(link->entries[0].loadcase).size(), 2u);
    Install_Loadcase_Import(0);
    EXPECT_EQ(Einw_Settings().import_source, nullptr);
}

// The sheet with a new link, its entries and its import options ("Importoptionen") shown on the
// smallest screen, through the layout check while it waits: nothing of it is cut, outside or
// over another; only the sheet itself, 500 pixels high, is higher than the screen.
TEST_F(XImport, TheSheetWithItsImportOptionsLaysOutItsTextsAndControlsFree) {
    Square();
    Number();
    Action(1, "Eigengewicht");
    Install_Loadcase_Import(1);
    Choose(other);
    const int x0 = NPIXEL_X / 2 - 280, y0 = std::max(0, NPIXEL_Y / 2 - 250);
    int l = x0, t = y0, r = x0 + 560, b = y0 + 500;
    Check_Prop_Sheet_Frames(&l, &t, &r, &b);
    const std::string link = std::to_string(l + 8 + 20) + " " + std::to_string(t + 28 + 20);
    const std::string confirm = std::to_string(l + 8 + 510) + " " + std::to_string(t + 28 + 20);
    Script("sheet Lastfall-Import\nsleep 50\npress " + link + "\nrelease " + link + "\nsleep 500\n"
           "wait \"Importoptionen\"\nsleep 100\npress " + confirm + "\nrelease " + confirm + "\n");
    const Cut_Marks m = Cut_Choice_Marks([] { reinterpret_cast<void (*)()>(Einw_Settings().import_source)(); });
    EXPECT_EQ(Log().find("Skript beendet"), std::string::npos) << Log();
    ASSERT_EQ(Links(), 1) << Log();
    EXPECT_GT(m.shown, 0);
    EXPECT_EQ(m.all, std::vector<std::string>{
                         "layout Lastfall-Import: Blatt (40,0)-(600,500) reicht aus dem Bild (640 x 480)"});
    Install_Loadcase_Import(0);
}

// The design module's own export of examples/nwlager: the square plate on its four edge lines
// under 1.35 G + 1.5 Q = 11.25 kN/m2, each line taking a quarter, 45 kN.
TEST_F(XImport, TheDesignModulesExportOfTheSupportedSquareIsTakenOverAndCalculated) {
    const std::string run = dir + "/nwlager";
    fs::create_directory(run);
    for (const char* f : {"NWLGXXUV.EIN", "NWLGXXQZ.EIN"})
        fs::copy_file(std::string(SUITE_SOURCE_DIR) + "/examples/nwlager/" + f, run + "/" + f);
    setenv("VEMOMEM", "256", 1);
    ASSERT_EQ(Geo_Run_Program(run, "uvalgn3d", "NWLGXXUV.EIN"), 0);
    ASSERT_EQ(Geo_Run_Program(run, "uvaldy3d", "NWLGXXUV.000"), 0);
    ASSERT_EQ(Geo_Run_Program(run, "uvalnw3d", "NWLGXXUV.000"), 0);
    ASSERT_TRUE(fs::exists(run + "/NWLG.EX1"));
    // Its model file: the geometry of the square plate of the examples (the same 4 m square).
    fs::copy_file(std::string(SUITE_SOURCE_DIR) + "/examples/square/QUAD.KWD", run + "/NWLG.KWD");
    Square();
    Number();
    Action(1, "Eigengewicht");
    Choose(run + "/NWLG");
    ASSERT_EQ(New_Import_Link(), 1);
    Import_Link* l = First_Import_Link();
    ASSERT_EQ(l->entries.size(), 1u);
    EXPECT_STREQ(l->entries[0].name, "1.35 G + 1.5 Q");
    EXPECT_EQ(l->entries[0].line_records, 4);
    EXPECT_EQ(l->entries[0].point_records, 0);
    Build_Import_Links();
    const int key = l->entries[0].loadcase;
    const std::vector<const Line_Load*> loads = Line_Loads_Of(key);
    ASSERT_EQ(loads.size(), 4u);
    double total = 0;
    for (const Line_Load* ll : loads) {
        EXPECT_EQ(ll->line->layer, 0); // on the structure's own edge lines
        total += 0.5 * (ll->start[2] + ll->end[2]) * Get_Line_Length(ll->line);
    }
    EXPECT_NEAR(total, 180.0, 1.8);
    // The mesh generator's force sum of the imported load case (the second): -factor x the
    // reactions' sum, 180 kN downwards.
    lc->has_loads = 0;
    const std::string chain = Run_Chain();
    const std::vector<double> sums = Sums(chain, 2);
    ASSERT_EQ(sums.size(), 3u) << Geo_Read_Text(chain + "/QUAD_SYS.OLI");
    EXPECT_NEAR(sums[2], 180.0, 1.8);
    EXPECT_NEAR(sums[0], 0.0, 1e-6);
}

// ---- Refresh, archive, deletion ----

TEST_F(XImport, ARefreshReadsTheChangedFileAndKeepsTheActionsByPosition) {
    Square();
    Number();
    Action(1, "Eigengewicht");
    Action(2, "Nutzlast");
    Import_Link* l = New_Link();
    ASSERT_NE(l, nullptr);
    l->entries[0].action_index = 1;
    l->entries[1].action_index = 0;
    Build_Import_Links();
    const int old_g = l->entries[0].loadcase;
    // The other component calculated anew: a third collective, a later time.
    std::string text = Other_Export;
    text.replace(text.find("#ENDE"), 5, "3 \xAEW\xAF\n-1\n  5 -1.0 0.0 0.0\n-1\n#ENDE");
    std::ofstream(other + ".EX1", std::ios::binary) << text;
    const utimbuf later{std::time(nullptr) + 120, std::time(nullptr) + 120};
    utime((other + ".EX1").c_str(), &later);
    EXPECT_TRUE(Has(List_Texts(), "Die Exportdatei wurde zwischenzeitlich ver\x84ndert!"));
    Refresh_Import_Link(l);
    EXPECT_EQ(l->built, 0);
    ASSERT_EQ(l->entries.size(), 3u);
    EXPECT_EQ(l->entries[0].action_index, 1);
    EXPECT_EQ(l->entries[1].action_index, 0);
    EXPECT_EQ(l->entries[2].action_index, 1); // a new position: the rule of a new link
    EXPECT_EQ(Loadcase(old_g), nullptr);      // the old load cases went
    Build_Import_Links();
    EXPECT_EQ(l->built, 1);
    EXPECT_EQ(Point_Loads_Of(l->entries[2].loadcase).size(), 1u);
    EXPECT_TRUE(Has(List_Texts(), "Die Exportdatei wurde nicht ver\x84ndert."));
}

TEST_F(XImport, ARefreshOfAnUnreadableFileKeepsTheLinkAndItsLoadCases) {
    Square();
    Number();
    Action(1, "Eigengewicht");
    New_Link();
    New_Link();
    Import_Link* third = New_Link();
    ASSERT_EQ(Links(), 3);
    Build_Import_Links();
    const int g = third->entries[0].loadcase;
    std::ofstream(other + ".EX1", std::ios::binary) << "#EXPORTTYP 1\n#VERSION 7\n#START\n";
    testing::internal::CaptureStdout();
    Refresh_Import_Link(third);
    testing::internal::GetCapturedStdout();
    EXPECT_NE(Log().find("Abbruch"), std::string::npos);
    EXPECT_EQ(Links(), 3);
    EXPECT_EQ(third->built, 1);
    ASSERT_EQ(third->entries.size(), 2u);
    EXPECT_EQ(third->entries[0].loadcase, g);
    ASSERT_NE(Loadcase(g), nullptr);
    EXPECT_EQ(Line_Loads_Of(g).size(), 2u);
    // A file that cannot be reached at all: the message, nothing else.
    fs::remove(other + ".EX1");
    const int boxes = plat::Message_Count();
    Refresh_Import_Link(third);
    EXPECT_EQ(plat::Message_Count(), boxes + 1);
    EXPECT_NE(Log().find("auf die Exportdatei zuzugreifen!"), std::string::npos);
    EXPECT_EQ(Links(), 3);
    EXPECT_TRUE(Has(List_Texts(), "Aktuell kein Zugriff auf Exportdatei!"));
}

TEST_F(XImport, AnArchivedComponentIsReadThroughTheExtractor) {
    Square();
    Number();
    Action(1, "Eigengewicht");
    // The stand-in extracts <archive>.d/<member>.
    const std::string archive = dir + "/nachbar.7z";
    std::ofstream(archive) << "archive";
    fs::create_directory(archive + ".d");
    fs::copy_file(other + ".EX1", archive + ".d/AAAA.EX1");
    fs::copy_file(other + ".KWD", archive + ".d/AAAA.KWD");
    Choose("/irgendwo/USER.3/OTHR", archive);
    ASSERT_EQ(New_Import_Link(), 1);
    Import_Link* l = First_Import_Link();
    EXPECT_EQ(l->external, 1);
    EXPECT_EQ(std::string(l->archive_path), archive);
    EXPECT_STREQ(l->component_id, "12.3");
    ASSERT_EQ(l->entries.size(), 2u);
    Build_Import_Links();
    EXPECT_EQ(l->built, 1);
    EXPECT_EQ(Line_Loads_Of(l->entries[0].loadcase).size(), 2u);
    const std::vector<std::string> texts = List_Texts();
    EXPECT_TRUE(Has(texts, "<externes Bauteil>"));
    EXPECT_TRUE(Has(texts, "AAAA.EX1"));
    EXPECT_TRUE(Has(texts, "Die Exportdatei wurde nicht ver\x84ndert."));
    // An archive without the export: the console line, no link.
    fs::remove(archive + ".d/AAAA.EX1");
    Choose("/irgendwo/USER.3/OTHR", archive);
    testing::internal::CaptureStdout();
    EXPECT_EQ(New_Import_Link(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "XIMPORT: Die Daten konnten nicht aus der Archivdatei extrahiert werden!\n");
}

TEST_F(XImport, TheRealExtractorReadsAnArchivedComponentOnce) {
    if (!fs::exists("/usr/bin/7za")) GTEST_SKIP() << "7za (p7zip-full) is not installed";
    fs::remove(dir + "/exec/7za");
    fs::create_symlink("/usr/bin/7za", dir + "/exec/7za");
    const std::string pack = dir + "/pack";
    fs::create_directory(pack);
    fs::copy_file(other + ".EX1", pack + "/AAAA.EX1");
    fs::copy_file(other + ".KWD", pack + "/AAAA.KWD");
    const std::string archive = dir + "/real.7z";
    const std::string ex1 = pack + "/AAAA.EX1", kwd = pack + "/AAAA.KWD";
    const char* argv[] = {"7za", "a", archive.c_str(), ex1.c_str(), kwd.c_str(), nullptr};
    ASSERT_EQ(QRNSpawnv_Output(0, "/usr/bin/7za", argv, (dir + "/a.log").c_str()), 0)
        << Geo_Read_Text(dir + "/a.log");
    Square();
    Number();
    Action(1, "Eigengewicht");
    Choose("/irgendwo/OTHR", archive);
    ASSERT_EQ(New_Import_Link(), 1);
    Build_Import_Links();
    const Import_Link* l = First_Import_Link();
    EXPECT_EQ(l->built, 1);
    EXPECT_EQ(Line_Loads_Of(l->entries[0].loadcase).size(), 2u);
}

TEST_F(XImport, DeletingWithTheFirstBoxOnlyLeavesOrdinaryLoadCases) {
    Square();
    Number();
    Action(1, "Eigengewicht");
    Import_Link* l = New_Link();
    Build_Import_Links();
    const int g = l->entries[0].loadcase;
    Delete_Import_Link(l, 1, 0);
    EXPECT_EQ(First_Import_Link(), nullptr);
    ASSERT_NE(Loadcase(g), nullptr);
    EXPECT_EQ(Loadcase(g)->host_marker, 0);
    EXPECT_EQ(Line_Loads_Of(g).size(), 2u);
    // With the second box the load cases go, and their loads with the next preparation.
    l = New_Link();
    Build_Import_Links();
    const int g2 = l->entries[0].loadcase;
    EXPECT_EQ(Line_Loads_Of(g2).size(), 2u);
    Delete_Import_Link(l, 1, 1);
    EXPECT_EQ(Loadcase(g2), nullptr);
    Prepare_Loadcases();
    EXPECT_TRUE(Line_Loads_Of(g2).empty());
    EXPECT_EQ(Line_Loads_Of(g).size(), 2u);
}

TEST_F(XImport, TheDeleteSheetByScript) {
    Square();
    Number();
    Action(1, "Eigengewicht");
    Import_Link* l = New_Link();
    Build_Import_Links();
    List_Texts(); // counts the existing load cases: box 2 can be ticked
    const int g = l->entries[0].loadcase;
    const int x0 = NPIXEL_X / 2 - 118, y0 = NPIXEL_Y / 2 - 85;
    Script("sheet L\x94schaktion best\x84tigen\nsleep 50\nclick \"assoziierte Lastf\xC3\xA4lle sowie\"\nsleep 50\n"
           "click \"OK\"\n");
    (void)x0, (void)y0;
    Delete_Import_Link_Sheet(l);
    EXPECT_EQ(First_Import_Link(), nullptr);
    EXPECT_EQ(Loadcase(g), nullptr);
    // Cancel changes nothing.
    l = New_Link();
    Script("sheet L\x94schaktion best\x84tigen\nsleep 50\nclick \"Abbrechen\"\n");
    Delete_Import_Link_Sheet(l);
    EXPECT_EQ(First_Import_Link(), l);
}

TEST_F(XImport, TheListCarriesOutAPendingRefreshOrDeletionOfItsLink) {
    Square();
    Number();
    Action(1, "Eigengewicht");
    New_Link();
    Import_Link* second = New_Link();
    Build_Import_Links();
    const int g = second->entries[0].loadcase;
    // The refresh button of link 2: its load cases go, the link waits for its new build.
    Set_Import_List_Code(-2);
    const std::vector<std::string> texts = List_Texts();
    EXPECT_EQ(second->built, 0);
    EXPECT_EQ(Loadcase(g), nullptr);
    EXPECT_TRUE(Has(texts, "Lastkollektivzuordnung"));
    // The delete button of link 1 opens the confirmation; OK with box 1 frees it.
    Script("sheet L\x94schaktion best\x84tigen\nsleep 50\nclick \"OK\"\n");
    Set_Import_List_Code(1);
    List_Texts();
    EXPECT_EQ(Links(), 1);
    EXPECT_EQ(First_Import_Link(), second);
}

// ---- The notes ----

TEST_F(XImport, TheNotesOfAnImportedLoadCase) {
    Square();
    Number();
    Action(1, "Eigengewicht");
    Import_Link* l = New_Link();
    Build_Import_Links();
    Chooser().display_mode = 1;
    Chooser().current_id = lc->id;
    EXPECT_EQ(Find_Link_Of_Current_Loadcase(), 0);
    Chooser().current_id = l->entries[1].loadcase;
    ASSERT_EQ(Find_Link_Of_Current_Loadcase(), 1);
    EXPECT_EQ(Text_Of([](FILE* f) { Show_Reaction_Load_Note(f); }),
              " Die Lastbilder dieses Lastfalles wurden von den Lagerreaktionen des Bauteils "
              "\"Nachbarplatte\" importiert.\n");
    // The view: the picture in the corner and the name in green.
    fs::create_directories(dir + "/exec/pictures");
    fs::copy_file(std::string(SUITE_SOURCE_DIR) + "/kwint/data/pictures/XImportNote.bmp",
                  dir + "/exec/pictures/XImportNote.bmp");
    Set_Drawing_Area(20, 30, 600, 450);
    const int right = 600, bottom = 450;
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Show_Import_Note();
    const Snapshot shot(dir + "/note.png");
    ASSERT_TRUE(shot.Ok());
    const int green = shot.Count(0x008200, right - 229, bottom - 97, right - 1, bottom - 1);
    EXPECT_GT(green, 20);
    // The name is centred 114 left of the right edge: as much green left as right of it.
    const int left_half = shot.Count(0x008200, right - 229, bottom - 45, right - 115, bottom - 20);
    const int right_half = shot.Count(0x008200, right - 113, bottom - 45, right - 1, bottom - 20);
    EXPECT_NEAR(left_half, right_half, green / 5 + 4);
    // The picture's frame colour stands at its corners; nothing outside the rectangle.
    EXPECT_NE(shot.At(right - 229 + 3, bottom - 97 + 3), 0xFFFFFFu);
    EXPECT_EQ(shot.At(right - 231, bottom - 99), 0xFFFFFFu);
    // Another class shows no note.
    Application(105);
    EXPECT_EQ(Find_Link_Of_Current_Loadcase(), 0);
}

} // namespace
