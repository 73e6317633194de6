// Line loads: the section LINE_LOADS of the three record levels read and written back, what the
// problem classes keep, records of missing lines, the records of LASTEINGABE by hand-made
// divisions (trapezoids, reversed segments, kind "S" on a rising line), the beam load records,
// splitting, replacing and the loads that cannot be applied; through the mesh generator and the
// FE calculation the force sums of an edge load (with and without the plate feature level) and
// of a load on a foil line inside the plate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kwint/app/kwdata.h"
#include "kwint/loads/tests/load_fixture.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/positions/kwareaprep.h"

namespace {

class LineLoads : public LoadTest {
  protected:
    Model_Line* a = nullptr;
    Model_Line* b = nullptr;
    void Two_Lines() {
        a = Line(0, 0, 4, 0);
        b = Line(0, 1, 4, 1);
        Number();
    }
    int Read(const std::string& text) {
        return Read_With([](FILE* f) { return Read_LLoads(f); }, "\nLINE_LOADS " + text);
    }
    std::string Saved() {
        return Written([](FILE* f) { return Write_LLoads(f); });
    }
    // A hand-made division: the line a boundary line of the position with n segments, its
    // interior nodes from 60001 on, running with the line or against it.
    static void Divide(Model_Line* l, Model_Area* position, int n, int reversed) {
        l->owner = position;
        l->role = 2;
        l->interior_nodes = n - 1;
        l->first_node = 60001;
        l->owner_orientation = reversed;
    }
    Line_Load* Load_On(Model_Line* l) {
        Line_Load* q = New_Line_Load();
        q->line = l;
        q->loadcase = lc->id;
        return q;
    }
};

// Kind codes 21 to 24 come back unchanged; 11 to 14 (no position line) read the temperatures and
// dimensions with position mode 0; 1 to 4 (neither) the defaults bm = hn = 1.0.
TEST_F(LineLoads, TheThreeRecordLevelsOfTheSection) {
    Application(105); // the folded plate keeps every value
    Two_Lines();
    const std::string level2 =
        " 1 7 -1 0 21 30.000000 25.000000\n"
        "    1.000000 2.000000 3.000000 4.000000 5.000000 6.000000 7.000000 8.000000\n"
        "    10.000000 20.000000 30.000000 0.500000 0.400000\n"
        "    -1 0\n"
        " 2 7 0 1 24 0.000000 0.000000\n"
        "    0.000000 0.000000 -5.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
        "    0.000000 0.000000 0.000000 1.000000 1.000000\n"
        "    0 0\n";
    ASSERT_EQ(Read("2\n" + level2), 1);
    ASSERT_EQ(Count_Line_Loads(), 2);
    EXPECT_EQ(Saved(), "\nLINE_LOADS 2\n" + level2);
    const Line_Load* q = First_Line_Load();
    EXPECT_EQ(q->line, a);
    EXPECT_EQ(q->kind, Line_Load_G);
    EXPECT_EQ(q->position_mode, -1);
    EXPECT_EQ(q->next->plane, deck);
    EXPECT_EQ(q->next->kind, Line_Load_Plane);
    const struct {
        int code, kind;
        const char* rest;
        double t0, bm;
    } levels[] = {
        {1, 1, "", 0, 1.0},           {2, 2, "", 0, 1.0},
        {3, 3, "", 0, 1.0},           {4, 4, "", 0, 1.0},
        {11, 1, "    5 0 0 0.3 0.6\n", 5, 0.3}, {12, 2, "    5 0 0 0.3 0.6\n", 5, 0.3},
        {13, 3, "    5 0 0 0.3 0.6\n", 5, 0.3}, {14, 4, "    5 0 0 0.3 0.6\n", 5, 0.3},
        {21, 1, "    5 0 0 0.3 0.6\n    0 0\n", 5, 0.3},
        {22, 2, "    5 0 0 0.3 0.6\n    0 0\n", 5, 0.3},
        {23, 3, "    5 0 0 0.3 0.6\n    0 0\n", 5, 0.3},
        {24, 4, "    5 0 0 0.3 0.6\n    0 0\n", 5, 0.3},
    };
    for (const auto& l : levels) {
        SCOPED_TRACE(l.code);
        Clear_Line_Loads();
        ASSERT_EQ(Read("2\n 1 7 -1 1 " + std::to_string(l.code) + " 0 0\n 0 0 -3 0 0 0 0 0\n" +
                       l.rest + " 2 7 -1 1 " + std::to_string(l.code) +
                       " 0 0\n 0 0 -4 0 0 0 0 0\n" + l.rest),
                  1);
        ASSERT_EQ(Count_Line_Loads(), 2);
        const Line_Load* r = First_Line_Load();
        EXPECT_EQ(r->kind, l.kind);
        EXPECT_EQ(r->start[2], -3);
        EXPECT_EQ(r->next->start[2], -4);
        EXPECT_EQ(r->t0, l.t0);
        EXPECT_EQ(r->bm, l.bm);
        EXPECT_EQ(r->hn, l.bm == 1.0 ? 1.0 : 0.6);
        EXPECT_EQ(r->position_mode, 0);
        // Written again, every record is of the newest level.
        EXPECT_NE(Saved().find(" 1 7 -1 1 " + std::to_string(20 + l.kind) + " "),
                  std::string::npos);
    }
}

// The plate class keeps qZ, ml, gamma, dtn and hn; the wall class qX, qY, gamma and t0. Records
// whose values are all zero (also -0) go.
TEST_F(LineLoads, WhatTheProblemClassesKeep) {
    const std::string record = "1\n 1 7 -1 0 21 0 25\n 1 2 3 4 5 6 7 8\n 10 20 30 0.5 0.4\n 0 0\n";
    const struct {
        int application;
        double start[4], end[4], t0, dtm, dtn;
    } classes[] = {
        {105, {1, 2, 3, 4}, {5, 6, 7, 8}, 10, 20, 30},
        {104, {0, 0, 3, 4}, {0, 0, 7, 8}, 0, 0, 30},
        {103, {1, 0, 3, 0}, {5, 0, 7, 0}, 10, 0, 0},
    };
    for (const auto& c : classes) {
        SCOPED_TRACE(c.application);
        Application(c.application);
        Two_Lines();
        Clear_Line_Loads();
        ASSERT_EQ(Read(record), 1);
        ASSERT_EQ(Count_Line_Loads(), 1);
        const Line_Load* q = First_Line_Load();
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(q->start[k], c.start[k]);
            EXPECT_EQ(q->end[k], c.end[k]);
        }
        EXPECT_EQ(q->t0, c.t0);
        EXPECT_EQ(q->dtm, c.dtm);
        EXPECT_EQ(q->dtn, c.dtn);
        EXPECT_EQ(q->gamma, 25);
    }
    Clear_Line_Loads();
    ASSERT_EQ(Read("2\n 1 7 -1 0 21 0 0\n -0 0 0 0 0 0 0 0\n 0 0 -0 1 1\n 0 0\n"
                   " 2 7 -1 1 1 0 0\n 0 0 0 0 0 0 9 0\n"),
              1);
    EXPECT_EQ(Count_Line_Loads(), 0); // a constant record's end ordinates do not count
    EXPECT_EQ(Read_With([](FILE* f) { return Read_LLoads(f); }, "\nPOINTS 0\n"), 0);
}

// A record whose line is missing is reported and dropped; the reading goes on behind it.
TEST_F(LineLoads, ARecordOfAMissingLineIsReportedAndTheReadingGoesOn) {
    Two_Lines();
    ASSERT_EQ(Read("3\n 9 7 -1 1 1 0 0\n 0 0 -1 0 0 0 0 0\n 1 7 -1 1 1 0 0\n 0 0 -2 0 0 0 0 0\n"
                   " 2 7 -1 1 1 0 0\n 0 0 -3 0 0 0 0 0\n"),
              1);
    EXPECT_EQ(Dropped_Line_Loads(), 1);
    ASSERT_EQ(Count_Line_Loads(), 2);
    EXPECT_EQ(First_Line_Load()->start[2], -2);
    EXPECT_NE(Log().find("1 Linienlast(en) ohne Linie"), std::string::npos) << Log();
    // A short record ends the section; what was read stays.
    Clear_Line_Loads();
    ASSERT_EQ(Read("2\n 1 7 -1 1 1 0 0\n 0 0 -2 0 0 0 0 0\n 2 7 -1 1\n"), 1);
    EXPECT_EQ(Count_Line_Loads(), 1);
}

// The records of a trapezoid 2 -> 6 (moment 1 -> 3) on two segments, with the segments and
// against them; reversed the ordinates run from the end and the moment changes sign.
TEST_F(LineLoads, TrapezoidOnTwoSegmentsForwardsAndReversed) {
    Model_Area* position = Square();
    Number();
    Model_Line* edge = First_Line();
    Line_Load* q = Load_On(edge);
    q->constant = 0;
    q->start[2] = 2, q->end[2] = 6, q->start[3] = 1, q->end[3] = 3;
    Set_Line_Load_Flags(q);
    const struct {
        int reversed;
        const char* records;
    } cases[] = {
        {0, "1 60001 0.000000 0.000000 0.000000 0.000000 2.000000 4.000000 1.000000 2.000000 "
            "0.000000 0.000000 1 /\n"
            "60001 2 0.000000 0.000000 0.000000 0.000000 4.000000 6.000000 2.000000 3.000000 "
            "0.000000 0.000000 1 /\n-1 /\n"},
        {1, "2 60001 0.000000 0.000000 0.000000 0.000000 6.000000 4.000000 -3.000000 -2.000000 "
            "0.000000 0.000000 1 /\n"
            "60001 1 0.000000 0.000000 0.000000 0.000000 4.000000 2.000000 -2.000000 -1.000000 "
            "0.000000 0.000000 1 /\n-1 /\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reversed);
        Divide(edge, position, 2, c.reversed);
        EXPECT_EQ(Text_Of([&](FILE* f) { Write_Line_Load_Input(f, lc->id); }), c.records);
    }
    // With the plate feature level every end node goes with the sign -1.
    Set_Plate_Feature_Level(1);
    Divide(edge, position, 2, 0);
    EXPECT_EQ(Text_Of([&](FILE* f) { Write_Line_Load_Input(f, lc->id); }).substr(0, 9),
              "1 -60001 ");
    // A temperature on a line that is no beam has nowhere to act: it is reported.
    q->t0 = 10;
    Set_Line_Load_Flags(q);
    testing::internal::CaptureStdout();
    Text_Of([&](FILE* f) { Write_Line_Load_Input(f, lc->id); });
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Q7-UVAL: Linienlast auf Linie 1"),
              std::string::npos);
    EXPECT_EQ(Unapplied_Line_Loads(), 1);
    // Another load case has nothing to write; a segment of only zeros is left out.
    EXPECT_EQ(Text_Of([&](FILE* f) { Write_Line_Load_Input(f, lc->id + 1); }), "-1 /\n");
}

// Kind "S": qZ = -1 per unit of plan length on a line rising 3 m over 4 m (length 5 m) is
// -1 * 4 / 5 = -0.8 kN/m along the line, the resultant -0.8 * 5 = -4 kN = q times the plan
// length; its part along the line is 0.6 * -0.8 = -0.48.
TEST_F(LineLoads, KindSActsOnTheProjectedLength) {
    Model_Area* position = Square();
    Model_Line* rising = Create_Line_Between_Points(Point_At(0, 2), Create_Point(4, 2, 3));
    Number();
    Divide(rising, position, 1, 0);
    Line_Load* q = Load_On(rising);
    q->kind = Line_Load_S;
    q->start[2] = -1;
    Set_Line_Load_Flags(q);
    const std::string text = Text_Of([&](FILE* f) { Write_Line_Load_Input(f, lc->id); });
    double v[10];
    int na, ne, pos;
    ASSERT_EQ(std::sscanf(text.c_str(), "%d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %d", &na,
                          &ne, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
                          &v[9], &pos),
              13)
        << text;
    EXPECT_NEAR(v[0], -0.48, 1e-6); // q_l at both ends
    EXPECT_NEAR(v[1], -0.48, 1e-6);
    EXPECT_NEAR(v[2], 0, 1e-6); // q_m
    EXPECT_NEAR(v[4], -0.8, 1e-6); // q_n
    EXPECT_NEAR(v[5], -0.8, 1e-6);
    EXPECT_NEAR(v[4] * Get_Line_Length(rising), -4, 1e-6);
}

// The direction systems on the edge (0, 0) - (4, 0) of the plate (T = X, N = Z, N x T = Y):
// kind "W" with l = X, m = Y, n = Z, turned by 90 degrees about l m = Z and n = -Y; the
// plane-related kind in the plate's own axes.
TEST_F(LineLoads, TheDirectionSystemsOfTheKinds) {
    Model_Area* position = Square();
    Number();
    Model_Line* edge = First_Line();
    Divide(edge, position, 1, 0);
    const struct {
        int kind;
        double alpha, slots[3];
        double ql, qm, qn;
    } cases[] = {
        {Line_Load_G, 0, {1, 2, -5}, 1, 2, -5},
        {Line_Load_W, 0, {1, 2, -5}, 1, 2, -5},
        {Line_Load_W, 90, {1, 2, -5}, 1, 5, 2},
        {Line_Load_Plane, 0, {1, 2, -5}, 1, 2, -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind * 100 + c.alpha);
        Clear_Line_Loads();
        Line_Load* q = Load_On(edge);
        q->kind = c.kind, q->alpha = c.alpha, q->plane = deck;
        for (int k = 0; k < 3; ++k)
            q->start[k] = c.slots[k];
        Set_Line_Load_Flags(q);
        const std::string text = Text_Of([&](FILE* f) { Write_Line_Load_Input(f, lc->id); });
        double v[10];
        int na, ne, pos;
        ASSERT_EQ(std::sscanf(text.c_str(), "%d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %d",
                              &na, &ne, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                              &v[8], &v[9], &pos),
                  13)
            << text;
        EXPECT_NEAR(v[0], c.ql, 1e-5) << text;
        EXPECT_NEAR(v[2], c.qm, 1e-5) << text;
        EXPECT_NEAR(v[4], c.qn, 1e-5) << text;
        EXPECT_EQ(pos, 1);
    }
}

// The beam load records: gamma 25 on 0.12 m2 and on 5 m2 (downwards: -3 and -125 kN/m), the gradient dtn / hn, a gradient over
// a section depth of 0 not applicable, and a load on the beam axis.
TEST_F(LineLoads, BeamLoadRecords) {
    Two_Lines();
    a->beam = New_Beam_Material();
    a->first_element = 5;
    Line_Load* q = Load_On(a);
    q->gamma = 25;
    q->dtn = 10, q->hn = 0.5;
    Set_Line_Load_Flags(q);
    a->beam->linked = 0, a->beam->h1 = 40, a->beam->b1 = 30; // 1200 cm2
    EXPECT_EQ(Text_Of([&](FILE* f) { Write_Beam_Element_Loads(f, lc->id); }),
              "    5    3   3.00000\n    5    8     20.00\n");
    a->beam->h1 = 250, a->beam->b1 = 200; // 50 000 cm2
    q->hn = 0;
    q->dtn = 0, q->dtm = 4, q->bm = 0;
    EXPECT_EQ(Text_Of([&](FILE* f) { Write_Beam_Element_Loads(f, lc->id); }),
              "    5    3    125.00\n");
    // The gradient over bm = 0 is counted with the loads that cannot be applied.
    testing::internal::CaptureStdout();
    Text_Of([&](FILE* f) { Write_Line_Load_Input(f, lc->id); });
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Unapplied_Line_Loads(), 1);
    EXPECT_NE(console.find("Q7-UVAL: Linienlast auf Linie"), std::string::npos);
    // A load of -5 kN/m in Z on the axis of a horizontal beam: along its axes the vector's
    // components have the length 5.
    q->gamma = 0, q->dtm = 0;
    q->position_mode = -1;
    q->start[2] = -5;
    Set_Line_Load_Flags(q);
    const std::string text = Text_Of([&](FILE* f) { Write_Beam_Element_Loads(f, lc->id); });
    double sum = 0;
    for (size_t at = 0; at < text.size();) {
        int beam = 0, code = 0;
        double v = 0;
        ASSERT_EQ(std::sscanf(text.c_str() + at, "%5d%5d %lf", &beam, &code, &v), 3) << text;
        EXPECT_EQ(beam, 5);
        EXPECT_TRUE(code >= 4 && code <= 6) << code;
        sum += v * v;
        at = text.find('\n', at) + 1;
    }
    EXPECT_NEAR(std::sqrt(sum), 5, 0.01) << text;
    // A trapezoid -2 -> -6 on two beam elements: -3 and -5 at their middles.
    a->interior_nodes = 1;
    q->constant = 0, q->end[2] = -6, q->start[2] = -2;
    const std::string two = Text_Of([&](FILE* f) { Write_Beam_Element_Loads(f, lc->id); });
    double per_beam[2] = {0, 0};
    for (size_t at = 0; at < two.size();) {
        int beam = 0, code = 0;
        double v = 0;
        ASSERT_EQ(std::sscanf(two.c_str() + at, "%5d%5d %lf", &beam, &code, &v), 3) << two;
        ASSERT_TRUE(beam == 5 || beam == 6) << two;
        per_beam[beam - 5] += v * v;
        at = two.find('\n', at) + 1;
    }
    EXPECT_NEAR(std::sqrt(per_beam[0]), 3, 0.01) << two;
    EXPECT_NEAR(std::sqrt(per_beam[1]), 5, 0.01) << two;
}

// Split of a 10 m line carrying 0 -> 10 at 4 m: 0 -> 4 on the old and 4 -> 10 on the new part,
// both keeping where the load was put; a constant load is copied.
TEST_F(LineLoads, SplitAtFourOfTenMetres) {
    Model_Area* position = Square();
    Model_Line* first = Line(0, 5, 4, 5);
    Model_Line* second = Line(4, 5, 10, 5);
    Number();
    Line_Load* q = Load_On(first);
    q->constant = 0, q->start[2] = 0, q->end[2] = 10;
    q->position_mode = 1, q->position = position;
    Set_Line_Load_Flags(q);
    Line_Load* c = Load_On(first);
    c->start[2] = -3, c->position_mode = -1;
    Set_Line_Load_Flags(c);
    Split_Line_Loads(first, second);
    ASSERT_EQ(Count_Line_Loads(), 4);
    EXPECT_EQ(q->start[2], 0);
    EXPECT_NEAR(q->end[2], 4, 1e-12);
    const Line_Load* n = Find_Line_Load(second, lc->id);
    ASSERT_TRUE(n);
    EXPECT_NEAR(n->start[2], 4, 1e-12);
    EXPECT_EQ(n->end[2], 10);
    EXPECT_EQ(n->position_mode, 1);
    EXPECT_EQ(n->position, position);
    EXPECT_EQ(n->next->start[2], -3);
    EXPECT_EQ(n->next->position_mode, -1);
    // Deleting the position makes its loads automatic ones.
    Delete_Area(position);
    EXPECT_EQ(n->position_mode, 0);
    EXPECT_EQ(n->position, nullptr);
    // Deleting a line takes its loads along.
    Delete_Line(second);
    EXPECT_EQ(Count_Line_Loads(), 2);
}

// The records name their lines by running number: lines 1 and 2 renumbered the other way round,
// the section follows them.
TEST_F(LineLoads, RenumberedLinesKeepTheirLoads) {
    Two_Lines();
    Load_On(a)->start[2] = -1;
    Load_On(b)->start[2] = -2;
    for (Line_Load* q = First_Line_Load(); q; q = q->next)
        Set_Line_Load_Flags(q);
    EXPECT_NE(Saved().find(" 1 101 -1 1 21 0.000000 0.000000\n    0.000000 0.000000 -1.000000"),
              std::string::npos);
    Model_Line* order[2] = {b, a};
    Relink_Lines(order, 2);
    Renumber_Lines();
    ASSERT_EQ(Get_Line_Number(b), 1);
    const std::string text = Saved();
    EXPECT_NE(text.find(" 2 101 -1 1 21 0.000000 0.000000\n    0.000000 0.000000 -1.000000"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" 1 101 -1 1 21 0.000000 0.000000\n    0.000000 0.000000 -2.000000"),
              std::string::npos);
}

// A duplicate line running the other way: the values turned over (kind "W": alpha and the
// components l and m change sign; the moment always).
TEST_F(LineLoads, ReplacingByAReversedLine) {
    Two_Lines();
    Line_Load* q = Load_On(a);
    q->kind = Line_Load_W, q->constant = 0, q->alpha = 30;
    for (int k = 0; k < 4; ++k)
        q->start[k] = k + 1, q->end[k] = k + 5;
    Set_Line_Load_Flags(q);
    Replace_Line_Of_Line_Loads(a, b, 1);
    EXPECT_EQ(q->line, b);
    EXPECT_EQ(q->alpha, -30);
    const double start[4] = {-5, -6, 7, -8}, end[4] = {-1, -2, 3, -4};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(q->start[k], start[k]);
        EXPECT_EQ(q->end[k], end[k]);
    }
    EXPECT_EQ(Count_Line_Loads_On_Line(b), 1);
    EXPECT_EQ(Line_Has_Line_Loads(a), 0);
}

// In the plane-frame class the line's loads are its beam loads: the line operations answer for
// those and leave the records of this list alone.
TEST_F(LineLoads, TheFrameClassAsksTheBeamLoads) {
    Two_Lines();
    Line_Load* q = Load_On(a);
    q->constant = 0, q->start[2] = 1, q->end[2] = 3;
    Set_Line_Load_Flags(q);
    Application(220);
    EXPECT_EQ(Count_Line_Loads_On_Line(a), 0);
    EXPECT_EQ(Line_Has_Line_Loads(a), 0);
    EXPECT_EQ(Count_Line_Loads_Of_Loadcase(lc->id), 0);
    Split_Line_Loads(a, b);
    Replace_Line_Of_Line_Loads(a, b, 1);
    EXPECT_EQ(Count_Line_Loads(), 1);
    EXPECT_EQ(q->line, a);
    EXPECT_EQ(q->end[2], 3);
    Application(104);
    EXPECT_EQ(Count_Line_Loads_On_Line(a), 1);
    EXPECT_EQ(Count_Line_Loads_Of_Loadcase(lc->id), 1);
}

// A line in no position: the console line per record and the box "Warnung"; a load on the beam
// axis of a line without beam data counts with them.
TEST_F(LineLoads, LoadsThatCannotBeAppliedAreReported) {
    Two_Lines();
    Line_Load* q = Load_On(a);
    q->start[2] = -5;
    Set_Line_Load_Flags(q);
    Line_Load* r = Load_On(b);
    r->start[2] = -5, r->position_mode = -1;
    Set_Line_Load_Flags(r);
    // A beam outside every position takes its load on its axis.
    Model_Line* beam = Line(0, 3, 4, 3);
    beam->beam = New_Beam_Material();
    Number();
    Line_Load* on_beam = Load_On(beam);
    on_beam->start[2] = -1;
    Set_Line_Load_Flags(on_beam);
    Prepare_Area_Boundaries();
    EXPECT_EQ(on_beam->position_mode, -1);
    EXPECT_EQ(q->position_mode, 0);
    EXPECT_EQ(Next_Unplaced_Loaded_Line(0), a);
    EXPECT_EQ(Next_Unplaced_Loaded_Line(1), nullptr); // b's load is on the beam axis
    testing::internal::CaptureStdout();
    const std::string text = Text_Of([&](FILE* f) { Write_Line_Load_Input(f, lc->id); });
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(text, "-1 /\n");
    EXPECT_EQ(Unapplied_Line_Loads(), 2);
    EXPECT_NE(console.find("Q7-UVAL: Linienlast auf Linie 1 in LF 1 ???\n"), std::string::npos)
        << console;
    EXPECT_NE(console.find("Q7-UVAL: Linienlast auf Linie 2 in LF 1 ???\n"), std::string::npos);
    const std::string log = Log();
    EXPECT_NE(log.find("Warnung"), std::string::npos) << log;
    EXPECT_NE(log.find("] 2 Linienlast(en) k"), std::string::npos) << log; // können
    EXPECT_NE(log.find("(Weitere Informationen siehe QRN-Konsole)"), std::string::npos);
}

// Line and point loads go through the frame's model file and come back the same.
TEST_F(LineLoads, TheLoadsGoThroughTheModelFile) {
    Model_Area* position = Square();
    Number();
    Line_Load* q = Load_On(First_Line());
    q->constant = 0, q->start[2] = -5, q->end[2] = -2, q->start[3] = 1.5;
    q->position_mode = 1, q->position = position;
    Set_Line_Load_Flags(q);
    Point_Load* p = New_Point_Load();
    p->point = First_Point()->next;
    p->loadcase = lc->id;
    p->axes = 1;
    p->value[2] = -10;
    Set_Point_Load_Flags(p);
    auto save = [] {
        FILE* f = std::fopen("model.KWD", "wb");
        EXPECT_EQ(Write_Data_to_File(f), 1);
        std::fclose(f);
        return Geo_Read_Text("model.KWD");
    };
    const std::string first = save();
    EXPECT_NE(first.find("\nPOINT_LOADS 1\n 2 101 1 0.000000 0.000000 -10.000000 "), std::string::npos)
        << first;
    EXPECT_NE(first.find("\nLINE_LOADS 1\n 1 101 -1 0 21 "), std::string::npos);
    EXPECT_LT(first.find("\nPOINT_LOADS "), first.find("\nLINE_LOADS "));
    Clear_Model();
    EXPECT_EQ(Count_Line_Loads(), 0);
    EXPECT_EQ(Count_Point_Loads(), 0);
    FILE* f = std::fopen("model.KWD", "rb");
    ASSERT_EQ(Read_Data_from_File(f), 1);
    std::fclose(f);
    ASSERT_EQ(Count_Line_Loads(), 1);
    EXPECT_EQ(First_Line_Load()->position, First_Area());
    EXPECT_EQ(Count_Point_Loads(), 1);
    EXPECT_EQ(save(), first);
}

// Through the mesh generator and the FE calculation: -5 kN/m along the edge (0, 0) - (4, 0)
// gives -5 * 4 = -20 kN, with and without the plate feature level; -5 kN/m on a 2 m foil line
// inside the plate gives -10 kN.
TEST_F(LineLoads, ForceSumsThroughTheChain) {
    Square();
    EditorLastfall* second = New_Loadcase(2);
    Chooser().load_image_key = second->id;
    Model_Line* foil = Create_Line_Between_Points(Create_Point(1, 2, 0), Create_Point(3, 2, 0));
    Chooser().load_image_key = 0;
    ASSERT_EQ(foil->layer, second->id);
    Number();
    Line_Load* q = Load_On(First_Line());
    q->start[2] = -5;
    Set_Line_Load_Flags(q);
    Line_Load* f = Load_On(foil);
    f->loadcase = second->id;
    f->start[2] = -5;
    Set_Line_Load_Flags(f);
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        Set_Plate_Feature_Level(level);
        EXPECT_EQ(Plate_Feature_Level(), level);
        const std::string run = Run_Chain();
        const std::string in = Geo_Read_Text(run + "/QUADXXUV.EIN");
        EXPECT_NE(in.find(level ? "\n1 -60001 " : "\n1 60001 "), std::string::npos) << in;
        const std::vector<double> s1 = Sums(run, 1), s2 = Sums(run, 2);
        ASSERT_EQ(s1.size(), 3u) << Geo_Read_Text(run + "/QUAD_SYS.OLI");
        ASSERT_EQ(s2.size(), 3u);
        EXPECT_NEAR(s1[2], -20, 0.01);
        EXPECT_NEAR(s1[0], 0, 0.01);
        EXPECT_NEAR(s2[2], -10, 0.01);
        const std::string erf = Geo_Read_Text(run + "/QUAD.ERF");
        EXPECT_EQ(erf.find("2129"), std::string::npos) << erf;
    }
}

// A wall of 4 m by 4 m in the plane y = 0, held along its foot: qX = 2 and qY = -3 kN/m (the
// wall's Y is global Z) along its top edge and Px = 5, Pz = -10 kN at a point inside it give the
// force sums X = 2 * 4 + 5 = 13 and Z = -3 * 4 - 10 = -22 kN.
TEST_F(LineLoads, AWallWithInPlaneLoadsThroughTheChain) {
    Application(103);
    Delete_All_Planes();
    Model_Plane* wall = New_Plane();
    wall->a = 0, wall->b = 1, wall->c = 0, wall->d = 0, wall->sign = 1, wall->snap = 0.005;
    Globals().edge_length = 0.5;
    Model_Point* c[4] = {Create_Point(0, 0, 0), Create_Point(4, 0, 0), Create_Point(4, 0, 4),
                         Create_Point(0, 0, 4)};
    Model_Area* a = New_Area(Area_Position);
    a->plane = wall;
    for (int k = 0; k < 4; ++k) {
        Model_Line* l = Create_Line_Between_Points(c[k], c[(k + 1) % 4]);
        Append_Area_Boundary_Line(a, l, 0);
        Add_Line_Use_Count(l, 1);
    }
    Model_Line* foot = First_Line();
    foot->support = New_Line_Support();
    foot->support->disp_e = foot->support->disp_f = foot->support->disp_g = -1.0;
    foot->support->ref_plane = wall;
    a->material->kind = 2;
    a->material->e_modulus = 30000;
    a->material->poisson = 0.2;
    a->material->thickness = 20;
    std::snprintf(a->name, sizeof a->name, "%-32s", "Wand");
    Model_Point* inside = Create_Point(1.5, 0, 2.5);
    Number();
    Line_Load* q = Load_On(foot->next->next); // the top edge, from (4, 0, 4) to (0, 0, 4)
    q->start[0] = 2, q->start[2] = -3;
    Set_Line_Load_Flags(q);
    Point_Load* p = New_Point_Load();
    p->point = inside, p->loadcase = lc->id;
    p->value[0] = 5, p->value[2] = -10;
    Set_Point_Load_Flags(p);
    const std::string run = Run_Chain();
    const std::vector<double> s = Sums(run, 1);
    ASSERT_EQ(s.size(), 3u) << Geo_Read_Text(run + "/QUAD_SYS.OLI");
    EXPECT_NEAR(s[0], 13, 0.01) << Geo_Read_Text(run + "/QUADXXUV.EIN");
    EXPECT_NEAR(s[1], 0, 0.01);
    EXPECT_NEAR(s[2], -22, 0.01);
    EXPECT_EQ(Geo_Read_Text(run + "/QUAD.ERF").find("2129"), std::string::npos);
}

// The beam of examples/twopos: the line from (5, 4, 3) to (0, 4, 3), 5 m, elements 3 to 12 of
// 0.5 m with a section of 0.06 m2. A load qZ = 5 kN/m on its axis (pressing down: global Z
// points down) and the unit weight 25 kN/m3 written as beam load records into the example's load
// case: the mesh generator's force sum in Z is 5 * 5 = 25 kN from the load and 25 * 0.06 * 5 =
// 7.5 kN from the self weight, the FE calculation ends with STAT 1.
TEST_F(LineLoads, ABeamAxisLoadOnTheTwoPositionExample) {
    Application(105);
    Model_Line* beam = Create_Line_Between_Points(Create_Point(5, 4, 3), Create_Point(0, 4, 3));
    Number();
    beam->beam = New_Beam_Material();
    beam->beam->linked = 0;
    beam->beam->h1 = 20, beam->beam->b1 = 30; // 600 cm2
    beam->interior_nodes = 9, beam->first_element = 3;
    Line_Load* q = Load_On(beam);
    q->position_mode = -1;
    q->start[2] = 5;
    Set_Line_Load_Flags(q);
    const std::string loads = Text_Of([&](FILE* f) { Write_Beam_Element_Loads(f, lc->id); });
    int records = 0;
    for (char ch : loads)
        records += ch == '\n';
    EXPECT_GE(records, 10) << loads;
    std::string input =
        Geo_Read_Text(std::string(SUITE_SOURCE_DIR) + "/examples/twopos/ZWEIXXUV.EIN");
    const std::string head = "\nLASTEINGABE\n    1    1    1" + std::string(40, ' ') + "\n";
    const size_t at = input.find(head);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(input.compare(at + head.size(), 5, "0\n-1\n"), 0);
    auto run_with = [&](const std::string& records_text) {
        std::string in = input;
        in.replace(at + head.size(), 5, records_text + "0\n-1\n");
        const std::string run = dir + "/twopos";
        std::filesystem::remove_all(run);
        std::filesystem::create_directory(run);
        Geo_Write_Text(run + "/ZWEIXXUV.EIN", in);
        std::filesystem::copy_file(std::string(SUITE_SOURCE_DIR) +
                                       "/examples/twopos/ZWEIXXQZ.EIN",
                                   run + "/ZWEIXXQZ.EIN");
        EXPECT_EQ(Geo_Run_Program(run, "uvalgn3d", "ZWEIXXUV.EIN"), 0) << Geo_Read_Text(run + "/uvalgn3d.log");
        EXPECT_NE(Geo_Read_Text(run + "/ZWEI.RTI").find("STAT 1\n"), std::string::npos)
            << Geo_Read_Text(run + "/ZWEI.ERF");
        EXPECT_EQ(Geo_Run_Program(run, "uvaldy3d", "ZWEIXXUV.000"), 0) << Geo_Read_Text(run + "/uvaldy3d.log");
        EXPECT_NE(Geo_Read_Text(run + "/ZWEI.RTI").find("STAT 1\n"), std::string::npos)
            << Geo_Read_Text(run + "/ZWEI.ERF");
        const std::string oli = Geo_Read_Text(run + "/ZWEI_SYS.OLI");
        const std::string key = " Summe der Kr\x84" "fte X-Y-Z: ";
        const size_t s = oli.find(key);
        std::vector<double> v(3, NAN);
        if (s == std::string::npos) return v;
        for (int c = 0; c < 3; ++c)
            v[size_t(c)] = std::atof(oli.substr(s + key.size() + 12 * size_t(c), 12).c_str());
        return v;
    };
    const std::vector<double> load = run_with(loads);
    EXPECT_NEAR(load[0], 0, 0.01);
    EXPECT_NEAR(load[1], 0, 0.01);
    EXPECT_NEAR(load[2], 25, 0.01) << loads;
    q->start[2] = 0, q->gamma = 25;
    Set_Line_Load_Flags(q);
    const std::string weight = Text_Of([&](FILE* f) { Write_Beam_Element_Loads(f, lc->id); });
    EXPECT_EQ(weight.substr(0, 20), "    3    3   1.50000");
    const std::vector<double> own = run_with(weight);
    EXPECT_NEAR(own[2], 7.5, 0.01) << weight;
}

} // namespace
