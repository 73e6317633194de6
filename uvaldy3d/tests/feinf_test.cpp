// Influence volumes as a user runs them: a simply supported square plate with an "EINF" block
// under a unit point load at its centre; the volume under the deflection surface read back
// from the load-case value table of the data-base file against Betti's theorem (the centre
// deflection under a unit area load, w = 0.00406235 a^4 / D).
#include "system_data.h"

#include "value_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Influence = fetest::Component_Folder;

TEST_F(Influence, CentrePointLoadVolumeMatchesBetti) {
    const double a = 4, E = 3e7, nu = 0.2, t = 0.2, D = E * t * t * t / (12 * (1 - nu * nu));
    const int n = 12;
    fetest::Model m = fetest::Simply_Supported_Square(a, n, E, nu, t, 1e-5);
    const int centre = (n / 2) * (n + 1) + n / 2 + 1;
    m.load(1, centre, 1, 10, {0, 0, -1});
    m.load(1, centre, 2, 10, {0, 0, 1});
    m.sums = {{0, 0, -1}, {0, 0, 1}};
    m.blocks = "EINF\n";
    fetest::spit(dir + "/ABCDXXUV.000", m.text());
    EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
    EXPECT_NE(file("ABCD.RTI").find("STAT 1"), std::string::npos) << file("ABCD.ERF");
    // No equilibrium table for an influence surface.
    EXPECT_EQ(file("ABCDdy3d.tmp").find("Gleichgewichtskontrolle"), std::string::npos);
    ASSERT_TRUE(has("ABCDXX10.DAT"));
    const std::vector<float> tab = fetest::Load_Case_Values(dir, "ABCD");
    const double want = 0.00406235 * a * a * a * a / D * 1000.0;
    // Load case 1 pushes down, case 2 up: each volume in the word of its sign only.
    for (int lf : {1, 2}) {
        const float plus = tab[19 + 2 * lf - 1], minus = tab[20 + 2 * lf - 1];
        const float volume = plus != 0 ? plus : minus;
        EXPECT_NEAR(std::fabs(volume), want, 0.02 * want) << lf;
        EXPECT_TRUE(plus == 0 || minus == 0) << lf << " " << plus << " " << minus;
    }
    // Opposite loads, opposite words.
    EXPECT_NE(tab[19 + 2 * 1 - 1] != 0, tab[19 + 2 * 2 - 1] != 0);
}

} // namespace
