// The area checks: overlapping positions, areas without a plane, small and unowned openings, the
// plane view, corrupt boundary references and the layer check of the areas.

#include <cstdio>
#include <string>
#include <vector>
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwundo.h"
#include "kwint/positions/kwareacheck.h"
#include "kwint/positions/kwareageo.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/tests/area_fixture.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"

namespace {

struct Drawn_Text {
    std::string text;
    int x, y;
};

class AreaChecks : public AreaTest {
  protected:
    int report = -1;
    void SetUp() override {
        AreaTest::SetUp();
        Clear_Undo_Files();
        Globals().edge_length = 0.8;
        report = Init_View_Area(10, 10, 600, 400, 0, 0);
        ASSERT_GE(report, 0);
    }
    void TearDown() override {
        Close_View_Area(report);
        Clear_Undo_Files();
        Globals().edge_length = 0.8;
        AreaTest::TearDown();
    }
    std::vector<Drawn_Text> Texts() const {
        std::vector<Drawn_Text> v;
        for (const ViewAreaItem* it = View_Area_Used(report)->first; it; it = it->next)
            if (it->kind == 1) v.push_back({it->text, it->x1, it->y1});
        return v;
    }
    int Count_Text(const std::string& s) const {
        int n = 0;
        for (const Drawn_Text& t : Texts())
            n += t.text == s;
        return n;
    }
    static std::string Ok(const char* title) { return std::string(title) + "  \x06"; }
};

const char* const Areas_Ok = "Fl\x84" "chendefinitionen";
const char* const Materials_Ok = "Materialangaben der Fl\x84" "chentr\x84ger";

} // namespace

// Overlap is told by the vertices of the one lying inside the other: an inner position is
// reported once with its number first; a strip crossing without a vertex inside is not.
TEST_F(AreaChecks, PositionsOverlapByTheirVertices) {
    struct Rect {
        double x0, y0, x1, y1;
    };
    struct Case {
        const char* what;
        Rect outer, inner;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"inside", {0, 0, 10, 8}, {2, 2, 4, 4}, {"Position 2 \x81" "berlappt Position 1"}},
        {"strip", {0, 1, 10, 2}, {4, 0, 5, 3}, {}},
        {"apart", {0, 0, 1, 1}, {3, 0, 4, 1}, {}},
    };
    auto rectangle = [this](const Rect& r) {
        return Polygon_Area(Area_Position, {{r.x0, r.y0}, {r.x1, r.y0}, {r.x1, r.y1}, {r.x0, r.y1}});
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Delete_All_Areas();
        Clear_View_Area(report);
        rectangle(c.outer)->ext_number = 1;
        rectangle(c.inner)->ext_number = 2;
        int y = 100;
        EXPECT_EQ(Check_Area_Planes_And_Overlaps(report, &y), int(c.lines.size()));
        for (const std::string& l : c.lines)
            EXPECT_EQ(Count_Text(l), 1);
        EXPECT_EQ(Count_Text(Ok(Areas_Ok)), c.lines.empty() ? 1 : 0);
        EXPECT_EQ(y, c.lines.empty() ? 120 : 100 + 15 * int(c.lines.size()));
        EXPECT_EQ(View_Mode(), 0) << "the 3D view comes back";
    }
}

// An opening of 0.5 m x 0.5 m under an element edge of 0.8 m (0.25 < 0.64) is counted and kept.
TEST_F(AreaChecks, ASmallOpeningIsReportedNotDeleted) {
    Polygon_Area(Area_Position, {{0, 0}, {10, 0}, {10, 8}, {0, 8}})->ext_number = 1;
    Model_Area* hole = Polygon_Area(Area_Opening, {{2, 2}, {2.5, 2}, {2.5, 2.5}, {2, 2.5}});
    Activate_Area_Plane(hole);
    Update_Area_Quantities();
    Set_View_Mode(0);
    ASSERT_NEAR(hole->signed_area, 0.25, 1e-9);
    int y = 0;
    EXPECT_EQ(Check_Area_Planes_And_Overlaps(report, &y), 1);
    EXPECT_TRUE(Area_Exists(hole));
    EXPECT_EQ(Count_Text("Es sind 1 Aussparungen definiert, die kleiner sind als das"), 1);
    EXPECT_EQ(Count_Text(Ok(Areas_Ok)), 0);
    EXPECT_EQ(y, 34);
    // At an edge of 0.5 m the square equals the opening: not smaller, not counted.
    Globals().edge_length = 0.5;
    Clear_View_Area(report);
    EXPECT_EQ(Check_Area_Planes_And_Overlaps(report, &y), 0);
    EXPECT_EQ(Count_Text(Ok(Areas_Ok)), 1);
}

// Areas without a plane are reported and deleted under one undo step.
TEST_F(AreaChecks, AreasWithoutAPlaneAreDeletedAfterAnUndoStep) {
    Model_Area* a = Polygon_Area(Area_Position, {{0, 0}, {1, 0}, {1, 1}});
    Model_Area* b = Polygon_Area(Area_Position, {{3, 0}, {4, 0}, {4, 1}});
    Model_Area* kept = Polygon_Area(Area_Position, {{6, 0}, {7, 0}, {7, 1}});
    a->plane = b->plane = nullptr;
    a->ext_number = 1, b->ext_number = 2, kept->ext_number = 3;
    int y = 0;
    EXPECT_EQ(Check_Area_Planes_And_Overlaps(report, &y), 2);
    EXPECT_EQ(Count_Areas(), 1);
    EXPECT_EQ(First_Area(), kept);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_EQ(Count_Text("Die o. a. Fl\x84" "che(n) werden automatisch gel\x94scht"), 1);
    EXPECT_EQ(y, 2 * 15 + 21);
    // Nothing to delete: no undo step.
    EXPECT_EQ(Check_Area_Planes_And_Overlaps(-1, nullptr), 0);
    EXPECT_EQ(Undo_State().stored, 1);
}

// An opening that no position holds is reported once for every position of its plane.
TEST_F(AreaChecks, AnUnownedOpeningIsReportedForEveryPositionOfItsPlane) {
    deck->name[0] = 0;
    std::snprintf(deck->name, sizeof deck->name, "%-21.21s", "Decke");
    Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    Polygon_Area(Area_Position, {{5, 0}, {9, 0}, {9, 4}, {5, 4}});
    Polygon_Area(Area_Position, {{10, 0}, {14, 0}, {14, 4}, {10, 4}});
    Polygon_Area(Area_Opening, {{20, 0}, {22, 0}, {22, 2}, {20, 2}});
    // The material check of the positions alone, to separate its findings.
    int material = 0;
    for (Model_Area* p = First_Area(); p; p = p->next)
        if (p->kind == Area_Position)
            material += Check_Area_Material(p, p->material, nullptr, nullptr, 0, -1, nullptr);
    int y = 0;
    EXPECT_EQ(Check_Openings_Assignment(report, &y), material + 3);
    EXPECT_EQ(Count_Text("Eine Aussparung in Ebene Decke"), 3);
    EXPECT_EQ(Count_Text("kann keiner Fl\x84" "chenposition zugeordnet werden."), 3);
    EXPECT_EQ(Count_Text(Ok(Materials_Ok)), 0);
    EXPECT_EQ(View_Mode(), 0);
    // Inside a position it is owned: nothing more than the materials.
    Delete_All_Areas();
    Clear_View_Area(report);
    Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    Polygon_Area(Area_Opening, {{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    const int one = Check_Area_Material(First_Area()->next, First_Area()->next->material, nullptr,
                                        nullptr, 0, -1, nullptr);
    y = 0;
    EXPECT_EQ(Check_Openings_Assignment(report, &y), one);
    EXPECT_EQ(Count_Text("Eine Aussparung in Ebene Decke"), 0);
    EXPECT_EQ(Count_Text(Ok(Materials_Ok)), one == 0 ? 1 : 0);
}

// In the plane view neither check looks at anything.
TEST_F(AreaChecks, ThePlaneViewChecksNothing) {
    Polygon_Area(Area_Position, {{0, 0}, {10, 0}, {10, 8}, {0, 8}});
    Polygon_Area(Area_Position, {{2, 2}, {4, 2}, {4, 4}, {2, 4}});
    Polygon_Area(Area_Opening, {{20, 0}, {22, 0}, {22, 2}, {20, 2}});
    Model_Area* planeless = Polygon_Area(Area_Position, {{30, 0}, {31, 0}, {31, 1}});
    planeless->plane = nullptr;
    Activate_Area_Plane(First_Area()->next);
    ASSERT_EQ(View_Mode(), 2);
    int y = 50;
    EXPECT_EQ(Check_Area_Planes_And_Overlaps(report, &y), 0);
    EXPECT_EQ(Check_Openings_Assignment(report, &y), 0);
    EXPECT_EQ(y, 50);
    EXPECT_TRUE(Texts().empty());
    EXPECT_TRUE(Area_Exists(planeless));
}

// A boundary entry naming a line outside the line list is reported and left alone.
TEST_F(AreaChecks, ACorruptBoundaryReferenceIsReported) {
    Model_Area* a = Polygon_Area(Area_Position, {{0, 0}, {1, 0}, {1, 1}});
    int y = 0;
    EXPECT_EQ(Report_Corrupt_Boundary(report, &y), 0);
    Model_Line stranger;
    Model_Line* own = a->boundary->next->line;
    a->boundary->next->line = &stranger;
    EXPECT_EQ(Report_Corrupt_Boundary(report, &y), 1);
    EXPECT_EQ(y, 15);
    EXPECT_EQ(a->boundary->next->line, &stranger);
    a->boundary->next->line = own;
}

// An area on the layer of a load case that does not exist is deleted; the system layer is kept.
TEST_F(AreaChecks, AreasOfAMissingLoadCaseAreDeleted) {
    Model_Area* system = Polygon_Area(Area_Position, {{0, 0}, {1, 0}, {1, 1}});
    Model_Area* lost = Polygon_Area(Area_Load_Area, {{3, 0}, {4, 0}, {4, 1}});
    system->load_case = 0;
    lost->load_case = 4;
    int y = 0;
    EXPECT_EQ(Check_Area_Layers(report, &y), 1);
    EXPECT_FALSE(Area_Exists(lost));
    EXPECT_TRUE(Area_Exists(system));
    EXPECT_EQ(y, 15 + 21);
    EXPECT_EQ(Check_Area_Layers(-1, nullptr), 0);
}
