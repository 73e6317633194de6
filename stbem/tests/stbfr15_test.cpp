// The set-up of the generation-15 member design: which points and directions are designed, the
// section, axis distances and input reinforcement of the record, the materials of a situation
// (with the engine run on the set-up record against the hand design), the aborts with their
// marks, the options message and the national-annex snapshot of EN members.
#include "stbfr15.h"

#include "beamchain.h"
#include "echopoint.h"
#include "membercase.h"
#include "handbend.h"

#include "stbnch/gen15/calc15entry.h"
#include "vemoextr/annex/nadfile.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/results/nchwdata.h"
#include "stbcode.h"
#include "stbmat.h"
#include "vemoextr/results/vemonwfc.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {


TEST(Member15Setup, RectangularBeamByHandDin1045_1) {
    Member_Case t(31);
    Member15_Point& c = t.Setup();
    ASSERT_TRUE(c.ready) << t.aborts;
    EXPECT_EQ(t.code, 0);
    Calc15_Record& d = t.D();
    EXPECT_EQ(d.kind, 0);
    EXPECT_DOUBLE_EQ(d.b, 30);
    EXPECT_DOUBLE_EQ(d.h, 50);
    EXPECT_DOUBLE_EQ(d.d_top, 5);
    EXPECT_DOUBLE_EQ(d.d_bottom, 5);
    EXPECT_NEAR(d.area, 0.15, 1e-12);
    EXPECT_DOUBLE_EQ(d.max_reinf, 8.0);
    EXPECT_EQ(d.min_reinf_rule, 1); // a beam
    // The five check-load tables, each with the factor 1.0.
    EXPECT_EQ(d.crack_sets.count, 1);
    EXPECT_EQ(d.fatigue_sets.count, 2);
    EXPECT_EQ(d.fire_sets.count, 1);
    EXPECT_DOUBLE_EQ(d.fatigue_sets.items[1].v[FS_FACTOR], 1.0);
    ASSERT_EQ(Member15_Situation_Materials(c, 0), 0);
    const Material_Set& m = d.materials;
    EXPECT_NEAR(m.concretes[0].fcd, 0.85 * 30 / 1.5, 1e-9); // 17.0
    EXPECT_NEAR(m.steels[0].fyd, 500 / 1.15, 1e-9);         // 434.8
    // The record as set up is what the section checks design: M 200 kNm on d = 45 cm.
    ASSERT_EQ(Alloc_Calc15_Data(&d.sets.items, 1), -1);
    d.sets.count = 1;
    d.sets.items[0] = Force_Set{};
    d.sets.items[0].v[FS_FACTOR] = 1, d.sets.items[0].v[FS_M] = 200;
    ASSERT_EQ(Alloc_Calc15_Results(&d.results, 1), -1);
    std::string messages;
    ASSERT_EQ(CheckEntryGen15(&d, &messages), 0) << messages;
    // B500 with its hardening line: 434.8 rising to 525/1.15 MN/m² at 25 per mille.
    const Hand_Bending hand(0.30, 0.45, 200, 0.85 * 30 / 1.5, 500 / 1.15, 525 / 1.15, 200000, 25);
    EXPECT_NEAR(hand.mu, 0.194, 0.001);
    EXPECT_NEAR(hand.xi, 0.269, 0.001);
    EXPECT_NEAR(hand.eps_s, 9.49, 0.01);
    EXPECT_NEAR(hand.sigma, 441.8, 0.1);
    EXPECT_NEAR(hand.As, 11.33, 0.02);
    EXPECT_NEAR(d.out.ultimate[0], hand.As, 0.01 * hand.As);
    EXPECT_NEAR(d.out.ultimate[1], 0, 1e-9);
}

TEST(Member15Setup, WhichPointsAndDirectionsAreDesigned) {
    const struct {
        const char* what;
        int kind_id, memberKind, shape, direction;
        bool ready;
    } cases[] = {
        {"beam, first axis", 31, 0, 1, 0, true},
        {"beam, second axis", 31, 0, 1, 1, false},
        {"column of kind 2, second axis", 31, 2, 1, 1, true},
        {"T-beam, second axis", 31, 1, 2, 1, false},
        {"T-beam, first axis", 31, 1, 2, 0, true},
        {"member kind 5", 31, 5, 1, 0, false},
        {"member kind 8", 31, 8, 1, 0, false},
        {"column of kind 6 rectangular: generation 21", 31, 6, 1, 0, false},
        {"column of kind 6 circular", 31, 6, 4, 0, true},
        {"unknown section kind", 31, 0, 9, 0, false},
        {"no section", 31, 0, -1, 0, false},
        {"crack check of a rectangular column", 32, 2, 1, 0, false},
        {"state-II kind", 37, 0, 1, 0, false},
        {"unit factors (kind 9)", 39, 0, 1, 0, true},
        {"fire design (kind 11)", 71, 0, 1, 0, true},
        {"old code", 1, 0, 1, 0, true},
        {"kind of no family", 55, 0, 1, 0, false},
    };
    for (const auto& k : cases) {
        Member_Case t(k.kind_id, k.memberKind, k.shape);
        if (k.shape == 4) t.R(0, 20), t.R(1, 0);
        if (k.shape == 2) t.R(0, 100), t.R(1, 60), t.R(2, 30), t.R(3, 15);
        Member15_Point& c = t.Setup(k.direction);
        EXPECT_EQ(c.ready, k.ready) << k.what;
        EXPECT_EQ(t.code, 0) << k.what;
        if (!k.ready) {
            EXPECT_EQ(t.status[0][1], 0) << k.what;
            EXPECT_DOUBLE_EQ(t.results[0][MR_RHO], 0) << k.what;
        }
    }
    {
        // The second axis of a rectangle swaps height and width and takes the side axis distances.
        Member_Case t(31, 2);
        t.R(43, 4), t.R(44, 6);
        ASSERT_TRUE(t.Setup(1).ready);
        EXPECT_DOUBLE_EQ(t.D().h, 30);
        EXPECT_DOUBLE_EQ(t.D().b, 50);
        EXPECT_DOUBLE_EQ(t.D().d_top, 4);
        EXPECT_DOUBLE_EQ(t.D().d_bottom, 6);
    }
    {
        // Design switched off, a missing record, a record of another kind.
        {
            Member_Case a(31);
            a.R(16, 0);
            EXPECT_FALSE(a.Setup().ready);
        }
        {
            Member_Case b(31);
            b.run.point.readable = false;
            EXPECT_FALSE(b.Setup().ready);
        }
        Member_Case e(31);
        e.run.point.header[0] = 2;
        EXPECT_FALSE(e.Setup().ready);
    }
    {
        // A crack check of a beam only when its check is enabled.
        Member_Case t(32);
        EXPECT_FALSE(t.Setup().ready);
        t.Pn(21, 1);
        EXPECT_TRUE(t.Setup().ready);
    }
}

TEST(Member15Setup, SectionShapes) {
    const double pi = std::numbers::pi;
    const struct {
        const char* what;
        int shape;
        std::array<double, 6> p;
        int kind;
        double h, b, area;
    } cases[] = {
        {"rectangle 30 x 50 (width first)", 1, {30, 50, 0, 0, 0, 0}, 0, 50, 30, 0.15},
        {"T-beam", 2, {100, 60, 30, 15, 0, 0}, 1, 60, 30, (30 * 45 + 15 * 100) * 1e-4},
        {"I-beam", 3, {15, 60, 50, 20, 10, 40}, 2, 75, 20, (60 * 15 + 40 * 10 + 20 * 50) * 1e-4},
        {"ring", 4, {40, 25, 0, 0, 0, 0}, 3, 40, 0, (40.0 * 40 - 25 * 25) * pi * 1e-4},
    };
    for (const auto& k : cases) {
        Member_Case t(31, 0, k.shape);
        for (int i = 0; i < 6; ++i) t.R(i, k.p[i]);
        ASSERT_TRUE(t.Setup().ready) << k.what << t.aborts;
        EXPECT_EQ(t.D().kind, k.kind) << k.what;
        EXPECT_DOUBLE_EQ(t.D().h, k.h) << k.what;
        if (k.shape != 4) {
            EXPECT_DOUBLE_EQ(t.D().b, k.b) << k.what;
        }
        EXPECT_NEAR(t.D().area, k.area, 1e-9) << k.what;
    }
    {
        Member_Case t(31, 0, 3);
        for (int i = 0; i < 6; ++i) t.R(i, cases[2].p[i]);
        ASSERT_TRUE(t.Setup().ready);
        EXPECT_DOUBLE_EQ(t.D().hf, 15);
        EXPECT_DOUBLE_EQ(t.D().hu, 10);
        EXPECT_DOUBLE_EQ(t.D().bf, 60);
        EXPECT_DOUBLE_EQ(t.D().bu, 40);
    }
    {
        // A solid circle computes its first axis distance from the second: 0.1 (r - a2).
        Member_Case t(31, 6, 4);
        t.R(0, 20), t.R(1, 0), t.R(41, 0), t.R(42, 4);
        ASSERT_TRUE(t.Setup().ready) << t.aborts;
        EXPECT_NEAR(t.D().d_top, 0.1 * (20 - 4), 1e-6);
        EXPECT_NEAR(t.D().d_bottom, 4, 1e-6);
        EXPECT_EQ(t.D().min_reinf_rule, 2); // a column
    }
}

TEST(Member15Setup, AbortsMarkTheRowsThatTakePart) {
    const struct {
        const char* what;
        int kind_id, shape;
        std::vector<std::pair<int, double>> reals;
        std::vector<std::pair<int, double>> params; // by number
        const char* text;
        int code;
    } cases[] = {
        {"axis distances 5 + 6 on h 10", 31, 1, {{1, 10}, {41, 5}, {42, 6}}, {},
         " Abbruch: Achsabst\x84nde in Bezug auf die Querschnittsabmessungen \x81" "berpr\x81" "fen !\n", 2},
        {"axis distance 0", 31, 1, {{42, 0}}, {}, " Abbruch: Achsabst\x84nde \x81" "berpr\x81" "fen !\n", 2},
        {"width 0", 31, 1, {{0, 0}}, {}, " Abbruch: Querschnittsabmessungen \x81" "berpr\x81" "fen !\n", 2},
        {"height not a number", 31, 1, {{1, std::nan("")}}, {},
         " Abbruch: Querschnittsabmessungen \x81" "berpr\x81" "fen !\n", 2},
        {"ring wall too thin", 31, 4, {{0, 20}, {1, 15}, {41, 3}, {42, 3}}, {},
         " Abbruch: Achsabst\x84nde in Bezug auf die Querschnittsabmessungen \x81" "berpr\x81" "fen !\n", 2},
        {"unreinforced with reinforcement", 41, 1, {{46, 2}}, {{38, -1}},
         " Abbruch: unbewehrter Querschnitt mit Bewehrung ?\n", 2},
        {"unreinforced fire design", 71, 1, {}, {{38, -1}},
         " Abbruch: unbewehrter Querschnitt kann nicht brandbemessen werden !\n", 2},
    };
    for (const auto& k : cases) {
        Member_Case t(k.kind_id, 0, k.shape);
        t.Row(3); // a row of a kind that does not take part
        for (auto [at, v] : k.reals) t.R(at, v);
        for (auto [n, v] : k.params) t.Pn(n, v);
        Member15_Point& c = t.Setup();
        EXPECT_FALSE(c.ready) << k.what;
        EXPECT_EQ(t.code, k.code) << k.what;
        EXPECT_EQ(t.aborts, k.text) << k.what;
        EXPECT_EQ(t.status[0][1], ROW_MARK_ABORT) << k.what;
        EXPECT_EQ(t.status[1][1], 0) << k.what;
    }
    {
        // 5 + 4.999 on h 10 is still inside.
        Member_Case t(31);
        t.R(1, 10), t.R(41, 5), t.R(42, 4.99);
        EXPECT_TRUE(t.Setup().ready) << t.aborts;
        // Unreinforced without reinforcement: the safety check of the plain section.
        Member_Case u(41);
        u.Pn(38, -1);
        EXPECT_TRUE(u.Setup().ready) << u.aborts;
        EXPECT_EQ(u.D().design_mode, 4);
    }
}

TEST(Member15Setup, InputReinforcementAndLimits) {
    {
        // A beam splits the faces into halves: bottom p48, top p46.
        Member_Case t(31);
        t.R(48, 10), t.R(46, 4), t.R(180, 5);
        ASSERT_TRUE(t.Setup().ready);
        const double g[4] = {5, 5, 2, 2};
        for (int j = 0; j < 4; ++j) {
            EXPECT_DOUBLE_EQ(t.results[0][MR_AS1 + j], g[j]);
            EXPECT_DOUBLE_EQ(t.results[0][MR_BASE + j], g[j]);
        }
        EXPECT_NEAR(t.results[0][MR_RHO], 14 / 0.15 * 0.01, 1e-9);
        EXPECT_DOUBLE_EQ(t.D().input_bottom_1, 10);
        EXPECT_DOUBLE_EQ(t.D().input_top_1, 4);
        EXPECT_DOUBLE_EQ(t.D().stirrup_area, 5);
    }
    {
        // A column of kind 2: groups p47, p48, p46, p45; the second axis takes 2+3 and 1+4.
        Member_Case t(31, 2);
        t.R(47, 1), t.R(48, 2), t.R(46, 3), t.R(45, 4);
        ASSERT_TRUE(t.Setup(1).ready);
        EXPECT_DOUBLE_EQ(t.results[0][MR_AS1 + 0], 1);
        EXPECT_DOUBLE_EQ(t.results[0][MR_AS1 + 3], 4);
        EXPECT_DOUBLE_EQ(t.D().input_bottom_1, 2 + 3);
        EXPECT_DOUBLE_EQ(t.D().input_top_1, 1 + 4);
        ASSERT_TRUE(t.Setup(0).ready);
        EXPECT_DOUBLE_EQ(t.D().input_bottom_1, 1 + 2);
        EXPECT_DOUBLE_EQ(t.D().input_top_1, 3 + 4);
    }
    {
        // A ring: outer p46, inner p48.
        Member_Case t(31, 6, 4);
        t.R(0, 40), t.R(1, 25), t.R(41, 4), t.R(42, 4), t.R(46, 20), t.R(48, 8);
        ASSERT_TRUE(t.Setup().ready) << t.aborts;
        EXPECT_DOUBLE_EQ(t.D().input_bottom_1, 20);
        EXPECT_DOUBLE_EQ(t.D().input_top_1, 8);
        EXPECT_DOUBLE_EQ(t.results[0][MR_AS1 + 2], 0);
    }
    {
        // A crack check takes the stored state, raised to the input reinforcement.
        Member_Case t(32);
        t.Pn(21, 1);
        t.R(48, 10);
        t.run.Set_State(4, 7.0); // stored group 1
        ASSERT_TRUE(t.Setup().ready);
        EXPECT_DOUBLE_EQ(t.results[0][MR_AS1 + 0], 7.0);
        EXPECT_DOUBLE_EQ(t.results[0][MR_AS1 + 1], 5.0);
    }
    // Maximum ratio: 8 % for the newer codes, 9 % or 5 % (plain class 0) for DIN 1045.
    const struct { int kind_id; double p105; int oldClass; double max; } ratios[] = {
        {31, 0, 0, 8.0}, {31, 4, 0, 4.0}, {1, 0, 9, 9.0}, {1, 0, 0, 5.0}, {1, 3, 0, 3.0},
    };
    for (const auto& k : ratios) {
        Member_Case t(k.kind_id);
        t.R(105, k.p105);
        if (k.kind_id == 1) t.R(25, k.oldClass);
        ASSERT_TRUE(t.Setup().ready) << t.aborts;
        EXPECT_NEAR(t.D().max_reinf, k.max, 1e-6) << k.kind_id << " " << k.p105;
    }
    {
        // Minimum reinforcement value of the newer codes only with setting 2.
        Member_Case t(31);
        t.Pn(38, 2);
        ASSERT_TRUE(t.Setup().ready);
        EXPECT_DOUBLE_EQ(t.D().min_reinf, 0);
        t.ints[1] = 1;
        ASSERT_TRUE(t.Setup().ready);
        EXPECT_DOUBLE_EQ(t.D().min_reinf, 2);
    }
    {
        // Chord values of an edge beam (kind 3) switch the shear correction on.
        Member_Case t(31, 3);
        t.R(108, 0), t.R(109, 0.1), t.R(110, 0.05), t.R(111, 0), t.R(112, 30);
        ASSERT_TRUE(t.Setup().ready);
        EXPECT_TRUE(Member15_Point_Record().chordActive);
        t.R(109, 0), t.R(110, 0);
        ASSERT_TRUE(t.Setup().ready);
        EXPECT_FALSE(Member15_Point_Record().chordActive);
    }
}

// The mesh generator writes the member's integer settings into the check-point record as n + 0.1:
// the example's beam with its design switched on and every other setting 0, through the chain,
// carries 1.1 and 0.1 in those places, and the design reads their integer part. Under EN
// 1992-1-1 with the verification's shear and minimum settings on, the member's own shear design
// (20), minimum reinforcement (38) and crack check (21), all 0, stay off; the shear design of
// the member switched on (1.1) designs the links.
TEST(Member15Setup, IntegerSettingsOfTheChainRecordByTheirIntegerPart) {
    Member_Case c(41);
    std::array<double, 6> f{};
    Example_Beam_Point(c, f, {}, {}, 4);
    if (::testing::Test::HasFatalFailure()) return;
    const auto at = [&](int n) { return Real_Param_Place(Decode_Member_Option_Real, c.layout, n); };
    Echo_Point& p = c.run.point;
    EXPECT_FLOAT_EQ(p.reals[16], 1.1f) << "the design switch";
    for (int n : {20, 21, 38}) EXPECT_FLOAT_EQ(p.reals[at(n)], 0.1f) << n;
    EXPECT_FLOAT_EQ(p.reals[124], 0.1f) << "the minimum shear reinforcement kept, by position";
    c.ints[0] = 1, c.ints[1] = 1;
    for (double& x : f) x *= 1.5;
    c.Load(f);
    ASSERT_EQ(c.Design(), 0) << c.aborts << c.report;
    EXPECT_DOUBLE_EQ(c.D().min_reinf, 0) << "no minimum-reinforcement kind";
    EXPECT_FALSE(c.status[0][1] & ROW_SHEAR) << "the member's shear design is off\n" << c.report;
    p.reals[at(20)] = 1.1f;
    c.status[0] = {1, 0};
    ASSERT_EQ(c.Design(), 0) << c.aborts << c.report;
    EXPECT_TRUE(c.status[0][1] & ROW_SHEAR) << c.report;
    Member_Case crack(42);
    crack.run.point = p;
    EXPECT_FALSE(crack.Setup().ready) << "the member's crack check is off";
    crack.run.point.reals[at(21)] = 1.1f;
    EXPECT_TRUE(crack.Setup().ready) << crack.aborts;
}

TEST(Member15Setup, OptionsMessageOncePerRunNamingTheCode) {
    const std::string log = std::string(::testing::TempDir()) + "member_options_" + std::to_string(getpid()) + ".log";
    std::remove(log.c_str());
    setenv("VEMO_LOG", log.c_str(), 1);
    {
        Member_Case t(41);
        t.ints[0] = 5; // setting 1 outside 0..2
        Member15_Point& c = t.Setup();
        ASSERT_TRUE(c.ready);
        EXPECT_EQ(c.o[0], 0);
        EXPECT_FALSE(c.shear);
        EXPECT_EQ(t.ints[0], 5); // the verification's record is not changed
        t.Setup(); // the next point of the run: no second message
    }
    unsetenv("VEMO_LOG");
    Expect_One_En_Options_Message(log);
}

TEST(Member15Setup, EveryEnMemberReadsTheAnnexSnapshot) {
    {
        // A column first in the run: it reads the snapshot and takes its factors itself.
        Member_Case t(41, 6, 4);
        t.R(0, 20), t.R(1, 0), t.R(42, 4);
        FILE* f = std::fopen((t.run.dir + "/_EC2.NAD").c_str(), "w");
        ASSERT_TRUE(f);
        WriteNadFile(f, Get_NAD_Set());
        std::fclose(f);
        t.reals[2] = 1.7, t.reals[3] = 1.2;
        ASSERT_TRUE(t.Setup().ready) << t.aborts;
        EXPECT_NEAR(t.reals[2], Get_NAD_EC2()->gamma_c[0], 1e-12);
        EXPECT_NEAR(t.reals[3], Get_NAD_EC2()->gamma_s[0], 1e-12);
    }
    {
        // Without a snapshot: the factors stay, one warning per run.
        Close_Verification_Error_Files();
        Member_Case t(41, 6, 4);
        t.R(0, 20), t.R(1, 0), t.R(42, 4);
        t.reals[2] = 1.7, t.reals[3] = 1.2;
        ASSERT_TRUE(t.Setup().ready);
        Member15_Point& c = t.Setup();
        ASSERT_TRUE(c.ready);
        EXPECT_NEAR(t.reals[2], 1.7, 1e-12);
        ASSERT_EQ(Member15_Situation_Materials(c, 0), 0);
        EXPECT_NEAR(t.D().materials.gamma_c, 1.7, 1e-12);
        Close_Verification_Error_Files();
        const std::string erf = Read_All(t.run.dir + "/nw.erf");
        ASSERT_NE(erf.find("_EC2.NAD"), std::string::npos) << erf;
        EXPECT_EQ(erf.find("_EC2.NAD", erf.find("_EC2.NAD") + 1), std::string::npos) << erf;
    }
}

} // namespace
