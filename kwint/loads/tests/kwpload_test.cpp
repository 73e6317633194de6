// Point loads: the section POINT_LOADS read and written back, records of missing points, the
// records of LASTEINGABE in the global axes of a turned node system, the frame and shell inputs,
// the merge of points (local and global records added in the global axes), the imported loads,
// and a point load on a foil point through the mesh generator and the FE calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kwint/loads/tests/load_fixture.h"
#include "kwint/positions/kwpsupport.h"

namespace {

class PointLoads : public LoadTest {
  protected:
    int Read(const std::string& text) {
        return Read_With([](FILE* f) { return Read_PLoads(f); }, "\nPOINT_LOADS " + text);
    }
    Point_Load* Load_On(Model_Point* p, std::initializer_list<double> v, int axes = 0) {
        Point_Load* q = New_Point_Load();
        q->point = p;
        q->loadcase = lc->id;
        q->axes = axes;
        int k = 0;
        for (double x : v)
            q->value[k++] = x;
        Set_Point_Load_Flags(q);
        return q;
    }
};

TEST_F(PointLoads, TheSectionGoesBackUnchanged) {
    Create_Point(0, 0, 0);
    Create_Point(1, 0, 0);
    Renumber_Points();
    const std::string section = "\nPOINT_LOADS 2\n"
                                " 1 7 0 1.000000 2.000000 -10.000000 0.000000 0.500000 0.000000\n"
                                " 2 7 1 0.000000 0.000000 -3.000000 0.000000 0.000000 4.000000\n";
    ASSERT_EQ(Read_With([](FILE* f) { return Read_PLoads(f); }, section), 1);
    ASSERT_EQ(Count_Point_Loads(), 2);
    EXPECT_EQ(Written([](FILE* f) { return Write_PLoads(f); }), section);
    const Point_Load* p = First_Point_Load();
    EXPECT_EQ(p->present[0] + p->present[1] + p->present[2] + p->present[4], 4);
    EXPECT_EQ(p->present[3] + p->present[5], 0);
    EXPECT_EQ(p->next->axes, 1);
    // Empty records (-0 counts as not set) go; a file without the section gives none.
    Delete_All_Point_Loads();
    ASSERT_EQ(Read("1\n 1 7 0 0 -0 0 0 0 0\n"), 1);
    EXPECT_EQ(Count_Point_Loads(), 0);
    EXPECT_EQ(Read_With([](FILE* f) { return Read_PLoads(f); }, "\nPOINTS 0\n"), 0);
    EXPECT_EQ(Written([](FILE* f) { return Write_PLoads(f); }), "\nPOINT_LOADS 0\n");
}

TEST_F(PointLoads, ARecordOfAMissingPointIsReportedAndTheReadingGoesOn) {
    Create_Point(0, 0, 0);
    Renumber_Points();
    ASSERT_EQ(Read("3\n 5 7 0 0 0 -1 0 0 0\n 1 7 0 0 0 -2 0 0 0\n 1 7 0 0 0 -3\n"), 1);
    EXPECT_EQ(Dropped_Point_Loads(), 1);
    ASSERT_EQ(Count_Point_Loads(), 1); // the short line ends the section
    EXPECT_EQ(First_Point_Load()->value[2], -2);
    EXPECT_NE(Log().find("1 Punktlast(en) ohne Punkt"), std::string::npos) << Log();
}

// Pr = 10 kN at a point whose node system is turned by a1 = 90 degrees: r is the global Y axis,
// so the record holds Py = 10. A record in r, s, t on a point that is not turned is written
// unchanged.
TEST_F(PointLoads, LocalLoadsAreWrittenInTheGlobalAxes) {
    Model_Point* turned = Create_Point(1, 1, 0);
    turned->support->angle_z = 90;
    Model_Point* plain = Create_Point(2, 1, 0);
    Renumber_Points();
    Load_On(turned, {10, 0, 0, 0, 0, 2}, 1);
    Load_On(plain, {0, 0, -10, 1, 0, 0}, 1);
    const std::string text = Text_Of([&](FILE* f) { Write_Point_Load_Input(f, lc->id); });
    EXPECT_EQ(text, "    1      0.00      0.00      0.00     10.00      0.00      0.00      0.00"
                    "      0.00      0.00      2.00\n"
                    "    2      0.00      0.00      0.00      0.00    -10.00      1.00      0.00"
                    "      0.00      0.00      0.00\n");
    // Frame and shell inputs: all load cases, load-case number and the point's external number.
    Point_Load* second = Load_On(plain, {3, 0, 4, 0, 5, 0});
    second->loadcase = New_Loadcase(2)->id;
    plain->number = 12;
    EXPECT_EQ(Text_Of([](FILE* f) { Write_Knotenlasten(f); }),
              " 3 / Knotenlasten\n   1 1 10.000000 0.000000 0.000000 /\n"
              "   1 12 0.000000 -10.000000 0.000000 /\n   2 12 3.000000 4.000000 5.000000 /\n");
    EXPECT_EQ(Text_Of([](FILE* f) { Write_Knot_Input(f); }),
              "\nKNOT\n 1 1 0.000000 10.000000 0.000000 /\n 12 1 -10.000000 0.000000 0.000000 /\n"
              " 12 2 4.000000 3.000000 5.000000 /\n -1 /\n");
    Delete_All_Point_Loads();
    EXPECT_EQ(Text_Of([](FILE* f) { Write_Knot_Input(f); }), "\nKNOT\n -1 /\n");
}

// Merging: a record in X, Y, Z and one in r, s, t of the same load case leave one record in
// X, Y, Z holding the sums in the global axes; records of the merged point in its own turned
// system are turned global before they move.
TEST_F(PointLoads, MergingPointsAddsTheirLoadsInTheGlobalAxes) {
    Model_Point* kept = Create_Point(1, 1, 0);
    kept->support->angle_z = 90; // r = Y, s = -X
    Model_Point* gone = Create_Point(1, 1, 0);
    gone->support->angle_z = 180; // r = -X
    Renumber_Points();
    Point_Load* p = Load_On(kept, {1, 0, -5, 0, 0, 0});
    Load_On(kept, {2, 0, -1, 0, 0, 0}, 1); // Pr = 2 on kept: +2 in Y
    Load_On(gone, {3, 0, 0, 0, 0, 0}, 1);  // Pr = 3 on gone: -3 in X
    Point_Load* other = Load_On(gone, {0, 0, -7, 0, 0, 0});
    other->loadcase = New_Loadcase(2)->id;
    Merge_Point_Loads_Of_Points(kept, gone);
    ASSERT_EQ(Count_Point_Loads(), 2);
    EXPECT_EQ(p->axes, 0);
    const double sums[6] = {1 - 3, 2, -5 - 1, 0, 0, 0};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(p->value[k], sums[k], 1e-6) << k; // the angles' factor is 0.017453293
    EXPECT_EQ(p->present[1], 1);
    EXPECT_EQ(other->point, kept);
    EXPECT_EQ(Count_Point_Loads_Of_Point(gone), 0);
    double px = 0, pz = 0;
    EXPECT_EQ(Sum_Point_Loads_Of_Loadcase(lc->id, &px, &pz), 1);
    EXPECT_NEAR(pz, -6, 1e-6);
    EXPECT_NEAR(Max_Point_Load_Value(lc->id), 6, 1e-6);
}

TEST_F(PointLoads, ImportedLoads) {
    Model_Point* p = Create_Point(0, 0, 0);
    Create_Imported_Point_Load(p, lc->id, 0.0005, -0.001, 0.0);
    EXPECT_EQ(Count_Point_Loads(), 0);
    Create_Imported_Point_Load(p, lc->id, 0.0011, 0.0, -0.0);
    ASSERT_EQ(Count_Point_Loads(), 1);
    const Point_Load* q = First_Point_Load();
    EXPECT_EQ(q->axes, 1);
    EXPECT_EQ(q->value[2], 0.0011);
    EXPECT_EQ(q->present[2] + q->present[3] + q->present[4], 1);
    EXPECT_EQ(Find_Or_Create_Point_Load(lc->id, p), q);
    EXPECT_EQ(Find_Or_Create_Point_Load(0, p), nullptr);
    Delete_Point_Loads_Of_Point(p);
    EXPECT_EQ(Count_Point_Loads(), 0);
}

// -10 kN on a point of the load case's foil inside the square plate: the force sum -10 kN.
TEST_F(PointLoads, AFoilPointLoadThroughTheChain) {
    Square();
    Chooser().load_image_key = lc->id;
    Model_Point* foil = Create_Point(1.5, 2.5, 0);
    Chooser().load_image_key = 0;
    ASSERT_EQ(foil->layer, lc->id);
    Number();
    Load_On(foil, {0, 0, -10, 0, 0, 0});
    const std::string run = Run_Chain();
    const std::vector<double> s = Sums(run, 1);
    ASSERT_EQ(s.size(), 3u) << Geo_Read_Text(run + "/QUAD_SYS.OLI");
    EXPECT_NEAR(s[2], -10, 0.01);
    EXPECT_NEAR(s[0], 0, 0.01);
}

} // namespace
