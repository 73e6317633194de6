// The wheel loads in the system print list and in the view: the vehicle table of an SLW single
// position and an LM 1 lane (plane name cut, a position without point, the line's angle, the
// wheel loads by type, "ja"/"nein"), the wheel list with the factors of the fatigue mode, the
// sketch once or with every table, a load case with vehicles but no wheels, a lane beyond its
// line left out while the walk goes on, the marks, the extent; the symbols by their pixels in
// the 3D view and in plane mode (lanes of the active plane only) and the head wheel's double
// click opening the wheel-load sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwloadprint.h"
#include "kwint/loads/kwwheel.h"
#include "kwint/loads/kwwheelprint.h"
#include "kwint/loads/tests/load_fixture.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

class WheelPrint : public LoadTest {
  protected:
    EditorLastfall* lc2 = nullptr;
    void SetUp() override {
        LoadTest::SetUp();
        Init_Wheel_Loads();
        Free_Wheel_Lanes();
        lc2 = New_Loadcase(2);
        Square();
        Number();
        std::snprintf(deck->name, sizeof deck->name, "%-21s", "Fahrbahnplatte Achse"); // 20 characters
        Oli_Props().field[77] = 1;
        Oli_Props().field[78] = 1;
        Print_Wheel_Loads(nullptr, 0);
    }
    void TearDown() override {
        Free_Wheel_Lanes();
        Set_System_Oli_Presets();
        Chooser() = Loadcase_Chooser();
        LoadTest::TearDown();
    }
    // An SLW at point 3 (4, 4) in load case 1: wheel loads 50 and 25, turned by 30 degrees.
    Wheel_Lane* Slw() {
        Wheel_Lane* l = New_Wheel_Lane();
        l->mode = 1;
        l->vehicle_type = Vehicle_SLW;
        l->reference_point = 3;
        l->loadcase = 1;
        l->load1 = 50, l->load2 = 25;
        l->angle = 30;
        l->distance_e = 0.5;
        l->plane = deck;
        return l;
    }
    // An LM 1 along line 2 ((4, 0) to (4, 4)), three positions in the load cases 0, 1, 2: the
    // one of load case 1 in the middle of the line; the factor of the fatigue mode.
    Wheel_Lane* Lm1() {
        Wheel_Lane* l = New_Wheel_Lane();
        l->mode = 2;
        l->vehicle_type = Vehicle_LM1;
        l->reference_line = 2;
        l->position_count = 3;
        l->first_loadcase = 0;
        l->load1 = 120, l->load2 = 80, l->load3 = 40;
        l->distance_a = 0.5;
        l->distance_e = 0.25;
        l->mirrored = 1;
        l->factor_mode = 2;
        l->span_count = 2;
        l->spans[0] = 1.5, l->spans[1] = 2.5;
        l->plane = deck;
        return l;
    }
    std::string Printed(int key) {
        return Text_Of([key](FILE* f) { Print_Wheel_Loads(f, key); });
    }
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
    static std::vector<const Wheel_Load*> Wheels_Of(int key) {
        std::vector<const Wheel_Load*> out;
        for (const Wheel_Load* w = Wheel_Loads().first_wheel; w; w = w->next)
            if (w->loadcase == key) out.push_back(w);
        return out;
    }
};

TEST_F(WheelPrint, TheVehicleTableAndTheWheelListOfALoadCase) {
    Slw();
    Lm1();
    Generate_Wheel_Loads(0);
    Plane_Axes axes;
    Calc_Plane_Axes(deck, &axes);
    ASSERT_DOUBLE_EQ(axes.M[0][0], 1.0); // the deck's axes are X and Y
    ASSERT_DOUBLE_EQ(axes.M[1][1], 1.0);
    const std::string text = Printed(lc->id);
    const std::vector<std::string> lines = Lines(text);
    char x[40];
    // SLW: point 3 at (4, 4) in the plane's axes.
    std::snprintf(x, sizeof x, "%7.2f%7.2f", 4 - axes.O[0], 4 - axes.O[1]);
    const std::string slw = std::string(" SLW   ") + "Fahrbahnplat ..." + " " + "    3" + x + "     1.00" +
                            "    30.0" + "     50.0" + "      25.0" + "      --  " + "    0.50 " + " nein";
    // LM 1: the middle position (4, 2), the line's direction +Y: 90 degrees, no point.
    std::snprintf(x, sizeof x, "%7.2f%7.2f", 4 - axes.O[0], 2 - axes.O[1]);
    const std::string lm1 = std::string(" LM 1  ") + "Fahrbahnplat ..." + " " + "  ---" + x + "     0.50" +
                            "    90.0" + "    120.0" + "      80.0" + "      40.0" + "    0.25 " + "  ja ";
    size_t row = 0;
    while (row < lines.size() && lines[row] != slw) ++row;
    ASSERT_LT(row + 1, lines.size()) << text;
    EXPECT_EQ(lines[row + 1], lm1);
    EXPECT_EQ(lines[row + 2], "#END_OF_TEXT");
    EXPECT_NE(text.find(" Regelfahrzeuge in Lastfall 1\n"), std::string::npos);
    EXPECT_NE(text.find("   -         -             -     m      m         m       \xF8    kN/Rad"), std::string::npos);
    EXPECT_NE(text.find("belastete Ebene   Bez.-   x      y         a       \xE0   Hauptspur"), std::string::npos);
    // The wheel list: every wheel of the load case, numbered, with factor x load.
    const std::vector<const Wheel_Load*> wheels = Wheels_Of(lc->id);
    ASSERT_EQ(wheels.size(), 12u + 12u); // SLW with W2 and LM 1 with W2 and W3: 12 wheels each
    const size_t list = text.find(" Auflistung der Radlasten in Lastfall 1\n");
    ASSERT_NE(list, std::string::npos);
    const size_t head = text.find("  nr.     m         m         m       -        kN        kN\n", list);
    ASSERT_NE(head, std::string::npos);
    std::istringstream rows(text.substr(head + 60));
    bool a_factor_above_one = false;
    for (size_t k = 0; k < wheels.size(); ++k) {
        int n;
        double X, Y, Z, f, load, value;
        ASSERT_TRUE(rows >> n >> X >> Y >> Z >> f >> load >> value) << k;
        EXPECT_EQ(n, int(k) + 1);
        EXPECT_NEAR(X, wheels[k]->X, 0.0005);
        EXPECT_NEAR(Y, wheels[k]->Y, 0.0005);
        EXPECT_NEAR(f, wheels[k]->factor, 0.0005);
        EXPECT_NEAR(load, wheels[k]->load, 0.005);
        EXPECT_NEAR(value, f * load, 0.01 + 0.0005 * load);
        a_factor_above_one |= f > 1.0005;
    }
    EXPECT_TRUE(a_factor_above_one); // the fatigue factors of the LM 1
    std::string rest;
    rows >> rest;
    EXPECT_EQ(rest, "#END_OF_TEXT");
}

TEST_F(WheelPrint, TheSketchComesOnceAndLaterTablesReferToItsPage) {
    Slw();
    Wheel_Lane* second = Slw();
    second->loadcase = 2;
    Generate_Wheel_Loads(0);
    const std::string first = Printed(lc->id), later = Printed(lc2->id);
    EXPECT_NE(first.find("#SHOWGRAFIC\n0 1 0\n Erl\x84uterungen zu den nachfolgend aufgef\x81hrten Regelfahrzeuge\n"
                         "0 0 0\n-1\n0 18.0 11.0 0\n27 0.0 0.0 %FONT%\\RLOADDEF.OCM\n0\n#STOREPAGENR\n4\n#SHOWTABLE\n"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find(" Es gilt das Koordinatensystem der belasteten Ebene.\n"), std::string::npos);
    EXPECT_EQ(later.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_NE(later.find(" Es gilt das Koordinatensystem der belasteten Ebene (vgl. Erl\x84uterungsskizze Seite "
                         "\xCE{P4\"%d)\"}.\n"),
              std::string::npos)
        << later;
    // A new print list starts again with the sketch.
    Print_Wheel_Loads(nullptr, 0);
    EXPECT_NE(Printed(lc2->id).find("#SHOWGRAFIC"), std::string::npos);
    // Option 2: with every table, no reference; option 0: never.
    Oli_Props().field[78] = 2;
    EXPECT_NE(Printed(lc->id).find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_EQ(Printed(lc->id).find("(vgl."), std::string::npos);
    Oli_Props().field[78] = 0;
    EXPECT_EQ(Printed(lc->id).find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_EQ(Printed(lc->id).find("(vgl."), std::string::npos);
    // The table option off: nothing.
    Oli_Props().field[77] = 0;
    EXPECT_EQ(Printed(lc->id), "");
}

TEST_F(WheelPrint, VehiclesWithoutWheelsPrintTheTableOnly) {
    Wheel_Lane* l = Slw();
    l->load1 = 0; // the generation refuses the lane
    Generate_Wheel_Loads(0);
    EXPECT_TRUE(Wheels_Of(lc->id).empty());
    const std::string text = Printed(lc->id);
    EXPECT_NE(text.find(" Regelfahrzeuge in Lastfall 1\n"), std::string::npos);
    EXPECT_EQ(text.find("Auflistung der Radlasten"), std::string::npos);
    EXPECT_EQ(Printed(lc2->id), ""); // no vehicle in load case 2
}

TEST_F(WheelPrint, ALaneBeyondItsLineIsLeftOutAndTheWalkGoesOn) {
    // Irregular distances 2 and 5 on line 1 (4 m): the second position, in load case 1, lies
    // beyond the line; the SLW behind it is printed and marked.
    Wheel_Lane* far = Lm1();
    far->reference_line = 1;
    far->distance_mode = 2;
    far->distances = {2.0, 5.0};
    far->distance_count = 2;
    far->loadcase_mode = 2;
    far->loadcases = {2, 1};
    far->loadcase_count = 2;
    Slw();
    Generate_Wheel_Loads(0);
    const std::vector<Wheel_Vehicle_Row> rows = Wheel_Vehicles_Of_Loadcase(lc->id);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].lane->vehicle_type, Vehicle_SLW);
    // The first position, at 2 m in load case 2, is there, without a point.
    const std::vector<Wheel_Vehicle_Row> two = Wheel_Vehicles_Of_Loadcase(lc2->id);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_DOUBLE_EQ(two[0].s, 2.0);
    EXPECT_EQ(two[0].point, 0);
    EXPECT_NEAR(two[0].angle, 0.0, 1e-9);
    Clear_Point_Marks();
    Mark_Wheel_Load_Points(lc->id);
    for (Model_Point* p = First_Point(); p; p = p->next)
        EXPECT_EQ(p->load_mark != 0, p->number == 3) << p->number;
}

TEST_F(WheelPrint, TheGeneratedPositionsMarkTheLineEnds) {
    // Three regular positions on line 2 (from point 2 to point 3) in load cases 0, 1, 2: the
    // first at point 2 (no load case 0), the last at point 3.
    Lm1();
    Generate_Wheel_Loads(0);
    const std::vector<Wheel_Vehicle_Row> rows = Wheel_Vehicles_Of_Loadcase(lc2->id);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].point, 3);
    EXPECT_DOUBLE_EQ(rows[0].s, 4.0);
    Clear_Point_Marks();
    Mark_Wheel_Load_Points(lc2->id);
    EXPECT_NE(Find_Point_By_Ext_Number(3)->load_mark, 0);
    EXPECT_EQ(Find_Point_By_Ext_Number(2)->load_mark, 0);
}

TEST_F(WheelPrint, TheExtentTakesEveryWheelAndTwoMoreAboveIt) {
    Slw();
    Generate_Wheel_Loads(0);
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    Extend_Extent_By_Wheel_Loads(lc->id, &x0, &y0, &x1, &y1);
    double u_min = 1e9, u_max = -1e9, v_min = 1e9, v_max = -1e9;
    for (const Wheel_Load* w : Wheels_Of(lc->id)) {
        double u, v, d;
        Project_Model_Point(w->X, w->Y, w->Z, &u, &v, &d);
        u_min = std::min(u_min, u), u_max = std::max(u_max, u);
        v_min = std::min(v_min, v), v_max = std::max(v_max, v);
    }
    EXPECT_DOUBLE_EQ(x0, u_min);
    EXPECT_DOUBLE_EQ(x1, u_max);
    EXPECT_DOUBLE_EQ(y0, v_min);
    EXPECT_DOUBLE_EQ(y1, v_max + 2.0);
}

// ---- The view ----

class WheelView : public WheelPrint {
  protected:
    // The views below move the eye; the next test finds the camera as this one found it (a
    // plane activated later takes its side from the eye).
    Camera_State kept_camera;
    void SetUp() override {
        WheelPrint::SetUp();
        kept_camera = Camera();
        Display().s[Disp_Show_Wheel_Loads] = 1;
        Display().s[Disp_Ordinates_First + 4] = 1;
        Set_Drawing_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Chooser().display_mode = 1;
        Chooser().current_id = lc->id;
        Chooser().load_image_key = lc->id;
    }
    void TearDown() override {
        Display().s[Disp_Show_Wheel_Loads] = 0;
        Display().s[Disp_Ordinates_First + 4] = 0;
        Set_View_Mode(0);
        Camera() = kept_camera;
        WheelPrint::TearDown();
    }
    static void Clear() {
        pxFgc(Nearest_RGB_Color(255, 255, 255));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    static int Count(uint32_t rgb, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = std::max(0, y0); y <= std::min(NPIXEL_Y - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(NPIXEL_X - 1, x1); ++x)
                n += plat::Gfx_Pixel(x, y) == rgb;
        return n;
    }
    // A view from above onto the square plate (the eye above it, -Z, and in front of it).
    void Top_View() {
        Camera_State& cam = Camera();
        cam.E[0] = 2, cam.E[1] = -20, cam.E[2] = -40;
        cam.T[0] = 2, cam.T[1] = 2, cam.T[2] = 0;
        Setup_3D_Camera();
        cam.far_limit = -1e9, cam.near_limit = 1e9;
        double u0, v0, u1, v1, d;
        Project_Model_Point(-2, -2, 0, &u0, &v0, &d);
        Project_Model_Point(6, 6, 0, &u1, &v1, &d);
        Set_Drawing_Area_Rect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Set_View_Extents(std::min(u0, u1), std::min(v0, v1), std::max(u0, u1), std::max(v0, v1));
        Fit_View_Scale();
        Reset_Pick_Objects(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
};

TEST_F(WheelView, AWheelStandsBesideItsPixelWithItsValue) {
    Wheel_Load w;
    w.loadcase = lc->id;
    w.px = 200, w.py = 200;
    w.load = 50, w.factor = 1.2;
    Clear();
    Draw_Wheel_Load(&w);
    const uint32_t blue = 0x0000FF;
    // The ring round (214, 187): its radius 5 to 7, empty inside.
    EXPECT_EQ(plat::Gfx_Pixel(214 + 6, 187), blue);
    EXPECT_EQ(plat::Gfx_Pixel(214, 187 - 6), blue);
    EXPECT_EQ(plat::Gfx_Pixel(214, 187), 0xFFFFFFu);
    EXPECT_EQ(Count(blue, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), Count(blue, 206, 179, 222, 195));
    // "60.00 kN" under it, round (214, 202): black text pixels there and nowhere else.
    const int text = Count(0x000000, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    EXPECT_GT(text, 20);
    EXPECT_EQ(Count(0x000000, 214 - 50, 202 - 14, 214 + 50, 202 + 14), text);
    // A head wheel: a red disc; without values no text.
    Display().s[Disp_Ordinates_First + 4] = 0;
    w.head = 1;
    Clear();
    Draw_Wheel_Load(&w);
    EXPECT_EQ(plat::Gfx_Pixel(214, 187), 0xC80000u);
    EXPECT_EQ(Count(0x000000, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 0);
    // Another load case, or wheel loads not shown: nothing.
    Clear();
    w.loadcase = lc2->id;
    Draw_Wheel_Load(&w);
    EXPECT_EQ(Count(0xC80000, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 0);
    int l, t, r, b;
    Get_Wheel_Label_Box(&w, &l, &t, &r, &b);
    EXPECT_EQ(l, 214);
    EXPECT_EQ(t, 177);
    EXPECT_EQ(r, 230);
    EXPECT_EQ(b, 197);
}

TEST_F(WheelView, TheThreeDViewDrawsTheWheelsOfTheCurrentLoadCaseAtTheirProjection) {
    Slw();
    Wheel_Lane* other = Slw();
    other->loadcase = 2;
    other->reference_point = 1;
    Top_View();
    Clear();
    Free_Draw_Queue();
    Queue_Draw_Wheel_Loads(1);
    Flush_Draw_Queue(nullptr);
    Free_Draw_Queue();
    int heads = 0;
    for (const Wheel_Load* w = Wheel_Loads().first_wheel; w; w = w->next) {
        if (w->loadcase != lc->id) {
            EXPECT_EQ(w->pick, nullptr);
            continue;
        }
        double u, v, d;
        Project_Model_Point(w->X, w->Y, w->Z, &u, &v, &d);
        int px, py;
        World_To_Pixel(u, v, &px, &py);
        EXPECT_EQ(w->px, px);
        EXPECT_EQ(w->py, py);
        if (w->head) {
            ++heads;
            EXPECT_NE(w->pick, nullptr);
            EXPECT_EQ(plat::Gfx_Pixel(px + 14, py - 13), 0xC80000u);
        } else {
            EXPECT_EQ(w->pick, nullptr);
        }
    }
    EXPECT_EQ(heads, 1);
    // In plane mode the 3D pass draws nothing.
    Set_View_Mode(2);
    Clear();
    Queue_Draw_Wheel_Loads(1);
    EXPECT_EQ(Draw_Queue_Size(), 0);
}

TEST_F(WheelView, PlaneModeDrawsTheLanesOfTheActivePlaneOnly) {
    // A second plane, the wall x = 4, with an axle at point 3 in load case 1.
    Model_Plane* wall = New_Plane();
    wall->a = 1, wall->b = 0, wall->c = 0, wall->d = 4, wall->sign = 1, wall->snap = 0.005;
    Slw();
    Wheel_Lane* axle = Slw();
    axle->vehicle_type = Vehicle_Achse;
    axle->plane = wall;
    Top_View();
    Reactivate_Plane_After_Undo(deck);
    Set_View_Mode(2);
    Clear();
    Draw_Plane_Wheel_Loads();
    int drawn = 0, axle_wheels = 0;
    for (const Wheel_Load* w = Wheel_Loads().first_wheel; w; w = w->next) {
        if (w->lane == axle) {
            ++axle_wheels;
            EXPECT_EQ(w->pick, nullptr);
            continue;
        }
        ++drawn;
        if (w->head) {
            EXPECT_NE(w->pick, nullptr);
        }
        double x, y, z;
        Global_To_Plane_Coords(w->X, w->Y, w->Z, &x, &y, &z);
        int px, py;
        World_To_Pixel(x, y, &px, &py);
        EXPECT_EQ(w->px, px);
        EXPECT_EQ(w->py, py);
    }
    EXPECT_EQ(drawn, 12);
    EXPECT_GT(axle_wheels, 0); // generated, in load case 1, but on the other plane
    EXPECT_GT(Count(0xC80000, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 20);
}

TEST_F(WheelView, ADoubleClickOnAHeadWheelOpensTheWheelSheetOnItsLane) {
    Slw();
    Top_View();
    Undo_State() = Undo_Ring();
    Clear_Undo_Files();
    Queue_Draw_Wheel_Loads(1);
    Free_Draw_Queue();
    const Wheel_Load* head = nullptr;
    for (const Wheel_Load* w = Wheel_Loads().first_wheel; w && !head; w = w->next)
        if (w->head && w->loadcase == lc->id) head = w;
    ASSERT_NE(head, nullptr);
    const int before = plat::Sheet_Activation_Count("Radlasten (Regelfahrzeuge)");
    // A single click takes the pick but opens nothing.
    DOUBLE_CLICK = 0;
    EXPECT_EQ(Pick_Object_At(head->px + 20, head->py - 12), 1);
    EXPECT_EQ(plat::Sheet_Activation_Count("Radlasten (Regelfahrzeuge)"), before);
    // Beside the box: no wheel.
    EXPECT_EQ(Pick_Object_At(head->px - 20, head->py + 20), 0);
    Script("sheet Radlasten (Regelfahrzeuge)\nsleep 50\nclick \"Abbrechen\"\n");
    DOUBLE_CLICK = 1;
    EXPECT_EQ(Pick_Object_At(head->px + 20, head->py - 12), 1);
    EXPECT_EQ(plat::Sheet_Activation_Count("Radlasten (Regelfahrzeuge)"), before + 1);
    DOUBLE_CLICK = 0;
    Clear_Undo_Files();
}

} // namespace

namespace {

TEST_F(WheelView, TheFullRedrawOfTheThreeDViewShowsTheWheels) {
    Slw();
    Top_View();
    Redraw_View();
    const Wheel_Load* head = nullptr;
    for (const Wheel_Load* w = Wheel_Loads().first_wheel; w && !head; w = w->next)
        if (w->head && w->loadcase == lc->id) head = w;
    ASSERT_NE(head, nullptr);
    EXPECT_NE(head->pick, nullptr);
    EXPECT_EQ(plat::Gfx_Pixel(head->px + 14, head->py - 13), 0xC80000u);
}

} // namespace
