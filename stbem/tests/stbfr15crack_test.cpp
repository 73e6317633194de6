// The member's serviceability checks. The crack check's limit bar diameters and the width of its
// rows: the rows of the old DIN 1045 hold 18 values (places 0 to 17) and only print the limit
// diameters; the rows of the newer codes hold 22 and keep them in places 18 to 21. Nothing is
// written past a row: the values that follow it belong to the next item. The crack check per
// method and the concrete laws of the crack and stress checks against the cracked section by
// hand; the fatigue rows.
#include "stbfr15sls.h"
#include "stbrows.h"
#include "handbend.h"
#include "handcrack.h"
#include "membercase.h"

#include "stbnch/gen15/calc15ult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr double kSentinel = 777.25;
constexpr int kNext = 18; // values of the next item kept after the row

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// DIN 1045 (1988) limit diameters of the crack width class 0 against the steel stress:
// linear between the table's points, the largest diameter from 160 MN/m² down.
double Din1045_Limit_Diameter(double sigma) {
    const double s[8] = {500, 450, 400, 350, 280, 240, 200, 160};
    const double phi[8] = {6, 8, 10, 16, 25, 28, 36, 36.01};
    if (sigma <= s[7]) return phi[7];
    for (int c = 1; c < 8; ++c)
        if (sigma >= s[c]) return phi[c - 1] + (phi[c] - phi[c - 1]) * (sigma - s[c - 1]) / (s[c] - s[c - 1]);
    return phi[0];
}

// The value after "lim d<sub>" in the report, -1 when absent.
double Printed_Limit(const std::string& report, const char* sub) {
    const std::string key = std::string("lim d\xCE\\") + sub + "\xCEr = ";
    const size_t at = report.find(key);
    if (at == std::string::npos) return -1;
    return std::atof(report.c_str() + at + key.size());
}

// A beam crack check with the steel-stress and limit-diameter check (old code: position 116;
// newer codes: setting 4 with parameter 117) on a row of the given width followed by the next
// item's values.
struct Crack_Case {
    Member_Case t;
    int width;
    Crack_Case(int kind_id, int width, double M) : t(kind_id), width(width) {
        t.Pn(21, 1);
        t.ints[0] = 1; // crack width limited
        if (kind_id == 2) {
            t.R(116, 1);
        } else {
            t.ints[3] = 1; // with the forces
            t.Pn(117, 1);
        }
        t.Pn(59, 0.25);
        t.Pn(60, 16), t.Pn(62, 16);
        t.R(48, 12);
        t.Load({0, 0, 0, 0, M, 0});
        t.results[0].assign(size_t(width), 0.0);
        t.results[0].resize(size_t(width + kNext), kSentinel);
    }
    void Expect_Next_Item_Untouched() const {
        for (int j = width; j < width + kNext; ++j) EXPECT_EQ(t.V(0, j), kSentinel) << "place " << j;
    }
};

// The old code's row: 18 values. The check with restraint prints its limit diameters but has no
// places for them: the next item's values stay as they were.
TEST(Member15CrackRows, OldCodeLimitDiametersArePrintedNotWrittenPastTheRow) {
    const double M = 150, As = 12e-4, d = 0.45;
    Crack_Case k(2, 18, M);
    ASSERT_EQ(k.t.Design(), 0) << k.t.aborts;
    Member_Case& t = k.t;
    const int32_t st = t.status[0][1];
    ASSERT_TRUE(st & ROW_CRACK) << t.report;
    ASSERT_TRUE(st & ROW_VARIANT_2) << std::hex << st;
    ASSERT_FALSE(st & ROW_FAILED) << std::hex << st << t.report;
    k.Expect_Next_Item_Untouched();
    // The steel stress of the service moment (the design forces times the service factor) lies
    // between that of the lever arm d and of 0.8 d.
    const double Ms = Service_Force_Factor() * M;
    const double sigma = t.D().out.crackSteelStress[0];
    EXPECT_GT(sigma, Ms / (As * d) * 1e-3) << t.report;
    EXPECT_LT(sigma, Ms / (As * 0.8 * d) * 1e-3) << t.report;
    // The printed limit diameter of the bottom face: the table's diameter at that stress (k_zt 1,
    // 0.1 h / d1 = 1 raises nothing).
    const double lim = Din1045_Limit_Diameter(std::min(sigma, 0.8 * 500));
    EXPECT_TRUE(Contains(t.report, "   Grenzdurchmesser:\n")) << t.report;
    EXPECT_NEAR(Printed_Limit(t.report, "sru"), lim, 0.051) << t.report;
    EXPECT_GT(lim, 16);
    // The stored values. The bottom face's 12 cm² carry the moment; the top face gets the
    // restraint minimum of the old code, A_s = 0.5 b h f_ct / sigma_s with f_ct = 0.25 beta_WN^(2/3)
    // of the fixture's concrete (beta_WN 25 MN/m²) and sigma_s the table's stress at the given
    // 16 mm (350 MN/m²), halved into the two top groups.
    ASSERT_NEAR(t.D().materials.concretes[0].fck, 25, 1e-9);
    const double minTop = 0.5 * 30 * 50 * 0.25 * std::pow(25.0, 2.0 / 3.0) / 350;
    const double half = minTop / 2, ratio = (12 + minTop) * 0.01 / 0.15;
    const double expect[13] = {6, 6, half, half, ratio, 0, 0, half, half, 6, 6, 0, 0};
    for (int j = 0; j < 13; ++j) EXPECT_NEAR(t.V(0, j), expect[j], 1e-9) << "place " << j;
    // No crack rule of the minimum reinforcement: places 14 to 17 are not written either.
    for (int j = MR_CHECK_1; j < 18; ++j) EXPECT_EQ(t.V(0, j), 0.0) << "place " << j;
}

// The old code's crack rule lies at place 99 of the record: 2 (rule 1) asks for the minimum
// reinforcement of the bending restraint, A_s = 0.4 A_ct f_ct / sigma_s with A_ct = b (h - z_s) =
// 30 x 25 cm² for each face, f_ct = 0.25 beta_WN^(2/3) and sigma_s = 350 MN/m² at 16 mm. The
// row stores it in places 14 to 17 (each face halved into its groups); the top face, which the
// moment does not stretch, gets it as its increment.
TEST(Member15CrackRows, OldCodeCrackRuleFromItsPlace) {
    Crack_Case k(2, 18, 150);
    k.t.R(99, 2);
    ASSERT_EQ(k.t.Design(), 0) << k.t.aborts;
    Member_Case& t = k.t;
    const int32_t st = t.status[0][1];
    ASSERT_TRUE(st & ROW_VARIANT_1) << std::hex << st;
    ASSERT_FALSE(st & ROW_FAILED) << std::hex << st << t.report;
    k.Expect_Next_Item_Untouched();
    const double minFace = 0.4 * 30 * 25 * 0.25 * std::pow(25.0, 2.0 / 3.0) / 350;
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(t.V(0, MR_CHECK_1 + j), minFace / 2, 1e-9) << "place " << 14 + j;
    EXPECT_NEAR(t.V(0, MR_INC + 2) + t.V(0, MR_INC + 3), minFace, 1e-9);
    char line[160];
    std::snprintf(line, sizeof line, "   Mindestbewehrung:\n   min A\xCE\\sro\xCEr = %.2f cm\xCE/2\xCEr/m,  min A\xCE\\sru\xCEr = %.2f",
                  minFace, minFace);
    EXPECT_TRUE(Contains(t.report, line)) << t.report;
}

// The newer codes' row: 22 values; the limit diameters of the faces go into places 18 to 21
// (each face in both of its groups), the ones the report prints, and nothing beyond.
TEST(Member15CrackRows, NewerCodeLimitDiametersFillTheLastFourPlaces) {
    Crack_Case k(42, 22, 100);
    ASSERT_EQ(k.t.Design(), 0) << k.t.aborts;
    Member_Case& t = k.t;
    const int32_t st = t.status[0][1];
    ASSERT_TRUE(st & ROW_VARIANT_2) << std::hex << st;
    ASSERT_FALSE(st & ROW_FAILED) << std::hex << st << t.report;
    k.Expect_Next_Item_Untouched();
    const Calc15_Result_Part& o = t.D().out;
    ASSERT_GT(o.crackSteelStress[0], 1);
    EXPECT_DOUBLE_EQ(t.V(0, MR_CHECK_2), o.crackLimitDiameter[0]);
    EXPECT_DOUBLE_EQ(t.V(0, MR_CHECK_2 + 1), o.crackLimitDiameter[0]);
    EXPECT_NEAR(Printed_Limit(t.report, "sru"), t.V(0, MR_CHECK_2), 0.051) << t.report;
    // The top face is in compression: the given diameter stands for it.
    const double top = o.crackSteelStress[1] > 0.001 ? o.crackLimitDiameter[1] : 16.0;
    EXPECT_DOUBLE_EQ(t.V(0, MR_CHECK_2 + 2), top);
    EXPECT_DOUBLE_EQ(t.V(0, MR_CHECK_2 + 3), top);
}

} // namespace

namespace {

// Relative compression-zone depth xi = x / d of the linear cracked rectangle b x d with the steel
// As (m², m), n = Es / Ecm of C30/37: xi = -n rho + sqrt(n rho (n rho + 2)).
double Cracked_Xi(double As, double b, double d) {
    const double n = 200000.0 / 33000, rho = As / (b * d);
    return -n * rho + std::sqrt(n * rho * (n * rho + 2));
}

// The member fatigue check of the reinforcement (EN 1992-1-1; the beam's 12 cm² at the bottom
// between 60 and 140 kNm, admissible range 175 / 1.15): the rows carry the first variant bit and
// hold, per group, the steel stress range under the reinforcement reached in places 14 to 17, the
// lower stresses in 19 to 22 and the upper ones in 24 to 27. The bottom groups' stresses follow the
// cracked section with the steel reached, sigma = M / (A_s z), z = d (1 - xi / 3); the top groups
// stay in compression (no range). Nothing is written past the row of 33 values.
TEST(Member15FatigueRows, TheRowsHoldTheRangesAndStressesOfTheGroups) {
    Member_Case t(43);
    t.Pn(22, 1);
    t.ints[1] = 1; // the steel's stress range
    t.Pn(56, 175); // the characteristic stress range of the steel
    t.R(48, 12);
    t.Load({0, 0, 0, 0, 60, 0});
    t.Load({0, 0, 0, 0, 140, 0});
    for (auto& r : t.results) {
        r.assign(33, 0.0);
        r.resize(33 + kNext, kSentinel);
    }
    ASSERT_EQ(t.Design(), 0) << t.aborts;
    const double limit = 175 / 1.15, d = 0.45;
    // The governing row keeps the steel reached.
    const double As = (t.V(1, MR_AS1) + t.V(1, MR_AS1 + 1)) * 1e-4;
    ASSERT_GT(As, 12e-4) << t.report;
    const double z = d * (1 - Cracked_Xi(As, 0.30, d) / 3);
    const double lower = 60 / (As * z) * 1e-3, upper = 140 / (As * z) * 1e-3;
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i);
        const int32_t st = t.status[i][1];
        EXPECT_TRUE(st & ROW_VARIANT_1) << std::hex << st;
        EXPECT_FALSE(st & ROW_FAILED) << std::hex << st << t.report;
        for (int g = 0; g < 2; ++g) {
            EXPECT_NEAR(t.V(i, MR_FATIGUE_LOWER + g), lower, 0.025 * lower) << t.report;
            EXPECT_NEAR(t.V(i, MR_FATIGUE_UPPER + g), upper, 0.025 * upper) << t.report;
            const double range = t.V(i, MR_CHECK_1 + g);
            EXPECT_NEAR(range, t.V(i, MR_FATIGUE_UPPER + g) - t.V(i, MR_FATIGUE_LOWER + g), 1e-9);
            EXPECT_LE(range, limit + 0.01);
            EXPECT_GT(range, 0.97 * limit) << "the steel reached is the least that meets the limit";
            // The top groups: no tension, no range.
            EXPECT_LE(t.V(i, MR_FATIGUE_UPPER + 2 + g), 0.0);
            EXPECT_NEAR(t.V(i, MR_CHECK_1 + 2 + g), t.V(i, MR_FATIGUE_UPPER + 2 + g) - t.V(i, MR_FATIGUE_LOWER + 2 + g),
                        1e-9);
        }
        for (int j = 33; j < 33 + kNext; ++j) EXPECT_EQ(t.V(i, j), kSentinel) << "place " << j;
    }
}

// The newer codes' fatigue check of the reinforcement (DIN 1045-1) takes its admissible range from
// the characteristic stress range of option 56, divided by gamma_s,fat = 1.15; option 101, the
// age at first loading (28 days here), is no stress range. The beam's 12 cm² at the bottom between
// 60 and 140 kNm in one label: by hand the cracked section's steel stresses differ by
// dM / (A_s z), z = d (1 - xi / 3), about 163 MN/m². A range of 200 admits that (200 / 1.15 = 174)
// and the steel stays; 150 (130) does not, and the check adds steel until the range meets it; no
// range fails the check.
TEST(Member15FatigueRows, NewerCodeChecksAgainstTheCharacteristicRange) {
    const double As = 12e-4, d = 0.45, z = d * (1 - Cracked_Xi(As, 0.30, d) / 3);
    const double hand = (140 - 60) / (As * z) * 1e-3;
    for (const double characteristic : {200.0, 150.0, 0.0}) {
        SCOPED_TRACE(testing::Message() << "range " << characteristic);
        Member_Case t(43);
        t.Pn(22, 1);
        t.ints[1] = 1; // the steel's stress range
        t.Pn(56, characteristic);
        t.Pn(101, 28);
        t.R(48, 12);
        t.Load({0, 0, 0, 0, 60, 0});
        t.Load({0, 0, 0, 0, 140, 0});
        for (auto& r : t.results) r.assign(33, 0.0);
        ASSERT_EQ(t.Design(), 0) << t.aborts;
        const double limit = characteristic / 1.15;
        const bool passes = hand * 1.025 < limit;
        EXPECT_EQ(passes, characteristic == 200.0) << hand;
        for (size_t i = 0; i < 2; ++i) {
            const int32_t st = t.status[i][1];
            EXPECT_EQ(st & (ROW_FATIGUE | ROW_VARIANT_1), ROW_FATIGUE | ROW_VARIANT_1) << std::hex << st;
            EXPECT_EQ((st & 0x1a000080) == 0x1a000080, characteristic == 0) << std::hex << st << t.report;
        }
        if (characteristic == 0) continue;
        char line[200];
        std::snprintf(line, sizeof line, "   Materialgrenzwert:  \xA3\xCC\xCE\\s,fat\xCEr = %.2f MN/m\xCE/2\xCEr\n", limit);
        EXPECT_NE(t.report.find(line), std::string::npos) << t.report;
        const double reached = (t.V(1, MR_AS1) + t.V(1, MR_AS1 + 1)) * 1e-4;
        for (int g = 0; g < 2; ++g) {
            const double range = t.V(1, MR_CHECK_1 + g);
            EXPECT_LE(range, limit + 0.01);
            if (passes) {
                EXPECT_NEAR(range, hand, 0.025 * hand) << t.report;
            }
        }
        if (passes) {
            EXPECT_NEAR(reached, As, 1e-9) << "the range admitted needs no more steel";
        } else {
            // About A_s times the ratio of the ranges (a little more: the lever arm shrinks).
            EXPECT_GT(reached, As * hand / limit * 0.97) << t.report;
            EXPECT_LT(reached, As * hand / limit * 1.10) << t.report;
        }
    }
}

// The old code's fatigue row (18 values) holds the four ranges and nothing beyond place 17.
TEST(Member15FatigueRows, OldCodeRowHoldsTheRangesOnly) {
    Member_Case t(3);
    t.Pn(22, 1);
    t.ints[1] = 1;
    t.R(54, 1);
    t.R(48, 12);
    t.Load({0, 0, 0, 0, 60, 0});
    t.Load({0, 0, 0, 0, 140, 0});
    for (auto& r : t.results) {
        r.assign(18, 0.0);
        r.resize(18 + kNext, kSentinel);
    }
    ASSERT_EQ(t.Design(), 0) << t.aborts;
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(t.status[i][1] & ROW_VARIANT_1) << std::hex << t.status[i][1] << t.report;
        for (int j = 18; j < 18 + kNext; ++j) EXPECT_EQ(t.V(i, j), kSentinel) << "row " << i << " place " << j;
    }
}

// The old code's fatigue check (DIN 1045) takes its admissible steel stress range from its fixed
// place 54 of the record: with 200 MN/m² the beam's 12 cm² at the bottom (B 35, BSt 500 S) between
// 60 and 140 kNm pass, and every row carries the fatigue check's done bit with the variant bit of
// the ranges and the bottom groups' range in places 14 and 15: by hand the difference of the steel
// stresses of the cracked section under the two moments, the concrete on DIN 1045's parabola of
// beta_R = 23 MN/m², Es = 210000 MN/m² (about 169 MN/m²). Without a range the check fails with
// its message and the rows carry the fatigue failure.
TEST(Member15FatigueRows, OldCodeChecksAgainstTheRangeOfItsPlace) {
    for (const double admissible : {200.0, 0.0}) {
        SCOPED_TRACE(testing::Message() << "admissible " << admissible);
        Member_Case t(3);
        t.R(25, 2), t.R(26, 2); // B 35, BSt 500 S
        t.Pn(22, 1);
        t.R(54, admissible);
        t.R(48, 12);
        t.Load({0, 0, 0, 0, 60, 0});
        t.Load({0, 0, 0, 0, 140, 0});
        for (auto& r : t.results) r.assign(18, 0.0);
        t.Design();
        for (size_t i = 0; i < 2; ++i) {
            const int32_t st = t.status[i][1];
            EXPECT_EQ(st & (ROW_FATIGUE | ROW_VARIANT_1), ROW_FATIGUE | ROW_VARIANT_1) << std::hex << st;
            EXPECT_EQ((st & 0x1a000080) == 0x1a000080, admissible == 0) << std::hex << st << t.report;
        }
        if (admissible == 0) continue;
        const double As = (t.V(1, MR_AS1) + t.V(1, MR_AS1 + 1)) * 1e-4, d = 0.45;
        EXPECT_NEAR(As, 12e-4, 1e-9) << "the range admitted needs no more steel";
        const double range = Hand_Cracked_Steel_Stress(0.30, d, As, 140, 23, 210000) -
                             Hand_Cracked_Steel_Stress(0.30, d, As, 60, 23, 210000);
        ASSERT_LT(range, admissible);
        for (size_t i = 0; i < 2; ++i)
            for (int g = 0; g < 2; ++g)
                EXPECT_NEAR(t.V(i, MR_CHECK_1 + g), range, 0.01 * range) << "row " << i << " group " << g << t.report;
    }
}

} // namespace

namespace {

using namespace handcrack;

// The beam of the fixture: 30 x 50 cm, the bottom bars of 16 mm 5 cm from the edge, 6 cm² given.
const Hand_Crack_Section kBeam{30, 50, 5, 16, 6.0, false};

struct Method_Case {
    const char* name;
    int method;
    double w;
    Bond bond;
};

// A DIN 1045-1 crack check of the beam with the method and the concrete law of the verification
// (setting 1 the method, setting 4 the forces of the rows, setting 5 the law), the position's bond
// and load duration, the permitted width w, 16 mm bars and 6 cm² given at the bottom, under the
// design moment M.
Member_Case& Run_Method(Member_Case& t, int method, double w, Bond bond, int law, double given, double M) {
    t.Pn(21, 1);
    t.ints[0] = method;
    t.ints[3] = 1;
    t.ints[4] = law;
    t.Pn(117, 1); // the steel stresses and limit diameters shown
    t.Pn(39, -1); // the crack width given
    t.Pn(40, bond.poor ? 1 : 0);
    t.Pn(138, bond.shortTerm ? 1 : 0);
    t.Pn(59, w);
    t.Pn(60, 16), t.Pn(62, 16);
    t.R(48, given);
    t.Load({0, 0, 0, 0, M, 0});
    t.Design();
    return t;
}

// Per method of the verification, with the linear concrete law: 150 kNm of design, 105 kNm of
// service (the service factor 0.7), stretch the given 6 cm² beyond every criterion. The check
// raises the bottom steel as the hand raising of the given steel does, and at the steel reached
// the steel stress, the limit diameter, the depth of A_c,eff and the method's own values are the
// hand values of the cracked section within 1 %. Short-term loading and poor bond reach the
// methods.
TEST(Member15CrackMethods, EveryMethodAgreesWithTheHandCalculation) {
    const Method_Case cases[] = {
        {"limit diameters", 1, 0.3, {}},
        {"Heft 400", 2, 0.3, {}},
        {"power-law bond", 3, 0.3, {}},
        {"direct", 4, 0.3, {}},
        {"direct, 0.2 mm", 4, 0.2, {}},
        {"limit diameters, short-term", 1, 0.3, {true, false}},
        {"Heft 400, poor bond, short-term", 2, 0.3, {true, true}},
        {"power-law bond, poor bond", 3, 0.3, {false, true}},
        {"direct, short-term", 4, 0.3, {true, false}},
    };
    for (const Method_Case& k : cases) {
        SCOPED_TRACE(k.name);
        Member_Case t(32);
        Run_Method(t, k.method, k.w, k.bond, 2, kBeam.given, 150);
        ASSERT_EQ(t.code, 0) << t.aborts << t.report;
        const int32_t st = t.status[0][1];
        ASSERT_TRUE(st & ROW_CRACK) << std::hex << st;
        ASSERT_FALSE(st & ROW_FAILED) << std::hex << st << t.report;
        const Calc15_Record& d = t.D();
        EXPECT_EQ(d.crack_criterion, k.method);
        EXPECT_EQ(d.materials.analysisLawKind, 2);
        const double M = Service_Force_Factor() * 150;
        ASSERT_NEAR(M, 105, 1e-9);
        const double As = t.V(0, MR_AS1) + t.V(0, MR_AS1 + 1);
        const double required = Hand_Required(kBeam, false, k.method, M, k.w, k.bond);
        const double raised = Hand_Raised(kBeam, false, k.method, M, k.w, k.bond);
        EXPECT_GT(required, kBeam.given);
        EXPECT_GE(As, 0.99 * required);
        EXPECT_NEAR(As, raised, 0.01 * raised) << required;
        // The top face stays in compression: nothing added.
        EXPECT_NEAR(t.V(0, MR_AS1 + 2) + t.V(0, MR_AS1 + 3), 0, 1e-9);
        const Hand h = Hand_Section(kBeam, false, k.method, As, M, k.w, k.bond);
        EXPECT_GE(h.ds, kBeam.phi * (1 - 1e-3));
        const Calc15_Result_Part& o = d.out;
        EXPECT_NEAR(o.crackSteelStress[0], h.sigma, 0.01 * h.sigma);
        EXPECT_NEAR(o.crackLimitDiameter[0], h.ds, 0.01 * h.ds);
        EXPECT_NEAR(t.V(0, MR_CHECK_2), h.ds, 0.01 * h.ds) << "the row's limit diameter";
        // The power-law method works on the whole section: no A_c,eff.
        if (k.method != 3) {
            EXPECT_NEAR(o.crackAceff[0] / kBeam.b, h.hcef, 0.01 * h.hcef);
        }
        const double* v = o.crackFaceValues[0]; // sigma_r, w, eps_sm - eps_cm, s_r,max
        if (k.method == 4) {
            EXPECT_NEAR(v[3], h.srmax, 0.01 * h.srmax);
            EXPECT_NEAR(v[1], h.w, 0.01 * h.w);
            EXPECT_LE(h.w, k.w * (1 + 1e-3));
        } else if (k.method == 2 || k.method == 3) {
            EXPECT_NEAR(v[0], h.sigmaR, 0.01 * h.sigmaR);
            EXPECT_NEAR(v[1], h.w, 0.01 * h.w);
        }
    }
}

// Without a method (setting 1 of 0, or one the check does not have) no crack width under load
// is checked: the 6 cm² that fail every method stay, the row is not failed.
TEST(Member15CrackMethods, WithoutAMethodNoCrackWidthIsChecked) {
    for (int method : {0, 5}) {
        SCOPED_TRACE(method);
        Member_Case t(32);
        Run_Method(t, method, 0.3, {}, 2, kBeam.given, 150);
        ASSERT_EQ(t.code, 0) << t.aborts;
        EXPECT_TRUE(t.status[0][1] & ROW_CRACK);
        EXPECT_FALSE(t.status[0][1] & ROW_FAILED) << t.report;
        EXPECT_EQ(t.D().crack_width_limit, 0);
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(t.V(0, MR_INC + j), 0, 1e-9) << j;
    }
}

// Setting 5 decides the concrete law of the member's crack check: 12 cm² under 105 kNm of
// service, the edge of the concrete at about half its strength. The linear law (alpha_e =
// Es/Ecm) and the parabola-rectangle law of the design (f_c = 0.85 f_ck, gamma_c 1 in service)
// give steel stresses apart; the check's is that of the law asked for. At 0.4 mm nothing is added.
TEST(Member15CrackMethods, SettingFiveDecidesTheConcreteLaw) {
    const double As = 12, M = 105, d = 0.45;
    const double linear = Hand_Section(kBeam, false, 4, As, M, 0.4).sigma;
    const double parabola = Hand_Cracked_Steel_Stress(0.30, d, As * 1e-4, M, 0.85 * 30, 200000);
    ASSERT_GT(std::fabs(parabola - linear), 0.012 * linear);
    for (int law : {0, 2}) {
        SCOPED_TRACE(law);
        Member_Case t(32);
        Run_Method(t, 4, 0.4, {}, law, As, 150);
        ASSERT_EQ(t.code, 0) << t.aborts;
        EXPECT_EQ(t.D().materials.analysisLawKind, law);
        EXPECT_NEAR(t.V(0, MR_AS1) + t.V(0, MR_AS1 + 1), As, 1e-9);
        const double expected = law == 2 ? linear : parabola;
        EXPECT_NEAR(t.D().out.crackSteelStress[0], expected, 0.004 * expected) << t.report;
    }
}

} // namespace

namespace {

// The member stress check's setting 4 is its concrete law: the beam's 12 cm² under 150 kNm (the
// concrete's edge at about two thirds of its strength; a steel limit of 450 needs nothing more)
// hold the steel stress of the law asked for, by hand within 0.5 %: linear (alpha_e = Es/Ecm)
// sigma_s = M / (A_s (d - x / 3)), or the parabola-rectangle law of the design (f_c = 0.85 f_ck,
// gamma_c 1 in service).
TEST(Member15StressLaw, SettingFourDecidesTheConcreteLaw) {
    const double As = 12, M = 150, d = 0.45;
    const double linear = Hand_Section(kBeam, false, 4, As, M, 0.4).sigma;
    const double parabola = Hand_Cracked_Steel_Stress(0.30, d, As * 1e-4, M, 0.85 * 30, 200000);
    ASSERT_GT(std::fabs(parabola - linear), 0.012 * linear);
    for (int law : {0, 2}) {
        SCOPED_TRACE(law);
        Member_Case t(34);
        t.Pn(23, 1);
        t.ints[1] = 1; // steel limit
        t.ints[3] = law;
        t.Pn(58, 450);
        t.R(48, As);
        t.Load({0, 0, 0, 0, M, 0});
        ASSERT_EQ(t.Design(), 0) << t.aborts;
        EXPECT_FALSE(t.status[0][1] & ROW_FAILED) << std::hex << t.status[0][1] << t.report;
        EXPECT_EQ(t.D().materials.analysisLawKind, law);
        EXPECT_NEAR(t.V(0, MR_AS1) + t.V(0, MR_AS1 + 1), As, 1e-9);
        const double expected = law == 2 ? linear : parabola;
        EXPECT_NEAR(t.V(0, MR_CHECK_1), expected, 0.005 * expected) << t.report;
    }
}

} // namespace
