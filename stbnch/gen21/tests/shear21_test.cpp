// Shear and torsion design of the generation-21 force sets: lever arms, the merge of the two
// directions and whole runs on the 30 x 50 cm rectangle of the kind tests, against hand values
// of EN 1992-1-1 (6.2.3, 6.3.2).
#include "stbnch/gen21/shear21.h"

#include "stbnch/gen21/tests/calc21set.h"
#include "stbnch/checks/shear.h"
#include "stbnch/checks/shearrec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

struct Shear21Run {
    Calc21Set fx;
    Engine21_Context engine{};

    Shear21Run() {
        Calc21_Record& r = *fx.rec;
        r.shear.check = 1;
        r.shear.stirrup_grade = 2; // B500
        engine.table = fx.table;
        engine.force = fx.force;
        engine.result = fx.result.data();
        engine.section = fx.q;
        engine.path = "";
        engine.width = 30, engine.height = 50;
        for (double& a : engine.axis) a = 5;
    }
    ~Shear21Run() {
        Free_Calc21_Force_Sets(&fx.rec->main_list.sets);
        Free_Calc21_Results(&fx.rec->results);
    }
    // Sets of (N, My, Mz, Vy, Vz, T), each designed with 5 cm² per layer.
    void Sets(std::initializer_list<std::array<double, 6>> forces) {
        Calc21_Record& r = *fx.rec;
        const int n = static_cast<int>(forces.size());
        ASSERT_EQ(Alloc_Calc21_Data(&r.main_list.sets, n), -1);
        ASSERT_EQ(Alloc_Calc21_Results(&r.results, n), -1);
        r.main_list.count = n;
        int i = 0;
        for (const auto& f : forces) {
            Calc21_Force_Set& s = r.main_list.sets[i];
            s.v[0] = 1.0;
            s.v[1] = f[0], s.v[2] = f[1], s.v[3] = f[2], s.v[9] = f[3], s.v[10] = f[4], s.v[11] = f[5];
            for (int k = 0; k < 4; k++) r.results[i].required[k] = 5.0;
            r.results[i].z = 40.5, r.results[i].x = 10.0, r.results[i].d = 45.0;
            i++;
        }
    }
    double* S(int set = 0) { return fx.rec->results[set].shear; }
    uint32_t Flags(int set = 0) { return static_cast<uint32_t>(fx.rec->results[set].flags); }
    void Run() { Shear_Design_Sets_21(fx.rec.get(), &engine); }
};

// EN 1992-1-1 torsion of the 30 x 50 rectangle at the strut angle theta (cot): (6.26) t_ef = A/u,
// A_k, T_Rd,max = 2 nu alpha_cw f_cd A_k t_ef sin cos, A_sw/s = T / (2 A_k f_yd cot) (mm).
struct TorsionHand {
    double tef, Ak, TRdmax, aswT;
    TorsionHand(double T, double cot, double fcd) {
        const double b = 300, h = 500;
        tef = b * h / (2 * (b + h));
        Ak = (b - tef) * (h - tef);
        const double nu = 0.6 * (1 - 30.0 / 250.0);
        TRdmax = 2 * nu * fcd * Ak * tef * cot / (1 + cot * cot) / 1e6;
        aswT = T * 1e6 / (2 * Ak * (500 / 1.15) * cot) * 10; // cm²/m
    }
};

} // namespace

// Lever arm per direction from the corner strains s1 (smallest), s2 (largest) and the largest
// bar strain t: H 50, both axis distances 6, z 40.5 and d 45 of the state.
TEST(Shear21, LeverArmByTheCrackedState) {
    const double x = 50 * 2.0 / 7.0; // s1 -2, s2 5
    const struct {
        const char* what;
        int dir;
        double M, otherM, s1, s2, t;
        int unreinforced, newer, resultant, strutLimit;
        int32_t flagsIn;
        double xd, factor, d;
        bool compressed;
    } rows[] = {
        {"no strains", 1, 10, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 44, false},
        {"all compressed, vertical", 1, 10, 0, -3, -1, -1, 0, 1, 0, 0, 0, 1, 2.0 / 3.0, 50, true},
        {"all compressed, strut limit", 1, 10, 0, -3, -1, -1, 0, 1, 0, 1, 0, 1, 0, 50, true},
        {"all compressed, lateral", 2, 10, 0, -3, -1, -1, 0, 1, 0, 0, 0, 1, 2.0 / 3.0, 50, false},
        {"all compressed, lateral switch 2", 2, 10, 0, -3, -1, -1, 0, 1, 0, 2, 0, 1, 0, 50, false},
        {"bending, My > 0: lower side in tension", 1, 10, 0, -2, 5, 4, 0, 1, 0, 0, 0, x / 44, 0.9, 44, false},
        {"bending, old code", 1, 10, 0, -2, 5, 4, 0, 0, 0, 0, 0, x / 44, 0.875, 44, false},
        {"bending, resultant: z/d", 1, 10, 0.0005, -2, 5, 4, 0, 1, 1, 0, 0, x / 44, 40.5 / 45, 44, false},
        {"bending, resultant with Mz", 1, 10, 5, -2, 5, 4, 0, 1, 1, 0, 0, x / 44, 0.9, 44, false},
        {"bending, strut limit", 1, 10, 0, -2, 5, 4, 0, 1, 0, 1, 0, x / 44, 0, 44, false},
        {"bars compressed: d = x", 1, 10, 0, -2, 5, -0.1, 0, 1, 0, 0, 0, 1, 2.0 / 3.0 * 50 / x, x, true},
        {"unreinforced: d = x", 1, 10, 0, -2, 5, 4, 1, 1, 0, 0, 0, 1, 2.0 / 3.0 * 50 / x, x, true},
        {"all in tension", 1, 10, 0, 1, 5, 5, 0, 1, 0, 0, 0, 0, 0.9, 38, false},
        {"all in tension, strut limit", 1, 10, 0, 1, 5, 5, 0, 1, 0, 1, 0, 0, 1, 38, false},
        {"lateral normal run clears the flag", 2, 10, 0, -2, 5, 4, 0, 1, 0, 0, 0x800000, x / 44, 0.9, 44, false},
        {"vertical normal run keeps it", 1, 10, 0, -2, 5, 4, 0, 1, 0, 0, 0x800000, x / 44, 0.9, 44, true},
    };
    for (const auto& c : rows) {
        double xd = -9, factor = -9, d = -9;
        int32_t flags = c.flagsIn;
        Shear_Lever_Arm_21(c.dir, 50, 6, 6, c.M, c.otherM, c.s1, c.s2, c.t, c.unreinforced, c.newer, c.resultant,
                           c.strutLimit, 40.5, 45, &xd, &factor, &d, &flags);
        EXPECT_NEAR(d, c.d, 1e-9) << c.what;
        EXPECT_NEAR(xd, c.xd, 1e-9) << c.what;
        EXPECT_NEAR(factor, c.factor, 1e-9) << c.what;
        EXPECT_EQ((static_cast<uint32_t>(flags) & SHEAR21_COMPRESSED) != 0, c.compressed) << c.what;
    }
}

// Which side is in tension: upper axis distance 4, lower 6.
TEST(Shear21, LeverArmTakesTheTensionSide) {
    double xd, factor, d;
    int32_t flags = 0;
    Shear_Lever_Arm_21(1, 50, 4, 6, 10, 0, -2, 5, 4, 0, 1, 0, 0, 0, 0, &xd, &factor, &d, &flags);
    EXPECT_NEAR(d, 44, 1e-12); // My > 0: the lower side
    Shear_Lever_Arm_21(1, 50, 4, 6, -10, 0, -2, 5, 4, 0, 1, 0, 0, 0, 0, &xd, &factor, &d, &flags);
    EXPECT_NEAR(d, 46, 1e-12);
    Shear_Lever_Arm_21(1, 50, 4, 6, 10, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, &xd, &factor, &d, &flags);
    EXPECT_NEAR(d, 44, 1e-12); // no strains: the larger distance
    Shear_Lever_Arm_21(1, 50, 4, 6, 10, 0, 1, 5, 5, 0, 1, 0, 0, 0, 0, &xd, &factor, &d, &flags);
    EXPECT_NEAR(d, 40, 1e-12); // all in tension: both distances
}

// The merge table with one and with two counting directions.
TEST(Shear21, MergeOfTheDirections) {
    ShearSectionRecord out[2];
    for (ShearSectionRecord& r : out) Reset_Section_Record(&r);
    out[0].a_sw = 3.0, out[0].a_sw_req = 2.5, out[0].a_sw_min = 2.0, out[0].T_Rdmax = 50, out[0].a_swT[0] = 1.5;
    out[0].A_slT[0] = 4.0, out[0].V_Ed = 100;
    out[1].a_sw = 4.0, out[1].a_sw_req = 3.5, out[1].a_sw_min = 1.0, out[1].T_Rdmax = 60, out[1].a_swT[0] = 1.0;
    out[1].A_slT[0] = 5.0, out[1].V_Ed = -80;
    const bool both[2] = {true, true};
    {
        // Both count: 0x2 in direction 1 only sets nothing; 0x4 and 0x20000 in both are merged.
        Calc21_Set_Result el{};
        const int f[2] = {0x2 | 0x4 | 0x20000, 0x4 | 0x20000 | 0x200};
        Merge_Shear_Directions_21(out, f, both, 1, &el);
        const uint32_t fl = static_cast<uint32_t>(el.flags);
        EXPECT_EQ(fl & 0x800u, 0u);
        EXPECT_EQ(fl & 0x1000u, 0x1000u);
        EXPECT_EQ(fl & 0x80000000u, 0u);
        EXPECT_EQ(el.case_word & SHEAR21_CASE_MERGED, SHEAR21_CASE_MERGED);
        EXPECT_EQ(el.shear[20], 4.0); // S21 the larger a_sw
        EXPECT_EQ(el.shear[21], 4.0); // S22 direction 2
        EXPECT_EQ(el.shear[22], 3.0); // S23 direction 1
        EXPECT_EQ(el.shear[23], 3.5);
        EXPECT_EQ(el.shear[24], 2.0);
        EXPECT_EQ(el.shear[29], 60.0);
        EXPECT_EQ(el.shear[27], 1.5); // S28
        EXPECT_EQ(el.shear[28], 5.0); // S29
        EXPECT_EQ(el.shear[31], 1.0); // S32 direction 2
        EXPECT_EQ(el.shear[34], 1.5); // S35 direction 1
        EXPECT_EQ(el.shear[32], 5.0);
        EXPECT_EQ(el.shear[35], 4.0);
        EXPECT_EQ(el.shear[30], -80.0); // S31 direction 2
        EXPECT_EQ(el.shear[33], 100.0); // S34 direction 1
    }
    {
        // Direction 2 without stirrups does not count: direction 1's bits alone decide.
        ShearSectionRecord o2[2] = {out[0], out[1]};
        o2[1].a_sw = 0.0;
        Calc21_Set_Result el{};
        const int f[2] = {0x2 | 0x200, 0};
        Merge_Shear_Directions_21(o2, f, both, 1, &el);
        EXPECT_EQ(static_cast<uint32_t>(el.flags) & 0x80000800u, 0x80000800u);
        // Neither counts: no result bit.
        o2[0].a_sw = 0.0005;
        Calc21_Set_Result none{};
        Merge_Shear_Directions_21(o2, f, both, 1, &none);
        EXPECT_EQ(static_cast<uint32_t>(none.flags) & 0x80000800u, 0u);
    }
    {
        // The strut fails in one direction: 0x200, S21 to S25 cleared; not designable: 0x400 and
        // the torsion values cleared; interaction 0x4000; old code: S27 the larger V_Ed.
        Calc21_Set_Result el{};
        for (double& v : el.shear) v = 7.0;
        const int f[2] = {0x8 | 0x40, 0x20};
        Merge_Shear_Directions_21(out, f, both, 0, &el);
        const uint32_t fl = static_cast<uint32_t>(el.flags);
        EXPECT_EQ(fl & 0x4600u, 0x4600u);
        for (int i = 20; i <= 24; i++) EXPECT_EQ(el.shear[i], 0.0) << i;
        for (int i : {27, 28, 31, 32, 34, 35}) EXPECT_EQ(el.shear[i], 0.0) << i;
        EXPECT_EQ(el.shear[26], 100.0);
        EXPECT_EQ(el.shear[30], 7.0); // newer-code slots untouched
        EXPECT_EQ(fl & 0x2000u, 0u);
    }
    {
        // No design needed in both directions: 0x2000.
        Calc21_Set_Result el{};
        const int f[2] = {0x10, 0x10};
        Merge_Shear_Directions_21(out, f, both, 1, &el);
        EXPECT_EQ(static_cast<uint32_t>(el.flags) & 0x2000u, 0x2000u);
        const bool one[2] = {true, false};
        Calc21_Set_Result el1{};
        const int g[2] = {0x10, 0};
        Merge_Shear_Directions_21(out, g, one, 1, &el1);
        EXPECT_EQ(static_cast<uint32_t>(el1.flags) & 0x2000u, 0x2000u);
        EXPECT_EQ(el1.shear[21], 0.0); // direction 2 did not run
    }
}

// A set without shear forces and torsion keeps its shear block as it was.
TEST(Shear21, NoForcesLeaveTheBlock) {
    Shear21Run t;
    t.Sets({{0, 100, 0, 0.0005, -0.0005, 0.0009}});
    Calc21_Set_Result before = t.fx.rec->results[0];
    t.Run();
    EXPECT_EQ(std::memcmp(&before, &t.fx.rec->results[0], sizeof before), 0);
}

// Torsion alone runs both directions with the strut at 45 degrees: both give the torsion
// resistance of the rectangle and its stirrups by hand (f_cd 17).
TEST(Shear21, TorsionAloneRunsBothDirections) {
    Shear21Run t;
    t.fx.rec->shear.strut_angle = 30.0; // replaced by 45 without shear forces
    t.Sets({{0, 0, 0, 0, 0, 20}});
    t.Run();
    const TorsionHand hand(20, 1.0, 17);
    const double* S = t.S();
    EXPECT_NEAR(S[3], 45.0, 1e-9);  // S4 direction 2
    EXPECT_NEAR(S[13], 45.0, 1e-9); // S14 direction 1
    EXPECT_NEAR(S[38], hand.TRdmax, 1e-3 * hand.TRdmax);
    EXPECT_NEAR(S[39], hand.TRdmax, 1e-3 * hand.TRdmax);
    EXPECT_NEAR(S[9], hand.tef / 10, 1e-6);  // t_ef (cm), S10
    EXPECT_NEAR(S[19], hand.tef / 10, 1e-6); // S20
    EXPECT_NEAR(S[27], hand.aswT, 1e-3 * hand.aswT); // S28 the larger torsion stirrups
    EXPECT_NEAR(S[31], hand.aswT, 1e-3 * hand.aswT);
    EXPECT_NEAR(S[34], hand.aswT, 1e-3 * hand.aswT);
    // No strains: d = H - the larger axis distance with the factor 1: z 45 and 25 cm.
    EXPECT_NEAR(S[16], 45.0, 1e-9); // S17 direction 1
    EXPECT_NEAR(S[6], 25.0, 1e-9);  // S7 direction 2
    EXPECT_EQ(t.Flags() & SHEAR21_RESULTANT_RUN, 0u);
    const double* m = t.fx.rec->shear_maxima;
    EXPECT_NEAR(m[1], hand.aswT, 1e-3 * hand.aswT);
    EXPECT_NEAR(m[2], std::max(2 * hand.aswT + S[23], S[24]), 1e-9);
}

// The resultant shear: one run with V = sqrt(Vy² + Vz²) and the state lever arm z (EN 6.2.3,
// cot theta 2.5 at 200 kN: A_sw/s = k_b V / (z f_ywd cot)), stored in the direction-1 slots.
// k_b of biaxial shear on the 30 x 50 rectangle: Vy/Vz 0.75 on h/b 5/3 gives q = 1/1.25 and the
// ratio 0.6: k_b = 1 + (2 / sqrt(0.36 + 1) - 1) sqrt(0.8).
TEST(Shear21, ResultantShearRunsOnce) {
    Shear21Run t;
    t.fx.rec->shear.resultant = 1;
    t.Sets({{0, 0, 0, 120, 160, 0}});
    t.Run();
    const double* S = t.S();
    EXPECT_NE(t.Flags() & SHEAR21_RESULTANT_RUN, 0u);
    EXPECT_NEAR(S[16], 40.5, 1e-9); // S17: z = (z/d) d
    EXPECT_NEAR(S[6], 0.0, 1e-12);  // direction 2 did not run
    EXPECT_NEAR(S[33], 200.0, 1e-9);
    const double kb = 1 + (2 / std::sqrt(0.36 + 1) - 1) * std::sqrt(0.8);
    const double cot = 2.5, asw = kb * 200e3 / (405 * (500 / 1.15) * cot) * 10;
    EXPECT_NEAR(S[14 - 1], std::atan(1 / cot) * 180 / 3.14159265358979323846, 1e-6); // S14
    EXPECT_NEAR(S[20], asw, 1e-3 * asw);
    EXPECT_NEAR(S[22], asw, 1e-3 * asw);
    // Without the state values the resultant switch does not count: two direction runs.
    Shear21Run u;
    u.fx.rec->shear.resultant = 1;
    u.Sets({{0, 0, 0, 120, 160, 0}});
    u.fx.rec->results[0].x = 0;
    u.Run();
    EXPECT_EQ(u.Flags() & SHEAR21_RESULTANT_RUN, 0u);
    EXPECT_GT(u.S()[6], 0.0);
    EXPECT_GT(u.S()[16], 0.0);
}

// Skipped and failed sets; the first maximum raised to the given stirrups.
TEST(Shear21, SkippedSetsAndMaxima) {
    Shear21Run t;
    t.fx.rec->given_stirrups = 50.0;
    t.Sets({{0, 0, 0, 0, 100, 0}, {0, 0, 0, 0, 100, 0}, {0, 0, 0, 0, 100, 0}});
    t.fx.rec->results[0].flags = 0x10;
    t.fx.rec->results[1].required[2] = -0.5;
    t.Run();
    EXPECT_EQ(t.fx.rec->results[0].case_word & SHEAR21_CASE_SKIPPED, SHEAR21_CASE_SKIPPED);
    EXPECT_EQ(t.S(0)[0], -1.0); // a failed set: -1 everywhere
    EXPECT_EQ(t.S(0)[43], -1.0);
    int32_t pair[2];
    std::memcpy(pair, &t.S(0)[25], sizeof pair);
    EXPECT_EQ(pair[0], -1);
    EXPECT_EQ(pair[1], -1);
    EXPECT_EQ(t.fx.rec->results[1].case_word & SHEAR21_CASE_SKIPPED, SHEAR21_CASE_SKIPPED);
    EXPECT_EQ(t.S(1)[20], 0.0);
    EXPECT_EQ(t.S(1)[2], -1.0); // S3 as initialised
    EXPECT_GT(t.S(2)[20], 0.0);
    const double* m = t.fx.rec->shear_maxima;
    EXPECT_EQ(m[0], 50.0);
    EXPECT_EQ(m[2], 50.0);
}

// A given section without effective values for shear takes the extents and the design's axis
// distances and leaves them in the record.
TEST(Shear21, GivenSectionTakesTheExtents) {
    Shear21Run t;
    Calc21_Record& r = *t.fx.rec;
    r.kind = 4;
    r.section = t.fx.q;
    r.h = 0, r.hf = 4, r.hu = 0, r.b = 0;
    r.shear.web[0] = 12;
    r.shear.axis[0] = 3;
    t.engine.axis[0] = 4, t.engine.axis[1] = 6, t.engine.axis[2] = 5, t.engine.axis[3] = 7;
    t.Sets({{0, 0, 0, 0, 100, 0}});
    t.Run();
    EXPECT_EQ(r.shear.bw, 30.0);
    EXPECT_EQ(r.shear.h, 50.0);
    EXPECT_EQ(r.shear.web[0], 0.0);
    const double axis[4] = {4, 6, 5, 7};
    for (int i = 0; i < 4; i++) EXPECT_EQ(r.shear.axis[i], axis[i]) << i;
    EXPECT_GT(t.S()[20], 0.0);
}

// The strut-limit switch with a cot theta limit: the limit caps the strut angle and leaves the
// lever arm alone. Vz = 200 kN with My = 150 kNm on the 30 x 50 rectangle (d 45, x/d 10/45):
// with the switch the lever-arm factor is 0, so z = 0.9 d = 40.5 cm; C30/37, B500 (f_ywd 434.8).
// EN recommended: cot theta = min(2.5, 1.75). German annex (limit not given: 3.0): cot theta =
// 1.2 / (1 - V_Rd,cc / V_Ed) with V_Rd,cc = 0.24 fck^(1/3) b_w z. A_sw/s = V / (z f_ywd cot).
TEST(Shear21, StrutLimitCapsTheAngleNotTheLeverArm) {
    struct Case { int annex; double limit; };
    for (const Case& c : {Case{0, 1.75}, Case{1, 0.0}, Case{1, 1.75}}) {
        Shear21Run t;
        t.fx.annex.annex_kind = c.annex;
        t.fx.rec->shear.strut_limit = 1;
        t.fx.rec->shear.cot_limit = c.limit;
        t.Sets({{0, 150, 0, 0, 200, 0}});
        t.Run();
        const double* S = t.S();
        const double z = 405, fywd = 500 / 1.15;
        double cot = 1.75;
        if (c.annex) {
            const double VRdcc = 0.24 * std::cbrt(30.0) * 300 * z / 1e3;
            cot = std::min(1.2 / (1 - VRdcc / 200), c.limit > 0.001 ? c.limit : 3.0);
        }
        const double asw = 200e3 / (z * fywd * cot) * 10; // cm²/m
        EXPECT_NEAR(S[16], z / 10, 1e-9) << c.annex << " " << c.limit;           // S17
        EXPECT_NEAR(S[13], std::atan(1 / cot) * 180 / 3.14159265358979323846, 1e-6) << c.annex << " " << c.limit;
        EXPECT_NEAR(S[22], asw, 1e-3 * asw) << c.annex << " " << c.limit;       // S23
        // V_Rd,s of the designed stirrups carries the shear force.
        EXPECT_NEAR(S[22] / 10 * z * fywd * cot / 1e3, 200.0, 0.2) << c.annex << " " << c.limit;
    }
}
