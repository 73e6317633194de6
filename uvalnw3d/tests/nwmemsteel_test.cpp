// Steel section kinds of member points: the member check on the combinations of points whose
// nwp2.xtr records carry a steel or a general section, by hand; the merge by the larger
// utilisation; the detail lines. No program writes steel member records (the mesh generator's
// beam records are reinforced-concrete records), so the records are built field by field in
// the member record's layout.
#include "nwmemsteel.h"

#include "member_record.h"
#include "design_run.h"

#include "vemoextr/thinwall/tests/dwqb_fixture.h"
#include "vemoextr/tests/textstream.h"

#include "vemoextr/results/extrinfo.h"
#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/nchwdata.h"
#include "vemoextr/results/nchwnode.h"
#include "nwmember.h"
#include "vemoextr/results/nwoutput.h"
#include "vemoextr/results/nwtagged.h"
#include "vemoextr/members/profmodel.h"
#include "vemoextr/members/stmpoint.h"
#include "vemoextr/results/vemoextr.h"
#include "vemoextr/results/vemonwfc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

// The record of a member point built through the point's own layout.
designtest::Member_Record Record_Of(const Member_Point& p) {
    designtest::Member_Record r;
    Encode_Member_Point(&p, r.words, r.reals, r.name);
    return r;
}

// A welded I h 20, b 20, s 0.9, t 1.5 cm of grade 0 (240 MN/m² to DIN 18800), checked for its
// normal, shear and comparison stresses.
Member_Point Steel_I() {
    Member_Point p{};
    p.kind = 2;
    p.sectionType = 1;
    p.dims[0] = 20, p.dims[1] = 20, p.dims[2] = 0.9f, p.dims[3] = 1.5f;
    p.options[2] = 7;
    Set_Member_Point_Profile(&p, "", 0);
    return p;
}

// A general section A = 0.01 m², W_o = W_u = 5e-4 m³ (member kind 5), its normal stresses checked.
Member_Point General() {
    Member_Point p{};
    p.kind = 5;
    p.sectionType = -1;
    p.dims[0] = 0.01f, p.dims[1] = 2e-4f, p.dims[2] = 5e-4f, p.dims[3] = 5e-4f;
    p.options[2] = 1;
    Set_Member_Point_Profile(&p, "", 0);
    return p;
}

// The collective rows of a point: twelve result values each (forces at 6 to 11) and its
// design values.
struct Rows {
    std::vector<std::vector<double>> main, extra;
    std::vector<std::vector<int>> flags;
    std::vector<Node_Item> items;
    Node_Record record{};
    void add(std::vector<double> forces) {
        std::vector<double> row(12, 0.0);
        std::copy(forces.begin(), forces.end(), row.begin() + 6);
        main.push_back(row);
        extra.emplace_back(MSTEEL_VALUES, -7.0);
        flags.push_back({1, 0});
    }
    Node_Record* get() {
        items.assign(main.size(), Node_Item{});
        for (size_t k = 0; k < main.size(); ++k) {
            Node_Item& it = items[k];
            it.component = -1, it.side = -1;
            it.flags = flags[k].data(), it.main = main[k].data(), it.extra = extra[k].data();
        }
        record.item_count = int(items.size());
        record.items = items.data();
        return &record;
    }
};

// A verification of the given kind and a point of one collective row with the given forces.
Nwdata Verification(int kind) {
    Nwdata d{};
    d.kind_id = kind;
    return d;
}

Rows One_Row(std::vector<double> forces) {
    Rows r;
    r.add(std::move(forces));
    return r;
}

struct MemberSteel : designtest::Work_Folder {
    void put(const std::vector<Member_Point>& points) {
        std::string bytes;
        for (const Member_Point& p : points) bytes += Record_Of(p).bytes();
        fetest::spit(dir + "/Tnwp2.xtr", bytes);
        ASSERT_EQ(Open_Member_Record_File(), 1);
        Hook_Table().Read_Point_Parameters = Read_Member_Record;
    }
    void SetUp() override {
        Work_Folder::SetUp();
        Set_Engine_Window(0, 3);
        Invalidate_Profile_Model();
    }
    void TearDown() override {
        Close_Member_Record_File();
        Hook_Table().Read_Point_Parameters = nullptr;
        Set_Engine_Window(0, 0);
        Work_Folder::TearDown();
    }
};

} // namespace

// The welded I of point 0 under N = -200 kN, Q_par = 100 kN, M_perp = 50 kNm (plane, DIN 18800,
// gamma 1.1): sigma = N/A -/+ M z/I at the outer faces z = 10 cm with A = 2 b t + s h_w and
// I = 2 b t (h_w/2)² + s h_w³/12 (+ the flanges' own b t³/12) of the line model, h_w = h - t;
// U = max(U_sigma, U_tau, U_v) with U_sigma = |sigma_min|/(240/1.1). The general section of
// point 1 under N = -100 kN, M = 50 kNm: sigma_o = (N/A - M/W_o) 0.001 = -110 MN/m²,
// sigma_u = -10 + 100 = 90, U = 110/(240/1.1) = 0.504.
TEST_F(MemberSteel, CombinationsOfASteelAndAGeneralSectionByHand) {
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    put({Steel_I(), General()});
    Nwdata d = Verification(11);
    Rows steel;
    steel.add({-200, 0, 100, 0, 50, 0});
    steel.add({0, 0, 0, 0, 10, 0});
    ASSERT_EQ(Member_Steel_Section_Compute(&d, 0, steel.get(), 0), 2);
    const double hw = 18.5, A = 2 * 20 * 1.5 + 0.9 * hw;
    const double I = 2 * 20 * 1.5 * (hw / 2) * (hw / 2) + 0.9 * hw * hw * hw / 12 + 2 * 20 * 1.5 * 1.5 * 1.5 / 12;
    const double fyd = 240 / 1.1;
    const double smin = (-200 / A - 5000 * 10 / I) * 10, smax = (-200 / A + 5000 * 10 / I) * 10;
    const std::vector<double>& v = steel.extra[0];
    EXPECT_NEAR(v[MSTEEL_SMIN], smin, 0.01 * std::fabs(smin));
    EXPECT_NEAR(v[MSTEEL_SMAX], smax, 0.01 * std::fabs(smax));
    EXPECT_NEAR(v[MSTEEL_US], std::fabs(v[MSTEEL_SMIN]) / fyd, 1e-9);
    EXPECT_GT(v[MSTEEL_TAU], 0.0);
    EXPECT_NEAR(v[MSTEEL_U], std::max({v[MSTEEL_US], v[MSTEEL_TAU] * std::sqrt(3.0) / fyd, v[MSTEEL_SV] / fyd}), 1e-9);
    EXPECT_EQ(int32_t(v[MSTEEL_RESULT]) & 0x700, 0x700);
    EXPECT_EQ(steel.flags[0][1], int32_t(v[MSTEEL_RESULT]));
    // Bending alone: +-M z/I, a tenth of the moment above without the normal force.
    EXPECT_NEAR(steel.extra[1][MSTEEL_SMAX], 1000 * 10 / I * 10, 0.01 * 1000 * 10 / I * 10);
    EXPECT_NEAR(steel.extra[1][MSTEEL_SMIN], -steel.extra[1][MSTEEL_SMAX], 1e-9);
    // The general-section family leaves the steel point alone, and the other way round.
    Rows none = One_Row({-200, 0, 100, 0, 50, 0});
    EXPECT_EQ(Member_General_Section_Compute(&d, 0, none.get(), 0), 0);
    EXPECT_EQ(none.extra[0][0], -7.0);
    EXPECT_EQ(Member_Steel_Section_Compute(&d, 1, none.get(), 0), 0);
    Rows general = One_Row({-100, 0, 0, 0, 50, 0});
    ASSERT_EQ(Member_General_Section_Compute(&d, 1, general.get(), 0), 1);
    EXPECT_NEAR(general.extra[0][MSTEEL_SMIN], -110, 1e-3);
    EXPECT_NEAR(general.extra[0][MSTEEL_SMAX], 90, 1e-3);
    EXPECT_NEAR(general.extra[0][MSTEEL_U], 110 / fyd, 1e-6);
    EXPECT_NEAR(general.extra[0][MSTEEL_US], 110 / fyd, 1e-6);
    EXPECT_NEAR(110 / fyd, 0.504, 5e-4);
    EXPECT_EQ(int32_t(general.extra[0][MSTEEL_RESULT]), 0x2900);
}

// The partial factors: DIN 18800 and EN 1999 1.1; EN 1993 without an annex snapshot 1.0 and 1.1,
// the fire verification the accidental pair 1.0 and 1.0. The general section under EN 1993
// (f_y 235, gamma_M0 1.0): U = 110/235.
TEST_F(MemberSteel, PartialFactorsOfTheSteelVerifications) {
    struct Case {
        int kind;
        double g0, g1;
    } cases[] = {{11, 1.1, 1.1}, {12, 1.1, 1.1}, {211, 1.0, 1.1}, {214, 1.0, 1.0}, {261, 1.1, 1.1}};
    for (const Case& c : cases) {
        const Nwdata d = Verification(c.kind);
        double g0 = 0, g1 = 0;
        Member_Steel_Factors(&d, &g0, &g1);
        EXPECT_EQ(g0, c.g0) << c.kind;
        EXPECT_EQ(g1, c.g1) << c.kind;
    }
    Member_Point p = General();
    p.options[2] = 1 << 16; // the EN half
    put({p});
    Nwdata d = Verification(211);
    Rows general = One_Row({-100, 0, 0, 0, 50, 0});
    ASSERT_EQ(Member_General_Section_Compute(&d, 0, general.get(), 0), 1);
    EXPECT_NEAR(general.extra[0][MSTEEL_U], 110.0 / 235.0, 1e-6);
}

// A round steel bar D = 3 cm (section type 12) as the mesh generator writes the check point of a
// steel beam of circular section: elastic checks in both halves of the option word, flexural
// buckling in and out of the plane over L = 2 m with beta = 1, EN 1993-1-1 (kind 211, grade 0:
// f_y = 235, E = 210000; without an annex snapshot gamma_M0 = 1.0, gamma_M1 = 1.1), plane,
// N = -10 kN. By hand (6.3.1): A = pi D²/4 = 7.0686 cm², I = pi D⁴/64 = 3.9761 cm⁴, i = D/4 =
// 0.75 cm, lambda_1 = pi sqrt(E/f_y) = 93.913, lambda = 200/(0.75 lambda_1) = 2.8395, curve c
// (alpha 0.49), Phi = 0.5 (1 + 0.49 (lambda - 0.2) + lambda²) = 5.1781, chi = 1/(Phi +
// sqrt(Phi² - lambda²)) = 0.10517, N_b,Rd = chi A f_y/gamma_M1 = 15.88 kN, U_b = 10/15.88 =
// 0.630; sigma = N/A = 14.15 MN/m² gives U_sigma = 0.060 only: the point's U is U_b. A tensile
// force needs no buckling check: U is then that of the stresses.
TEST_F(MemberSteel, TheBucklingOfASteelBarGovernsItsUtilisation) {
    Member_Point p{};
    p.kind = 2;
    p.sectionType = 12;
    p.dims[0] = 3, p.dims[1] = 0;
    p.options[2] = 7 | (7 << 16);
    p.options[3] = 0x300 << 16;
    p.beta[0] = p.beta[1] = 1, p.L[0] = p.L[1] = 2;
    p.kyFire = p.kEFire = 1, p.Tfire = 20;
    Set_Member_Point_Profile(&p, "", 0);
    put({p});
    Nwdata d = Verification(211);
    Rows rows;
    rows.add({-10, 0, 0, 0, 0, 0});
    rows.add({10, 0, 0, 0, 0, 0});
    ASSERT_EQ(Member_Steel_Section_Compute(&d, 0, rows.get(), 0), 2);
    const double pi = std::acos(-1.0), D = 3, A = pi * D * D / 4, i = D / 4, fy = 235, E = 210000;
    const double l1 = pi * std::sqrt(E / fy), lambda = 200 / (i * l1);
    const double phi = 0.5 * (1 + 0.49 * (lambda - 0.2) + lambda * lambda);
    const double chi = 1 / (phi + std::sqrt(phi * phi - lambda * lambda));
    const double Nb = chi * A * fy * 0.1 / 1.1, Ub = 10 / Nb;
    EXPECT_NEAR(Ub, 0.630, 0.001);
    const std::vector<double>& v = rows.extra[0];
    EXPECT_NEAR(v[MSTEEL_SMIN], -10 / A * 10, 0.01 * 10 / A * 10);
    EXPECT_NEAR(v[MSTEEL_U], Ub, 0.01 * Ub);
    EXPECT_EQ(int32_t(v[MSTEEL_RESULT]) & 0x30000, 0x30000); // both directions checked
    // Tension: no buckling; U = sigma/f_y,d.
    EXPECT_NEAR(rows.extra[1][MSTEEL_U], 10 / A * 10 / fy, 0.01 * 10 / A * 10 / fy);
}

// A steel point whose profile is not in the library: the section cannot be built, its U is -1.
TEST_F(MemberSteel, ASectionThatCannotBeBuiltIsNotDetermined) {
    Member_Point p{};
    p.kind = 2, p.sectionType = 1, p.profileParams = 1;
    p.options[2] = 7;
    Set_Member_Point_Profile(&p, "XYZ999", 0);
    put({p});
    Nwdata d = Verification(11);
    Rows rows = One_Row({-100, 0, 0, 0, 50, 0});
    ASSERT_EQ(Member_Steel_Section_Compute(&d, 0, rows.get(), 0), 1);
    EXPECT_EQ(rows.extra[0][MSTEEL_U], -1.0);
    EXPECT_EQ(rows.flags[0][1], 0x1f008000);
}

// A point without a record, or with a reinforced-concrete record, is not checked.
TEST_F(MemberSteel, PointsWithoutASteelRecordAreLeftAlone) {
    Member_Point rc{};
    rc.kind = 3;
    put({rc});
    Nwdata d = Verification(11);
    Rows rows = One_Row({-100, 0, 0, 0, 50, 0});
    EXPECT_EQ(Member_Steel_Section_Compute(&d, 0, rows.get(), 0), 0);
    EXPECT_EQ(Member_General_Section_Compute(&d, 0, rows.get(), 0), 0);
    EXPECT_EQ(Member_Steel_Section_Compute(&d, 5, rows.get(), 0), 0); // beyond the file
    EXPECT_EQ(Member_Steel_Section_Compute(nullptr, 0, rows.get(), 0), 0);
    EXPECT_EQ(rows.extra[0][0], -7.0);
}

// The merge: the first collective is taken whole, a further one only with a larger U.
TEST(MemberSteelMerge, TheLargerUtilisationWins) {
    double E[MSTEEL_VALUES] = {};
    double a[MSTEEL_VALUES] = {100, -50, 20, 110, 0.5, 0, 0, 0x700, 0.55};
    double b[MSTEEL_VALUES] = {150, -90, 10, 160, 0.7, 0, 0, 0x700, 0.75};
    EXPECT_EQ(Member_Steel_Extremes(0, nullptr, 0, b, E, nullptr, nullptr), 1);
    EXPECT_TRUE(std::equal(b, b + MSTEEL_VALUES, E));
    EXPECT_EQ(Member_Steel_Extremes(1, nullptr, 0, a, E, nullptr, nullptr), 1);
    EXPECT_TRUE(std::equal(b, b + MSTEEL_VALUES, E)); // 0.55 < 0.75: kept
    a[MSTEEL_U] = 0.8;
    Member_Steel_Extremes(1, nullptr, 0, a, E, nullptr, nullptr);
    EXPECT_TRUE(std::equal(a, a + MSTEEL_VALUES, E));
    // A combination whose section could not be built (U = -1) wins and is not outranked.
    double f[MSTEEL_VALUES] = {0, 0, 0, 0, 0, 0, 0, double(0x1f008000), -1};
    Member_Steel_Extremes(1, nullptr, 0, f, E, nullptr, nullptr);
    EXPECT_EQ(E[MSTEEL_U], -1.0);
    Member_Steel_Extremes(1, nullptr, 0, b, E, nullptr, nullptr);
    EXPECT_EQ(E[MSTEEL_U], -1.0);
    EXPECT_EQ(Member_Steel_Extremes(1, nullptr, 0, nullptr, E, nullptr, nullptr), 0);
}

// The detail lines of a combination, in code page 850 with the output-list markup: the shear and
// comparison stresses only with their result bits, the utilisations with the ratio and b/t bits.
TEST(MemberSteelText, StressesAndUtilisationsOfACombination) {
    struct Case {
        int32_t result;
        const char* text;
    } cases[] = {
        {0x100, "   Spannungen:  \xCC\xCE\\max\xCEr = 90.00 MN/m\xCE/2\xCEr,  \xCC\xCE\\min\xCEr = -110.00 MN/m\xCE/2\xCEr\n"},
        {0x700 | 0x800 | 0x1000,
         "   Spannungen:  \xCC\xCE\\max\xCEr = 90.00 MN/m\xCE/2\xCEr,  \xCC\xCE\\min\xCEr = -110.00 MN/m\xCE/2\xCEr,  "
         "\xD6 = 20.50 MN/m\xCE/2\xCEr,  \xCC\xCE\\v\xCEr = 115.60 MN/m\xCE/2\xCEr\n"
         "   Ausnutzungen:  U\xCE\\\xCC\xCEr = 0.504,  grenz(b/t)\xCE\\o-o\xCEr = 0.310,  grenz(b/t)\xCE\\--o\xCEr = 0.620\n"},
        {0x1000,
         "   Spannungen:  \xCC\xCE\\max\xCEr = 90.00 MN/m\xCE/2\xCEr,  \xCC\xCE\\min\xCEr = -110.00 MN/m\xCE/2\xCEr\n"
         "   Ausnutzungen:  grenz(b/t)\xCE\\o-o\xCEr = 0.310,  grenz(b/t)\xCE\\--o\xCEr = 0.620\n"},
    };
    for (const Case& c : cases) {
        const double v[MSTEEL_VALUES] = {90, -110, 20.5, 115.6, 0.504, 0.31, 0.62, double(c.result), 0.62};
        const std::string text = textstream::printed([&](FILE* f) { Print_Member_Steel_Values(f, "   ", v); });
        EXPECT_EQ(text, c.text) << std::hex << c.result;
    }
}

namespace {

// A tension or compression member (member kind 1) of A = 20 cm² = 0.002 m² and grade 0.
Member_Point Bar(float A) {
    Member_Point p{};
    p.kind = 1;
    p.sectionType = -1;
    p.dims[0] = A;
    Set_Member_Point_Profile(&p, "", 0);
    return p;
}

} // namespace

// sigma = N/A: N = 300 kN on 0.002 m² gives sigma_Z = 300/0.002 kN/m² = 150 MN/m², U = 150/(240/1.1)
// = 0.6875 under DIN 18800 (the moment of the row is no part of the check); N = -100 kN with
// Q_par = 20 kN gives sigma_D = 50 and tau = 20/0.002 = 10 MN/m², U = 50/218.18 = 0.2292; under
// EN 1993 (f_y 235, gamma_M0 1.0) the first gives 150/235. A shell member forms tau from both
// shear forces: Q = hypot(30, 40) = 50 kN, tau = 25, U = sqrt(3) 25/218.18 = 0.1985 above
// sigma_D = 20.
TEST_F(MemberSteel, TensionAndCompressionMembersByHand) {
    put({Bar(0.002f)});
    const double fyd = 240 / 1.1;
    Nwdata d = Verification(11);
    Rows rows;
    rows.add({300, 0, 0, 0, 100, 0});
    rows.add({-100, 0, 20, 0, 0, 0});
    ASSERT_EQ(Member_Tension_Compute(&d, 0, rows.get(), 0), 2);
    const std::vector<double>& a = rows.extra[0];
    EXPECT_NEAR(a[MTENS_SZ], 150.0, 1e-3);
    EXPECT_EQ(a[MTENS_SD], 0.0);
    EXPECT_EQ(a[MTENS_TAU], 0.0);
    EXPECT_NEAR(a[MSTEEL_U], 150.0 / fyd, 1e-6);
    EXPECT_NEAR(a[MSTEEL_U], 0.6875, 1e-4);
    EXPECT_EQ(int32_t(a[MSTEEL_RESULT]), MTENS_CHECKED);
    const std::vector<double>& b = rows.extra[1];
    EXPECT_EQ(b[MTENS_SZ], 0.0);
    EXPECT_NEAR(b[MTENS_SD], 50.0, 1e-3);
    EXPECT_NEAR(b[MTENS_TAU], 10.0, 1e-3);
    EXPECT_NEAR(b[MSTEEL_U], 50.0 / fyd, 1e-6);
    EXPECT_EQ(int32_t(b[MSTEEL_RESULT]), MTENS_CHECKED | MTENS_HAS_TAU);
    EXPECT_EQ(rows.flags[1][1], MTENS_CHECKED | MTENS_HAS_TAU);

    Nwdata en = Verification(211);
    Rows one = One_Row({300, 0, 0, 0, 0, 0});
    ASSERT_EQ(Member_Tension_Compute(&en, 0, one.get(), 0), 1);
    EXPECT_NEAR(one.extra[0][MSTEEL_U], 150.0 / 235.0, 1e-6);

    Rows shell = One_Row({-40, 30, 40, 0, 0, 0});
    ASSERT_EQ(Member_Tension_Compute(&d, 0, shell.get(), 1), 1);
    EXPECT_NEAR(shell.extra[0][MTENS_TAU], 25.0, 1e-3);
    EXPECT_NEAR(shell.extra[0][MSTEEL_U], std::sqrt(3.0) * 25.0 / fyd, 1e-6);
    EXPECT_NEAR(shell.extra[0][MSTEEL_U], 0.1985, 1e-4);

    // The other families leave the bar alone, and the bar's family the steel sections.
    Rows none = One_Row({300, 0, 0, 0, 0, 0});
    EXPECT_EQ(Member_Steel_Section_Compute(&d, 0, none.get(), 0), 0);
    EXPECT_EQ(Member_General_Section_Compute(&d, 0, none.get(), 0), 0);
    EXPECT_EQ(none.extra[0][0], -7.0);
}

// A bar without an area is not checked: U = -1 (not determined, never a passing 0); the same
// without the record or for another member kind, nothing is computed.
TEST_F(MemberSteel, ABarWithoutAreaIsNotDetermined) {
    put({Bar(0.0f), General()});
    Nwdata d = Verification(11);
    Rows rows = One_Row({300, 0, 0, 0, 0, 0});
    ASSERT_EQ(Member_Tension_Compute(&d, 0, rows.get(), 0), 1);
    EXPECT_EQ(rows.extra[0][MSTEEL_U], -1.0);
    EXPECT_EQ(rows.flags[0][1], MTENS_NOT_CHECKED);
    Rows other = One_Row({300, 0, 0, 0, 0, 0});
    EXPECT_EQ(Member_Tension_Compute(&d, 1, other.get(), 0), 0);
    EXPECT_EQ(Member_Tension_Compute(&d, 7, other.get(), 0), 0);
    EXPECT_EQ(Member_Tension_Compute(nullptr, 0, other.get(), 0), 0);
    EXPECT_EQ(other.extra[0][0], -7.0);
    const struct {
        int32_t kind;
        int family;
    } families[] = {{1, 3}, {2, 1}, {3, 0}, {5, 2}, {6, 2}, {8, 0}, {0, 0}};
    for (const auto& f : families) EXPECT_EQ(Member_Steel_Family(f.kind), f.family) << f.kind;
}

TEST(MemberSteelText, StressesOfATensionOrCompressionCombination) {
    const std::string mn = " MN/m\xCE/2\xCEr";
    const double plain[MSTEEL_VALUES] = {150, 0, 0, 0, 0, 0, 0, double(MTENS_CHECKED), 0.6875};
    EXPECT_EQ(textstream::printed([&](FILE* f) { Print_Member_Tension_Values(f, "   ", plain); }),
              "   Spannungen:  \xCC\xCE\\Z\xCEr = 150.00" + mn + ",  \xCC\xCE\\" "D\xCEr = 0.00" + mn + "\n");
    const double shear[MSTEEL_VALUES] = {0, 50, 10, 0, 0, 0, 0, double(MTENS_CHECKED | MTENS_HAS_TAU), 0.2292};
    EXPECT_EQ(textstream::printed([&](FILE* f) { Print_Member_Tension_Values(f, "", shear); }),
              "Spannungen:  \xCC\xCE\\Z\xCEr = 0.00" + mn + ",  \xCC\xCE\\" "D\xCEr = 50.00" + mn + ",  \xD6 = 10.00" +
                  mn + "\n");
}

namespace {

// The lines of a family's summary, trailing blanks dropped.
std::vector<std::string> Summary_Lines(int family, const double* maximum, int stride, Extr_Source_Table* sources) {
    const std::string text = textstream::printed(
        [&](FILE* f) { EXPECT_EQ(Print_Member_Steel_Summary(f, 0, family, maximum, stride, sources), 1); });
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out.push_back(line);
        at = end + 1;
    }
    return out;
}

} // namespace

// The summary columns of the three families from the governing combination's values on the
// maximum side (value k at k × stride): the shear, comparison, ratio and b/t columns by the
// result word's bits, U always, then the utilisation line.
TEST(MemberSteelText, SummaryColumnsOfTheFamilies) {
    const int stride = 3;
    Extr_Source_Table* sources = New_Source_Table(1, MEMBER_EXTREME_SLOTS, 0);
    ASSERT_NE(sources, nullptr);
    const auto at = [&](std::initializer_list<double> v) {
        std::vector<double> m(size_t(MSTEEL_VALUES * stride), 0.0);
        size_t k = 0;
        for (double x : v) m[k++ * size_t(stride)] = x;
        return m;
    };
    const std::string mn = " MN/m\xCE/2\xCEr";
    const std::string met = "Max. Ausnutzung:  U = ";
    const std::string ok = "  \xF3  1   \x88   \xCE" "bNachweis erf\x81llt\xCEr";
    // Steel section with every bit.
    const std::vector<double> steel = at({90, -110, 20.5, 115.6, 0.504, 0.31, 0.62, double(0x700 | 0x800 | 0x1000), 0.62});
    EXPECT_EQ(Summary_Lines(1, steel.data(), stride, sources),
              (std::vector<std::string>{"   \xE5\xCE\\max\xCEr = 90.00" + mn, "   \xE5\xCE\\min\xCEr = -110.00" + mn,
                                        "   \xE7 = 20.50" + mn, "   \xE5\xCE\\v\xCEr = 115.60" + mn,
                                        "   U\xCE\\\xE5\xCEr = 0.504", "   grenz(c/t)\xCE\\o-o\xCEr = 0.310",
                                        "   grenz(c/t)\xCE\\--o\xCEr = 0.620", "   U = 0.620", "   " + met + "0.620" + ok}));
    // General section: its normal stresses and U.
    const std::vector<double> general = at({90, -110, 0, 0, 0.504, 0, 0, double(0x2900), 0.504});
    EXPECT_EQ(Summary_Lines(2, general.data(), stride, sources),
              (std::vector<std::string>{"   \xE5\xCE\\max\xCEr = 90.00" + mn, "   \xE5\xCE\\min\xCEr = -110.00" + mn,
                                        "   U = 0.504", "   " + met + "0.504" + ok}));
    // Tension and compression with its shear stress.
    const std::vector<double> bar = at({0, 50, 10, 0, 0, 0, 0, double(MTENS_CHECKED | MTENS_HAS_TAU), 0.229});
    EXPECT_EQ(Summary_Lines(3, bar.data(), stride, sources),
              (std::vector<std::string>{"   \xE5\xCE\\Z\xCEr = 0.00" + mn, "   \xE5\xCE\\" "D\xCEr = 50.00" + mn,
                                        "   \xE7 = 10.00" + mn, "   U = 0.229", "   " + met + "0.229" + ok}));
    // A governing combination that could not be checked shows no stresses, only its U.
    const std::vector<double> failed = at({0, 0, 0, 0, 0, 0, 0, double(MTENS_NOT_CHECKED), -1});
    const std::vector<std::string> lines = Summary_Lines(3, failed.data(), stride, sources);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("   " + met + "-1.000", 0), 0u) << lines[0];
    std::string none;
    none = textstream::printed([&](FILE* f) { EXPECT_EQ(Print_Member_Steel_Summary(f, 0, 0, bar.data(), stride, sources), 0); });
    EXPECT_EQ(none, "");
    // The summary of all checks without a marked source: the utilisation line alone.
    const double row[MSTEEL_VALUES] = {0, 0, 0, 0, 0, 0, 0, 0, 0.6875};
    EXPECT_EQ(textstream::printed([&](FILE* f) { Print_Member_Steel_Summary_All(f, 0, row, sources); }),
              "  " + met + "0.688" + ok + "\n");
    Free_Source_Table(sources);
}

// The section description of steel points: a general section names itself, a steel section
// prints its material line and section (the welded I of grade 0 to DIN 18800: "S235", t_max 15
// mm); a bar (member kind 1) and a reinforced-concrete point get the frame only.
TEST_F(MemberSteel, SectionDescriptionsOfSteelPoints) {
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    put({General(), Steel_I(), Bar(0.002f)});
    std::vector<std::string> texts;
    for (int point : {0, 1, 2}) {
        ASSERT_NE(Open_Nwdp_File("w"), nullptr);
        Member_Section_Description(point);
        Close_Nwdp_File_Kept();
        texts.push_back(fetest::slurp(dir + "/TNWDP.TMP"));
    }
    const std::string frame = "\n#SHOWTABLE\n1 0 0\n Querschnittsbeschreibung\n0 0 -1 -1\n";
    EXPECT_NE(texts[0].find(frame + " "), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find("Allgemeiner Querschnitt\n#END_OF_TEXT\n"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find(frame), std::string::npos) << texts[1];
    EXPECT_NE(texts[1].find("Material"), std::string::npos) << texts[1];
    EXPECT_NE(texts[1].find("t\xCE\\max\xCEr = 15 mm"), std::string::npos) << texts[1];
    EXPECT_NE(texts[2].find(frame + "#END_OF_TEXT\n"), std::string::npos) << texts[2];
}

// The verification block of a steel point under a DIN 18800 verification (kind 11, gamma_M =
// 1.1, the verification's first value): the elastic method of the welded I with its three
// checked stresses (sigma, tau, sigma_v: its check option 7); a bar gets the frame only.
TEST_F(MemberSteel, VerificationBlockOfASteelPoint) {
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    put({Steel_I(), Bar(0.002f)});
    double reals[1] = {1.1};
    Nwdata d = Verification(11);
    d.real_count = 1, d.reals = reals;
    Nachweis v{};
    v.header.id = 2;
    v.header.name = const_cast<char*>("Stahl");
    v.kind_data = &d;
    std::vector<std::string> texts;
    for (int point : {0, 1}) {
        ASSERT_NE(Open_Nwdp_File("w"), nullptr);
        Member_Verification_Block(point, &d, &v, 0, 0);
        Close_Nwdp_File_Kept();
        texts.push_back(fetest::slurp(dir + "/TNWDP.TMP"));
    }
    const std::string frame = "\n#SHOWTABLE\n1 0 0\n Nachweis 2:  Stahl\n0 0 -1 -1\n";
    EXPECT_NE(texts[0].find(frame), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find(frame + "   Elastischer Nachweis (El. 747):  \xC0\xCE\\M\xCEr = 1.10,  Ausnutzung aus "
                                     "\xCC, \xD6, \xCC\xCE\\v\xCEr\n"),
              std::string::npos)
        << texts[0];
    EXPECT_NE(texts[1].find(frame + "#END_OF_TEXT\n"), std::string::npos) << texts[1];
}

// The message of a marked point through the engine's report: a tension or compression member
// gives 6998 with the verification, source, member number and s, without the status code; a
// steel section and a reinforced-concrete point without a design result keep the code (here 3).
TEST_F(MemberSteel, ATensionMemberReportsItsPointWithoutTheStatusCode) {
    Member_Point steel = Bar(0.002f), concrete = Bar(0.002f);
    steel.kind = 2;
    concrete.kind = 3;
    put({Bar(0.002f), steel, concrete});
    System_Data_Descriptor sd{};
    sd.number_capacity = 4;
    sd.point_count = 3;
    sd.point_value_count = 1;
    sd.point = [](int i, int* number, int* flags, float* values, void*) {
        *number = 7 + i;        // member number
        *flags = 1;
        values[0] = 1.5f + float(i); // s
        return 1;
    };
    ASSERT_EQ(Build_System_Data(&sd), 1);
    Set_Engine_Window(0, 3);
    Hook_Table().Report_Point_Message = Member_Result_Line;
    Nachweis v{};
    v.header.id = 4;
    for (int point : {0, 1, 2}) Report_Point_Status(nullptr, &v, point, 0x13000000, "Lastkollektiv", 1);
    Close_Verification_Error_Files();
    Hook_Table().Report_Point_Message = nullptr;
    Free_System_Data();
    EXPECT_EQ(Reported_Point(), -1);
    const std::string erf = fetest::slurp(dir + "/Tnw.erf");
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = erf.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string line = erf.substr(at, end - at);
        if (line.find("6998") != std::string::npos) lines.push_back(line.substr(line.find(" 4 ")));
    }
    const std::vector<std::string> want = {" 4 Lastkollektiv 1 7 1.50", " 4 Lastkollektiv 1 8 2.50 3",
                                           " 4 Lastkollektiv 1 9 3.50 3"};
    EXPECT_EQ(lines, want) << erf;
}
