#include "vemoextr/thinwall/dwqbwing.h"

#include "vemoextr/thinwall/tests/dwqb_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using dwqbtest::build;
using dwqbtest::Line;
using dwqbtest::Node;

constexpr double PI = 3.14159265358979323846;

struct Walked {
    int result;
    std::string out;
};

Walked structure() {
    testing::internal::CaptureStdout();
    const int r = _Winged_Edge_Structure();
    return {r, testing::internal::GetCapturedStdout()};
}

DWQB_Line* line(int number) {
    return DWQB_Get_Line(number);
}

int count_cells() {
    int n = 0;
    for (DWQB_Line* l = DWQB_Get_State()->lineHead; l; l = l->next) {
        if (l->leftFace == l && (l->leftFlags & DWQB_FACE_CELL)) ++n;
        if (l->rightFace == l && (l->rightFlags & DWQB_FACE_CELL)) ++n;
    }
    return n;
}

// The Euler cases: nodes + cells - lines - parts = 0 gives the number of parts.
TEST(DwqbWingedEdge, EulerCases) {
    struct Case {
        const char* what;
        std::vector<Node> nodes;
        std::vector<Line> lines;
        int result, cells;
        const char* message; // part of the printed text, or none
    } const cases[] = {
        {"single line: one part, no cell", {{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1}}, 1, 0, nullptr},
        {"rectangle, counter-clockwise", {{1, 0, 0}, {2, 10, 0}, {3, 10, 5}, {4, 0, 5}},
         {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 1, 1}}, 1, 1, nullptr},
        {"rectangle, lines run clockwise", {{1, 0, 0}, {2, 10, 0}, {3, 10, 5}, {4, 0, 5}},
         {{1, 2, 1, 1}, {2, 3, 2, 1}, {3, 4, 3, 1}, {4, 1, 4, 1}}, 1, 1, nullptr},
        {"two separate rectangles: two parts",
         {{1, 0, 0}, {2, 10, 0}, {3, 10, 5}, {4, 0, 5}, {5, 20, 0}, {6, 30, 0}, {7, 30, 5}, {8, 20, 5}},
         {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 1, 1}, {5, 5, 6, 1}, {6, 6, 7, 1}, {7, 7, 8, 1}, {8, 8, 5, 1}},
         2, 2, nullptr},
        {"two rectangles sharing a wall: two cells", {{1, 0, 0}, {2, 10, 0}, {3, 20, 0}, {4, 20, 5}, {5, 10, 5}, {6, 0, 5}},
         {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 5, 1}, {5, 5, 6, 1}, {6, 6, 1, 1}, {7, 2, 5, 1}}, 1, 2, nullptr},
        {"rectangle with a flange at a corner", {{1, 0, 0}, {2, 10, 0}, {3, 10, 5}, {4, 0, 5}, {5, 15, 8}},
         {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 1, 1}, {5, 3, 5, 1}}, 1, 1, nullptr},
        {"a lone node fails by one", {{1, 0, 0}, {2, 10, 0}, {3, 50, 50}}, {{1, 1, 2, 1}}, 0, 0,
         "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = 3 + 0 - 1 - 1 = 1 != 0\n"},
        {"nodes without lines fail", {{1, 0, 0}, {2, 10, 0}}, {}, 0, 0,
         "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = 2 + 0 - 0 - 0 = 2 != 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DWQB_Begin();
        for (const Node& n : c.nodes) New_Thin_Wall_Node(n.number, n.y, n.z);
        for (const Line& l : c.lines) DWQB_Add_Line(l.number, l.start, l.end, l.t);
        const Walked r = structure();
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(count_cells(), c.cells);
        if (c.message) EXPECT_EQ(r.out, c.message);
        else EXPECT_EQ(r.out, "");
        // Every side belongs to a face and carries exactly one face mark.
        for (DWQB_Line* l = DWQB_Get_State()->lineHead; l; l = l->next) {
            EXPECT_NE(l->leftFace, nullptr);
            EXPECT_NE(l->rightFace, nullptr);
            for (uint32_t f : {l->leftFlags, l->rightFlags}) {
                const uint32_t marks = f & (DWQB_FACE_CELL | DWQB_FACE_OPEN);
                EXPECT_TRUE(marks == DWQB_FACE_CELL || marks == DWQB_FACE_OPEN) << "line " << l->number;
            }
        }
    }
}

TEST(DwqbWingedEdge, FacesOfARectangleWithAFlange) {
    const Node nodes[] = {{1, 0, 0}, {2, 10, 0}, {3, 10, 5}, {4, 0, 5}, {5, 15, 8}};
    const Line lines[] = {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 1, 1}, {5, 3, 5, 1}};
    build(nodes, lines, false);
    ASSERT_EQ(structure().result, 1);
    // The walls run counter-clockwise: their left sides face the cell, their right sides and
    // both sides of the flange the outer face.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(line(n)->leftFlags & DWQB_FACE_CELL) << n;
        EXPECT_TRUE(line(n)->rightFlags & DWQB_FACE_OPEN) << n;
        EXPECT_EQ(line(n)->leftFace, line(1));
        EXPECT_EQ(line(n)->partRoot, line(1));
    }
    EXPECT_TRUE(line(5)->leftFlags & DWQB_FACE_OPEN);
    EXPECT_TRUE(line(5)->rightFlags & DWQB_FACE_OPEN);
    EXPECT_EQ(line(5)->leftFace, line(5)->rightFace);
    // At node 3 the lines leave at 180 (line 3), 270 (line 2, from its end) and 31 degrees
    // (the flange): counter-clockwise 5, 3, 2.
    EXPECT_EQ(line(5)->startNext, line(3));
    EXPECT_EQ(line(5)->startPrev, line(2));
    EXPECT_EQ(line(2)->endNext, line(5));
    EXPECT_EQ(line(2)->endPrev, line(3));
    // The free end of the flange has no neighbours.
    EXPECT_EQ(line(5)->endNext, nullptr);
    EXPECT_EQ(line(5)->endPrev, nullptr);
}

TEST(DwqbWingedEdge, SingleLineIsOneOpenFace) {
    const Node nodes[] = {{1, 0, 0}, {2, 10, 0}};
    const Line lines[] = {{1, 1, 2, 1}};
    build(nodes, lines, false);
    ASSERT_EQ(structure().result, 1);
    EXPECT_EQ(line(1)->leftFace, line(1));
    EXPECT_EQ(line(1)->rightFace, line(1));
    EXPECT_TRUE(line(1)->leftFlags & DWQB_FACE_OPEN);
    EXPECT_TRUE(line(1)->rightFlags & DWQB_FACE_OPEN);
}

// An arc wall closing a half disc with its chord: one cell.
TEST(DwqbWingedEdge, ArcCell) {
    DWQB_Begin();
    New_Thin_Wall_Node(1, 0, 0);
    New_Thin_Wall_Node(2, 10, 0);
    const double arc[9] = {1, 1, 5};
    DWQB_New_Line(1, 0, 1, 2, arc); // bulging to positive z
    DWQB_Add_Line(2, 2, 1, 1.0);
    const Walked r = structure();
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(count_cells(), 1);
    EXPECT_TRUE(line(1)->rightFlags & DWQB_FACE_CELL);
}

TEST(DwqbWingedEdge, LinesAt350And10DegreesSort10First) {
    DWQB_Begin();
    New_Thin_Wall_Node(1, 0, 0);
    New_Thin_Wall_Node(2, std::cos(350 * PI / 180), std::sin(350 * PI / 180));
    New_Thin_Wall_Node(3, std::cos(10 * PI / 180), std::sin(10 * PI / 180));
    New_Thin_Wall_Node(4, -1, 0);
    DWQB_Line* a350 = DWQB_Add_Line(1, 1, 2, 0.1);
    DWQB_Line* a10 = DWQB_Add_Line(2, 3, 1, 0.1); // ends at the node: leaves it at 10 degrees
    DWQB_Line* a180 = DWQB_Add_Line(3, 1, 4, 0.1);
    Compare_Line_Angle_Node(DWQB_Get_State()->nodeHead);
    EXPECT_EQ(Compare_Line_Angle(a10, a350), -1);
    EXPECT_EQ(Compare_Line_Angle(a350, a10), 1);
    EXPECT_EQ(Compare_Line_Angle(a10, a10), 0);
    ASSERT_EQ(structure().result, 1);
    // Counter-clockwise at node 1: 10, 180, 350 and round again.
    EXPECT_EQ(a10->endNext, a180);
    EXPECT_EQ(a180->startNext, a350);
    EXPECT_EQ(a350->startNext, a10);
    EXPECT_EQ(a350->startPrev, a180);
    EXPECT_EQ(Compare_Int(7, 3), 4);
}

TEST(DwqbWingedEdge, WalkStepsAndBadFlags) {
    const Node nodes[] = {{1, 0, 0}, {2, 10, 0}};
    const Line lines[] = {{1, 1, 2, 1}};
    build(nodes, lines, false);
    DWQB_Line* next = nullptr;
    uint32_t flags = 0;
    // A free end turns the walk round onto the other side with the same turning sense.
    ASSERT_EQ(_Next_Winged_Outline_Line(line(1), 0x29, &next, &flags), 1);
    EXPECT_EQ(next, line(1));
    EXPECT_EQ(flags, 0x26u);
    ASSERT_EQ(_Next_Winged_Outline_Line(line(1), 0x16, &next, &flags), 1);
    EXPECT_EQ(flags, 0x19u);
    testing::internal::CaptureStdout();
    EXPECT_EQ(_Next_Winged_Outline_Line(line(1), 0x20, &next, &flags), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fehler in _Next_Winged_Outline_Line: line 1, flags = 0x20\n");
    // A side that already has a face is not walked again.
    ASSERT_EQ(structure().result, 1);
    testing::internal::CaptureStdout();
    _Winged_Edge_Outline(line(1), 0x29);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fehler in _Winged_Edge_Outline: line 1\n");
}

TEST(DwqbWingedEdge, FixCornerPoints) {
    DWQB_Outline_Segment A{}, B{};
    // B starts to the right of the direction from P = (0, 0) to B's start: both meet at A's start.
    A.ya = 0; A.za = 1; A.ye = 2; A.ze = 1;
    B.ya = 1; B.za = 1; B.ye = 1; B.ze = 3;
    Fix_Corner_Points(&A, &B, 0, 0);
    EXPECT_EQ(B.ya, 0.0);
    EXPECT_EQ(B.za, 1.0);
    EXPECT_EQ(A.ye, 0.0);
    // Points on the left side change nothing.
    DWQB_Outline_Segment C{}, D{};
    C.ya = 2; C.za = 2; C.ye = 1; C.ze = 1;
    D.ya = 1; D.za = 1; D.ye = 0; D.ze = 2;
    Fix_Corner_Points(&C, &D, 0, 0);
    EXPECT_EQ(D.ya, 1.0);
    EXPECT_EQ(C.ye, 1.0);
}

// The interpolation passes through the six stored samples: the ends and the ends' line plus the
// four differences; a quadratic sampled exactly is reproduced between the samples.
TEST(DwqbWalk, SampleInterpolationThroughTheSamples) {
    const double d[4] = {0.5, -1.25, 2.0, 0.75};
    const double start = 3, end = -1;
    auto line = [&](double s) { return ((1 - s) * start + (1 + s) * end) / 2; };
    const double at[4] = {-0.6, -0.2, 0.2, 0.6};
    EXPECT_NEAR(Sample_Interpolate(d, start, end, -1), start, 1e-14);
    EXPECT_NEAR(Sample_Interpolate(d, start, end, 1), end, 1e-14);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Sample_Interpolate(d, start, end, at[i]), line(at[i]) + d[i], 1e-14);
    // f(s) = 2 - s + 3 s^2: ends 6 and 4, differences from the chord 3 s^2 - 3.
    double q[4];
    for (int i = 0; i < 4; ++i) q[i] = 3 * at[i] * at[i] - 3;
    for (double s : {-0.9, -0.37, 0.05, 0.44, 0.83}) EXPECT_NEAR(Sample_Interpolate(q, 6, 4, s), 2 - s + 3 * s * s, 1e-12);
}

// Cell equations.

// Collects the cells of the section into the cells buffer like the part walk does.
void collect_cells() {
    DWQB_State* st = DWQB_Get_State();
    st->bufferCells = 0;
    for (DWQB_Line* l = st->lineHead; l; l = l->next) {
        if (l->leftFace == l && (l->leftFlags & DWQB_FACE_CELL)) REALLOC_DWQB_CELLS_BUFFER(l, l->leftFlags);
        if (l->rightFace == l && (l->rightFlags & DWQB_FACE_CELL)) REALLOC_DWQB_CELLS_BUFFER(l, l->rightFlags);
    }
    for (int i = 0; i < st->bufferValues; ++i) st->cellMatrix[i] = 0.0;
}

// Two cells 10 x 5 sharing the wall 2-5, t = 1 (walls of thickness 2 above): each cell's
// diagonal is its sum of L/t, the shared wall gives -L/t = -5 off the diagonal, as the two
// cells run through it in opposite directions.
TEST(DwqbCells, TwoCellsSharingAWall) {
    const Node nodes[] = {{1, 0, 0}, {2, 10, 0}, {3, 20, 0}, {4, 20, 5}, {5, 10, 5}, {6, 0, 5}};
    const Line lines[] = {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 5, 2}, {5, 5, 6, 2}, {6, 6, 1, 1}, {7, 2, 5, 1}};
    build(nodes, lines);
    ASSERT_EQ(structure().result, 1);
    std::vector<DWQB_Line_Result> results(7);
    int i = 0;
    for (DWQB_Line* l = DWQB_Get_State()->lineHead; l; l = l->next, ++i) {
        results[i] = DWQB_Line_Result{};
        results[i].head = {1, 1, l};
        results[i].flex = l->values[DWQB_LV_LENGTH] / l->tMean;
        results[i].open_y = l->number; // marks which line added what
        l->result = &results[i];
    }
    collect_cells();
    const DWQB_State* st = DWQB_Get_State();
    ASSERT_EQ(st->bufferCells, 2);
    for (DWQB_Line* l = st->lineHead; l; l = l->next) EXPECT_EQ(Add_Cell_Shear_Terms(l, 1, nullptr), 1);
    const double* M = st->cellMatrix;
    // Cell of line 1 (left): 1, 7, 5, 6 = 10 + 5 + 10/2 + 5; cell of line 2: 2, 3, 4, 7 = 10 + 5 + 5 + 5.
    const int c1 = st->cellIds[0].face == line(1) ? 0 : 1, c2 = 1 - c1;
    EXPECT_DOUBLE_EQ(M[c1 * 2 + c1], 25);
    EXPECT_DOUBLE_EQ(M[c2 * 2 + c2], 25);
    EXPECT_DOUBLE_EQ(M[c1 * 2 + c2], -5);
    EXPECT_DOUBLE_EQ(M[c2 * 2 + c1], -5);
    // Left sides (bit 1) enter with -1, right sides (bit 2) with +1: line 7 runs up, its left
    // side faces cell 1 and its right side cell 2.
    const double* b = st->cellVectors;
    EXPECT_DOUBLE_EQ(b[c1], -(1 + 7 + 5 + 6));
    EXPECT_DOUBLE_EQ(b[c2], -(2 + 3 + 4) + 7);

    // Applying flows: the line gains -x on a right side and +x on a left side.
    double* x = st->cellVectors;
    x[c1] = 1; x[c2] = 10; x[2 + c1] = 0; x[2 + c2] = 0; x[4 + c1] = 0.5; x[4 + c2] = 0.25;
    DWQB_Line_Result& r7 = *line(7)->result;
    r7.omegaEnd = 0;
    Apply_Cell_Shear_Flows(line(7), 1, nullptr);
    EXPECT_DOUBLE_EQ(r7.flowY[0], 1 - 10);
    EXPECT_DOUBLE_EQ(r7.torsion[1], 0.5 - 0.25);
    EXPECT_DOUBLE_EQ(r7.omegaEnd, -5 * (0.5 - 0.25));
    // Warping: one right-hand side.
    for (int k = 0; k < st->bufferValues; ++k) st->cellMatrix[k] = 0;
    r7.open_w = 3;
    Add_Cell_Warping_Terms(line(7), 1, nullptr);
    EXPECT_DOUBLE_EQ(b[c1], -3);
    EXPECT_DOUBLE_EQ(b[c2], 3);
    EXPECT_DOUBLE_EQ(M[c1 * 2 + c2], -5);
    x[c1] = 2; x[c2] = 0.5;
    Apply_Cell_Warping_Flows(line(7), 1, nullptr);
    EXPECT_DOUBLE_EQ(r7.flowW[1], 2 - 0.5);
    for (DWQB_Line* l = st->lineHead; l; l = l->next) l->result = nullptr;
    DWQB_Get_State()->bufferCells = 0;
}

// The coupling sign by the sides' direction bits: -flex when exactly one side has bit 2 (the
// cells run through the line in opposite directions), +flex otherwise.
TEST(DwqbCells, CouplingSignFollowsTheDirectionBits) {
    struct {
        uint32_t left, right;
        double coupling;
    } const rows[] = {{0x1, 0x2, -4}, {0x2, 0x1, -4}, {0x2, 0x2, 4}, {0x1, 0x1, 4}};
    for (const auto& row : rows) {
        DWQB_Line faceA{}, faceB{}, l{};
        DWQB_Line_Result r{};
        r.flex = 4;
        r.open_y = 1;
        l.result = &r;
        l.leftFace = &faceA;
        l.leftFlags = DWQB_FACE_CELL | DWQB_FACE_FROM_LEFT | row.left;
        l.rightFace = &faceB;
        l.rightFlags = DWQB_FACE_CELL | DWQB_FACE_FROM_RIGHT | row.right;
        DWQB_State* st = DWQB_Get_State();
        st->bufferCells = 0;
        REALLOC_DWQB_CELLS_BUFFER(&faceA, DWQB_FACE_FROM_LEFT);
        REALLOC_DWQB_CELLS_BUFFER(&faceB, DWQB_FACE_FROM_RIGHT);
        for (int i = 0; i < st->bufferValues; ++i) st->cellMatrix[i] = 0.0;
        Add_Cell_Shear_Terms(&l, 1, nullptr);
        EXPECT_EQ(st->cellMatrix[0], 4.0);
        EXPECT_EQ(st->cellMatrix[3], 4.0);
        EXPECT_EQ(st->cellMatrix[1], row.coupling) << std::hex << row.left << " " << row.right;
        EXPECT_EQ(st->cellMatrix[2], row.coupling);
        EXPECT_EQ(st->cellVectors[0], (row.left & 2) ? 1.0 : -1.0);
        st->bufferCells = 0;
    }
}

TEST(DwqbCells, SectionWithoutCellsChangesNothing) {
    const Node nodes[] = {{1, 0, 0}, {2, 10, 0}};
    const Line lines[] = {{1, 1, 2, 1}};
    build(nodes, lines);
    ASSERT_EQ(structure().result, 1);
    DWQB_Get_State()->bufferCells = 0;
    DWQB_Line_Result r{};
    r.flex = 10;
    r.flowY[0] = 4;
    line(1)->result = &r;
    EXPECT_EQ(Add_Cell_Shear_Terms(line(1), 1, nullptr), 1);
    EXPECT_EQ(Apply_Cell_Shear_Flows(line(1), 1, nullptr), 1);
    EXPECT_EQ(r.flowY[0], 4.0);
    line(1)->result = nullptr;
    EXPECT_EQ(Add_Cell_Shear_Terms(line(1), 1, nullptr), 1); // no result record
}

// A zero row and column: its unknown is 0 and the others solve as without it:
// [[4, 1], [1, 3]] x = (1, 2) gives x = (1/11, 7/11).
TEST(DwqbCells, ZeroRowGivesZeroFlow) {
    double M[9] = {4, 0, 1, 0, 0, 0, 1, 0, 3};
    double b1[3] = {1, 5, 2}, b2[3] = {2, 1, 4}, b3[3] = {0, 9, 11};
    Solve_Cell_Equations(M, b1, b2, b3, 3, 3);
    EXPECT_NEAR(b1[0], 1.0 / 11, 1e-15);
    EXPECT_EQ(b1[1], 0.0);
    EXPECT_NEAR(b1[2], 7.0 / 11, 1e-15);
    EXPECT_NEAR(b2[0], (6 - 4) / 11.0, 1e-15);
    EXPECT_NEAR(b2[2], (16 - 2) / 11.0, 1e-15);
    EXPECT_NEAR(b3[0], -1.0, 1e-15);
    EXPECT_EQ(b3[1], 0.0);
    EXPECT_NEAR(b3[2], 4.0, 1e-15);
    // One right-hand side leaves the others alone.
    double N[4] = {2, 1, 1, 2}, c[2] = {3, 3}, untouched[2] = {7, 7};
    Solve_Cell_Equations(N, c, untouched, untouched, 2, 1);
    EXPECT_NEAR(c[0], 1, 1e-15);
    EXPECT_NEAR(c[1], 1, 1e-15);
    EXPECT_EQ(untouched[0], 7.0);
}

// Part walk.

struct Counts {
    int before = 0, children = 0, entries = 0, after = 0;
    int stopAtEntry = -1;
};

TEST(DwqbWalk, WalkPartCallsEveryHook) {
    DWQB_Line l1{}, l2{};
    DWQB_Line_Result r1{}, r2{};
    r1.head = {1, 1, &l1};
    r2.head = {2, 1, &l2};
    DWQB_Result_Item* children[3] = {&r1.head, nullptr, &r2.head};
    DWQB_Shear_Entry entries[2] = {{DWQB_SHEAR_FIRST | 1, &l1}, {DWQB_SHEAR_LAST | 2, &l2}};
    DWQB_Result_Node part{};
    part.head = {3, 3, nullptr};
    part.children = children;
    part.shearCount = 2;
    part.entries = entries;
    Counts n;
    DWQB_Walk_Hooks h{};
    h.before = [](DWQB_Result_Node*, void* u) { static_cast<Counts*>(u)->before++; return 1; };
    h.child = [](DWQB_Line* l, int32_t kind, void* u) {
        EXPECT_NE(l, nullptr);
        EXPECT_TRUE(kind == 1 || kind == 2);
        static_cast<Counts*>(u)->children++;
        return 1;
    };
    h.entry = [](DWQB_Shear_Entry*, void* u) {
        Counts* c = static_cast<Counts*>(u);
        return c->entries++ == c->stopAtEntry ? 0 : 1;
    };
    h.after = [](DWQB_Result_Node*, void* u) { static_cast<Counts*>(u)->after++; return 5; };
    h.partUser = h.childUser = h.entryUser = &n;
    h.sectionBefore = [](DWQB_Result_Node*, void*) { return 0; }; // a part walk ignores it
    EXPECT_EQ(Walk_Part(&part, &h), 1);
    EXPECT_EQ(n.before, 1);
    EXPECT_EQ(n.children, 2); // the absent child is skipped
    EXPECT_EQ(n.entries, 2);
    EXPECT_EQ(n.after, 1);
    // A callback answering 0 stops the walk at once.
    Counts m;
    m.stopAtEntry = 0;
    h.partUser = h.childUser = h.entryUser = &m;
    EXPECT_EQ(Walk_Part(&part, &h), 0);
    EXPECT_EQ(m.entries, 1);
    EXPECT_EQ(m.after, 0);
    // Only parts (kind 3) are walked.
    part.head.kind = 1;
    EXPECT_EQ(Walk_Part(&part, &h), 0);
    EXPECT_EQ(Walk_Part(nullptr, &h), 0);

    int present = 0;
    EXPECT_EQ(Count_Present(&r1.head, &present), 1);
    DWQB_Result_Item empty{1, 1, nullptr};
    Count_Present(&empty, &present);
    EXPECT_EQ(present, 1);

    l1.result = &r1;
    r1.torsion[0] = 2;
    r1.torsion[1] = -3;
    EXPECT_EQ(Scale_Torsion_Flow(&entries[0], 0.5), 1);
    EXPECT_EQ(r1.torsion[0], 1.0);
    EXPECT_EQ(r1.torsion[1], -1.5);
}

} // namespace
