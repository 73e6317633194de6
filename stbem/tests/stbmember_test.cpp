// The member design driver: how the three runs' codes combine, and every point of the example
// beam designed end to end for a uniaxial beam, a biaxial member and a column: no row that takes
// part is left without its done bit or a failure mark.
#include "stbmember.h"

#include "beamchain.h"
#include "stbfr21.h"
#include "stbmemfin.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

TEST(MemberDriver, CodesOfTheRunsCombine) {
    const struct {
        int a, b, c, expect;
    } cases[] = {
        {0, 0, 0, 0}, {0, 5, 3, 3}, {5, 0, 0, 5}, {0, 0, 4, 4}, {2, 6, 0, 2}, {6, 2, 4, 2}, {3, 3, 0, 3},
    };
    for (const auto& t : cases)
        EXPECT_EQ(Combine_Member_Results(t.a, t.b, t.c), t.expect) << t.a << " " << t.b << " " << t.c;
}

namespace {

// The rows that take part in the bending design and carry neither the bending bit nor a failure
// mark.
int Rows_Left_Open(const Member_Case& c) {
    int open = 0;
    for (size_t i = 0; i < c.rows.size(); ++i)
        if (Row_Takes_Part(&c.rows[i], 1, c.run.point.header[7]) && !(c.status[i][1] & (ROW_BENDING | ROW_FAILED)))
            ++open;
    return open;
}

} // namespace

// DIN 1045-1 bending design on every point of the example's beam (its nwp2.xtr and lfr2.xtr),
// each with a persistent row at 1.5 times the forces and an accidental one at 1.0, as a beam
// (generation 15 about one axis), as a biaxial member and as a column (generation 21).
TEST(MemberDriver, EveryPointOfTheExampleBeamIsDesignedOrMarked) {
    Member_Case chain(31, 0);
    std::array<double, 6> f{};
    Example_Beam_Largest_Moment_Point(chain, f);
    if (::testing::Test::HasFatalFailure()) return;
    const std::string lfr = Read_All(chain.run.dir + "/BALKlfr2.xtr"), nwp = Read_All(chain.run.dir + "/BALKnwp2.xtr");
    const int np = int32_t(Le32(lfr, 8)), nv = int32_t(Le32(lfr, 12));
    for (const int kind : {0, 2, 6}) {
        int designed = 0;
        for (int k = 0; k < np; ++k) {
            Member_Case c(31, kind);
            Reset_Member21_Design_Run();
            for (int i = 0; i < 10; ++i) c.run.point.header[i] = int32_t(Le32(nwp, 1000 * size_t(k) + size_t(4 * i)));
            for (int i = 0; i < 230; ++i) c.run.point.reals[i] = Lef(nwp, 1000 * size_t(k) + 40 + size_t(4 * i));
            c.run.point.header[7] = kind;
            c.run.point.reals[24] = 1; // the biaxial groups by the moments
            std::array<double, 6> g{};
            for (int j = 0; j < 6; ++j) g[size_t(j)] = Le64(lfr, 4024 + 8 * size_t(k * nv + 6 + j));
            std::array<double, 6> persistent = g;
            for (double& x : persistent) x *= 1.5;
            c.Load(persistent, 0);
            c.Load(g, 1);
            for (size_t i = 0; i < c.rows.size(); ++i) {
                c.rows[i].status = c.status[i].data();
                c.rows[i].result = c.results[i].data();
                c.rows[i].forces = c.forces[i].data();
            }
            c.list = {int(c.rows.size()), c.rows.data()};
            const int code = DesignMember(&c.data, 1, &c.list);
            ASSERT_GE(code, 0) << "kind " << kind << " point " << k << "\n" << c.aborts;
            EXPECT_EQ(Rows_Left_Open(c), 0) << "kind " << kind << " point " << k << "\n" << c.aborts;
            for (size_t i = 0; i < c.rows.size(); ++i) {
                if (c.status[i][1] & ROW_FAILED) continue;
                if (!(c.status[i][1] & ROW_BENDING)) continue;
                ++designed;
                // The post-processing rounds to 0.001 cm².
                for (int p = 0; p < 4; ++p) {
                    const double v = c.V(i, p) * 1000.0;
                    if (c.V(i, p) >= 0) {
                        EXPECT_NEAR(v, std::round(v), 1e-6) << kind << " " << k << " " << p;
                    }
                }
            }
        }
        EXPECT_GT(designed, 0) << "kind " << kind;
    }
    Reset_Member_Design_Run();
}

// A column (structure kind 6, 30 x 50 cm) with 4 x 31 cm² = 8.27 % of its area: the rows of
// columns are checked against the maximum ratio (8 %) like those of beams; 4 x 29 = 7.73 % is not.
TEST(MemberDriver, ColumnRowsAreCheckedAgainstTheMaximumRatio) {
    for (const double each : {31.0, 29.0}) {
        Member_Case c(31, 6);
        c.Load({0, 0, 0, 0, 10, 0});
        for (int p = 0; p < 4; ++p) c.results[0][size_t(p)] = each;
        c.status[0][1] = ROW_BENDING;
        c.rows[0].status = c.status[0].data();
        c.rows[0].result = c.results[0].data();
        c.rows[0].forces = c.forces[0].data();
        c.list = {1, c.rows.data()};
        ASSERT_EQ(Finish_Member_Rows(&c.data, 1, &c.list), 1);
        EXPECT_EQ((c.status[0][1] & ROW_MARK_MAX_RATIO) == ROW_MARK_MAX_RATIO, each > 30) << each;
        EXPECT_NEAR(c.V(0, 4), 4 * each * 0.01 / 0.15, 1e-9);
    }
}
