// The balance section of the data-state check: the spatial extent of the points.

#include <string>
#include <vector>
#include "kwint/geometry/kwcheck.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"

namespace {

class Extent : public GeoTest {};

} // namespace

// Maximum, minimum and difference per axis of three points, by hand: X 4 / -2 / 6,
// Y 2.5 / 0 / 2.5, Z 0.125 / -1 / 1.125.
TEST_F(Extent, TheRowsGiveMaximumMinimumAndDifference) {
    Create_Point(-2, 0, 0.125);
    Create_Point(4, 2.5, -1);
    Create_Point(1, 1, 0);
    const int n = Init_View_Area(10, 10, 600, 400, 0, 0);
    ASSERT_GE(n, 0);
    int y = 200;
    Print_Spatial_Extent(n, &y);
    std::vector<std::string> t;
    for (const ViewAreaItem* it = View_Area_Used(n)->first; it; it = it->next)
        if (it->kind == 1) t.push_back(it->text);
    const std::vector<std::string> expected = {
        "R\x8e" "UMLICHE AUSDEHNUNG", "Richtung", "Maximum", "Minimum", "Differenz",
        "X", "       4.000 m", "      -2.000 m", "       6.000 m",
        "Y", "       2.500 m", "       0.000 m", "       2.500 m",
        "Z", "       0.125 m", "      -1.000 m", "       1.125 m"};
    EXPECT_EQ(t, expected);
    EXPECT_EQ(y, 200 + 20 + 15 + 5 + 3 * 15);
    Close_View_Area(n);
}

// ---- The window of the data-state check and the run warnings ----

#include <algorithm>
#include <filesystem>
#include "kwint/positions/kwarea.h"
#include "kwint/positions/tests/area_fixture.h"
#include "kwint/geometry/tests/picture_probe.h"
#include "platform/tests/frame_capture.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

class DataCheck : public AreaTest {
  protected:
    void SetUp() override {
        AreaTest::SetUp();
        // The verdict pictures of the test: solid green and solid red.
        Bmp("check_ok.bmp", 64, 64, [](int, int) { return 0x009600u; });
        Bmp("check_ff.bmp", 64, 64, [](int, int) { return 0xD20000u; });
    }
    static bool Shows(const std::string& text) {
        for (const Data_Check_Line& l : Last_Data_Check().lines)
            if (l.text == text) return true;
        return false;
    }
    static const Data_Check_Line* Line_Starting(const std::string& start) {
        for (const Data_Check_Line& l : Last_Data_Check().lines)
            if (l.text.rfind(start, 0) == 0) return &l;
        return nullptr;
    }
    // The frames presented while the check ran; the number of pixels of the colour inside the
    // text window's right part, most of any frame.
    int Most_Pixels_Of(uint32_t rgb) {
        int x0 = NPIXEL_X / 2 - 280, y0 = NPIXEL_Y / 2 - 220;
        int most = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir + "/frames")) {
            if (e.path().filename().string().rfind("frame_", 0) != 0) continue;
            const Snapshot f(e.path().string(), Snapshot::ReadPng{});
            if (!f.Ok()) continue;
            most = std::max(most, f.Count(rgb, std::max(0, x0 + 400), std::max(0, y0 + 100),
                                          std::min(NPIXEL_X - 1, x0 + 550),
                                          std::min(NPIXEL_Y - 1, y0 + 300)));
        }
        return most;
    }
    void Check_With_Frames() {
        Capture_Frames(dir + "/frames", [&] {
            Script("sheet\nsleep 50\nclick \"OK\"\n");
            Check_Data_State();
        });
    }
};

const char* const Legend[4] = {
    "fett gesetzte Warnungen (weisen auf kritische, unzul\x84ssige Zust\x84nde hin)",
    "normal gesetzte Meldungen (weisen auf aussergew\x94hnliche Zust\x84nde hin)",
    "Statusmeldungen (geben Auskunft \x81" "ber den Verlauf der \x9A" "berpr\x81" "fungen)",
    "blass gesetzte Hinweise (geben Tips, wie Missst\x84nde behoben werden k\x94nnen)"};

} // namespace

// An empty model in every class: the legend in its four styles, the bar at 13 of 13 steps,
// only green status lines, the good verdict, and no balance; the plane frame alone has its two
// bold messages of a system held in no direction, and the bad verdict.
TEST_F(DataCheck, AnEmptyModelShowsTheLegendTheFullBarAndNoBalanceInEveryClass) {
    for (const int application : {105, 103, 104, 220, 121}) {
        Application(application);
        Script("");
        Check_Data_State();
        const Data_Check_Record& r = Last_Data_Check();
        EXPECT_EQ(r.progress_steps, 13) << application;
        const bool frame = application == 220;
        EXPECT_EQ(r.findings, frame ? 2 : 0) << application;
        EXPECT_EQ(r.verdict, frame ? "check_ff.bmp" : "check_ok.bmp");
        for (const char* message : {"Das System ist horizontal verschieblich gelagert",
                                    "Das System ist vertikal verschieblich gelagert"}) {
            const Data_Check_Line* l = Line_Starting(message);
            EXPECT_EQ(l != nullptr, frame) << application;
            if (l) {
                EXPECT_EQ(l->font, 0x11000);
            }
        }
        EXPECT_FALSE(Shows("BILANZ"));
        const int colours[4] = {Nearest_RGB_Color(0, 0, 0), Nearest_RGB_Color(0, 0, 0),
                                Nearest_RGB_Color(0, 120, 0), Nearest_RGB_Color(30, 160, 180)};
        const int fonts[4] = {0x10000, 0, 0, 4098};
        for (int k = 0; k < 4; ++k) {
            const Data_Check_Line* l = Line_Starting(Legend[k]);
            ASSERT_NE(l, nullptr) << k;
            EXPECT_EQ(l->colour, colours[k]) << k;
            EXPECT_EQ(l->font, fonts[k]) << k;
        }
        const std::string mark(1, char(6));
        EXPECT_TRUE(Shows("interne Datenverkn\x81pfung  " + mark));
        EXPECT_TRUE(Shows("externe Objektnummern  " + mark));
        EXPECT_TRUE(Shows("Lastbilder  " + mark));
        int supports = 0; // the support check's one status line, not in the shell class
        for (const Data_Check_Line& l : Last_Data_Check().lines) supports += l.text == "Linienlager  " + mark;
        EXPECT_EQ(supports, application != 121 ? 1 : 0) << application;
    }
}

// A position of 4 x 3 m: the balance with the element estimate at 0.8 m (12 / 0.64 = 18.75,
// 18 elements) and the extent; the window shows the good verdict's picture.
TEST_F(DataCheck, APositionGivesTheBalanceWithTheElementEstimate) {
    Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    Globals().edge_length = 0.8;
    Check_With_Frames();
    EXPECT_EQ(Last_Data_Check().findings, 0) << Log();
    const Data_Check_Line* bilanz = Line_Starting("BILANZ");
    ASSERT_NE(bilanz, nullptr);
    EXPECT_EQ(bilanz->font, 0x10000);
    EXPECT_TRUE(Shows("Summe: 1 Positionen"));
    EXPECT_TRUE(Shows("     12.00 m\xFD"));
    EXPECT_TRUE(Shows("        18"));
    EXPECT_TRUE(Shows("R\x8e" "UMLICHE AUSDEHNUNG"));
    EXPECT_GT(Most_Pixels_Of(0x009600), 1000);
    EXPECT_EQ(Most_Pixels_Of(0xD20000), 0);
}

// Two points with one number: the numbers' status is not green, the verdict is the bad one.
TEST_F(DataCheck, AFindingGivesTheBadVerdict) {
    Create_Point(0, 0, 0)->number = 7;
    Create_Point(5, 0, 0)->number = 7;
    Check_With_Frames();
    EXPECT_GT(Last_Data_Check().findings, 0);
    EXPECT_EQ(Last_Data_Check().verdict, "check_ff.bmp");
    EXPECT_FALSE(Shows(std::string("externe Objektnummern  ") + char(6)));
    EXPECT_GT(Most_Pixels_Of(0xD20000), 1000);
    EXPECT_EQ(Most_Pixels_Of(0x009600), 0);
}

// Before a run: a plate with an opening that no position holds shows "Warnung", whose second
// button answers 1; a wall with the same model answers 0 at once, as does a clean plate.
TEST_F(DataCheck, OnlyAPlateRunWithFindingsAsksInTheWarningSheet) {
    const int x0 = NPIXEL_X / 2 - 175, y0 = NPIXEL_Y / 2 - 145;
    const std::string press_look = "sheet Warnung\npress " + std::to_string(x0 + 240) + " " +
                                   std::to_string(y0 + 155) + "\nrelease " +
                                   std::to_string(x0 + 240) + " " + std::to_string(y0 + 155) + "\n";
    Application(104);
    Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    Script(press_look);
    EXPECT_EQ(Show_Run_Warnings(), 0); // nothing found: no sheet
    Polygon_Area(Area_Opening, {{6, 0}, {7, 0}, {7, 1}, {6, 1}});
    Script(press_look);
    EXPECT_EQ(Show_Run_Warnings(), 1) << Log();
    Script("");
    EXPECT_EQ(Show_Run_Warnings(), 0); // nobody there: the run starts
    Application(103);
    Script("");
    EXPECT_EQ(Show_Run_Warnings(), 0);
}

// The sheet "Warnung" shows the warning triangle of its picture whole (the picture of the
// program folder, its grey transparent) and none of the button bands of "Und jetzt?" that the
// same picture holds below it.
TEST_F(DataCheck, TheWarningSheetShowsItsTriangleWholeAndNoButtonBand) {
    setenv("VEMO_PROGRAMPATH", SUITE_SOURCE_DIR "/kwint/data", 1);
    plat::Reset_Current_Object();
    const Picture_File file = Read_Bmp(SUITE_SOURCE_DIR "/kwint/data/pictures/Warnung.bmp");
    ASSERT_EQ(file.w, 288);
    auto part = [&](int x0, int y0, int x1, int y1) {
        Picture_File p;
        p.w = x1 - x0 + 1, p.h = y1 - y0 + 1;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) p.px.push_back(file.At(x, y));
        return p;
    };
    const Picture_File triangle = part(0, 0, 117, 159), band = part(72, 167, 143, 221);
    Application(104);
    Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    Polygon_Area(Area_Opening, {{6, 0}, {7, 0}, {7, 1}, {6, 1}});
    const int x0 = NPIXEL_X / 2 - 175, y0 = NPIXEL_Y / 2 - 145;
    const std::string look = "sheet Warnung\nsleep 50\npress " + std::to_string(x0 + 240) + " " +
                             std::to_string(y0 + 155) + "\nrelease " + std::to_string(x0 + 240) +
                             " " + std::to_string(y0 + 155) + "\n";
    int answer = -1;
    Script(look);
    EXPECT_TRUE(Shown_While(dir + "/warning", [&] { answer = Show_Run_Warnings(); }, triangle,
                            0xC0C0C0u));
    EXPECT_EQ(answer, 1);
    Script(look);
    EXPECT_FALSE(Shown_While(dir + "/band", [&] { Show_Run_Warnings(); }, band, 0xC0C0C0u));
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
}

namespace {

std::vector<plat::Gfx_Text> warning_texts;
std::vector<std::string> warning_findings;
void Note_Warning_Sheet() {
    warning_texts = plat::Gfx_Shown_Texts();
    for (const std::string& f : plat::Check_Top_Sheet_Layout())
        if (std::find(warning_findings.begin(), warning_findings.end(), f) == warning_findings.end())
            warning_findings.push_back(f);
}

} // namespace

// The sheet "Warnung" names what it warns of: an opening smaller than the element edge's square
// that no position holds gives the data-state window's messages (its status lines aside), in
// order, in rows 16 pixels apart in the area below the picture and the buttons; the sheet's
// layout holds nothing over another or cut.
TEST_F(DataCheck, TheWarningSheetNamesItsMessagesInItsArea) {
    Application(104);
    Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    Polygon_Area(Area_Opening, {{6, 0}, {7, 0}, {7, 1}, {6, 1}});
    const int x0 = NPIXEL_X / 2 - 175, y0 = NPIXEL_Y / 2 - 145;
    warning_texts.clear(), warning_findings.clear();
    Define_Call_Allways_Function(Note_Warning_Sheet);
    Activate_Call_Allways_Function(1);
    const std::string start = std::to_string(x0 + 240) + " " + std::to_string(y0 + 72) + "\n";
    Script("sheet Warnung\nsleep 100\npress " + start + "release " + start);
    EXPECT_EQ(Show_Run_Warnings(), 0) << Log();
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    const std::vector<Data_Check_Line>& named = Last_Run_Warnings();
    ASSERT_FALSE(named.empty());
    Script("");
    Check_Data_State();
    // Each message of the window (its status lines aside) in the sheet, in order.
    std::vector<std::string> window, sheet;
    for (const Data_Check_Line& l : Last_Data_Check().lines)
        if (l.y > 100 && l.text.back() != '\x06' && l.text.find("BILANZ") == std::string::npos)
            window.push_back(l.text);
    for (const Data_Check_Line& l : named) sheet.push_back(l.text);
    ASSERT_GE(window.size(), sheet.size());
    EXPECT_EQ(std::vector<std::string>(window.begin(), window.begin() + sheet.size()), sheet);
    EXPECT_EQ(named[0].y, 16);
    // The first message on the screen inside the area (8, 204)-(342, 282), uncut: broken at
    // its blanks where it is wider than the area, its rows together giving it whole.
    std::string rows;
    for (const plat::Gfx_Text& t : warning_texts)
        if (t.x0 >= x0 + 8 && t.y0 >= y0 + 204 && t.y1 <= y0 + 282 && !t.cut &&
            rows.size() < named[0].text.size() && t.x0 < x0 + 8 + 20 &&
            (rows.empty() ? named[0].text.rfind(t.text, 0) == 0
                          : named[0].text.compare(rows.size() + 1, t.text.size(), t.text) == 0))
            rows += (rows.empty() ? "" : " ") + t.text;
    EXPECT_EQ(rows, named[0].text);
    for (const std::string& f : warning_findings)
        ADD_FAILURE() << f;
}

// ---- The steps of other modules in the window and before a plate run ----

#include <functional>
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/modelling/kwspecpts.h"

namespace {

struct Plate_Fault {
    const char* what;
    std::function<void(Model_Line*)> make; // the fault on line 17 of 4 m
    const char* message;                   // its line in the window
    int before_run;                        // the run warnings see it too
};

} // namespace

// Each step that belongs to another module reports its fault in the window with the object's
// number, gives the bad verdict with the bar at 13 steps; the plate run warns of the beams'
// design data and the detail points (they are part of its checks) but not of the beam material
// (that is not).
TEST_F(DataCheck, EachForeignStepReportsItsFaultInAPlate) {
    const Plate_Fault faults[] = {
        {"beam material", [](Model_Line* l) { (l->beam = New_Beam_Material())->E = 0; },
         "Linie 17: (Stab) unzul\x84ssiger E-Modul", 0},
        {"T-beam flange narrower than its web",
         [](Model_Line* l) {
             l->beam = New_Beam_Material();
             l->member_options = Make_Stab_BemeOps();
             l->beam->b1 = l->beam->b2 = 35;
             l->beam->flange1 = l->beam->flange2 = 20;
         },
         "Linie 17: (Stab) effektive Plattenbreite < Stegbreite", 1},
        {"detail point of a missing position",
         [](Model_Line*) { Detail_Points_Area() = {{7, 1, 1, 1, {}}}; },
         "Detailnachweispunkt der Fl\x84" "chentr\x84ger: Position 7 existiert nicht!", 1},
        {"detail point of a line without beam",
         [](Model_Line*) { Detail_Points_Line(2) = {{17, 0, 1, 1.0, {}}}; },
         "Detailnachweispunkt der St\x84" "be: Linie 17 ist nicht als Stab definiert.", 1},
    };
    const int x0 = NPIXEL_X / 2 - 175, y0 = NPIXEL_Y / 2 - 145;
    const std::string press_look = "sheet Warnung\npress " + std::to_string(x0 + 240) + " " +
                                   std::to_string(y0 + 155) + "\nrelease " +
                                   std::to_string(x0 + 240) + " " + std::to_string(y0 + 155) + "\n";
    Application(104);
    for (const Plate_Fault& f : faults) {
        Delete_All_Lines();
        Reset_Detail_Points();
        Model_Line* l = Line(0, 0, 4, 0);
        l->number = 17;
        Script("");
        Check_Data_State();
        EXPECT_EQ(Last_Data_Check().findings, 0) << f.what << Log();
        EXPECT_EQ(Show_Run_Warnings(), 0) << f.what;
        f.make(l);
        Script("");
        Check_Data_State();
        const Data_Check_Record& r = Last_Data_Check();
        EXPECT_TRUE(Shows(f.message)) << f.what;
        EXPECT_EQ(r.findings, 1) << f.what;
        EXPECT_EQ(r.verdict, "check_ff.bmp") << f.what;
        EXPECT_EQ(r.progress_steps, 13) << f.what;
        Script(press_look);
        EXPECT_EQ(Show_Run_Warnings(), f.before_run) << f.what;
        // The sheet names the message it warns of, and nothing but messages.
        bool named = false;
        for (const Data_Check_Line& l : Last_Run_Warnings()) {
            named = named || l.text == f.message;
            EXPECT_NE(l.text.back(), '\x06') << l.text;
        }
        EXPECT_EQ(named, f.before_run == 1) << f.what;
    }
    Reset_Detail_Points();
}
