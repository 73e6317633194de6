// The arc definition sheet by script in plane editing: both mirrorings and their return, the
// straight state by a sagitta of 0, cancel giving the old arc back without an undo step, the
// read-only centre field of a flat chord and the sagitta dragged by the mouse.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kwint/app/kwundo.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwarcsheet.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/positions/tests/script_events.h"
#include "vemowin/gfx.h"

namespace {

constexpr int W = 392, H = 207;

class ArcSheet : public LineTest {
  protected:
    Model_Plane* plane = nullptr;
    Model_Line* line = nullptr;
    int x0 = NPIXEL_X / 2 - W / 2, y0 = NPIXEL_Y / 2 - H / 2;
    void SetUp() override {
        LineTest::SetUp();
        Application(104);
        Undo_State() = Undo_Ring();
        Clear_Undo_Files();
        plane = New_Plane();
        plane->a = 0, plane->b = 0, plane->c = 1, plane->d = 0, plane->sign = 1;
        Model_Point* a = Point(0, 0, 0, 1);
        Model_Point* b = Point(4, 0, 0, 2);
        line = Line(a, b);
        Mark_Points_In_Plane(0, 0, 1, 0, 0.001);
        Activate_Plane(plane, 0);
        Set_View_Mode(2);
        Global_To_Plane_Points();
        Update_Line_End_Coords(line);
    }
    void TearDown() override {
        View_Win() = View_Window();
        Set_View_Mode(0);
        Clear_Undo_Files();
        LineTest::TearDown();
    }
    // An arc of the sagitta over the line's chord in the plane.
    Line_Arc* Arc(double sagitta) {
        Line_Arc* a = Alloc_Arc();
        a->nx = 0, a->ny = 0, a->nz = 1, a->d = 0, a->axis_value = 1;
        Calc_Arc_Plane_Axes(1, 0, 0, 1, 0, a->axes, a->origin);
        a->relative = sagitta / 4;
        Update_Arc(line, a);
        return a;
    }
    std::string Title() const { return "sheet Kreisbogendefinition [Linie " + std::to_string(line->number) + "]\n"; }
    std::string Field(int k, const std::string& value) const {
        return Type_Into(x0 + 170, y0 + 74 + 24 * k + 9, value) + Title();
    }
    static std::string Press(const char* tip) { return std::string("click \"") + tip + "\"\n"; }
    std::string Again(const char* tip) const { return Press(tip) + Title(); }
    std::string Confirm() const { return Click(x0 + 364, y0 + H - 24); }
    std::string Cancel() const { return Click(x0 + 300, y0 + H - 24); }
};

} // namespace

TEST_F(ArcSheet, TheMirroringsReturnAfterTwoStepsAndKeepTheRadius) {
    // s = 1 over L = 4: R = (L^2 + 4 s^2) / (8 s) = 2.5.
    const double s = 1, R = 2.5, L = 4;
    EXPECT_DOUBLE_EQ(Mirrored_Arc_Sagitta(s, R), -4);
    EXPECT_DOUBLE_EQ(Mirrored_Arc_Sagitta(-4, R), 1);
    EXPECT_DOUBLE_EQ(Mirrored_Chord_Sagitta(s, R), 4);
    EXPECT_DOUBLE_EQ(Mirrored_Chord_Sagitta(4, R), 1);
    EXPECT_DOUBLE_EQ(Mirrored_Chord_Sagitta(-1, R), -4);
    // The mirrored circle through the same chord has the same radius: s s' = L^2 / 4.
    EXPECT_DOUBLE_EQ(s * Mirrored_Chord_Sagitta(s, R), L * L / 4);
    Line_Arc* a = Arc(1);
    ASSERT_NEAR(a->radius, R, 1e-12);
    Script(Title() + Again("Bogen spiegeln") + Confirm());
    ASSERT_EQ(Edit_Arc_Definition(line, a), a);
    EXPECT_NEAR(a->sagitta, -4, 1e-9);
    EXPECT_NEAR(a->radius, R, 1e-9);
    EXPECT_NEAR(a->degrees, 360 - 2 * std::asin(2 / R) * 180 / 3.141592653589793, 1e-6);
    Script(Title() + Again("Bogen spiegeln") + Confirm());
    ASSERT_EQ(Edit_Arc_Definition(line, a), a);
    EXPECT_NEAR(a->sagitta, 1, 1e-9);
    Script(Title() + Again("Sehne spiegeln") + Again("Sehne spiegeln") + Confirm());
    ASSERT_EQ(Edit_Arc_Definition(line, a), a);
    EXPECT_NEAR(a->sagitta, 1, 1e-9);
    EXPECT_NEAR(a->radius, R, 1e-9);
    // Each confirmation one undo step with the sheet's text.
    EXPECT_EQ(Undo_State().stored, 3);
    EXPECT_STREQ(Undo_State().texts[(Undo_State().index + 9) % 10], "Kreisbogendefinition");
    Free_Arc(a);
}

TEST_F(ArcSheet, ASagittaOfZeroMakesTheLineStraight) {
    Line_Arc* a = Arc(1);
    Script(Title() + Field(3, "0") + Confirm());
    EXPECT_EQ(Edit_Arc_Definition(line, a), nullptr); // the record freed
    EXPECT_EQ(Undo_State().stored, 1);
    // A straight line gets an arc by "umschalten" in plane editing.
    Script(Title() + Again("umschalten") + Confirm());
    Line_Arc* b = Edit_Arc_Definition(line, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(b->sagitta, 0.3 * 4, 1e-9);
    // Cancelled, the new arc goes and no undo step is left.
    const int steps = Undo_State().stored;
    Script(Title() + Again("umschalten") + Cancel());
    EXPECT_EQ(Edit_Arc_Definition(line, nullptr), nullptr);
    EXPECT_EQ(Undo_State().stored, steps);
    // In the 3D view a straight line has no sheet at all.
    Set_View_Mode(0);
    Script("");
    EXPECT_EQ(Edit_Arc_Definition(line, nullptr), nullptr);
    EXPECT_EQ(Undo_State().stored, steps);
    Free_Arc(b);
}

TEST_F(ArcSheet, CancelAfterSeveralChangesGivesTheOldArcBack) {
    Line_Arc* a = Arc(1);
    const int steps = Undo_State().stored;
    Script(Title() + Again("Bogen spiegeln") + Field(2, "7") + Again("Sehne spiegeln") + Cancel());
    EXPECT_EQ(Edit_Arc_Definition(line, a), a);
    EXPECT_NEAR(a->sagitta, 1, 1e-12);
    EXPECT_NEAR(a->radius, 2.5, 1e-12);
    EXPECT_NEAR(a->relative, 0.25, 1e-12);
    EXPECT_EQ(Undo_State().stored, steps);
    // The radius typed: a larger circle through the chord on the same side.
    Script(Title() + Field(2, "5") + Confirm());
    EXPECT_EQ(Edit_Arc_Definition(line, a), a);
    EXPECT_NEAR(a->radius, 5, 1e-9);
    EXPECT_NEAR(a->sagitta, 5 - std::sqrt(25 - 4), 1e-9);
    Free_Arc(a);
}

TEST_F(ArcSheet, AFlatChordKeepsTheCentreXReadOnly) {
    int xs = 0, ys = 0;
    const struct {
        double dx, dy;
        int x, y;
    } cases[] = {{100, 1.9, -1, 1}, {100, 2.1, 1, 1}, {1.9, 100, 1, -1}, {1, 1, 1, 1}, {4, 0, -1, 1}};
    for (const auto& c : cases) {
        Arc_Centre_Field_States(c.dx, c.dy, &xs, &ys);
        EXPECT_EQ(xs, c.x) << c.dx << " " << c.dy;
        EXPECT_EQ(ys, c.y) << c.dx << " " << c.dy;
    }
    // The chord along x: a number typed into "x" is not taken.
    Line_Arc* a = Arc(1);
    const double xc = a->xc;
    Script(Title() + Type_Into(x0 + 170, y0 + 74 + 9, "9") + Confirm());
    EXPECT_EQ(Edit_Arc_Definition(line, a), a);
    EXPECT_NEAR(a->xc, xc, 1e-12);
    EXPECT_NEAR(a->sagitta, 1, 1e-12);
    Free_Arc(a);
}

TEST_F(ArcSheet, TheSagittaFollowsAScriptedDrag) {
    Line_Arc* a = Arc(1);
    // The view: the plane from (-1, -3) to (5, 3) over the middle of the screen.
    Set_Drawing_Area_Rect(100, 100, NPIXEL_X - 100, NPIXEL_Y - 100);
    Set_View_Extents(-1, -3, 5, 3);
    Fit_View_Scale();
    int px = 0, py = 0;
    World_To_Pixel(2, 1.5, &px, &py);
    // The sagitta is the projection of the pressed point onto the chord normal (0, 1) from the
    // chord's start.
    double x = 0, y = 0;
    Pixel_To_World(px, py, &x, &y, 0);
    const std::string at = std::to_string(px) + " " + std::to_string(py) + "\n";
    Script(Title() + Press("Bogen manuell definieren") + "sleep 100\nmouse " + std::to_string(px + 3) +
           " " + std::to_string(py + 3) + "\nmouse " + at + "press " + at + "release " + at +
           Title() + Confirm());
    EXPECT_EQ(Edit_Arc_Definition(line, a), a);
    EXPECT_NEAR(a->sagitta, y, 1e-9);
    EXPECT_NEAR(a->sagitta, 1.5, 0.1);
    EXPECT_NEAR(a->radius, (16 + 4 * y * y) / (8 * y), 1e-9);
    Free_Arc(a);
}

// The preview of the arc s = 1 over the chord (0, 0)-(4, 0): R = 2.5, the centre (2, -1.5), the
// apex (2, 1) straight above it. In the box (100, 100)-(220, 220) the circle of radius 48 about
// (160, 160): the ends in the directions (-0.8, 0.6) and (0.8, 0.6) at (122, 131) and (198, 131),
// the apex at (160, 112) in the three-pixel black arc, the chord in red through (160, 131), the
// radii in the menu colour, the rest of the circle faint; the straight state shows only the two
// text lines, the 3D view only the frame.
TEST_F(ArcSheet, ThePreviewDrawsTheArcItsChordAndRadii) {
    Line_Arc* a = Arc(1);
    ASSERT_NEAR(a->radius, 2.5, 1e-12);
    auto rgb = [](int r, int g, int b) { return plat::Gfx_Rgb(Nearest_RGB_Color(r, g, b)); };
    const uint32_t black = rgb(0, 0, 0), white = rgb(255, 255, 255), red = rgb(255, 0, 0);
    const uint32_t faint = plat::Gfx_Rgb(Line_System_Colour()), menu = plat::Gfx_Rgb(MENUE_CI);
    ASSERT_NE(faint, black);
    ASSERT_NE(menu, black);
    auto clear = [&]() {
        pxFgc(Nearest_RGB_Color(0, 200, 0));
        pxRect(0, 0, 320, 320);
    };
    auto count = [](int x0, int y0, int x1, int y1, uint32_t c) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += plat::Gfx_Pixel(x, y) == c;
        return n;
    };
    clear();
    Draw_Arc_Definition_Picture(line, a, 100, 100, 220, 220);
    EXPECT_EQ(plat::Gfx_Pixel(100, 150), black); // the frame
    EXPECT_EQ(plat::Gfx_Pixel(220, 170), black);
    EXPECT_EQ(plat::Gfx_Pixel(99, 150), rgb(0, 200, 0));
    for (int dy = -1; dy <= 1; ++dy) EXPECT_EQ(plat::Gfx_Pixel(160, 112 + dy), black) << dy; // apex
    EXPECT_EQ(plat::Gfx_Pixel(122, 131), black); // the end markers
    EXPECT_EQ(plat::Gfx_Pixel(198, 131), black);
    EXPECT_EQ(plat::Gfx_Pixel(160, 131), red); // the chord
    EXPECT_EQ(plat::Gfx_Pixel(140, 131), red);
    EXPECT_GT(count(140, 144, 142, 147, menu), 0); // half way along the radius to the start
    EXPECT_GT(count(178, 144, 180, 147, menu), 0); // and to the end
    EXPECT_EQ(plat::Gfx_Pixel(160, 208), faint); // the circle below, away from the arc
    EXPECT_EQ(plat::Gfx_Pixel(112, 160), faint);
    EXPECT_EQ(plat::Gfx_Pixel(160, 180), white);
    // The other side: s = -1 bulges below the chord, its apex at (160, 208).
    a->relative = -0.25;
    Update_Arc(line, a);
    clear();
    Draw_Arc_Definition_Picture(line, a, 100, 100, 220, 220);
    EXPECT_EQ(plat::Gfx_Pixel(160, 208), black);
    EXPECT_EQ(plat::Gfx_Pixel(160, 112), faint);
    EXPECT_EQ(plat::Gfx_Pixel(160, 189), red); // the chord now at 0.6 r below the centre
    // The straight state: the texts, no chord, no circle.
    clear();
    Draw_Arc_Definition_Picture(nullptr, a, 100, 100, 220, 220);
    EXPECT_EQ(count(101, 101, 219, 219, red), 0);
    EXPECT_EQ(count(101, 101, 219, 219, faint), 0);
    EXPECT_GT(count(105, 140, 215, 180, black), 20);
    EXPECT_EQ(count(101, 101, 219, 130, black), 0);
    // The 3D view with a line: the frame alone.
    Set_View_Mode(0);
    clear();
    Draw_Arc_Definition_Picture(line, a, 100, 100, 220, 220);
    EXPECT_EQ(plat::Gfx_Pixel(100, 150), black);
    EXPECT_EQ(count(101, 101, 219, 219, white), 119 * 119);
    Free_Arc(a);
}
