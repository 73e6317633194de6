// The load steps of the data-state check: loads without their object or load case deleted with
// one line each, doubtful ones reported and kept, the line layout and the view mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kwint/app/kwplanemode.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/tests/load_fixture.h"
#include "kwint/positions/kwarea.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"

namespace {

struct Report_Line {
    std::string text;
    int x, y, bold;
};

class LoadChecks : public LoadTest {
  protected:
    int report = -1;
    void SetUp() override {
        LoadTest::SetUp();
        Clear_Area_Loads();
        report = Init_View_Area(10, 10, 600, 400, 0, 0);
        ASSERT_GE(report, 0);
    }
    void TearDown() override {
        Close_View_Area(report);
        Clear_Area_Loads();
        LoadTest::TearDown();
    }
    std::vector<Report_Line> Lines() const {
        std::vector<Report_Line> v;
        for (const ViewAreaItem* it = View_Area_Used(report)->first; it; it = it->next)
            if (it->kind == 1)
                v.push_back({it->text, it->x1, it->y1, (it->font & 0x10000) || it->x2 == 1});
        return v;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> v;
        for (const Report_Line& l : Lines())
            v.push_back(l.text);
        return v;
    }
    Area_Load* Area_Load_On(Model_Area* a, int key) {
        Area_Load* l = New_Area_Load();
        l->area = a;
        l->loadcase = key;
        l->q1[2] = 5;
        l->mask = Area_Load_Content_Mask(l);
        return l;
    }
    Line_Load* Line_Load_On(Model_Line* line, int key) {
        Line_Load* l = New_Line_Load();
        l->line = line;
        l->loadcase = key;
        l->start[2] = l->end[2] = 2;
        Set_Line_Load_Flags(l);
        return l;
    }
    Point_Load* Point_Load_On(Model_Point* p, int key) {
        Point_Load* l = New_Point_Load();
        l->point = p;
        l->loadcase = key;
        l->value[2] = 10;
        Set_Point_Load_Flags(l);
        return l;
    }
};

const std::string Deleted = " (wird automatisch gel\x94scht)";

} // namespace

// Area loads: without area or load case deleted (in this order of the findings), on an opening
// kept, a missing support point bold, three collinear points not computable; the lines 15 apart,
// 5 more after the last, the view mode as before.
TEST_F(LoadChecks, AreaLoads) {
    Model_Area* plate = Square();
    Model_Area* hole = Polygon_Area(Area_Opening, {{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    Point_At(3, 3);
    Number();
    Model_Area ghost;
    Area_Load_On(&ghost, lc->id);                 // area gone
    Area_Load_On(&ghost, 999);                    // area gone (first finding only)
    Area_Load* orphan = Area_Load_On(plate, 999); // load case gone
    (void)orphan;
    Area_Load* opening = Area_Load_On(hole, lc->id);
    Area_Load* missing = Area_Load_On(plate, lc->id);
    missing->constant = 0;
    const int p1 = Get_Point_Ext_Number(Point_At(0, 0)), p2 = Get_Point_Ext_Number(Point_At(4, 0));
    const int p3 = Get_Point_Ext_Number(Point_At(4, 4)), p4 = Get_Point_Ext_Number(Point_At(3, 3));
    missing->point[0] = p1, missing->point[1] = 77, missing->point[2] = p3;
    Area_Load* flat = Area_Load_On(plate, lc->id);
    flat->constant = 0;
    flat->point[0] = p1, flat->point[1] = p4, flat->point[2] = p3; // (0,0), (3,3), (4,4)
    Area_Load* good = Area_Load_On(plate, lc->id);
    good->constant = 0;
    good->point[0] = p1, good->point[1] = p2, good->point[2] = p3;

    Set_View_Mode(0);
    int y = 100;
    EXPECT_EQ(Check_Area_Loads(report, &y), 6);
    const std::vector<std::string> expected = {
        "Fl\x84" "chenlast ohne Fl\x84" "chenverkn\x81pfung gefunden" + Deleted,
        "Fl\x84" "chenlast ohne Fl\x84" "chenverkn\x81pfung gefunden" + Deleted,
        "Fl\x84" "chenlast ohne Lastfallverkn\x81pfung gefunden" + Deleted,
        "Lastfall 1: Fl\x84" "chenlast in Aussparung gefunden",
        "Lastfall 1: Punkt 77 zur Definition der ver\x84nderlichen Fl\x84" "chenlast existiert nicht!",
        "ver\x84nderlichen Fl\x84" "chenlast in Lastfall 1: Lastverteilung ist nicht berechenbar!",
    };
    EXPECT_EQ(Texts(), expected);
    const std::vector<Report_Line> lines = Lines();
    for (size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(lines[k].x, 10);
        EXPECT_EQ(lines[k].y, 100 + 15 * int(k));
        EXPECT_EQ(lines[k].bold, k >= 4) << lines[k].text;
    }
    EXPECT_EQ(y, 100 + 6 * 15 + 5);
    EXPECT_EQ(View_Mode(), 0);
    // The three without area or load case are gone, the others stay in list order.
    std::vector<Area_Load*> kept;
    for (Area_Load* l = First_Area_Load(); l; l = l->next)
        kept.push_back(l);
    EXPECT_EQ(kept, (std::vector<Area_Load*>{opening, missing, flat, good}));

    // Checked again: nothing deleted any more, the same three reported; silently no line.
    y = 0;
    EXPECT_EQ(Check_Area_Loads(-1, &y), 3);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(Count_Area_Loads(), 4);
}

// No finding: no line and no extra 5 pixels.
TEST_F(LoadChecks, NothingToReport) {
    Model_Area* plate = Square();
    Number();
    Area_Load_On(plate, lc->id);
    Line_Load_On(First_Line(), lc->id);
    Point_Load_On(First_Point(), lc->id);
    int y = 40;
    EXPECT_EQ(Check_Point_Loads(report, &y) + Check_Line_Loads(report, &y) +
                  Check_Area_Loads(report, &y),
              0);
    EXPECT_EQ(y, 40);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Count_Area_Loads() + Count_Line_Loads() + Count_Point_Loads(), 3);
}

// Line loads: without line or load case deleted; the plane reference, self weight, temperature,
// beam axis and position findings reported with line and load-case numbers, the records kept.
TEST_F(LoadChecks, LineLoads) {
    Square();
    Model_Area* hole = Polygon_Area(Area_Opening, {{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    Number();
    Model_Line* line = First_Line();
    Model_Line* second = line->next;
    const int n1 = Get_Line_Ext_Number(line), n2 = Get_Line_Ext_Number(second);
    Model_Line ghost_line;
    Model_Plane ghost_plane;
    Line_Load_On(&ghost_line, lc->id);
    Line_Load_On(line, 999);
    Line_Load* all = Line_Load_On(line, lc->id);
    all->kind = Line_Load_Plane;
    all->plane = &ghost_plane;
    all->gamma = 25;
    all->dtn = 10;
    all->position_mode = -1;
    Line_Load* placed = Line_Load_On(second, lc->id);
    placed->position_mode = 1;
    placed->position = hole; // an opening is no position
    Line_Load* on_plane = Line_Load_On(second->next, lc->id);
    on_plane->kind = Line_Load_Plane;
    on_plane->plane = deck; // a plane of the list: no finding

    int y = 0;
    EXPECT_EQ(Check_Line_Loads(report, &y), 7);
    char t[5][120];
    std::snprintf(t[0], 120, "Linienlast auf Linie %d in Lastfall 1: ung\x81ltiger Ebenenbezug", n1);
    std::snprintf(t[1], 120, "Eigengewichtslast (Linie %d, Lastfall 1): Linie ohne Stabeigenschaften", n1);
    std::snprintf(t[2], 120, "Temperaturlasten (Linie %d, Lastfall 1): Linie ohne Stabeigenschaften", n1);
    std::snprintf(t[3], 120,
                  "Linienlasten auf Stabachse (Linie %d, Lastfall 1): Linie ohne Stabeigenschaften", n1);
    std::snprintf(t[4], 120, "Positionsbez. Linienlast (Linie %d, Lastfall 1): falsche Positionsangabe", n2);
    const std::vector<std::string> expected = {
        "Linienlast ohne Linienverkn\x81pfung gefunden" + Deleted,
        "Linienlast ohne Lastfallverkn\x81pfung gefunden" + Deleted, t[0], t[1], t[2], t[3], t[4]};
    EXPECT_EQ(Texts(), expected);
    for (const Report_Line& l : Lines())
        EXPECT_FALSE(l.bold) << l.text;
    EXPECT_EQ(y, 7 * 15 + 5);
    std::vector<Line_Load*> kept;
    for (Line_Load* l = First_Line_Load(); l; l = l->next)
        kept.push_back(l);
    EXPECT_EQ(kept, (std::vector<Line_Load*>{all, placed, on_plane}));
    EXPECT_EQ(all->position_mode, -1);
    EXPECT_EQ(placed->position, hole);
}

// Point loads: without point or load case deleted; in the rotational shell a load at
// |X| < 0.001 is reported and kept, one at X = 0.002 is not; in another class nothing.
TEST_F(LoadChecks, PointLoads) {
    Model_Point* axis = Create_Point(0.0005, 0, 1);
    Model_Point* off = Create_Point(0.002, 0, 2);
    Renumber_Points();
    Model_Point ghost;
    Point_Load_On(&ghost, lc->id);
    Point_Load_On(axis, 999);
    Point_Load* on_axis = Point_Load_On(axis, lc->id);
    Point_Load* beside = Point_Load_On(off, lc->id);

    int y = 20;
    EXPECT_EQ(Check_Point_Loads(report, &y), 2); // the plate: no axis of rotation
    EXPECT_EQ(y, 20 + 2 * 15 + 5);
    EXPECT_EQ(Count_Point_Loads(), 2);

    Application(121);
    y = 0;
    EXPECT_EQ(Check_Point_Loads(report, &y), 1);
    const std::string expected = "Der Punkt " + std::to_string(Get_Point_Ext_Number(axis)) +
                                 " liegt auf der Rotationsachse und kann nicht belastet werden.";
    const std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Punktlast ohne Punktverkn\x81pfung gefunden" + Deleted);
    EXPECT_EQ(texts[1], "Punktlast ohne Lastfallverkn\x81pfung gefunden" + Deleted);
    EXPECT_EQ(texts[2], expected);
    EXPECT_EQ(Lines()[2].y, 0);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(First_Point_Load(), on_axis);
    EXPECT_EQ(on_axis->next, beside);
}
