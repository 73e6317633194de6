// Profiles of the table "ProfilData.bin" (written by the profile table generator), their line
// models by kind, and the outlines built from line models: parts, holes and areas against closed
// forms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kwint/memberdata/kwlinemodel.h"
#include "kwint/memberdata/kwoutline.h"
#include "kwint/memberdata/kwprofile.h"
#include "vemoextr/members/proftab.h"

namespace {

std::string temp_folder() {
    char pattern[] = "/tmp/kwprofile_XXXXXX";
    return mkdtemp(pattern);
}

class ProfileTable : public ::testing::Test {
  protected:
    std::string data;
    std::vector<Profile_Row> rows;
    void SetUp() override {
        Reset_Profile_State();
        data = temp_folder();
        setenv("DATA", data.c_str(), 1);
    }
    void TearDown() override {
        Reset_Profile_State();
        std::filesystem::remove_all(data);
    }
    Profile_Row Row(const char* name, const char* alt, char shape, float h, float b) {
        Profile_Row r{name, alt, shape, 0, {}};
        r.values.v[0] = h, r.values.v[1] = b, r.values.v[2] = 0.5f, r.values.v[3] = 0.8f;
        return r;
    }
    void Write(int key = 5) { ASSERT_TRUE(Write_Manager_Table((data + "/ProfilData.bin").c_str(), rows, key)); }
};

TEST_F(ProfileTable, NamesFoundInAnyCaseFirstLastBisectedAndBySecondName) {
    for (int i = 0; i < 9; ++i) {
        char name[8], alt[12];
        std::snprintf(name, sizeof name, "P%02d", i);
        std::snprintf(alt, sizeof alt, "Prof %d", i);
        rows.push_back(Row(name, alt, 'D', float(10 + i), 5));
    }
    Write();
    const long reads = Profile_Table_Reads();
    for (const char* n : {"p00", "P08", "p05", "P03", "prof 6"}) {
        const Profile_Record* p = Find_Profile(n);
        ASSERT_NE(p, nullptr) << n;
        EXPECT_EQ(p->shape, 'D');
    }
    EXPECT_EQ(Find_Profile("P08")->values[0], 18.0f);
    EXPECT_STREQ(Find_Profile("Prof 6")->name, "P06");
    EXPECT_EQ(Profile_Table_Reads(), reads + 5); // the repeated names came from memory
    EXPECT_EQ(Find_Profile("P99"), nullptr);
    EXPECT_EQ(Find_Profile("P0"), nullptr); // a prefix is no name
}

TEST_F(ProfileTable, OneAndTwoRecordTablesAndAMissingTable) {
    EXPECT_EQ(Find_Profile("A"), nullptr); // no file
    rows = {Row("A", "", 'F', 1, 10)};
    Write();
    ASSERT_NE(Find_Profile("a"), nullptr);
    Reset_Profile_State();
    rows.push_back(Row("B", "second", 'F', 2, 20));
    Write(0);
    ASSERT_NE(Find_Profile("b"), nullptr);
    ASSERT_NE(Find_Profile("SECOND"), nullptr);
    EXPECT_EQ(Find_Profile("SECOND")->name[0], 'B');
    EXPECT_EQ(Find_Profile("b")->altName, std::string("second"));
}

TEST_F(ProfileTable, ZAndKValuesAndAnUnknownKind) {
    Profile_Row z = Row("Z100", "", 'Z', 10, 4.6f);
    z.values.v[2] = 0.65f;
    Profile_Row k = Row("RO100X5", "", 'K', 10, 10);
    Profile_Row x = Row("X1", "", 'D', 10, 10);
    rows = {z, k, x, Row("Y1", "", 'D', 10, 10)};
    Write();
    // Kind code 10 in record 2 (sorted: RO100X5, X1, Y1, Z100).
    FILE* f = std::fopen((data + "/ProfilData.bin").c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    std::fseek(f, 200, SEEK_SET);
    const int byte = std::fgetc(f);
    std::fseek(f, 200, SEEK_SET);
    std::fputc((byte & 15) | 0xA0, f);
    std::fclose(f);
    const Profile_Record* pz = Find_Profile("Z100");
    ASSERT_NE(pz, nullptr);
    EXPECT_NEAR(pz->values[1], 2 * 4.6 - 0.65, 1e-5);
    const Profile_Record* pk = Find_Profile("RO100X5");
    ASSERT_NE(pk, nullptr);
    EXPECT_NEAR(pk->values[36], 10 * 3.141592654 * 0.01, 1e-6);
    Find_Profile("Y1");
    const Profile_Record* px = Find_Profile("X1");
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(px->shape, 0);
    EXPECT_EQ(Create_Thin_Walled_Section(px), nullptr);
}

Profile_Record Record(char shape, std::initializer_list<std::pair<int, float>> values, int series = 0) {
    Profile_Record r{};
    r.shape = shape, r.series = series;
    for (auto [i, v] : values) r.values[i] = v;
    return r;
}

TEST(LineModels, FlatBarIFlangeAngleAndTube) {
    Profile_Record flat = Record('F', {{0, 10}, {1, 100}});
    Section_Line_Model* m = Create_Thin_Walled_Section(&flat);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->m, 1);
    const Section_Line* l = m->lines[0];
    EXPECT_EQ(m->nodes[l->start]->y, 0);
    EXPECT_EQ(m->nodes[l->start]->z, 5);
    EXPECT_EQ(m->nodes[l->end]->y, 100);
    EXPECT_EQ(m->nodes[l->end]->z, 5);
    EXPECT_EQ(l->tStart, 10);
    EXPECT_EQ(l->tEnd, 10);
    Free_Outline_Data(m);
    // I without slope: toe and root t, no cut; with 14 %: root - toe half-thickness = 50 tan(atan(0.14)/2).
    Profile_Record i = Record('D', {{0, 200}, {1, 100}, {2, 6}, {3, 10}, {26, 12}, {27, 6}});
    m = Create_Thin_Walled_Section(&i);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->lines[0]->tStart, 10);
    EXPECT_EQ(m->lines[0]->tEnd, 10);
    EXPECT_EQ(m->lines[0]->cutStart, 0);
    EXPECT_EQ(m->lines[2]->rLeftStart, 12); // web: r1 at all four corners
    EXPECT_EQ(m->lines[0]->rRightStart, 6); // toe r2
    Free_Outline_Data(m);
    i.values[37] = 14;
    m = Create_Thin_Walled_Section(&i);
    const double delta = m->nodes[1]->z - m->nodes[0]->z;
    EXPECT_NEAR(delta, 50 * std::tan(std::atan(0.14) / 2), 1e-5);
    EXPECT_NEAR(delta, 3.483, 5e-4);
    EXPECT_NEAR(m->lines[0]->cutStart, std::atan(0.14) / 2 * 180 / M_PI, 1e-4);
    EXPECT_GT(m->lines[0]->tEnd, m->lines[0]->tStart);
    Free_Outline_Data(m);
    // Angles: subkind 60 carries r3 at the outer corner and the toe radii on both sides.
    Profile_Record a = Record('L', {{0, 100}, {1, 100}, {2, 10}, {26, 12}, {27, 6}, {28, 3}}, 60);
    m = Create_Thin_Walled_Section(&a);
    EXPECT_EQ(m->lines[0]->rLeftStart, 6);
    EXPECT_EQ(m->lines[0]->rLeftEnd, 12);
    EXPECT_EQ(m->lines[0]->rRightStart, 6);
    EXPECT_EQ(m->lines[0]->rRightEnd, 3);
    EXPECT_EQ(m->lines[1]->rRightStart, 3);
    Free_Outline_Data(m);
    a.series = 0;
    m = Create_Thin_Walled_Section(&a);
    EXPECT_EQ(m->lines[0]->rRightStart, 0);
    EXPECT_EQ(m->lines[0]->rRightEnd, 0);
    Free_Outline_Data(m);
    // Circular hollow: two half circles of the centre line, sagitta -(h - s)/2.
    Profile_Record k = Record('K', {{0, 100}, {2, 5}});
    m = Create_Thin_Walled_Section(&k);
    ASSERT_EQ(m->m, 2);
    EXPECT_EQ(m->lines[0]->rise, -47.5);
    EXPECT_EQ(m->lines[1]->rise, -47.5);
    Free_Outline_Data(m);
    // Kind O and no record: no model.
    Profile_Record o = Record('O', {{0, 20}});
    EXPECT_EQ(Create_Thin_Walled_Section(&o), nullptr);
    EXPECT_EQ(Create_Thin_Walled_Section(nullptr), nullptr);
}

// The four arcs of an elliptical hollow section meet tangentially: (R1 - G)(R2 - H) = x z.
TEST(LineModels, EllipseArcsMeetTangentially) {
    Profile_Record e = Record('E', {{0, 120}, {1, 240}, {3, 8}});
    Section_Line_Model* m = Create_Thin_Walled_Section(&e);
    ASSERT_NE(m, nullptr);
    const double Ab = (240 - 8) / 2.0, Ah = (120 - 8) / 2.0;
    const double x = m->nodes[0]->y - 120, z = m->nodes[0]->z - 60;
    EXPECT_NEAR(z, Ah * std::sqrt(1 - x * x / (Ab * Ab)), 1e-9); // on the ellipse
    const double G = -m->lines[0]->rise, H = -m->lines[1]->rise;
    EXPECT_NEAR(G, Ah - z, 1e-9);
    EXPECT_NEAR(H, Ab - x, 1e-9);
    const double R1 = (x * x + G * G) / (2 * G), R2 = (H * H + z * z) / (2 * H);
    EXPECT_NEAR((R1 - G) * (R2 - H), x * z, 1e-6 * x * z);
    Free_Outline_Data(m);
}

TEST(LineModels, UseCountsAndRefusedIndices) {
    Section_Line_Model* m = New_Section_Line_Model(3, 2);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Set_Section_Node(m, 3, 0, 0), 0);
    EXPECT_EQ(Set_Section_Node(nullptr, 0, 0, 0), 0);
    EXPECT_EQ(Set_Section_Node(m, 2, 5, 5), 1);
    EXPECT_EQ(Set_Section_Line(m, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(Set_Section_Line(m, 1, 1, 3, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0); // end node = node count
    EXPECT_EQ(Set_Section_Line(m, 2, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(m->nodes[0]->lineCount, 1);
    EXPECT_EQ(m->nodes[1]->lineCount, 1);
    EXPECT_EQ(m->nodes[2]->lineCount, 0);
    Free_Outline_Data(m);
    Free_Outline_Data(nullptr);
}

// One straight line L x t: one part of area L t, centred on the centroid.
TEST(Outlines, AStraightLineIsOnePartOfItsArea) {
    Section_Line_Model* m = New_Section_Line_Model(2, 1);
    Set_Section_Node(m, 0, 10, 20);
    Set_Section_Node(m, 1, 90, 20);
    Set_Section_Line(m, 0, 0, 1, 0, 4, 4, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(Create_OverAll_Outline(m, 0), 1);
    EXPECT_EQ(Outline_Part_Hole_Count(0), 0);
    EXPECT_NEAR(Outline_Part_Area(0), 80 * 4, 1e-9);
    EXPECT_NEAR(Outline_Total_Area(), 80 * 4, 1e-9);
    double y0, y1, z0, z1;
    ASSERT_EQ(Outline_Get_Extent(&y0, &y1, &z0, &z1), 1);
    EXPECT_NEAR(y0, -40, 1e-9);
    EXPECT_NEAR(y1, 40, 1e-9);
    EXPECT_NEAR(z0, -2, 1e-9);
    EXPECT_NEAR(z1, 2, 1e-9);
    const int n = Outline_Edge_Point_Count(0, 0);
    EXPECT_EQ(n, 4);
    double y, z, s;
    EXPECT_EQ(Outline_Get_Point(0, 0, n - 1, &y, &z, &s), 1);
    EXPECT_EQ(Outline_Get_Point(0, 0, n, &y, &z, &s), 0); // the closing point is never returned
    EXPECT_EQ(Outline_Get_Point(1, 0, 0, &y, &z, &s), 0);
    EXPECT_EQ(Outline_Edge_Point_Count(0, 1), 0);
    EXPECT_EQ(Point_In_Outline_Edge(0, 0, Outline_Groups()[0].outer->first), 1);
    EXPECT_EQ(Point_In_Outline_Edge(0, 3, Outline_Groups()[0].outer->first), 0);
    Clear_Outline();
    EXPECT_EQ(Outline_Part_Hole_Count(0), 0);
    EXPECT_EQ(Outline_Get_Extent(&y0, &y1, &z0, &z1), 0);
    EXPECT_EQ(Create_OverAll_Outline(nullptr, 0), 0);
    Free_Outline_Data(m);
}

// Two collinear lines of different thickness: at their common node the side chains end apart by
// half the difference of the thicknesses; a gap of 0.001 or more is bridged by a straight step,
// one below is joined without a duplicate point.
TEST(Outlines, GapsAtANodeBridgedOrJoined) {
    auto build = [](double t2) {
        Section_Line_Model* m = New_Section_Line_Model(3, 2);
        Set_Section_Node(m, 0, 0, 0), Set_Section_Node(m, 1, 50, 0), Set_Section_Node(m, 2, 100, 0);
        Set_Section_Line(m, 0, 0, 1, 0, 10, 10, 0, 0, 0, 0, 0, 0);
        Set_Section_Line(m, 1, 1, 2, 0, t2, t2, 0, 0, 0, 0, 0, 0);
        const int parts = Create_OverAll_Outline(m, 0);
        Free_Outline_Data(m);
        return parts;
    };
    ASSERT_EQ(build(4), 1);
    EXPECT_NEAR(Outline_Total_Area(), 50 * 10 + 50 * 4, 1e-6);
    ASSERT_EQ(build(10 - 2 * 0.00105), 1);
    const int bridged = Outline_Edge_Point_Count(0, 0);
    ASSERT_EQ(build(10 - 2 * 0.00095), 1);
    const int joined = Outline_Edge_Point_Count(0, 0);
    EXPECT_EQ(bridged, joined + 2); // one step on each side
}

// A tube of outer radius R and wall s: one part with one hole; the net area tends to
// pi (R² - r²) as the arcs get more points (mode 1 closer than mode 0).
TEST(Outlines, ATubeTendsToTheRingArea) {
    Profile_Record k = Record('K', {{0, 100}, {2, 5}});
    Section_Line_Model* m = Create_Thin_Walled_Section(&k);
    const double ring = M_PI * (50.0 * 50 - 45.0 * 45);
    ASSERT_EQ(Create_OverAll_Outline(m, 0), 1);
    EXPECT_EQ(Outline_Part_Hole_Count(0), 1);
    const double coarse = Outline_Total_Area();
    ASSERT_EQ(Create_OverAll_Outline(m, 1), 1);
    const double fine = Outline_Total_Area();
    EXPECT_LT(std::fabs(fine - ring), std::fabs(coarse - ring));
    EXPECT_NEAR(fine, ring, 0.01 * ring);
    EXPECT_LT(fine, ring); // inscribed polygons lose area outside and gain it inside less
    Free_Outline_Data(m);
}

// A small tube inside the hole of a large one: the small tube's hole lies inside both outer
// boundaries and belongs only to the smaller part, so its area is subtracted once.
TEST(Outlines, AHoleGoesToTheSmallestPartHoldingIt) {
    Section_Line_Model* m = New_Section_Line_Model(4, 4);
    Set_Section_Node(m, 0, 195, 100), Set_Section_Node(m, 1, 5, 100);
    Set_Section_Node(m, 2, 147.5, 100), Set_Section_Node(m, 3, 52.5, 100);
    Set_Section_Line(m, 0, 0, 1, -95, 10, 10, 0, 0, 0, 0, 0, 0);
    Set_Section_Line(m, 1, 1, 0, -95, 10, 10, 0, 0, 0, 0, 0, 0);
    Set_Section_Line(m, 2, 2, 3, -47.5, 5, 5, 0, 0, 0, 0, 0, 0);
    Set_Section_Line(m, 3, 3, 2, -47.5, 5, 5, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(Create_OverAll_Outline(m, 1), 2);
    EXPECT_EQ(Outline_Part_Hole_Count(0) + Outline_Part_Hole_Count(1), 2);
    EXPECT_EQ(Outline_Part_Hole_Count(0), 1);
    EXPECT_EQ(Outline_Part_Hole_Count(1), 1);
    const double rings = M_PI * (100.0 * 100 - 90.0 * 90) + M_PI * (50.0 * 50 - 45.0 * 45);
    EXPECT_NEAR(Outline_Total_Area(), rings, 0.01 * rings);
    EXPECT_NEAR(Outline_Part_Area(0) + Outline_Part_Area(1), Outline_Total_Area(), 1e-9);
    Free_Outline_Data(m);
}

} // namespace
