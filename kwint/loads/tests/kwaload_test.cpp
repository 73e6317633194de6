// Area loads: the section AREA_LOADS written, read and written again, what the problem classes
// keep, the records of a missing area reported, the calculation-input records of positions and
// of the other areas, the resolution of type G and S loads on an inclined area, the support
// points renumbered, and the load counts, drawing scales and stored views per load case.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwloadcount.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareageo.h"
#include "kwint/positions/kwareainput.h"
#include "kwint/positions/tests/area_fixture.h"
#include "vemoextr/editors/einwedit.h"

namespace {

class AreaLoads : public AreaTest {
  protected:
    int lc1 = 0, lc2 = 0;
    void SetUp() override {
        AreaTest::SetUp();
        Init_Area_Load_Module();
        Clear_Area_Loads();
        Einw_Free_Lists();
        lc1 = New_Case(1);
        lc2 = New_Case(2);
        Chooser().load_image_key = lc1;
    }
    void TearDown() override {
        Clear_Area_Loads();
        Einw_Free_Lists();
        AreaTest::TearDown();
    }
    // A load case of the number whose key is ten more (keys and numbers apart).
    static int New_Case(int number) {
        EditorLastfall* l = Einw_New_Lastfall();
        l->number = number;
        l->id = number + 10;
        return l->id;
    }
    // A constant load of the load case on the area.
    static Area_Load* Constant(Model_Area* a, int key, double q1, double q2, double q3) {
        Area_Load* l = New_Area_Load();
        l->loadcase = key, l->area = a;
        l->q1[0] = q1, l->q1[1] = q2, l->q1[2] = q3;
        l->mask = Area_Load_Content_Mask(l);
        return l;
    }
    // The square position 4 x 4 m with running number 1.
    Model_Area* Square() {
        Model_Area* a = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
        Renumber_Positions();
        return a;
    }
    template <class F> std::string Input(F f) {
        FILE* file = std::fopen("input.txt", "wb");
        f(file);
        std::fclose(file);
        return Geo_Read_Text("input.txt");
    }
    std::string Model_Section() {
        return Written([](FILE* f) { return Write_ALoads(f); });
    }
};

// The section: the count, then two lines per record in list order, whatever their load case; read
// back (the areas by their running number) and written again it is the same text.
TEST_F(AreaLoads, TheSectionIsReadBackAndWrittenAgainUnchanged) {
    Application(105);
    Model_Area* a = Square();
    a->number = 1;
    Area_Load* l = Constant(a, lc1, 1.5, -2, -5);
    l->unit_weight = 25, l->t0 = 10, l->dt = -3.5;
    Area_Load* v = Constant(a, lc2, 0, 0, 0);
    v->type = Area_Load_W, v->constant = 0;
    v->point[0] = 1, v->point[1] = 2, v->point[2] = 4;
    for (int c = 0; c < 3; ++c)
        v->q1[c] = c + 1, v->q2[c] = -(c + 4), v->q3[c] = 0.25 * c;
    const std::string text = Model_Section();
    EXPECT_EQ(text, "\nAREA_LOADS 2\n"
                    " 1 " + std::to_string(lc1) + " 0 1 0 0 0 7 25.000000 10.000000 -3.500000\n"
                    "     1.500000 -2.000000 -5.000000  0.000000 0.000000 0.000000  0.000000 "
                    "0.000000 0.000000\n"
                    " 1 " + std::to_string(lc2) + " 2 0 1 2 4 1 0.000000 0.000000 0.000000\n"
                    "     1.000000 2.000000 3.000000  -4.000000 -5.000000 -6.000000  0.000000 "
                    "0.250000 0.500000\n");
    Clear_Area_Loads();
    EXPECT_EQ(Read_With([](FILE* f) { return Read_ALoads(f); }, "GLOBALS\n" + text + "\nPOINT_LOADS 0\n"), 1);
    ASSERT_EQ(Count_Area_Loads(), 2);
    EXPECT_EQ(First_Area_Load()->area, a);
    EXPECT_EQ(Model_Section(), text);
    // No section: nothing read.
    Clear_Area_Loads();
    EXPECT_EQ(Read_With([](FILE* f) { return Read_ALoads(f); }, "GLOBALS\n"), 0);
    EXPECT_EQ(Count_Area_Loads(), 0);
}

// The plate class keeps only component 3 and the temperature difference, the wall class
// components 1 and 3 and t0; the mask in the file is not taken: a record marked 7 without any
// value comes back empty and goes at the next removal of empty records.
TEST_F(AreaLoads, TheClassesKeepTheirComponentsAndTheMaskIsRecomputed) {
    const std::string head = "AREA_LOADS 2\n 1 " + std::to_string(lc1) +
                             " 0 1 0 0 0 7 2.000000 10.000000 5.000000\n"
                             "  1 2 3  4 5 6  7 8 9\n 1 " + std::to_string(lc2) +
                             " 0 1 0 0 0 7 0 0 0\n 0 0 0 0 0 0 0 0 0\n";
    struct Case {
        int application;
        double t0, dt, q[9];
    } cases[] = {{104, 0, 5, {0, 0, 3, 0, 0, 6, 0, 0, 9}},
                 {103, 10, 0, {1, 0, 3, 4, 0, 6, 7, 0, 9}},
                 {105, 10, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9}}};
    for (const Case& c : cases) {
        Application(c.application);
        Delete_All_Areas();
        Model_Area* a = Square();
        a->number = 1;
        Clear_Area_Loads();
        ASSERT_EQ(Read_With([](FILE* f) { return Read_ALoads(f); }, head), 1);
        ASSERT_EQ(Count_Area_Loads(), 2);
        const Area_Load* l = First_Area_Load();
        EXPECT_EQ(l->t0, c.t0) << c.application;
        EXPECT_EQ(l->dt, c.dt) << c.application;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(l->q1[k], c.q[k]) << c.application;
            EXPECT_EQ(l->q2[k], c.q[3 + k]) << c.application;
            EXPECT_EQ(l->q3[k], c.q[6 + k]) << c.application;
        }
        EXPECT_EQ(l->mask, 7);
        EXPECT_EQ(l->next->mask, 0);
        Remove_Empty_Area_Loads();
        EXPECT_EQ(Count_Area_Loads(), 1);
    }
}

// Records whose area is not there are dropped, each named on the console and all counted in one
// warning; the records after them are read.
TEST_F(AreaLoads, RecordsOfAMissingAreaAreReportedAndTheRestIsRead) {
    Application(104);
    Model_Area* a = Square();
    a->number = 1;
    const std::string k1 = std::to_string(lc1);
    const std::string text = "AREA_LOADS 3\n 7 " + k1 + " 0 1 0 0 0 1 0 0 0\n 0 0 -1 0 0 0 0 0 0\n"
                             " 8 " + k1 + " 0 1 0 0 0 1 0 0 0\n 0 0 -2 0 0 0 0 0 0\n"
                             " 1 " + k1 + " 0 1 0 0 0 1 0 0 0\n 0 0 -3 0 0 0 0 0 0\n";
    testing::internal::CaptureStdout();
    EXPECT_EQ(Read_With([](FILE* f) { return Read_ALoads(f); }, text), 1);
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Dropped_Area_Loads(), 2);
    ASSERT_EQ(Count_Area_Loads(), 1);
    EXPECT_EQ(First_Area_Load()->q1[2], -3);
    EXPECT_NE(console.find("Fl\x84" "che 7 in LF 1"), std::string::npos) << console;
    EXPECT_NE(console.find("Fl\x84" "che 8 in LF 1"), std::string::npos) << console;
    EXPECT_NE(Log().find("[Meldung: Warnung] 2 Fl"), std::string::npos) << Log();
    EXPECT_NE(Log().find("chenlast(en) beziehen sich auf"), std::string::npos) << Log();
}

// The records of one load case: a unit weight of -2 is kept but not written; (0, 0, -5) on a
// position whose axes are the global ones gives codes 4, 5, 6, on a reinforcement one group of
// code 6 over its boundary nodes; the temperatures codes 7 and 8; a varying load its three
// lines with the support points' running numbers, none when a support point is missing; the
// other load case's records stay out and each call ends with "-1".
TEST_F(AreaLoads, TheCalculationInputRecordsOfOneLoadCase) {
    Application(105);
    Model_Area* a = Square();
    Model_Area* r = Polygon_Area(Area_Reinforcement, {{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    r->owner = a;
    Renumber_Points();
    Renumber_Positions();
    Area_Load* weight = Constant(a, lc1, 0, 0, 0);
    weight->unit_weight = -2;
    weight->mask = Area_Load_Content_Mask(weight);
    // The negative unit weight stays through the model file.
    a->number = 1;
    const std::string section = Model_Section();
    EXPECT_NE(section.find(" 0 0 0 2 -2.000000 0.000000 0.000000\n"), std::string::npos) << section;
    EXPECT_EQ(Input([&](FILE* f) { Write_Area_Load_Input(f, lc1); }), "0\n-1\n");
    Constant(a, lc2, 0, 0, -5)->t0 = 10;
    First_Area_Load()->next->dt = 2.5;
    Constant(r, lc2, 0, 0, -5);
    // The group: the reinforcement's corners counter-clockwise from (1, 1), without interior
    // nodes on its lines.
    std::string group;
    for (auto [x, y] : {std::pair{1, 1}, {2, 1}, {2, 2}, {1, 2}}) {
        char row[64];
        std::snprintf(row, sizeof row, "%5d         0         0    6     -5.00\n",
                      Get_Point_Running_Number(Point_At(x, y)));
        group += row;
    }
    EXPECT_EQ(Input([&](FILE* f) { Write_Area_Load_Input(f, lc2); }),
              "    1    4      0.00\n    1    5      0.00\n    1    6     -5.00\n"
              "    1    7     10.00\n    1    8      2.50\n0\n" + group + "0\n-1\n");
    EXPECT_EQ(Input([&](FILE* f) { Write_Area_Load_Input(f, lc1); }), "0\n-1\n");
    // A varying load through the points 1, 2 and 3 (external numbers 1, 2, 3 at (0,0), (4,0),
    // (4,4)), running numbers of the points written.
    Clear_Area_Loads();
    Area_Load* v = Constant(a, lc1, 0, 0, -1);
    v->constant = 0;
    v->point[0] = Get_Point_Ext_Number(Find_Point_By_Number(1));
    v->point[1] = Get_Point_Ext_Number(Find_Point_By_Number(2));
    v->point[2] = Get_Point_Ext_Number(Find_Point_By_Number(3));
    v->q2[2] = -2, v->q3[2] = -3;
    EXPECT_EQ(Input([&](FILE* f) { Write_Area_Load_Input(f, lc1); }),
              "    1    4      0.00    1      0.00    2      0.00    3\n"
              "    1    5      0.00    1      0.00    2      0.00    3\n"
              "    1    6     -1.00    1     -2.00    2     -3.00    3\n0\n-1\n");
    v->point[2] = 999;
    EXPECT_EQ(Input([&](FILE* f) { Write_Area_Load_Input(f, lc1); }), "0\n-1\n");
}

// A positive unit weight is the weight of the area: code 3 with the value along +Z, the direction
// of gravity, on a position and as a group on a reinforcement.
TEST_F(AreaLoads, APositiveUnitWeightIsWrittenDownwards) {
    Application(104);
    Model_Area* a = Square();
    Model_Area* r = Polygon_Area(Area_Reinforcement, {{1, 1}, {2, 1}, {2, 2}});
    r->owner = a;
    Renumber_Points();
    Renumber_Positions();
    Constant(a, lc1, 0, 0, 0)->unit_weight = 25;
    Constant(r, lc1, 0, 0, 0)->unit_weight = 2.5;
    std::string group;
    for (auto [x, y] : {std::pair{1, 1}, {2, 1}, {2, 2}}) {
        char row[64];
        std::snprintf(row, sizeof row, "%5d         0         0    3      2.50\n",
                      Get_Point_Running_Number(Point_At(x, y)));
        group += row;
    }
    EXPECT_EQ(Input([&](FILE* f) { Write_Area_Load_Input(f, lc1); }),
              "    1    3     25.00\n0\n" + group + "0\n-1\n");
}

// A load (0, 0, -1) on an area whose normal makes 60 degrees with global Z (right-handed axes):
// type G gives the normal component -0.5, type S -0.25 (times |n_Z| = 0.5), type W stays.
TEST_F(AreaLoads, TypeGAndSOnAnInclinedArea) {
    Application(105);
    Model_Plane* tilted = New_Plane();
    const double s = std::sin(M_PI / 3), c = std::cos(M_PI / 3);
    tilted->a = 0, tilted->b = -s, tilted->c = -c, tilted->d = 0, tilted->sign = 1;
    Model_Area* a = New_Area(Area_Position);
    a->plane = tilted;
    Plane_Axes ax;
    Calc_Area_Plane_Axes(a, &ax);
    EXPECT_NEAR(ax.M[2][2], 0.5, 1e-12);
    struct Case {
        int type;
        double z;
    } cases[] = {{Area_Load_G, -0.5}, {Area_Load_S, -0.25}, {Area_Load_W, -1.0}};
    for (const Case& k : cases) {
        Area_Load l;
        l.type = k.type, l.area = a;
        double v[3] = {0, 0, -1};
        Transform_Area_Load_Vector(&l, v);
        EXPECT_NEAR(v[2], k.z, 1e-12) << k.type;
        // The in-plane part: the load's component along the plane's axes.
        if (k.type == Area_Load_G) {
            EXPECT_NEAR(std::hypot(v[0], v[1]), s, 1e-12);
        }
    }
}

// Points renumbered 1 -> 2 and 2 -> 1 in one run swap the support points; duplicate points
// replace a point only in varying records.
TEST_F(AreaLoads, SupportPointsRenumberedAndReplaced) {
    Application(105);
    Model_Area* a = Square();
    Area_Load* v = Constant(a, lc1, 0, 0, -1);
    v->constant = 0;
    v->point[0] = 1, v->point[1] = 2, v->point[2] = 3;
    Area_Load* k = Constant(a, lc2, 0, 0, -1);
    k->point[0] = 3;
    Renumber_Area_Load_Points(1, 2, 0);
    Renumber_Area_Load_Points(2, 1, 0);
    Renumber_Area_Load_Points(0, 0, 1);
    EXPECT_EQ(v->point[0], 2);
    EXPECT_EQ(v->point[1], 1);
    EXPECT_EQ(v->point[2], 3);
    Replace_Area_Load_Point(7, 3);
    EXPECT_EQ(v->point[2], 7);
    EXPECT_EQ(k->point[0], 3);
}

// Deleting an area deletes its loads; the loads of vanished load cases go; counts, the largest
// ordinate and the search by area and load case.
TEST_F(AreaLoads, LifeCycleAndQueries) {
    Application(105);
    Model_Area* a = Square();
    Model_Area* b = Polygon_Area(Area_Load_Area, {{1, 1}, {2, 1}, {2, 2}});
    Constant(a, lc1, 0, 0, -5);
    Area_Load* v = Constant(b, lc1, 0, 0, 1);
    v->constant = 0, v->q3[1] = -7;
    v->q2[0] = 9; // only a varying load's points 2 and 3 count
    Constant(a, lc2, 0, 0, 0)->unit_weight = 100; // no ordinate
    EXPECT_EQ(Count_Area_Loads_Of_Loadcase(lc1), 2);
    EXPECT_EQ(Max_Area_Load_Value(lc1), 9);
    EXPECT_EQ(Max_Area_Load_Value(lc2), 0);
    EXPECT_EQ(Find_Area_Load(b, lc1), v);
    EXPECT_EQ(Find_Area_Load(b, lc2), nullptr);
    EXPECT_EQ(Count_Loads_Of_Loadcase(lc1), 2);
    Delete_Area(b);
    EXPECT_EQ(Count_Area_Loads_Of_Loadcase(lc1), 1);
    EXPECT_EQ(Max_Area_Load_Value(lc1), 5);
    Einw_Remove_Lastfall(static_cast<EditorLastfall*>(Einw_Record_Of_Id(1, lc2)));
    Remove_Orphan_Area_Loads();
    EXPECT_EQ(Count_Area_Loads(), 1);
    Delete_All_Areas();
    EXPECT_EQ(Count_Area_Loads(), 0);
}

// A model 10 m x 5 m x 0 m whose largest load is 10 kN/m2: every scale becomes
// 0.12 x 11.18 / 10 = 0.134164; without a load, or with "automatisch" off, they stay.
TEST_F(AreaLoads, DrawingScalesFromTheLargestLoadAndTheModelDiagonal) {
    Application(104);
    Create_Point(0, 0, 0);
    Create_Point(10, 5, 0);
    Display_Settings& d = Display();
    d.automatic = 1;
    for (int k : {Disp_Scale_Line_Loads, Disp_Scale_Point_Loads, Disp_Scale_Area_Loads})
        d.d[k] = 0.1;
    Calc_Load_Scale_Factors();
    EXPECT_EQ(d.d[Disp_Scale_Area_Loads], 0.1);
    Model_Area* a = Square();
    Constant(a, lc1, 0, 0, -10);
    d.automatic = 0;
    Calc_Load_Scale_Factors();
    EXPECT_EQ(d.d[Disp_Scale_Area_Loads], 0.1);
    d.automatic = 1;
    Calc_Load_Scale_Factors();
    const double expect = 0.12 * std::sqrt(125.0) / 10;
    EXPECT_NEAR(expect, 0.134164, 5e-7);
    for (int k : {Disp_Scale_Line_Loads, Disp_Scale_Point_Loads, Disp_Scale_Area_Loads})
        EXPECT_NEAR(d.d[k], expect, 1e-12) << k;
    // Another load case current: its loads count, not those of the first.
    Chooser().load_image_key = lc2;
    Constant(a, lc2, 0, 0, 2);
    Calc_Load_Scale_Factors();
    EXPECT_NEAR(d.d[Disp_Scale_Area_Loads], 0.12 * std::sqrt(125.0) / 2, 1e-12);
    Display() = Display_Defaults();
}

// The stored views: load cases with the keys 1 and 3 (in that order), only 3 with a view, no
// imperfections; read back into a fresh administration the view is there again, one that the
// load case did not have before included.
TEST_F(AreaLoads, TheViewsPerLoadCaseAreWrittenAndReadBack) {
    Einw_Free_Lists();
    int keys[3];
    for (int& k : keys) {
        EditorLastfall* l = Einw_New_Lastfall();
        l->number = int(&k - keys) + 1;
        k = l->id = l->number;
    }
    // Keys 1, 2, 3; the second goes.
    Einw_Remove_Lastfall(static_cast<EditorLastfall*>(Einw_Record_Of_Id(1, keys[1])));
    ASSERT_EQ(Einw_Id_At(1, 1), keys[2]);
    View_Slot* slot = static_cast<View_Slot*>(std::calloc(1, sizeof(View_Slot)));
    slot->valid = 1, slot->eye[0] = 10, slot->eye[1] = -20.5, slot->eye[2] = 30.25;
    static_cast<EditorLastfall*>(Einw_Record_Of_Id(1, keys[2]))->attachment = slot;
    const std::string text = Written([](FILE* f) { return Write_LCSE_Depend_Views(f); });
    EXPECT_EQ(text, "\nLCSEDEP_VIEWINGS\n  " + std::to_string(keys[2]) +
                        " 10.000000 -20.500000 30.250000\n  -1\n  -1\n  Ende\n");
    slot->valid = 0;
    EXPECT_EQ(Read_With([](FILE* f) { return Read_LCSE_Depend_Views(f); }, text), 1);
    EXPECT_EQ(slot->valid, 1);
    EXPECT_EQ(slot->eye[1], -20.5);
    // The first load case had no view record: one is made for it; an unknown key is skipped,
    // an imperfection's view read after the "-1".
    EditorImperfektion* im = Einw_New_Imperfektion();
    im->id = 5;
    const std::string more = "LCSEDEP_VIEWINGS\n  " + std::to_string(keys[0]) + " 1 2 3\n  77 4 5 6\n  -1\n  " +
                             std::to_string(im->id) + " 7 8 9\n  Ende\n";
    EXPECT_EQ(Read_With([](FILE* f) { return Read_LCSE_Depend_Views(f); }, more), 1);
    const View_Slot* first = static_cast<View_Slot*>(Einw_Lastfall_Attachment(keys[0]));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->valid, 1);
    EXPECT_EQ(first->eye[2], 3);
    const View_Slot* iv = static_cast<View_Slot*>(Einw_Imperfektion_Attachment(im->id));
    ASSERT_NE(iv, nullptr);
    EXPECT_EQ(iv->eye[0], 7);
    // A malformed line ends the reading there; no section answers 0.
    EXPECT_EQ(Read_With([](FILE* f) { return Read_LCSE_Depend_Views(f); },
                        "LCSEDEP_VIEWINGS\n  " + std::to_string(keys[0]) + " x\n"), 1);
    EXPECT_EQ(Read_With([](FILE* f) { return Read_LCSE_Depend_Views(f); }, "POINTS 0\n"), 0);
}

} // namespace
