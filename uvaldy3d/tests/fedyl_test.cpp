// Element masses spread over the element nodes: the fractions per element kind and node count,
// by the masses that each node freedom receives.
#include "fedyl.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ElementMasses, FractionsPerKindAndNodeCount) {
    struct Row {
        const char* what;
        int32_t kind, nkn, ndof;
        double m;
        std::vector<double> want;
    } rows[] = {
        // A beam of length 4 with 0.25 per metre: 0.5 at each end, on the translations.
        {"beam plate system", 1, 2, 3, 0.5, {0.5, 0, 0, 0.5, 0, 0}},
        {"beam wall system", 1, 2, 2, 0.5, {0.5, 0.5, 0.5, 0.5}},
        {"beam shell system", 1, 2, 6, 0.5, {0.5, 0.5, 0.5, 0, 0, 0, 0.5, 0.5, 0.5, 0, 0, 0}},
        {"plate of 4 nodes", 2, 4, 3, 2.0, {0.5, 0, 0, 0.5, 0, 0, 0.5, 0, 0, 0.5, 0, 0}},
        {"wall of 6 nodes", 3, 6, 2, 3.0, {0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1}},
        {"wall of 8 nodes",
         3,
         8,
         2,
         36.0,
         {1, 1, 8, 8, 1, 1, 8, 8, 1, 1, 8, 8, 1, 1, 8, 8}},
        {"wall of 3 nodes", 3, 3, 2, 3.0, {1, 1, 1, 1, 1, 1}},
        {"wall of 4 nodes", 3, 4, 2, 2.0, {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}},
        {"shell of 3 nodes",
         4,
         3,
         6,
         3.0,
         {1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0}},
        {"wall of 5 nodes gets none", 3, 5, 2, 5.0, std::vector<double>(10, 0.0)},
        {"unknown kind gets none", 7, 2, 3, 1.0, std::vector<double>(6, 0.0)},
    };
    for (const Row& r : rows) {
        std::vector<double> f(static_cast<size_t>(r.nkn * r.ndof), 0.0);
        Fe_Element_Mass_Share(r.kind, r.nkn, r.ndof, r.m, f);
        ASSERT_EQ(f.size(), r.want.size()) << r.what;
        for (size_t i = 0; i < f.size(); ++i)
            EXPECT_NEAR(f[i], r.want[i], 1e-12) << r.what << " freedom " << i;
    }
}

} // namespace
