#include "vemoextr/thinwall/dwqbres.h"

#include "vemoextr/thinwall/tests/dwqb_fixture.h"
#include "vemoextr/thinwall/dwqbpts.h"
#include "vemoextr/thinwall/dwqbsec.h"
#include "vemoextr/thinwall/dwqbtab.h"
#include "vemoextr/members/profmodel.h"

#include "qrnalloc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using dwqbtest::Line;
using dwqbtest::Node;

void outline_mode() {
    DWQB_Get_Profile_Record()->options |= DWQB_OPT_OUTLINE;
}

const Node I_NODES[] = {{1, 0, 19}, {2, 0, -19}, {3, -10, 19}, {4, 10, 19}, {5, -10, -19}, {6, 10, -19}};
const Line I_LINES[] = {{1, 1, 3, 2}, {2, 1, 4, 2}, {3, 2, 5, 2}, {4, 2, 6, 2}, {5, 2, 1, 1}};

TEST(DwqbResult, StatusesStopTheAnalysisAndStay) {
    // Nodes without lines.
    DWQB_Begin();
    New_Thin_Wall_Node(1, 0, 0);
    EXPECT_EQ(_Init_Result_Buffer(), DWQB_NO_NODES_OR_LINES);
    New_Thin_Wall_Node(2, 1, 0);
    DWQB_Add_Line(1, 1, 2, 1.0);
    EXPECT_EQ(_Init_Result_Buffer(), DWQB_NO_NODES_OR_LINES); // kept until the next begin
    DWQB_Section_Values sv;
    EXPECT_EQ(DWQB_Calc_Section_Values(&sv), 0);

    struct Case {
        const char* what;
        double y2;
        double t;
        bool loose;
        bool outline;
        int status;
    };
    const Case cases[] = {
        {"two nodes at one place", 0.0, 1.0, false, false, DWQB_ZERO_LENGTH},
        {"no thickness", 10.0, 0.0, false, false, DWQB_BAD_THICKNESS},
        {"a node no line reaches", 10.0, 1.0, true, false, DWQB_LOOSE_NODE},
        {"the loose node in outline mode", 10.0, 1.0, true, true, DWQB_OK},
        {"a single wall: no second moment across it", 10.0, 1.0, false, false, DWQB_SINGULAR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DWQB_Begin();
        New_Thin_Wall_Node(1, 0, 0);
        New_Thin_Wall_Node(2, c.y2, 0);
        if (c.loose) New_Thin_Wall_Node(3, 5, 5);
        DWQB_Add_Line(1, 1, 2, c.t);
        if (c.outline) outline_mode();
        EXPECT_EQ(_Init_Result_Buffer(), c.status);
        EXPECT_EQ(_Init_Result_Buffer(), c.status);
        EXPECT_EQ(DWQB_Get_State()->status, c.status);
    }
}

TEST(DwqbResult, SectionBeyondTheProfileRecordIsRefused) {
    for (int lines : {100, 101}) {
        SCOPED_TRACE(lines);
        DWQB_Begin();
        for (int i = 0; i <= lines; ++i) New_Thin_Wall_Node(i + 1, i, (i % 2) * 3.0);
        for (int i = 1; i <= lines; ++i) DWQB_Add_Line(i, i, i + 1, 1.0);
        // 101 nodes for 100 lines are beyond the record as well: the chain of 100 lines is cut
        // to 99 lines to stay inside.
        if (lines == 100) {
            DWQB_Begin();
            for (int i = 0; i < 100; ++i) New_Thin_Wall_Node(i + 1, i, (i % 2) * 3.0);
            for (int i = 1; i < 100; ++i) DWQB_Add_Line(i, i, i + 1, 1.0);
            DWQB_Add_Line(100, 100, 1, 1.0); // closes the chain: 100 lines, 100 nodes
        }
        testing::internal::CaptureStdout();
        const int r = _Init_Result_Buffer();
        const std::string out = testing::internal::GetCapturedStdout();
        if (lines == 100) {
            EXPECT_EQ(r, DWQB_OK);
            EXPECT_EQ(DWQB_Get_Profile_Record()->lineCount, 100);
        } else {
            EXPECT_EQ(r, DWQB_TOO_LARGE);
            EXPECT_NE(out.find("mehr als 100"), std::string::npos);
            EXPECT_EQ(_Init_Result_Buffer(), DWQB_TOO_LARGE);
        }
    }
}

TEST(DwqbResult, OpenChainIsOneShearGroup) {
    const Node nodes[] = {{1, 0, 0}, {2, 10, 0}, {3, 10, 10}, {4, 20, 10}};
    // Listed from the middle: the group still starts at the first free end in line order.
    const Line lines[] = {{7, 2, 3, 1}, {8, 3, 4, 1}, {9, 2, 1, 1}};
    dwqbtest::build(nodes, lines, false);
    outline_mode();
    EXPECT_EQ(_Init_Result_Buffer(), DWQB_OK);
    DWQB_Result_Node* head = DWQB_Section_Head();
    ASSERT_NE(head, nullptr);
    ASSERT_EQ(head->head.count, 1);
    const DWQB_Result_Node* part = reinterpret_cast<DWQB_Result_Node*>(head->children[0]);
    ASSERT_EQ(part->shearCount, 3);
    // Line 7 has no free end; line 8 ends at the free node 4 and is the first such in line order.
    EXPECT_EQ(part->entries[0].line->number, 8);
    EXPECT_EQ(part->entries[0].flags, DWQB_SHEAR_FIRST | DWQB_SHEAR_FROM_END);
    EXPECT_EQ(part->entries[1].line->number, 7);
    EXPECT_EQ(part->entries[1].flags, DWQB_SHEAR_FROM_END);
    EXPECT_EQ(part->entries[2].line->number, 9);
    EXPECT_EQ(part->entries[2].flags, DWQB_SHEAR_LAST | DWQB_SHEAR_FROM_START);
    // Line codes: place in the groups, +1000 for the first, 2000 for the last, negative backwards.
    int sign = 0;
    EXPECT_EQ(_Line_Code(8, &sign), -1001);
    EXPECT_EQ(sign, -1);
    EXPECT_EQ(_Line_Code(7, &sign), -2);
    EXPECT_EQ(_Line_Code(9, &sign), 2003);
    EXPECT_EQ(sign, 1);
    EXPECT_EQ(_Line_Code(99, &sign), 0);
}

// The part's lines unplaced again, the node indices their reference counts.
void unplace(DWQB_Result_Node* part) {
    for (DWQB_Node* n = DWQB_Get_State()->nodeHead; n; n = n->next) n->index = n->refCount;
    for (int i = 0; i < part->head.count; ++i) reinterpret_cast<DWQB_Line_Result*>(part->children[i])->shearEntry = nullptr;
}

TEST(DwqbResult, WalkStartsAtTheFirstFreeEndInLineOrder) {
    const Node nodes[] = {{1, 0, 0}, {2, 10, 0}, {3, 10, 10}, {4, 20, 10}};
    const Line lines[] = {{7, 2, 3, 1}, {8, 3, 4, 1}, {9, 2, 1, 1}};
    dwqbtest::build(nodes, lines, false);
    outline_mode();
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
    DWQB_Result_Node* part = reinterpret_cast<DWQB_Result_Node*>(DWQB_Section_Head()->children[0]);
    DWQB_Line* line = nullptr;
    // All placed: no start left.
    EXPECT_EQ(Find_Walk_Start(part, &line), nullptr);
    EXPECT_EQ(line, nullptr);
    unplace(part);
    DWQB_Node* node = Find_Walk_Start(part, &line);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->number, 4);
    EXPECT_EQ(line->number, 8);
    // Line 8 placed (its nodes lose one count): node 3 becomes a free end of line 7.
    line->result->shearEntry = &part->entries[0];
    line->startNode->index--;
    line->endNode->index--;
    node = Find_Walk_Start(part, &line);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->number, 3);
    EXPECT_EQ(line->number, 7);
    EXPECT_EQ(Find_Walk_Start(nullptr, &line), nullptr);
}

TEST(DwqbResult, ClosedCircuitHasNoWalkStart) {
    const Node nodes[] = {{1, 0, 0}, {2, 20, 0}, {3, 20, 10}, {4, 0, 10}};
    const Line lines[] = {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 1, 1}};
    dwqbtest::build(nodes, lines, false);
    outline_mode();
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
    DWQB_Result_Node* part = reinterpret_cast<DWQB_Result_Node*>(DWQB_Section_Head()->children[0]);
    unplace(part);
    DWQB_Line* line = nullptr;
    EXPECT_EQ(Find_Walk_Start(part, &line), nullptr);
    EXPECT_EQ(line, nullptr);
}

TEST(DwqbResult, ClosedRectangleStartsAtItsSmallestKey) {
    const Node nodes[] = {{1, 0, 0}, {2, 20, 0}, {3, 20, 10}, {4, 0, 10}, {5, 30, 10}};
    // A flange on one corner: its free end starts the first group; the cell is cut then.
    const Line lines[] = {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 1, 1}};
    dwqbtest::build(nodes, lines, false);
    outline_mode();
    testing::internal::CaptureStdout();
    _Init_Result_Buffer();
    testing::internal::GetCapturedStdout();
    const DWQB_Result_Node* part = reinterpret_cast<DWQB_Result_Node*>(DWQB_Section_Head()->children[0]);
    ASSERT_EQ(part->shearCount, 4);
    // All keys 11 and equal node counts: the first line, from its start node, at a branch.
    EXPECT_EQ(part->entries[0].line->number, 1);
    EXPECT_EQ(part->entries[0].flags, DWQB_SHEAR_FIRST | DWQB_SHEAR_BRANCH | DWQB_SHEAR_FROM_START);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(part->entries[i].line->number, i + 1);
        EXPECT_EQ(part->entries[i].flags, DWQB_SHEAR_FROM_START);
    }
    EXPECT_EQ(part->entries[3].flags, DWQB_SHEAR_LAST | DWQB_SHEAR_FROM_START);
    const DWQB_Root_Values* R = DWQB_Get_State()->root;
    ASSERT_NE(R, nullptr);
    EXPECT_EQ(R->cells, 1);
    EXPECT_EQ(R->parts, 1);
    // Outline of the tube 21 x 11 outside, 19 x 9 inside.
    EXPECT_NEAR(R->Uf, 2 * (21 + 11), 1e-9);
    EXPECT_NEAR(R->Uc, 2 * (19 + 9), 1e-9);
    EXPECT_NEAR(DWQB_Get_State()->currentValues[DWQB_GV_A], 21 * 11 - 19 * 9, 1e-9);
}

TEST(DwqbResult, OutlineOfAnIWithSharpCornersIsTheUnionOfItsRectangles) {
    dwqbtest::build(I_NODES, I_LINES, false);
    outline_mode();
    EXPECT_EQ(_Init_Result_Buffer(), DWQB_OK);
    const double* G = DWQB_Get_State()->currentValues;
    ASSERT_NE(G, nullptr);
    // Flanges 20 x 2 at z = 18 ... 20 and -20 ... -18, web 1 x 36 between them.
    const double A = 2 * 40 + 36;
    const double Iy = 2 * (20 * 8.0 / 12 + 40 * 19 * 19) + 1 * 36.0 * 36 * 36 / 12;
    const double Iz = 2 * (2 * 8000.0 / 12) + 36.0 / 12;
    EXPECT_NEAR(A, 116.0, 1e-12);
    EXPECT_NEAR(G[DWQB_GV_A], A, 1e-9 * A);
    EXPECT_NEAR(G[DWQB_GV_IY], Iy, 1e-9 * Iy);
    EXPECT_NEAR(G[DWQB_GV_IZ], Iz, 1e-9 * Iz);
    EXPECT_NEAR(Iy, 32794.67, 0.01);
    EXPECT_NEAR(Iz, 2669.67, 0.01);
    EXPECT_NEAR(G[DWQB_GV_YS], 0.0, 1e-12);
    EXPECT_NEAR(G[DWQB_GV_ZS], 0.0, 1e-12);
    EXPECT_EQ(G[DWQB_GV_ALPHA], 0.0);
    // Extents and the moduli about the principal axes.
    EXPECT_NEAR(G[DWQB_GV_ZETAMAX], 20.0, 1e-9);
    EXPECT_NEAR(G[DWQB_GV_ETAMIN], -10.0, 1e-9);
    EXPECT_NEAR(G[DWQB_GV_WETA_ZMAX], Iy / 20.0, 1e-6);
    // The chord sums of the same lines: area 118 and the second moment of the axis strips.
    const DWQB_Result_Values& v = DWQB_Section_Head()->values;
    EXPECT_NEAR(v.axis[0], 118.0, 1e-9);
    EXPECT_NEAR(v.axis[4], 4 * (10 * 2 * 19.0 * 19) + 38.0 * 38 * 38 / 12, 1e-9 * 33452.7);
    EXPECT_NEAR(v.axis[4], 33452.67, 0.01);
    // Open torsion of the walls: sum t^3 L / 3.
    EXPECT_NEAR(v.It, 4 * 8 * 10 / 3.0 + 38 / 3.0, 1e-9);
    // The line model of the same lines.
    dwqbtest::build(I_NODES, I_LINES, false);
    EXPECT_EQ(_Init_Result_Buffer(), DWQB_OK);
    EXPECT_NEAR(DWQB_Get_Profile_Record()->values[DWQB_A], 118.0, 1e-9);
    EXPECT_NEAR(DWQB_Get_Profile_Record()->values[DWQB_IY], 33452.67, 0.01);
}

TEST(DwqbResult, BufferThatCannotGrowStopsWithStatus7) {
    DWQB_Begin();
    DWQB_Reset();
    // A larger section than any before, so that the buffer has to grow.
    const Node nodes[] = {{1, 0, 0}, {2, 10, 0}, {3, 20, 0}, {4, 30, 0}, {5, 40, 0}, {6, 50, 0}, {7, 60, 0},
                          {8, 70, 0}, {9, 80, 0}, {10, 90, 0}, {11, 100, 0}, {12, 110, 0}, {13, 120, 0}};
    const Line lines[] = {{1, 1, 2, 1},  {2, 2, 3, 1},  {3, 3, 4, 1},   {4, 4, 5, 1},   {5, 5, 6, 1},   {6, 6, 7, 1},
                          {7, 7, 8, 1},  {8, 8, 9, 1},  {9, 9, 10, 1},  {10, 10, 11, 1}, {11, 11, 12, 1}, {12, 12, 13, 1}};
    dwqbtest::build(nodes, lines, false);
    outline_mode();
    bool failed = false;
    for (long n = 0; n < 40 && !failed; ++n) {
        dwqbtest::build(nodes, lines, false);
        outline_mode();
        testing::internal::CaptureStdout();
        qrn::Alloc_Fail_At(n);
        const int r = _Init_Result_Buffer();
        const bool hit = qrn::Alloc_Fail_Hit();
        qrn::Alloc_Fail_At(-1);
        testing::internal::GetCapturedStdout();
        if (hit && r == DWQB_BUFFER_INCOMPLETE) {
            failed = true;
            EXPECT_EQ(_Init_Result_Buffer(), DWQB_BUFFER_INCOMPLETE);
            EXPECT_EQ(DWQB_Section_Head(), nullptr);
        }
    }
    EXPECT_TRUE(failed);
    // Built once at full size, the same section again allocates nothing.
    dwqbtest::build(nodes, lines, false);
    outline_mode();
    testing::internal::CaptureStdout();
    _Init_Result_Buffer();
    dwqbtest::build(nodes, lines, false);
    outline_mode();
    qrn::Alloc_Fail_At(0);
    _Init_Result_Buffer();
    EXPECT_FALSE(qrn::Alloc_Fail_Hit());
    qrn::Alloc_Fail_At(-1);
    testing::internal::GetCapturedStdout();
}

TEST(DwqbResult, SecondLineModelBuildAllocatesNothing) {
    for (int pass = 0; pass < 2; ++pass) {
        dwqbtest::build(I_NODES, I_LINES, false);
        if (pass == 1) qrn::Alloc_Fail_At(0);
        EXPECT_EQ(_Init_Result_Buffer(), DWQB_OK);
        EXPECT_EQ(DWQB_Fill_Stress_Points(), 0);
        EXPECT_EQ(DWQB_Fill_Plate_Data(), 0);
    }
    EXPECT_FALSE(qrn::Alloc_Fail_Hit());
    qrn::Alloc_Fail_At(-1);
}

TEST(DwqbResult, FinishMakesTheProfileLibraryForgetItsProfile) {
    dwqbtest::build(I_NODES, I_LINES, false);
    Remember_Profile_Key(17);
    EXPECT_EQ(DWQB_Finish(), DWQB_OK);
    EXPECT_EQ(Remembered_Profile_Key(), 99999);
}

// Records of a section as the outline analysis leaves them: a rectangle 10 x 20 about its centre.
struct Records {
    double G[DWQB_GV_COUNT] = {};
    DWQB_Root_Values R{};
    DWQB_Shear_Centre P{};
    Records() {
        G[DWQB_GV_A] = 200;
        G[DWQB_GV_IY] = G[DWQB_GV_IETA] = G[DWQB_GV_IZZ0] = 10 * 8000.0 / 12;
        G[DWQB_GV_IZ] = G[DWQB_GV_IZETA] = G[DWQB_GV_IYY0] = 20 * 1000.0 / 12;
        G[DWQB_GV_ETAMIN] = -5, G[DWQB_GV_ETAMAX] = 5, G[DWQB_GV_ZETAMIN] = -10, G[DWQB_GV_ZETAMAX] = 10;
        G[DWQB_GV_WETA_ZMIN] = -G[DWQB_GV_IETA] / 10, G[DWQB_GV_WETA_ZMAX] = G[DWQB_GV_IETA] / 10;
        R.parts = 1;
        R.cells = 1;
        R.ymin = -5, R.ymax = 5, R.zmin = -10, R.zmax = 10;
        R.tmin = 1, R.tmax = 2;
        R.T1 = 40, R.T2 = 2;
        R.kyy = 1.2, R.kzz = 1.5;
        P.Iomega = 300;
        P.yM = 1, P.zM = 0;
    }
    void install() {
        DWQB_State* st = DWQB_Get_State();
        st->currentValues = G;
        st->root = &R;
        st->shearCentre = &P;
    }
};

TEST(DwqbPublish, SectionValuesRecordFromTheThreeRecords) {
    Records rec;
    DWQB_Section_Values sv;
    ASSERT_EQ(DWQB_Fill_Section_Values(&sv, &rec.R, rec.G, &rec.P), 1);
    auto v = [&](int k) { return sv.values[k - 3]; };
    EXPECT_EQ(sv.parts, 1);
    EXPECT_EQ(sv.cells, 1);
    EXPECT_DOUBLE_EQ(v(15), 10.0);
    EXPECT_DOUBLE_EQ(v(16), 20.0);
    EXPECT_DOUBLE_EQ(v(24), 200.0);
    EXPECT_NEAR(v(34), std::sqrt(rec.G[DWQB_GV_IY] / 200), 1e-12);
    // Polar moment about the shear centre at (1, 0): A * 1 + Ip.
    EXPECT_NEAR(v(46), 200 + rec.G[DWQB_GV_IETA] + rec.G[DWQB_GV_IZETA], 1e-9);
    EXPECT_DOUBLE_EQ(v(72), 42.0);
    EXPECT_NEAR(v(78), 200 / 1.2, 1e-12);
    EXPECT_NEAR(v(84), std::sqrt(v(46) / 200), 1e-12);
    EXPECT_EQ(DWQB_Fill_Section_Values(&sv, &rec.R, rec.G, nullptr), 0);
}

TEST(DwqbPublish, GivenValuesAndOverrides) {
    struct Case {
        const char* what;
        int options;
        double givenIt;
        double It;
    };
    const Case cases[] = {
        {"computed It", 0, 12.5, 42.0},
        {"given It", DWQB_OPT_GIVEN_IT, 12.5, 12.5},
        {"given It of 0 keeps the computed one", DWQB_OPT_GIVEN_IT, 0.0, 42.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dwqbtest::build(I_NODES, I_LINES, false);
        DWQB_Profile_Record* p = DWQB_Get_Profile_Record();
        p->options = c.options;
        p->values[DWQB_IT] = c.givenIt;
        _Init_Result_Buffer();
        Records rec;
        rec.install();
        DWQB_Publish_Section_Values();
        EXPECT_DOUBLE_EQ(p->values[DWQB_IT], c.It);
        EXPECT_EQ(p->cellCount, 1);
        EXPECT_DOUBLE_EQ(p->values[DWQB_A], 200.0);
        EXPECT_DOUBLE_EQ(p->values[DWQB_YM], 1.0);
        EXPECT_DOUBLE_EQ(p->values[DWQB_T_MAX], 2.0);
        EXPECT_EQ(p->lineCount, 5);
    }
    // Given warping constant (option 8) and given warping values (option 0x20).
    {
        dwqbtest::build(I_NODES, I_LINES, false);
        DWQB_Profile_Record* p = DWQB_Get_Profile_Record();
        p->options = DWQB_OPT_GIVEN_IOMEGA;
        p->values[DWQB_IOMEGA] = 500.0;
        _Init_Result_Buffer();
        Records rec;
        rec.P.Cz = 10.0; // (yM - ys) Cz + (zs - zM) Cy + Iw = 1 x 10 + 500
        rec.install();
        DWQB_Publish_Section_Values();
        EXPECT_DOUBLE_EQ(p->values[DWQB_IOMEGA], 500.0);
        EXPECT_DOUBLE_EQ(p->values[DWQB_IOMEGA_S], 510.0);
        dwqbtest::build(I_NODES, I_LINES, false);
        p->options = DWQB_OPT_GIVEN_WARPING | DWQB_OPT_GIVEN_PLASTIC;
        p->values[DWQB_YM] = -3.0, p->values[DWQB_ZM] = 2.0, p->values[DWQB_R_OMEGA] = 7.0;
        p->values[DWQB_WPL_Y] = 11.0, p->values[DWQB_WPL_Z] = 12.0;
        _Init_Result_Buffer();
        rec.install();
        DWQB_Publish_Section_Values();
        EXPECT_DOUBLE_EQ(p->values[DWQB_YM], -3.0);
        EXPECT_DOUBLE_EQ(p->values[DWQB_ZM], 2.0);
        EXPECT_DOUBLE_EQ(p->values[DWQB_R_OMEGA], 7.0);
        EXPECT_DOUBLE_EQ(p->values[DWQB_WPL_Y], 11.0);
        EXPECT_DOUBLE_EQ(p->values[DWQB_WPL_Z], 12.0);
    }
    // Given values with flag 2 and no angle or centroid: Iy = Ieta, Iz = Izeta, Iyz = 0.
    dwqbtest::build(I_NODES, I_LINES, false);
    DWQB_Profile_Record* p = DWQB_Get_Profile_Record();
    p->options = DWQB_OPT_GIVEN_VALUES;
    p->values[DWQB_A] = 150;
    p->values[DWQB_IETA] = 5000;
    p->values[DWQB_IZETA] = 700;
    _Init_Result_Buffer();
    Records rec;
    rec.G[DWQB_GV_IYZ] = 33; // computed values that the given ones replace
    rec.install();
    DWQB_Publish_Section_Values();
    EXPECT_DOUBLE_EQ(p->values[DWQB_A], 150.0);
    EXPECT_DOUBLE_EQ(p->values[DWQB_IY], 5000.0);
    EXPECT_DOUBLE_EQ(p->values[DWQB_IZ], 700.0);
    EXPECT_DOUBLE_EQ(p->values[DWQB_IYZ], 0.0);
    EXPECT_DOUBLE_EQ(p->values[DWQB_IY0], 5000.0);
    // Turned by 30 degrees about a centroid off the origin.
    dwqbtest::build(I_NODES, I_LINES, false);
    p->options = DWQB_OPT_GIVEN_VALUES;
    const double a = M_PI / 6;
    p->values[DWQB_A] = 150, p->values[DWQB_YS] = 2, p->values[DWQB_ZS] = 1, p->values[DWQB_ALPHA] = a;
    p->values[DWQB_IETA] = 5000, p->values[DWQB_IZETA] = 700;
    _Init_Result_Buffer();
    rec.install();
    DWQB_Publish_Section_Values();
    const double c = std::cos(a), s = std::sin(a);
    EXPECT_NEAR(p->values[DWQB_IY], 700 * s * s + 5000 * c * c, 1e-9);
    EXPECT_NEAR(p->values[DWQB_IYZ], (700 - 5000) * s * c, 1e-9);
    EXPECT_NEAR(p->values[DWQB_IZ0], 5000 * s * s + 700 * c * c + 150 * 4, 1e-9);
    EXPECT_NEAR(p->values[DWQB_SZ], 300, 1e-12);
}

TEST(DwqbPublish, WithoutShearCentreOnlyTheArraysAreWritten) {
    // Two walls apart, analysed; published again without a shear-centre record.
    const Node nodes[] = {{1, 0, 0}, {2, 10, 0}, {3, 0, 5}, {4, 0, 15}};
    const Line lines[] = {{1, 1, 2, 1}, {2, 3, 4, 1}};
    dwqbtest::build(nodes, lines, false);
    outline_mode();
    DWQB_Profile_Record* p = DWQB_Get_Profile_Record();
    EXPECT_EQ(_Init_Result_Buffer(), DWQB_OK);
    EXPECT_EQ(DWQB_Section_Head()->head.count, 2);
    EXPECT_NEAR(p->values[DWQB_A], 20.0, 1e-9);
    std::memset(p->values, 0, sizeof p->values);
    p->values[DWQB_IT] = 7.0;
    p->lineCount = p->nodeCount = 0;
    DWQB_Get_State()->shearCentre = nullptr;
    DWQB_Publish_Section_Values();
    EXPECT_EQ(p->lineCount, 2);
    EXPECT_EQ(p->nodeCount, 4);
    EXPECT_EQ(p->cellCount, 0);
    EXPECT_DOUBLE_EQ(p->values[DWQB_IT], 7.0);
    EXPECT_DOUBLE_EQ(p->values[DWQB_A], 0.0);
}

TEST(DwqbPublish, CalcSectionValuesFromTheCurrentRecords) {
    dwqbtest::build(I_NODES, I_LINES, false);
    EXPECT_EQ(_Init_Result_Buffer(), DWQB_OK);
    Records rec;
    rec.install();
    DWQB_Section_Values sv;
    EXPECT_EQ(DWQB_Calc_Section_Values(&sv), 1);
    EXPECT_DOUBLE_EQ(sv.values[24 - 3], 200.0);
    DWQB_Begin(); // a new section forgets the records
    EXPECT_EQ(DWQB_Calc_Section_Values(&sv), 0);
    EXPECT_EQ(sv.values[24 - 3], 0.0);
}

} // namespace
