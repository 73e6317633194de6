// The serviceability checks of the beam example's downstand beam through the chain (mesh
// generator, FE calculation, design module): the fatigue check (DIN 1045-1, kind 33) over a
// collective group, over an extremisation and over single collectives, and the crack check
// (kind 32) over an extremisation: every row of the point is checked, or marked failed with its
// message.
#include "design_run.h"

#include "../../stbem/tests/beamchain.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The calculation input with one verification of the kind (fatigue 33: the control design and
// the steel's stress range asked, settings 1 1 0; crack width 32: settings 0 0 0) of the given
// extremisations, collectives and groups, placed after the groups block; empty when that block
// is missing.
std::string With_Service_Verification(std::string in, int kind, int extremisations, int collectives, int groups,
                                      const std::string& body) {
    const size_t at = in.find("ALTGROUPS\n");
    if (at == std::string::npos) return "";
    const size_t end = in.find(" -1\n", at);
    if (end == std::string::npos) return "";
    in.insert(end + 4, "\n#NACHWEISE\n 1 " + std::to_string(kind) + " " + std::to_string(extremisations) + " " +
                           std::to_string(collectives) + " 0 'Nachweis' " + std::to_string(groups) + " /\n /\n " +
                           (kind == 33 ? "1 1 0" : "0 0 0") + " /\n" + body + " 0 /\n");
    return in;
}

struct Fatigue_Run {
    explicit Fatigue_Run(int kind = 33) : c(kind), kind(kind) {}
    Member_Case c;
    int kind;
    std::string protocol, layers;
    int points = 0;
};

// The beam example with the fatigue options of the member (the check on, the characteristic
// stress range of the steel; 0: none, which no reinforcement passes) and the verification, run
// through the design module.
void Run_Fatigue(Fatigue_Run& r, double range, int extremisations, int collectives, int groups,
                 const std::string& body) {
    setenv("VEMOMEM", "256", 1);
    const std::string dir = r.c.run.dir;
    const std::string ex = std::string(SUITE_SOURCE_DIR) + "/examples/beam/";
    // The fatigue check (22) with its stress range (56), or the crack check (21) without a
    // permitted crack width.
    const std::string qz = r.kind == 33 ? Example_Beam_Design_Input(r.c.layout, {{22, 1}, {56, range}})
                                        : Example_Beam_Design_Input(r.c.layout, {{21, 1}});
    ASSERT_FALSE(qz.empty());
    fetest::spit(dir + "/BALKXXUV.EIN", fetest::slurp(ex + "BALKXXUV.EIN"));
    ASSERT_TRUE(Run_Design_Chain(dir, "BALK", qz));
    const std::string uv =
        With_Service_Verification(fetest::slurp(dir + "/BALKXXUV.EIN"), r.kind, extremisations, collectives, groups, body);
    ASSERT_FALSE(uv.empty());
    fetest::spit(dir + "/BALKXXUV.EIN", uv);
    ASSERT_EQ(designtest::run(dir, {"BALKXXUV.000"}), 0) << fetest::slurp(dir + "/BALKnw.erf");
    r.protocol = fetest::slurp(dir + "/BALKnw.erf");
    r.points = int(std::filesystem::file_size(dir + "/BALKnwp2.xtr") / 1000);
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.size() == 12 && name.rfind("BALK", 0) == 0 && name.substr(8) == ".TLX" &&
            (name[4] == 'X' || name[4] == 'G' || name[4] == 'N'))
            r.layers += fetest::slurp(e.path().string());
    }
}

// A fatigue check of the member's points that every row passes: no point's check fails
// (message 6104, the fatigue reason of a row, or 6106).
void Expect_Every_Point_Passes(const Fatigue_Run& r) {
    EXPECT_EQ(designtest::count_of(r.protocol, "-6104 "), 0) << r.protocol;
    EXPECT_EQ(designtest::count_of(r.protocol, "-6106 "), 0) << r.protocol;
    EXPECT_FALSE(r.layers.empty());
}

// Without an admissible stress range no reinforcement passes: every point is checked and
// fails with its message (6104, the fatigue reason), at each of its rows.
void Expect_Every_Point_Fails(const Fatigue_Run& r) {
    ASSERT_GE(r.points, 2);
    EXPECT_GE(designtest::count_of(r.protocol, "-6104 "), r.points) << r.protocol;
}

// The check that passes with the stress range 175 MN/m² and fails at every point without one.
void Expect_Checked_Both_Ways(int extremisations, int collectives, int groups, const char* body) {
    Fatigue_Run pass, fail;
    Run_Fatigue(pass, 175, extremisations, collectives, groups, body);
    if (::testing::Test::HasFatalFailure()) return;
    Expect_Every_Point_Passes(pass);
    Run_Fatigue(fail, 0, extremisations, collectives, groups, body);
    if (::testing::Test::HasFatalFailure()) return;
    Expect_Every_Point_Fails(fail);
}

const char* kGroup = "    5 0 0 'Gruppe' /\n 2 /\n    11 0 1 'K1' /\n        1 1.000000 1.500000 /\n"
                     "    12 0 1 'K2' /\n        1 1.000000 0.500000 /\n";
const char* kExtremisation = "    1 0 1 'Ext' /\n        1 1.000000 1.000000 1.500000 0.000000 /\n";

// Over a collective group of 1.5 and 0.5 times load case 1: the group's two collectives are the
// loads of one fatigue run (their stress range), at every point.
TEST(MemberFatigueCheck, OverACollectiveGroupEveryPointIsChecked) { Expect_Checked_Both_Ways(0, 0, 1, kGroup); }

// Over an extremisation of load case 1 between 0 and 1.5 times: the extremised rows of the
// plate member's components (the shear force, the torsion, the moment) take part, the rows of
// the extremisation forming the loads of one run.
TEST(MemberFatigueCheck, OverAnExtremisationEveryPointIsChecked) { Expect_Checked_Both_Ways(1, 0, 0, kExtremisation); }

// Over two collectives outside a group (1.5 and 0.5 times load case 1): the verification's
// collectives are the loads of one fatigue run, their stress range checked at every point.
TEST(MemberFatigueCheck, OverTheCollectivesOfAVerificationEveryPointIsChecked) {
    Expect_Checked_Both_Ways(0, 2, 0,
                             "    1 0 1 'K1' /\n        1 1.000000 1.500000 /\n    2 0 1 'K2' /\n        1 1.000000 0.500000 /\n");
}

// The crack check over the extremisation without a permitted crack width, which the section
// checks refuse: every point is checked and marked not verifiable with its message (6103, the
// crack reason), none passed over.
TEST(MemberCrackCheck, OverAnExtremisationEveryPointIsChecked) {
    Fatigue_Run r(32);
    Run_Fatigue(r, 0, 1, 0, 0, kExtremisation);
    if (HasFatalFailure()) return;
    ASSERT_GE(r.points, 2);
    EXPECT_GE(designtest::count_of(r.protocol, "-6103 "), r.points) << r.protocol;
}

} // namespace
