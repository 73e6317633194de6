// Stress-strain lines of check sections from the stored lines and the design materials.
#include "stbnch/gen21/checklaw.h"

#include "vemoextr/sections/xdarize.h"

#include <gtest/gtest.h>

namespace {

struct LawCase {
    const char* name;
    bool steel;
    int code, index;
    double strength, second, epsU, epsV, Es; // concrete: fcd, epsD; steel: fyd, ftd
    const char* template_name;
    double betaD, betaZ, epsD, epsZ, epsu, epsv, exponent, steigung;
};

TEST(CheckLaws, EdgeCases) {
    const LawCase cases[] = {
        // B55 with code flag 0 keeps its stored values whatever is passed.
        {"B55 old code", false, 0, 4, 40.0, -2.2, -3.0, -0.1, 0, "B55", 30000, 0, -2, 0, -3.5, 0, 2, 0},
        // C12/15 with code flag 0 takes the passed values.
        {"C12/15 old code", false, 0, 5, 6.8, -2.1, -3.4, -0.2, 0, "C12/15", 6800, 0, -2.1, 0, -3.4,
         -0.2, 1.8, 0},
        // B25 under a newer code takes the passed values.
        {"B25 new code", false, 1, 1, 11.3, -2.0, -3.5, 0, 0, "B25", 11300, 0, -2, 0, -3.5, 0, 1.8, 0},
        // Class 20 is a copy of B35 carrying the passed values.
        {"class 20", false, 1, 20, 17.0, -2.0, -3.5, -0.3, 0, "B35", 17000, 0, -2, 0, -3.5, -0.3, 1.8, 0},
        // 435 / 435 / 200000 / 25: epsD -2.175, epsZ 2.175, no hardening.
        {"435/435", true, 1, 4, 435, 435, 25, 0.4, 200000, "BSt 500 SB", 435000, 435000, -2.175, 2.175,
         25, 0, 1, 0},
        // Limit strain equal to the yield strain: slope 0, no division by zero.
        {"limit = yield", true, 1, 2, 435, 470, 2.175, 0, 200000, "BSt 500 S", 435000, 435000, -2.175,
         2.175, 2.175, 0, 1, 0},
        // Hardening slope 1000 (ftd - fyd) / (epsu - epsy).
        {"hardening", true, 1, 1, 400, 440, 20, 0, 200000, "BSt 420 S", 400000, 400000, -2, 2, 20, 0, 1,
         1000.0 * 40 / 18},
        // BSt 500 SA with code flag 0 takes the passed values, BSt 500 S keeps the stored ones.
        {"BSt 500 SA old", true, 0, 3, 435, 435, 25, 0, 200000, "BSt 500 SA", 435000, 435000, -2.175,
         2.175, 25, 0, 1, 0},
        {"BSt 500 S old", true, 0, 2, 435, 435, 25, 0, 200000, "BSt 500 S", 500000, 500000, -2.381,
         2.381, 5, 0, 1, 0},
        // A grade above 4: "BSt 500 S" with the passed values and the prestrain.
        {"grade 13", true, 1, 13, 400, 420, 10, 0.5, 200000, "BSt 500 S", 400000, 400000, -2, 2, 10,
         0.5, 1, 1000.0 * 20 / 8},
    };
    for (const LawCase& c : cases) {
        Spannungsdehnungslinie* line =
            c.steel ? New_Steel_Law(c.code, c.index, c.strength, c.second, c.epsU, c.epsV, c.Es, 3)
                    : New_Concrete_Law(c.code, c.index, c.strength, c.second, c.epsU, c.epsV, 1.8, 7.0,
                                       8.0, 3);
        ASSERT_NE(line, nullptr) << c.name;
        const double* p = line->block;
        EXPECT_STREQ(line->name, c.template_name) << c.name;
        EXPECT_EQ(Line_Typ_Kind(line->typ), c.steel ? 2u : 1u) << c.name;
        EXPECT_EQ(Line_Typ_Fkt(line->typ), 3u) << c.name;
        EXPECT_NEAR(p[LP_BETA_D], c.betaD, 1e-9) << c.name;
        EXPECT_NEAR(p[LP_BETA_Z], c.betaZ, 1e-9) << c.name;
        EXPECT_NEAR(p[LP_EPS_D], c.epsD, 1e-9) << c.name;
        EXPECT_NEAR(p[LP_EPS_Z], c.epsZ, 1e-9) << c.name;
        EXPECT_NEAR(p[LP_EPS_U], c.epsu, 1e-9) << c.name;
        EXPECT_NEAR(p[LP_EPS_V], c.epsv, 1e-9) << c.name;
        EXPECT_NEAR(p[LP_EXPONENT], c.exponent, 1e-9) << c.name;
        EXPECT_NEAR(p[LP_STEIGUNG], c.steigung, 1e-9) << c.name;
        if (!c.steel) {
            EXPECT_EQ(p[8], c.index > 19 ? 7.0 : 0.0) << c.name;
            EXPECT_EQ(p[9], c.index > 19 ? 8.0 : 0.0) << c.name;
        }
        Free_Spannungsdehnungslinie(line);
    }
    // The stored line itself is untouched by the copies.
    EXPECT_EQ(Find_Spannungsdehnungslinie("B25")->block[LP_BETA_D], 17500.0);
}

TEST(CheckLaws, NoLineForMeaninglessInput) {
    EXPECT_EQ(New_Concrete_Law(1, -1, 20, -2, -3.5, 0, 2, 0, 0, 0), nullptr);
    EXPECT_EQ(New_Steel_Law(1, -1, 435, 435, 25, 0, 200000, 0), nullptr);
    EXPECT_EQ(New_Steel_Law(1, 2, 435, 435, 25, 0, 0.0, 0), nullptr);
}

} // namespace
