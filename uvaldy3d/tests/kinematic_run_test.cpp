// A load case solved on a system that can move without resistance: the pivot check finds the
// practically zero pivot, the reactions miss the load, and the run ends with 2162 and STAT 3,
// leaving neither the result file nor the viewer's load-case layer; the same plate held on both
// edges calculates.
#include "fe_test_util.h"
#include "system_data.h"

#include <string>

namespace {

using Kinematic = fetest::Component_Folder;

// A plate 2 m x 2 m of 2 x 2 elements under 10 kN at its centre node 5, held in z along y = 0
// (nodes 1, 2, 3) and, in the sound case, also along y = 2 (nodes 7, 8, 9).
TEST_F(Kinematic, AMechanismEndsTheRunWithoutResults) {
    struct Case {
        bool far_edge;
        const char* status;
    };
    for (const Case c : {Case{false, "STAT 3"}, Case{true, "STAT 1"}}) {
        SCOPED_TRACE(c.far_edge);
        fetest::Model m;
        m.ndof = 3;
        fetest::Rectangle_Mesh(m, 2, 2.0, 2.0, 2, 2, 3.0e7, 0.2, 0.2, 0.0);
        for (int id : {1, 2, 3})
            m.supports.push_back({id, {-1, 0, 0, 0, 0, 0}});
        if (c.far_edge)
            for (int id : {7, 8, 9})
                m.supports.push_back({id, {-1, 0, 0, 0, 0, 0}});
        m.load(0, 5, 1, 10, {0.0, 0.0, -10.0});
        m.sums.push_back({0.0, 0.0, -10.0});
        fetest::spit(dir + "/ABCDXXUV.000", m.text());
        run({"ABCDXXUV.000"});
        const std::string erf = file("ABCD.ERF");
        EXPECT_NE(file("ABCD.RTI").find(c.status), std::string::npos) << file("ABCD.RTI") << erf;
        if (c.far_edge) {
            // Statics: 10 kN at the centre, 5 kN on each held edge; no warning at all.
            EXPECT_TRUE(has("ABCDXX.ERG"));
            EXPECT_EQ(erf.find("#NO"), std::string::npos) << erf;
            continue;
        }
        EXPECT_NE(erf.find("#NO -3759"), std::string::npos) << erf;
        EXPECT_NE(erf.find("#NO-2129"), std::string::npos) << erf;
        // load case 1, one practically zero pivot, no negative one
        EXPECT_NE(erf.find("#NO 2162         1         1         0"), std::string::npos) << erf;
        EXPECT_FALSE(has("ABCDXX.ERG"));
        EXPECT_FALSE(has("ABCDL001.tlx"));
    }
}

} // namespace
