// The point kernels of the modelling tools: the kernels against closed forms, the marks by lock
// and layer, the duplicates and the extents of the marked points.
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "kwint/app/kwkks.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwpointkern.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwpsupport.h"

namespace {

class PointKernels : public GeoTest {
  protected:
    void SetUp() override {
        GeoTest::SetUp();
        if (Point_Pick_Kind() == 0) Init_Points(); // the point kind for the selection
    }
    void TearDown() override {
        Deactivate_Construction_CS();
        GeoTest::TearDown();
    }
    static Model_Point* Point(double x, double y, double z) {
        Model_Point* p = New_Point();
        p->X = p->vx = x, p->Y = p->vy = y, p->Z = p->vz = z;
        p->number = Get_Max_Point_Ext_Number() + 1;
        p->modelling = 1;
        return p;
    }
};

constexpr double Pi = 3.141592653589;

// One kernel applied to the marked points: start and expected coordinates (view coordinates
// for the plane kernels, which also carry them to X, Y, Z; X, Y, Z for the 3D ones).
struct Kernel_Case {
    const char* name;
    void (*apply)();
    bool in_plane;
    std::vector<std::array<double, 3>> from, to;
};

TEST_F(PointKernels, EachKernelMovesTheMarkedPointsAsItsClosedFormSays) {
    static const double identity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // The frame with its third axis along global X: a turn about X through (0, 0, 1).
    static const double about_x[3][3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    const std::vector<Kernel_Case> cases = {
        {"in-plane rotation by pi/2", [] { Rotate_Marked_Points_In_Plane(0, 0, Pi / 2); }, true,
         {{1, 0, 0}, {0, 2, 0}}, {{0, -1, 0}, {2, 0, 0}}},
        {"in-plane rotation about (1, 1) by pi", [] { Rotate_Marked_Points_In_Plane(1, 1, Pi); },
         true, {{3, 1, 0}}, {{-1, 1, 0}}},
        {"3D rotation, identity frame, 90 degrees",
         [] { Rotate_Marked_Points_3D(0, 0, 0, 0, 1, identity); }, false, {{1, 0, 5}},
         {{0, 1, 5}}},
        {"3D rotation about the X axis through (0, 0, 1)",
         [] { Rotate_Marked_Points_3D(0, 0, 1, 0, 1, about_x); }, false, {{7, 1, 1}},
         {{7, 0, 2}}},
        {"in-plane scaling (-1, 1) mirrors about x = 2",
         [] { Scale_Marked_Points_In_Plane(2, 0, -1, 1); }, true, {{3, 1, 0}, {5, 4, 0}},
         {{1, 1, 0}, {-1, 4, 0}}},
        {"in-plane scaling (2, 0.5) about (1, 1)",
         [] { Scale_Marked_Points_In_Plane(1, 1, 2, 0.5); }, true, {{2, 3, 0}}, {{3, 2, 0}}},
        {"in-plane move", [] { Move_Marked_Points_In_Plane(0.5, -2); }, true, {{1, 1, 0}},
         {{1.5, -1, 0}}},
        {"3D move", [] { Move_Marked_Points_3D(1, 2, 3); }, false, {{1, 1, 1}}, {{2, 3, 4}}},
        {"3D scaling about (1, 1, 1)", [] { Scale_Marked_Points_3D(1, 1, 1, 2, 3, -1); }, false,
         {{2, 2, 2}}, {{3, 4, 0}}},
        {"alignment mode 1", [] { Align_Marked_Points(1, 4, 9); }, true, {{1, 2, 0}},
         {{4, 2, 0}}},
        {"alignment mode 2", [] { Align_Marked_Points(2, 4, 9); }, true, {{1, 2, 0}},
         {{1, 9, 0}}},
        {"alignment modes 3 and 4 without the construction system", [] {
             Align_Marked_Points(3, 0, 0);
             Align_Marked_Points(4, 0, 0);
         }, true, {{1, 2, 0}}, {{1, 2, 0}}},
    };
    for (const Kernel_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Delete_All_Points();
        std::vector<Model_Point*> pts;
        for (const auto& f : c.from)
            pts.push_back(Point(f[0], f[1], f[2]));
        // An unmarked point stays where it is.
        Model_Point* still = Point(1, 2, 3);
        still->modelling = 0;
        c.apply();
        for (size_t i = 0; i < pts.size(); ++i) {
            const double* v = c.to[i].data();
            if (c.in_plane) {
                EXPECT_NEAR(pts[i]->vx, v[0], 1e-9);
                EXPECT_NEAR(pts[i]->vy, v[1], 1e-9);
            }
            // No plane is active: the plane coordinates are the global ones.
            EXPECT_NEAR(pts[i]->X, v[0], 1e-9);
            EXPECT_NEAR(pts[i]->Y, v[1], 1e-9);
            EXPECT_NEAR(pts[i]->Z, v[2], 1e-9);
        }
        EXPECT_EQ(still->X, 1.0);
        EXPECT_EQ(still->Y, 2.0);
        EXPECT_EQ(still->Z, 3.0);
    }
}

TEST_F(PointKernels, ThePlaneKernelsSetThePixelOfTheNewPlace) {
    View_Window& v = View_Win();
    v.Z = 1, v.S = 100, v.cx = 0, v.cy = 0, v.ox = 50, v.oy = 60;
    Model_Point* p = Point(1, 0, 0);
    Move_Marked_Points_In_Plane(1, 1);
    int x, y;
    World_To_Pixel(2, 1, &x, &y);
    EXPECT_EQ(p->px, x);
    EXPECT_EQ(p->py, y);
}

TEST_F(PointKernels, AlignmentInTheConstructionSystemZeroesOneOfItsCoordinates) {
    Construction_CS& k = Kks();
    k.active = 1;
    k.x0 = 1, k.y0 = 1, k.cos_phi = 0, k.sin_phi = 1; // x axis along plane y
    Model_Point* p = Point(3, 4, 0);                   // (3, -2) in the construction system
    Align_Marked_Points(3, 0, 0);                      // onto its y axis: plane y = 1
    EXPECT_NEAR(p->vx, 3, 1e-12);
    EXPECT_NEAR(p->vy, 1, 1e-12);
    p->vx = 3, p->vy = 4;
    Align_Marked_Points(4, 0, 0); // onto its x axis: plane x = 1
    EXPECT_NEAR(p->vx, 1, 1e-12);
    EXPECT_NEAR(p->vy, 4, 1e-12);
}

TEST_F(PointKernels, LockedPointsAndPointsOfAnotherLayerAreNeverMarked) {
    struct Case {
        int application;
        int current_layer;
        int point_layer;
        int lock;
        int marked;
    };
    const Case cases[] = {
        {104, 0, 0, 0, 1},  // plate, system layer current
        {104, 0, 0, 2, 0},  // locked
        {104, 7, 0, 0, 0},  // a system point while a load case is current
        {104, 7, 7, 0, 1},  // a point of the current load case
        {105, 7, 0, 0, 0},  // folded plate alike
        {103, 7, 0, 0, 0},  // wall alike
        {220, 7, 0, 0, 1},  // plane frame: every layer
        {121, 7, 0, 0, 1},  // rotational shell
        {220, 0, 0, 1, 0},  // locked in the frame classes too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.application * 100 + c.current_layer * 10 + c.lock);
        Application(c.application);
        Chooser().load_image_key = c.current_layer;
        Delete_All_Points();
        Model_Point* p = Point(0, 0, 0);
        p->modelling = 0;
        p->layer = c.point_layer;
        p->lock_count = c.lock;
        Mark_Point_For_Modelling(p);
        EXPECT_EQ(Get_Point_Modelling_Mark(p), c.marked);
        // The selection's marking agrees and counts only the marked point.
        Select_Object(Point_Pick_Kind(), p);
        Model_Point* other = Point(1, 1, 1); // marked but not selected: loses its mark
        EXPECT_EQ(Mark_Selected_Points_For_Modelling(), c.marked);
        EXPECT_EQ(p->modelling, c.marked);
        EXPECT_EQ(other->modelling, 0);
    }
    EXPECT_EQ(Get_Point_Modelling_Mark(nullptr), 0);
    Clear_Point_Modelling_Marks();
    for (Model_Point* p = First_Point(); p; p = p->next)
        EXPECT_EQ(p->modelling, 0);
}

TEST_F(PointKernels, DuplicatesTakeTheNextNumbersAndDefaultRecords) {
    Model_Point* a = Point(1, 2, 3);
    Model_Point* b = Point(4, 5, 6);
    Model_Point* c = Point(7, 8, 9);
    c->number = 10;
    std::memcpy(a->name, "Stuetze A           ", 20);
    a->support->disp_t = -1.0; // a rigid support that the duplicate must not take over
    a->generation->fix_point = 1;
    Select_Object(Point_Pick_Kind(), a);
    Select_Object(Point_Pick_Kind(), b);
    c->duplicate = a; // a stale link goes
    Duplicate_Selected_Points();
    ASSERT_EQ(Count_Points(), 5);
    Model_Point* da = Get_Point_Duplicate(a);
    Model_Point* db = Get_Point_Duplicate(b);
    ASSERT_TRUE(da && db);
    EXPECT_EQ(Get_Point_Duplicate(c), nullptr);
    EXPECT_EQ(da->number, 11);
    EXPECT_EQ(db->number, 12);
    EXPECT_EQ(std::string(da->name, 20), std::string(a->name, 20));
    EXPECT_EQ(da->X, 1.0);
    EXPECT_EQ(db->Z, 6.0);
    Point_Support defaults;
    Point_Generation* fresh = New_Point_Generation();
    EXPECT_EQ(da->support->disp_t, defaults.disp_t);
    EXPECT_NE(da->support, a->support);
    EXPECT_EQ(da->generation->fix_point, fresh->fix_point);
    EXPECT_EQ(da->generation->r_inner, fresh->r_inner);
    Free_Point_Generation(fresh);
    EXPECT_EQ(a->selection, nullptr);
    EXPECT_EQ(b->selection, nullptr);
    EXPECT_EQ(da->selection, nullptr);
    EXPECT_EQ(Count_Selected_Points(), 0);
    EXPECT_EQ(a->modelling, 0);
    EXPECT_EQ(b->modelling, 0);
    EXPECT_EQ(da->modelling, 1);
    EXPECT_EQ(db->modelling, 1);
    EXPECT_EQ(da->in_plane, 1);
    EXPECT_EQ(da->in_view, 1);
}

TEST_F(PointKernels, ADuplicateGoesToTheCurrentLayerExceptInTheFrameClasses) {
    for (int app : {104, 220}) {
        Application(app);
        Chooser().load_image_key = 5;
        Model_Point* p = Point(0, 0, 0);
        p->layer = 5;
        Model_Point* d = Duplicate_Point_For_Modelling(p);
        EXPECT_EQ(d->layer, app == 220 ? 0 : 5);
    }
}

TEST_F(PointKernels, TheExtentsOfTheMarkedPointsLeaveTheOutputsWithoutMarks) {
    double a = -7, b = -7, c = -7, d = -7;
    int px = -7, py = -7;
    Get_Marked_Points_Extent(&a, &b, &c, &d);
    Get_Marked_Points_Pixel_Centre(&px, &py);
    EXPECT_EQ(a, -7.0);
    EXPECT_EQ(d, -7.0);
    EXPECT_EQ(px, -7);
    Model_Point* p = Point(1, 5, 0);
    Model_Point* q = Point(-2, 3, 0);
    Point(9, 9, 0)->modelling = 0;
    p->px = 10, p->py = 20, q->px = 15, q->py = 25;
    Get_Marked_Points_Extent(&a, &b, &c, &d);
    EXPECT_EQ(a, -2.0);
    EXPECT_EQ(b, 3.0);
    EXPECT_EQ(c, 1.0);
    EXPECT_EQ(d, 5.0);
    Get_Marked_Points_Pixel_Centre(&px, &py);
    EXPECT_EQ(px, 12); // 25 / 2 truncated
    EXPECT_EQ(py, 22);
}

} // namespace
