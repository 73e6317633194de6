#include "profshape.h"

#include <gtest/gtest.h>

namespace {

// Saint-Venant: It = beta b t^3 and Wt = alpha b t^2 of a solid rectangle; the series against
// the long-known table values (beta 0.1406, alpha 0.208 for b/t = 1; beta 0.229, alpha 0.246
// for b/t = 2) and the thin-strip limit It = b t^3 / 3 (1 - 0.630 t / b).
TEST(RectangleTorsion, SeriesAgainstTheClosedForms) {
    struct {
        double a, b, It, Wt, tolIt, tolWt;
    } const rows[] = {
        {1, 1, 0.1406, 0.208, 2e-4, 1e-3},
        {10, 20, 4574, 491.8, 1, 0.1},   // the rectangle of the simple shapes
        {20, 10, 4574, 491.8, 1, 0.1},   // the sides in either order
        {1, 40, 40.0 / 3 * (1 - 0.630 / 40), 40.0 / 3 * (1 - 0.630 / 40) / 1.0, 1e-3, 1e-2},
    };
    for (const auto& r : rows) {
        double It = -1;
        const double Wt = Rectangle_Torsion(r.a, r.b, &It);
        EXPECT_NEAR(It, r.It, r.tolIt) << r.a << " x " << r.b;
        EXPECT_NEAR(Wt, r.Wt, r.tolWt) << r.a << " x " << r.b;
    }
}

TEST(RectangleTorsion, SideNotPositiveGivesZero) {
    for (double a : {0.0, -1.0}) {
        double It = 5;
        EXPECT_EQ(Rectangle_Torsion(a, 3, &It), 0.0);
        EXPECT_EQ(It, 0.0);
        EXPECT_EQ(Rectangle_Torsion(3, a, &It), 0.0);
        EXPECT_EQ(It, 0.0);
    }
    EXPECT_GT(Rectangle_Torsion(2, 3, nullptr), 0.0);
}

} // namespace
