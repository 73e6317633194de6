// The segment loads of the shell input (ABSC): self weight, temperature, the constant loads G, S
// and W, tangential and Z-dependent loads with the pieces worked by hand; pictures without
// pieces, other kinds and records whose segment or load case is gone write nothing.
#include <gtest/gtest.h>

#include <string>

#include "kwint/frame/tests/beamload_fixture.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/shell/kwshellinput.h"

namespace {

class ShellLoads : public BeamLoadTest {
  protected:
    void SetUp() override {
        BeamLoadTest::SetUp();
        Application(121);
    }
};

TEST_F(ShellLoads, TheRecordsOfEveryKindInTheirOrder) {
    Loadcase(1);
    Loadcase(2);
    Model_Line* wall = Beam(5, 0, 5, 10); // vertical, 10 m
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, wall);
    r->self_weight = 1, r->density = 25;
    r->temperature = 1, r->tu = -5, r->to = 10;
    // Z-dependent first in the list, it is written last: q 1 at z 2 to 5 at z 6 acts on the piece
    // from 2 m after the start to 10 - 6 = 4 m before the end.
    Load_Picture* z = Add_Load_Picture(r, 13);
    z->a = 2, z->qa = 1, z->e = 6, z->qe = 5;
    Load_Picture* tangential = Add_Load_Picture(r, 12);
    tangential->qa = 0.75;
    Load_Picture* wind = Add_Load_Picture(r, 1);
    wind->direction = 3, wind->qa = 1.5;
    Load_Picture* snow = Add_Load_Picture(r, 1);
    snow->direction = 2, snow->qa = 2.0;
    Load_Picture* zero = Add_Load_Picture(r, 1); // ordinate 0: nothing
    zero->qa = 0;
    Load_Picture* partial = Add_Load_Picture(r, 2); // kinds 2 to 11 are not written
    partial->qa = 3, partial->qe = 3, partial->a = 1, partial->l = 2, partial->e = 7;
    Calc_Load_Segments(r, Get_Line_Length(wall));
    // A second load case: the weight G; then a record without pieces (z range below the line).
    Frame_Beam_Loads* r2 = Get_Frame_Beam_Loads(102, wall);
    Load_Picture* g = Add_Load_Picture(r2, 1);
    g->direction = 1, g->qa = -4;
    Load_Picture* below = Add_Load_Picture(r2, 13);
    below->a = 20, below->qa = 1, below->e = 30, below->qe = 2;
    Calc_Load_Segments(r2, Get_Line_Length(wall));
    const std::string n = std::to_string(wall->number);
    EXPECT_EQ(Written(Write_Shell_Segment_Loads),
              "\nABSC\n"
              " " + n + " 1 5 25.000000 0.000000 0.000000 0.000000 /\n"
              " " + n + " 1 2 -5.000000 10.000000 0.000000 0.000000 /\n"
              " " + n + " 1 1 0.000000 1.500000 0.000000 0.000000 'W' /\n"
              " " + n + " 1 1 2.000000 0.000000 0.000000 0.000000 'S' /\n"
              " " + n + " 1 1 0.750000 0.000000 0.000000 0.000000 'W' /\n"
              " " + n + " 1 11 2.000000 1.000000 4.000000 5.000000 'W' /\n"
              " " + n + " 2 1 -4.000000 0.000000 0.000000 0.000000 'G' /\n"
              " -1 /\n");
}

TEST_F(ShellLoads, RecordsOfAGoneSegmentOrLoadCaseAreSkipped) {
    Loadcase(1);
    Model_Line* wall = Beam(5, 0, 5, 10);
    Frame_Beam_Loads* gone_case = Get_Frame_Beam_Loads(109, wall); // no load case 9
    gone_case->self_weight = 1, gone_case->density = 25;
    Frame_Beam_Loads* no_beam = New_Frame_Beam_Loads();
    no_beam->loadcase = 101, no_beam->self_weight = 1, no_beam->density = 25;
    // Tangential in mode 2 of kind 13: type 12.
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, wall);
    Load_Picture* t = Add_Load_Picture(r, 13);
    t->mode = 2, t->a = 0, t->qa = 3, t->e = 10, t->qe = 3;
    Calc_Load_Segments(r, Get_Line_Length(wall));
    const std::string n = std::to_string(wall->number);
    EXPECT_EQ(Written(Write_Shell_Segment_Loads),
              "\nABSC\n " + n + " 1 12 0.000000 3.000000 0.000000 3.000000 'W' /\n -1 /\n");
}

} // namespace
