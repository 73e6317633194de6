// The layered plate section at the ultimate strain state that the strip solver finds for a
// bending moment: the same reinforced rectangle, the same laws, per metre of width.
#include "vemoextr/cracked/fdarize.h"
#include "stbnch/strain/straincap.h"
#include "stbnch/strain/tests/striprect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

TEST(LayeredSectionAgainstStrips, UltimateBendingState) {
    // 0.3 x 0.5, parabola-rectangle 20 MN/m2 (-2 / -3.5 per mille, n = 2), 6.28 cm2 of steel
    // (fy 500, Es 210 000 MN/m2) at 0.05 and at 0.45 from the top.
    StrainSolverContext c{};
    striprect::Reinforced_Rectangle(&c);
    const double* areas = striprect::AREAS;
    const double* depths = striprect::DEPTHS;
    double factor = 0.0, top = 0.0, bottom = 0.0;
    ASSERT_EQ(Solve_Strain_State(&c, areas, depths, 2, 0.0, 100.0, 0, &factor, &top, &bottom), 0);

    // The same section per metre: 100 concrete layers of 5 mm with the 10-point rule, the bars
    // as points with area / 0.3; strains per mille, stresses kN/m2.
    Flaeche* f = New_Flaeche(1, 0);
    double cv[LINE_BLOCK_SIZE] = {}, sv[LINE_BLOCK_SIZE] = {};
    cv[LP_BETA_D] = 20000.0;
    cv[LP_EPS_D] = -2.0;
    cv[LP_EPS_U] = -3.5;
    cv[LP_EXPONENT] = 2.0;
    sv[LP_BETA_D] = sv[LP_BETA_Z] = 500000.0;
    sv[LP_EPS_D] = -2.381;
    sv[LP_EPS_Z] = 2.381;
    sv[LP_EPS_U] = 5.0;
    sv[LP_EXPONENT] = 1.0;
    Flaechenstoffgesetz* concrete =
        New_Flaechenstoffgesetz_Zweiachsig(1, 1, "BETON", Get_Integrationsregel(10), cv, &f->options, 0.0);
    Flaechenstoffgesetz* steel =
        New_Flaechenstoffgesetz_Einachsig(2, 2, "BETONSTAHL", Get_Integrationsregel(0), sv, &f->options, 0.0);
    Add_Flaechenstoffgesetz(f, concrete);
    Add_Flaechenstoffgesetz(f, steel);
    Flaechengruppe* layers = New_Flaechenabschnittsgruppe(1, concrete);
    Flaechengruppe* bars = New_Flaechenpunktgruppe(2, steel);
    Add_Flaechengruppe(f, layers);
    Add_Flaechengruppe(f, bars);
    Flaechenknoten* prev = New_Flaechenknoten(0, 0.0);
    Add_Flaechenknoten(f, prev);
    for (int i = 1; i <= 100; i++) {
        Flaechenknoten* next = New_Flaechenknoten(0, 0.005 * i);
        Add_Flaechenknoten(f, next);
        Flaechenabschnitt* s = New_Flaechenabschnitt(0, prev, next);
        Add_Flaechenabschnitt(f, s);
        Add_To_Flaechenabschnittsgruppe(layers, s);
        prev = next;
    }
    for (int i = 0; i < 2; i++) {
        const double z = depths[i];
        Flaechenknoten* n = New_Flaechenknoten(0, z);
        Add_Flaechenknoten(f, n);
        Add_To_Flaechenpunktgruppe(bars, n, 6.28e-4 / 0.3);
    }
    const double kappa = (bottom - top) * 1000.0 / 0.5;
    const double plane[6] = {top * 1000.0, 0.0, 0.0, kappa, 0.0, 0.0};
    double forces[6];
    ASSERT_EQ(Calc_Flaeche_Schnittgroessen(f, plane, 1.0, forces), 1);
    const double m_centroid = forces[3] - 0.25 * forces[0];
    EXPECT_NEAR(forces[0] * 0.3, 0.0, 1e-5 * factor * 100.0 / 0.25);
    EXPECT_NEAR(std::fabs(m_centroid) * 0.3, factor * 100.0, 1e-5 * factor * 100.0);
    EXPECT_NEAR(forces[1], 0.0, 1e-9);
    Free_Flaeche(f);
}

} // namespace
