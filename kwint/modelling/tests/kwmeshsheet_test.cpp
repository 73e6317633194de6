// The mesh-density sheets by script: the point's switches and radii with their activity, the
// reinforcement's check box, the position's three values with the model's edge length and a
// direction as typed, every cancel leaving the record; the selection's commands that hand
// one record to all; the line's block of the property view in its pixels; the sub-sections
// POINT_GEN, LINE_GEN and AREA_GEN through the model file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kwint/app/kwdata.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwlinesheet.h"
#include "kwint/geometry/kwpointedit.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/geometry/kwpointsheet.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwareapick.h"
#include "kwint/positions/kwareasheet.h"
#include "kwint/positions/tests/area_fixture.h"
#include "platform/tests/sheet_marks.h"

namespace {

std::string Click(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
    return "press " + at + "release " + at;
}

class MeshSheets : public AreaTest {
  protected:
    void SetUp() override {
        AreaTest::SetUp();
        Application(104);
        if (Point_Pick_Kind() == 0) Init_Points();
        Undo_State() = Undo_Ring();
        Clear_Undo_Files();
    }
    void TearDown() override {
        Deselect_All_Points();
        Deselect_All_Areas();
        Clear_Undo_Files();
        AreaTest::TearDown();
    }
};

// The point sheet "Verdichtung" (300 x 217, centred): the switches at (14, 40) and (14, 68),
// the radii's fields at (50, 106) and (50, 132), their up arrows right of the 56 pixels of a
// field of five characters.
struct Point_Sheet_Spots {
    int x0 = NPIXEL_X / 2 - 150, y0 = NPIXEL_Y / 2 - 108;
    std::string Star() const { return Click(x0 + 24, y0 + 50 + 28); }
    std::string Inner_Up() const { return Click(x0 + 50 + 56 + 7, y0 + 106 + 4); }
    std::string Outer_Up() const { return Click(x0 + 50 + 56 + 7, y0 + 132 + 4); }
};

// "Fixstern" and both radii take no click while "Fixpunkt" is off, the radii none while the
// star is off; the same clicks work once the switches allow them; OK stores all four fields.
TEST_F(MeshSheets, ThePointSheetsSwitchesRuleTheirFields) {
    Point_Generation g;
    g.fix_star = 1; // a star without a fix point: shown, not usable
    const Point_Sheet_Spots s;
    Script("sheet Verdichtung\n" + s.Star() + s.Inner_Up() + "click \"Fixpunkt\"\n" +
           s.Inner_Up() + s.Star() + s.Outer_Up() + "click \"OK\"\n");
    ASSERT_EQ(Edit_Point_Generation(&g), 1) << Log();
    EXPECT_EQ(g.fix_point, 1);
    EXPECT_EQ(g.fix_star, 0);            // the second click on the star, the first went nowhere
    EXPECT_NEAR(g.r_inner, 0.5, 1e-12);  // one step of 0.1 while both were on
    EXPECT_NEAR(g.r_outer, 0.8, 1e-12);  // its step came after the star went off
    // Cancelled after clicks: the record as it was.
    const Point_Generation before = g;
    Script("sheet Verdichtung\nclick \"Fixstern\"\n" + s.Inner_Up() + "click \"Abbrechen\"\n");
    EXPECT_EQ(Edit_Point_Generation(&g), 0);
    EXPECT_EQ(g.fix_star, before.fix_star);
    EXPECT_EQ(g.r_inner, before.r_inner);
    EXPECT_EQ(Edit_Point_Generation(nullptr), 0);
}

// A second value of 0.5 is no fix reinforcement: the box shows empty (by its pixels) and OK
// stores 0.0; a click turns it on or off; the factor is never touched; cancel keeps the record.
TEST_F(MeshSheets, TheReinforcementSheetStoresOneOrZero) {
    const struct {
        double second;
        bool click;
        double stored;
    } cases[] = {{0.5, false, 0.0}, {1.0, false, 1.0}, {1.0, true, 0.0}, {0.0, true, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        Area_Generation g;
        g.factor = 1.7, g.second = c.second;
        Script(std::string("sheet Generierungsoptionen\n") +
               (c.click ? "click \"Fixverst\xC3\xA4rkung\"\n" : "") + "click \"OK\"\n");
        ASSERT_EQ(Edit_Reinforcement_Generation(&g), 1) << Log();
        EXPECT_EQ(g.second, c.stored);
        EXPECT_EQ(g.factor, 1.7);
    }
    Area_Generation g;
    g.second = 1.0;
    Script("sheet Generierungsoptionen\nclick \"Fixverst\xC3\xA4rkung\"\nclick \"Abbrechen\"\n");
    EXPECT_EQ(Edit_Reinforcement_Generation(&g), 0);
    EXPECT_EQ(g.second, 1.0);
    // The box by its pixels: empty for 0.5, ticked once clicked, empty again.
    g.second = 0.5;
    Sheet_Marks marks;
    Script("sheet Generierungsoptionen\n" + Click_Every_Mark(1) + "click \"Marke 1\"\nsleep 100\n"
           "wait \"Marken\"\nclick \"Abbrechen\"\n");
    EXPECT_EQ(Edit_Reinforcement_Generation(&g), 0);
    EXPECT_EQ(Marks_Not_Matching(marks.Seen()), std::vector<std::string>{});
    EXPECT_EQ(Mark_States(marks.Seen()), (std::vector<std::string>{".", "X", "."}));
}

// The position sheet edits the model's edge length with the position's factor and direction;
// a typed direction is stored as typed (the default 0 stays), the direction's step arrows run
// from 0.05 to 3.0 like the others' (up from 0 gives 0.10, up from 45 gives 3.00); cancel keeps
// all three.
TEST_F(MeshSheets, ThePositionSheetSetsTheModelsEdgeLength) {
    // The sheet (360 x 206, centred): the direction's field at (138, 134), its up arrow right of
    // the 56 pixels of a field of five characters.
    const int x0 = NPIXEL_X / 2 - 180, y0 = NPIXEL_Y / 2 - 103;
    const std::string direction_up = Click(x0 + 138 + 56 + 7, y0 + 134 + 4);
    const struct {
        const char* edge;
        const char* factor;
        const char* direction; // nothing typed for none
        bool up;
        double want_edge, want_factor, want_direction;
    } cases[] = {{nullptr, nullptr, nullptr, false, 0.5, 1.0, 0.0},
                 {"0.4", "0.75", "90", false, 0.4, 0.75, 90.0},
                 {"0.3", "2", "-30", false, 0.3, 2.0, -30.0},
                 {nullptr, nullptr, "200", false, 0.5, 1.0, 200.0},
                 {nullptr, nullptr, nullptr, true, 0.5, 1.0, 0.1},
                 {nullptr, nullptr, "45", true, 0.5, 1.0, 3.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.direction ? c.direction : "-") + (c.up ? " up" : ""));
        Globals().edge_length = 0.5;
        Area_Generation g;
        std::string script = "sheet Generierungsangaben\n";
        if (c.edge) script += std::string("field \"globale Element-\" ") + c.edge + "\n";
        if (c.factor) script += std::string("field \"Faktor f\xC3\xBCr Netzdichte\" ") + c.factor + "\n";
        if (c.direction) script += std::string("field \"Generierungsrichtung\" ") + c.direction + "\n";
        if (c.up) script += direction_up;
        Script(script + "click \"OK\"\n");
        ASSERT_EQ(Edit_Position_Generation(&g), 1) << Log();
        EXPECT_NEAR(Globals().edge_length, c.want_edge, 1e-12);
        EXPECT_NEAR(g.factor, c.want_factor, 1e-12);
        EXPECT_NEAR(g.second, c.want_direction, 1e-12);
    }
    // An edge length beyond the field's bounds, set elsewhere, stays when it is not touched.
    Globals().edge_length = 4.0;
    Area_Generation kept;
    Script("sheet Generierungsangaben\nfield \"Faktor f\xC3\xBCr Netzdichte\" 0.5\nclick \"OK\"\n");
    ASSERT_EQ(Edit_Position_Generation(&kept), 1);
    EXPECT_EQ(Globals().edge_length, 4.0);
    EXPECT_EQ(kept.factor, 0.5);
    Globals().edge_length = 0.5;
    Area_Generation g;
    Script("sheet Generierungsangaben\nfield \"globale Element-\" 0.2\n"
           "field \"Generierungsrichtung\" 45\nclick \"Abbrechen\"\n");
    EXPECT_EQ(Edit_Position_Generation(&g), 0);
    EXPECT_EQ(Globals().edge_length, 0.5);
    EXPECT_EQ(g.second, 0.0);
    EXPECT_EQ(Edit_Position_Generation(nullptr), 0);
}

// The selected points get the first one's record, with one undo step; cancel takes none.
TEST_F(MeshSheets, TheSelectedPointsTakeTheFirstPointsRecord) {
    Model_Point* a = Point_At(0, 0);
    Model_Point* b = Point_At(1, 0);
    Model_Point* c = Point_At(2, 0);
    Free_Point_Generation(c->generation);
    c->generation = nullptr;
    for (Model_Point* p : {a, b, c})
        Select_Point(p);
    Script("sheet Verdichtung\nclick \"Fixpunkt\"\nclick \"Abbrechen\"\n");
    Edit_Generation_Of_Selected_Points();
    EXPECT_EQ(Undo_State().stored, 0);
    EXPECT_EQ(a->generation->fix_point, 0);
    Script("sheet Verdichtung\nclick \"Fixpunkt\"\nclick \"Fixstern\"\nclick \"OK\"\n");
    Edit_Generation_Of_Selected_Points();
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[(Undo_State().index + 9) % 10],
                 "Generierungsoptionen ausgew\x84hlter Punkte bearbeiten");
    for (Model_Point* p : {a, b, c}) {
        ASSERT_NE(p->generation, nullptr);
        EXPECT_EQ(p->generation->fix_point, 1);
        EXPECT_EQ(p->generation->fix_star, 1);
    }
    EXPECT_NE(b->generation, a->generation);
}

// The selected positions get the first one's factor and direction; reinforcements their own
// sheet's switch.
TEST_F(MeshSheets, TheSelectedAreasTakeTheFirstAreasRecord) {
    Model_Area* p = Polygon_Area(Area_Position, {{0, 0}, {1, 0}, {1, 1}});
    Model_Area* q = Polygon_Area(Area_Position, {{3, 0}, {4, 0}, {4, 1}});
    Model_Area* r = Polygon_Area(Area_Reinforcement, {{6, 0}, {7, 0}, {7, 1}});
    ASSERT_TRUE(p->generation && q->generation && r->generation);
    Toggle_Area_Selection(p);
    Toggle_Area_Selection(q);
    Toggle_Area_Selection(r);
    Script("sheet Generierungsangaben\nfield \"Faktor f\xC3\xBCr Netzdichte\" 0.5\n"
           "field \"Generierungsrichtung\" 90\nclick \"OK\"\n");
    Edit_Selected_Areas_Generation(Area_Position);
    EXPECT_EQ(Undo_State().stored, 1);
    for (Model_Area* a : {p, q}) {
        EXPECT_EQ(a->generation->factor, 0.5);
        EXPECT_EQ(a->generation->second, 90.0);
    }
    EXPECT_EQ(r->generation->second, 0.0);
    Script("sheet Generierungsoptionen\nclick \"Fixverst\xC3\xA4rkung\"\nclick \"OK\"\n");
    Edit_Selected_Areas_Generation(Area_Reinforcement);
    EXPECT_EQ(r->generation->second, 1.0);
    EXPECT_EQ(p->generation->second, 90.0);
    EXPECT_EQ(Undo_State().stored, 2);
}

// The individual sheets' button "Generierungsoptionen" opens the object's own sheet, as one
// undo step with its text.
TEST_F(MeshSheets, TheIndividualSheetsOpenTheMeshDensitySheets) {
    Model_Point* p = Point_At(1, 1);
    Script("sheet Individueller Punkt\nclick \"Generierungsoptionen\"\nsheet Verdichtung\n"
           "click \"Fixpunkt\"\nclick \"OK\"\nclick \"Ende\"\n");
    Edit_Individual_Point(p);
    EXPECT_EQ(p->generation->fix_point, 1) << Log();
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[(Undo_State().index + 9) % 10],
                 "Generierungseigenschaften eines Punktes bearbeiten");
    Model_Area* position = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 4}});
    Model_Area* reinforcement = Polygon_Area(Area_Reinforcement, {{1, 1}, {2, 1}, {2, 2}});
    Script("sheet Individuelle Fl\x84" "che\nclick \"Generierungsoptionen\"\n"
           "sheet Generierungsangaben\nfield \"Faktor f\xC3\xBCr Netzdichte\" 0.5\nclick \"OK\"\n"
           "click \"Ende\"\n");
    Edit_Individual_Area(position, nullptr);
    EXPECT_EQ(position->generation->factor, 0.5) << Log();
    Script("sheet Individuelle Fl\x84" "che\nclick \"Generierungsoptionen\"\n"
           "sheet Generierungsoptionen\nclick \"Fixverst\xC3\xA4rkung\"\nclick \"OK\"\n"
           "click \"Ende\"\n");
    Edit_Individual_Area(reinforcement, nullptr);
    EXPECT_EQ(reinforcement->generation->second, 1.0) << Log();
    EXPECT_EQ(Undo_State().stored, 3) << Log();
    EXPECT_STREQ(Undo_State().texts[(Undo_State().index + 9) % 10],
                 "Generierungsoptionen einer Verst\x84rkung bearbeiten");
}

// The line's block: its heading in red with a red rule from (10, y + 6) to (290, y + 6) under
// it, then one line by the switches.
TEST_F(MeshSheets, TheLinesBlockInThePropertyView) {
    const int left = 120, top = 100;
    ASSERT_EQ(Define_Prop_Sheet(left - 20, top - 40, left + 340, top + 220, 1, 0, "Linie", 1, 1), 1);
    const int n = Init_View_Area(left, top, left + 320, top + 200, 0, 0);
    ASSERT_GE(n, 0);
    Line_Generation g;
    const struct {
        int fix, refine;
        const char* text;
    } cases[] = {{0, 1, "- keine -"},
                 {1, 0, "explizite Fixlinie ohne Verdichtungsvorgaben"},
                 {1, 1, "gew\x84hlte Elementkantenl\x84nge: 0.650 m"}};
    g.edge_length = 0.65;
    for (const auto& c : cases) {
        Free_View_Area_Items(n);
        g.fix_line = c.fix, g.refine = c.refine;
        int y = 40;
        Draw_Line_Mesh_Density(n, &y, &g);
        EXPECT_EQ(y, 40 + 25 + 21);
        std::vector<std::string> texts;
        for (const ViewAreaItem* it = View_Area_Slot(n)->first; it; it = it->next)
            if (it->text) texts.push_back(it->text);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0], "N E T Z V E R D I C H T U N G S V O R G A B E N");
        EXPECT_EQ(texts[1], c.text);
    }
    // The individual line's view holds the block between its base rows and its supports.
    Model_Line* l = Line(0, 0, 3, 0);
    l->generation->fix_line = 1;
    Show_Line_Base_Properties(n, l);
    std::string all;
    for (const ViewAreaItem* it = View_Area_Slot(n)->first; it; it = it->next)
        if (it->text) all += std::string(it->text) + "|";
    const size_t block = all.find("N E T Z V E R D I C H T U N G S V O R G A B E N|explizite");
    EXPECT_NE(block, std::string::npos) << all;
    EXPECT_LT(all.find("L\x84nge:"), block);
    EXPECT_GT(all.find("L A G E R E I G E N S C H A F T E N"), block);
    int y = 0;
    Free_View_Area_Items(n);
    Draw_Line_Mesh_Density(n, &y, nullptr);
    Activate_Prop_Sheet();
    Activate_View_Area(n);
    pxFlsh();
    Snapshot png(dir + "/line.png");
    ASSERT_TRUE(png.Ok());
    // The rule's row: red from x 10 to 290 of the area, nothing red a row above or below it.
    const int row = top + 25 + 6;
    EXPECT_EQ(png.Count(0xFF0000, left + 10, row, left + 290, row), 281);
    EXPECT_EQ(png.Count(0xFF0000, left + 10, row + 1, left + 290, row + 1), 0);
    EXPECT_EQ(png.Count(0xFF0000, left + 292, row, left + 318, row), 0);
    // The heading's red letters above the rule.
    EXPECT_GT(png.Count(0xFF0000, left + 10, row - 16, left + 290, row - 3), 50);
    Close_View_Area(n);
    Undefine_Prop_Sheet();
}

// The sub-sections through the model file: every record back to six decimals; a LINE_GEN record
// naming line 99 of 10 and one that does not scan are passed over and the next one read; without
// the sub-sections the records keep their defaults.
TEST_F(MeshSheets, TheSubSectionsThroughTheModelFile) {
    Model_Area* p = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    Model_Area* r = Polygon_Area(Area_Reinforcement, {{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    for (int k = 0; k < 2; ++k)
        Line(6, k, 7, k);
    ASSERT_EQ(Count_Lines(), 10);
    Model_Point* star = First_Point()->next;
    *star->generation = Point_Generation{1, 1, 0.3333333, 1.2345678};
    Model_Line* third = First_Line()->next->next;
    *third->generation = Line_Generation{1, 1, 0.1234567};
    p->generation->factor = 0.6666666, p->generation->second = -37.5;
    r->generation->second = 1.0;
    auto save = [&]() {
        FILE* f = std::fopen("model.KWD", "wb");
        EXPECT_EQ(Write_Data_to_File(f), 1);
        std::fclose(f);
        return Geo_Read_Text("model.KWD");
    };
    auto load = [&](const std::string& text) {
        Clear_Model();
        Geo_Write_Text("model.KWD", text);
        FILE* f = std::fopen("model.KWD", "rb");
        ASSERT_EQ(Read_Data_from_File(f), 1);
        std::fclose(f);
    };
    const std::string first = save();
    EXPECT_NE(first.find("\nPOINT_GEN 12\n1 0 0 0.400000 0.800000\n2 1 1 0.333333 1.234568\n"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("\n3 1 1 0.123457\n"), std::string::npos);
    EXPECT_NE(first.find("\nAREA_GEN 2\n"), std::string::npos);
    // The three sub-sections of a text, each up to the section after it.
    auto sub_sections = [](const std::string& text) {
        std::string out;
        for (auto [key, end] : {std::pair{"\nPOINT_GEN ", "\nPOINT_LAG "},
                                {"\nLINE_GEN ", "\nBEAM_MAT "}, {"\nAREA_GEN ", "\nSCHANIERE "}}) {
            const size_t a = text.find(key), b = text.find(end, a);
            out += a == std::string::npos || b == std::string::npos ? std::string("(none)")
                                                                    : text.substr(a, b - a);
        }
        return out;
    };
    load(first);
    EXPECT_EQ(sub_sections(save()), sub_sections(first));
    const Model_Point* p2 = First_Point()->next;
    EXPECT_EQ(p2->generation->fix_star, 1);
    EXPECT_DOUBLE_EQ(p2->generation->r_inner, 0.333333);
    EXPECT_DOUBLE_EQ(p2->generation->r_outer, 1.234568);
    const Model_Line* l3 = First_Line()->next->next;
    EXPECT_DOUBLE_EQ(l3->generation->edge_length, 0.123457);
    int positions = 0;
    for (const Model_Area* a = First_Area(); a; a = a->next) {
        if (a->kind == Area_Position) {
            ++positions;
            EXPECT_DOUBLE_EQ(a->generation->factor, 0.666667);
            EXPECT_DOUBLE_EQ(a->generation->second, -37.5);
        } else {
            EXPECT_EQ(a->generation->second, 1.0);
        }
    }
    EXPECT_EQ(positions, 1);

    // LINE_GEN of three records: line 99, a broken one, line 5.
    std::string text = first;
    const size_t from = text.find("\nLINE_GEN 10\n");
    const size_t to = text.find("\nBEAM_MAT", from);
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos);
    text.replace(from, to - from, "\nLINE_GEN 3\n99 1 1 0.25\n4 1 x 0.5\n5 1 0 0.75\n");
    load(text);
    int k = 0;
    for (const Model_Line* l = First_Line(); l; l = l->next) {
        ++k;
        ASSERT_NE(l->generation, nullptr);
        EXPECT_EQ(l->generation->fix_line, k == 5 ? 1 : 0) << k;
        EXPECT_EQ(l->generation->edge_length, k == 5 ? 0.75 : 0.8) << k;
    }

    // Without the three sub-sections: the defaults.
    text = first;
    for (const char* key : {"\nPOINT_GEN ", "\nLINE_GEN ", "\nAREA_GEN "}) {
        const size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        text.replace(at, 1, "\n#");
    }
    load(text);
    for (const Model_Point* q = First_Point(); q; q = q->next) {
        EXPECT_EQ(q->generation->fix_point + q->generation->fix_star, 0);
        EXPECT_EQ(q->generation->r_inner, 0.4);
        EXPECT_EQ(q->generation->r_outer, 0.8);
    }
    for (const Model_Line* l = First_Line(); l; l = l->next) {
        EXPECT_EQ(l->generation->fix_line + l->generation->refine, 0);
        EXPECT_EQ(l->generation->edge_length, 0.8);
    }
    for (const Model_Area* a = First_Area(); a; a = a->next) {
        EXPECT_EQ(a->generation->factor, 1.0);
        EXPECT_EQ(a->generation->second, 0.0);
    }
}

} // namespace
