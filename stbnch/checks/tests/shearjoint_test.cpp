// Construction-joint and flange-connection checks of the shear design against hand values.
#include "stbnch/checks/shearjoint.h"

#include "stbnch/checks/shear.h"
#include "stbnch/checks/tests/shearset.h"
#include "vemoextr/annex/nadmode.h"
#include "vemowin/core.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <cstdlib>
#include <string>

namespace {

void Set_Application_Number(int number) {
    setenv("VEMO_APPNR", std::to_string(number).c_str(), 1);
    plat::Reset_Current_Object();
}

constexpr double kFyd = 500.0 / 1.15;

void expect_near_rel(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 0.005 * std::fabs(expected)) << what;
}

// EN 1992-1-1 recommended values, rough joint (c 0.4, mu 0.7), beta 1, V = 300 kN, b 30, d 50.
TEST(ShearJointCheck, RoughJointByHand) {
    ShearSet m(Code::En1);
    ShearSectionRecord r = Shear_Rectangle(&m.set, 30, 55, 50);
    r.A_sl = 15, r.V_z = r.V_red = 300;
    r.joint_check = 1, r.joint_kind = 1;
    const int st = ShearTorsionDesign(1, &r);
    const double b = 300, z = 450, fctd = 0.85 * 0.7 * 2.9 / 1.5;
    // Stresses of the hand calculation; the record carries them as shear flows per width.
    const double vEdi = 300000.0 / (z * b);
    expect_near_rel(vEdi, 2.22, "v_Edi");
    expect_near_rel(0.4 * fctd, 0.46, "c f_ctd");
    expect_near_rel(r.v_Edi / b, vEdi, "v_Edi flow");
    expect_near_rel(r.v_Rdi0 / b, 0.4 * fctd, "cohesion");
    const double asi = (vEdi - 0.4 * fctd) * b / (0.7 * kFyd) * 10;
    expect_near_rel(r.a_si, asi, "a_si");
    expect_near_rel(r.a_si, 17.4, "17.4 cm2/m");
    expect_near_rel(r.v_Rdimax / b, 0.5 * 0.528 * 20, "0.5 nu fcd");
    expect_near_rel(r.v_Rdimax / b, 5.28, "5.28 MN/m2");
    EXPECT_NEAR(r.z_i, 45.0, 1e-9);
    EXPECT_EQ(r.level_i, 1);
    EXPECT_EQ(st & SHEAR_NOT_FULFILLED, 0);
}

TEST(ShearJointCheck, JointCasesOfTheNormalStressAndTheResistance) {
    const struct {
        const char* name;
        double V, n_joint;
        int app;
        bool zeroed;
        double a_si;
    } cases[] = {
        // Below the resistance without reinforcement: level 1, no reinforcement.
        {"carried", 30.0, 0.0, 0, false, 0.0},
        // Tension across the joint: set to 0 and flagged (cohesion dropped as well).
        {"tension zeroed", 300.0, 100.0, 0, true, 300000.0 / 450 / (0.7 * kFyd) * 10},
        // Applications 50 and 125 keep the tension; it lowers the resistance.
        {"tension kept", 300.0, 100.0, 50, false,
         (300000.0 / 450 + 0.7 * 100.0) / (0.7 * kFyd) * 10},
    };
    for (const auto& c : cases) {
        Set_Application_Number(c.app);
        ShearSet m(Code::En1);
        ShearSectionRecord r = Shear_Rectangle(&m.set, 30, 55, 50);
        r.A_sl = 15, r.V_z = r.V_red = c.V;
        r.joint_check = 1, r.joint_kind = 1, r.n_joint = c.n_joint;
        const int st = ShearTorsionDesign(1, &r);
        EXPECT_EQ((st & SHEAR_JOINT_TENSION_ZEROED) != 0, c.zeroed) << c.name;
        if (c.a_si == 0.0) {
            EXPECT_EQ(r.a_si, 0.0) << c.name;
            EXPECT_EQ(r.level_i, 1) << c.name;
        } else {
            expect_near_rel(r.a_si, c.a_si, c.name);
        }
    }
    Set_Application_Number(0);
}

// T-beam b_top 150, b_w 30, h_f 15 cm, dx 1 m, dM 200 kNm, compression flange, cot θf = 2.
TEST(ShearFlangeCheck, CompressionFlangeByHand) {
    ShearSet m(Code::En1);
    m.annex.cot_theta_f_compression = 2.0;
    ShearSectionRecord r;
    Reset_Section_Record(&r);
    r.kind = SHEAR_T_SECTION;
    r.bw = 30, r.b_top = 150, r.t_top = 15, r.h = 55, r.d = 50;
    r.d1_top = r.d1_bot = 5, r.A_c = 150 * 15 + 30 * 40, r.I_c = 1e6, r.y_s = 15;
    r.A_sl = 15, r.V_z = r.V_red = 300, r.M_Ed = 250;
    r.dx_flange = 1.0, r.M_flange = 200.0;
    r.stirrup_grade = 2, r.design = &m.set;
    const int st = ShearTorsionDesign(1, &r);
    const double z = 450, a = 600, fctd = 0.85 * 0.7 * 2.9 / 1.5, Af = 150.0 * 1000;
    const double dF = 200e6 / z * a / (2 * a + 300);
    expect_near_rel(dF / 1000, 177.8, "dF_d");
    expect_near_rel(0.4 * fctd * Af / 1000, 69.0, "k f_ctd h_f dx");
    expect_near_rel(r.v_Ed_top, dF / Af, "v_Ed");
    expect_near_rel(r.v_Ed_top, 1.19, "1.19 MN/m2");
    expect_near_rel(r.v_Rd_top, 0.528 * 20 / (0.5 + 2.0), "v_Rd");
    expect_near_rel(r.v_Rd_top, 4.22, "4.22 MN/m2");
    expect_near_rel(r.a_sf_top, dF / (kFyd * 1000 * 2.0) * 10, "A_sf/s_f");
    expect_near_rel(r.a_sf_top, 2.04, "2.04 cm2/m");
    EXPECT_EQ(r.cot_f_top, 2.0);
    EXPECT_EQ(st & (SHEAR_FLANGE_STRUT_EXCEEDED | SHEAR_NOT_FULFILLED), 0);

    // DIN 1045-1 writes forces (kN); alpha_c 0.75, no tensile share (k 0).
    ShearSet din(Code::Din);
    din.annex.cot_theta_f_compression = 2.0;
    ShearSectionRecord q = r;
    q.design = &din.set;
    q.xi = q.zeta = 0;
    ShearTorsionDesign(1, &q);
    expect_near_rel(q.v_Ed_top, dF / 1000, "DIN dF kN");
    expect_near_rel(q.v_Rd_top, 0.75 * Af * 20 / (0.5 + 2.0) / 1000, "DIN v_Rd kN");
    expect_near_rel(q.a_sf_top, 2.04, "DIN a_sf");
    // A flange strut too weak: -1 and 0x80.
    ShearSectionRecord w = r;
    w.xi = w.zeta = 0;
    w.M_flange = 2000.0;
    const int weak = ShearTorsionDesign(1, &w);
    EXPECT_EQ(w.a_sf_top, -1.0);
    EXPECT_TRUE(weak & SHEAR_FLANGE_STRUT_EXCEEDED);
}

TEST(ShearFlangeCheck, TensionFlangeShares) {
    const struct {
        double share;
        double written;
        bool checked;
    } cases[] = {{0.0, 0.0, false}, {-1.0, 0.3, true}, {0.5, 0.5, true}};
    for (const auto& c : cases) {
        ShearSet m(Code::En1);
        ShearSectionRecord r;
        Reset_Section_Record(&r);
        r.kind = SHEAR_T_SECTION;
        r.bw = 30, r.b_top = 150, r.t_top = 15, r.h = 55, r.d = 50;
        r.d1_top = r.d1_bot = 5, r.A_c = 3450, r.I_c = 1e6, r.y_s = 15;
        r.A_sl = 15, r.V_z = r.V_red = 300, r.M_Ed = -250, r.share_top = c.share;
        r.dx_flange = 1.0, r.M_flange = 200.0;
        r.stirrup_grade = 2, r.design = &m.set;
        ShearTorsionDesign(1, &r);
        EXPECT_EQ(r.share_top, c.written);
        if (!c.checked) {
            EXPECT_EQ(r.a_sf_top, 0.0); // the flange carries no share: nothing to connect
            continue;
        }
        const double dF = 200e6 / 450 * c.written, Af = 150000.0;
        expect_near_rel(r.v_Ed_top, dF / Af, "tension flange");
        const double cot = m.annex.cot_theta_f_tension;
        if (dF > 0.4 * (0.85 * 0.7 * 2.9 / 1.5) * Af)
            expect_near_rel(r.a_sf_top, dF / (kFyd * 1000 * cot) * 10, "a_sf");
    }
}

// Flanges with nothing to connect need no reinforcement (0, not the -1 of a failed or
// undetermined connection) and raise no status. Without a shear force (a T-beam at the point of
// its largest moment) no section needs flange reinforcement; under V = 100 kN with M_Ed = 0 the
// flanges are neither in tension nor in compression. A flange check not asked for (no segment
// length) and a rectangle under a shear force keep the -1 of their reset.
TEST(ShearFlangeCheck, NothingToConnectNeedsNoReinforcement) {
    const struct {
        const char* what;
        int kind;
        double V, M, dx;
        double top, bottom;
    } cases[] = {
        {"T-beam at V = 0", SHEAR_T_SECTION, 0.0, 29.81, 1.0, 0.0, 0.0},
        {"I-section at V = 0", SHEAR_I_SECTION, 0.0, 29.81, 1.0, 0.0, 0.0},
        {"rectangle at V = 0", SHEAR_RECTANGLE, 0.0, 29.81, 1.0, 0.0, 0.0},
        {"T-beam without a moment", SHEAR_T_SECTION, 100.0, 0.0, 1.0, 0.0, -1.0},
        {"I-section without a moment", SHEAR_I_SECTION, 100.0, 0.0, 1.0, 0.0, 0.0},
        {"T-beam without the flange check", SHEAR_T_SECTION, 100.0, 0.0, 0.0, -1.0, -1.0},
        {"rectangle under V", SHEAR_RECTANGLE, 100.0, 0.0, 1.0, -1.0, -1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShearSet m(Code::En1);
        ShearSectionRecord r;
        Reset_Section_Record(&r);
        r.kind = c.kind;
        r.bw = 30, r.b_top = 100, r.t_top = 20, r.h = 70, r.d = 65;
        r.b_bot = c.kind == SHEAR_I_SECTION ? 100 : 0, r.t_bot = c.kind == SHEAR_I_SECTION ? 20 : 0;
        r.d1_top = r.d1_bot = 5, r.A_c = 5000, r.I_c = 2e6, r.y_s = 25;
        r.A_sl = 10, r.M_Ed = c.M, r.V_z = r.V_red = c.V;
        r.dx_flange = c.dx, r.M_flange = std::fabs(c.V) * c.dx, r.share_top = r.share_bot = -1;
        r.stirrup_grade = 2, r.design = &m.set;
        const int st = ShearTorsionDesign(1, &r);
        EXPECT_EQ(r.a_sf_top, c.top);
        EXPECT_EQ(r.a_sf_bot, c.bottom);
        EXPECT_EQ(st & (SHEAR_FLANGE_STRUT_EXCEEDED | SHEAR_NOT_FULFILLED), 0);
    }
}

// DIN 1045-1 joints, annex mode 0 and 1, rough (V 300 kN, b 30, z 45 cm).
TEST(ShearJointCheck, Din10451Joints) {
    const int saved = Get_NAD_Mode();
    const double b = 300, v = 300000.0 / 450;
    {
        Set_NAD_Mode(0);
        ShearSet m(Code::Din); // joint tables of mode 0: c 0.4, mu 0.7, nu 0.5
        ShearSectionRecord r = Shear_Rectangle(&m.set, 30, 55, 50);
        r.A_sl = 15, r.V_z = r.V_red = 300, r.joint_check = 1, r.joint_kind = 1;
        ShearTorsionDesign(1, &r);
        const double fctd = 0.7 * 2.9 / 1.8; // plain-concrete factor 1.8
        expect_near_rel(r.v_Rdi0, 0.4 * fctd * b, "cohesion");
        expect_near_rel(r.v_Rdimax, 0.5 * 0.5 * 20 * b, "0.5 nu fcd");
        expect_near_rel(r.a_si, 10 * (v - 0.4 * fctd * b) / (1.2 * 0.7 * kFyd), "a_si mode 0");
    }
    {
        Set_NAD_Mode(1);
        ShearSet m(Code::Din); // mode 1: c 2.0, mu 0.7, nu 0.75
        ShearSectionRecord r = Shear_Rectangle(&m.set, 30, 55, 50);
        r.A_sl = 15, r.V_z = r.V_red = 300, r.joint_check = 1, r.joint_kind = 1;
        const int st = ShearTorsionDesign(1, &r);
        const double coh = 0.042 * b * 2.0 * std::cbrt(30.0);
        const double kf = 1.2 * 0.7 / (1 - coh / v);
        ASSERT_LT(kf, 0.995);
        EXPECT_TRUE(st & SHEAR_JOINT_FRICTION_LOW);
        expect_near_rel(r.v_Rdi0, coh, "cohesion mode 1");
        EXPECT_NEAR(1 / std::tan(r.theta_i * std::numbers::pi / 180), kf, 1e-9);
        expect_near_rel(r.v_Rdimax, 0.75 * 20 * kf / (1 + kf * kf) * b, "v_Rdimax mode 1");
        expect_near_rel(r.a_si, 10 * v / (kFyd * kf), "a_si mode 1");
    }
    Set_NAD_Mode(saved);
}

TEST(ShearJointCheck, AustrianJoint) {
    ShearSet m(Code::Austrian);
    ShearSectionRecord r = Shear_Rectangle(&m.set, 30, 55, 50);
    r.A_sl = 15, r.V_z = r.V_red = 300, r.joint_check = 1, r.joint_kind = 3;
    ShearTorsionDesign(1, &r);
    EXPECT_EQ(r.joint_kind, 2); // bounded to 0..2
    const double v = 300000.0 / (300 * 450), nu = 0.7 - 0.0075 * 20;
    EXPECT_NEAR(r.v_Edi, v, 1e-9);
    EXPECT_NEAR(r.theta_i, 0.5, 1e-12); // friction factor of kind 2
    EXPECT_NEAR(r.v_Rdimax, nu * 20 * 0.2, 1e-9);
    // 2.22 beyond 0.55 * 20 * 0.2 = 2.2: not possible.
    EXPECT_EQ(r.a_si, -1.0);
    ShearSectionRecord s = Shear_Rectangle(&m.set, 30, 55, 50);
    s.A_sl = 15, s.V_z = s.V_red = 300, s.joint_check = 1, s.joint_kind = 1;
    ShearTorsionDesign(1, &s);
    const double rho = v / (1.1 * std::sqrt(20 * kFyd) + 0.7 * 0.5 * kFyd);
    EXPECT_NEAR(s.theta_i, 0.7, 1e-12);
    expect_near_rel(s.a_si, 10 * 300 * rho, "OENORM a_si");
}

TEST(ShearJointCheck, AustrianCubeStrengths) {
    EXPECT_EQ(Shear_Cube_Strength(1, 0, 0), 25.0);
    EXPECT_EQ(Shear_Cube_Strength(9, 0, 30), 37.0);
    EXPECT_EQ(Shear_Cube_Strength(9, 1, 30), 33.0);
    EXPECT_EQ(Shear_Cube_Strength(24, 0, 30), 37.0);
    EXPECT_EQ(Shear_Cube_Strength(30, 0, 31.5), 31.5);
    EXPECT_EQ(Shear_Cube_Strength(-1, 0, 30), 0.0);
}

} // namespace
