// The orthogonal grid: points and lines counted by hand for "aussen" and "alle", the point
// limit, the refusals that create nothing, the coordinates of a turned grid, the numbering
// after the model's highest numbers, and the sheet by script (class restrictions, one undo
// step, cancel without one).
#include "kwint/modelling/kwgrid.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/geometry/tests/picture_probe.h"
#include "platform/tests/frame_capture.h"

namespace {

class Grid : public LineTest {
  protected:
    void SetUp() override {
        LineTest::SetUp();
        if (Point_Pick_Kind() == 0) Init_Points();
        Clear_Undo_Files();
    }
    void TearDown() override {
        Clear_Undo_Files();
        LineTest::TearDown();
    }
    // The generator on three spacing lists of equal spacings.
    static int Build(int nx, int ny, int nz, int mx, int my, int mz, double s = 1.0,
                     double angle = 0, double Xo = 0, double Yo = 0, double Zo = 0) {
        std::vector<double> v[3] = {std::vector<double>(size_t(nx), s),
                                    std::vector<double>(size_t(ny), s),
                                    std::vector<double>(size_t(nz), s)};
        const double* sp[3] = {v[0].data(), v[1].data(), v[2].data()};
        const int counts[3] = {nx, ny, nz}, modes[3] = {mx, my, mz};
        return Build_Orthogonal_Grid(Xo, Yo, Zo, angle, sp, counts, modes);
    }
    static int Lines_Along(int axis) {
        int n = 0;
        for (const Model_Line* l = First_Line(); l; l = l->next) {
            const double d[3] = {l->X2 - l->X1, l->Y2 - l->Y1, l->Z2 - l->Z1};
            if (std::fabs(d[axis]) > 0.5) ++n;
        }
        return n;
    }
    // A cell of a table typed (the row's editor opens with the press).
    static std::string Cell(int x, int y, const std::string& value) {
        std::string s = "press " + std::to_string(x) + " " + std::to_string(y) + "\nrelease " +
                        std::to_string(x) + " " + std::to_string(y) + "\nsleep 250\n";
        for (int k = 0; k < 10; ++k)
            s += "key 8\n";
        for (char c : value)
            s += std::string("key '") + c + "'\n";
        return s + "key 13\n";
    }
};

// 3, 2 and 0 spacings: 4 x 3 x 1 points; one layer in Z lies wholly on its bottom face, so
// "aussen" makes every X line (3 x 3) and every Y line (2 x 4).
TEST_F(Grid, OneLayerOutsideMakesEveryLine) {
    ASSERT_EQ(Build(3, 2, 0, 1, 1, 1), 1);
    EXPECT_EQ(Count_Points(), 12);
    EXPECT_EQ(Count_Lines(), 17);
    EXPECT_EQ(Lines_Along(0), 9);
    EXPECT_EQ(Lines_Along(1), 8);
}

// Per direction "alle" makes n_x (n_y + 1)(n_z + 1) lines and alike; "aussen" leaves out the
// (n_y - 1)(n_z - 1) inner rows of each step: hand sums for 2 x 3 x 4.
TEST_F(Grid, LineCountsOfAllAndOutside) {
    struct Case {
        int mode, x, y, z;
    } cases[] = {
        {2, 2 * 4 * 5, 3 * 3 * 5, 4 * 3 * 4},
        {1, 2 * (4 * 5 - 2 * 3), 3 * (3 * 5 - 1 * 3), 4 * (3 * 4 - 1 * 2)},
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Delete_All_Lines();
        Delete_All_Points();
        ASSERT_EQ(Build(2, 3, 4, c.mode, c.mode, c.mode), 1);
        EXPECT_EQ(Count_Points(), 3 * 4 * 5);
        EXPECT_EQ(Lines_Along(0), c.x) << c.mode;
        EXPECT_EQ(Lines_Along(1), c.y) << c.mode;
        EXPECT_EQ(Lines_Along(2), c.z) << c.mode;
        EXPECT_EQ(Count_Lines(), c.x + c.y + c.z);
    }
}

// 21 x 21 x 81 points are too many for one run, 21 x 21 x 71 = 31 311 are not.
TEST_F(Grid, ThePointLimitOfOneRun) {
    EXPECT_EQ(Build(20, 20, 80, 0, 0, 0), 0);
    EXPECT_EQ(Count_Points(), 0);
    EXPECT_NE(Log().find("Zuviele Punkte f\xC3\xBCr | einen Generierungslauf"), std::string::npos)
        << Log();
    EXPECT_EQ(Build(20, 20, 70, 0, 0, 0), 1);
    EXPECT_EQ(Count_Points(), 31311);
}

// A spacing of 0 (or below) anywhere, or no spacing at all, refuses the run before anything is
// made.
TEST_F(Grid, RefusalsCreateNothing) {
    const double xs[] = {1, 2}, ys[] = {1}, zs[] = {3, 0};
    const double* sp[3] = {xs, ys, zs};
    const int counts[3] = {2, 1, 2}, modes[3] = {2, 2, 2};
    EXPECT_EQ(Build_Orthogonal_Grid(0, 0, 0, 0, sp, counts, modes), 0);
    EXPECT_NE(Log().find("Der Abstand zwischen zwei | Ebenen mu\xC3\x9F gr\xC3\xB6\xC3\x9F" "er 0 sein!"),
              std::string::npos)
        << Log();
    const double neg[] = {-1};
    const double* sp2[3] = {neg, ys, ys};
    const int c2[3] = {1, 0, 0};
    EXPECT_EQ(Build_Orthogonal_Grid(0, 0, 0, 0, sp2, c2, modes), 0);
    EXPECT_EQ(Build(0, 0, 0, 1, 1, 1), 0);
    EXPECT_NE(Log().find("Keine Angaben zu den | Ebenenabst\xC3\xA4nden"), std::string::npos);
    EXPECT_EQ(Count_Points(), 0);
    EXPECT_EQ(Count_Lines(), 0);
}

// Turned by 90 degrees about the mounting point (10, 20, 5): grid x runs along +Y, grid y
// along -X; points in the order X outermost, Z innermost, numbered after the highest in use.
TEST_F(Grid, TurnedGridAndNumbersAfterTheHighest) {
    Model_Point* old = Create_Point(10, 20, 5); // same place as the grid's first point
    Set_Point_Ext_Number(old, 7);
    Model_Line* l = Create_Line_Between_Points(old, Create_Point(0, 0, 0));
    Set_Line_Ext_Number(l, 40);
    ASSERT_EQ(Build(1, 1, 1, 0, 0, 2, 2.0, 90, 10, 20, 5), 1);
    std::vector<Model_Point*> made;
    for (Model_Point* p = First_Point(); p; p = p->next)
        if (p != old && p->number != 8) made.push_back(p);
    // The point created second beside the old one is number 8: here the grid starts at 9.
    ASSERT_EQ(made.size(), 8u);
    const double want[8][3] = {{10, 20, 5}, {10, 20, 7}, {8, 20, 5}, {8, 20, 7},
                               {10, 22, 5}, {10, 22, 7}, {8, 22, 5}, {8, 22, 7}};
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(made[size_t(n)]->number, 9 + n);
        EXPECT_NEAR(made[size_t(n)]->X, want[n][0], 1e-9) << n;
        EXPECT_NEAR(made[size_t(n)]->Y, want[n][1], 1e-9) << n;
        EXPECT_NEAR(made[size_t(n)]->Z, want[n][2], 1e-9) << n;
    }
    EXPECT_EQ(Count_Points(), 10); // the old point at the same place is not reused
    // Only Z lines, four of them, numbered 41 .. 44, each from the lower to the upper point.
    int number = 41;
    for (const Model_Line* g = First_Line(); g; g = g->next) {
        if (g == l) continue;
        EXPECT_EQ(g->number, number++);
        EXPECT_NEAR(g->Z2 - g->Z1, 2, 1e-12);
    }
    EXPECT_EQ(number, 45);
}

// The sheet by script in the plate class: spacings 3, 3 in X and 2 in Y typed, a Z spacing
// typed into the grey Z table goes nowhere; OK makes 3 x 2 points with the outer lines and is
// one undo step; the settings are kept. Cancel takes no undo step and makes nothing.
TEST_F(Grid, TheSheetInThePlateClass) {
    Application(104);
    const int x0 = NPIXEL_X / 2 - 277, y0 = NPIXEL_Y / 2 - 197;
    auto cell = [&](int d, int row, const char* v) {
        return Cell(x0 + 20 + 86 * d + 20, y0 + 70 + 16 * row + 8, v);
    };
    // "aussen", the second entry of a direction's line list (rows of 13 pixels).
    auto outside = [&](int d) {
        const std::string at = std::to_string(x0 + 20 + 86 * d + 20) + " " +
                               std::to_string(y0 + 230 + 13 + 6) + "\n";
        return "press " + at + "release " + at;
    };
    Script("sheet Generierung orthogonaler Raster\n" + cell(0, 0, "3") + cell(0, 1, "3") +
           cell(1, 0, "2") + cell(2, 0, "4") + outside(0) + outside(1) + "click \"OK\"\n");
    Generate_Orthogonal_Grid();
    EXPECT_EQ(Count_Points(), 6) << Log();
    EXPECT_EQ(Count_Lines(), 2 * 2 + 1 * 3);
    for (const Model_Point* p = First_Point(); p; p = p->next)
        EXPECT_EQ(p->Z, 0);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "orthogonales Raster generieren");
    const Grid_Settings& kept = Kept_Grid_Settings();
    ASSERT_EQ(kept.counts[0], 2);
    EXPECT_EQ(kept.spacings[0][1], 3);
    EXPECT_EQ(kept.counts[2], 0);
    EXPECT_EQ(kept.modes[2], 0);
    Script("sheet Generierung orthogonaler Raster\nclick \"Abbrechen\"\n");
    Generate_Orthogonal_Grid();
    EXPECT_EQ(Count_Points(), 6);
    EXPECT_EQ(Undo_State().stored, 1);
    // In plane editing nothing opens.
    Set_View_Mode(2);
    Script("sheet Generierung orthogonaler Raster\nclick \"OK\"\n");
    Generate_Orthogonal_Grid();
    Set_View_Mode(0);
    EXPECT_EQ(Count_Points(), 6);
}

// In the plane-frame class Y and the turn are out of use: a Y spacing typed goes nowhere, the
// grid lies in Y = 0 whatever the kept settings hold.
TEST_F(Grid, ThePlaneFrameClassHasNoY) {
    Application(220);
    const int x0 = NPIXEL_X / 2 - 277, y0 = NPIXEL_Y / 2 - 197;
    Script("sheet Generierung orthogonaler Raster\n" + Cell(x0 + 40, y0 + 78, "2") +
           Cell(x0 + 126, y0 + 78, "5") + "click \"OK\"\n");
    Generate_Orthogonal_Grid();
    const Grid_Settings& kept = Kept_Grid_Settings();
    EXPECT_EQ(kept.modes[1], 0);
    // The grey Y table keeps its rows (typed or kept), the generator takes none of them.
    EXPECT_EQ(Count_Points(), (kept.counts[0] + 1) * (kept.counts[2] + 1)) << Log();
    EXPECT_GT(Count_Points(), 1);
    for (const Model_Point* p = First_Point(); p; p = p->next)
        EXPECT_EQ(p->Y, 0);
}

// The plate class greys the Z column: in the frames the display showed, the first cell of the
// Z table is not white while that of the X table is.
TEST_F(Grid, ThePlateClassGreysZ) {
    Application(104);
    const std::string png = dir + "/png";
    Capture_Frames(png, [&] {
        Script("sheet Generierung orthogonaler Raster\nsleep 100\nclick \"Abbrechen\"\n");
        Generate_Orthogonal_Grid();
    });
    const int x0 = NPIXEL_X / 2 - 277, y0 = NPIXEL_Y / 2 - 197;
    int shown = 0;
    for (const auto& f : std::filesystem::directory_iterator(png)) {
        Snapshot shot(f.path().string(), Snapshot::ReadPng{});
        ASSERT_TRUE(shot.Ok());
        if (shot.At(x0 + 40, y0 + 78) != 0xFFFFFF) continue; // no sheet in this frame
        ++shown;
        EXPECT_NE(shot.At(x0 + 20 + 172 + 30, y0 + 78), 0xFFFFFFu) << f.path();
        EXPECT_EQ(shot.At(x0 + 20 + 86 + 30, y0 + 78), 0xFFFFFFu) << f.path(); // Y stays
    }
    EXPECT_GT(shown, 0);
}

// A refused OK keeps the sheet open with its values; cancel after it keeps the settings of
// before.
TEST_F(Grid, CancelAfterARefusalKeepsTheSettings) {
    const int x0 = NPIXEL_X / 2 - 277, y0 = NPIXEL_Y / 2 - 197;
    const std::vector<double> before(Kept_Grid_Settings().spacings[0],
                                     Kept_Grid_Settings().spacings[0] +
                                         Kept_Grid_Settings().counts[0]);
    const int rows = Kept_Grid_Settings().counts[0];
    Script("sheet Generierung orthogonaler Raster\n" +
           Cell(x0 + 40, y0 + 70 + 16 * rows + 8, "0") + "click \"OK\"\nclick \"Abbrechen\"\n");
    Generate_Orthogonal_Grid();
    EXPECT_NE(Log().find("Ebenen mu\xC3\x9F gr\xC3\xB6\xC3\x9F" "er 0 sein!"), std::string::npos) << Log();
    EXPECT_EQ(Count_Points(), 0);
    EXPECT_EQ(Undo_State().stored, 0);
    const Grid_Settings& kept = Kept_Grid_Settings();
    EXPECT_EQ(std::vector<double>(kept.spacings[0], kept.spacings[0] + kept.counts[0]), before);
}

// The sheet's picture from the program folder: the plane frame's grid in X and Z as a bitmap,
// the other classes' grid in space as a vector picture.
TEST_F(Grid, TheSheetShowsTheGridPictureOfItsClass) {
    setenv("VEMO_PROGRAMPATH", SUITE_SOURCE_DIR "/kwint/data", 1);
    plat::Reset_Current_Object();
    const std::string pictures = SUITE_SOURCE_DIR "/kwint/data/pictures/";
    const Picture_File bitmap = Read_Bmp(pictures + "UV3DGEN1.bmp");
    ASSERT_EQ(bitmap.w, 246);
    const Picture_File vector = Rendered_Rpc(pictures + "UV3DGEN1.RPC", 246, 306);
    ASSERT_EQ(vector.w, 246);
    const std::string script = "sheet Generierung orthogonaler Raster\nclick \"Abbrechen\"\n";
    Application(220);
    Script(script);
    EXPECT_TRUE(Shown_While(dir + "/frame", Generate_Orthogonal_Grid, bitmap, 0xFFFFFFu));
    Application(104);
    Script(script);
    EXPECT_TRUE(Shown_While(dir + "/plate", Generate_Orthogonal_Grid, vector,
                            plat::Gfx_Rgb(Nearest_RGB_Color(255, 255, 255))));
    Script(script);
    EXPECT_FALSE(Shown_While(dir + "/plate2", Generate_Orthogonal_Grid, bitmap, 0xFFFFFFu));
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
}

} // namespace
