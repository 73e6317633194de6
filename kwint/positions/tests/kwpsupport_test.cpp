// Point supports: the node system's axes against the rotation matrices, the POINT_LAG record in
// both forms with the values each class clears, and the record's tests.
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "kwint/app/kwviewwin.h"
#include "vemoextr/dialog/viewcreate.h"

#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/geometry/tests/picture_probe.h"
#include "kwint/positions/kwpsupport.h"
#include "kwint/positions/tests/script_events.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

// Checks point supports from the arithmetic up to the dialogs: node axes, the text record, the
// property sheets, the icon and tripod, and the information panel. The sheet tests pick the
// structure class with Application, turn the sheet's size into click positions, hand the finished
// event text to Script and then call the Edit function, which works through it and returns 1 for
// OK or 0 for cancel. The script therefore has to stand ready before the sheet opens. The drawing
// tests clear an area, draw into it and count or compare pixels by colour. The class, the
// environment variable and the probe hook are global state that outlives a single call.
class PointSupports : public GeoTest {};

using Mat = double[3][3];

// The result must be a different matrix from both factors: c is cleared and summed up element by
// element while a and b are still being read, so Mul(t, Rx, t) would multiply with
// half-overwritten values.
void Mul(const Mat& a, const Mat& b, Mat& c) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The callers pass uninitialised matrices, so the sum needs this start value.
            c[i][j] = 0;
            for (int k = 0; k < 3; ++k)
                c[i][j] += a[i][k] * b[k][j];
        }
}

TEST_F(PointSupports, NodeAxesAreTheColumnsOfTheThreeTurns) {
    // The fixed seed repeats the same angles on each run with the same library, so the k printed
    // on failure leads back to its case.
    std::mt19937 gen(9131);
    std::uniform_real_distribution<double> angle(-180, 180);
    for (int k = 0; k < 100; ++k) {
        Point_Support s;
        // The comma operator fixes the order of the draws as z, y, x; as arguments of one call
        // their order would be open.
        s.angle_z = angle(gen), s.angle_y = angle(gen), s.angle_x = angle(gen);
        // The support code turns degrees by 0.017453293.
        const double a = s.angle_z * 0.017453293, b = s.angle_y * 0.017453293,
                     g = s.angle_x * 0.017453293;
        const Mat Rz = {{std::cos(a), -std::sin(a), 0}, {std::sin(a), std::cos(a), 0}, {0, 0, 1}};
        const Mat Ry = {{std::cos(b), 0, std::sin(b)}, {0, 1, 0}, {-std::sin(b), 0, std::cos(b)}};
        const Mat Rx = {{1, 0, 0}, {0, std::cos(g), -std::sin(g)}, {0, std::sin(g), std::cos(g)}};
        Mat t, R;
        // R = Rz Ry Rx. Matrix products do not commute, so another order gives other axes as soon
        // as two of the angles differ from zero.
        Mul(Rz, Ry, t);
        Mul(t, Rx, R);
        double r[3], sa[3], ta[3];
        Calc_Node_System_Axes(&s, r, sa, ta);
        for (int i = 0; i < 3; ++i) {
            // The first index runs over the components and the second is fixed: column 0 is the r
            // axis, column 1 the s axis, column 2 the t axis.
            EXPECT_NEAR(r[i], R[i][0], 1e-12) << k;
            EXPECT_NEAR(sa[i], R[i][1], 1e-12) << k;
            EXPECT_NEAR(ta[i], R[i][2], 1e-12) << k;
        }
    }
    // A case to check by hand: a quarter turn about z takes r to +Y and s to -X and leaves t on Z.
    // The expected values are exact while the degree factor is rounded, hence 1e-7 here instead of
    // the 1e-12 above.
    Point_Support quarter;
    quarter.angle_z = 90;
    double r[3], s[3], t[3];
    Calc_Node_System_Axes(&quarter, r, s, t);
    const double Y[3] = {0, 1, 0}, mX[3] = {-1, 0, 0}, Z[3] = {0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(r[i], Y[i], 1e-7); // cos(90 x 0.017453293) = -4.3e-8
        EXPECT_NEAR(s[i], mX[i], 1e-7);
        EXPECT_NEAR(t[i], Z[i], 1e-7);
    }
    // Without a support the axes are the global ones. The arrays still hold the quarter turn, with
    // r[0] and s[1] near 0, so a call that wrote nothing would fail here.
    Calc_Node_System_Axes(nullptr, r, s, t);
    EXPECT_EQ(r[0], 1.0);
    EXPECT_EQ(s[1], 1.0);
    EXPECT_EQ(t[2], 1.0);
}

TEST_F(PointSupports, RecordsOfBothFormsReadWithTheValuesOfTheirClass) {
    // Current form: the mark -2, the number 7, the three modes 1 2 0, then nine values:
    // displacements r s t, rotations r s t, and the angles z y x.
    const char* current = " -2 7 1 2 0 -1.000000 2.5 3 4 5 6 10 20 30\n";
    // The old form has neither mark nor modes. It starts with the number, and the modes then read
    // as 0 0 1.
    const char* old = " 7 -1.000000 2.5 3 4 5 6 10 20 30\n";
    const struct {
        int application;
        const char* text;
        int modes[3];
        double values[6];
    } cases[] = {
        {105, current, {1, 2, 0}, {-1, 2.5, 3, 4, 5, 6}},
        {105, old, {0, 0, 1}, {-1, 2.5, 3, 4, 5, 6}},
        {104, current, {1, 2, 0}, {0, 0, 3, 4, 5, 0}}, // plate: disp_r, disp_s, rot_t cleared
        {103, old, {0, 0, 1}, {-1, 0, 3, 0, 5, 0}},    // wall: disp_s, rot_r, rot_t cleared
        {220, current, {1, 2, 0}, {-1, 2.5, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        // The class has to be set before reading, because the same text gives different values by
        // class: the current record keeps disp_r = -1 for 105 but yields 0 for 104.
        Application(c.application);
        FILE* f = Open_Text(c.text);
        int n = 0;
        Point_Support* s = Read_Point_Support(&n, f);
        std::fclose(f);
        ASSERT_NE(s, nullptr) << c.text;
        EXPECT_EQ(n, 7);
        EXPECT_EQ(s->acts_r, c.modes[0]);
        EXPECT_EQ(s->acts_s, c.modes[1]);
        EXPECT_EQ(s->acts_t, c.modes[2]);
        const double got[6] = {s->disp_r, s->disp_s, s->disp_t, s->rot_r, s->rot_s, s->rot_t};
        // Exact comparison is sound because -1, 2.5 and the small whole numbers have exact binary
        // forms.
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(got[k], c.values[k]) << c.application << " " << k;
        EXPECT_EQ(s->angle_z, 10.0);
        EXPECT_EQ(s->angle_x, 30.0);
        Free_Point_Support(s);
    }
    // Fewer than nine values: no record.
    for (const char* text : {" -2 7 1 2 0 1 2 3 4 5 6 7 8\n", " 7 1 2 3\n", " -2 7 1\n", ""}) {
        // The four texts stop at different places: the current form with eight of its nine values,
        // the old form with three, the current form in the middle of its modes, and an empty file.
        FILE* f = Open_Text(text);
        int n = 0;
        EXPECT_EQ(Read_Point_Support(&n, f), nullptr) << text;
        std::fclose(f);
    }
}

TEST_F(PointSupports, AWrittenRecordReadsBackAndOnlyValuesMakeASupport) {
    Point_Support s;
    // Fields left alone show their defaults in the text below: the modes come out as 2 0 1, so
    // acts_s starts as 0 and acts_t as 1.
    s.acts_r = 2, s.disp_t = -1, s.rot_s = 2.5, s.angle_y = 12.5;
    FILE* f = std::fopen("lag.txt", "wb");
    ASSERT_EQ(Write_Point_Support(&s, 3, f), 1);
    // Closing flushes the buffered text; the file is read by name in the next step.
    std::fclose(f);
    EXPECT_EQ(Geo_Read_Text("lag.txt"), " -2 3 2 0 1 0.000000 0.000000 -1.000000 0.000000 "
                                        "2.500000 0.000000 0.000000 12.500000 0.000000\n");
    EXPECT_EQ(Is_Point_Support_Set(&s), 1);
    // A turn alone is no support: with angle_z = 5 and the six displacement and rotation values at
    // 0, the first test says 0 and the second 1.
    Point_Support turned;
    turned.angle_z = 5;
    EXPECT_EQ(Is_Point_Support_Set(&turned), 0);
    EXPECT_EQ(Is_Node_System_Turned(&turned), 1);
    EXPECT_EQ(Is_Point_Support_Set(nullptr), 0);
    Point_Support copy;
    Copy_Point_Support(&s, &copy);
    EXPECT_EQ(copy.rot_s, 2.5);
    EXPECT_EQ(copy.acts_r, 2);
}

} // namespace

// ---- Sheets and drawing ----

namespace {


// Where the sheet of the size stands (centred on the screen) and its rows: the row's label line
// carries the spring field, the line below the three state buttons.
struct Sheet_Geometry {
    // x0 to y1 are screen positions of the sheet, and ax, ay the origin of its view area. field_y
    // and button_y count from ay, with one entry per row.
    int x0, y0, x1, y1, ax, ay, field_x, step;
    std::vector<int> field_y, button_y;
    // rotations[k] tells whether row k is a rotation. Another 20 pixels come before the first row
    // and wherever the kind changes. For the plate's {false, true, true} the fields stand at 38,
    // 100 and 142 and the buttons at 56, 118 and 160.
    Sheet_Geometry(int w, int h, const std::vector<bool>& rotations) {
        x0 = NPIXEL_X / 2 - w / 2, y0 = NPIXEL_Y / 2 - h / 2, x1 = x0 + w, y1 = y0 + h;
        field_x = w < 400 ? 150 : 300, step = 120;
        ax = x0 + 10, ay = y0 + 36;
        int y = 18;
        for (size_t k = 0; k < rotations.size(); ++k) {
            if (k == 0 || rotations[k] != rotations[k - 1]) y += 20;
            field_y.push_back(y);
            y += 18;
            button_y.push_back(y);
            y += 24;
        }
    }
    // State buttons 0 rigid, 1 spring, 2 free.
    std::string State(int row, int state) const {
        // Only builds event text; nothing is clicked until it goes through Script. For the plate,
        // row 1 and state 1 give x = ax + 26 + 120 - 15 = ax + 131 and y = ay + 118 - 5 = ay +
        // 113.
        return Click(ax + 26 + step * state - 15, ay + button_y[size_t(row)] - 5);
    }
    std::string Spring(int row, const std::string& value) const {
        return Type_Into(ax + field_x + 5, ay + field_y[size_t(row)] - 5, value);
    }
    std::string Ok() const { return Click(x1 - 27, y1 - 22); }
    std::string Cancel() const { return Click(x0 + 18, y1 - 22); }
};

// Compares the twelve fields without tolerance, since a field the sheet does not touch must keep
// its exact value. A field added to the support has to be added here too, or changes to it go
// unnoticed.
bool Same(const Point_Support& a, const Point_Support& b) {
    return a.acts_r == b.acts_r && a.acts_s == b.acts_s && a.acts_t == b.acts_t &&
           a.disp_r == b.disp_r && a.disp_s == b.disp_s && a.disp_t == b.disp_t &&
           a.rot_r == b.rot_r && a.rot_s == b.rot_s && a.rot_t == b.rot_t &&
           a.angle_z == b.angle_z && a.angle_y == b.angle_y && a.angle_x == b.angle_x;
}

} // namespace

// Each class's sheet: its first row made rigid, its second a spring of 2.5; OK changes exactly
// these two values, cancel nothing.
TEST_F(PointSupports, EachClassesSheetChangesExactlyTheFieldsShown) {
    const struct {
        int application, width, height;
        std::vector<bool> rotations;
        // Pointers to members let the table name the fields behind rows 0 and 1, which differ by
        // class: disp_t and rot_r for 104, disp_r and disp_t for 103.
        double Point_Support::*first;
        double Point_Support::*second;
        const char* title;
    } cases[] = {
        {104,
         466,
         330,
         {false, true, true},
         &Point_Support::disp_t,
         &Point_Support::rot_r,
         "Punktlagereigenschaften"},
        {103,
         471,
         309,
         {false, false, true},
         &Point_Support::disp_r,
         &Point_Support::disp_t,
         "Punktlagereigenschaften"},
        {220,
         311,
         209,
         {false, false, true},
         &Point_Support::disp_r,
         &Point_Support::disp_t,
         "Punktlagereigenschaften"},
        {121,
         311,
         209,
         {false, false, true},
         &Point_Support::disp_r,
         &Point_Support::disp_t,
         "Ringf\x94rmige Knotenlagereigenschaften"},
        {105,
         470,
         340,
         {false, false, false, true, true, true},
         &Point_Support::disp_r,
         &Point_Support::disp_s,
         "Punktlagereigenschaften"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.application);
        Application(c.application);
        const Sheet_Geometry g(c.width, c.height, c.rotations);
        Point_Support start;
        // These values differ from the defaults and belong to neither edited row, so a sheet that
        // resets or drops them on OK fails the comparison.
        start.rot_s = 7.5, start.angle_z = 12, start.angle_y = 3, start.acts_t = 2;
        for (bool confirm : {false, true}) {
            Point_Support s = start;
            Script(std::string("sheet ") + c.title + "\n" + g.State(0, 0) + g.State(1, 1) +
                   g.Spring(1, "2.5") + (confirm ? g.Ok() : g.Cancel()));
            EXPECT_EQ(Edit_Point_Support(&s), confirm ? 1 : 0);
            Point_Support expected = start;
            // Rigid is stored as -1, a spring as its positive value, here 2.5. After a cancel the
            // expectation stays equal to the start.
            if (confirm) expected.*c.first = -1.0, expected.*c.second = 2.5;
            EXPECT_TRUE(Same(s, expected))
                << confirm << " " << s.disp_r << " " << s.disp_s << " " << s.disp_t << " "
                << s.rot_r << " " << s.rot_s << " " << s.acts_r << s.acts_s << s.acts_t;
        }
        // A spring made free keeps nothing of its value.
        Point_Support s = start;
        // With six rows rot_s is the last but one, row 4; in the three-row sheets it is the last,
        // row 2.
        const int rot_s_row = int(c.rotations.size()) - (c.application == 105 ? 2 : 1);
        Script(std::string("sheet ") + c.title + "\n" + g.State(rot_s_row, 2) + g.Ok());
        // In these two sheets the row's buttons are at 160, so the click would land 36 + 160 - 5 =
        // 191 pixels down a sheet 209 high, level with OK at 209 - 22 = 187.
        if (c.application != 220 && c.application != 121) { // the last row lies below the area
            EXPECT_EQ(Edit_Point_Support(&s), 1);
            EXPECT_EQ(s.rot_s, 0.0);
        }
    }
}

// Each class's sheet shows the picture of its support's directions: a frame it showed, with its
// view area scrolled to the end, holds the picture whole.
TEST_F(PointSupports, EachClassesSheetShowsItsPicture) {
    // Points the program at the source tree's data, replacing any value already set. Setting and
    // removing the variable are both followed by Reset_Current_Object; keep these pairs together.
    setenv("VEMO_PROGRAMPATH", SUITE_SOURCE_DIR "/kwint/data", 1);
    plat::Reset_Current_Object();
    const struct {
        int application, width, height;
        const char* picture;
        const char* title;
    } cases[] = {
        {104, 466, 330, "pntlag_platte_buts.bmp", "Punktlagereigenschaften"},
        {103, 471, 309, "pntlag_scheibe_buts.bmp", "Punktlagereigenschaften"},
        {220, 311, 209, "pntlag_scheibe_buts.bmp", "Punktlagereigenschaften"},
        {121, 311, 209, "pntlag_scheibe_buts.bmp", "Ringf\x94rmige Knotenlagereigenschaften"},
        {105, 470, 340, "uv3dlagr.bmp", "Punktlagereigenschaften"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.application);
        Application(c.application);
        const Picture_File picture =
            Read_Bmp(std::string(SUITE_SOURCE_DIR "/kwint/data/pictures/") + c.picture);
        ASSERT_EQ(picture.w, 240);
        // Only the area's origin and the cancel button are used here, so a single dummy row is
        // enough.
        const Sheet_Geometry g(c.width, c.height, {false});
        Point_Support s;
        const std::string png = dir + "/support" + std::to_string(c.application);
        EXPECT_TRUE(Shown_While(png, [&] {
            // The mouse moves into the view area before the wheel turns, and the pause leaves time
            // for a frame with the scrolled picture before cancel closes the sheet.
            Script(std::string("sheet ") + c.title + "\nmouse " + std::to_string(g.ax + 100) +
                   " " + std::to_string(g.ay + 60) + "\nwheel -40\nsleep 100\n" + g.Cancel());
            EXPECT_EQ(Edit_Point_Support(&s), 0);
        }, picture, 0xC0C0C0u));
    }
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
}

TEST_F(PointSupports, TheNodeSystemSheetWritesItsAnglesOnlyWhenConfirmed) {
    const int W = 420, H = 306, x0 = NPIXEL_X / 2 - W / 2, y0 = NPIXEL_Y / 2 - H / 2;
    const int ax = x0 + 10, ay = y0 + 36;
    for (bool confirm : {false, true}) {
        double z = 10, y = 20, x = 30;
        // The groups stand 64 pixels apart, so the fields for z and x lie at ay + 43 and ay + 171.
        // No event goes to the middle group, and y stays 20 either way.
        Script("sheet Knotenkoordinatensystem\n" + Type_Into(ax + 125, ay + 24 + 24 - 5, "45") +
               Type_Into(ax + 125, ay + 24 + 64 * 2 + 24 - 5, "-5") +
               Click(confirm ? x0 + W - 27 : x0 + 18, y0 + H - 22));
        EXPECT_EQ(Edit_Node_System(&z, &y, &x), confirm ? 1 : 0);
        EXPECT_EQ(z, confirm ? 45.0 : 10.0);
        EXPECT_EQ(y, 20.0);
        EXPECT_EQ(x, confirm ? -5.0 : 30.0);
    }
}

// The node system sheet draws the turns beside its groups: in each group's band right of its
// fields the axes before the turn (black), after it (blue) and the arc of the turn (red); left
// of the drawing, where the texts and fields stand, none of the drawing's blue or red.
std::function<void()> node_probe;
// A plain function for the hook that passes the call on to node_probe, so that a lambda with
// captures can do the work. Calling an empty std::function throws, hence the check.
void Node_Probe() {
    if (node_probe) node_probe();
}

TEST_F(PointSupports, TheNodeSystemSheetDrawsTheThreeTurnsBesideItsGroups) {
    setenv("VEMO_PROGRAMPATH", SUITE_SOURCE_DIR "/kwint/data", 1);
    plat::Reset_Current_Object();
    const int W = 420, H = 306, x0 = NPIXEL_X / 2 - W / 2, y0 = NPIXEL_Y / 2 - H / 2;
    const int ax = x0 + 10, ay = y0 + 36;
    const uint32_t blue = 0x0040DF, red = 0xD20000, black = 0x000000;
    struct Band {
        int blue = 0, red = 0, black = 0;
    } bands[3];
    int left_coloured = 0;
    bool probed = false;
    // Holds references to this test's local counters, so it has to be cleared before the test
    // returns.
    node_probe = [&] {
        // The hook can run repeatedly while the sheet is open; counting just once keeps the sums
        // those of a single frame.
        if (probed) return;
        probed = true;
        for (int k = 0; k < 3; ++k)
            for (int y = ay + 64 * k; y < ay + 64 * (k + 1); ++y)
                for (int x = ax + 230; x <= ax + 400; ++x) {
                    const uint32_t p = plat::Gfx_Pixel(x, y);
                    bands[k].blue += p == blue, bands[k].red += p == red, bands[k].black += p == black;
                }
        // Covers the height of the three groups, 3 x 64 = 192. Columns ax + 225 to ax + 229 belong
        // to neither count.
        for (int y = ay; y < ay + 192; ++y)
            for (int x = ax; x < ax + 225; ++x) {
                const uint32_t p = plat::Gfx_Pixel(x, y);
                left_coloured += p == blue || p == red;
            }
    };
    // Installed before the sheet opens, because Edit_Node_System returns only after the sheet has
    // closed. The pause in the script gives the hook time to run before the cancel click.
    Set_CallSometimesFunc_to_PS(Node_Probe);
    double z = 0, y = 0, x = 0;
    Script("sheet Knotenkoordinatensystem\nsleep 300\n" + Click(x0 + 18, y0 + H - 22));
    EXPECT_EQ(Edit_Node_System(&z, &y, &x), 0);
    Set_CallSometimesFunc_to_PS(nullptr);
    node_probe = nullptr;
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
    // ASSERT leaves the test at once, so it comes after the hook, the lambda and the environment
    // are put back.
    ASSERT_TRUE(probed);
    for (int k = 0; k < 3; ++k) {
        // Lower bounds rather than exact counts, so small differences in how lines and arcs are
        // rasterised do not matter.
        EXPECT_GT(bands[k].blue, 60) << "group " << k;
        EXPECT_GT(bands[k].red, 15) << "group " << k;
        EXPECT_GT(bands[k].black, 60) << "group " << k;
    }
    EXPECT_EQ(left_coloured, 0);
}

// Cancelling the node system and confirming the point sheet keeps the old angles; confirming
// both takes the new ones.
TEST_F(PointSupports, TheFoldedPlatesNodeSystemReachesTheRecordOnlyWithBothConfirmed) {
    Application(105);
    const Sheet_Geometry g(470, 340, {false, false, false, true, true, true});
    const int W = 420, H = 306, nx0 = NPIXEL_X / 2 - W / 2, ny0 = NPIXEL_Y / 2 - H / 2;
    // This button sits in the bottom row of the point sheet, outside the view area, so its
    // position does not depend on the rows.
    const std::string button = Click(g.x0 + 72, g.y1 - 21);
    for (bool node_ok : {false, true}) {
        Point_Support s;
        s.angle_z = 10;
        // Events after the second "sheet" line are meant for the inner sheet; the closing OK is
        // for the point sheet once the inner one is gone.
        Script("sheet Punktlagereigenschaften\n" + button + "sheet Knotenkoordinatensystem\n" +
               Type_Into(nx0 + 10 + 125, ny0 + 36 + 43, "33") +
               Click(node_ok ? nx0 + W - 27 : nx0 + 18, ny0 + H - 22) + g.Ok());
        EXPECT_EQ(Edit_Point_Support(&s), 1);
        EXPECT_EQ(s.angle_z, node_ok ? 33.0 : 10.0);
    }
    // The remaining combination: the inner sheet is confirmed with 33 but the outer one cancelled,
    // so the record keeps 10.
    Point_Support s;
    s.angle_z = 10;
    Script("sheet Punktlagereigenschaften\n" + button + "sheet Knotenkoordinatensystem\n" +
           Type_Into(nx0 + 10 + 125, ny0 + 36 + 43, "33") + Click(nx0 + W - 27, ny0 + H - 22) +
           g.Cancel());
    EXPECT_EQ(Edit_Point_Support(&s), 0);
    EXPECT_EQ(s.angle_z, 10.0);
}

// The icon by its pixels: the hinged support for rigid displacements and free rotations has
// no strip; otherwise the strip's cells (x - 10 .. x + 6) are black for rigid, red for a spring
// and the background for free.
TEST_F(PointSupports, TheIconShowsTheHingedSupportOrTheStripOfTheValues) {
    const uint32_t black = 0x000000, red = 0xFF0000;
    const int x = 100, y = 100;
    // Samples one pixel inside a cell of the strip, in the order disp r s t, rot r s t. For k = 3
    // that is x + 0 + 1 = 101, y + 22 = 122.
    auto cell = [&](const Snapshot& shot, int k) {
        const int cells[6] = {-10, -7, -4, 0, 3, 6};
        return shot.At(x + cells[k] + 1, y + 22);
    };
    {
        // Clearing first makes sure the pixels counted come from this icon and not from an earlier
        // one.
        pxFgc(Background_CI());
        pxRect(0, 0, 300, 300);
        Point_Support hinged;
        hinged.disp_r = hinged.disp_s = hinged.disp_t = -1;
        Draw_Point_Support_Icon(x, y, &hinged);
        Snapshot shot(dir + "/hinged.png");
        ASSERT_TRUE(shot.Ok());
        EXPECT_GT(shot.Count(black, x - 6, y + 4, x + 10, y + 12), 20);  // the filled triangle
        EXPECT_EQ(shot.Count(black, x - 12, y + 19, x + 13, y + 28), 0); // no strip
    }
    {
        pxFgc(Background_CI());
        pxRect(0, 0, 300, 300);
        Point_Support mixed;
        // Gives black in cell 2 for disp_t, red in cell 3 for the rot_r spring and black in cell 5
        // for rot_t; the other three values are 0 and show background.
        mixed.disp_t = -1, mixed.rot_r = 2.5, mixed.rot_t = -1;
        Draw_Point_Support_Icon(x, y, &mixed);
        Snapshot shot(dir + "/mixed.png");
        ASSERT_TRUE(shot.Ok());
        // Taken from the cleared area away from the icon, so the test needs no fixed value for the
        // background colour.
        const uint32_t background = shot.At(200, 200);
        const uint32_t expected[6] = {background, background, black, red, background, black};
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(cell(shot, k), expected[k]) << k;
    }
    {
        pxFgc(Background_CI());
        pxRect(0, 0, 300, 300);
        Point_Support none;
        // A turned node system without any support value draws neither triangle nor strip.
        none.angle_z = 45;
        Draw_Point_Support_Icon(x, y, &none);
        Snapshot shot(dir + "/none.png");
        EXPECT_EQ(shot.Count(black, x - 12, y, x + 13, y + 28), 0);
    }
}

// The tripod is drawn only for a turned node system, in its colour.
TEST_F(PointSupports, ATripodOnlyForATurnedSystem) {
    Set_Drawing_Area_Rect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Set_View_Extents(-10, -10, 10, 10);
    Fit_View_Scale();
    int r = 0, g = 0, b = 0;
    // The drawing colour is the nearest palette entry, which need not be exactly 32, 128, 64. Its
    // real components are read back and packed as 0xRRGGBB to match the snapshot's pixels.
    pxQCR(Nearest_Color_Index(32, 128, 64), &r, &g, &b);
    const uint32_t colour = uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
    for (double angle : {0.0, 30.0}) {
        // Each round starts from a black area, so the pixels of one angle cannot count for the
        // other.
        pxFgc(Nearest_Color_Index(0, 0, 0));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Point_Support s;
        s.angle_z = angle;
        Draw_Node_System(0, 0, 0, &s);
        Snapshot shot(dir + "/tripod.png");
        ASSERT_TRUE(shot.Ok());
        const int n = shot.Count(colour, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        if (angle == 0)
            EXPECT_EQ(n, 0);
        else
            EXPECT_GT(n, 10);
    }
}

TEST_F(PointSupports, TheInformationPanelNamesTheValuesAndTheTurns) {
    ASSERT_TRUE(Define_Prop_Sheet(20, 20, 420, 420, 1, 0, "Punkt", 10, 1));
    const int n = Init_View_Area(30, 30, 400, 400, 0, 1);
    ASSERT_GE(n, 0);
    Point_Support s;
    s.disp_t = -1, s.rot_r = 2.5, s.angle_z = 90;
    // The print moves y on by the height it used, so y is set back to 0 before each call and every
    // total belongs to one print.
    int y = 0;
    Print_Point_Support_Record(n, &y, &s);
    // 134 pixels against 92 for the empty support below: the two values and the turn add three
    // lines of 14.
    EXPECT_EQ(y, 25 + 21 + 14 + 25 + 21 + 14 + 14);
    Point_Support free;
    y = 0;
    Print_Point_Support_Record(n, &y, &free);
    EXPECT_EQ(y, 25 + 21 + 25 + 21);
    Application(220); // no node system block in the plane frame
    y = 0;
    Print_Point_Support_Record(n, &y, &free);
    EXPECT_EQ(y, 25 + 21);
    // The view area was opened on the sheet, so it is closed before the sheet goes.
    Close_View_Area(n);
    Undefine_Prop_Sheet();
}
