// The system print list: its chapters and bookmarks with the sections that close up, the
// calculation-run text of every calculation mode, the graphics' flag, number and size lines and
// window, the national-annex reports by the verifications in use, the user's view kept, the
// page-reference marks, and the list rendered by the list printer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdata.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwquick.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwsyslist.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "kwint/geometry/kwplane.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/editors/tests/einwfixture.h"
#include "vemoextr/editors/tests/nchw_fixture.h"
#include "vemoextr/loads/nchwobjsel.h"

namespace {

// The bookmarks of a list in their order: "<kind> <text>" (kind 17 without a text); the tables of
// the stand-in, which leave bookmarks of kind 15, as "[<name>]".
std::vector<std::string> Bookmarks(const std::string& list) {
    std::vector<std::string> out;
    size_t p = 0;
    while ((p = list.find("#SETBOOKMARK\n", p)) != std::string::npos) {
        p += 13;
        const size_t e1 = list.find('\n', p), e2 = list.find('\n', e1 + 1);
        const int kind = std::atoi(list.substr(p, e1 - p).c_str());
        std::string text = list.substr(e1 + 2, e2 - e1 - 2); // after the leading blank
        if (kind == 15)
            out.push_back("[" + text + "]");
        else
            out.push_back(std::to_string(kind) + (kind == 17 ? "" : " " + text));
        p = e2;
    }
    return out;
}

std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v)
        s += x + "\n";
    return s;
}

template <class F> std::string Written(F write) {
    return einwfix::Text_Of(write);
}

class KwintSystemList : public KwintTest {
  protected:
    void SetUp() override {
        KwintTest::SetUp();
        Fresh_Model_Records();
        Application(4); // a plate
        // A model 10 m wide and 5 m high in the picture plane.
        const double extent[6] = {0, 10, 0, 5, 0, 1};
        for (int k = 0; k < 6; ++k)
            Services().extent[k] = extent[k];
    }
    std::string List() {
        Write_System_Print_List("QUAD");
        return Read_Text(dir + "/QUAD_SY0.OLI");
    }
};

const char* const Chapter_1_Head = "16 \xCE@1. Systembeschreibung\n"
                                   "16 \xCE@1.1 Globale Informationen\n"
                                   "0 Erl\x84uterungen\n"
                                   "0 Darstellung des Gesamtsystems\n"
                                   "0 Linien und Punkte im Gesamtsystem\n"
                                   "[Print_Points_In_Plane]\n"
                                   "[Print_Straight_Lines]\n"
                                   "[Print_Plane_Descriptions]\n"
                                   "17\n"
                                   "16 \xCE@1.2 Beschreibung der Fl\x84"
                                   "chenpositionen\n"
                                   "[Print_Area_Definitions]\n"
                                   "17\n";
const char* const Supports_And_Groups = "[Print_Named_Points]\n"
                                        "[Print_Named_Lines]\n"
                                        "[Print_Line_Supports]\n"
                                        "[Print_Point_Supports]\n"
                                        "[Print_Hinge_Tables]\n"
                                        "17\n";
const char* const Load_Chapter_Head = "16 \xCE@2. Belastung\n"
                                      "0 \xCE@2.1 Struktur der Belastung\n"
                                      "16 \xCE@2.2 Beschreibung der Lastf\x84lle\n";
const char* const Last_Chapters = "16 \xCE@3. Nachweise\n"
                                  "17\n"
                                  "16 \xCE@4. Literatur und Vorschriften\n"
                                  "17\n";

// Without beam lines the supports are section 1.3 and the groups 1.4; with them the beams come
// in between. Without load cases the load chapter keeps its two sections and has no subsection.
TEST_F(KwintSystemList, ChaptersAndBookmarksCloseUpWithoutBeams) {
    for (int beams : {0, 3}) {
        SCOPED_TRACE(beams);
        Services().beam_lines = beams;
        std::string want = Chapter_1_Head;
        if (beams)
            want += "16 \xCE@1.3 Beschreibung der Stabpositionen\n"
                    "0  St\x84"
                    "be im Gesamtsystem\n"
                    "[Print_Named_Beam_Lines]\n"
                    "17\n";
        want += "16 \xCE@1." + std::to_string(beams ? 4 : 3) + " Beschreibung der Lagerangaben\n";
        want += Supports_And_Groups;
        want += "0 \xCE@1." + std::to_string(beams ? 5 : 4) + " Gruppierungen\n17\n";
        want += Load_Chapter_Head;
        want += "17\n17\n";
        want += Last_Chapters;
        const std::string list = List();
        EXPECT_EQ(Joined(Bookmarks(list)), want);
        // The list's head: the page mask of the list library.
        EXPECT_EQ(list.rfind("\n#LIBMASK\n%FONT%\\MASKEN.OLI\n\n", 0), 0u);
        EXPECT_NE(list.find("#SETBOOKMARKINT\n18 1\n"), std::string::npos);
        EXPECT_NE(list.find("#SHOWPARA\n0x0\n5\n-1\n \xCE@1. Systembeschreibung\n#END_OF_TEXT\n0x0\n-1\n"),
                  std::string::npos);
    }
}

// Every load case gets its subsection with its marks, graphic and tables, under its number and
// name; the chapter numbers after it stay.
TEST_F(KwintSystemList, EveryLoadCaseGetsItsSubsection) {
    nchwtest::Actions({{1, 1, 0}, {2, 1, 0}});
    Einw_Copy_Name(static_cast<EditorLastfall*>(Einw_Record_Of_Id(1, 2))->name, "Schnee", 24);
    const std::string list = List();
    const std::string marks = Joined(Bookmarks(list));
    const std::string lc1 = "16 \xCE@2.2.1 Lastbilder in Lastfall 1: ";
    const std::string lc2 = "16 \xCE@2.2.2 Lastbilder in Lastfall 2: Schnee\n";
    ASSERT_NE(marks.find(lc1), std::string::npos) << marks;
    ASSERT_NE(marks.find(lc2), std::string::npos) << marks;
    EXPECT_NE(marks.find(lc2 + "[Print_Named_Points]\n[Print_Named_Lines]\n"
                               "[Print_Named_Loaded_Objects]\n[Print_Load_Area_Boundaries]\n"
                               "[Print_Volume_Weights]\n[Print_Line_Loads]\n[Print_Point_Loads]\n"
                               "[Print_Support_Displacements]\n[Print_Wheel_Loads]\n17\n17\n17\n" +
                               Last_Chapters),
              std::string::npos)
        << marks;
    EXPECT_NE(list.find("#SETPAGEHEADER\n Lastbilder in Lastfall 2: Schnee\n"), std::string::npos);
    for (const char* call : {"Mark_Loaded_Areas(2)", "Mark_Loaded_Lines_Of_Loadcase(2)",
                             "Mark_Point_Load_Points(2)", "Mark_Displaced_Points(2)",
                             "Mark_Wheel_Load_Points(2)", "Print_Load_Area_Boundaries(object, 2)",
                             "Queue_Print_Area_Loads(2)", "Queue_Print_Point_Load_Symbols(2)"})
        EXPECT_TRUE(Service_Called(call)) << call;
    // The loaded objects' graphic: one title line, the size of 4 x 0.5 x 140000, the window of the
    // view narrowed by one symbol size and widened by the drawn area loads (1 m), then by 0.3 and
    // 0.4 / 0.2 symbol sizes: x -2+2-1-0.6 .. 12-2+1+0.6, y -2+2-1-0.8 .. 7-2+1+0.4.
    EXPECT_NE(list.find("#SHOWGRAFIC\n0 1 0\n belastete Objekte in Lastfall 2\n0 0 0\n280000\n "
                        "-1.600000 11.600000 -1.800000 6.400000\n0\n\n"),
              std::string::npos)
        << list;
    // The tables that print a sketch once were told to forget the last list's first.
    EXPECT_TRUE(Service_Called("Print_Volume_Weights(null, 0)"));
    // The tables gated by the list's options: off, they are not asked.
    Oli_Props().field[63] = Oli_Props().field[64] = 0;
    Oli_Props().field[56] = 0;
    Service_Calls().clear();
    const std::string without = List();
    EXPECT_FALSE(Service_Called("Print_Load_Area_Boundaries(object, 2)"));
    EXPECT_FALSE(Service_Called("Print_Named_Loaded_Objects(object)"));
    EXPECT_EQ(without.find("belastete Objekte"), std::string::npos);
}

// "Protokoll der geforderten Nachweise" off leaves only the heading of the verification chapter;
// both appendix switches off leave out the chapter of the codes, its level neither opened nor
// closed.
TEST_F(KwintSystemList, SwitchesOfTheVerificationAndCodeChapters) {
    nchwtest::Load_Types();
    nchwtest::Actions({{1, 1, 0}});
    ASSERT_NE(Nchw_Create_Nachweis(1, "Biegung", Nchw_Find_Type(101)), nullptr);
    std::string marks = Joined(Bookmarks(List()));
    const size_t v = marks.find("16 \xCE@3. Nachweise\n");
    ASSERT_NE(v, std::string::npos) << marks;
    EXPECT_NE(marks.compare(v, 24, "16 \xCE@3. Nachweise\n17\n"), 0) << marks; // printed
    EXPECT_TRUE(Service_Called("Fill_Beam_Selection_Lists()"));
    Oli_Props().field[Oli_Nachweise] = 0;
    marks = Joined(Bookmarks(List()));
    EXPECT_NE(marks.find(Last_Chapters), std::string::npos) << marks;
    Oli_Props().field[Oli_Vorschriften] = 0, Oli_Props().field[86] = 0;
    marks = Joined(Bookmarks(List()));
    const std::string end = "16 \xCE@3. Nachweise\n17\n";
    EXPECT_EQ(marks.substr(marks.size() - end.size()), end) << marks;
    EXPECT_EQ(marks.find("Literatur"), std::string::npos);
}

// Before the verification chapter the positions of the model are put into the object tables of
// the verifications: the stand-in's two positions, of reinforced concrete, in tables 1 and 7.
TEST_F(KwintSystemList, TheVerificationChapterFillsTheObjectTablesOfThePositions) {
    nchwtest::Load_Types();
    nchwtest::Actions({{1, 1, 0}});
    ASSERT_NE(Nchw_Create_Nachweis(1, "Biegung", Nchw_Find_Type(101)), nullptr);
    Nchw_Free_Objects();
    Services().positions = 2;
    List();
    for (int kind : {1, 7}) {
        ASSERT_EQ(Nchw_Object_Count(kind), 2) << kind;
        EXPECT_STREQ(Nchw_Object_Entries(kind)[0].text, "1: Position 1");
        EXPECT_STREQ(Nchw_Object_Entries(kind)[1].text, "2: Position 2");
    }
    EXPECT_EQ(Nchw_Object_Count(5), 0);
    EXPECT_EQ(Nchw_Object_Count(6), 0);
    Services().positions = 0;
    Nchw_Free_Objects();
}

// The reports of the national annexes follow the verifications in use: one EN 1992 verification
// gives the EN 1990 factors and the EN 1992 parameters, none gives neither.
TEST_F(KwintSystemList, NationalAnnexReportsByTheVerificationsInUse) {
    Oli_Props().field[Oli_Nachweise] = 0;
    Oli_Props().field[Oli_Vorschriften] = 0;
    const std::string en1992 = "Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs";
    const std::string en1990 = "Lastfaktoren (Hochbau) des nationalen Anhangs";
    std::string list = List();
    EXPECT_NE(list.find("\xCE@4. Literatur und Vorschriften"), std::string::npos);
    EXPECT_EQ(list.find(en1992), std::string::npos);
    EXPECT_EQ(list.find(en1990), std::string::npos);
    EditorNachweis* n = Nchw_New_Record();
    n->number = 1, n->type_id = 43, n->flags = 1;
    list = List();
    EXPECT_NE(list.find(en1992), std::string::npos);
    EXPECT_NE(list.find(en1990), std::string::npos);
}

// The run text of every calculation mode: the line count after the title and the lines that
// differ; a plate on the half-space names its plane and the modulus.
TEST_F(KwintSystemList, CalculationRunTextOfEveryMode) {
    Services().planes = 2;
    Services().plane_name[1] = "Bodenplatte     ";
    const struct {
        int application, mode, bedding, soil;
        const char* count;
        const char* line;
    } cases[] = {
        {3, 1, 1, 0, " 1 4 0\n", " Die Berechnung des Systems erfolgt linear. Die den geforderten"},
        {4, 1, 2, 0, " 1 5 0\n", " fahren ber\x81"
                                 "cksichtigt."},
        {3, 2, 2, 0, " 1 3 0\n", " den Nachweisen zugeordneten"},
        {105, 2, 1, 0, " 1 4 0\n", " modulverfahren ber\x81"
                                   "cksichtigt. Hierbei"},
        {4, 2, 2, 0, " 1 7 0\n",
         " Steifemodulverfahren. Der hierzu erforderliche elastische Halbraum wird durch die "
         "Ebene \"\xCE"
         "bBodenplatte\xCEr\"\n definiert. F\x9Ar alle Positionen, die sich in dieser Ebene "
         "befinden, wird der Verformungsmodul \xCE"
         "bEv = 30000.00 kN/m\xCE/2\xCEr\n"},
        {4, 2, 2, 1, " 1 7 0\n", "liegen, werden als entsprechend gebettet\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.application * 100 + c.mode * 10 + c.bedding);
        Application(c.application);
        Globals().calculation_mode = c.mode, Globals().bedding_method = c.bedding;
        Globals().soil_model = c.soil, Globals().bedding_plane = Get_Plane_By_Index(1);
        Service_Calls().clear();
        const std::string t = Written(Write_Calc_Run_Text);
        EXPECT_EQ(t.rfind("\n#SHOWTABLE\n" + std::string(c.count) + " Angaben zum Rechenlauf\n \n",
                          0),
                  0u)
            << t;
        EXPECT_NE(t.find(c.line), std::string::npos) << t;
        EXPECT_NE(t.find(" 0 0 -1 -1 0\n#END_OF_TEXT\n\n"), std::string::npos);
        // The line count is that of the lines written after the title.
        int lines = 0;
        for (size_t p = t.find(" Angaben zum Rechenlauf\n") + 24; t.compare(p, 12, " 0 0 -1 -1 0") != 0;
             p = t.find('\n', p) + 1)
            ++lines;
        EXPECT_EQ(" 1 " + std::to_string(lines) + " 0\n", c.count);
        EXPECT_EQ(Service_Called("Print_Soil_Layers(object)"), c.soil == 1);
    }
    // A bedding plane that is gone.
    Globals().soil_model = 0;
    Globals().bedding_plane = Get_Plane_By_Index(1);
    Services().planes = 1;
    EXPECT_NE(Written(Write_Calc_Run_Text).find("\"\xCE"
                                                "b***undefiniert***\xCEr\""),
              std::string::npos);
    // The frame class writes no run text.
    Application(220);
    EXPECT_EQ(Written(Write_Calc_Run_Text), "");
}

// The overview of the presets: flag line "1 0 1", the line numbers, size 2.5 x 160000, the view
// window (the points' extents widened by 2 m) narrowed by 0.8 symbol sizes. The number line
// follows the two switches.
TEST_F(KwintSystemList, OverviewGraphicOfThePresetsAndItsNumberLine) {
    const std::string head = "#SETFLAGS\n 0\n\n#SHOWGRAFIC\n";
    const std::string title = " \x9A"
                              "bersicht: Gesamtsystem\n";
    const std::string tail = "0 0 0\n400000\n -0.400000 10.400000 -0.400000 5.400000\n0\n\n";
    EXPECT_EQ(Written(Write_Overview_Graphic), head + "1 0 1\n" + title + " mit Liniennummern\n" + tail);
    const struct {
        int lines, points;
        const char* flags;
        const char* numbers;
    } cases[] = {{1, 1, "1 0 1\n", " mit Linien- und Punktnummern\n"},
                 {0, 1, "1 0 1\n", " mit Punktnummern\n"},
                 {0, 0, "1 0 0\n", ""}};
    for (const auto& c : cases) {
        Oli_Props().field[5] = c.lines, Oli_Props().field[4] = c.points;
        EXPECT_EQ(Written(Write_Overview_Graphic), head + c.flags + title + c.numbers + tail);
    }
    // The supports: the standard view first, the point-support symbols queued, size 2 x 0.5.
    Service_Calls().clear();
    const std::string s = Written(Write_Support_Graphic);
    EXPECT_EQ(s.rfind(head + "0 1 1\n Linienlager und Punktlager\n mit Linien- und Punktnummern\n"
                             "0 0 0\n160000\n",
                      0),
              0u)
        << s;
    EXPECT_TRUE(Service_Called("Queue_Draw_Point_Supports(0)"));
    EXPECT_EQ(Plot_Target(), Plot_Supports);
    Oli_Props().field[40] = 0;
    EXPECT_EQ(Written(Write_Support_Graphic), "");
}

// The save keeps the user's camera and zoom; the list's graphics set the standard view.
TEST_F(KwintSystemList, TheUsersViewIsKept) {
    Camera().E[0] = 7, Camera().E[1] = -3, Camera().E[2] = 11;
    Camera().T[0] = 1;
    Setup_3D_Camera();
    View_Win().Z = 3.5, View_Win().cx = 4.25;
    const Camera_State before = Camera();
    const View_Window window = View_Win();
    List();
    EXPECT_EQ(Camera().E[0], before.E[0]);
    EXPECT_EQ(Camera().E[1], before.E[1]);
    EXPECT_EQ(Camera().E[2], before.E[2]);
    EXPECT_EQ(Camera().T[0], before.T[0]);
    EXPECT_EQ(Camera().h[0], before.h[0]);
    EXPECT_EQ(View_Win().Z, window.Z);
    EXPECT_EQ(View_Win().cx, window.cx);
}

TEST_F(KwintSystemList, PageReferencesAndStoredPages) {
    EXPECT_EQ(Written([](FILE* f) { EXPECT_EQ(Write_OLI_Page_Ref(f, 12, "Skizze"), 0); }),
              "\xCE{P12\"Skizze\"}");
    EXPECT_EQ(Written([](FILE* f) { EXPECT_EQ(Write_OLI_Page_Ref(f, 3, nullptr), 0); }), "\xCE{P3}");
    EXPECT_EQ(Written([](FILE* f) { EXPECT_EQ(Write_OLI_Store_Page_Nr(f, 7), 0); }),
              "#STOREPAGENR\n7\n");
    EXPECT_EQ(Write_OLI_Page_Ref(nullptr, 1, "x"), -1);
    EXPECT_EQ(Write_OLI_Store_Page_Nr(nullptr, 1), -1);
    FILE* ro = std::fopen("/dev/full", "w");
    if (ro) {
        std::setvbuf(ro, nullptr, _IONBF, 0);
        EXPECT_EQ(Write_OLI_Page_Ref(ro, 1, "x"), -1);
        EXPECT_EQ(Write_OLI_Store_Page_Nr(ro, 1), -1);
        std::fclose(ro);
    }
}

// The file takes the first four characters of the identifier; one that cannot be created gives
// the message and nothing; the frame class's list is its own "_SYS.OLI".
TEST_F(KwintSystemList, FileNamesAndAListThatCannotBeCreated) {
    Write_System_Print_List("QUADRAT");
    EXPECT_TRUE(std::filesystem::exists(dir + "/QUAD_SY0.OLI"));
    std::filesystem::create_directory(dir + "/QUAX_SY0.OLI");
    Write_System_Print_List("QUAX");
    EXPECT_NE(Log().find("kann nicht erzeugt werden!"), std::string::npos);
    // A full disk: the list cut short is not left behind.
    std::filesystem::remove(dir + "/QUAD_SY0.OLI");
    std::filesystem::create_symlink("/dev/full", dir + "/QUAD_SY0.OLI");
    Write_System_Print_List("QUAD");
    EXPECT_FALSE(std::filesystem::is_symlink(dir + "/QUAD_SY0.OLI"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/QUAD_SY0.OLI"));
    // The frame class's list: its system description after the mask.
    Application(220);
    Write_System_Print_List("QUAD");
    EXPECT_EQ(Read_Text(dir + "/QUAD_SYS.OLI"),
              "\n#LIBMASK\n%FONT%\\MASKEN.OLI\n\n\n#SETBOOKMARK\n15\n Print_Frame_System\n");
}

// A save writes the list and the icon mask in its steps and gives the user's view back.
TEST_F(KwintSystemList, TheSaveWritesTheListAndTheIconAndKeepsTheView) {
    Clear_Model();
    Forget_Tracked_Process();
    Camera().E[0] = 9, Camera().E[1] = 8, Camera().E[2] = 7;
    View_Win().Z = 2.0;
    ASSERT_EQ(Save_Data_State(), 1);
    EXPECT_EQ(Read_Text(dir + "/QUAD_SY0.OLI").rfind("\n#LIBMASK\n", 0), 0u);
    EXPECT_EQ(Read_Text(dir + "/QUAD.MSK").rfind("1\n", 0), 0u);
    EXPECT_EQ(Camera().E[0], 9);
    EXPECT_EQ(Camera().E[2], 7);
    EXPECT_EQ(View_Win().Z, 2.0);
    Clear_Model();
    Einw_Free_Lists();
    Nchw_Free_All();
    Reset_NAD_Registry();
}

// The whole list of a plate with two load cases and a verification renders without problems.
TEST_F(KwintSystemList, TheListPrinterRendersTheList) {
    nchwtest::Load_Types();
    nchwtest::Actions({{1, 1, 0}, {2, 1, 0}});
    Nchw_Create_Nachweis(1, "Biegung", Nchw_Find_Type(101));
    List();
    // The list library's font folder holds the actions editor's symbols beside our pictures.
    const std::string font = dir + "/font";
    std::filesystem::create_directory(font);
    for (const char* from : {SUITE_SOURCE_DIR "/kwint/data/symbols", SUITE_SOURCE_DIR "/vemoextr/symbols"})
        for (const auto& e : std::filesystem::directory_iterator(from))
            std::filesystem::copy_file(e.path(), font + "/" + e.path().filename().string());
    setenv("VEMO_FONT", font.c_str(), 1);
    const std::string cmd = std::string(SUITE_BINARY_DIR) + "/platform/oliprint " + dir +
                            "/QUAD_SY0.OLI " + dir + "/list.pdf > " + dir + "/oliprint.log 2>&1";
    const int status = std::system(cmd.c_str());
    unsetenv("VEMO_FONT");
    EXPECT_EQ(status, 0) << Read_Text(dir + "/oliprint.log");
    EXPECT_TRUE(std::filesystem::exists(dir + "/list.pdf"));
}

} // namespace
