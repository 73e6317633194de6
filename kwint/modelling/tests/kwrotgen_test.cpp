// The rotational structure: the default circle of one node, nodes on the axis made once, two
// planes without closing lines, irregular increments, a tilted axis against the plane angles
// by hand, every refusal with its text and nothing made, and the sheet by script.
#include "kwint/modelling/kwrotgen.h"

#include <cmath>
#include <string>
#include <vector>

#include "kwint/app/kwundo.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/geometry/tests/picture_probe.h"
#include "platform/tests/sheet_marks.h"

namespace {

const double Z_Axis[3] = {0, 0, 1}, X_Dir[3] = {1, 0, 0}, Origin[3] = {0, 0, 0};

class RotGen : public LineTest {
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
    static int Regular(const std::vector<Rot_Node>& nodes, const std::vector<Rot_Bar>& bars,
                       double planes, int circ = 1, int close = 1) {
        return Build_Rotational_Structure(X_Dir, Z_Axis, Origin, nodes.data(), int(nodes.size()),
                                          bars.data(), int(bars.size()), nullptr, 0, circ,
                                          close, 1, planes);
    }
    std::vector<Model_Point*> Points() {
        std::vector<Model_Point*> v;
        for (Model_Point* p = First_Point(); p; p = p->next)
            v.push_back(p);
        return v;
    }
    bool Logged(const char* text) const { return Log().find(text) != std::string::npos; }
};

// One node at rho 2: twelve points 30 degrees apart counter-clockwise about Z, the first at 30,
// the last on the X axis, and twelve ring lines including the closing one.
TEST_F(RotGen, TheDefaultsMakeACircle) {
    ASSERT_EQ(Regular({{1, 2, 0}}, {}, 12), 1);
    const std::vector<Model_Point*> p = Points();
    ASSERT_EQ(p.size(), 12u);
    for (size_t k = 0; k < 12; ++k) {
        const double a = double(k + 1) * M_PI / 6;
        EXPECT_NEAR(p[k]->X, 2 * std::cos(a), 1e-9) << k;
        EXPECT_NEAR(p[k]->Y, 2 * std::sin(a), 1e-9) << k;
        EXPECT_EQ(p[k]->Z, 0);
        EXPECT_EQ(p[k]->number, int(k) + 1);
    }
    EXPECT_NEAR(p[11]->Y, 0, 1e-9);
    EXPECT_EQ(Count_Lines(), 12);
    // The last line closes the ring: from the twelfth point to the first.
    EXPECT_EQ(Last_Line()->start, p[11]);
    EXPECT_EQ(Last_Line()->end, p[0]);
}

// A node on the axis is made once and shared by the bars of every plane; a bar between two
// axis nodes is one line per plane between the same points; only nodes off the axis get ring
// lines.
TEST_F(RotGen, NodesOnTheAxisAreMadeOnce) {
    ASSERT_EQ(Regular({{1, 0, 0}, {2, 1, 0}, {3, 0, 5}}, {{1, 1, 2}, {2, 1, 3}}, 4), 1);
    EXPECT_EQ(Count_Points(), 2 + 4);
    // 4 planes x 2 bars, then 3 ring lines and the closing one of node 2.
    EXPECT_EQ(Count_Lines(), 8 + 4);
    const Model_Point* apex = First_Point();
    int at_apex = 0, between_axis_nodes = 0;
    for (const Model_Line* l = First_Line(); l; l = l->next) {
        if (l->start == apex) ++at_apex;
        if (l->start == apex && l->end == apex->next->next) ++between_axis_nodes; // node 3
    }
    EXPECT_EQ(at_apex, 8);
    EXPECT_EQ(between_axis_nodes, 4);
}

// A node at a negative distance is made once, like a node on the axis: in the first plane, on
// the far side of the axis (rho -1 along that plane's direction (0, 1, 0), so at (0, -1, 2)), and
// the bar of every plane ends there; it gets no ring lines.
TEST_F(RotGen, ANodeAtANegativeDistanceIsMadeOnce) {
    ASSERT_EQ(Regular({{1, 2, 0}, {3, -1, 2}}, {{1, 1, 3}}, 4), 1) << Log();
    EXPECT_EQ(Count_Points(), 4 + 1);
    // 4 bars, 3 ring lines and the closing one of node 1.
    EXPECT_EQ(Count_Lines(), 4 + 4);
    const Model_Point* far_side = First_Point()->next;
    EXPECT_NEAR(far_side->X, 0, 1e-9);
    EXPECT_NEAR(far_side->Y, -1, 1e-9);
    EXPECT_NEAR(far_side->Z, 2, 1e-9);
    int bars_there = 0;
    for (const Model_Line* l = First_Line(); l; l = l->next)
        bars_there += l->end == far_side || l->start == far_side;
    EXPECT_EQ(bars_there, 4);
}

// Two planes with "Kreise schliessen": one ring line each, no closing lines; without ring lines
// none at all.
TEST_F(RotGen, TwoPlanesMakeNoClosingLines) {
    ASSERT_EQ(Regular({{1, 2, 0}, {2, 3, 1}}, {{1, 1, 2}}, 2), 1);
    EXPECT_EQ(Count_Points(), 4);
    EXPECT_EQ(Count_Lines(), 2 + 2);
    Delete_All_Lines();
    Delete_All_Points();
    ASSERT_EQ(Regular({{1, 2, 0}}, {}, 3, 0), 1);
    EXPECT_EQ(Count_Points(), 3);
    EXPECT_EQ(Count_Lines(), 0);
}

// Irregular increments: the first plane on the first-plane vector, each further one a table
// angle on; an empty table makes the profile once and no ring lines.
TEST_F(RotGen, IrregularIncrements) {
    const Rot_Node node = {1, 2, 0};
    const double angles[2] = {90, 45};
    ASSERT_EQ(Build_Rotational_Structure(X_Dir, Z_Axis, Origin, &node, 1, nullptr, 0, angles, 2,
                                         1, 1, 0, 12),
              1);
    const std::vector<Model_Point*> p = Points();
    ASSERT_EQ(p.size(), 3u);
    const double want[3][2] = {{2, 0}, {0, 2}, {-std::sqrt(2.0), std::sqrt(2.0)}};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(p[k]->X, want[k][0], 1e-9);
        EXPECT_NEAR(p[k]->Y, want[k][1], 1e-9);
    }
    EXPECT_EQ(Count_Lines(), 3); // two ring lines and the closing one
    Delete_All_Lines();
    Delete_All_Points();
    ASSERT_EQ(Build_Rotational_Structure(X_Dir, Z_Axis, Origin, &node, 1, nullptr, 0, nullptr,
                                         0, 1, 1, 0, 12),
              1);
    EXPECT_EQ(Count_Points(), 1);
    EXPECT_EQ(Count_Lines(), 0);
}

// A tilted axis through (1, 2, 3) with a first-plane vector not perpendicular to it: every
// point lies at rho from the axis, at zeta along it, and plane k at k increments from the
// perpendicular part of the first-plane vector, turning right-handed about the axis.
TEST_F(RotGen, ATiltedAxisByHand) {
    const double axis[3] = {1, 1, 2}, first[3] = {1, 0, 1}, A[3] = {1, 2, 3};
    const Rot_Node node = {4, 1.5, 0.7};
    ASSERT_EQ(Build_Rotational_Structure(first, axis, A, &node, 1, nullptr, 0, nullptr, 0, 1, 1,
                                         1, 6),
              1);
    const double L = std::sqrt(6.0);
    const double n[3] = {1 / L, 1 / L, 2 / L};
    // e = first minus its part along n, normalised (first . n = 3 / L).
    double e[3] = {1 - 3 / L * n[0], 0 - 3 / L * n[1], 1 - 3 / L * n[2]};
    const double le = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
    for (double& c : e)
        c /= le;
    const double f[3] = {n[1] * e[2] - n[2] * e[1], n[2] * e[0] - n[0] * e[2],
                         n[0] * e[1] - n[1] * e[0]}; // n x e
    const std::vector<Model_Point*> p = Points();
    ASSERT_EQ(p.size(), 6u);
    for (size_t k = 0; k < 6; ++k) {
        const double a = double(k + 1) * M_PI / 3;
        for (int i = 0; i < 3; ++i) {
            const double want = A[i] + 0.7 * n[i] + 1.5 * (std::cos(a) * e[i] + std::sin(a) * f[i]);
            const double got = i == 0 ? p[k]->X : i == 1 ? p[k]->Y : p[k]->Z;
            EXPECT_NEAR(got, want, 1e-9) << k << " " << i;
        }
    }
}

// Every refusal shows its text and makes nothing.
TEST_F(RotGen, RefusalsMakeNothing) {
    const Rot_Node node = {1, 2, 0};
    const double zero[3] = {0, 0, 0}, up[3] = {0, 0, 3};
    EXPECT_EQ(Build_Rotational_Structure(X_Dir, zero, Origin, &node, 1, nullptr, 0, nullptr, 0,
                                         1, 1, 1, 12),
              0);
    EXPECT_TRUE(Logged("Der Achs-Vektor darf | kein Nullvektor sein")) << Log();
    EXPECT_EQ(Build_Rotational_Structure(up, Z_Axis, Origin, &node, 1, nullptr, 0, nullptr, 0, 1,
                                         1, 1, 12),
              0);
    EXPECT_TRUE(Logged("-Vektor darf | kein Nullvektor und | auch nicht mit dem | Achsvektor "
                       "identisch | sein."));
    EXPECT_EQ(Regular({}, {}, 12), 0);
    EXPECT_TRUE(Logged("Es mu\xC3\x9F mindestens ein | Knoten definiert sein."));
    EXPECT_EQ(Regular({{1, 2, 0}, {2, 1, 1}}, {{5, 7, 2}}, 12), 0);
    EXPECT_TRUE(Logged("Der Anfangsknoten | des Stabes 5 | ist nicht in der | Knotentabelle "
                       "aufgef\xC3\xBChrt"));
    EXPECT_EQ(Regular({{1, 2, 0}, {2, 1, 1}}, {{6, 1, 9}}, 12), 0);
    EXPECT_TRUE(Logged("Der Endknoten | des Stabes 6"));
    EXPECT_EQ(Regular({{1, 2, 0}}, {}, 0), 0);
    EXPECT_TRUE(Logged("Die Anzahl der zu | generierenden Ebenen | darf nicht kleiner 1 sein"));
    EXPECT_EQ(Count_Points(), 0);
    EXPECT_EQ(Count_Lines(), 0);
}

// The sheet by script: one node (rho 2) typed into the node table, OK with the defaults
// generates the circle and closes; one undo step. Cancel takes none.
// The four switches of "Rotationswinkel" show their ticks only while on, by their pixels, each
// clicked in turn: the arcs (off) and "Kreise schließen" (on), "regelmäßige Inkremente" (on)
// and last the lines along the circumference (on), whose two switches under it then stand
// inactive as they were left.
TEST_F(RotGen, TheSwitchesShowTheirTicksOnlyWhileOn) {
    Sheet_Marks marks;
    const std::string look = "sleep 100\nwait \"Marken\"\n";
    std::string script = "sheet Generierung rotationssymmetrischer Strukturen\nclick \"Rotationswinkel\"\n" + look;
    for (int k : {3, 4, 1, 2}) script += "click \"Marke " + std::to_string(k) + "\"\n" + look;
    // The sheet opens where it was left: back on its first page for the next opening.
    Script(script + "click \"Ebenendefinition\"\nclick \"Abbrechen\"\n");
    Generate_Rotational_Structure();
    EXPECT_EQ(Marks_Not_Matching(marks.Seen()), std::vector<std::string>{});
    EXPECT_EQ(Mark_States(marks.Seen()),
              (std::vector<std::string>{"XX.X", "XXXX", "XXX.", ".XX.", "..o-"}));
}

TEST_F(RotGen, TheSheetByScript) {
    const int x0 = NPIXEL_X / 2 - 269, y0 = NPIXEL_Y / 2 - 223;
    auto cell = [&](int column_x, const char* v) {
        const std::string at =
            std::to_string(x0 + 20 + column_x) + " " + std::to_string(y0 + 92 + 8) + "\n";
        std::string s = "press " + at + "release " + at + "sleep 250\n";
        for (int k = 0; k < 10; ++k)
            s += "key 8\n";
        for (const char* c = v; *c; ++c)
            s += std::string("key '") + *c + "'\n";
        return s + "key 13\n";
    };
    Script("sheet Generierung rotationssymmetrischer Strukturen\n" + cell(20, "1") +
           cell(60, "2") + "click \"OK\"\n");
    Generate_Rotational_Structure();
    EXPECT_EQ(Count_Points(), 12) << Log();
    EXPECT_EQ(Count_Lines(), 12);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "rotationssym. Struktur generieren");
    Script("sheet Generierung rotationssymmetrischer Strukturen\nclick \"Abbrechen\"\n");
    Generate_Rotational_Structure();
    EXPECT_EQ(Count_Points(), 12);
    EXPECT_EQ(Undo_State().stored, 1);
    // In the wall class the axis is Y whenever the sheet opens: the circle lies in Y = 0.
    Delete_All_Lines();
    Delete_All_Points();
    Application(103);
    Script("sheet Generierung rotationssymmetrischer Strukturen\n" + cell(20, "1") +
           cell(60, "2") + "click \"OK\"\n");
    Generate_Rotational_Structure();
    ASSERT_EQ(Count_Points(), 12) << Log();
    for (const Model_Point* p = First_Point(); p; p = p->next) {
        EXPECT_NEAR(p->Y, 0, 1e-12);
        EXPECT_NEAR(p->X * p->X + p->Z * p->Z, 4, 1e-9);
    }
}

// Each register shows its own sketch from the program folder.
TEST_F(RotGen, EachRegisterShowsItsPicture) {
    setenv("VEMO_PROGRAMPATH", SUITE_SOURCE_DIR "/kwint/data", 1);
    plat::Reset_Current_Object();
    const std::string pictures = SUITE_SOURCE_DIR "/kwint/data/pictures/";
    const uint32_t white = plat::Gfx_Rgb(Nearest_RGB_Color(255, 255, 255));
    const char* const files[3] = {"Uv3dgen2.RPC", "Uv3dgen3.RPC", "Uv3dgen4.RPC"};
    const char* const regs[3] = {"Ebenendefinition", "Montage der Rotationsachse",
                                 "Rotationswinkel"};
    std::vector<Picture_File> p;
    for (const char* f : files) {
        p.push_back(Rendered_Rpc(pictures + f, 220, 300));
        ASSERT_EQ(p.back().w, 220) << f;
    }
    for (int r = 0; r < 3; ++r) {
        Script(std::string("sheet Generierung rotationssymmetrischer Strukturen\nclick \"") +
               regs[r] + "\"\nclick \"Abbrechen\"\n");
        const std::string png = dir + "/reg" + std::to_string(r);
        EXPECT_TRUE(Shown_While(png, Generate_Rotational_Structure, p[size_t(r)], white)) << files[r];
    }
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
}

} // namespace
