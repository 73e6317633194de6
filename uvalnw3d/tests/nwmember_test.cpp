// Member check type: the load-case kind of bridge-specific folders by their sub-kind and the
// kind of the verification's parameter block.
#include "nwmember.h"

#include "loadcase.h"
#include "loadnchw.h"
#include "nchwdata.h"

#include <gtest/gtest.h>

namespace {

// A folder of the given kind word and bridge sub-kind (its attribute).
struct Folder {
    Lastfallgruppe* f;
    Folder(int type, int sub) : f(New_Lastfallgruppe(type, sub, 1, 1, "Ordner", 0, nullptr, nullptr, nullptr)) {}
    ~Folder() { Free_Lastfallgruppe(f); }
};

// A verification with a parameter block of the given kind, or none (kind < 0).
struct Verification {
    Nwdata* data;
    Nachweis* v;
    explicit Verification(int kind)
        : data(kind >= 0 ? New_Nwdata(kind, 2, 2, nullptr) : nullptr),
          v(New_Nachweis(NCHW_HAS_GROUPS | 1, 1, 1, "N", kind >= 0 ? kind : 1, data)) {}
    ~Verification() {
        Free_Nwdata(data);
        v->kind_data = nullptr;
        Free_Nachweis(v);
    }
};

} // namespace

TEST(MemberLoadCaseKind, BridgeFoldersBySubKindAndParameterKind) {
    const struct {
        int type, sub, kind, answer; // kind -1: no parameter block
    } rows[] = {
        // not a bridge folder: always added
        {1, 9, 33, 1}, {30, 17, 399, 1}, {0, 11, 1, 1},
        // temperatures (9, 10): added only for the kinds 342, 343, 33, 63, 93
        {1000, 9, 342, 1}, {1000, 9, 343, 1}, {1000, 10, 33, 1}, {1000, 10, 63, 1}, {1000, 9, 93, 1},
        {1000, 9, 31, 30}, {1000, 10, -1, 30},
        // alternative wind, lanes, tandem and the railway positions: enveloped, but sub-kind 17
        // (tandem) with kind 399 is added
        {1000, 11, 33, 30}, {1000, 14, 343, 30}, {1000, 17, 343, 30}, {1000, 17, 399, 1},
        {1000, 18, 399, 30}, {1000, 24, 1, 30}, {1000, 17, -1, 30},
        // internal sub-kinds
        {1000, 109, 33, 30}, {1000, 100001, 33, 30}, {1000, 100003, 1, 30},
        {1000, 100000, 343, 1}, {1000, 100000, 93, 1}, {1000, 100000, 342, 30}, {1000, 100000, -1, 30},
        // every other sub-kind: added
        {1000, 0, 1, 1}, {1000, 12, 31, 1}, {1000, 15, -1, 1}, {1000, 25, 93, 1}, {1000, 100004, 1, 1},
    };
    for (const auto& r : rows) {
        Folder f(r.type, r.sub);
        Verification v(r.kind);
        ASSERT_NE(f.f, nullptr);
        EXPECT_EQ(MemberLoadCaseKind(f.f, v.v), r.answer) << r.type << " " << r.sub << " " << r.kind;
    }
    EXPECT_EQ(MemberLoadCaseKind(nullptr, nullptr), 1);
    Folder bridge(1000, 9);
    EXPECT_EQ(MemberLoadCaseKind(bridge.f, nullptr), 30); // a folder asked without a verification
}

// ---- the member chain ----

#include "design_run.h"

#include "../../itools/tests/oli_capture.h"
#include "../../stbem/tests/beamchain.h"
#include "../../stbem/tests/handbend.h"

#include "nwframe.h"
#include "vemoextr.h"
#include "workfile.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>
#include <sstream>

namespace {

// The rows of a layer file that hold count values.
std::vector<std::vector<double>> layer_rows(const std::string& text, int count) {
    std::istringstream in(text);
    std::string line;
    for (int i = 0; i < 4; ++i) std::getline(in, line);
    std::vector<std::vector<double>> out;
    int n = 0, row = 0, status = 0;
    while (in >> n >> row >> status) {
        std::vector<double> v(size_t(std::max(n, 0)));
        for (double& x : v) in >> x;
        if (n == count) out.push_back(v);
    }
    return out;
}

// The beam example through the mesh generator and the FE calculation, then one member
// verification of kind 31 over 1.5 times load case 1 through the design module.
struct BeamChain : ::testing::Test {
    Member_Case c{31};
    std::array<double, 6> f{};
    std::string dir() { return c.run.dir; }
    std::string file(const std::string& name) { return fetest::slurp(dir() + "/" + name); }
    void SetUp() override {
        setenv("VEMOMEM", "256", 1);
        Example_Beam_Largest_Moment_Point(c, f);
        if (HasFatalFailure()) return;
        std::string in = file("BALKXXUV.EIN");
        const size_t at = in.find("ALTGROUPS\n");
        ASSERT_NE(at, std::string::npos);
        const size_t end = in.find(" -1\n", at);
        ASSERT_NE(end, std::string::npos);
        in.insert(end + 4, "\n#NACHWEISE\n 1 31 0 1 0 'Biegung' 0 /\n /\n 0 0 0 /\n    1 0 1 '1.5 LF 1' /\n"
                           "        1 1.000000 1.500000 /\n 0 /\n");
        fetest::spit(dir() + "/BALKXXUV.EIN", in);
    }
};

// The point of the largest moment gets the hand reinforcement of 1.5 times that moment
// (30 x 50 cm, d = 45 cm, DIN 1045-1 parabola-rectangle block), and its ratio slot holds the
// amounts times 0.01 over the area 0.15 m².
TEST_F(BeamChain, TheLargestMomentPointGetsTheHandReinforcement) {
    if (HasFatalFailure()) return;
    ASSERT_EQ(designtest::run(dir(), {"BALKXXUV.000"}), 0) << file("BALKnw.erf");
    ASSERT_NE(file("BALK.RTI").find("STAT 1"), std::string::npos) << file("BALKnw.erf");
    const double M = 1.5 * std::fabs(f[4]);
    ASSERT_GT(M, 5);
    const double fcd = 0.85 * 30 / 1.5, fyd = 500 / 1.15, ftd = 525 / 1.15;
    const double as = Hand_Bending(0.30, 0.45, M, fcd, fyd, ftd, 200000, 25).As;
    // The summary layer of the members (kind 31: 59 values a point): both sides of the 12
    // components, then the maximum side of the design values; the point of the largest moment
    // carries 1.5 times the calculation's moment.
    std::vector<std::vector<double>> rows = layer_rows(file("BALKT000.TLX"), 59);
    ASSERT_FALSE(rows.empty()) << file("BALKnw.erf");
    const std::vector<double>* at = &rows[0];
    for (const auto& v : rows)
        if (std::fabs(v[10]) > std::fabs((*at)[10])) at = &v;
    const std::vector<double>& v = *at;
    EXPECT_NEAR(std::fabs(v[10]), M, 0.001 * M);
    // The required reinforcement of the four groups (design values 21 to 24): the tensioned side
    // carries the hand amount, the other side none.
    const double top = v[24 + 13] + v[24 + 14], bottom = v[24 + 15] + v[24 + 16];
    EXPECT_NEAR(std::max(top, bottom), as, 0.01 * as) << "M = " << M;
    EXPECT_NEAR(std::min(top, bottom), 0, 1e-9);
    // The ratio: the four amounts times 0.01 over the section's area 0.30 x 0.50 = 0.15 m².
    EXPECT_NEAR(v[24 + 4], (v[24] + v[25] + v[26] + v[27]) * 0.01 / 0.15, 1e-4);
    EXPECT_GT(v[24 + 4], 0);
}

} // namespace
