// Line supports: the axes against their construction, which values make a support per class,
// the LINE_LAG record in both forms, the copy to other lines, the sheets by script and the
// symbol by its pixels.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/geometry/tests/picture_probe.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/positions/kwlsupport.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/gfx.h"

namespace {

class LineSupports : public LineTest {};

void Cross(const double a[3], const double b[3], double c[3]) {
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

// e along the line, f in the reference plane across it (the plane's z axis turned onto e:
// f = z x e), g = e x f; the angle turns f about e.
TEST_F(LineSupports, AxesAlongTheLineInTheReferencePlaneTurnedByTheAngle) {
    Model_Plane* sloped = New_Plane();
    const double n[3] = {0, -0.6, 0.8};
    sloped->a = n[0], sloped->b = n[1], sloped->c = n[2], sloped->d = 0, sloped->sign = 1;
    // A line in the plane: (1, 0, 0) and (0, 0.8, 0.6) span it.
    Model_Line* l = Line(Point(0, 0, 0), Point(3, 0.8 * 4, 0.6 * 4));
    Plane_Axes axes;
    Calc_Plane_Axes(sloped, &axes);
    const double z[3] = {axes.M[0][2], axes.M[1][2], axes.M[2][2]};
    for (double angle : {0.0, 30.0, -75.0}) {
        Line_Support s;
        s.ref_plane = sloped;
        s.angle = angle;
        double e[3], f[3], g[3];
        Calc_Line_Support_Axes(l, &s, 0, Get_Line_Length(l), e, f, g);
        const double E[3] = {0.6, 0.8 * 0.8, 0.6 * 0.8};
        double f0[3], g0[3], expected_g[3];
        Cross(z, E, f0);
        Cross(E, f0, g0);
        const double t = angle * 0.017453293;
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(e[k], E[k], 1e-12);
            EXPECT_NEAR(f[k], std::cos(t) * f0[k] + std::sin(t) * g0[k], 1e-9) << angle;
        }
        Cross(e, f, expected_g);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(g[k], expected_g[k], 1e-12);
        if (angle == 0) {
            EXPECT_NEAR(f0[0] * n[0] + f0[1] * n[1] + f0[2] * n[2], 0, 1e-12); // f in the plane
        }
    }
    // No plane and no beam: the global axes serve as the plane, f = (-ey, ex, 0).
    Line_Support s;
    Model_Line* h = Line(Point(0, 0, 0), Point(3, 4, 0));
    double e[3], f[3], g[3];
    Calc_Line_Support_Axes(h, &s, 0, 5, e, f, g);
    EXPECT_NEAR(f[0], -0.8, 1e-12);
    EXPECT_NEAR(f[1], 0.6, 1e-12);
    EXPECT_NEAR(g[2], 1.0, 1e-12);
    // No length between the stations: the outputs stay.
    e[0] = 9;
    Calc_Line_Support_Axes(h, &s, 2, 2, e, f, g);
    EXPECT_EQ(e[0], 9.0);
}

TEST_F(LineSupports, SetOrNotByTheValuesOfTheClass) {
    const struct {
        int application;
        double Line_Support::*value;
        double v;
        int set;
    } cases[] = {
        {103, &Line_Support::rot_e, -1, 0}, {103, &Line_Support::disp_f, 5, 1},
        {104, &Line_Support::disp_e, -1, 0}, {104, &Line_Support::rot_f, -1, 1},
        {105, &Line_Support::rot_g, 2, 1},  {220, &Line_Support::disp_e, -1, 1},
        {103, &Line_Support::disp_e, -0.0, 0}, {104, &Line_Support::disp_g, -0.0, 0},
        {105, &Line_Support::rot_e, -0.0, 0},
    };
    for (const auto& c : cases) {
        Application(c.application);
        Line_Support s;
        s.*c.value = c.v;
        EXPECT_EQ(Is_Line_Support_Set(&s), c.set) << c.application << " " << c.v;
    }
    EXPECT_EQ(Is_Line_Support_Set(nullptr), 0);
}

TEST_F(LineSupports, RecordsOfBothFormsAndTheirBreaks) {
    Model_Plane* p0 = New_Plane();
    Model_Plane* p1 = New_Plane();
    (void)p0;
    const struct {
        const char* text;
        bool read;
        int number, acts[3];
        Model_Plane* plane;
        double angle, g;
    } cases[] = {
        {" -2 7 0 2 1 1 15.000000 0.0 0.0 -1.0 0.0 0.0 0.0\n", true, 7, {0, 2, 1}, p1, 15, -1},
        {" 4 0 0.0 0.0 0.0 250.5 0.0 0.0 0.0\n", true, 4, {0, 0, 1}, p0, 0, 250.5},
        {" -2 7 0 0 0 5 0.0 0.0 0.0 -1.0 0.0 0.0 0.0\n", true, 7, {0, 0, 0}, nullptr, 0, -1},
        {" -2 7 0 0 0 -1 0.0 0.0 0.0 -1.0 0.0 0.0 0.0\n", true, 7, {0, 0, 0}, nullptr, 0, -1},
        {" -2 7 0 0 0 1 0.0 0.0 0.0 -1.0 0.0\n", false, 0, {0, 0, 0}, nullptr, 0, 0},
        {" 4 0 0.0 0.0\n", false, 0, {0, 0, 0}, nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        FILE* f = Open_Text(c.text);
        int number = 0;
        Line_Support* r = Read_Line_Support(&number, f);
        std::fclose(f);
        ASSERT_EQ(r != nullptr, c.read) << c.text;
        if (!r) continue;
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(r->acts_e, c.acts[0]);
        EXPECT_EQ(r->acts_f, c.acts[1]);
        EXPECT_EQ(r->acts_g, c.acts[2]);
        EXPECT_EQ(r->ref_plane, c.plane) << c.text;
        EXPECT_EQ(r->angle, c.angle);
        EXPECT_EQ(r->disp_g, c.g);
        Free_Line_Support(r);
    }
    Line_Support s;
    s.acts_f = 2, s.ref_plane = p1, s.angle = 12.5, s.disp_e = -1, s.rot_g = 3.25;
    EXPECT_EQ(Written([&](FILE* f) { return Write_Line_Support(&s, 3, f); }),
              " -2 3 0 2 1 1 12.500000 -1.000000 0.000000 0.000000 0.000000 0.000000 3.250000\n");
    FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::setvbuf(full, nullptr, _IONBF, 0);
    EXPECT_EQ(Write_Line_Support(&s, 3, full), 0);
    std::fclose(full);
}

TEST_F(LineSupports, ACopyTakesTheTargetsFirstPlaneWhenTheSourcePlaneMisses) {
    Model_Plane* ground = New_Plane(); // z = 0
    Model_Plane* wall = New_Plane();   // x = 0
    wall->a = 1, wall->b = 0, wall->c = 0, wall->d = 0;
    Model_Plane* front = New_Plane(); // y = 0
    front->a = 0, front->b = 1, front->c = 0, front->d = 0;
    Model_Line* in_both = Line(Point(0, 0, 0), Point(0, 0, 3)); // x = 0 and y = 0
    Model_Line* in_ground = Line(Point(1, 1, 0), Point(2, 1, 0));
    Model_Line* nowhere = Line(Point(1, 1, 1), Point(2, 2, 2));
    Line_Support source;
    source.disp_e = -1, source.rot_g = 5, source.angle = 30, source.acts_g = 2;
    source.ref_plane = front;
    Line_Support* a = Copy_Line_Support(&source, in_both, nullptr);
    EXPECT_EQ(a->ref_plane, front);
    EXPECT_EQ(a->rot_g, 5.0);
    EXPECT_EQ(a->angle, 30.0);
    EXPECT_EQ(a->acts_g, 2);
    Line_Support* b = Copy_Line_Support(&source, in_ground, nullptr);
    EXPECT_EQ(b->ref_plane, ground);
    Line_Support* c = Copy_Line_Support(&source, nowhere, nullptr);
    EXPECT_EQ(c->ref_plane, nullptr);
    source.ref_plane = nullptr;
    Line_Support* d = Copy_Line_Support(&source, in_ground, a);
    EXPECT_EQ(d, a);
    EXPECT_EQ(d->ref_plane, nullptr);
    EXPECT_EQ(Copy_Line_Support(nullptr, in_ground, b), nullptr); // frees b
    Free_Line_Support(a);
    Free_Line_Support(c);
    (void)wall;
}

// ---- Sheets ----

std::string Click(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
    return "press " + at + "release " + at;
}

struct Sheet_Place_Of {
    int x0, y0, x1, y1, ax, ay;
    Sheet_Place_Of(int w, int h) {
        // Centred, and kept on the screen (the general sheet is wider than the test screen).
        x0 = std::max(0, std::min(NPIXEL_X / 2 - w / 2, NPIXEL_X - 1 - w));
        y0 = std::max(0, std::min(NPIXEL_Y / 2 - h / 2, NPIXEL_Y - 1 - h));
        x1 = x0 + w, y1 = y0 + h;
        ax = x0 + 10, ay = y0 + 36;
    }
    // An alternative text of the area at (x, y): its radio left of it.
    std::string Choice(int x, int y) const { return Click(ax + x - 15, ay + y - 5); }
    std::string Ok() const { return "click \"OK\"\n"; }
    std::string Cancel() const { return "click \"Abbrechen\"\n"; }
};

// The plate sheet: the presets over the rows (y 11, from x 130 every 110), rows from y 40 every
// 28 with the state buttons from x 124 every 70.
TEST_F(LineSupports, ThePlateSheetsNavierPresetAndAllFree) {
    Application(104);
    Model_Plane* plane = New_Plane();
    Model_Line* l = Line(Point(0, 0, 0), Point(4, 0, 0));
    const Sheet_Place_Of g(510, 215);
    // Navier-Lager: g rigid, rotation about e free, about f rigid; its button then pressed.
    Script("sheet Linienlager\n" + g.Choice(130 + 220, 11) + g.Ok());
    int changed = -1;
    Line_Support* r = Edit_Line_Support(l, nullptr, &changed);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(r->disp_g, -1.0);
    EXPECT_EQ(r->rot_e, 0.0);
    EXPECT_EQ(r->rot_f, -1.0);
    EXPECT_EQ(r->ref_plane, plane);
    EXPECT_EQ(r->angle, 0.0);
    // The rows made by hand into the same combination: the preset shows pressed, and so pressing
    // "eingespannt" afterwards turns rotation e rigid as well.
    r->rot_f = 0;
    Script("sheet Linienlager\n" + g.Choice(124, 40 + 28 * 2) + g.Choice(130 + 110, 11) + g.Ok());
    r = Edit_Line_Support(l, r, &changed);
    ASSERT_NE(r, nullptr) << Log();
    EXPECT_EQ(r->rot_e, -1.0);
    EXPECT_EQ(r->rot_f, -1.0);
    // All rows free: the support goes.
    Script("sheet Linienlager\n" + g.Choice(130, 11) + g.Ok());
    r = Edit_Line_Support(l, r, &changed);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(changed, 1);
    // Cancel: nothing made, nothing changed.
    Script("sheet Linienlager\n" + g.Choice(130 + 220, 11) + g.Cancel());
    EXPECT_EQ(Edit_Line_Support(l, nullptr, &changed), nullptr);
    EXPECT_EQ(changed, 0);
}

TEST_F(LineSupports, TheWallSheetSetsItsTwoRows) {
    Application(103);
    New_Plane();
    Model_Line* l = Line(Point(0, 0, 0), Point(4, 0, 0));
    const Sheet_Place_Of g(480, 149);
    // Rows at y 10 + 14 and + 24: e rigid, f rigid.
    Script("sheet Linienlager\n" + g.Choice(124, 24) + g.Choice(124, 48) + g.Ok());
    int changed = 0;
    Line_Support* r = Edit_Line_Support(l, nullptr, &changed);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->disp_e, -1.0);
    EXPECT_EQ(r->disp_f, -1.0);
    EXPECT_EQ(Is_Line_Support_Set(r), 1);
    Free_Line_Support(r);
}

// The rows of the class sheets offer the same choices: each row's choice is named by the row's
// heading ("ROW > CHOICE", either line of it), the first row's as the last one's.
TEST_F(LineSupports, TheClassSheetsRowsAreSetByTheirNames) {
    struct Case {
        int cls;
        const char* script;
        double Line_Support::*value[3];
        double want[3];
    };
    const Case cases[] = {
        {103, "click \"L\xC3\x84NGSRICHTUNG > frei\"\nclick \"QUERRICHTUNG > starr\"\n",
         {&Line_Support::disp_e, &Line_Support::disp_f, nullptr}, {0, -1, 0}},
        {103, "click \"L\xC3\x84NGSRICHTUNG > starr\"\nclick \"QUERRICHTUNG > frei\"\n",
         {&Line_Support::disp_e, &Line_Support::disp_f, nullptr}, {-1, 0, 0}},
        {104, "click \"IN Z-RICHTUNG > starr\"\nclick \"UM QUERACHSE > fest\"\n",
         {&Line_Support::disp_g, &Line_Support::rot_e, &Line_Support::rot_f}, {-1, 0, -1}},
        {104, "click \"VERSCHIEBUNG > starr\"\nclick \"UM L\xC3\x84NGSACHSE > fest\"\n",
         {&Line_Support::disp_g, &Line_Support::rot_e, &Line_Support::rot_f}, {-1, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Application(c.cls);
        New_Plane();
        Model_Line* l = Line(Point(0, 0, 0), Point(4, 0, 0));
        Script(std::string("sheet Linienlager\n") + c.script + "click \"OK\"\n");
        int changed = 0;
        Line_Support* r = Edit_Line_Support(l, nullptr, &changed);
        ASSERT_NE(r, nullptr) << Log();
        EXPECT_EQ(changed, 1);
        for (int k = 0; k < 3; ++k) {
            if (!c.value[k]) continue;
            EXPECT_EQ(r->*c.value[k], c.want[k]) << k;
        }
        EXPECT_EQ(Log().find("Eingabeskript"), std::string::npos) << Log();
        Free_Line_Support(r);
    }
}

TEST_F(LineSupports, TheGeneralSheetRefusesTheBeamSystemWithoutBeamData) {
    Application(105);
    Model_Plane* plane = New_Plane();
    Model_Line* l = Line(Point(0, 0, 0), Point(4, 0, 0));
    const Sheet_Place_Of g(750, 353);
    // The list's first entry is the lmn system; the sheet answers with the message and the
    // plane stays chosen. Then row e rigid (y 44 + 18) and OK.
    Line_Support* given = New_Line_Support();
    given->ref_plane = plane;
    given->rot_g = 4;
    Script("sheet Linienlagereigenschaften\nchoose \"<lmn-Stabsystem>\"\n" + g.Choice(40, 62) + g.Ok());
    int changed = 0;
    Line_Support* r = Edit_Line_Support(l, given, &changed);
    ASSERT_EQ(r, given);
    EXPECT_EQ(changed, 1) << Log();
    EXPECT_EQ(r->ref_plane, plane);
    EXPECT_EQ(r->disp_e, -1.0);
    EXPECT_EQ(r->rot_g, 4.0);
    // A line in no plane and without beam data: the message, and the support stays as it was.
    Model_Line* off = Line(Point(0, 0, 1), Point(4, 3, 2));
    changed = -1;
    Script("");
    EXPECT_EQ(Edit_Line_Support(off, r, &changed), r);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(r->disp_e, -1.0);
    EXPECT_NE(Log().find("die Linie in einer Ebene liegt,"), std::string::npos);
    Free_Line_Support(r);
}

// The symbol of a plate line: the yellow 13 x 6 rectangle round the line's middle, framed.
TEST_F(LineSupports, TheSymbolIsTheYellowRectangleAtTheMiddle) {
    Application(104);
    Model_Line* l = Line(Point(0, 0, 0), Point(4, 0, 0));
    // The middle's pixel found through the same transform as the drawing.
    Pixel_Scale(100, 200);
    l->x1 = 0, l->y1 = 0, l->x2 = 2, l->y2 = 0;
    int px, py;
    World_To_Pixel(1, 0, &px, &py);
    ASSERT_GT(px, 20);
    ASSERT_GT(py, 20);
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Line_Support s;
    s.disp_g = -1, s.rot_f = 5;
    Draw_Line_Support_Symbol(l, &s);
    Snapshot shot(dir + "/symbol.png");
    ASSERT_TRUE(shot.Ok());
    const uint32_t yellow = 0xFFFF00, white = 0xFFFFFF;
    // Inside (25 x 11 pixels) yellow under the black masks, the frame one pixel round it in
    // the frame colour, white outside.
    EXPECT_EQ(shot.At(px + 12, py + 5), yellow);
    EXPECT_EQ(shot.At(px - 12, py + 5), yellow);
    EXPECT_EQ(shot.Count(yellow, px - 12, py - 5, px + 12, py + 5) +
                  shot.Count(0x000000, px - 12, py - 5, px + 12, py + 5),
              25 * 11);
    EXPECT_GT(shot.Count(0x000000, px - 12, py - 5, px + 12, py + 5), 10);
    const uint32_t frame = shot.At(px - 13, py - 6);
    EXPECT_NE(frame, yellow);
    EXPECT_NE(frame, white);
    // Left, right and bottom edge (the masks start on the top one).
    EXPECT_EQ(shot.Count(frame, px - 13, py - 6, px - 13, py + 6) +
                  shot.Count(frame, px + 13, py - 6, px + 13, py + 6) +
                  shot.Count(frame, px - 12, py + 6, px + 12, py + 6),
              13 + 13 + 25);
    EXPECT_EQ(shot.Count(white, px - 14, py - 7, px + 14, py + 7), 29 * 15 - 27 * 13);
    // Nothing for a record without values.
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Line_Support none;
    Draw_Line_Support_Symbol(l, &none);
    Snapshot empty(dir + "/none.png");
    EXPECT_EQ(empty.Count(yellow, px - 20, py - 20, px + 20, py + 20), 0);
}

} // namespace
namespace {
// The texts of the screen over one another, and those cut off, as the script waits for "Bild".
std::vector<std::string> overprinted, cut;
bool Read_Texts(int kind, const char* name, plat::Script_Spot*) {
    if (kind != plat::Named_Wait || std::string(name) != "Bild") return false;
    overprinted = plat::Gfx_Overprinted_Texts();
    cut.clear();
    for (const plat::Gfx_Text& t : plat::Gfx_Shown_Texts())
        if (t.cut)
            cut.push_back(t.text + " (" + std::to_string(t.x0) + "," + std::to_string(t.y0) + ")-(" +
                          std::to_string(t.x1) + "," + std::to_string(t.y1) + ")");
    return true;
}
} // namespace

// The texts of both class sheets stand apart and whole: the rows' choices, their spring fields
// and units, the mode list and its legend.
TEST_F(LineSupports, TheClassSheetsTextsStandApart) {
    for (int cls : {103, 104}) {
        Application(cls);
        New_Plane();
        Model_Line* l = Line(Point(0, 0, 0), Point(4, 0, 0));
        plat::Add_Script_Locator(0, Read_Texts);
        overprinted = {"nicht gelesen"};
        Script("sheet Linienlager\nwait \"Bild\"\n" + std::string("click \"Abbrechen\"\n"));
        int changed = -1;
        Edit_Line_Support(l, nullptr, &changed);
        plat::Remove_Script_Locator(Read_Texts);
        EXPECT_TRUE(overprinted.empty()) << cls << ": " << overprinted.front();
        EXPECT_TRUE(cut.empty()) << cls << ": " << cut.front();
    }
}

// The general sheet (750 pixels wide: on an 800 x 600 screen) shows the picture of the
// directions in the plane chosen, drawn under its notes, and no file name as a text.
std::function<void()> general_probe;
void General_Probe() {
    if (general_probe) general_probe();
}

// It stands last: the sheet remembers where it was left on the larger screen.
TEST_F(LineSupports, TheGeneralSheetShowsThePictureOfThePlanesDirections) {
    Application(105);
    Exit_Grafik_Mode();
    NPIXEL_X = 800, NPIXEL_Y = 600;
    Init_Grafik_Mode();
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    setenv("VEMO_PROGRAMPATH", SUITE_SOURCE_DIR "/kwint/data", 1);
    plat::Reset_Current_Object();
    Model_Plane* plane = New_Plane();
    Model_Line* l = Line(Point(0, 0, 0), Point(4, 0, 0));
    const Picture_File picture =
        Read_Bmp(std::string(SUITE_SOURCE_DIR "/kwint/data/pictures/uv3dllag.bmp"));
    ASSERT_EQ(picture.w, 150);
    // The picture's own pixels (all but its white) where the probe finds its corner.
    auto shows_at = [&](int x, int y) {
        for (int v = 0; v < picture.h; ++v)
            for (int u = 0; u < picture.w; ++u)
                if (picture.At(u, v) != 0xFFFFFFu &&
                    plat::Gfx_Pixel(x + u, y + v) != plat::Gfx_Rgb(Nearest_RGB_Color(
                        int(picture.At(u, v) >> 16), int(picture.At(u, v) >> 8 & 255), int(picture.At(u, v) & 255))))
                    return false;
        return true;
    };
    bool seen = false;
    std::vector<std::string> names;
    general_probe = [&] {
        for (const plat::Gfx_Text& t : plat::Gfx_Shown_Texts())
            if (t.text.find(".bmp") != std::string::npos) names.push_back(t.text);
        // Under the notes at the sheet's right: the corner somewhere in its right third.
        for (int y = 0; y + picture.h <= NPIXEL_Y && !seen; ++y)
            for (int x = NPIXEL_X / 2; x + picture.w <= NPIXEL_X && !seen; ++x)
                if (plat::Gfx_Pixel(x + 20, y + 48) == 0x000000u) seen = shows_at(x, y);
    };
    Set_CallSometimesFunc_to_PS(General_Probe);
    Line_Support* given = New_Line_Support();
    given->ref_plane = plane;
    int changed = 0;
    Script("sheet Linienlagereigenschaften\nsleep 300\nkey 27\n");
    Line_Support* r = Edit_Line_Support(l, given, &changed);
    Set_CallSometimesFunc_to_PS(nullptr);
    general_probe = nullptr;
    EXPECT_TRUE(seen) << Log();
    EXPECT_EQ(names, std::vector<std::string>{});
    Free_Line_Support(r ? r : given);
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
    Exit_Grafik_Mode();
    NPIXEL_X = 640, NPIXEL_Y = 480;
    Init_Grafik_Mode();
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}
