// Planes: the local axes against their defining properties for random normals, the hand cases
// of a horizontal plane and a wall, the origin shift, the plane look-up's tolerances, the
// default plane of every class, and a plane-editing visit of an empty plane.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <utility>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwplaneedit.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "vemogrft/treeview.h"

namespace {

// What plane editing shows while it runs.
struct Seen {
    std::string header;
    int view_mode = -1;
    const Model_Plane* active = nullptr;
} seen;
void Look_At_Plane_Editing() {
    seen.header = Plane_Store().name;
    seen.view_mode = View_Mode();
    seen.active = Active_Plane();
}

class Planes : public GeoTest {};

double Det(const Plane_Axes& a) {
    const auto& M = a.M;
    return M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) -
           M[0][1] * (M[1][0] * M[2][2] - M[1][2] * M[2][0]) +
           M[0][2] * (M[1][0] * M[2][1] - M[1][1] * M[2][0]);
}

Model_Plane* Plane(double a, double b, double c, double d, int sign) {
    Model_Plane* p = New_Plane();
    p->a = a, p->b = b, p->c = c, p->d = d, p->sign = sign;
    return p;
}

TEST_F(Planes, AxesOfRandomNormalsAreARightHandedSystemWithHorizontalXAndUpwardY) {
    std::mt19937 gen(137);
    std::normal_distribution<double> g;
    for (int k = 0; k < 200; ++k) {
        double n[3] = {g(gen), g(gen), g(gen)};
        const double L = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        for (double& v : n)
            v /= L;
        if (std::fabs(n[2]) > 0.999999) continue;
        const int s = k % 2 ? 1 : -1;
        Model_Plane* p = Plane(n[0], n[1], n[2], 1.5, s);
        Plane_Axes ax;
        Calc_Plane_Axes(p, &ax);
        SCOPED_TRACE(k);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                double dot = 0;
                for (int r = 0; r < 3; ++r)
                    dot += ax.M[r][i] * ax.M[r][j];
                EXPECT_NEAR(dot, i == j ? 1.0 : 0.0, 1e-12);
            }
        EXPECT_NEAR(Det(ax), 1.0, 1e-12);
        EXPECT_NEAR(ax.M[2][0], 0.0, 1e-15); // x horizontal
        EXPECT_GE(ax.M[2][1], -1e-15);       // y upward in Z
        for (int r = 0; r < 3; ++r) {
            EXPECT_NEAR(ax.M[r][2], -s * n[r], 1e-12); // z = -s n
            EXPECT_NEAR(ax.O[r], 1.5 * n[r], 1e-12);   // O = d n
        }
        Delete_Plane(p);
    }
}

TEST_F(Planes, AHorizontalPlaneBelowHasIdentityAxesAndItsSignBecomesPlus) {
    Model_Plane* p = Plane(0, 0, -1, 3, -1);
    Plane_Axes ax;
    Calc_Plane_Axes(p, &ax);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(ax.M[i][j], i == j ? 1.0 : 0.0);
    EXPECT_EQ(ax.O[0], 0.0);
    EXPECT_EQ(ax.O[1], 0.0);
    EXPECT_EQ(ax.O[2], -3.0);
    p->sign = 0;
    Activate_Plane(p, 0);
    EXPECT_EQ(p->sign, 1);
}

TEST_F(Planes, AWallPlaneTakesItsAxesFromItsSign) {
    const struct {
        int sign;
        double x[3], y[3], z[3];
    } cases[] = {{1, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}}, {-1, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}};
    for (const auto& c : cases) {
        Model_Plane* p = Plane(0, 1, 0, 0, c.sign);
        Plane_Axes ax;
        Calc_Plane_Axes(p, &ax);
        for (int r = 0; r < 3; ++r) {
            EXPECT_NEAR(ax.M[r][0], c.x[r], 1e-15) << c.sign;
            EXPECT_NEAR(ax.M[r][1], c.y[r], 1e-15) << c.sign;
            EXPECT_NEAR(ax.M[r][2], c.z[r], 1e-15) << c.sign;
        }
        Delete_Plane(p);
    }
}

TEST_F(Planes, AnOriginShiftIsAddedBeforeTheAxesAndTakenOffOnTheWayBack) {
    // The wall y = 2 with s = +1: base origin (0, 2, 0), x = X, y = Z.
    Model_Plane* p = Plane(0, 1, 0, 2, 1);
    p->origin_x = 2, p->origin_y = 3;
    Activate_Plane(p, 0);
    double X, Y, Z;
    Plane_To_Global_Coords(1.5, -0.5, 0, &X, &Y, &Z);
    EXPECT_NEAR(X, 3.5, 1e-12); // 1.5 + 2 along X
    EXPECT_NEAR(Y, 2.0, 1e-12);
    EXPECT_NEAR(Z, 2.5, 1e-12); // -0.5 + 3 along Z
    double x, y, z;
    Global_To_Plane_Coords(X, Y, Z, &x, &y, &z);
    EXPECT_NEAR(x, 1.5, 1e-12);
    EXPECT_NEAR(y, -0.5, 1e-12);
    EXPECT_NEAR(z, 0.0, 1e-12);
}

TEST_F(Planes, FindPlaneTakesTheDistanceWithinTheSnapAndTheNormalWithinHalfAPerMille) {
    Model_Plane* p = Plane(0, 0, 1, 2, 1);
    p->snap = 0.01;
    const struct {
        double a, b, c, d;
        bool found;
    } cases[] = {{0, 0, 1, 2.009, true},  {0, 0, 1, 1.991, true},   {0, 0, 1, 2.011, false},
                 {0.0004, 0, 1, 2, true}, {0.0006, 0, 1, 2, false}, {0, -0.0006, 1, 2, false},
                 {0, 0, 0.9994, 2, false}};
    for (const auto& c : cases)
        EXPECT_EQ(Find_Plane(c.a, c.b, c.c, c.d) == p, c.found) << c.a << " " << c.b << " " << c.d;
}

TEST_F(Planes, EveryClassButTheFoldedPlateGetsItsDefaultPlane) {
    const struct {
        int application;
        const char* name;
        double a, b, c;
    } cases[] = {{104, "Plattenebene         ", 0, 0, 1},
                 {103, "Scheibenebene        ", 0, 1, 0},
                 {220, "Rahmenebene          ", 0, 1, 0},
                 {121, "Schalenebene         ", 0, 1, 0}};
    for (const auto& c : cases) {
        Application(c.application);
        Delete_All_Planes();
        Create_Default_Plane();
        ASSERT_EQ(Count_Planes(), 1) << c.name;
        const Model_Plane* p = Get_Plane_By_Index(0);
        EXPECT_STREQ(p->name, c.name);
        EXPECT_EQ(p->a, c.a);
        EXPECT_EQ(p->b, c.b);
        EXPECT_EQ(p->c, c.c);
        EXPECT_EQ(p->d, 0.0);
        EXPECT_EQ(p->sign, 0);
        Create_Default_Plane(); // only into an empty list
        EXPECT_EQ(Count_Planes(), 1);
    }
    Application(105);
    Delete_All_Planes();
    Create_Default_Plane();
    EXPECT_EQ(Count_Planes(), 0);
}

TEST_F(Planes, NewPlanesAreNumberedByTheirCountAndTakeTheGlobalSnapDistance) {
    Globals().new_plane_snap = 0.8;
    Model_Plane* a = New_Plane();
    Model_Plane* b = New_Plane();
    EXPECT_STREQ(a->name, "Ebene 1              ");
    EXPECT_STREQ(b->name, "Ebene 2              ");
    EXPECT_DOUBLE_EQ(a->snap, 0.008);
    EXPECT_EQ(Get_Plane_Index(b), 1);
    EXPECT_EQ(Get_Plane_By_Index(-1), nullptr);
    EXPECT_EQ(Get_Plane_By_Index(2), nullptr);
    EXPECT_STREQ(Get_Plane_Name(nullptr), "<unbekannt?>");
    EXPECT_EQ(a->hatch.spacing_x, 0.25);
    Globals().size_preset = 2;
    EXPECT_EQ(New_Plane()->hatch.spacing_y, 0.05);
    Delete_Plane(a);
    EXPECT_EQ(Count_Planes(), 2);
    EXPECT_EQ(Get_Plane_Index(b), 0);
}

// A plane without points: the range is the box -10 .. 10 grown by 0.05 (sqrt(800) + 0.1) on
// every side, the header names the plane, and camera and view mode are as before afterwards.
TEST_F(Planes, AVisitOfAnEmptyPlaneStoresTheGrownBoxAndRestoresTheView) {
    Model_Plane* p = Plane(0, 1, 0, 0, 0);
    std::snprintf(p->name, sizeof p->name, "%-21s", "Wand A");
    Camera_State& cam = Camera();
    cam.E[0] = -20, cam.E[1] = 40, cam.E[2] = -10;
    cam.T[0] = cam.T[1] = cam.T[2] = 0;
    Script("");
    seen = Seen();
    Plane_Store().deferred = Look_At_Plane_Editing;
    Switch_To_Plane(p);
    EXPECT_EQ(seen.header.rfind("Wand A", 0), 0u) << seen.header; // the header strip names it
    EXPECT_EQ(seen.view_mode, 2);
    EXPECT_EQ(seen.active, p);
    const double g = 10.0 + 0.05 * (std::sqrt(800.0) + 0.1);
    EXPECT_NEAR(p->xmin, -g, 1e-12);
    EXPECT_NEAR(p->xmax, g, 1e-12);
    EXPECT_NEAR(p->ymin, -g, 1e-12);
    EXPECT_NEAR(p->ymax, g, 1e-12);
    EXPECT_NEAR(g, 11.419, 0.0005);
    EXPECT_EQ(View_Mode(), 0);
    EXPECT_EQ(Active_Plane(), nullptr);
    EXPECT_EQ(Remembered_Plane(), nullptr);
    EXPECT_DOUBLE_EQ(cam.E[0], -20);
    EXPECT_DOUBLE_EQ(cam.E[1], 40);
    EXPECT_DOUBLE_EQ(cam.E[2], -10);
    // The eye lay on the normal's side: the sign was chosen +1.
    EXPECT_EQ(p->sign, 1);
    // A stored range is kept where it holds the box.
    p->xmin = -20, p->xmax = 30, p->ymin = -15, p->ymax = 11;
    Switch_To_Plane(p);
    EXPECT_EQ(p->xmin, -20);
    EXPECT_EQ(p->xmax, 30);
    EXPECT_EQ(p->ymin, -15);
    EXPECT_NEAR(p->ymax, g, 1e-12);
}

// A plane never visited gets, for the position plans of the print list, the range a visit gives
// it: its points 0 .. 5 by 0 .. 3 grown by 0.05 (sqrt(34) + 0.1) = 0.296548 on every side, a
// point off the plane not counted; a range of its own stays as it is.
TEST_F(Planes, AnUnvisitedPlaneGetsTheRangeOfItsPointsAndAStoredOneStays) {
    Model_Plane* p = Plane(0, 1, 0, 0, 1);
    for (auto [x, z] : {std::pair{0.0, 0.0}, {5.0, 0.0}, {5.0, 3.0}, {0.0, 3.0}})
        Create_Point(x, 0, z);
    Create_Point(9, 2, 7);
    Mark_Points_In_Plane(p->a, p->b, p->c, p->d, p->snap);
    Activate_Plane(p, 0);
    Set_View_Mode(2);
    Derive_Unset_Plane_Range(p);
    const double g = 0.05 * (std::sqrt(34.0) + 0.1);
    EXPECT_NEAR(g, 0.296548, 5e-7);
    EXPECT_NEAR(p->xmax - p->xmin, 5 + 2 * g, 1e-9);
    EXPECT_NEAR(p->ymax - p->ymin, 3 + 2 * g, 1e-9);
    EXPECT_NEAR(std::min(std::fabs(p->xmin), std::fabs(p->xmax)), g, 1e-9);
    EXPECT_NEAR(std::min(std::fabs(p->ymin), std::fabs(p->ymax)), g, 1e-9);
    p->xmin = -1, p->xmax = 2, p->ymin = -3, p->ymax = 4;
    Derive_Unset_Plane_Range(p);
    EXPECT_EQ(p->xmin, -1);
    EXPECT_EQ(p->xmax, 2);
    EXPECT_EQ(p->ymin, -3);
    EXPECT_EQ(p->ymax, 4);
    Set_View_Mode(0);
}

// A visit left for a resize or a tool-bar switch leaves the plane remembered, so that the
// rebuilt main sheet enters it again; one left plainly leaves none.
TEST_F(Planes, AVisitLeftForARebuildRemembersThePlane) {
    Model_Plane* p = Plane(0, 1, 0, 0, 0);
    for (int k = 0; k < 3; ++k) {
        Script("");
        if (k == 1) Frame_Size_Changed(NPIXEL_X, NPIXEL_Y);
        if (k == 2) Set_Menu_Rebuild_Request(1);
        Switch_To_Plane(p);
        EXPECT_EQ(Remembered_Plane(), k ? p : nullptr) << k;
        Clear_Resize_Request();
        Set_Menu_Rebuild_Request(0);
    }
    Set_Remembered_Plane(nullptr);
}

// One tree item per plane under the folder "Ebenen", labelled with the name's first 16
// characters; a rebuilt tree gets them anew and a deleted plane takes its item along.
TEST_F(Planes, EveryPlaneHasItsItemInTheModelTree) {
    Model_Plane* a = Plane(0, 0, 1, 0, 1);
    std::snprintf(a->name, sizeof a->name, "%-21s", "Erdgeschossdecke Nord");
    Plane(0, 1, 0, 0, 1);
    Build_Model_Tree();
    TreeViewItem* folder = Model_Tree_Folder(Tree_Planes);
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(noOfTreeViewElementChildren(folder), 2);
    ASSERT_NE(a->tree_item, nullptr);
    EXPECT_STREQ(getTreeViewItemData(a->tree_item)->text, "Erdgeschossdecke");
    Build_Model_Tree(); // the tree made anew
    folder = Model_Tree_Folder(Tree_Planes);
    EXPECT_EQ(noOfTreeViewElementChildren(folder), 2);
    Delete_Plane(a);
    EXPECT_EQ(noOfTreeViewElementChildren(folder), 1);
    Rebuild_Plane_Tree_Items();
    EXPECT_EQ(noOfTreeViewElementChildren(folder), 1);
    New_Plane();
    Rebuild_Plane_Tree_Items();
    EXPECT_EQ(noOfTreeViewElementChildren(folder), 2);
}

} // namespace
