// The limit state of the general cross-section under a bending moment against the capacity
// factor of the strip solver for the same reinforced rectangle and the same laws.
#include "stbnch/strain/straincap.h"
#include "stbnch/strain/tests/striprect.h"
#include "vemoextr/sections/xdarcap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(GeneralSectionAgainstStrips, BendingCapacityFactor) {
    // 0.3 x 0.5 of C20/25 with 2 x 3.14 cm2 of BSt 500 S at 0.05 and at 0.45 from the top.
    StrainSolverContext c{};
    striprect::Reinforced_Rectangle(&c);
    const double* areas = striprect::AREAS;
    const double* depths = striprect::DEPTHS;
    double factor = 0.0, top = 0.0, bottom = 0.0;
    ASSERT_EQ(Solve_Strain_State(&c, areas, depths, 2, 0.0, 100.0, 0, &factor, &top, &bottom), 0);
    // About 6.28 cm2 x 500000 x 0.37 = 116 kNm of bending capacity.
    ASSERT_GT(factor, 1.0);
    ASSERT_LT(factor, 1.5);

    Querschnitt* q = New_Querschnitt(1, 0);
    Spannungsdehnungslinie* concrete = New_Spannungsdehnungslinie_From(Find_Spannungsdehnungslinie("C20/25"));
    Spannungsdehnungslinie* steel = New_Spannungsdehnungslinie_From(Find_Spannungsdehnungslinie("BSt 500 S"));
    Add_Spannungsdehnungslinie(q, concrete);
    Add_Spannungsdehnungslinie(q, steel);
    Querschnittsgruppe* area = New_Area_Group(0, concrete);
    const double pts[4][2] = {{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25}};
    Querschnittsknoten* nodes[4];
    for (int i = 0; i < 4; i++) {
        nodes[i] = New_Querschnittsknoten(0, pts[i][0], pts[i][1]);
        Add_Querschnittsknoten(q, nodes[i]);
    }
    for (int i = 0; i < 4; i++) {
        Querschnittskante* e = New_Querschnittskante(0, nodes[i], nodes[(i + 1) % 4], 0.0);
        Add_Querschnittskante(q, e);
        Add_Edge_To_Area_Group(area, e);
    }
    Add_Querschnittsgruppe(q, area);
    Querschnittsgruppe* bars = New_Point_Group(0, steel);
    const double bar[4][2] = {{-0.1, -0.2}, {0.1, -0.2}, {0.1, 0.2}, {-0.1, 0.2}};
    for (const auto& b : bar) {
        Querschnittsknoten* n = New_Querschnittsknoten(0, b[0], b[1]);
        Add_Querschnittsknoten(q, n);
        Add_To_Point_Group(bars, n, 3.14e-4);
    }
    Add_Querschnittsgruppe(q, bars);

    for (double my : {100.0, -100.0}) {
        const double forces[4] = {0.0, my, 0.0, 0.0};
        double S[4], yR, zR;
        ASSERT_EQ(Section_Capacity_Scales(q, forces, 1.0, S, &yR, &zR), 1);
        SurfacePointResult r{};
        const CapacitySolverOptions o = {1e-7, 100};
        ASSERT_EQ(Limit_State_On_Surface(q, forces, &o, 1.0, yR, zR, &r, 0), 1);
        EXPECT_NEAR(r.load_factor, factor, 1e-3 * factor) << my;
        EXPECT_NEAR(r.forces[0], 0.0, 1e-5 * std::fabs(r.forces[1]));
    }
    Release_Querschnitt(q);
}

} // namespace
