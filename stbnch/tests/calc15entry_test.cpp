// The entry into the generation-15 checks, end to end against hand designs, with its
// preparations (materials, creep, input reinforcement, list extension, strain plane) and its
// messages.
#include "calc15entry.h"

#include "calc15sect.h"
#include "calc15ult.h"
#include "creep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

// Runs the check entry on whole records and compares its results with a bending design worked out
// by hand from the first concrete and first steel the record holds after the run. The rectangle
// test is a chain: the areas and strains of the first design become the input of a safety check
// and of a strain-plane evaluation, which must lead back to a factor of 1.00 and to the original
// moment. The plate test repeats the design comparison for a strip one metre wide.
Hand_Bending Hand(const Calc15_Record* d, double b, double dd, double M) {
    const Material_Set& m = d->materials;
    const Steel_Material& s = m.steels[0];
    return Hand_Bending(b, dd, M, m.concretes[0].fcd, s.fyd, s.ftd, s.Es, s.eps_su);
}

TEST(Calc15Entry, RectangleDesignSafetyAndResultants) {
    Calc15_Section sec;
    sec.Sets({{1.0, 0, 200}});
    std::string text;
    ASSERT_EQ(CheckEntryGen15(sec.d.get(), &text), 0) << text;
    const Hand_Bending hand = Hand(sec.d.get(), 0.30, 0.45, 200);
    // Pins the hand design before it serves as reference: 200 / (0.30 * 0.45² * 17000) = 0.194.
    EXPECT_NEAR(hand.mu, 0.194, 0.0005);
    EXPECT_NEAR(hand.As, 11.33, 0.01);
    const Calc15_Result_Part& out = sec.d->out;
    EXPECT_NEAR(out.ultimate[0], hand.As, 0.005 * hand.As);
    EXPECT_NEAR(out.ultimateUnraised[0], out.ultimate[0], 1e-12);
    EXPECT_NEAR(out.total[0], out.ultimate[0], 1e-12);
    EXPECT_NEAR(out.totalSum, out.total[0] + out.total[1], 1e-12);
    EXPECT_EQ(out.ultimate[2], 0); // a member has two faces
    EXPECT_EQ(out.total[3], 0);
    // Area and strains are kept because the sections below are separate records that take them as
    // input.
    const double As = out.ultimate[0];
    const double strains[4] = {out.lastStrains[0], out.lastStrains[1], out.lastStrains[2], out.lastStrains[3]};

    // The given minimum per face raises the final reinforcement, not the envelope.
    Calc15_Section raised;
    raised.Sets({{1.0, 0, 200}});
    // 12 lies above the 11.33 required at the bottom, so the given value replaces it; with 2 at
    // the top the sum is 14.
    raised.d->input_bottom_1 = 12;
    raised.d->input_top_1 = 2;
    ASSERT_EQ(CheckEntryGen15(raised.d.get(), nullptr), 0);
    EXPECT_NEAR(raised.d->out.ultimateUnraised[0], As, 1e-9);
    EXPECT_EQ(raised.d->out.ultimate[0], 12);
    EXPECT_EQ(raised.d->out.ultimate[1], 2);
    EXPECT_NEAR(raised.d->out.totalSum, 14, 1e-12);

    // Safety of that reinforcement: 1.00.
    Calc15_Section check;
    check.Sets({{1.0, 0, 200}});
    check.d->mode = 1;
    check.d->input_bottom_1 = As;
    ASSERT_EQ(CheckEntryGen15(check.d.get(), nullptr), 0);
    EXPECT_NEAR(check.d->out.minSafety, 1.00, 0.01);

    // The stress resultants of the design's strain plane: N 0, M 200.
    Calc15_Section plane;
    // The load is zero, so the moment of 200 found below can come only from the strain plane and
    // the given area.
    plane.Sets({{1.0, 0, 0}});
    plane.d->mode = 3;
    plane.d->input_bottom_1 = As;
    plane.d->strain_1 = strains[0], plane.d->strain_1_at_edge = 1;
    // Only the outer two strains are given, both at the edges; the two between them are
    // interpolated and compared below.
    plane.d->strain_2 = strains[3], plane.d->strain_2_at_edge = 1;
    ASSERT_EQ(CheckEntryGen15(plane.d.get(), nullptr), 0);
    EXPECT_NEAR(plane.d->plane_strains[1], strains[1], 1e-9);
    EXPECT_NEAR(plane.d->plane_strains[2], strains[2], 1e-9);
    EXPECT_NEAR(plane.d->out.mode3Resultants[0], 0, 0.005 * 200);
    EXPECT_NEAR(plane.d->out.mode3Resultants[1], 200, 0.005 * 200);
}

TEST(Calc15Entry, PlateStripOfTheAreaDesign) {
    Calc15_Section sec(5);
    sec.Sources({{1.0, 50, 0, 0}});
    std::string text;
    ASSERT_EQ(CheckEntryGen15(sec.d.get(), &text), 0) << text;
    const Hand_Bending hand = Hand(sec.d.get(), 1.0, 0.17, 50);
    EXPECT_NEAR(hand.mu, 0.1018, 0.00005);
    // With 3.5 per mille at the compressed edge, this depth gives a steel strain of 3.5 * (1 -
    // 0.133) / 0.133 = 22.8 per mille, well into hardening.
    EXPECT_NEAR(hand.xi, 0.133, 0.0005);
    EXPECT_NEAR(hand.eps_s, 22.8, 0.05);
    EXPECT_NEAR(hand.sigma, 454.4, 0.1);
    EXPECT_NEAR(hand.As, 6.85, 0.005);
    // One source of internal forces is expanded into four sets, yet only the first of the four
    // areas needs steel.
    ASSERT_EQ(sec.d->sets.count, 4);
    EXPECT_NEAR(sec.d->out.ultimate[0], hand.As, 0.005 * hand.As);
    EXPECT_NEAR(sec.d->out.ultimate[1], 0, 1e-9);
    EXPECT_NEAR(sec.d->out.ultimate[2], 0, 1e-9);
    EXPECT_NEAR(sec.d->out.ultimate[3], 0, 1e-9);
}

} // namespace
