// The plane-view sheet of plane editing: the origin moved with the range and the points, the
// automatic range of an empty plane, the two snap modes, the sheet by script (cancel keeps
// everything; its pages on a register, the templates in a list, by their pixels) and the picks
// by mouse (Esc answers none).
#include <algorithm>
#include <cairo.h>
#include <filesystem>
#include <string>
#include <vector>

#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwtemplates.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwplanelcs.h"
#include "kwint/geometry/kwplanesheet.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/geometry/tests/picture_probe.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"
#include "platform/tests/frame_capture.h"

namespace {

class PlaneViewSheet : public LineTest {
  protected:
    Model_Plane* plane = nullptr;
    void SetUp() override {
        LineTest::SetUp();
        if (Point_Pick_Kind() == 0) Init_Points();
        plane = New_Plane(); // the horizontal plane z = 0
        plane->a = 0, plane->b = 0, plane->c = 1, plane->d = 0, plane->sign = 1;
        plane->origin_x = plane->origin_y = 0;
        Activate_Plane(plane, 0);
        Plane_View() = Plane_View_Settings();
        Plane_Raster() = Plane_Raster_Settings();
        Set_Drawing_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Set_View_Mode(2);
        Pixel_Scale(100, 100);
        Set_View_Extents(0, 0, 10, 5);
    }
    void TearDown() override {
        Set_View_Mode(0);
        Set_Active_Plane_Origin(0, 0);
        LineTest::TearDown();
    }
    static void Extents(double e[4]) { Get_View_Extents(&e[0], &e[1], &e[2], &e[3]); }
};

TEST_F(PlaneViewSheet, MovingTheOriginShiftsTheRangeAndThePointsPlaneCoordinates) {
    Model_Point* p = Create_Plane_Point(3, 3);
    Plane_Lcs_Values v = Current_Plane_Lcs_Values();
    EXPECT_EQ(v.x_max, 10.0);
    Set_Plane_Lcs_Origin(&v, 2, 1);
    EXPECT_EQ(v.x_min, -2.0);
    EXPECT_EQ(v.x_max, 8.0);
    EXPECT_EQ(v.y_min, -1.0);
    EXPECT_EQ(v.y_max, 4.0);
    // Not yet taken: the sheet's copy only.
    EXPECT_EQ(p->vx, 3.0);
    Apply_Plane_Lcs_Values(v);
    EXPECT_NEAR(p->vx, 1, 1e-12);
    EXPECT_NEAR(p->vy, 2, 1e-12);
    // Its place in space stays.
    EXPECT_NEAR(p->X, 3, 1e-12);
    EXPECT_NEAR(p->Y, 3, 1e-12);
    double e[4];
    Extents(e);
    EXPECT_NEAR(e[0], -2, 1e-12);
    EXPECT_NEAR(e[3], 4, 1e-12);
    EXPECT_EQ(Plane_View().origin_x, 2.0);
    // The origin onto a point: the point's place in the base system, (3, 3).
    v = Current_Plane_Lcs_Values();
    Plane_Lcs_Origin_To_Point(&v, p);
    EXPECT_NEAR(v.origin_x, 3, 1e-12);
    EXPECT_NEAR(v.origin_y, 3, 1e-12);
    EXPECT_NEAR(v.x_min, -3, 1e-12);
}

TEST_F(PlaneViewSheet, TheAutomaticRangeOfAnEmptyPlaneIsAHundredthAroundItsOrigin) {
    Plane_Lcs_Values v = Current_Plane_Lcs_Values();
    Fit_Plane_Lcs_Range(&v, 0);
    EXPECT_NEAR(v.x_min, -0.005, 1e-12);
    EXPECT_NEAR(v.x_max, 0.005, 1e-12);
    EXPECT_NEAR(v.y_min, -0.005, 1e-12);
    EXPECT_NEAR(v.y_max, 0.005, 1e-12);
    // Two points 3 x 4 apart: t = 5.1, each side 0.255 further.
    Create_Plane_Point(1, 1);
    Create_Plane_Point(4, 5);
    Fit_Plane_Lcs_Range(&v, 0);
    EXPECT_NEAR(v.x_min, 1 - 0.255, 1e-12);
    EXPECT_NEAR(v.y_max, 5 + 0.255, 1e-12);
}

TEST_F(PlaneViewSheet, TheTwoSnapModesNeverStayOnTogether) {
    Plane_Lcs_Values v = Current_Plane_Lcs_Values();
    v.template_number = 1;
    for (int k = 0; k < 2; ++k) {
        Set_Plane_Lcs_Template_Snap(&v, 1);
        EXPECT_EQ(v.raster.template_snap, 1);
        EXPECT_EQ(v.raster.snap, 0);
        Set_Plane_Lcs_Grid_Snap(&v, 1);
        EXPECT_EQ(v.raster.snap, 1);
        EXPECT_EQ(v.raster.template_snap, 0);
    }
    EXPECT_NE(Log().find("deaktiviert die DXF-Kontrollpunktanziehung."), std::string::npos);
    EXPECT_NE(Log().find("deaktiviert die Rasterpunktanziehung."), std::string::npos);
    // Without a shown template the control-point snap does not survive OK.
    Set_Plane_Lcs_Template_Snap(&v, 1);
    v.show_template = 0;
    Apply_Plane_Lcs_Values(v);
    EXPECT_EQ(Plane_Raster().template_snap, 0);
}

TEST_F(PlaneViewSheet, TheSheetTakesAnEditedRangeOnOkAndNothingOnCancel) {
    Model_Point* p = Create_Plane_Point(3, 3);
    Script("sheet\nclick \"Bereich\"\nfield \"Xmin\" 7\nclick \"Abbrechen\"\n");
    Edit_Additional_Plane_Props();
    double e[4];
    Extents(e);
    EXPECT_EQ(e[0], 0.0);
    EXPECT_EQ(p->vx, 3.0);
    EXPECT_EQ(Plane_View().origin_x, 0.0);
    Script("sheet\nclick \"Bereich\"\nfield \"Xmin\" -1.5\nclick \"OK\"\n");
    Edit_Additional_Plane_Props();
    Extents(e);
    EXPECT_NEAR(e[0], -1.5, 1e-9) << Log();
    EXPECT_NEAR(e[2], 10, 1e-9);
    // Outside plane editing nothing opens.
    Set_View_Mode(0);
    Script("sheet\nclick \"Bereich\"\nfield \"Xmin\" 4\nclick \"OK\"\n");
    Edit_Additional_Plane_Props();
    Extents(e);
    EXPECT_NEAR(e[0], -1.5, 1e-9);
}

// What a frame shows of the sheet: its corner found by the title band's top left pixel, and the
// pixels from that corner.
struct Sheet_Frame {
    Snapshot png;
    int x0 = -1, y0 = -1;
    explicit Sheet_Frame(const std::string& path) : png(path, Snapshot::ReadPng{}) {
        const uint32_t band = plat::Gfx_Rgb(Nearest_RGB_Color(0, 60, 130));
        for (int y = 0; y < NPIXEL_Y && x0 < 0; ++y)
            for (int x = 0; x < NPIXEL_X; ++x)
                if (png.At(x, y) == band) {
                    x0 = x - 3, y0 = y - 3;
                    break;
                }
    }
    uint32_t At(int dx, int dy) const { return png.At(x0 + dx, y0 + dy); }
};

TEST_F(PlaneViewSheet, TheRegisterShowsOnePageAndTheListChoosesTheTemplate) {
    New_Dxf_Template(1, "grundriss");
    New_Dxf_Template(2, "schnitt");
    const std::string frames = dir + "/frames";
    Capture_Frames(frames, [&] {
        Script("sheet\nclick \"Nullpunkt\"\nclick \"DXF-Vorlage\"\nclick \"schnitt\"\nclick \"OK\"\n");
        Edit_Additional_Plane_Props();
    });
    EXPECT_EQ(Plane_View().template_number, 2) << Log();
    EXPECT_EQ(Active_Plane_Template().number, 2);
    const std::vector<std::string> shown = Frame_Files(frames);
    ASSERT_GE(shown.size(), 2u);
    // The tabs: 75 pixels each from x 8 of the sheet, 20 high from y 30; the chosen one reaches
    // the page in the panel colour, the others stand 3 pixels lower in their own. The
    // list of the templates: from (20, 78) of the sheet, 13-pixel rows after a 2-pixel margin.
    const uint32_t panel = plat::Gfx_Rgb(GetQRNColor(-1)), tab = plat::Gfx_Rgb(GetQRNColor(-5));
    const uint32_t mark = plat::Gfx_Rgb(Nearest_RGB_Color(0, 60, 130));
    auto tab_at = [](int k) { return 8 + 75 * k + 4; };
    auto row_y = [](int row) { return 56 + 22 + 2 + 13 * row + 6; };
    int origin_page = -1, template_page = -1;
    for (size_t i = 0; i < shown.size(); ++i) {
        Sheet_Frame f(shown[i]);
        if (f.x0 < 0) continue;
        const bool first_tab = f.At(tab_at(0), 35) == panel && f.At(tab_at(3), 35) == tab;
        const bool last_tab = f.At(tab_at(3), 35) == panel && f.At(tab_at(0), 35) == tab;
        if (first_tab && origin_page < 0) {
            origin_page = int(i);
            // No list on the origin's page (its chosen first row would be marked).
            EXPECT_NE(f.At(24, row_y(0)), mark) << shown[i];
        }
        if (last_tab && f.At(24, row_y(2)) == mark) {
            template_page = int(i);
            EXPECT_NE(f.At(24, row_y(1)), mark); // one row marked: "schnitt"
        }
    }
    EXPECT_GE(origin_page, 0);
    EXPECT_GT(template_page, origin_page);
    // The tab is remembered: the next opening shows the list at once. Cancel keeps the template,
    // "<keine Vorlage>" and OK takes it away.
    Script("sheet\nclick \"<keine Vorlage>\"\nclick \"Abbrechen\"\n");
    Edit_Additional_Plane_Props();
    EXPECT_EQ(Plane_View().template_number, 2);
    Script("sheet\nclick \"<keine Vorlage>\"\nclick \"OK\"\n");
    Edit_Additional_Plane_Props();
    EXPECT_EQ(Plane_View().template_number, 0);
    Script("sheet\nclick \"Nullpunkt\"\nclick \"Abbrechen\"\n");
    Edit_Additional_Plane_Props();
    Free_Dxf_Template();
}

// Removing a template asks, refills the list and chooses the one after it; the file goes at
// once, so that a cancelled sheet leaves the view without the removed template either.
TEST_F(PlaneViewSheet, ARemovedTemplateLeavesTheListAndTheViewAlsoOnCancel) {
    for (int k : {1, 2, 3})
        New_Dxf_Template(k, k == 1 ? "grundriss" : k == 2 ? "schnitt" : "ansicht");
    Plane_View().template_number = 2;
    Active_Plane_Template().number = 2;
    plat::Message_Push_Answer(1); // "soll gel\x94scht werden?" yes
    Script("sheet\nclick \"DXF-Vorlage\"\nclick \"Vorlage entfernen\"\nclick \"OK\"\n");
    Edit_Additional_Plane_Props();
    ASSERT_EQ(Count_Dxf_Templates(), 2) << Log();
    EXPECT_EQ(Plane_View().template_number, 3); // the list's choice follows to the next
    plat::Message_Push_Answer(1);
    Script("sheet\nclick \"Vorlage entfernen\"\nclick \"Abbrechen\"\n");
    Edit_Additional_Plane_Props();
    EXPECT_EQ(Count_Dxf_Templates(), 1);
    EXPECT_EQ(First_Dxf_Template()->number, 1);
    EXPECT_EQ(Plane_View().template_number, 0);
    EXPECT_EQ(Active_Plane_Template().number, 0);
    Script("sheet\nclick \"Nullpunkt\"\nclick \"Abbrechen\"\n");
    Edit_Additional_Plane_Props();
    Free_Dxf_Template();
}

// "... auf existierenden Punkt verlegen": the sheet leaves the screen while the point is clicked
// and comes back; the origin is then the point's place, where the point reads (0, 0).
TEST_F(PlaneViewSheet, TheOriginMovesOntoAClickedPointWhileTheSheetStepsAside) {
    Model_Point* p = Create_Plane_Point(3, 3);
    Update_Plane_Point_Pixels(0);
    const std::string at = std::to_string(p->px) + " " + std::to_string(p->py) + "\n";
    const std::string frames = dir + "/frames";
    Capture_Frames(frames, [&] {
        Script("sheet\nclick \"Nullpunkt\"\nclick \"... auf existierenden Punkt verlegen\"\nmouse " + at +
               "press " + at + "release " + at + "click \"OK\"\n");
        Edit_Additional_Plane_Props();
    });
    EXPECT_NEAR(Plane_View().origin_x, 3, 1e-12) << Log();
    EXPECT_NEAR(Plane_View().origin_y, 3, 1e-12);
    EXPECT_NEAR(p->vx, 0, 1e-12);
    EXPECT_NEAR(p->vy, 0, 1e-12);
    EXPECT_NEAR(p->X, 3, 1e-12); // its place in space stays
    // Shown, gone during the pick, shown again.
    std::vector<int> with_sheet;
    for (const std::string& f : Frame_Files(frames))
        with_sheet.push_back(Sheet_Frame(f).x0 >= 0);
    const auto gone = std::find(with_sheet.begin(), with_sheet.end(), 0);
    ASSERT_NE(gone, with_sheet.end());
    EXPECT_NE(std::find(with_sheet.begin(), gone, 1), gone);
    EXPECT_NE(std::find(gone, with_sheet.end(), 1), with_sheet.end());
}

TEST_F(PlaneViewSheet, EscDuringAPickAnswersNoneAClickThePointOrLine) {
    Model_Point* a = Create_Plane_Point(1, 1);
    Model_Point* b = Create_Plane_Point(4, 1);
    Model_Line* l = Line(a, b);
    Update_Plane_Line_Pixels(0);
    Script("key 27\n");
    EXPECT_EQ(Pick_Point_By_Mouse(), nullptr);
    Script("key 27\n");
    EXPECT_EQ(Pick_Line_By_Mouse(), nullptr);
    const std::string at_a = std::to_string(a->px + 2) + " " + std::to_string(a->py) + "\n";
    Script("mouse " + at_a + "press " + at_a + "release " + at_a);
    EXPECT_EQ(Pick_Point_By_Mouse(), a);
    const std::string mid = std::to_string((a->px + b->px) / 2) + " " + std::to_string(a->py + 1) + "\n";
    Script("mouse " + mid + "press " + mid + "release " + mid);
    EXPECT_EQ(Pick_Line_By_Mouse(), l);
    EXPECT_EQ(std::string(Message_Line_Text()), "");
}

TEST_F(PlaneViewSheet, TheRangeGrowsOnlyWhereObjectsLieOutside) {
    Create_Plane_Point(1, 1);
    EXPECT_EQ(Grow_Plane_View_Range(), 0); // inside 0 .. 10 x 0 .. 5 with its margin
    Create_Plane_Point(12, 1);
    EXPECT_EQ(Grow_Plane_View_Range(), 1);
    double e[4];
    Extents(e);
    // Extent 1 .. 12 x 1 .. 1: t = 11 + 1.1, margin 0.04 t = 0.484.
    EXPECT_NEAR(e[2], 12.484, 1e-9);
    EXPECT_EQ(e[0], 0.0);
    Set_View_Mode(0);
    Create_Plane_Point(30, 1);
    EXPECT_EQ(Grow_Plane_View_Range(), 0);
}

// The origin page shows its sketch lok-coor.bmp and the grid page the grid's raster.RPC, both
// from the program folder: a frame of each page holds the picture's pixels whole.
TEST_F(PlaneViewSheet, TheOriginAndGridPagesShowTheirPictures) {
    setenv("VEMO_PROGRAMPATH", SUITE_SOURCE_DIR "/kwint/data", 1);
    plat::Reset_Current_Object();
    const std::string pictures = SUITE_SOURCE_DIR "/kwint/data/pictures/";
    // The grid's sketch as its vector file draws it in the page's colours, on white.
    const int white = Nearest_RGB_Color(255, 255, 255);
    pxFgc(white);
    pxRect(0, 0, 139, 129);
    Set_RPC_Color(0, Nearest_RGB_Color(0, 0, 0));
    Set_RPC_Color(1, Nearest_RGB_Color(0, 64, 223));
    Set_RPC_Color(2, Nearest_RGB_Color(210, 0, 0));
    ASSERT_EQ(Draw_RPC_File((pictures + "raster.RPC").c_str(), 0, 0), 0);
    Picture_File grid;
    grid.w = 130, grid.h = 120;
    for (int y = 0; y < grid.h; ++y)
        for (int x = 0; x < grid.w; ++x) grid.px.push_back(plat::Gfx_Pixel(x, y));
    const Picture_File sketch = Read_Bmp(pictures + "lok-coor.bmp");
    ASSERT_EQ(sketch.w, 120);
    const std::string frames = dir + "/frames";
    Capture_Frames(frames, [&] {
        Script("sheet\nclick \"Nullpunkt\"\nclick \"Raster\"\nclick \"Abbrechen\"\n");
        Edit_Additional_Plane_Props();
    });
    bool origin = false, raster = false;
    for (const std::string& f : Frame_Files(frames)) {
        Snapshot shot(f, Snapshot::ReadPng{});
        if (!shot.Ok()) continue;
        origin |= Shows(shot, sketch, 0, 0, sketch.w - 1, sketch.h - 1, 0xFFFFFFu);
        raster |= Shows(shot, grid, 0, 0, grid.w - 1, grid.h - 1, plat::Gfx_Rgb(white));
    }
    EXPECT_TRUE(origin);
    EXPECT_TRUE(raster);
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
}

} // namespace
