#include "vemoextr/members/partforce.h"

#include "qrnalloc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

Section_Part plain(int32_t number, double y, double z) {
    Section_Part p{};
    p.number = number;
    p.y = y, p.z = z;
    p.k1 = p.k2 = 1.0;
    return p;
}

TEST(PartialForces, CountingAndFinding) {
    Section_Part three[3] = {plain(1, 0, 0), plain(2, 1, 0), plain(3, 2, 0)};
    Section_Part_Set set{three, 3, 0, 0, 0};
    EXPECT_EQ(Count_Set_Parts(&set, 0), 3);
    EXPECT_EQ(Count_Set_Parts(&set, 1), 3);
    // One part with two leaves.
    Section_Part leaves[2] = {plain(11, 0, 0), plain(12, 0, 1)};
    Section_Part parent = plain(10, 0, 0);
    parent.sub = Section_Part_List{leaves, 2};
    Section_Part_Set one{&parent, 1, 0, 0, 0};
    EXPECT_EQ(Count_Set_Parts(&one, 0), 1);
    EXPECT_EQ(Count_Set_Parts(&one, 1), 2);
    int32_t top = -5, sub = -5;
    EXPECT_EQ(Get_Set_Part(&one, 1, 1, &top, &sub), &leaves[1]);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(sub, 1);
    EXPECT_EQ(Get_Set_Part(&one, 2, 1, &top, &sub), nullptr);
    EXPECT_EQ(Get_Set_Part(&set, 2, 1, &top, &sub), &three[2]);
    EXPECT_EQ(top, 2);
    EXPECT_EQ(sub, -1);
    EXPECT_EQ(Get_Set_Part(&set, 3, 0, nullptr, nullptr), nullptr);
    // A single sub-part is one leaf: the part itself.
    Section_Part single = plain(20, 0, 0);
    single.sub = Section_Part_List{leaves, 1};
    EXPECT_EQ(Count_Leaf_Parts(&single.sub), 1);
    EXPECT_EQ(Find_Leaf_Part(&single, 0, nullptr), &single);
    // Nested: two leaves under the second of two sub-parts.
    Section_Part mid[2] = {plain(31, 0, 0), plain(32, 0, 0)};
    mid[1].sub = Section_Part_List{leaves, 2};
    Section_Part root = plain(30, 0, 0);
    root.sub = Section_Part_List{mid, 2};
    EXPECT_EQ(Count_Leaf_Parts(&root.sub), 3);
    EXPECT_EQ(Find_Leaf_Part(&root, 2, nullptr), &leaves[1]);
    EXPECT_EQ(Find_Leaf_Part(&root, 7, nullptr), &root);
    Section_Part_Set none{nullptr, 0, 0, 0, 0};
    EXPECT_EQ(Count_Set_Parts(&none, 1), 0);
}

// Two flanges carry Vy, a web Vz; the torsion is carried as part torsion. With the shares of
// the forces the residuals vanish; tau = k3|Mx|/2 + sqrt((k1 Vy)^2 + (k2 Vz)^2 + (k3|Mx|/2)^2).
TEST(PartialForces, BalancedDistributionAndUtilisation) {
    Section_Part p[3] = {plain(1, 0, 10), plain(2, 0, -10), plain(3, 0, 0)};
    p[0].c[0] = 0.5, p[1].c[0] = 0.5; // Vy halves in the flanges
    p[2].c[5] = 1.0;                  // Vz in the web
    for (auto& q : p) q.c[8] = 1.0 / 3.0, q.k3 = 2.0;
    Section_Part_Set set{p, 3, 7, 0, 0};
    const double forces[8] = {0, 30, 40, 9, 0, 0, 0, 0};
    Partial_Force_Block* block = nullptr;
    ASSERT_EQ(Calc_Partial_Forces(forces, &set, 23.5, &block, 0, 0), 1);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->count, 3);
    EXPECT_EQ(block->flags, 7);
    EXPECT_NEAR(block->residual[0], 0.0, 1e-12);
    EXPECT_NEAR(block->residual[1], 0.0, 1e-12);
    EXPECT_EQ(block->residual[2], 0.0);
    // Torsion balance about (0, 0): flanges' Vy at z = +-10 cancel, Mx,i sum to Mx.
    EXPECT_NEAR(block->residual[3], 0.0, 1e-12);
    const double t = 0.5 * 2.0 * 3.0;
    const double tauWeb = t + std::sqrt(40.0 * 40.0 + t * t);
    EXPECT_NEAR(block->items[2].tau, tauWeb, 1e-12);
    EXPECT_NEAR(block->items[2].utilisation, tauWeb * std::sqrt(3.0) / 23.5, 1e-12);
    EXPECT_NEAR(block->largest, tauWeb * std::sqrt(3.0) / 23.5, 1e-12);
    EXPECT_EQ(block->items[0].number, 1);
    EXPECT_EQ(block->items[0].z, 10.0);
    // Strength 0: no utilisation.
    ASSERT_EQ(Calc_Partial_Forces(forces, &set, 0.0, &block, 0, 0), 1);
    EXPECT_EQ(block->largest, 0.0);
    Free_Partial_Forces(block);
}

// A block of capacity 10 serves 8 parts and is replaced for 12.
TEST(PartialForces, BlockReuseAndGrowth) {
    std::vector<Section_Part> parts(12, plain(1, 0, 0));
    Section_Part_Set set{parts.data(), 8, 0, 0, 0};
    const double forces[8] = {};
    Partial_Force_Block* block = nullptr;
    ASSERT_EQ(Calc_Partial_Forces(forces, &set, 1.0, &block, 10, 0), 1);
    EXPECT_EQ(block->capacity, 10);
    Partial_Force_Block* first = block;
    ASSERT_EQ(Calc_Partial_Forces(forces, &set, 1.0, &block, 0, 0), 1);
    EXPECT_EQ(block, first);
    EXPECT_EQ(block->count, 8);
    set.count = 12;
    ASSERT_EQ(Calc_Partial_Forces(forces, &set, 1.0, &block, 0, 0), 1);
    EXPECT_EQ(block->capacity, 12);
    EXPECT_EQ(block->count, 12);
    // No parts: the residuals are the negative forces.
    const double f2[8] = {0, 1, 2, 3, 0, 0, 4, 0};
    set.count = 0;
    ASSERT_EQ(Calc_Partial_Forces(f2, &set, 1.0, &block, 0, 0), 1);
    EXPECT_EQ(block->residual[0], -1.0);
    EXPECT_EQ(block->residual[1], -2.0);
    EXPECT_EQ(block->residual[3], -7.0);
    Free_Partial_Forces(block);
    // A failed allocation leaves no block and answers 0.
    block = nullptr;
    set.count = 4;
    qrn::Alloc_Fail_At(0);
    EXPECT_EQ(Calc_Partial_Forces(forces, &set, 1.0, &block, 0, 0), 0);
    EXPECT_TRUE(qrn::Alloc_Fail_Hit());
    qrn::Alloc_Fail_At(-1);
    EXPECT_EQ(block, nullptr);
    EXPECT_EQ(Calc_Partial_Forces(nullptr, &set, 1.0, &block, 0, 0), 0);
    EXPECT_EQ(Calc_Partial_Forces(forces, &set, 1.0, nullptr, 0, 0), 0);
}

} // namespace
