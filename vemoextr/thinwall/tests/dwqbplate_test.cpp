#include "vemoextr/thinwall/dwqbplate.h"

#include "vemoextr/thinwall/tests/dwqb_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dwqbtest;

// The I with split flanges: the web is supported at both ends (kind 3), every flange half only
// at the web (kind 1: the halves start at the web node).
TEST(DwqbPlateChains, ISectionWithSplitFlanges) {
    build_i_section();
    EXPECT_EQ(DWQB_Plate_Chains(0, 0), 5);
    const DWQB_Line* web = DWQB_Get_Line(5);
    EXPECT_EQ(web->lineType, 3);
    EXPECT_DOUBLE_EQ(web->values[DWQB_LV_PLATE_LENGTH], 38);
    EXPECT_DOUBLE_EQ(web->values[DWQB_LV_PLATE_THICKNESS], 1);
    for (int n = 1; n <= 4; ++n) {
        const DWQB_Line* l = DWQB_Get_Line(n);
        EXPECT_EQ(l->lineType, 1) << n;
        EXPECT_DOUBLE_EQ(l->values[DWQB_LV_PLATE_LENGTH], 10);
        EXPECT_EQ(l->endCodes[2], n - 1);
        EXPECT_EQ(l->endCodes[3], n - 1);
    }
}

// Two collinear lines through a node of only these two: one chain, c = 3 + 7, t by area.
TEST(DwqbPlateChains, CollinearLinesAreOneChain) {
    const Node nodes[] = {{1, 0, 0}, {2, 3, 0}, {3, 10, 0}};
    const Line lines[] = {{1, 1, 2, 1}, {2, 2, 3, 2}};
    build(nodes, lines);
    EXPECT_EQ(DWQB_Plate_Chains(0, 0), 1);
    for (int n : {1, 2}) {
        const DWQB_Line* l = DWQB_Get_Line(n);
        EXPECT_DOUBLE_EQ(l->values[DWQB_LV_PLATE_LENGTH], 10);
        EXPECT_DOUBLE_EQ(l->values[DWQB_LV_PLATE_THICKNESS], 1.7);
        EXPECT_EQ(l->lineType, 0);
        EXPECT_EQ(l->endCodes[2], 0);
        EXPECT_EQ(l->endCodes[3], 1);
    }
    EXPECT_EQ(DWQB_Get_Line(1)->workInt, DWQB_Get_Line(2)->workInt);
}

// Directions 0.05 and pi - 0.04 (from the z axis, into (0, pi]) continue each other, whichever
// line comes first; 0.05 and 0.2 do not.
TEST(DwqbPlateChains, CollinearAcrossPi) {
    const double y2 = 5 * std::sin(0.05), z2 = 5 * std::cos(0.05);
    for (bool reversed : {false, true}) {
        const Node nodes[] = {{1, 0, 0}, {2, y2, z2}, {3, y2 - 5 * std::sin(0.04), z2 + 5 * std::cos(0.04)}};
        const Line a = {1, 1, 2, 1}, b = {2, 2, 3, 1};
        const Line lines[] = {reversed ? b : a, reversed ? a : b};
        build(nodes, lines);
        EXPECT_EQ(Collinear_Neighbour(DWQB_Get_Line(1), DWQB_Get_Line(1)->endNode), DWQB_Get_Line(2));
        EXPECT_EQ(Collinear_Neighbour(DWQB_Get_Line(2), DWQB_Get_Line(2)->startNode), DWQB_Get_Line(1));
        EXPECT_EQ(DWQB_Plate_Chains(0, 0), 1);
    }
    const Node nodes[] = {{1, 0, 0}, {2, y2, z2}, {3, y2 + 5 * std::sin(0.2), z2 + 5 * std::cos(0.2)}};
    const Line lines[] = {{1, 1, 2, 1}, {2, 2, 3, 1}};
    build(nodes, lines);
    EXPECT_EQ(Collinear_Neighbour(DWQB_Get_Line(1), DWQB_Get_Line(1)->endNode), nullptr);
    EXPECT_EQ(DWQB_Plate_Chains(0, 0), 2);
}

TEST(DwqbPlateChains, ZeroLengthChain) {
    const Node nodes[] = {{1, 1, 1}, {2, 1, 1}};
    const Line lines[] = {{1, 1, 2, 2}};
    build(nodes, lines);
    EXPECT_EQ(DWQB_Plate_Chains(0, 0), 1);
    EXPECT_EQ(DWQB_Get_Line(1)->values[DWQB_LV_PLATE_THICKNESS], 1e-6);
    EXPECT_EQ(DWQB_Get_Line(1)->values[DWQB_LV_PLATE_LENGTH], 0);
}

// An angle of two walls 10 long, t = 1: the faces of line 1 leave its straight part at 0.1 and
// 0.2 of its length from the corner. Choice 0 takes off 2, choice 1 takes off 1; a wall of
// a result of kind 2 is left out in outline mode.
TEST(DwqbPlateChains, RoundingZoneTakenOff) {
    const Node nodes[] = {{1, 0, 0}, {2, 0, 10}, {3, 10, 0}};
    const Line lines[] = {{1, 1, 2, 1}, {2, 1, 3, 1}};
    build(nodes, lines);
    DWQB_Line* l = DWQB_Get_Line(1);
    l->outline[2].flags = DWQB_SEG_USED;
    l->outline[2].sa = -0.8;
    l->outline[7].flags = DWQB_SEG_USED;
    l->outline[7].sa = -0.6;
    const struct {
        int choice;
        double length, fraction;
    } cases[] = {{0, 8, 0.2}, {1, 9, 0.1}};
    for (const auto& c : cases) {
        EXPECT_EQ(DWQB_Plate_Chains(1, c.choice), 2);
        EXPECT_DOUBLE_EQ(l->values[DWQB_LV_PLATE_LENGTH], c.length);
        EXPECT_DOUBLE_EQ(l->values[DWQB_LV_PLATE_THICKNESS], 1);
        EXPECT_DOUBLE_EQ(l->endValues[0], c.fraction);
        EXPECT_EQ(l->endValues[1], 0);
        EXPECT_EQ(l->lineType, 1);
    }
    // Without outline mode nothing comes off.
    DWQB_Plate_Chains(0, 0);
    EXPECT_DOUBLE_EQ(l->values[DWQB_LV_PLATE_LENGTH], 10);
    DWQB_Line_Result r{};
    r.head.kind = 2;
    DWQB_Get_Line(2)->result = &r;
    EXPECT_EQ(DWQB_Plate_Chains(1, 0), 1);
    EXPECT_EQ(DWQB_Get_Line(2)->lineType, -2);
    DWQB_Get_Line(2)->result = nullptr;
}
