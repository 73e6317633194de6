#include "vemoextr/thinwall/dwqb.h"

#include "vemoextr/thinwall/tests/dwqb_fixture.h"
#include "qrnalloc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using dwqbtest::build;
using dwqbtest::Line;
using dwqbtest::Node;

constexpr double PI = 3.14159265358979323846;

int count_lines() {
    int n = 0;
    for (DWQB_Line* l = DWQB_Get_State()->lineHead; l; l = l->next) ++n;
    return n;
}

DWQB_Node* node_at(int i) {
    DWQB_Node* n = DWQB_Get_State()->nodeHead;
    while (n && i-- > 0) n = n->next;
    return n;
}

DWQB_Key key_of(const char* text, const char* data) {
    DWQB_Key k{};
    std::strncpy(reinterpret_cast<char*>(k.description), text, sizeof k.description);
    if (data) {
        k.dataLength = static_cast<int32_t>(std::strlen(data));
        k.data = reinterpret_cast<unsigned char*>(const_cast<char*>(data));
    }
    return k;
}

TEST(DwqbModel, EdgeCases) {
    struct Case {
        const char* what;
        std::function<void()> run;
    } const cases[] = {
        {"a line before its nodes stays without nodes: status 6, not repaired by the nodes",
         [] {
             DWQB_Begin();
             DWQB_Line* l = DWQB_Add_Line(1, 1, 2, 1.0);
             New_Thin_Wall_Node(1, 0, 0);
             New_Thin_Wall_Node(2, 1, 0);
             EXPECT_EQ(DWQB_Get_State()->status, DWQB_MISSING_NODE);
             EXPECT_EQ(l->startNode, nullptr);
             EXPECT_EQ(l->endNode, nullptr);
             EXPECT_EQ(l->geometry.length, 0.0);
             EXPECT_EQ(node_at(0)->refCount, 0);
         }},
        {"a line from a node to itself counts it twice",
         [] {
             DWQB_Begin();
             New_Thin_Wall_Node(7, 1, 1);
             DWQB_Line* l = DWQB_Add_Line(1, 7, 7, 1.0);
             EXPECT_EQ(node_at(0)->refCount, 2);
             EXPECT_EQ(l->startNode, node_at(0));
             EXPECT_EQ(l->endNode, node_at(0));
             EXPECT_EQ(DWQB_Get_State()->status, DWQB_OK);
         }},
        {"duplicate node numbers: the later node is taken, both are counted",
         [] {
             DWQB_Begin();
             New_Thin_Wall_Node(1, 0, 0);
             New_Thin_Wall_Node(1, 5, 0);
             New_Thin_Wall_Node(2, 5, 5);
             DWQB_Line* l = DWQB_Add_Line(1, 1, 2, 1.0);
             EXPECT_EQ(l->startNode, node_at(1));
             EXPECT_EQ(node_at(0)->refCount, 1);
             EXPECT_EQ(node_at(1)->refCount, 1);
             EXPECT_DOUBLE_EQ(l->geometry.length, 5.0);
         }},
        {"100 nodes and 100 lines fit; the 101st of either gives 1 and the counts stay 100",
         [] {
             for (int extraNode = 0; extraNode <= 1; ++extraNode) {
                 for (int extraLine = 0; extraLine <= 1; ++extraLine) {
                     DWQB_Begin();
                     const int nodes = 100 + extraNode, lines = 100 + extraLine;
                     for (int i = 0; i < nodes; ++i) New_Thin_Wall_Node(i + 1, i, 0);
                     for (int i = 0; i < lines; ++i) DWQB_Add_Line(i + 1, i % 99 + 1, i % 99 + 2, 0.5 + i);
                     const int r = DWQB_Fill_Profile_Record();
                     const DWQB_Profile_Record* p = DWQB_Get_Profile_Record();
                     EXPECT_EQ(r, extraNode || extraLine ? 1 : 0) << nodes << " nodes, " << lines << " lines";
                     EXPECT_EQ(p->nodeCount, 100);
                     EXPECT_EQ(p->lineCount, extraNode ? 0 : 100); // a 101st node stops the filling
                     if (!extraNode) {
                         EXPECT_EQ(p->lineStart[98], 98);
                         EXPECT_EQ(p->lineEnd[98], 99);
                         EXPECT_FLOAT_EQ(p->lineThickness[98], 98.5f);
                     }
                     EXPECT_FLOAT_EQ(p->nodeY[99], 99.0f);
                 }
             }
         }},
        {"a line without a node is written with index -1",
         [] {
             DWQB_Begin();
             New_Thin_Wall_Node(1, 0, 0);
             DWQB_Add_Line(1, 1, 9, 1.0);
             EXPECT_EQ(DWQB_Fill_Profile_Record(), 0);
             EXPECT_EQ(DWQB_Get_Profile_Record()->lineStart[0], 0);
             EXPECT_EQ(DWQB_Get_Profile_Record()->lineEnd[0], -1);
         }},
        {"outline points at t = -1 and +1 are the ends of a straight segment, t = 0 its middle",
         [] {
             DWQB_Outline_Segment s{};
             s.flags = DWQB_SEG_USED;
             s.ya = 1;
             s.za = 2;
             s.ye = 5;
             s.ze = -6;
             double y, z;
             DWQB_Outline_Point(-1, &s, &y, &z);
             EXPECT_DOUBLE_EQ(y, 1);
             EXPECT_DOUBLE_EQ(z, 2);
             DWQB_Outline_Point(1, &s, &y, &z);
             EXPECT_DOUBLE_EQ(y, 5);
             EXPECT_DOUBLE_EQ(z, -6);
             DWQB_Outline_Point(0, &s, &y, nullptr);
             EXPECT_DOUBLE_EQ(y, 3);
             DWQB_Outline_Point(0.5, nullptr, &y, &z);
             EXPECT_EQ(y, 0);
             EXPECT_EQ(z, 0);
         }},
        {"an arc segment without a line: the half circle over (0,0)-(10,0) peaks at (5,5)",
         [] {
             DWQB_Outline_Segment s{};
             s.flags = DWQB_SEG_USED | DWQB_SEG_ARC;
             s.ye = 10;
             s.sagitta = 5;
             double y, z;
             DWQB_Outline_Point(0, &s, &y, &z);
             EXPECT_NEAR(y, 5, 1e-12);
             EXPECT_NEAR(z, 5, 1e-12);
             DWQB_Outline_Point(1, &s, &y, &z);
             EXPECT_NEAR(y, 10, 1e-12);
             EXPECT_NEAR(z, 0, 1e-12);
         }},
        {"an arc segment following a line takes the line's point at the interpolated (s, o)",
         [] {
             DWQB_Begin();
             New_Thin_Wall_Node(1, 0, 0);
             New_Thin_Wall_Node(2, 10, 0);
             DWQB_Line* l = DWQB_Add_Line(1, 1, 2, 2.0);
             DWQB_Outline_Segment s{};
             s.flags = DWQB_SEG_USED | DWQB_SEG_ARC;
             s.followLine = l;
             s.sa = -1;
             s.se = 1;
             s.oa = s.oe = 1;
             double y, z;
             DWQB_Outline_Point(0.5, &s, &y, &z);
             EXPECT_NEAR(y, 7.5, 1e-12);
             EXPECT_NEAR(z, 1.0, 1e-12);
         }},
        {"keys: equal to itself, fixed part only with dataLength 0, data compared and copied",
         [] {
             DWQB_Key a = key_of("HEA 200", nullptr), b = key_of("HEA 200", nullptr), c = key_of("HEB 200", nullptr);
             EXPECT_EQ(DWQB_Compare_Key(&a, &a), 0);
             EXPECT_EQ(DWQB_Compare_Key(&a, &b), 0);
             EXPECT_LT(DWQB_Compare_Key(&a, &c), 0);
             EXPECT_GT(DWQB_Compare_Key(&c, &a), 0);
             EXPECT_EQ(DWQB_Compare_Key(nullptr, nullptr), 0);
             EXPECT_EQ(DWQB_Compare_Key(nullptr, &a), -1);
             EXPECT_EQ(DWQB_Compare_Key(&a, nullptr), 1);
             DWQB_Key d1 = key_of("poly", "abcd"), d2 = key_of("poly", "abce");
             EXPECT_LT(DWQB_Compare_Key(&d1, &d2), 0);
             DWQB_Key copy{};
             ASSERT_EQ(DWQB_Copy_Key(&copy, &d1), 1);
             EXPECT_EQ(copy.dataCapacity, 4);
             EXPECT_NE(copy.data, d1.data);
             EXPECT_EQ(DWQB_Compare_Key(&copy, &d1), 0);
             // Longer data grows the block; shorter data keeps it.
             DWQB_Key longer = key_of("poly", "abcdefghij");
             ASSERT_EQ(DWQB_Copy_Key(&copy, &longer), 1);
             EXPECT_EQ(copy.dataCapacity, 10);
             EXPECT_EQ(DWQB_Compare_Key(&copy, &longer), 0);
             ASSERT_EQ(DWQB_Copy_Key(&copy, &d2), 1);
             EXPECT_EQ(copy.dataCapacity, 10);
             EXPECT_EQ(copy.dataLength, 4);
             EXPECT_EQ(DWQB_Compare_Key(&copy, &d2), 0);
             // A block that cannot grow leaves dataLength 0 and the answer 0.
             qrn::Alloc_Fail_At(0);
             DWQB_Key longest = key_of("poly", "abcdefghijklmnop");
             EXPECT_EQ(DWQB_Copy_Key(&copy, &longest), 0);
             qrn::Alloc_Fail_At(-1);
             EXPECT_EQ(copy.dataLength, 0);
             EXPECT_EQ(DWQB_Copy_Key(nullptr, &a), 0);
             DWQB_Free_Key(&copy);
             EXPECT_EQ(copy.data, nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.run();
    }
}

void build_frame(int n) {
    DWQB_Begin();
    for (int i = 0; i < n; ++i) New_Thin_Wall_Node(i + 1, std::cos(i), std::sin(i));
    for (int i = 0; i < n; ++i) DWQB_Add_Line(i + 1, i + 1, (i + 1) % n + 1, 1.0);
}

TEST(DwqbModel, RebuildingTheSameSectionAllocatesNothing) {
    build_frame(40);
    // A larger section than any before needs new records: the planned failure is hit.
    qrn::Alloc_Fail_At(0);
    DWQB_Reset();
    for (int i = 0; i < 1000; ++i) New_Thin_Wall_Node(1000 + i, i, 0);
    EXPECT_TRUE(qrn::Alloc_Fail_Hit());
    qrn::Alloc_Fail_At(-1);

    build_frame(40);
    qrn::Alloc_Fail_At(0);
    build_frame(40);
    DWQB_Reset();
    build_frame(40);
    EXPECT_FALSE(qrn::Alloc_Fail_Hit());
    qrn::Alloc_Fail_At(-1);
    EXPECT_EQ(count_lines(), 40);
    EXPECT_EQ(DWQB_Get_State()->status, DWQB_OK);
}

TEST(DwqbModel, LineThatCannotBeAllocatedMakesTheSectionUnusable) {
    DWQB_Begin();
    New_Thin_Wall_Node(1, 0, 0);
    New_Thin_Wall_Node(2, 1, 0);
    // Only a fresh record needs the heap: set the free list aside meanwhile.
    DWQB_Line* spare = DWQB_Get_State()->lineFree;
    DWQB_Get_State()->lineFree = nullptr;
    qrn::Alloc_Fail_At(0);
    EXPECT_EQ(DWQB_Add_Line(1, 1, 2, 1.0), nullptr);
    qrn::Alloc_Fail_At(-1);
    DWQB_Get_State()->lineFree = spare;
    EXPECT_EQ(DWQB_Get_State()->status, DWQB_MISSING_NODE);
    EXPECT_EQ(node_at(0)->refCount, 0);
}

TEST(DwqbModel, ResetAfterALostTailTakesTheListsApart) {
    build_frame(5);
    DWQB_Get_State()->lineTail = nullptr;
    DWQB_Reset();
    EXPECT_EQ(DWQB_Get_State()->lineHead, nullptr);
    EXPECT_EQ(DWQB_Get_State()->nodeHead, nullptr);
    // Every record is back on a free list: the same section again allocates nothing.
    qrn::Alloc_Fail_At(0);
    build_frame(5);
    EXPECT_FALSE(qrn::Alloc_Fail_Hit());
    qrn::Alloc_Fail_At(-1);
}

TEST(DwqbModel, BeginClearsTheProfileRecordResetKeepsIt) {
    DWQB_Begin();
    DWQB_Profile_Record* p = DWQB_Get_Profile_Record();
    EXPECT_STREQ(p->name, " ");
    EXPECT_EQ(p->profileKind, -1);
    EXPECT_EQ(p->codes[0], -1);
    EXPECT_EQ(p->codes[1], -1);
    p->values[DWQB_IY] = 123.0;
    p->options = DWQB_OPT_WALLS;
    DWQB_Reset();
    EXPECT_EQ(p->values[DWQB_IY], 123.0);
    EXPECT_EQ(p->options, DWQB_OPT_WALLS);
    DWQB_Begin();
    EXPECT_EQ(p->values[DWQB_IY], 0.0);
    EXPECT_EQ(p->options, 0);
}

TEST(DwqbModel, LineLookupTakesTheFirstMatchAndCachesIt) {
    const Node nodes[] = {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}};
    const Line lines[] = {{5, 1, 2, 1}, {5, 2, 3, 1}, {6, 2, 3, 1}};
    build(nodes, lines);
    DWQB_Line* first = DWQB_Get_State()->lineHead;
    EXPECT_EQ(DWQB_Get_Line(5), first);
    EXPECT_EQ(DWQB_Get_Line_Outline(5), first->outline);
    EXPECT_EQ(DWQB_Get_Line(6), first->next->next);
    EXPECT_EQ(DWQB_Get_Line(99), nullptr);
    EXPECT_EQ(DWQB_Get_State()->cacheLine, first->next->next); // a miss keeps the cache
    EXPECT_EQ(first->outline[3].flags, DWQB_SEG_VOID);

    first->values[DWQB_LV_OMEGA_START] = 1.5;
    first->values[DWQB_LV_OMEGA_END] = -2.5;
    double a = 9, b = 9;
    EXPECT_EQ(DWQB_Get_Line_Values(5, &a, &b), 1);
    EXPECT_EQ(a, 1.5);
    EXPECT_EQ(b, -2.5);
    a = b = 9;
    EXPECT_EQ(DWQB_Get_Line_Values(42, &a, &b), 0);
    EXPECT_EQ(a, 9);
    EXPECT_EQ(b, 9);
}

TEST(DwqbModel, NewLineTakesTheParameterBlock) {
    DWQB_Begin();
    New_Thin_Wall_Node(1, 0, 0);
    New_Thin_Wall_Node(2, 10, 0);
    const double block[9] = {1.0, 3.0, 2.0, 0.1, 0.2, 1, 2, 3, 4};
    DWQB_Line* l = DWQB_New_Line(4, 17, 1, 2, block);
    EXPECT_EQ(l->kind, 17);
    EXPECT_EQ(l->tMean, 2.0);
    EXPECT_EQ(l->cutEnd, 0.2);
    EXPECT_EQ(l->rounding[3], 4.0);
    EXPECT_EQ(l->geometry.sagitta, 2.0);
    EXPECT_GT(l->geometry.segments, 0);
    DWQB_Line* m = DWQB_New_Line(5, 0, 1, 2, nullptr);
    EXPECT_EQ(m->tMean, 0.0);
    EXPECT_EQ(m->geometry.segments, 0);
}

// The outline tools read 0 as "no section": nothing analysed since DWQB_Begin, or an invalid
// section, answers 0 with the record cleared instead of stale or default values.
TEST(DwqbModel, SectionValuesWithoutAnAnalysisAnswerZeroAndClear) {
    DWQB_Section_Values v;
    for (int invalid = 0; invalid <= 1; ++invalid) {
        DWQB_Begin();
        if (invalid) DWQB_Add_Line(1, 1, 2, 1.0); // status 6
        std::memset(&v, 0x5A, sizeof v);
        EXPECT_EQ(DWQB_Calc_Section_Values(&v), 0);
        EXPECT_EQ(v.parts, 0);
        EXPECT_EQ(v.cells, 0);
        for (double x : v.values) EXPECT_EQ(x, 0.0);
    }
    EXPECT_EQ(DWQB_Calc_Section_Values(nullptr), 0);
}

TEST(DwqbModel, OutlineCrossSectionOnlyInOutlineMode) {
    DWQB_Begin();
    EXPECT_EQ(Thin_Wall_Current(), nullptr);
    EXPECT_EQ(Thin_Wall_Get_Group(nullptr, 1), nullptr);
}

TEST(DwqbModel, CellsBufferGrowsTenCellsAhead) {
    DWQB_State* st = DWQB_Get_State();
    st->bufferCells = 0;
    const int before = st->bufferCapacity;
    ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(nullptr, 0x10), 1);
    if (before == 0) {
        EXPECT_EQ(st->bufferCapacity, 11);
    }
    st->bufferCells = 0;
    for (int i = 0; i < 12; ++i) ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(nullptr, 0x20 + i), 1);
    EXPECT_GE(st->bufferCapacity, 22);
    EXPECT_EQ(st->bufferCells, 12);
    EXPECT_EQ(st->bufferValues, 12 * 12 + 36);
    EXPECT_EQ(st->cellIds[11].flags, 0x20u + 11);
    EXPECT_EQ(st->cellMatrix, st->bufferBlock + 24);
    EXPECT_EQ(st->cellVectors, st->cellMatrix + 144);
    // A failed growth keeps the old block laid out for its capacity and answers 0.
    const int cap = st->bufferCapacity;
    st->bufferCells = cap;
    qrn::Alloc_Fail_At(0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(REALLOC_DWQB_CELLS_BUFFER(nullptr, 0), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    qrn::Alloc_Fail_At(-1);
    EXPECT_NE(out.find("REALLOC_DWQB_CELLS_BUFFER: ncells = " + std::to_string(cap + 1) + ", Speicherfehler !!!"),
              std::string::npos);
    EXPECT_EQ(st->bufferCells, cap);
    st->bufferCells = 0;
}

// Geometry.

TEST(DwqbGeometry, HalfCircle) {
    DWQB_Line_Geometry g;
    _Line_Geometry(0, 0, 10, 0, 5, 1, 1, 0.001, &g);
    EXPECT_NEAR(g.radius, 5, 1e-12);
    EXPECT_NEAR(g.semiAngle, PI / 2, 1e-12);
    EXPECT_NEAR(g.ym, 5, 1e-12);
    EXPECT_NEAR(g.zm, 0, 1e-12);
    EXPECT_EQ(g.segments, 20); // n = trunc((pi/2) 0.5 / sqrt(0.006)) = 10
    EXPECT_NEAR(g.length, 5 * PI, 1e-12);
    EXPECT_EQ(g.halfChord, 0.0);
    double y, z;
    _Line_Axis_Point(0, &g, &y, &z);
    EXPECT_NEAR(y, 5, 1e-12);
    EXPECT_NEAR(z, 5, 1e-12);
    _Line_Axis_Point(-1, &g, &y, &z);
    EXPECT_NEAR(y, 0, 1e-12);
    EXPECT_NEAR(z, 0, 1e-12);
    // The left face (o = +1) lies on the positive normal (0, 1): radius 5 + 0.5 at the top.
    _Line_Point(0, 1, &g, &y, &z);
    EXPECT_NEAR(z, 5.5, 1e-12);
}

TEST(DwqbGeometry, RiseAtTheToleranceIsStraight) {
    DWQB_Line_Geometry g;
    _Line_Geometry(0, 0, 10, 0, 0.001 * 10, 1, 1, 0.001, &g);
    EXPECT_EQ(g.segments, 0);
    EXPECT_EQ(g.radius, 0.0);
    EXPECT_DOUBLE_EQ(g.length, 10);
    EXPECT_DOUBLE_EQ(g.halfChord, 5);
    _Line_Geometry(0, 0, 10, 0, 0.0101, 1, 1, 0.001, &g);
    EXPECT_GE(g.segments, 1);
    EXPECT_NE(g.radius, 0.0);
}

TEST(DwqbGeometry, NegativeSagitta) {
    DWQB_Line_Geometry g;
    _Line_Geometry(0, 0, 10, 0, -2, 1, 1, 0.001, &g);
    // r = (100 + 16) / (8 * -2), half angle -atan2(sqrt(1-k^2), k), k = 84/116.
    EXPECT_NEAR(g.radius, -116.0 / 16, 1e-12);
    EXPECT_NEAR(g.semiAngle, -std::atan2(std::sqrt(1 - std::pow(84.0 / 116, 2)), 84.0 / 116), 1e-12);
    double ya, za, yl, zl;
    _Line_Axis_Point(0, &g, &ya, &za);
    EXPECT_NEAR(za, -2, 1e-12);
    _Line_Point(0, 1, &g, &yl, &zl);
    EXPECT_GT(zl, za); // the left face is on the positive-normal side
    double s, o;
    _Line_Parameter(yl, zl, &g, &s, &o);
    EXPECT_NEAR(s, 0, 1e-12);
    EXPECT_NEAR(o, 1, 1e-12);
}

TEST(DwqbGeometry, ParameterInvertsPointOnLinesOfVaryingThickness) {
    struct {
        double ya, za, ye, ze, f, ta, te;
    } const lines[] = {
        {1, 2, 7, -3, 0, 0.5, 2.5},   // straight
        {1, 2, 7, -3, 2.5, 0.5, 2.5}, // arc to the left
        {0, 0, 0, 8, -3, 3, 1},       // arc to the right
        {-4, 1, 4, 1, 4, 1, 1},       // half circle
    };
    for (const auto& l : lines) {
        DWQB_Line_Geometry g;
        _Line_Geometry(l.ya, l.za, l.ye, l.ze, l.f, l.ta, l.te, 0.001, &g);
        for (double s = -1; s <= 1.0001; s += 0.25) {
            for (double o : {-1.0, -0.4, 0.0, 0.7, 1.0}) {
                double y, z, s2, o2;
                _Line_Point(s, o, &g, &y, &z);
                _Line_Parameter(y, z, &g, &s2, &o2);
                EXPECT_NEAR(s2, s, 1e-12) << "sagitta " << l.f << " s " << s << " o " << o;
                EXPECT_NEAR(o2, o, 1e-12) << "sagitta " << l.f << " s " << s << " o " << o;
            }
        }
        // The tangent is the derivative of the point by s.
        const double s = 0.3, o = 0.6, h = 1e-6;
        double y1, z1, y2, z2, dy, dz;
        _Line_Point(s - h, o, &g, &y1, &z1);
        _Line_Point(s + h, o, &g, &y2, &z2);
        _Line_Tangent(s, o, &g, &dy, &dz);
        EXPECT_NEAR(dy, (y2 - y1) / (2 * h), 1e-6);
        EXPECT_NEAR(dz, (z2 - z1) / (2 * h), 1e-6);
    }
}

TEST(DwqbGeometry, DegenerateLineEvaluatesToItsPoint) {
    DWQB_Line_Geometry g;
    _Line_Geometry(3, 4, 3, 4, 1, 1, 1, 0.001, &g);
    EXPECT_EQ(g.segments, 0);
    EXPECT_EQ(g.length, 0.0);
    EXPECT_EQ(g.cosChord, 1.0);
    double y, z;
    _Line_Axis_Point(0.7, &g, &y, &z);
    EXPECT_EQ(y, 3);
    EXPECT_EQ(z, 4);
    _Line_Point(0, 0, nullptr, &y, &z);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 0);
}

TEST(DwqbGeometry, WalkInChords) {
    struct Walk {
        std::vector<double> s;
        double y = 0, z = 0;
        int stopAfter = 1000;
    };
    auto cb = [](double, double, double y1, double z1, double, double s1, void* u) {
        Walk* w = static_cast<Walk*>(u);
        w->s.push_back(s1);
        w->y = y1;
        w->z = z1;
        return static_cast<int>(w->s.size()) < w->stopAfter ? 1 : 0;
    };
    DWQB_Line_Geometry straight, arc;
    _Line_Geometry(0, 0, 10, 0, 0, 1, 1, 0.001, &straight);
    _Line_Geometry(0, 0, 10, 0, 5, 1, 1, 0.001, &arc);
    Walk w1;
    EXPECT_EQ(_Walk_Line_Segments(&straight, -1, cb, &w1), 1);
    EXPECT_EQ(w1.s.size(), 1u);
    Walk w2;
    EXPECT_EQ(_Walk_Line_Segments(&arc, -1, cb, &w2), 1);
    ASSERT_EQ(w2.s.size(), 20u);
    EXPECT_NEAR(w2.s[9], 0.0, 1e-15);
    EXPECT_EQ(w2.s.back(), 1.0);
    EXPECT_EQ(w2.y, 10.0); // the last chord ends at the stored end point
    EXPECT_EQ(w2.z, 0.0);
    Walk w3;
    w3.stopAfter = 3;
    EXPECT_EQ(_Walk_Line_Segments(&arc, 8, cb, &w3), 0);
    EXPECT_EQ(w3.s.size(), 3u);
}

} // namespace
