// Point clean-up steps: the geometry check against the snap distance, the number check, the
// removal of duplicate points (survivor, relinked lines, what the kept point takes over) and
// the repair of duplicate numbers (cached line numbers refreshed), with their report lines.
#include "kwint/geometry/kwpointclean.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "kwint/geometry/kwlineclean.h"
#include "kwint/geometry/tests/cleanup_report.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwdispl.h"
#include "kwint/positions/kwpsupport.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/gfx.h"

namespace {

class PointCleanup : public LineTest {
  protected:
    int area = -1;
    void SetUp() override {
        LineTest::SetUp();
        area = Init_View_Area(10, 10, 600, 400, 0, 1);
        ASSERT_GE(area, 0);
    }
    void TearDown() override {
        Close_View_Area(area);
        Set_Cleanup_Snap_Distance(0.001);
        LineTest::TearDown();
    }
};

TEST_F(PointCleanup, TheGeometryCheckComparesSystemPointsWithTheSnapDistance) {
    // Snap distance 0.5 cm: D = 0.005 m.
    struct Case {
        double gap;
        int findings;
        const char* text;
    } cases[] = {
        {0.0005, 1, "Die Punkte 1 und 2 haben die gleichen Koordinaten"},
        {0.003, 1, "Die Punkte 1 und 2 liegen 0.003 m von einander entfernt"},
        {0.006, 0, nullptr},
    };
    for (const Case& c : cases) {
        Delete_All_Points();
        Clear_View_Area(area);
        Globals().cleanup_snap = 0.5;
        Point(1, 1, 0, 1);
        Point(1 + c.gap, 1, 0, 2);
        Point(1, 1, 0, 3)->layer = 7; // a load-case point is not compared
        int y = 0;
        EXPECT_EQ(Check_Point_Geometry(area, &y), c.findings) << c.gap;
        const auto lines = Report_Lines(area);
        ASSERT_EQ(lines.size(), 1u);
        if (c.text) {
            EXPECT_EQ(lines[0].text, c.text);
            EXPECT_EQ(y, 15 + 5);
        } else {
            EXPECT_EQ(lines[0].text, std::string("geometrische Eindeutigkeit der Punkte  \x06"));
            EXPECT_EQ(lines[0].colour, Get_Cleanup_No_Finding_Colour());
            EXPECT_EQ(y, 20);
        }
    }
}

TEST_F(PointCleanup, TheGeometryCheckOfTheShellClassGivesTwoMessagesForOnePoint) {
    Application(121);
    Point(-0.1, 0.01, 0, 4);
    int y = 0;
    EXPECT_EQ(Check_Point_Geometry(-1, &y), 2);
    EXPECT_EQ(y, 0);
}

TEST_F(PointCleanup, ThreePointsWithinTheSnapDistanceEndAsTheFirst) {
    Set_Cleanup_Snap_Distance(0.01);
    Model_Point* a = Point(0, 0, 0, 1);
    Model_Point* b = Point(0.004, 0, 0, 2);
    Model_Point* c = Point(0.008, 0, 0, 3);
    Model_Point* far = Point(5, 0, 0, 4);
    Model_Line* l = Line(c, far);
    b->support->disp_t = -1; // the kept point has none: it takes this one over
    ASSERT_NE(c->generation, nullptr);
    c->generation->fix_point = 1, c->generation->r_inner = 0.2;
    std::snprintf(c->name, sizeof c->name, "%-20s", "Ecke");
    Mark_Candidate_Points(0);
    int y = 0;
    EXPECT_EQ(Remove_Duplicate_Points(area, &y), 2);
    EXPECT_EQ(Count_Points(), 2);
    EXPECT_EQ(First_Point(), a);
    EXPECT_EQ(l->start, a);
    EXPECT_EQ(l->start_number, 1);
    EXPECT_EQ(Get_Point_Line_Count(a), 1);
    EXPECT_EQ(a->support->disp_t, -1);
    EXPECT_EQ(std::strncmp(a->name, "Ecke", 4), 0);
    EXPECT_EQ(a->generation->fix_point, 1);
    EXPECT_EQ(a->generation->r_inner, 0.2);
    std::vector<std::string> want = {
        "geometrisch doppelte Punkte eliminieren",
        "Punkt 1 und Punkt 2 liegen 0.004 m von einander entfernt.",
        "Punkt 2 gel\x94scht.",
        "Punkt 1 und Punkt 3 liegen 0.008 m von einander entfernt.",
        "Linie 1 von Punkt 3 gel\x94st und mit Punkt 1 verkn\x81pft.",
        "Punkt 3 gel\x94scht.",
    };
    const auto lines = Report_Lines(area);
    ASSERT_EQ(lines.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(lines[i].text, want[i]) << i;
    EXPECT_EQ(lines[2].colour, Nearest_RGB_Color(255, 0, 0));
    EXPECT_EQ(lines[1].colour, Nearest_RGB_Color(0, 0, 0));
}

// The support displacements of the removed point: one of a load case the kept point has none
// of goes over with its values; one of a load case both have stays the kept point's, with the
// difference reported; nothing is left on the removed point.
TEST_F(PointCleanup, TheKeptPointTakesOverTheRemovedPointsSupportDisplacements) {
    Set_Cleanup_Snap_Distance(0.01);
    Model_Point* a = Point(0, 0, 0, 1);
    Model_Point* b = Point(0.004, 0, 0, 2);
    Support_Displacement* own = Find_Or_New_Displacement(7, a);
    own->vt = 1.5;
    Support_Displacement* other = Find_Or_New_Displacement(7, b);
    other->vt = 2.0;
    Support_Displacement* moved = Find_Or_New_Displacement(9, b);
    moved->phi_r = 0.25;
    Mark_Candidate_Points(0);
    int y = 0;
    EXPECT_EQ(Remove_Duplicate_Points(area, &y), 1);
    ASSERT_EQ(Count_All_Displacements(), 2);
    ASSERT_NE(Find_Displacement(a, 7), nullptr);
    EXPECT_EQ(Find_Displacement(a, 7)->vt, 1.5);
    ASSERT_NE(Find_Displacement(a, 9), nullptr);
    EXPECT_EQ(Find_Displacement(a, 9)->phi_r, 0.25);
    bool reported = false;
    for (const auto& l : Report_Lines(area))
        reported |= l.text == "Punkt 1 und Punkt 2: St\x81tzensenkungen unterschiedlich, Punkt 1 "
                              "beh\x84lt ihre Angaben.";
    EXPECT_TRUE(reported);
    Delete_All_Displacements();
}

TEST_F(PointCleanup, ASystemPointAfterALoadCasePointStays) {
    Set_Cleanup_Snap_Distance(0.01);
    Model_Point* a = Point(0, 0, 0, 1);
    Model_Point* b = Point(0.004, 0, 0, 2);
    Mark_Candidate_Points(0);
    a->layer = 3, a->role = 1; // a load-case point in the scope
    EXPECT_EQ(Remove_Duplicate_Points(-1, nullptr), 1);
    EXPECT_EQ(First_Point(), b);
    EXPECT_EQ(Count_Points(), 1);
}

TEST_F(PointCleanup, WithoutDuplicatesTheStepWritesItsNoFindingLine) {
    Set_Cleanup_Snap_Distance(0.01);
    Point(0, 0, 0, 1);
    Point(0.02, 0, 0, 2);
    Mark_Candidate_Points(0);
    int y = 0;
    EXPECT_EQ(Remove_Duplicate_Points(area, &y), 0);
    const auto lines = Report_Lines(area);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, std::string("keine geometrisch doppelten Punkte gefunden  \x06"));
    EXPECT_EQ(lines[1].colour, Get_Cleanup_No_Finding_Colour());
    EXPECT_EQ(y, 15 + 15 + 5);
}

TEST_F(PointCleanup, NumbersFiveFiveFiveBecomeFiveMaxPlusOneMaxPlusTwo) {
    Model_Point* a = Point(0, 0, 0, 5);
    Model_Point* b = Point(1, 0, 0, 5);
    Model_Point* c = Point(2, 0, 0, 5);
    Point(3, 0, 0, 9);
    Model_Line* l = Line(b, c);
    EXPECT_EQ(Check_Point_Numbers(-1, nullptr), 3);
    int y = 0;
    EXPECT_EQ(Fix_Duplicate_Point_Numbers(area, &y), 2);
    EXPECT_EQ(a->number, 5);
    EXPECT_EQ(b->number, 10);
    EXPECT_EQ(c->number, 11);
    EXPECT_EQ(l->start_number, 10);
    EXPECT_EQ(l->end_number, 11);
    EXPECT_EQ(Check_Point_Numbers(-1, nullptr), 0);
    const auto lines = Report_Lines(area);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].text, "Punktnummer 5 in 10 ge\x84ndert.");
    EXPECT_EQ(lines[2].text, "Punktnummer 5 in 11 ge\x84ndert.");
}

TEST_F(PointCleanup, TheGridFindsTheSamePairsAsThePairByPairSearch) {
    // 500 points on a coarse lattice with small offsets: many chains of near points. The
    // reference walks the pairs from the head again after every removal.
    const double snap = 0.05;
    Set_Cleanup_Snap_Distance(snap);
    struct Xyz {
        double x, y, z;
        int number;
    };
    std::vector<Xyz> ref;
    unsigned seed = 12345;
    auto next = [&]() { return (seed = seed * 1103515245u + 12345u) >> 8 & 0xFFFF; };
    for (int i = 0; i < 500; ++i) {
        const Xyz p{(next() % 20) * 0.04, (next() % 10) * 0.04, (next() % 3) * 0.03, i + 1};
        ref.push_back(p);
        Point(p.x, p.y, p.z, p.number);
    }
    int expected = 0;
    for (bool found = true; found;) {
        found = false;
        for (size_t i = 0; i < ref.size() && !found; ++i)
            for (size_t j = i + 1; j < ref.size() && !found; ++j) {
                const double dx = ref[i].x - ref[j].x, dy = ref[i].y - ref[j].y,
                             dz = ref[i].z - ref[j].z;
                if (std::sqrt(dx * dx + dy * dy + dz * dz) <= snap) {
                    ref.erase(ref.begin() + long(j));
                    ++expected, found = true;
                }
            }
    }
    Mark_Candidate_Points(0);
    EXPECT_EQ(Remove_Duplicate_Points(-1, nullptr), expected);
    std::vector<int> left;
    for (const Model_Point* p = First_Point(); p; p = p->next) left.push_back(p->number);
    std::vector<int> want;
    for (const Xyz& p : ref) want.push_back(p.number);
    EXPECT_EQ(left, want);
    EXPECT_GT(expected, 100);
}

// Points of a load-case layer whose load case is gone: one where a line ends goes to the system
// layer, a lone one is deleted; a point of a load case that still exists and the system's points
// stay as they are. The report names each and ends with the notice.
TEST_F(PointCleanup, PointsOfAVanishedLoadCaseGoToTheSystemLayerOrAreDeleted) {
    EditorLastfall* lc = Einw_New_Lastfall();
    lc->number = 1;
    Model_Point* a = Point(0, 0, 0, 1);
    Model_Point* ended = Point(4, 0, 0, 2);
    ended->layer = 77;
    Line(a, ended);
    Point(2, 2, 0, 3)->layer = 77;
    Point(3, 3, 0, 4)->layer = lc->id;
    int y = 10;
    EXPECT_EQ(Check_Point_Layers(area, &y), 2);
    std::vector<std::pair<int, int>> left; // number, layer
    for (const Model_Point* p = First_Point(); p; p = p->next) left.push_back({p->number, p->layer});
    EXPECT_EQ(left, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {4, lc->id}}));
    const auto lines = Report_Lines(area);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Punkt 2 ohne Folienzuordnung");
    EXPECT_EQ(lines[1].text, "Punkt 3 ohne Folienzuordnung");
    EXPECT_EQ(lines[2].text,
              "Die o. a. Punkte werden gel\x94scht oder in die Systemfolie verschoben"); // gelöscht
    EXPECT_EQ(lines[2].colour, Nearest_RGB_Color(30, 160, 180));
    EXPECT_EQ(y, 10 + 2 * 15 + 21);
    // Nothing left to repair: silent, no finding.
    EXPECT_EQ(Check_Point_Layers(-1, nullptr), 0);
    Einw_Free_Lists();
}

// The model file of a user whose load case 77 was deleted: kwint loads it and saves it, and the
// calculation input the save writes (after its clean-up) holds the point where line 5 ends as a
// system point and not the lone point of layer 77.
TEST_F(PointCleanup, TheCalculationInputKeepsNoLonePointOfAMissingLoadCase) {
    std::string kwd = Geo_Read_Text(std::string(SUITE_SOURCE_DIR) + "/examples/square/QUAD.KWD");
    auto replace = [&](const std::string& from, const std::string& to) {
        const size_t at = kwd.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        kwd.replace(at, from.size(), to);
    };
    replace("POINTS 4\n", "POINTS 6\n");
    replace("\n\nPOINT_GEN", "\n5 5 77 1.000000 1.000000 0.000000 \xAE                    \xAF\n"
                             "6 6 77 2.000000 6.000000 0.000000 \xAE                    \xAF\n\nPOINT_GEN");
    replace("LINES 4\n", "LINES 5\n");
    replace("\n\nCIRCLES", "\n5 5 0 3 6 \xAE                    \xAF\n\nCIRCLES");
    const std::string component = dir + "/comp";
    std::filesystem::create_directories(component);
    Geo_Write_Text(component + "/QUAD.KWD", kwd);
    ASSERT_EQ(Geo_Save_Headless(dir, component, "QUAD", 104), 0) << Geo_Read_Text(dir + "/kwint.log");
    // The model points of KOORDI (the nodes the input module adds are numbered from 30001).
    std::vector<std::pair<double, double>> model;
    for (const std::string& row : Geo_Block_Rows(Geo_Read_Text(component + "/QUADXXUV.EIN"), "KOORDI")) {
        const std::vector<std::string> t = Geo_Tokens(row);
        if (t.size() < 4 || std::stoi(t[0]) > 30000) continue;
        model.push_back({std::stod(t[1]), std::stod(t[2])});
    }
    EXPECT_EQ(model, (std::vector<std::pair<double, double>>{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 6}}));
}

} // namespace
