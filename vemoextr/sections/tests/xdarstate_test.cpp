/*
 * Pins the contract of a section's cached derivations: transformed nodes, strain limits, compiled
 * laws and examined group strain planes. Each has a bit in the section's state;
 * Update_Querschnitt_State first clears the bits named in its mask and then redoes what has no
 * valid bit. A change to nodes or lines must therefore be announced through the mask, while
 * changed options clear the laws bit themselves. The option word and the section safety factors
 * live outside the section, so the tests that change them put them back before they end.
 */
#include "vemoextr/sections/xdarstate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

struct Section_Guard {
    // Released when the test scope ends, also when an ASSERT leaves the test early. The tests that
    // add lines, nodes and groups to the section do not free them.
    Querschnitt* q;
    Section_Guard() : q(New_Querschnitt(1, 0)) {}
    ~Section_Guard() { Release_Querschnitt(q); }
};

// Tests overwrite law.count and block of the line they get, so they work on a new line and leave
// the one found by name as it was.
Spannungsdehnungslinie* copy_of(const char* name) {
    return New_Spannungsdehnungslinie_From(Find_Spannungsdehnungslinie(name));
}

TEST(Xdarstate, InversionTwiceGivesTheFirstSystem) {
    for (const Querschnitt_Reference r : {Querschnitt_Reference{1, 2, 0.5}, Querschnitt_Reference{0, 0, -1.2},
                                          Querschnitt_Reference{-3, 0.25, 2.9}}) {
        Querschnitt_Reference once{}, twice{};
        Invert_Reference_System(&r, &once, 1);
        Invert_Reference_System(&once, &twice, 1);
        EXPECT_NEAR(twice.y0, r.y0, 1e-14);
        EXPECT_NEAR(twice.z0, r.z0, 1e-14);
        EXPECT_NEAR(twice.phi, r.phi, 1e-14);
    }
    // In place, and flags 0 copies plainly.
    Querschnitt_Reference r{1, 2, 0.5}, copy{};
    // The last argument selects the inversion; with 0 the target gets the same three values.
    Invert_Reference_System(&r, &copy, 0);
    EXPECT_EQ(copy.y0, 1);
    EXPECT_EQ(copy.phi, 0.5);
    // Source and target are the same object here. Both new offsets depend on both old ones, so the
    // old values must be read before the first is overwritten.
    Invert_Reference_System(&r, &r, 1);
    // With cos 0.5 = 0.8776 and sin 0.5 = 0.4794, the offsets (1, 2) become y0 = -(0.8776 +
    // 0.9589) = -1.8364 and z0 = 0.4794 - 1.7552 = -1.2757.
    EXPECT_NEAR(r.y0, -(std::cos(0.5) + 2 * std::sin(0.5)), 1e-15);
    EXPECT_NEAR(r.z0, std::sin(0.5) - 2 * std::cos(0.5), 1e-15);
    EXPECT_EQ(r.phi, -0.5);
    EXPECT_EQ(Invert_Reference_System(nullptr, &r, 1), 0);
}

// The inverse of (y0, z0, phi) maps a point p to R(-phi) p + (y0, z0).
TEST(Xdarstate, InverseReferenceTransformsNodesBack) {
    Section_Guard g;
    const double pts[3][2] = {{0, 0}, {1.5, -0.5}, {-2, 3}};
    Querschnittsknoten* n[3];
    for (int i = 0; i < 3; i++) {
        n[i] = New_Querschnittsknoten(i, pts[i][0], pts[i][1]);
        Add_Querschnittsknoten(g.q, n[i]);
    }
    ASSERT_EQ(Set_Querschnitt_Reference(g.q, 1, 2, 0.5, 1), 1);
    ASSERT_EQ(Update_Querschnitt_State(g.q, 0), 1);
    const double c = std::cos(0.5), s = std::sin(0.5);
    for (int i = 0; i < 3; i++) {
        const double y = pts[i][0], z = pts[i][1];
        // For the node (1.5, -0.5): yt = 1.3164 + 0.2397 + 1 = 2.5561 and zt = 0.7191 - 0.4388 + 2
        // = 2.2804.
        EXPECT_NEAR(n[i]->yt, c * y - s * z + 1, 1e-14);
        EXPECT_NEAR(n[i]->zt, s * y + c * z + 2, 1e-14);
        // The given coordinates stay untouched, so a later transformation starts from them again
        // and does not add to the previous one.
        EXPECT_EQ(n[i]->y, y);
    }
    EXPECT_TRUE(g.q->state & XSECTION_NODES_TRANSFORMED);
    // The section records the reference its nodes were transformed for, equal byte for byte to the
    // current one.
    EXPECT_EQ(std::memcmp(&g.q->transformed_for, &g.q->reference, sizeof(Querschnitt_Reference)), 0);

    // The forward system takes the points into its axes.
    Set_Querschnitt_Reference(g.q, 1, 2, 0.5, 0);
    // Mask 0 is enough after a new reference, unlike after a moved node.
    Update_Querschnitt_State(g.q, 0);
    for (int i = 0; i < 3; i++) {
        const double dy = pts[i][0] - 1, dz = pts[i][1] - 2;
        EXPECT_NEAR(n[i]->yt, c * dy + s * dz, 1e-14);
        EXPECT_NEAR(n[i]->zt, c * dz - s * dy, 1e-14);
    }
    // A moved node is noticed only when announced.
    Init_Node_Coordinates(n[0], 5, 5);
    Update_Querschnitt_State(g.q, 0);
    // Still the value for the old position (0, 0): -0.8776 - 0.9589 = -1.8364. Once announced, (5,
    // 5) gives 3.5103 + 1.4383 = 4.9486.
    EXPECT_NEAR(n[0]->yt, c * -1 + s * -2, 1e-14);
    Update_Querschnitt_State(g.q, XSECTION_NODES_TRANSFORMED);
    EXPECT_NEAR(n[0]->yt, c * 4 + s * 3, 1e-14);

    const Querschnitt_Reference r{0.5, 0.25, -0.3};
    Set_Querschnitt_Reference_From(g.q, &r, 0);
    EXPECT_EQ(g.q->reference.z0, 0.25);
}

TEST(Xdarstate, StrainLimitSummary) {
    Section_Guard g;
    Calc_Querschnitt_Strain_Limits(g.q);
    EXPECT_EQ(g.q->eps_cu, 0.0);
    EXPECT_EQ(g.q->eps_su, 0.0);

    Add_Spannungsdehnungslinie(g.q, copy_of("C20/25"));
    // A marker that the recalculation has to reset to zero.
    g.q->spare_result = 9;
    // The summary of the empty section stays valid until the new line is announced.
    ASSERT_EQ(Update_Querschnitt_State(g.q, 0), 1);
    EXPECT_EQ(g.q->eps_cu, 0.0);
    ASSERT_EQ(Update_Querschnitt_State(g.q, XSECTION_LIMITS_VALID), 1);
    EXPECT_TRUE(g.q->state & XSECTION_LIMITS_VALID);
    EXPECT_EQ(g.q->eps_cu, -3.5);
    EXPECT_EQ(g.q->eps_c2, -2);
    // Without steel the steel limits take the concrete pair: -3.5 for the negative side and -2 for
    // the other, so eps_su is negative here.
    EXPECT_EQ(g.q->eps_su_neg, -3.5);
    EXPECT_EQ(g.q->eps_su, -2);
    EXPECT_EQ(g.q->spare_result, 0.0);

    Add_Spannungsdehnungslinie(g.q, copy_of("C90/105"));
    Add_Spannungsdehnungslinie(g.q, copy_of("BSt 500 S"));
    Add_Spannungsdehnungslinie(g.q, copy_of("BSt 500 SA"));
    // The new lines are not noticed until announced.
    Update_Querschnitt_State(g.q, 0);
    EXPECT_EQ(g.q->eps_su, -2);
    Update_Querschnitt_State(g.q, XSECTION_LIMITS_VALID);
    EXPECT_EQ(g.q->eps_cu, -3.5);
    EXPECT_EQ(g.q->eps_c2, -2.0);
    // BSt 500 S alone reaches only -5 and 5, as checked further down, so the widest steel range
    // wins. The concrete pair stays at -3.5 and -2 with the second concrete added.
    EXPECT_EQ(g.q->eps_su_neg, -25);
    EXPECT_EQ(g.q->eps_su, 25);

    // Steel only: the concrete values take the steel ones.
    Section_Guard steel;
    Add_Spannungsdehnungslinie(steel.q, copy_of("BSt 420 S"));
    Calc_Querschnitt_Strain_Limits(steel.q);
    EXPECT_EQ(steel.q->eps_cu, -5);
    EXPECT_EQ(steel.q->eps_c2, 5);

    double lo = 0, hi = 0;
    // The result tells the bounded lines apart: 1 for concrete, whose tension side is returned as
    // XSECTION_UNBOUNDED, 2 for steel with a finite limit on both sides, 0 without a line.
    EXPECT_EQ(Get_Line_Strain_Limits(Find_Spannungsdehnungslinie("C20/25"), &lo, &hi), 1);
    EXPECT_EQ(lo, -3.5);
    EXPECT_EQ(hi, XSECTION_UNBOUNDED);
    EXPECT_EQ(Get_Line_Strain_Limits(Find_Spannungsdehnungslinie("BSt 500 S"), &lo, &hi), 2);
    EXPECT_EQ(lo, -5);
    EXPECT_EQ(hi, 5);
    EXPECT_EQ(Get_Line_Strain_Limits(nullptr, &lo, &hi), 0);
}

TEST(Xdarstate, MasksClearOnlyTheDerivationBits) {
    Section_Guard g;
    g.q->state = 0xFFFFFFFFu;
    EXPECT_EQ(Clear_Querschnitt_State(g.q, 0xFFFFFFFFu), 1);
    // Even a mask of all ones clears just bits 0, 1, 2 and 16, leaving 0xFFFEFFF8. The other bits
    // do not belong to the mask and must survive it.
    EXPECT_EQ(g.q->state, 0xFFFFFFFFu & ~0x10007u);
    EXPECT_EQ(Clear_Querschnitt_State(nullptr, 1), 0);
}

TEST(Xdarstate, UpdateRecompilesAndDropsTheHull) {
    Section_Guard g;
    Spannungsdehnungslinie* c = copy_of("C20/25");
    Add_Spannungsdehnungslinie(g.q, c);
    // A count of 0 marks the law as not compiled; a real compilation brings it back to 3.
    c->law.count = 0;
    // Assigned, not or-ed: the derivation bits are all off, so the update has to redo everything
    // and may not keep a hull built on older data.
    g.q->state = XSECTION_HULL_VALID;
    ASSERT_EQ(Update_Querschnitt_State(g.q, 0), 1);
    EXPECT_EQ(c->law.count, 3);
    EXPECT_FALSE(g.q->state & XSECTION_HULL_VALID);
    const uint32_t all = XSECTION_NODES_TRANSFORMED | XSECTION_LIMITS_VALID | XSECTION_LAWS_COMPILED |
                         XSECTION_PLANES_EXAMINED;
    EXPECT_EQ(g.q->state & all, all);
    // Valid laws stay as they are, and so does the hull.
    g.q->state |= XSECTION_HULL_VALID;
    // A wrong count under a valid laws bit. That it is still 1 after the update proves that the
    // law was not compiled again.
    c->law.count = 1;
    Update_Querschnitt_State(g.q, 0);
    EXPECT_EQ(c->law.count, 1);
    EXPECT_TRUE(g.q->state & XSECTION_HULL_VALID);
    // An empty line slot fails the update, which still completes.
    PtrArr_Set(g.q->lines, 2, nullptr);
    // The good line is still compiled, from 1 back to 3, and all bits are set despite the failure.
    // Only the return value reports it, so a caller must look at it.
    EXPECT_EQ(Update_Querschnitt_State(g.q, 0x10007), 0);
    EXPECT_EQ(c->law.count, 3);
    EXPECT_EQ(g.q->state & all, all);
    EXPECT_EQ(Update_Querschnitt_State(nullptr, 0), 0);
}

TEST(Xdarstate, OptionsClearTheLawsOnlyWhenChanged) {
    Section_Guard g;
    Update_Querschnitt_State(g.q, 0);
    ASSERT_TRUE(g.q->state & XSECTION_LAWS_COMPILED);
    Set_Querschnitt_Options(g.q, nullptr); // equal to the zeros stored
    EXPECT_TRUE(g.q->state & XSECTION_LAWS_COMPILED);
    Querschnitt_Options o = {LAW_OPTION_PENALTY, 0, 0.01};
    Set_Querschnitt_Options(g.q, &o);
    EXPECT_FALSE(g.q->state & XSECTION_LAWS_COMPILED);
    // The laws bit has to be set again first, otherwise the next check could not show that storing
    // equal options leaves it alone.
    Update_Querschnitt_State(g.q, 0);
    Set_Querschnitt_Options(g.q, &o);
    EXPECT_TRUE(g.q->state & XSECTION_LAWS_COMPILED);
    Querschnitt_Options back{};
    Get_Querschnitt_Options(g.q, &back);
    EXPECT_EQ(back.flags, LAW_OPTION_PENALTY);
    EXPECT_EQ(back.value, 0.01);
    // A difference in the value alone, with the same flags, is enough to invalidate the laws.
    o.value = 0.02;
    Set_Querschnitt_Options(g.q, &o);
    EXPECT_FALSE(g.q->state & XSECTION_LAWS_COMPILED);

    const int32_t saved = Get_Xsection_Option();
    Set_Xsection_Option(0x10000);
    EXPECT_EQ(Get_Xsection_Option(), 0x10000);
    Set_Xsection_Option(saved);
}

TEST(Xdarstate, GroupStrainPlanes) {
    Section_Guard g;
    Spannungsdehnungslinie* c = copy_of("C20/25");
    Add_Spannungsdehnungslinie(g.q, c);
    Querschnittsgruppe* group = New_Point_Group(1, c);
    Add_Querschnittsgruppe(g.q, group);
    const Group_Strain_Plane plane = {0.5, 1.0, -2.0, GROUP_PLANE_ACTIVE, 0};
    const int32_t saved = Get_Xsection_Option();

    // Without the option bit a plane cannot be stored.
    Set_Xsection_Option(0);
    EXPECT_EQ(Group_Plane_Active(&plane), 0);
    EXPECT_EQ(Group_Plane_Strain_At(&plane, 1, 1), 0.0);
    // A marker: with the option off the setter returns 1 but writes a zero plane over the old one
    // instead of leaving it in place.
    group->plane.e0 = 7;
    EXPECT_EQ(Set_Group_Strain_Plane(group, &plane), 1);
    EXPECT_EQ(group->plane.e0, 0.0);
    EXPECT_EQ(group->plane.flags, 0);

    Set_Xsection_Option(XSECTION_USE_GROUP_PLANES);
    EXPECT_EQ(Group_Plane_Active(&plane), 1);
    // The point (2, 1) is unsymmetric on purpose: 0.5 + 1 x 2 - 2 x 1 = 0.5, whereas swapped
    // coordinates would give -2.5.
    EXPECT_DOUBLE_EQ(Group_Plane_Strain_At(&plane, 2, 1), 0.5 + 2 - 2);
    Set_Group_Strain_Plane(group, &plane);
    EXPECT_EQ(group->plane.ky, 1.0);
    // A plane counts as active only with the option bit on, its own flag set and a coefficient
    // other than zero. These two planes each miss one of the last two conditions.
    const Group_Strain_Plane inactive = {0.5, 1.0, -2.0, 0, 0};
    const Group_Strain_Plane zero = {0, 0, 0, GROUP_PLANE_ACTIVE, 0};
    EXPECT_EQ(Group_Plane_Active(&inactive), 0);
    EXPECT_EQ(Group_Plane_Active(&zero), 0);
    EXPECT_EQ(Group_Plane_Active(nullptr), 0);

    // The section check works whatever the option word, and restores it.
    Set_Xsection_Option(0);
    ASSERT_EQ(Update_Querschnitt_State(g.q, 0), 1);
    EXPECT_TRUE(g.q->state & XSECTION_PLANES_EXAMINED);
    EXPECT_TRUE(g.q->state & XSECTION_PLANES_ACTIVE);
    EXPECT_EQ(Get_Xsection_Option(), 0);
    // The state bit records what the section holds, and this query also asks for the option word.
    // Switching the word therefore changes the answer without a new update.
    EXPECT_EQ(Querschnitt_Group_Planes_Active(g.q), 0);
    Set_Xsection_Option(XSECTION_USE_GROUP_PLANES);
    EXPECT_EQ(Querschnitt_Group_Planes_Active(g.q), 1);
    group->plane = zero;
    // Writing the plane directly leaves the state bits as they were, so the check is called by
    // hand.
    Check_Group_Strain_Planes(g.q);
    EXPECT_FALSE(g.q->state & XSECTION_PLANES_ACTIVE);
    EXPECT_EQ(Querschnitt_Group_Planes_Active(nullptr), 0);
    Set_Xsection_Option(saved);
}

TEST(Xdarstate, StrainPlaneInAnotherSystem) {
    const double plane[4] = {0.5, 2.0, -1.0, 7.0};
    double out[4];
    const double y0 = 0.3, z0 = -0.2, phi = 0.7;
    ASSERT_EQ(Transform_Strain_Plane(plane, y0, z0, phi, out), 1);
    // The strain at a point must not depend on the system it is computed in.
    const double y = 1.1, z = 0.4;
    const double c = std::cos(phi), s = std::sin(phi);
    const double u = c * (y - y0) + s * (z - z0), v = c * (z - z0) - s * (y - y0);
    // Both sides are 0.5 + 2.2 - 0.4 = 2.3. At the new origin u = v = 0, so out[0] is the old
    // plane's strain there: 0.5 + 0.6 + 0.2 = 1.3.
    EXPECT_NEAR(out[0] + out[1] * u + out[2] * v, plane[0] + plane[1] * y + plane[2] * z, 1e-14);
    EXPECT_EQ(out[3], 7.0);
    EXPECT_EQ(Transform_Strain_Plane(nullptr, 0, 0, 0, out), 0);
    // A missing plane still overwrites the output with zeros; out[3] held 7 before.
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[3], 0.0);
}

TEST(Xdarstate, GroupParametersAndLineBlocks) {
    Spannungsdehnungslinie* c = copy_of("C30/37");
    Querschnittsgruppe* group = New_Area_Group(1, c);
    Group_Parameters out{}, set = {3, 9, 0.5};
    EXPECT_EQ(Get_Group_Parameters(&out, group), &out);
    EXPECT_EQ(out.switch_word, 0);
    EXPECT_EQ(out.factor, 1.0);
    // The setter hands out the values the group had before, here still the defaults 0 and 1.0, and
    // stores the new ones.
    Set_Group_Parameters(&out, group, &set);
    EXPECT_EQ(out.switch_word, 0);
    EXPECT_EQ(out.factor, 1.0);
    EXPECT_EQ(group->parameters.switch_word, 3);
    EXPECT_EQ(group->parameters.factor, 0.5);
    Set_Group_Parameters(&out, group, nullptr); // no change, the default handed out
    EXPECT_EQ(out.factor, 1.0);
    EXPECT_EQ(group->parameters.factor, 0.5);
    Get_Group_Parameters(&out, nullptr);
    EXPECT_EQ(out.factor, 1.0);

    double block[LINE_BLOCK_SIZE];
    Get_Group_Line_Parameters(block, nullptr);
    EXPECT_EQ(block[LP_BETA_D], 23000); // "B35"
    Get_Group_Line_Parameters(block, group);
    EXPECT_EQ(block[LP_BETA_D], 30000);
    // Only the first element is 12345, the rest are zero.
    double next[LINE_BLOCK_SIZE] = {12345};
    // The old block goes out before the new one is stored, so block still shows 30000. Without a
    // new block, as below, the call only reads.
    Exchange_Group_Line_Parameters(block, group, next);
    EXPECT_EQ(block[LP_BETA_D], 30000);
    EXPECT_EQ(c->block[LP_BETA_D], 12345);
    Exchange_Group_Line_Parameters(block, group, nullptr);
    EXPECT_EQ(block[LP_BETA_D], 12345);

    double pair[2] = {0, 0};
    Get_Tension_Softening(pair, nullptr);
    EXPECT_EQ(pair[0], 1.0);
    EXPECT_EQ(pair[1], 0.1);
    const double lk[2] = {0.8, 0.2};
    // The pair holds the length first and the residual second; the unequal values would reveal a
    // swap.
    Set_Tension_Softening(c->block, lk);
    EXPECT_EQ(c->block[LP_RESIDUAL], 0.2);
    EXPECT_EQ(c->block[LP_LENGTH], 0.8);
    Get_Tension_Softening(pair, c->block);
    EXPECT_EQ(pair[0], 0.8);
    EXPECT_EQ(pair[1], 0.2);

    // No section takes these two over, so the test frees both, the group first because it refers
    // to the line.
    Free_Querschnittsgruppe(group);
    Free_Spannungsdehnungslinie(c);
}

TEST(Xdarstate, SectionFactorsAndRecordSums) {
    double out[4] = {};
    // The null result says that no factors are set, yet out is filled with ones and can be used
    // either way.
    EXPECT_EQ(Get_Section_Safety_Factors(out), nullptr);
    EXPECT_EQ(out[0], 1.0);
    const double f[4] = {1.5, 2.0, 0.5, 1.0};
    Set_Section_Safety_Factors(f);
    EXPECT_EQ(Get_Section_Safety_Factors(out), out);
    EXPECT_EQ(out[1], 2.0);
    // Without a target the call only tells whether factors are set.
    ASSERT_NE(Get_Section_Safety_Factors(nullptr), nullptr);
    double forces[4] = {10, 20, 30, 40};
    Apply_Section_Safety_Factors(forces);
    EXPECT_EQ(forces[0], 15);
    EXPECT_EQ(forces[1], 40);
    EXPECT_EQ(forces[2], 15);
    // Removes the factors, which would otherwise scale forces in later tests. Applying them now
    // leaves 15 as it is, not 22.5.
    Set_Section_Safety_Factors(nullptr);
    EXPECT_EQ(Get_Section_Safety_Factors(nullptr), nullptr);
    Apply_Section_Safety_Factors(forces);
    EXPECT_EQ(forces[0], 15);

    const double a[RESULTANT_SIZE] = {1, 2, 3, 4, 5}, b[RESULTANT_SIZE] = {10, 20, 30, 40, 50};
    double sum[RESULTANT_SIZE];
    Add_Resultant_Records(a, b, sum);
    EXPECT_EQ(sum[4], 55);
    // A missing record counts as zeros, so the sum is the other record, and two missing ones give
    // zeros.
    Add_Resultant_Records(nullptr, b, sum);
    EXPECT_EQ(sum[4], 50);
    Add_Plane_Records(nullptr, nullptr, sum);
    EXPECT_EQ(sum[0], 0.0);
    Add_Plane_Records(a, b, sum);
    EXPECT_EQ(sum[3], 44);
}

} // namespace
