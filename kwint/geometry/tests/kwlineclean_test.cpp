// Line clean-up steps: a reversed duplicate passing its groups and data to the kept line,
// degenerate lines (foreign points untouched), duplicate numbers in the order of the pairs,
// the number and end-point checks, the no-finding line without a bar left.
#include "kwint/geometry/kwlineclean.h"

#include "kwint/geometry/kwlinegroup.h"
#include "kwint/geometry/kwlinesplit.h"
#include "kwint/geometry/tests/cleanup_report.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/positions/kwlsupport.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/gfx.h"

namespace {

// Gives the tests an empty group list and an open view area for the report to go to. Tests that
// pass -1 and a null y instead run the same steps without that area and look at the returned count
// and the model alone.
class LineCleanup : public LineTest {
  protected:
    // Negative until SetUp has opened an area. A failed ASSERT_GE there skips the test body, so
    // the tests use the number without checking it.
    int area = -1;
    void SetUp() override {
        LineTest::SetUp();
        Free_All_Groups();
        area = Init_View_Area(10, 10, 600, 400, 0, 1);
        ASSERT_GE(area, 0);
    }
    void TearDown() override {
        Close_View_Area(area);
        // Group items point to lines, so the groups go before the base class takes its turn.
        Free_All_Groups();
        LineTest::TearDown();
    }
    // Writes the number straight into the line, so a test can give two lines the same number or
    // the number 0.
    static Model_Line* Numbered(Model_Line* l, int number) {
        l->number = number;
        return l;
    }
};

// a runs from p to q and b from q to p over the same stretch. The earlier line a stays, and what
// hung on b has to arrive at a.
TEST_F(LineCleanup, AReversedDuplicatePassesItsGroupAndSupportOnInverted) {
    Model_Point* p = Point(0, 0, 0, 1);
    Model_Point* q = Point(4, 0, 0, 2);
    Model_Point* r = Point(8, 0, 0, 3);
    Model_Line* a = Numbered(Line(p, q), 1);
    Model_Line* b = Numbered(Line(q, p), 2);
    Model_Line* c = Numbered(Line(q, r), 3);
    Line_Group* bank = New_Group(2, 4);
    Add_Group_Item(bank, b, 0);
    Add_Group_Item(bank, c, 0);
    // Membership is held on both sides, as an item in the group and as link 2 in the line. The
    // checks below look at both for a.
    Set_Line_Group_Link(b, bank, 2);
    Set_Line_Group_Link(c, bank, 2);
    b->support = New_Line_Support();
    b->support->disp_g = -1;
    // The role decides whether an object takes part in the clean-up, so the lines get one before
    // the step runs.
    for (Model_Line* l = First_Line(); l; l = l->next) l->role = 1;
    int y = 0;
    EXPECT_EQ(Remove_Duplicate_Lines(area, &y), 1);
    EXPECT_EQ(Count_Lines(), 2);
    EXPECT_EQ(Line_Exists(a), 1);
    EXPECT_EQ(Get_Line_Group_Link(a, 2), bank);
    ASSERT_EQ(bank->count, 2);
    EXPECT_EQ(bank->items[0].object, a);
    // b was entered with 0. Since a runs the other way, its entry in the same place has to carry
    // 1.
    EXPECT_EQ(bank->items[0].reversed, 1);
    EXPECT_EQ(Get_Group_Line_Reversal(bank, c), 0); // c runs along the chain
    ASSERT_TRUE(Is_Line_Support_Set(a->support));
    // The value arrives with its sign unchanged, although a runs against b.
    EXPECT_EQ(a->support->disp_g, -1);
    // p had a and b and keeps one line; q had a, b and c and keeps two.
    EXPECT_EQ(Get_Point_Line_Count(p), 1);
    EXPECT_EQ(Get_Point_Line_Count(q), 2);
    const auto lines = Report_Lines(area);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "doppelte Linien eliminieren");
    // The report texts use the DOS code page, where 0x94 is ö, 0x84 is ä and 0x81 is ü. A hex
    // escape runs on over following hex digits, so a text with a letter from a to f after the
    // umlaut would need its literal split there.
    EXPECT_EQ(lines[1].text, "Linie 2 gel\x94scht.");
    EXPECT_EQ(lines[1].colour, Nearest_RGB_Color(255, 0, 0));
    // A second pass finds nothing: the bar goes, the no-finding line follows the heading.
    Clear_View_Area(area);
    // The step moves y on as it writes, so a new report starts from 0 again.
    y = 0;
    EXPECT_EQ(Remove_Duplicate_Lines(area, &y), 0);
    const auto again = Report_Lines(area);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1].text, std::string("keine doppelten Linien gefunden  \x06"));
    EXPECT_EQ(again[1].y, 22 - 7);
    // The text stands at 15 and y ends at 35, leaving room for whatever is written next.
    EXPECT_EQ(y, 22 - 7 + 15 + 5);
}

TEST_F(LineCleanup, ASystemLineAfterALoadCaseLineStays) {
    Model_Point* p = Point(0, 0, 0, 1);
    Model_Point* q = Point(4, 0, 0, 2);
    Model_Line* a = Numbered(Line(p, q), 1);
    Model_Line* b = Numbered(Line(p, q), 2);
    // a comes first in the list, which saved the first line in the test above. The layer outweighs
    // that order: a goes and b stays.
    a->layer = 4;
    a->role = b->role = 1;
    EXPECT_EQ(Remove_Duplicate_Lines(-1, nullptr), 1);
    EXPECT_EQ(First_Line(), b);
}

TEST_F(LineCleanup, DegenerateLinesGoAndForeignPointsKeepTheirCounts) {
    Model_Point* p = Point(0, 0, 0, 1);
    Model_Point* q = Point(1, 0, 0, 2);
    Model_Line* good = Numbered(Line(p, q), 1);
    Model_Line* null_end = Numbered(Line(p, q), 2);
    Model_Line* corrupt = Numbered(Line(p, q), 3);
    Model_Line* loop = Numbered(Line(p, q), 4);
    // The ends are swapped by hand, so the count of the point left behind is lowered by hand too.
    // q falls from 4 to 1 this way, and the step must leave that 1 alone.
    Add_Point_Line_Count(null_end->end, -1);
    null_end->end = nullptr;
    // A point on the stack that does not belong to the model. The step has to notice this and drop
    // the line without lowering the count of 7.
    Model_Point foreign;
    foreign.line_count = 7;
    Add_Point_Line_Count(corrupt->end, -1);
    corrupt->end = &foreign;
    Add_Point_Line_Count(loop->end, -1);
    loop->end = p;
    // The loop now touches p with both ends, so p counts 5: four starts and this end.
    Add_Point_Line_Count(p, 1);
    int y = 0;
    EXPECT_EQ(Remove_Degenerate_Lines(area, &y), 3);
    EXPECT_EQ(First_Line(), good);
    EXPECT_EQ(Count_Lines(), 1);
    EXPECT_EQ(foreign.line_count, 7);
    EXPECT_EQ(Get_Point_Line_Count(q), 1);
    const auto lines = Report_Lines(area);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].colour, Get_Cleanup_No_Finding_Colour()); // its heading is green
    EXPECT_EQ(lines[1].text, "Linie 2 gel\x94scht (Punktverweis = Nullpointer).");
    EXPECT_EQ(lines[2].text, "Linie 3 gel\x94scht (Punktverweis korrupt).");
    EXPECT_EQ(lines[3].text, "Linie 4 gel\x94scht (Anfangsknoten = Endknoten).");
}

TEST_F(LineCleanup, DuplicateNumbersAreRepairedPairByPair) {
    // 5, 7, 7, 5: the first 5 renumbers the last line (8), then the first 7 the third (9).
    Model_Point* p = Point(0, 0, 0, 1);
    Model_Point* q = Point(1, 0, 0, 2);
    const int numbers[] = {5, 7, 7, 5};
    std::vector<Model_Line*> lines;
    for (int n : numbers) lines.push_back(Numbered(Line(p, q), n));
    // The pairs are 5 with 5 and 7 with 7. The check changes nothing, so the repair below meets
    // the same two.
    EXPECT_EQ(Check_Line_Numbers(-1, nullptr), 2);
    EXPECT_EQ(Fix_Duplicate_Numbers(area, nullptr), 2);
    EXPECT_EQ(lines[0]->number, 5);
    EXPECT_EQ(lines[1]->number, 7);
    // New numbers follow the highest in use: 7 gives 8 for the last line, then 8 gives 9 for this
    // one.
    EXPECT_EQ(lines[2]->number, 9);
    EXPECT_EQ(lines[3]->number, 8);
    const auto report = Report_Lines(area);
    ASSERT_EQ(report.size(), 3u);
    EXPECT_EQ(report[1].text, "Liniennummer 5 in 8 ge\x84ndert.");
    EXPECT_EQ(report[2].text, "Liniennummer 7 in 9 ge\x84ndert.");
}

TEST_F(LineCleanup, TheChecksCountPairsAndMissingEnds) {
    Model_Point* p = Point(0, 0, 0, 1);
    Model_Point* q = Point(1, 0, 0, 2);
    for (int i = 0; i < 3; ++i) Numbered(Line(p, q), 5);
    Numbered(Line(p, q), 0);
    // Three lines numbered 5 form three pairs (1-2, 1-3, 2-3), and the line numbered 0 adds one
    // finding.
    EXPECT_EQ(Check_Line_Numbers(-1, nullptr), 3 + 1);
    Model_Line* broken = Numbered(Line(p, q), 9);
    Add_Point_Line_Count(broken->start, -1);
    broken->start = nullptr;
    EXPECT_EQ(Check_Line_End_Points(-1, nullptr), 1);
    Add_Point_Line_Count(broken->end, -1);
    broken->end = nullptr;
    // Takes out the line without ends, so that the length check below meets lines with two points.
    Remove_Degenerate_Lines(-1, nullptr);
    Globals().cleanup_snap = 3.0; // 0.03 m
    Model_Point* near = Point(0.02, 0, 0, 3);
    Line(p, near);
    // The new line of 0.02 m is below the 0.03 m limit; the others are 1 m long.
    EXPECT_EQ(Check_Line_Lengths(-1, nullptr), 1);
    EXPECT_EQ(Line_Exists(nullptr), 0);
}

TEST_F(LineCleanup, TwoCrossingLinesGetTheirPointInTheFirstPassOnly) {
    Line(Point(0, 0, 0, 1), Point(2, 2, 0, 2));
    Line(Point(0, 2, 0, 3), Point(2, 0, 0, 4));
    for (Model_Line* l = First_Line(); l; l = l->next) l->role = 1;
    Mark_Candidate_Points(0);
    Set_Cleanup_Running(1);
    int y = 0;
    EXPECT_GT(Create_Points_At_Line_Crossings(area, &y), 0);
    // Both diagonals are cut at (1, 1), giving two lines each, and the new centre joins the four
    // corner points.
    EXPECT_EQ(Count_Lines(), 4);
    EXPECT_EQ(Count_Points(), 5);
    Model_Point* centre = Find_System_Point_At(1, 1, 0);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(Get_Point_Line_Count(centre), 4);
    // The split has made new lines, so the roles are set afresh. Otherwise a count of 0 could just
    // mean that lines were left out of the second pass.
    for (Model_Line* l = First_Line(); l; l = l->next) l->role = 1;
    Clear_View_Area(area);
    y = 0;
    // The four lines now meet at the centre with their ends, which does not count as crossing.
    EXPECT_EQ(Create_Points_At_Line_Crossings(area, &y), 0);
    const auto lines = Report_Lines(area);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, std::string("keine sich schneidenden Linien gefunden  \x06"));
    EXPECT_EQ(Link_Points_On_Lines(-1, nullptr), 0);
    Set_Cleanup_Running(0);
}

// A point lying on a line that the manual clean-up's scope keeps apart: nothing is split, and
// the report names the point, the line and the scope, with the scope that links every point;
// a point a centimetre beside the line is not named. Both in the scope, the line is split.
TEST_F(LineCleanup, APointOnALineOutsideTheScopeIsNamedWithTheScope) {
    Model_Line* edge = Numbered(Line(Point(0, 0, 0, 1), Point(4, 0, 0, 2)), 1);
    Model_Point* on = Point(2, 0.0005, 0, 3); // within the snap distance of 1 mm
    Point(3, 0.01, 0, 4);                     // beside the line
    Set_Cleanup_Running(1);
    Set_Cleanup_Snap_Distance(0.001);
    // In each case one partner is outside the scope: the point, then the line, then the point
    // again. The last report has no hint, since scope 2 is already the one the hint recommends.
    struct Case {
        int scope, line_role, point_role;
        std::vector<std::string> report; // after the step's heading
    } cases[] = {
        {0, 2, 0,
         {"Punkt 3 auf Linie 1 nicht verkn\x81pft: Punkt kein Fixobjekt",
          "Fixobjekte: Punkte und Linien mit Lager-, Netz- oder Positionsbezug;",
          "alle Punkte verkn\x81pft der Bereich \"alle aktuell sichtbaren Objekte\"."}},
        {1, 0, 1,
         {"Punkt 3 auf Linie 1 nicht verkn\x81pft: Linie kein ausgew\x84hltes Objekt",
          "alle Punkte verkn\x81pft der Bereich \"alle aktuell sichtbaren Objekte\"."}},
        {2, 0, 0, {"Punkt 3 auf Linie 1 nicht verkn\x81pft: Punkt kein sichtbares Objekt"}},
    };
    for (const Case& c : cases) {
        Set_Cleanup_Scope(c.scope);
        edge->role = c.line_role;
        // The other points get role 1, so point 3 is the one whose role varies between the cases.
        for (Model_Point* p = First_Point(); p; p = p->next) p->role = p == on ? c.point_role : 1;
        Clear_View_Area(area);
        int y = 0;
        EXPECT_EQ(Link_Points_On_Lines(area, &y), 0) << c.scope;
        // Nothing is split, which also lets the next case start from the same single line.
        EXPECT_EQ(Count_Lines(), 1);
        std::vector<std::string> texts;
        for (const auto& l : Report_Lines(area)) texts.push_back(l.text);
        // Erasing the first element of an empty vector is undefined, so the test stops here if
        // even the heading is absent.
        ASSERT_FALSE(texts.empty());
        texts.erase(texts.begin());
        EXPECT_EQ(texts, c.report) << c.scope;
    }
    // Both in the scope: linked, nothing more said.
    edge->role = 2;
    // Scope 2 is still set from the last case, and with these roles it takes in both the line and
    // the point.
    on->role = 1;
    Clear_View_Area(area);
    int y = 0;
    EXPECT_EQ(Link_Points_On_Lines(area, &y), 1);
    // Point 3 cuts the line in two; point 4, a centimetre off, causes no further cut.
    EXPECT_EQ(Count_Lines(), 2);
    const auto lines = Report_Lines(area);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, std::string("Punkt 3 in Linie 1 gefunden. Linie wird geteilt."));
    // The save's clean-up has no scope to say.
    Set_Cleanup_Scope(-1);
    Set_Cleanup_Running(0);
}

} // namespace
