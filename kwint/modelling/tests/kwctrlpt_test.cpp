// Control points of the plane frame: their model-file section written and read back, the two
// blocks of the frame input (distances from the end that comes first along the chain, the
// position along the chain, the fixed output scopes), and the renumbering and reversal hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinegroup.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/modelling/kwctrlpt.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/modelling/kwspecpts.h"
#include "vemoextr/dialog/viewarea.h"

namespace {

class ControlPoints : public LineTest {
  protected:
    void SetUp() override {
        LineTest::SetUp();
        Application(220);
        Init_Control_Points();
    }
    void TearDown() override {
        Delete_All_Control_Points();
        Free_All_Groups();
        Application(105);
        Init_Control_Points();
        LineTest::TearDown();
    }
    static Control_Point* Beam_Point(int line, double s, int from_end) {
        Control_Point* c = New_Control_Point(2);
        c->number = line, c->s = s, c->from_end = from_end;
        return c;
    }
    // The block of the text from its keyword to the next empty line or the end.
    static std::string Block(const std::string& text, const std::string& key) {
        const size_t at = text.find("\n" + key + "\n");
        if (at == std::string::npos) return "(missing)";
        const size_t end = text.find("\n\n", at + 1);
        return text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at);
    }
};

constexpr const char* Node_Standard = " 18 1 1 0 1 1 1 0 1 1 2 1 0 1 2 1 0 0 0\n";
constexpr const char* Beam_Standard = " 18 1 1 1 1 1 1 0 1 1 1 1 1 1 1 1 0 0 1\n";
constexpr const char* Ones = " 18 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n";

TEST_F(ControlPoints, TheSectionIsWrittenAndReadBack) {
    Control_Point* a = New_Control_Point(1);
    a->number = 3, a->export_forces = 0, a->text = strdup("Lager A");
    Control_Point* b = Beam_Point(2, 1.25, 1);
    b->scope_mode = 2, b->scope_mask = 40960;
    New_Control_Point(7)->x = 0.5; // a kind of no meaning stays and is written back
    const std::string expected = "\nCONTROLPOINTS 1\n"
                                 " 1 3 0 2 0 1 1 0 0.000 0.000 0.000 \xAELager A\xAF\n"
                                 " 2 2 1 0 1 1 2 40960 1.250 0.000 0.000 \xAE\xAF\n"
                                 " 7 1 0 2 1 1 1 0 0.000 0.500 0.000 \xAE\xAF\n 0\n";
    EXPECT_EQ(Written(Write_Control_Points), expected);
    EXPECT_EQ(Read_With(Read_Control_Points, "\nLINES 0\n" + expected), 3);
    ASSERT_EQ(kwint::Count_Control_Points(), 3);
    EXPECT_EQ(std::string(First_Control_Point()->text), "Lager A");
    EXPECT_EQ(First_Control_Point()->next->text, nullptr);
    EXPECT_EQ(Written(Write_Control_Points), expected);
    // Only " 0": an empty list.
    EXPECT_EQ(Read_With(Read_Control_Points, "\nCONTROLPOINTS 1\n 0\n"), 0);
    EXPECT_EQ(kwint::Count_Control_Points(), 0);
    // A record that breaks off ends the list with the ones before it.
    EXPECT_EQ(Read_With(Read_Control_Points, "\nCONTROLPOINTS 1\n" + expected.substr(17, 58) +
                                                 " 2 2 1 0 x\n"),
              1);
    EXPECT_EQ(Reports(), 1);
    // Outside the plane frame nothing is written.
    Application(105);
    Init_Control_Points();
    EXPECT_EQ(Written(Write_Control_Points), "");
}

// s = 2 m from the end node of a 5 m line that runs against its chain at station 4 m: from the
// chain's side it is 2 m from the line's start, 6 m along the chain. s = 7 m on a 5 m line of no
// chain: 7 m as given, clamped to 5 m along it; from its end 0 both.
TEST_F(ControlPoints, BeamDistancesFromTheChainsSide) {
    Model_Line* first = Line(Point(0, 0, 0, 1), Point(4, 0, 0, 2));
    Model_Line* against = Line(Point(9, 0, 0, 3), first->end);
    Model_Line* free_line = Line(Point(0, 5, 0, 4), Point(5, 5, 0, 5));
    first->number = 1, against->number = 2, free_line->number = 3;
    Line_Group* chain = New_Group(3, 2);
    Add_Group_Item(chain, first, 0);
    Add_Group_Item(chain, against, 1);
    Set_Line_Group_Link(first, chain, 3);
    Set_Line_Group_Link(against, chain, 3);
    ASSERT_DOUBLE_EQ(Get_Line_Length(against), 5);
    Beam_Point(2, 2, 1);
    Beam_Point(3, 7, 0);
    Beam_Point(3, 7, 1);
    Control_Point* node = New_Control_Point(1);
    node->number = 2, node->detail = 0;
    Control_Point* maximal = New_Control_Point(1);
    maximal->number = 5, maximal->scope_mode = 0, maximal->export_forces = 0;
    New_Control_Point(1)->number = 99; // no such point: not written
    New_Control_Point(3)->number = 1;  // a support point on a line: neither node nor beam
    const std::string text = Written(Write_Control_Points_Input);
    EXPECT_EQ(Block(text, "KONTROLLPUNKTE"), "KONTROLLPUNKTE\n1\n0\n3\n  2 2.000000 3\n"
                                             "  3 7.000000 3\n  3 0.000000 3\n0\n2\n  2 2\n  5 1\n");
    EXPECT_EQ(text.substr(text.find("\nCONTROLPOINTS\n") + 1),
              std::string("CONTROLPOINTS\n 1\n 1 2\n 2 0 1 2 0.000\nTXB0\n") + Node_Standard +
                  " 5 1 0 2 0.000\nTXB0\n" + Ones + " 2 3\n 2 1 1 0 6.000\nTXB0\n" +
                  Beam_Standard + " 3 1 1 0 5.000\nTXB0\n" + Beam_Standard +
                  " 3 1 1 0 0.000\nTXB0\n" + Beam_Standard + " 0\n");
}

// The texts of the view area.
std::vector<std::string> Texts(int n) {
    std::vector<std::string> t;
    for (const ViewAreaItem* it = View_Area_Used(n)->first; it; it = it->next)
        if (it->kind == 1) t.push_back(it->text);
    return t;
}

// The check: a node and a beam that do not exist, distances below 0 and beyond the length
// (5 m + 1 cm passes, 7 m does not); kinds 3 and 4 are not checked.
TEST_F(ControlPoints, TheCheck) {
    Model_Line* l = Line(Point(0, 0, 0, 1), Point(5, 0, 0, 2));
    l->number = 1;
    Control_Point* node = New_Control_Point(1);
    node->number = 2;
    Beam_Point(1, 5.01, 0);
    New_Control_Point(3)->number = 9;
    int n = Init_View_Area(10, 10, 600, 400, 0, 0);
    int y = 100;
    EXPECT_EQ(Check_Control_Points(n, &y), 0);
    EXPECT_EQ(Texts(n), std::vector<std::string>{"Kontrollpunkte \x06"});
    EXPECT_EQ(y, 120);
    Close_View_Area(n);
    New_Control_Point(1)->number = 8;
    Beam_Point(4, 1, 0);
    Beam_Point(1, -0.5, 0);
    Beam_Point(1, 7, 0);
    n = Init_View_Area(10, 10, 600, 400, 0, 0);
    y = 100;
    EXPECT_EQ(Check_Control_Points(n, &y), 4);
    const std::string correct = "Korrigieren Sie den Wert in der Kontrollpunkttabelle.";
    EXPECT_EQ(Texts(n),
              (std::vector<std::string>{
                  "Kontrollpunkte: Der Knoten 8 existiert nicht.",
                  "L\x94schen Sie den Knoten in der Kontrollpunkttabelle.",
                  "Kontrollpunkte: Der Stab 4 existiert nicht.",
                  "L\x94schen Sie den Stab in der Kontrollpunkttabelle.",
                  "Kontrollpunkte: Die s-Koordinate des Stabes 1 ist kleiner als 0.", correct,
                  "Kontrollpunkte: Die s-Koordinate des Stabes 1 ist gr\x94\xE1" "er als die "
                  "Stabl\x84nge.",
                  correct}));
    EXPECT_EQ(y, 100 + 4 * 27 + 5);
    Close_View_Area(n);
    EXPECT_EQ(Check_Control_Points(-1, nullptr), 4);
}

// A file without CONTROLPOINTS: its point and beam detail points become control points at the
// same place, a beam point measured along its chain from the chain's side of its line less the
// line's station; the position and support points are dropped. An own output scope reaches the
// frame input switch by switch.
TEST_F(ControlPoints, OlderFilesConvertTheirDetailPoints) {
    Model_Line* first = Line(Point(0, 0, 0, 1), Point(4, 0, 0, 2));
    Model_Line* against = Line(Point(9, 0, 0, 3), first->end);
    first->number = 1, against->number = 2;
    Line_Group* chain = New_Group(3, 2);
    Add_Group_Item(chain, first, 0);
    Add_Group_Item(chain, against, 1);
    Set_Line_Group_Link(first, chain, 3);
    Set_Line_Group_Link(against, chain, 3);
    Reset_Detail_Points();
    Output_Scope own{};
    own.s[0] = 1, own.s[9] = 2, own.s[13] = 3, own.s[17] = 1;
    Detail_Points_Point().push_back({2, 2, own});
    Detail_Points_Line(2).push_back({1, 1, 2, 1.5, own});
    Detail_Points_Line(2).push_back({2, 2, 2, 6.5, own}); // 2.5 m into the second line
    Detail_Points_Line(3).push_back({1, 0, 1, 1.0, own});
    Detail_Points_Area().push_back({1, 1, 0.5, 0.5, own});
    const std::string older = Written(Write_SpecialPoints);
    Reset_Detail_Points();
    EXPECT_EQ(Read_With(Read_Control_Points, older), 3);
    ASSERT_EQ(kwint::Count_Control_Points(), 3);
    const Control_Point* node = First_Control_Point();
    const Control_Point* beam = node->next;
    const Control_Point* along = beam->next;
    EXPECT_EQ(node->kind, 1);
    EXPECT_EQ(node->number, 2);
    EXPECT_EQ(node->export_forces, 0);
    EXPECT_EQ(node->detail, 1);
    EXPECT_EQ(node->symbol, 2);
    EXPECT_EQ(beam->kind, 2);
    EXPECT_EQ(beam->from_end, 1);
    EXPECT_DOUBLE_EQ(beam->s, 1.5);
    EXPECT_EQ(beam->symbol, 0);
    // The second line runs against the chain: 2.5 m from its end node, which is x = 6.5.
    EXPECT_EQ(along->number, 2);
    EXPECT_EQ(along->from_end, 1);
    EXPECT_DOUBLE_EQ(along->s, 2.5);
    EXPECT_TRUE(Detail_Points_Area().empty());
    EXPECT_TRUE(Detail_Points_Line(3).empty());
    // The frame input: the chain position 6.5 m back, and the own switches as set.
    const std::string text = Written(Write_Control_Points_Input);
    EXPECT_NE(text.find("\n 2 1 0 0 6.500\nTXB0\n 18 1 0 0 0 0 0 0 0 0 2 0 0 0 3 0 0 0 1\n"),
              std::string::npos)
        << text;
    // Line 1 from its end node 1.5 m: 2.5 m from the chain's start.
    for (const char* row : {"\n 1 1 0 0 2.500\n", "\n 2 1 0 2 0.000\n"})
        EXPECT_NE(text.find(row + std::string("TXB0\n 18 1 0 0 0 0 0 0 0 0 2 0 0 0 3 0 0 0 1\n")),
                  std::string::npos)
            << row;
    // A section with only " 0" is no older file.
    Detail_Points_Point().push_back({2, 2, own});
    EXPECT_EQ(Read_With(Read_Control_Points, older + "\nCONTROLPOINTS 1\n 0\n"), 0);
    EXPECT_EQ(kwint::Count_Control_Points(), 0);
    Reset_Detail_Points();
}

TEST_F(ControlPoints, RenumberingAndReversal) {
    Control_Point* one = Beam_Point(1, 1, 0);
    Control_Point* two = Beam_Point(2, 1, 0);
    Control_Point* node = New_Control_Point(1);
    node->number = 1;
    Renumber_Control_Point_Lines(1, 2, 0);
    Renumber_Control_Point_Lines(2, 1, 0);
    Renumber_Control_Point_Lines(0, 0, 1);
    EXPECT_EQ(one->number, 2);
    EXPECT_EQ(two->number, 1);
    EXPECT_EQ(node->number, 1);
    Renumber_Control_Point_Nodes(1, 4, 0);
    Renumber_Control_Point_Nodes(0, 0, 1);
    EXPECT_EQ(node->number, 4);
    EXPECT_EQ(one->number, 2);
    // A reversed line: the points on it count from the other end.
    Model_Line* l = Line(Point(0, 0, 0, 1), Point(5, 0, 0, 2));
    l->number = 2;
    Reverse_Line(l);
    EXPECT_EQ(one->from_end, 1);
    EXPECT_EQ(two->from_end, 0);
}

} // namespace
