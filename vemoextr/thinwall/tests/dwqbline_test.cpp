#include "vemoextr/thinwall/dwqbline.h"

#include "vemoextr/thinwall/tests/dwqb_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dwqbtest;

namespace {

double* values() {
    return DWQB_Get_Profile_Record()->values;
}

void expect_rel(double got, double want, double rel = 1e-9) {
    EXPECT_NEAR(got, want, rel * std::fabs(want)) << "want " << want;
}

template <size_t N, size_t M>
void analyse(const Node (&nodes)[N], const Line (&lines)[M], int32_t flags = 0) {
    build(nodes, lines, false);
    DWQB_Get_State()->calcFlags = flags;
    ASSERT_EQ(DWQB_Line_Model_Analysis(), 1);
}

} // namespace

// The I: flanges 20 x 2 at z = +-19 (two lines each from the web), web 38 x 1.
// Iy = 2 * 40 * 19^2 + 38^3 / 12 = 33452.67; S at the axis 20 * 2 * 19 + 19 * 19 / 2 = 940.5.
TEST(DwqbLineModel, ISectionAgainstClosedForms) {
    build_i_section();
    DWQB_Get_State()->calcFlags = 0;
    ASSERT_EQ(DWQB_Line_Model_Analysis(), 1);
    const double Iy = 2 * 40 * 19.0 * 19.0 + 38.0 * 38.0 * 38.0 / 12.0;
    expect_rel(values()[DWQB_A], 118);
    EXPECT_EQ(values()[DWQB_YS], 0.0);
    EXPECT_EQ(values()[DWQB_ZS], 0.0);
    expect_rel(values()[DWQB_IT], (4 * 8.0 * 10 + 38) / 3.0);
    const DWQB_Line* web = DWQB_Get_Line(5);
    const DWQB_Line* flange = DWQB_Get_Line(1);
    // Web from the lower flange (z = -19) upwards: Q at the axis -940.5 in line direction.
    expect_rel(std::fabs(web->model[DWQB_LM_FZ][5]), 940.5 / Iy);
    expect_rel(std::fabs(web->model[DWQB_LM_FZ][0]), 760 / Iy);
    // Flange half from the web to the tip: 20 * 19 = 380 at the web, 0 at the free tip.
    expect_rel(std::fabs(flange->model[DWQB_LM_FZ][0]), 380 / Iy);
    EXPECT_NEAR(flange->model[DWQB_LM_FZ][10], 0.0, 1e-15);
    EXPECT_NEAR(values()[DWQB_YM], 0.0, 1e-12);
    EXPECT_NEAR(values()[DWQB_ZM], 0.0, 1e-12);
    expect_rel(values()[DWQB_IOMEGA], 2.0 * 20 * 20 * 20 * 38 * 38 / 24.0);
    // Extremes over both flow sets: the largest flow is the y-flow at the flange root,
    // 2 * 10 * 5 / Iz with Iz = 2 * 2 * 20^3 / 12; the largest stress the web's 940.5 / Iy / 1
    // (the flange root gives 0.0375 / 2).
    expect_rel(std::max(-values()[DWQB_FLOW_EXT_1], values()[DWQB_FLOW_EXT_2]), 100.0 / (32000.0 / 12.0));
    expect_rel(std::max(-values()[DWQB_FLOW_EXT_3], values()[DWQB_FLOW_EXT_4]), 940.5 / Iy);
    expect_rel(values()[DWQB_WPL_Y], 2 * 20 * 2 * 19 + 38.0 * 38.0 / 4.0);
}

// Channel: web 20 x 1 at y = 0, flanges 10 x 1 towards +y. e = 3 b^2 tf / (h tw + 6 b tf) = 3.75
// behind the web; Iw = tf b^3 h^2 / 12 (3 b tf + 2 h tw) / (6 b tf + h tw) = 29166.67.
TEST(DwqbLineModel, ChannelShearCentreAndWarping) {
    const Node nodes[] = {{1, 0, -10}, {2, 0, 10}, {3, 10, -10}, {4, 10, 10}};
    const Line lines[] = {{1, 1, 2, 1}, {2, 1, 3, 1}, {3, 2, 4, 1}};
    analyse(nodes, lines);
    expect_rel(values()[DWQB_YS], 2.5);
    expect_rel(values()[DWQB_YM], -3.75);
    EXPECT_NEAR(values()[DWQB_ZM], 0.0, 1e-12);
    expect_rel(values()[DWQB_IOMEGA], 1000.0 * 400.0 / 12.0 * 70.0 / 80.0);
    expect_rel(values()[DWQB_IT], 40.0 / 3.0);
}

// Square tube 20 x 20, t = 1: It = 4 * 20 / 3 + 4 Am^2 / (sum L/t) = 26.67 + 8000; the cell
// closes the shear flow: 0 in the middle of the flanges, (100 + 50) / Iy at the axis in the
// webs with Iy = 2 * 20 * 100 + 2 * 20^3 / 12.
TEST(DwqbLineModel, SquareTubeWithItsCell) {
    const Node nodes[] = {{1, -10, -10}, {2, 10, -10}, {3, 10, 10}, {4, -10, 10}};
    const Line lines[] = {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 1, 1}};
    analyse(nodes, lines);
    expect_rel(values()[DWQB_IT], 80.0 / 3.0 + 8000.0);
    const double Iy = 4000.0 + 2 * 8000.0 / 12.0;
    for (int number : {1, 3}) EXPECT_NEAR(DWQB_Get_Line(number)->model[DWQB_LM_FZ][5], 0.0, 1e-14);
    for (int number : {2, 4}) expect_rel(std::fabs(DWQB_Get_Line(number)->model[DWQB_LM_FZ][5]), 150.0 / Iy);
    EXPECT_NEAR(values()[DWQB_YM], 0.0, 1e-12);
    EXPECT_NEAR(values()[DWQB_ZM], 0.0, 1e-12);
    EXPECT_NEAR(values()[DWQB_IOMEGA], 0.0, 1e-6);
    EXPECT_EQ(DWQB_Get_State()->lastCell, -1); // the chains went back to the free list
    expect_rel(std::fabs(DWQB_Get_State()->cellFlow[0]), 10.0);

    // A given torsion constant stays with option 4; a given 0 does not.
    values()[DWQB_IT] = 12.5;
    DWQB_Get_State()->calcFlags = DWQB_OPT_GIVEN_IT;
    DWQB_Line_Model_Analysis();
    EXPECT_EQ(values()[DWQB_IT], 12.5);
    values()[DWQB_IT] = 0.0;
    DWQB_Line_Model_Analysis();
    expect_rel(values()[DWQB_IT], 80.0 / 3.0 + 8000.0);
}

// A single line: free ends carry no flow, It = t^3 L / 3, the shear centre lies on the line.
TEST(DwqbLineModel, SingleLine) {
    const Node nodes[] = {{1, 2, 1}, {2, 8, 9}};
    const Line lines[] = {{1, 1, 2, 0.5}};
    analyse(nodes, lines);
    const DWQB_Line* l = DWQB_Get_Line(1);
    for (int set : {DWQB_LM_FZ, DWQB_LM_FY}) {
        EXPECT_NEAR(l->model[set][0], 0.0, 1e-15);
        EXPECT_NEAR(l->model[set][10], 0.0, 1e-12);
    }
    expect_rel(values()[DWQB_IT], 0.125 * 10.0 / 3.0);
    // On the line through (2, 1) and (8, 9): 8 (y - 2) - 6 (z - 1) = 0.
    EXPECT_NEAR(8 * (values()[DWQB_YM] - 2) - 6 * (values()[DWQB_ZM] - 1), 0.0, 1e-9);
}

// A centroid coordinate below 1e-10 is stored as 0 with its first moment.
TEST(DwqbLineModel, TinyCentroidIsZero) {
    const Node nodes[] = {{1, -5 + 5e-11, 0}, {2, 5 + 5e-11, 0}};
    const Line lines[] = {{1, 1, 2, 1}};
    analyse(nodes, lines);
    EXPECT_EQ(values()[DWQB_YS], 0.0);
    EXPECT_EQ(values()[DWQB_SZ], 0.0);
    EXPECT_NEAR(DWQB_Get_State()->ys, 5e-11, 1e-15);
}

// With given values the area and centroid stay and the first moments follow from them.
TEST(DwqbLineModel, GivenValuesStay) {
    const Node nodes[] = {{1, 0, 0}, {2, 10, 0}};
    const Line lines[] = {{1, 1, 2, 1}};
    build(nodes, lines, false);
    values()[DWQB_A] = 7;
    values()[DWQB_YS] = 2;
    values()[DWQB_ZS] = 3;
    DWQB_Get_State()->calcFlags = DWQB_OPT_GIVEN_VALUES;
    DWQB_Line_Model_Analysis();
    EXPECT_EQ(values()[DWQB_A], 7);
    EXPECT_EQ(values()[DWQB_SZ], 14);
    EXPECT_EQ(values()[DWQB_SY], 21);
    EXPECT_EQ(DWQB_Get_State()->A, 10);
}

TEST(DwqbLineModel, NoLines) {
    DWQB_Begin();
    EXPECT_EQ(DWQB_Line_Model_Analysis(), 0);
}

// Two boxes 10 x 10 sharing their middle wall: the shared wall carries no twist flow, so the
// closed part is the outer tube 20 x 10 of Bredt: 4 * 200^2 / 60 = 8000 / 3 on top of 7 * 10 / 3.
// Under a vertical shear the middle wall's flow at the axis follows from the symmetric split.
TEST(DwqbLineModel, TwoCellsSharingAWall) {
    const Node nodes[] = {{1, -10, -5}, {2, 0, -5}, {3, 10, -5}, {4, -10, 5}, {5, 0, 5}, {6, 10, 5}};
    const Line lines[] = {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 6, 1}, {4, 6, 5, 1},
                          {5, 5, 4, 1}, {6, 4, 1, 1}, {7, 2, 5, 1}};
    analyse(nodes, lines);
    expect_rel(values()[DWQB_IT], 70.0 / 3.0 + 8000.0 / 3.0);
    EXPECT_NEAR(values()[DWQB_YM], 0.0, 1e-12);
    EXPECT_NEAR(values()[DWQB_ZM], 0.0, 1e-12);
    // Horizontal shear (flow F_y): the middle wall lies on the axis of symmetry y = 0 and the
    // flows of the two halves meet there with opposite signs: its flow vanishes.
    for (int p = 0; p < 11; ++p) EXPECT_NEAR(DWQB_Get_Line(7)->model[DWQB_LM_FY][p], 0.0, 1e-14);
}

// A grid of 3 x 2 cells with a free flange: at every node the flows balance (what arrives at a
// node leaves it), for both flow sets, and around every box the flows of each set integrate to
// zero over t (no relative warping), which the closed cells must ensure.
TEST(DwqbLineModel, GridOfCellsBalancesAndCloses) {
    DWQB_Begin();
    auto id = [](int i, int j) { return 10 * i + j + 1; };
    for (int i = 0; i <= 3; ++i)
        for (int j = 0; j <= 2; ++j) New_Thin_Wall_Node(id(i, j), 10.0 * i + (j == 1 ? 1.5 : 0), 7.0 * j + 0.3 * i);
    New_Thin_Wall_Node(99, 40, 20);
    int number = 1;
    for (int i = 0; i <= 3; ++i)
        for (int j = 0; j < 2; ++j) DWQB_Add_Line(number++, id(i, j), id(i, j + 1), 0.5 + 0.1 * i);
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i < 3; ++i) DWQB_Add_Line(number++, id(i, j), id(i + 1, j), 1.0 + 0.2 * j);
    DWQB_Add_Line(number++, id(3, 2), 99, 0.8);
    DWQB_Get_State()->calcFlags = 0;
    ASSERT_EQ(DWQB_Line_Model_Analysis(), 1);
    const DWQB_State* st = DWQB_Get_State();
    for (int set : {DWQB_LM_FZ, DWQB_LM_FY}) {
        for (const DWQB_Node* n = st->nodeHead; n; n = n->next) {
            double balance = 0.0, scale = 0.0;
            for (const DWQB_Line* l = st->lineHead; l; l = l->next) {
                if (l->endNode == n) balance += l->model[set][10];
                if (l->startNode == n) balance -= l->model[set][0];
                scale += std::fabs(l->model[set][5]);
            }
            EXPECT_NEAR(balance, 0.0, 1e-12 * scale) << set << " node " << n->number;
        }
        // Around box (i, j): bottom i -> i+1, right up, top back, left down.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j) {
                double sum = 0.0;
                for (const DWQB_Line* l = st->lineHead; l; l = l->next) {
                    double simpson = l->model[set][0] + l->model[set][10];
                    for (int p = 1; p < 10; ++p) simpson += (p % 2 ? 4 : 2) * l->model[set][p];
                    const double f = simpson * l->values[DWQB_LV_LENGTH] / 30.0 / l->tMean;
                    const int a = l->startNode->number, b = l->endNode->number;
                    if (a == id(i, j) && b == id(i + 1, j)) sum += f;
                    if (a == id(i + 1, j) && b == id(i + 1, j + 1)) sum += f;
                    if (a == id(i, j + 1) && b == id(i + 1, j + 1)) sum -= f;
                    if (a == id(i, j) && b == id(i, j + 1)) sum -= f;
                }
                EXPECT_NEAR(sum, 0.0, 1e-12) << set << " box " << i << j;
            }
    }
}
