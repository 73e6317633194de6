#include "vemoextr/sections/xdarlaw.h"
#include "vemoextr/sections/xdarize.h"
#include "vemoextr/sections/xdarstate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr double FLT = XSECTION_UNBOUNDED;

// A line of its own with the given kind, shape code and parameter block.
struct Law_Line {
    Spannungsdehnungslinie* line;
    Law_Line(uint32_t kind, uint32_t fkt, std::vector<double> values,
             const Querschnitt_Options* options = nullptr) {
        double block[LINE_BLOCK_SIZE] = {};
        for (size_t i = 0; i < values.size(); i++) block[i] = values[i];
        line = New_Spannungsdehnungslinie(1, Line_Typ_Make(kind, fkt, 0), "test", block);
        Compile_Spannungsdehnungslinie(line, options);
    }
    ~Law_Line() { Free_Spannungsdehnungslinie(line); }
    const Compiled_Law& law() const { return line->law; }
    double stress(double eps) const { return Law_Stress_At(&line->law, eps); }
    double slope(double eps) const {
        const int k = Law_Find_Segment(&line->law, eps);
        return k < 0 ? 0.0 : Law_Segment_Slope(&line->law.segments[k], eps);
    }
};

double rel(double a, double b) { return std::fabs(a - b) / std::fmax(std::fabs(b), 1e-300); }

TEST(Xdarlaw, ConcreteC2025CompilesToParabolaRectangle) {
    const Spannungsdehnungslinie* c20 = Find_Spannungsdehnungslinie("C20/25");
    const Compiled_Law& law = c20->law;
    ASSERT_EQ(law.count, 3);
    EXPECT_EQ(law.segments[0].kind, 0);
    EXPECT_EQ(law.segments[0].c, -20000);
    EXPECT_EQ(law.segments[0].eps_to, -2);
    EXPECT_EQ(law.segments[1].kind, 2);
    EXPECT_EQ(law.segments[1].eps_to, 0);
    EXPECT_EQ(law.segments[2].kind, -1);
    EXPECT_EQ(law.segments[2].eps_to, FLT);
    // sigma = -fc (1 - (1 - eps/eps_c2)^2) on the parabola, -fc beyond eps_c2, none in tension.
    for (double eps : {-5.0, -3.5, -2.5, -2.0, -1.5, -1.0, -0.3, 0.0, 0.5, 3.0}) {
        double expect = 0.0;
        if (eps <= -2.0) expect = -20000;
        else if (eps < 0.0) expect = -20000 * (1 - (1 - eps / -2.0) * (1 - eps / -2.0));
        EXPECT_NEAR(Law_Stress_At(&law, eps), expect, 1e-9) << eps;
    }
    EXPECT_DOUBLE_EQ(Law_Stress_At(&law, -1.0), -15000);
    EXPECT_EQ(Law_Find_Segment(&law, -2.0), 0);
    EXPECT_EQ(Law_Find_Segment(&law, 1e39), -1);
}

TEST(Xdarlaw, SteelBSt500SCompilesToThreeSegments) {
    const Compiled_Law& law = Find_Spannungsdehnungslinie("BSt 500 S")->law;
    ASSERT_EQ(law.count, 3);
    EXPECT_EQ(law.segments[0].kind, 0);
    EXPECT_EQ(law.segments[0].c, -500000);
    EXPECT_EQ(law.segments[0].eps_to, -2.381);
    EXPECT_EQ(law.segments[1].kind, 1);
    EXPECT_EQ(law.segments[1].eps_to, 2.381);
    EXPECT_EQ(law.segments[2].kind, 0);
    EXPECT_EQ(law.segments[2].c, 500000);
    EXPECT_EQ(law.segments[2].eps_to, FLT);
    const double E = 500000 / 2.381;
    EXPECT_NEAR(E, 209996, 0.5);
    EXPECT_NEAR(Law_Segment_Slope(&law.segments[1], 1.0), E, 1e-6);
    EXPECT_NEAR(Law_Stress_At(&law, 1.0), E, 1e-6);
    EXPECT_NEAR(Law_Stress_At(&law, -1.5), -1.5 * E, 1e-6);
    EXPECT_EQ(Law_Stress_At(&law, 6.0), 500000);  // no penalty branch without options
    EXPECT_EQ(Law_Stress_At(&law, -30.0), -500000);
}

// Every built-in line compiles; the steel lines are continuous through their elastic range.
TEST(Xdarlaw, BuiltinLinesCompileToFiniteSegments) {
    for (int i = 0; i < Count_Builtin_Lines(); i++) {
        const Spannungsdehnungslinie* line = Get_Builtin_Line(i);
        SCOPED_TRACE(line->name);
        EXPECT_GE(line->law.count, 2);
        const double fc = line->block[LP_BETA_D], eD = line->block[LP_EPS_D];
        EXPECT_NEAR(Law_Stress_At(&line->law, eD), -fc, 1e-9 * fc);
        EXPECT_EQ(Law_Stress_At(&line->law, 0.0), 0.0);
    }
}

TEST(Xdarlaw, ShapeSlopesMatchCentralDifferences) {
    const double h = 1e-6;
    for (int kind = 1; kind <= 6; kind++) {
        for (double p : {1.4, 2.0, 2.5, 3.3}) {
            for (double x : {-0.7, -0.2, 0.05, 0.3, 0.55, 0.8, 0.95}) {
                if (kind == 6 && x < 0) continue; // the circular knee runs from x = 0
                const double fd = (Law_Shape_Value(kind, x + h, p) - Law_Shape_Value(kind, x - h, p)) / (2 * h);
                const double slope = Law_Shape_Slope(kind, x, p);
                EXPECT_LE(std::fabs(slope - fd), 1e-6 * std::fmax(std::fabs(slope), 1.0))
                    << "kind " << kind << " p " << p << " x " << x;
            }
            // Beyond x = 1 the curves stay at 1 without slope.
            if (kind >= 3) {
                EXPECT_EQ(Law_Shape_Value(kind, 1.5, p), 1.0);
                EXPECT_EQ(Law_Shape_Slope(kind, 1.5, p), 0.0);
            }
        }
    }
    EXPECT_EQ(Law_Shape_Value(0, 0.5, 2), 0.0);
    EXPECT_EQ(Law_Shape_Value(-1, 0.5, 2), 0.0);
    EXPECT_EQ(Law_Shape_Value(2, 3.0, 0), 3.0 * (2.0 - 3.0)); // the parabola for any x
    // Kinds above 6 take the power curve.
    EXPECT_EQ(Law_Shape_Value(9, 0.5, 3.0), 1.0 - 0.125);
}

// The steel law with circular knees: stress and slope are continuous through the knees, the
// elastic line meets them tangentially, and the plateau ends at eZ.
TEST(Xdarlaw, KneeLawsAreSmooth) {
    // fc 550000 at eD 5, ft 500000, E 200000 (eps_y 2.5), plateau to eZ 20, limit eu 25:
    // r = (5 - 2.5) 200000 / 50000 = 10.
    for (uint32_t fkt : {5u, 6u}) {
        SCOPED_TRACE(fkt);
        Law_Line l(2, fkt, {550000, 500000, 5, 20, 25, 0, 0, 200000});
        for (double knee : {-5.0, -2.5, 2.5, 5.0}) {
            const double d = 1e-9;
            EXPECT_LE(rel(l.stress(knee - d), l.stress(knee + d)), 1e-9) << knee;
            const double s1 = l.slope(knee - d), s2 = l.slope(knee + d);
            EXPECT_LE(std::fabs(s1 - s2), 1e-4 * 200000) << knee;
        }
        EXPECT_DOUBLE_EQ(l.stress(1.0), 200000);
        EXPECT_DOUBLE_EQ(l.stress(-1.0), -200000);
        EXPECT_NEAR(l.stress(2.5), 500000, 1e-6);
        EXPECT_NEAR(l.stress(5.0), 550000, 1e-6);
        EXPECT_NEAR(l.stress(12.0), 550000, 1e-6);
        EXPECT_NEAR(l.stress(-12.0), -550000, 1e-6);
        // Inside the knee the stress lies between the yield and the strength.
        EXPECT_GT(l.stress(3.5), 500000);
        EXPECT_LT(l.stress(3.5), 550000);
        EXPECT_NEAR(l.stress(-3.5), -l.stress(3.5), 1e-6);
        if (fkt == 5) {
            EXPECT_NEAR(l.stress(22.5), 550000, 1e-6);
            EXPECT_NEAR(l.stress(40.0), 550000, 1e-6);
        } else {
            // fkt 6 falls linearly to zero between eZ and eu and carries nothing beyond.
            EXPECT_NEAR(l.stress(22.5), 275000, 1e-6);
            EXPECT_NEAR(l.stress(-22.5), -275000, 1e-6);
            EXPECT_EQ(l.stress(40.0), 0.0);
        }
    }
    // A negative exponent lowers the compression side only.
    Law_Line low(2, 5, {550000, 500000, 5, 20, 25, 0, -100000, 200000});
    EXPECT_NEAR(low.stress(-1.0), -1.0 * 400000 / 2.5, 1e-6);
    EXPECT_NEAR(low.stress(-12.0), -450000, 1e-6);
    EXPECT_NEAR(low.stress(12.0), 550000, 1e-6);
}

TEST(Xdarlaw, SofteningFkt8) {
    // Concrete in tension: linear to ft at eZ, down to 0.1 ft at 2 eZ, 0.1 ft beyond.
    double pair[2] = {0, 0};
    Get_Tension_Softening(pair, nullptr);
    std::vector<double> v = {20000, 3000, -2, 0.1, -3.5, 0, 2, 0, 0, 0, pair[1], pair[0]};
    Law_Line l(1, 8, v);
    const struct {
        double eps, sigma;
    } cases[] = {{0.05, 1500}, {0.1, 3000}, {0.15, 1650}, {0.2, 300}, {1.0, 300}, {100.0, 300},
                 {-1.0, -15000}};
    for (const auto& c : cases) EXPECT_NEAR(l.stress(c.eps), c.sigma, 1e-6) << c.eps;
    // Without a descent length the stress drops at once.
    v[11] = 0.0;
    Law_Line drop(1, 8, v);
    EXPECT_NEAR(drop.stress(0.1), 3000, 1e-9);
    EXPECT_NEAR(drop.stress(0.1000001), 300, 1e-9);
    EXPECT_NEAR(drop.stress(0.5), 300, 1e-9);
}

TEST(Xdarlaw, OneSidedTensionBranches) {
    // fkt 0: linear to 3000 at 0.1, then no stress.
    Law_Line l(1, 0, {20000, 3000, -2, 0.1, -3.5, 0, 2});
    EXPECT_NEAR(l.stress(0.05), 1500, 1e-9);
    EXPECT_NEAR(l.stress(0.1), 3000, 1e-9);
    EXPECT_EQ(l.stress(0.11), 0.0);
    EXPECT_EQ(l.stress(50), 0.0);
    // fkt 9 keeps the tension strength as a plateau.
    Law_Line plateau(1, 9, {20000, 3000, -2, 0.1, -3.5, 0, 2});
    EXPECT_NEAR(plateau.stress(0.05), 1500, 1e-9);
    EXPECT_NEAR(plateau.stress(5.0), 3000, 1e-9);
    // fkt 7 starts with the slope of the compression curve at zero: p = E0 / (ft / eZ).
    Law_Line fkt7(1, 7, {20000, 3000, -2, 0.1, -3.5, 0, 2});
    const double E0 = 20000 * 2 / 2.0, p = E0 / (3000 / 0.1);
    EXPECT_NEAR(fkt7.stress(0.05), 3000 * (1 - std::pow(0.5, p)), 1e-9);
    EXPECT_NEAR(fkt7.slope(0.0), E0, 1e-6);
    EXPECT_NEAR(fkt7.stress(1.0), 3000, 1e-9);
}

TEST(Xdarlaw, Fkt4FallsToZeroAtTheLimit) {
    Law_Line l(1, 4, {20000, 0, -2, 0, -3.5, 0, 2});
    EXPECT_EQ(l.stress(-4.0), 0.0);
    EXPECT_NEAR(l.stress(-3.5), 0.0, 1e-9);
    EXPECT_NEAR(l.stress(-2.75), -10000, 1e-9);
    EXPECT_NEAR(l.stress(-2.0), -20000, 1e-9);
    // kind 5 curve: 3x / (x^3 + 2), x = eps / eD.
    EXPECT_NEAR(l.stress(-1.0), -20000 * 1.5 / 2.125, 1e-9);
    EXPECT_EQ(l.stress(1.0), 0.0);
    // fkt 3 continues its kind-4 curve beyond eD at -fc.
    Law_Line f3(1, 3, {20000, 0, -2, 0, -3.5, 0, 2.5});
    EXPECT_NEAR(f3.stress(-3.0), -20000, 1e-9);
    const double x = 0.5, k = 2.5;
    EXPECT_NEAR(f3.stress(-1.0), -20000 * x * (k - x) / (x * (k - 2) + 1), 1e-9);
}

TEST(Xdarlaw, RigidPlasticWhateverTheShape) {
    for (uint32_t fkt : {0u, 4u, 5u, 8u}) {
        Law_Line l(2, fkt, {500000, 400000, -2, 2, 5, 0, 10000});
        ASSERT_EQ(l.law().count, 2) << fkt;
        EXPECT_EQ(l.stress(-1e-9), -500000);
        EXPECT_EQ(l.stress(0.0), -500000);
        EXPECT_EQ(l.stress(1e-9), 400000);
        EXPECT_EQ(l.stress(1e30), 400000);
        EXPECT_EQ(l.law().segments[0].stress_jump, 900000);
    }
    Law_Line none(1, 0, {0, 0, -2, 0, -3.5, 0, 20000});
    EXPECT_EQ(none.stress(-1.0), 0.0);
    EXPECT_EQ(none.law().segments[0].kind, -1);
}

TEST(Xdarlaw, PenaltyBranchBeyondTheLimits) {
    const std::vector<double> steel = {500000, 500000, -2.381, 2.381, 5, 0, 1};
    const double kp = 0.01 * 1e6 / (2 * 2.381);
    Querschnitt_Options on = {LAW_OPTION_PENALTY, 0, 0.01};
    Law_Line l(2, 0, steel, &on);
    EXPECT_NEAR(l.stress(6.0), 500000 + kp, 1e-6);
    EXPECT_NEAR(l.stress(-7.0), -500000 - 2 * kp, 1e-6);
    EXPECT_NEAR(l.stress(4.0), 500000, 1e-6);
    EXPECT_NEAR(l.slope(6.0), kp, 1e-9);

    Querschnitt_Options not_two = {LAW_OPTION_PENALTY | LAW_OPTION_NO_PENALTY_TWO, 0, 0.01};
    Law_Line off(2, 0, steel, &not_two);
    EXPECT_EQ(off.stress(6.0), 500000);
    EXPECT_EQ(off.stress(-7.0), -500000);

    Querschnitt_Options zero = {LAW_OPTION_PENALTY, 0, 0.0}; // no factor, no branch
    Law_Line off2(2, 0, steel, &zero);
    EXPECT_EQ(off2.stress(6.0), 500000);

    // Concrete: the branch below -|eu| unless bit 0x2.
    const std::vector<double> concrete = {20000, 0, -2, 0, -3.5, 0, 2};
    Law_Line c(1, 0, concrete, &on);
    EXPECT_NEAR(c.stress(-4.5), -20000 - 0.01 * 20000 / 2, 1e-9);
    Law_Line c2(1, 0, concrete, &not_two);
    EXPECT_NEAR(c2.stress(-4.5), -20000 - 0.01 * 20000 / 2, 1e-9);
    Querschnitt_Options not_one = {LAW_OPTION_PENALTY | LAW_OPTION_NO_PENALTY_ONE, 0, 0.01};
    Law_Line c3(1, 0, concrete, &not_one);
    EXPECT_EQ(c3.stress(-4.5), -20000);
}

TEST(Xdarlaw, PrestrainAndOptionToIgnoreIt) {
    std::vector<double> v = {20000, 0, -2, 0, -3.5, 0.4, 2, 0, 0.3, 0.5};
    Law_Line l(1, 0, v);
    EXPECT_EQ(l.law().pre_e0, 0.4);
    EXPECT_EQ(l.law().pre_magnitude, 0.3);
    EXPECT_EQ(l.law().pre_angle, 0.5);
    Querschnitt_Options ignore = {LAW_OPTION_NO_PRESTRAIN, 0, 0};
    Law_Line k(1, 0, v, &ignore);
    EXPECT_EQ(k.law().pre_e0, 0.0);
    EXPECT_EQ(k.law().pre_magnitude, 0.0);
}

// Degenerate laws (epsD or epsZ 0, no modulus with a negative exponent) compile to finite
// segments that give finite stresses everywhere.
TEST(Xdarlaw, DegenerateLawsStayFinite) {
    const std::vector<std::vector<double>> blocks = {
        {20000, 3000, 0, 0.1, -3.5, 0, 2},
        {20000, 3000, -2, 0, -3.5, 0, 2},
        {20000, 3000, 0, 0, -3.5, 0, 2, 500},
        {500000, 500000, 0, 0, 5, 0, 1},
        {0, 0, 0, 0, 0, 0, 0, 0},
    };
    // The knee laws read the exponent as a reduction of the compressive stresses.
    const std::vector<std::vector<double>> knee_blocks = {
        {550000, 500000, 5, 20, 25, 0, -100000, 0},  // without modulus
        {550000, 500000, 5, 20, 25, 0, -100000, -5}, // with a negative one
        {400000, 500000, 0, 20, 25, 0, -600000, 0},
        {550000, 500000, 0, 0, 25, 0, 1, 0},
    };
    for (uint32_t kind : {1u, 2u, 3u}) {
        for (uint32_t fkt = 0; fkt <= 9; fkt++) {
            for (const auto& b : fkt == 5 || fkt == 6 ? knee_blocks : blocks) {
                Law_Line l(kind, fkt, b);
                const Compiled_Law& law = l.law();
                ASSERT_LE(law.count, LAW_MAX_SEGMENTS);
                for (int i = 0; i < law.count; i++) {
                    const Law_Segment& s = law.segments[i];
                    for (double f : {s.eps_ref, s.eps_to, s.c, s.a, s.b, s.p})
                        EXPECT_FALSE(std::isnan(f) || (std::isinf(f) && f != FLT && f != -FLT))
                            << kind << " " << fkt << " " << i;
                }
                for (double eps : {-30.0, -3.0, -2.0, -1.0, -1e-3, 0.0, 1e-3, 0.05, 1.0, 3.0, 30.0})
                    EXPECT_TRUE(std::isfinite(l.stress(eps))) << kind << " " << fkt << " " << eps;
            }
        }
    }
}

// Side filters work on the compiled laws of a section.
TEST(Xdarlaw, SideFilters) {
    Querschnitt* q = New_Querschnitt(1, 0);
    Spannungsdehnungslinie* c = New_Spannungsdehnungslinie_From(Find_Spannungsdehnungslinie("C20/25"));
    Spannungsdehnungslinie* s = New_Spannungsdehnungslinie_From(Find_Spannungsdehnungslinie("BSt 500 S"));
    Add_Spannungsdehnungslinie(q, c);
    Add_Spannungsdehnungslinie(q, s);

    EXPECT_EQ(Compile_Querschnitt_Laws_Side(q, 1), 1);
    EXPECT_TRUE(q->state & XSECTION_LAWS_COMPILED);
    EXPECT_EQ(c->law.count, 3);
    for (double eps : {-5.0, -2.0, -1.0, 0.0, 1.0}) EXPECT_EQ(Law_Stress_At(&c->law, eps), 0.0);
    EXPECT_EQ(Law_Stress_At(&s->law, -3.0), 0.0);
    EXPECT_EQ(Law_Stress_At(&s->law, -1.0), 0.0);
    EXPECT_NEAR(Law_Stress_At(&s->law, 1.0), 500000 / 2.381, 1e-6); // kept whole
    EXPECT_EQ(Law_Stress_At(&s->law, 9.0), 500000);

    EXPECT_EQ(Compile_Querschnitt_Laws_Side(q, 2), 1);
    EXPECT_EQ(Law_Stress_At(&c->law, -3.0), -20000);
    EXPECT_EQ(Law_Stress_At(&c->law, -1.0), -15000);
    EXPECT_EQ(c->law.segments[2].kind, -1);
    EXPECT_EQ(Law_Stress_At(&s->law, -3.0), -500000);
    EXPECT_EQ(Law_Stress_At(&s->law, -1.0), 0.0); // the straddling segment is cleared whole
    EXPECT_EQ(Law_Stress_At(&s->law, 1.0), 0.0);
    // The last segment now ends at 0: strains above every end give no stress.
    EXPECT_EQ(Law_Find_Segment(&s->law, 1.0), -1);

    EXPECT_EQ(Compile_Querschnitt_Laws_Side(q, 0), 1);
    EXPECT_NEAR(Law_Stress_At(&s->law, 1.0), 500000 / 2.381, 1e-6);
    EXPECT_EQ(Compile_Querschnitt_Laws_Side(nullptr, 1), 0);
    Release_Querschnitt(q);
}

TEST(Xdarlaw, CompileSectionNotesPrestrainAndEmptySlots) {
    Querschnitt* q = New_Querschnitt(1, 0);
    EXPECT_EQ(Compile_Querschnitt_Laws(q), 1); // an empty list
    EXPECT_TRUE(q->state & XSECTION_LAWS_COMPILED);
    double b[LINE_BLOCK_SIZE] = {20000, 0, -2, 0, -3.5, 0.2, 2};
    Spannungsdehnungslinie* l = New_Spannungsdehnungslinie(1, 1, nullptr, b);
    Add_Spannungsdehnungslinie(q, l);
    EXPECT_EQ(Compile_Querschnitt_Laws(q), 1);
    EXPECT_TRUE(q->state & XSECTION_PRESTRAIN);
    Querschnitt_Options ignore = {LAW_OPTION_NO_PRESTRAIN, 0, 0};
    Set_Querschnitt_Options(q, &ignore);
    EXPECT_EQ(Compile_Querschnitt_Laws(q), 1);
    EXPECT_FALSE(q->state & XSECTION_PRESTRAIN);
    PtrArr_Set(q->lines, 3, nullptr);
    EXPECT_EQ(Compile_Querschnitt_Laws(q), 0);
    EXPECT_EQ(Compile_Querschnitt_Laws(nullptr), 0);
    EXPECT_EQ(Compile_Spannungsdehnungslinie(nullptr, nullptr), 0);
    Release_Querschnitt(q);
}

TEST(Xdarlaw, StrainAndStressAtAPointOfAGroup) {
    Spannungsdehnungslinie* line = New_Spannungsdehnungslinie_From(Find_Spannungsdehnungslinie("C20/25"));
    Querschnittsgruppe* g = New_Point_Group(1, line);
    const double plane[4] = {0.0, -1.0, 2.0, 0.0}; // eps = -1 + 2 y
    double eps = 0, sigma = 0;
    EXPECT_EQ(Group_Point_Strain_Stress(nullptr, g, plane, 0.25, 7.0, &eps, &sigma), 1);
    EXPECT_DOUBLE_EQ(eps, -0.5);
    EXPECT_NEAR(sigma, -20000 * (1 - 0.75 * 0.75), 1e-9);

    // Polar plane along z; pre-strain and group plane (omega) added.
    line->block[LP_EPS_V] = -0.5;
    Compile_Spannungsdehnungslinie(line, nullptr);
    g->plane = {0.1, 0.0, 0.2, GROUP_PLANE_ACTIVE, 0};
    const double along_z[4] = {M_PI / 2, -1.0, 1.0, 2.0};
    EXPECT_EQ(Group_Point_Strain_Stress(nullptr, g, along_z, 3.0, 0.5, &eps, nullptr), 1);
    EXPECT_NEAR(eps, -1.0 + 0.5 - 0.5 - 2.0 * (0.1 + 0.2 * 0.5), 1e-12);
    Set_Prestrain_Scale(2.0);
    EXPECT_EQ(Group_Point_Strain_Stress(nullptr, g, along_z, 3.0, 0.5, &eps, &sigma), 1);
    Set_Prestrain_Scale(1.0);
    EXPECT_NEAR(eps, -1.0 + 0.5 - 1.0 - 2.0 * (0.1 + 0.2 * 0.5), 1e-12);
    EXPECT_NEAR(sigma, -20000 * (1 - 0.05 * 0.05), 1e-9); // eps = -1.9
    // Without a group there is no stress.
    EXPECT_EQ(Group_Point_Strain_Stress(nullptr, nullptr, plane, 0.25, 0, &eps, &sigma), 1);
    EXPECT_EQ(sigma, 0.0);
    EXPECT_EQ(Group_Point_Strain_Stress(nullptr, g, plane, 0, 0, nullptr, nullptr), 1);
    Free_Querschnittsgruppe(g);
    Free_Spannungsdehnungslinie(line);
}

} // namespace
