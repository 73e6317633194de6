// Envelope completion of the member design: the marks of values that cannot be determined by the
// status word, the warning of compression reinforcement once per run, the envelope's ratio over
// the concrete area and its shear and torsion values.
#include "stbmemmark.h"

#include "printpoint.h"
#include "stbrows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int N = MEMBER_RESULT_COMPONENTS;

// A member point: 30 x 50 cm rectangle (A_c = 0.15 m²) of structure kind 2.
struct Member_Envelope : Print_Point_Fixture {
    void SetUp() override {
        Print_Point_Fixture::SetUp();
        Member(1, 2);
        Reset_Member_Design_Warning();
    }
    void Member(int shape, int structure) { Set_Member_Point(run.point, shape, structure); }
};


// The member design's envelope completion: the warning 6122 (K > 30) or 6123 (K ≤ 30) of the
// first member design of a run with compression reinforcement, with its check name, the point's
// number and first coordinate.
TEST_F(Member_Envelope, MemberCompressionWarningOncePerRun) {
    std::vector<double> v(33, 7.0);
    struct Case {
        int kind, point, status;
        int message;
        const char* text; // the entry's text
    };
    const Case cases[] = {
        {41, 1, 0x43, 6122, "Biegebemessung 2 2.50"},
        {1, 0, 0x40, 6123, "Biegebemessung 1 1.50"},
        {39, 2, ROW_MARK_MAX_RATIO | 0x40, 6122, "Biegebemessung_(Th.2.Ord.) 3 3.50"},
        {9, 0, ROW_REASON_SERVICE | ROW_REASON_MAX_RATIO | 0x80 | 0x40, 6123, "Biegebemessung_(Th.2.Ord.) 1 1.50"},
        {32, 0, 0x43, 6122, "??? 1 1.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Nwdata d{};
        d.kind_id = c.kind;
        Reset_Member_Design_Warning();
        Mark_Member_Result_Row(&d, c.point, c.status, v.data());
        Mark_Member_Result_Row(&d, c.point, c.status, v.data()); // once per run
        Close_Verification_Error_Files();
        const std::string text = Read_All(run.dir + "/nw.erf");
        EXPECT_NE(text.find(std::string(" ") + c.text + "\n"), std::string::npos) << text;
        EXPECT_EQ(Protocol_Numbers(run.dir), std::vector<int>{c.message});
    }
    // Without the compression bit, and in steps 2, 5 and 6 (no reason, bending, shear alone),
    // no warning.
    Reset_Member_Design_Warning();
    Nwdata d{};
    d.kind_id = 41;
    for (int status : {0x03, 0xC3, ROW_MARK_BENDING | 0x43, ROW_MARK_SHEAR | 0x43})
        Mark_Member_Result_Row(&d, 0, status, v.data());
    EXPECT_EQ(Protocol_Numbers(run.dir), std::vector<int>{});
    EXPECT_STREQ(Member_Check_Name(61), "Biegebemessung");
    EXPECT_STREQ(Member_Check_Name(69), "Biegebemessung_(Th.2.Ord.)");
}

TEST_F(Member_Envelope, MarksOfMemberValuesThatCannotBeDetermined) {
    // Rule table: status word and kind code, the components that become -1 and those that
    // become 0; every other component keeps its 7.
    struct Case {
        const char* what;
        int kind, status;
        std::vector<int> minus, zero;
    };
    const int F = 0x80, B = 0x1, Q = 0x2;
    const Case cases[] = {
        {"not failed", 41, 0x3, {}, {}},
        {"no reason, bending only", 41, F | B, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}},
        {"no reason, bending and shear, K > 30", 41, F | B | Q, {0, 1, 2, 3, 4, 5, 6, 7, 8, 15, 16, 17, 32}, {}},
        {"no reason, bending and shear, K <= 30", 1, F | B | Q, {0, 1, 2, 3, 4, 5, 6, 7, 8, 15, 16, 17, 29}, {}},
        {"stress check, bit 24", 41, F | ROW_REASON_SERVICE | ROW_REASON_MAX_RATIO | 0x20 | 0x600,
         {0, 1, 2, 3, 4, 5, 6, 7, 8}, {14, 15, 16, 17, 18}},
        {"stress check, bit 25 alone: nothing more", 41, F | ROW_REASON_SERVICE | ROW_REASON_BENDING | 0x20 | 0x600,
         {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}},
        {"crack check, bit 26, K > 30", 41, F | ROW_REASON_SERVICE | ROW_REASON_SHEAR | 0x4 | 0x600,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 16, 17, 18, 19, 20, 21}, {}},
        {"crack check, bit 26, K <= 30", 2, F | ROW_REASON_SERVICE | ROW_REASON_SHEAR | 0x4 | 0x600,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 16, 17}, {}},
        {"fatigue, K > 30 with links", 43, F | ROW_REASON_SERVICE | ROW_REASON_BENDING | 0x8 | 0x600 | Q,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 16, 17, 29, 30, 31}, {19, 20, 21, 22, 23, 24, 25, 26, 27, 28}},
        {"fatigue, K <= 30", 3, F | ROW_REASON_SERVICE | ROW_REASON_MAX_RATIO | 0x8 | 0x200,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 16, 17}, {}},
        {"maximum ratio with shear", 41, F | ROW_REASON_MAX_RATIO | ROW_REASON_SHEAR,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 15, 16, 17, 32}, {}},
        {"bending, K = 1 with shear", 1, F | B | Q | ROW_REASON_BENDING,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}, {}},
        {"bending, K = 41", 41, F | B | ROW_REASON_BENDING,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 21, 22, 23, 24, 25, 26, 27, 28}, {}},
        {"bending, K = 39 with shear", 39, F | B | Q | ROW_REASON_BENDING,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 29, 30, 31, 32}, {}},
        {"shear alone, K <= 30", 1, F | ROW_REASON_SHEAR, {4, 15, 16, 17, 18, 19, 29, 30}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> v(33, 7.0);
        Nwdata d{};
        d.kind_id = c.kind;
        EXPECT_EQ(Mark_Member_Result_Row(&d, 0, c.status, v.data()), 0);
        for (int k = 0; k < 33; ++k) {
            const bool minus = std::find(c.minus.begin(), c.minus.end(), k) != c.minus.end();
            const bool zero = std::find(c.zero.begin(), c.zero.end(), k) != c.zero.end();
            EXPECT_EQ(v[size_t(k)], minus ? -1.0 : zero ? 0.0 : 7.0) << k;
        }
    }
    EXPECT_EQ(Mark_Member_Result_Row(nullptr, 0, 0x80, nullptr), 0);
    Close_Verification_Error_Files();
}

TEST_F(Member_Envelope, EnvelopeRatioOfTheExtremesOverTheConcreteArea) {
    // 6 + 3 + 4.5 + 1.5 = 15 cm² on 0.15 m²: 15 × 0.01 / 0.15 = 1 %; with A_sT 3 cm²: 1.2 %.
    struct Case {
        const char* what;
        int status;
        double max_ratio, min_ratio;
    };
    const Case cases[] = {
        {"bending alone", 0x1, 1.0, 0.5},
        {"bending and shear add A_sT", 0x3, 1.2, 0.6},
        {"failed: untouched", ROW_MARK_BENDING | 0x3, 9.0, 9.0},
    };
    for (const Case& c : cases) {
        Member_Side e;
        const double diag[4] = {6.0, 3.0, 4.5, 1.5};
        for (int k = 0; k < 4; ++k) e.Max(k, k) = diag[k], e.Min(k, k) = diag[k] / 2;
        e.Max(15, 15) = 3.0;
        e.Min(15, 15) = 1.5;
        e.Max(4, 4) = e.Min(4, 4) = 9.0;
        Nwdata d{};
        d.kind_id = 41;
        EXPECT_EQ(Member_Envelope_Ratio(&d, 0, c.status, N, e.max.data(), e.min.data()), 0);
        EXPECT_NEAR(e.Max(4, 4), c.max_ratio, 1e-12) << c.what;
        EXPECT_NEAR(e.Min(4, 4), c.min_ratio, 1e-12) << c.what;
    }
    // A column (member kind 6) of 40 x 40 cm: 15 cm² over its own area 0.16 m² = 0.9375 %.
    Member(1, 6);
    run.point.reals[0] = run.point.reals[1] = 40;
    {
        Member_Side e;
        const double diag[4] = {6.0, 3.0, 4.5, 1.5};
        for (int k = 0; k < 4; ++k) e.Max(k, k) = diag[k], e.Min(k, k) = diag[k];
        e.Max(4, 4) = e.Min(4, 4) = 9.0;
        Nwdata d{};
        d.kind_id = 41;
        Member_Envelope_Ratio(&d, 0, 0x1, N, e.max.data(), e.min.data());
        EXPECT_NEAR(e.Max(4, 4), 15.0 * 0.01 / 0.16, 1e-12);
        EXPECT_NEAR(e.Min(4, 4), 15.0 * 0.01 / 0.16, 1e-12);
    }
    // A point without a section area: nothing.
    Member(5, 6);
    Member_Side e;
    e.Max(0, 0) = 6.0;
    e.Max(4, 4) = 9.0;
    Member_Envelope_Ratio(nullptr, 0, 0x1, N, e.max.data(), e.min.data());
    EXPECT_EQ(e.Max(4, 4), 9.0);
}

TEST_F(Member_Envelope, EnvelopeOverTheShearLimitLosesItsShearAndTorsionValues) {
    // Interaction 1.2 in vector 7 with the shear-limit bit: 14, 19, 20, 29 and 31 of every vector
    // of both sides become -1, the minimum side takes the maximum side's interactions.
    Member_Side e;
    for (int j = 0; j < N; ++j)
        for (int k = 0; k < N; ++k) e.Max(j, k) = 5.0, e.Min(j, k) = 3.0;
    for (int j = 0; j < N; ++j) e.Max(j, 32) = 0.5;
    e.Max(7, 32) = 1.2;
    Nwdata d{};
    d.kind_id = 41;
    Member_Envelope_Ratio(&d, 0, ROW_MARK_SHEAR | 0x3, N, e.max.data(), e.min.data());
    for (int j = 0; j < N; ++j) {
        for (int k = 0; k < N; ++k) {
            const bool cleared = k == 14 || k == 19 || k == 20 || k == 29 || k == 31;
            EXPECT_EQ(e.Max(j, k), cleared ? -1.0 : k == 32 ? (j == 7 ? 1.2 : 0.5) : 5.0) << j << " " << k;
            EXPECT_EQ(e.Min(j, k), cleared ? -1.0 : k == 32 ? (j == 7 ? 1.2 : 0.5) : 3.0) << j << " " << k;
        }
    }
    // At 1.0 nothing happens; nor for DIN 1045 or without shear.
    for (auto [kind, status, top] : {std::tuple{41, ROW_MARK_SHEAR | 0x3, 1.0}, std::tuple{1, ROW_MARK_SHEAR | 0x3, 1.2},
                                     std::tuple{41, ROW_MARK_SHEAR | 0x1, 1.2}}) {
        Member_Side f;
        for (int j = 0; j < N; ++j) f.Max(j, 29) = f.Max(j, 14) = 5.0;
        f.Max(7, 32) = top;
        d.kind_id = kind;
        Member_Envelope_Ratio(&d, 0, status, N, f.max.data(), f.min.data());
        for (int j = 0; j < N; ++j) EXPECT_EQ(f.Max(j, 29), 5.0) << kind << " " << j;
    }
}

TEST_F(Member_Envelope, EnvelopeExtremeLinksTakeTheLargestForceWithTheSameLinks) {
    // Vector 16 (extreme a_sbQ 2.0, V 150): vector 5 has links 2.0005 and V 180, vector 9 links
    // 2.5 and V 500: vector 16 takes V_Rdct, V_Rdmax and V of vector 5. Vector 17 (a_sbT 1.0,
    // T 10): vector 3 has 1.0 and T 12: it takes T_Rd and T of vector 3.
    Member_Side e;
    auto set = [&](int j, double q, double v, double vrdct, double vrdmax, double t, double asbt, double trd) {
        e.Max(j, 16) = q, e.Max(j, 29) = v, e.Max(j, 19) = vrdct, e.Max(j, 20) = vrdmax;
        e.Max(j, 31) = t, e.Max(j, 17) = asbt, e.Max(j, 14) = trd;
    };
    set(16, 2.0, 150.0, 40.0, 300.0, 0.0, 0.0, 0.0);
    set(5, 2.0005, 180.0, 45.0, 310.0, 0.0, 7.0, 0.0);
    set(9, 2.5, 500.0, 50.0, 320.0, 0.0, 7.0, 0.0);
    set(17, 7.0, 0.0, 0.0, 0.0, 10.0, 1.0, 20.0);
    set(3, 7.0, 0.0, 0.0, 0.0, 12.0, 1.0, 25.0);
    Nwdata d{};
    d.kind_id = 41;
    Member_Envelope_Ratio(&d, 0, 0x3, N, e.max.data(), e.min.data());
    EXPECT_EQ(e.Max(16, 29), 180.0);
    EXPECT_EQ(e.Max(16, 19), 45.0);
    EXPECT_EQ(e.Max(16, 20), 310.0);
    EXPECT_EQ(e.Max(16, 16), 2.0);
    EXPECT_EQ(e.Max(17, 31), 12.0);
    EXPECT_EQ(e.Max(17, 14), 25.0);
    EXPECT_EQ(e.Max(17, 17), 1.0);
    EXPECT_EQ(e.Max(9, 29), 500.0);
}

} // namespace
